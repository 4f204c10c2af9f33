#pragma once
// "Condição de Pagamento": edits the due date and the amount of one payment
// installment of the order the closing dialog shows. It is a record form on
// the closing dialog's Q_CondicaoPagamento (opened with AlteraRegistro; "&Novo"
// is hidden, so it only edits); its "&Grava" posts the row, which the closing
// dialog checks against the due-date tolerance before it is written.
#include "framework/records/TF_DetailGrid5.h"

class TDBEdit;
class TF_CotacaoCompraDetalheFechamento;

namespace morva::db {
class Query;
}

class TF_CotacaoCompraDetalheFechamentoCondicao : public TF_DetailGrid5 {
  Q_OBJECT
public:
  // Owned by the closing dialog; its fields are bound to `parcelas`.
  TF_CotacaoCompraDetalheFechamentoCondicao(TF_CotacaoCompraDetalheFechamento* fechamento,
                                           morva::db::Query* parcelas);

protected:
  void FormShow() override;

private:
  TF_CotacaoCompraDetalheFechamento* m_fechamento;
  TDBEdit* edtDescricao = nullptr;
  TDBEdit* edtVencimento = nullptr;
  TDBEdit* edtValorParcela = nullptr;
};
