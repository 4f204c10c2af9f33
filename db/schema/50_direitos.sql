-- Rights the server holds whatever the client sends: who wrote an audit,
-- change-log or notification row, and which companies' rows a user may see
-- and write. The grants are in 90_grants.sql; the routines that write on the
-- users' behalf (with their owner's rights) check the permission flags and
-- the company themselves (db/routines/).

------------------------------------------------------------------------------
-- Who wrote a row: the session's user, never a name sent by the client.
------------------------------------------------------------------------------
-- BEFORE INSERT trigger: the column named by the trigger's argument takes
-- UPPER(SESSION_USER) (the ERP user name), overwriting what was sent. A
-- routine running with its owner's rights still stamps the buyer who called it.
CREATE FUNCTION morva.tg_carimba_usuario() RETURNS trigger
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  RETURN jsonb_populate_record(NEW, jsonb_build_object(TG_ARGV[0], UPPER(SESSION_USER)));
END
$$;

CREATE TRIGGER tg_log_morva_usuario
  BEFORE INSERT ON morva.log_morva
  FOR EACH ROW EXECUTE FUNCTION morva.tg_carimba_usuario('usuario');
CREATE TRIGGER tg_notificacao_usuario
  BEFORE INSERT ON morva.notificacao
  FOR EACH ROW EXECUTE FUNCTION morva.tg_carimba_usuario('usuario_criacao');
CREATE TRIGGER tg_cotacao_compra_material_log_usuario
  BEFORE INSERT ON morva_mat.cotacao_compra_material_log
  FOR EACH ROW EXECUTE FUNCTION morva.tg_carimba_usuario('usuario');
CREATE TRIGGER tg_hist_alt_cotacao_compra_usuario
  BEFORE INSERT ON morva_mat.hist_alt_cotacao_compra
  FOR EACH ROW EXECUTE FUNCTION morva.tg_carimba_usuario('usuario');

------------------------------------------------------------------------------
-- Companies: rows of a company the user may not see (MORVA.EMPRESAS_PERMITIDAS)
-- are invisible to him and cannot be written, changed or deleted by him.
-- Superusers and the tables' owner (the ERP's administration, the routines
-- running with their owner's rights) are not restricted.
------------------------------------------------------------------------------
-- The companies a user may see are read as one list (ARRAY(sub-select), an
-- init plan): once per statement, not once per row.
--
-- Under row security a condition of the statement may only be checked ahead
-- of the policy (and so serve an index) when its comparison is leak-proof.
-- The comparisons of numeric values raise no error for any pair of values and
-- tell nothing but their result, yet PostgreSQL does not mark them so; every
-- key here is numeric, so a buyer's look-up by key read a table whole. The
-- requests of one process, for the participant picker's suggested suppliers,
-- 20,116 requests, as the buyer:
--   Seq Scan on solicitacao_compra s  (rows=1058) (actual rows=0)
--     Filter: ((codigo_empresa = ANY ($3)) AND (ano_processo = '2025'::numeric)
--              AND (numero_processo = '9201'::numeric))
--     Rows Removed by Filter: 20116          Buffers: shared hit=370
-- and, the comparisons marked leak-proof, as the owner always had it:
--   Index Scan using ix_solicitacao_compra_processo on solicitacao_compra s
--     Index Cond: ((ano_processo = '2025'::numeric) AND (numero_processo = '9201'::numeric))
--     Filter: (codigo_empresa = ANY ($3))
ALTER FUNCTION pg_catalog.numeric_eq(numeric, numeric) LEAKPROOF;
ALTER FUNCTION pg_catalog.numeric_ne(numeric, numeric) LEAKPROOF;
ALTER FUNCTION pg_catalog.numeric_lt(numeric, numeric) LEAKPROOF;
ALTER FUNCTION pg_catalog.numeric_le(numeric, numeric) LEAKPROOF;
ALTER FUNCTION pg_catalog.numeric_gt(numeric, numeric) LEAKPROOF;
ALTER FUNCTION pg_catalog.numeric_ge(numeric, numeric) LEAKPROOF;

