// The purchase-process list of the browser on 10,000 processes of company 1
// opened one after another over 2024-2026 (and 40 of company 2), with
// quotations, participants, extension rows, orders, items and deliveries such
// that every status 1..9 occurs in 2025: the list of 2025, every status ticked,
// bound as the browser binds it (status list written to MORVA.CLAUSULA_IN
// first). For today's statement and for the one it replaced (ListaAnterior.h,
// over the status view and order-number routine of its time, on today's
// indexes) it prints the rows listed, the server's execution time (EXPLAIN
// ANALYZE with BUFFERS, TIMING OFF; median of 5 after a warm-up), the shared
// buffers (hit + read) of the statement in total and per listed row (target:
// under 10), whether the plan reads processo_compra whole (target: no), and
// the client time of opening the query (median of 5): each as the buyer
// COMPRADOR1 (row security on) and as postgres (row security bypassed), with
// their ratio (target: within 10 %). Figures only; nothing is asserted on
// time. Needs the private cluster (MORVA_TEST_PGHOST / MORVA_TEST_PGPORT).
//
//   bench_quotation_browser [--plan] [--after-only]
//     --plan        also prints the plans
//     --after-only  measures today's statement alone (the one it replaced
//                   takes minutes as the buyer)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>

#include <algorithm>
#include <memory>
#include <cstdio>
#include <vector>

#include "boundary/shared/SessionQuery.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "quotation/browser/CompraSql.h"
#include "quotation/records/QuotationRecords.h"
#include "tests/common/TestDatabase.h"
#include "tests/quotation/browser/ListaAnterior.h"

using namespace morva;

namespace {

const char* const kFixture = R"SQL(
INSERT INTO morva_mat.fornecedor (codigo_fornecedor, razao_social)
  SELECT g, 'FORNECEDOR LISTA ' || g FROM generate_series(97001, 97004) g;
INSERT INTO morva_mat.material (codigo_material, nome, codigo_unidade_medida)
  SELECT 970000 + g, 'MATERIAL LISTA ' || g, 'UN' FROM generate_series(1, 3) g;
-- 10,000 processes of company 1 opened one after another over 2024..2026
-- (every 157 minutes), 40 of company 2 in 2025; kind k = n % 10 decides the status.
CREATE TEMP TABLE bench_processo AS
SELECT n, n % 10 AS k,
       CASE WHEN n <= 10000 THEN 1 ELSE 2 END AS empresa,
       CASE WHEN n <= 10000 THEN TIMESTAMP '2024-01-01' + make_interval(mins => 157 * n)
            ELSE TIMESTAMP '2025-03-01 10:00' + make_interval(days => n - 10000) END AS abertura
  FROM generate_series(1, 10040) n;
INSERT INTO morva_mat.processo_compra (ano_processo, numero_processo, data_abertura, descricao, situacao,
    codigo_usuario, codigo_empresa, sequencial_local_entrega)
  SELECT EXTRACT(YEAR FROM b.abertura), 500000 + b.n, b.abertura, 'PROCESSO LISTA ' || b.n,
         CASE WHEN b.k IN (0, 1) THEN 'D' ELSE 'E' END, 'COMPRADOR1', b.empresa,
         CASE WHEN b.n % 13 = 0 THEN NULL ELSE 1 + b.n % 3 END
    FROM bench_processo b ORDER BY b.n;
INSERT INTO morva_mat.cotacao_compra (ano_processo, numero_processo)
  SELECT ano_processo, numero_processo FROM morva_mat.processo_compra
   WHERE numero_processo > 500000 ORDER BY data_abertura, numero_processo;
-- 0 to 3 participants, every other one closed; a history row for one in five.
INSERT INTO morva_mat.cotacao_compra_fornecedor (id_cotacao_compra, codigo_fornecedor, ordem, encerrada)
  SELECT c.id_cotacao_compra, 97000 + o, o, (c.numero_processo + o) % 2
    FROM morva_mat.cotacao_compra c CROSS JOIN generate_series(1, 3) o
   WHERE c.numero_processo > 500000 AND o <= c.numero_processo % 4;
INSERT INTO morva_mat.hist_alt_cotacao_compra (id_cotacao_compra, nome_campo, valor_anterior, valor_atual)
  SELECT c.id_cotacao_compra, 'DATA_VALIDADE', '01/01/2024', '02/01/2024'
    FROM morva_mat.cotacao_compra c WHERE c.numero_processo > 500000 AND c.numero_processo % 5 = 0;
-- Orders: none for kind 0, one for the others (two for every seventh process),
-- three items each; what the kind needs of approval, sending, forecast,
-- receipt, deliveries and write-off.
CREATE TEMP TABLE bench_ordem AS
SELECT b.*, EXTRACT(YEAR FROM b.abertura) AS ano, 500000 + b.n AS numero, 2 * b.n + s - 1 AS ordem
  FROM bench_processo b CROSS JOIN generate_series(1, 2) s
 WHERE b.k <> 0 AND (s = 1 OR b.n % 7 = 0);
INSERT INTO morva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, ano_processo, numero_processo,
    codigo_fornecedor, codigo_empresa, aprovado, enviada, previsao_entrega, data_baixa)
  SELECT 2030, o.ordem, o.ano, o.numero, 97001, o.empresa,
         CASE o.k WHEN 1 THEN NULL WHEN 2 THEN '' WHEN 4 THEN 'N' ELSE 'S' END,
         CASE WHEN o.k >= 5 THEN 1 ELSE 0 END,
         CASE WHEN o.k = 5 THEN CURRENT_DATE + 30 ELSE CURRENT_DATE - 10 END,
         CASE WHEN o.k = 9 THEN o.abertura + INTERVAL '40 days' END
    FROM bench_ordem o;
