// The lookup searches against the reference database: the statements they
// run, the bound search word, ordering by a column title, the values they
// return, and the shared instances.
#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include "framework/lookups/SharedLookups.h"
#include "framework/lookups/TF_PesquisaGlobal.h"
#include "framework/lookups/TF_PesquisaGlobal2.h"
#include "framework/lookups/TF_PesquisaGlobal5.h"
#include "framework/lookups/TF_PesquisaGlobal5Report.h"
#include "platform/db/Query.h"
#include "platform/i18n/LanguageDispatcher.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "tests/framework/filters/FilterFixture.h"

using morva::db::Query;
using morva::test::whenShown;
using morva::ui::testing::ScriptedDialogService;

namespace {

const QString kPeople = QStringLiteral("select codigo, nome, data, valor from fx_pessoa");

// Reads the chosen column of every row as text, in the query's current row order, so a whole
// result set can be compared with one QCOMPARE; a query with no rows gives an empty list.
QStringList codes(Query& q, int column = 0) {
  QStringList out;
  for (int r = 0; r < q.recordCount(); ++r) out << q.value(r, column).toString();
  return out;
}

// Clicks 4 pixels right of the section's left edge and halfway down the header.
// sectionViewportPosition accounts for horizontal scrolling, so the click lands on that column's
// title rather than on a neighbour or a resize handle.
void clickTitle(QTableView* grid, int column) {
  QHeaderView* h = grid->horizontalHeader();
  QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(column) + 4, h->height() / 2));
}

// Picks the entry by its visible text. When the text is absent, QVERIFY2 records a failure that
// names the text and returns from this helper only, so the calling lambda carries on.
void choose(QComboBox* combo, const QString& text) {
  const int i = combo->findText(text);
  QVERIFY2(i >= 0, qPrintable(text));
  combo->setCurrentIndex(i);
}

// Key presses and focus checks need the form to be the active window; this returns false if
// activation does not arrive before QTest's timeout.
bool activate(QWidget* w) {
  w->activateWindow();
  return QTest::qWaitForWindowActive(w);
}

}  // namespace

class TestLookups : public QObject {
  Q_OBJECT
private slots:
  // Runs once, before the first test slot, so every lookup formats dates the same way.
  void initTestCase() { morva::applyShortDateFormat(); }

  void pesquisaGlobalSearchModes();
  void pesquisaGlobalWithoutPanelAndCancel();
  void pesquisaGlobalTitleClicks();
  void pesquisaGlobalRefusedOrdering();

  void wrappedSearchReplacesTheCondition();
  void wrappedColumnAndWord_data();
  void wrappedColumnAndWord();
  void enterInTheGridConfirms();

  void generation5OneRowReturnsAtOnce();
  void generation5HidesRowId();

  void reportLookupSelection();
  void sharedInstances();
  void englishTextsKeepTheOperators();
};

// --- TF_PesquisaGlobal -------------------------------------------------------------------------

