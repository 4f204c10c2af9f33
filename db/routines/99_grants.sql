-- Rights of the ERP users on the routines and on the views defined with them.
-- No routine is executable by every role (PostgreSQL's default): the ERP's
-- users get theirs through MORVA_USER.

REVOKE EXECUTE ON ALL ROUTINES IN SCHEMA morva, morva_mat, morva_fin, morva_fis, morva_ger,
  morva_ven, morva_rh, pkg_morva, pkg_erro, pkg_cotacao_compra, pkg_cotacao_compra_material,
  pkg_cotacao_compra_fornecedor, pkg_solicitacao_compra, pkg_ordem_compra, pkg_titulo_pagar,
  pkg_financeiro, pkg_conta_contabil, pkg_inconsistencia_contabil FROM PUBLIC;

GRANT EXECUTE ON ALL ROUTINES IN SCHEMA morva, morva_mat, morva_fin, morva_fis, morva_ger,
  morva_ven, morva_rh, pkg_morva, pkg_erro, pkg_cotacao_compra, pkg_cotacao_compra_material,
  pkg_cotacao_compra_fornecedor, pkg_solicitacao_compra, pkg_ordem_compra, pkg_titulo_pagar,
  pkg_financeiro, pkg_conta_contabil, pkg_inconsistencia_contabil TO morva_user;

-- The clean-up of other sessions' key lists and hand-over rows runs only
-- inside its trigger; trigger functions only as triggers.
REVOKE EXECUTE ON FUNCTION morva.limpa_clausula_in(), morva.tg_clausula_in_sessao(),
  morva.tg_carimba_usuario(), morva_mat.tg_processo_compra_usuario(), morva_mat.tg_item_entrada_nota(),
  morva_mat.tg_nota_entrada_itens() FROM morva_user;
-- Steps of the routines above, run inside them with their owner's rights and
-- after their checks: locking a process, writing winners, change-log rows and
-- instalments. Not for the users themselves.
REVOKE EXECUTE ON FUNCTION pkg_cotacao_compra.processo_da_cotacao(numeric),
  pkg_cotacao_compra.bloqueia_processo(numeric, numeric),
  pkg_cotacao_compra_material.verifica_alteracao_vencedor(numeric, numeric, text) FROM morva_user;
REVOKE EXECUTE ON PROCEDURE pkg_cotacao_compra.gera_parcelas(numeric, numeric),
  pkg_cotacao_compra_material.registra_vencedor(numeric, numeric, numeric, text),
  pkg_cotacao_compra_material.grava_vencedores(numeric, numeric, numeric[], numeric[], text) FROM morva_user;

GRANT SELECT ON morva_mat.v_situacao_processo_compra, morva_mat.v_ordem_compra_processo,
  morva_mat.v_ordens_processo_compra TO morva_user;
