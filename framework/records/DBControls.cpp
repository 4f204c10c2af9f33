#include "framework/records/DBControls.h"

#include <QFocusEvent>
#include <QLocale>

#include <stdexcept>

#include "platform/db/DisplayFormat.h"
#include "platform/db/Query.h"
#include "platform/i18n/LanguageDispatcher.h"
#include "platform/ui/CommandGuard.h"

namespace {

QLocale languageLocale() {
  QLocale l = morva::i18n::activeLocale();
  l.setNumberOptions(QLocale::OmitGroupSeparator);
  return l;
}

bool isNumber(morva::db::DataType t) { return t == morva::db::DataType::Float || t == morva::db::DataType::Integer; }

QString editText(const morva::db::Field& f) {
  const QVariant v = f.value();
  if (!v.isValid() || v.isNull()) return {};
  if (isNumber(f.dataType())) return languageLocale().toString(v.toDouble(), 'g', QLocale::FloatingPointShortest);
  if (f.dataType() == morva::db::DataType::DateTime) return morva::db::dateTimeText(v.toDateTime());
  return f.asString();
}

QVariant parseText(const morva::db::Field& f, const QString& text) {
  if (text.isEmpty()) return {};
  const auto invalid = [&] {
    return std::runtime_error(
        TDBEdit::tr("\"%1\" não é um valor válido para o campo %2.").arg(text, f.name().toUpper()).toStdString());
  };
  if (isNumber(f.dataType())) {
    bool ok = false;
    double d = languageLocale().toDouble(text.trimmed(), &ok);
    if (!ok) d = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok) throw invalid();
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

// Sets a flag for the life of the scope.
struct FlagScope {
  bool& flag;
  explicit FlagScope(bool& f) : flag(f) { flag = true; }
  ~FlagScope() { flag = false; }
};

}  // namespace

TDBEdit::TDBEdit(QWidget* parent) : QLineEdit(parent) {
  morva::ui::connectGuarded(this, &QLineEdit::textEdited, this, [this] { userEdited(); });
}

void TDBEdit::setDataSource(morva::db::Query* dataSet, const QString& fieldName) {
  if (m_dataSet) disconnect(m_dataSet, nullptr, this, nullptr);
  m_dataSet = dataSet;
  m_field = fieldName;
  if (dataSet) {
    connect(dataSet, &morva::db::Query::rowsReset, this, &TDBEdit::refresh);
    connect(dataSet, &morva::db::Query::currentRowChanged, this, &TDBEdit::refresh);
    connect(dataSet, &morva::db::Query::rowChanged, this, [this](int row) {
      if (!m_writing && !m_dirty && m_dataSet && row == m_dataSet->currentRow()) refresh();
    });
    connect(dataSet, &morva::db::Query::stateChanged, this, [this] {
      if (!m_writing && !m_dirty) refresh();
    });
  }
  refresh();
}

void TDBEdit::refresh() {
  m_dirty = false;
  morva::db::Field* f = m_dataSet && m_dataSet->isActive() ? m_dataSet->findField(m_field) : nullptr;
  setText(f && m_dataSet->recordCount() > 0 ? editText(*f) : QString());
}

void TDBEdit::userEdited() {
  m_dirty = true;
  if (!m_dataSet || !m_dataSet->isActive() || m_dataSet->isEditing()) return;
  FlagScope writing(m_writing);
  m_dataSet->edit();
}

void TDBEdit::UpdateRecord() {
  if (!m_dirty || !m_dataSet || !m_dataSet->isActive()) return;
  morva::db::Field& f = m_dataSet->fieldByName(m_field);
  const QVariant value = parseText(f, text());
  FlagScope writing(m_writing);
  if (!m_dataSet->isEditing()) m_dataSet->edit();
  f.setValue(value);
  m_dirty = false;
}

void TDBEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // Only leaving for another control of the form counts as an exit (not a
  // message box or a menu taking the focus for a while).
  if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
  const bool ok = morva::ui::runGuarded(
      [this] {
        UpdateRecord();
        if (OnExit) {
          const ExitHandler handler = OnExit;  // the handler may replace itself
          handler(this);
        }
      },
      this);
  // A refused value keeps the focus here.
  if (!ok) QMetaObject::invokeMethod(this, [this] { setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
}
