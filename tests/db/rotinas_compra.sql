-- Purchasing routines: index values, purchase conversion factors, order
-- numbers of a process, and the creating user of a new process.
\set ON_ERROR_STOP 1

INSERT INTO morva_fis.empresa (codigo_empresa, razao_social) VALUES (921, 'EMPRESA TESTE COMPRA');
-- The buyer may see the test company.
INSERT INTO morva.permissao_empresa (usuario, codigo_empresa) VALUES ('COMPRADOR1', 921);
INSERT INTO morva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'REAL', 'R$')
  ON CONFLICT DO NOTHING;
INSERT INTO morva_fin.indice (codigo_indice, descricao, cifra) VALUES (992, 'DOLAR TESTE', 'US$');
INSERT INTO morva_fin.indice_valor (codigo_indice, data, valor) VALUES
  (992, '2024-01-10', 5.0),
  (992, '2024-01-20', 5.5),
  (992, '2024-01-25 14:00', 5.75);

-- valor_indice: the latest value on or before the day.
CREATE TEMP TABLE caso_indice (moeda numeric, data timestamp, esperado numeric);
INSERT INTO caso_indice VALUES
  (1,   '1900-01-01',       1),      -- real: always 1, with or without values
  (1,   NULL,               1),
  (992, '2024-01-15',       5.0),    -- between two values: the earlier one
  (992, '2024-01-20',       5.5),    -- on the day of a value
  (992, '2024-01-20 23:59', 5.5),
  (992, '2024-01-25',       5.75),   -- a value recorded later that same day counts
  (992, '2030-06-30',       5.75),   -- after the last value: the last one
  (NULL, '2024-01-15',      NULL);

DO $$
DECLARE
  r record; obtido numeric; falhas text := '';
BEGIN
  FOR r IN SELECT * FROM caso_indice LOOP
    obtido := morva_fin.valor_indice(r.moeda, r.data);
    IF obtido IS DISTINCT FROM r.esperado THEN
      falhas := falhas || format(E'\n  valor_indice(%s, %s): expected %s, got %s', r.moeda, r.data, r.esperado, obtido);
    END IF;
  END LOOP;
  IF falhas <> '' THEN
    RAISE EXCEPTION 'wrong index values:%', falhas;
  END IF;
END $$;

-- A currency without a value up to the day is an error, never a silent NULL.
DO $$
DECLARE
  mensagem text;
BEGIN
  BEGIN
    PERFORM morva_fin.valor_indice(992, TIMESTAMP '2024-01-09 12:00');
    RAISE EXCEPTION 'valor_indice returned a value before the first one';
  EXCEPTION WHEN raise_exception THEN
    GET STACKED DIAGNOSTICS mensagem = MESSAGE_TEXT;
    ASSERT mensagem = 'Não existe valor cadastrado para o índice 992 até 09/01/2024.', mensagem;
  END;
END $$;

-- As the quotation calls it, with the values sent as untyped text parameters:
-- DECODE(:converter, 'N', 1, valor_indice(:codigo_moeda, :data_base)).
SET SESSION AUTHORIZATION comprador1;
PREPARE fator_indice AS
  SELECT CASE WHEN $1 = 'N' THEN 1 ELSE morva_fin.valor_indice($2, $3) END AS fator FROM dual;
EXECUTE fator_indice('S', '992', '16/01/2024') \gset convertido_
EXECUTE fator_indice('N', '992', '16/01/2024') \gset sem_conversao_
SELECT :convertido_fator = 5.0 AND :sem_conversao_fator = 1 AS fator_ok \gset
\if :fator_ok
\else
  \echo 'wrong factor for a buyer with untyped parameters'
  SELECT 1 / 0;
\endif
RESET SESSION AUTHORIZATION;

-- f_fator_conversao_compra
INSERT INTO morva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES
  ('TUN', 'UNIDADE TESTE'), ('TCX', 'CAIXA TESTE'), ('TKG', 'QUILO TESTE');
INSERT INTO morva_mat.material (codigo_material, nome, codigo_unidade_medida)
  VALUES (990011, 'MATERIAL TESTE CONVERSAO', 'TUN');
