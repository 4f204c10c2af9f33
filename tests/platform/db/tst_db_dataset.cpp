// Data sets: cursor, editing, events, locate, master-detail, view signals,
// display formats.
#include <QSignalSpy>
#include <QtTest>

#include "platform/db/DisplayFormat.h"
#include "platform/db/Query.h"
#include "tests/common/TestDatabase.h"

using namespace morva::db;
using morva::test::TestDatabase;

namespace {
// Four items in groups 10 and 20, one with a NULL price, and three groups of which 30 has no
// items; the locate, master-detail and registry tests rely on these rows.
const char* kFixture =
    "CREATE TABLE item (id integer PRIMARY KEY, nome varchar(30), grupo integer, preco numeric(12,2));"
    "INSERT INTO item VALUES (1, 'Parafuso', 10, 1.50), (2, 'porca', 10, 0.25), (3, 'Arruela', 20, NULL),"
    " (4, 'Prego', 20, 1234.5);"
    "CREATE TABLE grupo (grupo integer PRIMARY KEY, descricao varchar(20));"
    "INSERT INTO grupo VALUES (10, 'Fixação'), (20, 'Pregos'), (30, 'Vazio');";
}

class TestDbDataSet : public QObject {
  Q_OBJECT
private slots:
  // QtTest runs this after each test function: queries go before the connection they were given,
  // and the connection before the database that made it, so every test starts from a fresh
  // fixture.
  void cleanup() {
    m_queries.clear();
    m_conn.reset();
    m_db.reset();
  }

  void navigation();
  void emptyResultKeepsFields();
  void resultShaperMakesTheRows();
  void rowsDecodedWhenFirstUsed();
  void editPostCancelInMemory();
  void insertAppendAndDelete();
  void eventsRunInOrderAndThrowingAborts();
  void locate_data();
  void locate();
  void masterDetailFollowsMaster();
  void viewSignals();
  void fieldReferencesSurviveReopen();
  void displayFormats_data();
  void displayFormats();
  void aliasAndDataSetRegistry();

private:
  Query* open(const QString& sql);
  std::unique_ptr<TestDatabase> m_db;
  std::unique_ptr<Connection> m_conn;
  std::vector<std::unique_ptr<Query>> m_queries;
};

// Loads the fixture and connects only on the first call within a test, since cleanup() drops the
// connection. Queries are owned by m_queries, so the returned pointers stay valid until cleanup().
Query* TestDbDataSet::open(const QString& sql) {
  if (!m_db->isValid()) return nullptr;
  if (!m_conn) {
    m_db->exec(kFixture);
    m_conn = m_db->connect();
  }
  m_queries.push_back(std::make_unique<Query>());
  Query* q = m_queries.back().get();
  q->setObjectName("Q_Teste");
  q->setConnection(m_conn.get());
  q->setSql({sql});
  q->open();
  return q;
}

// Creates the test database on first use and fails the test with its error when it is unreachable,
// before open() could return null.
#define OPEN(var, sql)                                    \
  if (!m_db) m_db = std::make_unique<TestDatabase>();       \
  if (!m_db->isValid()) QFAIL(qPrintable(m_db->error()));   \
  Query& var = *open(sql)

void TestDbDataSet::navigation() {
  OPEN(q, "SELECT id, nome FROM item ORDER BY id");
  QCOMPARE(q.state(), DataSetState::Browse);
  QCOMPARE(q.recordCount(), 4);
  QVERIFY(q.bof());
  QVERIFY(!q.eof());
  QList<qlonglong> seen;
  while (!q.eof()) {
    seen << q.fieldByName("ID").asInteger();
    q.next();
  }
  QCOMPARE(seen, (QList<qlonglong>{1, 2, 3, 4}));
  // Reaching eof by next() leaves the cursor on the last row, not past it.
  QCOMPARE(q.recNo(), 4);  // the cursor stays on the last row
  q.prior();
  QCOMPARE(q.fieldByName("id").asInteger(), 3);
  QVERIFY(!q.eof());
  // From record 3 only two rows lie above, so the move stops at the first row and returns the
  // distance actually moved.
  QCOMPARE(q.moveBy(-10), -2);
  QVERIFY(q.bof());
  QCOMPARE(q.recNo(), 1);
  q.last();
  // last() itself reports eof, not only a next() past the end.
  QVERIFY(q.eof());
  QCOMPARE(q.fieldByName("nome").asString(), QString("Prego"));
  q.setRecNo(2);
  QCOMPARE(q.fieldByName("nome").asString(), QString("porca"));
  q.close();
  QCOMPARE(q.state(), DataSetState::Inactive);
  // Navigation on a closed data set throws instead of doing nothing.
  QVERIFY_THROWS_EXCEPTION(DbError, q.next());
}

