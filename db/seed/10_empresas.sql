-- Demo data (1 of 5): companies, module settings, permissions, currencies,
-- delivery places, payment conditions, notification texts and purchasing
-- parameters.
--
-- Every date is relative to CURRENT_DATE, so the data stays current whenever
-- the database is loaded. Keys are fixed; the sequences are moved past them
-- at the end of the demo data (90_sequencias.sql).

------------------------------------------------------------------------------
-- Cities (IBGE codes)
------------------------------------------------------------------------------
INSERT INTO morva_fin.cidade (codigo_cidade, nome, uf) VALUES
  (4106902, 'CURITIBA',       'PR'),
  (4101804, 'ARAUCÁRIA',      'PR'),
  (4113700, 'LONDRINA',       'PR'),
  (4115200, 'MARINGÁ',        'PR'),
  (4119905, 'PONTA GROSSA',   'PR'),
  (3550308, 'SÃO PAULO',      'SP'),
  (3509502, 'CAMPINAS',       'SP'),
  (4205407, 'FLORIANÓPOLIS',  'SC'),
  (4209102, 'JOINVILLE',      'SC'),
  (4314902, 'PORTO ALEGRE',   'RS'),
  (3106200, 'BELO HORIZONTE', 'MG'),
  (3304557, 'RIO DE JANEIRO', 'RJ');

------------------------------------------------------------------------------
-- Companies: the head office (1) and its distribution branch (2).
-- The mail server needs no stored password: the ERP's mail service
-- authenticates with its own credentials, so none is kept here.
------------------------------------------------------------------------------
INSERT INTO morva_fis.empresa (
  codigo_empresa, codigo_empresa_matriz, razao_social, nome_fantasia, cnpj,
  inscricao_estadual, endereco, numero, bairro, cep, codigo_cidade, fone, fax,
  e_mail, e_mail_comprador, smtp, porta, pop3, possui_conexao_segura_ssl,
  utiliza_autenticacao_servidor, senha_autenticacao, gravar_senha_autenticacao,
  logotipo)
VALUES
  (1, NULL, 'MORVA ALIMENTOS S.A.', 'MORVA ALIMENTOS', '11.222.333/0001-81',
   '90412345-67', 'RUA DAS INDÚSTRIAS', '1500', 'CIDADE INDUSTRIAL', '81290-000', 4106902,
   '(41) 3333-1000', '(41) 3333-1001',
   'contato@morva.example', 'compras@morva.example', 'smtp.morva.example', 587, 995, 1,
   1, NULL, 0,
   decode('89504e470d0a1a0a0000000d494844520000006000000020080200000062a2ea03000000904944415478daedd8b10d802010055087701c2771626b87700d6d8c89820ad186dc33bfd0c059bce420d0f5e3200fe91000020408508340ebf979fd51d5644091808ef7429d8840cf46174740807240774629625ca0d428fb99059a96b989fc0374d75080322b4e4949a0162bb103b48fd6960002547cda00545d12681703a4c500010204c8a53d2040800410a0cfd900c5150a19ee4e65490000000049454e44ae426082', 'hex')),
  (2, 1, 'MORVA ALIMENTOS S.A. - FILIAL ARAUCÁRIA', 'MORVA CD ARAUCÁRIA', '11.222.333/0002-62',
   '90412346-48', 'RODOVIA DO XISTO', 'KM 18', 'CAMPINA DA BARRA', '83705-000', 4101804,
   '(41) 3642-2000', NULL,
   'cd@morva.example', 'compras.cd@morva.example', 'smtp.morva.example', 587, 995, 1,
   1, NULL, 0,
   NULL);

------------------------------------------------------------------------------
-- Module-wide settings (one row). ativa_log_auditoria = 0 means the audit log
-- is ON in the ERP's coding.
------------------------------------------------------------------------------
INSERT INTO morva.config_morva (id_config, ativa_log_auditoria, codigo_pais_empresa, mascara_cnpj,
                                plano_contas_unificado, utiliza_grupo_contas)
