-- Stages of a quotation: winner determination and its cancellation, purchase
-- order generation, release for approval, changes and deletion of the orders.
--
-- Every routine that changes a quotation first locks its purchase process row,
-- so that two buyers acting on the same process at once are served one after
-- the other and the second one sees the first one's result (the order of the
-- locks: 00_bloqueios.sql). The routines the module calls run with their
-- owner's rights and check the user's permission flags; the helpers below
-- them are not for the users.

-- The process of a quotation, locked for the rest of the transaction. A
-- process of a company the session's user may not see is not found (and not
-- locked).
CREATE FUNCTION pkg_cotacao_compra.processo_da_cotacao(
  p_id_cotacao_compra numeric,
  OUT ano_processo numeric, OUT numero_processo numeric,
  OUT codigo_empresa numeric, OUT data_abertura timestamp)
LANGUAGE plpgsql
AS $$
BEGIN
  SELECT p.ano_processo, p.numero_processo, p.codigo_empresa, p.data_abertura
    INTO ano_processo, numero_processo, codigo_empresa, data_abertura
    FROM morva_mat.cotacao_compra c
    JOIN morva_mat.processo_compra p
      ON p.ano_processo = c.ano_processo AND p.numero_processo = c.numero_processo
   WHERE c.id_cotacao_compra = p_id_cotacao_compra
     AND p.codigo_empresa IN (SELECT e.codigo_empresa FROM morva.empresas_permitidas e)
     FOR UPDATE OF p;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Cotação de compra % não encontrada.', COALESCE(CAST(p_id_cotacao_compra AS text), 'vazia');
  END IF;
END
$$;

-- A purchase process, locked for the rest of the transaction, with its
-- quotation (NULL when it has none). As above, only a process of a company
-- the session's user may see.
CREATE FUNCTION pkg_cotacao_compra.bloqueia_processo(
  p_ano_processo numeric, p_numero_processo numeric,
  OUT id_cotacao_compra numeric, OUT codigo_empresa numeric,
  OUT data_abertura timestamp, OUT situacao text)
LANGUAGE plpgsql
AS $$
BEGIN
  SELECT p.codigo_empresa, p.data_abertura, p.situacao
    INTO codigo_empresa, data_abertura, situacao
    FROM morva_mat.processo_compra p
   WHERE p.ano_processo = p_ano_processo
     AND p.numero_processo = p_numero_processo
     AND p.codigo_empresa IN (SELECT e.codigo_empresa FROM morva.empresas_permitidas e)
     FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Processo de compra %/% não encontrado.',
      COALESCE(CAST(p_ano_processo AS text), ''), COALESCE(CAST(p_numero_processo AS text), '');
  END IF;
  SELECT c.id_cotacao_compra INTO id_cotacao_compra
    FROM morva_mat.cotacao_compra c
   WHERE c.ano_processo = p_ano_processo
     AND c.numero_processo = p_numero_processo;
END
$$;

CREATE FUNCTION pkg_cotacao_compra.possui_ordem(p_ano_processo numeric, p_numero_processo numeric)
RETURNS boolean
LANGUAGE sql STABLE
AS $$
  SELECT EXISTS (SELECT 1 FROM morva_mat.ordem_compra o
                  WHERE o.ano_processo = p_ano_processo
                    AND o.numero_processo = p_numero_processo)
$$;

