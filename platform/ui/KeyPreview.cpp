#include "platform/ui/KeyPreview.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>

namespace morva::ui {

namespace {

// focusNextPrevChild is protected in QWidget; naming it through a derived
// class gives a member pointer that may be called on any widget.
struct FocusAccess : QWidget {
  using QWidget::focusNextPrevChild;
};

bool isEnter(const QKeyEvent* key) {
  if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
  const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
  return mods == Qt::NoModifier;
}

bool isMemo(const QWidget* w) { return qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w); }

}  // namespace

KeyPreview::KeyPreview(QWidget* form, EnterRules rules) : QObject(form), m_form(form), m_rules(rules) {
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

KeyPreview::~KeyPreview() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void KeyPreview::bindEscape(QWidget* form, QAction* action) {
  if (!form || !action) return;
  action->setShortcut(QKeySequence(Qt::Key_Escape));
  action->setShortcutContext(Qt::WindowShortcut);
  if (!form->actions().contains(action)) form->addAction(action);
}

QTableView* KeyPreview::gridOf(QWidget* w) {
  for (QWidget* p = w; p; p = p->parentWidget()) {
    if (auto* grid = qobject_cast<QTableView*>(p)) return grid;
    if (p->isWindow()) break;
  }
  return nullptr;
}

bool KeyPreview::moveToNextColumn(QTableView* grid) {
  const QModelIndex current = grid->currentIndex();
  if (!current.isValid()) return false;
  const QHeaderView* header = grid->horizontalHeader();
  const int count = header->count();
  const int from = header->visualIndex(current.column());
  for (int step = 1; step <= count; ++step) {
    const int logical = header->logicalIndex((from + step) % count);
    if (logical < 0 || grid->isColumnHidden(logical)) continue;
    grid->setCurrentIndex(current.sibling(current.row(), logical));
    return true;
  }
  return true;
}

void KeyPreview::focusNext(QWidget* w) {
  QWidget* window = w ? w->window() : nullptr;
  if (!window) return;
  auto move = &FocusAccess::focusNextPrevChild;
  (window->*move)(true);
}

bool KeyPreview::belongsToForm(QWidget* w) const {
  if (!m_form || !w) return false;
  if (w->window() != m_form->window()) return false;
  return w == m_form || m_form->isAncestorOf(w);
}

void KeyPreview::passOn(QWidget* target, QKeyEvent* key) {
  // The original event stops here; a copy goes to the target. Whatever the
  // target leaves ignored would travel up to the form (where a dialog would
  // take Enter for its default button): the filter drops it on the way.
  QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                 ushort(key->count()));
  QKeyEvent* outer = m_forwarded;
  QWidget* outerTarget = m_forwardTarget;
  m_forwarded = &copy;
  m_forwardTarget = target;
  QCoreApplication::sendEvent(target, &copy);
  m_forwarded = outer;
  m_forwardTarget = outerTarget;
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (m_forwarded && key == m_forwarded) {
    // Our own copy: let the target have it, swallow it on its way up.
    return watched != m_forwardTarget;
  }
  if (m_rules == EnterRules::None || !isEnter(key)) return false;
  auto* w = qobject_cast<QWidget*>(watched);
  if (!belongsToForm(w)) return false;

  if (m_rules != EnterRules::MoveOnOnly) {
    // A memo keeps Enter where memos do, also as the editor of a grid cell.
    if (m_rules == EnterRules::GridMemoAndMoveOn && isMemo(w)) {
      key->accept();
      passOn(w, key);
      return true;
    }
    if (QTableView* grid = gridOf(w)) {
      moveToNextColumn(grid);  // also commits and closes an open cell editor
      key->accept();
      passOn(grid, key);
      return true;
    }
  }
  key->accept();
  focusNext(w);
  return true;
}

}  // namespace morva::ui
