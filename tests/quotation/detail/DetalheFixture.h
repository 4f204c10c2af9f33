#pragma once
// What the quotation detail tests share: a buyer's session on a fresh test
// database under the module's alias, the browser's list of processes as the
// detail receives it, processes built to order, and a way to act while the
// detail is shown modally.
#include <QDialog>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include "boundary/shared/SharedRoutines.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSet.h"
#include "tests/common/TestDatabase.h"

namespace morva::test {

inline constexpr int kAnoTeste = 2024;

// Test currencies and suppliers: currency 90 is worth 5 on the opening date
// of the test processes (10/03/2024) and 6 from the day after; suppliers
// 99001..99012; materials 99101..99400.
inline const char* kBaseDetalhe = R"(
INSERT INTO morva_fin.indice (codigo_indice, descricao, cifra) VALUES (90, 'DÓLAR TESTE', 'US$');
INSERT INTO morva_fin.indice_valor (codigo_indice, data, valor) VALUES
  (90, '2024-03-01', 5), (90, '2024-03-11', 6);
INSERT INTO morva_mat.fornecedor (codigo_fornecedor, razao_social, nome_vendedor, fone)
  SELECT g, 'FORNECEDOR TESTE ' || g, 'VENDEDOR ' || g, '(41) 3333-' || g FROM generate_series(99001, 99012) g;
INSERT INTO morva_mat.material (codigo_material, nome, codigo_unidade_medida)
  SELECT g, 'MATERIAL TESTE ' || LPAD(CAST(g AS varchar), 6, '0'), 'UN' FROM generate_series(99101, 99400) g;
)";

struct SessaoComprador {
  TestDatabase db;
  std::unique_ptr<db::Connection> conn;
  explicit SessaoComprador(const QString& usuario = QStringLiteral("comprador1")) {
    if (!db.isValid()) return;
    db.exec(QString::fromUtf8(kBaseDetalhe));
    conn = db.connect(usuario);
    db::Connection::registerAlias(QString::fromLatin1(kDatabaseAlias), conn.get());
  }
  ~SessaoComprador() { db::Connection::unregisterAlias(QString::fromLatin1(kDatabaseAlias)); }
};

// A process of company 1 opened on 10/03/2024 with its quotation.
inline QString sqlProcesso(int numero) {
  return QStringLiteral(
             "INSERT INTO morva_mat.processo_compra (ano_processo, numero_processo, data_abertura, codigo_empresa, "
             "descricao, sequencial_local_entrega, redespacho) VALUES (%1, %2, '2024-03-10', 1, 'PROCESSO TESTE %2', 1, 0);"
             "INSERT INTO morva_mat.cotacao_compra (ano_processo, numero_processo) VALUES (%1, %2);")
      .arg(kAnoTeste)
      .arg(numero);
}

// A request of `quantidade` of material 99100 + m bound to the process.
inline QString sqlSolicitacao(int processo, int numero, int m, double quantidade) {
  return QStringLiteral(
             "INSERT INTO morva_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data, "
             "codigo_material, quantidade, codigo_unidade_medida, aprovado, codigo_funcionario, ano_processo, "
             "numero_processo) VALUES (%1, %2, 1, '2024-03-01', %3, %4, 'UN', 'S', 12, %1, %5);")
      .arg(kAnoTeste)
      .arg(numero)
      .arg(99100 + m)
      .arg(quantidade)
      .arg(processo);
}

// Participant (supplier 99000 + f) in slot `ordem`, with its proposal rows.
inline QString sqlParticipante(int processo, int f, int ordem, int moeda = 1, int encerrada = 0) {
  return QStringLiteral(
             "INSERT INTO morva_mat.cotacao_compra_fornecedor (id_cotacao_compra, codigo_fornecedor, ordem, "
             "codigo_moeda, encerrada, data_validade) SELECT c.id_cotacao_compra, %1, %2, %3, %4, "
             "CURRENT_DATE + 30 FROM morva_mat.cotacao_compra c WHERE c.ano_processo = %5 AND c.numero_processo = %6;"
             "DO $$ DECLARE v_c numeric; v_f numeric; BEGIN"
             " SELECT c.id_cotacao_compra, f.id_cotacao_compra_fornecedor INTO v_c, v_f"
             " FROM morva_mat.cotacao_compra_fornecedor f JOIN morva_mat.cotacao_compra c"
             " ON c.id_cotacao_compra = f.id_cotacao_compra"
             " WHERE c.ano_processo = %5 AND c.numero_processo = %6 AND f.codigo_fornecedor = %1;"
             " CALL pkg_cotacao_compra_material.gera_cotacao_material(v_c, 'F', v_f); END $$;")
      .arg(99000 + f)
      .arg(ordem)
      .arg(moeda)
      .arg(encerrada)
      .arg(kAnoTeste)
      .arg(processo);
}

