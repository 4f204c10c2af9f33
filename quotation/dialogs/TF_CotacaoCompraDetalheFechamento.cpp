/*
 * Shows the purchase orders of a closed quotation, one tab per order. Changing tabs closes the
 * header, item and installment queries, then reopens them with the year and number parsed from the
 * tab text, and refills the read-only header and totals fields. Installments use cached updates
 * through Upd_CondicaoPagamento, and every post first passes through validaVencimento. Both
 * commands run verificaProcesso and their database changes inside one applyCachedUpdates call on
 * the context record. A scope guard puts situacao_compra back unless that call returned normally.
 */
#include "quotation/dialogs/TF_CotacaoCompraDetalheFechamento.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <memory>
#include <optional>

#include "boundary/shared/SharedRoutines.h"
#include "platform/db/Bind.h"
#include "platform/db/DisplayFormat.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSet.h"
#include "platform/i18n/NumberFormat.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/grid/GridAdapter.h"
#include "quotation/dialogs/FechamentoSql.h"
#include "quotation/dialogs/TF_CotacaoCompraDetalheFechamentoCondicao.h"
#include "quotation/records/QuotationRecords.h"

using morva::db::Query;
using morva::quotation::dialogos::EstadoFechamento;
using morva::ui::connectGuarded;
namespace sql = morva::quotation::fechamento;
namespace regras = morva::quotation::dialogos;

namespace {

// Turns a Latin-1 field or parameter name into a QString; every field lookup and bind in this file
// goes through it.
QString k(const char* nome) { return QString::fromLatin1(nome); }

// Money display pattern with a thousands separator and two decimals, shared by the item values,
// the installment value and the totals fields.
constexpr char kMoeda[] = ",0.00";

// Every header and totals field is built here, so none of them accepts typing.
QLineEdit* campoLeitura(QWidget* parent, const char* nome) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QString::fromLatin1(nome));
  e->setReadOnly(true);
  return e;
}

// Gives the record its status label back after a command that failed.
void devolveSituacao(morva::db::Query& registro, const QVariant& antes) {
  // A closed or empty record has no row to give the label back to, so it is left alone.
  if (!registro.isActive() || registro.isEmpty()) return;
  morva::db::Field& f = registro.fieldByName(QStringLiteral("situacao_compra"));
  // When the label did not change, the record is not put into edit, so a command that failed
  // before gravaSituacao leaves the record's state as it was.
  if (f.value() == antes) return;
  if (!registro.isEditing()) registro.edit();
  f.setValue(antes);
}

QString valorTexto(const QVariant& v) {
  // An invalid or null value shows as an empty field rather than 0.00, for example when no order
  // is loaded and campoOrdem returns an empty QVariant.
  if (!v.isValid() || v.isNull()) return {};
  return morva::i18n::formatFloat(QString::fromLatin1(kMoeda), v.toDouble());
}

}  // namespace

// The queries are parented to the form. The display formats are set before buildForm adds the grid
// columns, and the installment dialog is built last, sharing Q_CondicaoPagamento.
TF_CotacaoCompraDetalheFechamento::TF_CotacaoCompraDetalheFechamento(
    const morva::quotation::ContextoFechamento& contexto, QWidget* parent)
    : TF_Single_Form5(parent), m_contexto(contexto) {
  setObjectName(QStringLiteral("F_CotacaoCompraDetalheFechamento"));
  texts().caption(this, [] { return tr("Fechamento Cotação de Compra"); });

  Q_OrdemCompra = morva::sessionQuery(this, sql::sqlOrdemCompra(), QStringLiteral("Q_OrdemCompra"));
  Q_Materiais = morva::sessionQuery(this, sql::sqlMateriais(), QStringLiteral("Q_Materiais"));
  Q_CondicaoPagamento = morva::sessionQuery(this, sql::sqlCondicaoPagamento(), QStringLiteral("Q_CondicaoPagamento"));
  Upd_CondicaoPagamento = new morva::db::UpdateSet(this);
  Upd_CondicaoPagamento->setObjectName(QStringLiteral("Upd_CondicaoPagamento"));
  Upd_CondicaoPagamento->setModifySql(sql::sqlCondicaoPagamentoModify());
  // With cached updates on, posts to the installments stay in the query and are written through
  // the modify SQL of Upd_CondicaoPagamento.
  Q_CondicaoPagamento->setCachedUpdates(true);
  Q_CondicaoPagamento->setUpdateObject(Upd_CondicaoPagamento);
  // Each installment post runs validaVencimento first, which may stop the post or replace
  // DATA_VENCIMENTO before it completes.
  Q_CondicaoPagamento->beforePost = [this](Query&) { validaVencimento(); };
  Q_ValidaTotalOC = morva::sessionQuery(this, sql::sqlValidaTotalOC(), QStringLiteral("Q_ValidaTotalOC"));
  Q_ExisteOrdemCompra =
      morva::sessionQuery(this, sql::sqlExisteOrdemCompra(), QStringLiteral("Q_ExisteOrdemCompra"));
  // Percentages, values, quantity and ST share the money format. The unit price gets five decimals
  // so small unit prices keep their precision on screen.
  for (const char* f : {"percentual_icms", "percentual_ipi", "valor", "quantidade", "valor_icms_st"})
    Q_Materiais->setDisplayFormat(k(f), k(kMoeda));
  Q_Materiais->setDisplayFormat(k("valor_unitario"), QStringLiteral(",0.00000"));
  Q_CondicaoPagamento->setDisplayFormat(k("valor_parcela"), k(kMoeda));

  buildForm();
  // The installment dialog is bound to the same query shown in cxGridParcelas, so what it posts
  // shows up in the grid and in the total label.
  m_condicao = new TF_CotacaoCompraDetalheFechamentoCondicao(this, Q_CondicaoPagamento);
}

