// Sessions: owning and attached connections, the session's transaction,
// parameter lists, after-connect, connection errors.
#include <QtTest>

#include <libpq-fe.h>

#include "platform/db/Query.h"
#include "tests/common/TestDatabase.h"

using namespace morva::db;

namespace {
struct RawSession {  // a session opened by "the host"
  PGconn* c = nullptr;
  explicit RawSession(const QString& conninfo) { c = PQconnectdb(conninfo.toUtf8().constData()); }
  ~RawSession() { PQfinish(c); }
  QString exec(const char* sql) {
    PGresult* r = PQexec(c, sql);
    QString v = PQntuples(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : QString();
    PQclear(r);
    return v;
  }
};
}  // namespace

class TestDbConnection : public QObject {
  Q_OBJECT
private slots:
  void attachedSessionSurvivesDetach();
  void hostTransactionIsJoinedNotCommitted();
  void ownTransactionCommitsAndRollsBack();
  void commitOfAbortedTransactionFails();
  void parameterList();
  void afterConnectRunsOnlyWhenConnectingItself();
  void connectFailureHidesPassword();
  void lostConnectionReports08006();
  void prefetchedRowsTakenOnlyWhileValid();
  void serverWaitCountsStatementsAndTheirTime();
};

void TestDbConnection::attachedSessionSurvivesDetach() {
  MORVA_TEST_DATABASE(db);
  db.exec("CREATE TABLE t (id int); INSERT INTO t VALUES (1), (2)");
  RawSession host(db.conninfo());
  QCOMPARE(PQstatus(host.c), CONNECTION_OK);
  {
    Connection c;
    c.attach(host.c);
    QVERIFY(c.isAttached());
    QVERIFY(c.isConnected());
    QCOMPARE(c.handle(), host.c);
    Query q;
    q.setConnection(&c);
    q.setSql({"SELECT count(*) AS n FROM t"});
    q.open();
    QCOMPARE(q.fieldByName("n").asInteger(), 2);
    c.detach();
    QVERIFY(!c.isConnected());
    QCOMPARE(q.fieldByName("n").asInteger(), 2);  // rows read stay readable
    q.close();
    QVERIFY_THROWS_EXCEPTION(DbError, q.open());  // but nothing runs any more
    c.attach(host.c);
    c.close();  // an attached session is let go, never closed
    c.attach(host.c);
  }  // nor by the destructor
  QCOMPARE(PQstatus(host.c), CONNECTION_OK);
  QCOMPARE(host.exec("SELECT count(*) FROM t"), QString("2"));
}

void TestDbConnection::hostTransactionIsJoinedNotCommitted() {
  MORVA_TEST_DATABASE(db);
  db.exec("CREATE TABLE t (id int)");
  RawSession host(db.conninfo());
  host.exec("BEGIN");
  Connection c;
  c.attach(host.c);
  QVERIFY(c.inTransaction());
  QVERIFY(!c.startTransaction());  // joined, not nested
  Query q;
  q.setConnection(&c);
  q.setSql({"INSERT INTO t VALUES (:id)"});
  q.paramByName("id").setAsInteger(1);
  q.execSql();
  // Applying cached updates inside the host's transaction leaves it open.
  UpdateSet u;
  u.setInsertSql({"INSERT INTO t VALUES (:id)"});
  Query list;
  list.setConnection(&c);
  list.setCachedUpdates(true);
  list.setUpdateObject(&u);
  list.setSql({"SELECT id FROM t WHERE 1 = 0"});
  list.open();
  list.append();
  list.fieldByName("id").setAsInteger(2);
  list.post();
  list.applyUpdates();
  QVERIFY(c.inTransaction());
  QCOMPARE(PQtransactionStatus(host.c), PQTRANS_INTRANS);
  QCOMPARE(db.rows("SELECT id FROM t"), QStringList{});  // nothing visible outside
  host.exec("ROLLBACK");
  QVERIFY(!c.inTransaction());
  QCOMPARE(host.exec("SELECT count(*) FROM t"), QString("0"));
  // Told to, it commits the session's transaction.
  host.exec("BEGIN");
  q.execSql();
  c.commit();
  QCOMPARE(db.rows("SELECT id FROM t"), QStringList{"1"});
}

void TestDbConnection::ownTransactionCommitsAndRollsBack() {
  MORVA_TEST_DATABASE(db);
  db.exec("CREATE TABLE t (id int)");
  auto c = db.connect();
  QVERIFY(!c->isAttached());
  QVERIFY(!c->inTransaction());
  QVERIFY(c->startTransaction());
  c->execute("INSERT INTO t VALUES (1)");
  c->rollback();
  QVERIFY(!c->inTransaction());
  QVERIFY(c->startTransaction());
  c->execute("INSERT INTO t VALUES (2)");
  c->commit();
  c->commit();  // nothing open: nothing happens
  c->rollback();
  QCOMPARE(db.rows("SELECT id FROM t"), QStringList{"2"});
  // Outside a transaction each statement stands on its own.
  c->execute("INSERT INTO t VALUES (3)");
  QCOMPARE(db.rows("SELECT id FROM t ORDER BY id"), (QStringList{"2", "3"}));
}

void TestDbConnection::commitOfAbortedTransactionFails() {
  MORVA_TEST_DATABASE(db);
  db.exec("CREATE TABLE t (id int PRIMARY KEY)");
  auto c = db.connect();
  c->startTransaction();
  c->execute("INSERT INTO t VALUES (1)");
  QVERIFY_THROWS_EXCEPTION(DbError, c->execute("INSERT INTO t VALUES (1)"));
  try {
    c->commit();
    QFAIL("commit of an aborted transaction reported success");
  } catch (const DbError& e) {
    QCOMPARE(e.sqlState(), QString("25P02"));
  }
  QVERIFY(!c->inTransaction());
  QCOMPARE(db.rows("SELECT id FROM t"), QStringList{});
}

void TestDbConnection::parameterList() {
  Connection c;
  c.setParams({"SERVER NAME=abc", "LANGUAGE=3", "language=1", "EMPTY=", "NOEQUALS", "X=a=b"});
  QCOMPARE(c.paramValue("server name"), QString("abc"));
  QCOMPARE(c.paramValue("Language"), QString("3"));  // the first line wins
  QCOMPARE(c.paramValue("EMPTY"), QString());
  QVERIFY(c.hasParam("empty"));
  QVERIFY(c.hasParam("NOEQUALS"));
  QVERIFY(!c.hasParam("DEFAULT COMPANY"));
  QCOMPARE(c.paramValue("X"), QString("a=b"));
}

void TestDbConnection::afterConnectRunsOnlyWhenConnectingItself() {
  MORVA_TEST_DATABASE(db);
  int runs = 0;
  Connection c;
  c.setAfterConnect([&runs](Connection& conn) {
    ++runs;
    conn.execute("SET application_name = 'depois'");
  });
  c.open(db.conninfo());
  QCOMPARE(runs, 1);
  Query q;
  q.setConnection(&c);
  q.setSql({"SELECT current_setting('application_name') AS a"});
  q.open();
  QCOMPARE(q.fieldByName("a").asString(), QString("depois"));
  RawSession host(db.conninfo());
  Connection attached;
  attached.setAfterConnect([&runs](Connection&) { ++runs; });
  attached.attach(host.c);
  QCOMPARE(runs, 1);
  // A failing after-connect leaves no half-open session behind.
  Connection failing;
  failing.setAfterConnect([](Connection& conn) { conn.execute("SET ROLE nao_existe"); });
  QVERIFY_THROWS_EXCEPTION(DbError, failing.open(db.conninfo()));
  QVERIFY(!failing.isConnected());
}

void TestDbConnection::connectFailureHidesPassword() {
  MORVA_TEST_DATABASE(db);
  const QString secret = "S3gr3d0Sup3r";
  const QStringList attempts{
      db.conninfo("usuario_inexistente") + " password=" + secret,
      "host=/nao/existe port=1 dbname=x user=y password=" + secret,
      "host=/tmp password" + secret,  // malformed
  };
  for (const QString& info : attempts) {
    Connection c;
    try {
      c.open(info);
      QFAIL("connected with a bad connection string");
    } catch (const DbError& e) {
      QCOMPARE(e.sqlState(), QString("08006"));
      QVERIFY2(!e.message().isEmpty(), qPrintable(info));
      QVERIFY2(!e.message().contains(secret), qPrintable(e.message()));
      QVERIFY2(!QString::fromUtf8(e.what()).contains(secret), qPrintable(e.message()));
    }
  }
}

void TestDbConnection::lostConnectionReports08006() {
  MORVA_TEST_DATABASE(db);
  auto c = db.connect();
  Query q;
  q.setConnection(c.get());
  q.setSql({"SELECT pg_backend_pid() AS pid"});
  q.open();
  const QString pid = q.fieldByName("pid").asString();
  db.exec("SELECT pg_terminate_backend(" + pid + ")");
  q.close();
  try {
    q.open();
    QFAIL("query on a lost session reported success");
  } catch (const DbError& e) {
    QVERIFY2(e.sqlState() == "08006" || e.sqlState() == "57P01", qPrintable(e.message()));
  }
  Connection never;
  Query orphan;
  orphan.setConnection(&never);
  orphan.setSql({"SELECT 1"});
  QVERIFY_THROWS_EXCEPTION(DbError, orphan.open());
}

// A statement sent ahead runs once and open() takes its rows; a changed
// parameter, another statement run in between (which may change what it read)
// or a failure make open() run it itself or report the failure; a query
// dropped with its statement still running leaves the session usable, and a
// running statement is no transaction.
void TestDbConnection::prefetchedRowsTakenOnlyWhileValid() {
  MORVA_TEST_DATABASE(db);
  db.exec("CREATE SEQUENCE vezes; CREATE TABLE t (id int);"
          "INSERT INTO t VALUES (1), (2), (3);"
          "CREATE FUNCTION conta() RETURNS bigint LANGUAGE sql VOLATILE AS 'SELECT nextval(''vezes'')';");
  auto c = db.connect();
  Query q;
  q.setConnection(c.get());
  q.setSql({"SELECT id, (SELECT conta()) AS vez FROM t WHERE id >= :minimo ORDER BY id"});
  q.paramByName("minimo").setAsInteger(2);
  q.prefetch();
  q.open();
  QCOMPARE(q.recordCount(), 2);
  QCOMPARE(q.value(0, 1).toLongLong(), 1LL);  // run once
  q.close();

  // A parameter changed since: run again with the new value.
  q.prefetch();
  q.paramByName("minimo").setAsInteger(3);
  q.open();
  QCOMPARE(q.recordCount(), 1);
  QCOMPARE(q.value(0, 1).toLongLong(), 3LL);
  q.close();

  // Another statement in between: its change is seen.
  q.paramByName("minimo").setAsInteger(1);
  q.prefetch();
  c->execute("INSERT INTO t VALUES (4)");
  q.open();
  QCOMPARE(q.recordCount(), 4);
  q.close();

  // Running is not being in a transaction; the transaction then works.
  q.prefetch();
  QVERIFY(!c->inTransaction());
  QVERIFY(c->startTransaction());
  c->execute("INSERT INTO t VALUES (5)");
  c->rollback();
  q.open();
  QCOMPARE(q.recordCount(), 4);
  q.close();

  // A failing statement fails at open(); the session goes on.
  Query falha;
  falha.setConnection(c.get());
  falha.setSql({"SELECT 1 / (id - id) FROM t"});
  falha.prefetch();
  QVERIFY_THROWS_EXCEPTION(DbError, falha.open());
  QCOMPARE(c->execute("UPDATE t SET id = id WHERE id = 1"), 1LL);

  // Dropped while running: the session goes on.
  {
    Query solta;
    solta.setConnection(c.get());
    solta.setSql({"SELECT pg_sleep(0.05), id FROM t"});
    solta.prefetch();
  }
  QCOMPARE(c->execute("UPDATE t SET id = id"), 4LL);
}

// The waiting time the benchmarks read: every statement sent counts once
// (one sent ahead too), and the time covers the server's own work.
void TestDbConnection::serverWaitCountsStatementsAndTheirTime() {
  MORVA_TEST_DATABASE(db);
  auto c = db.connect();
  const Connection::ServerWait antes = c->serverWait();
  c->execute("SELECT pg_sleep(0.02)");
  Query q;
  q.setConnection(c.get());
  q.setSql({"SELECT pg_sleep(0.02)"});
  q.prefetch();
  q.open();
  const Connection::ServerWait depois = c->serverWait();
  QCOMPARE(depois.statements - antes.statements, 2LL);
  QVERIFY2(depois.nanoseconds - antes.nanoseconds >= 40'000'000LL,
           qPrintable(QString::number((depois.nanoseconds - antes.nanoseconds) / 1e6)));
}

QTEST_GUILESS_MAIN(TestDbConnection)
#include "tst_db_connection.moc"
