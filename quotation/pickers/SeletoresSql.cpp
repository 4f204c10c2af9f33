#include "quotation/pickers/SeletoresSql.h"

#include "platform/db/SqlText.h"

namespace morva::quotation::seletores {

using db::sqlLines;

QStringList sqlEmpresas() {
  // Code 0 is the "all" row, which sqlFamiliaGrupo and sqlSolicitacaoPendente read as no company
  // filter. The '09' mask pads the code so company 5 shows as "(05) ...", and TRIM drops the space
  // that to_char leaves for the sign.
  return sqlLines(uR"sql(
SELECT /*PRG# 7129*/ CAST(0 AS numeric) AS codigo_empresa, '(0) <Todas>' AS razao_social
  FROM dual
UNION ALL
SELECT e.codigo_empresa, CONCAT('(', TRIM(to_char(e.codigo_empresa, '09')), ') ', e.razao_social)
  FROM morva_fis.empresa e
 WHERE e.codigo_empresa IN (SELECT p.codigo_empresa FROM morva.empresas_permitidas p)
 ORDER BY 2
)sql");
}

QStringList sqlFamiliaGrupo() {
  // Each family and group is checked by its own materials, each material by
  // its pending requests (index on the request's material), stopping at the
  // first one found: joined as a whole, every pending request was read and
  // compared with every group.
  return sqlLines(uR"sql(
SELECT /*PRG# 7129*/ f.codigo_familia, f.nome AS nome_familia, g.codigo_grupo, g.nome AS nome_grupo
  FROM morva_mat.familia f
  JOIN morva_mat.grupo g ON g.codigo_familia = f.codigo_familia
 WHERE EXISTS (SELECT 1
                 FROM morva_mat.material m
                WHERE m.codigo_familia = f.codigo_familia
                  AND m.codigo_grupo = g.codigo_grupo
                  AND EXISTS (SELECT 1
                                FROM morva_mat.solicitacao_compra s
                               WHERE s.codigo_material = m.codigo_material
                                 AND s.ano_processo IS NULL AND s.numero_processo IS NULL
                                 AND s.forma = 1 AND s.aprovado = 'S'
                                 AND s.data_baixa IS NULL AND s.usuario_baixa IS NULL
                                 AND s.codigo_empresa IN (SELECT p.codigo_empresa FROM morva.empresas_permitidas p)
                                 AND (CAST(:codigo_empresa AS numeric) = 0
                                      OR s.codigo_empresa = CAST(:codigo_empresa AS numeric)))
               OFFSET 0)
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY f.codigo_familia, g.codigo_grupo
)sql");
}

QStringList sqlFamiliaGrupoFiltrado(const QStringList& pendentes) {
  // The pending statement becomes the derived table s. It must return codigo_familia and
  // codigo_grupo, as sqlSolicitacaoPendente does, and its parameters must then be bound on this
  // statement.
  QStringList sql = sqlLines(uR"sql(
SELECT /*PRG# 7129*/ f.codigo_familia, f.nome AS nome_familia, g.codigo_grupo, g.nome AS nome_grupo
  FROM morva_mat.familia f
  JOIN morva_mat.grupo g ON g.codigo_familia = f.codigo_familia
 WHERE EXISTS ( SELECT s.*
  FROM (
)sql");
  sql << pendentes;
  sql << sqlLines(uR"sql(
       ) s
 WHERE s.codigo_familia = f.codigo_familia
   AND s.codigo_grupo = g.codigo_grupo)
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY f.codigo_familia, g.codigo_grupo
)sql");
  return sql;
}

QStringList sqlSolicitacaoPendente() {
  // Pending means no process yet, forma 1, aprovado 'S', no data_baixa or usuario_baixa, and a
  // permitted company. Each filter is off at 0, and the group is compared alone, so family 0 with
  // group 4 lists group 4 of every family. A tipo of 1 shows 'Não' and 2 shows 'Sim'; any other
  // tipo gives NULL.
  return sqlLines(uR"sql(
SELECT /*PRG# 7129*/ sol.ano_processo, sol.numero_processo, sol.data, sol.codigo_material,
       mat.nome AS nome_material, sol.codigo_unidade_medida, sol.quantidade, sol.marca,
       sol.ano_solicitacao, sol.numero_solicitacao,
       CONCAT(sol.ano_solicitacao, '/', sol.numero_solicitacao) AS solicitacao,
       sol.aprovado, sol.codigo_funcionario, fun.nome AS nome_funcionario, sol.prioridade,
       mat.minimo_participante, sol.codigo_empresa,
       CASE sol.tipo WHEN 1 THEN 'Não' WHEN 2 THEN 'Sim' END AS aplicao_direta, sol.tipo,
       fam.nome AS nome_familia, gru.nome AS nome_grupo, mat.codigo_familia, mat.codigo_grupo,
       sol.observacao, sol.previsao_entrega, SUBSTR(sol.uso_interno, 1, 150) AS uso_interno, sol.forma,
       sol.codigo_objeto_custo_orcamento, sol.codigo_empenho, mat.id_tipo_material_brc,
       brc.descricao AS desc_tipo_material_brc
  FROM morva_mat.solicitacao_compra sol
  JOIN morva_mat.material mat ON mat.codigo_material = sol.codigo_material
  LEFT JOIN morva_mat.familia fam ON fam.codigo_familia = mat.codigo_familia
  LEFT JOIN morva_mat.grupo gru ON gru.codigo_familia = mat.codigo_familia AND gru.codigo_grupo = mat.codigo_grupo
  LEFT JOIN morva_rh.funcionario fun ON fun.codigo_funcionario = sol.codigo_funcionario
  LEFT JOIN morva_mat.brc_tipo_material brc ON brc.id_tipo_material_brc = mat.id_tipo_material_brc
 WHERE sol.ano_processo IS NULL AND sol.numero_processo IS NULL
   AND sol.forma = 1 AND sol.aprovado = 'S'
   AND sol.data_baixa IS NULL AND sol.usuario_baixa IS NULL
   AND sol.codigo_empresa IN (SELECT p.codigo_empresa FROM morva.empresas_permitidas p)
   AND (CAST(:codigo_empresa AS numeric) = 0 OR sol.codigo_empresa = CAST(:codigo_empresa AS numeric))
   AND (CAST(:codigo_familia AS numeric) = 0 OR mat.codigo_familia = CAST(:codigo_familia AS numeric))
   AND (CAST(:codigo_grupo AS numeric) = 0 OR mat.codigo_grupo = CAST(:codigo_grupo AS numeric))
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY sol.ano_processo, sol.numero_processo, sol.ano_solicitacao, sol.numero_solicitacao
)sql");
}

QStringList sqlVinculaSolicitacao() {
  return sqlLines(uR"sql(
CALL /*PRG# 7129*/ pkg_solicitacao_compra.vincula_processo(CAST(:ano_solicitacao AS numeric),
  CAST(:numero_solicitacao AS numeric), CAST(:ano_processo AS numeric), CAST(:numero_processo AS numeric))
)sql");
}

QStringList sqlGeraCotacaoMaterial() {
  return sqlLines(uR"sql(
CALL /*PRG# 7129*/ pkg_cotacao_compra_material.gera_cotacao_material(CAST(:id_cotacao_compra AS numeric),
  CAST(:tipo AS text), CAST(:chave AS numeric))
)sql");
}

QStringList sqlContratoDisponivel() {
  // Lists suppliers with a contract valid today or later that covers the material for that company
  // and who are not yet participants. DISTINCT lists a supplier with several matching contracts or
  // items once.
  return sqlLines(uR"sql(
SELECT /*PRG# 7129*/ DISTINCT cf.codigo_fornecedor
  FROM morva_mat.contrato_fornecedor cf
  JOIN morva_mat.contrato_fornecedor_item ci ON ci.id_contrato_fornecedor = cf.id_contrato_fornecedor
 WHERE cf.data_validade >= CURRENT_DATE
   AND cf.codigo_empresa = CAST(:codigo_empresa AS numeric)
   AND ci.codigo_material = CAST(:codigo_material AS numeric)
   AND NOT EXISTS (SELECT 1 FROM morva_mat.cotacao_compra_fornecedor p
                    WHERE p.id_cotacao_compra = CAST(:id_cotacao_compra AS numeric)
                      AND p.codigo_fornecedor = cf.codigo_fornecedor)
 ORDER BY cf.codigo_fornecedor
)sql");
}

QStringList sqlVagasDisponiveis() {
  // Places are counted from the highest ordem, not from the number of participants. None gives 5,
  // ordens 1 to 3 give 2, and ordens 1 and 4 give 1. The COALESCE turns MAX over no rows from NULL
  // into 0.
  return sqlLines(uR"sql(
SELECT /*PRG# 7129*/ (5 - COALESCE(MAX(f.ordem), 0)) AS qtd_disponivel
  FROM morva_mat.cotacao_compra_fornecedor f
 WHERE f.id_cotacao_compra = CAST(:id_cotacao_compra AS numeric)
)sql");
}

QStringList sqlItensRastreados() {
  // Gives the states recusaRastreio expects: -1 when the process has no request, otherwise the
  // number of distinct materials with a BRC type above 0. For example, three requests for two
  // materials, one of them typed, give 1.
  return sqlLines(uR"sql(
SELECT CASE WHEN COUNT(*) = 0 THEN -1
            ELSE COUNT(DISTINCT CASE WHEN m.id_tipo_material_brc > 0 THEN m.codigo_material END) END
         AS itens_rastreados
  FROM morva_mat.solicitacao_compra s
  JOIN morva_mat.material m ON m.codigo_material = s.codigo_material
 WHERE s.ano_processo = CAST(:ano_processo AS numeric)
   AND s.numero_processo = CAST(:numero_processo AS numeric)
)sql");
}

QStringList sqlNormativaBrc() {
  // MAX with COALESCE yields one row even when the company has no parameter row, and that row
  // holds 0.
  return sqlLines(uR"sql(
SELECT COALESCE(MAX(p.utiliza_normativa_brc), 0) AS utiliza_normativa_brc
  FROM morva_mat.parametro_materiais p
 WHERE p.codigo_empresa = CAST(:codigo_empresa AS numeric)
)sql");
}

namespace {

// The columns and conditions both participant lists share; `ligado` is
// "IN" for the suggested suppliers and "NOT IN" for the others. A supplier is
// suggested when it supplies a requested material of the process or serves
// its family and group; that set is read once for the whole list, not once per
// supplier. The supplier's status is read from its own row.
// The suppliers linked to the requests of the process, by material or by the
// material's family and group (no NULLs: NOT IN is safe).
QString fornecedoresLigados() {
  // Both halves repeat the process keys, so every list embedding this text needs :ano_processo and
  // :numero_processo bound. UNION lists a supplier reached by material and by group once.
  return QString::fromUtf16(uR"sql((SELECT mf.codigo_fornecedor
                                FROM morva_mat.solicitacao_compra s
                                JOIN morva_mat.material_fornecedor mf ON mf.codigo_material = s.codigo_material
                               WHERE s.ano_processo = CAST(:ano_processo AS numeric)
                                 AND s.numero_processo = CAST(:numero_processo AS numeric)
                                 AND mf.codigo_fornecedor IS NOT NULL
                              UNION
                              SELECT gf.codigo_fornecedor
                                FROM morva_mat.solicitacao_compra s
                                JOIN morva_mat.material m ON m.codigo_material = s.codigo_material
                                JOIN morva_mat.grupo_fornecedor gf
                                  ON gf.codigo_familia = m.codigo_familia AND gf.codigo_grupo = m.codigo_grupo
                               WHERE s.ano_processo = CAST(:ano_processo AS numeric)
                                 AND s.numero_processo = CAST(:numero_processo AS numeric)
                                 AND gf.codigo_fornecedor IS NOT NULL))sql");
}

// The active suppliers with an entity that do not take part in the quotation;
// %1: further columns, %2: further conditions.
QString fornecedoresForaDaCotacao() {
  // %1 follows the cnpj_formatado alias, so added columns start with a comma; %2 follows the NOT
  // EXISTS, so added conditions start with AND. The quoted aliases are the names camposBusca
  // gives. A NULL situacao counts as ' ' and stays in the list.
  return QString::fromUtf16(uR"sql(
SELECT F.codigo_fornecedor AS "Fornecedor",
       COALESCE(F.razao_social, ' ') AS "Razão Social",
       COALESCE(F.nome_fantasia, ' ') AS "Nome Fantasia",
       COALESCE(F.razao_social, ' ') AS razao_social,
       morva.so_numero(F.cgc) AS "CNPJ",
       SUBSTR(CASE F.tipo_pessoa WHEN 'J' THEN morva.formata_cnpj(F.cgc) ELSE morva.formata_cpf(F.cgc) END, 1, 20)
         AS cnpj_formatado%1
  FROM morva_mat.fornecedor F
 WHERE COALESCE(F.situacao, ' ') <> 'B'
   AND EXISTS (SELECT 1 FROM morva_ven.v_entidade e WHERE e.id_entidade = F.id_entidade)
   AND NOT EXISTS (SELECT 1 FROM morva_mat.cotacao_compra_fornecedor p
                    WHERE p.id_cotacao_compra = CAST(:id_cotacao_compra AS numeric)
                      AND p.codigo_fornecedor = F.codigo_fornecedor)%2
)sql");
}

QString fornecedoresDoProcesso(const QString& ligado) {
  // The multi-argument arg fills %1 with nothing and %2 with "AND F.codigo_fornecedor IN (...)" or
  // "NOT IN (...)". The inserted text isn't scanned again for markers.
  return fornecedoresForaDaCotacao().arg(QString(),
                                         QStringLiteral("\n   AND F.codigo_fornecedor %1 %2").arg(ligado, fornecedoresLigados()));
}

}  // namespace

