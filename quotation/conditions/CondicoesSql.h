#pragma once
// The statements of the payment-condition register: the browser of the
// conditions (TF_CondicaoPagamentoCompra) and the record form with its
// instalment lines (TF_CondicaoPagamentoCompraDetalhe). One function per
// statement; parameters are named and bound with db::bindValues.
#include <QStringList>

namespace morva::quotation::condicoes {

// The conditions of one group: :codigo_grupo 0 = the global ones, else the
// supplier's own.
QStringList sqlCondicoes();
QStringList sqlCondicaoModify();
QStringList sqlCondicaoInsert();
QStringList sqlCondicaoDelete();
// The groups of the drop-down: 0 (:globais as its name), then each supplier
// that owns a condition.
QStringList sqlGrupos();

// The instalment lines of :id_condicao_pagamento_compra with their payment
// form's description.
QStringList sqlParcelas();
QStringList sqlParcelaModify();
QStringList sqlParcelaInsert();
QStringList sqlParcelaDelete();
// The sum of the condition's percentages except the line
// :id_condicao_pagamento_compra_i (0 excludes none): as read and in hundredths.
QStringList sqlPercentual();

// Lookup searches: the active suppliers that have an entity, and the payment forms.
QStringList sqlPesquisaFornecedor();
QStringList sqlPesquisaFormaPagamento();

}  // namespace morva::quotation::condicoes
