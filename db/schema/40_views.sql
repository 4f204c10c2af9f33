-- Views over the tables. Statements of the module may quote these views:
-- they use CAST() (never the :: cast).

-- Companies the current user may see: the companies of his rows in
-- MORVA.PERMISSAO_EMPRESA, or every company when he has no row there.
CREATE VIEW morva.empresas_permitidas AS
SELECT e.codigo_empresa
  FROM morva_fis.empresa e
 WHERE NOT EXISTS (SELECT 1 FROM morva.permissao_empresa p
                    WHERE p.usuario = UPPER(SESSION_USER))
    OR EXISTS (SELECT 1 FROM morva.permissao_empresa p
                WHERE p.usuario = UPPER(SESSION_USER)
                  AND p.codigo_empresa = e.codigo_empresa);

-- Purchase units known for a material, with the factor to its stock unit.
CREATE VIEW morva_mat.v_conversao_unidade AS
SELECT c.codigo_material,
       c.unidade_medida_conversao,
       c.fator_conversao,
       m.codigo_unidade_medida
  FROM morva_mat.material_unidade_conversao c
  JOIN morva_mat.material m ON m.codigo_material = c.codigo_material;

CREATE VIEW morva_mat.v_almoxarifado AS
SELECT a.codigo_almoxarifado, a.nome, a.codigo_empresa, a.ativo
  FROM morva_mat.almoxarifado a;

-- BRC supplier approvals with the text of their situation; an approval whose
-- final date has passed is "VENCIDA" whatever its recorded situation.
CREATE VIEW morva_mat.v_brc_homolog_forncedor AS
SELECT h.id_homolog_fornecedor,
       h.codigo_fornecedor,
       h.data_inicial,
       h.data_final,
       h.id_situacao_homologacao,
       CAST(CASE WHEN h.data_final < CURRENT_DATE THEN 'VENCIDA'
                 ELSE s.descricao END AS varchar(30)) AS descricao_situacao
  FROM morva_mat.brc_homolog_fornecedor h
  JOIN morva_mat.brc_situacao_homologacao s
    ON s.id_situacao_homologacao = h.id_situacao_homologacao;

-- Purchase requests with the names the request screens show.
CREATE VIEW morva_mat.v_solicitacao_compra_aberto AS
SELECT s.*,
       m.nome                AS material,
       m.codigo_familia,
       m.codigo_grupo,
       f.nome                AS familia,
       g.nome                AS grupo,
       u.descricao           AS unidade_medida,
       os.descricao          AS descricao_ordem_servico
  FROM morva_mat.solicitacao_compra s
  LEFT JOIN morva_mat.material m       ON m.codigo_material = s.codigo_material
  LEFT JOIN morva_mat.familia f        ON f.codigo_familia = m.codigo_familia
  LEFT JOIN morva_mat.grupo g          ON g.codigo_familia = m.codigo_familia
                                      AND g.codigo_grupo = m.codigo_grupo
  LEFT JOIN morva_mat.unidade_medida u ON u.codigo_unidade_medida = s.codigo_unidade_medida
  LEFT JOIN morva_mat.ordem_servico os ON os.sequencial_ordem_servico = s.sequencial_ordem_servico;

-- One row per purchase request for the consumption history report;
-- sequencial_solicitacao = the digits of the year followed by those of the
-- number (2024/57 -> 202457).
CREATE VIEW morva_mat.v_historico_consumo_compra AS
SELECT s.codigo_empresa,
       s.ano_solicitacao,
       s.numero_solicitacao,
       CAST(CONCAT(s.ano_solicitacao, s.numero_solicitacao) AS numeric) AS sequencial_solicitacao,
       s.data,
       s.previsao_entrega,
       fu.nome              AS solicitante,
       s.codigo_material,
       m.nome               AS material,
       f.nome               AS familia,
       g.nome               AS grupo,
       s.quantidade,
       s.codigo_unidade_medida,
       m.icms_entrada,
       m.ipi_entrada,
       m.icms_saida,
       m.ipi_saida,
       s.observacao
  FROM morva_mat.solicitacao_compra s
  LEFT JOIN morva_mat.material m    ON m.codigo_material = s.codigo_material
  LEFT JOIN morva_mat.familia f     ON f.codigo_familia = m.codigo_familia
  LEFT JOIN morva_mat.grupo g       ON g.codigo_familia = m.codigo_familia
                                   AND g.codigo_grupo = m.codigo_grupo
  LEFT JOIN morva_rh.funcionario fu ON fu.codigo_funcionario = s.codigo_funcionario;
