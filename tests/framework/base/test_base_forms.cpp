// The base forms: their parts and texts, Esc and Enter, the language switch,
// and the loading overlay.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

#include "framework/base/TF_Loading.h"
#include "framework/base/TF_Single_Form.h"
#include "platform/i18n/LanguageDispatcher.h"

using morva::framework::FormBase;

namespace {

// Checks the base form classes through Qt Test. The parts slot builds each of the four classes by
// name with makeForm, where any unknown name yields TF_Single_Form5, and checks widgets, sizes,
// texts and window flags. The other slots check that Esc and B_Sair close a modal form with
// mrCancel, the Enter rules of each generation, retranslation on a language switch, and the
// loading overlay. Controls fills a form's client area with the widgets the keyboard tests move
// between. showActive shows a window and waits until it is active, since key events and focus need
// an active window.
std::unique_ptr<FormBase> makeForm(const QString& cls) {
  if (cls == "TF_Global_Form") return std::make_unique<TF_Global_Form>();
  if (cls == "TF_Global_Form5") return std::make_unique<TF_Global_Form5>();
  if (cls == "TF_Single_Form") return std::make_unique<TF_Single_Form>();
  return std::make_unique<TF_Single_Form5>();
}

// Fills a single form's client area with an edit, a memo, a table grid and a
// second edit, in that tab order.
struct Controls {
  QLineEdit* edit1;
  QPlainTextEdit* memo;
  QTableView* grid;
  QLineEdit* edit2;
  // Kept as a member so the grid's model lives as long as the Controls object; with 2 rows and 3
  // columns, column index 2 is the last one, which the Enter test uses to see the column wrap.
  QStandardItemModel model{2, 3};
  explicit Controls(FormBase* f) {
    // The layout and every widget get the client area as parent, so the form owns and deletes
    // them; Controls holds plain pointers plus the model.
    auto* l = new QVBoxLayout(f->clientArea());
    edit1 = new QLineEdit(f->clientArea());
    memo = new QPlainTextEdit(f->clientArea());
    grid = new QTableView(f->clientArea());
    grid->setModel(&model);
    edit2 = new QLineEdit(f->clientArea());
    // Creation order gives Qt's default tab chain edit1, memo, grid, edit2, which is the order the
    // Enter rows rely on, including edit2 wrapping back to edit1.
    for (QWidget* w : std::initializer_list<QWidget*>{edit1, memo, grid, edit2}) l->addWidget(w);
  }
};

// Returns false when the window does not become active within qWaitForWindowActive's default
// timeout; processEvents then flushes queued events so focus and geometry are settled before the
// caller checks them.
bool showActive(QWidget* w) {
  w->show();
  w->activateWindow();
  if (!QTest::qWaitForWindowActive(w)) return false;
  QCoreApplication::processEvents();
  return true;
}

}  // namespace

