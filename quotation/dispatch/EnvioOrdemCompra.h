#pragma once
// Wires the purchase-order dispatch into the quotation browser: installs its
// hook AbreEnvioOrdemCompra ("En&viar O.C."). Called once before any browser
// runs that command:
//
//   morva::quotation::instalaEnvioOrdemCompra();
class TF_CotacaoCompra;
class QVariant;

namespace morva::quotation {

void instalaEnvioOrdemCompra();

// What the hook runs: the dispatch of the browser's current process, modally;
// the dialog is freed when it closes, also on failure.
void abreEnvioOrdemCompra(TF_CotacaoCompra& browser, const QVariant& anoProcesso, const QVariant& numeroProcesso);

}  // namespace morva::quotation
