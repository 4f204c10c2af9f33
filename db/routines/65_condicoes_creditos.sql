-- Payment conditions and supplier credits: derived values the screens read.

-- Pending value of a supplier credit: its value less the net amounts of the
-- title payments identified with it (no payment: the whole value); NULL for
-- an unknown credit. Reads only; takes no locks.
CREATE FUNCTION morva_fin.valor_pendente_credito(p_id_credito_pagar numeric)
RETURNS numeric
LANGUAGE sql STABLE
AS $$
  SELECT c.valor - COALESCE((SELECT SUM(p.valor_liquido)
                               FROM morva_fin.credito_pagar_identificado ci
                               JOIN morva_fin.pagamento_fatura p ON p.id_pagamento_fatura = ci.id_pagamento_fatura
                              WHERE ci.id_credito_pagar = c.id_credito_pagar), 0)
    FROM morva_fin.credito_pagar c
   WHERE c.id_credito_pagar = p_id_credito_pagar
$$;
