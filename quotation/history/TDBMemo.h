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
#include <QString>

#include "framework/records/DBControls.h"

class TDBMemo : public QPlainTextEdit, public morva::framework::DataBoundEdit {
  Q_OBJECT
public:
  explicit TDBMemo(QWidget* parent = nullptr);

  // Binds the box (nullptr: unbound and empty).
  void setDataSource(morva::db::Query* dataSet, const QString& fieldName) { m_binding.setDataSource(dataSet, fieldName); }
  morva::db::Query* dataSet() const { return m_binding.dataSet(); }
  QString dataField() const { return m_binding.dataField(); }

  void UpdateRecord() override;
  // Reads the field again (the typed text is dropped).
  void refresh() { m_binding.refresh(); }

protected:
  void focusOutEvent(QFocusEvent* event) override;

private:
  morva::framework::FieldBinding m_binding;
  bool m_loading = false;
};
