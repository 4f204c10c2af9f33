/*
 * Implements the generation-2 browse form. The constructor builds the tool bar, the pop-up menu
 * and the texts, and connects the buttons to virtual slots. FormShow fixes the base SQL
 * (SQL_INICIAL_Filtro) and the permission flags. filtra runs the TF_FiltroGlobal builder from that
 * base SQL and the last criteria, and reopens MainTableFiltro only when the statement changed.
 * Title clicks go through ordena, which rewrites the SQL with orderWithToggle and records the
 * ordering for the next filter. AtualizaValueFields re-reads one row through a sub-select and
 * writes it into MainTable in memory only. B_PrintClick hands the chosen grid to a listing report.
 */
#include "framework/browse/TF_EntryGrid2.h"

#include <QAction>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFrame>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableView>
#include <QToolButton>

#include <memory>

#include "boundary/shared/SharedRoutines.h"
#include "framework/browse/BrowseSupport.h"
#include "framework/filters/FilterSql.h"
#include "framework/filters/Permissions.h"
#include "framework/filters/TF_FiltroGlobal.h"
#include "framework/printing/TF_Listagem.h"
#include "platform/db/Query.h"
#include "platform/ui/BusyScopes.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/grid/GridAdapter.h"

using morva::db::Query;
using morva::ui::connectGuarded;
namespace browse = morva::framework::browse;
namespace fw = morva::framework;

namespace {

// Splits a comma list into trimmed, non-empty items. For example, "a, ,b desc," gives ["a","b
// desc"].
QStringList orderingItems(const QString& list) {
  QStringList items;
  for (const QString& s : list.split(u',', Qt::SkipEmptyParts))
    if (!s.trimmed().isEmpty()) items << s.trimmed();
  return items;
}

}  // namespace

TF_EntryGrid2::TF_EntryGrid2(QWidget* parent) : FormBase(parent, false) {
  setObjectName(QStringLiteral("F_EntryGrid2"));
  setWindowFlags(browse::kBrowseFlags);
  setFixedBorder(false);
  resize(800, 500);
  // Creating any browse form turns the audit log on.
  morva::setAuditSwitch(true);

  B_Novo = addToolButton(QStringLiteral("B_Novo"));
  B_Altera = addToolButton(QStringLiteral("B_Altera"));
  B_Exclui = addToolButton(QStringLiteral("B_Exclui"));
  ToolButton1 = addToolDivider(QStringLiteral("ToolButton1"));
  B_Filtro = addToolButton(QStringLiteral("B_Filtro"));
  B_Print = addToolButton(QStringLiteral("B_Print"));
  B_Print->setEnabled(false);
  ToolButton2 = addToolDivider(QStringLiteral("ToolButton2"));
  B_Sair = addToolButton(QStringLiteral("B_Sair"), morva::framework::glyphs::exitDoor());
  // A descendant's own buttons go after B_Print, before the last divider.
  setToolBarTail(ToolButton2);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  // Each item clicks its button and follows its enabled state.
  browse::addRecordMenuItems(*this);
  N3 = browse::addMenuSeparator(PopupMenu1, QStringLiteral("N3"));
  // Has no shortcut and no button, so in the base this item triggers nothing.
  Permisses1 = addMenuItem(QStringLiteral("Permisses1"), QKeySequence());

  // The pop-up menu opens at the right-click position, mapped to screen coordinates.
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, PopupMenu1,
          [this](const QPoint& pos) { PopupMenu1->popup(mapToGlobal(pos)); });

  morva::i18n::FormTexts& t = texts();
  t.caption(B_Novo, [] { return tr("&Novo"); });
  t.hint(B_Novo, [] { return tr("Cria um novo registro"); });
  t.caption(B_Altera, [] { return tr("&Altera"); });
  t.hint(B_Altera, [] { return tr("Altera o registro corrente"); });
  t.caption(B_Exclui, [] { return tr("&Exclui"); });
  t.hint(B_Exclui, [] { return tr("Exclui o registro corrente"); });
  t.caption(B_Filtro, [] { return tr("&Filtro"); });
  t.hint(B_Filtro, [] { return tr("Filtra os dados"); });
  t.caption(B_Print, [] { return tr("&Imprime"); });
  t.hint(B_Print, [] { return tr("Imprime relatório de conferência"); });
  t.caption(B_Sair, [] { return tr("&Sair"); });
  t.hint(B_Sair, [] { return tr("Fechar a tela"); });
  t.caption(Novo1, [] { return tr("&Novo"); });
  t.caption(Altera1, [] { return tr("&Altera"); });
  t.caption(Exclui1, [] { return tr("&Exclui"); });
  t.caption(Filtro1, [] { return tr("&Filtro"); });
  t.caption(Imprime1, [] { return tr("&Imprime"); });
  t.caption(Sair1, [] { return tr("&Sair"); });
  t.caption(Permisses1, [] { return tr("Permissões"); });

  // The lambdas call virtual slots, so a descendant's override is the one that runs.
  connectGuarded(B_Novo, &QToolButton::clicked, this, [this] { B_NovoClick(); });
  connectGuarded(B_Altera, &QToolButton::clicked, this, [this] { B_AlteraClick(); });
  connectGuarded(B_Exclui, &QToolButton::clicked, this, [this] { B_ExcluiClick(); });
  connectGuarded(B_Filtro, &QToolButton::clicked, this, [this] { B_FiltroClick(); });
  connectGuarded(B_Print, &QToolButton::clicked, this, [this] { B_PrintClick(); });
  connectGuarded(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });

  // Enter moves the focus on, whatever control has it.
  setEnterRules(morva::ui::EnterRules::MoveOnOnly);
}

