#pragma once
// What the payment-condition and supplier-credit tests share: a buyer's
// session on a fresh database (tests/quotation/detail/DetalheFixture.h) with
// the suppliers' entities, two payment forms and a few credits, and small
// helpers to reach a form's controls.
#include <QWidget>
#include <QtTest>

#include "tests/quotation/detail/DetalheFixture.h"

namespace morva::test {

// Supplier 99001 active with an active entity; 99002 an inactive supplier;
// 99003 active with an inactive entity. Payment forms 99901 (30 days) and
// 99902 (a fixed date). Condition 99501 is global, without lines.
//
// Credits dated 15/01/2020: of 99001, 99601 (500,00; payments of 300,00 and
// 200,00 net), 99602 (800,00; none) and 99603 (identified); of 99004, 99604
// (100,00; a payment of 150,00 net, more than the credit).
inline const char* kBaseCondicoes = R"(
INSERT INTO morva_ven.entidade (id_entidade, codigo_entidade, nome, ativa) VALUES
  (99001, 99001, 'ENTIDADE 99001', 1), (99002, 99002, 'ENTIDADE 99002', 1),
  (99003, 99003, 'ENTIDADE 99003', 0), (99004, 99004, 'ENTIDADE 99004', 1);
UPDATE morva_mat.fornecedor SET id_entidade = codigo_fornecedor WHERE codigo_fornecedor BETWEEN 99001 AND 99004;
UPDATE morva_mat.fornecedor SET situacao = 'I' WHERE codigo_fornecedor = 99002;
INSERT INTO morva_mat.forma_pagamento (codigo_forma_pagamento, descricao, data, dias) VALUES
  (99901, '30 DIAS TESTE', '0', 30), (99902, 'DATA FIXA TESTE', '1', 0);
INSERT INTO morva_mat.condicao_pagamento_compra (id_condicao_pagamento_compra, descricao, desconto, codigo_fornecedor)
  VALUES (99501, 'GLOBAL TESTE', 0, NULL);

INSERT INTO morva_mat.nota_saida (sequencial_nota_saida, numero_nota_saida, codigo_empresa, codigo_indice, data_emissao)
  VALUES (99601, 7701, 1, 1, '2020-01-15'), (99602, 7702, 1, 1, '2020-01-15'),
         (99603, 7703, 1, 1, '2020-01-15'), (99604, 7704, 1, 1, '2020-01-15');
INSERT INTO morva_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida)
  VALUES (99601, 99601), (99602, 99602), (99603, 99603), (99604, 99604);
INSERT INTO morva_fin.credito_pagar (id_credito_pagar, codigo_fornecedor, data, valor, codigo_tipo_baixa,
  id_nota_devolucao, data_identificacao, usuario_identificacao) VALUES
  (99601, 99001, '2020-01-15', 500.00, 3, 99601, NULL, NULL),
  (99602, 99001, '2020-01-15 10:30', 800.00, 3, 99602, NULL, NULL),
  (99603, 99001, '2020-01-15', 200.00, 3, 99603, '2020-02-01', 'MRIBEIRO'),
  (99604, 99004, '2020-01-15', 100.00, 3, 99604, NULL, NULL);
INSERT INTO morva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo,
  sequencial_especie_titulo, data_emissao, data_vencimento, valor) VALUES
  (99701, 1, 99001, 'T-99701', 1, '2020-01-10', '2020-02-10', 1000.00),
  (99702, 1, 99004, 'T-99702', 1, '2020-01-10', '2020-02-10', 1000.00);
INSERT INTO morva_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa, data,
  valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2) VALUES
  (99801, 99701, 2, '2020-01-20', 310.00, 300.00, 0, 0, 10.00, 0),
  (99802, 99701, 2, '2020-01-21', 195.00, 200.00, 5.00, 0, 0, 0),
  (99803, 99702, 2, '2020-01-22', 150.00, 150.00, 0, 0, 0, 0);
INSERT INTO morva_fin.credito_pagar_identificado (id_credito_pagar_identificado, id_credito_pagar, id_pagamento_fatura)
  VALUES (99901, 99601, 99801), (99902, 99601, 99802), (99903, 99604, 99803);
)";

struct SessaoCondicoes : SessaoComprador {
  SessaoCondicoes() {
    if (db.isValid()) db.exec(QString::fromUtf8(kBaseCondicoes));
  }
};

// A control of a form by name; fails the process loudly when it is missing.
template <class T>
T* ctl(QObject* w, const char* nome) {
  T* c = w->findChild<T*>(QLatin1String(nome));
  if (!c) qFatal("no %s named %s", T::staticMetaObject.className(), nome);
  return c;
}

}  // namespace morva::test
