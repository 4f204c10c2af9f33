-- pkg_erro.mensagem_erro: technical failure texts -> user messages.
\set ON_ERROR_STOP 1

-- The text of a failure as the data layer writes it (libpq verbose form).
CREATE FUNCTION pg_temp.texto_da_falha(comando text) RETURNS text
LANGUAGE plpgsql AS $$
DECLARE
  estado text; mensagem text; detalhe text; dica text;
BEGIN
  EXECUTE comando;
  RAISE EXCEPTION 'the command did not fail: %', comando;
EXCEPTION WHEN OTHERS THEN
  GET STACKED DIAGNOSTICS estado = RETURNED_SQLSTATE, mensagem = MESSAGE_TEXT,
                          detalhe = PG_EXCEPTION_DETAIL, dica = PG_EXCEPTION_HINT;
  IF estado = 'P0001' AND mensagem LIKE 'the command did not fail%' THEN
    RAISE;
  END IF;
  RETURN CONCAT('ERROR:  ', estado, ': ', mensagem,
                CASE WHEN detalhe <> '' THEN E'\nDETAIL:  ' || detalhe END,
                CASE WHEN dica <> '' THEN E'\nHINT:  ' || dica END);
END $$;

-- Texts given directly: own messages, pass-through and translated classes.
CREATE TEMP TABLE caso (entrada text, esperado text);
INSERT INTO caso VALUES
  -- our own RAISE EXCEPTION: the primary message only
  ('ERROR:  P0001: Empresa 5 não cadastrada ou não permitida para o usuário X.',
   'Empresa 5 não cadastrada ou não permitida para o usuário X.'),
  (E'ERROR:  P0001: Saldo insuficiente.\nDETAIL:  detalhe técnico\nHINT:  dica\nCONTEXT:  PL/pgSQL function x line 3 at RAISE',
   'Saldo insuficiente.'),
  (E'ERROR:  P0001: primeira linha\nsegunda linha\nCONTEXT:  PL/pgSQL function x line 3 at RAISE',
   E'primeira linha\nsegunda linha'),
  -- the module's own messages and any text without the SQLSTATE line: unchanged
  ('Tipo de dado inválido!', 'Tipo de dado inválido!'),
  (E'A unidade de medida informada não está cadastrada para o material 5!\nPor favor informe uma unidade válida.',
   E'A unidade de medida informada não está cadastrada para o material 5!\nPor favor informe uma unidade válida.'),
  ('ERROR: 23505 sem o formato', 'ERROR: 23505 sem o formato'),
  ('', ''),
  -- other database errors: unchanged
  ('ERROR:  42P01: relation "morva_mat.nao_existe" does not exist',
   'ERROR:  42P01: relation "morva_mat.nao_existe" does not exist'),
  (E'ERROR:  22012: division by zero\nCONTEXT:  SQL function x',
   E'ERROR:  22012: division by zero\nCONTEXT:  SQL function x'),
  ('ERROR:  P0002: query returned no rows', 'ERROR:  P0002: query returned no rows'),
  -- lock failures
  ('ERROR:  55P03: could not obtain lock on row in relation "cotacao_compra_fornecedor"',
   'O registro está bloqueado por outro usuário. Aguarde alguns instantes e tente novamente.'),
  ('ERROR:  55P03: canceling statement due to lock timeout',
   'O registro está bloqueado por outro usuário. Aguarde alguns instantes e tente novamente.'),
  (E'ERROR:  40P01: deadlock detected\nDETAIL:  Process 1 waits for ShareLock on transaction 2.',
   'A operação entrou em conflito com a de outro usuário e foi desfeita. Tente novamente.'),
  -- connection failures
  ('FATAL:  57P01: terminating connection due to administrator command',
   'Falha na comunicação com o banco de dados. A conexão foi perdida ou recusada; verifique a rede e entre novamente no sistema.'),
  ('ERROR:  08006: connection failure',
   'Falha na comunicação com o banco de dados. A conexão foi perdida ou recusada; verifique a rede e entre novamente no sistema.'),
  ('FATAL:  57P03: the database system is starting up',
   'Falha na comunicação com o banco de dados. A conexão foi perdida ou recusada; verifique a rede e entre novamente no sistema.'),
  (E'server closed the connection unexpectedly\n\tThis probably means the server terminated abnormally\n\tbefore or while processing the request.',
   'Falha na comunicação com o banco de dados. A conexão foi perdida ou recusada; verifique a rede e entre novamente no sistema.'),
  -- constraint violations, also when the message does not say where
  ('ERROR:  23505: duplicate key value violates unique constraint "nao_existe_uk"',
   'Registro duplicado: já existe um registro. (Restrição NAO_EXISTE_UK)'),
  ('ERROR:  23502: null value in column "descricao" violates not-null constraint',
   'O campo DESCRICAO é de preenchimento obrigatório.');

DO $$
DECLARE
  r record; obtido text; falhas text := '';
