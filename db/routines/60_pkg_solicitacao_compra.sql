-- Figures of a purchase request: the notes of a process's requests, the
-- quantity pending in other requests, the last purchase price and the
-- average consumption.

-- Notes of the requests of a process for a material, one per line in request
-- order; NULL when none has a note.
CREATE FUNCTION pkg_solicitacao_compra.observacao(p_ano_processo numeric, p_numero_processo numeric,
                                                  p_codigo_material numeric)
RETURNS text
LANGUAGE sql STABLE
AS $$
  SELECT string_agg(TRIM(s.observacao), E'\n' ORDER BY s.ano_solicitacao, s.numero_solicitacao)
    FROM morva_mat.solicitacao_compra s
   WHERE s.ano_processo = p_ano_processo
     AND s.numero_processo = p_numero_processo
     AND s.codigo_material = p_codigo_material
     AND NULLIF(TRIM(s.observacao), '') IS NOT NULL
$$;

-- Quantity of a material asked for by the other requests of a company (made
-- up to p_data) that still wait for a purchase order: not rejected, not
-- written off, no order yet. Only requests for the warehouse given count (a
-- request without a warehouse counts for the material's default warehouse;
-- warehouse 0 or empty: any). The request p_ano_solicitacao /
-- p_numero_solicitacao itself is left out.
CREATE FUNCTION pkg_solicitacao_compra.quantidade_solicitacao(
  p_codigo_material numeric, p_codigo_almoxarifado numeric, p_codigo_empresa numeric, p_data timestamp,
  p_ano_solicitacao numeric, p_numero_solicitacao numeric)
RETURNS numeric
LANGUAGE sql STABLE
AS $$
  SELECT COALESCE(SUM(s.quantidade), 0)
    FROM morva_mat.solicitacao_compra s
    JOIN morva_mat.material m ON m.codigo_material = s.codigo_material
   WHERE s.codigo_material = p_codigo_material
     AND s.codigo_empresa = p_codigo_empresa
     AND (COALESCE(p_codigo_almoxarifado, 0) = 0
          OR COALESCE(s.codigo_almoxarifado, m.codigo_almoxarifado) = p_codigo_almoxarifado)
     AND (p_data IS NULL OR s.data < CAST(p_data AS date) + 1)
     AND s.aprovado <> 'N'
     AND s.data_baixa IS NULL
     AND COALESCE(s.ordem_compra, 0) = 0
     AND NOT (s.ano_solicitacao = COALESCE(p_ano_solicitacao, -1)
              AND s.numero_solicitacao = COALESCE(p_numero_solicitacao, -1))
$$;

-- Unit value of the last purchase of a material by a company up to a day:
-- item total by quantity in the stock unit (a quantity of 0 counting as 1)
-- of the goods receipt with the latest entry date (the highest receipt
-- number among those of that day); company 0 or empty: any company. NULL
-- when there is none.
CREATE FUNCTION pkg_solicitacao_compra.valor_ultima_compra(p_codigo_material numeric, p_data timestamp,
                                                           p_codigo_empresa numeric)
RETURNS numeric
LANGUAGE sql STABLE
AS $$
  SELECT u.valor_unitario FROM morva_mat.ultima_compra(p_codigo_material, p_codigo_empresa, p_data) u
$$;

-- Average monthly consumption of a material by a company over the three
-- calendar months before the month of p_data.
CREATE FUNCTION pkg_solicitacao_compra.consumo_medio_trimestre(p_codigo_material numeric, p_data timestamp,
                                                               p_codigo_empresa numeric)
RETURNS numeric
LANGUAGE sql STABLE
AS $$
  SELECT morva_mat.saidas(p_codigo_material,
                          CAST(date_trunc('month', p_data) - INTERVAL '3 months' AS timestamp),
                          CAST(date_trunc('month', p_data) - INTERVAL '1 day' AS timestamp),
                          p_codigo_empresa) / 3
$$;
