-- Demo data (2 of 5): units, materials and stock, suppliers with their
-- entities, e-mail addresses, contracts and food-safety approvals, employees.

------------------------------------------------------------------------------
-- Units of measure
------------------------------------------------------------------------------
INSERT INTO morva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES
  ('UN',  'UNIDADE'),
  ('PC',  'PEÇA'),
  ('PAR', 'PAR'),
  ('JG',  'JOGO'),
  ('CX',  'CAIXA'),
  ('PCT', 'PACOTE'),
  ('FD',  'FARDO'),
  ('RL',  'ROLO'),
  ('KG',  'QUILOGRAMA'),
  ('L',   'LITRO'),
  ('GL',  'GALÃO 5 LITROS'),
  ('BB',  'BOMBONA 20 LITROS'),
  ('BD',  'BALDE'),
  ('TB',  'TAMBOR 200 LITROS'),
  ('SC',  'SACO'),
  ('M',   'METRO');

------------------------------------------------------------------------------
-- Families and groups of materials
------------------------------------------------------------------------------
INSERT INTO morva_mat.familia (codigo_familia, nome) VALUES
  (1, 'MATERIAIS DE ESCRITÓRIO'),
  (2, 'LIMPEZA E HIGIENE'),
  (3, 'MANUTENÇÃO INDUSTRIAL'),
  (4, 'EMBALAGENS'),
  (5, 'EQUIPAMENTOS DE PROTEÇÃO INDIVIDUAL'),
  (6, 'MATÉRIA-PRIMA ALIMENTÍCIA');

INSERT INTO morva_mat.grupo (codigo_familia, codigo_grupo, nome, codigo_conta_contabil) VALUES
  (1, 1, 'PAPELARIA',                      1141),
  (1, 2, 'SUPRIMENTOS DE INFORMÁTICA',     1141),
  (2, 1, 'PRODUTOS QUÍMICOS DE LIMPEZA',   1141),
  (2, 2, 'DESCARTÁVEIS',                   1141),
  (3, 1, 'ROLAMENTOS E TRANSMISSÃO',       1144),
  (3, 2, 'MATERIAL ELÉTRICO',              1144),
  (3, 3, 'FERRAMENTAS',                    1144),
  (4, 1, 'CAIXAS E PAPELÃO',               1143),
  (4, 2, 'FILMES E SACOS PLÁSTICOS',       1143),
  (5, 1, 'PROTEÇÃO INDIVIDUAL',            1141),
  (6, 1, 'INGREDIENTES SECOS',             1142),
  (6, 2, 'ÓLEOS E GORDURAS',               1142);

INSERT INTO morva_mat.alcada_especial (codigo_familia, codigo_grupo, codigo_condicoes_compra, imprime_condicoes) VALUES
  (6, 1, 4, 1),
  (6, 2, 4, 1),
  (5, 1, 5, 1);

------------------------------------------------------------------------------
-- Food-safety (BRC) material types and approval situations
------------------------------------------------------------------------------
INSERT INTO morva_mat.brc_tipo_material (id_tipo_material_brc, descricao) VALUES
  (1, 'INGREDIENTE'),
  (2, 'EMBALAGEM PRIMÁRIA (CONTATO COM ALIMENTO)'),
  (3, 'PRODUTO QUÍMICO DE USO EM ÁREA PRODUTIVA');

INSERT INTO morva_mat.brc_situacao_homologacao (id_situacao_homologacao, descricao) VALUES
  (1, 'VIGENTE'),
  (2, 'SUSPENSA'),
  (3, 'CANCELADA');

------------------------------------------------------------------------------
-- Warehouses, their addresses and stock identifications
------------------------------------------------------------------------------
INSERT INTO morva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome, ativo) VALUES
  (1, 1, 'ALMOXARIFADO CENTRAL',             1),
  (2, 1, 'ALMOXARIFADO DE MANUTENÇÃO',       1),
  (3, 2, 'ALMOXARIFADO CD ARAUCÁRIA',        1),
  (4, 2, 'ALMOXARIFADO DE MATÉRIA-PRIMA',    1),
  (9, 1, 'ALMOXARIFADO ANTIGO (DESATIVADO)', 0);

INSERT INTO morva_mat.endereco_almoxarifado (id_endereco_almoxarifado, codigo_almoxarifado, descricao) VALUES
  (1, 1, 'RUA A - PRATELEIRA 01'),
  (2, 1, 'RUA A - PRATELEIRA 02'),
  (3, 2, 'ARMÁRIO DE PEÇAS 01'),
  (4, 3, 'PORTA-PALETE 01'),
  (5, 4, 'CÂMARA SECA 01');

INSERT INTO morva_mat.identificacao (codigo_identificacao, descricao) VALUES
  (1, 'LOTE PADRÃO'),
  (2, 'LOTE CONTROLADO (BRC)');

------------------------------------------------------------------------------
-- Materials (stock unit, family and group, BRC type, minimum participants,
-- stock limits, lead time, entry taxes)
------------------------------------------------------------------------------
INSERT INTO morva_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_familia, codigo_grupo,
  id_tipo_material_brc, minimo_participante, codigo_almoxarifado, estoque_minimo, estoque_maximo, lead_time,
  icms_entrada, ipi_entrada, icms_saida, ipi_saida, ativo)
