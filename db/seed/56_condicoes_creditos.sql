-- Demo data: payment conditions and supplier credits for the register of
-- payment conditions and the credits dialog (keys 9000-9999).
--
-- Suppliers: 9001 DISTRIBUIDORA ALVORADA (active, credits pending and used),
-- 9002 COMERCIAL PINHEIRINHO (inactive supplier), 9003 METALÚRGICA ARAUCÁRIA
-- (active supplier whose entity is inactive), 9004 FERRAGENS BOQUEIRÃO
-- (active, one credit nobody used yet).
INSERT INTO morva_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, cgc, fone, fax, e_mail, ativa) VALUES
  (9001, 9001, 'DISTRIBUIDORA ALVORADA LTDA',   'ALVORADA',    '12.345.678/0001-95', '(41) 3301-9001', NULL, 'vendas@alvorada.example', 1),
  (9002, 9002, 'COMERCIAL PINHEIRINHO LTDA',    'PINHEIRINHO', '23.456.789/0001-06', '(41) 3301-9002', NULL, 'vendas@pinheirinho.example', 1),
  (9003, 9003, 'METALÚRGICA ARAUCÁRIA S.A.',    'ARAUCÁRIA',   '34.567.890/0001-17', '(41) 3301-9003', NULL, 'vendas@araucaria.example', 0),
  (9004, 9004, 'FERRAGENS BOQUEIRÃO LTDA',      'BOQUEIRÃO',   '45.678.901/0001-28', '(41) 3301-9004', NULL, 'vendas@boqueirao.example', 1);

INSERT INTO morva_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, cgc, tipo_pessoa, cidade, uf,
  fone, e_mail, nome_vendedor, id_entidade, situacao)
VALUES
  (9001, 'DISTRIBUIDORA ALVORADA LTDA', 'ALVORADA',    '12.345.678/0001-95', 'J', 'CURITIBA', 'PR',
   '(41) 3301-9001', 'vendas@alvorada.example', 'RENATA LIMA', 9001, 'A'),
  (9002, 'COMERCIAL PINHEIRINHO LTDA',  'PINHEIRINHO', '23.456.789/0001-06', 'J', 'CURITIBA', 'PR',
   '(41) 3301-9002', 'vendas@pinheirinho.example', 'JOÃO PRADO', 9002, 'I'),
  (9003, 'METALÚRGICA ARAUCÁRIA S.A.',  'ARAUCÁRIA',   '34.567.890/0001-17', 'J', 'ARAUCÁRIA', 'PR',
   '(41) 3301-9003', 'vendas@araucaria.example', 'PAULO MENDES', 9003, 'A'),
  (9004, 'FERRAGENS BOQUEIRÃO LTDA',    'BOQUEIRÃO',   '45.678.901/0001-28', 'J', 'CURITIBA', 'PR',
   '(41) 3301-9004', 'vendas@boqueirao.example', 'CLÁUDIA REIS', 9004, 'A');

-- Conditions: two global ones (one of them with a fixed-date instalment) and
-- two of supplier 9001; every condition adds up to 100 %.
INSERT INTO morva_mat.condicao_pagamento_compra (id_condicao_pagamento_compra, descricao, desconto, codigo_fornecedor)
VALUES
  (9001, '30/60/90 DIAS - TRÊS PARCELAS IGUAIS', 0,   NULL),
  (9002, 'ENTRADA NA DATA FIXA + 30 DIAS',       0,   0),
  (9003, 'ALVORADA - 28 DIAS COM DESCONTO',      1.5, 9001),
  (9004, 'ALVORADA - 14/28 DIAS',                0,   9001);

INSERT INTO morva_mat.condicao_pagamento_compra_item (id_condicao_pagamento_compra_i,
  id_condicao_pagamento_compra, codigo_forma_pagamento, percentual_pagamento, data)
VALUES
  (9001, 9001, 5, 33.33, NULL),
  (9002, 9001, 7, 33.33, NULL),
  (9003, 9001, 8, 33.34, NULL),
  (9004, 9002, 9, 40,    CAST(CURRENT_DATE + 10 AS timestamp(0))),
  (9005, 9002, 5, 60,    NULL),
  (9006, 9003, 4, 100,   NULL),
  (9007, 9004, 2, 50,    NULL),
  (9008, 9004, 4, 50,    NULL);

