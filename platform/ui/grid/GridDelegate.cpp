/*
 * Supplies the editors and the painting for a GridAdapter's cells. Each cell is handled by the
 * kind of the adapter column at the index's column number, and indices past the adapter's columns
 * fall back to the standard delegate. For an edit, createEditor builds the editor, setEditorData
 * loads the cell's edit value (for drop-downs, its shown text), and setModelData writes back
 * through the model only when the text differs, so an editor opened and left unchanged writes
 * nothing. Check boxes and buttons get no editor: paint draws them itself, and editorEvent acts on
 * a left release inside the cell or on Space, either toggling the check state through the model or
 * handing the click to the adapter.
 */
#include "platform/ui/grid/GridDelegate.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTableView>

#include "platform/ui/CommandGuard.h"
#include "platform/ui/grid/GridAdapter.h"

namespace morva::ui {

GridDelegate::GridDelegate(GridAdapter* adapter) : QStyledItemDelegate(adapter), m_adapter(adapter) {}

// Gives null for an invalid index or a column past the adapter's list, and every caller then
// defers to the standard delegate.
const GridColumn* GridDelegate::columnOf(const QModelIndex& index) const {
  if (!index.isValid() || index.column() >= m_adapter->columnCount()) return nullptr;
  return &m_adapter->column(index.column());
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
  const GridColumn* c = columnOf(index);
  if (!c) return QStyledItemDelegate::createEditor(parent, option, index);
  switch (c->kind) {
    case CellKind::CheckBox:
    // Check boxes and buttons change only through editorEvent, so no editor is opened for them.
    case CellKind::Button: return nullptr;
    case CellKind::Memo: {
      auto* memo = new QPlainTextEdit(parent);
      // Tab moves the focus out of the memo instead of being typed into it.
      memo->setTabChangesFocus(true);
      return memo;
    }
    case CellKind::DropDown: {
      auto* combo = new QComboBox(parent);
      // The items come from the column's list function each time an editor opens, so their texts
      // follow the current language. With no function the list stays empty.
      if (c->items) combo->addItems(c->items());
      return combo;
    }
    case CellKind::Text: {
      auto* edit = new QLineEdit(parent);
      edit->setFrame(false);
      if (!c->inputMask.isEmpty()) edit->setInputMask(c->inputMask);
      if (const db::Field* f = m_adapter->model()->fieldOf(*c)) {
        // Typing is limited to the field's size. A size of zero or less leaves the edit unlimited.
        if (f->dataType() == db::DataType::String && f->size() > 0) edit->setMaxLength(f->size());
        if (f->dataType() == db::DataType::Float || f->dataType() == db::DataType::Integer)
          edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      }
      return edit;
    }
  }
  return nullptr;
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  const GridColumn* c = columnOf(index);
  if (!c) return QStyledItemDelegate::setEditorData(editor, index);
  const QVariant v = index.data(Qt::EditRole);
  if (auto* memo = qobject_cast<QPlainTextEdit*>(editor)) {
    memo->setPlainText(v.toString());
    memo->moveCursor(QTextCursor::End);
  } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    // The combo is matched by the shown text, not by the stored value. A text not in the list
    // leaves the combo on the item it held after filling.
    combo->setCurrentText(index.data(Qt::DisplayRole).toString());
  } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
    // editText gives numbers without grouping, so a cell shown as 1.234,50 in Portuguese opens for
    // editing without the group separator.
    edit->setText(m_adapter->model()->editText(*c, v));
    // The text is selected so that the first key typed replaces the whole value.
    edit->selectAll();
  }
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  const GridColumn* c = columnOf(index);
  if (!c) return QStyledItemDelegate::setModelData(editor, model, index);
  if (auto* memo = qobject_cast<QPlainTextEdit*>(editor)) {
    // Writing only on a change keeps a memo that was merely opened from writing the field.
    if (memo->toPlainText() != index.data(Qt::EditRole).toString()) model->setData(index, memo->toPlainText());
  } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    const int i = combo->currentIndex();
    // With no item chosen, nothing is written.
    if (i < 0) return;
    // When values are given, the chosen position picks the stored value: item 1 of {Impresso,
    // E-Mail, Web} with values {I, E, W} stores "E". A position past the values gives an invalid
    // QVariant.
    const QVariant stored = c->values.isEmpty() ? QVariant(combo->itemText(i)) : c->values.value(i);
    if (stored.toString() != index.data(Qt::EditRole).toString()) model->setData(index, stored);
  } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
    const GridModel* gm = m_adapter->model();
    // A mask left blank (only its separators) is an empty cell.
    QString text = edit->text();
    // For the mask "00/00/0000", a blank editor reads "//". That text holds no letter or digit, so
    // it counts as empty.
    if (!edit->inputMask().isEmpty() && !std::any_of(text.cbegin(), text.cend(), [](QChar ch) { return ch.isLetterOrNumber(); }))
      text.clear();
    if (text == gm->editText(*c, index.data(Qt::EditRole))) return;  // unchanged: the row stays as it is
    QVariant value;
    // A text that is no valid value is reported and not written.
    if (runGuarded([&] { value = gm->parseEditText(*c, text); }, m_adapter->view()))
      model->setData(index, value);
  }
}

void GridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
  if (qobject_cast<QPlainTextEdit*>(editor)) {
    QRect r = option.rect;
    // A memo gets at least four lines plus 8 pixels, even in a shorter row. A 15-pixel line
    // spacing gives 68 pixels.
    r.setHeight(std::max(r.height(), editor->fontMetrics().lineSpacing() * 4 + 8));
    editor->setGeometry(r);
    return;
  }
  QStyledItemDelegate::updateEditorGeometry(editor, option, index);
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const GridColumn* c = columnOf(index);
  if (!c || (c->kind != CellKind::CheckBox && c->kind != CellKind::Button))
    return QStyledItemDelegate::paint(painter, option, index);

  QStyleOptionViewItem opt = option;
  // initStyleOption fills in the model's check state, which is read here before the indicator is
  // stripped from opt.
  initStyleOption(&opt, index);
  const QWidget* w = opt.widget;
  QStyle* style = w ? w->style() : QApplication::style();
  const bool checked = opt.checkState == Qt::Checked;
  // The cell's background and selection, without text or indicator.
  opt.text.clear();
  opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
  opt.features &= ~QStyleOptionViewItem::HasDisplay;
  style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);

  if (c->kind == CellKind::CheckBox) {
    QStyleOptionViewItem box = option;
    // The box is built from the untouched option, without the focus state, and is on or off by the
    // model's check state.
    box.state = option.state & ~QStyle::State_HasFocus;
    box.state |= checked ? QStyle::State_On : QStyle::State_Off;
    // A cell whose flags lack ItemIsUserCheckable is drawn disabled, which matches editorEvent
    // refusing to toggle it.
    if (!(index.flags() & Qt::ItemIsUserCheckable)) box.state &= ~QStyle::State_Enabled;
    const int side = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w);
    // The indicator is centred in the cell. In a 100×20 cell at the origin with a 13-pixel
    // indicator, the centre is (49, 9), so the box starts at x 43, y 3.
    box.rect = QRect(option.rect.center().x() - side / 2, option.rect.center().y() - side / 2, side, side);
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, w);
    return;
  }
  QStyleOptionButton button;
  button.rect = option.rect.adjusted(1, 1, -1, -1);
  // The button's caption is the model's display text for the cell.
  button.text = index.data(Qt::DisplayRole).toString();
  // The button is always drawn enabled and raised, so it never shows a pressed state.
  button.state = QStyle::State_Enabled | QStyle::State_Raised;
  button.fontMetrics = option.fontMetrics;
  style->drawControl(QStyle::CE_PushButton, &button, painter, w);
}

bool GridDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                               const QModelIndex& index) {
  const GridColumn* c = columnOf(index);
  if (!c || (c->kind != CellKind::CheckBox && c->kind != CellKind::Button))
    return QStyledItemDelegate::editorEvent(event, model, option, index);

  bool activate = false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // Accepting the left press and double click consumes them here. A press with another mouse
      // button is not taken.
      return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;  // the release acts
    case QEvent::MouseButtonRelease: {
      auto* me = static_cast<QMouseEvent*>(event);
      // A release counts only when it lands inside the cell, so pressing and then dragging out
      // does nothing.
      activate = me->button() == Qt::LeftButton && option.rect.contains(me->position().toPoint());
      break;
    }
    case QEvent::KeyPress:
      activate = static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
      break;
    // Any other event is left to the view.
    default: return false;
  }
  if (!activate) return false;
  if (c->kind == CellKind::CheckBox) {
    // A check box that is not user-checkable still consumes the activation but stays as it is.
    if (!(index.flags() & Qt::ItemIsUserCheckable)) return true;
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    // Anything other than Checked, a partial state included, becomes Checked.
    model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
  } else {
    // The adapter gets the cell's column and the data set's row.
    m_adapter->clickButton(index.column(), index.row());
  }
  return true;
}

}  // namespace morva::ui
