// The error dialog on a real database: the user message comes from
// pkg_erro.mensagem_erro while the technical text stays available for copying;
// CTB_ONLINE failures show the accounting inconsistencies instead.
#include <QAction>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <libpq-fe.h>

#include <memory>
#include <stdexcept>

#include "boundary/errors/ErrorDialog.h"
#include "boundary/errors/TF_Erro.h"
#include "framework/accounting/TF_ProcessarContabilizacaoInconsistencia.h"
#include "boundary/shared/SharedRoutines.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "tests/common/TestDatabase.h"
#include "tests/framework/records/ModalDriver.h"

using morva::boundary::F_Erro;
using morva::test::ModalDriver;

namespace {

// Runs SQL on the session and returns the failure it raises.
morva::db::DbError failureOf(morva::db::Connection& conn, const QString& sql) {
  // The failure is returned by value. If the statement succeeds, qFatal stops the run, because
  // every caller needs a failure.
  try {
    conn.execute(sql);
  } catch (const morva::db::DbError& e) {
    return e;
  }
  qFatal("the statement did not fail: %s", qPrintable(sql));
}

// What the error dialog showed, read while it was open.
struct Seen {
  // The fields keep their defaults (empty text, false, result -1) if the dialog was never read.
  QString memo, technical, clipboard, title;
  bool memoReadOnly = false;
  bool closedByEnter = false;
  int result = -1;
};

// Reads the dialog, copies the technical information, and closes it with
// Enter in the memo.
ModalDriver::Action readAndCloseWithEnter(Seen& seen) {
  // seen is captured by reference, so it must outlive the driver's call; the test bodies keep it
  // as a local for the whole test.
  return [&seen](QWidget* w) {
    auto* dialog = qobject_cast<TF_Erro*>(w);
    QVERIFY(dialog);
    seen.title = dialog->windowTitle();
    // The memo is reached both by object name and through the Memo1 member, so both must refer to
    // the same widget.
    seen.memo = dialog->findChild<QPlainTextEdit*>("Memo1")->toPlainText();
    seen.memoReadOnly = dialog->Memo1->isReadOnly();
    seen.technical = dialog->sMensagemTecnica;
    // Clearing the clipboard first keeps stale text from passing the comparison.
    QApplication::clipboard()->clear();
    dialog->findChild<QAction*>("Copiarinformaestcnicas1")->trigger();
    seen.clipboard = QApplication::clipboard()->text();
    // The dialog is activated first, so the key press goes to an active window.
    QVERIFY(ModalDriver::activate(dialog));
    dialog->Memo1->setFocus();
    // Enter in the read-only memo must close the dialog with the Accepted result.
    QTest::keyClick(dialog->Memo1, Qt::Key_Return);
    seen.closedByEnter = !dialog->isVisible();
    seen.result = dialog->result();
  };
}

// For shown "A" and technical "B", this gives "****** Mensagem Exibida ******", "A", an empty
// line, "****** Mensagem Técnica ******" and "B", which is five lines.
QString fiveLines(const QString& shown, const QString& technical) {
  return "****** Mensagem Exibida ******\n" + shown + "\n\n****** Mensagem Técnica ******\n" + technical;
}

}  // namespace

class TestErrorDialog : public QObject {
  Q_OBJECT
  std::unique_ptr<morva::test::TestDatabase> m_db;
  std::unique_ptr<morva::db::Connection> m_conn;

private slots:
  void init() {
    m_db = std::make_unique<morva::test::TestDatabase>();
    if (!m_db->isValid()) QFAIL(qPrintable(m_db->error()));
    m_conn = m_db->connect("comprador1");
    // Sets company 1 on the session; later, a row stored without a company is shown as company 1.
    m_conn->execute("CALL pkg_morva.set_empresa(1)");
    // The dialog's message query runs on the session registered under this alias.
    morva::db::Connection::registerAlias(morva::kDatabaseAlias, m_conn.get());
    // The dialog is created first and then installed; the inconsistency list is installed last,
    // for the CTB_ONLINE failures.
    morva::boundary::createErrorDialog();
    morva::boundary::installErrorDialog();
    morva::framework::installInconsistencyList();
  }
  void cleanup() {
    // Teardown runs in roughly the reverse order of setup. The list hook is cleared so that every
    // test installs it fresh.
    morva::boundary::destroyErrorDialog();
    TF_Erro::setInconsistencyList({});
    morva::db::Connection::unregisterAlias(morva::kDatabaseAlias);
    m_conn.reset();
    m_db.reset();
  }

