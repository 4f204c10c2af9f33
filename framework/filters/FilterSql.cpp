/*
 * Builds SQL fragments from user input and runs trial statements on the server. The quoting
 * helpers and the date reader feed sqlValue and textExpression. lastLineContaining and
 * openParentheses let orderAfterMarkers decide where the ordering goes. recordParameters and
 * restoreParameters carry values to a rewritten statement, and withSavepoint and probe wrap the
 * server calls that describeFields and openSafely make.
 */
#include "framework/filters/FilterSql.h"

#include <QRegularExpression>

#include "boundary/shared/SessionQuery.h"
#include "platform/db/Connection.h"
#include "platform/db/DisplayFormat.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

namespace morva::framework {

QString quoteIdentifier(const QString& name) {
  QString inner = name;
  // Example: a"b becomes "a""b".
  inner.replace(u'"', QStringLiteral("\"\""));
  return u'"' + inner + u'"';
}

QString quoteLiteral(const QString& text) { return sessionConnection().quoteLiteral(text); }

bool isPlainNumber(const QString& text) {
  // Accepts 12, -3., .5 and 1e10; rejects empty text, 1,5 and anything with blanks.
  static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?$"));
  return number.match(text).hasMatch();
}

QDate parseShortDate(const QString& text) {
  // The module's mask (dd/mm/yyyy) read leniently, as the ERP reads typed
  // dates: one or two digits for day and month.
  const QString mask = db::shortDateFormat().toLower();
  // The mask is lower-cased, and each run of one letter becomes one Qt token. For example,
  // dd/mm/yyyy turns into d/M/yyyy, where d and M accept one or two digits. A y run of two or
  // fewer becomes yy, and other characters are copied run for run.
  QString qtFormat;
  for (int i = 0; i < mask.size();) {
    const QChar c = mask[i];
    int run = 1;
    while (i + run < mask.size() && mask[i + run] == c) ++run;
    if (c == u'd') qtFormat += QStringLiteral("d");
    else if (c == u'm') qtFormat += QStringLiteral("M");
    else if (c == u'y') qtFormat += run <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
    else qtFormat += QString(run, c);
    i += run;
  }
  return QDate::fromString(text.trimmed(), qtFormat);
}

QString toDateLiteral(const QDate& date) {
  return QStringLiteral("TO_DATE('%1', 'DD-MM-YYYY')").arg(date.toString(QStringLiteral("dd/MM/yyyy")));
}

std::optional<QString> sqlValue(db::DataType type, const QString& value) {
  switch (type) {
    case db::DataType::String:
      return quoteLiteral(value);
    case db::DataType::DateTime: {
      const QDate d = parseShortDate(value);
      // An unreadable date gives no value, so no condition is written.
      if (!d.isValid()) return std::nullopt;
      return toDateLiteral(d);
    }
    default:
      // Example: 12.5 stays as typed; 12,5 becomes a quoted literal.
      return isPlainNumber(value) ? value : quoteLiteral(value);
  }
}

QString textExpression(const QString& fieldName, db::DataType type) {
  const QString f = quoteIdentifier(fieldName);
  switch (type) {
    case db::DataType::String: return f;
    case db::DataType::DateTime: return QStringLiteral("TO_CHAR(%1, 'DD/MM/YYYY')").arg(f);
    default: return QStringLiteral("CAST(%1 AS VARCHAR)").arg(f);
  }
}

int lastLineContaining(const QStringList& lines, const QString& marker) {
  // Scans from the end, so the last of several marker lines wins.
  for (int i = int(lines.size()) - 1; i >= 0; --i)
    if (lines[i].contains(marker)) return i;
  return -1;
}

// Parentheses still open at the end of `lines` (those inside quoted texts,
// quoted names and comments not counted).
int openParentheses(const QStringList& lines) {
  // Quote and block-comment state carry over to the next line, while a -- comment ends only its
  // own line. A doubled quote inside a literal closes and reopens it, so the count stays right.
  int open = 0;
  QChar quote;
  bool comment = false;
  for (const QString& line : lines) {
    for (qsizetype i = 0; i < line.size(); ++i) {
      const QChar c = line[i];
      const QChar next = i + 1 < line.size() ? line[i + 1] : QChar();
      if (comment) {
        if (c == u'*' && next == u'/') comment = false, ++i;
      } else if (!quote.isNull()) {
        if (c == quote) quote = QChar();
      } else if (c == u'-' && next == u'-') {
        break;
      } else if (c == u'/' && next == u'*') {
        comment = true, ++i;
      } else if (c == u'\'' || c == u'"') {
        quote = c;
      } else if (c == u'(') {
        ++open;
      } else if (c == u')') {
        --open;
      }
    }
  }
  return open;
}

QStringList orderAfterMarkers(const QStringList& sql, const QString& orderLine) {
  const QString orderMarker = QString::fromLatin1(kOrderByMarker);
  const QString whereMarker = QString::fromLatin1(kWhereMarker);
  QStringList lines = sql;
  // The ordering replaces the statement's own; when that one belongs to a
  // sub-select (the statement as the filter wraps it), the ordering is added
  // to the whole statement instead.
  const int last = lastLineContaining(lines, orderMarker);
  // last > 0 keeps a marker on the first line from emptying the statement. Example: SELECT, FROM
  // T, WHERE marker, ORDER BY marker, ORDER BY A: the last marker is at index 3 with no open
  // parenthesis, so indices 3 and 4 are dropped before the new marker and ordering are appended.
  if (last > 0 && openParentheses(lines.mid(0, last)) == 0) lines = lines.mid(0, last);
  if (!lines.join(u'\n').contains(whereMarker)) lines << whereMarker;
  lines << orderMarker << orderLine;
  return lines;
}

void openOrderedBy(db::Query& query, const QString& orderLine) {
  query.setSql(orderAfterMarkers(query.sql(), orderLine));
  query.open();
}

std::vector<ParameterValue> recordParameters(db::Query& query) {
  std::vector<ParameterValue> out;
  out.reserve(size_t(query.paramCount()));
  for (int i = 0; i < query.paramCount(); ++i) {
    const db::Param& p = query.param(i);
    out.push_back({p.name(), p.dataType(), p.value()});
  }
  return out;
}

std::vector<FieldInfo> describeFields(db::Query& query) {
  std::vector<FieldInfo> out;
  auto take = [&](db::Query& q) {
    for (int i = 0; i < q.fieldCount(); ++i) out.push_back({q.field(i).name(), q.field(i).dataType()});
  };
  if (query.isActive()) {
    take(query);
    return out;
  }
  db::Query describe;
  describe.setConnection(&query.connection());
  // A closed query's statement is wrapped as a sub-select with WHERE 1 = 0, so the server returns
  // its columns but no rows. The newline before the closing parenthesis keeps a trailing --
  // comment from swallowing it.
  describe.setSqlText(QStringLiteral("SELECT * FROM ( %1\n) X WHERE 1 = 0").arg(query.sqlText()));
  restoreParameters(describe, recordParameters(query));
  // Inside probe, a failing statement leaves the session's transaction usable, and the failure
  // reaches the caller.
  probe(describe.connection(), [&] {
    describe.open();
    take(describe);
    describe.close();
  });
  return out;
}

void restoreParameters(db::Query& query, const std::vector<ParameterValue>& values) {
  for (const ParameterValue& v : values) {
    // Recorded parameters that the statement no longer uses are skipped; the type is set before
    // the value.
    if (db::Param* p = query.findParam(v.name)) {
      p->setDataType(v.dataType);
      p->setValue(v.value);
    }
  }
}

namespace {

// Both wrappers use this one savepoint name.
constexpr char kSavepoint[] = "morva_filter_probe";

}  // namespace

void withSavepoint(db::Connection& connection, const std::function<void()>& attempt) {
  db::Savepoint trial(connection, QLatin1String(kSavepoint));
  // release is reached only when attempt returns normally; an exception skips it and goes on to
  // the caller.
  attempt();
  trial.release();
}

void probe(db::Connection& connection, const std::function<void()>& attempt) {
  db::Savepoint trial(connection, QLatin1String(kSavepoint));
  attempt();
  trial.rollback();  // nothing stays behind, whatever the attempt did
}

void openSafely(db::Query& query) {
  withSavepoint(query.connection(), [&] { query.open(); });
}

}  // namespace morva::framework
