// The banded report engine, checked through its outputs: the text and pages
// of the PDF it writes, the cells of the spreadsheet, the pixels of a page.
#include <QFontInfo>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/db/DisplayFormat.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include "platform/report/TextMetrics.h"
#include "tests/common/TestDatabase.h"
#include "tests/platform/report/PdfProbe.h"

using namespace morva;
using namespace morva::report;
using morva::test::PdfProbe;
using morva::test::squeezed;
using morva::test::TestDatabase;

namespace {

// Builds 120 products: price is g * 123.45 and cadastro is 2024-01-01 plus g days. Ids 1–40 are
// Ferragens, 41–90 Limpeza and 91–120 Papelaria; obs is always NULL.
const char* kProdutos =
    "CREATE TABLE produto (id integer PRIMARY KEY, nome varchar(60), grupo varchar(20), preco numeric(14,2),"
    " cadastro date, obs text);"
    "INSERT INTO produto SELECT g, 'Produto ' || lpad(g::text, 3, '0'),"
    " CASE WHEN g <= 40 THEN 'Ferragens' WHEN g <= 90 THEN 'Limpeza' ELSE 'Papelaria' END,"
    " g * 123.45, DATE '2024-01-01' + g, NULL FROM generate_series(1, 120) g;";

// Extracts one member of a zip with unzip -p, which writes it to standard output. The exit code is
// not checked, so callers judge by the returned text.
QString unzip(const QString& file, const QString& member) {
  QProcess p;
  p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, member});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Where each needle is found, each searched after the one before it; -1 when
// missing.
QList<qsizetype> positions(const QString& text, const QStringList& needles) {
  QList<qsizetype> out;
  // from becomes -1 after the first missing needle, so every later needle is reported as -1 too.
  qsizetype from = 0;
  for (const QString& n : needles) {
    const qsizetype at = from < 0 ? -1 : text.indexOf(n, from);
    out << at;
    // Searching from at + 1 lets two needles match at neighbouring positions but never at the same
    // one.
    from = at < 0 ? -1 : at + 1;
  }
  return out;
}

// True only if every position was found and each lies strictly after the one before. {5, 9, 12}
// passes; {5, -1, 12} and {5, 5} fail.
bool increasing(const QList<qsizetype>& p) {
  for (int i = 0; i < p.size(); ++i)
    if (p[i] < 0 || (i > 0 && p[i] <= p[i - 1])) return false;
  return true;
}

}  // namespace

class TestReportEngine : public QObject {
  Q_OBJECT
private slots:
  // With Portuguese (Brazil) as the default locale, numbers get comma decimals and dates come day
  // first, as the expected texts assume.
  void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
  // Each test gets a fresh database holding the products table, and one connection to it.
  void init() {
    m_db = std::make_unique<TestDatabase>();
    if (!m_db->isValid()) QFAIL(qPrintable(m_db->error()));
    m_db->exec(kProdutos);
    m_conn = m_db->connect();
  }
  // Queries hold the connection's raw pointer, so they are destroyed first, then the connection,
  // then the database.
  void cleanup() {
    m_queries.clear();
    m_conn.reset();
    m_db.reset();
  }

  void listingAcrossPages_data();
  void listingAcrossPages();
  void groupsBreakOnAFieldAndStartPages();
  void bandHandlersHideBandsAndChangeTexts();
  void growingMemoContinuesOnTheNextPage();
  void bandsThatDoNotFitMoveWhole();
  void subDetailRowsFollowTheirMaster();
  void spreadsheetHoldsTheDetailRows();
  void longTextsAreCutUnlessTheElementSizesItself();
  void fontsAreAskedForByTheirLiberationNames_data();
  void fontsAreAskedForByTheirLiberationNames();
  void textsALittleTooWideAreCondensedToFit();
  void greyBandsPicturesAndLinesArePainted();
  void failuresRaise();

private:
  // Opens a query on the shared connection and keeps it in m_queries, so the returned pointer
  // stays valid until cleanup.
  db::Query* open(const QString& sql, const QString& name = QStringLiteral("Q_Relatorio"));
  // The listing every test starts from: title, column captions, one row per
  // product, "Página: N de M" in the footer.
  std::unique_ptr<Report> listing(db::Query* q);

  std::unique_ptr<TestDatabase> m_db;
  std::unique_ptr<db::Connection> m_conn;
  std::vector<std::unique_ptr<db::Query>> m_queries;
  // Created once for the whole test object, so every test exports into the same folder and an
  // export under an existing name overwrites that file.
  QTemporaryDir m_dir;
};

