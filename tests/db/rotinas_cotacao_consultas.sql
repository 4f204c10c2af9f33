-- Figures the purchase screens read: stock, outflow and consumption of a
-- material, pending requests and orders, last purchase, request notes, the
-- supplier's name of a material, supplier status, payment condition of an
-- order, valid due dates, open value of a title, ledger account children and
-- the next request key.
\set ON_ERROR_STOP 1

INSERT INTO morva_fis.empresa (codigo_empresa, razao_social) VALUES (981, 'EMPRESA TESTE'), (982, 'OUTRA EMPRESA');
-- The buyer may see the test companies.
INSERT INTO morva.permissao_empresa (usuario, codigo_empresa) VALUES ('COMPRADOR1', 981), ('COMPRADOR1', 982);
INSERT INTO morva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) VALUES
  (9811, 981, 'CENTRAL'), (9812, 981, 'MANUTENCAO'), (9821, 982, 'FILIAL');
INSERT INTO morva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('CUN', 'UNIDADE'), ('CCX', 'CAIXA');
INSERT INTO morva_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_almoxarifado)
  VALUES (998001, 'MATERIAL CONSULTA', 'CUN', 9811);
INSERT INTO morva_mat.material_unidade_conversao (codigo_material, unidade_medida_conversao, fator_conversao)
  VALUES (998001, 'CCX', 12);
INSERT INTO morva_mat.fornecedor (codigo_fornecedor, razao_social, situacao) VALUES
  (998101, 'FORNECEDOR A', 'A'), (998102, 'FORNECEDOR B', 'B'), (998103, 'FORNECEDOR C', 'A');
INSERT INTO morva_mat.material_fornecedor (codigo_material, codigo_fornecedor, nome_material) VALUES
  (998001, 998101, 'NOME DO FORNECEDOR A'), (998001, 998103, '  ');

-- Stock movement per warehouse and day.
INSERT INTO morva_mat.saldo_estoque (codigo_material, codigo_almoxarifado, data_saldo, quantidade_entrada,
  quantidade_saida, quantidade_saldo) VALUES
  (998001, 9811, '2024-01-05', 100, 0,    100),
  (998001, 9811, '2024-02-10', 0,   30,   70),
  (998001, 9811, '2024-03-15', 0,   20,   50),
  (998001, 9811, '2024-04-02', 0,   10,   40),
  (998001, 9812, '2024-02-20', 15,  5,    10),
  (998001, 9821, '2024-02-15', 0,   1000, 0);

CREATE TEMP TABLE caso (descricao text, obtido numeric, esperado numeric);
INSERT INTO caso VALUES
  ('stock on a movement day',          morva_mat.estoque_atual_almoxarifado(998001, 9811, '2024-03-15 08:00'), 50),
  ('stock the day before',             morva_mat.estoque_atual_almoxarifado(998001, 9811, '2024-03-14'), 70),
  ('stock before any movement',        morva_mat.estoque_atual_almoxarifado(998001, 9811, '2024-01-01'), 0),
  ('stock of a company',               morva_mat.estoque_atual(998001, '2024-03-31', 981), 60),
  ('stock of every company',           morva_mat.estoque_atual(998001, '2024-03-31', 0), 60),
  ('stock where it never was',         morva_mat.estoque_atual(998001, '2024-03-31', 982), 0),
  ('outflow, both days included',      morva_mat.saidas(998001, '2024-02-10', '2024-03-15 00:00', 981), 55),
  ('outflow inside the days',          morva_mat.saidas(998001, '2024-02-11', '2024-03-14', 981), 5),
  ('outflow of every company',         morva_mat.saidas(998001, '2024-02-10', '2024-03-15', 0), 1055),
  -- January, February and March: (0 + 35 + 20) / 3
  ('average of the three months before', ROUND(pkg_solicitacao_compra.consumo_medio_trimestre(998001, '2024-04-20', 981), 4),
                                       18.3333);

-- Requests of the material, pending or not. 1998/9 is the request on screen.
INSERT INTO morva_mat.processo_compra (ano_processo, numero_processo, data_abertura, codigo_empresa)
  VALUES (1998, 1, '2024-03-01', 981);
