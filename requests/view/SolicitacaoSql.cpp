/*
 * Holds the SQL of the request browser and of the detail, each returned as a list of lines rather
 * than one string. Callers hand the list to sessionQuery and bind the named parameters themselves.
 * The browser query is meant to be extended: a caller appends condition lines, such as the pair
 * for one request, after its marker.
 */
#include "requests/view/SolicitacaoSql.h"

namespace morva::requests::sql {

namespace {
QStringList linhas(const char* texto) { return QString::fromUtf8(texto).split(u'\n'); }
}  // namespace

QStringList solicitacoes() {
  // With :CODIGO_EMPRESA 0, the CASE compares each row's company with itself. The situation flags
  // are ORed, so a call that sets none of them to 'S' returns no row. A null NUMERO_PROCESSO
  // counts as 0.
  return linhas(R"(SELECT /*PRG# 2073*/ S.*
  FROM MORVA_MAT.V_SOLICITACAO_COMPRA_ABERTO S
 WHERE S.CODIGO_EMPRESA = CASE WHEN CAST(:CODIGO_EMPRESA AS numeric) = 0 THEN S.CODIGO_EMPRESA ELSE CAST(:CODIGO_EMPRESA AS numeric) END
   AND (   (CAST(:AGUARDANDO AS text) = 'S' AND S.APROVADO = 'P' AND S.DATA_APROVACAO IS NULL)
        OR (CAST(:APROVADA AS text) = 'S' AND S.APROVADO = 'S' AND COALESCE(S.NUMERO_PROCESSO, 0) = 0
            AND S.DATA_APROVACAO IS NOT NULL)
        OR (CAST(:NAO_APROVADA AS text) = 'S' AND S.APROVADO = 'N' AND S.DATA_BAIXA IS NULL)
        OR (CAST(:EM_COMPRA AS text) = 'S' AND COALESCE(S.NUMERO_PROCESSO, 0) <> 0 AND S.ORDEM_COMPRA = 0)
        OR (CAST(:COMPRADA AS text) = 'S' AND S.ORDEM_COMPRA > 0))
/*FILTRO*/

)");
}

QStringList condicaoUmaSolicitacao() {
  // Both lines begin with AND so they can follow the WHERE of solicitacoes() directly. The caller
  // binds :CHAVE and :CHAVE2.
  return {QStringLiteral("AND S.ANO_SOLICITACAO = :CHAVE"), QStringLiteral("AND S.NUMERO_SOLICITACAO = :CHAVE2")};
}

QStringList indicadores() {
  // The effective warehouse is written out where each routine needs it; the
  // active stock record turns the outer join into an inner one, as the ERP's
  // statement does.
  return linhas(R"(SELECT /*prg #1597*/
       morva_mat.estoque_atual_almoxarifado(m.codigo_material,
         CASE WHEN CAST(:codigo_almoxarifado AS numeric) = 0 THEN m.codigo_almoxarifado
              ELSE CAST(:codigo_almoxarifado AS numeric) END, LOCALTIMESTAMP(0)) AS estoque_atual,
       COALESCE(e.estoque_minimo, m.estoque_minimo) AS estoque_minimo,
       COALESCE(e.estoque_maximo, m.estoque_maximo) AS estoque_maximo,
       morva_mat.saidas(m.codigo_material, CAST(date_trunc('month', LOCALTIMESTAMP(0)) AS timestamp),
                        LOCALTIMESTAMP(0), a.codigo_empresa) AS consumo_mes_atual,
       morva_mat.saidas(m.codigo_material,
                        CAST(date_trunc('month', LOCALTIMESTAMP(0)) - INTERVAL '1 month' AS timestamp),
                        CAST(date_trunc('month', LOCALTIMESTAMP(0)) - INTERVAL '1 day' AS timestamp),
                        a.codigo_empresa) AS consumo_mes_anterior,
       COALESCE(pkg_solicitacao_compra.consumo_medio_trimestre(m.codigo_material,
                  CAST(:data_solicitacao AS timestamp), a.codigo_empresa), 0) AS consumo_medio_trimestral,
       COALESCE(pkg_solicitacao_compra.quantidade_solicitacao(m.codigo_material,
                  CASE WHEN CAST(:codigo_almoxarifado AS numeric) = 0 THEN m.codigo_almoxarifado
                       ELSE CAST(:codigo_almoxarifado AS numeric) END,
                  CAST(:codigo_empresa AS numeric), CAST(:data_solicitacao AS timestamp),
                  CAST(:ano_solicitacao AS numeric), CAST(:numero_solicitacao AS numeric)), 0) AS qtde_solicitacao_pendente,
       COALESCE(pkg_ordem_compra.quantidade_pendente(m.codigo_material, CAST(:codigo_empresa AS numeric)), 0) AS oc_pendente,
       COALESCE(pkg_solicitacao_compra.valor_ultima_compra(m.codigo_material, CAST(:data_solicitacao AS timestamp),
                  CAST(:codigo_empresa AS numeric)), 0) AS preco_ultima_compra
  FROM morva_mat.material m
  JOIN morva_mat.almoxarifado a ON a.codigo_almoxarifado = m.codigo_almoxarifado
  LEFT JOIN morva_mat.estoque e ON e.codigo_material = m.codigo_material
 WHERE m.codigo_material = CAST(:codigo_material AS numeric)
   AND COALESCE(e.codigo_almoxarifado, m.codigo_almoxarifado) =
       CASE WHEN CAST(:codigo_almoxarifado AS numeric) = 0 THEN m.codigo_almoxarifado
            ELSE CAST(:codigo_almoxarifado AS numeric) END
   AND e.ativo = 1)");
}

QStringList anexos() {
  // Parameters are compared without casts. Ordering by id gives the grid a stable row order. The
  // file bytes themselves, column anexo, are read only when an attachment is viewed.
  return linhas(R"(SELECT a.id_solicitacao_compra_anexos, a.ano_solicitacao, a.numero_solicitacao, a.nome_arquivo,
       a.observacao, a.anexo, a.enviar_fornecedor, a.usuario, a.data
  FROM morva_mat.solicitacao_compra_anexos a
 WHERE a.ano_solicitacao = :ano_solicitacao
   AND a.numero_solicitacao = :numero_solicitacao
 ORDER BY a.id_solicitacao_compra_anexos)");
}

}  // namespace morva::requests::sql
