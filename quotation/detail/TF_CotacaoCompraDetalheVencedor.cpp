// The quotation detail: determining the winners and cancelling that; closing
// the purchase into orders and opening the closing dialog.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>

#include <memory>

#include "boundary/shared/SessionQuery.h"
#include "platform/db/Bind.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/ui/BusyScopes.h"
#include "platform/ui/DialogService.h"
#include "quotation/detail/DetalheSql.h"
#include "quotation/detail/MaterialPivot.h"
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"
#include "quotation/dialogs/TF_CotacaoCompraDetalheFechamento.h"
#include "quotation/dialogs/TF_CotacaoCompraDetalheJustificativa.h"
#include "quotation/dialogs/TF_CotacaoCompraDetalheVencedores.h"

using morva::db::Query;
namespace sqld = morva::quotation::detalhe;
using morva::quotation::colunaFornecedor;

namespace {
QString k(const char* nome) { return QString::fromLatin1(nome); }
}  // namespace

// m_temVencedor is what the screen read, and Q_ExisteVencedor is the state now. When both agree on
// no winner, the winner is determined; when both agree on a winner, that is cancelled; any
// mismatch is an error.
void TF_CotacaoCompraDetalhe::b_vencedorClick() {
  abre(Q_ExisteVencedor, {{k("id_cotacao_compra"), idCotacaoCompra()}});
  const bool existe = !Q_ExisteVencedor->isEmpty();
  // The screen shows what it read: another buyer may have acted since.
  if (!existe && m_temVencedor) {
    morva::ui::dialogs().error(tr("O processo de cancelamento da Apuração do Vencedor já foi feito por outro usuário! "
                                  "Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! "));
    return;
  }
  if (existe && !m_temVencedor) {
    morva::ui::dialogs().error(tr("O Vencedor já foi apurado por outro usuário! Por favor, saia e entre novamente "
                                  "neste Processo de Compra para Atualizar sua tela! "));
    return;
  }
  if (existe) CancelaApuracaoVencedor();
  else ApuraVencedor();
  atualizaGrades();
}

// Returns true when every occupied slot is closed. Otherwise it lists the open suppliers' names in
// upper case, separated by "; ", and returns false.
bool TF_CotacaoCompraDetalhe::participantesEncerrados() {
  QStringList abertos;
  for (int n = 1; n <= m_numFornecedores; ++n) {
    if (!slotComFornecedor(n)) continue;
    Query& f = *slot(n)->participante();
    if (f.fieldByName(k("encerrada")).asInteger() == 0)
      abertos << f.fieldByName(k("razao_social_fornecedor")).asString().toUpper();
  }
  if (abertos.isEmpty()) return true;
  morva::ui::dialogs().error(tr("Os participantes (%1) ainda não encerraram a cotação !").arg(abertos.join(QStringLiteral("; "))));
  return false;
}

