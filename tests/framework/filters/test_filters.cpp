// The filter builders against the reference database: the SQL they write,
// the values typed into them, the trial of the new statement, and the
// OK/Cancel dialog base.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include "framework/filters/DBCtrlGrid.h"
#include "framework/filters/FilterSql.h"
#include "framework/filters/TFilter.h"
#include "framework/filters/TF_FiltroGlobal.h"
#include "framework/filters/TF_FiltroGlobal2.h"
#include "platform/db/Query.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "tests/framework/filters/FilterFixture.h"

using morva::db::Query;
using morva::framework::FormBase;
using morva::test::whenShown;
using morva::ui::testing::ScriptedDialogService;

namespace {

// The statement each generation-2 test starts from; expected results embed it verbatim, so the
// builder must copy SQL_MAINTABLE unchanged into "SELECT * FROM ( ... ) X".
const QString kPeople = QStringLiteral("select codigo, nome, data, valor from fx_pessoa");

// Opens the statement on the module alias, which resolves to a connection only while a
// BUYER_SESSION is alive, so each call must come after that macro in the test.
std::unique_ptr<Query> openPeople(const QString& sql = kPeople) {
  auto q = std::make_unique<Query>();
  q->setDatabaseName(QString::fromLatin1(morva::kDatabaseAlias));
  q->setSqlText(sql);
  q->open();
  return q;
}

// The codes of the rows a query holds, in order.
QStringList codes(Query& q) {
  QStringList out;
  // Column 0 is read as an integer and printed in decimal, so a numeric code of 4 compares as "4";
  // under "SELECT * FROM (...) X" the first column is still codigo.
  for (int r = 0; r < q.recordCount(); ++r) out << QString::number(q.value(r, 0).toLongLong());
  return out;
}

// Each call opens a fresh query, so running the same text again after an insert sees the new rows,
// as the backslash test relies on.
QStringList codesOf(const QString& sql) {
  auto q = openPeople(sql);
  return codes(*q);
}

// Qt::MatchExactly needs the exact text; on a missing name the check fails the test and returns
// from this helper only.
void selectField(QListWidget* list, const QString& name) {
  const auto items = list->findItems(name, Qt::MatchExactly);
  QVERIFY2(!items.isEmpty(), qPrintable(name));
  list->setCurrentItem(items.first());
  items.first()->setSelected(true);
}

// The generation-5 main query: markers and an ordering after them.
const QStringList kMainLines{QStringLiteral("SELECT codigo, nome, data, valor"),
                             QStringLiteral("  FROM fx_pessoa"),
                             QStringLiteral("/* Clausula WHERE */"),
                             QStringLiteral("/* Clausula ORDER BY */"),
                             QStringLiteral("ORDER BY codigo")};

// One row of the criteria grid; each member is written to the Q_Criterio column of the same name,
// all as text.
struct Criterion {
  QString conector, campo, operador, valor1, valor2;
};

void addCriteria(TF_FiltroGlobal2& f, const QList<Criterion>& rows) {
  // append needs an open dataset, so the criteria table is opened here if needed; a table already
  // open keeps its earlier rows and the new ones follow them.
  if (!f.Q_Criterio->isActive()) f.Q_Criterio->open();
  for (const Criterion& c : rows) {
    f.Q_Criterio->append();
    f.Q_Criterio->fieldByName("conector").setValue(c.conector);
    f.Q_Criterio->fieldByName("campo").setValue(c.campo);
    f.Q_Criterio->fieldByName("operador").setValue(c.operador);
    f.Q_Criterio->fieldByName("valor1").setValue(c.valor1);
    f.Q_Criterio->fieldByName("valor2").setValue(c.valor2);
    f.Q_Criterio->post();
  }
}

// Runs the generation-5 builder on the main query and confirms it with OK.
void runFiltro2(TF_FiltroGlobal2& f, Query& main, std::function<void()> steps = {}) {
  // Scheduled before Filtro, which runs the dialog's modal loop and returns only once it closes;
  // the steps run inside that loop, then OK is clicked, and whenShown cancels a dialog that OK
  // could not close.
  whenShown(&f, [&f, steps] {
    if (steps) steps();
    f.B_OK->click();
  });
  // Filtro rewrites and reopens the main query itself when OK succeeds; the tests read the outcome
  // back from main.sql() and f.OK.
  f.Filtro(&main);
}

void chooseOperator(TF_FiltroGlobal2& f, const QString& op) {
  // findText returns -1 for an unknown operator, which fails the check before an invalid index
  // reaches the combo box.
  const int i = f.DBComboBox2->findText(op);
  QVERIFY(i >= 0);
  f.DBComboBox2->setCurrentIndex(i);
  // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so it is
  // emitted here to run the builder's reaction to a chosen operator.
  emit f.DBComboBox2->activated(i);
}

}  // namespace

class TestFilters : public QObject {
  Q_OBJECT
private slots:
  // Applied once for the whole run; the date checks below type and expect DD/MM/YYYY values.
  void initTestCase() { morva::applyShortDateFormat(); }

