// The Enter rules of the forms that preview keys, variant by variant.
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include "platform/ui/KeyPreview.h"

using morva::ui::EnterRules;
using morva::ui::KeyPreview;

Q_DECLARE_METATYPE(EnterRules)

namespace {

// A dialog with, in tab order: edit1, memo, roMemo (read-only), grid, edit2
// and an autoDefault push button (which Enter must never press).
struct Form {
  QDialog dialog;
  QLineEdit* edit1;
  QPlainTextEdit* memo;
  QPlainTextEdit* roMemo;
  QTableView* grid;
  QLineEdit* edit2;
  QPushButton* button;
  QStandardItemModel model{2, 4};
  int buttonClicks = 0;
  KeyPreview* preview;

  explicit Form(EnterRules rules) {
    auto* l = new QVBoxLayout(&dialog);
    edit1 = new QLineEdit(&dialog);
    memo = new QPlainTextEdit(&dialog);
    roMemo = new QPlainTextEdit("fixo", &dialog);
    roMemo->setReadOnly(true);
    grid = new QTableView(&dialog);
    grid->setModel(&model);
    grid->setColumnHidden(2, true);  // visible columns: 0, 1, 3
    edit2 = new QLineEdit(&dialog);
    button = new QPushButton("OK", &dialog);
    button->setDefault(true);
    QObject::connect(button, &QPushButton::clicked, [this] { ++buttonClicks; });
    for (QWidget* w : std::initializer_list<QWidget*>{edit1, memo, roMemo, grid, edit2, button}) l->addWidget(w);
    preview = new KeyPreview(&dialog, rules);
  }
  QWidget* byName(const QString& n) {
    if (n == "edit1") return edit1;
    if (n == "memo") return memo;
    if (n == "roMemo") return roMemo;
    if (n == "grid") return grid;
    return edit2;
  }
};

bool showAndActivate(QWidget& w) {
  w.show();
  w.activateWindow();
  if (!QTest::qWaitForWindowActive(&w)) return false;
  QCoreApplication::processEvents();  // the window's own first focus comes before the test's
  return true;
}

}  // namespace

class TestKeyPreview : public QObject {
  Q_OBJECT
private slots:
  void enterRules_data() {
    QTest::addColumn<EnterRules>("rules");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("focusAfter");
    QTest::addColumn<bool>("memoBreaksLine");

    using R = EnterRules;
    QTest::newRow("1+3 edit moves on") << R::GridAndMoveOn << "edit1" << "memo" << false;
    QTest::newRow("1+3 memo moves on") << R::GridAndMoveOn << "memo" << "roMemo" << false;
    QTest::newRow("1+3 grid keeps focus") << R::GridAndMoveOn << "grid" << "grid" << false;
    QTest::newRow("1+2+3 edit moves on") << R::GridMemoAndMoveOn << "edit1" << "memo" << false;
    QTest::newRow("1+2+3 memo breaks line") << R::GridMemoAndMoveOn << "memo" << "memo" << true;
    QTest::newRow("1+2+3 read-only memo keeps focus") << R::GridMemoAndMoveOn << "roMemo" << "roMemo" << false;
    QTest::newRow("1+2+3 grid keeps focus") << R::GridMemoAndMoveOn << "grid" << "grid" << false;
    QTest::newRow("3 only: memo moves on") << R::MoveOnOnly << "memo" << "roMemo" << false;
    QTest::newRow("3 only: grid moves on") << R::MoveOnOnly << "grid" << "edit2" << false;
    QTest::newRow("none: memo breaks line") << R::None << "memo" << "memo" << true;
  }
  void enterRules() {
    QFETCH(EnterRules, rules);
    QFETCH(QString, start);
    QFETCH(QString, focusAfter);
    QFETCH(bool, memoBreaksLine);
    Form f(rules);
    QVERIFY(showAndActivate(f.dialog));
    f.memo->setPlainText("abc");
    f.memo->moveCursor(QTextCursor::End);
    f.grid->setCurrentIndex(f.model.index(0, 0));
    QWidget* from = f.byName(start);
    from->setFocus();
    QVERIFY(from->hasFocus());

    QTest::keyClick(from, Qt::Key_Return);

    QCOMPARE(QApplication::focusWidget(), f.byName(focusAfter));
    QCOMPARE(f.memo->toPlainText(), memoBreaksLine ? QString("abc\n") : QString("abc"));
    QCOMPARE(f.roMemo->toPlainText(), QString("fixo"));
    QCOMPARE(f.buttonClicks, 0);  // never the dialog's default button
  }

  // Rule 1: the current column moves to the next visible one and wraps from
  // the last to the first, the row stays, the grid keeps the focus.
  void gridColumnsWrap() {
    Form f(EnterRules::GridAndMoveOn);
    QVERIFY(showAndActivate(f.dialog));
    f.grid->setFocus();
    f.grid->setCurrentIndex(f.model.index(1, 0));
    QList<int> columns;
    for (int i = 0; i < 4; ++i) {
      QTest::keyClick(f.grid, Qt::Key_Enter, Qt::KeypadModifier);
      columns << f.grid->currentIndex().column();
      QCOMPARE(f.grid->currentIndex().row(), 1);
    }
    QCOMPARE(columns, (QList<int>{1, 3, 0, 1}));
    QVERIFY(f.grid->hasFocus());
    QCOMPARE(f.buttonClicks, 0);
  }

  // Enter while a cell is being edited stores the text, closes the editor
  // and moves on to the next column, the focus back on the grid.
  void gridEditCommitsAndMovesOn() {
    Form f(EnterRules::GridMemoAndMoveOn);
    QVERIFY(showAndActivate(f.dialog));
    f.grid->setFocus();
    f.grid->setCurrentIndex(f.model.index(0, 3));
    f.grid->edit(f.model.index(0, 3));
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor && editor != f.grid && f.grid->isAncestorOf(editor));
    QTest::keyClicks(editor, "1.234,50");
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(f.model.index(0, 3).data().toString(), QString("1.234,50"));
    QCOMPARE(f.grid->currentIndex(), f.model.index(0, 0));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.grid));
    QCOMPARE(f.buttonClicks, 0);
  }

  void modifiedEnterIsLeftAlone() {
    Form f(EnterRules::GridMemoAndMoveOn);
    QVERIFY(showAndActivate(f.dialog));
    f.edit1->setFocus();
    QTest::keyClick(f.edit1, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.edit1));
  }

  // Keys of another window (a dialog the form opens) are not the form's.
  void otherWindowsAreNotPreviewed() {
    Form f(EnterRules::MoveOnOnly);
    QVERIFY(showAndActivate(f.dialog));
    QDialog child(&f.dialog);
    auto* l = new QVBoxLayout(&child);
    auto* memo = new QPlainTextEdit(&child);
    l->addWidget(memo);
    l->addWidget(new QLineEdit(&child));
    QVERIFY(showAndActivate(child));
    memo->setFocus();
    QVERIFY(memo->hasFocus());
    QTest::keyClick(memo, Qt::Key_Return);
    QCOMPARE(memo->toPlainText(), QString("\n"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(memo));
  }
};

QTEST_MAIN(TestKeyPreview)
#include "test_key_preview.moc"