TF_CotacaoCompraDetalheFechamento::~TF_CotacaoCompraDetalheFechamento() = default;

void TF_CotacaoCompraDetalheFechamento::buildForm() {
  b_DesfazerFechamento = addToolButton(QStringLiteral("b_DesfazerFechamento"));
  b_EnviarAprovacao = addToolButton(QStringLiteral("b_EnviarAprovacao"));
  for (QToolButton* b : {b_DesfazerFechamento, b_EnviarAprovacao}) b->setFixedWidth(150);
  texts().caption(b_DesfazerFechamento, [] { return tr("&Desfazer Fechamento"); });
  texts().caption(b_EnviarAprovacao, [] { return tr("&Enviar Aprovação"); });
  texts().hint(b_EnviarAprovacao, [] { return tr("Enviar para Aprovação"); });
  connectGuarded(b_DesfazerFechamento, &QToolButton::clicked, this,
                 &TF_CotacaoCompraDetalheFechamento::b_DesfazerFechamentoClick);
  connectGuarded(b_EnviarAprovacao, &QToolButton::clicked, this,
                 &TF_CotacaoCompraDetalheFechamento::b_EnviarAprovacaoClick);

  auto* corpo = new QVBoxLayout(clientArea());
  corpo->setContentsMargins(6, 4, 6, 6);
  tabOC = new QTabBar(clientArea());
  tabOC->setObjectName(QStringLiteral("tabOC"));
  tabOC->setExpanding(false);
  corpo->addWidget(tabOC);
  // Every tab change reloads that tab's order. PreencheOrdens and selecionaAba block this signal
  // and load on their own terms.
  connectGuarded(tabOC, &QTabBar::currentChanged, this, [this](int i) { carregaAba(i); });

  // Header of the order.
  auto* cabecalho = new QGridLayout;
  struct Campo {
    QLineEdit** edit;
    const char* nome;
    morva::i18n::TextSource titulo;
  };
  const Campo campos[] = {
      {&edtOC, "edtOC", [] { return tr("OC"); }},
      {&edtProcesso, "edtProcesso", [] { return tr("Processo"); }},
      {&edtFornecedor, "edtFornecedor", [] { return tr("Fornecedor"); }},
      {&edtMoeda, "edtMoeda", [] { return tr("Moeda"); }},
      {&edtTipoFrete, "edtTipoFrete", [] { return tr("Tipo Frete"); }},
      {&edtPrazoEntrega, "edtPrazoEntrega", [] { return tr("Prazo Entrega"); }},
      {&edtDataEmissao, "edtDataEmissao", [] { return tr("Data Emissão OC"); }},
      {&edtPrevisaoEntrega, "edtPrevisaoEntrega", [] { return tr("Previsão Entrega"); }},
  };
  int i = 0;
  for (const Campo& c : campos) {
    auto* l = new QLabel(clientArea());
    texts().caption(l, c.titulo);
    *c.edit = campoLeitura(clientArea(), c.nome);
    // Two rows of four fields, each label above its field: label row (i/4)*2, field row one below,
    // column i%4. For example, i=5 (Prazo Entrega) puts the label at row 2 and the field at row 3,
    // column 1.
    cabecalho->addWidget(l, (i / 4) * 2, i % 4);
    cabecalho->addWidget(*c.edit, (i / 4) * 2 + 1, i % 4);
    ++i;
  }
  // Column 2 holds Fornecedor (i=2) and Data Emissão OC (i=6), so it gets the extra width.
  cabecalho->setColumnStretch(2, 2);
  corpo->addLayout(cabecalho);

  auto* meio = new QHBoxLayout;
  auto* obs = new QGroupBox(clientArea());
  obs->setObjectName(QStringLiteral("gbObservacao"));
  texts().caption(obs, [] { return tr("Observação"); });
  memoObservacao = new QPlainTextEdit(obs);
  memoObservacao->setObjectName(QStringLiteral("memoObservacao"));
  memoObservacao->setReadOnly(true);
  (new QVBoxLayout(obs))->addWidget(memoObservacao);
  meio->addWidget(obs, 1);

  auto* condicao = new QGroupBox(clientArea());
  condicao->setObjectName(QStringLiteral("gbCondicaoPagamento"));
  texts().caption(condicao, [] { return tr("Condição Pagamento"); });
  auto* lc = new QGridLayout(condicao);
  edtCondicaoPagamento = campoLeitura(condicao, "edtCondicaoPagamento");
  lc->addWidget(edtCondicaoPagamento, 0, 0, 1, 2);
  cxGridParcelas = new QTableView(condicao);
  cxGridParcelas->setObjectName(QStringLiteral("cxGridParcelas"));
  cxGridParcelas->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cxGridParcelas->verticalHeader()->hide();
  cxGridParcelas->setMinimumHeight(90);
  lc->addWidget(cxGridParcelas, 1, 0);
  b_AlterarVencimentos = new QToolButton(condicao);
  b_AlterarVencimentos->setObjectName(QStringLiteral("b_AlterarVencimentos"));
  b_AlterarVencimentos->setToolButtonStyle(Qt::ToolButtonTextOnly);
  texts().caption(b_AlterarVencimentos, [] { return tr("Alterar Vencimentos"); });
  connectGuarded(b_AlterarVencimentos, &QToolButton::clicked, this,
                 &TF_CotacaoCompraDetalheFechamento::b_AlterarVencimentosClick);
  lc->addWidget(b_AlterarVencimentos, 1, 1, Qt::AlignTop);
  lblTotalParcelas = new QLabel(condicao);
  lblTotalParcelas->setObjectName(QStringLiteral("lblTotalParcelas"));
  lblTotalParcelas->setAlignment(Qt::AlignRight);
  lc->addWidget(lblTotalParcelas, 2, 0);
  meio->addWidget(condicao, 1);
  corpo->addLayout(meio, 1);

  m_gradeParcelas = new morva::ui::GridAdapter(cxGridParcelas, Q_CondicaoPagamento);
  m_gradeParcelas->setParent(this);
  // Both installment columns are read-only in the grid; due dates and values change only through
  // the Alterar Vencimentos dialog.
  auto& vencimento = m_gradeParcelas->addColumn(k("DATA_VENCIMENTO"), [] { return tr("Data Pagamento"); });
  vencimento.readOnly = true;
  vencimento.width = 120;
  auto& valor = m_gradeParcelas->addColumn(k("VALOR_PARCELA"), [] { return tr("Valor Parcela"); });
  valor.readOnly = true;
  valor.width = 120;
  // The total label follows the installments both when the rows are reset by opening or closing
  // and when one row changes, such as after the installment dialog posts.
  connect(Q_CondicaoPagamento, &Query::rowsReset, this, [this] { atualizaTotalParcelas(); });
  connect(Q_CondicaoPagamento, &Query::rowChanged, this, [this] { atualizaTotalParcelas(); });

  auto* itens = new QGroupBox(clientArea());
  itens->setObjectName(QStringLiteral("gbItensComprados"));
  texts().caption(itens, [] { return tr("Itens Comprados"); });
  cxGridItens = new QTableView(itens);
  cxGridItens->setObjectName(QStringLiteral("cxGridItens"));
  cxGridItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cxGridItens->verticalHeader()->hide();
  (new QVBoxLayout(itens))->addWidget(cxGridItens);
  corpo->addWidget(itens, 2);
  m_gradeItens = new morva::ui::GridAdapter(cxGridItens, Q_Materiais);
  m_gradeItens->setParent(this);
  struct Coluna {
    const char* campo;
    morva::i18n::TextSource titulo;
    int largura;
  };
  const Coluna colunas[] = {
      {"CODIGO_MATERIAL", [] { return tr("Material"); }, 70},
      {"MATERIAL", [] { return tr("Descrição"); }, 250},
      {"MARCA", [] { return tr("Marca"); }, 100},
      {"QUANTIDADE", [] { return tr("Qtde"); }, 70},
      {"UNIDADE_MEDIDA", [] { return tr("Und"); }, 45},
      {"VALOR_UNITARIO", [] { return tr("Vlr. Unit."); }, 90},
      {"PERCENTUAL_ICMS", [] { return tr("%ICMS"); }, 60},
      {"PERCENTUAL_IPI", [] { return tr("%IPI"); }, 60},
      {"VALOR_ICMS_ST", [] { return tr("ST"); }, 70},
      {"VALOR", [] { return tr("Valor Total"); }, 100},
  };
  for (const Coluna& c : colunas) {
    morva::ui::GridColumn& g = m_gradeItens->addColumn(k(c.campo), c.titulo);
    g.readOnly = true;
    g.width = c.largura;
  }

  // Totals.
  auto* totais = new QGridLayout;
  // The totals sit in one row: label at row 0 and field at row 1, in column i.
  const Campo somas[] = {
      {&edtSubTotal, "edtSubTotal", [] { return tr("SubTotal"); }},
      {&edtValorFrete, "edtValorFrete", [] { return tr("Valor Frete (+)"); }},
      {&edtDesconto, "edtDesconto", [] { return tr("Desconto (-)"); }},
      {&edtAcrescimo, "edtAcrescimo", [] { return tr("Acréscimo (+)"); }},
      {&edtICMS, "edtICMS", [] { return tr("ICMS (+)"); }},
      {&edtIPI, "edtIPI", [] { return tr("IPI (+)"); }},
      {&edtST, "edtST", [] { return tr("ST (+)"); }},
      {&edtTotalCompra, "edtTotalCompra", [] { return tr("Total Compra"); }},
  };
  // i is reused from the header loop, so it must be reset before laying out the totals.
  i = 0;
  for (const Campo& c : somas) {
    auto* l = new QLabel(clientArea());
    texts().caption(l, c.titulo);
    *c.edit = campoLeitura(clientArea(), c.nome);
    (*c.edit)->setAlignment(Qt::AlignRight);
    totais->addWidget(l, 0, i);
    totais->addWidget(*c.edit, 1, i);
    ++i;
  }
  QFont negrito = edtTotalCompra->font();
  negrito.setBold(true);
  edtTotalCompra->setFont(negrito);
  corpo->addLayout(totais);
  resize(1000, 660);
}

