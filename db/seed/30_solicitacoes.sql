-- Demo data (3 of 5): purchase requests that no process has taken yet.
-- 901..932 are approved and pending (what the request picker offers);
-- 933..936 are not: awaiting approval, not approved, written off, and one of
-- another origin (forma 2).

CREATE TEMP TABLE seed_pedido (
  numero numeric, empresa numeric, dias int, tipo int, material numeric, qtd numeric,
  marca varchar(100), funcionario numeric, prioridade int, ordem_servico numeric,
  objeto_custo numeric, empenho numeric, observacao varchar(1024), uso_interno varchar(250),
  aprovado varchar(1), forma int, baixa_dias int);

INSERT INTO seed_pedido VALUES
  (901, 1, 1,  2, 30002, 4,    'SKF',  12, 1, 7001, 300, 4, 'URGENTE - EXTRUSORA 02 PARADA AGUARDANDO O ROLAMENTO.',
   'TROCA DOS ROLAMENTOS DO MANCAL DIANTEIRO', 'S', 1, NULL),
  (902, 1, 2,  1, 30004, 6,    NULL,   12, 0, NULL, 300, 3, NULL, NULL, 'S', 1, NULL),
  (903, 1, 2,  1, 30006, 10,   NULL,   10, 0, NULL, 300, 3, NULL, NULL, 'S', 1, NULL),
  (904, 1, 3,  2, 30016, 1,    'WEG',  10, 1, 7002, 300, 4, 'MOTOR DE REPOSIÇÃO PARA O MISTURADOR 03. VER FICHA TÉCNICA ANEXA.',
   'MISTURADOR DA LINHA DE MASSAS', 'S', 1, NULL),
  (905, 1, 3,  2, 30013, 2,    NULL,   10, 0, 7002, 300, 4, NULL, NULL, 'S', 1, NULL),
  (906, 1, 4,  1, 30011, 300,  NULL,   10, 0, NULL, 300, 3, NULL, NULL, 'S', 1, NULL),
  (907, 1, 5,  1, 30015, 20,   '3M',   12, 0, NULL, 300, 3, NULL, NULL, 'S', 1, NULL),
  (908, 1, 6,  1, 30023, 10,   NULL,   12, 0, NULL, 300, 3, NULL, NULL, 'S', 1, NULL),
  (909, 1, 6,  1, 30021, 2,    'GEDORE', 12, 0, NULL, 300, 3, NULL, NULL, 'S', 1, NULL),
  (910, 1, 7,  1, 10001, 80,   'CHAMEX', 11, 0, NULL, 100, 1, NULL, NULL, 'S', 1, NULL),
  (911, 1, 7,  1, 10004, 144,  'FABER-CASTELL', 11, 0, NULL, 100, 1, NULL, NULL, 'S', 1, NULL),
  (912, 1, 8,  1, 10007, 40,   NULL,   11, 0, NULL, 100, 1, NULL, NULL, 'S', 1, NULL),
  (913, 1, 8,  1, 10010, 3,    NULL,   11, 0, NULL, 100, 1, NULL, NULL, 'S', 1, NULL),
  (914, 1, 9,  2, 10022, 10,   NULL,   13, 0, NULL, 100, 1, 'PARA AS ESTAÇÕES DO LABORATÓRIO DE QUALIDADE.', NULL, 'S', 1, NULL),
  (915, 1, 9,  2, 10023, 10,   NULL,   13, 0, NULL, 100, 1, NULL, NULL, 'S', 1, NULL),
  (916, 1, 10, 1, 10025, 305,  NULL,   13, 0, NULL, 100, 1, NULL, NULL, 'S', 1, NULL),
  (917, 1, 10, 1, 20004, 60,   NULL,   15, 0, NULL, 100, 2, NULL, NULL, 'S', 1, NULL),
  (918, 1, 11, 1, 20011, 96,   NULL,   15, 0, NULL, 100, 2, NULL, NULL, 'S', 1, NULL),
  (919, 1, 11, 1, 20014, 30,   NULL,   15, 0, NULL, 200, 2, NULL, NULL, 'S', 1, NULL),
  (920, 1, 12, 1, 40001, 1000, NULL,   15, 0, NULL, 400, NULL, NULL, NULL, 'S', 1, NULL),
  (921, 1, 12, 1, 40003, 500,  NULL,   15, 0, NULL, 400, NULL, NULL, NULL, 'S', 1, NULL),
  (922, 1, 13, 1, 40010, 200,  NULL,   15, 0, NULL, 400, NULL, NULL, NULL, 'S', 1, NULL),
  (923, 1, 14, 1, 50002, 30,   NULL,   13, 0, NULL, 200, 5, NULL, NULL, 'S', 1, NULL),
  (924, 1, 14, 1, 50007, 40,   NULL,   13, 0, NULL, 200, 5, NULL, NULL, 'S', 1, NULL),
  (925, 1, 15, 2, 50002, 20,   NULL,   12, 0, NULL, 210, 5, 'PARA OS VISITANTES DA LINHA DE MASSAS.', NULL, 'S', 1, NULL),
  (926, 1, 20, 1, 10020, 6,    'HP',   11, 0, NULL, 100, 1, NULL, NULL, 'S', 1, NULL),
  (927, 2, 2,  1, 60004, 1500, NULL,   14, 0, NULL, 500, NULL, NULL, NULL, 'S', 1, NULL),
  (928, 2, 3,  1, 60005, 400,  NULL,   14, 1, NULL, 500, NULL, 'ESTOQUE ABAIXO DO MÍNIMO.', NULL, 'S', 1, NULL),
  (929, 2, 4,  1, 60001, 5000, NULL,   14, 0, NULL, 500, NULL, NULL, NULL, 'S', 1, NULL),
  (930, 2, 5,  1, 40011, 300,  NULL,   14, 0, NULL, 500, NULL, NULL, NULL, 'S', 1, NULL),
  (931, 2, 6,  1, 20003, 100,  NULL,   14, 0, NULL, 500, 2, NULL, NULL, 'S', 1, NULL),
  (932, 2, 8,  1, 20012, 2000, NULL,   14, 0, NULL, 500, 2, NULL, NULL, 'S', 1, NULL),
  (933, 1, 1,  1, 10008, 500,  NULL,   11, 0, NULL, 100, 1, NULL, NULL, 'P', 1, NULL),
  (934, 1, 4,  2, 10024, 20,   NULL,   13, 0, NULL, 100, 1, 'QUANTIDADE ACIMA DO NECESSÁRIO.', NULL, 'N', 1, NULL),
  (935, 1, 40, 1, 10009, 20,   NULL,   11, 0, NULL, 100, 1, NULL, NULL, 'S', 1, 10),
  (936, 1, 3,  1, 50004, 10,   NULL,   13, 0, NULL, 200, 5, NULL, NULL, 'S', 2, NULL);

