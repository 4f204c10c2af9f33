// The quotation detail: commands of the process header, requests and
// participants, and the close behaviour.
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "boundary/shared/SharedRoutines.h"
#include "framework/base/TF_Loading.h"
#include "framework/lookups/SharedLookups.h"
#include "framework/lookups/TF_PesquisaGlobal.h"
#include "framework/lookups/TF_PesquisaGlobal2.h"
#include "framework/records/DBControls.h"
#include "platform/db/Transaction.h"
#include "platform/db/Connection.h"
#include "platform/ui/BusyScopes.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/DialogService.h"
#include "quotation/detail/DetalheSlot.h"
#include "quotation/detail/DetalheSql.h"
#include "quotation/detail/MaterialPivot.h"
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"

using morva::db::Query;
namespace sqld = morva::quotation::detalhe;
using morva::quotation::colunaFornecedor;

namespace {

void garanteLookups() {
  if (!F_PesquisaGlobal() || !F_PesquisaGlobal2()) morva::framework::createSharedLookupForms();
}

}  // namespace

// ---------------------------------------------------------------------------
// Tool bar and header
// ---------------------------------------------------------------------------

void TF_CotacaoCompraDetalhe::B_LocalizaClick() { Atualiza(); }

void TF_CotacaoCompraDetalhe::b_LocalClick() {
  if (!MainTable || !MainTable->isActive() || MainTable->isEmpty()) return;
  garanteLookups();
  QVariant codigo;
  if (!F_PesquisaGlobal2()->Open(sqld::sqlLocaisEntrega().join(u'\n'), 1, codigo, pgWordSearch, 1, 2)) return;
  if (codigo.isNull()) return;
  MainTable->edit();
  MainTable->fieldByName(QStringLiteral("sequencial_local_entrega")).setValue(codigo);
  edtLocalEntrega->refresh();
  edtLocalEntregaExit();
}

