#pragma once
// Drives modal windows in widget tests without timers: an expectation names
// the class of the next window to act on; as soon as such a window is shown,
// its action is queued into the window's own modal loop. A window the action
// leaves open is closed afterwards and counted, so a failing step never
// leaves the test waiting.
//
// A window nobody expected that is still modal after a short grace period
// (long enough for windows the code under test closes by itself) fails the
// running test with its title and is closed, so the suite goes on instead of
// hanging in that window's modal loop.
//
//   ModalDriver driver;
//   driver.expect("TF_Preview", [](QWidget* w) { ... });
//   button->click();                       // opens TF_Preview modally
//   QCOMPARE(driver.pending(), 0);
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <deque>
#include <functional>

namespace morva::test {

class ModalDriver : public QObject {
public:
  using Action = std::function<void(QWidget*)>;

  // How long a window nobody expected may stay modal before the test fails.
  static constexpr std::chrono::milliseconds kDefaultGrace{5000};

  explicit ModalDriver(std::chrono::milliseconds grace = kDefaultGrace) : m_grace(grace) {
    qApp->installEventFilter(this);
  }
  ~ModalDriver() override { qApp->removeEventFilter(this); }

  // The next window shown whose class inherits `className` runs `action`.
  void expect(const char* className, Action action) { m_expected.push_back({className, std::move(action)}); }

  // Windows of that class (or a class derived from it) shown so far,
  // expected or not.
  int shown(const QString& className) const { return int(m_seen.count(className)); }
  int pending() const { return int(m_expected.size()); }
  // Expected windows their actions left open (closed by the driver).
  int leftOpen() const { return m_leftOpen; }
  // "Title (class)" of every unexpected modal window the driver closed.
  QStringList unexpected() const { return m_unexpected; }

  // Waits (processing events) until the window is the active one, so that
  // key shortcuts reach it.
  static bool activate(QWidget* w) {
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
  }

  // Closes a window: a dialog is rejected, so that its exec() returns.
  static void closeWindow(QWidget* w) {
    if (auto* d = qobject_cast<QDialog*>(w)) d->done(QDialog::Rejected);
    else w->close();
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    if (!w->isWindow()) return false;
    for (const QMetaObject* m = w->metaObject(); m; m = m->superClass()) m_seen << QString::fromLatin1(m->className());
    QPointer<QWidget> target(w);
    if (m_expected.empty() || !w->inherits(m_expected.front().className)) {
      watch(target);
      return false;
    }
    Action action = std::move(m_expected.front().action);
    m_expected.pop_front();
    QMetaObject::invokeMethod(
        this,
        [this, target, action] {
          if (!target) return;
          action(target);
          if (target && target->isVisible()) {
            ++m_leftOpen;
            closeWindow(target);
          }
        },
        Qt::QueuedConnection);
    return false;
  }

private:
  // A window shown without an expectation: if it still runs a modal loop
  // once the grace period is over, the test fails naming it.
  void watch(const QPointer<QWidget>& target) {
    QTimer::singleShot(m_grace, this, [this, target] {
      if (!target || !target->isVisible()) return;
      if (!target->isModal() && QApplication::activeModalWidget() != target) return;
      const QString what =
          QStringLiteral("\"%1\" (%2)").arg(target->windowTitle(), QString::fromLatin1(target->metaObject()->className()));
      m_unexpected << what;
      closeWindow(target);
      QTest::qFail(qPrintable(QStringLiteral("an unexpected modal window stayed open: ") + what), __FILE__, __LINE__);
    });
  }

  struct Expected {
    const char* className;
    Action action;
  };
  std::chrono::milliseconds m_grace;
  std::deque<Expected> m_expected;
  QStringList m_seen;
  QStringList m_unexpected;
  int m_leftOpen = 0;
};

// Runs `steps` on the window of class T once it runs its modal loop (its show
// handlers done) and closes it if the steps leave it open. Unlike a
// ModalDriver expectation, the steps never run inside the window's show.
template <class T>
void quandoEmExecucao(std::function<void(T*)> steps) {
  auto* espera = new QTimer;
  espera->setInterval(20);
  QObject::connect(espera, &QTimer::timeout, [espera, steps = std::move(steps)] {
    auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!w) return;
    espera->stop();
    espera->deleteLater();
    steps(w);
    if (w->isVisible()) ModalDriver::closeWindow(w);
  });
  espera->start();
}

}  // namespace morva::test