void TestDbDataSet::emptyResultKeepsFields() {
  // A list with defined columns and no rows, as a criterion list is made.
  OPEN(q, "SELECT CAST(NULL AS varchar(2)) conector, CAST(NULL AS varchar(30)) campo FROM item WHERE 1 = 0");
  QCOMPARE(q.recordCount(), 0);
  QVERIFY(q.eof() && q.bof());
  QCOMPARE(q.fieldNames(), (QStringList{"conector", "campo"}));
  QCOMPARE(q.fieldByName("conector").size(), 2);
  QVERIFY(q.fieldByName("campo").isNull());
  // Deleting with no current row is an error.
  QVERIFY_THROWS_EXCEPTION(DbError, q.deleteRow());
  q.edit();  // editing an empty data set starts a new row
  QCOMPARE(q.state(), DataSetState::Insert);
  q.fieldByName("conector").setAsString("E");
  q.post();
  QCOMPARE(q.recordCount(), 1);
  QCOMPARE(q.fieldByName("conector").asString(), QString("E"));
}

// A long result keeps the rows as the server sent them until each is used:
// rows reached in any order, by the cursor or by index, edited or copied
// before they were ever read, hold the values of every type as read.
void TestDbDataSet::rowsDecodedWhenFirstUsed() {
  // Every third talvez is NULL, since the CASE yields NULL when g % 3 = 0; the copy below relies
  // on this for g = 3.
  OPEN(q, "SELECT g AS id, 'nome ' || g AS nome, CAST(g * 1.5 AS numeric(12,2)) AS preco,"
          " DATE '2024-01-01' + g AS dia, CASE WHEN g % 3 = 0 THEN NULL ELSE g END AS talvez"
          " FROM generate_series(1, 5000) g ORDER BY g");
  QCOMPARE(q.recordCount(), 5000);
  const int id = q.fieldByName("id").index(), nome = q.fieldByName("nome").index(),
            preco = q.fieldByName("preco").index(), dia = q.fieldByName("dia").index(),
            talvez = q.fieldByName("talvez").index();
  // Out of order, by index.
  for (int g : {4321, 17, 4999, 17, 2999}) {
    // value() takes 0-based rows while setRecNo() is 1-based; 17 appears twice so that a row
    // already decoded is read again.
    const int row = g - 1;
    QCOMPARE(q.value(row, id).toLongLong(), qlonglong(g));
    QCOMPARE(q.value(row, nome).toString(), QStringLiteral("nome %1").arg(g));
    QCOMPARE(q.value(row, preco).toDouble(), g * 1.5);
    QCOMPARE(q.value(row, dia).toDateTime().date(), QDate(2024, 1, 1).addDays(g));
    QCOMPARE(q.value(row, talvez).isNull(), g % 3 == 0);
    // An unedited row reads the same as its value as read.
    QCOMPARE(q.oldValue(row, nome).toString(), QStringLiteral("nome %1").arg(g));
  }
  // A row never read, edited: its other values and its value as read stay.
  q.setCachedUpdates(true);
  // Record 1001 is row 1000 with g = 1001, so preco 1501.5 and talvez 1001 (1001 % 3 = 2) must
  // survive the edit of nome alone.
  q.setRecNo(1001);
  q.edit();
  q.fieldByName("nome").setAsString("trocado");
  q.post();
  QCOMPARE(q.value(1000, nome).toString(), QStringLiteral("trocado"));
  QCOMPARE(q.oldValue(1000, nome).toString(), QStringLiteral("nome 1001"));
  QCOMPARE(q.value(1000, preco).toDouble(), 1501.5);
  QCOMPARE(q.value(1000, talvez).toLongLong(), 1001LL);
  // Rows never read, copied into another data set.
  Query copia;
  // Source rows 3999 and 2 hold g = 4000 and g = 3: nome 4000, day 2024-01-01 plus 3, and a NULL
  // talvez. The copy has no connection of its own, and q's column indexes are reused because it
  // gets the same fields.
  copia.openFrom(q, {3999, 2});
  QCOMPARE(copia.recordCount(), 2);
  QCOMPARE(copia.value(0, nome).toString(), QStringLiteral("nome 4000"));
  QCOMPARE(copia.value(1, dia).toDateTime().date(), QDate(2024, 1, 4));
  QVERIFY(copia.value(1, talvez).isNull());
  // Cancelled, it is the row as read; reopened, the rows are the new result's.
  q.cancelUpdates();
  QCOMPARE(q.value(1000, nome).toString(), QStringLiteral("nome 1001"));
  q.close();
  q.open();
  QCOMPARE(q.value(1000, nome).toString(), QStringLiteral("nome 1001"));
  QCOMPARE(q.value(4999, id).toLongLong(), 5000LL);
}

