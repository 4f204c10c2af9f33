// The quotation detail: construction of the form, the slot column sets, the
// alignment of the three grids and the hint controller. Loading is in
// TF_CotacaoCompraDetalheCarga.cpp, the commands in
// TF_CotacaoCompraDetalheComandos.cpp.
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include "boundary/shared/SharedRoutines.h"
#include "framework/records/DBControls.h"
#include "platform/db/UpdateSet.h"
#include "platform/i18n/NumberFormat.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/grid/GridAdapter.h"
#include "quotation/detail/DetalheGlyphs.h"
#include "quotation/detail/DetalheSlot.h"
#include "quotation/detail/DetalheSql.h"
#include "quotation/detail/MaterialPivot.h"
#include "quotation/records/QuotationRecords.h"

using morva::db::Query;
using morva::ui::connectGuarded;
namespace sqld = morva::quotation::detalhe;
namespace lay = morva::quotation::layout;
namespace glyphs = morva::quotation::glyphs;

namespace {

constexpr int kPausaHint = 5000;  // the hint controller's hide pause (ms)

const QColor kCorValorIdeal(0xE1, 0xFF, 0xE1);
const QColor kCorRodape(0xF0, 0xF0, 0xF0);
const QColor kCorTextoVencedor(0x00, 0x00, 0xFF);

QString sufixo(int n) { return n > 0 ? u'_' + QString::number(n) : QString(); }

// A grid of the detail: rows of 19 pixels, titles of one height, no scroll
// bars of its own (the materials scroll together; see sincronizaRolagem).
void preparaGrade(QTableView* v) {
  v->verticalHeader()->setVisible(false);
  v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  v->verticalHeader()->setMinimumSectionSize(lay::kLinhaGrade);
  v->verticalHeader()->setDefaultSectionSize(lay::kLinhaGrade);
  v->horizontalHeader()->setFixedHeight(lay::kCabecalhoGrade);
  v->horizontalHeader()->setHighlightSections(false);
  v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  v->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  v->setSelectionMode(QAbstractItemView::SingleSelection);
  v->setSelectionBehavior(QAbstractItemView::SelectItems);
  v->setWordWrap(false);
  v->setFrameShape(QFrame::NoFrame);
  v->setCornerButtonEnabled(false);
  v->setMouseTracking(true);
  v->viewport()->setMouseTracking(true);
}

QLabel* rodapeGrade(QWidget* parent, const QColor& cor) {
  auto* l = new QLabel(parent);
  l->setFixedHeight(lay::kRodapeGrade);
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, cor);
  p.setColor(QPalette::WindowText, Qt::black);  // not the frame's line colour
  l->setPalette(p);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setContentsMargins(4, 0, 6, 0);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

// A thin grey line around a grid and its footer.
void moldura(QFrame* f) {
  f->setFrameShape(QFrame::Box);
  f->setFrameShadow(QFrame::Plain);
  f->setLineWidth(1);
  QPalette p = f->palette();
  p.setColor(QPalette::WindowText, QColor(0x9A, 0x9A, 0x9A));
  f->setPalette(p);
}

void corTexto(QWidget* w, const QColor& cor) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, cor);
  w->setPalette(p);
}

void pintaFundo(QWidget* w, const QColor& cor) {
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, cor);
  w->setPalette(p);
}

QToolButton* botaoPequeno(QWidget* parent, const QString& nome, const QIcon& icone) {
  auto* b = new QToolButton(parent);
  b->setObjectName(nome);
  b->setIcon(icone);
  b->setIconSize(QSize(16, 16));
  b->setFocusPolicy(Qt::NoFocus);
  b->setAutoRaise(false);
  return b;
}

}  // namespace

// ---------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------

TF_CotacaoCompraDetalhe::Ganchos& TF_CotacaoCompraDetalhe::ganchos() {
  static Ganchos g;
  return g;
}

TF_CotacaoCompraDetalhe::TF_CotacaoCompraDetalhe(QWidget* parent) : TF_DetailGrid2(parent) {
  setObjectName(QStringLiteral("F_CotacaoCompraDetalhe"));
  texts().caption(this, [] { return tr("Detalhes Compra de Suprimentos"); });
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  resize(1280, 860);

  // Data sets of the form.
  Q_Material = sqld::novaQuery(this, {}, QStringLiteral("Q_Material"));
  Upd_Material = new morva::db::UpdateSet(this);
  Upd_Material->setObjectName(QStringLiteral("Upd_Material"));
  // The material rows are written by their own statements, one per
  // participant; the update set only keeps the pivot editable in memory.
  Upd_Material->setModifySql({QStringLiteral("/* proposal rows are written per participant */")});
  Upd_Material->setInsertSql({QStringLiteral("/* materials come from the purchase requests only */")});
  Upd_Material->setDeleteSql({QStringLiteral("/* materials leave with their requests */")});
  Q_Material->setCachedUpdates(true);
  Q_Material->setUpdateObject(Upd_Material);
  Q_Material->afterOpen = [this](Query&) { Q_MaterialAfterOpen(); };
  // A row inserted into the pivot is dropped at once: materials come only from requests.
  Q_Material->afterInsert = [](Query& q) { q.cancel(); };

  Q_TotalFornecedores = sqld::novaQuery(this, sqld::sqlTotalFornecedores(), QStringLiteral("Q_TotalFornecedores"));
  Q_VerificaConversao = sqld::novaQuery(this, morva::quotation::SqlVerificaConversao(), QStringLiteral("Q_VerificaConversao"));
  Q_Parametros = sqld::novaQuery(this, sqld::sqlParametros(), QStringLiteral("Q_Parametros"));
  Q_ExisteVencedor = sqld::novaQuery(this, sqld::sqlExisteVencedor(), QStringLiteral("Q_ExisteVencedor"));
  Q_ExisteOrdemCompra = sqld::novaQuery(this, sqld::sqlExisteOrdemCompra(), QStringLiteral("Q_ExisteOrdemCompra"));
  Q_Dados_Empresa = sqld::novaQuery(this, sqld::sqlDadosEmpresa(), QStringLiteral("Q_Dados_Empresa"));
  Q_InsereFornecedor = sqld::novaQuery(this, sqld::sqlInsereFornecedor(), QStringLiteral("Q_InsereFornecedor"));
  Q_GeraCotacao = sqld::novaQuery(this, sqld::sqlGeraCotacao(), QStringLiteral("Q_GeraCotacao"));
  Q_VerificaSolicitacao = sqld::novaQuery(this, sqld::sqlVerificaSolicitacao(), QStringLiteral("Q_VerificaSolicitacao"));
  Q_FornecedorHomologBRC =
      sqld::novaQuery(this, sqld::sqlFornecedorHomologBRC(), QStringLiteral("Q_FornecedorHomologBRC"));
  Q_TipoMaterialHomologBRC =
      sqld::novaQuery(this, sqld::sqlTipoMaterialHomologBRC(), QStringLiteral("Q_TipoMaterialHomologBRC"));

  TimerHint = new QTimer(this);
  TimerHint->setObjectName(QStringLiteral("TimerHint"));
  TimerHint->setSingleShot(true);
  TimerHint->setInterval(kPausaHint);
  connect(TimerHint, &QTimer::timeout, this, [this] { escondeHint(); });

  buildForm();

  // Leaving a grid posts the pending material row (unless a winner exists);
  // leaving a slot's fields panel posts that participant.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* depois) {
    if (!antes || !isAncestorOf(antes)) return;
    morva::ui::runGuarded(
        [&] {
          QTableView* gradeAntes = morva::ui::KeyPreview::gridOf(antes);
          if (gradeAntes && m_grades.contains(gradeAntes) && morva::ui::KeyPreview::gridOf(depois) != gradeAntes &&
              !m_temVencedor && Q_Material->isEditing())
            Q_Material->post();
          for (const auto& s : m_slots) {
            if (!s || !s->PanelFornecedorCotacao->isAncestorOf(antes)) continue;
            if (depois && s->PanelFornecedorCotacao->isAncestorOf(depois)) continue;
            if (s->Q_Fornecedor->isActive() && s->Q_Fornecedor->isEditing()) s->Q_Fornecedor->post();
          }
        },
        this);
  });

  // The observation and closing dialogs live as long as the form.
  if (ganchos().CriaObservacao) m_observacao = ganchos().CriaObservacao(*this);
  if (ganchos().CriaFechamento) m_fechamento = ganchos().CriaFechamento(*this);
  FUltimoIndiceFornecedorCriado = 0;
}

