#pragma once
// "Fechamento Cotação de Compra": the purchase orders generated when a
// quotation was closed, one tab per order (header, items, payment
// installments and totals). "&Enviar Aprovação" releases every order of the
// process for approval; "&Desfazer Fechamento" deletes them and reopens the
// quotation; "Alterar Vencimentos" edits an installment's due date and amount
// within the company's due-date tolerance.
//
// The detail creates the dialog once and keeps it:
//
//   auto* f = new TF_CotacaoCompraDetalheFechamento(contexto, this);   // ContextoCotacao.h
//   f->PreencheOrdens({"2026/15", "2026/16"});   // Q_ExisteOrdemCompra, before each showing
//   f->exec();
//
// Both commands lock the process and check, in their transaction, that it is
// still as the tabs show it (the same orders; to send, not released yet):
// another buyer may have undone or released the closing meanwhile. Each
// command writes its effects and the record's new situacao_compra in one
// transaction.
#include <QDateTime>

#include "framework/base/TF_Single_Form.h"
#include "quotation/dialogs/ContextoCotacao.h"
#include "quotation/dialogs/RegrasDialogos.h"

class QLineEdit;
class QPlainTextEdit;
class QTabBar;
class QTableView;
class QLabel;
class QToolButton;
class TF_CotacaoCompraDetalheFechamentoCondicao;

namespace morva::db {
class Query;
class UpdateSet;
}
namespace morva::ui {
class GridAdapter;
}

class TF_CotacaoCompraDetalheFechamento : public TF_Single_Form5 {
  Q_OBJECT
public:
  explicit TF_CotacaoCompraDetalheFechamento(const morva::quotation::ContextoFechamento& contexto,
                                             QWidget* parent = nullptr);
  ~TF_CotacaoCompraDetalheFechamento() override;

  void setContexto(const morva::quotation::ContextoFechamento& contexto) { m_contexto = contexto; }

  // One tab per order, "yyyy/n", in the order given (the tabs are replaced).
  void PreencheOrdens(const QStringList& ordens);
  QStringList ordens() const;

  // The due date of the installment before the installment dialog edited it.
  QDateTime vDataOld;

  // Commands.
  void b_EnviarAprovacaoClick();
  void b_DesfazerFechamentoClick();
  void b_AlterarVencimentosClick();

protected:
  void FormShow() override;

private:
  void buildForm();
  // Loads the order of tab i (nothing shown for no tab).
  void carregaAba(int i);
  void selecionaAba(int i);
  void mostraCabecalho();
  void atualizaTotalParcelas();
  // Due-date tolerance of the installment being posted; may change its date.
  void validaVencimento();
  // Locks the process and compares it with the tabs: the process's orders by
  // number when it is as shown, else the state found (the caller shows it
  // once the transaction is undone).
  QStringList verificaProcesso(bool paraEnvio, morva::quotation::dialogos::EstadoFechamento& estado);
  void mostraProcessoAlterado(morva::quotation::dialogos::EstadoFechamento estado);
  // Sets situacao_compra of the record to the status label and posts it.
  void gravaSituacao(int codigoSituacao);
  QVariant campoOrdem(const char* nome) const;

  morva::quotation::ContextoFechamento m_contexto;

  morva::db::Query* Q_OrdemCompra = nullptr;
  morva::db::Query* Q_Materiais = nullptr;
  morva::db::Query* Q_CondicaoPagamento = nullptr;
  morva::db::UpdateSet* Upd_CondicaoPagamento = nullptr;
  morva::db::Query* Q_ValidaTotalOC = nullptr;
  morva::db::Query* Q_ExisteOrdemCompra = nullptr;

  QToolButton* b_DesfazerFechamento = nullptr;
  QToolButton* b_EnviarAprovacao = nullptr;
  QToolButton* b_AlterarVencimentos = nullptr;
  QTabBar* tabOC = nullptr;
  QLineEdit* edtOC = nullptr;
  QLineEdit* edtProcesso = nullptr;
  QLineEdit* edtFornecedor = nullptr;
  QLineEdit* edtMoeda = nullptr;
  QLineEdit* edtTipoFrete = nullptr;
  QLineEdit* edtPrazoEntrega = nullptr;
  QLineEdit* edtDataEmissao = nullptr;
  QLineEdit* edtPrevisaoEntrega = nullptr;
  QPlainTextEdit* memoObservacao = nullptr;
  QLineEdit* edtCondicaoPagamento = nullptr;
  QTableView* cxGridParcelas = nullptr;
  QLabel* lblTotalParcelas = nullptr;
  QTableView* cxGridItens = nullptr;
  QLineEdit* edtSubTotal = nullptr;
  QLineEdit* edtValorFrete = nullptr;
  QLineEdit* edtDesconto = nullptr;
  QLineEdit* edtAcrescimo = nullptr;
  QLineEdit* edtICMS = nullptr;
  QLineEdit* edtIPI = nullptr;
  QLineEdit* edtST = nullptr;
  QLineEdit* edtTotalCompra = nullptr;
  morva::ui::GridAdapter* m_gradeParcelas = nullptr;
  morva::ui::GridAdapter* m_gradeItens = nullptr;
  TF_CotacaoCompraDetalheFechamentoCondicao* m_condicao = nullptr;
};
