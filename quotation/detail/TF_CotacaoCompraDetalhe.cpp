// The quotation detail: construction of the form, the alignment of the three
// grids and the hint controller. The supplier columns are SupplierColumn;
// loading is in TF_CotacaoCompraDetalheCarga.cpp, the commands in
// TF_CotacaoCompraDetalheComandos.cpp.
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"
#include "quotation/dialogs/TF_CotacaoCompraDetalheFechamento.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <memory>

#include "boundary/shared/SessionQuery.h"
#include "framework/records/DBControls.h"
#include "platform/db/UpdateSet.h"
#include "platform/i18n/NumberFormat.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/grid/GridAdapter.h"
#include "quotation/detail/DetalheEstilo.h"
#include "quotation/comparison/GlyphsComparativo.h"
#include "quotation/detail/DetalheGlyphs.h"
#include "quotation/detail/DetalheSql.h"
#include "quotation/detail/MaterialPivot.h"

using morva::db::Query;
using morva::sessionQuery;
using morva::ui::connectGuarded;
namespace sqld = morva::quotation::detalhe;
namespace lay = morva::quotation::layout;
namespace glyphs = morva::quotation::glyphs;
namespace glyphsComparativo = morva::quotation::comparativo::glyphs;
using namespace morva::quotation::estilo;

namespace {

// Builds the purchase-quotation detail form and keeps its three side-by-side areas in step: the
// material grid on the left, a horizontally scrolling strip of supplier slot columns, and the
// "Valor Ideal" grid on the right. Every grid reads the shared Q_Material pivot, so rows line up
// only because their vertical scroll bars are chained through m_grades and the side columns get
// the same bottom margin as the slot area. Grid viewports report mouse moves to the event filter,
// which drives a hint controller that caches the hovered cell and hides the tooltip through a
// single-shot timer. A focus-change handler posts the pending material row or participant row when
// focus leaves a grid or a slot's field panel. The queries must exist before buildForm, because
// the grid adapters bind to Q_Material while they are built; kCorRodape is the material grid's
// footer colour.
const QColor kCorRodape(0xF0, 0xF0, 0xF0);

}  // namespace

// ---------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------

TF_CotacaoCompraDetalhe::Ganchos& TF_CotacaoCompraDetalhe::ganchos() {
  // A function-local static, built on the first call: hooks set here are shared by every instance
  // of the form created afterwards.
  static Ganchos g;
  return g;
}

// The data sets are created before buildForm because the grid adapters built there bind to
// Q_Material, and TimerHint must exist before any hint can be shown.
TF_CotacaoCompraDetalhe::TF_CotacaoCompraDetalhe(QWidget* parent) : TF_DetailGrid2(parent) {
  setObjectName(QStringLiteral("F_CotacaoCompraDetalhe"));
  texts().caption(this, [] { return tr("Detalhes Compra de Suprimentos"); });
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  resize(1280, 860);

  // Data sets of the form.
  Q_Material = sessionQuery(this, {}, QStringLiteral("Q_Material"));
  // The brand helper gets the material query, a getter that reads m_numFornecedores when it is
  // called (so later changes to the count are seen), and a lookup of the participant query per
  // slot number, which is nullptr outside the created slots.
  m_marcas.setFonte({Q_Material, [this] { return m_numFornecedores; }, [this](int n) { return QueryFornecedor(n); }});
  m_contexto.marcas = &m_marcas;
  // Parented to the form, so it lives as long as the form does; attached to Q_Material right after
  // cached updates are switched on.
  auto* updMaterial = new morva::db::UpdateSet(this);
  updMaterial->setObjectName(QStringLiteral("Upd_Material"));
  // The material rows are written by their own statements, one per
  // participant; the update set only keeps the pivot editable in memory.
  updMaterial->setModifySql({QStringLiteral("/* proposal rows are written per participant */")});
  updMaterial->setInsertSql({QStringLiteral("/* materials come from the purchase requests only */")});
  updMaterial->setDeleteSql({QStringLiteral("/* materials leave with their requests */")});
  Q_Material->setCachedUpdates(true);
  Q_Material->setUpdateObject(updMaterial);
  // Once the pivot opens, Q_MaterialAfterOpen runs; it is defined with the loading code.
  Q_Material->afterOpen = [this](Query&) { Q_MaterialAfterOpen(); };
  // A row inserted into the pivot is dropped at once: materials come only from requests.
  Q_Material->afterInsert = [](Query& q) { q.cancel(); };
  // Posting a material row is wrapped by antesDeGravarMaterial before and depoisDeGravarMaterial
  // after, and those run for every post, including the one the focus handler below makes.
  Q_Material->beforePost = [this](Query&) { antesDeGravarMaterial(); };
  Q_Material->afterPost = [this](Query&) { depoisDeGravarMaterial(); };
  // Every value keyed in the row being edited re-totals it.
  connect(Q_Material, &Query::rowChanged, this, [this] { RecalculaTotalItem(); });
  // The context is shared with each Coluna (the template below receives it), so setting the
  // material query here makes it visible to the slots.
  m_contexto.material = Q_Material;

  // Each query gets an object name, so it can also be reached by name through the form's children.
  Q_TotalFornecedores = sessionQuery(this, sqld::sqlTotalFornecedores(), QStringLiteral("Q_TotalFornecedores"));
  Q_VerificaConversao = sessionQuery(this, morva::quotation::SqlVerificaConversao(), QStringLiteral("Q_VerificaConversao"));
  Q_Parametros = sessionQuery(this, sqld::sqlParametros(), QStringLiteral("Q_Parametros"));
  Q_ExisteVencedor = sessionQuery(this, sqld::sqlExisteVencedor(), QStringLiteral("Q_ExisteVencedor"));
  Q_ExisteOrdemCompra = sessionQuery(this, sqld::sqlExisteOrdemCompra(), QStringLiteral("Q_ExisteOrdemCompra"));
  Q_Dados_Empresa = sessionQuery(this, sqld::sqlDadosEmpresa(), QStringLiteral("Q_Dados_Empresa"));
  Q_InsereFornecedor = sessionQuery(this, sqld::sqlInsereFornecedor(), QStringLiteral("Q_InsereFornecedor"));
  Q_GeraCotacao = sessionQuery(this, sqld::sqlGeraCotacao(), QStringLiteral("Q_GeraCotacao"));
  Q_VerificaSolicitacao = sessionQuery(this, sqld::sqlVerificaSolicitacao(), QStringLiteral("Q_VerificaSolicitacao"));
  // No member keeps these two; they are children of the form with object names, so they are
  // reached by name when needed.
  sessionQuery(this, sqld::sqlFornecedorHomologBRC(), QStringLiteral("Q_FornecedorHomologBRC"));
  sessionQuery(this, sqld::sqlTipoMaterialHomologBRC(), QStringLiteral("Q_TipoMaterialHomologBRC"));

  // Single-shot, with the same pause as the tooltip's own display time in mostraHint; each new
  // hint restarts it, and its timeout hides the hint and clears the cached text.
  TimerHint = new QTimer(this);
  TimerHint->setObjectName(QStringLiteral("TimerHint"));
  TimerHint->setSingleShot(true);
  TimerHint->setInterval(kPausaHint);
  connect(TimerHint, &QTimer::timeout, this, [this] { escondeHint(); });

  buildForm();

  // Leaving a grid posts the pending material row (unless a winner exists);
  // leaving a slot's fields panel posts that participant.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* depois) {
    // Only focus leaving a widget inside this form matters; changes between other windows are
    // ignored.
    if (!antes || !isAncestorOf(antes)) return;
    morva::ui::runGuarded(
        [&] {
          // The row is posted only when focus leaves one of the aligned grids for a widget outside
          // that same grid, and only while no winner is set and the pivot is in edit state; moving
          // between cells of one grid posts nothing.
          QTableView* gradeAntes = morva::ui::KeyPreview::gridOf(antes);
          if (gradeAntes && m_grades.contains(gradeAntes) && morva::ui::KeyPreview::gridOf(depois) != gradeAntes &&
              !m_temVencedor && Q_Material->isEditing())
            Q_Material->post();
          // A slot's participant row is posted only when focus leaves its field panel for a widget
          // outside that panel (or for no widget); moving between fields of one panel leaves the
          // edit open.
          for (Coluna* s : m_slots) {
            if (!s || !s->painelCampos()->isAncestorOf(antes)) continue;
            if (depois && s->painelCampos()->isAncestorOf(depois)) continue;
            if (s->participante()->isActive() && s->participante()->isEditing()) s->participante()->post();
          }
        },
        this);
  });

  // The observation and closing dialogs live as long as the form.
  if (ganchos().CriaObservacao) m_observacao = ganchos().CriaObservacao(*this);
  // Parented to the form, so it is destroyed with it; it is built from contextoFechamento() once
  // the whole form exists.
  m_fechamento = new TF_CotacaoCompraDetalheFechamento(contextoFechamento(), this);
}

