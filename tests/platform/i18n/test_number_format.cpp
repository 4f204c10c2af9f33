// Display formats in the ERP's notation, in the conventions of each language.
#include <QTest>

#include "platform/i18n/LanguageDispatcher.h"
#include "platform/i18n/NumberFormat.h"

using namespace morva::i18n;

class TestNumberFormat : public QObject {
  Q_OBJECT
private slots:
  // Rows give the language as an int; the row names show 1 as Portuguese, 3 as English and 2 as
  // Spanish, each with its own separators.
  void formats_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("money pt") << ",0.00" << 1234.5 << 1 << "1.234,50";
    QTest::newRow("money en") << ",0.00" << 1234.5 << 3 << "1,234.50";
    QTest::newRow("money es") << ",0.00" << 1234.5 << 2 << "1.234,50";
    QTest::newRow("millions negative") << ",0.00" << -1234567.891 << 1 << "-1.234.567,89";
    // 2.675001 lies above the half, so two decimals give 2,68.
    QTest::newRow("rounds half up") << ",0.00" << 2.675001 << 1 << "2,68";
    QTest::newRow("below one keeps the zero") << ",0.00" << 0.5 << 1 << "0,50";
    QTest::newRow("unit price") << ",0.00000" << 12.3456789 << 1 << "12,34568";
    QTest::newRow("unit price thousands") << ",0.00000" << 1000.0 << 1 << "1.000,00000";
    // -0.001 rounds to zero at two decimals, and the zero is shown without a minus sign.
    QTest::newRow("tiny negative shows no sign") << ",0.00" << -0.001 << 1 << "0,00";
    QTest::newRow("literal prefix") << "Total:,0" << 1234.0 << 1 << "Total:1.234";
    QTest::newRow("optional decimals") << "0.##" << 1.5 << 1 << "1,5";
    QTest::newRow("optional decimals none") << "0.##" << 2.0 << 1 << "2";
    QTest::newRow("no integer zero") << "#.00" << 0.25 << 1 << ",25";
    QTest::newRow("padded") << "000" << 7.0 << 1 << "007";
    QTest::newRow("no grouping") << "0.00" << 1234.5 << 1 << "1234,50";
    // Sections split by ';' are positive;negative. The negative section brings its own parentheses
    // in place of a sign.
    QTest::newRow("negative section") << "#,##0.00;(#,##0.00)" << -1234.5 << 1 << "(1.234,50)";
    // A third section is used for zero, here a quoted literal alone.
    QTest::newRow("zero section") << ",0.00;-,0.00;'zero'" << 0.0 << 1 << "zero";
    // 3.25 rounds to one decimal as 3,3, and the quoted kg is copied as it stands.
    QTest::newRow("quoted literal") << "0.0 'kg'" << 3.25 << 1 << "3,3 kg";
    QTest::newRow("percent") << "0.00%" << 12.5 << 1 << "12,50%";
    QTest::newRow("empty format") << "" << 1234.5 << 1 << "1234,5";
  }
  void formats() {
    QFETCH(QString, format);
    QFETCH(double, value);
    QFETCH(int, language);
    QFETCH(QString, expected);
    // locale(language) supplies the separators of the row's language.
    QCOMPARE(formatFloat(format, value, LanguageDispatcher::locale(language)), expected);
  }

  void followsTheActiveLanguage() {
    LanguageDispatcher d;
    // Without a locale, formatFloat follows the active language, which is Portuguese on a fresh
    // dispatcher.
    QCOMPARE(formatFloat(",0.00", 1234.5), QString("1.234,50"));
    d.setActiveLanguage(English);
    QCOMPARE(formatFloat(",0.00", 1234.5), QString("1,234.50"));
  }
};

QTEST_MAIN(TestNumberFormat)
#include "test_number_format.moc"
