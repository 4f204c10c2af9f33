// The grid listing and the report templates, checked through the PDF they
// make from a real grid over a real data set.
#include <QBuffer>
#include <QHeaderView>
#include <QLocale>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "framework/printing/TF_Listagem.h"
#include "platform/db/Query.h"
#include "platform/ui/grid/GridAdapter.h"
#include "tests/common/TestDatabase.h"
#include "tests/platform/report/PdfProbe.h"

using namespace morva;
using morva::test::PdfProbe;
using morva::test::squeezed;
using morva::test::TestDatabase;

namespace {

// Sixty rows, g = 1 to 60, with every column worked out from g so that any printed row can be
// predicted. For g = 7: preco 10.5, quantidade 14, total 21001.75, cadastro 2024-03-08, oculto 49.
// The GRANT lets the non-owner connection opened in init() read the table.
const char* kMateriais =
    "CREATE TABLE material_lista (codigo integer, descricao varchar(60), unidade varchar(5), grupo varchar(30),"
    " familia varchar(30), preco numeric(14,5), quantidade numeric(14,3), total numeric(14,2), cadastro date,"
    " fornecedor varchar(40), marca varchar(30), oculto integer);"
    "INSERT INTO material_lista SELECT g, 'Material número ' || g, 'UN', 'Grupo ' || (g % 3), 'Família ' || (g % 4),"
    " g * 1.5, g * 2, g * 3000.25, DATE '2024-03-01' + g, 'FORN-' || g, 'MARCA-' || g, g * 7"
    " FROM generate_series(1, 60) g;"
    "GRANT SELECT ON material_lista TO morva_user;";

// One grid column as the tests describe it. field is the data-set field, title is the header
// caption and width is the grid column width in pixels, which decides what fits the page.
struct Col {
  const char* field;
  const char* title;
  int width;
  const char* format = "";  // the column's display format, as screens give it
};

// Makes a solid-colour 90 x 30 PNG. The tests store it as the company logo, so that one pixel of
// the rendered page shows which picture was printed.
QByteArray png(const QColor& colour) {
  QImage img(90, 30, QImage::Format_RGB32);
  img.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  img.save(&buffer, "PNG");
  return bytes;
}

}  // namespace

// Each test gets a fresh database, connection and open query from init(). cleanup() tears them
// down, and m_dir collects the PDFs the tests export.
class TestListagem : public QObject {
  Q_OBJECT
private slots:
  // pt-BR is the default locale so that the asserted strings use its formats: "21.001,75" for
  // numbers and "08/03/2024" for dates.
  void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
  void init();
  void cleanup();

  void wideGridTurnsLandscapeAndDropsWhatDoesNotFit();
  void narrowGridStaysPortrait();
  void columnsAndAlignmentByGeneration_data();
  void columnsAndAlignmentByGeneration();
  void gridWithoutDataSetMakesNothing();
  void companyLogoLoadsOncePerReport();

private:
  QTableView* grid(const QList<Col>& cols);

  std::unique_ptr<TestDatabase> m_db;
  std::unique_ptr<db::Connection> m_conn;
  std::unique_ptr<db::Query> m_query;
  std::unique_ptr<QTableView> m_view;
  QTemporaryDir m_dir;
};

void TestListagem::init() {
  m_db = std::make_unique<TestDatabase>();
  // Without a database every check would be meaningless, so the test stops here with the
  // database's own error.
  if (!m_db->isValid()) QFAIL(qPrintable(m_db->error()));
  m_db->exec(kMateriais);
  m_conn = m_db->connect(QStringLiteral("comprador1"));
  m_query = std::make_unique<db::Query>();
  m_query->setObjectName("Q_Maintable");
  m_query->setConnection(m_conn.get());
  m_query->setSqlText("SELECT * FROM material_lista ORDER BY codigo");
  // The query is open before any grid is built, so grid() binds the adapter to rows that are
  // already loaded.
  m_query->open();
}

// The view goes first because its adapter refers to the query. The alias is dropped before the
// connection is destroyed, so a test that stopped before its own unregisterAlias does not leave
// "Data_Base" naming a dead connection.
void TestListagem::cleanup() {
  m_view.reset();
  m_query.reset();
  db::Connection::unregisterAlias("Data_Base");
  m_conn.reset();
  m_db.reset();
}

