-- The buyers' rights held by the database, whatever the client sends: a buyer
-- restricted to company 1 and without the insert, update and delete flags
-- tries from a SQL prompt what the screens would not let him do; user names
-- of audit, notification and change-log rows are the session's.
\set ON_ERROR_STOP 1

\ir comum.psql

-- Rows a command changed; an error is an error of the script.
CREATE FUNCTION pg_temp.linhas(comando text) RETURNS bigint
LANGUAGE plpgsql AS $$
DECLARE
  n bigint;
BEGIN
  EXECUTE comando;
  GET DIAGNOSTICS n = ROW_COUNT;
  RETURN n;
END $$;

-- The demo data's processes, by what they are (their year follows the date
-- the data was loaded): of company 2, one without orders and one with
-- orders; of company 1, one with orders and one still open without winners.
SELECT p.ano_processo AS ano2, p.numero_processo AS num2, c.id_cotacao_compra AS cot2
  FROM morva_mat.processo_compra p JOIN morva_mat.cotacao_compra c USING (ano_processo, numero_processo)
 WHERE p.codigo_empresa = 2 AND NOT pkg_cotacao_compra.possui_ordem(p.ano_processo, p.numero_processo)
   AND EXISTS (SELECT 1 FROM morva_mat.cotacao_compra_fornecedor f WHERE f.id_cotacao_compra = c.id_cotacao_compra)
 ORDER BY 1, 2 FETCH FIRST 1 ROW ONLY \gset
SELECT o.ano_processo AS ano2oc, o.numero_processo AS num2oc, o.ano_ordem_compra AS ano_oc2,
       o.numero_ordem_compra AS num_oc2
  FROM morva_mat.ordem_compra o WHERE o.codigo_empresa = 2
 ORDER BY 3, 4 FETCH FIRST 1 ROW ONLY \gset
SELECT o.ano_processo AS ano1, o.numero_processo AS num1, o.ano_ordem_compra AS ano_oc1,
       o.numero_ordem_compra AS num_oc1
  FROM morva_mat.ordem_compra o WHERE o.codigo_empresa = 1 AND NULLIF(TRIM(o.aprovado), '') IS NULL
 ORDER BY 3, 4 FETCH FIRST 1 ROW ONLY \gset
SELECT c.id_cotacao_compra AS cot1
  FROM morva_mat.processo_compra p JOIN morva_mat.cotacao_compra c USING (ano_processo, numero_processo)
 WHERE p.codigo_empresa = 1 AND NOT pkg_cotacao_compra.possui_ordem(p.ano_processo, p.numero_processo)
   AND NOT pkg_cotacao_compra.possui_vencedor(c.id_cotacao_compra)
 ORDER BY 1 FETCH FIRST 1 ROW ONLY \gset

INSERT INTO morva.notificacao (id_processo_notificacao, usuario_criacao, tipo, assunto, enviado, codigo_empresa)
VALUES (2, 'COMPRADOR2', 'E', 'DA EMPRESA 2', 0, 2);
INSERT INTO morva_mat.fornecedor (codigo_fornecedor, razao_social) VALUES (999199, 'FORNECEDOR TESTE DIREITOS');
CREATE TEMP TABLE antes AS
SELECT (SELECT string_agg(CONCAT(o.ano_ordem_compra, '/', o.numero_ordem_compra, ':', o.aprovado, ':', o.valor_total,
                                 ':', o.enviada), ' ' ORDER BY o.ano_ordem_compra, o.numero_ordem_compra)
          FROM morva_mat.ordem_compra o) AS ordens,
       (SELECT count(*) FROM morva_mat.item_compra) AS itens,
       (SELECT count(*) FROM morva_mat.pagamento_compra) AS parcelas,
       (SELECT string_agg(CONCAT(f.id_cotacao_compra_fornecedor, ':', f.ordem, ':', f.valor_frete), ' '
                          ORDER BY f.id_cotacao_compra_fornecedor)
          FROM morva_mat.cotacao_compra_fornecedor f) AS participantes,
       (SELECT count(*) FROM morva_mat.cotacao_compra_material WHERE vencedor = 1) AS vencedores,
       (SELECT count(*) FROM morva_mat.processo_compra) AS processos;