class TestBaseForms : public QObject {
  Q_OBJECT
private slots:
  void parts_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("single");
    QTest::addColumn<bool>("generation5");
    // Empty hint and caption on the global rows: those forms have no B_Sair, and parts returns
    // before reading these columns.
    QTest::addColumn<QString>("sairHint");
    QTest::addColumn<QString>("sair1Caption");
    QTest::newRow("TF_Global_Form") << "TF_Global_Form" << "F_Global_Form" << false << false << "" << "";
    QTest::newRow("TF_Global_Form5") << "TF_Global_Form5" << "F_Global_Form5" << false << true << "" << "";
    QTest::newRow("TF_Single_Form") << "TF_Single_Form" << "F_Single_Form" << true << false
                                    << "Cerra la pantalla" << "&Salir";
    QTest::newRow("TF_Single_Form5") << "TF_Single_Form5" << "F_Single_Form5" << true << true << "Fechar a tela"
                                     << "&Sair";
  }
  void parts() {
    QFETCH(QString, cls);
    QFETCH(QString, name);
    QFETCH(bool, single);
    QFETCH(bool, generation5);
    QFETCH(QString, sairHint);
    QFETCH(QString, sair1Caption);
    auto f = makeForm(cls);
    f->resize(400, 300);
    QVERIFY(showActive(f.get()));

    QCOMPARE(f->objectName(), name);
    // The class name must match the row, so makeForm's fallback to TF_Single_Form5 cannot hide a
    // misspelt row name.
    QCOMPARE(QString(f->metaObject()->className()), cls);
    QCOMPARE(f->windowTitle(), QString("<Inserir um Título>"));
    auto* strip = f->findChild<QWidget*>("Panel_ToolBar");
    QVERIFY(strip);
    QCOMPARE(strip->height(), 37);
    QCOMPARE(strip->geometry().top(), 0);
    QCOMPARE(strip->width(), f->width());
    QCOMPARE(strip->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(strip->autoFillBackground());
    QCOMPARE(f->findChild<QWidget*>("Panel_TopToolBar")->height(), 5);
    auto* bevel = f->findChild<QFrame*>("Bevel_Panel");
    QVERIFY(bevel);
    QCOMPARE(bevel->frameShape(), QFrame::HLine);
    // QRect::bottom is top + height - 1, so with the 37-pixel strip the bevel's last pixel row is
    // 36, the strip's own bottom line.
    QCOMPARE(bevel->geometry().bottom(), strip->height() - 1);  // the strip's bottom line
    QCOMPARE(f->findChild<QFrame*>("Panel_Separator_1") != nullptr, generation5);

    // Centred on the screen.
    const QRect area = f->screen()->availableGeometry();
    // A tolerance of one pixel allows for rounding when the free space left by the window is odd
    // and cannot be halved exactly.
    QVERIFY(qAbs(f->geometry().center().x() - area.center().x()) <= 1);
    QVERIFY(qAbs(f->geometry().center().y() - area.center().y()) <= 1);

    auto* sair = f->findChild<QToolButton*>("B_Sair");
    QCOMPARE(sair != nullptr, single);
    // Global forms stop here; only single forms have B_Sair, its menu item and the sizeable
    // border.
    if (!single) {
      // Fixed border: the size cannot change once shown.
      QCOMPARE(f->minimumSize(), f->maximumSize());
      return;
    }
    QCOMPARE(sair->size(), QSize(70, 26));
    QCOMPARE(sair->text(), QString("&Sair"));
    QCOMPARE(sair->toolTip(), sairHint);
    // The two generations differ in the button's text placement: text under the icon for
    // generation 5, beside it for generation 2.
    QCOMPARE(sair->toolButtonStyle(), generation5 ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon);
    QVERIFY(!sair->icon().isNull());
    auto* menu = f->findChild<QMenu*>("PopupMenu3");
    auto* item = f->findChild<QAction*>("Sair1");
    QVERIFY(menu && item);
    QVERIFY(menu->actions().contains(item));
    QCOMPARE(item->text(), sair1Caption);
    // Esc is bound to the menu item, not to the button.
    QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_Escape));
    // Sizeable, minimise box, no maximise box.
    QVERIFY(f->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!f->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(f->minimumSize() != f->maximumSize());
  }

  // Buttons added by a descendant go before B_Sair, which stays last.
  void descendantButtonsComeBeforeSair() {
    TF_Single_Form5 f;
    // Buttons are added before the form is shown, so the layout places them when the form appears.
    QToolButton* novo = f.addToolButton("B_Novo");
    f.addToolDivider("ToolButton1");
    QVERIFY(showActive(&f));
    QCOMPARE(novo->size(), QSize(70, 26));
    QVERIFY(novo->x() < f.B_Sair->x());
  }

  void closingAModalFormGivesCancel_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<bool>("byEsc");
    QTest::newRow("Esc, generation 2") << "TF_Single_Form" << true;
    QTest::newRow("Esc, generation 5") << "TF_Single_Form5" << true;
    QTest::newRow("B_Sair, generation 2") << "TF_Single_Form" << false;
    QTest::newRow("B_Sair, generation 5") << "TF_Single_Form5" << false;
  }
  void closingAModalFormGivesCancel() {
    QFETCH(QString, cls);
    QFETCH(bool, byEsc);
    auto f = makeForm(cls);
    Controls c(f.get());
    bool sawItOpen = false;
    // A zero-delay timer queued before exec fires inside exec's own modal loop, where the form is
    // already visible and modal; the closure captures by reference because exec keeps the frame
    // alive.
    QTimer::singleShot(0, f.get(), [&] {
      sawItOpen = f->isVisible() && f->isModal() && QTest::qWaitForWindowActive(f.get());
      if (byEsc) {
        c.edit1->setFocus();
        // Falls back to sending the key to the form itself when no widget took focus.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f.get(), Qt::Key_Escape);
      } else {
        f->findChild<QToolButton*>("B_Sair")->click();
      }
      // Should the form still be open, end the loop so the test reports it.
      if (f->isVisible()) QTimer::singleShot(0, f.get(), [&] { f->done(FormBase::mrNone); });
    });
    // Blocks until the form is closed; mrNone here means neither Esc nor B_Sair closed it, and the
    // comparison with mrCancel then fails instead of the test hanging.
    const int result = f->exec();
    QVERIFY(sawItOpen);
    QCOMPARE(result, int(FormBase::mrCancel));
    QVERIFY(!f->isVisible());
  }

  void enterRulesOfTheGenerations_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("focusAfter");
    QTest::addColumn<QString>("memoAfter");
    QTest::newRow("gen 2: edit moves on") << "TF_Single_Form" << "edit1" << "memo" << "abc";
    QTest::newRow("gen 2: memo moves on") << "TF_Single_Form" << "memo" << "grid" << "abc";
    QTest::newRow("gen 5: memo breaks the line") << "TF_Single_Form5" << "memo" << "memo" << "abc\n";
    QTest::newRow("gen 5: edit moves on") << "TF_Single_Form5" << "edit2" << "edit1" << "abc";  // wraps around
    // The grid starts on column 2 of 3, so Enter leaves focus on the grid and moves the current
    // cell to column 0.
    QTest::newRow("gen 2: grid keeps focus") << "TF_Single_Form" << "grid" << "grid" << "abc";
  }
  void enterRulesOfTheGenerations() {
    QFETCH(QString, cls);
    QFETCH(QString, start);
    QFETCH(QString, focusAfter);
    QFETCH(QString, memoAfter);
    auto f = makeForm(cls);
    Controls c(f.get());
    QVERIFY(showActive(f.get()));
    c.memo->setPlainText("abc");
    // With "abc" and the cursor at the end, a line break shows up as exactly "abc\n"; any row that
    // moves focus must leave the text as "abc".
    c.memo->moveCursor(QTextCursor::End);
    c.grid->setCurrentIndex(c.model.index(0, 2));
    const QHash<QString, QWidget*> w{{"edit1", c.edit1}, {"memo", c.memo}, {"grid", c.grid}, {"edit2", c.edit2}};
    w[start]->setFocus();
    QVERIFY(w[start]->hasFocus());
    QTest::keyClick(w[start], Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w[focusAfter]);
    QCOMPARE(c.memo->toPlainText(), memoAfter);
    if (start == "grid") QCOMPARE(c.grid->currentIndex().column(), 0);  // last column wraps to the first
    // Enter never closes the form, whatever the generation.
    QVERIFY(f->isVisible());
  }

  void languageSwitchRetranslatesAnOpenForm() {
    // setActiveLanguage on this dispatcher must reach forms that were already built and shown; f2
    // is only shown, not waited for.
    morva::i18n::LanguageDispatcher dispatcher;
    TF_Single_Form5 f5;
    TF_Single_Form f2;
    QVERIFY(showActive(&f5));
    f2.show();
    const auto read = [&] {
      return QStringList{f5.B_Sair->text(), f5.B_Sair->toolTip(), f5.Sair1->text(), f2.B_Sair->toolTip(),
                         f2.Sair1->text()};
    };
    // Read once before any switch; after the English and Spanish rounds, coming back to Portuguese
    // must give the same five strings again.
    const QStringList portuguese{"&Sair", "Fechar a tela", "&Sair", "Cerra la pantalla", "&Salir"};
    QCOMPARE(read(), portuguese);
    dispatcher.setActiveLanguage(morva::i18n::English);
    QCOMPARE(read(), (QStringList{"E&xit", "Close the screen", "E&xit", "Closes the screen", "E&xit"}));
    dispatcher.setActiveLanguage(morva::i18n::Spanish);
    QCOMPARE(read(), (QStringList{"&Salir", "Cerrar la pantalla", "&Salir", "Cierra la pantalla", "&Salir"}));
    dispatcher.setActiveLanguage(morva::i18n::Portuguese);
    QCOMPARE(read(), portuguese);
  }

  void loadingCoversItsOwner() {
    QWidget owner;
    owner.setGeometry(60, 40, 800, 600);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    // The overlay has no parent; the QPointer lets the test see that deleting it really destroyed
    // it.
    QPointer<TF_Loading> loading = new TF_Loading;
    QCOMPARE(loading->objectName(), QString("F_Loading"));
    QCOMPARE(loading->findChild<QLabel*>("pnlMsg")->text(),
             QString("Por favor aguarde. Processanando as informações..."));
    QCOMPARE(loading->imgLoading->caption(), QString("por favor aguarde"));

    // The overlay takes the owner's size and position. Window colour black with alpha 170 gives
    // QColor(0, 0, 0, 170) on pnlMsg.
    loading->ExecutaLoading(&owner, "Adicionando fornecedor(es). Por favor aguarde...", 170, Qt::black);
    QVERIFY(loading->isVisible());
    QCOMPARE(loading->size(), QSize(800, 600));
    QCOMPARE(loading->mapToGlobal(QPoint(0, 0)), owner.mapToGlobal(QPoint(0, 0)));
    QCOMPARE(loading->pnlMsg->geometry(), QRect(0, 0, 800, 600));
    QCOMPARE(loading->pnlMsg->text(), QString("Adicionando fornecedor(es). Por favor aguarde..."));
    QCOMPARE(loading->pnlMsg->palette().color(QPalette::Window), QColor(0, 0, 0, 170));
    // The picture: full width from the left edge, its top at font size + height / 2.
    const int fontSize = loading->pnlMsg->font().pointSize();
    QCOMPARE(loading->imgLoading->geometry().left(), 0);
    QCOMPARE(loading->imgLoading->width(), 800);
    // With the owner 600 pixels high, 600 / 2 = 300, so a 9-point font puts the picture's top at
    // 309.
    QCOMPARE(loading->imgLoading->geometry().top(), fontSize + 300);
    QVERIFY(loading->imgLoading->isRunning() && loading->imgLoading->isLooping());
    delete loading.data();
    QVERIFY(loading.isNull());
  }
};

QTEST_MAIN(TestBaseForms)
#include "test_base_forms.moc"
