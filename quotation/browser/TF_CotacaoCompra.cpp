/*
 * Runs the purchase-process browser: a company combo, a date period and status boxes select which
 * purchase processes are read into Q_Maintable, and a grid shows them. Localiza rewrites the
 * status list under kChaveSituacao from the ticked boxes and then reopens the query, whose
 * beforeOpen binds the company and dates, so the status list must be written before each open. New
 * rows get their defaults in novoRegistro and their quotation key in antesDeGravar, and
 * depoisDeGravar applies the cached insert when no transaction is running. Opening, creating and
 * deleting go through the detail form, and order dispatch and extension history go through the
 * shared hooks. LinkCotacaoWebFornecedor builds the supplier portal address from the company's
 * parameters and a token fetched from a web service.
 */
#include "quotation/browser/TF_CotacaoCompra.h"

#include <QAction>
#include <QCheckBox>
#include <QSignalBlocker>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSettings>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>
#include <stdexcept>

#include "boundary/entry/TDataModule_Library.h"
#include "boundary/shared/SharedRoutines.h"
#include "framework/filters/FilterSql.h"
#include "platform/db/Bind.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSet.h"
#include "platform/i18n/NumberFormat.h"
#include "platform/net/HttpGet.h"
#include "platform/ui/BusyScopes.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/grid/GridAdapter.h"
#include "quotation/browser/CompraSql.h"
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"
#include "quotation/conditions/CondicoesECreditos.h"
#include "quotation/dispatch/EnvioOrdemCompra.h"
#include "quotation/history/Historico.h"
#include "quotation/invitations/Convites.h"
#include "quotation/pickers/Seletores.h"
#include "quotation/records/QuotationRecords.h"

using morva::db::Query;
using morva::ui::connectGuarded;
namespace quotation = morva::quotation;
namespace compra = morva::quotation::compra;

namespace {

// Sequence names passed to NextSequenceValue: the first numbers new processes in novoRegistro, the
// second keys their quotation row in antesDeGravar.
constexpr char kSequenciaProcesso[] = "MORVA_MAT.SQ_NUMERO_PROCESSO_COMPRA";
constexpr char kSequenciaCotacao[] = "MORVA_MAT.SQ_COTACAO_COMPRA";
// Format given to formatFloat with the row count for the footer label.
constexpr char kFormatoRodape[] = "Total: ,0";

// Colours of the "Cotações" cell text.
const QColor kVermelho(0xD0, 0x10, 0x10);
const QColor kVerde(0x00, 0x80, 0x00);
const QColor kAmarelo(0xE0, 0xB0, 0x00);

// The lookup combo of the companies: closing its list and leaving it both
// tell the form (the list is then reopened for the chosen company).
class CompanyCombo : public QComboBox {
public:
  using QComboBox::QComboBox;
  // Both callbacks are optional and each is checked before it is called; the form sets both in
  // buildFilters.
  std::function<void()> onCloseUp;
  std::function<void()> onExit;

  // Runs every time the list closes, whether or not another company was picked, so closing the
  // list always reloads.
  void hidePopup() override {
    QComboBox::hidePopup();
    if (onCloseUp) onCloseUp();
  }

protected:
  void focusOutEvent(QFocusEvent* e) override {
    QComboBox::focusOutEvent(e);
    // Only the user's leaving counts: not the list opening, not another
    // window (a modal form) taking over.
    const Qt::FocusReason r = e->reason();
    if (r != Qt::PopupFocusReason && r != Qt::ActiveWindowFocusReason && onExit) onExit();
  }
};

// Draws a cell in its own text colour also while its row is selected.
class KeepColourDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

protected:
  // Only a cell whose model gives a ForegroundRole colour gets that colour as its selected-text
  // colour; other cells keep the normal highlighted text.
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    const QVariant colour = index.data(Qt::ForegroundRole);
    if (colour.canConvert<QColor>()) option->palette.setColor(QPalette::HighlightedText, colour.value<QColor>());
  }
};

}  // namespace

// A function-local static, so every browser instance shares one set of hooks, created on first
// use; an empty hook leaves its button doing nothing.
TF_CotacaoCompra::Ganchos& TF_CotacaoCompra::ganchos() {
  static Ganchos g;
  return g;
}

// --- creation --------------------------------------------------------------------------------------

