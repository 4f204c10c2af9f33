// The browse forms of both generations, driven as a buyer drives them: on a
// real database session, through their buttons, menus, keys and grid titles,
// with every modal window (filter builders, preview) worked by the test.
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

#include "boundary/shared/SharedRoutines.h"
#include "framework/browse/TF_EntryGrid2.h"
#include "framework/browse/TF_EntryGrid5.h"
#include "framework/filters/TF_FiltroGlobal.h"
#include "framework/filters/TF_FiltroGlobal2.h"
#include "framework/printing/TF_Preview.h"
#include "platform/db/Query.h"
#include "platform/i18n/LanguageDispatcher.h"
#include "platform/report/Report.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/grid/GridAdapter.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "tests/common/TestDatabase.h"
#include "tests/common/ModalDriver.h"
#include "tests/platform/report/PdfProbe.h"

using namespace morva;
using morva::db::Query;
using morva::test::ModalDriver;

namespace {

// codigo | descricao | valor | grupo
//      1 | BETA      |    30 |     1
//      2 | ALFA      |    10 |     1
//      3 | GAMA      |    20 |     2
//      4 | DELTA     |    40 |     2
const char* kItens = R"(
CREATE TABLE public.fx_item (codigo numeric(6) PRIMARY KEY, descricao varchar(40), valor numeric(10,2),
                             grupo numeric(2));
INSERT INTO public.fx_item VALUES (1, 'BETA', 30, 1), (2, 'ALFA', 10, 1), (3, 'GAMA', 20, 2), (4, 'DELTA', 40, 2);
GRANT SELECT ON public.fx_item TO morva_user;
)";

// Drives the generation-2 and generation-5 browse forms on a fresh test database per test. init
// creates the database with the four fx_item rows, connects as comprador1, registers that
// connection under kDatabaseAlias, installs scripted dialogs and an error handler that collects
// failure messages. cleanup undoes these steps in reverse and fails when the scripted dialogs
// recorded problems. Browse2 and Browse5 build each form's query, update set and Screen grid. Each
// modal window is met by a ModalDriver expectation registered before the click that opens it, and
// pending() reaching 0 proves the window appeared. setPermissions rewrites the flags the forms
// read when shown.
const QString kCaption = QStringLiteral("Itens de Teste");

// The grid every test form shows, and two edit boxes before it.
struct Screen {
  QLineEdit* edit1 = nullptr;
  QLineEdit* edit2 = nullptr;
  QTableView* view = nullptr;
  ui::GridAdapter* grid = nullptr;

  // The two edits come before the grid in creation and layout order, so Enter from edit1 can move
  // focus to edit2 in the keyboard test.
  Screen(QWidget* client, Query* query) {
    auto* layout = new QVBoxLayout(client);
    edit1 = new QLineEdit(client);
    edit1->setObjectName(QStringLiteral("edit1"));
    edit2 = new QLineEdit(client);
    edit2->setObjectName(QStringLiteral("edit2"));
    view = new QTableView(client);
    view->setObjectName(QStringLiteral("cxGrid1"));
    layout->addWidget(edit1);
    layout->addWidget(edit2);
    layout->addWidget(view, 1);
    grid = new ui::GridAdapter(view, query);
    // Column order codigo, descricao, valor gives header sections 0, 1 and 2, the numbers the
    // tests pass to clickTitle.
    grid->addColumn(QStringLiteral("codigo"), [] { return QStringLiteral("Código"); });
    grid->addColumn(QStringLiteral("descricao"), [] { return QStringLiteral("Descrição"); });
    // ",0.00" sets how the valor column is displayed.
    grid->addColumn(QStringLiteral("valor"), [] { return QStringLiteral("Valor"); }).displayFormat =
        QStringLiteral(",0.00");
  }
};

// A generation-2 descendant as the screens build one: its own main query
// (with a parameter), an update set, a grid with title ordering.
class Browse2 : public TF_EntryGrid2 {
public:
  Query* Q_Maintable = nullptr;
  db::UpdateSet* Upd_Maintable = nullptr;
  std::unique_ptr<Screen> screen;
  // Counters incremented by the overridden click handlers, so tests can tell which commands
  // reached the form.
  int novo = 0, altera = 0, exclui = 0;

  // With printsGrid false, Grid stays unset and B_Print keeps the base's state; a non-empty sql
  // replaces the default statement entirely.
  explicit Browse2(bool printsGrid = true, const QStringList& sql = {}) {
    setWindowTitle(kCaption);
    Q_Maintable = new Query(this);
    Q_Maintable->setObjectName(QStringLiteral("Q_Maintable"));
    Q_Maintable->setDatabaseName(QString::fromLatin1(kDatabaseAlias));
    Q_Maintable->setSql(sql.isEmpty() ? QStringList{QStringLiteral("SELECT codigo, descricao, valor"),
                                                    QStringLiteral("  FROM fx_item"),
                                                    QStringLiteral(" WHERE grupo >= :grupo_minimo"),
                                                    QStringLiteral(" ORDER BY codigo")}
                                      : sql);
    // Only the default SQL has the parameter, so replacement SQL without it is left alone. A
    // minimum of 1 lists all four rows, from groups 1 and 2; atualizaValueFields tests set it to 2
    // to list only codes 3 and 4.
    if (Q_Maintable->findParam(QStringLiteral("grupo_minimo")))
      Q_Maintable->paramByName(QStringLiteral("grupo_minimo")).setAsInteger(1);
    // With cached updates, edits stay in memory until applyUpdates; the update set supplies the
    // UPDATE keyed by the old codigo.
    Q_Maintable->setCachedUpdates(true);
    Upd_Maintable = new db::UpdateSet(this);
    Upd_Maintable->setModifySql({QStringLiteral("UPDATE fx_item SET descricao = :descricao"),
                                 QStringLiteral(" WHERE codigo = :OLD_codigo")});
    Q_Maintable->setUpdateObject(Upd_Maintable);
    // MainTable is the base form's handle; it must point at this query for the base's opening,
    // ordering and filtering to act on it.
    MainTable = Q_Maintable;

    screen = std::make_unique<Screen>(clientArea(), Q_Maintable);
    connectTitleClick(screen->grid);
    if (printsGrid) {
      Grid = screen->view;
      B_Print->setEnabled(true);
    }
  }
  // Only counts, without calling the base; altera and exclui call the base first and then count.
  void B_NovoClick() override { ++novo; }
  void B_AlteraClick() override {
    TF_EntryGrid2::B_AlteraClick();
    ++altera;
  }
  void B_ExcluiClick() override {
    TF_EntryGrid2::B_ExcluiClick();
    ++exclui;
  }
};