// Rebuilds the grid on each call and keeps it in m_view. The adapter is created with the view as
// parent, so later code finds it with findChild.
QTableView* TestListagem::grid(const QList<Col>& cols) {
  m_view = std::make_unique<QTableView>();
  m_view->setObjectName("Grid");
  auto* adapter = new ui::GridAdapter(m_view.get(), m_query.get());
  for (const Col& c : cols) {
    const QString title = QString::fromUtf8(c.title);
    // The title is captured by value, so the header lambda does not depend on the Col list
    // outliving this call.
    ui::GridColumn& column = adapter->addColumn(c.field, [title] { return title; });
    column.width = c.width;
    column.displayFormat = QString::fromLatin1(c.format);
  }
  // refresh() applies the columns just added. Without it the view would not yet show them to
  // CriaRelatorio.
  adapter->refresh();
  return m_view.get();
}

void TestListagem::wideGridTurnsLandscapeAndDropsWhatDoesNotFit() {
  // 960 px of columns (254 mm) do not fit the portrait page (190 mm) but fit
  // the landscape one (277 mm = 1047 px); the last two would end beyond it.
  QTableView* g = grid({{"codigo", "Código", 60}, {"descricao", "Descrição", 250}, {"unidade", "Und", 50},
                        {"grupo", "Grupo", 120}, {"familia", "Família", 120}, {"preco", "Preço", 90, ",0.00000"},
                        {"quantidade", "Quantidade", 90, ",0.000"}, {"total", "Total", 100, ",0.00"}, {"cadastro", "Cadastro", 80},
                        {"fornecedor", "Fornecedor", 150}, {"marca", "Marca", 100}});
  TF_Listagem5 report;
  report.CriaRelatorio(g);
  // The title is set after CriaRelatorio and before export, so the label text is printed as set
  // here.
  report.QRLabel1->setText("Listagem " + QString("Materiais"));
  QVERIFY(report.isLandscape());
  // The footer's date and page number follow the page's right edge.
  QCOMPARE(report.QRLabel6->left(), 155.0 + 87.0);
  QCOMPARE(report.QRSysData2->left(), 168.0 + 87.0);
  QCOMPARE(report.QRLabel4->left(), 0.0);

  const QString pdf = m_dir.filePath("listagem.pdf");
  report.exportPdf(pdf);
  const PdfProbe p = PdfProbe::read(pdf);
  QVERIFY2(p.error.isEmpty(), qPrintable(p.error));
  QVERIFY(p.landscape());
  // Sixty detail rows do not fit one landscape page, so at least one page break, and with it the
  // repeated header and footer, gets checked.
  QVERIFY(p.pageCount >= 2);
  // Captures the number that ends each page's squeezed text, which is the footer's page number, to
  // match against the page index + 1.
  const QRegularExpression pageNo("Página:\\s+(\\d+)\\s*$");
  for (int i = 0; i < p.pageCount; ++i) {
    const QString page = squeezed(p.pages[i]);
    QVERIFY(page.contains("Listagem Materiais"));
    QVERIFY2(page.contains("Código Descrição Und Grupo Família Preço Quantidade Total Cadastro"), qPrintable(page));
    QVERIFY(!page.contains("Fornecedor") && !page.contains("Marca"));
    QCOMPARE(pageNo.match(page.trimmed()).captured(1), QString::number(i + 1));
    QVERIFY(page.contains("MORVA - Sistemas Corporativos") && page.contains("Emissão:"));
  }
  const QString all = squeezed(p.all());
  for (int i = 1; i <= 60; ++i) QVERIFY(all.contains(QString("Material número %1 UN").arg(i)));
  // Row 7 through the formats: 7 × 1.5 gives "10,50000" with ",0.00000", 14 gives "14,000", 7 ×
  // 3000.25 gives "21.001,75", and 2024-03-01 + 7 days gives "08/03/2024".
  QVERIFY(all.contains("7 Material número 7 UN Grupo 1 Família 3 10,50000 14,000 21.001,75 08/03/2024"));
  // Dropped columns lose their values as well as their headers.
  QVERIFY(!all.contains("FORN-") && !all.contains("MARCA-"));
}