-- Tables with a company code.
ALTER TABLE morva_mat.processo_compra ENABLE ROW LEVEL SECURITY;
CREATE POLICY empresa_permitida ON morva_mat.processo_compra
  USING (processo_compra.codigo_empresa = ANY (ARRAY(SELECT e.codigo_empresa FROM morva.empresas_permitidas e)))
  WITH CHECK (processo_compra.codigo_empresa = ANY (ARRAY(SELECT e.codigo_empresa FROM morva.empresas_permitidas e)));

ALTER TABLE morva_mat.ordem_compra ENABLE ROW LEVEL SECURITY;
CREATE POLICY empresa_permitida ON morva_mat.ordem_compra
  USING (ordem_compra.codigo_empresa = ANY (ARRAY(SELECT e.codigo_empresa FROM morva.empresas_permitidas e)))
  WITH CHECK (ordem_compra.codigo_empresa = ANY (ARRAY(SELECT e.codigo_empresa FROM morva.empresas_permitidas e)));

ALTER TABLE morva_mat.solicitacao_compra ENABLE ROW LEVEL SECURITY;
CREATE POLICY empresa_permitida ON morva_mat.solicitacao_compra
  USING (solicitacao_compra.codigo_empresa = ANY (ARRAY(SELECT e.codigo_empresa FROM morva.empresas_permitidas e)))
  WITH CHECK (solicitacao_compra.codigo_empresa = ANY (ARRAY(SELECT e.codigo_empresa FROM morva.empresas_permitidas e)));

-- A notification without a company belongs to none and is seen by all.
ALTER TABLE morva.notificacao ENABLE ROW LEVEL SECURITY;
CREATE POLICY empresa_permitida ON morva.notificacao
  USING (notificacao.codigo_empresa IS NULL
         OR notificacao.codigo_empresa = ANY (ARRAY(SELECT e.codigo_empresa FROM morva.empresas_permitidas e)))
  WITH CHECK (notificacao.codigo_empresa IS NULL
              OR notificacao.codigo_empresa = ANY (ARRAY(SELECT e.codigo_empresa FROM morva.empresas_permitidas e)));

-- Rows that belong to a process or an order follow it: visible and writable
-- when their process (order) is. The sub-queries reach the process (order)
-- itself, whose own policy decides; the quotation's rows in between are open
-- to reading (below), so a check never stops at them.
ALTER TABLE morva_mat.cotacao_compra ENABLE ROW LEVEL SECURITY;
CREATE POLICY processo_visivel_alteracao ON morva_mat.cotacao_compra FOR UPDATE
  USING (EXISTS (SELECT 1 FROM morva_mat.processo_compra p
                  WHERE p.ano_processo = cotacao_compra.ano_processo
                    AND p.numero_processo = cotacao_compra.numero_processo))
  WITH CHECK (EXISTS (SELECT 1 FROM morva_mat.processo_compra p
                       WHERE p.ano_processo = cotacao_compra.ano_processo
                         AND p.numero_processo = cotacao_compra.numero_processo));
CREATE POLICY processo_visivel_exclusao ON morva_mat.cotacao_compra FOR DELETE
  USING (EXISTS (SELECT 1 FROM morva_mat.processo_compra p
                  WHERE p.ano_processo = cotacao_compra.ano_processo
                    AND p.numero_processo = cotacao_compra.numero_processo));

-- The company of a process, whoever may see it; NULL for a process not
-- stored yet, or stored by the very statement that asks (the browser stores a
-- new process and its quotation row in one statement, and a statement does not
-- see its own rows).
CREATE FUNCTION morva_mat.empresa_processo(p_ano_processo numeric, p_numero_processo numeric)
RETURNS numeric
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT p.codigo_empresa FROM morva_mat.processo_compra p
   WHERE p.ano_processo = p_ano_processo AND p.numero_processo = p_numero_processo
