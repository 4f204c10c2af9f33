-- Purchasing helpers of MORVA_MAT: stock and stock movement of a material,
-- the supplier's name of a material, a supplier's status, the payment
-- condition of an order, the next purchase request key and the last purchase
-- of a material.

-- Stock balance of a material in a warehouse at the end of a day: the balance
-- of its latest movement day up to that day (0 when it never moved there).
CREATE FUNCTION morva_mat.estoque_atual_almoxarifado(p_codigo_material numeric, p_codigo_almoxarifado numeric,
                                                     p_data timestamp)
RETURNS numeric
LANGUAGE sql STABLE
AS $$
  SELECT COALESCE(
           (SELECT s.quantidade_saldo
              FROM morva_mat.saldo_estoque s
             WHERE s.codigo_material = p_codigo_material
               AND s.codigo_almoxarifado = p_codigo_almoxarifado
               AND s.data_saldo < CAST(COALESCE(p_data, LOCALTIMESTAMP(0)) AS date) + 1
             ORDER BY s.data_saldo DESC
             FETCH FIRST 1 ROW ONLY),
           0)
$$;

-- Stock of a material at the end of a day over the warehouses of a company
-- (company 0 or empty: every company).
CREATE FUNCTION morva_mat.estoque_atual(p_codigo_material numeric, p_data timestamp, p_codigo_empresa numeric)
RETURNS numeric
LANGUAGE sql STABLE
AS $$
  SELECT COALESCE(SUM(morva_mat.estoque_atual_almoxarifado(p_codigo_material, a.codigo_almoxarifado, p_data)), 0)
    FROM morva_mat.almoxarifado a
   WHERE (COALESCE(p_codigo_empresa, 0) = 0 OR a.codigo_empresa = p_codigo_empresa)
     AND EXISTS (SELECT 1 FROM morva_mat.saldo_estoque s
                  WHERE s.codigo_material = p_codigo_material
                    AND s.codigo_almoxarifado = a.codigo_almoxarifado)
$$;

-- Quantity of a material that left the warehouses of a company between two
-- days, both included (company 0 or empty: every company).
CREATE FUNCTION morva_mat.saidas(p_codigo_material numeric, p_data_inicial timestamp, p_data_final timestamp,
                                 p_codigo_empresa numeric)
RETURNS numeric
LANGUAGE sql STABLE
AS $$
  SELECT COALESCE(SUM(s.quantidade_saida), 0)
    FROM morva_mat.saldo_estoque s
    JOIN morva_mat.almoxarifado a ON a.codigo_almoxarifado = s.codigo_almoxarifado
   WHERE s.codigo_material = p_codigo_material
     AND (COALESCE(p_codigo_empresa, 0) = 0 OR a.codigo_empresa = p_codigo_empresa)
     AND s.data_saldo >= CAST(p_data_inicial AS date)
     AND s.data_saldo < CAST(p_data_final AS date) + 1
$$;

-- The supplier's own name of a material, else the material's name.
CREATE FUNCTION morva_mat.nome_material(p_codigo_material numeric, p_codigo_fornecedor numeric)
RETURNS text
LANGUAGE sql STABLE
AS $$
  SELECT COALESCE(
           (SELECT NULLIF(TRIM(mf.nome_material), '')
              FROM morva_mat.material_fornecedor mf
             WHERE mf.codigo_material = p_codigo_material
               AND mf.codigo_fornecedor = p_codigo_fornecedor),
           (SELECT m.nome FROM morva_mat.material m WHERE m.codigo_material = p_codigo_material))
$$;

-- Status of a supplier: 'A' active, 'B' blocked, 'I' inactive; NULL for an
-- unknown supplier.
CREATE FUNCTION morva_mat.situacao_fornecedor(p_codigo_fornecedor numeric)
RETURNS text
LANGUAGE sql STABLE
AS $$
  SELECT f.situacao FROM morva_mat.fornecedor f WHERE f.codigo_fornecedor = p_codigo_fornecedor
$$;