-- Participant by participant, each through its own proposal rows (the
-- index of a participant's rows), never over every proposal row.
CREATE FUNCTION pkg_cotacao_compra.possui_vencedor(p_id_cotacao_compra numeric)
RETURNS boolean
LANGUAGE sql STABLE
AS $$
  SELECT EXISTS (SELECT 1
                   FROM morva_mat.cotacao_compra_fornecedor f
                  CROSS JOIN LATERAL (SELECT 1
                                        FROM morva_mat.cotacao_compra_material m
                                       WHERE m.id_cotacao_compra_fornecedor = f.id_cotacao_compra_fornecedor
                                         AND m.vencedor = 1
                                       FETCH FIRST 1 ROW ONLY) v
                  WHERE f.id_cotacao_compra = p_id_cotacao_compra)
$$;

-- Refuses while some participant of the quotation has not closed its
-- proposal (the same message as the quotation screen).
CREATE FUNCTION pkg_cotacao_compra.verifica_participantes_encerrados(p_id_cotacao_compra numeric)
RETURNS void
LANGUAGE plpgsql
AS $$
DECLARE
  v_abertos text;
BEGIN
  SELECT string_agg(UPPER(COALESCE(NULLIF(TRIM(fo.nome_fantasia), ''), fo.razao_social)), '; ' ORDER BY f.ordem)
    INTO v_abertos
    FROM morva_mat.cotacao_compra_fornecedor f
    JOIN morva_mat.fornecedor fo ON fo.codigo_fornecedor = f.codigo_fornecedor
   WHERE f.id_cotacao_compra = p_id_cotacao_compra
     AND COALESCE(f.encerrada, 0) = 0;
  IF v_abertos IS NOT NULL THEN
    RAISE EXCEPTION 'Os participantes (%) ainda não encerraram a cotação !', v_abertos;
  END IF;
END
$$;

-- Current BRC approval of a supplier: its newest approval (latest final
-- date) when that one is in force ("VIGENTE"), else NULL.
CREATE FUNCTION pkg_cotacao_compra.homologacao_brc_vigente(p_codigo_fornecedor numeric)
RETURNS numeric
LANGUAGE sql STABLE
AS $$
  SELECT CASE WHEN UPPER(h.descricao_situacao) = 'VIGENTE' THEN h.id_homolog_fornecedor END
    FROM morva_mat.v_brc_homolog_forncedor h
   WHERE h.codigo_fornecedor = p_codigo_fornecedor
   ORDER BY h.data_final DESC, h.id_homolog_fornecedor DESC
   FETCH FIRST 1 ROW ONLY
$$;

-- Winner determination. Per material, among the rows priced (VALOR_TOTAL > 0),
-- the lowest total wins; when p_converter is 'S' the totals are compared
-- converted, ROUND(VALOR_TOTAL x index value of the participant's currency on
-- p_data_base, 2) (p_data_base empty: the opening date of the process;
-- p_converter empty: 'S' when the participants use more than one currency).
-- A tie goes to the first slot, or to every tied row when the company allows
-- several winners per material. Under the company's BRC rules a tracked
-- material (one with a BRC type) can only be won by a supplier whose current
-- approval covers that type; a tracked material that no such supplier priced
-- is left without a winner (the quotation screen refuses that outcome).
-- Refused when the purchase orders exist, when winners were already
-- determined, while a participant has not closed its proposal, when a
-- material was priced by nobody, and when fewer participants than the
-- company's minimum for the largest participant total priced the quotation.
CREATE PROCEDURE pkg_cotacao_compra.apurar_vencedor(
  p_id_cotacao_compra numeric, p_data_base timestamp, p_converter text)
LANGUAGE plpgsql
SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_proc       record;
  v_data_base  timestamp;
  v_converter  text := UPPER(TRIM(p_converter));
  v_varios     numeric;
  v_brc        numeric;
  v_id_param   numeric;
  v_material   text;
  v_maior      numeric;
  v_com_valor  integer;
  v_minimo     numeric;
BEGIN
  PERFORM pkg_morva.verifica_permissao('A');
  SELECT * INTO v_proc FROM pkg_cotacao_compra.processo_da_cotacao(p_id_cotacao_compra);
  IF pkg_cotacao_compra.possui_ordem(v_proc.ano_processo, v_proc.numero_processo) THEN
    RAISE EXCEPTION 'Não é possível apurar o vencedor: a compra do processo %/% já foi fechada.',
      v_proc.ano_processo, v_proc.numero_processo;
  END IF;
  IF pkg_cotacao_compra.possui_vencedor(p_id_cotacao_compra) THEN
    RAISE EXCEPTION 'O vencedor do processo %/% já foi apurado.', v_proc.ano_processo, v_proc.numero_processo;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM morva_mat.cotacao_compra_fornecedor f
                  WHERE f.id_cotacao_compra = p_id_cotacao_compra) THEN
    RAISE EXCEPTION 'O processo de compra %/% não possui participantes.', v_proc.ano_processo, v_proc.numero_processo;
  END IF;
  PERFORM pkg_cotacao_compra.verifica_participantes_encerrados(p_id_cotacao_compra);

  SELECT mt.nome INTO v_material
    FROM morva_mat.cotacao_compra_material m
    JOIN morva_mat.cotacao_compra_fornecedor f ON f.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor
    JOIN morva_mat.material mt ON mt.codigo_material = m.codigo_material
   WHERE f.id_cotacao_compra = p_id_cotacao_compra
   GROUP BY mt.codigo_material, mt.nome
  HAVING COALESCE(SUM(m.valor_total), 0) = 0
   ORDER BY mt.nome, mt.codigo_material
   FETCH FIRST 1 ROW ONLY;
  IF FOUND THEN
    RAISE EXCEPTION 'ATENÇÃO: Não foi digitado valor em nenhuma cotação para o material %.', v_material;
  END IF;

  SELECT pm.permite_varios_vencedores, pm.utiliza_normativa_brc, pm.id_parametro_materiais
    INTO v_varios, v_brc, v_id_param
    FROM morva_mat.parametro_materiais pm
   WHERE pm.codigo_empresa = v_proc.codigo_empresa;

  -- Minimum number of participants by the largest participant total.
  SELECT COALESCE(MAX(f.valor_total), 0), COUNT(*) FILTER (WHERE f.valor_total > 0)
    INTO v_maior, v_com_valor
    FROM morva_mat.cotacao_compra_fornecedor f
   WHERE f.id_cotacao_compra = p_id_cotacao_compra;
  SELECT pc.quantidade_participante INTO v_minimo
    FROM morva_mat.parametro_cotacao_participante pc
   WHERE pc.id_parametro_materiais = v_id_param
     AND v_maior BETWEEN pc.valor_inicial AND pc.valor_final
   ORDER BY pc.valor_inicial, pc.id_param_cotacao_participante
   FETCH FIRST 1 ROW ONLY;
  IF v_minimo IS NOT NULL AND v_com_valor < v_minimo THEN
    RAISE EXCEPTION 'ATENÇÃO. De acordo com o valor das cotações deste processo será necessário haver % fornecedores participantes. Por favor, adicione mais participantes ao processo para prosseguir',
      v_minimo;
  END IF;

  v_data_base := COALESCE(p_data_base, v_proc.data_abertura);
  IF v_converter IS NULL OR v_converter NOT IN ('N', 'S') THEN
    SELECT CASE WHEN COUNT(DISTINCT COALESCE(f.codigo_moeda, 1)) = 1 THEN 'N' ELSE 'S' END
      INTO v_converter
      FROM morva_mat.cotacao_compra_fornecedor f
     WHERE f.id_cotacao_compra = p_id_cotacao_compra;
  END IF;

  WITH candidato AS (
    SELECT m.id_cotacao_compra_material, m.codigo_material, f.ordem,
           CASE WHEN v_converter = 'S'
                THEN ROUND(m.valor_total * morva_fin.valor_indice(COALESCE(f.codigo_moeda, 1), v_data_base), 2)
                ELSE m.valor_total END AS comparado
      FROM morva_mat.cotacao_compra_material m
      JOIN morva_mat.cotacao_compra_fornecedor f ON f.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor
      JOIN morva_mat.material mt ON mt.codigo_material = m.codigo_material
     WHERE f.id_cotacao_compra = p_id_cotacao_compra
       AND m.valor_total > 0
       AND (COALESCE(v_brc, 0) <> 1
            OR mt.id_tipo_material_brc IS NULL
            OR EXISTS (SELECT 1 FROM morva_mat.brc_homolog_fornec_material hm
                        WHERE hm.id_homolog_fornecedor = pkg_cotacao_compra.homologacao_brc_vigente(f.codigo_fornecedor)
                          AND hm.id_tipo_material_brc = mt.id_tipo_material_brc))),
  classificado AS (
    SELECT c.id_cotacao_compra_material,
           rank() OVER (PARTITION BY c.codigo_material ORDER BY c.comparado) AS posicao,
           row_number() OVER (PARTITION BY c.codigo_material
                              ORDER BY c.comparado, c.ordem, c.id_cotacao_compra_material) AS sequencia
      FROM candidato c)
  UPDATE morva_mat.cotacao_compra_material m
     SET vencedor = 1
    FROM classificado c
   WHERE c.id_cotacao_compra_material = m.id_cotacao_compra_material
     AND (c.sequencia = 1 OR (c.posicao = 1 AND COALESCE(v_varios, 0) = 1));
