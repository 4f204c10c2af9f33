/*
 * Implements the part that both generations of record forms share. buildRecordForm creates the
 * tool buttons and two pop-up menus and tracks the focus, so that Insert belongs to the detail
 * grids' menu while one of them has the focus. doNovoRegistro and doAlteraRegistro set up
 * permissions and view-only state, run the generation's step and then the modal form. View-only
 * mode disables buttons and menu items and makes grids read-only, recording their former states in
 * SavedObjects so they can be restored. Saves and deletes go through applyCachedUpdates in the
 * session's transaction, with OnCommit run inside it.
 */
#include "framework/records/RecordForm.h"

#include "platform/db/Transaction.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>

#include <stdexcept>

#include "boundary/shared/SharedRoutines.h"
#include "framework/filters/Permissions.h"
#include "framework/records/DBControls.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/KeyPreview.h"

namespace morva::framework {

namespace {

// Glyphs of the tool bar: a new sheet and a disk.
QIcon newSheetGlyph() {
  return glyphs::drawn([](QPainter& p) {
    p.setPen(QPen(QColor(0x50, 0x5A, 0x68), 0.9));
    p.setBrush(Qt::white);
    QPolygonF sheet({{3.5, 1.5}, {9.5, 1.5}, {12.5, 4.5}, {12.5, 14.5}, {3.5, 14.5}});
    p.drawPolygon(sheet);
    p.drawPolyline(QPolygonF({{9.5, 1.5}, {9.5, 4.5}, {12.5, 4.5}}));
    // A green plus sign centred near (11.5, 12) is drawn over the sheet's lower right corner.
    p.setPen(QPen(QColor(0x1E, 0x8C, 0x3A), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11.5, 9.0), QPointF(11.5, 15.0));
    p.drawLine(QPointF(8.5, 12.0), QPointF(14.5, 12.0));
  });
}

QIcon diskGlyph() {
  return glyphs::drawn([](QPainter& p) {
    p.setPen(QPen(QColor(0x1F, 0x3A, 0x66), 0.9));
    p.setBrush(QColor(0x3C, 0x6C, 0xB4));
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.setBrush(QColor(0xDD, 0xE4, 0xEE));
    p.drawRect(QRectF(3.5, 9.5, 9, 5));
  });
}

// There is no maximize button hint, so the title bar offers only minimize and close.
constexpr Qt::WindowFlags kRecordFormFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                             Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                             Qt::WindowCloseButtonHint;

// Objects that Qt creates internally are named with these prefixes and are never switched.
bool isInternalName(const QObject* o) {
  const QString n = o->objectName();
  return n.startsWith(QLatin1String("qt_")) || n.startsWith(QLatin1String("_q_"));
}

// The kinds of components view-only mode switches.
enum class Switched { None, Button, MenuItem, Grid };

Switched kindOf(QObject* o, const RecordForm& form) {
  if (isInternalName(o)) return Switched::None;
  if (auto* b = qobject_cast<QToolButton*>(o)) {
    // Parts of composite controls (scroll arrows of a tab bar, the clear
    // button of a line edit) are not the form's buttons.
    QObject* p = b->parent();
    if (qobject_cast<QTabBar*>(p) || qobject_cast<QLineEdit*>(p)) return Switched::None;
    // B_Sair stays enabled, so a view-only form can still be closed.
    return b == form.B_Sair ? Switched::None : Switched::Button;
  }
  if (auto* a = qobject_cast<QAction*>(o)) {
    // Sair1 is exempt for the same reason as B_Sair; separators have no enabled state worth
    // keeping.
    if (a == form.Sair1 || a->isSeparator()) return Switched::None;
    // An action that only opens a submenu stays enabled so the submenu can still be browsed.
    if (auto* m = qobject_cast<QMenu*>(a->parent()); m && m->menuAction() == a) return Switched::None;
    // Actions owned by a line edit belong to that control, not to the form.
    if (qobject_cast<QLineEdit*>(a->parent())) return Switched::None;
    return Switched::MenuItem;
  }
  if (qobject_cast<QTableView*>(o)) return Switched::Grid;
  return Switched::None;
}

// Every step that needs the table throws through here when no MainTable is set.
db::Query& required(const QPointer<db::Query>& table) {
  if (!table) throw std::runtime_error("record form: no MainTable was handed over");
  return *table;
}

}  // namespace

RecordForm::RecordForm(FormBase* form, Generation generation) : m_form(form), m_generation(generation) {}

RecordForm::~RecordForm() {
  // The form's widgets outlive this part of it while they are destroyed, and
  // their destruction moves the focus.
  QObject::disconnect(m_focusLink);
}

void RecordForm::buildRecordForm() {
  FormBase* f = m_form;
  const bool five = m_generation == Generation::Five;
  f->setWindowFlags(kRecordFormFlags);
  f->setFixedBorder(five);  // generation 2 is sizeable, generation 5 has a single border

  B_Novo = f->addToolButton(QStringLiteral("B_Novo"), newSheetGlyph());
  B_Grava = f->addToolButton(QStringLiteral("B_Grava"), diskGlyph());
  B_Sair = f->addToolButton(QStringLiteral("B_Sair"), glyphs::exitDoor());
  f->setToolBarTail(B_Sair);
  if (five) {
    for (QToolButton* b : {B_Novo, B_Grava, B_Sair}) {
      b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
      b->setIconSize(QSize(12, 12));
    }
  }

  PopupMenu1 = new QMenu(f);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  Novo1 = new QAction(f);
  Novo1->setObjectName(QStringLiteral("Novo1"));
  // Insert is also Adiciona1's shortcut; followFocus clears this one while a detail grid has the
  // focus, so the two never clash.
  Novo1->setShortcut(QKeySequence(Qt::Key_Insert));
  Grava1 = new QAction(f);
  Grava1->setObjectName(QStringLiteral("Grava1"));
  Grava1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  Sair1 = new QAction(f);
  Sair1->setObjectName(QStringLiteral("Sair1"));
  PopupMenu1->addAction(Novo1);
  PopupMenu1->addAction(Grava1);
  N1 = PopupMenu1->addSeparator();
  N1->setObjectName(QStringLiteral("N1"));
  PopupMenu1->addAction(Sair1);
  for (QAction* a : {Novo1, Grava1}) {
    a->setShortcutContext(Qt::WindowShortcut);
    f->addAction(a);
  }
  // Escape triggers Sair1.
  ui::KeyPreview::bindEscape(f, Sair1);
  f->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(f, &QWidget::customContextMenuRequested, PopupMenu1,
                   [f, menu = PopupMenu1](const QPoint& pos) { menu->popup(f->mapToGlobal(pos)); });

  PopupMenu2 = new QMenu(f);
  PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
  Adiciona1 = new QAction(f);
  Adiciona1->setObjectName(QStringLiteral("Adiciona1"));
  Adiciona1->setShortcut(QKeySequence(Qt::Key_Insert));
  Modifica1 = new QAction(f);
  Modifica1->setObjectName(QStringLiteral("Modifica1"));
  // Generation 5 uses plain Enter to modify a detail row; generation 2 needs Alt+Enter.
  if (five) Modifica1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
  else Modifica1->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Return), QKeySequence(Qt::ALT | Qt::Key_Enter)});
  Exclui1 = new QAction(f);
  Exclui1->setObjectName(QStringLiteral("Exclui1"));
  Exclui1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
  for (QAction* a : {Adiciona1, Modifica1, Exclui1}) {
    // These shortcuts fire only while the focus is inside a grid that the actions were added to.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    PopupMenu2->addAction(a);
  }
  // While a detail grid has the focus, Insert belongs to its menu.
  m_focusLink =
      QObject::connect(qApp, &QApplication::focusChanged, f, [this](QWidget*, QWidget* now) { followFocus(now); });

  f->setEnterRules(ui::EnterRules::GridMemoAndMoveOn);
  // A no-op default lets writeInTransaction call the hook without a check.
  OnCommit = [](bool) {};
  SavedObjectsCount = 0;
}

