// The browser's process list against the statement it replaced (kept in
// ListaAnterior.h with the status view and order-number routine of its time):
// the same rows, columns, types and order, on a small database where every
// status occurs, processes lie on both sides of each end of the period, and
// quotations have from none to several participants, orders and extension
// rows. Run as the buyer COMPRADOR1 (row security on) and as postgres.
#include <QtTest>

#include <memory>

#include "boundary/shared/SessionQuery.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "quotation/browser/CompraSql.h"
#include "tests/common/TestDatabase.h"
#include "tests/quotation/browser/ListaAnterior.h"

using namespace morva;

namespace {

// Processes 2025/700001.. of company 1; kind k = n % 10 gives the status k
// (0: no order, status 1) and n = 41 no status at all (a sent order without a
// forecast). Every seventh has two orders; 0..3 participants, every other one
// closed (all of them for every eighth); an extension row for every fifth; an unknown delivery place for
// every sixth. Around the period 2025: 700101 at 2025-01-01 00:00, 700102 at
// 2025-12-31 23:59, 700103 at 2026-01-01 00:00, 700104 at 2024-12-31 23:59:59;
// 700105 of company 2 inside it.
const char* const kFixture = R"SQL(
INSERT INTO morva_mat.fornecedor (codigo_fornecedor, razao_social) VALUES (97101, 'FORNECEDOR LISTA');
INSERT INTO morva_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES (971001, 'MATERIAL LISTA', 'UN');
CREATE TEMP TABLE caso AS
SELECT n, CASE WHEN n = 41 THEN 5 ELSE n % 10 END AS k, 1 AS empresa,
       TIMESTAMP '2025-01-03 08:00' + make_interval(days => 8 * n, mins => 37 * n) AS abertura
  FROM generate_series(1, 41) n
UNION ALL VALUES (101, 3, 1, TIMESTAMP '2025-01-01 00:00'), (102, 8, 1, TIMESTAMP '2025-12-31 23:59'),
                 (103, 2, 1, TIMESTAMP '2026-01-01 00:00'), (104, 6, 1, TIMESTAMP '2024-12-31 23:59:59'),
                 (105, 5, 2, TIMESTAMP '2025-06-01 12:00');
INSERT INTO morva_mat.processo_compra (ano_processo, numero_processo, data_abertura, descricao, situacao,
    codigo_usuario, codigo_empresa, sequencial_local_entrega)
  SELECT EXTRACT(YEAR FROM c.abertura), 700000 + c.n, c.abertura, 'LISTA ' || c.n,
         CASE WHEN c.k IN (0, 1) THEN 'D' ELSE 'E' END, 'COMPRADOR1', c.empresa,
         CASE WHEN c.n % 6 = 0 THEN NULL ELSE 1 + c.n % 3 END
    FROM caso c;
INSERT INTO morva_mat.cotacao_compra (ano_processo, numero_processo)
  SELECT ano_processo, numero_processo FROM morva_mat.processo_compra WHERE numero_processo > 700000;
INSERT INTO morva_mat.cotacao_compra_fornecedor (id_cotacao_compra, codigo_fornecedor, ordem, encerrada)
  SELECT c.id_cotacao_compra, f.codigo_fornecedor, f.o,
         CASE WHEN c.numero_processo % 8 = 1 THEN 1 ELSE (c.numero_processo + f.o) % 2 END
    FROM morva_mat.cotacao_compra c
    CROSS JOIN (SELECT codigo_fornecedor, row_number() OVER (ORDER BY codigo_fornecedor) o
                  FROM morva_mat.fornecedor) f
   WHERE c.numero_processo > 700000 AND f.o <= c.numero_processo % 4;
INSERT INTO morva_mat.hist_alt_cotacao_compra (id_cotacao_compra, nome_campo, valor_anterior, valor_atual)
  SELECT c.id_cotacao_compra, 'DATA_VALIDADE', '01/01/2025', '02/01/2025'
    FROM morva_mat.cotacao_compra c CROSS JOIN generate_series(1, 2) g
   WHERE c.numero_processo > 700000 AND c.numero_processo % 5 = 0 AND g <= 1 + c.numero_processo % 2;
CREATE TEMP TABLE ordem AS
SELECT c.*, 70000 + 2 * c.n + s AS numero
  FROM caso c CROSS JOIN generate_series(0, 1) s
 WHERE c.k <> 0 AND (s = 0 OR c.n % 7 = 0);
INSERT INTO morva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, ano_processo, numero_processo,
    codigo_fornecedor, codigo_empresa, aprovado, enviada, previsao_entrega, data_baixa)
  SELECT 2031, o.numero, EXTRACT(YEAR FROM o.abertura), 700000 + o.n, 97101, o.empresa,
         CASE o.k WHEN 1 THEN NULL WHEN 2 THEN '' WHEN 4 THEN 'N' ELSE 'S' END,
         CASE WHEN o.k >= 5 THEN 1 ELSE 0 END,
         CASE WHEN o.n = 41 THEN NULL WHEN o.k = 5 THEN CURRENT_DATE + 30 ELSE CURRENT_DATE - 10 END,
         CASE WHEN o.k = 9 THEN o.abertura + INTERVAL '40 days' END
    FROM ordem o;
