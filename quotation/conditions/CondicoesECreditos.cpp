#include "quotation/conditions/CondicoesECreditos.h"

#include <memory>

#include "platform/db/Query.h"
#include "quotation/conditions/TF_CondicaoPagamentoCompra.h"
#include "quotation/conditions/TF_CotacaoCompraDetalheCredito.h"
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"

namespace morva::quotation {

void abreCadastroCondicoes(TF_CotacaoCompraDetalhe& detalhe, int slot) {
  Q_UNUSED(slot);
  {
    // Created for this use and freed when it closes, also on failure.
    auto cadastro = std::make_unique<TF_CondicaoPagamentoCompra>(&detalhe);
    cadastro->exec();
  }
  // A new condition may be global or any participant's: every slot's list is
  // read again (the participant rows, and edits pending in them, stay as they are).
  for (int n = 1; n <= detalhe.NumeroFornecedores(); ++n) {
    db::Query* prazos = detalhe.componenteSlot<db::Query>(QStringLiteral("Q_PrazoPagamento"), n);
    db::Query* participante = detalhe.QueryFornecedor(n);
    if (!prazos || !participante || !participante->isActive() || participante->isEmpty()) continue;
    prazos->close();
    prazos->open();
  }
}

void abreCreditosFornecedor(TF_CotacaoCompraDetalhe& detalhe, int slot) {
  db::Query* participante = detalhe.QueryFornecedor(slot);
  if (!participante || !participante->isActive() || participante->isEmpty()) return;
  TF_CotacaoCompraDetalheCredito creditos(&detalhe,
                                          participante->fieldByName(QStringLiteral("codigo_fornecedor")).value());
  creditos.exec();
}

void instalaCondicoesECreditos() {
  TF_CotacaoCompraDetalhe::Ganchos& g = TF_CotacaoCompraDetalhe::ganchos();
  g.CadastroPrazoPagamento = abreCadastroCondicoes;
  g.CreditoFornecedor = abreCreditosFornecedor;
}

}  // namespace morva::quotation
