-- Demo data (4 of 5): purchase processes in every status of the quotation
-- browser, with their quotation, participants, proposals, bound requests,
-- winners, purchase orders, approvals, deliveries and goods receipts.
--
-- The processes are described in the seed_* tables below; every derived row
-- (proposal totals, winners, orders, instalments, receipts) is computed from
-- them, so amounts always agree with each other.
--
--   process  company  opened  status of the browser
--   101      1        D-3     1 Pendente: open quotation, 4 participants, R$ and US$
--   102      1        D-6     1 Pendente: all proposals closed, winners determined
--   103      1        D-1     1 Pendente: requests bound, no participant yet
--   104      1        D-7     1 Pendente: purchase closed, orders not yet released
--   105      1        D-8     2 Liberado Aprovação
--   106      1        D-10    3 Aprovado (R$ and EUR)
--   107      1        D-12    4 Reprovado
--   108      1        D-14    5 Aguardando Recebimento
--   109      1        D-20    6 Recebimento em Atraso (one order received, one late)
--   110      1        D-25    7 Recebimento Parcial (R$, US$ and EUR)
--   111      1        D-24    8 Recebimento Integral
--   112      1        D-60    8 Recebimento Integral (outside the default period)
--   113      1        D-22    9 Baixadas
--   114      2        D-5     1 Pendente: open quotation with food-safety tracked materials
--   115      2        D-9     3 Aprovado
--   116      2        D-40    8 Recebimento Integral
--   117      1        D-75    9 Baixadas
--   118      1        D-2     1 Pendente: every proposal priced and closed, ready for "&Obter Vencedor";
--                             meets company 1's minimum of participants (largest total in
--                             1.000,01..10.000: 2 needed, 3 priced)
--   119      1        D-4     1 Pendente: every proposal priced and closed, but "&Obter Vencedor" is
--                             refused by that minimum (largest total above 10.000: 3 needed, 2 priced)
--
-- A buyer finds a process at each step of proposal entry, winners and closing:
-- 101 proposals being keyed and closed; 118 ready for "&Obter Vencedor" (119
-- refused by the minimum of participants); 102 winners determined, ready for
-- "&Fechar Compra"; 104 closed with its orders and their instalments, ready for
-- "&Enviar Aprovação" or "&Desfazer Fechamento"; 114 (company 2) under the
-- food-safety (BRC) rules: every material tracked, its suppliers approved.

------------------------------------------------------------------------------
-- Description of the processes
------------------------------------------------------------------------------
CREATE TEMP TABLE seed_processo (
  numero numeric PRIMARY KEY, empresa numeric, dias int, usuario varchar(30), local numeric,
  descricao varchar(400), apurado boolean, fechado boolean, situacao varchar(1));

INSERT INTO seed_processo VALUES
  (101, 1, 3,  'COMPRADOR1', 2, 'MANUTENÇÃO - ROLAMENTOS, CORREIAS E MATERIAL ELÉTRICO', false, false, 'D'),
  (102, 1, 6,  'COMPRADOR1', 1, 'LIMPEZA - REPOSIÇÃO MENSAL DO ALMOXARIFADO',            true,  false, 'D'),
  (103, 1, 1,  'COMPRADOR2', 1, 'EPI - REPOSIÇÃO DE ESTOQUE',                            false, false, 'D'),
  (104, 1, 7,  'COMPRADOR1', 1, 'MATERIAL DE ESCRITÓRIO - PAPELARIA',                    true,  true,  'D'),
  (105, 1, 8,  'COMPRADOR1', 1, 'SUPRIMENTOS DE INFORMÁTICA',                            true,  true,  'E'),
  (106, 1, 10, 'COMPRADOR1', 2, 'MATERIAL ELÉTRICO - MANUTENÇÃO PREVENTIVA',             true,  true,  'E'),
  (107, 1, 12, 'COMPRADOR2', 2, 'FERRAMENTAS - OFICINA MECÂNICA',                        true,  true,  'E'),
  (108, 1, 14, 'COMPRADOR1', 1, 'EMBALAGENS DE PAPELÃO - EXPEDIÇÃO',                     true,  true,  'E'),
  (109, 1, 20, 'COMPRADOR1', 1, 'EPI - UNIFORMES E PROTEÇÃO',                            true,  true,  'E'),
  (110, 1, 25, 'COMPRADOR1', 2, 'ROLAMENTOS - ESTOQUE DE SEGURANÇA',                     true,  true,  'E'),
  (111, 1, 24, 'COMPRADOR2', 1, 'DESCARTÁVEIS - COPA E SANITÁRIOS',                      true,  true,  'E'),
  (112, 1, 60, 'COMPRADOR1', 2, 'ROLAMENTOS E CORREIAS - MANUTENÇÃO CORRETIVA',          true,  true,  'E'),
  (113, 1, 22, 'COMPRADOR1', 1, 'LIMPEZA - ÁREA INDUSTRIAL',                             true,  true,  'E'),
  (114, 2, 5,  'COMPRADOR2', 4, 'MATÉRIA-PRIMA - INGREDIENTES SECOS',                    false, false, 'D'),
  (115, 2, 9,  'COMPRADOR2', 3, 'LIMPEZA - CENTRO DE DISTRIBUIÇÃO',                      true,  true,  'E'),
  (116, 2, 40, 'COMPRADOR2', 4, 'INGREDIENTES - ÓLEOS E GORDURAS',                       true,  true,  'E'),
  (117, 1, 75, 'COMPRADOR1', 1, 'PAPELARIA - MATERIAL DE EXPEDIENTE',                    true,  true,  'E'),
  (118, 1, 2,  'COMPRADOR1', 1, 'INFORMÁTICA - PERIFÉRICOS E CABEAMENTO',                false, false, 'D'),
  (119, 1, 4,  'COMPRADOR1', 2, 'MANUTENÇÃO - MOTOR E BROCAS DA OFICINA',                false, false, 'D');

-- Requests bound to the processes (made 1..4 days before the opening).
CREATE TEMP TABLE seed_req (
  numero numeric PRIMARY KEY, processo numeric, material numeric, qtd numeric, funcionario numeric,
  antes int, marca varchar(100), ordem_servico numeric, observacao varchar(1024));

