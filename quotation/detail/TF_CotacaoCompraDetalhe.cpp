#include "quotation/detail/TF_CotacaoCompraDetalhe.h"

#include <QCloseEvent>

struct TF_CotacaoCompraDetalhe::Slot {};

TF_CotacaoCompraDetalhe::Ganchos& TF_CotacaoCompraDetalhe::ganchos() {
  static Ganchos g;
  return g;
}

TF_CotacaoCompraDetalhe::TF_CotacaoCompraDetalhe(QWidget* parent) : TF_DetailGrid2(parent) {
  setObjectName(QStringLiteral("F_CotacaoCompraDetalhe"));
}

TF_CotacaoCompraDetalhe::~TF_CotacaoCompraDetalhe() = default;

void TF_CotacaoCompraDetalhe::FormShow() { TF_DetailGrid2::FormShow(); }
void TF_CotacaoCompraDetalhe::closeEvent(QCloseEvent* event) { TF_DetailGrid2::closeEvent(event); }
bool TF_CotacaoCompraDetalhe::eventFilter(QObject* watched, QEvent* event) {
  return TF_DetailGrid2::eventFilter(watched, event);
}
void TF_CotacaoCompraDetalhe::resizeEvent(QResizeEvent* event) { TF_DetailGrid2::resizeEvent(event); }