db::Query* TestReportEngine::open(const QString& sql, const QString& name) {
  auto q = std::make_unique<db::Query>();
  q->setObjectName(name);
  q->setConnection(m_conn.get());
  q->setSqlText(sql);
  q->open();
  m_queries.push_back(std::move(q));
  return m_queries.back().get();
}

std::unique_ptr<Report> TestReportEngine::listing(db::Query* q) {
  auto r = std::make_unique<Report>();
  r->setTitle(QStringLiteral("Relação de Produtos"));
  r->setDataSet(q);
  // Band heights and element rectangles are in millimetres.
  Band* ph = r->pageHeader(12);
  Label* title = ph->addLabel("QRLabel1", {0, 2, 120, 6}, QStringLiteral("Relação de Produtos"));
  title->setFontSize(12);
  title->setAlignment(Qt::AlignRight | Qt::AlignTop);
  title->setAlignToBand(Qt::AlignRight);
  Band* ch = r->columnHeader(6);
  const QStringList captions{"Código", "Nome", "Preço", "Cadastro"};
  const double lefts[] = {0, 20, 80, 120}, widths[] = {20, 60, 40, 30};
  // The column header's lefts and widths match the detail's data texts below, so each caption sits
  // over its column.
  for (int i = 0; i < 4; ++i) ch->addLabel(QString("L%1").arg(i), {lefts[i], 1, widths[i], 4}, captions[i])->setBold(true);
  Band* d = r->detail(5);
  d->addDataText("D_id", {0, 0.5, 20, 4}, "id");
  d->addDataText("D_nome", {20, 0.5, 60, 4}, "nome");
  // ",0.00" groups thousands and keeps two decimals, so 1234.5 prints as 1.234,50.
  d->addDataText("D_preco", {80, 0.5, 40, 4}, "preco", ",0.00")->setAlignment(Qt::AlignRight);
  d->addDataText("D_cadastro", {120, 0.5, 30, 4}, "cadastro", "dd/mm/yyyy");
  Band* pf = r->pageFooter(8);
  // The zero-width line is justified to its band, so it spans the band's full width.
  pf->addShape("Linha", {0, 0, 0, 0.5}, Shape::TopLine)->setAlignToBand(Qt::AlignJustify);
  pf->addLabel("QRLabel6", {140, 2, 15, 4}, QStringLiteral("Página:"));
  pf->addSystemData("QRSysData2", {155, 2, 35, 4}, SystemData::PageNumberOfCount);
  return r;
}

void TestReportEngine::listingAcrossPages_data() {
  QTest::addColumn<bool>("landscape");
  QTest::newRow("portrait") << false;
  QTest::newRow("landscape") << true;
}

void TestReportEngine::listingAcrossPages() {
  QFETCH(bool, landscape);
  db::Query* q = open("SELECT id, nome, preco, cadastro FROM produto ORDER BY id");
  // The query is moved off its first row before export, so the check at the end shows that
  // generation restores the position.
  q->setRecNo(7);
  auto r = listing(q);
  if (landscape) r->setOrientation(QPageLayout::Landscape);
  const QString pdf = m_dir.filePath(QStringLiteral("listagem.pdf"));
  r->exportPdf(pdf);

  const PdfProbe p = PdfProbe::read(pdf);
  QVERIFY2(p.error.isEmpty(), qPrintable(p.error));
  QCOMPARE(p.landscape(), landscape);
  QCOMPARE(p.pageCount, r->document()->pageCount());
  // 120 detail rows of 5 mm need at least three portrait pages. Landscape pages are shorter, so
  // they need at least one more.
  QVERIFY(p.pageCount >= (landscape ? 4 : 3));
  QCOMPARE(p.pages.size(), p.pageCount);
  for (int i = 0; i < p.pageCount; ++i) {
    const QString page = squeezed(p.pages[i]);
    QVERIFY2(page.contains("Relação de Produtos"), qPrintable(page));
    QVERIFY(page.contains("Código Nome"));
    QVERIFY2(page.contains(QString("Página: %1 de %2").arg(i + 1).arg(p.pageCount)), qPrintable(page));
  }
  // Every row once, in order, with its masks applied.
  const QString all = squeezed(p.all());
  QStringList rows;
  for (int i = 1; i <= 120; ++i) {
    const QString name = QString("Produto %1").arg(i, 3, 10, QChar('0'));
    // Three-digit padding keeps any name from being part of another, so a count of 1 means the row
    // printed exactly once.
    QCOMPARE(all.count(name), 1);
    rows << name;
  }
  QVERIFY(increasing(positions(all, rows)));
  // Product 10 costs 10 * 123.45 = 1234.5 and is dated 2024-01-01 + 10 days. Product 120 costs
  // 14814 and is dated 2024-01-01 + 120 days, which is 30 April in a leap year.
  QVERIFY(all.contains("10 Produto 010 1.234,50 11/01/2024"));
  QVERIFY(all.contains("120 Produto 120 14.814,00 30/04/2024"));
  // Generation leaves the data set where it was.
  QCOMPARE(q->recNo(), 7);
}

