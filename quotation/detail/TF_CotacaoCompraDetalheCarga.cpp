// The quotation detail: loading a process (show), the material pivot, the
// participants of the supplier columns and the enabling by stage.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTableView>
#include <QToolButton>

#include <utility>

#include "boundary/shared/SessionQuery.h"
#include "boundary/shared/SharedRoutines.h"
#include "framework/base/TF_Loading.h"
#include "framework/records/DBControls.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/i18n/NumberFormat.h"
#include "platform/ui/BusyScopes.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/DialogService.h"
#include "quotation/detail/DetalheSql.h"
#include "quotation/detail/MaterialPivot.h"
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"

using morva::db::Query;
namespace sqld = morva::quotation::detalhe;
using morva::quotation::colunaFornecedor;

namespace {

// Fields of a slot that are written only while its participant is open.
const char* const kCamposEditaveis[] = {
    "quantidade_compra", "unidade_compra", "valor_unitario", "valor_imposto", "percentual_icms", "tipo_imposto",
    "marca", "prazo_entrega", "valor_acrescimo", "valor_desconto", "valor_icms_st"};
// Fields of a slot that are never keyed (computed or set by the database).
const char* const kCamposCalculados[] = {"quantidade", "valor_total", "valor_total_convertido", "vencedor",
                                         "encerrada", "percentual_menor_valor"};

// Turns a Latin-1 field or parameter name into a QString; every name bound or looked up in this
// file passes through it.
QString k(const char* nome) { return QString::fromLatin1(nome); }

}  // namespace

// ---------------------------------------------------------------------------
// The process shown (the browser's current row)
// ---------------------------------------------------------------------------

QVariant TF_CotacaoCompraDetalhe::campoProcesso(const char* nome) const {
  // Reads one field of the browser's current row. It returns an invalid QVariant when there is no
  // table, the table is closed or empty, or the field is missing. The accessors below therefore
  // give 0, an empty value or an invalid date/time when no process is current.
  Query* t = MainTable.data();
  if (!t || !t->isActive() || t->recordCount() == 0) return {};
  morva::db::Field* f = t->findField(QLatin1String(nome));
  return f ? f->value() : QVariant();
}

int TF_CotacaoCompraDetalhe::anoProcesso() const { return campoProcesso("ano_processo").toInt(); }
qlonglong TF_CotacaoCompraDetalhe::numeroProcesso() const { return campoProcesso("numero_processo").toLongLong(); }
QVariant TF_CotacaoCompraDetalhe::idCotacaoCompra() const { return campoProcesso("id_cotacao_compra"); }
QVariant TF_CotacaoCompraDetalhe::codigoEmpresa() const { return campoProcesso("codigo_empresa"); }
QDateTime TF_CotacaoCompraDetalhe::dataAbertura() const { return campoProcesso("data_abertura").toDateTime(); }

// m_loading is a QPointer, so this gives null once the wait window of the running operation has
// been deleted.
TF_Loading* TF_CotacaoCompraDetalhe::carregando() const { return m_loading.data(); }

// Does nothing unless the pivot is open and has an edit pending, so it is safe to call before any
// command that reads the pivot.
void TF_CotacaoCompraDetalhe::PostaMaterial() {
  if (Q_Material->isActive() && Q_Material->isEditing()) Q_Material->post();
}

// Returns early when the process row is not in edit, so nothing is stored unless the header was
// being changed.
void TF_CotacaoCompraDetalhe::GravaProcessoSeEditando() {
  if (!MainTable || !MainTable->isActive() || !MainTable->isEditing()) return;
  Grava();
  Altera();
}

// The query is closed before binding so that the new parameter values take effect when it opens
// again. Every reopen of the form's own queries goes through this.
void TF_CotacaoCompraDetalhe::abre(Query* q, std::initializer_list<morva::db::NamedValue> parametros) {
  q->close();
  morva::db::bindValues(*q, parametros);
  q->open();
}

// ---------------------------------------------------------------------------
// Show
// ---------------------------------------------------------------------------