VALUES (1, 0, 1058, '00.000.000/0000-00;0;', 0, 0);

------------------------------------------------------------------------------
-- Permissions of the demo buyers: every flag allowed, both companies.
------------------------------------------------------------------------------
INSERT INTO morva.permissao_usuario (usuario, no_insert, no_update, no_delete) VALUES
  ('COMPRADOR1', 0, 0, 0),
  ('COMPRADOR2', 0, 0, 0);

INSERT INTO morva.permissao_empresa (usuario, codigo_empresa) VALUES
  ('COMPRADOR1', 1), ('COMPRADOR1', 2),
  ('COMPRADOR2', 1), ('COMPRADOR2', 2);

------------------------------------------------------------------------------
-- Currencies and their daily values for the last two years. The value of a
-- day depends only on the calendar date, so two loads on different days agree
-- on every day they share. Real is always 1 (also from its first day).
------------------------------------------------------------------------------
INSERT INTO morva_fin.indice (codigo_indice, descricao, cifra) VALUES
  (1, 'REAL',  'R$'),
  (2, 'DOLAR', 'US$'),
  (3, 'EURO',  '€');

INSERT INTO morva_fin.indice_valor (codigo_indice, data, valor)
VALUES (1, TIMESTAMP '1994-07-01 00:00:00', 1);

INSERT INTO morva_fin.indice_valor (codigo_indice, data, valor)
SELECT i.codigo_indice,
       CAST(d.dia AS timestamp(0)),
       CASE i.codigo_indice
         WHEN 1 THEN 1
         -- dollar: 5.00 .. 5.60
         WHEN 2 THEN ROUND(CAST(5.30 + 0.22 * sin(2 * pi() * d.n / 365.25)
                                     + 0.06 * sin(2 * pi() * d.n / 47)
                                     + 0.02 * sin(2 * pi() * d.n / 11) AS numeric), 4)
         -- euro: 5.67 .. 6.23
         ELSE        ROUND(CAST(5.95 + 0.20 * sin(2 * pi() * d.n / 400 + 1)
                                     + 0.06 * sin(2 * pi() * d.n / 53)
                                     + 0.02 * sin(2 * pi() * d.n / 13) AS numeric), 4)
       END
  FROM morva_fin.indice i
 CROSS JOIN (SELECT CAST(g AS date) AS dia,
                    CAST(g AS date) - DATE '2000-01-01' AS n
               FROM generate_series(CURRENT_DATE - 730, CURRENT_DATE, INTERVAL '1 day') g) d;

------------------------------------------------------------------------------
-- National holidays of last year, this year and next year (no due dates).
------------------------------------------------------------------------------
INSERT INTO morva_fin.feriado (data, codigo_empresa, descricao)
SELECT make_date(CAST(y AS int), h.mes, h.dia), NULL, h.descricao
  FROM generate_series(EXTRACT(YEAR FROM CURRENT_DATE) - 1, EXTRACT(YEAR FROM CURRENT_DATE) + 1) y
 CROSS JOIN (VALUES (1, 1, 'CONFRATERNIZAÇÃO UNIVERSAL'),
                    (4, 21, 'TIRADENTES'),
                    (5, 1, 'DIA DO TRABALHO'),
                    (9, 7, 'INDEPENDÊNCIA DO BRASIL'),
                    (10, 12, 'NOSSA SENHORA APARECIDA'),
                    (11, 2, 'FINADOS'),
                    (11, 15, 'PROCLAMAÇÃO DA REPÚBLICA'),
                    (11, 20, 'DIA NACIONAL DE ZUMBI E DA CONSCIÊNCIA NEGRA'),
                    (12, 25, 'NATAL')) AS h (mes, dia, descricao);