void TestReportEngine::groupsBreakOnAFieldAndStartPages() {
  db::Query* q = open("SELECT id, nome, grupo, preco FROM produto ORDER BY grupo, id");
  auto r = listing(q);
  for (Element* e : QList<Element*>{r->element("D_cadastro"), r->element("L3")}) e->band()->removeElement(e);
  Group* g = r->addGroup("QRGroup1", "grupo");
  // setForceNewPage makes each group begin on a new page.
  g->setForceNewPage(true);
  g->header(7)->addDataText("GrupoNome", {0, 1, 100, 5}, "grupo")->setPrefix("Grupo: ");
  Label* total = g->footer(7)->addLabel("TotalGrupo", {0, 1, 150, 5});
  int count = 0;
  double sum = 0;
  // The detail's afterPrint adds each printed row to count and sum. The group footer's beforePrint
  // writes both into its label and resets them for the next group, so the totals rely on the
  // footer printing after its group's last row.
  r->detail()->afterPrint = [&](Band&) {
    ++count;
    sum += q->fieldByName("preco").asFloat();
  };
  g->footerBand()->beforePrint = [&](Band&, bool&) {
    total->setText(QString("Total do grupo: %1 itens, %2").arg(count).arg(db::formatNumber(sum, ",0.00")));
    count = 0;
    sum = 0;
  };
  const QString pdf = m_dir.filePath("grupos.pdf");
  r->exportPdf(pdf);

  const PdfProbe p = PdfProbe::read(pdf);
  QVERIFY2(p.error.isEmpty(), qPrintable(p.error));
  const QString all = squeezed(p.all());
  // sum(g * 123.45) for g in 1..40 = 820 * 123.45 = 101229; 41..90: 3275 * 123.45; 91..120: 3165 * 123.45.
  QVERIFY(increasing(positions(all, {"Grupo: Ferragens", "Produto 001", "Produto 040",
                                     "Total do grupo: 40 itens, 101.229,00", "Grupo: Limpeza", "Produto 041",
                                     "Produto 090", "Total do grupo: 50 itens, 404.298,75", "Grupo: Papelaria",
                                     "Produto 091", "Produto 120", "Total do grupo: 30 itens, 390.719,25"})));
  QCOMPARE(all.count("Grupo: "), 3);
  // Each group starts a page of its own.
  for (const QString& page : p.pages) {
    int groups = 0;
    for (const char* name : {"Ferragens", "Limpeza", "Papelaria"}) groups += page.contains(name) ? 1 : 0;
    // No page may name two groups, which holds only if each group begins on a new page.
    QVERIFY2(groups <= 1, qPrintable(page));
  }
  const int limpeza = int(std::find_if(p.pages.begin(), p.pages.end(),
                                       [](const QString& s) { return s.contains("Grupo: Limpeza"); }) -
                          p.pages.begin());
  QVERIFY(limpeza > 0 && limpeza < p.pageCount);
  // The page before the one where Limpeza starts holds the Ferragens total, so that footer printed
  // before the page break.
  QVERIFY(p.pages[limpeza - 1].contains("Total do grupo: 40 itens"));
}

