#pragma once
// The statements of the closing dialog (TF_CotacaoCompraDetalheFechamento) and
// of its installment dialog (TF_CotacaoCompraDetalheFechamentoCondicao), one
// function per statement, each a raw string literal with bound parameters.
#include <QStringList>

namespace morva::quotation::fechamento {

// `Q_OrdemCompra`: the header and totals of the order :ano_ordem_compra /
// :numero_ordem_compra, one row over its items (oc, processo, fornecedor,
// descricao, tipo_frete, data_emissao, previsao, data_entrega,
// descricao_previsao_entrega, observacao, subtotal, valor_frete, valor_ipi,
// valor_desconto, valor_acrescimo, total_icms, total_st, condicao_pagamento,
// ano_ordem_compra, numero_ordem_compra, total_ordem), plus
// `total_ordem_centavos`, the total in cents as the server adds it up.
QStringList sqlOrdemCompra();
// `Q_Materiais`: the approved items of the order :ano / :numero_ordem_compra.
QStringList sqlMateriais();
// `Q_CondicaoPagamento`: the installments of the order's process and supplier,
// by due date, with descricao_pagamento, dias and media.
QStringList sqlCondicaoPagamento();
// `Upd_CondicaoPagamento` (modify only): due date and amount of an installment.
QStringList sqlCondicaoPagamentoModify();
// `Q_ValidaTotalOC`: `total_parcelas`, the installments of :ano_processo /
// :numero_processo / :codigo_fornecedor rounded to cents (NULL without any),
// and `centavos`, the same in cents.
QStringList sqlValidaTotalOC();
// Locks the process :ano_processo / :numero_processo for the rest of the
// transaction and reads `situacao` and `ordens`, its orders as "yyyy/n"
// joined by ";" by order number (NULL without orders).
QStringList sqlBloqueiaProcesso();
// `Q_ExisteOrdemCompra`: the process's orders, `ordem_compra` "yyyy/n", by number.
QStringList sqlExisteOrdemCompra();
// Releases the process's orders for approval.
QStringList sqlLiberarOrdemCompra();
// Deletes the process's orders and reopens it.
QStringList sqlExcluirOrdemCompra();
// The due-date check of an installment of the order :ano_ordem_compra /
// :numero_ordem_compra moved to :data_vencimento: `vencimento_esperado`
// (the emission day + :dias_pagto + the delivery lead in days, moved to a
// valid due date of the order's company), `desvio` (whole days between the
// two) and `excede`, the deviation above the limit (:tipo_tolerancia "D":
// :valor_tolerancia days; else :valor_tolerancia x :media / 100 days), in
// exact arithmetic.
QStringList sqlToleranciaVencimento();
// `vencimento`: :data moved to a valid due date of :codigo_empresa.
QStringList sqlVencimentoProrrogado();

}  // namespace morva::quotation::fechamento
