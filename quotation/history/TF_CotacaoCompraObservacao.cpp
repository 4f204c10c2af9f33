/*
 * Builds the observations dialog: a vertical splitter holding the change-log grid over
 * Q_Historico, whose only editable column is observacao, and two TDBMemo boxes bound to the
 * participant row. Q_Historico keeps cached updates through Upd_Historico, and each post runs
 * gravaHistorico, which applies the cache at once, so a note does not wait for Grava. Abre binds
 * the memos and reopens the log; FormShow then reads MainTable and locks the dialog when the
 * participant is closed. Printing first posts pending edits, then reopens Q_Relatorio for the
 * participant and hands it to the report built in the constructor.
 */
#include "quotation/history/TF_CotacaoCompraObservacao.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "boundary/shared/SessionQuery.h"
#include "framework/printing/TF_Preview.h"
#include "platform/db/Bind.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSet.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/grid/GridAdapter.h"
#include "quotation/history/HistoricoSql.h"
#include "quotation/history/RelatorioObservacao.h"
#include "quotation/history/TDBMemo.h"

using morva::db::Query;
using morva::ui::connectGuarded;
namespace sql = morva::quotation::historico;

namespace {
QString k(const char* nome) { return QString::fromLatin1(nome); }
// The one column the buyer writes in.
const QColor kCorEditavel(255, 255, 183);
}  // namespace

