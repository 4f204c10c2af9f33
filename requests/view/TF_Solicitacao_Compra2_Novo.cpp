/*
 * Builds the purchase-request browser: a grid over a session query of requests, filtered by
 * company and situation, plus the detail form the browser owns. Seleciona rebinds the query's
 * company and situation parameters and reopens it. MostraSolicitacao narrows a temporary browser's
 * query to one request and passes it to the detail form for a modal view. Two function-local
 * QPointers let other code reach the current browser and detail form, and each reads null again
 * once its object is destroyed.
 */
#include "requests/view/TF_Solicitacao_Compra2_Novo.h"

#include <QTableView>
#include <QVBoxLayout>

#include <memory>

#include "boundary/shared/SharedRoutines.h"
#include "platform/db/Bind.h"
#include "platform/db/Query.h"
#include "platform/ui/grid/GridAdapter.h"
#include "requests/view/SolicitacaoSql.h"
#include "requests/view/TF_Detalhe_Solicitacao_Compra2_Novo.h"

using morva::db::Query;

QPointer<TF_Solicitacao_Compra2_Novo>& F_Solicitacao_Compra2_Novo() {
  static QPointer<TF_Solicitacao_Compra2_Novo> browser;
  return browser;
}

QPointer<TF_Detalhe_Solicitacao_Compra2_Novo>& F_Detalhe_Solicitacao_Compra2_Novo() {
  static QPointer<TF_Detalhe_Solicitacao_Compra2_Novo> detail;
  return detail;
}

namespace {
// Maps a situation flag to the "S"/"N" value the query's situation parameters take; true gives
// "S", false gives "N".
QString sn(bool on) { return on ? QStringLiteral("S") : QStringLiteral("N"); }
}  // namespace

TF_Solicitacao_Compra2_Novo::TF_Solicitacao_Compra2_Novo(QWidget* parent) : TF_EntryGrid2(parent) {
  setObjectName(QStringLiteral("F_Solicitacao_Compra2_Novo"));
  resize(1000, 600);
  texts().caption(this, [] { return tr("Solicitação de Compra"); });

  Q_Solicitacao_Compra =
      morva::sessionQuery(this, morva::requests::sql::solicitacoes(), QStringLiteral("Q_Solicitacao_Compra"));
  Q_Solicitacao_Compra->setCachedUpdates(true);
  // Only the company parameter is bound here and the query is not opened, so the grid shows
  // nothing until Seleciona or MostraSolicitacao opens it.
  morva::db::bindValues(*Q_Solicitacao_Compra, {{QStringLiteral("CODIGO_EMPRESA"), morva::GetCurrentCompany()}});
  MainTable = Q_Solicitacao_Compra;

  auto* layout = new QVBoxLayout(clientArea());
  layout->setContentsMargins(6, 6, 6, 6);
  cxGrid1 = new QTableView(clientArea());
  cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
  layout->addWidget(cxGrid1);
  m_grid = new morva::ui::GridAdapter(cxGrid1, Q_Solicitacao_Compra);
  // Columns appear in the order added and are matched to the query's fields by name; captions are
  // passed as lambdas calling tr rather than as fixed strings.
  m_grid->addColumn(QStringLiteral("codigo_empresa"), [] { return tr("Empresa"); });
  m_grid->addColumn(QStringLiteral("ano_solicitacao"), [] { return tr("Ano"); });
  m_grid->addColumn(QStringLiteral("numero_solicitacao"), [] { return tr("Número"); });
  m_grid->addColumn(QStringLiteral("data"), [] { return tr("Data"); });
  m_grid->addColumn(QStringLiteral("codigo_material"), [] { return tr("Material"); });
  m_grid->addColumn(QStringLiteral("material"), [] { return tr("Descrição"); }).width = 320;
  m_grid->addColumn(QStringLiteral("quantidade"), [] { return tr("Qtde"); }).displayFormat = QStringLiteral(",0.00");
  m_grid->addColumn(QStringLiteral("aprovado"), [] { return tr("Aprovado"); });
  connectTitleClick(m_grid);
  Grid = cxGrid1;

  // The detail form is parented to this browser and published in the module-wide reference, which
  // MostraSolicitacao reads.
  F_Detalhe_Solicitacao_Compra2_Novo() = new TF_Detalhe_Solicitacao_Compra2_Novo(this);
}

TF_Solicitacao_Compra2_Novo::~TF_Solicitacao_Compra2_Novo() {
  // The detail works on this form's query: it goes first, then the query closes.
  delete F_Detalhe_Solicitacao_Compra2_Novo().data();
  Q_Solicitacao_Compra->close();
}

void TF_Solicitacao_Compra2_Novo::Seleciona(const QVariant& empresa, const SituacoesSolicitacao& s) {
  // The query is closed before rebinding, so the new values take effect on the next open. A null
  // company becomes 0, the every-permitted-company selection. For example, SituacoesSolicitacao
  // with only aguardando set binds AGUARDANDO "S" and the other four situation parameters "N".
  Q_Solicitacao_Compra->close();
  morva::db::bindValues(*Q_Solicitacao_Compra, {{QStringLiteral("CODIGO_EMPRESA"), empresa.isNull() ? QVariant(0) : empresa},
                                                {QStringLiteral("AGUARDANDO"), sn(s.aguardando)},
                                                {QStringLiteral("APROVADA"), sn(s.aprovada)},
                                                {QStringLiteral("NAO_APROVADA"), sn(s.naoAprovada)},
                                                {QStringLiteral("EM_COMPRA"), sn(s.emCompra)},
                                                {QStringLiteral("COMPRADA"), sn(s.comprada)}});
  Q_Solicitacao_Compra->open();
}

int TF_Solicitacao_Compra2_Novo::MostraSolicitacao(QWidget* owner, const QVariant& empresa, const QVariant& ano,
                                                   const QVariant& numero) {
  // Released on every way out; the browser releases its detail form.
  std::unique_ptr<TF_Solicitacao_Compra2_Novo> browser(new TF_Solicitacao_Compra2_Novo(owner));
  // Publishes the browser in the module-wide reference; because that is a QPointer, it reads null
  // again once the unique_ptr deletes the browser.
  F_Solicitacao_Compra2_Novo() = browser.get();

  Query& q = *browser->Q_Solicitacao_Compra;
  // The single-request condition is appended to the query's SQL. Then CHAVE is bound to the year
  // and CHAVE2 to the number, before Seleciona reopens the query.
  for (const QString& linha : morva::requests::sql::condicaoUmaSolicitacao()) q.addSql(linha);
  q.close();
  morva::db::bindValues(q, {{QStringLiteral("CHAVE"), ano}, {QStringLiteral("CHAVE2"), numero}});
  // Every situation is bound to "S", so the request is found whatever its state; Seleciona also
  // binds the company and opens the query.
  browser->Seleciona(empresa, SituacoesSolicitacao::todas());

  // The detail form was created by the browser's constructor, and its modal result is returned.
  // Afterwards the unique_ptr deletes the browser, whose destructor deletes the detail form.
  return F_Detalhe_Solicitacao_Compra2_Novo()->ConsultaSolicitacao(&q);
}
