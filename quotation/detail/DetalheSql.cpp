/*
 * Builds the SQL texts of the quotation detail as QStringList lines through db::sqlLines, one
 * function per statement; callers bind the :named parameters and run them. The participant reads
 * share one SELECT from participantes(), which ends in its WHERE clause so that sqlFornecedor and
 * sqlFornecedores can append a filter or an order. sqlFornecedorModify is generated from a table
 * of columns into an update that keeps another buyer's concurrent changes. The other functions
 * read parameters, lookups and totals, or call database package routines that determine winners,
 * generate proposals and create or change purchase orders.
 */
#include "quotation/detail/DetalheSql.h"

#include "platform/db/SqlText.h"

namespace morva::quotation::detalhe {

namespace {

// The participants of the process :ano_processo / :numero_processo: every
// column of the participant but the attached file's content, which is read
// only when the file is opened.
QStringList participantes() {
  // The inner joins to indice and fornecedor drop any participant whose currency or supplier row
  // is missing; the left joins keep participants with no payment condition or delivery place. The
  // supplier name falls back to the legal name when the trade name is blank. tem_credito counts
  // the supplier's credits with no identification date. In vendedor the CASE without ELSE yields
  // NULL, which CONCAT skips, so " - " appears only when the seller name is not blank. A blank
  // sending format reads as 'W', and a NULL BRC result reads as 0.
  return db::sqlLines(uR"sql(
SELECT /*PRG# 7131*/ f.id_cotacao_compra_fornecedor, f.id_cotacao_compra, f.codigo_fornecedor, f.ordem,
       f.codigo_moeda, f.tipo_frete, f.valor_frete, f.desconto, f.tipo_desconto, f.acrescimo,
       f.tipo_acrescimo, f.prazo_entrega, f.valor_total, f.data_validade, f.encerrada,
       f.encerrada_web, f.enviou_proposta, f.formato_envio, f.sequencial_local_entrega,
       f.id_condicao_pagamento_compra, f.observacao, f.observacao_fornecedor, f.nome_anexo,
       i.descricao AS descricao_moeda,
       i.cifra AS cifra_moeda,
       cp.descricao AS descricao_condicao_pagamento,
       COALESCE(NULLIF(TRIM(fo.nome_fantasia), ''), fo.razao_social) AS razao_social_fornecedor,
       fo.e_mail AS e_mail_fornecedor,
       (SELECT COUNT(*) FROM morva_fin.credito_pagar cr
         WHERE cr.codigo_fornecedor = f.codigo_fornecedor
           AND cr.data_identificacao IS NULL) AS tem_credito,
       CONCAT(fo.nome_vendedor,
              CASE WHEN NULLIF(TRIM(fo.nome_vendedor), '') IS NOT NULL THEN ' - ' END,
              fo.fone) AS vendedor,
       fo.nome_vendedor,
       COALESCE(NULLIF(TRIM(f.formato_envio), ''), 'W') AS tipo_envio_proposta,
       le.descricao_local,
       0 AS ordem_compra,
       fo.id_entidade,
       COALESCE(pkg_cotacao_compra.homologacao_brc_vigente(f.codigo_fornecedor), 0)
         AS homologacao_brc
  FROM morva_mat.cotacao_compra c
  JOIN morva_mat.cotacao_compra_fornecedor f ON f.id_cotacao_compra = c.id_cotacao_compra
  JOIN morva_fin.indice i ON i.codigo_indice = f.codigo_moeda
  JOIN morva_mat.fornecedor fo ON fo.codigo_fornecedor = f.codigo_fornecedor
  LEFT JOIN morva_mat.condicao_pagamento_compra cp
    ON cp.id_condicao_pagamento_compra = f.id_condicao_pagamento_compra
  LEFT JOIN morva_mat.local_entrega le ON le.sequencial_local_entrega = f.sequencial_local_entrega
 WHERE c.ano_processo = :ano_processo
   AND c.numero_processo = :numero_processo
)sql");
}

}  // namespace

// The appended line continues the WHERE clause with AND, so it only works because participantes()
// ends without an ORDER BY.
QStringList sqlFornecedor() { return participantes() << QStringLiteral("   AND f.ordem = :ordem"); }

// Ordering by ordem lists the participants in the sequence the slots show them.
QStringList sqlFornecedores() { return participantes() << QStringLiteral(" ORDER BY f.ordem"); }

QStringList sqlFornecedorModify() {
  // Each column is written only when this screen changed it, and the row is
  // matched only when every column it changed still holds what the screen
  // read (or already what this screen writes): another buyer's change of the
  // same field to another value makes the statement match no row (and the
  // store fail), a change of another field survives. The total
  // is recomputed from the stored proposal rows and is written whenever it
  // changed, without that check.
  struct Coluna {
    const char* nome;
    const char* tipo;
    bool confere;
  };
  // confere is false only for VALOR_TOTAL. The casts give each bound parameter the column's type,
  // so the comparisons below compare like with like even when a value is bound as text or NULL.
  static constexpr Coluna colunas[] = {
      {"CODIGO_MOEDA", "numeric", true},         {"TIPO_FRETE", "varchar", true},
      {"VALOR_FRETE", "numeric", true},          {"DESCONTO", "numeric", true},
      {"ACRESCIMO", "numeric", true},            {"TIPO_ACRESCIMO", "varchar", true},
      {"PRAZO_ENTREGA", "numeric", true},        {"VALOR_TOTAL", "numeric", false},
      {"ENCERRADA", "numeric", true},            {"TIPO_DESCONTO", "varchar", true},
      {"DATA_VALIDADE", "timestamp", true},      {"OBSERVACAO", "varchar", true},
      {"ENVIOU_PROPOSTA", "numeric", true},      {"SEQUENCIAL_LOCAL_ENTREGA", "numeric", true},
      {"ID_CONDICAO_PAGAMENTO_COMPRA", "numeric", true}, {"NOME_ANEXO", "varchar", true},
      {"FORMATO_ENVIO", "varchar", true},        {"OBSERVACAO_FORNECEDOR", "varchar", true},
  };
  QStringList sets, confere;
  for (const Coluna& c : colunas) {
    const QString nome = QLatin1String(c.nome), tipo = QLatin1String(c.tipo);
    // For each column, :NAME is the value the screen writes and :OLD_NAME the value it read.
    const QString novo = QStringLiteral("CAST(:%1 AS %2)").arg(nome, tipo);
    const QString lido = QStringLiteral("CAST(:OLD_%1 AS %2)").arg(nome, tipo);
    // If the screen's value equals what it read, the column keeps its stored value, whatever
    // another buyer put there. Otherwise the new value is written. IS NOT DISTINCT FROM treats two
    // NULLs as equal, so a NULL that was read and is written back counts as unchanged.
    sets << QStringLiteral("  %1 = CASE WHEN %2 IS NOT DISTINCT FROM %3 THEN %1 ELSE %2 END").arg(nome, novo, lido);
    if (c.confere)
      confere << QStringLiteral("   AND (%2 IS NOT DISTINCT FROM %3 OR %1 IS NOT DISTINCT FROM %3 OR %1 IS NOT DISTINCT FROM %2)")
                     .arg(nome, novo, lido);
  }
  // A comma goes after every SET item except the last, since a comma before WHERE would be invalid
  // SQL.
  for (int i = 0; i + 1 < sets.size(); ++i) sets[i] += u',';
  // Each check line starts with AND, so the checks follow the key line directly. The id, the
  // quotation id, the supplier and the ordem are not in the column table, so this statement never
  // changes them.
  return QStringList{QStringLiteral("UPDATE MORVA_MAT.COTACAO_COMPRA_FORNECEDOR SET")} + sets +
         QStringList{QStringLiteral(" WHERE ID_COTACAO_COMPRA_FORNECEDOR = :OLD_ID_COTACAO_COMPRA_FORNECEDOR")} + confere;
}

QStringList sqlFornecedorInsert() {
  // The row is keyed by :ID_COTACAO_COMPRA_FORNECEDOR; the columns outside this list are not set
  // by this statement.
  return db::sqlLines(uR"sql(
INSERT INTO MORVA_MAT.COTACAO_COMPRA_FORNECEDOR
  (ID_COTACAO_COMPRA_FORNECEDOR, ID_COTACAO_COMPRA, CODIGO_MOEDA, TIPO_FRETE, VALOR_FRETE,
   DESCONTO, PRAZO_ENTREGA, VALOR_TOTAL, TIPO_DESCONTO, DATA_VALIDADE, ENVIOU_PROPOSTA,
   SEQUENCIAL_LOCAL_ENTREGA, ID_CONDICAO_PAGAMENTO_COMPRA, ACRESCIMO, TIPO_ACRESCIMO,
   NOME_ANEXO, OBSERVACAO_FORNECEDOR)
VALUES
  (:ID_COTACAO_COMPRA_FORNECEDOR, :ID_COTACAO_COMPRA, :CODIGO_MOEDA, :TIPO_FRETE, :VALOR_FRETE,
   :DESCONTO, :PRAZO_ENTREGA, :VALOR_TOTAL, :TIPO_DESCONTO, :DATA_VALIDADE, :ENVIOU_PROPOSTA,
   :SEQUENCIAL_LOCAL_ENTREGA, :ID_CONDICAO_PAGAMENTO_COMPRA, :ACRESCIMO, :TIPO_ACRESCIMO,
   :NOME_ANEXO, :OBSERVACAO_FORNECEDOR)
)sql");
}

QStringList sqlFornecedorDelete() {
  // Matches on the :OLD_ key, as the update does, so the row read by the screen is the one
  // removed.
  return db::sqlLines(uR"sql(
DELETE FROM MORVA_MAT.COTACAO_COMPRA_FORNECEDOR
WHERE ID_COTACAO_COMPRA_FORNECEDOR = :OLD_ID_COTACAO_COMPRA_FORNECEDOR
)sql");
}

// A condition with no supplier (NULL or 0) is offered to every supplier; the others only to their
// own supplier. The list is ordered by description for the combo box.
QStringList sqlPrazoPagamento() {
  return db::sqlLines(uR"sql(
SELECT /*PRG# 7131*/ c.id_condicao_pagamento_compra, c.descricao, c.desconto
  FROM morva_mat.condicao_pagamento_compra c
 WHERE COALESCE(c.codigo_fornecedor, 0) = 0
    OR c.codigo_fornecedor = :codigo_fornecedor
 ORDER BY c.descricao
)sql");
}

// Uses the same supplier filter as sqlPrazoPagamento, so an id that belongs to another supplier
// returns no row.
QStringList sqlCondicaoDoFornecedor() {
  return db::sqlLines(uR"sql(
SELECT /*PRG# 7131*/ c.id_condicao_pagamento_compra, c.descricao, c.desconto
  FROM morva_mat.condicao_pagamento_compra c
 WHERE c.id_condicao_pagamento_compra = :id_condicao_pagamento_compra
   AND (COALESCE(c.codigo_fornecedor, 0) = 0 OR c.codigo_fornecedor = :codigo_fornecedor)
)sql");
}

QStringList sqlMoeda() {
  return db::sqlLines(uR"sql(
SELECT /*PRG# 7131*/ i.descricao, i.cifra
  FROM morva_fin.indice i
 WHERE i.codigo_indice = :codigo_moeda
)sql");
}

QStringList sqlMoedas() {
  return db::sqlLines(uR"sql(
SELECT /*PRG# 7131*/ i.codigo_indice AS "Código", i.descricao AS "Descrição"
  FROM morva_fin.indice i
)sql");
}

// Lists the currencies used by the process's participants that have no index value at :data_base.
// The LEFT JOIN keeps a code that is missing from indice, with a NULL description, and DISTINCT
// gives one row per code.
QStringList sqlMoedasSemIndice() {
  return db::sqlLines(uR"sql(
SELECT /*PRG# 7131*/ DISTINCT f.codigo_moeda, i.descricao
  FROM morva_mat.cotacao_compra c
  JOIN morva_mat.cotacao_compra_fornecedor f ON f.id_cotacao_compra = c.id_cotacao_compra
  LEFT JOIN morva_fin.indice i ON i.codigo_indice = f.codigo_moeda
 WHERE c.ano_processo = :ano_processo
   AND c.numero_processo = :numero_processo
   AND morva_fin.valor_indice_ou_nulo(f.codigo_moeda, CAST(:data_base AS timestamp)) IS NULL
 ORDER BY f.codigo_moeda
)sql");
}

// The file's content is written here and read in sqlAnexoLe, apart from the participant query,
// which never loads it.
QStringList sqlAnexoGrava() {
  return db::sqlLines(uR"sql(
UPDATE /*PRG# 7131*/ morva_mat.cotacao_compra_fornecedor
   SET anexo = :anexo, nome_anexo = :nome_anexo
 WHERE id_cotacao_compra_fornecedor = :id_cotacao_compra_fornecedor
)sql");
}

QStringList sqlAnexoLe() {
  return db::sqlLines(uR"sql(
SELECT /*PRG# 7131*/ f.anexo, f.nome_anexo
  FROM morva_mat.cotacao_compra_fornecedor f
 WHERE f.id_cotacao_compra_fornecedor = :id_cotacao_compra_fornecedor
)sql");
}

QStringList sqlAlterarOrdemCompra() {
  return db::sqlLines(uR"sql(
CALL pkg_cotacao_compra.alterar_ordem_compra(CAST(:ano_processo AS numeric), CAST(:numero_processo AS numeric))
)sql");
}

QStringList sqlPrazosParticipantes() {
  return db::sqlLines(uR"sql(
SELECT /*PRG# 7131*/ c.id_condicao_pagamento_compra, c.descricao, c.desconto,
       p.codigo_fornecedor AS codigo_participante
  FROM (SELECT DISTINCT f.codigo_fornecedor
          FROM morva_mat.cotacao_compra cc
          JOIN morva_mat.cotacao_compra_fornecedor f ON f.id_cotacao_compra = cc.id_cotacao_compra
         WHERE cc.ano_processo = :ano_processo
           AND cc.numero_processo = :numero_processo) p
  JOIN morva_mat.condicao_pagamento_compra c
    ON COALESCE(c.codigo_fornecedor, 0) = 0
    OR c.codigo_fornecedor = p.codigo_fornecedor
 ORDER BY p.codigo_fornecedor, c.descricao
)sql");
}

// Returns the highest ordem rather than a count, so gaps in the order make it larger than the
// number of participants. COALESCE turns the NULL that MAX gives with no participants into 0.
QStringList sqlTotalFornecedores() {
  return db::sqlLines(uR"sql(
SELECT /*PRG# 7131*/ COALESCE(MAX(f.ordem), 0) AS total
  FROM morva_mat.cotacao_compra c
  JOIN morva_mat.cotacao_compra_fornecedor f ON f.id_cotacao_compra = c.id_cotacao_compra
 WHERE c.ano_processo = :ano_processo
   AND c.numero_processo = :numero_processo
)sql");
}

QStringList sqlParametros() {
  return db::sqlLines(uR"sql(
SELECT /*PRG# 7131*/ p.permite_varios_vencedores, p.id_parametro_materiais, p.utiliza_processo_web,
       p.url_processo_web, p.tipo_tolerancia_prazo_pagto, p.valor_tolerancia_prazo_pagto,
       p.metodo_calc_prazo_entrega_oc,
       CASE COALESCE(NULLIF(TRIM(p.metodo_calc_prazo_entrega_oc), ''), 'E')
         WHEN 'E' THEN 'dias a contar da Data Emissão da O.C.'
         WHEN 'A' THEN 'dias a contar da Data Aprovação da O.C.'
         WHEN 'V' THEN 'dias a contar da Data Envio da O.C.'
         ELSE 'dias' END AS descricao_prazo_entrega,
       p.utiliza_normativa_brc,
       p.exporta_comparativo, p.grafico_comparativo, p.marca_melhor_oferta, p.dias_aviso_validade,
       CURRENT_DATE AS data_atual
  FROM morva_mat.parametro_materiais p
 WHERE p.codigo_empresa = :codigo_empresa
)sql");
}

// A SELECT with no FROM returns one row when the package function is true and no row otherwise, so
// callers test for a row, not a value.
QStringList sqlExisteVencedor() {
  return db::sqlLines(uR"sql(
SELECT /*PRG# 7131*/ 1 AS existe
 WHERE pkg_cotacao_compra.possui_vencedor(CAST(:id_cotacao_compra AS numeric))
)sql");
}

// One row per purchase order of the process, shown as year/number in number order. An empty result
// means the process has no order.
QStringList sqlExisteOrdemCompra() {
  return db::sqlLines(uR"sql(
SELECT /*PRG# 7131*/ CONCAT(o.ano_ordem_compra, '/', o.numero_ordem_compra) AS ordem_compra
  FROM morva_mat.ordem_compra o
 WHERE o.ano_processo = :ano_processo
   AND o.numero_processo = :numero_processo
 ORDER BY o.numero_ordem_compra
)sql");
}

// The employee row is matched to UPPER(SESSION_USER), so a session user without an employee row
// gets no row at all. The left joins leave the mail formats and auto texts NULL when the company
// has no parameters or texts set.
QStringList sqlDadosEmpresa() {
  // The SMTP password of the company is not read: the module only queues
  // messages for the ERP's mail service and never signs in to a mail server.
  return db::sqlLines(uR"sql(
SELECT /*PRG# 7131*/ e.codigo_empresa, e.smtp AS host_smtp, e.porta AS porta_smtp, e.e_mail,
       e.smtp AS host_pop3, e.pop3 AS porta_pop3, e.possui_conexao_segura_ssl,
       e.utiliza_autenticacao_servidor, CAST(NULL AS varchar) AS senha_autenticacao,
       e.gravar_senha_autenticacao, e.fone AS fone_empresa, e.razao_social AS razao_social_empresa,
       CONCAT(e.endereco, ' ', e.numero) AS endereco_empresa, e.e_mail_comprador,
       en.id_entidade, en.nome AS nome_comprador,
       p.formato_assunto_mail, p.formato_mensagem_mail, p.formato_assunto_web, p.formato_mensagem_web,
       p.link_cotacao_web, p.assunto_mail_ordem_compra, p.mensagem_mail_ordem_compra,
       p.id_auto_texto_cotacao, p.id_auto_texto_ordem_compra,
       atc.nome AS nome_at_cotacao, atc.assunto AS assunto_at_cotacao, atc.mensagem AS mensagem_at_cotacao,
       ato.nome AS nome_at_ordem_compra, ato.assunto AS assunto_at_ordem_compra,
       ato.mensagem AS mensagem_at_ordem_compra,
       atw.nome AS nome_at_processo_web, atw.assunto AS assunto_at_processo_web,
       atw.mensagem AS mensagem_at_processo_web
  FROM morva_fis.empresa e
  JOIN morva_rh.funcionario fu ON fu.username = UPPER(SESSION_USER)
  JOIN morva_ven.entidade en ON en.id_entidade = fu.id_entidade
  LEFT JOIN morva_mat.parametro_materiais p ON p.codigo_empresa = e.codigo_empresa
  LEFT JOIN morva.auto_texto atc ON atc.id_auto_texto = p.id_auto_texto_cotacao
  LEFT JOIN morva.auto_texto ato ON ato.id_auto_texto = p.id_auto_texto_ordem_compra
  LEFT JOIN morva.auto_texto atw ON atw.id_auto_texto = p.id_auto_texto_processo_web
 WHERE e.codigo_empresa = :codigo_empresa
 FETCH FIRST 1 ROW ONLY
)sql");
}

// The last argument is always a typed NULL. The function returns whether the supplier was
// inserted, its contract item id and its ordem.
QStringList sqlInsereFornecedor() {
  return db::sqlLines(uR"sql(
SELECT /*PRG# 7131*/ r.inserido, r.id_contrato_fornecedor_item, r.ordem
  FROM pkg_cotacao_compra_fornecedor.insere_fornecedor(
         CAST(:codigo_fornecedor AS numeric), CAST(:codigo_empresa AS numeric),
         CAST(:codigo_material AS numeric), CAST(:id_cotacao_compra_fornecedor AS numeric),
         CAST(:id_cotacao_compra AS numeric), CAST(NULL AS numeric)) r
)sql");
}

// Called here with 'F' and a participant id; sqlAtualizaQuantidadeMaterial calls the same routine
// with 'M' and a material code.
QStringList sqlGeraCotacao() {
  return db::sqlLines(uR"sql(
CALL pkg_cotacao_compra_material.gera_cotacao_material(CAST(:id_cotacao_compra AS numeric), 'F',
  CAST(:id_cotacao_compra_fornecedor AS numeric))
)sql");
}

// HAVING without GROUP BY treats all matching rows as one group, so a row comes back only when the
// material has more than one request in the process. With exactly one request the result is empty.
QStringList sqlVerificaSolicitacao() {
  return db::sqlLines(uR"sql(
SELECT /*PRG# 7131*/ COUNT(*) AS quantidade
  FROM morva_mat.solicitacao_compra s
 WHERE s.ano_processo = :ano_processo
   AND s.numero_processo = :numero_processo
   AND s.codigo_material = :codigo_material
HAVING COUNT(*) > 1
)sql");
}

QStringList sqlSolicitacoesMaterial() {
  // Lookup searches wrap this text and reopen it; the process key and the
  // material are its parameters.
  return db::sqlLines(uR"sql(
SELECT /*PRG# 7131*/ CONCAT(LPAD(CAST(s.ano_solicitacao AS varchar), 4, '0'), '/',
              s.numero_solicitacao) AS "Número",
       s.data AS "Data", s.quantidade AS "Quantidade"
  FROM morva_mat.solicitacao_compra s
 WHERE s.ano_processo = :ano_processo
   AND s.numero_processo = :numero_processo
   AND s.codigo_material = :codigo_material
)sql");
}

// The process key is part of the match, so a request that is already linked to another process is
// left as it is.
QStringList sqlLiberaSolicitacao() {
  return db::sqlLines(uR"sql(
UPDATE /*PRG# 7131*/ morva_mat.solicitacao_compra
   SET ano_processo = NULL, numero_processo = NULL
 WHERE ano_solicitacao = :ano_solicitacao
   AND numero_solicitacao = :numero_solicitacao
   AND ano_processo = :ano_processo
   AND numero_processo = :numero_processo
)sql");
}

// Detaches every request for the material from the process at once.
QStringList sqlLiberaSolicitacoesMaterial() {
  return db::sqlLines(uR"sql(
UPDATE /*PRG# 7131*/ morva_mat.solicitacao_compra
   SET ano_processo = NULL, numero_processo = NULL
 WHERE ano_processo = :ano_processo
   AND numero_processo = :numero_processo
   AND codigo_material = :codigo_material
)sql");
}

QStringList sqlExcluiPropostasMaterial() {
  // The USING join limits the delete to the material's proposal rows of participants in this
  // quotation; the same material in other quotations is untouched.
  return db::sqlLines(uR"sql(
DELETE /*PRG# 7131*/ FROM morva_mat.cotacao_compra_material m
 USING morva_mat.cotacao_compra_fornecedor f
 WHERE f.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor
   AND f.id_cotacao_compra = :id_cotacao_compra
   AND m.codigo_material = :codigo_material
)sql");
}

QStringList sqlAtualizaQuantidadeMaterial() {
  return db::sqlLines(uR"sql(
CALL pkg_cotacao_compra_material.gera_cotacao_material(CAST(:id_cotacao_compra AS numeric), 'M',
  CAST(:codigo_material AS numeric))
)sql");
}

QStringList sqlAtualizaTotaisFornecedores() {
  // Recomputes every participant's total of the quotation through the package function in one
  // statement.
  return db::sqlLines(uR"sql(
UPDATE /*PRG# 7131*/ morva_mat.cotacao_compra_fornecedor f
   SET valor_total = pkg_cotacao_compra_fornecedor.valor_total(f.id_cotacao_compra_fornecedor)
 WHERE f.id_cotacao_compra = :id_cotacao_compra
)sql");
}

QStringList sqlReorganizaOrdem() {
  return db::sqlLines(uR"sql(
CALL pkg_cotacao_compra_fornecedor.reorganiza_ordem(CAST(:id_cotacao_compra AS numeric))
)sql");
}

QStringList sqlFornecedorHomologBRC() {
  return db::sqlLines(uR"sql(
SELECT /*PRG# 7131*/ h.*
  FROM morva_mat.v_brc_homolog_forncedor h
 WHERE h.codigo_fornecedor = :codigo_fornecedor
 ORDER BY h.data_final DESC, h.id_homolog_fornecedor DESC
)sql");
}

QStringList sqlTipoMaterialHomologBRC() {
  return db::sqlLines(uR"sql(
SELECT /*PRG# 7131*/ fo.codigo_fornecedor, fo.razao_social, hm.id_homolog_fornec_material
  FROM morva_mat.brc_homolog_fornecedor h
  JOIN morva_mat.fornecedor fo ON fo.codigo_fornecedor = h.codigo_fornecedor
  LEFT JOIN morva_mat.brc_homolog_fornec_material hm
    ON hm.id_homolog_fornecedor = h.id_homolog_fornecedor
   AND hm.id_tipo_material_brc = :id_tipo_material_brc
 WHERE h.id_homolog_fornecedor = :id_homolog_fornecedor
)sql");
}

QStringList sqlPermiteAlterar() {
  // Aggregating with MAX and COALESCE always returns one row, with 0 when the session user has no
  // employee row.
  return db::sqlLines(uR"sql(
SELECT /*PRG# 7131*/ COALESCE(MAX(f.permite_prorrogar_entr_venc), 0) AS permite_prorrogar_entr_venc
  FROM morva_rh.funcionario f
 WHERE f.username = UPPER(SESSION_USER)
)sql");
}

QStringList sqlSolicitante() {
  // Takes the employee of the material's earliest request, by year and then by number.
  return db::sqlLines(uR"sql(
SELECT /*PRG# 7131*/ CONCAT(s.codigo_funcionario, ' - ', fu.nome) AS solicitante
  FROM morva_mat.solicitacao_compra s
  JOIN morva_rh.funcionario fu ON fu.codigo_funcionario = s.codigo_funcionario
 WHERE s.ano_processo = :ano_processo
   AND s.numero_processo = :numero_processo
   AND s.codigo_material = :codigo_material
 ORDER BY s.ano_solicitacao, s.numero_solicitacao
 FETCH FIRST 1 ROW ONLY
)sql");
}

QStringList sqlLocaisEntrega() {
  return db::sqlLines(uR"sql(
SELECT /*PRG# 7131*/ l.sequencial_local_entrega AS "Código", l.descricao_local AS "Descrição"
  FROM morva_mat.local_entrega l
)sql");
}


QStringList sqlValorIndice() {
  // With :converter 'N' the factor is 1 and no index is read. Otherwise the value is the index at
  // :data_base, or NULL when it has none, which the caller must handle.
  return db::sqlLines(uR"sql(
SELECT /*PRG# 7131*/ CASE WHEN CAST(:converter AS varchar) = 'N' THEN 1
            ELSE morva_fin.valor_indice_ou_nulo(CAST(:codigo_moeda AS numeric), CAST(:data_base AS timestamp)) END AS fator
)sql");
}

QStringList sqlConversaoUnidade() {
  // A row means the unit converts for that material; no row means it does not.
  return db::sqlLines(uR"sql(
SELECT /*PRG# 7131*/ 1 AS existe
  FROM morva_mat.v_conversao_unidade v
 WHERE v.codigo_material = :codigo_material
   AND v.unidade_medida_conversao = :unidade
)sql");
}

QStringList sqlTotalParticipante() {
  // NULL amounts count as 0. Addition and discount are percentages of the item sum when their type
  // is 'P', and fixed amounts otherwise. Example: items 1000, freight 50, addition 10 of type 'P'
  // (+100), discount 20 of another type (−20) gives 1130.
  return db::sqlLines(uR"sql(
SELECT /*PRG# 7131*/ COALESCE(CAST(:valor_frete AS numeric), 0) + t.itens
       + CASE WHEN COALESCE(CAST(:acrescimo AS numeric), 0) = 0 THEN 0
              WHEN CAST(:tipo_acrescimo AS varchar) = 'P' THEN CAST(:acrescimo AS numeric) / 100 * t.itens
              ELSE CAST(:acrescimo AS numeric) END
       - CASE WHEN COALESCE(CAST(:desconto AS numeric), 0) = 0 THEN 0
              WHEN CAST(:tipo_desconto AS varchar) = 'P' THEN CAST(:desconto AS numeric) / 100 * t.itens
              ELSE CAST(:desconto AS numeric) END AS valor_total
  FROM (SELECT COALESCE(SUM(m.valor_total), 0) AS itens
          FROM morva_mat.cotacao_compra_material m
         WHERE m.id_cotacao_compra_fornecedor = :id_cotacao_compra_fornecedor) t
)sql");
}

QStringList sqlSituacaoParticipante() {
  // itens_com_valor counts only the proposal rows with a positive total, so rows at zero or NULL
  // are left out.
  return db::sqlLines(uR"sql(
SELECT /*PRG# 7131*/ f.encerrada,
       (SELECT COUNT(*) FROM morva_mat.cotacao_compra_material m
         WHERE m.id_cotacao_compra_fornecedor = f.id_cotacao_compra_fornecedor
           AND m.valor_total > 0) AS itens_com_valor
  FROM morva_mat.cotacao_compra_fornecedor f
 WHERE f.id_cotacao_compra_fornecedor = :id_cotacao_compra_fornecedor
)sql");
}


QStringList sqlQuantidadeEstoque() {
  // The result is rounded to two decimals after applying the material's purchase conversion
  // factor.
  return db::sqlLines(uR"sql(
SELECT /*PRG# 7131*/ ROUND(CAST(:quantidade AS numeric)
                           * morva_mat.f_fator_conversao_compra(CAST(:codigo_material AS numeric),
                                                                CAST(:unidade AS varchar)), 2) AS quantidade
)sql");
}

QStringList sqlLimpaJustificativaQuantidade() {
  return db::sqlLines(uR"sql(
UPDATE /*PRG# 7131*/ morva_mat.cotacao_compra_material
   SET justificativa_quantidade = NULL, data_justificativa_qtd = NULL, usuario_justificativa_qtd = NULL
 WHERE id_cotacao_compra_fornecedor = :id_cotacao_compra_fornecedor
   AND codigo_material = :codigo_material
)sql");
}

QStringList sqlItemDeContrato() {
  // :fornecedores arrives as text and is cast to numeric[], so it must be written as a PostgreSQL
  // array literal such as {1,2,3}. The result lists the suppliers among them that have a contract
  // item for the material in this company.
  return db::sqlLines(uR"sql(
SELECT /*PRG# 7131*/ DISTINCT f.codigo_fornecedor
  FROM morva_mat.cotacao_compra_material cm
  JOIN morva_mat.cotacao_compra_fornecedor f ON f.id_cotacao_compra_fornecedor = cm.id_cotacao_compra_fornecedor
  JOIN morva_mat.contrato_fornecedor_item ci ON ci.id_contrato_fornecedor_item = cm.id_contrato_fornecedor_item
  JOIN morva_mat.contrato_fornecedor cf ON cf.id_contrato_fornecedor = ci.id_contrato_fornecedor
 WHERE f.codigo_fornecedor = ANY (CAST(CAST(:fornecedores AS varchar) AS numeric[]))
   AND cm.codigo_material = :codigo_material
   AND cf.codigo_empresa = :codigo_empresa
)sql");
}


QStringList sqlApurarVencedor() {
  return db::sqlLines(uR"sql(
CALL pkg_cotacao_compra.apurar_vencedor(CAST(:id_cotacao_compra AS numeric), CAST(:data_base AS timestamp),
                                        CAST(:converter AS varchar))
)sql");
}

QStringList sqlMarcasVencedor() {
  // One row per participant and material of the quotation. ordem is cast to integer so that it can
  // serve directly as the slot number.
  return db::sqlLines(uR"sql(
SELECT /*PRG# 7131*/ cm.codigo_material, CAST(f.ordem AS integer) AS ordem, cm.vencedor,
       cm.id_cotacao_compra_material
  FROM morva_mat.cotacao_compra_fornecedor f
  JOIN morva_mat.cotacao_compra_material cm ON cm.id_cotacao_compra_fornecedor = f.id_cotacao_compra_fornecedor
 WHERE f.id_cotacao_compra = :id_cotacao_compra
)sql");
}

QStringList sqlCancelarApuracaoVencedor() {
  return db::sqlLines(uR"sql(
CALL pkg_cotacao_compra.cancelar_apuracao_vencedor(CAST(:id_cotacao_compra AS numeric))
)sql");
}

QStringList sqlMinimoParticipantes() {
  // t finds the highest participant total and how many totals are not NULL, since COUNT of a
  // column skips NULLs. The rule whose value range holds that highest total gives the required
  // participant count. Example: a highest total of 15000 picks the range 10000 to 50000. If the
  // ranges overlap, the lowest starting value wins; if none covers the total, there is no row.
  return db::sqlLines(uR"sql(
SELECT /*PRG# 7131*/ r.quantidade_participante, t.com_valor
  FROM (SELECT COALESCE(MAX(f.valor_total), 0) AS maior, COUNT(f.valor_total) AS com_valor
          FROM morva_mat.cotacao_compra_fornecedor f
         WHERE f.id_cotacao_compra = :id_cotacao_compra) t
  JOIN morva_mat.parametro_cotacao_participante r
    ON t.maior BETWEEN r.valor_inicial AND r.valor_final
 WHERE r.id_parametro_materiais = :id_parametro_materiais
 ORDER BY r.valor_inicial, r.id_param_cotacao_participante
 FETCH FIRST 1 ROW ONLY
)sql");
}


QStringList sqlGerarOrdemCompra() {
  return db::sqlLines(uR"sql(
CALL pkg_cotacao_compra.gerar_ordem_compra(CAST(:ano_processo AS numeric), CAST(:numero_processo AS numeric))
)sql");
}

}  // namespace morva::quotation::detalhe