// A generation-5 descendant: the base's MainTable with its SQL and an update
// set kept in memory; its grid is a table grid or a grid-library view.
class Browse5 : public TF_EntryGrid5 {
public:
  std::unique_ptr<Screen> screen;

  explicit Browse5(bool gridLibraryView = false) {
    setWindowTitle(kCaption);
    // The marker lines come before the final ORDER BY; a title click on the table grid replaces
    // only the line after the ORDER BY marker.
    MainTable->setSql({QStringLiteral("SELECT codigo, descricao, valor"), QStringLiteral("  FROM fx_item"),
                       QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */"),
                       QStringLiteral("ORDER BY codigo")});
    // Each statement is only an SQL comment.
    UPD_MainTable->setModifySql({QStringLiteral("/* em memória */")});
    UPD_MainTable->setInsertSql({QStringLiteral("/* em memória */")});
    UPD_MainTable->setDeleteSql({QStringLiteral("/* em memória */")});
    screen = std::make_unique<Screen>(clientArea(), MainTable);
    // The grid-library path uses cxGridTV and its own title handler, where the sort direction
    // toggles; the table-grid path uses Grid and connectTitleClick, always ascending.
    if (gridLibraryView) {
      cxGridTV = screen->view;
      connectTitleClickCxGrid(screen->grid);
    } else {
      Grid = screen->view;
      connectTitleClick(screen->grid);
    }
  }
};

// Reads codigo for every record in the query's current order; looking the field up by name keeps
// this independent of column order.
QList<int> codes(Query* q) {
  QList<int> out;
  const int c = q->fieldByName(QStringLiteral("codigo")).index();
  for (int r = 0; r < q->recordCount(); ++r) out << q->value(r, c).toInt();
  return out;
}

// Clicks 4 pixels inside the section's left edge at half the header's height;
// sectionViewportPosition is in viewport coordinates, so the click is sent to the header's
// viewport.
void clickTitle(QTableView* view, int section) {
  QHeaderView* h = view->horizontalHeader();
  QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(section) + 4, h->height() / 2));
}

}  // namespace

class TestBrowseForms : public QObject {
  Q_OBJECT
private slots:
  void init();
  void cleanup();

  // Both generations.
  void creationTurnsTheAuditLogOn();
  void keyboard_data();
  void keyboard();
  void listingPrintMakesThePdf_data();
  void listingPrintMakesThePdf();
  void printWithoutGridDoesNothing();
  void showFailureGoesToTheErrorHandler();
  void textsFollowTheLanguage();

  // Generation 2.
  void permissionsAreReadWhenShown_data();
  void permissionsAreReadWhenShown();
  void titleClicksOrderAscendingThenDescending();
  void ordenaColunaIsAlwaysAscending();
  void filterKeepsItsCriterionAndIgnoresCaseOnlyChanges();
  void aplicaFiltroStoresTheExtraCondition();
  void atualizaValueFieldsRefreshesTheCurrentRowOnly();
  void atualizaValueFieldsKeepsPendingChanges();

  // Generation 5.
  void gen5ButtonsFollowTheListAndPermissions_data();
  void gen5ButtonsFollowTheListAndPermissions();
  void gen5ButtonsFollowDeleteAndPost();
  void gen5TitleClicks();
  void gen5FilterKeepsCriterionRows();

private:
  // A value of 1 denies the command. Forms read these flags when shown, so calls must come before
  // show to take effect.
  void setPermissions(int noInsert, int noUpdate, int noDelete) {
    m_db->exec(QStringLiteral("UPDATE morva.permissao_usuario SET no_insert = %1, no_update = %2, no_delete = %3"
                              " WHERE usuario = 'COMPRADOR1'")
                   .arg(noInsert)
                   .arg(noUpdate)
                   .arg(noDelete));
  }
  // Waits only until exposed; tests that send keys also wait for the window to become active.
  template <typename Form>
  void show(Form& form) {
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
  }

  std::unique_ptr<test::TestDatabase> m_db;
  std::unique_ptr<db::Connection> m_conn;
  std::unique_ptr<ui::testing::ScriptedDialogService> m_dialogs;
  QStringList m_failures;
  std::unique_ptr<ui::ScopedErrorHandler> m_handler;
};

void TestBrowseForms::init() {
  m_db = std::make_unique<test::TestDatabase>();
  // QFAIL returns from init, so nothing below runs on an unusable database.
  if (!m_db->isValid()) QFAIL(qPrintable(m_db->error()));
  m_db->exec(QString::fromLatin1(kItens));
  m_conn = m_db->connect(QStringLiteral("comprador1"));
  // Makes queries that name kDatabaseAlias use the comprador1 session opened just above.
  db::Connection::registerAlias(QString::fromLatin1(kDatabaseAlias), m_conn.get());
  m_dialogs = std::make_unique<ui::testing::ScriptedDialogService>();
  m_failures.clear();
  // Every failure routed to the handler is kept, so each test can assert that none occurred or
  // check the one it expects.
  m_handler = std::make_unique<ui::ScopedErrorHandler>([this](const ui::Failure& f) { m_failures << f.message; });
}