END
$$;

-- Cancels the winner determination: no proposal row of the quotation stays a
-- winner. Refused once the purchase orders exist.
CREATE PROCEDURE pkg_cotacao_compra.cancelar_apuracao_vencedor(p_id_cotacao_compra numeric)
LANGUAGE plpgsql
SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_proc record;
BEGIN
  PERFORM pkg_morva.verifica_permissao('A');
  SELECT * INTO v_proc FROM pkg_cotacao_compra.processo_da_cotacao(p_id_cotacao_compra);
  IF pkg_cotacao_compra.possui_ordem(v_proc.ano_processo, v_proc.numero_processo) THEN
    RAISE EXCEPTION 'Não é possível cancelar a apuração do vencedor: a compra do processo %/% já foi fechada.',
      v_proc.ano_processo, v_proc.numero_processo;
  END IF;
  UPDATE morva_mat.cotacao_compra_material m
     SET vencedor = 0
    FROM morva_mat.cotacao_compra_fornecedor f
   WHERE f.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor
     AND f.id_cotacao_compra = p_id_cotacao_compra
     AND m.vencedor <> 0;
END
$$;

-- Payment instalments (MORVA_MAT.PAGAMENTO_COMPRA) of an order, from the
-- payment condition of its participant: one per payment form of the
-- condition, due the form's days after the delivery forecast (or on the
-- line's date when the form takes a fixed date), moved to the next valid due
-- date of the company; amount = the line's percentage of the order total,
-- rounded to cents, the last instalment taking the rounding difference when
-- the percentages add up to 100. Instalments the supplier had in the process
-- before are replaced.
CREATE PROCEDURE pkg_cotacao_compra.gera_parcelas(p_ano_ordem_compra numeric, p_numero_ordem_compra numeric)
LANGUAGE plpgsql
AS $$
DECLARE
  v_oc record;
