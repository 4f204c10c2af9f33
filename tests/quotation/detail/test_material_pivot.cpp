// The material pivot of the quotation detail against the reference database:
// each case inserts the process, requests, participants and proposal rows it
// needs and reads the rows the statement returns.
#include <QSet>
#include <QtTest>

#include "platform/db/Query.h"
#include "platform/db/SqlText.h"
#include "quotation/detail/MaterialPivot.h"
#include "tests/quotation/detail/ReferencePivot.h"
#include "tests/common/TestDatabase.h"

using namespace morva;
using namespace morva::quotation;

namespace {

// Process year used by every fixture row; the processes, requests and participants built below all
// use this year.
constexpr int kAno = 2024;
// Midnight of the opening date written by `processo`. It is passed as the pivot's base date, so
// the currency index in force on 2024-03-10 applies: currency 90 is worth 5, not 6.
const QDateTime kAbertura(QDate(2024, 3, 10), QTime(0, 0));

// Test currencies with known index values: 90 is worth 5 on the opening date
// (2024-03-10) and 6 from the day after; 91 is worth 7.
const char* const kBase =
    "INSERT INTO morva_fin.indice (codigo_indice, descricao, cifra) VALUES"
    "  (90, 'DÓLAR TESTE', 'US$'), (91, 'EURO TESTE', 'E');"
    "INSERT INTO morva_fin.indice_valor (codigo_indice, data, valor) VALUES"
    "  (90, '2024-03-01', 5), (90, '2024-03-11', 6), (91, '2024-01-01', 7);"
    "INSERT INTO morva_mat.brc_tipo_material (id_tipo_material_brc, descricao) VALUES (99, 'EMBALAGEM PRIMÁRIA');"
    "INSERT INTO morva_mat.fornecedor (codigo_fornecedor, razao_social)"
    "  SELECT g, 'FORNECEDOR TESTE ' || g FROM generate_series(99001, 99012) g;";

// SQL that builds a fixture, statement by statement.
struct Fixture {
  // Every fixture starts from the shared base rows: test currencies, the BRC material type and
  // suppliers 99001 to 99012. Later statements can therefore join against them.
  QStringList sql{QString::fromUtf8(kBase)};

  // A `brc` of 0 writes NULL, so the material has no BRC type. Any other value must exist in
  // brc_tipo_material, and the base only inserts 99.
  void material(int codigo, const QString& nome, const QString& unidade = QStringLiteral("UN"), int brc = 0) {
    sql << QStringLiteral("INSERT INTO morva_mat.material (codigo_material, nome, codigo_unidade_medida, "
                          "id_tipo_material_brc) VALUES (%1, '%2', '%3', %4);")
               .arg(codigo)
               .arg(nome, unidade, brc ? QString::number(brc) : QStringLiteral("NULL"));
  }
  // Inserts the purchase process with opening date 2024-03-10 and its quotation header.
  // `participante` and `proposta` find that header by year and number, so call this first.
  void processo(int numero) {
    sql << QStringLiteral("INSERT INTO morva_mat.processo_compra (ano_processo, numero_processo, data_abertura, "
                          "codigo_empresa, descricao) VALUES (%1, %2, '2024-03-10', 1, 'PROCESSO TESTE %2');"
                          "INSERT INTO morva_mat.cotacao_compra (ano_processo, numero_processo) VALUES (%1, %2);")
               .arg(kAno)
               .arg(numero);
  }
  // The request copies the material's own unit through a SELECT. If the material was not inserted
  // earlier, no request row is written. An empty `marca` becomes SQL NULL; otherwise it is quoted.
  void solicitacao(int processo, int numero, int material, double quantidade, const QString& marca = {}) {
    sql << QStringLiteral("INSERT INTO morva_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, "
                          "codigo_empresa, data, codigo_material, quantidade, codigo_unidade_medida, marca, "
                          "aprovado, ano_processo, numero_processo) SELECT %1, %2, 1, '2024-03-01', %3, %4, "
                          "m.codigo_unidade_medida, %5, 'S', %1, %6 FROM morva_mat.material m "
                          "WHERE m.codigo_material = %3;")
               .arg(kAno)
               .arg(numero)
               .arg(material)
               .arg(quantidade)
               .arg(marca.isEmpty() ? QStringLiteral("NULL") : u'\'' + marca + u'\'')
               .arg(processo);
  }
  // Adds the supplier to the process's quotation in slot `ordem`, with its currency (1 is the
  // default) and closed flag. It resolves the quotation id from the process, so `processo` must
  // come before it.
  void participante(int processo, int fornecedor, int ordem, int moeda = 1, int encerrada = 0) {
    sql << QStringLiteral("INSERT INTO morva_mat.cotacao_compra_fornecedor (id_cotacao_compra, "
                          "codigo_fornecedor, ordem, codigo_moeda, encerrada) SELECT c.id_cotacao_compra, %1, "
                          "%2, %3, %4 FROM morva_mat.cotacao_compra c WHERE c.ano_processo = %5 "
                          "AND c.numero_processo = %6;")
               .arg(fornecedor)
               .arg(ordem)
               .arg(moeda)
               .arg(encerrada)
               .arg(kAno)
               .arg(processo);
  }
  // A proposal row of the participant `fornecedor` in the process.
  void proposta(int processo, int fornecedor, int material, double total, int vencedor = 0,
                const QString& unidade = QStringLiteral("UN")) {
    // Quantity is 1, so unit value and total are both `total`. The amount is written with 4
    // decimals, so 100.005 goes out as 100.0050. The row attaches to the participant matched by
    // supplier, which must already be inserted.
    sql << QStringLiteral("INSERT INTO morva_mat.cotacao_compra_material (id_cotacao_compra_fornecedor, "
                          "codigo_material, codigo_unidade_medida, quantidade, quantidade_compra, "
                          "valor_unitario, valor_total, vencedor) SELECT f.id_cotacao_compra_fornecedor, %1, "
                          "'%2', 1, 1, %3, %3, %4 FROM morva_mat.cotacao_compra_fornecedor f "
                          "JOIN morva_mat.cotacao_compra c ON c.id_cotacao_compra = f.id_cotacao_compra "
                          "WHERE c.ano_processo = %5 AND c.numero_processo = %6 AND f.codigo_fornecedor = %7;")
               .arg(material)
               .arg(unidade)
               .arg(total, 0, 'f', 4)
               .arg(vencedor)
               .arg(kAno)
               .arg(processo)
               .arg(fornecedor);
  }
  // Runs all statements as one text, in insertion order. Later INSERT ... SELECT statements depend
  // on rows written by earlier ones.
  void apply(const test::TestDatabase& db) const { db.exec(sql.join(u'\n')); }
};

// `converter` of the process's quotation through Q_VerificaConversao.
QString converterDoProcesso(const test::TestDatabase& db, db::Connection& conn, int ano, int processo) {
  // Reads the quotation id of the process first, because the conversion check is parameterised by
  // quotation id, not by process key.
  const QVariant id = db.scalar(QStringLiteral("SELECT id_cotacao_compra FROM morva_mat.cotacao_compra "
                                               "WHERE ano_processo = %1 AND numero_processo = %2")
                                    .arg(ano)
                                    .arg(processo));
  // The `converter` value read here is what the tests pass to the pivot. It lets them check that
  // the flag and the expected conversions agree.
  db::Query q;
  q.setConnection(&conn);
  q.setSql(SqlVerificaConversao());
  q.paramByName(QStringLiteral("id_cotacao_compra")).setAsInteger(id.toLongLong());
  q.open();
  return q.fieldByName(QStringLiteral("converter")).asString();
}

// Moves to the row of a material; fails the test when it is missing.
bool vaiPara(db::Query& q, int material) {
  // The code is passed as a double to `locate`. Callers wrap the result in QVERIFY, which is what
  // makes a missing row fail the test.
  return q.locate(QStringLiteral("codigo_material"), double(material));
}

// Shorthand used by the checks: a field read as a float, where a NULL field's value is whatever
// asFloat returns.
double f(db::Query& q, const QString& campo) { return q.fieldByName(campo).asFloat(); }
// True when the field is SQL NULL. It is used to tell "no value" apart from 0.
bool nulo(db::Query& q, const QString& campo) { return q.fieldByName(campo).isNull(); }

// Every row of an open query, every field.
QList<QVariantList> linhas(db::Query& q) {
  // Collects all rows starting from the first, each as a list of field values in column order. Two
  // queries compare equal only with the same row order and the same values.
  QList<QVariantList> out;
  for (q.first(); !q.eof(); q.next()) {
    QVariantList row;
    for (int i = 0; i < q.fieldCount(); ++i) row << q.field(i).value();
    out << row;
  }
  return out;
}


}  // namespace

