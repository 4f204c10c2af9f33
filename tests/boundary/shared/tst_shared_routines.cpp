// Shared database routines against the reference database.
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

#include "boundary/shared/SharedRoutines.h"
#include "platform/db/DisplayFormat.h"
#include "platform/db/Query.h"
#include "tests/common/TestDatabase.h"

using namespace morva;
using morva::db::DbError;
using morva::db::Query;

namespace {

// A test database with a session registered under the module's alias.
struct Session {
  // The database is declared before the connection, so members are destroyed in reverse order: the
  // connection goes first, then the database it was opened on.
  test::TestDatabase db;
  std::unique_ptr<db::Connection> conn;
  // When the test database is not valid, the constructor returns without connecting and `conn`
  // stays null; callers go through SESSION, which fails the test before `conn` is used.
  explicit Session(const QString& user = "comprador1") {
    if (!db.isValid()) return;
    conn = db.connect(user);
    db::Connection::registerAlias(kDatabaseAlias, conn.get());
  }
  // The destructor body runs before the members are destroyed, so the alias is dropped while the
  // connection it points to still exists. It also runs when nothing was registered.
  ~Session() { db::Connection::unregisterAlias(kDatabaseAlias); }
  // Passing false to set_config keeps the setting for the whole session rather than only the
  // current transaction. The setting survives later commits, so GetCurrentCompany returns 2 after
  // setCompany(2).
  void setCompany(int code) { conn->execute(QString("SELECT set_config('morva.empresa', '%1', false)").arg(code)); }
};

// `SESSION(s)` builds a Session for the default user and `SESSION(s, "postgres")` one for another
// user. QFAIL returns from the calling test slot, so a bad database stops that test before any
// call on a null connection.
#define SESSION(var, ...)    \
  Session var{__VA_ARGS__};  \
  if (!var.db.isValid()) QFAIL(qPrintable(var.db.error()))

// A table the session's transactions write and another connection reads, to
// see what they committed (the session hand-over rows, private to their
// session, cannot serve).
void criaTestemunha(const test::TestDatabase& db) {
  // Runs on the test database's own connection, not the session's. It grants only SELECT and
  // INSERT, which is all the tests below do with the table.
  db.exec("CREATE TABLE public.testemunha (name text, c_value text, n_value numeric);"
          "GRANT SELECT, INSERT ON public.testemunha TO morva_user");
}

// Only DbError is caught; any other exception propagates. When the call succeeds, the "<no error>"
// result makes a comparison with an expected message fail visibly.
QString messageOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const DbError& e) {
    return e.message();
  }
  return "<no error>";
}

}  // namespace

class TestSharedRoutines : public QObject {
  Q_OBJECT
private slots:
  // Runs once for the whole case. smallHelpers applies the format again right before it checks
  // date texts.
  void initTestCase() { applyShortDateFormat(); }
  void companyNameOfZeroNeedsNoDatabase();
  void companyAndUser();
  void companyLogo();
  void auditConditions_data();
  void auditConditions();
  void auditCommitsAndSwallowsItsOwnFailure();
  void config();
  void nextSequenceValue();
  void lookupValue();
  void identifiersAreRefused_data();
  void identifiersAreRefused();
  void inClauseByType();
  void setSqlSectionRoundTrip();
  void setSqlSectionLeavesTextWithoutMarkers();
  void replaceText_data();
  void replaceText();
  void isDataSetModified();
  void setControlsEditable();
  void serverDateTimeAndEntities();
  void smallHelpers();
};

// The alias is dropped first, so no connection is available. Codes 0 and below return "<Todas>"
// without a query, while code 1 throws DbError.
void TestSharedRoutines::companyNameOfZeroNeedsNoDatabase() {
  db::Connection::unregisterAlias(kDatabaseAlias);
  QCOMPARE(GetCompanyName(0), QString("<Todas>"));
  QCOMPARE(GetCompanyName(-3), QString("<Todas>"));
  QVERIFY_THROWS_EXCEPTION(DbError, GetCompanyName(1));  // any other code does need it
}