INSERT INTO morva_mat.item_compra (ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade,
    quantidade_recebida)
  SELECT 2030, o.ordem, 970000 + i, 10,
         CASE WHEN o.k = 8 THEN 10 WHEN o.k = 7 THEN CASE WHEN i = 1 THEN 4 ELSE 10 END ELSE 0 END
    FROM bench_ordem o CROSS JOIN generate_series(1, 3) i;
INSERT INTO morva_mat.ordem_compra_entregue (ano_ordem_compra, numero_ordem_compra, data_entrega)
  SELECT 2030, o.ordem, o.abertura + make_interval(days => 20 + d)
    FROM bench_ordem o CROSS JOIN generate_series(1, 2) d
   WHERE (o.k = 7 AND d = 1) OR o.k = 8;
-- The edges of the listed year 2025: the last minute of its last day and the
-- first of the next year.
INSERT INTO morva_mat.processo_compra (ano_processo, numero_processo, data_abertura, descricao, codigo_usuario,
    codigo_empresa)
  VALUES (2025, 599998, TIMESTAMP '2025-12-31 23:59:00', 'ULTIMO MINUTO', 'COMPRADOR1', 1),
         (2026, 599999, TIMESTAMP '2026-01-01 00:00:00', 'PRIMEIRO MINUTO', 'COMPRADOR1', 1);
INSERT INTO morva_mat.cotacao_compra (ano_processo, numero_processo)
  VALUES (2025, 599998), (2026, 599999);
)SQL";

const QDate kInicio(2025, 1, 1), kFim(2025, 12, 31);

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? -1 : v[v.size() / 2];
}

struct Medida {
  int linhas = 0;
  double servidor = -1;          // ms, median
  std::vector<double> execucoes;  // ms
  double buffers = -1;           // shared hit + read of the statement
  bool seqScan = false;
  double cliente = -1;  // ms, median
  QString plano;
};

