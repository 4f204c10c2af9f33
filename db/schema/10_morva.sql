-- Schema MORVA: configuration, audit log, session hand-over, per-session key
-- lists, user permissions and the notification queue.

-- Module-wide settings: one column per setting, one row.
CREATE TABLE morva.config_morva (
  id_config              numeric(1)   NOT NULL DEFAULT 1,
  ativa_log_auditoria    numeric(1)   NOT NULL DEFAULT 0,  -- 0 = audit log on
  codigo_pais_empresa    numeric(5),                       -- 5860 = Paraguay texts
  mascara_cnpj           varchar(30)  DEFAULT '00.000.000/0000-00;0;',
  plano_contas_unificado numeric(1)   NOT NULL DEFAULT 0,
  utiliza_grupo_contas   numeric(1)   NOT NULL DEFAULT 0,
  CONSTRAINT pk_config_morva PRIMARY KEY (id_config),
  CONSTRAINT ck_config_morva_unica CHECK (id_config = 1)
);

-- Audit rows (written by the module's dialogs, never changed).
CREATE TABLE morva.log_morva (
  id_log_morva bigint GENERATED ALWAYS AS IDENTITY,
  usuario      varchar(30)   NOT NULL,
  data         timestamp(0)  NOT NULL,
  form         varchar(100),
  action       varchar(30),
  observacao   varchar(4000),
  CONSTRAINT pk_log_morva PRIMARY KEY (id_log_morva)
);

-- Identifier of the current database session: backend pid and backend start
-- time. A pid can be reused by a later session, the pair cannot. With the
-- owner's rights, so that it is the same whoever the current user is (a
-- routine running with its owner's rights, a session that changed its
-- authorization): only the owner of a backend may read its start time.
CREATE FUNCTION morva.sessao_atual() RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT CONCAT(a.pid, ':', EXTRACT(EPOCH FROM a.backend_start))
    FROM pg_catalog.pg_stat_get_activity(pg_catalog.pg_backend_pid()) a
$$;

-- Per-session key lists. Rows belong to the session that wrote them
-- (column sessao); sessions only ever see their own rows through the view
-- MORVA.CLAUSULA_IN. Unlogged: the lists never outlive their session.
CREATE UNLOGGED TABLE morva.clausula_in_sessao (
  sessao   text          NOT NULL DEFAULT morva.sessao_atual(),
  criado   timestamptz   NOT NULL DEFAULT clock_timestamp(),
  chave    numeric(10)   NOT NULL,
  numero   numeric,
  data     timestamp(0),
  caracter varchar(4000)
);
CREATE INDEX ix_clausula_in_sessao ON morva.clausula_in_sessao (sessao, chave);

CREATE VIEW morva.clausula_in WITH (security_barrier = true) AS
SELECT c.chave, c.numero, c.data, c.caracter
  FROM morva.clausula_in_sessao c
 WHERE c.sessao = morva.sessao_atual()
  WITH CASCADED CHECK OPTION;

-- Session hand-over: the host writes its connection parameters here, the
-- module reads and deletes them on the same session. Like the key lists, the
-- rows belong to the session that wrote them: MORVA.MORVA_SESSION shows a
-- session its own rows only, so a row written (or held FOR UPDATE) by
-- another buyer's session is never read, consumed or waited for.
CREATE UNLOGGED TABLE morva.morva_session_sessao (
  sessao  text          NOT NULL DEFAULT morva.sessao_atual(),
  criado  timestamptz   NOT NULL DEFAULT clock_timestamp(),
  name    varchar(100)  NOT NULL,
  c_value varchar(4000),
  n_value numeric
);
CREATE INDEX ix_morva_session_sessao ON morva.morva_session_sessao (sessao, name);

CREATE VIEW morva.morva_session WITH (security_barrier = true) AS
SELECT s.name, s.c_value, s.n_value
  FROM morva.morva_session_sessao s
 WHERE s.sessao = morva.sessao_atual()
  WITH CASCADED CHECK OPTION;

-- Rows of sessions that ended (key lists and hand-over rows) are never visible
-- (their session id cannot come back); they are removed once per session, at
-- the session's first insert into either table.
CREATE FUNCTION morva.limpa_clausula_in() RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  inicio timestamptz := clock_timestamp();
BEGIN
  -- A session started after "inicio" is missing from the list below, but all
  -- its rows are newer than "inicio".
  DELETE FROM morva.clausula_in_sessao c
   WHERE c.criado < inicio
     AND c.sessao NOT IN (SELECT CONCAT(a.pid, ':', EXTRACT(EPOCH FROM a.backend_start))
                            FROM pg_stat_get_activity(NULL) a
                           WHERE a.backend_start IS NOT NULL);
  DELETE FROM morva.morva_session_sessao s
   WHERE s.criado < inicio
     AND s.sessao NOT IN (SELECT CONCAT(a.pid, ':', EXTRACT(EPOCH FROM a.backend_start))
                            FROM pg_stat_get_activity(NULL) a
                           WHERE a.backend_start IS NOT NULL);
