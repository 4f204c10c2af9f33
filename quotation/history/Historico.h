#pragma once
// Wires the observations dialog, the material details dialog and the
// quotation change history into the screens that open them: the detail's
// hooks CriaObservacao, Observacoes (a slot's observation button) and
// UltimasCompras (the material grid's ellipsis button), and the browser's
// AbreHistoricoProrrogacao (its history button). The browser calls it where
// it creates the detail; calling it again changes nothing.
//
//   morva::quotation::instalaHistorico();
#include <QVariant>

class QWidget;
class TF_CotacaoCompraDetalhe;

namespace morva::quotation {

void instalaHistorico();

// What the hooks run (for whoever needs them without the buttons): the
// observations of slot n's participant in the detail's observation dialog;
// the details of the detail's current material; the change history of a
// quotation, modally over `pai`.
void abreObservacoes(TF_CotacaoCompraDetalhe& detalhe, int slot);
void abreUltimasCompras(TF_CotacaoCompraDetalhe& detalhe);
void abreHistoricoCotacao(QWidget* pai, const QVariant& idCotacaoCompra);

}  // namespace morva::quotation
