/*
 * Builds the read-only change grid over Q_Historico and fills it for one quotation at a time. The
 * constructor creates the query with its SQL and date format, then lays out five columns through a
 * GridAdapter. Abre only rebinds the key and reopens the query, so it can be called again for
 * another quotation.
 */
#include "quotation/history/TF_CotacaoCompraHistorico.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include "boundary/shared/SessionQuery.h"
#include "platform/db/Bind.h"
#include "platform/db/Query.h"
#include "platform/ui/grid/GridAdapter.h"
#include "quotation/history/HistoricoSql.h"

TF_CotacaoCompraHistorico::TF_CotacaoCompraHistorico(QWidget* parent) : TF_Single_Form5(parent) {
  setObjectName(QStringLiteral("F_CotacaoCompraHistorico"));
  texts().caption(this, [] { return tr("Histórico de Alterações Efetuadas"); });
  resize(640, 380);

  Q_Historico = morva::sessionQuery(this, morva::quotation::historico::sqlHistoricoCotacao(),
                                    QStringLiteral("Q_Historico"));
  Q_Historico->setDisplayFormat(QStringLiteral("data_alteracao"), QStringLiteral("dd/mm/yyyy hh:nn:ss"));

  cxGridHistorico = new QTableView(clientArea());
  cxGridHistorico->setObjectName(QStringLiteral("cxGridHistorico"));
  cxGridHistorico->verticalHeader()->hide();
  cxGridHistorico->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cxGridHistorico->setSelectionBehavior(QAbstractItemView::SelectRows);
  cxGridHistorico->setSelectionMode(QAbstractItemView::SingleSelection);
  cxGridHistorico->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  cxGridHistorico->horizontalHeader()->setStretchLastSection(true);
  // The adapter maps each added column to the Q_Historico field named in addColumn.
  auto* grade = new morva::ui::GridAdapter(cxGridHistorico, Q_Historico);
  grade->addColumn(QStringLiteral("data_alteracao"), [] { return tr("Data"); }).width = 140;
  grade->addColumn(QStringLiteral("usuario"), [] { return tr("Usuário"); }).width = 110;
  grade->addColumn(QStringLiteral("nome_campo"), [] { return tr("Campo"); }).width = 130;
  grade->addColumn(QStringLiteral("valor_anterior"), [] { return tr("Valor Anterior"); }).width = 110;
  grade->addColumn(QStringLiteral("valor_atual"), [] { return tr("Valor Novo"); }).width = 110;
  // Every column is marked read only on the adapter as well, on top of the view's NoEditTriggers.
  for (int i = 0; i < grade->columnCount(); ++i) grade->column(i).readOnly = true;
  // Columns are looked up by field name, so this loop does not depend on the order in which they
  // were added.
  for (const char* valor : {"valor_anterior", "valor_atual"})
    grade->column(grade->columnIndex(QLatin1String(valor))).alignment = Qt::AlignCenter;

  auto* layout = new QVBoxLayout(clientArea());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(cxGridHistorico);
}

TF_CotacaoCompraHistorico::~TF_CotacaoCompraHistorico() = default;

void TF_CotacaoCompraHistorico::Abre(const QVariant& idCotacaoCompra) {
  // The query is closed before binding so that the new key is used; reopening reruns the query,
  // and the grid shows the new rows.
  Q_Historico->close();
  morva::db::bindValues(*Q_Historico, {{QStringLiteral("ID_COTACAO_COMPRA"), idCotacaoCompra}});
  Q_Historico->open();
}
