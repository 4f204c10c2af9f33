/*
 * Edits one installment of the closing dialog: the description is shown read-only, while the due
 * date and value are editable fields bound to the installment query passed in. Creating rows is
 * hidden and disabled. On showing, it stores the current due date in the owner's vDataOld, which
 * the owner's validaVencimento compares with the posted date.
 */
#include "quotation/dialogs/TF_CotacaoCompraDetalheFechamentoCondicao.h"

#include <QFormLayout>
#include <QLabel>
#include <QToolButton>

#include "framework/records/DBControls.h"
#include "platform/db/Query.h"
#include "quotation/dialogs/TF_CotacaoCompraDetalheFechamento.h"

TF_CotacaoCompraDetalheFechamentoCondicao::TF_CotacaoCompraDetalheFechamentoCondicao(
    TF_CotacaoCompraDetalheFechamento* fechamento, morva::db::Query* parcelas)
    : TF_DetailGrid5(fechamento), m_fechamento(fechamento) {
  setObjectName(QStringLiteral("F_CotacaoCompraDetalheFechamentoCondicao"));
  texts().caption(this, [] { return tr("Condição de Pagamento"); });
  // Only existing installments can be changed; the new-row button is hidden and its action
  // disabled.
  B_Novo->setVisible(false);
  Novo1->setEnabled(false);

  auto* form = new QFormLayout(clientArea());
  form->setContentsMargins(10, 10, 10, 10);
  edtDescricao = new TDBEdit(clientArea());
  edtDescricao->setObjectName(QStringLiteral("edtDescricao"));
  edtDescricao->setDataSource(parcelas, QStringLiteral("DESCRICAO_PAGAMENTO"));
  edtDescricao->setReadOnly(true);
  edtDescricao->setMinimumWidth(300);
  edtVencimento = new TDBEdit(clientArea());
  edtVencimento->setObjectName(QStringLiteral("edtVencimento"));
  edtVencimento->setDataSource(parcelas, QStringLiteral("DATA_VENCIMENTO"));
  edtValorParcela = new TDBEdit(clientArea());
  edtValorParcela->setObjectName(QStringLiteral("edtValorParcela"));
  edtValorParcela->setDataSource(parcelas, QStringLiteral("VALOR_PARCELA"));

  auto* lblDescricao = new QLabel(clientArea());
  auto* lblVencimento = new QLabel(clientArea());
  auto* lblValorParcela = new QLabel(clientArea());
  texts().caption(lblDescricao, [] { return tr("Descrição"); });
  texts().caption(lblVencimento, [] { return tr("Vencimento"); });
  texts().caption(lblValorParcela, [] { return tr("Valor Parcela"); });
  form->addRow(lblDescricao, edtDescricao);
  form->addRow(lblVencimento, edtVencimento);
  form->addRow(lblValorParcela, edtValorParcela);
  FirstTabField = edtVencimento;
  resize(420, 170);
}

// The base FormShow runs first. A missing, closed or empty MainTable leaves vDataOld as a null
// QDateTime.
void TF_CotacaoCompraDetalheFechamentoCondicao::FormShow() {
  TF_DetailGrid5::FormShow();
  // The due date as it was before this edit, for the tolerance check.
  m_fechamento->vDataOld = MainTable && MainTable->isActive() && !MainTable->isEmpty()
                               ? MainTable->fieldByName(QStringLiteral("DATA_VENCIMENTO")).value().toDateTime()
                               : QDateTime();
}