SELECT m.codigo, m.nome, m.und, m.fam, m.grp, m.brc, m.minimo,
       CASE WHEN m.fam = 3 THEN 2 WHEN m.fam = 6 THEN 4 ELSE 1 END,
       m.est_min, m.est_max, m.lead, m.icms, m.ipi, 0, 0, m.ativo
  FROM (VALUES
  -- papelaria
  (10001, 'PAPEL SULFITE A4 75G 210X297MM - PACOTE 500 FOLHAS', 'PCT', 1, 1, NULL, 2, 50,  300, 5,  18, 0,  1),
  (10002, 'CANETA ESFEROGRÁFICA AZUL PONTA MÉDIA 1.0MM',        'UN',  1, 1, NULL, 0, 100, 600, 5,  18, 10, 1),
  (10003, 'CANETA ESFEROGRÁFICA PRETA PONTA MÉDIA 1.0MM',       'UN',  1, 1, NULL, 0, 100, 600, 5,  18, 10, 1),
  (10004, 'LÁPIS PRETO Nº 2 SEXTAVADO',                        'UN',  1, 1, NULL, 0, 50,  300, 5,  18, 10, 1),
  (10005, 'GRAMPO PARA GRAMPEADOR 26/6 GALVANIZADO - CX 5000',  'CX',  1, 1, NULL, 0, 10,  60,  5,  18, 5,  1),
  (10006, 'PASTA SUSPENSA MARMORIZADA COM GRAMPO PLÁSTICO',     'UN',  1, 1, NULL, 0, 50,  400, 7,  18, 0,  1),
  (10007, 'BLOCO DE RECADO AUTOADESIVO 76X76MM AMARELO',        'UN',  1, 1, NULL, 0, 20,  150, 7,  18, 10, 1),
  (10008, 'ENVELOPE PARDO KRAFT 240X340MM',                    'UN',  1, 1, NULL, 0, 100, 1000,7,  18, 0,  1),
  (10009, 'CLIPS NIQUELADO 2/0 - CAIXA 100 UNIDADES',           'CX',  1, 1, NULL, 0, 10,  80,  5,  18, 5,  1),
  (10010, 'PERFURADOR DE PAPEL 2 FUROS CAPACIDADE 20 FOLHAS',   'UN',  1, 1, NULL, 0, 2,   10,  10, 18, 10, 1),
  -- informática
  (10020, 'TONER PARA IMPRESSORA LASER HP CF226A (26A)',        'UN',  1, 2, NULL, 2, 5,   30,  10, 18, 15, 1),
  (10021, 'CARTUCHO DE TINTA PRETA HP 664',                     'UN',  1, 2, NULL, 0, 5,   20,  10, 18, 15, 1),
  (10022, 'MOUSE ÓPTICO USB 1000 DPI',                         'UN',  1, 2, NULL, 0, 5,   30,  10, 18, 15, 1),
  (10023, 'TECLADO USB PADRÃO ABNT2',                          'UN',  1, 2, NULL, 0, 5,   30,  10, 18, 15, 1),
  (10024, 'PEN DRIVE 32GB USB 3.0',                             'UN',  1, 2, NULL, 0, 5,   20,  10, 18, 15, 1),
  (10025, 'CABO DE REDE UTP CAT6 AZUL',                        'M',   1, 2, NULL, 0, 100, 915, 15, 18, 10, 1),
  -- limpeza: químicos
  (20001, 'DETERGENTE NEUTRO CONCENTRADO',                     'L',   2, 1, NULL, 0, 40,  200, 5,  18, 0,  1),
  (20002, 'DESINFETANTE HOSPITALAR QUATERNÁRIO DE AMÔNIO',      'L',   2, 1, NULL, 0, 40,  200, 5,  18, 0,  1),
  (20003, 'ÁLCOOL ETÍLICO 70% INPM',                           'L',   2, 1, NULL, 0, 50,  300, 5,  18, 0,  1),
  (20004, 'SABONETE LÍQUIDO ANTISSÉPTICO ERVA-DOCE',           'L',   2, 1, NULL, 0, 20,  100, 5,  18, 0,  1),
  (20005, 'HIPOCLORITO DE SÓDIO 12%',                          'L',   2, 1, 3,    0, 100, 600, 7,  18, 0,  1),
  (20006, 'DESENGRAXANTE ALCALINO INDUSTRIAL',                 'L',   2, 1, 3,    0, 200, 1000,10, 18, 5,  1),
  -- limpeza: descartáveis
  (20010, 'PAPEL TOALHA INTERFOLHADO 2 DOBRAS - FARDO 1000 FOLHAS','FD', 2, 2, NULL, 0, 20,  120, 5,  18, 0,  1),
  (20011, 'PAPEL HIGIÊNICO ROLÃO FOLHA SIMPLES 300M',           'RL',  2, 2, NULL, 0, 48,  320, 5,  18, 0,  1),
  (20012, 'SACO PARA LIXO PRETO 100 LITROS',                   'UN',  2, 2, NULL, 0, 500, 3000,5,  18, 0,  1),
  (20013, 'COPO DESCARTÁVEL 200ML BRANCO',                     'UN',  2, 2, NULL, 0, 2500,15000,5, 18, 0,  1),
  (20014, 'LUVA NITRÍLICA DESCARTÁVEL TAMANHO M - CX 100',     'CX',  2, 2, NULL, 0, 20,  120, 7,  18, 0,  1),
  (20015, 'TOUCA DESCARTÁVEL SANFONADA BRANCA - PCT 100',      'PCT', 2, 2, NULL, 0, 30,  200, 7,  18, 0,  1),
  -- manutenção: rolamentos e transmissão
  (30001, 'ROLAMENTO RÍGIDO DE ESFERAS 6205 2RS',              'PC',  3, 1, NULL, 2, 10,  40,  7,  18, 5,  1),
  (30002, 'ROLAMENTO RÍGIDO DE ESFERAS 6308 ZZ',               'PC',  3, 1, NULL, 2, 6,   24,  7,  18, 5,  1),
  (30003, 'CORREIA EM V PERFIL A-42',                          'PC',  3, 1, NULL, 0, 10,  40,  5,  18, 5,  1),
  (30004, 'CORREIA EM V PERFIL B-60',                          'PC',  3, 1, NULL, 0, 6,   30,  5,  18, 5,  1),
  (30005, 'CORRENTE DE ROLOS ASA 60 SIMPLES',                  'M',   3, 1, NULL, 0, 5,   30,  15, 18, 5,  1),
  (30006, 'RETENTOR 45X62X8 NBR',                              'PC',  3, 1, NULL, 0, 10,  50,  7,  18, 5,  1),
  (30007, 'GRAXA DE LÍTIO EP2',                                'KG',  3, 1, NULL, 0, 20,  100, 5,  18, 5,  1),
  -- manutenção: elétrico
  (30010, 'CABO FLEXÍVEL 2,5MM² 750V AZUL',                    'M',   3, 2, NULL, 0, 100, 1000,5,  18, 5,  1),
  (30011, 'CABO FLEXÍVEL 4,0MM² 750V PRETO',                   'M',   3, 2, NULL, 0, 100, 1000,5,  18, 5,  1),
  (30012, 'DISJUNTOR TERMOMAGNÉTICO BIPOLAR 32A CURVA C',      'UN',  3, 2, NULL, 0, 4,   20,  7,  18, 10, 1),
  (30013, 'CONTATOR TRIPOLAR 25A BOBINA 220V',                 'UN',  3, 2, NULL, 0, 2,   10,  10, 18, 10, 1),
  (30014, 'LÂMPADA LED TUBULAR T8 18W 120CM 6500K',            'UN',  3, 2, NULL, 0, 25,  150, 7,  18, 10, 1),
  (30015, 'FITA ISOLANTE ANTICHAMA 19MM X 20M',                'RL',  3, 2, NULL, 0, 10,  60,  5,  18, 10, 1),
  (30016, 'MOTOR ELÉTRICO TRIFÁSICO 5CV 4 POLOS IP55',         'UN',  3, 2, NULL, 3, 0,   2,   30, 18, 0,  1),
  -- manutenção: ferramentas
  (30020, 'CHAVE COMBINADA 13MM CROMO VANÁDIO',                'PC',  3, 3, NULL, 0, 2,   10,  7,  18, 10, 1),
  (30021, 'JOGO DE CHAVES ALLEN 1,5 A 10MM - 9 PEÇAS',         'JG',  3, 3, NULL, 0, 1,   6,   7,  18, 10, 1),
  (30022, 'DISCO DE CORTE PARA AÇO 7" X 1/8" X 7/8"',          'UN',  3, 3, NULL, 0, 25,  150, 5,  18, 10, 1),
  (30023, 'BROCA DE AÇO RÁPIDO 8MM',                           'PC',  3, 3, NULL, 0, 5,   30,  5,  18, 10, 1),
  (30024, 'ALICATE UNIVERSAL 8" ISOLADO 1000V',                'PC',  3, 3, NULL, 0, 2,   10,  7,  18, 10, 1),
  -- embalagens
  (40001, 'CAIXA DE PAPELÃO ONDULADO 40X30X30CM PARDA',        'UN',  4, 1, NULL, 0, 500, 4000,10, 18, 0,  1),
  (40002, 'CAIXA DE PAPELÃO ONDULADO 60X40X40CM PARDA',        'UN',  4, 1, NULL, 0, 300, 2000,10, 18, 0,  1),
  (40003, 'CANTONEIRA DE PAPELÃO 50X50X1000MM',                'UN',  4, 1, NULL, 0, 200, 1500,10, 18, 0,  1),
  (40004, 'FITA ADESIVA TRANSPARENTE 48MM X 100M',             'RL',  4, 1, NULL, 0, 72,  500, 5,  18, 5,  1),
  (40010, 'FILME STRETCH 500MM X 25 MICRAS',                   'KG',  4, 2, NULL, 0, 100, 800, 7,  18, 5,  1),
  (40011, 'SACO PLÁSTICO PEAD ALIMENTÍCIO 30X40CM',            'KG',  4, 2, 2,    2, 50,  400, 10, 18, 5,  1),
  (40012, 'FILME PVC ESTICÁVEL ALIMENTÍCIO 38CM X 300M',       'RL',  4, 2, 2,    2, 10,  80,  10, 18, 5,  1),
  (40013, 'BOBINA PLÁSTICA PICOTADA ALIMENTÍCIA 40X60CM',      'KG',  4, 2, 2,    2, 30,  200, 10, 18, 5,  1),
  -- EPI
  (50001, 'LUVA DE VAQUETA CANO CURTO',                        'PAR', 5, 1, NULL, 0, 24,  200, 7,  18, 0,  1),
  (50002, 'ÓCULOS DE PROTEÇÃO LENTE INCOLOR ANTIEMBAÇANTE',    'UN',  5, 1, NULL, 0, 20,  100, 7,  18, 0,  1),
  (50003, 'PROTETOR AURICULAR TIPO PLUG DE SILICONE',           'PAR', 5, 1, NULL, 0, 100, 500, 7,  18, 0,  1),
  (50004, 'BOTINA DE SEGURANÇA COM BICO DE AÇO Nº 42',          'PAR', 5, 1, NULL, 0, 6,   40,  15, 18, 0,  1),
  (50005, 'CAPACETE DE SEGURANÇA ABA FRONTAL BRANCO',           'UN',  5, 1, NULL, 0, 10,  60,  10, 18, 0,  1),
  (50006, 'RESPIRADOR PFF2 SEM VÁLVULA',                       'UN',  5, 1, NULL, 0, 100, 800, 7,  18, 0,  1),
  (50007, 'AVENTAL DE PVC BRANCO 1,20M X 0,70M',               'UN',  5, 1, NULL, 0, 20,  120, 7,  18, 0,  1),
  (50008, 'LUVA DE RASPA CANO LONGO (FORA DE LINHA)',          'PAR', 5, 1, NULL, 0, 0,   0,   7,  18, 0,  0),
  -- matéria-prima
  (60001, 'AÇÚCAR CRISTAL',                                    'KG',  6, 1, 1,    2, 2000,12000,5, 7,  0,  1),
  (60002, 'FARINHA DE TRIGO TIPO 1',                           'KG',  6, 1, 1,    2, 5000,25000,5, 7,  0,  1),
  (60003, 'SAL REFINADO IODADO',                               'KG',  6, 1, 1,    2, 500, 3000,5,  7,  0,  1),
  (60004, 'AMIDO DE MILHO',                                    'KG',  6, 1, 1,    2, 500, 3000,7,  7,  0,  1),
  (60005, 'CACAU EM PÓ ALCALINO 10/12',                        'KG',  6, 1, 1,    2, 200, 1500,15, 12, 0,  1),
  (60010, 'ÓLEO DE SOJA REFINADO',                             'L',   6, 2, 1,    2, 1000,6000,5,  12, 0,  1),
  (60011, 'GORDURA VEGETAL HIDROGENADA',                       'KG',  6, 2, 1,    2, 500, 4000,7,  12, 0,  1),
  (60012, 'MARGARINA INDUSTRIAL 80% LIPÍDIOS',                 'KG',  6, 2, 1,    2, 300, 2000,7,  12, 0,  1)
  ) AS m (codigo, nome, und, fam, grp, brc, minimo, est_min, est_max, lead, icms, ipi, ativo);

