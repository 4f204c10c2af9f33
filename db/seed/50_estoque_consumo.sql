-- Demo data: a year of stock movement, receipts and requests of the stretch
-- film (material 40012) for the request view and the consumption history.
-- Keys 7001..7099 (requests, receipts, attachments) are this file's.

-- The six months before the movement of 20_cadastros.sql, one row every 14
-- days per stock record (182 to 350 days back): an outflow replenished in the
-- same period, so the balance stays where the later movement starts.
INSERT INTO morva_mat.saldo_estoque (codigo_material, codigo_almoxarifado, data_saldo,
  quantidade_entrada, quantidade_saida, quantidade_saldo)
SELECT e.codigo_material, e.codigo_almoxarifado, CAST(CURRENT_DATE - 182 - 14 * k AS timestamp(0)),
       ROUND(GREATEST(e.estoque_maximo, 10) * (0.03 + 0.01 * (k % 3))),
       ROUND(GREATEST(e.estoque_maximo, 10) * (0.03 + 0.01 * (k % 3))),
       GREATEST(e.estoque_maximo, 10)
  FROM morva_mat.estoque e
 CROSS JOIN generate_series(0, 12) k;

-- The stretch film was received four times (the history lists the three
-- latest); the latest receipt is the last purchase price.
INSERT INTO morva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_fornecedor,
  data_emissao, data_entrada)
SELECT 7000 + r.n, 61000 + r.n, 1, r.fornecedor,
       CAST(CURRENT_DATE - r.dias - 2 AS timestamp(0)), CAST(CURRENT_DATE - r.dias AS timestamp(0))
  FROM (VALUES (1, 105, 35), (2, 103, 80), (3, 105, 140), (4, 101, 230)) AS r (n, fornecedor, dias);

INSERT INTO morva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
  codigo_unidade_medida, quantidade, quantidade_conversao, valor_unitario, valor_total)
SELECT 7000 + r.n, 7000 + r.n, 40012, m.codigo_unidade_medida, r.qtd, r.qtd, r.unitario, ROUND(r.qtd * r.unitario, 2)
  FROM (VALUES (1, 24, 38.90), (2, 12, 37.50), (3, 24, 36.80), (4, 36, 35.10)) AS r (n, qtd, unitario)
  JOIN morva_mat.material m ON m.codigo_material = 40012;

-- 7001: an approved request of the film without a warehouse (the material's
-- own counts); 7002, older and still waiting for approval, is the quantity
-- pending in other requests; 7003 is a request of company 2.
CREATE TEMP TABLE seed_pedido_consumo (
  numero numeric, empresa numeric, dias int, material numeric, qtd numeric, almoxarifado numeric,
  aprovado varchar(1), observacao varchar(1024));

INSERT INTO seed_pedido_consumo VALUES
  (7001, 1, 2,  40012, 20,  NULL, 'S', 'REPOSIÇÃO DO FILME DA EMBALADORA DA LINHA DE MASSAS.'),
  (7002, 1, 9,  40012, 12,  NULL, 'P', NULL),
  (7003, 2, 3,  60012, 600, 4,    'S', NULL);

INSERT INTO morva_mat.solicitacao_compra (id_solicitacao_compra, ano_solicitacao, numero_solicitacao,
  codigo_empresa, data, tipo, forma, codigo_material, quantidade, codigo_unidade_medida, marca,
  previsao_entrega, codigo_funcionario, usuario, codigo_almoxarifado, codigo_objeto_custo_orcamento,
  codigo_empenho, observacao, uso_interno, prioridade, sequencial_ordem_servico, aprovado,
  data_aprovacao, autorizante, ano_processo, numero_processo, ordem_compra, data_baixa, usuario_baixa)
SELECT p.numero, EXTRACT(YEAR FROM CURRENT_DATE - p.dias), p.numero, p.empresa,
       CAST(CURRENT_DATE - p.dias AS timestamp(0)) + INTERVAL '9 hours',
       1, 1, p.material, p.qtd, m.codigo_unidade_medida, NULL,
       CAST(CURRENT_DATE - p.dias + 20 AS timestamp(0)),
       CASE WHEN p.empresa = 2 THEN 14 ELSE 15 END, fu.username, p.almoxarifado,
       CASE WHEN p.empresa = 2 THEN 500 ELSE 400 END, NULL, p.observacao, NULL, 0, NULL, p.aprovado,
       CASE WHEN p.aprovado = 'P' THEN NULL
            ELSE CAST(CURRENT_DATE - p.dias AS timestamp(0)) + INTERVAL '15 hours' END,
       CASE WHEN p.aprovado = 'P' THEN NULL ELSE 'MRIBEIRO' END,
       NULL, NULL, 0, NULL, NULL
  FROM seed_pedido_consumo p
  JOIN morva_mat.material m ON m.codigo_material = p.material
  JOIN morva_rh.funcionario fu ON fu.codigo_funcionario = CASE WHEN p.empresa = 2 THEN 14 ELSE 15 END;

-- The film request carries the packing machine's data sheet.
INSERT INTO morva_mat.solicitacao_compra_anexos (id_solicitacao_compra_anexos, ano_solicitacao, numero_solicitacao,
  nome_arquivo, observacao, anexo, enviar_fornecedor, usuario, data)
SELECT 7001, s.ano_solicitacao, s.numero_solicitacao, 'FICHA_TECNICA_FILME_EMBALADORA.TXT',
       'FICHA TÉCNICA DO FILME',
       convert_to('FILME PVC ESTICÁVEL 38CM X 300M - ESPESSURA 10 MICRA' || chr(10) ||
                  'TUBETE 76MM - USO ALIMENTÍCIO' || chr(10), 'UTF8'),
       0, 'JLIMA', s.data
  FROM morva_mat.solicitacao_compra s
 WHERE s.numero_solicitacao = 7001;