void RecordForm::attachDetailGrid(QAbstractItemView* grid) {
  // Null and already-attached grids are ignored, so a grid never gets its menu or actions twice.
  if (!grid || m_detailGrids.contains(grid)) return;
  m_detailGrids << grid;
  grid->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(grid, &QWidget::customContextMenuRequested, PopupMenu2, [grid, menu = PopupMenu2](const QPoint& pos) {
    menu->popup(grid->viewport()->mapToGlobal(pos));
  });
  grid->addActions({Adiciona1, Modifica1, Exclui1});
  // The focus is checked at once, in case the grid already holds it.
  followFocus(QApplication::focusWidget());
}

void RecordForm::followFocus(QWidget* now) {
  bool inGrid = false;
  for (const auto& g : m_detailGrids)
    if (g && now && (g == now || g->isAncestorOf(now))) inGrid = true;
  // The shortcut is touched only when the focus crosses into or out of a grid.
  if (inGrid == m_insertTakenByGrid) return;
  m_insertTakenByGrid = inGrid;
  Novo1->setShortcut(inGrid ? QKeySequence() : QKeySequence(Qt::Key_Insert));
}

void RecordForm::readPermissionFlags(db::Query* table) {
  const Permissions p = readPermissions(table);
  NO_Insert = p.noInsert;
  NO_Update = p.noUpdate;
  NO_Delete = p.noDelete;
}