void TF_CotacaoCompraDetalhe::ApuraVencedor() {
  if (!participantesEncerrados()) return;
  if (!morva::ui::dialogs().confirm(tr("Deseja apurar o vencedor deste processo de compra ?"))) return;
  // Participants still being edited are stored first, and the closed flags are checked again
  // against what was stored.
  GravaFornecedores(
      [this](int n) { return slotComFornecedor(n) && slot(n)->participante()->isEditing(); }, true);
  if (!participantesEncerrados()) return;

  // A material nobody priced.
  Query* m = Q_Material;
  // Every material row needs a nonzero sum of its slot totals. The first row with a zero sum stops
  // the command.
  for (int r = 0; r < m->recordCount(); ++r) {
    double soma = 0;
    for (int n = 1; n <= m_numFornecedores; ++n)
      if (const morva::db::Field* t = m->findField(colunaFornecedor(k("valor_total"), n)))
        soma += m->value(r, t->index()).toDouble();
    if (soma == 0) {
      morva::ui::dialogs().error(tr("ATENÇÃO: Não foi digitado valor em nenhuma cotação para o material %1.")
                                     .arg(m->value(r, m->fieldByName(k("nome_material")).index()).toString()));
      return;
    }
  }

  // The company's minimum of participants for the quotation's value.
  const QVariant parametro = Q_Parametros->isActive() && !Q_Parametros->isEmpty()
                                 ? Q_Parametros->fieldByName(k("id_parametro_materiais")).value()
                                 : QVariant();
  if (!parametro.isNull()) {
    std::unique_ptr<Query> q(morva::sessionQuery(nullptr, sqld::sqlMinimoParticipantes()));
    morva::db::bindValues(*q, {{k("id_cotacao_compra"), idCotacaoCompra()}, {k("id_parametro_materiais"), parametro}});
    q->open();
    // Fewer priced participants than required, for example 2 against 3, raises an error before
    // anything is written.
    if (!q->isEmpty() &&
        q->fieldByName(k("com_valor")).asInteger() < q->fieldByName(k("quantidade_participante")).asInteger())
      throw morva::db::DbError(
          tr("ATENÇÃO. De acordo com o valor das cotações deste processo será necessário haver %1 fornecedores "
             "participantes. Por favor, adicione mais participantes ao processo para prosseguir")
              .arg(q->fieldByName(k("quantidade_participante")).asInteger()));
  }

  // The busy cursor lasts until the end of the method, including aplicaEstagio.
  morva::ui::BusyCursor espera;
  try {
    morva::db::Transaction t(morva::sessionConnection(), morva::db::Transaction::CommitJoined);
    std::unique_ptr<Query> apura(morva::sessionQuery(nullptr, sqld::sqlApurarVencedor()));
    morva::db::bindValues(*apura, {{k("id_cotacao_compra"), idCotacaoCompra()},
                                   {k("data_base"), QDateTime(dataAbertura().date(), QTime(0, 0))},
                                   {k("converter"), m_converter.isEmpty() ? k("N") : m_converter}});
    // A single statement marks the winners in the database, and the pivot is then updated inside
    // the same transaction.
    apura->execSql();
    AtualizaVencedores();
    // With tracked items, every material needs a winner. A material left at 0 throws and rolls
    // back the whole determination.
    if (m_utilizaNormativaBrc && m_itensRastreados > 0) {
      for (int r = 0; r < m->recordCount(); ++r) {
        if (m->value(r, m->fieldByName(k("vencedor")).index()).toInt() > 0) continue;
        throw morva::db::DbError(
            tr("ATENÇÃO. Não foi possível obter o Vendedor para o Material (%1-%2, não há fornecedor(es) "
               "informado(s) com homologação BRC Vigente.")
                .arg(m->value(r, m->fieldByName(k("codigo_material")).index()).toString(),
                     m->value(r, m->fieldByName(k("nome_material")).index()).toString()));
      }
    }
    t.commit();
  } catch (...) {
    // Rolled back: the pivot shows the quotation as it is again.
    MontaConsultaMateriais();
    throw;
  }
  // The stage is applied only after the commit.
  aplicaEstagio();
}

// The pivot brought up to date with the winner marks just written (the only
// thing determining or cancelling winners changes), as reading it again would
// show them: per material the first winning slot (0: none), per slot the
// mark of its proposal row (beside other rows never below 0; 0 without a row).
void TF_CotacaoCompraDetalhe::AtualizaVencedores() {
  Query* m = Q_Material;
  // A pivot with pending edits, or one that is not open, is read again in full instead of being
  // patched.
  if (!m->isActive() || m->isEditing() || m->updatesPending()) {
    MontaConsultaMateriais();
    return;
  }
  std::unique_ptr<Query> q(morva::sessionQuery(nullptr, sqld::sqlMarcasVencedor()));
  morva::db::bindValues(*q, {{k("id_cotacao_compra"), idCotacaoCompra()}});
  q->open();
  // The rows come in no order: a slot with two rows of a material (which
  // the database does not forbid) shows the one of the highest key.
  struct Marcas {
    int linhas = 0;
    int primeiro = 0;
    QHash<int, std::pair<double, QVariant>> doSlot;  // key, mark
  };
  QHash<qlonglong, Marcas> porMaterial;
  const int iMaterial = q->fieldByName(k("codigo_material")).index();
  const int iOrdem = q->fieldByName(k("ordem")).index();
  const int iVencedor = q->fieldByName(k("vencedor")).index();
  const int iId = q->fieldByName(k("id_cotacao_compra_material")).index();
  for (int r = 0; r < q->recordCount(); ++r) {
    // Material codes are rounded to integer keys on both sides, so 1001.0 and 1001 match.
    Marcas& x = porMaterial[qRound64(q->value(r, iMaterial).toDouble())];
    ++x.linhas;
    const int ordem = q->value(r, iOrdem).toInt();
    const QVariant v = q->value(r, iVencedor);
    const double id = q->value(r, iId).toDouble();
    auto it = x.doSlot.find(ordem);
    if (it == x.doSlot.end()) x.doSlot.insert(ordem, {id, v});
    else if (id > it->first) *it = {id, v};
    // primeiro ends as the lowest slot number, within 1..m_numFornecedores, whose mark is 1.
    if (v.toInt() == 1 && ordem >= 1 && ordem <= m_numFornecedores && (x.primeiro == 0 || ordem < x.primeiro))
      x.primeiro = ordem;
  }
  const int iCodigo = m->fieldByName(k("codigo_material")).index();
  const int iPrimeiro = m->fieldByName(k("vencedor")).index();
  // −1 marks a slot whose winner column is missing from the pivot.
  std::vector<int> iSlot(size_t(m_numFornecedores) + 1, -1);
  for (int n = 1; n <= m_numFornecedores; ++n)
    if (const morva::db::Field* f = m->findField(colunaFornecedor(k("vencedor"), n))) iSlot[size_t(n)] = f->index();
  {
    // One repaint for the whole pivot.
    m->disableControls();
    auto mostra = qScopeGuard([m] { m->enableControls(); });
    for (int r = 0; r < m->recordCount(); ++r) {
      const auto it = porMaterial.constFind(qRound64(m->value(r, iCodigo).toDouble()));
      // A pivot row whose material has no marks is left as it is.
      if (it == porMaterial.constEnd()) continue;
      std::vector<std::pair<int, QVariant>> celulas{{iPrimeiro, QVariant(qlonglong(it->primeiro))}};
      for (int n = 1; n <= m_numFornecedores; ++n) {
        if (iSlot[size_t(n)] < 0) continue;
        const auto v = it->doSlot.constFind(n);
        QVariant marca = v == it->doSlot.constEnd() ? QVariant(0.0) : v->second;
        // When the material has more than one row, negative marks show as 0.
        if (it->linhas > 1) marca = QVariant(qMax(marca.toDouble(), 0.0));
        celulas.emplace_back(iSlot[size_t(n)], marca);
      }
      m->refreshRow(r, celulas);
    }
  }
  atualizaGrades();
}