TF_CotacaoCompraObservacao::TF_CotacaoCompraObservacao(QWidget* parent) : TF_DetailGrid2(parent) {
  setObjectName(QStringLiteral("F_CotacaoCompraObservacao"));
  texts().caption(this, [] { return tr("Observações e Histórico"); });
  resize(1100, 620);
  // No participant is created here.
  B_Novo->setEnabled(false);
  B_Novo->hide();
  Novo1->setEnabled(false);
  Novo1->setVisible(false);

  Q_Historico = morva::sessionQuery(this, sql::sqlHistorico(), QStringLiteral("Q_Historico"));
  Q_Historico->setDisplayFormat(k("data_alteracao"), QStringLiteral("dd/mm/yyyy hh:nn"));
  Upd_Historico = new morva::db::UpdateSet(this);
  Upd_Historico->setObjectName(QStringLiteral("Upd_Historico"));
  Upd_Historico->setModifySql(sql::sqlGravaObservacaoHistorico());
  // Deleting only takes the row off the list; there is no insert statement.
  Upd_Historico->setDeleteSql({QStringLiteral("/* nothing is deleted in the database */")});
  // Edits stay in the query's cache until gravaHistorico applies them with Upd_Historico's modify
  // statement.
  Q_Historico->setCachedUpdates(true);
  Q_Historico->setUpdateObject(Upd_Historico);
  // Every path that posts a log row (leaving the row or the grid, closing, printing) ends here, so
  // this is where a note gets written.
  Q_Historico->afterPost = [this](Query&) { gravaHistorico(); };
  // A row inserted in the grid goes away at once.
  Q_Historico->afterInsert = [](Query& q) { q.cancel(); };
  Q_Relatorio = morva::sessionQuery(this, sql::sqlRelatorio(), QStringLiteral("Q_Relatorio"));

  addToolDivider(QStringLiteral("ToolDivider1"));
  B_Imprime = addToolButton(QStringLiteral("B_Imprime"));
  texts().caption(B_Imprime, [] { return tr("&Imprime"); });
  texts().hint(B_Imprime, [] { return tr("Imprime relatório de conferência"); });
  connectGuarded(B_Imprime, &QToolButton::clicked, this, [this] { B_ImprimeClick(); });

  // --- the change log ------------------------------------------------------------
  auto* divisor = new QSplitter(Qt::Vertical, clientArea());
  divisor->setObjectName(QStringLiteral("Splitter1"));
  gbHistorico = new QGroupBox(divisor);
  gbHistorico->setObjectName(QStringLiteral("gbHistorico"));
  texts().caption(gbHistorico, [] { return tr("&Histórico Alterações Materiais"); });
  cxGridHistorico = new QTableView(gbHistorico);
  cxGridHistorico->setObjectName(QStringLiteral("cxGridHistorico"));
  cxGridHistorico->verticalHeader()->hide();
  cxGridHistorico->setSelectionMode(QAbstractItemView::SingleSelection);
  cxGridHistorico->horizontalHeader()->setStretchLastSection(true);
  (new QVBoxLayout(gbHistorico))->addWidget(cxGridHistorico);
  m_grade = new morva::ui::GridAdapter(cxGridHistorico, Q_Historico);
  m_grade->addColumn(k("nome_material"), [] { return tr("Material"); }).width = 220;
  m_grade->addColumn(k("data_alteracao"), [] { return tr("Data"); }).width = 125;
  m_grade->addColumn(k("usuario"), [] { return tr("Usuário"); }).width = 105;
  m_grade->addColumn(k("nome_campo"), [] { return tr("Campo"); }).width = 185;
  m_grade->addColumn(k("valor_anterior"), [] { return tr("Valor Anterior"); }).width = 90;
  m_grade->addColumn(k("valor_atual"), [] { return tr("Valor Novo"); }).width = 90;
  // This loop runs before the observacao column is added, so that column alone stays editable;
  // adding it earlier would lock the note too.
  for (int i = 0; i < m_grade->columnCount(); ++i) m_grade->column(i).readOnly = true;
  m_grade->addColumn(k("observacao"), [] { return tr("Observações"); }).width = 260;
  m_grade->setCellStyle([](int, const morva::ui::GridColumn& c, morva::ui::CellStyle& s) {
    // Only the note column gets the editable colour, matched without regard to case.
    if (c.fieldName.compare(QLatin1String("observacao"), Qt::CaseInsensitive) == 0) s.background = kCorEditavel;
  });
  attachDetailGrid(cxGridHistorico);
  // The grid's own delete key (after its confirmation) takes the row off the list.
  connectGuarded(Exclui1, &QAction::triggered, this, [this] { excluiDaLista(); });
  // Leaving the grid posts the row being edited.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* depois) {
    // A widget counts as inside the grid when it is the view or one of its descendants, such as a
    // cell editor, so focus moving between the view and its editor posts nothing.
    const auto naGrade = [this](QWidget* w) { return w && (w == cxGridHistorico || cxGridHistorico->isAncestorOf(w)); };
    if (naGrade(antes) && !naGrade(depois)) morva::ui::runGuarded([this] { PostaHistorico(); }, this);
  });

  // --- the observations ------------------------------------------------------------
  gbProposta = new QGroupBox(divisor);
  gbProposta->setObjectName(QStringLiteral("gbProposta"));
  texts().caption(gbProposta, [] { return tr("Observações &Proposta"); });
  DBMemo1 = new TDBMemo(gbProposta);
  DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
  (new QVBoxLayout(gbProposta))->addWidget(DBMemo1);
  gbFornecedor = new QGroupBox(divisor);
  gbFornecedor->setObjectName(QStringLiteral("gbFornecedor"));
  texts().caption(gbFornecedor, [] { return tr("Observações &Fornecedor"); });
  DBMemo2 = new TDBMemo(gbFornecedor);
  DBMemo2->setObjectName(QStringLiteral("DBMemo2"));
  DBMemo2->setReadOnly(true);
  (new QVBoxLayout(gbFornecedor))->addWidget(DBMemo2);
  // The log gets three parts of the spare height and each memo one part: with 500 spare pixels,
  // that is 300, 100 and 100.
  divisor->setStretchFactor(0, 3);
  divisor->setStretchFactor(1, 1);
  divisor->setStretchFactor(2, 1);
  auto* layout = new QVBoxLayout(clientArea());
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(divisor);

  FirstTabField = cxGridHistorico;
  // The report is created once over Q_Relatorio and reused for every print.
  m_relatorio = new RelatorioObservacao(Q_Relatorio, this);
}

TF_CotacaoCompraObservacao::~TF_CotacaoCompraObservacao() {
  // The focusChanged connection to qApp is cut before the child widgets are destroyed, so a focus
  // change during teardown cannot run the lambda against a grid being deleted.
  disconnect(qApp, nullptr, this, nullptr);
}

void TF_CotacaoCompraObservacao::Abre(Query* fornecedor, Query* registro) {
  // m_registro is a QPointer: if that query is destroyed, it becomes null and the report header
  // prints a blank process.
  m_registro = registro;
  DBMemo1->setDataSource(fornecedor, k("observacao"));
  DBMemo2->setDataSource(fornecedor, k("observacao_fornecedor"));
  Q_Historico->close();
  // When fornecedor is null, a null key is bound.
  morva::db::bindValues(*Q_Historico, {{k("id_cotacao_compra_fornecedor"),
                                        fornecedor ? fornecedor->fieldByName(k("id_cotacao_compra_fornecedor")).value()
                                                   : QVariant()}});
  Q_Historico->open();
}

