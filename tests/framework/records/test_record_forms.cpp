// The record forms of both generations on a real database: saving through the
// update set in one transaction, failures that keep the user's input, the
// caller's transaction, the close question, view-only mode and its table,
// deleting, consulting, exit checks and the language switch.
#include <QAction>
#include <QFormLayout>
#include <QMenu>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <stdexcept>

#include "boundary/shared/SharedRoutines.h"
#include "framework/records/DBControls.h"
#include "framework/records/TF_DetailGrid2.h"
#include "framework/records/TF_DetailGrid5.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/i18n/LanguageDispatcher.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "tests/common/TestDatabase.h"
#include "tests/framework/records/ModalDriver.h"

using morva::db::DataSetState;
using morva::db::Query;
using morva::framework::FormBase;
using morva::framework::RecordForm;
using morva::test::ModalDriver;
using morva::ui::testing::ScriptedDialogService;

namespace {

// A record form as a screen derives it: three data-bound edits, a detail
// grid, and a show handler that counts its runs.
template <class Base>
class F_Registro : public Base {
public:
  // Child widgets of clientArea(), so the form deletes them with itself; the tests reach them
  // through Subject rather than by name.
  TDBEdit* edId;
  TDBEdit* edDescricao;
  TDBEdit* edValor;
  QTableView* gridItens;
  // A two-by-two model gives the detail grid a cell at index (0,0), which detailGridMenu selects
  // before pressing the grid's keys.
  QStandardItemModel itens{2, 2};
  // Counts FormShow runs; viewOnlyWithoutUpdatePermission uses it to prove the show handler still
  // runs while view-only mode holds OnShow aside.
  int shows = 0;

  // Builds the screen inside clientArea(), registers the grid as the detail grid and names
  // edDescricao as FirstTabField, which aNewRowIsSavedWithTheCommitHookInOneTransaction expects to
  // hold the focus when the form is shown.
  F_Registro() {
    this->setObjectName("F_Registro");
    auto* form = new QFormLayout(this->clientArea());
    edId = new TDBEdit(this->clientArea());
    edId->setObjectName("edId");
    edDescricao = new TDBEdit(this->clientArea());
    edDescricao->setObjectName("edDescricao");
    edValor = new TDBEdit(this->clientArea());
    edValor->setObjectName("edValor");
    gridItens = new QTableView(this->clientArea());
    gridItens->setObjectName("gridItens");
    gridItens->setModel(&itens);
    form->addRow("Código", edId);
    form->addRow("Descrição", edDescricao);
    form->addRow("Valor", edValor);
    form->addRow(gridItens);
    // Registering the grid is what detailGridMenu and the view-only tests rely on: its Insert,
    // Ctrl+Delete and Return keys reach the PopupMenu2 actions, and view-only mode turns its edit
    // triggers off.
    this->attachDetailGrid(gridItens);
    this->FirstTabField = edDescricao;
    this->resize(420, 320);
  }
  // Binds each edit to one column of the query. Tests that never open the form modally (deleting,
  // the failed delete, detailGridMenu) skip it.
  void bind(Query* q) {
    edId->setDataSource(q, "id");
    edDescricao->setDataSource(q, "descricao");
    edValor->setDataSource(q, "valor");
  }

protected:
  // Counts first, then calls the base handler so the base's own show behaviour still runs.
  void FormShow() override {
    ++shows;
    Base::FormShow();
  }
};

// One form of either generation, driven through the same calls.
struct Subject {
  // Sole owner of the form; record and the widget pointers below point into the same object and
  // own nothing.
  std::unique_ptr<FormBase> form;
  RecordForm* record = nullptr;
  TDBEdit* id = nullptr;
  TDBEdit* descricao = nullptr;
  TDBEdit* valor = nullptr;
  QTableView* grid = nullptr;
  // The lambdas hide the template type so each test runs unchanged on both generations. They
  // capture the raw form pointer and are valid only while form lives.
  std::function<int()> shows;
  std::function<void(Query*)> bind;
  // Each returns the modal result of the session; cancelKeepsTheFormOpen compares it with
  // FormBase::mrCancel.
  std::function<int(Query*)> novo, altera, consulta;
  // The generation-2 lambda drops both extra arguments, so the answer matters only for generation
  // 5.
  std::function<void(Query*, bool, int)> exclui;  // generation 2 always asks
  // The class name ModalDriver::expect waits for when the form is opened modally.
  const char* className = nullptr;
};

// The form is handed to s.form straight after creation, so it is destroyed when the Subject goes
// out of scope.
template <class Base>
Subject make(const char* className) {
  auto* f = new F_Registro<Base>;
  Subject s;
  s.form.reset(f);
  s.record = f;
  s.id = f->edId;
  s.descricao = f->edDescricao;
  s.valor = f->edValor;
  s.grid = f->gridItens;
  s.shows = [f] { return f->shows; };
  s.bind = [f](Query* q) { f->bind(q); };
  s.novo = [f](Query* q) { return f->NovoRegistro(q); };
  s.altera = [f](Query* q) { return f->AlteraRegistro(q); };
  s.consulta = [f](Query* q) { return f->ConsultaRegistro(q); };
  // if constexpr compiles the three-argument ExcluiRegistro call only for TF_DetailGrid5, so
  // TF_DetailGrid2 never needs that overload.
  if constexpr (std::is_same_v<Base, TF_DetailGrid5>)
    s.exclui = [f](Query* q, bool ask, int answer) { f->ExcluiRegistro(q, ask, answer); };
  else
    s.exclui = [f](Query* q, bool, int) { f->ExcluiRegistro(q); };
  s.className = className;
  return s;
}

// Any value other than 5 yields generation 2.
Subject makeSubject(int generation) {
  return generation == 5 ? make<TF_DetailGrid5>("TF_DetailGrid5") : make<TF_DetailGrid2>("TF_DetailGrid2");
}

// findChild searches all descendants. A missing name stops the whole run with qFatal instead of
// failing one test, so a renamed control shows up at once.
template <class T>
T* child(QWidget* w, const char* name) {
  T* c = w->findChild<T*>(name);
  if (!c) qFatal("no child %s", name);
  return c;
}

// Types a value into an edit box and leaves it with Tab (the text goes into
// the field and the exit check runs).
void typeInto(TDBEdit* edit, const QString& text, bool leave = true) {
  // Focus and selectAll come first so the typed keys replace the old text, e.g. "Outro" over
  // "Parafuso". Tab then moves the focus away, which runs the box's exit check. Passing
  // leave=false keeps the focus in the box.
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, text);
  if (leave) QTest::keyClick(edit, Qt::Key_Tab);
}

