// Decimal arithmetic in the client against the server's numeric type: every
// operation gives the very text the server gives, over pairs of values of
// many scales, signs and sizes (so the decoded doubles are the same too).
#include <QtTest>

#include <charconv>
#include <cstdlib>
#include <cstring>

#include "platform/db/Numeric.h"
#include "platform/db/PgValue.h"
#include "platform/db/Query.h"
#include "tests/common/TestDatabase.h"

using morva::db::Numeric;

// Each private slot runs as one test case; a slot whose name ends in _data supplies the rows for
// the slot of the same name without the suffix.
class TestDbNumeric : public QObject {
  Q_OBJECT
private slots:
  void parseAndWrite_data();
  void parseAndWrite();
  void operationsMatchTheServer();
  void digitsBeyondRangeGiveNoValue();
  void decodedAsTheLibraryReadsIt();
};

// Each row pairs an input text with the text toString must give back, and an empty written column
// means parse must give no value. Scale is kept ("55.50" stays "55.50"), leading zeros go ("007.1"
// gives "7.1"), negative zero loses its sign and keeps its scale, NaN and exponents are refused,
// and 38 digits fit while 39 do not.
void TestDbNumeric::parseAndWrite_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("written");  // empty: no value
  QTest::newRow("integer") << "40" << "40";
  QTest::newRow("scale kept") << "55.50" << "55.50";
  QTest::newRow("negative fraction") << "-0.05" << "-0.05";
  QTest::newRow("negative zero") << "-0.00" << "0.00";
  QTest::newRow("leading zeros") << "007.1" << "7.1";
  QTest::newRow("not a number") << "NaN" << "";
  QTest::newRow("exponent") << "1e5" << "";
  QTest::newRow("empty") << "" << "";
  QTest::newRow("38 digits") << "12345678901234567890123456789012345678" << "12345678901234567890123456789012345678";
  QTest::newRow("39 digits") << "123456789012345678901234567890123456789" << "";
  QTest::newRow("19 digits and a zero") << "10000000000000000000" << "10000000000000000000";
  QTest::newRow("digits on both sides of 19") << "-1234567890123456789.0123456789" << "-1234567890123456789.0123456789";
  // Seventy zeros after the point followed by "12" give a scale of 72 with only two significant
  // digits, and the row shows that such a value still parses and prints unchanged.
  const QString longa = QStringLiteral("0.") + QString(70, u'0') + QStringLiteral("12");
  QTest::newRow("scale of 72") << longa << longa;
}

void TestDbNumeric::parseAndWrite() {
  QFETCH(QString, text);
  QFETCH(QString, written);
  const auto n = Numeric::parse(text.toStdString());
  // parse must give a value exactly when the row expects a written text.
  QCOMPARE(n.has_value(), !written.isEmpty());
  if (!n) return;
  QCOMPARE(QString::fromStdString(n->toString()), written);
  // and its double is the one read from that text
  const std::string t = written.toStdString();
  double esperado = 0;
  std::from_chars(t.data(), t.data() + t.size(), esperado);
  QCOMPARE(n->toDouble(), esperado);
}

