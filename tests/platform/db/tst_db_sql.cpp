// SQL text handling, parameter binding and value types against the server.
#include <QtTest>

#include "platform/db/Query.h"
#include "platform/db/SqlText.h"
#include "tests/common/TestDatabase.h"

using namespace morva::db;

// Each private slot is one test case, fed by the rows of the _data slot that shares its name.
class TestDbSql : public QObject {
  Q_OBJECT
private slots:
  void parse_data();
  void parse();
  void onlyComments_data();
  void onlyComments();
  void linesOfARawLiteral_data();
  void linesOfARawLiteral();
  void serverSeesTextUnchanged_data();
  void serverSeesTextUnchanged();
  void repeatedNamesAreOneParameter();
  void paramsKeepValuesWhenSqlChanges();
  void binding_data();
  void binding();
  void emptyTextIsNull();
  void typesRoundTrip();
  void execSqlReturnsRowsAffected();
  void errorsCarrySqlState();
};

// parseSql replaces each :name with $n, numbering names in order of first appearance and ignoring
// case, so :id, :ID and :Id all become $1 and paramNames keeps the first spelling. Colons inside
// quoted strings, quoted identifiers, comments and dollar-quoted bodies are left alone. Outside
// them "::" turns into one ':' and ":=" stays as written.
void TestDbSql::parse_data() {
  QTest::addColumn<QString>("sql");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QStringList>("names");
  QTest::newRow("plain") << "select * from t where a = :A and b = :b_2"
                         << "select * from t where a = $1 and b = $2" << QStringList{"A", "b_2"};
  QTest::newRow("repeated name, any case") << "x = :id or y = :ID or z = :Id"
                                           << "x = $1 or y = $1 or z = $1" << QStringList{"id"};
  // A name made only of digits is still a name, so :1 becomes $1.
  QTest::newRow("numeric name") << "mensagem_erro(:1)" << "mensagem_erro($1)" << QStringList{"1"};
  QTest::newRow("double colon is a colon") << "select '1' || '::' || :a, 12::30"
                                           << "select '1' || '::' || $1, 12:30" << QStringList{"a"};
  QTest::newRow("colon in string") << "select 'a:b :c' from t where x = :x"
                                   << "select 'a:b :c' from t where x = $1" << QStringList{"x"};
  QTest::newRow("doubled quote in string") << "select 'it''s :no', :yes"
                                           << "select 'it''s :no', $1" << QStringList{"yes"};
  // In an E string a backslash escapes the quote, so the string ends only at the second quote and
  // :no stays inside it.
  QTest::newRow("E string with escaped quote") << "select E'a\\' :no', :yes"
                                               << "select E'a\\' :no', $1" << QStringList{"yes"};
  QTest::newRow("quoted identifier") << "select 1 as \"a:b\", :p" << "select 1 as \"a:b\", $1"
                                     << QStringList{"p"};
  QTest::newRow("line comment") << "select :a -- :b\n, :c" << "select $1 -- :b\n, $2"
                                << QStringList{"a", "c"};
  QTest::newRow("block comment") << "select /* :b */ :a" << "select /* :b */ $1" << QStringList{"a"};
  QTest::newRow("nested block comment")
      << "select /*N(R) x /*PRG# 1*/ = ::y N(R)*/ :a" << "select /*N(R) x /*PRG# 1*/ = ::y N(R)*/ $1"
      << QStringList{"a"};
  QTest::newRow("dollar quoted body") << "do $$ begin x := 1::int; end $$" << "do $$ begin x := 1::int; end $$"
                                      << QStringList{};
  QTest::newRow("assignment colon stays") << "begin x := :v; end;" << "begin x := $1; end;" << QStringList{"v"};
  // A double-quoted name may contain a space, and it is stored without its quotes.
  QTest::newRow("quoted parameter name") << "select :\"my param\"" << "select $1" << QStringList{"my param"};
}

void TestDbSql::parse() {
  QFETCH(QString, sql);
  QFETCH(QString, text);
  QFETCH(QStringList, names);
  const ParsedSql p = parseSql(sql);
  QCOMPARE(p.text, text);
  QCOMPARE(p.paramNames, names);
}

// isOnlyComments is true when only comments and whitespace remain, and false as soon as any
// statement text appears, even after a comment.
void TestDbSql::onlyComments_data() {
  QTest::addColumn<QString>("sql");
  QTest::addColumn<bool>("only");
  QTest::newRow("block") << "/* inserido para permitir alterar */" << true;
  QTest::newRow("empty block") << "/* */" << true;
  QTest::newRow("line and blanks") << "  -- nada\n\n" << true;
  QTest::newRow("statement after comment") << "/* x */ delete from t" << false;
  QTest::newRow("statement") << "update dual set dummy = dummy" << false;
}

