#pragma once
// "Detalhes Compra de Suprimentos": the working screen of one purchase
// process. Its materials run down the left (the material pivot Q_Material),
// one column set per participant ("supplier slot" n = ORDEM 1..N) stands side
// by side in the middle, and the lowest converted price per material ("Valor
// Ideal") sits at the far right.
//
// The browser creates one instance and hands it its list (Q_Maintable) for
// every process:
//
//   auto* detalhe = new TF_CotacaoCompraDetalhe(this);
//   detalhe->NovoRegistro(Q_Maintable);     // a new process
//   detalhe->AlteraRegistro(Q_Maintable);   // the current process
//   detalhe->ExcluiRegistro(Q_Maintable);   // delete the current process
//   connect(detalhe, &TF_CotacaoCompraDetalhe::recarregaLista, this, &TF_CotacaoCompra::Localiza);
//
// The header fields of the process are edited directly in the browser's row;
// storing, leaving and the question about unsaved changes are the record
// form's (TF_DetailGrid2). The form rebuilds its content on every show.
//
// Every slot has its own copy of the template controls and data sets, named
// by the template's name + "_" + n (Q_Fornecedor_3, cxGridFor_3 ...). Column
// sets are built on demand, never destroyed while the form lives, and reused
// for every process; slots above the current N stay hidden.
//
// Commands whose dialogs live elsewhere (pickers, invitations, winners,
// closing, observations, payment conditions, credits) reach them through the
// hooks of `Ganchos`, installed once for all instances.
#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

#include "framework/records/TF_DetailGrid2.h"
#include "platform/db/Query.h"

class QCheckBox;
class QComboBox;
class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTableView;
class QTimer;
class QToolButton;
class TDBEdit;
class TF_Loading;

namespace morva::ui {
class GridAdapter;
}

class TF_CotacaoCompraDetalhe : public TF_DetailGrid2 {
  Q_OBJECT
public:
  explicit TF_CotacaoCompraDetalhe(QWidget* parent = nullptr);
  ~TF_CotacaoCompraDetalhe() override;

  // ---- hooks to the dialogs of other screens --------------------------------
  // Each receives the form (and the slot where one is concerned). An empty
  // hook makes its command do nothing beyond the work of this form.
  struct Ganchos {
    // Created once with the form, owned by it (observation and closing dialogs).
    std::function<QDialog*(TF_CotacaoCompraDetalhe&)> CriaObservacao;
    std::function<QDialog*(TF_CotacaoCompraDetalhe&)> CriaFechamento;
    // Pickers: requests (binds requests, creates their proposal rows), participants.
    std::function<void(TF_CotacaoCompraDetalhe&)> IncluirSolicitacao;
    std::function<void(TF_CotacaoCompraDetalhe&)> IncluirParticipante;
    // The supplier record dialog of a slot's participant.
    std::function<void(TF_CotacaoCompraDetalhe&, int slot)> DetalhesFornecedor;
    // Last purchases of the current material.
    std::function<void(TF_CotacaoCompraDetalhe&)> UltimasCompras;
    // Observations of a slot's participant (with the observation dialog).
    std::function<void(TF_CotacaoCompraDetalhe&, int slot, QDialog* observacao)> Observacoes;
    // Invitations: every participant, or one slot; the sending-format combo.
    std::function<void(TF_CotacaoCompraDetalhe&)> EnviarConvites;
    std::function<void(TF_CotacaoCompraDetalhe&, int slot)> EnviarProposta;
    std::function<void(TF_CotacaoCompraDetalhe&, int slot)> FormatoEnvioAlterado;
    // Winners and closing.
    std::function<void(TF_CotacaoCompraDetalhe&)> ObterVencedor;
    std::function<void(TF_CotacaoCompraDetalhe&, QDialog* fechamento)> FecharCompra;
    std::function<void(TF_CotacaoCompraDetalhe&, int slot)> AlterarVencedor;
    std::function<void(TF_CotacaoCompraDetalhe&, int slot)> AdicionarVencedor;
    std::function<void(TF_CotacaoCompraDetalhe&, int slot)> CreditoFornecedor;
    // Proposal entry: closing/reopening a participant, re-totalling it, its
    // attachment, its payment conditions.
    std::function<void(TF_CotacaoCompraDetalhe&, int slot)> EncerrarCotacao;
    std::function<void(TF_CotacaoCompraDetalhe&, int slot)> RetotalizaFornecedor;
    std::function<void(TF_CotacaoCompraDetalhe&, int slot)> IncluirAnexo;
    std::function<void(TF_CotacaoCompraDetalhe&, int slot)> ExcluirAnexo;
    std::function<void(TF_CotacaoCompraDetalhe&, int slot)> AbrirAnexo;
    std::function<void(TF_CotacaoCompraDetalhe&, int slot)> CadastroPrazoPagamento;
    // Lookups of a slot's delivery place and currency.
    std::function<void(TF_CotacaoCompraDetalhe&, int slot)> LocalEntregaFornecedor;
    std::function<void(TF_CotacaoCompraDetalhe&, int slot)> MoedaFornecedor;
  };
  static Ganchos& ganchos();

