#pragma once
// What the two generations of record forms (TF_DetailGrid2, TF_DetailGrid5)
// share: the query being edited (MainTable, handed over by the caller of each
// operation), the permission flags, the commit hook, the saved-control table
// of view-only mode, the tool bar and the two pop-up menus, and the steps of
// the operations. Each generation states its own variant where they differ.
//
// Transactions are the session's: an operation starts one only when none is
// open and commits or rolls back whatever is open, so a caller's transaction
// is joined, and its work is committed or rolled back together with the
// record's (never committed before the record's own statements ran).
#include <QPointer>
#include <QString>
#include <QVariant>

#include <array>
#include <functional>

#include "framework/base/FormBase.h"
#include "platform/db/Query.h"

class QAbstractItemView;
class QAction;
class QCloseEvent;
class QMenu;
class QToolButton;

namespace morva::framework {

// One entry of the saved-control table.
struct SavedObject {
  QPointer<QObject> control;
  QString className;
  QVariant state;                     // former enabled state, or a grid's former edit triggers
  std::function<void()> showHandler;  // entry 0: the form's show handler while view-only mode holds it
};

class RecordForm {
public:
  enum class Generation { Two, Five };

  // Entry 0 holds the show handler; entries 1 to 512 hold controls.
  static constexpr int kSavedObjectsSize = 513;

  virtual ~RecordForm();

  // --- state --------------------------------------------------------------------------
  QPointer<db::Query> MainTable;  // not owned
  QPointer<QWidget> FirstTabField;
  bool NO_Insert = false;
  bool NO_Update = false;
  bool NO_Delete = false;
  // The commit hook: runs inside the save's transaction, after the update set
  // (true while a row is being deleted). The default does nothing.
  std::function<void(bool deleting)> OnCommit;
  // The form's show handler (FormShow unless replaced); view-only mode takes
  // it into entry 0 of the table and gives it back later.
  std::function<void()> OnShow;
  std::array<SavedObject, kSavedObjectsSize> SavedObjects;
  int SavedObjectsCount = 0;
  bool SaveObjectsNow = false;  // view-only mode is to be entered at the next activation

  // --- tool bar and menus -----------------------------------------------------------------
  QToolButton* B_Novo = nullptr;
  QToolButton* B_Grava = nullptr;
  QToolButton* B_Sair = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction* Novo1 = nullptr;
  QAction* Grava1 = nullptr;
  QAction* N1 = nullptr;  // separator
  QAction* Sair1 = nullptr;
  QMenu* PopupMenu2 = nullptr;  // for the form's detail grids
  QAction* Adiciona1 = nullptr;
  QAction* Modifica1 = nullptr;
  QAction* Exclui1 = nullptr;

  // Gives a detail grid of the form the pop-up menu PopupMenu2 and its
  // shortcuts (Insert there adds a detail row instead of a new record).
  void attachDetailGrid(QAbstractItemView* grid);

  // Reads NO_Insert, NO_Update and NO_Delete for the session of `table`
  // (the module's alias when there is none).
  void readPermissionFlags(db::Query* table);

  // True while view-only mode holds the form's controls (or is about to).
  bool isViewOnly() const { return SaveObjectsNow || SavedObjectsCount > 0; }

  // The "Dados alterados" question of FormClose is asked when this is true.
  bool hasChanges() const;

protected:
  RecordForm(FormBase* form, Generation generation);

  // Builds the tool bar buttons and the menus (objectNames as given).
  void buildRecordForm();

  // Generation hooks: the form's own steps, as the base calls them.
  virtual void callNovo() = 0;
  virtual void callAltera() = 0;
  virtual void callGrava() = 0;
  virtual void callExecutaOnExit() = 0;
  virtual void callFormActivate() = 0;
  // The confirmation texts ("IDS_0", "IDS_1").
  virtual QString deleteQuestion() const = 0;
  virtual QString saveQuestion() const = 0;

  // --- steps shared by both generations --------------------------------------------------------
  // NovoRegistro and AlteraRegistro: the permission flags of `table`, the
  // view-only state, the step (callNovo or callAltera), the modal form, and
  // the unsaved changes left over (of a view-only session too) dropped.
  int doNovoRegistro(db::Query* table);
  int doAlteraRegistro(db::Query* table);
  int showModal();
  void cancelLeftover();
  void leaveViewOnly();
  void enterViewOnly();
  void doNovo();
  void doAltera();
  // The save proper: transaction, post, update set, commit hook, commit.
  void doGrava();
  void doCancela();
  void doExecutaOnExit();
  // Deletes the current row of `table` (after the confirmation, when asked).
  void doExclui(db::Query* table, bool ask, int answer);
  // Asks the close question; false keeps the form open.
  bool doFormClose();
  void doFormShow();
  void doFormActivate();
  // For the form's closeEvent: runs FormClose and accepts or ignores the
  // event; returns whether it was accepted.
  bool handleClose(QCloseEvent* event);
  // For the form's show hook: the show handler the form holds now (view-only
  // mode may have taken it away), then FormActivate, each guarded.
  void runShowHandlers();
  // For the form's event(): FormActivate, guarded, when the form's window
  // is activated.
  void activateOn(const QEvent* event);

  FormBase* m_form;
  Generation m_generation;

private:
  // The save and the delete: `write` (post or delete), the update set and the
  // commit hook in the session's transaction (an open one is joined and
  // committed), then the commit; on failure the rollback, the edit given back
  // (a save) or the rows as read (a delete), and the failure goes on.
  void writeInTransaction(db::Query& table, bool deleting, const std::function<void()>& write);
  void restoreControls();
  void followFocus(QWidget* now);

  QList<QPointer<QAbstractItemView>> m_detailGrids;
  bool m_insertTakenByGrid = false;
  QMetaObject::Connection m_focusLink;
};

}  // namespace morva::framework
