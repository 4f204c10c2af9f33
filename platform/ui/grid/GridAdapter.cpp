/*
 * Shows the rows of a db::Query in a QTableView through a table model whose columns are GridColumn
 * descriptions, and keeps the view's current cell and the query's current row in step. GridModel
 * reads each cell from the query by field name on demand and turns the value into display text,
 * check state, alignment and style. It writes edits back through the query's edit and post calls
 * inside runGuarded, and turns the query's row signals into model row inserts, removals and
 * resets. GridAdapter creates the model, installs it with the delegate on the view, builds the
 * columns and applies their widths and visibility when the view is first shown. followView and
 * followDataSet share m_syncing, so a move begun on one side is not echoed back by the other.
 */
#include "platform/ui/grid/GridAdapter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

#include <stdexcept>

#include "platform/db/DisplayFormat.h"
#include "platform/i18n/LanguageDispatcher.h"
#include "platform/i18n/NumberFormat.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/grid/GridDelegate.h"

namespace morva::ui {

namespace {

// Numeric fields are right-aligned in text columns.
bool isNumeric(db::DataType t) { return t == db::DataType::Float || t == db::DataType::Integer; }

// Values compared as a data-bound check box or list compares them: as text,
// or as numbers when both are numbers (1 and 1.0 are the same).
bool sameValue(const QVariant& a, const QVariant& b) {
  // A null value equals only another null.
  if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
  if (a.toString() == b.toString()) return true;
  bool okA = false, okB = false;
  // For example, "1" and "1.00" differ as text but both convert to 1.0, so they count as equal.
  const double da = a.toDouble(&okA), db = b.toDouble(&okB);
  return okA && okB && da == db;
}

}  // namespace

// --- GridModel --------------------------------------------------------------------------

GridModel::GridModel(db::Query* query, QObject* parent) : QAbstractTableModel(parent), m_query(query) {
  // The row count comes only from recordCount, read again on every reset.
  connect(query, &db::Query::rowsReset, this, &GridModel::reset);
  connect(query, &db::Query::rowChanged, this, [this](int row) {
    // A changed row refreshes all of its columns; rows outside the model are ignored.
    if (row >= 0 && row < m_rows && !columns.empty()) emit dataChanged(index(row, 0), index(row, int(columns.size()) - 1));
  });
  connect(query, &db::Query::rowInserted, this, [this](int row) {
    // A position past the end appends: with 5 rows, row 9 is inserted at 5.
    row = std::clamp(row, 0, m_rows);
    beginInsertRows({}, row, row);
    ++m_rows;
    endInsertRows();
  });
  connect(query, &db::Query::rowRemoved, this, [this](int row) {
    // An unknown row index resets the whole model instead of removing a wrong row.
    if (row < 0 || row >= m_rows) return reset();
    beginRemoveRows({}, row, row);
    --m_rows;
    endRemoveRows();
  });
  // An inactive query shows no rows.
  m_rows = query->isActive() ? query->recordCount() : 0;
}

void GridModel::reset() {
  beginResetModel();
  m_rows = (m_query && m_query->isActive()) ? m_query->recordCount() : 0;
  endResetModel();
}

// Asks the view again for every header and every cell. It is also used after a change of style
// callback, as a full repaint.
void GridModel::languageChanged() {
  if (columns.empty()) return;
  emit headerDataChanged(Qt::Horizontal, 0, int(columns.size()) - 1);
  if (m_rows > 0) emit dataChanged(index(0, 0), index(m_rows - 1, int(columns.size()) - 1));
}

int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }

int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(columns.size()); }

db::Field* GridModel::fieldOf(const GridColumn& c) const {
  // The result is null for a column without a field name, for an inactive query or for an unknown
  // field; callers treat such a cell as blank and not editable.
  if (c.fieldName.isEmpty() || !m_query || !m_query->isActive()) return nullptr;
  db::Field* f = m_query->findField(c.fieldName);
  return (f && f->index() >= 0) ? f : nullptr;
}

bool GridModel::isChecked(const GridColumn& c, const QVariant& v) const { return sameValue(v, c.checkedValue); }