INSERT INTO seed_req VALUES
  (801, 101, 30001, 10,   12, 2, NULL,        7001, 'PARA A EXTRUSORA 02.'),
  (802, 101, 30001, 6,    10, 1, NULL,        NULL, NULL),
  (803, 101, 30003, 8,    12, 2, NULL,        NULL, NULL),
  (804, 101, 30012, 4,    10, 1, 'SCHNEIDER', NULL, NULL),
  (805, 101, 30014, 50,   10, 1, NULL,        NULL, 'SUBSTITUIÇÃO DAS LÂMPADAS FLUORESCENTES DO GALPÃO 2.'),
  (806, 101, 30022, 25,   12, 3, NULL,        NULL, NULL),
  (807, 101, 30010, 200,  10, 3, NULL,        NULL, NULL),
  (808, 102, 20001, 120,  15, 2, NULL,        NULL, NULL),
  (809, 102, 20002, 80,   15, 2, NULL,        NULL, NULL),
  (810, 102, 20003, 100,  13, 3, NULL,        NULL, NULL),
  (811, 102, 20010, 40,   15, 2, NULL,        NULL, NULL),
  (812, 102, 20011, 96,   15, 2, NULL,        NULL, NULL),
  (813, 103, 50001, 48,   13, 1, NULL,        NULL, NULL),
  (814, 103, 50003, 200,  13, 1, NULL,        NULL, NULL),
  (815, 103, 50006, 100,  13, 2, '3M',        NULL, NULL),
  (816, 104, 10001, 100,  11, 2, NULL,        NULL, NULL),
  (817, 104, 10002, 200,  11, 2, 'BIC',       NULL, NULL),
  (818, 104, 10003, 150,  11, 2, 'BIC',       NULL, NULL),
  (819, 104, 10005, 10,   11, 3, NULL,        NULL, NULL),
  (820, 105, 10020, 12,   13, 2, 'HP',        NULL, 'ORIGINAL OU COMPATÍVEL DE PRIMEIRA LINHA.'),
  (821, 105, 10021, 10,   11, 2, 'HP',        NULL, NULL),
  (822, 105, 10024, 15,   13, 4, NULL,        NULL, NULL),
  (823, 106, 30011, 300,  10, 2, NULL,        7003, NULL),
  (824, 106, 30013, 3,    10, 2, NULL,        7003, 'CONFORME FICHA TÉCNICA ANEXA.'),
  (825, 106, 30015, 30,   12, 3, '3M',        NULL, NULL),
  (826, 107, 30020, 4,    12, 2, NULL,        NULL, NULL),
  (827, 107, 30021, 2,    12, 2, NULL,        NULL, NULL),
  (828, 107, 30024, 3,    12, 2, NULL,        NULL, NULL),
  (829, 108, 40001, 2000, 15, 2, NULL,        NULL, NULL),
  (830, 108, 40002, 800,  15, 2, NULL,        NULL, NULL),
  (831, 108, 40004, 144,  15, 3, NULL,        NULL, NULL),
  (832, 109, 50001, 60,   13, 2, NULL,        NULL, NULL),
  (833, 109, 50003, 300,  13, 2, NULL,        NULL, NULL),
  (834, 109, 50004, 12,   13, 3, NULL,        NULL, 'NUMERAÇÕES: 6 PARES Nº 40 E 6 PARES Nº 42.'),
  (835, 109, 50005, 20,   13, 3, NULL,        NULL, NULL),
  (836, 110, 30002, 12,   12, 2, NULL,        NULL, NULL),
  (837, 110, 30004, 10,   12, 2, NULL,        NULL, NULL),
  (838, 110, 30006, 20,   10, 3, NULL,        NULL, NULL),
  (839, 110, 30007, 40,   10, 3, NULL,        NULL, NULL),
  (840, 111, 20012, 1000, 15, 2, NULL,        NULL, NULL),
  (841, 111, 20013, 5000, 15, 2, NULL,        NULL, NULL),
  (842, 111, 20014, 20,   15, 2, NULL,        NULL, NULL),
  (843, 111, 20015, 30,   13, 3, NULL,        NULL, NULL),
  (844, 112, 30001, 20,   12, 2, NULL,        NULL, NULL),
  (845, 112, 30003, 10,   12, 2, NULL,        NULL, NULL),
  (846, 112, 30005, 15,   12, 3, NULL,        NULL, NULL),
  (847, 113, 20005, 300,  15, 2, NULL,        NULL, NULL),
  (848, 113, 20006, 400,  12, 2, NULL,        NULL, NULL),
  (849, 113, 20004, 40,   15, 3, NULL,        NULL, NULL),
  (850, 114, 60001, 3000, 14, 2, NULL,        NULL, NULL),
  (851, 114, 60002, 8000, 14, 2, NULL,        NULL, 'ENTREGA EM DUAS CARGAS.'),
  (852, 114, 60003, 600,  14, 3, NULL,        NULL, NULL),
  (853, 115, 20001, 60,   14, 2, NULL,        NULL, NULL),
  (854, 115, 20010, 30,   14, 2, NULL,        NULL, NULL),
  (855, 115, 20012, 1500, 14, 3, NULL,        NULL, NULL),
  (856, 116, 60010, 2000, 14, 2, NULL,        NULL, NULL),
  (857, 116, 60011, 1200, 14, 2, NULL,        NULL, NULL),
  (858, 117, 10006, 100,  11, 2, NULL,        NULL, NULL),
  (859, 117, 10008, 500,  11, 2, NULL,        NULL, NULL),
  (860, 117, 10009, 30,   11, 3, NULL,        NULL, NULL),
  (861, 118, 10022, 30,   13, 2, NULL,        NULL, 'PARA AS ESTAÇÕES DA EXPEDIÇÃO.'),
  (862, 118, 10023, 20,   13, 2, NULL,        NULL, NULL),
  (863, 118, 10025, 305,  13, 3, NULL,        NULL, NULL),
  (864, 119, 30016, 2,    12, 2, 'WEG',       NULL, 'MOTORES DAS ESTEIRAS 04 E 05.'),
  (865, 119, 30023, 20,   12, 1, NULL,        NULL, NULL);

-- Participants. validade = days from today (an earlier proposal still valid
-- when >= 0); formato I printed, E e-mail, W web, NULL not chosen yet.
CREATE TEMP TABLE seed_part (
  processo numeric, fornecedor numeric, ordem int, moeda numeric, tipo_frete varchar(1), valor_frete numeric,
  desconto numeric, acrescimo numeric, prazo int, validade int, encerrada int, encerrada_web int,
  enviou int, formato varchar(1), condicao numeric, observacao varchar(4000), obs_fornecedor varchar(4000),
  PRIMARY KEY (processo, fornecedor));

INSERT INTO seed_part VALUES
  (101, 108, 1, 1, 'C', 0,    0, 0, 7,  20,   1, 0, 1, 'E', 3,    'PREÇOS DE CONTRATO PARA O ROLAMENTO 6205 E A CORREIA A-42.',
   'ATENDE SOMENTE ITENS DE TRANSMISSÃO E ABRASIVOS.'),
  (101, 109, 2, 1, 'F', 85,   2, 0, 10, 15,   0, 0, 1, 'E', 4,    NULL, 'PROPOSTA ENVIADA EM ARQUIVO ANEXO.'),
  (101, 110, 3, 2, 'F', 120,  0, 0, 30, 25,   0, 1, 1, 'W', 9,    NULL, 'IMPORTAÇÃO: FRETE INTERNACIONAL ATÉ CURITIBA INCLUSO NO VALOR DO FRETE.'),
  (101, 111, 4, 1, 'C', 0,    0, 0, 0,  NULL, 0, 0, 0, NULL, NULL, NULL, NULL),
  (102, 105, 1, 1, 'C', 0,    3, 0, 5,  24,   1, 0, 1, 'E', 6,    NULL, NULL),
  (102, 106, 2, 1, 'F', 45,   0, 0, 7,  20,   1, 0, 1, 'E', 2,    NULL, NULL),
  (102, 107, 3, 1, 'C', 0,    0, 0, 10, 30,   1, 0, 1, 'I', 3,    NULL, 'NÃO FORNECE DESCARTÁVEIS.'),
  (104, 101, 1, 1, 'C', 0,    0, 0, 5,  21,   1, 0, 1, 'E', 2,    NULL, NULL),
  (104, 102, 2, 1, 'F', 35,   0, 0, 8,  10,   1, 0, 1, 'E', 3,    NULL, NULL),
  (104, 103, 3, 1, 'C', 0,    0, 0, 5,  23,   1, 0, 1, 'I', 2,    'PAPEL A4 PELO PREÇO DE CONTRATO.', NULL),
  (105, 102, 1, 1, 'F', 25,   0, 0, 6,  12,   1, 0, 1, 'E', 3,    NULL, NULL),
  (105, 104, 2, 1, 'C', 0,    0, 0, 10, 18,   1, 0, 1, 'E', 2,    NULL, NULL),
  (106, 109, 1, 1, 'C', 0,    0, 0, 5,  15,   1, 0, 1, 'E', 4,    NULL, NULL),
  (106, 112, 2, 3, 'F', 60,   0, 0, 45, 5,    1, 0, 1, 'E', 2,    NULL, 'PREÇOS EM EURO, ENTREGA POR VIA AÉREA.'),
  (107, 111, 1, 1, 'C', 0,    0, 0, 7,  -2,   1, 0, 1, 'E', 2,    NULL, NULL),
  (107, 119, 2, 1, 'R', 0,    0, 0, 2,  -5,   1, 0, 1, 'I', 1,    NULL, 'RETIRAR NO BALCÃO.'),
  (108, 103, 1, 1, 'C', 0,    0, 0, 15, 8,    1, 0, 1, 'E', 3,    NULL, NULL),
  (108, 101, 2, 1, 'F', 150,  0, 0, 12, -1,   1, 0, 1, 'E', 2,    NULL, NULL),
  (109, 117, 1, 1, 'C', 0,    0, 0, 7,  -5,   1, 0, 1, 'E', 5,    NULL, NULL),
  (109, 118, 2, 1, 'F', 40,   0, 0, 10, 3,    1, 0, 1, 'E', 2,    NULL, NULL),
  (110, 108, 1, 1, 'C', 0,    2, 0, 7,  10,   1, 0, 1, 'E', 10,   NULL, NULL),
  (110, 112, 2, 3, 'F', 90,   0, 0, 40, -3,   1, 0, 1, 'E', 2,    NULL, NULL),
  (110, 110, 3, 2, 'F', 110,  0, 0, 30, 2,    1, 0, 1, 'W', 9,    NULL, NULL),
  (111, 105, 1, 1, 'C', 0,    3, 0, 5,  -4,   1, 0, 1, 'E', 6,    NULL, NULL),
  (111, 106, 2, 1, 'C', 0,    0, 0, 6,  -6,   1, 0, 1, 'E', 2,    NULL, NULL),
  (112, 108, 1, 1, 'C', 0,    0, 0, 7,  -20,  1, 0, 1, 'E', 3,    NULL, NULL),
  (112, 110, 2, 2, 'F', 95,   0, 0, 30, -25,  1, 0, 1, 'W', 9,    NULL, NULL),
  (113, 107, 1, 1, 'F', 120,  0, 0, 7,  -1,   1, 0, 1, 'E', 3,    NULL, NULL),
  (113, 105, 2, 1, 'C', 0,    0, 0, 5,  -9,   1, 0, 1, 'E', 2,    NULL, NULL),
  (114, 113, 1, 1, 'C', 0,    0, 0, 3,  10,   0, 1, 1, 'W', 3,    NULL, 'AÇÚCAR PELO PREÇO DE CONTRATO.'),
  (114, 114, 2, 1, 'F', 350,  0, 0, 5,  12,   0, 0, 1, 'W', 2,    NULL, NULL),
  (115, 105, 1, 1, 'C', 0,    0, 0, 5,  20,   1, 0, 1, 'E', 2,    NULL, NULL),
  (115, 106, 2, 1, 'F', 60,   0, 0, 7,  11,   1, 0, 1, 'W', 2,    NULL, NULL),
  (116, 113, 1, 1, 'C', 0,    0, 0, 4,  -10,  1, 0, 1, 'W', 3,    NULL, NULL),
  (116, 114, 2, 1, 'C', 0,    0, 0, 6,  -12,  1, 0, 1, 'W', 2,    NULL, NULL),
  (117, 101, 1, 1, 'C', 0,    0, 0, 5,  -40,  1, 0, 1, 'E', 2,    NULL, NULL),
  (117, 102, 2, 1, 'F', 30,   0, 0, 7,  -45,  1, 0, 1, 'E', 3,    NULL, NULL),
  (118, 102, 1, 1, 'C', 0,    0, 0, 5,  20,   1, 0, 1, 'E', 3,    NULL, NULL),
  (118, 104, 2, 1, 'F', 30,   0, 0, 7,  15,   1, 0, 1, 'E', 2,    NULL, 'CABO EM CAIXAS DE 305 M.'),
  (118, 101, 3, 1, 'C', 0,    0, 0, 4,  25,   1, 0, 1, 'I', 2,    NULL, 'NÃO TRABALHA COM CABOS DE REDE.'),
  (119, 109, 1, 1, 'C', 0,    0, 0, 15, 20,   1, 0, 1, 'E', 4,    NULL, NULL),
  (119, 111, 2, 1, 'F', 60,   0, 0, 10, 18,   1, 0, 1, 'E', 3,    NULL, NULL);