void TestReportEngine::bandHandlersHideBandsAndChangeTexts() {
  db::Query* q = open("SELECT id, nome, preco, cadastro FROM produto WHERE id <= 6 ORDER BY id");
  auto r = listing(q);
  Label* flag = r->detail()->addLabel("Situacao", {155, 0.5, 30, 4});
  QStringList headerPages;
  // Records the page number each time the page header prints.
  r->pageHeader()->beforePrint = [&](Band&, bool&) { headerPages << QString::number(r->pageNumber()); };
  r->detail()->beforePrint = [&](Band& band, bool& print) {
    const int id = int(q->fieldByName("id").asInteger());
    // Setting print to false hides the band for even ids. The label text and the date's visibility
    // are changed on the same row before it prints.
    print = id % 2 == 1;
    flag->setText(QString("ímpar %1").arg(id));
    band.element("D_cadastro")->setVisible(id != 3);
  };
  const QString pdf = m_dir.filePath("handlers.pdf");
  r->exportPdf(pdf);
  const QString all = squeezed(PdfProbe::read(pdf).all());
  QVERIFY(all.contains("1 Produto 001 123,45 02/01/2024 ímpar 1"));
  QVERIFY(all.contains("3 Produto 003 370,35 ímpar 3"));
  QVERIFY(all.contains("5 Produto 005 617,25 06/01/2024 ímpar 5"));
  QVERIFY(!all.contains("Produto 002") && !all.contains("Produto 004") && !all.contains("Produto 006"));
  // Product 3's date, 2024-01-04, would print as 04/01/2024, so its absence shows the element was
  // hidden.
  QVERIFY(!all.contains("04/01/2024"));
  // The three printed rows fit on one page, so the page header printed once.
  QCOMPARE(headerPages, QStringList{"1"});
}

void TestReportEngine::growingMemoContinuesOnTheNextPage() {
  // A memo far longer than a page, between two short ones.
  QStringList words;
  // Four-digit padding (w0001 to w1500) keeps any word from being part of another, so the counts
  // are exact.
  for (int i = 1; i <= 1500; ++i) words << QString("w%1").arg(i, 4, 10, QChar('0'));
  m_db->exec(QString("CREATE TABLE nota (id integer, texto text);"
                     "INSERT INTO nota VALUES (1, 'Nota curta antes'), (2, '%1'), (3, 'Nota curta depois');")
                 .arg(words.join(' ')));
  db::Query* q = open("SELECT id, texto FROM nota ORDER BY id");
  Report r;
  r.setDataSet(q);
  r.pageHeader(10)->addLabel("T", {0, 0, 100, 6}, "Notas");
  Band* d = r.detail(6);
  d->setFrame({true, false, false, false, 0.2, Qt::black});
  d->addDataText("Id", {0, 1, 10, 4}, "id");
  DataText* memo = d->addMemo("Memo", {12, 1, 60, 4}, "texto");
  memo->setFrameWidth(0.1);
  // The last argument is a prefix, so the footer reads "Página: N de M".
  r.pageFooter(8)->addSystemData("Pag", {150, 2, 40, 4}, SystemData::PageNumberOfCount, "Página: ");
  const QString pdf = m_dir.filePath("memo.pdf");
  r.exportPdf(pdf);

  const PdfProbe p = PdfProbe::read(pdf);
  QVERIFY2(p.error.isEmpty(), qPrintable(p.error));
  QVERIFY(p.pageCount >= 3);
  const QString all = squeezed(p.all());
  // No word lost or repeated, the order kept, the pages numbered.
  for (const QString& w : words) QCOMPARE(all.count(w), 1);
  QVERIFY(increasing(positions(all, QStringList{"Nota curta antes", "w0001", "w0750", "w1500", "Nota curta depois"})));
  // The memo starts right under the first note, on the first page, and the
  // page footers stay clear of it.
  QVERIFY(p.pages[0].contains("Nota curta antes") && p.pages[0].contains("w0001"));
  for (int i = 0; i < p.pageCount; ++i) {
    const QString page = squeezed(p.pages[i]).trimmed();
    // Each page's text must end with its footer, so no memo text printed below it.
    QVERIFY2(page.endsWith(QString("Página: %1 de %2").arg(i + 1).arg(p.pageCount)), qPrintable(page.right(200)));
  }
}

void TestReportEngine::bandsThatDoNotFitMoveWhole() {
  db::Query* q = open("SELECT id FROM produto WHERE id <= 5 ORDER BY id");
  Report r;
  r.setDataSet(q);
  r.setMargins(10);
  Band* d = r.detail(100);  // two fit on a page of 277 mm
  d->addDataText("Inicio", {0, 0, 40, 5}, "id")->setPrefix("Início ");
  // The second text sits 94 mm down, near the bottom of the band. Finding both texts of a row on
  // one page shows the band was not split.
  d->addDataText("Fim", {0, 94, 40, 5}, "id")->setPrefix("Fim ");
  const QString pdf = m_dir.filePath("inteiros.pdf");
  r.exportPdf(pdf);
  const PdfProbe p = PdfProbe::read(pdf);
  // Margins of 10 mm leave 297 - 20 = 277 mm; two 100 mm bands take 200 mm and a third would not
  // fit. Five rows therefore need three pages, with id mapped to page (id - 1) / 2: ids 1–2 on
  // page 0, 3–4 on page 1 and 5 on page 2.
  QCOMPARE(p.pageCount, 3);
  for (int id = 1; id <= 5; ++id) {
    const int page = (id - 1) / 2;
    QVERIFY(p.pages[page].contains(QString("Início %1").arg(id)));
    QVERIFY(p.pages[page].contains(QString("Fim %1").arg(id)));
  }
}