TF_CotacaoCompraDetalhe::~TF_CotacaoCompraDetalhe() {
  // The controls go away from here on: no focus change concerns the form any more.
  disconnect(qApp, nullptr, this, nullptr);
  escondeHint();
}

void TF_CotacaoCompraDetalhe::buildForm() {
  morva::i18n::FormTexts& t = texts();

  // Tool bar: the record form's buttons, then the commands of the process.
  B_Localiza = addToolButton(QStringLiteral("B_Localiza"), glyphs::atualiza(), B_Sair);
  t.caption(B_Localiza, [] { return tr("Localiza"); });
  t.hint(B_Localiza, [] { return tr("Atualiza Tela"); });
  addToolDivider(QStringLiteral("Divisor1"), B_Sair);
  b_EnviarConvite = addToolButton(QStringLiteral("b_EnviarConvite"), glyphs::convites(), B_Sair);
  t.caption(b_EnviarConvite, [] { return tr("Enviar Convites"); });
  b_vencedor = addToolButton(QStringLiteral("b_vencedor"), glyphs::vencedor(), B_Sair);
  t.caption(b_vencedor, [] { return tr("&Obter Vencedor"); });
  b_FecharCotacao = addToolButton(QStringLiteral("b_FecharCotacao"), glyphs::fecharCompra(), B_Sair);
  t.caption(b_FecharCotacao, [] { return tr("&Fechar Compra"); });
  addToolDivider(QStringLiteral("Divisor2"), B_Sair);
  // The commands of this form carry longer captions than the 70-pixel buttons hold.
  for (QToolButton* b : {B_Localiza, b_EnviarConvite, b_vencedor, b_FecharCotacao}) {
    b->setFixedWidth(b == B_Localiza ? 86 : 128);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  }
  connectGuarded(B_Localiza, &QToolButton::clicked, this, &TF_CotacaoCompraDetalhe::B_LocalizaClick);
  connectGuarded(b_EnviarConvite, &QToolButton::clicked, this, &TF_CotacaoCompraDetalhe::b_EnviarConviteClick);
  connectGuarded(b_vencedor, &QToolButton::clicked, this, &TF_CotacaoCompraDetalhe::b_vencedorClick);
  connectGuarded(b_FecharCotacao, &QToolButton::clicked, this, &TF_CotacaoCompraDetalhe::b_FecharCotacaoClick);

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
  sbFornecedores->setWidgetResizable(false);
  sbFornecedores->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sbFornecedores->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  sbFornecedores->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  pnlFornecedores = new QWidget;
  pnlFornecedores->setObjectName(QStringLiteral("pnlFornecedores"));
  pnlFornecedores->resize(1, 1);
  sbFornecedores->setWidget(pnlFornecedores);
  sbFornecedores->viewport()->installEventFilter(this);
  sbFornecedores->installEventFilter(this);
  linha->addWidget(sbFornecedores, 1);

  m_colunaDireita = buildRightColumn();
  linha->addWidget(m_colunaDireita);
  corpo->addWidget(centro, 1);

  // The template column set: never shown; the slots are built like it.
  m_templateHost = new QWidget(this);
  m_templateHost->setObjectName(QStringLiteral("pnlModeloFornecedor"));
  m_templateHost->hide();
  m_template = buildSlot(0, m_templateHost);
  pnlFornecedor = m_template->pnlFornecedor;
  Q_Fornecedor = m_template->Q_Fornecedor;
  Upd_Fornecedor = m_template->Upd_Fornecedor;
  Q_PrazoPagamento = m_template->Q_PrazoPagamento;
  pnlFornecedor->setProperty("tag", -1);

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
    if (maiusculo == texto) return;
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
  edtLocalEntrega->installEventFilter(this);
  edtLocalEntrega->OnExit = [this](QObject*) { edtLocalEntregaExit(); };
  b_Local = botaoPequeno(host, QStringLiteral("b_Local"), glyphs::lupa());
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
  g->setColumnStretch(3, 1);
  g->setColumnStretch(9, 1);
  lblOrdemCompra->hide();
  edtOrdemCompra->hide();
  lblDestino->hide();
  edtDestino->hide();
  FirstTabField = edtDescricao;
}

