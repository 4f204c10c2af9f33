#pragma once
// A process of three participants in two currencies for the comparison
// tests and pictures: materials 99101 (10 requested) and 99102 (4);
// participant 99001 (slot 1, real) prices both, 99002 (slot 2, currency 90,
// worth 5 on the opening date) both, 99003 (slot 3, real) only 99101 and wins
// it. Converted totals: 99101 = 30 / 25 / 28, 99102 = 80 / 100 / -.
// Lead times 10 / 7 / 2 days; validity ended yesterday / ends in 2 days / in 30.
#include <QString>

#include "tests/quotation/detail/DetalheFixture.h"

namespace morva::test {

inline QString sqlComparativo(int p) {
  return sqlProcesso(p) + sqlSolicitacao(p, p * 10 + 1, 1, 10) + sqlSolicitacao(p, p * 10 + 2, 2, 4) +
         sqlParticipante(p, 1, 1, 1) + sqlParticipante(p, 2, 2, 90) + sqlParticipante(p, 3, 3, 1) +
         sqlPreco(p, 1, 1, 3) + sqlPreco(p, 1, 2, 20) + sqlPreco(p, 2, 1, 0.5) + sqlPreco(p, 2, 2, 5) +
         sqlPreco(p, 3, 1, 2.8) +
         QStringLiteral(
             "UPDATE morva_mat.cotacao_compra_fornecedor f SET"
             " prazo_entrega = CASE f.codigo_fornecedor WHEN 99001 THEN 10 WHEN 99002 THEN 7 ELSE 2 END,"
             " data_validade = CURRENT_DATE + CASE f.codigo_fornecedor WHEN 99001 THEN -1 WHEN 99002 THEN 2 ELSE 30 END,"
             " tipo_frete = 'F', valor_frete = 12.5, valor_total = 0"
             " FROM morva_mat.cotacao_compra c WHERE c.id_cotacao_compra = f.id_cotacao_compra"
             " AND c.ano_processo = %1 AND c.numero_processo = %2;"
             "UPDATE morva_mat.cotacao_compra_fornecedor f SET valor_total = (SELECT SUM(x.valor_total)"
             " FROM morva_mat.cotacao_compra_material x WHERE x.id_cotacao_compra_fornecedor = f.id_cotacao_compra_fornecedor) + 12.5"
             " FROM morva_mat.cotacao_compra c WHERE c.id_cotacao_compra = f.id_cotacao_compra"
             " AND c.ano_processo = %1 AND c.numero_processo = %2;"
             "UPDATE morva_mat.cotacao_compra_material x SET vencedor = 1 FROM morva_mat.cotacao_compra_fornecedor f"
             " JOIN morva_mat.cotacao_compra c ON c.id_cotacao_compra = f.id_cotacao_compra"
             " WHERE x.id_cotacao_compra_fornecedor = f.id_cotacao_compra_fornecedor AND c.ano_processo = %1"
             " AND c.numero_processo = %2 AND f.codigo_fornecedor = 99003 AND x.codigo_material = 99101;")
             .arg(kAnoTeste)
             .arg(p);
}

}  // namespace morva::test