TF_CotacaoCompraDetalhe::~TF_CotacaoCompraDetalhe() {
  // The controls go away from here on: no focus change concerns the form any more.
  disconnect(qApp, nullptr, this, nullptr);
  // Hides a tooltip that may still be on screen for one of the form's grids and stops the pending
  // hide timer.
  escondeHint();
}

void TF_CotacaoCompraDetalhe::buildToolBar() {
  morva::i18n::FormTexts& t = texts();
  // Tool bar: the record form's buttons, then the commands of the process.
  auto* localiza = addToolButton(QStringLiteral("B_Localiza"), glyphs::atualiza(), B_Sair);
  t.caption(localiza, [] { return tr("Localiza"); });
  t.hint(localiza, [] { return tr("Atualiza Tela"); });
  addToolDivider(QStringLiteral("Divisor1"), B_Sair);
  b_EnviarConvite = addToolButton(QStringLiteral("b_EnviarConvite"), glyphs::convites(), B_Sair);
  t.caption(b_EnviarConvite, [] { return tr("Enviar Convites"); });
  b_vencedor = addToolButton(QStringLiteral("b_vencedor"), glyphs::vencedor(), B_Sair);
  t.caption(b_vencedor, [] { return tr("&Obter Vencedor"); });
  b_FecharCotacao = addToolButton(QStringLiteral("b_FecharCotacao"), glyphs::fecharCompra(), B_Sair);
  t.caption(b_FecharCotacao, [] { return tr("&Fechar Compra"); });
  b_ExportarComparativo = addToolButton(QStringLiteral("b_ExportarComparativo"), glyphsComparativo::exportar(), B_Sair);
  t.caption(b_ExportarComparativo, [] { return tr("Exportar Comparativo"); });
  b_GraficoComparativo = addToolButton(QStringLiteral("b_GraficoComparativo"), glyphsComparativo::grafico(), B_Sair);
  t.caption(b_GraficoComparativo, [] { return tr("Gráfico Comparativo"); });
  addToolDivider(QStringLiteral("Divisor2"), B_Sair);
  // The commands of this form carry longer captions than the 70-pixel buttons hold.
  for (QToolButton* b : {localiza, b_EnviarConvite, b_vencedor, b_FecharCotacao, b_ExportarComparativo, b_GraficoComparativo}) {
    // Widths by caption length: Localiza gets 86 pixels, the two comparison commands get 172, and
    // the remaining four get 128.
    b->setFixedWidth(b == localiza ? 86 : b == b_ExportarComparativo || b == b_GraficoComparativo ? 172 : 128);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  }
  // Each click runs through connectGuarded with the form as context, the same wrapper used for
  // every command button on this form.
  connectGuarded(localiza, &QToolButton::clicked, this, &TF_CotacaoCompraDetalhe::B_LocalizaClick);
  connectGuarded(b_EnviarConvite, &QToolButton::clicked, this, &TF_CotacaoCompraDetalhe::b_EnviarConviteClick);
  connectGuarded(b_vencedor, &QToolButton::clicked, this, &TF_CotacaoCompraDetalhe::b_vencedorClick);
  connectGuarded(b_FecharCotacao, &QToolButton::clicked, this, &TF_CotacaoCompraDetalhe::b_FecharCotacaoClick);
  connectGuarded(b_ExportarComparativo, &QToolButton::clicked, this, &TF_CotacaoCompraDetalhe::b_ExportarComparativoClick);
  connectGuarded(b_GraficoComparativo, &QToolButton::clicked, this, &TF_CotacaoCompraDetalhe::b_GraficoComparativoClick);
}