void TF_CotacaoCompraDetalhe::FormShow() {
  // The base show runs before any of this process's data is read.
  setWindowState(windowState() | Qt::WindowMaximized);
  FirstTabField = edtDescricao;
  TF_DetailGrid2::FormShow();

  // The wait window lasts for the scope of FormShow. m_loading exposes it to the dialogs through
  // carregando() while it exists.
  morva::ui::WaitOverlayScope espera(new TF_Loading, this, tr("Carregando dados. Por favor aguarde..."));
  m_loading = static_cast<TF_Loading*>(espera.overlay());
  // The observation dialog is made at most once per form, on the first show where the hook is
  // installed; later shows reuse it.
  if (!m_observacao && ganchos().CriaObservacao) m_observacao = ganchos().CriaObservacao(*this);

  // A process that fails to show leaves no column of the one shown before
  // on screen, and nothing editable.
  auto limpa = qScopeGuard([this] { limpaTela(); });
  // FInserindoFornecedor must be false here, or Q_MaterialAfterOpen would skip the formats,
  // read-only flags and BRC count. -1 marks the BRC count as unread until the pivot opens.
  FInserindoFornecedor = false;
  m_itensRastreados = -1;
  escondeHint();
  // The parameters must be read before any column is built, because CriaComponentesFornecedor
  // offers OpcoesFormatoEnvio(), which depends on m_utilizaProcessoWeb, and the columns read
  // m_contexto.
  lerPermiteAlterar();
  atualizaCabecalho();
  abreParametrosDoProcesso();

  m_template->hide();
  // The count is forced here. The calls that follow read it unforced, so a single count query
  // serves the whole show. Slots that already exist are skipped.
  const int total = TotalFornecedores(true);
  for (int n = 1; n <= total; ++n) CriaComponentesFornecedor(n);
  // Slots built for another company's process may offer other formats.
  const QStringList opcoes = OpcoesFormatoEnvio();
  // This runs up to the highest built slot, not only up to the current N, so hidden slots also get
  // the current options before they are reused.
  for (int n = 1; n <= m_ultimoIndiceCriado; ++n)
    if (Coluna* s = slot(n)) s->ajustaFormatos(opcoes);

  // The pivot is opened first; it sets m_numFornecedores, which the participant loop and the
  // freight loop below then use.
  MontaConsultaMateriais();
  OpenQueryFornecedor();
  for (int n = 1; n <= m_numFornecedores; ++n) rdgFretePorContaClick(n);

  // The stage must follow OpenQueryFornecedor, because situacaoParticipantes reads each slot's
  // participant's "encerrada" flag.
  aplicaEstagio();

  abre(Q_Dados_Empresa, {{k("codigo_empresa"), codigoEmpresa()}});
  // The guard is dismissed once the company data is open. A failure in the two calls after it
  // leaves the loaded process on screen.
  limpa.dismiss();
  SpeedButton3Click();
  avisaMoedasSemIndice();
}

void TF_CotacaoCompraDetalhe::limpaTela() noexcept {
  // Each step swallows its own exceptions, so one failing step does not stop the ones after it.
  // This is what lets limpaTela be noexcept.
  auto semFalha = [](auto&& passo) {
    try {
      passo();
    } catch (...) {
    }
  };
  semFalha([this] { Q_Material->close(); });
  for (int n = 1; n <= m_ultimoIndiceCriado; ++n) {
    Coluna* s = slot(n);
    if (!s) continue;
    semFalha([s] {
      // A pending edit is cancelled before closing, so the previous process's unsaved input is
      // discarded rather than posted.
      if (s->participante()->isEditing()) s->participante()->cancel();
      s->participante()->close();
    });
    // Every built slot is hidden, including those above the old N.
    s->hide();
  }
  // A default Estagio is applied. With the pivot closed, atualizaGrades shows "0 materiais" and a
  // total of 0.
  m_numFornecedores = 0;
  semFalha([this] {
    aplicaEstagio(morva::quotation::Estagio{});
    atualizaGrades();
  });
}

