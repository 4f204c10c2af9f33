-- A material with known figures (98001, default warehouse 1 of company 1):
-- stock 1.234,50 in warehouse 1 (records: min 5, max 2.500) and 77 in
-- warehouse 2 (min 99, max 199); outflow 3 this month, 7, 9 and 11 in the
-- three months before (100 in the fourth); 4 pending in request 2030/9902
-- (no warehouse: the default one); 7 still to come of order 2030/9901; last
-- received at 12,50.
INSERT INTO morva_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_familia, codigo_grupo,
  codigo_almoxarifado, estoque_minimo, estoque_maximo, lead_time, ativo)
SELECT 98001, 'MATERIAL DE TESTE DAS FIGURAS', m.codigo_unidade_medida, m.codigo_familia, m.codigo_grupo,
       1, 1, 2, 12, 1
  FROM morva_mat.material m WHERE m.codigo_material = 40012;

INSERT INTO morva_mat.estoque (id_estoque, codigo_material, codigo_almoxarifado, codigo_unidade_medida,
  estoque_minimo, estoque_maximo, ativo)
SELECT (SELECT MAX(id_estoque) FROM morva_mat.estoque) + a.n, 98001, a.almox, m.codigo_unidade_medida, a.minimo, a.maximo, 1
  FROM (VALUES (1, 1, 5, 2500), (2, 2, 99, 199)) AS a (n, almox, minimo, maximo)
  JOIN morva_mat.material m ON m.codigo_material = 98001;

INSERT INTO morva_mat.saldo_estoque (codigo_material, codigo_almoxarifado, data_saldo, quantidade_entrada,
  quantidade_saida, quantidade_saldo)
SELECT 98001, s.almox, CAST(date_trunc('month', CURRENT_DATE) - make_interval(months => s.meses) AS timestamp(0)),
       0, s.saida, s.saldo
  FROM (VALUES (1, 0, 3, 1234.5), (1, 1, 7, 1237.5), (1, 2, 9, 1244.5), (1, 3, 11, 1253.5), (1, 4, 100, 1264.5),
               (2, 0, 0, 77), (2, 1, 0, 77)) AS s (almox, meses, saida, saldo);

INSERT INTO morva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, sequencial_ordem_compra, codigo_fornecedor,
  codigo_empresa, codigo_indice, data_emissao, aprovado, enviada, frete, desconto, acrescimos, valor_descontos,
  valor_acrescimos, ipi, valor_total)
VALUES (2030, 9901, 20309901, 101, 1, 1, CAST(CURRENT_DATE - 5 AS timestamp(0)), 'S', 0, 0, 0, 0, 0, 0, 0, 10);
INSERT INTO morva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material,
  codigo_unidade_medida, quantidade, quantidade_recebida, valor_unitario, valor_total, percentual_ipi,
  percentual_icms, valor_icms_st, aprovado)
SELECT 990001, 2030, 9901, 98001, m.codigo_unidade_medida, 10, 3, 1, 10, 0, 0, 0, 1
  FROM morva_mat.material m WHERE m.codigo_material = 98001;

INSERT INTO morva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_fornecedor,
  data_emissao, data_entrada)
VALUES (990001, 990001, 1, 101, CAST(CURRENT_DATE - 11 AS timestamp(0)), CAST(CURRENT_DATE - 10 AS timestamp(0)));
INSERT INTO morva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
  codigo_unidade_medida, quantidade, quantidade_conversao, valor_unitario, valor_total)
SELECT 990001, 990001, 98001, m.codigo_unidade_medida, 8, 8, 12.5, 100
  FROM morva_mat.material m WHERE m.codigo_material = 98001;