  // --- generation 2 ---------------------------------------------------------------------
  void wrapperWithNothingChosen();
  void orderingDescendingThenAscending();
  void beginsWithTrimsTheWord();
  void quotedValueFindsItsRow();
  // QtTest runs the slot of the same name once per row added here, each time fetching
  // standard_conforming_strings from that row.
  void backslashValueIsDataUnderEitherSetting_data();
  void backslashValueIsDataUnderEitherSetting();
  void dateValues();
  void rejectedConditionKeepsTheDialogOpen();
  void hiddenFailureKeepsTheQuery();
  void conditionWithExtra_data();
  void conditionWithExtra();
  void parametersAreGivenBack();
  void operatorsNeedAField();
  void periodAndRestore();
  void orderingPage();

  // --- generation 5 ---------------------------------------------------------------------
  void rewriteAfterTheMarkers();
  void titleOrderingOfAFilteredStatement();
  void deletingEveryRowRemovesTheFilter();
  void criterionOperators_data();
  void criterionOperators();
  void invalidDateChangesNothing();
  void rejectedCriterionLeavesTheQuery();
  void newRowsAndEditingRules();
  void cancelKeepsTheQuery();

  // --- TFilter ----------------------------------------------------------------------------
  void tfilterButtonsAndEnter();
};

// ---------------------------------------------------------------------------------------------

void TestFilters::wrapperWithNothingChosen() {
  // No whenShown steps are scheduled: with the flag true Filtro builds the result without waiting
  // on the dialog, and nothing chosen still yields the wrapper with no where clause.
  BUYER_SESSION(s);
  ScriptedDialogService dialogs;
  auto q = openPeople();
  TF_FiltroGlobal f;
  f.SQL_MAINTABLE = q->sqlText();
  QString result;
  f.Filtro(q.get(), true, result);
  QCOMPARE(result, QStringLiteral("SELECT * FROM ( ") + kPeople + QStringLiteral(") X"));
  QCOMPARE(codesOf(result), QStringList({"1", "2", "3", "4", "5"}));
  // No message, input or other scripted dialog was raised on this path.
  QVERIFY(dialogs.dialogs().isEmpty());
}

void TestFilters::orderingDescendingThenAscending() {
  BUYER_SESSION(s);
  ScriptedDialogService dialogs;
  // DATA is a quoted alias in capitals; "DATA desc" must come out as "\"DATA\" desc", since
  // unquoted it would fold to lower case and miss the column, while NOME is left bare.
  const QString sql = QStringLiteral("select codigo, data as \"DATA\", nome from fx_pessoa");
  auto q = openPeople(sql);
  TF_FiltroGlobal f;
  f.SQL_MAINTABLE = sql;
  f.ListFieldOrderSelect->addItems({"DATA desc", "NOME"});
  QString result;
  f.Filtro(q.get(), true, result);
  // The ORDER BY marker is appended right after ") X", and items are joined by commas with no
  // space.
  QCOMPARE(result, QStringLiteral("SELECT * FROM ( ") + sql +
                       QStringLiteral(") X/* Clausula ORDER BY */ order by \"DATA\" desc,NOME"));
  // 15/02 (ABNER, O'BRIEN by name), 31/01, 10/01, 05/01
  QCOMPARE(codesOf(result), QStringList({"2", "3", "4", "1", "5"}));
}

void TestFilters::beginsWithTrimsTheWord() {
  BUYER_SESSION(s);
  ScriptedDialogService dialogs;
  // The scripted answer for the next input box; the spaces around AB are trimmed before the text
  // goes into the pattern.
  dialogs.answerInput(QStringLiteral("  AB  "));
  auto q = openPeople();
  TF_FiltroGlobal f;
  f.SQL_MAINTABLE = kPeople;
  QString memo;
  whenShown(&f, [&] {
    selectField(f.ListFieldWhere, "nome");
    f.B_IniciadoPor->click();
    // Read inside the loop, right after the click, to show the condition is written into MemoWhere
    // before OK; it begins with a space.
    memo = f.MemoWhere->toPlainText();
    f.B_OK->click();
  });
  QString result;
  f.Filtro(q.get(), false, result);
  QCOMPARE(memo, QStringLiteral(" \"nome\" like 'AB%'"));
  QCOMPARE(dialogs.last().caption, QStringLiteral("Iniciado por"));
  // The memo is wrapped as "where (" + memo + ")", so its leading space gives "( \"nome\"". ABEL
  // and ABNER match; BRUNA and lower-case carla do not start with AB.
  QCOMPARE(result, QStringLiteral("SELECT * FROM ( ") + kPeople + QStringLiteral(") X where ( \"nome\" like 'AB%')"));
  QCOMPARE(codesOf(result), QStringList({"1", "2"}));
}

void TestFilters::quotedValueFindsItsRow() {
  BUYER_SESSION(s);
  ScriptedDialogService dialogs;
  // Answers are used in order: the first goes to the = button, the second to the contains button.
  dialogs.answerInput(QStringLiteral("O'BRIEN")).answerInput(QStringLiteral("'%BRI"));
  auto q = openPeople();
  TF_FiltroGlobal f;
  f.SQL_MAINTABLE = kPeople;
  whenShown(&f, [&] {
    selectField(f.ListFieldWhere, "nome");
    f.B_Igual->click();
    // Joins the two conditions; the memo shows it as OR between them.
    f.B_OU->click();
    f.B_Contendo->click();
    f.B_OK->click();
  });
  QString result;
  f.Filtro(q.get(), false, result);
  // The quote is doubled in both literals, while the % typed by the user stays a wildcard inside
  // the contains pattern; only O'BRIEN matches either condition.
  QCOMPARE(f.MemoWhere->toPlainText(), QStringLiteral(" \"nome\" = 'O''BRIEN' OR  \"nome\" like '%''%BRI%'"));
  QCOMPARE(codesOf(result), QStringList({"3"}));
}