// Participants whose currency has no index value up to the opening date:
// their converted totals stay empty, and the buyer is told which currency.
void TF_CotacaoCompraDetalhe::avisaMoedasSemIndice() {
  // Only quotations that convert ("S") are checked. Each row gives a code and a name; rows (3, X)
  // and (7, Y) produce "3 - X, 7 - Y" in the warning.
  if (m_converter != QLatin1String("S")) return;
  std::unique_ptr<Query> q(morva::sessionQuery(nullptr, sqld::sqlMoedasSemIndice()));
  morva::db::bindValues(*q, {{k("ano_processo"), anoProcesso()}, {k("numero_processo"), numeroProcesso()},
                             {k("data_base"), dataAbertura()}});
  q->open();
  QStringList moedas;
  for (int r = 0; r < q->recordCount(); ++r)
    moedas << QStringLiteral("%1 - %2").arg(q->value(r, 0).toString(), q->value(r, 1).toString());
  if (moedas.isEmpty()) return;
  morva::ui::dialogs().warning(
      tr("Não existe valor cadastrado para o índice %1 até %2. Os totais convertidos dos participantes nesta moeda "
         "ficam em branco: cadastre o valor do índice ou exclua o participante.")
          .arg(moedas.join(QStringLiteral(", ")), dataAbertura().date().toString(QStringLiteral("dd/MM/yyyy"))));
}

void TF_CotacaoCompraDetalhe::lerPermiteAlterar() {
  std::unique_ptr<Query> q(morva::sessionQuery(nullptr, sqld::sqlPermiteAlterar()));
  q->open();
  // An empty result means 0. The column context receives only the boolean form of the value.
  m_permiteAlterar = q->isEmpty() ? 0 : int(q->field(0).asInteger());
  m_contexto.permiteAlterar = m_permiteAlterar != 0;
}

// The company's parameters, read once per showing. The quotation's
// conversion flag is read by MontaConsultaMateriais, which binds it.
void TF_CotacaoCompraDetalhe::abreParametrosDoProcesso() {
  abre(Q_Parametros, {{k("codigo_empresa"), codigoEmpresa()}});
  // When the company has no parameter row, every flag below is 0 or false, the delivery method is
  // empty and the comparison date is an invalid QDate.
  const bool tem = !Q_Parametros->isEmpty();
  auto inteiro = [&](const char* campo) {
    return tem ? int(Q_Parametros->fieldByName(QLatin1String(campo)).asInteger()) : 0;
  };
  m_contexto.variosVencedores = inteiro("permite_varios_vencedores") != 0;
  m_utilizaProcessoWeb = inteiro("utiliza_processo_web");
  // This flag requires exactly 1, while permite_varios_vencedores accepts any non-zero value.
  m_utilizaNormativaBrc = inteiro("utiliza_normativa_brc") == 1;
  m_contexto.metodoPrazoEntrega =
      tem ? Q_Parametros->fieldByName(k("metodo_calc_prazo_entrega_oc")).asString() : QString();
  m_parametrosComparativo = morva::quotation::comparativo::lerParametros(*Q_Parametros);
  m_marcas.configura(m_parametrosComparativo, tem ? Q_Parametros->fieldByName(k("data_atual")).asDateTime().date() : QDate());
  // The export and chart buttons appear only as the comparison parameters allow.
  b_ExportarComparativo->setVisible(m_parametrosComparativo.exportar);
  b_GraficoComparativo->setVisible(m_parametrosComparativo.grafico);
}

void TF_CotacaoCompraDetalhe::atualizaCabecalho() {
  // Only the description and the delivery place are bound to the browser's row. The other header
  // texts are copied once per call and do not follow later changes to the row.
  edtProcessoCompra->setText(campoProcesso("processo_compra").toString());
  edtDescricao->setDataSource(MainTable.data(), k("descricao"));
  edtLocalEntrega->setDataSource(MainTable.data(), k("sequencial_local_entrega"));
  edtDescricaoLocal->setText(campoProcesso("descricao_local").toString());
  const QDateTime abertura = dataAbertura();
  // An invalid opening date shows as an empty field.
  edtDataAbertura->setText(abertura.isValid() ? abertura.date().toString(QStringLiteral("dd/MM/yyyy")) : QString());
  edtOrdemCompra->setText(campoProcesso("ordem_compra").toString());
  // Redespacho counts as set only when the field is exactly 1. The destination (the company's
  // name) is shown only in that case.
  const bool redespacho = campoProcesso("redespacho").toInt() == 1;
  chkRedespacho->setChecked(redespacho);
  edtDestino->setText(morva::GetCompanyName(codigoEmpresa().toDouble()));
  lblDestino->setVisible(redespacho);
  edtDestino->setVisible(redespacho);
}