// ---------------------------------------------------------------------------
// Tabs and loading
// ---------------------------------------------------------------------------

void TF_CotacaoCompraDetalheFechamento::PreencheOrdens(const QStringList& ordens) {
  // Blocking currentChanged avoids a reload for each tab removed or added. Nothing is loaded here;
  // FormShow's selecionaAba(0) does that.
  const QSignalBlocker b(tabOC);
  while (tabOC->count() > 0) tabOC->removeTab(0);
  for (const QString& o : ordens) tabOC->addTab(o);
}

// The tab texts in display order, which verificaProcesso compares with the orders the database
// lists for the process.
QStringList TF_CotacaoCompraDetalheFechamento::ordens() const {
  QStringList out;
  for (int i = 0; i < tabOC->count(); ++i) out << tabOC->tabText(i);
  return out;
}

// Loads the first tab. Send and due-date editing are enabled only while the record's
// situacao_compra equals the Pendente label; Desfazer Fechamento is not touched here.
void TF_CotacaoCompraDetalheFechamento::FormShow() {
  selecionaAba(0);
  // Compared as label text because gravaSituacao stores the label, not the numeric code.
  const bool pendente = m_contexto.campo("situacao_compra").toString() ==
                        morva::quotation::situacaoCompraLabelSource(int(morva::quotation::SituacaoCompra::Pendente));
  b_EnviarAprovacao->setEnabled(pendente);
  b_AlterarVencimentos->setEnabled(pendente);
}

