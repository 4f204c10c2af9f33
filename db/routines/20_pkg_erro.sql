-- Translation of the technical text of a failure into the message the user
-- reads.
--
-- Database errors arrive as the data layer writes them: a first line
--   ERROR:  23505: duplicate key value violates unique constraint "pk_x"
-- (severity, two blanks, SQLSTATE, colon and blank, the primary message),
-- then optional lines "DETAIL:  ...", "HINT:  ...", "CONTEXT:  ...".
--   * our own RAISE EXCEPTION texts (SQLSTATE P0001): the primary message;
--   * unique, foreign-key, not-null and check violations, lock failures and
--     connection failures: a Portuguese message;
--   * anything else, and every text without that first line (for instance
--     the module's own messages): the text unchanged.

-- Upper-case schema.table of the table a constraint or unique index belongs
-- to; NULL when the name is unknown.
CREATE FUNCTION pkg_erro.tabela_da_restricao(p_restricao text) RETURNS text
LANGUAGE sql STABLE
AS $$
  SELECT UPPER(CONCAT(n.nspname, '.', r.relname))
    FROM (SELECT c.conrelid AS tabela, 1 AS ordem
            FROM pg_catalog.pg_constraint c
           WHERE c.conname = p_restricao AND c.conrelid <> 0
          UNION ALL
          SELECT i.indrelid, 2
            FROM pg_catalog.pg_class ic
            JOIN pg_catalog.pg_index i ON i.indexrelid = ic.oid
           WHERE ic.relname = p_restricao) t
    JOIN pg_catalog.pg_class r ON r.oid = t.tabela
    JOIN pg_catalog.pg_namespace n ON n.oid = r.relnamespace
   ORDER BY t.ordem, n.nspname
   FETCH FIRST 1 ROW ONLY
$$;

CREATE FUNCTION pkg_erro.mensagem_erro(p_texto text) RETURNS text
LANGUAGE plpgsql STABLE
AS $$
DECLARE
  linhas     text[];
  cabecalho  text[];
  estado     text;
  mensagem   text;
  detalhe    text;
  linha      text;
  i          integer;
  m          text[];
  d          text[];
  restricao  text;
  tabela     text;
  coluna     text;
  msg_conexao constant text :=
    'Falha na comunicação com o banco de dados. A conexão foi perdida ou recusada; '
    'verifique a rede e entre novamente no sistema.';
BEGIN
  IF p_texto IS NULL THEN
    RETURN NULL;
  END IF;

  linhas := regexp_split_to_array(p_texto, E'\r?\n');
  cabecalho := regexp_match(linhas[1], '^[A-Z]+:\s+([0-9A-Z]{5}):\s(.*)$');

  IF cabecalho IS NULL THEN
    -- Failures of the client library itself carry no SQLSTATE.
    IF p_texto ~* '(server closed the connection unexpectedly|no connection to the server'
                  '|could not connect to server|connection to server .* failed'
                  '|terminating connection due to administrator command)' THEN
      RETURN msg_conexao;
    END IF;
    RETURN p_texto;
  END IF;

  estado := cabecalho[1];
  mensagem := cabecalho[2];
  -- The primary message may span several lines, up to the first field line.
  FOR i IN 2 .. coalesce(array_length(linhas, 1), 1) LOOP
    linha := linhas[i];
    EXIT WHEN linha ~ '^(DETAIL|HINT|CONTEXT|QUERY|STATEMENT|LOCATION|WHERE|SCHEMA NAME|TABLE NAME|COLUMN NAME|DATATYPE NAME|CONSTRAINT NAME):\s';
    mensagem := mensagem || E'\n' || linha;
  END LOOP;
  FOR i IN 2 .. coalesce(array_length(linhas, 1), 1) LOOP
    IF linhas[i] ~ '^DETAIL:\s' THEN
      detalhe := regexp_replace(linhas[i], '^DETAIL:\s+', '');
      EXIT;
    END IF;
  END LOOP;

  -- Our own raised texts.
  IF estado = 'P0001' THEN
    RETURN mensagem;
  END IF;

  -- Unique violation.
  IF estado = '23505' THEN
    restricao := (regexp_match(mensagem, 'constraint "([^"]+)"'))[1];
    tabela := pkg_erro.tabela_da_restricao(restricao);
    d := regexp_match(coalesce(detalhe, ''), '^Key \((.*)\)=\((.*)\) already exists');
    RETURN CONCAT('Registro duplicado: já existe um registro',
                  CASE WHEN tabela IS NOT NULL THEN CONCAT(' em ', tabela) END,
                  CASE WHEN d IS NOT NULL THEN CONCAT(' com ', UPPER(d[1]), ' = ', d[2]) END,
                  '.',
                  CASE WHEN restricao IS NOT NULL THEN CONCAT(' (Restrição ', UPPER(restricao), ')') END);
  END IF;

  -- Foreign-key violation: a referenced row is missing, or a row is still
  -- referenced.
  IF estado = '23503' THEN
    restricao := (regexp_match(mensagem, 'foreign key constraint "([^"]+)"'))[1];
    m := regexp_match(mensagem, '^update or delete on table "([^"]+)" violates foreign key constraint "[^"]+" on table "([^"]+)"');
    IF m IS NOT NULL THEN
      RETURN CONCAT('O registro de ', UPPER(m[1]),
                    ' não pode ser excluído ou alterado, pois está sendo utilizado em ',
                    UPPER(m[2]), '.',
                    CASE WHEN restricao IS NOT NULL THEN CONCAT(' (Restrição ', UPPER(restricao), ')') END);
    END IF;
    m := regexp_match(mensagem, '^insert or update on table "([^"]+)"');
    d := regexp_match(coalesce(detalhe, ''), '^Key \((.*)\)=\((.*)\) is not present in table "([^"]+)"');
    IF d IS NOT NULL THEN
      RETURN CONCAT('Registro relacionado não encontrado: ', UPPER(d[1]), ' = ', d[2],
                    ' não está cadastrado em ', UPPER(d[3]), '.',
                    CASE WHEN restricao IS NOT NULL THEN CONCAT(' (Restrição ', UPPER(restricao), ')') END);
    END IF;
    RETURN CONCAT('Registro relacionado não encontrado',
                  CASE WHEN m IS NOT NULL THEN CONCAT(' ao gravar em ', UPPER(m[1])) END, '.',
                  CASE WHEN restricao IS NOT NULL THEN CONCAT(' (Restrição ', UPPER(restricao), ')') END);
  END IF;

  -- Not-null violation: name the column.
  IF estado = '23502' THEN
    m := regexp_match(mensagem, 'column "([^"]+)"(?: of relation "([^"]+)")?');
    coluna := UPPER(m[1]);
    tabela := UPPER(m[2]);
    RETURN CONCAT('O campo ', coalesce(coluna, '(desconhecido)'), ' é de preenchimento obrigatório',
                  CASE WHEN tabela IS NOT NULL THEN CONCAT(' (', tabela, ')') END, '.');
  END IF;

  -- Check violation.
  IF estado = '23514' THEN
    restricao := (regexp_match(mensagem, 'check constraint "([^"]+)"'))[1];
    tabela := UPPER((regexp_match(mensagem, 'relation "([^"]+)"'))[1]);
    RETURN CONCAT('Valor inválido',
                  CASE WHEN tabela IS NOT NULL THEN CONCAT(' em ', tabela) END,
                  ': a regra ', coalesce(UPPER(restricao), '(desconhecida)'),
                  ' não foi atendida.');
  END IF;

  -- Lock failures.
  IF estado = '55P03' THEN
    RETURN 'O registro está bloqueado por outro usuário. Aguarde alguns instantes e tente novamente.';
  END IF;
  IF estado = '40P01' THEN
    RETURN 'A operação entrou em conflito com a de outro usuário e foi desfeita. Tente novamente.';
  END IF;

  -- Connection failures.
  IF estado LIKE '08%' OR estado IN ('57P01', '57P02', '57P03') THEN
    RETURN msg_conexao;
  END IF;

  RETURN p_texto;
END
$$;
