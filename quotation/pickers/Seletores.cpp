/*
 * Fills the quotation detail's and the request picker's hook tables with lambdas that open the
 * pickers, the supplier dialog, the request view and the purchase history. The detail and the
 * picker reach these screens only through the hooks. A second call assigns equivalent lambdas
 * again, so nothing changes.
 */
#include "quotation/pickers/Seletores.h"

#include "platform/db/Query.h"
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"
#include "quotation/pickers/TF_CotacaoCompraDetalheFornecedor.h"
#include "quotation/pickers/TF_CotacaoCompraDetalheParticipante.h"
#include "quotation/pickers/TF_CotacaoCompraDetalheSolicitacao.h"
#include "requests/history/TF_Historico_Consumo_Compras.h"
#include "requests/view/TF_Solicitacao_Compra2_Novo.h"

namespace morva::quotation {

void instalaSeletores() {
  auto& g = TF_CotacaoCompraDetalhe::ganchos();
  // Each picker lives on the stack for one modal exec on the detail it is given, and is destroyed
  // when exec returns.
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
    // Nothing opens for a missing, inactive or empty participant query.
    if (!participante || !participante->isActive() || participante->isEmpty()) return;
    TF_CotacaoCompraDetalheFornecedor dialogo(&detalhe);
    dialogo.abre(participante->fieldByName(QStringLiteral("codigo_fornecedor")).value());
    // An unknown supplier code leaves the dialog unedited.
    if (dialogo.Q_Fornecedor->isEmpty()) return;
    dialogo.AlteraRegistro(dialogo.Q_Fornecedor);
  };
  // The request picker's read-only request view and consumption history.
  using Solicitacao = TF_CotacaoCompraDetalheSolicitacao::Solicitacao;
  auto& s = TF_CotacaoCompraDetalheSolicitacao::ganchos();
  s.DetalheSolicitacao = [](QWidget* pai, const Solicitacao& x) {
    TF_Solicitacao_Compra2_Novo::MostraSolicitacao(pai, x.codigoEmpresa, x.anoSolicitacao, x.numeroSolicitacao);
  };
  s.UltimasCompras = [](QWidget* pai, const Solicitacao& x, const QDate&) {
    // The history computes its window from the request's date itself.
    TF_Historico_Consumo_Compras::ImprimeHistorico(pai, x.codigoEmpresa, x.anoSolicitacao, x.numeroSolicitacao,
                                                   x.codigoMaterial, x.data);
  };
}

}  // namespace morva::quotation
