/*
 * Lists the pending credits of the supplier given at construction and opens the detail of the one
 * selected. Q_Credito is bound to that supplier and reopened on every show, so the grid matches
 * the data at that moment. The "&Detalhes" button and a double click both go to B_DetalhesClick.
 * That method passes the current row's supplier, date and credit key to a temporary
 * TF_IdentificacaoCreditoPagar and has it show that credit modally.
 */
#include "quotation/conditions/TF_CotacaoCompraDetalheCredito.h"

#include <QHeaderView>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "boundary/shared/SessionQuery.h"
#include "platform/db/Bind.h"
#include "platform/db/Query.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/grid/GridAdapter.h"
#include "quotation/conditions/CreditosSql.h"
#include "quotation/conditions/TF_IdentificacaoCreditoPagar.h"

using morva::ui::connectGuarded;

TF_CotacaoCompraDetalheCredito::TF_CotacaoCompraDetalheCredito(QWidget* parent, const QVariant& codigoFornecedor)
    : TF_Single_Form(parent), m_codigoFornecedor(codigoFornecedor) {
  setObjectName(QStringLiteral("F_CotacaoCompraDetalheCredito"));
  texts().caption(this, [] { return tr("Detalhes Créditos"); });
  resize(620, 360);

  Q_Credito = morva::sessionQuery(this, morva::quotation::creditos::sqlCreditosPendentes(), QStringLiteral("Q_Credito"));
  for (const char* campo : {"valor", "valor_pendente"})
    Q_Credito->setDisplayFormat(QLatin1String(campo), QStringLiteral(",0.00"));
  Q_Credito->setDisplayFormat(QStringLiteral("data"), QStringLiteral("dd/mm/yyyy"));

  B_Detalhes = addToolButton(QStringLiteral("B_Detalhes"));
  texts().caption(B_Detalhes, [] { return tr("&Detalhes"); });
  texts().hint(B_Detalhes, [] { return tr("Exibir detalhes do titulo"); });

  auto* layout = new QVBoxLayout(clientArea());
  layout->setContentsMargins(6, 6, 6, 6);
  cxGridCredito = new QTableView(clientArea());
  cxGridCredito->setObjectName(QStringLiteral("cxGridCredito"));
  cxGridCredito->verticalHeader()->hide();
  // With no edit triggers, a double click never opens an editor on the row, so it reaches
  // B_DetalhesClick through the doubleClicked connection below.
  cxGridCredito->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cxGridCredito->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Single row selection keeps exactly one current credit, which is the row B_DetalhesClick reads.
  cxGridCredito->setSelectionMode(QAbstractItemView::SingleSelection);
  auto* grade = new morva::ui::GridAdapter(cxGridCredito, Q_Credito);
  grade->addColumn(QStringLiteral("data"), [] { return tr("Data"); }).width = 100;
  grade->addColumn(QStringLiteral("documento"), [] { return tr("Documento"); }).width = 110;
  grade->addColumn(QStringLiteral("cifra_indice"), [] { return tr("Moeda"); }).width = 70;
  grade->addColumn(QStringLiteral("valor"), [] { return tr("Valor"); }).width = 130;
  grade->addColumn(QStringLiteral("valor_pendente"), [] { return tr("Pendente"); }).width = 130;
  // Every column is marked read only, on top of the view's NoEditTriggers.
  for (int i = 0; i < grade->columnCount(); ++i) grade->column(i).readOnly = true;
  layout->addWidget(cxGridCredito, 1);

  // The button and the double click share one handler, so both behave alike.
  connectGuarded(B_Detalhes, &QToolButton::clicked, this, [this] { B_DetalhesClick(); });
  connectGuarded(cxGridCredito, &QTableView::doubleClicked, this, [this] { B_DetalhesClick(); });
}

TF_CotacaoCompraDetalheCredito::~TF_CotacaoCompraDetalheCredito() = default;

void TF_CotacaoCompraDetalheCredito::FormShow() {
  // The query is closed before binding so the reopened query uses the supplier key. Since this
  // runs on each show, reopening the dialog refreshes the list.
  Q_Credito->close();
  morva::db::bindValues(*Q_Credito, {{QStringLiteral("codigo_fornecedor"), m_codigoFornecedor}});
  Q_Credito->open();
}

void TF_CotacaoCompraDetalheCredito::B_DetalhesClick() {
  // With no open query, no rows or no current row there is nothing to show, and no credit list is
  // created.
  if (!Q_Credito->isActive() || Q_Credito->isEmpty() || Q_Credito->currentRow() < 0) return;
  // The credit list supplies the record; it and its view live for this look only.
  TF_IdentificacaoCreditoPagar lista(this);
  // The date is passed as a QDateTime because AbreCredito binds it as both ends of a one-day
  // range. Within that day, the key narrows the list down to this credit.
  lista.AbreCredito(Q_Credito->fieldByName(QStringLiteral("codigo_fornecedor")).value(),
                    Q_Credito->fieldByName(QStringLiteral("data")).value().toDateTime(),
                    Q_Credito->fieldByName(QStringLiteral("id_credito_pagar")).value());
  // The modal result is ignored, and this list is not reopened after the view closes.
  lista.ConsultaCredito();
}