-- Municipal holiday of Curitiba (head office only).
INSERT INTO morva_fin.feriado (data, codigo_empresa, descricao)
SELECT make_date(CAST(y AS int), 9, 8), 1, 'NOSSA SENHORA DA LUZ DOS PINHAIS'
  FROM generate_series(EXTRACT(YEAR FROM CURRENT_DATE) - 1, EXTRACT(YEAR FROM CURRENT_DATE) + 1) y;

------------------------------------------------------------------------------
-- Delivery places; exactly one is the default of new processes.
------------------------------------------------------------------------------
INSERT INTO morva_mat.local_entrega (sequencial_local_entrega, descricao_local, local_default,
  codigo_empresa, endereco, numero, bairro, cep, codigo_cidade, cgc, inscricao_estadual)
VALUES
  (1, 'ALMOXARIFADO CENTRAL - MATRIZ', 1, 1, 'RUA DAS INDÚSTRIAS', '1500', 'CIDADE INDUSTRIAL',
   '81290-000', 4106902, '11.222.333/0001-81', '90412345-67'),
  (2, 'OFICINA DE MANUTENÇÃO - MATRIZ', 0, 1, 'RUA DAS INDÚSTRIAS', '1620', 'CIDADE INDUSTRIAL',
   '81290-000', 4106902, '11.222.333/0001-81', '90412345-67'),
  (3, 'CENTRO DE DISTRIBUIÇÃO - ARAUCÁRIA', 0, 2, 'RODOVIA DO XISTO', 'KM 18', 'CAMPINA DA BARRA',
   '83705-000', 4101804, '11.222.333/0002-62', '90412346-48'),
  (4, 'DEPÓSITO DE MATÉRIA-PRIMA - ARAUCÁRIA', 0, 2, 'RUA JOÃO PEDRO SOARES', '455', 'CAMPINA DA BARRA',
   '83705-010', 4101804, '11.222.333/0002-62', '90412346-48');

------------------------------------------------------------------------------
-- Payment forms and payment conditions with their instalments.
------------------------------------------------------------------------------
INSERT INTO morva_mat.forma_pagamento (codigo_forma_pagamento, descricao, data, dias) VALUES
  (1,  'À VISTA',   '0', 0),
  (2,  '14 DIAS',   '0', 14),
  (3,  '21 DIAS',   '0', 21),
  (4,  '28 DIAS',   '0', 28),
  (5,  '30 DIAS',   '0', 30),
  (6,  '45 DIAS',   '0', 45),
  (7,  '60 DIAS',   '0', 60),
  (8,  '90 DIAS',   '0', 90),
  (9,  'DATA FIXA', '1', 0),
  (10, '120 DIAS',  '0', 120);

INSERT INTO morva_mat.condicao_pagamento_compra (id_condicao_pagamento_compra, descricao, desconto, codigo_fornecedor)
VALUES
  (1, 'À VISTA',                        0, NULL),
  (2, '28 DIAS',                        0, NULL),
  (3, '30/60 DIAS',                     0, NULL),
  (4, '30/60/90 DIAS',                  0, NULL),
  (5, '14/21/28 DIAS',                  0, NULL),
  (6, 'À VISTA COM DESCONTO DE 3%',     3, NULL),
  (7, '45 DIAS',                        0, 0),
  (8, 'ANTECIPADO - DATA FIXA',         0, NULL),
  (9, '60/90/120 DIAS - IMPORTAÇÃO',    0, 110),
  (10, '30/60 DIAS COM DESCONTO DE 2%', 2, 108);

INSERT INTO morva_mat.condicao_pagamento_compra_item (id_condicao_pagamento_compra_i,
  id_condicao_pagamento_compra, codigo_forma_pagamento, percentual_pagamento, data)
