/*
 * Links the quotation browser's dispatch command to the dispatch dialog. The hook copies the
 * process key and the browser's current row into a RegistroEnvio, then runs the dialog modally.
 */
#include "quotation/dispatch/EnvioOrdemCompra.h"

#include <memory>

#include "platform/db/Query.h"
#include "quotation/browser/TF_CotacaoCompra.h"
#include "quotation/dispatch/TF_CotacaoCompraEnviarOrdemCompra.h"

namespace morva::quotation {

void abreEnvioOrdemCompra(TF_CotacaoCompra& browser, const QVariant& anoProcesso, const QVariant& numeroProcesso) {
  db::Query* q = browser.Q_Maintable;
  envio::RegistroEnvio r;
  r.anoProcesso = anoProcesso;
  r.numeroProcesso = numeroProcesso;
  // Company, process text and status are read from the browser's current row, so that row must be
  // the process being dispatched.
  r.codigoEmpresa = q->fieldByName(QStringLiteral("codigo_empresa")).value();
  r.processoCompra = q->fieldByName(QStringLiteral("processo_compra")).asString();
  r.situacaoCompra = q->fieldByName(QStringLiteral("situacao_compra")).asString();
  auto dialogo = std::make_unique<TF_CotacaoCompraEnviarOrdemCompra>(&browser, r);
  dialogo->exec();
  // The status follows the orders in the database: the browser reads it again when it reloads.
}

void instalaEnvioOrdemCompra() { TF_CotacaoCompra::ganchos().AbreEnvioOrdemCompra = abreEnvioOrdemCompra; }

}  // namespace morva::quotation