void TestDbSql::onlyComments() {
  QFETCH(QString, sql);
  QFETCH(bool, only);
  QCOMPARE(isOnlyComments(sql), only);
}

// A statement written as a raw literal in a companion file becomes the lines
// of the query: the break after R"( and the indentation before )" go, every
// other line stays as written (blank lines and trailing blanks included).
void TestDbSql::linesOfARawLiteral_data() {
  // One break right after the opening delimiter is dropped, and so is the indentation after the
  // last break. A CR LF pair counts as one break, and an empty literal gives no lines at all
  // rather than one empty line.
  QTest::addColumn<QString>("literal");
  QTest::addColumn<QStringList>("lines");
  QTest::newRow("opening and closing breaks") << "\nSELECT 1\n  FROM dual\n" << QStringList{"SELECT 1", "  FROM dual"};
  // The "    " after the last break is the closing delimiter's indentation, so it is dropped
  // rather than kept as a blank last line.
  QTest::newRow("indented closing delimiter") << "\nSELECT 1\n    " << QStringList{"SELECT 1"};
  QTest::newRow("closed on the last line") << "\nSELECT 1\n  FROM dual" << QStringList{"SELECT 1", "  FROM dual"};
  QTest::newRow("one line, no breaks") << "SELECT 1" << QStringList{"SELECT 1"};
  // The blank line in the middle and the blank after "dual" survive; only the trailing break is
  // removed.
  QTest::newRow("blank line inside kept") << "\nSELECT 1\n\n  FROM dual \n" << QStringList{"SELECT 1", "", "  FROM dual "};
  QTest::newRow("carriage returns") << "\r\nSELECT 1\r\n  FROM dual\r\n" << QStringList{"SELECT 1", "  FROM dual"};
  QTest::newRow("empty") << "" << QStringList{};
}

void TestDbSql::linesOfARawLiteral() {
  QFETCH(QString, literal);
  QFETCH(QStringList, lines);
  QCOMPARE(sqlLines(literal), lines);
}

// What reaches the server keeps strings, identifiers and comments as written.
void TestDbSql::serverSeesTextUnchanged_data() {
  // Each statement binds :p to "X" and returns it joined to some literal, so the expected text
  // shows that both the literal and the parameter reached the server as intended.
  QTest::addColumn<QStringList>("lines");
  QTest::addColumn<QString>("expected");
  QTest::newRow("string with colons") << QStringList{"SELECT CONCAT('a:b::c', CAST(:p AS varchar)) AS v FROM dual"} << "a:b::cX";
  // The source "[2::3]" reaches the server as the slice [2:3], which gives elements 'b' and 'c',
  // hence "b,c" followed by X.
  QTest::newRow("literal colon outside strings")
      << QStringList{"SELECT CONCAT(array_to_string((ARRAY['a','b','c'])[2::3], ','), CAST(:p AS varchar)) AS v"}
      << "b,cX";
  QTest::newRow("comment with parameter-like text")
      << QStringList{"SELECT /* :nao :: */ CONCAT('k', CAST(:p AS varchar)) AS v -- :outro", ""} << "kX";
  QTest::newRow("switched-off section nested comment")
      << QStringList{"SELECT CONCAT('s', CAST(:p AS varchar)) AS v", "/*SEC(R) WHERE x = ::a /*PRG# 1*/ AND y = ::b SEC(R)*/"}
      << "sX";
  QTest::newRow("identifier with colon") << QStringList{"SELECT \"a:b\" AS v FROM (SELECT CONCAT('i', CAST(:p AS varchar)) AS \"a:b\") s"}
                                         << "iX";
}

void TestDbSql::serverSeesTextUnchanged() {
  QFETCH(QStringList, lines);
  QFETCH(QString, expected);
  MORVA_TEST_DATABASE(db);
  // dual is created only if missing and gets its single 'X' row only when it is empty, so repeated
  // rows do not add copies.
  db.exec("CREATE TABLE IF NOT EXISTS dual (dummy varchar(1)); INSERT INTO dual SELECT 'X' WHERE NOT EXISTS (SELECT 1 FROM dual)");
  auto conn = db.connect();
  Query q;
  q.setConnection(conn.get());
  q.setSql(lines);
  // Exactly one parameter must be found, so no colon text in strings, comments or identifiers may
  // have been counted as one.
  QCOMPARE(q.paramCount(), 1);
  // "P" finds the parameter written as :p, and "V" later finds the column aliased v, because both
  // lookups ignore case.
  q.paramByName("P").setAsString("X");
  q.open();
  QCOMPARE(q.fieldByName("V").asString(), expected);
}

