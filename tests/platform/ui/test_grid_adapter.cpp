// The grid adapter over a real data set: what the cells show, and edits made
// in the grid reaching the data set and, through its update set, the database.
#include <QComboBox>
#include <QLineEdit>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

#include "platform/db/Query.h"
#include "platform/db/UpdateSet.h"
#include "platform/i18n/LanguageDispatcher.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/grid/GridAdapter.h"
#include "tests/common/TestDatabase.h"

using namespace morva;
using morva::ui::GridAdapter;

namespace {

const char* kFixture = R"(
  CREATE TABLE grade_teste (id int PRIMARY KEY, descricao varchar(40), preco numeric(15,2),
                            unitario numeric(15,5), enviar int, forma char(1), obs text, vence date);
  INSERT INTO grade_teste VALUES
    (1, 'Parafuso', 1234.5, 12.3456789, 0, 'E', NULL, NULL),
    (2, 'Porca', 10, 0.5, 1, 'W', 'linha 1', '2026-03-31'),
    (3, 'Arruela', -2.25, 1000, 0, 'I', NULL, NULL);)";

// A shown grid over grade_teste with cached updates, and every failure that
// reaches the command guard.
struct Fixture {
  // The fixture holds a reference, so it must not outlive the TestDatabase passed in.
  test::TestDatabase& db;
  std::unique_ptr<db::Connection> conn;
  QWidget window;
  QTableView* view = nullptr;
  db::Query query;
  db::UpdateSet upd;
  GridAdapter* grid = nullptr;
  QStringList failures;
  // Declared last, the handler is built after failures and destroyed before it, so its lambda
  // never appends to a destroyed list.
  ui::ScopedErrorHandler handler{[this](const ui::Failure& f) { failures << f.message; }};

  // The table must exist before connecting. The update object, cached updates and formats are all
  // set before query.open() at the end.
  explicit Fixture(test::TestDatabase& d) : db(d) {
    db.exec(kFixture);
    conn = db.connect();
    query.setObjectName("Q_Grade");
    query.setConnection(conn.get());
    query.setSqlText("SELECT id, descricao, preco, unitario, enviar, forma, obs, vence FROM grade_teste ORDER BY id");
    // The two strings form one UPDATE keyed by :OLD_id, the row's id as first read. unitario and
    // id are not in the SET list.
    upd.setModifySql({"UPDATE grade_teste SET descricao = :descricao, preco = :preco, enviar = :enviar,",
                      "  forma = :forma, obs = :obs, vence = :vence WHERE id = :OLD_id"});
    query.setUpdateObject(&upd);
    // With cached updates, a posted row waits in a cache, reported by updatesPending, until
    // applyUpdates and commitUpdates write it.
    query.setCachedUpdates(true);
    // This format belongs to the field, not the column. The unitario column sets none, so its
    // cells use these five decimals.
    query.setDisplayFormat("unitario", ",0.00000");
    auto* l = new QVBoxLayout(&window);
    view = new QTableView(&window);
    l->addWidget(view);
    grid = new GridAdapter(view, &query);
    // Titles are functions rather than strings. The descricao title goes through
    // QCoreApplication::translate, which is why it reads Aviso and later Warning.
    grid->addColumn("ID", [] { return QString("Código"); }).readOnly = true;
    grid->addColumn("descricao", [] { return QCoreApplication::translate("morva::ui::DialogService", "Aviso"); });
    grid->addColumn("preco", [] { return QString("Preço"); }).displayFormat = ",0.00";
    grid->addColumn("unitario", [] { return QString("Unitário"); });
    grid->addCheckBox("enviar", [] { return QString("Enviar"); }).postAtOnce = true;
    grid->addDropDown("forma", [] { return QString("Formato Envio"); },
                      [] { return QStringList{"Impresso", "E-Mail", "Web"}; }, {"I", "E", "W"});
    grid->addMemo("obs", [] { return QString("Observação"); });
    grid->addColumn("vence", [] { return QString("Data"); }).inputMask = "00/00/0000";
    // The button column has no data field; the second function gives every cell the text "...".
    grid->addButton("btnDetalhe", [] { return QString("Detalhe"); }, [] { return QString("..."); });
    window.resize(900, 300);
    query.open();
  }
  // Returns false if the window never becomes active or the view does not take focus; the keyboard
  // tests need both.
  bool show() {
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) return false;
    QCoreApplication::processEvents();
    view->setFocus();
    return view->hasFocus();
  }
  QModelIndex cell(int row, const QString& column) const { return grid->model()->index(row, grid->columnIndex(column)); }
  QString text(int row, const QString& column) const { return cell(row, column).data().toString(); }
  // Types into the current cell as a user does: the first key opens the
  // editor, the others go to it, Enter stores the text (in a queued call).
  void type(const QString& text) {
    // The first key goes to the view itself and opens the editor, and the editor then has focus.
    // toLatin1 is enough because every string typed here is ASCII.
    QTest::keyClick(view, text.at(0).toLatin1());
    QWidget* editor = QApplication::focusWidget();
    QTest::keyClicks(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor stores its text through a queued call, so events must run before the data set can
    // be checked.
    QCoreApplication::processEvents();
  }
  void click(const QModelIndex& index) {
    // visualRect is in viewport coordinates, so the click goes to the viewport, not the view.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
  }
  QStringList saved(const QString& columns) const {
    return db.rows("SELECT " + columns + " FROM grade_teste ORDER BY id");
  }
};

}  // namespace