INSERT INTO morva_mat.item_compra (ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade,
    quantidade_recebida)
  SELECT 2031, o.numero, 971001, 10,
         CASE WHEN o.k = 8 THEN 10 WHEN o.k = 7 THEN CASE WHEN i = 1 THEN 4 ELSE 10 END ELSE 0 END
    FROM ordem o CROSS JOIN generate_series(1, 2) i;
INSERT INTO morva_mat.ordem_compra_entregue (ano_ordem_compra, numero_ordem_compra)
  SELECT 2031, o.numero FROM ordem o WHERE o.k IN (7, 8);
)SQL";

// Every row of the list as text, columns joined by '|', NULL as "<null>".
QStringList linhas(db::Query& q) {
  QStringList out;
  for (int r = 0; r < q.recordCount(); ++r) {
    QStringList campos;
    for (int f = 0; f < q.fieldCount(); ++f) {
      const QVariant v = q.value(r, f);
      campos << (v.isNull() ? QStringLiteral("<null>") : v.toString());
    }
    out << campos.join(u'|');
  }
  return out;
}

QStringList colunas(db::Query& q) {
  QStringList out;
  for (int f = 0; f < q.fieldCount(); ++f)
    out << QStringLiteral("%1:%2").arg(q.field(f).name()).arg(int(q.field(f).dataType()));
  return out;
}

QList<int> processos(db::Query& q) {
  QList<int> out;
  const int numero = q.fieldByName(QStringLiteral("numero_processo")).index();
  for (int r = 0; r < q.recordCount(); ++r) out << q.value(r, numero).toInt() - 700000;
  return out;
}

}  // namespace

class TestQuotationBrowserLista : public QObject {
  Q_OBJECT
private slots:
  void sameRowsAsBefore_data();
  void sameRowsAsBefore();
};

