-- Proposal rows of a quotation: gera_cotacao_material in both modes (one row
-- per participant and material, quantities summed over the requests, purchase
-- unit, contract prices), participant totals, retorna_unidade_cotacao and
-- reorganiza_ordem.
\set ON_ERROR_STOP 1

\ir comum.psql

INSERT INTO morva_fis.empresa (codigo_empresa, razao_social) VALUES (951, 'EMPRESA TESTE GERACAO'), (952, 'OUTRA EMPRESA');
-- The buyer may see the test companies.
INSERT INTO morva.permissao_empresa (usuario, codigo_empresa) VALUES ('COMPRADOR1', 951), ('COMPRADOR1', 952);
INSERT INTO morva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'REAL', 'R$') ON CONFLICT DO NOTHING;
INSERT INTO morva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('GUN', 'UNIDADE'), ('GCX', 'CAIXA');
INSERT INTO morva_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES
  (995001, 'PARAFUSO TESTE', 'GUN'), (995002, 'LUVA TESTE', 'GUN'), (995003, 'ARRUELA TESTE', 'GUN');
INSERT INTO morva_mat.material_unidade_conversao (codigo_material, unidade_medida_conversao, fator_conversao)
  VALUES (995002, 'GCX', 12);
INSERT INTO morva_mat.fornecedor (codigo_fornecedor, razao_social) VALUES
  (995101, 'FORNECEDOR COM CONTRATO'), (995102, 'FORNECEDOR SEM CONTRATO'), (995103, 'TERCEIRO FORNECEDOR');

-- Contracts of supplier 995101: valid for 995001 (two, the one ending first
-- counts), expired for 995002, and one of another company for 995003.
INSERT INTO morva_mat.contrato_fornecedor (id_contrato_fornecedor, codigo_fornecedor, codigo_empresa,
  data_validade, prazo_entrega) VALUES
  (99591, 995101, 951, CURRENT_DATE + 30, 9),
  (99592, 995101, 951, CURRENT_DATE + 90, 4),
  (99593, 995101, 951, CURRENT_DATE - 1, 2),
  (99594, 995101, 952, CURRENT_DATE + 30, 3);
INSERT INTO morva_mat.contrato_fornecedor_item (id_contrato_fornecedor_item, id_contrato_fornecedor,
  codigo_material, valor_unitario, valor_imposto) VALUES
  (995911, 99591, 995001, 2.5, 5),
  (995921, 99592, 995001, 2.0, 0),
  (995931, 99593, 995002, 1.0, 0),
  (995941, 99594, 995003, 1.0, 0);

INSERT INTO morva_mat.processo_compra (ano_processo, numero_processo, data_abertura, codigo_empresa)
  VALUES (1995, 1, '2024-01-16', 951), (1995, 2, '2024-01-16', 951);
INSERT INTO morva_mat.cotacao_compra (id_cotacao_compra, ano_processo, numero_processo)
  VALUES (99501, 1995, 1), (99502, 1995, 2);
-- Two requests of one material, one of another; and one of another process.
INSERT INTO morva_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data,
  codigo_material, quantidade, codigo_unidade_medida, aprovado, ano_processo, numero_processo) VALUES
  (1995, 1, 951, '2024-01-10', 995001, 10, 'GUN', 'S', 1995, 1),
  (1995, 2, 951, '2024-01-11', 995001, 6,  'GUN', 'S', 1995, 1),
  (1995, 3, 951, '2024-01-11', 995002, 24, 'GUN', 'S', 1995, 1),
  (1995, 9, 951, '2024-01-11', 995001, 99, 'GUN', 'S', 1995, 2);
INSERT INTO morva_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor, id_cotacao_compra,
  codigo_fornecedor, ordem) VALUES
  (99511, 99501, 995101, 1), (99512, 99501, 995102, 2), (99521, 99502, 995103, 1);

