/*
 * Browser of purchase payment conditions, filtered by group. The drop-down holds the groups read
 * by Q_Grupo; picking one stores its code in m_codigoGrupo, and MainTable's beforeOpen binds that
 * code each time the list is reopened. The new, change and delete buttons hand MainTable to the
 * record form made in the constructor, which works on the current row. Every post of MainTable
 * first runs antesDeGravar. Showing the form resets the group to the global conditions before the
 * groups are read.
 */
#include "quotation/conditions/TF_CondicaoPagamentoCompra.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "boundary/shared/SharedRoutines.h"
#include "platform/db/Bind.h"
#include "platform/db/Query.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/grid/GridAdapter.h"
#include "quotation/conditions/CondicoesSql.h"
#include "quotation/conditions/EntidadeFornecedor.h"
#include "quotation/conditions/TF_CondicaoPagamentoCompraDetalhe.h"

using morva::db::Query;
using morva::ui::connectGuarded;
namespace sql = morva::quotation::condicoes;

TF_CondicaoPagamentoCompra::TF_CondicaoPagamentoCompra(QWidget* parent) : TF_EntryGrid5(parent) {
  setObjectName(QStringLiteral("F_CondicaoPagamentoCompra"));
  resize(640, 440);
  texts().caption(this, [] { return tr("Condições Pagamento"); });

  // --- data ----------------------------------------------------------------------------------------
  MainTable->setSql(sql::sqlCondicoes());
  UPD_MainTable->setModifySql(sql::sqlCondicaoModify());
  UPD_MainTable->setInsertSql(sql::sqlCondicaoInsert());
  UPD_MainTable->setDeleteSql(sql::sqlCondicaoDelete());
  MainTable->setDisplayFormat(QStringLiteral("desconto"), QStringLiteral(",0.00"));
  // beforeOpen runs on every open, so the close and open pair in listaGrupo is enough to relist
  // the conditions after m_codigoGrupo changes.
  MainTable->beforeOpen = [this](Query& q) {
    morva::db::bindValues(q, {{QStringLiteral("codigo_grupo"), m_codigoGrupo}});
  };
  // The key comes from the database sequence as soon as the row is created, before any post, so
  // the record form's lines can already refer to it. The discount starts at 0.
  MainTable->onNewRecord = [](Query& q) {
    q.fieldByName(QStringLiteral("id_condicao_pagamento_compra"))
        .setValue(double(morva::NextSequenceValue(QStringLiteral("morva_mat.sq_condicao_pagamento_compra"))));
    q.fieldByName(QStringLiteral("desconto")).setValue(0.0);
  };
  MainTable->beforePost = [this](Query&) { antesDeGravar(); };

  Q_Grupo = morva::sessionQuery(this, sql::sqlGrupos(), QStringLiteral("Q_Grupo"));

  // --- controls ------------------------------------------------------------------------------------
  auto* layout = new QVBoxLayout(clientArea());
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(6);
  auto* linhaGrupo = new QHBoxLayout;
  lblGrupo = new QLabel(clientArea());
  lblGrupo->setObjectName(QStringLiteral("lblGrupo"));
  texts().caption(lblGrupo, [] { return tr("Grupo"); });
  cbGrupo = new QComboBox(clientArea());
  cbGrupo->setObjectName(QStringLiteral("cbGrupo"));
  cbGrupo->setMinimumWidth(360);
  lblGrupo->setBuddy(cbGrupo);
  linhaGrupo->addWidget(lblGrupo);
  linhaGrupo->addWidget(cbGrupo);
  linhaGrupo->addStretch(1);
  layout->addLayout(linhaGrupo);

  auto* view = new QTableView(clientArea());
  view->setObjectName(QStringLiteral("DBGrid1"));
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->verticalHeader()->hide();
  // Every column is read-only: all changes go through the record form.
  auto* grid = new morva::ui::GridAdapter(view, MainTable);
  auto& codigo = grid->addColumn(QStringLiteral("id_condicao_pagamento_compra"), [] { return tr("Código"); });
  codigo.readOnly = true;
  codigo.width = 70;
  auto& descricao = grid->addColumn(QStringLiteral("descricao"), [] { return tr("Descrição"); });
  descricao.readOnly = true;
  descricao.width = 380;
  auto& desconto = grid->addColumn(QStringLiteral("desconto"), [] { return tr("Desconto(%)"); });
  desconto.readOnly = true;
  desconto.displayFormat = QStringLiteral(",0.00");
  desconto.width = 90;
  layout->addWidget(view, 1);
  connectTitleClick(grid);
  Grid = view;

  // --- commands ------------------------------------------------------------------------------------
  connectGuarded(cbGrupo, &QComboBox::activated, this, [this](int i) { escolheGrupo(i); });
  // A double-click opens the current row only while the change button is enabled, so it can never
  // do more than that button allows.
  connectGuarded(view, &QTableView::doubleClicked, this, [this] {
    if (B_Altera->isEnabled()) B_AlteraClick();
  });

  // Made once and reused for every new, change and delete; it edits this form's MainTable
  // directly.
  F_CondicaoPagamentoCompraDetalhe = new TF_CondicaoPagamentoCompraDetalhe(this);
}