void TestSharedRoutines::companyAndUser() {
  SESSION(s);
  // The user name comes back upper-cased ("comprador1" gives "COMPRADOR1"). The company is 0 until
  // setCompany runs.
  QCOMPARE(GetCurrentUser(), QString("COMPRADOR1"));
  QCOMPARE(GetCurrentCompany(), 0);
  s.setCompany(2);
  QCOMPARE(GetCurrentCompany(), 2);
  // The name is stored in mixed case and returned upper-cased, accented letters included (á
  // becomes Á). An unknown code, such as 99, gives an empty string rather than an error.
  s.db.exec("UPDATE morva_fis.empresa SET razao_social = 'Morva Alimentos - filial Araucária' WHERE codigo_empresa = 2");
  QCOMPARE(GetCompanyName(2), QString("MORVA ALIMENTOS - FILIAL ARAUCÁRIA"));
  QCOMPARE(GetCompanyName(99), QString());
}

void TestSharedRoutines::companyLogo() {
  SESSION(s);
  // Builds a 7×3 red PNG in memory. It is stored hex-encoded for company 1, while company 2 gets
  // three bytes that do not form a picture.
  QImage picture(7, 3, QImage::Format_RGB32);
  picture.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  s.db.exec("UPDATE morva_fis.empresa SET logotipo = decode('" + png.toHex() + "', 'hex') WHERE codigo_empresa = 1;"
            "UPDATE morva_fis.empresa SET logotipo = decode('00ff00', 'hex') WHERE codigo_empresa = 2");
  // Each case without a usable picture gives a null image: no company, bytes that do not decode, a
  // NULL column, a read that fails, and no alias. None of them throws.
  QVERIFY(GetCompanyLogo().isNull());  // no current company
  s.setCompany(1);
  const QImage logo = GetCompanyLogo();
  QCOMPARE(logo.size(), QSize(7, 3));
  QCOMPARE(logo.pixelColor(0, 0), QColor(Qt::red));
  s.setCompany(2);
  QVERIFY(GetCompanyLogo().isNull());  // not a picture
  s.db.exec("UPDATE morva_fis.empresa SET logotipo = NULL WHERE codigo_empresa = 1");
  s.setCompany(1);
  QVERIFY(GetCompanyLogo().isNull());
  // A failing read gives no picture and leaves the caller's transaction usable.
  s.db.exec("REVOKE SELECT ON morva_fis.empresa FROM morva_user");
  criaTestemunha(s.db);
  s.conn->startTransaction();
  s.conn->execute("INSERT INTO public.testemunha (name, c_value, n_value) VALUES ('x', 'y', 1)");
  QVERIFY(GetCompanyLogo().isNull());
  s.conn->commit();
  QCOMPARE(s.db.rows("SELECT c_value FROM public.testemunha WHERE name = 'x'"), QStringList{"y"});
  db::Connection::unregisterAlias(kDatabaseAlias);
  QVERIFY(GetCompanyLogo().isNull());
}

void TestSharedRoutines::auditConditions_data() {
  // The value "0" turns auditing on and "1" turns it off. Only the first row meets every condition
  // and writes a log row.
  QTest::addColumn<QString>("config");  // value of ativa_log_auditoria, or "none" (no row)
  QTest::addColumn<QString>("user");
  QTest::addColumn<bool>("switchOn");
  QTest::addColumn<int>("rows");
  QTest::newRow("all conditions met") << "0" << "comprador1" << true << 1;
  QTest::newRow("audit off in the settings") << "1" << "comprador1" << true << 0;
  QTest::newRow("no settings row") << "none" << "comprador1" << true << 0;
  QTest::newRow("user MORVA") << "0" << "morva" << true << 0;
  QTest::newRow("no browse form created yet") << "0" << "comprador1" << false << 0;
}