// The server computes, for every ordered pair of the listed values, the product, the product
// rounded to two places, the sum, the difference, the quotient, two forms of a percentage
// deviation and a -1/0/1 comparison. The client recomputes each result from the same texts and
// must print the text the server printed.
void TestDbNumeric::operationsMatchTheServer() {
  MORVA_TEST_DATABASE(db);
  const QStringList valores = {
      "0", "1", "-1", "0.5", "3.25", "40", "40.00", "55.50", "100", "-2", "13", "7", "0.333",
      "0.0001", "5.12345678", "99999.99", "1234567.89", "1000000000000.01", "12.345678901234", "-0.05",
      "9999", "10000", "0.9999", "2.5", "-7.125", "33.3333333333333333", "0.00000001", "81.01",
      "98765432109876543.21",  // a divisor whose remainders need more than 64 bits
  };
  QStringList literais;
  // Quoting each value makes the array a text array, so the query casts every element to numeric,
  // and columns ta and tb hand back the exact spelling for the client to parse.
  for (const QString& v : valores) literais << QStringLiteral("'%1'").arg(v);
  // The same array is substituted at both %1 places, so the cross join pairs every value with
  // every value, including itself.
  const QString lista = QStringLiteral("ARRAY[%1]").arg(literais.join(u','));
  auto conn = db.connect();
  morva::db::Query q;
  q.setConnection(conn.get());
  // Columns 0 and 1 hold the operand texts, 2 to 8 hold the results in the order above, and 9
  // holds the comparison. The CASE guards give NULL instead of a division error when the divisor
  // is zero.
  q.setSqlText(QStringLiteral(
      "SELECT x.ta, x.tb, CAST(x.a * x.b AS text), CAST(ROUND(x.a * x.b, 2) AS text), CAST(x.a + x.b AS text), "
      "CAST(x.a - x.b AS text), CASE WHEN x.b <> 0 THEN CAST(x.a / x.b AS text) END, "
      "CASE WHEN x.b <> 0 THEN CAST((x.a - x.b) * 100 / x.b AS text) END, "
      "CASE WHEN x.b <> 0 THEN CAST(-(100 - x.a * 100 / x.b) AS text) END, "
      "CASE WHEN x.a < x.b THEN -1 WHEN x.a > x.b THEN 1 ELSE 0 END "
      "FROM (SELECT ta, tb, CAST(ta AS numeric) AS a, CAST(tb AS numeric) AS b "
      "FROM unnest(%1) ta CROSS JOIN unnest(%1) tb) x")
                   .arg(lista));
  q.open();
  // The list holds 29 values, so there are 29 × 29 = 841 rows.
  QCOMPARE(q.recordCount(), int(valores.size() * valores.size()));
  const auto cem = Numeric::integer(100);
  // Ours equals the server's text, or gives no value where the server's has
  // more digits than 128 bits hold.
  auto texto = [](const std::optional<Numeric>& n, const QString& servidor) {
    if (n) return QString::fromStdString(n->toString());
    int digitos = 0;
    for (QChar c : servidor) digitos += c.isDigit() ? 1 : 0;
    return digitos > 38 ? servidor : QStringLiteral("<none>");
  };
  int divisoes = 0;
  for (q.first(); !q.eof(); q.next()) {
    const QString ta = q.field(0).asString(), tb = q.field(1).asString();
    const auto a = Numeric::parse(ta.toStdString()), b = Numeric::parse(tb.toStdString());
    QVERIFY(a && b);
    const QString caso = ta + u' ' + tb;
    // The operand pair is appended to both sides, so a failing comparison shows which values
    // caused it.
    QCOMPARE(texto(a->times(*b), q.field(2).asString()) + u' ' + caso, q.field(2).asString() + u' ' + caso);
    const auto produto = a->times(*b);
    // Every product of these values must exist, because its rounding is checked on the next line.
    QVERIFY(produto);
    QCOMPARE(texto(produto->rounded(2), q.field(3).asString()) + u' ' + caso, q.field(3).asString() + u' ' + caso);
    QCOMPARE(texto(a->plus(*b), q.field(4).asString()) + u' ' + caso, q.field(4).asString() + u' ' + caso);
    QCOMPARE(texto(a->minus(*b), q.field(5).asString()) + u' ' + caso, q.field(5).asString() + u' ' + caso);
    QCOMPARE(a->compare(*b), q.field(9).asInteger());
    // With a zero divisor the client must refuse to divide, matching the NULL from the server's
    // CASE, and the deviation checks for that row are skipped.
    if (b->isZero()) {
      QVERIFY(!a->dividedBy(*b));
      continue;
    }
    // Only the value "0" is zero, so 841 − 29 = 812 rows reach the divisions.
    ++divisoes;
    QCOMPARE(texto(a->dividedBy(*b), q.field(6).asString()) + u' ' + caso, q.field(6).asString() + u' ' + caso);
    // The deviation's two forms: (a - b) * 100 / b and -(100 - a * 100 / b).
    auto depois = [](const std::optional<Numeric>& v, auto passo) { return v ? passo(*v) : std::optional<Numeric>(); };
    // The steps follow the SQL's order, subtract, multiply by 100, then divide, so each
    // intermediate has the same operands as on the server.
    const auto desvio = depois(depois(a->minus(*b), [&](const Numeric& d) { return d.times(cem); }),
                               [&](const Numeric& d) { return d.dividedBy(*b); });
    QCOMPARE(texto(desvio, q.field(7).asString()) + u' ' + caso, q.field(7).asString() + u' ' + caso);
    // For the second form, a * 100 / b is computed first; it is then subtracted from 100 and the
    // result is negated.
    const auto parte = depois(a->times(cem), [&](const Numeric& d) { return d.dividedBy(*b); });
    const auto abaixo = depois(depois(parte, [&](const Numeric& p) { return cem.minus(p); }),
                               [](const Numeric& r) { return std::optional(r.negated()); });
    QCOMPARE(texto(abaixo, q.field(8).asString()) + u' ' + caso, q.field(8).asString() + u' ' + caso);
    // What a client decodes from the server's text.
    if (desvio) QCOMPARE(desvio->toDouble(), q.field(7).asFloat());
  }
  // This guards against the zero-divisor skip swallowing most rows; 812 divisions are expected.
  QVERIFY(divisoes > 700);
}