-- Purchase units: 1 purchase unit = fator_conversao stock units.
INSERT INTO morva_mat.material_unidade_conversao (codigo_material, unidade_medida_conversao, fator_conversao) VALUES
  (10001, 'CX', 10),
  (10002, 'CX', 50),
  (10003, 'CX', 50),
  (10004, 'CX', 72),
  (10006, 'CX', 50),
  (10008, 'CX', 250),
  (10025, 'CX', 305),
  (20001, 'GL', 5),
  (20001, 'BB', 20),
  (20002, 'GL', 5),
  (20003, 'GL', 5),
  (20004, 'GL', 5),
  (20005, 'BB', 20),
  (20006, 'TB', 200),
  (20006, 'BB', 20),
  (20011, 'FD', 8),
  (20012, 'PCT', 100),
  (20013, 'CX', 2500),
  (20013, 'PCT', 100),
  (30007, 'BD', 20),
  (30010, 'RL', 100),
  (30011, 'RL', 100),
  (30014, 'CX', 25),
  (30022, 'CX', 25),
  (40001, 'FD', 25),
  (40002, 'FD', 20),
  (40004, 'CX', 36),
  (40010, 'RL', 4),
  (50003, 'CX', 100),
  (50006, 'CX', 20),
  (60001, 'SC', 50),
  (60002, 'SC', 25),
  (60003, 'SC', 25),
  (60004, 'SC', 25),
  (60005, 'SC', 25),
  (60010, 'BB', 20),
  (60011, 'CX', 25),
  (60012, 'BD', 15);

