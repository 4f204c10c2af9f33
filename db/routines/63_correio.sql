-- Mail delivery of the notification queue (morva.notificacao): each company's
-- SMTP settings, the delivery state of every notification, the log of every
-- delivery attempt, and the two routines the mail companion (morva-mailer)
-- runs inside one transaction per notification:
--
--   BEGIN;
--   SELECT pkg_correio.reservar_notificacao(:max_tentativas);  -- locks one due notification
--   ... reads it and its attachments, hands it to the SMTP server ...
--   CALL pkg_correio.registrar_entrega(...);                    -- sent flag + log row
--   COMMIT;
--
-- The mailer logs in as MORVA_CORREIO, a role of its own: the buyers
-- (MORVA_USER) queue notifications but can neither read the SMTP settings nor
-- mark a notification sent. No SMTP password is kept in the database: the
-- mailer reads it from its own settings.

DO $$
BEGIN
  -- Roles are cluster-wide: created once for every database of the cluster.
  -- No password: the private cluster only listens on an owner-only socket.
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'morva_correio') THEN
    CREATE ROLE morva_correio LOGIN;
  END IF;
END
$$;

CREATE SCHEMA pkg_correio;

------------------------------------------------------------------------------
-- SMTP settings of a company. seguranca: STARTTLS (plain connection upgraded
-- before anything else is said, usually port 587), TLS (TLS from the first
-- byte, usually port 465) or NENHUMA (no encryption: only for a server on the
-- same machine; the mailer then never sends a password). usuario: the login
-- on the SMTP server, NULL when the server takes mail without one.
-- remetente: the envelope sender and the From of a notification without one.
-- envio_ativo: 0 stops the delivery of the company's notifications (they stay
-- in the queue).
------------------------------------------------------------------------------
CREATE TABLE morva.correio_empresa (
  codigo_empresa numeric(4)   NOT NULL,
  servidor_smtp  varchar(255) NOT NULL,
  porta          numeric(5)   NOT NULL DEFAULT 587,
  seguranca      varchar(8)   NOT NULL DEFAULT 'STARTTLS',
  usuario        varchar(255),
  remetente      varchar(200) NOT NULL,
  envio_ativo    numeric(1)   NOT NULL DEFAULT 1,
  CONSTRAINT pk_correio_empresa PRIMARY KEY (codigo_empresa),
  CONSTRAINT fk_correio_empresa_empresa FOREIGN KEY (codigo_empresa)
    REFERENCES morva_fis.empresa (codigo_empresa),
  CONSTRAINT ck_correio_empresa_porta CHECK (porta BETWEEN 1 AND 65535),
  CONSTRAINT ck_correio_empresa_seguranca CHECK (seguranca IN ('STARTTLS', 'TLS', 'NENHUMA')),
  CONSTRAINT ck_correio_empresa_ativo CHECK (envio_ativo IN (0, 1)),
  CONSTRAINT ck_correio_empresa_servidor CHECK (TRIM(servidor_smtp) <> '')
);

------------------------------------------------------------------------------
-- Delivery state of a notification (besides ENVIADO and DATA_ENVIO):
-- attempts made, the last error, and when the next attempt is due (NULL: at
-- once).
------------------------------------------------------------------------------
ALTER TABLE morva.notificacao
  ADD COLUMN tentativas        numeric(4) NOT NULL DEFAULT 0,
  ADD COLUMN ultimo_erro       varchar(4000),
  ADD COLUMN proxima_tentativa timestamp;

-- The queue as the mailer reads it: unsent e-mails, oldest due first.
CREATE INDEX ix_notificacao_pendente ON morva.notificacao (id_notificacao)
  WHERE enviado = 0;

------------------------------------------------------------------------------
-- One row per delivery attempt: when, which attempt, whether the server took
-- the message, the server and what it answered (or why nothing was sent), and
-- which mailer made it.
------------------------------------------------------------------------------
CREATE SEQUENCE morva.sq_notificacao_entrega;
CREATE TABLE morva.notificacao_entrega (
  id_notificacao_entrega numeric(12)   NOT NULL DEFAULT nextval('morva.sq_notificacao_entrega'),
  id_notificacao         numeric(12)   NOT NULL,
  data                   timestamp(0)  NOT NULL DEFAULT LOCALTIMESTAMP(0),
  tentativa              numeric(4)    NOT NULL,
  enviado                numeric(1)    NOT NULL,
  servidor               varchar(300),
  mensagem               varchar(4000),
  executor               varchar(100),
  CONSTRAINT pk_notificacao_entrega PRIMARY KEY (id_notificacao_entrega),
  CONSTRAINT fk_notificacao_entrega_notificacao FOREIGN KEY (id_notificacao)
    REFERENCES morva.notificacao (id_notificacao) ON DELETE CASCADE
);
CREATE INDEX ix_notificacao_entrega_notificacao ON morva.notificacao_entrega (id_notificacao);

