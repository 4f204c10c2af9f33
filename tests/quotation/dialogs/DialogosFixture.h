#pragma once
// What the tests of the winner, justification and closing dialogs share: a
// buyer's session on a fresh database (tests/quotation/detail/DetalheFixture.h),
// the quotation record as the browser lists it (with its situacao_compra), a
// process whose winners were determined, a closed process with its orders
// and installments, and the audit switch turned on for a test.
#include <QtTest>

#include "boundary/shared/SharedRoutines.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSet.h"
#include "quotation/dialogs/ContextoCotacao.h"
#include "tests/quotation/detail/DetalheFixture.h"

namespace morva::test {

// The browser's row of a process: the columns the dialogs read, the status
// label computed by the database and the browser's modify statement.
struct RegistroCotacao {
  db::Query q;
  db::UpdateSet upd;
  RegistroCotacao() {
    q.setObjectName(QStringLiteral("Q_Maintable"));
    q.setDatabaseName(QString::fromLatin1(kDatabaseAlias));
    q.setSql({
        QStringLiteral("SELECT p.ano_processo, p.numero_processo, p.codigo_empresa, p.descricao, p.situacao,"),
        QStringLiteral("       p.sequencial_local_entrega, p.redespacho, c.id_cotacao_compra,"),
        QStringLiteral("       CONCAT(p.ano_processo, '/', p.numero_processo) AS processo_compra,"),
        QStringLiteral("       CASE s.codigo_situacao_compra WHEN 1 THEN 'Pendente' WHEN 2 THEN 'Liberado Aprovação'"),
        QStringLiteral("            ELSE 'Outra' END AS situacao_compra"),
        QStringLiteral("  FROM morva_mat.processo_compra p"),
        QStringLiteral("  JOIN morva_mat.cotacao_compra c"),
        QStringLiteral("    ON c.ano_processo = p.ano_processo AND c.numero_processo = p.numero_processo"),
        QStringLiteral("  JOIN morva_mat.v_situacao_processo_compra s"),
        QStringLiteral("    ON s.ano_processo = p.ano_processo AND s.numero_processo = p.numero_processo"),
        QStringLiteral(" WHERE p.numero_processo = :numero_processo"),
    });
    upd.setModifySql({QStringLiteral("UPDATE morva_mat.processo_compra SET descricao = :DESCRICAO,"),
                      QStringLiteral("  sequencial_local_entrega = :SEQUENCIAL_LOCAL_ENTREGA, redespacho = :REDESPACHO"),
                      QStringLiteral(" WHERE ano_processo = :OLD_ANO_PROCESSO AND numero_processo = :OLD_NUMERO_PROCESSO")});
    q.setCachedUpdates(true);
    q.setUpdateObject(&upd);
  }
  // Opens the process's row and edits it, as the detail holds it.
  bool abre(int numero) {
    q.close();
    q.paramByName(QStringLiteral("numero_processo")).setValue(numero);
    q.open();
    if (q.isEmpty()) return false;
    q.edit();
    return true;
  }
};

// Turns the module's audit switch on for the life of the object.
struct AuditoriaLigada {
  bool antes = auditSwitch();
  AuditoriaLigada() { setAuditSwitch(true); }
  ~AuditoriaLigada() { setAuditSwitch(antes); }
};

// Process `numero` with one request of 10 of material 99101 and three
// participants (99001..99003 in slots 1..3) that priced it; 99002 won.
inline QString sqlProcessoComVencedor(int numero) {
  return sqlProcesso(numero) + sqlSolicitacao(numero, numero * 10 + 1, 1, 10) +
         sqlParticipante(numero, 1, 1, 1, 1) + sqlParticipante(numero, 2, 2, 1, 1) +
         sqlParticipante(numero, 3, 3, 1, 1) + sqlPreco(numero, 1, 1, 12) + sqlPreco(numero, 2, 1, 10) +
         sqlPreco(numero, 3, 1, 11) +
         QStringLiteral(
             "UPDATE morva_mat.cotacao_compra_material m SET vencedor = 1 FROM morva_mat.cotacao_compra_fornecedor f"
             " JOIN morva_mat.cotacao_compra c ON c.id_cotacao_compra = f.id_cotacao_compra"
             " WHERE m.id_cotacao_compra_fornecedor = f.id_cotacao_compra_fornecedor AND c.numero_processo = %1"
             " AND f.codigo_fornecedor = 99002;")
             .arg(numero);
}

// The detail's view of that process for the dialogs: the record, material
// 99101 and the three slots read from the database.
inline quotation::ContextoMaterial contextoMaterial(const TestDatabase& db, RegistroCotacao& registro,
                                                    int* recargas) {
  quotation::ContextoMaterial c;
  c.registro = &registro.q;
  c.codigoMaterial = 99101;
  c.nomeMaterial = QStringLiteral("MATERIAL TESTE 099101");
  c.quantidadeSolicitacao = 10.0;
  const QStringList linhas = db.rows(QStringLiteral(
      "SELECT f.id_cotacao_compra, f.id_cotacao_compra_fornecedor, f.codigo_fornecedor, m.vencedor"
      "  FROM morva_mat.cotacao_compra_fornecedor f JOIN morva_mat.cotacao_compra_material m"
      "    ON m.id_cotacao_compra_fornecedor = f.id_cotacao_compra_fornecedor AND m.codigo_material = 99101"
      " WHERE f.id_cotacao_compra = %1 ORDER BY f.ordem")
                                         .arg(registro.q.fieldByName(QStringLiteral("id_cotacao_compra")).asInteger()));
  for (const QString& l : linhas) {
    const QStringList v = l.split(u'|');
    quotation::ParticipanteSlot s;
    s.idCotacaoCompra = v[0].toDouble();
    s.idCotacaoCompraFornecedor = v[1].toDouble();
    s.codigoFornecedor = v[2].toDouble();
    s.vencedor = v[3] == u"1";
    if (s.vencedor) c.vencedor = int(c.participantes.size()) + 1;
    c.participantes.push_back(s);
  }
  c.recarregaMaterial = [recargas] { ++*recargas; };
  return c;
}

// A closed process `numero` with participants 99001 (payment condition
// "28 DIAS") and 99002 ("30/60 DIAS") and the payment form 9930 (30 days);
// its orders come from sqlOrdem.
inline QString sqlProcessoFechado(int numero) {
  return sqlProcesso(numero) + sqlParticipante(numero, 1, 1, 1, 1) + sqlParticipante(numero, 2, 2, 1, 1) +
         QStringLiteral(
             "INSERT INTO morva_mat.forma_pagamento (codigo_forma_pagamento, descricao, data, dias)"
             "  SELECT 9930, '30 DIAS TESTE', '0', 30 WHERE NOT EXISTS"
             "  (SELECT 1 FROM morva_mat.forma_pagamento WHERE codigo_forma_pagamento = 9930);"
             "UPDATE morva_mat.cotacao_compra_fornecedor f SET id_condicao_pagamento_compra ="
             "  CASE f.codigo_fornecedor WHEN 99001 THEN 2 ELSE 3 END FROM morva_mat.cotacao_compra c"
             "  WHERE c.id_cotacao_compra = f.id_cotacao_compra AND c.numero_processo = %1;")
             .arg(numero);
}

// The order 2024/`ordem` of supplier 99000 + f in process `numero`: one
// approved item of 1 x `valorItem` (ICMS 10 %), emitted 11/03/2024, delivery
// forecast 21/03/2024 (10 days), order total `valorItem` + its ICMS, and one
// installment of form 9930 of `valorParcela` due on 22/04/2024 (a Monday).
inline QString sqlOrdem(int numero, int f, int ordem, const QString& valorItem, const QString& valorParcela) {
  return QStringLiteral(
             "INSERT INTO morva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, ano_processo, numero_processo,"
             "  codigo_fornecedor, codigo_empresa, codigo_indice, tipo_frete, data_emissao, enviada, prazo_entrega,"
             "  previsao_entrega, frete, valor_total, sequencial_local_entrega, observacao)"
             "  VALUES (2024, %2, 2024, %1, %5, 1, 1, 'C', '2024-03-11', 0, 10, '2024-03-21', 0, %3, 1,"
             "  'ENTREGA NO ALMOXARIFADO %2');"
             "INSERT INTO morva_mat.item_compra (ano_ordem_compra, numero_ordem_compra, codigo_material, marca,"
             "  codigo_unidade_medida, quantidade, valor_unitario, valor_total, percentual_icms, aprovado)"
             "  VALUES (2024, %2, 99101, 'MARCA X', 'UN', 1, %3, %3, 10, 1);"
             "INSERT INTO morva_mat.pagamento_compra (ano_processo, numero_processo, codigo_forma_pagamento,"
             "  codigo_fornecedor, percentual_pagamento, data_vencimento, valor_parcela)"
             "  VALUES (2024, %1, 9930, %5, 100, '2024-04-22', %4);")
      .arg(numero)
      .arg(ordem)
      .arg(valorItem, valorParcela)
      .arg(99000 + f);
}

}  // namespace morva::test
