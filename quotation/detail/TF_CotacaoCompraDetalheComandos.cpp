// The quotation detail: commands of the process header, requests and
// participants (the supplier columns' included), and the close behaviour.
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>

#include "boundary/shared/SessionQuery.h"
#include "boundary/shared/SharedRoutines.h"
#include "framework/base/TF_Loading.h"
#include "framework/lookups/SharedLookups.h"
#include "framework/lookups/TF_PesquisaGlobal.h"
#include "framework/lookups/TF_PesquisaGlobal2.h"
#include "framework/records/DBControls.h"
#include "platform/db/Transaction.h"
#include "platform/ui/BusyScopes.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/DialogService.h"
#include "quotation/detail/DetalheSql.h"
#include "quotation/detail/MaterialPivot.h"
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"

using morva::db::Query;
using morva::db::Transaction;
using morva::sessionQuery;
namespace sqld = morva::quotation::detalhe;
using morva::quotation::colunaFornecedor;

namespace {

// Creates the shared lookup forms only when either global picker is missing, so the callers below
// can use F_PesquisaGlobal() and F_PesquisaGlobal2() afterwards.
void garanteLookups() {
  if (!F_PesquisaGlobal() || !F_PesquisaGlobal2()) morva::framework::createSharedLookupForms();
}

// Builds a field or parameter name from a Latin-1 literal; every field and bind name in this file
// goes through it.
QString k(const char* nome) { return QString::fromLatin1(nome); }

// Runs a statement of the detail with its parameters.
void executa(const QStringList& sql, std::initializer_list<morva::db::NamedValue> parametros) {
  // The unique_ptr owns the query, so it is released when the function returns, also when binding
  // or execSql throws.
  std::unique_ptr<Query> q(sessionQuery(nullptr, sql));
  morva::db::bindValues(*q, parametros);
  q->execSql();
}

}  // namespace

// ---------------------------------------------------------------------------
// Tool bar and header
// ---------------------------------------------------------------------------

void TF_CotacaoCompraDetalhe::B_LocalizaClick() { Atualiza(); }

void TF_CotacaoCompraDetalhe::b_LocalClick() {
  // Without an active, non-empty header there is no row to hold the delivery place, so the command
  // does nothing.
  if (!MainTable || !MainTable->isActive() || MainTable->isEmpty()) return;
  garanteLookups();
  QVariant codigo;
  // A cancelled pick returns false, and a pick that yields a null code also stops here; in both
  // cases the header is left untouched.
  if (!F_PesquisaGlobal2()->Open(sqld::sqlLocaisEntrega().join(u'\n'), 1, codigo, pgWordSearch, 1, 2)) return;
  if (codigo.isNull()) return;
  // edit() puts the header into editing before the code is written, so edtLocalEntregaExit then
  // also writes the description field.
  MainTable->edit();
  MainTable->fieldByName(k("sequencial_local_entrega")).setValue(codigo);
  edtLocalEntrega->refresh();
  edtLocalEntregaExit();
}

