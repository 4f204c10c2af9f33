-- Demo data (5 of 5): move every sequence past the keys stored above, so
-- that rows created by the module never collide with the demo rows.

-- Sequences that are column defaults: past the largest value of each column
-- that draws from them.
DO $$
DECLARE
  r record;
  maior numeric;
BEGIN
  FOR r IN
    SELECT n.nspname AS esquema, c.relname AS tabela, a.attname AS coluna,
           substring(pg_get_expr(d.adbin, d.adrelid) FROM 'nextval\(''([^'']+)''') AS sequencia
      FROM pg_attrdef d
      JOIN pg_class c     ON c.oid = d.adrelid
      JOIN pg_namespace n ON n.oid = c.relnamespace
      JOIN pg_attribute a ON a.attrelid = d.adrelid AND a.attnum = d.adnum
     WHERE n.nspname IN ('morva', 'morva_mat', 'morva_fin', 'morva_fis', 'morva_ger', 'morva_ven', 'morva_rh')
       AND c.relkind = 'r'
       AND pg_get_expr(d.adbin, d.adrelid) LIKE 'nextval(%'
  LOOP
    EXECUTE format('SELECT MAX(%I) FROM %I.%I', r.coluna, r.esquema, r.tabela) INTO maior;
    IF maior IS NOT NULL THEN
      PERFORM setval(r.sequencia, GREATEST(CAST(maior AS bigint),
                                           (SELECT s.last_value FROM pg_sequences s
                                             WHERE CONCAT(s.schemaname, '.', s.sequencename) = r.sequencia
                                                OR s.sequencename = r.sequencia)));
    END IF;
  END LOOP;
END
$$;

-- Sequences of document numbers (no column default).
SELECT setval('morva_mat.sq_numero_processo_compra',
              CAST((SELECT MAX(numero_processo) FROM morva_mat.processo_compra) AS bigint));
SELECT setval('morva_mat.sq_numero_solicitacao_compra',
              CAST((SELECT MAX(numero_solicitacao) FROM morva_mat.solicitacao_compra) AS bigint));
SELECT setval('morva_mat.sq_numero_ordem_compra',
              CAST((SELECT MAX(numero_ordem_compra) FROM morva_mat.ordem_compra) AS bigint));