TF_EntryGrid2::~TF_EntryGrid2() {
  // MainTable is a QPointer, so a query already deleted is skipped.
  if (MainTable) MainTable->close();
}

QAction* TF_EntryGrid2::addMenuItem(const QString& objectName, const QKeySequence& shortcut, QToolButton* button,
                                    QAction* before) {
  return browse::addMenuItem(this, PopupMenu1, objectName, shortcut, button, before);
}

void TF_EntryGrid2::SetMaintableFiltro(Query* query) { MainTableFiltro = query; }

// --- show --------------------------------------------------------------------------------------------

void TF_EntryGrid2::FormShow() {
  // Must run before SQL_INICIAL_Filtro is read. A descendant that set no filter query gets
  // MainTable.
  if (!MainTableFiltro) MainTableFiltro = MainTable;
  // Captured once per show. Every later filter is rebuilt from this text, so filters replace each
  // other instead of stacking.
  SQL_INICIAL_Filtro = MainTableFiltro ? MainTableFiltro->sqlText() : QString();
  // Lets queued non-input events run before the permissions are read. User input stays queued.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

  const fw::Permissions p = fw::readPermissions(MainTable);
  NO_Insert = p.noInsert;
  NO_Update = p.noUpdate;
  NO_Delete = p.noDelete;
  // Only B_Novo and B_Exclui are disabled by the flags. B_Altera just changes its caption below.
  B_Novo->setEnabled(!NO_Insert);
  // Without update permission the button opens the record for viewing.
  if (NO_Update) texts().caption(B_Altera, [] { return tr("&Visualiza"); });
  else texts().caption(B_Altera, [] { return tr("&Altera"); });
  B_Exclui->setEnabled(!NO_Delete);

  // A query the descendant already opened is left open with its rows.
  if (MainTable && !MainTable->isActive()) MainTable->open();
}

void TF_EntryGrid2::B_SairClick() { close(); }

// --- filter ------------------------------------------------------------------------------------------

void TF_EntryGrid2::B_FiltroClick() { filtra(false, ULTIMA_CONDICAO_EXTRA); }

void TF_EntryGrid2::AplicaFiltro(const QString& Condicao) { filtra(true, Condicao); }