-- Stock records: every active material in its default warehouse; cleaning
-- material and packaging also at the distribution branch.
INSERT INTO morva_mat.estoque (id_estoque, codigo_material, codigo_almoxarifado, id_endereco_almoxarifado,
  codigo_identificacao, codigo_unidade_medida, estoque_minimo, estoque_maximo, ativo)
SELECT row_number() OVER (ORDER BY x.codigo_almoxarifado, x.codigo_material),
       x.codigo_material, x.codigo_almoxarifado,
       CASE x.codigo_almoxarifado WHEN 1 THEN 1 + CAST(x.codigo_material % 2 AS int)
                                  WHEN 2 THEN 3 WHEN 3 THEN 4 ELSE 5 END,
       CASE WHEN x.id_tipo_material_brc IS NOT NULL THEN 2 ELSE 1 END,
       x.codigo_unidade_medida, x.estoque_minimo, x.estoque_maximo, 1
  FROM (SELECT m.codigo_material, m.codigo_almoxarifado, m.id_tipo_material_brc,
               m.codigo_unidade_medida, m.estoque_minimo, m.estoque_maximo
          FROM morva_mat.material m
         WHERE m.ativo = 1
        UNION ALL
        SELECT m.codigo_material, 3, m.id_tipo_material_brc,
               m.codigo_unidade_medida, m.estoque_minimo / 2, m.estoque_maximo / 2
          FROM morva_mat.material m
         WHERE m.ativo = 1 AND m.codigo_familia IN (2, 4)) x;

-- Stock movement of the last six months, one row every 14 days per stock
-- record: a regular outflow, a replenishment every fourth period and the
-- resulting balance (never negative).
INSERT INTO morva_mat.saldo_estoque (codigo_material, codigo_almoxarifado, data_saldo,
  quantidade_entrada, quantidade_saida, quantidade_saldo)
SELECT s.codigo_material, s.codigo_almoxarifado, s.data_saldo, s.entrada, s.saida,
       s.inicial + SUM(s.entrada - s.saida) OVER (PARTITION BY s.codigo_material, s.codigo_almoxarifado
                                                  ORDER BY s.data_saldo)
  FROM (SELECT e.codigo_material, e.codigo_almoxarifado,
               CAST(CURRENT_DATE - 14 * (12 - k) AS timestamp(0)) AS data_saldo,
               GREATEST(e.estoque_maximo, 10) AS inicial,
               CASE WHEN k % 4 = 0 THEN ROUND(GREATEST(e.estoque_maximo, 10) * 0.5) ELSE 0 END AS entrada,
               ROUND(GREATEST(e.estoque_maximo, 10) * (0.04 + 0.01 * CAST(e.codigo_material % 5 AS int))
                     * (1 + k % 3)) AS saida
          FROM morva_mat.estoque e
         CROSS JOIN generate_series(0, 12) k) s;