VALUES
  (1,  1, 1, 100,   NULL),
  (2,  2, 4, 100,   NULL),
  (3,  3, 5, 50,    NULL),
  (4,  3, 7, 50,    NULL),
  (5,  4, 5, 33.33, NULL),
  (6,  4, 7, 33.33, NULL),
  (7,  4, 8, 33.34, NULL),
  (8,  5, 2, 33.33, NULL),
  (9,  5, 3, 33.33, NULL),
  (10, 5, 4, 33.34, NULL),
  (11, 6, 1, 100,   NULL),
  (12, 7, 6, 100,   NULL),
  (13, 8, 9, 100,   CAST(CURRENT_DATE + 10 AS timestamp(0))),
  (14, 9, 7, 40,    NULL),
  (15, 9, 8, 30,    NULL),
  (16, 9, 10, 30,   NULL),
  (17, 10, 5, 50,   NULL),
  (18, 10, 7, 50,   NULL);

------------------------------------------------------------------------------
-- Notification processes and the automatic texts of the purchase e-mails.
------------------------------------------------------------------------------
INSERT INTO morva.processo_notificacao (id_processo_notificacao, descricao, remetente_default) VALUES
  (1, 'FINANCEIRO', 'financeiro@morva.example'),
  (2, 'COMPRAS',    'compras@morva.example');

INSERT INTO morva.auto_texto (id_auto_texto, id_processo_notificacao, nome, assunto, mensagem) VALUES
  (1, 2, 'CONVITE PARA COTAÇÃO',
   'Solicitação de cotação - Processo <NUMERO_PROCESSO> - <RAZAO_SOCIAL_EMPRESA>',
   'Prezado(a) <NOME_VENDEDOR>,' || chr(10) || chr(10) ||
   'A <RAZAO_SOCIAL_EMPRESA> convida a <RAZAO_SOCIAL_FORNECEDOR> a apresentar proposta para os materiais ' ||
   'do processo de compra <NUMERO_PROCESSO>, relacionados no arquivo <LISTA_ANEXO>.' || chr(10) ||
   'Pedimos devolver a proposta preenchida, com prazo de entrega, condição de pagamento e validade.' || chr(10) || chr(10) ||
   'Atenciosamente,' || chr(10) ||
   '<NOME_COMPRADOR>' || chr(10) ||
   '<E_MAIL_COMPRADOR>' || chr(10) ||
   '<RAZAO_SOCIAL_EMPRESA> - <ENDERECO_EMPRESA> - Fone <FONE_EMPRESA>'),
  (2, 2, 'ENVIO DE ORDEM DE COMPRA',
   'Ordem de Compra <NUMERO_ORDEM_COMPRA> - <RAZAO_SOCIAL_EMPRESA>',
   'Prezado(a) <NOME_VENDEDOR>,' || chr(10) || chr(10) ||
   'Segue em anexo a ordem de compra <NUMERO_ORDEM_COMPRA>, referente ao processo de compra <NUMERO_PROCESSO>.' || chr(10) ||
   'Arquivos anexos: <LISTA_ANEXO>.' || chr(10) ||
   'Favor confirmar o recebimento e a data prevista de entrega.' || chr(10) || chr(10) ||
   'Atenciosamente,' || chr(10) ||
   '<NOME_COMPRADOR>' || chr(10) ||
   '<E_MAIL_COMPRADOR>' || chr(10) ||
   '<RAZAO_SOCIAL_EMPRESA> - Fone <FONE_EMPRESA>'),
  (3, 2, 'CONVITE PORTAL DE COTAÇÕES',
   'Convite para cotação on-line - Processo <NUMERO_PROCESSO> - <RAZAO_SOCIAL_EMPRESA>',
   'Prezado(a) <NOME_VENDEDOR>,' || chr(10) || chr(10) ||
   'A <RAZAO_SOCIAL_EMPRESA> convida a <RAZAO_SOCIAL_FORNECEDOR> a cotar os materiais do processo de compra ' ||
   '<NUMERO_PROCESSO> no nosso portal de cotações:' || chr(10) ||
   '<LINK_COTACAO>' || chr(10) || chr(10) ||
   'Atenciosamente,' || chr(10) ||
   '<NOME_COMPRADOR>' || chr(10) ||
   '<E_MAIL_COMPRADOR>'),
  (4, 1, 'AVISO DE PAGAMENTO',
   'Aviso de pagamento - <RAZAO_SOCIAL_EMPRESA>',
   'Informamos que o pagamento foi programado.');