-- Prices offered (in the participant's currency). A material without a row
-- here is not priced by that participant. contrato = contract item the price
-- comes from.
CREATE TEMP TABLE seed_preco (
  processo numeric, fornecedor numeric, material numeric, unitario numeric, ipi numeric, icms numeric,
  st numeric, marca varchar(100), contrato numeric,
  PRIMARY KEY (processo, fornecedor, material));

INSERT INTO seed_preco VALUES
  (101, 108, 30001, 38.90,  5,  0, 0, 'SKF',         1),
  (101, 108, 30003, 27.50,  5,  0, 0, 'GATES',       2),
  (101, 108, 30022, 6.20,   10, 0, 0, 'NORTON',      NULL),
  (101, 109, 30001, 41.00,  5,  0, 0, 'NSK',         NULL),
  (101, 109, 30012, 89.90,  10, 0, 0, 'SCHNEIDER',   NULL),
  (101, 109, 30014, 18.75,  10, 0, 0, 'PHILIPS',     NULL),
  (101, 109, 30010, 3.45,   5,  0, 0, 'SIL',         NULL),
  (101, 110, 30001, 6.80,   0,  0, 0, 'SKF',         NULL),
  (101, 110, 30003, 5.95,   0,  0, 0, 'GATES',       NULL),
  (101, 110, 30012, 15.20,  0,  0, 0, 'ABB',         NULL),
  (101, 110, 30014, 4.20,   0,  0, 0, 'OSRAM',       NULL),
  (101, 110, 30022, 1.40,   0,  0, 0, 'NORTON',      NULL),
  (101, 110, 30010, 0.75,   0,  0, 0, 'GENERAL CABLE', NULL),
  (102, 105, 20001, 6.90,   0,  0, 0, NULL,          NULL),
  (102, 105, 20002, 8.40,   0,  0, 0, NULL,          NULL),
  (102, 105, 20003, 9.80,   0,  0, 0, NULL,          NULL),
  (102, 105, 20010, 38.50,  0,  0, 0, NULL,          NULL),
  (102, 105, 20011, 12.90,  0,  0, 0, NULL,          NULL),
  (102, 106, 20001, 7.20,   0,  0, 0, NULL,          NULL),
  (102, 106, 20002, 8.10,   0,  0, 0, NULL,          NULL),
  (102, 106, 20003, 10.10,  0,  0, 0, NULL,          NULL),
  (102, 106, 20010, 36.90,  0,  0, 0, NULL,          NULL),
  (102, 106, 20011, 12.40,  0,  0, 0, NULL,          NULL),
  (102, 107, 20001, 6.50,   0,  0, 0, NULL,          NULL),
  (102, 107, 20002, 8.95,   0,  0, 0, NULL,          NULL),
  (102, 107, 20003, 9.50,   0,  0, 0, NULL,          NULL),
  (104, 101, 10001, 26.50,  0,  0, 0, 'CHAMEX',      NULL),
  (104, 101, 10002, 1.15,   10, 0, 0, 'BIC',         NULL),
  (104, 101, 10003, 1.15,   10, 0, 0, 'BIC',         NULL),
  (104, 101, 10005, 7.90,   5,  0, 0, 'ROMA',        NULL),
  (104, 102, 10001, 25.80,  0,  0, 0, 'REPORT',      NULL),
  (104, 102, 10002, 0.98,   10, 0, 0, 'BIC',         NULL),
  (104, 102, 10003, 0.98,   10, 0, 0, 'BIC',         NULL),
  (104, 102, 10005, 8.40,   5,  0, 0, 'ROMA',        NULL),
  (104, 103, 10001, 24.90,  0,  0, 0, 'CHAMEX',      4),
  (104, 103, 10005, 7.50,   5,  0, 0, 'JOCAR',       NULL),
  (105, 102, 10020, 189.00, 15, 0, 0, 'HP',          NULL),
  (105, 102, 10021, 96.50,  15, 0, 0, 'HP',          NULL),
  (105, 102, 10024, 42.00,  15, 0, 0, 'SANDISK',     NULL),
  (105, 104, 10020, 179.90, 15, 0, 0, 'HP',          NULL),
  (105, 104, 10021, 99.00,  15, 0, 0, 'HP',          NULL),
  (105, 104, 10024, 39.90,  15, 0, 0, 'KINGSTON',    NULL),
  (106, 109, 30011, 5.60,   5,  0, 0, 'SIL',         NULL),
  (106, 109, 30013, 168.00, 10, 0, 0, 'WEG',         NULL),
  (106, 109, 30015, 6.90,   10, 0, 0, '3M',          NULL),
  (106, 112, 30011, 1.10,   0,  0, 0, 'LAPP',        NULL),
  (106, 112, 30013, 24.50,  0,  0, 0, 'SIEMENS',     NULL),
  (106, 112, 30015, 1.40,   0,  0, 0, 'TESA',        NULL),
  (107, 111, 30020, 32.00,  10, 0, 0, 'GEDORE',      NULL),
  (107, 111, 30021, 80.00,  10, 0, 0, 'GEDORE',      NULL),
  (107, 111, 30024, 54.00,  10, 0, 0, 'TRAMONTINA',  NULL),
  (107, 119, 30020, 29.00,  0,  0, 0, 'TRAMONTINA',  NULL),
  (107, 119, 30021, 95.00,  0,  0, 0, 'GEDORE',      NULL),
  (107, 119, 30024, 49.90,  0,  0, 0, 'TRAMONTINA',  NULL),
  (108, 103, 40001, 3.85,   0,  0, 0, NULL,          5),
  (108, 103, 40002, 6.20,   0,  0, 0, NULL,          NULL),
  (108, 103, 40004, 5.40,   5,  0, 0, 'ADELBRAS',    NULL),
  (108, 101, 40001, 4.10,   0,  0, 0, NULL,          NULL),
  (108, 101, 40002, 6.45,   0,  0, 0, NULL,          NULL),
  (108, 101, 40004, 4.95,   5,  0, 0, 'EUROCEL',     NULL),
  (109, 117, 50001, 14.50,  0,  0, 0, 'KALIPSO',     NULL),
  (109, 117, 50003, 1.20,   0,  0, 0, '3M',          NULL),
  (109, 117, 50004, 119.00, 0,  0, 0, 'MARLUVAS',    NULL),
  (109, 117, 50005, 32.00,  0,  0, 0, 'MSA',         NULL),
  (109, 118, 50001, 15.90,  0,  0, 0, 'VOLK',        NULL),
  (109, 118, 50003, 1.05,   0,  0, 0, 'POMP',        NULL),
  (109, 118, 50004, 112.00, 0,  0, 0, 'BRACOL',      NULL),
  (109, 118, 50005, 35.50,  0,  0, 0, '3M',          NULL),
  (110, 108, 30002, 96.00,  5,  0, 0, 'SKF',         3),
  (110, 108, 30004, 42.00,  5,  0, 0, 'GATES',       NULL),
  (110, 108, 30006, 8.90,   5,  0, 0, 'SABÓ',        NULL),
  (110, 108, 30007, 28.00,  5,  0, 0, 'MOBIL',       NULL),
  (110, 112, 30002, 14.20,  0,  0, 0, 'FAG',         NULL),
  (110, 112, 30006, 1.90,   0,  0, 0, 'FREUDENBERG', NULL),
  (110, 110, 30004, 7.10,   0,  0, 0, 'GATES',       NULL),
  (110, 110, 30007, 4.60,   0,  0, 0, 'SHELL',       NULL),
  (111, 105, 20012, 0.62,   0,  0, 0, NULL,          NULL),
  (111, 105, 20013, 0.052,  0,  0, 0, 'COPOBRAS',    NULL),
  (111, 105, 20014, 32.90,  0,  0, 0, 'SUPERMAX',    NULL),
  (111, 105, 20015, 14.50,  0,  0, 0, NULL,          NULL),
  (111, 106, 20012, 0.58,   0,  0, 0, NULL,          NULL),
  (111, 106, 20013, 0.048,  0,  0, 0, 'TOTALPLAST',  NULL),
  (111, 106, 20014, 34.50,  0,  0, 0, 'DESCARPACK',  NULL),
  (111, 106, 20015, 13.90,  0,  0, 0, NULL,          NULL),
  (112, 108, 30001, 39.50,  5,  0, 0, 'SKF',         NULL),
  (112, 108, 30003, 27.90,  5,  0, 0, 'GATES',       NULL),
  (112, 108, 30005, 64.00,  5,  0, 0, 'TSUBAKI',     NULL),
  (112, 110, 30001, 8.60,   0,  0, 0, 'SKF',         NULL),
  (112, 110, 30003, 6.20,   0,  0, 0, 'GATES',       NULL),
  (112, 110, 30005, 10.50,  0,  0, 0, 'TSUBAKI',     NULL),
  (113, 107, 20005, 2.50,   0,  12, 0, NULL,         NULL),
  (113, 107, 20006, 10.40,  5,  12, 0, NULL,         NULL),
  (113, 107, 20004, 8.90,   0,  12, 0, NULL,         NULL),
  (113, 105, 20005, 3.10,   0,  0, 0, NULL,          NULL),
  (113, 105, 20006, 12.40,  5,  0, 0, NULL,          NULL),
  (113, 105, 20004, 8.20,   0,  0, 0, NULL,          NULL),
  (114, 113, 60001, 4.35,   0,  0, 0, 'ALTO ALEGRE', 7),
  (114, 113, 60002, 3.10,   0,  0, 0, 'VALE',        NULL),
  (114, 113, 60003, 1.45,   0,  0, 0, 'CISNE',       NULL),
  (114, 114, 60002, 2.95,   0,  0, 0, 'SANTA CLARA', NULL),
  (114, 114, 60003, 1.52,   0,  0, 0, 'LEBRE',       NULL),
  (115, 105, 20001, 6.95,   0,  0, 0, NULL,          NULL),
  (115, 105, 20010, 38.00,  0,  0, 0, NULL,          NULL),
  (115, 105, 20012, 0.60,   0,  0, 0, NULL,          NULL),
  (115, 106, 20001, 7.10,   0,  0, 0, NULL,          NULL),
  (115, 106, 20010, 36.50,  0,  0, 0, NULL,          NULL),
  (115, 106, 20012, 0.59,   0,  0, 0, NULL,          NULL),
  (116, 113, 60010, 7.80,   0,  0, 0, 'COAMO',       NULL),
  (116, 113, 60011, 11.90,  0,  0, 0, 'PRIMOR',      NULL),
  (116, 114, 60010, 7.95,   0,  0, 0, 'LIZA',        NULL),
  (116, 114, 60011, 11.40,  0,  0, 0, 'BUNGE',       NULL),
  (117, 101, 10006, 1.85,   0,  0, 0, 'DELLO',       NULL),
  (117, 101, 10008, 0.32,   0,  0, 0, 'SCRITY',      NULL),
  (117, 101, 10009, 2.40,   0,  0, 0, 'ACC',         NULL),
  (117, 102, 10006, 1.95,   0,  0, 0, 'DELLO',       NULL),
  (117, 102, 10008, 0.29,   0,  0, 0, 'FORONI',      NULL),
  (117, 102, 10009, 2.10,   0,  0, 0, 'ACC',         NULL),
  (118, 102, 10022, 24.90,  10, 0, 0, 'LOGITECH',    NULL),
  (118, 102, 10023, 46.50,  10, 0, 0, 'LOGITECH',    NULL),
  (118, 102, 10025, 2.85,   10, 0, 0, 'FURUKAWA',    NULL),
  (118, 104, 10022, 22.80,  10, 0, 0, 'MULTILASER',  NULL),
  (118, 104, 10023, 49.90,  10, 0, 0, 'DELL',        NULL),
  (118, 104, 10025, 3.10,   10, 0, 0, 'FURUKAWA',    NULL),
  (118, 101, 10022, 27.50,  10, 0, 0, 'MULTILASER',  NULL),
  (118, 101, 10023, 44.00,  10, 0, 0, 'MULTILASER',  NULL),
  (119, 109, 30016, 4890.00, 10, 0, 0, 'WEG',        NULL),
  (119, 109, 30023, 9.80,   5,  0, 0, 'DORMER',      NULL),
  (119, 111, 30016, 5120.00, 10, 0, 0, 'WEG',        NULL),
  (119, 111, 30023, 8.90,   5,  0, 0, 'IRWIN',       NULL);

-- Orders of the closed processes: approval, sending, expected delivery and
-- receipt of the order of each winning supplier (fornecedor NULL = every
-- order of the process). Days are counted from today; entrega: T all
-- received, P first item received and the second half, F first item only,
-- N nothing.
CREATE TEMP TABLE seed_oc (
  processo numeric, fornecedor numeric, aprovado varchar(1), enviada int, previsao int,
  entrega varchar(1), dia_entrega int, baixa int);

INSERT INTO seed_oc VALUES
  (104, NULL, NULL, 0, NULL, 'N', NULL, NULL),
  (105, NULL, NULL, 0, NULL, 'N', NULL, NULL),
  (106, NULL, 'S',  0, NULL, 'N', NULL, NULL),
  (107, NULL, 'N',  0, NULL, 'N', NULL, NULL),
  (108, 103,  'S',  1, 21,   'N', NULL, NULL),
  (108, 101,  'S',  1, 14,   'N', NULL, NULL),
  (109, 117,  'S',  1, -10,  'T', 8,    NULL),
  (109, 118,  'S',  1, -3,   'N', NULL, NULL),
  (110, 108,  'S',  1, -14,  'T', 12,   NULL),
  (110, 110,  'S',  1, -2,   'P', 4,    NULL),
  (110, 112,  'S',  1, 15,   'N', NULL, NULL),
  (111, NULL, 'S',  1, -16,  'T', 14,   NULL),
  (112, 108,  'S',  1, -48,  'T', 45,   NULL),
  (112, 110,  'S',  1, -30,  'T', 35,   NULL),
  (113, 107,  'S',  1, -13,  'F', 12,   2),
  (113, 105,  'S',  1, -15,  'T', 14,   NULL),
  (115, NULL, 'S',  0, NULL, 'N', NULL, NULL),
  (116, NULL, 'S',  1, -32,  'T', 30,   NULL),
  (117, 101,  'S',  1, -66,  'N', NULL, 40),
  (117, 102,  'S',  1, -66,  'T', 60,   NULL);

------------------------------------------------------------------------------
-- Derived working tables
------------------------------------------------------------------------------
CREATE TEMP TABLE w_processo AS
SELECT p.*,
       CAST(CURRENT_DATE - p.dias AS timestamp(0)) AS abertura,
       CAST(EXTRACT(YEAR FROM CURRENT_DATE - p.dias) AS numeric) AS ano,
       p.numero - 100 AS id_cotacao,
       CAST(CURRENT_DATE - p.dias + 2 AS timestamp(0)) AS emissao
  FROM seed_processo p;

-- Participants with their keys and the currency value on the opening date
-- (1 when every participant of the quotation uses one currency).
CREATE TEMP TABLE w_part AS
SELECT sp.*,
       row_number() OVER (ORDER BY sp.processo, sp.ordem) AS id_part,
       wp.id_cotacao,
       CASE WHEN (SELECT COUNT(DISTINCT x.moeda) FROM seed_part x WHERE x.processo = sp.processo) = 1 THEN 1
            ELSE (SELECT v.valor FROM morva_fin.indice_valor v
                   WHERE v.codigo_indice = sp.moeda AND v.data <= wp.abertura
                   ORDER BY v.data DESC FETCH FIRST 1 ROW ONLY) END AS fator
  FROM seed_part sp
  JOIN w_processo wp ON wp.numero = sp.processo;

-- Materials of each process: the sum of its requests.
CREATE TEMP TABLE w_mat AS
SELECT r.processo, r.material, SUM(r.qtd) AS qtd, m.codigo_unidade_medida AS und
  FROM seed_req r
  JOIN morva_mat.material m ON m.codigo_material = r.material
 GROUP BY r.processo, r.material, m.codigo_unidade_medida;

-- Proposal rows: one per participant and material of its process.
CREATE TEMP TABLE w_prop AS
SELECT row_number() OVER (ORDER BY pa.processo, pa.ordem, wm.material) AS id_prop,
       pa.id_part, pa.processo, pa.fornecedor, pa.ordem, pa.fator, wm.material, wm.und, wm.qtd,
       COALESCE(pr.unitario, 0) AS unitario,
       COALESCE(pr.ipi, 0) AS ipi, COALESCE(pr.icms, 0) AS icms, COALESCE(pr.st, 0) AS st,
       pr.marca, pr.contrato,
       CASE WHEN pr.unitario IS NULL THEN 0 ELSE pa.prazo END AS prazo,
       CASE WHEN pr.unitario IS NULL THEN 0
            ELSE wm.qtd * pr.unitario * (1 + (pr.ipi + pr.icms) / 100) + pr.st END AS total,
       0 AS vencedor
  FROM w_part pa
  JOIN w_mat wm ON wm.processo = pa.processo
  LEFT JOIN seed_preco pr ON pr.processo = pa.processo AND pr.fornecedor = pa.fornecedor
                         AND pr.material = wm.material;

-- Winners of the determined quotations: the lowest converted total of each
-- material (the first slot on a tie).
UPDATE w_prop w SET vencedor = 1
  FROM (SELECT DISTINCT ON (x.processo, x.material) x.id_prop
          FROM w_prop x
          JOIN w_processo p ON p.numero = x.processo
         WHERE p.apurado AND x.total > 0
         ORDER BY x.processo, x.material, ROUND(x.total * x.fator, 2), x.ordem) v
 WHERE w.id_prop = v.id_prop;

-- Orders: one per winning supplier of a closed process, numbered 301.. in
-- process and slot order.
CREATE TEMP TABLE w_oc AS
SELECT 300 + row_number() OVER (ORDER BY pa.processo, pa.ordem) AS numero_oc,
       row_number() OVER (ORDER BY pa.processo, pa.ordem) AS sequencial,
       pa.processo, pa.fornecedor, pa.ordem, pa.id_part, pa.moeda, pa.tipo_frete, pa.prazo, pa.condicao,
       pa.desconto, pa.acrescimo,
       CASE WHEN pa.tipo_frete = 'F' THEN pa.valor_frete ELSE 0 END AS frete,
       wp.empresa, wp.usuario, wp.local, wp.emissao,
       CAST(EXTRACT(YEAR FROM wp.emissao) AS numeric) AS ano_oc,
       COALESCE(o1.aprovado, o2.aprovado) AS aprovado,
       COALESCE(o1.enviada, o2.enviada) AS enviada,
       COALESCE(o1.previsao, o2.previsao) AS previsao,
       COALESCE(o1.entrega, o2.entrega) AS entrega,
       COALESCE(o1.dia_entrega, o2.dia_entrega) AS dia_entrega,
       COALESCE(o1.baixa, o2.baixa) AS baixa
  FROM w_part pa
  JOIN w_processo wp ON wp.numero = pa.processo AND wp.fechado
  LEFT JOIN seed_oc o1 ON o1.processo = pa.processo AND o1.fornecedor = pa.fornecedor
  LEFT JOIN seed_oc o2 ON o2.processo = pa.processo AND o2.fornecedor IS NULL
 WHERE EXISTS (SELECT 1 FROM w_prop x WHERE x.id_part = pa.id_part AND x.vencedor = 1);

-- Items of the orders, with the quantity received by the delivery kind.
CREATE TEMP TABLE w_item AS
SELECT row_number() OVER (ORDER BY o.numero_oc, x.material) AS id_item,
       o.numero_oc, o.ano_oc, x.material, x.und, x.qtd, x.unitario, x.ipi, x.icms, x.st, x.marca,
       ROUND(x.qtd * x.unitario, 2) AS total,
       CASE o.entrega
         WHEN 'T' THEN x.qtd
         WHEN 'P' THEN CASE row_number() OVER (PARTITION BY o.numero_oc ORDER BY x.material)
                         WHEN 1 THEN x.qtd WHEN 2 THEN ROUND(x.qtd / 2) ELSE 0 END
         WHEN 'F' THEN CASE row_number() OVER (PARTITION BY o.numero_oc ORDER BY x.material)
                         WHEN 1 THEN x.qtd ELSE 0 END
         ELSE 0 END AS recebida
  FROM w_oc o
  JOIN w_prop x ON x.id_part = o.id_part AND x.vencedor = 1;

-- Order totals as the closing dialog adds them up: items, IPI, ICMS and ST,
-- freight, less discount, plus surcharge.
CREATE TEMP TABLE w_oc_total AS
SELECT o.numero_oc,
       SUM(i.total) AS subtotal,
       SUM(ROUND(i.qtd * i.unitario * i.ipi / 100, 2)) AS ipi,
       SUM(ROUND(i.qtd * i.unitario * i.icms / 100, 2)) AS icms,
       SUM(i.st) AS st,
       ROUND(SUM(i.total) * o.desconto / 100, 2) AS valor_descontos,
       ROUND(SUM(i.total) * o.acrescimo / 100, 2) AS valor_acrescimos
  FROM w_oc o
  JOIN w_item i ON i.numero_oc = o.numero_oc
 GROUP BY o.numero_oc, o.desconto, o.acrescimo;

------------------------------------------------------------------------------
-- Processes and quotations
------------------------------------------------------------------------------
INSERT INTO morva_mat.processo_compra (ano_processo, numero_processo, data_abertura, data_encerramento, descricao,
  situacao, codigo_usuario, codigo_empresa, sequencial_local_entrega, redespacho)
SELECT p.ano, p.numero, p.abertura, CASE WHEN p.fechado THEN p.emissao END, p.descricao,
       p.situacao, p.usuario, p.empresa, p.local, CASE WHEN p.numero = 110 THEN 1 ELSE 0 END
  FROM w_processo p;

INSERT INTO morva_mat.cotacao_compra (id_cotacao_compra, ano_processo, numero_processo)
SELECT p.id_cotacao, p.ano, p.numero FROM w_processo p;

-- Requests bound to the processes; those of a closed process carry the
-- number of the order that bought their material.
INSERT INTO morva_mat.solicitacao_compra (id_solicitacao_compra, ano_solicitacao, numero_solicitacao,
  codigo_empresa, data, tipo, forma, codigo_material, quantidade, codigo_unidade_medida, marca,
  previsao_entrega, codigo_funcionario, usuario, codigo_almoxarifado, codigo_objeto_custo_orcamento,
  codigo_empenho, observacao, uso_interno, prioridade, sequencial_ordem_servico, aprovado,
  data_aprovacao, autorizante, ano_processo, numero_processo, ordem_compra)
SELECT r.numero,
       EXTRACT(YEAR FROM p.abertura - make_interval(days => r.antes)),
       r.numero,
       p.empresa,
       p.abertura - make_interval(days => r.antes) + make_interval(hours => 9, mins => CAST(r.numero % 50 AS int)),
       CASE WHEN r.ordem_servico IS NULL THEN 1 ELSE 2 END,
       1, r.material, r.qtd, m.codigo_unidade_medida, r.marca,
       p.abertura + make_interval(days => 20 + CAST(m.lead_time AS int)),
       r.funcionario, fu.username,
       CASE WHEN p.empresa = 2 THEN CASE WHEN m.codigo_familia = 6 THEN 4 ELSE 3 END
            ELSE m.codigo_almoxarifado END,
       CASE m.codigo_familia WHEN 3 THEN 300 WHEN 5 THEN 200 WHEN 6 THEN 500 WHEN 4 THEN 400
                             ELSE CASE WHEN p.empresa = 2 THEN 500 ELSE 100 END END,
       CASE m.codigo_familia WHEN 1 THEN 1 WHEN 2 THEN 2 WHEN 3 THEN 3 WHEN 5 THEN 5 END,
       r.observacao, NULL, 0, r.ordem_servico, 'S',
       p.abertura - make_interval(days => r.antes) + INTERVAL '15 hours',
       'MRIBEIRO', p.ano, p.numero,
       COALESCE((SELECT o.numero_oc FROM w_oc o
                   JOIN w_prop x ON x.id_part = o.id_part AND x.vencedor = 1
                  WHERE o.processo = r.processo AND x.material = r.material), 0)
  FROM seed_req r
  JOIN w_processo p ON p.numero = r.processo
  JOIN morva_mat.material m ON m.codigo_material = r.material
  JOIN morva_rh.funcionario fu ON fu.codigo_funcionario = r.funcionario;

------------------------------------------------------------------------------
-- Participants, their payment terms and proposal rows
------------------------------------------------------------------------------
INSERT INTO morva_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor,
  ordem, codigo_moeda, tipo_frete, valor_frete, desconto, tipo_desconto, acrescimo, tipo_acrescimo, prazo_entrega,
  valor_total, data_validade, encerrada, encerrada_web, enviou_proposta, formato_envio, sequencial_local_entrega,
  id_condicao_pagamento_compra, observacao, observacao_fornecedor)