  // ---- interfaces -----------------------------------------------------------
  // Count of participants of the process; re-queries when asked to or when the
  // count query is closed; 0 when the count is below 1. MontaConsultaMateriais
  // and OpenQueryFornecedor use the count as last read: whoever changes the
  // participants otherwise than through InsereFornecedor asks for it again.
  int TotalFornecedores(bool AForcaAtualizacao);
  // Builds the column set of slot n unless it already exists.
  void CriaComponentesFornecedor(int n);
  // Rebuilds and reopens the material pivot for the current N.
  void MontaConsultaMateriais();
  // Reopens every slot's participant query and lays the column sets out.
  void OpenQueryFornecedor();
  // Adds one participant (called by the participant and request pickers).
  void InsereFornecedor(const QVariant& codigo_material, const QVariant& codigo_fornecedor);
  // Enabling of "Obter Vencedor" and of the request buttons.
  void HabilitaDesabilitaBotaoVencedor();
  // The items of the sending-format combo.
  QStringList OpcoesFormatoEnvio() const;
  // Refresh ("Localiza"): pivot, participants, slot grids.
  void Atualiza();
  // Reads the participant count again, rebuilds the pivot (the slot grids
  // follow it) and reopens the participants.
  void Recarrega();

  // The suffix of a component name from its last "_" ("_3"), or the whole
  // name when it has none.
  static QString SufixoNomeComponente(const QString& nome);
  // The slot number of a control of a slot (0 when it has no numeric suffix).
  static int SlotDoComponente(const QObject* componente);
  // A component of the form by name (nullptr when there is none).
  QObject* BuscaComponenteFornecedor(const QString& nome) const;
  template <class T>
  T* componente(const QString& nome) const { return qobject_cast<T*>(BuscaComponenteFornecedor(nome)); }
  // A slot's component: componenteSlot<QLabel>("txtRazaoFornecedor", 2).
  template <class T>
  T* componenteSlot(const QString& modelo, int n) const {
    return componente<T>(modelo + u'_' + QString::number(n));
  }

  // The participant query of slot n (nullptr when the slot is not built).
  morva::db::Query* QueryFornecedor(int n) const;
  // Number of participants of the process as last laid out.
  int NumeroFornecedores() const { return m_numFornecedores; }

  // The process being shown (the browser's current row).
  int anoProcesso() const;
  qlonglong numeroProcesso() const;
  QVariant idCotacaoCompra() const;
  QVariant codigoEmpresa() const;
  QDateTime dataAbertura() const;
  // Posts the material row when it has an edit pending.
  void PostaMaterial();
  // Stores the process when its row is being edited and reopens it for editing.
  void GravaProcessoSeEditando();

  // ---- form state -----------------------------------------------------------
  int FUltimoIndiceFornecedorCriado = 0;
  bool FInserindoFornecedor = false;
  int FItensRastreados = -1;
  bool FConsultandoMaterial = false;
  int v_permiteAlterar = 0;
  bool v_informouJustificativa = false;
  QPointer<TF_Loading> FLoading;