QStringList sqlSugerido() {
  // The markers sit after ") X", so a condition applies to the outer query's quoted columns, as
  // condicaoSugerido writes it.
  QStringList sql{QStringLiteral("SELECT /*PRG# 7130*/ * FROM (")};
  sql << sqlLines(fornecedoresDoProcesso(QStringLiteral("IN")));
  sql << sqlLines(uR"sql(
) X
/* Clausula WHERE */
/* Clausula ORDER BY */
ORDER BY "Razão Social"
)sql");
  return sql;
}

QStringList sqlTodos() {
  // The WHERE marker sits before ") X", so the condition continues the inner WHERE with AND and
  // closes the sub-select again.
  QStringList sql{QStringLiteral("SELECT /*PRG# 7130*/ * FROM (")};
  sql << sqlLines(fornecedoresDoProcesso(QStringLiteral("NOT IN")));
  sql << sqlLines(uR"sql(
/* Clausula WHERE */
) X
/* Clausula ORDER BY */
ORDER BY "Razão Social"
)sql");
  return sql;
}

QStringList sqlSugeridoETodos() {
  // Returns every supplier outside the quotation, with sugerido 1 for those linked to the process
  // and 0 for the rest. Having no WHERE marker, it comes back from aplicaCondicao unchanged.
  QStringList sql{QStringLiteral("SELECT /*PRG# 7130*/ * FROM (")};
  sql << sqlLines(fornecedoresForaDaCotacao().arg(
      QStringLiteral(",\n       CASE WHEN F.codigo_fornecedor IN %1 THEN 1 ELSE 0 END AS sugerido")
          .arg(fornecedoresLigados()),
      QString()));
  sql << sqlLines(uR"sql(
) X
ORDER BY "Razão Social"
)sql");
  return sql;
}

