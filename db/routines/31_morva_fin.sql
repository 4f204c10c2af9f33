-- Currency index values.

-- Value of currency p_codigo_moeda on p_data: the latest value recorded on or
-- before that day; NULL when none is recorded up to that day (or when the
-- currency or the day is NULL). Currency 1 (real) is always 1. For screens
-- that show a process whatever its currencies (its converted amounts empty).
CREATE FUNCTION morva_fin.valor_indice_ou_nulo(p_codigo_moeda numeric, p_data timestamp)
RETURNS numeric
LANGUAGE plpgsql STABLE
AS $$
DECLARE
  v numeric;
BEGIN
  IF p_codigo_moeda IS NULL THEN
    RETURN NULL;
  END IF;
  IF p_codigo_moeda = 1 THEN
    RETURN 1;
  END IF;
  IF p_data IS NULL THEN
    RETURN NULL;
  END IF;
  SELECT iv.valor INTO v
    FROM morva_fin.indice_valor iv
   WHERE iv.codigo_indice = p_codigo_moeda
     AND iv.data < CAST(p_data AS date) + 1
   ORDER BY iv.data DESC
   FETCH FIRST 1 ROW ONLY;
  RETURN v;
END
$$;

-- Value of currency p_codigo_moeda on p_data, as valor_indice_ou_nulo, but a
-- currency without any value up to that day is an error: amounts must never
-- be compared unconverted.
CREATE FUNCTION morva_fin.valor_indice(p_codigo_moeda numeric, p_data timestamp)
RETURNS numeric
LANGUAGE plpgsql STABLE
AS $$
DECLARE
  v numeric;
BEGIN
  v := morva_fin.valor_indice_ou_nulo(p_codigo_moeda, p_data);
  IF v IS NULL AND p_codigo_moeda IS NOT NULL AND p_data IS NOT NULL THEN
    RAISE EXCEPTION 'Não existe valor cadastrado para o índice % até %.',
      p_codigo_moeda, to_char(p_data, 'DD/MM/YYYY');
  END IF;
  RETURN v;
END
$$;