CREATE VIEW pg_temp.linha AS
SELECT m.id_cotacao_compra_fornecedor AS participante, m.codigo_material AS material,
       m.codigo_unidade_medida AS unidade, m.quantidade, m.quantidade_compra, m.valor_unitario,
       m.valor_imposto, m.valor_total, m.prazo_entrega, m.id_contrato_fornecedor_item AS contrato
  FROM morva_mat.cotacao_compra_material m
 WHERE m.id_cotacao_compra_fornecedor IN (99511, 99512, 99513);

-- Mode "F", called by a buyer as the module sends it (values as untyped text):
-- one row per material of the process, requested quantities summed; the
-- supplier's contract for 995001 gives price, tax, lead time and the item;
-- the expired contract and the other company's contract give nothing.
SET SESSION AUTHORIZATION comprador1;
CALL pkg_cotacao_compra_material.gera_cotacao_material('99501', 'F', '99511');
RESET SESSION AUTHORIZATION;
DO $$
BEGIN
  ASSERT (SELECT count(*) FROM pg_temp.linha WHERE participante = 99511) = 2, 'two materials, two rows';
  ASSERT (SELECT ROW(unidade, quantidade, quantidade_compra, valor_unitario, valor_imposto, valor_total,
                     prazo_entrega, contrato)
            FROM pg_temp.linha WHERE participante = 99511 AND material = 995001)
       = ROW(CAST('GUN' AS varchar), CAST(16 AS numeric), CAST(16 AS numeric), CAST(2.5 AS numeric),
             CAST(5 AS numeric), CAST(40 AS numeric), CAST(9 AS numeric), CAST(995911 AS numeric)),
         format('contract row: %s', (SELECT l FROM pg_temp.linha l WHERE participante = 99511 AND material = 995001));
  ASSERT (SELECT ROW(quantidade, quantidade_compra, valor_unitario, valor_total, contrato)
            FROM pg_temp.linha WHERE participante = 99511 AND material = 995002)
       = ROW(CAST(24 AS numeric), CAST(24 AS numeric), CAST(0 AS numeric), CAST(0 AS numeric), CAST(NULL AS numeric)),
         'expired contract: no price';
  ASSERT (SELECT valor_total FROM morva_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra_fornecedor = 99511) = 40,
         'participant total follows its rows';
  ASSERT NOT EXISTS (SELECT 1 FROM morva_mat.cotacao_compra_material WHERE id_cotacao_compra_fornecedor = 99512),
         'other participants untouched';
END $$;

-- The buyer changed the purchase unit of 995002 to boxes of 12: a participant
-- added later gets that unit and the quantity in boxes.
UPDATE morva_mat.cotacao_compra_material SET codigo_unidade_medida = 'GCX', quantidade_compra = 2
 WHERE id_cotacao_compra_fornecedor = 99511 AND codigo_material = 995002;
CALL pkg_cotacao_compra_material.gera_cotacao_material(99501, 'F', 99512);
DO $$
BEGIN
  ASSERT pkg_cotacao_compra_material.retorna_unidade_cotacao(99501, 995002, 'GUN') = 'GCX', 'unit of the quotation';
  ASSERT pkg_cotacao_compra_material.retorna_unidade_cotacao(99501, 995003, 'GUN') = 'GUN', 'no row: the unit given';
  ASSERT (SELECT ROW(unidade, quantidade, quantidade_compra) FROM pg_temp.linha
           WHERE participante = 99512 AND material = 995002)
       = ROW(CAST('GCX' AS varchar), CAST(24 AS numeric), CAST(2 AS numeric)), 'boxes for the new participant';
  ASSERT (SELECT ROW(valor_unitario, contrato) FROM pg_temp.linha WHERE participante = 99512 AND material = 995001)
       = ROW(CAST(0 AS numeric), CAST(NULL AS numeric)), 'no contract, no price';
END $$;

-- Running it again creates nothing and changes nothing.
CREATE TEMP TABLE antes AS SELECT * FROM pg_temp.linha;
CALL pkg_cotacao_compra_material.gera_cotacao_material(99501, 'F', 99511);
DO $$
BEGIN
  ASSERT (SELECT count(*) FROM (SELECT * FROM pg_temp.linha EXCEPT SELECT * FROM antes) d) = 0
     AND (SELECT count(*) FROM pg_temp.linha) = (SELECT count(*) FROM antes), 'second run changes nothing';
