/*
 * Returns each statement as the line list that sqlLines builds from a raw string literal. The
 * single-row statements bind named parameters. The statements that act on the ticked rows take
 * their row sets from morva.clausula_in by key.
 */
#include "quotation/dialogs/VencedoresSql.h"

#include "platform/db/SqlText.h"

namespace morva::quotation::vencedores {

using db::sqlLines;

// Rows with a zero or negative quantity are left out, so a participant that did not quote the
// material has no row. The supplier's trade name falls back to the legal name.
QStringList sqlVencedores() {
  return sqlLines(uR"sql(
SELECT m.codigo_material,
       m.codigo_unidade_medida AS unidade_compra,
       f.ordem,
       f.codigo_fornecedor,
       COALESCE(fo.nome_fantasia, fo.razao_social) AS nome_fantasia,
       m.quantidade,
       m.quantidade_compra,
       m.vencedor,
       m.id_cotacao_compra_fornecedor
  FROM morva_mat.cotacao_compra c
  JOIN morva_mat.cotacao_compra_fornecedor f ON f.id_cotacao_compra = c.id_cotacao_compra
  JOIN morva_mat.cotacao_compra_material m ON m.id_cotacao_compra_fornecedor = f.id_cotacao_compra_fornecedor
  JOIN morva_mat.fornecedor fo ON fo.codigo_fornecedor = f.codigo_fornecedor
 WHERE c.ano_processo = :ano_processo
   AND c.numero_processo = :numero_processo
   AND m.codigo_material = :codigo_material
   AND m.quantidade > 0
 ORDER BY f.ordem
)sql");
}

// The OLD_ parameters take the row's key values from before the edit; only quantidade is written.
QStringList sqlVencedoresModify() {
  return sqlLines(uR"sql(
UPDATE /*PRG# 8006*/ morva_mat.cotacao_compra_material
   SET quantidade = :QUANTIDADE
 WHERE id_cotacao_compra_fornecedor = :OLD_ID_COTACAO_COMPRA_FORNECEDOR
   AND codigo_material = :OLD_CODIGO_MATERIAL
)sql");
}

// A factor of 1 returns the quantity as given, and any other factor multiplies it: 3 with a factor
// of 12 gives 36.00. FROM dual supplies the single result row.
QStringList sqlConversao() {
  return sqlLines(uR"sql(
SELECT ROUND(CASE MORVA_MAT.F_Fator_Conversao_Compra(CAST(:codigo_material AS numeric), CAST(:unidade_medida AS text))
               WHEN 1 THEN CAST(:quantidade AS numeric)
               ELSE CAST(:quantidade AS numeric)
                    * MORVA_MAT.F_Fator_Conversao_Compra(CAST(:codigo_material AS numeric), CAST(:unidade_medida AS text))
             END, 2) AS quantidade_convertida
  FROM dual
)sql");
}

QStringList sqlAdicionarVencedor() {
  return sqlLines(uR"sql(
CALL /*PRG# 8007*/ pkg_cotacao_compra_material.adicionar_vencedor(CAST(:id_cotacao_compra AS numeric),
  CAST(:codigo_material AS numeric), CAST(:justificativa AS text))
)sql");
}

// Stamps the current date and the trimmed upper-case session user. Every row whose participant is
// under key 0 and whose material is under key 1 gets the same text.
QStringList sqlJustificativaQuantidadeVencedores() {
  return sqlLines(uR"sql(
UPDATE /*PRG# 8007*/ morva_mat.cotacao_compra_material
   SET justificativa_quantidade = :justificativa,
       data_justificativa_qtd = CURRENT_DATE,
       usuario_justificativa_qtd = TRIM(UPPER(SESSION_USER))
 WHERE id_cotacao_compra_fornecedor IN (SELECT numero FROM morva.clausula_in WHERE chave = 0)
   AND codigo_material IN (SELECT numero FROM morva.clausula_in WHERE chave = 1)
)sql");
}

QStringList sqlMudarVencedor() {
  return sqlLines(uR"sql(
CALL pkg_cotacao_compra_material.mudar_vencedor(CAST(:id_cotacao_compra AS numeric),
  CAST(:id_cotacao_compra_fornecedor AS numeric), CAST(:codigo_material AS numeric), CAST(:justificativa AS text))
)sql");
}

// Applies the same stamps as the key-list version, but to the one row named by participant and
// material.
QStringList sqlJustificativaQuantidade() {
  return sqlLines(uR"sql(
UPDATE /*PRG#7126*/ morva_mat.cotacao_compra_material
   SET justificativa_quantidade = :justificativa,
       data_justificativa_qtd = CURRENT_DATE,
       usuario_justificativa_qtd = TRIM(UPPER(SESSION_USER))
 WHERE id_cotacao_compra_fornecedor = :id_cotacao_compra_fornecedor
   AND codigo_material = :codigo_material
)sql");
}

}  // namespace morva::quotation::vencedores
