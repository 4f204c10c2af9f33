/*
 * Builds the generation-5 record form on the same RecordForm machinery as TF_DetailGrid2, adding
 * translated messages, a delete with a preset answer and ordering by column. Captions, hints and
 * the two question texts are registered as tr lambdas, and deleteQuestion and saveQuestion read
 * the questions back by key. Grava here is only doGrava; the button handlers run ExecutaOnExit
 * themselves before saving. The header's call* overrides are qualified, so RecordForm reaches this
 * class's own Novo, Altera, Grava and ExecutaOnExit even if a descendant declares functions with
 * those names.
 */
#include "framework/records/TF_DetailGrid5.h"

#include <QAction>
#include <QToolButton>

#include "framework/filters/FilterSql.h"
#include "platform/db/Query.h"
#include "platform/ui/BusyScopes.h"
#include "platform/ui/WaitOverlay.h"
#include "platform/ui/CommandGuard.h"

using morva::ui::connectGuarded;

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent)
    : TF_Global_Form5(parent), morva::framework::RecordForm(this, Generation::Five) {
  setObjectName(QStringLiteral("F_DetailGrid5"));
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
  // These keys must match the ones deleteQuestion and saveQuestion look up.
  t.message(QStringLiteral("IDS_0"), [] { return tr("Deseja excluir registro?"); });
  t.message(QStringLiteral("IDS_1"), [] { return tr("Dados alterados. Deseja gravar o registro?"); });

  OnShow = [this] { FormShow(); };
  connectGuarded(B_Novo, &QToolButton::clicked, this, &TF_DetailGrid5::B_NovoClick);
  connectGuarded(B_Grava, &QToolButton::clicked, this, &TF_DetailGrid5::B_GravaClick);
  connectGuarded(B_Sair, &QToolButton::clicked, this, &TF_DetailGrid5::B_SairClick);
  connectGuarded(Novo1, &QAction::triggered, this, &TF_DetailGrid5::Novo1Click);
  connectGuarded(Grava1, &QAction::triggered, this, &TF_DetailGrid5::Grava1Click);
  connectGuarded(Sair1, &QAction::triggered, this, &TF_DetailGrid5::Sair1Click);
}

TF_DetailGrid5::~TF_DetailGrid5() = default;

QString TF_DetailGrid5::deleteQuestion() const {
  // The const_cast lets this const override call texts(). The lambda registered under "IDS_0" then
  // produces the question in the current language.
  return const_cast<TF_DetailGrid5*>(this)->texts().message(QStringLiteral("IDS_0"));
}

QString TF_DetailGrid5::saveQuestion() const {
  return const_cast<TF_DetailGrid5*>(this)->texts().message(QStringLiteral("IDS_1"));
}

// --- operations ------------------------------------------------------------------------------------

int TF_DetailGrid5::NovoRegistro(morva::db::Query* MTable) { return doNovoRegistro(MTable); }

int TF_DetailGrid5::AlteraRegistro(morva::db::Query* MTable) { return doAlteraRegistro(MTable); }

// Both arguments are forwarded unchanged; for example, ExcluiRegistro(q, false, 6) deletes the row
// without asking.
void TF_DetailGrid5::ExcluiRegistro(morva::db::Query* MTable, bool Pergunta, int Retorno) {
  doExclui(MTable, Pergunta, Retorno);
}

int TF_DetailGrid5::ConsultaRegistro(morva::db::Query* MTable) {
  MainTable = MTable;
  // The four states are recorded before the commands are disabled. If the caller had disabled
  // B_Novo, novo is false, and B_Novo stays disabled after the modal run.
  const bool grava = B_Grava->isEnabled(), novo = B_Novo->isEnabled();
  const bool grava1 = Grava1->isEnabled(), novo1 = Novo1->isEnabled();
  B_Grava->setEnabled(false);
  B_Novo->setEnabled(false);
  Grava1->setEnabled(false);
  Novo1->setEnabled(false);
  const int result = showModal();
  B_Grava->setEnabled(grava);
  B_Novo->setEnabled(novo);
  Grava1->setEnabled(grava1);
  Novo1->setEnabled(novo1);
  return result;
}

// --- steps -------------------------------------------------------------------------------------------

void TF_DetailGrid5::Novo() { doNovo(); }
void TF_DetailGrid5::Altera() { doAltera(); }
// This does not run the exit check; a caller that needs it calls ExecutaOnExit first, as both
// button handlers do.
void TF_DetailGrid5::Grava() { doGrava(); }
void TF_DetailGrid5::Cancela() { doCancela(); }
void TF_DetailGrid5::ExecutaOnExit() { doExecutaOnExit(); }

void TF_DetailGrid5::CliqueTitulo(morva::db::Query& dataSet, const QString& fieldName) {
  // The busy cursor lasts for the whole scope, so it covers the reopen.
  morva::ui::BusyCursor busy;
  // The column name is quoted before it is put into the SQL: for fieldName CODIGO the clause
  // becomes ORDER BY "CODIGO".
  morva::framework::openOrderedBy(dataSet, QStringLiteral("ORDER BY ") + morva::framework::quoteIdentifier(fieldName));
}

// --- handlers --------------------------------------------------------------------------------------

void TF_DetailGrid5::B_NovoClick() {
  // The exit check runs first because Grava does not run it. Then the new row is inserted, and
  // OnShow prepares it as it did when the form opened.
  ExecutaOnExit();
  Grava();
  Novo();
  if (OnShow) OnShow();
}

void TF_DetailGrid5::B_GravaClick() {
  // Grava is not virtual here, so this always runs TF_DetailGrid5::Grava before the form closes.
  ExecutaOnExit();
  Grava();
  close();
}

void TF_DetailGrid5::B_SairClick() { close(); }
void TF_DetailGrid5::Novo1Click() { B_Novo->click(); }
void TF_DetailGrid5::Grava1Click() { B_Grava->click(); }
void TF_DetailGrid5::Sair1Click() { B_Sair->click(); }

void TF_DetailGrid5::FormShow() { doFormShow(); }

void TF_DetailGrid5::FormActivate() { doFormActivate(); }

void TF_DetailGrid5::afterShow() { runShowHandlers(); }

void TF_DetailGrid5::closeEvent(QCloseEvent* event) {
  // The base close handling runs only when handleClose returns true.
  if (handleClose(event)) TF_Global_Form5::closeEvent(event);
}

bool TF_DetailGrid5::event(QEvent* event) {
  // activateOn sees every event before TF_Global_Form5 does.
  activateOn(event);
  return TF_Global_Form5::event(event);
}
