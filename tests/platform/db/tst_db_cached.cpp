// Cached updates and update sets against the server.
#include <QtTest>

#include "platform/db/Query.h"
#include "tests/common/TestDatabase.h"

using namespace morva::db;
using morva::test::TestDatabase;

namespace {

const char* kFixture =
    "CREATE TABLE cond (id integer PRIMARY KEY, descricao varchar(30) NOT NULL, perc numeric(5,2),"
    " CONSTRAINT cond_perc CHECK (perc <= 100));"
    "INSERT INTO cond VALUES (1, 'À vista', 100), (2, '30 dias', 50), (3, '60 dias', 50);"
    "CREATE TABLE trilha (n serial, oque text);";

// An update set whose key may change: rows are found by their former key.
void fillUpdateSet(UpdateSet& u) {
  u.setModifySql({"UPDATE cond SET id = :ID, descricao = :DESCRICAO, perc = :PERC",
                  "WHERE id = :OLD_ID"});
  u.setInsertSql({"INSERT INTO cond (id, descricao, perc)", "VALUES (:ID, :DESCRICAO, :PERC)"});
  u.setDeleteSql({"DELETE FROM cond WHERE id = :OLD_ID"});
}

struct Fixture {
  TestDatabase db;
  std::unique_ptr<Connection> conn;
  UpdateSet upd;
  Query q;
  bool ok = false;
  Fixture() {
    if (!db.isValid()) return;
    db.exec(kFixture);
    conn = db.connect();
    fillUpdateSet(upd);
    q.setObjectName("Q_Condicao");
    q.setConnection(conn.get());
    q.setCachedUpdates(true);
    q.setUpdateObject(&upd);
    q.setSql({"SELECT id, descricao, perc FROM cond ORDER BY id"});
    q.open();
    ok = true;
  }
  QStringList table() const { return db.rows("SELECT id, descricao, perc FROM cond ORDER BY id"); }
};

#define FIXTURE(f) \
  Fixture f;       \
  if (!f.ok) QFAIL(qPrintable(f.db.error()))

const QStringList kAsRead{"1|À vista|100.00", "2|30 dias|50.00", "3|60 dias|50.00"};

}  // namespace

class TestDbCached : public QObject {
  Q_OBJECT
private slots:
  void changesStayInCacheUntilApplied();
  void applyThenCommit();
  void oldParametersLocateChangedKey();
  void cancelUpdatesRestoresRowsAsRead();
  void failingApplyKeepsCacheAndWritesNothing();
  void failingApplyInsideCallersTransaction();
  void applyRunsInChangeOrder();
  void rowChangedMeanwhileIsAFailure();
  void commentUpdateSetIsAnInMemoryList();
  void missingStatementRefusesRows();
  void withoutCacheEachPostWrites();
  void rowsOpenedFromAnotherQueryAreItsOwn();
};

void TestDbCached::changesStayInCacheUntilApplied() {
  FIXTURE(f);
  QVERIFY(!f.q.updatesPending());
  f.q.edit();
  f.q.fieldByName("descricao").setAsString("À vista (alterado)");
  QVERIFY(!f.q.updatesPending());  // not yet posted
  f.q.post();
  QVERIFY(f.q.updatesPending());
  f.q.append();
  QVERIFY(!f.q.fieldByName("id").oldValue().isValid());
  f.q.fieldByName("id").setAsInteger(4);
  f.q.fieldByName("descricao").setAsString("90 dias");
  f.q.post();
  f.q.setRecNo(3);
  f.q.deleteRow();
  QCOMPARE(f.table(), kAsRead);
  QCOMPARE(f.q.recordCount(), 3);
  // Old values stay those read until the cache is committed.
  f.q.first();
  QCOMPARE(f.q.fieldByName("descricao").oldValue().toString(), QString("À vista"));
}