BEGIN
  SELECT o.ano_processo, o.numero_processo, o.codigo_fornecedor, o.codigo_empresa, o.valor_total,
         o.data_emissao, o.previsao_entrega, f.id_condicao_pagamento_compra
    INTO v_oc
    FROM morva_mat.ordem_compra o
    JOIN morva_mat.cotacao_compra c
      ON c.ano_processo = o.ano_processo AND c.numero_processo = o.numero_processo
    LEFT JOIN morva_mat.cotacao_compra_fornecedor f
      ON f.id_cotacao_compra = c.id_cotacao_compra AND f.codigo_fornecedor = o.codigo_fornecedor
   WHERE o.ano_ordem_compra = p_ano_ordem_compra
     AND o.numero_ordem_compra = p_numero_ordem_compra;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Ordem de compra %/% não encontrada.', p_ano_ordem_compra, p_numero_ordem_compra;
  END IF;

  DELETE FROM morva_mat.pagamento_compra pc
   WHERE pc.ano_processo = v_oc.ano_processo
     AND pc.numero_processo = v_oc.numero_processo
     AND pc.codigo_fornecedor = v_oc.codigo_fornecedor;

  WITH linha AS (
    SELECT ci.codigo_forma_pagamento,
           SUM(ci.percentual_pagamento) AS percentual,
           MIN(ci.data) AS data_fixa,
           MAX(fp.data) AS forma_data,
           MAX(fp.dias) AS dias
      FROM morva_mat.condicao_pagamento_compra_item ci
      JOIN morva_mat.forma_pagamento fp ON fp.codigo_forma_pagamento = ci.codigo_forma_pagamento
     WHERE ci.id_condicao_pagamento_compra = v_oc.id_condicao_pagamento_compra
     GROUP BY ci.codigo_forma_pagamento),
  parcela AS (
    SELECT l.codigo_forma_pagamento, l.percentual,
           pkg_financeiro.vencimento_prorrogado(
             v_oc.codigo_empresa,
             CASE WHEN l.forma_data = '1' AND l.data_fixa IS NOT NULL THEN l.data_fixa
                  ELSE CAST(COALESCE(v_oc.previsao_entrega, v_oc.data_emissao) AS date)
                       + CAST(COALESCE(l.dias, 0) AS integer) END) AS vencimento
      FROM linha l),
  ordenada AS (
    SELECT p.*,
           row_number() OVER (ORDER BY p.vencimento, p.codigo_forma_pagamento) AS n,
           COUNT(*) OVER () AS quantidade,
           SUM(p.percentual) OVER () AS soma
      FROM parcela p)
  INSERT INTO morva_mat.pagamento_compra (ano_processo, numero_processo, codigo_forma_pagamento, codigo_fornecedor,
    percentual_pagamento, data_vencimento, valor_parcela)
  SELECT v_oc.ano_processo, v_oc.numero_processo, o.codigo_forma_pagamento, v_oc.codigo_fornecedor,
         o.percentual, o.vencimento,
         CASE WHEN o.n = o.quantidade AND o.soma = 100
              THEN v_oc.valor_total - COALESCE(SUM(ROUND(v_oc.valor_total * o.percentual / 100, 2))
                                                 OVER (ORDER BY o.n ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0)
              ELSE ROUND(v_oc.valor_total * o.percentual / 100, 2) END
    FROM ordenada o;
END
$$;

-- Purchase orders of a process from its winners: one order per winning
-- supplier (in slot order), numbered by MORVA_MAT.SQ_NUMERO_ORDEM_COMPRA in
-- the current year, awaiting approval and not sent.
--   Items: the supplier's winning rows with their purchase unit, unit price,
--   brand, IPI and ICMS as percentages (amounts of tax kind 'V' are turned
--   into percentages of quantity x unit price) and ST; quantity = the offered
--   quantity (QUANTIDADE_COMPRA), or, for a material with several winners,
--   the quantity the buyer assigned to each winner (QUANTIDADE) - ST and item
--   discounts and surcharges then follow that share; item total =
--   ROUND(quantity x unit price, 2).
--   Order: currency, freight kind, freight amount (kind 'F' only), delivery
--   place (the participant's, else the process's), lead time = the
--   participant's PRAZO_ENTREGA, delivery forecast = today + lead time;
--   IPI = sum of ROUND(quantity x price x IPI% / 100, 2); discounts and
--   surcharges = the participant's order-level ones (a percentage of the
--   order's items, an amount in proportion to the share of the proposal won)
--   plus the item ones; total = items + IPI + ICMS + ST + freight - discounts
--   + surcharges, rounded to cents (as the closing dialog adds it up).
--   Payment instalments from the participant's payment condition
--   (gera_parcelas).
-- The requests of the process record the number of the order that buys their
-- material, and the process its closing date.
-- Refused when the orders exist already, when no winner was determined and
-- while a participant has not closed its proposal.
CREATE PROCEDURE pkg_cotacao_compra.gerar_ordem_compra(p_ano_processo numeric, p_numero_processo numeric)
LANGUAGE plpgsql
SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_proc    record;
  v_ano_oc  numeric := EXTRACT(YEAR FROM CURRENT_DATE);
  v_numero  numeric;
  f         record;
BEGIN
  PERFORM pkg_morva.verifica_permissao('I');
  SELECT * INTO v_proc FROM pkg_cotacao_compra.bloqueia_processo(p_ano_processo, p_numero_processo);
  IF pkg_cotacao_compra.possui_ordem(p_ano_processo, p_numero_processo) THEN
    RAISE EXCEPTION 'As ordens de compra do processo %/% já foram geradas.', p_ano_processo, p_numero_processo;
  END IF;
  IF v_proc.id_cotacao_compra IS NULL OR NOT pkg_cotacao_compra.possui_vencedor(v_proc.id_cotacao_compra) THEN
    RAISE EXCEPTION 'Não é possível fechar a compra do processo %/% sem antes apurar o vencedor.',
      p_ano_processo, p_numero_processo;
  END IF;
  PERFORM pkg_cotacao_compra.verifica_participantes_encerrados(v_proc.id_cotacao_compra);

  -- Items of the order being generated.
  IF to_regclass('pg_temp.ordem_compra_item_gerado') IS NULL THEN
    CREATE TEMP TABLE ordem_compra_item_gerado (
      codigo_material numeric, marca text, codigo_unidade_medida text, quantidade numeric,
      valor_unitario numeric, percentual_ipi numeric, percentual_icms numeric, valor_icms_st numeric,
      valor_desconto numeric, valor_acrescimo numeric, total_cotado numeric) ON COMMIT DROP;
  END IF;

  FOR f IN
    SELECT p.*
      FROM morva_mat.cotacao_compra_fornecedor p
     WHERE p.id_cotacao_compra = v_proc.id_cotacao_compra
       AND EXISTS (SELECT 1 FROM morva_mat.cotacao_compra_material m
                    WHERE m.id_cotacao_compra_fornecedor = p.id_cotacao_compra_fornecedor
                      AND m.vencedor = 1)
     ORDER BY p.ordem, p.id_cotacao_compra_fornecedor
  LOOP
    TRUNCATE pg_temp.ordem_compra_item_gerado;

    INSERT INTO pg_temp.ordem_compra_item_gerado
    SELECT x.codigo_material, x.marca, x.codigo_unidade_medida, x.quantidade, x.valor_unitario,
           CASE WHEN x.tipo_imposto = 'V'
                THEN CASE WHEN x.base > 0 THEN ROUND(x.valor_imposto * 100 / x.base, 6) ELSE 0 END
                ELSE x.valor_imposto END,
           CASE WHEN x.tipo_imposto = 'V'
                THEN CASE WHEN x.base > 0 THEN ROUND(x.percentual_icms * 100 / x.base, 6) ELSE 0 END
                ELSE x.percentual_icms END,
           ROUND(x.valor_icms_st * x.parte, 2),
           x.valor_desconto * x.parte,
           x.valor_acrescimo * x.parte,
           x.valor_total * x.parte
      FROM (SELECT m.codigo_material, m.marca, m.codigo_unidade_medida, q.quantidade,
                   COALESCE(m.valor_unitario, 0) AS valor_unitario,
                   COALESCE(m.tipo_imposto, 'P') AS tipo_imposto,
                   COALESCE(m.valor_imposto, 0) AS valor_imposto,
                   COALESCE(m.percentual_icms, 0) AS percentual_icms,
                   COALESCE(m.valor_icms_st, 0) AS valor_icms_st,
                   COALESCE(m.valor_desconto, 0) AS valor_desconto,
                   COALESCE(m.valor_acrescimo, 0) AS valor_acrescimo,
                   COALESCE(m.valor_total, 0) AS valor_total,
                   COALESCE(m.quantidade_compra, 0) * COALESCE(m.valor_unitario, 0) AS base,
                   CASE WHEN COALESCE(m.quantidade_compra, 0) > 0 THEN q.quantidade / m.quantidade_compra
                        ELSE 1 END AS parte
              FROM morva_mat.cotacao_compra_material m
             CROSS JOIN LATERAL (
               SELECT CASE WHEN (SELECT COUNT(*) FROM morva_mat.cotacao_compra_material w
                                   JOIN morva_mat.cotacao_compra_fornecedor wf
                                     ON wf.id_cotacao_compra_fornecedor = w.id_cotacao_compra_fornecedor
                                  WHERE wf.id_cotacao_compra = v_proc.id_cotacao_compra
                                    AND w.codigo_material = m.codigo_material
                                    AND w.vencedor = 1) > 1
                           THEN COALESCE(m.quantidade, 0)
                           ELSE COALESCE(m.quantidade_compra, 0) END AS quantidade) q
             WHERE m.id_cotacao_compra_fornecedor = f.id_cotacao_compra_fornecedor
               AND m.vencedor = 1
               AND q.quantidade > 0) x;

    CONTINUE WHEN NOT EXISTS (SELECT 1 FROM pg_temp.ordem_compra_item_gerado);

    v_numero := nextval('morva_mat.sq_numero_ordem_compra');
    INSERT INTO morva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, ano_processo, numero_processo,
      codigo_fornecedor, codigo_empresa, codigo_indice, tipo_frete, data_emissao, aprovado, enviada,
      prazo_entrega, previsao_entrega, frete, desconto, acrescimos, sequencial_local_entrega, usuario_criacao)
    SELECT v_ano_oc, v_numero, p_ano_processo, p_numero_processo, f.codigo_fornecedor, v_proc.codigo_empresa,
           COALESCE(f.codigo_moeda, 1), COALESCE(f.tipo_frete, 'C'), LOCALTIMESTAMP(0), NULL, 0,
           COALESCE(f.prazo_entrega, 0),
           CAST(CURRENT_DATE + CAST(COALESCE(f.prazo_entrega, 0) AS integer) AS timestamp(0)),
           CASE WHEN f.tipo_frete = 'F' THEN COALESCE(f.valor_frete, 0) ELSE 0 END,
           CASE WHEN COALESCE(f.tipo_desconto, 'P') = 'P' THEN COALESCE(f.desconto, 0) ELSE 0 END,
           CASE WHEN COALESCE(f.tipo_acrescimo, 'P') = 'P' THEN COALESCE(f.acrescimo, 0) ELSE 0 END,
           COALESCE(f.sequencial_local_entrega, p.sequencial_local_entrega),
           UPPER(SESSION_USER)
      FROM morva_mat.processo_compra p
     WHERE p.ano_processo = p_ano_processo
       AND p.numero_processo = p_numero_processo;

    INSERT INTO morva_mat.item_compra (ano_ordem_compra, numero_ordem_compra, codigo_material, marca,
      codigo_unidade_medida, quantidade, quantidade_recebida, valor_unitario, valor_total, percentual_ipi,
      percentual_icms, valor_icms_st, aprovado)
    SELECT v_ano_oc, v_numero, i.codigo_material, i.marca, i.codigo_unidade_medida, i.quantidade, 0,
           i.valor_unitario, ROUND(i.quantidade * i.valor_unitario, 2), i.percentual_ipi, i.percentual_icms,
           i.valor_icms_st, 1
      FROM pg_temp.ordem_compra_item_gerado i
     ORDER BY i.codigo_material;

    -- Order totals.
    WITH item AS (
      SELECT SUM(ROUND(i.quantidade * i.valor_unitario, 2)) AS subtotal,
             SUM(ROUND(i.quantidade * i.valor_unitario * i.percentual_ipi / 100, 2)) AS ipi,
             SUM(ROUND(i.quantidade * i.valor_unitario * i.percentual_icms / 100, 2)) AS icms,
             SUM(i.valor_icms_st) AS st,
             SUM(i.valor_desconto) AS desconto_itens,
             SUM(i.valor_acrescimo) AS acrescimo_itens,
             SUM(i.total_cotado) AS total_cotado
        FROM pg_temp.ordem_compra_item_gerado i),
    proposta AS (
      SELECT COALESCE(SUM(m.valor_total), 0) AS itens
        FROM morva_mat.cotacao_compra_material m
       WHERE m.id_cotacao_compra_fornecedor = f.id_cotacao_compra_fornecedor),
    ajuste AS (
      SELECT i.*,
             ROUND(CASE WHEN COALESCE(f.desconto, 0) = 0 THEN 0
                        WHEN COALESCE(f.tipo_desconto, 'P') = 'P' THEN i.subtotal * f.desconto / 100
                        WHEN p.itens > 0 THEN f.desconto * i.total_cotado / p.itens
                        ELSE f.desconto END + i.desconto_itens, 2) AS valor_descontos,
             ROUND(CASE WHEN COALESCE(f.acrescimo, 0) = 0 THEN 0
                        WHEN COALESCE(f.tipo_acrescimo, 'P') = 'P' THEN i.subtotal * f.acrescimo / 100
                        WHEN p.itens > 0 THEN f.acrescimo * i.total_cotado / p.itens
                        ELSE f.acrescimo END + i.acrescimo_itens, 2) AS valor_acrescimos
        FROM item i CROSS JOIN proposta p)
    UPDATE morva_mat.ordem_compra o
       SET ipi = a.ipi,
           valor_descontos = a.valor_descontos,
           valor_acrescimos = a.valor_acrescimos,
           valor_total = ROUND(a.subtotal + a.ipi + a.icms + a.st + o.frete - a.valor_descontos
                               + a.valor_acrescimos, 2)
      FROM ajuste a
     WHERE o.ano_ordem_compra = v_ano_oc
       AND o.numero_ordem_compra = v_numero;

    CALL pkg_cotacao_compra.gera_parcelas(v_ano_oc, v_numero);
  END LOOP;

  UPDATE morva_mat.solicitacao_compra s
     SET ordem_compra = x.numero_ordem_compra
    FROM (SELECT i.codigo_material, MIN(o.numero_ordem_compra) AS numero_ordem_compra
            FROM morva_mat.ordem_compra o
            JOIN morva_mat.item_compra i
              ON i.ano_ordem_compra = o.ano_ordem_compra AND i.numero_ordem_compra = o.numero_ordem_compra
           WHERE o.ano_processo = p_ano_processo
             AND o.numero_processo = p_numero_processo
           GROUP BY i.codigo_material) x
   WHERE s.ano_processo = p_ano_processo
     AND s.numero_processo = p_numero_processo
     AND s.codigo_material = x.codigo_material;

  UPDATE morva_mat.processo_compra
     SET data_encerramento = CAST(CURRENT_DATE AS timestamp(0))
   WHERE ano_processo = p_ano_processo
     AND numero_processo = p_numero_processo;
