// The decisions of the winner and closing dialogs without a screen: the
// previous-winners list, amounts and numbers as the messages print them,
// order tabs, whole-day comparison and whether a closing is still as shown.
#include <QtTest>

#include "platform/i18n/LanguageDispatcher.h"
#include "quotation/dialogs/RegrasDialogos.h"

using namespace morva::quotation;
using namespace morva::quotation::dialogos;
using morva::quotation::dialogos::EstadoFechamento;

// Registers EstadoFechamento with Qt's meta-type system, which QTest needs before estado_data can
// use it as a column type and estado can QFETCH it.
Q_DECLARE_METATYPE(EstadoFechamento)

class TestDialogosRegras : public QObject {
  Q_OBJECT
private slots:
  void vencedoresAnterioresSemVazios();
  void quantidadesSomamExatas();
  void textoValor_data();
  void textoValor();
  void abas();
  void mesmoDiaIgnoraHora();
  void estado_data();
  void estado();
};

// Only the second of three slots won: its code alone, no empty entries.
void TestDialogosRegras::vencedoresAnterioresSemVazios() {
  // Only the supplier code and the winner flag matter to vencedoresAnteriores here; every other
  // field of the slot keeps its default.
  auto slot = [](int codigo, bool vencedor) {
    ParticipanteSlot s;
    s.codigoFornecedor = codigo;
    s.vencedor = vencedor;
    return s;
  };
  QCOMPARE(vencedoresAnteriores({slot(99001, false), slot(99002, true), slot(99003, false)}), QStringLiteral("99002"));
  // Several winners are joined with ", " in slot order, and an empty list gives a null QString
  // rather than any separator.
  QCOMPARE(vencedoresAnteriores({slot(99001, true), slot(99002, false), slot(99003, true)}),
           QStringLiteral("99001, 99003"));
  QCOMPARE(vencedoresAnteriores({}), QString());
}

// Converted quantities rounded to 2 places add up to the requested quantity
// exactly, where doubles would not (0.1 + 0.2 > 0.3).
void TestDialogosRegras::quantidadesSomamExatas() {
  // 0.1 + 0.2 and 0.3 compare equal after milionesimos, so sums of converted quantities can be
  // checked with plain equality.
  QCOMPARE(milionesimos(0.1) + milionesimos(0.2), milionesimos(0.3));
  QCOMPARE(milionesimos(3.3) + milionesimos(6.7), milionesimos(10));
  // A single hundredth over the requested 10 still shows after conversion, so the excess check is
  // not lost to rounding.
  QVERIFY(milionesimos(4) + milionesimos(6.01) > milionesimos(10));
}

// Rows pin the printed format: whole amounts without decimals (10000 -> "100"), a trailing zero of
// cents dropped (10050 -> "100,5"), no thousands separator (123456789 -> "1234567,89"), the sign
// kept below one unit (-5 -> "-0,05") and "." as the English decimal separator.
void TestDialogosRegras::textoValor_data() {
  QTest::addColumn<QString>("idioma");
  QTest::addColumn<qint64>("centavos");
  QTest::addColumn<QString>("texto");
  QTest::newRow("inteiro") << "pt" << qint64(10000) << "100";
  QTest::newRow("centavos") << "pt" << qint64(10001) << "100,01";
  QTest::newRow("dezena de centavos") << "pt" << qint64(10050) << "100,5";
  QTest::newRow("sem milhar") << "pt" << qint64(123456789) << "1234567,89";
  QTest::newRow("negativo") << "pt" << qint64(-5) << "-0,05";
  QTest::newRow("ingles") << "en" << qint64(10001) << "100.01";
}

void TestDialogosRegras::textoValor() {
  QFETCH(QString, idioma);
  QFETCH(qint64, centavos);
  QFETCH(QString, texto);
  morva::i18n::LanguageDispatcher dispatcher;  // gone at the end of the row: Portuguese again
  // Any language other than "en" selects Portuguese.
  dispatcher.setActiveLanguage(idioma == u"en" ? morva::i18n::English : morva::i18n::Portuguese);
  QCOMPARE(dialogos::textoValor(centavos), texto);
  // A missing amount prints as an empty string in either language.
  QCOMPARE(dialogos::textoValor(std::nullopt), QString());
}

void TestDialogosRegras::abas() {
  // A tab reads "year/number": the year comes from before the slash and the number from after it
  // as qlonglong, with no zero padding needed ("2026/7" gives 7).
  QCOMPARE(anoDaAba(QStringLiteral("2024/9001")), 2024);
  QCOMPARE(numeroDaAba(QStringLiteral("2024/9001")), qlonglong(9001));
  QCOMPARE(numeroDaAba(QStringLiteral("2026/7")), qlonglong(7));
}

void TestDialogosRegras::mesmoDiaIgnoraHora() {
  // Whole-day comparison: 08:00 and 23:59 on the same date count as the same day, but midnight of
  // the next date does not, and an invalid QDateTime never matches.
  const QDateTime manha(QDate(2024, 4, 22), QTime(8, 0));
  QVERIFY(mesmoDia(manha, QDateTime(QDate(2024, 4, 22), QTime(23, 59))));
  QVERIFY(!mesmoDia(manha, QDateTime(QDate(2024, 4, 23), QTime(0, 0))));
  QVERIFY(!mesmoDia(manha, QDateTime()));
}

// Each row gives the tabs shown, the orders now stored, whether the closing is already released
// and paraEnvio. A missing or new order reopens it, and the same two orders swapped still match
// when paraEnvio is false. A released closing reports Liberada only when paraEnvio is true.
void TestDialogosRegras::estado_data() {
  QTest::addColumn<QStringList>("abas");
  QTest::addColumn<QStringList>("ordens");
  QTest::addColumn<bool>("liberado");
  QTest::addColumn<bool>("paraEnvio");
  QTest::addColumn<EstadoFechamento>("esperado");
  const QStringList duas{"2024/9001", "2024/9002"};
  QTest::newRow("igual") << duas << duas << false << true << EstadoFechamento::Confere;
  QTest::newRow("outra ordem") << duas << QStringList{"2024/9001"} << false << true << EstadoFechamento::Reaberta;
  QTest::newRow("ordem nova") << QStringList{"2024/9001"} << QStringList{"2024/9003"} << false << false
                              << EstadoFechamento::Reaberta;
  QTest::newRow("sem ordens") << duas << QStringList{} << false << false << EstadoFechamento::Reaberta;
  QTest::newRow("ordem diferente") << duas << QStringList{"2024/9002", "2024/9001"} << false << false
                                   << EstadoFechamento::Confere;
  QTest::newRow("ja liberada, envio") << duas << duas << true << true << EstadoFechamento::Liberada;
  QTest::newRow("ja liberada, desfazer") << duas << duas << true << false << EstadoFechamento::Confere;
}

void TestDialogosRegras::estado() {
  QFETCH(QStringList, abas);
  QFETCH(QStringList, ordens);
  QFETCH(bool, liberado);
  QFETCH(bool, paraEnvio);
  QFETCH(EstadoFechamento, esperado);
  QCOMPARE(estadoFechamento(abas, ordens, liberado, paraEnvio), esperado);
}

QTEST_MAIN(TestDialogosRegras)
#include "test_dialogos_regras.moc"
