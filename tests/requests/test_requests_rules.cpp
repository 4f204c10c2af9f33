// Decisions of the request view and of the consumption history that need no
// screen and no database.
#include <QtTest>

#include "requests/history/RegrasHistorico.h"
#include "requests/view/RegrasSolicitacao.h"

using namespace morva::requests;

class TestRequestsRules : public QObject {
  Q_OBJECT
private slots:
  void indicador_data();
  void indicador();
  void botaoPendentes();
  void classificacao_data();
  void classificacao();
  void nomeDoAnexo_data();
  void nomeDoAnexo();
  void inicioDoHistorico_data();
  void inicioDoHistorico();
  void composto();
  void meses();
  void consumo();
};

void TestRequestsRules::indicador_data() {
  QTest::addColumn<QVariant>("valor");
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("texto");
  QTest::newRow("thousands, Portuguese") << QVariant(1234567.891) << "pt_BR" << "1.234.567,89";
  QTest::newRow("thousands, English") << QVariant(1234.5) << "en_US" << "1,234.50";
  QTest::newRow("below one") << QVariant(0.5) << "pt_BR" << "0,50";
  QTest::newRow("null reads 0") << QVariant() << "pt_BR" << "0,00";
  QTest::newRow("negative") << QVariant(-12.345) << "pt_BR" << "-12,35";
}

void TestRequestsRules::indicador() {
  QFETCH(QVariant, valor);
  QFETCH(QString, locale);
  QFETCH(QString, texto);
  QCOMPARE(textoIndicador(valor, QLocale(locale)), texto);
}

// The button shows only for a nonzero amount. Both "0,00" and "0.00" count as zero, while
// "1.000,00", which has a thousands dot, is nonzero.
void TestRequestsRules::botaoPendentes() {
  QVERIFY(!mostraSolicitacoesPendentes(QStringLiteral("0,00")));
  QVERIFY(!mostraSolicitacoesPendentes(QStringLiteral("0.00")));
  QVERIFY(mostraSolicitacoesPendentes(QStringLiteral("0,01")));
  QVERIFY(mostraSolicitacoesPendentes(QStringLiteral("1.000,00")));
}

// With no setting or plano 0, the caption stays "Empenho". Plano 1 switches it to "Conta Contábil"
// and hides the group only for tipo 0. There the height is 580 rather than 660, a difference equal
// to the 80 passed in.
void TestRequestsRules::classificacao_data() {
  QTest::addColumn<QVariant>("plano");
  QTest::addColumn<int>("tipo");
  QTest::addColumn<QString>("legenda");
  QTest::addColumn<bool>("visivel");
  QTest::addColumn<int>("altura");
  QTest::newRow("no setting") << QVariant() << 0 << "Empenho" << true << 660;
  QTest::newRow("own chart, stock") << QVariant(0) << 0 << "Empenho" << true << 660;
  QTest::newRow("unified, stock") << QVariant(1) << 0 << "Conta Contábil" << false << 580;
  QTest::newRow("unified, direct") << QVariant(1) << 1 << "Conta Contábil" << true << 660;
  QTest::newRow("unified, no type") << QVariant(1) << -1 << "Conta Contábil" << true << 660;
}

void TestRequestsRules::classificacao() {
  QFETCH(QVariant, plano);
  QFETCH(int, tipo);
  QFETCH(QString, legenda);
  QFETCH(bool, visivel);
  QFETCH(int, altura);
  const LayoutClassificacao l = layoutClassificacao(plano, tipo, 80);
  QCOMPARE(l.legendaEmpenho, legenda);
  QCOMPARE(l.grupoVisivel, visivel);
  QCOMPARE(l.altura, altura);
}

// Only the part after the last slash of either kind is kept, with outer blanks trimmed. An empty
// result or ".." falls back to "anexo", so "../../.bashrc" yields just ".bashrc".
void TestRequestsRules::nomeDoAnexo_data() {
  QTest::addColumn<QString>("guardado");
  QTest::addColumn<QString>("nome");
  QTest::newRow("Windows path") << "C:\\Temp\\x\\desenho.pdf" << "desenho.pdf";
  QTest::newRow("mixed slashes") << "a/b\\c/planilha.xlsx" << "planilha.xlsx";
  QTest::newRow("climbing out") << "../../.bashrc" << ".bashrc";
  QTest::newRow("folder only") << "pasta/" << "anexo";
  QTest::newRow("dot dot") << "x/.." << "anexo";
  QTest::newRow("empty") << "" << "anexo";
  QTest::newRow("blanks kept inside") << " nota fiscal.pdf " << "nota fiscal.pdf";
}