INSERT INTO morva_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data, codigo_material,
  quantidade, aprovado, codigo_almoxarifado, data_baixa, ordem_compra, observacao, ano_processo, numero_processo) VALUES
  (1998, 1, 981, '2024-03-01', 998001, 10,   'S', 9811, NULL,         0, NULL,       NULL, NULL),
  (1998, 2, 981, '2024-03-02', 998001, 20,   'P', NULL, NULL,         0, NULL,       NULL, NULL), -- default warehouse
  (1998, 3, 981, '2024-03-02', 998001, 40,   'N', 9811, NULL,         0, NULL,       NULL, NULL), -- rejected
  (1998, 4, 981, '2024-03-02', 998001, 80,   'S', 9811, '2024-03-03', 0, NULL,       NULL, NULL), -- written off
  (1998, 5, 981, '2024-03-02', 998001, 160,  'S', 9811, NULL,         5, NULL,       NULL, NULL), -- ordered
  (1998, 6, 981, '2024-03-02', 998001, 320,  'S', 9812, NULL,         0, NULL,       NULL, NULL), -- other warehouse
  (1998, 7, 981, '2024-03-09', 998001, 640,  'S', 9811, NULL,         0, NULL,       NULL, NULL), -- later
  (1998, 8, 982, '2024-03-02', 998001, 1280, 'S', 9821, NULL,         0, NULL,       NULL, NULL), -- other company
  (1998, 9, 981, '2024-03-05', 998001, 2560, 'S', 9811, NULL,         0, NULL,       NULL, NULL),
  -- requests of process 1998/1 (pending too), with their notes
  (1998, 21, 981, '2024-03-01', 998001, 1,   'S', 9811, NULL,         0, ' PRIMEIRA', 1998, 1),
  (1998, 22, 981, '2024-03-01', 998001, 1,   'S', 9811, NULL,         0, '   ',      1998, 1),
  (1998, 23, 981, '2024-03-01', 998001, 1,   'S', 9811, NULL,         0, 'SEGUNDA',  1998, 1);
INSERT INTO caso VALUES
  ('pending requests of the warehouse',  pkg_solicitacao_compra.quantidade_solicitacao(998001, 9811, 981, '2024-03-05', 1998, 9), 33),
  ('pending requests, any warehouse',    pkg_solicitacao_compra.quantidade_solicitacao(998001, 0, 981, '2024-03-05', 1998, 9), 353),
  ('pending requests of a warehouse',    pkg_solicitacao_compra.quantidade_solicitacao(998001, 9812, 981, '2024-03-05', 1998, 9), 320);

-- Goods receipts: two on 01/03 (the higher receipt number is the later one),
-- one in another company.
INSERT INTO morva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_fornecedor,
  data_emissao, data_entrada) VALUES
  (99801, 1, 981, 998101, '2024-01-31', '2024-02-01'),
  (99803, 3, 981, 998103, '2024-02-29', '2024-03-01'),
  (99802, 2, 981, 998101, '2024-02-29', '2024-03-01'),
  (99804, 4, 982, 998102, '2024-03-09', '2024-03-10');
INSERT INTO morva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
  quantidade, quantidade_conversao, valor_total) VALUES
  (998011, 99801, 998001, 10, 10, 120),
  (998021, 99802, 998001, 0,  0,  90),
  (998031, 99803, 998001, 4,  4,  100),
  (998041, 99804, 998001, 1,  1,  50);
INSERT INTO caso VALUES
  ('last purchase up to a day',          pkg_solicitacao_compra.valor_ultima_compra(998001, '2024-03-05', 981), 25),
  ('last purchase before',               pkg_solicitacao_compra.valor_ultima_compra(998001, '2024-02-15', 981), 12),
  ('last purchase of any company',       pkg_solicitacao_compra.valor_ultima_compra(998001, '2024-03-20', 0), 50),
  ('no purchase yet',                    pkg_solicitacao_compra.valor_ultima_compra(998001, '2024-01-01', 981), NULL);

-- Open orders: the outstanding quantity in the stock unit (boxes of 12).
INSERT INTO morva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_fornecedor, codigo_empresa,
  aprovado, data_baixa, ano_processo, numero_processo) VALUES
  (1998, 1, 998101, 981, NULL, NULL,         1998, 1),
  (1998, 2, 998101, 981, 'N',  NULL,         NULL, NULL),   -- rejected
  (1998, 3, 998101, 981, 'S',  '2024-03-01', NULL, NULL),   -- written off
  (1998, 4, 998101, 982, 'S',  NULL,         NULL, NULL);   -- other company
