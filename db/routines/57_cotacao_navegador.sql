-- Routines of the quotation browser.

-- Deletes a purchase process with what belongs to it, in this order: the
-- extension history of its quotation, the participants of its quotation (their
-- proposal rows, payment terms and change log go with them), its quotation
-- rows, and the process itself. Requests bound to the process become pending
-- again (their foreign key sets the process to NULL). A process that has
-- purchase orders cannot be deleted: their foreign key refuses it and nothing
-- is deleted. Returns the number of processes deleted (1); a process that no
-- longer exists, or of a company the user may not see, is an error, as for any
-- row changed by another user.
-- The process row is locked before anything is deleted (00_bloqueios.sql): a
-- buyer adding a material or a participant at the same time is either done
-- before (and what he added goes with the process) or finds the process gone.
-- Refused to a user who may not delete.
CREATE FUNCTION morva_mat.exclui_processo_compra(p_ano_processo numeric, p_numero_processo numeric)
RETURNS numeric
LANGUAGE plpgsql
SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_excluidos numeric;
BEGIN
  PERFORM pkg_morva.verifica_permissao('E');
  PERFORM 1
     FROM morva_mat.processo_compra p
    WHERE p.ano_processo = p_ano_processo
      AND p.numero_processo = p_numero_processo
      AND p.codigo_empresa IN (SELECT e.codigo_empresa FROM morva.empresas_permitidas e)
      FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Processo de compra %/% não encontrado: foi alterado ou excluído por outro usuário.',
      p_ano_processo, p_numero_processo
      USING ERRCODE = 'no_data_found';
  END IF;

  DELETE FROM morva_mat.hist_alt_cotacao_compra h
   WHERE h.id_cotacao_compra IN (SELECT c.id_cotacao_compra
                                   FROM morva_mat.cotacao_compra c
                                  WHERE c.ano_processo = p_ano_processo
                                    AND c.numero_processo = p_numero_processo);

  DELETE FROM morva_mat.cotacao_compra_fornecedor f
   WHERE f.id_cotacao_compra IN (SELECT c.id_cotacao_compra
                                   FROM morva_mat.cotacao_compra c
                                  WHERE c.ano_processo = p_ano_processo
                                    AND c.numero_processo = p_numero_processo);

  DELETE FROM morva_mat.cotacao_compra c
   WHERE c.ano_processo = p_ano_processo
     AND c.numero_processo = p_numero_processo;

  DELETE FROM morva_mat.processo_compra p
   WHERE p.ano_processo = p_ano_processo
     AND p.numero_processo = p_numero_processo;
  GET DIAGNOSTICS v_excluidos = ROW_COUNT;
  IF v_excluidos = 0 THEN
    RAISE EXCEPTION 'Processo de compra %/% não encontrado: foi alterado ou excluído por outro usuário.',
      p_ano_processo, p_numero_processo
      USING ERRCODE = 'no_data_found';
  END IF;
  RETURN v_excluidos;
END
$$;