  void showsTheDatabaseMessageAndKeepsTheTechnicalText_data() {
    QTest::addColumn<QString>("sql");           // a statement that fails (empty: the module's own message)
    QTest::addColumn<QString>("technical");     // the failure's text
    QTest::addColumn<QString>("shown");         // what the user reads
    // The technical text has the form "ERROR:  <sqlstate>: <message>", with a DETAIL line when the
    // server sends one.
    QTest::newRow("raised by a routine")
        << "DO $$ BEGIN RAISE EXCEPTION 'Saldo insuficiente para a baixa.'; END $$"
        << "ERROR:  P0001: Saldo insuficiente para a baixa." << "Saldo insuficiente para a baixa.";
    // The key codigo_indice 1 is expected to exist already in the test database, so the insert
    // violates pk_indice.
    QTest::newRow("unique violation")
        << "INSERT INTO morva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'REAL', 'R$')"
        << "ERROR:  23505: duplicate key value violates unique constraint \"pk_indice\"\n"
           "DETAIL:  Key (codigo_indice)=(1) already exists."
        << "Registro duplicado: já existe um registro em MORVA_FIN.INDICE com CODIGO_INDICE = 1. "
           "(Restrição PK_INDICE)";
    // An empty sql makes the body throw a plain std::runtime_error, whose text is shown unchanged.
    QTest::newRow("the module's own message") << QString() << "Informe o fornecedor da cotação."
                                              << "Informe o fornecedor da cotação.";
  }
  void showsTheDatabaseMessageAndKeepsTheTechnicalText() {
    QFETCH(QString, sql);
    QFETCH(QString, technical);
    QFETCH(QString, shown);
    morva::ui::testing::ScriptedDialogService dialogs;
    ModalDriver driver;
    Seen seen;
    driver.expect("TF_Erro", readAndCloseWithEnter(seen));

    // runGuarded catches the failure, shows the dialog and returns false.
    const bool ran = morva::ui::runGuarded([&] {
      if (sql.isEmpty()) throw std::runtime_error(technical.toStdString());
      throw failureOf(*m_conn, sql);
    });

    QVERIFY(!ran);
    QCOMPARE(driver.shown("TF_Erro"), 1);
    QCOMPARE(seen.title, QString("Mensagem"));
    QCOMPARE(seen.memo, shown);
    QVERIFY(seen.memoReadOnly);
    QCOMPARE(seen.technical, technical);
    QCOMPARE(seen.clipboard, fiveLines(shown, technical));
    QVERIFY(seen.closedByEnter);
    QCOMPARE(seen.result, int(QDialog::Accepted));
    QCOMPARE(driver.leftOpen(), 0);
    // Apart from the error dialog itself, no plain message box appears.
    QVERIFY(dialogs.dialogs().isEmpty());  // no plain message box besides the dialog
  }

  void twoFailuresInARow() {
    ModalDriver driver;
    Seen first, second;
    driver.expect("TF_Erro", readAndCloseWithEnter(first));
    driver.expect("TF_Erro", readAndCloseWithEnter(second));

    // Both failures go through the same dialog instance, one after the other.
    morva::ui::runGuarded([&] { throw failureOf(*m_conn, "DO $$ BEGIN RAISE EXCEPTION 'Primeira falha.'; END $$"); });
    morva::ui::runGuarded([&] { throw std::runtime_error("Segunda falha."); });

    QCOMPARE(driver.shown("TF_Erro"), 2);
    QCOMPARE(first.memo, QString("Primeira falha."));
    QCOMPARE(first.technical, QString("ERROR:  P0001: Primeira falha."));
    QCOMPARE(second.memo, QString("Segunda falha."));
    QCOMPARE(second.technical, QString("Segunda falha."));
    QCOMPARE(second.clipboard, fiveLines("Segunda falha.", "Segunda falha."));
    // After closing, the dialog keeps the latest technical text.
    QCOMPARE(F_Erro()->sMensagemTecnica, QString("Segunda falha."));
  }