void TestSharedRoutines::auditConditions() {
  QFETCH(QString, config);
  QFETCH(QString, user);
  QFETCH(bool, switchOn);
  QFETCH(int, rows);
  // Connects as postgres so the session can grant rights and then switch its identity with SET
  // SESSION AUTHORIZATION.
  SESSION(s, "postgres");
  if (config == "none")
    s.db.exec("DELETE FROM morva.config_morva");
  else
    s.db.exec("UPDATE morva.config_morva SET ativa_log_auditoria = " + config);
  if (user != "postgres") {
    // These grants let a session running as morva read the settings and write the log. Its
    // zero-row result then comes from the rule for that user, not from a refused read, which would
    // throw.
    s.db.exec("GRANT USAGE ON SCHEMA morva TO morva; GRANT SELECT ON public.dual, morva.config_morva TO morva;"
              "GRANT SELECT, INSERT ON morva.log_morva TO morva");
    s.conn->execute("SET SESSION AUTHORIZATION " + user);
  }
  // The switch is turned off right after the call, so later tests start with it off; smallHelpers
  // checks this.
  setAuditSwitch(switchOn);
  WriteAuditLog("Vencedor alterado", "UPDATE", "F_CotacaoCompraDetalhe");
  setAuditSwitch(false);
  // The last column is a boolean that the other connection returns as "t" when the row's date is
  // within the last hour. A written row for comprador1 therefore reads
  // "COMPRADOR1|F_CotacaoCompraDetalhe|UPDATE|Vencedor alterado|t".
  const QStringList written = s.db.rows(
      "SELECT usuario, form, action, observacao, data >= LOCALTIMESTAMP(0) - INTERVAL '1 hour' FROM morva.log_morva");
  QCOMPARE(written.size(), rows);
  if (rows)
    QCOMPARE(written.first(), QString("%1|F_CotacaoCompraDetalhe|UPDATE|Vencedor alterado|t").arg(user.toUpper()));
}

void TestSharedRoutines::auditCommitsAndSwallowsItsOwnFailure() {
  SESSION(s);
  criaTestemunha(s.db);
  setAuditSwitch(true);
  // The audit row commits whatever the session's transaction held.
  s.conn->startTransaction();
  s.conn->execute("INSERT INTO public.testemunha (name, c_value, n_value) VALUES ('antes', 'a', 1)");
  WriteAuditLog("ok", "UPDATE", "F_Teste");
  // After WriteAuditLog the session is no longer in a transaction, and the other connection sees
  // 'a'. The session's earlier insert was committed along with the audit row.
  QVERIFY(!s.conn->inTransaction());
  QCOMPARE(s.db.rows("SELECT c_value FROM public.testemunha"), QStringList{"a"});
  // A failing insert (text too long) is swallowed: nothing written, nothing
  // committed, and the caller's transaction goes on.
  s.conn->startTransaction();
  s.conn->execute("INSERT INTO public.testemunha (name, c_value, n_value) VALUES ('depois', 'b', 2)");
  // 5000 characters do not fit the observation column, so the insert fails. The transaction stays
  // open, and the later commit lands 'b' and 'c' together with it.
  WriteAuditLog(QString(5000, 'x'), "UPDATE", "F_Teste");
  QVERIFY(s.conn->inTransaction());
  s.conn->execute("INSERT INTO public.testemunha (name, c_value, n_value) VALUES ('mais', 'c', 3)");
  s.conn->commit();
  setAuditSwitch(false);
  QCOMPARE(s.db.rows("SELECT observacao FROM morva.log_morva"), QStringList{"ok"});
  QCOMPARE(s.db.rows("SELECT c_value FROM public.testemunha ORDER BY n_value"), (QStringList{"a", "b", "c"}));
  // Errors before the insert (reading the settings) do reach the caller.
  s.db.exec("REVOKE SELECT ON morva.config_morva FROM morva_user");
  // With the settings unreadable, the failure happens before the swallowed insert and is thrown to
  // the caller.
  QVERIFY_THROWS_EXCEPTION(DbError, WriteAuditLog("x", "UPDATE", "F_Teste"));
}

void TestSharedRoutines::config() {
  SESSION(s);
  // The numeric flag comes back as a double (0.0) and the mask as text. With no settings row the
  // result is a null QVariant, and an unknown column throws.
  QCOMPARE(GetConfig("ativa_log_auditoria"), QVariant(0.0));
  QCOMPARE(GetConfig("MASCARA_CNPJ"), QVariant(QString("00.000.000/0000-00;0;")));
  s.db.exec("DELETE FROM morva.config_morva");
  QVERIFY(GetConfig("ativa_log_auditoria").isNull());
  QVERIFY_THROWS_EXCEPTION(DbError, GetConfig("coluna_inexistente"));
}