// A shaper turns the server's rows into the data set's (here, one row per
// group with a column per item), on every open; the shaped rows are the ones
// read (edits cancel back to them); a shaped row of the wrong width is an error
// and leaves the data set closed.
void TestDbDataSet::resultShaperMakesTheRows() {
  OPEN(q, "SELECT grupo, nome FROM item ORDER BY grupo, id");
  q.close();
  int vezes = 0;
  // Receives the decoded server rows and pairs rows of one grupo, which arrive together because of
  // ORDER BY grupo: (10, Parafuso) and (10, porca) become (10, Parafuso, porca). Both new columns
  // reuse the nome column's type with a size of 30.
  q.setResultShaper([&vezes](ResultTable&& lido) {
    ++vezes;
    ResultTable out;
    out.columns = {lido.columns[0], {QStringLiteral("item_1"), lido.columns[1].oid, 30},
                   {QStringLiteral("item_2"), lido.columns[1].oid, 30}};
    for (const QVector<QVariant>& r : lido.rows) {
      if (out.rows.empty() || out.rows.back()[0] != r[0]) out.rows.push_back({r[0], r[1], QVariant()});
      else out.rows.back()[2] = r[1];
    }
    return out;
  });
  q.open();
  QCOMPARE(q.fieldNames(), (QStringList{"grupo", "item_1", "item_2"}));
  QCOMPARE(q.fieldByName("item_2").size(), 30);
  // The fixture has two groups with items, so two shaped rows.
  QCOMPARE(q.recordCount(), 2);
  QCOMPARE(q.fieldByName("item_2").asString(), QString("porca"));
  q.setCachedUpdates(true);
  q.edit();
  q.fieldByName("item_1").setAsString("Rebite");
  q.post();
  // Cancel returns to the shaped row, not to the server's row.
  q.cancelUpdates();
  QCOMPARE(q.fieldByName("item_1").asString(), QString("Parafuso"));
  q.close();
  q.open();
  // The shaper ran once for each of the two opens since it was set.
  QCOMPARE(vezes, 2);

  // A shaper that reads the values itself: no decoded rows, the server's
  // rows counted, a value decoded on asking, the server's own text (a
  // numeric's written scale kept, NULL empty).
  q.close();
  q.setSqlText(QStringLiteral("SELECT id, CAST(preco AS numeric(10,3)) AS preco, CAST(NULL AS text) AS nada "
                              "FROM item ORDER BY id"));
  int lidas = -1, decodificadas = -1;
  QString texto, nulo = QStringLiteral("?");
  q.setResultShaper(
      [&](ResultTable&& lido) {
        // With decodeRows false, rows stays empty while serverRows counts the server's rows;
        // text() gives a cell's raw bytes and value() decodes one on request.
        lidas = lido.serverRows;
        decodificadas = int(lido.rows.size());
        texto = QString::fromUtf8(lido.text(0, 1).data(), qsizetype(lido.text(0, 1).size()));
        nulo = QString::fromUtf8(lido.text(0, 2).data(), qsizetype(lido.text(0, 2).size()));
        ResultTable out;
        out.columns = {lido.columns[1]};
        for (int r = 0; r < lido.serverRows; ++r) out.rows.push_back({lido.value(r, 1)});
        return out;
      },
      /*decodeRows=*/false);
  q.open();
  QCOMPARE(decodificadas, 0);
  QCOMPARE(lidas, q.recordCount());
  QVERIFY(lidas > 1);
  // The server's text of a numeric(10,3) keeps three decimals, as in 1.500, and a NULL cell gives
  // empty text.
  QVERIFY2(texto.contains(u'.') && texto.section(u'.', 1).size() == 3, qPrintable(texto));
  QCOMPARE(q.fieldByName("preco").asFloat(), texto.toDouble());
  QVERIFY(nulo.isEmpty());

  q.close();
  q.setResultShaper([](ResultTable&& lido) {
    // Dropping the first row's last value makes it narrower than the columns, which open() must
    // reject.
    lido.rows.front().removeLast();
    return std::move(lido);
  });
  QVERIFY_THROWS_EXCEPTION(DbError, q.open());
  QVERIFY(!q.isActive());
}

