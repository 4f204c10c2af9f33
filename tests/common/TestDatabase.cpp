/*
 * Creates a throwaway PostgreSQL database per test by cloning morva_template over an admin
 * connection to the cluster's postgres database, and drops it again in the destructor. Constructor
 * failures are stored as an error string instead of thrown, so MORVA_TEST_DATABASE can fail the
 * test. exec, scalar and rows each open their own short-lived libpq connection from conninfo(),
 * run one SQL text and throw db::DbError on failure, while PgConn finishes the connection on every
 * exit path, throws included.
 */
#include "tests/common/TestDatabase.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDateTime>
#include <QRandomGenerator>
#include <QThread>

#include <libpq-fe.h>

#include "platform/db/DbError.h"

namespace morva::test {

namespace {

// Escapes backslashes and single quotes, then wraps the value in single quotes for a libpq
// keyword/value string: a socket folder "a b" becomes 'a b'.
QString quoteValue(const QString& v) {
  QString s = v;
  s.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
  return u'\'' + s + u'\'';
}

struct PgConn {
  PGconn* c = nullptr;
  ~PgConn() {
    if (c) PQfinish(c);
  }
};

void connectOrThrow(PgConn& conn, const QString& conninfo) {
  conn.c = PQconnectdb(conninfo.toUtf8().constData());
  if (PQstatus(conn.c) != CONNECTION_OK) throw db::DbError::fromConnection(conn.c);
  // Discards server notices so they do not reach the test output.
  PQsetNoticeProcessor(conn.c, [](void*, const char*) {}, nullptr);
}

PGresult* run(PGconn* c, const QString& sql) {
  PGresult* r = PQexec(c, sql.toUtf8().constData());
  const auto st = PQresultStatus(r);
  // An empty or comment-only SQL text gives PGRES_EMPTY_QUERY and is accepted. The error is built
  // before PQclear because it reads r.
  if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK && st != PGRES_EMPTY_QUERY) {
    const db::DbError e = db::DbError::fromResult(r, c);
    PQclear(r);
    throw e;
  }
  return r;
}

// Keeps names distinct between objects of one process. The pid and random parts separate
// processes: pid 4321, first object, random 1295 gives t_4321_0_zz.
QAtomicInt g_counter;

}  // namespace

TestDatabase::TestDatabase() {
  m_host = qEnvironmentVariable("MORVA_TEST_PGHOST");
  m_port = qEnvironmentVariable("MORVA_TEST_PGPORT", QStringLiteral("5432"));
  if (m_host.isEmpty()) {
    m_error = QStringLiteral(
        "MORVA_TEST_PGHOST is not set: start a private cluster (db/cluster up --dir DIR) and set "
        "MORVA_TEST_PGHOST=DIR/run and MORVA_TEST_PGPORT, or run the suite through make test");
    return;
  }
  m_name = QStringLiteral("t_%1_%2_%3")
               .arg(QCoreApplication::applicationPid())
               .arg(g_counter.fetchAndAddRelaxed(1))
               .arg(QRandomGenerator::global()->bounded(1u << 30), 0, 36);
  PgConn admin;
  try {
    connectOrThrow(admin, QStringLiteral("host=%1 port=%2 dbname=postgres user=postgres")
                              .arg(quoteValue(m_host), quoteValue(m_port)));
    // Another session on the template (a cluster being loaded, a parallel
    // clone) makes CREATE DATABASE fail for a moment: try a few times.
    for (int attempt = 0;; ++attempt) {
      try {
        PQclear(run(admin.c, QStringLiteral("CREATE DATABASE %1 TEMPLATE morva_template").arg(m_name)));
        break;
      } catch (const db::DbError& e) {
        // 55006 is object_in_use. Attempts 0 to 20 make 21 CREATEs with 100 ms pauses, about 2 s,
        // before giving up.
        if (e.sqlState() != u"55006" || attempt >= 20) throw;
        QThread::msleep(100);
      }
    }
  } catch (const db::DbError& e) {
    m_error = QStringLiteral("cannot create the test database on %1: %2").arg(m_host, e.message());
    // An empty name makes the destructor skip the DROP.
    m_name.clear();
  }
}

TestDatabase::~TestDatabase() {
  if (m_name.isEmpty()) return;
  PgConn admin;
  try {
    connectOrThrow(admin, QStringLiteral("host=%1 port=%2 dbname=postgres user=postgres")
                              .arg(quoteValue(m_host), quoteValue(m_port)));
    // FORCE ends sessions still connected, such as a test's own connection. A failure here only
    // warns, since destructors must not throw.
    PQclear(run(admin.c, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_name)));
  } catch (const db::DbError& e) {
    qWarning("could not drop test database %s: %s", qPrintable(m_name), qPrintable(e.message()));
  }
}

QString TestDatabase::conninfo(const QString& user) const {
  // m_name is left unquoted; it holds only letters, digits and underscores.
  return QStringLiteral("host=%1 port=%2 dbname=%3 user=%4")
      .arg(quoteValue(m_host), quoteValue(m_port), m_name, quoteValue(user));
}

std::unique_ptr<db::Connection> TestDatabase::connect(const QString& user) const {
  auto c = std::make_unique<db::Connection>();
  c->open(conninfo(user));
  return c;
}

void TestDatabase::exec(const QString& sql) const {
  PgConn c;
  connectOrThrow(c, conninfo());
  PQclear(run(c.c, sql));
}

QVariant TestDatabase::scalar(const QString& sql) const {
  PgConn c;
  connectOrThrow(c, conninfo());
  PGresult* r = run(c.c, sql);
  QVariant v;
  // The value is returned as text, so callers convert it themselves, for instance with toInt().
  if (PQntuples(r) > 0 && PQnfields(r) > 0 && !PQgetisnull(r, 0, 0))
    v = QString::fromUtf8(PQgetvalue(r, 0, 0));
  PQclear(r);
  return v;
}

QStringList TestDatabase::rows(const QString& sql) const {
  PgConn c;
  connectOrThrow(c, conninfo());
  PGresult* r = run(c.c, sql);
  QStringList out;
  for (int i = 0; i < PQntuples(r); ++i) {
    QStringList cols;
    for (int j = 0; j < PQnfields(r); ++j)
      cols << (PQgetisnull(r, i, j) ? QStringLiteral("<null>") : QString::fromUtf8(PQgetvalue(r, i, j)));
    out << cols.join(u'|');
  }
  PQclear(r);
  return out;
}

}  // namespace morva::test
