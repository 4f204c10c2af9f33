/*
 * Tests the helpers that read the host's handed-over parameters. handOverLines removes each
 * "*BDE*" from a name and writes NAME=value lines in input order. parameterValue returns the
 * earlier of two lines with the same name, or a null string. The language and default-company
 * readers fall back to 1 when the value is missing or not a number. clockMismatch accepts a local
 * clock up to 10800 seconds (0.125 day) either side of the server and reports a mismatch beyond
 * that.
 */
#include <QtTest>

#include "boundary/entry/HandOver.h"

using namespace morva::boundary;

class TestHandOver : public QObject {
  Q_OBJECT
private slots:
  void linesDropThePrefixAndKeepTheOrder() {
    // The fourth name shows that every "*BDE*" is removed, not only a leading one, and that an
    // empty value still leaves a trailing "=".
    const QStringList lines = handOverLines({{"*BDE*SERVER NAME", "abc"},
                                             {"*BDE*USER NAME", "COMPRADOR1"},
                                             {"*BDE*LANGUAGE", "3"},
                                             {"X*BDE*Y*BDE*", ""}});
    QCOMPARE(lines, (QStringList{"SERVER NAME=abc", "USER NAME=COMPRADOR1", "LANGUAGE=3", "XY="}));
  }

  void firstOfTwoEqualNamesWins() {
    const QStringList lines = handOverLines({{"*BDE*LANGUAGE", "2"}, {"*BDE*language", "3"}});
    QCOMPARE(parameterValue(lines, "LANGUAGE"), QString("2"));
    QCOMPARE(languageFromParameters(lines), 2);
    // An absent name gives a null QString, not just an empty one.
    QVERIFY(parameterValue(lines, "MISSING").isNull());
  }

  void language_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("language");
    QTest::newRow("english") << QStringList{"LANGUAGE=3"} << 3;
    QTest::newRow("spanish") << QStringList{"SERVER NAME=x", "LANGUAGE=2"} << 2;
    // A non-numeric value, an empty value, a missing line and an empty list all fall back to 1.
    QTest::newRow("non-numeric") << QStringList{"LANGUAGE=english"} << 1;
    QTest::newRow("empty value") << QStringList{"LANGUAGE="} << 1;
    QTest::newRow("missing") << QStringList{"SERVER NAME=x"} << 1;
    QTest::newRow("no lines") << QStringList{} << 1;
  }
  void language() {
    QFETCH(QStringList, lines);
    QFETCH(int, language);
    QCOMPARE(languageFromParameters(lines), language);
  }

  void defaultCompany() {
    // The company is compared as a double, and an unparsable value falls back to 1.0, as an empty
    // list does.
    QCOMPARE(defaultCompanyFromParameters({"DEFAULT COMPANY=2"}), 2.0);
    QCOMPARE(defaultCompanyFromParameters({"DEFAULT COMPANY=abc"}), 1.0);
    QCOMPARE(defaultCompanyFromParameters({}), 1.0);
  }

  void clock_data() {
    QTest::addColumn<qint64>("offsetSecs");  // local minus server
    QTest::addColumn<bool>("mismatch");
    QTest::newRow("same") << qint64(0) << false;
    // 0.125 day is 3 × 3600 = 10800 seconds. The boundary itself still counts as matching, so only
    // 10801 seconds or more, in either direction, is a mismatch.
    QTest::newRow("exactly 0.125 day ahead") << qint64(10800) << false;
    QTest::newRow("exactly 0.125 day behind") << qint64(-10800) << false;
    QTest::newRow("one second more ahead") << qint64(10801) << true;
    QTest::newRow("one second more behind") << qint64(-10801) << true;
    QTest::newRow("a day apart") << qint64(86400) << true;
  }
  void clock() {
    QFETCH(qint64, offsetSecs);
    QFETCH(bool, mismatch);
    // The server time is fixed, so each row's result depends only on its offset.
    const QDateTime server(QDate(2026, 12, 15), QTime(10, 0, 0));
    QCOMPARE(clockMismatch(server, server.addSecs(offsetSecs)), mismatch);
  }
};

QTEST_GUILESS_MAIN(TestHandOver)
#include "test_handover.moc"
