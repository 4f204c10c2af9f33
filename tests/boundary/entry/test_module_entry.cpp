// The module's entry points on a real session handed over as the host does it.
#include <libpq-fe.h>

#include <QDialog>
#include <QtTest>

#include "boundary/entry/Module.h"
#include "boundary/entry/TDataModule_Library.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/i18n/LanguageDispatcher.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "tests/common/TestDatabase.h"

using morva::boundary::Module;
using morva::boundary::TDataModule_Library;

namespace {

// A session opened the way the host opens it.
struct HostSession {
  // This is a raw libpq handle owned by this struct and closed in the destructor. It is passed
  // directly to dbSync as the host's connection.
  PGconn* conn = nullptr;
  explicit HostSession(const QString& conninfo) {
    conn = PQconnectdb(conninfo.toUtf8().constData());
    // qFatal stops the whole run, because no test here can go on without a session.
    if (PQstatus(conn) != CONNECTION_OK) qFatal("connect: %s", PQerrorMessage(conn));
  }
  ~HostSession() { PQfinish(conn); }
  // Accepts both row-returning and command results and returns the first column of the first row.
  // A failure is only logged as a warning and gives a null QString.
  QString scalar(const char* sql) {
    PGresult* r = PQexec(conn, sql);
    const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK || PQresultStatus(r) == PGRES_COMMAND_OK;
    if (!ok) qWarning("%s: %s", sql, PQresultErrorMessage(r));
    QString v = ok && PQntuples(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : QString();
    PQclear(r);
    return v;
  }
  void exec(const char* sql) { scalar(sql); }
};

// The browser the module's hook creates in these tests.
struct BrowserProbe {
  // created counts the hook calls, shown is set by eventFilter on a Show event, and last is a
  // QPointer that turns null once the dialog is deleted, which is how the tests check that the
  // browser was freed.
  int created = 0;
  bool shown = false;
  QPointer<QDialog> last;
};

}  // namespace

class TestModuleEntry : public QObject {
  Q_OBJECT
  morva::test::TestDatabase* m_db = nullptr;
  BrowserProbe m_probe;

private slots:
  void init() {
    // Each test gets a fresh database, and the probe is reset with it.
    m_db = new morva::test::TestDatabase();
    if (!m_db->isValid()) QFAIL(qPrintable(m_db->error()));
    m_probe = {};
    morva::boundary::ModuleHooks hooks;
    // Replaces the module's browser with a bare QDialog named F_CotacaoCompra, so the tests can
    // count, watch and close it.
    hooks.createBrowser = [this]() -> QWidget* {
      auto* d = new QDialog();
      d->setObjectName("F_CotacaoCompra");
      ++m_probe.created;
      m_probe.last = d;
      // Closes itself as soon as it is shown modally.
      d->installEventFilter(this);
      return d;
    };
    Module::instance().setHooks(hooks);
    // Clears any local clock that an earlier test installed.
    Module::instance().setLocalClock({});
  }
  void cleanup() {
    // libExit runs before the database is deleted, so the module lets go of its sessions first.
    Module::instance().libExit();
    delete m_db;
    m_db = nullptr;
  }

