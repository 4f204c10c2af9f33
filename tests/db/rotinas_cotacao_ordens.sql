-- Purchase orders of a quotation: gerar_ordem_compra (one order per winning
-- supplier with its items, quantities, prices, taxes, freight, discounts,
-- delivery forecast and payment instalments), liberar_ordem_compra,
-- alterar_ordem_compra and excluir_ordem_compra.
\set ON_ERROR_STOP 1

\ir comum.psql

INSERT INTO morva_fis.empresa (codigo_empresa, razao_social) VALUES (971, 'EMPRESA TESTE ORDENS');
-- The buyer may see the test company.
INSERT INTO morva.permissao_empresa (usuario, codigo_empresa) VALUES ('COMPRADOR1', 971);
INSERT INTO morva_mat.parametro_materiais (id_parametro_materiais, codigo_empresa, permite_varios_vencedores)
  VALUES (9971, 971, 1);
INSERT INTO morva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'REAL', 'R$') ON CONFLICT DO NOTHING;
INSERT INTO morva_fin.feriado (data, codigo_empresa, descricao) VALUES ('2030-03-04', 971, 'FERIADO TESTE');
INSERT INTO morva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('OUN', 'UNIDADE'), ('OCX', 'CAIXA');
INSERT INTO morva_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES
  (997001, 'FILTRO TESTE', 'OUN'), (997002, 'LAMPADA TESTE', 'OUN'), (997003, 'FUSIVEL TESTE', 'OUN');
INSERT INTO morva_mat.material_unidade_conversao (codigo_material, unidade_medida_conversao, fator_conversao)
  VALUES (997002, 'OCX', 10);
INSERT INTO morva_mat.fornecedor (codigo_fornecedor, razao_social) VALUES
  (997101, 'FORNECEDOR UM'), (997102, 'FORNECEDOR DOIS'), (997103, 'FORNECEDOR TRES');

-- Payment forms (days; 99703 takes a fixed date) and conditions.
INSERT INTO morva_mat.forma_pagamento (codigo_forma_pagamento, descricao, data, dias) VALUES
  (99701, '30 DIAS', '0', 30), (99702, '60 DIAS', '0', 60), (99703, 'DATA FIXA', '1', 0), (99704, '90 DIAS', '0', 90);
INSERT INTO morva_mat.condicao_pagamento_compra (id_condicao_pagamento_compra, descricao) VALUES
  (99711, '30/60 DIAS'), (99712, 'DATA FIXA'), (99713, '30/60/90 DIAS');
INSERT INTO morva_mat.condicao_pagamento_compra_item (id_condicao_pagamento_compra, codigo_forma_pagamento,
  percentual_pagamento, data) VALUES
  (99711, 99701, 50, NULL), (99711, 99702, 50, NULL),
  (99712, 99703, 100, '2030-03-02'),                       -- a Saturday; Monday is a holiday
  (99713, 99701, 25, NULL), (99713, 99702, 25, NULL), (99713, 99704, 50, NULL);

INSERT INTO morva_mat.processo_compra (ano_processo, numero_processo, data_abertura, codigo_empresa,
  sequencial_local_entrega) VALUES (1997, 1, '2024-01-16', 971, 9971), (1997, 2, '2024-01-16', 971, 9971);
INSERT INTO morva_mat.cotacao_compra (id_cotacao_compra, ano_processo, numero_processo)
  VALUES (99701, 1997, 1), (99702, 1997, 2);
INSERT INTO morva_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data,
  codigo_material, quantidade, codigo_unidade_medida, aprovado, ano_processo, numero_processo) VALUES
  (1997, 1, 971, '2024-01-10', 997001, 6,  'OUN', 'S', 1997, 1),
  (1997, 2, 971, '2024-01-10', 997001, 4,  'OUN', 'S', 1997, 1),
  (1997, 3, 971, '2024-01-10', 997002, 24, 'OUN', 'S', 1997, 1),
  (1997, 4, 971, '2024-01-10', 997003, 5,  'OUN', 'S', 1997, 1);