// Failures the command guard reports while it lives.
struct Failures {
  // Declared before scope, so the list exists before the handler that appends to it is installed.
  QStringList messages;
  morva::ui::ScopedErrorHandler scope{[this](const morva::ui::Failure& f) { messages << f.message; }};
};

}  // namespace

// QtTest calls init and cleanup around every test function and every data row, so each row starts
// from a fresh database, connection and Q_Maintable.
class TestRecordForms : public QObject {
  Q_OBJECT
  std::unique_ptr<morva::test::TestDatabase> m_db;
  // The session of the user comprador1, which the forms write through. m_db is queried separately
  // and sees only what this session has committed.
  std::unique_ptr<morva::db::Connection> m_conn;
  // Destroyed before m_upd and m_conn in cleanup, because the query refers to both.
  std::unique_ptr<Query> m_table;
  std::unique_ptr<morva::db::UpdateSet> m_upd;

  // Reads through m_db, so uncommitted work of m_conn does not appear. Rows come as
  // "id|descricao|valor", with valor at two decimals ("10.50") and null as "<null>".
  QStringList rowsInDatabase() { return m_db->rows("SELECT id, descricao, valor FROM public.registro ORDER BY id"); }

  // Q_Maintable of a browse form: the rows, cached updates, an update set.
  void openMainTable() {
    // With cached updates, edits stay in the query until they are applied. The update set supplies
    // the SQL for each kind of change.
    m_table = std::make_unique<Query>();
    m_table->setObjectName("Q_Maintable");
    m_table->setConnection(m_conn.get());
    m_table->setSql({"SELECT id, descricao, valor", "  FROM public.registro", " ORDER BY id"});
    m_upd = std::make_unique<morva::db::UpdateSet>();
    m_upd->setInsertSql({"INSERT INTO public.registro (id, descricao, valor)", "VALUES (:id, :descricao, :valor)"});
    // :OLD_id is the key before the edit, so a changed id still finds the row it came from.
    m_upd->setModifySql({"UPDATE public.registro", "   SET id = :id, descricao = :descricao, valor = :valor",
                         " WHERE id = :OLD_id"});
    m_upd->setDeleteSql({"DELETE FROM public.registro WHERE id = :OLD_id"});
    m_table->setCachedUpdates(true);
    m_table->setUpdateObject(m_upd.get());
    m_table->open();
  }

  // Written through m_db; the view-only tests set it before a form is opened, e.g. 1 for on and 0
  // for off.
  void setNoUpdate(bool on) {
    m_db->exec(QString("UPDATE morva.permissao_usuario SET no_update = %1 WHERE usuario = 'COMPRADOR1'").arg(on ? 1 : 0));
  }

private slots:
  void init() {
    // An invalid test database fails the test here, before any table is created.
    m_db = std::make_unique<morva::test::TestDatabase>();
    if (!m_db->isValid()) QFAIL(qPrintable(m_db->error()));
    // nota is NOT NULL so a commit hook can force a database error by inserting NULL. The grant
    // lets the comprador1 session write both tables. Seed rows are 1 Parafuso 10.5 and 2 Porca 3.
    m_db->exec(R"(
      CREATE TABLE public.registro (id numeric(6) PRIMARY KEY, descricao varchar(40) NOT NULL, valor numeric(12,2));
      CREATE TABLE public.registro_log (id numeric(6) NOT NULL, nota varchar(40) NOT NULL);
      GRANT SELECT, INSERT, UPDATE, DELETE ON public.registro, public.registro_log TO morva_user;
      INSERT INTO public.registro VALUES (1, 'Parafuso', 10.5), (2, 'Porca', 3);)");
    m_conn = m_db->connect("comprador1");
    // Makes this connection the one registered under kDatabaseAlias. cleanup removes the alias
    // before the connection is destroyed.
    morva::db::Connection::registerAlias(morva::kDatabaseAlias, m_conn.get());
    openMainTable();
  }
  // Order matters: the query and update set go first, then the alias, then the connection, then
  // the database.
  void cleanup() {
    m_table.reset();
    m_upd.reset();
    morva::db::Connection::unregisterAlias(morva::kDatabaseAlias);
    m_conn.reset();
    m_db.reset();
  }