void TF_CotacaoCompraDetalhe::CancelaApuracaoVencedor() {
  if (!morva::ui::dialogs().confirm(tr("Deseja cancelar o processo de apuração do vencedor deste processo de compra ?")))
    return;
  morva::ui::BusyCursor espera;
  try {
    morva::db::Transaction t(morva::sessionConnection(), morva::db::Transaction::CommitJoined);
    std::unique_ptr<Query> cancela(morva::sessionQuery(nullptr, sqld::sqlCancelarApuracaoVencedor()));
    morva::db::bindValues(*cancela, {{k("id_cotacao_compra"), idCotacaoCompra()}});
    cancela->execSql();
    AtualizaVencedores();
    t.commit();
  } catch (...) {
    // After a rollback the pivot is read again, so it matches the database before the error is
    // passed on.
    MontaConsultaMateriais();
    throw;
  }
  aplicaEstagio();
}

// ---------------------------------------------------------------------------
// Changing and adding winners of the current material
// ---------------------------------------------------------------------------

void TF_CotacaoCompraDetalhe::AlterarVencedor(int n) {
  PostaMaterial();
  // The material row is posted before the checks.
  if (!slotComFornecedor(n) || !Q_Material->isActive() || Q_Material->isEmpty()) return;
  const morva::db::Field* total = Q_Material->findField(colunaFornecedor(k("valor_total"), n));
  // A missing, zero or negative total cannot win.
  if (!total || total->asFloat() <= 0) {
    morva::ui::dialogs().error(
        tr("Este fornecedor não poderá ser o vencedor, pois não foram digitados os valores para o mesmo !"));
    return;
  }
  const morva::quotation::ContextoMaterial contexto = contextoMaterial();
  TF_CotacaoCompraDetalheJustificativa d(contexto, this);
  // The dialog works on slot n's participant, which is entry n−1.
  d.QueryFornecedor = contexto.participantes[size_t(n - 1)];
  d.vencedor = true;
  d.exec();
}

void TF_CotacaoCompraDetalhe::AdicionarVencedor(int n) {
  Q_UNUSED(n);
  PostaMaterial();
  // This only runs when the quotation allows several winners. The dialog covers every participant
  // of the current material.
  if (!m_contexto.variosVencedores || !Q_Material->isActive() || Q_Material->isEmpty()) return;
  TF_CotacaoCompraDetalheVencedores d(contextoMaterial(), this);
  d.vencedor = true;
  d.exec();
}

// ---------------------------------------------------------------------------
// Closing the purchase
// ---------------------------------------------------------------------------

QStringList TF_CotacaoCompraDetalhe::ordensDoProcesso() {
  abre(Q_ExisteOrdemCompra, {{k("ano_processo"), anoProcesso()}, {k("numero_processo"), numeroProcesso()}});
  QStringList ordens;
  // One order number is taken from each row of the orders query.
  for (Q_ExisteOrdemCompra->first(); !Q_ExisteOrdemCompra->eof(); Q_ExisteOrdemCompra->next())
    ordens << Q_ExisteOrdemCompra->fieldByName(k("ordem_compra")).asString();
  return ordens;
}