QWidget* TF_CotacaoCompraDetalhe::buildLeftColumn() {
  morva::i18n::FormTexts& t = texts();
  auto* coluna = new QWidget;
  coluna->setObjectName(QStringLiteral("pnlMateriais"));
  coluna->setFixedWidth(lay::kLarguraEsquerda);
  auto* v = new QVBoxLayout(coluna);
  v->setContentsMargins(0, 0, 4, 0);
  v->setSpacing(0);

  // The strip beside the participant headers: request and participant commands.
  auto* topo = new QWidget(coluna);
  topo->setObjectName(QStringLiteral("pnlComandosMaterial"));
  topo->setFixedHeight(lay::kTopo);
  auto* h = new QHBoxLayout(topo);
  h->setContentsMargins(0, 0, 0, 6);
  h->setSpacing(4);
  h->setAlignment(Qt::AlignBottom);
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
  imgBRCFOOD->hide();
  h->addSpacing(6);
  h->addWidget(imgBRCFOOD, 0, Qt::AlignBottom);
  h->addStretch(1);
  SpeedButton3 = botao(QStringLiteral("SpeedButton3"), glyphs::inicioFornecedores());
  t.hint(SpeedButton3, [] { return tr("Inicio dos Fornecedores"); });
  SpeedButton2 = botao(QStringLiteral("SpeedButton2"), glyphs::finalFornecedores());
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
    auto& d = DBGridMaterial->addButton(QStringLiteral("btnUltimasCompras"), [] { return QString(); },
                                        [] { return QStringLiteral("..."); });
    d.width = 24;
    auto& k = DBGridMaterial->addColumn(QStringLiteral("codigo_material"), [] { return tr("Código"); });
    k.visible = false;
  }
  cxGridMaterial->horizontalHeader()->setStretchLastSection(false);
  connectGuarded(DBGridMaterial, &morva::ui::GridAdapter::buttonClicked, this,
                 [this](const QString&, int) { UltimasComprasClick(); });
  cxGridMaterial->viewport()->installEventFilter(this);
  vq->addWidget(cxGridMaterial, 1);
  m_rodapeMaterial = rodapeGrade(quadro, kCorRodape);
  m_rodapeMaterial->setObjectName(QStringLiteral("lblRodapeMaterial"));
  m_rodapeMaterial->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  vq->addWidget(m_rodapeMaterial);
  m_grades << cxGridMaterial;
  sincronizaRolagem(cxGridMaterial);
  v->addWidget(quadro, 1);

  // The captions of the participant fields, row by row with the slot panels.
  auto* legendas = new QWidget(coluna);
  legendas->setObjectName(QStringLiteral("pnlLegendasFornecedor"));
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
  const int largura = lay::kLarguraEsquerda - 12;
  for (const Legenda& l : lista) {
    auto* r = new QLabel(legendas);
    r->setObjectName(QLatin1String(l.nome));
    r->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    r->setGeometry(0, lay::yCampo(l.linha), largura, lay::kAlturaCampo);
    t.caption(r, l.texto);
  }
  auto* formato = new QLabel(legendas);
  formato->setObjectName(QStringLiteral("lblLegFormatoEnvio"));
  formato->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  formato->setGeometry(0, lay::alturaCampos() + lay::yBotao(0), largura, lay::kAlturaBotao);
  t.caption(formato, [] { return tr("Formato Envio"); });
  auto* linhaSeparadora = new QFrame(legendas);
  linhaSeparadora->setFrameShape(QFrame::HLine);
  linhaSeparadora->setFrameShadow(QFrame::Sunken);
  linhaSeparadora->setGeometry(0, 0, lay::kLarguraEsquerda - 4, 2);
  v->addWidget(legendas);
  return coluna;
}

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
  cxGridValorIdeal = new QTableView(quadro);
  cxGridValorIdeal->setObjectName(QStringLiteral("cxGridValorIdeal"));
  preparaGrade(cxGridValorIdeal);
  // The grid at the far right shows the scroll bar of all of them.
  cxGridValorIdeal->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  QPalette p = cxGridValorIdeal->palette();
  p.setColor(QPalette::Base, kCorValorIdeal);
  cxGridValorIdeal->setPalette(p);
  DBGridValorIdeal = new morva::ui::GridAdapter(cxGridValorIdeal, Q_Material);
  DBGridValorIdeal->setObjectName(QStringLiteral("DBGridValorIdeal"));
  auto& c = DBGridValorIdeal->addColumn(QStringLiteral("menor_valor"), [] { return tr("Valor Ideal"); });
  c.readOnly = true;
  cxGridValorIdeal->horizontalHeader()->setStretchLastSection(true);
  DBGridValorIdeal->setCellStyle([](int, const morva::ui::GridColumn&, morva::ui::CellStyle& s) {
    s.background = kCorValorIdeal;
  });
  vq->addWidget(cxGridValorIdeal, 1);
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
// Slot column sets
// ---------------------------------------------------------------------------

QColor TF_CotacaoCompraDetalhe::corSlot(int n) {
  return n % 2 == 1 ? QColor(0xD7, 0xFF, 0xFF) : QColor(0xFF, 0xFF, 0xCE);
}

QColor TF_CotacaoCompraDetalhe::corVencedor(int n) {
  return n % 2 == 1 ? QColor(0x00, 0xFF, 0xFF) : QColor(0xFF, 0xFF, 0x80);
}