SELECT pa.id_part, pa.id_cotacao, pa.fornecedor, pa.ordem, pa.moeda, pa.tipo_frete, pa.valor_frete,
       pa.desconto, 'P', pa.acrescimo, 'P', pa.prazo,
       t.itens + pa.valor_frete + ROUND(t.itens * pa.acrescimo / 100, 2) - ROUND(t.itens * pa.desconto / 100, 2),
       CASE WHEN pa.validade IS NULL THEN NULL ELSE CAST(CURRENT_DATE + pa.validade AS timestamp(0)) END,
       pa.encerrada, pa.encerrada_web, pa.enviou, pa.formato,
       -- the importer delivers to the central warehouse, not to the process's place
       CASE WHEN pa.processo = 101 AND pa.fornecedor = 110 THEN 1 END,
       pa.condicao, pa.observacao, pa.obs_fornecedor
  FROM w_part pa
  JOIN (SELECT x.id_part, SUM(x.total) AS itens FROM w_prop x GROUP BY x.id_part) t ON t.id_part = pa.id_part;

INSERT INTO morva_mat.cotacao_compra_forma_pagar (id_cotacao_compra_forma_pagar, id_cotacao_compra_fornecedor,
  id_condicao_pagamento_compra)
SELECT row_number() OVER (ORDER BY pa.id_part), pa.id_part, pa.condicao
  FROM w_part pa
 WHERE pa.condicao IS NOT NULL;

