// The report-parameter form base (guarded buttons) and the consultation form
// base (ordering by a column, finishing a pending edit).
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include "framework/printing/TF_Consult_Form5.h"
#include "framework/printing/TF_Print_Form.h"
#include "platform/db/Query.h"
#include "platform/ui/grid/GridAdapter.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "tests/common/TestDatabase.h"

using namespace morva;
using morva::test::TestDatabase;

namespace {

// A report-parameter form whose "report" lets pending events run while it
// works, as making a report and showing the preview do.
class TF_Relatorio_Teste : public TF_Print_Form {
public:
  // The form's two child events both run report(), which lets the tests see which button reached
  // the form's code and in what order.
  TF_Relatorio_Teste() {
    setObjectName("F_Relatorio_Teste");
    // A line edit on the form's client area gives the tests a pending edit that a button click
    // should finish.
    edit = new QLineEdit(clientArea());
    edit->setObjectName("E_Periodo");
    EventoVisualizaFilho = [this] { report("visualiza"); };
    EventoImprimeFilho = [this] { report("imprime"); };
  }
  // Records the run, then processes pending events so that clicks posted earlier arrive while this
  // report is still running. It throws when fail is set, to test the failure path.
  void report(const QString& kind) {
    runs << kind;
    QCoreApplication::processEvents();
    if (fail) throw std::runtime_error("Falha ao gerar o relatório");
  }
  QLineEdit* edit;
  QStringList runs;
  bool fail = false;
};

// Queues a press and a release at the widget's centre. Nothing happens until events are processed,
// which here is inside report().
void postClick(QWidget* w) {
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                                                 Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton,
                                                 Qt::NoButton, Qt::NoModifier));
}

}  // namespace

class TestPrintForms : public QObject {
  Q_OBJECT
private slots:
  void secondClickWhileAReportRunsDoesNothing();
  void failingReportFreesTheButtons();
  void consultOrdersByTheClickedColumn_data();
  void consultOrdersByTheClickedColumn();
  void localizaFinishesThePendingEdit();
};

void TestPrintForms::secondClickWhileAReportRunsDoesNothing() {
  ui::testing::ScriptedDialogService dialogs;
  TF_Relatorio_Teste form;
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QVERIFY(form.B_Visualiza->isEnabled() && form.B_Imprime->isEnabled());
  QCOMPARE(form.windowTitle(), QString("Relatorio"));

  // A pending edit is finished before the report starts.
  form.edit->setFocus();
  QTest::keyClicks(form.edit, "01/2024");
  // The spy is created after the typing, so it counts only the finish caused by the button.
  QSignalSpy finished(form.edit, &QLineEdit::editingFinished);

  // A double click: the second click arrives while the first one's report runs.
  postClick(form.B_Visualiza);
  postClick(form.B_Imprime);
  QTest::mouseClick(form.B_Visualiza, Qt::LeftButton);
  QCOMPARE(form.runs, QStringList{"visualiza"});
  QCOMPARE(finished.count(), 1);
  // The guard flag is cleared once the report returns.
  QVERIFY(!form.BotaoClicado);

  // Once it has finished, the buttons work again.
  QTest::mouseClick(form.B_Imprime, Qt::LeftButton);
  QCOMPARE(form.runs, (QStringList{"visualiza", "imprime"}));
  QVERIFY(dialogs.dialogs().isEmpty());
}

void TestPrintForms::failingReportFreesTheButtons() {
  ui::testing::ScriptedDialogService dialogs;
  TF_Relatorio_Teste form;
  form.fail = true;
  form.show();
  QTest::mouseClick(form.B_Visualiza, Qt::LeftButton);
  // The exception's message reaches the user through the dialog service, and the guard is still
  // released, so the next click runs.
  QCOMPARE(dialogs.messageTexts(), QStringList{"Falha ao gerar o relatório"});
  QVERIFY(!form.BotaoClicado);
  form.fail = false;
  QTest::mouseClick(form.B_Visualiza, Qt::LeftButton);
  QCOMPARE(form.runs, (QStringList{"visualiza", "visualiza"}));
}

// With markers missing, CliqueTitulo appends both marker comments and the ORDER BY. An earlier
// ORDER BY is replaced, while the WHERE block is kept as it was.
void TestPrintForms::consultOrdersByTheClickedColumn_data() {
  QTest::addColumn<QStringList>("sql");
  QTest::addColumn<QStringList>("expected");
  const QString select = "SELECT codigo, nome FROM consulta_teste";
  QTest::newRow("without markers") << QStringList{select}
                                   << QStringList{select, "/* Clausula WHERE */", "/* Clausula ORDER BY */",
                                                  "ORDER BY \"nome\""};
  QTest::newRow("with a former ordering")
      << QStringList{select, "/* Clausula WHERE */", "WHERE codigo < 100", "/* Clausula ORDER BY */",
                     "ORDER BY \"codigo\" DESC"}
      << QStringList{select, "/* Clausula WHERE */", "WHERE codigo < 100", "/* Clausula ORDER BY */",
                     "ORDER BY \"nome\""};
}

void TestPrintForms::consultOrdersByTheClickedColumn() {
  QFETCH(QStringList, sql);
  QFETCH(QStringList, expected);
  MORVA_TEST_DATABASE(db);
  db.exec("CREATE TABLE consulta_teste (codigo integer, nome varchar(20));"
          "INSERT INTO consulta_teste VALUES (1, 'Zinco'), (2, 'Alumínio'), (3, 'Madeira');");
  auto conn = db.connect();
  db::Query q;
  q.setConnection(conn.get());
  q.setSql(sql);
  q.open();
  QTableView grid;
  auto* adapter = new ui::GridAdapter(&grid, &q);
  adapter->addColumn("codigo", [] { return QString("Código"); });
  adapter->addColumn("nome", [] { return QString("Nome"); });

  TF_Consult_Form5 form;
  // Column 1 is "nome". The query is reopened ordered by that field, giving Alumínio, Madeira,
  // Zinco instead of insertion order.
  form.CliqueTitulo(&grid, 1);
  QCOMPARE(q.sql(), expected);
  QVERIFY(q.isActive());
  QStringList names;
  for (int r = 0; r < q.recordCount(); ++r) names << q.value(r, q.fieldByName("nome").index()).toString();
  QCOMPARE(names, (QStringList{"Alumínio", "Madeira", "Zinco"}));
}

void TestPrintForms::localizaFinishesThePendingEdit() {
  TF_Consult_Form5 form;
  auto* edit = new QLineEdit(form.clientArea());
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QCOMPARE(form.B_Localiza->text(), QString("&Localizar"));
  edit->setFocus();
  QTest::keyClicks(edit, "Madeira");
  QSignalSpy finished(edit, &QLineEdit::editingFinished);
  // Clicking Localizar finishes the typed edit exactly once and takes the focus away from the
  // edit.
  QTest::mouseClick(form.B_Localiza, Qt::LeftButton);
  QCOMPARE(finished.count(), 1);
  QVERIFY(!edit->hasFocus());
}

QTEST_MAIN(TestPrintForms)
#include "tst_print_forms.moc"