-- Payment condition of a purchase order: the description of the condition
-- its supplier proposed in the quotation of the order's process; NULL when
-- there is none.
CREATE FUNCTION morva_mat.f_condicao_pagamento(p_ano_ordem_compra numeric, p_numero_ordem_compra numeric)
RETURNS text
LANGUAGE sql STABLE
AS $$
  SELECT MAX(cp.descricao)
    FROM morva_mat.ordem_compra o
    JOIN morva_mat.cotacao_compra c
      ON c.ano_processo = o.ano_processo AND c.numero_processo = o.numero_processo
    JOIN morva_mat.cotacao_compra_fornecedor f
      ON f.id_cotacao_compra = c.id_cotacao_compra AND f.codigo_fornecedor = o.codigo_fornecedor
    JOIN morva_mat.condicao_pagamento_compra cp
      ON cp.id_condicao_pagamento_compra = f.id_condicao_pagamento_compra
   WHERE o.ano_ordem_compra = p_ano_ordem_compra
     AND o.numero_ordem_compra = p_numero_ordem_compra
$$;

-- Key of a new purchase request: the year given (the current year when
-- empty) and the next request number.
CREATE PROCEDURE morva_mat.seq_solicitacao_compra(INOUT p_ano_solicitacao numeric DEFAULT NULL,
                                                  INOUT p_numero_solicitacao numeric DEFAULT NULL)
LANGUAGE plpgsql
AS $$
BEGIN
  p_ano_solicitacao := COALESCE(p_ano_solicitacao, EXTRACT(YEAR FROM CURRENT_DATE));
  p_numero_solicitacao := nextval('morva_mat.sq_numero_solicitacao_compra');
END
$$;

-- Last purchase of a material: the goods receipt with the latest entry date
-- (the highest receipt number among those of that day) of a company (0 or
-- empty: any company), entered up to the day p_data when given: its
-- supplier, entry date, unit value (item total by quantity in the stock unit,
-- a quantity of 0 counting as 1) and quantity. No row when there is none.
CREATE FUNCTION morva_mat.ultima_compra(p_codigo_material numeric, p_codigo_empresa numeric,
                                        p_data timestamp DEFAULT NULL)
RETURNS TABLE (codigo_fornecedor numeric, data_entrada timestamp, valor_unitario numeric, quantidade numeric)
LANGUAGE sql STABLE
AS $$
  SELECT n.codigo_fornecedor, n.data_entrada,
         i.valor_total / CASE WHEN i.quantidade_conversao = 0 THEN 1 ELSE i.quantidade_conversao END,
         i.quantidade_conversao
    FROM morva_mat.item_entrada i
    JOIN morva_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
   WHERE i.codigo_material = p_codigo_material
     AND (COALESCE(p_codigo_empresa, 0) = 0 OR n.codigo_empresa = p_codigo_empresa)
     AND (p_data IS NULL OR i.data_entrada_nota < CAST(p_data AS date) + 1)
   -- the items' copy of their receipt's date: ix_item_entrada_ultima gives
   -- them latest first, and the first one of the company ends the read
   ORDER BY i.data_entrada_nota DESC, i.sequencial_nota_entrada DESC, i.sequencial_item_entrada DESC
   FETCH FIRST 1 ROW ONLY
$$;

-- The last purchase of a material by a company (see ultima_compra); all four
-- are NULL when the material was never received.
CREATE PROCEDURE morva_mat.ultima_material(p_codigo_material numeric, p_codigo_empresa numeric,
                                           INOUT p_codigo_fornecedor numeric DEFAULT NULL,
                                           INOUT p_data_entrada timestamp DEFAULT NULL,
                                           INOUT p_valor_unitario numeric DEFAULT NULL,
                                           INOUT p_quantidade numeric DEFAULT NULL)
LANGUAGE plpgsql
AS $$
BEGIN
  -- Without a row SELECT INTO leaves every target NULL.
  SELECT u.codigo_fornecedor, u.data_entrada, u.valor_unitario, u.quantidade
    INTO p_codigo_fornecedor, p_data_entrada, p_valor_unitario, p_quantidade
    FROM morva_mat.ultima_compra(p_codigo_material, p_codigo_empresa) u;
END
$$;
