-- Proposal rows of a quotation: their creation from the purchase requests of
-- the process, the purchase unit of a material, and the winners of single
-- materials chosen by the buyer.

-- Item total in the participant's currency, as the quotation screen computes
-- it: with tax kind 'P' the IPI and ICMS fields are percentages of
-- quantity x unit price, otherwise amounts; plus ST, less the item discount,
-- plus the item surcharge.
CREATE FUNCTION pkg_cotacao_compra_material.valor_total_item(
  p_quantidade_compra numeric, p_valor_unitario numeric, p_tipo_imposto text,
  p_valor_imposto numeric, p_percentual_icms numeric, p_valor_icms_st numeric,
  p_valor_desconto numeric, p_valor_acrescimo numeric)
RETURNS numeric
LANGUAGE sql IMMUTABLE
AS $$
  SELECT CASE WHEN COALESCE(p_tipo_imposto, 'P') = 'P'
              THEN COALESCE(p_quantidade_compra, 0) * COALESCE(p_valor_unitario, 0)
                   * (COALESCE(p_percentual_icms, 0) + COALESCE(p_valor_imposto, 0)) / 100
              ELSE COALESCE(p_valor_imposto, 0) + COALESCE(p_percentual_icms, 0) END
         + COALESCE(p_quantidade_compra, 0) * COALESCE(p_valor_unitario, 0)
         + COALESCE(p_valor_icms_st, 0)
         - COALESCE(p_valor_desconto, 0)
         + COALESCE(p_valor_acrescimo, 0)
$$;

-- Purchase unit of a material in a quotation: the unit its proposal rows
-- already carry (the buyer may have changed it; the first slot's row counts),
-- else the unit given (the unit of the purchase requests).
CREATE FUNCTION pkg_cotacao_compra_material.retorna_unidade_cotacao(
  p_id_cotacao_compra numeric, p_codigo_material numeric, p_codigo_unidade_medida text)
RETURNS text
LANGUAGE sql STABLE
AS $$
  SELECT COALESCE(
           (SELECT m.codigo_unidade_medida
              FROM morva_mat.cotacao_compra_material m
              JOIN morva_mat.cotacao_compra_fornecedor f
                ON f.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor
             WHERE f.id_cotacao_compra = p_id_cotacao_compra
               AND m.codigo_material = p_codigo_material
               AND NULLIF(TRIM(m.codigo_unidade_medida), '') IS NOT NULL
             ORDER BY f.ordem, m.id_cotacao_compra_material
             FETCH FIRST 1 ROW ONLY),
           p_codigo_unidade_medida)
$$;

-- The contract item of a supplier for a material and a company that is still
-- valid today: the contract with the earliest validity first. Its unit price
-- and tax, and the contract's terms (freight kind, lead time, payment
-- condition, delivery place, validity). No row without such a contract.
CREATE FUNCTION pkg_cotacao_compra_material.item_contrato_vigente(
  p_codigo_fornecedor numeric, p_codigo_empresa numeric, p_codigo_material numeric)
RETURNS TABLE (id_contrato_fornecedor_item numeric, valor_unitario numeric, valor_imposto numeric,
               tipo_frete varchar, prazo_entrega numeric, id_condicao_pagamento_compra numeric,
               sequencial_local_entrega numeric, data_validade timestamp)
LANGUAGE sql STABLE
AS $$
  SELECT ci.id_contrato_fornecedor_item, ci.valor_unitario, ci.valor_imposto,
         cf.tipo_frete, cf.prazo_entrega, cf.id_condicao_pagamento_compra,
         cf.sequencial_local_entrega, cf.data_validade
    FROM morva_mat.contrato_fornecedor cf
    JOIN morva_mat.contrato_fornecedor_item ci ON ci.id_contrato_fornecedor = cf.id_contrato_fornecedor
   WHERE cf.codigo_fornecedor = p_codigo_fornecedor
     AND cf.codigo_empresa = p_codigo_empresa
     AND cf.data_validade >= CURRENT_DATE
     AND ci.codigo_material = p_codigo_material
   ORDER BY cf.data_validade, cf.id_contrato_fornecedor, ci.id_contrato_fornecedor_item
   FETCH FIRST 1 ROW ONLY