------------------------------------------------------------------------------
-- Commercial entities and suppliers. Entities 1..9 are employees, 101..120
-- the suppliers (same number as the supplier code), 150 a carrier.
------------------------------------------------------------------------------
INSERT INTO morva_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, cgc, fone, fax, e_mail, ativa) VALUES
  (1, 1, 'ANA PAULA FERREIRA',    'ANA PAULA FERREIRA',    '123.456.789-09', '(41) 3333-1010', NULL, 'ana.ferreira@morva.example', 1),
  (2, 2, 'CARLOS EDUARDO SOUZA',  'CARLOS EDUARDO SOUZA',  '375.184.920-32', '(41) 3642-2010', NULL, 'carlos.souza@morva.example', 1),
  (3, 3, 'MARCOS RIBEIRO',        'MARCOS RIBEIRO',        NULL,             '(41) 3333-1002', NULL, 'marcos.ribeiro@morva.example', 1),
  (150, 150, 'TRANSPORTADORA RÁPIDO PARANÁ LTDA', 'RÁPIDO PARANÁ', '43.758.260/0001-33', '(41) 3210-5000', NULL, 'coleta@rapidoparana.example', 1);

CREATE TEMP TABLE seed_fornecedor (
  codigo numeric, razao varchar(100), fantasia varchar(100), cgc varchar(20), tipo varchar(1),
  ie varchar(20), endereco varchar(100), numero varchar(10), bairro varchar(60), cidade varchar(60),
  uf varchar(2), cep varchar(10), fone varchar(20), fax varchar(20), dominio varchar(60),
  vendedor varchar(100), situacao varchar(1), forma_envio varchar(1));

INSERT INTO seed_fornecedor VALUES
  (101, 'PAPELARIA CENTRAL COMÉRCIO DE MATERIAIS LTDA', 'PAPELARIA CENTRAL', '41.137.913/0001-31', 'J', '90311223-10',
   'RUA MARECHAL DEODORO', '630', 'CENTRO', 'CURITIBA', 'PR', '80010-010', '(41) 3222-4455', '(41) 3222-4456',
   'papelariacentral.example', 'JULIANA MARTINS', 'A', NULL),
  (102, 'OFFICE SUPRIMENTOS E INFORMÁTICA LTDA', 'OFFICE SUPRIMENTOS', '41.275.826/0001-40', 'J', '114.552.871.110',
   'AVENIDA PAULISTA', '1842', 'BELA VISTA', 'SÃO PAULO', 'SP', '01310-200', '(11) 3284-7000', NULL,
   'officesuprimentos.example', 'RICARDO GOMES', 'A', NULL),
  (103, 'DISTRIBUIDORA PARANÁ DE PAPÉIS LTDA', 'DP PAPÉIS', '41.413.739/0001-02', 'J', '90455781-02',
   'RUA GUAIRACÁ', '215', 'JARDIM BANDEIRANTES', 'LONDRINA', 'PR', '86020-300', '(43) 3321-8800', '(43) 3321-8801',
   'dppapeis.example', 'PATRÍCIA LOPES', 'A', 'F'),
  (104, 'TECNOSUL INFORMÁTICA LTDA', 'TECNOSUL', '41.551.652/0001-00', 'J', '255.123.456',
   'RUA BOCAIÚVA', '2125', 'CENTRO', 'FLORIANÓPOLIS', 'SC', '88015-530', '(48) 3224-1100', NULL,
   'tecnosul.example', 'DIEGO ANDRADE', 'A', NULL),
  (105, 'LIMPAMAX PRODUTOS DE LIMPEZA LTDA', 'LIMPAMAX', '41.689.565/0001-05', 'J', '90522341-55',
   'RUA JOÃO BETTEGA', '3100', 'PORTÃO', 'CURITIBA', 'PR', '81070-000', '(41) 3346-2200', NULL,
   'limpamax.example', 'SANDRA REGINA', 'A', NULL),
  (106, 'HIGIPLUS DESCARTÁVEIS EIRELI', 'HIGIPLUS', '41.827.478/0001-77', 'J', '90611230-44',
   'AVENIDA COLOMBO', '5790', 'ZONA 07', 'MARINGÁ', 'PR', '87020-000', '(44) 3025-6600', NULL,
   'higiplus.example', 'FÁBIO NUNES', 'A', NULL),
  (107, 'QUÍMICA BRASILEIRA INDUSTRIAL S.A.', 'QUIMIBRAS', '41.965.391/0001-66', 'J', '116.223.901.118',
   'RUA DOS QUÍMICOS', '88', 'VILA LEOPOLDINA', 'SÃO PAULO', 'SP', '05083-000', '(11) 3641-9900', '(11) 3641-9901',
   'quimibras.example', 'ROGÉRIO TAVARES', 'A', NULL),
  (108, 'ROLAMENTOS E TRANSMISSÕES DO SUL LTDA', 'ROLASUL', '42.103.304/0001-24', 'J', '096/0123456',
   'AVENIDA DOS ESTADOS', '1200', 'ANCHIETA', 'PORTO ALEGRE', 'RS', '90200-001', '(51) 3371-4400', NULL,
   'rolasul.example', 'MARCELO DIAS', 'A', NULL),
  (109, 'ELETRO FORTE MATERIAIS ELÉTRICOS LTDA', 'ELETROFORTE', '42.241.217/0001-33', 'J', '90733412-21',
   'RUA PEDRO GUSSO', '2470', 'CIDADE INDUSTRIAL', 'CURITIBA', 'PR', '81310-900', '(41) 3248-3300', NULL,
   'eletroforte.example', 'VANESSA CORREIA', 'A', NULL),
  (110, 'GLOBAL INDUSTRIAL SUPPLY INC.', 'GLOBAL SUPPLY', NULL, 'J', NULL,
   'NW 25TH STREET', '8200', 'DORAL', 'MIAMI', 'EX', '33122', '+1 305 555 0147', NULL,
   'globalsupply.example', 'JOHN PETERSON', 'A', NULL),
  (111, 'FERRAMENTAS MODELO COMÉRCIO LTDA', 'CASA DAS FERRAMENTAS', '42.379.130/0001-27', 'J', '062.334.512.0099',
   'AVENIDA DO CONTORNO', '9001', 'BARRO PRETO', 'BELO HORIZONTE', 'MG', '30110-064', '(31) 3295-1200', NULL,
   'casadasferramentas.example', 'PAULO HENRIQUE', 'A', NULL),
  (112, 'EUROTECH COMPONENTES INDUSTRIAIS GMBH', 'EUROTECH', NULL, 'J', NULL,
   'INDUSTRIESTRASSE', '14', 'HAFEN', 'HAMBURG', 'EX', '20457', '+49 40 5550 1800', NULL,
   'eurotech.example', 'KLAUS WEBER', 'A', NULL),
  (113, 'CEREALISTA VALE DO IGUAÇU LTDA', 'VALE DO IGUAÇU', '42.517.043/0001-99', 'J', '90844521-90',
   'RODOVIA BR-277', 'KM 122', 'DISTRITO INDUSTRIAL', 'PONTA GROSSA', 'PR', '84043-000', '(42) 3220-7700', NULL,
   'valedoiguacu.example', 'ADRIANA KOVALSKI', 'A', NULL),
  (114, 'MOINHO SANTA CLARA S.A.', 'MOINHO SANTA CLARA', '42.654.956/0001-57', 'J', '90866312-17',
   'RUA DO MOINHO', '400', 'JARDIM SANTA CLARA', 'PONTA GROSSA', 'PR', '84016-000', '(42) 3229-1500', NULL,
   'moinhosantaclara.example', 'EDUARDO KLEIN', 'A', NULL),
  (115, 'EMBALAGENS PLASTISUL LTDA', 'PLASTISUL', '42.792.869/0001-66', 'J', '255.987.654',
   'RUA DOS PLÁSTICOS', '77', 'DISTRITO INDUSTRIAL', 'JOINVILLE', 'SC', '89219-500', '(47) 3433-5500', NULL,
   'plastisul.example', 'CRISTIANE BECKER', 'A', NULL),
  (116, 'ÓLEOS VEGETAIS CAMPOS GERAIS LTDA', 'CAMPOS GERAIS', '42.930.782/0001-08', 'J', '90877654-30',
   'AVENIDA DAS INDÚSTRIAS', '2000', 'BOA VISTA', 'PONTA GROSSA', 'PR', '84072-000', '(42) 3238-4000', NULL,
   'camposgerais.example', 'LUIZ CARLOS', 'A', NULL),
  (117, 'SEGURANÇA TOTAL EPI LTDA', 'SEGURANÇA TOTAL', '43.068.695/0001-56', 'J', '90912345-06',
   'RUA ANNE FRANK', '3800', 'BOQUEIRÃO', 'CURITIBA', 'PR', '81650-020', '(41) 3286-9100', NULL,
   'segurancatotal.example', 'MÔNICA FREITAS', 'A', NULL),
  (118, 'PROTEGE EQUIPAMENTOS DE PROTEÇÃO LTDA', 'PROTEGE EPI', '43.206.608/0001-80', 'J', '244.776.512.112',
   'RUA BARÃO DE JAGUARA', '1481', 'CENTRO', 'CAMPINAS', 'SP', '13015-002', '(19) 3231-4400', NULL,
   'protegeepi.example', 'ANDRÉ LUIZ', 'A', NULL),
  (119, 'JOSÉ CARLOS MENDES', 'MENDES MANUTENÇÃO', '529.982.247-25', 'F', 'ISENTO',
   'RUA CORONEL DULCÍDIO', '55', 'BATEL', 'CURITIBA', 'PR', '80420-170', '(41) 99988-7766', NULL,
   'mendesmanutencao.example', 'JOSÉ CARLOS MENDES', 'A', 'F'),
  (120, 'EMBALAGENS ONDULADAS BOA VISTA LTDA', 'ONDUBOA', '43.344.521/0001-79', 'J', '90988877-12',
   'RUA ANTÔNIO RAPOSO', '902', 'BOA VISTA', 'CURITIBA', 'PR', '82560-000', '(41) 3256-1800', NULL,
   'onduboa.example', 'SÍLVIA ROCHA', 'B', NULL);