bool RecordForm::hasChanges() const {
  return MainTable && (MainTable->updatesPending() || IsDataSetModified(MainTable.data()));
}

int RecordForm::doNovoRegistro(db::Query* table) {
  MainTable = table;
  readPermissionFlags(table);
  // A new record is never shown in view-only mode.
  leaveViewOnly();
  SaveObjectsNow = false;
  callNovo();
  const int result = showModal();
  // Runs after the modal form closes, so an edit that was neither saved nor cancelled does not
  // stay open on the table.
  cancelLeftover();
  return result;
}

int RecordForm::doAlteraRegistro(db::Query* table) {
  MainTable = table;
  readPermissionFlags(table);
  // When a former view-only session still keeps the show handler in entry 0, it is taken back
  // before that entry can be cleared.
  if (!OnShow && SavedObjects[0].showHandler) OnShow = std::move(SavedObjects[0].showHandler);
  // With update permission a former view-only session is over.
  if (!NO_Update) leaveViewOnly();
  // Without update permission, view-only mode starts at the form's next activation
  // (doFormActivate).
  SaveObjectsNow = NO_Update;
  callAltera();
  const int result = showModal();
  cancelLeftover();
  return result;
}

int RecordForm::showModal() { return m_form->exec(); }

void RecordForm::cancelLeftover() {
  if (MainTable && MainTable->isEditing()) MainTable->cancel();
}

// --- view-only mode ------------------------------------------------------------------------------

void RecordForm::restoreControls() {
  // The loop starts at 1 because entry 0 holds the show handler, not a control.
  for (int i = 1; i < SavedObjectsCount; ++i) {
    SavedObject& e = SavedObjects[size_t(i)];
    if (QObject* o = e.control.data()) {
      // The grid test must come before the QWidget test, because a grid is also a widget.
      if (auto* grid = qobject_cast<QAbstractItemView*>(o))
        grid->setEditTriggers(QAbstractItemView::EditTriggers(e.state.toInt()));
      else if (auto* w = qobject_cast<QWidget*>(o))
        w->setEnabled(e.state.toBool());
      else if (auto* a = qobject_cast<QAction*>(o))
        a->setEnabled(e.state.toBool());
    }
    // Entries are cleared even when their control no longer exists.
    e = SavedObject{};
  }
  // Entry 0 is kept, so the show handler it holds survives a restore.
  if (SavedObjectsCount > 1) SavedObjectsCount = 1;
}