// Each `_data` slot feeds the slot of the same name through QTest's data-driven rows. Every
// database slot builds its own rows through `MORVA_TEST_DATABASE` and a `Fixture`.
class TestMaterialPivot : public QObject {
  Q_OBJECT
private slots:
  void statementShape_data();
  void statementShape();
  void textDoesNotGrowWithSlots();
  void processWithoutParticipants();
  void requestsOfOneMaterialAreSummed();
  void conversion_data();
  void conversion();
  void deviationFromLowest();
  void deviationExpression_data();
  void deviationExpression();
  void winnerIsFirstWinningSlot();
  void matchesReferenceStatement();
  void amountsBeyondExactDigits();
  void lastPurchase();
  void showcaseProcess();
};

// With no slots the statement takes only the process key. From one slot on it also takes the base
// date and the conversion flag. The three rows cover 0, 1 and 12 slots.
void TestMaterialPivot::statementShape_data() {
  QTest::addColumn<int>("n");
  QTest::addColumn<QString>("inicio");
  QTest::addColumn<QStringList>("parametros");
  const QStringList chave{QStringLiteral("ano_processo"), QStringLiteral("numero_processo")};
  QTest::newRow("0 slots") << 0 << "WITH /*PRG# 7131*/" << chave;
  QTest::newRow("1 slot") << 1 << "WITH /*PRG# 7131*/"
                          << chave + QStringList{QStringLiteral("data_base"), QStringLiteral("converter")};
  QTest::newRow("12 slots") << 12 << "WITH /*PRG# 7131*/"
                            << chave + QStringList{QStringLiteral("data_base"), QStringLiteral("converter")};
}

void TestMaterialPivot::statementShape() {
  QFETCH(int, n);
  QFETCH(QString, inicio);
  QFETCH(QStringList, parametros);
  // The statement is built as a list of lines and joined here, so the prefix check sees its very
  // first characters.
  const QString sql = MontaConsultaMateriais(n).join(u'\n');
  QVERIFY2(sql.startsWith(inicio), qPrintable(sql.left(60)));
  const QStringList nomes = db::parseSql(sql).paramNames;
  // Parameter names are compared as sets, so their order and repeats do not matter.
  QCOMPARE(QSet<QString>(nomes.begin(), nomes.end()), QSet<QString>(parametros.begin(), parametros.end()));
}