  void handOverIsConsumedInOrderWithoutCommit() {
    HostSession host(m_db->conninfo("comprador1"));
    // An open host transaction lets the test check that dbSync consumes the rows without
    // committing.
    host.exec("BEGIN");
    // Written out of order on purpose: the list follows n_value.
    host.exec("INSERT INTO morva.morva_session (name, c_value, n_value) VALUES "
              "('*BDE*LANGUAGE', '3', 3), ('*BDE*SERVER NAME', 'abc', 1), "
              "('*BDE*USER NAME', 'COMPRADOR1', 2), ('*BDE*LANGUAGE', '2', 4), "
              "('OTHER ROW', 'kept', 5)");
    Module::instance().dbSync(host.conn);

    TDataModule_Library* dm = Module::instance().dataModule();
    QVERIFY(dm);
    // The list follows n_value, 1 to 4. Both LANGUAGE lines are kept, and "OTHER ROW", which lacks
    // the prefix, is not read.
    QCOMPARE(dm->Database1()->params(),
             (QStringList{"SERVER NAME=abc", "USER NAME=COMPRADOR1", "LANGUAGE=3", "LANGUAGE=2"}));
    // The lowercase lookup still finds LANGUAGE, and the first line (n_value 3) wins, so the
    // active language is 3.
    QCOMPARE(dm->Database1()->paramValue("language"), QString("3"));
    QCOMPARE(dm->siLangDispatcher_Main()->activeLanguage(), 3);
    // Attached means Database1 works on the host's connection rather than on one of its own.
    QVERIFY(dm->Database1()->isAttached());
    // Rows consumed on the same session; the host's transaction is still open.
    QCOMPARE(host.scalar("SELECT count(*) FROM morva.morva_session WHERE name LIKE '*BDE*%'"), QString("0"));
    // Only the unprefixed row is left.
    QCOMPARE(host.scalar("SELECT count(*) FROM morva.morva_session"), QString("1"));
    QCOMPARE(PQtransactionStatus(host.conn), PQTRANS_INTRANS);
    // The rollback undoes both the insert and its consumption.
    host.exec("ROLLBACK");
  }

  void noRowsGiveAnEmptyListAndPortuguese() {
    HostSession host(m_db->conninfo("comprador1"));
    // "xx" is not a number, so the language falls back to 1.
    host.exec("INSERT INTO morva.morva_session (name, c_value, n_value) VALUES ('*BDE*LANGUAGE', 'xx', 1)");
    Module::instance().dbSync(host.conn);
    QCOMPARE(Module::instance().dataModule()->siLangDispatcher_Main()->activeLanguage(), 1);
    // A second DBSync consumes what is there at that moment: nothing.
    Module::instance().dataModule()->siLangDispatcher_Main()->setActiveLanguage(3);
    Module::instance().dbSync(host.conn);
    QVERIFY(Module::instance().dataModule()->Database1()->params().isEmpty());
    QCOMPARE(Module::instance().dataModule()->siLangDispatcher_Main()->activeLanguage(), 1);
  }

  void modalBrowserWarnsOnClockMismatch_data() {
    QTest::addColumn<qint64>("localOffsetSecs");
    QTest::addColumn<bool>("warned");
    // Offsets within 3 hours open the browser; offsets beyond 3 hours warn, matching the
    // clockMismatch boundary.
    QTest::newRow("one hour apart: opens") << qint64(3600) << false;
    QTest::newRow("two hours behind: opens") << qint64(-7200) << false;
    QTest::newRow("four hours ahead: warning") << qint64(4 * 3600) << true;
    QTest::newRow("a day behind: warning") << qint64(-86400) << true;
  }
  void modalBrowserWarnsOnClockMismatch() {
    QFETCH(qint64, localOffsetSecs);
    QFETCH(bool, warned);
    HostSession host(m_db->conninfo("comprador1"));
    Module::instance().dbSync(host.conn);
    // Shifts the module's local clock by the row's offset from the current time.
    Module::instance().setLocalClock([localOffsetSecs] {
      return QDateTime::currentDateTime().addSecs(localOffsetSecs);
    });
    // Message boxes are recorded by this service instead of being shown.
    morva::ui::testing::ScriptedDialogService dialogs;
    Module::instance().exFCotacaoCompra(true);

    QCOMPARE(m_probe.created, 1);
    // When the warning appears, the browser is still created once but is never shown.
    QCOMPARE(m_probe.shown, !warned);
    QVERIFY(m_probe.last.isNull());  // freed in both cases
    if (warned) {
      QCOMPARE(dialogs.messageTexts(),
               QStringList{"Data/hora do servidor é muito diferente do computador local."});
      QCOMPARE(int(dialogs.last().kind), int(morva::ui::MessageKind::Warning));
    } else {
      QVERIFY(dialogs.dialogs().isEmpty());
    }
  }

