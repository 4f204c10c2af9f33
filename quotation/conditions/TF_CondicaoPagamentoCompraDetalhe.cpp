/*
 * Record form of one payment condition. Its header fields are bound to the register's current
 * MainTable row. Its instalment lines live in Q_PagamentoItem, a cached-update query filtered by
 * the header's id; each post is written to the database at once through Upd_PagamentoItem. Keyed
 * values are checked as they are left: the supplier when its field loses focus, and the payment
 * form and percentage when the grid's current cell moves along the same line. Q_Percentual sums
 * the stored lines, so no line may pass 100 % and closing needs exactly 100 %. F3 opens the shared
 * lookup for the supplier or the payment form.
 */
#include "quotation/conditions/TF_CondicaoPagamentoCompraDetalhe.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "boundary/shared/SharedRoutines.h"
#include "framework/lookups/SharedLookups.h"
#include "framework/lookups/TF_PesquisaGlobal5.h"
#include "framework/records/DBControls.h"
#include "platform/db/Bind.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/grid/GridAdapter.h"
#include "quotation/conditions/CondicoesSql.h"
#include "quotation/conditions/EntidadeFornecedor.h"
#include "quotation/conditions/Percentuais.h"

using morva::db::Query;
using morva::ui::connectGuarded;
namespace condicoes = morva::quotation::condicoes;

namespace {

// These field names are shared by several methods. kData is both the line's date field and the
// column of morva_mat.forma_pagamento read in ajustaData.
const QString kFormaPagamento = QStringLiteral("codigo_forma_pagamento");
const QString kPercentual = QStringLiteral("percentual_pagamento");
const QString kData = QStringLiteral("data");

// The lookup search of the shared generation-5 form; the code chosen, or null.
QVariant pesquisa(const QStringList& sql) {
  // The shared search form is created on first use.
  if (!F_PesquisaGlobal5()) morva::framework::createSharedLookupForms();
  QVariant codigo;
  // Open fills codigo when something is chosen. A failed or cancelled search gives a null
  // QVariant, which every caller treats as nothing chosen.
  if (!F_PesquisaGlobal5()->Open(sql.join(u'\n'), 1, codigo, QString(), pgWordSearch, 1, 2)) return {};
  return codigo;
}

}  // namespace

