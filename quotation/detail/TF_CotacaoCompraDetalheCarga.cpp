// The quotation detail: loading a process (show), the material pivot, the
// participants of the slots, their status and the enabling by stage.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableView>
#include <QToolButton>

#include <utility>

#include "boundary/shared/SharedRoutines.h"
#include "framework/base/TF_Loading.h"
#include "framework/records/DBControls.h"
#include "platform/db/Transaction.h"
#include "platform/db/DisplayFormat.h"
#include "platform/db/UpdateSet.h"
#include "platform/i18n/NumberFormat.h"
#include "platform/ui/BusyScopes.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/grid/GridAdapter.h"
#include "quotation/detail/DetalheGlyphs.h"
#include "quotation/detail/DetalheSlot.h"
#include "quotation/detail/DetalheSql.h"
#include "quotation/detail/MaterialPivot.h"
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"
#include "quotation/records/QuotationRecords.h"

using morva::db::Query;
namespace sqld = morva::quotation::detalhe;
namespace glyphs = morva::quotation::glyphs;
using morva::quotation::colunaFornecedor;

namespace {

void corDeFundo(QWidget* w, const QColor& cor) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, cor);
  p.setColor(QPalette::Button, cor);
  w->setPalette(p);
}

QColor corJanela() { return QApplication::palette().color(QPalette::Base); }

// Fields of a slot that are written only while its participant is open.
const char* const kCamposEditaveis[] = {
    "quantidade_compra", "unidade_compra", "valor_unitario", "valor_imposto", "percentual_icms", "tipo_imposto",
    "marca", "prazo_entrega", "valor_acrescimo", "valor_desconto", "valor_icms_st"};
// Fields of a slot that are never keyed (computed or set by the database).
const char* const kCamposCalculados[] = {"quantidade", "valor_total", "valor_total_convertido", "vencedor",
                                         "encerrada", "percentual_menor_valor"};

}  // namespace

// The payment conditions of every participant read at once, and each supplier's rows of them.
struct TF_CotacaoCompraDetalhe::PrazosParticipantes {
  Query linhas;
  QHash<qlonglong, std::vector<int>> doFornecedor;
};

// ---------------------------------------------------------------------------
// The process shown (the browser's current row)
// ---------------------------------------------------------------------------

