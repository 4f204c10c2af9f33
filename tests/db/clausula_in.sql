-- MORVA.CLAUSULA_IN: per-session key lists. Two sessions, even of the same
-- user, never see, change or delete each other's rows; rows of ended sessions
-- are never visible and are removed.
\set ON_ERROR_STOP 1

CREATE EXTENSION dblink;
SELECT format('host=%s port=%s dbname=%s user=comprador1', :'HOST', :'PORT', :'DBNAME') AS conexao1,
       format('host=%s port=%s dbname=%s user=comprador2', :'HOST', :'PORT', :'DBNAME') AS conexao2 \gset
SELECT dblink_connect('a', :'conexao1'), dblink_connect('b', :'conexao1'), dblink_connect('c', :'conexao2');

-- The module's statements, values sent as untyped text.
SELECT dblink_exec('a', $s$PREPARE ins_num AS INSERT INTO MORVA.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( $1 , $2 )$s$);
SELECT dblink_exec('a', $s$PREPARE ins_data AS INSERT INTO MORVA.CLAUSULA_IN ( CHAVE , DATA ) VALUES ( $1 , $2 )$s$);
SELECT dblink_exec('a', $s$PREPARE ins_car AS INSERT INTO MORVA.CLAUSULA_IN ( CHAVE , CARACTER ) VALUES ( $1 , $2 )$s$);
SELECT dblink_exec('a', $s$EXECUTE ins_num('99', '1')$s$);
SELECT dblink_exec('a', $s$EXECUTE ins_num('99', '5')$s$);
SELECT dblink_exec('a', $s$EXECUTE ins_data('99', '31/12/2026')$s$);
SELECT dblink_exec('a', $s$EXECUTE ins_car('99', 'texto')$s$);
SELECT dblink_exec('a', $s$EXECUTE ins_num('2', '2024150')$s$);
SELECT dblink_exec('b', $s$INSERT INTO MORVA.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( '99' , '7' )$s$);
SELECT dblink_exec('c', $s$INSERT INTO MORVA.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( '99' , '8' )$s$);

CREATE FUNCTION pg_temp.lista(conexao text, chave integer) RETURNS text
LANGUAGE sql AS $$
  SELECT string_agg(v, ',' ORDER BY v)
    FROM dblink(conexao, format(
           'SELECT CONCAT(numero, to_char(data, ''DD/MM/YYYY''), caracter) FROM morva.clausula_in WHERE chave = %s',
           chave)) AS t(v text)
$$;

DO $$
BEGIN
  ASSERT pg_temp.lista('a', 99) = '1,31/12/2026,5,texto',
         format('session a sees its own key-99 rows, got %L', pg_temp.lista('a', 99));
  ASSERT pg_temp.lista('a', 2) = '2024150', 'session a, key 2';
  ASSERT pg_temp.lista('b', 99) = '7', format('session b sees only its row, got %L', pg_temp.lista('b', 99));
  ASSERT pg_temp.lista('b', 2) IS NULL, 'session b has no key 2';
  ASSERT pg_temp.lista('c', 99) = '8', 'another user sees only his row';
END $$;

-- A statement reading the list by key, as the process list does.
DO $$
BEGIN
  ASSERT (SELECT n FROM dblink('a', $q$SELECT count(*) FROM generate_series(1, 9) g
                                      WHERE g IN (SELECT numero FROM morva.clausula_in WHERE chave = 99)$q$)
                   AS t(n bigint)) = 2,
         'IN (SELECT numero ...) uses the session''s own numbers';
END $$;

-- Deleting and changing a key touches only the session's own rows.
SELECT dblink_exec('b', 'DELETE FROM MORVA.CLAUSULA_IN WHERE CHAVE = 99');
SELECT dblink_exec('b', 'UPDATE morva.clausula_in SET numero = 0 WHERE chave = 2');
DO $$
BEGIN
  ASSERT pg_temp.lista('b', 99) IS NULL, 'session b cleared its key 99';
  ASSERT pg_temp.lista('a', 99) = '1,31/12/2026,5,texto', 'session a keeps its key-99 rows';
  ASSERT pg_temp.lista('a', 2) = '2024150', 'session a keeps its key-2 row';
  ASSERT pg_temp.lista('c', 99) = '8', 'session c keeps its row';
END $$;
SELECT dblink_exec('a', 'DELETE FROM MORVA.CLAUSULA_IN WHERE CHAVE = 99');
DO $$
BEGIN
  ASSERT pg_temp.lista('a', 99) IS NULL AND pg_temp.lista('a', 2) = '2024150', 'a deleted key 99 only';
END $$;

-- The table behind the view is out of the users' reach.
DO $$
DECLARE
  mensagem text;
BEGIN
  BEGIN
    PERFORM dblink_exec('b', 'SELECT count(*) FROM morva.clausula_in_sessao');
    RAISE EXCEPTION 'a buyer read the table behind CLAUSULA_IN';
  EXCEPTION WHEN OTHERS THEN
    GET STACKED DIAGNOSTICS mensagem = MESSAGE_TEXT;
    ASSERT mensagem NOT LIKE 'a buyer%', mensagem;
    ASSERT mensagem LIKE '%permission denied%', mensagem;
  END;
END $$;

-- Rows of a session that ended, and rows whose process id was reused by a
-- later session, are never visible; the first insert of a session removes
-- them.
SELECT s AS sessao_b FROM dblink('b', 'SELECT morva.sessao_atual()') AS t(s text) \gset
SELECT p AS pid_b FROM dblink('b', 'SELECT pg_backend_pid()') AS t(p integer) \gset
INSERT INTO morva.clausula_in_sessao (sessao, criado, chave, numero)
VALUES (:pid_b || ':12345.678', now() - interval '1 hour', 99, 666);
SELECT dblink_disconnect('a');
DO $$
BEGIN
  ASSERT pg_temp.lista('b', 99) IS NULL, 'a stale row under a reused pid is not visible';
END $$;

-- Wait until session a has left the server (no timer: poll its status).
DO $$
DECLARE
  vivas integer;
BEGIN
  FOR i IN 1 .. 10000000 LOOP
    SELECT count(*) INTO vivas FROM pg_stat_activity
     WHERE datname = current_database() AND usename = 'comprador1';
    EXIT WHEN vivas <= 1;
    PERFORM pg_stat_clear_snapshot();
  END LOOP;
  ASSERT vivas <= 1, 'session a did not end';
END $$;

SELECT dblink_connect('d', :'conexao1');
SELECT dblink_exec('d', $s$INSERT INTO MORVA.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( '99' , '9' )$s$);
DO $$
BEGIN
  ASSERT pg_temp.lista('d', 99) = '9', 'a new session sees only its own row';
  ASSERT pg_temp.lista('d', 2) IS NULL, 'a new session never sees rows of an ended one';
  ASSERT NOT EXISTS (SELECT 1 FROM morva.clausula_in_sessao WHERE numero IN (666, 2024150)),
         'rows of ended sessions were removed';
  ASSERT EXISTS (SELECT 1 FROM morva.clausula_in_sessao WHERE numero = 8),
         'rows of live sessions are kept';
END $$;

SELECT dblink_disconnect('b'), dblink_disconnect('c'), dblink_disconnect('d');