// Top to bottom: the tool bar, the header frame, then a centre row holding the left column, the
// supplier scroll area (the only part that stretches) and the right column.
void TF_CotacaoCompraDetalhe::buildForm() {
  buildToolBar();
  auto* corpo = new QVBoxLayout(clientArea());
  corpo->setContentsMargins(6, 4, 6, 6);
  corpo->setSpacing(4);

  auto* cabecalho = new QFrame(clientArea());
  cabecalho->setObjectName(QStringLiteral("pnlCabecalho"));
  cabecalho->setFrameShape(QFrame::StyledPanel);
  buildHeader(cabecalho);
  corpo->addWidget(cabecalho);

  auto* centro = new QWidget(clientArea());
  centro->setObjectName(QStringLiteral("pnlCentro"));
  auto* linha = new QHBoxLayout(centro);
  linha->setContentsMargins(0, 0, 0, 0);
  linha->setSpacing(0);
  m_colunaEsquerda = buildLeftColumn();
  linha->addWidget(m_colunaEsquerda);

  sbFornecedores = new QScrollArea(centro);
  sbFornecedores->setObjectName(QStringLiteral("sbFornecedores"));
  sbFornecedores->setFrameShape(QFrame::NoFrame);
  // The inner panel is sized by hand: layoutSlots sets its width from the visible slots, and the
  // Resize handler in eventFilter sets its height.
  sbFornecedores->setWidgetResizable(false);
  // No vertical bar here: vertical movement comes from the grids, whose scroll bars are chained by
  // sincronizaRolagem.
  sbFornecedores->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sbFornecedores->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  sbFornecedores->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  pnlFornecedores = new QWidget;
  pnlFornecedores->setObjectName(QStringLiteral("pnlFornecedores"));
  // A 1x1 start size until layoutSlots places the slots; layoutSlots never shrinks it below 1
  // pixel wide.
  pnlFornecedores->resize(1, 1);
  sbFornecedores->setWidget(pnlFornecedores);
  // Both the scroll area and its viewport are filtered, so a change of either one's size reaches
  // the Resize case of eventFilter.
  sbFornecedores->viewport()->installEventFilter(this);
  sbFornecedores->installEventFilter(this);
  linha->addWidget(sbFornecedores, 1);

  m_colunaDireita = buildRightColumn();
  linha->addWidget(m_colunaDireita);
  corpo->addWidget(centro, 1);

  // The template column set: never shown; the slots are built like it.
  auto* templateHost = new QWidget(this);
  templateHost->setObjectName(QStringLiteral("pnlModeloFornecedor"));
  templateHost->hide();
  // Numbered 0, which slot() never returns (slot numbers start at 1), so the template can never be
  // mistaken for a real supplier column.
  m_template = new Coluna(0, m_contexto, texts(), templateHost);

  // The material grid is the form's detail grid for the TF_DetailGrid2 base.
  attachDetailGrid(cxGridMaterial);
}

