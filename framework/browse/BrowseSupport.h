#pragma once
// What the two generations of browse forms (TF_EntryGrid2, TF_EntryGrid5)
// share: the window flags, the rewriting of a query's ordering after a column
// title was clicked, and pop-up menu items that follow the enabled state of
// the button they click. The permission flags are read as the record forms
// read them (framework/filters/Permissions.h).
#include <QKeySequence>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QAction;
class QMenu;
class QToolButton;
class QWidget;

namespace morva::db {
class Query;
}
namespace morva::ui {
class GridAdapter;
}

namespace morva::framework::browse {

// The window of a browse form: sizeable, with its minimize and maximize
// buttons.
inline constexpr Qt::WindowFlags kBrowseFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                                Qt::WindowCloseButtonHint;

// The data set and the field name of a grid column (given by its name or its
// field). False when the grid has no data set or the column no field. The
// field name is the one the data set returns while it is open, so that the
// quoted name matches the column exactly.
bool columnField(ui::GridAdapter* grid, const QString& column, db::Query*& dataSet, QString& fieldName);

// Ordering of the generation-2 browse forms, on the SQL text `sql`:
// the direction is descending when the text already holds
//   ORDER BY "F" ASC /* ORDER ASC */
// (only when `toggle` is true), otherwise ascending; the text is cut before
// "/* Clausula ORDER BY */" or, without that marker, wrapped once as
// "SELECT * FROM (" ... ") X"; then the marker line and the ordering line are
// appended. With `toggle` false the ordering line has no direction.
QStringList orderWithToggle(const QString& sql, const QString& quotedField, bool toggle, bool* descending = nullptr);

// Keeps `action` enabled exactly while `button` is (now and whenever the
// button changes), so that a menu item or shortcut never runs what its
// disabled button would not.
void followEnabled(QAbstractButton* button, QAction* action);

// A pop-up menu item of `form`, named objectName: in `menu` before `before`
// (at the end without it), its shortcut valid anywhere in the form. With a
// button, the item clicks it and follows its enabled state.
QAction* addMenuItem(QWidget* form, QMenu* menu, const QString& objectName, const QKeySequence& shortcut,
                     QToolButton* button = nullptr, QAction* before = nullptr);
// A separator at the end of `menu`, named objectName.
QAction* addMenuSeparator(QMenu* menu, const QString& objectName);

// The items both browse forms' pop-up menus start with, each clicking its
// button: Novo1 (Insert), Altera1 (Alt+Enter), Exclui1 (Ctrl+Delete), N1,
// Filtro1 (Ctrl+F), Imprime1 (Ctrl+P), N2, Sair1 (Alt+F4).
template <class Form>
void addRecordMenuItems(Form& form) {
  form.Novo1 = form.addMenuItem(QStringLiteral("Novo1"), QKeySequence(Qt::Key_Insert), form.B_Novo);
  form.Altera1 = form.addMenuItem(QStringLiteral("Altera1"), QKeySequence(Qt::ALT | Qt::Key_Return), form.B_Altera);
  form.Altera1->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Return), QKeySequence(Qt::ALT | Qt::Key_Enter)});
  form.Exclui1 = form.addMenuItem(QStringLiteral("Exclui1"), QKeySequence(Qt::CTRL | Qt::Key_Delete), form.B_Exclui);
  form.N1 = addMenuSeparator(form.PopupMenu1, QStringLiteral("N1"));
  form.Filtro1 = form.addMenuItem(QStringLiteral("Filtro1"), QKeySequence(Qt::CTRL | Qt::Key_F), form.B_Filtro);
  form.Imprime1 = form.addMenuItem(QStringLiteral("Imprime1"), QKeySequence(Qt::CTRL | Qt::Key_P), form.B_Print);
  form.N2 = addMenuSeparator(form.PopupMenu1, QStringLiteral("N2"));
  form.Sair1 = form.addMenuItem(QStringLiteral("Sair1"), QKeySequence(Qt::ALT | Qt::Key_F4), form.B_Sair);
}

}  // namespace morva::framework::browse
