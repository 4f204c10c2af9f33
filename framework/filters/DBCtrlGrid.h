#pragma once
// A control grid: the rows of a data set shown as a column of panels, each
// panel laid out like the others. The panel of the current row holds the
// real editors (named controls of the form, bound to the current row by the
// form); the other panels show the same fields as read-only text. Clicking a
// panel posts a pending edit and moves the data set to that row.
#include <QFrame>
#include <QList>
#include <QPointer>
#include <QString>

class QLabel;
class QScrollBar;
class QGridLayout;

namespace morva::db {
class Query;
}

namespace morva::framework {

class DBCtrlGrid : public QFrame {
  Q_OBJECT
public:
  // One cell of a panel: the editor of the current row and the field it shows.
  struct Cell {
    QWidget* editor;
    QString fieldName;
    int stretch;
  };

  DBCtrlGrid(QWidget* parent, db::Query* dataSet, const QList<Cell>& cells, int rowCount);

  int rowCount() const { return int(m_panels.size()); }
  int topRow() const { return m_top; }
  // The text a non-current panel shows for a row and cell.
  QString cellText(int row, int cell) const;
  QWidget* panel(int index) const { return m_panels.value(index); }

  // Shows the rows again (after the data set changed in a way it did not signal).
  void refresh();

signals:
  // The editors now stand for another row (or for none).
  void currentRowShown(int row);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

private:
  // Fills the panels from the data set around its current row; returns that row (-1: none).
  int showRows();
  void placeEditors(int panelIndex);
  void selectRow(int row);

  QPointer<db::Query> m_data;
  QList<Cell> m_cells;
  QList<QFrame*> m_panels;
  QList<QList<QLabel*>> m_labels;
  QList<QGridLayout*> m_layouts;
  QScrollBar* m_scroll = nullptr;
  int m_top = 0;
  int m_editorPanel = -1;
  bool m_refreshing = false;
};

}  // namespace morva::framework