------------------------------------------------------------------------------
-- pkg_correio.reservar_notificacao(max_tentativas): the next notification to
-- deliver, locked for the rest of the caller's transaction; NULL when none is
-- due.
-- Due: an e-mail (TIPO 'E') not sent, of a company whose delivery is on,
-- with fewer than max_tentativas attempts, whose next attempt is not in the
-- future. Rows another mailer holds are passed over (SKIP LOCKED), so two
-- mailers never hold the same notification and neither waits for the other.
-- Oldest due first.
------------------------------------------------------------------------------
CREATE FUNCTION pkg_correio.reservar_notificacao(p_max_tentativas numeric) RETURNS numeric
LANGUAGE plpgsql
SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_id numeric;
BEGIN
  SELECT n.id_notificacao
    INTO v_id
    FROM morva.notificacao n
    JOIN morva.correio_empresa c ON c.codigo_empresa = n.codigo_empresa
   WHERE n.enviado = 0
     AND n.tipo = 'E'
     AND c.envio_ativo = 1
     AND n.tentativas < p_max_tentativas
     AND (n.proxima_tentativa IS NULL OR n.proxima_tentativa <= CAST(clock_timestamp() AS timestamp))
   ORDER BY COALESCE(n.proxima_tentativa, n.data_criacao), n.id_notificacao
   FETCH FIRST 1 ROWS ONLY
     FOR UPDATE OF n SKIP LOCKED;
  RETURN v_id;
END
$$;

------------------------------------------------------------------------------
-- pkg_correio.registrar_entrega(id, erro, servidor, resposta, atraso_inicial,
-- atraso_maximo, executor): records one delivery attempt of a notification the
-- caller holds (reservar_notificacao), in the caller's transaction, so the
-- sent flag and the log row are committed together or not at all.
-- erro NULL: the server took the message; ENVIADO = 1, DATA_ENVIO = now,
-- the last error cleared. Otherwise the notification stays unsent with erro as
-- its last error and its next attempt atraso_inicial * 2^(attempts - 1)
-- seconds from now, never more than atraso_maximo.
-- A notification already sent is an error: nothing is recorded twice.
------------------------------------------------------------------------------
CREATE PROCEDURE pkg_correio.registrar_entrega(p_id_notificacao numeric, p_erro text, p_servidor text,
                                               p_resposta text, p_atraso_inicial numeric,
                                               p_atraso_maximo numeric, p_executor text)
LANGUAGE plpgsql
SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_enviado    numeric;
  v_tentativas numeric;
  v_atraso     numeric;
  v_agora      timestamp := CAST(clock_timestamp() AS timestamp);
BEGIN
  SELECT n.enviado, n.tentativas + 1
    INTO v_enviado, v_tentativas
    FROM morva.notificacao n
   WHERE n.id_notificacao = p_id_notificacao
     FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Notificação % não encontrada.', p_id_notificacao;
  END IF;
  IF v_enviado <> 0 THEN
    RAISE EXCEPTION 'Notificação % já foi enviada.', p_id_notificacao;
  END IF;

  IF p_erro IS NULL THEN
    UPDATE morva.notificacao
       SET enviado = 1, data_envio = CAST(v_agora AS timestamp(0)), tentativas = v_tentativas,
           ultimo_erro = NULL, proxima_tentativa = NULL
     WHERE id_notificacao = p_id_notificacao;
  ELSE
    v_atraso := LEAST(GREATEST(COALESCE(p_atraso_inicial, 60), 0) * power(2, LEAST(v_tentativas - 1, 30)),
                      GREATEST(COALESCE(p_atraso_maximo, 3600), 0));
    UPDATE morva.notificacao
       SET tentativas = v_tentativas, ultimo_erro = substr(p_erro, 1, 4000),
           proxima_tentativa = v_agora + make_interval(secs => CAST(v_atraso AS double precision))
     WHERE id_notificacao = p_id_notificacao;
  END IF;

  INSERT INTO morva.notificacao_entrega (id_notificacao, data, tentativa, enviado, servidor, mensagem, executor)
  VALUES (p_id_notificacao, CAST(v_agora AS timestamp(0)), v_tentativas, CASE WHEN p_erro IS NULL THEN 1 ELSE 0 END,
          substr(p_servidor, 1, 300), substr(COALESCE(p_erro, p_resposta), 1, 4000), substr(p_executor, 1, 100));
END
$$;

------------------------------------------------------------------------------
-- Rights: the mailer reads the queue, its attachments and the settings; it
-- changes the queue only through the two routines above. No other role runs
-- them.
------------------------------------------------------------------------------
REVOKE ALL ON SCHEMA pkg_correio FROM PUBLIC;
REVOKE EXECUTE ON ALL ROUTINES IN SCHEMA pkg_correio FROM PUBLIC;
GRANT USAGE ON SCHEMA morva, pkg_correio TO morva_correio;
GRANT EXECUTE ON FUNCTION pkg_correio.reservar_notificacao(numeric) TO morva_correio;
GRANT EXECUTE ON PROCEDURE pkg_correio.registrar_entrega(numeric, text, text, text, numeric, numeric, text)
  TO morva_correio;
GRANT SELECT ON morva.notificacao, morva.notificacao_anexo, morva.correio_empresa,
  morva.notificacao_entrega TO morva_correio;
-- Every company's notifications are the mailer's to read.
CREATE POLICY correio_entrega ON morva.notificacao FOR SELECT TO morva_correio USING (true);