  // ---- data sets ------------------------------------------------------------
  morva::db::Query* Q_Material = nullptr;
  morva::db::UpdateSet* Upd_Material = nullptr;
  morva::db::Query* Q_Fornecedor = nullptr;       // template of the slots
  morva::db::UpdateSet* Upd_Fornecedor = nullptr; // template of the slots
  morva::db::Query* Q_PrazoPagamento = nullptr;   // template of the slots
  morva::db::Query* Q_TotalFornecedores = nullptr;
  morva::db::Query* Q_VerificaConversao = nullptr;
  morva::db::Query* Q_Parametros = nullptr;
  morva::db::Query* Q_ExisteVencedor = nullptr;
  morva::db::Query* Q_ExisteOrdemCompra = nullptr;
  morva::db::Query* Q_Dados_Empresa = nullptr;
  morva::db::Query* Q_InsereFornecedor = nullptr;
  morva::db::Query* Q_GeraCotacao = nullptr;
  morva::db::Query* Q_VerificaSolicitacao = nullptr;
  morva::db::Query* Q_FornecedorHomologBRC = nullptr;
  morva::db::Query* Q_TipoMaterialHomologBRC = nullptr;

  // ---- header and tool bar --------------------------------------------------
  QLabel* lblProcessoCompra = nullptr;
  QLineEdit* edtProcessoCompra = nullptr;
  TDBEdit* edtDescricao = nullptr;
  TDBEdit* edtLocalEntrega = nullptr;
  QToolButton* b_Local = nullptr;
  QLineEdit* edtDescricaoLocal = nullptr;
  QLineEdit* edtDataAbertura = nullptr;
  QLabel* lblOrdemCompra = nullptr;
  QLineEdit* edtOrdemCompra = nullptr;
  QCheckBox* chkRedespacho = nullptr;
  QLabel* lblDestino = nullptr;
  QLineEdit* edtDestino = nullptr;
  QToolButton* B_Localiza = nullptr;
  QToolButton* b_EnviarConvite = nullptr;
  QToolButton* b_vencedor = nullptr;
  QToolButton* b_FecharCotacao = nullptr;

  // ---- left column, centre, right column ------------------------------------
  QToolButton* b_AdicionaSolicitacao = nullptr;
  QToolButton* b_ExcluiSolicitacao = nullptr;
  QToolButton* btnAdicionaFornecedor = nullptr;
  QLabel* imgBRCFOOD = nullptr;
  QTableView* cxGridMaterial = nullptr;
  morva::ui::GridAdapter* DBGridMaterial = nullptr;
  QScrollArea* sbFornecedores = nullptr;
  QWidget* pnlFornecedores = nullptr;  // the row of slot column sets inside the scroll area
  QToolButton* SpeedButton2 = nullptr;
  QToolButton* SpeedButton3 = nullptr;
  QTableView* cxGridValorIdeal = nullptr;
  morva::ui::GridAdapter* DBGridValorIdeal = nullptr;
  QLabel* lblTotalValorIdeal = nullptr;
  QWidget* pnlFornecedor = nullptr;  // the template column set (always hidden)
  QTimer* TimerHint = nullptr;

signals:
  // The browser's list is to be reloaded (when the form closes).
  void recarregaLista();

protected:
  void FormShow() override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

public:
  // ---- command handlers -----------------------------------------------------
  void B_LocalizaClick();
  void b_LocalClick();
  void edtLocalEntregaExit();
  void chkRedespachoClick();
  void b_AdicionaSolicitacaoClick();
  void b_ExcluiSolicitacaoClick();
  void btnAdicionaFornecedorClick();
  void btnExcluiFornecedorClick(int n);
  void txtRazaoFornecedorClick(int n);
  void btnObservacaoClick(int n);
  void UltimasComprasClick();
  void rdgFretePorContaClick(int n);
  void ComboPropostaClick(int n);
  void SpeedButton2Click();
  void SpeedButton3Click();
  void b_EnviarConviteClick();
  void b_vencedorClick();
  void b_FecharCotacaoClick();

  // Stores a slot's participant when it is being edited or has changes
  // waiting (in a transaction of its own when none is open).
  void GravaFornecedor(int n);
  // Stores every slot's participant for which `grava` holds, reading the
  // pivot again once at the end (when `recarregar`) instead of after each.
  void GravaFornecedores(const std::function<bool(int)>& grava, bool recarregar);

