/*
 * Holds the PostgreSQL text of the dispatch queries, each returned as lines by sqlLines, with
 * named :parameters for callers to bind. The queries cover the suppliers with approved orders in a
 * process, the company's materials parameters, the attachments to send, the e-mail texts and
 * recipients, the lock and the sent mark of one order, and the document's data: its rows,
 * instalments, requests and supply conditions. The supplier, e-mail, lock, sent-mark and report
 * queries keep to approved orders (aprovado = 'S'); the report rows and the special conditions
 * take only approved items (aprovado = 1).
 */
#include "quotation/dispatch/EnvioSql.h"

#include "platform/db/SqlText.h"

namespace morva::quotation::envio {

using db::sqlLines;

// Returns one row per approved order in the process, with its supplier. For a quotation
// participant, forma_envio maps formato_envio 'I' to printed and 'E' to e-mail; a supplier outside
// the quotation gets printed when forma_envio_cotacao is 'F' and e-mail otherwise. enviar_ordem is
// 0 for an order with enviada = 1 and 1 otherwise. The LEFT JOINs keep orders whose process has no
// quotation.
QStringList sqlFornecedor() {
  // A participant without a format of its own is a web participant.
  return sqlLines(uR"sql(
SELECT /*PRG# 7131*/ o.codigo_fornecedor,
       COALESCE(f.nome_fantasia, f.razao_social) AS razao_social_fornecedor,
       f.e_mail AS e_mail_fornecedor, f.nome_vendedor,
       CASE WHEN cf.id_cotacao_compra_fornecedor IS NOT NULL THEN
              CASE COALESCE(cf.formato_envio, 'W') WHEN 'I' THEN 'Impresso' WHEN 'E' THEN 'E-mail' ELSE 'Web' END
            WHEN f.forma_envio_cotacao = 'F' THEN 'Impresso'
            ELSE 'E-Mail' END AS forma_envio,
       CASE WHEN o.enviada = 1 THEN 0 ELSE 1 END AS enviar_ordem,
       o.ano_ordem_compra, o.numero_ordem_compra, f.id_entidade,
       CONCAT(o.ano_ordem_compra, '/', o.numero_ordem_compra) AS ordem_compra_fornecedor
  FROM morva_mat.ordem_compra o
  JOIN morva_mat.fornecedor f ON f.codigo_fornecedor = o.codigo_fornecedor
  LEFT JOIN morva_mat.cotacao_compra c
    ON c.ano_processo = o.ano_processo AND c.numero_processo = o.numero_processo
  LEFT JOIN morva_mat.cotacao_compra_fornecedor cf
    ON cf.id_cotacao_compra = c.id_cotacao_compra AND cf.codigo_fornecedor = o.codigo_fornecedor
 WHERE o.ano_processo = :ano_processo
   AND o.numero_processo = :numero_processo
   AND o.aprovado = 'S'
 ORDER BY o.ano_ordem_compra, o.numero_ordem_compra
)sql");
}

// Returns no row when the company has no parameters row; a null attachment size limit reads as 0.
QStringList sqlParametros() {
  return sqlLines(uR"sql(
SELECT /*PRG# 7131*/ COALESCE(p.tamanho_maximo_anexo, 0) AS tamanho_maximo_anexo,
       p.id_auto_texto_ordem_compra, p.imprime_prazo_pgto_oc
  FROM morva_mat.parametro_materiais p
 WHERE p.codigo_empresa = :codigo_empresa
)sql");
}

// Returns the attachments flagged to go to the supplier, from every request placed in the process,
// ordered by request and then by attachment id.
QStringList sqlAnexos() {
  return sqlLines(uR"sql(
SELECT /*PRG# 7131*/ a.id_solicitacao_compra_anexos, a.ano_solicitacao, a.numero_solicitacao, a.nome_arquivo,
       a.observacao, a.anexo, a.enviar_fornecedor, a.usuario, a.data, s.numero_processo
  FROM morva_mat.solicitacao_compra_anexos a
  JOIN morva_mat.solicitacao_compra s
    ON s.ano_solicitacao = a.ano_solicitacao AND s.numero_solicitacao = a.numero_solicitacao
 WHERE a.enviar_fornecedor = 1
   AND s.ano_processo = :ano_processo
   AND s.numero_processo = :numero_processo
 ORDER BY a.ano_solicitacao, a.numero_solicitacao, a.id_solicitacao_compra_anexos
)sql");
}

// id_ordem_compra joins year and number as digits, e.g. year 23 and number 15 give 2315. The inner
// joins return no row unless the order is approved and the company has an order auto-text whose
// notification process is id 2; tamanho_maximo_anexo is not coalesced here.
QStringList sqlDadosEmail() {
  return sqlLines(uR"sql(
SELECT /*PRG# 7131*/ CAST(CONCAT(o.ano_ordem_compra, o.numero_ordem_compra) AS numeric) AS id_ordem_compra,
       p.id_auto_texto_ordem_compra, a.assunto, a.mensagem, pn.remetente_default,
       f.id_entidade, f.razao_social, f.cgc, pn.id_processo_notificacao,
       e.codigo_empresa, e.cnpj, e.razao_social AS razao_social_empresa, e.endereco, e.cep,
       ci.uf, ci.nome AS cidade, p.tamanho_maximo_anexo
  FROM morva_mat.ordem_compra o
  JOIN morva_mat.fornecedor f ON f.codigo_fornecedor = o.codigo_fornecedor
  JOIN morva_fis.empresa e ON e.codigo_empresa = o.codigo_empresa
  JOIN morva_mat.parametro_materiais p ON p.codigo_empresa = e.codigo_empresa
  JOIN morva.auto_texto a ON a.id_auto_texto = p.id_auto_texto_ordem_compra
  JOIN morva.processo_notificacao pn ON pn.id_processo_notificacao = a.id_processo_notificacao
  LEFT JOIN morva_fin.cidade ci ON ci.codigo_cidade = e.codigo_cidade
 WHERE o.codigo_empresa = :codigo_empresa
   AND f.id_entidade = :id_entidade
   AND o.ano_ordem_compra = :ano_ordem_compra
   AND o.numero_ordem_compra = :numero_ordem_compra
   AND o.aprovado = 'S'
   AND a.id_processo_notificacao = 2
)sql");
}

// An aggregate without GROUP BY always returns one row: destinatario is null when the entity has
// no 'CP' address, and otherwise holds the addresses joined with ';' in id order.
QStringList sqlDestinatarios() {
  return sqlLines(uR"sql(
SELECT /*PRG# 7131*/ string_agg(em.email, ';' ORDER BY em.id_entidade_email) AS destinatario
  FROM morva_ven.entidade_email em
 WHERE em.id_entidade = :id_entidade
   AND em.tipo_mail = 'CP'
)sql");
}

// Marks one order as sent with today's date; an order that is not approved is left untouched and
// the update affects no row.
QStringList sqlMarcaEnviada() {
  return sqlLines(uR"sql(
UPDATE morva_mat.ordem_compra
   SET enviada = 1, data_envio = CURRENT_DATE
 WHERE ano_ordem_compra = :ano_ordem_compra
   AND numero_ordem_compra = :numero_ordem_compra
   AND aprovado = 'S'
)sql");
}

// Locks the approved order's row until the caller's transaction ends, so any other transaction
// locking the same row waits; no row back means the order is missing or not approved.
QStringList sqlTravaOrdem() {
  return sqlLines(uR"sql(
SELECT /*PRG# 7131*/ o.numero_ordem_compra
  FROM morva_mat.ordem_compra o
 WHERE o.ano_ordem_compra = :ano_ordem_compra
   AND o.numero_ordem_compra = :numero_ordem_compra
   AND o.aprovado = 'S'
   FOR UPDATE
)sql");
}

// Returns one row per approved item of each approved order of year :ano whose number is listed in
// clausula_in under :chave, with :numero 0 taking all of them; rows sort by order and then
// material, which the grouping and ordens() rely on. previsao counts days to the delivery date
// from the approval date ('A', falling back to emission), today ('V') or emission. valor adds the
// rounded ICMS and IPI and the ST to valor_total, e.g. 3 × 10.005 at 5% IPI gives 1.50075, rounded
// to 1.50. total_icms stays unrounded and total_ipi is the order's own ipi.
QStringList sqlRelatorio() {
  // Amounts as the document prints them: item values with their ICMS and IPI
  // rounded per item, per-order totals over the order's approved items.
  return sqlLines(uR"sql(
SELECT /*PRG# 7131*/ x.*,
       x.total_item + x.total_ipi + x.total_st + x.frete - x.valor_desconto + x.valor_acrescimo + x.total_icms
         AS valor_total_ordem
  FROM (
SELECT CONCAT(o.ano_ordem_compra, '/', o.numero_ordem_compra) AS ordem_compra,
       o.ano_ordem_compra, o.numero_ordem_compra,
       CONCAT(o.ano_processo, '/', o.numero_processo) AS processo,
       o.data_emissao, o.data_aprovado, o.observacao, o.enviada, o.codigo_empresa, o.ano_processo,
       o.numero_processo, o.codigo_fornecedor,
       SUBSTR(COALESCE(morva_mat.f_condicao_pagamento(o.ano_ordem_compra, o.numero_ordem_compra), cp.descricao),
              1, 400) AS condicao_pagamento,
       CASE WHEN o.previsao_entrega IS NOT NULL THEN
         CONCAT(ROUND(EXTRACT(EPOCH FROM (o.previsao_entrega -
                  CASE COALESCE(pm.metodo_calc_prazo_entrega_oc, 'E')
                    WHEN 'A' THEN COALESCE(CAST(CAST(o.data_aprovado AS date) AS timestamp),
                                           CAST(CAST(o.data_emissao AS date) AS timestamp))
                    WHEN 'V' THEN CAST(CURRENT_DATE AS timestamp)
                    ELSE CAST(CAST(o.data_emissao AS date) AS timestamp) END)) / 86400),
                ' Dia(s) (', TO_CHAR(o.previsao_entrega, 'DD/MM/YYYY'), ')') END AS previsao,
       le.descricao_local, CONCAT(le.endereco, CASE WHEN le.numero IS NOT NULL THEN ', ' END, le.numero)
         AS endereco_entrega,
       le.bairro AS bairro_entrega, le.cep AS cep_entrega, cle.nome AS cidade_entrega, cle.uf AS uf_entrega,
       CASE o.tipo_frete WHEN 'C' THEN 'CIF' WHEN 'F' THEN 'FOB' WHEN 'R' THEN 'A Retirar' END AS tipo_frete,
       CONCAT(f.codigo_fornecedor, ' - ', f.razao_social) AS fornecedor,
       f.razao_social AS razao_social_fornecedor,
       CONCAT(f.endereco, CASE WHEN f.numero IS NOT NULL THEN ', ' END, f.numero) AS for_endereco,
       TRANSLATE(f.cgc, './-', '') AS for_cgc, TRANSLATE(f.inscricao_estadual, './-', '') AS for_inscricao_estadual,
       CONCAT(f.cidade, CASE WHEN f.uf IS NOT NULL THEN ' - ' END, f.uf) AS for_cidade,
       f.cep AS for_cep, f.fone AS for_fone, f.fax AS for_fax, f.e_mail AS e_mail_fornecedor, f.nome_vendedor,
       e.razao_social AS empresa, e.nome_fantasia AS emp_fantasia,
       CONCAT(e.endereco, CASE WHEN e.numero IS NOT NULL THEN ', ' END, e.numero,
              CASE WHEN e.bairro IS NOT NULL THEN ' - ' END, e.bairro) AS emp_endereco,
       CONCAT(e.cep, ' ', ce.nome, ' - ', ce.uf) AS emp_municipio,
       CONCAT(e.fone, '  /  ', e.fax) AS emp_fone_fax,
       TRANSLATE(e.cnpj, './-', '') AS emp_cnpj, TRANSLATE(e.inscricao_estadual, './-', '') AS emp_ie,
       CONCAT(ce.nome, '/', ce.uf) AS local_pagamento,
       ix.cifra AS cifra_moeda, ix.descricao AS descricao_moeda,
       i.codigo_material, morva_mat.nome_material(i.codigo_material, o.codigo_fornecedor) AS material,
       i.marca, i.codigo_unidade_medida AS unidade_medida, i.quantidade, i.valor_unitario,
       i.percentual_icms, i.percentual_ipi, i.valor_icms_st,
       ROUND(i.quantidade * i.valor_unitario * i.percentual_ipi / 100, 2) AS valor_ipi,
       i.valor_total + ROUND(i.quantidade * i.valor_unitario * i.percentual_icms / 100, 2)
         + ROUND(i.quantidade * i.valor_unitario * i.percentual_ipi / 100, 2) + COALESCE(i.valor_icms_st, 0)
         AS valor,
       m.codigo_grupo, m.codigo_familia,
       TRUNC(SUM(i.valor_total) OVER w, 2) AS total_item,
       TRUNC(SUM(i.valor_total) OVER w, 2) AS total_geral,
       SUM(i.quantidade * i.valor_unitario * i.percentual_icms / 100) OVER w AS total_icms,
       ROUND(SUM(COALESCE(i.valor_icms_st, 0)) OVER w, 2) AS total_st,
       o.ipi AS total_ipi, o.frete, o.valor_descontos AS valor_desconto, o.valor_acrescimos AS valor_acrescimo,
       morva_mat.usuario_aprovacao_ordem_compra(o.ano_ordem_compra, o.numero_ordem_compra) AS usuario_aprovacao,
       (SELECT en.nome FROM morva_rh.funcionario fu JOIN morva_ven.entidade en ON en.id_entidade = fu.id_entidade
         WHERE TRIM(fu.username) = TRIM(o.usuario_criacao) FETCH FIRST 1 ROW ONLY) AS fantasia,
       pm.imprime_prazo_pgto_oc
  FROM morva_mat.ordem_compra o
  JOIN morva_mat.item_compra i
    ON i.ano_ordem_compra = o.ano_ordem_compra AND i.numero_ordem_compra = o.numero_ordem_compra
  JOIN morva_mat.material m ON m.codigo_material = i.codigo_material
  JOIN morva_mat.fornecedor f ON f.codigo_fornecedor = o.codigo_fornecedor
  JOIN morva_fis.empresa e ON e.codigo_empresa = o.codigo_empresa
  LEFT JOIN morva_fin.cidade ce ON ce.codigo_cidade = e.codigo_cidade
  LEFT JOIN morva_fin.indice ix ON ix.codigo_indice = o.codigo_indice
  LEFT JOIN morva_mat.parametro_materiais pm ON pm.codigo_empresa = o.codigo_empresa
  LEFT JOIN morva_mat.processo_compra pc
    ON pc.ano_processo = o.ano_processo AND pc.numero_processo = o.numero_processo
  LEFT JOIN morva_mat.local_entrega le
    ON le.sequencial_local_entrega = COALESCE(o.sequencial_local_entrega, pc.sequencial_local_entrega)
  LEFT JOIN morva_fin.cidade cle ON cle.codigo_cidade = le.codigo_cidade
  LEFT JOIN morva_mat.cotacao_compra c
    ON c.ano_processo = o.ano_processo AND c.numero_processo = o.numero_processo
  LEFT JOIN morva_mat.cotacao_compra_fornecedor cf
    ON cf.id_cotacao_compra = c.id_cotacao_compra AND cf.codigo_fornecedor = o.codigo_fornecedor
  LEFT JOIN morva_mat.condicao_pagamento_compra cp
    ON cp.id_condicao_pagamento_compra = cf.id_condicao_pagamento_compra
 WHERE i.aprovado = 1
   AND o.aprovado = 'S'
   AND o.ano_ordem_compra = :ano
   AND o.numero_ordem_compra = ANY (ARRAY(SELECT k.numero FROM morva.clausula_in k WHERE k.chave = :chave))
   AND (CAST(:numero AS numeric) = 0 OR o.numero_ordem_compra = CAST(:numero AS numeric))
WINDOW w AS (PARTITION BY o.ano_ordem_compra, o.numero_ordem_compra)
       ) x
 ORDER BY x.ano_ordem_compra, x.numero_ordem_compra, x.codigo_material
)sql");
}

// Instalments are keyed by process and supplier, so every order of one supplier in one process
// shows the same list, sorted by days and then by due date.
QStringList sqlParcelas() {
  return sqlLines(uR"sql(
SELECT /*PRG# 7131*/ p.data_vencimento, fp.dias, p.valor_parcela
  FROM morva_mat.pagamento_compra p
  JOIN morva_mat.forma_pagamento fp ON fp.codigo_forma_pagamento = p.codigo_forma_pagamento
 WHERE p.ano_processo = :ano_processo
   AND p.numero_processo = :numero_processo
   AND p.codigo_fornecedor = :codigo_fornecedor
 ORDER BY fp.dias, p.data_vencimento
)sql");
}

// Group accounts are ranked with the request's own company first, then its branches, then company
// 0, with ties broken by code. aprovador is filled only when autorizante differs from usuario
// after trimming, and holds the employee's name or else the raw username. Requests without a
// material are left out, and the rows sort by material for the document's per-item filter.
QStringList sqlSolicitacoesProcesso() {
  // The account: the stock account of the material's group (or of the group
  // account table for the request's company, one of its branches or any
  // company) when the unified plan is on and the request is for stock; the
  // commitment otherwise.
  return sqlLines(uR"sql(
SELECT /*PRG# 7131*/ s.codigo_material, s.ordem_compra,
       CONCAT(s.ano_solicitacao, ' / ', s.numero_solicitacao) AS solicitacao,
       s.quantidade,
       CASE WHEN s.codigo_objeto_custo_orcamento IS NOT NULL
            THEN CONCAT(s.codigo_objeto_custo_orcamento, ' - ', oc.descricao) END AS objeto_custo,
       CASE WHEN COALESCE(cfg.plano_contas_unificado, 0) = 1 AND s.tipo = 1 THEN
              (SELECT CONCAT(cc.conta, ' - ', cc.descricao) FROM morva_fis.conta_contabil cc
                WHERE cc.codigo_conta_contabil =
                      CASE WHEN COALESCE(cfg.utiliza_grupo_contas, 0) = 1 THEN
                             (SELECT g.codigo_conta_contabil FROM morva_mat.grupo_conta_contabil g
                               WHERE g.codigo_familia = m.codigo_familia AND g.codigo_grupo = m.codigo_grupo
                                 AND (g.codigo_empresa = s.codigo_empresa OR g.codigo_empresa = 0
                                      OR g.codigo_empresa IN (SELECT b.codigo_empresa FROM morva_fis.empresa b
                                                               WHERE b.codigo_empresa_matriz = s.codigo_empresa))
                               ORDER BY CASE WHEN g.codigo_empresa = s.codigo_empresa THEN 0
                                             WHEN g.codigo_empresa = 0 THEN 2 ELSE 1 END, g.codigo_empresa
                               FETCH FIRST 1 ROW ONLY)
                           ELSE gr.codigo_conta_contabil END)
            ELSE (SELECT CONCAT(em.codigo_empenho, ' - ', em.descricao) FROM morva_ger.empenho em
                   WHERE em.codigo_empenho = s.codigo_empenho) END AS conta,
       fu.nome AS solicitante,
       CASE WHEN s.autorizante IS NOT NULL AND TRIM(s.autorizante) <> TRIM(COALESCE(s.usuario, ''))
            THEN COALESCE((SELECT fa.nome FROM morva_rh.funcionario fa
                            WHERE TRIM(fa.username) = TRIM(s.autorizante) FETCH FIRST 1 ROW ONLY), s.autorizante)
       END AS aprovador,
       s.observacao
  FROM morva_mat.solicitacao_compra s
  JOIN morva_mat.material m ON m.codigo_material = s.codigo_material
  LEFT JOIN morva_mat.grupo gr ON gr.codigo_familia = m.codigo_familia AND gr.codigo_grupo = m.codigo_grupo
  LEFT JOIN morva_ger.objeto_custo oc ON oc.codigo_objeto_custo = s.codigo_objeto_custo_orcamento
  LEFT JOIN morva_rh.funcionario fu ON fu.codigo_funcionario = s.codigo_funcionario
  LEFT JOIN morva.config_morva cfg ON cfg.id_config = 1
 WHERE s.ano_processo = :ano_processo
   AND s.numero_processo = :numero_processo
   AND s.codigo_material IS NOT NULL
 ORDER BY s.codigo_material, s.ano_solicitacao, s.numero_solicitacao
)sql");
}

// Supply conditions of one order: the distinct special conditions marked for printing on the
// groups of its approved items, or, only when there are none, the general conditions marked for
// printing for the order's company. NOT EXISTS makes the two branches exclusive. Each text is the
// code and description cut to 255 characters, sorted by code.
QStringList sqlCondicoesFornecimento() {
  return sqlLines(uR"sql(
WITH especiais AS (
  SELECT DISTINCT cc.codigo_condicoes_compra, cc.descricao
    FROM morva_mat.item_compra i
    JOIN morva_mat.material m ON m.codigo_material = i.codigo_material
    JOIN morva_mat.alcada_especial ae
      ON ae.codigo_familia = m.codigo_familia AND ae.codigo_grupo = m.codigo_grupo AND ae.imprime_condicoes = 1
    JOIN morva_mat.condicoes_compra cc ON cc.codigo_condicoes_compra = ae.codigo_condicoes_compra
   WHERE i.ano_ordem_compra = :ano_ordem_compra
     AND i.numero_ordem_compra = :numero_ordem_compra
     AND i.aprovado = 1)
SELECT /*PRG# 7131*/ SUBSTR(CONCAT(x.codigo_condicoes_compra, ' - ', x.descricao), 1, 255) AS texto
  FROM (SELECT e.codigo_condicoes_compra, e.descricao FROM especiais e
        UNION ALL
        SELECT cc.codigo_condicoes_compra, cc.descricao
          FROM morva_mat.ordem_compra o
          JOIN morva_mat.alcada a ON a.codigo_empresa = o.codigo_empresa AND a.imprime = 1
          JOIN morva_mat.condicoes_compra cc ON cc.codigo_condicoes_compra = a.codigo_condicoes_compra
         WHERE o.ano_ordem_compra = :ano_ordem_compra
           AND o.numero_ordem_compra = :numero_ordem_compra
           AND NOT EXISTS (SELECT 1 FROM especiais)) x
 ORDER BY x.codigo_condicoes_compra
)sql");
}

}  // namespace morva::quotation::envio