QStringList TF_CotacaoCompraDetalhe::OpcoesFormatoEnvio() const {
  // "Web" is offered only when utiliza_processo_web is non-zero, so this depends on
  // abreParametrosDoProcesso having run for the current company.
  QStringList itens{tr("Impresso"), tr("E-Mail")};
  if (m_utilizaProcessoWeb != 0) itens << tr("Web");
  return itens;
}

// ---------------------------------------------------------------------------
// Participants and supplier columns
// ---------------------------------------------------------------------------

int TF_CotacaoCompraDetalhe::TotalFornecedores(bool AForcaAtualizacao) {
  // The count is re-queried only when forced or when the count query is closed; otherwise the last
  // result is reused. An empty result or a total of 0 or less gives 0; a total of 3 gives 3.
  if (AForcaAtualizacao || !Q_TotalFornecedores->isActive())
    abre(Q_TotalFornecedores, {{k("ano_processo"), anoProcesso()}, {k("numero_processo"), numeroProcesso()}});
  const qlonglong total = Q_TotalFornecedores->isEmpty() ? 0 : Q_TotalFornecedores->fieldByName(k("total")).asInteger();
  return total < 1 ? 0 : int(total);
}

void TF_CotacaoCompraDetalhe::CriaComponentesFornecedor(int n) {
  // Calls with n below 1, or for a slot that already exists, do nothing. The pivot is closed
  // before a column is added, so a caller that builds columns must reopen it;
  // MontaConsultaMateriais builds its columns before opening.
  if (n < 1 || slot(n)) return;
  Q_Material->close();
  // m_slots grows to n entries, and the new entries start null.
  if (int(m_slots.size()) < n) m_slots.resize(size_t(n), nullptr);
  auto* s = new Coluna(n, m_contexto, texts(), pnlFornecedores);
  m_slots[size_t(n - 1)] = s;
  s->ajustaFormatos(OpcoesFormatoEnvio());
  // This runs before every store of the column. silentAbort stops the store once the quotation has
  // a winner.
  s->antesDeGravar = [this] {
    // Nothing changes once the quotation has a winner.
    abre(Q_ExisteVencedor, {{k("id_cotacao_compra"), idCotacaoCompra()}});
    if (!Q_ExisteVencedor->isEmpty()) {
      morva::ui::dialogs().information(tr("Não é possível alterar os dados, a cotação está encerrada!"));
      morva::ui::silentAbort();
    }
  };
  // When a column posts, the write to the database reaches GravaFornecedor through this hook.
  s->depoisDeGravar = [this, n] { GravaFornecedor(n); };
  // Each column's commands arrive with its slot number captured, so comandoDaColuna knows which
  // participant they concern.
  morva::ui::connectGuarded(s, &Coluna::comando, this, [this, n](Coluna::Comando c) { comandoDaColuna(n, c); });
  // The viewport filter feeds the form's hint handling. The grid is also added to the grids
  // scrolled together with the materials.
  s->grade()->viewport()->installEventFilter(this);
  m_grades << s->grade();
  sincronizaRolagem(s->grade());
  // When slots are built in order from 1, as every loop here does, this equals n; for example, 2
  // becomes 3 when slot 3 is built.
  m_ultimoIndiceCriado = qMax(m_ultimoIndiceCriado + 1, n);
  pnlFornecedores->update();
}

