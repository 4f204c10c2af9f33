/*
 * Names the wait overlay's parts after the ERP form and gives its panel a default text;
 * ExecutaLoading only forwards its ERP-style arguments to WaitOverlay::showOver.
 */
#include "framework/base/TF_Loading.h"

#include <QLabel>

TF_Loading::TF_Loading(QWidget* parent) : morva::ui::WaitOverlay(parent) {
  setObjectName(QStringLiteral("F_Loading"));
  pnlMsg = messagePanel();
  pnlMsg->setObjectName(QStringLiteral("pnlMsg"));
  pnlMsg->setText(defaultMessage());
  imgLoading = indicator();
  imgLoading->setObjectName(QStringLiteral("imgLoading"));
  imgLoading->setCaption(tr("por favor aguarde"));
}

// Static, so callers can reuse the default text without an overlay.
QString TF_Loading::defaultMessage() { return tr("Por favor aguarde. Processanando as informações..."); }

void TF_Loading::ExecutaLoading(QWidget* AOwner, const QString& AMensagem, int ATransparencia,
                                const QColor& ACorFundo) {
  showOver(AOwner, AMensagem, ATransparencia, ACorFundo);
}