void TestLookups::pesquisaGlobalSearchModes() {
  BUYER_SESSION(s);
  // Collects message boxes instead of showing them; an empty dialogs() list at the end proves no
  // error was raised.
  ScriptedDialogService dialogs;
  TF_PesquisaGlobal f;
  // The condition binds :WordSearch, so each search changes only the bound value and the statement
  // text stays as given.
  f.Query->setSql({"select codigo, nome from fx_pessoa", " where upper(nome) like :WordSearch", " order by codigo"});
  // ResultField counts from 1: field 2 is nome, which is why the result is BRUNA and GetResults(1)
  // is its codigo, 4.
  f.ResultField = 2;
  f.WordSearch = true;
  QString firstBound;
  QStringList all, contents, begins, ends;
  // whenShown must be registered before Open, because Open is modal and the lambda runs only once
  // the form is visible.
  whenShown(&f, [&] {
    // Before any search the bound value is "%%", so the opening list holds all five rows.
    firstBound = f.Query->paramByName("WordSearch").asString();
    all = codes(*f.Query);
    // The surrounding spaces are dropped and the quote is matched as data: only row 3 contains
    // O'B.
    f.Word_Search->setText(" o'b ");
    f.B_Pesquisa->click();
    contents = codes(*f.Query);
    // With the second option the word must begin the name and with the third it must end it, as
    // the begins and ends expectations show.
    f.RadioButton2->setChecked(true);
    f.Word_Search->setText("ab");
    f.B_Pesquisa->click();
    begins = codes(*f.Query);
    f.RadioButton3->setChecked(true);
    f.Word_Search->setText("na");
    f.B_Pesquisa->click();
    ends = codes(*f.Query);
    // After the last search row 4 is the only and current row, so confirming returns its values.
    f.B_OK->click();
  });
  QVariant result;
  QVERIFY(f.Open(result));
  QCOMPARE(firstBound, QStringLiteral("%%"));
  QCOMPARE(all, QStringList({"1", "2", "3", "4", "5"}));
  QCOMPARE(contents, QStringList({"3"}));  // the quote is a bound value, never SQL
  QCOMPARE(begins, QStringList({"1", "2"}));
  QCOMPARE(ends, QStringList({"4"}));
  QCOMPARE(result.toString(), QStringLiteral("BRUNA"));
  QCOMPARE(f.GetResults(1).toInt(), 4);
  QCOMPARE(f.GetResults(2).toString(), QStringLiteral("BRUNA"));
  // Open closes the query before it returns.
  QVERIFY(!f.Query->isActive());
  QVERIFY(dialogs.dialogs().isEmpty());
}

void TestLookups::pesquisaGlobalWithoutPanelAndCancel() {
  BUYER_SESSION(s);
  ScriptedDialogService dialogs;
  TF_PesquisaGlobal f;
  f.Query->setSql({"select codigo, nome from fx_pessoa where nome like :WordSearch order by codigo"});
  // With WordSearch false, the caller's own bound value is kept and the search panel and search
  // action are hidden or disabled.
  f.Query->paramByName("WordSearch").setAsString("A%");
  f.ResultField = 1;
  f.WordSearch = false;
  QLineEdit callerField;
  callerField.setText("7");
  bool panelShown = true, searchEnabled = true;
  QStringList rows;
  whenShown(&f, [&] {
    panelShown = f.Panel1->isVisible();
    searchEnabled = f.Pesquisar1->isEnabled();
    rows = codes(*f.Query);
    f.B_Cancela->click();
  });
  // The result is preset to 99 to prove that cancelling clears it to null instead of leaving the
  // old value.
  QVariant result = 99;
  const bool chosen = f.Open(result);
  // Copying the result back only when it is non-null keeps the caller's "7" after a cancel.
  if (!result.isNull()) callerField.setText(result.toString());
  QVERIFY(!chosen);
  QVERIFY(result.isNull());
  QCOMPARE(callerField.text(), QStringLiteral("7"));
  QVERIFY(!panelShown);
  QVERIFY(!searchEnabled);
  QCOMPARE(rows, QStringList({"1", "2"}));
}