// An index past the last tab loads nothing (-1), which blanks the fields. For example, no tabs and
// i=0 gives carregaAba(-1).
void TF_CotacaoCompraDetalheFechamento::selecionaAba(int i) {
  {
    // The blocker is scoped so setCurrentIndex cannot start a second load through currentChanged;
    // the single load follows once the block ends.
    const QSignalBlocker b(tabOC);
    if (i < tabOC->count()) tabOC->setCurrentIndex(i);
  }
  carregaAba(i < tabOC->count() ? i : -1);
}

void TF_CotacaoCompraDetalheFechamento::carregaAba(int i) {
  // All three queries are closed first, so with i = -1 they stay closed: the header shows blanks
  // and the installment total shows 0.00.
  for (Query* q : {Q_OrdemCompra, Q_Materiais, Q_CondicaoPagamento}) q->close();
  if (i >= 0) {
    const QString aba = tabOC->tabText(i);
    // Year and number are parsed from the tab text by the regras helpers. The header query binds
    // them as ano_ordem_compra, while the item and installment queries bind them as ano.
    const int ano = regras::anoDaAba(aba);
    const qlonglong numero = regras::numeroDaAba(aba);
    morva::db::bindValues(*Q_OrdemCompra, {{k("ano_ordem_compra"), ano}, {k("numero_ordem_compra"), numero}});
    Q_OrdemCompra->open();
    morva::db::bindValues(*Q_Materiais, {{k("ano"), ano}, {k("numero_ordem_compra"), numero}});
    Q_Materiais->open();
    morva::db::bindValues(*Q_CondicaoPagamento, {{k("ano"), ano}, {k("numero_ordem_compra"), numero}});
    Q_CondicaoPagamento->open();
  }
  mostraCabecalho();
  atualizaTotalParcelas();
}