void RecordForm::leaveViewOnly() {
  if (SavedObjectsCount > 0) {
    if (SavedObjects[0].showHandler) OnShow = std::move(SavedObjects[0].showHandler);
    restoreControls();
    // Entry 0 is cleared only after its handler has gone back into OnShow.
    SavedObjects[0] = SavedObject{};
  }
  SavedObjectsCount = 0;
}

void RecordForm::enterViewOnly() {
  // A view-only session still in force is undone first, so that the table
  // records the states from before view-only mode, not its own.
  restoreControls();
  SavedObject& entry0 = SavedObjects[0];
  entry0.control = m_form;
  entry0.className = QString::fromLatin1(m_form->metaObject()->className());
  if (OnShow) entry0.showHandler = std::move(OnShow);
  // runShowHandlers then finds no handler, so the form's show handler does not run in view-only
  // mode.
  OnShow = nullptr;
  SavedObjectsCount = 1;

  int beyond = 0;
  // findChildren is recursive, so nested buttons, grids and the form's own actions are all
  // collected.
  for (QObject* o : m_form->findChildren<QObject*>()) {
    const Switched kind = kindOf(o, *this);
    if (kind == Switched::None) continue;
    // Entry 0 plus 512 controls fill the table: with 600 eligible controls, 512 are switched and
    // beyond ends at 88.
    if (SavedObjectsCount >= kSavedObjectsSize) {
      ++beyond;  // no room left in the table: the control stays as it is
      continue;
    }
    SavedObject& e = SavedObjects[size_t(SavedObjectsCount++)];
    e.control = o;
    e.className = QString::fromLatin1(o->metaObject()->className());
    if (kind == Switched::Grid) {
      auto* grid = static_cast<QAbstractItemView*>(o);
      // Edit triggers are kept as an int, which restoreControls turns back into flags.
      e.state = int(grid->editTriggers());
      grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    } else if (kind == Switched::Button) {
      auto* b = static_cast<QWidget*>(o);
      e.state = b->isEnabled();
      b->setEnabled(false);
    } else {
      auto* a = static_cast<QAction*>(o);
      e.state = a->isEnabled();
      a->setEnabled(false);
    }
  }
  if (beyond > 0)
    qWarning("morva: %s: view-only mode switches %d controls; %d more stay as they are",
             qPrintable(m_form->objectName()), kSavedObjectsSize - 1, beyond);
  // Clearing the flag stops later activations from entering view-only mode again.
  SaveObjectsNow = false;
}

// --- steps -----------------------------------------------------------------------------------------

void RecordForm::doNovo() { required(MainTable).insert(); }

void RecordForm::doAltera() { required(MainTable).edit(); }

void RecordForm::doCancela() { required(MainTable).cancelUpdates(); }

// A failed delete cancels the cached updates, so the rows return to how they were read; a failed
// save gives the edit back to the user.
void RecordForm::writeInTransaction(db::Query& table, bool deleting, const std::function<void()>& write) {
  // An open transaction (maybe the caller's) is joined and committed with the save.
  db::applyCachedUpdates(table, db::Transaction::CommitJoined,
                         deleting ? db::OnSaveFailure::CancelUpdates : db::OnSaveFailure::GiveBackEdit, write,
                         [&] {
                           if (OnCommit) OnCommit(deleting);
                         });
}

void RecordForm::doGrava() {
  // A view-only session never writes, whatever control asks for it.
  if (isViewOnly()) return;
  db::Query& table = required(MainTable);
  // On failure the cached change stays: the user corrects it and saves again.
  writeInTransaction(table, false, [&] { table.post(); });
}