void TF_CotacaoCompraDetalhe::buildHeader(QWidget* host) {
  morva::i18n::FormTexts& t = texts();
  auto* g = new QGridLayout(host);
  g->setContentsMargins(8, 6, 8, 6);
  g->setHorizontalSpacing(6);
  g->setVerticalSpacing(4);

  auto rotulo = [&](const QString& nome, morva::i18n::TextSource texto) {
    auto* l = new QLabel(host);
    l->setObjectName(nome);
    t.caption(l, std::move(texto));
    return l;
  };
  // A width of 0 leaves the field without a fixed width, so the callers set a minimum width
  // instead.
  auto somenteLeitura = [&](const QString& nome, int largura) {
    auto* e = new QLineEdit(host);
    e->setObjectName(nome);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    if (largura > 0) e->setFixedWidth(largura);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, QColor(0xF2, 0xF2, 0xF2));
    e->setPalette(p);
    return e;
  };

  lblProcessoCompra = rotulo(QStringLiteral("lblProcessoCompra"), [] { return tr("Processo Compra"); });
  edtProcessoCompra = somenteLeitura(QStringLiteral("edtProcessoCompra"), 90);
  auto* lblDescricao = rotulo(QStringLiteral("lblDescricao"), [] { return tr("Descrição"); });
  edtDescricao = new TDBEdit(host);
  edtDescricao->setObjectName(QStringLiteral("edtDescricao"));
  edtDescricao->setMaxLength(400);
  // The description is kept in upper case.
  connect(edtDescricao, &QLineEdit::textEdited, edtDescricao, [e = edtDescricao](const QString& texto) {
    const QString maiusculo = texto.toUpper();
    // textEdited fires only for user edits, so the setText below does not re-enter this handler,
    // and text that is already upper case is left untouched.
    if (maiusculo == texto) return;
    // setText moves the cursor to the end; the saved position is put back so typing in the middle
    // of the text keeps its place.
    const int cursor = e->cursorPosition();
    e->setText(maiusculo);
    e->setCursorPosition(cursor);
  });
  auto* lblDataAbertura = rotulo(QStringLiteral("lblDataAbertura"), [] { return tr("Data Abertura"); });
  edtDataAbertura = somenteLeitura(QStringLiteral("edtDataAbertura"), 90);
  lblOrdemCompra = rotulo(QStringLiteral("lblOrdemCompra"), [] { return tr("Ordem Compra"); });
  edtOrdemCompra = somenteLeitura(QStringLiteral("edtOrdemCompra"), 0);
  edtOrdemCompra->setMinimumWidth(160);

  auto* lblLocal = rotulo(QStringLiteral("lblLocalEntrega"), [] { return tr("Local Entrega"); });
  edtLocalEntrega = new TDBEdit(host);
  edtLocalEntrega->setObjectName(QStringLiteral("edtLocalEntrega"));
  edtLocalEntrega->setFixedWidth(70);
  // Filtered so that F3 in this field opens the location lookup (see the KeyPress case of
  // eventFilter).
  edtLocalEntrega->installEventFilter(this);
  edtLocalEntrega->OnExit = [this](QObject*) { edtLocalEntregaExit(); };
  auto* b_Local = botaoPequeno(host, QStringLiteral("b_Local"), glyphs::lupa());
  b_Local->setFixedSize(24, 22);
  connectGuarded(b_Local, &QToolButton::clicked, this, &TF_CotacaoCompraDetalhe::b_LocalClick);
  edtDescricaoLocal = somenteLeitura(QStringLiteral("edtDescricaoLocal"), 0);
  edtDescricaoLocal->setMinimumWidth(260);
  chkRedespacho = new QCheckBox(host);
  chkRedespacho->setObjectName(QStringLiteral("chkRedespacho"));
  t.caption(chkRedespacho, [] { return tr("Redespacho"); });
  connectGuarded(chkRedespacho, &QCheckBox::clicked, this, &TF_CotacaoCompraDetalhe::chkRedespachoClick);
  lblDestino = rotulo(QStringLiteral("lblDestino"), [] { return tr("Destino"); });
  edtDestino = somenteLeitura(QStringLiteral("edtDestino"), 0);
  edtDestino->setMinimumWidth(260);

  // Row 0 holds process, description (spanning three columns), opening date and order number; row
  // 1 holds the delivery location with its lookup button, the location description, the redispatch
  // box and the destination.
  g->addWidget(lblProcessoCompra, 0, 0);
  g->addWidget(edtProcessoCompra, 0, 1);
  g->addWidget(lblDescricao, 0, 2);
  g->addWidget(edtDescricao, 0, 3, 1, 3);
  g->addWidget(lblDataAbertura, 0, 6);
  g->addWidget(edtDataAbertura, 0, 7);
  g->addWidget(lblOrdemCompra, 0, 8);
  g->addWidget(edtOrdemCompra, 0, 9);

  g->addWidget(lblLocal, 1, 0);
  auto* local = new QHBoxLayout;
  local->setSpacing(2);
  local->addWidget(edtLocalEntrega);
  local->addWidget(b_Local);
  g->addLayout(local, 1, 1);
  g->addWidget(edtDescricaoLocal, 1, 2, 1, 2);
  g->addWidget(chkRedespacho, 1, 4);
  g->addWidget(lblDestino, 1, 5, Qt::AlignRight);
  g->addWidget(edtDestino, 1, 6, 1, 4);
  // Columns 3 and 9 take any extra width, so the description and the order number widen with the
  // form.
  g->setColumnStretch(3, 1);
  g->setColumnStretch(9, 1);
  // The order-number and destination pairs start hidden.
  lblOrdemCompra->hide();
  edtOrdemCompra->hide();
  lblDestino->hide();
  edtDestino->hide();
  // Tabbing into the form starts at the description.
  FirstTabField = edtDescricao;
}