INSERT INTO morva_mat.material_unidade_conversao (codigo_material, unidade_medida_conversao, fator_conversao)
  VALUES (990011, 'TCX', 12), (990011, 'TUN', 3);

CREATE TEMP TABLE caso_fator (material numeric, unidade text, esperado numeric);
INSERT INTO caso_fator VALUES
  (990011, 'TCX',   12),   -- registered conversion
  (990011, ' tcx ', 12),   -- as typed in the grid
  (990011, 'TUN',   1),    -- the stock unit, even with a row for it
  (990011, 'TKG',   1),    -- no conversion known
  (990011, NULL,    1),
  (990099, 'TCX',   1);    -- unknown material

DO $$
DECLARE
  r record; obtido numeric; falhas text := '';
BEGIN
  FOR r IN SELECT * FROM caso_fator LOOP
    obtido := morva_mat.f_fator_conversao_compra(r.material, r.unidade);
    IF obtido IS DISTINCT FROM r.esperado THEN
      falhas := falhas || format(E'\n  f_fator_conversao_compra(%s, %L): expected %s, got %s',
                                 r.material, r.unidade, r.esperado, obtido);
    END IF;
  END LOOP;
  IF falhas <> '' THEN
    RAISE EXCEPTION 'wrong conversion factors:%', falhas;
  END IF;
  -- stock quantity of 2.5 boxes, as the quotation computes it
  ASSERT ROUND(2.5 * morva_mat.f_fator_conversao_compra(990011, 'TCX'), 2) = 30, 'boxes to units';
END $$;

-- concatena_ordem_compra
INSERT INTO morva_mat.fornecedor (codigo_fornecedor, razao_social) VALUES (990021, 'FORNECEDOR TESTE');
INSERT INTO morva_mat.processo_compra (ano_processo, numero_processo, data_abertura, codigo_empresa)
  VALUES (1990, 5, LOCALTIMESTAMP(0), 921), (1990, 6, LOCALTIMESTAMP(0), 921), (1990, 7, LOCALTIMESTAMP(0), 921);
INSERT INTO morva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, ano_processo, numero_processo,
                                    codigo_fornecedor, codigo_empresa)
VALUES (2025, 3, 1990, 5, 990021, 921),
       (2024, 10, 1990, 5, 990021, 921),
       (2024, 9, 1990, 5, 990021, 921),
       (2024, 11, 1990, 6, 990021, 921);

DO $$
BEGIN
  ASSERT pkg_cotacao_compra.concatena_ordem_compra(1990, 5) = '2024/9, 2024/10, 2025/3',
         format('orders of 1990/5 in order, got %L', pkg_cotacao_compra.concatena_ordem_compra(1990, 5));
  ASSERT pkg_cotacao_compra.concatena_ordem_compra(1990, 6) = '2024/11', 'one order';
  ASSERT pkg_cotacao_compra.concatena_ordem_compra(1990, 7) IS NULL, 'no order: NULL';
END $$;

-- The creating user of a new process: a numeric user id, or none, becomes the
-- session's user name, so that the process list finds it in ALL_USERS.
SET SESSION AUTHORIZATION comprador1;
INSERT INTO morva_mat.processo_compra (ano_processo, numero_processo, data_abertura, codigo_empresa, codigo_usuario)
VALUES (1990, 21, LOCALTIMESTAMP(0), 921, NULL),
       (1990, 22, LOCALTIMESTAMP(0), 921, '16393'),
       (1990, 23, LOCALTIMESTAMP(0), 921, 'MORVA');
DO $$
BEGIN
  ASSERT (SELECT array_agg(codigo_usuario ORDER BY numero_processo) FROM morva_mat.processo_compra
           WHERE ano_processo = 1990 AND numero_processo IN (21, 22, 23))
       = ARRAY[CAST('COMPRADOR1' AS varchar), 'COMPRADOR1', 'MORVA'], 'creating users';
  ASSERT (SELECT count(*) FROM morva_mat.processo_compra p
            JOIN all_users u ON u.username = p.codigo_usuario
           WHERE p.ano_processo = 1990 AND p.numero_processo IN (21, 22, 23)) = 3,
         'every new process joins ALL_USERS';
END $$;
RESET SESSION AUTHORIZATION;