void TestDbNumeric::digitsBeyondRangeGiveNoValue() {
  // The value has 20 integer digits and 9 decimals, 29 digits in all.
  const auto grande = Numeric::parse("12345678901234567890.123456789");
  QVERIFY(grande);
  // The square has scale 18 and about 40 integer digits, far beyond 38, so there is no value.
  QVERIFY(!grande->times(*grande));
  // The sum takes scale 21, and with 20 integer digits that needs 41 digits, so there is no value.
  QVERIFY(!grande->plus(*Numeric::parse("0.000000000000000000001")));
  // Rounding to two places cuts the value to 22 digits, so it has a value although the operations
  // above do not.
  QCOMPARE(QString::fromStdString(grande->rounded(2)->toString()), QStringLiteral("12345678901234567890.12"));
  // A half is rounded away from zero, so -2.345 becomes -2.35, and rounding to 2 keeps two
  // decimals even when they are zero, as "0.00" shows.
  QCOMPARE(QString::fromStdString(Numeric::parse("-2.345")->rounded(2)->toString()), QStringLiteral("-2.35"));
  QCOMPARE(QString::fromStdString(Numeric::parse("0.004")->rounded(2)->toString()), QStringLiteral("0.00"));
}

// A numeric's text decodes to the double the standard library reads from it,
// on the short path (15 digits, 22 decimals) and past it.
void TestDbNumeric::decodedAsTheLibraryReadsIt() {
  // The texts cover signed and scaled zeros, values with up to 15 digits and up to 22 decimals and
  // values past those limits, long integers, a leading plus and exponents.
  const char* textos[] = {"0", "-0", "0.00", "-0.00", "7", "-7.125", "27.50000", "0.1", "0.3", "2.675",
                          "123456789012345", "1234567890.12345", "999999999999999", "0.0000000000000000000001",
                          "1234567890123456", "12345678901234567", "0.00000000000000000000001", "9007199254740993",
                          "1.7976931348623157", "33.3333333333333333", "+5.5", "1e5", "-2.5E-3"};
  for (const char* t : textos) {
    const int n = int(strlen(t));
    double esperado = 0;
    // from_chars does not accept a leading '+', so strtod reads the texts it rejects.
    if (std::from_chars(t, t + n, esperado).ec != std::errc()) esperado = std::strtod(t, nullptr);
    // A numeric column and a float8 column must decode the same text to the same double.
    for (morva::db::pg::Oid oid : {morva::db::pg::kNumeric, morva::db::pg::kFloat8}) {
      const QVariant v = morva::db::pg::decode(t, n, oid, QByteArray());
      QVERIFY2(v.typeId() == QMetaType::Double, t);
      const double obtido = v.toDouble();
      // The bits are compared, so -0 must decode to negative zero, and a difference in the last
      // bit also fails, with no tolerance applied.
      QVERIFY2(std::memcmp(&obtido, &esperado, sizeof obtido) == 0,
               qPrintable(QStringLiteral("%1: %2 against %3").arg(QLatin1String(t)).arg(obtido, 0, 'g', 17)
                              .arg(esperado, 0, 'g', 17)));
    }
  }
}

QTEST_GUILESS_MAIN(TestDbNumeric)
#include "tst_db_numeric.moc"
