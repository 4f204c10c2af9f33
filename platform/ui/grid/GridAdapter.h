#pragma once
// Shows the rows of a data set (morva::db::Query) in a QTableView and edits
// them through the data set, as a data-bound grid does:
//
//   auto* grid = new GridAdapter(cxGrid1, Q_Fornecedor);
//   grid->addColumn("codigo_fornecedor", [] { return tr("Código"); }).readOnly = true;
//   grid->addColumn("preco", [] { return tr("Preço"); }).displayFormat = ",0.00000";
//   grid->addCheckBox("enviar_ordem", [] { return tr("Enviar"); }).postAtOnce = true;
//   grid->addDropDown("forma_envio", [] { return tr("Formato Envio"); },
//                     {tr("Impresso"), tr("E-Mail"), tr("Web")}, {"I", "E", "W"});
//   grid->addButton("btnDetalhe", [] { return tr("Detalhe"); }, [] { return tr("..."); });
//   connectGuarded(grid, &GridAdapter::buttonClicked, this, &TF_X::onGridButton);
//
// Columns are found by field name (without regard to case). Editing a cell
// puts the data set into edit mode on that row and writes the field; moving
// to another row posts the row (a failing post is reported through the
// command guard and the grid stays on the row). Numbers are shown with the
// column's (or else the field's) display format in the conventions of the
// active language (",0.00" -> 1.234,50 in Portuguese). Titles, hints and
// drop-down texts are functions, so they follow language changes.
#include <QAbstractTableModel>
#include <QColor>
#include <QIcon>
#include <QPointer>
#include <QVariant>

#include <functional>
#include <vector>

#include "platform/i18n/FormTexts.h"
#include "platform/db/Query.h"

#include <QTableView>

namespace morva::ui {

enum class CellKind { Text, CheckBox, DropDown, Memo, Button };

struct GridColumn {
  QString name;                 // the column's own name (objectName-like); the field name unless given
  QString fieldName;            // the data set's field (empty for a button column without a field)
  i18n::TextSource title;       // the column title
  i18n::TextSource hint;        // the title's hint (tool tip of the header)
  CellKind kind = CellKind::Text;
  bool readOnly = false;        // also read-only when the field is
  bool visible = true;
  int width = -1;               // pixels; -1 leaves the view's default
  QString displayFormat;        // overrides the field's display format
  QString inputMask;            // text cells: the editor's input mask ("00/00/0000": a date of optional digits)
  Qt::Alignment alignment{};    // default: numbers right, other values left, check boxes centred
  // Check boxes: the values stored for checked and unchecked.
  QVariant checkedValue = 1;
  QVariant uncheckedValue = 0;
  bool postAtOnce = false;      // check boxes and drop-downs: post the row as soon as the value changes
  // Drop-downs: the texts shown and the values stored (the texts themselves
  // when no values are given).
  i18n::ListSource items;
  QVariantList values;
  // Buttons: the text on the button.
  i18n::TextSource buttonText;
};

// What the style callback may change for one cell.
struct CellStyle {
  QColor background;  // invalid: the grid's own
  QColor text;        // invalid: the grid's own
  bool bold = false;
  QIcon decoration;   // a mark drawn before the text (none when null)
};

class GridModel;

class GridAdapter : public QObject {
  Q_OBJECT
public:
  GridAdapter(QTableView* view, db::Query* query);
  ~GridAdapter() override;

  QTableView* view() const { return m_view; }
  db::Query* query() const { return m_query; }
  GridModel* model() const { return m_model; }

  // Columns, in display order. The references stay valid until the next
  // column is added; change them before the grid is shown or call refresh().
  GridColumn& addColumn(const QString& fieldName, i18n::TextSource title);
  GridColumn& addMemo(const QString& fieldName, i18n::TextSource title);
  GridColumn& addCheckBox(const QString& fieldName, i18n::TextSource title, const QVariant& checked = 1,
                          const QVariant& unchecked = 0);
  GridColumn& addDropDown(const QString& fieldName, i18n::TextSource title, i18n::ListSource items,
                          const QVariantList& values = {});
  GridColumn& addButton(const QString& name, i18n::TextSource title, i18n::TextSource buttonText,
                        const QString& fieldName = {});
  int columnCount() const;
  GridColumn& column(int index);
  const GridColumn& column(int index) const;
  // The column of that name or field (-1 when none).
  int columnIndex(const QString& nameOrField) const;

  // Called for every cell that is painted: row of the data set, its column.
  void setCellStyle(std::function<void(int row, const GridColumn& column, CellStyle& style)> callback);
  // The hint (tool tip) of a cell; an empty text shows none.
  void setCellHint(std::function<QString(int row, const GridColumn& column)> callback);

  // A field's value in a row without moving the data set (the edit buffer for
  // the row being edited).
  QVariant value(int row, const QString& fieldName) const;

  // Marks a column's title with a sort order (a name of no column clears the mark).
  void setSortIndicator(const QString& nameOrField, Qt::SortOrder order);
  // The sort order shown on a column's title; nullopt-like: -1 when none.
  int sortIndicator(const QString& nameOrField) const;

  // Applies column widths, visibility and texts again (after changing columns
  // once the grid is shown; before that, they apply when it is first shown).
  void refresh();

signals:
  // A button cell was clicked; the data set is on that row already.
  void buttonClicked(const QString& columnName, int row);
  // A column title was clicked (the forms order by it).
  void titleClicked(const QString& columnName, const QString& fieldName);

protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

private:
  friend class GridDelegate;
  void applyColumns();
  void followView(const QModelIndex& current, const QModelIndex& previous);
  void followDataSet(int row);
  void clickButton(int column, int row);

  QPointer<QTableView> m_view;
  QPointer<db::Query> m_query;
  GridModel* m_model = nullptr;
  bool m_syncing = false;
  bool m_columnsApplied = false;
  int m_sortColumn = -1;
  Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

// The table model behind the adapter (rows of the data set, the adapter's
// columns). Views other than the adapter's may share it.
class GridModel : public QAbstractTableModel {
  Q_OBJECT
public:
  GridModel(db::Query* query, QObject* parent);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  std::vector<GridColumn> columns;
  std::function<void(int, const GridColumn&, CellStyle&)> styleCallback;
  std::function<QString(int, const GridColumn&)> hintCallback;

  db::Field* fieldOf(const GridColumn& c) const;
  // The text a cell shows.
  QString displayText(int row, const GridColumn& c) const;
  // The editor text of a value (numbers without grouping, in the language's
  // conventions) and back; parsing raises on a text that is no valid value.
  QString editText(const GridColumn& c, const QVariant& v) const;
  QVariant parseEditText(const GridColumn& c, const QString& text) const;
  bool isChecked(const GridColumn& c, const QVariant& v) const;

  // Writes a value to the data set's field of a row, through edit mode.
  // Failures go to the command guard; returns whether it was written.
  bool writeCell(int row, int column, const QVariant& value);

  void languageChanged();
  GridColumn& appendColumn(GridColumn c);

private:
  void reset();
  QPointer<db::Query> m_query;
  int m_rows = 0;
};

}  // namespace morva::ui
