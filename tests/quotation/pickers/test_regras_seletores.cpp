// The pickers' decisions without a screen: the search condition and value of
// the participant lists, the rewriting between the marker lines, the
// food-safety refusal of a request, contract suppliers against free places,
// and the start of a request's last purchases.
#include <QtTest>

#include "quotation/pickers/RegrasSeletores.h"

using namespace morva::quotation::seletores;

// The cases run under QTEST_GUILESS_MAIN: they call the rule functions directly and build no
// window.
class TestRegrasSeletores : public QObject {
  Q_OBJECT
private slots:
  void busca_data();
  void busca();
  void condicaoEntreMarcadores();
  void ordem();
  void rastreio_data();
  void rastreio();
  void contratos();
  void inicioUltimasCompras_data();
  void inicioUltimasCompras();
};

// Each row gives a search field and an operator as ints, the typed text, the value that gets
// bound, and the expected condition for the suggested list and for the list of all suppliers.
void TestRegrasSeletores::busca_data() {
  QTest::addColumn<int>("campo");
  QTest::addColumn<int>("operador");
  QTest::addColumn<QString>("texto");
  QTest::addColumn<QString>("valor");
  QTest::addColumn<QString>("sugerido");
  QTest::addColumn<QString>("todos");
  // The punctuation of the CNPJ is dropped from the bound value, and the all-suppliers condition
  // compares digits only through so_numero(F.CGC).
  QTest::newRow("cnpj digits only") << int(CampoBusca::Cnpj) << int(OperadorBusca::Contendo) << "41.137.913/0001-31"
                                    << "41137913000131"
                                    << "WHERE UPPER(CAST(\"CNPJ\" AS varchar)) LIKE CONCAT('%', CAST(:pParametro AS varchar), '%')"
                                    << "AND morva.so_numero(F.CGC) LIKE CONCAT('%', CAST(:pParametro AS varchar), '%')) X";
  // A quote and a semicolon in the text are only upper-cased into the bound value; both conditions
  // still refer only to :pParametro.
  QTest::newRow("name upper, begins") << int(CampoBusca::RazaoSocial) << int(OperadorBusca::Iniciado) << "papel'; drop"
                                      << "PAPEL'; DROP"
                                      << "WHERE UPPER(CAST(\"Razão Social\" AS varchar)) LIKE CONCAT(CAST(:pParametro AS varchar), '%')"
                                      << "AND UPPER(F.RAZAO_SOCIAL) LIKE CONCAT(CAST(:pParametro AS varchar), '%')) X";
  // "Finalizado" puts the wildcard only in front, and the supplier code is cast to varchar so LIKE
  // can compare it.
  QTest::newRow("code ends") << int(CampoBusca::Fornecedor) << int(OperadorBusca::Finalizado) << "01" << "01"
                             << "WHERE UPPER(CAST(\"Fornecedor\" AS varchar)) LIKE CONCAT('%', CAST(:pParametro AS varchar))"
                             << "AND CAST(F.CODIGO_FORNECEDOR AS varchar) LIKE CONCAT('%', CAST(:pParametro AS varchar))) X";
  QTest::newRow("trade name <=") << int(CampoBusca::NomeFantasia) << int(OperadorBusca::MenorIgual) << "m" << "M"
                                 << "WHERE UPPER(CAST(\"Nome Fantasia\" AS varchar)) <= CAST(:pParametro AS varchar)"
                                 << "AND UPPER(F.NOME_FANTASIA) <= CAST(:pParametro AS varchar)) X";
  // An empty text still yields a condition, with an empty bound value.
  QTest::newRow("<>") << int(CampoBusca::RazaoSocial) << int(OperadorBusca::Diferente) << "" << ""
                      << "WHERE UPPER(CAST(\"Razão Social\" AS varchar)) <> CAST(:pParametro AS varchar)"
                      << "AND UPPER(F.RAZAO_SOCIAL) <> CAST(:pParametro AS varchar)) X";
}

// The typed text never enters the statement: it is the bound value.
void TestRegrasSeletores::busca() {
  QFETCH(int, campo);
  QFETCH(int, operador);
  QFETCH(QString, texto);
  QFETCH(QString, valor);
  QFETCH(QString, sugerido);
  QFETCH(QString, todos);
  // The ints from the table are turned back into the enums the rule functions take.
  const auto c = CampoBusca(campo);
  const auto o = OperadorBusca(operador);
  QCOMPARE(valorBusca(c, texto), valor);
  QCOMPARE(condicaoSugerido(c, o), sugerido);
  QCOMPARE(condicaoTodos(c, o), todos);
}

// The lines between the markers go (the inner query's closing line of the
// list of all suppliers among them); what follows the ORDER BY marker stays.
void TestRegrasSeletores::condicaoEntreMarcadores() {
  // Two lines, "AND velha) X" and ") X", lie between the markers; both go and the single new line
  // takes their place.
  const QStringList sql{"SELECT * FROM (SELECT 1 AS a", "/* Clausula WHERE */", "AND velha) X", ") X",
                        "/* Clausula ORDER BY */", "ORDER BY \"a\""};
  const QStringList esperado{"SELECT * FROM (SELECT 1 AS a", "/* Clausula WHERE */", "AND nova) X",
                             "/* Clausula ORDER BY */", "ORDER BY \"a\""};
  QCOMPARE(aplicaCondicao(sql, "AND nova) X"), esperado);
  // Applying it again gives the same text (no condition piles up).
  QCOMPARE(aplicaCondicao(aplicaCondicao(sql, "AND nova) X"), "AND nova) X"), esperado);
  const QStringList semMarcador{"SELECT 1"};
  // With no WHERE marker the statement comes back unchanged.
  QCOMPARE(aplicaCondicao(semMarcador, "WHERE x"), semMarcador);
}

