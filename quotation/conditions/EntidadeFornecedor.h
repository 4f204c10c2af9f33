#pragma once
// The check both payment-condition forms make before a condition names a
// supplier: the supplier's commercial entity must be active.
#include <QVariant>

namespace morva::quotation::condicoes {

// Whether the entity of supplier `codigoFornecedor` (its id_entidade in
// morva_mat.fornecedor) is active; a supplier without an entity has none.
bool entidadeDoFornecedorAtiva(const QVariant& codigoFornecedor);

// Refuses a supplier whose entity is not active: the error "Atenção! Esse
// Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de
// Entidades! ", then a silent abort. Does nothing for an active one.
void exigeEntidadeAtiva(const QVariant& codigoFornecedor);

}  // namespace morva::quotation::condicoes
