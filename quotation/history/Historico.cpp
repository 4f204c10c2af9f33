/*
 * Connects the quotation screens' hook slots to the observation, material details and change
 * history dialogs: instalaHistorico assigns lambdas to the detail's and the browser's hook tables,
 * and each lambda calls one of the free functions here, which open the matching dialog.
 */
#include "quotation/history/Historico.h"

#include "platform/db/Query.h"
#include "quotation/browser/TF_CotacaoCompra.h"
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"
#include "quotation/history/TF_CotacaoCompraHistorico.h"
#include "quotation/history/TF_CotacaoCompraObservacao.h"
#include "quotation/history/TF_CotacaoCompraUltimasCompras.h"

namespace morva::quotation {

void abreObservacoes(TF_CotacaoCompraDetalhe& detalhe, int slot) {
  // qobject_cast yields null when the detail's observation dialog is missing or of another class,
  // and the function then returns without doing anything.
  auto* dialogo = qobject_cast<TF_CotacaoCompraObservacao*>(detalhe.observacao());
  db::Query* participante = detalhe.QueryFornecedor(slot);
  if (!dialogo || !participante || !participante->isActive() || participante->isEmpty()) return;
  dialogo->Abre(participante, detalhe.MainTable.data());
  dialogo->AlteraRegistro(participante);
}

void abreUltimasCompras(TF_CotacaoCompraDetalhe& detalhe) {
  db::Query* material = detalhe.material();
  if (!material || !material->isActive() || material->isEmpty()) return;
  // Created for this use and released when it closes, also on failure.
  TF_CotacaoCompraUltimasCompras detalhes(detalhe);
  detalhes.exec();
}

void abreHistoricoCotacao(QWidget* pai, const QVariant& idCotacaoCompra) {
  TF_CotacaoCompraHistorico historico(pai);
  historico.Abre(idCotacaoCompra);
  historico.exec();
}

void instalaHistorico() {
  auto& g = TF_CotacaoCompraDetalhe::ganchos();
  g.CriaObservacao = [](TF_CotacaoCompraDetalhe& detalhe) -> QDialog* {
    return new TF_CotacaoCompraObservacao(&detalhe);
  };
  // The QDialog* the hook receives is ignored; the dialog is fetched again through
  // detalhe.observacao().
  g.Observacoes = [](TF_CotacaoCompraDetalhe& detalhe, int slot, QDialog*) { abreObservacoes(detalhe, slot); };
  g.UltimasCompras = [](TF_CotacaoCompraDetalhe& detalhe) { abreUltimasCompras(detalhe); };
  TF_CotacaoCompra::ganchos().AbreHistoricoProrrogacao = [](TF_CotacaoCompra& navegador, const QVariant& id) {
    abreHistoricoCotacao(&navegador, id);
  };
}

}  // namespace morva::quotation