INSERT INTO morva_mat.cotacao_compra_material (id_cotacao_compra_material, id_cotacao_compra_fornecedor,
  codigo_material, codigo_unidade_medida, quantidade, quantidade_compra, valor_unitario, tipo_imposto,
  valor_imposto, percentual_icms, valor_icms_st, valor_acrescimo, valor_desconto, valor_total, vencedor,
  prazo_entrega, marca, id_contrato_fornecedor_item)
SELECT x.id_prop, x.id_part, x.material, x.und, x.qtd, x.qtd, x.unitario, 'P',
       x.ipi, x.icms, x.st, 0, 0, x.total, x.vencedor, x.prazo, x.marca, x.contrato
  FROM w_prop x;

-- One participant's proposal was sent as a file.
UPDATE morva_mat.cotacao_compra_fornecedor f
   SET anexo = convert_to('ELETRO FORTE MATERIAIS ELÉTRICOS LTDA' || chr(10) ||
                          'PROPOSTA COMERCIAL - VALIDADE 15 DIAS' || chr(10) ||
                          'DISJUNTOR 2P 32A SCHNEIDER ....... R$ 89,90' || chr(10) ||
                          'LÂMPADA LED T8 18W PHILIPS ........ R$ 18,75' || chr(10), 'UTF8'),
       nome_anexo = 'PROPOSTA_ELETROFORTE.TXT'
  FROM w_part pa
 WHERE pa.id_part = f.id_cotacao_compra_fornecedor AND pa.processo = 101 AND pa.fornecedor = 109;