END
$$;

-- Releases the purchase orders of a process for approval: process SITUACAO
-- 'E'. Refused when the process has no order or was released already.
CREATE PROCEDURE pkg_cotacao_compra.liberar_ordem_compra(p_ano_processo numeric, p_numero_processo numeric)
LANGUAGE plpgsql
SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_proc record;
BEGIN
  PERFORM pkg_morva.verifica_permissao('A');
  SELECT * INTO v_proc FROM pkg_cotacao_compra.bloqueia_processo(p_ano_processo, p_numero_processo);
  IF NOT pkg_cotacao_compra.possui_ordem(p_ano_processo, p_numero_processo) THEN
    RAISE EXCEPTION 'O processo de compra %/% não possui ordens de compra para enviar para aprovação.',
      p_ano_processo, p_numero_processo;
  END IF;
  IF v_proc.situacao = 'E' THEN
    RAISE EXCEPTION 'As ordens de compra do processo %/% já foram enviadas para aprovação.',
      p_ano_processo, p_numero_processo;
  END IF;
  UPDATE morva_mat.processo_compra
     SET situacao = 'E'
   WHERE ano_processo = p_ano_processo
     AND numero_processo = p_numero_processo;
END
$$;

-- A participant's lead time or payment condition changed after the orders
-- were generated: every order of the process still awaiting approval, not
-- sent and open takes its participant's lead time, the delivery forecast
-- counted from its emission day, and new payment instalments. Orders already
-- approved, rejected, sent or written off are left as they are.
CREATE PROCEDURE pkg_cotacao_compra.alterar_ordem_compra(p_ano_processo numeric, p_numero_processo numeric)
LANGUAGE plpgsql
SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_proc record;
  o      record;
