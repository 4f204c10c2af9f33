#pragma once
// Statements of the invitations of the quotation detail: the proposal form's
// rows of one participant and the supplier's preferred sending format.
#include <QStringList>

namespace morva::quotation::convites {

// `Q_Proposta`: one row per material of the participant's process
// (:id_cotacao_compra_fornecedor), ordered by the product name.
QStringList sqlProposta();

// The supplier :codigo_fornecedor prefers the printed form ("F").
QStringList sqlFormaEnvioImpresso();

}  // namespace morva::quotation::convites