void TestSharedRoutines::nextSequenceValue() {
  SESSION(s);
  // Leading and trailing blanks and letter case are ignored, so both calls advance the same
  // sequence and b equals a + 1.
  const qlonglong a = NextSequenceValue("  morva_mat.SQ_COTACAO_COMPRA  ");
  const qlonglong b = NextSequenceValue("morva_mat.sq_cotacao_compra");
  QCOMPARE(b, a + 1);
  // The message names the trimmed text. The statement-like name is reported as a missing sequence,
  // and the log table still answering count 0 shows it was not dropped.
  QCOMPARE(messageOf([] { NextSequenceValue("  morva_mat.sq_nao_existe  "); }),
           QString("Sequence morva_mat.sq_nao_existe não existe!"));
  QCOMPARE(messageOf([] { NextSequenceValue(" x'); drop table morva.log_morva; -- "); }),
           QString("Sequence x'); drop table morva.log_morva; -- não existe!"));
  QCOMPARE(s.db.scalar("SELECT count(*) FROM morva.log_morva").toString(), QString("0"));
}

void TestSharedRoutines::lookupValue() {
  SESSION(s);
  // The arguments are the table, the result column, the key column, an extra condition and the key
  // value. Upper-case table names are accepted.
  QCOMPARE(LookupValue("morva_fis.empresa", "razao_social", "codigo_empresa", "", 1).toString(),
           QString("MORVA ALIMENTOS S.A."));
  QCOMPARE(LookupValue("MORVA_FIS.EMPRESA", "codigo_empresa", "razao_social", "", "MORVA ALIMENTOS S.A.").toInt(), 1);
  // The extra condition filters the row: company 1 has no matriz and gives null, while company 2
  // has one and gives a name. A missing key (77) also gives null.
  QVERIFY(LookupValue("morva_fis.empresa", "razao_social", "codigo_empresa", "codigo_empresa_matriz IS NOT NULL", 1)
              .isNull());
  QVERIFY(!LookupValue("morva_fis.empresa", "razao_social", "codigo_empresa", "codigo_empresa_matriz IS NOT NULL", 2)
               .isNull());
  QVERIFY(LookupValue("morva_fis.empresa", "razao_social", "codigo_empresa", "", 77).isNull());
  // A double key of 1.0 still matches the integer column.
  QCOMPARE(LookupValue("morva_fis.empresa", "codigo_empresa", "codigo_empresa", "", 1.0).toInt(), 1);
}

void TestSharedRoutines::identifiersAreRefused_data() {
  QTest::addColumn<QString>("table");
  QTest::addColumn<QString>("column");
  QTest::addColumn<QString>("key");
  QTest::newRow("statement in the column") << "morva_fis.empresa" << "1; DELETE FROM morva.config_morva" << "codigo_empresa";
  QTest::newRow("subquery in the table") << "(SELECT * FROM morva.config_morva) x" << "razao_social" << "codigo_empresa";
  QTest::newRow("comment in the key") << "morva_fis.empresa" << "razao_social" << "codigo_empresa -- ";
  QTest::newRow("three parts") << "a.b.c" << "razao_social" << "codigo_empresa";
  QTest::newRow("empty") << "morva_fis.empresa" << "" << "codigo_empresa";
}

void TestSharedRoutines::identifiersAreRefused() {
  QFETCH(QString, table);
  QFETCH(QString, column);
  QFETCH(QString, key);
  SESSION(s, "postgres");
  QVERIFY(messageOf([&] { LookupValue(table, column, key, "", 1); }).startsWith("Identificador SQL inválido"));
  // Picks whichever identifier in the row is not the usual one, checking column, then key, then
  // table. "three parts" gives "a.b.c" and "empty" gives "", so GetConfig is checked with the same
  // bad text.
  const QString bad = column != "razao_social" ? column : key != "codigo_empresa" ? key : table;
  QVERIFY(messageOf([&] { GetConfig(bad); }).startsWith("Identificador SQL inválido"));
  // The session runs as postgres and could delete, so the settings row still being there shows the
  // statement in the column never ran.
  QCOMPARE(s.db.scalar("SELECT count(*) FROM morva.config_morva").toString(), QString("1"));
}

