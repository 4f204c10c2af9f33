#pragma once
// "Detalhes Crédito Fornecedor": one supplier credit, read only: its header
// (date, supplier, return document, settlement type, value and pending value
// in its currency) and the title payments identified with it ("Títulos") with
// their total. Made by the credit list TF_IdentificacaoCreditoPagar, which
// opens it with ConsultaRegistro on its Q_Credito.
//
// Identifying a credit (settling titles with it) is the finance area's work:
// the controls for it are shown disabled. On closing, the pending value shown
// follows the payments read again; a credit whose payments exceed its value
// cannot be closed from here.
#include "framework/records/TF_DetailGrid2.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TDBEdit;

namespace morva::db {
class Query;
}

class TF_IdentificacaoCreditoPagarDetalhe : public TF_DetailGrid2 {
  Q_OBJECT
public:
  explicit TF_IdentificacaoCreditoPagarDetalhe(QWidget* parent = nullptr);
  ~TF_IdentificacaoCreditoPagarDetalhe() override;

protected:
  void FormShow() override;
  void closeEvent(QCloseEvent* event) override;

private:
  void ligaCampos();
  void abreTitulos();
  void mostraValores();
  // Closing: the pending value shown follows the total; a total beyond the
  // credit's value is refused.
  void confereTotal();

  morva::db::Query* Q_Titulo = nullptr;
  morva::db::Query* Q_Total = nullptr;

  // Header.
  TDBEdit* edtData = nullptr;
  TDBEdit* edtCodigoFornecedor = nullptr;
  TDBEdit* edtRazaoFornecedor = nullptr;
  TDBEdit* edtDocumento = nullptr;
  TDBEdit* edtCodigoTipoBaixa = nullptr;
  TDBEdit* edtDescricaoTipoBaixa = nullptr;
  QLabel* txtValor = nullptr;
  QLabel* txtValorPendente = nullptr;
  // Search and settlement controls (disabled in view mode).
  QComboBox* cbCriterio = nullptr;
  QLineEdit* edtPesquisa = nullptr;
  QPushButton* btnBaixar = nullptr;
  QPushButton* btnBaixarDetalhes = nullptr;
  QPushButton* btnPesquisaTitulo = nullptr;
  QPushButton* btnModifica = nullptr;
  QPushButton* btnExclui = nullptr;
  // Titles.
  QGroupBox* gbTitulos = nullptr;
  QTableView* cxGridTitulo = nullptr;
  QLabel* txtTotal = nullptr;
};