void TestLookups::pesquisaGlobalTitleClicks() {
  BUYER_SESSION(s);
  ScriptedDialogService dialogs;
  TF_PesquisaGlobal f;
  // This statement has no ordering; a title click appends one after the parts, which are joined
  // with a newline.
  f.Query->setSql({"select codigo, nome from fx_pessoa", " where upper(nome) like :WordSearch"});
  f.ResultField = 1;
  f.WordSearch = true;
  QString firstSql, secondSql;
  QStringList firstRows, secondRows, afterSearch;
  whenShown(&f, [&] {
    // The first click on a column orders it ascending and the second click on the same column
    // switches to descending, each with a marker comment after the clause.
    clickTitle(f.DBGrid1, 0);
    firstSql = f.Query->sqlText();
    firstRows = codes(*f.Query);
    clickTitle(f.DBGrid1, 0);
    secondSql = f.Query->sqlText();
    secondRows = codes(*f.Query);
    f.Word_Search->setText("AB");
    f.B_Pesquisa->click();  // the ordering stays with the new word
    // The descending order survives the search, so the rows that contain AB come back as 2 then 1.
    afterSearch = codes(*f.Query);
  });
  QVariant result;
  f.Open(result);
  QCOMPARE(firstSql, QStringLiteral("select codigo, nome from fx_pessoa\n where upper(nome) like :WordSearch"
                                    " order by \"codigo\" ASC /* ORDER ASC */"));
  QCOMPARE(firstRows, QStringList({"1", "2", "3", "4", "5"}));
  QCOMPARE(secondSql, QStringLiteral("select codigo, nome from fx_pessoa\n where upper(nome) like :WordSearch"
                                     " order by \"codigo\" DESC /* ORDER DESC */"));
  QCOMPARE(secondRows, QStringList({"5", "4", "3", "2", "1"}));
  QCOMPARE(afterSearch, QStringList({"2", "1"}));
  QVERIFY(dialogs.dialogs().isEmpty());
}

void TestLookups::pesquisaGlobalRefusedOrdering() {
  BUYER_SESSION(s);
  ScriptedDialogService dialogs;
  QVERIFY(s.conn->startTransaction());
  TF_PesquisaGlobal f;
  // PostgreSQL has no ordering for json, so ordering by the extra column makes the server reject
  // the statement.
  const QString sql = QStringLiteral("select codigo, CAST('{}' AS json) AS extra from fx_pessoa order by codigo");
  f.Query->setSqlText(sql);
  f.ResultField = 1;
  f.WordSearch = false;
  QString after;
  int rows = 0;
  whenShown(&f, [&] {
    clickTitle(f.DBGrid1, 1);  // json has no ordering
    after = f.Query->sqlText();
    rows = f.Query->isActive() ? f.Query->recordCount() : -1;
  });
  QVariant result;
  f.Open(result);
  // A refused ordering gives exactly one message, restores the original text and reopens the query
  // with all five rows.
  QCOMPARE(dialogs.messageTexts(), QStringList({"Erro no filtro!"}));
  QCOMPARE(after, sql);
  QCOMPARE(rows, 5);
  s.conn->execute("SELECT 1");  // the session's transaction is still usable
  s.conn->commit();
}

// --- TF_PesquisaGlobal2 -------------------------------------------------------------------------

