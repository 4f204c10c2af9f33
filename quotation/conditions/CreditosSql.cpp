/*
 * Builds the statements of the supplier-credit screens from raw SQL text, split into line lists by
 * db::sqlLines; each function returns a new list and keeps no state. The two credit lists join the
 * supplier and, through the return note, its outgoing invoice and that invoice's index, and take
 * the pending value from morva_fin.valor_pendente_credito. The two payment statements start from
 * credito_pagar_identificado, the link between a credit and the title payments identified with it,
 * so both take the same :id_credito_pagar.
 */
#include "quotation/conditions/CreditosSql.h"

#include "platform/db/SqlText.h"

namespace morva::quotation::creditos {

using db::sqlLines;

// A credit is pending only while data_identificacao is NULL. The LEFT JOINs keep a credit that has
// no return note; its document, index, cipher and company then come back NULL. Casting
// :codigo_fornecedor to numeric lets the bound value compare with the numeric supplier code.
QStringList sqlCreditosPendentes() {
  return sqlLines(uR"sql(
SELECT c.*, f.razao_social AS razao_social_fornecedor, ns.numero_nota_saida AS documento,
       ns.codigo_indice, i.cifra AS cifra_indice,
       morva_fin.valor_pendente_credito(c.id_credito_pagar) AS valor_pendente,
       ns.codigo_empresa
  FROM morva_fin.credito_pagar c
  JOIN morva_mat.fornecedor f        ON f.codigo_fornecedor = c.codigo_fornecedor
  LEFT JOIN morva_mat.nota_devolucao nd ON nd.id_nota_devolucao = c.id_nota_devolucao
  LEFT JOIN morva_mat.nota_saida ns  ON ns.sequencial_nota_saida = nd.sequencial_nota_saida
  LEFT JOIN morva_fin.indice i       ON i.codigo_indice = ns.codigo_indice
 WHERE c.codigo_fornecedor = CAST(:codigo_fornecedor AS numeric)
   AND c.data_identificacao IS NULL
 ORDER BY c.codigo_fornecedor, c.data, documento
)sql");
}

// The situation text and the "DD/MM/YYYY - user" column are both derived in SQL from
// data_identificacao, so a pending credit shows 'Pendente' and a NULL date-and-user. Casting
// c.data to date drops any time of day, so a credit made late on :data_final is still listed. The
// PENDENTE and IDENTIFICADO markers bracket filters that can be cut from the text; with both left
// in, no credit passes, since data_identificacao cannot be NULL and not NULL at once.
QStringList sqlCreditos() {
  return sqlLines(uR"sql(
SELECT c.*, f.razao_social AS razao_social_fornecedor, tb.descricao AS descricao_tipo_baixa,
       ns.numero_nota_saida AS documento, ns.codigo_indice, i.cifra AS cifra_indice,
       morva_fin.valor_pendente_credito(c.id_credito_pagar) AS valor_pendente,
       ns.codigo_empresa,
       CASE WHEN c.data_identificacao IS NULL THEN 'Pendente' ELSE 'Identificado' END AS situacao,
       CASE WHEN c.data_identificacao IS NULL THEN NULL
            ELSE CONCAT(TO_CHAR(c.data_identificacao, 'DD/MM/YYYY'), ' - ', c.usuario_identificacao)
       END AS data_usuario_identificacao
  FROM morva_fin.credito_pagar c
  JOIN morva_mat.fornecedor f        ON f.codigo_fornecedor = c.codigo_fornecedor
  LEFT JOIN morva_fin.tipo_baixa tb  ON tb.codigo_tipo_baixa = c.codigo_tipo_baixa
  LEFT JOIN morva_mat.nota_devolucao nd ON nd.id_nota_devolucao = c.id_nota_devolucao
  LEFT JOIN morva_mat.nota_saida ns  ON ns.sequencial_nota_saida = nd.sequencial_nota_saida
  LEFT JOIN morva_fin.indice i       ON i.codigo_indice = ns.codigo_indice
 WHERE CAST(c.data AS date) BETWEEN CAST(:data_inicial AS date) AND CAST(:data_final AS date)
   AND (CAST(:codigo_fornecedor AS numeric) = 0 OR c.codigo_fornecedor = CAST(:codigo_fornecedor AS numeric))
   -- este parametro é utilizado por prgs. que chamam este só para visualizar os detalhes - não retire-o
   AND (CAST(:chave AS numeric) = 0 OR c.id_credito_pagar = CAST(:chave AS numeric))
   /*PENDENTE(I)*/ AND c.data_identificacao IS NULL /*PENDENTE(F)*/
   /*IDENTIFICADO(I)*/ AND c.data_identificacao IS NOT NULL /*IDENTIFICADO(F)*/
 ORDER BY f.razao_social, i.cifra, c.data, documento
)sql");
}

// Each row is one title payment identified with the credit, with its title's number, value and due
// date. The four LEFT JOINs on conta_contabil turn each addition and discount account code into
// its number and description, and give NULL where no account is set. descontos and acrescimos add
// the two columns of each kind in SQL; if either column is NULL, the sum is NULL.
QStringList sqlTitulos() {
  return sqlLines(uR"sql(
SELECT r.*, t.numero_titulo, t.valor AS valor_titulo, t.data_vencimento, e.codigo_especie,
       ca1.conta AS conta_acrescimo1_numero, ca1.descricao AS conta_acrescimo1_descricao,
       ca2.conta AS conta_acrescimo2_numero, ca2.descricao AS conta_acrescimo2_descricao,
       cd1.conta AS conta_desconto1_numero, cd1.descricao AS conta_desconto1_descricao,
       cd2.conta AS conta_desconto2_numero, cd2.descricao AS conta_desconto2_descricao,
       r.desconto1 + r.desconto2 AS descontos,
       r.acrescimo1 + r.acrescimo2 AS acrescimos
  FROM morva_fin.credito_pagar_identificado ci
  JOIN morva_fin.pagamento_fatura r        ON r.id_pagamento_fatura = ci.id_pagamento_fatura
  JOIN morva_fin.titulo_pagar t            ON t.sequencial_titulo_pagar = r.sequencial_titulo_pagar
  LEFT JOIN morva_fin.especie_titulo e     ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
  LEFT JOIN morva_fis.conta_contabil ca1   ON ca1.codigo_conta_contabil = r.conta_acrescimo1
  LEFT JOIN morva_fis.conta_contabil ca2   ON ca2.codigo_conta_contabil = r.conta_acrescimo2
  LEFT JOIN morva_fis.conta_contabil cd1   ON cd1.codigo_conta_contabil = r.conta_desconto1
  LEFT JOIN morva_fis.conta_contabil cd2   ON cd2.codigo_conta_contabil = r.conta_desconto2
 WHERE ci.id_credito_pagar = :id_credito_pagar
 ORDER BY r.sequencial_titulo_pagar, r.id_pagamento_fatura
)sql");
}

// SUM over no rows still returns one row, with total NULL rather than 0, so a credit with no
// identified payments gives NULL; NULL net amounts are skipped by SUM.
QStringList sqlTotal() {
  return sqlLines(uR"sql(
SELECT SUM(r.valor_liquido) AS total
  FROM morva_fin.credito_pagar_identificado ci
  JOIN morva_fin.pagamento_fatura r ON r.id_pagamento_fatura = ci.id_pagamento_fatura
 WHERE ci.id_credito_pagar = :id_credito_pagar
)sql");
}

}  // namespace morva::quotation::creditos
