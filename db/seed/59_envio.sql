------------------------------------------------------------------------------
-- Purchase-order dispatch: the approved, unsent orders of processes 106
-- (head office, files up to 10 MB) and 115 (branch, files up to 5 MB) carry
-- request files for their suppliers: a few hundred kilobytes each, and one
-- drawing of the branch over its limit, which the dispatch leaves out.
-- Suppliers 109, 112, 105 and 106 receive their orders at the purchasing
-- ('CP') addresses of their entities (20_cadastros.sql); the order e-mail is
-- the auto-text 2 of notification process 2 (10_empresas.sql).
------------------------------------------------------------------------------

-- Content that looks like a file and does not compress to nothing: the
-- digests of a counter, as text, to the size asked.
CREATE TEMP TABLE w_arquivo (id numeric, ano numeric, numero numeric, nome text, obs text, tamanho int, enviar int);
INSERT INTO w_arquivo VALUES
  (20, 2026, 823, 'DESENHO_CABO_4MM.PDF',          'DESENHO DO CHICOTE - ENVIAR AO FORNECEDOR', 307200, 1),
  (21, 2026, 825, 'CATALOGO_DISJUNTOR.PDF',        'CATÁLOGO TÉCNICO DO DISJUNTOR',             153600, 1),
  (22, 2026, 853, 'LAUDO_QUALIDADE_FARINHA.PDF',   'LAUDO EXIGIDO DO FORNECEDOR',               409600, 1),
  (23, 2026, 854, 'PROJETO_EMBALAGEM_COMPLETO.PDF','PROJETO DA EMBALAGEM (ARQUIVO GRANDE)',     5 * 1048576 + 1, 1),
  (24, 2026, 855, 'NOTAS_INTERNAS.TXT',            'USO INTERNO - NÃO ENVIAR',                   2048, 0);

INSERT INTO morva_mat.solicitacao_compra_anexos (id_solicitacao_compra_anexos, ano_solicitacao, numero_solicitacao,
  nome_arquivo, observacao, anexo, enviar_fornecedor, usuario, data)
SELECT a.id, a.ano, a.numero, a.nome, a.obs,
       substring(convert_to(CONCAT('%PDF-1.4', chr(10), '% ', a.nome, chr(10),
                                   (SELECT string_agg(md5(CAST(g AS text)), chr(10))
                                      FROM generate_series(1, a.tamanho / 33 + 1) g)), 'UTF8')
                 FROM 1 FOR a.tamanho),
       a.enviar, 'JLIMA', s.data
  FROM w_arquivo a
  JOIN morva_mat.solicitacao_compra s ON s.ano_solicitacao = a.ano AND s.numero_solicitacao = a.numero;

SELECT setval('morva_mat.sq_solicitacao_compra_anexos',
              CAST((SELECT MAX(id_solicitacao_compra_anexos) FROM morva_mat.solicitacao_compra_anexos) AS bigint));

DROP TABLE w_arquivo;
