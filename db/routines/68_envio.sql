-- Purchase-order dispatch. The payment condition of an order
-- (morva_mat.f_condicao_pagamento), the supplier's material names
-- (morva_mat.nome_material) and the session's formats (morva.set_nls_parameters)
-- are in 55_morva_mat.sql and 10_morva.sql.

-- Who approved a purchase order, as the order document prints it: the
-- approvals of the ERP workflow for the order (base table 2, answer 'A', key
-- = the order's sequencial_ordem_compra), in the order they were given, each
-- as "name (USER) - DD/MM/YYYY HH24:MI" with the order's approval date,
-- joined with commas; without any, the name of the last approver recorded in
-- aprovacao_ordem_compra; NULL when neither is known. Reads only; locks
-- nothing.
CREATE FUNCTION morva_mat.usuario_aprovacao_ordem_compra(p_ano_ordem_compra numeric,
                                                         p_numero_ordem_compra numeric)
RETURNS text
LANGUAGE sql STABLE
AS $$
  SELECT COALESCE(
           (SELECT string_agg(CONCAT(COALESCE(fu.nome, h.usuario), ' (', h.usuario, ') - ',
                                     TO_CHAR(o.data_aprovado, 'DD/MM/YYYY HH24:MI')),
                              ', ' ORDER BY h.data, h.id_historico_workflow)
              FROM morva_ger.historico_workflow h
              LEFT JOIN LATERAL (SELECT f.nome FROM morva_rh.funcionario f
                                  WHERE TRIM(f.username) = TRIM(h.usuario)
                                  ORDER BY f.codigo_funcionario FETCH FIRST 1 ROW ONLY) fu ON TRUE
             WHERE h.codigo_tabela_base = 2
               AND h.chave = o.sequencial_ordem_compra
               AND h.resposta = 'A'),
           (SELECT COALESCE(fu.nome, a.usuario)
              FROM morva_mat.aprovacao_ordem_compra a
              LEFT JOIN LATERAL (SELECT f.nome FROM morva_rh.funcionario f
                                  WHERE TRIM(f.username) = TRIM(a.usuario)
                                  ORDER BY f.codigo_funcionario FETCH FIRST 1 ROW ONLY) fu ON TRUE
             WHERE a.ano_ordem_compra = o.ano_ordem_compra
               AND a.numero_ordem_compra = o.numero_ordem_compra
             ORDER BY a.data_aprovacao DESC, a.id_aprovacao_ordem_compra DESC
             FETCH FIRST 1 ROW ONLY))
    FROM morva_mat.ordem_compra o
   WHERE o.ano_ordem_compra = p_ano_ordem_compra
     AND o.numero_ordem_compra = p_numero_ordem_compra
$$;