class TestGridAdapter : public QObject {
  Q_OBJECT
private slots:
  void cellsShowTheDataSet() {
    MORVA_TEST_DATABASE(db);
    Fixture f(db);
    i18n::LanguageDispatcher dispatcher;
    QCOMPARE(f.grid->model()->rowCount(), 3);
    QCOMPARE(f.grid->model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Aviso"));
    // Portuguese uses a dot for thousands and a comma for decimals. With ",0.00", 1234.5 shows as
    // 1.234,50 and -2.25 as -2,25.
    QCOMPARE(f.text(0, "preco"), QString("1.234,50"));
    QCOMPARE(f.text(2, "preco"), QString("-2,25"));
    QCOMPARE(f.text(0, "unitario"), QString("12,34568"));  // the field's own format
    // The field's five-decimal format pads 1000 to 1.000,00000.
    QCOMPARE(f.text(2, "unitario"), QString("1.000,00000"));
    // Row 1 stores E, shown through the drop-down pairs as E-Mail.
    QCOMPARE(f.text(0, "forma"), QString("E-Mail"));
    QCOMPARE(f.text(2, "forma"), QString("Impresso"));
    QCOMPARE(f.cell(1, "enviar").data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(f.cell(0, "enviar").data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(f.text(1, "obs"), QString("linha 1"));
    QCOMPARE(f.text(0, "btnDetalhe"), QString("..."));
    QVERIFY(!(f.cell(0, "id").flags() & Qt::ItemIsEditable));
    QCOMPARE(f.cell(0, "preco").data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));

    // The spy must exist before the switch to catch the header change it causes.
    QSignalSpy headers(f.grid->model(), &QAbstractItemModel::headerDataChanged);
    dispatcher.setActiveLanguage(i18n::English);
    QVERIFY(headers.size() >= 1);  // the view repaints its titles
    QCOMPARE(f.grid->model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Warning"));
    // Number formatting follows the active language: the same 1234.5 now shows as 1,234.50.
    QCOMPARE(f.text(0, "preco"), QString("1,234.50"));
    dispatcher.setActiveLanguage(i18n::Portuguese);
    QCOMPARE(f.text(0, "preco"), QString("1.234,50"));
    QVERIFY(f.failures.isEmpty());
  }

  // Typing in a cell edits the data set's row; leaving the row posts it into
  // the cache; applying the updates writes it.
  void keyboardEditsReachTheDataSet() {
    MORVA_TEST_DATABASE(db);
    Fixture f(db);
    QVERIFY(f.show());
    f.view->setCurrentIndex(f.cell(0, "descricao"));
    f.type("Prego");
    // Typing alone puts the row in Edit with the new value; nothing is cached until the row is
    // posted.
    QCOMPARE(f.query.state(), db::DataSetState::Edit);
    QCOMPARE(f.query.fieldByName("descricao").value().toString(), QString("Prego"));
    QVERIFY(!f.query.updatesPending());

    f.view->setCurrentIndex(f.cell(0, "preco"));
    // The text is typed in Portuguese form and read back as 2500.75.
    f.type("2.500,75");
    QCOMPARE(f.query.fieldByName("preco").value().toDouble(), 2500.75);
    QCOMPARE(f.text(0, "preco"), QString("2.500,75"));

    // Moving the view to row 1 moves the data set too, which posts row 0 into the cache.
    QTest::keyClick(f.view, Qt::Key_Down);  // leaves the row: posted
    QCOMPARE(f.query.currentRow(), 1);
    QCOMPARE(f.query.state(), db::DataSetState::Browse);
    QVERIFY(f.query.updatesPending());
    f.query.applyUpdates();
    f.query.commitUpdates();
    QCOMPARE(f.saved("id, descricao, preco").value(0), QString("1|Prego|2500.75"));
    QVERIFY(f.failures.isEmpty());
  }

  void invalidNumberIsReportedAndNotWritten() {
    MORVA_TEST_DATABASE(db);
    Fixture f(db);
    QVERIFY(f.show());
    f.view->setCurrentIndex(f.cell(1, "preco"));
    // The text cannot be read as a number. The failure goes to the handler, the field keeps 10 and
    // the row is not modified.
    f.type("12x");
    QCOMPARE(f.failures, QStringList{"'12x' não é um valor válido."});
    QCOMPARE(f.query.fieldByName("preco").value().toDouble(), 10.0);
    QVERIFY(!f.query.isModified());
  }

  // A check box stores 1 and 0, and (as configured) posts the row at once.
  void checkBoxStoresOneAndZero() {
    MORVA_TEST_DATABASE(db);
    Fixture f(db);
    QVERIFY(f.show());
    const QModelIndex box = f.cell(0, "enviar");
    // The check box stores 1 and, with postAtOnce, posts at once without leaving the row.
    f.click(box);
    QCOMPARE(f.query.currentRow(), 0);
    QCOMPARE(f.query.fieldByName("enviar").value(), QVariant(qlonglong(1)));
    QCOMPARE(f.query.state(), db::DataSetState::Browse);
    QCOMPARE(box.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));

    const QModelIndex other = f.cell(1, "enviar");
    f.view->setCurrentIndex(other);
    // Row 1 held 1, so Space sets 0. After the write, rows 0, 1 and 2 hold 1, 0 and 0.
    QTest::keyClick(f.view, Qt::Key_Space);  // Space toggles too
    QCOMPARE(f.query.fieldByName("enviar").value(), QVariant(qlonglong(0)));
    f.query.applyUpdates();
    f.query.commitUpdates();
    QCOMPARE(f.saved("enviar"), (QStringList{"1", "0", "0"}));
    QVERIFY(f.failures.isEmpty());
  }

  void dropDownStoresTheValue() {
    MORVA_TEST_DATABASE(db);
    Fixture f(db);
    QVERIFY(f.show());
    const QModelIndex forma = f.cell(2, "forma");
    f.view->setCurrentIndex(forma);
    // edit opens the editor directly, with no key typed.
    f.view->edit(forma);
    auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
    QVERIFY(combo);
    // The combo starts on the label paired with row 2's stored code I.
    QCOMPARE(combo->currentText(), QString("Impresso"));
    // Index 2 is Web, so the stored value becomes W.
    combo->setCurrentIndex(2);
    QTest::keyClick(combo, Qt::Key_Return);
    QCoreApplication::processEvents();  // the editor commits in a queued call
    QCOMPARE(f.query.fieldByName("forma").value().toString(), QString("W"));
    QCOMPARE(f.text(2, "forma"), QString("Web"));
    QVERIFY(f.failures.isEmpty());
  }

  // A date cell with an input mask: digits typed fill the mask; a mask
  // emptied, or left blank, is an empty date and not an error.
  void maskedDateCell() {
    MORVA_TEST_DATABASE(db);
    Fixture f(db);
    QVERIFY(f.show());
    f.view->setCurrentIndex(f.cell(0, "vence"));
    // The eight digits fill the mask as 25/12/2026, read as day, month and year.
    f.type("25122026");
    QCOMPARE(f.query.fieldByName("vence").value().toDate(), QDate(2026, 12, 25));

    f.view->setCurrentIndex(f.cell(1, "vence"));
    f.view->edit(f.cell(1, "vence"));
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(edit);
    QCOMPARE(edit->inputMask(), QString("00/00/0000"));
    // The stored date is shown day first, matching the mask.
    QCOMPARE(edit->text(), QString("31/03/2026"));
    // A cleared mask keeps only its separators, which is stored as a null date rather than
    // reported.
    edit->clear();
    QTest::keyClick(edit, Qt::Key_Return);
    QCoreApplication::processEvents();
    QVERIFY(f.query.fieldByName("vence").value().isNull());

    f.view->setCurrentIndex(f.cell(2, "vence"));
    f.view->edit(f.cell(2, "vence"));
    edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(edit);
    // Enter with nothing typed leaves row 2 unedited, so it stays in Browse and its null date is
    // kept.
    QTest::keyClick(edit, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(f.query.state(), db::DataSetState::Browse);  // nothing typed: the row stays as it was
    f.query.applyUpdates();
    f.query.commitUpdates();
    QCOMPARE(f.saved("vence"), (QStringList{"2026-12-25", "<null>", "<null>"}));
    QVERIFY(f.failures.isEmpty());
  }

  // In a form whose memos keep Enter, Enter in a memo cell breaks the line.
  void memoCellKeepsLineBreaks() {
    MORVA_TEST_DATABASE(db);
    Fixture f(db);
    ui::KeyPreview preview(&f.window, ui::EnterRules::GridMemoAndMoveOn);
    QVERIFY(f.show());
    const QModelIndex obs = f.cell(0, "obs");
    f.view->setCurrentIndex(obs);
    f.view->edit(obs);
    auto* memo = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget());
    QVERIFY(memo);
    QTest::keyClicks(memo, "a");
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "b");
    // Moving the current cell ends the memo edit and stores its text.
    f.view->setCurrentIndex(f.cell(0, "id"));  // leaving the cell stores the text
    QCOMPARE(f.query.fieldByName("obs").value().toString(), QString("a\nb"));
    QVERIFY(f.failures.isEmpty());
  }

  void buttonCellReportsItsRow() {
    MORVA_TEST_DATABASE(db);
    Fixture f(db);
    QVERIFY(f.show());
    // The signal carries the button column's name and the clicked row.
    QSignalSpy clicked(f.grid, &GridAdapter::buttonClicked);
    f.click(f.cell(2, "btnDetalhe"));
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.at(0).at(0).toString(), QString("btnDetalhe"));
    QCOMPARE(clicked.at(0).at(1).toInt(), 2);
    // Clicking the button also moves the data set to that row.
    QCOMPARE(f.query.currentRow(), 2);
  }