void TestDbDataSet::editPostCancelInMemory() {
  OPEN(q, "SELECT id, nome, preco FROM item ORDER BY id");
  Field& nome = q.fieldByName("nome");
  // Fields refuse writes outside Edit or Insert state.
  QVERIFY_THROWS_EXCEPTION(DbError, nome.setAsString("x"));  // not editing
  q.edit();
  QCOMPARE(q.state(), DataSetState::Edit);
  nome.setAsString("Parafuso 2");
  // Text is converted to the field's numeric type; text that does not parse throws, as below, and
  // leaves the edit open.
  q.fieldByName("preco").setAsString("2.75");  // text into a number field
  QVERIFY(q.isModified());
  QCOMPARE(nome.oldValue(), QVariant(QString("Parafuso")));
  QCOMPARE(q.fieldByName("preco").value(), QVariant(2.75));
  q.cancel();
  QCOMPARE(nome.asString(), QString("Parafuso"));
  q.edit();
  nome.setAsString("Novo");
  QVERIFY_THROWS_EXCEPTION(DbError, q.fieldByName("preco").setAsString("abc"));
  q.post();
  QCOMPARE(q.state(), DataSetState::Browse);
  QCOMPARE(nome.asString(), QString("Novo"));
  // No update set and no cached updates: the change stays in memory only.
  QCOMPARE(m_db->scalar("SELECT nome FROM item WHERE id = 1").toString(), QString("Parafuso"));
  // Scrolling posts a pending edit.
  q.edit();
  nome.setAsString("Outro");
  q.next();
  QCOMPARE(q.state(), DataSetState::Browse);
  q.prior();
  QCOMPARE(nome.asString(), QString("Outro"));
}

void TestDbDataSet::insertAppendAndDelete() {
  OPEN(q, "SELECT id, nome FROM item ORDER BY id");
  q.setRecNo(2);
  // insert() puts the new row at the current position, pushing porca to record 3.
  q.insert();  // before the current row
  QCOMPARE(q.recNo(), 2);
  QCOMPARE(q.recordCount(), 5);
  QVERIFY(q.fieldByName("id").isNull());
  // A new row has no value as read.
  QVERIFY(q.fieldByName("id").oldValue().isNull());
  q.fieldByName("id").setAsInteger(99);
  q.post();
  q.first();
  q.next();
  QCOMPARE(q.fieldByName("id").asInteger(), 99);
  q.append();
  QCOMPARE(q.recNo(), 6);
  q.cancel();  // cancelling a new row removes it
  QCOMPARE(q.recordCount(), 5);
  // The cursor returns to the row before the removed one, the last of five.
  QCOMPARE(q.recNo(), 5);
  q.setRecNo(2);
  q.deleteRow();
  QCOMPARE(q.recordCount(), 4);
  QCOMPARE(q.fieldByName("id").asInteger(), 2);  // the next row becomes current
  q.last();
  q.deleteRow();
  QCOMPARE(q.fieldByName("id").asInteger(), 3);  // deleting the last row moves back
}

