// The preview window: pages made once, the page box and its keys, the page
// buttons, the zoom list and printing.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "framework/printing/TF_Preview.h"
#include "platform/report/Report.h"
#include "platform/report/Viewer.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "tests/platform/report/PdfProbe.h"

using namespace morva;
using morva::report::Viewer;

namespace {

// A report of `pages` pages: a band per page, each starting a new page.
std::unique_ptr<report::Report> pagesReport(int pages, int* generations) {
  auto r = std::make_unique<report::Report>();
  r->setTitle("Teste");
  report::Band* band = r->detail(250);  // no data set: printed once
  band->addLabel("Texto1", {0, 0, 100, 5}, "Página de teste 1");
  for (int i = 2; i <= pages; ++i) {
    band = band->addChildBand(QString("Pagina%1").arg(i), 250);
    band->setForceNewPage(true);
    band->addLabel(QString("Texto%1").arg(i), {0, 0, 100, 5}, QString("Página de teste %1").arg(i));
  }
  r->pageFooter(8)->addSystemData("Pag", {150, 2, 40, 4}, report::SystemData::PageNumberOfCount, "Página: ");
  r->beforePrint = [generations](report::Report&) { ++*generations; };
  return r;
}

void key(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(w, k, m); }

}  // namespace

class TestPreview : public QObject {
  Q_OBJECT
private slots:
  void init();
  void cleanup();

  void pagesAreMadeOnceWhenThePageBoxGetsTheFocus();
  void pageBoxKeys();
  void pageButtonsAndTypedPage();
  void zoomList_data();
  void zoomList();
  void printsThroughThePrinterDialog();

private:
  std::unique_ptr<report::Report> m_report;
  std::unique_ptr<TF_Preview> m_preview;
  int m_generations = 0;
};

void TestPreview::init() {
  m_generations = 0;
  m_report = pagesReport(5, &m_generations);
  m_preview = std::make_unique<TF_Preview>();
  m_preview->resize(800, 600);
  m_preview->setReport(m_report.get());
  m_preview->show();
  QVERIFY(QTest::qWaitForWindowActive(m_preview.get()));
}

void TestPreview::cleanup() {
  m_preview.reset();
  m_report.reset();
}

void TestPreview::pagesAreMadeOnceWhenThePageBoxGetsTheFocus() {
  TF_Preview& p = *m_preview;
  QCOMPARE(QApplication::focusWidget(), p.NumEdit1);
  QVERIFY(p.Executed);
  QCOMPARE(m_generations, 1);
  QCOMPARE(p.ppViewer1->pageCount(), 5);
  QCOMPARE(p.NumEdit1->text(), QString("1"));
  QCOMPARE(p.L_Status->text(), QString("Página 1 de 5"));
  QCOMPARE(p.AdrockComboBox1->currentText(), QString("Largura da Página"));
  QCOMPARE(p.ppViewer1->zoomMode(), Viewer::PageWidth);
  QCOMPARE(p.windowTitle(), QString("Visualização"));

  // Focus leaving and coming back does not make the pages again.
  p.AdrockComboBox1->setFocus();
  p.NumEdit1->setFocus();
  key(p.NumEdit1, Qt::Key_End, Qt::ControlModifier);
  QCOMPARE(m_generations, 1);

  // What the viewer shows is the page: the white paper and its text.
  const QImage shown = p.ppViewer1->pageImage();
  QVERIFY(!shown.isNull());
  QCOMPARE(QColor(shown.pixel(5, 5)), QColor(Qt::white));
}

void TestPreview::pageBoxKeys() {
  TF_Preview& p = *m_preview;
  Viewer* v = p.ppViewer1;
  QWidget* box = p.NumEdit1;
  QVERIFY(v->verticalScrollBar()->maximum() > 0);  // the page is taller than the window at page width

  key(box, Qt::Key_End, Qt::ControlModifier);
  QCOMPARE(v->pageNumber(), 5);
  QCOMPARE(p.NumEdit1->text(), QString("5"));
  QCOMPARE(p.L_Status->text(), QString("Página 5 de 5"));

  key(box, Qt::Key_Home, Qt::ControlModifier);
  QCOMPARE(v->pageNumber(), 1);
  QVERIFY(v->atTop());

  // End shows the bottom of the same page; Home its top.
  key(box, Qt::Key_End);
  QCOMPARE(v->pageNumber(), 1);
  QVERIFY(v->atBottom());
  QCOMPARE(p.NumEdit1->text(), QString("1"));
  key(box, Qt::Key_Home);
  QVERIFY(v->atTop());

  // Down and Up move one step, Page Down ten.
  const int step = v->verticalScrollBar()->singleStep();
  key(box, Qt::Key_Down);
  QCOMPARE(v->verticalScrollBar()->value(), step);
  key(box, Qt::Key_Up);
  QVERIFY(v->atTop());
  key(box, Qt::Key_PageDown);
  QCOMPARE(v->verticalScrollBar()->value(), std::min(10 * step, v->verticalScrollBar()->maximum()));
  QCOMPARE(v->pageNumber(), 1);

  // Page Down at the bottom goes to the next page's top; Page Up at the top
  // to the previous page's bottom.
  key(box, Qt::Key_End);
  key(box, Qt::Key_PageDown);
  QCOMPARE(v->pageNumber(), 2);
  QVERIFY(v->atTop());
  QCOMPARE(p.NumEdit1->text(), QString("2"));
  key(box, Qt::Key_PageUp);
  QCOMPARE(v->pageNumber(), 1);
  QVERIFY(v->atBottom());
  key(box, Qt::Key_PageUp);
  QCOMPARE(v->pageNumber(), 1);
  QVERIFY(!v->atBottom());

  // Left and Right scroll sideways when the page is wider than the window.
  p.AdrockComboBox1->setCurrentIndex(p.AdrockComboBox1->findText("150%"));
  p.AdrockComboBox1Change();
  key(box, Qt::Key_Right);
  QCOMPARE(v->horizontalScrollBar()->value(), v->horizontalScrollBar()->singleStep());
  key(box, Qt::Key_Left);
  QCOMPARE(v->horizontalScrollBar()->value(), 0);
}