void TF_CotacaoCompraDetalhe::OpenQueryFornecedor() {
  // Each column shows or hides itself as it opens (one already on screen is
  // not shown again: that was half the time of filling them); the columns
  // past the participants are hidden when laid out. On a failure every column
  // is hidden, so that none keeps the data of the process shown before, and
  // the columns are laid out all the same.
  bool abertas = false;
  // The columns are always laid out. All of them are hidden first unless every column finished
  // opening.
  auto dispoe = qScopeGuard([this, &abertas] {
    if (!abertas)
      for (int n = 1; n <= m_ultimoIndiceCriado; ++n)
        if (Coluna* s = slot(n)) s->hide();
    layoutSlots();
  });
  // The count is read unforced: Recarrega and FormShow force it beforehand.
  m_numFornecedores = TotalFornecedores(false);
  for (int n = 1; n <= m_numFornecedores; ++n) CriaComponentesFornecedor(n);
  // Every participant and every participant's payment conditions in one
  // statement each; the columns take their rows from them.
  std::unique_ptr<Query> participantes(morva::sessionQuery(nullptr, sqld::sqlFornecedores()));
  morva::quotation::PrazosParticipantes prazos;
  prazos.linhas.reset(morva::sessionQuery(nullptr, sqld::sqlPrazosParticipantes()));
  Query& linhasPrazos = *prazos.linhas;
  // Row indices are grouped by ORDEM; index 0 stays unused, and rows whose ORDEM falls outside
  // 1..N are dropped. With N=2 and ORDEM values 1, 2, 2 in rows 0..2, this gives {[], [0], [1,
  // 2]}.
  std::vector<std::vector<int>> linhaDoSlot(size_t(m_numFornecedores) + 1);
  // With no participants neither query is opened, and the columns get no payment conditions.
  if (m_numFornecedores > 0) {
    for (Query* q : {participantes.get(), &linhasPrazos})
      abre(q, {{k("ano_processo"), anoProcesso()}, {k("numero_processo"), numeroProcesso()}});
    const int ordem = participantes->fieldByName(k("ordem")).index();
    for (int r = 0; r < participantes->recordCount(); ++r) {
      const int n = participantes->value(r, ordem).toInt();
      if (n >= 1 && n <= m_numFornecedores) linhaDoSlot[size_t(n)].push_back(r);
    }
    // Payment-condition rows are indexed by participant code, so each column finds its own rows
    // without a query of its own.
    const int participante = linhasPrazos.fieldByName(k("codigo_participante")).index();
    for (int r = 0; r < linhasPrazos.recordCount(); ++r)
      prazos.doFornecedor[linhasPrazos.value(r, participante).toLongLong()].push_back(r);
  }
  // The context points at the local prazos only until this function returns, when the previous
  // pointer is restored. A column must not keep the pointer beyond its abre call.
  QScopedValueRollback<const morva::quotation::PrazosParticipantes*> lidos(m_contexto.prazos,
                                                                         m_numFornecedores > 0 ? &prazos : nullptr);
  for (int n = 1; n <= m_numFornecedores; ++n) {
    Coluna* s = slot(n);
    s->abre(anoProcesso(), numeroProcesso(), *participantes, linhaDoSlot[size_t(n)], m_utilizaProcessoWeb == 1);
    // The sending-format hook runs only for slots that actually have a participant.
    if (s->temParticipante()) ComboPropostaClick(n);
  }
  // Set only after every column has opened, so the guard then lays them out without hiding them.
  abertas = true;
}

// Slots that are missing or empty are ignored. The participant total is recomputed only while the
// participant is in edit.
void TF_CotacaoCompraDetalhe::rdgFretePorContaClick(int n) {
  Coluna* s = slot(n);
  if (!s || !s->temParticipante()) return;
  s->ajustaFrete();
  if (s->participante()->isEditing()) ValorTotalFornecedor(n);
}

void TF_CotacaoCompraDetalhe::ComboPropostaClick(int n) {
  if (const auto& g = ganchos().FormatoEnvioAlterado) g(*this, n);
}