INSERT INTO morva_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, cgc, fone, fax, e_mail, ativa)
SELECT f.codigo, f.codigo, f.razao, f.fantasia, f.cgc, f.fone, f.fax, CONCAT('vendas@', f.dominio), 1
  FROM seed_fornecedor f;

INSERT INTO morva_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, cgc, tipo_pessoa,
  inscricao_estadual, endereco, numero, bairro, cidade, uf, cep, fone, fax, e_mail, nome_vendedor,
  id_entidade, situacao, forma_envio_cotacao)
SELECT f.codigo, f.razao, f.fantasia, f.cgc, f.tipo, f.ie, f.endereco, f.numero, f.bairro, f.cidade,
       f.uf, f.cep, f.fone, f.fax, CONCAT('vendas@', f.dominio), f.vendedor, f.codigo, f.situacao, f.forma_envio
  FROM seed_fornecedor f;

-- What each entity is: employees (7), suppliers (3), a supplier that is also
-- a client (1), the carrier (4).
INSERT INTO morva_ven.entidade_relacionamento (id_entidade, codigo_tipo_relacionamento)
SELECT e.id_entidade, 7 FROM morva_ven.entidade e WHERE e.id_entidade < 100
UNION ALL
SELECT f.codigo, 3 FROM seed_fornecedor f
UNION ALL
SELECT 101, 1
UNION ALL
SELECT 150, 4;

INSERT INTO morva_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, fone, fax, e_mail)
VALUES (5001, 101, 'PAPELARIA CENTRAL COMÉRCIO DE MATERIAIS LTDA', 'PAPELARIA CENTRAL', '(41) 3222-4455',
        '(41) 3222-4456', 'vendas@papelariacentral.example');

