#pragma once
// A multi-line text box bound to one text field of a data set's current row
// (TDBMemo): it shows the field, puts the data set into edit mode when the
// user types, and writes the text back when it loses the focus or when a
// record form asks for it (an empty text is NULL). Read-only boxes never
// write.
//
//   auto* memo = new TDBMemo(parent);
//   memo->setDataSource(Q_Fornecedor_3, "observacao");
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>

#include "framework/records/DBControls.h"

namespace morva::db {
class Query;
}

class TDBMemo : public QPlainTextEdit, public morva::framework::DataBoundEdit {
  Q_OBJECT
public:
  explicit TDBMemo(QWidget* parent = nullptr);

  // Binds the box (nullptr: unbound and empty).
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
  bool m_loading = false;
};