// Stores a participant: its cached change goes to the database in a
// transaction (joined when one is open); on failure the transaction is rolled
// back and the participant stays in edit state with the user's input.
void TF_CotacaoCompraDetalhe::GravaFornecedor(int n) {
  Coluna* s = slot(n);
  if (!s || !s->participante()->isActive()) return;
  Query& q = *s->participante();
  // post() returns here. Through depoisDeGravar the participant, no longer in edit, comes back
  // into this method and takes the store path below.
  if (q.isEditing()) {
    q.post();  // the post-store step writes it
    return;
  }
  // Nothing reaches the database without cached changes waiting.
  if (!q.updatesPending()) return;
  // This compares current and old values of the delivery term and the payment condition. An empty
  // participant counts as unchanged.
  const bool prazoAlterado = [&] {
    if (q.isEmpty()) return false;
    for (const char* c : {"prazo_entrega", "id_condicao_pagamento_compra"}) {
      const morva::db::Field& f = q.fieldByName(QLatin1String(c));
      if (f.value() != f.oldValue()) return true;
    }
    return false;
  }();
  // On failure the user's input stays, in edit state. A store that matched no
  // row met another buyer's change of a field this screen changed too.
  try {
    morva::db::applyCachedUpdates(q, morva::db::Transaction::CommitJoined, morva::db::OnSaveFailure::GiveBackEdit, {},
                                  [&] {
                                    // The process's purchase orders are updated only when one of
                                    // those two fields changed and orders exist. The update runs
                                    // inside the same transaction as the participant's store.
                                    if (!prazoAlterado || !m_temOrdemCompra) return;
                                    std::unique_ptr<Query> a(morva::sessionQuery(nullptr, sqld::sqlAlterarOrdemCompra()));
                                    morva::db::bindValues(*a, {{k("ano_processo"), anoProcesso()},
                                                               {k("numero_processo"), numeroProcesso()}});
                                    a->execSql();
                                  });
  } catch (const morva::db::DbError& e) {
    // Other database errors propagate unchanged. Only a store that matched no row is replaced by a
    // message naming the supplier.
    if (!morva::db::isRowNotFound(e)) throw;
    throw morva::db::DbError(tr("Os dados do participante %1 foram alterados por outro usuário. ")
                                 .arg(q.fieldByName(k("razao_social_fornecedor")).asString()) +
                             SaiaEEntre());
  }
  // During GravaFornecedores only a flag is set, and a single rebuild happens at the end.
  // Otherwise a closed pivot is left closed.
  if (m_recargaMaterialAdiada > 0) {
    m_materialARecarregar = true;
  } else if (Q_Material->isActive()) {
    // Built again: a participant's currency may change whether the quotation converts.
    MontaConsultaMateriais();
  }
}

void TF_CotacaoCompraDetalhe::GravaFornecedores(const std::function<bool(int)>& grava, bool recarregar) {
  // std::exchange clears the flag even when recarregar is false, so a skipped reload does not
  // carry over to the next batch.
  const auto recarregaSeDevido = [this, recarregar] {
    const bool devido = std::exchange(m_materialARecarregar, false);
    if (recarregar && devido && Q_Material->isActive()) MontaConsultaMateriais();
  };
  // On a failure what was stored before it is shown all the same; the failure goes on.
  auto mostraGravados = qScopeGuard([&] {
    try {
      recarregaSeDevido();
    } catch (...) {
    }
  });
  {
    // The counter is raised only for the loop and restored afterwards, so nested batches still
    // defer correctly. Storing 3 participants that change the currency causes one rebuild instead
    // of 3.
    QScopedValueRollback adiada(m_recargaMaterialAdiada, m_recargaMaterialAdiada + 1);
    for (int n = 1; n <= m_numFornecedores; ++n)
      if (grava(n)) GravaFornecedor(n);
  }
  mostraGravados.dismiss();
  recarregaSeDevido();
}

// ---------------------------------------------------------------------------
// The material pivot
// ---------------------------------------------------------------------------

void TF_CotacaoCompraDetalhe::MontaConsultaMateriais() {
  // This uses the count as last read. Building missing columns closes the pivot, which is reopened
  // below.
  const int total = TotalFornecedores(false);
  for (int n = 1; n <= total; ++n) CriaComponentesFornecedor(n);
  m_numFornecedores = total;
  m_converter.clear();
  // With no participants the flag stays empty. With participants but no conversion row it is "N".
  if (total > 0) {
    abre(Q_VerificaConversao, {{k("id_cotacao_compra"), idCotacaoCompra()}});
    m_converter =
        Q_VerificaConversao->isEmpty() ? QStringLiteral("N") : Q_VerificaConversao->fieldByName(k("converter")).asString();
  }
  // No hint while the pivot is being read, and hints again after it, however it ends.
  QScopedValueRollback consultando(FConsultandoMaterial, true);
  escondeHint();
  m_solicitantes.clear();
  // The grids see the new pivot once, when it is open and prepared.
  Q_Material->disableControls();
  auto mostra = qScopeGuard([this] { Q_Material->enableControls(); });
  morva::quotation::AbreConsultaMateriais(*Q_Material, total, anoProcesso(), numeroProcesso(), dataAbertura(),
                                          m_converter);
}