  // The observation and closing dialogs (nullptr until a hook made them).
  QDialog* observacao() const { return m_observacao; }
  QDialog* fechamento() const { return m_fechamento; }

  // The hint a material-grid cell or a slot's price cell would show (empty: none).
  QString HintMaterial(int row) const;
  QString HintPreco(int row, int n) const;
  // The hint shown last by the hint controller (empty when hidden).
  QString hintAtual() const { return m_hintTexto; }

  // The slot's column tag: the supplier's BRC approval (-1 none / no supplier,
  // 0 not current, else ID_HOMOLOG_FORNECEDOR).
  int TagFornecedor(int n) const;
  // The flag bound in the material pivot ("N"/"S"; empty without participants).
  QString converter() const { return m_converter; }
  // Whether the quotation had a winner / purchase orders when last looked at.
  bool temVencedor() const { return m_temVencedor; }
  bool temOrdemCompra() const { return m_temOrdemCompra; }

  // Cell colours of a slot grid: odd slots light blue, even light yellow;
  // a winning cell bold blue on aqua (odd) or #FFFF80 (even).
  static QColor corSlot(int n);
  static QColor corVencedor(int n);
  // The caption of a slot's close button and the hint of its status picture
  // for a participant status (0 open, 1 invited, 2 finished on the web, 3 closed).
  static QString textoEncerrarCotacao(int situacao);
  static QString hintSituacao(int situacao);
  // Whether the cell of slot n in pivot row `row` is drawn as a winner.
  bool vencedorCelula(int row, int n) const;

private:
  struct Slot;
  void buildForm();
  void buildHeader(QWidget* host);
  QWidget* buildLeftColumn();
  QWidget* buildRightColumn();
  std::unique_ptr<Slot> buildSlot(int n, QWidget* parent);
  Slot* slot(int n) const;
  void Q_FornecedorAfterOpen(int n);
  void Q_MaterialAfterOpen();
  void aplicaEstagio();
  void layoutSlots();
  void alinhaColunas();
  void atualizaGrades();
  void atualizaCabecalho();
  void atualizaRotulosFornecedor(int n);
  void atualizaPrazoPagamento(int n);
  void lerPermiteAlterar();
  void mostraHint(QTableView* view, const QPoint& pos, const QPoint& globalPos);
  void escondeHint();
  void sincronizaRolagem(QTableView* view);
  void abreParametrosDoProcesso();
  QVariant campoProcesso(const char* nome) const;
  bool slotComFornecedor(int n) const;

  std::vector<std::unique_ptr<Slot>> m_slots;  // index n - 1
  std::unique_ptr<Slot> m_template;            // the template column set (never shown)
  QList<QPointer<QTableView>> m_grades;        // every grid that scrolls with the materials
  int m_numFornecedores = 0;
  QString m_converter;
  QPointer<QDialog> m_observacao;
  QPointer<QDialog> m_fechamento;
  QPointer<QTableView> m_hintView;
  int m_hintRow = -1;
  int m_hintColumn = -1;
  QString m_hintTexto;
  bool m_temVencedor = false;
  bool m_temOrdemCompra = false;
  // While above 0, GravaFornecedor leaves reading the pivot again to
  // GravaFornecedores (and marks that it is due).
  int m_recargaMaterialAdiada = 0;
  // Column of the pivot holding the winning slot of each material (-1: none).
  int m_colunaVencedor = -1;
  // Requester of each material of the pivot as the hint read it (material -> "code - name").
  mutable QHash<qlonglong, QString> m_solicitantes;
  bool m_materialARecarregar = false;
  // The company's parameters as last read (Q_Parametros).
  bool m_variosVencedores = false;
  int m_utilizaProcessoWeb = 0;
  bool m_utilizaNormativaBrc = false;
  QString m_metodoPrazoEntrega;
  bool m_rolando = false;
  QWidget* m_colunaEsquerda = nullptr;
  QWidget* m_colunaDireita = nullptr;
  QLabel* m_rodapeMaterial = nullptr;
  QWidget* m_templateHost = nullptr;
  // The participants' payment conditions while OpenQueryFornecedor fills the
  // slots from one reading; null otherwise.
  struct PrazosParticipantes;
  const PrazosParticipantes* m_prazos = nullptr;
};
