// The material pivot of the quotation detail on processes of 50 x 4, 200 x 12
// and 800 x 24 materials x participants (one in every four in another
// currency), each in a database that also holds 30 earlier quotations of the
// same materials and ten goods receipts per material. For each size: the
// pivot's server time (EXPLAIN ANALYZE, TIMING OFF; median of 5 after a
// warm-up) and shared buffers, whether it wrote to disk, the same for the flat
// read of the same proposal rows (the floor) and their ratio; the pivot read
// as the buyer (row security on) and as the owner (row security bypassed) and
// their ratio; the client time of opening the pivot (Query::open with every row
// decoded and pivoted) against opening the flat read; the statement's length.
// Targets: the pivot within 2x the flat read, no disk at 800 x 24, row security
// within 10 %. Then the pivot of 200 x 12 with ten and with a hundred goods
// receipts per material: the last purchases must not grow with the receipts'
// history. Needs the private cluster (MORVA_TEST_PGHOST / MORVA_TEST_PGPORT).
//
//   bench_quotation_pivot [--plan]   also prints the server's plans
//   bench_quotation_pivot --sql N    prints the pivot's statement for N slots and stops
#include <sys/resource.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <utility>
#include <vector>

#include "bench/quotation/PivotFixture.h"
#include "platform/db/Query.h"
#include "quotation/detail/MaterialPivot.h"
#include "tests/common/TestDatabase.h"

using namespace morva;
using morva::bench::kAno;
using morva::bench::kProcesso;
using morva::bench::median;
using morva::bench::TempoServidor;