void TestBrowseForms::cleanup() {
  // The handler goes first, and the alias is unregistered before the connection it points to is
  // closed.
  m_handler.reset();
  if (m_dialogs) QVERIFY2(m_dialogs->problems().isEmpty(), qPrintable(m_dialogs->problems().join(u'\n')));
  m_dialogs.reset();
  db::Connection::unregisterAlias(QString::fromLatin1(kDatabaseAlias));
  m_conn.reset();
  m_db.reset();
}

// --- both generations --------------------------------------------------------------------------------

void TestBrowseForms::creationTurnsTheAuditLogOn() {
  // Each form is built and destroyed inside its own scope; construction alone must turn the switch
  // on again.
  setAuditSwitch(false);
  { Browse2 form; }
  QVERIFY(auditSwitch());
  setAuditSwitch(false);
  { Browse5 form; }
  QVERIFY(auditSwitch());
}

void TestBrowseForms::keyboard_data() {
  QTest::addColumn<int>("generation");
  QTest::addColumn<bool>("enterMovesOn");
  QTest::newRow("generation 2: Enter moves on") << 2 << true;
  QTest::newRow("generation 5: Enter keeps its meaning") << 5 << false;
}

void TestBrowseForms::keyboard() {
  QFETCH(int, generation);
  QFETCH(bool, enterMovesOn);
  std::unique_ptr<morva::framework::FormBase> form;
  Screen* screen = nullptr;
  if (generation == 2) {
    auto* f = new Browse2;
    screen = f->screen.get();
    // The Screen pointer is taken before ownership moves to the base-class pointer, which hides
    // the Screen member.
    form.reset(f);
  } else {
    auto* f = new Browse5;
    screen = f->screen.get();
    form.reset(f);
  }
  show(*form);
  QVERIFY(QTest::qWaitForWindowActive(form.get()));

  screen->edit1->setFocus();
  QTest::keyClick(screen->edit1, Qt::Key_Return);
  QCOMPARE(form->focusWidget() == screen->edit2, enterMovesOn);

  // Esc does not close a browse form; Alt+F4 does.
  QTest::keyClick(screen->edit1, Qt::Key_Escape);
  QVERIFY(form->isVisible());
  QTest::keyClick(screen->edit1, Qt::Key_F4, Qt::AltModifier);
  QVERIFY(!form->isVisible());
  QVERIFY(m_failures.isEmpty());
}

void TestBrowseForms::listingPrintMakesThePdf_data() {
  QTest::addColumn<int>("generation");
  QTest::addColumn<bool>("gridLibraryView");
  QTest::newRow("generation 2, table grid") << 2 << false;
  QTest::newRow("generation 2, grid-library view") << 2 << true;
  QTest::newRow("generation 5, table grid") << 5 << false;
  QTest::newRow("generation 5, grid-library view") << 5 << true;
}

void TestBrowseForms::listingPrintMakesThePdf() {
  QFETCH(int, generation);
  QFETCH(bool, gridLibraryView);
  // The temporary directory and the PDF inside it are removed when the test ends.
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("listagem.pdf"));

  std::unique_ptr<morva::framework::FormBase> form;
  QToolButton* print = nullptr;
  if (generation == 2) {
    auto* f = new Browse2(!gridLibraryView);
    // Browse2 is built without Grid, so the view is attached as cxGridTV and B_Print enabled by
    // hand.
    if (gridLibraryView) {
      f->cxGridTV = f->screen->view;
      f->B_Print->setEnabled(true);
    }
    print = f->B_Print;
    form.reset(f);
  } else {
    auto* f = new Browse5(gridLibraryView);
    print = f->B_Print;
    form.reset(f);
  }
  show(*form);
  QVERIFY(print->isEnabled());

  ModalDriver steps;
  // Registered before the click: the preview is modal, so the steps export the report to the PDF
  // and close it from inside its own loop.
  steps.expect("TF_Preview", [&](QWidget* w) {
    auto* preview = static_cast<TF_Preview*>(w);
    QVERIFY(preview->report());
    preview->report()->exportPdf(pdf);
    preview->B_Sair->click();
  });
  print->click();
  QCOMPARE(steps.pending(), 0);
  QVERIFY(m_failures.isEmpty());

  const test::PdfProbe probe = test::PdfProbe::read(pdf);
  QVERIFY2(probe.error.isEmpty(), qPrintable(probe.error));
  // Expects "Listagem " followed by the caption, the same text textsFollowTheLanguage reads as
  // IDS_0.
  const QString text = test::squeezed(probe.all());
  QVERIFY2(text.contains(QStringLiteral("Listagem ") + kCaption), qPrintable(text));
  for (const char* row : {"ALFA", "BETA", "GAMA", "DELTA", "Descrição"})
    QVERIFY2(text.contains(QString::fromUtf8(row)), row);
}

void TestBrowseForms::printWithoutGridDoesNothing() {
  Browse2 form(false);
  show(form);
  ModalDriver steps;
  // Called directly on a form with no grid; no preview window may appear and no failure may be
  // reported.
  form.B_PrintClick();
  QCOMPARE(steps.shown("TF_Preview"), 0);
  QVERIFY(m_failures.isEmpty());
}

