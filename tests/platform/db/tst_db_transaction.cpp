// The scoped transaction, the scoped savepoint and the save of cached updates:
// what each leaves committed, undone or open, own or joined, on success and on
// failure.
#include <QElapsedTimer>
#include <QtTest>

#include <stdexcept>

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSet.h"
#include "tests/common/TestDatabase.h"

using namespace morva::db;

// Each slot builds its own database through MORVA_TEST_DATABASE and opens sessions on it. The
// checks read committed rows through db.rows, while the session under test may still hold work
// open.
class TestDbTransaction : public QObject {
  Q_OBJECT
private slots:
  void transactionScopes_data();
  void transactionScopes();
  void commitOfAbortedTransactionRollsBack();
  void savepointUndoesOnlyItsWork();
  void savepointWithoutTransactionIsOwn();
  void savepointInBrokenTransactionRollsItBack();
  void cachedUpdatesOnFailure();
  void heldRowEndsWithinLockTimeout();
};

namespace {
// One row of transactionScopes: whether the session already has a transaction, the policy handed
// to Transaction, and what the scope and the final commit should leave.
struct Scope {
  bool hostOpen;                    // a transaction is open before the scope
  Transaction::JoinPolicy policy;
  bool committed;                   // commit() reached, or the scope left by an exception
  QStringList visibleAfterOuter;    // rows once the outer transaction (if any) is committed
  // Expected value of c->inTransaction() once the scope is left. It is true only where a joined
  // transaction under LeaveJoinedOpen is handed back to its owner.
  bool openAfterScope;
};
}  // namespace
Q_DECLARE_METATYPE(Scope)

void TestDbTransaction::transactionScopes_data() {
  QTest::addColumn<Scope>("s");
  QTest::newRow("own, committed") << Scope{false, Transaction::CommitJoined, true, {"1"}, false};
  QTest::newRow("own, left by failure") << Scope{false, Transaction::CommitJoined, false, {}, false};
  QTest::newRow("own, leave-open policy, committed") << Scope{false, Transaction::LeaveJoinedOpen, true, {"1"}, false};
  QTest::newRow("joined, commit-joined, committed") << Scope{true, Transaction::CommitJoined, true, {"0", "1"}, false};
  // With CommitJoined, a failure in the joined scope also undoes the host's insert of 0, and no
  // transaction is left.
  QTest::newRow("joined, commit-joined, failure rolls all back") << Scope{true, Transaction::CommitJoined, false, {}, false};
  QTest::newRow("joined, leave-open, committed stays open") << Scope{true, Transaction::LeaveJoinedOpen, true, {"0", "1"}, true};
  // Under LeaveJoinedOpen a failure inside a joined scope is not rolled back by the scope, so the
  // owner's later commit still makes 0 and 1 visible.
  QTest::newRow("joined, leave-open, failure left to the owner") << Scope{true, Transaction::LeaveJoinedOpen, false, {"0", "1"}, true};
}

void TestDbTransaction::transactionScopes() {
  QFETCH(Scope, s);
  MORVA_TEST_DATABASE(db);
  db.exec("CREATE TABLE t (id int)");
  auto c = db.connect();
  if (s.hostOpen) {
    QVERIFY(c->startTransaction());
    c->execute("INSERT INTO t VALUES (0)");
  }
  try {
    // Transaction is created inside the try, so its destructor runs while the thrown runtime_error
    // unwinds, and commit is never called.
    Transaction tx(*c, s.policy);
    QCOMPARE(tx.joined(), s.hostOpen);
    c->execute("INSERT INTO t VALUES (1)");
    if (!s.committed) throw std::runtime_error("work failed");
    tx.commit();
  } catch (const std::runtime_error&) {
    QVERIFY(!s.committed);
  }
  QCOMPARE(c->inTransaction(), s.openAfterScope);
  if (c->inTransaction()) {
    QCOMPARE(db.rows("SELECT id FROM t ORDER BY id"), QStringList{});  // nothing visible yet
    c->commit();
  }
  // rows is compared after any outer commit, so a scope that left the host open is judged by what
  // its owner's commit makes visible.
  QCOMPARE(db.rows("SELECT id FROM t ORDER BY id"), s.visibleAfterOuter);
}

