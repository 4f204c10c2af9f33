-- Session settings, current company, user permissions and text helpers.

-- What every ERP session expects: dd/mm/yyyy read as day/month/year.
-- Idempotent; changes nothing else of the session.
CREATE PROCEDURE morva.set_nls_parameters()
LANGUAGE plpgsql
AS $$
BEGIN
  PERFORM set_config('datestyle', 'ISO, DMY', false);
END
$$;

-- Current company of the session (a session setting). Only a company the
-- user may see can be chosen; NULL clears the choice.
CREATE PROCEDURE pkg_morva.set_empresa(p_codigo_empresa numeric)
LANGUAGE plpgsql
AS $$
BEGIN
  IF p_codigo_empresa IS NULL THEN
    PERFORM set_config('morva.empresa', '', false);
    RETURN;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM morva.empresas_permitidas e
                  WHERE e.codigo_empresa = p_codigo_empresa) THEN
    RAISE EXCEPTION 'Empresa % não cadastrada ou não permitida para o usuário %.',
      p_codigo_empresa, UPPER(SESSION_USER);
  END IF;
  PERFORM set_config('morva.empresa', CAST(p_codigo_empresa AS text), false);
END
$$;

-- The company chosen with SET_EMPRESA in this session; NULL while none was
-- chosen.
CREATE FUNCTION pkg_morva.get_empresa() RETURNS numeric
LANGUAGE sql STABLE
AS $$
  SELECT CAST(NULLIF(current_setting('morva.empresa', true), '') AS numeric)
$$;

-- Permission flags of the current user: 1 = not allowed, 0 = allowed (also
-- when the user has no row).
CREATE FUNCTION pkg_morva.get_no_insert() RETURNS numeric
LANGUAGE sql STABLE
AS $$
  SELECT COALESCE((SELECT p.no_insert FROM morva.permissao_usuario p
                    WHERE p.usuario = UPPER(SESSION_USER)), 0)
$$;

CREATE FUNCTION pkg_morva.get_no_update() RETURNS numeric
LANGUAGE sql STABLE
AS $$
  SELECT COALESCE((SELECT p.no_update FROM morva.permissao_usuario p
                    WHERE p.usuario = UPPER(SESSION_USER)), 0)
$$;

CREATE FUNCTION pkg_morva.get_no_delete() RETURNS numeric
LANGUAGE sql STABLE
AS $$
  SELECT COALESCE((SELECT p.no_delete FROM morva.permissao_usuario p
                    WHERE p.usuario = UPPER(SESSION_USER)), 0)
$$;

-- Refuses the operation when the current user's permission flag forbids it:
-- p_operacao 'I' insert, 'A' change, 'E' delete. The routines that write on
-- the users' behalf call it first, as the screens check the same flags.
CREATE FUNCTION pkg_morva.verifica_permissao(p_operacao text) RETURNS void
LANGUAGE plpgsql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  IF p_operacao = 'I' AND pkg_morva.get_no_insert() = 1 THEN
    RAISE EXCEPTION 'O usuário % não possui permissão para incluir registros.', UPPER(SESSION_USER)
      USING ERRCODE = 'insufficient_privilege';
  ELSIF p_operacao = 'A' AND pkg_morva.get_no_update() = 1 THEN
    RAISE EXCEPTION 'O usuário % não possui permissão para alterar registros.', UPPER(SESSION_USER)
      USING ERRCODE = 'insufficient_privilege';
  ELSIF p_operacao = 'E' AND pkg_morva.get_no_delete() = 1 THEN
    RAISE EXCEPTION 'O usuário % não possui permissão para excluir registros.', UPPER(SESSION_USER)
      USING ERRCODE = 'insufficient_privilege';
  ELSIF p_operacao IS NULL OR p_operacao NOT IN ('I', 'A', 'E') THEN
    RAISE EXCEPTION 'Operação de permissão inválida: %.', COALESCE(p_operacao, 'vazia');
  END IF;
END
$$;

-- 1 when the current user may see the company, else 0.
CREATE FUNCTION morva.permissao_empresa(p_codigo_empresa numeric) RETURNS numeric
LANGUAGE sql STABLE
AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM morva.empresas_permitidas e
                            WHERE e.codigo_empresa = p_codigo_empresa)
              THEN 1 ELSE 0 END
$$;

-- The digits of a text, in order; NULL when there is none.
CREATE FUNCTION morva.so_numero(p_texto text) RETURNS text
LANGUAGE sql IMMUTABLE
AS $$
  SELECT NULLIF(regexp_replace(p_texto, '[^0-9]', '', 'g'), '')
$$;

-- Company tax number as 00.000.000/0000-00. Up to 14 digits (leading zeros
-- lost by a numeric column are put back); a text with no digits or more than
-- 14 is returned unchanged.
CREATE FUNCTION morva.formata_cnpj(p_cnpj text) RETURNS text
LANGUAGE plpgsql IMMUTABLE
AS $$
DECLARE
  d text := morva.so_numero(p_cnpj);
BEGIN
  IF d IS NULL OR length(d) > 14 THEN
    RETURN p_cnpj;
  END IF;
  d := lpad(d, 14, '0');
  RETURN CONCAT(substr(d, 1, 2), '.', substr(d, 3, 3), '.', substr(d, 6, 3), '/',
                substr(d, 9, 4), '-', substr(d, 13, 2));
END
$$;

-- Person tax number as 000.000.000-00, by the same rules with 11 digits.
CREATE FUNCTION morva.formata_cpf(p_cpf text) RETURNS text
LANGUAGE plpgsql IMMUTABLE
AS $$
DECLARE
  d text := morva.so_numero(p_cpf);
BEGIN
  IF d IS NULL OR length(d) > 11 THEN
    RETURN p_cpf;
  END IF;
  d := lpad(d, 11, '0');
  RETURN CONCAT(substr(d, 1, 3), '.', substr(d, 4, 3), '.', substr(d, 7, 3), '-',
                substr(d, 10, 2));
END
$$;

-- The same for a tax number kept in a numeric column.
CREATE FUNCTION morva.formata_cnpj(p_cnpj numeric) RETURNS text
LANGUAGE sql IMMUTABLE
AS $$ SELECT morva.formata_cnpj(CAST(p_cnpj AS text)) $$;

CREATE FUNCTION morva.formata_cpf(p_cpf numeric) RETURNS text
LANGUAGE sql IMMUTABLE
AS $$ SELECT morva.formata_cpf(CAST(p_cpf AS text)) $$;