TF_CotacaoCompra::TF_CotacaoCompra(QWidget* parent) : TF_EntryGrid2(parent) {
  setObjectName(QStringLiteral("F_CotacaoCompra"));
  resize(1200, 680);
  texts().caption(this, [] { return tr("Compra de Suprimentos"); });

  // The queries must exist before the grid, because buildGrid binds the adapter and the row
  // signals to Q_Maintable.
  buildQueries();
  MainTable = Q_Maintable;

  // buildFilters and buildGrid cast host->layout() to QVBoxLayout, so this layout has to be
  // installed on the client area before either runs.
  auto* layout = new QVBoxLayout(clientArea());
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(6);
  buildFilters(clientArea());
  buildGrid(clientArea());

  // Tool bar and menu: printing and permissions are not offered here.
  B_Print->setVisible(false);
  Imprime1->setVisible(false);
  N3->setVisible(false);
  Permisses1->setVisible(false);

  B_Localiza = addToolButton(QStringLiteral("B_Localiza"));
  b_EnviarOrdemCompra = addToolButton(QStringLiteral("b_EnviarOrdemCompra"));
  b_EnviarOrdemCompra->setFixedWidth(84);
  b_HistoricoProrrogacao = addToolButton(QStringLiteral("b_HistoricoProrrogacao"));
  b_HistoricoProrrogacao->setFixedWidth(140);
  b_EnviarOrdemCompra->setEnabled(false);
  b_HistoricoProrrogacao->setEnabled(false);

  // Each menu item is tied to its tool button and given its shortcut (F9, Ctrl+O, Ctrl+H), and is
  // placed with the separator N2.
  Localiza1 = addMenuItem(QStringLiteral("Localiza1"), QKeySequence(Qt::Key_F9), B_Localiza, N2);
  EnviarOrdemCompra1 =
      addMenuItem(QStringLiteral("EnviarOrdemCompra1"), QKeySequence(Qt::CTRL | Qt::Key_O), b_EnviarOrdemCompra, N2);
  HistoricoProrrogacao1 = addMenuItem(QStringLiteral("HistoricoProrrogacao1"), QKeySequence(Qt::CTRL | Qt::Key_H),
                                      b_HistoricoProrrogacao, N2);

  morva::i18n::FormTexts& t = texts();
  t.caption(B_Localiza, [] { return tr("&Localiza"); });
  t.hint(B_Localiza, [] { return tr("Localiza um registro"); });
  t.caption(b_EnviarOrdemCompra, [] { return tr("En&viar O.C."); });
  t.hint(b_EnviarOrdemCompra, [] { return tr("Enviar a(s) orden(s) de compra do processo selecionado"); });
  t.caption(b_HistoricoProrrogacao, [] { return tr("Histórico Prorrogação"); });
  t.caption(Localiza1, [] { return tr("&Localiza"); });
  t.caption(EnviarOrdemCompra1, [] { return tr("Enviar O.C."); });
  t.caption(HistoricoProrrogacao1, [] { return tr("Histórico Prorrogação"); });

  connectGuarded(B_Localiza, &QToolButton::clicked, this, [this] { B_LocalizaClick(); });
  connectGuarded(b_EnviarOrdemCompra, &QToolButton::clicked, this, [this] { b_EnviarOrdemCompraClick(); });
  connectGuarded(b_HistoricoProrrogacao, &QToolButton::clicked, this, [this] { b_HistoricoProrrogacaoClick(); });

  // Created last, once the list query and grid exist, since the detail works on this form's list.
  F_CotacaoCompraDetalhe = criaDetalhe();
}

TF_CotacaoCompra::~TF_CotacaoCompra() {
  // The detail goes first: it works on this form's list.
  delete F_CotacaoCompraDetalhe.data();
}

TF_DetailGrid2* TF_CotacaoCompra::criaDetalhe() {
  // These installers run before the detail is constructed, and they run again for every browser
  // that is created.
  morva::quotation::instalaSeletores();
  morva::quotation::instalaCondicoesECreditos();
  morva::quotation::instalaConvites();
  morva::quotation::instalaHistorico();
  morva::quotation::instalaEnvioOrdemCompra();
  auto* detalhe = new TF_CotacaoCompraDetalhe(this);
  // The detail reloads the list when it closes.
  connectGuarded(detalhe, &TF_CotacaoCompraDetalhe::recarregaLista, this, [this] { Localiza(); });
  // A closed purchase is "Liberado Aprovação" or on its way there: the list
  // shows those, and the process stays current and in edit for the detail.
  connectGuarded(detalhe, &TF_CotacaoCompraDetalhe::compraFechada, this, [this](int ano, qlonglong numero) {
    {
      // The box's signals are blocked while it is ticked, so the only reload is the Localiza call
      // below, which then writes the status list with this box included.
      const QSignalBlocker semRecarga(ckbLiberadoAprovacao);
      ckbLiberadoAprovacao->setChecked(true);
    }
    Localiza();
    // The key is passed as doubles, matching the Float type the key fields are compared with; when
    // the process is not found, the list stays where Localiza left it and nothing is put in edit.
    if (Q_Maintable->locate(QStringList{QStringLiteral("ano_processo"), QStringLiteral("numero_processo")},
                            QVariantList{double(ano), double(numero)}))
      Q_Maintable->edit();
  });
  return detalhe;
}

