-- Rights of the ERP users on the routines and on the views defined with them.

GRANT EXECUTE ON ALL ROUTINES IN SCHEMA morva, morva_mat, morva_fin, morva_fis, morva_ger,
  morva_ven, morva_rh, pkg_morva, pkg_erro, pkg_cotacao_compra, pkg_cotacao_compra_material,
  pkg_cotacao_compra_fornecedor, pkg_solicitacao_compra, pkg_ordem_compra, pkg_titulo_pagar,
  pkg_financeiro, pkg_conta_contabil, pkg_inconsistencia_contabil TO morva_user;
-- The clean-up of other sessions' key lists runs only inside its trigger.
REVOKE EXECUTE ON FUNCTION morva.limpa_clausula_in() FROM morva_user;

GRANT SELECT ON morva_mat.v_situacao_processo_compra TO morva_user;