// The text does not grow with the slots: it is the same for any number of
// them (the slots are placed in the client).
void TestMaterialPivot::textDoesNotGrowWithSlots() {
  const QStringList um = MontaConsultaMateriais(1);
  // Every count from 2 to 40 must give the same list of lines as 1 slot.
  for (int n = 2; n <= 40; ++n) QCOMPARE(MontaConsultaMateriais(n), um);
}

// Without participants the pivot still returns one row per requested material, with zero lowest
// price, winner and lowest-price total, and no supplier columns.
void TestMaterialPivot::processWithoutParticipants() {
  MORVA_TEST_DATABASE(db);
  Fixture fx;
  fx.material(990001, QStringLiteral("ARRUELA LISA 1/4"), QStringLiteral("UN"), 99);
  fx.material(990002, QStringLiteral("BUCHA NYLON 8MM"));
  fx.processo(1);
  fx.solicitacao(1, 501, 990002, 3);
  fx.solicitacao(1, 502, 990001, 5);
  fx.apply(db);
  auto conn = db.connect();
  db::Query q;
  q.setConnection(conn.get());
  // Zero slots, so the empty base date and conversion flag are passed. Per `statementShape`, the
  // 0-slot text does not take those parameters.
  AbreConsultaMateriais(q, 0, kAno, 1, {}, {});

  // Two requests of two different materials give two rows.
  QCOMPARE(q.recordCount(), 2);
  QVERIFY(!q.findField(QStringLiteral("valor_total_1")));
  q.first();  // ordered by material name
  QCOMPARE(q.fieldByName(QStringLiteral("nome_material")).asString(), QStringLiteral("ARRUELA LISA 1/4"));
  QCOMPARE(q.fieldByName(QStringLiteral("desc_tipo_material_brc")).asString(), QStringLiteral("EMBALAGEM PRIMÁRIA"));
  // 990001 was requested once with quantity 5.
  QCOMPARE(f(q, QStringLiteral("quantidade_solicitacao")), 5.0);
  QCOMPARE(q.fieldByName(QStringLiteral("codigo_unidade_medida")).asString(), QStringLiteral("UN"));
  for (q.first(); !q.eof(); q.next()) {
    QCOMPARE(f(q, QStringLiteral("menor_valor")), 0.0);
    QCOMPARE(f(q, QStringLiteral("vencedor")), 0.0);
    QCOMPARE(f(q, QStringLiteral("total_menor_valor")), 0.0);
    // The test expects 1 on both rows, including the material that has no BRC type.
    QCOMPARE(f(q, QStringLiteral("itens_brc_rastreado")), 1.0);
    QVERIFY(nulo(q, QStringLiteral("fornecedor_ultima_compra")));
  }
}

// Two requests of one material make one row with the summed quantity; the
// quantity in the purchase unit divides by that unit's conversion factor.
void TestMaterialPivot::requestsOfOneMaterialAreSummed() {
  MORVA_TEST_DATABASE(db);
  Fixture fx;
  fx.material(990003, QStringLiteral("PARAFUSO SEXTAVADO M8"));
  fx.material(990004, QStringLiteral("PORCA SEXTAVADA M8"));
  // Conversion row for 990003: the CX unit holds 10 of the stock unit.
  fx.sql << QStringLiteral("INSERT INTO morva_mat.material_unidade_conversao VALUES (990003, 'CX', 10);");
  fx.processo(2);
  fx.solicitacao(2, 601, 990003, 20, QStringLiteral("BELENUS"));
  fx.solicitacao(2, 602, 990003, 30, QStringLiteral("CISER"));
  fx.solicitacao(2, 603, 990004, 7);
  fx.participante(2, 99001, 1);
  // The proposal is in CX, so the pivot reports CX as the row's unit for 990003.
  fx.proposta(2, 99001, 990003, 80, 0, QStringLiteral("CX"));  // quoted in boxes of 10
  fx.proposta(2, 99001, 990004, 14);
  fx.apply(db);
  auto conn = db.connect();
  db::Query q;
  q.setConnection(conn.get());
  // One slot and conversion flag "N", so converted totals equal offered ones.
  AbreConsultaMateriais(q, 1, kAno, 2, kAbertura, QStringLiteral("N"));

  QCOMPARE(q.recordCount(), 2);
  QVERIFY(vaiPara(q, 990003));
  // Requests 601 and 602 add up: 20 + 30 = 50.
  QCOMPARE(f(q, QStringLiteral("quantidade_solicitacao")), 50.0);
  QCOMPARE(q.fieldByName(QStringLiteral("codigo_unidade_medida")).asString(), QStringLiteral("CX"));
  // 50 in the stock unit divided by the CX factor 10 gives 5 boxes.
  QCOMPARE(f(q, QStringLiteral("qtde_convertida_solicitacao")), 5.0);
  // The test expects the brand of request 602 when two requests of one material carry different
  // brands.
  QCOMPARE(q.fieldByName(QStringLiteral("marca_solicitacao")).asString(), QStringLiteral("CISER"));
  QCOMPARE(f(q, QStringLiteral("valor_total_1")), 80.0);
  QCOMPARE(f(q, QStringLiteral("menor_valor")), 80.0);
  // 990004 has no conversion row, so its converted quantity stays 7.
  QVERIFY(vaiPara(q, 990004));
  QCOMPARE(f(q, QStringLiteral("quantidade_solicitacao")), 7.0);
  QCOMPARE(f(q, QStringLiteral("qtde_convertida_solicitacao")), 7.0);
  // Sum of each row's lowest: 80 for 990003 plus 14 for 990004 gives 94.
  QCOMPARE(f(q, QStringLiteral("total_menor_valor")), 94.0);
}