void TestSharedRoutines::inClauseByType() {
  SESSION(s);
  // Integers and doubles go to numero, dates and date-times to data, and strings to caracter.
  // Booleans, null, lists and other types throw "Tipo de dado inválido!".
  InsertInClause(5, 42);
  InsertInClause(5, qlonglong(7));
  InsertInClause(5, 2.5);
  InsertInClause(5, QDate(2024, 2, 13));
  InsertInClause(5, QDateTime(QDate(2024, 12, 1), QTime(10, 30)));
  InsertInClause(5, QString("ABC"));
  InsertInClause(6, QString("outra chave"));
  for (const QVariant& bad : {QVariant(true), QVariant(), QVariant(QStringList{"a"}), QVariant(QSize(1, 1))})
    QCOMPARE(messageOf([&] { InsertInClause(5, bad); }), QString("Tipo de dado inválido!"));
  // In an ascending PostgreSQL order, NULLs sort last. The three numeric rows therefore come
  // first, then the dates, then the text.
  const QString rowsOf5 = "SELECT numero, data, caracter FROM morva.clausula_in WHERE chave = 5 ORDER BY numero, data, caracter";
  const QStringList expected{"2.5|<null>|<null>", "7|<null>|<null>", "42|<null>|<null>",
                             "<null>|2024-02-13 00:00:00|<null>", "<null>|2024-12-01 10:30:00|<null>",
                             "<null>|<null>|ABC"};
  // The rows belong to this session: read them on it.
  auto q = OpenQuery(rowsOf5);
  QStringList got;
  for (; !q->eof(); q->next()) {
    QStringList cols;
    for (int i = 0; i < 3; ++i) {
      const QVariant v = q->field(i).value();
      cols << (v.isNull() ? QString("<null>")
               : v.typeId() == QMetaType::QDateTime ? v.toDateTime().toString("yyyy-MM-dd HH:mm:ss")
                                                     : q->field(i).asString());
    }
    got << cols.join('|');
  }
  QCOMPARE(got, expected);
  QCOMPARE(s.db.scalar("SELECT count(*) FROM morva.clausula_in").toString(), QString("0"));  // another session
  // Only key 5 is removed; the row under key 6 is still there.
  DeleteInClause(5);
  auto left = OpenQuery("SELECT chave, caracter FROM morva.clausula_in");
  QCOMPARE(left->recordCount(), 1);
  QCOMPARE(left->fieldByName("caracter").asString(), QString("outra chave"));
}

void TestSharedRoutines::setSqlSectionRoundTrip() {
  SESSION(s);
  const QStringList sql{
      "SELECT c.id_credito_pagar FROM morva_fin.credito_pagar c",
      "WHERE c.codigo_fornecedor = :codigo_fornecedor",
      "/*PENDENTE(I)*/ AND c.data >= :data_inicial AND c.data <= :data_final /*PENDENTE(F)*/",
      "/*IDENTIFICADO(I)*/",
      "AND TO_CHAR(c.data, 'HH24::MI') <> '99::99'",
      "/*IDENTIFICADO(F)*/"};
  Query q;
  q.setDatabaseName(kDatabaseAlias);
  q.setSql(sql);
  QCOMPARE(q.paramNames(), (QStringList{"codigo_fornecedor", "data_inicial", "data_final"}));
  SetSqlSection(q, {"PENDENTE", "IDENTIFICADO"}, false);
  QCOMPARE(q.sql(),
           (QStringList{"SELECT c.id_credito_pagar FROM morva_fin.credito_pagar c",
                        "WHERE c.codigo_fornecedor = :codigo_fornecedor",
                        "/*PENDENTE(R) AND c.data >= ::data_inicial AND c.data <= ::data_final PENDENTE(R)*/",
                        "/*IDENTIFICADO(R)", "AND TO_CHAR(c.data, 'HH24::::MI') <> '99::::99'", "IDENTIFICADO(R)*/"}));
  QCOMPARE(q.paramNames(), QStringList{"codigo_fornecedor"});
  q.paramByName("codigo_fornecedor").setAsInteger(1);
  q.open();  // the switched-off sections reach the server as comments
  SetSqlSection(q, {"PENDENTE"}, false);  // already off: unchanged
  QCOMPARE(q.sql()[2], QString("/*PENDENTE(R) AND c.data >= ::data_inicial AND c.data <= ::data_final PENDENTE(R)*/"));
  // Switching back on undoes both changes exactly, giving the original lines.
  SetSqlSection(q, {"IDENTIFICADO", "PENDENTE"}, true);
  QCOMPARE(q.sql(), sql);
  // Every section of a name is switched; names are case-sensitive.
  q.setSql({"a /*S(I)*/ :x /*S(F)*/ b /*S(I)*/ :y /*S(F)*/ /*s(I)*/ :z /*s(F)*/"});
  SetSqlSection(q, {"S"}, false);
  QCOMPARE(q.sqlText(), QString("a /*S(R) ::x S(R)*/ b /*S(R) ::y S(R)*/ /*s(I)*/ :z /*s(F)*/"));
}

