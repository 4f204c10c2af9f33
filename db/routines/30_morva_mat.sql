-- Purchasing routines: order numbers of a process, conversion factors, the
-- creating user of a process, and the status of every purchase process.

-- The purchase orders of a process as "year/number", in order, joined with
-- ", "; NULL when the process has none.
CREATE FUNCTION pkg_cotacao_compra.concatena_ordem_compra(p_ano_processo numeric,
                                                          p_numero_processo numeric)
RETURNS text
LANGUAGE sql STABLE
AS $$
  SELECT string_agg(CONCAT(o.ano_ordem_compra, '/', o.numero_ordem_compra), ', '
                    ORDER BY o.ano_ordem_compra, o.numero_ordem_compra)
    FROM morva_mat.ordem_compra o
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

-- Status of every purchase process, from its purchase orders. The first rule
-- that holds, in the order 9, 8, 7, 6, 5, 4, 3, 2, 1, gives the code; NULL
-- when none holds. "Today" is the server date. The screens hold the labels.
-- Only processes of the companies the session's user may see. (Read with the
-- owner's rights otherwise: a process's orders are of its company, so their
-- row security need not be applied again in each rule.)
CREATE VIEW morva_mat.v_situacao_processo_compra AS
SELECT p.ano_processo,
       p.numero_processo,
       CAST(CASE
         -- 9: an order written off with an item of which nothing was received.
         WHEN EXISTS (SELECT 1 FROM morva_mat.ordem_compra o
                        JOIN morva_mat.item_compra i
                          ON i.ano_ordem_compra = o.ano_ordem_compra
                         AND i.numero_ordem_compra = o.numero_ordem_compra
                       WHERE o.ano_processo = p.ano_processo
                         AND o.numero_processo = p.numero_processo
                         AND o.data_baixa IS NOT NULL
                         AND i.quantidade_recebida = 0)
           THEN 9
         -- 8: orders exist, each written off or fully received.
         WHEN EXISTS (SELECT 1 FROM morva_mat.ordem_compra o
                       WHERE o.ano_processo = p.ano_processo
                         AND o.numero_processo = p.numero_processo)
          AND NOT EXISTS (SELECT 1 FROM morva_mat.ordem_compra o
                            JOIN morva_mat.item_compra i
                              ON i.ano_ordem_compra = o.ano_ordem_compra
                             AND i.numero_ordem_compra = o.numero_ordem_compra
                           WHERE o.ano_processo = p.ano_processo
                             AND o.numero_processo = p.numero_processo
                             AND o.data_baixa IS NULL
                             AND i.quantidade_recebida <> i.quantidade)
           THEN 8
         -- 7: an open order partly received that has a recorded delivery.
         WHEN EXISTS (SELECT 1 FROM morva_mat.ordem_compra o
                       WHERE o.ano_processo = p.ano_processo
                         AND o.numero_processo = p.numero_processo
                         AND o.data_baixa IS NULL
                         AND EXISTS (SELECT 1 FROM morva_mat.item_compra i
                                      WHERE i.ano_ordem_compra = o.ano_ordem_compra
                                        AND i.numero_ordem_compra = o.numero_ordem_compra
                                        AND i.quantidade_recebida < i.quantidade)
                         AND EXISTS (SELECT 1 FROM morva_mat.ordem_compra_entregue e
                                      WHERE e.ano_ordem_compra = o.ano_ordem_compra
                                        AND e.numero_ordem_compra = o.numero_ordem_compra))
           THEN 7
         -- 6: a sent order overdue without any delivery.
         WHEN EXISTS (SELECT 1 FROM morva_mat.ordem_compra o
                       WHERE o.ano_processo = p.ano_processo
                         AND o.numero_processo = p.numero_processo
                         AND o.enviada = 1
                         AND CAST(o.previsao_entrega AS date) < CURRENT_DATE
                         AND NOT EXISTS (SELECT 1 FROM morva_mat.ordem_compra_entregue e
                                          WHERE e.ano_ordem_compra = o.ano_ordem_compra
                                            AND e.numero_ordem_compra = o.numero_ordem_compra))
           THEN 6
         -- 5: a sent order due today or later without any delivery.
         WHEN EXISTS (SELECT 1 FROM morva_mat.ordem_compra o
                       WHERE o.ano_processo = p.ano_processo
                         AND o.numero_processo = p.numero_processo
                         AND o.enviada = 1
                         AND CAST(o.previsao_entrega AS date) >= CURRENT_DATE
                         AND NOT EXISTS (SELECT 1 FROM morva_mat.ordem_compra_entregue e
                                          WHERE e.ano_ordem_compra = o.ano_ordem_compra
                                            AND e.numero_ordem_compra = o.numero_ordem_compra))
           THEN 5
         -- 4: orders exist and all of them were rejected.
         WHEN EXISTS (SELECT 1 FROM morva_mat.ordem_compra o
                       WHERE o.ano_processo = p.ano_processo
                         AND o.numero_processo = p.numero_processo)
          AND NOT EXISTS (SELECT 1 FROM morva_mat.ordem_compra o
                           WHERE o.ano_processo = p.ano_processo
                             AND o.numero_processo = p.numero_processo
                             AND COALESCE(o.aprovado, '') <> 'N')
           THEN 4
         -- 3: an approved order not sent yet.
         WHEN EXISTS (SELECT 1 FROM morva_mat.ordem_compra o
                       WHERE o.ano_processo = p.ano_processo
                         AND o.numero_processo = p.numero_processo
                         AND o.aprovado = 'S'
                         AND o.enviada = 0)
           THEN 3
         -- 2: an order awaiting approval in a process released for approval.
         WHEN p.situacao = 'E'
          AND EXISTS (SELECT 1 FROM morva_mat.ordem_compra o
                       WHERE o.ano_processo = p.ano_processo
                         AND o.numero_processo = p.numero_processo
                         AND NULLIF(TRIM(o.aprovado), '') IS NULL)
           THEN 2
         -- 1: no order, or orders in a process not released for approval.
         WHEN COALESCE(p.situacao, '') <> 'E'
           OR NOT EXISTS (SELECT 1 FROM morva_mat.ordem_compra o
                           WHERE o.ano_processo = p.ano_processo
                             AND o.numero_processo = p.numero_processo)
           THEN 1
       END AS numeric(1)) AS codigo_situacao_compra
  FROM morva_mat.processo_compra p
 WHERE p.codigo_empresa = ANY (ARRAY(SELECT e.codigo_empresa FROM morva.empresas_permitidas e));
