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

-- Purchasing tables the users write only through the routines (which run
-- with their owner's rights, check the user's permission flags and company,
-- and lock the process first): orders, their items and instalments, winners,
-- participants' slots, proposal rows and the change logs. What the screens
-- write themselves is granted back column by column.
REVOKE INSERT, UPDATE, DELETE ON morva_mat.processo_compra, morva_mat.cotacao_compra,
  morva_mat.cotacao_compra_fornecedor, morva_mat.cotacao_compra_material,
  morva_mat.cotacao_compra_material_log, morva_mat.hist_alt_cotacao_compra,
  morva_mat.ordem_compra, morva_mat.item_compra, morva_mat.pagamento_compra FROM morva_user;
-- A process and its quotation row are created by the browser; its heading is
-- edited there. Its opening date, status, closing date, creator and company
-- are not (the routines set status and closing date), and a process is
-- deleted by morva_mat.exclui_processo_compra.
GRANT INSERT ON morva_mat.processo_compra, morva_mat.cotacao_compra TO morva_user;
GRANT UPDATE (descricao, sequencial_local_entrega, redespacho,
              pos_for1, pos_for2, pos_for3, pos_for4, pos_for5)
  ON morva_mat.processo_compra TO morva_user;
-- A participant's terms and attachment, and its removal; its supplier and
-- slot are the routines' (insere_fornecedor, reorganiza_ordem).
GRANT UPDATE (codigo_moeda, tipo_frete, valor_frete, desconto, tipo_desconto, acrescimo, tipo_acrescimo,
              prazo_entrega, valor_total, data_validade, encerrada, encerrada_web, enviou_proposta,
              formato_envio, sequencial_local_entrega, id_condicao_pagamento_compra, observacao,
              observacao_fornecedor, anexo, nome_anexo),
      DELETE
  ON morva_mat.cotacao_compra_fornecedor TO morva_user;
-- A proposal row's prices, quantities and quantity justification, and the
-- removal of a material's rows; the winner mark is the routines'.
GRANT UPDATE (codigo_unidade_medida, quantidade, quantidade_compra, valor_unitario, tipo_imposto,
              valor_imposto, percentual_icms, valor_icms_st, valor_acrescimo, valor_desconto, valor_total,
              prazo_entrega, marca, justificativa_quantidade, data_justificativa_qtd,
              usuario_justificativa_qtd),
      DELETE
  ON morva_mat.cotacao_compra_material TO morva_user;
-- The buyer's note on a logged change.
GRANT UPDATE (observacao) ON morva_mat.cotacao_compra_material_log TO morva_user;
-- The order document marks an order sent; the closing dialog moves an
-- instalment's due date and amount.
GRANT UPDATE (enviada, data_envio) ON morva_mat.ordem_compra TO morva_user;
GRANT UPDATE (data_vencimento, valor_parcela) ON morva_mat.pagamento_compra TO morva_user;

-- Schema MORVA, table by table.
-- Hand-over rows: through the per-session view only, never the table behind it.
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