QWidget* TF_CotacaoCompraDetalhe::buildLeftColumn() {
  morva::i18n::FormTexts& t = texts();
  auto* coluna = new QWidget;
  coluna->setObjectName(QStringLiteral("pnlMateriais"));
  // A fixed width, and every caption of the participant fields below is laid out against this same
  // width.
  coluna->setFixedWidth(lay::kLarguraEsquerda);
  auto* v = new QVBoxLayout(coluna);
  v->setContentsMargins(0, 0, 4, 0);
  v->setSpacing(0);

  // The strip beside the participant headers: request and participant commands.
  auto* topo = new QWidget(coluna);
  topo->setObjectName(QStringLiteral("pnlComandosMaterial"));
  // Its height equals the right column's top spacer, so both grids begin at the same height.
  topo->setFixedHeight(lay::kTopo);
  auto* h = new QHBoxLayout(topo);
  h->setContentsMargins(0, 0, 0, 6);
  h->setSpacing(4);
  h->setAlignment(Qt::AlignBottom);
  // Every command button of this strip is 32x28 with an 18-pixel icon and sits on the strip's
  // bottom edge.
  auto botao = [&](const QString& nome, const QIcon& icone) {
    auto* b = botaoPequeno(topo, nome, icone);
    b->setFixedSize(32, 28);
    b->setIconSize(QSize(18, 18));
    h->addWidget(b, 0, Qt::AlignBottom);
    return b;
  };
  b_AdicionaSolicitacao = botao(QStringLiteral("b_AdicionaSolicitacao"), glyphs::adicionaSolicitacao());
  t.hint(b_AdicionaSolicitacao, [] { return tr("Incluir Solicitação"); });
  b_ExcluiSolicitacao = botao(QStringLiteral("b_ExcluiSolicitacao"), glyphs::excluiSolicitacao());
  t.hint(b_ExcluiSolicitacao, [] { return tr("Excluir Solicitação"); });
  btnAdicionaFornecedor = botao(QStringLiteral("btnAdicionaFornecedor"), glyphs::adicionaFornecedor());
  t.hint(btnAdicionaFornecedor, [] { return tr("Incluir Participante"); });
  imgBRCFOOD = new QLabel(topo);
  imgBRCFOOD->setObjectName(QStringLiteral("imgBRCFOOD"));
  imgBRCFOOD->setPixmap(glyphs::seloBRC());
  imgBRCFOOD->setToolTip(QStringLiteral("BRC"));
  // The BRC seal starts hidden.
  imgBRCFOOD->hide();
  h->addSpacing(6);
  h->addWidget(imgBRCFOOD, 0, Qt::AlignBottom);
  // The stretch pushes the two navigation buttons to the right edge, beside the supplier area.
  h->addStretch(1);
  // SpeedButton3 scrolls the supplier strip to its start and SpeedButton2 to its end (see their
  // click handlers below).
  auto* SpeedButton3 = botao(QStringLiteral("SpeedButton3"), glyphs::inicioFornecedores());
  t.hint(SpeedButton3, [] { return tr("Inicio dos Fornecedores"); });
  auto* SpeedButton2 = botao(QStringLiteral("SpeedButton2"), glyphs::finalFornecedores());
  t.hint(SpeedButton2, [] { return tr("Final dos Fornecedores"); });
  connectGuarded(b_AdicionaSolicitacao, &QToolButton::clicked, this,
                 &TF_CotacaoCompraDetalhe::b_AdicionaSolicitacaoClick);
  connectGuarded(b_ExcluiSolicitacao, &QToolButton::clicked, this, &TF_CotacaoCompraDetalhe::b_ExcluiSolicitacaoClick);
  connectGuarded(btnAdicionaFornecedor, &QToolButton::clicked, this,
                 &TF_CotacaoCompraDetalhe::btnAdicionaFornecedorClick);
  connectGuarded(SpeedButton2, &QToolButton::clicked, this, &TF_CotacaoCompraDetalhe::SpeedButton2Click);
  connectGuarded(SpeedButton3, &QToolButton::clicked, this, &TF_CotacaoCompraDetalhe::SpeedButton3Click);
  v->addWidget(topo);

  // The material grid.
  auto* quadro = new QFrame(coluna);
  quadro->setObjectName(QStringLiteral("cxGridMateriais"));
  moldura(quadro);
  auto* vq = new QVBoxLayout(quadro);
  vq->setContentsMargins(1, 1, 1, 1);
  vq->setSpacing(0);
  cxGridMaterial = new QTableView(quadro);
  cxGridMaterial->setObjectName(QStringLiteral("cxGridMaterial"));
  preparaGrade(cxGridMaterial);
  // The adapter binds the grid to the shared pivot; the columns added below map fields of
  // Q_Material.
  DBGridMaterial = new morva::ui::GridAdapter(cxGridMaterial, Q_Material);
  DBGridMaterial->setObjectName(QStringLiteral("DBGridMaterial"));
  {
    auto& c = DBGridMaterial->addColumn(QStringLiteral("nome_material"), [] { return tr("Material"); });
    c.readOnly = true;
    c.width = 254;
    auto& q = DBGridMaterial->addColumn(QStringLiteral("quantidade_solicitacao"), [] { return tr("Qtde"); });
    q.readOnly = true;
    q.width = 58;
    auto& u = DBGridMaterial->addColumn(QStringLiteral("codigo_unidade_medida"), [] { return tr("Und"); });
    u.width = 40;
    u.alignment = Qt::AlignCenter;
    // A button column with an empty title and "..." in each cell; its click opens the last
    // purchases whatever row and name it reports.
    auto& d = DBGridMaterial->addButton(QStringLiteral("btnUltimasCompras"), [] { return QString(); },
                                        [] { return QStringLiteral("..."); });
    d.width = 24;
    auto& k = DBGridMaterial->addColumn(QStringLiteral("codigo_material"), [] { return tr("Código"); });
    // The material code is kept in the adapter for hints and lookups but is not shown.
    k.visible = false;
  }
  cxGridMaterial->horizontalHeader()->setStretchLastSection(false);
  connectGuarded(DBGridMaterial, &morva::ui::GridAdapter::buttonClicked, this,
                 [this](const QString&, int) { UltimasComprasClick(); });
  // Mouse moves over this grid's cells feed the hint controller through eventFilter.
  cxGridMaterial->viewport()->installEventFilter(this);
  vq->addWidget(cxGridMaterial, 1);
  m_rodapeMaterial = rodapeGrade(quadro, kCorRodape);
  m_rodapeMaterial->setObjectName(QStringLiteral("lblRodapeMaterial"));
  m_rodapeMaterial->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  vq->addWidget(m_rodapeMaterial);
  // Membership in m_grades decides which grids scroll together, which viewports show hints and
  // which grids post the material row on leaving.
  m_grades << cxGridMaterial;
  sincronizaRolagem(cxGridMaterial);
  v->addWidget(quadro, 1);

  // Must come after the column's QVBoxLayout is set, because buildLegendas appends to that layout.
  buildLegendas(coluna);
  return coluna;
}