END
$$;
REVOKE ALL ON FUNCTION morva.limpa_clausula_in() FROM PUBLIC;

CREATE FUNCTION morva.tg_clausula_in_sessao() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  IF COALESCE(current_setting('morva.clausula_in_limpa', true), '') = '' THEN
    PERFORM morva.limpa_clausula_in();
    PERFORM set_config('morva.clausula_in_limpa', '1', false);
  END IF;
  RETURN NULL;
END
$$;
CREATE TRIGGER tg_clausula_in_sessao_limpa
  BEFORE INSERT ON morva.clausula_in_sessao
  FOR EACH STATEMENT EXECUTE FUNCTION morva.tg_clausula_in_sessao();
CREATE TRIGGER tg_morva_session_sessao_limpa
  BEFORE INSERT ON morva.morva_session_sessao
  FOR EACH STATEMENT EXECUTE FUNCTION morva.tg_clausula_in_sessao();

-- Permission flags per ERP user (upper-case user name); 1 = not allowed.
-- A user without a row has every permission.
CREATE TABLE morva.permissao_usuario (
  usuario   varchar(30) NOT NULL,
  no_insert numeric(1)  NOT NULL DEFAULT 0 CHECK (no_insert IN (0, 1)),
  no_update numeric(1)  NOT NULL DEFAULT 0 CHECK (no_update IN (0, 1)),
  no_delete numeric(1)  NOT NULL DEFAULT 0 CHECK (no_delete IN (0, 1)),
  CONSTRAINT pk_permissao_usuario PRIMARY KEY (usuario)
);

-- Companies an ERP user may see. A user without rows sees every company.
CREATE TABLE morva.permissao_empresa (
  usuario        varchar(30) NOT NULL,
  codigo_empresa numeric(4)  NOT NULL,
  CONSTRAINT pk_permissao_empresa PRIMARY KEY (usuario, codigo_empresa)
);

-- Notification processes (1 financial, 2 purchasing) and their texts.
CREATE TABLE morva.processo_notificacao (
  id_processo_notificacao numeric(10)  NOT NULL,
  descricao               varchar(100) NOT NULL,
  remetente_default       varchar(200),
  CONSTRAINT pk_processo_notificacao PRIMARY KEY (id_processo_notificacao)
);

CREATE SEQUENCE morva.sq_auto_texto;
CREATE TABLE morva.auto_texto (
  id_auto_texto           numeric(10)  NOT NULL DEFAULT nextval('morva.sq_auto_texto'),
  id_processo_notificacao numeric(10)  NOT NULL,
  nome                    varchar(100) NOT NULL,
  assunto                 varchar(400),
  mensagem                varchar(4000),
  CONSTRAINT pk_auto_texto PRIMARY KEY (id_auto_texto),
  CONSTRAINT fk_auto_texto_processo FOREIGN KEY (id_processo_notificacao)
    REFERENCES morva.processo_notificacao (id_processo_notificacao)
);

-- Notification queue read by the ERP's mail service.
CREATE SEQUENCE morva.sq_notificacao;
CREATE TABLE morva.notificacao (
  id_notificacao          numeric(12)   NOT NULL DEFAULT nextval('morva.sq_notificacao'),
  id_processo_notificacao numeric(10),
  data_criacao            timestamp(0)  NOT NULL DEFAULT LOCALTIMESTAMP(0),
  usuario_criacao         varchar(30),
  tipo                    varchar(1),           -- E = e-mail
  remetente               varchar(200),
  destinatario            varchar(4000),
  assunto                 varchar(400),
  mensagem                text,
  enviado                 numeric(1)    NOT NULL DEFAULT 0,
  data_envio              timestamp(0),
  tabela                  varchar(60),
  chave                   numeric(20),
  codigo_empresa          numeric(4),
  CONSTRAINT pk_notificacao PRIMARY KEY (id_notificacao)
);

CREATE SEQUENCE morva.sq_notificacao_anexo;
CREATE TABLE morva.notificacao_anexo (
  id_notificacao_anexo numeric(12)  NOT NULL DEFAULT nextval('morva.sq_notificacao_anexo'),
  id_notificacao       numeric(12)  NOT NULL,
  anexo                bytea,
  nome_arquivo         varchar(255),
  CONSTRAINT pk_notificacao_anexo PRIMARY KEY (id_notificacao_anexo),
  CONSTRAINT fk_notificacao_anexo_notificacao FOREIGN KEY (id_notificacao)
    REFERENCES morva.notificacao (id_notificacao) ON DELETE CASCADE
);