void TestDbCached::applyThenCommit() {
  FIXTURE(f);
  f.q.edit();
  f.q.fieldByName("perc").setAsFloat(99.5);
  f.q.post();
  f.q.append();
  f.q.fieldByName("id").setAsInteger(4);
  f.q.fieldByName("descricao").setAsString("90 dias");
  f.q.post();
  f.q.locate("id", 2);
  f.q.deleteRow();
  f.conn->startTransaction();
  f.q.applyUpdates();
  f.conn->commit();
  f.q.commitUpdates();
  QCOMPARE(f.table(), (QStringList{"1|À vista|99.50", "3|60 dias|50.00", "4|90 dias|<null>"}));
  QVERIFY(!f.q.updatesPending());
  // Committed rows read as their new values.
  QVERIFY(f.q.locate("id", 1));
  QCOMPARE(f.q.fieldByName("perc").oldValue().toDouble(), 99.5);
  // Applying again finds nothing to do.
  f.q.applyUpdates();
  QCOMPARE(f.table().size(), 3);
}

void TestDbCached::oldParametersLocateChangedKey() {
  FIXTURE(f);
  f.q.locate("id", 3);
  f.q.edit();
  f.q.fieldByName("id").setAsInteger(30);
  f.q.post();
  f.q.applyUpdates();
  f.q.commitUpdates();
  QCOMPARE(f.table(), (QStringList{"1|À vista|100.00", "2|30 dias|50.00", "30|60 dias|50.00"}));
  // The committed key is now the old value: a second change finds the row.
  f.q.edit();
  f.q.fieldByName("descricao").setAsString("sessenta");
  f.q.post();
  f.q.applyUpdates();
  f.q.commitUpdates();
  QCOMPARE(f.table().last(), QString("30|sessenta|50.00"));
}

void TestDbCached::cancelUpdatesRestoresRowsAsRead() {
  FIXTURE(f);
  f.q.edit();
  f.q.fieldByName("descricao").setAsString("mudado");
  f.q.post();
  f.q.append();
  f.q.fieldByName("id").setAsInteger(9);
  f.q.fieldByName("descricao").setAsString("novo");
  f.q.post();
  f.q.setRecNo(2);
  f.q.deleteRow();
  f.q.first();
  f.q.edit();
  f.q.fieldByName("perc").setAsFloat(1);  // left in the edit buffer
  f.q.cancelUpdates();
  QCOMPARE(f.q.state(), DataSetState::Browse);
  QVERIFY(!f.q.updatesPending());
  QStringList rows;
  for (f.q.first(); !f.q.eof(); f.q.next())
    rows << QString("%1|%2|%3").arg(f.q.fieldByName("id").asString(), f.q.fieldByName("descricao").asString(),
                                    f.q.fieldByName("perc").asString());
  QCOMPARE(rows, (QStringList{"1|À vista|100", "2|30 dias|50", "3|60 dias|50"}));
  f.q.applyUpdates();
  QCOMPARE(f.table(), kAsRead);
}

void TestDbCached::failingApplyKeepsCacheAndWritesNothing() {
  FIXTURE(f);
  f.q.edit();
  f.q.fieldByName("descricao").setAsString("primeiro");  // would succeed
  f.q.post();
  f.q.next();
  f.q.edit();
  f.q.fieldByName("perc").setAsFloat(150);  // violates the check
  f.q.post();
  try {
    f.q.applyUpdates();
    QFAIL("the check constraint did not stop the apply");
  } catch (const DbError& e) {
    QCOMPARE(e.sqlState(), QString("23514"));
    QVERIFY(e.message().contains("cond_perc"));
  }
  // Nothing reached the table, not even the first statement.
  QVERIFY(!f.conn->inTransaction());
  QCOMPARE(f.table(), kAsRead);
  // The user's input is still there, and can be corrected and applied.
  QVERIFY(f.q.updatesPending());
  QCOMPARE(f.q.fieldByName("perc").asFloat(), 150.0);
  f.q.first();
  QCOMPARE(f.q.fieldByName("descricao").asString(), QString("primeiro"));
  f.q.next();
  f.q.edit();
  f.q.fieldByName("perc").setAsFloat(15);
  f.q.post();
  f.q.applyUpdates();
  f.q.commitUpdates();
  QCOMPARE(f.table(), (QStringList{"1|primeiro|100.00", "2|30 dias|15.00", "3|60 dias|50.00"}));
}

