-- Demo data: more approved purchase requests waiting for a process (8001 ..
-- 8012), in both companies and several families, for the request picker;
-- suppliers linked to their materials and groups, and two more suppliers
-- with a current contract for the gloves, so that adding that request
-- brings three contract suppliers along.

INSERT INTO morva_mat.solicitacao_compra (id_solicitacao_compra, ano_solicitacao, numero_solicitacao,
  codigo_empresa, data, tipo, forma, codigo_material, quantidade, codigo_unidade_medida, marca,
  previsao_entrega, codigo_funcionario, usuario, codigo_almoxarifado, observacao, uso_interno, prioridade,
  aprovado, data_aprovacao, autorizante, ordem_compra)
SELECT p.numero, EXTRACT(YEAR FROM CURRENT_DATE - p.dias), p.numero, p.empresa,
       CAST(CURRENT_DATE - p.dias AS timestamp(0)) + INTERVAL '9 hours',
       p.tipo, 1, p.material, p.qtd, m.codigo_unidade_medida, p.marca,
       CAST(CURRENT_DATE - p.dias + 20 AS timestamp(0)), p.funcionario, fu.username,
       CASE WHEN p.empresa = 2 THEN CASE WHEN m.codigo_familia = 6 THEN 4 ELSE 3 END ELSE m.codigo_almoxarifado END,
       p.observacao, p.uso_interno, p.prioridade,
       'S', CAST(CURRENT_DATE - p.dias AS timestamp(0)) + INTERVAL '15 hours', 'MRIBEIRO', 0
  FROM (VALUES
    (8001, 1, 1, 1, 10002, 200,  'BIC',  11, 0, NULL, NULL),
    (8002, 1, 1, 1, 10003, 100,  'BIC',  11, 0, NULL, NULL),
    (8003, 1, 2, 2, 30012, 6,    NULL,   12, 1, 'QUADRO DA LINHA 3 COM DISJUNTOR DANIFICADO.', 'QUADRO ELÉTRICO LINHA 3'),
    (8004, 1, 2, 1, 30014, 40,   'PHILIPS', 12, 0, NULL, NULL),
    (8005, 1, 3, 1, 20014, 30,   NULL,   13, 0, NULL, NULL),
    (8006, 1, 3, 1, 20005, 120,  NULL,   13, 0, 'ÁGUA SANITÁRIA PARA A HIGIENIZAÇÃO DA FÁBRICA.', NULL),
    (8007, 1, 4, 1, 30003, 12,   NULL,   12, 0, NULL, NULL),
    (8008, 2, 1, 1, 60002, 2500, NULL,   14, 1, 'ESTOQUE PARA 30 DIAS.', NULL),
    (8009, 2, 2, 1, 10001, 40,   NULL,   14, 0, NULL, NULL),
    (8010, 2, 2, 1, 20011, 64,   NULL,   14, 0, NULL, NULL),
    (8011, 2, 5, 2, 30013, 1,    'WEG',  14, 0, NULL, 'PAINEL DA CALDEIRA'),
    (8012, 1, 6, 1, 10021, 4,    'HP',   11, 0, NULL, NULL)
  ) AS p(numero, empresa, dias, tipo, material, qtd, marca, funcionario, prioridade, observacao, uso_interno)
  JOIN morva_mat.material m ON m.codigo_material = p.material
  JOIN morva_rh.funcionario fu ON fu.codigo_funcionario = p.funcionario;

-- Suppliers of the requested materials (the picker's "Sugeridos").
INSERT INTO morva_mat.material_fornecedor (codigo_material, codigo_fornecedor, nome_material) VALUES
  (10002, 101, 'CANETA BIC CRISTAL AZUL'),
  (10003, 101, 'CANETA BIC CRISTAL PRETA'),
  (20014, 105, NULL),
  (20014, 106, 'LUVA NITRÍLICA M CX/100'),
  (20014, 107, NULL),
  (30013, 109, 'CONTATOR 3P 25A 220V');

-- Gloves: three suppliers with a current contract for company 1.
INSERT INTO morva_mat.contrato_fornecedor (id_contrato_fornecedor, codigo_fornecedor, codigo_empresa, data_inicial,
  data_validade, tipo_frete, prazo_entrega, id_condicao_pagamento_compra, sequencial_local_entrega, observacao)
VALUES
  (8001, 105, 1, CAST(CURRENT_DATE - 20 AS timestamp(0)), CAST(CURRENT_DATE + 200 AS timestamp(0)), 'C', 4, 2, 1,
   'LUVAS E DESCARTÁVEIS - PREÇO FIXO.'),
  (8002, 106, 1, CAST(CURRENT_DATE - 10 AS timestamp(0)), CAST(CURRENT_DATE + 100 AS timestamp(0)), 'C', 6, 2, 1,
   'DESCARTÁVEIS - CONTRATO SEMESTRAL.'),
  (8003, 107, 1, CAST(CURRENT_DATE - 5 AS timestamp(0)),  CAST(CURRENT_DATE + 60 AS timestamp(0)),  'F', 8, 3, 1,
   'LUVAS NITRÍLICAS.');

INSERT INTO morva_mat.contrato_fornecedor_item (id_contrato_fornecedor_item, id_contrato_fornecedor, codigo_material,
  valor_unitario, valor_imposto)
VALUES
  (8001, 8001, 20014, 31.90, 0),
  (8002, 8002, 20014, 33.50, 0),
  (8003, 8003, 20014, 29.80, 0);
