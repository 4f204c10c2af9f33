/*
 * Keeps a list of bindings from a form's objects to functions that produce text, and reapplies
 * them when the language changes. Each binding call drops any earlier binding of the same kind and
 * target, appends the new one and applies it at once through applyOne. applyOne picks the setter
 * by kind and target type. retranslate discards bindings whose target was destroyed and reapplies
 * the rest in binding order. Messages sit in a separate hash and are evaluated only on lookup.
 */
#include "platform/i18n/FormTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QWidget>

namespace morva::i18n {

FormTexts::FormTexts(QObject* owner) : QObject(owner) {}

void FormTexts::applyCaption(QObject* target, const QString& text) {
  if (!target) return;
  // A QMenu is itself a window, so it is excluded here and reaches the setTitle branch below.
  if (auto* w = qobject_cast<QWidget*>(target); w && w->isWindow() && !qobject_cast<QMenu*>(w)) {
    w->setWindowTitle(text);
  } else if (auto* b = qobject_cast<QAbstractButton*>(target)) {
    b->setText(text);
  } else if (auto* l = qobject_cast<QLabel*>(target)) {
    l->setText(text);
  } else if (auto* a = qobject_cast<QAction*>(target)) {
    a->setText(text);
  } else if (auto* g = qobject_cast<QGroupBox*>(target)) {
    g->setTitle(text);
  } else if (auto* m = qobject_cast<QMenu*>(target)) {
    m->setTitle(text);
  } else if (target->metaObject()->indexOfProperty("text") >= 0) {
    target->setProperty("text", text);
  } else if (target->metaObject()->indexOfProperty("caption") >= 0) {
    target->setProperty("caption", text);
  } else if (auto* other = qobject_cast<QWidget*>(target)) {
    other->setWindowTitle(text);
  }
}

void FormTexts::applyOne(const Binding& b) {
  switch (b.kind) {
    case Binding::Caption:
      if (b.target) applyCaption(b.target, b.text());
      break;
    case Binding::Hint:
      if (auto* w = qobject_cast<QWidget*>(b.target)) w->setToolTip(b.text());
      else if (auto* a = qobject_cast<QAction*>(b.target)) a->setToolTip(b.text());
      break;
    case Binding::Items:
      if (auto* c = qobject_cast<QComboBox*>(b.target)) {
        const QStringList list = b.list();
        const int index = c->currentIndex();
        // Signals are blocked while the items are rewritten. With an equal count only the texts
        // change, so the selection is untouched; otherwise the list is rebuilt and the old index
        // is kept only if it is still in range (index 4 with 3 new items becomes -1).
        const QSignalBlocker block(c);
        if (c->count() == list.size()) {
          for (int i = 0; i < list.size(); ++i) c->setItemText(i, list[i]);
        } else {
          c->clear();
          c->addItems(list);
          c->setCurrentIndex(index < list.size() ? index : -1);
        }
      }
      break;
    case Binding::Custom:
      b.apply();
      break;
  }
}

void FormTexts::forget(int kind, QObject* target) {
  m_bindings.removeIf([&](const Binding& b) { return b.kind == kind && b.target == target; });
}

void FormTexts::caption(QObject* target, TextSource text) {
  forget(Binding::Caption, target);
  m_bindings.append(Binding{Binding::Caption, target, std::move(text), {}, {}});
  applyOne(m_bindings.last());
}

void FormTexts::hint(QObject* target, TextSource text) {
  forget(Binding::Hint, target);
  m_bindings.append(Binding{Binding::Hint, target, std::move(text), {}, {}});
  applyOne(m_bindings.last());
}

void FormTexts::items(QComboBox* combo, ListSource items) {
  forget(Binding::Items, combo);
  m_bindings.append(Binding{Binding::Items, combo, {}, std::move(items), {}});
  applyOne(m_bindings.last());
}

void FormTexts::onRetranslate(std::function<void()> apply) {
  // Custom bindings have no target, so each call adds one more instead of replacing an earlier
  // one.
  m_bindings.append(Binding{Binding::Custom, nullptr, {}, {}, std::move(apply)});
  applyOne(m_bindings.last());
}

void FormTexts::message(const QString& id, TextSource text) { m_messages.insert(id, std::move(text)); }

QString FormTexts::message(const QString& id) const {
  auto it = m_messages.constFind(id);
  return it == m_messages.constEnd() ? QString() : (*it)();
}

void FormTexts::retranslate() {
  // Bindings of targets that are gone are dropped on the way.
  QList<Binding> kept;
  kept.reserve(m_bindings.size());
  for (const Binding& b : std::as_const(m_bindings)) {
    if (b.kind != Binding::Custom && !b.target) continue;
    kept.append(b);
  }
  m_bindings = kept;
  // The loop walks the local copy, so an apply callback that binds more texts changes m_bindings
  // without disturbing it.
  for (const Binding& b : std::as_const(kept)) applyOne(b);
}

bool FormTexts::event(QEvent* e) {
  if (e->type() == QEvent::LanguageChange) retranslate();
  return QObject::event(e);
}

}  // namespace morva::i18n
