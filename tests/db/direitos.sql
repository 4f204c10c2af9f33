-- What a buyer (member of MORVA_USER) may use: the named sequences and views,
-- the module's writes, and the tables kept out of his reach.
\set ON_ERROR_STOP 1

INSERT INTO morva_fis.empresa (codigo_empresa, razao_social) VALUES (931, 'EMPRESA TESTE DIREITOS');
-- The buyer may see the test company.
INSERT INTO morva.permissao_empresa (usuario, codigo_empresa) VALUES ('COMPRADOR1', 931);

SET SESSION AUTHORIZATION comprador1;

-- Every sequence the module reads with NEXTVAL.
DO $$
DECLARE
  s text; falhas text := '';
BEGIN
  FOREACH s IN ARRAY ARRAY[
      'morva.sq_notificacao', 'morva.sq_notificacao_anexo',
      'morva_mat.sq_cotacao_compra', 'morva_mat.sq_cotacao_compra_fornecedor',
      'morva_mat.sq_numero_processo_compra', 'morva_mat.sq_solicitacao_compra',
      'morva_mat.sq_solicitacao_compra_anexos', 'morva_mat.sq_condicao_pagamento_compra',
      'morva_mat.sq_condicao_pagamento_compra_i', 'morva_mat.sq_cotacao_compra_forma_pagar',
      'morva_fin.sq_credito_pagar_identificado', 'morva_fin.sq_pagamento_fatura',
      'morva_ven.sq_entidade_email'] LOOP
    BEGIN
      PERFORM nextval(s);
    EXCEPTION WHEN OTHERS THEN
      falhas := falhas || format(E'\n  %s: %s', s, SQLERRM);
    END;
  END LOOP;
  IF falhas <> '' THEN
    RAISE EXCEPTION 'sequences not usable by a buyer:%', falhas;
  END IF;
END $$;

-- Every view the screens read.
DO $$
DECLARE
  v text; falhas text := '';
BEGIN
  FOREACH v IN ARRAY ARRAY[
      'public.dual', 'public.all_users', 'morva.empresas_permitidas', 'morva.clausula_in',
      'morva_mat.v_solicitacao_compra_aberto', 'morva_mat.v_historico_consumo_compra',
      'morva_mat.v_conversao_unidade', 'morva_mat.v_almoxarifado',
      'morva_mat.v_brc_homolog_forncedor', 'morva_mat.v_situacao_processo_compra',
      'morva_mat.v_ordens_processo_compra',
      'morva_mat.participante_compra', 'morva_ven.v_entidade'] LOOP
    BEGIN
      EXECUTE format('SELECT count(*) FROM %s', v);
    EXCEPTION WHEN OTHERS THEN
      falhas := falhas || format(E'\n  %s: %s', v, SQLERRM);
    END;
  END LOOP;
  IF falhas <> '' THEN
    RAISE EXCEPTION 'views not readable by a buyer:%', falhas;
  END IF;
END $$;

-- The session hand-over, as host and module run it.
INSERT INTO morva.morva_session (name, c_value, n_value) VALUES ('*BDE*LANGUAGE', '3', 1);
DO $$
BEGIN
  ASSERT (SELECT c_value FROM morva.morva_session WHERE name LIKE '*BDE*%' ORDER BY n_value LIMIT 1) = '3',
         'hand-over row readable';
END $$;
DELETE FROM morva.morva_session WHERE name LIKE '*BDE*%';

-- A new process and its quotation, then their deletion (by the routine the
-- browser calls: a buyer deletes neither directly).
INSERT INTO morva_mat.processo_compra (ano_processo, numero_processo, data_abertura, descricao, situacao,
                                       codigo_empresa, redespacho)
VALUES (1990, nextval('morva_mat.sq_numero_processo_compra'), CURRENT_DATE, 'TESTE', 'D', 931, 0);
INSERT INTO morva_mat.cotacao_compra (id_cotacao_compra, ano_processo, numero_processo)
SELECT nextval('morva_mat.sq_cotacao_compra'), ano_processo, numero_processo
  FROM morva_mat.processo_compra WHERE ano_processo = 1990;
UPDATE morva_mat.processo_compra SET descricao = 'TESTE ALTERADO' WHERE ano_processo = 1990;
SELECT morva_mat.exclui_processo_compra(ano_processo, numero_processo)
  FROM morva_mat.processo_compra WHERE ano_processo = 1990;
DO $$
BEGIN
  ASSERT NOT EXISTS (SELECT 1 FROM morva_mat.processo_compra WHERE ano_processo = 1990), 'process deleted';
  ASSERT NOT EXISTS (SELECT 1 FROM morva_mat.cotacao_compra WHERE ano_processo = 1990), 'quotation deleted';
END $$;

-- Audit rows and notifications are written, not changed.
INSERT INTO morva.log_morva (usuario, data, form, action, observacao)
VALUES (UPPER(SESSION_USER), LOCALTIMESTAMP(0), 'F_CotacaoCompraDetalhe', 'UPDATE', 'teste');
INSERT INTO morva.notificacao (id_notificacao, id_processo_notificacao, usuario_criacao, tipo, remetente,
                               destinatario, assunto, mensagem, enviado, tabela, chave, codigo_empresa)
VALUES (nextval('morva.sq_notificacao'), NULL, TRIM(UPPER(SESSION_USER)), 'E', 'a@b.com.br', 'c@d.com.br',
        'Assunto', 'Mensagem', 0, 'MORVA_MAT.PROCESSO_COMPRA', 10, 931);
DO $$
BEGIN
  BEGIN
    DELETE FROM morva.log_morva;
    RAISE EXCEPTION 'a buyer deleted audit rows';
  EXCEPTION WHEN insufficient_privilege THEN NULL;
  END;
  BEGIN
    UPDATE morva.log_morva SET observacao = 'x';
    RAISE EXCEPTION 'a buyer changed audit rows';
  EXCEPTION WHEN insufficient_privilege THEN NULL;
  END;
END $$;

RESET SESSION AUTHORIZATION;