QStringList sqlEntidadeAtiva() {
  // The inner join gives no row when the supplier or its entity is missing.
  return sqlLines(uR"sql(
SELECT e.ativa
  FROM morva_mat.fornecedor f
  JOIN morva_ven.v_entidade e ON e.id_entidade = f.id_entidade
 WHERE f.codigo_fornecedor = CAST(:codigo_fornecedor AS numeric)
)sql");
}

QStringList sqlHomologacaoVigente() {
  // The scalar sub-select over dual always yields one row. It holds the 'VIGENTE' homologation (in
  // any letter case) with the latest data_final, ties going to the highest id, or 0 when there is
  // none.
  return sqlLines(uR"sql(
SELECT COALESCE((SELECT h.id_homolog_fornecedor
                   FROM morva_mat.v_brc_homolog_forncedor h
                  WHERE h.codigo_fornecedor = CAST(:codigo_fornecedor AS numeric)
                    AND UPPER(h.descricao_situacao) = 'VIGENTE'
                  ORDER BY h.data_final DESC, h.id_homolog_fornecedor DESC
                  FETCH FIRST 1 ROW ONLY), 0) AS id_homolog_fornecedor
  FROM dual
)sql");
}

QStringList sqlRazaoSocial() {
  return sqlLines(uR"sql(
SELECT f.razao_social FROM morva_mat.fornecedor f WHERE f.codigo_fornecedor = CAST(:codigo_fornecedor AS numeric)
)sql");
}

