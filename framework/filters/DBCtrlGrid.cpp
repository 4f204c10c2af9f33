/*
 * Shows a data set as a column of fixed-height panels with one label per cell, plus a vertical
 * scroll bar whose value is the current row. The constructor builds the panels and connects the
 * data set's signals to refresh. refresh calls showRows, which chooses the first shown row, fills
 * the labels and moves the shared editors into the current row's panel through placeEditors. The
 * scroll bar, a mouse press on a panel or label, and the wheel each end in selectRow, which
 * changes the data set's current row; the data set's signal then drives refresh again.
 */
#include "framework/filters/DBCtrlGrid.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "platform/db/Query.h"
#include "platform/ui/CommandGuard.h"

namespace morva::framework {

namespace {
// Panel height in pixels; the stretch added after the panels keeps them packed at the top.
constexpr int kPanelHeight = 30;
}

DBCtrlGrid::DBCtrlGrid(QWidget* parent, db::Query* dataSet, const QList<Cell>& cells, int rowCount)
    : QFrame(parent), m_data(dataSet), m_cells(cells) {
  setFrameShape(QFrame::StyledPanel);
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(1, 1, 1, 1);
  outer->setSpacing(0);
  auto* column = new QVBoxLayout;
  column->setSpacing(0);
  outer->addLayout(column, 1);
  m_scroll = new QScrollBar(Qt::Vertical, this);
  m_scroll->setObjectName(QStringLiteral("ScrollBar"));
  outer->addWidget(m_scroll);

  for (int p = 0; p < rowCount; ++p) {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel%1").arg(p + 1));
    panel->setFrameShape(QFrame::Box);
    panel->setFrameShadow(QFrame::Plain);
    panel->setAutoFillBackground(true);
    panel->setFixedHeight(kPanelHeight);
    // The filter on each panel and label turns a mouse press into a row selection in eventFilter.
    panel->installEventFilter(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(3, 2, 3, 2);
    grid->setHorizontalSpacing(4);
    QList<QLabel*> labels;
    for (int c = 0; c < m_cells.size(); ++c) {
      auto* l = new QLabel(panel);
      l->setFrameShape(QFrame::StyledPanel);
      l->setFrameShadow(QFrame::Sunken);
      // Plain text, so a field value is never read as rich-text markup.
      l->setTextFormat(Qt::PlainText);
      l->setIndent(3);
      l->installEventFilter(this);
      grid->addWidget(l, 0, c);
      grid->setColumnStretch(c, m_cells[c].stretch);
      labels << l;
    }
    column->addWidget(panel);
    m_panels << panel;
    m_layouts << grid;
    m_labels << labels;
  }
  column->addStretch(1);
  // Editors stay hidden until placeEditors finds a current row for them.
  for (const Cell& c : m_cells) c.editor->hide();

  connect(m_scroll, &QScrollBar::valueChanged, this, [this](int row) {
    // showRows sets the scroll bar's value itself; this guard stops that from moving the data set.
    if (m_refreshing) return;
    ui::runGuarded([&] { selectRow(row); }, this);
  });
  if (m_data) {
    connect(m_data, &db::Query::rowsReset, this, &DBCtrlGrid::refresh);
    connect(m_data, &db::Query::rowInserted, this, &DBCtrlGrid::refresh);
    connect(m_data, &db::Query::rowRemoved, this, &DBCtrlGrid::refresh);
    connect(m_data, &db::Query::rowChanged, this, &DBCtrlGrid::refresh);
    connect(m_data, &db::Query::currentRowChanged, this, &DBCtrlGrid::refresh);
    connect(m_data, &db::Query::stateChanged, this, &DBCtrlGrid::refresh);
  }
  refresh();
}

QString DBCtrlGrid::cellText(int row, int cell) const {
  if (!m_data || !m_data->isActive() || cell < 0 || cell >= m_cells.size()) return {};
  const db::Field* f = m_data->findField(m_cells[cell].fieldName);
  if (!f || f->index() < 0) return {};
  return m_data->value(row, f->index()).toString();
}

void DBCtrlGrid::refresh() {
  if (m_refreshing) return;
  int current = -1;
  {
    // The flag is restored when the block ends, before the signal goes out, so a slot may call
    // refresh again.
    const QScopedValueRollback refreshing(m_refreshing, true);
    current = showRows();
  }
  emit currentRowShown(current);
}

int DBCtrlGrid::showRows() {
  const int count = (m_data && m_data->isActive()) ? m_data->recordCount() : 0;
  const int current = count > 0 ? m_data->currentRow() : -1;
  const int rows = rowCount();
  if (current >= 0) {
    // The window scrolls just enough to keep the current row visible. Example: 10 records, 4
    // panels, m_top 0, current 5: m_top becomes 5 - 4 + 1 = 2, the panels show rows 2 to 5, and
    // the editors go into panel 3.
    if (current < m_top) m_top = current;
    if (current >= m_top + rows) m_top = current - rows + 1;
  }
  // With fewer records than panels, m_top ends at 0.
  m_top = std::clamp(m_top, 0, std::max(0, count - rows));

  m_scroll->setRange(0, std::max(0, count - 1));
  m_scroll->setPageStep(rows);
  // The scroll bar follows the current row, not the top row, and is disabled with zero or one
  // record.
  m_scroll->setValue(std::max(0, current));
  m_scroll->setEnabled(count > 1);

  for (int p = 0; p < rows; ++p) {
    const int row = m_top + p;
    QFrame* panel = m_panels[p];
    QPalette pal = palette();
    if (row == current) pal.setColor(QPalette::Window, pal.color(QPalette::AlternateBase).darker(104));
    panel->setPalette(pal);
    panel->setFrameShape(row < count ? QFrame::Box : QFrame::NoFrame);
    for (int c = 0; c < m_cells.size(); ++c) {
      QLabel* l = m_labels[p][c];
      l->setText(row < count ? cellText(row, c) : QString());
      // The current row's labels are hidden because the editors occupy those cells.
      l->setVisible(row < count && row != current);
    }
  }
  placeEditors(current >= 0 ? current - m_top : -1);
  return current;
}

void DBCtrlGrid::placeEditors(int panelIndex) {
  if (panelIndex < 0 || panelIndex >= rowCount()) {
    for (const Cell& c : m_cells) c.editor->hide();
    m_editorPanel = -1;
    return;
  }
  // Editors move only when the current panel changes. addWidget reparents them into that panel,
  // and focus is then set back on the editor that had it.
  if (panelIndex != m_editorPanel) {
    QWidget* focused = nullptr;
    for (const Cell& c : m_cells)
      if (c.editor->hasFocus()) focused = c.editor;
    for (int c = 0; c < m_cells.size(); ++c) m_layouts[panelIndex]->addWidget(m_cells[c].editor, 0, c);
    m_editorPanel = panelIndex;
    if (focused) focused->setFocus();
  }
  for (const Cell& c : m_cells) c.editor->show();
}

void DBCtrlGrid::selectRow(int row) {
  if (!m_data || !m_data->isActive() || m_data->isEmpty()) return;
  // isEmpty above guarantees at least one record, so the clamp range is valid. A click on an empty
  // panel past the end selects the last record.
  row = std::clamp(row, 0, m_data->recordCount() - 1);
  if (row == m_data->currentRow()) return;
  // Leaves edit mode first, so a pending edit is posted before the row changes.
  m_data->checkBrowseMode();
  m_data->setCurrentRow(row);
}

bool DBCtrlGrid::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    for (int p = 0; p < m_panels.size(); ++p) {
      if (watched == m_panels[p] || m_labels[p].contains(watched)) {
        const int row = m_top + p;
        ui::runGuarded([&] { selectRow(row); }, this);
        break;
      }
    }
  }
  return QFrame::eventFilter(watched, event);
}

void DBCtrlGrid::wheelEvent(QWheelEvent* event) {
  if (!m_data || !m_data->isActive() || m_data->isEmpty()) return;
  // A positive vertical delta (wheel up) moves one row back and anything else one row forward;
  // selectRow clamps at both ends.
  const int step = event->angleDelta().y() > 0 ? -1 : 1;
  const int row = m_data->currentRow() + step;
  ui::runGuarded([&] { selectRow(row); }, this);
  event->accept();
}

}  // namespace morva::framework
