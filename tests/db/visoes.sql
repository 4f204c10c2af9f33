-- Views read by the screens: request views and BRC supplier approvals.
\set ON_ERROR_STOP 1

INSERT INTO morva_fis.empresa (codigo_empresa, razao_social) VALUES (941, 'EMPRESA TESTE VISOES');
INSERT INTO morva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('TUN', 'UNIDADE TESTE');
INSERT INTO morva_mat.familia (codigo_familia, nome) VALUES (9941, 'FAMILIA TESTE');
INSERT INTO morva_mat.grupo (codigo_familia, codigo_grupo, nome) VALUES (9941, 1, 'GRUPO TESTE');
INSERT INTO morva_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_familia, codigo_grupo)
  VALUES (990041, 'MATERIAL TESTE VISAO', 'TUN', 9941, 1);
INSERT INTO morva_rh.funcionario (codigo_funcionario, nome, username) VALUES (99041, 'SOLICITANTE TESTE', 'X');

-- Request key composite: the digits of the year followed by those of the
-- number, compared as a number (2023/150 lies outside 2023/15 .. 2023/20).
INSERT INTO morva_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data,
                                          codigo_material, quantidade, codigo_unidade_medida, codigo_funcionario)
SELECT 1990, n, 941, TIMESTAMP '1990-08-31 10:00', 990041, n, 'TUN', 99041
  FROM unnest(ARRAY[15, 20, 150, 7]) AS n;
INSERT INTO morva_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data, quantidade)
VALUES (1990, 8, 941, TIMESTAMP '1990-09-01', 0);   -- a request without material

DO $$
BEGIN
  ASSERT (SELECT array_agg(numero_solicitacao ORDER BY numero_solicitacao)
            FROM morva_mat.v_historico_consumo_compra
           WHERE sequencial_solicitacao BETWEEN 199015 AND 199020) = ARRAY[CAST(15 AS numeric), 20],
         'the composite is compared as a number';
  ASSERT (SELECT sequencial_solicitacao FROM morva_mat.v_historico_consumo_compra
           WHERE ano_solicitacao = 1990 AND numero_solicitacao = 7) = 19907, 'no padding of the number';
  ASSERT (SELECT CONCAT(solicitante, '|', material, '|', familia, '|', grupo)
            FROM morva_mat.v_historico_consumo_compra
           WHERE ano_solicitacao = 1990 AND numero_solicitacao = 15)
       = 'SOLICITANTE TESTE|MATERIAL TESTE VISAO|FAMILIA TESTE|GRUPO TESTE', 'names of the history view';
  ASSERT (SELECT CONCAT(material, '|', familia, '|', grupo, '|', unidade_medida, '|', ordem_compra)
            FROM morva_mat.v_solicitacao_compra_aberto
           WHERE ano_solicitacao = 1990 AND numero_solicitacao = 20)
       = 'MATERIAL TESTE VISAO|FAMILIA TESTE|GRUPO TESTE|UNIDADE TESTE|0', 'names of the request view';
  ASSERT (SELECT count(*) FROM morva_mat.v_solicitacao_compra_aberto WHERE ano_solicitacao = 1990) = 5,
         'every request, with or without material';
END $$;

-- BRC approvals: the newest approval decides; one whose final date has passed
-- is no longer "VIGENTE".
INSERT INTO morva_mat.fornecedor (codigo_fornecedor, razao_social) VALUES (990041, 'F1'), (990042, 'F2');
INSERT INTO morva_mat.brc_situacao_homologacao (id_situacao_homologacao, descricao)
VALUES (91, 'Vigente'), (92, 'Suspensa');
INSERT INTO morva_mat.brc_homolog_fornecedor (id_homolog_fornecedor, codigo_fornecedor, data_inicial,
                                              data_final, id_situacao_homologacao)
VALUES (99041, 990041, CURRENT_DATE - 400, CURRENT_DATE - 1, 91),   -- expired yesterday
       (99042, 990041, CURRENT_DATE - 1, CURRENT_DATE,     91),     -- valid through today
       (99043, 990042, CURRENT_DATE - 10, CURRENT_DATE + 90, 92);   -- suspended
DO $$
BEGIN
  ASSERT (SELECT string_agg(CONCAT(id_homolog_fornecedor, '=', UPPER(descricao_situacao)), ',' ORDER BY id_homolog_fornecedor)
            FROM morva_mat.v_brc_homolog_forncedor WHERE codigo_fornecedor IN (990041, 990042))
       = '99041=VENCIDA,99042=VIGENTE,99043=SUSPENSA', 'situations of the approvals';
END $$;