TF_CondicaoPagamentoCompraDetalhe::TF_CondicaoPagamentoCompraDetalhe(QWidget* parent) : TF_DetailGrid5(parent) {
  setObjectName(QStringLiteral("F_CondicaoPagamentoCompraDetalhe"));
  texts().caption(this, [] { return tr("Detalhes Condição Pagamento"); });
  resize(620, 430);

  // --- data ----------------------------------------------------------------------------------------
  Q_PagamentoItem = morva::sessionQuery(this, condicoes::sqlParcelas(), QStringLiteral("Q_PagamentoItem"));
  Upd_PagamentoItem = new morva::db::UpdateSet(this);
  Upd_PagamentoItem->setObjectName(QStringLiteral("Upd_PagamentoItem"));
  Upd_PagamentoItem->setModifySql(condicoes::sqlParcelaModify());
  Upd_PagamentoItem->setInsertSql(condicoes::sqlParcelaInsert());
  Upd_PagamentoItem->setDeleteSql(condicoes::sqlParcelaDelete());
  // With cached updates and an update object, a post stays in the query until applyCachedUpdates
  // runs the insert, modify or delete statement.
  Q_PagamentoItem->setCachedUpdates(true);
  Q_PagamentoItem->setUpdateObject(Upd_PagamentoItem);
  Q_PagamentoItem->setDisplayFormat(kPercentual, QStringLiteral(",0.00%"));
  Q_PagamentoItem->setFieldReadOnly(QStringLiteral("descricao_forma_pagamento"), true);
  // Each new line takes its key from the sequence and its header id from MainTable's current row,
  // so the header must already be stored; IncluiParcela sees to that for a new condition.
  Q_PagamentoItem->onNewRecord = [this](Query& q) {
    q.fieldByName(QStringLiteral("id_condicao_pagamento_compra_i"))
        .setValue(double(morva::NextSequenceValue(QStringLiteral("morva_mat.sq_condicao_pagamento_compra_i"))));
    q.fieldByName(QStringLiteral("id_condicao_pagamento_compra"))
        .setValue(MainTable->fieldByName(QStringLiteral("id_condicao_pagamento_compra")).value());
    q.fieldByName(kPercentual).setValue(0.0);
  };
  // The 100 % check runs before each post, and the write runs after it.
  Q_PagamentoItem->beforePost = [this](Query&) { verificaLimite(); };
  Q_PagamentoItem->afterPost = [this](Query&) { gravaParcela(); };
  Q_Percentual = morva::sessionQuery(this, condicoes::sqlPercentual(), QStringLiteral("Q_Percentual"));

  // --- header --------------------------------------------------------------------------------------
  auto* layout = new QVBoxLayout(clientArea());
  layout->setContentsMargins(10, 10, 10, 10);
  layout->setSpacing(8);
  auto* cabecalho = new QGridLayout;
  cabecalho->setHorizontalSpacing(6);
  // Helpers that create each label and data-aware edit under its object name.
  auto novoRotulo = [this](const QString& nome) {
    auto* l = new QLabel(clientArea());
    l->setObjectName(nome);
    return l;
  };
  auto novoCampo = [this](const QString& nome) {
    auto* e = new TDBEdit(clientArea());
    e->setObjectName(nome);
    return e;
  };
  lblCodigo = novoRotulo(QStringLiteral("lblCodigo"));
  edtCodigo = novoCampo(QStringLiteral("edtCodigo"));
  edtCodigo->setReadOnly(true);
  edtCodigo->setFocusPolicy(Qt::NoFocus);
  edtCodigo->setMaximumWidth(90);
  lblDescricao = novoRotulo(QStringLiteral("lblDescricao"));
  edtDescricao = novoCampo(QStringLiteral("edtDescricao"));
  lblDesconto = novoRotulo(QStringLiteral("lblDesconto"));
  edtDesconto = novoCampo(QStringLiteral("edtDesconto"));
  edtDesconto->setMaximumWidth(90);
  lblPercentual = novoRotulo(QStringLiteral("lblPercentual"));
  lblPercentual->setText(QStringLiteral("%"));
  lblFornecedor = novoRotulo(QStringLiteral("lblFornecedor"));
  edtFornecedor = novoCampo(QStringLiteral("edtFornecedor"));
  edtFornecedor->setMaximumWidth(90);
  // The event filter catches F3 on the supplier field; the lines grid installs the same filter
  // further down.
  edtFornecedor->installEventFilter(this);
  btnPesquisaFornecedor = new QToolButton(clientArea());
  btnPesquisaFornecedor->setObjectName(QStringLiteral("btnPesquisaFornecedor"));
  btnPesquisaFornecedor->setText(QStringLiteral("..."));
  btnPesquisaFornecedor->setFocusPolicy(Qt::NoFocus);
  edtRazaoFornecedor = novoCampo(QStringLiteral("edtRazaoFornecedor"));
  edtRazaoFornecedor->setReadOnly(true);
  edtRazaoFornecedor->setFocusPolicy(Qt::NoFocus);

  texts().caption(lblCodigo, [] { return tr("Código"); });
  texts().caption(lblDescricao, [] { return tr("Descrição"); });
  texts().caption(lblDesconto, [] { return tr("Desconto"); });
  texts().caption(lblFornecedor, [] { return tr("Fornecedor"); });
  texts().hint(btnPesquisaFornecedor, [] { return tr("Pesquisar Fornecedor (F3)"); });

  cabecalho->addWidget(lblCodigo, 0, 0);
  cabecalho->addWidget(edtCodigo, 0, 1);
  cabecalho->addWidget(lblDescricao, 1, 0);
  cabecalho->addWidget(edtDescricao, 1, 1, 1, 4);
  auto* desconto = new QHBoxLayout;
  desconto->addWidget(edtDesconto);
  desconto->addWidget(lblPercentual);
  desconto->addStretch(1);
  cabecalho->addWidget(lblDesconto, 2, 0);
  cabecalho->addLayout(desconto, 2, 1, 1, 4);
  auto* fornecedor = new QHBoxLayout;
  fornecedor->addWidget(edtFornecedor);
  fornecedor->addWidget(btnPesquisaFornecedor);
  fornecedor->addWidget(edtRazaoFornecedor, 1);
  cabecalho->addWidget(lblFornecedor, 3, 0);
  cabecalho->addLayout(fornecedor, 3, 1, 1, 4);
  cabecalho->setColumnStretch(4, 1);
  layout->addLayout(cabecalho);

  // --- lines ---------------------------------------------------------------------------------------
  gbParcelas = new QGroupBox(clientArea());
  gbParcelas->setObjectName(QStringLiteral("gbParcelas"));
  texts().caption(gbParcelas, [] { return tr("Parcelas"); });
  auto* parcelas = new QHBoxLayout(gbParcelas);
  DBGridParcelas = new QTableView(gbParcelas);
  DBGridParcelas->setObjectName(QStringLiteral("DBGridParcelas"));
  DBGridParcelas->verticalHeader()->hide();
  DBGridParcelas->setSelectionMode(QAbstractItemView::SingleSelection);
  DBGridParcelas->installEventFilter(this);
  m_grade = new morva::ui::GridAdapter(DBGridParcelas, Q_PagamentoItem);
  // The payment-form column is keyable; its description column is filled by lookup and is
  // read-only.
  m_grade->addColumn(kFormaPagamento, [] { return tr("Forma Pagamento"); }).width = 140;
  auto& descricao = m_grade->addColumn(QStringLiteral("descricao_forma_pagamento"), [] { return tr("Descrição"); });
  descricao.readOnly = true;
  descricao.width = 200;
  auto& percentual = m_grade->addColumn(kPercentual, [] { return tr("Percentual"); });
  percentual.displayFormat = QStringLiteral(",0.00%");
  percentual.width = 90;
  {
    // The date column starts out keyable; ajustaData later sets readOnly from the payment form of
    // the current line.
    morva::ui::GridColumn& data = m_grade->addColumn(kData, [] { return tr("Data"); });
    data.width = 100;
    data.inputMask = QStringLiteral("00/00/0000");
  }
  attachDetailGrid(DBGridParcelas);
  parcelas->addWidget(DBGridParcelas, 1);
  auto* botoes = new QVBoxLayout;
  btnIncluiParcela = new QToolButton(gbParcelas);
  btnIncluiParcela->setObjectName(QStringLiteral("btnIncluiParcela"));
  btnIncluiParcela->setText(QStringLiteral("+"));
  btnIncluiParcela->setFixedSize(28, 26);
  btnExcluiParcela = new QToolButton(gbParcelas);
  btnExcluiParcela->setObjectName(QStringLiteral("btnExcluiParcela"));
  btnExcluiParcela->setText(QStringLiteral("-"));
  btnExcluiParcela->setFixedSize(28, 26);
  texts().hint(btnIncluiParcela, [] { return tr("Inclui Itens Pedido"); });
  texts().hint(btnExcluiParcela, [] { return tr("Exclui Itens Pedido"); });
  botoes->addWidget(btnIncluiParcela);
  botoes->addWidget(btnExcluiParcela);
  botoes->addStretch(1);
  parcelas->addLayout(botoes);
  layout->addWidget(gbParcelas, 1);

  // Focus starts on the description, because the code is read-only and comes from the sequence.
  FirstTabField = edtDescricao;

  // --- commands ------------------------------------------------------------------------------------
  edtFornecedor->OnExit = [this](QObject*) { saiuFornecedor(); };
  connectGuarded(btnPesquisaFornecedor, &QToolButton::clicked, this, [this] { PesquisaFornecedor(); });
  connectGuarded(btnIncluiParcela, &QToolButton::clicked, this, [this] { IncluiParcela(); });
  connectGuarded(btnExcluiParcela, &QToolButton::clicked, this, [this] { ExcluiParcela(); });
  // The menu actions run the same routines as the + and - buttons.
  connectGuarded(Adiciona1, &QAction::triggered, this, [this] { IncluiParcela(); });
  connectGuarded(Exclui1, &QAction::triggered, this, [this] { ExcluiParcela(); });
  // Leaving a column of a line (Tab, Enter, a click on another cell of the same line).
  connectGuarded(DBGridParcelas->selectionModel(), &QItemSelectionModel::currentChanged, this,
                 [this](const QModelIndex& atual, const QModelIndex& anterior) {
                   // Only a move between columns of the same row counts as leaving a column. For
                   // example, moving from row 2's payment form to row 2's percentage calls
                   // saiuColuna(ColFormaPagamento, 2); a move to another row does nothing here.
                   if (anterior.isValid() && atual.isValid() && atual.row() == anterior.row() &&
                       atual.column() != anterior.column())
                     saiuColuna(anterior.column(), anterior.row());
                 });
}