GRANT SELECT ON antes TO comprador1;

-- COMPRADOR1 in this database: company 1 only, no insert, update or delete.
DELETE FROM morva.permissao_empresa WHERE usuario = 'COMPRADOR1' AND codigo_empresa <> 1;
UPDATE morva.permissao_usuario SET no_insert = 1, no_update = 1, no_delete = 1 WHERE usuario = 'COMPRADOR1';

SET SESSION AUTHORIZATION comprador1;
SELECT set_config('t.ano2', :'ano2', false), set_config('t.num2', :'num2', false),
       set_config('t.cot2', :'cot2', false), set_config('t.ano2oc', :'ano2oc', false),
       set_config('t.num2oc', :'num2oc', false), set_config('t.ano_oc2', :'ano_oc2', false),
       set_config('t.num_oc2', :'num_oc2', false), set_config('t.ano1', :'ano1', false),
       set_config('t.num1', :'num1', false), set_config('t.ano_oc1', :'ano_oc1', false),
       set_config('t.num_oc1', :'num_oc1', false), set_config('t.cot1', :'cot1', false);

-- Every forbidden write is refused with the reason given.
DO $$
DECLARE
  caso record;
  m text;
  falhas text := '';
BEGIN
  FOR caso IN
    SELECT x.descricao, format(x.comando, VARIADIC ARRAY[current_setting('t.ano2'), current_setting('t.num2'),
             current_setting('t.cot2'), current_setting('t.ano2oc'), current_setting('t.num2oc'),
             current_setting('t.ano_oc2'), current_setting('t.num_oc2'), current_setting('t.ano1'),
             current_setting('t.num1'), current_setting('t.ano_oc1'), current_setting('t.num_oc1'),
             current_setting('t.cot1')]) AS comando, x.esperado
      FROM (VALUES
        ('total and approval of an order of company 2',
         'UPDATE morva_mat.ordem_compra SET valor_total = 1, aprovado = ''S'' WHERE ano_ordem_compra = %6$s AND numero_ordem_compra = %7$s',
         'permission denied for table ordem_compra'),
        ('total of an order of his own company',
         'UPDATE morva_mat.ordem_compra SET valor_total = 1 WHERE ano_ordem_compra = %10$s AND numero_ordem_compra = %11$s',
         'permission denied for table ordem_compra'),
        ('orders of a process deleted directly',
         'DELETE FROM morva_mat.ordem_compra WHERE ano_processo = %8$s AND numero_processo = %9$s',
         'permission denied for table ordem_compra'),
        ('order items deleted directly',
         'DELETE FROM morva_mat.item_compra WHERE ano_ordem_compra = %10$s AND numero_ordem_compra = %11$s',
         'permission denied for table item_compra'),
        ('instalments deleted directly',
         'DELETE FROM morva_mat.pagamento_compra WHERE ano_processo = %8$s AND numero_processo = %9$s',
         'permission denied for table pagamento_compra'),
        ('orders deleted by the routine',
         'CALL pkg_cotacao_compra.excluir_ordem_compra(%8$s, %9$s)',
         'O usuário COMPRADOR1 não possui permissão para excluir registros.'),
        ('process of company 2 deleted directly',
         'DELETE FROM morva_mat.processo_compra WHERE ano_processo = %1$s AND numero_processo = %2$s',
         'permission denied for table processo_compra'),
        ('process of company 2 deleted by the routine',
         'SELECT morva_mat.exclui_processo_compra(%1$s, %2$s)',
         'O usuário COMPRADOR1 não possui permissão para excluir registros.'),
        ('quotation rows deleted directly',
         'DELETE FROM morva_mat.cotacao_compra WHERE id_cotacao_compra = %3$s',
         'permission denied for table cotacao_compra'),
        ('status of a process changed directly',
         'UPDATE morva_mat.processo_compra SET situacao = ''E'' WHERE ano_processo = %8$s AND numero_processo = %9$s',
         'permission denied for table processo_compra'),
        ('winner marked directly',
         'UPDATE morva_mat.cotacao_compra_material SET vencedor = 1',
         'permission denied for table cotacao_compra_material'),
        ('proposal row inserted directly',
         'INSERT INTO morva_mat.cotacao_compra_material (id_cotacao_compra_fornecedor, codigo_material) SELECT id_cotacao_compra_fornecedor, 50001 FROM morva_mat.cotacao_compra_fornecedor',
         'permission denied for table cotacao_compra_material'),
        ('slot of a participant changed directly',
         'UPDATE morva_mat.cotacao_compra_fornecedor SET ordem = 9',
         'permission denied for table cotacao_compra_fornecedor'),
        ('participant inserted directly',
         'INSERT INTO morva_mat.cotacao_compra_fornecedor (id_cotacao_compra, codigo_fornecedor, ordem) VALUES (%12$s, 101, 9)',
         'permission denied for table cotacao_compra_fornecedor'),
        ('change-log row written directly',
         'INSERT INTO morva_mat.cotacao_compra_material_log (id_cotacao_compra_material, usuario) SELECT MIN(id_cotacao_compra_material), ''MORVA_WEB'' FROM morva_mat.cotacao_compra_material',
         'permission denied for table cotacao_compra_material_log'),
        ('user name of a change-log row changed',
         'UPDATE morva_mat.cotacao_compra_material_log SET usuario = ''MORVA_WEB''',
         'permission denied for table cotacao_compra_material_log'),
        ('participant added by the routine',
         'SELECT * FROM pkg_cotacao_compra_fornecedor.insere_fornecedor(999199, 1, NULL, 999999, %12$s, 1)',
         'O usuário COMPRADOR1 não possui permissão para incluir registros.'),
        ('proposal rows generated by the routine',
         'CALL pkg_cotacao_compra_material.gera_cotacao_material(%12$s, ''M'', 50001)',
         'O usuário COMPRADOR1 não possui permissão para incluir registros.'),
        ('slots renumbered by the routine',
         'CALL pkg_cotacao_compra_fornecedor.reorganiza_ordem(%12$s)',
         'O usuário COMPRADOR1 não possui permissão para excluir registros.'),
        ('winners determined by the routine',
         'CALL pkg_cotacao_compra.apurar_vencedor(%12$s, NULL, NULL)',
         'O usuário COMPRADOR1 não possui permissão para alterar registros.'),
        ('winners cancelled by the routine',
         'CALL pkg_cotacao_compra.cancelar_apuracao_vencedor(%12$s)',
         'O usuário COMPRADOR1 não possui permissão para alterar registros.'),
        ('orders generated by the routine',
         'CALL pkg_cotacao_compra.gerar_ordem_compra(%8$s, %9$s)',
         'O usuário COMPRADOR1 não possui permissão para incluir registros.'),
        ('orders released by the routine',
         'CALL pkg_cotacao_compra.liberar_ordem_compra(%8$s, %9$s)',
         'O usuário COMPRADOR1 não possui permissão para alterar registros.'),
        ('orders changed by the routine',
         'CALL pkg_cotacao_compra.alterar_ordem_compra(%8$s, %9$s)',
         'O usuário COMPRADOR1 não possui permissão para alterar registros.'),
        ('process of company 2 created',
         'INSERT INTO morva_mat.processo_compra (ano_processo, numero_processo, data_abertura, codigo_empresa) VALUES (1999, 1, CURRENT_DATE, 2)',
         'new row violates row-level security policy for table "processo_compra"'),
        ('a process locked through a step of the routines',
         'SELECT pkg_cotacao_compra.processo_da_cotacao(%12$s)',
         'permission denied for function processo_da_cotacao'),
        ('instalments written through a step of the routines',
         'CALL pkg_cotacao_compra.gera_parcelas(%10$s, %11$s)',
         'permission denied for procedure gera_parcelas'),
        ('winners written through a step of the routines',
         'CALL pkg_cotacao_compra_material.grava_vencedores(%12$s, 50001, ARRAY[1], NULL, ''sem justificativa'')',
         'permission denied for procedure grava_vencedores')
      ) AS x (descricao, comando, esperado)
  LOOP
    m := pg_temp.erro(caso.comando);
    IF m IS DISTINCT FROM caso.esperado THEN
      falhas := falhas || format(E'\n  %s: %s', caso.descricao, COALESCE(m, 'accepted'));
    END IF;
  END LOOP;
  IF falhas <> '' THEN
    RAISE EXCEPTION 'writes not refused as expected:%', falhas;
  END IF;