BEGIN
  FOR r IN SELECT * FROM caso LOOP
    obtido := pkg_erro.mensagem_erro(r.entrada);
    IF obtido IS DISTINCT FROM r.esperado THEN
      falhas := falhas || format(E'\n  %L\n    expected %L\n    got      %L', r.entrada, r.esperado, obtido);
    END IF;
  END LOOP;
  IF falhas <> '' THEN
    RAISE EXCEPTION 'wrong messages:%', falhas;
  END IF;
  ASSERT pkg_erro.mensagem_erro(NULL) IS NULL, 'NULL in, NULL out';
END $$;

-- Real failures of the server, formatted as the data layer formats them.
INSERT INTO morva_fis.empresa (codigo_empresa, razao_social) VALUES (902, 'EMPRESA TESTE ERRO');
INSERT INTO morva_mat.processo_compra (ano_processo, numero_processo, data_abertura, codigo_empresa)
  VALUES (1990, 1, LOCALTIMESTAMP(0), 902);
INSERT INTO morva_mat.cotacao_compra (id_cotacao_compra, ano_processo, numero_processo)
  VALUES (99000001, 1990, 1);

CREATE TEMP TABLE caso_real (comando text, esperado text);
INSERT INTO caso_real VALUES
  ($c$INSERT INTO morva_mat.processo_compra (ano_processo, numero_processo, data_abertura, codigo_empresa)
      VALUES (1990, 1, LOCALTIMESTAMP(0), 902)$c$,
   'Registro duplicado: já existe um registro em MORVA_MAT.PROCESSO_COMPRA com ANO_PROCESSO, NUMERO_PROCESSO = 1990, 1. (Restrição PK_PROCESSO_COMPRA)'),
  ($c$INSERT INTO morva_mat.cotacao_compra (ano_processo, numero_processo) VALUES (1990, 77)$c$,
   'Registro relacionado não encontrado: ANO_PROCESSO, NUMERO_PROCESSO = 1990, 77 não está cadastrado em PROCESSO_COMPRA. (Restrição FK_COTACAO_COMPRA_PROCESSO)'),
  ($c$DELETE FROM morva_mat.processo_compra WHERE ano_processo = 1990 AND numero_processo = 1$c$,
   'O registro de PROCESSO_COMPRA não pode ser excluído ou alterado, pois está sendo utilizado em COTACAO_COMPRA. (Restrição FK_COTACAO_COMPRA_PROCESSO)'),
  ($c$INSERT INTO morva_mat.processo_compra (ano_processo, numero_processo, codigo_empresa)
      VALUES (1990, 2, 902)$c$,
   'O campo DATA_ABERTURA é de preenchimento obrigatório (PROCESSO_COMPRA).'),
  ($c$UPDATE morva_fis.empresa SET razao_social = NULL WHERE codigo_empresa = 902$c$,
   'O campo RAZAO_SOCIAL é de preenchimento obrigatório (EMPRESA).'),
  ($c$INSERT INTO morva.permissao_usuario (usuario, no_insert) VALUES ('X', 5)$c$,
   'Valor inválido em PERMISSAO_USUARIO: a regra PERMISSAO_USUARIO_NO_INSERT_CHECK não foi atendida.'),
  ($c$INSERT INTO morva_mat.material_unidade_conversao VALUES (1, 'X', 0)$c$,
   'Valor inválido em MATERIAL_UNIDADE_CONVERSAO: a regra CK_MATERIAL_UNIDADE_CONVERSAO_FATOR não foi atendida.'),
  ($c$CALL pkg_morva.set_empresa(123456)$c$,
   'Empresa 123456 não cadastrada ou não permitida para o usuário POSTGRES.'),
  ($c$SELECT 1 / 0$c$,
   'ERROR:  22012: division by zero');

DO $$
DECLARE
  r record; tecnico text; obtido text; falhas text := '';
BEGIN
  FOR r IN SELECT * FROM caso_real LOOP
    tecnico := pg_temp.texto_da_falha(r.comando);
    obtido := pkg_erro.mensagem_erro(tecnico);
    IF obtido IS DISTINCT FROM r.esperado THEN
      falhas := falhas || format(E'\n  %s\n    technical %L\n    expected  %L\n    got       %L',
                                 r.comando, tecnico, r.esperado, obtido);
    END IF;
  END LOOP;
  IF falhas <> '' THEN
    RAISE EXCEPTION 'wrong messages for real failures:%', falhas;
  END IF;
END $$;

-- A buyer may call it.
SET SESSION AUTHORIZATION comprador1;
SELECT pkg_erro.mensagem_erro('ERROR:  P0001: ok') = 'ok' AS chamada_por_comprador \gset
\if :chamada_por_comprador
\else
  \echo 'a buyer must be able to translate messages'
  SELECT 1 / 0;
\endif
RESET SESSION AUTHORIZATION;