// The way a record form saves: its own transaction, apply, its own rows, commit;
// on failure roll back and keep the input.
void TestDbCached::failingApplyInsideCallersTransaction() {
  FIXTURE(f);
  f.q.edit();
  f.q.fieldByName("descricao").setAsString("ok");
  f.q.post();
  f.q.append();
  f.q.fieldByName("id").setAsInteger(2);  // duplicate key
  f.q.fieldByName("descricao").setAsString("duplicado");
  f.q.post();
  QVERIFY(f.conn->startTransaction());
  f.conn->execute("INSERT INTO trilha (oque) VALUES ('antes')");
  QVERIFY_THROWS_EXCEPTION(DbError, f.q.applyUpdates());
  QVERIFY(f.conn->inTransaction());  // still the caller's to end
  f.conn->rollback();
  QCOMPARE(f.table(), kAsRead);
  QCOMPARE(f.db.rows("SELECT oque FROM trilha"), QStringList{});
  QVERIFY(f.q.updatesPending());
  QCOMPARE(f.q.recordCount(), 4);
}

void TestDbCached::applyRunsInChangeOrder() {
  FIXTURE(f);
  // Free key 3 first, then reuse it: the opposite order would violate the key.
  f.q.locate("id", 3);
  f.q.deleteRow();
  f.q.locate("id", 1);
  f.q.edit();
  f.q.fieldByName("id").setAsInteger(3);
  f.q.post();
  f.q.append();
  f.q.fieldByName("id").setAsInteger(1);
  f.q.fieldByName("descricao").setAsString("reusa 1");
  f.q.post();
  f.q.applyUpdates();
  f.q.commitUpdates();
  QCOMPARE(f.table(), (QStringList{"1|reusa 1|<null>", "2|30 dias|50.00", "3|À vista|100.00"}));
}

void TestDbCached::rowChangedMeanwhileIsAFailure() {
  FIXTURE(f);
  f.db.exec("UPDATE cond SET id = 20 WHERE id = 2");  // another user
  f.q.locate("id", 2);
  f.q.edit();
  f.q.fieldByName("descricao").setAsString("perdido?");
  f.q.post();
  try {
    f.q.applyUpdates();
    QFAIL("an update that matched no row was reported as saved");
  } catch (const DbError& e) {
    QVERIFY(e.message().startsWith("Update failed"));
  }
  QVERIFY(f.q.updatesPending());
}

void TestDbCached::commentUpdateSetIsAnInMemoryList() {
  FIXTURE(f);
  UpdateSet comments;
  comments.setModifySql({"/* inserido para permitir alterar */"});
  comments.setInsertSql({"/* inserido para permitir inserir */"});
  comments.setDeleteSql({"/* inserido para permitir excluir */"});
  Query crit;
  crit.setConnection(f.conn.get());
  crit.setCachedUpdates(true);
  crit.setUpdateObject(&comments);
  crit.setSql({"SELECT CAST(NULL AS varchar(2)) conector, CAST(NULL AS varchar(30)) campo FROM cond WHERE 1 = 0"});
  crit.open();
  crit.setConnection(nullptr);  // from here on, reaching for the server would fail
  for (const char* campo : {"NOME", "DATA", "VALOR"}) {
    crit.append();
    crit.fieldByName("conector").setAsString("E");
    crit.fieldByName("campo").setAsString(campo);
    crit.post();
  }
  crit.setRecNo(2);
  crit.deleteRow();
  crit.first();
  crit.edit();
  crit.fieldByName("conector").setAsString("OU");
  crit.post();
  crit.applyUpdates();
  crit.commitUpdates();
  QVERIFY(!f.conn->inTransaction());
  QCOMPARE(crit.recordCount(), 2);
  QCOMPARE(crit.fieldByName("conector").asString(), QString("OU"));
  crit.last();
  QCOMPARE(crit.fieldByName("campo").asString(), QString("VALOR"));
  QCOMPARE(f.table(), kAsRead);
  // Reopening empties the list again.
  crit.setConnection(f.conn.get());
  crit.close();
  crit.open();
  QCOMPARE(crit.recordCount(), 0);
}

