#pragma once
// Paints and edits the cells of a GridAdapter's columns: line edits for text
// and numbers (in the active language's conventions), memos for multi-line
// text, drop-down lists, check boxes toggled by a click or Space, and push
// buttons that report their clicks with the row.
#include <QStyledItemDelegate>

namespace morva::ui {

class GridAdapter;
struct GridColumn;

class GridDelegate : public QStyledItemDelegate {
  Q_OBJECT
public:
  explicit GridDelegate(GridAdapter* adapter);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
  const GridColumn* columnOf(const QModelIndex& index) const;
  GridAdapter* m_adapter;
};

}  // namespace morva::ui