// Each row sets the two slots' currencies, the expected conversion flag, both converted totals and
// the lowest of them.
void TestMaterialPivot::conversion_data() {
  QTest::addColumn<int>("moeda1");
  QTest::addColumn<int>("moeda2");
  QTest::addColumn<QString>("converter");
  QTest::addColumn<double>("convertido1");
  QTest::addColumn<double>("convertido2");
  QTest::addColumn<double>("menor");
  // Slot 1 offers 100.005, slot 2 offers 30 (each in its own currency).
  QTest::newRow("both in reais") << 1 << 1 << "N" << 100.005 << 30.0 << 30.0;
  // Both slots share one currency, so the flag is "N" and nothing is converted, not even the
  // 100.005.
  QTest::newRow("both in the same other currency") << 90 << 90 << "N" << 100.005 << 30.0 << 30.0;
  // Currency 90 is worth 5 on the opening date (6 the day after): 30 -> 150.
  QTest::newRow("reais and another currency") << 1 << 90 << "S" << 100.01 << 150.0 << 100.01;
  // 100.005 at index 7 is 700.035, rounded to 700.04. 30 at index 5 is 150. The lowest is 150.
  QTest::newRow("two other currencies") << 91 << 90 << "S" << 700.04 << 150.0 << 150.0;
}

void TestMaterialPivot::conversion() {
  QFETCH(int, moeda1);
  QFETCH(int, moeda2);
  QFETCH(QString, converter);
  QFETCH(double, convertido1);
  QFETCH(double, convertido2);
  QFETCH(double, menor);
  MORVA_TEST_DATABASE(db);
  Fixture fx;
  fx.material(990005, QStringLiteral("LUVA NITRÍLICA"));
  fx.processo(3);
  fx.solicitacao(3, 701, 990005, 1);
  fx.participante(3, 99001, 1, moeda1);
  fx.participante(3, 99002, 2, moeda2);
  fx.proposta(3, 99001, 990005, 100.005);
  fx.proposta(3, 99002, 990005, 30);
  fx.apply(db);
  auto conn = db.connect();
  // The flag from the server must match the row's expectation before the pivot is opened with it.
  QCOMPARE(converterDoProcesso(db, *conn, kAno, 3), converter);

  db::Query q;
  q.setConnection(conn.get());
  AbreConsultaMateriais(q, 2, kAno, 3, kAbertura, converter);
  QCOMPARE(q.recordCount(), 1);
  // The offered total keeps its third decimal. Only converted totals are rounded to cents when
  // conversion applies.
  QCOMPARE(f(q, QStringLiteral("valor_total_1")), 100.005);  // as offered
  QCOMPARE(f(q, QStringLiteral("valor_total_2")), 30.0);
  QCOMPARE(f(q, QStringLiteral("valor_total_convertido_1")), convertido1);
  QCOMPARE(f(q, QStringLiteral("valor_total_convertido_2")), convertido2);
  QCOMPARE(f(q, QStringLiteral("menor_valor")), menor);
}

// Four slots on one material (100, 100, 150, 0) and one material that nobody priced. Together they
// cover deviations for ties, totals above the lowest, zero totals and the no-lowest case.
void TestMaterialPivot::deviationFromLowest() {
  MORVA_TEST_DATABASE(db);
  Fixture fx;
  fx.material(990006, QStringLiteral("ÓLEO HIDRÁULICO"));
  fx.material(990007, QStringLiteral("GRAXA DE LÍTIO"));
  fx.processo(4);
  fx.solicitacao(4, 801, 990006, 1);
  fx.solicitacao(4, 802, 990007, 1);
  const double totais[4] = {100, 100, 150, 0};
  for (int i = 0; i < 4; ++i) {
    fx.participante(4, 99001 + i, i + 1);
    fx.proposta(4, 99001 + i, 990006, totais[i]);
    // A zero total on every slot means no lowest price exists for 990007.
    fx.proposta(4, 99001 + i, 990007, 0);  // nobody priced it
  }
  fx.apply(db);
  auto conn = db.connect();
  db::Query q;
  q.setConnection(conn.get());
  AbreConsultaMateriais(q, 4, kAno, 4, kAbertura, QStringLiteral("N"));

  QVERIFY(vaiPara(q, 990006));
  // The lowest ignores the zero in slot 4, so it is 100, not 0.
  QCOMPARE(f(q, QStringLiteral("menor_valor")), 100.0);
  QCOMPARE(f(q, QStringLiteral("percentual_menor_valor_1")), 0.0);  // equal
  QCOMPARE(f(q, QStringLiteral("percentual_menor_valor_2")), 0.0);  // equal, second
  // (150 − 100) / 100 × 100 = 50 percent.
  QCOMPARE(f(q, QStringLiteral("percentual_menor_valor_3")), 50.0);  // above
  // A zero total yields NULL rather than −100 percent.
  QVERIFY(nulo(q, QStringLiteral("percentual_menor_valor_4")));       // not priced
  QVERIFY(!nulo(q, QStringLiteral("percentual_menor_valor_1")));
  QVERIFY(vaiPara(q, 990007));
  QCOMPARE(f(q, QStringLiteral("menor_valor")), 0.0);
  // With a lowest of 0 every slot's deviation is NULL.
  for (int i = 1; i <= 4; ++i) QVERIFY(nulo(q, colunaFornecedor(QStringLiteral("percentual_menor_valor"), i)));
  // 100 from 990006 plus 0 from 990007.
  QCOMPARE(f(q, QStringLiteral("total_menor_valor")), 100.0);
}

