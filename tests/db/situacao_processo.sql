-- Status of purchase processes (morva_mat.v_situacao_processo_compra):
-- the nine rules, their order, and processes for which no rule holds.
\set ON_ERROR_STOP 1

INSERT INTO morva_fis.empresa (codigo_empresa, razao_social) VALUES (901, 'EMPRESA TESTE SITUACAO');
-- The buyer may see the test company.
INSERT INTO morva.permissao_empresa (usuario, codigo_empresa) VALUES ('COMPRADOR1', 901);
INSERT INTO morva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'REAL', 'R$')
  ON CONFLICT DO NOTHING;
INSERT INTO morva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('TUN', 'UNIDADE TESTE');
INSERT INTO morva_mat.material (codigo_material, nome, codigo_unidade_medida)
  VALUES (990001, 'MATERIAL TESTE', 'TUN');
INSERT INTO morva_mat.fornecedor (codigo_fornecedor, razao_social) VALUES (990001, 'FORNECEDOR TESTE');

-- One process per case: (numero, situacao, expected code).
CREATE TEMP TABLE caso (numero numeric, situacao varchar(1), esperado numeric, descricao text);
INSERT INTO caso VALUES
  ( 1, 'D', 1,    'no order'),
  ( 2, 'D', 1,    'orders awaiting approval, process not released (SITUACAO <> E)'),
  ( 3, 'E', 2,    'order awaiting approval, process released'),
  ( 4, 'E', 4,    'every order rejected, even with SITUACAO E'),
  ( 5, 'E', 2,    'one order rejected, one awaiting approval'),
  ( 6, 'E', 3,    'approved order not sent'),
  ( 7, 'E', 5,    'sent order due today, no delivery'),
  ( 8, 'E', 6,    'sent order overdue, no delivery'),
  ( 9, 'E', 7,    'open order partly received with a delivery'),
  (10, 'E', 6,    'overdue sent order without delivery next to a fully received order'),
  (11, 'E', 9,    'as 10, but the overdue order is written off with nothing received'),
  (12, 'E', 8,    'every order fully received'),
  (13, 'E', 8,    'only order written off after a partial receipt'),
  (14, 'E', NULL, 'sent and approved order without delivery forecast: no rule holds'),
  (15, 'E', 7,    'fully received order next to a partly received one with a delivery'),
  (16, 'E', 6,    'overdue sent order next to an approved order not sent (6 before 3)'),
  (17, 'D', 3,    'approved order not sent, process not released (3 before 1)'),
  (18, 'D', 6,    'overdue sent order that is also fully received in an open order: 8 fails, 6'),
  (19, NULL, 1,   'orders and an empty SITUACAO');

INSERT INTO morva_mat.processo_compra (ano_processo, numero_processo, data_abertura, situacao, codigo_empresa)
SELECT 1990, c.numero, LOCALTIMESTAMP(0), c.situacao, 901 FROM caso c;

-- An order of process 1990/p with one item (quantity 10, received r) and d
-- recorded deliveries; previsao = today + dias (NULL: no forecast).
CREATE PROCEDURE pg_temp.oc(p numeric, n numeric, aprovado varchar, enviada numeric,
                           dias integer, baixa boolean, r numeric, d integer)
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO morva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, ano_processo,
      numero_processo, codigo_fornecedor, codigo_empresa, aprovado, enviada, previsao_entrega, data_baixa)
  VALUES (1990, n, 1990, p, 990001, 901, aprovado, enviada,
          CURRENT_DATE + dias, CASE WHEN baixa THEN LOCALTIMESTAMP(0) END);
  INSERT INTO morva_mat.item_compra (ano_ordem_compra, numero_ordem_compra, codigo_material,
      quantidade, quantidade_recebida)
  VALUES (1990, n, 990001, 10, r);
  FOR i IN 1 .. d LOOP
    INSERT INTO morva_mat.ordem_compra_entregue (ano_ordem_compra, numero_ordem_compra)
    VALUES (1990, n);
  END LOOP;
END $$;