// Needs no session, since the query is never opened. Without markers nothing changes either way,
// even the "::" in a plain comment, so colons are doubled only inside sections.
void TestSharedRoutines::setSqlSectionLeavesTextWithoutMarkers() {
  Query q;
  const QStringList sql{"SELECT :a FROM dual", "/* comentário :: */"};
  q.setSql(sql);
  SetSqlSection(q, {"PENDENTE"}, false);
  QCOMPARE(q.sql(), sql);
  SetSqlSection(q, {"PENDENTE"}, true);
  QCOMPARE(q.sql(), sql);
}

void TestSharedRoutines::replaceText_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("oldPart");
  QTest::addColumn<QString>("newPart");
  QTest::addColumn<QString>("result");
  // Matches are replaced left to right without overlap ("aaa" gives "ba"), and inserted text is
  // not searched again. An empty old part leaves the text as it is.
  QTest::newRow("no overlap") << "aaa" << "aa" << "b" << "ba";
  QTest::newRow("inserted text not searched again") << "aXa" << "a" << "aa" << "aaXaa";
  QTest::newRow("case-sensitive") << "Abc abc" << "abc" << "x" << "Abc x";
  QTest::newRow("removal") << "*BDE*SERVER NAME" << "*BDE*" << "" << "SERVER NAME";
  QTest::newRow("empty old part") << "abc" << "" << "x" << "abc";
}

void TestSharedRoutines::replaceText() {
  QFETCH(QString, text);
  QFETCH(QString, oldPart);
  QFETCH(QString, newPart);
  QFETCH(QString, result);
  QCOMPARE(ReplaceText(text, oldPart, newPart), result);
}

void TestSharedRoutines::isDataSetModified() {
  SESSION(s);
  // False for a null pointer, an inactive query, browsing, and an edit with no change.
  QVERIFY(!IsDataSetModified(nullptr));
  Query q;
  q.setDatabaseName(kDatabaseAlias);
  q.setCachedUpdates(true);
  q.setSql({"SELECT codigo_empresa, razao_social, porta, logotipo FROM morva_fis.empresa ORDER BY codigo_empresa"});
  QVERIFY(!IsDataSetModified(&q));  // inactive
  q.open();
  QVERIFY(!IsDataSetModified(&q));  // browsing
  q.edit();
  QVERIFY(!IsDataSetModified(&q));
  q.fieldByName("razao_social").setAsString("outra");
  QVERIFY(IsDataSetModified(&q));
  // Typing back the value that was read makes the row unmodified again, so values are compared
  // with what was read, not tracked as touched.
  q.fieldByName("razao_social").setAsString("MORVA ALIMENTOS S.A.");  // typed back as read
  QVERIFY(!IsDataSetModified(&q));
  q.fieldByName("porta").setAsString("25");  // was NULL
  QVERIFY(IsDataSetModified(&q));
  q.cancel();
  q.edit();
  q.fieldByName("logotipo").setValue(QVariant());  // a blob counts by its mark
  QVERIFY(IsDataSetModified(&q));
  q.cancel();
  // A new row stays unmodified while all its fields are null. Setting 0 counts as a change, since
  // 0 differs from null.
  q.append();  // a new row whose fields are all null
  QVERIFY(!IsDataSetModified(&q));
  q.fieldByName("porta").setAsInteger(0);
  QVERIFY(IsDataSetModified(&q));
  q.cancel();
  Query empty;
  empty.setDatabaseName(kDatabaseAlias);
  empty.setSql({"SELECT codigo_empresa FROM morva_fis.empresa WHERE 1 = 0"});
  empty.open();
  QVERIFY(!IsDataSetModified(&empty));
}