END $$;

-- Mode "M": a third request of 995001 joins the process. Every participant's
-- requested quantity becomes 20; the open participant's offered quantity and
-- item total follow, the closed one keeps its proposal.
UPDATE morva_mat.cotacao_compra_material SET valor_unitario = 3, valor_total = 48
 WHERE id_cotacao_compra_fornecedor = 99512 AND codigo_material = 995001;
UPDATE morva_mat.cotacao_compra_fornecedor SET encerrada = 1 WHERE id_cotacao_compra_fornecedor = 99512;
INSERT INTO morva_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data,
  codigo_material, quantidade, codigo_unidade_medida, aprovado, ano_processo, numero_processo)
  VALUES (1995, 4, 951, '2024-01-12', 995001, 4, 'GUN', 'S', 1995, 1);
CALL pkg_cotacao_compra_material.gera_cotacao_material(99501, 'M', 995001);
DO $$
BEGIN
  ASSERT (SELECT count(*) FROM pg_temp.linha WHERE material = 995001) = 2, 'still one row per participant';
  -- open: 20 x 2.5 plus 5 % IPI
  ASSERT (SELECT ROW(quantidade, quantidade_compra, valor_total) FROM pg_temp.linha
           WHERE participante = 99511 AND material = 995001)
       = ROW(CAST(20 AS numeric), CAST(20 AS numeric), CAST(52.5 AS numeric)),
         format('open participant: %s', (SELECT l FROM pg_temp.linha l WHERE participante = 99511 AND material = 995001));
  ASSERT (SELECT ROW(quantidade, quantidade_compra, valor_total) FROM pg_temp.linha
           WHERE participante = 99512 AND material = 995001)
       = ROW(CAST(20 AS numeric), CAST(16 AS numeric), CAST(48 AS numeric)), 'closed participant keeps its offer';
  ASSERT (SELECT valor_total FROM morva_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra_fornecedor = 99511)
         = 52.5, 'open participant re-totalled';
END $$;

-- Mode "M" for a new material: a row for every participant of the quotation,
-- and none for the participant of another quotation.
INSERT INTO morva_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data,
  codigo_material, quantidade, codigo_unidade_medida, aprovado, ano_processo, numero_processo)
  VALUES (1995, 5, 951, '2024-01-12', 995003, 7, 'GUN', 'S', 1995, 1);
SET SESSION AUTHORIZATION comprador1;
CALL pkg_cotacao_compra_material.gera_cotacao_material('99501', 'M', '995003');
RESET SESSION AUTHORIZATION;
DO $$
BEGIN
  ASSERT (SELECT array_agg(participante ORDER BY participante) FROM pg_temp.linha
           WHERE material = 995003 AND quantidade = 7 AND quantidade_compra = 7 AND valor_unitario = 0)
       = ARRAY[CAST(99511 AS numeric), 99512], 'new material for both participants, other company''s contract ignored';
  ASSERT NOT EXISTS (SELECT 1 FROM morva_mat.cotacao_compra_material WHERE id_cotacao_compra_fornecedor = 99521),
         'another quotation untouched';
END $$;

-- Refusals.
DO $$
DECLARE
  m text;
BEGIN
  m := pg_temp.erro('CALL pkg_cotacao_compra_material.gera_cotacao_material(99501, ''X'', 99511)');
  ASSERT m = 'Tipo de geração da cotação inválido (X). Os valores permitidos são "F" (participante) e "M" (material).', m;
  m := pg_temp.erro('CALL pkg_cotacao_compra_material.gera_cotacao_material(99501, ''F'', 99521)');
  ASSERT m = 'O participante 99521 não pertence à cotação 99501 (processo 1995/1).', m;
  m := pg_temp.erro('CALL pkg_cotacao_compra_material.gera_cotacao_material(99599, ''F'', 99511)');
  ASSERT m = 'Cotação de compra 99599 não encontrada.', m;
  -- once a winner exists
  UPDATE morva_mat.cotacao_compra_material SET vencedor = 1
   WHERE id_cotacao_compra_fornecedor = 99511 AND codigo_material = 995003;
  m := pg_temp.erro('CALL pkg_cotacao_compra_material.gera_cotacao_material(99501, ''M'', 995003)');
  ASSERT m = 'Não é possível incluir itens ou participantes: o vencedor do processo 1995/1 já foi apurado.', m;
  UPDATE morva_mat.cotacao_compra_material SET vencedor = 0
   WHERE id_cotacao_compra_fornecedor = 99511 AND codigo_material = 995003;
