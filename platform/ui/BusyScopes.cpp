/*
 * Ties each visible busy indicator to its removal: BusyCursor sets the override cursor in its
 * constructor and restores it in its destructor, and WaitOverlayScope shows an overlay and hides
 * and deletes it in its destructor.
 */
#include "platform/ui/BusyScopes.h"

#include <QApplication>
#include <QGuiApplication>

#include "platform/ui/WaitOverlay.h"

namespace morva::ui {

BusyCursor::BusyCursor() {
  // Without a GUI application nothing is set, and m_set keeps the destructor from restoring a
  // cursor it never pushed.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    m_set = true;
  }
}

BusyCursor::~BusyCursor() {
  if (m_set) QGuiApplication::restoreOverrideCursor();
}

WaitOverlayScope::WaitOverlayScope(QWidget* owner, const QString& message, int transparency, const QColor& colour)
    : WaitOverlayScope(new WaitOverlay, owner, message, transparency, colour) {}

WaitOverlayScope::WaitOverlayScope(WaitOverlay* overlay, QWidget* owner, const QString& message, int transparency,
                                   const QColor& colour)
    : m_overlay(overlay) {
  if (!m_overlay) return;
  try {
    m_overlay->showOver(owner, message, transparency, colour);
  } catch (...) {
    // A constructor that throws never reaches its destructor, so the overlay taken over is deleted
    // here before the exception goes on.
    delete m_overlay.data();
    throw;
  }
}

WaitOverlayScope::~WaitOverlayScope() {
  // QPointer becomes null if the overlay was destroyed elsewhere in the meantime, which prevents a
  // second delete.
  if (m_overlay) {
    m_overlay->hide();
    delete m_overlay.data();
  }
}

}  // namespace morva::ui