void TestDbDataSet::eventsRunInOrderAndThrowingAborts() {
  OPEN(q, "SELECT id, nome FROM item ORDER BY id");
  QStringList log;
  // Builds a callback that records its own name, so the log shows the order in which the data set
  // fires them.
  auto rec = [&log](const char* name) { return [&log, name](Query&) { log << name; }; };
  q.beforeOpen = rec("beforeOpen");
  q.afterOpen = rec("afterOpen");
  q.beforeInsert = rec("beforeInsert");
  q.afterInsert = rec("afterInsert");
  q.beforeEdit = rec("beforeEdit");
  q.afterEdit = rec("afterEdit");
  q.beforePost = rec("beforePost");
  q.afterPost = rec("afterPost");
  q.beforeDelete = rec("beforeDelete");
  q.afterDelete = rec("afterDelete");
  q.beforeCancel = rec("beforeCancel");
  q.afterCancel = rec("afterCancel");
  q.afterScroll = rec("afterScroll");
  q.onNewRecord = [&log](Query& d) {
    log << "onNewRecord";
    d.fieldByName("nome").setAsString("padrão");
  };
  q.close();
  q.open();
  q.append();
  QCOMPARE(q.fieldByName("nome").asString(), QString("padrão"));
  QVERIFY(!q.isModified());  // defaults set by onNewRecord are no user change
  q.post();
  q.edit();
  q.cancel();
  q.deleteRow();
  // open fires afterScroll as it lands on the first row; append runs onNewRecord between
  // beforeInsert and afterInsert; post, edit and cancel fire no scroll, while delete does because
  // the current row changes.
  QCOMPARE(log, (QStringList{"beforeOpen", "afterOpen", "afterScroll", "beforeInsert", "onNewRecord",
                             "afterInsert", "afterScroll", "beforePost", "afterPost", "beforeEdit",
                             "afterEdit", "beforeCancel", "afterCancel", "beforeDelete", "afterDelete",
                             "afterScroll"}));

  // A callback that throws stops its operation.
  q.beforePost = [](Query&) { throw DbError("recusado"); };
  q.first();
  q.edit();
  q.fieldByName("nome").setAsString("X");
  // A throwing beforePost leaves the row in Edit with the input kept, so it can be corrected and
  // posted again.
  QVERIFY_THROWS_EXCEPTION(DbError, q.post());
  QCOMPARE(q.state(), DataSetState::Edit);
  QCOMPARE(q.fieldByName("nome").asString(), QString("X"));
  q.cancel();
  q.beforeDelete = [](Query&) { throw DbError("recusado"); };
  const int before = q.recordCount();
  QVERIFY_THROWS_EXCEPTION(DbError, q.deleteRow());
  QCOMPARE(q.recordCount(), before);
  q.onNewRecord = [](Query&) { throw DbError("recusado"); };
  // A throwing onNewRecord adds no row and returns to Browse.
  QVERIFY_THROWS_EXCEPTION(DbError, q.append());
  QCOMPARE(q.recordCount(), before);
  QCOMPARE(q.state(), DataSetState::Browse);
  q.beforeOpen = [](Query&) { throw DbError("recusado"); };
  q.close();
  // A throwing beforeOpen leaves the data set closed.
  QVERIFY_THROWS_EXCEPTION(DbError, q.open());
  QVERIFY(!q.isActive());
}

void TestDbDataSet::locate_data() {
  QTest::addColumn<QString>("fields");
  QTest::addColumn<QVariantList>("values");
  QTest::addColumn<int>("options");
  QTest::addColumn<int>("foundId");  // 0: not found
  QTest::newRow("by integer") << "id" << QVariantList{3} << 0 << 3;
  // grupo is integer yet the text "20" matches it, and the match is id 3 although the cursor
  // starts on id 4, so the search starts from the top.
  QTest::newRow("number given as text") << "grupo" << QVariantList{"20"} << 0 << 3;
  QTest::newRow("exact text, case matters") << "nome" << QVariantList{"Porca"} << 0 << 0;
  // The field name is matched regardless of case as well.
  QTest::newRow("case-insensitive") << "NOME" << QVariantList{"Porca"} << int(Query::CaseInsensitive) << 2;
  QTest::newRow("partial") << "nome" << QVariantList{"Pre"} << int(Query::PartialKey) << 4;
  QTest::newRow("partial and case-insensitive") << "nome" << QVariantList{"arr"}
                                                << int(Query::PartialKey | Query::CaseInsensitive) << 3;
  QTest::newRow("two fields") << "grupo;nome" << QVariantList{10, "porca"} << 0 << 2;
  // An invalid QVariant matches a NULL column: Arruela, id 3.
  QTest::newRow("null value") << "preco" << QVariantList{QVariant()} << 0 << 3;
  QTest::newRow("float") << "preco" << QVariantList{1234.5} << 0 << 4;
}

