-- Session routines and helpers of schema MORVA: current company, permission
-- flags, permitted companies, session settings and text formatting.
\set ON_ERROR_STOP 1

INSERT INTO morva_fis.empresa (codigo_empresa, razao_social) VALUES
  (911, 'EMPRESA TESTE A'), (912, 'EMPRESA TESTE B'), (913, 'EMPRESA TESTE C');
-- The test states the permissions of both buyers itself.
DELETE FROM morva.permissao_usuario WHERE usuario IN ('COMPRADOR1', 'COMPRADOR2');
DELETE FROM morva.permissao_empresa WHERE usuario IN ('COMPRADOR1', 'COMPRADOR2');
INSERT INTO morva.permissao_usuario (usuario, no_insert, no_update, no_delete)
  VALUES ('COMPRADOR2', 1, 0, 1);
INSERT INTO morva.permissao_empresa (usuario, codigo_empresa)
  VALUES ('COMPRADOR2', 911), ('COMPRADOR2', 913);

-- Formatting helpers.
CREATE TEMP TABLE caso (funcao text, entrada text, esperado text);
INSERT INTO caso VALUES
  ('so_numero',    '12.345.678/0001-95', '12345678000195'),
  ('so_numero',    ' a1b2 c3 ',          '123'),
  ('so_numero',    'sem digitos',        NULL),
  ('so_numero',    NULL,                 NULL),
  ('formata_cnpj', '12345678000195',     '12.345.678/0001-95'),
  ('formata_cnpj', '12.345.678/0001-95', '12.345.678/0001-95'),
  ('formata_cnpj', '2345678000195',      '02.345.678/0001-95'),
  ('formata_cnpj', '123456780001950',    '123456780001950'),
  ('formata_cnpj', 'ISENTO',             'ISENTO'),
  ('formata_cnpj', NULL,                 NULL),
  ('formata_cpf',  '12345678909',        '123.456.789-09'),
  ('formata_cpf',  '123.456.789-09',     '123.456.789-09'),
  ('formata_cpf',  '2345678909',         '023.456.789-09'),
  ('formata_cpf',  '123456789091',       '123456789091'),
  ('formata_cpf',  NULL,                 NULL);

DO $$
DECLARE
  r record; obtido text; falhas text := '';
BEGIN
  FOR r IN SELECT * FROM caso LOOP
    EXECUTE format('SELECT morva.%I($1)', r.funcao) INTO obtido USING r.entrada;
    IF obtido IS DISTINCT FROM r.esperado THEN
      falhas := falhas || format(E'\n  %s(%L): expected %L, got %L', r.funcao, r.entrada, r.esperado, obtido);
    END IF;
  END LOOP;
  IF falhas <> '' THEN
    RAISE EXCEPTION 'wrong formatting:%', falhas;
  END IF;
  -- tax numbers kept in numeric columns
  ASSERT morva.formata_cnpj(CAST(2345678000195 AS numeric)) = '02.345.678/0001-95', 'numeric CNPJ';
  ASSERT morva.formata_cpf(CAST(12345678909 AS numeric)) = '123.456.789-09', 'numeric CPF';
END $$;

-- A buyer without restriction rows: every company, every permission, no
-- company chosen yet.
SET SESSION AUTHORIZATION comprador1;
DO $$
BEGIN
  ASSERT pkg_morva.get_empresa() IS NULL, 'no company before SET_EMPRESA';
  ASSERT pkg_morva.get_no_insert() = 0 AND pkg_morva.get_no_update() = 0
     AND pkg_morva.get_no_delete() = 0, 'a user without a row has every permission';
  ASSERT (SELECT count(*) FROM morva.empresas_permitidas WHERE codigo_empresa IN (911, 912, 913)) = 3,
         'a user without restriction rows sees every company';
  ASSERT morva.permissao_empresa(912) = 1, 'company 912 permitted';
  ASSERT morva.permissao_empresa(-5) = 0, 'an unknown company is not permitted';
END $$;
CALL pkg_morva.set_empresa(912);
DO $$
BEGIN
  ASSERT pkg_morva.get_empresa() = 912, 'SET_EMPRESA then GET_EMPRESA';
END $$;
CALL pkg_morva.set_empresa(911);
DO $$
BEGIN
  ASSERT pkg_morva.get_empresa() = 911, 'a second SET_EMPRESA replaces the first';
