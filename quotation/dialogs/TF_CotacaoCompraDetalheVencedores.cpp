/*
 * Shows every participant row of the context's material in an editable grid over Q_Vencedores. Its
 * cached updates are applied as soon as a row is posted, so a changed quantity is written right
 * away while a tick stays in the dataset. OK walks the rows and puts the ticks into the session
 * key lists 0, 1 and 2. It also sums the converted quantities of the ticked rows through
 * Q_Conversao and sets quantidade when they exceed the requested quantity. Finally it opens the
 * justification dialog, which reads this dialog's flags and texts and stores the winners.
 */
#include "quotation/dialogs/TF_CotacaoCompraDetalheVencedores.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>

#include "boundary/shared/SharedRoutines.h"
#include "platform/db/Bind.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSet.h"
#include "platform/ui/grid/GridAdapter.h"
#include "quotation/dialogs/RegrasDialogos.h"
#include "quotation/dialogs/TF_CotacaoCompraDetalheVencedoresJustificativa.h"
#include "quotation/dialogs/VencedoresSql.h"

using morva::db::Query;
namespace sql = morva::quotation::vencedores;

namespace {
QString k(const char* nome) { return QString::fromLatin1(nome); }
}  // namespace

TF_CotacaoCompraDetalheVencedores::TF_CotacaoCompraDetalheVencedores(
    const morva::quotation::ContextoMaterial& contexto, QWidget* parent)
    : TFilter(parent), m_contexto(contexto) {
  setObjectName(QStringLiteral("F_CotacaoCompraDetalheVencedores"));
  texts().caption(this, [] { return tr("Vencedores"); });
  resize(600, 300);

  // Q_Vencedores is parented to this dialog. Its modify statement writes only quantidade, keyed on
  // the row's old participant id and material.
  Q_Vencedores = morva::sessionQuery(this, sql::sqlVencedores(), QStringLiteral("Q_Vencedores"));
  Upd_Vencedores = new morva::db::UpdateSet(this);
  Upd_Vencedores->setObjectName(QStringLiteral("Upd_Vencedores"));
  Upd_Vencedores->setModifySql(sql::sqlVencedoresModify());
  Q_Vencedores->setCachedUpdates(true);
  Q_Vencedores->setUpdateObject(Upd_Vencedores);
  // A posted row is written at once; a tick changes nothing in the database.
  Q_Vencedores->afterPost = [this](Query&) { gravaQuantidade(); };
  Q_Conversao = morva::sessionQuery(this, sql::sqlConversao(), QStringLiteral("Q_Conversao"));

  auto* layout = new QVBoxLayout(clientArea());
  layout->setContentsMargins(4, 4, 4, 4);
  cxGridVencedores = new QTableView(clientArea());
  cxGridVencedores->setObjectName(QStringLiteral("cxGridVencedores"));
  cxGridVencedores->verticalHeader()->hide();
  layout->addWidget(cxGridVencedores);

  m_grade = new morva::ui::GridAdapter(cxGridVencedores, Q_Vencedores);
  m_grade->setParent(this);
  m_grade->addColumn(k("CODIGO_FORNECEDOR"), [] { return tr("Código"); }).readOnly = true;
  auto& nome = m_grade->addColumn(k("NOME_FANTASIA"), [] { return tr("Fornecedor"); });
  nome.readOnly = true;
  nome.width = 260;
  m_grade->addColumn(k("QUANTIDADE"), [] { return tr("Quantidade"); }).displayFormat = QStringLiteral(",0.00");
  // The checkbox posts at once, so each tick goes through afterPost straight away. OK and the cell
  // style both treat a VENCEDOR of 1 as ticked.
  m_grade->addCheckBox(k("VENCEDOR"), [] { return tr("Vencedor"); }, 1, 0).postAtOnce = true;
  // The lambda ignores the column, so every cell of a row whose VENCEDOR is 1 gets the light cyan
  // background.
  m_grade->setCellStyle([this](int row, const morva::ui::GridColumn&, morva::ui::CellStyle& style) {
    if (m_grade->value(row, k("VENCEDOR")).toInt() == 1) style.background = QColor(215, 255, 255);
  });
}

TF_CotacaoCompraDetalheVencedores::~TF_CotacaoCompraDetalheVencedores() = default;

