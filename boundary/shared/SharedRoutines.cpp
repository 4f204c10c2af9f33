/*
 * Implements the shared database routines and the two form helpers declared alongside. Each
 * database routine builds a temporary query through tempQuery, binds its values and usually reads
 * the first column of the first row through firstValue; the query is freed when the routine
 * returns. Names that must become part of the statement text pass through checkedIdentifier first,
 * while values travel as bound parameters. The audit writer and the logo reader run their
 * statements behind a savepoint so that a failure leaves the session's transaction usable. The
 * audit switch is module-wide state that WriteAuditLog reads and only setAuditSwitch writes.
 */
#include "boundary/shared/SharedRoutines.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextEdit>

#include "platform/db/Bind.h"
#include "platform/db/DisplayFormat.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

namespace morva {

namespace {

bool g_auditSwitch = false;

// A temporary query on the session, freed when the routine returns.
std::unique_ptr<db::Query> tempQuery(const QStringList& lines) {
  // With no owner object, the unique_ptr is what frees the query when the calling routine returns.
  return std::unique_ptr<db::Query>(sessionQuery(nullptr, lines));
}

// An invalid QVariant and a valid but null one are both treated as SQL Null.
bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

// Names handed in by code are identifiers, optionally schema-qualified; nothing
// else may reach the statement text.
bool isIdentifier(const QString& name) {
  // One identifier, optionally followed by one dot and a second identifier: "morva.config"
  // matches, while "a.b.c", "x y" and "1abc" do not. The static expression is built once, on first
  // use.
  static const QRegularExpression re(
      QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*(\\.[A-Za-z_][A-Za-z0-9_$]*)?$"));
  return re.match(name).hasMatch();
}

QString checkedIdentifier(const QString& name) {
  // Blanks around the name are dropped before the check; the error message quotes the name as it
  // was given.
  const QString trimmed = name.trimmed();
  if (!isIdentifier(trimmed))
    throw db::DbError(QStringLiteral("Identificador SQL inválido: \"%1\"").arg(name));
  return trimmed;
}

// Opening failures propagate to the caller; with no row or no column the result is an invalid
// (Null) QVariant.
QVariant firstValue(db::Query& q) {
  q.open();
  if (q.isEmpty() || q.fieldCount() == 0) return {};
  return q.field(0).value();
}

// Only arithmetic types count, so a QString holding "12" is not a number here and InsertInClause
// and LookupValue treat it as text.
bool isNumberType(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Int: case QMetaType::UInt:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::LongLong:
    case QMetaType::ULongLong: case QMetaType::UChar: case QMetaType::SChar:
    case QMetaType::Float: case QMetaType::Double:
      return true;
    default:
      return false;
  }
}

// A value as text, the same way for the current and the old value.
QString valueText(const QVariant& v) {
  // Both Null forms become an empty string, so a Null value and an empty text compare as equal in
  // IsDataSetModified.
  if (isNull(v)) return {};
  switch (v.typeId()) {
    // Up to 15 significant digits: a double 2.0 gives "2", the same text as an integer 2 through
    // toString.
    case QMetaType::Double: return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::QDateTime: return db::dateTimeText(v.toDateTime());
    // A date becomes midnight of that day so that it prints in the same form as a date-time.
    case QMetaType::QDate: return db::dateTimeText(QDateTime(v.toDate(), QTime(0, 0)));
    // Binary values compare as hexadecimal text; the bytes 0x01 0xAB give "01ab".
    case QMetaType::QByteArray: return QString::fromLatin1(v.toByteArray().toHex());
    default: return v.toString();
  }
}

// Runs `work` behind a savepoint, so that a failure in it leaves the session's
// open transaction usable (without one open, in a transaction of its own);
// returns false on failure.
template <typename F>
bool guarded(db::Connection& conn, F work) {
  // release runs only when work returns normally. Any exception, including one thrown while taking
  // the savepoint, is discarded and turns into false.
  try {
    db::Savepoint guard(conn, QStringLiteral("morva_guard"));
    work();
    guard.release();
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

void applyShortDateFormat() { db::setShortDateFormat(QLatin1String(kShortDateFormat)); }

bool auditSwitch() { return g_auditSwitch; }
void setAuditSwitch(bool on) { g_auditSwitch = on; }

void WriteAuditLog(const QString& log, const QString& action, const QString& form) {
  const QVariant active = GetConfig(QStringLiteral("ativa_log_auditoria"));
  bool ok = false;
  const double flag = isNull(active) ? 1 : active.toDouble(&ok);
  // A Null setting leaves ok false and returns, as does text that is not numeric or any non-zero
  // number, so only a numeric 0 lets a row be written. For example, "0" writes, while NULL, "1"
  // and "x" do not.
  if (!ok || flag != 0) return;
  // GetCurrentUser runs its query before the switch is tested, so a failure of that query
  // propagates even when the switch is off.
  if (GetCurrentUser() == u"MORVA" || !g_auditSwitch) return;

  // USUARIO and DATA are filled by the server (the session user in upper case, local time to the
  // second); only form, action and log are bound.
  const auto q =
      tempQuery({QStringLiteral("insert into MORVA.LOG_MORVA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)"),
                 QStringLiteral("    values (UPPER(SESSION_USER), LOCALTIMESTAMP(0), :form, :action, :log )")});
  db::bindValues(*q,
                 {{QStringLiteral("form"), form}, {QStringLiteral("action"), action}, {QStringLiteral("log"), log}});
  db::Connection& conn = q->connection();
  // The insert and its commit; a failure of either is swallowed, and a failed
  // insert leaves the caller's transaction open and usable.
  try {
    db::Savepoint guard(conn, QStringLiteral("morva_guard"));
    q->execSql();
    // The audit row commits the session's transaction, whatever else it holds.
    db::Transaction session(conn, db::Transaction::CommitJoined);
    // The savepoint is released before the commit, so the commit covers the insert together with
    // the caller's pending work. If the insert throws, the transaction object is never created and
    // nothing is committed.
    guard.release();
    session.commit();
  } catch (...) {
  }
}

QVariant GetConfig(const QString& column) {
  const auto q =
      tempQuery({QStringLiteral("SELECT ") + checkedIdentifier(column) + QStringLiteral(" FROM MORVA.CONFIG_MORVA")});
  return firstValue(*q);
}

QString GetCompanyName(double code) {
  // Zero and every negative code, -0.5 included, return here without a query.
  if (code <= 0) return QStringLiteral("<Todas>");
  const auto q =
      tempQuery({QStringLiteral("select RAZAO_SOCIAL NOME from MORVA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa")});
  q->paramByName(QStringLiteral("empresa")).setAsFloat(code);
  q->open();
  if (q->isEmpty()) return {};
  // The select aliases RAZAO_SOCIAL as NOME; the upper-casing is done in the client.
  return q->fieldByName(QStringLiteral("NOME")).asString().toUpper();
}

QImage GetCompanyLogo() {
  QImage image;
  // A failure while building the query also ends in a null image.
  try {
    const auto q = tempQuery({QStringLiteral("SELECT LOGOTIPO FROM MORVA_FIS.EMPRESA") +
                              QStringLiteral(" WHERE CODIGO_EMPRESA = pkg_morva.get_empresa()")});
    // guarded swallows failures of the open and keeps the session's transaction usable; when it
    // fails, image is left as it was, a null image.
    guarded(q->connection(), [&] {
      q->open();
      // A row whose logo is Null leaves the image null, and so do bytes that QImage cannot decode.
      if (!q->isEmpty() && !q->field(0).isNull()) image = QImage::fromData(q->field(0).asBytes());
    });
  } catch (...) {
    return {};
  }
  return image;
}

QString GetCurrentUser() {
  // Without a row, firstValue gives an invalid QVariant, whose toString is an empty string.
  const auto q = tempQuery({QStringLiteral("select UPPER(SESSION_USER) \"USER\" from dual")});
  return firstValue(*q).toString();
}

QVariant LookupValue(const QString& table, const QString& column, const QString& keyColumn,
                     const QString& condition, const QVariant& key) {
  QStringList lines{QStringLiteral("SELECT ") + checkedIdentifier(column) + QStringLiteral(" FROM ") +
                    checkedIdentifier(table) + QStringLiteral(" WHERE ") + checkedIdentifier(keyColumn) +
                    QStringLiteral(" = :1")};
  // The condition is wrapped in parentheses so that an OR inside it stays combined with the key
  // test: "a=1 or b=2" becomes "AND (a=1 or b=2)".
  if (!condition.isEmpty()) lines << QStringLiteral("AND (") + condition + QStringLiteral(")");
  const auto q = tempQuery(lines);
  db::Param& p = q->paramByName(QStringLiteral("1"));
  if (key.typeId() == QMetaType::QDateTime || key.typeId() == QMetaType::QDate)
    p.setAsDateTime(key.toDateTime());  // a date keeps its value whatever the session's date order
  else
    p.setAsString(isNumberType(key) ? db::pg::canonicalText(key) : key.toString());
  return firstValue(*q);
}

int GetCurrentCompany() {
  const auto q = tempQuery({QStringLiteral("select pkg_morva.get_empresa() EMPRESA from dual")});
  // No row gives Null, and Null converts to 0.
  return int(firstValue(*q).toLongLong());
}

qlonglong NextSequenceValue(const QString& sequenceName) {
  const QString name = sequenceName.trimmed();
  // The error is built up front, so a rejected name and any query failure raise the same message.
  const db::DbError missing(QStringLiteral("Sequence ") + name + QStringLiteral(" não existe!"));
  if (!isIdentifier(name)) throw missing;
  try {
    // The name travels as a value: it never becomes part of the statement.
    const auto q = tempQuery({QStringLiteral("SELECT nextval(:sequencia) SEQUENCIAL FROM DUAL")});
    q->paramByName(QStringLiteral("sequencia")).setAsString(name);
    return firstValue(*q).toLongLong();
  } catch (...) {
    // Every failure of the query, including an unknown sequence, is replaced by that message.
    throw missing;
  }
}

void SetControlsEditable(QWidget* container, bool enable) {
  if (!container) return;
  // Only direct children are taken at each level; the recursion below reaches the deeper ones.
  const QList<QWidget*> children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* w : children) {
    // Composite editors keep their inner parts as they are.
    const bool editor = qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                        qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w) ||
                        qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                        qobject_cast<QAbstractButton*>(w);
    // Non-editor containers are walked first, so their contents are set before the container
    // itself is considered. The inner widgets of editors are never visited.
    if (!editor && !w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
      SetControlsEditable(w, enable);

    // Line edits stay enabled and only switch read-only; they skip the enable step below.
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      edit->setReadOnly(!enable);
      continue;
    }
    bool radioGroup = w->property("radioGroup").toBool();
    // A group box without the property counts as a radio group when every direct child is a radio
    // button; an empty group box does not.
    if (auto* box = qobject_cast<QGroupBox*>(w); box && !radioGroup) {
      const QList<QWidget*> inner = box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
      radioGroup = !inner.isEmpty() && std::all_of(inner.begin(), inner.end(), [](QWidget* c) {
        return qobject_cast<QRadioButton*>(c) != nullptr;
      });
    }
    // Anything else, such as a plain group box or a label, keeps its enabled state.
    if (editor || radioGroup) w->setEnabled(enable);
  }
}

QDateTime GetServerDateTime() {
  const auto q = tempQuery({QStringLiteral("SELECT LOCALTIMESTAMP(0) \"Data\" FROM DUAL")});
  // Without a row, the result is an invalid QDateTime.
  return firstValue(*q).toDateTime();
}

bool IsDataSetModified(db::Query* dataSet) {
  // A missing or closed data set never counts as modified. An empty one counts only while a row is
  // being inserted.
  if (!dataSet || !dataSet->isActive()) return false;
  const db::DataSetState state = dataSet->state();
  if (dataSet->isEmpty() && state != db::DataSetState::Insert) return false;
  for (int i = 0; i < dataSet->fieldCount(); ++i) {
    const db::Field& f = dataSet->field(i);
    // Blob fields rely on their modified mark alone; their values are never compared.
    if (f.isBlob() && f.isModified()) return true;
    if (f.isBlob()) continue;
    // In Edit, fields are compared through valueText; in Insert, any non-null field counts; in any
    // other state, no non-blob field counts.
    if (state == db::DataSetState::Edit) {
      if (valueText(f.value()) != valueText(f.oldValue())) return true;
    } else if (state == db::DataSetState::Insert) {
      if (!f.isNull()) return true;
    }
  }
  return false;
}

void DeleteInClause(int key) {
  // Removes every row stored under this key, whatever its column.
  const auto q = tempQuery({QStringLiteral("DELETE FROM MORVA.CLAUSULA_IN WHERE CHAVE = :Chave")});
  q->paramByName(QStringLiteral("Chave")).setAsInteger(key);
  q->execSql();
}

void InsertInClause(int key, const QVariant& value) {
  QString column;
  const int type = value.typeId();
  // The type picks the column: numbers first, then dates, then text-like types. QVariant(3.5) goes
  // to NUMERO, while the string "3.5" goes to CARACTER.
  if (isNumberType(value))
    column = QStringLiteral("NUMERO");
  else if (type == QMetaType::QDate || type == QMetaType::QDateTime)
    column = QStringLiteral("DATA");
  else if (type == QMetaType::QString || type == QMetaType::QByteArray || type == QMetaType::QChar)
    column = QStringLiteral("CARACTER");
  else
    throw db::DbError(QStringLiteral("Tipo de dado inválido!"));

  // The column name is always one of the three literals chosen above, never caller text.
  const auto q = tempQuery({QStringLiteral("INSERT INTO MORVA.CLAUSULA_IN ( CHAVE , ") + column +
                            QStringLiteral(" ) ") + QStringLiteral("VALUES ( :CHAVE , :DADOS )")});
  q->paramByName(QStringLiteral("CHAVE")).setAsInteger(key);
  db::Param& dados = q->paramByName(QStringLiteral("DADOS"));
  if (column == u"DATA")
    dados.setAsDateTime(value.toDateTime());  // exact, whatever the session's date order
  else if (column == u"NUMERO")
    dados.setAsString(db::pg::canonicalText(value));
  else
    dados.setAsString(value.toString());
  q->execSql();
}

QString ReplaceText(const QString& text, const QString& oldPart, const QString& newPart) {
  // An empty search text returns the text unchanged.
  if (oldPart.isEmpty()) return text;
  QString out = text;
  out.replace(oldPart, newPart, Qt::CaseSensitive);
  return out;
}

void SetSqlSection(db::Query& query, const QStringList& names, bool switchOn) {
  const QString original = query.sqlText();
  QString text = original;
  for (const QString& n : names) {
    const QString on1 = QStringLiteral("/*") + n + QStringLiteral("(I)*/");
    const QString on2 = QStringLiteral("/*") + n + QStringLiteral("(F)*/");
    const QString off1 = QStringLiteral("/*") + n + QStringLiteral("(R)");
    const QString off2 = n + QStringLiteral("(R)*/");
    const QString s = switchOn ? off1 : on1;
    const QString e = switchOn ? off2 : on2;
    const QString s2 = switchOn ? on1 : off1;
    const QString e2 = switchOn ? on2 : off2;
    for (;;) {
      const qsizetype i = text.indexOf(s);
      const qsizetype j = text.indexOf(e);
      // Stops when either marker is missing or the first end marker comes before the first start
      // marker. Each pass rewrites the pair it found, so that pair no longer matches.
      if (i < 0 || j < 0 || j < i) break;
      const qsizetype end = j + e.size();
      QString segment = text.mid(i, end - i);
      segment.replace(s, s2);
      segment.replace(e, e2);
      if (switchOn)
        segment.replace(QStringLiteral("::"), QStringLiteral(":"));
      else
        segment.replace(QStringLiteral(":"), QStringLiteral("::"));
      text = text.left(i) + segment + text.mid(end);
    }
  }
  // setSql is called only when something changed; the text is split on newlines into setSql's list
  // of lines.
  if (text != original) query.setSql(text.split(u'\n'));
}

std::unique_ptr<db::Query> OpenQuery(const QString& sql) {
  std::unique_ptr<db::Query> q(sessionQuery(nullptr));
  q->setSqlText(sql);
  q->open();
  // A failure of the open propagates, and the unique_ptr then frees the query.
  return q;
}

int IsEntityActive(double entityId) {
  const auto q = tempQuery({QStringLiteral(" select ativa "), QStringLiteral("   from morva_ven.entidade "),
                            QStringLiteral("  where id_entidade = :id_entidade ")});
  q->paramByName(QStringLiteral("id_entidade")).setAsFloat(entityId);
  const QVariant v = firstValue(*q);
  // A Null ativa and a missing entity both give 0.
  return isNull(v) ? 0 : int(v.toLongLong());
}

QVariant IfThenValue(const QVariant& condition, const QVariant& ifTrue, const QVariant& ifFalse) {
  bool flag = false;
  if (!isNull(condition)) {
    if (condition.typeId() == QMetaType::QString) {
      const QString s = condition.toString().trimmed();
      bool isNumber = false;
      const double d = s.toDouble(&isNumber);
      // Numeric text is true when it is non-zero ("0" and " 0.0 " are false, "2" is true); other
      // text is true only for "true" in any letter case.
      flag = isNumber ? d != 0 : s.compare(u"true", Qt::CaseInsensitive) == 0;
    } else {
      // Non-string values use QVariant::toBool; a Null condition stays false.
      flag = condition.toBool();
    }
  }
  return flag ? ifTrue : ifFalse;
}

bool HasAccess(const QString& action, const QString& formName) {
  Q_UNUSED(action);
  Q_UNUSED(formName);
  // Both arguments are ignored.
  return true;
}

}  // namespace morva