void TestLookups::wrappedSearchReplacesTheCondition() {
  BUYER_SESSION(s);
  ScriptedDialogService dialogs;
  TF_PesquisaGlobal2 f;
  QStringList opened, firstSearch, secondSearch, ordered, searchAfterOrder;
  QStringList firstRows, secondRows, orderedRows;
  QString bound, chosenOperator, chosenField;
  whenShown(&f, [&] {
    // The given statement is wrapped as a subquery, and marker comments reserve the places where
    // the WHERE and ORDER BY lines go.
    opened = f.Query->sql();
    chosenField = f.ComboBox1->currentText();
    chosenOperator = f.ComboBox2->currentText();
    // The spaces are trimmed, the word is upper-cased and the begins-with operator appends %, so
    // the bound value becomes "AB%".
    f.Word_Search->setText(" ab ");
    f.B_Pesquisa->click();
    firstSearch = f.Query->sql();
    firstRows = codes(*f.Query);
    bound = f.Query->paramByName("WordSearch").asString();
    // Changing only the operator and the word leaves the statement unchanged (secondSearch equals
    // firstSearch); only the bound value differs.
    choose(f.ComboBox2, "Contendo");
    f.Word_Search->setText("bri");
    f.B_Pesquisa->click();
    secondSearch = f.Query->sql();
    secondRows = codes(*f.Query);
    // Ordering adds its own line after the ORDER BY marker and leaves the WHERE line in place.
    clickTitle(f.DBGrid1, 0);
    ordered = f.Query->sql();
    choose(f.ComboBox2, "Iniciado");
    // An empty word still searches, and the statement keeps both the WHERE and ORDER BY lines.
    f.Word_Search->setText("");
    f.B_Pesquisa->click();
    searchAfterOrder = f.Query->sql();
    clickTitle(f.DBGrid1, 0);  // always ascending
    orderedRows = codes(*f.Query);
  });
  QVariant result = 1;
  // The lambda never confirms, so Open returns false and the preset 1 becomes null. The last
  // argument picks the search column by 1-based position: 2 is nome here.
  QVERIFY(!f.Open(kPeople, 1, result, pgWordSearch, 2, 2));
  QVERIFY(result.isNull());
  const QStringList head{"SELECT * FROM (", kPeople, ") X"};
  QCOMPARE(opened, head + QStringList({"/* Clausula WHERE */", "/* Clausula ORDER BY */"}));
  QCOMPARE(chosenField, QStringLiteral("nome"));
  QCOMPARE(chosenOperator, QStringLiteral("Iniciado"));
  QCOMPARE(firstSearch, head + QStringList({"/* Clausula WHERE */", "WHERE Upper(\"nome\") LIKE :WordSearch",
                                            "/* Clausula ORDER BY */"}));
  QCOMPARE(bound, QStringLiteral("AB%"));
  QCOMPARE(firstRows, QStringList({"1", "2"}));
  QCOMPARE(secondSearch, firstSearch);
  QCOMPARE(secondRows, QStringList({"3"}));
  QCOMPARE(ordered, firstSearch + QStringList({"ORDER BY \"codigo\""}));
  QCOMPARE(searchAfterOrder, ordered);
  QCOMPARE(orderedRows, QStringList({"1", "2", "3", "4", "5"}));
  QVERIFY(dialogs.dialogs().isEmpty());
}

// Each row checks the condition line written for one letter-case option, column and operator, the
// value bound for it and the codes it finds.
void TestLookups::wrappedColumnAndWord_data() {
  QTest::addColumn<QString>("letterCase");
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("op");
  QTest::addColumn<QString>("word");
  QTest::addColumn<QString>("line");
  QTest::addColumn<QString>("bound");
  QTest::addColumn<QStringList>("rows");
  // The two rows differ only in letter case: Lower() with a lower-cased word finds row 5, while
  // the identical option adds no function, binds the word as typed and finds nothing.
  QTest::newRow("lower case") << "RadioMinuscula" << "nome" << "Contendo" << "CAR"
                              << "WHERE Lower(\"nome\") LIKE :WordSearch" << "%car%" << QStringList{"5"};
  QTest::newRow("identical") << "RadioIdentico" << "nome" << "Contendo" << "CAR"
                             << "WHERE \"nome\" LIKE :WordSearch" << "%CAR%" << QStringList{};
  // With = no wildcard is added, and the quote travels only in the bound value.
  QTest::newRow("quote in the word") << "RadioMaiuscula" << "nome" << "=" << "o'brien"
                                     << "WHERE Upper(\"nome\") = :WordSearch" << "O'BRIEN" << QStringList{"3"};
  // A non-text column is cast to VARCHAR before a text function is applied, and the ends-with
  // operator puts % in front: "%4".
  QTest::newRow("number as text") << "RadioMaiuscula" << "codigo" << "Finalizado" << "4"
                                  << "WHERE Upper(CAST(\"codigo\" AS VARCHAR)) LIKE :WordSearch" << "%4"
                                  << QStringList{"4"};
  // With the identical option and a comparison operator there is no cast and no wildcard, so "3"
  // is compared as a number and finds 4 and 5.
  QTest::newRow("number as number") << "RadioIdentico" << "codigo" << ">" << "3"
                                    << "WHERE \"codigo\" > :WordSearch" << "3" << QStringList{"4", "5"};
  // A date column is turned into text with TO_CHAR in DD/MM/YYYY form, so "/02/" with the
  // containing operator becomes "%/02/%".
  QTest::newRow("date as text") << "RadioMaiuscula" << "data" << "Contendo" << "/02/"
                                << "WHERE Upper(TO_CHAR(\"data\", 'DD/MM/YYYY')) LIKE :WordSearch" << "%/02/%"
                                << QStringList{"2", "3"};
}