INSERT INTO morva_mat.solicitacao_compra (id_solicitacao_compra, ano_solicitacao, numero_solicitacao,
  codigo_empresa, data, tipo, forma, codigo_material, quantidade, codigo_unidade_medida, marca,
  previsao_entrega, codigo_funcionario, usuario, codigo_almoxarifado, codigo_objeto_custo_orcamento,
  codigo_empenho, observacao, uso_interno, prioridade, sequencial_ordem_servico, aprovado,
  data_aprovacao, autorizante, ano_processo, numero_processo, ordem_compra, data_baixa, usuario_baixa)
SELECT p.numero,
       EXTRACT(YEAR FROM CURRENT_DATE - p.dias),
       p.numero,
       p.empresa,
       CAST(CURRENT_DATE - p.dias AS timestamp(0)) + make_interval(hours => 8, mins => CAST(p.numero % 50 AS int)),
       p.tipo, p.forma, p.material, p.qtd, m.codigo_unidade_medida, p.marca,
       CAST(CURRENT_DATE - p.dias + 15 + CAST(m.lead_time AS int) AS timestamp(0)),
       p.funcionario, fu.username,
       CASE WHEN p.empresa = 2 THEN CASE WHEN m.codigo_familia = 6 THEN 4 ELSE 3 END
            ELSE m.codigo_almoxarifado END,
       p.objeto_custo, p.empenho, p.observacao, p.uso_interno, p.prioridade, p.ordem_servico, p.aprovado,
       CASE WHEN p.aprovado = 'P' THEN NULL
            ELSE CAST(CURRENT_DATE - p.dias AS timestamp(0)) + INTERVAL '14 hours' END,
       CASE WHEN p.aprovado = 'P' THEN NULL ELSE 'MRIBEIRO' END,
       NULL, NULL, 0,
       CASE WHEN p.baixa_dias IS NULL THEN NULL ELSE CAST(CURRENT_DATE - p.baixa_dias AS timestamp(0)) END,
       CASE WHEN p.baixa_dias IS NULL THEN NULL ELSE 'MRIBEIRO' END
  FROM seed_pedido p
  JOIN morva_mat.material m ON m.codigo_material = p.material
  JOIN morva_rh.funcionario fu ON fu.codigo_funcionario = p.funcionario;

-- The motor request carries its technical data sheet for the suppliers.
INSERT INTO morva_mat.solicitacao_compra_anexos (id_solicitacao_compra_anexos, ano_solicitacao, numero_solicitacao,
  nome_arquivo, observacao, anexo, enviar_fornecedor, usuario, data)
SELECT 1, s.ano_solicitacao, s.numero_solicitacao, 'FICHA_TECNICA_MOTOR_5CV.TXT', 'FICHA TÉCNICA DO MOTOR',
       convert_to('MOTOR ELÉTRICO TRIFÁSICO 5CV 4 POLOS' || chr(10) ||
                  'TENSÃO 220/380V - 60HZ - CARCAÇA 100L - GRAU DE PROTEÇÃO IP55' || chr(10) ||
                  'RENDIMENTO IR3 PREMIUM - FORMA CONSTRUTIVA B3D' || chr(10), 'UTF8'),
       1, 'JLIMA', s.data
  FROM morva_mat.solicitacao_compra s
 WHERE s.numero_solicitacao = 904;