void TestReportEngine::subDetailRowsFollowTheirMaster() {
  m_db->exec(
      "CREATE TABLE pedido (id integer PRIMARY KEY, cliente varchar(30));"
      "CREATE TABLE pedido_item (pedido_id integer, seq integer, descricao varchar(30), qtd numeric(10,3));"
      "INSERT INTO pedido VALUES (1, 'Alfa'), (2, 'Beta'), (3, 'Gama');"
      "INSERT INTO pedido_item VALUES (1, 1, 'Parafuso', 10), (1, 2, 'Porca', 2.5), (3, 1, 'Prego', 1000);");
  db::Query* master = open("SELECT id, cliente FROM pedido ORDER BY id", "Q_Pedido");
  db::Query* items =
      open("SELECT seq, descricao, qtd FROM pedido_item WHERE pedido_id = :id ORDER BY seq", "Q_Itens");
  // The query is closed, tied to master and reopened, so :id takes the master's current id and the
  // items follow each order.
  items->close();
  items->setMasterSource(master);
  items->open();

  Report r;
  r.setDataSet(master);
  Band* d = r.detail(7);
  d->addDataText("Cliente", {0, 1, 60, 5}, "cliente")->setPrefix("Pedido de ");
  SubDetail* sub = d->addSubDetail("SubItens", items);
  // Without printIfEmpty, order 2 (Beta), which has no items, prints none of the sub-detail's
  // bands.
  sub->setPrintIfEmpty(false);
  sub->header(5)->addLabel("Cab", {10, 0.5, 40, 4}, "Itens do pedido:");
  // DetailNumber counts the items within each order, which is why Prego is numbered 1 again.
  sub->detail(5)->addSystemData("N", {10, 0.5, 8, 4}, SystemData::DetailNumber);
  sub->detailBand()->addDataText("Desc", {20, 0.5, 40, 4}, "descricao");
  sub->detailBand()->addDataText("Qtd", {60, 0.5, 30, 4}, "qtd", ",0.000")->setAlignment(Qt::AlignRight);
  sub->footer(5)->addLabel("Rod", {10, 0.5, 40, 4}, "Fim dos itens");
  const QString pdf = m_dir.filePath("subdetalhe.pdf");
  r.exportPdf(pdf);

  const QString all = squeezed(PdfProbe::read(pdf).all());
  QVERIFY2(increasing(positions(all, {"Pedido de Alfa", "Itens do pedido:", "1 Parafuso 10,000", "2 Porca 2,500",
                                      "Fim dos itens", "Pedido de Beta", "Pedido de Gama", "1 Prego 1.000,000"})),
           qPrintable(all));
  QCOMPARE(all.count("Itens do pedido:"), 2);  // nothing under the order without items
  // After generation, master is back on its first row.
  QCOMPARE(master->recNo(), 1);

  // Printed even when empty: the heading and one empty line.
  sub->setPrintIfEmpty(true);
  r.exportPdf(pdf);
  const QString again = squeezed(PdfProbe::read(pdf).all());
  // With printIfEmpty, Beta also gets its heading and footer, making three headings.
  QCOMPARE(again.count("Itens do pedido:"), 3);
  QVERIFY(increasing(positions(again, {"Pedido de Beta", "Itens do pedido:", "Fim dos itens", "Pedido de Gama"})));
}

