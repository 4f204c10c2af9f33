-- Routines of the request and participant pickers of the quotation detail:
-- binding a pending purchase request to a process (once, whoever asks
-- first), the (year, number) range of requests, and the contact data of a
-- supplier written to its entity and every record of that entity.

-- Binds the purchase request p_ano_solicitacao / p_numero_solicitacao to the
-- process p_ano_processo / p_numero_processo.
-- Locks, in this order, the process row and the request row, and binds the
-- request only while it is still pending under the lock: no process yet,
-- approved ('S'), forma 1, not written off. Two buyers adding the same
-- request to two processes at once: the second waits for the first and then
-- gets an error naming the request and the process that took it; nothing is
-- changed for him. A request of a company the user may not see is not found
-- (row-level security holds, the routine runs with the caller's rights).
CREATE PROCEDURE pkg_solicitacao_compra.vincula_processo(
  p_ano_solicitacao numeric, p_numero_solicitacao numeric,
  p_ano_processo numeric, p_numero_processo numeric)
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_sol record;
BEGIN
  PERFORM 1 FROM morva_mat.processo_compra p
   WHERE p.ano_processo = p_ano_processo AND p.numero_processo = p_numero_processo
     FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Processo de compra %/% não encontrado.', p_ano_processo, p_numero_processo;
  END IF;

  SELECT s.ano_processo, s.numero_processo, s.aprovado, s.forma, s.data_baixa, s.usuario_baixa
    INTO v_sol
    FROM morva_mat.solicitacao_compra s
   WHERE s.ano_solicitacao = p_ano_solicitacao AND s.numero_solicitacao = p_numero_solicitacao
     FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Solicitação de compra %/% não encontrada.', p_ano_solicitacao, p_numero_solicitacao;
  END IF;
  IF v_sol.ano_processo IS NOT NULL OR v_sol.numero_processo IS NOT NULL THEN
    RAISE EXCEPTION 'A solicitação de compra %/% já foi incluída no processo de compra %/%. Atualize a lista de solicitações pendentes.',
      p_ano_solicitacao, p_numero_solicitacao, v_sol.ano_processo, v_sol.numero_processo;
  END IF;
  IF v_sol.aprovado <> 'S' OR v_sol.forma <> 1 OR v_sol.data_baixa IS NOT NULL OR v_sol.usuario_baixa IS NOT NULL THEN
    RAISE EXCEPTION 'A solicitação de compra %/% não está mais pendente. Atualize a lista de solicitações pendentes.',
      p_ano_solicitacao, p_numero_solicitacao;
  END IF;

  UPDATE /*PRG# 7129*/ morva_mat.solicitacao_compra
     SET ano_processo = p_ano_processo, numero_processo = p_numero_processo
   WHERE ano_solicitacao = p_ano_solicitacao AND numero_solicitacao = p_numero_solicitacao;
END
$$;

-- True when the request p_ano / p_numero lies in the range p_ano_inicial /
-- p_numero_inicial .. p_ano_final / p_numero_final, both ends included,
-- comparing (year, number) pairs: 2023/100 lies inside 2023/1 .. 2024/1. An
-- end left empty (its year or its number) does not limit the range.
CREATE FUNCTION pkg_solicitacao_compra.solicitacao_na_faixa(
  p_ano numeric, p_numero numeric,
  p_ano_inicial numeric, p_numero_inicial numeric,
  p_ano_final numeric, p_numero_final numeric)
RETURNS boolean
LANGUAGE sql IMMUTABLE
AS $$
  SELECT (p_ano_inicial IS NULL OR p_numero_inicial IS NULL
          OR (p_ano, p_numero) >= (p_ano_inicial, p_numero_inicial))
     AND (p_ano_final IS NULL OR p_numero_final IS NULL
          OR (p_ano, p_numero) <= (p_ano_final, p_numero_final))
$$;

-- Writes a supplier's contact data to its entity and to every record of that
-- entity, in the caller's transaction: the entity (name, trade name,
-- telephone, fax, e-mail) and, by the entity's relationships, the client (1),
-- the representative (2), the supplier (3, with the seller's name), the
-- carrier (4: name, telephone, fax) and the employee (7: name). The supplier
-- p_codigo_fornecedor itself is always written (also without an entity or
-- without the supplier relationship). Either every record changes or, on
-- any failure, none (the caller rolls back).
CREATE PROCEDURE morva_ven.atualiza_dados_entidade(
  p_id_entidade numeric, p_codigo_fornecedor numeric,
  p_razao_social text, p_nome_fantasia text, p_telefone text, p_fax text,
  p_e_mail text, p_nome_vendedor text)
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  r record;
BEGIN
  UPDATE morva_mat.fornecedor
     SET razao_social = p_razao_social, nome_fantasia = p_nome_fantasia, fone = p_telefone, fax = p_fax,
         e_mail = p_e_mail, nome_vendedor = p_nome_vendedor
   WHERE codigo_fornecedor = p_codigo_fornecedor;
  IF p_id_entidade IS NULL THEN
    RETURN;
  END IF;

  UPDATE morva_ven.entidade
     SET nome = p_razao_social, fantasia = p_nome_fantasia, fone = p_telefone, fax = p_fax, e_mail = p_e_mail
   WHERE id_entidade = p_id_entidade;

  FOR r IN SELECT er.codigo_tipo_relacionamento AS tipo
             FROM morva_ven.entidade_relacionamento er
            WHERE er.id_entidade = p_id_entidade
              AND er.codigo_tipo_relacionamento IN (1, 2, 3, 4, 7)
  LOOP
    CASE r.tipo
      WHEN 1 THEN
        UPDATE morva_fin.cliente
           SET razao_social = p_razao_social, nome_fantazia = p_nome_fantasia, fone = p_telefone, fax = p_fax,
               e_mail = p_e_mail
         WHERE id_entidade = p_id_entidade;
      WHEN 2 THEN
        UPDATE morva_fin.representante
           SET razao_social = p_razao_social, nome_fantasia = p_nome_fantasia, fone = p_telefone, fax = p_fax,
               e_mail = p_e_mail
         WHERE id_entidade = p_id_entidade;
      WHEN 3 THEN
        UPDATE morva_mat.fornecedor
           SET razao_social = p_razao_social, nome_fantasia = p_nome_fantasia, fone = p_telefone, fax = p_fax,
               e_mail = p_e_mail, nome_vendedor = p_nome_vendedor
         WHERE id_entidade = p_id_entidade;
      WHEN 4 THEN
        UPDATE morva_ven.transportadora
           SET razao_social = p_razao_social, telefone = p_telefone, fax = p_fax
         WHERE id_entidade = p_id_entidade;
      WHEN 7 THEN
        UPDATE morva_rh.funcionario SET nome = p_razao_social WHERE id_entidade = p_id_entidade;
    END CASE;
  END LOOP;
END
$$;
