/*
 * Builds the controls that lookup forms share and runs their wrapped search. buildLookupControls
 * puts the tool buttons, search panel, grid and pop-up menu on the form and creates the query. The
 * query's afterOpen hook makes LookupGrid rebuild its columns on each open. connectLookupCommands
 * then wires the buttons, actions and grid signals to the form's commands. buildWrappedPanel and
 * fillWrappedPanel lay out and fill the search panel, and WrappedSearch rewrites the query's SQL
 * around the WHERE and ORDER BY marker lines before reopening it, with rememberFields supplying
 * the field types that conditionLine needs.
 */
#include "framework/lookups/LookupParts.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QHeaderView>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QToolButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "boundary/shared/SharedRoutines.h"
#include "framework/base/FormBase.h"
#include "framework/filters/FilterSql.h"
#include "platform/db/Query.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/WaitOverlay.h"  // BusyScopes.h needs the complete type
#include "platform/ui/BusyScopes.h"
#include "platform/ui/grid/GridAdapter.h"

namespace morva::framework {

// --- LookupGrid ------------------------------------------------------------------------------

LookupGrid::LookupGrid(QTableView* view, db::Query* query, QObject* parent)
    : QObject(parent), m_view(view), m_query(query) {
  // Assigning the hook replaces any afterOpen the query had, so from here on each open of this
  // query re-runs rebuild.
  query->afterOpen = [this](db::Query&) { rebuild(); };
  connect(view, &QTableView::doubleClicked, this, [this] { emit activated(); });
}

ui::GridAdapter* LookupGrid::adapter() const { return m_adapter.data(); }

void LookupGrid::rebuild() {
  // There is nothing to build while the view or query has been destroyed (both are QPointers) or
  // the query is closed; the grid then keeps its old columns.
  if (!m_view || !m_query || !m_query->isActive()) return;
  const QStringList fields = m_query->fieldNames();
  // A new adapter is made only on the first build or when the field list differs from the last
  // one. A search that returns the same fields reuses the existing adapter, and only the widths
  // below are recomputed.
  if (!m_adapter || fields != m_fields) {
    if (m_adapter) {
      // Disconnecting before deleteLater keeps the old adapter's titleClicked from reaching this
      // object while it waits for deletion.
      m_adapter->disconnect(this);
      m_adapter->deleteLater();
    }
    m_fields = fields;
    m_adapter = new ui::GridAdapter(m_view, m_query);
    for (const QString& f : fields) {
      // The title lambda captures the field name by value, so each column keeps its own name as
      // its title.
      ui::GridColumn& c = m_adapter->addColumn(f, [f] { return f; });
      c.readOnly = true;
      // ROWID is matched case-insensitively, and it is hidden only if setHideRowId(true) was
      // called before this build.
      c.visible = !(m_hideRowId && f.toUpper() == u"ROWID");
    }
    // The decoration runs once for each new adapter, after every column exists and before the
    // first refresh.
    if (m_decorate) m_decorate(*m_adapter);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(m_adapter, &ui::GridAdapter::titleClicked, this,
            [this](QString, QString fieldName) { emit titleClicked(fieldName); });
    m_adapter->refresh();
  }
  // Widths are measured from a sample of 50 rows rather than from every row. Each width is then
  // capped at 320 pixels, so one long text column cannot push the others out of view.
  m_view->horizontalHeader()->setResizeContentsPrecision(50);
  m_view->resizeColumnsToContents();
  for (int i = 0; i < m_adapter->columnCount(); ++i)
    if (m_view->columnWidth(i) > 320) m_view->setColumnWidth(i, 320);
}

// --- shared controls ---------------------------------------------------------------------------

LookupControls buildLookupControls(FormBase* form) {
  LookupControls c;
  c.B_OK = form->addToolButton(QStringLiteral("B_OK"));
  c.B_Cancela = form->addToolButton(QStringLiteral("B_Cancela"));
  c.B_Tabela = form->addToolButton(QStringLiteral("B_Tabela"));
  // B_Tabela exists so that forms can expose it, but it starts hidden.
  c.B_Tabela->hide();

  auto* layout = new QVBoxLayout(form->clientArea());
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(4);
  c.Panel1 = new QWidget(form->clientArea());
  c.Panel1->setObjectName(QStringLiteral("Panel1"));
  layout->addWidget(c.Panel1);
  c.Word_Search = new QLineEdit(c.Panel1);
  c.Word_Search->setObjectName(QStringLiteral("Word_Search"));

  c.DBGrid1 = new QTableView(form->clientArea());
  c.DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
  c.DBGrid1->setAlternatingRowColors(true);
  c.DBGrid1->horizontalHeader()->setSectionsClickable(true);
  c.DBGrid1->horizontalHeader()->setHighlightSections(false);
  c.DBGrid1->verticalHeader()->setDefaultSectionSize(c.DBGrid1->fontMetrics().height() + 6);
  // A stretch of 1 gives the grid all the height left below the search panel.
  layout->addWidget(c.DBGrid1, 1);

  c.Query = sessionQuery(form, {}, QStringLiteral("Query"));
  // The grid is tied to the query before the query is first opened, so that first open already
  // builds the columns.
  c.grid = new LookupGrid(c.DBGrid1, c.Query, form);

  c.PopupMenu1 = new QMenu(form);
  c.PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  c.Pesquisar1 = new QAction(form);
  c.Pesquisar1->setObjectName(QStringLiteral("Pesquisar1"));
  c.Pesquisar1->setShortcut(QKeySequence(Qt::Key_F3));
  c.OK1 = new QAction(form);
  c.OK1->setObjectName(QStringLiteral("OK1"));
  // Both the main Return key and the keypad Enter key confirm.
  c.OK1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
  c.Cancela1 = new QAction(form);
  c.Cancela1->setObjectName(QStringLiteral("Cancela1"));
  c.PopupMenu1->addAction(c.Pesquisar1);
  c.PopupMenu1->addAction(c.OK1);
  c.PopupMenu1->addAction(c.Cancela1);
  // The search and the confirmation keys work in the grid; Esc cancels
  // anywhere in the form.
  for (QAction* a : {c.Pesquisar1, c.OK1}) {
    // WidgetWithChildrenShortcut limits F3 and Enter to the times when focus is inside the grid.
    // Enter typed in the word box, which is not a child of the grid, therefore does not confirm.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    c.DBGrid1->addAction(a);
  }
  ui::KeyPreview::bindEscape(form, c.Cancela1);
  c.DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(c.DBGrid1, &QWidget::customContextMenuRequested, c.PopupMenu1,
                   [grid = c.DBGrid1, menu = c.PopupMenu1](const QPoint& pos) {
                     // An item view reports customContextMenuRequested in viewport coordinates, so
                     // the position is mapped from the viewport to place the menu under the click.
                     menu->popup(grid->viewport()->mapToGlobal(pos));
                   });
  return c;
}

void connectLookupCommands(QObject* form, const LookupControls& parts, const LookupCommands& commands) {
  // Confirm is connected three times (B_OK, OK1 and a double click) and cancel twice, each time to
  // the same function, so changing one function changes every path.
  ui::connectGuarded(parts.B_OK, &QToolButton::clicked, form, commands.confirm);
  ui::connectGuarded(parts.B_Cancela, &QToolButton::clicked, form, commands.cancel);
  ui::connectGuarded(parts.Pesquisar1, &QAction::triggered, form, commands.search);
  ui::connectGuarded(parts.OK1, &QAction::triggered, form, commands.confirm);
  ui::connectGuarded(parts.Cancela1, &QAction::triggered, form, commands.cancel);
  ui::connectGuarded(parts.grid, &LookupGrid::activated, form, commands.confirm);
  ui::connectGuarded(parts.grid, &LookupGrid::titleClicked, form, commands.order);
}

// Being a destructor, this closes the query whenever the scope ends, including when it is left by
// an exception.
QueryCloser::~QueryCloser() { m_query->close(); }

WrappedPanel buildWrappedPanel(const LookupControls& parts, const QString& searchButtonName) {
  WrappedPanel p;
  QWidget* panel = parts.Panel1;
  // Row 0 holds the field list, the operator list, the word box (column 2 is the one that
  // stretches) and the search button; row 1 holds the three letter-case choices across all four
  // columns.
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(2, 2, 2, 2);
  p.ComboBox1 = new QComboBox(panel);
  p.ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  p.ComboBox1->setMinimumWidth(150);
  p.ComboBox2 = new QComboBox(panel);
  p.ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
  p.RadioMaiuscula = new QRadioButton(panel);
  p.RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
  // Upper is checked by default, which matches the fallback in letterCaseOf.
  p.RadioMaiuscula->setChecked(true);
  p.RadioMinuscula = new QRadioButton(panel);
  p.RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
  p.RadioIdentico = new QRadioButton(panel);
  p.RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
  p.searchButton = new QPushButton(panel);
  p.searchButton->setObjectName(searchButtonName);
  // With autoDefault off, the button does not become the default button when it gets focus, so
  // Enter is not taken by the search.
  p.searchButton->setAutoDefault(false);
  grid->addWidget(p.ComboBox1, 0, 0);
  grid->addWidget(p.ComboBox2, 0, 1);
  grid->addWidget(parts.Word_Search, 0, 2);
  grid->addWidget(p.searchButton, 0, 3);
  auto* cases = new QHBoxLayout;
  cases->addWidget(p.RadioMaiuscula);
  cases->addWidget(p.RadioMinuscula);
  cases->addWidget(p.RadioIdentico);
  cases->addStretch(1);
  grid->addLayout(cases, 1, 0, 1, 4);
  grid->setColumnStretch(2, 1);
  return p;
}

void fillWrappedPanel(const LookupControls& parts, const WrappedPanel& panel, bool on, int defaultField,
                      int defaultOperator) {
  panel.searchButton->setVisible(on);
  parts.Panel1->setVisible(on);
  parts.Pesquisar1->setEnabled(on);
  // When off, only visibility and the command's enabled state change; the two lists keep whatever
  // they held.
  if (!on) return;
  panel.ComboBox1->clear();
  // The list is cleared and refilled on each call, so no field of an earlier statement remains in
  // it.
  panel.ComboBox1->addItems(parts.Query->fieldNames());
  // The defaults are 1-based: defaultField 1 selects the first field, and 0 gives index -1, which
  // leaves nothing selected.
  panel.ComboBox1->setCurrentIndex(defaultField - 1);
  panel.ComboBox2->setCurrentIndex(defaultOperator - 1);
}

LetterCase letterCaseOf(const WrappedPanel& panel) {
  if (panel.RadioMinuscula->isChecked()) return LetterCase::Lower;
  if (panel.RadioIdentico->isChecked()) return LetterCase::Identical;
  // Any other state, including no choice checked, counts as Upper.
  return LetterCase::Upper;
}

// --- WrappedSearch -------------------------------------------------------------------------------

QStringList WrappedSearch::wrap(const QString& sql, const QString& orderField) {
  QString inner = sql;
  // CRLF is turned into LF so that the split gives lines without a trailing carriage return.
  inner.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QStringList lines{QStringLiteral("SELECT * FROM (")};
  lines << inner.split(u'\n');
  // PostgreSQL 15 wants a name for a sub-select in FROM.
  lines << QStringLiteral(") X") << QString::fromLatin1(kWhereMarker) << QString::fromLatin1(kOrderByMarker);
  // The ordering goes after the ORDER BY marker, so orderBy can later cut from the marker on. A
  // blank or whitespace-only orderField adds no ordering line.
  if (!orderField.trimmed().isEmpty()) lines << QStringLiteral("ORDER BY ") + quoteIdentifier(orderField.trimmed());
  return lines;
}

namespace {

bool isPattern(LookupOperator op) {
  // These are the three operators compared with LIKE, and the ones that boundWord wraps in %.
  return op == LookupOperator::Contendo || op == LookupOperator::Iniciado || op == LookupOperator::Finalizado;
}

QString comparison(LookupOperator op) {
  switch (op) {
    case LookupOperator::Equal: return QStringLiteral("=");
    case LookupOperator::Less: return QStringLiteral("<");
    case LookupOperator::LessEqual: return QStringLiteral("<=");
    case LookupOperator::Greater: return QStringLiteral(">");
    case LookupOperator::GreaterEqual: return QStringLiteral(">=");
    case LookupOperator::NotEqual: return QStringLiteral("<>");
    // The default case covers the three pattern operators.
    default: return QStringLiteral("LIKE");
  }
}

}  // namespace

QString WrappedSearch::conditionLine(const QString& fieldName, db::DataType type, LookupOperator op,
                                     LetterCase letterCase) {
  // A comparison of text (LIKE, or upper/lower case) takes a field of another
  // type as text; an identical comparison lets the server read the word as a
  // value of the field's own type.
  const bool asText = isPattern(op) || letterCase != LetterCase::Identical;
  // For example, a numeric field searched with Contendo and Upper gives Upper(<text expression>)
  // LIKE :WordSearch, while the same field with Equal and Identical gives <quoted name> =
  // :WordSearch. A field of Unknown type (one that was never remembered) is always used as quoted.
  const QString field = (asText && type != db::DataType::String && type != db::DataType::Unknown)
                            ? textExpression(fieldName, type)
                            : quoteIdentifier(fieldName);
  QString column;
  switch (letterCase) {
    case LetterCase::Upper: column = QStringLiteral("Upper(%1)").arg(field); break;
    case LetterCase::Lower: column = QStringLiteral("Lower(%1)").arg(field); break;
    case LetterCase::Identical: column = field; break;
  }
  // The line always begins with WHERE, which holds because the wrapped statement has no WHERE of
  // its own after ") X".
  return QStringLiteral("WHERE ") + column + u' ' + comparison(op) + QStringLiteral(" :WordSearch");
}

QString WrappedSearch::boundWord(LookupOperator op, LetterCase letterCase, const QString& word) {
  // For example, Iniciado with Upper turns " abc " into "ABC%"; Identical keeps the case and only
  // trims the spaces.
  QString w = word.trimmed();
  if (letterCase == LetterCase::Upper) w = w.toUpper();
  if (letterCase == LetterCase::Lower) w = w.toLower();
  switch (op) {
    case LookupOperator::Contendo: return u'%' + w + u'%';
    case LookupOperator::Iniciado: return w + u'%';
    case LookupOperator::Finalizado: return u'%' + w;
    default: return w;
  }
}

void WrappedSearch::rememberFields() {
  // The map is cleared first, so on a closed query no stale types remain and later searches treat
  // every field as Unknown.
  m_types.clear();
  if (!m_query->isActive()) return;
  for (int i = 0; i < m_query->fieldCount(); ++i)
    m_types.insert(m_query->field(i).name().toLower(), m_query->field(i).dataType());
}

void WrappedSearch::search(const QString& fieldName, LookupOperator op, LetterCase letterCase, const QString& word) {
  ui::BusyCursor busy;
  // The name is looked up in lower case to match rememberFields. An unknown name falls back to
  // Unknown and is compared without conversion.
  const db::DataType type = m_types.value(fieldName.toLower(), db::DataType::Unknown);

  QStringList lines = m_query->sql();
  const int where = lastLineContaining(lines, QString::fromLatin1(kWhereMarker));
  int order = lastLineContaining(lines, QString::fromLatin1(kOrderByMarker));
  int at = where >= 0 ? where : (order >= 0 ? order : int(lines.size()));
  if (where >= 0) {
    // When the ORDER BY marker is missing or comes before the WHERE marker, everything from the
    // WHERE marker to the end is erased.
    const int end = order > where ? order : int(lines.size());
    lines.erase(lines.begin() + where, lines.begin() + end);
  }
  lines.insert(at, QString::fromLatin1(kWhereMarker));
  lines.insert(at + 1, conditionLine(fieldName, type, op, letterCase));

  m_query->close();
  m_query->setSql(lines);
  // The parameter is set after setSql, once the new statement names :WordSearch.
  m_query->paramByName(QStringLiteral("WordSearch")).setAsString(boundWord(op, letterCase, word));
  reopen();
}

void WrappedSearch::orderBy(const QString& fieldName) {
  ui::BusyCursor busy;
  QStringList lines = m_query->sql();
  const int order = lastLineContaining(lines, QString::fromLatin1(kOrderByMarker));
  // Everything from the last ORDER BY marker on is dropped, which replaces any earlier ordering. A
  // statement without the marker gets the marker and the new ordering appended at its end.
  if (order >= 0) lines = lines.mid(0, order);
  lines << QString::fromLatin1(kOrderByMarker) << QStringLiteral("ORDER BY ") + quoteIdentifier(fieldName);
  m_query->close();
  m_query->setSql(lines);
  reopen();
}

void WrappedSearch::reopen() { openSafely(*m_query); }

}  // namespace morva::framework
