// Opening a process of 200 materials and 12 participants in the quotation
// detail through AlteraRegistro, the way the browser opens it, first (the 12
// slot column sets are built) and second time (they are reused). Prints the
// material pivot's statement length for 1, 6 and 12 slots, the server's own
// time for the pivot (EXPLAIN ANALYZE right before each opening, median of
// 6), the whole time from
// AlteraRegistro until the form is shown, filled and painted (the first
// opening, and the median of five more), their ratio,
// and the peak memory of the process.
// Also the flat read of the same proposal rows, on the server and opened by the
// client, and the second opening's ratio to them; and for the openings after
// the first, the statements sent, the time spent waiting on the server (each
// statement sent, run and its rows read into libpq) and the rest, the client's
// own work (decoding, the pivot, the columns, showing and painting).
// Targets: second opening within 1.5x the server's pivot time, first within
// 3x, second within 4x the flat read; peak memory under 300 MB; slots built
// once and reused.
// Needs the private cluster (MORVA_TEST_PGHOST / MORVA_TEST_PGPORT), as the
// tests do; runs on the offscreen platform unless another is chosen.
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <vector>

#include "bench/quotation/PivotFixture.h"
#include "boundary/shared/SharedRoutines.h"
#include "platform/db/Query.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "quotation/detail/MaterialPivot.h"
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"
#include "tests/common/TestDatabase.h"
#include "tests/quotation/detail/DetalheFixture.h"

using namespace morva;
using morva::bench::kFixture;
using morva::bench::kParticipantes;
using morva::bench::kProcesso;