std::unique_ptr<TF_CotacaoCompraDetalhe::Slot> TF_CotacaoCompraDetalhe::buildSlot(int n, QWidget* parent) {
  using morva::quotation::TDataSource;
  morva::i18n::FormTexts& t = texts();
  auto s = std::make_unique<Slot>();
  s->n = n;
  const QString sfx = sufixo(n);
  auto nome = [&](const char* base) { return QLatin1String(base) + sfx; };

  // --- data sets ---------------------------------------------------------------
  s->Upd_Fornecedor = new morva::db::UpdateSet(this);
  s->Upd_Fornecedor->setObjectName(nome("Upd_Fornecedor"));
  s->Upd_Fornecedor->setModifySql(sqld::sqlFornecedorModify());
  s->Upd_Fornecedor->setInsertSql(sqld::sqlFornecedorInsert());
  s->Upd_Fornecedor->setDeleteSql(sqld::sqlFornecedorDelete());
  s->Q_Fornecedor = sqld::novaQuery(this, sqld::sqlFornecedor(), nome("Q_Fornecedor"));
  s->Q_Fornecedor->setCachedUpdates(true);
  s->Q_Fornecedor->setUpdateObject(s->Upd_Fornecedor);
  s->DS_Fornecedor = new TDataSource(this, nome("DS_Fornecedor"), s->Q_Fornecedor);
  s->Q_PrazoPagamento = sqld::novaQuery(this, sqld::sqlPrazoPagamento(), nome("Q_PrazoPagamento"));
  s->DS_PrazoPagamento = new TDataSource(this, nome("DS_PrazoPagamento"), s->Q_PrazoPagamento);
  Query* q = s->Q_Fornecedor;

  const QColor cor = n > 0 ? corSlot(n) : corSlot(1);

  // --- the column ----------------------------------------------------------------
  s->pnlFornecedor = new QFrame(parent);
  s->pnlFornecedor->setObjectName(nome("pnlFornecedor"));
  s->pnlFornecedor->setFixedWidth(lay::kLarguraSlot);
  s->pnlFornecedor->setFrameShape(QFrame::NoFrame);
  pintaFundo(s->pnlFornecedor, cor);
  s->pnlFornecedor->setProperty("tag", -1);
  auto* v = new QVBoxLayout(s->pnlFornecedor);
  v->setContentsMargins(3, 0, 3, 0);
  v->setSpacing(0);

  s->pnlMovimentacao = new QWidget(s->pnlFornecedor);
  s->pnlMovimentacao->setObjectName(nome("pnlMovimentacao"));
  auto* hm = new QHBoxLayout(s->pnlMovimentacao);
  hm->setContentsMargins(0, 0, 0, 0);
  s->btnMoveEsquerda = new QToolButton(s->pnlMovimentacao);
  s->btnMoveEsquerda->setObjectName(nome("btnMoveEsquerda"));
  s->btnMoveEsquerda->setText(QStringLiteral("<<"));
  s->btnMoveDireita = new QToolButton(s->pnlMovimentacao);
  s->btnMoveDireita->setObjectName(nome("btnMoveDireita"));
  s->btnMoveDireita->setText(QStringLiteral(">>"));
  hm->addWidget(s->btnMoveEsquerda);
  hm->addStretch(1);
  hm->addWidget(s->btnMoveDireita);
  s->pnlMovimentacao->hide();
  v->addWidget(s->pnlMovimentacao);

  // Header: supplier, seller, status picture, remove button.
  s->PanelFornecedor = new QWidget(s->pnlFornecedor);
  s->PanelFornecedor->setObjectName(nome("PanelFornecedor"));
  s->PanelFornecedor->setFixedHeight(lay::kTopo);
  auto* gh = new QGridLayout(s->PanelFornecedor);
  gh->setContentsMargins(4, 6, 2, 6);
  gh->setHorizontalSpacing(6);
  gh->setVerticalSpacing(1);
  s->txtRazaoFornecedor = new QLabel(s->PanelFornecedor);
  s->txtRazaoFornecedor->setObjectName(nome("txtRazaoFornecedor"));
  QFont negrito = s->txtRazaoFornecedor->font();
  negrito.setBold(true);
  negrito.setPointSizeF(negrito.pointSizeF() + 1);
  s->txtRazaoFornecedor->setFont(negrito);
  corTexto(s->txtRazaoFornecedor, QColor(0x0B, 0x3D, 0x91));
  s->txtRazaoFornecedor->setCursor(Qt::PointingHandCursor);
  s->txtRazaoFornecedor->installEventFilter(this);
  s->txtVendedorFornecedor = new QLabel(s->PanelFornecedor);
  s->txtVendedorFornecedor->setObjectName(nome("txtVendedorFornecedor"));
  corTexto(s->txtVendedorFornecedor, QColor(0x40, 0x40, 0x40));
  s->imgFornecedor = new QLabel(s->PanelFornecedor);
  s->imgFornecedor->setObjectName(nome("imgFornecedor"));
  s->imgFornecedor->setFixedSize(24, 24);
  s->btnExcluiFornecedor = botaoPequeno(s->PanelFornecedor, nome("btnExcluiFornecedor"), glyphs::excluiFornecedor());
  s->btnExcluiFornecedor->setFixedSize(26, 26);
  s->btnExcluiFornecedor->setAutoRaise(true);
  t.hint(s->btnExcluiFornecedor, [] { return tr("Excluir Participante"); });
  gh->addWidget(s->txtRazaoFornecedor, 0, 0);
  gh->addWidget(s->txtVendedorFornecedor, 1, 0);
  gh->addWidget(s->imgFornecedor, 0, 1, 2, 1, Qt::AlignVCenter);
  gh->addWidget(s->btnExcluiFornecedor, 0, 2, 2, 1, Qt::AlignVCenter);
  gh->setColumnStretch(0, 1);
  v->addWidget(s->PanelFornecedor);

  // The grid over the material pivot.
  s->cxGrid = new QFrame(s->pnlFornecedor);
  s->cxGrid->setObjectName(nome("cxGrid"));
  moldura(s->cxGrid);
  auto* vg = new QVBoxLayout(s->cxGrid);
  vg->setContentsMargins(1, 1, 1, 1);
  vg->setSpacing(0);
  s->cxGridFor = new QTableView(s->cxGrid);
  s->cxGridFor->setObjectName(nome("cxGridFor"));
  preparaGrade(s->cxGridFor);
  {
    QPalette p = s->cxGridFor->palette();
    p.setColor(QPalette::Base, cor);
    s->cxGridFor->setPalette(p);
  }
  vg->addWidget(s->cxGridFor, 1);
  s->rodape = rodapeGrade(s->cxGrid, cor.darker(106));
  s->rodape->setObjectName(nome("lblRodapeFornecedor"));
  vg->addWidget(s->rodape);
  v->addWidget(s->cxGrid, 1);
  if (n > 0) {
    auto col = [n](const char* c) { return morva::quotation::colunaFornecedor(QLatin1String(c), n); };
    s->grade = new morva::ui::GridAdapter(s->cxGridFor, Q_Material);
    s->grade->setObjectName(nome("DBGridFor"));
    struct Coluna {
      const char* campo;
      morva::i18n::TextSource titulo;
      int largura;
    };
    const Coluna colunas[] = {
        {"quantidade_compra", [] { return tr("Disp."); }, 56},
        {"valor_unitario", [] { return tr("Unitário"); }, 84},
        {"percentual_icms", [] { return tr("%ICMS"); }, 46},
        {"valor_imposto", [] { return tr("IPI"); }, 44},
        {"valor_icms_st", [] { return tr("ST"); }, 44},
    };
    for (const Coluna& c : colunas) s->grade->addColumn(col(c.campo), c.titulo).width = c.largura;
    auto& tipo = s->grade->addDropDown(col("tipo_imposto"), [] { return tr("Tipo"); },
                                       [] { return QStringList{QStringLiteral("%"), QStringLiteral("$")}; });
    tipo.width = 38;
    tipo.alignment = Qt::AlignCenter;
    s->grade->addColumn(col("valor_acrescimo"), [] { return tr("Acresc"); }).width = 50;
    s->grade->addColumn(col("valor_desconto"), [] { return tr("Desc"); }).width = 50;
    auto& total = s->grade->addColumn(col("valor_total"), [] { return tr("Total"); });
    total.width = 84;
    total.readOnly = true;
    s->grade->addColumn(col("marca"), [] { return tr("Marca"); }).width = 70;
    auto& venc = s->grade->addColumn(QStringLiteral("vencedor"), [] { return QString(); });
    venc.visible = false;
    venc.readOnly = true;
    auto& vencN = s->grade->addColumn(col("vencedor"), [] { return QString(); });
    vencN.visible = false;
    vencN.readOnly = true;
    s->cxGridFor->horizontalHeader()->setStretchLastSection(true);
    s->grade->setCellStyle([this, n](int row, const morva::ui::GridColumn&, morva::ui::CellStyle& st) {
      if (vencedorCelula(row, n)) {
        st.background = corVencedor(n);
        st.text = kCorTextoVencedor;
        st.bold = true;
      } else {
        st.background = corSlot(n);
      }
    });
    s->cxGridFor->viewport()->installEventFilter(this);
    m_grades << s->cxGridFor;
    sincronizaRolagem(s->cxGridFor);
  }

  // --- participant fields (rows line up with the captions on the left) -----------
  s->PanelFornecedorCotacao = new QWidget(s->pnlFornecedor);
  s->PanelFornecedorCotacao->setObjectName(nome("PanelFornecedorCotacao"));
  s->PanelFornecedorCotacao->setFixedHeight(lay::alturaCampos());
  QWidget* pc = s->PanelFornecedorCotacao;
  const int largura = lay::kLarguraSlot - 6;
  const int h = lay::kAlturaCampo;
  auto edit = [&](const char* base, const char* campo, int linha, int x, int w) {
    auto* e = new TDBEdit(pc);
    e->setObjectName(nome(base));
    e->setGeometry(x, lay::yCampo(linha), w, h);
    if (n > 0) e->setDataSource(q, QLatin1String(campo));
    return e;
  };
  auto rotulo = [&](QWidget* p, const char* base, int linha, int x, int w) {
    auto* l = new QLabel(p);
    l->setObjectName(nome(base));
    l->setGeometry(x, lay::yCampo(linha), w, h);
    return l;
  };
  auto lupa = [&](QWidget* p, const char* base, int linha, int x) {
    auto* b = botaoPequeno(p, nome(base), glyphs::lupa());
    b->setGeometry(x, lay::yCampo(linha), 24, h);
    return b;
  };
  auto tipoValor = [&](const char* base, int linha, int x) {
    auto* c = new QComboBox(pc);
    c->setObjectName(nome(base));
    c->addItems({QStringLiteral("%"), QStringLiteral("$")});
    c->setGeometry(x, lay::yCampo(linha), 52, h);
    return c;
  };

  s->edtLocalEntrega = edit("edtLocalEntrega", "sequencial_local_entrega", 0, 4, 64);
  s->btnLocalEntrega = lupa(pc, "btnLocalEntrega", 0, 70);
  s->txtLocalEntrega = rotulo(pc, "txtLocalEntrega", 0, 100, largura - 104);
  s->edtPrazoEntrega = edit("edtPrazoEntrega", "prazo_entrega", 1, 4, 64);
  s->txtPrazoEntrega = rotulo(pc, "txtPrazoEntrega", 1, 74, largura - 78);
  s->edtValidade = edit("edtValidade", "data_validade", 2, 4, 94);
  s->cmbPrazoPagamento = new QComboBox(pc);
  s->cmbPrazoPagamento->setObjectName(nome("cmbPrazoPagamento"));
  s->cmbPrazoPagamento->setGeometry(4, lay::yCampo(3), 330, h);
  s->btnCadastroPrazoPagamento = botaoPequeno(pc, nome("btnCadastroPrazoPagamento"), glyphs::adicionaSolicitacao());
  s->btnCadastroPrazoPagamento->setGeometry(338, lay::yCampo(3), 24, h);
  t.hint(s->btnCadastroPrazoPagamento, [] { return tr("Cadastrar Condições de Pagamento"); });
  s->edtMoeda = edit("edtMoeda", "codigo_moeda", 4, 4, 64);
  s->btnMoeda = lupa(pc, "btnMoeda", 4, 70);
  s->txtMoeda = rotulo(pc, "txtMoeda", 4, 100, largura - 104);
  s->rdgFretePorConta = new QWidget(pc);
  s->rdgFretePorConta->setObjectName(nome("rdgFretePorConta"));
  s->rdgFretePorConta->setProperty("radioGroup", true);
  s->rdgFretePorConta->setGeometry(4, lay::yCampo(5), 360, h);
  {
    auto* hr = new QHBoxLayout(s->rdgFretePorConta);
    hr->setContentsMargins(2, 0, 0, 0);
    hr->setSpacing(12);
    s->rbEmitente = new QRadioButton(s->rdgFretePorConta);
    s->rbEmitente->setObjectName(nome("rbEmitente"));
    s->rbDestinatario = new QRadioButton(s->rdgFretePorConta);
    s->rbDestinatario->setObjectName(nome("rbDestinatario"));
    s->rbRetirar = new QRadioButton(s->rdgFretePorConta);
    s->rbRetirar->setObjectName(nome("rbRetirar"));
    t.caption(s->rbEmitente, [] { return morva::quotation::tipoFreteLabel(morva::quotation::TipoFrete::Emitente); });
    t.caption(s->rbDestinatario,
              [] { return morva::quotation::tipoFreteLabel(morva::quotation::TipoFrete::Destinatario); });
    t.caption(s->rbRetirar, [] { return morva::quotation::tipoFreteLabel(morva::quotation::TipoFrete::ARetirar); });
    hr->addWidget(s->rbEmitente);
    hr->addWidget(s->rbDestinatario);
    hr->addWidget(s->rbRetirar);
    hr->addStretch(1);
  }
  s->edtValorFrete = edit("edtValorFrete", "valor_frete", 6, 4, 94);
  s->edtObservacao = edit("edtObservacao", "observacao_fornecedor", 7, 4, largura - 38);
  s->btnObservacao = botaoPequeno(pc, nome("btnObservacao"), glyphs::lupa());
  s->btnObservacao->setGeometry(largura - 30, lay::yCampo(7), 24, h);
  t.hint(s->btnObservacao, [] { return tr("Alterar Observações"); });
  s->txtCifraMoeda = rotulo(pc, "txtCifraMoeda", 8, 6, 40);
  s->txtValorTotal = rotulo(pc, "txtValorTotal", 8, 48, 150);
  s->txtValorTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  {
    QFont f = s->txtValorTotal->font();
    f.setBold(true);
    s->txtValorTotal->setFont(f);
    s->txtCifraMoeda->setFont(f);
  }
  s->edtDesconto = edit("edtDesconto", "desconto", 9, 4, 94);
  s->edtTipoDesconto = tipoValor("edtTipoDesconto", 9, 102);
  s->edtAcrescimo = edit("edtAcrescimo", "acrescimo", 10, 4, 94);
  s->edtTipoAcrescimo = tipoValor("edtTipoAcrescimo", 10, 102);
  s->pnlAnexoFornecedor = new QWidget(pc);
  s->pnlAnexoFornecedor->setObjectName(nome("pnlAnexoFornecedor"));
  s->pnlAnexoFornecedor->setGeometry(0, lay::yCampo(11), largura, h);
  s->lblAnexo = new QLabel(s->pnlAnexoFornecedor);
  s->lblAnexo->setObjectName(nome("lblAnexo"));
  s->lblAnexo->setGeometry(6, 0, 48, h);
  t.caption(s->lblAnexo, [] { return tr("Anexo"); });
  s->btnAdicDocumento = new QToolButton(s->pnlAnexoFornecedor);
  s->btnAdicDocumento->setObjectName(nome("btnAdicDocumento"));
  s->btnAdicDocumento->setText(QStringLiteral("+"));
  s->btnAdicDocumento->setGeometry(56, 0, 24, h);
  s->btnExcDocumento = new QToolButton(s->pnlAnexoFornecedor);
  s->btnExcDocumento->setObjectName(nome("btnExcDocumento"));
  s->btnExcDocumento->setText(QStringLiteral("-"));
  s->btnExcDocumento->setGeometry(82, 0, 24, h);
  s->txtAnexo = new QLabel(s->pnlAnexoFornecedor);
  s->txtAnexo->setObjectName(nome("txtAnexo"));
  s->txtAnexo->setGeometry(112, 0, largura - 116, h);
  corTexto(s->txtAnexo, QColor(0x0B, 0x3D, 0x91));
  {
    QFont f = s->txtAnexo->font();
    f.setUnderline(true);
    s->txtAnexo->setFont(f);
  }
  s->txtAnexo->setCursor(Qt::PointingHandCursor);
  s->txtAnexo->installEventFilter(this);
  v->addWidget(s->PanelFornecedorCotacao);

  // --- buttons -----------------------------------------------------------------
  s->PanelFornecedorBotoes = new QWidget(s->pnlFornecedor);
  s->PanelFornecedorBotoes->setObjectName(nome("PanelFornecedorBotoes"));
  s->PanelFornecedorBotoes->setFixedHeight(lay::alturaBotoes());
  QWidget* pb = s->PanelFornecedorBotoes;
  const int hb = lay::kAlturaBotao;
  s->ComboProposta = new QComboBox(pb);
  s->ComboProposta->setObjectName(nome("ComboProposta"));
  s->ComboProposta->setGeometry(4, lay::yBotao(0), 110, hb);
  s->cmbFormatoAnexo = new QComboBox(pb);
  s->cmbFormatoAnexo->setObjectName(nome("cmbFormatoAnexo"));
  s->cmbFormatoAnexo->addItems({QStringLiteral("PDF"), QStringLiteral("Excel")});
  s->cmbFormatoAnexo->setCurrentIndex(0);
  s->cmbFormatoAnexo->setGeometry(118, lay::yBotao(0), 72, hb);
  s->btnEnviarProposta = new QPushButton(pb);
  s->btnEnviarProposta->setObjectName(nome("btnEnviarProposta"));
  s->btnEnviarProposta->setIcon(glyphs::envelope());
  s->btnEnviarProposta->setGeometry(194, lay::yBotao(0), 150, hb);
  t.caption(s->btnEnviarProposta, [] { return tr("Enviar Proposta"); });
  s->lblCreditoFornecedor = new QLabel(pb);
  s->lblCreditoFornecedor->setObjectName(nome("lblCreditoFornecedor"));
  s->lblCreditoFornecedor->setGeometry(largura - 150, lay::yBotao(0), 146, hb);
  s->lblCreditoFornecedor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  corTexto(s->lblCreditoFornecedor, QColor(0xC6, 0x28, 0x28));
  {
    QFont f = s->lblCreditoFornecedor->font();
    f.setBold(true);
    s->lblCreditoFornecedor->setFont(f);
  }
  s->lblCreditoFornecedor->setCursor(Qt::PointingHandCursor);
  s->lblCreditoFornecedor->installEventFilter(this);
  t.caption(s->lblCreditoFornecedor, [] { return tr("Existem Créditos..."); });
  s->lblCreditoFornecedor->hide();
  s->btnVencedor = new QPushButton(pb);
  s->btnVencedor->setObjectName(nome("btnVencedor"));
  s->btnVencedor->setGeometry(4, lay::yBotao(1), 140, hb);
  t.caption(s->btnVencedor, [] { return tr("Alterar Vencedor"); });
  t.hint(s->btnVencedor, [] { return tr("Alterar o vencedor"); });
  s->btnAlteraVencedor = new QPushButton(pb);
  s->btnAlteraVencedor->setObjectName(nome("btnAlteraVencedor"));
  s->btnAlteraVencedor->setGeometry(148, lay::yBotao(1), 150, hb);
  t.caption(s->btnAlteraVencedor, [] { return tr("Adicionar Vencedor"); });
  t.hint(s->btnAlteraVencedor, [] { return tr("Adicionar/Remover Vencedor"); });
  s->btnEncerrarCotacao = new QPushButton(pb);
  s->btnEncerrarCotacao->setObjectName(nome("btnEncerrarCotacao"));
  s->btnEncerrarCotacao->setGeometry(largura - 240, lay::yBotao(1), 236, hb);
  s->btnEncerrarCotacao->setIcon(glyphs::encerrar());
  t.caption(s->btnEncerrarCotacao, [sp = s.get()] { return textoEncerrarCotacao(sp->situacao); });
  t.hint(s->imgFornecedor, [sp = s.get()] { return hintSituacao(sp->situacao); });
  v->addWidget(s->PanelFornecedorBotoes);

  if (n == 0) return s;

  // --- bindings and handlers of a real slot -----------------------------------------
  Slot* sp = s.get();
  const auto aoMudar = [this, q](std::function<void()> f) {
    connect(q, &Query::rowsReset, this, f);
    connect(q, &Query::currentRowChanged, this, f);
    connect(q, &Query::rowChanged, this, f);
    connect(q, &Query::stateChanged, this, f);
  };
  aoMudar([this, n] {
    if (Slot* s = slot(n); s && !s->abrindo) atualizaRotulosFornecedor(n);
  });
  connect(s->Q_PrazoPagamento, &Query::rowsReset, this, [this, n] { atualizaPrazoPagamento(n); });

  q->afterOpen = [this, n](Query&) { Q_FornecedorAfterOpen(n); };
  q->beforePost = [this, n](Query& f) {
    Slot* s = slot(n);
    // The sending format and the discount kinds as the combos show them.
    const int formato = s->ComboProposta->currentIndex();
    if (formato >= 0 && formato <= 2)
      f.fieldByName(QStringLiteral("formato_envio"))
          .setValue(morva::quotation::formatoEnvioCodigo(morva::quotation::FormatoEnvio(formato)));
    f.fieldByName(QStringLiteral("tipo_desconto"))
        .setValue(morva::quotation::tipoValorCodigo(s->edtTipoDesconto->currentText()));
    f.fieldByName(QStringLiteral("tipo_acrescimo"))
        .setValue(morva::quotation::tipoValorCodigo(s->edtTipoAcrescimo->currentText()));
    // A closed proposal must still be valid.
    if (f.isModified() && f.fieldByName(QStringLiteral("encerrada")).asInteger() == 1) {
      const QVariant validade = f.fieldByName(QStringLiteral("data_validade")).value();
      if (!validade.isNull() && validade.toDateTime().date() < morva::GetServerDateTime().date()) {
        morva::ui::dialogs().error(tr("A Data de Validade deve ser maior ou igual a data atual! "));
        f.fieldByName(QStringLiteral("encerrada")).setValue(0);
        morva::ui::silentAbort();
      }
    }
    // Nothing changes once the quotation has a winner.
    Q_ExisteVencedor->close();
    Q_ExisteVencedor->paramByName(QStringLiteral("id_cotacao_compra")).setValue(idCotacaoCompra());
    Q_ExisteVencedor->open();
    if (!Q_ExisteVencedor->isEmpty()) {
      morva::ui::dialogs().information(tr("Não é possível alterar os dados, a cotação está encerrada!"));
      morva::ui::silentAbort();
    }
  };
  q->afterPost = [this, n](Query& f) {
    if (!f.updatesPending()) return;
    GravaFornecedor(n);
  };

  const auto editaCampo = [this, n](const char* campo, const QVariant& valor) {
    Slot* s = slot(n);
    if (!s || s->preenchendo || !s->Q_Fornecedor->isActive() || s->Q_Fornecedor->isEmpty()) return;
    s->Q_Fornecedor->edit();
    s->Q_Fornecedor->fieldByName(QLatin1String(campo)).setValue(valor);
  };
  connectGuarded(s->cmbPrazoPagamento, &QComboBox::activated, this, [this, n, editaCampo](int i) {
    Slot* s = slot(n);
    editaCampo("id_condicao_pagamento_compra", s->cmbPrazoPagamento->itemData(i));
    editaCampo("descricao_condicao_pagamento",
               i > 0 ? QVariant(s->cmbPrazoPagamento->itemText(i)) : QVariant());
  });
  connectGuarded(s->edtTipoDesconto, &QComboBox::activated, this, [editaCampo, sp](int i) {
    editaCampo("tipo_desconto", morva::quotation::tipoValorCodigo(sp->edtTipoDesconto->itemText(i)));
  });
  connectGuarded(s->edtTipoAcrescimo, &QComboBox::activated, this, [editaCampo, sp](int i) {
    editaCampo("tipo_acrescimo", morva::quotation::tipoValorCodigo(sp->edtTipoAcrescimo->itemText(i)));
  });
  const auto frete = [this, n, editaCampo](const char* codigo) {
    editaCampo("tipo_frete", QString::fromLatin1(codigo));
    rdgFretePorContaClick(n);
  };
  connectGuarded(s->rbEmitente, &QRadioButton::clicked, this, [frete] { frete("C"); });
  connectGuarded(s->rbDestinatario, &QRadioButton::clicked, this, [frete] { frete("F"); });
  connectGuarded(s->rbRetirar, &QRadioButton::clicked, this, [frete] { frete("R"); });
  connectGuarded(s->ComboProposta, &QComboBox::activated, this, [this, n, editaCampo](int i) {
    if (i >= 0 && i <= 2)
      editaCampo("formato_envio", morva::quotation::formatoEnvioCodigo(morva::quotation::FormatoEnvio(i)));
    ComboPropostaClick(n);
  });
  connectGuarded(s->btnExcluiFornecedor, &QToolButton::clicked, this, [this, n] { btnExcluiFornecedorClick(n); });
  connectGuarded(s->btnObservacao, &QToolButton::clicked, this, [this, n] { btnObservacaoClick(n); });
  const auto gancho = [this, n](std::function<void(TF_CotacaoCompraDetalhe&, int)> Ganchos::*membro) {
    return [this, n, membro] {
      if (const auto& g = ganchos().*membro) g(*this, n);
    };
  };
  connectGuarded(s->btnLocalEntrega, &QToolButton::clicked, this, gancho(&Ganchos::LocalEntregaFornecedor));
  connectGuarded(s->btnMoeda, &QToolButton::clicked, this, gancho(&Ganchos::MoedaFornecedor));
  connectGuarded(s->btnCadastroPrazoPagamento, &QToolButton::clicked, this,
                 [this, n, g = gancho(&Ganchos::CadastroPrazoPagamento)] {
                   PostaMaterial();
                   g();
                 });
  connectGuarded(s->btnAdicDocumento, &QToolButton::clicked, this, gancho(&Ganchos::IncluirAnexo));
  connectGuarded(s->btnExcDocumento, &QToolButton::clicked, this, gancho(&Ganchos::ExcluirAnexo));
  connectGuarded(s->btnEnviarProposta, &QPushButton::clicked, this, gancho(&Ganchos::EnviarProposta));
  connectGuarded(s->btnVencedor, &QPushButton::clicked, this, gancho(&Ganchos::AlterarVencedor));
  connectGuarded(s->btnAlteraVencedor, &QPushButton::clicked, this, gancho(&Ganchos::AdicionarVencedor));
  connectGuarded(s->btnEncerrarCotacao, &QPushButton::clicked, this, gancho(&Ganchos::EncerrarCotacao));
  return s;
}