TF_CondicaoPagamentoCompraDetalhe::~TF_CondicaoPagamentoCompraDetalhe() = default;

// The header fields follow the register's current row (MainTable).
void TF_CondicaoPagamentoCompraDetalhe::ligaCampos() {
  edtCodigo->setDataSource(MainTable, QStringLiteral("id_condicao_pagamento_compra"));
  edtDescricao->setDataSource(MainTable, QStringLiteral("descricao"));
  edtDesconto->setDataSource(MainTable, QStringLiteral("desconto"));
  edtFornecedor->setDataSource(MainTable, QStringLiteral("codigo_fornecedor"));
  edtRazaoFornecedor->setDataSource(MainTable, QStringLiteral("razao_social_fornecedor"));
}

void TF_CondicaoPagamentoCompraDetalhe::FormShow() {
  TF_DetailGrid5::FormShow();
  // The fields are bound and the lines reopened after the base FormShow, so both follow the row
  // that the register left current.
  ligaCampos();
  abreParcelas();
}

void TF_CondicaoPagamentoCompraDetalhe::abreParcelas() {
  Q_PagamentoItem->close();
  // For a new condition the id is fresh from the sequence and has no stored lines, so the list
  // opens empty.
  morva::db::bindValues(*Q_PagamentoItem, {{QStringLiteral("id_condicao_pagamento_compra"),
                                            MainTable->fieldByName(QStringLiteral("id_condicao_pagamento_compra")).value()}});
  Q_PagamentoItem->open();
  // "Data" as the first line's payment form allows it.
  ajustaData(false);
}

