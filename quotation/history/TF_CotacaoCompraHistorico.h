#pragma once
// "Histórico de Alterações Efetuadas": the extension history of one quotation
// (MORVA_MAT.HIST_ALT_COTACAO_COMPRA), newest change first, read only. The
// browser opens it for its current row and releases it afterwards:
//
//   TF_CotacaoCompraHistorico h(browser);
//   h.Abre(idCotacaoCompra);   // a failure of the query ends here, nothing shown
//   h.exec();
//
// A stored value that is blank shows 0; one that is no number shows as written.
#include <QVariant>

#include "framework/base/TF_Single_Form.h"

class QTableView;

namespace morva::db {
class Query;
}

class TF_CotacaoCompraHistorico : public TF_Single_Form5 {
  Q_OBJECT
public:
  explicit TF_CotacaoCompraHistorico(QWidget* parent = nullptr);
  ~TF_CotacaoCompraHistorico() override;

  void Abre(const QVariant& idCotacaoCompra);

  morva::db::Query* Q_Historico = nullptr;

private:
  QTableView* cxGridHistorico = nullptr;
};