// The captions of the participant fields, row by row with the slot panels.
void TF_CotacaoCompraDetalhe::buildLegendas(QWidget* coluna) {
  morva::i18n::FormTexts& t = texts();
  auto* legendas = new QWidget(coluna);
  legendas->setObjectName(QStringLiteral("pnlLegendasFornecedor"));
  // The same height as the right column's base spacer, so the left and right grids end at the same
  // height.
  legendas->setFixedHeight(lay::alturaCampos() + lay::alturaBotoes());
  struct Legenda {
    int linha;
    const char* nome;
    morva::i18n::TextSource texto;
  };
  const Legenda lista[] = {
      {0, "lblLegLocalEntrega", [] { return tr("Local Entrega"); }},
      {1, "lblLegPrazoEntrega", [] { return tr("Prazo Entrega"); }},
      {2, "lblLegValidade", [] { return tr("Validade"); }},
      {3, "lblLegPrazoPagamento", [] { return tr("Prazo Pagamento"); }},
      {4, "lblLegMoeda", [] { return tr("Moeda"); }},
      {5, "lblLegFretePorConta", [] { return tr("Frete por Conta"); }},
      {6, "lblLegValorFrete", [] { return tr("Valor Frete"); }},
      {7, "lblLegObservacoes", [] { return tr("Observações"); }},
      {8, "lblLegTotal", [] { return tr("Total"); }},
      {9, "lblLegDesconto", [] { return tr("Desconto"); }},
      {10, "lblLegAcrescimo", [] { return tr("Acréscimo"); }},
  };
  // Captions end 12 pixels short of the column so they stay clear of the slot panels' edge.
  const int largura = lay::kLarguraEsquerda - 12;
  for (const Legenda& l : lista) {
    auto* r = new QLabel(legendas);
    r->setObjectName(QLatin1String(l.nome));
    r->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Row n of a caption sits at yCampo(n) with the field height, the same rows the slot panels
    // use for their fields.
    r->setGeometry(0, lay::yCampo(l.linha), largura, lay::kAlturaCampo);
    t.caption(r, l.texto);
  }
  auto* formato = new QLabel(legendas);
  formato->setObjectName(QStringLiteral("lblLegFormatoEnvio"));
  formato->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The send-format caption sits below all the field rows, level with the first button row.
  formato->setGeometry(0, lay::alturaCampos() + lay::yBotao(0), largura, lay::kAlturaBotao);
  t.caption(formato, [] { return tr("Formato Envio"); });
  auto* linhaSeparadora = new QFrame(legendas);
  linhaSeparadora->setFrameShape(QFrame::HLine);
  linhaSeparadora->setFrameShadow(QFrame::Sunken);
  linhaSeparadora->setGeometry(0, 0, lay::kLarguraEsquerda - 4, 2);
  // Relies on buildLeftColumn having given the column a QVBoxLayout.
  static_cast<QVBoxLayout*>(coluna->layout())->addWidget(legendas);
}

// Mirrors the left column: a kTopo-high spacer, a framed grid over the same pivot, and a base
// spacer as tall as the participant fields and buttons.
QWidget* TF_CotacaoCompraDetalhe::buildRightColumn() {
  auto* coluna = new QWidget;
  coluna->setObjectName(QStringLiteral("pnlValorIdeal"));
  coluna->setFixedWidth(lay::kLarguraDireita);
  auto* v = new QVBoxLayout(coluna);
  v->setContentsMargins(4, 0, 0, 0);
  v->setSpacing(0);
  auto* topo = new QWidget(coluna);
  topo->setFixedHeight(lay::kTopo);
  v->addWidget(topo);

  auto* quadro = new QFrame(coluna);
  quadro->setObjectName(QStringLiteral("cxGridValorIdealQuadro"));
  moldura(quadro);
  auto* vq = new QVBoxLayout(quadro);
  vq->setContentsMargins(1, 1, 1, 1);
  vq->setSpacing(0);
  auto* cxGridValorIdeal = new QTableView(quadro);
  cxGridValorIdeal->setObjectName(QStringLiteral("cxGridValorIdeal"));
  preparaGrade(cxGridValorIdeal);
  // The grid at the far right shows the scroll bar of all of them.
  cxGridValorIdeal->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  QPalette p = cxGridValorIdeal->palette();
  p.setColor(QPalette::Base, kCorValorIdeal);
  cxGridValorIdeal->setPalette(p);
  auto* DBGridValorIdeal = new morva::ui::GridAdapter(cxGridValorIdeal, Q_Material);
  DBGridValorIdeal->setObjectName(QStringLiteral("DBGridValorIdeal"));
  auto& c = DBGridValorIdeal->addColumn(QStringLiteral("menor_valor"), [] { return tr("Valor Ideal"); });
  c.readOnly = true;
  cxGridValorIdeal->horizontalHeader()->setStretchLastSection(true);
  // Every cell of this grid gets the same background, whatever the row or column.
  DBGridValorIdeal->setCellStyle([](int, const morva::ui::GridColumn&, morva::ui::CellStyle& s) {
    s.background = kCorValorIdeal;
  });
  vq->addWidget(cxGridValorIdeal, 1);
  // The footer uses the grid's colour slightly darkened (darker(108) divides its brightness by
  // 1.08).
  lblTotalValorIdeal = rodapeGrade(quadro, kCorValorIdeal.darker(108));
  lblTotalValorIdeal->setObjectName(QStringLiteral("lblTotalValorIdeal"));
  vq->addWidget(lblTotalValorIdeal);
  m_grades << cxGridValorIdeal;
  sincronizaRolagem(cxGridValorIdeal);
  v->addWidget(quadro, 1);

  auto* base = new QWidget(coluna);
  base->setFixedHeight(lay::alturaCampos() + lay::alturaBotoes());
  v->addWidget(base);
  return coluna;
}

// ---------------------------------------------------------------------------
// Supplier columns
// ---------------------------------------------------------------------------

QColor TF_CotacaoCompraDetalhe::corSlot(int n) { return morva::quotation::estilo::corSlot(n); }

// Forwards to the shared style, like corSlot above.
QColor TF_CotacaoCompraDetalhe::corVencedor(int n) { return morva::quotation::estilo::corVencedor(n); }

// Slot numbers are 1-based: n=1 gives m_slots[0]; 0, negative numbers and numbers beyond the
// created slots give nullptr.
TF_CotacaoCompraDetalhe::Coluna* TF_CotacaoCompraDetalhe::slot(int n) const {
  if (n < 1 || n > int(m_slots.size())) return nullptr;
  return m_slots[size_t(n - 1)];
}

// A slot can exist beyond m_numFornecedores (layoutSlots hides it), so the count is checked as
// well as the slot's own participant.
bool TF_CotacaoCompraDetalhe::slotComFornecedor(int n) const {
  Coluna* s = slot(n);
  return s && n <= m_numFornecedores && s->temParticipante();
}

morva::db::Query* TF_CotacaoCompraDetalhe::QueryFornecedor(int n) const {
  Coluna* s = slot(n);
  return s ? s->participante() : nullptr;
}

// -1 means no slot with that number exists.
int TF_CotacaoCompraDetalhe::TagFornecedor(int n) const {
  Coluna* s = slot(n);
  return s ? s->tag() : -1;
}