void TestQuotationBrowserLista::sameRowsAsBefore_data() {
  QTest::addColumn<QString>("usuario");
  QTest::addColumn<int>("empresa");
  QTest::addColumn<QDate>("inicio");
  QTest::addColumn<QDate>("fim");
  QTest::addColumn<QList<int>>("situacoes");
  QTest::addColumn<QList<int>>("listados");    // processes (n) that must be listed
  QTest::addColumn<QList<int>>("fora");        // processes (n) that must not
  const QList<int> todas{1, 2, 3, 4, 5, 6, 7, 8, 9};
  const QDate jan1(2025, 1, 1), dez31(2025, 12, 31);
  QTest::newRow("buyer, year, every status")
      << "comprador1" << 1 << jan1 << dez31 << todas << QList<int>{101, 102, 1, 9, 40} << QList<int>{103, 104, 105, 41};
  QTest::newRow("postgres, year, every status")
      << "postgres" << 1 << jan1 << dez31 << todas << QList<int>{101, 102, 1, 40} << QList<int>{103, 104, 105, 41};
  QTest::newRow("buyer, year, received (6, 7, 8)")
      << "comprador1" << 1 << jan1 << dez31 << QList<int>{6, 7, 8} << QList<int>{102, 6, 7, 8}
      << QList<int>{101, 103, 104, 1, 5, 9};
  QTest::newRow("buyer, last day alone")
      << "comprador1" << 1 << dez31 << dez31 << todas << QList<int>{102} << QList<int>{103, 40};
  QTest::newRow("buyer, first day of the next year alone")
      << "comprador1" << 1 << QDate(2026, 1, 1) << QDate(2026, 1, 1) << todas << QList<int>{103}
      << QList<int>{102};
  QTest::newRow("buyer, company 2")
      << "comprador1" << 2 << jan1 << dez31 << todas << QList<int>{105} << QList<int>{101, 102};
}

void TestQuotationBrowserLista::sameRowsAsBefore() {
  QFETCH(QString, usuario);
  QFETCH(int, empresa);
  QFETCH(QDate, inicio);
  QFETCH(QDate, fim);
  QFETCH(QList<int>, situacoes);
  QFETCH(QList<int>, listados);
  QFETCH(QList<int>, fora);

  MORVA_TEST_DATABASE(db);
  db.exec(QString::fromUtf8(kFixture));
  db.exec(QString::fromUtf8(test::lista_anterior::kObjetos));
  auto conn = db.connect(usuario);
  db::Connection::registerAlias(QString::fromLatin1(kDatabaseAlias), conn.get());
  struct Alias {
    ~Alias() { db::Connection::unregisterAlias(QString::fromLatin1(kDatabaseAlias)); }
  } alias;
  test::lista_anterior::marcaSituacoes(situacoes);

  auto abre = [&](const QStringList& sql) {
    auto q = std::make_unique<db::Query>();
    q->setConnection(conn.get());
    q->setSql(sql);
    test::lista_anterior::ligaPeriodo(*q, empresa, inicio, fim);
    q->open();
    return q;
  };
  auto antes = abre(test::lista_anterior::sql());
  auto agora = abre(quotation::compra::sqlProcessos());

  QCOMPARE(colunas(*agora), colunas(*antes));
  QCOMPARE(linhas(*agora), linhas(*antes));

  const QList<int> lista = processos(*agora);
  for (int n : listados) QVERIFY2(lista.contains(n), qPrintable(QStringLiteral("%1 not listed").arg(n)));
  for (int n : fora) QVERIFY2(!lista.contains(n), qPrintable(QStringLiteral("%1 listed").arg(n)));
  if (situacoes.size() == 9 && empresa == 1 && inicio.daysTo(fim) > 300) {
    // The fixture holds what the comparison is about: every status listed,
    // orders joined, participants and extensions counted.
    QSet<int> codigos;
    const int codigo = agora->fieldByName(QStringLiteral("codigo_situacao_compra")).index();
    for (int r = 0; r < agora->recordCount(); ++r) codigos << agora->value(r, codigo).toInt();
    QCOMPARE(codigos, (QSet<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    const QString texto = linhas(*agora).join(u'\n');
    QVERIFY(texto.contains(QStringLiteral("2031/70014, 2031/70015")));
    QVERIFY(texto.contains(QStringLiteral("|amarelo")) && texto.contains(QStringLiteral("|verde")) &&
            texto.contains(QStringLiteral("|vermelho")));
  }
}

QTEST_GUILESS_MAIN(TestQuotationBrowserLista)
#include "test_quotation_browser_lista.moc"