void TF_CotacaoCompraDetalheVencedores::FormShow() {
  // The query is closed before binding so that each show reruns it with the context's process
  // year, process number and material.
  Q_Vencedores->close();
  morva::db::bindValues(*Q_Vencedores, {{k("ano_processo"), m_contexto.campo("ano_processo")},
                                        {k("numero_processo"), m_contexto.campo("numero_processo")},
                                        {k("codigo_material"), m_contexto.codigoMaterial}});
  Q_Vencedores->open();
}

void TF_CotacaoCompraDetalheVencedores::gravaQuantidade() {
  // Nothing is written unless the posted row left a cached update pending.
  if (!Q_Vencedores->updatesPending()) return;
  morva::db::applyCachedUpdates(*Q_Vencedores, morva::db::Transaction::CommitJoined,
                                morva::db::OnSaveFailure::GiveBackEdit);
}

void TF_CotacaoCompraDetalheVencedores::B_OKClick() {
  // A quantity still being typed is written first.
  if (Q_Vencedores->isActive()) Q_Vencedores->checkBrowseMode();
  // done(mrOk) comes before the hand-over; the rest of the method still runs and opens the
  // justification dialog.
  done(mrOk);

  vencedores_anteriores.clear();
  vencedores_atuais.clear();
  // The previous winners come from the context's participants, read before these ticks are stored.
  // vencedores_atuais collects "code, " per ticked row, giving for example "12, 34, ".
  vencedores_anteriores = morva::quotation::dialogos::vencedoresAnteriores(m_contexto.participantes);

  // The ticks go to the session's key lists in one transaction: 0 ticked
  // participants, 1 the material (once per row), 2 the others.
  qint64 totalConvertido = 0;
  {
    morva::db::Transaction tx(Q_Vencedores->connection(), morva::db::Transaction::CommitJoined);
    // All three lists are emptied first so that keys left by an earlier run do not mix with this
    // one.
    morva::DeleteInClause(0);
    morva::DeleteInClause(1);
    morva::DeleteInClause(2);
    // The walk moves the current row, so controls stay off meanwhile. The guard restores the row
    // when it is still in range and turns the controls back on even if a step throws, before the
    // transaction object ends.
    const int linhaAtual = Q_Vencedores->currentRow();
    Q_Vencedores->disableControls();
    auto reativa = qScopeGuard([&] {
      if (linhaAtual >= 0 && linhaAtual < Q_Vencedores->recordCount()) Q_Vencedores->setCurrentRow(linhaAtual);
      Q_Vencedores->enableControls();
    });
    for (Q_Vencedores->first(); !Q_Vencedores->eof(); Q_Vencedores->next()) {
      const QVariant participante = Q_Vencedores->fieldByName(k("id_cotacao_compra_fornecedor")).value();
      const QVariant material = Q_Vencedores->fieldByName(k("codigo_material")).value();
      if (Q_Vencedores->fieldByName(k("vencedor")).asInteger() == 1) {
        morva::InsertInClause(0, participante);
        morva::InsertInClause(1, material);
        vencedores_atuais += Q_Vencedores->fieldByName(k("codigo_fornecedor")).asString() + QStringLiteral(", ");
        // Q_Conversao is reopened for each ticked row with that row's purchase unit and quantity.
        Q_Conversao->close();
        morva::db::bindValues(*Q_Conversao,
                              {{k("codigo_material"), material},
                               {k("unidade_medida"), Q_Vencedores->fieldByName(k("unidade_compra")).value()},
                               {k("quantidade"), Q_Vencedores->fieldByName(k("quantidade")).value()}});
        Q_Conversao->open();
        // The converted quantities are summed as integers from milionesimos. The requested
        // quantity goes through the same function, so the comparison below is made on one integer
        // scale.
        totalConvertido +=
            morva::quotation::dialogos::milionesimos(Q_Conversao->fieldByName(k("quantidade_convertida")).asFloat());
        Q_Conversao->close();
      } else {
        morva::InsertInClause(2, participante);
        morva::InsertInClause(1, material);
      }
    }
    tx.commit();
  }
  // Only a strictly larger total asks for a quantity justification. With 10 requested, ticks
  // converting to 6 and 4.5 give 10.5 and set quantidade; a total of exactly 10 does not.
  if (totalConvertido > morva::quotation::dialogos::milionesimos(m_contexto.quantidadeSolicitacao.toDouble()))
    quantidade = true;

  // The justification dialog reads vencedor and quantidade when it is built, so both must be final
  // here. The unique_ptr deletes it once exec returns.
  std::unique_ptr<TF_CotacaoCompraDetalheVencedoresJustificativa> justificativa(
      new TF_CotacaoCompraDetalheVencedoresJustificativa(this));
  justificativa->exec();
}
