/*
 * Opens and drives the host's database session over the platform Connection, turning each database
 * error into a HostError whose text follows libpq's report layout. The constructor installs an
 * after-connect callback before opening, so the connection that open makes gets the national
 * parameters and the company. writeHandOver starts or joins a transaction and inserts the
 * hand-over rows. The caller's commit ends that transaction, and commit treats an already aborted
 * transaction as a quiet end.
 */
#include "host/HostSession.h"

#include <libpq-fe.h>

namespace morva::host {

namespace {

// A failed statement in libpq's words: "ERROR:  ..." with its detail and hint.
[[noreturn]] void raise(const db::DbError& e) {
  QString text = e.primary();
  // 08006 is PostgreSQL's connection_failure state; it keeps only the primary text. Other errors
  // gain severity, detail and hint, for example "ERROR:  relation x does not exist".
  if (e.sqlState() != QLatin1String("08006")) {  // not the connection's own failure
    text = e.severity() + QStringLiteral(":  ") + text;
    if (!e.detail().isEmpty()) text += QStringLiteral("\nDETAIL:  ") + e.detail();
    if (!e.hint().isEmpty()) text += QStringLiteral("\nHINT:  ") + e.hint();
  }
  throw HostError(text.toStdString());
}

}  // namespace

HostSession::HostSession(const HostOptions& options) : m_options(options) {
  m_conn.setAfterConnect([this](db::Connection&) {
    exec("CALL morva.set_nls_parameters()");
    // The company is passed as text and cast in SQL because every parameter is bound with an
    // unknown type; company 1 is sent as "1".
    exec("CALL pkg_morva.set_empresa(CAST($1 AS numeric))", {QString::number(m_options.company)});
  });
  try {
    m_conn.open(options.conninfo);
  } catch (const db::DbError& e) {
    // The message names host and user, never the password.
    throw HostError(QString(u"could not open the database session: " + e.primary()).toStdString());
  }
}

void HostSession::exec(const char* sql, const QStringList& params) {
  std::vector<db::pg::Bound> values;
  values.reserve(size_t(params.size()));
  // Each value is bound as non-null UTF-8 text with type kUnknown, so the server infers its type;
  // the statements add CASTs where they need numeric.
  for (const QString& p : params) values.push_back({db::pg::kUnknown, false, p.toUtf8()});
  try {
    m_conn.execParams(QString::fromUtf8(sql), values);
  } catch (const db::DbError& e) {
    raise(e);
  }
}

std::vector<std::pair<QString, QString>> HostSession::handOverParameters() const {
  const char* host = PQhost(handle());
  const char* db = PQdb(handle());
  // A null host becomes an empty string. With host db1 and database morva the value is
  // "db1/morva"; an empty database name leaves just "db1".
  QString server = QString::fromUtf8(host ? host : "");
  if (db && *db) server += QLatin1Char('/') + QString::fromUtf8(db);
  return {
      {QStringLiteral("SERVER NAME"), server},
      {QStringLiteral("USER NAME"), QString::fromUtf8(PQuser(handle())).toUpper()},
      {QStringLiteral("LANGUAGE"), QString::number(m_options.language)},
      {QStringLiteral("DEFAULT COMPANY"), QString::number(m_options.company)},
  };
}

void HostSession::begin() {
  try {
    m_conn.startTransaction();
  } catch (const db::DbError& e) {
    raise(e);
  }
}

// A transaction that an error aborted ends rolled back, quietly.
void HostSession::commit() {
  try {
    m_conn.commit();
  } catch (const db::DbError& e) {
    // Only SQLSTATE 25P02, a transaction that was already aborted, is swallowed; any other commit
    // failure raises.
    if (e.sqlState() != QLatin1String("25P02")) raise(e);
  }
}

void HostSession::rollback() {
  try {
    m_conn.rollback();
  } catch (const db::DbError& e) {
    raise(e);
  }
}

void HostSession::writeHandOver() {
  try {
    m_conn.startTransaction();  // joins one already open
  } catch (const db::DbError& e) {
    raise(e);
  }
  int n = 0;
  // n numbers the rows 1 to 4 in list order and is stored in n_value; for example, the first row
  // is named "*BDE*SERVER NAME" with n_value 1.
  for (const auto& [name, value] : handOverParameters()) {
    exec("INSERT INTO morva.morva_session (name, c_value, n_value) VALUES ($1, $2, CAST($3 AS numeric))",
         {QStringLiteral("*BDE*") + name, value, QString::number(++n)});
  }
}

}  // namespace morva::host
