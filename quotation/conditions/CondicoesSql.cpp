/*
 * Supplies the SQL text of the payment-condition register as line lists. It covers the condition
 * headers with their supplier, the supplier groups that list them, the instalment lines, a
 * percentage sum and two lookup searches. Headers and instalments each have insert, update and
 * delete statements. Statements take named parameters, and update and delete find the row by its
 * OLD_ key, the key before editing.
 */
#include "quotation/conditions/CondicoesSql.h"

#include "platform/db/SqlText.h"

namespace morva::quotation::condicoes {

using db::sqlLines;

// A global condition has no supplier, and COALESCE turns that into 0, so :codigo_grupo 0 lists the
// global conditions while a supplier code lists only that supplier's.
QStringList sqlCondicoes() {
  // The filter and the title orderings rewrite what follows the markers.
  return sqlLines(uR"sql(
SELECT c.id_condicao_pagamento_compra, c.descricao, c.desconto, c.codigo_fornecedor,
       f.razao_social AS razao_social_fornecedor
  FROM morva_mat.condicao_pagamento_compra c
  LEFT JOIN morva_mat.fornecedor f ON f.codigo_fornecedor = c.codigo_fornecedor
 WHERE COALESCE(c.codigo_fornecedor, 0) = CAST(:codigo_grupo AS numeric)
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY c.descricao
)sql");
}

QStringList sqlCondicaoModify() {
  return sqlLines(uR"sql(
UPDATE morva_mat.condicao_pagamento_compra
   SET descricao = :DESCRICAO, desconto = :DESCONTO, codigo_fornecedor = :CODIGO_FORNECEDOR
 WHERE id_condicao_pagamento_compra = :OLD_ID_CONDICAO_PAGAMENTO_COMPRA
)sql");
}

QStringList sqlCondicaoInsert() {
  return sqlLines(uR"sql(
INSERT INTO morva_mat.condicao_pagamento_compra (id_condicao_pagamento_compra, descricao, desconto, codigo_fornecedor)
VALUES (:ID_CONDICAO_PAGAMENTO_COMPRA, :DESCRICAO, :DESCONTO, :CODIGO_FORNECEDOR)
)sql");
}

QStringList sqlCondicaoDelete() {
  // The instalment lines go with their header (ON DELETE CASCADE).
  return sqlLines(uR"sql(
DELETE FROM morva_mat.condicao_pagamento_compra
 WHERE id_condicao_pagamento_compra = :OLD_ID_CONDICAO_PAGAMENTO_COMPRA
)sql");
}

// Group 0 always comes first, as a fixed row carrying the :globais caption. Each supplier owning
// at least one condition follows once, ordered by name, with codes matching those that
// sqlCondicoes filters on.
QStringList sqlGrupos() {
  return sqlLines(uR"sql(
SELECT g.codigo_fornecedor, g.razao_social
  FROM (SELECT CAST(0 AS numeric) AS codigo_fornecedor, CAST(:globais AS varchar) AS razao_social, 0 AS ordem
        UNION ALL
        SELECT DISTINCT f.codigo_fornecedor, f.razao_social, 1
          FROM morva_mat.condicao_pagamento_compra c
          JOIN morva_mat.fornecedor f ON f.codigo_fornecedor = c.codigo_fornecedor
         WHERE COALESCE(c.codigo_fornecedor, 0) <> 0) g
 ORDER BY g.ordem, g.razao_social
)sql");
}

QStringList sqlParcelas() {
  return sqlLines(uR"sql(
SELECT i.id_condicao_pagamento_compra_i, i.id_condicao_pagamento_compra, i.codigo_forma_pagamento,
       i.percentual_pagamento, i.data, fp.descricao AS descricao_forma_pagamento
  FROM morva_mat.condicao_pagamento_compra_item i
  LEFT JOIN morva_mat.forma_pagamento fp ON fp.codigo_forma_pagamento = i.codigo_forma_pagamento
 WHERE i.id_condicao_pagamento_compra = :id_condicao_pagamento_compra
 ORDER BY i.id_condicao_pagamento_compra_i
)sql");
}

QStringList sqlParcelaModify() {
  return sqlLines(uR"sql(
UPDATE morva_mat.condicao_pagamento_compra_item
   SET id_condicao_pagamento_compra = :ID_CONDICAO_PAGAMENTO_COMPRA,
       codigo_forma_pagamento = :CODIGO_FORMA_PAGAMENTO,
       data = :DATA,
       percentual_pagamento = :PERCENTUAL_PAGAMENTO
 WHERE id_condicao_pagamento_compra_i = :OLD_ID_CONDICAO_PAGAMENTO_COMPRA_I
)sql");
}

// A null percentage is stored as 0.
QStringList sqlParcelaInsert() {
  return sqlLines(uR"sql(
INSERT INTO morva_mat.condicao_pagamento_compra_item (id_condicao_pagamento_compra_i, id_condicao_pagamento_compra,
       codigo_forma_pagamento, percentual_pagamento, data)
VALUES (:ID_CONDICAO_PAGAMENTO_COMPRA_I, :ID_CONDICAO_PAGAMENTO_COMPRA, :CODIGO_FORMA_PAGAMENTO,
        COALESCE(:PERCENTUAL_PAGAMENTO, 0), :DATA)
)sql");
}

QStringList sqlParcelaDelete() {
  return sqlLines(uR"sql(
DELETE FROM morva_mat.condicao_pagamento_compra_item
 WHERE id_condicao_pagamento_compra_i = :OLD_ID_CONDICAO_PAGAMENTO_COMPRA_I
)sql");
}

// The instalment being edited is excluded through :id_condicao_pagamento_compra_i, so the sum
// covers the others; other instalments of 30.5 and 20 give centesimos 5050. With no other rows,
// soma is null and centesimos is 0.
QStringList sqlPercentual() {
  // Summed as numeric by the server; the hundredths are whole numbers the
  // form compares without any floating-point arithmetic.
  return sqlLines(uR"sql(
SELECT SUM(i.percentual_pagamento) AS soma,
       CAST(ROUND(COALESCE(SUM(i.percentual_pagamento), 0) * 100) AS bigint) AS centesimos
  FROM morva_mat.condicao_pagamento_compra_item i
 WHERE i.id_condicao_pagamento_compra = :id_condicao_pagamento_compra
   AND i.id_condicao_pagamento_compra_i <> CAST(:id_condicao_pagamento_compra_i AS numeric)
)sql");
}

// Only suppliers with situacao 'A' and a linked entity are offered, and the columns are aliased to
// the captions that the search shows.
QStringList sqlPesquisaFornecedor() {
  return sqlLines(uR"sql(
SELECT f.codigo_fornecedor AS "Código", f.razao_social AS "Razão Social"
  FROM morva_mat.fornecedor f
 WHERE f.situacao = 'A'
   AND f.id_entidade IS NOT NULL
)sql");
}

QStringList sqlPesquisaFormaPagamento() {
  return sqlLines(uR"sql(
SELECT fp.codigo_forma_pagamento AS "Código", fp.descricao AS "Descrição"
  FROM morva_mat.forma_pagamento fp
)sql");
}

}  // namespace morva::quotation::condicoes