-- Participant 1: freight by the receiver 50, discount 10 %, 7 days, 30/60.
-- Participant 2: freight by the sender (its amount does not count), discount
-- of 20 as an amount, its own delivery place, 12 days, 30/60/90.
-- Participant 3 wins nothing.
INSERT INTO morva_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor, id_cotacao_compra,
  codigo_fornecedor, ordem, codigo_moeda, tipo_frete, valor_frete, desconto, tipo_desconto, prazo_entrega,
  id_condicao_pagamento_compra, sequencial_local_entrega, encerrada) VALUES
  (99711, 99701, 997101, 1, 1, 'F', 50, 10, 'P', 7,  99711, NULL, 1),
  (99712, 99701, 997102, 2, 1, 'C', 30, 20, 'V', 12, 99713, 9972, 1),
  (99713, 99701, 997103, 3, 1, 'C', 0,  0,  'P', 5,  99711, NULL, 1),
  (99721, 99702, 997101, 1, 1, 'C', 0,  0,  'P', 5,  99711, NULL, 1);
-- Winners:
--   997001: participant 1, 10 x 2.50, IPI 10 %, ICMS 18 %, ST 1.50, item discount 2 (total 31.50)
--   997002: participant 2, 2.4 boxes of 10 x 100.00, IPI 12.00 as an amount (total 252)
--   997003: both, the buyer split the 5 units 3 / 2 (ST 1.00 on participant 1's full offer)
INSERT INTO morva_mat.cotacao_compra_material (id_cotacao_compra_fornecedor, codigo_material,
  codigo_unidade_medida, quantidade, quantidade_compra, valor_unitario, tipo_imposto, valor_imposto,
  percentual_icms, valor_icms_st, valor_desconto, valor_total, vencedor, marca) VALUES
  (99711, 997001, 'OUN', 10, 10,  2.5, 'P', 10, 18, 1.5, 2, 31.5, 1, 'MARCA A'),
  (99711, 997003, 'OUN', 3,  5,   4,   'P', 0,  0,  1.0, 0, 21,   1, NULL),
  (99712, 997001, 'OUN', 10, 10,  2.8, 'P', 0,  0,  0,   0, 28,   0, NULL),
  (99712, 997002, 'OCX', 24, 2.4, 100, 'V', 12, 0,  0,   0, 252,  1, 'MARCA B'),
  (99712, 997003, 'OUN', 2,  5,   5,   'P', 0,  0,  0,   0, 25,   1, NULL),
  (99713, 997001, 'OUN', 10, 10,  3,   'P', 0,  0,  0,   0, 30,   0, NULL),
  (99721, 997001, 'OUN', 1,  1,   1,   'P', 0,  0,  0,   0, 1,    0, NULL);

-- An order's total as the closing dialog adds it up, and the sum of its
-- instalments as it checks them before sending for approval.
CREATE VIEW pg_temp.ordem AS
SELECT o.codigo_fornecedor AS fornecedor, o.ano_ordem_compra AS ano, o.numero_ordem_compra AS numero,
       o.codigo_indice, o.tipo_frete, o.frete, o.prazo_entrega, o.previsao_entrega, o.sequencial_local_entrega,
       o.aprovado, o.enviada, o.valor_total, o.valor_descontos, o.ipi,
       ROUND((SELECT SUM(ROUND(i.valor_total, 2)) + o.ipi
                     + SUM(ROUND(i.quantidade * i.valor_unitario * i.percentual_icms / 100, 2))
                     + SUM(COALESCE(i.valor_icms_st, 0))
                FROM morva_mat.item_compra i
               WHERE i.ano_ordem_compra = o.ano_ordem_compra AND i.numero_ordem_compra = o.numero_ordem_compra)
             + o.frete - o.valor_descontos + o.valor_acrescimos, 2) AS total_fechamento,
       (SELECT ROUND(SUM(pc.valor_parcela), 2) FROM morva_mat.pagamento_compra pc
         WHERE pc.ano_processo = o.ano_processo AND pc.numero_processo = o.numero_processo
           AND pc.codigo_fornecedor = o.codigo_fornecedor) AS total_parcelas
  FROM morva_mat.ordem_compra o
 WHERE o.ano_processo = 1997 AND o.numero_processo = 1;

-- Refusals: no winner yet; a proposal still open.
DO $$
DECLARE
  m text;
BEGIN
  m := pg_temp.erro('CALL pkg_cotacao_compra.gerar_ordem_compra(1997, 2)');
  ASSERT m = 'Não é possível fechar a compra do processo 1997/2 sem antes apurar o vencedor.', m;
  m := pg_temp.erro('CALL pkg_cotacao_compra.gerar_ordem_compra(1997, 9)');
  ASSERT m = 'Processo de compra 1997/9 não encontrado.', m;
  UPDATE morva_mat.cotacao_compra_fornecedor SET encerrada = 0 WHERE id_cotacao_compra_fornecedor = 99713;
  m := pg_temp.erro('CALL pkg_cotacao_compra.gerar_ordem_compra(1997, 1)');
  ASSERT m = 'Os participantes (FORNECEDOR TRES) ainda não encerraram a cotação !', m;
  UPDATE morva_mat.cotacao_compra_fornecedor SET encerrada = 1 WHERE id_cotacao_compra_fornecedor = 99713;
  ASSERT NOT EXISTS (SELECT 1 FROM morva_mat.ordem_compra WHERE ano_processo = 1997), 'no order yet';
END $$;

-- Generation by a buyer, the process key as untyped text.
CREATE TEMP TABLE proximo_numero AS
SELECT CASE WHEN is_called THEN last_value + 1 ELSE last_value END AS numero FROM morva_mat.sq_numero_ordem_compra;
SET SESSION AUTHORIZATION comprador1;
CALL pkg_cotacao_compra.gerar_ordem_compra('1997', '1');
RESET SESSION AUTHORIZATION;

DO $$
DECLARE
  o1 record; o2 record; itens text;
BEGIN
  ASSERT (SELECT count(*) FROM pg_temp.ordem) = 2, 'one order per winning supplier';
  SELECT * INTO o1 FROM pg_temp.ordem WHERE fornecedor = 997101;
  SELECT * INTO o2 FROM pg_temp.ordem WHERE fornecedor = 997102;
  ASSERT o1.ano = EXTRACT(YEAR FROM CURRENT_DATE) AND o2.ano = o1.ano, 'orders of the current year';
  ASSERT o1.numero = (SELECT numero FROM proximo_numero) AND o2.numero = o1.numero + 1, 'numbered in slot order';

  ASSERT ROW(o1.codigo_indice, o1.tipo_frete, o1.frete, o1.prazo_entrega, o1.previsao_entrega,
             o1.sequencial_local_entrega, o1.aprovado, o1.enviada)
       IS NOT DISTINCT FROM ROW(CAST(1 AS numeric), CAST('F' AS varchar), CAST(50 AS numeric), CAST(7 AS numeric),
             CAST(CURRENT_DATE + 7 AS timestamp), CAST(9971 AS numeric), CAST(NULL AS varchar), CAST(0 AS numeric)),
         format('order 1 header: %s', o1);
  ASSERT ROW(o2.tipo_frete, o2.frete, o2.prazo_entrega, o2.sequencial_local_entrega)
       = ROW(CAST('C' AS varchar), CAST(0 AS numeric), CAST(12 AS numeric), CAST(9972 AS numeric)),
         format('order 2 header: %s', o2);

  SELECT string_agg(CONCAT_WS(' ', i.codigo_material, i.codigo_unidade_medida, i.quantidade, i.valor_unitario,
                              i.valor_total, i.percentual_ipi, i.percentual_icms, i.valor_icms_st, i.marca,
                              i.quantidade_recebida, i.aprovado), '; '
                    ORDER BY i.numero_ordem_compra, i.codigo_material)
    INTO itens
    FROM morva_mat.item_compra i
   WHERE i.ano_ordem_compra = o1.ano AND i.numero_ordem_compra IN (o1.numero, o2.numero);
  ASSERT itens = '997001 OUN 10 2.5 25.00 10 18 1.50 MARCA A 0 1; 997003 OUN 3 4 12.00 0 0 0.60 0 1; '
                 '997002 OCX 2.4 100 240.00 5.000000 0.000000 0.00 MARCA B 0 1; 997003 OUN 2 5 10.00 0 0 0.00 0 1',
         itens;

  -- order 1: 37 + IPI 2.50 + ICMS 4.50 + ST 2.10 + freight 50 - (10 % of 37 + 2) = 90.40
  ASSERT ROW(o1.ipi, o1.valor_descontos, o1.valor_total)
       = ROW(CAST(2.5 AS numeric), CAST(5.70 AS numeric), CAST(90.40 AS numeric)), format('order 1 totals: %s', o1);
  -- order 2: 250 + IPI 12 - 20 x 262 / 305 (the share of the proposal won) = 244.82
  ASSERT ROW(o2.ipi, o2.valor_descontos, o2.valor_total)
       = ROW(CAST(12 AS numeric), CAST(17.18 AS numeric), CAST(244.82 AS numeric)), format('order 2 totals: %s', o2);
  ASSERT o1.total_fechamento = o1.valor_total AND o2.total_fechamento = o2.valor_total,
         'the closing dialog adds up the same totals';
  ASSERT o1.total_parcelas = o1.valor_total AND o2.total_parcelas = o2.valor_total,
         'instalments add up to the order totals';

  ASSERT (SELECT string_agg(CONCAT_WS(' ', codigo_forma_pagamento, percentual_pagamento, valor_parcela,
                                      CASE WHEN data_vencimento = pkg_financeiro.vencimento_prorrogado(971,
                                                  CAST(CURRENT_DATE + 12 + CAST(f.dias AS integer) AS timestamp))
                                           THEN 'no prazo' ELSE to_char(data_vencimento, 'DD/MM/YYYY') END), '; '
                            ORDER BY codigo_forma_pagamento)
            FROM morva_mat.pagamento_compra pc JOIN morva_mat.forma_pagamento f USING (codigo_forma_pagamento)
           WHERE pc.numero_processo = 1 AND pc.ano_processo = 1997 AND pc.codigo_fornecedor = 997102)
       = '99701 25 61.21 no prazo; 99702 25 61.21 no prazo; 99704 50 122.40 no prazo',
         'instalments of order 2: due days after the delivery forecast; 61.205 rounds up twice, the last one makes up the difference';

  ASSERT (SELECT string_agg(CONCAT(numero_solicitacao, ':', ordem_compra - o1.numero), ' ' ORDER BY numero_solicitacao)
            FROM morva_mat.solicitacao_compra WHERE ano_processo = 1997 AND numero_processo = 1)
       = '1:0 2:0 3:1 4:0', 'requests point at the order buying their material';
  ASSERT (SELECT data_encerramento FROM morva_mat.processo_compra WHERE ano_processo = 1997 AND numero_processo = 1)
         = CURRENT_DATE, 'closing date';
  ASSERT (SELECT codigo_situacao_compra FROM morva_mat.v_situacao_processo_compra
           WHERE ano_processo = 1997 AND numero_processo = 1) = 1, 'closed, not released: Pendente';
  ASSERT pg_temp.erro('CALL pkg_cotacao_compra.gerar_ordem_compra(1997, 1)')
         = 'As ordens de compra do processo 1997/1 já foram geradas.', 'generated once';
END $$;

-- Release for approval.
SET SESSION AUTHORIZATION comprador1;
CALL pkg_cotacao_compra.liberar_ordem_compra('1997', '1');
RESET SESSION AUTHORIZATION;
DO $$
DECLARE
  m text;
BEGIN
  ASSERT (SELECT situacao FROM morva_mat.processo_compra WHERE ano_processo = 1997 AND numero_processo = 1) = 'E',
         'released';
  ASSERT (SELECT codigo_situacao_compra FROM morva_mat.v_situacao_processo_compra
           WHERE ano_processo = 1997 AND numero_processo = 1) = 2, 'Liberado Aprovação';
  m := pg_temp.erro('CALL pkg_cotacao_compra.liberar_ordem_compra(1997, 1)');
  ASSERT m = 'As ordens de compra do processo 1997/1 já foram enviadas para aprovação.', m;
  m := pg_temp.erro('CALL pkg_cotacao_compra.liberar_ordem_compra(1997, 2)');
  ASSERT m = 'O processo de compra 1997/2 não possui ordens de compra para enviar para aprovação.', m;
END $$;

-- Lead time and payment condition changed afterwards: the order awaiting
-- approval follows (forecast from its emission day, instalments on the fixed
-- date moved past the weekend and the holiday); the approved one does not.
UPDATE morva_mat.ordem_compra SET aprovado = 'S' WHERE codigo_fornecedor = 997102 AND ano_processo = 1997;
UPDATE morva_mat.cotacao_compra_fornecedor SET prazo_entrega = 15, id_condicao_pagamento_compra = 99712
 WHERE id_cotacao_compra_fornecedor = 99711;
UPDATE morva_mat.cotacao_compra_fornecedor SET prazo_entrega = 40 WHERE id_cotacao_compra_fornecedor = 99712;
CREATE TEMP TABLE parcelas_antes AS SELECT * FROM morva_mat.pagamento_compra WHERE codigo_fornecedor = 997102;
CALL pkg_cotacao_compra.alterar_ordem_compra(1997, 1);
DO $$
BEGIN
  ASSERT (SELECT ROW(prazo_entrega, previsao_entrega) FROM pg_temp.ordem WHERE fornecedor = 997101)
       = ROW(CAST(15 AS numeric), CAST(CURRENT_DATE + 15 AS timestamp)), 'order 1 follows';
  ASSERT (SELECT string_agg(CONCAT_WS(' ', codigo_forma_pagamento, percentual_pagamento, valor_parcela,
                                      to_char(data_vencimento, 'DD/MM/YYYY')), '; ')
            FROM morva_mat.pagamento_compra WHERE ano_processo = 1997 AND codigo_fornecedor = 997101)
       = '99703 100 90.40 05/03/2030', 'order 1 instalments replaced';
  ASSERT (SELECT prazo_entrega FROM pg_temp.ordem WHERE fornecedor = 997102) = 12, 'approved order kept';
  ASSERT (SELECT count(*) FROM (SELECT * FROM morva_mat.pagamento_compra WHERE codigo_fornecedor = 997102
                                EXCEPT SELECT * FROM parcelas_antes) d) = 0, 'approved order''s instalments kept';
END $$;

-- Undoing the closing is refused while an order is approved, sent or
-- received; a rejected order does not prevent it.
DO $$
DECLARE
  m text; n numeric;
BEGIN
  n := (SELECT numero FROM pg_temp.ordem WHERE fornecedor = 997102);
  m := pg_temp.erro('CALL pkg_cotacao_compra.excluir_ordem_compra(1997, 1)');
  ASSERT m = format('Não é possível desfazer o fechamento do processo 1997/1: a ordem de compra %s/%s já foi aprovada.',
                    EXTRACT(YEAR FROM CURRENT_DATE), n), m;
  UPDATE morva_mat.ordem_compra SET aprovado = NULL, enviada = 1 WHERE numero_ordem_compra = n AND ano_processo = 1997;
  m := pg_temp.erro('CALL pkg_cotacao_compra.excluir_ordem_compra(1997, 1)');
  ASSERT m LIKE '%já foi enviada ao fornecedor.', m;
  UPDATE morva_mat.ordem_compra SET enviada = 0 WHERE numero_ordem_compra = n AND ano_processo = 1997;
  UPDATE morva_mat.item_compra SET quantidade_recebida = 1 WHERE numero_ordem_compra = n AND codigo_material = 997003;
  m := pg_temp.erro('CALL pkg_cotacao_compra.excluir_ordem_compra(1997, 1)');
  ASSERT m LIKE '%já possui recebimento.', m;
  UPDATE morva_mat.item_compra SET quantidade_recebida = 0 WHERE numero_ordem_compra = n;
  UPDATE morva_mat.ordem_compra SET aprovado = 'N' WHERE numero_ordem_compra = n AND ano_processo = 1997;
  ASSERT (SELECT count(*) FROM pg_temp.ordem) = 2, 'refusals delete nothing';
END $$;

SET SESSION AUTHORIZATION comprador1;
CALL pkg_cotacao_compra.excluir_ordem_compra('1997', '1');
RESET SESSION AUTHORIZATION;
DO $$
BEGIN
  ASSERT NOT EXISTS (SELECT 1 FROM morva_mat.ordem_compra WHERE ano_processo = 1997), 'orders deleted';
  ASSERT NOT EXISTS (SELECT 1 FROM morva_mat.pagamento_compra WHERE ano_processo = 1997), 'instalments deleted';
  ASSERT NOT EXISTS (SELECT 1 FROM morva_mat.solicitacao_compra WHERE ano_processo = 1997 AND ordem_compra <> 0),
         'requests without order';
  ASSERT (SELECT ROW(situacao, data_encerramento) FROM morva_mat.processo_compra
           WHERE ano_processo = 1997 AND numero_processo = 1) = ROW(CAST('D' AS varchar), CAST(NULL AS timestamp)),
         'process open again';
  ASSERT (SELECT count(*) FROM morva_mat.cotacao_compra_material m
            JOIN morva_mat.cotacao_compra_fornecedor f USING (id_cotacao_compra_fornecedor)
           WHERE f.id_cotacao_compra = 99701 AND m.vencedor = 1) = 4, 'winners stay (back to stage 2)';
  ASSERT (SELECT codigo_situacao_compra FROM morva_mat.v_situacao_processo_compra
           WHERE ano_processo = 1997 AND numero_processo = 1) = 1, 'Pendente';
END $$;

-- Closing again after the undo generates the orders anew.
CALL pkg_cotacao_compra.gerar_ordem_compra(1997, 1);
DO $$
BEGIN
  ASSERT (SELECT count(*) FROM pg_temp.ordem WHERE total_parcelas = valor_total) = 2, 'generated again';
END $$;