void TestRegrasSeletores::ordem() {
  const QStringList sql{"SELECT 1", "/* Clausula WHERE */", "WHERE x", "/* Clausula ORDER BY */", "ORDER BY \"a\""};
  QCOMPARE(aplicaOrdem(sql, "Razão Social"),
           QStringList({"SELECT 1", "/* Clausula WHERE */", "WHERE x", "/* Clausula ORDER BY */",
                        "ORDER BY \"Razão Social\""}));
  // A double quote inside a column title is doubled within the quoted identifier.
  QCOMPARE(aplicaOrdem(sql, "a\"b").last(), QString("ORDER BY \"a\"\"b\""));
  // The statement as the filter wraps it: its own ordering is inside the
  // sub-select, so the title's ordering goes to the whole statement; a second
  // title replaces the first.
  const QStringList filtrado{"SELECT * FROM ( SELECT 1 AS a, ')' AS b /* ( */", "/* Clausula ORDER BY */",
                             " ORDER BY 1) X where (a = 1)"};
  const QStringList umaVez = aplicaOrdem(filtrado, "b");
  // The lines already present stay as they are, and a new ORDER BY marker with its ordering line
  // is added at the end.
  QCOMPARE(umaVez, filtrado + QStringList({"/* Clausula ORDER BY */", "ORDER BY \"b\""}));
  QCOMPARE(aplicaOrdem(umaVez, "a"), filtrado + QStringList({"/* Clausula ORDER BY */", "ORDER BY \"a\""}));
}

void TestRegrasSeletores::rastreio_data() {
  QTest::addColumn<bool>("regra");
  QTest::addColumn<int>("itens");
  QTest::addColumn<int>("tipo");
  QTest::addColumn<QString>("inicio");  // start of the refusal ("" none)
  QTest::addColumn<int>("depois");
  // Columns: whether the rule is on, the items already in the process (-1 in the "first item"
  // rows), the type of the new request (0 in the untracked rows), the expected start of the
  // refusal, and a value whose sign says whether the result counts as tracked.
  QTest::newRow("rule off, tracked after untracked") << false << 0 << 3 << "" << 1;
  QTest::newRow("rule off, untracked after tracked") << false << 2 << 0 << "" << 2;
  QTest::newRow("untracked after tracked") << true << 2 << 0 << "ATENÇÃO! Já existe(m) item(s) rastreado(s)" << 2;
  QTest::newRow("tracked after untracked") << true << 0 << 3 << "ATENÇÃO! Já existe(m) item(s) não rastreado(s)" << 1;
  // With -1 items nothing is refused, whatever the type.
  QTest::newRow("first item tracked") << true << -1 << 3 << "" << 1;
  QTest::newRow("first item untracked") << true << -1 << 0 << "" << 0;
  QTest::newRow("tracked after tracked") << true << 1 << 2 << "" << 2;
}

void TestRegrasSeletores::rastreio() {
  QFETCH(bool, regra);
  QFETCH(int, itens);
  QFETCH(int, tipo);
  QFETCH(QString, inicio);
  QFETCH(int, depois);
  const QString recusa = recusaRastreio(regra, itens, tipo);
  // An empty start means no refusal may be given; otherwise only the beginning of the message is
  // checked.
  if (inicio.isEmpty()) QVERIFY2(recusa.isEmpty(), qPrintable(recusa));
  else QVERIFY2(recusa.startsWith(inicio), qPrintable(recusa));
  // rastreioDepois is checked only when the request was accepted, and only by its sign.
  if (recusa.isEmpty()) QCOMPARE(rastreioDepois(itens, tipo) > 0, depois > 0);
}

void TestRegrasSeletores::contratos() {
  // The arguments are contracts and free places: 0 contracts gives Nenhum, 2 in 2 places gives
  // Adiciona, and 3 in 2 places or 1 in 0 places gives Excedem.
  QCOMPARE(decideContratos(0, 5), Contratos::Nenhum);
  QCOMPARE(decideContratos(2, 2), Contratos::Adiciona);
  QCOMPARE(decideContratos(3, 2), Contratos::Excedem);
  QCOMPARE(decideContratos(1, 0), Contratos::Excedem);
}

void TestRegrasSeletores::inicioUltimasCompras_data() {
  QTest::addColumn<QDate>("data");
  QTest::addColumn<QDate>("inicio");
  // The start lies six months earlier: from 31 August it falls back to the last day of February,
  // 29 in 2024 and 28 in 2023, and from 15 March 2024 it crosses into 15 September 2023.
  QTest::newRow("31 August, leap year") << QDate(2024, 8, 31) << QDate(2024, 2, 29);
  QTest::newRow("31 August") << QDate(2023, 8, 31) << QDate(2023, 2, 28);
  QTest::newRow("across the year") << QDate(2024, 3, 15) << QDate(2023, 9, 15);
}

void TestRegrasSeletores::inicioUltimasCompras() {
  QFETCH(QDate, data);
  QFETCH(QDate, inicio);
  QCOMPARE(morva::quotation::seletores::inicioUltimasCompras(data), inicio);
}

QTEST_GUILESS_MAIN(TestRegrasSeletores)
#include "test_regras_seletores.moc"