void TestBrowseForms::showFailureGoesToTheErrorHandler() {
  // A main query the server refuses: the failure is reported, the form still
  // shows with the permissions read.
  setPermissions(1, 0, 0);
  Browse2 form(true, {QStringLiteral("SELECT codigo FROM tabela_que_nao_existe")});
  show(form);
  // Exactly one failure is reported, and its message names the missing table.
  QCOMPARE(m_failures.size(), 1);
  QVERIFY2(m_failures.first().contains(QStringLiteral("tabela_que_nao_existe")), qPrintable(m_failures.first()));
  QVERIFY(form.isVisible());
  QVERIFY(!form.B_Novo->isEnabled());
}

void TestBrowseForms::textsFollowTheLanguage() {
  i18n::LanguageDispatcher dispatcher;
  // Update is denied, so B_Altera gets its viewing caption on show; the switch must translate that
  // caption, not the editing one.
  setPermissions(0, 1, 0);
  Browse2 form2;
  Browse5 form5;
  show(form2);
  show(form5);
  dispatcher.setActiveLanguage(i18n::English);
  QCOMPARE(form2.B_Altera->text(), QStringLiteral("&View"));  // the caption chosen on show, translated
  QCOMPARE(form2.B_Novo->text(), QStringLiteral("&New"));
  QCOMPARE(form5.B_Sair->toolTip(), QStringLiteral("Close the window"));
  QCOMPARE(form5.texts().message(QStringLiteral("IDS_0")), QStringLiteral("Listing "));
  dispatcher.setActiveLanguage(i18n::Spanish);
  QCOMPARE(form2.B_Exclui->text(), QStringLiteral("&Borra"));
  dispatcher.setActiveLanguage(i18n::Portuguese);
  QCOMPARE(form2.B_Altera->text(), QStringLiteral("&Visualiza"));
  QCOMPARE(form5.texts().message(QStringLiteral("IDS_0")), QStringLiteral("Listagem "));
}

// --- generation 2 --------------------------------------------------------------------------------------

void TestBrowseForms::permissionsAreReadWhenShown_data() {
  QTest::addColumn<int>("noInsert");
  QTest::addColumn<int>("noUpdate");
  QTest::addColumn<int>("noDelete");
  QTest::addColumn<QString>("alteraCaption");
  // Only noUpdate picks the caption: Visualiza when update is denied, Altera otherwise.
  QTest::newRow("everything allowed") << 0 << 0 << 0 << QStringLiteral("&Altera");
  QTest::newRow("no insert") << 1 << 0 << 0 << QStringLiteral("&Altera");
  QTest::newRow("no update: view") << 0 << 1 << 0 << QStringLiteral("&Visualiza");
  QTest::newRow("no delete") << 0 << 0 << 1 << QStringLiteral("&Altera");
  QTest::newRow("nothing allowed") << 1 << 1 << 1 << QStringLiteral("&Visualiza");
}

void TestBrowseForms::permissionsAreReadWhenShown() {
  QFETCH(int, noInsert);
  QFETCH(int, noUpdate);
  QFETCH(int, noDelete);
  QFETCH(QString, alteraCaption);

  Browse2 form;
  // Set after the form was created: the form reads them when it is shown.
  setPermissions(noInsert, noUpdate, noDelete);
  show(form);
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QCOMPARE(form.NO_Insert, noInsert == 1);
  QCOMPARE(form.NO_Update, noUpdate == 1);
  QCOMPARE(form.NO_Delete, noDelete == 1);
  QCOMPARE(form.B_Novo->isEnabled(), noInsert == 0);
  QCOMPARE(form.B_Exclui->isEnabled(), noDelete == 0);
  QCOMPARE(form.B_Altera->text(), alteraCaption);
  QCOMPARE(form.Novo1->isEnabled(), noInsert == 0);
  QCOMPARE(form.Exclui1->isEnabled(), noDelete == 0);
  QVERIFY(form.MainTable->isActive());
  QCOMPARE(form.MainTable->recordCount(), 4);

  // The second button stays enabled and opens the record (for viewing
  // without update permission); menu shortcuts run only what the buttons allow.
  form.screen->edit1->setFocus();
  // Alt+Return, Insert and Ctrl+Delete then a click: altera reaches 2 from one key and the click,
  // while novo and exclui count one key each only when the permission allows.
  QTest::keyClick(form.screen->edit1, Qt::Key_Return, Qt::AltModifier);
  QTest::keyClick(form.screen->edit1, Qt::Key_Insert);
  QTest::keyClick(form.screen->edit1, Qt::Key_Delete, Qt::ControlModifier);
  form.B_Altera->click();
  QCOMPARE(form.altera, 2);
  QCOMPARE(form.novo, noInsert == 0 ? 1 : 0);
  QCOMPARE(form.exclui, noDelete == 0 ? 1 : 0);
  QVERIFY(m_failures.isEmpty());
}

