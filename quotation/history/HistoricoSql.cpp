#include "quotation/history/HistoricoSql.h"

#include "platform/db/SqlText.h"
#include "quotation/detail/DetalheSql.h"

namespace morva::quotation::historico {

using db::sqlLines;

namespace {

// The change-log rows of the proposal rows of :id_cotacao_compra_fornecedor
// (columns, tables and condition, no ordering), the note as `observacao` says.
QString logDoParticipante(const QString& observacao) {
  return QStringLiteral(R"sql(M.nome AS nome_material,
       L.id_cotacao_compra_material_log,
       L.data_alteracao,
       CASE L.usuario WHEN 'MORVA_WEB' THEN 'Fornecedor' ELSE L.usuario END AS usuario,
       L.nome_campo,
       L.valor_anterior,
       L.valor_atual,
       %1 AS observacao,
       CM.id_cotacao_compra_fornecedor
  FROM morva_mat.cotacao_compra_material_log L
  JOIN morva_mat.cotacao_compra_material CM ON CM.id_cotacao_compra_material = L.id_cotacao_compra_material
  JOIN morva_mat.material M ON M.codigo_material = CM.codigo_material
 WHERE CM.id_cotacao_compra_fornecedor = :id_cotacao_compra_fornecedor)sql")
      .arg(observacao);
}

}  // namespace

QStringList sqlHistorico() {
  const QString sql = QStringLiteral("SELECT ") + logDoParticipante(QStringLiteral("substr(L.observacao,1,250)")) +
                      QStringLiteral("\n ORDER BY M.nome, L.data_alteracao, L.id_cotacao_compra_material_log");
  return sqlLines(sql);
}

QStringList sqlGravaObservacaoHistorico() {
  // What the grid shows of a note is its first 250 characters: the edited
  // text replaces them, and the rest of a longer note stays after it.
  return sqlLines(uR"sql(
update morva_mat.cotacao_compra_material_log
set
  OBSERVACAO = NULLIF(CONCAT(CAST(:OBSERVACAO AS varchar), substr(OBSERVACAO, 251)), '')
where
  ID_COTACAO_COMPRA_MATERIAL_LOG = :OLD_ID_COTACAO_COMPRA_MATERIAL_LOG
)sql");
}

QStringList sqlRelatorio() {
  // Section 1 is the log with whole notes; 2 and 3 one row each.
  const QString sql = QStringLiteral("SELECT V.*\n  FROM (SELECT 1 AS quebra, ") +
                      logDoParticipante(QStringLiteral("L.observacao")) + QStringLiteral(R"sql(
        UNION ALL
        SELECT 2, NULL, 0, LOCALTIMESTAMP(0), NULL, NULL, NULL, NULL, F.observacao, F.id_cotacao_compra_fornecedor
          FROM morva_mat.cotacao_compra_fornecedor F
         WHERE F.id_cotacao_compra_fornecedor = :id_cotacao_compra_fornecedor
        UNION ALL
        SELECT 3, NULL, 0, LOCALTIMESTAMP(0), NULL, NULL, NULL, NULL, F.observacao_fornecedor,
               F.id_cotacao_compra_fornecedor
          FROM morva_mat.cotacao_compra_fornecedor F
         WHERE F.id_cotacao_compra_fornecedor = :id_cotacao_compra_fornecedor) V
 ORDER BY V.quebra, V.nome_material, V.data_alteracao, V.id_cotacao_compra_material_log
)sql");
  return sqlLines(sql);
}

QStringList sqlHistoricoCotacao() {
  // The values are kept as text: a blank one reads 0, a number reads as
  // the number, anything else as it was written (it never stops the list).
  const auto valor = [](const char* coluna) {
    return QStringLiteral(
               "CASE WHEN TRIM(COALESCE(H.%1, '')) = '' THEN '0'\n"
               "                    WHEN TRIM(H.%1) ~ '^[+-]?([0-9]+([.][0-9]*)?|[.][0-9]+)$'\n"
               "                      THEN CAST(trim_scale(CAST(TRIM(H.%1) AS numeric)) AS varchar)\n"
               "                    ELSE TRIM(H.%1) END AS %1")
        .arg(QLatin1String(coluna));
  };
  const QString sql = QStringLiteral(R"sql(
SELECT /*PRG# 8477*/ TMP.*
  FROM (SELECT H.DATA_ALTERACAO,
               H.USUARIO,
               H.NOME_CAMPO,
               %1,
               %2,
               H.ID_COTACAO_COMPRA
          FROM MORVA_MAT.HIST_ALT_COTACAO_COMPRA H
         WHERE H.ID_COTACAO_COMPRA = :ID_COTACAO_COMPRA) TMP
 ORDER BY TMP.DATA_ALTERACAO DESC
)sql")
                          .arg(valor("VALOR_ANTERIOR"), valor("VALOR_ATUAL"));
  return sqlLines(sql);
}