void TestDbSql::repeatedNamesAreOneParameter() {
  MORVA_TEST_DATABASE(db);
  auto conn = db.connect();
  Query q;
  q.setConnection(conn.get());
  // :n and :N are one parameter, so the single value 4 feeds both expressions: 4 + 1 = 5 and 4 *
  // 10 = 40.
  q.setSql({"SELECT CAST(:n AS integer) + 1 AS a, CAST(:N AS integer) * 10 AS b"});
  QCOMPARE(q.paramNames(), QStringList{"n"});
  q.paramByName("n").setAsInteger(4);
  q.open();
  QCOMPARE(q.fieldByName("a").asInteger(), 5);
  QCOMPARE(q.fieldByName("B").asInteger(), 40);
}

void TestDbSql::paramsKeepValuesWhenSqlChanges() {
  MORVA_TEST_DATABASE(db);
  auto conn = db.connect();
  Query q;
  q.setConnection(conn.get());
  q.setSql({"SELECT CAST(:a AS integer) AS a"});
  q.paramByName("a").setAsInteger(7);
  q.open();
  // Changing the SQL closes the open result set but keeps values for names that remain, matched
  // without regard to case. :A therefore still holds 7, b is new, and the sum is 7 + 1 = 8.
  q.setSql({"SELECT CAST(:A AS integer) + CAST(:b AS integer) AS s"});
  QVERIFY(!q.isActive());
  QCOMPARE(q.paramNames(), (QStringList{"a", "b"}));  // the name as first written
  QCOMPARE(q.paramByName("a").asInteger(), 7);
  q.paramByName("b").setAsInteger(1);
  q.open();
  QCOMPARE(q.fieldByName("s").asInteger(), 8);
  // Looking up a name the statement does not use throws DbError instead of creating a parameter.
  QVERIFY_THROWS_EXCEPTION(DbError, q.paramByName("nao_existe"));
}

// How parameter values reach typed columns: text is inferred by the server,
// numbers, dates and bytes keep their types.
void TestDbSql::binding_data() {
  // column names the bt column that receives the value, and stored is that column read back
  // through db.rows, with "<null>" for NULL.
  QTest::addColumn<QString>("column");
  QTest::addColumn<QVariant>("value");
  QTest::addColumn<QString>("stored");
  // numeric(14,4) prints four decimals, so text "5" reads back as 5.0000 and true as 1.0000.
  QTest::newRow("text into numeric") << "n" << QVariant(QString("5")) << "5.0000";
  QTest::newRow("double into numeric") << "n" << QVariant(1234.5678) << "1234.5678";
  QTest::newRow("integer into numeric") << "n" << QVariant(qlonglong(42)) << "42.0000";
  QTest::newRow("bool into numeric") << "n" << QVariant(true) << "1.0000";
  // 9000000000 is beyond 32 bits, so the value must reach bigint as a 64-bit integer.
  QTest::newRow("integer into int") << "i" << QVariant(qlonglong(9000000000LL)) << "9000000000";
  QTest::newRow("text into int") << "i" << QVariant(QString("12")) << "12";
  // Quotes and a colon inside a bound value are data, not SQL, and they are stored literally.
  QTest::newRow("text into text") << "s" << QVariant(QString("olá 'x' :y")) << "olá 'x' :y";
  QTest::newRow("datetime into timestamp") << "d" << QVariant(QDateTime(QDate(2024, 2, 29), QTime(13, 45, 10)))
                                           << "2024-02-29 13:45:10";
  QTest::newRow("date into timestamp") << "d" << QVariant(QDate(2023, 12, 31)) << "2023-12-31 00:00:00";
  // bytea reads back in hex form: \x followed by two hex digits per byte.
  QTest::newRow("bytes into bytea") << "b" << QVariant(QByteArray("\x00\x01\xff", 3)) << "\\x0001ff";
  QTest::newRow("null") << "s" << QVariant() << "<null>";
}