// The deviation of a total from the lowest one, also below it (which the
// screen meets when it recomputes a row being edited), through the server.
void TestMaterialPivot::deviationExpression_data() {
  // Totals and lowests are SQL literals cast to numeric, so "NULL" tests a missing total. An
  // invalid QVariant means the result must be NULL.
  QTest::addColumn<QString>("total");
  QTest::addColumn<QString>("menor");
  QTest::addColumn<QVariant>("esperado");
  QTest::newRow("zero total") << "0" << "100" << QVariant();
  QTest::newRow("no total") << "NULL" << "100" << QVariant();
  QTest::newRow("equal") << "100" << "100" << QVariant(0.0);
  QTest::newRow("above") << "150" << "100" << QVariant(50.0);
  QTest::newRow("below") << "80" << "100" << QVariant(-20.0);
  QTest::newRow("below, fraction") << "25" << "40" << QVariant(-37.5);
  QTest::newRow("no lowest") << "10" << "0" << QVariant();
  QTest::newRow("below, no lowest") << "-10" << "0" << QVariant();
  // (10 − 3) × 100 / 3 is about 233.33. The repeating fraction checks that the server and the
  // client agree on the same double.
  QTest::newRow("repeating fraction") << "10.00" << "3.00" << QVariant((10.0 - 3) * 100 / 3);
  // (1 − 3) / 3 × 100 is about −66.67, computed here as −(100 − 100/3).
  QTest::newRow("below, repeating fraction") << "1.00" << "3.00" << QVariant(-(100 - 100.0 / 3));
}

void TestMaterialPivot::deviationExpression() {
  QFETCH(QString, total);
  QFETCH(QString, menor);
  QFETCH(QVariant, esperado);
  MORVA_TEST_DATABASE(db);
  auto conn = db.connect();
  db::Query q;
  q.setConnection(conn.get());
  // The reference expression is evaluated over a one-row derived table, so the same SQL applies as
  // in the full statement.
  q.setSqlText(QStringLiteral("SELECT %1 AS percentual FROM (SELECT CAST(%2 AS numeric) AS v, "
                              "CAST(%3 AS numeric) AS m) t")
                   .arg(test::reference::ExpressaoPercentualMenorValor(QStringLiteral("t.v"), QStringLiteral("t.m")), total, menor));
  q.open();
  const db::Field& p = q.fieldByName(QStringLiteral("percentual"));
  QCOMPARE(p.isNull(), esperado.isNull());
  if (!esperado.isNull()) QCOMPARE(p.asFloat(), esperado.toDouble());
  // The pivot's own computation gives the same.
  const QString semValor;
  // The "NULL" literal maps to an empty string for the client-side computation. Its result must
  // equal the server's value, NULL included.
  QCOMPARE(PercentualMenorValor(total == QLatin1String("NULL") ? semValor : total, menor), p.value());
}

// The row's winner is the lowest slot whose proposal is flagged winner, or 0 when none is. Each
// slot's own flag is still shown.
void TestMaterialPivot::winnerIsFirstWinningSlot() {
  MORVA_TEST_DATABASE(db);
  Fixture fx;
  fx.material(990008, QStringLiteral("FITA ISOLANTE"));
  fx.material(990009, QStringLiteral("FITA CREPE"));
  fx.material(990010, QStringLiteral("FITA DUPLA FACE"));
  fx.processo(5);
  fx.solicitacao(5, 901, 990008, 1);
  fx.solicitacao(5, 902, 990009, 1);
  fx.solicitacao(5, 903, 990010, 1);
  // winners: isolante slots 2 and 3, crepe slot 3, dupla face none
  const int vence[3][3] = {{0, 1, 1}, {0, 0, 1}, {0, 0, 0}};
  for (int i = 0; i < 3; ++i) {
    fx.participante(5, 99001 + i, i + 1);
    // Each participant prices all three materials at 10 + slot index, so prices alone don't pick
    // the winner.
    for (int m = 0; m < 3; ++m) fx.proposta(5, 99001 + i, 990008 + m, 10 + i, vence[m][i]);
  }
  fx.apply(db);
  auto conn = db.connect();
  db::Query q;
  q.setConnection(conn.get());
  AbreConsultaMateriais(q, 3, kAno, 5, kAbertura, QStringLiteral("N"));

  // Isolante has flagged slots 2 and 3, so the winner is 2. Crepe gives 3, and dupla face, with no
  // flag, gives 0.
  const int esperado[3] = {2, 3, 0};
  for (int m = 0; m < 3; ++m) {
    QVERIFY(vaiPara(q, 990008 + m));
    QCOMPARE(f(q, QStringLiteral("vencedor")), double(esperado[m]));
    for (int i = 0; i < 3; ++i)
      QCOMPARE(f(q, colunaFornecedor(QStringLiteral("vencedor"), i + 1)), double(vence[m][i]));
  }
}