namespace {

struct Figura {
  double execucao = -1;
  qlonglong buffers = 0;
  bool disco = false;
};

// The median server times of `a` and `b`, taken in turn five times each after
// a warm-up.
template <typename A, typename B>
std::pair<Figura, Figura> mede(A a, B b, bool plano, const char* titulo) {
  Figura fa, fb;
  std::vector<double> ta, tb;
  for (int run = 0; run <= 5; ++run) {
    const TempoServidor x = a();
    const TempoServidor y = b();
    if (!x.valido() || !y.valido()) return {fa, fb};
    if (run == 0) {
      if (plano) std::printf("-- plan of %s\n%s\n", titulo, qPrintable(x.plano));
      continue;
    }
    ta.push_back(x.execucao);
    tb.push_back(y.execucao);
    fa.buffers = x.buffers;
    fb.buffers = y.buffers;
    fa.disco = fa.disco || x.disco;
    fb.disco = fb.disco || y.disco;
  }
  fa.execucao = median(ta);
  fb.execucao = median(tb);
  return {fa, fb};
}

// The median client time of opening `abre` over five runs.
template <typename Abre>
double cliente(Abre abre) {
  std::vector<double> tempos;
  for (int run = 0; run < 5; ++run) {
    QElapsedTimer t;
    t.start();
    abre();
    tempos.push_back(t.nsecsElapsed() / 1e6);
  }
  return median(tempos);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const bool plano = app.arguments().contains(QStringLiteral("--plan"));
  if (const qsizetype i = app.arguments().indexOf(QStringLiteral("--sql")); i > 0 && i + 1 < app.arguments().size()) {
    std::printf("%s\n", qPrintable(quotation::MontaConsultaMateriais(app.arguments()[i + 1].toInt()).join(u'\n')));
    return 0;
  }
  bool ok = true;

  std::printf("material pivot against the flat read of the same proposal rows\n");
  std::printf("statement length (characters):");
  for (int n : {1, 4, 12, 24})
    std::printf("  %d slots %lld", n, qlonglong(quotation::MontaConsultaMateriais(n).join(u'\n').size()));
  std::printf("\n");

  const int tamanhos[][2] = {{50, 4}, {200, 12}, {800, 24}};
  for (const auto& tam : tamanhos) {
    const int materiais = tam[0], participantes = tam[1];
    test::TestDatabase db;
    if (!db.isValid()) {
      std::fprintf(stderr, "bench_quotation_pivot: %s\n", qPrintable(db.error()));
      return 1;
    }
    db.exec(bench::fixture(materiais, participantes));
    auto comprador = db.connect(QStringLiteral("comprador1"));
    auto dono = db.connect(QStringLiteral("postgres"));

    // Each statement as the buyer and as the owner in turn, so that both meet
    // the same load on the machine.
    const auto [pivo, semRls] = mede([&] { return bench::tempoDoPivo(comprador.get(), participantes); },
                                     [&] { return bench::tempoDoPivo(dono.get(), participantes); }, plano,
                                     "the pivot");
    const auto [plana, planaSemRls] = mede([&] { return bench::tempoDaLeituraPlana(comprador.get()); },
                                           [&] { return bench::tempoDaLeituraPlana(dono.get()); }, plano,
                                           "the flat read");

    int linhas = 0;
    const double abrePivo = cliente([&] {
      db::Query q;
      q.setConnection(comprador.get());
      quotation::AbreConsultaMateriais(q, participantes, kAno, kProcesso,
                                       QDateTime(QDate(2024, 3, 10), QTime(0, 0)), QStringLiteral("S"));
      linhas = q.recordCount();
    });
    const double abrePlana = cliente([&] {
      db::Query q;
      q.setConnection(comprador.get());
      q.setSql(bench::sqlLeituraPlana());
      q.paramByName(QStringLiteral("ano_processo")).setAsInteger(kAno);
      q.paramByName(QStringLiteral("numero_processo")).setAsInteger(kProcesso);
      q.open();
    });
    ok = ok && linhas == materiais && pivo.execucao >= 0 && plana.execucao > 0;

    auto razao = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    std::printf("\n%d materials x %d participants (%d rows)\n", materiais, participantes, linhas);
    std::printf("  pivot     server %.2f ms, %lld buffers%s\n", pivo.execucao, pivo.buffers,
                pivo.disco ? ", WROTE TO DISK" : ", no disk");
    std::printf("  flat read server %.2f ms, %lld buffers\n", plana.execucao, plana.buffers);
    std::printf("  ratio pivot / flat read: %.2fx time, %.2fx buffers (target: within 2x)\n",
                razao(pivo.execucao, plana.execucao), razao(double(pivo.buffers), double(plana.buffers)));
    std::printf("  row security: pivot %.2f ms / %lld buffers as the buyer, %.2f ms / %lld buffers bypassed "
                "(%.2fx time, target within 1.10x); flat read %.2f / %.2f ms\n",
                pivo.execucao, pivo.buffers, semRls.execucao, semRls.buffers, razao(pivo.execucao, semRls.execucao),
                plana.execucao, planaSemRls.execucao);
    std::printf("  client open: pivot %.1f ms, flat read %.1f ms (%.2fx)\n", abrePivo, abrePlana,
                razao(abrePivo, abrePlana));
  }

  std::printf("\nreceipts' history (200 materials x 12 participants, pivot as the buyer)\n");
  for (int entradas : {10, 100}) {
    test::TestDatabase db;
    if (!db.isValid()) {
      std::fprintf(stderr, "bench_quotation_pivot: %s\n", qPrintable(db.error()));
      return 1;
    }
    db.exec(bench::fixture(bench::kMateriais, bench::kParticipantes, entradas));
    auto comprador = db.connect(QStringLiteral("comprador1"));
    const auto [pivo, plana] =
        mede([&] { return bench::tempoDoPivo(comprador.get(), bench::kParticipantes); },
             [&] { return bench::tempoDaLeituraPlana(comprador.get()); }, plano, "the pivot with history");
    ok = ok && pivo.execucao >= 0;
    std::printf("  %3d receipts per material: pivot server %.2f ms, %lld buffers (flat read %.2f ms)\n", entradas,
                pivo.execucao, pivo.buffers, plana.execucao);
  }

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("\npeak memory (ru_maxrss): %.1f MB\n", usage.ru_maxrss / 1024.0);
  return ok ? 0 : 1;
}
