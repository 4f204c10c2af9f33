// The printed list of accounting inconsistencies: B_Imprime of the list prints
// "Relação Inconsistências Contabilização" on the printer the user confirms;
// the printer here is a PDF file, read back with pdftotext.
#include <QDate>
#include <QPrinter>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "framework/accounting/InconsistenciaReport.h"
#include "framework/accounting/TF_ProcessarContabilizacaoInconsistencia.h"
#include "boundary/shared/SharedRoutines.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "tests/common/TestDatabase.h"
#include "tests/platform/report/PdfProbe.h"

using morva::test::PdfProbe;
using morva::test::squeezed;

namespace {

// The scripted dialogs, whose printer dialog turns whatever printer it is
// given into a PDF file, confirmed or not.
class PdfPrinterDialogs : public morva::ui::testing::ScriptedDialogService {
public:
  explicit PdfPrinterDialogs(const QString& path) : m_path(path) {}
  bool printerSetup(QPrinter* printer) override {
    const bool accepted = ScriptedDialogService::printerSetup(printer);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(m_path);
    return accepted;
  }

private:
  QString m_path;
};

// Words "<prefix>0001" ... numbered, joined by blanks: a text whose every
// part can be found again in the printed page, in order.
QStringList numberedWords(const QString& prefix, int count) {
  QStringList words;
  for (int i = 1; i <= count; ++i) words << prefix + QString::number(i).rightJustified(4, u'0');
  return words;
}

// Where the words occur one after the other in text, starting at `from`:
// the position after the last one, or -1 (and the word missing in `missing`).
qsizetype findInOrder(const QString& text, const QStringList& words, qsizetype from, QString* missing) {
  for (const QString& w : words) {
    const qsizetype at = text.indexOf(w, from);
    if (at < 0) {
      *missing = w;
      return -1;
    }
    from = at + w.size();
  }
  return from;
}

QString today() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }

}  // namespace

class TestInconsistenciaReport : public QObject {
  Q_OBJECT
  std::unique_ptr<morva::test::TestDatabase> m_db;
  std::unique_ptr<morva::db::Connection> m_conn;
  QTemporaryDir m_dir;

  // Inserts one inconsistency (fixture texts, quoted as SQL literals).
  void insert(int empresa, const QString& data, const QString& chave, const QString& especie,
              const QString& documento, const QString& descricao) {
    const auto lit = [](QString s) { return "'" + s.replace("'", "''") + "'"; };
    m_db->exec(QStringLiteral("INSERT INTO morva_fis.inconsistencia_contabilizacao "
                              "(codigo_empresa, data, chave, especie, documento, descricao_erro) "
                              "VALUES (%1, TIMESTAMP %2, %3, %4, %5, %6)")
                   .arg(empresa)
                   .arg(lit(data), lit(chave), lit(especie), lit(documento), lit(descricao)));
  }

  // The list with its rows, printed with B_Imprime on the PDF printer; also
  // what the dialog service was asked.
  struct Printed {
    PdfProbe pdf;
    QList<morva::ui::testing::RecordedDialog> dialogs;
  };
  Printed printWithButton(const QString& pdf) {
    TF_ProcessarContabilizacaoInconsistencia form;
    form.Q_Inconsistencia->open();
    PdfPrinterDialogs dialogs(pdf);
    dialogs.answerPrinter(true);
    form.findChild<QToolButton*>("B_Imprime")->click();
    return {PdfProbe::read(pdf), dialogs.dialogs()};
  }

private slots:
  void initTestCase() {
    QVERIFY(m_dir.isValid());
    morva::framework::installInconsistenciaPrinting();
  }
  void cleanupTestCase() { TF_ProcessarContabilizacaoInconsistencia::setPrintHandler({}); }

  void init() {
    m_db = std::make_unique<morva::test::TestDatabase>();
    if (!m_db->isValid()) QFAIL(qPrintable(m_db->error()));
    m_conn = m_db->connect("comprador1");
    m_conn->execute("CALL pkg_morva.set_empresa(1)");
    morva::db::Connection::registerAlias(morva::kDatabaseAlias, m_conn.get());
  }
  void cleanup() {
    morva::db::Connection::unregisterAlias(morva::kDatabaseAlias);
    m_conn.reset();
    m_db.reset();
  }

  // One page: the header with company and period, the column heads, every
  // row in the list's order (by date) and the whole error text, well past the
  // 250 characters the grid shows, and the footer.
  void printsTheListOnThePrinter() {
    const QStringList longWords = numberedWords("conta", 60);  // 599 characters
    insert(2, "2026-03-02 10:00:00", "NF 77", "NFE", "77", "Conta sem centro de custo");
    insert(1, "2026-03-01 08:30:00", "NF 12", "NFE", "12", "Conta contábil inativa");
    insert(1, "2026-03-03 00:00:00", "CT 5", "CTE", "5001", longWords.join(' '));

    const QString pdf = m_dir.filePath("lista.pdf");
    const Printed printed = printWithButton(pdf);
    // The printer dialog only: no message, no preview.
    QCOMPARE(printed.dialogs.size(), 1);
    QCOMPARE(printed.dialogs[0].type, morva::ui::testing::DialogType::Printer);
    const PdfProbe& p = printed.pdf;
    QVERIFY2(p.error.isEmpty(), qPrintable(p.error));
    QCOMPARE(p.pageCount, 1);
    QVERIFY(!p.landscape());
    QCOMPARE(qRound(p.pageSizePt.width()), 595);  // A4
    QCOMPARE(qRound(p.pageSizePt.height()), 842);

    const QString text = squeezed(p.all());
    QVERIFY(text.contains("Relação Inconsistências Contabilização"));
    QVERIFY(text.contains("Empresa: MORVA ALIMENTOS S.A."));
    QVERIFY2(text.contains("Período: " + today() + " a " + today()), qPrintable(text));
    QVERIFY(text.contains("Empresa Data Chave Espécie Documento Descrição"));

    const qsizetype first = text.indexOf("1 01/03/2026 08:30:00 NF 12 NFE 12 Conta contábil inativa");
    const qsizetype second = text.indexOf("2 02/03/2026 10:00:00 NF 77 NFE 77 Conta sem centro de custo");
    const qsizetype third = text.indexOf("1 03/03/2026 CT 5 CTE 5001 conta0001");
    QVERIFY2(first >= 0 && second > first && third > second, qPrintable(text));
    QString missing;
    const qsizetype memoEnd = findInOrder(text, longWords, third, &missing);
    QVERIFY2(memoEnd > 0, qPrintable("missing from the description: " + missing + "\n" + text));

    QVERIFY(text.contains("Morva - Sistemas Corporativos - RB"));
    QVERIFY(text.contains("Emissão: " + today()));
    QVERIFY(text.contains("Pag.: 1"));
  }