// For 1 to 7 slots the pivot gives exactly the rows, columns and types of the
// statement as first defined (three levels of SQL, the quadratic lowest price)
// on totals with zeros in every pattern (none, all, first only, last only,
// alternating, ties), a total left empty and a negative discount beside other
// rows, a material without proposal rows, a material quoted in another unit,
// a participant without rows, slots with a gap, and currencies that convert.
void TestMaterialPivot::matchesReferenceStatement() {
  MORVA_TEST_DATABASE(db);
  Fixture fx;
  const int materiais = 6;
  for (int k = 0; k <= materiais; ++k) fx.material(991000 + k, QStringLiteral("ITEM %1").arg(k));
  fx.sql << QStringLiteral("INSERT INTO morva_mat.material_unidade_conversao VALUES (991004, 'CX', 12);");
  // Total of material k in slot i of an n-slot process. Case 1 prices only the last participant,
  // case 2 only the first, and case 3 zeroes odd slots. For example, with k = 3 and i = 2 the
  // total is 23.25.
  auto total = [](int k, int i, int n) -> double {
    switch (k) {
      case 0: return 0;
      case 1: return i == n ? 40 : 0;
      case 2: return i == 1 ? 55.5 : 0;
      case 3: return i % 2 == 1 ? 0 : 10 * i + 3.25;
      case 4: return 20 + (i % 3) * 5;  // slots 3 and 6 tie at the lowest
      default: return i % 3 == 2 ? 0 : 100 - 7 * i;
    }
  };
  // Participant i of process 100 + n sits in slot `ordem(i, n)`: from 5
  // participants on, the fourth slot is left empty (a participant removed) and
  // the detail shows `totalSlots(n)` slots.
  auto ordem = [](int i, int n) { return n >= 5 && i >= 4 ? i + 1 : i; };
  auto totalSlots = [](int n) { return n >= 5 ? n + 1 : n; };
  for (int n = 1; n <= 7; ++n) {
    const int processo = 100 + n;
    fx.processo(processo);
    for (int k = 0; k <= materiais; ++k) fx.solicitacao(processo, 1000 * n + k, 991000 + k, k + 1);
    for (int i = 1; i <= n; ++i) {
      // Even participants quote in currency 90 and odd ones in reais; odd ones are also marked
      // closed. From n = 2 on the process mixes currencies, which is why `converter` is "S" below.
      fx.participante(processo, 99000 + i, ordem(i, n), i % 2 == 0 ? 90 : 1, i % 2);
      // For n ≥ 4, participant n − 1 is listed but has no proposal rows.
      if (n >= 4 && i == n - 1) continue;  // a participant without any row
      // Requests go up to `materiais` inclusive but proposals stop before it. Material 991004 is
      // won by participant 2 and quoted in CX (12 per box) by every participant after the first.
      for (int k = 0; k < materiais; ++k)
        fx.proposta(processo, 99000 + i, 991000 + k, total(k, i, n), k == 4 && i == 2 ? 1 : 0,
                    k == 4 && i > 1 ? QStringLiteral("CX") : QStringLiteral("UN"));
      // material `materiais` has no proposal row at all
    }
    // Slot 1's row for 991005 gets a NULL total and a discount of −2. The pivot must show both as
    // 0 without disturbing the other slots.
    fx.sql << QStringLiteral(
                  "UPDATE morva_mat.cotacao_compra_material cm SET valor_total = NULL, valor_desconto = -2 "
                  "FROM morva_mat.cotacao_compra_fornecedor f, morva_mat.cotacao_compra c "
                  "WHERE f.id_cotacao_compra_fornecedor = cm.id_cotacao_compra_fornecedor "
                  "AND c.id_cotacao_compra = f.id_cotacao_compra AND c.ano_processo = %1 "
                  "AND c.numero_processo = %2 AND f.codigo_fornecedor = 99001 AND cm.codigo_material = 991005;")
                  .arg(kAno)
                  .arg(processo);
  }
  fx.apply(db);
  auto conn = db.connect();

  for (int n = 1; n <= 7; ++n) {
    const QString converter = n > 1 ? QStringLiteral("S") : QStringLiteral("N");
    QCOMPARE(converterDoProcesso(db, *conn, kAno, 100 + n), converter);
    db::Query pivo, referencia;
    pivo.setConnection(conn.get());
    // Both queries are opened with the same slot count, base date and flag, so any difference
    // comes from the statements themselves.
    AbreConsultaMateriais(pivo, totalSlots(n), kAno, 100 + n, kAbertura, converter);
    referencia.setConnection(conn.get());
    referencia.setSql(test::reference::referencePivotSql(totalSlots(n)));
    LigaConsultaMateriais(referencia, totalSlots(n), kAno, 100 + n, kAbertura, converter);
    referencia.open();

    QCOMPARE(pivo.recordCount(), materiais + 1);
    // Columns must match by name, order and data type, not only by value.
    QCOMPARE(pivo.fieldNames(), referencia.fieldNames());
    for (int c = 0; c < pivo.fieldCount(); ++c)
      QVERIFY2(pivo.field(c).dataType() == referencia.field(c).dataType(), qPrintable(pivo.field(c).name()));
    QCOMPARE(linhas(pivo), linhas(referencia));

    // The fixture does reach the interesting cases.
    QVERIFY(vaiPara(pivo, 991001));
    // Only participant n prices 991001. For even n that participant quotes in currency 90, so 40 ×
    // 5 = 200; for odd n it quotes in reais, giving 40.
    QCOMPARE(f(pivo, QStringLiteral("menor_valor")), n % 2 == 0 ? 200.0 : 40.0);  // only the last slot
    QVERIFY(vaiPara(pivo, 991000 + materiais));
    QCOMPARE(f(pivo, QStringLiteral("menor_valor")), 0.0);
    // The material without proposal rows shows 0 as its lowest but NULL converted totals.
    QVERIFY(nulo(pivo, QStringLiteral("valor_total_convertido_1")));
    if (n >= 2) {
      QVERIFY(vaiPara(pivo, 991004));
      // Only participant 2 carries the winner flag on 991004.
      QCOMPARE(f(pivo, QStringLiteral("vencedor")), 2.0);
      QVERIFY(vaiPara(pivo, 991005));
      QCOMPARE(f(pivo, QStringLiteral("valor_total_1")), 0.0);     // empty beside other rows
      QCOMPARE(f(pivo, QStringLiteral("valor_desconto_1")), 0.0);  // below 0 beside other rows
    }
  }
}

