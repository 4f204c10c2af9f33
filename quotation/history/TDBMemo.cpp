/*
 * Binds the memo through a FieldBinding: one callback loads the field into the box, the other
 * hands the box's text back, and typing or losing focus is passed on to the binding.
 */
#include "quotation/history/TDBMemo.h"

#include <QFocusEvent>
#include <QScopedValueRollback>

#include "platform/db/Query.h"
#include "platform/ui/CommandGuard.h"

TDBMemo::TDBMemo(QWidget* parent)
    : QPlainTextEdit(parent),
      m_binding(
          this,
          [this](const morva::db::Field* f) {
            const QString texto = f ? f->asString() : QString();
            if (texto == toPlainText()) return;
            // The flag is set only while setPlainText runs, so the textChanged it raises is not
            // taken as a user edit.
            QScopedValueRollback carregando(m_loading, true);
            setPlainText(texto);
          },
          [this](const morva::db::Field&) {
            const QString texto = toPlainText();
            return texto.isEmpty() ? QVariant() : QVariant(texto);
          }) {
  morva::ui::connectGuarded(this, &QPlainTextEdit::textChanged, this, [this] {
    if (!m_loading && !isReadOnly()) m_binding.userEdited();
  });
}

void TDBMemo::UpdateRecord() {
  if (!isReadOnly()) m_binding.updateRecord();
}

void TDBMemo::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  m_binding.focusLeft(this, *this, event);
}
