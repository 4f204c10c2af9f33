// The proposal form of a participant of a process of 200 materials (every
// tenth with request notes, every tenth in boxes) written as the e-mailed
// PDF, as the e-mailed spreadsheet, and the printed form's pages made for
// the preview: reading Q_Proposta and rendering, five runs each. Prints the
// median and worst time, the pages and the file size of each, and the peak
// memory of the process. Target: the PDF under one second. Never fails on a
// time; exits non-zero when a document came out empty. Needs the private
// cluster (MORVA_TEST_PGHOST / MORVA_TEST_PGPORT), as the tests do.
//
//   bench_quotation_convites [--keep DIR]   also leaves the documents in DIR
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "bench/quotation/PivotFixture.h"
#include "boundary/shared/SessionQuery.h"
#include "platform/db/Bind.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include "quotation/invitations/ConvitesSql.h"
#include "quotation/invitations/PropostaReport.h"
#include "tests/common/TestDatabase.h"

using namespace morva;

namespace {

struct Resultado {
  double mediana = 0, pior = 0;
  int paginas = 0;
  qint64 bytes = 0;
};

// Reads the participant's rows and makes the document `vezes` times.
Resultado mede(const QVariant& participante, bool email, const std::function<void(report::Report&)>& gera,
               const QString& arquivo, int vezes = 5) {
  Resultado r;
  std::vector<double> tempos;
  for (int i = 0; i < vezes; ++i) {
    QElapsedTimer t;
    t.start();
    std::unique_ptr<db::Query> q(sessionQuery(nullptr, quotation::convites::sqlProposta(), QStringLiteral("Q_Proposta")));
    db::bindValues(*q, {{QStringLiteral("id_cotacao_compra_fornecedor"), participante}});
    q->open();
    std::unique_ptr<report::Report> rel(quotation::convites::criaRelatorioProposta(q.get(), email, nullptr));
    gera(*rel);
    tempos.push_back(double(t.nsecsElapsed()) / 1e6);
    r.paginas = rel->document() ? rel->document()->pageCount() : 0;
  }
  r.mediana = bench::median(tempos);
  r.pior = *std::max_element(tempos.begin(), tempos.end());
  if (!arquivo.isEmpty()) r.bytes = QFileInfo(arquivo).size();
  return r;
}

void imprime(const char* nome, const Resultado& r, double alvo) {
  std::printf("%-28s median %8.1f ms  worst %8.1f ms  pages %3d  size %8lld bytes", nome, r.mediana, r.pior, r.paginas,
              static_cast<long long>(r.bytes));
  if (alvo > 0) std::printf("  (target %.0f ms: %.2fx)", alvo, r.mediana / alvo);
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  QString guarda;
  for (int i = 1; i + 1 < argc; ++i)
    if (QString::fromLocal8Bit(argv[i]) == QLatin1String("--keep")) guarda = QString::fromLocal8Bit(argv[i + 1]);

  test::TestDatabase db;
  if (!db.isValid()) {
    std::fprintf(stderr, "bench_quotation_convites: %s\n", qPrintable(db.error()));
    return 1;
  }
  db.exec(bench::fixture(bench::kMateriais, 1) +
          QStringLiteral("UPDATE morva_mat.solicitacao_compra SET observacao = 'ENTREGA PARCELADA EM DUAS REMESSAS "
                         "MENSAIS; ENVIAR CERTIFICADO DE QUALIDADE DO LOTE JUNTO COM A NOTA FISCAL.'"
                         " WHERE numero_processo = 9001 AND numero_solicitacao % 10 = 3;"));
  auto conn = db.connect(QStringLiteral("comprador1"));
  db::Connection::registerAlias(QString::fromLatin1(kDatabaseAlias), conn.get());
  const QVariant participante = db.scalar(QStringLiteral(
      "SELECT f.id_cotacao_compra_fornecedor FROM morva_mat.cotacao_compra_fornecedor f JOIN morva_mat.cotacao_compra c"
      " USING (id_cotacao_compra) WHERE c.ano_processo = 2024 AND c.numero_processo = 9001 AND f.ordem = 1"));

  QTemporaryDir tmp;
  const QString pasta = guarda.isEmpty() ? tmp.path() : guarda;
  QDir().mkpath(pasta);
  const QString pdf = pasta + QStringLiteral("/COTACAO.PDF");
  const QString xlsx = pasta + QStringLiteral("/COTACAO.XLSX");

  std::printf("proposal form of %d materials, one participant\n", bench::kMateriais);
  const Resultado rPdf = mede(participante, true, [&](report::Report& r) { r.exportPdf(pdf); }, pdf);
  const Resultado rXlsx = mede(participante, true, [&](report::Report& r) { r.exportXlsx(xlsx); }, xlsx);
  const Resultado rTela = mede(participante, false, [](report::Report& r) { r.prepare(); }, {});
  imprime("e-mailed form to PDF", rPdf, 1000);
  imprime("e-mailed form to XLSX", rXlsx, 0);
  imprime("printed form (preview pages)", rTela, 0);
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  std::printf("peak memory %.1f MB\n", double(uso.ru_maxrss) / 1024.0);
  db::Connection::unregisterAlias(QString::fromLatin1(kDatabaseAlias));

  const bool vazio = rPdf.paginas < 2 || rPdf.bytes <= 0 || rXlsx.bytes <= 0 || rTela.paginas < 2;
  if (vazio) std::fprintf(stderr, "bench_quotation_convites: a document came out empty\n");
  return vazio ? 1 : 0;
}
