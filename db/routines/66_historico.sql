-- Change log of proposal rows: every change of a proposal field, whoever
-- makes it (the quotation detail, the justification dialog, the web portal,
-- a routine), is written to MORVA_MAT.COTACAO_COMPRA_MATERIAL_LOG as one row
-- per changed field with the field's name, the values before and after as
-- text, the user (stamped by tg_cotacao_compra_material_log_usuario) and the
-- time. The buyer annotates these rows in the observations dialog.
--
-- Numbers are compared as numbers (1 and 1.00 are no change) and written
-- without trailing zeros. The winner mark is not logged here: the winner
-- routines log it with their justification (registra_vencedor). The date
-- and user of a quantity justification go with the justification itself.
-- Takes no locks beyond the row being changed.
CREATE FUNCTION morva_mat.tg_cotacao_compra_material_historico()
RETURNS trigger
LANGUAGE plpgsql
SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_antes  jsonb := to_jsonb(OLD);
  v_depois jsonb := to_jsonb(NEW);
  v_campo  text;
BEGIN
  FOREACH v_campo IN ARRAY ARRAY['codigo_unidade_medida', 'quantidade', 'quantidade_compra', 'valor_unitario',
                                 'tipo_imposto', 'valor_imposto', 'percentual_icms', 'valor_icms_st',
                                 'valor_acrescimo', 'valor_desconto', 'valor_total', 'prazo_entrega', 'marca',
                                 'id_contrato_fornecedor_item', 'justificativa_quantidade']
  LOOP
    -- jsonb compares numbers by value.
    CONTINUE WHEN (v_antes -> v_campo) IS NOT DISTINCT FROM (v_depois -> v_campo);
    INSERT INTO morva_mat.cotacao_compra_material_log (id_cotacao_compra_material, data_alteracao, usuario,
      nome_campo, valor_anterior, valor_atual)
    VALUES (NEW.id_cotacao_compra_material, LOCALTIMESTAMP(0), UPPER(SESSION_USER), UPPER(v_campo),
            morva_mat.texto_historico(v_antes -> v_campo), morva_mat.texto_historico(v_depois -> v_campo));
  END LOOP;
  RETURN NULL;
END
$$;

-- A logged value as text: numbers without trailing zeros, NULL as NULL.
CREATE FUNCTION morva_mat.texto_historico(p_valor jsonb)
RETURNS varchar
LANGUAGE sql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$
  SELECT CASE jsonb_typeof(p_valor)
           WHEN 'number' THEN CAST(trim_scale(CAST(p_valor #>> '{}' AS numeric)) AS varchar)
           WHEN 'null' THEN NULL
           ELSE p_valor #>> '{}'
         END
$$;

CREATE TRIGGER tg_cotacao_compra_material_historico
  AFTER UPDATE ON morva_mat.cotacao_compra_material
  FOR EACH ROW EXECUTE FUNCTION morva_mat.tg_cotacao_compra_material_historico();
