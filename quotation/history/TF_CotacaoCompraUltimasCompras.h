#pragma once
// "Detalhes": what lies behind the quotation detail's current material, on
// three pages: its ten newest goods receipts ("Últimas Compras"), its stock
// per warehouse ("Estoque") and the participants whose quantity differs
// ("Quantidades Ajustadas"), where "Alterar Remessa" changes a participant's
// quantity justification through the justification dialog.
//
// The detail creates it for one use, from the material grid's ellipsis button:
//
//   TF_CotacaoCompraUltimasCompras d(detalhe);
//   d.exec();   // maximised; the lists are read on show
#include "framework/base/TF_Single_Form.h"

class QLabel;
class QTabWidget;
class QTableView;
class QToolButton;
class TDBEdit;
class TF_CotacaoCompraDetalhe;

namespace morva::db {
class Query;
}

class TF_CotacaoCompraUltimasCompras : public TF_Single_Form {
  Q_OBJECT
public:
  explicit TF_CotacaoCompraUltimasCompras(TF_CotacaoCompraDetalhe& detalhe);
  ~TF_CotacaoCompraUltimasCompras() override;

  // "Alterar Remessa": the justification of the participant under the cursor.
  void btnAlterarRemessaClick();

  morva::db::Query* Q_UltimasCompras = nullptr;
  morva::db::Query* Q_Estoque = nullptr;
  morva::db::Query* Q_QtdeAjustada = nullptr;
  morva::db::Query* Q_Fornecedor = nullptr;

protected:
  void FormShow() override;

private:
  QVariant campoProcesso(const char* nome) const;
  QVariant campoMaterial(const char* nome) const;
  void abreQtdeAjustada();

  TF_CotacaoCompraDetalhe& m_detalhe;
  TDBEdit* edtMaterial = nullptr;
  TDBEdit* edtDescricao = nullptr;
  QLabel* lblQtdeSolicitada = nullptr;
  QTabWidget* PageControl1 = nullptr;
  QTableView* cxGridUltimasCompras = nullptr;
  QTableView* cxGridEstoque = nullptr;
  QTableView* cxGridQtdeAjustada = nullptr;
  QToolButton* btnAlterarRemessa = nullptr;
};