$$;

-- Creates the proposal rows of a quotation.
--   p_tipo 'F': p_chave = ID_COTACAO_COMPRA_FORNECEDOR of a participant; its
--               rows for every material of the process's requests.
--   p_tipo 'M': p_chave = CODIGO_MATERIAL; that material's row for every
--               participant of the quotation.
-- A material is quoted once, with the sum of the quantities of the process's
-- requests for it (stock unit) in QUANTIDADE, and that quantity in the
-- quotation's purchase unit in QUANTIDADE_COMPRA. Rows that exist are kept;
-- in mode 'M' (another request of a quoted material joined the process) their
-- QUANTIDADE becomes the new sum and, for participants whose proposal is still
-- open, the offered quantity and the item total follow.
-- A new row of a supplier with a contract for the material and the process's
-- company still valid today (earliest validity first) takes the contract
-- item's unit price and tax, VALOR_TOTAL = QUANTIDADE x price, the contract's
-- lead time and the contract item.
-- Participant totals are brought up to date. Refused once the quotation has a
-- winner or the purchase orders exist.
CREATE PROCEDURE pkg_cotacao_compra_material.gera_cotacao_material(
  p_id_cotacao_compra numeric, p_tipo text, p_chave numeric)
LANGUAGE plpgsql
SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_tipo       text := UPPER(TRIM(p_tipo));
  v_proc       record;
  v_novos      numeric[];
  v_alterados  numeric[];
  v_fornecedor numeric;