void liga(db::Query& q, const QStringList& sql) {
  q.setSql(sql);
  test::lista_anterior::ligaPeriodo(q, 1, kInicio, kFim);
}

// The server's figures of one run: execution time, the statement's shared
// buffers (the first Buffers line is the top node's, children included).
bool explica(db::Connection* conn, const QStringList& sql, double& ms, double& buffers, QString& plano) {
  static const QRegularExpression execucao(QStringLiteral("Execution Time: ([0-9.]+) ms"));
  static const QRegularExpression compartilhados(QStringLiteral("Buffers: shared( hit=([0-9]+))?( read=([0-9]+))?"));
  db::Query e;
  e.setConnection(conn);
  liga(e, QStringList{QStringLiteral("EXPLAIN (ANALYZE, BUFFERS, TIMING OFF, SUMMARY)")} + sql);
  e.open();
  QStringList linhas;
  for (e.first(); !e.eof(); e.next()) linhas << e.field(0).asString();
  plano = linhas.join(u'\n');
  const auto m = execucao.match(plano);
  const auto b = compartilhados.match(plano);
  if (!m.hasMatch() || !b.hasMatch()) return false;
  ms = m.captured(1).toDouble();
  buffers = b.captured(2).toDouble() + b.captured(4).toDouble();
  return true;
}

// Both users' sessions of one statement, their runs interleaved (so that a
// change in the machine's load falls on both alike): a warm-up run each, then
// five EXPLAIN ANALYZE runs each, then five client opens each.
bool mede(std::unique_ptr<db::Connection> (&conexoes)[2], const QStringList (&sqls)[2], Medida (&r)[2]) {
  for (int run = 0; run <= 5; ++run)
    for (int u = 0; u < 2; ++u) {
      double ms = 0, buffers = 0;
      if (!explica(conexoes[u].get(), sqls[u], ms, buffers, r[u].plano)) return false;
      if (run > 0) r[u].execucoes.push_back(ms);
      r[u].buffers = buffers;
    }
  std::vector<double> cliente[2];
  for (int run = 0; run < 5; ++run)
    for (int u = 0; u < 2; ++u) {
      QElapsedTimer t;
      t.start();
      db::Query q;
      q.setConnection(conexoes[u].get());
      liga(q, sqls[u]);
      q.open();
      cliente[u].push_back(t.nsecsElapsed() / 1e6);
      r[u].linhas = q.recordCount();
    }
  for (int u = 0; u < 2; ++u) {
    r[u].servidor = median(r[u].execucoes);
    r[u].seqScan = r[u].plano.contains(QStringLiteral("Seq Scan on processo_compra"));
    r[u].cliente = median(cliente[u]);
  }
  return true;
}

