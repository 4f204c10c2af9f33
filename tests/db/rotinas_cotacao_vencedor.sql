-- Winners of a quotation: apurar_vencedor (lowest converted total per
-- material, conversion at the index of the opening date, ties, several
-- winners, BRC approvals, refusals), cancelar_apuracao_vencedor,
-- mudar_vencedor and adicionar_vencedor.
\set ON_ERROR_STOP 1

\ir comum.psql

INSERT INTO morva_fis.empresa (codigo_empresa, razao_social) VALUES (961, 'EMPRESA TESTE VENCEDOR');
-- The buyer may see the test company.
INSERT INTO morva.permissao_empresa (usuario, codigo_empresa) VALUES ('COMPRADOR1', 961);
INSERT INTO morva_mat.parametro_materiais (id_parametro_materiais, codigo_empresa, permite_varios_vencedores,
  utiliza_normativa_brc) VALUES (9961, 961, 0, 0);
INSERT INTO morva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'REAL', 'R$') ON CONFLICT DO NOTHING;
INSERT INTO morva_fin.indice (codigo_indice, descricao, cifra) VALUES (996, 'DOLAR TESTE', 'US$');
-- 5.0 on the opening day (16/01/2024), 6.0 from the 20th.
INSERT INTO morva_fin.indice_valor (codigo_indice, data, valor) VALUES (996, '2024-01-10', 5.0), (996, '2024-01-20', 6.0);
INSERT INTO morva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('VUN', 'UNIDADE');
INSERT INTO morva_mat.brc_tipo_material (id_tipo_material_brc, descricao) VALUES (9961, 'TIPO BRC TESTE');
INSERT INTO morva_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES
  (996001, 'MATERIAL A', 'VUN'), (996002, 'MATERIAL B', 'VUN'), (996003, 'MATERIAL C', 'VUN'),
  (996004, 'MATERIAL D', 'VUN');
INSERT INTO morva_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia) VALUES
  (996101, 'PRIMEIRO LTDA', NULL), (996102, 'IMPORTADOR LTDA', 'Importador'), (996103, 'TERCEIRO LTDA', 'Terceiro');

INSERT INTO morva_mat.processo_compra (ano_processo, numero_processo, data_abertura, codigo_empresa)
  VALUES (1996, 1, '2024-01-16', 961);
INSERT INTO morva_mat.cotacao_compra (id_cotacao_compra, ano_processo, numero_processo) VALUES (99601, 1996, 1);
-- Participant 2 quotes in dollars; every proposal is closed.
INSERT INTO morva_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor, id_cotacao_compra,
  codigo_fornecedor, ordem, codigo_moeda, valor_total, encerrada) VALUES
  (99611, 99601, 996101, 1, 1,   1340, 1),
  (99612, 99601, 996102, 2, 996, 210,  1),
  (99613, 99601, 996103, 3, 1,   380,  1);
-- Item totals (participant 2 in dollars):
--   A: 520 | 100 (500 at 5.0, 600 at 6.0) | 0
--   B: 520 | 110 (550 at 5.0)             | 0
--   C: 300 | 0                            | 300  (a tie)
--   D: 0   | 0                            | 80
INSERT INTO morva_mat.cotacao_compra_material (id_cotacao_compra_material, id_cotacao_compra_fornecedor,
  codigo_material, quantidade, quantidade_compra, valor_total) VALUES
  (996111, 99611, 996001, 10, 10, 520), (996121, 99612, 996001, 10, 10, 100), (996131, 99613, 996001, 10, 10, 0),
  (996112, 99611, 996002, 10, 10, 520), (996122, 99612, 996002, 10, 10, 110), (996132, 99613, 996002, 10, 10, 0),
  (996113, 99611, 996003, 10, 10, 300), (996123, 99612, 996003, 10, 10, 0),   (996133, 99613, 996003, 10, 10, 300),
  (996114, 99611, 996004, 10, 10, 0),   (996124, 99612, 996004, 10, 10, 0),   (996134, 99613, 996004, 10, 10, 80);

-- Winners as "material:slot" in material and slot order.
CREATE VIEW pg_temp.vencedores AS
SELECT string_agg(CONCAT(right(CAST(m.codigo_material AS text), 1), ':', f.ordem), ' '
                  ORDER BY m.codigo_material, f.ordem) AS lista
  FROM morva_mat.cotacao_compra_material m
  JOIN morva_mat.cotacao_compra_fornecedor f ON f.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor
 WHERE f.id_cotacao_compra = 99601 AND m.vencedor = 1;