QVariant TF_CotacaoCompraDetalhe::campoProcesso(const char* nome) const {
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

void TF_CotacaoCompraDetalhe::PostaMaterial() {
  if (Q_Material->isActive() && Q_Material->isEditing()) Q_Material->post();
}

void TF_CotacaoCompraDetalhe::GravaProcessoSeEditando() {
  if (!MainTable || !MainTable->isActive() || !MainTable->isEditing()) return;
  Grava();
  Altera();
}

// ---------------------------------------------------------------------------
// Show
// ---------------------------------------------------------------------------

void TF_CotacaoCompraDetalhe::FormShow() {
  setWindowState(windowState() | Qt::WindowMaximized);
  FirstTabField = edtDescricao;
  TF_DetailGrid2::FormShow();

  morva::ui::WaitOverlayScope espera(new TF_Loading, this, tr("Carregando dados. Por favor aguarde..."));
  FLoading = static_cast<TF_Loading*>(espera.overlay());
  if (!m_observacao && ganchos().CriaObservacao) m_observacao = ganchos().CriaObservacao(*this);
  if (!m_fechamento && ganchos().CriaFechamento) m_fechamento = ganchos().CriaFechamento(*this);

  FInserindoFornecedor = false;
  FItensRastreados = -1;
  escondeHint();
  lerPermiteAlterar();
  atualizaCabecalho();
  abreParametrosDoProcesso();

  pnlFornecedor->hide();
  const int total = TotalFornecedores(true);
  for (int n = 1; n <= total; ++n) CriaComponentesFornecedor(n);
  // Slots built for another company's process may offer other formats.
  const QStringList opcoes = OpcoesFormatoEnvio();
  for (int n = 1; n <= FUltimoIndiceFornecedorCriado; ++n) {
    Slot* s = slot(n);
    if (!s || s->ComboProposta->count() == opcoes.size()) continue;
    const int i = s->ComboProposta->currentIndex();
    s->ComboProposta->clear();
    s->ComboProposta->addItems(opcoes);
    s->ComboProposta->setCurrentIndex(qMin(i, s->ComboProposta->count() - 1));
  }

  MontaConsultaMateriais();
  OpenQueryFornecedor();
  for (int n = 1; n <= m_numFornecedores; ++n) rdgFretePorContaClick(n);

  aplicaEstagio();

  Q_Dados_Empresa->close();
  Q_Dados_Empresa->paramByName(QStringLiteral("codigo_empresa")).setValue(codigoEmpresa());
  Q_Dados_Empresa->open();
  SpeedButton3Click();
}

void TF_CotacaoCompraDetalhe::lerPermiteAlterar() {
  Query q;
  q.setDatabaseName(QString::fromLatin1(morva::kDatabaseAlias));
  q.setSql(sqld::sqlPermiteAlterar());
  q.open();
  v_permiteAlterar = q.isEmpty() ? 0 : int(q.field(0).asInteger());
}

// The company's parameters, read once per showing. The quotation's
// conversion flag is read by MontaConsultaMateriais, which binds it.
void TF_CotacaoCompraDetalhe::abreParametrosDoProcesso() {
  Q_Parametros->close();
  Q_Parametros->paramByName(QStringLiteral("codigo_empresa")).setValue(codigoEmpresa());
  Q_Parametros->open();
  const bool tem = !Q_Parametros->isEmpty();
  auto inteiro = [&](const char* campo) {
    return tem ? int(Q_Parametros->fieldByName(QLatin1String(campo)).asInteger()) : 0;
  };
  m_variosVencedores = inteiro("permite_varios_vencedores") != 0;
  m_utilizaProcessoWeb = inteiro("utiliza_processo_web");
  m_utilizaNormativaBrc = inteiro("utiliza_normativa_brc") == 1;
  m_metodoPrazoEntrega =
      tem ? Q_Parametros->fieldByName(QStringLiteral("metodo_calc_prazo_entrega_oc")).asString() : QString();
}

void TF_CotacaoCompraDetalhe::atualizaCabecalho() {
  edtProcessoCompra->setText(campoProcesso("processo_compra").toString());
  edtDescricao->setDataSource(MainTable.data(), QStringLiteral("descricao"));
  edtLocalEntrega->setDataSource(MainTable.data(), QStringLiteral("sequencial_local_entrega"));
  edtDescricaoLocal->setText(campoProcesso("descricao_local").toString());
  const QDateTime abertura = dataAbertura();
  edtDataAbertura->setText(abertura.isValid() ? abertura.date().toString(QStringLiteral("dd/MM/yyyy")) : QString());
  edtOrdemCompra->setText(campoProcesso("ordem_compra").toString());
  const bool redespacho = campoProcesso("redespacho").toInt() == 1;
  chkRedespacho->setChecked(redespacho);
  edtDestino->setText(morva::GetCompanyName(codigoEmpresa().toDouble()));
  lblDestino->setVisible(redespacho);
  edtDestino->setVisible(redespacho);
}

QStringList TF_CotacaoCompraDetalhe::OpcoesFormatoEnvio() const {
  QStringList itens{tr("Impresso"), tr("E-Mail")};
  if (m_utilizaProcessoWeb != 0) itens << tr("Web");
  return itens;
}

// ---------------------------------------------------------------------------
// Participants and slots
// ---------------------------------------------------------------------------

int TF_CotacaoCompraDetalhe::TotalFornecedores(bool AForcaAtualizacao) {
  if (AForcaAtualizacao || !Q_TotalFornecedores->isActive()) {
    Q_TotalFornecedores->close();
    Q_TotalFornecedores->paramByName(QStringLiteral("ano_processo")).setValue(anoProcesso());
    Q_TotalFornecedores->paramByName(QStringLiteral("numero_processo")).setValue(numeroProcesso());
    Q_TotalFornecedores->open();
  }
  const qlonglong total =
      Q_TotalFornecedores->isEmpty() ? 0 : Q_TotalFornecedores->fieldByName(QStringLiteral("total")).asInteger();
  return total < 1 ? 0 : int(total);
}

void TF_CotacaoCompraDetalhe::CriaComponentesFornecedor(int n) {
  if (n < 1 || slot(n)) return;
  Q_Material->close();
  if (int(m_slots.size()) < n) m_slots.resize(size_t(n));
  m_slots[size_t(n - 1)] = buildSlot(n, pnlFornecedores);
  Slot* s = slot(n);
  s->pnlFornecedor->hide();
  s->pnlFornecedor->setProperty("tag", -1);
  s->ComboProposta->addItems(OpcoesFormatoEnvio());
  s->btnAlteraVencedor->setVisible(m_variosVencedores);
  FUltimoIndiceFornecedorCriado = qMax(FUltimoIndiceFornecedorCriado + 1, n);
  pnlFornecedores->update();
}

void TF_CotacaoCompraDetalhe::OpenQueryFornecedor() {
  for (int n = 1; n <= FUltimoIndiceFornecedorCriado; ++n)
    if (Slot* s = slot(n)) s->pnlFornecedor->hide();
  m_numFornecedores = TotalFornecedores(false);
  for (int n = 1; n <= m_numFornecedores; ++n) CriaComponentesFornecedor(n);
  const bool web = m_utilizaProcessoWeb == 1;
  // Every participant and every participant's payment conditions in one
  // statement each; the slots take their rows from them.
  Query participantes;
  PrazosParticipantes prazos;
  std::vector<std::vector<int>> linhaDoSlot(size_t(m_numFornecedores) + 1);
  if (m_numFornecedores > 0) {
    for (Query* q : {&participantes, &prazos.linhas}) {
      q->setDatabaseName(QString::fromLatin1(morva::kDatabaseAlias));
      q->setSql(q == &participantes ? sqld::sqlFornecedores() : sqld::sqlPrazosParticipantes());
      q->paramByName(QStringLiteral("ano_processo")).setValue(anoProcesso());
      q->paramByName(QStringLiteral("numero_processo")).setValue(numeroProcesso());
      q->open();
    }
    const int ordem = participantes.fieldByName(QStringLiteral("ordem")).index();
    for (int r = 0; r < participantes.recordCount(); ++r) {
      const int n = participantes.value(r, ordem).toInt();
      if (n >= 1 && n <= m_numFornecedores) linhaDoSlot[size_t(n)].push_back(r);
    }
    const int participante = prazos.linhas.fieldByName(QStringLiteral("codigo_participante")).index();
    for (int r = 0; r < prazos.linhas.recordCount(); ++r)
      prazos.doFornecedor[prazos.linhas.value(r, participante).toLongLong()].push_back(r);
    m_prazos = &prazos;
  }
  struct Fim {
    const PrazosParticipantes*& prazos;
    ~Fim() { prazos = nullptr; }
  } fim{m_prazos};
  try {
    for (int n = 1; n <= m_numFornecedores; ++n) {
      Slot* s = slot(n);
      Query* q = s->Q_Fornecedor;
      q->close();
      q->paramByName(QStringLiteral("ano_processo")).setValue(anoProcesso());
      q->paramByName(QStringLiteral("numero_processo")).setValue(numeroProcesso());
      q->paramByName(QStringLiteral("ordem")).setValue(n);
      s->abrindo = true;
      try {
        q->openFrom(participantes, linhaDoSlot[size_t(n)]);
      } catch (...) {
        s->abrindo = false;
        throw;
      }
      s->abrindo = false;
      if (!q->isEmpty()) {
        s->txtRazaoFornecedor->setText(q->fieldByName(QStringLiteral("razao_social_fornecedor")).asString());
        s->txtVendedorFornecedor->setText(q->fieldByName(QStringLiteral("vendedor")).asString());
        s->PanelFornecedorBotoes->show();
        s->PanelFornecedorCotacao->show();
        s->imgFornecedor->show();
        s->pnlFornecedor->show();
        const QString tipo = q->fieldByName(QStringLiteral("tipo_envio_proposta")).asString();
        int i = -1;
        if (tipo == QLatin1String("I")) i = 0;
        else if (tipo == QLatin1String("E")) i = 1;
        else if (tipo == QLatin1String("W")) i = web ? 2 : 1;
        if (i >= 0 && i < s->ComboProposta->count()) s->ComboProposta->setCurrentIndex(i);
        ComboPropostaClick(n);
      } else {
        s->txtRazaoFornecedor->clear();
        s->txtVendedorFornecedor->clear();
        s->PanelFornecedorBotoes->hide();
        s->PanelFornecedorCotacao->hide();
        s->imgFornecedor->hide();
        s->pnlFornecedor->hide();
      }
    }
  } catch (...) {
    layoutSlots();
    throw;
  }
  layoutSlots();
}

void TF_CotacaoCompraDetalhe::Q_FornecedorAfterOpen(int n) {
  Slot* s = slot(n);
  if (!s) return;
  Query* q = s->Q_Fornecedor;
  for (const char* campo : {"desconto", "acrescimo", "valor_frete", "valor_total"})
    q->setDisplayFormat(QLatin1String(campo), QStringLiteral(",0.00"));
  const QColor cor = corSlot(n);
  s->pnlFornecedor->setAutoFillBackground(true);
  {
    QPalette p = s->pnlFornecedor->palette();
    p.setColor(QPalette::Window, cor);
    s->pnlFornecedor->setPalette(p);
  }
  if (q->isEmpty()) {
    s->situacao = -1;
    s->imgFornecedor->clear();
    s->imgFornecedor->setToolTip(QString());
    s->lblCreditoFornecedor->hide();
    s->pnlFornecedor->setProperty("tag", -1);
    return;
  }
  const QVariant fornecedor = q->fieldByName(QStringLiteral("codigo_fornecedor")).value();

  Query* p = s->Q_PrazoPagamento;
  p->close();
  p->paramByName(QStringLiteral("codigo_fornecedor")).setValue(fornecedor);
  if (m_prazos)
    p->openFrom(m_prazos->linhas, m_prazos->doFornecedor.value(fornecedor.toLongLong()));
  else
    p->open();

  s->txtPrazoEntrega->setText(morva::quotation::metodoPrazoEntregaTexto(m_metodoPrazoEntrega));

  const bool encerrada = q->fieldByName(QStringLiteral("encerrada")).asInteger() == 1;
  // 0 open (not invited), 1 invited, 2 finished on the web, 3 closed.
  const int situacao = int(morva::quotation::estagioParticipante(
      int(q->fieldByName(QStringLiteral("enviou_proposta")).asInteger()),
      int(q->fieldByName(QStringLiteral("encerrada_web")).asInteger()), encerrada ? 1 : 0));
  QWidget* bloqueaveis[] = {s->edtLocalEntrega, s->btnLocalEntrega, s->edtMoeda,          s->btnMoeda,
                            s->edtObservacao,   s->edtValorFrete,   s->edtValidade,       s->rdgFretePorConta,
                            s->ComboProposta,   s->btnEnviarProposta, s->btnExcluiFornecedor, s->btnAdicDocumento,
                            s->btnExcDocumento};
  QWidget* coloridos[] = {s->edtLocalEntrega, s->edtMoeda, s->edtObservacao, s->edtValorFrete, s->edtValidade};
  QWidget* prazos[] = {s->edtPrazoEntrega, s->cmbPrazoPagamento};
  if (encerrada) {
    for (QWidget* w : bloqueaveis) w->setEnabled(false);
    for (QWidget* w : coloridos) corDeFundo(w, cor);
    // Lead time and payment condition stay open to users allowed to extend them.
    const bool permite = v_permiteAlterar != 0;
    for (QWidget* w : prazos) {
      w->setEnabled(permite);
      corDeFundo(w, permite ? corJanela() : cor);
    }
  } else {
    for (QWidget* w : bloqueaveis) w->setEnabled(true);
    for (QWidget* w : coloridos) corDeFundo(w, corJanela());
    for (QWidget* w : prazos) {
      w->setEnabled(true);
      corDeFundo(w, corJanela());
    }
    s->edtValorFrete->setEnabled(morva::quotation::freteDigitavel(q->fieldByName(QStringLiteral("tipo_frete")).asString()));
  }
  if (situacao != s->situacao) {
    s->situacao = situacao;
    s->btnEncerrarCotacao->setIcon(encerrada ? glyphs::desfazer() : glyphs::encerrar());
    switch (situacao) {
      case 1: s->imgFornecedor->setPixmap(glyphs::convidado()); break;
      case 2: s->imgFornecedor->setPixmap(glyphs::finalizadoWeb()); break;
      case 3: s->imgFornecedor->setPixmap(glyphs::cotacaoEncerrada(cor)); break;
      default: s->imgFornecedor->clear(); break;
    }
    // Caption and hint follow the state (their bindings read it at every language change).
    morva::i18n::FormTexts::applyCaption(s->btnEncerrarCotacao, textoEncerrarCotacao(situacao));
    s->imgFornecedor->setToolTip(hintSituacao(situacao));
  }
  s->lblCreditoFornecedor->setVisible(q->fieldByName(QStringLiteral("tem_credito")).asFloat() > 0);

  // The column's tag: the supplier's food-safety approval in force.
  const int tag = fornecedor.toDouble() > 0 ? int(q->fieldByName(QStringLiteral("homologacao_brc")).asInteger()) : -1;
  s->pnlFornecedor->setProperty("tag", tag);
  atualizaRotulosFornecedor(n);
}

void TF_CotacaoCompraDetalhe::rdgFretePorContaClick(int n) {
  Slot* s = slot(n);
  if (!s || !s->Q_Fornecedor->isActive() || s->Q_Fornecedor->isEmpty()) return;
  Query* q = s->Q_Fornecedor;
  const bool aberta = q->fieldByName(QStringLiteral("encerrada")).asInteger() != 1;
  const bool destinatario = s->rbDestinatario->isChecked();
  if (destinatario) {
    s->edtValorFrete->setEnabled(aberta);
    if (aberta) corDeFundo(s->edtValorFrete, corJanela());
  } else {
    if (q->isEditing() && q->fieldByName(QStringLiteral("valor_frete")).asFloat() != 0)
      q->fieldByName(QStringLiteral("valor_frete")).setValue(0.0);
    s->edtValorFrete->setEnabled(false);
    corDeFundo(s->edtValorFrete, QApplication::palette().color(QPalette::Window));
  }
  if (q->isEditing())
    if (const auto& g = ganchos().RetotalizaFornecedor) g(*this, n);
}

void TF_CotacaoCompraDetalhe::ComboPropostaClick(int n) {
  if (const auto& g = ganchos().FormatoEnvioAlterado) g(*this, n);
}

// Stores a participant: its cached change goes to the database in a
// transaction (joined when one is open); on failure the transaction is rolled
// back and the participant stays in edit state with the user's input.
void TF_CotacaoCompraDetalhe::GravaFornecedor(int n) {
  Slot* s = slot(n);
  if (!s || !s->Q_Fornecedor->isActive()) return;
  Query& q = *s->Q_Fornecedor;
  if (q.isEditing()) {
    q.post();  // the post-store step writes it
    return;
  }
  if (!q.updatesPending()) return;
  const bool prazoAlterado = [&] {
    if (q.isEmpty()) return false;
    for (const char* c : {"prazo_entrega", "id_condicao_pagamento_compra"}) {
      const morva::db::Field& f = q.fieldByName(QLatin1String(c));
      if (f.value() != f.oldValue()) return true;
    }
    return false;
  }();
  // On failure the user's input stays, in edit state.
  morva::db::applyCachedUpdates(q, morva::db::Transaction::CommitJoined, morva::db::OnSaveFailure::GiveBackEdit,
                                {}, [&] {
                                  if (!prazoAlterado || !m_temOrdemCompra) return;
                                  Query a;
                                  a.setDatabaseName(QString::fromLatin1(morva::kDatabaseAlias));
                                  a.setSql(sqld::sqlAlterarOrdemCompra());
                                  a.paramByName(QStringLiteral("ano_processo")).setValue(anoProcesso());
                                  a.paramByName(QStringLiteral("numero_processo")).setValue(numeroProcesso());
                                  a.execSql();
                                });
  if (m_recargaMaterialAdiada > 0) {
    m_materialARecarregar = true;
  } else if (Q_Material->isActive()) {
    Q_Material->close();
    Q_Material->open();
  }
}

void TF_CotacaoCompraDetalhe::GravaFornecedores(const std::function<bool(int)>& grava, bool recarregar) {
  const auto recarregaSeDevido = [this, recarregar] {
    const bool devido = std::exchange(m_materialARecarregar, false);
    if (recarregar && devido && Q_Material->isActive()) {
      Q_Material->close();
      Q_Material->open();
    }
  };
  ++m_recargaMaterialAdiada;
  try {
    for (int n = 1; n <= m_numFornecedores; ++n)
      if (grava(n)) GravaFornecedor(n);
  } catch (...) {
    --m_recargaMaterialAdiada;
    // What was stored before the failure is shown; the failure goes on.
    try {
      recarregaSeDevido();
    } catch (...) {
    }
    throw;
  }
  --m_recargaMaterialAdiada;
  recarregaSeDevido();
}

// ---------------------------------------------------------------------------
// The material pivot
// ---------------------------------------------------------------------------

void TF_CotacaoCompraDetalhe::MontaConsultaMateriais() {
  const int total = TotalFornecedores(false);
  for (int n = 1; n <= total; ++n) CriaComponentesFornecedor(n);
  m_numFornecedores = total;
  m_converter.clear();
  if (total > 0) {
    Q_VerificaConversao->close();
    Q_VerificaConversao->paramByName(QStringLiteral("id_cotacao_compra")).setValue(idCotacaoCompra());
    Q_VerificaConversao->open();
    m_converter = Q_VerificaConversao->isEmpty()
                      ? QStringLiteral("N")
                      : Q_VerificaConversao->fieldByName(QStringLiteral("converter")).asString();
  }
  FConsultandoMaterial = true;
  escondeHint();
  m_solicitantes.clear();
  // The grids see the new pivot once, when it is open and prepared.
  Q_Material->disableControls();
  try {
    morva::quotation::AbreConsultaMateriais(*Q_Material, total, anoProcesso(), numeroProcesso(), dataAbertura(),
                                            m_converter);
  } catch (...) {
    Q_Material->enableControls();
    throw;
  }
  Q_Material->enableControls();
}

void TF_CotacaoCompraDetalhe::Q_MaterialAfterOpen() {
  Query* m = Q_Material;
  // Where the winner marks are, for the cell colours painted from now on.
  const auto indice = [m](const QString& campo) {
    const morva::db::Field* f = m->findField(campo);
    return f ? f->index() : -1;
  };
  m_colunaVencedor = indice(QStringLiteral("vencedor"));
  for (int n = 1; n <= FUltimoIndiceFornecedorCriado; ++n)
    if (Slot* s = slot(n)) s->colunaVencedor = indice(colunaFornecedor(QStringLiteral("vencedor"), n));
  if (FInserindoFornecedor) return;
  for (const char* c : {"menor_valor", "total_menor_valor", "valor_ultima_compra"})
    m->setDisplayFormat(QLatin1String(c), QStringLiteral(",0.00"));
  for (int n = 1; n <= m_numFornecedores; ++n) {
    for (const char* c : {"valor_imposto", "percentual_icms", "valor_total", "valor_acrescimo", "valor_desconto",
                          "valor_icms_st", "valor_total_convertido"})
      m->setDisplayFormat(colunaFornecedor(QLatin1String(c), n), QStringLiteral(",0.00"));
    m->setDisplayFormat(colunaFornecedor(QStringLiteral("valor_unitario"), n), QStringLiteral(",0.00000"));
    // Writable only while the participant's proposal is open.
    bool aberta = false;
    if (morva::db::Field* f = m->findField(colunaFornecedor(QStringLiteral("encerrada"), n))) {
      for (int r = 0; r < m->recordCount(); ++r) {
        const QVariant v = m->value(r, f->index());
        if (!v.isNull() && v.isValid()) {
          aberta = v.toDouble() <= 0;
          break;
        }
      }
    }
    for (const char* c : kCamposEditaveis) m->setFieldReadOnly(colunaFornecedor(QLatin1String(c), n), !aberta);
    for (const char* c : kCamposCalculados) m->setFieldReadOnly(colunaFornecedor(QLatin1String(c), n), true);
  }
  if (!m_utilizaNormativaBrc || m->isEmpty()) {
    imgBRCFOOD->hide();
    FItensRastreados = -1;
  } else {
    const int itens = int(m->fieldByName(QStringLiteral("itens_brc_rastreado")).asInteger());
    imgBRCFOOD->setVisible(itens > 0);
    FItensRastreados = itens;
  }
  FConsultandoMaterial = false;
  atualizaGrades();
}

void TF_CotacaoCompraDetalhe::atualizaGrades() {
  const bool ativo = Q_Material->isActive();
  const int materiais = ativo ? Q_Material->recordCount() : 0;
  m_rodapeMaterial->setText(materiais == 1 ? tr("1 material") : tr("%1 materiais").arg(materiais));
  const double total = ativo && materiais > 0 ? Q_Material->fieldByName(QStringLiteral("total_menor_valor")).asFloat() : 0;
  lblTotalValorIdeal->setText(morva::i18n::formatFloat(QStringLiteral(",0.00"), total));
  for (int n = 1; n <= FUltimoIndiceFornecedorCriado; ++n) {
    Slot* s = slot(n);
    if (!s) continue;
    s->btnAlteraVencedor->setVisible(m_variosVencedores);
    double soma = 0;
    if (ativo && n <= m_numFornecedores) {
      if (morva::db::Field* f = Q_Material->findField(colunaFornecedor(QStringLiteral("valor_total"), n)))
        for (int r = 0; r < materiais; ++r) soma += Q_Material->value(r, f->index()).toDouble();
    }
    s->rodape->setText(morva::i18n::formatFloat(QStringLiteral(",0.00"), soma));
  }
  for (const auto& g : m_grades)
    if (g) g->viewport()->update();
}

void TF_CotacaoCompraDetalhe::Atualiza() {
  morva::ui::WaitOverlayScope espera(new TF_Loading, this, tr("Carregando dados. Por favor aguarde..."));
  FLoading = static_cast<TF_Loading*>(espera.overlay());
  Recarrega();
}

void TF_CotacaoCompraDetalhe::Recarrega() {
  TotalFornecedores(true);
  MontaConsultaMateriais();  // the slot grids are refreshed when the pivot opens
  OpenQueryFornecedor();
}

// ---------------------------------------------------------------------------
// Enabling by stage
// ---------------------------------------------------------------------------

void TF_CotacaoCompraDetalhe::HabilitaDesabilitaBotaoVencedor() {
  int participantes = 0;
  int encerrados = 0;
  for (int n = 1; n <= FUltimoIndiceFornecedorCriado; ++n) {
    if (!slotComFornecedor(n)) continue;
    ++participantes;
    if (slot(n)->Q_Fornecedor->fieldByName(QStringLiteral("encerrada")).asInteger() == 1) ++encerrados;
  }
  const bool todosEncerrados = participantes > 0 && encerrados == participantes;
  b_vencedor->setEnabled(todosEncerrados);
  b_AdicionaSolicitacao->setEnabled(!todosEncerrados);
  b_ExcluiSolicitacao->setEnabled(!todosEncerrados);
}

void TF_CotacaoCompraDetalhe::aplicaEstagio() {
  morva::i18n::FormTexts& t = texts();
  Q_ExisteOrdemCompra->close();
  Q_ExisteOrdemCompra->paramByName(QStringLiteral("ano_processo")).setValue(anoProcesso());
  Q_ExisteOrdemCompra->paramByName(QStringLiteral("numero_processo")).setValue(numeroProcesso());
  Q_ExisteOrdemCompra->open();
  m_temOrdemCompra = !Q_ExisteOrdemCompra->isEmpty();
  Q_ExisteVencedor->close();
  Q_ExisteVencedor->paramByName(QStringLiteral("id_cotacao_compra")).setValue(idCotacaoCompra());
  Q_ExisteVencedor->open();
  m_temVencedor = !Q_ExisteVencedor->isEmpty();

  if (m_temOrdemCompra) {
    b_EnviarConvite->setEnabled(false);
    btnAdicionaFornecedor->setEnabled(false);
    b_AdicionaSolicitacao->setEnabled(false);
    b_ExcluiSolicitacao->setEnabled(false);
    chkRedespacho->setEnabled(false);
    b_vencedor->setEnabled(false);
    t.caption(b_vencedor, [] { return tr("Limpar Venced&or"); });
    for (int n = 1; n <= FUltimoIndiceFornecedorCriado; ++n) {
      if (Slot* s = slot(n)) {
        s->btnVencedor->setEnabled(false);
        s->btnAlteraVencedor->setEnabled(false);
        s->btnEncerrarCotacao->setEnabled(false);
      }
    }
    b_FecharCotacao->setEnabled(true);
    t.caption(b_FecharCotacao, [] { return tr("&Reabrir Compra"); });
    lblOrdemCompra->show();
    edtOrdemCompra->show();
    return;
  }

  t.caption(b_FecharCotacao, [] { return tr("&Fechar Compra"); });
  for (int n = 1; n <= FUltimoIndiceFornecedorCriado; ++n)
    if (Slot* s = slot(n)) s->PanelFornecedorBotoes->setEnabled(true);
  chkRedespacho->setEnabled(true);
  lblOrdemCompra->hide();
  edtOrdemCompra->hide();
  HabilitaDesabilitaBotaoVencedor();
  if (m_temVencedor) {
    t.caption(b_vencedor, [] { return tr("Limpar Venced&or"); });
    b_FecharCotacao->setEnabled(true);
    b_EnviarConvite->setEnabled(false);
    btnAdicionaFornecedor->setEnabled(false);
  } else {
    t.caption(b_vencedor, [] { return tr("&Obter Vencedor"); });
    b_FecharCotacao->setEnabled(false);
    b_EnviarConvite->setEnabled(true);
    btnAdicionaFornecedor->setEnabled(true);
  }
  for (int n = 1; n <= FUltimoIndiceFornecedorCriado; ++n) {
    if (Slot* s = slot(n)) {
      s->btnVencedor->setEnabled(m_temVencedor);
      s->btnAlteraVencedor->setEnabled(m_temVencedor);
      s->btnEncerrarCotacao->setEnabled(!m_temVencedor);
    }
  }
}