BEGIN
  PERFORM pkg_morva.verifica_permissao('I');
  IF v_tipo IS NULL OR v_tipo NOT IN ('F', 'M') THEN
    RAISE EXCEPTION 'Tipo de geração da cotação inválido (%). Os valores permitidos são "F" (participante) e "M" (material).',
      COALESCE(p_tipo, 'vazio');
  END IF;
  IF p_chave IS NULL THEN
    RAISE EXCEPTION 'É necessário informar o % para gerar a cotação.',
      CASE v_tipo WHEN 'F' THEN 'participante' ELSE 'material' END;
  END IF;

  SELECT * INTO v_proc FROM pkg_cotacao_compra.processo_da_cotacao(p_id_cotacao_compra);
  IF pkg_cotacao_compra.possui_ordem(v_proc.ano_processo, v_proc.numero_processo) THEN
    RAISE EXCEPTION 'Não é possível incluir itens ou participantes: a compra do processo %/% já foi fechada.',
      v_proc.ano_processo, v_proc.numero_processo;
  END IF;
  IF pkg_cotacao_compra.possui_vencedor(p_id_cotacao_compra) THEN
    RAISE EXCEPTION 'Não é possível incluir itens ou participantes: o vencedor do processo %/% já foi apurado.',
      v_proc.ano_processo, v_proc.numero_processo;
  END IF;
  IF v_tipo = 'F' AND NOT EXISTS (SELECT 1 FROM morva_mat.cotacao_compra_fornecedor f
                                   WHERE f.id_cotacao_compra_fornecedor = p_chave
                                     AND f.id_cotacao_compra = p_id_cotacao_compra) THEN
    RAISE EXCEPTION 'O participante % não pertence à cotação % (processo %/%).',
      p_chave, p_id_cotacao_compra, v_proc.ano_processo, v_proc.numero_processo;
  END IF;

  -- New rows: the materials of the process (requested quantity and purchase
  -- unit) for the participants concerned.
  WITH pedido AS (
    SELECT s.codigo_material,
           SUM(s.quantidade) AS quantidade,
           COALESCE(MAX(NULLIF(TRIM(s.codigo_unidade_medida), '')), MAX(mt.codigo_unidade_medida)) AS unidade
      FROM morva_mat.solicitacao_compra s
      JOIN morva_mat.material mt ON mt.codigo_material = s.codigo_material
     WHERE s.ano_processo = v_proc.ano_processo
       AND s.numero_processo = v_proc.numero_processo
       AND (v_tipo = 'F' OR s.codigo_material = p_chave)
     GROUP BY s.codigo_material),
  material AS (
    SELECT p.codigo_material, p.quantidade,
           pkg_cotacao_compra_material.retorna_unidade_cotacao(p_id_cotacao_compra, p.codigo_material, p.unidade)
             AS unidade
      FROM pedido p),
  inserido AS (
    INSERT INTO morva_mat.cotacao_compra_material (id_cotacao_compra_fornecedor, codigo_material,
      codigo_unidade_medida, quantidade, quantidade_compra)
    SELECT f.id_cotacao_compra_fornecedor, m.codigo_material, m.unidade, m.quantidade,
           m.quantidade / morva_mat.f_fator_conversao_compra(m.codigo_material, m.unidade)
      FROM morva_mat.cotacao_compra_fornecedor f
     CROSS JOIN material m
     WHERE f.id_cotacao_compra = p_id_cotacao_compra
       AND (v_tipo = 'M' OR f.id_cotacao_compra_fornecedor = p_chave)
    ON CONFLICT (id_cotacao_compra_fornecedor, codigo_material) DO NOTHING
    RETURNING id_cotacao_compra_material)
  SELECT COALESCE(array_agg(i.id_cotacao_compra_material), '{}') INTO v_novos FROM inserido i;

  -- A further request of a material already quoted: the requested quantity
  -- changes for every participant, the offered one (and the item total) for
  -- open proposals only.
  IF v_tipo = 'M' THEN
    WITH pedido AS (
      SELECT SUM(s.quantidade) AS quantidade
        FROM morva_mat.solicitacao_compra s
       WHERE s.ano_processo = v_proc.ano_processo
         AND s.numero_processo = v_proc.numero_processo
         AND s.codigo_material = p_chave),
    alterado AS (
      UPDATE morva_mat.cotacao_compra_material m
         SET quantidade = p.quantidade,
             quantidade_compra = CASE WHEN COALESCE(f.encerrada, 0) = 0
                                      THEN p.quantidade / morva_mat.f_fator_conversao_compra(m.codigo_material,
                                                                                             m.codigo_unidade_medida)
                                      ELSE m.quantidade_compra END
        FROM pedido p, morva_mat.cotacao_compra_fornecedor f
       WHERE f.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor
         AND f.id_cotacao_compra = p_id_cotacao_compra
         AND m.codigo_material = p_chave
         AND p.quantidade IS NOT NULL
         AND m.quantidade IS DISTINCT FROM p.quantidade
         AND m.id_cotacao_compra_material <> ALL (v_novos)
      RETURNING m.id_cotacao_compra_material)
    SELECT COALESCE(array_agg(a.id_cotacao_compra_material), '{}') INTO v_alterados FROM alterado a;

    UPDATE morva_mat.cotacao_compra_material m
       SET valor_total = pkg_cotacao_compra_material.valor_total_item(
             m.quantidade_compra, m.valor_unitario, m.tipo_imposto, m.valor_imposto, m.percentual_icms,
             m.valor_icms_st, m.valor_desconto, m.valor_acrescimo)
     WHERE m.id_cotacao_compra_material = ANY (v_alterados);
  ELSE
    v_alterados := '{}';
  END IF;

  -- Contract prices of new rows.
  UPDATE morva_mat.cotacao_compra_material m
     SET valor_unitario = c.valor_unitario,
         valor_imposto = c.valor_imposto,
         valor_total = m.quantidade * c.valor_unitario,
         prazo_entrega = COALESCE(c.prazo_entrega, 0),
         id_contrato_fornecedor_item = c.id_contrato_fornecedor_item
    FROM (SELECT n.id_cotacao_compra_material, ct.*
            FROM morva_mat.cotacao_compra_material n
            JOIN morva_mat.cotacao_compra_fornecedor f
              ON f.id_cotacao_compra_fornecedor = n.id_cotacao_compra_fornecedor
           CROSS JOIN LATERAL pkg_cotacao_compra_material.item_contrato_vigente(
             f.codigo_fornecedor, v_proc.codigo_empresa, n.codigo_material) ct
           WHERE n.id_cotacao_compra_material = ANY (v_novos)) c
   WHERE m.id_cotacao_compra_material = c.id_cotacao_compra_material;

  FOR v_fornecedor IN
    SELECT DISTINCT m.id_cotacao_compra_fornecedor
      FROM morva_mat.cotacao_compra_material m
     WHERE m.id_cotacao_compra_material = ANY (v_novos || v_alterados)
  LOOP
    CALL pkg_cotacao_compra_fornecedor.atualiza_valor_total(v_fornecedor);
  END LOOP;
