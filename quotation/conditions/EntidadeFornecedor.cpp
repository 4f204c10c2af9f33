/*
 * Looks up a supplier's entity and asks whether it is active. exigeEntidadeAtiva turns a negative
 * answer into an error message followed by a silent abort, and the payment-condition forms call it
 * when a supplier is stored or keyed in.
 */
#include "quotation/conditions/EntidadeFornecedor.h"

#include <QCoreApplication>

#include "boundary/shared/SharedRoutines.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/DialogService.h"

namespace morva::quotation::condicoes {

bool entidadeDoFornecedorAtiva(const QVariant& codigoFornecedor) {
  const QVariant entidade = LookupValue(QStringLiteral("morva_mat.fornecedor"), QStringLiteral("id_entidade"),
                                        QStringLiteral("codigo_fornecedor"), QString(), codigoFornecedor);
  // No entity on record counts as inactive.
  if (entidade.isNull()) return false;
  // Only the result 1 counts as active.
  return IsEntityActive(entidade.toDouble()) == 1;
}

void exigeEntidadeAtiva(const QVariant& codigoFornecedor) {
  if (entidadeDoFornecedorAtiva(codigoFornecedor)) return;
  ui::dialogs().error(QCoreApplication::translate(
      "TF_CondicaoPagamentoCompra",
      "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
  ui::silentAbort();
}

}  // namespace morva::quotation::condicoes