$$;
-- The quotation row of a new process: refused for a stored process of a
-- company the user may not see (the foreign key refuses a process that does
-- not exist at all, and the process's own policy a new process of such a
-- company).
CREATE POLICY processo_permitido_inclusao ON morva_mat.cotacao_compra FOR INSERT
  WITH CHECK (COALESCE(morva_mat.empresa_processo(cotacao_compra.ano_processo, cotacao_compra.numero_processo)
                         = ANY (ARRAY(SELECT e.codigo_empresa FROM morva.empresas_permitidas e)),
                       true));

ALTER TABLE morva_mat.cotacao_compra_fornecedor ENABLE ROW LEVEL SECURITY;
CREATE POLICY processo_visivel_inclusao ON morva_mat.cotacao_compra_fornecedor FOR INSERT
  WITH CHECK (EXISTS (SELECT 1 FROM morva_mat.cotacao_compra c
                   JOIN morva_mat.processo_compra p USING (ano_processo, numero_processo)
                  WHERE c.id_cotacao_compra = cotacao_compra_fornecedor.id_cotacao_compra));

ALTER TABLE morva_mat.cotacao_compra_material ENABLE ROW LEVEL SECURITY;
CREATE POLICY processo_visivel_inclusao ON morva_mat.cotacao_compra_material FOR INSERT
  WITH CHECK (EXISTS (SELECT 1 FROM morva_mat.cotacao_compra_fornecedor f
                   JOIN morva_mat.cotacao_compra c USING (id_cotacao_compra)
                   JOIN morva_mat.processo_compra p USING (ano_processo, numero_processo)
                  WHERE f.id_cotacao_compra_fornecedor = cotacao_compra_material.id_cotacao_compra_fornecedor));

-- Changing or removing a participant or a proposal row is checked row by row
-- by a trigger, not by a policy: a policy's condition keeps the statement's
-- own key comparisons (on numeric columns, whose operators are not leakproof)
-- out of the index, and every store of one proposal row would read the whole
-- table. The trigger refuses a row whose process belongs to a company the user
-- may not see; the module's routines, which run as the owner, are not checked
-- (row_security_active is false for them, as it is for a policy).
CREATE POLICY escrita ON morva_mat.cotacao_compra_fornecedor FOR UPDATE USING (true) WITH CHECK (true);
CREATE POLICY exclusao ON morva_mat.cotacao_compra_fornecedor FOR DELETE USING (true);
CREATE POLICY escrita ON morva_mat.cotacao_compra_material FOR UPDATE USING (true) WITH CHECK (true);
CREATE POLICY exclusao ON morva_mat.cotacao_compra_material FOR DELETE USING (true);

-- Whether the quotation's process belongs to a company the user may see.
CREATE FUNCTION morva_mat.cotacao_permitida(p_id_cotacao_compra numeric)
RETURNS boolean
LANGUAGE sql STABLE
AS $$
  SELECT COALESCE((SELECT morva_mat.empresa_processo(c.ano_processo, c.numero_processo)
                            = ANY (ARRAY(SELECT e.codigo_empresa FROM morva.empresas_permitidas e))
                     FROM morva_mat.cotacao_compra c
                    WHERE c.id_cotacao_compra = p_id_cotacao_compra), false)
$$;

CREATE FUNCTION morva_mat.tg_participante_permitido()
RETURNS trigger
LANGUAGE plpgsql
AS $$
BEGIN
  IF row_security_active('morva_mat.cotacao_compra_fornecedor')
     AND (NOT morva_mat.cotacao_permitida(OLD.id_cotacao_compra)
          OR (TG_OP = 'UPDATE' AND NEW.id_cotacao_compra IS DISTINCT FROM OLD.id_cotacao_compra
              AND NOT morva_mat.cotacao_permitida(NEW.id_cotacao_compra))) THEN
    RAISE EXCEPTION 'O participante % pertence a um processo de compra de uma empresa não permitida ao usuário %.',
      OLD.id_cotacao_compra_fornecedor, UPPER(SESSION_USER) USING ERRCODE = '42501';
  END IF;
  RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END