void TestReportEngine::spreadsheetHoldsTheDetailRows() {
  db::Query* q = open("SELECT id, nome, preco, cadastro FROM produto ORDER BY id");
  auto r = listing(q);
  r->setTitle("Produtos");
  const QString xlsx = m_dir.filePath("listagem.xlsx");
  r->exportXlsx(xlsx);

  const QString sheet = unzip(xlsx, "xl/worksheets/sheet1.xml");
  const QString strings = unzip(xlsx, "xl/sharedStrings.xml");
  const QString styles = unzip(xlsx, "xl/styles.xml");
  QVERIFY2(!sheet.isEmpty(), "the file does not open as a workbook");
  QCOMPARE(unzip(xlsx, "xl/workbook.xml").contains("name=\"Produtos\""), true);
  // Captions first, as texts.
  for (const char* c : {"Código", "Nome", "Preço", "Cadastro"}) QVERIFY(strings.contains(QString(">%1<").arg(c)));
  QVERIFY(sheet.contains(QRegularExpression("<c r=\"A1\"[^>]*t=\"s\"")));
  // One row per product; numbers and dates as numbers with their formats.
  QCOMPARE(sheet.count("<row "), 121);
  auto cell = [&](const QString& ref) {
    const auto m = QRegularExpression("<c r=\"" + ref + "\"([^>]*)><v>([^<]*)</v>").match(sheet);
    return m.hasMatch() ? QStringList{m.captured(1), m.captured(2)} : QStringList{};
  };
  QCOMPARE(cell("A11").value(1), QString("10"));
  // Numeric cells carry no t attribute, unlike shared strings, which are marked t="s".
  QVERIFY(!cell("A11").value(0).contains("t="));
  QCOMPARE(cell("C11").value(1).toDouble(), 1234.5);
  QVERIFY(!cell("C11").value(0).contains("t="));
  QCOMPARE(cell("D11").value(1), QString("45302"));  // 11/01/2024 as a spreadsheet date
  QVERIFY(cell("B11").value(0).contains("t=\"s\""));
  // The ",0.00" mask appears in the styles as #,##0.00, and the date mask as dd/mm/yyyy.
  QVERIFY(styles.contains("formatCode=\"#,##0.00\""));
  QVERIFY(styles.contains("formatCode=\"dd/mm/yyyy\""));
}

void TestReportEngine::longTextsAreCutUnlessTheElementSizesItself() {
  db::Query* q = open("SELECT id, nome, preco FROM produto WHERE id = 100");
  Report r;
  r.setDataSet(q);
  Band* d = r.detail(30);
  // A 25 mm label is too narrow for its text, so it is cut; the auto-sized label below grows to
  // show its text whole.
  d->addLabel("Cortado", {0, 0, 25, 5}, "Primeiro-rótulo-comprido");
  d->addLabel("Inteiro", {0, 10, 25, 5}, "Segundo-rótulo-comprido")->setAutoSize(true);
  // A 6 mm field is far narrower than 12.345,00 (100 * 123.45), yet the full number is expected.
  d->addDataText("Numero", {150, 20, 6, 5}, "preco", ",0.00")->setAlignment(Qt::AlignRight);
  const QString pdf = m_dir.filePath("cortes.pdf");
  r.exportPdf(pdf);
  const QString all = PdfProbe::read(pdf).all();
  QVERIFY2(all.contains("Primeiro-r") && !all.contains("Primeiro-rótulo-comprido"), qPrintable(all));
  QVERIFY(all.contains("Segundo-rótulo-comprido"));
  QVERIFY(all.contains("12.345,00"));  // a number is never cut
}

void TestReportEngine::fontsAreAskedForByTheirLiberationNames_data() {
  QTest::addColumn<QString>("family");  // as the report sets it; empty: the elements' default
  QTest::addColumn<QString>("printed");
  QTest::addColumn<QString>("inPdf");   // the font's name in the PDF; empty: not a font the set-up installs
  QTest::newRow("default") << QString() << "Liberation Sans" << "LiberationSans";
  QTest::newRow("Arial") << "Arial" << "Liberation Sans" << "LiberationSans";
  QTest::newRow("Times New Roman") << "Times New Roman" << "Liberation Serif" << "LiberationSerif";
  QTest::newRow("Courier New, any case") << "courier new" << "Liberation Mono" << "LiberationMono";
  QTest::newRow("Liberation Serif") << "Liberation Serif" << "Liberation Serif" << "LiberationSerif";
  QTest::newRow("another family is kept") << "Verdana" << "Verdana" << QString();
}

