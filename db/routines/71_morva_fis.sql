-- Ledger accounts.

-- 1 when a ledger account has accounts below it, else 0.
CREATE FUNCTION pkg_conta_contabil.possui_filhos(p_codigo_conta_contabil numeric)
RETURNS numeric
LANGUAGE sql STABLE
AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM morva_fis.conta_contabil c
                            WHERE c.codigo_conta_contabil_superior = p_codigo_conta_contabil)
              THEN 1 ELSE 0 END
$$;