void TF_CotacaoCompraDetalhe::Q_MaterialAfterOpen() {
  Query* m = Q_Material;
  // The cached currency factors are dropped on every pivot open, so fatorDoSlot reads them again.
  m_fatores.clear();  // the conversion may have changed with the participants
  // Where the winner marks are, for the cell colours painted from now on.
  const morva::db::Field* vencedor = m->findField(k("vencedor"));
  // The index is -1 when the pivot has no "vencedor" column.
  m_contexto.colunaVencedor = vencedor ? vencedor->index() : -1;
  // Every built column is told, including hidden ones, so none keeps references to the previous
  // pivot.
  for (int n = 1; n <= m_ultimoIndiceCriado; ++n)
    if (Coluna* s = slot(n)) s->pivoAberto();
  // While a participant is being inserted, the formats, the read-only flags and the BRC count
  // below are skipped.
  if (FInserindoFornecedor) return;
  for (const char* c : {"menor_valor", "total_menor_valor", "valor_ultima_compra"})
    m->setDisplayFormat(QLatin1String(c), QStringLiteral(",0.00"));
  for (int n = 1; n <= m_numFornecedores; ++n) {
    for (const char* c : {"valor_imposto", "percentual_icms", "valor_total", "valor_acrescimo", "valor_desconto",
                          "valor_icms_st", "valor_total_convertido"})
      m->setDisplayFormat(colunaFornecedor(QLatin1String(c), n), QStringLiteral(",0.00"));
    m->setDisplayFormat(colunaFornecedor(k("valor_unitario"), n), QStringLiteral(",0.00000"));
    // Writable only while the participant's proposal is open.
    bool aberta = false;
    if (morva::db::Field* f = m->findField(colunaFornecedor(k("encerrada"), n))) {
      for (int r = 0; r < m->recordCount(); ++r) {
        const QVariant v = m->value(r, f->index());
        if (!v.isNull() && v.isValid()) {
          aberta = v.toDouble() <= 0;
          break;
        }
      }
    }
    // Keyed fields follow the open/closed state; computed fields are always read-only.
    for (const char* c : kCamposEditaveis) m->setFieldReadOnly(colunaFornecedor(QLatin1String(c), n), !aberta);
    for (const char* c : kCamposCalculados) m->setFieldReadOnly(colunaFornecedor(QLatin1String(c), n), true);
  }
  // When the BRC rule is off, or there are no materials, the BRC image is hidden and the count
  // goes back to -1. Otherwise the count is read from the pivot's current row.
  if (!m_utilizaNormativaBrc || m->isEmpty()) {
    imgBRCFOOD->hide();
    m_itensRastreados = -1;
  } else {
    m_itensRastreados = int(m->fieldByName(k("itens_brc_rastreado")).asInteger());
    imgBRCFOOD->setVisible(m_itensRastreados > 0);
  }
  atualizaGrades();
}

void TF_CotacaoCompraDetalhe::atualizaGrades() {
  const bool ativo = Q_Material->isActive();
  const int materiais = ativo ? Q_Material->recordCount() : 0;
  // Exactly one material uses the singular; any other count, 0 included, uses "%1 materiais".
  m_rodapeMaterial->setText(materiais == 1 ? tr("1 material") : tr("%1 materiais").arg(materiais));
  const double total = ativo && materiais > 0 ? Q_Material->fieldByName(k("total_menor_valor")).asFloat() : 0;
  lblTotalValorIdeal->setText(morva::i18n::formatFloat(QStringLiteral(",0.00"), total));
  // Each built column's footer receives the current N, hidden slots included.
  for (int n = 1; n <= m_ultimoIndiceCriado; ++n)
    if (Coluna* s = slot(n)) s->atualizaRodape(m_numFornecedores);
  for (const auto& g : m_grades)
    if (g) g->viewport()->update();
}