QString GridModel::displayText(int row, const GridColumn& c) const {
  // Button text is read from its source on each paint, so it follows the active language.
  if (c.kind == CellKind::Button) return c.buttonText ? c.buttonText() : QString();
  // A check box cell has no text; its state goes out through CheckStateRole.
  if (c.kind == CellKind::CheckBox) return {};
  const db::Field* f = fieldOf(c);
  if (!f) return {};
  const QVariant v = m_query->value(row, f->index());
  if (v.isNull()) return {};
  // With a values list, the stored value is matched against values[i] and items[i] is shown;
  // without one, the value is compared with the item texts. For example, items {"A", "B"} with
  // values {1, 0} and a stored 0 show "B". A value that matches nothing is shown as its own text.
  if (c.kind == CellKind::DropDown) {
    const QStringList items = c.items ? c.items() : QStringList();
    const QVariantList& stored = c.values;
    for (int i = 0; i < items.size(); ++i) {
      if (stored.isEmpty() ? sameValue(v, items[i]) : (i < stored.size() && sameValue(v, stored[i]))) return items[i];
    }
    return v.toString();
  }
  // A column's own display format overrides the field's.
  const QString format = c.displayFormat.isEmpty() ? f->displayFormat() : c.displayFormat;
  switch (f->dataType()) {
    case db::DataType::Float:
    case db::DataType::Integer:
      // Only an Integer field with no format gets plain digits; a Float field with no format still
      // goes through formatFloat.
      if (format.isEmpty() && f->dataType() == db::DataType::Integer) return QString::number(v.toLongLong());
      return i18n::formatFloat(format, v.toDouble(), i18n::activeLocale());
    case db::DataType::DateTime:
      return format.isEmpty() ? db::dateTimeText(v.toDateTime())
                              : db::formatDateTime(v.toDateTime(), format, i18n::activeLocale());
    case db::DataType::Blob: return QStringLiteral("(BLOB)");
    default: return v.toString();
  }
}

QString GridModel::editText(const GridColumn& c, const QVariant& v) const {
  const db::Field* f = fieldOf(c);
  if (!f || v.isNull()) return {};
  switch (f->dataType()) {
    case db::DataType::Float: {
      QLocale l = i18n::activeLocale();
      l.setNumberOptions(QLocale::OmitGroupSeparator);
      // The active locale without group separators, with the shortest digits that give the value
      // back, so parseEditText can read the text again with the same locale.
      return l.toString(v.toDouble(), 'f', QLocale::FloatingPointShortest);
    }
    case db::DataType::Integer: return QString::number(v.toLongLong());
    case db::DataType::DateTime: return db::dateTimeText(v.toDateTime());
    default: return v.toString();
  }
}