void TF_EntryGrid2::filtra(bool oculto, const QString& condicaoExtra) {
  // Without a query to rewrite, the filter does nothing.
  if (!MainTableFiltro) return;
  Query& table = *MainTableFiltro;
  // Kept so the dialog's result can be compared with the current statement.
  const QString antes = table.sqlText();

  QString novo;
  QString criterio;
  QString extra;
  QStringList ordem;
  std::vector<fw::ParameterValue> parametros;
  {
    // The dialog lives only in this block, so every result it produced is copied out before the
    // block ends.
    auto filtro = std::make_unique<TF_FiltroGlobal>(this);
    filtro->SQL_MAINTABLE = SQL_INICIAL_Filtro;
    filtro->MemoWhere->setPlainText(ULTIMO_CRITERIO_Filtro);
    filtro->CONDICAO_EXTRA = condicaoExtra;
    filtro->ListFieldOrderSelect->addItems(orderingItems(ULTIMO_ORDER_BY_Filtro));
    // Fills novo with the statement the dialog built. With oculto true, the builder is not shown.
    filtro->Filtro(&table, oculto, novo);
    criterio = filtro->MemoWhere->toPlainText();
    extra = filtro->CONDICAO_EXTRA;
    for (int i = 0; i < filtro->ListFieldOrderSelect->count(); ++i)
      ordem << filtro->ListFieldOrderSelect->item(i)->text();
    parametros = filtro->ParametersValues;
  }

  // A statement that differs only in letter case is the same filter.
  if (novo.compare(antes, Qt::CaseInsensitive) == 0) return;

  ULTIMO_CRITERIO_Filtro = criterio;
  // The ordering items are stored as one comma list, which orderingItems splits again for the next
  // dialog.
  ULTIMO_ORDER_BY_Filtro = ordem.join(u',');
  // The shown builder reuses ULTIMA_CONDICAO_EXTRA (see B_FiltroClick), so only the hidden path
  // replaces it.
  if (oculto) ULTIMA_CONDICAO_EXTRA = extra;

  morva::ui::BusyCursor busy;
  table.close();
  table.setSqlText(novo);
  // The dialog's parameter values are put back after setSqlText, because the new text brings its
  // own parameter list.
  fw::restoreParameters(table, parametros);
  fw::openSafely(table);
}

// --- ordering ----------------------------------------------------------------------------------------

void TF_EntryGrid2::connectTitleClick(morva::ui::GridAdapter* grid) {
  if (!grid) return;
  connectGuarded(grid, &morva::ui::GridAdapter::titleClicked, this,
                 [this, grid](const QString& column) { OnCliqueTitulo(grid, column); });
}

void TF_EntryGrid2::OnCliqueTitulo(morva::ui::GridAdapter* grid, const QString& column) { ordena(grid, column, true); }

void TF_EntryGrid2::OrdenaColuna(morva::ui::GridAdapter* grid, const QString& column) { ordena(grid, column, false); }

void TF_EntryGrid2::ordena(morva::ui::GridAdapter* grid, const QString& column, bool toggle) {
  morva::ui::BusyCursor busy;
  Query* data = nullptr;
  QString field;
  if (!browse::columnField(grid, column, data, field)) return;
  // quoteIdentifier's output is both searched for and written by orderWithToggle, so both must use
  // the same quoted form.
  const QString quoted = fw::quoteIdentifier(field);

  bool descending = false;
  const QStringList sql = browse::orderWithToggle(data->sqlText(), quoted, toggle, &descending);
  data->setSql(sql);
  data->open();
  grid->setSortIndicator(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);

  // The ordering of a browse form's filtered query is the filter's ordering
  // from now on.
  if (data == MainTableFiltro) ULTIMO_ORDER_BY_Filtro = quoted;
  // Walks up the query's owners. Another browse form that uses this query as its filter query gets
  // the same ordering, even when the grid was wired to a different form.
  for (QObject* o = data->parent(); o; o = o->parent()) {
    if (auto* form = qobject_cast<TF_EntryGrid2*>(o); form && form != this && form->MainTableFiltro == data)
      form->ULTIMO_ORDER_BY_Filtro = quoted;
  }
}

// --- row refresh -------------------------------------------------------------------------------------

