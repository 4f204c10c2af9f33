#pragma once
// Drives modal windows in tests without timers: an expectation names the
// window to wait for; as soon as such a window is shown, its action is queued
// into the window's own event loop (after the show has completed). A window
// the action leaves open is closed afterwards, and counted, so that a test
// never hangs in a modal loop.
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <deque>
#include <functional>

namespace morva::test {

class ModalDriver : public QObject {
public:
  using Action = std::function<void(QWidget*)>;

  ModalDriver() { qApp->installEventFilter(this); }
  ~ModalDriver() override { qApp->removeEventFilter(this); }

  // The next window shown whose class inherits `className` runs `action`.
  void expect(const char* className, Action action) { m_expected.push_back({className, std::move(action)}); }

  // Windows of that class seen so far (expected or not).
  int shown(const QString& className) const { return int(m_seen.count(className)); }
  int pending() const { return int(m_expected.size()); }
  // Windows the actions left open (closed by the driver).
  int leftOpen() const { return m_leftOpen; }

  // Waits (processing events) until the window is the active one, so that
  // key shortcuts reach it.
  static bool activate(QWidget* w) {
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    if (!w->isWindow()) return false;
    m_seen << QString::fromLatin1(w->metaObject()->className());
    if (m_expected.empty() || !w->inherits(m_expected.front().className)) return false;
    Action action = std::move(m_expected.front().action);
    m_expected.pop_front();
    QPointer<QWidget> target(w);
    QMetaObject::invokeMethod(
        this,
        [this, target, action] {
          if (!target) return;
          action(target);
          if (target && target->isVisible()) {
            ++m_leftOpen;
            if (auto* d = qobject_cast<QDialog*>(target.data())) d->done(QDialog::Rejected);
            else target->close();
          }
        },
        Qt::QueuedConnection);
    return false;
  }

private:
  struct Expected {
    const char* className;
    Action action;
  };
  std::deque<Expected> m_expected;
  QStringList m_seen;
  int m_leftOpen = 0;
};

}  // namespace morva::test
