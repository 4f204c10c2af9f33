// Renders a 2,000-row listing of 8 columns to PDF five times and prints the
// median time, the pages, the file size and the peak memory of the process.
// Targets: under one second, under 200 MB. Needs the private cluster
// (MORVA_TEST_PGHOST / MORVA_TEST_PGPORT), as the tests do.
//
//   bench_report [--keep FILE.pdf]   also leaves the last PDF at FILE.pdf
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include "tests/common/TestDatabase.h"

using namespace morva;
using namespace morva::report;

// Builds a fixture table, binds it to a landscape listing, times five PDF exports of that same
// report and prints what they cost; it returns 0 whenever the database is reachable, because the
// targets are only printed as "ok" or "OVER TARGET", never enforced.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  QString keep;
  // The bound i + 1 < argc ignores a trailing "--keep" with no file after it; if "--keep" is given
  // twice, the last one wins.
  for (int i = 1; i + 1 < argc; ++i)
    if (QString::fromLocal8Bit(argv[i]) == QLatin1String("--keep")) keep = QString::fromLocal8Bit(argv[i + 1]);

  test::TestDatabase db;
  if (!db.isValid()) {
    std::fprintf(stderr, "bench_report: %s\n", qPrintable(db.error()));
    return 1;
  }
  // Each row's total is quantidade times preco rounded to two places, e.g. g = 1 gives 1.5 × 1.25
  // = 1.875, stored as 1.88; the group cycles through 17 values and the dates over 700 days.
  db.exec(
      "CREATE TABLE listagem (codigo integer, referencia varchar(20), descricao varchar(60), grupo varchar(30),"
      " quantidade numeric(14,3), preco numeric(14,5), total numeric(14,2), cadastro date);"
      "INSERT INTO listagem SELECT g, 'REF-' || lpad(g::text, 6, '0'), 'Material de consumo número ' || g,"
      " 'Grupo ' || (g % 17), g % 97 + 0.5, 1.25 * g, (g % 97 + 0.5) * 1.25 * g, DATE '2023-01-01' + (g % 700)"
      " FROM generate_series(1, 2000) g;");
  auto conn = db.connect();
  db::Query q;
  q.setObjectName(QStringLiteral("Q_Listagem"));
  q.setConnection(conn.get());
  // Ordering by codigo makes the detail lines, and so the pages, come out in the same order on
  // every run.
  q.setSqlText(QStringLiteral("SELECT * FROM listagem ORDER BY codigo"));
  q.open();

  // The listing layout: logo-less page header with the title, captions,
  // one detail line, footer with issue date and "Página: N de M".
  Report r;
  r.setTitle(QStringLiteral("Listagem de Materiais"));
  r.setOrientation(QPageLayout::Landscape);
  r.setDataSet(&q);
  Band* ph = r.pageHeader(12);
  Label* title = ph->addLabel(QStringLiteral("QRLabel1"), {0, 2, 150, 7}, r.title());
  title->setFontSize(12);
  title->setAlignment(Qt::AlignRight);
  title->setAlignToBand(Qt::AlignRight);
  ph->addShape(QStringLiteral("Linha"), {0, 11, 0, 0}, Shape::TopLine)->setAlignToBand(Qt::AlignJustify);
  struct Col { const char* field; const char* caption; double width; const char* mask; bool right; };
  const Col cols[] = {{"codigo", "Código", 18, "", true},        {"referencia", "Referência", 30, "", false},
                      {"descricao", "Descrição", 75, "", false}, {"grupo", "Grupo", 30, "", false},
                      {"quantidade", "Quantidade", 28, ",0.000", true}, {"preco", "Preço", 30, ",0.00000", true},
                      {"total", "Total", 34, ",0.00", true},     {"cadastro", "Cadastro", 24, "dd/mm/yyyy", false}};
  Band* ch = r.columnHeader(6);
  Band* d = r.detail(4.5);
  double left = 0;
  // Caption and data field share each column's left and width, so captions sit over their values;
  // the widths add up to 269 (descricao, for instance, starts at 18 + 30 = 48).
  for (const Col& c : cols) {
    Label* l = ch->addLabel(QStringLiteral("L_") + c.field, {left, 1, c.width, 4}, QString::fromUtf8(c.caption));
    l->setBold(true);
    DataText* t = d->addDataText(QStringLiteral("D_") + c.field, {left, 0.25, c.width, 4}, c.field, c.mask);
    if (c.right) {
      l->setAlignment(Qt::AlignRight);
      t->setAlignment(Qt::AlignRight);
    }
    left += c.width;
  }
  Band* pf = r.pageFooter(8);
  pf->addShape(QStringLiteral("Linha2"), {0, 0, 0, 0}, Shape::TopLine)->setAlignToBand(Qt::AlignJustify);
  pf->addLabel(QStringLiteral("QRLabel4"), {0, 2, 80, 4}, QStringLiteral("MORVA - Sistemas Corporativos"));
  pf->addSystemData(QStringLiteral("QRSysData1"), {110, 2, 60, 4}, SystemData::DateTime, QStringLiteral("Emissão: "));
  pf->addSystemData(QStringLiteral("QRSysData2"), {220, 2, 57, 4}, SystemData::PageNumberOfCount,
                    QStringLiteral("Página: "))
      ->setAlignment(Qt::AlignRight);

  QTemporaryDir dir;
  // Every run writes the same path, so only the last export survives; without --keep it lives in
  // the temporary directory, which is deleted when dir goes out of scope.
  const QString path = keep.isEmpty() ? dir.filePath(QStringLiteral("listagem.pdf")) : keep;
  std::vector<double> ms;
  for (int run = 0; run < 5; ++run) {
    QElapsedTimer t;
    t.start();
    r.exportPdf(path);
    ms.push_back(t.nsecsElapsed() / 1e6);
  }
  // The copy is sorted so that ms keeps the run order for the "runs" line.
  std::vector<double> sorted = ms;
  std::sort(sorted.begin(), sorted.end());
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const double peakMb = usage.ru_maxrss / 1024.0;  // kilobytes on Linux
  // Index 2 is the middle of five values; this holds only while the loop above runs exactly five
  // times.
  const double median = sorted[2];

  // The page count comes from the report's document as left by the last export.
  std::printf("listing to PDF: %d rows x 8 columns, %d pages, %.0f KB\n", q.recordCount(),
              r.document()->pageCount(), QFileInfo(path).size() / 1024.0);
  std::printf("runs (ms):");
  for (double v : ms) std::printf(" %.1f", v);
  std::printf("\nmedian: %.1f ms (target < 1000 ms) %s\n", median, median < 1000 ? "ok" : "OVER TARGET");
  std::printf("peak memory (ru_maxrss): %.1f MB (target < 200 MB) %s\n", peakMb, peakMb < 200 ? "ok" : "OVER TARGET");
  return 0;
}