// Returns an empty QVariant when no order is loaded, so callers show blanks instead of reading a
// closed query.
QVariant TF_CotacaoCompraDetalheFechamento::campoOrdem(const char* nome) const {
  if (!Q_OrdemCompra->isActive() || Q_OrdemCompra->isEmpty()) return {};
  return Q_OrdemCompra->fieldByName(k(nome)).value();
}

void TF_CotacaoCompraDetalheFechamento::mostraCabecalho() {
  edtOC->setText(campoOrdem("oc").toString());
  edtProcesso->setText(campoOrdem("processo").toString());
  edtFornecedor->setText(campoOrdem("fornecedor").toString());
  edtMoeda->setText(campoOrdem("descricao").toString());
  edtTipoFrete->setText(campoOrdem("tipo_frete").toString());
  edtPrazoEntrega->setText(campoOrdem("previsao").toString());
  const QVariant emissao = campoOrdem("data_emissao");
  edtDataEmissao->setText(emissao.isNull() ? QString()
                                           : morva::db::formatDateTime(emissao.toDateTime(), QStringLiteral("dd/mm/yyyy")));
  edtPrevisaoEntrega->setText(campoOrdem("descricao_previsao_entrega").toString());
  memoObservacao->setPlainText(campoOrdem("observacao").toString());
  edtCondicaoPagamento->setText(campoOrdem("condicao_pagamento").toString());
  edtSubTotal->setText(valorTexto(campoOrdem("subtotal")));
  edtValorFrete->setText(valorTexto(campoOrdem("valor_frete")));
  edtDesconto->setText(valorTexto(campoOrdem("valor_desconto")));
  edtAcrescimo->setText(valorTexto(campoOrdem("valor_acrescimo")));
  edtICMS->setText(valorTexto(campoOrdem("total_icms")));
  edtIPI->setText(valorTexto(campoOrdem("valor_ipi")));
  edtST->setText(valorTexto(campoOrdem("total_st")));
  edtTotalCompra->setText(valorTexto(campoOrdem("total_ordem")));
}

// Adds whole cents: each installment is rounded to cents with llround before adding. For example,
// 33.33 + 33.33 + 33.34 gives 10000 cents and shows 100.00, with no error from summing doubles.
// Values are read by row through the grid adapter.
void TF_CotacaoCompraDetalheFechamento::atualizaTotalParcelas() {
  qint64 centavos = 0;
  // A closed query, when no tab is loaded, leaves the total at 0.00.
  if (Q_CondicaoPagamento->isActive())
    for (int r = 0; r < Q_CondicaoPagamento->recordCount(); ++r)
      centavos += std::llround(m_gradeParcelas->value(r, k("VALOR_PARCELA")).toDouble() * 100);
  lblTotalParcelas->setText(morva::i18n::formatFloat(QStringLiteral("##,###,##0.00"), double(centavos) / 100));
}

// ---------------------------------------------------------------------------
// Installments
// ---------------------------------------------------------------------------

void TF_CotacaoCompraDetalheFechamento::b_AlterarVencimentosClick() {
  // With no installments the dialog is not opened; the message is shown instead.
  if (!Q_CondicaoPagamento->isActive() || Q_CondicaoPagamento->isEmpty()) {
    morva::ui::dialogs().information(
        tr("Atenção! Não existem Parcelas cadastradas para a Condição de Pagamento informada. Por favor, verifique!"));
    return;
  }
  // The installment dialog's FormShow stores vDataOld before any editing, so validaVencimento can
  // compare against it when the edit is posted.
  m_condicao->AlteraRegistro(Q_CondicaoPagamento);
}