QString TF_CotacaoCompraDetalhe::textoEncerrarCotacao(int situacao) {
  return situacao == 3 ? tr("Desfazer Encerramento Cotação") : tr("Encerrar Cotação");
}

QString TF_CotacaoCompraDetalhe::hintSituacao(int situacao) {
  switch (situacao) {
    case 1: return tr("Liberado para digitação de preços");
    case 2: return tr("Fornecedor finalizou digitação");
    case 3: return tr("Cotação encerrada");
    default: return QString();
  }
}

TF_CotacaoCompraDetalhe::Slot* TF_CotacaoCompraDetalhe::slot(int n) const {
  if (n < 1 || n > int(m_slots.size())) return nullptr;
  return m_slots[size_t(n - 1)].get();
}

bool TF_CotacaoCompraDetalhe::slotComFornecedor(int n) const {
  Slot* s = slot(n);
  return s && n <= m_numFornecedores && s->Q_Fornecedor->isActive() && !s->Q_Fornecedor->isEmpty();
}

morva::db::Query* TF_CotacaoCompraDetalhe::QueryFornecedor(int n) const {
  Slot* s = slot(n);
  return s ? s->Q_Fornecedor : nullptr;
}

int TF_CotacaoCompraDetalhe::TagFornecedor(int n) const {
  Slot* s = slot(n);
  return s ? s->pnlFornecedor->property("tag").toInt() : -1;
}