// --- header ------------------------------------------------------------------------------------------

void TF_CondicaoPagamentoCompraDetalhe::saiuFornecedor() {
  // Runs only while MainTable is being edited; in any other state, leaving the field changes
  // nothing.
  if (!MainTable || !MainTable->isEditing()) return;
  morva::db::Field& codigo = MainTable->fieldByName(QStringLiteral("codigo_fornecedor"));
  morva::db::Field& nome = MainTable->fieldByName(QStringLiteral("razao_social_fornecedor"));
  const QVariant valor = codigo.value();
  // For example, a code of 0 or an emptied field makes the condition global and clears the
  // supplier's name.
  if (valor.isNull() || valor.toDouble() == 0) {
    // No supplier (or 0): a global condition.
    if (!nome.value().isNull()) nome.setValue(QVariant());
    edtRazaoFornecedor->refresh();
    return;
  }
  // Only suppliers with SITUACAO 'A' are found; an unknown or inactive code gives NULL.
  const QVariant razao = morva::LookupValue(QStringLiteral("morva_mat.fornecedor"), QStringLiteral("razao_social"),
                                            QStringLiteral("codigo_fornecedor"), QStringLiteral("SITUACAO = 'A' "),
                                            valor);
  if (!razao.isNull()) {
    nome.setValue(razao);
    edtRazaoFornecedor->refresh();
    // An empty name is accepted but skips the entity check.
    if (!razao.toString().isEmpty()) condicoes::exigeEntidadeAtiva(valor);
    return;
  }
  // Both fields are cleared before the error, so the abort leaves no unknown supplier in the row.
  nome.setValue(QVariant());
  codigo.setValue(QVariant());
  edtFornecedor->refresh();
  edtRazaoFornecedor->refresh();
  morva::ui::dialogs().error(tr("Fornecedor inexistente ou inativo!"));
  morva::ui::silentAbort();
}

