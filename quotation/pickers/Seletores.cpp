#include "quotation/pickers/Seletores.h"

#include "platform/db/Query.h"
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"
#include "quotation/pickers/TF_CotacaoCompraDetalheFornecedor.h"
#include "quotation/pickers/TF_CotacaoCompraDetalheParticipante.h"
#include "quotation/pickers/TF_CotacaoCompraDetalheSolicitacao.h"

namespace morva::quotation {

void instalaSeletores() {
  auto& g = TF_CotacaoCompraDetalhe::ganchos();
  g.IncluirSolicitacao = [](TF_CotacaoCompraDetalhe& detalhe) {
    TF_CotacaoCompraDetalheSolicitacao picker(detalhe);
    picker.exec();
  };
  g.IncluirParticipante = [](TF_CotacaoCompraDetalhe& detalhe) {
    TF_CotacaoCompraDetalheParticipante picker(detalhe);
    picker.exec();
  };
  g.DetalhesFornecedor = [](TF_CotacaoCompraDetalhe& detalhe, int n) {
    db::Query* participante = detalhe.QueryFornecedor(n);
    if (!participante || !participante->isActive() || participante->isEmpty()) return;
    TF_CotacaoCompraDetalheFornecedor dialogo(&detalhe);
    dialogo.abre(participante->fieldByName(QStringLiteral("codigo_fornecedor")).value());
    if (dialogo.Q_Fornecedor->isEmpty()) return;
    dialogo.AlteraRegistro(dialogo.Q_Fornecedor);
  };
}

}  // namespace morva::quotation