BEGIN
  PERFORM pkg_morva.verifica_permissao('A');
  SELECT * INTO v_proc FROM pkg_cotacao_compra.bloqueia_processo(p_ano_processo, p_numero_processo);
  FOR o IN
    UPDATE morva_mat.ordem_compra oc
       SET prazo_entrega = COALESCE(f.prazo_entrega, 0),
           previsao_entrega = CAST(CAST(oc.data_emissao AS date) + CAST(COALESCE(f.prazo_entrega, 0) AS integer)
                                   AS timestamp(0))
      FROM morva_mat.cotacao_compra_fornecedor f
     WHERE f.id_cotacao_compra = v_proc.id_cotacao_compra
       AND f.codigo_fornecedor = oc.codigo_fornecedor
       AND oc.ano_processo = p_ano_processo
       AND oc.numero_processo = p_numero_processo
       AND NULLIF(TRIM(oc.aprovado), '') IS NULL
       AND oc.enviada = 0
       AND oc.data_baixa IS NULL
    RETURNING oc.ano_ordem_compra, oc.numero_ordem_compra
  LOOP
    CALL pkg_cotacao_compra.gera_parcelas(o.ano_ordem_compra, o.numero_ordem_compra);
  END LOOP;
END
$$;

-- Undoes the closing of a purchase: the orders of the process (with their
-- items and approvals) and its payment instalments are deleted, its requests
-- no longer point at an order, and the process is open again (SITUACAO 'D',
-- no closing date); the winners stay. Refused while an order was approved,
-- sent, received or written off.
CREATE PROCEDURE pkg_cotacao_compra.excluir_ordem_compra(p_ano_processo numeric, p_numero_processo numeric)
LANGUAGE plpgsql
SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_proc  record;
  v_ordem record;
