#pragma once
// "Detalhes Créditos": the pending credits of one supplier (those not
// identified yet), with how much of each is still pending. The quotation
// detail opens it modally for a participant's supplier; "&Detalhes" (or a
// double click) shows the current credit in the credit view.
//
//   TF_CotacaoCompraDetalheCredito creditos(detalhe, codigoFornecedor);
//   creditos.exec();
#include <QVariant>

#include "framework/base/TF_Single_Form.h"

class QTableView;
class QToolButton;

namespace morva::db {
class Query;
}

class TF_CotacaoCompraDetalheCredito : public TF_Single_Form {
  Q_OBJECT
public:
  TF_CotacaoCompraDetalheCredito(QWidget* parent, const QVariant& codigoFornecedor);
  ~TF_CotacaoCompraDetalheCredito() override;

  // The credit view of the current credit (nothing without one).
  void B_DetalhesClick();

protected:
  void FormShow() override;

private:
  QVariant m_codigoFornecedor;
  morva::db::Query* Q_Credito = nullptr;
  QTableView* cxGridCredito = nullptr;
  QToolButton* B_Detalhes = nullptr;
};
