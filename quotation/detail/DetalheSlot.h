#pragma once
// The column set of one supplier slot of the quotation detail (internal to
// TF_CotacaoCompraDetalhe). Every object is owned by the form and named by
// its template's name + "_" + n; the template itself carries the bare names.
#include <QObject>
#include <QPointer>

#include "quotation/detail/TF_CotacaoCompraDetalhe.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolButton;
class TDBEdit;

namespace morva::db {
class UpdateSet;
}
namespace morva::ui {
class GridAdapter;
}

namespace morva::quotation {

// A data source: the link between data-aware controls and their data set.
class TDataSource : public QObject {
public:
  TDataSource(QObject* owner, const QString& name, db::Query* dataSet) : QObject(owner), DataSet(dataSet) {
    setObjectName(name);
  }
  QPointer<db::Query> DataSet;
};

// Geometry shared by the slot column sets and the columns beside them, so
// that the rows of the three grids and the participant fields line up.
namespace layout {
inline constexpr int kLinhaGrade = 19;       // grid row height
inline constexpr int kCabecalhoGrade = 24;   // grid title height
inline constexpr int kRodapeGrade = 22;      // footer under each grid
inline constexpr int kTopo = 56;             // PanelFornecedor (and the strips beside it)
inline constexpr int kLinhaCampo = 24;       // one row of PanelFornecedorCotacao
inline constexpr int kLinhasCampo = 12;
inline constexpr int kAlturaCampo = 21;
inline constexpr int kMargemCampos = 3;
inline constexpr int kLinhaBotao = 28;       // one row of PanelFornecedorBotoes
inline constexpr int kLinhasBotao = 2;
inline constexpr int kAlturaBotao = 25;
inline constexpr int kLarguraSlot = 620;
inline constexpr int kLarguraEsquerda = 390;
inline constexpr int kLarguraDireita = 128;
inline constexpr int alturaCampos() { return kMargemCampos * 2 + kLinhasCampo * kLinhaCampo; }
inline constexpr int alturaBotoes() { return kMargemCampos * 2 + kLinhasBotao * kLinhaBotao; }
// The y of field row i inside PanelFornecedorCotacao.
inline constexpr int yCampo(int i) { return kMargemCampos + i * kLinhaCampo + (kLinhaCampo - kAlturaCampo) / 2; }
inline constexpr int yBotao(int i) { return kMargemCampos + i * kLinhaBotao + (kLinhaBotao - kAlturaBotao) / 2; }
}  // namespace layout

}  // namespace morva::quotation

struct TF_CotacaoCompraDetalhe::Slot {
  int n = 0;
  // Data sets.
  morva::db::UpdateSet* Upd_Fornecedor = nullptr;
  morva::db::Query* Q_Fornecedor = nullptr;
  morva::quotation::TDataSource* DS_Fornecedor = nullptr;
  morva::db::Query* Q_PrazoPagamento = nullptr;
  morva::quotation::TDataSource* DS_PrazoPagamento = nullptr;
  // The column.
  QFrame* pnlFornecedor = nullptr;
  QWidget* pnlMovimentacao = nullptr;
  QToolButton* btnMoveEsquerda = nullptr;
  QToolButton* btnMoveDireita = nullptr;
  QWidget* PanelFornecedor = nullptr;
  QLabel* txtRazaoFornecedor = nullptr;
  QLabel* txtVendedorFornecedor = nullptr;
  QLabel* imgFornecedor = nullptr;
  QToolButton* btnExcluiFornecedor = nullptr;
  QFrame* cxGrid = nullptr;
  QTableView* cxGridFor = nullptr;
  morva::ui::GridAdapter* grade = nullptr;
  QLabel* rodape = nullptr;
  // Participant fields.
  QWidget* PanelFornecedorCotacao = nullptr;
  TDBEdit* edtLocalEntrega = nullptr;
  QToolButton* btnLocalEntrega = nullptr;
  QLabel* txtLocalEntrega = nullptr;
  TDBEdit* edtPrazoEntrega = nullptr;
  QLabel* txtPrazoEntrega = nullptr;
  TDBEdit* edtValidade = nullptr;
  QComboBox* cmbPrazoPagamento = nullptr;
  QToolButton* btnCadastroPrazoPagamento = nullptr;
  TDBEdit* edtMoeda = nullptr;
  QToolButton* btnMoeda = nullptr;
  QLabel* txtMoeda = nullptr;
  QWidget* rdgFretePorConta = nullptr;
  QRadioButton* rbEmitente = nullptr;
  QRadioButton* rbDestinatario = nullptr;
  QRadioButton* rbRetirar = nullptr;
  TDBEdit* edtValorFrete = nullptr;
  TDBEdit* edtObservacao = nullptr;
  QToolButton* btnObservacao = nullptr;
  TDBEdit* edtDesconto = nullptr;
  QComboBox* edtTipoDesconto = nullptr;
  TDBEdit* edtAcrescimo = nullptr;
  QComboBox* edtTipoAcrescimo = nullptr;
  QLabel* txtCifraMoeda = nullptr;
  QLabel* txtValorTotal = nullptr;
  QWidget* pnlAnexoFornecedor = nullptr;
  QLabel* lblAnexo = nullptr;
  QToolButton* btnAdicDocumento = nullptr;
  QToolButton* btnExcDocumento = nullptr;
  QLabel* txtAnexo = nullptr;
  // Buttons.
  QWidget* PanelFornecedorBotoes = nullptr;
  QPushButton* btnEnviarProposta = nullptr;
  QComboBox* ComboProposta = nullptr;
  QComboBox* cmbFormatoAnexo = nullptr;
  QPushButton* btnVencedor = nullptr;
  QPushButton* btnAlteraVencedor = nullptr;
  QLabel* lblCreditoFornecedor = nullptr;
  QPushButton* btnEncerrarCotacao = nullptr;
  // True while the controls are being filled from the data set (their change
  // signals are not the user's).
  bool preenchendo = false;
  // True while the participant query opens (its post-open work fills the controls once).
  bool abrindo = false;
  // The participant's status as last shown: -1 none yet, 0 open (not invited),
  // 1 invited, 2 finished on the web, 3 closed.
  int situacao = -1;
  // Column of the pivot holding this slot's winner mark (-1: none).
  int colunaVencedor = -1;
};
