#pragma once
// Acts inside modal windows without timers: each expected window class gets
// its steps as soon as such a window is shown (queued into the window's own
// modal loop). A window still open after its steps is closed, so a failing
// step never leaves the test waiting.
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <deque>
#include <functional>

namespace morva::test {

class ModalSteps : public QObject {
public:
  using Steps = std::function<void(QWidget*)>;

  ModalSteps() { qApp->installEventFilter(this); }
  ~ModalSteps() override { qApp->removeEventFilter(this); }

  void expect(const char* className, Steps steps) { m_expected.push_back({className, std::move(steps)}); }
  // Windows of a class shown so far (expected or not).
  int shown(const char* className) const { return int(m_seen.count(QString::fromLatin1(className))); }
  int pending() const { return int(m_expected.size()); }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    if (!w->isWindow()) return false;
    for (const QMetaObject* m = w->metaObject(); m; m = m->superClass())
      m_seen << QString::fromLatin1(m->className());
    if (m_expected.empty() || !w->inherits(m_expected.front().className)) return false;
    Steps steps = std::move(m_expected.front().steps);
    m_expected.pop_front();
    QPointer<QWidget> target(w);
    QMetaObject::invokeMethod(
        this,
        [target, steps] {
          if (!target) return;
          steps(target);
          if (target && target->isVisible()) {
            if (auto* d = qobject_cast<QDialog*>(target.data())) d->reject();
            else target->close();
          }
        },
        Qt::QueuedConnection);
    return false;
  }

private:
  struct Expected {
    const char* className;
    Steps steps;
  };
  std::deque<Expected> m_expected;
  QStringList m_seen;
};

}  // namespace morva::test