void TestDbTransaction::commitOfAbortedTransactionRollsBack() {
  MORVA_TEST_DATABASE(db);
  db.exec("CREATE TABLE t (id int PRIMARY KEY)");
  auto c = db.connect();
  Transaction tx(*c, Transaction::CommitJoined);
  c->execute("INSERT INTO t VALUES (1)");
  // The second insert breaks the primary key, which aborts the transaction; the commit that
  // follows must raise instead of reporting success.
  QVERIFY_THROWS_EXCEPTION(DbError, c->execute("INSERT INTO t VALUES (1)"));
  try {
    tx.commit();
    QFAIL("commit of an aborted transaction reported success");
  } catch (const DbError& e) {
    // The failed commit must carry exactly this SQLSTATE. Afterwards the session holds no
    // transaction and row 1 is gone.
    QCOMPARE(e.sqlState(), QString("25P02"));
  }
  QVERIFY(!c->inTransaction());
  QCOMPARE(db.rows("SELECT id FROM t"), QStringList{});
}

void TestDbTransaction::savepointUndoesOnlyItsWork() {
  MORVA_TEST_DATABASE(db);
  db.exec("CREATE TABLE t (id int PRIMARY KEY)");
  auto c = db.connect();
  Transaction tx(*c, Transaction::CommitJoined);
  c->execute("INSERT INTO t VALUES (1)");
  {
    Savepoint sp(*c, QStringLiteral("trial"));
    // An outer transaction is already open, so the savepoint joins it rather than starting one.
    QVERIFY(!sp.ownTransaction());
    c->execute("INSERT INTO t VALUES (2)");
    // A failed statement aborts the transaction; leaving the savepoint's scope
    // makes it usable again.
    QVERIFY_THROWS_EXCEPTION(DbError, c->execute("INSERT INTO t VALUES (1)"));
  }
  {
    // The first savepoint was never released, so leaving its scope undid the insert of 2 and made
    // the session usable again. This one is released, so row 3 stays in the outer transaction.
    Savepoint sp(*c, QStringLiteral("kept"));
    c->execute("INSERT INTO t VALUES (3)");
    sp.release();
  }
  QVERIFY(c->inTransaction());
  tx.commit();
  // Row 1 from before the first savepoint and row 3 from the released one survive; row 2 went with
  // the unreleased savepoint.
  QCOMPARE(db.rows("SELECT id FROM t ORDER BY id"), (QStringList{"1", "3"}));
}

void TestDbTransaction::savepointWithoutTransactionIsOwn() {
  MORVA_TEST_DATABASE(db);
  db.exec("CREATE TABLE t (id int)");
  auto c = db.connect();
  {
    Savepoint sp(*c, QStringLiteral("trial"));
    // With no transaction open the savepoint starts its own. Leaving the scope without release
    // rolls back the insert of 1 and ends that transaction.
    QVERIFY(sp.ownTransaction());
    c->execute("INSERT INTO t VALUES (1)");
  }
  QVERIFY(!c->inTransaction());
  {
    Savepoint sp(*c, QStringLiteral("kept"));
    c->execute("INSERT INTO t VALUES (2)");
    // Releasing a savepoint that owns its transaction commits it, so row 2 persists and the
    // session is left idle.
    sp.release();
  }
  QVERIFY(!c->inTransaction());
  QCOMPARE(db.rows("SELECT id FROM t"), QStringList{"2"});
}

void TestDbTransaction::savepointInBrokenTransactionRollsItBack() {
  MORVA_TEST_DATABASE(db);
  db.exec("CREATE TABLE t (id int PRIMARY KEY)");
  auto c = db.connect();
  QVERIFY(c->startTransaction());
  c->execute("INSERT INTO t VALUES (1)");
  QVERIFY_THROWS_EXCEPTION(DbError, c->execute("INSERT INTO t VALUES (1)"));
  // Asking for a savepoint in an aborted transaction raises. The test expects that failure to roll
  // back the whole transaction, row 1 included.
  QVERIFY_THROWS_EXCEPTION(DbError, Savepoint(*c, QStringLiteral("after_the_break")));
  // The broken transaction is gone and the session takes work again.
  QVERIFY(!c->inTransaction());
  c->execute("INSERT INTO t VALUES (2)");
  QCOMPARE(db.rows("SELECT id FROM t"), QStringList{"2"});
}

