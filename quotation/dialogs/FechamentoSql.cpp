/*
 * Each function passes one raw SQL literal to db::sqlLines and returns the resulting QStringList
 * for the closing dialog and its installment dialog to run. The functions take no arguments and
 * share no state, so they can be called in any order. The caller binds the named parameters
 * (":ano_processo", ":numero_ordem_compra" and so on).
 */
#include "quotation/dialogs/FechamentoSql.h"

#include "platform/db/SqlText.h"

namespace morva::quotation::fechamento {

using db::sqlLines;

// The inner query groups the order with its items. Because the item join is LEFT, an order without
// items still gives one row, with subtotal, total_icms and total_st set to 0 by COALESCE. ICMS is
// rounded per item before the sum. The outer query adds subtotal + IPI + ICMS + ST + freight −
// discount + surcharge, rounded to 2 places. The cents column multiplies that by 100 as a bigint,
// so 1234.56 becomes 123456. A missing materials parameter row counts as method 'E', which prints
// the delivery date.
QStringList sqlOrdemCompra() {
  return sqlLines(uR"sql(
SELECT x.*,
       ROUND(x.subtotal + x.valor_ipi + x.total_icms + x.total_st + x.valor_frete - x.valor_desconto
             + x.valor_acrescimo, 2) AS total_ordem,
       CAST(ROUND(x.subtotal + x.valor_ipi + x.total_icms + x.total_st + x.valor_frete - x.valor_desconto
                  + x.valor_acrescimo, 2) * 100 AS bigint) AS total_ordem_centavos
  FROM (SELECT CONCAT(oc.ano_ordem_compra, '/', oc.numero_ordem_compra) AS oc,
               CONCAT(oc.ano_processo, ' / ', oc.numero_processo) AS processo,
               CONCAT(oc.codigo_fornecedor, ' - ', f.razao_social) AS fornecedor,
               i.descricao,
               CASE oc.tipo_frete WHEN 'C' THEN 'CIF' WHEN 'F' THEN 'FOB' ELSE 'A Retirar' END AS tipo_frete,
               oc.data_emissao,
               CONCAT(oc.prazo_entrega, ' Dia(s)') AS previsao,
               oc.previsao_entrega AS data_entrega,
               CASE COALESCE(pm.metodo_calc_prazo_entrega_oc, 'E')
                 WHEN 'E' THEN TO_CHAR(oc.previsao_entrega, 'DD/MM/YYYY')
                 WHEN 'A' THEN CONCAT(oc.prazo_entrega, ' dias a contar da Data Aprovação da O.C.')
                 WHEN 'V' THEN CONCAT(oc.prazo_entrega, ' dias a contar da Data Envio da O.C.')
                 ELSE CONCAT(oc.prazo_entrega, 'dias')
               END AS descricao_previsao_entrega,
               oc.observacao,
               COALESCE(SUM(ROUND(ic.valor_total, 2)), 0) AS subtotal,
               oc.frete AS valor_frete,
               oc.ipi AS valor_ipi,
               oc.valor_descontos AS valor_desconto,
               oc.valor_acrescimos AS valor_acrescimo,
               COALESCE(SUM(ROUND(ic.quantidade * ic.valor_unitario * ic.percentual_icms / 100, 2)), 0) AS total_icms,
               COALESCE(SUM(COALESCE(ic.valor_icms_st, 0)), 0) AS total_st,
               (SELECT SUBSTR(MAX(cp.descricao), 1, 100)
                  FROM morva_mat.cotacao_compra c
                  JOIN morva_mat.cotacao_compra_fornecedor cf ON cf.id_cotacao_compra = c.id_cotacao_compra
                  JOIN morva_mat.condicao_pagamento_compra cp
                    ON cp.id_condicao_pagamento_compra = cf.id_condicao_pagamento_compra
                 WHERE c.ano_processo = oc.ano_processo
                   AND c.numero_processo = oc.numero_processo
                   AND cf.codigo_fornecedor = oc.codigo_fornecedor) AS condicao_pagamento,
               oc.ano_ordem_compra,
               oc.numero_ordem_compra
          FROM morva_mat.ordem_compra oc
          JOIN morva_mat.fornecedor f ON f.codigo_fornecedor = oc.codigo_fornecedor
          JOIN morva_fin.indice i ON i.codigo_indice = oc.codigo_indice
          LEFT JOIN morva_mat.item_compra ic
            ON ic.ano_ordem_compra = oc.ano_ordem_compra AND ic.numero_ordem_compra = oc.numero_ordem_compra
          LEFT JOIN morva_mat.parametro_materiais pm ON pm.codigo_empresa = oc.codigo_empresa
         WHERE oc.ano_ordem_compra = :ano_ordem_compra
           AND oc.numero_ordem_compra = :numero_ordem_compra
         GROUP BY oc.ano_ordem_compra, oc.numero_ordem_compra, oc.ano_processo, oc.numero_processo,
                  oc.codigo_fornecedor, f.razao_social, i.descricao, oc.tipo_frete, oc.data_emissao,
                  oc.prazo_entrega, oc.previsao_entrega, pm.metodo_calc_prazo_entrega_oc, oc.observacao,
                  oc.frete, oc.ipi, oc.valor_descontos, oc.valor_acrescimos) x
)sql");
}

// Only approved items of the order, ordered by material code. valor adds to valor_total the IPI
// and the ICMS, each rounded to 2 places on quantity × unit price, plus the ST value. The name is
// the supplier-specific one from nome_material when it is not null, else the material's own name,
// cut to 100 characters. The inner joins drop an item whose company, delivery place, index or
// quotation row is missing.
QStringList sqlMateriais() {
  return sqlLines(uR"sql(
SELECT ic.codigo_material,
       ic.percentual_icms,
       ic.percentual_ipi,
       ic.valor_total + ROUND(ic.quantidade * ic.valor_unitario * ic.percentual_ipi / 100, 2)
         + ROUND(ic.quantidade * ic.valor_unitario * ic.percentual_icms / 100, 2) + ic.valor_icms_st AS valor,
       ic.marca,
       SUBSTR(COALESCE(morva_mat.nome_material(ic.codigo_material, oc.codigo_fornecedor), m.nome), 1, 100) AS material,
       ic.codigo_unidade_medida AS unidade_medida,
       ic.quantidade,
       ic.valor_unitario,
       ic.valor_icms_st
  FROM morva_mat.item_compra ic
  JOIN morva_mat.ordem_compra oc
    ON oc.ano_ordem_compra = ic.ano_ordem_compra AND oc.numero_ordem_compra = ic.numero_ordem_compra
  JOIN morva_mat.material m ON m.codigo_material = ic.codigo_material
  JOIN morva_fis.empresa e ON e.codigo_empresa = oc.codigo_empresa
  JOIN morva_mat.local_entrega le ON le.sequencial_local_entrega = oc.sequencial_local_entrega
  LEFT JOIN morva_fin.cidade ci ON ci.codigo_cidade = le.codigo_cidade
  JOIN morva_fin.indice ix ON ix.codigo_indice = oc.codigo_indice
  JOIN morva_mat.cotacao_compra c ON c.ano_processo = oc.ano_processo AND c.numero_processo = oc.numero_processo
 WHERE ic.ano_ordem_compra = :ano
   AND ic.numero_ordem_compra = :numero_ordem_compra
   AND ic.aprovado = 1
 ORDER BY ic.codigo_material
)sql");
}

// Installments are matched to the order by process and supplier. media is AVG over an empty
// window, so every row carries the average days of all returned rows: days 30, 60 and 90 give
// media 60 on each row. descricao_pagamento takes MAX over every supplier row of the process's
// quotations.
QStringList sqlCondicaoPagamento() {
  return sqlLines(uR"sql(
SELECT pc.*,
       (SELECT MAX(cp.descricao)
          FROM morva_mat.cotacao_compra c
          JOIN morva_mat.cotacao_compra_fornecedor cf ON cf.id_cotacao_compra = c.id_cotacao_compra
          JOIN morva_mat.condicao_pagamento_compra cp
            ON cp.id_condicao_pagamento_compra = cf.id_condicao_pagamento_compra
         WHERE c.ano_processo = pc.ano_processo
           AND c.numero_processo = pc.numero_processo) AS descricao_pagamento,
       COALESCE(fp.dias, 0) AS dias,
       AVG(COALESCE(fp.dias, 0)) OVER () AS media
  FROM morva_mat.pagamento_compra pc
  JOIN morva_mat.ordem_compra oc
    ON oc.ano_processo = pc.ano_processo AND oc.numero_processo = pc.numero_processo
   AND oc.codigo_fornecedor = pc.codigo_fornecedor
  JOIN morva_mat.forma_pagamento fp ON fp.codigo_forma_pagamento = pc.codigo_forma_pagamento
 WHERE oc.ano_ordem_compra = :ano
   AND oc.numero_ordem_compra = :numero_ordem_compra
 ORDER BY pc.data_vencimento
)sql");
}

// The key is the row's previous process, payment form and supplier. Every installment matching all
// four gets the new due date and amount.
QStringList sqlCondicaoPagamentoModify() {
  return sqlLines(uR"sql(
UPDATE morva_mat.pagamento_compra
   SET data_vencimento = :DATA_VENCIMENTO,
       valor_parcela = :VALOR_PARCELA
 WHERE ano_processo = :OLD_ANO_PROCESSO
   AND numero_processo = :OLD_NUMERO_PROCESSO
   AND codigo_forma_pagamento = :OLD_CODIGO_FORMA_PAGAMENTO
   AND codigo_fornecedor = :OLD_CODIGO_FORNECEDOR
)sql");
}

// SUM over no rows is NULL, so both columns are NULL when the supplier has no installments.
// Installments of 333.33, 333.33 and 333.34 give 1000.00 and 100000 cents. That integer can be
// compared with total_ordem_centavos of sqlOrdemCompra.
QStringList sqlValidaTotalOC() {
  return sqlLines(uR"sql(
SELECT ROUND(SUM(pc.valor_parcela), 2) AS total_parcelas,
       CAST(ROUND(SUM(pc.valor_parcela), 2) * 100 AS bigint) AS centavos
  FROM morva_mat.pagamento_compra pc
 WHERE pc.numero_processo = :numero_processo
   AND pc.ano_processo = :ano_processo
   AND pc.codigo_fornecedor = :codigo_fornecedor
)sql");
}

// FOR UPDATE OF p locks only the process row. Another transaction running this statement for the
// same process waits until this one commits or rolls back. STRING_AGG yields NULL when the process
// has no orders.
QStringList sqlBloqueiaProcesso() {
  return sqlLines(uR"sql(
SELECT p.situacao,
       (SELECT STRING_AGG(CONCAT(o.ano_ordem_compra, '/', o.numero_ordem_compra), ';'
                          ORDER BY o.numero_ordem_compra)
          FROM morva_mat.ordem_compra o
         WHERE o.ano_processo = p.ano_processo
           AND o.numero_processo = p.numero_processo) AS ordens
  FROM morva_mat.processo_compra p
 WHERE p.ano_processo = :ano_processo
   AND p.numero_processo = :numero_processo
   FOR UPDATE OF p
)sql");
}

// One row per order of the process, and no rows when it has none.
QStringList sqlExisteOrdemCompra() {
  return sqlLines(uR"sql(
SELECT CONCAT(o.ano_ordem_compra, '/', o.numero_ordem_compra) AS ordem_compra
  FROM morva_mat.ordem_compra o
 WHERE o.ano_processo = :ano_processo
   AND o.numero_processo = :numero_processo
 ORDER BY o.numero_ordem_compra
)sql");
}

// CALL returns no rows. Both keys are cast to numeric before the procedure gets them.
QStringList sqlLiberarOrdemCompra() {
  return sqlLines(uR"sql(
CALL pkg_cotacao_compra.liberar_ordem_compra(CAST(:ano_processo AS numeric), CAST(:numero_processo AS numeric))
)sql");
}

// Same parameters and casts as sqlLiberarOrdemCompra.
QStringList sqlExcluirOrdemCompra() {
  return sqlLines(uR"sql(
CALL pkg_cotacao_compra.excluir_ordem_compra(CAST(:ano_processo AS numeric), CAST(:numero_processo AS numeric))
)sql");
}

// Expected date = emission + :dias_pagto days + (delivery forecast − emission), passed through
// vencimento_prorrogado. Example: delivery 10 days after emission with :dias_pagto 30 gives day 40
// before the extension. A due date on day 45 then has desvio 5. Type 'D' with value 3 makes excede
// true. A percentage of 10 with media 60 sets a limit of 6, so excede is false. An unknown order
// returns no rows.
QStringList sqlToleranciaVencimento() {
  return sqlLines(uR"sql(
SELECT v.vencimento_esperado,
       v.desvio,
       v.desvio > CASE WHEN CAST(:tipo_tolerancia AS text) = 'D'
                       THEN CAST(:valor_tolerancia AS numeric)
                       ELSE CAST(:valor_tolerancia AS numeric) * CAST(:media AS numeric) / 100
                  END AS excede
  FROM (SELECT e.vencimento_esperado,
               ABS(CAST(CAST(:data_vencimento AS timestamp) AS date) - CAST(e.vencimento_esperado AS date)) AS desvio
          FROM (SELECT pkg_financeiro.vencimento_prorrogado(
                         oc.codigo_empresa,
                         oc.data_emissao + CAST(:dias_pagto AS double precision) * INTERVAL '1 day'
                           + (oc.previsao_entrega - oc.data_emissao)) AS vencimento_esperado
                  FROM morva_mat.ordem_compra oc
                 WHERE oc.ano_ordem_compra = :ano_ordem_compra
                   AND oc.numero_ordem_compra = :numero_ordem_compra) e) v
)sql");
}

// Always one row with the single column vencimento.
QStringList sqlVencimentoProrrogado() {
  return sqlLines(uR"sql(
SELECT pkg_financeiro.vencimento_prorrogado(CAST(:codigo_empresa AS numeric), CAST(:data AS timestamp)) AS vencimento
  FROM dual
)sql");
}

}  // namespace morva::quotation::fechamento