void TestFilters::backslashValueIsDataUnderEitherSetting_data() {
  QTest::addColumn<QString>("standardStrings");
  QTest::newRow("backslash plain") << "on";
  QTest::newRow("backslash an escape") << "off";
}

// A value typed under "=" stays a value, whether the server reads a backslash
// in a literal as an escape or as a plain character.
void TestFilters::backslashValueIsDataUnderEitherSetting() {
  QFETCH(QString, standardStrings);
  BUYER_SESSION(s);
  // Set on the buyer's connection, which the alias is registered to, so the filter's trial and
  // every codesOf below run under this setting.
  s.conn->execute(QStringLiteral("SET standard_conforming_strings = ") + standardStrings);
  ScriptedDialogService dialogs;
  dialogs.answerInput(QStringLiteral("x\\') OR true --"));
  auto q = openPeople();
  TF_FiltroGlobal f;
  f.SQL_MAINTABLE = kPeople;
  whenShown(&f, [&] {
    selectField(f.ListFieldWhere, "nome");
    f.B_Igual->click();
    f.B_OK->click();
  });
  QString result;
  f.Filtro(q.get(), false, result);
  QVERIFY2(f.MemoWhere->toPlainText().contains(QStringLiteral("\"nome\" =")), qPrintable(f.MemoWhere->toPlainText()));
  // No rows: the typed OR true is not read as SQL, else all five rows would come back.
  QCOMPARE(codesOf(result), QStringList());
  // The value is found as typed once a row holds it.
  s.db.exec(QStringLiteral("INSERT INTO public.fx_pessoa (codigo, nome) VALUES (6, 'x\\'') OR true --')"));
  QCOMPARE(codesOf(result), QStringList({"6"}));
}

void TestFilters::dateValues() {
  BUYER_SESSION(s);
  ScriptedDialogService dialogs;
  // The first answer, an impossible date, is refused; the second is taken even with a one-digit
  // month.
  dialogs.answerInput(QStringLiteral("31/02/2024")).answerInput(QStringLiteral("15/2/2024"));
  auto q = openPeople();
  TF_FiltroGlobal f;
  f.SQL_MAINTABLE = kPeople;
  // Existing memo text is kept, and the new condition is appended after a space.
  f.MemoWhere->setPlainText(QStringLiteral("1 = 1 AND"));
  QString afterInvalid;
  whenShown(&f, [&] {
    selectField(f.ListFieldWhere, "data");
    f.B_Igual->click();
    // Captured between the two clicks: the refused date leaves the memo untouched.
    afterInvalid = f.MemoWhere->toPlainText();
    f.B_Igual->click();
    f.B_OK->click();
  });
  QString result;
  f.Filtro(q.get(), false, result);
  QCOMPARE(afterInvalid, QStringLiteral("1 = 1 AND"));
  QCOMPARE(dialogs.messageTexts(), QStringList({QStringLiteral("Data Inválida!\n\rEstilo válido : DD/MM/AAAA")}));
  // The month is padded to two digits and the value passed through TO_DATE; 15/02/2024 matches
  // ABNER and O'BRIEN.
  QCOMPARE(f.MemoWhere->toPlainText(), QStringLiteral("1 = 1 AND \"data\" = TO_DATE('15/02/2024', 'DD-MM-YYYY')"));
  QCOMPARE(codesOf(result), QStringList({"2", "3"}));
}

void TestFilters::rejectedConditionKeepsTheDialogOpen() {
  BUYER_SESSION(s);
  ScriptedDialogService dialogs;
  auto q = openPeople();
  // A transaction of the session is open: the failed trial must not spoil it.
  QVERIFY(s.conn->startTransaction());
  TF_FiltroGlobal f;
  f.SQL_MAINTABLE = kPeople;
  // Invalid SQL: OK tries the statement on the server before closing.
  f.MemoWhere->setPlainText(QStringLiteral("nome = = 'x'"));
  bool openAfterFailure = false;
  whenShown(&f, [&] {
    // This OK fails its trial, shows the error and leaves the dialog open, so the steps can
    // correct the text and press OK again.
    f.B_OK->click();
    openAfterFailure = f.isVisible();
    f.MemoWhere->setPlainText(QStringLiteral("codigo = 4"));
    f.B_OK->click();
  });
  QString result;
  f.Filtro(q.get(), false, result);
  QVERIFY(openAfterFailure);
  const QStringList messages = dialogs.messageTexts();
  // Only the failed trial raised a message; the second OK succeeded silently.
  QCOMPARE(messages.size(), 1);
  QVERIFY2(messages[0].startsWith(
               QStringLiteral("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\rERROR:")),
           qPrintable(messages[0]));
  QVERIFY2(messages[0].contains(QStringLiteral("syntax error")), qPrintable(messages[0]));
  QCOMPARE(codesOf(result), QStringList({"4"}));
  // The failed trial left the session's transaction open, so it can still be committed.
  QVERIFY(s.conn->inTransaction());
  s.conn->commit();
}

