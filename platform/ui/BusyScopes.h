#pragma once
// Scope objects for long work: the hourglass cursor and the wait overlay are
// shown while the scope lives and taken away on every way out of it,
// exceptions included.
#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/ui/WaitOverlay.h"

namespace morva::ui {

// Shows the hourglass cursor over the whole application while it lives.
// Scopes nest: each restores exactly the cursor it set.
class BusyCursor {
public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

private:
  bool m_set = false;
};

// Shows a wait overlay over a form while it lives, and removes it afterwards.
class WaitOverlayScope {
public:
  // A plain WaitOverlay with the given text, transparency (0 transparent ..
  // 255 opaque) and background colour.
  WaitOverlayScope(QWidget* owner, const QString& message, int transparency = 170,
                   const QColor& colour = Qt::black);
  // An overlay built by the caller (a form's own loading window); the scope
  // takes it over and frees it at the end.
  WaitOverlayScope(WaitOverlay* overlay, QWidget* owner, const QString& message, int transparency = 170,
                   const QColor& colour = Qt::black);
  ~WaitOverlayScope();
  WaitOverlayScope(const WaitOverlayScope&) = delete;
  WaitOverlayScope& operator=(const WaitOverlayScope&) = delete;

  WaitOverlay* overlay() const { return m_overlay.data(); }

private:
  QPointer<WaitOverlay> m_overlay;
};

}  // namespace morva::ui