// Amounts whose products run past 38 digits are computed in floating point:
// the pivot opens and its figures are the reference statement's to 12 digits.
void TestMaterialPivot::amountsBeyondExactDigits() {
  MORVA_TEST_DATABASE(db);
  Fixture fx;
  fx.material(992001, QStringLiteral("ITEM LONGO"));
  fx.processo(200);
  fx.solicitacao(200, 9201, 992001, 1);
  fx.participante(200, 99001, 1, 90);
  fx.participante(200, 99002, 2, 1);
  fx.proposta(200, 99001, 992001, 10);
  fx.proposta(200, 99002, 992001, 20);
  fx.sql << QStringLiteral(
      "UPDATE morva_fin.indice_valor SET valor = 5.12345678 WHERE codigo_indice = 90 AND data = '2024-03-01';"
      "UPDATE morva_mat.cotacao_compra_material SET valor_total = 3.123456789012345678901234567890123 "
      "WHERE codigo_material = 992001 AND valor_total = 10;");
  fx.apply(db);
  auto conn = db.connect();
  db::Query pivo, referencia;
  pivo.setConnection(conn.get());
  AbreConsultaMateriais(pivo, 2, kAno, 200, kAbertura, QStringLiteral("S"));
  referencia.setConnection(conn.get());
  referencia.setSql(test::reference::referencePivotSql(2));
  LigaConsultaMateriais(referencia, 2, kAno, 200, kAbertura, QStringLiteral("S"));
  referencia.open();
  QCOMPARE(pivo.recordCount(), 1);
  QCOMPARE(pivo.fieldNames(), referencia.fieldNames());
  int comparados = 0;
  // Doubles are compared with a relative tolerance of 1e-12, floored at an absolute 1e-12 near
  // zero. Every other type and every NULL must match exactly.
  for (int c = 0; c < pivo.fieldCount(); ++c) {
    const QVariant a = pivo.field(c).value(), b = referencia.field(c).value();
    QCOMPARE(a.isNull(), b.isNull());
    if (a.typeId() != QMetaType::Double || a.isNull()) {
      QCOMPARE(a, b);
      continue;
    }
    ++comparados;
    QVERIFY2(qAbs(a.toDouble() - b.toDouble()) <= 1e-12 * qMax(1.0, qAbs(b.toDouble())),
             qPrintable(pivo.field(c).name() + QStringLiteral(": %1 / %2").arg(a.toDouble(), 0, 'g', 17)
                                                   .arg(b.toDouble(), 0, 'g', 17)));
  }
  // Guards against the loop passing trivially because no double columns were found.
  QVERIFY(comparados > 10);
  // About 3.1234568 × 5.1234568 ≈ 16.0029, rounded to cents gives 16.00. That is below slot 2's
  // 20, so it is the lowest.
  QCOMPARE(f(pivo, QStringLiteral("menor_valor")), 16.0);  // 3.1234... x 5.12345678, 2 decimals
  QVERIFY(!nulo(pivo, QStringLiteral("percentual_menor_valor_2")));
}

// The last purchase is the latest receipt of the material (by entry date, then
// receipt number), shown only when its supplier takes part in the quotation.
void TestMaterialPivot::lastPurchase() {
  MORVA_TEST_DATABASE(db);
  Fixture fx;
  fx.material(990011, QStringLiteral("ELETRODO 2,5MM"));
  fx.material(990012, QStringLiteral("ESCOVA DE AÇO"));
  fx.material(990013, QStringLiteral("ESTOPA"));
  // Three materials. Eletrodo's latest receipt comes from a supplier outside the quotation. Escova
  // has two receipts entered on the same day. Estopa has none.
  fx.processo(8);
  fx.solicitacao(8, 1101, 990011, 1);
  fx.solicitacao(8, 1102, 990012, 1);
  fx.solicitacao(8, 1103, 990013, 1);
  fx.participante(8, 99001, 1);
  fx.participante(8, 99002, 2);
  // (note, supplier, emission, entry, material, quantity in stock unit, total)
  fx.sql << QStringLiteral(
      "INSERT INTO morva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, "
      "codigo_fornecedor, data_emissao, data_entrada) VALUES"
      "  (9101, 1, 1, 99001, '2024-01-08', '2024-01-10'),"  // eletrodo, participant, older
      "  (9102, 2, 1, 99003, '2024-01-30', '2024-02-01'),"  // eletrodo, not a participant, latest
      "  (9103, 3, 1, 99002, '2024-02-04', '2024-02-05'),"  // escova, same entry day as 9104
      "  (9104, 4, 1, 99001, '2024-01-20', '2024-02-05');"
      "INSERT INTO morva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
      "codigo_unidade_medida, quantidade, quantidade_conversao, valor_unitario, valor_total) VALUES"
      "  (99101, 9101, 990011, 'UN', 4, 4, 25, 100),"
      "  (99102, 9102, 990011, 'UN', 2, 2, 30, 60),"
      "  (99103, 9103, 990012, 'UN', 3, 3, 30, 90),"
      "  (99104, 9104, 990012, 'UN', 0, 0, 50, 50);");
  fx.apply(db);
  auto conn = db.connect();
  db::Query q;
  q.setConnection(conn.get());
  AbreConsultaMateriais(q, 2, kAno, 8, kAbertura, QStringLiteral("N"));

  QVERIFY(vaiPara(q, 990011));
  QVERIFY(nulo(q, QStringLiteral("fornecedor_ultima_compra")));
  QVERIFY(nulo(q, QStringLiteral("valor_ultima_compra")));
  QVERIFY(nulo(q, QStringLiteral("data_ultima_compra")));
  QVERIFY(vaiPara(q, 990012));
  QCOMPARE(q.fieldByName(QStringLiteral("fornecedor_ultima_compra")).asString(),
           QStringLiteral("FORNECEDOR TESTE 99001"));
  // 9103 and 9104 share the entry date 2024-02-05, and the higher receipt number (9104) wins. Its
  // earlier emission date plays no part.
  QCOMPARE(f(q, QStringLiteral("valor_ultima_compra")), 50.0);  // quantity 0 counts as 1
  QCOMPARE(q.fieldByName(QStringLiteral("data_ultima_compra")).asDateTime().date(), QDate(2024, 2, 5));
  QVERIFY(vaiPara(q, 990013));
  // No receipt row exists for estopa.
  QVERIFY(nulo(q, QStringLiteral("fornecedor_ultima_compra")));
}