void TestLookups::wrappedColumnAndWord() {
  QFETCH(QString, letterCase);
  QFETCH(QString, field);
  QFETCH(QString, op);
  QFETCH(QString, word);
  QFETCH(QString, line);
  QFETCH(QString, bound);
  QFETCH(QStringList, rows);
  BUYER_SESSION(s);
  ScriptedDialogService dialogs;
  TF_PesquisaGlobal2 f;
  QString written, boundValue;
  QStringList found;
  whenShown(&f, [&] {
    f.findChild<QRadioButton*>(letterCase)->setChecked(true);
    choose(f.ComboBox1, field);
    choose(f.ComboBox2, op);
    f.Word_Search->setText(word);
    f.B_Pesquisa->click();
    // The wrapper takes three entries and the WHERE marker the fourth, so index 4 is the written
    // condition; value() gives an empty string if it is missing.
    written = f.Query->sql().value(4);
    boundValue = f.Query->paramByName("WordSearch").asString();
    found = codes(*f.Query);
  });
  QVariant result;
  // The order by inside the subquery fixes the row order that the expected rows depend on.
  f.Open(kPeople + " order by codigo", 1, result);
  // On failure the collected messages are joined into the failure text.
  QVERIFY2(dialogs.dialogs().isEmpty(), qPrintable(dialogs.messageTexts().join('|')));
  QCOMPARE(written, line);
  QCOMPARE(boundValue, bound);
  QCOMPARE(found, rows);
}

void TestLookups::enterInTheGridConfirms() {
  BUYER_SESSION(s);
  ScriptedDialogService dialogs;
  TF_PesquisaGlobal2 f;
  bool searched = false;
  whenShown(&f, [&] {
    // hasFocus() is false in an inactive window, so the focus check below needs activation first.
    QVERIFY(activate(&f));
    f.Word_Search->setFocus();
    f.Word_Search->setText("bru");
    QTest::keyClick(f.Word_Search, Qt::Key_Return);  // searches and moves to the grid
    searched = f.Query->recordCount() == 1 && f.DBGrid1->hasFocus();
    // Return in the grid confirms the current row, and Open gives back codigo 4 for BRUNA.
    QTest::keyClick(f.DBGrid1, Qt::Key_Return);
  });
  QVariant result;
  QVERIFY(f.Open(kPeople, 1, result, pgWordSearch, 1, 2));
  QVERIFY(searched);
  QCOMPARE(result.toInt(), 4);
}

// --- TF_PesquisaGlobal5 -------------------------------------------------------------------------

void TestLookups::generation5OneRowReturnsAtOnce() {
  BUYER_SESSION(s);
  ScriptedDialogService dialogs;
  TF_PesquisaGlobal5 f;
  QStringList opened, initialRows;
  bool disabledWhenEmpty = false, enabledWithWord = false;
  int rowsFound = 0;
  whenShown(&f, [&] {
    // The field named in Open ("nome") already orders the opening list, after the ORDER BY marker.
    opened = f.Query->sql();
    initialRows = codes(*f.Query);
    // Find is enabled only while the word is non-empty.
    f.Word_Search->clear();
    disabledWhenEmpty = !f.B_Localiza->isEnabled();
    f.Word_Search->setText("b");
    enabledWithWord = f.B_Localiza->isEnabled();
    f.B_Localiza->click();  // names beginning with B: BRUNA only
    rowsFound = f.Query->recordCount();
  });
  QVariant result;
  // A search that leaves exactly one row confirms that row at once, so Open returns true with nome
  // BRUNA and no OK click is needed.
  const bool chosen = f.Open(kPeople, 2, result, "nome", pgWordSearch, 1, 2);
  QCOMPARE(opened, QStringList({"SELECT * FROM (", kPeople, ") X", "/* Clausula WHERE */", "/* Clausula ORDER BY */",
                                "ORDER BY \"nome\""}));
  QCOMPARE(initialRows.size(), 5);
  QVERIFY(disabledWhenEmpty);
  QVERIFY(enabledWithWord);
  QCOMPARE(rowsFound, 1);
  QVERIFY(chosen);
  QCOMPARE(result.toString(), QStringLiteral("BRUNA"));

  // Two rows: the list stays, on the first of them, until the user chooses.
  TF_PesquisaGlobal5 g;
  bool openAfterSearch = false;
  int current = -1;
  QStringList found;
  whenShown(&g, [&] {
    // The current row is moved to the last row before searching to show that the search resets it.
    g.Query->setCurrentRow(4);
    g.Word_Search->setText("ab");
    g.B_Localiza->click();
    openAfterSearch = g.isVisible();
    current = g.Query->currentRow();
    found = codes(*g.Query);
  });
  // With two rows found the form stays open on row 0 and nothing is chosen, so Open returns false
  // with a null result.
  QVERIFY(!g.Open(kPeople, 1, result, "codigo", pgWordSearch, 1, 2));
  QVERIFY(openAfterSearch);
  QCOMPARE(found, QStringList({"1", "2"}));
  QCOMPARE(current, 0);
  QVERIFY(result.isNull());
}