BEGIN
  PERFORM pkg_morva.verifica_permissao('E');
  SELECT * INTO v_proc FROM pkg_cotacao_compra.bloqueia_processo(p_ano_processo, p_numero_processo);

  SELECT o.ano_ordem_compra, o.numero_ordem_compra,
         CASE WHEN o.data_baixa IS NOT NULL THEN 'já foi baixada'
              WHEN EXISTS (SELECT 1 FROM morva_mat.ordem_compra_entregue e
                            WHERE e.ano_ordem_compra = o.ano_ordem_compra
                              AND e.numero_ordem_compra = o.numero_ordem_compra)
                OR EXISTS (SELECT 1 FROM morva_mat.item_compra i
                            WHERE i.ano_ordem_compra = o.ano_ordem_compra
                              AND i.numero_ordem_compra = o.numero_ordem_compra
                              AND i.quantidade_recebida <> 0) THEN 'já possui recebimento'
              WHEN o.enviada = 1 THEN 'já foi enviada ao fornecedor'
              ELSE 'já foi aprovada' END AS motivo
    INTO v_ordem
    FROM morva_mat.ordem_compra o
   WHERE o.ano_processo = p_ano_processo
     AND o.numero_processo = p_numero_processo
     AND (o.aprovado = 'S' OR o.enviada = 1 OR o.data_baixa IS NOT NULL
          OR EXISTS (SELECT 1 FROM morva_mat.ordem_compra_entregue e
                      WHERE e.ano_ordem_compra = o.ano_ordem_compra
                        AND e.numero_ordem_compra = o.numero_ordem_compra)
          OR EXISTS (SELECT 1 FROM morva_mat.item_compra i
                      WHERE i.ano_ordem_compra = o.ano_ordem_compra
                        AND i.numero_ordem_compra = o.numero_ordem_compra
                        AND i.quantidade_recebida <> 0))
   ORDER BY o.ano_ordem_compra, o.numero_ordem_compra
   FETCH FIRST 1 ROW ONLY;
  IF FOUND THEN
    RAISE EXCEPTION 'Não é possível desfazer o fechamento do processo %/%: a ordem de compra %/% %.',
      p_ano_processo, p_numero_processo, v_ordem.ano_ordem_compra, v_ordem.numero_ordem_compra, v_ordem.motivo;
  END IF;

  DELETE FROM morva_mat.pagamento_compra
   WHERE ano_processo = p_ano_processo
     AND numero_processo = p_numero_processo;
  DELETE FROM morva_mat.ordem_compra
   WHERE ano_processo = p_ano_processo
     AND numero_processo = p_numero_processo;
  UPDATE morva_mat.solicitacao_compra
     SET ordem_compra = 0
   WHERE ano_processo = p_ano_processo
     AND numero_processo = p_numero_processo
     AND ordem_compra <> 0;
  UPDATE morva_mat.processo_compra
     SET situacao = 'D',
         data_encerramento = NULL
   WHERE ano_processo = p_ano_processo
     AND numero_processo = p_numero_processo;
END
$$;