  // Without a usable session the message cannot be translated: the user reads
  // the technical text, and the handler itself raises nothing (no fallback
  // message box).
  void aFailingMessageQueryShowsTheTechnicalText_data() {
    QTest::addColumn<bool>("abortedTransaction");
    QTest::newRow("no session on the alias") << false;
    QTest::newRow("transaction already aborted") << true;
  }
  void aFailingMessageQueryShowsTheTechnicalText() {
    QFETCH(bool, abortedTransaction);
    if (abortedTransaction) {
      // Dividing by zero inside the transaction aborts it, so the dialog's next query on this
      // session fails too.
      m_conn->startTransaction();
      try {
        m_conn->execute("SELECT 1/0");
      } catch (const morva::db::DbError&) {
      }
    } else {
      morva::db::Connection::unregisterAlias(morva::kDatabaseAlias);
    }
    morva::ui::testing::ScriptedDialogService dialogs;
    ModalDriver driver;
    Seen seen;
    driver.expect("TF_Erro", readAndCloseWithEnter(seen));
    // Both the memo and the technical text get the "ERROR:  <code>: <message>" form, built from
    // the DbError's message and code.
    const QString technical = "ERROR:  23503: insert or update on table \"x\" violates foreign key constraint \"fk_x\"";
    // Expects the handler's warning and keeps it out of the test log.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the error message could not be translated"));
    morva::ui::runGuarded([&] { throw morva::db::DbError("insert or update on table \"x\" violates foreign key constraint \"fk_x\"", "23503"); });

    QCOMPARE(driver.shown("TF_Erro"), 1);
    QCOMPARE(seen.memo, technical);
    QCOMPARE(seen.technical, technical);
    QVERIFY(dialogs.dialogs().isEmpty());
    // The rollback ends the aborted transaction before cleanup.
    if (abortedTransaction) m_conn->rollback();
  }

  // A session that is gone: the user reads that the connection was lost, not
  // the library's text; once the host reconnects the session, messages are
  // translated again.
  void lostConnectionIsToldInPortugueseAndReconnects() {
    const QString pid = QString::number(PQbackendPID(m_conn->handle()));
    // The server process behind m_conn is ended from the test database's other session.
    m_db->exec("SELECT pg_terminate_backend(" + pid + ")");
    ModalDriver driver;
    Seen lost, again;
    driver.expect("TF_Erro", readAndCloseWithEnter(lost));
    driver.expect("TF_Erro", readAndCloseWithEnter(again));
    morva::ui::runGuarded([&] { m_conn->execute("SELECT 1"); });
    // Only the first of the two expectations has been used at this point.
    QCOMPARE(driver.shown("TF_Erro"), 1);
    QVERIFY2(lost.memo.startsWith("A conexão com o banco de dados foi perdida."), qPrintable(lost.memo));
    QVERIFY(!lost.technical.isEmpty());
    // The library's technical text must not appear in the memo.
    QVERIFY(!lost.memo.contains(lost.technical));

    // PQreset reopens the session on the same handle, so the alias still points to it.
    PQreset(m_conn->handle());  // the host reconnects its session
    QVERIFY(m_conn->isConnected());
    morva::ui::runGuarded([&] { throw failureOf(*m_conn, "DO $$ BEGIN RAISE EXCEPTION 'Depois da reconexão.'; END $$"); });
    QCOMPARE(driver.shown("TF_Erro"), 2);
    QCOMPARE(again.memo, QString("Depois da reconexão."));
  }

  void afterDestroyTheCommandGuardShowsPlainMessages() {
    // Once the dialog is destroyed, F_Erro() is null and runGuarded falls back to a plain message
    // box.
    morva::boundary::destroyErrorDialog();
    QVERIFY(!F_Erro());
    morva::ui::testing::ScriptedDialogService dialogs;
    morva::ui::runGuarded([] { throw std::runtime_error("Falha sem diálogo."); });
    QCOMPARE(dialogs.messageTexts(), QStringList{"Falha sem diálogo."});
  }