QString TF_CotacaoCompraDetalhe::SufixoNomeComponente(const QString& nome) {
  const int i = nome.lastIndexOf(u'_');
  return i < 0 ? nome : nome.mid(i);
}

int TF_CotacaoCompraDetalhe::SlotDoComponente(const QObject* componente) {
  if (!componente) return 0;
  const QString s = SufixoNomeComponente(componente->objectName());
  if (!s.startsWith(u'_')) return 0;
  bool ok = false;
  const int n = s.mid(1).toInt(&ok);
  return ok ? n : 0;
}

QObject* TF_CotacaoCompraDetalhe::BuscaComponenteFornecedor(const QString& nome) const {
  if (nome.isEmpty()) return nullptr;
  return findChild<QObject*>(nome);
}

// The data-aware labels and choices of a slot follow its participant row.
void TF_CotacaoCompraDetalhe::atualizaRotulosFornecedor(int n) {
  Slot* s = slot(n);
  if (!s) return;
  Query* q = s->Q_Fornecedor;
  const bool comLinha = q->isActive() && !q->isEmpty();
  auto valor = [&](const char* campo) -> QVariant {
    if (!comLinha) return {};
    morva::db::Field* f = q->findField(QLatin1String(campo));
    return f ? f->value() : QVariant();
  };
  s->preenchendo = true;
  s->txtLocalEntrega->setText(valor("descricao_local").toString());
  s->txtMoeda->setText(valor("descricao_moeda").toString());
  s->txtCifraMoeda->setText(valor("cifra_moeda").toString());
  const QVariant total = valor("valor_total");
  s->txtValorTotal->setText(total.isNull() ? QString() : morva::i18n::formatFloat(QStringLiteral(",0.00"), total.toDouble()));
  const QString anexo = valor("nome_anexo").toString();
  s->txtAnexo->setText(anexo.isEmpty() ? tr("Nenhum") : anexo);
  const QString frete = valor("tipo_frete").toString();
  s->rbEmitente->setChecked(frete == QLatin1String("C"));
  s->rbDestinatario->setChecked(frete == QLatin1String("F"));
  s->rbRetirar->setChecked(frete == QLatin1String("R"));
  s->edtTipoDesconto->setCurrentIndex(valor("tipo_desconto").toString() == QLatin1String("V") ? 1 : 0);
  s->edtTipoAcrescimo->setCurrentIndex(valor("tipo_acrescimo").toString() == QLatin1String("V") ? 1 : 0);
  const QVariant condicao = valor("id_condicao_pagamento_compra");
  int i = condicao.isNull() ? 0 : s->cmbPrazoPagamento->findData(condicao.toDouble());
  if (i < 0 && !condicao.isNull()) {
    // A condition outside the list (another supplier's): shown as stored.
    s->cmbPrazoPagamento->addItem(valor("descricao_condicao_pagamento").toString(), condicao.toDouble());
    i = s->cmbPrazoPagamento->count() - 1;
  }
  s->cmbPrazoPagamento->setCurrentIndex(i);
  s->preenchendo = false;
}