using morva::bench::median;
using morva::test::ListaProcessos;

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);

  test::TestDatabase db;
  if (!db.isValid()) {
    std::fprintf(stderr, "bench_quotation_detail: %s\n", qPrintable(db.error()));
    return 1;
  }
  db.exec(kFixture);
  auto conn = db.connect(QStringLiteral("comprador1"));
  db::Connection::registerAlias(QString::fromLatin1(kDatabaseAlias), conn.get());

  std::printf("quotation detail: %d materials x %d participants, opened through AlteraRegistro\n",
              bench::kMateriais, kParticipantes);
  std::printf("pivot statement length (characters):");
  for (int n : {1, 6, 12})
    std::printf("  %d slots %lld", n, qlonglong(quotation::MontaConsultaMateriais(n).join(u'\n').size()));
  std::printf("\n");

  // The server's own time for the pivot (planning and execution as EXPLAIN
  // ANALYZE reports them), taken right before each opening so that both meet
  // the same load on the machine.
  auto tempoServidor = [&]() -> double {
    const bench::TempoServidor t = bench::tempoDoPivo(conn.get());
    return t.valido() ? t.execucao + t.planejamento : -1;
  };
  tempoServidor();  // warm-up
  std::vector<double> servidor, plana;
  for (int vez = 0; vez <= 5; ++vez) {
    const bench::TempoServidor t = bench::tempoDaLeituraPlana(conn.get());
    if (vez > 0 && t.valido()) plana.push_back(t.execucao + t.planejamento);
  }

  ui::testing::ScriptedDialogService dialogs;
  ListaProcessos lista;
  if (!lista.vaiPara(kProcesso)) {
    std::fprintf(stderr, "bench_quotation_detail: process not listed\n");
    return 1;
  }

  TF_CotacaoCompraDetalhe detalhe;
  std::vector<double> aberturas, esperas;  // whole time; waiting on the server
  int comandos = 0;
  std::vector<int> slotsCriados;
  int linhas = 0, visiveis = 0;
  QObject* primeiroSlot = nullptr;
  bool reaproveitado = true;
  for (int vez = 0; vez < 6; ++vez) {
    const double ts = tempoServidor();
    if (ts < 0) {
      std::fprintf(stderr, "bench_quotation_detail: no execution or planning time in the plan\n");
      return 1;
    }
    servidor.push_back(ts);
    QElapsedTimer t;
    const db::Connection::ServerWait antes = conn->serverWait();
    QTimer::singleShot(0, &detalhe, [&] {
      // Shown and filled: the pending painting done, then take the time.
      QCoreApplication::processEvents();
      aberturas.push_back(t.nsecsElapsed() / 1e6);
      const db::Connection::ServerWait depois = conn->serverWait();
      esperas.push_back((depois.nanoseconds - antes.nanoseconds) / 1e6);
      comandos = int(depois.statements - antes.statements);
      slotsCriados.push_back(detalhe.UltimoIndiceFornecedorCriado());
      linhas = detalhe.material()->recordCount();
      visiveis = 0;
      for (int n = 1; n <= detalhe.UltimoIndiceFornecedorCriado(); ++n)
        if (auto* p = detalhe.componenteSlot<QWidget>(QStringLiteral("pnlFornecedor"), n); p && p->isVisible())
          ++visiveis;
      QObject* q1 = detalhe.findChild<QObject*>(QStringLiteral("Q_Fornecedor_1"));
      if (vez == 0) primeiroSlot = q1;
      else reaproveitado = q1 == primeiroSlot &&
                           detalhe.findChildren<QObject*>(QStringLiteral("Q_Fornecedor_12")).size() == 1;
      detalhe.close();
    });
    t.start();
    detalhe.AlteraRegistro(&lista.q);
  }

  const double pivo = median(servidor);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const double primeira = aberturas.size() > 0 ? aberturas[0] : 0;
  const double segunda =
      aberturas.size() > 1 ? median(std::vector<double>(aberturas.begin() + 1, aberturas.end())) : 0;
  std::printf("rows %d, participant columns shown %d, slots built %d then %d (%s)\n", linhas, visiveis,
              slotsCriados.empty() ? 0 : slotsCriados.front(), slotsCriados.empty() ? 0 : slotsCriados.back(),
              reaproveitado ? "reused" : "NOT reused");
  std::printf("server time of the pivot before each opening (planning + execution, EXPLAIN ANALYZE), ms:");
  for (double v : servidor) std::printf(" %.1f", v);
  std::printf("  median %.1f\n", pivo);
  std::printf("AlteraRegistro until shown and filled, ms: first %.1f; again:", primeira);
  for (size_t i = 1; i < aberturas.size(); ++i) std::printf(" %.1f", aberturas[i]);
  std::printf("  median %.1f\n", segunda);
  if (esperas.size() > 1) {
    const double espera = median(std::vector<double>(esperas.begin() + 1, esperas.end()));
    std::printf("  of an opening after the first: %d statements, waiting on the server %.1f ms (median), the client's "
                "own work %.1f ms\n",
                comandos, espera, segunda - espera);
  }
  std::printf("ratio to the server's pivot time: first %.2fx (target 3x), second %.2fx (target 1.5x)\n",
              pivo > 0 ? primeira / pivo : 0.0, pivo > 0 ? segunda / pivo : 0.0);
  // The flat read of the same proposal rows opened by the client (sent,
  // received and decoded), the floor of any opening of the detail.
  std::vector<double> planaCliente;
  for (int vez = 0; vez < 5; ++vez) {
    QElapsedTimer t;
    t.start();
    db::Query q;
    q.setConnection(conn.get());
    q.setSql(bench::sqlLeituraPlana());
    q.paramByName(QStringLiteral("ano_processo")).setAsInteger(bench::kAno);
    q.paramByName(QStringLiteral("numero_processo")).setAsInteger(kProcesso);
    q.open();
    planaCliente.push_back(t.nsecsElapsed() / 1e6);
  }
  const double piso = plana.empty() ? 0 : median(plana);
  const double pisoCliente = median(planaCliente);
  std::printf("flat read of the same proposal rows: server (planning + execution) %.1f ms, opened by the client "
              "%.1f ms; second opening %.2fx the server's, %.2fx the client's (target within 4x)\n",
              piso, pisoCliente, piso > 0 ? segunda / piso : 0.0, pisoCliente > 0 ? segunda / pisoCliente : 0.0);
  std::printf("peak memory (ru_maxrss): %.1f MB (target under 300 MB)\n", usage.ru_maxrss / 1024.0);
  db::Connection::unregisterAlias(QString::fromLatin1(kDatabaseAlias));
  return linhas == bench::kMateriais && visiveis == kParticipantes ? 0 : 1;
}