void TF_CondicaoPagamentoCompraDetalhe::PesquisaFornecedor() {
  if (!MainTable || isViewOnly()) return;
  const QVariant codigo = pesquisa(condicoes::sqlPesquisaFornecedor());
  if (codigo.isNull()) return;
  // A chosen supplier puts the header into edit if needed, then goes through the same checks as
  // leaving the field.
  if (!MainTable->isEditing()) MainTable->edit();
  MainTable->fieldByName(QStringLiteral("codigo_fornecedor")).setValue(codigo);
  edtFornecedor->refresh();
  saiuFornecedor();
}

// --- lines ---------------------------------------------------------------------------------------------

void TF_CondicaoPagamentoCompraDetalhe::IncluiParcela() {
  if (!MainTable || isViewOnly()) return;
  DBGridParcelas->setFocus();
  if (MainTable->state() == morva::db::DataSetState::Insert) {
    // Lines always reference a stored header: a new one is stored first.
    ExecutaOnExit();
    Grava();
    // Once stored, the header goes back into edit, so the form keeps editing while lines are
    // added.
    MainTable->edit();
  }
  // Opens the lines, bound to the now stored header id, if they are not open.
  if (!Q_PagamentoItem->isActive()) abreParcelas();
  Q_PagamentoItem->append();
  focaColuna(ColFormaPagamento);
}

void TF_CondicaoPagamentoCompraDetalhe::ExcluiParcela() {
  if (isViewOnly() || !Q_PagamentoItem->isActive() || Q_PagamentoItem->isEmpty()) return;
  if (Q_PagamentoItem->state() == morva::db::DataSetState::Insert) {
    // A line never stored: it is only dropped.
    Q_PagamentoItem->cancel();
    return;
  }
  if (!morva::ui::dialogs().confirm(tr("Deseja excluir registro?"))) return;
  // The delete runs inside applyCachedUpdates, so the line is removed and written in one call,
  // joined to an open transaction as in gravaParcela.
  morva::db::applyCachedUpdates(*Q_PagamentoItem, morva::db::Transaction::CommitJoined,
                                morva::db::OnSaveFailure::CancelUpdates, [this] { Q_PagamentoItem->deleteRow(); });
}

// Every posted line is written at once, in a transaction of its own unless
// one is open (which is then committed with it).
void TF_CondicaoPagamentoCompraDetalhe::gravaParcela() {
  // When the post left nothing cached, there is nothing to write.
  if (!Q_PagamentoItem->updatesPending()) return;
  morva::db::applyCachedUpdates(*Q_PagamentoItem, morva::db::Transaction::CommitJoined,
                                morva::db::OnSaveFailure::GiveBackEdit);
}

void TF_CondicaoPagamentoCompraDetalhe::saiuColuna(int coluna, int linha) {
  // The selection signal can arrive for a line that is no longer in edit or for another row; only
  // the row being edited is handled.
  if (!Q_PagamentoItem->isEditing() || Q_PagamentoItem->currentRow() != linha) return;
  if (coluna == ColFormaPagamento) descricaoFormaPagamento();
  // Leaving any column of a line that has a payment form refreshes the date column's state, and
  // may clear a date that the form no longer takes.
  if (!Q_PagamentoItem->fieldByName(kFormaPagamento).value().isNull()) ajustaData(true);
  if (coluna == ColPercentual) saiuPercentual();
}

