-- Demo data of the observations, change-history and material-details screens:
-- change logs of the proposals of processes 101 and 104 (buyers and the web
-- portal), a quantity the supplier cannot deliver in full with its
-- justification, two years of receipts of the bearing, the cable and the
-- detergent in both companies, and the bearing's stock in a second warehouse.
-- Keys 57001..57099 (receipts and their items) are this file's.

-- The history is recorded in the names of the buyers and of the web portal
-- who made the changes: the log's user stamp and the proposal rows' own log
-- are off while it is loaded.
ALTER TABLE morva_mat.cotacao_compra_material_log DISABLE TRIGGER tg_cotacao_compra_material_log_usuario;
ALTER TABLE morva_mat.cotacao_compra_material DISABLE TRIGGER tg_cotacao_compra_material_historico;

-- Participant 109 of process 101 delivers only 150 m of the 200 m of cable.
UPDATE morva_mat.cotacao_compra_material m
   SET quantidade_compra = 150,
       valor_total = pkg_cotacao_compra_material.valor_total_item(150, m.valor_unitario, m.tipo_imposto,
         m.valor_imposto, m.percentual_icms, m.valor_icms_st, m.valor_desconto, m.valor_acrescimo),
       justificativa_quantidade = 'FORNECEDOR POSSUI APENAS 150 M EM ESTOQUE; O RESTANTE SOMENTE EM 60 DIAS.',
       data_justificativa_qtd = CAST(CURRENT_DATE - 1 AS timestamp(0)) + INTERVAL '16 hours 50 minutes',
       usuario_justificativa_qtd = 'COMPRADOR1'
  FROM morva_mat.cotacao_compra_fornecedor f
  JOIN morva_mat.cotacao_compra c ON c.id_cotacao_compra = f.id_cotacao_compra
 WHERE m.id_cotacao_compra_fornecedor = f.id_cotacao_compra_fornecedor
   AND c.numero_processo = 101 AND f.codigo_fornecedor = 109 AND m.codigo_material = 30010;

DO $$
DECLARE
  v_fornecedor numeric;
BEGIN
  SELECT f.id_cotacao_compra_fornecedor INTO v_fornecedor
    FROM morva_mat.cotacao_compra_fornecedor f
    JOIN morva_mat.cotacao_compra c ON c.id_cotacao_compra = f.id_cotacao_compra
   WHERE c.numero_processo = 101 AND f.codigo_fornecedor = 109;
  CALL pkg_cotacao_compra_fornecedor.atualiza_valor_total(v_fornecedor);
END $$;

INSERT INTO morva_mat.cotacao_compra_material_log (id_cotacao_compra_material_log, id_cotacao_compra_material,
  data_alteracao, usuario, nome_campo, valor_anterior, valor_atual, observacao)
SELECT (SELECT COALESCE(MAX(id_cotacao_compra_material_log), 0) FROM morva_mat.cotacao_compra_material_log)
         + row_number() OVER (ORDER BY l.dias DESC, l.hora, m.id_cotacao_compra_material),
       m.id_cotacao_compra_material, CAST(CURRENT_DATE - l.dias AS timestamp(0)) + l.hora, l.usuario, l.campo,
       l.anterior, COALESCE(l.atual, CAST(trim_scale(m.valor_total) AS varchar)), l.observacao
  FROM (VALUES
    (101, 108, 30001, 4, INTERVAL '08:12', 'MORVA_WEB',  'VALOR_UNITARIO', '0',     '38.9',  NULL),
    (101, 108, 30003, 4, INTERVAL '08:13', 'MORVA_WEB',  'VALOR_UNITARIO', '0',     '27.5',  NULL),
    (101, 108, 30022, 4, INTERVAL '08:15', 'MORVA_WEB',  'PRAZO_ENTREGA',  '0',     '7',     NULL),
    (101, 109, 30014, 3, INTERVAL '10:02', 'MORVA_WEB',  'VALOR_UNITARIO', '0',     '19.9',  NULL),
    (101, 109, 30014, 1, INTERVAL '16:45', 'COMPRADOR1', 'VALOR_UNITARIO', '19.9',  '18.75',
     'PREÇO REDUZIDO APÓS CONTATO COM O VENDEDOR. O FORNECEDOR ACEITOU IGUALAR O VALOR DA ÚLTIMA COMPRA DESDE QUE '
     'O PEDIDO SEJA FECHADO ATÉ O FIM DO MÊS E A ENTREGA SEJA FEITA DE UMA SÓ VEZ NO ALMOXARIFADO DE MANUTENÇÃO. '
     'CONDIÇÃO CONFIRMADA POR E-MAIL PELO GERENTE COMERCIAL, CÓPIA ANEXADA À PROPOSTA DO PARTICIPANTE.'),
    (101, 109, 30010, 1, INTERVAL '16:50', 'COMPRADOR1', 'QUANTIDADE_COMPRA', '200', '150', NULL),
    (101, 109, 30010, 1, INTERVAL '16:50', 'COMPRADOR1', 'VALOR_TOTAL',    '724.5', NULL,    NULL),
    (101, 109, 30010, 1, INTERVAL '16:50', 'COMPRADOR1', 'JUSTIFICATIVA_QUANTIDADE', NULL,
     'FORNECEDOR POSSUI APENAS 150 M EM ESTOQUE; O RESTANTE SOMENTE EM 60 DIAS.', NULL),
    (101, 110, 30012, 2, INTERVAL '11:20', 'COMPRADOR2', 'MARCA',          NULL,    'SCHNEIDER', NULL),
    (104, 103, 10001, 9, INTERVAL '14:05', 'COMPRADOR1', 'VALOR_UNITARIO', '24.9',  '23.5',
     'PREÇO DE CONTRATO.'),
    (104, 103, 10002, 9, INTERVAL '14:06', 'COMPRADOR1', 'PRAZO_ENTREGA',  '10',    '5',     NULL),
    (104, 101, 10005, 8, INTERVAL '09:40', 'MORVA_WEB',  'MARCA',          NULL,    'BACCHI', NULL)
  ) AS l (processo, fornecedor, material, dias, hora, usuario, campo, anterior, atual, observacao)
  JOIN morva_mat.cotacao_compra c ON c.numero_processo = l.processo
  JOIN morva_mat.cotacao_compra_fornecedor f
    ON f.id_cotacao_compra = c.id_cotacao_compra AND f.codigo_fornecedor = l.fornecedor
  JOIN morva_mat.cotacao_compra_material m
    ON m.id_cotacao_compra_fornecedor = f.id_cotacao_compra_fornecedor AND m.codigo_material = l.material;