QVariant GridModel::parseEditText(const GridColumn& c, const QString& text) const {
  const db::Field* f = fieldOf(c);
  // Cells without a field keep the text unchanged.
  if (!f) return text;
  const QString t = text.trimmed();
  // The error message quotes the trimmed text.
  const auto invalid = [&] {
    return std::runtime_error(
        QCoreApplication::translate("morva::ui::GridAdapter", "'%1' não é um valor válido.").arg(t).toStdString());
  };
  switch (f->dataType()) {
    case db::DataType::Float:
    case db::DataType::Integer: {
      // Empty numeric or date text becomes a null value.
      if (t.isEmpty()) return {};
      bool ok = false;
      const double d = i18n::activeLocale().toDouble(t, &ok);
      if (!ok) throw invalid();
      if (f->dataType() == db::DataType::Integer) {
        // A fraction in an Integer field is rejected: "2.5" throws, while "3" gives 3.
        if (d != std::floor(d)) throw invalid();
        return qlonglong(d);
      }
      return d;
    }
    case db::DataType::DateTime: {
      if (t.isEmpty()) return {};
      const QDateTime dt = db::parseShortDateTime(t);
      if (!dt.isValid()) throw invalid();
      return dt;
    }
    // Other types keep the text untrimmed.
    default: return text;
  }
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  // The query's own count is checked too, since it can fall below m_rows before the reset signal
  // arrives.
  if (!index.isValid() || index.row() >= m_rows || index.column() >= int(columns.size())) return {};
  if (!m_query || !m_query->isActive() || index.row() >= m_query->recordCount()) return {};
  const GridColumn& c = columns[size_t(index.column())];
  const int row = index.row();
  switch (role) {
    case Qt::DisplayRole: return displayText(row, c);
    case Qt::EditRole: {
      const db::Field* f = fieldOf(c);
      // The edit role gives the raw stored value, not text.
      return f ? m_query->value(row, f->index()) : QVariant();
    }
    case Qt::CheckStateRole: {
      if (c.kind != CellKind::CheckBox) return {};
      const db::Field* f = fieldOf(c);
      return (f && isChecked(c, m_query->value(row, f->index()))) ? Qt::Checked : Qt::Unchecked;
    }
    case Qt::TextAlignmentRole: {
      // An explicit nonzero column alignment wins over every default.
      if (c.alignment) return int(c.alignment);
      if (c.kind == CellKind::CheckBox || c.kind == CellKind::Button) return int(Qt::AlignCenter);
      const db::Field* f = fieldOf(c);
      // Numbers are right-aligned only in Text columns; a numeric drop-down stays left-aligned.
      if (f && isNumeric(f->dataType()) && c.kind == CellKind::Text) return int(Qt::AlignRight | Qt::AlignVCenter);
      return int(Qt::AlignLeft | Qt::AlignVCenter);
    }
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::FontRole:
    case Qt::DecorationRole: {
      // The callback fills a fresh CellStyle and runs once for each style role asked for, so
      // several times per cell.
      if (!styleCallback) return {};
      CellStyle style;
      styleCallback(row, c, style);
      if (role == Qt::DecorationRole) return style.decoration.isNull() ? QVariant() : QVariant(style.decoration);
      if (role == Qt::BackgroundRole) return style.background.isValid() ? QVariant(style.background) : QVariant();
      if (role == Qt::ForegroundRole) return style.text.isValid() ? QVariant(style.text) : QVariant();
      // Bold is the only font change; an unset bold leaves the view's font.
      if (!style.bold) return {};
      QFont font;
      font.setBold(true);
      return font;
    }
    case Qt::ToolTipRole: {
      if (!hintCallback) return {};
      const QString hint = hintCallback(row, c);
      // An empty hint gives no tooltip.
      return hint.isEmpty() ? QVariant() : QVariant(hint);
    }
    default: return {};
  }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  if (!index.isValid() || index.column() >= int(columns.size())) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  const GridColumn& c = columns[size_t(index.column())];
  const db::Field* f = fieldOf(c);
  // Button columns, read-only columns, cells with no field and read-only fields stay selectable
  // but cannot be changed.
  if (c.kind == CellKind::Button || c.readOnly || !f || f->isReadOnly()) return flags;
  return flags | (c.kind == CellKind::CheckBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || index.column() >= int(columns.size())) return false;
  const GridColumn& c = columns[size_t(index.column())];
  // Cells that flags() keeps unchangeable refuse every write.
  if (!(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable))) return false;
  if (role == Qt::CheckStateRole && c.kind == CellKind::CheckBox) {
    // Checking writes the column's checkedValue and unchecking its uncheckedValue, not a boolean.
    const bool checked = value.toInt() == Qt::Checked;
    return writeCell(index.row(), index.column(), checked ? c.checkedValue : c.uncheckedValue);
  }
  if (role == Qt::EditRole && c.kind != CellKind::CheckBox) return writeCell(index.row(), index.column(), value);
  return false;
}

bool GridModel::writeCell(int row, int column, const QVariant& value) {
  if (column < 0 || column >= int(columns.size())) return false;
  // The column is copied, so the guarded work holds no reference into the columns container.
  const GridColumn c = columns[size_t(column)];
  return runGuarded(
      [&] {
        db::Field* f = fieldOf(c);
        if (!f) return;
        // The query is moved to the edited row first, so the value lands on that row.
        if (m_query->currentRow() != row) m_query->setCurrentRow(row);  // posts the row being left
        if (!m_query->isEditing()) m_query->edit();
        f->setValue(value);
        // Without postAtOnce the edit stays pending on the row.
        if (c.postAtOnce) m_query->post();
      },
      m_query);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= int(columns.size()))
    return QAbstractTableModel::headerData(section, orientation, role);
  const GridColumn& c = columns[size_t(section)];
  // Without a title source, the column name is shown.
  if (role == Qt::DisplayRole) return c.title ? c.title() : c.name;
  if (role == Qt::ToolTipRole && c.hint) return c.hint();
  if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
  return {};
}

// --- GridAdapter ------------------------------------------------------------------------