// Reports print the same on every machine: the office families print with
// the Liberation family of the same widths, installed by the set-up, in the
// pages made and in the PDF written.
void TestReportEngine::fontsAreAskedForByTheirLiberationNames() {
  QFETCH(QString, family);
  QFETCH(QString, printed);
  QFETCH(QString, inPdf);
  // The requested family is mapped without regard to case, and the default element font must map
  // to Liberation Sans.
  QCOMPARE(reportFamily(family.isEmpty() ? defaultFont().family() : family), printed);

  Report r;
  Label* l = r.detail(10)->addLabel("Texto", {0, 0, 100, 5}, "Texto de amostra");
  if (!family.isEmpty()) {
    QFont f = l->font();
    f.setFamily(family);
    l->setFont(f);
  }
  l->setBold(true);
  const auto doc = r.prepare();
  // Only the one label prints, so item 0 is its text.
  QCOMPARE(doc->pages()[0].items.size(), size_t(1));
  const QFont used = doc->fonts()[doc->pages()[0].items[0].font];
  QCOMPARE(used.family(), printed);
  QVERIFY(used.bold());
  // A family outside the mapping is only checked against the family the layout asked for, so it
  // need not be installed.
  if (inPdf.isEmpty()) return;
  // QFontInfo reports the family actually resolved, which differs from the requested one when the
  // font is missing.
  QVERIFY2(QFontInfo(used).family() == printed,
           qPrintable(printed + " is not installed (scripts/deps.sh installs it); found " + QFontInfo(used).family()));
  const QString pdf = m_dir.filePath("fonte.pdf");
  doc->exportPdf(pdf);
  QProcess fonts;
  fonts.start("pdffonts", {pdf});
  QVERIFY(fonts.waitForFinished(30000));
  const QString list = QString::fromUtf8(fonts.readAllStandardOutput());
  // The name begins a line, after a subset's tag ("ABCDEF+") if any.
  const QRegularExpression embedded("^([A-Z]{6}\\+)?" + inPdf + "-Bold\\b", QRegularExpression::MultilineOption);
  QVERIFY2(list.contains(embedded), qPrintable(list));
}

// A text a little wider than its element (as when a wider font prints in
// place of the report's own) is condensed to fit it, in one line or in
// lines of its own when it wraps; one far too wide is still cut.
void TestReportEngine::textsALittleTooWideAreCondensedToFit() {
  const QString word = QStringLiteral("Documentação");
  QFont bold = defaultFont();
  bold.setBold(true);
  // The natural width of the word in the bold default font, the unit from which the element widths
  // below are built.
  const double natural = TextMetrics(bold).width(word);
  const double pad = 0.5;
  Report r;  // no data set: the detail prints once
  r.setMargins(10);
  Band* d = r.detail(40);
  // tight leaves 0.88 of the natural width inside 0.5 mm of padding on each side, so the stretch
  // should come out near 0.88.
  const double tight = natural * 0.88 + 2 * pad;  // the text needs 12 % more
  Label* single = d->addLabel("Titulo", {0, 0, tight, 5}, word);
  Label* wrapped = d->addLabel("Quebra", {0, 10, tight, 10}, word + " curta");
  wrapped->setWordWrap(true);
  // 0.6 of the natural width is too far below it to condense, so this label is cut instead.
  Label* cut = d->addLabel("Cortado", {0, 25, natural * 0.6 + 2 * pad, 5}, word);
  for (Label* l : {single, wrapped, cut}) l->setBold(true);

  const auto doc = r.prepare();
  QCOMPARE(doc->pageCount(), 1);
  std::vector<PageItem> texts;
  for (const PageItem& it : doc->pages()[0].items)
    if (it.kind == PageItem::Text) texts.push_back(it);
  // The four text items are the single line, the wrapped label's two lines and the cut part.
  QCOMPARE(texts.size(), size_t(4));  // Documentação; Documentação, curta; Docum...
  for (int i : {0, 1}) {
    QCOMPARE(texts[i].text, word);
    QVERIFY2(texts[i].stretch < 0.9 && texts[i].stretch > 0.85, qPrintable(QString::number(texts[i].stretch)));
    // A condensed text fills exactly the inner width of its element: tight minus both paddings.
    QVERIFY(qAbs(texts[i].textWidth - (tight - 2 * pad)) < 1e-3);
  }
  QCOMPARE(texts[2].text, QStringLiteral("curta"));
  // "curta" fits on its own line and is not condensed.
  QCOMPARE(texts[2].stretch, 1.0f);
  QVERIFY(word.startsWith(texts[3].text) && texts[3].text.size() < word.size() && !texts[3].text.isEmpty());
  QCOMPARE(texts[3].stretch, 1.0f);

  // The whole word in the PDF, twice (the cut one is a part), and painted
  // inside its element: its ink reaches the right edge but not past it.
  const QString pdf = m_dir.filePath("condensado.pdf");
  doc->exportPdf(pdf);
  const QString all = PdfProbe::read(pdf).all();
  // The cut label holds only a prefix, so the whole word is found exactly twice.
  QCOMPARE(all.count(word), 2);
  QVERIFY(all.contains("curta"));
  const QImage page = doc->renderPage(0, 254);  // ten pixels per millimetre
  // The 10 mm margin plus the element's width, less its right padding.
  const double right = 10 + tight - pad;        // the text's right edge in mm
  // Reports whether any dark pixel lies in a 20 mm wide strip starting at xMm, between topMm and
  // bottomMm.
  const auto inkRightOf = [&](double xMm, double topMm, double bottomMm) {
    for (int y = int(topMm * 10); y < int(bottomMm * 10); ++y)
      for (int x = int(xMm * 10); x < int((xMm + 20) * 10); ++x)
        if (qGray(page.pixel(x, y)) < 128) return true;
    return false;
  };
  // Each top is the 10 mm margin plus the label's own top, 0 mm and 10 mm.
  for (double top : {10.0, 20.0}) {  // the single line; the first wrapped line
    // No ink 0.2 mm past the edge but some within 1.5 mm before it: the text reaches the edge
    // without crossing it.
    QVERIFY2(!inkRightOf(right + 0.2, top, top + 4), qPrintable(QString::number(top)));
    QVERIFY2(inkRightOf(right - 1.5, top, top + 4), qPrintable(QString::number(top)));
  }
}