  // An error text of 4000 characters is longer than a page: it continues on
  // the next page, which repeats the header and the column heads, and the
  // rows after it follow.
  void aDescriptionLongerThanAPageContinuesOnTheNext() {
    QStringList words = numberedWords("p", 800);
    QString longText = words.join(' ').left(4000);
    longText = longText.left(longText.lastIndexOf(' '));
    words = longText.split(' ');
    insert(1, "2026-03-01 08:00:00", "NF 1", "NFE", "1", longText);
    insert(1, "2026-03-05 09:00:00", "NF 99", "NFE", "99", "Depois do texto longo");

    const Printed printed = printWithButton(m_dir.filePath("longa.pdf"));
    QCOMPARE(printed.dialogs.size(), 1);
    const PdfProbe& p = printed.pdf;
    QVERIFY2(p.error.isEmpty(), qPrintable(p.error));
    QVERIFY2(p.pageCount >= 2, qPrintable(QString::number(p.pageCount)));
    QCOMPARE(p.pages.size(), p.pageCount);

    const QString text = squeezed(p.all());
    QString missing;
    const qsizetype memoEnd = findInOrder(text, words, 0, &missing);
    QVERIFY2(memoEnd > 0, qPrintable("missing from the description: " + missing));
    QVERIFY(text.indexOf("NF 99 NFE 99 Depois do texto longo") > memoEnd);

    for (int i = 0; i < p.pageCount; ++i) {
      const QString page = squeezed(p.pages[i]);
      QVERIFY2(page.contains("Relação Inconsistências Contabilização"), qPrintable(page));
      QVERIFY(page.contains("Empresa: MORVA ALIMENTOS S.A."));
      QVERIFY(page.contains("Empresa Data Chave Espécie Documento Descrição"));
      QVERIFY(page.contains("Pag.: " + QString::number(i + 1)));
    }
  }

  // Cancelling the printer dialog prints nothing.
  void cancellingThePrinterDialogPrintsNothing() {
    insert(1, "2026-03-01 08:30:00", "NF 12", "NFE", "12", "Conta contábil inativa");
    TF_ProcessarContabilizacaoInconsistencia form;
    form.Q_Inconsistencia->open();
    const QString pdf = m_dir.filePath("cancelada.pdf");
    PdfPrinterDialogs dialogs(pdf);
    dialogs.answerPrinter(false);
    form.findChild<QToolButton*>("B_Imprime")->click();
    QCOMPARE(dialogs.dialogs().size(), 1);
    QVERIFY(!QFile::exists(pdf));
  }

  // The page keeps its margins: nothing is printed right of 6.35 mm from the
  // right edge or in the 19.05 mm at the bottom; the page number ends at the
  // right margin and the footer sits on the bottom margin.
  void thePageKeepsItsMargins() {
    insert(1, "2026-03-01 08:30:00", "NF 12", "NFE", "12", "Conta contábil inativa");
    TF_ProcessarContabilizacaoInconsistencia form;
    form.Q_Inconsistencia->open();
    morva::framework::InconsistenciaReport report(form);
    const auto doc = report.prepare();
    QCOMPARE(doc->pageCount(), 1);
    QCOMPARE(doc->pageSize(), QSizeF(210, 297));
    const double right = 210 - 6.35, bottom = 297 - 19.05;
    double rightmost = 0, lowest = 0, pageNumberRight = 0;
    for (const auto& item : doc->pages()[0].items) {
      if (item.kind != morva::report::PageItem::Text) continue;
      const double itemRight = (item.align & Qt::AlignRight) ? item.rect.right() : item.rect.left() + item.textWidth;
      rightmost = std::max(rightmost, itemRight);
      lowest = std::max(lowest, item.rect.bottom());
      if (item.deferred == morva::report::PageItem::PageNumber) pageNumberRight = itemRight;
    }
    QVERIFY2(rightmost <= right + 0.01, qPrintable(QString::number(rightmost)));
    QVERIFY2(qAbs(pageNumberRight - right) < 1,  // less the text's padding
             qPrintable(QString::number(pageNumberRight)));
    QVERIFY2(lowest <= bottom + 0.01 && lowest > bottom - 8, qPrintable(QString::number(lowest)));
  }
};

QTEST_MAIN(TestInconsistenciaReport)
#include "test_inconsistencia_report.moc"