// False when the slot does not exist, otherwise the slot decides for that row.
bool TF_CotacaoCompraDetalhe::vencedorCelula(int row, int n) const {
  Coluna* s = slot(n);
  return s && s->vencedorCelula(row);
}

// Keeps the last underscore and what follows: "edtPreco_3" gives "_3"; a name with no underscore
// comes back whole.
QString TF_CotacaoCompraDetalhe::SufixoNomeComponente(const QString& nome) {
  const int i = nome.lastIndexOf(u'_');
  return i < 0 ? nome : nome.mid(i);
}

// "edtPreco_3" gives 3; "edtPreco" (no underscore), "x_" or "x_abc" (no number after it) and a
// null component give 0, which no slot uses.
int TF_CotacaoCompraDetalhe::SlotDoComponente(const QObject* componente) {
  if (!componente) return 0;
  const QString s = SufixoNomeComponente(componente->objectName());
  if (!s.startsWith(u'_')) return 0;
  bool ok = false;
  const int n = s.mid(1).toInt(&ok);
  return ok ? n : 0;
}

QObject* TF_CotacaoCompraDetalhe::BuscaComponenteFornecedor(const QString& nome) const {
  // Qt's findChild matches any name when the name is empty, so an empty name returns nullptr
  // instead of an arbitrary child.
  if (nome.isEmpty()) return nullptr;
  return findChild<QObject*>(nome);
}

// ---------------------------------------------------------------------------
// Layout: slot columns side by side, three grids with their rows aligned
// ---------------------------------------------------------------------------

void TF_CotacaoCompraDetalhe::layoutSlots() {
  int x = 0;
  const int altura = sbFornecedores->viewport()->height();
  for (int n = 1; n <= m_ultimoIndiceCriado; ++n) {
    Coluna* s = slot(n);
    if (!s) continue;
    if (n > m_numFornecedores) s->hide();
    if (s->isHidden()) continue;
    s->setGeometry(x, 0, lay::kLarguraSlot, altura);
    x += lay::kLarguraSlot;
  }
  // qMax keeps the panel at least 1 pixel wide when no slot is visible.
  pnlFornecedores->resize(qMax(x, 1), altura);
  alinhaColunas();
}

void TF_CotacaoCompraDetalhe::alinhaColunas() {
  // The left and right columns end where the slot panels end, so that the
  // grids beside each other keep their rows aligned (the supplier area may
  // lose a scroll bar's height at its foot).
  const int margem = qMax(0, sbFornecedores->height() - sbFornecedores->viewport()->height());
  for (QWidget* c : {m_colunaEsquerda, m_colunaDireita}) {
    if (!c) continue;
    auto* v = static_cast<QVBoxLayout*>(c->layout());
    QMargins m = v->contentsMargins();
    // The margin is set only when it changes, so repeated resizes do not trigger needless
    // relayouts.
    if (m.bottom() != margem) {
      m.setBottom(margem);
      v->setContentsMargins(m);
    }
  }
}

// Each grid is connected once, when it is built; moving any one of them moves every other grid in
// m_grades to the same value.
void TF_CotacaoCompraDetalhe::sincronizaRolagem(QTableView* view) {
  connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, view](int valor) {
    // Setting the other bars emits valueChanged again; the flag stops that from cascading, and the
    // rollback clears it when this handler returns.
    if (m_rolando) return;
    QScopedValueRollback rolando(m_rolando, true);
    for (const auto& g : m_grades)
      if (g && g != view) g->verticalScrollBar()->setValue(valor);
  });
}

// Scrolls the supplier strip back to its first slot.
void TF_CotacaoCompraDetalhe::SpeedButton3Click() { sbFornecedores->horizontalScrollBar()->setValue(0); }

// Scrolls the supplier strip to its last slot.
void TF_CotacaoCompraDetalhe::SpeedButton2Click() {
  QScrollBar* b = sbFornecedores->horizontalScrollBar();
  b->setValue(b->maximum());
}

// ---------------------------------------------------------------------------
// Events: hints, F3, the supplier area's size
// ---------------------------------------------------------------------------

bool TF_CotacaoCompraDetalhe::eventFilter(QObject* watched, QEvent* event) {
  // A viewport of one of the grids that scroll with the materials.
  const auto grade = [&]() -> QTableView* {
    // A watched object counts only if it is the viewport of a QTableView in m_grades; any other
    // widget gives nullptr.
    auto* w = qobject_cast<QWidget*>(watched);
    auto* view = w ? qobject_cast<QTableView*>(w->parentWidget()) : nullptr;
    return view && view->viewport() == w && m_grades.contains(view) ? view : nullptr;
  };
  switch (event->type()) {
    case QEvent::Resize:
      // Since the inner panel is not resized by the scroll area, its height and that of every
      // visible slot follow the viewport's height here, and then the side columns' margins are
      // brought into line.
      if (watched == sbFornecedores || watched == sbFornecedores->viewport()) {
        const int altura = sbFornecedores->viewport()->height();
        pnlFornecedores->resize(pnlFornecedores->width(), altura);
        for (Coluna* s : m_slots)
          if (s && !s->isHidden()) s->resize(lay::kLarguraSlot, altura);
        alinhaColunas();
      }
      break;
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
      if (QTableView* view = grade()) {
        auto* me = static_cast<QMouseEvent*>(event);
        // The watched object is the viewport, so the local position is in viewport coordinates,
        // which is what indexAt expects.
        mostraHint(view, me->position().toPoint(), me->globalPosition().toPoint());
      }
      break;
    case QEvent::ToolTip:
      // The grids show their hints through the hint controller only.
      if (grade()) return true;
      break;
    case QEvent::Leave:
      // Forgetting the cached cell makes the same cell show its hint again when the mouse comes
      // back.
      if (m_hintView && m_hintView->viewport() == watched) {
        m_hintView = nullptr;
        m_hintRow = m_hintColumn = -1;
      }
      break;
    case QEvent::KeyPress:
      // F3 in the location field runs the location lookup, and the key is consumed so the field
      // does not also receive it.
      if (watched == edtLocalEntrega && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        morva::ui::runGuarded([this] { b_LocalClick(); }, edtLocalEntrega);
        return true;
      }
      break;
    default:
      break;
  }
  // Every event that is not consumed above still reaches the base class's filter.
  return TF_DetailGrid2::eventFilter(watched, event);
}