-- Participants as the former purchasing screens kept them (seller and phone).
INSERT INTO morva_mat.participante_compra (ano_processo, numero_processo, codigo_fornecedor, vendedor, fone)
SELECT p.ano, p.numero, pa.fornecedor, f.nome_vendedor, f.fone
  FROM w_part pa
  JOIN w_processo p ON p.numero = pa.processo
  JOIN morva_mat.fornecedor f ON f.codigo_fornecedor = pa.fornecedor
 WHERE p.fechado;

------------------------------------------------------------------------------
-- Change history of proposals and of the quotation
------------------------------------------------------------------------------
-- The demo history and the queued e-mails below are recorded in the names of
-- the buyers (and of the web portal) who made them: the triggers that stamp
-- the session's user on new rows are off while they are loaded.
ALTER TABLE morva_mat.cotacao_compra_material_log DISABLE TRIGGER tg_cotacao_compra_material_log_usuario;
ALTER TABLE morva_mat.hist_alt_cotacao_compra DISABLE TRIGGER tg_hist_alt_cotacao_compra_usuario;
ALTER TABLE morva.notificacao DISABLE TRIGGER tg_notificacao_usuario;

INSERT INTO morva_mat.cotacao_compra_material_log (id_cotacao_compra_material_log, id_cotacao_compra_material,
  data_alteracao, usuario, nome_campo, valor_anterior, valor_atual, observacao)
