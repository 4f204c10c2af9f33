#pragma once
// The keyboard conventions shared by the module's forms: Enter moves on, and
// Esc runs the form's closing command.
//
// Enter, for a form that previews keys, before the focused control sees it:
//  1. in a table grid (a QTableView, also while one of its cells is being
//     edited): the current cell moves to the next visible column of the same
//     row, from the last column back to the first, and Enter is passed on to
//     the grid, which keeps the focus;
//  2. else, where memos keep Enter, in a memo (QPlainTextEdit, QTextEdit,
//     read-only or not): Enter is passed on unchanged (it breaks the line);
//     a memo editing a grid cell counts as a memo here, before rule 1;
//  3. else: Enter is swallowed and the focus moves to the next control in tab
//     order.
// Enter with Shift, Ctrl or Alt is left alone (those are commands of their own).
#include <QObject>
#include <QPointer>
#include <QWidget>

class QAction;
class QKeyEvent;
class QTableView;

namespace morva::ui {

enum class EnterRules {
  GridAndMoveOn,      // rules 1 and 3: a memo loses the focus on Enter too
  GridMemoAndMoveOn,  // rules 1, 2 and 3
  MoveOnOnly,         // rule 3 only, whatever control has the focus
  None,               // keys are not previewed: Enter keeps its ordinary meaning
};

class KeyPreview : public QObject {
  Q_OBJECT
public:
  // Previews the keys of every control of form (the form's own window, not
  // other windows it opens). The preview is a child of the form.
  KeyPreview(QWidget* form, EnterRules rules);
  ~KeyPreview() override;

  EnterRules rules() const { return m_rules; }
  void setRules(EnterRules rules) { m_rules = rules; }

  // Esc runs action (the form's "Sair" menu item): the action gets Esc as its
  // shortcut, valid anywhere in the form's window, and is added to the form.
  // A cell editor open in a grid still takes Esc to cancel its edit first.
  static void bindEscape(QWidget* form, QAction* action);

  // The table grid that w is, or is inside (a cell editor), or nullptr.
  static QTableView* gridOf(QWidget* w);
  // Moves the grid's current cell to the next visible column of its row,
  // wrapping from the last to the first. Returns false when there is no
  // current cell.
  static bool moveToNextColumn(QTableView* grid);
  // Moves the focus to the next control of w's window in tab order.
  static void focusNext(QWidget* w);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  bool belongsToForm(QWidget* w) const;
  void passOn(QWidget* target, QKeyEvent* key);

  QPointer<QWidget> m_form;
  EnterRules m_rules;
  QKeyEvent* m_forwarded = nullptr;  // the copy of Enter being passed on right now
  QWidget* m_forwardTarget = nullptr;
};

}  // namespace morva::ui