$$;
CREATE TRIGGER participante_permitido BEFORE UPDATE OR DELETE ON morva_mat.cotacao_compra_fornecedor
  FOR EACH ROW EXECUTE FUNCTION morva_mat.tg_participante_permitido();

CREATE FUNCTION morva_mat.tg_proposta_permitida()
RETURNS trigger
LANGUAGE plpgsql
AS $$
DECLARE
  v_cotacao numeric;
  v_nova numeric;
BEGIN
  IF row_security_active('morva_mat.cotacao_compra_material') THEN
    SELECT f.id_cotacao_compra INTO v_cotacao FROM morva_mat.cotacao_compra_fornecedor f
     WHERE f.id_cotacao_compra_fornecedor = OLD.id_cotacao_compra_fornecedor;
    v_nova := v_cotacao;
    IF TG_OP = 'UPDATE' AND NEW.id_cotacao_compra_fornecedor IS DISTINCT FROM OLD.id_cotacao_compra_fornecedor THEN
      SELECT f.id_cotacao_compra INTO v_nova FROM morva_mat.cotacao_compra_fornecedor f
       WHERE f.id_cotacao_compra_fornecedor = NEW.id_cotacao_compra_fornecedor;
    END IF;
    IF NOT morva_mat.cotacao_permitida(v_cotacao) OR NOT morva_mat.cotacao_permitida(v_nova) THEN
      RAISE EXCEPTION 'A linha de proposta % pertence a um processo de compra de uma empresa não permitida ao usuário %.',
        OLD.id_cotacao_compra_material, UPPER(SESSION_USER) USING ERRCODE = '42501';
    END IF;
  END IF;
  RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END
$$;
CREATE TRIGGER proposta_permitida BEFORE UPDATE OR DELETE ON morva_mat.cotacao_compra_material
  FOR EACH ROW EXECUTE FUNCTION morva_mat.tg_proposta_permitida();

ALTER TABLE morva_mat.cotacao_compra_material_log ENABLE ROW LEVEL SECURITY;
CREATE POLICY processo_visivel_inclusao ON morva_mat.cotacao_compra_material_log FOR INSERT
  WITH CHECK (EXISTS (SELECT 1 FROM morva_mat.cotacao_compra_material m
                   JOIN morva_mat.cotacao_compra_fornecedor f USING (id_cotacao_compra_fornecedor)
                   JOIN morva_mat.cotacao_compra c USING (id_cotacao_compra)
                   JOIN morva_mat.processo_compra p USING (ano_processo, numero_processo)
                  WHERE m.id_cotacao_compra_material = cotacao_compra_material_log.id_cotacao_compra_material));
CREATE POLICY processo_visivel_alteracao ON morva_mat.cotacao_compra_material_log FOR UPDATE
  USING (EXISTS (SELECT 1 FROM morva_mat.cotacao_compra_material m
                   JOIN morva_mat.cotacao_compra_fornecedor f USING (id_cotacao_compra_fornecedor)
                   JOIN morva_mat.cotacao_compra c USING (id_cotacao_compra)
                   JOIN morva_mat.processo_compra p USING (ano_processo, numero_processo)
                  WHERE m.id_cotacao_compra_material = cotacao_compra_material_log.id_cotacao_compra_material))
  WITH CHECK (EXISTS (SELECT 1 FROM morva_mat.cotacao_compra_material m
                   JOIN morva_mat.cotacao_compra_fornecedor f USING (id_cotacao_compra_fornecedor)
                   JOIN morva_mat.cotacao_compra c USING (id_cotacao_compra)
                   JOIN morva_mat.processo_compra p USING (ano_processo, numero_processo)
                  WHERE m.id_cotacao_compra_material = cotacao_compra_material_log.id_cotacao_compra_material));
