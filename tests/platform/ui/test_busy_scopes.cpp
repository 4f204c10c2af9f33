// The hourglass and the wait overlay are taken away on every way out of their
// scope, a failure included.
#include <QLabel>
#include <QTest>

#include <stdexcept>

#include "platform/ui/BusyScopes.h"
#include "platform/ui/WaitOverlay.h"

using namespace morva::ui;

namespace {
// True only when an override cursor is set and its shape is WaitCursor, so having no override and
// having some other override cursor both count as no hourglass.
bool hourglass() {
  const QCursor* c = QGuiApplication::overrideCursor();
  return c && c->shape() == Qt::WaitCursor;
}
}  // namespace

class TestBusyScopes : public QObject {
  Q_OBJECT
private slots:
  void cursorRestoredOnEveryExit() {
    QVERIFY(!QGuiApplication::overrideCursor());
    {
      BusyCursor a;
      QVERIFY(hourglass());
      {
        BusyCursor b;
        QVERIFY(hourglass());
      }
      QVERIFY(hourglass());  // the outer scope still holds it
    }
    // With both scopes closed the stack is empty again, so each BusyCursor removes exactly the one
    // cursor it set.
    QVERIFY(!QGuiApplication::overrideCursor());
    try {
      BusyCursor c;
      // The throw leaves the scope by stack unwinding, so the cursor can only be taken away in the
      // BusyCursor destructor.
      throw std::runtime_error("falha");
    } catch (const std::runtime_error&) {
    }
    QVERIFY(!QGuiApplication::overrideCursor());
  }

  void overlayCoversItsOwnerAndGoesAway() {
    QWidget owner;
    owner.resize(640, 480);
    owner.move(30, 40);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QPointer<WaitOverlay> seen;
    try {
      WaitOverlayScope scope(&owner, "Carregando dados. Por favor aguarde...", 170, Qt::black);
      seen = scope.overlay();
      QVERIFY(seen && seen->isVisible());
      QCOMPARE(seen->mapToGlobal(QPoint(0, 0)), owner.mapToGlobal(QPoint(0, 0)));
      QCOMPARE(seen->size(), owner.size());
      QCOMPARE(seen->message(), QString("Carregando dados. Por favor aguarde..."));
      QVERIFY(seen->indicator()->isRunning());
      owner.resize(700, 500);  // the overlay follows its owner
      QCOMPARE(seen->size(), QSize(700, 500));
      throw std::runtime_error("falha no meio");
    } catch (const std::runtime_error&) {
    }
    QVERIFY(seen.isNull());
  }
};

QTEST_MAIN(TestBusyScopes)
#include "test_busy_scopes.moc"
