/*
 * Draws a ring of twelve fading spokes that advances one spoke per timer tick, and lays a tinted
 * label carrying a message, with that ring on top, over an owner widget while work runs. showOver
 * sets the colour and transparency, reparents the overlay to the owner and filters the owner's
 * events, so that each owner resize resizes the overlay; the overlay's own resizeEvent then lays
 * out the label and the indicator again. applyLook must run after every colour or transparency
 * change, because the panel and indicator colours come only from it. Hiding the overlay stops the
 * indicator's timer, and the next showOver restarts it from frame zero.
 */
#include "platform/ui/WaitOverlay.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>

namespace morva::ui {

namespace {
// The spoke count is also the number of frames in one turn: at kFrameMs per frame, a full turn
// takes 12 × 80 = 960 ms.
constexpr int kSpokes = 12;
constexpr int kFrameMs = 80;
}  // namespace

BusyIndicator::BusyIndicator(QWidget* parent) : QWidget(parent) {
  // Mouse events go to whatever lies beneath, and with no system background only the spokes cover
  // it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
}

void BusyIndicator::setCaption(const QString& caption) {
  m_caption = caption;
  // The accessible name follows the caption, because the indicator shows no text of its own.
  setAccessibleName(caption);
}

void BusyIndicator::start() {
  // Each start begins at frame 0, so the top spoke (angle 0) is the brightest.
  m_frame = 0;
  m_timer.start(kFrameMs, this);
  update();
}

void BusyIndicator::stop() { m_timer.stop(); }

void BusyIndicator::timerEvent(QTimerEvent* e) {
  // Timers other than the indicator's own go to QWidget.
  if (e->timerId() != m_timer.timerId()) return QWidget::timerEvent(e);
  ++m_frame;
  // Without looping, the animation halts on frame 11 and that frame stays painted; with looping it
  // wraps to 0.
  if (m_frame >= kSpokes) {
    if (!m_looping) {
      m_frame = kSpokes - 1;
      m_timer.stop();
    } else {
      m_frame = 0;
    }
  }
  update();
}

void BusyIndicator::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const int side = std::min(width(), height());
  // Rectangles whose smaller side is under 8 px get no spokes.
  if (side < 8) return;
  // For example, a 48 px side gives an outer radius of 22, an inner radius of 9.9 and a pen width
  // of max(2, 4) = 4.
  const double outer = side / 2.0 - 2;
  const double inner = outer * 0.45;
  const double penWidth = std::max(2.0, side / 12.0);
  QColor base = palette().color(QPalette::WindowText);
  p.translate(width() / 2.0, height() / 2.0);
  for (int i = 0; i < kSpokes; ++i) {
    // The spoke of the current frame is the brightest; the others fade behind it.
    const int age = (m_frame - i + kSpokes) % kSpokes;
    QColor c = base;
    // The alpha runs from the full base alpha at age 0 down to (1 − 11/12) × 0.85 + 0.15 ≈ 0.22 of
    // it at age 11.
    c.setAlphaF(base.alphaF() * (1.0 - age / double(kSpokes)) * 0.85 + base.alphaF() * 0.15);
    p.setPen(QPen(c, penWidth, Qt::SolidLine, Qt::RoundCap));
    // The y axis is negated, so angle 0 points up and the spokes step clockwise on screen.
    const double angle = 2 * M_PI * i / kSpokes;
    p.drawLine(QPointF(inner * std::sin(angle), -inner * std::cos(angle)),
               QPointF(outer * std::sin(angle), -outer * std::cos(angle)));
  }
}

WaitOverlay::WaitOverlay(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_NoSystemBackground);
  // The panel covers the whole overlay, and its filled Window colour carries the transparency.
  m_panel = new QLabel(this);
  m_panel->setAlignment(Qt::AlignCenter);
  m_panel->setWordWrap(true);
  m_panel->setAutoFillBackground(true);
  QFont f = m_panel->font();
  f.setPointSize(12);
  f.setBold(true);
  m_panel->setFont(f);
  m_indicator = new BusyIndicator(this);
  // The indicator is raised so it paints above the label.
  m_indicator->raise();
  applyLook();
  hide();
}

WaitOverlay::~WaitOverlay() {
  // The QPointer is null once the owner is destroyed, so the filter is removed only from a live
  // owner.
  if (m_owner) m_owner->removeEventFilter(this);
}

QString WaitOverlay::message() const { return m_panel->text(); }

void WaitOverlay::applyLook() {
  QColor bg = m_colour;
  bg.setAlpha(m_transparency);
  // Light text on a dark panel, dark text on a light one.
  QColor fg = m_colour.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black);
  // The text takes the panel's alpha, so transparency 0 hides the message as well.
  fg.setAlpha(m_transparency);
  QPalette pal = m_panel->palette();
  pal.setColor(QPalette::Window, bg);
  pal.setColor(QPalette::WindowText, fg);
  m_panel->setPalette(pal);
  QPalette ipal = m_indicator->palette();
  ipal.setColor(QPalette::WindowText, fg);
  m_indicator->setPalette(ipal);
}

void WaitOverlay::layoutChildren() {
  m_panel->setGeometry(rect());
  // The indicator spans the overlay's width from its left edge, its top at the
  // panel font's size plus half the overlay's height.
  const QFont f = m_panel->font();
  // pointSize() is -1 for a font set in pixels. With the 12 pt font and an overlay 300 px high,
  // the indicator's top is 12 + 150 = 162.
  const int fontSize = f.pointSize() > 0 ? f.pointSize() : f.pixelSize();
  m_indicator->setGeometry(0, fontSize + height() / 2, width(), kIndicatorHeight);
}

void WaitOverlay::showOver(QWidget* owner, const QString& message, int transparency, const QColor& colour) {
  // For example, 300 becomes 255 and −5 becomes 0.
  m_transparency = std::clamp(transparency, 0, 255);
  m_colour = colour;
  m_panel->setText(message);
  applyLook();
  // Reparenting and filter changes happen only when the owner changes, so repeated calls keep a
  // single filter on the owner.
  if (m_owner != owner) {
    if (m_owner) m_owner->removeEventFilter(this);
    m_owner = owner;
    if (owner) {
      setParent(owner);
      owner->installEventFilter(this);
    } else {
      setParent(nullptr);
      setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
      setAttribute(Qt::WA_TranslucentBackground);
    }
  }
  // Child coordinates start at the owner's origin, so the owner's rect() covers it exactly.
  if (owner) setGeometry(owner->rect());
  layoutChildren();
  m_indicator->setLooping(true);
  m_indicator->start();
  show();
  raise();
  // repaint() paints at once instead of queueing an update, so the overlay appears even if the
  // caller then blocks the event loop.
  repaint();
}

bool WaitOverlay::eventFilter(QObject* watched, QEvent* event) {
  // The overlay follows the owner only while visible; the next showOver sets the geometry again
  // anyway.
  if (watched == m_owner && event->type() == QEvent::Resize && isVisible()) setGeometry(m_owner->rect());
  return QWidget::eventFilter(watched, event);
}

void WaitOverlay::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutChildren();
}

void WaitOverlay::hideEvent(QHideEvent* event) {
  // The timer stops while hidden, so no frames are stepped for an unseen overlay.
  m_indicator->stop();
  QWidget::hideEvent(event);
}

}  // namespace morva::ui
