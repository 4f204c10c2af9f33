/*
 * Builds the layer's single exception type from a failed libpq result, from a connection's error
 * text, or from the layer's own text. message() formats severity, SQLSTATE, primary text, detail
 * and hint much like libpq's verbose output, and what() returns a UTF-8 copy of it made at
 * construction. The row-not-found failure is marked by an empty SQLSTATE together with a fixed
 * detail text, which isRowNotFound() checks.
 */
#include "platform/db/DbError.h"

#include <libpq-fe.h>

namespace morva::db {

namespace {
QString field(const PGresult* r, int code) {
  // A null result or a missing field gives an empty string.
  const char* s = r ? PQresultErrorField(r, code) : nullptr;
  return s ? QString::fromUtf8(s) : QString();
}

// libpq's own texts end with a newline and may span lines; keep them readable.
QString tidy(const char* text) {
  QString s = text ? QString::fromUtf8(text) : QString();
  return s.trimmed();
}
}  // namespace

DbError::DbError(QString primary, QString sqlState, QString detail, QString hint,
                 QString severity)
    : m_primary(std::move(primary)),
      m_sqlState(std::move(sqlState)),
      m_detail(std::move(detail)),
      m_hint(std::move(hint)),
      m_severity(std::move(severity)) {
  // Cached as a member so the pointer returned by what() stays valid for the error's lifetime.
  m_what = message().toUtf8();
}

DbError DbError::fromResult(const pg_result* result, const pg_conn* conn) {
  const QString state = field(result, PG_DIAG_SQLSTATE);
  QString primary = field(result, PG_DIAG_MESSAGE_PRIMARY);
  // Without a SQLSTATE or primary text the server sent nothing, so the failure is reported as a
  // connection error with libpq's text as the fallback.
  if (state.isEmpty() && primary.isEmpty()) {
    // No server error fields: the failure is libpq's (lost connection, protocol).
    QString text = result ? tidy(PQresultErrorMessage(result)) : QString();
    return fromConnection(conn, text);
  }
  QString severity = field(result, PG_DIAG_SEVERITY_NONLOCALIZED);
  // The untranslated severity is preferred so the message reads the same whatever the server's
  // language; the localized one and then "ERROR" are fallbacks.
  if (severity.isEmpty()) severity = field(result, PG_DIAG_SEVERITY);
  if (severity.isEmpty()) severity = QStringLiteral("ERROR");
  return DbError(primary, state, field(result, PG_DIAG_MESSAGE_DETAIL),
                 field(result, PG_DIAG_MESSAGE_HINT), severity);
}

DbError DbError::fromConnection(const pg_conn* conn, const QString& fallback) {
  QString text = conn ? tidy(PQerrorMessage(conn)) : QString();
  if (text.isEmpty()) text = fallback;
  if (text.isEmpty()) text = QStringLiteral("connection to the database failed");
  return DbError(text, QStringLiteral("08006"));
}

QString DbError::message() const {
  if (m_sqlState.isEmpty()) return m_primary;
  // Example: severity ERROR, state 23505 and primary "dup" give "ERROR:  23505: dup".
  QString s = m_severity + QStringLiteral(":  ") + m_sqlState + QStringLiteral(": ") + m_primary;
  if (!m_detail.isEmpty()) s += QStringLiteral("\nDETAIL:  ") + m_detail;
  if (!m_hint.isEmpty()) s += QStringLiteral("\nHINT:  ") + m_hint;
  return s;
}

namespace {
const char kRowNotFound[] = "The record was changed or deleted by another user.";
}

DbError DbError::rowNotFound(const QString& statement, const QString& dataSet) {
  // The SQLSTATE is left empty, so message() is the bare text and isRowNotFound() can tell this
  // error apart by its detail.
  return DbError(QStringLiteral("Update failed: the %1 statement of %2 matched no row").arg(statement, dataSet),
                 QString(), QString::fromLatin1(kRowNotFound));
}

bool isRowNotFound(const DbError& e) {
  return e.sqlState().isEmpty() && e.detail() == QLatin1String(kRowNotFound);
}

}  // namespace morva::db
