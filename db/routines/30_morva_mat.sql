-- Purchasing routines: order numbers of a process, conversion factors, the
-- creating user of a process, and the status of every purchase process.

-- The purchase orders of each process as "year/number", in order, joined
-- with ", " (ordens_compra); a process without orders has no row. Only
-- orders of the companies the session's user may see, read with the owner's
-- rights: a look-up of one process (its key compared with "=") goes by the
-- index on the process instead of passing every order through the company
-- rule first.
CREATE VIEW morva_mat.v_ordem_compra_processo AS
SELECT o.ano_processo,
       o.numero_processo,
       string_agg(CONCAT(o.ano_ordem_compra, '/', o.numero_ordem_compra), ', '
                  ORDER BY o.ano_ordem_compra, o.numero_ordem_compra) AS ordens_compra
  FROM morva_mat.ordem_compra o
 WHERE o.codigo_empresa = ANY (ARRAY(SELECT e.codigo_empresa FROM morva.empresas_permitidas e))
 GROUP BY o.ano_processo, o.numero_processo;

-- The purchase orders of a process as "year/number", in order, joined with
-- ", "; NULL when the process has none.
CREATE FUNCTION pkg_cotacao_compra.concatena_ordem_compra(p_ano_processo numeric,
                                                          p_numero_processo numeric)
RETURNS text
LANGUAGE sql STABLE
AS $$
  SELECT o.ordens_compra
    FROM morva_mat.v_ordem_compra_processo o
   WHERE o.ano_processo = p_ano_processo
     AND o.numero_processo = p_numero_processo
$$;

-- Stock units per purchase unit of a material: 1 for the material's stock
-- unit, for an empty unit and for a unit without a registered conversion.
CREATE FUNCTION morva_mat.f_fator_conversao_compra(p_codigo_material numeric,
                                                   p_codigo_unidade text)
RETURNS numeric
LANGUAGE sql STABLE
AS $$
  SELECT COALESCE(
           (SELECT c.fator_conversao
              FROM morva_mat.material_unidade_conversao c
              JOIN morva_mat.material m ON m.codigo_material = c.codigo_material
             WHERE c.codigo_material = p_codigo_material
               AND UPPER(TRIM(c.unidade_medida_conversao)) = UPPER(TRIM(p_codigo_unidade))
               AND UPPER(TRIM(m.codigo_unidade_medida)) <> UPPER(TRIM(p_codigo_unidade))),
           1)
$$;

-- A new process records the user who created it (the process list joins it
-- with ALL_USERS.USERNAME). A numeric user id, or none, becomes the session's
-- user name.
CREATE FUNCTION morva_mat.tg_processo_compra_usuario() RETURNS trigger
LANGUAGE plpgsql
AS $$
BEGIN
  IF NEW.codigo_usuario IS NULL OR NEW.codigo_usuario ~ '^\s*[0-9]*\s*$' THEN
    NEW.codigo_usuario := UPPER(SESSION_USER);
  END IF;
  RETURN NEW;
END
$$;
CREATE TRIGGER tg_processo_compra_usuario
  BEFORE INSERT ON morva_mat.processo_compra
  FOR EACH ROW EXECUTE FUNCTION morva_mat.tg_processo_compra_usuario();

-- A goods-receipt item carries its receipt's entry date and supplier
-- (data_entrada_nota, codigo_fornecedor_nota: the index of each material's
-- latest receipt item gives the last purchase whole), whatever the statement
-- wrote there. The receipt's row is read FOR SHARE: a change of it by another
-- session waits until this item is committed and then carries the new values
-- to it, or this item waits for that change and reads them.
CREATE FUNCTION morva_mat.tg_item_entrada_nota() RETURNS trigger
LANGUAGE plpgsql
SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  SELECT n.data_entrada, n.codigo_fornecedor INTO NEW.data_entrada_nota, NEW.codigo_fornecedor_nota
    FROM morva_mat.nota_entrada n
   WHERE n.sequencial_nota_entrada = NEW.sequencial_nota_entrada
     FOR SHARE;
  RETURN NEW;