void TestFilters::hiddenFailureKeepsTheQuery() {
  BUYER_SESSION(s);
  ScriptedDialogService dialogs;
  auto q = openPeople();
  TF_FiltroGlobal f;
  f.SQL_MAINTABLE = kPeople;
  // Unknown column: the trial fails even though the flag true shows no filter dialog.
  f.MemoWhere->setPlainText(QStringLiteral("no_such_column = 1"));
  QString result;
  f.Filtro(q.get(), true, result);
  // On failure the hidden path gives back SQL_MAINTABLE unchanged, not the wrapper, and still
  // reports the server error once.
  QCOMPARE(result, kPeople);
  QCOMPARE(dialogs.messageTexts().size(), 1);
  QVERIFY(dialogs.messageTexts()[0].contains(QStringLiteral("no_such_column")));
}

void TestFilters::conditionWithExtra_data() {
  QTest::addColumn<QString>("memo");
  QTest::addColumn<QString>("extra");
  QTest::addColumn<QString>("where");
  QTest::addColumn<QStringList>("rows");
  // Memo and CONDICAO_EXTRA each get their own parentheses and are joined by AND: codigo > 1 keeps
  // 2 to 5, and valor < 35 keeps 20 and 30, dropping 40 and the NULL.
  QTest::newRow("both") << "codigo > 1" << "valor < 35" << " where (codigo > 1) AND (valor < 35)"
                        << QStringList{"2", "3"};
  // An extra of only spaces is dropped, as is a memo of only a newline in the next row, so no
  // empty "()" appears.
  QTest::newRow("memo only") << "codigo > 3" << "  " << " where (codigo > 3)" << QStringList{"4", "5"};
  QTest::newRow("extra only") << "\n" << "codigo = 2" << " where (codigo = 2)" << QStringList{"2"};
}

void TestFilters::conditionWithExtra() {
  QFETCH(QString, memo);
  QFETCH(QString, extra);
  QFETCH(QString, where);
  QFETCH(QStringList, rows);
  BUYER_SESSION(s);
  ScriptedDialogService dialogs;
  auto q = openPeople();
  TF_FiltroGlobal f;
  f.SQL_MAINTABLE = kPeople;
  f.MemoWhere->setPlainText(memo);
  f.CONDICAO_EXTRA = extra;
  QString result;
  f.Filtro(q.get(), true, result);
  QCOMPARE(result, QStringLiteral("SELECT * FROM ( ") + kPeople + QStringLiteral(") X") + where);
  QCOMPARE(codesOf(result), rows);
}

void TestFilters::parametersAreGivenBack() {
  BUYER_SESSION(s);
  ScriptedDialogService dialogs;
  // A named parameter inside the statement; after wrapping it sits inside the sub-select and still
  // needs a value.
  const QString sql = kPeople + QStringLiteral(" where codigo >= :minimo");
  Query q;
  q.setDatabaseName(QString::fromLatin1(morva::kDatabaseAlias));
  q.setSqlText(sql);
  // Set before open, so the first result holds codes 3, 4 and 5.
  q.paramByName("minimo").setAsInteger(3);
  q.open();
  TF_FiltroGlobal f;
  f.SQL_MAINTABLE = sql;
  f.MemoWhere->setPlainText(QStringLiteral("\"nome\" like 'B%'"));
  QString result;
  f.Filtro(&q, true, result);
  QVERIFY2(dialogs.dialogs().isEmpty(), qPrintable(dialogs.messageTexts().join('|')));
  // Filtro records the main query's parameters, here the single :minimo, in ParametersValues.
  QCOMPARE(f.ParametersCount, 1);
  QCOMPARE(f.ParametersValues[0].name, QStringLiteral("minimo"));

  // The browse form gives the parameters back to the new statement.
  q.close();
  // The query is closed first; restoreParameters then gives :minimo back its value 3 before
  // reopening.
  q.setSqlText(result);
  morva::framework::restoreParameters(q, f.ParametersValues);
  q.open();
  // codigo >= 3 and nome like 'B%' leave BRUNA only, because O'BRIEN starts with O.
  QCOMPARE(codes(q), QStringList({"4"}));
}

void TestFilters::operatorsNeedAField() {
  BUYER_SESSION(s);
  ScriptedDialogService dialogs;
  auto q = openPeople();
  TF_FiltroGlobal f;
  f.SQL_MAINTABLE = kPeople;
  whenShown(&f, [&] {
    // No field is selected in ListFieldWhere, so each button only shows a message; OK is never
    // clicked, and whenShown cancels the dialog.
    f.B_Igual->click();
    f.B_Periodo->click();
    f.B_IniciadoPor->click();
  });
  QString result;
  f.Filtro(q.get(), false, result);
  // The begins-with button uses different wording from the other two.
  QCOMPARE(dialogs.messageTexts(), QStringList({"Selecione um campo disponível!", "Selecione um campo disponível!",
                                                "Nenhum campo foi selecionado !"}));
  QCOMPARE(f.MemoWhere->toPlainText(), QString());
  QCOMPARE(result, kPeople);  // cancelled
}

