/*
 * Implements the generation-5 browse form. Unlike generation 2, the form creates its own main
 * query, with cached updates through UPD_MainTable, and a criteria query, Q_Criterio_Filtro2, that
 * keeps the filter criteria between filter runs. Button states come from Ativa_Desativa_Botoes,
 * which runs on show and after the main query opens, posts or deletes. The filter copies the kept
 * criteria into a TF_FiltroGlobal2 dialog and copies them back only when it ends with OK. Title
 * clicks reopen the query through openOrderedBy: the plain grid always orders ascending, while the
 * grid-view variant alternates direction based on the current sort indicator.
 */
#include "framework/browse/TF_EntryGrid5.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFrame>
#include <QMenu>
#include <QTableView>
#include <QToolButton>

#include <memory>

#include "boundary/shared/SharedRoutines.h"
#include "framework/browse/BrowseSupport.h"
#include "framework/filters/FilterSql.h"
#include "framework/filters/Permissions.h"
#include "framework/filters/TF_FiltroGlobal2.h"
#include "framework/printing/TF_Listagem.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSet.h"
#include "platform/ui/BusyScopes.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/grid/GridAdapter.h"

using morva::db::Query;
using morva::ui::connectGuarded;
namespace browse = morva::framework::browse;
namespace fw = morva::framework;

TF_EntryGrid5::TF_EntryGrid5(QWidget* parent) : FormBase(parent, true) {
  setObjectName(QStringLiteral("F_EntryGrid5"));
  setWindowFlags(browse::kBrowseFlags);
  setFixedBorder(false);
  resize(800, 500);
  morva::setAuditSwitch(true);

  // --- main query and the kept filter criteria --------------------------------------------------
  MainTable = morva::sessionQuery(this, {}, QStringLiteral("MainTable"));
  UPD_MainTable = new morva::db::UpdateSet(this);
  UPD_MainTable->setObjectName(QStringLiteral("UPD_MainTable"));
  // Record changes are cached and written through UPD_MainTable.
  MainTable->setCachedUpdates(true);
  MainTable->setUpdateObject(UPD_MainTable);
  // These callbacks capture this, and the destructor clears them before the query is closed.
  MainTable->afterOpen = [this](Query&) { MainTableAfterOpen(); };
  MainTable->afterPost = [this](Query&) { MainTableAfterPost(); };
  MainTable->afterDelete = [this](Query&) { MainTableAfterDelete(); };

  // The kept criteria are cached too, with Upd_Criterio as their update object.
  Q_Criterio_Filtro2 = morva::sessionQuery(this, fw::criterionListSql(), QStringLiteral("Q_Criterio_Filtro2"));
  Upd_Criterio = new morva::db::UpdateSet(this);
  Upd_Criterio->setObjectName(QStringLiteral("Upd_Criterio"));
  fw::fillCommentUpdateSet(*Upd_Criterio);
  Q_Criterio_Filtro2->setCachedUpdates(true);
  Q_Criterio_Filtro2->setUpdateObject(Upd_Criterio);

  // --- tool bar ----------------------------------------------------------------------------------
  ToolButton3 = addToolDivider(QStringLiteral("ToolButton3"));
  B_Novo = addToolButton(QStringLiteral("B_Novo"));
  B_Altera = addToolButton(QStringLiteral("B_Altera"));
  B_Exclui = addToolButton(QStringLiteral("B_Exclui"));
  ToolButton1 = addToolDivider(QStringLiteral("ToolButton1"));
  B_Localiza = addToolButton(QStringLiteral("B_Localiza"));
  B_Pesquisa_Principal = addToolButton(QStringLiteral("B_Pesquisa_Principal"));
  // Hidden, and not connected to any slot in the base.
  B_Pesquisa_Principal->hide();
  B_Filtro = addToolButton(QStringLiteral("B_Filtro"));
  B_Print = addToolButton(QStringLiteral("B_Print"));
  ToolButton2 = addToolDivider(QStringLiteral("ToolButton2"));
  B_Sair = addToolButton(QStringLiteral("B_Sair"), morva::framework::glyphs::exitDoor());
  setToolBarTail(ToolButton2);

  // --- pop-up menu -------------------------------------------------------------------------------
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  // Each item clicks its button and follows its enabled state.
  browse::addRecordMenuItems(*this);
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, PopupMenu1,
          [this](const QPoint& pos) { PopupMenu1->popup(mapToGlobal(pos)); });

  // --- texts -------------------------------------------------------------------------------------
  morva::i18n::FormTexts& t = texts();
  t.caption(B_Novo, [] { return tr("&Novo"); });
  t.hint(B_Novo, [] { return tr("Cria um novo registro"); });
  t.caption(B_Altera, [] { return tr("&Altera"); });
  t.hint(B_Altera, [] { return tr("Altera o registro corrente"); });
  t.caption(B_Exclui, [] { return tr("&Exclui"); });
  t.hint(B_Exclui, [] { return tr("Exclui o registro corrente"); });
  t.caption(B_Localiza, [] { return tr("&Localiza"); });
  t.hint(B_Localiza, [] { return tr("Localiza um registro"); });
  t.caption(B_Pesquisa_Principal, [] { return tr("&Pesquisa"); });
  t.caption(B_Filtro, [] { return tr("&Filtro"); });
  t.hint(B_Filtro, [] { return tr("Filtra os dados"); });
  t.caption(B_Print, [] { return tr("&Imprime"); });
  t.hint(B_Print, [] { return tr("Imprime relatório de conferência"); });
  t.caption(B_Sair, [] { return tr("&Sair"); });
  t.hint(B_Sair, [] { return tr("Fechar a janela"); });
  t.caption(Novo1, [] { return tr("&Novo"); });
  t.caption(Altera1, [] { return tr("&Altera"); });
  t.caption(Exclui1, [] { return tr("&Exclui"); });
  t.caption(Filtro1, [] { return tr("&Filtro"); });
  t.caption(Imprime1, [] { return tr("&Imprime"); });
  t.caption(Sair1, [] { return tr("&Sair"); });
  // The listing title prefix is kept as a named message, which tituloListagem reads back.
  t.message(QStringLiteral("IDS_0"), [] { return tr("Listagem "); });

  connectGuarded(B_Novo, &QToolButton::clicked, this, [this] { B_NovoClick(); });
  connectGuarded(B_Altera, &QToolButton::clicked, this, [this] { B_AlteraClick(); });
  connectGuarded(B_Exclui, &QToolButton::clicked, this, [this] { B_ExcluiClick(); });
  connectGuarded(B_Localiza, &QToolButton::clicked, this, [this] { B_LocalizaClick(); });
  connectGuarded(B_Filtro, &QToolButton::clicked, this, [this] { B_FiltroClick(); });
  connectGuarded(B_Print, &QToolButton::clicked, this, [this] { B_PrintClick(); });
  connectGuarded(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
  // Keys are not previewed in this generation.
  setEnterRules(morva::ui::EnterRules::None);
}

