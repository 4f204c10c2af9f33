-- Rights of the ERP users (role MORVA_USER) on the schema objects.

GRANT USAGE ON SCHEMA morva, morva_mat, morva_fin, morva_fis, morva_ger, morva_ven, morva_rh,
  pkg_morva, pkg_erro, pkg_cotacao_compra, pkg_cotacao_compra_material,
  pkg_cotacao_compra_fornecedor, pkg_solicitacao_compra, pkg_ordem_compra,
  pkg_titulo_pagar, pkg_financeiro, pkg_conta_contabil, pkg_inconsistencia_contabil
  TO morva_user;

GRANT SELECT ON public.dual, public.all_users TO morva_user;

GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA
  morva_mat, morva_fin, morva_fis, morva_ger, morva_ven, morva_rh TO morva_user;
GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA
  morva, morva_mat, morva_fin, morva_fis, morva_ger, morva_ven, morva_rh TO morva_user;

-- Schema MORVA, table by table.
GRANT SELECT, INSERT, UPDATE, DELETE ON morva.morva_session TO morva_user;
-- Key lists: through the per-session view only, never the table behind it.
GRANT SELECT, INSERT, UPDATE, DELETE ON morva.clausula_in TO morva_user;
-- Settings and the users' own permissions are maintained by the ERP's
-- administration, not by its users.
GRANT SELECT ON morva.config_morva, morva.permissao_usuario, morva.permissao_empresa,
  morva.empresas_permitidas, morva.processo_notificacao, morva.auto_texto TO morva_user;
-- Audit rows are written, never changed.
GRANT SELECT, INSERT ON morva.log_morva TO morva_user;
-- Notifications are queued; delivering them is the mail service's.
GRANT SELECT, INSERT ON morva.notificacao, morva.notificacao_anexo TO morva_user;