--               proc  oc    aprov enviada dias baixa  recebida entregas
CALL pg_temp.oc(  2,  201, NULL,  0,   5,   false,  0, 0);
CALL pg_temp.oc(  3,  301, NULL,  0,   5,   false,  0, 0);
CALL pg_temp.oc(  4,  401, 'N',   0,   5,   false,  0, 0);
CALL pg_temp.oc(  4,  402, 'N',   0,   5,   false,  0, 0);
CALL pg_temp.oc(  5,  501, 'N',   0,   5,   false,  0, 0);
CALL pg_temp.oc(  5,  502, '',    0,   5,   false,  0, 0);
CALL pg_temp.oc(  6,  601, 'S',   0,   5,   false,  0, 0);
CALL pg_temp.oc(  7,  701, 'S',   1,   0,   false,  0, 0);
CALL pg_temp.oc(  8,  801, 'S',   1,  -1,   false,  0, 0);
CALL pg_temp.oc(  9,  901, 'S',   1,  -1,   false,  4, 1);
CALL pg_temp.oc( 10, 1001, 'S',   1,  -3,   false, 10, 1);
CALL pg_temp.oc( 10, 1002, 'S',   1,  -3,   false,  0, 0);
CALL pg_temp.oc( 11, 1101, 'S',   1,  -3,   false, 10, 1);
CALL pg_temp.oc( 11, 1102, 'S',   1,  -3,   true,   0, 0);
CALL pg_temp.oc( 12, 1201, 'S',   1,  -3,   false, 10, 2);
CALL pg_temp.oc( 12, 1202, 'S',   1,  -3,   false, 10, 1);
CALL pg_temp.oc( 13, 1301, 'S',   1,  -3,   true,   4, 1);
CALL pg_temp.oc( 14, 1401, 'S',   1, NULL,  false,  0, 0);
CALL pg_temp.oc( 15, 1501, 'S',   1,  -3,   false, 10, 1);
CALL pg_temp.oc( 15, 1502, 'S',   1,  -3,   false,  2, 1);
CALL pg_temp.oc( 16, 1601, 'S',   1,  -2,   false,  0, 0);
CALL pg_temp.oc( 16, 1602, 'S',   0,   9,   false,  0, 0);
CALL pg_temp.oc( 17, 1701, 'S',   0,   9,   false,  0, 0);
CALL pg_temp.oc( 18, 1801, 'S',   1,  -2,   false,  0, 0);
CALL pg_temp.oc( 18, 1802, 'S',   1,  -2,   false, 10, 0);
CALL pg_temp.oc( 19, 1901, NULL,  0,   5,   false,  0, 0);

DO $$
DECLARE
  r record;
  falhas text := '';
BEGIN
  FOR r IN SELECT c.numero, c.esperado, c.descricao, v.codigo_situacao_compra AS obtido,
                  (v.numero_processo IS NULL) AS sem_linha
             FROM caso c
             LEFT JOIN morva_mat.v_situacao_processo_compra v
               ON v.ano_processo = 1990 AND v.numero_processo = c.numero
            ORDER BY c.numero LOOP
    IF r.sem_linha THEN
      falhas := falhas || format(E'\n  process %s (%s): no row in the view', r.numero, r.descricao);
    ELSIF r.obtido IS DISTINCT FROM r.esperado THEN
      falhas := falhas || format(E'\n  process %s (%s): expected %s, got %s',
                                 r.numero, r.descricao, coalesce(r.esperado::text, 'NULL'),
                                 coalesce(r.obtido::text, 'NULL'));
    END IF;
  END LOOP;
  IF falhas <> '' THEN
    RAISE EXCEPTION 'wrong process statuses:%', falhas;
  END IF;
END $$;

-- The view has exactly one row per process.
DO $$
BEGIN
  ASSERT (SELECT count(*) FROM morva_mat.v_situacao_processo_compra)
       = (SELECT count(*) FROM morva_mat.processo_compra),
         'the status view must have one row per process';
END $$;

-- A buyer can read the view.
SET SESSION AUTHORIZATION comprador1;
DO $$
BEGIN
  ASSERT (SELECT codigo_situacao_compra FROM morva_mat.v_situacao_processo_compra
           WHERE ano_processo = 1990 AND numero_processo = 6) = 3,
         'a buyer reads the same status';
END $$;
RESET SESSION AUTHORIZATION;