void TF_CotacaoCompraDetalhe::Atualiza() {
  // The wait window covers only this reload and is released when Atualiza returns.
  morva::ui::WaitOverlayScope espera(new TF_Loading, this, tr("Carregando dados. Por favor aguarde..."));
  m_loading = static_cast<TF_Loading*>(espera.overlay());
  Recarrega();
}

void TF_CotacaoCompraDetalhe::Recarrega() {
  // The count is forced once; MontaConsultaMateriais and OpenQueryFornecedor then reuse it
  // unforced.
  TotalFornecedores(true);
  MontaConsultaMateriais();  // the slot grids are refreshed when the pivot opens
  OpenQueryFornecedor();
}

// ---------------------------------------------------------------------------
// Enabling by stage
// ---------------------------------------------------------------------------

morva::quotation::SituacaoProcesso TF_CotacaoCompraDetalhe::situacaoParticipantes() const {
  // Only built slots with a supplier count as participants. A participant counts as closed only
  // when "encerrada" is exactly 1.
  morva::quotation::SituacaoProcesso s;
  s.temOrdemCompra = m_temOrdemCompra;
  s.temVencedor = m_temVencedor;
  s.variosVencedores = m_contexto.variosVencedores;
  for (int n = 1; n <= m_ultimoIndiceCriado; ++n) {
    if (!slotComFornecedor(n)) continue;
    ++s.participantes;
    if (slot(n)->participante()->fieldByName(k("encerrada")).asInteger() == 1) ++s.encerrados;
  }
  return s;
}

void TF_CotacaoCompraDetalhe::HabilitaDesabilitaBotaoVencedor() {
  const morva::quotation::SituacaoProcesso s = situacaoParticipantes();
  // Only the winner and request buttons are updated here; the rest of the stage's enabling stays
  // as it was.
  const auto c = morva::quotation::comandosParticipantes(s.participantes, s.encerrados);
  b_vencedor->setEnabled(c.obterVencedor);
  b_AdicionaSolicitacao->setEnabled(c.solicitacoes);
  b_ExcluiSolicitacao->setEnabled(c.solicitacoes);
}

void TF_CotacaoCompraDetalhe::aplicaEstagio() {
  // Purchase orders and winner are read from the database each time, and the flags that
  // situacaoParticipantes copies are refreshed before the stage is computed.
  abre(Q_ExisteOrdemCompra, {{k("ano_processo"), anoProcesso()}, {k("numero_processo"), numeroProcesso()}});
  m_temOrdemCompra = !Q_ExisteOrdemCompra->isEmpty();
  abre(Q_ExisteVencedor, {{k("id_cotacao_compra"), idCotacaoCompra()}});
  m_temVencedor = !Q_ExisteVencedor->isEmpty();
  aplicaEstagio(morva::quotation::calculaEstagio(situacaoParticipantes()));
}

void TF_CotacaoCompraDetalhe::aplicaEstagio(const morva::quotation::Estagio& e) {
  morva::i18n::FormTexts& t = texts();
  b_EnviarConvite->setEnabled(e.enviarConvites);
  btnAdicionaFornecedor->setEnabled(e.incluirParticipante);
  b_AdicionaSolicitacao->setEnabled(e.participantes.solicitacoes);
  b_ExcluiSolicitacao->setEnabled(e.participantes.solicitacoes);
  b_vencedor->setEnabled(e.participantes.obterVencedor);
  chkRedespacho->setEnabled(e.redespacho);
  b_FecharCotacao->setEnabled(e.fecharCompra);
  // The captions are given as callbacks on the stage's legend values, so the form texts produce
  // them from the legend rather than from a fixed string.
  t.caption(b_vencedor, [l = e.legendaVencedor] { return morva::quotation::legenda(l); });
  t.caption(b_FecharCotacao, [l = e.legendaFechar] { return morva::quotation::legenda(l); });
  lblOrdemCompra->setVisible(e.ordemCompraVisivel);
  edtOrdemCompra->setVisible(e.ordemCompraVisivel);
  // Every built column applies the stage, hidden ones too, so a reused slot starts in the current
  // stage.
  for (int n = 1; n <= m_ultimoIndiceCriado; ++n)
    if (Coluna* s = slot(n)) s->aplicaEstagio(e);
}
