#pragma once
// The purchase request detail ("Detalhe Solicitação de Compra"), the record
// form of the browser TF_Solicitacao_Compra2_Novo. The quotation module shows
// it read-only on the one request of the browser's query:
//
//   detail->ConsultaSolicitacao(browser->Q_Solicitacao_Compra);   // modal
//
// It shows the request, the names behind its codes, nine figures of its
// material (stock, consumption, pending quantities, last price) and its
// attachments, which open with the desktop's application for their type from
// a private temporary folder. Nothing is written to the database.
#include <QPointer>
#include <QString>
#include <QVariant>

#include "framework/records/TF_DetailGrid2.h"

class QAction;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QToolButton;
class TDBEdit;

namespace morva::ui {
class GridAdapter;
}

class TF_Detalhe_Solicitacao_Compra2_Novo : public TF_DetailGrid2 {
  Q_OBJECT
public:
  explicit TF_Detalhe_Solicitacao_Compra2_Novo(QWidget* parent = nullptr);
  ~TF_Detalhe_Solicitacao_Compra2_Novo() override;

  // The single-request view on the current row of `solicitacao`: every
  // editing control read-only or disabled, the form modal; afterwards the
  // controls are given back for a later use. The modal result.
  int ConsultaSolicitacao(morva::db::Query* solicitacao);

  // The ERP configuration value read on every show.
  int plano_contas_unificado = 0;

  // --- pages and request fields --------------------------------------------------
  QTabWidget* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;  // "Geral"
  QWidget* TabSheet2 = nullptr;  // "Anexos"
  QDateEdit* AdrockDBDateTimeEdit1 = nullptr;
  TDBEdit* DBEdit7 = nullptr;   // number
  TDBEdit* DBEdit8 = nullptr;   // year
  QGroupBox* AdrockDBRadioGroup1 = nullptr;
  QRadioButton* rbEstoque = nullptr;
  QRadioButton* rbAplicacaoDireta = nullptr;
  TDBEdit* DBEdit1 = nullptr;   // company
  QLabel* Label8 = nullptr;
  TDBEdit* DBEdit2 = nullptr;   // material
  TDBEdit* DBEdit4 = nullptr;
  TDBEdit* DBEdit6 = nullptr;   // family
  TDBEdit* DBEdit9 = nullptr;   // group
  QPlainTextEdit* DBMemo1 = nullptr;
  TDBEdit* DBEdit5 = nullptr;   // brand
  TDBEdit* DBEdit3 = nullptr;   // quantity
  TDBEdit* DBEdit10 = nullptr;  // unit
  QDateEdit* AdrockDBDateTimeEdit2 = nullptr;
  TDBEdit* DBEdit11 = nullptr;  // requester
  QLabel* Label21 = nullptr;
  QPlainTextEdit* DBMemo2 = nullptr;
  TDBEdit* DBEdit13 = nullptr;  // warehouse
  QLabel* lblAlmoxarifado = nullptr;
  TDBEdit* edtOrdemServico = nullptr;
  QToolButton* btnOrdemServico = nullptr;
  QLabel* txtOrdemServico = nullptr;
  QCheckBox* DBCheckBox1 = nullptr;
  QGroupBox* GroupBox1 = nullptr;  // "Classificação Consumo"
  TDBEdit* DBEdit12 = nullptr;     // cost object
  QLabel* Label17 = nullptr;
  QLabel* Label15 = nullptr;       // "Empenho" / "Conta Contábil"
  TDBEdit* DBEdit14 = nullptr;
  QLabel* Label18 = nullptr;

  // --- figures ----------------------------------------------------------------------
  QLabel* stEstoqueInicial = nullptr;
  QLabel* stEstoqueMinimo = nullptr;
  QLabel* stEstoqueMaximo = nullptr;
  QLabel* stConsumoAtual = nullptr;
  QLabel* stConsumoAnterior = nullptr;
  QLabel* stConsumoTrimestral = nullptr;
  QLabel* stSolicitacoesPendentes = nullptr;
  QLabel* stOrdensPendentes = nullptr;
  QLabel* stPrecoUltimaCompra = nullptr;
  QPushButton* B_SolicitacoesPendentes = nullptr;

  // --- attachments --------------------------------------------------------------------
  morva::db::Query* Q_Anexos = nullptr;
  QTableView* cxGrid1 = nullptr;
  QPushButton* B_AdicionaAnexo = nullptr;
  QPushButton* B_ExcluiAnexo = nullptr;
  QPushButton* B_VisualizaAnexo = nullptr;
  QAction* VisualizaAnexo1 = nullptr;

public slots:
  // Writes the current attachment into the private folder under the last
  // component of its stored name and opens it; nothing with an empty list.
  void B_VisualizaAnexoClick();

protected:
  void FormShow() override;

private:
  void buildGeral();
  void buildAnexos();
  void ligaCampos(morva::db::Query* q);
  void mostraCamposLivres();
  void preencheRotulos();
  void preencheIndicadores();
  void abreAnexos();
  void aplicaClassificacao();
  void liberaControles();

  morva::ui::GridAdapter* m_gridAnexos = nullptr;
};