// Called from beforePost. The tolerance query runs with the order, the installment's days and
// average, and the tolerance settings. After the tolerance check, the posted due date is replaced
// by the vencimento that sqlVencimentoProrrogado returns for the company and date.
void TF_CotacaoCompraDetalheFechamento::validaVencimento() {
  Query& p = *Q_CondicaoPagamento;
  const QDateTime nova = p.fieldByName(k("DATA_VENCIMENTO")).value().toDateTime();
  // Compared by day, so a change of time of day alone skips both the tolerance check and the date
  // replacement.
  if (regras::mesmoDia(nova, vDataOld)) return;

  // Tolerance type and value come from optional callbacks in the context. A missing callback binds
  // an empty type, and a missing or null value binds a tolerance of 0.0.
  const QString tipo = m_contexto.tipoToleranciaPrazoPagto ? m_contexto.tipoToleranciaPrazoPagto() : QString();
  const QVariant valor = m_contexto.valorToleranciaPrazoPagto ? m_contexto.valorToleranciaPrazoPagto() : QVariant();
  std::unique_ptr<Query> t(morva::sessionQuery(nullptr, sql::sqlToleranciaVencimento()));
  morva::db::bindValues(*t, {{k("ano_ordem_compra"), campoOrdem("ano_ordem_compra")},
                             {k("numero_ordem_compra"), campoOrdem("numero_ordem_compra")},
                             {k("dias_pagto"), p.fieldByName(k("DIAS")).value()},
                             {k("data_vencimento"), nova},
                             {k("tipo_tolerancia"), tipo},
                             {k("valor_tolerancia"), valor.isNull() ? QVariant(0.0) : valor},
                             {k("media"), p.fieldByName(k("MEDIA")).value()}});
  t->open();
  // An empty result counts as not exceeding the tolerance.
  const bool excede = !t->isEmpty() && t->fieldByName(k("excede")).value().toBool();
  t->close();
  if (excede) {
    const QString inicio =
        tr("Atenção! O prazo médio dos vencimentos ultrapassou o limite de dias de tolerância parametrizado (") +
        regras::textoNumero(valor.toDouble());
    // Type "D" words the limit in days; any other type words it as a percentage.
    morva::ui::dialogs().warning(tipo == u"D" ? inicio + tr(" dias) nos parâmetros de Compra.")
                                              : inicio + tr(" %) nos parâmetros de Compra."));
    morva::ui::silentAbort();
  }

  // The date actually written is whatever vencimento this query returns, so the date the user
  // typed may be moved.
  std::unique_ptr<Query> v(morva::sessionQuery(nullptr, sql::sqlVencimentoProrrogado()));
  morva::db::bindValues(*v, {{k("codigo_empresa"), m_contexto.campo("codigo_empresa")}, {k("data"), nova}});
  v->open();
  p.fieldByName(k("DATA_VENCIMENTO")).setValue(v->fieldByName(k("vencimento")).value());
}

// ---------------------------------------------------------------------------
// Sending for approval and undoing the closing
// ---------------------------------------------------------------------------

QStringList TF_CotacaoCompraDetalheFechamento::verificaProcesso(bool paraEnvio, EstadoFechamento& estado) {
  // The process's order list arrives as one ';'-separated column with empty parts dropped. For
  // example, "X;Y;" gives two orders, X and Y.
  std::unique_ptr<Query> q(morva::sessionQuery(nullptr, sql::sqlBloqueiaProcesso()));
  morva::db::bindValues(*q, {{k("ano_processo"), m_contexto.campo("ano_processo")},
                             {k("numero_processo"), m_contexto.campo("numero_processo")}});
  q->open();
  QStringList ordensBanco;
  bool liberado = false;
  // When no row comes back, the list stays empty and the process counts as not released;
  // estadoFechamento decides from those values.
  if (!q->isEmpty()) {
    ordensBanco = q->fieldByName(k("ordens")).asString().split(u';', Qt::SkipEmptyParts);
    liberado = morva::quotation::processoLiberado(q->fieldByName(k("situacao")).asString());
  }
  // The decision is made in regras::estadoFechamento from the tab texts, the database orders, the
  // release flag and the command asking.
  estado = regras::estadoFechamento(ordens(), ordensBanco, liberado, paraEnvio);
  // The list is returned whatever the state; Desfazer Fechamento keeps it for the audit entry.
  return ordensBanco;
}

