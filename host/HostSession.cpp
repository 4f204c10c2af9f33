#include "host/HostSession.h"

#include <libpq-fe.h>

#include <QByteArray>
#include <QtGlobal>

namespace morva::host {

namespace {
QString lastError(PGconn* c) { return QString::fromUtf8(PQerrorMessage(c)).trimmed(); }
}  // namespace

HostSession::HostSession(const HostOptions& options) : m_options(options) {
  const QByteArray ci = options.conninfo.toUtf8();
  m_conn = PQconnectdb(ci.constData());
  if (PQstatus(m_conn) != CONNECTION_OK) {
    // libpq's message names host and user, never the password.
    const QString msg = lastError(m_conn);
    PQfinish(m_conn);
    m_conn = nullptr;
    throw HostError(("could not open the database session: " + msg).toStdString());
  }
  PQsetClientEncoding(m_conn, "UTF8");
  exec("CALL morva.set_nls_parameters()");
  exec("CALL pkg_morva.set_empresa(CAST($1 AS numeric))", {QString::number(options.company)});
}

HostSession::~HostSession() {
  if (m_conn) PQfinish(m_conn);
}

void HostSession::exec(const char* sql, const QStringList& params) {
  std::vector<QByteArray> values;
  std::vector<const char*> ptrs;
  values.reserve(params.size());
  for (const QString& p : params) values.push_back(p.toUtf8());
  for (const QByteArray& v : values) ptrs.push_back(v.constData());
  PGresult* r = PQexecParams(m_conn, sql, int(ptrs.size()), nullptr, ptrs.data(), nullptr, nullptr, 0);
  const ExecStatusType st = PQresultStatus(r);
  const bool ok = st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK;
  const QString err = ok ? QString() : QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
  PQclear(r);
  if (!ok) throw HostError(err.toStdString());
}

std::vector<std::pair<QString, QString>> HostSession::handOverParameters() const {
  const char* host = PQhost(m_conn);
  const char* db = PQdb(m_conn);
  QString server = QString::fromUtf8(host ? host : "");
  if (db && *db) server += QLatin1Char('/') + QString::fromUtf8(db);
  return {
      {QStringLiteral("SERVER NAME"), server},
      {QStringLiteral("USER NAME"), QString::fromUtf8(PQuser(m_conn)).toUpper()},
      {QStringLiteral("LANGUAGE"), QString::number(m_options.language)},
      {QStringLiteral("DEFAULT COMPANY"), QString::number(m_options.company)},
  };
}

void HostSession::begin() { exec("BEGIN"); }
void HostSession::commit() { exec("COMMIT"); }
void HostSession::rollback() { exec("ROLLBACK"); }

void HostSession::writeHandOver() {
  if (PQtransactionStatus(m_conn) == PQTRANS_IDLE) begin();
  int n = 0;
  for (const auto& [name, value] : handOverParameters()) {
    exec("INSERT INTO morva.morva_session (name, c_value, n_value) VALUES ($1, $2, CAST($3 AS numeric))",
         {QStringLiteral("*BDE*") + name, value, QString::number(++n)});
  }
}

}  // namespace morva::host