// Prices participant 99000 + f's row of material 99100 + m: unit price u,
// total = offered quantity x u.
inline QString sqlPreco(int processo, int f, int m, double u) {
  return QStringLiteral(
             "UPDATE morva_mat.cotacao_compra_material x SET valor_unitario = %1, valor_total = x.quantidade_compra * %1"
             " FROM morva_mat.cotacao_compra_fornecedor f JOIN morva_mat.cotacao_compra c"
             " ON c.id_cotacao_compra = f.id_cotacao_compra"
             " WHERE x.id_cotacao_compra_fornecedor = f.id_cotacao_compra_fornecedor AND c.ano_processo = %2"
             " AND c.numero_processo = %3 AND f.codigo_fornecedor = %4 AND x.codigo_material = %5;")
      .arg(u)
      .arg(kAnoTeste)
      .arg(processo)
      .arg(99000 + f)
      .arg(99100 + m);
}

// The browser's list (its main table) as far as the detail reads and writes it.
struct ListaProcessos {
  db::Query q;
  db::UpdateSet upd;
  ListaProcessos() {
    q.setObjectName(QStringLiteral("Q_Maintable"));
    q.setDatabaseName(QString::fromLatin1(kDatabaseAlias));
    q.setSql({
        QStringLiteral("SELECT p.*, c.id_cotacao_compra, CONCAT(p.ano_processo, '/', p.numero_processo) AS processo_compra,"),
        QStringLiteral("       l.descricao_local,"),
        QStringLiteral("       SUBSTR(pkg_cotacao_compra.concatena_ordem_compra(p.ano_processo, p.numero_processo), 1, 100)"),
        QStringLiteral("         AS ordem_compra"),
        QStringLiteral("  FROM morva_mat.processo_compra p"),
        QStringLiteral("  LEFT JOIN morva_mat.cotacao_compra c"),
        QStringLiteral("    ON c.ano_processo = p.ano_processo AND c.numero_processo = p.numero_processo"),
        QStringLiteral("  LEFT JOIN morva_mat.local_entrega l ON l.sequencial_local_entrega = p.sequencial_local_entrega"),
        QStringLiteral(" ORDER BY p.numero_processo"),
    });
    upd.setModifySql({QStringLiteral("UPDATE morva_mat.processo_compra SET descricao = :DESCRICAO,"),
                      QStringLiteral("  sequencial_local_entrega = :SEQUENCIAL_LOCAL_ENTREGA, redespacho = :REDESPACHO"),
                      QStringLiteral(" WHERE ano_processo = :OLD_ANO_PROCESSO AND numero_processo = :OLD_NUMERO_PROCESSO")});
    upd.setInsertSql({QStringLiteral("/* not used here */")});
    upd.setDeleteSql({QStringLiteral("/* not used here */")});
    q.setCachedUpdates(true);
    q.setUpdateObject(&upd);
  }
  // Reopens the list and goes to the process.
  bool vaiPara(qlonglong numero) {
    q.close();
    q.open();
    return q.locate(QStringLiteral("numero_processo"), numero);
  }
};

// Runs `steps` once `dialog` runs its modal loop; a dialog still open after
// the steps is closed, so a failing step never leaves the test waiting.
inline void quandoAberto(QDialog* dialog, std::function<void()> steps) {
  QTimer::singleShot(0, dialog, [dialog, steps = std::move(steps)] {
    steps();
    if (dialog->isVisible()) dialog->close();
    if (dialog->isVisible()) dialog->reject();
  });
}

}  // namespace morva::test

#define SESSAO_COMPRADOR(var)                                 \
  ::morva::test::SessaoComprador var;                         \
  do {                                                        \
    if (!var.db.isValid()) QFAIL(qPrintable(var.db.error())); \
  } while (0)