void TF_CotacaoCompra::buildQueries() {
  Q_Empresa = morva::sessionQuery(this, compra::sqlEmpresas(), QStringLiteral("Q_Empresa"));
  Q_Maintable = morva::sessionQuery(this, compra::sqlProcessos(), QStringLiteral("Q_Maintable"));
  // Cached updates hold inserts and edits in the query until they are applied, which happens in
  // depoisDeGravar or by the form that owns the transaction.
  Q_Maintable->setCachedUpdates(true);

  // The update set supplies the modify, insert and delete statements that run when the cached
  // updates are applied.
  Upd_Maintable = new morva::db::UpdateSet(this);
  Upd_Maintable->setObjectName(QStringLiteral("Upd_Maintable"));
  Upd_Maintable->setModifySql(compra::sqlProcessoModify());
  Upd_Maintable->setInsertSql(compra::sqlProcessoInsert());
  Upd_Maintable->setDeleteSql(compra::sqlProcessoDelete());
  Q_Maintable->setUpdateObject(Upd_Maintable);

  // Runs on every open, so each reload picks up the combo and date edits as they are then.
  // Parameters missing from the statement are skipped. With no company chosen the value is null,
  // and the company comparison then matches no row.
  Q_Maintable->beforeOpen = [this](Query& q) {
    auto bind = [&q](const char* name, const QVariant& value, morva::db::DataType type) {
      if (morva::db::Param* p = q.findParam(QLatin1String(name))) {
        p->setDataType(type);
        p->setValue(value);
      }
    };
    bind("codigo_empresa", codigoEmpresaSelecionada(), morva::db::DataType::Float);
    // Both dates go as midnight; the statement casts them to dates and adds a day to the end date.
    // For example, 01/03 to 31/03 reads data_abertura from 01/03 00:00 up to, but not including,
    // 01/04 00:00.
    bind("data_inicial", QDateTime(cxDateEdit1->date(), QTime(0, 0)), morva::db::DataType::DateTime);
    bind("data_final", QDateTime(cxDateEdit2->date(), QTime(0, 0)), morva::db::DataType::DateTime);
  };
  Q_Maintable->onNewRecord = [this](Query& q) { novoRegistro(q); };
  Q_Maintable->beforePost = [this](Query& q) { antesDeGravar(q); };
  Q_Maintable->afterPost = [this](Query& q) { depoisDeGravar(q); };

  Q_Parametros = morva::sessionQuery(this, compra::sqlParametros(), QStringLiteral("Q_Parametros"));
}

void TF_CotacaoCompra::buildFilters(QWidget* host) {
  auto* row = new QHBoxLayout;
  row->setSpacing(8);

  gbEmpresa = new QGroupBox(host);
  gbEmpresa->setObjectName(QStringLiteral("gbEmpresa"));
  auto* company = new CompanyCombo(gbEmpresa);
  DBLookupComboBox1 = company;
  DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
  DBLookupComboBox1->setMinimumWidth(340);
  DBLookupComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  auto* companyLayout = new QVBoxLayout(gbEmpresa);
  companyLayout->setContentsMargins(8, 4, 8, 8);
  companyLayout->addStretch(1);
  companyLayout->addWidget(DBLookupComboBox1);
  companyLayout->addStretch(1);
  // Closing the list or leaving the combo reopens the list for the company.
  company->onCloseUp = [this] { morva::ui::runGuarded([this] { reabreLista(); }, DBLookupComboBox1); };
  company->onExit = company->onCloseUp;
  row->addWidget(gbEmpresa);

  gbPeriodo = new QGroupBox(host);
  gbPeriodo->setObjectName(QStringLiteral("gbPeriodo"));
  auto* periodLayout = new QHBoxLayout(gbPeriodo);
  periodLayout->setContentsMargins(8, 4, 8, 8);
  auto dateEdit = [this](const char* name) {
    auto* d = new QDateEdit(gbPeriodo);
    d->setObjectName(QLatin1String(name));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setMinimumWidth(110);
    return d;
  };
  cxDateEdit1 = dateEdit("cxDateEdit1");
  cxDateEdit2 = dateEdit("cxDateEdit2");
  auto* dash = new QLabel(QStringLiteral("–"), gbPeriodo);
  periodLayout->addWidget(cxDateEdit1);
  periodLayout->addWidget(dash);
  periodLayout->addWidget(cxDateEdit2);

  row->addWidget(gbPeriodo);

  gbSituacao = new QGroupBox(host);
  gbSituacao->setObjectName(QStringLiteral("gbSituacao"));
  auto* statusLayout = new QGridLayout(gbSituacao);
  statusLayout->setContentsMargins(8, 4, 8, 6);
  statusLayout->setHorizontalSpacing(16);
  statusLayout->setVerticalSpacing(2);
  const auto& filtros = quotation::situacaoFiltros();
  // Boxes are laid out four per row in filter order, so index 5 goes to row 1, column 1.
  // m_situacoes keeps the same order so that Localiza can pair box i with filtros[i].
  for (int i = 0; i < filtros.size(); ++i) {
    const quotation::SituacaoFiltro& f = filtros[i];
    auto* box = new QCheckBox(gbSituacao);
    box->setObjectName(QLatin1String(f.objectName));
    const char* caption = f.caption;
    texts().caption(box, [caption] { return QCoreApplication::translate("SituacaoCompra", caption); });
    statusLayout->addWidget(box, i / 4, i % 4);
    // A click on a status box reloads at once.
    connectGuarded(box, &QCheckBox::clicked, this, [this] { Localiza(); });
    m_situacoes << box;
  }
  // Each lookup is by object name; a name that situacaoFiltros does not define leaves its pointer
  // null, which is why Pendente is checked before it is ticked.
  ckbPendente = gbSituacao->findChild<QCheckBox*>(QStringLiteral("ckbPendente"));
  ckbLiberadoAprovacao = gbSituacao->findChild<QCheckBox*>(QStringLiteral("ckbLiberadoAprovacao"));
  ckbAprovado = gbSituacao->findChild<QCheckBox*>(QStringLiteral("ckbAprovado"));
  ckbReprovado = gbSituacao->findChild<QCheckBox*>(QStringLiteral("ckbReprovado"));
  ckbAguardandoRecebimento = gbSituacao->findChild<QCheckBox*>(QStringLiteral("ckbAguardandoRecebimento"));
  ckbRecebidas = gbSituacao->findChild<QCheckBox*>(QStringLiteral("ckbRecebidas"));
  ckbBaixadas = gbSituacao->findChild<QCheckBox*>(QStringLiteral("ckbBaixadas"));
  if (ckbPendente) ckbPendente->setChecked(true);
  row->addWidget(gbSituacao);
  row->addStretch(1);

  texts().caption(gbEmpresa, [] { return tr("Empresa"); });
  texts().caption(gbPeriodo, [] { return tr("Período"); });
  texts().caption(gbSituacao, [] { return tr("Situação"); });

  // Relies on host's layout being the QVBoxLayout set in the constructor.
  static_cast<QVBoxLayout*>(host->layout())->addLayout(row);
}