void TestDbDataSet::locate() {
  QFETCH(QString, fields);
  QFETCH(QVariantList, values);
  QFETCH(int, options);
  QFETCH(int, foundId);
  OPEN(q, "SELECT * FROM item ORDER BY id");
  q.last();
  // "grupo;nome" becomes two fields, matched against the two values in order.
  const bool found = q.locate(fields.split(';'), values, Query::LocateOptions(options));
  QCOMPARE(found, foundId != 0);
  QCOMPARE(q.fieldByName("id").asInteger(), foundId ? foundId : 4);  // not found: the cursor stays
}

void TestDbDataSet::masterDetailFollowsMaster() {
  OPEN(master, "SELECT grupo, descricao FROM grupo ORDER BY grupo");
  // The helper opens it, and it is closed so the master source is set before the next open; from
  // then on the test expects :GRUPO to take the master's grupo.
  Query& detail = *open("SELECT id FROM item WHERE grupo = :GRUPO ORDER BY id");
  detail.close();
  detail.setMasterSource(&master);
  detail.open();
  auto ids = [&detail] {
    QList<qlonglong> out;
    for (detail.first(); !detail.eof(); detail.next()) out << detail.fieldByName("id").asInteger();
    return out;
  };
  QCOMPARE(ids(), (QList<qlonglong>{1, 2}));
  master.next();
  // Scrolling the master reopens the detail: grupo 20 holds ids 3 and 4.
  QCOMPARE(ids(), (QList<qlonglong>{3, 4}));
  master.next();
  QVERIFY(detail.isActive());
  // Group 30 has no items: the detail stays open and empty.
  QCOMPARE(detail.recordCount(), 0);
  QVERIFY(master.locate("grupo", 10));
  QCOMPARE(ids(), (QList<qlonglong>{1, 2}));
  master.close();
  // Closing the master closes the detail.
  QVERIFY(!detail.isActive());
}

void TestDbDataSet::viewSignals() {
  OPEN(q, "SELECT id, nome FROM item ORDER BY id");
  QSignalSpy reset(&q, &Query::rowsReset);
  QSignalSpy changed(&q, &Query::rowChanged);
  QSignalSpy inserted(&q, &Query::rowInserted);
  QSignalSpy removed(&q, &Query::rowRemoved);
  QSignalSpy current(&q, &Query::currentRowChanged);
  QSignalSpy state(&q, &Query::stateChanged);
  q.next();
  QCOMPARE(current.size(), 1);
  // Signals carry 0-based rows: record 2 is row 1.
  QCOMPARE(current.last().at(0).toInt(), 1);
  q.edit();
  q.fieldByName("nome").setAsString("x");
  QCOMPARE(changed.last().at(0).toInt(), 1);
  q.post();
  // Only edit and post changed the state; next() did not.
  QCOMPARE(state.size(), 2);  // edit, browse
  q.append();
  // Appended after the four rows, at row 4.
  QCOMPARE(inserted.last().at(0).toInt(), 4);
  q.cancel();
  QCOMPARE(removed.last().at(0).toInt(), 4);
  // Cursor moves between disableControls and enableControls emit no reset of their own.
  q.disableControls();
  q.first();
  q.next();
  q.enableControls();
  QCOMPARE(reset.size(), 1);  // only the one from enableControls
  q.close();
  // Closing emits a reset too.
  QCOMPARE(reset.size(), 2);
}

