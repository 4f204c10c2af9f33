-- Accounting inconsistencies: the list the error dialog shows when an
-- operation's accounting entries failed (the failure text carries CTB_ONLINE).
--
-- The accounting routines record each inconsistency of the operation they
-- account for as a row of MORVA_FIS.INCONSISTENCIA_CONTABILIZACAO. After the
-- failure the module runs, in order:
--   1. pkg_inconsistencia_contabil.grava_inconsistencia, which completes the
--      list of the failing operation;
--   2. a query of the table (the list shown to the user, when it has rows);
--   3. pkg_inconsistencia_contabil.zera_inconsistencia and a DELETE of the
--      whole table, so the next failure lists only its own inconsistencies.

-- Completes the recorded inconsistencies: a row written without a company
-- belongs to the session's current company, one without a date to the moment
-- it is listed.
CREATE PROCEDURE pkg_inconsistencia_contabil.grava_inconsistencia()
LANGUAGE plpgsql
AS $$
BEGIN
  UPDATE morva_fis.inconsistencia_contabilizacao i
     SET codigo_empresa = COALESCE(i.codigo_empresa, pkg_morva.get_empresa()),
         data           = COALESCE(i.data, LOCALTIMESTAMP(0))
   WHERE i.codigo_empresa IS NULL
      OR i.data IS NULL;
END
$$;

-- Forgets the inconsistencies recorded so far.
CREATE PROCEDURE pkg_inconsistencia_contabil.zera_inconsistencia()
LANGUAGE plpgsql
AS $$
BEGIN
  DELETE FROM morva_fis.inconsistencia_contabilizacao;
END
$$;