  // Also used by other tests through their forwarding _data functions, so each of them runs once
  // per generation.
  void parts_data() {
    QTest::addColumn<int>("generation");
    QTest::newRow("generation 2") << 2;
    QTest::newRow("generation 5") << 5;
  }
  // Checks captions, tool tips, layout order, menus, shortcuts and window flags. Generations
  // differ only in Modifica1's shortcut (Return on 5, Alt+Return on 2) and in fixedBorder, which
  // is true only on 5.
  void parts() {
    QFETCH(int, generation);
    Subject s = makeSubject(generation);
    QWidget* f = s.form.get();
    const auto button = [&](const char* name) { return child<QToolButton>(f, name); };
    const auto action = [&](const char* name) { return child<QAction>(f, name); };
    QCOMPARE(button("B_Novo")->text(), QString("&Novo"));
    QCOMPARE(button("B_Novo")->toolTip(), QString("Grava e insere um novo registro"));
    QCOMPARE(button("B_Grava")->text(), QString("&Grava"));
    QCOMPARE(button("B_Grava")->toolTip(), QString("Grava e fecha a tela"));
    QCOMPARE(button("B_Sair")->text(), QString("&Sair"));
    QCOMPARE(button("B_Sair")->toolTip(), QString("Fechar a tela"));
    // Laid out as the user sees it: the tool bar reads Novo, Grava, Sair.
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    // The same parent widget puts the three buttons on one tool bar before their order is
    // compared.
    QCOMPARE(button("B_Novo")->parentWidget(), button("B_Sair")->parentWidget());
    QVERIFY2(button("B_Novo")->x() < button("B_Grava")->x() && button("B_Grava")->x() < button("B_Sair")->x(),
             qPrintable(QString("B_Novo at %1, B_Grava at %2, B_Sair at %3")
                            .arg(button("B_Novo")->x())
                            .arg(button("B_Grava")->x())
                            .arg(button("B_Sair")->x())));
    // PopupMenu1 must hold exactly these four actions in this order, with N1 as a separator before
    // Sair1.
    QCOMPARE(child<QMenu>(f, "PopupMenu1")->actions(),
             (QList<QAction*>{action("Novo1"), action("Grava1"), action("N1"), action("Sair1")}));
    QVERIFY(action("N1")->isSeparator());
    QCOMPARE(action("Novo1")->shortcut(), QKeySequence(Qt::Key_Insert));
    QCOMPARE(action("Grava1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(action("Sair1")->shortcut(), QKeySequence(Qt::Key_Escape));
    QCOMPARE(child<QMenu>(f, "PopupMenu2")->actions(),
             (QList<QAction*>{action("Adiciona1"), action("Modifica1"), action("Exclui1")}));
    QCOMPARE(action("Adiciona1")->text(), QString("&Adiciona"));
    QCOMPARE(action("Modifica1")->text(), QString("&Modifica"));
    QCOMPARE(action("Exclui1")->text(), QString("&Exclui"));
    QCOMPARE(action("Modifica1")->shortcut(),
             generation == 5 ? QKeySequence(Qt::Key_Return) : QKeySequence(Qt::ALT | Qt::Key_Return));
    QCOMPARE(action("Exclui1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    QVERIFY(f->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!f->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(s.form->fixedBorder(), generation == 5);
    QCOMPARE(s.form->enterRules(), morva::ui::EnterRules::GridMemoAndMoveOn);
  }

  // --- saving ------------------------------------------------------------------------------------

  void aNewRowIsSavedWithTheCommitHookInOneTransaction_data() { parts_data(); }
  // driver.expect registers the callback that acts once the modal form appears; s.novo blocks in
  // the modal loop until B_Grava closes the form. The commit hook then runs inside the save's
  // transaction.
  void aNewRowIsSavedWithTheCommitHookInOneTransaction() {
    QFETCH(int, generation);
    Subject s = makeSubject(generation);
    s.bind(m_table.get());
    QList<bool> hookCalls;
    QStringList seenOutside;
    // The flag is false for a save; the deleting test shows it is true for a delete.
    s.record->OnCommit = [&](bool deleting) {
      hookCalls << deleting;
      // Goes through m_conn, so this log row belongs to the same transaction as the new record.
      m_conn->execute("INSERT INTO public.registro_log (id, nota) VALUES (7, 'criado')");
      // Another session sees nothing yet: it all commits at once.
      seenOutside = m_db->rows("SELECT count(*) FROM public.registro WHERE id = 7");
      // A QVERIFY failure inside a lambda only leaves the lambda; the test fails but keeps going.
      QVERIFY(m_conn->inTransaction());
    };
    // Must be set up before s.novo, because novo does not return until the form is closed.
    ModalDriver driver;
    QWidget* focusAtShow = nullptr;
    DataSetState stateAtShow{};
    driver.expect(s.className, [&](QWidget* f) {
      QVERIFY(ModalDriver::activate(f));
      focusAtShow = QApplication::focusWidget();
      stateAtShow = m_table->state();
      typeInto(s.id, "7");
      typeInto(s.descricao, "Arruela");
      // The comma is read as the decimal separator: the row is stored with valor 1.25.
      typeInto(s.valor, "1,25");
      child<QToolButton>(f, "B_Grava")->click();
    });
    // Created just before the call, so only failures reported during this session are collected.
    Failures failures;
    s.novo(m_table.get());

    // Zero means every expected form was opened and closed again.
    QCOMPARE(driver.leftOpen(), 0);
    QCOMPARE(failures.messages, QStringList());
    QCOMPARE(focusAtShow, s.descricao);  // FirstTabField
    QCOMPARE(stateAtShow, DataSetState::Insert);
    QCOMPARE(s.shows(), 1);
    QCOMPARE(hookCalls, QList<bool>{false});
    // "0": while the hook ran, the other session could not see row 7.
    QCOMPARE(seenOutside, QStringList{"0"});
    QCOMPARE(rowsInDatabase(), (QStringList{"1|Parafuso|10.50", "2|Porca|3.00", "7|Arruela|1.25"}));
    QCOMPARE(m_db->rows("SELECT id, nota FROM public.registro_log"), QStringList{"7|criado"});
    QVERIFY(!m_conn->inTransaction());
    QCOMPARE(m_table->state(), DataSetState::Browse);
    // Nothing left in the cache: the insert was applied and committed, and the query is back in
    // Browse.
    QVERIFY(!m_table->updatesPending());
  }

  // A failure in the update set or in the commit hook: nothing is written,
  // the transaction is rolled back, the form stays open with the user's input
  // in edit mode, and a corrected save then succeeds.
  void aFailedSaveKeepsTheInputAndWritesNothing_data() {
    QTest::addColumn<int>("generation");
    QTest::addColumn<bool>("inHook");
    QTest::newRow("gen 2, duplicate key") << 2 << false;
    QTest::newRow("gen 5, duplicate key") << 5 << false;
    QTest::newRow("gen 2, commit hook fails") << 2 << true;
    QTest::newRow("gen 5, commit hook fails") << 5 << true;
  }
  // The first save fails on a duplicate id 2 or on the hook's NULL insert. The callback snapshots
  // the state while the form is still open, then corrects the record and saves again.
  void aFailedSaveKeepsTheInputAndWritesNothing() {
    QFETCH(int, generation);
    QFETCH(bool, inHook);
    Subject s = makeSubject(generation);
    s.bind(m_table.get());
    // A mutable copy of inHook, so the callback can turn the failure off before the second save.
    bool hookFails = inHook;
    s.record->OnCommit = [&](bool) {
      m_conn->execute("INSERT INTO public.registro_log (id, nota) VALUES (9, 'gravado')");
      // Runs after the first log insert in the same transaction, so the rollback must also undo
      // the "gravado" row written just before.
      if (hookFails) m_conn->execute("INSERT INTO public.registro_log (id, nota) VALUES (9, NULL)");
    };
    ModalDriver driver;
    Failures failures;
    bool openAfterFailure = false, transactionAfterFailure = true;
    DataSetState stateAfterFailure{};
    QStringList valuesAfterFailure, rowsAfterFailure;
    driver.expect(s.className, [&](QWidget* f) {
      QVERIFY(ModalDriver::activate(f));
      // Hook case uses 9, a free id, so only the hook can fail; the other case uses 2, which seed
      // data already holds.
      typeInto(s.id, inHook ? "9" : "2");  // 2 is taken
      typeInto(s.descricao, "Rebite");
      child<QToolButton>(f, "B_Grava")->click();
      openAfterFailure = f->isVisible();
      transactionAfterFailure = m_conn->inTransaction();
      stateAfterFailure = m_table->state();
      // Both the field values and the edit's text must still hold the input after the failure.
      valuesAfterFailure = QStringList{m_table->fieldByName("id").asString(),
                                       m_table->fieldByName("descricao").asString(), s.descricao->text()};
      // Registry rows plus log rows; only the two seed rows are expected, so the log is empty
      // after the rollback.
      rowsAfterFailure = rowsInDatabase() + m_db->rows("SELECT id, nota FROM public.registro_log");
      // The user corrects the record and saves again.
      if (inHook) hookFails = false;
      else typeInto(s.id, "9");
      child<QToolButton>(f, "B_Grava")->click();
    });
    s.novo(m_table.get());

    QCOMPARE(failures.messages.size(), 1);
    // The reported message must carry the database error code; which code is chosen by inHook.
    QVERIFY2(failures.messages[0].contains(inHook ? "23502" : "23505"), qPrintable(failures.messages[0]));
    QVERIFY(openAfterFailure);
    QVERIFY(!transactionAfterFailure);
    QCOMPARE(stateAfterFailure, DataSetState::Edit);
    QCOMPARE(valuesAfterFailure, (QStringList{inHook ? "9" : "2", "Rebite", "Rebite"}));
    QCOMPARE(rowsAfterFailure, (QStringList{"1|Parafuso|10.50", "2|Porca|3.00"}));
    // The corrected save wrote the row once.
    QCOMPARE(driver.leftOpen(), 0);
    // valor was never typed, so the corrected row stores null.
    QCOMPARE(rowsInDatabase(), (QStringList{"1|Parafuso|10.50", "2|Porca|3.00", "9|Rebite|<null>"}));
    // One "gravado" row: the failed attempt's row was rolled back and only the corrected save's
    // row was committed.
    QCOMPARE(m_db->rows("SELECT id, nota FROM public.registro_log"), QStringList{"9|gravado"});
  }

  // A transaction the caller opened is joined: its work is committed (or
  // rolled back) together with the record's, never before it.
  void theCallersTransactionIsJoined_data() {
    QTest::addColumn<bool>("saveFails");
    QTest::newRow("save succeeds") << false;
    QTest::newRow("save fails") << true;
  }
  // The test opens a transaction on m_conn and writes a log row itself. The hook's view from m_db
  // must show "0/0": neither that row nor the edit committed yet. A failure then discards both.
  void theCallersTransactionIsJoined() {
    QFETCH(bool, saveFails);
    Subject s = makeSubject(5);
    s.bind(m_table.get());
    m_conn->startTransaction();
    m_conn->execute("INSERT INTO public.registro_log (id, nota) VALUES (1, 'do chamador')");
    QStringList seenDuringHook;
    s.record->OnCommit = [&](bool) {
      // Builds one string of the form "logs/matching rows", e.g. "0/0".
      seenDuringHook = m_db->rows("SELECT (SELECT count(*) FROM public.registro_log) || '/' || "
                                  "(SELECT count(*) FROM public.registro WHERE id = 1 AND descricao = 'Parafuso M6')");
      if (saveFails) throw std::runtime_error("Falha no gancho.");
    };
    ModalDriver driver;
    Failures failures;
    driver.expect(s.className, [&](QWidget* f) {
      QVERIFY(ModalDriver::activate(f));
      typeInto(s.descricao, "Parafuso M6");
      child<QToolButton>(f, "B_Grava")->click();
      // After the failed save the form is still open, so the test leaves through B_Sair. The close
      // question is answered No.
      if (saveFails) child<QToolButton>(f, "B_Sair")->click();
    });
    ScriptedDialogService dialogs;
    // Answers are queued and handed out in the order the questions come, as cancelKeepsTheFormOpen
    // relies on with two of them.
    if (saveFails) dialogs.answer(QMessageBox::No);  // leaving after the failure drops the change
    s.altera(m_table.get());

    QCOMPARE(seenDuringHook, QStringList{"0/0"});
    QVERIFY(!m_conn->inTransaction());
    QCOMPARE(failures.messages, saveFails ? QStringList{"Falha no gancho."} : QStringList());
    QCOMPARE(m_db->rows("SELECT nota FROM public.registro_log"),
             saveFails ? QStringList() : QStringList{"do chamador"});
    QCOMPARE(m_db->rows("SELECT descricao FROM public.registro WHERE id = 1"),
             QStringList{saveFails ? "Parafuso" : "Parafuso M6"});
  }

  // --- closing -----------------------------------------------------------------------------------

  void closingAsksOnlyAboutRealChanges_data() {
    QTest::addColumn<int>("generation");
    QTest::addColumn<QString>("typed");       // the value typed over "Parafuso"
    QTest::addColumn<bool>("leaveTheBox");    // Tab out of the box before closing
    QTest::addColumn<int>("answer");          // QMessageBox button, 0: no question expected
    QTest::addColumn<QString>("stored");      // descricao of row 1 afterwards
    // "changed back" types "Outro" and then "Parafuso", so the field ends equal to the stored
    // value and no question may come. The "still typing" rows close without Tab, so the text has
    // not yet left the box.
    QTest::newRow("gen 2, changed back") << 2 << "Parafuso" << true << 0 << "Parafuso";
    QTest::newRow("gen 5, changed back") << 5 << "Parafuso" << true << 0 << "Parafuso";
    QTest::newRow("gen 2, changed, No") << 2 << "Prego" << true << int(QMessageBox::No) << "Parafuso";
    QTest::newRow("gen 5, changed, Yes") << 5 << "Prego" << true << int(QMessageBox::Yes) << "Prego";
    QTest::newRow("gen 5, still typing, Yes") << 5 << "Prego" << false << int(QMessageBox::Yes) << "Prego";
    QTest::newRow("gen 2, still typing, Yes") << 2 << "Prego" << false << int(QMessageBox::Yes) << "Prego";
  }
  // Each row types "Outro" and leaves, then types its value, leaving the box or not, and presses
  // Escape.
  void closingAsksOnlyAboutRealChanges() {
    QFETCH(int, generation);
    QFETCH(QString, typed);
    QFETCH(bool, leaveTheBox);
    QFETCH(int, answer);
    QFETCH(QString, stored);
    Subject s = makeSubject(generation);
    s.bind(m_table.get());
    ScriptedDialogService dialogs;
    if (answer) dialogs.answer(QMessageBox::StandardButton(answer));
    ModalDriver driver;
    bool closed = false;
    driver.expect(s.className, [&](QWidget* f) {
      QVERIFY(ModalDriver::activate(f));
      typeInto(s.descricao, "Outro");
      typeInto(s.descricao, typed, leaveTheBox);
      // Sent to whatever holds the focus, so the Escape shortcut of Sair1 must work from inside
      // the edit box too.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      closed = !f->isVisible();
    });
    Failures failures;
    s.altera(m_table.get());

    QVERIFY(closed);
    // Exactly one question when an answer is scripted, and none for a value changed back.
    QCOMPARE(dialogs.messageTexts(),
             answer ? QStringList{"Dados alterados. Deseja gravar o registro?"} : QStringList());
    if (answer) QCOMPARE(dialogs.last().buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(m_db->rows("SELECT descricao FROM public.registro WHERE id = 1"), QStringList{stored});
    // The query agrees with the database: No reverted the cached change, Yes saved it.
    QCOMPARE(m_table->fieldByName("descricao").asString(), stored);
    QCOMPARE(m_table->state(), DataSetState::Browse);
    QVERIFY(!m_table->updatesPending());
    QCOMPARE(failures.messages, QStringList());
  }

  // Cancel at the close question keeps the form open. A second B_Sair asks again, No drops the
  // change, and altera returns mrCancel.
  void cancelKeepsTheFormOpen() {
    Subject s = makeSubject(5);
    s.bind(m_table.get());
    ScriptedDialogService dialogs;
    // Chained answers are used in order: Cancel for the first question, No for the second.
    dialogs.answer(QMessageBox::Cancel).answer(QMessageBox::No);
    ModalDriver driver;
    bool openAfterCancel = false;
    driver.expect(s.className, [&](QWidget* f) {
      QVERIFY(ModalDriver::activate(f));
      typeInto(s.descricao, "Prego");
      child<QToolButton>(f, "B_Sair")->click();
      openAfterCancel = f->isVisible();
      child<QToolButton>(f, "B_Sair")->click();
    });
    const int result = s.altera(m_table.get());
    QVERIFY(openAfterCancel);
    QCOMPARE(result, int(FormBase::mrCancel));
    QCOMPARE(dialogs.messageTexts().size(), 2);
    QCOMPARE(m_table->fieldByName("descricao").asString(), QString("Parafuso"));
    QCOMPARE(driver.leftOpen(), 0);
  }

  // --- view-only mode ----------------------------------------------------------------------------------

  void viewOnlyWithoutUpdatePermission_data() { parts_data(); }
  // states lists nine flags in a fixed order. In view-only mode only B_Sair and Sair1 stay usable.
  // B_Extra, added by the caller, is switched too, and the grid loses its edit triggers.
  void viewOnlyWithoutUpdatePermission() {
    QFETCH(int, generation);
    Subject s = makeSubject(generation);
    s.bind(m_table.get());
    QWidget* f = s.form.get();
    auto* extra = s.form->addToolButton("B_Extra");
    const auto states = [&] {
      return QList<bool>{child<QToolButton>(f, "B_Novo")->isEnabled(), child<QToolButton>(f, "B_Grava")->isEnabled(),
                         child<QAction>(f, "Novo1")->isEnabled(),     child<QAction>(f, "Grava1")->isEnabled(),
                         child<QAction>(f, "Adiciona1")->isEnabled(), extra->isEnabled(),
                         child<QToolButton>(f, "B_Sair")->isEnabled(), child<QAction>(f, "Sair1")->isEnabled(),
                         s.grid->editTriggers() != QAbstractItemView::NoEditTriggers};
    };
    const QList<bool> normal{true, true, true, true, true, true, true, true, true};
    const QList<bool> viewOnly{false, false, false, false, false, false, true, true, false};
    QCOMPARE(states(), normal);

    // Set before altera, so the form sees the permission when it opens.
    setNoUpdate(true);
    ScriptedDialogService dialogs;
    ModalDriver driver;
    QList<QList<bool>> seen;
    bool showHandlerHeld = false;
    const auto look = [&](QWidget* w) {
      QVERIFY(ModalDriver::activate(w));
      seen << states();
      // While view-only, OnShow is empty and the first table entry holds the show handler; shows
      // still reaches 2, so FormShow keeps running.
      showHandlerHeld = !s.record->OnShow && s.record->SavedObjects[0].showHandler;
      // A change typed into a switched box is dropped on Escape without any question.
      typeInto(s.descricao, "Alterado sem permissao");
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    };
    driver.expect(s.className, look);
    // Two expectations are consumed in order by the two altera calls below.
    driver.expect(s.className, look);  // a second view-only session in a row
    s.altera(m_table.get());
    QVERIFY(s.record->NO_Update);
    QVERIFY(showHandlerHeld);
    s.altera(m_table.get());

    QCOMPARE(seen, (QList<QList<bool>>{viewOnly, viewOnly}));
    // Controls stay switched after altera returns.
    QCOMPARE(states(), viewOnly);  // switched until the next NovoRegistro
    QCOMPARE(dialogs.dialogs().size(), 0);  // nothing asked, the change is dropped
    QCOMPARE(rowsInDatabase(), (QStringList{"1|Parafuso|10.50", "2|Porca|3.00"}));
    QCOMPARE(m_table->fieldByName("descricao").asString(), QString("Parafuso"));
    QCOMPARE(s.shows(), 2);  // the show handler ran at each opening

    // The next new record gives every control its state back.
    driver.expect(s.className, [&](QWidget* w) {
      // Read before any activation, so this is the state the form is shown with.
      seen << states();
      child<QToolButton>(w, "B_Sair")->click();
    });
    s.novo(m_table.get());
    QCOMPARE(seen.last(), normal);
    QCOMPARE(states(), normal);
    QCOMPARE(s.record->SavedObjectsCount, 0);
    QVERIFY(bool(s.record->OnShow));
    QCOMPARE(s.shows(), 3);
  }

  // Only 512 controls fit the table: the rest stay as they are, nothing is
  // written past the table, and even a control left enabled cannot save.
  void viewOnlySwitchesAtMost512Controls() {
    // 600 extra tool buttons, named btn000 to btn599 with a zero-padded three-digit number, push
    // the number of controls past what the table holds.
    Subject s = makeSubject(5);
    s.bind(m_table.get());
    QWidget* f = s.form.get();
    QList<QToolButton*> buttons;
    for (int i = 0; i < 600; ++i) {
      auto* b = new QToolButton(s.form->clientArea());
      b->setObjectName(QString("btn%1").arg(i, 3, 10, QChar('0')));
      buttons << b;
    }
    auto* tf = static_cast<TF_DetailGrid5*>(s.form.get());
    // The last button calls Grava directly, wrapped in runGuarded, and is not among the controls
    // the table switches.
    QObject::connect(buttons.last(), &QToolButton::clicked, f, [tf] { morva::ui::runGuarded([tf] { tf->Grava(); }); });
    setNoUpdate(true);
    ModalDriver driver;
    int disabled = -1, count = -1;
    QString lastRecorded;
    driver.expect(s.className, [&](QWidget* w) {
      QVERIFY(ModalDriver::activate(w));
      count = s.record->SavedObjectsCount;
      // Entry 512 must hold one of the added buttons, so the table was filled to its end.
      lastRecorded = s.record->SavedObjects[512].control ? s.record->SavedObjects[512].control->objectName() : "";
      disabled = 0;
      // Disabled buttons, disabled actions and grids without edit triggers must add up to exactly
      // 512.
      for (QToolButton* b : w->findChildren<QToolButton*>()) disabled += b->isEnabled() ? 0 : 1;
      for (QAction* a : w->findChildren<QAction*>()) disabled += a->isEnabled() ? 0 : 1;
      for (QTableView* g : w->findChildren<QTableView*>())
        disabled += g->editTriggers() == QAbstractItemView::NoEditTriggers ? 1 : 0;
      typeInto(s.descricao, "Nao gravar");
      // Grava runs, yet rowsInDatabase stays unchanged: the save is refused without the control
      // being disabled.
      buttons.last()->click();  // still enabled, wired to Grava
      child<QToolButton>(w, "B_Sair")->click();
    });
    // The warning is expected exactly; \d+ stands for however many controls stay untouched.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("view-only mode switches 512 controls; \\d+ more stay"));
    s.altera(m_table.get());

    QCOMPARE(count, RecordForm::kSavedObjectsSize);
    QCOMPARE(disabled, 512);
    QVERIFY(lastRecorded.startsWith("btn"));
    QVERIFY(buttons.last()->isEnabled());
    QCOMPARE(rowsInDatabase(), (QStringList{"1|Parafuso|10.50", "2|Porca|3.00"}));

    // With the permission back on, a new-record session must enable all 600 buttons again.
    setNoUpdate(false);
    driver.expect(s.className, [&](QWidget* w) { child<QToolButton>(w, "B_Sair")->click(); });
    s.novo(m_table.get());
    for (QToolButton* b : buttons) QVERIFY(b->isEnabled());
  }

  // --- deleting, consulting --------------------------------------------------------------------------

  void deleting_data() {
    QTest::addColumn<int>("generation");
    QTest::addColumn<bool>("ask");
    // Rows: generation 5 without a question takes answer as its Retorno argument; 6 deletes, 7 and
    // 1 keep the row.
    QTest::addColumn<int>("answer");   // gen 5 without question: Retorno; else the button answered
    QTest::addColumn<bool>("deleted");
    QTest::newRow("gen 2, Yes") << 2 << true << int(QMessageBox::Yes) << true;
    QTest::newRow("gen 2, No") << 2 << true << int(QMessageBox::No) << false;
    QTest::newRow("gen 5, asked, Yes") << 5 << true << int(QMessageBox::Yes) << true;
    QTest::newRow("gen 5, Retorno 6") << 5 << false << 6 << true;
    QTest::newRow("gen 5, Retorno 7") << 5 << false << 7 << false;
    QTest::newRow("gen 5, Retorno 1") << 5 << false << 1 << false;
  }
  // Deletes row 1 without showing the form. The commit hook must be called with true only when the
  // row really goes.
  void deleting() {
    QFETCH(int, generation);
    QFETCH(bool, ask);
    QFETCH(int, answer);
    QFETCH(bool, deleted);
    Subject s = makeSubject(generation);
    QList<bool> hook;
    s.record->OnCommit = [&](bool deleting) { hook << deleting; };
    ScriptedDialogService dialogs;
    if (ask) dialogs.answer(QMessageBox::StandardButton(answer));
    // Puts the query on row 1, the row to be deleted.
    m_table->first();
    s.exclui(m_table.get(), ask, answer);
    QCOMPARE(dialogs.messageTexts(), ask ? QStringList{"Deseja excluir registro?"} : QStringList());
    if (ask) QCOMPARE(dialogs.last().buttons, QMessageBox::Yes | QMessageBox::No);
    const QStringList remaining = deleted ? QStringList{"2|Porca|3.00"} : QStringList{"1|Parafuso|10.50", "2|Porca|3.00"};
    QCOMPARE(rowsInDatabase(), remaining);
    QCOMPARE(m_table->recordCount(), deleted ? 1 : 2);
    // An empty list when nothing was deleted: the hook is not called for a kept row.
    QCOMPARE(hook, deleted ? QList<bool>{true} : QList<bool>());
    QVERIFY(!m_table->updatesPending());
    QVERIFY(!m_conn->inTransaction());
  }

  // A failed delete rolls back and throws away every cached change.
  void aFailedDeleteRollsBackAndCancelsTheCache() {
    // The hook's NULL insert makes the delete fail inside its transaction. A cached edit of row 2
    // is made first to check that the failure discards it too.
    Subject s = makeSubject(5);
    s.record->OnCommit = [&](bool) { m_conn->execute("INSERT INTO public.registro_log (id, nota) VALUES (1, NULL)"); };
    m_table->last();
    m_table->edit();
    m_table->fieldByName("descricao").setValue("Porca M8");
    // With cached updates, post only keeps the change in the query; nothing is written yet.
    m_table->post();  // a cached change of another row
    m_table->first();
    // Called directly, outside any guard, so the DbError reaches the test.
    QVERIFY_THROWS_EXCEPTION(morva::db::DbError, s.exclui(m_table.get(), false, 6));
    QVERIFY(!m_conn->inTransaction());
    QCOMPARE(rowsInDatabase(), (QStringList{"1|Parafuso|10.50", "2|Porca|3.00"}));
    QCOMPARE(m_table->recordCount(), 2);
    QVERIFY(!m_table->updatesPending());
    m_table->last();
    // The cached "Porca M8" is gone: the query shows the stored value again.
    QCOMPARE(m_table->fieldByName("descricao").asString(), QString("Porca"));
  }

  void consulting_data() { parts_data(); }
  // B_Novo is disabled before consulting. During the session all four save and new controls are
  // off. Afterwards generation 2 enables B_Novo, while generation 5 leaves it off as it was
  // before.
  void consulting() {
    QFETCH(int, generation);
    Subject s = makeSubject(generation);
    s.bind(m_table.get());
    QWidget* f = s.form.get();
    child<QToolButton>(f, "B_Novo")->setEnabled(false);  // as a descendant may have left it
    ModalDriver driver;
    QList<bool> during;
    driver.expect(s.className, [&](QWidget* w) {
      during = {child<QToolButton>(w, "B_Grava")->isEnabled(), child<QToolButton>(w, "B_Novo")->isEnabled(),
                child<QAction>(w, "Grava1")->isEnabled(), child<QAction>(w, "Novo1")->isEnabled()};
      QVERIFY(ModalDriver::activate(w));
      // Ctrl+S is Grava1's shortcut; with Grava1 disabled the form stays open.
      QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);  // Grava1 does nothing
      QVERIFY(w->isVisible());
      child<QToolButton>(w, "B_Sair")->click();
    });
    s.consulta(m_table.get());
    QCOMPARE(during, (QList<bool>{false, false, false, false}));
    QCOMPARE(child<QToolButton>(f, "B_Grava")->isEnabled(), true);
    // Generation 2 enables the four again; generation 5 gives each its former state.
    QCOMPARE(child<QToolButton>(f, "B_Novo")->isEnabled(), generation == 2);
    QCOMPARE(child<QAction>(f, "Novo1")->isEnabled(), true);
    QCOMPARE(m_table->state(), DataSetState::Browse);
  }

  // --- exit checks, new row after save -------------------------------------------------------------

  void saveRunsTheExitCheckOfTheFocusedBox_data() {
    QTest::addColumn<int>("generation");
    QTest::addColumn<bool>("refuse");
    QTest::newRow("gen 2, accepted") << 2 << false;
    QTest::newRow("gen 2, refused") << 2 << true;
    QTest::newRow("gen 5, accepted") << 5 << false;
    QTest::newRow("gen 5, refused") << 5 << true;
  }
  // valor gets "150" without leaving the box, then B_Grava is clicked. The save must run the box's
  // exit check once, with the text already in the field. A refusal keeps the form open with focus
  // back in the box.
  void saveRunsTheExitCheckOfTheFocusedBox() {
    QFETCH(int, generation);
    QFETCH(bool, refuse);
    Subject s = makeSubject(generation);
    s.bind(m_table.get());
    QList<QObject*> senders, sendersAtSave;
    QString fieldDuringCheck;
    bool checkRefuses = refuse;
    s.valor->OnExit = [&](QObject* sender) {
      senders << sender;
      fieldDuringCheck = m_table->fieldByName("valor").asString();
      // With 150 typed, this refuses only in the refused rows.
      if (checkRefuses && m_table->fieldByName("valor").asFloat() > 100)
        throw std::runtime_error("Valor acima do limite.");
    };
    ModalDriver driver;
    Failures failures;
    bool openAfterSave = false, handlerAttached = false;
    QWidget* focusAfterSave = nullptr;
    driver.expect(s.className, [&](QWidget* w) {
      QVERIFY(ModalDriver::activate(w));
      typeInto(s.valor, "150", false);  // still in the box
      child<QToolButton>(w, "B_Grava")->click();
      sendersAtSave = senders;
      openAfterSave = w->isVisible();
      handlerAttached = bool(s.valor->OnExit);
      focusAfterSave = QApplication::focusWidget();
      // Turned off before Sair1 so that leaving the box does not refuse a second time. The close
      // question is answered No, so 10.50 stays.
      checkRefuses = false;
      if (openAfterSave) child<QAction>(w, "Sair1")->trigger();  // leaves without saving
    });
    ScriptedDialogService dialogs;
    if (refuse) dialogs.answer(QMessageBox::No);
    s.altera(m_table.get());

    // Exactly one call, the box itself as sender.
    QCOMPARE(sendersAtSave, QList<QObject*>{s.valor});  // once, with the box as sender
    QCOMPARE(driver.leftOpen(), 0);
    QCOMPARE(fieldDuringCheck, QString("150"));   // the text was in the field already
    QCOMPARE(openAfterSave, refuse);
    QCOMPARE(failures.messages, refuse ? QStringList{"Valor acima do limite."} : QStringList());
    if (refuse) {
      QVERIFY(handlerAttached);
      QCOMPARE(focusAfterSave, s.valor);
    }
    const QString stored = refuse ? "10.50" : "150.00";
    QCOMPARE(m_db->rows("SELECT valor FROM public.registro WHERE id = 1"), QStringList{stored});
  }

  void newRowAfterSave_data() {
    QTest::addColumn<int>("generation");
    QTest::addColumn<bool>("saveFails");
    QTest::newRow("gen 2") << 2 << false;
    QTest::newRow("gen 5") << 5 << false;
    QTest::newRow("gen 2, save fails") << 2 << true;
    QTest::newRow("gen 5, save fails") << 5 << true;
  }
  // Novo1 saves and then starts a new row. Id 5 saves (4 rows: 2 seed, the saved row, the new
  // insert); id 1 fails as a duplicate (3 rows, the failed one in Edit) and no new row is shown.
  void newRowAfterSave() {
    QFETCH(int, generation);
    QFETCH(bool, saveFails);
    Subject s = makeSubject(generation);
    s.bind(m_table.get());
    ModalDriver driver;
    Failures failures;
    int rowsAfter = -1, showsAfter = -1;
    DataSetState stateAfter{};
    driver.expect(s.className, [&](QWidget* w) {
      QVERIFY(ModalDriver::activate(w));
      typeInto(s.id, saveFails ? "1" : "5");
      typeInto(s.descricao, "Bucha");
      child<QAction>(w, "Novo1")->trigger();
      rowsAfter = m_table->recordCount();
      stateAfter = m_table->state();
      showsAfter = s.shows();
      // Drops the pending new or failed row so B_Sair closes with nothing in the cache.
      m_table->cancelUpdates();
      child<QToolButton>(w, "B_Sair")->click();
    });
    s.novo(m_table.get());
    QCOMPARE(failures.messages.size(), saveFails ? 1 : 0);
    // Saved and a new row started (shown again), or the failure and no new row.
    QCOMPARE(rowsAfter, saveFails ? 3 : 4);
    QCOMPARE(stateAfter, saveFails ? DataSetState::Edit : DataSetState::Insert);
    QCOMPARE(showsAfter, saveFails ? 1 : 2);
    // The database count confirms whether row 5 was written.
    QCOMPARE(m_db->scalar("SELECT count(*) FROM public.registro").toInt(), saveFails ? 2 : 3);
  }

  // --- detail grids, ordering --------------------------------------------------------------------------

  void detailGridMenu_data() { parts_data(); }
  // Records which action each key fires, by focus: in the grid, Insert, Ctrl+Delete and Return
  // reach Adiciona1, Exclui1 and Modifica1; in an edit box, Insert reaches Novo1.
  void detailGridMenu() {
    QFETCH(int, generation);
    Subject s = makeSubject(generation);
    QWidget* f = s.form.get();
    QStringList triggered;
    // Removes Novo1's connections to the form, so triggering it only notes its name and saves
    // nothing.
    child<QAction>(f, "Novo1")->disconnect(f);  // only noted here, no save
    for (const char* name : {"Adiciona1", "Modifica1", "Exclui1", "Novo1"})
      QObject::connect(child<QAction>(f, name), &QAction::triggered, f, [&triggered, name] { triggered << name; });
    f->show();
    QVERIFY(ModalDriver::activate(f));
    s.grid->setFocus();
    s.grid->setCurrentIndex(s.grid->model()->index(0, 0));
    QTest::keyClick(s.grid, Qt::Key_Insert);
    QTest::keyClick(s.grid, Qt::Key_Delete, Qt::ControlModifier);
    // Modifica1's key depends on the generation, as parts checks.
    QTest::keyClick(s.grid, Qt::Key_Return, generation == 5 ? Qt::NoModifier : Qt::AltModifier);
    s.descricao->setFocus();
    QTest::keyClick(s.descricao, Qt::Key_Insert);
    QCOMPARE(triggered, (QStringList{"Adiciona1", "Exclui1", "Modifica1", "Novo1"}));
    f->hide();
  }

  void cliqueTituloOrdersByTheColumn_data() {
    QTest::addColumn<QStringList>("sql");
    QTest::addColumn<QStringList>("expected");
    // With both markers the line after the ORDER BY marker is replaced by the quoted column;
    // without them both markers and the new ORDER BY are appended.
    QTest::newRow("with both markers")
        << QStringList{"SELECT id, descricao FROM public.registro", "/* Clausula WHERE */", "/* Clausula ORDER BY */",
                       "ORDER BY id"}
        << QStringList{"SELECT id, descricao FROM public.registro", "/* Clausula WHERE */", "/* Clausula ORDER BY */",
                       "ORDER BY \"descricao\""};
    QTest::newRow("without markers")
        << QStringList{"SELECT id, descricao FROM public.registro"}
        << QStringList{"SELECT id, descricao FROM public.registro", "/* Clausula WHERE */", "/* Clausula ORDER BY */",
                       "ORDER BY \"descricao\""};
  }
  // CliqueTitulo rewrites the SQL and reopens the query. Row 3 'Arruela' is added so that order by
  // descricao (3, 1, 2) differs from order by id.
  void cliqueTituloOrdersByTheColumn() {
    QFETCH(QStringList, sql);
    QFETCH(QStringList, expected);
    // Written through m_db and committed, so the m_conn query sees it.
    m_db->exec("INSERT INTO public.registro VALUES (3, 'Arruela', 1)");
    TF_DetailGrid5 form;
    Query q;
    q.setConnection(m_conn.get());
    q.setSql(sql);
    form.CliqueTitulo(q, "descricao");
    QCOMPARE(q.sql(), expected);
    QVERIFY(q.isActive());
    QStringList order;
    for (q.first(); !q.eof(); q.next()) order << q.fieldByName("descricao").asString();
    QCOMPARE(order, (QStringList{"Arruela", "Parafuso", "Porca"}));
  }

  // --- language --------------------------------------------------------------------------------------

  void theLanguageSwitchRetranslatesAnOpenForm() {
    // Declared first, so it is destroyed after both forms.
    morva::i18n::LanguageDispatcher dispatcher;
    Subject five = makeSubject(5);
    Subject two = makeSubject(2);
    five.bind(m_table.get());
    // Generation 2 is never shown or bound, yet its captions must follow the switch as well.
    QWidget* f5 = five.form.get();
    QWidget* f2 = two.form.get();
    const auto texts = [&](QWidget* f) {
      return QStringList{child<QToolButton>(f, "B_Novo")->text(), child<QToolButton>(f, "B_Novo")->toolTip(),
                         child<QToolButton>(f, "B_Grava")->text(), child<QToolButton>(f, "B_Sair")->toolTip(),
                         child<QAction>(f, "Grava1")->text(), child<QAction>(f, "Adiciona1")->text()};
    };
    const QStringList portuguese{"&Novo", "Grava e insere um novo registro", "&Grava", "Fechar a tela", "&Grava",
                                 "&Adiciona"};
    const QStringList english{"&New", "Saves and inserts a new record", "&Save", "Close the screen", "&Save", "&Add"};
    ScriptedDialogService dialogs;
    // Answers the English close question with No, so the change to "Prego" is dropped.
    dialogs.answer(QMessageBox::No);
    ModalDriver driver;
    QList<QStringList> seen;
    driver.expect(five.className, [&](QWidget* w) {
      QVERIFY(ModalDriver::activate(w));
      seen << texts(w);
      dispatcher.setActiveLanguage(morva::i18n::English);
      // seen[1] is the open form and seen[2] the hidden generation-2 form, both after the switch
      // to English.
      seen << texts(w) << texts(f2);
      typeInto(five.descricao, "Prego");
      child<QToolButton>(w, "B_Sair")->click();  // asks in English
      dispatcher.setActiveLanguage(morva::i18n::Spanish);
      // Only B_Grava is checked in Spanish.
      seen << QStringList{child<QToolButton>(w, "B_Grava")->text()};
      dispatcher.setActiveLanguage(morva::i18n::Portuguese);
      seen << texts(w);
    });
    five.altera(m_table.get());

    QCOMPARE(seen.size(), 5);
    QCOMPARE(seen[0], portuguese);
    QCOMPARE(seen[1], english);
    QCOMPARE(seen[2], english);  // generation 2 translates its captions too
    QCOMPARE(seen[3], QStringList{"&Graba"});
    QCOMPARE(seen[4], portuguese);
    // The close question came in English, the active language when B_Sair was clicked.
    QCOMPARE(dialogs.messageTexts(), QStringList{"Data changed. Do you save the record?"});

    // Deleting in English: generation 5 asks through its translator,
    // generation 2 in Portuguese, as it always writes it.
    dispatcher.setActiveLanguage(morva::i18n::English);
    // Clears the recorded questions, so messageTexts holds only the two delete questions.
    dialogs.clear();
    dialogs.answer(QMessageBox::No).answer(QMessageBox::No);
    // ask is true, so answer 0 is not used; the scripted No keeps row 1 in both calls.
    five.exclui(m_table.get(), true, 0);
    two.exclui(m_table.get(), true, 0);
    QCOMPARE(dialogs.messageTexts(), (QStringList{"Do you delete record?", "Deseja excluir registro?"}));
    dispatcher.setActiveLanguage(morva::i18n::Portuguese);
    // Back in Portuguese, the captions of the closed generation-5 form are Portuguese again.
    QCOMPARE(texts(f5), portuguese);
  }
};

// QTEST_MAIN provides the QApplication the widgets, focus and modal loops need.
QTEST_MAIN(TestRecordForms)
#include "test_record_forms.moc"