END
$$;

-- Change log of a winner change: one row per proposal row whose VENCEDOR
-- changed, with the justification as its note.
CREATE PROCEDURE pkg_cotacao_compra_material.registra_vencedor(
  p_id_cotacao_compra_material numeric, p_anterior numeric, p_atual numeric, p_justificativa text)
LANGUAGE plpgsql
AS $$
BEGIN
  INSERT INTO morva_mat.cotacao_compra_material_log (id_cotacao_compra_material, data_alteracao, usuario,
    nome_campo, valor_anterior, valor_atual, observacao)
  VALUES (p_id_cotacao_compra_material, LOCALTIMESTAMP(0), UPPER(SESSION_USER), 'VENCEDOR',
          CAST(COALESCE(p_anterior, 0) AS text), CAST(COALESCE(p_atual, 0) AS text), p_justificativa);
END
$$;

-- Common checks of a winner change; hands back the quotation's process,
-- locked for the rest of the transaction.
CREATE FUNCTION pkg_cotacao_compra_material.verifica_alteracao_vencedor(
  p_id_cotacao_compra numeric, p_codigo_material numeric, p_justificativa text,
  OUT ano_processo numeric, OUT numero_processo numeric, OUT codigo_empresa numeric)
LANGUAGE plpgsql
AS $$
BEGIN
  SELECT p.ano_processo, p.numero_processo, p.codigo_empresa
    INTO ano_processo, numero_processo, codigo_empresa
    FROM pkg_cotacao_compra.processo_da_cotacao(p_id_cotacao_compra) p;
  IF NULLIF(TRIM(p_justificativa), '') IS NULL THEN
    RAISE EXCEPTION 'É necessário informar a justificativa!';
  END IF;
  IF pkg_cotacao_compra.possui_ordem(ano_processo, numero_processo) THEN
    RAISE EXCEPTION 'Não é possível alterar o vencedor: a compra do processo %/% já foi fechada.',
      ano_processo, numero_processo;
  END IF;
  IF NOT pkg_cotacao_compra.possui_vencedor(p_id_cotacao_compra) THEN
    RAISE EXCEPTION 'Não é possível alterar o vencedor: o vencedor do processo %/% ainda não foi apurado.',
      ano_processo, numero_processo;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM morva_mat.cotacao_compra_material m
                   JOIN morva_mat.cotacao_compra_fornecedor f
                     ON f.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor
                  WHERE f.id_cotacao_compra = p_id_cotacao_compra
                    AND m.codigo_material = p_codigo_material) THEN
    RAISE EXCEPTION 'O material % não faz parte do processo de compra %/%.',
      p_codigo_material, ano_processo, numero_processo;
  END IF;
END
$$;

