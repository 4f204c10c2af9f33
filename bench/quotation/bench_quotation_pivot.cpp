// The material pivot of the quotation detail on a process of 200 materials and
// 12 participants (one in every four in another currency), in a database that
// also holds 30 earlier quotations of the same materials and 2,000 goods
// receipts. Prints the statement's length for 1, 6 and 12 slots, the server's
// own execution time (EXPLAIN ANALYZE, median of 5), the client time of
// opening the query (median of 5) and the peak memory of the process.
// Target: tens of milliseconds on the server. Needs the private cluster
// (MORVA_TEST_PGHOST / MORVA_TEST_PGPORT), as the tests do.
//
//   bench_quotation_pivot [--plan]   also prints the server's plan
#include <sys/resource.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <vector>

#include "platform/db/Query.h"
#include "quotation/detail/MaterialPivot.h"
#include "bench/quotation/PivotFixture.h"
#include "tests/common/TestDatabase.h"

using namespace morva;
using morva::bench::kAno;
using morva::bench::kFixture;
using morva::bench::kMateriais;
using morva::bench::kParticipantes;
using morva::bench::kProcesso;

using morva::bench::median;

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const bool plan = app.arguments().contains(QStringLiteral("--plan"));

  test::TestDatabase db;
  if (!db.isValid()) {
    std::fprintf(stderr, "bench_quotation_pivot: %s\n", qPrintable(db.error()));
    return 1;
  }
  db.exec(QString::fromUtf8(kFixture));
  auto conn = db.connect(QStringLiteral("comprador1"));

  std::printf("material pivot: %d materials x %d participants\n", kMateriais, kParticipantes);
  std::printf("statement length (characters):");
  for (int n : {1, 6, 12})
    std::printf("  %d slots %lld", n, qlonglong(quotation::MontaConsultaMateriais(n).join(u'\n').size()));
  std::printf("\n");

  // Server time: EXPLAIN ANALYZE's own figure, after one warm-up run.
  std::vector<double> servidor, plano;
  for (int run = 0; run <= 5; ++run) {
    const bench::TempoServidor t = bench::tempoDoPivo(conn.get());
    if (run == 0) {
      if (plan) std::printf("%s\n", qPrintable(t.plano));
      continue;
    }
    if (!t.valido()) {
      std::fprintf(stderr, "bench_quotation_pivot: no execution or planning time in the plan\n");
      return 1;
    }
    servidor.push_back(t.execucao);
    plano.push_back(t.planejamento);
  }

  // Client time: building the statement, binding, Query::open() with every
  // row and field decoded.
  std::vector<double> cliente;
  int linhas = 0, campos = 0;
  for (int run = 0; run < 5; ++run) {
    QElapsedTimer t;
    t.start();
    db::Query q;
    q.setConnection(conn.get());
    quotation::AbreConsultaMateriais(q, kParticipantes, kAno, kProcesso,
                                     QDateTime(QDate(2024, 3, 10), QTime(0, 0)), QStringLiteral("S"));
    cliente.push_back(t.nsecsElapsed() / 1e6);
    linhas = q.recordCount();
    campos = q.fieldCount();
  }

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("rows %d, fields %d\n", linhas, campos);
  std::printf("server execution (EXPLAIN ANALYZE), ms:");
  for (double v : servidor) std::printf(" %.1f", v);
  std::printf("  median %.1f (target: tens of ms)\n", median(servidor));
  std::printf("server planning, ms:");
  for (double v : plano) std::printf(" %.1f", v);
  std::printf("  median %.1f\n", median(plano));
  std::printf("client Query::open, ms:");
  for (double v : cliente) std::printf(" %.1f", v);
  std::printf("  median %.1f\n", median(cliente));
  std::printf("peak memory (ru_maxrss): %.1f MB\n", usage.ru_maxrss / 1024.0);
  return linhas == kMateriais ? 0 : 1;
}