void TestReportEngine::greyBandsPicturesAndLinesArePainted() {
  Report r;  // no data set: the detail prints once
  r.setMargins(10);
  Band* d = r.detail(30);
  d->setBackgroundColor(QColor(200, 200, 200));
  QImage red(40, 20, QImage::Format_RGB32);
  red.fill(Qt::red);
  Image* pic = d->addImage("Logo", {100, 5, 40, 20}, red);
  pic->setScaling(Image::Stretch);
  d->addShape("Caixa", {150, 5, 30, 20}, Shape::Rectangle)->setFill(QColor(0, 0, 255));
  r.summary(10)->addShape("Linha", {0, 5, 190, 0}, Shape::HorizontalLine)->setLineWidth(2);
  auto doc = r.prepare();
  QCOMPARE(doc->pageCount(), 1);
  const QImage page = doc->renderPage(0, 254);  // ten pixels per millimetre
  // A4 is 210 × 297 mm, which is 2100 × 2970 pixels at ten per millimetre.
  QCOMPARE(page.size(), QSize(2100, 2970));
  auto at = [&](double xMm, double yMm) { return QColor(page.pixel(int(xMm * 10), int(yMm * 10))); };
  QCOMPARE(at(20, 20), QColor(200, 200, 200));  // grey band (10 to 40 mm)
  QCOMPARE(at(20, 39.8), QColor(200, 200, 200));
  // With the 10 mm margin the picture spans 110–150 mm across and 15–35 mm down, and the box
  // starts at 160 mm.
  QCOMPARE(at(120, 25), QColor(Qt::red));      // picture
  QCOMPARE(at(165, 25), QColor(0, 0, 255));    // filled box
  QCOMPARE(at(50, 45), QColor(Qt::black));     // 2 mm line in the summary, at 40 + 5 mm
  // 40.2 mm and 47 mm lie outside the 2 mm line around 45 mm and show white paper, and the
  // detail's grey has stopped at 40 mm.
  QCOMPARE(at(50, 40.2), QColor(Qt::white));
  QCOMPARE(at(50, 47), QColor(Qt::white));
}

void TestReportEngine::failuresRaise() {
  db::Query* q = open("SELECT id, nome, preco, cadastro FROM produto ORDER BY id");
  auto r = listing(q);
  // Writing into a folder that does not exist raises ReportError for both formats, and no partial
  // spreadsheet is left behind.
  QVERIFY_THROWS_EXCEPTION(ReportError, r->exportPdf("/nonexistent-folder/listagem.pdf"));
  QVERIFY_THROWS_EXCEPTION(ReportError, r->exportXlsx("/nonexistent-folder/listagem.xlsx"));
  QVERIFY(!QFile::exists("/nonexistent-folder/listagem.xlsx"));
  // A data text bound to a field the query lacks makes prepare raise with the field's name in the
  // message.
  r->detail()->addDataText("Errado", {150, 0, 20, 4}, "nao_existe");
  try {
    r->prepare();
    QFAIL("a field the data set lacks must raise");
  } catch (const ReportError& e) {
    QVERIFY(QString::fromUtf8(e.what()).contains("nao_existe"));
  }
  // After the failed prepare the report is not left running.
  QVERIFY(!r->isRunning());
}

QTEST_MAIN(TestReportEngine)
#include "tst_report_engine.moc"