void TF_CotacaoCompraDetalhe::edtLocalEntregaExit() {
  if (!MainTable || !MainTable->isActive() || MainTable->isEmpty()) return;
  const QVariant codigo = MainTable->fieldByName(QStringLiteral("sequencial_local_entrega")).value();
  const QVariant descricao =
      codigo.isNull() ? QVariant()
                      : morva::LookupValue(QStringLiteral("MORVA_MAT.LOCAL_ENTREGA"), QStringLiteral("DESCRICAO_LOCAL"),
                                           QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"), QString(), codigo);
  if (MainTable->isEditing()) {
    if (morva::db::Field* f = MainTable->findField(QStringLiteral("descricao_local"))) f->setValue(descricao);
  }
  edtDescricaoLocal->setText(descricao.toString());
}

void TF_CotacaoCompraDetalhe::chkRedespachoClick() {
  const bool marcado = chkRedespacho->isChecked();
  if (MainTable && MainTable->isActive() && !MainTable->isEmpty()) {
    MainTable->edit();
    MainTable->fieldByName(QStringLiteral("redespacho")).setValue(marcado ? 1 : 0);
  }
  lblDestino->setVisible(marcado);
  edtDestino->setVisible(marcado);
}

void TF_CotacaoCompraDetalhe::b_EnviarConviteClick() {
  if (const auto& g = ganchos().EnviarConvites) g(*this);
}

void TF_CotacaoCompraDetalhe::b_vencedorClick() {
  if (const auto& g = ganchos().ObterVencedor) g(*this);
}

void TF_CotacaoCompraDetalhe::b_FecharCotacaoClick() {
  if (const auto& g = ganchos().FecharCompra) g(*this, m_fechamento);
}

// ---------------------------------------------------------------------------
// Requests
// ---------------------------------------------------------------------------

void TF_CotacaoCompraDetalhe::b_AdicionaSolicitacaoClick() {
  GravaProcessoSeEditando();
  // The picker shows this wait window while it works; it goes with the command.
  std::unique_ptr<TF_Loading> espera(new TF_Loading);
  FLoading = espera.get();
  if (const auto& g = ganchos().IncluirSolicitacao) g(*this);
}

void TF_CotacaoCompraDetalhe::b_ExcluiSolicitacaoClick() {
  if (!Q_Material->isActive() || Q_Material->isEmpty()) return;
  if (!morva::ui::dialogs().confirm(tr("Deseja excluir a solicitação?"))) return;
  PostaMaterial();
  const QVariant material = Q_Material->fieldByName(QStringLiteral("codigo_material")).value();
  const QVariant idCotacao = idCotacaoCompra();

  Q_VerificaSolicitacao->close();
  Q_VerificaSolicitacao->paramByName(QStringLiteral("ano_processo")).setValue(anoProcesso());
  Q_VerificaSolicitacao->paramByName(QStringLiteral("numero_processo")).setValue(numeroProcesso());
  Q_VerificaSolicitacao->paramByName(QStringLiteral("codigo_material")).setValue(material);
  Q_VerificaSolicitacao->open();
  const bool varias = !Q_VerificaSolicitacao->isEmpty();
  Q_VerificaSolicitacao->close();

  if (varias) {
    // The buyer picks which request of the material leaves the process.
    garanteLookups();
    TF_PesquisaGlobal* pesquisa = F_PesquisaGlobal();
    QStringList sql = sqld::sqlSolicitacoesMaterial();
    sql << QStringLiteral(" ORDER BY s.ano_solicitacao, s.numero_solicitacao");
    pesquisa->Query->close();
    pesquisa->Query->setSql(sql);
    pesquisa->Query->paramByName(QStringLiteral("ano_processo")).setValue(anoProcesso());
    pesquisa->Query->paramByName(QStringLiteral("numero_processo")).setValue(numeroProcesso());
    pesquisa->Query->paramByName(QStringLiteral("codigo_material")).setValue(material);
    pesquisa->ResultField = 1;
    pesquisa->WordSearch = false;
    QVariant escolha;
    if (!pesquisa->Open(escolha) || escolha.isNull()) return;
    // "year/number": the year before the slash, the number after it.
    const QStringList partes = escolha.toString().split(u'/');
    if (partes.size() != 2) return;
    bool okAno = false, okNumero = false;
    const int anoSolicitacao = partes[0].trimmed().toInt(&okAno);
    const qlonglong numeroSolicitacao = partes[1].trimmed().toLongLong(&okNumero);
    if (!okAno || !okNumero) return;

    std::unique_ptr<Query> libera(sqld::novaQuery(nullptr, sqld::sqlLiberaSolicitacao()));
    std::unique_ptr<Query> quantidade(sqld::novaQuery(nullptr, sqld::sqlAtualizaQuantidadeMaterial()));
    sqld::emTransacao([&] {
      libera->paramByName(QStringLiteral("ano_solicitacao")).setValue(anoSolicitacao);
      libera->paramByName(QStringLiteral("numero_solicitacao")).setValue(numeroSolicitacao);
      libera->paramByName(QStringLiteral("ano_processo")).setValue(anoProcesso());
      libera->paramByName(QStringLiteral("numero_processo")).setValue(numeroProcesso());
      libera->execSql();
      // The proposal rows follow the quantity of the requests left (the
      // offered quantity of open participants only).
      if (!idCotacao.isNull()) {
        quantidade->paramByName(QStringLiteral("id_cotacao_compra")).setValue(idCotacao);
        quantidade->paramByName(QStringLiteral("codigo_material")).setValue(material);
        quantidade->execSql();
      }
    });

    MontaConsultaMateriais();
    if (Q_Material->locate(QStringLiteral("codigo_material"), material)) {
      const QVariant novaQuantidade = Q_Material->fieldByName(QStringLiteral("qtde_convertida_solicitacao")).value();
      bool alterou = false;
      for (int n = 1; n <= m_numFornecedores; ++n) {
        const QString campo = colunaFornecedor(QStringLiteral("quantidade_compra"), n);
        morva::db::Field* f = Q_Material->findField(campo);
        if (!f || Q_Material->isFieldReadOnly(campo)) continue;
        Q_Material->edit();
        f->setValue(novaQuantidade);
        alterou = true;
      }
      if (alterou) PostaMaterial();
    }
  } else {
    std::unique_ptr<Query> libera(sqld::novaQuery(nullptr, sqld::sqlLiberaSolicitacoesMaterial()));
    std::unique_ptr<Query> propostas(sqld::novaQuery(nullptr, sqld::sqlExcluiPropostasMaterial()));
    std::unique_ptr<Query> totais(sqld::novaQuery(nullptr, sqld::sqlAtualizaTotaisFornecedores()));
    sqld::emTransacao([&] {
      libera->paramByName(QStringLiteral("ano_processo")).setValue(anoProcesso());
      libera->paramByName(QStringLiteral("numero_processo")).setValue(numeroProcesso());
      libera->paramByName(QStringLiteral("codigo_material")).setValue(material);
      libera->execSql();
      if (!idCotacao.isNull()) {
        propostas->paramByName(QStringLiteral("id_cotacao_compra")).setValue(idCotacao);
        propostas->paramByName(QStringLiteral("codigo_material")).setValue(material);
        propostas->execSql();
        totais->paramByName(QStringLiteral("id_cotacao_compra")).setValue(idCotacao);
        totais->execSql();
      }
    });
    MontaConsultaMateriais();
    if (Q_Material->isEmpty()) FItensRastreados = -1;
  }

  // Every participant is re-totalled and stored, then read again.
  GravaFornecedores(
      [this](int n) {
        if (!slotComFornecedor(n)) return false;
        if (const auto& g = ganchos().RetotalizaFornecedor) g(*this, n);
        return true;
      },
      true);
  OpenQueryFornecedor();
  atualizaGrades();
}

// ---------------------------------------------------------------------------
// Participants
// ---------------------------------------------------------------------------

void TF_CotacaoCompraDetalhe::btnAdicionaFornecedorClick() {
  GravaProcessoSeEditando();
  FInserindoFornecedor = true;
  std::unique_ptr<TF_Loading> espera(new TF_Loading);
  FLoading = espera.get();
  struct Depois {
    TF_CotacaoCompraDetalhe* f;
    std::unique_ptr<TF_Loading>& espera;
    ~Depois() {
      // Also when the picker fails: the screen shows what the database holds.
      f->FInserindoFornecedor = false;
      morva::ui::runGuarded(
          [this] {
            f->Recarrega();
            for (int n = 1; n <= f->NumeroFornecedores(); ++n) f->rdgFretePorContaClick(n);
            f->HabilitaDesabilitaBotaoVencedor();
          },
          f);
      espera.reset();
    }
  } depois{this, espera};
  if (const auto& g = ganchos().IncluirParticipante) g(*this);
}

void TF_CotacaoCompraDetalhe::InsereFornecedor(const QVariant& codigo_material, const QVariant& codigo_fornecedor) {
  if (idCotacaoCompra().isNull()) GravaProcessoSeEditando();
  const QVariant idCotacao = idCotacaoCompra();
  if (idCotacao.isNull()) throw morva::db::DbError(tr("O processo de compra ainda não foi gravado."));

  // 1. The next slot and the participant's key.
  qlonglong ordem = 1;
  {
    std::unique_ptr<Query> q(sqld::novaQuery(nullptr, sqld::sqlProximaOrdem()));
    q->paramByName(QStringLiteral("id_cotacao_compra")).setValue(idCotacao);
    q->open();
    ordem = q->field(0).asInteger();
  }
  const qlonglong id = morva::NextSequenceValue(QStringLiteral("MORVA_MAT.sq_cotacao_compra_fornecedor"));

  // 2 and 3. The participant (unless the supplier already takes part) and its
  // proposal rows; generating them also prices the rows a valid contract covers.
  bool inserido = false;
  sqld::emTransacao([&] {
    Q_InsereFornecedor->close();
    Q_InsereFornecedor->paramByName(QStringLiteral("codigo_fornecedor")).setValue(codigo_fornecedor);
    Q_InsereFornecedor->paramByName(QStringLiteral("codigo_empresa")).setValue(codigoEmpresa());
    Q_InsereFornecedor->paramByName(QStringLiteral("codigo_material")).setValue(codigo_material);
    Q_InsereFornecedor->paramByName(QStringLiteral("id_cotacao_compra_fornecedor")).setValue(id);
    Q_InsereFornecedor->paramByName(QStringLiteral("id_cotacao_compra")).setValue(idCotacao);
    Q_InsereFornecedor->paramByName(QStringLiteral("ordem")).setValue(ordem);
    Q_InsereFornecedor->open();
    inserido = !Q_InsereFornecedor->isEmpty() && Q_InsereFornecedor->fieldByName(QStringLiteral("inserido")).asInteger() == 1;
    Q_InsereFornecedor->close();
    if (!inserido) return;
    Q_GeraCotacao->paramByName(QStringLiteral("id_cotacao_compra")).setValue(idCotacao);
    Q_GeraCotacao->paramByName(QStringLiteral("id_cotacao_compra_fornecedor")).setValue(id);
    Q_GeraCotacao->execSql();
  });

  // 4. The process stays stored and open for editing.
  GravaProcessoSeEditando();

  // 5. The new participant's column set.
  if (!inserido) return;
  Q_TotalFornecedores->close();  // the count is read again when next asked
  CriaComponentesFornecedor(int(ordem));
  if (Slot* s = slot(int(ordem))) {
    s->btnVencedor->setEnabled(false);
    s->btnAlteraVencedor->setEnabled(false);
    s->btnEncerrarCotacao->setEnabled(true);
    s->btnAdicDocumento->setEnabled(true);
    s->btnExcDocumento->setEnabled(true);
    s->PanelFornecedorBotoes->setEnabled(true);
  }
}

void TF_CotacaoCompraDetalhe::btnExcluiFornecedorClick(int n) {
  Slot* s = slot(n);
  if (!s || !s->Q_Fornecedor->isActive() || s->Q_Fornecedor->isEmpty()) return;
  if (MainTable && MainTable->isActive() && MainTable->state() == morva::db::DataSetState::Insert) {
    Grava();
    Altera();
  }
  Query& q = *s->Q_Fornecedor;
  const QString nome = q.fieldByName(QStringLiteral("razao_social_fornecedor")).asString();
  if (!morva::ui::dialogs().confirm(tr("Deseja excluir o participante %1 ?").arg(nome))) return;

  morva::ui::WaitOverlayScope espera(new TF_Loading, this, tr("Excluindo participante. Por favor aguarde..."));
  FLoading = static_cast<TF_Loading*>(espera.overlay());
  const QVariant idCotacao = idCotacaoCompra();
  if (q.isEditing()) q.cancel();
  morva::db::applyCachedUpdates(q, morva::db::Transaction::CommitJoined, morva::db::OnSaveFailure::CancelUpdates,
                                [&] { q.deleteRow(); });
  // Only after the removal is committed: the slots left are numbered 1..N again.
  std::unique_ptr<Query> reorganiza(sqld::novaQuery(nullptr, sqld::sqlReorganizaOrdem()));
  sqld::emTransacao([&] {
    reorganiza->paramByName(QStringLiteral("id_cotacao_compra")).setValue(idCotacao);
    reorganiza->execSql();
  });
  s->pnlFornecedor->hide();
  Recarrega();
  HabilitaDesabilitaBotaoVencedor();
}

void TF_CotacaoCompraDetalhe::txtRazaoFornecedorClick(int n) {
  if (!slotComFornecedor(n)) return;
  PostaMaterial();
  if (const auto& g = ganchos().DetalhesFornecedor) g(*this, n);
  Slot* s = slot(n);
  Query* q = s->Q_Fornecedor;
  q->close();
  q->open();
  if (!q->isEmpty()) {
    s->txtRazaoFornecedor->setText(q->fieldByName(QStringLiteral("razao_social_fornecedor")).asString());
    s->txtVendedorFornecedor->setText(q->fieldByName(QStringLiteral("vendedor")).asString());
  }
}

void TF_CotacaoCompraDetalhe::btnObservacaoClick(int n) {
  if (!slotComFornecedor(n)) return;
  PostaMaterial();
  if (const auto& g = ganchos().Observacoes) g(*this, n, m_observacao);
}

void TF_CotacaoCompraDetalhe::UltimasComprasClick() {
  PostaMaterial();
  for (int n = 1; n <= m_numFornecedores; ++n)
    if (slotComFornecedor(n) && slot(n)->Q_Fornecedor->isEditing()) slot(n)->Q_Fornecedor->post();
  if (const auto& g = ganchos().UltimasCompras) g(*this);
}

// ---------------------------------------------------------------------------
// Close
// ---------------------------------------------------------------------------

void TF_CotacaoCompraDetalhe::closeEvent(QCloseEvent* event) {
  TF_DetailGrid2::closeEvent(event);
  if (!event->isAccepted()) return;
  escondeHint();
  morva::ui::runGuarded(
      [this] {
        if (m_temVencedor) return;
        if (Q_Material->isActive() && Q_Material->isEditing() && Q_Material->isModified()) Q_Material->post();
        // The form is closing: nothing shows the pivot again.
        GravaFornecedores(
            [this](int n) {
              Slot* s = slot(n);
              return s && s->Q_Fornecedor->isActive() &&
                     (s->Q_Fornecedor->isEditing() || s->Q_Fornecedor->updatesPending());
            },
            false);
      },
      this);
  emit recarregaLista();
}