void TestBrowseForms::titleClicksOrderAscendingThenDescending() {
  Browse2 form;
  show(form);
  Query* q = form.Q_Maintable;
  QTableView* view = form.screen->view;
  // Default ORDER BY codigo. Descrição ascending gives ALFA 2, BETA 1, DELTA 4, GAMA 3; descending
  // gives 3, 4, 1, 2; Valor ascending gives 10, 20, 30, 40, so 2, 3, 1, 4.
  QCOMPARE(codes(q), (QList<int>{1, 2, 3, 4}));

  clickTitle(view, 1);  // Descrição
  QCOMPARE(codes(q), (QList<int>{2, 1, 4, 3}));
  QCOMPARE(q->sql().mid(q->sql().size() - 2),
           (QStringList{QStringLiteral("/* Clausula ORDER BY */"),
                        QStringLiteral("ORDER BY \"descricao\" ASC /* ORDER ASC */")}));
  // Holds the quoted column of the last title ordering.
  QCOMPARE(form.ULTIMO_ORDER_BY_Filtro, QStringLiteral("\"descricao\""));
  QCOMPARE(form.screen->grid->sortIndicator(QStringLiteral("descricao")), int(Qt::AscendingOrder));

  clickTitle(view, 1);
  QCOMPARE(codes(q), (QList<int>{3, 4, 1, 2}));
  QCOMPARE(q->sql().last(), QStringLiteral("ORDER BY \"descricao\" DESC /* ORDER DESC */"));
  QCOMPARE(form.screen->grid->sortIndicator(QStringLiteral("descricao")), int(Qt::DescendingOrder));

  clickTitle(view, 2);  // Valor
  QCOMPARE(codes(q), (QList<int>{2, 3, 1, 4}));
  QCOMPARE(q->sql().last(), QStringLiteral("ORDER BY \"valor\" ASC /* ORDER ASC */"));
  QCOMPARE(form.ULTIMO_ORDER_BY_Filtro, QStringLiteral("\"valor\""));

  // The whole statement was wrapped once, at the first click; the parameter
  // kept its value through every reopening.
  const QString text = q->sqlText();
  QCOMPARE(text.count(QStringLiteral("SELECT * FROM (")), 1);
  QCOMPARE(text.count(QStringLiteral("/* Clausula ORDER BY */")), 1);
  QVERIFY(text.startsWith(QStringLiteral("SELECT * FROM (SELECT codigo, descricao, valor")));
  QVERIFY(text.contains(QStringLiteral(" ORDER BY codigo) X\n/* Clausula ORDER BY */")));
  QVERIFY(m_failures.isEmpty());
}

void TestBrowseForms::ordenaColunaIsAlwaysAscending() {
  Browse2 form;
  show(form);
  Query* q = form.Q_Maintable;
  // Calling twice gives the same order: OrdenaColuna never toggles and writes no ASC or DESC.
  for (int i = 0; i < 2; ++i) {
    form.OrdenaColuna(form.screen->grid, QStringLiteral("descricao"));
    QCOMPARE(codes(q), (QList<int>{2, 1, 4, 3}));
    QCOMPARE(q->sql().last(), QStringLiteral("ORDER BY \"descricao\""));
  }
  QCOMPARE(q->sqlText().count(QStringLiteral("SELECT * FROM (")), 1);
}

void TestBrowseForms::filterKeepsItsCriterionAndIgnoresCaseOnlyChanges() {
  Browse2 form;
  show(form);
  Query* q = form.Q_Maintable;
  int opens = 0;
  // Counts every reopening of the main query.
  q->afterOpen = [&opens](Query&) { ++opens; };

  // An ordering by title first: the filter takes it over.
  clickTitle(form.screen->view, 1);
  // Reset after the title click, so only reopenings caused by the filter are counted.
  opens = 0;

  ModalDriver steps;
  steps.expect("TF_FiltroGlobal", [](QWidget* w) {
    auto* f = static_cast<TF_FiltroGlobal*>(w);
    // The builder receives the statement's original lines joined with newlines, without the
    // title-click wrapper or ordering.
    QCOMPARE(f->SQL_MAINTABLE, QStringLiteral("SELECT codigo, descricao, valor\n  FROM fx_item\n"
                                              " WHERE grupo >= :grupo_minimo\n ORDER BY codigo"));
    // The single entry is the descricao ordering from the earlier title click.
    QCOMPARE(f->ListFieldOrderSelect->count(), 1);
    f->MemoWhere->setPlainText(QStringLiteral("codigo > 1"));
    f->B_OK->click();
  });
  form.B_Filtro->click();
  QCOMPARE(steps.pending(), 0);
  QCOMPARE(opens, 1);
  QCOMPARE(form.ULTIMO_CRITERIO_Filtro, QStringLiteral("codigo > 1"));
  // codigo > 1 keeps codes 2, 3 and 4, listed by descricao: ALFA 2, DELTA 4, GAMA 3.
  QCOMPARE(codes(q), (QList<int>{2, 4, 3}));  // ALFA, DELTA, GAMA: ordered by descricao

  // A row that the filter would list appears only when the query reopens.
  m_db->exec(QStringLiteral("INSERT INTO fx_item VALUES (5, 'EPSILON', 50, 1)"));

  // The same condition in other letters: nothing is stored, nothing reopens.
  steps.expect("TF_FiltroGlobal", [](QWidget* w) {
    auto* f = static_cast<TF_FiltroGlobal*>(w);
    QCOMPARE(f->MemoWhere->toPlainText(), QStringLiteral("codigo > 1"));  // the last criterion, given back
    f->MemoWhere->setPlainText(QStringLiteral("CODIGO > 1"));
    f->B_OK->click();
  });
  form.Filtro1->trigger();
  QCOMPARE(steps.pending(), 0);
  // Still one opening: a case-only change stores nothing, so the new row stays unlisted.
  QCOMPARE(opens, 1);
  QCOMPARE(form.GetCriterioFiltro(), QStringLiteral("codigo > 1"));
  QCOMPARE(codes(q), (QList<int>{2, 4, 3}));

  // Cancelling changes nothing either.
  steps.expect("TF_FiltroGlobal", [](QWidget* w) {
    auto* f = static_cast<TF_FiltroGlobal*>(w);
    f->MemoWhere->setPlainText(QStringLiteral("codigo > 3"));
    f->B_Cancela->click();
  });
  form.B_Filtro->click();
  QCOMPARE(opens, 1);
  QCOMPARE(form.GetCriterioFiltro(), QStringLiteral("codigo > 1"));

  // A real change reopens.
  steps.expect("TF_FiltroGlobal", [](QWidget* w) {
    auto* f = static_cast<TF_FiltroGlobal*>(w);
    f->MemoWhere->setPlainText(QStringLiteral("codigo > 2"));
    f->B_OK->click();
  });
  form.B_Filtro->click();
  // codigo > 2 keeps 3, 4 and 5, listed by descricao: DELTA 4, EPSILON 5, GAMA 3.
  QCOMPARE(opens, 2);
  QCOMPARE(form.GetCriterioFiltro(), QStringLiteral("codigo > 2"));
  QCOMPARE(codes(q), (QList<int>{4, 5, 3}));  // DELTA, EPSILON, GAMA
  QVERIFY(m_failures.isEmpty());
}