END
$$;
-- (On a change of an item's other columns its receipt is neither read nor locked.)
CREATE TRIGGER tg_item_entrada_nota
  BEFORE INSERT OR UPDATE OF sequencial_nota_entrada, data_entrada_nota, codigo_fornecedor_nota
  ON morva_mat.item_entrada
  FOR EACH ROW EXECUTE FUNCTION morva_mat.tg_item_entrada_nota();

-- A receipt's new entry date or supplier goes to its items.
CREATE FUNCTION morva_mat.tg_nota_entrada_itens() RETURNS trigger
LANGUAGE plpgsql
SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  UPDATE morva_mat.item_entrada i
     SET data_entrada_nota = NEW.data_entrada, codigo_fornecedor_nota = NEW.codigo_fornecedor
   WHERE i.sequencial_nota_entrada = NEW.sequencial_nota_entrada;
  RETURN NULL;
END
$$;
CREATE TRIGGER tg_nota_entrada_itens
  AFTER UPDATE OF data_entrada, codigo_fornecedor ON morva_mat.nota_entrada
  FOR EACH ROW WHEN (OLD.data_entrada IS DISTINCT FROM NEW.data_entrada
                     OR OLD.codigo_fornecedor IS DISTINCT FROM NEW.codigo_fornecedor)
  EXECUTE FUNCTION morva_mat.tg_nota_entrada_itens();

-- What the purchase orders of each process say of its status, counted per
-- rule (a condition that is NULL does not hold, as in a WHERE), and its order
-- numbers as "year/number", in order, joined with ", " (only the orders of
-- the companies the session's user may see; NULL when none). A process
-- without orders has no row. Read with the owner's rights: a process's orders
-- are of its company, which the reader has already checked. Looked up by the
-- process's key, only that process's orders are read; each order is read once,
-- with what its items and deliveries say of it (one look at each; its
-- deliveries only where a rule asks: for a sent order, or an open one
-- received in part).
CREATE VIEW morva_mat.v_ordens_processo_compra AS
SELECT oc.ano_processo,
       oc.numero_processo,
       COUNT(*) AS ordens,
       COUNT(*) FILTER (WHERE oc.data_baixa IS NOT NULL AND i.nada_recebido) AS baixada_sem_recebimento,
       COUNT(*) FILTER (WHERE oc.data_baixa IS NULL AND i.pendente) AS aberta_pendente,
       COUNT(*) FILTER (WHERE oc.data_baixa IS NULL AND i.parcial AND i.entregue) AS aberta_parcial_entregue,
       COUNT(*) FILTER (WHERE oc.enviada = 1 AND CAST(oc.previsao_entrega AS date) < CURRENT_DATE
                          AND NOT i.entregue) AS enviada_atrasada,
       COUNT(*) FILTER (WHERE oc.enviada = 1 AND CAST(oc.previsao_entrega AS date) >= CURRENT_DATE
                          AND NOT i.entregue) AS enviada_no_prazo,
       COUNT(*) FILTER (WHERE COALESCE(oc.aprovado, '') <> 'N') AS nao_reprovada,
       COUNT(*) FILTER (WHERE oc.aprovado = 'S' AND oc.enviada = 0) AS aprovada_nao_enviada,
       COUNT(*) FILTER (WHERE NULLIF(TRIM(oc.aprovado), '') IS NULL) AS aguardando_aprovacao,
       string_agg(CONCAT(oc.ano_ordem_compra, '/', oc.numero_ordem_compra), ', '
                  ORDER BY oc.ano_ordem_compra, oc.numero_ordem_compra)
         FILTER (WHERE oc.codigo_empresa = ANY (ARRAY(SELECT e.codigo_empresa FROM morva.empresas_permitidas e)))
         AS ordens_compra
  FROM morva_mat.ordem_compra oc
 CROSS JOIN LATERAL (
   SELECT COUNT(*) FILTER (WHERE it.quantidade_recebida = 0) > 0 AS nada_recebido,
          COUNT(*) FILTER (WHERE it.quantidade_recebida <> it.quantidade) > 0 AS pendente,
          COUNT(*) FILTER (WHERE it.quantidade_recebida < it.quantidade) > 0 AS parcial,
          CASE WHEN oc.enviada = 1
                 OR (oc.data_baixa IS NULL AND COUNT(*) FILTER (WHERE it.quantidade_recebida < it.quantidade) > 0)
               THEN EXISTS (SELECT 1 FROM morva_mat.ordem_compra_entregue oe
                             WHERE oe.ano_ordem_compra = oc.ano_ordem_compra
                               AND oe.numero_ordem_compra = oc.numero_ordem_compra)
               ELSE false END AS entregue
     FROM morva_mat.item_compra it
    WHERE it.ano_ordem_compra = oc.ano_ordem_compra
      AND it.numero_ordem_compra = oc.numero_ordem_compra) i
 GROUP BY oc.ano_processo, oc.numero_processo;

-- The status code of a process from its situation and the counts of
-- morva_mat.v_ordens_processo_compra (NULL, for a process without orders,
-- counts as 0): the first rule that holds, in the order 9, 8, 7, 6, 5, 4, 3,
-- 2, 1, gives the code; NULL when none holds. The screens hold the labels.
CREATE FUNCTION morva_mat.f_situacao_processo_compra(
    p_situacao varchar, p_ordens bigint, p_baixada_sem_recebimento bigint, p_aberta_pendente bigint,
    p_aberta_parcial_entregue bigint, p_enviada_atrasada bigint, p_enviada_no_prazo bigint,
    p_nao_reprovada bigint, p_aprovada_nao_enviada bigint, p_aguardando_aprovacao bigint)
RETURNS numeric
LANGUAGE sql IMMUTABLE
AS $$
  SELECT CAST(CASE
           -- 9: an order written off with an item of which nothing was received.
           WHEN p_baixada_sem_recebimento > 0 THEN 9
           -- 8: orders exist, each written off or fully received.
           WHEN p_ordens > 0 AND p_aberta_pendente = 0 THEN 8
           -- 7: an open order partly received that has a recorded delivery.
           WHEN p_aberta_parcial_entregue > 0 THEN 7
           -- 6: a sent order overdue without any delivery.
           WHEN p_enviada_atrasada > 0 THEN 6
           -- 5: a sent order due today or later without any delivery.
           WHEN p_enviada_no_prazo > 0 THEN 5
           -- 4: orders exist and all of them were rejected.
           WHEN p_ordens > 0 AND p_nao_reprovada = 0 THEN 4
           -- 3: an approved order not sent yet.
           WHEN p_aprovada_nao_enviada > 0 THEN 3
           -- 2: an order awaiting approval in a process released for approval.
           WHEN p_situacao = 'E' AND p_aguardando_aprovacao > 0 THEN 2
           -- 1: no order, or orders in a process not released for approval.
           WHEN COALESCE(p_situacao, '') <> 'E' OR COALESCE(p_ordens, 0) = 0 THEN 1
         END AS numeric(1))
$$;

-- Status of every purchase process, from its purchase orders. "Today" is the
-- server date. Only processes of the companies the session's user may see.
-- A list that joins this view computes the code once per process, however
-- often it names it.
CREATE VIEW morva_mat.v_situacao_processo_compra AS
SELECT p.ano_processo,
       p.numero_processo,
       CAST(morva_mat.f_situacao_processo_compra(p.situacao, o.ordens, o.baixada_sem_recebimento, o.aberta_pendente,
                                                 o.aberta_parcial_entregue, o.enviada_atrasada, o.enviada_no_prazo,
                                                 o.nao_reprovada, o.aprovada_nao_enviada, o.aguardando_aprovacao)
            AS numeric(1))
         AS codigo_situacao_compra
  FROM morva_mat.processo_compra p
  LEFT JOIN morva_mat.v_ordens_processo_compra o
    ON o.ano_processo = p.ano_processo AND o.numero_processo = p.numero_processo
 WHERE p.codigo_empresa = ANY (ARRAY(SELECT e.codigo_empresa FROM morva.empresas_permitidas e));
