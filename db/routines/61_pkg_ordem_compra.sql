-- Purchase orders still to be delivered.

-- Quantity of a material ordered by a company and not received yet, in the
-- material's stock unit: over the approved items of the open orders (not
-- written off, not rejected), the ordered quantity less the received one
-- (never below 0) times the purchase conversion factor of the item's unit.
CREATE FUNCTION pkg_ordem_compra.quantidade_pendente(p_codigo_material numeric, p_codigo_empresa numeric)
RETURNS numeric
LANGUAGE sql STABLE
AS $$
  SELECT COALESCE(SUM(GREATEST(i.quantidade - i.quantidade_recebida, 0)
                      * morva_mat.f_fator_conversao_compra(i.codigo_material, i.codigo_unidade_medida)), 0)
    FROM morva_mat.ordem_compra o
    JOIN morva_mat.item_compra i
      ON i.ano_ordem_compra = o.ano_ordem_compra AND i.numero_ordem_compra = o.numero_ordem_compra
   WHERE i.codigo_material = p_codigo_material
     AND (COALESCE(p_codigo_empresa, 0) = 0 OR o.codigo_empresa = p_codigo_empresa)
     AND o.data_baixa IS NULL
     AND COALESCE(o.aprovado, '') <> 'N'
     AND i.aprovado = 1
$$;