-- Refusals before any winner is set.
DO $$
DECLARE
  m text;
BEGIN
  -- a proposal still open (the supplier's trade name, upper case)
  UPDATE morva_mat.cotacao_compra_fornecedor SET encerrada = 0 WHERE id_cotacao_compra_fornecedor = 99613;
  m := pg_temp.erro($c$CALL pkg_cotacao_compra.apurar_vencedor(99601, '2024-01-16', 'S')$c$);
  ASSERT m = 'Os participantes (TERCEIRO) ainda não encerraram a cotação !', m;
  UPDATE morva_mat.cotacao_compra_fornecedor SET encerrada = 1 WHERE id_cotacao_compra_fornecedor = 99613;

  -- a material nobody priced
  UPDATE morva_mat.cotacao_compra_material SET valor_total = 0 WHERE codigo_material = 996004;
  m := pg_temp.erro($c$CALL pkg_cotacao_compra.apurar_vencedor(99601, '2024-01-16', 'S')$c$);
  ASSERT m = 'ATENÇÃO: Não foi digitado valor em nenhuma cotação para o material MATERIAL D.', m;
  UPDATE morva_mat.cotacao_compra_material SET valor_total = 80 WHERE id_cotacao_compra_material = 996134;

  -- minimum participants: the largest participant total (1340) lies in
  -- 0..10000, which needs 4; 3 participants priced
  INSERT INTO morva_mat.parametro_cotacao_participante (id_parametro_materiais, valor_inicial, valor_final,
    quantidade_participante) VALUES (9961, 0, 10000, 4), (9961, 10000.01, 99999999, 9);
  m := pg_temp.erro($c$CALL pkg_cotacao_compra.apurar_vencedor(99601, '2024-01-16', 'S')$c$);
  ASSERT m = 'ATENÇÃO. De acordo com o valor das cotações deste processo será necessário haver 4 fornecedores participantes. Por favor, adicione mais participantes ao processo para prosseguir', m;
  UPDATE morva_mat.parametro_cotacao_participante SET quantidade_participante = 3
   WHERE id_parametro_materiais = 9961 AND valor_inicial = 0;

  ASSERT (SELECT lista FROM pg_temp.vencedores) IS NULL, 'refusals set no winner';
END $$;

-- Determination as a buyer, with the values as untyped text: per material the
-- lowest total converted at the index of the opening date; rows without a
-- price never win; a tie goes to the first slot.
SET SESSION AUTHORIZATION comprador1;
CALL pkg_cotacao_compra.apurar_vencedor('99601', '16/01/2024', 'S');
RESET SESSION AUTHORIZATION;
DO $$
BEGIN
  ASSERT (SELECT lista FROM pg_temp.vencedores) = '1:2 2:1 3:1 4:3', (SELECT lista FROM pg_temp.vencedores);
  ASSERT pg_temp.erro($c$CALL pkg_cotacao_compra.apurar_vencedor(99601, '2024-01-16', 'S')$c$)
         = 'O vencedor do processo 1996/1 já foi apurado.', 'determined once';
END $$;

-- Cancelling leaves no winner; then variations of the comparison.
SET SESSION AUTHORIZATION comprador1;
CALL pkg_cotacao_compra.cancelar_apuracao_vencedor('99601');
RESET SESSION AUTHORIZATION;
CREATE TEMP TABLE caso_apuracao (descricao text, data_base timestamp, converter text, varios numeric,
                                 esperado text);
INSERT INTO caso_apuracao VALUES
  ('not converting: amounts as stored',          '2024-01-16', 'N',  0, '1:2 2:2 3:1 4:3'),
  ('index of a later day given',                 '2024-01-25', 'S',  0, '1:1 2:1 3:1 4:3'),
  ('no date: the opening date of the process',   NULL,         'S',  0, '1:2 2:1 3:1 4:3'),
  ('no flag: converts, the currencies differ',   '2024-01-16', NULL, 0, '1:2 2:1 3:1 4:3'),
  ('several winners allowed: the whole tie wins', '2024-01-16', 'S', 1, '1:2 2:1 3:1 3:3 4:3');
DO $$
DECLARE
  r record; obtido text; falhas text := '';
BEGIN
  FOR r IN SELECT * FROM caso_apuracao LOOP
    UPDATE morva_mat.parametro_materiais SET permite_varios_vencedores = r.varios WHERE codigo_empresa = 961;
    CALL pkg_cotacao_compra.apurar_vencedor(99601, r.data_base, r.converter);
    obtido := (SELECT lista FROM pg_temp.vencedores);
    IF obtido IS DISTINCT FROM r.esperado THEN
      falhas := falhas || format(E'\n  %s: expected %s, got %s', r.descricao, r.esperado, obtido);
    END IF;
    CALL pkg_cotacao_compra.cancelar_apuracao_vencedor(99601);
    IF (SELECT lista FROM pg_temp.vencedores) IS NOT NULL THEN
      falhas := falhas || format(E'\n  %s: winners left after cancelling', r.descricao);
    END IF;
  END LOOP;
  IF falhas <> '' THEN
    RAISE EXCEPTION 'wrong winners:%', falhas;
  END IF;
END $$;

-- BRC rules of the company: A and B are tracked; only participant 2 holds a
-- current approval covering their type, participant 3's approval of the type
-- expired. B goes to the approved supplier although it is dearer; tracked D,
-- priced only by participant 3, gets no winner; untracked C is unaffected.
UPDATE morva_mat.parametro_materiais SET utiliza_normativa_brc = 1, permite_varios_vencedores = 0
 WHERE codigo_empresa = 961;
UPDATE morva_mat.material SET id_tipo_material_brc = 9961 WHERE codigo_material IN (996001, 996002, 996004);
INSERT INTO morva_mat.brc_situacao_homologacao (id_situacao_homologacao, descricao)
  VALUES (91, 'VIGENTE') ON CONFLICT DO NOTHING;
INSERT INTO morva_mat.brc_homolog_fornecedor (id_homolog_fornecedor, codigo_fornecedor, data_inicial, data_final,
  id_situacao_homologacao) VALUES
  (99691, 996102, CURRENT_DATE - 30, CURRENT_DATE + 30, 91),
  (99692, 996103, CURRENT_DATE - 60, CURRENT_DATE - 1, 91);
INSERT INTO morva_mat.brc_homolog_fornec_material (id_homolog_fornecedor, id_tipo_material_brc)
  VALUES (99691, 9961), (99692, 9961);
CALL pkg_cotacao_compra.apurar_vencedor(99601, '2024-01-16', 'S');
DO $$
BEGIN
  ASSERT (SELECT lista FROM pg_temp.vencedores) = '1:2 2:2 3:1', (SELECT lista FROM pg_temp.vencedores);
END $$;
CALL pkg_cotacao_compra.cancelar_apuracao_vencedor(99601);
UPDATE morva_mat.parametro_materiais SET utiliza_normativa_brc = 0 WHERE codigo_empresa = 961;
CALL pkg_cotacao_compra.apurar_vencedor(99601, '2024-01-16', 'S');

-- mudar_vencedor: the winner of A moves from slot 2 to slot 1; both changes
-- are logged with the justification and the buyer.
SET SESSION AUTHORIZATION comprador1;
CALL pkg_cotacao_compra_material.mudar_vencedor('99601', '99611', '996001', 'Prazo de entrega menor do fornecedor 1');
RESET SESSION AUTHORIZATION;
DO $$
DECLARE
  m text;
BEGIN
  ASSERT (SELECT lista FROM pg_temp.vencedores) = '1:1 2:1 3:1 4:3', (SELECT lista FROM pg_temp.vencedores);
  ASSERT (SELECT string_agg(CONCAT(id_cotacao_compra_material, ' ', nome_campo, ' ', valor_anterior, '>', valor_atual,
                                   ' ', usuario, ' ', observacao), '; ' ORDER BY id_cotacao_compra_material)
            FROM morva_mat.cotacao_compra_material_log WHERE id_cotacao_compra_material IN (996111, 996121, 996131)
              AND nome_campo = 'VENCEDOR')
       = '996111 VENCEDOR 0>1 COMPRADOR1 Prazo de entrega menor do fornecedor 1; '
         '996121 VENCEDOR 1>0 COMPRADOR1 Prazo de entrega menor do fornecedor 1', 'winner change logged';

  m := pg_temp.erro($c$CALL pkg_cotacao_compra_material.mudar_vencedor(99601, 99613, 996001, 'Justificativa suficiente')$c$);
  ASSERT m = 'Este fornecedor não poderá ser o vencedor, pois não foram digitados os valores para o mesmo !', m;
  m := pg_temp.erro($c$CALL pkg_cotacao_compra_material.mudar_vencedor(99601, 99612, 996001, '   ')$c$);
  ASSERT m = 'É necessário informar a justificativa!', m;
  ASSERT (SELECT lista FROM pg_temp.vencedores) = '1:1 2:1 3:1 4:3', 'refused changes change nothing';
END $$;

-- adicionar_vencedor: the ticked participants (key 0) win A, the unticked
-- (key 2) do not; several winners only when the company allows them; every
-- winner must have priced the material.
CREATE FUNCTION pg_temp.marca(marcados numeric[], desmarcados numeric[]) RETURNS void
LANGUAGE sql AS $$
  DELETE FROM morva.clausula_in WHERE chave IN (0, 1, 2);
  INSERT INTO morva.clausula_in (chave, numero) SELECT 0, unnest(marcados);
  INSERT INTO morva.clausula_in (chave, numero) SELECT 2, unnest(desmarcados);
$$;
DO $$
DECLARE
  m text;
BEGIN
  PERFORM pg_temp.marca(ARRAY[99611, 99612], ARRAY[99613]);
  m := pg_temp.erro($c$CALL pkg_cotacao_compra_material.adicionar_vencedor(99601, 996001, 'Dividir a compra')$c$);
  ASSERT m = 'A empresa 961 não permite mais de um vencedor por material.', m;

  UPDATE morva_mat.parametro_materiais SET permite_varios_vencedores = 1 WHERE codigo_empresa = 961;
  PERFORM pg_temp.marca(ARRAY[99611, 99613], ARRAY[99612]);
  m := pg_temp.erro($c$CALL pkg_cotacao_compra_material.adicionar_vencedor(99601, 996001, 'Dividir a compra')$c$);
  ASSERT m = 'O fornecedor 996103 não poderá ser o vencedor, pois não foram digitados os valores para o mesmo !', m;

  PERFORM pg_temp.marca(CAST(ARRAY[] AS numeric[]), ARRAY[99611, 99612, 99613]);
  m := pg_temp.erro($c$CALL pkg_cotacao_compra_material.adicionar_vencedor(99601, 996001, 'Dividir a compra')$c$);
  ASSERT m = 'É necessário marcar pelo menos um vencedor para o material 996001.', m;
  ASSERT (SELECT lista FROM pg_temp.vencedores) = '1:1 2:1 3:1 4:3', 'refusals change nothing';
END $$;
SET SESSION AUTHORIZATION comprador1;
SELECT pg_temp.marca(ARRAY[99611, 99612], ARRAY[99613]);
CALL pkg_cotacao_compra_material.adicionar_vencedor('99601', '996001', 'Dividir a compra entre dois');
SELECT pg_temp.marca(ARRAY[99613], ARRAY[99611]);
CALL pkg_cotacao_compra_material.adicionar_vencedor('99601', '996003', 'Somente o terceiro');
RESET SESSION AUTHORIZATION;
DO $$
BEGIN
  ASSERT (SELECT lista FROM pg_temp.vencedores) = '1:1 1:2 2:1 3:3 4:3', (SELECT lista FROM pg_temp.vencedores);
  ASSERT (SELECT count(*) FROM morva_mat.cotacao_compra_material_log
           WHERE observacao = 'Dividir a compra entre dois' AND valor_atual = '1'
             AND id_cotacao_compra_material = 996121) = 1, 'added winner logged';
  ASSERT (SELECT count(*) FROM morva_mat.cotacao_compra_material_log
           WHERE observacao = 'Dividir a compra entre dois') = 1, 'unchanged rows not logged';
END $$;

-- Once the purchase orders exist the winners are fixed.
INSERT INTO morva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, ano_processo, numero_processo,
  codigo_fornecedor, codigo_empresa) VALUES (1996, 1, 1996, 1, 996101, 961);
DO $$
DECLARE
  m text;
BEGIN
  m := pg_temp.erro('CALL pkg_cotacao_compra.cancelar_apuracao_vencedor(99601)');
  ASSERT m = 'Não é possível cancelar a apuração do vencedor: a compra do processo 1996/1 já foi fechada.', m;
  m := pg_temp.erro($c$CALL pkg_cotacao_compra_material.mudar_vencedor(99601, 99612, 996002, 'Justificativa qualquer')$c$);
  ASSERT m = 'Não é possível alterar o vencedor: a compra do processo 1996/1 já foi fechada.', m;
  ASSERT (SELECT lista FROM pg_temp.vencedores) = '1:1 1:2 2:1 3:3 4:3', 'winners kept';
END $$;