QStringList sqlTiposMaterialDoProcesso() {
  // Returns one row per BRC type among the process's materials. id_homolog_fornec_material is NULL
  // when the given homologation has no entry for that type.
  return sqlLines(uR"sql(
SELECT t.id_tipo_material_brc, t.descricao,
       (SELECT hm.id_homolog_fornec_material
          FROM morva_mat.brc_homolog_fornec_material hm
         WHERE hm.id_homolog_fornecedor = CAST(:id_homolog_fornecedor AS numeric)
           AND hm.id_tipo_material_brc = t.id_tipo_material_brc) AS id_homolog_fornec_material
  FROM morva_mat.brc_tipo_material t
 WHERE t.id_tipo_material_brc IN (SELECT m.id_tipo_material_brc
                                    FROM morva_mat.solicitacao_compra s
                                    JOIN morva_mat.material m ON m.codigo_material = s.codigo_material
                                   WHERE s.ano_processo = CAST(:ano_processo AS numeric)
                                     AND s.numero_processo = CAST(:numero_processo AS numeric))
 ORDER BY t.id_tipo_material_brc
)sql");
}

QStringList sqlFornecedorDados() {
  return sqlLines(uR"sql(
SELECT /*PRG# 7132*/ f.id_entidade, f.codigo_fornecedor, f.cgc, f.razao_social, f.nome_fantasia,
       f.fone, f.fax, f.e_mail, f.nome_vendedor
  FROM morva_mat.fornecedor f
 WHERE f.codigo_fornecedor = CAST(:codigo_fornecedor AS numeric)
)sql");
}

QStringList sqlAtualizaDados() {
  // Takes the entity, the supplier code and the six edited texts, each cast to the type the call
  // is written with.
  return sqlLines(uR"sql(
CALL /*PRG# 7132*/ morva_ven.atualiza_dados_entidade(CAST(:ID_ENTIDADE AS numeric),
  CAST(:OLD_CODIGO_FORNECEDOR AS numeric), CAST(:RAZAO_SOCIAL AS text), CAST(:NOME_FANTASIA AS text),
  CAST(:FONE AS text), CAST(:FAX AS text), CAST(:E_MAIL AS text), CAST(:NOME_VENDEDOR AS text))
)sql");
}

}  // namespace morva::quotation::seletores