void TestFilters::periodAndRestore() {
  BUYER_SESSION(s);
  ScriptedDialogService dialogs;
  // B_Periodo asks twice, first for the lower bound and then for the upper one.
  dialogs.answerInput("2").answerInput("4");
  auto q = openPeople();
  TF_FiltroGlobal f;
  f.SQL_MAINTABLE = kPeople;
  f.MemoWhere->setPlainText(QStringLiteral("codigo <> 3 AND"));
  QString cleared, restored;
  whenShown(&f, [&] {
    // SpeedButton1 empties the memo and SpeedButton2 puts back the text it held before, as the
    // captured strings show.
    f.SpeedButton1->click();
    cleared = f.MemoWhere->toPlainText();
    f.SpeedButton2->click();
    restored = f.MemoWhere->toPlainText();
    selectField(f.ListFieldWhere, "codigo");
    f.B_Periodo->click();
    f.B_OK->click();
  });
  QString result;
  f.Filtro(q.get(), false, result);
  QCOMPARE(cleared, QString());
  QCOMPARE(restored, QStringLiteral("codigo <> 3 AND"));
  // Numbers go in without quotes; codigo between 2 and 4, without 3, leaves 2 and 4.
  QCOMPARE(f.MemoWhere->toPlainText(), QStringLiteral("codigo <> 3 AND \"codigo\" BETWEEN 2 AND 4"));
  QCOMPARE(codesOf(result), QStringList({"2", "4"}));
}

void TestFilters::orderingPage() {
  BUYER_SESSION(s);
  ScriptedDialogService dialogs;
  auto q = openPeople();
  TF_FiltroGlobal f;
  f.SQL_MAINTABLE = kPeople;
  // Already chosen before the dialog opens, so nome is missing from the available list.
  f.ListFieldOrderSelect->addItem("nome desc");
  QStringList available, chosen, afterRemove;
  // Texts of a list widget, in display order.
  auto texts = [](QListWidget* l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    return out;
  };
  whenShown(&f, [&] {
    available = texts(f.ListFieldOrder);
    // ckDesc decides the suffix when the item is added: valor is added as "valor desc" and codigo
    // plain.
    f.ckDesc->setChecked(true);
    selectField(f.ListFieldOrder, "valor");
    f.B_adiciona->click();
    f.ckDesc->setChecked(false);
    selectField(f.ListFieldOrder, "codigo");
    f.B_adiciona->click();
    chosen = texts(f.ListFieldOrderSelect);
    selectField(f.ListFieldOrderSelect, "nome desc");
    // Removing "nome desc" puts the bare field name back at the end of the available list, after
    // data.
    f.B_Remove->click();
    afterRemove = texts(f.ListFieldOrder);
    f.B_OK->click();
  });
  QString result;
  f.Filtro(q.get(), false, result);
  QCOMPARE(available, QStringList({"codigo", "data", "valor"}));
  QCOMPARE(chosen, QStringList({"nome desc", "valor desc", "codigo"}));
  QCOMPARE(afterRemove, QStringList({"data", "nome"}));
  // The removed item is gone; the descending item is quoted and the plain one is not, joined by a
  // comma.
  QVERIFY(result.endsWith(QStringLiteral("/* Clausula ORDER BY */ order by \"valor\" desc,codigo")));
  // NULL first when descending, then 40, 30, 20, 10.5
  QCOMPARE(codesOf(result), QStringList({"5", "4", "3", "2", "1"}));
}

// --- generation 5 --------------------------------------------------------------------------------

// A title's ordering after the filter wrapped the statement (no ordering of
// its own): the statement's ordering lies inside the sub-select, so the new
// one is added to the whole statement and the filter's condition stays.
void TestFilters::titleOrderingOfAFilteredStatement() {
  BUYER_SESSION(s);
  ScriptedDialogService dialogs;
  Query main;
  main.setDatabaseName(QString::fromLatin1(morva::kDatabaseAlias));
  // kMainLines wrapped with a condition outside the sub-select; codigo > 2 keeps 3, 4 and 5.
  main.setSqlText(QStringLiteral("SELECT * FROM ( ") + kMainLines.join(u'\n') + QStringLiteral(") X where (codigo > 2)"));
  main.open();
  const QStringList filtered = codes(main);
  // Reopens main with the new ordering; the codes are compared sorted, since only their order may
  // change.
  morva::framework::openOrderedBy(main, QStringLiteral("ORDER BY valor DESC"));
  QStringList again = codes(main);
  std::sort(again.begin(), again.end());
  QStringList expected = filtered;
  std::sort(expected.begin(), expected.end());
  QCOMPARE(again, expected);
  QVERIFY(!again.contains(QStringLiteral("1")));
  // Ordered by value, highest first.
  QVariant previous;
  for (int r = 0; r < main.recordCount(); ++r) {
    const QVariant v = main.value(r, 3);
    // NULLs are skipped, so their position does not matter; each non-null value must not exceed
    // the last one seen.
    if (previous.isValid() && !v.isNull()) QVERIFY(previous.toDouble() >= v.toDouble());
    if (!v.isNull()) previous = v;
  }
  // A second title replaces the first.
  morva::framework::openOrderedBy(main, QStringLiteral("ORDER BY codigo DESC"));
  QStringList descending = expected;
  // Numeric sort, highest first: 5, 4, 3.
  std::sort(descending.begin(), descending.end(), [](const QString& a, const QString& b) { return a.toInt() > b.toInt(); });
  QCOMPARE(codes(main), descending);
  // Parentheses in the string literal, the quoted name, the block comment and the line comment are
  // not counted; only the one after FROM stays open, giving 1.
  QCOMPARE(morva::framework::openParentheses({QStringLiteral("SELECT ')(' AS \"(\" /* ( */ FROM ( -- (")}), 1);
}