INSERT INTO morva_mat.item_compra (ano_ordem_compra, numero_ordem_compra, codigo_material, codigo_unidade_medida,
  quantidade, quantidade_recebida, aprovado) VALUES
  (1998, 1, 998001, 'CUN', 10, 4, 1),
  (1998, 1, 998001, 'CCX', 2,  0, 1),
  (1998, 1, 998001, 'CUN', 5,  7, 1),   -- more received than ordered
  (1998, 1, 998001, 'CUN', 50, 0, 0),   -- item not approved
  (1998, 2, 998001, 'CUN', 10, 0, 1),
  (1998, 3, 998001, 'CUN', 10, 0, 1),
  (1998, 4, 998001, 'CUN', 10, 0, 1);
INSERT INTO caso VALUES
  ('ordered, not received',              pkg_ordem_compra.quantidade_pendente(998001, 981), 30),
  ('ordered, any company',               pkg_ordem_compra.quantidade_pendente(998001, 0), 40);

-- Open value of payable titles.
INSERT INTO morva_fin.titulo_pagar (sequencial_titulo_pagar, valor) VALUES (99801, 1000), (99802, 100), (99803, 70);
INSERT INTO morva_fin.pagamento_fatura (sequencial_titulo_pagar, valor_bruto, valor_liquido) VALUES
  (99801, 300, 290), (99801, 200, 210), (99802, 150, 150);
INSERT INTO caso VALUES
  ('title partly paid',                  pkg_titulo_pagar.valor_aberto(99801), 500),
  ('title overpaid',                     pkg_titulo_pagar.valor_aberto(99802), 0),
  ('title without payment',              pkg_titulo_pagar.valor_aberto(99803), 70),
  ('unknown title',                      pkg_titulo_pagar.valor_aberto(99809), NULL);

-- Ledger accounts.
INSERT INTO morva_fis.conta_contabil (codigo_conta_contabil, conta, descricao, codigo_conta_contabil_superior) VALUES
  (99801, '9', 'ATIVO TESTE', NULL), (99802, '9.1', 'CAIXA TESTE', 99801);
INSERT INTO caso VALUES
  ('account with children',              pkg_conta_contabil.possui_filhos(99801), 1),
  ('account without children',           pkg_conta_contabil.possui_filhos(99802), 0);

DO $$
DECLARE
  falhas text;
BEGIN
  SELECT string_agg(format(E'\n  %s: expected %s, got %s', descricao, esperado, obtido), '')
    INTO falhas
    FROM caso WHERE obtido IS DISTINCT FROM esperado;
  IF falhas IS NOT NULL THEN
    RAISE EXCEPTION 'wrong figures:%', falhas;
  END IF;
END $$;

-- Texts.
INSERT INTO morva_mat.condicao_pagamento_compra (id_condicao_pagamento_compra, descricao) VALUES (99801, '28 DDL');
INSERT INTO morva_mat.cotacao_compra (id_cotacao_compra, ano_processo, numero_processo) VALUES (99801, 1998, 1);
INSERT INTO morva_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor,
  ordem, id_condicao_pagamento_compra) VALUES (99801, 99801, 998101, 1, 99801);
DO $$
BEGIN
  ASSERT pkg_solicitacao_compra.observacao(1998, 1, 998001) = E'PRIMEIRA\nSEGUNDA',
         format('request notes: %L', pkg_solicitacao_compra.observacao(1998, 1, 998001));
  ASSERT pkg_solicitacao_compra.observacao(1998, 1, 998099) IS NULL, 'no request, no note';
  ASSERT morva_mat.nome_material(998001, 998101) = 'NOME DO FORNECEDOR A', 'supplier''s own name';
  ASSERT morva_mat.nome_material(998001, 998102) = 'MATERIAL CONSULTA', 'no own name: the material''s';
  ASSERT morva_mat.nome_material(998001, 998103) = 'MATERIAL CONSULTA', 'blank own name: the material''s';
  ASSERT morva_mat.situacao_fornecedor(998102) = 'B' AND morva_mat.situacao_fornecedor(998109) IS NULL,
         'supplier status';
  ASSERT morva_mat.f_condicao_pagamento(1998, 1) = '28 DDL', 'condition of the order''s supplier in its process';
  ASSERT morva_mat.f_condicao_pagamento(1998, 2) IS NULL, 'order without a quotation';
END $$;

-- Valid due dates: 01/03/2030 is a Friday; 04/03 is a holiday of company 981,
-- 05/03 a holiday of every company.
INSERT INTO morva_fin.feriado (data, codigo_empresa, descricao) VALUES
  ('2030-03-04', 981, 'FERIADO DA EMPRESA'), ('2030-03-05', NULL, 'FERIADO GERAL');