-- Credits from returns of goods: supplier 9001 holds one partly used (1.000,00,
-- 400,00 used), one whose payments reach its value (250,00) and one identified
-- (600,00, used whole); supplier 9004 one not used at all (320,00).
INSERT INTO morva_mat.nota_saida (sequencial_nota_saida, numero_nota_saida, codigo_empresa, codigo_indice, data_emissao)
VALUES
  (9001, 9101, 1, 1, CAST(CURRENT_DATE - 30 AS timestamp(0))),
  (9002, 9102, 1, 1, CAST(CURRENT_DATE - 20 AS timestamp(0))),
  (9003, 9103, 1, 1, CAST(CURRENT_DATE - 90 AS timestamp(0))),
  (9004, 9104, 1, 1, CAST(CURRENT_DATE - 8 AS timestamp(0)));

INSERT INTO morva_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida) VALUES
  (9001, 9001), (9002, 9002), (9003, 9003), (9004, 9004);

INSERT INTO morva_fin.credito_pagar (id_credito_pagar, codigo_fornecedor, data, valor, codigo_tipo_baixa,
  id_nota_devolucao, data_identificacao, usuario_identificacao)
VALUES
  (9001, 9001, CAST(CURRENT_DATE - 30 AS timestamp(0)), 1000.00, 3, 9001, NULL, NULL),
  (9002, 9001, CAST(CURRENT_DATE - 20 AS timestamp(0)), 250.00,  3, 9002, NULL, NULL),
  (9003, 9001, CAST(CURRENT_DATE - 90 AS timestamp(0)), 600.00,  3, 9003,
   CAST(CURRENT_DATE - 50 AS timestamp(0)), 'MRIBEIRO'),
  (9004, 9004, CAST(CURRENT_DATE - 8 AS timestamp(0)),  320.00,  3, 9004, NULL, NULL);

INSERT INTO morva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo,
  codigo_barras, sequencial_especie_titulo, data_emissao, data_vencimento, valor)
VALUES
  (9001, 1, 9001, '77410/1', NULL, 1, CAST(CURRENT_DATE - 25 AS timestamp(0)), CAST(CURRENT_DATE - 10 AS timestamp(0)), 1500.00),
  (9002, 1, 9001, '77410/2', NULL, 1, CAST(CURRENT_DATE - 25 AS timestamp(0)), CAST(CURRENT_DATE + 20 AS timestamp(0)), 1500.00),
  (9003, 1, 9001, '76002/1', NULL, 1, CAST(CURRENT_DATE - 85 AS timestamp(0)), CAST(CURRENT_DATE - 55 AS timestamp(0)), 900.00);

INSERT INTO morva_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa, data,
  valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2,
  conta_acrescimo1, conta_acrescimo2, conta_desconto1, conta_desconto2)
VALUES
  (9001, 9001, 2, CAST(CURRENT_DATE - 10 AS timestamp(0)), 410.00, 400.00, 0,    0, 10.00, 0, NULL, NULL, 3105, NULL),
  (9002, 9002, 2, CAST(CURRENT_DATE - 5 AS timestamp(0)),  150.00, 150.00, 0,    0, 0,     0, NULL, NULL, NULL, NULL),
  (9003, 9002, 2, CAST(CURRENT_DATE - 4 AS timestamp(0)),   95.00, 100.00, 5.00, 0, 0,     0, NULL, NULL, NULL, NULL),
  (9004, 9003, 2, CAST(CURRENT_DATE - 55 AS timestamp(0)), 600.00, 600.00, 0,    0, 0,     0, NULL, NULL, NULL, NULL);

INSERT INTO morva_fin.credito_pagar_identificado (id_credito_pagar_identificado, id_credito_pagar, id_pagamento_fatura)
VALUES (9001, 9001, 9001), (9002, 9002, 9002), (9003, 9002, 9003), (9004, 9003, 9004);
