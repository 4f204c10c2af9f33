#pragma once
// The statements of the supplier-credit screens: the credits dialog of the
// quotation detail (TF_CotacaoCompraDetalheCredito), the credit list that
// supplies a credit record (TF_IdentificacaoCreditoPagar) and the credit view
// with the title payments identified with it (TF_IdentificacaoCreditoPagarDetalhe).
// A credit's pending value is morva_fin.valor_pendente_credito (its value less
// the net amounts of its payments).
#include <QStringList>

namespace morva::quotation::creditos {

// The credits of :codigo_fornecedor not identified yet, by supplier, date and document.
QStringList sqlCreditosPendentes();
// The credit list: credits dated between :data_inicial and :data_final, of
// :codigo_fornecedor (0 = any), with key :chave (0 = any); the sections
// PENDENTE and IDENTIFICADO keep only credits not identified / identified.
QStringList sqlCreditos();
// The payments identified with :id_credito_pagar, with their title, species
// and the accounts of their additions and discounts.
QStringList sqlTitulos();
// The sum of the net amounts of those payments.
QStringList sqlTotal();

}  // namespace morva::quotation::creditos