  // --- CTB_ONLINE ------------------------------------------------------------

  void accountingFailuresListTheInconsistencies_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("rows");
    // "CTB_ONLINE" is found at any position in the message. With an empty table no list window
    // opens.
    QTest::newRow("empty list, marker in the middle") << "ERROR:  P0001: Falha CTB_ONLINE: lançamento" << 0;
    QTest::newRow("two inconsistencies, marker at the end") << "Contabilização falhou CTB_ONLINE" << 2;
  }
  void accountingFailuresListTheInconsistencies() {
    QFETCH(QString, message);
    QFETCH(int, rows);
    // Statement-level triggers note every UPDATE and DELETE the blocks run
    // on the table, also when they touch no row.
    m_db->exec(R"(
      CREATE TABLE public.ctb_log (seq serial PRIMARY KEY, op text NOT NULL);
      CREATE FUNCTION public.ctb_log_op() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS $$
      BEGIN INSERT INTO public.ctb_log (op) VALUES (TG_OP); RETURN NULL; END $$;
      CREATE TRIGGER ctb_log AFTER UPDATE OR DELETE ON morva_fis.inconsistencia_contabilizacao
        FOR EACH STATEMENT EXECUTE FUNCTION public.ctb_log_op();)");
    // The two rows are inserted with the later date first, and one of them has no company.
    if (rows > 0)
      m_db->exec(R"(
        INSERT INTO morva_fis.inconsistencia_contabilizacao
          (codigo_empresa, data, chave, especie, documento, descricao_erro) VALUES
          (2, TIMESTAMP '2026-03-02 10:00:00', 'NF 77', 'NFE', '77', 'Conta sem centro de custo'),
          (NULL, TIMESTAMP '2026-03-01 08:30:00', 'NF 12', 'NFE', '12', 'Conta contábil inativa'))");
    // This is preset to show that the accounting path leaves TF_Erro's technical text untouched.
    F_Erro()->sMensagemTecnica = "falha anterior";

    ModalDriver driver;
    QStringList shownRows, titles;
    QString caption, footer, empresa, periodo;
    if (rows > 0)
      driver.expect("TF_ProcessarContabilizacaoInconsistencia", [&](QWidget* w) {
        auto* f = qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(w);
        caption = f->windowTitle();
        auto* grid = f->findChild<QTableView*>("cxGrid1");
        for (int c = 0; c < grid->model()->columnCount(); ++c)
          titles << grid->model()->headerData(c, Qt::Horizontal).toString();
        for (int r = 0; r < grid->model()->rowCount(); ++r) {
          QStringList cells;
          for (int c = 0; c < grid->model()->columnCount(); ++c) cells << grid->model()->index(r, c).data().toString();
          shownRows << cells.join('|');
        }
        footer = f->findChild<QLabel*>("cxGrid1Total")->text();
        empresa = f->sEmpresaContabil;
        periodo = f->sPeriodoContabil;
        QVERIFY(ModalDriver::activate(f));
        QTest::keyClick(grid, Qt::Key_Escape);
      });

    morva::ui::testing::ScriptedDialogService dialogs;
    QVERIFY(!morva::ui::runGuarded([&] { throw std::runtime_error(message.toStdString()); }));

    QCOMPARE(driver.shown("TF_Erro"), 0);
    QCOMPARE(driver.shown("TF_ProcessarContabilizacaoInconsistencia"), rows > 0 ? 1 : 0);
    QCOMPARE(driver.leftOpen(), 0);
    QVERIFY(dialogs.dialogs().isEmpty());
    QCOMPARE(F_Erro()->sMensagemTecnica, QString("falha anterior"));
    // grava_inconsistencia, then zera_inconsistencia and the DELETE of the table.
    QCOMPARE(m_db->rows("SELECT op FROM public.ctb_log ORDER BY seq"), (QStringList{"UPDATE", "DELETE", "DELETE"}));
    // The table is emptied whether or not the list was shown.
    QCOMPARE(m_db->scalar("SELECT count(*) FROM morva_fis.inconsistencia_contabilizacao").toInt(), 0);
    // With no rows there is no list to check.
    if (rows == 0) return;

    QCOMPARE(caption, QString("Inconsistências Contábeis"));
    QCOMPARE(titles, (QStringList{"Empresa", "Data", "Chave", "Espécie", "Documento", "Descrição"}));
    // By date; the row written without a company belongs to the session's.
    QCOMPARE(shownRows, (QStringList{"1|01/03/2026 08:30:00|NF 12|NFE|12|Conta contábil inativa",
                                     "2|02/03/2026 10:00:00|NF 77|NFE|77|Conta sem centro de custo"}));
    QCOMPARE(footer, QString("Total:2"));
    // The company name shown is that of the session's company.
    QCOMPARE(empresa, QString("MORVA ALIMENTOS S.A."));
    // The period runs from today to today, taken from the server clock in the DD/MM/YYYY format.
    const QString today = m_db->scalar("SELECT to_char(LOCALTIMESTAMP, 'DD/MM/YYYY')").toString();
    QCOMPARE(periodo, today + " a " + today);
  }

  // A marker in other letters is an ordinary failure.
  void theMarkerIsCaseSensitive() {
    ModalDriver driver;
    Seen seen;
    driver.expect("TF_Erro", readAndCloseWithEnter(seen));
    // Lower case does not match the marker, so the ordinary error dialog shows the text.
    morva::ui::runGuarded([] { throw std::runtime_error("falha ctb_online"); });
    QCOMPARE(driver.shown("TF_Erro"), 1);
    QCOMPARE(seen.memo, QString("falha ctb_online"));
  }

  // The list's own query fails: the list is still emptied, and the original
  // failure reaches the user as a plain message.
  void aFailingListStillEmptiesTheTable() {
    // Renaming descricao_erro makes the list's query fail while one row still exists.
    m_db->exec(R"(
      INSERT INTO morva_fis.inconsistencia_contabilizacao (codigo_empresa, chave) VALUES (1, 'X');
      ALTER TABLE morva_fis.inconsistencia_contabilizacao RENAME COLUMN descricao_erro TO descricao_antiga;)");
    ModalDriver driver;
    morva::ui::testing::ScriptedDialogService dialogs;
    // Expects the handler's warning about its own failure.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the error handler failed"));
    QVERIFY(!morva::ui::runGuarded([] { throw std::runtime_error("CTB_ONLINE: lote 5"); }));
    QCOMPARE(driver.shown("TF_ProcessarContabilizacaoInconsistencia"), 0);
    QCOMPARE(driver.shown("TF_Erro"), 0);
    QCOMPARE(m_db->scalar("SELECT count(*) FROM morva_fis.inconsistencia_contabilizacao").toInt(), 0);
    // The original failure text reaches the plain message box.
    QCOMPARE(dialogs.messageTexts(), QStringList{"CTB_ONLINE: lote 5"});
  }

  void printGoesToTheInstalledHandler() {
    int printed = 0;
    QString empresa;
    // The print handler is static and captures locals by reference, so it is cleared before they
    // go out of scope.
    TF_ProcessarContabilizacaoInconsistencia::setPrintHandler(
        [&](TF_ProcessarContabilizacaoInconsistencia& f) { ++printed; empresa = f.sEmpresaContabil; });
    TF_ProcessarContabilizacaoInconsistencia form;
    auto* b = form.findChild<QToolButton*>("B_Imprime");
    QCOMPARE(b->text(), QString("&Imprime"));
    QCOMPARE(b->toolTip(), QString("Imprimir o relatório"));
    b->click();
    // With no handler installed, the second click does nothing, so printed stays 1.
    TF_ProcessarContabilizacaoInconsistencia::setPrintHandler({});
    b->click();
    QCOMPARE(printed, 1);
    QCOMPARE(empresa, QString("MORVA ALIMENTOS S.A."));
  }
};

// QTEST_MAIN provides the QApplication that the widgets and the clipboard need.
QTEST_MAIN(TestErrorDialog)
#include "test_error_dialog.moc"