void TF_CotacaoCompraDetalheFechamento::mostraProcessoAlterado(EstadoFechamento estado) {
  // Liberada means another user already sent the orders; every other mismatch is reported as
  // reopened by another user.
  if (estado == EstadoFechamento::Liberada)
    morva::ui::dialogs().error(
        tr("As Ordens de Compra deste processo já foram enviadas para aprovação por outro usuário! Por favor, saia e "
           "entre novamente neste Processo de Compra para Atualizar sua tela! "));
  else
    morva::ui::dialogs().error(
        tr("Esta Compra já foi reaberta por outro usuário! Por favor, saia e entre novamente neste Processo de Compra "
           "para Atualizar sua tela! "));
}

// Stores the label for the code, the same text FormShow compares against, and posts at once;
// edit() is called only when the record is not already editing.
void TF_CotacaoCompraDetalheFechamento::gravaSituacao(int codigoSituacao) {
  Query& r = *m_contexto.registro;
  if (!r.isEditing()) r.edit();
  r.fieldByName(k("situacao_compra")).setValue(morva::quotation::situacaoCompraLabelSource(codigoSituacao));
  r.post();
}

// Checks each order's installments against its total, then, with the process locked and rechecked,
// releases every order and records LiberadoAprovacao on the context record before closing the
// dialog.
void TF_CotacaoCompraDetalheFechamento::b_EnviarAprovacaoClick() {
  if (!morva::ui::dialogs().confirm(
          tr("Todas as Ordens de Compra relacionadas a esse processo serão enviados para aprovação! Confirma?")))
    return;

  // Every order's installments must add up to its total, to the cent.
  for (int i = 0; i < tabOC->count(); ++i) {
    // Each tab is loaded in turn, so the tab left showing is the last one checked.
    selecionaAba(i);
    Query& p = *Q_CondicaoPagamento;
    const bool semParcelas = !p.isActive() || p.isEmpty();
    // Process, year and supplier are taken from the first installment; with no installments, nulls
    // are bound.
    if (!semParcelas) p.first();
    Q_ValidaTotalOC->close();
    morva::db::bindValues(*Q_ValidaTotalOC,
                          {{k("numero_processo"), semParcelas ? QVariant() : p.fieldByName(k("NUMERO_PROCESSO")).value()},
                           {k("ano_processo"), semParcelas ? QVariant() : p.fieldByName(k("ANO_PROCESSO")).value()},
                           {k("codigo_fornecedor"),
                            semParcelas ? QVariant() : p.fieldByName(k("CODIGO_FORNECEDOR")).value()}});
    Q_ValidaTotalOC->open();
    const morva::db::Field& soma = Q_ValidaTotalOC->fieldByName(k("centavos"));
    // Both sides compare as integer cents, and a null side counts as 0. For example, 150000
    // against 150001 fails by one cent, while a null sum against a null total passes.
    const std::optional<qint64> parcelas = soma.isNull() ? std::nullopt : std::optional<qint64>(soma.asInteger());
    Q_ValidaTotalOC->close();
    const QVariant total = campoOrdem("total_ordem_centavos");
    const std::optional<qint64> compra =
        total.isNull() ? std::nullopt : std::optional<qint64>(total.toLongLong());
    if (parcelas.value_or(0) != compra.value_or(0)) {
      morva::ui::dialogs().warning(tr("Atenção! Ordem de Compra (") + campoOrdem("oc").toString() +
                                   tr("), não confere os valores das parcelas com os valores da compra, total das "
                                      "parcelas (") +
                                   regras::textoValor(parcelas) + tr("), total da compra (") +
                                   regras::textoValor(compra) + tr(")."));
      morva::ui::silentAbort();
    }
  }

  Query& registro = *m_contexto.registro;
  // The label before the command, which the scope guard restores if nothing is recorded.
  const QVariant situacaoAntes = registro.fieldByName(k("situacao_compra")).value();
  EstadoFechamento estado = EstadoFechamento::Confere;
  bool gravado = false;
  // The record does not claim a release that was undone.
  auto restaura = qScopeGuard([&] {
    // The guard runs on every exit, including exceptions, and restores the label unless gravado
    // was set after a normal return.
    if (!gravado) devolveSituacao(registro, situacaoAntes);
  });
  try {
    // Released and recorded together, with the process locked and as shown.
    morva::db::applyCachedUpdates(registro, morva::db::Transaction::CommitJoined,
                                  morva::db::OnSaveFailure::GiveBackEdit, [&] {
                                    // Only the state matters here; the returned order list is not
                                    // needed for sending.
                                    verificaProcesso(true, estado);
                                    // A mismatch stops the command before any order is released;
                                    // the message is shown later, in the catch.
                                    if (estado != EstadoFechamento::Confere) morva::ui::silentAbort();
                                    std::unique_ptr<Query> l(morva::sessionQuery(nullptr, sql::sqlLiberarOrdemCompra()));
                                    morva::db::bindValues(*l, {{k("ano_processo"), m_contexto.campo("ano_processo")},
                                                               {k("numero_processo"), m_contexto.campo("numero_processo")}});
                                    l->execSql();
                                    // The new label is posted inside the same callback as the
                                    // release.
                                    gravaSituacao(int(morva::quotation::SituacaoCompra::LiberadoAprovacao));
                                  });
  } catch (const morva::ui::Abort&) {
    // The changed-process message is shown only when the state check failed. Any other abort, such
    // as a failure in the release itself, is rethrown without it.
    if (estado != EstadoFechamento::Confere) mostraProcessoAlterado(estado);
    throw;
  }
  // Reached only when applyCachedUpdates returned normally, so the guard keeps the recorded label.
  gravado = true;
  registro.edit();
  close();
}