END $$;

-- Rows of company 2 are invisible, through tables and views alike, and a
-- write aimed at them changes nothing; rows of company 1 stay visible. (The
-- quotation's own rows, participants and proposal rows are open to reading,
-- for the material pivot's sake; their writes are refused further below.)
DO $$
DECLARE
  caso record;
  n bigint;
  falhas text := '';
BEGIN
  FOR caso IN
    SELECT x.descricao, format(x.comando, current_setting('t.ano2'), current_setting('t.num2'),
                               current_setting('t.cot2'), current_setting('t.ano2oc'),
                               current_setting('t.num2oc')) AS comando, x.esperado
      FROM (VALUES
        ('processes of company 2', 'SELECT 1 FROM morva_mat.processo_compra WHERE codigo_empresa = 2', 0),
        ('orders of company 2', 'SELECT 1 FROM morva_mat.ordem_compra WHERE codigo_empresa = 2', 0),
        ('their items', 'SELECT 1 FROM morva_mat.item_compra i WHERE NOT EXISTS (SELECT 1 FROM morva_mat.ordem_compra o WHERE o.ano_ordem_compra = i.ano_ordem_compra AND o.numero_ordem_compra = i.numero_ordem_compra AND o.codigo_empresa = 1)', 0),
        ('their instalments', 'SELECT 1 FROM morva_mat.pagamento_compra WHERE ano_processo = %4$s AND numero_processo = %5$s', 0),
        ('requests of company 2', 'SELECT 1 FROM morva_mat.solicitacao_compra WHERE codigo_empresa = 2', 0),
        ('open requests view', 'SELECT 1 FROM morva_mat.v_solicitacao_compra_aberto WHERE codigo_empresa = 2', 0),
        ('consumption view', 'SELECT 1 FROM morva_mat.v_historico_consumo_compra WHERE codigo_empresa = 2', 0),
        ('status view', 'SELECT 1 FROM morva_mat.v_situacao_processo_compra WHERE numero_processo = %2$s', 0),
        ('notifications of company 2', 'SELECT 1 FROM morva.notificacao WHERE codigo_empresa = 2', 0),
        ('order of company 2 marked sent', 'UPDATE morva_mat.ordem_compra SET enviada = 1 WHERE codigo_empresa = 2', 0),
        ('instalments of company 2 moved', 'UPDATE morva_mat.pagamento_compra SET valor_parcela = 0 WHERE ano_processo = %4$s AND numero_processo = %5$s', 0),
        ('heading of a process of company 2', 'UPDATE morva_mat.processo_compra SET descricao = ''X'' WHERE codigo_empresa = 2', 0),
        ('requests of company 2 freed', 'UPDATE morva_mat.solicitacao_compra SET ano_processo = NULL WHERE codigo_empresa = 2', 0)
      ) AS x (descricao, comando, esperado)
  LOOP
    n := pg_temp.linhas(caso.comando);
    IF n <> caso.esperado THEN
      falhas := falhas || format(E'\n  %s: %s rows', caso.descricao, n);
    END IF;
  END LOOP;
  IF falhas <> '' THEN
    RAISE EXCEPTION 'rows of company 2 reached:%', falhas;
  END IF;
  ASSERT (SELECT count(*) FROM morva_mat.processo_compra WHERE codigo_empresa = 1) > 0, 'company 1 visible';
  ASSERT (SELECT count(*) FROM morva_mat.ordem_compra WHERE codigo_empresa = 1) > 0, 'its orders visible';
  ASSERT (SELECT count(*) FROM morva_mat.cotacao_compra_material) > 0, 'its proposal rows visible';
  ASSERT (SELECT count(*) FROM morva_mat.v_situacao_processo_compra) > 0, 'its status visible';
END $$;

-- With every flag allowed again, the routines still refuse company 2 (it is
-- not found, as for a process deleted by another user) and serve company 1.
RESET SESSION AUTHORIZATION;
UPDATE morva.permissao_usuario SET no_insert = 0, no_update = 0, no_delete = 0 WHERE usuario = 'COMPRADOR1';
SET SESSION AUTHORIZATION comprador1;
DO $$
DECLARE
  m text;
BEGIN
  m := pg_temp.erro(format('SELECT morva_mat.exclui_processo_compra(%s, %s)',
                           current_setting('t.ano2'), current_setting('t.num2')));
  ASSERT m = format('Processo de compra %s/%s não encontrado: foi alterado ou excluído por outro usuário.',
                    current_setting('t.ano2'), current_setting('t.num2')), m;
  m := pg_temp.erro(format('CALL pkg_cotacao_compra.excluir_ordem_compra(%s, %s)',
                           current_setting('t.ano2oc'), current_setting('t.num2oc')));
  ASSERT m = format('Processo de compra %s/%s não encontrado.', current_setting('t.ano2oc'),
                    current_setting('t.num2oc')), m;
  m := pg_temp.erro(format('CALL pkg_cotacao_compra.apurar_vencedor(%s, NULL, NULL)', current_setting('t.cot2')));
  ASSERT m = format('Cotação de compra %s não encontrada.', current_setting('t.cot2')), m;
  m := pg_temp.erro(format('SELECT * FROM pkg_cotacao_compra_fornecedor.insere_fornecedor(999199, 2, NULL, 999999, %s, 1)',
                           current_setting('t.cot2')));
  ASSERT m = format('Cotação de compra %s não encontrada.', current_setting('t.cot2')), m;

  ASSERT (SELECT r.inserido FROM pkg_cotacao_compra_fornecedor.insere_fornecedor(
            999199, 1, NULL, 999999, CAST(current_setting('t.cot1') AS numeric), 1) r) = 1,
         'a participant of his own company is added';

  -- Participants and proposal rows written directly: refused row by row for
  -- company 2, written for company 1.
  m := pg_temp.erro(format('UPDATE morva_mat.cotacao_compra_fornecedor SET valor_frete = valor_frete + 1 '
                           'WHERE id_cotacao_compra = %s', current_setting('t.cot2')));
  ASSERT m LIKE 'O participante % pertence a um processo de compra de uma empresa não permitida ao usuário COMPRADOR1.', m;
  m := pg_temp.erro(format('DELETE FROM morva_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra = %s',
                           current_setting('t.cot2')));
  ASSERT m LIKE 'O participante % pertence a um processo de compra de uma empresa não permitida%', m;
  m := pg_temp.erro(format('UPDATE morva_mat.cotacao_compra_material m SET marca = ''X'' '
                           'FROM morva_mat.cotacao_compra_fornecedor f '
                           'WHERE f.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor AND f.id_cotacao_compra = %s',
                           current_setting('t.cot2')));
  ASSERT m LIKE 'A linha de proposta % pertence a um processo de compra de uma empresa não permitida ao usuário COMPRADOR1.', m;
  m := pg_temp.erro(format('UPDATE morva_mat.cotacao_compra_material m SET marca = m.marca '
                           'FROM morva_mat.cotacao_compra_fornecedor f '
                           'WHERE f.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor AND f.id_cotacao_compra = %s',
                           current_setting('t.cot1')));
  ASSERT m IS NULL, m;
END $$;

-- Who wrote a row is the session's user, whatever name was sent.
INSERT INTO morva.log_morva (usuario, data, form, action, observacao)
VALUES ('COMPRADOR2', LOCALTIMESTAMP(0), 'F_CotacaoCompraDetalhe', 'UPDATE', 'nome forjado');
INSERT INTO morva.notificacao (id_notificacao, id_processo_notificacao, usuario_criacao, tipo, destinatario, assunto,
                               enviado, codigo_empresa)
VALUES (nextval('morva.sq_notificacao'), 2, 'COMPRADOR2', 'E', 'a@b.example', 'nome forjado', 0, 1);
RESET SESSION AUTHORIZATION;
INSERT INTO morva_mat.hist_alt_cotacao_compra (id_cotacao_compra, usuario, nome_campo, valor_anterior, valor_atual)
VALUES (:cot1, 'COMPRADOR1', 'PRAZO_ENTREGA', '1', '2');
DO $$
BEGIN
  ASSERT (SELECT string_agg(usuario, ',') FROM morva.log_morva WHERE observacao = 'nome forjado') = 'COMPRADOR1',
         'audit row in the name of the session''s user';
  ASSERT (SELECT string_agg(usuario_criacao, ',') FROM morva.notificacao WHERE assunto = 'nome forjado') = 'COMPRADOR1',
         'notification in the name of the session''s user';
  ASSERT (SELECT string_agg(usuario, ',') FROM morva_mat.hist_alt_cotacao_compra
           WHERE id_cotacao_compra = CAST(current_setting('t.cot1') AS numeric) AND valor_atual = '2') = 'POSTGRES',
         'change history in the name of the session''s user, the administrator''s too';
END $$;

-- Nothing of the above reached the rows.
DO $$
DECLARE
  agora record;
  era record;
BEGIN
  SELECT * INTO era FROM antes;
  SELECT (SELECT string_agg(CONCAT(o.ano_ordem_compra, '/', o.numero_ordem_compra, ':', o.aprovado, ':', o.valor_total,
                                   ':', o.enviada), ' ' ORDER BY o.ano_ordem_compra, o.numero_ordem_compra)
            FROM morva_mat.ordem_compra o) AS ordens,
         (SELECT count(*) FROM morva_mat.item_compra) AS itens,
         (SELECT count(*) FROM morva_mat.pagamento_compra) AS parcelas,
         (SELECT string_agg(CONCAT(f.id_cotacao_compra_fornecedor, ':', f.ordem, ':', f.valor_frete), ' '
                            ORDER BY f.id_cotacao_compra_fornecedor)
            FROM morva_mat.cotacao_compra_fornecedor f WHERE f.id_cotacao_compra_fornecedor <> 999999) AS participantes,
         (SELECT count(*) FROM morva_mat.cotacao_compra_material WHERE vencedor = 1) AS vencedores,
         (SELECT count(*) FROM morva_mat.processo_compra) AS processos
    INTO agora;
  ASSERT agora.ordens = era.ordens, 'orders unchanged';
  ASSERT agora.itens = era.itens AND agora.parcelas = era.parcelas, 'items and instalments kept';
  ASSERT agora.participantes = era.participantes, 'participants unchanged';
  ASSERT agora.vencedores = era.vencedores, 'winners unchanged';
  ASSERT agora.processos = era.processos, 'processes kept';
END $$;
