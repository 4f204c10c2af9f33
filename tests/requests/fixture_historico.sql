-- Material 98002 (company 1, warehouse 1), never received: its outflow over
-- seven months of 2025 (February to August; February is the oldest and is
-- left out of the six), two rows in August.
INSERT INTO morva_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_familia, codigo_grupo,
  codigo_almoxarifado, estoque_minimo, estoque_maximo, lead_time, ativo)
SELECT 98002, 'MATERIAL SEM COMPRAS', m.codigo_unidade_medida, m.codigo_familia, m.codigo_grupo, 1, 15, 90, 21, 1
  FROM morva_mat.material m WHERE m.codigo_material = 40012;

INSERT INTO morva_mat.saldo_estoque (codigo_material, codigo_almoxarifado, data_saldo, quantidade_entrada,
  quantidade_saida, quantidade_saldo)
VALUES (98002, 1, '2025-02-14', 0, 500, 1000),
       (98002, 1, '2025-03-14', 0, 10, 990),
       (98002, 1, '2025-04-14', 0, 20, 970),
       (98002, 1, '2025-05-14', 0, 30, 940),
       (98002, 1, '2025-06-14', 0, 40, 900),
       (98002, 1, '2025-07-14', 0, 50, 850),
       (98002, 1, '2025-08-01', 0, 1000, 1850),
       (98002, 1, '2025-08-20', 0, 234.5, 1615.5);