INSERT INTO morva_ven.transportadora (codigo_transportadora, id_entidade, razao_social, telefone, fax)
VALUES (1, 150, 'TRANSPORTADORA RÁPIDO PARANÁ LTDA', '(41) 3210-5000', NULL);

-- E-mail addresses: purchasing (CP) contacts of every supplier but 119, which
-- only has a finance address; the buyers' own addresses are the senders they
-- may choose.
INSERT INTO morva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
SELECT row_number() OVER (ORDER BY x.id_entidade, x.ordem), x.id_entidade, x.tipo_mail, x.email
  FROM (SELECT f.codigo AS id_entidade, 1 AS ordem, 'CP' AS tipo_mail, CONCAT('vendas@', f.dominio) AS email
          FROM seed_fornecedor f WHERE f.codigo <> 119
        UNION ALL
        SELECT f.codigo, 2, 'CP', CONCAT('cotacao@', f.dominio)
          FROM seed_fornecedor f WHERE f.codigo IN (103, 105, 108, 109, 113)
        UNION ALL
        SELECT f.codigo, 3, 'FI', CONCAT('financeiro@', f.dominio)
          FROM seed_fornecedor f
        UNION ALL
        SELECT 1, 1, 'CP', 'ana.ferreira@morva.example'
        UNION ALL
        SELECT 1, 2, 'PE', 'ana.paula.ferreira@morva.example'
        UNION ALL
        SELECT 2, 1, 'CP', 'carlos.souza@morva.example'
        UNION ALL
        SELECT 3, 1, 'PE', 'marcos.ribeiro@morva.example') x;

-- Suppliers linked to materials (with their own name of the material) and to
-- families and groups: the participant picker suggests them.
INSERT INTO morva_mat.material_fornecedor (codigo_material, codigo_fornecedor, nome_material) VALUES
  (10001, 101, 'PAPEL A4 SULFITE 75G RESMA 500F'),
  (10001, 103, 'PAPEL OFFICE A4 75G PCT C/500'),
  (10020, 102, 'TONER COMPATÍVEL 26A 3.100 PÁGINAS'),
  (10020, 104, NULL),
  (30001, 108, 'ROLAMENTO 6205-2RS1'),
  (30001, 110, 'BALL BEARING 6205-2RS'),
  (30002, 108, 'ROLAMENTO 6308-2Z'),
  (30002, 112, 'RILLENKUGELLAGER 6308-2Z'),
  (30003, 108, 'CORREIA CLÁSSICA A42'),
  (30012, 109, 'MINIDISJUNTOR 2P 32A C'),
  (30014, 109, 'TUBULAR LED T8 18W LUZ DO DIA'),
  (60001, 113, 'AÇÚCAR CRISTAL TIPO 1 SACA 50KG'),
  (60002, 114, 'FARINHA DE TRIGO ESPECIAL TIPO 1');

INSERT INTO morva_mat.grupo_fornecedor (codigo_familia, codigo_grupo, codigo_fornecedor) VALUES
  (1, 1, 101), (1, 1, 102), (1, 1, 103),
  (1, 2, 102), (1, 2, 104),
  (2, 1, 105), (2, 1, 107),
  (2, 2, 105), (2, 2, 106),
  (3, 1, 108), (3, 1, 110), (3, 1, 112),
  (3, 2, 109), (3, 2, 110), (3, 2, 112),
  (3, 3, 111), (3, 3, 119),
  (4, 1, 103), (4, 1, 120),
  (4, 2, 115),
  (5, 1, 117), (5, 1, 118),
  (6, 1, 113), (6, 1, 114),
  (6, 2, 113), (6, 2, 116);

-- Food-safety approvals: 113 and 114 current, 115 expired, 116 suspended.
INSERT INTO morva_mat.brc_homolog_fornecedor (id_homolog_fornecedor, codigo_fornecedor, data_inicial, data_final,
  id_situacao_homologacao)
VALUES
  (1, 113, CAST(CURRENT_DATE - 400 AS timestamp(0)), CAST(CURRENT_DATE - 35 AS timestamp(0)), 1),
  (2, 113, CAST(CURRENT_DATE - 35 AS timestamp(0)),  CAST(CURRENT_DATE + 330 AS timestamp(0)), 1),
  (3, 114, CAST(CURRENT_DATE - 120 AS timestamp(0)), CAST(CURRENT_DATE + 245 AS timestamp(0)), 1),
  (4, 115, CAST(CURRENT_DATE - 370 AS timestamp(0)), CAST(CURRENT_DATE - 5 AS timestamp(0)), 1),
  (5, 116, CAST(CURRENT_DATE - 200 AS timestamp(0)), CAST(CURRENT_DATE + 165 AS timestamp(0)), 2);

INSERT INTO morva_mat.brc_homolog_fornec_material (id_homolog_fornec_material, id_homolog_fornecedor, id_tipo_material_brc)
VALUES
  (1, 1, 1),
  (2, 2, 1),
  (3, 2, 2),
  (4, 3, 1),
  (5, 4, 2),
  (6, 5, 1);

------------------------------------------------------------------------------
-- Supplier contracts: ROLASUL (current, bearings and belts), DP PAPÉIS
-- (current, paper and boxes), HIGIPLUS (expired), VALE DO IGUAÇU (branch).
------------------------------------------------------------------------------
INSERT INTO morva_mat.contrato_fornecedor (id_contrato_fornecedor, codigo_fornecedor, codigo_empresa, data_inicial,
  data_validade, tipo_frete, prazo_entrega, id_condicao_pagamento_compra, sequencial_local_entrega, observacao)
