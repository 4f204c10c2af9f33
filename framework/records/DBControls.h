#pragma once
// Data-bound edit controls: a control that shows one field of a data set's
// current row and writes what the user types back into it.
#include <QLineEdit>
#include <QPointer>
#include <QString>

#include <functional>

namespace morva::db { class Query; }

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

}  // namespace morva::framework

// A line edit bound to one field (TDBEdit). It shows the field of the current
// row (numbers without grouping in the active language's conventions, dates in
// the short date format), puts the data set into edit mode when the user types,
// and writes the text back when it loses the focus (an empty text is NULL).
class TDBEdit : public QLineEdit, public morva::framework::DataBoundEdit {
  Q_OBJECT
public:
  explicit TDBEdit(QWidget* parent = nullptr);

  void setDataSource(morva::db::Query* dataSet, const QString& fieldName);
  morva::db::Query* dataSet() const { return m_dataSet.data(); }
  QString dataField() const { return m_field; }

  void UpdateRecord() override;
  // Reads the field again (the typed text is dropped).
  void refresh();

protected:
  void focusOutEvent(QFocusEvent* event) override;

private:
  void userEdited();

  QPointer<morva::db::Query> m_dataSet;
  QString m_field;
  bool m_dirty = false;
  bool m_writing = false;
};