TF_CondicaoPagamentoCompra::~TF_CondicaoPagamentoCompra() {
  // The record form works on this form's list: it goes first.
  delete F_CondicaoPagamentoCompraDetalhe;
}

void TF_CondicaoPagamentoCompra::FormShow() {
  // The group is reset before the base FormShow and before abreGrupos, so any open of MainTable
  // binds the global group, and the drop-down lands on it.
  m_codigoGrupo = 0;
  TF_EntryGrid5::FormShow();
  abreGrupos();
}

// The groups again, the drop-down on the group listed.
void TF_CondicaoPagamentoCompra::abreGrupos() {
  Q_Grupo->close();
  // :globais supplies the caption of group 0 in the result, so the label follows the translation.
  morva::db::bindValues(*Q_Grupo, {{QStringLiteral("globais"), tr("Globais")}});
  Q_Grupo->open();
  // The blocker lasts until the function returns, so refilling and reselecting the drop-down
  // raises none of its signals.
  const QSignalBlocker quieto(cbGrupo);
  cbGrupo->clear();
  for (int r = 0; r < Q_Grupo->recordCount(); ++r)
    cbGrupo->addItem(Q_Grupo->value(r, 1).toString(), Q_Grupo->value(r, 0).toDouble());
  // If the listed supplier, say code 25, no longer owns a condition after a delete, findData
  // returns -1.
  int i = cbGrupo->findData(m_codigoGrupo);
  if (i < 0) {
    // The supplier owns no condition any more: back to the global ones.
    m_codigoGrupo = 0;
    i = 0;
  }
  cbGrupo->setCurrentIndex(i);
}

void TF_CondicaoPagamentoCompra::escolheGrupo(int indice) {
  // A negative index means no item, and leaves the group and the list as they are.
  if (indice < 0) return;
  m_codigoGrupo = cbGrupo->itemData(indice).toDouble();
  listaGrupo();
}

void TF_CondicaoPagamentoCompra::listaGrupo() {
  MainTable->close();
  MainTable->open();
}

// After the base search, the groups are read again, since conditions may have gained or lost a
// supplier. The list is then reopened, because abreGrupos may have reset the group to 0.
void TF_CondicaoPagamentoCompra::B_LocalizaClick() {
  TF_EntryGrid5::B_LocalizaClick();
  abreGrupos();
  listaGrupo();
}

void TF_CondicaoPagamentoCompra::B_NovoClick() { F_CondicaoPagamentoCompraDetalhe->NovoRegistro(MainTable); }

void TF_CondicaoPagamentoCompra::B_AlteraClick() { F_CondicaoPagamentoCompraDetalhe->AlteraRegistro(MainTable); }

void TF_CondicaoPagamentoCompra::B_ExcluiClick() {
  F_CondicaoPagamentoCompraDetalhe->ExcluiRegistro(MainTable, true, 0);
}

// A condition of a supplier is stored only while the supplier's entity is active.
void TF_CondicaoPagamentoCompra::antesDeGravar() {
  const QVariant fornecedor = MainTable->fieldByName(QStringLiteral("codigo_fornecedor")).value();
  // A NULL or 0 supplier marks a global condition, which has no entity to check.
  if (fornecedor.isNull() || fornecedor.toDouble() == 0) return;
  // An inactive entity ends here, in the error and silent abort of exigeEntidadeAtiva.
  morva::quotation::condicoes::exigeEntidadeAtiva(fornecedor);
}