void TF_CotacaoCompraDetalhe::atualizaPrazoPagamento(int n) {
  Slot* s = slot(n);
  if (!s) return;
  Query* p = s->Q_PrazoPagamento;
  s->preenchendo = true;
  s->cmbPrazoPagamento->clear();
  s->cmbPrazoPagamento->addItem(QString(), QVariant());
  if (p->isActive()) {
    for (int r = 0; r < p->recordCount(); ++r)
      s->cmbPrazoPagamento->addItem(p->value(r, 1).toString(), p->value(r, 0).toDouble());
  }
  s->preenchendo = false;
  atualizaRotulosFornecedor(n);
}

// ---------------------------------------------------------------------------
// Layout: slot columns side by side, three grids with their rows aligned
// ---------------------------------------------------------------------------

void TF_CotacaoCompraDetalhe::layoutSlots() {
  int x = 0;
  const int altura = sbFornecedores->viewport()->height();
  for (int n = 1; n <= FUltimoIndiceFornecedorCriado; ++n) {
    Slot* s = slot(n);
    if (!s) continue;
    if (n > m_numFornecedores) s->pnlFornecedor->hide();
    if (s->pnlFornecedor->isHidden()) continue;
    s->pnlFornecedor->setGeometry(x, 0, lay::kLarguraSlot, altura);
    x += lay::kLarguraSlot;
  }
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
    if (m.bottom() != margem) {
      m.setBottom(margem);
      v->setContentsMargins(m);
    }
  }
}

void TF_CotacaoCompraDetalhe::sincronizaRolagem(QTableView* view) {
  connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, view](int valor) {
    if (m_rolando) return;
    m_rolando = true;
    for (const auto& g : m_grades)
      if (g && g != view) g->verticalScrollBar()->setValue(valor);
    m_rolando = false;
  });
}

void TF_CotacaoCompraDetalhe::SpeedButton3Click() { sbFornecedores->horizontalScrollBar()->setValue(0); }

void TF_CotacaoCompraDetalhe::SpeedButton2Click() {
  QScrollBar* b = sbFornecedores->horizontalScrollBar();
  b->setValue(b->maximum());
}

// ---------------------------------------------------------------------------
// Events: hints, label clicks, F3, the supplier area's size
// ---------------------------------------------------------------------------