SELECT row_number() OVER (ORDER BY l.dias DESC, l.hora, x.id_prop), x.id_prop,
       CAST(CURRENT_DATE - l.dias AS timestamp(0)) + l.hora, l.usuario, l.campo, l.anterior, l.atual, l.observacao
  FROM (VALUES
    (101, 110, 30001, 2, INTERVAL '09:14', 'MORVA_WEB',  'VALOR_UNITARIO', '0',     '6.8',   NULL),
    (101, 110, 30003, 2, INTERVAL '09:15', 'MORVA_WEB',  'VALOR_UNITARIO', '0',     '5.95',  NULL),
    (101, 110, 30014, 2, INTERVAL '09:17', 'MORVA_WEB',  'PRAZO_ENTREGA',  '0',     '30',    NULL),
    (101, 109, 30012, 1, INTERVAL '16:40', 'COMPRADOR1', 'VALOR_UNITARIO', '94.5',  '89.9',
     'FORNECEDOR CONCEDEU DESCONTO APÓS NEGOCIAÇÃO POR TELEFONE.'),
    (101, 109, 30010, 1, INTERVAL '16:42', 'COMPRADOR1', 'MARCA',          'COBRECOM', 'SIL', NULL),
    (102, 105, 20001, 5, INTERVAL '11:05', 'COMPRADOR1', 'VALOR_UNITARIO', '7.1',   '6.9',   NULL)
  ) AS l (processo, fornecedor, material, dias, hora, usuario, campo, anterior, atual, observacao)
  JOIN w_prop x ON x.processo = l.processo AND x.fornecedor = l.fornecedor AND x.material = l.material;

INSERT INTO morva_mat.hist_alt_cotacao_compra (id_hist_alt_cotacao_compra, id_cotacao_compra, data_alteracao,
  usuario, nome_campo, valor_anterior, valor_atual)
SELECT row_number() OVER (ORDER BY h.processo, h.dias DESC), p.id_cotacao,
       CAST(CURRENT_DATE - h.dias AS timestamp(0)) + INTERVAL '10 hours', h.usuario, h.campo, h.anterior, h.atual
  FROM (VALUES
    (101, 1, 'COMPRADOR1', 'PRAZO_ENTREGA', '7',  '10'),
    (108, 6, 'COMPRADOR1', 'PRAZO_ENTREGA', '15', '21'),
    (108, 4, 'COMPRADOR1', 'PRAZO_ENTREGA', '21', '25')
  ) AS h (processo, dias, usuario, campo, anterior, atual)
  JOIN w_processo p ON p.numero = h.processo;

------------------------------------------------------------------------------
-- Purchase orders, items, approvals and payment instalments
------------------------------------------------------------------------------
INSERT INTO morva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, sequencial_ordem_compra, ano_processo,
  numero_processo, codigo_fornecedor, codigo_empresa, codigo_indice, tipo_frete, data_emissao, aprovado,
  data_aprovado, enviada, data_envio, prazo_entrega, previsao_entrega, observacao, frete, desconto, acrescimos,
  valor_descontos, valor_acrescimos, ipi, valor_total, sequencial_local_entrega, usuario_criacao, data_baixa)
SELECT o.ano_oc, o.numero_oc, o.sequencial, p.ano, p.numero, o.fornecedor, o.empresa, o.moeda, o.tipo_frete,
       o.emissao, o.aprovado,
       CASE WHEN o.aprovado IS NOT NULL THEN o.emissao + INTERVAL '1 day 11 hours' END,
       o.enviada,
       CASE WHEN o.enviada = 1 THEN o.emissao + INTERVAL '2 days' END,
       o.prazo,
       CASE WHEN o.previsao IS NULL THEN o.emissao + make_interval(days => o.prazo)
            ELSE CAST(CURRENT_DATE + o.previsao AS timestamp(0)) END,
       CASE WHEN o.aprovado = 'N' THEN 'REPROVADA: VALORES ACIMA DO ORÇAMENTO DA MANUTENÇÃO.' END,
       o.frete, o.desconto, o.acrescimo, t.valor_descontos, t.valor_acrescimos, t.ipi,
       ROUND(t.subtotal + t.ipi + t.icms + t.st + o.frete - t.valor_descontos + t.valor_acrescimos, 2),
       o.local, o.usuario,
       CASE WHEN o.baixa IS NOT NULL THEN CAST(CURRENT_DATE - o.baixa AS timestamp(0)) END
  FROM w_oc o
  JOIN w_processo p ON p.numero = o.processo
  JOIN w_oc_total t ON t.numero_oc = o.numero_oc;

INSERT INTO morva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, marca,
  codigo_unidade_medida, quantidade, quantidade_recebida, valor_unitario, valor_total, percentual_ipi,
  percentual_icms, valor_icms_st, aprovado)
SELECT i.id_item, i.ano_oc, i.numero_oc, i.material, i.marca, i.und, i.qtd, i.recebida, i.unitario, i.total,
       i.ipi, i.icms, i.st, 1
  FROM w_item i;

INSERT INTO morva_mat.aprovacao_ordem_compra (id_aprovacao_ordem_compra, ano_ordem_compra, numero_ordem_compra,
  usuario, data_aprovacao)
SELECT row_number() OVER (ORDER BY o.numero_oc), o.ano_oc, o.numero_oc, 'MRIBEIRO',
       o.emissao + INTERVAL '1 day 11 hours'
  FROM w_oc o
 WHERE o.aprovado = 'S';

-- Answers of the approval workflow (base table 2 = purchase order).
INSERT INTO morva_ger.historico_workflow (id_historico_workflow, codigo_tabela_base, chave, resposta, usuario, data,
  observacao)
SELECT row_number() OVER (ORDER BY o.numero_oc), 2, o.sequencial,
       CASE o.aprovado WHEN 'S' THEN 'A' ELSE 'R' END, 'MRIBEIRO',
       o.emissao + INTERVAL '1 day 11 hours',
       CASE WHEN o.aprovado = 'N' THEN 'VALORES ACIMA DO ORÇAMENTO DA MANUTENÇÃO.' END
  FROM w_oc o
 WHERE o.aprovado IS NOT NULL;

-- Instalments of each order from its payment condition; the last one takes
-- the rounding difference so that they add up to the order total.
INSERT INTO morva_mat.pagamento_compra (ano_processo, numero_processo, codigo_forma_pagamento, codigo_fornecedor,
  percentual_pagamento, data_vencimento, valor_parcela)
SELECT p.ano, p.numero, i.forma, o.fornecedor, i.pct,
       COALESCE(i.data_fixa, o.emissao + make_interval(days => CAST(i.dias AS int))),
       CASE WHEN i.n = i.qtde
            THEN oc.valor_total - COALESCE(SUM(ROUND(oc.valor_total * i.pct / 100, 2))
                                             OVER (PARTITION BY o.numero_oc ORDER BY i.n
                                                   ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0)
            ELSE ROUND(oc.valor_total * i.pct / 100, 2) END
  FROM w_oc o
  JOIN w_processo p ON p.numero = o.processo
  JOIN morva_mat.ordem_compra oc ON oc.ano_ordem_compra = o.ano_oc AND oc.numero_ordem_compra = o.numero_oc
  JOIN (SELECT ci.id_condicao_pagamento_compra AS condicao, ci.codigo_forma_pagamento AS forma,
               ci.percentual_pagamento AS pct, ci.data AS data_fixa, fp.dias,
               row_number() OVER (PARTITION BY ci.id_condicao_pagamento_compra ORDER BY fp.dias, ci.codigo_forma_pagamento) AS n,
               COUNT(*) OVER (PARTITION BY ci.id_condicao_pagamento_compra) AS qtde
          FROM morva_mat.condicao_pagamento_compra_item ci
          JOIN morva_mat.forma_pagamento fp ON fp.codigo_forma_pagamento = ci.codigo_forma_pagamento) i
    ON i.condicao = o.condicao;

------------------------------------------------------------------------------
-- Deliveries: one goods receipt per delivered order (amounts in reais at the
-- currency value of the opening date), and a few older receipts that show as
-- the last purchase of materials being quoted now.
------------------------------------------------------------------------------
CREATE TEMP TABLE w_nota AS
SELECT row_number() OVER (ORDER BY o.dia_entrega DESC, o.numero_oc) AS seq, o.numero_oc, o.ano_oc, o.empresa,
       o.fornecedor, pa.fator, CAST(CURRENT_DATE - o.dia_entrega AS timestamp(0)) AS data_entrada
  FROM w_oc o
  JOIN w_part pa ON pa.id_part = o.id_part
 WHERE o.entrega <> 'N';

-- Currency values of orders in other currencies, also when the quotation
-- itself did not convert.
UPDATE w_nota n
   SET fator = (SELECT v.valor FROM morva_fin.indice_valor v
                 WHERE v.codigo_indice = o.moeda AND v.data <= n.data_entrada
                 ORDER BY v.data DESC FETCH FIRST 1 ROW ONLY)
  FROM w_oc o
 WHERE o.numero_oc = n.numero_oc;

INSERT INTO morva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_fornecedor,
  data_emissao, data_entrada)