  void nonModalNeverChecksTheClock() {
    HostSession host(m_db->conninfo("comprador1"));
    Module::instance().dbSync(host.conn);
    // Three days off would warn in modal mode; here it must not.
    Module::instance().setLocalClock([] { return QDateTime::currentDateTime().addDays(-3); });
    morva::ui::testing::ScriptedDialogService dialogs;
    Module::instance().exFCotacaoCompra(false);
    QVERIFY(dialogs.dialogs().isEmpty());
    QVERIFY(m_probe.last);
    QVERIFY(m_probe.last->isVisible());
    // In non-modal mode the module keeps the open browser reachable through F_CotacaoCompra.
    QCOMPARE(Module::instance().F_CotacaoCompra(), static_cast<QWidget*>(m_probe.last.data()));
    m_probe.last->close();
    // QTRY_VERIFY keeps the event loop running until the deferred deletion happens.
    QTRY_VERIFY(m_probe.last.isNull());  // deleted on close
  }

  void hostSessionSurvivesLibExit() {
    HostSession host(m_db->conninfo("comprador1"));
    Module::instance().dbSync(host.conn);
    // libExit drops the data module but must leave the host's connection open and usable.
    Module::instance().libExit();
    QVERIFY(!Module::instance().dataModule());
    QCOMPARE(PQstatus(host.conn), CONNECTION_OK);
    QCOMPARE(host.scalar("SELECT 40 + 2"), QString("42"));
  }

  void ownConnectionRunsAfterConnect() {
    // WHERE NOT EXISTS makes the insert of company 2 harmless if the row is already there.
    m_db->exec("INSERT INTO morva_fis.empresa (codigo_empresa, razao_social) "
               "SELECT 2, 'SEGUNDA EMPRESA' WHERE NOT EXISTS "
               "(SELECT 1 FROM morva_fis.empresa WHERE codigo_empresa = 2)");
    // startup without a dbSync leaves no handed-over session, so the module needs its own
    // connection.
    Module::instance().startup();
    TDataModule_Library* dm = Module::instance().dataModule();
    const QString sock = qEnvironmentVariable("MORVA_TEST_PGHOST");
    // SERVER NAME is built from the socket directory and the database name, and PASSWORD is set
    // only to check that it is not passed on.
    dm->Database1()->setParams({"SERVER NAME=" + sock + "/" + m_db->name(), "USER NAME=COMPRADOR2",
                                "DEFAULT COMPANY=2", "PASSWORD=never-used"});
    QVERIFY(!dm->ownConnInfo().contains("never-used"));
    dm->connectOwn();
    QVERIFY(dm->Database1()->isConnected());
    // Connected but not attached: this session is the module's own, not the host's.
    QVERIFY(!dm->Database1()->isAttached());
    morva::db::Query q;
    q.setDatabaseName("Data_Base");
    q.setSql({"SELECT pkg_morva.get_empresa() AS empresa, CAST(current_user AS text) AS papel,",
              "       UPPER(CAST(SESSION_USER AS text)) AS usuario"});
    q.open();
    // The company comes from DEFAULT COMPANY=2, the role is morva_user, and the session user is
    // COMPRADOR2 in upper case.
    QCOMPARE(q.fieldByName("empresa").asFloat(), 2.0);
    QCOMPARE(q.fieldByName("papel").asString(), QString("morva_user"));
    QCOMPARE(q.fieldByName("usuario").asString(), QString("COMPRADOR2"));
  }

protected:
  // Returning false lets the Show event go on. The reject call is queued, so it arrives while the
  // modal dialog's own event loop is running.
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show) {
      if (auto* d = qobject_cast<QDialog*>(o)) {
        m_probe.shown = true;
        if (d->isModal()) QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
      }
    }
    return false;
  }
};

// QTEST_MAIN rather than the GUI-less variant, because QDialog needs a QApplication.
QTEST_MAIN(TestModuleEntry)
#include "test_module_entry.moc"