bool TF_CotacaoCompraDetalhe::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Resize:
      if (watched == sbFornecedores || watched == sbFornecedores->viewport()) {
        const int altura = sbFornecedores->viewport()->height();
        pnlFornecedores->resize(pnlFornecedores->width(), altura);
        for (const auto& s : m_slots)
          if (s && !s->pnlFornecedor->isHidden()) s->pnlFornecedor->resize(lay::kLarguraSlot, altura);
        alinhaColunas();
      }
      break;
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
      auto* w = qobject_cast<QWidget*>(watched);
      if (w && event->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(event);
        const int n = SlotDoComponente(watched);
        const QString nome = watched->objectName();
        if (me->button() == Qt::LeftButton && n > 0 && w->rect().contains(me->position().toPoint())) {
          if (nome.startsWith(QLatin1String("txtRazaoFornecedor_"))) {
            morva::ui::runGuarded([&] { txtRazaoFornecedorClick(n); }, watched);
            return true;
          }
          if (nome.startsWith(QLatin1String("txtAnexo_"))) {
            morva::ui::runGuarded(
                [&] {
                  if (const auto& g = ganchos().AbrirAnexo) g(*this, n);
                },
                watched);
            return true;
          }
          if (nome.startsWith(QLatin1String("lblCreditoFornecedor_"))) {
            morva::ui::runGuarded(
                [&] {
                  PostaMaterial();
                  if (const auto& g = ganchos().CreditoFornecedor) g(*this, n);
                },
                watched);
            return true;
          }
        }
      }
      if (w && w->parentWidget()) {
        auto* view = qobject_cast<QTableView*>(w->parentWidget());
        if (view && view->viewport() == w && m_grades.contains(view)) {
          auto* me = static_cast<QMouseEvent*>(event);
          mostraHint(view, me->position().toPoint(), me->globalPosition().toPoint());
        }
      }
      break;
    }
    case QEvent::ToolTip: {
      // The grids show their hints through the hint controller only.
      auto* w = qobject_cast<QWidget*>(watched);
      if (w && w->parentWidget()) {
        auto* view = qobject_cast<QTableView*>(w->parentWidget());
        if (view && view->viewport() == w && m_grades.contains(view)) return true;
      }
      break;
    }
    case QEvent::Leave: {
      auto* w = qobject_cast<QWidget*>(watched);
      if (w && w->parentWidget() && m_hintView && m_hintView->viewport() == w) {
        m_hintView = nullptr;
        m_hintRow = m_hintColumn = -1;
      }
      break;
    }
    case QEvent::KeyPress:
      if (watched == edtLocalEntrega && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        morva::ui::runGuarded([this] { b_LocalClick(); }, edtLocalEntrega);
        return true;
      }
      break;
    default:
      break;
  }
  return TF_DetailGrid2::eventFilter(watched, event);
}

void TF_CotacaoCompraDetalhe::mostraHint(QTableView* view, const QPoint& pos, const QPoint& globalPos) {
  if (FConsultandoMaterial || !Q_Material->isActive()) return;
  const QModelIndex i = view->indexAt(pos);
  const int row = i.isValid() ? i.row() : -1;
  const int column = i.isValid() ? i.column() : -1;
  // A new hint only when the cell under the mouse changes.
  if (view == m_hintView && row == m_hintRow && column == m_hintColumn) return;
  m_hintView = view;
  m_hintRow = row;
  m_hintColumn = column;
  QString texto;
  if (row >= 0) {
    if (view == cxGridMaterial) {
      const morva::ui::GridColumn& c = DBGridMaterial->column(column);
      if (c.fieldName.compare(QLatin1String("nome_material"), Qt::CaseInsensitive) == 0) texto = HintMaterial(row);
    } else {
      for (const auto& s : m_slots) {
        if (!s || s->cxGridFor != view || !s->grade) continue;
        const QString campo = s->grade->column(column).fieldName.toLower();
        if (campo == morva::quotation::colunaFornecedor(QStringLiteral("valor_unitario"), s->n) ||
            campo == morva::quotation::colunaFornecedor(QStringLiteral("valor_total"), s->n))
          texto = HintPreco(row, s->n);
      }
    }
  }
  if (texto.isEmpty()) {
    escondeHint();
    return;
  }
  m_hintTexto = texto;
  QToolTip::showText(globalPos, texto, view->viewport(), QRect(), kPausaHint);
  TimerHint->start();
}

void TF_CotacaoCompraDetalhe::escondeHint() {
  m_hintTexto.clear();
  if (TimerHint) TimerHint->stop();
  QToolTip::hideText();
}

QString TF_CotacaoCompraDetalhe::HintMaterial(int row) const {
  if (!Q_Material->isActive() || row < 0 || row >= Q_Material->recordCount()) return {};
  auto valor = [&](const char* campo) {
    morva::db::Field* f = Q_Material->findField(QLatin1String(campo));
    return f ? Q_Material->value(row, f->index()) : QVariant();
  };
  const QVariant codigo = valor("codigo_material");
  // Read once per material while the pivot stays as it is (the hint follows the mouse).
  auto conhecido = m_solicitantes.constFind(codigo.toLongLong());
  if (conhecido == m_solicitantes.constEnd()) {
    Query q;
    q.setDatabaseName(QString::fromLatin1(morva::kDatabaseAlias));
    q.setSql(sqld::sqlSolicitante());
    q.paramByName(QStringLiteral("ano_processo")).setValue(anoProcesso());
    q.paramByName(QStringLiteral("numero_processo")).setValue(numeroProcesso());
    q.paramByName(QStringLiteral("codigo_material")).setValue(codigo);
    q.open();
    conhecido = m_solicitantes.insert(codigo.toLongLong(), q.isEmpty() ? QString() : q.field(0).asString());
  }
  const QString solicitante = conhecido.value();
  const QString codigoTexto = codigo.isNull() ? QString() : QString::number(codigo.toLongLong());
  return tr("Código: ") + codigoTexto + u'\n' + tr("Descrição: ") + valor("nome_material").toString() +
         QStringLiteral("\n\n") + tr("Solicitante: ") + solicitante + u'\n' + tr("Marca Solicitada: ") +
         valor("marca_solicitacao").toString();
}

QString TF_CotacaoCompraDetalhe::HintPreco(int row, int n) const {
  if (!Q_Material->isActive() || row < 0 || row >= Q_Material->recordCount()) return {};
  morva::db::Field* f =
      Q_Material->findField(morva::quotation::colunaFornecedor(QStringLiteral("percentual_menor_valor"), n));
  if (!f) return {};
  const QVariant v = Q_Material->value(row, f->index());
  if (v.isNull() || !v.isValid()) return {};
  const double p = v.toDouble();
  if (p == 0) return tr("Valor Ideal");
  const QString numero = morva::i18n::formatFloat(QStringLiteral(",0.00%"), qAbs(p));
  return p < 0 ? numero + tr(" menor que o ideal") : numero + tr(" maior que o ideal");
}

bool TF_CotacaoCompraDetalhe::vencedorCelula(int row, int n) const {
  if (!Q_Material->isActive() || row < 0 || row >= Q_Material->recordCount()) return false;
  const Slot* s = slot(n);
  const int coluna = m_variosVencedores ? (s ? s->colunaVencedor : -1) : m_colunaVencedor;
  if (coluna < 0) return false;
  const int v = Q_Material->value(row, coluna).toInt();
  return m_variosVencedores ? v == 1 : v == n;
}
