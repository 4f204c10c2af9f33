#pragma once
#include <QString>
#include <QByteArray>
#include <exception>

struct pg_result;
struct pg_conn;

namespace morva::db {

// The one exception type of the data access layer.
//
// message() is the text handed to the user-facing translator. For a server
// error it reads like libpq's verbose first line without LOCATION:
//   ERROR:  23505: duplicate key value violates unique constraint "x"
//   DETAIL:  ...
//   HINT:  ...
// A failure without a server result (connection lost, connect refused) carries
// SQLSTATE 08006 and libpq's text. Errors raised by the layer itself (unknown
// field, wrong state ...) have no SQLSTATE, and their message is the bare text.
// No message ever holds a password or a connection string.
class DbError : public std::exception {
public:
  explicit DbError(QString primary, QString sqlState = {}, QString detail = {},
                   QString hint = {}, QString severity = QStringLiteral("ERROR"));

  // The error of a failed result (PGRES_FATAL_ERROR and the like).
  static DbError fromResult(const pg_result* result, const pg_conn* conn);
  // A failure of the connection itself (no result available).
  static DbError fromConnection(const pg_conn* conn, const QString& fallback = {});

  // An update-set statement that matched no row: the row was changed or
  // deleted by another user since it was read.
  static DbError rowNotFound(const QString& statement, const QString& dataSet);

  QString message() const;
  QString sqlState() const { return m_sqlState; }
  QString primary() const { return m_primary; }
  QString detail() const { return m_detail; }
  QString hint() const { return m_hint; }
  QString severity() const { return m_severity; }

  const char* what() const noexcept override { return m_what.constData(); }

private:
  QString m_primary, m_sqlState, m_detail, m_hint, m_severity;
  QByteArray m_what;
};

// Whether `e` is rowNotFound's failure.
bool isRowNotFound(const DbError& e);

}  // namespace morva::db