void TestPreview::pageButtonsAndTypedPage() {
  TF_Preview& p = *m_preview;
  Viewer* v = p.ppViewer1;
  QTest::mouseClick(p.SpeedButton6, Qt::LeftButton);
  QCOMPARE(v->pageNumber(), 5);
  QTest::mouseClick(p.SpeedButton4, Qt::LeftButton);
  QCOMPARE(v->pageNumber(), 4);
  QTest::mouseClick(p.SpeedButton3, Qt::LeftButton);
  QCOMPARE(v->pageNumber(), 1);
  QTest::mouseClick(p.SpeedButton5, Qt::LeftButton);
  QCOMPARE(v->pageNumber(), 2);
  QCOMPARE(p.NumEdit1->text(), QString("2"));

  // A page typed in the box: Enter goes there; a page beyond the last goes
  // to the last.
  p.NumEdit1->setFocus();
  p.NumEdit1->selectAll();
  QTest::keyClicks(p.NumEdit1, "3");
  key(p.NumEdit1, Qt::Key_Return);
  QCOMPARE(v->pageNumber(), 3);
  p.NumEdit1->selectAll();
  QTest::keyClicks(p.NumEdit1, "99");
  p.AdrockComboBox1->setFocus();  // leaving the box goes to the page typed
  QCOMPARE(v->pageNumber(), 5);
  QCOMPARE(p.NumEdit1->text(), QString("5"));
}

void TestPreview::zoomList_data() {
  QTest::addColumn<QString>("entry");
  QTest::addColumn<int>("mode");
  QTest::addColumn<int>("percent");  // -1: fits the window
  QTest::newRow("page width") << "Largura da Página" << int(Viewer::PageWidth) << -1;
  QTest::newRow("whole page") << "Página Inteira" << int(Viewer::WholePage) << -1;
  QTest::newRow("normal size") << "Tamanho Normal" << int(Viewer::Percentage) << 100;
  QTest::newRow("10%") << "10%" << int(Viewer::Percentage) << 10;
  QTest::newRow("75%") << "75%" << int(Viewer::Percentage) << 75;
  QTest::newRow("150%") << "150%" << int(Viewer::Percentage) << 150;
}

void TestPreview::zoomList() {
  QFETCH(QString, entry);
  QFETCH(int, mode);
  QFETCH(int, percent);
  TF_Preview& p = *m_preview;
  QCOMPARE(p.AdrockComboBox1->count(), 9);
  p.AdrockComboBox1->setFocus();
  p.AdrockComboBox1->setCurrentIndex(p.AdrockComboBox1->findText(entry));
  emit p.AdrockComboBox1->activated(p.AdrockComboBox1->currentIndex());
  QCOMPARE(int(p.ppViewer1->zoomMode()), mode);
  if (percent > 0) QCOMPARE(p.ppViewer1->zoomPercent(), percent);
  QCOMPARE(QApplication::focusWidget(), p.NumEdit1);  // the focus returns to the page box
  if (mode == Viewer::WholePage) QCOMPARE(p.ppViewer1->verticalScrollBar()->maximum(), 0);
  if (mode == Viewer::PageWidth) QVERIFY(p.ppViewer1->horizontalScrollBar()->maximum() == 0);
}

void TestPreview::printsThroughThePrinterDialog() {
  ui::testing::ScriptedDialogService dialogs;
  QTemporaryDir dir;
  TF_Preview& p = *m_preview;
  p.printer()->setOutputFormat(QPrinter::PdfFormat);
  const QString file = dir.filePath("impresso.pdf");
  p.printer()->setOutputFileName(file);

  dialogs.answerPrinter(false);
  QTest::mouseClick(p.B_Imprime, Qt::LeftButton);
  QVERIFY(!QFile::exists(file));

  dialogs.answerPrinter(true);
  p.Imprime1->trigger();
  QCOMPARE(dialogs.dialogs().size(), 2);
  QVERIFY(dialogs.problems().isEmpty());
  const test::PdfProbe probe = test::PdfProbe::read(file);
  QVERIFY2(probe.error.isEmpty(), qPrintable(probe.error));
  QCOMPARE(probe.pageCount, 5);
  QVERIFY(probe.pages[3].contains("Página de teste 4"));
  QVERIFY(probe.pages[3].contains("Página: 4 de 5"));
  QCOMPARE(m_generations, 1);
}

QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