void TestBrowseForms::aplicaFiltroStoresTheExtraCondition() {
  Browse2 form;
  show(form);
  Query* q = form.Q_Maintable;
  int opens = 0;
  q->afterOpen = [&opens](Query&) { ++opens; };

  ModalDriver steps;
  // valor >= 20 keeps values 30, 20 and 40, codes 1, 3 and 4 in codigo order, with one reopening
  // and no builder shown.
  form.AplicaFiltro(QStringLiteral("valor >= 20"));
  QCOMPARE(steps.shown("TF_FiltroGlobal"), 0);  // the builder stays hidden
  QCOMPARE(opens, 1);
  QCOMPARE(form.ULTIMA_CONDICAO_EXTRA, QStringLiteral("valor >= 20"));
  QCOMPARE(codes(q), (QList<int>{1, 3, 4}));

  // Differs only in case, so the query is not reopened and the lower-case text stays stored.
  form.AplicaFiltro(QStringLiteral("VALOR >= 20"));
  QCOMPARE(opens, 1);
  QCOMPARE(form.ULTIMA_CONDICAO_EXTRA, QStringLiteral("valor >= 20"));

  // The extra condition joins the builder's condition in the next filter.
  steps.expect("TF_FiltroGlobal", [](QWidget* w) {
    auto* f = static_cast<TF_FiltroGlobal*>(w);
    // The stored extra condition is handed to the builder; with codigo < 4 added, only codes 1 and
    // 3 remain.
    QCOMPARE(f->CONDICAO_EXTRA, QStringLiteral("valor >= 20"));
    f->MemoWhere->setPlainText(QStringLiteral("codigo < 4"));
    f->B_OK->click();
  });
  form.B_Filtro->click();
  QCOMPARE(codes(q), (QList<int>{1, 3}));
  QVERIFY(m_failures.isEmpty());
}

void TestBrowseForms::atualizaValueFieldsRefreshesTheCurrentRowOnly() {
  Browse2 form;
  // Set before show, so the first opening already lists only group 2: codes 3 and 4.
  form.Q_Maintable->paramByName(QStringLiteral("grupo_minimo")).setAsInteger(2);
  show(form);
  Query* q = form.Q_Maintable;
  QCOMPARE(codes(q), (QList<int>{3, 4}));
  int opens = 0;
  q->afterOpen = [&opens](Query&) { ++opens; };
  // Copied so the test can show the row refresh leaves the update set's statement unchanged.
  const QStringList modify = form.Upd_Maintable->modifySql();

  m_db->exec(QStringLiteral("UPDATE fx_item SET descricao = 'GAMA NOVA', valor = 99 WHERE codigo = 3;"
                            "UPDATE fx_item SET descricao = 'DELTA NOVA' WHERE codigo = 4;"));
  // locate makes code 3 the current row; AtualizaValueFields rereads that row by its codigo
  // without reopening the query.
  QVERIFY(q->locate(QStringLiteral("codigo"), 3));
  form.AtualizaValueFields(QStringLiteral("codigo"));

  QCOMPARE(opens, 0);
  QCOMPARE(q->fieldByName(QStringLiteral("descricao")).asString(), QStringLiteral("GAMA NOVA"));
  QCOMPARE(q->fieldByName(QStringLiteral("valor")).asFloat(), 99.0);
  // Row index 1 is code 4, column 1 is descricao: still the old DELTA although the database now
  // has DELTA NOVA.
  QCOMPARE(q->value(1, 1).toString(), QStringLiteral("DELTA"));  // the other row as read
  QCOMPARE(q->state(), db::DataSetState::Browse);
  QVERIFY(!q->updatesPending());
  QCOMPARE(form.Upd_Maintable->modifySql(), modify);
  // The buyer may only read the table: nothing was written.
  QCOMPARE(m_db->scalar(QStringLiteral("SELECT descricao FROM fx_item WHERE codigo = 3")).toString(),
           QStringLiteral("GAMA NOVA"));

  // A row gone from the database leaves the list as it is.
  m_db->exec(QStringLiteral("DELETE FROM fx_item WHERE codigo = 4"));
  QVERIFY(q->locate(QStringLiteral("codigo"), 4));
  form.AtualizaValueFields(QStringLiteral("codigo"));
  QCOMPARE(q->fieldByName(QStringLiteral("descricao")).asString(), QStringLiteral("DELTA"));
  QCOMPARE(q->recordCount(), 2);
  QVERIFY(m_failures.isEmpty());
}

void TestBrowseForms::atualizaValueFieldsKeepsPendingChanges() {
  // Lets the session write, so applyUpdates can send the pending change.
  m_db->exec(QStringLiteral("GRANT UPDATE ON public.fx_item TO morva_user"));
  Browse2 form;
  show(form);
  Query* q = form.Q_Maintable;

  // A change of the owner's, not applied yet.
  QVERIFY(q->locate(QStringLiteral("codigo"), 1));
  q->edit();
  q->fieldByName(QStringLiteral("descricao")).setValue(QStringLiteral("BETA ALTERADA"));
  // post keeps the change in the query's cache; nothing reaches the table yet.
  q->post();

  m_db->exec(QStringLiteral("UPDATE fx_item SET descricao = 'GAMA NOVA' WHERE codigo = 3"));
  QVERIFY(q->locate(QStringLiteral("codigo"), 3));
  form.AtualizaValueFields(QStringLiteral("codigo"));
  QCOMPARE(q->fieldByName(QStringLiteral("descricao")).asString(), QStringLiteral("GAMA NOVA"));

  // The owner's change is still there to be written.
  QVERIFY(q->updatesPending());
  // Both rows afterwards hold the expected text: the cached edit on code 1 and the server's change
  // on code 3.
  q->applyUpdates();
  q->commitUpdates();
  QCOMPARE(m_db->scalar(QStringLiteral("SELECT descricao FROM fx_item WHERE codigo = 1")).toString(),
           QStringLiteral("BETA ALTERADA"));
  QCOMPARE(m_db->scalar(QStringLiteral("SELECT descricao FROM fx_item WHERE codigo = 3")).toString(),
           QStringLiteral("GAMA NOVA"));
  QVERIFY(m_failures.isEmpty());
}

