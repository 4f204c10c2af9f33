#include "quotation/history/TDBMemo.h"

#include <QFocusEvent>
#include <QScopedValueRollback>

#include "platform/db/Query.h"
#include "platform/ui/CommandGuard.h"

TDBMemo::TDBMemo(QWidget* parent) : QPlainTextEdit(parent) {
  morva::ui::connectGuarded(this, &QPlainTextEdit::textChanged, this, [this] {
    if (!m_loading) userEdited();
  });
}

void TDBMemo::setDataSource(morva::db::Query* dataSet, const QString& fieldName) {
  if (m_dataSet) disconnect(m_dataSet, nullptr, this, nullptr);
  m_dataSet = dataSet;
  m_field = fieldName;
  if (dataSet) {
    connect(dataSet, &morva::db::Query::rowsReset, this, &TDBMemo::refresh);
    connect(dataSet, &morva::db::Query::currentRowChanged, this, &TDBMemo::refresh);
    connect(dataSet, &morva::db::Query::rowChanged, this, [this](int row) {
      if (!m_writing && !m_dirty && m_dataSet && row == m_dataSet->currentRow()) refresh();
    });
    connect(dataSet, &morva::db::Query::stateChanged, this, [this] {
      if (!m_writing && !m_dirty) refresh();
    });
  }
  refresh();
}

void TDBMemo::refresh() {
  m_dirty = false;
  morva::db::Field* f = m_dataSet && m_dataSet->isActive() ? m_dataSet->findField(m_field) : nullptr;
  const QString texto = f && m_dataSet->recordCount() > 0 ? f->asString() : QString();
  if (texto == toPlainText()) return;
  QScopedValueRollback carregando(m_loading, true);
  setPlainText(texto);
}

void TDBMemo::userEdited() {
  if (isReadOnly()) return;
  m_dirty = true;
  if (!m_dataSet || !m_dataSet->isActive() || m_dataSet->isEditing()) return;
  QScopedValueRollback escrevendo(m_writing, true);
  m_dataSet->edit();
}

void TDBMemo::UpdateRecord() {
  if (!m_dirty || isReadOnly() || !m_dataSet || !m_dataSet->isActive()) return;
  morva::db::Field& f = m_dataSet->fieldByName(m_field);
  const QString texto = toPlainText();
  QScopedValueRollback escrevendo(m_writing, true);
  if (!m_dataSet->isEditing()) m_dataSet->edit();
  f.setValue(texto.isEmpty() ? QVariant() : QVariant(texto));
  m_dirty = false;
}

void TDBMemo::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  // Only leaving for another control of the form counts as an exit.
  if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
  const bool ok = morva::ui::runGuarded(
      [this] {
        UpdateRecord();
        if (OnExit) {
          const ExitHandler handler = OnExit;
          handler(this);
        }
      },
      this);
  if (!ok) QMetaObject::invokeMethod(this, [this] { setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
}