END $$;
-- The company stays for the session, beyond the transaction that chose it.
BEGIN;
CALL pkg_morva.set_empresa(913);
COMMIT;
DO $$
BEGIN
  ASSERT pkg_morva.get_empresa() = 913, 'the company is kept after the commit';
END $$;
CALL pkg_morva.set_empresa(NULL);
DO $$
BEGIN
  ASSERT pkg_morva.get_empresa() IS NULL, 'SET_EMPRESA(NULL) clears the company';
END $$;

-- The host's connection setup, as the module runs it, on a session started
-- with another date order.
SET datestyle = 'ISO, MDY';
CALL morva.set_nls_parameters();
CALL morva.set_nls_parameters();
DO $$
BEGIN
  ASSERT current_setting('datestyle') = 'ISO, DMY', 'dates are read day first';
  ASSERT CAST('31/12/2026' AS timestamp) = TIMESTAMP '2026-12-31 00:00:00', 'dd/mm/yyyy input';
END $$;

-- A buyer with restriction rows and permission flags.
RESET SESSION AUTHORIZATION;
SET SESSION AUTHORIZATION comprador2;
DO $$
BEGIN
  ASSERT pkg_morva.get_no_insert() = 1, 'no_insert of COMPRADOR2';
  ASSERT pkg_morva.get_no_update() = 0, 'no_update of COMPRADOR2';
  ASSERT pkg_morva.get_no_delete() = 1, 'no_delete of COMPRADOR2';
  ASSERT (SELECT array_agg(codigo_empresa ORDER BY codigo_empresa) FROM morva.empresas_permitidas)
       = ARRAY[CAST(911 AS numeric), 913], 'COMPRADOR2 sees only his companies';
  ASSERT morva.permissao_empresa(912) = 0 AND morva.permissao_empresa(913) = 1,
         'permissao_empresa follows the restriction rows';
END $$;
CALL pkg_morva.set_empresa(913);
DO $$
DECLARE
  mensagem text;
BEGIN
  BEGIN
    CALL pkg_morva.set_empresa(912);
    RAISE EXCEPTION 'SET_EMPRESA accepted a company the user may not see';
  EXCEPTION WHEN raise_exception THEN
    GET STACKED DIAGNOSTICS mensagem = MESSAGE_TEXT;
    ASSERT mensagem = 'Empresa 912 não cadastrada ou não permitida para o usuário COMPRADOR2.', mensagem;
  END;
  ASSERT pkg_morva.get_empresa() = 913, 'a refused company leaves the former one';
END $$;

-- Users cannot change their own permissions or the settings.
DO $$
BEGIN
  BEGIN
    UPDATE morva.permissao_usuario SET no_insert = 0 WHERE usuario = 'COMPRADOR2';
    RAISE EXCEPTION 'a buyer changed his own permission flags';
  EXCEPTION WHEN insufficient_privilege THEN NULL;
  END;
  BEGIN
    INSERT INTO morva.permissao_empresa (usuario, codigo_empresa) VALUES ('COMPRADOR2', 912);
    RAISE EXCEPTION 'a buyer extended his own companies';
  EXCEPTION WHEN insufficient_privilege THEN NULL;
  END;
  BEGIN
    UPDATE morva.config_morva SET ativa_log_auditoria = 1;
    RAISE EXCEPTION 'a buyer changed the settings';
  EXCEPTION WHEN insufficient_privilege THEN NULL;
  END;
END $$;
RESET SESSION AUTHORIZATION;

-- Oracle compatibility objects.
SET SESSION AUTHORIZATION comprador1;
DO $$
BEGIN
  ASSERT (SELECT count(*) FROM dual) = 1 AND (SELECT dummy FROM dual) = 'X', 'DUAL has one row X';
  ASSERT EXISTS (SELECT 1 FROM all_users WHERE username = UPPER(SESSION_USER)), 'ALL_USERS lists COMPRADOR1';
  ASSERT EXISTS (SELECT 1 FROM all_users WHERE username = 'MORVA'), 'ALL_USERS lists MORVA';
  ASSERT NOT EXISTS (SELECT 1 FROM all_users WHERE username LIKE 'PG\_%'), 'no internal roles';
END $$;
RESET SESSION AUTHORIZATION;
