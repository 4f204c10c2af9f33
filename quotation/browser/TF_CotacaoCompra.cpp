#include "quotation/browser/TF_CotacaoCompra.h"

#include <QEvent>

TF_CotacaoCompra::TF_CotacaoCompra(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("F_CotacaoCompra"));
  setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  resize(1024, 640);
  retranslate();
}

void TF_CotacaoCompra::changeEvent(QEvent* e) {
  if (e->type() == QEvent::LanguageChange) retranslate();
  QDialog::changeEvent(e);
}

void TF_CotacaoCompra::retranslate() { setWindowTitle(tr("Compra de Suprimentos")); }
