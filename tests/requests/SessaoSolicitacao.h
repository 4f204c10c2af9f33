#pragma once
// A buyer's session (COMPRADOR1, who may see companies 1 and 2) on a fresh
// copy of the demo database, under the module's alias, and the fixture
// helpers the request tests share.
#include <QFile>
#include <QString>
#include <QtTest>

#include <memory>

#include "boundary/shared/SessionQuery.h"
#include "platform/db/Connection.h"
#include "tests/common/TestDatabase.h"

namespace morva::test {

struct SessaoSolicitacao {
  TestDatabase db;
  std::unique_ptr<db::Connection> conn;
  explicit SessaoSolicitacao(int empresa = 1) {
    if (!db.isValid()) return;
    conn = db.connect(QStringLiteral("comprador1"));
    db::Connection::registerAlias(QString::fromLatin1(kDatabaseAlias), conn.get());
    conn->execute(QStringLiteral("CALL pkg_morva.set_empresa(%1)").arg(empresa));
  }
  ~SessaoSolicitacao() { db::Connection::unregisterAlias(QString::fromLatin1(kDatabaseAlias)); }

  // Runs a fixture file of this folder as postgres.
  void carrega(const char* arquivo) const {
    QFile f(QStringLiteral(REQUESTS_FIXTURE_DIR "/") + QString::fromLatin1(arquivo));
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("fixture not found");
    db.exec(QString::fromUtf8(f.readAll()));
  }
};

// One request row of a test (year 2030, so no demo request shares its key).
struct Pedido {
  int numero = 0;
  int empresa = 1;
  QString material = QStringLiteral("98001");  // "NULL": none
  QString aprovado = QStringLiteral("S");
  bool dataAprovacao = true;
  int processo = 0;        // a demo process number, 0: none
  int ordemCompra = 0;
  bool baixada = false;
  QString almoxarifado = QStringLiteral("NULL");
  int tipo = 1;
  int diasAtras = 0;
  double quantidade = 10;
  QString data;            // 'yyyy-mm-dd' instead of diasAtras
};

inline void inserePedido(const TestDatabase& db, const Pedido& p) {
  db.exec(QStringLiteral(
              "INSERT INTO morva_mat.solicitacao_compra (id_solicitacao_compra, ano_solicitacao, numero_solicitacao,"
              " codigo_empresa, data, tipo, forma, codigo_material, quantidade, prioridade, aprovado, data_aprovacao,"
              " ano_processo, numero_processo, ordem_compra, data_baixa, codigo_almoxarifado, codigo_funcionario)"
              " SELECT 2030000 + %1, 2030, %1, %2, %3 + INTERVAL '8 hours', %4, 1, %5, %6, 0,"
              " '%7', %8, pc.ano_processo, pc.numero_processo, %9, %10, %11, 15"
              " FROM (SELECT 1) x LEFT JOIN morva_mat.processo_compra pc ON pc.numero_processo = %12")
              .arg(p.numero)
              .arg(p.empresa)
              .arg(p.data.isEmpty() ? QStringLiteral("CAST(CURRENT_DATE - %1 AS timestamp(0))").arg(p.diasAtras)
                                    : QStringLiteral("TIMESTAMP '%1'").arg(p.data))
              .arg(p.tipo)
              .arg(p.material)
              .arg(p.quantidade)
              .arg(p.aprovado)
              .arg(p.dataAprovacao ? QStringLiteral("CAST(CURRENT_DATE AS timestamp(0))") : QStringLiteral("NULL"))
              .arg(p.ordemCompra)
              .arg(p.baixada ? QStringLiteral("CAST(CURRENT_DATE AS timestamp(0))") : QStringLiteral("NULL"))
              .arg(p.almoxarifado)
              .arg(p.processo));
}

}  // namespace morva::test

#define SESSAO_SOLICITACAO(var, ...)                          \
  ::morva::test::SessaoSolicitacao var{__VA_ARGS__};          \
  do {                                                        \
    if (!var.db.isValid()) QFAIL(qPrintable(var.db.error())); \
  } while (0)