-- Writes the winners of one material after the checks of a change: the rows
-- of the participants in p_vencedores become winners, the other rows of the
-- participants in p_participantes (NULL: every participant of the material)
-- stop being winners. Each row that changes is logged with the
-- justification, in slot order.
CREATE PROCEDURE pkg_cotacao_compra_material.grava_vencedores(
  p_id_cotacao_compra numeric, p_codigo_material numeric, p_vencedores numeric[],
  p_participantes numeric[], p_justificativa text)
LANGUAGE plpgsql
AS $$
DECLARE
  r record;
BEGIN
  FOR r IN
    SELECT m.id_cotacao_compra_material, COALESCE(m.vencedor, 0) AS anterior,
           CASE WHEN f.id_cotacao_compra_fornecedor = ANY (p_vencedores) THEN 1 ELSE 0 END AS atual
      FROM morva_mat.cotacao_compra_material m
      JOIN morva_mat.cotacao_compra_fornecedor f ON f.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor
     WHERE f.id_cotacao_compra = p_id_cotacao_compra
       AND m.codigo_material = p_codigo_material
       AND (p_participantes IS NULL OR f.id_cotacao_compra_fornecedor = ANY (p_participantes))
     ORDER BY f.ordem
  LOOP
    CONTINUE WHEN r.anterior = r.atual;
    UPDATE morva_mat.cotacao_compra_material SET vencedor = r.atual
     WHERE id_cotacao_compra_material = r.id_cotacao_compra_material;
    CALL pkg_cotacao_compra_material.registra_vencedor(r.id_cotacao_compra_material, r.anterior, r.atual,
                                                       p_justificativa);
  END LOOP;
END
$$;

-- The single winner of one material changed by the buyer: the participant's
-- row becomes the only winner of the material; the change is logged with the
-- justification. The participant must have priced the material.
CREATE PROCEDURE pkg_cotacao_compra_material.mudar_vencedor(
  p_id_cotacao_compra numeric, p_id_cotacao_compra_fornecedor numeric,
  p_codigo_material numeric, p_justificativa text)
LANGUAGE plpgsql
SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_proc  record;
  v_total numeric;
BEGIN
  PERFORM pkg_morva.verifica_permissao('A');
  SELECT * INTO v_proc
    FROM pkg_cotacao_compra_material.verifica_alteracao_vencedor(p_id_cotacao_compra, p_codigo_material,
                                                                 p_justificativa);
  SELECT m.valor_total INTO v_total
    FROM morva_mat.cotacao_compra_material m
    JOIN morva_mat.cotacao_compra_fornecedor f ON f.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor
   WHERE f.id_cotacao_compra = p_id_cotacao_compra
     AND f.id_cotacao_compra_fornecedor = p_id_cotacao_compra_fornecedor
     AND m.codigo_material = p_codigo_material;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'O participante % não faz parte da cotação do material % no processo %/%.',
      p_id_cotacao_compra_fornecedor, p_codigo_material, v_proc.ano_processo, v_proc.numero_processo;
  END IF;
  IF COALESCE(v_total, 0) <= 0 THEN
    RAISE EXCEPTION 'Este fornecedor não poderá ser o vencedor, pois não foram digitados os valores para o mesmo !';
  END IF;

  CALL pkg_cotacao_compra_material.grava_vencedores(p_id_cotacao_compra, p_codigo_material,
                                                    ARRAY[p_id_cotacao_compra_fornecedor], NULL, p_justificativa);
END
$$;

-- Winners of one material set by the buyer in the winner dialog. The dialog
-- hands the participants over in this session's key lists (MORVA.CLAUSULA_IN):
-- key 0 = ID_COTACAO_COMPRA_FORNECEDOR of each participant ticked as winner,
-- key 2 = of each participant not ticked. Ticked rows become winners, the
-- others stop being winners; participants in neither list keep their state.
-- At least one winner; more than one only when the company allows several
-- winners per material; every winner must have priced the material. Changes
-- are logged with the justification.
CREATE PROCEDURE pkg_cotacao_compra_material.adicionar_vencedor(
  p_id_cotacao_compra numeric, p_codigo_material numeric, p_justificativa text)