END $$;

-- Participant total: freight + items + surcharge - discount, each of the
-- latter a percentage of the items ('P') or an amount.
CREATE TEMP TABLE caso_total (tipo_desconto text, desconto numeric, tipo_acrescimo text, acrescimo numeric,
                              frete numeric, esperado numeric);
INSERT INTO caso_total VALUES
  ('P', 10, 'V', 20, 50, 970),    -- 50 + 1000 + 20 - 100
  ('V', 10, 'P', 2,  0,  1010),   -- 1000 + 20 - 10
  ('P', 0,  'P', 0,  NULL, 1000);
INSERT INTO morva_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor, id_cotacao_compra,
  codigo_fornecedor, ordem) VALUES (99513, 99501, 995103, 3);
INSERT INTO morva_mat.cotacao_compra_material (id_cotacao_compra_fornecedor, codigo_material, valor_total)
  VALUES (99513, 995001, 600), (99513, 995002, 400);
DO $$
DECLARE
  r record; obtido numeric; falhas text := '';
BEGIN
  FOR r IN SELECT * FROM caso_total LOOP
    UPDATE morva_mat.cotacao_compra_fornecedor
       SET tipo_desconto = r.tipo_desconto, desconto = r.desconto, tipo_acrescimo = r.tipo_acrescimo,
           acrescimo = r.acrescimo, valor_frete = r.frete
     WHERE id_cotacao_compra_fornecedor = 99513;
    CALL pkg_cotacao_compra_fornecedor.atualiza_valor_total(99513);
    SELECT valor_total INTO obtido FROM morva_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra_fornecedor = 99513;
    IF obtido IS DISTINCT FROM r.esperado THEN
      falhas := falhas || format(E'\n  %s: expected %s, got %s', r, r.esperado, obtido);
    END IF;
  END LOOP;
  IF falhas <> '' THEN
    RAISE EXCEPTION 'wrong participant totals:%', falhas;
  END IF;
END $$;

-- reorganiza_ordem: removing slot 2 of 3 leaves 1 and 2 (the former 3 moves
-- to 2); gaps close keeping the order; other quotations are untouched.
DELETE FROM morva_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra_fornecedor = 99512;
SET SESSION AUTHORIZATION comprador1;
CALL pkg_cotacao_compra_fornecedor.reorganiza_ordem('99501');
RESET SESSION AUTHORIZATION;
DO $$
BEGIN
  ASSERT (SELECT array_agg(ARRAY[id_cotacao_compra_fornecedor, ordem] ORDER BY ordem)
            FROM morva_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra = 99501)
       = ARRAY[ARRAY[CAST(99511 AS numeric), 1], ARRAY[99513, 2]], 'slots 1 and 2';
END $$;
INSERT INTO morva_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor, id_cotacao_compra,
  codigo_fornecedor, ordem) VALUES (99522, 99502, 995101, 7), (99523, 99502, 995102, 4);
UPDATE morva_mat.cotacao_compra_fornecedor SET ordem = 9 WHERE id_cotacao_compra_fornecedor = 99511;
CALL pkg_cotacao_compra_fornecedor.reorganiza_ordem(99502);
DO $$
BEGIN
  ASSERT (SELECT array_agg(ARRAY[id_cotacao_compra_fornecedor, ordem] ORDER BY ordem)
            FROM morva_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra = 99502)
       = ARRAY[ARRAY[CAST(99521 AS numeric), 1], ARRAY[99523, 2], ARRAY[99522, 3]], 'gaps closed in order';
  ASSERT (SELECT ordem FROM morva_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra_fornecedor = 99511) = 9,
         'other quotation untouched';
END $$;