void TestDbTransaction::cachedUpdatesOnFailure() {
  MORVA_TEST_DATABASE(db);
  // The CHECK on nome makes any save of 'ruim' fail in the database, which drives the failure path
  // of applyCachedUpdates.
  db.exec("CREATE TABLE t (id int PRIMARY KEY, nome text CHECK (nome <> 'ruim'))");
  db.exec("INSERT INTO t VALUES (1, 'a')");
  auto c = db.connect();
  UpdateSet u;
  // The update finds its row through :OLD_id, the id the row had when it was read.
  u.setModifySql({"UPDATE t SET nome = :nome WHERE id = :OLD_id"});
  u.setDeleteSql({"DELETE FROM t WHERE id = :OLD_id"});
  Query q;
  q.setConnection(c.get());
  q.setCachedUpdates(true);
  q.setUpdateObject(&u);
  q.setSql({"SELECT id, nome FROM t"});
  q.open();

  // A save that fails gives the edit back with the typed value.
  q.edit();
  q.fieldByName("nome").setAsString("ruim");
  // The lambda is the work applyCachedUpdates wraps. Here post() sends the cached edit, whose
  // update breaks the CHECK and raises DbError.
  QVERIFY_THROWS_EXCEPTION(DbError, applyCachedUpdates(q, Transaction::CommitJoined, OnSaveFailure::GiveBackEdit,
                                                       [&] { q.post(); }));
  QVERIFY(q.isEditing());
  QCOMPARE(q.fieldByName("nome").asString(), QString("ruim"));
  // The failed save left no transaction open, so the retry below starts fresh.
  QVERIFY(!c->inTransaction());
  q.fieldByName("nome").setAsString("bom");
  applyCachedUpdates(q, Transaction::CommitJoined, OnSaveFailure::GiveBackEdit, [&] { q.post(); });
  // After a successful save no cached change is pending and the database holds the new value.
  QVERIFY(!q.updatesPending());
  QCOMPARE(db.rows("SELECT nome FROM t"), QStringList{"bom"});

  // A delete whose commit hook fails brings the row back as read.
  QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                           applyCachedUpdates(q, Transaction::CommitJoined, OnSaveFailure::CancelUpdates,
                                              [&] { q.deleteRow(); }, [] { throw std::runtime_error("hook"); }));
  // CancelUpdates drops the pending delete once the hook throws. The query still shows its one row
  // and the database keeps "bom".
  QCOMPARE(q.recordCount(), 1);
  QVERIFY(!q.updatesPending());
  QCOMPARE(db.rows("SELECT nome FROM t"), QStringList{"bom"});
}

void TestDbTransaction::heldRowEndsWithinLockTimeout() {
  MORVA_TEST_DATABASE(db);
  db.exec("CREATE TABLE t (id int PRIMARY KEY, v int)");
  db.exec("INSERT INTO t VALUES (1, 0)");
  auto other = db.connect();
  // The time-out of 0 is set only on the holding session; the check on c below shows that c still
  // starts with the default.
  other->setLockTimeout(0);
  QVERIFY(other->startTransaction());
  // FOR UPDATE inside other's open transaction keeps row 1 locked until other->rollback at the end
  // of the test.
  other->execute("SELECT * FROM t WHERE id = 1 FOR UPDATE");

  auto c = db.connect();
  QCOMPARE(c->lockTimeout(), Connection::kDefaultLockTimeoutMs);
  // With 300 ms, the blocked update gives up with a lock error well inside the 3000 ms bound
  // checked below.
  c->setLockTimeout(300);
  QElapsedTimer clock;
  clock.start();
  try {
    Transaction tx(*c, Transaction::CommitJoined);
    c->execute("UPDATE t SET v = 1 WHERE id = 1");
    tx.commit();
    QFAIL("the update went through a row another session holds");
  } catch (const DbError& e) {
    // The lock failure must carry this SQLSTATE; tx.commit is never reached.
    QCOMPARE(e.sqlState(), QString("55P03"));
  }
  QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
  QVERIFY(!c->inTransaction());
  // The time-out is the transaction's own: the session's setting is as before.
  QCOMPARE(db.rows("SELECT v FROM t"), QStringList{"0"});
  Query q;
  q.setConnection(c.get());
  q.setSql({"SELECT current_setting('lock_timeout')"});
  q.open();
  QCOMPARE(q.field(0).asString(), QString("0"));
  other->rollback();
}

QTEST_GUILESS_MAIN(TestDbTransaction)
#include "tst_db_transaction.moc"
