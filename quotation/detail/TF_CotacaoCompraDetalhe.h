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
// Every slot is a SupplierColumn (SupplierColumn.h) with its own copy of the
// template controls and data sets, named by the template's name + "_" + n
// (Q_Fornecedor_3, cxGridFor_3 ...). Columns are built on demand, never
// destroyed while the form lives, and reused for every process; slots above
// the current N stay hidden. The form keeps the layout, the material pivot,
// the stage (DetalheEstagio.h) and the work between columns; its controls are
// found by object name (componente / componenteSlot).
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
#include <initializer_list>
#include <optional>
#include <vector>

#include "framework/records/TF_DetailGrid2.h"
#include "platform/db/Bind.h"
#include "platform/db/Query.h"
#include "quotation/comparison/MarcasOferta.h"
#include "quotation/detail/DetalheEstagio.h"
#include "quotation/detail/SupplierColumn.h"
#include "quotation/dialogs/ContextoCotacao.h"

class QCheckBox;
class QDialog;
class QLabel;
class QLineEdit;
class QScrollArea;
class QTableView;
class QTimer;
class QToolButton;
class TDBEdit;
class TF_CotacaoCompraDetalheFechamento;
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
    // Created once with the form, owned by it (the observation dialog).
    std::function<QDialog*(TF_CotacaoCompraDetalhe&)> CriaObservacao;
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
    // The supplier's credits.
    std::function<void(TF_CotacaoCompraDetalhe&, int slot)> CreditoFornecedor;
    // Proposal entry: the payment-condition register.
    std::function<void(TF_CotacaoCompraDetalhe&, int slot)> CadastroPrazoPagamento;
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

  // ---- proposal entry ---------------------------------------------------------
  // Recomputes, in the material row being edited, every slot's item total and
  // converted total, the row's lowest price ("Valor Ideal", kept when no slot
  // is priced) and every slot's deviation from it; does nothing otherwise.
  void RecalculaTotalItem();
  // Recomputes slot n's participant total from its stored item totals and the
  // freight, surcharge and discount on screen; leaves the participant in edit.
  void ValorTotalFornecedor(int n);
  // Closes or reopens slot n's participant (re-reading its flag first).
  void EncerrarCotacao(int n);
  // The ending of every message about a screen out of date with the database:
  // "Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! ".
  static QString SaiaEEntre();
  // Refuses (information box, silent abort) once the quotation has a winner.
  void VerificaCotacaoFechada();
  // Winner determination (every participant closed, every material priced,
  // the company's minimum of participants, the BRC rule) and its cancellation,
  // each in one transaction; the pivot and the stage follow.
  void ApuraVencedor();
  void CancelaApuracaoVencedor();
  // Slot n becomes the winner of the current material (the justification
  // dialog; refused when the slot did not price it).
  void AlterarVencedor(int n);
  // Several winners of the current material (the winners dialog), when the
  // company allows them.
  void AdicionarVencedor(int n);
  // The process's purchase orders ("year/number", by number), read again.
  QStringList ordensDoProcesso();
  // What the closing dialog takes from this form.
  morva::quotation::ContextoFechamento contextoFechamento();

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
  // The material pivot (Q_Material), as the pickers and dialogs read it.
  morva::db::Query* material() const { return Q_Material; }
  // Number of participants of the process as last laid out.
  int NumeroFornecedores() const { return m_numFornecedores; }
  // The highest slot whose column set was built.
  int UltimoIndiceFornecedorCriado() const { return m_ultimoIndiceCriado; }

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

  // ---- state read by the dialogs of the process -------------------------------
  // Materials of the process with a BRC material type (-1: none read yet or the rule is off).
  int ItensRastreados() const { return m_itensRastreados; }
  // PERMITE_PRORROGAR_ENTR_VENC of the buyer, as read on show.
  int PermiteAlterar() const { return m_permiteAlterar; }
  // Set by the justification dialog when a justification was stored.
  bool v_informouJustificativa = false;
  // The wait window of the running operation (null when none).
  TF_Loading* carregando() const;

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
  // The comparison of the proposals: to a spreadsheet the buyer chooses, as a chart.
  void b_ExportarComparativoClick();
  void b_GraficoComparativoClick();
  // The comparison of the proposals as the screen shows it now.
  morva::quotation::comparativo::Comparativo comparativo();
  // The best-offer marks the slot grids draw.
  const morva::quotation::comparativo::MarcasOferta& marcas() const { return m_marcas; }
  // A slot's participant: the currency and delivery-place lookups (F3 or
  // their buttons); its attachment added from a file, removed, or written to
  // a private temporary folder and opened with the desktop's application.
  void MoedaFornecedor(int n);
  void LocalEntregaFornecedor(int n);
  void IncluirAnexo(int n);
  void ExcluirAnexo(int n);
  void AbrirAnexo(int n);

  // Stores a slot's participant when it is being edited or has changes
  // waiting (in a transaction of its own when none is open).
  void GravaFornecedor(int n);
  // Stores every slot's participant for which `grava` holds, reading the
  // pivot again once at the end (when `recarregar`) instead of after each.
  void GravaFornecedores(const std::function<bool(int)>& grava, bool recarregar);

  // The observation dialog (nullptr until a hook made it) and the closing
  // dialog (made with the form).
  QDialog* observacao() const { return m_observacao; }
  TF_CotacaoCompraDetalheFechamento* fechamento() const { return m_fechamento; }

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
  // Whether the cell of slot n in pivot row `row` is drawn as a winner.
  bool vencedorCelula(int row, int n) const;