void TestFilters::rewriteAfterTheMarkers() {
  BUYER_SESSION(s);
  ScriptedDialogService dialogs;
  Query main;
  main.setDatabaseName(QString::fromLatin1(morva::kDatabaseAlias));
  main.setSql(kMainLines);
  main.open();
  TF_FiltroGlobal2 f;
  // The spaces around " AB " are trimmed, as in generation 2.
  addCriteria(f, {{"E", "nome", "INICIADO", " AB ", ""},
                  {"OU", "valor", "ENTRE", "25", "45"},
                  {"E", "data", "MAIOR IGUAL", "01/02/2024", ""}});
  runFiltro2(f, main);
  QVERIFY2(dialogs.dialogs().isEmpty(), qPrintable(dialogs.messageTexts().join('|')));
  QVERIFY(f.OK);
  // The WHERE block goes right after its marker; the first row's connector is left out, later rows
  // start with OR or AND for "OU" and "E" followed by two spaces, and the ordering after the
  // markers is kept.
  QCOMPARE(main.sql(), QStringList({"SELECT codigo, nome, data, valor", "  FROM fx_pessoa", "/* Clausula WHERE */",
                                    "WHERE ", "  \"nome\" LIKE 'AB%'", "OR  \"valor\" BETWEEN 25 AND 45",
                                    "AND  \"data\" >= TO_DATE('01/02/2024', 'DD-MM-YYYY')",
                                    "/* Clausula ORDER BY */", "ORDER BY codigo"}));
  QVERIFY(main.isActive());
  // AND binds first: nome LIKE 'AB%' OR (valor BETWEEN 25 AND 45 AND data >= 01/02/2024)
  QCOMPARE(codes(main), QStringList({"1", "2", "3"}));
}

void TestFilters::deletingEveryRowRemovesTheFilter() {
  BUYER_SESSION(s);
  ScriptedDialogService dialogs;
  Query main;
  main.setDatabaseName(QString::fromLatin1(morva::kDatabaseAlias));
  main.setSql(kMainLines);
  main.open();
  {
    TF_FiltroGlobal2 f;
    addCriteria(f, {{"E", "codigo", "IGUAL", "4", ""}});
    runFiltro2(f, main);
    QCOMPARE(codes(main), QStringList({"4"}));
  }
  TF_FiltroGlobal2 f;
  addCriteria(f, {{"E", "codigo", "IGUAL", "4", ""}, {"E", "nome", "NULO", "", ""}});
  int rowsShown = -1;
  runFiltro2(f, main, [&] {
    // Counted inside the dialog: the grid holds both added rows.
    rowsShown = f.Q_Criterio->recordCount();
    // Each click deletes the current row without asking, as the empty dialog list at the end
    // shows.
    f.nbDelete->click();
    f.nbDelete->click();
  });
  QCOMPARE(rowsShown, 2);
  QVERIFY(f.Q_Criterio->isEmpty());
  QVERIFY(f.OK);
  // With no rows left, OK removes the earlier codigo = 4 lines, and all five rows return.
  QCOMPARE(main.sql(), QStringList({"SELECT codigo, nome, data, valor", "  FROM fx_pessoa",
                                    "/* Clausula ORDER BY */", "ORDER BY codigo"}));
  QCOMPARE(codes(main), QStringList({"1", "2", "3", "4", "5"}));
  QVERIFY(dialogs.dialogs().isEmpty());
}

void TestFilters::criterionOperators_data() {
  QTest::addColumn<QString>("campo");
  QTest::addColumn<QString>("operador");
  QTest::addColumn<QString>("valor1");
  QTest::addColumn<QString>("valor2");
  QTest::addColumn<QString>("line");
  QTest::addColumn<QStringList>("rows");
  // Each expected line is the text at index 4 of main.sql(), after the two statement lines, the
  // WHERE marker and "WHERE ".
  QTest::newRow("quote in a text") << "nome" << "IGUAL" << "O'BRIEN" << ""
                                   << "  \"nome\" = 'O''BRIEN'" << QStringList{"3"};
  QTest::newRow("ends with") << "nome" << "FINALIZADO" << "NA" << "" << "  \"nome\" LIKE '%NA'" << QStringList{"4"};
  // A numeric field is cast to VARCHAR for contains; 10.5 stored as numeric(10,2) reads 10.50,
  // which holds 0.5, while 20.00, 30.00 and 40.00 do not.
  QTest::newRow("contains a number") << "valor" << "CONTENDO" << "0.5" << ""
                                     << "  CAST(\"valor\" AS VARCHAR) LIKE '%0.5%'" << QStringList{"1"};
  // Unquoted items get quotes, quoted ones stay as they are, and the spaces after commas go.
  QTest::newRow("in, plain and quoted") << "nome" << "DENTRO" << "ABEL, 'BRUNA', 'O''BRIEN'" << ""
                                        << "  \"nome\" IN ('ABEL','BRUNA','O''BRIEN')" << QStringList{"1", "3", "4"};
  // Items of a numeric field stay unquoted.
  QTest::newRow("in numbers") << "codigo" << "DENTRO" << "2,5" << "" << "  \"codigo\" IN (2,5)"
                              << QStringList{"2", "5"};
  // The null operator ignores both values and leaves a trailing space.
  QTest::newRow("null") << "valor" << "NULO" << "" << "" << "  \"valor\" IS NULL " << QStringList{"5"};
  QTest::newRow("different") << "codigo" << "DIFERENTE" << "1" << "" << "  \"codigo\" <> 1"
                             << QStringList{"2", "3", "4", "5"};
  // Dates compare by value: 10/01 itself and 05/01 qualify.
  QTest::newRow("less or equal") << "data" << "MENOR IGUAL" << "10/01/2024" << ""
                                 << "  \"data\" <= TO_DATE('10/01/2024', 'DD-MM-YYYY')" << QStringList{"1", "5"};
  // Both ends are included: 05/01, 10/01 and 31/01 fall inside, and the February dates do not.
  QTest::newRow("dates between") << "data" << "ENTRE" << "01/01/2024" << "31/01/2024"
                                 << "  \"data\" BETWEEN TO_DATE('01/01/2024', 'DD-MM-YYYY') AND "
                                    "TO_DATE('31/01/2024', 'DD-MM-YYYY')"
                                 << QStringList{"1", "4", "5"};
}