// Deletes the process's orders under the same lock and check. When no order remains, it sets
// Pendente, writes an audit entry, notifies the caller and closes.
void TF_CotacaoCompraDetalheFechamento::b_DesfazerFechamentoClick() {
  if (!morva::ui::dialogs().confirm(
          tr("Este processo, cancelará as ordens de compra que foram liberadas para aprovação, deseja continuar ?")))
    return;

  Query& registro = *m_contexto.registro;
  const QVariant situacaoAntes = registro.fieldByName(k("situacao_compra")).value();
  EstadoFechamento estado = EstadoFechamento::Confere;
  QStringList excluidas;
  bool semOrdens = false, gravado = false;
  auto restaura = qScopeGuard([&] {
    if (!gravado) devolveSituacao(registro, situacaoAntes);
  });
  try {
    // Deleted, reread and recorded together, with the process locked and as shown.
    morva::db::applyCachedUpdates(
        registro, morva::db::Transaction::CommitJoined, morva::db::OnSaveFailure::GiveBackEdit, [&] {
          // The orders read under the lock are kept for the audit text.
          excluidas = verificaProcesso(false, estado);
          if (estado != EstadoFechamento::Confere) morva::ui::silentAbort();
          std::unique_ptr<Query> e(morva::sessionQuery(nullptr, sql::sqlExcluirOrdemCompra()));
          morva::db::bindValues(*e, {{k("ano_processo"), m_contexto.campo("ano_processo")},
                                     {k("numero_processo"), m_contexto.campo("numero_processo")}});
          e->execSql();
          // Optional context callback, run inside the same callback after the deletion.
          if (m_contexto.recarregaMaterial) m_contexto.recarregaMaterial();
          Q_ExisteOrdemCompra->close();
          morva::db::bindValues(*Q_ExisteOrdemCompra, {{k("ano_processo"), m_contexto.campo("ano_processo")},
                                                       {k("numero_processo"), m_contexto.campo("numero_processo")}});
          Q_ExisteOrdemCompra->open();
          // The record goes back to Pendente only when the process has no orders left; otherwise
          // its label is left as it was.
          semOrdens = Q_ExisteOrdemCompra->isEmpty();
          if (semOrdens) gravaSituacao(int(morva::quotation::SituacaoCompra::Pendente));
        });
  } catch (const morva::ui::Abort&) {
    if (estado != EstadoFechamento::Confere) mostraProcessoAlterado(estado);
    throw;
  }
  gravado = true;
  if (!semOrdens) return;  // orders left: the dialog stays open

  // The audit text lists the orders found under the lock, joined with "; ", after the reopened
  // process.
  morva::WriteAuditLog(QStringLiteral("Reaberto a cotaçao do Processo de Compra: ") +
                           m_contexto.campo("processo_compra").toString() + QStringLiteral(".") + QChar(u'\r') +
                           QStringLiteral("Excluída as ordens de compra: ") + excluidas.join(QStringLiteral("; ")),
                       QStringLiteral("UPDATE"), QStringLiteral("F_CotacaoCompraDetalhe"));
  registro.edit();
  // Optional callback, run only after a full reopening and before the dialog closes.
  if (m_contexto.fechamentoDesfeito) m_contexto.fechamentoDesfeito();
  close();
}