void TestDbSql::binding() {
  QFETCH(QString, column);
  QFETCH(QVariant, value);
  QFETCH(QString, stored);
  MORVA_TEST_DATABASE(db);
  db.exec("CREATE TABLE bt (n numeric(14,4), i bigint, s varchar(40), d timestamp(0), b bytea)");
  auto conn = db.connect();
  Query q;
  q.setConnection(conn.get());
  q.setSql({QString("INSERT INTO bt (%1) VALUES (:v)").arg(column)});
  q.paramByName("v").setValue(value);
  // execSql returns the number of rows affected, which is 1 for a single-row INSERT.
  QCOMPARE(q.execSql(), 1);
  QCOMPARE(db.rows(QString("SELECT %1 FROM bt").arg(column)), QStringList{stored});
}

void TestDbSql::emptyTextIsNull() {
  MORVA_TEST_DATABASE(db);
  db.exec("CREATE TABLE et (id int, s varchar(10))");
  auto conn = db.connect();
  Query ins;
  ins.setConnection(conn.get());
  ins.setSql({"INSERT INTO et (id, s) VALUES (:id, :s)"});
  ins.paramByName("id").setAsInteger(1);
  // An empty string and clear() both bind NULL, as the two <null> rows checked below show.
  ins.paramByName("s").setAsString("");
  ins.execSql();
  ins.paramByName("id").setAsInteger(2);
  ins.paramByName("s").clear();
  ins.execSql();
  // db.rows joins each row's columns with '|' and writes NULL as <null>.
  QCOMPARE(db.rows("SELECT id, s FROM et ORDER BY id"), (QStringList{"1|<null>", "2|<null>"}));

  // An empty text written to a field is NULL as well.
  Query q;
  q.setConnection(conn.get());
  q.setSql({"SELECT id, s FROM et ORDER BY id"});
  q.open();
  // edit puts the current (first) row in edit mode, and cancel at the end discards the change, so
  // nothing is written back.
  q.edit();
  q.fieldByName("s").setAsString("abc");
  QVERIFY(!q.fieldByName("s").isNull());
  q.fieldByName("s").setAsString("");
  QVERIFY(q.fieldByName("s").isNull());
  q.cancel();
}