void TestFilters::criterionOperators() {
  QFETCH(QString, campo);
  QFETCH(QString, operador);
  QFETCH(QString, valor1);
  QFETCH(QString, valor2);
  QFETCH(QString, line);
  QFETCH(QStringList, rows);
  BUYER_SESSION(s);
  ScriptedDialogService dialogs;
  Query main;
  main.setDatabaseName(QString::fromLatin1(morva::kDatabaseAlias));
  main.setSql(kMainLines);
  main.open();
  TF_FiltroGlobal2 f;
  addCriteria(f, {{"E", campo, operador, valor1, valor2}});
  runFiltro2(f, main);
  QVERIFY2(dialogs.dialogs().isEmpty(), qPrintable(dialogs.messageTexts().join('|')));
  // QStringList::value gives an empty string past the end, so a missing WHERE line fails the
  // compare instead of crashing.
  QCOMPARE(main.sql().value(4), line);
  QCOMPARE(codes(main), rows);
}

void TestFilters::invalidDateChangesNothing() {
  BUYER_SESSION(s);
  ScriptedDialogService dialogs;
  Query main;
  main.setDatabaseName(QString::fromLatin1(morva::kDatabaseAlias));
  main.setSql(kMainLines);
  main.open();
  TF_FiltroGlobal2 f;
  // The valid first row does not help: one bad date refuses the whole filter.
  addCriteria(f, {{"E", "codigo", "MAIOR", "1", ""}, {"E", "data", "IGUAL", "31/02/2024", ""}});
  runFiltro2(f, main);
  // The wording differs from generation 2's date message, "Formato" here and "Estilo" there.
  QCOMPARE(dialogs.messageTexts(), QStringList({QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA")}));
  QVERIFY(!f.OK);
  // Neither the text nor the result set changed: main stays open with all five rows.
  QCOMPARE(main.sql(), kMainLines);
  QVERIFY(main.isActive());
  QCOMPARE(main.recordCount(), 5);
}

void TestFilters::rejectedCriterionLeavesTheQuery() {
  BUYER_SESSION(s);
  ScriptedDialogService dialogs;
  Query main;
  main.setDatabaseName(QString::fromLatin1(morva::kDatabaseAlias));
  main.setSql(kMainLines);
  main.open();
  QVERIFY(s.conn->startTransaction());
  TF_FiltroGlobal2 f;
  // A number typed as words is written as a quoted literal: the server
  // refuses it instead of reading it as SQL.
  addCriteria(f, {{"E", "codigo", "IGUAL", "1 OR 1 = 1", ""}});
  runFiltro2(f, main);
  // One message and no rewrite; main keeps its text and its five rows.
  QCOMPARE(dialogs.messageTexts(), QStringList({"Erro no Critério de Seleção!"}));
  QVERIFY(!f.OK);
  QCOMPARE(main.sql(), kMainLines);
  QCOMPARE(main.recordCount(), 5);
  QVERIFY(s.conn->inTransaction());
  // Runs a statement to show the failed trial did not leave the transaction unusable.
  s.conn->execute("SELECT 1");  // the session's transaction is still usable
  s.conn->commit();
}

void TestFilters::newRowsAndEditingRules() {
  BUYER_SESSION(s);
  ScriptedDialogService dialogs;
  Query main;
  main.setDatabaseName(QString::fromLatin1(morva::kDatabaseAlias));
  main.setSql(kMainLines);
  main.open();
  TF_FiltroGlobal2 f;
  QString conector, campo, operador;
  bool value2ReadOnlyAtFirst = false, value2Emptied = false, value2ReadOnlyAgain = false;
  bool nullEmptiesBoth = false, value1ReadOnly = false;
  runFiltro2(f, main, [&] {
    // A new row starts with default values, read back just below.
    f.nbInsert->click();
    conector = f.DBComboBox3->currentText();
    campo = f.DBComboBox1->currentText();
    operador = f.DBComboBox2->currentText();
    value2ReadOnlyAtFirst = f.DBEdit2->isReadOnly();
    // ENTRE opens DBEdit2 so that a second value can be typed.
    chooseOperator(f, "ENTRE");
    QTest::keyClicks(f.DBEdit1, "2");
    QTest::keyClicks(f.DBEdit2, "3");
    // Leaving ENTRE clears valor2, both the field and the edit, and makes DBEdit2 read-only again.
    chooseOperator(f, "MAIOR");
    value2Emptied = f.Q_Criterio->fieldByName("valor2").isNull() && f.DBEdit2->text().isEmpty();
    value2ReadOnlyAgain = f.DBEdit2->isReadOnly();
    // A second row, NULO on it: both values go and valor1 is closed.
    f.nbInsert->click();
    QTest::keyClicks(f.DBEdit1, "9");
    chooseOperator(f, "NULO");
    nullEmptiesBoth = f.Q_Criterio->fieldByName("valor1").isNull() && f.DBEdit1->text().isEmpty();
    value1ReadOnly = f.DBEdit1->isReadOnly();
    // Back to the first row, which keeps its operator and value.
    auto* grid = f.DBCtrlGrid1;
    // Clicking a panel makes its row current; the first row now sits in the second panel.
    QTest::mouseClick(grid->panel(1), Qt::LeftButton);
    const int idx = f.DBComboBox1->findText("valor");
    // Only the field changes; the row keeps MAIOR and its valor1 of 2.
    f.DBComboBox1->setCurrentIndex(idx);
    emit f.DBComboBox1->activated(idx);
  });
  QCOMPARE(conector, QStringLiteral("E"));
  QCOMPARE(campo, QStringLiteral("codigo"));  // the main query's first field
  QCOMPARE(operador, QStringLiteral("IGUAL"));
  QVERIFY(value2ReadOnlyAtFirst);
  QVERIFY(value2Emptied);
  QVERIFY(value2ReadOnlyAgain);
  QVERIFY(nullEmptiesBoth);
  QVERIFY(value1ReadOnly);
  // Rows are inserted before the current one: the NULO row first.
  QVERIFY2(dialogs.dialogs().isEmpty(), qPrintable(dialogs.messageTexts().join('|')));
  // Rows in grid order: the NULO row, still on the default field codigo, then the first row with
  // its new field; valor > 2 and codigo IS NULL together match nothing.
  QCOMPARE(main.sql().mid(3, 3), QStringList({"WHERE ", "  \"codigo\" IS NULL ", "AND  \"valor\" > 2"}));
  QVERIFY(main.isEmpty());
}

void TestFilters::cancelKeepsTheQuery() {
  BUYER_SESSION(s);
  ScriptedDialogService dialogs;
  Query main;
  main.setDatabaseName(QString::fromLatin1(morva::kDatabaseAlias));
  main.setSql(kMainLines);
  main.open();
  TF_FiltroGlobal2 f;
  addCriteria(f, {{"E", "codigo", "IGUAL", "4", ""}});
  // Cancel closes the dialog with no trial and no rewrite.
  whenShown(&f, [&] { f.B_Cancela->click(); });
  f.Filtro(&main);
  QVERIFY(!f.OK);
  QCOMPARE(main.sql(), kMainLines);
  QCOMPARE(main.recordCount(), 5);
  QCOMPARE(f.Q_Criterio->recordCount(), 1);  // the rows stay as edited
}

// --- TFilter --------------------------------------------------------------------------------------

void TestFilters::tfilterButtonsAndEnter() {
  // No BUYER_SESSION: TFilter is checked as a plain dialog with no database.
  TFilter f;
  QCOMPARE(f.windowTitle(), QStringLiteral("Filter"));
  QCOMPARE(f.B_OK->text(), QStringLiteral("&OK"));
  QCOMPARE(f.B_Cancela->text(), QStringLiteral("&Cancela"));
  // clientArea owns the layout and both edits.
  auto* layout = new QVBoxLayout(f.clientArea());
  auto* first = new QLineEdit(f.clientArea());
  auto* second = new QLineEdit(f.clientArea());
  layout->addWidget(first);
  layout->addWidget(second);

  bool movedOn = false;
  whenShown(&f, [&] {
    f.activateWindow();
    // Keyboard focus only moves inside the active window, so the test waits for activation before
    // pressing Return.
    QVERIFY(QTest::qWaitForWindowActive(&f));
    first->setFocus();
    // Return in the first edit moves focus to the next edit instead of accepting the dialog; OK is
    // clicked afterwards.
    QTest::keyClick(first, Qt::Key_Return);
    movedOn = second->hasFocus();
    f.B_OK->click();
  });
  // exec comes after whenShown, so the timer fires inside its modal loop; OK gives mrOk.
  QCOMPARE(f.exec(), int(FormBase::mrOk));
  QVERIFY(movedOn);
  // The same dialog is shown again; a new whenShown is needed because each singleShot fires only
  // once.
  whenShown(&f, [&] { f.B_Cancela->click(); });
  QCOMPARE(f.exec(), int(FormBase::mrCancel));
}

QTEST_MAIN(TestFilters)
#include "test_filters.moc"