void TF_CondicaoPagamentoCompraDetalhe::descricaoFormaPagamento() {
  const QVariant forma = Q_PagamentoItem->fieldByName(kFormaPagamento).value();
  // A cleared payment form clears the description too.
  const QVariant descricao =
      forma.isNull() ? QVariant()
                     : morva::LookupValue(QStringLiteral("morva_mat.forma_pagamento"), QStringLiteral("descricao"),
                                          kFormaPagamento, QString(), forma);
  Q_PagamentoItem->fieldByName(QStringLiteral("descricao_forma_pagamento")).setValue(descricao);
}

void TF_CondicaoPagamentoCompraDetalhe::ajustaData(bool limpa) {
  const bool comLinha = Q_PagamentoItem->isActive() && !Q_PagamentoItem->isEmpty();
  const QVariant forma = comLinha ? Q_PagamentoItem->fieldByName(kFormaPagamento).value() : QVariant();
  // Only the text "1" in the payment form's data column makes the date keyable; any other value,
  // or no form, makes it read-only.
  const bool fixa = !forma.isNull() &&
                    morva::LookupValue(QStringLiteral("morva_mat.forma_pagamento"), kData, kFormaPagamento, QString(),
                                       forma)
                            .toString() == QLatin1String("1");
  morva::ui::GridColumn& data = m_grade->column(ColData);
  // A date is cleared only when limpa is set, the column was keyable and the form no longer takes
  // a date, for example when a line moves from a form with data "1" to one without. abreParcelas
  // passes false, so opening the lines never changes a line.
  if (!fixa && limpa && !data.readOnly && Q_PagamentoItem->isEditing() &&
      !Q_PagamentoItem->fieldByName(kData).value().isNull())
    Q_PagamentoItem->fieldByName(kData).setValue(QVariant());
  // The whole column takes one state, set from the current line's form.
  data.readOnly = !fixa;
}

void TF_CondicaoPagamentoCompraDetalhe::saiuPercentual() {
  // Past 100 %, verificaLimite ends in a silent abort.
  verificaLimite();
  if (m_grade->column(ColData).readOnly) {
    // Nothing more to key in this line: it is stored and the next one begins.
    Q_PagamentoItem->post();
    Q_PagamentoItem->append();
    focaColuna(ColFormaPagamento);
  } else {
    focaColuna(ColData);
  }
}

void TF_CondicaoPagamentoCompraDetalhe::verificaLimite() {
  // Worked example: two stored lines of 33,33 give outras = 6666. A line of 33,34 gives 3334, a
  // total of 10000, which passes; 33,35 gives 3335, a total of 10001, which is refused.
  const qint64 linha = condicoes::centesimos(Q_PagamentoItem->fieldByName(kPercentual).value());
  // The line's own stored row is excluded by its key, so editing a stored line does not count its
  // old value as well as its new one.
  const qint64 outras =
      somaParcelas(Q_PagamentoItem->fieldByName(QStringLiteral("id_condicao_pagamento_compra_i")).value());
  // somaParcelas returns -1 when the sum is NULL, and qMax counts that as 0.
  if (!condicoes::ultrapassaCemPorCento(qMax<qint64>(outras, 0), linha)) return;
  morva::ui::dialogs().error(tr("Soma do percentual não deve ultrapassar 100%"));
  DBGridParcelas->setFocus();
  morva::ui::silentAbort();
}

