/*
 * Builds the frame every base form shares: an outer vertical layout with the toolbar strip on top
 * and the client area filling the rest. The tool layout ends in a stretch, so tools added through
 * addToolWidget pack to the left, before a tail widget or before that stretch. Showing a form
 * centres it once, fixes its size when the border is fixed, then runs FormShow as a guarded
 * command. Key handling lets Esc and Enter act only through explicit commands. The glyphs draw
 * small vector icons at three sizes.
 */
#include "framework/base/FormBase.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include "platform/ui/CommandGuard.h"
#include <QVBoxLayout>

namespace morva::framework {

namespace {

void paintWhite(QWidget* w) {
  // Auto-fill with a white Window colour makes the strip white whatever the style's background.
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, Qt::white);
  w->setPalette(p);
}

}  // namespace

// The strip is fixed at 37 pixels: the 5-pixel spacer, the 2-pixel bevel, and ToolBar1 taking the
// remaining 30. With secondGeneration, ToolBar1 also ends in the 1-pixel separator.
FormBase::FormBase(QWidget* parent, bool secondGeneration) : QDialog(parent) {
  m_texts = new i18n::FormTexts(this);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);

  Panel_ToolBar = new QWidget(this);
  Panel_ToolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
  Panel_ToolBar->setFixedHeight(kToolStripHeight);
  paintWhite(Panel_ToolBar);
  auto* strip = new QVBoxLayout(Panel_ToolBar);
  strip->setContentsMargins(0, 0, 0, 0);
  strip->setSpacing(0);

  Panel_TopToolBar = new QWidget(Panel_ToolBar);
  Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
  Panel_TopToolBar->setFixedHeight(kTopSpacerHeight);
  strip->addWidget(Panel_TopToolBar);

  ToolBar1 = new QWidget(Panel_ToolBar);
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  auto* toolColumn = new QVBoxLayout(ToolBar1);
  toolColumn->setContentsMargins(0, 0, 0, 0);
  toolColumn->setSpacing(0);
  // The layout starts with only the stretch; every tool is inserted before it.
  m_toolLayout = new QHBoxLayout;
  m_toolLayout->setContentsMargins(4, 0, 4, 0);
  m_toolLayout->setSpacing(1);
  m_toolLayout->addStretch(1);
  toolColumn->addLayout(m_toolLayout, 1);
  if (secondGeneration) {
    auto* sep = new QFrame(ToolBar1);
    // TF_Global_Form5 finds the separator by this object name, so the name must stay as it is.
    sep->setObjectName(QStringLiteral("Panel_Separator_1"));
    sep->setFixedHeight(1);
    sep->setAutoFillBackground(true);
    QPalette p = sep->palette();
    p.setColor(QPalette::Window, QColor(0xE3, 0xE3, 0xE3));
    sep->setPalette(p);
    toolColumn->addWidget(sep);
  }
  strip->addWidget(ToolBar1, 1);

  Bevel_Panel = new QFrame(Panel_ToolBar);
  Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
  Bevel_Panel->setFrameShape(QFrame::HLine);
  Bevel_Panel->setFrameShadow(QFrame::Sunken);
  Bevel_Panel->setFixedHeight(2);
  strip->addWidget(Bevel_Panel);

  outer->addWidget(Panel_ToolBar);
  m_client = new QWidget(this);
  m_client->setObjectName(QStringLiteral("ClientArea"));
  outer->addWidget(m_client, 1);

  setSizeGripEnabled(false);
}

void FormBase::addToolWidget(QWidget* widget, QWidget* before) {
  // An explicit before wins, then the tail. If neither is given, or the widget is not in the
  // layout (indexOf gives -1), the insert goes at count - 1. With [B_Sair, stretch] and B_Sair as
  // tail, a new button gets index 0 and lands before B_Sair.
  if (!before) before = m_toolTail;
  widget->setParent(ToolBar1);
  int index = before ? m_toolLayout->indexOf(before) : -1;
  if (index < 0) index = m_toolLayout->count() - 1;  // before the closing stretch
  m_toolLayout->insertWidget(index, widget, 0, Qt::AlignVCenter);
}

// With an icon the button shows a 16-pixel icon beside its text; without one, text only. Callers
// may restyle the button afterwards, as TF_Single_Form5 does.
QToolButton* FormBase::addToolButton(const QString& objectName, const QIcon& icon, QWidget* before) {
  auto* b = new QToolButton(ToolBar1);
  b->setObjectName(objectName);
  b->setFixedSize(kButtonWidth, kButtonHeight);
  b->setAutoRaise(true);
  b->setFocusPolicy(Qt::NoFocus);  // tool bar buttons take no focus, as speed buttons
  if (!icon.isNull()) {
    b->setIcon(icon);
    b->setIconSize(QSize(16, 16));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  } else {
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  }
  addToolWidget(b, before);
  return b;
}

