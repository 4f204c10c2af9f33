#pragma once
// The browse form of generation 2: the rows of one main query in a grid, the
// record commands (new, change, delete), a filter, a printed listing of the
// grid and ordering by a click on a column title. The base does not know what
// a record is; a descendant supplies the query, the grid and the actions:
//
//   TF_X::TF_X(QWidget* parent) : TF_EntryGrid2(parent) {
//     Q_Maintable = new Query(this);  ...            // its own main query
//     MainTable = Q_Maintable;                        // after the base's creation
//     auto* view = new QTableView(clientArea());      // its grid
//     auto* grid = new GridAdapter(view, Q_Maintable);
//     connectTitleClick(grid);                        // ordering by title click
//     Grid = view; B_Print->setEnabled(true);         // where it prints
//   }
//   void TF_X::B_NovoClick() { ... }                          // its own new record
//   void TF_X::B_AlteraClick() { TF_EntryGrid2::B_AlteraClick(); ... }
//   void TF_X::FormShow() { ...; TF_EntryGrid2::FormShow(); ... }
//
// When shown (FormShow) the form takes the SQL of MainTableFiltro as the base
// of every filter, reads the user's permission flags (B_Novo and B_Exclui
// follow them, B_Altera reads "&Visualiza" without update permission and
// stays enabled) and opens MainTable. Creating a browse form turns the audit
// switch on. Enter moves the focus on, whatever control has it; the form
// closes with Alt+F4 (Sair1), not with Esc.
//
// Pop-up menu items follow the enabled state of the button they click, so a
// shortcut never runs a command whose button is disabled.
#include <QPointer>
#include <QString>

#include "framework/base/FormBase.h"

class QAction;
class QFrame;
class QMenu;
class QTableView;
class QToolButton;

namespace morva::db {
class Query;
}
namespace morva::ui {
class GridAdapter;
}

class TF_EntryGrid2 : public morva::framework::FormBase {
  Q_OBJECT
public:
  explicit TF_EntryGrid2(QWidget* parent = nullptr);
  ~TF_EntryGrid2() override;

  // --- data ------------------------------------------------------------------
  // The main query: the descendant's own, assigned after the base's creation.
  QPointer<morva::db::Query> MainTable;
  // The query that filters and title orderings rewrite; MainTable unless the
  // descendant sets another before the form is shown.
  QPointer<morva::db::Query> MainTableFiltro;
  QString SQL_INICIAL_Filtro;      // SQL of MainTableFiltro when the form was shown
  QString ULTIMO_CRITERIO_Filtro;  // the condition text last applied
  QString ULTIMO_ORDER_BY_Filtro;  // the ordering last applied: "f1,f2 desc,..."
  QString ULTIMA_CONDICAO_EXTRA;   // the extra condition last applied by AplicaFiltro
  bool NO_Insert = false;
  bool NO_Update = false;
  bool NO_Delete = false;

  // The grid the listing prints (a descendant sets one of them): a table
  // grid, a grid-library table view or a banded table view. Each is a
  // QTableView shown through a morva::ui::GridAdapter.
  QPointer<QTableView> Grid;
  QPointer<QTableView> cxGridTV;
  QPointer<QTableView> cxGridBandTV;

  // --- tool bar and menu -----------------------------------------------------
  QToolButton* B_Novo = nullptr;
  QToolButton* B_Altera = nullptr;
  QToolButton* B_Exclui = nullptr;
  QFrame* ToolButton1 = nullptr;  // divider
  QToolButton* B_Filtro = nullptr;
  QToolButton* B_Print = nullptr;  // disabled until a descendant enables it
  QFrame* ToolButton2 = nullptr;  // divider
  QToolButton* B_Sair = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction* Novo1 = nullptr;       // Insert
  QAction* Altera1 = nullptr;     // Alt+Enter
  QAction* Exclui1 = nullptr;     // Ctrl+Delete
  QAction* N1 = nullptr;
  QAction* Filtro1 = nullptr;     // Ctrl+F
  QAction* Imprime1 = nullptr;    // Ctrl+P
  QAction* N2 = nullptr;
  QAction* Sair1 = nullptr;       // Alt+F4
  QAction* N3 = nullptr;
  QAction* Permisses1 = nullptr;  // no action in the base

  // A further pop-up menu item of a descendant: in PopupMenu1 before
  // `before` (at the end without it), its shortcut valid anywhere in the form.
  // With a button, the item clicks it and follows its enabled state.
  QAction* addMenuItem(const QString& objectName, const QKeySequence& shortcut, QToolButton* button = nullptr,
                       QAction* before = nullptr);

  // --- operations ------------------------------------------------------------
  void SetMaintableFiltro(morva::db::Query* query);
  QString GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
  QString GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }

  // The filter without showing the builder, with Condicao as the extra
  // condition (added to the last condition text).
  void AplicaFiltro(const QString& Condicao);

  // Refreshes the current row of MainTable from the database without
  // reopening it. pChaveUnica names the field that identifies the row. The
  // base SQL (SQL_INICIAL_Filtro) must list the main query's fields in the
  // same order, and its parameters must come in the order of the main
  // query's. Nothing is written to the database.
  void AtualizaValueFields(const QString& pChaveUnica);

  // Ordering by a column title: ascending, then descending at the next click
  // on the same column. `column` is the grid column's name or field.
  void OnCliqueTitulo(morva::ui::GridAdapter* grid, const QString& column);
  // Ordering by a column, always ascending.
  void OrdenaColuna(morva::ui::GridAdapter* grid, const QString& column);
  // Makes OnCliqueTitulo the grid's title-click handler.
  void connectTitleClick(morva::ui::GridAdapter* grid);

public slots:
  virtual void B_NovoClick() {}  // the descendant's action
  // Do nothing in the base; descendants run them first, then their action.
  virtual void B_AlteraClick() {}
  virtual void B_ExcluiClick() {}
  virtual void B_FiltroClick();
  virtual void B_PrintClick();
  virtual void B_SairClick();

protected:
  // The show handler described above; descendants call it from theirs.
  void FormShow() override;

  // The listing title: "Listagem " + the form's caption.
  virtual QString tituloListagem() const;

private:
  void filtra(bool oculto, const QString& condicaoExtra);
  void ordena(morva::ui::GridAdapter* grid, const QString& column, bool toggle);
};