void TF_CotacaoCompra::buildGrid(QWidget* host) {
  cxGrid1 = new QTableView(host);
  cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
  cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  cxGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  cxGrid1->setAlternatingRowColors(true);
  cxGrid1->setWordWrap(false);
  cxGrid1->verticalHeader()->setVisible(false);
  cxGrid1->verticalHeader()->setDefaultSectionSize(22);
  cxGrid1->horizontalHeader()->setHighlightSections(false);
  cxGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  cxGrid1->setStyleSheet(QStringLiteral(
      "QTableView { gridline-color: #D8DEE6; alternate-background-color: #F3F6FA; background: white;"
      "  selection-background-color: #CFE3F7; selection-color: black; }"
      "QHeaderView::section { background: #E9EEF4; border: none; border-right: 1px solid #C9D2DC;"
      "  border-bottom: 1px solid #C9D2DC; padding: 3px 5px; font-weight: bold; color: #2B3A4A; }"));

  // The adapter shows Q_Maintable in the view, with columns in the order they are added below.
  DTVMaintable = new morva::ui::GridAdapter(cxGrid1, Q_Maintable);
  DTVMaintable->setObjectName(QStringLiteral("DTVMaintable"));
  // Every text column is read-only, and the column is returned so that callers can set alignment,
  // format or visibility on it.
  auto text = [this](const char* field, morva::i18n::TextSource title, int width) -> morva::ui::GridColumn& {
    morva::ui::GridColumn& c = DTVMaintable->addColumn(QLatin1String(field), std::move(title));
    c.readOnly = true;
    c.width = width;
    return c;
  };
  text("ano_abertura", [] { return tr("Ano"); }, 48);
  text("mes_abertura", [] { return tr("Mês"); }, 52);
  text("processo_compra", [] { return tr("Processo"); }, 78);
  text("descricao", [] { return tr("Descrição"); }, 300);
  {
    morva::ui::GridColumn& c = DTVMaintable->addCheckBox(QStringLiteral("redespacho"), [] { return tr("Redespacho"); });
    c.readOnly = true;
    c.width = 92;
  }
  text("data_abertura", [] { return tr("Abertura"); }, 80);
  text("qtde_grid", [] { return tr("Cotações"); }, 90).alignment = Qt::AlignCenter;
  text("nome_usuario", [] { return tr("Usuário"); }, 100);
  {
    // The status label is shown in the active language.
    QVariantList valores;
    // The stored values are the source-language labels the list statement writes into
    // situacao_compra, for every code from kSituacaoMin to kSituacaoMax inclusive. The statement's
    // ELSE case uses kSituacaoMax, so each value the statement can produce is covered. The
    // displayed labels come from situacaoCompraLabel each time they are asked for, so they follow
    // the active language.
    for (int codigo = quotation::kSituacaoMin; codigo <= quotation::kSituacaoMax; ++codigo)
      valores << quotation::situacaoCompraLabelSource(codigo);
    morva::ui::GridColumn& c = DTVMaintable->addDropDown(
        QStringLiteral("situacao_compra"), [] { return tr("Situação"); },
        [] {
          QStringList labels;
          for (int codigo = quotation::kSituacaoMin; codigo <= quotation::kSituacaoMax; ++codigo)
            labels << quotation::situacaoCompraLabel(codigo);
          return labels;
        },
        valores);
    c.readOnly = true;
    c.width = 150;
  }
  // Shows the delivery-place number as a plain integer.
  text("sequencial_local_entrega", [] { return tr("Local Entrega"); }, 112).displayFormat = QStringLiteral("0");
  text("descricao_local", [] { return tr("Descrição"); }, 220);
  text("ordem_compra", [] { return tr("Orden(s) Compra"); }, 160);
  // A hidden column with zero width that carries the colour key read by the cell style below; its
  // title is never shown, so it is not translated.
  text("situacao_cor_grid", [] { return QStringLiteral("SITUACAO_COR_GRID"); }, 0).visible = false;

  // "Cotações": red while no proposal is closed, green when all are, yellow
  // in between.
  DTVMaintable->setCellStyle([this](int row, const morva::ui::GridColumn& column, morva::ui::CellStyle& style) {
    // Only the "Cotações" column is styled; the field name is compared without regard to case.
    if (column.fieldName.compare(QLatin1String("qtde_grid"), Qt::CaseInsensitive) != 0) return;
    const QString cor = DTVMaintable->value(row, QStringLiteral("situacao_cor_grid")).toString();
    // Any key other than "vermelho" or "verde", including "amarelo" or an empty value, gives
    // yellow.
    style.text = cor == QLatin1String("vermelho") ? kVermelho : cor == QLatin1String("verde") ? kVerde : kAmarelo;
    style.bold = true;
  });
  // Without this delegate, the coloured text of a selected "Cotações" cell would take the
  // selection's text colour.
  cxGrid1->setItemDelegateForColumn(DTVMaintable->columnIndex(QStringLiteral("qtde_grid")),
                                     new KeepColourDelegate(cxGrid1));
  connectTitleClick(DTVMaintable);
  Grid = nullptr;
  cxGridTV = cxGrid1;

  // Double click opens the process while "Altera" may.
  connectGuarded(cxGrid1, &QTableView::doubleClicked, this, [this] {
    // Going through the button's click keeps the double click on the same path as the button, and
    // does nothing while the button is disabled.
    if (B_Altera->isEnabled()) B_Altera->click();
  });

  // Footer: the row count under "Situação".
  auto* footer = new QWidget(host);
  footer->setObjectName(QStringLiteral("pnlRodape"));
  footer->setFixedHeight(24);
  footer->setAutoFillBackground(true);
  QPalette p = footer->palette();
  p.setColor(QPalette::Window, QColor(0xE9, 0xEE, 0xF4));
  footer->setPalette(p);
  // The label sits in the footer with no layout and is placed by hand in atualizaRodape, so it has
  // to be re-placed whenever the columns or the scroll position change.
  lblTotal = new QLabel(footer);
  lblTotal->setObjectName(QStringLiteral("lblTotal"));
  QFont bold = lblTotal->font();
  bold.setBold(true);
  lblTotal->setFont(bold);
  lblTotal->setStyleSheet(QStringLiteral("color: #2B3A4A; padding-left: 5px;"));

  auto* gridBox = new QVBoxLayout;
  gridBox->setSpacing(0);
  gridBox->addWidget(cxGrid1, 1);
  gridBox->addWidget(footer);
  static_cast<QVBoxLayout*>(host->layout())->addLayout(gridBox, 1);

  // Moving, resizing or scrolling the header shifts the "Situação" column, so the footer label
  // follows each of these; window resizes are handled in resizeEvent.
  auto place = [this] { atualizaRodape(); };
  connect(cxGrid1->horizontalHeader(), &QHeaderView::sectionResized, this, place);
  connect(cxGrid1->horizontalHeader(), &QHeaderView::sectionMoved, this, place);
  connect(cxGrid1->horizontalHeader(), &QHeaderView::geometriesChanged, this, place);
  connect(cxGrid1->horizontalScrollBar(), &QScrollBar::valueChanged, this, place);

  // Row changes: the buttons that depend on the current process, and the footer.
  auto follow = [this] {
    atualizaBotoes();
    atualizaRodape();
    // The whole current row is shown selected.
    const int row = Q_Maintable->currentRow();
    // The row index is checked against the view's row count, since the query may report a row the
    // view does not yet hold. An already selected row is left alone rather than selected again.
    if (row >= 0 && row < cxGrid1->model()->rowCount() && !cxGrid1->selectionModel()->isRowSelected(row, {}))
      cxGrid1->selectionModel()->select(cxGrid1->model()->index(row, 0),
                                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  };
  // Moving between rows, a reload, an edit, an insert and a removal can each change the buttons,
  // the row count or the current row, so all of them run the same update.
  connect(Q_Maintable, &Query::currentRowChanged, this, follow);
  connect(Q_Maintable, &Query::rowsReset, this, follow);
  connect(Q_Maintable, &Query::rowChanged, this, follow);
  connect(Q_Maintable, &Query::rowInserted, this, follow);
  connect(Q_Maintable, &Query::rowRemoved, this, follow);
}

// --- show --------------------------------------------------------------------------------------------

void TF_CotacaoCompra::FormShow() {
  texts().hint(b_HistoricoProrrogacao, [] { return tr("Histórico de Prorrogação do processo selecionado"); });

  // The period comes from the server's date, not the local clock, and defaults to the last 30 days
  // plus today: with today as 31/03, it covers 01/03 to 31/03.
  const QDate hoje = morva::GetServerDateTime().date();
  cxDateEdit2->setDate(hoje);
  cxDateEdit1->setDate(hoje.addDays(-30));

  // Closing and reopening reads the permitted companies again on every show.
  Q_Empresa->close();
  Q_Empresa->open();
  preencheEmpresas();
  // selecionaEmpresa blocks the combo's signals, so choosing the company here does not reload; the
  // only reload is Localiza once the base show has run.
  selecionaEmpresa(morva::GetCurrentCompany());

  // Pendente is ticked again on every show, while the other boxes keep their state.
  if (ckbPendente) ckbPendente->setChecked(true);

  TF_EntryGrid2::FormShow();
  Localiza();
}

void TF_CotacaoCompra::preencheEmpresas() {
  // Signals stay blocked while the combo is rebuilt, so clearing and refilling it does not reload
  // the list.
  const QSignalBlocker block(DBLookupComboBox1);
  DBLookupComboBox1->clear();
  // Each item shows razao_social and carries codigo_empresa as its data, which
  // codigoEmpresaSelecionada later returns.
  for (int r = 0; r < Q_Empresa->recordCount(); ++r)
    DBLookupComboBox1->addItem(Q_Empresa->value(r, Q_Empresa->fieldByName(QStringLiteral("razao_social")).index()).toString(),
                               Q_Empresa->value(r, Q_Empresa->fieldByName(QStringLiteral("codigo_empresa")).index()));
}

void TF_CotacaoCompra::selecionaEmpresa(const QVariant& codigo) {
  int index = -1;
  for (int i = 0; i < DBLookupComboBox1->count(); ++i) {
    // Codes are compared as doubles. A null code, or one that is not listed, leaves index at -1:
    // the combo shows no choice and the list query then gets a null company.
    if (!codigo.isNull() && DBLookupComboBox1->itemData(i).toDouble() == codigo.toDouble()) {
      index = i;
      break;
    }
  }
  const QSignalBlocker block(DBLookupComboBox1);
  DBLookupComboBox1->setCurrentIndex(index);
  // Moves Q_Empresa's current row to the chosen company, so that its other fields describe that
  // company.
  if (index >= 0) Q_Empresa->locate(QStringLiteral("codigo_empresa"), DBLookupComboBox1->itemData(index));
}

QVariant TF_CotacaoCompra::codigoEmpresaSelecionada() const {
  // Returns an invalid QVariant when there is no combo or no choice, which binds as null.
  if (!DBLookupComboBox1 || DBLookupComboBox1->currentIndex() < 0) return QVariant();
  return DBLookupComboBox1->currentData();
}

// --- reload ------------------------------------------------------------------------------------------

void TF_CotacaoCompra::B_LocalizaClick() { Localiza(); }

void TF_CotacaoCompra::Localiza() {
  morva::ui::BusyCursor busy;
  QVariantList chave;
  // The current key is kept only while the query is not being edited, so that after the reload the
  // same process can be found again.
  if (Q_Maintable->isActive() && !Q_Maintable->isEmpty() && !Q_Maintable->isEditing())
    chave = {Q_Maintable->fieldByName(QStringLiteral("ano_processo")).value(),
             Q_Maintable->fieldByName(QStringLiteral("numero_processo")).value()};

  // The list is emptied before it is refilled, and one box can add several codes. With no box
  // ticked the list stays empty, `= ANY` of an empty array matches nothing, and the grid comes
  // back empty.
  morva::DeleteInClause(compra::kChaveSituacao);
  const auto& filtros = quotation::situacaoFiltros();
  // Bounded by both sizes, so a filter that has no box is skipped.
  for (int i = 0; i < filtros.size() && i < m_situacoes.size(); ++i) {
    if (!m_situacoes[i]->isChecked()) continue;
    for (int codigo : filtros[i].codigos) morva::InsertInClause(compra::kChaveSituacao, codigo);
  }

  reabreLista();

  if (!chave.isEmpty()) {
    // A process that is no longer listed leaves the list on its first row.
    try {
      Q_Maintable->locate(QStringList{QStringLiteral("ano_processo"), QStringLiteral("numero_processo")}, chave);
    } catch (const std::exception&) {
    }
  }
}

void TF_CotacaoCompra::reabreLista() {
  morva::ui::BusyCursor busy;
  // Close and open run beforeOpen again, which binds the company and dates as they are now.
  Q_Maintable->close();
  Q_Maintable->open();
}

// --- row state ---------------------------------------------------------------------------------------

void TF_CotacaoCompra::atualizaBotoes() {
  // With no row, or when a field is missing or null, both buttons stay disabled. Sending needs
  // permiteEnvioOrdemCompra to accept the status code, and history needs at least one extension
  // row counted in existe_historico.
  const bool temLinha = Q_Maintable->isActive() && !Q_Maintable->isEmpty();
  bool envia = false;
  bool historico = false;
  if (temLinha) {
    const morva::db::Field* codigo = Q_Maintable->findField(QStringLiteral("codigo_situacao_compra"));
    const morva::db::Field* existe = Q_Maintable->findField(QStringLiteral("existe_historico"));
    envia = codigo && !codigo->isNull() && quotation::permiteEnvioOrdemCompra(int(codigo->asFloat()));
    historico = existe && existe->asFloat() > 0;
  }
  b_EnviarOrdemCompra->setEnabled(envia);
  b_HistoricoProrrogacao->setEnabled(historico);
}

void TF_CotacaoCompra::atualizaRodape() {
  if (!lblTotal) return;
  // Shows 0 while the query is closed.
  const int linhas = Q_Maintable->isActive() ? Q_Maintable->recordCount() : 0;
  lblTotal->setText(morva::i18n::formatFloat(QLatin1String(kFormatoRodape), linhas));
  // Under the "Situação" column, whatever its place and width.
  const int col = DTVMaintable->columnIndex(QStringLiteral("situacao_compra"));
  QHeaderView* header = cxGrid1->horizontalHeader();
  // The label is hidden when the "Situação" column is missing or hidden, since it has no place to
  // go.
  if (col < 0 || header->isSectionHidden(col)) {
    lblTotal->hide();
    return;
  }
  // sectionViewportPosition already takes the horizontal scroll into account, so x moves left as
  // the grid scrolls. With a frame of 1 and the section at 820, the label starts at 821 and is at
  // least as wide as its text.
  const int x = cxGrid1->frameWidth() + header->sectionViewportPosition(col);
  lblTotal->setGeometry(x, 0, std::max(header->sectionSize(col), lblTotal->sizeHint().width()),
                        lblTotal->parentWidget()->height());
  lblTotal->show();
}

void TF_CotacaoCompra::resizeEvent(QResizeEvent* event) {
  TF_EntryGrid2::resizeEvent(event);
  atualizaRodape();
}

// --- new process -------------------------------------------------------------------------------------

void TF_CotacaoCompra::B_NovoClick() { F_CotacaoCompraDetalhe->NovoRegistro(Q_Maintable); }

// Fills a new row with its key and every column the list query would otherwise work out, so that
// it shows like a row that was read: status Pendente with its source label (so the dropdown can
// translate it), "0/0" in red, no history, the default delivery place, and the selected company.
void TF_CotacaoCompra::novoRegistro(Query& q) {
  auto set = [&q](const char* field, const QVariant& value) {
    if (morva::db::Field* f = q.findField(QLatin1String(field))) f->setValue(value);
  };
  // The process key is the server year with the next sequence number; numero is read before the
  // year is taken from hoje.
  const qlonglong numero = morva::NextSequenceValue(QLatin1String(kSequenciaProcesso));
  const QDate hoje = morva::GetServerDateTime().date();
  const quotation::ProcessoKey chave{hoje.year(), numero};

  // When no place is marked as the default, the place is 0 and its description is null.
  QVariant local = 0;
  QVariant descricaoLocal;
  {
    // A query with no parent, owned by the unique_ptr and freed at the end of this block.
    const std::unique_ptr<Query> padrao(morva::sessionQuery(nullptr, compra::sqlLocalEntregaPadrao()));
    padrao->open();
    if (!padrao->isEmpty()) {
      local = padrao->fieldByName(QStringLiteral("sequencial_local_entrega")).value();
      descricaoLocal = padrao->fieldByName(QStringLiteral("descricao_local")).value();
    }
  }

  set("numero_processo", numero);
  set("ano_processo", chave.ano);
  set("processo_compra", chave.processoCompra());
  set("documento", chave.documento());
  set("sequencial_local_entrega", local);
  set("descricao_local", descricaoLocal);
  set("data_abertura", QDateTime(hoje, QTime(0, 0)));
  set("mes_abertura", hoje.toString(QStringLiteral("MM")));
  set("ano_abertura", hoje.toString(QStringLiteral("yyyy")));
  set("codigo_empresa", codigoEmpresaSelecionada());
  set("nome_usuario", morva::GetCurrentUser());
  set("situacao", QLatin1String(quotation::situacao_processo::Digitacao));
  set("codigo_situacao_compra", int(quotation::SituacaoCompra::Pendente));
  set("situacao_compra", quotation::situacaoCompraLabelSource(int(quotation::SituacaoCompra::Pendente)));
  set("redespacho", 0);
  set("existe_historico", 0);
  set("qtde_encerrada", 0);
  set("qtde_total", 0);
  set("qtde_grid", QStringLiteral("0/0"));
  set("situacao_cor_grid", QStringLiteral("vermelho"));
}

// Records whether this post is an insert so that depoisDeGravar knows what to do. Only inserts get
// a quotation key here, and a key that was already set is kept. The insert statement also falls
// back to the sequence, but setting the key here gives the posted row its key.
void TF_CotacaoCompra::antesDeGravar(Query& q) {
  m_inserindo = q.state() == morva::db::DataSetState::Insert;
  if (!m_inserindo) return;
  // The key of the quotation row, written together with the process.
  morva::db::Field& id = q.fieldByName(QStringLiteral("id_cotacao_compra"));
  if (id.isNull()) id.setValue(morva::NextSequenceValue(QLatin1String(kSequenciaCotacao)));
}

void TF_CotacaoCompra::depoisDeGravar(Query& q) {
  if (!m_inserindo) return;
  // Cleared at once, so that a later post that modifies a row does not apply updates.
  m_inserindo = false;
  morva::db::Connection& conn = q.connection();
  // Inside a transaction the process is written when its owner applies the
  // cached updates and commits (the record form's save).
  if (conn.inTransaction()) return;
  // Outside a transaction the insert is applied to the server right after the post, with the
  // commit and save-failure options given here.
  morva::db::applyCachedUpdates(q, morva::db::Transaction::CommitJoined, morva::db::OnSaveFailure::GiveBackEdit);
}

// --- open and delete ---------------------------------------------------------------------------------

void TF_CotacaoCompra::B_AlteraClick() {
  // The base handler runs first; the detail is opened only when there is a current row.
  TF_EntryGrid2::B_AlteraClick();
  if (!Q_Maintable->isActive() || Q_Maintable->isEmpty()) return;
  F_CotacaoCompraDetalhe->AlteraRegistro(Q_Maintable);
}

void TF_CotacaoCompra::B_ExcluiClick() {
  // The base handler runs first; the detail is asked to delete only when there is a current row.
  TF_EntryGrid2::B_ExcluiClick();
  if (!Q_Maintable->isActive() || Q_Maintable->isEmpty()) return;
  F_CotacaoCompraDetalhe->ExcluiRegistro(Q_Maintable);
}

// --- purchase orders and extension history -------------------------------------------------------------

void TF_CotacaoCompra::b_EnviarOrdemCompraClick() {
  if (!Q_Maintable->isActive() || Q_Maintable->isEmpty()) return;
  // The key is read before the hook runs, because the reload afterwards can move the current row.
  const QVariant ano = Q_Maintable->fieldByName(QStringLiteral("ano_processo")).value();
  const QVariant numero = Q_Maintable->fieldByName(QStringLiteral("numero_processo")).value();
  // The list is reloaded both when the hook succeeds and when it fails. A failure of the reload
  // after a failed hook is dropped, so that the hook's own exception is the one rethrown.
  try {
    if (ganchos().AbreEnvioOrdemCompra) ganchos().AbreEnvioOrdemCompra(*this, ano, numero);
  } catch (...) {
    // The list is reloaded before the failure surfaces.
    try {
      Localiza();
    } catch (...) {
    }
    throw;
  }
  Localiza();
}

void TF_CotacaoCompra::b_HistoricoProrrogacaoClick() {
  if (!Q_Maintable->isActive() || Q_Maintable->isEmpty()) return;
  // History is looked up by the quotation's key, not by the process key.
  const QVariant id = Q_Maintable->fieldByName(QStringLiteral("id_cotacao_compra")).value();
  if (ganchos().AbreHistoricoProrrogacao) ganchos().AbreHistoricoProrrogacao(*this, id);
}

// --- web-portal link ---------------------------------------------------------------------------------

morva::net::BasicCredentials TF_CotacaoCompra::credenciaisWebLink() {
  // The user and password are read from the WebLink group of the INI settings file; a missing key
  // gives an empty string.
  const QSettings settings(morva::boundary::TDataModule_Library::settingsFile(), QSettings::IniFormat);
  return {settings.value(QStringLiteral("WebLink/User")).toString(),
          settings.value(QStringLiteral("WebLink/Password")).toString()};
}

// URLcriptografado is cleared first, so it stays empty when any later step fails. The parameters
// are read for the company of the current row, not for the combo's choice. With no row, the
// company is null, no parameter row is found, and both addresses are empty.
void TF_CotacaoCompra::LinkCotacaoWebFornecedor(const QString& IdCotacaoCompra) {
  URLcriptografado.clear();

  Q_Parametros->close();
  QVariant empresa;
  if (Q_Maintable->isActive() && !Q_Maintable->isEmpty())
    empresa = Q_Maintable->fieldByName(QStringLiteral("codigo_empresa")).value();
  morva::db::Param& p = Q_Parametros->paramByName(QStringLiteral("codigo_empresa"));
  p.setDataType(morva::db::DataType::Float);
  p.setValue(empresa);
  Q_Parametros->open();

  const QString servico = Q_Parametros->isEmpty()
                              ? QString()
                              : Q_Parametros->fieldByName(QStringLiteral("url_criptografia_cotacao")).asString();
  const QString portal =
      Q_Parametros->isEmpty() ? QString() : Q_Parametros->fieldByName(QStringLiteral("url_processo_web")).asString();
  try {
    morva::ui::BusyCursor busy;
    // The identifier is one path segment of the service's address, whatever it holds.
    const QUrl url(servico + QString::fromLatin1(QUrl::toPercentEncoding(IdCotacaoCompra)), QUrl::StrictMode);
    const QString resposta = QString::fromUtf8(morva::net::getWithBasicAuth(url, credenciaisWebLink()));
    // The service answers the token in quotes.
    const QString token = resposta.size() > 2 ? resposta.mid(1, resposta.size() - 2) : QString();
    URLcriptografado = portal + token;
  } catch (const std::exception&) {
    // Any std::exception from this step is replaced by this message; exceptions of other types
    // pass through unchanged.
    throw std::runtime_error(tr("Erro ao comunicar com o servidor referente ao Processo WEB!").toStdString());
  }
}
