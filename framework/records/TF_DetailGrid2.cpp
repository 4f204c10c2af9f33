/*
 * Builds the generation-2 record form on the shared RecordForm machinery and maps its public
 * operations, steps and command handlers onto RecordForm's do* routines. The constructor registers
 * every caption and hint as a lambda that calls tr, not as a fixed string, so each text can be
 * produced again in the active language. It then points OnShow at FormShow and wires three buttons
 * and three menu actions. RecordForm calls back into the form through the call* overrides and the
 * two question texts declared in the header. Because Grava is virtual and itself runs
 * ExecutaOnExit before doGrava, a descendant that overrides Grava replaces both steps.
 */
#include "framework/records/TF_DetailGrid2.h"

#include <QAction>
#include <QToolButton>

#include "platform/ui/CommandGuard.h"

using morva::ui::connectGuarded;

TF_DetailGrid2::TF_DetailGrid2(QWidget* parent)
    : TF_Global_Form(parent), morva::framework::RecordForm(this, Generation::Two) {
  setObjectName(QStringLiteral("F_DetailGrid2"));
  // Runs before B_Novo, Novo1 and the other commands are used by the text and connection set-up
  // below.
  buildRecordForm();

  morva::i18n::FormTexts& t = texts();
  t.caption(B_Novo, [] { return tr("&Novo"); });
  t.hint(B_Novo, [] { return tr("Grava e insere um novo registro"); });
  t.caption(B_Grava, [] { return tr("&Grava"); });
  t.hint(B_Grava, [] { return tr("Grava e fecha a tela"); });
  t.caption(B_Sair, [] { return tr("&Sair"); });
  t.hint(B_Sair, [] { return tr("Fechar a tela"); });
  t.caption(Novo1, [] { return tr("&Novo"); });
  t.caption(Grava1, [] { return tr("&Grava"); });
  t.caption(Sair1, [] { return tr("&Sair"); });
  t.caption(Adiciona1, [] { return tr("&Adiciona"); });
  t.caption(Modifica1, [] { return tr("&Modifica"); });
  t.caption(Exclui1, [] { return tr("&Exclui"); });

  // OnShow is held in a member rather than called directly, so B_NovoClick and afterShow both run
  // whatever handler the form holds at that moment.
  OnShow = [this] { FormShow(); };
  connectGuarded(B_Novo, &QToolButton::clicked, this, &TF_DetailGrid2::B_NovoClick);
  connectGuarded(B_Grava, &QToolButton::clicked, this, &TF_DetailGrid2::B_GravaClick);
  connectGuarded(B_Sair, &QToolButton::clicked, this, &TF_DetailGrid2::B_SairClick);
  // The three menu handlers only click their button; QAbstractButton::click does nothing on a
  // disabled button, so a disabled B_Grava also makes Grava1 inert.
  connectGuarded(Novo1, &QAction::triggered, this, &TF_DetailGrid2::Novo1Click);
  connectGuarded(Grava1, &QAction::triggered, this, &TF_DetailGrid2::Grava1Click);
  connectGuarded(Sair1, &QAction::triggered, this, &TF_DetailGrid2::Sair1Click);
}

TF_DetailGrid2::~TF_DetailGrid2() = default;

// Both are plain literals with no tr, so they stay in Portuguese in every language.
QString TF_DetailGrid2::textIDS_0() { return QStringLiteral("Deseja excluir registro?"); }
QString TF_DetailGrid2::textIDS_1() { return QStringLiteral("Dados alterados. Deseja gravar o registro?"); }

// --- operations ------------------------------------------------------------------------------------

int TF_DetailGrid2::NovoRegistro(morva::db::Query* MTable) { return doNovoRegistro(MTable); }

int TF_DetailGrid2::AlteraRegistro(morva::db::Query* MTable) { return doAlteraRegistro(MTable); }

// Pergunta is passed as true, so the delete question is asked and the mrNone answer is not the one
// taken.
void TF_DetailGrid2::ExcluiRegistro(morva::db::Query* MTable) { doExclui(MTable, true, mrNone); }

// MainTable is set directly because the form only views the row. All four commands are re-enabled
// unconditionally: if the caller had disabled B_Novo before the call, it comes back enabled.
int TF_DetailGrid2::ConsultaRegistro(morva::db::Query* MTable) {
  MainTable = MTable;
  B_Grava->setEnabled(false);
  B_Novo->setEnabled(false);
  Grava1->setEnabled(false);
  Novo1->setEnabled(false);
  const int result = showModal();
  B_Grava->setEnabled(true);
  B_Novo->setEnabled(true);
  Grava1->setEnabled(true);
  Novo1->setEnabled(true);
  return result;
}

// --- steps -------------------------------------------------------------------------------------------

void TF_DetailGrid2::Novo() { doNovo(); }
void TF_DetailGrid2::Altera() { doAltera(); }
void TF_DetailGrid2::Cancela() { doCancela(); }
void TF_DetailGrid2::ExecutaOnExit() { doExecutaOnExit(); }

void TF_DetailGrid2::Grava() {
  // Runs first so that the exit check of an edit box that still has focus is applied before the
  // row is saved.
  ExecutaOnExit();
  doGrava();
}

// --- handlers --------------------------------------------------------------------------------------

void TF_DetailGrid2::B_NovoClick() {
  // The order is save, insert, then show again. If the save fails and its error propagates, Novo
  // and OnShow are not reached and the edited row stays.
  Grava();
  Novo();
  if (OnShow) OnShow();  // the descendant prepares the new row as when the form opened
}

void TF_DetailGrid2::B_GravaClick() {
  Grava();
  close();
}

void TF_DetailGrid2::B_SairClick() { close(); }
void TF_DetailGrid2::Novo1Click() { B_Novo->click(); }
void TF_DetailGrid2::Grava1Click() { B_Grava->click(); }
void TF_DetailGrid2::Sair1Click() { B_Sair->click(); }

void TF_DetailGrid2::FormShow() { doFormShow(); }

void TF_DetailGrid2::FormActivate() { doFormActivate(); }

void TF_DetailGrid2::afterShow() { runShowHandlers(); }

// The base close handling runs only when handleClose returns true; otherwise the close stops here.
void TF_DetailGrid2::closeEvent(QCloseEvent* event) {
  if (handleClose(event)) TF_Global_Form::closeEvent(event);
}

bool TF_DetailGrid2::event(QEvent* event) {
  // activateOn sees every event before the base class does, and the base's result is returned
  // unchanged.
  activateOn(event);
  return TF_Global_Form::event(event);
}