void RecordForm::doExclui(db::Query* table, bool ask, int answer) {
  // Without the question, the caller's answer decides, and only mrYes goes on to delete.
  if (ask)
    answer = ui::dialogs().message(ui::MessageKind::Confirmation, deleteQuestion(),
                                   QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes
                 ? FormBase::mrYes
                 : FormBase::mrNo;
  if (answer != FormBase::mrYes) return;
  // The table passed in replaces MainTable before the delete.
  MainTable = table;
  db::Query& t = required(MainTable);
  writeInTransaction(t, true, [&] { t.deleteRow(); });
}

void RecordForm::doExecutaOnExit() {
  QWidget* focused = m_form->focusWidget();
  auto* edit = dynamic_cast<DataBoundEdit*>(focused);
  if (!edit) return;
  // The handler is detached while the focus leaves, runs once by itself, and
  // is attached again, with the focus given back, however it ends.
  struct Reattach {
    QPointer<QWidget> widget;
    DataBoundEdit* edit;
    DataBoundEdit::ExitHandler handler;
    ~Reattach() {
      // When the widget has been destroyed, nothing is restored.
      if (!widget) return;
      edit->OnExit = std::move(handler);
      if (widget->isEnabled() && widget->isVisible() && widget->focusPolicy() != Qt::NoFocus) widget->setFocus();
    }
  } reattach{focused, edit, std::move(edit->OnExit)};
  // Clearing the handler stops focusLeft, which clearFocus triggers, from running the exit check a
  // second time.
  edit->OnExit = nullptr;
  edit->UpdateRecord();  // its text goes into the field
  // focusLeft calls UpdateRecord again; the field is no longer dirty, so nothing more is written.
  focused->clearFocus();
  if (reattach.handler) reattach.handler(focused);
}

bool RecordForm::doFormClose() {
  // There is nothing to ask without a table, without update permission, or without cached updates.
  if (!MainTable || NO_Update || !MainTable->cachedUpdates()) return true;
  if (MainTable->isEditing()) {
    if (m_generation == Generation::Five) {
      // In generation 5 the exit check also runs, so a value it refuses throws and keeps the form
      // open.
      callExecutaOnExit();
    } else if (auto* edit = dynamic_cast<DataBoundEdit*>(m_form->focusWidget())) {
      // Text still being typed counts as a change, so it is never dropped
      // without the question (the exit check runs only when saving).
      edit->UpdateRecord();
    }
  }
  // When no changes remain, the form closes without the question.
  if (!hasChanges()) return true;
  switch (ui::dialogs().message(ui::MessageKind::Confirmation, saveQuestion(),
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
      // When the save throws, handleClose's guard catches the failure and the form stays open.
      callGrava();
      return true;
    case QMessageBox::No:
      MainTable->cancelUpdates();
      return true;
    // Cancel, or closing the dialog, keeps the form open.
    default:
      return false;
  }
}

void RecordForm::doFormShow() {
  QWidget* first = FirstTabField.data();
  // The focus goes to the first field only when it can take it.
  if (first && first->isEnabled() && first->isVisibleTo(m_form) && first->focusPolicy() != Qt::NoFocus)
    first->setFocus(Qt::OtherFocusReason);
}

void RecordForm::doFormActivate() {
  if (SaveObjectsNow) enterViewOnly();
}

bool RecordForm::handleClose(QCloseEvent* event) {
  bool canClose = true;
  // Any exception thrown during the close check keeps the form open.
  if (!ui::runGuarded([&] { canClose = doFormClose(); }, m_form)) canClose = false;
  if (canClose) event->accept();
  else event->ignore();
  return canClose;
}

void RecordForm::runShowHandlers() {
  if (OnShow) {
    // The handler is copied first, because it may replace OnShow while running.
    const std::function<void()> handler = OnShow;
    ui::runGuarded(handler, m_form);
  }
  // The activation runs after the show handler, so view-only mode starts only once the form is
  // shown.
  ui::runGuarded([this] { callFormActivate(); }, m_form);
}

void RecordForm::activateOn(const QEvent* event) {
  if (event->type() == QEvent::WindowActivate) ui::runGuarded([this] { callFormActivate(); }, m_form);
}

}  // namespace morva::framework