void TestDbSql::typesRoundTrip() {
  MORVA_TEST_DATABASE(db);
  db.exec(
      "CREATE TABLE rt (n numeric(14,5), f double precision, i integer, g bigint, s varchar(20), "
      "c char(3), t text, d date, ts timestamp, b bytea, ok boolean);"
      "INSERT INTO rt VALUES (1234.56789, -0.5, 7, 9000000000, 'ação', 'ab', 'longo', "
      "'2024-03-01', '2024-03-01 08:09:10.25', '\\x00ff10', true);"
      "INSERT INTO rt (i) VALUES (8)");
  auto conn = db.connect();
  Query q;
  q.setConnection(conn.get());
  q.setSql({"SELECT * FROM rt ORDER BY i"});
  q.open();
  QCOMPARE(q.recordCount(), 2);
  // A numeric column comes out as DataType::Float holding a double, not as a decimal type.
  QCOMPARE(q.fieldByName("n").dataType(), DataType::Float);
  QCOMPARE(q.fieldByName("n").value().typeId(), QMetaType::Double);
  QCOMPARE(q.fieldByName("n").asFloat(), 1234.56789);
  QCOMPARE(q.fieldByName("f").asFloat(), -0.5);
  QCOMPARE(q.fieldByName("i").dataType(), DataType::Integer);
  QCOMPARE(q.fieldByName("i").asInteger(), 7);
  QCOMPARE(q.fieldByName("g").asInteger(), 9000000000LL);
  QCOMPARE(q.fieldByName("s").value(), QVariant(QString("ação")));
  // size reports the declared length of varchar(20).
  QCOMPARE(q.fieldByName("s").size(), 20);
  // char(3) pads "ab" with one blank up to its length.
  QCOMPARE(q.fieldByName("c").asString(), QString("ab "));
  QCOMPARE(q.fieldByName("t").asString(), QString("longo"));
  QCOMPARE(q.fieldByName("d").asDateTime(), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
  // A date read as text uses day/month/year order.
  QCOMPARE(q.fieldByName("d").asString(), QString("01/03/2024"));
  // The fractional seconds .25 survive as 250 milliseconds.
  QCOMPARE(q.fieldByName("ts").asDateTime(), QDateTime(QDate(2024, 3, 1), QTime(8, 9, 10, 250)));
  QCOMPARE(q.fieldByName("b").asBytes(), QByteArray("\x00\xff\x10", 3));
  QVERIFY(q.fieldByName("b").isBlob());
  QCOMPARE(q.fieldByName("ok").asBoolean(), true);
  // The second row (i = 8) has only i set. Each listed column is NULL with an invalid QVariant
  // value, while asString still gives an empty string.
  q.next();
  for (const QString& name : QStringList{"n", "s", "d", "b", "ok"}) {
    QVERIFY2(q.fieldByName(name).isNull(), qPrintable(name));
    QVERIFY(!q.fieldByName(name).value().isValid());
  }
  QCOMPARE(q.fieldByName("s").asString(), QString());
  QVERIFY_THROWS_EXCEPTION(DbError, q.fieldByName("nao_existe"));

  // Values written back through parameters arrive unchanged.
  q.first();
  Query w;
  w.setConnection(conn.get());
  w.setSql({"INSERT INTO rt (n, f, i, g, s, d, ts, b) VALUES (:n, :f, :i, :g, :s, :d, :ts, :b)"});
  for (const QString& name : w.paramNames()) w.paramByName(name).setValue(q.fieldByName(name).value());
  w.paramByName("i").setAsInteger(9);
  w.execSql();
  // Every column must read back exactly as first inserted, which shows that the double, bigint,
  // date, timestamp and byte values went back in their own types.
  QCOMPARE(db.rows("SELECT n, f, g, s, d, ts, encode(b, 'hex') FROM rt WHERE i = 9"),
           QStringList{"1234.56789|-0.5|9000000000|ação|2024-03-01|2024-03-01 08:09:10.25|00ff10"});
}

void TestDbSql::execSqlReturnsRowsAffected() {
  MORVA_TEST_DATABASE(db);
  db.exec("CREATE TABLE ra (id int); INSERT INTO ra SELECT generate_series(1, 5)");
  auto conn = db.connect();
  Query q;
  q.setConnection(conn.get());
  q.setSql({"UPDATE ra SET id = id + 10 WHERE id > :m"});
  q.paramByName("m").setAsInteger(2);
  // Of ids 1 to 5, three are greater than 2, so three rows change, and rowsAffected keeps that
  // count after the call.
  QCOMPARE(q.execSql(), 3);
  QCOMPARE(q.rowsAffected(), 3);
  q.setSql({"DELETE FROM ra WHERE id < 0"});
  // A DELETE that matches nothing returns 0, not a stale count from the previous statement.
  QCOMPARE(q.execSql(), 0);
}

void TestDbSql::errorsCarrySqlState() {
  MORVA_TEST_DATABASE(db);
  db.exec("CREATE TABLE uq (id int CONSTRAINT uq_pk PRIMARY KEY); INSERT INTO uq VALUES (1)");
  auto conn = db.connect();
  Query q;
  q.setConnection(conn.get());
  q.setSql({"INSERT INTO uq VALUES (:id)"});
  q.paramByName("id").setAsInteger(1);
  try {
    q.execSql();
    QFAIL("duplicate key accepted");
  } catch (const DbError& e) {
    // The message puts the severity, the state and the primary text on the first line and the
    // DETAIL on its own line, with two spaces after each label; what() returns the same text as
    // UTF-8.
    QCOMPARE(e.sqlState(), QString("23505"));
    QCOMPARE(e.primary(), QString("duplicate key value violates unique constraint \"uq_pk\""));
    QCOMPARE(e.detail(), QString("Key (id)=(1) already exists."));
    QCOMPARE(e.message(),
             QString("ERROR:  23505: duplicate key value violates unique constraint \"uq_pk\"\n"
                     "DETAIL:  Key (id)=(1) already exists."));
    QCOMPARE(QString::fromUtf8(e.what()), e.message());
  }
  // A syntax error is raised by open as well as by execSql, and the state appears in the message
  // right after "ERROR:  ".
  q.setSql({"SELEC 1"});
  try {
    q.open();
    QFAIL("syntax error accepted");
  } catch (const DbError& e) {
    QCOMPARE(e.sqlState(), QString("42601"));
    QVERIFY(e.message().startsWith("ERROR:  42601: syntax error at or near \"SELEC\""));
  }
  // A hint comes on its own line.
  q.setSql({"SELECT nao_existe_funcao(1)"});
  try {
    q.open();
    QFAIL("unknown function accepted");
  } catch (const DbError& e) {
    QCOMPARE(e.sqlState(), QString("42883"));
    QVERIFY(!e.hint().isEmpty());
    QVERIFY(e.message().endsWith("\nHINT:  " + e.hint()));
  }
  // After the failed opens the query is not left active.
  QVERIFY(!q.isActive());
}

QTEST_GUILESS_MAIN(TestDbSql)
#include "tst_db_sql.moc"
