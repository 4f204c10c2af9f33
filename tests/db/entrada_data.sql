-- Goods-receipt items carry their receipt's entry date and supplier, and the
-- latest item of each material read through ix_item_entrada_ultima (as the
-- quotation detail reads the last purchase) is the one the receipts
-- themselves give, after every kind of change a receipt goes through.
\set ON_ERROR_STOP 1

INSERT INTO morva_mat.fornecedor (codigo_fornecedor, razao_social) VALUES
  (997101, 'FORNECEDOR ENTRADA A'), (997102, 'FORNECEDOR ENTRADA B');
INSERT INTO morva_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES
  (997001, 'MATERIAL ENTRADA 1', 'UN'), (997002, 'MATERIAL ENTRADA 2', 'UN'), (997003, 'MATERIAL ENTRADA 3', 'UN');

-- The latest item per test material as the receipts give it, and as the
-- index gives it; what differs, and items whose date is not their receipt's.
CREATE TEMP VIEW diferenca AS
WITH referencia AS (
  SELECT DISTINCT ON (i.codigo_material) i.codigo_material, i.sequencial_item_entrada
    FROM morva_mat.item_entrada i
    JOIN morva_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
   WHERE i.codigo_material BETWEEN 997001 AND 997003
   ORDER BY i.codigo_material, n.data_entrada DESC, n.sequencial_nota_entrada DESC, i.sequencial_item_entrada DESC),
indice AS (
  SELECT m.codigo_material, u.sequencial_item_entrada
    FROM morva_mat.material m
    CROSS JOIN LATERAL (
      SELECT i.sequencial_item_entrada
        FROM morva_mat.item_entrada i
       WHERE i.codigo_material = m.codigo_material
       ORDER BY i.data_entrada_nota DESC, i.sequencial_nota_entrada DESC, i.sequencial_item_entrada DESC
       FETCH FIRST 1 ROW ONLY) u
   WHERE m.codigo_material BETWEEN 997001 AND 997003)
SELECT 'latest item' AS o_que, COALESCE(r.codigo_material, x.codigo_material) AS chave,
       r.sequencial_item_entrada AS esperado, x.sequencial_item_entrada AS obtido
  FROM referencia r FULL JOIN indice x ON x.codigo_material = r.codigo_material
 WHERE r.sequencial_item_entrada IS DISTINCT FROM x.sequencial_item_entrada
UNION ALL
SELECT 'item date or supplier', i.sequencial_item_entrada, NULL, NULL
  FROM morva_mat.item_entrada i
  JOIN morva_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
 WHERE i.data_entrada_nota IS DISTINCT FROM n.data_entrada
    OR i.codigo_fornecedor_nota IS DISTINCT FROM n.codigo_fornecedor;
GRANT SELECT ON diferenca TO PUBLIC;

CREATE FUNCTION pg_temp.confere(passo text) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  d text;
BEGIN
  SELECT string_agg(format('%s %s: expected %s, got %s', o_que, chave, esperado, obtido), '; ') INTO d
    FROM diferenca;
  IF d IS NOT NULL THEN
    RAISE EXCEPTION 'after %: %', passo, d;
  END IF;
END $$;

-- The receipts are entered by a user of the ERP, whose rights are not the
-- triggers' own.
SET ROLE comprador1;

-- Two receipts on one day (the higher receipt number is the later one), an
-- older one, a receipt of two items of one material; a date or a supplier
-- written on an item is not kept.
INSERT INTO morva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_fornecedor,
  data_emissao, data_entrada) VALUES
  (99701, 1, 1, 997101, '2024-01-31', '2024-02-01'),
  (99702, 2, 1, 997102, '2024-02-29', '2024-03-01'),
  (99703, 3, 1, 997101, '2024-02-29', '2024-03-01');
INSERT INTO morva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
  quantidade, quantidade_conversao, valor_total, data_entrada_nota, codigo_fornecedor_nota) VALUES
  (997011, 99701, 997001, 10, 10, 120, '2030-01-01', 997102),
  (997021, 99702, 997001, 1, 1, 90, NULL, NULL),
  (997031, 99703, 997001, 4, 4, 100, '2000-01-01', NULL),
  (997032, 99703, 997002, 4, 4, 100, NULL, 997102),
  (997033, 99703, 997002, 1, 1, 10, NULL, NULL),
  (997012, 99701, 997003, 1, 1, 10, NULL, NULL);
SELECT pg_temp.confere('entering the receipts');
DO $$ BEGIN
  ASSERT (SELECT data_entrada_nota FROM morva_mat.item_entrada WHERE sequencial_item_entrada = 997011)
         = TIMESTAMP '2024-02-01', 'the date of the receipt, not the one written';
  ASSERT (SELECT sequencial_item_entrada FROM morva_mat.item_entrada WHERE codigo_material = 997001
           ORDER BY data_entrada_nota DESC, sequencial_nota_entrada DESC, sequencial_item_entrada DESC
           FETCH FIRST 1 ROW ONLY) = 997031, 'the higher receipt of the latest day';
END $$;

-- A receipt's date moved later and earlier, its supplier changed, an item
-- written over, an item moved to another receipt, the latest one deleted, a
-- whole receipt deleted.
UPDATE morva_mat.nota_entrada SET data_entrada = '2024-04-01' WHERE sequencial_nota_entrada = 99701;
SELECT pg_temp.confere('a receipt moved to a later day');
UPDATE morva_mat.nota_entrada SET data_entrada = '2023-12-01', nota_entrada = 11
 WHERE sequencial_nota_entrada = 99701;
SELECT pg_temp.confere('a receipt moved to an earlier day');
UPDATE morva_mat.nota_entrada SET codigo_fornecedor = 997102 WHERE sequencial_nota_entrada = 99703;
SELECT pg_temp.confere('a receipt of another supplier');
UPDATE morva_mat.item_entrada SET data_entrada_nota = '2031-01-01', codigo_fornecedor_nota = 997101, valor_total = 95
 WHERE sequencial_item_entrada = 997021;
SELECT pg_temp.confere('an item written over');
UPDATE morva_mat.item_entrada SET sequencial_nota_entrada = 99701 WHERE sequencial_item_entrada = 997031;
SELECT pg_temp.confere('an item moved to another receipt');
DELETE FROM morva_mat.item_entrada WHERE sequencial_item_entrada = 997021;
SELECT pg_temp.confere('the latest item deleted');
DELETE FROM morva_mat.nota_entrada WHERE sequencial_nota_entrada = 99703;
SELECT pg_temp.confere('a receipt deleted with its items');