CREATE TEMP TABLE caso_vencimento (empresa numeric, data timestamp, esperado timestamp);
INSERT INTO caso_vencimento VALUES
  (981, '2030-03-01 15:30', '2030-03-01'),   -- a working day, time dropped
  (982, '2030-03-02',       '2030-03-04'),   -- Saturday: Monday
  (981, '2030-03-02',       '2030-03-06'),   -- weekend, then both holidays
  (982, '2030-03-05',       '2030-03-06'),   -- the holiday of every company
  (981, NULL,               NULL);
DO $$
DECLARE
  falhas text;
BEGIN
  SELECT string_agg(format(E'\n  %s %s: expected %s, got %s', empresa, data, esperado,
                           pkg_financeiro.vencimento_prorrogado(empresa, data)), '')
    INTO falhas
    FROM caso_vencimento
   WHERE pkg_financeiro.vencimento_prorrogado(empresa, data) IS DISTINCT FROM esperado;
  IF falhas IS NOT NULL THEN
    RAISE EXCEPTION 'wrong due dates:%', falhas;
  END IF;
END $$;

-- As the request detail runs its figures, the values as untyped parameters.
SET SESSION AUTHORIZATION comprador1;
PREPARE indicadores AS
  SELECT morva_mat.estoque_atual_almoxarifado(m.codigo_material, $1, LOCALTIMESTAMP(0)) AS estoque_atual,
         COALESCE(pkg_solicitacao_compra.consumo_medio_trimestre(m.codigo_material, $2, a.codigo_empresa), 0) AS consumo,
         COALESCE(pkg_solicitacao_compra.quantidade_solicitacao(m.codigo_material, $1, $3, $2, $4, $5), 0) AS pendente,
         COALESCE(pkg_ordem_compra.quantidade_pendente(m.codigo_material, $3), 0) AS oc_pendente,
         COALESCE(pkg_solicitacao_compra.valor_ultima_compra(m.codigo_material, $2, $3), 0) AS preco,
         morva_mat.saidas(m.codigo_material, $6, LOCALTIMESTAMP(0), a.codigo_empresa) AS saidas
    FROM morva_mat.material m
    JOIN morva_mat.almoxarifado a ON a.codigo_almoxarifado = m.codigo_almoxarifado
   WHERE m.codigo_material = $7;
EXECUTE indicadores('9811', '05/03/2024', '981', '1998', '9', '01/03/2024', '998001') \gset ind_
RESET SESSION AUTHORIZATION;
SELECT :ind_estoque_atual = 40 AND ROUND(:ind_consumo, 4) = 11.6667 AND :ind_pendente = 33
       AND :ind_oc_pendente = 30 AND :ind_preco = 25 AND :ind_saidas = 30 AS indicadores_ok \gset
\if :indicadores_ok
\else
  \echo 'wrong request figures for a buyer:' :ind_estoque_atual :ind_consumo :ind_pendente :ind_oc_pendente :ind_preco :ind_saidas
  SELECT 1 / 0;
\endif

-- Procedures: the next request key; the last purchase of a material.
SET SESSION AUTHORIZATION comprador1;
DO $$
DECLARE
  ano numeric; numero numeric; proximo numeric;
  fornecedor numeric; data timestamp; valor numeric; quantidade numeric;
BEGIN
  proximo := (SELECT CASE WHEN is_called THEN last_value + 1 ELSE last_value END
                FROM morva_mat.sq_numero_solicitacao_compra);
  CALL morva_mat.seq_solicitacao_compra(ano, numero);
  ASSERT ano = EXTRACT(YEAR FROM CURRENT_DATE) AND numero = proximo, format('new request key %s/%s', ano, numero);
  ano := 2031;
  CALL morva_mat.seq_solicitacao_compra(ano, numero);
  ASSERT ano = 2031 AND numero = proximo + 1, format('year given: %s/%s', ano, numero);

  CALL morva_mat.ultima_material(998001, 981, fornecedor, data, valor, quantidade);
  ASSERT ROW(fornecedor, data, valor, quantidade)
         IS NOT DISTINCT FROM ROW(CAST(998103 AS numeric), CAST('2024-03-01' AS timestamp), CAST(25 AS numeric),
                                  CAST(4 AS numeric)),
         format('last purchase: %s %s %s %s', fornecedor, data, valor, quantidade);
  CALL morva_mat.ultima_material(998099, 0, fornecedor, data, valor, quantidade);
  ASSERT fornecedor IS NULL AND data IS NULL AND valor IS NULL AND quantidade IS NULL, 'never bought';
END $$;
RESET SESSION AUTHORIZATION;