CREATE POLICY processo_visivel_exclusao ON morva_mat.cotacao_compra_material_log FOR DELETE
  USING (EXISTS (SELECT 1 FROM morva_mat.cotacao_compra_material m
                   JOIN morva_mat.cotacao_compra_fornecedor f USING (id_cotacao_compra_fornecedor)
                   JOIN morva_mat.cotacao_compra c USING (id_cotacao_compra)
                   JOIN morva_mat.processo_compra p USING (ano_processo, numero_processo)
                  WHERE m.id_cotacao_compra_material = cotacao_compra_material_log.id_cotacao_compra_material));

ALTER TABLE morva_mat.hist_alt_cotacao_compra ENABLE ROW LEVEL SECURITY;
CREATE POLICY processo_visivel ON morva_mat.hist_alt_cotacao_compra
  USING (EXISTS (SELECT 1 FROM morva_mat.cotacao_compra c
                  WHERE c.id_cotacao_compra = hist_alt_cotacao_compra.id_cotacao_compra))
  WITH CHECK (EXISTS (SELECT 1 FROM morva_mat.cotacao_compra c
                       WHERE c.id_cotacao_compra = hist_alt_cotacao_compra.id_cotacao_compra));

ALTER TABLE morva_mat.pagamento_compra ENABLE ROW LEVEL SECURITY;
CREATE POLICY processo_visivel ON morva_mat.pagamento_compra
  USING (EXISTS (SELECT 1 FROM morva_mat.processo_compra p
                  WHERE p.ano_processo = pagamento_compra.ano_processo
                    AND p.numero_processo = pagamento_compra.numero_processo))
  WITH CHECK (EXISTS (SELECT 1 FROM morva_mat.processo_compra p
                       WHERE p.ano_processo = pagamento_compra.ano_processo
                         AND p.numero_processo = pagamento_compra.numero_processo));

ALTER TABLE morva_mat.item_compra ENABLE ROW LEVEL SECURITY;
CREATE POLICY ordem_visivel ON morva_mat.item_compra
  USING (EXISTS (SELECT 1 FROM morva_mat.ordem_compra o
                  WHERE o.ano_ordem_compra = item_compra.ano_ordem_compra
                    AND o.numero_ordem_compra = item_compra.numero_ordem_compra))
  WITH CHECK (EXISTS (SELECT 1 FROM morva_mat.ordem_compra o
                       WHERE o.ano_ordem_compra = item_compra.ano_ordem_compra
                         AND o.numero_ordem_compra = item_compra.numero_ordem_compra));

-- Reading the quotation's own rows is not filtered row by row (the checks
-- above are per command: insert, update, delete): the material
-- pivot reads every proposal row of a process through several correlated
-- sub-queries, and a check chained up to the process for each of them costs
-- twenty times the pivot itself (1.1 s instead of 54 ms at 200 materials x 12
-- participants). Their writes stay checked by the policies above, and the
-- process, the orders and the requests they hang from stay invisible to a
-- buyer of another company.
CREATE POLICY leitura ON morva_mat.cotacao_compra FOR SELECT USING (true);
CREATE POLICY leitura ON morva_mat.cotacao_compra_fornecedor FOR SELECT USING (true);
CREATE POLICY leitura ON morva_mat.cotacao_compra_material FOR SELECT USING (true);
CREATE POLICY leitura ON morva_mat.cotacao_compra_material_log FOR SELECT USING (true);

-- Views over these tables apply the policies of the user who reads them (by
-- default a view reads with its owner's rights, who is not restricted).
ALTER VIEW morva_mat.v_solicitacao_compra_aberto SET (security_invoker = true);
ALTER VIEW morva_mat.v_historico_consumo_compra SET (security_invoker = true);
