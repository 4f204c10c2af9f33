/*
 * Holds the helpers both generations of browse forms share: resolving a grid column to its data
 * set and field, rewriting a query's SQL so that it ends with a marker line and an ORDER BY line,
 * and pop-up menu items that click a tool button. Each such item is kept enabled in step with its
 * button by an EnabledFollower. The follower is an event filter owned by the button, so it lives
 * exactly as long as the button does.
 */
#include "framework/browse/BrowseSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QToolButton>

#include "framework/filters/FilterSql.h"
#include "platform/db/Query.h"
#include "platform/ui/grid/GridAdapter.h"

namespace morva::framework::browse {

namespace {

const QString kOrderMarker = QString::fromLatin1(kOrderByMarker);
const QString kAsc = QStringLiteral(" ASC /* ORDER ASC */");
// orderWithToggle writes these suffixes after the field and also searches for the ASC one, so the
// text itself records the current direction. A click then finds out which way the query is ordered
// from the SQL alone.
const QString kDesc = QStringLiteral(" DESC /* ORDER DESC */");

// Mirrors the enabled state of a button on an action.
class EnabledFollower : public QObject {
public:
  // Parenting to the button deletes the follower together with the button. The QPointer goes null
  // if the action is deleted first, and the filter then stops touching it.
  EnabledFollower(QAbstractButton* button, QAction* action) : QObject(button), m_action(action) {
    button->installEventFilter(this);
    action->setEnabled(button->isEnabled());
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::EnabledChange && m_action)
      m_action->setEnabled(static_cast<QWidget*>(watched)->isEnabled());
    // Returning false lets the button handle its own EnabledChange as usual.
    return false;
  }

private:
  QPointer<QAction> m_action;
};

// Text lines without the empty ones a cut leaves at the end.
QStringList linesOf(QString text) {
  while (!text.isEmpty() && (text.endsWith(u'\n') || text.endsWith(u'\r'))) text.chop(1);
  // Only trailing line breaks are dropped. For example, "a\nb\r\n\n" becomes "a\nb" and then
  // ["a","b"]. An empty text still yields one empty line, so first() and last() are always valid.
  return text.split(u'\n');
}

}  // namespace

bool columnField(ui::GridAdapter* grid, const QString& column, db::Query*& dataSet, QString& fieldName) {
  dataSet = nullptr;
  fieldName.clear();
  if (!grid || !grid->query()) return false;
  const int index = grid->columnIndex(column);
  if (index < 0) return false;
  const QString name = grid->column(index).fieldName;
  if (name.isEmpty()) return false;
  dataSet = grid->query();
  // The open data set's own spelling of the field is preferred. The grid column's field name is
  // used when the set is closed or does not know the field.
  const db::Field* field = dataSet->isActive() ? dataSet->findField(name) : nullptr;
  fieldName = field ? field->name() : name;
  return true;
}

QStringList orderWithToggle(const QString& sql, const QString& quotedField, bool toggle, bool* descending) {
  // Example with field "F". On the first toggle click the text has no "ORDER BY F ASC…" line, so
  // desc is false and an ASC line is written. On the next click that line is found, so desc
  // becomes true and a DESC line replaces it. The click after that finds no ASC line, so the order
  // is ascending again.
  const bool desc = toggle && sql.contains(QStringLiteral("ORDER BY ") + quotedField + kAsc);
  if (descending) *descending = desc;

  QStringList lines;
  const int marker = sql.indexOf(kOrderMarker);
  if (marker >= 0) {
    lines = linesOf(sql.left(marker));
  } else {
    lines = linesOf(sql);
    // Without the marker the whole statement is wrapped in a derived table. Later calls find the
    // marker and cut at it, so the wrapping happens only once.
    lines.first().prepend(QStringLiteral("SELECT * FROM ("));
    lines.last().append(QStringLiteral(") X"));
  }
  lines << kOrderMarker;
  QString order = QStringLiteral("ORDER BY ") + quotedField;
  if (toggle) order += desc ? kDesc : kAsc;
  lines << order;
  return lines;
}

void followEnabled(QAbstractButton* button, QAction* action) {
  if (button && action) new EnabledFollower(button, action);
}

QAction* addMenuItem(QWidget* form, QMenu* menu, const QString& objectName, const QKeySequence& shortcut,
                     QToolButton* button, QAction* before) {
  auto* a = new QAction(form);
  a->setObjectName(objectName);
  a->setShortcut(shortcut);
  // The action is also added to the form, and WindowShortcut makes its key work anywhere in the
  // window while the menu is closed.
  a->setShortcutContext(Qt::WindowShortcut);
  menu->insertAction(before, a);
  form->addAction(a);
  if (button) {
    QObject::connect(a, &QAction::triggered, button, &QToolButton::click);
    followEnabled(button, a);
  }
  return a;
}

QAction* addMenuSeparator(QMenu* menu, const QString& objectName) {
  QAction* s = menu->addSeparator();
  s->setObjectName(objectName);
  return s;
}

}  // namespace morva::framework::browse
