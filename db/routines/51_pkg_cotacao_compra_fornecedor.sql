-- Participants of a quotation: supplier slots and proposal totals.

-- Supplier slots of a quotation renumbered 1..N without gaps, keeping their
-- order (run after a participant was removed). Slots that share a number keep
-- the order in which they were added. Locks the quotation's process first
-- (00_bloqueios.sql), so a participant added at the same time takes its slot
-- after the renumbering. Part of removing a participant: refused to a user
-- who may not delete.
CREATE PROCEDURE pkg_cotacao_compra_fornecedor.reorganiza_ordem(p_id_cotacao_compra numeric)
LANGUAGE plpgsql
SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  PERFORM pkg_morva.verifica_permissao('E');
  PERFORM pkg_cotacao_compra.processo_da_cotacao(p_id_cotacao_compra);
  UPDATE morva_mat.cotacao_compra_fornecedor f
     SET ordem = n.nova_ordem
    FROM (SELECT x.id_cotacao_compra_fornecedor,
                 row_number() OVER (ORDER BY x.ordem, x.id_cotacao_compra_fornecedor) AS nova_ordem
            FROM morva_mat.cotacao_compra_fornecedor x
           WHERE x.id_cotacao_compra = p_id_cotacao_compra) n
   WHERE f.id_cotacao_compra_fornecedor = n.id_cotacao_compra_fornecedor
     AND f.ordem IS DISTINCT FROM n.nova_ordem;
END
$$;

-- Total of a participant's proposal, as the quotation screen computes it:
-- freight + items + surcharge - discount, where items is the sum of the
-- stored item totals and a discount or surcharge of kind 'P' is a percentage
-- of the items (any other kind is an amount).
CREATE FUNCTION pkg_cotacao_compra_fornecedor.valor_total(p_id_cotacao_compra_fornecedor numeric)
RETURNS numeric
LANGUAGE sql STABLE
AS $$
  SELECT COALESCE(f.valor_frete, 0) + t.itens
         + CASE WHEN COALESCE(f.acrescimo, 0) = 0 THEN 0
                WHEN COALESCE(f.tipo_acrescimo, 'P') = 'P' THEN f.acrescimo / 100 * t.itens
                ELSE f.acrescimo END
         - CASE WHEN COALESCE(f.desconto, 0) = 0 THEN 0
                WHEN COALESCE(f.tipo_desconto, 'P') = 'P' THEN f.desconto / 100 * t.itens
                ELSE f.desconto END
    FROM morva_mat.cotacao_compra_fornecedor f
   CROSS JOIN LATERAL (SELECT COALESCE(SUM(m.valor_total), 0) AS itens
                         FROM morva_mat.cotacao_compra_material m
                        WHERE m.id_cotacao_compra_fornecedor = f.id_cotacao_compra_fornecedor) t
   WHERE f.id_cotacao_compra_fornecedor = p_id_cotacao_compra_fornecedor
$$;

-- Stores the participant's total computed above, under the lock of its
-- process.
CREATE PROCEDURE pkg_cotacao_compra_fornecedor.atualiza_valor_total(p_id_cotacao_compra_fornecedor numeric)
LANGUAGE plpgsql
SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_id_cotacao_compra numeric;
BEGIN
  PERFORM pkg_morva.verifica_permissao('A');
  SELECT f.id_cotacao_compra INTO v_id_cotacao_compra
    FROM morva_mat.cotacao_compra_fornecedor f
   WHERE f.id_cotacao_compra_fornecedor = p_id_cotacao_compra_fornecedor;
  IF NOT FOUND THEN
    RETURN;
  END IF;
  PERFORM pkg_cotacao_compra.processo_da_cotacao(v_id_cotacao_compra);
  UPDATE morva_mat.cotacao_compra_fornecedor f
     SET valor_total = pkg_cotacao_compra_fornecedor.valor_total(f.id_cotacao_compra_fornecedor)
   WHERE f.id_cotacao_compra_fornecedor = p_id_cotacao_compra_fornecedor;
END
$$;