------------------------------------------------------------------------------
-- Purchasing parameters. The head office sends invitations by e-mail and lets
-- several suppliers win a material; the branch uses the supplier portal and
-- the food-safety (BRC) supplier approvals.
------------------------------------------------------------------------------
INSERT INTO morva_mat.parametro_materiais (
  id_parametro_materiais, codigo_empresa, permite_varios_vencedores, utiliza_processo_web,
  url_processo_web, url_criptografia_cotacao, link_cotacao_web, utiliza_normativa_brc,
  tipo_tolerancia_prazo_pagto, valor_tolerancia_prazo_pagto, metodo_calc_prazo_entrega_oc,
  formato_assunto_mail, formato_mensagem_mail, formato_assunto_web, formato_mensagem_web,
  assunto_mail_ordem_compra, mensagem_mail_ordem_compra,
  id_auto_texto_cotacao, id_auto_texto_ordem_compra, id_auto_texto_processo_web,
  tamanho_maximo_anexo, imprime_prazo_pgto_oc)
VALUES
  (1, 1, 1, 0,
   'https://cotacoes.morva.example/proposta?token=',
   'https://cotacoes.morva.example/api/token/',
   'https://cotacoes.morva.example/',
   0, 'D', 5, 'E',
   'Solicitação de cotação - Processo <NUMERO_PROCESSO>',
   'Segue em anexo a solicitação de cotação do processo <NUMERO_PROCESSO>.',
   'Convite para cotação on-line - Processo <NUMERO_PROCESSO>',
   'Acesse <LINK_COTACAO> para informar os preços do processo <NUMERO_PROCESSO>.',
   'Ordem de Compra <NUMERO_ORDEM_COMPRA>',
   'Segue em anexo a ordem de compra <NUMERO_ORDEM_COMPRA>.',
   1, 2, 3,
   10, 'D'),
  (2, 2, 0, 1,
   'https://cotacoes.morva.example/proposta?token=',
   'https://cotacoes.morva.example/api/token/',
   'https://cotacoes.morva.example/',
   1, 'P', 10, 'A',
   'Solicitação de cotação - Processo <NUMERO_PROCESSO>',
   'Segue em anexo a solicitação de cotação do processo <NUMERO_PROCESSO>.',
   'Convite para cotação on-line - Processo <NUMERO_PROCESSO>',
   'Acesse <LINK_COTACAO> para informar os preços do processo <NUMERO_PROCESSO>.',
   'Ordem de Compra <NUMERO_ORDEM_COMPRA>',
   'Segue em anexo a ordem de compra <NUMERO_ORDEM_COMPRA>.',
   1, 2, 3,
   5, NULL);

-- Minimum number of participants by the largest participant total. Company
-- 1's bands let process 118 through and stop 119; company 2's let 114 (two
-- suppliers, largest total under 50.000) reach the food-safety check.
INSERT INTO morva_mat.parametro_cotacao_participante (id_param_cotacao_participante,
  id_parametro_materiais, valor_inicial, valor_final, quantidade_participante)
VALUES
  (1, 1, 0,        1000,      1),
  (2, 1, 1000.01,  10000,     2),
  (3, 1, 10000.01, 999999999, 3),
  (4, 2, 0,        50000,     2),
  (5, 2, 50000.01, 999999999, 3);

