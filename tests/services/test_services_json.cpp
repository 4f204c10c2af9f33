// The JSON field mappings and the JSON value parts, while loaded and after.
#include <QtTest>

#include "services/Load.h"
#include "services/json/TDeDadosParaJSON.h"
#include "services/json/uJSON.h"

using namespace morva::services;
using namespace morva::services::json;

class TestServicesJson : public QObject {
  Q_OBJECT
 private slots:
  // loadServices with an empty settings map builds the field lists and the shared JSON values that
  // every test below reads, and cleanupTestCase frees them again.
  void initTestCase() { loadServices({}); }
  void cleanupTestCase() { unloadServices(); }

  // Each row pairs a dataset column with the API name it must map to. The "any case" row shows
  // that find matches "cep" and "CEP" to the same entry.
  void slipListFindsByColumn_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("api");
    QTest::newRow("CEP") << "CEP"
                         << "SacadoEnderecoCep";
    QTest::newRow("any case") << "cep"
                              << "SacadoEnderecoCep";
    QTest::newRow("LOCAL_PAGAMENTO") << "LOCAL_PAGAMENTO"
                                     << "TituloLocalPagamento";
    QTest::newRow("CONTA_CORRENTE_DEFAULT") << "CONTA_CORRENTE_DEFAULT"
                                            << "CedenteContaNumero";
    QTest::newRow("DIAS_PROTESTO") << "DIAS_PROTESTO"
                                   << "TituloPrazoProtesto";
  }
  void slipListFindsByColumn() {
    QFETCH(QString, key);
    QFETCH(QString, api);
    // slipFields is looked up by dataset column name. An unknown column gives nullptr rather than
    // throwing, which is what the last check relies on.
    const TDeDadosParaJSON* f = slipFields()->find(key);
    QVERIFY(f);
    QCOMPARE(f->NomeColunaAPI, api);
    QCOMPARE(f->TipoDoCampoJSON, TJSONTipoCampo::tpString);
    QVERIFY(!slipFields()->find(u"NO_SUCH_COLUMN"));
  }

  // These lists have fixed sizes, and their entries can be found by API name. ConvenioApiSecret
  // has an empty dataset column, yet find still returns it.
  void listsWithoutColumnsAreKeyedByApiName() {
    QCOMPARE(issuerFields()->count(), 11);
    QCOMPARE(accountFields()->count(), 10);
    QCOMPARE(agreementFields()->count(), 15);
    const TDeDadosParaJSON* f = agreementFields()->find(u"ConvenioApiSecret");
    QVERIFY(f);
    QVERIFY(f->NomeColunaDataSet.isEmpty());
    QVERIFY(agreementFields()->find(u"Conta"));
    QVERIFY(issuerFields()->find(u"CedenteEnderecoCidadeIBGE"));
    QVERIFY(accountFields()->find(u"ContaImpressaoAtualizada"));
  }

  void printOptionIsAnInteger() {
    // The print option list holds exactly one entry, and only that entry is typed as an integer
    // instead of a string.
    QCOMPARE(printOptionFields()->count(), 1);
    const TDeDadosParaJSON* f = printOptionFields()->find(u"TIPO_IMPRESSAO_PLUGBOLETO");
    QCOMPARE(f->NomeColunaAPI, QStringLiteral("TipoImpressao"));
    QCOMPARE(f->TipoDoCampoJSON, TJSONTipoCampo::tpInteger);
  }

  void abstractValue() {
    // Plain adds nothing, so every result below comes from the base object. Equality is by
    // identity, and null is never equal.
    struct Plain : TZAbstractObject {};
    Plain a, b;
    QVERIFY(a.equals(&a));
    QVERIFY(!a.equals(&b));
    QVERIFY(!a.equals(nullptr));
    QVERIFY(a.instanceOf(&b));
    QVERIFY(!a.instanceOf(nullptr));
    const QString text = a.toString();
    QVERIFY2(QRegularExpression(QStringLiteral("^TZAbstractObject <[0-9A-F]+>$")).match(text).hasMatch(),
             qPrintable(text));
    // The hex text between the angle brackets is parsed back and must equal the object's own
    // address, for example "TZAbstractObject <7FF…>" gives &a.
    QCOMPARE(text.section(QLatin1Char('<'), 1).chopped(1).toULongLong(nullptr, 16), quintptr(&a));
    try {
      a.Clone();
      QFAIL("Clone of the abstract value must raise");
    } catch (const NotImplmentedFeature& e) {
      QCOMPARE(e.message(), QStringLiteral("Rotina Não Implementada"));
    }
  }

  // valueOf hands out one shared instance per truth value, while Clone gives a new object with the
  // same text.
  void booleanValues() {
    const _Boolean* t = _Boolean::valueOf(true);
    const _Boolean* f = _Boolean::valueOf(false);
    QVERIFY(t && f);
    QVERIFY(t != f);
    QCOMPARE(_Boolean::valueOf(true), t);  // shared, not a new one each time
    QCOMPARE(t->toString(), QStringLiteral("true"));
    QCOMPARE(f->toString(), QStringLiteral("false"));
    const auto clone = t->Clone();
    QCOMPARE(clone->toString(), QStringLiteral("true"));
    QVERIFY(clone.get() != t);
    QVERIFY(!t->equals(clone.get()));  // equality is identity
  }

  void nullValue() {
    // The null value equals nullptr and any other NULL_ instance, but not false.
    const NULL_* n = json::nullValue();
    QVERIFY(n);
    QVERIFY(n->equals(nullptr));
    NULL_ other;
    QVERIFY(n->equals(&other));
    QVERIFY(!n->equals(_Boolean::valueOf(false)));
    QCOMPARE(n->toString(), QStringLiteral("null"));
  }

  // Unloading sets every helper back to nullptr. The test reloads at the end so that later lookups
  // and cleanupTestCase still find loaded services.
  void unloadFreesTheHelpers() {
    unloadServices();
    QVERIFY(!slipFields());
    QVERIFY(!agreementFields());
    QVERIFY(!_Boolean::valueOf(true));
    QVERIFY(!json::nullValue());
    loadServices({});
    QVERIFY(slipFields()->find(u"CEP"));
    QVERIFY(_Boolean::valueOf(false));
  }
};

QTEST_GUILESS_MAIN(TestServicesJson)
#include "test_services_json.moc"
