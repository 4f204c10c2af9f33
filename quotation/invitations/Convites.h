#pragma once
// Invitations of the quotation detail: the sending-format combo of a slot
// (caption, hint and glyph of its send button, the controls it shows), the
// slot's send button (the printed proposal form in the preview, the proposal
// e-mailed as PDF or spreadsheet, or the supplier portal's link) and
// "Enviar Convites" (every open e-mail or web participant at once), both
// handed to the notification composer.
//
// The browser installs the detail's hooks once where it creates the detail;
// calling it again changes nothing:
//
//   morva::quotation::instalaConvites();
//
// Documents are written to a private temporary folder of the command,
// removed when the command ends (the composer has stored them by then).
#include <QString>
#include <QVariant>

#include <functional>

#include "framework/notify/Notificacoes.h"

class TF_CotacaoCompraDetalhe;

namespace morva::quotation {

void instalaConvites();

namespace convites {

struct Ganchos {
  // The supplier portal's personal link of a participant (its
  // ID_COTACAO_COMPRA_FORNECEDOR as text); empty when there is none. By
  // default the detail's browser (TF_CotacaoCompra::LinkCotacaoWebFornecedor)
  // builds it.
  std::function<QString(TF_CotacaoCompraDetalhe&, const QString& idCotacaoCompraFornecedor)> LinkPortal;
};
Ganchos& ganchos();

// The commands (what the hooks run).
void ComboPropostaClick(TF_CotacaoCompraDetalhe& detalhe, int n);
void btnEnviarPropostaClick(TF_CotacaoCompraDetalhe& detalhe, int n);
void b_EnviarConviteClick(TF_CotacaoCompraDetalhe& detalhe);

// Hands the recipients (keyed by the entity id as text) and an optional
// attachment to the notification composer, shown modally; with no recipient
// only the warning "ATENÇÃO: Não existe(m) Fornecedor(es) Selecionado(s).".
void EnviaNotificacao(TF_CotacaoCompraDetalhe& detalhe, const TListaEntidades& destinatarios,
                      const QString& anexo = {});

}  // namespace convites
}  // namespace morva::quotation
