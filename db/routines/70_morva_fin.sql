-- Finance: open value of a payable title and valid due dates.

-- Open value of a payable title: its value less the gross amounts of its
-- payments, never below 0; NULL for an unknown title.
CREATE FUNCTION pkg_titulo_pagar.valor_aberto(p_sequencial_titulo_pagar numeric)
RETURNS numeric
LANGUAGE sql STABLE
AS $$
  SELECT GREATEST(t.valor - COALESCE((SELECT SUM(p.valor_bruto) FROM morva_fin.pagamento_fatura p
                                       WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar), 0), 0)
    FROM morva_fin.titulo_pagar t
   WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar
$$;

-- A due date moved to a valid one: the day itself, or the next day that is
-- neither a Saturday, a Sunday nor a holiday of the company (holidays without
-- a company hold for every company). The time of day is dropped.
CREATE FUNCTION pkg_financeiro.vencimento_prorrogado(p_codigo_empresa numeric, p_data timestamp)
RETURNS timestamp
LANGUAGE plpgsql STABLE
AS $$
DECLARE
  d date := CAST(p_data AS date);
BEGIN
  IF d IS NULL THEN
    RETURN NULL;
  END IF;
  WHILE EXTRACT(ISODOW FROM d) IN (6, 7)
     OR EXISTS (SELECT 1 FROM morva_fin.feriado f
                 WHERE f.data >= d AND f.data < d + 1
                   AND (f.codigo_empresa IS NULL OR f.codigo_empresa = p_codigo_empresa)) LOOP
    d := d + 1;
  END LOOP;
  RETURN CAST(d AS timestamp);
END
$$;
