#pragma once
// The browse form of generation 5. The main query MainTable belongs to the
// base (cached updates, on the session, update set UPD_MainTable that the
// descendant fills); the descendant gives it its SQL, shows it in a grid and
// gives the record buttons their actions:
//
//   TF_X::TF_X(QWidget* parent) : TF_EntryGrid5(parent) {
//     MainTable->setSql({..., "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY ..."});
//     UPD_MainTable->setModifySql(...); ...
//     auto* view = new QTableView(clientArea());
//     auto* grid = new GridAdapter(view, MainTable);
//     connectTitleClick(grid);          // or connectTitleClickCxGrid(grid)
//     Grid = view;                       // or cxGridTV / cxGridBandTV
//   }
//
// Buttons follow the list (Ativa_Desativa_Botoes, after every open, post and
// delete of MainTable): B_Novo follows the insert permission; with a current
// row B_Altera and B_Print are enabled and B_Exclui follows the delete
// permission; without rows all three are disabled. Buttons a descendant hid
// are left alone. The filter keeps its criterion rows (Q_Criterio_Filtro2)
// between two uses of the builder. Keys are not previewed: Enter keeps its
// ordinary meaning. The form closes with Alt+F4 (Sair1), not with Esc.
#include <QPointer>
#include <QString>

#include "framework/base/FormBase.h"

class QAction;
class QFrame;
class QMenu;
class QTableView;
class QToolButton;
class TF_FiltroGlobal2;

namespace morva::db {
class Query;
class UpdateSet;
}  // namespace morva::db
namespace morva::ui {
class GridAdapter;
}

class TF_EntryGrid5 : public morva::framework::FormBase {
  Q_OBJECT
public:
  explicit TF_EntryGrid5(QWidget* parent = nullptr);
  ~TF_EntryGrid5() override;

  // --- data ------------------------------------------------------------------
  morva::db::Query* MainTable = nullptr;             // cached updates, on the session
  morva::db::UpdateSet* UPD_MainTable = nullptr;     // empty; the descendant fills it
  morva::db::Query* Q_Criterio_Filtro2 = nullptr;    // criterion rows kept between filters
  morva::db::UpdateSet* Upd_Criterio = nullptr;      // comments only: rows live in memory
  QPointer<TF_FiltroGlobal2> F_FiltroGlobal2;        // the filter builder while it is open
  bool NO_Insert = false;
  bool NO_Update = false;  // no effect in this generation
  bool NO_Delete = false;

  QPointer<QTableView> Grid;
  QPointer<QTableView> cxGridTV;
  QPointer<QTableView> cxGridBandTV;

  // --- tool bar and menu -----------------------------------------------------
  QFrame* ToolButton3 = nullptr;  // leading separator
  QToolButton* B_Novo = nullptr;
  QToolButton* B_Altera = nullptr;
  QToolButton* B_Exclui = nullptr;
  QFrame* ToolButton1 = nullptr;  // divider
  QToolButton* B_Localiza = nullptr;
  QToolButton* B_Pesquisa_Principal = nullptr;  // hidden
  QToolButton* B_Filtro = nullptr;
  QToolButton* B_Print = nullptr;
  QFrame* ToolButton2 = nullptr;  // divider
  QToolButton* B_Sair = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction* Novo1 = nullptr;     // Insert
  QAction* Altera1 = nullptr;   // Alt+Enter
  QAction* Exclui1 = nullptr;   // Ctrl+Delete
  QAction* N1 = nullptr;
  QAction* Filtro1 = nullptr;   // Ctrl+F
  QAction* Imprime1 = nullptr;  // Ctrl+P
  QAction* N2 = nullptr;
  QAction* Sair1 = nullptr;     // Alt+F4

  // A further pop-up menu item (see TF_EntryGrid2::addMenuItem).
  QAction* addMenuItem(const QString& objectName, const QKeySequence& shortcut, QToolButton* button = nullptr,
                       QAction* before = nullptr);

  // --- operations ------------------------------------------------------------
  void Ativa_Desativa_Botoes();
  // Ordering by a column title of a table grid, always ascending.
  void CliqueTitulo(morva::ui::GridAdapter* grid, const QString& column);
  // Ordering by a column title of a grid-library view: descending when the
  // column is sorted ascending now, otherwise ascending.
  void CliqueTituloCxGrid(QTableView* pGrid, const QString& column);
  // Make CliqueTitulo / CliqueTituloCxGrid the grid's title-click handler.
  void connectTitleClick(morva::ui::GridAdapter* grid);
  void connectTitleClickCxGrid(morva::ui::GridAdapter* grid);

public slots:
  virtual void B_NovoClick() {}  // the descendant's action
  virtual void B_AlteraClick() {}
  virtual void B_ExcluiClick() {}
  // Takes the focus away from the focused control, so that a pending edit in
  // it is finished; descendants then run their search.
  virtual void B_LocalizaClick();
  virtual void B_FiltroClick();
  virtual void B_PrintClick();
  virtual void B_SairClick();

protected:
  void FormShow() override;
  void closeEvent(QCloseEvent* event) override;
  // FormClose: closes Q_Criterio_Filtro2.
  virtual void FormClose();

  // Events of MainTable; descendants that need them call the base.
  virtual void MainTableAfterOpen();
  virtual void MainTableAfterPost();
  virtual void MainTableAfterDelete();

  // The listing title: "IDS_0" ("Listagem ") + the form's caption.
  virtual QString tituloListagem() const;
};