  void cellStylesAndHints() {
    MORVA_TEST_DATABASE(db);
    Fixture f(db);
    // Called per cell. Only row 1 has enviar 1 and gets the background; only row 2 has a negative
    // price and gets red bold text.
    f.grid->setCellStyle([&](int row, const ui::GridColumn& c, ui::CellStyle& s) {
      if (f.grid->value(row, "enviar").toInt() == 1) s.background = QColor(215, 255, 255);
      if (c.fieldName == "preco" && f.grid->value(row, "preco").toDouble() < 0) {
        s.text = Qt::red;
        s.bold = true;
      }
    });
    f.grid->setCellHint([&](int row, const ui::GridColumn& c) {
      return c.fieldName == "descricao" ? f.grid->value(row, "obs").toString() : QString();
    });
    QCOMPARE(f.cell(1, "descricao").data(Qt::BackgroundRole).value<QColor>(), QColor(215, 255, 255));
    // When the style sets nothing, the role has no data and the view falls back to its defaults.
    QVERIFY(!f.cell(0, "descricao").data(Qt::BackgroundRole).isValid());
    QCOMPARE(f.cell(2, "preco").data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    QVERIFY(f.cell(2, "preco").data(Qt::FontRole).value<QFont>().bold());
    QVERIFY(!f.cell(0, "preco").data(Qt::FontRole).isValid());
    QCOMPARE(f.cell(1, "descricao").data(Qt::ToolTipRole).toString(), QString("linha 1"));
    QVERIFY(!f.cell(0, "descricao").data(Qt::ToolTipRole).isValid());
  }

  // A row that cannot be posted keeps the grid on it; the failure reaches the
  // command guard and nothing escapes to the event loop.
  void failedPostKeepsTheRow() {
    MORVA_TEST_DATABASE(db);
    Fixture f(db);
    QVERIFY(f.show());
    // The hook runs on post and throws when descricao is null.
    f.query.beforePost = [](db::Query& q) {
      if (q.fieldByName("descricao").isNull()) throw db::DbError("Descrição obrigatória");
    };
    // An invalid QVariant clears descricao and puts row 0 in Edit without posting.
    QVERIFY(f.grid->model()->setData(f.cell(0, "descricao"), QVariant(), Qt::EditRole));
    QCOMPARE(f.query.state(), db::DataSetState::Edit);
    // Leaving the row tries the post, which throws. The view and the data set both stay on row 0,
    // still in Edit.
    f.view->setCurrentIndex(f.cell(1, "descricao"));
    QCOMPARE(f.failures, QStringList{"Descrição obrigatória"});
    QCOMPARE(f.query.currentRow(), 0);
    QCOMPARE(f.view->currentIndex().row(), 0);
    QCOMPARE(f.query.state(), db::DataSetState::Edit);
  }
};

QTEST_MAIN(TestGridAdapter)
#include "test_grid_adapter.moc"
