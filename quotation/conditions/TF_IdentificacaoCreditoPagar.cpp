/*
 * Serves as a record source for the credit view rather than as a browsing screen. AbreCredito
 * reopens Q_Credito on one supplier, one day and one key, with its status sections off.
 * ConsultaCredito then hands that query to the owned TF_IdentificacaoCreditoPagarDetalhe. The view
 * is created in the constructor with this form as parent, and the destructor deletes it before
 * anything else.
 */
#include "quotation/conditions/TF_IdentificacaoCreditoPagar.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include "boundary/shared/SharedRoutines.h"
#include "platform/db/Bind.h"
#include "platform/db/Query.h"
#include "platform/ui/grid/GridAdapter.h"
#include "quotation/conditions/CreditosSql.h"
#include "quotation/conditions/TF_IdentificacaoCreditoPagarDetalhe.h"

namespace sql = morva::quotation::creditos;

TF_IdentificacaoCreditoPagar::TF_IdentificacaoCreditoPagar(QWidget* parent) : TF_EntryGrid2(parent) {
  setObjectName(QStringLiteral("F_IdentificacaoCreditoPagar"));
  texts().caption(this, [] { return tr("Identificação Crédito Fornecedor"); });
  resize(900, 480);

  Q_Credito = morva::sessionQuery(this, sql::sqlCreditos(), QStringLiteral("Q_Credito"));
  for (const char* campo : {"valor", "valor_pendente"})
    Q_Credito->setDisplayFormat(QLatin1String(campo), QStringLiteral(",0.00"));
  Q_Credito->setDisplayFormat(QStringLiteral("data"), QStringLiteral("dd/mm/yyyy"));
  // MainTable and, below, Grid attach this query and view to the TF_EntryGrid2 base. The detail
  // view later works on this same Q_Credito through ConsultaRegistro.
  MainTable = Q_Credito;

  auto* layout = new QVBoxLayout(clientArea());
  layout->setContentsMargins(6, 6, 6, 6);
  auto* view = new QTableView(clientArea());
  view->setObjectName(QStringLiteral("cxGridCredito"));
  view->verticalHeader()->hide();
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  auto* grid = new morva::ui::GridAdapter(view, Q_Credito);
  grid->addColumn(QStringLiteral("razao_social_fornecedor"), [] { return tr("Fornecedor"); }).width = 240;
  grid->addColumn(QStringLiteral("data"), [] { return tr("Data"); });
  grid->addColumn(QStringLiteral("documento"), [] { return tr("Documento"); });
  grid->addColumn(QStringLiteral("cifra_indice"), [] { return tr("Moeda"); });
  grid->addColumn(QStringLiteral("valor"), [] { return tr("Valor"); });
  grid->addColumn(QStringLiteral("valor_pendente"), [] { return tr("Pendente"); });
  grid->addColumn(QStringLiteral("situacao"), [] { return tr("Situação"); });
  grid->addColumn(QStringLiteral("data_usuario_identificacao"), [] { return tr("Identificação"); }).width = 200;
  layout->addWidget(view, 1);
  // Title clicks are connected only after all eight columns have been added.
  connectTitleClick(grid);
  Grid = view;

  F_IdentificacaoCreditoPagarDetalhe = new TF_IdentificacaoCreditoPagarDetalhe(this);
}

TF_IdentificacaoCreditoPagar::~TF_IdentificacaoCreditoPagar() {
  // The view works on this form's list: it goes first.
  delete F_IdentificacaoCreditoPagarDetalhe;
}

void TF_IdentificacaoCreditoPagar::AbreCredito(const QVariant& codigoFornecedor, const QDateTime& data,
                                               const QVariant& chave) {
  Q_Credito->close();
  // Both status sections are switched off while the query is closed and before binding. This way
  // the reopened statement does not restrict the list to pending or identified credits.
  morva::SetSqlSection(*Q_Credito, {QStringLiteral("PENDENTE"), QStringLiteral("IDENTIFICADO")}, false);
  // The one date fills both data_inicial and data_final, so the search covers a single day: a
  // credit dated day D is searched from D to D.
  morva::db::bindValues(*Q_Credito, {{QStringLiteral("codigo_fornecedor"), codigoFornecedor},
                                     {QStringLiteral("data_inicial"), data},
                                     {QStringLiteral("data_final"), data},
                                     {QStringLiteral("chave"), chave}});
  Q_Credito->open();
}

int TF_IdentificacaoCreditoPagar::ConsultaCredito() {
  // Without an open, non-empty list there is no record to show, so the view is not opened and
  // mrNone is returned.
  if (!Q_Credito->isActive() || Q_Credito->isEmpty()) return mrNone;
  // The view's modal result is returned unchanged to the caller.
  return F_IdentificacaoCreditoPagarDetalhe->ConsultaRegistro(Q_Credito);
}