------------------------------------------------------------------------------
-- Supply conditions printed on purchase orders.
------------------------------------------------------------------------------
INSERT INTO morva_mat.condicoes_compra (codigo_condicoes_compra, descricao) VALUES
  (1, 'A NOTA FISCAL DEVE MENCIONAR O NÚMERO DESTA ORDEM DE COMPRA.'),
  (2, 'ENTREGAS DE SEGUNDA A SEXTA-FEIRA, DAS 8H ÀS 16H. MERCADORIAS EM DESACORDO COM ESTA ORDEM SERÃO DEVOLVIDAS.'),
  (3, 'BOLETOS E DUPLICATAS DEVEM SER ENVIADOS PARA financeiro@morva.example.'),
  (4, 'MATÉRIA-PRIMA ALIMENTÍCIA: ENVIAR LAUDO DE ANÁLISE DO LOTE JUNTO COM A NOTA FISCAL. VEÍCULO LIMPO E SEM ODORES.'),
  (5, 'EPI: INFORMAR O NÚMERO DO CERTIFICADO DE APROVAÇÃO (CA) NA NOTA FISCAL.');

INSERT INTO morva_mat.alcada (codigo_empresa, codigo_condicoes_compra, imprime) VALUES
  (1, 1, 1), (1, 2, 1), (1, 3, 1),
  (2, 1, 1), (2, 2, 1), (2, 3, 0);

------------------------------------------------------------------------------
-- Ledger accounts, cost objects and commitments used by purchase requests.
------------------------------------------------------------------------------
INSERT INTO morva_fis.conta_contabil (codigo_conta_contabil, conta, descricao, codigo_conta_contabil_superior) VALUES
  (1,   '1',          'ATIVO',                        NULL),
  (11,  '1.1',        'ATIVO CIRCULANTE',             1),
  (114, '1.1.4',      'ESTOQUES',                     11),
  (1141,'1.1.4.01',   'ESTOQUE DE MATERIAIS DE USO E CONSUMO', 114),
  (1142,'1.1.4.02',   'ESTOQUE DE MATÉRIA-PRIMA',     114),
  (1143,'1.1.4.03',   'ESTOQUE DE EMBALAGENS',        114),
  (1144,'1.1.4.04',   'ESTOQUE DE PEÇAS DE MANUTENÇÃO', 114),
  (3,   '3',          'DESPESAS',                     NULL),
  (31,  '3.1',        'DESPESAS OPERACIONAIS',        3),
  (3101,'3.1.01',     'MATERIAL DE ESCRITÓRIO',       31),
  (3102,'3.1.02',     'MATERIAL DE LIMPEZA E HIGIENE',31),
  (3103,'3.1.03',     'MANUTENÇÃO DE MÁQUINAS E EQUIPAMENTOS', 31),
  (3104,'3.1.04',     'EQUIPAMENTOS DE PROTEÇÃO INDIVIDUAL', 31),
  (3105,'3.1.05',     'JUROS E DESCONTOS',            31);

INSERT INTO morva_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES
  (100, 'ADMINISTRATIVO'),
  (200, 'PRODUÇÃO - LINHA DE BISCOITOS'),
  (210, 'PRODUÇÃO - LINHA DE MASSAS'),
  (300, 'MANUTENÇÃO INDUSTRIAL'),
  (400, 'LOGÍSTICA E EXPEDIÇÃO'),
  (500, 'CENTRO DE DISTRIBUIÇÃO ARAUCÁRIA');

INSERT INTO morva_ger.empenho (codigo_empenho, descricao, codigo_conta_contabil) VALUES
  (1, 'MATERIAL DE EXPEDIENTE',            3101),
  (2, 'MATERIAL DE LIMPEZA',               3102),
  (3, 'MANUTENÇÃO PREVENTIVA',             3103),
  (4, 'MANUTENÇÃO CORRETIVA',              3103),
  (5, 'SEGURANÇA DO TRABALHO',             3104);

-- Finance records behind supplier credits.
INSERT INTO morva_fin.tipo_baixa (codigo_tipo_baixa, descricao) VALUES
  (1, 'PAGAMENTO NORMAL'),
  (2, 'CRÉDITO DE FORNECEDOR'),
  (3, 'DEVOLUÇÃO DE MERCADORIA');

INSERT INTO morva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
  (1, 'DP',  'DUPLICATA'),
  (2, 'NF',  'NOTA FISCAL'),
  (3, 'BOL', 'BOLETO BANCÁRIO');