// --- generation 5 --------------------------------------------------------------------------------------

void TestBrowseForms::gen5ButtonsFollowTheListAndPermissions_data() {
  QTest::addColumn<bool>("emptyList");
  QTest::addColumn<int>("noInsert");
  QTest::addColumn<int>("noDelete");
  QTest::addColumn<bool>("novo");
  QTest::addColumn<bool>("rowCommands");  // altera and print
  QTest::addColumn<bool>("exclui");
  QTest::newRow("rows, everything allowed") << false << 0 << 0 << true << true << true;
  QTest::newRow("rows, no delete") << false << 0 << 1 << true << true << false;
  QTest::newRow("rows, no insert") << false << 1 << 0 << false << true << true;
  QTest::newRow("empty list") << true << 0 << 0 << true << false << false;
  QTest::newRow("empty list, no insert, no delete") << true << 1 << 1 << false << false << false;
}

void TestBrowseForms::gen5ButtonsFollowTheListAndPermissions() {
  QFETCH(bool, emptyList);
  QFETCH(int, noInsert);
  QFETCH(int, noDelete);
  QFETCH(bool, novo);
  QFETCH(bool, rowCommands);
  QFETCH(bool, exclui);
  // Rows are removed before the form is built, so it opens on an empty list.
  if (emptyList) m_db->exec(QStringLiteral("DELETE FROM fx_item"));

  Browse5 form;
  // Update is denied in every row, and B_Altera still reads Altera.
  setPermissions(noInsert, 1, noDelete);  // no update: no effect in this generation
  show(form);
  QCOMPARE(form.B_Novo->isEnabled(), novo);
  QCOMPARE(form.B_Altera->isEnabled(), rowCommands);
  QCOMPARE(form.B_Print->isEnabled(), rowCommands);
  QCOMPARE(form.B_Exclui->isEnabled(), exclui);
  QCOMPARE(form.B_Altera->text(), QStringLiteral("&Altera"));
  QCOMPARE(form.Novo1->isEnabled(), novo);
  QCOMPARE(form.Altera1->isEnabled(), rowCommands);
  QCOMPARE(form.Imprime1->isEnabled(), rowCommands);
  QCOMPARE(form.Exclui1->isEnabled(), exclui);
  QVERIFY(m_failures.isEmpty());
}

void TestBrowseForms::gen5ButtonsFollowDeleteAndPost() {
  // Leaves only code 1, so one deleteRow empties the list.
  m_db->exec(QStringLiteral("DELETE FROM fx_item WHERE codigo > 1"));
  setPermissions(0, 0, 1);
  Browse5 form;
  show(form);
  QCOMPARE(form.MainTable->recordCount(), 1);
  QVERIFY(form.B_Altera->isEnabled());
  QVERIFY(!form.B_Exclui->isEnabled());

  // The last row goes: nothing to change, delete or print.
  form.MainTable->deleteRow();
  QVERIFY(!form.B_Altera->isEnabled());
  QVERIFY(!form.B_Print->isEnabled());
  QVERIFY(!form.B_Exclui->isEnabled());

  // A row comes: change and print again; delete still follows the permission.
  form.MainTable->append();
  form.MainTable->fieldByName(QStringLiteral("codigo")).setValue(9);
  form.MainTable->post();
  QVERIFY(form.B_Altera->isEnabled());
  QVERIFY(form.B_Print->isEnabled());
  QVERIFY(form.Imprime1->isEnabled());
  QVERIFY(!form.B_Exclui->isEnabled());

  // Hidden buttons are left as they are, whatever the list and the rights
  // say, and their menu items follow them: a hidden B_Exclui stays enabled
  // though the buyer may not delete, a hidden B_Print stays disabled though
  // there are rows to print.
  Browse5 hidden;
  // Set before show: hidden buttons must keep these states through showing and through the row
  // changes below.
  hidden.B_Exclui->hide();
  hidden.B_Exclui->setEnabled(true);
  hidden.B_Print->hide();
  hidden.B_Print->setEnabled(false);
  show(hidden);
  QCOMPARE(hidden.MainTable->recordCount(), 1);
  QVERIFY(hidden.B_Altera->isEnabled());  // visible: follows the list
  QVERIFY(hidden.B_Exclui->isEnabled());
  QVERIFY(hidden.Exclui1->isEnabled());
  QVERIFY(!hidden.B_Print->isEnabled());
  QVERIFY(!hidden.Imprime1->isEnabled());
  hidden.MainTable->deleteRow();  // the list is empty now
  QVERIFY(!hidden.B_Altera->isEnabled());
  QVERIFY(hidden.B_Exclui->isEnabled());
  QVERIFY(m_failures.isEmpty());
}