qint64 TF_CondicaoPagamentoCompraDetalhe::somaParcelas(const QVariant& excluida) {
  Q_Percentual->close();
  morva::db::bindValues(*Q_Percentual,
                        {{QStringLiteral("id_condicao_pagamento_compra"),
                          MainTable->fieldByName(QStringLiteral("id_condicao_pagamento_compra")).value()},
                         {QStringLiteral("id_condicao_pagamento_compra_i"), excluida.isNull() ? QVariant(0) : excluida}});
  Q_Percentual->open();
  // -1 marks a NULL sum, so callers can tell it apart from a true 0. Otherwise the hundredths come
  // from the statement's own centesimos column.
  if (Q_Percentual->fieldByName(QStringLiteral("soma")).value().isNull()) return -1;
  return Q_Percentual->fieldByName(QStringLiteral("centesimos")).value().toLongLong();
}

void TF_CondicaoPagamentoCompraDetalhe::focaColuna(int coluna) {
  const int linha = Q_PagamentoItem->currentRow();
  // With no current row (-1), as in an empty list, focus stays where it is.
  if (linha < 0) return;
  DBGridParcelas->setCurrentIndex(DBGridParcelas->model()->index(linha, coluna));
}

void TF_CondicaoPagamentoCompraDetalhe::PesquisaFormaPagamento() {
  if (isViewOnly() || !Q_PagamentoItem->isActive()) return;
  const QVariant codigo = pesquisa(condicoes::sqlPesquisaFormaPagamento());
  if (codigo.isNull()) return;
  // The line goes into edit, then gets the same handling as leaving the payment-form column.
  if (!Q_PagamentoItem->isEditing()) Q_PagamentoItem->edit();
  Q_PagamentoItem->fieldByName(kFormaPagamento).setValue(codigo);
  descricaoFormaPagamento();
  ajustaData(true);
}

bool TF_CondicaoPagamentoCompraDetalhe::eventFilter(QObject* watched, QEvent* event) {
  // F3 is consumed in the two cases below and runs under runGuarded; every other event goes to the
  // base filter.
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
    if (watched == edtFornecedor) {
      morva::ui::runGuarded([this] { PesquisaFornecedor(); }, edtFornecedor);
      return true;
    }
    // F3 searches only in the payment-form column; elsewhere in the grid it passes on.
    if (watched == DBGridParcelas && DBGridParcelas->currentIndex().column() == ColFormaPagamento) {
      morva::ui::runGuarded([this] { PesquisaFormaPagamento(); }, DBGridParcelas);
      return true;
    }
  }
  return TF_DetailGrid5::eventFilter(watched, event);
}

// --- closing -------------------------------------------------------------------------------------------

void TF_CondicaoPagamentoCompraDetalhe::closeEvent(QCloseEvent* event) {
  // The record form's own closing first (the question about unsaved changes).
  if (!handleClose(event)) return;
  // A false result from runGuarded keeps the form open.
  if (!morva::ui::runGuarded([this] { verificaCemPorCento(); }, this)) {
    event->ignore();
    return;
  }
  TF_Global_Form5::closeEvent(event);
}

void TF_CondicaoPagamentoCompraDetalhe::verificaCemPorCento() {
  if (!MainTable || !Q_PagamentoItem->isActive()) return;
  if (Q_PagamentoItem->isEditing()) {
    // A line in edit that has a payment form is posted first, so its percentage is checked and
    // written, and counts in the total.
    if (!Q_PagamentoItem->fieldByName(kFormaPagamento).value().isNull()) Q_PagamentoItem->post();
  }
  // A null key excludes no line, so this is the total of all stored lines.
  const qint64 total = somaParcelas(QVariant());
  // A condition with no stored lines (-1) may close. Otherwise only exactly 10000 hundredths
  // passes, so 99,99 % blocks the close.
  if (total >= 0 && total != condicoes::kCemPorCento) {
    morva::ui::dialogs().error(tr("Soma do percentual das parcelas não atingiu 100%"));
    morva::ui::silentAbort();
  }
  // A line begun and left without a payment form is not kept.
  if (Q_PagamentoItem->isEditing()) Q_PagamentoItem->cancel();
}
