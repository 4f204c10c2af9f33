// The command guard: a silent abort ends a command quietly, every other
// failure reaches the error handler, and nothing escapes to the event loop.
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <stdexcept>

#include "platform/ui/CommandGuard.h"
#include "platform/ui/testing/ScriptedDialogService.h"

using namespace morva::ui;
using morva::ui::testing::ScriptedDialogService;

namespace {

struct NotStd {};

// A command that fails in the way the test row names.
void failAs(const QString& kind) {
  if (kind == "abort") silentAbort();
  if (kind == "runtime") throw std::runtime_error("Falhou: código 42");
  if (kind == "other") throw NotStd{};
}

class Receiver : public QObject {
public:
  int calls = 0;
  int lastValue = -1;
  void onValue(int v) {
    ++calls;
    lastValue = v;
    if (v == 13) throw std::runtime_error("azar");
  }
};

}  // namespace

class TestCommandGuard : public QObject {
  Q_OBJECT
private slots:
  void failureRouting_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("completes");
    QTest::addColumn<QStringList>("handled");  // messages the handler receives
    QTest::newRow("runs to the end") << "none" << true << QStringList{};
    QTest::newRow("silent abort") << "abort" << false << QStringList{};
    QTest::newRow("std exception") << "runtime" << false << QStringList{QString::fromUtf8("Falhou: código 42")};
    QTest::newRow("any other throw") << "other" << false << QStringList{QString::fromUtf8("Falha desconhecida.")};
  }
  void failureRouting() {
    QFETCH(QString, kind);
    QFETCH(bool, completes);
    QFETCH(QStringList, handled);
    ScriptedDialogService dlg;
    QStringList seen;
    QObject sender;
    QObject* seenSender = nullptr;
    ScopedErrorHandler h([&](const Failure& f) {
      seen << f.message;
      seenSender = f.sender;
      QVERIFY(f.exception);
    });
    bool ran = false;
    const bool ok = runGuarded([&] { failAs(kind); ran = true; }, &sender);
    QCOMPARE(ok, completes);
    QCOMPARE(ran, completes);
    QCOMPARE(seen, handled);
    if (!handled.isEmpty()) QCOMPARE(seenSender, &sender);
    QVERIFY(dlg.dialogs().isEmpty());  // the installed handler decides what to show
  }

  void defaultHandlerShowsTheTextAsError() {
    ScriptedDialogService dlg;
    ScopedErrorHandler h(nullptr);
    QVERIFY(!runGuarded([] { throw std::runtime_error("Registro bloqueado"); }));
    QCOMPARE(dlg.dialogs().size(), 1);
    QCOMPARE(dlg.last().kind, MessageKind::Error);
    QCOMPARE(dlg.last().text, QString("Registro bloqueado"));
    QCOMPARE(dlg.last().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // An abort after its own message shows nothing more.
    QVERIFY(!runGuarded([] { silentAbort(); }));
    QCOMPARE(dlg.dialogs().size(), 1);
  }

  void failingHandlerStillShowsTheOriginalFailure() {
    ScriptedDialogService dlg;
    ScopedErrorHandler h([](const Failure&) { throw std::runtime_error("query of the handler failed"); });
    QTest::ignoreMessage(QtWarningMsg, "morva: the error handler failed: query of the handler failed");
    QVERIFY(!runGuarded([] { throw std::runtime_error("original"); }));
    QCOMPARE(dlg.messageTexts(), QStringList{"original"});
  }

  void handlerThatAbortsShowsNothing() {
    ScriptedDialogService dlg;
    ScopedErrorHandler h([](const Failure&) { silentAbort(); });
    QVERIFY(!runGuarded([] { throw std::runtime_error("x"); }));
    QVERIFY(dlg.dialogs().isEmpty());
  }

  void scopedHandlerIsRestored() {
    QStringList outer, inner;
    ScopedErrorHandler a([&](const Failure& f) { outer << f.message; });
    {
      ScopedErrorHandler b([&](const Failure& f) { inner << f.message; });
      runGuarded([] { throw std::runtime_error("1"); });
    }
    runGuarded([] { throw std::runtime_error("2"); });
    QCOMPARE(inner, QStringList{"1"});
    QCOMPARE(outer, QStringList{"2"});
  }

  // A slot connected through the guard may throw: the failure reaches the
  // handler and the signal's emitter (here QAbstractButton::click, as in a
  // real click) returns normally.
  void guardedConnections() {
    QStringList seen;
    QList<QObject*> senders;
    ScopedErrorHandler h([&](const Failure& f) {
      seen << f.message;
      senders << f.sender;
    });
    QPushButton button;
    int clicks = 0;
    connectGuarded(&button, &QPushButton::clicked, &button, [&] {
      ++clicks;
      throw std::runtime_error("B_NovoClick failed");
    });
    button.click();
    QCOMPARE(clicks, 1);
    QCOMPARE(seen, QStringList{"B_NovoClick failed"});
    QCOMPARE(senders, QList<QObject*>{&button});

    // Member slot taking the signal's argument; a functor taking none.
    QSpinBox spin;
    Receiver r;
    int plainCalls = 0;
    connectGuarded(&spin, &QSpinBox::valueChanged, &r, &Receiver::onValue);
    connectGuarded(&spin, &QSpinBox::valueChanged, &r, [&] { ++plainCalls; });
    spin.setValue(7);
    QCOMPARE(r.lastValue, 7);
    spin.setValue(13);
    QCOMPARE(r.calls, 2);
    QCOMPARE(plainCalls, 2);
    QCOMPARE(seen.last(), QString("azar"));

    // The receiver going away ends the connection.
    {
      QPushButton b2;
      auto* ctx = new QObject;
      int n = 0;
      connectGuarded(&b2, &QPushButton::clicked, ctx, [&] { ++n; });
      delete ctx;
      b2.click();
      QCOMPARE(n, 0);
    }
  }
};

QTEST_MAIN(TestCommandGuard)
#include "test_command_guard.moc"