SELECT n.seq, 52000 + 17 * n.seq, n.empresa, n.fornecedor, n.data_entrada - INTERVAL '1 day', n.data_entrada
  FROM w_nota n;

INSERT INTO morva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
  codigo_unidade_medida, quantidade, quantidade_conversao, valor_unitario, valor_total)
SELECT row_number() OVER (ORDER BY n.seq, i.material), n.seq, i.material, i.und, i.recebida, i.recebida,
       ROUND(i.unitario * n.fator * (1 + i.ipi / 100), 4),
       ROUND(i.recebida * i.unitario * n.fator * (1 + i.ipi / 100), 2)
  FROM w_nota n
  JOIN w_item i ON i.numero_oc = n.numero_oc
 WHERE i.recebida > 0;

INSERT INTO morva_mat.ordem_compra_entregue (id_ordem_compra_entregue, ano_ordem_compra, numero_ordem_compra,
  sequencial_nota_entrada, data_entrega)
SELECT n.seq, n.ano_oc, n.numero_oc, n.seq, n.data_entrada + INTERVAL '10 hours'
  FROM w_nota n;

-- Older receipts without a purchase order of this module.
INSERT INTO morva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_fornecedor,
  data_emissao, data_entrada)
SELECT 100 + h.n, 48000 + 13 * h.n, h.empresa, h.fornecedor,
       CAST(CURRENT_DATE - h.dias - 1 AS timestamp(0)), CAST(CURRENT_DATE - h.dias AS timestamp(0))
  FROM (VALUES (1, 1, 109, 150), (2, 1, 109, 120), (3, 1, 103, 95), (4, 1, 111, 80), (5, 2, 113, 50),
               (6, 1, 108, 210)) AS h (n, empresa, fornecedor, dias);

INSERT INTO morva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
  codigo_unidade_medida, quantidade, quantidade_conversao, valor_unitario, valor_total)
SELECT 1000 + row_number() OVER (ORDER BY h.n, h.material), 100 + h.n, h.material, m.codigo_unidade_medida,
       h.qtd, h.qtd, h.unitario, ROUND(h.qtd * h.unitario, 2)
  FROM (VALUES (1, 30012, 2, 92.00), (2, 30014, 50, 17.90), (3, 10001, 100, 24.50), (4, 30022, 50, 5.90),
               (5, 60001, 5000, 4.20), (6, 30002, 8, 101.30), (6, 30004, 6, 40.20)) AS h (n, material, qtd, unitario)
  JOIN morva_mat.material m ON m.codigo_material = h.material;

-- The contactor request of the approved process carries a drawing for the
-- supplier; the order dispatch sends it along.
INSERT INTO morva_mat.solicitacao_compra_anexos (id_solicitacao_compra_anexos, ano_solicitacao, numero_solicitacao,
  nome_arquivo, observacao, anexo, enviar_fornecedor, usuario, data)
SELECT 2, s.ano_solicitacao, s.numero_solicitacao, 'FICHA_TECNICA_CONTATOR.TXT', 'FICHA TÉCNICA DO CONTATOR',
       convert_to('CONTATOR TRIPOLAR 25A - BOBINA 220VCA 60HZ - 1NA+1NF - CATEGORIA AC-3' || chr(10), 'UTF8'),
       1, 'JLIMA', s.data
  FROM morva_mat.solicitacao_compra s
 WHERE s.numero_solicitacao = 824
UNION ALL
SELECT 3, s.ano_solicitacao, s.numero_solicitacao, 'FOTO_PLACA_MOTOR.TXT', 'USO INTERNO - NÃO ENVIAR',
       convert_to('PLACA DE IDENTIFICAÇÃO DO CONTATOR ANTIGO' || chr(10), 'UTF8'),
       0, 'JLIMA', s.data
  FROM morva_mat.solicitacao_compra s
 WHERE s.numero_solicitacao = 824;

------------------------------------------------------------------------------
-- E-mails already queued for the ERP's mail service (and sent): the
-- invitations of the open quotation and the orders of the process awaiting
-- delivery.
------------------------------------------------------------------------------
INSERT INTO morva.notificacao (id_notificacao, id_processo_notificacao, data_criacao, usuario_criacao, tipo, remetente,
  destinatario, assunto, mensagem, enviado, data_envio, tabela, chave, codigo_empresa)
SELECT row_number() OVER (ORDER BY n.ordem, n.fornecedor), 2, n.criacao, n.usuario, 'E', 'compras@morva.example',
       (SELECT string_agg(e.email, ';' ORDER BY e.id_entidade_email) FROM morva_ven.entidade_email e
         WHERE e.id_entidade = f.id_entidade AND e.tipo_mail = 'CP'),
       n.assunto, n.mensagem, 1, n.criacao + INTERVAL '5 minutes', n.tabela, COALESCE(n.chave, f.id_entidade), n.empresa
  FROM (SELECT 1 AS ordem, pa.fornecedor, p.usuario, p.empresa, 'MORVA_MAT.PROCESSO_COMPRA' AS tabela,
               CAST(NULL AS numeric) AS chave,   -- the recipient's entity
               p.abertura + INTERVAL '10 hours' AS criacao,
               CONCAT('Solicitação de cotação - Processo ', p.ano, '/', p.numero, ' - MORVA ALIMENTOS S.A.') AS assunto,
               CONCAT('Prezado(a) ', fo.nome_vendedor, ',', chr(10), chr(10),
                      'A MORVA ALIMENTOS S.A. convida a ', fo.razao_social,
                      ' a apresentar proposta para os materiais do processo de compra ', p.ano, '/', p.numero,
                      ', relacionados no arquivo COTACAO.PDF.') AS mensagem
          FROM w_part pa
          JOIN w_processo p ON p.numero = pa.processo
          JOIN morva_mat.fornecedor fo ON fo.codigo_fornecedor = pa.fornecedor
         WHERE pa.processo = 101 AND pa.formato = 'E'
        UNION ALL
        SELECT 2, o.fornecedor, o.usuario, o.empresa, 'MORVA_MAT.ORDEM_COMPRA',
               CAST(CONCAT(o.ano_oc, o.numero_oc) AS numeric),
               o.emissao + INTERVAL '2 days 9 hours',
               CONCAT('Ordem de Compra ', o.ano_oc, '/', o.numero_oc, ' - MORVA ALIMENTOS S.A.'),
               CONCAT('Prezado(a) ', fo.nome_vendedor, ',', chr(10), chr(10),
                      'Segue em anexo a ordem de compra ', o.ano_oc, '/', o.numero_oc,
                      ', referente ao processo de compra ', p.ano, '/', p.numero, '.', chr(10),
                      'Arquivos anexos: ORDEM_COMPRA.PDF.')
          FROM w_oc o
          JOIN w_processo p ON p.numero = o.processo
          JOIN morva_mat.fornecedor fo ON fo.codigo_fornecedor = o.fornecedor
         WHERE o.processo = 108) n
  JOIN morva_mat.fornecedor f ON f.codigo_fornecedor = n.fornecedor;

ALTER TABLE morva_mat.cotacao_compra_material_log ENABLE TRIGGER tg_cotacao_compra_material_log_usuario;
ALTER TABLE morva_mat.hist_alt_cotacao_compra ENABLE TRIGGER tg_hist_alt_cotacao_compra_usuario;
ALTER TABLE morva.notificacao ENABLE TRIGGER tg_notificacao_usuario;