QFrame* FormBase::addToolDivider(const QString& objectName, QWidget* before) {
  auto* d = new QFrame(ToolBar1);
  if (!objectName.isEmpty()) d->setObjectName(objectName);
  d->setFrameShape(QFrame::VLine);
  d->setFrameShadow(QFrame::Sunken);
  // The divider is 8 pixels wide and 26 - 4 = 22 pixels high.
  d->setFixedSize(8, kButtonHeight - 4);
  addToolWidget(d, before);
  return d;
}

void FormBase::setEnterRules(ui::EnterRules rules) {
  // The key preview is created on the first call and reused afterwards, so repeated calls change
  // its rules instead of adding previews.
  if (!m_keyPreview) m_keyPreview = new ui::KeyPreview(this, rules);
  else m_keyPreview->setRules(rules);
}

ui::EnterRules FormBase::enterRules() const { return m_keyPreview ? m_keyPreview->rules() : ui::EnterRules::None; }

// Every reject path ends with mrCancel, value 2, instead of QDialog::Rejected, value 0.
void FormBase::reject() { done(mrCancel); }

void FormBase::setVisible(bool visible) {
  // m_positioned limits centring to the first show of a top-level window. The size is the current
  // one grown to the minimum size hint and capped by the maximum, e.g. 760 x 420 in a 1920 x 1040
  // area centred at (960, 520) moves to (580, 310).
  if (visible && !m_positioned && isWindow()) {
    // Centred on the screen the first time it is shown.
    m_positioned = true;
    QScreen* s = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (s) {
      const QSize sz = size().expandedTo(minimumSizeHint()).boundedTo(maximumSize());
      const QRect area = s->availableGeometry();
      move(area.center() - QPoint(sz.width() / 2, sz.height() / 2));
    }
  }
  QDialog::setVisible(visible);
}

void FormBase::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Runs after QDialog::showEvent, so the fixed size is the size the form is shown with. Show
  // events the window system causes do not run FormShow.
  if (m_fixedBorder && isWindow()) setFixedSize(size());
  if (!event->spontaneous()) afterShow();
}

void FormBase::afterShow() { ui::runGuarded([this] { FormShow(); }, this); }

void FormBase::keyPressEvent(QKeyEvent* event) {
  // Esc closes a form only through its own "Sair" command (single and record
  // forms); Enter presses only a button explicitly made the default one.
  const int key = event->key();
  // A plain Esc is ignored, so QDialog never calls reject for it.
  if (key == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->ignore();
    return;
  }
  // Keypad Enter carries KeypadModifier, which is masked out so it counts as unmodified. Without a
  // visible, enabled default button, Enter does nothing.
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
      (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    for (QPushButton* b : findChildren<QPushButton*>()) {
      // window() == this skips buttons inside child windows of the form; the first match in
      // findChildren order is clicked.
      if (b->isDefault() && b->isVisible() && b->isEnabled() && b->window() == this) {
        b->click();
        return;
      }
    }
    event->ignore();
    return;
  }
  QDialog::keyPressEvent(event);
}

namespace glyphs {

QIcon drawn(const std::function<void(QPainter&)>& draw) {
  QIcon icon;
  // Each size gets its own transparent pixmap, and the painter is scaled by side / 16, e.g. 1.5
  // for 24 pixels, so one drawing routine serves all three sizes.
  for (int side : {16, 24, 32}) {
    QPixmap pm(side, side);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(side / 16.0, side / 16.0);
    draw(p);
    p.end();
    icon.addPixmap(pm);
  }
  return icon;
}

QIcon exitDoor() {
  return drawn([](QPainter& p) {
    // Door frame and open door.
    p.setPen(QPen(QColor(0x5A, 0x3A, 0x1A), 1));
    p.setBrush(QColor(0xF3, 0xE6, 0xCF));
    p.drawRect(QRectF(2.5, 1.5, 8, 13));
    QPainterPath door;
    door.moveTo(2.5, 1.5);
    door.lineTo(7.5, 3.0);
    door.lineTo(7.5, 16.0);
    door.lineTo(2.5, 14.5);
    door.closeSubpath();
    p.setBrush(QColor(0xB0, 0x6A, 0x2A));
    p.drawPath(door);
    p.setBrush(QColor(0xF0, 0xD0, 0x40));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(6.3, 9.0), 0.8, 0.8);
    // Arrow leaving to the right.
    p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(9.5, 8.0), QPointF(15.0, 8.0));
    p.drawLine(QPointF(12.5, 5.5), QPointF(15.0, 8.0));
    p.drawLine(QPointF(12.5, 10.5), QPointF(15.0, 8.0));
  });
}

}  // namespace glyphs

}  // namespace morva::framework
