/*
 * Binds line edits to one field of a query's current row. A FieldBinding holds the box, a callback
 * that shows a field and a callback that turns the box's text into a field value. setDataSource
 * subscribes to the query's signals so that refresh redraws the box; userEdited marks the text
 * dirty and puts the query into edit mode, and updateRecord converts and writes the value back.
 * m_dirty stops row and state signals from overwriting typed text, and m_writing stops the
 * binding's own edits from triggering a refresh. TDBEdit supplies the text conversion and runs the
 * exit logic when it loses the focus.
 */
#include "framework/records/DBControls.h"

#include <QFocusEvent>
#include <QLocale>
#include <QScopedValueRollback>

#include <stdexcept>

#include "platform/db/DisplayFormat.h"
#include "platform/db/Query.h"
#include "platform/i18n/LanguageDispatcher.h"
#include "platform/ui/CommandGuard.h"

namespace {

// Without group separators, a shown number parses back unchanged through the same locale.
QLocale languageLocale() {
  QLocale l = morva::i18n::activeLocale();
  l.setNumberOptions(QLocale::OmitGroupSeparator);
  return l;
}

bool isNumber(morva::db::DataType t) { return t == morva::db::DataType::Float || t == morva::db::DataType::Integer; }

QString editText(const morva::db::Field& f) {
  const QVariant v = f.value();
  if (!v.isValid() || v.isNull()) return {};
  // The shortest round-trip form is used, so 2.5 shows as "2.5" or "2,5" depending on the locale's
  // decimal sign, never with padding zeros.
  if (isNumber(f.dataType())) return languageLocale().toString(v.toDouble(), 'g', QLocale::FloatingPointShortest);
  if (f.dataType() == morva::db::DataType::DateTime) return morva::db::dateTimeText(v.toDateTime());
  return f.asString();
}

QVariant parseText(const morva::db::Field& f, const QString& text) {
  // Empty text becomes an invalid QVariant, which is written to the field as NULL.
  if (text.isEmpty()) return {};
  const auto invalid = [&] {
    return std::runtime_error(
        TDBEdit::tr("\"%1\" não é um valor válido para o campo %2.").arg(text, f.name().toUpper()).toStdString());
  };
  if (isNumber(f.dataType())) {
    bool ok = false;
    double d = languageLocale().toDouble(text.trimmed(), &ok);
    // When the language's locale rejects the text, the C locale is tried, so "1.5" is also
    // accepted where the decimal sign is a comma.
    if (!ok) d = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok) throw invalid();
    // The cast truncates toward zero: "2,9" stores 2 and "-2,9" stores -2.
    if (f.dataType() == morva::db::DataType::Integer) return qlonglong(d);
    return d;
  }
  if (f.dataType() == morva::db::DataType::DateTime) {
    const QDateTime dt = morva::db::parseShortDateTime(text);
    if (!dt.isValid()) throw invalid();
    return dt;
  }
  return text;
}

}  // namespace

namespace morva::framework {

FieldBinding::FieldBinding(QObject* box, Show show, Typed typed)
    : m_box(box), m_show(std::move(show)), m_typed(std::move(typed)) {}

void FieldBinding::setDataSource(db::Query* dataSet, const QString& fieldName) {
  // All connections from the old data set to the box are dropped before the new ones are made.
  if (m_dataSet) QObject::disconnect(m_dataSet, nullptr, m_box, nullptr);
  m_dataSet = dataSet;
  m_field = fieldName;
  if (dataSet) {
    // The box is the context object, so these connections end when the box is destroyed.
    QObject::connect(dataSet, &db::Query::rowsReset, m_box, [this] { refresh(); });
    QObject::connect(dataSet, &db::Query::currentRowChanged, m_box, [this] { refresh(); });
    QObject::connect(dataSet, &db::Query::rowChanged, m_box, [this](int row) {
      // Only a change to the current row redraws the box, and never while typed text is pending or
      // the binding itself is writing.
      if (!m_writing && !m_dirty && m_dataSet && row == m_dataSet->currentRow()) refresh();
    });
    QObject::connect(dataSet, &db::Query::stateChanged, m_box, [this] {
      if (!m_writing && !m_dirty) refresh();
    });
  }
  // The new field is shown at once, which also clears any pending typed text.
  refresh();
}

void FieldBinding::refresh() {
  m_dirty = false;
  db::Field* f = m_dataSet && m_dataSet->isActive() ? m_dataSet->findField(m_field) : nullptr;
  // An inactive data set, an unknown field or an empty result all show an empty box.
  m_show(f && m_dataSet->recordCount() > 0 ? f : nullptr);
}

void FieldBinding::userEdited() {
  m_dirty = true;
  // m_dirty stays set even when the query cannot enter edit mode, so a later updateRecord still
  // writes the text.
  if (!m_dataSet || !m_dataSet->isActive() || m_dataSet->isEditing()) return;
  QScopedValueRollback escrevendo(m_writing, true);
  m_dataSet->edit();
}

void FieldBinding::updateRecord() {
  if (!m_dirty || !m_dataSet || !m_dataSet->isActive()) return;
  db::Field& f = m_dataSet->fieldByName(m_field);
  // The conversion may throw before anything is written; m_dirty then stays true and the text is
  // kept.
  const QVariant value = m_typed(f);
  QScopedValueRollback escrevendo(m_writing, true);
  if (!m_dataSet->isEditing()) m_dataSet->edit();
  f.setValue(value);
  // m_dirty is cleared only after a successful write.
  m_dirty = false;
}

void FieldBinding::focusLeft(QWidget* box, DataBoundEdit& edit, const QFocusEvent* event) {
  // Only leaving for another control of the form counts as an exit (not a
  // message box or a menu taking the focus for a while).
  if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
  // When the update or the exit check throws, runGuarded returns false.
  const bool ok = ui::runGuarded(
      [box, &edit] {
        edit.UpdateRecord();
        if (edit.OnExit) {
          const DataBoundEdit::ExitHandler handler = edit.OnExit;  // the handler may replace itself
          handler(box);
        }
      },
      box);
  // A refused value keeps the focus here.
  if (!ok) QMetaObject::invokeMethod(box, [box] { box->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
}

}  // namespace morva::framework

TDBEdit::TDBEdit(QWidget* parent)
    : QLineEdit(parent),
      m_binding(
          this, [this](const morva::db::Field* f) { setText(f ? editText(*f) : QString()); },
          [this](const morva::db::Field& f) { return parseText(f, text()); }) {
  // textEdited fires only for user typing, not for setText, so refresh's own setText never marks
  // the text dirty.
  morva::ui::connectGuarded(this, &QLineEdit::textEdited, this, [this] { m_binding.userEdited(); });
}

void TDBEdit::focusOutEvent(QFocusEvent* event) {
  // The base handler runs first so the line edit finishes its own focus-out before the value is
  // written.
  QLineEdit::focusOutEvent(event);
  m_binding.focusLeft(this, *this, event);
}