// The open demo process 2026/101 (4 participants, slot 3 in another currency),
// read as a buyer: it converts, and every "Valor Ideal" is the lowest non-zero
// converted total of its row.
void TestMaterialPivot::showcaseProcess() {
  MORVA_TEST_DATABASE(db);
  const int processo = 101, ano = 2026;
  // Uses the demo rows already in the reference database, not a fixture. It first checks that they
  // still have the shape the test expects.
  const int participantes = db.scalar(QStringLiteral(
      "SELECT COUNT(*) FROM morva_mat.cotacao_compra_fornecedor f JOIN morva_mat.cotacao_compra c "
      "ON c.id_cotacao_compra = f.id_cotacao_compra WHERE c.ano_processo = 2026 AND c.numero_processo = 101")).toInt();
  QCOMPARE(participantes, 4);
  // Connects as a buyer login, so the pivot runs with that user's rights.
  auto conn = db.connect(QStringLiteral("comprador1"));
  const QString converter = converterDoProcesso(db, *conn, ano, processo);
  QCOMPARE(converter, QStringLiteral("S"));
  // The opening date is read back as text and made midnight, matching how `kAbertura` is built for
  // fixtures.
  const QDateTime abertura = QDateTime::fromString(
      db.scalar(QStringLiteral("SELECT to_char(data_abertura, 'YYYY-MM-DD') FROM morva_mat.processo_compra "
                               "WHERE ano_processo = 2026 AND numero_processo = 101")).toString() + "T00:00:00",
      Qt::ISODate);
  // Index of slot 3's currency on the opening date, read from the table itself.
  const double indice = db.scalar(QStringLiteral(
      "SELECT v.valor FROM morva_fin.indice_valor v, morva_mat.processo_compra p, morva_mat.cotacao_compra c, "
      "morva_mat.cotacao_compra_fornecedor f WHERE p.ano_processo = 2026 AND p.numero_processo = 101 "
      "AND c.ano_processo = p.ano_processo AND c.numero_processo = p.numero_processo "
      "AND f.id_cotacao_compra = c.id_cotacao_compra AND f.ordem = 3 AND v.codigo_indice = f.codigo_moeda "
      "AND v.data <= p.data_abertura ORDER BY v.data DESC LIMIT 1")).toDouble();
  QVERIFY(indice > 1);

  db::Query q;
  q.setConnection(conn.get());
  // Opened with one slot per participant, assuming the demo slots are numbered 1 to 4.
  AbreConsultaMateriais(q, participantes, ano, processo, abertura, converter);
  QVERIFY(q.recordCount() > 0);
  int comPreco = 0;
  for (q.first(); !q.eof(); q.next()) {
    // Expected lowest of the row: the smallest non-zero converted total over all slots, or 0 when
    // every slot is zero.
    double menor = 0;
    for (int i = 1; i <= participantes; ++i) {
      const double v = f(q, colunaFornecedor(QStringLiteral("valor_total_convertido"), i));
      if (v != 0 && (menor == 0 || v < menor)) menor = v;
    }
    QCOMPARE(f(q, QStringLiteral("menor_valor")), menor);
    if (menor > 0) ++comPreco;
    // The server's own rounding of the exact product (a half cent rounds away
    // from zero, which the product of two doubles can miss).
    const QVariant convertido3 = db.scalar(
        QStringLiteral("SELECT ROUND(cm.valor_total * %1, 2) FROM morva_mat.cotacao_compra_material cm "
                       "JOIN morva_mat.cotacao_compra_fornecedor f USING (id_cotacao_compra_fornecedor) "
                       "JOIN morva_mat.cotacao_compra c USING (id_cotacao_compra) WHERE c.ano_processo = 2026 "
                       "AND c.numero_processo = 101 AND f.ordem = 3 AND cm.codigo_material = %2")
            .arg(db.scalar(QStringLiteral(
                     "SELECT CAST(v.valor AS text) FROM morva_fin.indice_valor v, morva_mat.processo_compra p, "
                     "morva_mat.cotacao_compra c, morva_mat.cotacao_compra_fornecedor f WHERE p.ano_processo = 2026 "
                     "AND p.numero_processo = 101 AND c.ano_processo = p.ano_processo AND c.numero_processo = "
                     "p.numero_processo AND f.id_cotacao_compra = c.id_cotacao_compra AND f.ordem = 3 "
                     "AND v.codigo_indice = f.codigo_moeda AND v.data <= p.data_abertura ORDER BY v.data DESC "
                     "LIMIT 1")).toString())
            .arg(q.fieldByName(QStringLiteral("codigo_material")).asInteger()));
    // A material that slot 3 did not quote has no row here, so the server value is NULL and the
    // pivot must show 0.
    QCOMPARE(f(q, QStringLiteral("valor_total_convertido_3")), convertido3.isNull() ? 0.0 : convertido3.toDouble());
  }
  // At least one row must carry a price, so the comparisons above are not all against 0.
  QVERIFY(comPreco > 0);
}

// Runs the slots without creating a GUI application.
QTEST_GUILESS_MAIN(TestMaterialPivot)
#include "test_material_pivot.moc"