void TF_CotacaoCompraDetalhe::b_FecharCotacaoClick() {
  // A process being edited is stored before the checks.
  GravaProcessoSeEditando();
  const bool temOrdens = !ordensDoProcesso().isEmpty();
  abre(Q_ExisteVencedor, {{k("id_cotacao_compra"), idCotacaoCompra()}});
  const bool temVencedor = !Q_ExisteVencedor->isEmpty();
  // The screen shows "&Reabrir Compra" exactly when it read orders.
  const QString saia = SaiaEEntre();
  // m_temOrdemCompra is what the screen read, and temOrdens is the state now. Any mismatch between
  // the two means another user acted, and the command stops.
  if (!temOrdens && !temVencedor && !m_temOrdemCompra) {
    morva::ui::dialogs().error(tr("Não é possível Fechar a Compra sem antes Apurar o Vencedor! ") + saia);
    return;
  }
  if (!temOrdens && m_temOrdemCompra) {
    morva::ui::dialogs().error(tr("Esta Compra já foi reaberta por outro usuário! ") + saia);
    return;
  }
  if (temOrdens && !m_temOrdemCompra) {
    morva::ui::dialogs().error(tr("Esta Compra já foi fechada por outro usuário! ") + saia);
    return;
  }
  // The action follows the current orders: existing orders mean reopen, and none mean close.
  if (!morva::ui::dialogs().confirm(temOrdens ? tr("Deseja reabrir a compra?") : tr("Deseja fechar a compra?"))) return;
  if (!participantesEncerrados()) return;
  // Closing needs items in the pivot; reopening does not.
  if (!m_temOrdemCompra && (!Q_Material->isActive() || Q_Material->isEmpty())) {
    morva::ui::dialogs().error(tr("! Atenção! Não é possível fechar a compra sem os itens informados! "));
    return;
  }

  QStringList ordens;
  {
    morva::ui::BusyCursor espera;
    try {
      morva::db::Transaction t(morva::sessionConnection(), morva::db::Transaction::CommitJoined);
      // Orders are generated only when closing.
      if (!temOrdens) {
        std::unique_ptr<Query> gera(morva::sessionQuery(nullptr, sqld::sqlGerarOrdemCompra()));
        morva::db::bindValues(*gera, {{k("ano_processo"), anoProcesso()}, {k("numero_processo"), numeroProcesso()}});
        gera->execSql();
      }
      // Generating orders writes nothing the pivot shows (orders, items,
      // instalments, the requests' order number, the closing date): the pivot
      // is read again only when reopening.
      if (temOrdens || !Q_Material->isActive()) MontaConsultaMateriais();
      // The order numbers are read inside the same transaction.
      ordens = ordensDoProcesso();
      t.commit();
    } catch (...) {
      MontaConsultaMateriais();
      throw;
    }
  }
  // The closing dialog appears only when orders exist after the commit.
  if (!ordens.isEmpty()) {
    edtOrdemCompra->setText(ordens.join(QStringLiteral("; ")));
    aplicaEstagio();  // orders: caption "&Reabrir Compra" and the winner command off
    // Closing also turns the slots' buttons off (showing a closed process leaves them as they are).
    morva::quotation::Estagio fechado = morva::quotation::calculaEstagio(situacaoParticipantes());
    fechado.botoesSlot = false;
    aplicaEstagio(fechado);
    m_fechamento->setContexto(contextoFechamento());
    m_fechamento->PreencheOrdens(ordens);
    m_fechamento->exec();
  }
  chkRedespacho->setEnabled(!m_temOrdemCompra);
  // The signal is emitted for both closing and reopening, whether or not the dialog was shown.
  emit compraFechada(anoProcesso(), numeroProcesso());
}

morva::quotation::ContextoFechamento TF_CotacaoCompraDetalhe::contextoFechamento() {
  morva::quotation::ContextoFechamento c;
  c.registro = MainTable.data();
  // The parameters are read each time the lambda is called, giving an empty value while they are
  // not loaded.
  c.tipoToleranciaPrazoPagto = [this] {
    return Q_Parametros->isActive() && !Q_Parametros->isEmpty()
               ? Q_Parametros->fieldByName(k("tipo_tolerancia_prazo_pagto")).asString()
               : QString();
  };
  c.valorToleranciaPrazoPagto = [this] {
    return Q_Parametros->isActive() && !Q_Parametros->isEmpty()
               ? Q_Parametros->fieldByName(k("valor_tolerancia_prazo_pagto")).value()
               : QVariant();
  };
  c.recarregaMaterial = [this] { MontaConsultaMateriais(); };
  // Runs when the dialog undoes the closing: it clears the order numbers, applies the stage again
  // and turns the redispatch box back on.
  c.fechamentoDesfeito = [this] {
    edtOrdemCompra->clear();
    aplicaEstagio();
    chkRedespacho->setEnabled(true);
  };
  return c;
}