void TF_CotacaoCompraDetalhe::edtLocalEntregaExit() {
  if (!MainTable || !MainTable->isActive() || MainTable->isEmpty()) return;
  // Reads the delivery place code now held in the header and shows its description; a null code
  // clears the description.
  const QVariant codigo = MainTable->fieldByName(k("sequencial_local_entrega")).value();
  // The description is looked up in MORVA_MAT.LOCAL_ENTREGA by SEQUENCIAL_LOCAL_ENTREGA; no lookup
  // runs for a null code.
  const QVariant descricao =
      codigo.isNull() ? QVariant()
                      : morva::LookupValue(QStringLiteral("MORVA_MAT.LOCAL_ENTREGA"), QStringLiteral("DESCRICAO_LOCAL"),
                                           QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"), QString(), codigo);
  // The description field is written only while the header is editing, so viewing a stored row
  // does not modify it; the edit box is set either way.
  if (MainTable->isEditing()) {
    if (morva::db::Field* f = MainTable->findField(k("descricao_local"))) f->setValue(descricao);
  }
  edtDescricaoLocal->setText(descricao.toString());
}

void TF_CotacaoCompraDetalhe::chkRedespachoClick() {
  // The destination label and box follow the check box even when there is no header row to store
  // the flag in.
  const bool marcado = chkRedespacho->isChecked();
  if (MainTable && MainTable->isActive() && !MainTable->isEmpty()) {
    MainTable->edit();
    // The flag is stored as 1 when checked and 0 when cleared.
    MainTable->fieldByName(k("redespacho")).setValue(marcado ? 1 : 0);
  }
  lblDestino->setVisible(marcado);
  edtDestino->setVisible(marcado);
}

void TF_CotacaoCompraDetalhe::b_EnviarConviteClick() {
  // Sending invitations runs only when the hook is registered; otherwise the click does nothing.
  if (const auto& g = ganchos().EnviarConvites) g(*this);
}

// ---------------------------------------------------------------------------
// Requests
// ---------------------------------------------------------------------------

void TF_CotacaoCompraDetalhe::b_AdicionaSolicitacaoClick() {
  GravaProcessoSeEditando();
  // The picker shows this wait window while it works; it goes with the command.
  std::unique_ptr<TF_Loading> espera(new TF_Loading);
  // The wait window lives until this method returns, after the hook has run; m_loading points at
  // it during the hook.
  m_loading = espera.get();
  if (const auto& g = ganchos().IncluirSolicitacao) g(*this);
}

void TF_CotacaoCompraDetalhe::b_ExcluiSolicitacaoClick() {
  if (!Q_Material->isActive() || Q_Material->isEmpty()) return;
  // Nothing changes unless there is a current material row and the buyer confirms.
  if (!morva::ui::dialogs().confirm(tr("Deseja excluir a solicitação?"))) return;
  PostaMaterial();
  const QVariant material = Q_Material->fieldByName(k("codigo_material")).value();
  // Q_VerificaSolicitacao is opened for this process and material; a non-empty result sends the
  // removal through the choice of one request, an empty one releases all requests of the material.
  abre(Q_VerificaSolicitacao, {{k("ano_processo"), anoProcesso()},
                               {k("numero_processo"), numeroProcesso()},
                               {k("codigo_material"), material}});
  const bool varias = !Q_VerificaSolicitacao->isEmpty();
  // The query is closed before either branch, since only its emptiness is needed.
  Q_VerificaSolicitacao->close();
  if (varias) {
    // When no request is picked the command stops: participants are neither re-totalled nor
    // reloaded.
    if (!excluiSolicitacaoEscolhida(material, idCotacaoCompra())) return;
  } else {
    excluiSolicitacoesDoMaterial(material, idCotacaoCompra());
  }

  // Every participant is re-totalled and stored, then read again.
  GravaFornecedores(
      [this](int n) {
        // Slots without a supplier return false and are not re-totalled; the others get their
        // total recomputed before storing.
        if (!slotComFornecedor(n)) return false;
        ValorTotalFornecedor(n);
        return true;
      },
      true);
  // Participants and grids are read again after storing, so the screen shows the new totals.
  OpenQueryFornecedor();
  atualizaGrades();
}

// The material has several requests: the buyer picks which leaves the process;
// the material stays, and open participants offer the quantity left. False
// when none was picked.
bool TF_CotacaoCompraDetalhe::excluiSolicitacaoEscolhida(const QVariant& material, const QVariant& idCotacao) {
  garanteLookups();
  TF_PesquisaGlobal* pesquisa = F_PesquisaGlobal();
  QStringList sql = sqld::sqlSolicitacoesMaterial();
  sql << QStringLiteral(" ORDER BY s.ano_solicitacao, s.numero_solicitacao");
  // The shared picker's query may still be open from an earlier use, so it is closed before its
  // SQL and parameters change.
  pesquisa->Query->close();
  pesquisa->Query->setSql(sql);
  morva::db::bindValues(*pesquisa->Query, {{k("ano_processo"), anoProcesso()},
                                           {k("numero_processo"), numeroProcesso()},
                                           {k("codigo_material"), material}});
  // The picker returns column 1 without word search: the "year/number" text parsed below.
  pesquisa->ResultField = 1;
  pesquisa->WordSearch = false;
  QVariant escolha;
  if (!pesquisa->Open(escolha) || escolha.isNull()) return false;
  // "year/number": the year before the slash, the number after it.
  const QStringList partes = escolha.toString().split(u'/');
  // Example: "12/345" gives year 12 and number 345; a text without exactly one slash, or with a
  // part that is not a number, ends as if nothing was picked.
  if (partes.size() != 2) return false;
  bool okAno = false, okNumero = false;
  const int anoSolicitacao = partes[0].trimmed().toInt(&okAno);
  const qlonglong numeroSolicitacao = partes[1].trimmed().toLongLong(&okNumero);
  if (!okAno || !okNumero) return false;

  // The release of the request and the quantity update are committed together by tx.
  Transaction tx(morva::sessionConnection(), Transaction::CommitJoined);
  executa(sqld::sqlLiberaSolicitacao(), {{k("ano_solicitacao"), anoSolicitacao},
                                         {k("numero_solicitacao"), numeroSolicitacao},
                                         {k("ano_processo"), anoProcesso()},
                                         {k("numero_processo"), numeroProcesso()}});
  // The proposal rows follow the quantity of the requests left (the offered
  // quantity of open participants only).
  if (!idCotacao.isNull())
    executa(sqld::sqlAtualizaQuantidadeMaterial(), {{k("id_cotacao_compra"), idCotacao}, {k("codigo_material"), material}});
  // The commit is reached only when both statements ran without throwing.
  tx.commit();

  // The materials query is rebuilt from the database; if the material is gone from it, the columns
  // are left alone and the removal still counts as done.
  MontaConsultaMateriais();
  if (!Q_Material->locate(k("codigo_material"), material)) return true;
  const QVariant novaQuantidade = Q_Material->fieldByName(k("qtde_convertida_solicitacao")).value();
  bool alterou = false;
  for (int n = 1; n <= m_numFornecedores; ++n) {
    const QString campo = colunaFornecedor(k("quantidade_compra"), n);
    morva::db::Field* f = Q_Material->findField(campo);
    // Columns missing from the query or read-only are skipped, so only editable quantity columns
    // of slots 1..m_numFornecedores get the new quantity.
    if (!f || Q_Material->isFieldReadOnly(campo)) continue;
    Q_Material->edit();
    f->setValue(novaQuantidade);
    alterou = true;
  }
  // The materials row is posted once, and only when at least one column was changed.
  if (alterou) PostaMaterial();
  return true;
}

// The only request of the material leaves: the material and its proposal rows
// go, the participants' totals follow.
void TF_CotacaoCompraDetalhe::excluiSolicitacoesDoMaterial(const QVariant& material, const QVariant& idCotacao) {
  // Releasing the requests, deleting the proposal rows and updating the totals commit as one unit.
  Transaction tx(morva::sessionConnection(), Transaction::CommitJoined);
  executa(sqld::sqlLiberaSolicitacoesMaterial(), {{k("ano_processo"), anoProcesso()},
                                                  {k("numero_processo"), numeroProcesso()},
                                                  {k("codigo_material"), material}});
  // With a null id only the requests are released; proposal rows and supplier totals are touched
  // only for a known id.
  if (!idCotacao.isNull()) {
    executa(sqld::sqlExcluiPropostasMaterial(), {{k("id_cotacao_compra"), idCotacao}, {k("codigo_material"), material}});
    executa(sqld::sqlAtualizaTotaisFornecedores(), {{k("id_cotacao_compra"), idCotacao}});
  }
  tx.commit();
  MontaConsultaMateriais();
  // An empty materials list sets m_itensRastreados to -1.
  if (Q_Material->isEmpty()) m_itensRastreados = -1;
}

// ---------------------------------------------------------------------------
// Participants
// ---------------------------------------------------------------------------

void TF_CotacaoCompraDetalhe::btnAdicionaFornecedorClick() {
  GravaProcessoSeEditando();
  // The flag stays true while the hook runs and is cleared by the scope guard.
  FInserindoFornecedor = true;
  std::unique_ptr<TF_Loading> espera(new TF_Loading);
  m_loading = espera.get();
  // Also when the picker fails: the screen shows what the database holds.
  auto depois = qScopeGuard([this, &espera] {
    FInserindoFornecedor = false;
    morva::ui::runGuarded(
        [this] {
          Recarrega();
          for (int n = 1; n <= m_numFornecedores; ++n) rdgFretePorContaClick(n);
          HabilitaDesabilitaBotaoVencedor();
        },
        this);
    espera.reset();
  });
  if (const auto& g = ganchos().IncluirParticipante) g(*this);
}

void TF_CotacaoCompraDetalhe::InsereFornecedor(const QVariant& codigo_material, const QVariant& codigo_fornecedor) {
  // A process without an id is stored first; if it still has none, the insert throws instead of
  // writing rows without a process.
  if (idCotacaoCompra().isNull()) GravaProcessoSeEditando();
  const QVariant idCotacao = idCotacaoCompra();
  if (idCotacao.isNull()) throw morva::db::DbError(tr("O processo de compra ainda não foi gravado."));

  // 1. The participant's key. Its slot is given by the database under the
  // process's lock, so two buyers adding participants at once never share one.
  const qlonglong id = morva::NextSequenceValue(QStringLiteral("MORVA_MAT.sq_cotacao_compra_fornecedor"));

  // 2 and 3. The participant (unless the supplier already takes part) and its
  // proposal rows; generating them also prices the rows a valid contract covers.
  bool inserido = false;
  qlonglong ordem = 0;
  {
    Transaction tx(morva::sessionConnection(), Transaction::CommitJoined);
    // The query returns one row with inserido and ordem; an empty result or inserido other than 1
    // means no new participant, and ordem is the slot number used below.
    abre(Q_InsereFornecedor, {{k("codigo_fornecedor"), codigo_fornecedor},
                              {k("codigo_empresa"), codigoEmpresa()},
                              {k("codigo_material"), codigo_material},
                              {k("id_cotacao_compra_fornecedor"), id},
                              {k("id_cotacao_compra"), idCotacao}});
    if (!Q_InsereFornecedor->isEmpty()) {
      inserido = Q_InsereFornecedor->fieldByName(k("inserido")).asInteger() == 1;
      ordem = Q_InsereFornecedor->fieldByName(k("ordem")).asInteger();
    }
    Q_InsereFornecedor->close();
    if (inserido) {
      // Proposal rows are generated only for a newly inserted participant, inside the same
      // transaction as the insert.
      morva::db::bindValues(*Q_GeraCotacao, {{k("id_cotacao_compra"), idCotacao}, {k("id_cotacao_compra_fornecedor"), id}});
      Q_GeraCotacao->execSql();
    }
    tx.commit();
  }

  // 4. The process stays stored and open for editing.
  GravaProcessoSeEditando();

  // 5. The new participant's column set.
  if (!inserido) return;
  // Closing the count query makes the next request read the count again, now including the new
  // participant.
  Q_TotalFornecedores->close();  // the count is read again when next asked
  CriaComponentesFornecedor(int(ordem));
  // slot may return null for the new order; then no column is enabled.
  if (Coluna* s = slot(int(ordem))) s->habilitaNovo();
}

void TF_CotacaoCompraDetalhe::btnExcluiFornecedorClick(int n) {
  Coluna* s = slot(n);
  // A slot without a participant has nothing to delete.
  if (!s || !s->temParticipante()) return;
  // A header still in insert state is stored and reopened for editing before the participant goes.
  if (MainTable && MainTable->isActive() && MainTable->state() == morva::db::DataSetState::Insert) {
    Grava();
    Altera();
  }
  Query& q = *s->participante();
  const QString nome = q.fieldByName(k("razao_social_fornecedor")).asString();
  // The supplier's name is read before the row is deleted, for the confirmation text.
  if (!morva::ui::dialogs().confirm(tr("Deseja excluir o participante %1 ?").arg(nome))) return;

  morva::ui::WaitOverlayScope espera(new TF_Loading, this, tr("Excluindo participante. Por favor aguarde..."));
  // The overlay lasts until this method returns; m_loading points at it meanwhile.
  m_loading = static_cast<TF_Loading*>(espera.overlay());
  const QVariant idCotacao = idCotacaoCompra();
  // Unposted edits of the participant are cancelled so the deletion works on the stored row.
  if (q.isEditing()) q.cancel();
  // The removal and the slots left numbered 1..N again commit together.
  morva::db::applyCachedUpdates(
      q, Transaction::CommitJoined, morva::db::OnSaveFailure::CancelUpdates, [&] { q.deleteRow(); },
      [&] { executa(sqld::sqlReorganizaOrdem(), {{k("id_cotacao_compra"), idCotacao}}); });
  // The slot is hidden before the reload.
  s->hide();
  Recarrega();
  HabilitaDesabilitaBotaoVencedor();
}

void TF_CotacaoCompraDetalhe::txtRazaoFornecedorClick(int n) {
  // Only slots holding a supplier open the details; pending materials edits are posted first.
  if (!slotComFornecedor(n)) return;
  PostaMaterial();
  if (const auto& g = ganchos().DetalhesFornecedor) g(*this, n);
  // The slot is reopened after the hook so it shows what the details changed.
  slot(n)->reabre();
}

void TF_CotacaoCompraDetalhe::btnObservacaoClick(int n) {
  if (!slotComFornecedor(n)) return;
  PostaMaterial();
  // The hook receives the slot and m_observacao.
  if (const auto& g = ganchos().Observacoes) g(*this, n, m_observacao);
}

void TF_CotacaoCompraDetalhe::UltimasComprasClick() {
  PostaMaterial();
  // Every supplier slot still being edited is posted before the hook runs, after the materials
  // grid.
  for (int n = 1; n <= m_numFornecedores; ++n)
    if (slotComFornecedor(n) && slot(n)->participante()->isEditing()) slot(n)->participante()->post();
  if (const auto& g = ganchos().UltimasCompras) g(*this);
}

// The commands a supplier column reports.
void TF_CotacaoCompraDetalhe::comandoDaColuna(int n, Coluna::Comando c) {
  using C = Coluna::Comando;
  using Gancho = std::function<void(TF_CotacaoCompraDetalhe&, int)> Ganchos::*;
  // Commands that end in a hook set gancho and break; every other command returns from its own
  // branch.
  Gancho gancho = nullptr;
  switch (c) {
    case C::ExcluirParticipante: return btnExcluiFornecedorClick(n);
    case C::DetalhesFornecedor: return txtRazaoFornecedorClick(n);
    case C::Observacoes: return btnObservacaoClick(n);
    case C::FretePorConta: return rdgFretePorContaClick(n);
    case C::FormatoEnvio: return ComboPropostaClick(n);
    case C::CondicaoPagamento:
    case C::Retotaliza:
      // These two re-total only a participant that is being edited.
      if (QueryFornecedor(n) && QueryFornecedor(n)->isEditing()) ValorTotalFornecedor(n);
      return;
    case C::CadastroPrazoPagamento:
    case C::Creditos:
      PostaMaterial();
      // Both hooks run after the materials grid is posted; Creditos chooses CreditoFornecedor, the
      // other CadastroPrazoPagamento.
      gancho = c == C::Creditos ? &Ganchos::CreditoFornecedor : &Ganchos::CadastroPrazoPagamento;
      break;
    case C::LocalEntrega: return LocalEntregaFornecedor(n);
    case C::Moeda: return MoedaFornecedor(n);
    case C::IncluirAnexo: return IncluirAnexo(n);
    case C::ExcluirAnexo: return ExcluirAnexo(n);
    case C::AbrirAnexo: return AbrirAnexo(n);
    case C::EnviarProposta: gancho = &Ganchos::EnviarProposta; break;
    case C::AlterarVencedor: return AlterarVencedor(n);
    case C::AdicionarVencedor: return AdicionarVencedor(n);
    case C::EncerrarCotacao: return EncerrarCotacao(n);
  }
  // Reached only through the break branches, which always set gancho; the check also covers values
  // outside the switch.
  if (!gancho) return;
  // The member pointer picks the hook from ganchos(); an empty hook does nothing.
  if (const auto& g = ganchos().*gancho) g(*this, n);
}

// ---------------------------------------------------------------------------
// Close
// ---------------------------------------------------------------------------

void TF_CotacaoCompraDetalhe::closeEvent(QCloseEvent* event) {
  // The base class decides whether the form closes; a refused close changes nothing here.
  TF_DetailGrid2::closeEvent(event);
  if (!event->isAccepted()) return;
  escondeHint();
  morva::ui::runGuarded(
      [this] {
        // When m_temVencedor is set, nothing is stored on close.
        if (m_temVencedor) return;
        // An edited, modified materials row is posted before the participants are stored.
        if (Q_Material->isActive() && Q_Material->isEditing() && Q_Material->isModified()) Q_Material->post();
        // The form is closing: nothing shows the pivot again.
        GravaFornecedores(
            [this](int n) {
              // Only active participants that are being edited or hold pending updates are stored,
              // and none is re-totalled here.
              Coluna* s = slot(n);
              return s && s->participante()->isActive() &&
                     (s->participante()->isEditing() || s->participante()->updatesPending());
            },
            false);
      },
      this);
  // The list is told to reload once the close is accepted and the storing step has run.
  emit recarregaLista();
}