void TestLookups::generation5HidesRowId() {
  BUYER_SESSION(s);
  ScriptedDialogService dialogs;
  TF_PesquisaGlobal5 f;
  const QString sql = QStringLiteral("select CAST(ctid AS VARCHAR) AS rowid, codigo, nome from fx_pessoa");
  QStringList fields;
  bool hiddenAtOpen = false, hiddenAfterSearch = false;
  QString chosenField;
  whenShown(&f, [&] {
    // The rowid column is left out of the field choices, so position 3 in Open's last argument
    // still selects nome.
    for (int i = 0; i < f.ComboBox1->count(); ++i) fields << f.ComboBox1->itemText(i);
    chosenField = f.ComboBox1->currentText();
    hiddenAtOpen = f.DBGrid1->isColumnHidden(0);
    f.Word_Search->setText("a");
    choose(f.ComboBox2, "Contendo");
    f.B_Localiza->click();
    // The grid hides column 0 both when opening and after a search rebuilds the query, while the
    // codigo column stays visible.
    hiddenAfterSearch = f.DBGrid1->isColumnHidden(0) && !f.DBGrid1->isColumnHidden(1);
  });
  QVariant result;
  f.Open(sql, 2, result, {}, pgWordSearch, 1, 3);
  QCOMPARE(fields, QStringList({"codigo", "nome"}));
  QCOMPARE(chosenField, QStringLiteral("nome"));
  QVERIFY(hiddenAtOpen);
  QVERIFY(hiddenAfterSearch);
}

// --- TF_PesquisaGlobal5Report -------------------------------------------------------------------