ALTER TABLE morva_mat.cotacao_compra_material ENABLE TRIGGER tg_cotacao_compra_material_historico;
ALTER TABLE morva_mat.cotacao_compra_material_log ENABLE TRIGGER tg_cotacao_compra_material_log_usuario;

-- Receipts over the last two years in both companies: twelve of the bearing
-- (two notes on one day; one price complement without quantity), five of the
-- cable and six of the detergent.
INSERT INTO morva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_fornecedor,
  data_emissao, data_entrada)
SELECT 57000 + r.n, r.nota, r.empresa, r.fornecedor,
       CAST(CURRENT_DATE - r.dias AS timestamp(0)), CAST(CURRENT_DATE - r.dias + 2 AS timestamp(0))
  FROM (VALUES
    ( 1, 52101, 1, 108,  20), ( 2, 52088, 1, 108,  20), ( 3, 52040, 2, 110,  75), ( 4, 51987, 1, 108, 130),
    ( 5, 51930, 1, 112, 190), ( 6, 51877, 2, 108, 250), ( 7, 51802, 1, 108, 320), ( 8, 51744, 1, 110, 390),
    ( 9, 51690, 2, 108, 460), (10, 51633, 1, 108, 530), (11, 51580, 1, 112, 610), (12, 51520, 2, 108, 700),
    (21, 52110, 1, 109,  15), (22, 51950, 1, 109, 160), (23, 51820, 2, 109, 300), (24, 51700, 1, 111, 450),
    (25, 51560, 1, 109, 640),
    (31, 52120, 1, 105,  10), (32, 52010, 2, 105,  95), (33, 51900, 1, 106, 200), (34, 51790, 2, 105, 330),
    (35, 51650, 1, 107, 480), (36, 51540, 2, 105, 690)
  ) AS r (n, nota, empresa, fornecedor, dias);

INSERT INTO morva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
  codigo_unidade_medida, quantidade, quantidade_conversao, valor_unitario, valor_total)
SELECT 57000 + r.n, 57000 + r.n, r.material, m.codigo_unidade_medida, r.qtd, r.qtd, r.unitario,
       CASE WHEN r.qtd = 0 THEN r.unitario ELSE ROUND(r.qtd * r.unitario, 2) END
  FROM (VALUES
    ( 1, 30001, 20, 39.50), ( 2, 30001,  0, 12.40), ( 3, 30001, 30, 36.90), ( 4, 30001, 16, 38.20),
    ( 5, 30001, 24, 37.80), ( 6, 30001, 20, 36.50), ( 7, 30001, 12, 35.90), ( 8, 30001, 40, 34.70),
    ( 9, 30001, 16, 35.20), (10, 30001, 20, 34.10), (11, 30001, 24, 33.80), (12, 30001, 30, 33.20),
    (21, 30010, 300, 3.39), (22, 30010, 200, 3.25), (23, 30010, 500, 3.10), (24, 30010, 100, 3.35),
    (25, 30010, 400, 2.95),
    (31, 20001, 120, 8.90), (32, 20001, 200, 8.45), (33, 20001, 100, 9.20), (34, 20001, 150, 8.10),
    (35, 20001, 80, 9.60), (36, 20001, 240, 7.85)
  ) AS r (n, material, qtd, unitario)
  JOIN morva_mat.material m ON m.codigo_material = r.material;

-- The bearing is also kept at the distribution centre of company 2, with its
-- balance of the last months.
INSERT INTO morva_mat.estoque (id_estoque, codigo_material, codigo_almoxarifado, codigo_unidade_medida,
  estoque_minimo, estoque_maximo, ativo)
SELECT (SELECT MAX(id_estoque) + 1 FROM morva_mat.estoque), 30001, 3, m.codigo_unidade_medida, 10, 60, 1
  FROM morva_mat.material m
 WHERE m.codigo_material = 30001
   AND NOT EXISTS (SELECT 1 FROM morva_mat.estoque e WHERE e.codigo_material = 30001 AND e.codigo_almoxarifado = 3);

INSERT INTO morva_mat.saldo_estoque (codigo_material, codigo_almoxarifado, data_saldo, quantidade_entrada,
  quantidade_saida, quantidade_saldo)
SELECT 30001, 3, CAST(CURRENT_DATE - s.dias AS timestamp(0)), s.entrada, s.saida, s.saldo
  FROM (VALUES (90, 30, 0, 30), (75, 0, 6, 24), (45, 0, 8, 16), (20, 16, 4, 28), (5, 0, 3, 25))
    AS s (dias, entrada, saida, saldo);