void TestBrowseForms::gen5TitleClicks() {
  {
    // A table grid: always ascending, the ordering replaced after the marker.
    Browse5 form;
    show(form);
    Query* q = form.MainTable;
    // Two clicks on Descrição give the same ascending order and the same five lines; the line
    // after the ORDER BY marker is replaced, not added.
    for (int i = 0; i < 2; ++i) {
      clickTitle(form.screen->view, 1);
      QCOMPARE(codes(q), (QList<int>{2, 1, 4, 3}));
      QCOMPARE(q->sql(), (QStringList{QStringLiteral("SELECT codigo, descricao, valor"),
                                      QStringLiteral("  FROM fx_item"), QStringLiteral("/* Clausula WHERE */"),
                                      QStringLiteral("/* Clausula ORDER BY */"),
                                      QStringLiteral("ORDER BY \"descricao\"")}));
    }
    clickTitle(form.screen->view, 2);
    QCOMPARE(codes(q), (QList<int>{2, 3, 1, 4}));
  }
  {
    // A grid-library view: the direction follows the column's sort order.
    Browse5 form(true);
    // Without markers, the first click appends both marker lines and an ordering line that carries
    // ASC.
    form.MainTable->setSql({QStringLiteral("SELECT codigo, descricao, valor FROM fx_item")});  // no markers
    show(form);
    Query* q = form.MainTable;
    clickTitle(form.screen->view, 1);
    QCOMPARE(codes(q), (QList<int>{2, 1, 4, 3}));
    QCOMPARE(q->sql(), (QStringList{QStringLiteral("SELECT codigo, descricao, valor FROM fx_item"),
                                    QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */"),
                                    QStringLiteral("ORDER BY \"descricao\" ASC")}));
    // Clicks on the same column alternate: descending 3, 4, 1, 2, then ascending again; then Valor
    // gives 2, 3, 1, 4.
    clickTitle(form.screen->view, 1);
    QCOMPARE(codes(q), (QList<int>{3, 4, 1, 2}));
    QCOMPARE(q->sql().last(), QStringLiteral("ORDER BY \"descricao\" DESC"));
    clickTitle(form.screen->view, 1);
    QCOMPARE(codes(q), (QList<int>{2, 1, 4, 3}));
    clickTitle(form.screen->view, 2);
    QCOMPARE(codes(q), (QList<int>{2, 3, 1, 4}));
    // However many clicks, each marker appears only once in the statement.
    QCOMPARE(q->sqlText().count(QStringLiteral("/* Clausula WHERE */")), 1);
    QCOMPARE(q->sqlText().count(QStringLiteral("/* Clausula ORDER BY */")), 1);
  }
  QVERIFY(m_failures.isEmpty());
}

void TestBrowseForms::gen5FilterKeepsCriterionRows() {
  Browse5 form;
  show(form);
  Query* q = form.MainTable;

  ModalDriver steps;
  steps.expect("TF_FiltroGlobal2", [](QWidget* w) {
    auto* f = static_cast<TF_FiltroGlobal2*>(w);
    // The first builder opens with no criterion rows.
    QVERIFY(f->Q_Criterio->isEmpty());
    f->Q_Criterio->append();
    // One criterion, valor greater than 15, keeps values 30, 20 and 40: codes 1, 3 and 4 in codigo
    // order.
    f->Q_Criterio->fieldByName(QStringLiteral("campo")).setValue(QStringLiteral("valor"));
    f->Q_Criterio->fieldByName(QStringLiteral("operador")).setValue(QStringLiteral("MAIOR"));
    f->Q_Criterio->fieldByName(QStringLiteral("valor1")).setValue(QStringLiteral("15"));
    f->Q_Criterio->post();
    f->B_OK->click();
  });
  form.B_Filtro->click();
  QCOMPARE(steps.pending(), 0);
  QCOMPARE(codes(q), (QList<int>{1, 3, 4}));
  QCOMPARE(form.Q_Criterio_Filtro2->recordCount(), 1);
  // After OK the form keeps a copy of the criterion rows and clears its pointer to the builder.
  QVERIFY(!form.F_FiltroGlobal2);  // released

  // The builder gets the kept rows back; cancelling keeps them and the list.
  steps.expect("TF_FiltroGlobal2", [](QWidget* w) {
    auto* f = static_cast<TF_FiltroGlobal2*>(w);
    QCOMPARE(f->Q_Criterio->recordCount(), 1);
    QCOMPARE(f->Q_Criterio->fieldByName(QStringLiteral("campo")).asString(), QStringLiteral("valor"));
    QCOMPARE(f->Q_Criterio->fieldByName(QStringLiteral("valor1")).asString(), QStringLiteral("15"));
    // The deletion happens in the builder's copy; Cancel must leave the form's kept row and the
    // list as they were.
    f->Q_Criterio->deleteRow();
    f->B_Cancela->click();
  });
  form.Filtro1->trigger();
  QCOMPARE(steps.pending(), 0);
  QCOMPARE(form.Q_Criterio_Filtro2->recordCount(), 1);
  QCOMPARE(codes(q), (QList<int>{1, 3, 4}));

  // Every row deleted and OK: the filter is gone.
  steps.expect("TF_FiltroGlobal2", [](QWidget* w) {
    auto* f = static_cast<TF_FiltroGlobal2*>(w);
    // Deleting the only row and confirming removes the filter, so all four codes return and the
    // kept copy is empty.
    f->Q_Criterio->deleteRow();
    f->B_OK->click();
  });
  form.B_Filtro->click();
  QCOMPARE(codes(q), (QList<int>{1, 2, 3, 4}));
  QCOMPARE(form.Q_Criterio_Filtro2->recordCount(), 0);
  QVERIFY(form.B_Altera->isEnabled());
  QVERIFY(m_failures.isEmpty());

  // Closing the form closes the kept criteria.
  form.close();
  QVERIFY(!form.Q_Criterio_Filtro2->isActive());
}

QTEST_MAIN(TestBrowseForms)
#include "test_browse_forms.moc"