TF_EntryGrid5::~TF_EntryGrid5() {
  // The events must not reach a half-destroyed form.
  MainTable->afterOpen = nullptr;
  MainTable->afterPost = nullptr;
  MainTable->afterDelete = nullptr;
  // Runs after the callbacks are cleared, so closing cannot call back into the form.
  MainTable->close();
}

QAction* TF_EntryGrid5::addMenuItem(const QString& objectName, const QKeySequence& shortcut, QToolButton* button,
                                    QAction* before) {
  return browse::addMenuItem(this, PopupMenu1, objectName, shortcut, button, before);
}

// --- show and close ----------------------------------------------------------------------------------

void TF_EntryGrid5::FormShow() {
  // Criteria must be available before the first filter. B_FiltroClick opens them again if they are
  // closed.
  if (!Q_Criterio_Filtro2->isActive()) Q_Criterio_Filtro2->open();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  const fw::Permissions p = fw::readPermissions(MainTable);
  NO_Insert = p.noInsert;
  NO_Update = p.noUpdate;
  NO_Delete = p.noDelete;
  // With no SQL set, the query stays closed. The button update below then disables the row
  // commands.
  if (!MainTable->sql().isEmpty() && !MainTable->isActive()) MainTable->open();
  Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::closeEvent(QCloseEvent* event) {
  // FormClose runs guarded, and the close is still handed on to the base whatever it does.
  morva::ui::runGuarded([this] { FormClose(); }, this);
  FormBase::closeEvent(event);
}

// Only the criteria query is closed here. MainTable stays open until the destructor.
void TF_EntryGrid5::FormClose() { Q_Criterio_Filtro2->close(); }

void TF_EntryGrid5::B_SairClick() { close(); }

// --- buttons -----------------------------------------------------------------------------------------

void TF_EntryGrid5::MainTableAfterOpen() { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterPost() { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterDelete() { Ativa_Desativa_Botoes(); }

void TF_EntryGrid5::Ativa_Desativa_Botoes() {
  B_Novo->setEnabled(!NO_Insert);
  // Example: an open query with 3 rows on row 0 enables B_Altera and B_Print, and B_Exclui unless
  // NO_Delete is set. NO_Update does not affect these buttons.
  const bool hasRow = MainTable->isActive() && !MainTable->isEmpty() && MainTable->currentRow() >= 0;
  auto set = [this](QToolButton* b, bool enabled) {
    // A button a descendant hid keeps its state. B_Novo above is set even when hidden.
    if (b->isVisibleTo(this)) b->setEnabled(enabled);
  };
  set(B_Altera, hasRow);
  set(B_Print, hasRow);
  set(B_Exclui, hasRow && !NO_Delete);
  // The menu items follow their buttons (followEnabled).
}

void TF_EntryGrid5::B_LocalizaClick() {
  // The only effect in the base is that the focused widget loses the focus.
  if (QWidget* w = focusWidget()) w->clearFocus();
}

// --- filter ------------------------------------------------------------------------------------------

void TF_EntryGrid5::B_FiltroClick() {
  auto filtro = std::make_unique<TF_FiltroGlobal2>(this);
  // Points at the dialog only while this method runs, since the dialog is destroyed when the
  // method returns.
  F_FiltroGlobal2 = filtro.get();
  if (!Q_Criterio_Filtro2->isActive()) Q_Criterio_Filtro2->open();
  // The dialog starts from the kept criteria.
  fw::CopiaCriterios(*Q_Criterio_Filtro2, *filtro->Q_Criterio);
  filtro->Filtro(MainTable);
  // On cancel, the kept criteria stay as they were.
  if (filtro->OK) fw::CopiaCriterios(*filtro->Q_Criterio, *Q_Criterio_Filtro2);
}

// --- ordering ----------------------------------------------------------------------------------------

void TF_EntryGrid5::connectTitleClick(morva::ui::GridAdapter* grid) {
  if (!grid) return;
  connectGuarded(grid, &morva::ui::GridAdapter::titleClicked, this,
                 [this, grid](const QString& column) { CliqueTitulo(grid, column); });
}

void TF_EntryGrid5::connectTitleClickCxGrid(morva::ui::GridAdapter* grid) {
  if (!grid) return;
  connectGuarded(grid, &morva::ui::GridAdapter::titleClicked, this,
                 [this, grid](const QString& column) { CliqueTituloCxGrid(grid->view(), column); });
}

void TF_EntryGrid5::CliqueTitulo(morva::ui::GridAdapter* grid, const QString& column) {
  morva::ui::BusyCursor busy;
  Query* data = nullptr;
  QString field;
  if (!browse::columnField(grid, column, data, field)) return;
  fw::openOrderedBy(*data, QStringLiteral("ORDER BY ") + fw::quoteIdentifier(field));
  grid->setSortIndicator(column, Qt::AscendingOrder);
}

void TF_EntryGrid5::CliqueTituloCxGrid(QTableView* pGrid, const QString& column) {
  morva::ui::BusyCursor busy;
  // Only an adapter that is a direct child of the view is found. Otherwise columnField gets null
  // and the click does nothing.
  auto* grid = pGrid ? pGrid->findChild<morva::ui::GridAdapter*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  Query* data = nullptr;
  QString field;
  if (!browse::columnField(grid, column, data, field)) return;
  // Example: with no indicator on the column, ascendingNow is false and ASC is used. The next
  // click sees ascending and uses DESC, and the click after that uses ASC again.
  const bool ascendingNow = grid->sortIndicator(column) == int(Qt::AscendingOrder);
  const QString direction =
      morva::IfThenValue(ascendingNow, QStringLiteral("DESC"), QStringLiteral("ASC")).toString();
  fw::openOrderedBy(*data, QStringLiteral("ORDER BY ") + fw::quoteIdentifier(field) + u' ' + direction);
  grid->setSortIndicator(column, ascendingNow ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// --- listing -----------------------------------------------------------------------------------------

QString TF_EntryGrid5::tituloListagem() const {
  // texts() is not const, hence the cast. The prefix is the message IDS_0 registered in the
  // constructor.
  return const_cast<TF_EntryGrid5*>(this)->texts().message(QStringLiteral("IDS_0")) + windowTitle();
}

void TF_EntryGrid5::B_PrintClick() {
  // Preference order is Grid, then cxGridTV, then cxGridBandTV. The kind below is chosen in the
  // same order, so it matches the view.
  QTableView* view = Grid ? Grid.data() : cxGridTV ? cxGridTV.data() : cxGridBandTV.data();
  if (!view) return;
  const GridKind kind = Grid ? GridKind::TableGrid : cxGridTV ? GridKind::TableView : GridKind::BandedTableView;
  // Every grid kind goes through TF_Listagem5 here, unlike generation 2.
  TF_Listagem5 report;
  report.CriaRelatorio(view, kind);
  report.QRLabel1->setText(tituloListagem());
  report.Preview();
}