VALUES
  (1, 108, 1, CAST(CURRENT_DATE - 90 AS timestamp(0)),  CAST(CURRENT_DATE + 275 AS timestamp(0)), 'C', 7,  3, 2,
   'CONTRATO DE FORNECIMENTO ANUAL DE ROLAMENTOS E CORREIAS.'),
  (2, 103, 1, CAST(CURRENT_DATE - 30 AS timestamp(0)),  CAST(CURRENT_DATE + 150 AS timestamp(0)), 'C', 5,  2, 1,
   'PREÇOS FIXOS PARA PAPEL A4 E CAIXAS DE PAPELÃO.'),
  (3, 106, 1, CAST(CURRENT_DATE - 400 AS timestamp(0)), CAST(CURRENT_DATE - 35 AS timestamp(0)),  'F', 10, 2, 1,
   'CONTRATO ENCERRADO.'),
  (4, 113, 2, CAST(CURRENT_DATE - 60 AS timestamp(0)),  CAST(CURRENT_DATE + 120 AS timestamp(0)), 'C', 3,  3, 4,
   'AÇÚCAR CRISTAL - ENTREGAS SEMANAIS.');

INSERT INTO morva_mat.contrato_fornecedor_item (id_contrato_fornecedor_item, id_contrato_fornecedor, codigo_material,
  valor_unitario, valor_imposto)
VALUES
  (1, 1, 30001, 38.90, 5),
  (2, 1, 30003, 27.50, 5),
  (3, 1, 30002, 96.00, 5),
  (4, 2, 10001, 24.90, 0),
  (5, 2, 40001, 3.85,  0),
  (6, 3, 20013, 0.045, 0),
  (7, 4, 60001, 4.35,  0);

------------------------------------------------------------------------------
-- Employees: the two demo buyers (their database user names) and the
-- requesters of purchase requests.
------------------------------------------------------------------------------
INSERT INTO morva_rh.funcionario (codigo_funcionario, nome, username, id_entidade, permite_prorrogar_entr_venc) VALUES
  (1,  'ANA PAULA FERREIRA',     'COMPRADOR1', 1, 1),
  (2,  'CARLOS EDUARDO SOUZA',   'COMPRADOR2', 2, 0),
  (3,  'MARCOS RIBEIRO',         'MRIBEIRO',   3, 0),
  (10, 'JOÃO BATISTA LIMA',      'JLIMA',      NULL, 0),
  (11, 'MARIA HELENA COSTA',     'MCOSTA',     NULL, 0),
  (12, 'ROBERTO ALVES',          'RALVES',     NULL, 0),
  (13, 'FERNANDA OLIVEIRA',      'FOLIVEIRA',  NULL, 0),
  (14, 'LUCAS PEREIRA',          'LPEREIRA',   NULL, 0),
  (15, 'BEATRIZ SANTOS',         'BSANTOS',    NULL, 0);

-- Maintenance work orders served by some requests.
INSERT INTO morva_mat.ordem_servico (sequencial_ordem_servico, descricao) VALUES
  (7001, 'TROCA DE ROLAMENTOS DA EXTRUSORA 02'),
  (7002, 'REVISÃO DO QUADRO ELÉTRICO DA LINHA DE MASSAS'),
  (7003, 'MANUTENÇÃO PREVENTIVA DO FORNO CONTÍNUO');

------------------------------------------------------------------------------
-- Supplier credits from returned goods: LIMPAMAX has one pending credit that
-- is partly used and one fully identified; GLOBAL SUPPLY one pending credit in
-- dollars.
------------------------------------------------------------------------------
INSERT INTO morva_mat.nota_saida (sequencial_nota_saida, numero_nota_saida, codigo_empresa, codigo_indice, data_emissao)
VALUES
  (1, 4501, 1, 1, CAST(CURRENT_DATE - 40 AS timestamp(0))),
  (2, 4388, 1, 1, CAST(CURRENT_DATE - 100 AS timestamp(0))),
  (3, 4620, 1, 2, CAST(CURRENT_DATE - 15 AS timestamp(0)));

INSERT INTO morva_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida) VALUES
  (1, 1), (2, 2), (3, 3);

INSERT INTO morva_fin.credito_pagar (id_credito_pagar, codigo_fornecedor, data, valor, codigo_tipo_baixa,
  id_nota_devolucao, data_identificacao, usuario_identificacao)
VALUES
  (1, 105, CAST(CURRENT_DATE - 40 AS timestamp(0)), 1500.00, 3, 1, NULL, NULL),
  (2, 105, CAST(CURRENT_DATE - 100 AS timestamp(0)), 300.00, 3, 2,
   CAST(CURRENT_DATE - 60 AS timestamp(0)), 'MRIBEIRO'),
  (3, 110, CAST(CURRENT_DATE - 15 AS timestamp(0)), 800.00, 3, 3, NULL, NULL);

INSERT INTO morva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo,
  codigo_barras, sequencial_especie_titulo, data_emissao, data_vencimento, valor)
VALUES
  (1, 1, 105, '88123/1', NULL, 1, CAST(CURRENT_DATE - 20 AS timestamp(0)), CAST(CURRENT_DATE - 5 AS timestamp(0)), 2300.00),
  (2, 1, 105, '85540/1', NULL, 1, CAST(CURRENT_DATE - 80 AS timestamp(0)), CAST(CURRENT_DATE - 60 AS timestamp(0)), 980.00);

INSERT INTO morva_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa, data,
  valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2,
  conta_acrescimo1, conta_acrescimo2, conta_desconto1, conta_desconto2)
VALUES
  (1, 1, 2, CAST(CURRENT_DATE - 5 AS timestamp(0)), 400.00, 400.00, 0, 0, 0, 0, NULL, NULL, NULL, NULL),
  (2, 2, 2, CAST(CURRENT_DATE - 60 AS timestamp(0)), 310.00, 300.00, 0, 0, 10.00, 0, NULL, NULL, 3105, NULL);

INSERT INTO morva_fin.credito_pagar_identificado (id_credito_pagar_identificado, id_credito_pagar, id_pagamento_fatura)
VALUES (1, 1, 1), (2, 2, 2);