void TF_EntryGrid2::AtualizaValueFields(const QString& pChaveUnica) {
  // There is no current row on a closed or empty query.
  if (!MainTable || !MainTable->isActive() || MainTable->isEmpty()) return;
  Query& main = *MainTable;
  morva::db::Field& chave = main.fieldByName(pChaveUnica);

  Query fresh;
  fresh.setObjectName(QStringLiteral("Q_AtualizaValueFields"));
  // Shares the main query's connection, so the read sees the same database session.
  fresh.setConnection(&main.connection());
  // The sub-select needs a name of its own on this server.
  fresh.setSql({QStringLiteral("SELECT * FROM ( ") + SQL_INICIAL_Filtro + QStringLiteral(" ) X"),
                QStringLiteral(" WHERE ") + fw::quoteIdentifier(chave.name()) + QStringLiteral(" = :pChaveUnica")});
  for (int i = 0; i < fresh.paramCount(); ++i) {
    morva::db::Param& p = fresh.param(i);
    if (p.name().compare(QStringLiteral("pChaveUnica"), Qt::CaseInsensitive) == 0) {
      p.setDataType(chave.dataType());
      // The key parameter takes both the key field's type and its current value, so the match is
      // typed like the field.
      p.setValue(chave.value());
      continue;
    }
    // The main query's parameter of the same name, else the one at the same
    // position.
    morva::db::Param* own = main.findParam(p.name());
    if (!own && i < main.paramCount()) own = &main.param(i);
    if (own) {
      p.setDataType(own->dataType());
      p.setValue(own->value());
    }
  }
  fresh.open();
  // When the row no longer matches the base SQL, the main query is left unchanged.
  if (fresh.isEmpty()) return;

  // The row is written through a modify statement made only of a comment: the
  // data set takes the values in memory and nothing reaches the server.
  std::unique_ptr<morva::db::UpdateSet> temporary;
  morva::db::UpdateSet* updates = main.updateObject();
  if (!updates) {
    temporary = std::make_unique<morva::db::UpdateSet>();
    updates = temporary.get();
    main.setUpdateObject(updates);
  }
  const QStringList modify = updates->modifySql();
  // Changes the owner has not applied yet stay in the cache for it.
  const bool pendentes = main.updatesPending();
  // Runs on normal return and on exceptions, restoring the original modify SQL and removing a
  // temporary update object.
  struct Restore {
    Query& main;
    morva::db::UpdateSet* updates;
    QStringList modify;
    bool temporary;
    ~Restore() {
      updates->setModifySql(modify);
      if (temporary) main.setUpdateObject(nullptr);
    }
  } restore{main, updates, modify, bool(temporary)};
  updates->setModifySql({QStringLiteral("/* atualiza somente os valores em memória */")});

  main.edit();
  try {
    // Copies by position, which is why the base SQL must list the fields in the main query's
    // order. Extra fields on either side are ignored.
    const int n = std::min(main.fieldCount(), fresh.fieldCount());
    for (int i = 0; i < n; ++i) main.field(i).setValue(fresh.field(i).value());
    main.post();
  } catch (...) {
    // Drops the half-made edit so the query is not left in edit state, then passes the error on.
    // restore still runs.
    if (main.isEditing()) main.cancel();
    throw;
  }
  // With cached updates and nothing pending before, the refresh is applied and committed at once,
  // so the row is not left marked as changed. Changes that were already pending stay in the cache
  // together with this one.
  if (main.cachedUpdates() && !pendentes) {
    main.applyUpdates();
    main.commitUpdates();
  }
}

// --- listing -----------------------------------------------------------------------------------------

QString TF_EntryGrid2::tituloListagem() const { return tr("Listagem ") + windowTitle(); }

void TF_EntryGrid2::B_PrintClick() {
  // Grid is checked first and printed through TF_Listagem. The grid views go to TF_Listagem5, with
  // cxGridTV preferred over cxGridBandTV. With none set, nothing is printed.
  if (Grid) {
    TF_Listagem report;
    report.CriaRelatorio(Grid);
    report.QRLabel1->setText(tituloListagem());
    report.Preview();
  } else if (cxGridTV || cxGridBandTV) {
    TF_Listagem5 report;
    if (cxGridTV) report.CriaRelatorio(cxGridTV, GridKind::TableView);
    else report.CriaRelatorio(cxGridBandTV, GridKind::BandedTableView);
    report.QRLabel1->setText(tituloListagem());
    report.Preview();
  }
}
