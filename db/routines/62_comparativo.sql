-- Comparison of proposals on the quotation detail: the company switches each
-- addition on or off and sets how many days before a proposal's validity ends
-- the detail starts warning about it.
--   exporta_comparativo  1: "Exportar Comparativo" (the comparison as a spreadsheet)
--   grafico_comparativo  1: the comparison chart
--   marca_melhor_oferta  1: the shortest-lead-time and validity marks
--   dias_aviso_validade  days before the validity date from which it is flagged
ALTER TABLE morva_mat.parametro_materiais
  ADD COLUMN exporta_comparativo numeric(1) NOT NULL DEFAULT 1,
  ADD COLUMN grafico_comparativo numeric(1) NOT NULL DEFAULT 1,
  ADD COLUMN marca_melhor_oferta numeric(1) NOT NULL DEFAULT 1,
  ADD COLUMN dias_aviso_validade numeric(3) NOT NULL DEFAULT 3,
  ADD CONSTRAINT ck_parametro_materiais_comparativo CHECK (
    exporta_comparativo IN (0, 1) AND grafico_comparativo IN (0, 1) AND marca_melhor_oferta IN (0, 1)
    AND dias_aviso_validade >= 0);