QVariant TF_CotacaoCompraObservacao::idCotacaoCompraFornecedor() const {
  // The key is taken from the data set DBMemo1 was bound to by the last Abre; a missing, closed or
  // empty data set gives a null value.
  Query* f = DBMemo1->dataSet();
  if (!f || !f->isActive() || f->isEmpty()) return {};
  return f->fieldByName(k("id_cotacao_compra_fornecedor")).value();
}

void TF_CotacaoCompraObservacao::FormShow() {
  TF_DetailGrid2::FormShow();
  Query* f = MainTable.data();
  if (!f || !f->isActive() || f->isEmpty()) return;
  setWindowTitle(tr("Observações e Histórico - ") + f->fieldByName(k("razao_social_fornecedor")).asString());
  // Any non-zero encerrada counts as closed.
  const bool encerrada = f->fieldByName(k("encerrada")).asInteger() != 0;
  B_Grava->setEnabled(!encerrada);
  Grava1->setEnabled(!encerrada);
  cxGridHistorico->setEditTriggers(encerrada ? QAbstractItemView::NoEditTriggers
                                             : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                                   QAbstractItemView::AnyKeyPressed);
  // Only DBMemo1 follows the closed state; DBMemo2 was made read only in the constructor.
  DBMemo1->setReadOnly(encerrada);
}

void TF_CotacaoCompraObservacao::PostaHistorico() {
  // post() fires afterPost, so this also writes the note through gravaHistorico.
  if (Q_Historico->isActive() && Q_Historico->isEditing()) Q_Historico->post();
}

void TF_CotacaoCompraObservacao::gravaHistorico() {
  // A post that changed nothing leaves no pending update, and then nothing is written.
  if (!Q_Historico->updatesPending()) return;
  // The note goes to the database at once and the cache is emptied; a
  // failure leaves the row in edit with the note typed.
  morva::db::applyCachedUpdates(*Q_Historico, morva::db::Transaction::CommitJoined,
                                morva::db::OnSaveFailure::GiveBackEdit);
}

void TF_CotacaoCompraObservacao::excluiDaLista() {
  if (!Q_Historico->isActive() || Q_Historico->isEmpty() || Q_Historico->currentRow() < 0) return;
  if (!morva::ui::dialogs().confirm(textIDS_0())) return;
  // An edit in progress is cancelled first, so its typed note is dropped rather than posted and
  // written.
  if (Q_Historico->isEditing()) Q_Historico->cancel();
  Q_Historico->deleteRow();
  // Nothing is written: the row is gone from the list until the next opening.
  Q_Historico->commitUpdates();
}

void TF_CotacaoCompraObservacao::closeEvent(QCloseEvent* event) {
  // The base class decides whether the close goes ahead; the log row is posted only when the close
  // is accepted, so a refused close keeps the edit open.
  TF_DetailGrid2::closeEvent(event);
  if (!event->isAccepted()) return;
  morva::ui::runGuarded([this] { PostaHistorico(); }, this);
}

void TF_CotacaoCompraObservacao::B_ImprimeClick() {
  Query* f = MainTable.data();
  if (!f || !f->isActive() || f->isEmpty()) return;
  // A participant row with changes is stored first (by the participant
  // store); one merely held in edit is left as it is.
  ExecutaOnExit();
  if (f->isEditing() && f->isModified()) f->post();
  // The log row is posted as well, so a note just typed is written before Q_Relatorio reads it.
  PostaHistorico();

  // Q_Relatorio is reopened on each print, so the report shows the rows as stored at that moment.
  Q_Relatorio->close();
  morva::db::bindValues(*Q_Relatorio,
                        {{k("id_cotacao_compra_fornecedor"), f->fieldByName(k("id_cotacao_compra_fornecedor")).value()}});
  Q_Relatorio->open();
  const QString processo =
      m_registro && m_registro->isActive() && !m_registro->isEmpty()
          ? m_registro->fieldByName(k("processo_compra")).asString()
          : QString();
  m_relatorio->setCabecalho(processo, f->fieldByName(k("razao_social_fornecedor")).asString());
  // The preview is this dialog's for one showing, released also on failure.
  TF_Preview preview(this);
  preview.Execute(m_relatorio);
}