void TestListagem::narrowGridStaysPortrait() {
  // 410 px is about 108 mm, within the 190 mm portrait width, so the footer stays at its design
  // position of 155.
  QTableView* g = grid({{"codigo", "Código", 60}, {"descricao", "Descrição", 250}, {"total", "Total", 100, ",0.00"}});
  TF_Listagem report;
  report.CriaRelatorio(g);
  QVERIFY(!report.isLandscape());
  QCOMPARE(report.QRLabel6->left(), 155.0);
  const QString pdf = m_dir.filePath("estreita.pdf");
  report.exportPdf(pdf);
  const PdfProbe p = PdfProbe::read(pdf);
  QVERIFY(!p.landscape());
  QVERIFY(squeezed(p.pages.value(0)).contains("Código Descrição Total"));
  // Last row: 60 × 3000.25 = 180015.00, printed as "180.015,00".
  QVERIFY(squeezed(p.all()).contains("60 Material número 60 180.015,00"));
}

// Each row pairs a report generation and grid kind with the captions and alignments expected.
// Generation 2 leaves out the hidden column, centres every header and aligns data by type. The
// generation 5 table grid keeps Oculto and prints Descrição left-aligned despite the grid's
// centring. The other two kinds leave out Oculto and right-align everything.
void TestListagem::columnsAndAlignmentByGeneration_data() {
  QTest::addColumn<int>("generation");
  QTest::addColumn<int>("kind");
  QTest::addColumn<QStringList>("captions");
  QTest::addColumn<QList<int>>("headerAlign");
  QTest::addColumn<QList<int>>("dataAlign");
  // Alignments are compared as plain ints of the horizontal flags, so vertical flags set by the
  // report do not affect the comparison.
  const int L = Qt::AlignLeft, R = Qt::AlignRight, C = Qt::AlignHCenter;
  // Columns: Código (integer), Descrição (text, centred in the grid), Oculto
  // (integer, hidden), Cadastro (date).
  QTest::newRow("generation 2 table grid")
      << 2 << int(GridKind::TableGrid) << QStringList{"Código", "Descrição", "Cadastro"} << QList<int>{C, C, C}
      << QList<int>{R, C, L};
  QTest::newRow("generation 5 table grid")
      << 5 << int(GridKind::TableGrid) << QStringList{"Código", "Descrição", "Oculto", "Cadastro"}
      << QList<int>{R, L, R, L} << QList<int>{R, L, R, L};
  QTest::newRow("generation 5 table view") << 5 << int(GridKind::TableView)
                                           << QStringList{"Código", "Descrição", "Cadastro"} << QList<int>{R, R, R}
                                           << QList<int>{R, R, R};
  QTest::newRow("generation 5 banded view") << 5 << int(GridKind::BandedTableView)
                                            << QStringList{"Código", "Descrição", "Cadastro"}
                                            << QList<int>{R, R, R} << QList<int>{R, R, R};
}

void TestListagem::columnsAndAlignmentByGeneration() {
  QFETCH(int, generation);
  QFETCH(int, kind);
  QFETCH(QStringList, captions);
  QFETCH(QList<int>, headerAlign);
  QFETCH(QList<int>, dataAlign);
  QTableView* g = grid({{"codigo", "Código", 60}, {"descricao", "Descrição", 200}, {"oculto", "Oculto", 60},
                        {"cadastro", "Cadastro", 80}});
  // The adapter made by grid() is a child of the view. Its column settings are changed here, and
  // refresh() then applies them before the report reads the grid.
  auto* adapter = g->findChild<ui::GridAdapter*>();
  adapter->column(1).alignment = Qt::AlignHCenter;
  adapter->column(2).visible = false;
  adapter->refresh();

  // Both report classes are held through the common base so that the checks below read
  // columnHeader() and detail() the same way.
  std::unique_ptr<TF_Relatorio_Default> report;
  if (generation == 2) {
    auto* r = new TF_Listagem;
    r->CriaRelatorio(g);
    report.reset(r);
  } else {
    auto* r = new TF_Listagem5;
    // Only the generation 5 report takes the grid kind; generation 2 builds from the view alone.
    r->CriaRelatorio(g, GridKind(kind));
    report.reset(r);
  }
  QStringList printed;
  QList<int> ha, da;
  // Every column-header element is expected to be a label, and its caption and horizontal
  // alignment are collected in print order.
  for (report::Element* e : report->columnHeader()->elements()) {
    auto* l = qobject_cast<report::Label*>(e);
    printed << l->text();
    ha << int(l->alignment() & Qt::AlignHorizontal_Mask);
  }
  for (report::Element* e : report->detail()->elements())
    da << int(static_cast<report::TextElement*>(e)->alignment() & Qt::AlignHorizontal_Mask);
  QCOMPARE(printed, captions);
  QCOMPARE(ha, headerAlign);
  QCOMPARE(da, dataAlign);

  // The hidden column's values print only where its column is listed.
  const QString pdf = m_dir.filePath("alinhamento.pdf");
  report->exportPdf(pdf);
  const QString all = squeezed(PdfProbe::read(pdf).all());
  // Row 9 has oculto 9 × 7 = 63 and cadastro 2024-03-10. The string "… 9 63 10/03/2024" can only
  // appear when the Oculto column sits between Descrição and Cadastro.
  QCOMPARE(all.contains("Material número 9 63 10/03/2024"), captions.contains("Oculto"));
  QVERIFY(all.contains("Material número 9"));
}