void TF_CotacaoCompraDetalhe::mostraHint(QTableView* view, const QPoint& pos, const QPoint& globalPos) {
  // No hints while the material is being consulted or while the pivot is closed.
  if (FConsultandoMaterial || !Q_Material->isActive()) return;
  const QModelIndex i = view->indexAt(pos);
  // A point outside every cell gives row and column -1, which leads to escondeHint below.
  const int row = i.isValid() ? i.row() : -1;
  const int column = i.isValid() ? i.column() : -1;
  // A new hint only when the cell under the mouse changes.
  if (view == m_hintView && row == m_hintRow && column == m_hintColumn) return;
  m_hintView = view;
  m_hintRow = row;
  m_hintColumn = column;
  const QString texto = row >= 0 ? hintDaCelula(view, row, column) : QString();
  if (texto.isEmpty()) {
    escondeHint();
    return;
  }
  m_hintTexto = texto;
  // The tooltip is shown for kPausaHint and the timer is started with the same interval, so both
  // run out together.
  QToolTip::showText(globalPos, texto, view->viewport(), QRect(), kPausaHint);
  TimerHint->start();
}

// The material's name cell tells about the material; a slot's unit price and
// total cells tell how far the total is from the "Valor Ideal".
QString TF_CotacaoCompraDetalhe::hintDaCelula(QTableView* view, int row, int column) const {
  if (view == cxGridMaterial) {
    const QString campo = DBGridMaterial->column(column).fieldName;
    return campo.compare(QLatin1String("nome_material"), Qt::CaseInsensitive) == 0 ? HintMaterial(row) : QString();
  }
  for (Coluna* s : m_slots) {
    if (!s || s->grade() != view || !s->adaptador()) continue;
    const QString campo = s->adaptador()->column(column).fieldName.toLower();
    for (const char* preco : {"valor_unitario", "valor_total"})
      if (campo == morva::quotation::colunaFornecedor(QLatin1String(preco), s->numero())) {
        QString hint = HintPreco(row, s->numero());
        const QString marca = m_marcas.hintMenorPrazo(row, s->numero());
        if (!marca.isEmpty()) hint += (hint.isEmpty() ? QString() : QStringLiteral("\n")) + marca;
        return hint;
      }
  }
  return {};
}

// QToolTip is shared by the whole application, so this hides whatever tooltip is showing, not only
// one of this form's grids.
void TF_CotacaoCompraDetalhe::escondeHint() {
  m_hintTexto.clear();
  if (TimerHint) TimerHint->stop();
  QToolTip::hideText();
}

QString TF_CotacaoCompraDetalhe::HintMaterial(int row) const {
  // Values are read by row index straight from the pivot, so the hovered row need not be the
  // current one.
  if (!Q_Material->isActive() || row < 0 || row >= Q_Material->recordCount()) return {};
  auto valor = [&](const char* campo) {
    morva::db::Field* f = Q_Material->findField(QLatin1String(campo));
    return f ? Q_Material->value(row, f->index()) : QVariant();
  };
  const QVariant codigo = valor("codigo_material");
  // Read once per material while the pivot stays as it is (the hint follows the mouse).
  auto conhecido = m_solicitantes.constFind(codigo.toLongLong());
  // The requester is looked up once per material code and kept even when the query finds nothing,
  // so an empty answer is not asked for again; a null code is stored under 0.
  if (conhecido == m_solicitantes.constEnd()) {
    // Created with no parent and owned by the unique_ptr, so it is deleted when this method
    // returns.
    std::unique_ptr<Query> q(sessionQuery(nullptr, sqld::sqlSolicitante()));
    morva::db::bindValues(*q, {{QStringLiteral("ano_processo"), anoProcesso()},
                               {QStringLiteral("numero_processo"), numeroProcesso()},
                               {QStringLiteral("codigo_material"), codigo}});
    q->open();
    conhecido = m_solicitantes.insert(codigo.toLongLong(), q->isEmpty() ? QString() : q->field(0).asString());
  }
  const QString solicitante = conhecido.value();
  const QString codigoTexto = codigo.isNull() ? QString() : QString::number(codigo.toLongLong());
  return tr("Código: ") + codigoTexto + u'\n' + tr("Descrição: ") + valor("nome_material").toString() +
         QStringLiteral("\n\n") + tr("Solicitante: ") + solicitante + u'\n' + tr("Marca Solicitada: ") +
         valor("marca_solicitacao").toString();
}

// Reads the slot's percentual_menor_valor column for that row; a missing column or a null value
// gives no hint.
QString TF_CotacaoCompraDetalhe::HintPreco(int row, int n) const {
  if (!Q_Material->isActive() || row < 0 || row >= Q_Material->recordCount()) return {};
  morva::db::Field* f =
      Q_Material->findField(morva::quotation::colunaFornecedor(QStringLiteral("percentual_menor_valor"), n));
  if (!f) return {};
  const QVariant v = Q_Material->value(row, f->index());
  if (v.isNull() || !v.isValid()) return {};
  const double p = v.toDouble();
  // Zero means this slot's price is the ideal one; otherwise the magnitude is formatted with the
  // ",0.00%" pattern and the sign picks the wording: for example -3 becomes the formatted 3
  // followed by " menor que o ideal", and +3 the same number followed by " maior que o ideal".
  if (p == 0) return tr("Valor Ideal");
  const QString numero = morva::i18n::formatFloat(QStringLiteral(",0.00%"), qAbs(p));
  return p < 0 ? numero + tr(" menor que o ideal") : numero + tr(" maior que o ideal");
}
