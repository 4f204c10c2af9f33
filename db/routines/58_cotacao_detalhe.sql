-- Participants added on the quotation detail ("Incluir Participante", and
-- the contract suppliers the request picker brings along).

-- Adds supplier p_codigo_fornecedor to quotation p_id_cotacao_compra under the
-- key p_id_cotacao_compra_fornecedor, unless the supplier already participates
-- (then nothing is written and inserido = 0). The slot is the database's: with
-- the quotation's process locked (00_bloqueios.sql), the largest slot of the
-- quotation + 1, handed back in ordem (for a supplier already participating,
-- its slot). p_ordem, the slot the caller expected, is not used: read before
-- the lock, it may already be taken by another buyer's participant.
-- Refused to a user who may not insert.
--
-- The new participant's terms come from, in this order of precedence:
--   1. a valid contract of the supplier for p_codigo_material and the company
--      (DATA_VALIDADE >= today, earliest validity first): freight kind, lead
--      time, payment condition, delivery place and validity;
--   2. the supplier's still-valid earlier proposal in any quotation
--      (DATA_VALIDADE >= today, latest validity first): currency, discount and
--      its kind, freight kind and amount, lead time, delivery place, payment
--      condition and validity; its payment terms are copied as well;
--   3. the defaults: currency 1, discount 0 kind 'P', freight 'C' amount 0,
--      lead time 0, no delivery place, no payment condition.
-- id_contrato_fornecedor_item is the contract item found for the material
-- (NULL without a contract).
CREATE FUNCTION pkg_cotacao_compra_fornecedor.insere_fornecedor(
  p_codigo_fornecedor numeric, p_codigo_empresa numeric, p_codigo_material numeric,
  p_id_cotacao_compra_fornecedor numeric, p_id_cotacao_compra numeric, p_ordem numeric,
  OUT inserido integer, OUT id_contrato_fornecedor_item numeric, OUT ordem numeric)
LANGUAGE plpgsql
SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_ant           record;
  v_tem_ant       boolean := false;
  v_ctr           record;
  v_moeda         numeric := 1;
  v_desconto      numeric := 0;
  v_tipo_desconto varchar(1) := 'P';
  v_tipo_frete    varchar(1) := 'C';
  v_valor_frete   numeric := 0;
  v_prazo         numeric := 0;
  v_local         numeric;
  v_condicao      numeric;
  v_validade      timestamp(0);
  v_linhas        integer;
BEGIN
  inserido := 0;
  id_contrato_fornecedor_item := NULL;
  PERFORM pkg_morva.verifica_permissao('I');
  PERFORM pkg_cotacao_compra.processo_da_cotacao(p_id_cotacao_compra);

  SELECT f.ordem INTO ordem
    FROM morva_mat.cotacao_compra_fornecedor f
   WHERE f.id_cotacao_compra = p_id_cotacao_compra
     AND f.codigo_fornecedor = p_codigo_fornecedor;
  IF FOUND THEN
    RETURN;
  END IF;
  SELECT COALESCE(MAX(f.ordem), 0) + 1 INTO ordem
    FROM morva_mat.cotacao_compra_fornecedor f
   WHERE f.id_cotacao_compra = p_id_cotacao_compra;

  SELECT f.* INTO v_ant
    FROM morva_mat.cotacao_compra_fornecedor f
   WHERE f.codigo_fornecedor = p_codigo_fornecedor
     AND f.data_validade >= CURRENT_DATE
   ORDER BY f.data_validade DESC, f.id_cotacao_compra_fornecedor DESC
   FETCH FIRST 1 ROW ONLY;
  IF FOUND THEN
    v_tem_ant := true;
    v_moeda := COALESCE(v_ant.codigo_moeda, 1);
    v_desconto := COALESCE(v_ant.desconto, 0);
    v_tipo_desconto := COALESCE(v_ant.tipo_desconto, 'P');
    v_tipo_frete := COALESCE(v_ant.tipo_frete, 'C');
    v_valor_frete := COALESCE(v_ant.valor_frete, 0);
    v_prazo := COALESCE(v_ant.prazo_entrega, 0);
    v_local := v_ant.sequencial_local_entrega;
    v_condicao := v_ant.id_condicao_pagamento_compra;
    v_validade := v_ant.data_validade;
  END IF;

  SELECT * INTO v_ctr
    FROM pkg_cotacao_compra_material.item_contrato_vigente(p_codigo_fornecedor, p_codigo_empresa,
                                                           p_codigo_material);
  IF FOUND THEN
    id_contrato_fornecedor_item := v_ctr.id_contrato_fornecedor_item;
    v_tipo_frete := COALESCE(v_ctr.tipo_frete, v_tipo_frete);
    v_prazo := COALESCE(v_ctr.prazo_entrega, v_prazo);
    v_condicao := COALESCE(v_ctr.id_condicao_pagamento_compra, v_condicao);
    v_local := COALESCE(v_ctr.sequencial_local_entrega, v_local);
    v_validade := v_ctr.data_validade;
  END IF;
  -- Freight is an amount only while the receiver pays it.
  IF v_tipo_frete <> 'F' THEN
    v_valor_frete := 0;
  END IF;

  INSERT INTO morva_mat.cotacao_compra_fornecedor (
    id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor, ordem, codigo_moeda,
    tipo_frete, valor_frete, desconto, tipo_desconto, acrescimo, tipo_acrescimo, prazo_entrega,
    valor_total, data_validade, encerrada, encerrada_web, enviou_proposta, sequencial_local_entrega,
    id_condicao_pagamento_compra)
  VALUES (
    p_id_cotacao_compra_fornecedor, p_id_cotacao_compra, p_codigo_fornecedor, ordem, v_moeda,
    v_tipo_frete, v_valor_frete, v_desconto, v_tipo_desconto, 0, 'P', v_prazo,
    0, v_validade, 0, 0, 0, v_local,
    v_condicao)
  ON CONFLICT (id_cotacao_compra, codigo_fornecedor) DO NOTHING;
  GET DIAGNOSTICS v_linhas = ROW_COUNT;
  IF v_linhas = 0 THEN
    RETURN;
  END IF;
  inserido := 1;

  IF v_tem_ant THEN
    INSERT INTO morva_mat.cotacao_compra_forma_pagar (id_cotacao_compra_forma_pagar,
      id_cotacao_compra_fornecedor, id_condicao_pagamento_compra)
    SELECT nextval('morva_mat.sq_cotacao_compra_forma_pagar'), p_id_cotacao_compra_fornecedor,
           fp.id_condicao_pagamento_compra
      FROM morva_mat.cotacao_compra_forma_pagar fp
     WHERE fp.id_cotacao_compra_fornecedor = v_ant.id_cotacao_compra_fornecedor
     ORDER BY fp.id_cotacao_compra_forma_pagar;
  END IF;
END
$$;