// Neither a view without an adapter nor a null pointer gives the report a data set, and a second
// call does not change that. The report stays empty and in portrait.
void TestListagem::gridWithoutDataSetMakesNothing() {
  QTableView plain;
  TF_Listagem report;
  report.CriaRelatorio(&plain);
  report.CriaRelatorio(nullptr);
  QVERIFY(report.dataSet() == nullptr);
  QVERIFY(report.columnHeader()->elements().isEmpty());
  QVERIFY(report.detail()->elements().isEmpty());
  QVERIFY(!report.isLandscape());
}

void TestListagem::companyLogoLoadsOncePerReport() {
  // The logo of the session's company, read through the module's connection.
  db::Connection::registerAlias("Data_Base", m_conn.get());
  // The logo is looked up for the company chosen on the session, so company 1 is set before any
  // report reads it.
  m_conn->execute("CALL pkg_morva.set_empresa(1)");
  // The PNG is stored as bytea through hex, so the logo column holds exactly the bytes png() made.
  auto setLogo = [&](const QColor& c) {
    m_db->exec(QString("UPDATE morva_fis.empresa SET logotipo = decode('%1', 'hex') WHERE codigo_empresa = 1")
                   .arg(QString::fromLatin1(png(c).toHex())));
  };
  // The logo box is 45 x 15 mm at the page's top-left margin (10 mm).
  auto logoColour = [](report::Report& r) {
    // Renders the first page and samples a point that lies inside the logo box.
    const QImage page = r.prepare()->renderPage(0, 254);
    return QColor(page.pixel(300, 170));
  };
  setLogo(Qt::red);
  TF_Relatorio_Default5 report;
  QImage design(90, 30, QImage::Format_RGB32);
  design.fill(Qt::green);
  report.QRImage1->setImage(design);
  // The company logo replaces the green design picture. The tag of 1 left on the image shows it
  // was loaded.
  QCOMPARE(logoColour(report), QColor(Qt::red));
  QCOMPARE(report.QRImage1->tag(), 1);
  setLogo(Qt::blue);
  QCOMPARE(logoColour(report), QColor(Qt::red));  // not read again for this report

  // A new report object reads the logo again and so sees the blue one stored in between.
  TF_Relatorio_Default fresh;
  QCOMPARE(logoColour(fresh), QColor(Qt::blue));

  // A company without a logo (or a failure) leaves the design picture.
  m_db->exec("UPDATE morva_fis.empresa SET logotipo = NULL WHERE codigo_empresa = 1");
  TF_Relatorio_Default withoutLogo;
  withoutLogo.QRImage1->setImage(design);
  QCOMPARE(logoColour(withoutLogo), QColor(Qt::green));
  // With the alias gone the logo cannot be read, and the report falls back to its design picture
  // even though a red logo is stored.
  db::Connection::unregisterAlias("Data_Base");
  setLogo(Qt::red);
  TF_Relatorio_Default noConnection;
  noConnection.QRImage1->setImage(design);
  QCOMPARE(logoColour(noConnection), QColor(Qt::green));
}

QTEST_MAIN(TestListagem)
#include "tst_listagem.moc"
