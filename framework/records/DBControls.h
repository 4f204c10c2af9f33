#pragma once
// Data-bound edit controls: a control that shows one field of a data set's
// current row and writes what the user types back into it.
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>

class QFocusEvent;
class QWidget;

namespace morva::db {
class Field;
class Query;
}

namespace morva::framework {

// What the record forms need of a data-bound edit box: its exit handler, and
// a way to put its pending text into the field without leaving it.
class DataBoundEdit {
public:
  using ExitHandler = std::function<void(QObject* Sender)>;
  virtual ~DataBoundEdit() = default;

  // The exit check (OnExit): runs when the control loses the focus to another
  // control of its form, after its text went into the field. A check that
  // raises keeps the focus in the control.
  ExitHandler OnExit;

  // Writes the text typed since the field was last read into the field (the
  // data set goes into edit mode first). Raises when the text is no valid
  // value for the field.
  virtual void UpdateRecord() = 0;
};

// The binding of an edit box to one field of a data set's current row, for
// the box to use: it shows the field again when the row or the data set
// changes (not while the box writes, nor over text the user typed), puts the
// data set into edit mode when the user types, and writes the typed value
// back. `show` puts a field's value in the box (nullptr: no field or no row,
// an empty box); `typed` is the box's text as a value of the field (raises
// when it is none).
class FieldBinding {
public:
  using Show = std::function<void(const db::Field* field)>;
  using Typed = std::function<QVariant(const db::Field& field)>;
  FieldBinding(QObject* box, Show show, Typed typed);

  void setDataSource(db::Query* dataSet, const QString& fieldName);
  db::Query* dataSet() const { return m_dataSet.data(); }
  QString dataField() const { return m_field; }

  // Shows the field again (the typed text is dropped).
  void refresh();
  // The user typed.
  void userEdited();
  // Writes what was typed since the field was last read (DataBoundEdit::UpdateRecord).
  void updateRecord();
  // The box lost the focus: an exit when it went to another control of the
  // form: the text goes into the field and the box's exit check runs; a
  // refusal keeps the focus in the box.
  void focusLeft(QWidget* box, DataBoundEdit& edit, const QFocusEvent* event);

private:
  QObject* m_box;
  Show m_show;
  Typed m_typed;
  QPointer<db::Query> m_dataSet;
  QString m_field;
  bool m_dirty = false;
  bool m_writing = false;
};

}  // namespace morva::framework

// A line edit bound to one field (TDBEdit). It shows the field of the current
// row (numbers without grouping in the active language's conventions, dates in
// the short date format), puts the data set into edit mode when the user types,
// and writes the text back when it loses the focus (an empty text is NULL).
class TDBEdit : public QLineEdit, public morva::framework::DataBoundEdit {
  Q_OBJECT
public:
  explicit TDBEdit(QWidget* parent = nullptr);

  void setDataSource(morva::db::Query* dataSet, const QString& fieldName) { m_binding.setDataSource(dataSet, fieldName); }
  morva::db::Query* dataSet() const { return m_binding.dataSet(); }
  QString dataField() const { return m_binding.dataField(); }

  void UpdateRecord() override { m_binding.updateRecord(); }
  // Reads the field again (the typed text is dropped).
  void refresh() { m_binding.refresh(); }

protected:
  void focusOutEvent(QFocusEvent* event) override;

private:
  morva::framework::FieldBinding m_binding;
};