LANGUAGE plpgsql
SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_proc       record;
  v_varios     numeric;
  v_marcados   integer;
  v_estranho   numeric;
  v_sem_preco  numeric;
  v_vencedores numeric[];
  v_listados   numeric[];
BEGIN
  PERFORM pkg_morva.verifica_permissao('A');
  SELECT * INTO v_proc
    FROM pkg_cotacao_compra_material.verifica_alteracao_vencedor(p_id_cotacao_compra, p_codigo_material,
                                                                 p_justificativa);

  SELECT c.numero INTO v_estranho
    FROM morva.clausula_in c
   WHERE c.chave IN (0, 2)
     AND NOT EXISTS (SELECT 1 FROM morva_mat.cotacao_compra_material m
                       JOIN morva_mat.cotacao_compra_fornecedor f
                         ON f.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor
                      WHERE f.id_cotacao_compra = p_id_cotacao_compra
                        AND f.id_cotacao_compra_fornecedor = c.numero
                        AND m.codigo_material = p_codigo_material)
   ORDER BY c.numero
   FETCH FIRST 1 ROW ONLY;
  IF FOUND THEN
    RAISE EXCEPTION 'O participante % não faz parte da cotação do material % no processo %/%.',
      COALESCE(CAST(v_estranho AS text), 'vazio'), p_codigo_material, v_proc.ano_processo, v_proc.numero_processo;
  END IF;

  SELECT COUNT(DISTINCT c.numero) INTO v_marcados FROM morva.clausula_in c WHERE c.chave = 0;
  IF v_marcados = 0 THEN
    RAISE EXCEPTION 'É necessário marcar pelo menos um vencedor para o material %.', p_codigo_material;
  END IF;
  IF EXISTS (SELECT 1 FROM morva.clausula_in a JOIN morva.clausula_in b ON b.numero = a.numero
              WHERE a.chave = 0 AND b.chave = 2) THEN
    RAISE EXCEPTION 'Um participante não pode estar marcado e desmarcado como vencedor ao mesmo tempo.';
  END IF;
  SELECT COALESCE(pm.permite_varios_vencedores, 0) INTO v_varios
    FROM morva_mat.parametro_materiais pm
   WHERE pm.codigo_empresa = v_proc.codigo_empresa;
  IF v_marcados > 1 AND COALESCE(v_varios, 0) <> 1 THEN
    RAISE EXCEPTION 'A empresa % não permite mais de um vencedor por material.', v_proc.codigo_empresa;
  END IF;

  SELECT f.codigo_fornecedor INTO v_sem_preco
    FROM morva_mat.cotacao_compra_material m
    JOIN morva_mat.cotacao_compra_fornecedor f ON f.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor
   WHERE f.id_cotacao_compra = p_id_cotacao_compra
     AND m.codigo_material = p_codigo_material
     AND f.id_cotacao_compra_fornecedor IN (SELECT c.numero FROM morva.clausula_in c WHERE c.chave = 0)
     AND COALESCE(m.valor_total, 0) <= 0
   ORDER BY f.ordem
   FETCH FIRST 1 ROW ONLY;
  IF FOUND THEN
    RAISE EXCEPTION 'O fornecedor % não poderá ser o vencedor, pois não foram digitados os valores para o mesmo !',
      v_sem_preco;
  END IF;

  v_vencedores := ARRAY(SELECT c.numero FROM morva.clausula_in c WHERE c.chave = 0);
  v_listados := ARRAY(SELECT c.numero FROM morva.clausula_in c WHERE c.chave IN (0, 2));
  CALL pkg_cotacao_compra_material.grava_vencedores(p_id_cotacao_compra, p_codigo_material,
                                                    v_vencedores, v_listados, p_justificativa);
END
$$;