void TestSharedRoutines::setControlsEditable() {
  QWidget form;
  auto* edit = new QLineEdit(&form);
  auto* button = new QPushButton("&Grava", &form);
  auto* check = new QCheckBox(&form);
  auto* combo = new QComboBox(&form);
  combo->setEditable(true);
  auto* date = new QDateEdit(&form);
  auto* grid = new QTableView(&form);
  auto* memo = new QPlainTextEdit(&form);
  auto* label = new QLabel("Nome", &form);
  auto* panel = new QFrame(&form);
  auto* inner = new QLineEdit(panel);
  auto* radios = new QGroupBox(panel);
  auto* r1 = new QRadioButton("Sim", radios);
  new QRadioButton("Não", radios);
  auto* box = new QGroupBox(&form);  // a plain group box stays enabled itself
  auto* boxEdit = new QLineEdit(box);

  // Line edits, nested ones included, become read-only but stay enabled. Other editors, buttons,
  // grids, radio buttons and the group box holding them are disabled. Labels, frames and plain
  // group boxes stay enabled.
  SetControlsEditable(&form, false);
  QVERIFY(edit->isReadOnly() && edit->isEnabled());
  QVERIFY(inner->isReadOnly());
  QVERIFY(boxEdit->isReadOnly());
  for (QWidget* w : std::initializer_list<QWidget*>{button, check, combo, date, grid, memo, radios, r1})
    QVERIFY2(!w->isEnabled(), w->metaObject()->className());
  QVERIFY(!combo->lineEdit()->isReadOnly());  // inner parts of editors are left alone
  QVERIFY(label->isEnabled());
  QVERIFY(panel->isEnabled());
  QVERIFY(box->isEnabled());

  // Passing true reverses both effects.
  SetControlsEditable(&form, true);
  QVERIFY(!edit->isReadOnly() && !inner->isReadOnly());
  for (QWidget* w : std::initializer_list<QWidget*>{button, check, combo, date, grid, memo, radios, r1})
    QVERIFY(w->isEnabled());
  SetControlsEditable(nullptr, false);  // nothing to do
}

void TestSharedRoutines::serverDateTimeAndEntities() {
  SESSION(s);
  const QDateTime server = GetServerDateTime();
  const QDateTime expected =
      QDateTime::fromString(s.db.scalar("SELECT to_char(LOCALTIMESTAMP(0), 'YYYY-MM-DD HH24:MI:SS')").toString(),
                            "yyyy-MM-dd HH:mm:ss");
  // The server time has whole seconds and stays within 5 s of the LOCALTIMESTAMP(0) read on the
  // other connection.
  QVERIFY(server.isValid());
  QCOMPARE(server.time().msec(), 0);
  QVERIFY2(qAbs(server.secsTo(expected)) <= 5, qPrintable(server.toString() + " / " + expected.toString()));

  s.db.exec("INSERT INTO morva_ven.entidade (id_entidade, codigo_entidade, nome, ativa) VALUES "
            "(900001, 900001, 'Ativa', 1), (900002, 900002, 'Inativa', 0)");
  // Returns the entity's ativa value, and 0 for an id with no row.
  QCOMPARE(IsEntityActive(900001), 1);
  QCOMPARE(IsEntityActive(900002), 0);
  QCOMPARE(IsEntityActive(999999999), 0);
}

void TestSharedRoutines::smallHelpers() {
  QCOMPARE(IfThenValue(true, "DESC", "ASC"), QVariant("DESC"));
  QCOMPARE(IfThenValue(false, "DESC", "ASC"), QVariant("ASC"));
  // 0, "0" and a null variant count as false, while "True" counts as true.
  QCOMPARE(IfThenValue(0, 1, 2), QVariant(2));
  QCOMPARE(IfThenValue(QString("True"), 1, 2), QVariant(1));
  QCOMPARE(IfThenValue(QString("0"), 1, 2), QVariant(2));
  QCOMPARE(IfThenValue(QVariant(), 1, 2), QVariant(2));
  QVERIFY(HasAccess("Imprimir", "F_Qualquer"));
  // Still off, because the audit tests turn the switch off after each use.
  QVERIFY(!auditSwitch());
  applyShortDateFormat();
  // A date-time at midnight prints as the date alone; any other time adds hours, minutes and
  // seconds.
  QCOMPARE(db::dateTimeText(QDateTime(QDate(2024, 7, 5), QTime(0, 0))), QString("05/07/2024"));
  QCOMPARE(db::dateTimeText(QDateTime(QDate(2024, 7, 5), QTime(9, 5, 1))), QString("05/07/2024 09:05:01"));
}

QTEST_MAIN(TestSharedRoutines)
#include "tst_shared_routines.moc"