QStringList sqlUltimasCompras() {
  // Receipts of one day come by note number; the newest day first.
  return sqlLines(uR"sql(
SELECT U.*
  FROM (SELECT I.sequencial_item_entrada,
               F.razao_social AS fornecedor_ultima_compra,
               I.valor_total / CASE I.quantidade_conversao WHEN 0 THEN 1 ELSE I.quantidade_conversao END
                 AS valor_ultima_compra,
               N.data_emissao AS DATA,
               N.codigo_empresa,
               N.NOTA_ENTRADA,
               I.quantidade_conversao,
               I.codigo_unidade_medida
          FROM morva_mat.item_entrada I
          JOIN morva_mat.nota_entrada N ON N.sequencial_nota_entrada = I.sequencial_nota_entrada
          JOIN morva_mat.fornecedor F ON F.codigo_fornecedor = N.codigo_fornecedor
         WHERE I.codigo_material = :codigo_material) U
 ORDER BY CAST(U.DATA AS date) DESC, U.NOTA_ENTRADA, U.sequencial_item_entrada
 FETCH FIRST 10 ROWS ONLY
)sql");
}

QStringList sqlEstoque() {
  // The stock of a warehouse is read once per warehouse and unit, however
  // many stock records (addresses, identifications) the material has there.
  return sqlLines(uR"sql(
SELECT /*PRG# 1733*/ A.CODIGO_EMPRESA,
       A.CODIGO_ALMOXARIFADO,
       A.NOME,
       E.CODIGO_UNIDADE_MEDIDA AS DESCRICAO,
       morva_mat.estoque_atual_almoxarifado(CAST(:MATERIAL AS numeric), A.CODIGO_ALMOXARIFADO, LOCALTIMESTAMP(0))
         AS quantidade_atual
  FROM morva_mat.estoque E
  JOIN morva_mat.almoxarifado A ON A.codigo_almoxarifado = E.codigo_almoxarifado
  JOIN morva_mat.unidade_medida UM ON UM.codigo_unidade_medida = E.codigo_unidade_medida
  LEFT JOIN morva_mat.endereco_almoxarifado EA ON EA.id_endereco_almoxarifado = E.id_endereco_almoxarifado
  LEFT JOIN morva_mat.identificacao ID ON ID.codigo_identificacao = E.codigo_identificacao
 WHERE E.codigo_material = :MATERIAL
 GROUP BY A.CODIGO_EMPRESA, A.CODIGO_ALMOXARIFADO, A.NOME, E.CODIGO_UNIDADE_MEDIDA
 ORDER BY A.CODIGO_EMPRESA, A.CODIGO_ALMOXARIFADO
)sql");
}

QStringList sqlQtdeAjustada() {
  return sqlLines(uR"sql(
SELECT F.codigo_fornecedor,
       COALESCE(NULLIF(TRIM(FO.nome_fantasia), ''), FO.razao_social) AS razao_social,
       CM.quantidade AS quantidade_ajustada,
       CM.codigo_unidade_medida,
       CM.justificativa_quantidade
  FROM morva_mat.cotacao_compra C
  JOIN morva_mat.cotacao_compra_fornecedor F ON F.id_cotacao_compra = C.id_cotacao_compra
  JOIN morva_mat.cotacao_compra_material CM ON CM.id_cotacao_compra_fornecedor = F.id_cotacao_compra_fornecedor
  JOIN morva_mat.fornecedor FO ON FO.codigo_fornecedor = F.codigo_fornecedor
 WHERE C.ano_processo = :ano_processo
   AND C.numero_processo = :numero_processo
   AND CM.codigo_material = :codigo_material
   AND CM.quantidade_compra <> CM.quantidade
 ORDER BY F.codigo_fornecedor
)sql");
}

QStringList sqlFornecedor() {
  // The detail's participant statement, for one supplier instead of every slot.
  QStringList s = detalhe::sqlFornecedores();
  Q_ASSERT(s.last().trimmed().startsWith(QLatin1String("ORDER BY")));
  s.removeLast();
  s << QStringLiteral("   AND f.codigo_fornecedor = :codigo_fornecedor");
  return s;
}

}  // namespace morva::quotation::historico