void TestDbDataSet::fieldReferencesSurviveReopen() {
  OPEN(q, "SELECT id, nome FROM item ORDER BY id");
  Field& nome = q.fieldByName("nome");
  q.setDisplayFormat("id", "000");
  q.close();
  // The Field object outlives the close, but reading it while closed throws.
  QVERIFY_THROWS_EXCEPTION(DbError, nome.value());
  q.setSql({"SELECT nome, id FROM item ORDER BY id DESC"});
  q.open();
  // Reopened with other columns, the field is found again by name regardless of case and the same
  // object is reused, now at index 0; the format set on id before the close still applies, so 4
  // shows as 004.
  QCOMPARE(&q.fieldByName("NOME"), &nome);
  QCOMPARE(nome.index(), 0);
  QCOMPARE(nome.asString(), QString("Prego"));
  QCOMPARE(q.fieldByName("id").displayText(), QString("004"));
}

void TestDbDataSet::displayFormats_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<QString>("mask");
  QTest::addColumn<QString>("pt");
  QTest::addColumn<QString>("en");
  // A leading comma turns on grouping, 0 is a required digit, # an optional one and text such as
  // Total: or % is kept as written; the locale picks the separators, as in 1.234,50 for Brazil and
  // 1,234.50 for the United States.
  QTest::newRow("two decimals") << 1234.5 << ",0.00" << "1.234,50" << "1,234.50";
  QTest::newRow("five decimals") << 0.123456 << ",0.00000" << "0,12346" << "0.12346";
  QTest::newRow("millions") << 1234567.891 << ",0.00" << "1.234.567,89" << "1,234,567.89";
  QTest::newRow("negative") << -1234.5 << ",0.00" << "-1.234,50" << "-1,234.50";
  // -0.001 rounds to zero and shows with no minus sign.
  QTest::newRow("tiny negative rounds to zero") << -0.001 << ",0.00" << "0,00" << "0.00";
  QTest::newRow("hash pattern") << 1234.5 << "###,##0.00" << "1.234,50" << "1,234.50";
  QTest::newRow("literal prefix") << 1234.0 << "Total:,0" << "Total:1.234" << "Total:1,234";
  QTest::newRow("percent suffix") << 12.5 << ",0.00%" << "12,50%" << "12.50%";
  QTest::newRow("optional decimals") << 2.5 << "0.##" << "2,5" << "2.5";
  // Sections split by ';' are positive, negative and zero, so 0 shows the third and -3 the second,
  // in its parentheses and without a minus.
  QTest::newRow("sections, zero") << 0.0 << ",0.00;(,0.00);zero" << "zero" << "zero";
  QTest::newRow("sections, negative") << -3.0 << ",0.00;(,0.00)" << "(3,00)" << "(3.00)";
  // An empty mask gives the plain locale number without grouping.
  QTest::newRow("no mask") << 1234.5 << "" << "1234,5" << "1234.5";
}

void TestDbDataSet::displayFormats() {
  QFETCH(double, value);
  QFETCH(QString, mask);
  QFETCH(QString, pt);
  QFETCH(QString, en);
  QCOMPARE(formatNumber(value, mask, QLocale(QLocale::Portuguese, QLocale::Brazil)), pt);
  QCOMPARE(formatNumber(value, mask, QLocale(QLocale::English, QLocale::UnitedStates)), en);
}

void TestDbDataSet::aliasAndDataSetRegistry() {
  OPEN(q, "SELECT id FROM item");
  // Aliases are looked up regardless of case: Data_Base here, data_base and DATA_BASE below.
  Connection::registerAlias("Data_Base", m_conn.get());
  Query byAlias;
  byAlias.setDatabaseName("data_base");
  byAlias.setSql({"SELECT count(*) AS n FROM item"});
  byAlias.open();
  QCOMPARE(byAlias.fieldByName("n").asInteger(), 4);
  // The connection lists its data sets, here q from the helper and byAlias, and closeDataSets()
  // closes both.
  QCOMPARE(m_conn->dataSets().size(), 2);
  m_conn->closeDataSets();
  QVERIFY(!q.isActive());
  QVERIFY(!byAlias.isActive());
  Query unknown;
  unknown.setDatabaseName("Outro");
  unknown.setSql({"SELECT 1"});
  // An alias nobody registered makes open() throw.
  QVERIFY_THROWS_EXCEPTION(DbError, unknown.open());
  // A destroyed connection leaves the alias registry.
  m_conn.reset();
  QCOMPARE(Connection::byAlias("DATA_BASE"), nullptr);
}

QTEST_GUILESS_MAIN(TestDbDataSet)
#include "tst_db_dataset.moc"