signals:
  // The browser's list is to be reloaded (when the form closes).
  void recarregaLista();
  // The purchase of the process was closed (or reopened into the closing
  // dialog): the browser lists the released processes and finds it again.
  void compraFechada(int anoProcesso, qlonglong numeroProcesso);

protected:
  void FormShow() override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  using Coluna = morva::quotation::SupplierColumn;
  void buildForm();
  void buildToolBar();
  void buildHeader(QWidget* host);
  QWidget* buildLeftColumn();
  void buildLegendas(QWidget* coluna);
  QWidget* buildRightColumn();
  Coluna* slot(int n) const;
  void comandoDaColuna(int n, Coluna::Comando c);
  void Q_MaterialAfterOpen();
  void aplicaEstagio();
  void aplicaEstagio(const morva::quotation::Estagio& e);
  morva::quotation::SituacaoProcesso situacaoParticipantes() const;
  void layoutSlots();
  void alinhaColunas();
  void atualizaGrades();
  void atualizaCabecalho();
  void lerPermiteAlterar();
  void mostraHint(QTableView* view, const QPoint& pos, const QPoint& globalPos);
  QString hintDaCelula(QTableView* view, int row, int column) const;
  void escondeHint();
  void sincronizaRolagem(QTableView* view);
  void abreParametrosDoProcesso();
  // After a failure while showing: no pivot, no participant, no command.
  void limpaTela() noexcept;
  void avisaMoedasSemIndice();
  QVariant campoProcesso(const char* nome) const;
  bool slotComFornecedor(int n) const;
  void abre(morva::db::Query* q, std::initializer_list<morva::db::NamedValue> parametros);
  bool excluiSolicitacaoEscolhida(const QVariant& material, const QVariant& idCotacao);
  void excluiSolicitacoesDoMaterial(const QVariant& material, const QVariant& idCotacao);
  // Storing a material row: the checks before, the proposal rows after.
  void antesDeGravarMaterial();
  // A changed purchase quantity other than the requested one needs a
  // justification (else it goes back); the requested one clears it.
  void ValidaQuantidadeItem();
  // A changed unit price of a contract's item goes back to the contract's.
  void ValidaValorItem();
  // The winner marks of the pivot read again after a command wrote them.
  void AtualizaVencedores();
  // False (with the message naming them) while a participant is open.
  bool participantesEncerrados();
  // What the justification dialogs take from the current material row.
  morva::quotation::ContextoMaterial contextoMaterial() const;
  void depoisDeGravarMaterial();
  // The factor of slot n's currency (Q_ValorIndice), kept until the pivot
  // opens again; none when the currency has no index value up to the opening date.
  std::optional<double> fatorDoSlot(int n);

  // ---- form state -----------------------------------------------------------
  bool FInserindoFornecedor = false;
  bool FConsultandoMaterial = false;
  int m_itensRastreados = -1;
  int m_permiteAlterar = 0;
  QPointer<TF_Loading> m_loading;
  // What every column reads from the form (pivot, parameters, permission).
  morva::quotation::ContextoColunas m_contexto;

  // ---- data sets ------------------------------------------------------------
  morva::db::Query* Q_Material = nullptr;
  morva::db::Query* Q_TotalFornecedores = nullptr;
  morva::db::Query* Q_VerificaConversao = nullptr;
  morva::db::Query* Q_Parametros = nullptr;
  morva::db::Query* Q_ExisteVencedor = nullptr;
  morva::db::Query* Q_ExisteOrdemCompra = nullptr;
  morva::db::Query* Q_Dados_Empresa = nullptr;
  morva::db::Query* Q_InsereFornecedor = nullptr;
  morva::db::Query* Q_GeraCotacao = nullptr;
  morva::db::Query* Q_VerificaSolicitacao = nullptr;

  // ---- controls -------------------------------------------------------------
  QLabel* lblProcessoCompra = nullptr;
  QLineEdit* edtProcessoCompra = nullptr;
  TDBEdit* edtDescricao = nullptr;
  TDBEdit* edtLocalEntrega = nullptr;
  QLineEdit* edtDescricaoLocal = nullptr;
  QLineEdit* edtDataAbertura = nullptr;
  QLabel* lblOrdemCompra = nullptr;
  QLineEdit* edtOrdemCompra = nullptr;
  QCheckBox* chkRedespacho = nullptr;
  QLabel* lblDestino = nullptr;
  QLineEdit* edtDestino = nullptr;
  QToolButton* b_EnviarConvite = nullptr;
  QToolButton* b_vencedor = nullptr;
  QToolButton* b_FecharCotacao = nullptr;
  QToolButton* b_ExportarComparativo = nullptr;
  QToolButton* b_GraficoComparativo = nullptr;
  morva::quotation::comparativo::Parametros m_parametrosComparativo;
  morva::quotation::comparativo::MarcasOferta m_marcas;
  QToolButton* b_AdicionaSolicitacao = nullptr;
  QToolButton* b_ExcluiSolicitacao = nullptr;
  QToolButton* btnAdicionaFornecedor = nullptr;
  QLabel* imgBRCFOOD = nullptr;
  QTableView* cxGridMaterial = nullptr;
  morva::ui::GridAdapter* DBGridMaterial = nullptr;
  QScrollArea* sbFornecedores = nullptr;
  QWidget* pnlFornecedores = nullptr;  // the row of slot column sets inside the scroll area
  QLabel* lblTotalValorIdeal = nullptr;
  QTimer* TimerHint = nullptr;

  std::vector<Coluna*> m_slots;   // index n - 1 (null: not built)
  int m_ultimoIndiceCriado = 0;
  Coluna* m_template = nullptr;   // the template column set (never shown)
  QList<QPointer<QTableView>> m_grades;  // every grid that scrolls with the materials
  int m_numFornecedores = 0;
  QString m_converter;
  QPointer<QDialog> m_observacao;
  TF_CotacaoCompraDetalheFechamento* m_fechamento = nullptr;
  QPointer<QTableView> m_hintView;
  int m_hintRow = -1;
  int m_hintColumn = -1;
  QString m_hintTexto;
  bool m_temVencedor = false;
  bool m_temOrdemCompra = false;
  bool m_recalculando = false;
  QHash<QString, std::optional<double>> m_fatores;  // "slot:currency" -> factor
  // While above 0, GravaFornecedor leaves reading the pivot again to
  // GravaFornecedores (and marks that it is due).
  int m_recargaMaterialAdiada = 0;
  bool m_materialARecarregar = false;
  // Requester of each material of the pivot as the hint read it (material -> "code - name").
  mutable QHash<qlonglong, QString> m_solicitantes;
  // The company's parameters as last read (Q_Parametros).
  int m_utilizaProcessoWeb = 0;
  bool m_utilizaNormativaBrc = false;
  bool m_rolando = false;
  QWidget* m_colunaEsquerda = nullptr;
  QWidget* m_colunaDireita = nullptr;
  QLabel* m_rodapeMaterial = nullptr;
};