GridAdapter::GridAdapter(QTableView* view, db::Query* query) : QObject(view), m_view(view), m_query(query) {
  // The model is a child of the adapter, which is a child of the view.
  m_model = new GridModel(query, this);
  view->setModel(m_model);
  view->setItemDelegate(new GridDelegate(this));
  view->verticalHeader()->hide();
  // One cell at a time is selected, never whole rows.
  view->setSelectionBehavior(QAbstractItemView::SelectItems);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  // Editing starts on a double click, on the edit key or on typing any key.
  view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::AnyKeyPressed);
  view->setWordWrap(false);
  connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, &GridAdapter::followView);
  connect(query, &db::Query::currentRowChanged, this, &GridAdapter::followDataSet);
  // After a reset, the grid selects the query's current row again.
  connect(query, &db::Query::rowsReset, this, [this] {
    if (m_query && m_query->isActive()) followDataSet(m_query->currentRow());
  });
  // Filtering the view's events lets the first Show apply the column settings.
  view->installEventFilter(this);
  connect(view->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int logical) {
    if (logical < 0 || logical >= columnCount()) return;
    const GridColumn& c = column(logical);
    // A header click reports the column's name and field name.
    runGuarded([&] { emit titleClicked(c.name, c.fieldName); }, m_view);
  });
}

GridAdapter::~GridAdapter() = default;

GridColumn& GridModel::appendColumn(GridColumn c) {
  const int at = int(columns.size());
  beginInsertColumns({}, at, at);
  columns.push_back(std::move(c));
  endInsertColumns();
  return columns.back();
}

namespace {
// Name and field name both start as the field; addButton replaces the name afterwards.
GridColumn makeColumn(const QString& field, i18n::TextSource title, CellKind kind) {
  GridColumn c;
  c.name = field;
  c.fieldName = field;
  c.title = std::move(title);
  c.kind = kind;
  return c;
}
}  // namespace

GridColumn& GridAdapter::addColumn(const QString& fieldName, i18n::TextSource title) {
  return m_model->appendColumn(makeColumn(fieldName, std::move(title), CellKind::Text));
}

GridColumn& GridAdapter::addMemo(const QString& fieldName, i18n::TextSource title) {
  return m_model->appendColumn(makeColumn(fieldName, std::move(title), CellKind::Memo));
}

GridColumn& GridAdapter::addCheckBox(const QString& fieldName, i18n::TextSource title, const QVariant& checked,
                                     const QVariant& unchecked) {
  GridColumn c = makeColumn(fieldName, std::move(title), CellKind::CheckBox);
  c.checkedValue = checked;
  c.uncheckedValue = unchecked;
  return m_model->appendColumn(std::move(c));
}

GridColumn& GridAdapter::addDropDown(const QString& fieldName, i18n::TextSource title, i18n::ListSource items,
                                     const QVariantList& values) {
  GridColumn c = makeColumn(fieldName, std::move(title), CellKind::DropDown);
  c.items = std::move(items);
  c.values = values;
  return m_model->appendColumn(std::move(c));
}

GridColumn& GridAdapter::addButton(const QString& name, i18n::TextSource title, i18n::TextSource buttonText,
                                   const QString& fieldName) {
  // A button column may have no field; fieldOf then gives null.
  GridColumn c = makeColumn(fieldName, std::move(title), CellKind::Button);
  c.name = name;
  c.buttonText = std::move(buttonText);
  return m_model->appendColumn(std::move(c));
}

int GridAdapter::columnCount() const { return int(m_model->columns.size()); }
GridColumn& GridAdapter::column(int index) { return m_model->columns.at(size_t(index)); }
const GridColumn& GridAdapter::column(int index) const { return m_model->columns.at(size_t(index)); }

// Names are searched across all columns before field names, case-insensitively: a column named
// "total" wins over another column whose field is "TOTAL". The result is -1 when nothing matches.
int GridAdapter::columnIndex(const QString& nameOrField) const {
  for (int i = 0; i < columnCount(); ++i) {
    const GridColumn& c = column(i);
    if (c.name.compare(nameOrField, Qt::CaseInsensitive) == 0) return i;
  }
  for (int i = 0; i < columnCount(); ++i) {
    if (column(i).fieldName.compare(nameOrField, Qt::CaseInsensitive) == 0) return i;
  }
  return -1;
}

void GridAdapter::setCellStyle(std::function<void(int, const GridColumn&, CellStyle&)> callback) {
  m_model->styleCallback = std::move(callback);
  m_model->languageChanged();  // repaint every cell
}

void GridAdapter::setCellHint(std::function<QString(int, const GridColumn&)> callback) {
  // No repaint is needed, since tooltips are asked for only on hover.
  m_model->hintCallback = std::move(callback);
}