void imprime(const char* titulo, const Medida& comprador, const Medida& postgres) {
  auto razao = [](double a, double b) { return b > 0 ? a / b : 0.0; };
  std::printf("%s\n", titulo);
  std::printf("  %-34s %14s %14s %8s\n", "", "comprador1", "postgres", "ratio");
  std::printf("  %-34s %14d %14d\n", "rows listed", comprador.linhas, postgres.linhas);
  std::printf("  %-34s %14.1f %14.1f %8.2f\n", "server execution, ms (median of 5)", comprador.servidor,
              postgres.servidor, razao(comprador.servidor, postgres.servidor));
  for (const Medida* m : {&comprador, &postgres}) {
    std::printf("    runs (%s):", m == &comprador ? "comprador1" : "postgres");
    for (double v : m->execucoes) std::printf(" %.1f", v);
    std::printf("\n");
  }
  std::printf("  %-34s %14.0f %14.0f %8.2f\n", "shared buffers (hit+read)", comprador.buffers, postgres.buffers,
              razao(comprador.buffers, postgres.buffers));
  std::printf("  %-34s %14.1f %14.1f   (target: under 10)\n", "shared buffers per listed row",
              razao(comprador.buffers, comprador.linhas), razao(postgres.buffers, postgres.linhas));
  std::printf("  %-34s %14s %14s   (target: no)\n", "Seq Scan on processo_compra", comprador.seqScan ? "yes" : "no",
              postgres.seqScan ? "yes" : "no");
  std::printf("  %-34s %14.1f %14.1f %8.2f\n", "client Query::open, ms (median of 5)", comprador.cliente,
              postgres.cliente, razao(comprador.cliente, postgres.cliente));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const bool plan = app.arguments().contains(QStringLiteral("--plan"));
  const bool antesTambem = !app.arguments().contains(QStringLiteral("--after-only"));

  test::TestDatabase db;
  if (!db.isValid()) {
    std::fprintf(stderr, "bench_quotation_browser: %s\n", qPrintable(db.error()));
    return 1;
  }
  try {
    db.exec(QString::fromUtf8(kFixture));
    db.exec(QStringLiteral("VACUUM ANALYZE"));
    db.exec(QString::fromUtf8(test::lista_anterior::kObjetos));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_quotation_browser: fixture: %s\n", e.what());
    return 1;
  }

  QList<int> todas;
  for (const auto& filtro : quotation::situacaoFiltros()) todas += filtro.codigos;

  Medida medidas[2][2];  // [before, after][comprador1, postgres]
  const QString usuarios[2] = {QStringLiteral("comprador1"), QStringLiteral("postgres")};
  // Each statement and user has a session of its own.
  std::unique_ptr<db::Connection> conexoes[2][2];  // [before, after][user]
  QStringList sqls[2][2];
  try {
    for (int e = antesTambem ? 0 : 1; e < 2; ++e)
      for (int u = 0; u < 2; ++u) {
        conexoes[e][u] = db.connect(usuarios[u]);
        db::Connection::registerAlias(QString::fromLatin1(kDatabaseAlias), conexoes[e][u].get());
        // The statements quote their labels through the session (as the browser's do).
        sqls[e][u] = e == 0 ? test::lista_anterior::sql() : quotation::compra::sqlProcessos();
        test::lista_anterior::marcaSituacoes(todas);
        db::Connection::unregisterAlias(QString::fromLatin1(kDatabaseAlias));
      }
    // Before anything is measured, both sessions of today's list run it a few times.
    for (int run = 0; run < 3; ++run)
      for (int u = 0; u < 2; ++u) {
        db::Query q;
        q.setConnection(conexoes[1][u].get());
        liga(q, sqls[1][u]);
        q.open();
      }
    for (int e = 1; e >= (antesTambem ? 0 : 1); --e)
      if (!mede(conexoes[e], sqls[e], medidas[e])) {
        std::fprintf(stderr, "bench_quotation_browser: no execution time or buffers in the plan\n");
        return 1;
      }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_quotation_browser: %s\n", e.what());
    return 1;
  }

  std::printf("process list: 10,000 processes of company 1 over 2024-2026 (+40 of company 2); "
              "listed: company 1, 2025, every status\n");
  if (antesTambem) imprime("before (the statement it replaced):", medidas[0][0], medidas[0][1]);
  imprime("after:", medidas[1][0], medidas[1][1]);
  if (plan) {
    const char* nomes[2] = {"before", "after"};
    for (int s = antesTambem ? 0 : 1; s < 2; ++s)
      for (int u = 0; u < 2; ++u)
        std::printf("\n--- plan %s, %s ---\n%s\n", nomes[s], qPrintable(usuarios[u]), qPrintable(medidas[s][u].plano));
  }
  const bool mesmasLinhas = !antesTambem || (medidas[0][0].linhas == medidas[1][0].linhas &&
                                              medidas[0][1].linhas == medidas[1][1].linhas);
  if (!mesmasLinhas) std::fprintf(stderr, "bench_quotation_browser: before and after list different row counts\n");
  return mesmasLinhas ? 0 : 1;
}