void TestRequestsRules::nomeDoAnexo() {
  QFETCH(QString, guardado);
  QFETCH(QString, nome);
  QCOMPARE(nomeArquivoAnexo(guardado), nome);
}

// Six calendar months back, clamped to the month's end. 31 March 2024 gives 30 September 2023.
void TestRequestsRules::inicioDoHistorico_data() {
  QTest::addColumn<QDate>("data");
  QTest::addColumn<QDate>("inicio");
  QTest::newRow("31 August") << QDate(2023, 8, 31) << QDate(2023, 2, 28);
  QTest::newRow("31 August, leap year") << QDate(2024, 8, 31) << QDate(2024, 2, 29);
  QTest::newRow("across the year") << QDate(2024, 3, 31) << QDate(2023, 9, 30);
  QTest::newRow("mid-month") << QDate(2024, 7, 15) << QDate(2024, 1, 15);
}

void TestRequestsRules::inicioDoHistorico() {
  QFETCH(QDate, data);
  QFETCH(QDate, inicio);
  QCOMPARE(inicioHistorico(data), inicio);
}

// The year and number texts are joined and read as a number: "2024" and "57" give 202457, and
// "2023" and "150" give 2023150. An empty number leaves the year alone, and both empty give 0.
void TestRequestsRules::composto() {
  QCOMPARE(sequencialSolicitacao(QStringLiteral("2024"), QStringLiteral("57")), 202457LL);
  QCOMPARE(sequencialSolicitacao(QStringLiteral("2023"), QStringLiteral("150")), 2023150LL);
  QCOMPARE(sequencialSolicitacao(QStringLiteral("2024"), QString()), 2024LL);
  QCOMPARE(sequencialSolicitacao(QString(), QString()), 0LL);
}

// Each label is the upper-case Portuguese month abbreviation and the year. An invalid date gives
// an empty text.
void TestRequestsRules::meses() {
  QCOMPARE(rotuloMes(QDate(2024, 2, 1)), QStringLiteral("FEV/2024"));
  QCOMPARE(rotuloMes(QDate(2024, 5, 31)), QStringLiteral("MAI/2024"));
  QCOMPARE(rotuloMes(QDate(2023, 8, 1)), QStringLiteral("AGO/2023"));
  QCOMPARE(rotuloMes(QDate(2023, 9, 1)), QStringLiteral("SET/2023"));
  QCOMPARE(rotuloMes(QDate(2023, 10, 1)), QStringLiteral("OUT/2023"));
  QCOMPARE(rotuloMes(QDate(2023, 12, 1)), QStringLiteral("DEZ/2023"));
  QCOMPARE(rotuloMes(QDate()), QString());
}

void TestRequestsRules::consumo() {
  const QLocale pt(QStringLiteral("pt_BR"));
  QList<SaidaMes> sete;
  // Seven months, August down to February, newest first. Only the first six are used, so
  // February's 20 is dropped.
  for (int m = 8; m >= 2; --m) sete.append({QDate(2025, m, 1), m == 8 ? 1234.5 : m * 10.0});
  const ConsumoSeisMeses seis = consumoSeisMeses(sete, pt);
  QCOMPARE(seis.texto, QStringLiteral("AGO/2025: 1.234,50 - JUL/2025: 70,00 - JUN/2025: 60,00 - MAI/2025: 50,00 - "
                                      "ABR/2025: 40,00 - MAR/2025: 30,00 - "));
  // The mean always divides by six. Two months of 12 and 6 give (12 + 6) / 6 = 3.0, and an empty
  // list gives 0 with empty text.
  QCOMPARE(seis.media, (1234.5 + 70 + 60 + 50 + 40 + 30) / 6);

  const ConsumoSeisMeses dois = consumoSeisMeses({{QDate(2025, 8, 1), 12}, {QDate(2025, 7, 1), 6}}, pt);
  QCOMPARE(dois.texto, QStringLiteral("AGO/2025: 12,00 - JUL/2025: 6,00 - "));
  QCOMPARE(dois.media, 3.0);

  const ConsumoSeisMeses nenhum = consumoSeisMeses({}, pt);
  QVERIFY(nenhum.texto.isEmpty());
  QCOMPARE(nenhum.media, 0.0);
}

QTEST_MAIN(TestRequestsRules)
#include "test_requests_rules.moc"