QVariant GridAdapter::value(int row, const QString& fieldName) const {
  if (!m_query || !m_query->isActive()) return {};
  const db::Field* f = m_query->findField(fieldName);
  // Any field of the query can be read, not only those shown in a column.
  return (f && f->index() >= 0) ? m_query->value(row, f->index()) : QVariant();
}

void GridAdapter::setSortIndicator(const QString& nameOrField, Qt::SortOrder order) {
  // An unknown name gives -1, which hides the indicator.
  m_sortColumn = columnIndex(nameOrField);
  m_sortOrder = order;
  if (!m_view) return;
  QHeaderView* h = m_view->horizontalHeader();
  h->setSortIndicatorShown(m_sortColumn >= 0);
  if (m_sortColumn >= 0) h->setSortIndicator(m_sortColumn, order);
}

int GridAdapter::sortIndicator(const QString& nameOrField) const {
  const int c = columnIndex(nameOrField);
  // Returns the order as an int (Qt::AscendingOrder 0, Qt::DescendingOrder 1) only for the
  // indicated column, otherwise -1.
  return (c >= 0 && c == m_sortColumn) ? int(m_sortOrder) : -1;
}

void GridAdapter::refresh() {
  // Refresh applies the current column widths and visibility, then has the view read every header
  // and cell again.
  applyColumns();
  m_model->languageChanged();
}

void GridAdapter::applyColumns() {
  if (!m_view) return;
  for (int i = 0; i < columnCount(); ++i) {
    const GridColumn& c = column(i);
    m_view->setColumnHidden(i, !c.visible);
    // A negative width leaves the view's width as it is.
    if (c.width >= 0) m_view->setColumnWidth(i, c.width);
  }
}

bool GridAdapter::eventFilter(QObject* watched, QEvent* e) {
  // Widths and visibility set on the columns after adding them take effect
  // when the grid is first shown.
  if (watched == m_view && e->type() == QEvent::Show && !m_columnsApplied) {
    // Applied only once; later changes to columns need refresh().
    m_columnsApplied = true;
    applyColumns();
  }
  return QObject::eventFilter(watched, e);
}

bool GridAdapter::event(QEvent* e) {
  // A language change reaching the adapter refreshes headers and cell texts.
  if (e->type() == QEvent::LanguageChange) m_model->languageChanged();
  return QObject::event(e);
}

void GridAdapter::followView(const QModelIndex& current, const QModelIndex& previous) {
  // m_syncing stops the echo of a move that followDataSet itself made.
  if (m_syncing || !current.isValid() || !m_query || !m_query->isActive()) return;
  // A move between columns of the same row leaves the query alone.
  if (previous.isValid() && previous.row() == current.row()) return;
  if (m_query->currentRow() == current.row()) return;
  m_syncing = true;
  runGuarded([&] { m_query->setCurrentRow(current.row()); }, m_view);
  // A row that could not be posted keeps the data set (and so the grid) on it.
  const int row = m_query->currentRow();
  if (row >= 0 && row != current.row() && m_view) m_view->setCurrentIndex(m_model->index(row, current.column()));
  m_syncing = false;
}

void GridAdapter::followDataSet(int row) {
  if (m_syncing || !m_view || row < 0 || row >= m_model->rowCount()) return;
  const QModelIndex current = m_view->currentIndex();
  if (current.isValid() && current.row() == row) return;
  // The current column is kept; with no current cell, the first visible column is used.
  int col = current.isValid() ? current.column() : -1;
  if (col < 0) {
    for (int i = 0; i < columnCount() && col < 0; ++i)
      if (!m_view->isColumnHidden(i)) col = i;
  }
  // When every column is hidden, the current cell is not moved.
  if (col < 0) return;
  m_syncing = true;
  m_view->setCurrentIndex(m_model->index(row, col));
  m_syncing = false;
}

void GridAdapter::clickButton(int column, int row) {
  if (column < 0 || column >= columnCount() || !m_query) return;
  const QString name = this->column(column).name;
  runGuarded(
      [&] {
        if (m_query->currentRow() != row) m_query->setCurrentRow(row);
        // The signal fires only if the query actually reached the row, so a row that could not be
        // entered emits nothing.
        if (m_query->currentRow() == row) emit buttonClicked(name, row);
      },
      m_view);
}

}  // namespace morva::ui