void TestLookups::reportLookupSelection() {
  BUYER_SESSION(s);
  ScriptedDialogService dialogs;
  TF_PesquisaGlobal5Report f;
  // The report lookup takes its statement and fields from parametrosPesquisa instead of Open
  // arguments, and the same form is opened four times below.
  f.parametrosPesquisa.sql = QStringLiteral("select codigo, nome, ativo from fx_pessoa order by codigo");
  f.parametrosPesquisa.ResultField = 1;
  f.parametrosPesquisa.DefaultField = 2;
  f.parametrosPesquisa.utilizaMultiplasSelecao = true;

  bool activeShown = false;
  QStringList inactiveRows;
  whenShown(&f, [&] {
    activeShown = f.cbAtivos->isVisible() && f.cbInativos->isVisible();
    QAbstractItemModel* m = f.DBGrid1->model();
    // Ticking model rows 1 and 3 (counted from 0) selects codes 2 and 4.
    m->setData(m->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    m->setData(m->index(3, 0), Qt::Checked, Qt::CheckStateRole);
    // Inverting twice restores the same selection, so the result is still 2 and 4.
    f.B_InverterSelecao->click();
    f.B_InverterSelecao->click();
    f.B_OK->click();
  });
  // With multiple selection, Open returns the ResultField value of every ticked row as text.
  QCOMPARE(f.Open(), QStringList({"2", "4"}));
  QVERIFY(activeShown);

  whenShown(&f, [&] {
    // Clearing the active filter requeries so that only inactive rows remain; column 1 of the
    // report's query holds the codes.
    f.cbAtivos->setChecked(false);
    inactiveRows = codes(*f.Query, 1);
    f.B_SelecionarTodos->click();
    f.B_OK->click();
  });
  QCOMPARE(f.Open(), QStringList({"3", "5"}));
  QCOMPARE(inactiveRows, QStringList({"3", "5"}));

  whenShown(&f, [&] {
    f.B_SelecionarTodos->click();
    // Cancelling returns an empty list even after everything was selected.
    f.B_Cancela->click();
  });
  QCOMPARE(f.Open(), QStringList());

  // Without multiple selection, Open returns only the current row: row 2 gives "3".
  f.parametrosPesquisa.utilizaMultiplasSelecao = false;
  whenShown(&f, [&] {
    f.Query->setCurrentRow(2);
    f.B_OK->click();
  });
  QCOMPARE(f.Open(), QStringList({"3"}));
}

// --- shared instances -----------------------------------------------------------------------------

void TestLookups::sharedInstances() {
  // No shared forms exist before creation.
  QVERIFY(!F_PesquisaGlobal());
  morva::framework::createSharedLookupForms();
  TF_PesquisaGlobal* first = F_PesquisaGlobal();
  QVERIFY(first && F_PesquisaGlobal2() && F_PesquisaGlobal5() && F_PesquisaGlobal5Report());
  // A second creation keeps the existing instances instead of replacing them.
  morva::framework::createSharedLookupForms();
  QCOMPARE(F_PesquisaGlobal(), first);

  // The QPointer turns null only if the widget is really deleted, not merely forgotten by the
  // accessor.
  QPointer<QWidget> watched = first;
  morva::framework::destroySharedLookupForms();
  QVERIFY(!F_PesquisaGlobal() && !F_PesquisaGlobal2() && !F_PesquisaGlobal5());
  QVERIFY(watched.isNull());
  // Destroying leaves the report form in place; it is gone only after the separate release call.
  QVERIFY(F_PesquisaGlobal5Report());  // the application lets this one go
  morva::framework::releaseSharedReportLookupForm();
  QVERIFY(!F_PesquisaGlobal5Report());
}

void TestLookups::englishTextsKeepTheOperators() {
  BUYER_SESSION(s);
  ScriptedDialogService dialogs;
  morva::i18n::LanguageDispatcher language;
  TF_PesquisaGlobal5 f;
  QString caption, operatorText;
  QStringList found;
  whenShown(&f, [&] {
    choose(f.ComboBox2, "Contendo");
    // Switching the language while the form is open retranslates its captions and operator list at
    // once.
    language.setActiveLanguage(morva::i18n::English);
    caption = f.B_Localiza->text();
    operatorText = f.ComboBox2->currentText();
    f.Word_Search->setText("r");
    f.B_Localiza->click();
    found = codes(*f.Query);
  });
  QVariant result;
  f.Open(kPeople + " order by codigo", 1, result, {}, pgWordSearch, 1, 2);
  // Portuguese is restored before the comparisons, because a failed QCOMPARE returns from the slot
  // and would otherwise leave English active.
  language.setActiveLanguage(morva::i18n::Portuguese);
  QCOMPARE(caption, QStringLiteral("&Find"));
  QCOMPARE(operatorText, QStringLiteral("Containing"));
  // The translated operator still searches as "containing": every name with R, rows 2 to 5.
  QCOMPARE(found, QStringList({"2", "3", "4", "5"}));  // names containing R
}

// QTEST_MAIN creates the application object and runs the private slots in the order they are
// declared.
QTEST_MAIN(TestLookups)
#include "test_lookups.moc"
