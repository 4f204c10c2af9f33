#pragma once
// Wires the payment-condition register and the supplier credits into the
// quotation detail: installs its hooks CadastroPrazoPagamento (a slot's
// payment-condition button) and CreditoFornecedor (a slot's "Existem
// Créditos..." label). Called once at module start-up, before any detail form
// runs these commands:
//
//   morva::quotation::instalaCondicoesECreditos();
class QWidget;
class TF_CotacaoCompraDetalhe;

namespace morva::quotation {

void instalaCondicoesECreditos();

// What the hooks run (also for whoever needs them without the detail's buttons):
// the register, modally, then every slot's payment list read again, so that a
// condition just made is offered at once; the credits of slot n's supplier.
void abreCadastroCondicoes(TF_CotacaoCompraDetalhe& detalhe, int slot);
void abreCreditosFornecedor(TF_CotacaoCompraDetalhe& detalhe, int slot);

}  // namespace morva::quotation