void TestDbCached::missingStatementRefusesRows() {
  FIXTURE(f);
  f.upd.setDeleteSql({});
  f.q.deleteRow();
  QVERIFY_THROWS_EXCEPTION(DbError, f.q.applyUpdates());
  QCOMPARE(f.table(), kAsRead);
  f.q.setUpdateObject(nullptr);
  QVERIFY_THROWS_EXCEPTION(DbError, f.q.applyUpdates());
}

void TestDbCached::withoutCacheEachPostWrites() {
  FIXTURE(f);
  f.q.close();
  f.q.setCachedUpdates(false);
  f.q.open();
  f.q.edit();
  f.q.fieldByName("descricao").setAsString("direto");
  f.q.post();
  QCOMPARE(f.table().first(), QString("1|direto|100.00"));
  QCOMPARE(f.q.fieldByName("descricao").oldValue().toString(), QString("direto"));
  // A failing post stays in edit mode with the input kept.
  f.q.edit();
  f.q.fieldByName("perc").setAsFloat(500);
  QVERIFY_THROWS_EXCEPTION(DbError, f.q.post());
  QCOMPARE(f.q.state(), DataSetState::Edit);
  QCOMPARE(f.q.fieldByName("perc").asFloat(), 500.0);
  f.q.cancel();
  QCOMPARE(f.q.fieldByName("perc").asFloat(), 100.0);
  f.q.last();
  f.q.deleteRow();
  QCOMPARE(f.table().size(), 2);
  QVERIFY(!f.q.updatesPending());
}

// One statement fills several data sets: each takes its rows as if its own
// statement had read them, edits them through its update set and reads again
// with its own statement.
void TestDbCached::rowsOpenedFromAnotherQueryAreItsOwn() {
  FIXTURE(f);
  UpdateSet upd;
  fillUpdateSet(upd);
  Query slot;
  slot.setObjectName("Q_Condicao_2");
  slot.setConnection(f.conn.get());
  slot.setCachedUpdates(true);
  slot.setUpdateObject(&upd);
  slot.setSql({"SELECT id, descricao, perc FROM cond WHERE id = :id"});
  slot.paramByName("id").setAsInteger(1);
  QStringList events;
  slot.afterOpen = [&](Query& q) { events << QString("open %1").arg(q.recordCount()); };
  slot.afterScroll = [&](Query&) { events << "scroll"; };

  slot.openFrom(f.q, {2, 1});
  QCOMPARE(events, (QStringList{"open 2", "scroll"}));
  QCOMPARE(slot.fieldNames(), f.q.fieldNames());
  QCOMPARE(slot.fieldByName("descricao").asString(), QString("60 dias"));
  QCOMPARE(slot.fieldByName("descricao").size(), 30);
  slot.next();
  QCOMPARE(slot.fieldByName("id").asInteger(), 2);

  // Its edits are its own, and go to the database through its update set.
  slot.edit();
  slot.fieldByName("id").setAsInteger(20);
  slot.post();
  QCOMPARE(f.q.fieldByName("id").asInteger(), 1);
  QVERIFY(!f.q.updatesPending());
  slot.applyUpdates();
  slot.commitUpdates();
  QCOMPARE(f.table(), (QStringList{"1|À vista|100.00", "3|60 dias|50.00", "20|30 dias|50.00"}));

  // Opened again, it reads with its own statement.
  slot.close();
  slot.open();
  QCOMPARE(slot.recordCount(), 1);
  QCOMPARE(slot.fieldByName("descricao").asString(), QString("À vista"));

  // No rows: open and empty. A row the source does not have: nothing opens.
  slot.close();
  slot.openFrom(f.q, {});
  QVERIFY(slot.isActive());
  QVERIFY(slot.isEmpty());
  slot.close();
  QVERIFY_THROWS_EXCEPTION(DbError, slot.openFrom(f.q, {3}));
  QVERIFY(!slot.isActive());
  f.q.close();
  QVERIFY_THROWS_EXCEPTION(DbError, slot.openFrom(f.q, {0}));
}

QTEST_GUILESS_MAIN(TestDbCached)
#include "tst_db_cached.moc"
