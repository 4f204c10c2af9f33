// Data objects and their SOAP envelope: what is written (stored-test, nil,
// always-written members), in which form, read back by a schema-validating
// parser; and who frees nested objects and array elements.
#include <QtTest>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>

#include <memory>

#include "services/Load.h"
#include "services/soap/Envelope.h"
#include "services/soap/SoapObject.h"

using namespace morva::services;
using namespace morva::services::soap;

namespace {

// Both Envelope and Body must carry this namespace for bodyElement to accept them.
const QByteArray kEnvelopeNs = "http://schemas.xmlsoap.org/soap/envelope/";

// Frees the parsed document when a Doc leaves scope, including the early return of a failing
// QVERIFY.
struct DocFree {
  void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using Doc = std::unique_ptr<xmlDoc, DocFree>;

Doc parse(const QByteArray& xml) {
  // XML_PARSE_NONET keeps the parser off the network. A malformed envelope yields a null Doc,
  // which the tests check while printing the raw XML.
  return Doc(xmlReadMemory(xml.constData(), int(xml.size()), "envelope.xml", nullptr, XML_PARSE_NONET));
}

QByteArray nsOf(const xmlNode* n) {
  // A node without a namespace yields an empty array, so unqualified elements compare equal to
  // QByteArray().
  return n->ns ? QByteArray(reinterpret_cast<const char*>(n->ns->href)) : QByteArray();
}
QByteArray nameOf(const xmlNode* n) { return QByteArray(reinterpret_cast<const char*>(n->name)); }

// Lists child elements only and skips text and other nodes. A null node gives an empty list.
QList<xmlNode*> elementsOf(xmlNode* n) {
  QList<xmlNode*> out;
  for (xmlNode* c = n ? n->children : nullptr; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE) out << c;
  return out;
}

QString textOf(xmlNode* n) {
  // xmlNodeGetContent returns a copy owned by the caller, holding the text of all descendants. It
  // is freed after conversion.
  xmlChar* t = xmlNodeGetContent(n);
  const QString s = QString::fromUtf8(reinterpret_cast<const char*>(t));
  xmlFree(t);
  return s;
}

bool isNil(xmlNode* n) {
  // Only the exact value "true" of xsi:nil counts as nil. The attribute value is an owned copy and
  // is freed here.
  xmlChar* v = xmlGetNsProp(n, BAD_CAST "nil", BAD_CAST "http://www.w3.org/2001/XMLSchema-instance");
  const bool nil = v && xmlStrEqual(v, BAD_CAST "true");
  xmlFree(v);
  return nil;
}

// The body's element of a SOAP 1.1 envelope; fails the test on any other shape.
xmlNode* bodyElement(xmlDoc* doc) {
  xmlNode* env = xmlDocGetRootElement(doc);
  // The root must be Envelope in the SOAP 1.1 namespace.
  if (!env || nameOf(env) != "Envelope" || nsOf(env) != kEnvelopeNs) return nullptr;
  const QList<xmlNode*> parts = elementsOf(env);
  // Body must be the envelope's only element, so an envelope with a Header is rejected.
  if (parts.size() != 1 || nameOf(parts[0]) != "Body" || nsOf(parts[0]) != kEnvelopeNs) return nullptr;
  const QList<xmlNode*> body = elementsOf(parts[0]);
  // Body must hold exactly one element; any other count gives null.
  return body.size() == 1 ? body[0] : nullptr;
}

// Validates one element against a schema of the fixtures; the error text, or empty.
QString validate(xmlNode* element, const char* xsd) {
  // SERVICES_FIXTURES is a macro naming the folder of the schema fixtures.
  const QByteArray path = QByteArray(SERVICES_FIXTURES) + '/' + xsd;
  xmlSchemaParserCtxtPtr pctx = xmlSchemaNewParserCtxt(path.constData());
  // The schema is parsed anew on each call and freed before returning.
  xmlSchemaPtr schema = xmlSchemaParse(pctx);
  xmlSchemaFreeParserCtxt(pctx);
  if (!schema) return QStringLiteral("the schema does not parse");
  xmlSchemaValidCtxtPtr vctx = xmlSchemaNewValidCtxt(schema);
  QString errors;
  // Appends each error's message to errors through the structured handler, which receives &errors
  // as its user data.
  xmlSchemaSetValidStructuredErrors(
      vctx, [](void* out, xmlErrorPtr e) { *static_cast<QString*>(out) += QString::fromUtf8(e->message); }, &errors);
  // A return of 0 means valid. Any other code is reported with the collected messages, or with
  // "invalid" when none were collected.
  const int rc = xmlSchemaValidateOneElement(vctx, element);
  xmlSchemaFreeValidCtxt(vctx);
  xmlSchemaFree(schema);
  return rc == 0 ? QString() : (errors.isEmpty() ? QStringLiteral("invalid") : errors);
}

// Element names in document order, which the schemas' sequences constrain.
QStringList memberNames(xmlNode* n) {
  QStringList names;
  for (xmlNode* c : elementsOf(n)) names << QString::fromUtf8(nameOf(c));
  return names;
}

}  // namespace

class TestServicesEnvelope : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    xmlInitParser();
    // Loads the services with a PamCard namespace from settings, the one unboundedUnqualifiedArray
    // writes with.
    loadServices({{QStringLiteral("PamCardNamespace"), QStringLiteral("urn:test:pamcard")}});
  }
  void cleanupTestCase() {
    unloadServices();
    xmlCleanupParser();
  }
  // Each handle from create is released when its test function ends, so any nested object left
  // unfreed shows up here.
  void cleanup() { QCOMPARE(SoapObject::liveObjects(), 0); }

  void retornoOfIntRoundTrip_data() {
    QTest::addColumn<QString>("className");  // data class or element class
    // Both class names must write the element RetornoOfint, as checked below.
    QTest::newRow("data class") << "RetornoOfint2";
    QTest::newRow("element class") << "RetornoOfint";
  }
  void retornoOfIntRoundTrip() {
    QFETCH(QString, className);
    auto r = SoapObject::create(u"WSCargas", className);
    r->setValue(u"Objeto", 42);
    r->setValue(u"Status", false);  // a zero value is written once set
    const QByteArray xml = writeEnvelope(*r);

    Doc doc = parse(xml);
    QVERIFY2(doc, xml.constData());
    xmlNode* body = bodyElement(doc.get());
    QVERIFY2(body, xml.constData());
    QCOMPARE(nameOf(body), QByteArray("RetornoOfint"));
    QCOMPARE(validate(body, "RetornoOfint.xsd"), QString());
    // Objeto must come before Status. theSchemaRefusesMembersOutOfOrder shows the schema rejects
    // the reverse order.
    QCOMPARE(memberNames(body), (QStringList{"Objeto", "Status"}));
    QCOMPARE(textOf(elementsOf(body)[0]), QStringLiteral("42"));
    QCOMPARE(textOf(elementsOf(body)[1]), QStringLiteral("false"));
  }

  // The validator does refuse what the service would refuse.
  void theSchemaRefusesMembersOutOfOrder() {
    // Same members as the round trip but in reverse order. validate must report it, showing it
    // does catch order mistakes.
    const QByteArray xml =
        "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
        "<RetornoOfint xmlns=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\">"
        "<Status>true</Status><Objeto>1</Objeto></RetornoOfint></SOAP-ENV:Body></SOAP-ENV:Envelope>";
    Doc doc = parse(xml);
    QVERIFY(!validate(bodyElement(doc.get()), "RetornoOfint.xsd").isEmpty());
  }

  void nothingSetWritesAnEmptyElement() {
    auto r = SoapObject::create(u"WSCargas", u"RetornoOfint2");
    // A fresh object stores none of its members. Unset optional members are then not written at
    // all, and the empty element still validates.
    for (const MemberInfo& m : r->dataClass().members) QVERIFY(!r->isStored(m.name));
    Doc doc = parse(writeEnvelope(*r));
    xmlNode* body = bodyElement(doc.get());
    QVERIFY(body);
    QVERIFY(elementsOf(body).isEmpty());
    QCOMPARE(validate(body, "RetornoOfint.xsd"), QString());
  }

  void nullInANillableMemberIsNil() {
    auto r = SoapObject::create(u"WSCargas", u"RetornoOfint2");
    // A null QVariant stores the member as null, so it is written with xsi:nil="true" instead of
    // being left out.
    r->setValue(u"Mensagem", QVariant());
    Doc doc = parse(writeEnvelope(*r));
    xmlNode* body = bodyElement(doc.get());
    QCOMPARE(memberNames(body), QStringList{"Mensagem"});
    QVERIFY(isNil(elementsOf(body)[0]));
    QCOMPARE(validate(body, "RetornoOfint.xsd"), QString());
  }

  // Members without a specified flag are always written, set or not.
  void membersWithoutFlagAreAlwaysWritten() {
    auto cep = SoapObject::create(u"WS_CEP", u"CepStruct");
    cep->setValue(u"cep", QStringLiteral("01310-100"));
    Doc doc = parse(writeEnvelope(*cep));
    xmlNode* body = bodyElement(doc.get());
    // cep is the only member set, yet every member is written. cep comes second, in schema order.
    QCOMPARE(memberNames(body), (QStringList{"cod_munic", "cep", "endereco", "uf", "nome_munic", "bairro"}));
    QCOMPARE(textOf(elementsOf(body)[1]), QStringLiteral("01310-100"));
    QCOMPARE(nsOf(body), QByteArray("urn:ActionWebService"));
  }

  void valueForms_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    // Doubles lose trailing zeros, so 100.0 gives "100". Text is kept as given ("12.340"), and
    // -0.001 is written plainly, not in exponent form.
    QTest::newRow("decimal") << QVariant(1234.5) << "1234.5";
    QTest::newRow("whole decimal") << QVariant(100.0) << "100";
    QTest::newRow("small negative") << QVariant(-0.001) << "-0.001";
    QTest::newRow("decimal as text") << QVariant(QStringLiteral("12.340")) << "12.340";
    QTest::newRow("zero") << QVariant(0.0) << "0";
  }
  void valueForms() {
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    QCOMPARE(xsdDecimal(value), text);
  }

  void notADecimalIsRefused() {
    // A comma decimal, exponent notation and infinity are all refused with invalid_argument.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, xsdDecimal(QStringLiteral("1,5")));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, xsdDecimal(QStringLiteral("1e5")));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, xsdDecimal(qInf()));
  }

  void dateTimesInSchemaForm() {
    // Milliseconds are always written with three digits. UTC ends in "Z", while a fixed offset of
    // -3 hours ends in "-03:00". An invalid QDateTime throws.
    QCOMPARE(xsdDateTime(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 80), Qt::UTC)),
             QStringLiteral("2026-03-04T05:06:07.080Z"));
    QCOMPARE(xsdDateTime(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::OffsetFromUTC, -3 * 3600)),
             QStringLiteral("2026-03-04T05:06:07.000-03:00"));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, xsdDateTime(QDateTime()));
  }

  // A route programme with destinations: nested array elements in the
  // service's namespace, typed members in schema form.
  void nestedArrayOfObjects() {
    auto p = SoapObject::create(u"WSIntegracaoRavex", u"programacao");
    p->setValue(u"nrProgramacao", QStringLiteral("P-1"));
    p->setValue(u"vlPeso", 1500.25);
    p->setValue(u"dtPrevIniCarreg", QDateTime(QDate(2026, 1, 2), QTime(8, 0), Qt::UTC));
    for (const char* cnpj : {"111", "222"}) {
      auto d = SoapObject::create(u"WSIntegracaoRavex", u"DestinatarioProgramacao");
      d->setValue(u"nrCGCCPFLocalDescarga", QString::fromLatin1(cnpj));
      p->appendElement(u"destinatarios", std::move(d));
    }
    // The programme plus the two destinations. Handles moved into appendElement now belong to p
    // and count once each.
    QCOMPARE(SoapObject::liveObjects(), 3);
    Doc doc = parse(writeEnvelope(*p));
    xmlNode* body = bodyElement(doc.get());
    QVERIFY(body);
    // The route service's text members are optional; numbers and dates always go.
    QCOMPARE(memberNames(body), (QStringList{"nrProgramacao", "vlPeso", "dtPrevIniCarreg", "dtPrevFimCarreg",
                                             "dtConfirmacao", "destinatarios"}));
    // The decimal member comes out in schema form, 1500.25.
    QCOMPARE(textOf(elementsOf(body)[1]), QStringLiteral("1500.25"));
    // The date member is written in UTC schema form with milliseconds.
    QCOMPARE(textOf(elementsOf(body)[2]), QStringLiteral("2026-01-02T08:00:00.000Z"));
    // Index 5 is the destinatarios wrapper, holding one element per appended destination, each
    // named after its class.
    const QList<xmlNode*> items = elementsOf(elementsOf(body)[5]);
    QCOMPARE(items.size(), 2);
    QCOMPARE(nameOf(items[1]), QByteArray("DestinatarioProgramacao"));
    QCOMPARE(textOf(elementsOf(items[1])[0]), QStringLiteral("222"));
  }

  // Unbounded, unqualified members of the card service: repeated elements
  // without a wrapper or a namespace.
  void unboundedUnqualifiedArray() {
    auto req = SoapObject::create(u"WS_PamCard", u"requestTO");
    req->setValue(u"context", QStringLiteral("FindCard"));
    for (const auto& kv : {std::pair{"card.number", "1"}, std::pair{"card.owner", "A"}}) {
      auto f = SoapObject::create(u"WS_PamCard", u"fieldTO");
      f->setValue(u"key", QString::fromLatin1(kv.first));
      f->setValue(u"value", QString::fromLatin1(kv.second));
      req->appendElement(u"fields", std::move(f));
    }
    // Inside a qualified element, so the unqualified members must leave its namespace.
    Doc doc = parse(writeEnvelope(*req, QStringLiteral("execute"), QStringLiteral("urn:test:pamcard")));
    xmlNode* body = bodyElement(doc.get());
    QVERIFY(body);
    QCOMPARE(nsOf(body), QByteArray("urn:test:pamcard"));
    QCOMPARE(memberNames(body), (QStringList{"context", "fields", "fields"}));
    // Every member element must be unqualified, even inside the qualified execute element.
    for (xmlNode* c : elementsOf(body)) QCOMPARE(nsOf(c), QByteArray());
    // The third member is the second fieldTO, so its value is "A".
    QCOMPARE(memberNames(elementsOf(body)[2]), (QStringList{"key", "value"}));
    QCOMPARE(textOf(elementsOf(elementsOf(body)[2])[1]), QStringLiteral("A"));
  }

  void arraysOfNumbersUseTheArraysNamespace() {
    // appendValue fills an array of simple values. Each item is named after its type, "int", in
    // the Arrays namespace.
    auto page = SoapObject::create(u"WSCargas", u"PaginacaoOfint2");
    page->appendValue(u"Itens", 7);
    page->appendValue(u"Itens", 9);
    Doc doc = parse(writeEnvelope(*page));
    xmlNode* itens = elementsOf(bodyElement(doc.get()))[0];
    QCOMPARE(memberNames(itens), (QStringList{"int", "int"}));
    QCOMPARE(nsOf(elementsOf(itens)[0]), QByteArray("http://schemas.microsoft.com/2003/10/Serialization/Arrays"));
    QCOMPARE(textOf(elementsOf(itens)[1]), QStringLiteral("9"));
  }

  void enumerationsByValueName() {
    auto token = SoapObject::create(u"WSNFe", u"TokenNF2");
    token->setValue(u"TipoNotaFiscalIntegrada", QStringLiteral("RemessaPallet"));
    Doc doc = parse(writeEnvelope(*token));
    QCOMPARE(textOf(elementsOf(bodyElement(doc.get()))[0]), QStringLiteral("RemessaPallet"));
    // Only names of the enumeration's values are accepted; an unknown name throws.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, token->setValue(u"TipoNotaFiscalIntegrada", QStringLiteral("X")));
  }

  void wrongUseIsRefused() {
    auto r = SoapObject::create(u"WSCargas", u"Protocolos4");
    // Each of these is refused with invalid_argument: an unknown member, a plain value in an
    // object member, an object of the wrong class, an unknown class, and an array or enumeration
    // type.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, r->setValue(u"NoSuchMember", 1));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, r->setValue(u"Destinatario", 1));  // an object member
    // An object of another type in an object member.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             r->setObject(u"Remetente", SoapObject::create(u"WSCargas", u"Motorista2")));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, SoapObject::create(u"WSCargas", u"NoSuchClass"));
    // Arrays and enumerations are no data classes.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, SoapObject::create(u"WSCargas", u"FormaAverbacaoCTE"));
  }

  // Nested objects and array elements belong to their owner: freeing the
  // owner frees each of them once; replacing a nested object frees the old one.
  void ownershipOfNestedObjects() {
    auto root = SoapObject::create(u"WSIntegracaoRavex", u"Viagem");
    for (int e = 0; e < 3; ++e) {
      auto entrega = SoapObject::create(u"WSIntegracaoRavex", u"Entrega");
      for (int n = 0; n < 2; ++n) {
        auto nota = SoapObject::create(u"WSIntegracaoRavex", u"NotaFiscal");
        nota->appendElement(u"Itens", SoapObject::create(u"WSIntegracaoRavex", u"Item"));
        entrega->appendElement(u"NotasFiscais", std::move(nota));
      }
      root->appendElement(u"Entregas", std::move(entrega));
    }
    // One Viagem, 3 Entregas, 6 NotasFiscais (2 per Entrega) and 6 Items (1 per nota), so 1 + 3 +
    // 6 + 6 = 16.
    QCOMPARE(SoapObject::liveObjects(), 1 + 3 + 6 + 6);

    auto prot = SoapObject::create(u"WSCargas", u"Protocolos4");
    prot->setObject(u"Destinatario", SoapObject::create(u"WSCargas", u"Pessoa2"));
    // The second setObject replaces the first Pessoa2 and frees it. The count therefore grows by 2
    // (prot and one Pessoa2), not by 3.
    prot->setObject(u"Destinatario", SoapObject::create(u"WSCargas", u"Pessoa2"));
    QCOMPARE(SoapObject::liveObjects(), 16 + 2);
    // A null object is stored and written with xsi:nil, unlike an unset member, which is left out.
    prot->setObject(u"Remetente", nullptr);  // given as nil
    Doc doc = parse(writeEnvelope(*prot));
    const QList<xmlNode*> members = elementsOf(bodyElement(doc.get()));
    QCOMPARE(memberNames(bodyElement(doc.get())), (QStringList{"Destinatario", "Remetente"}));
    QVERIFY(!isNil(members[0]));
    QVERIFY(isNil(members[1]));

    // Freeing the two roots must free every nested object and array element exactly once.
    root.reset();
    prot.reset();
    QCOMPARE(SoapObject::liveObjects(), 0);
  }

  void xmlDocumentMemberIsWrittenAsElements() {
    auto ds = SoapObject::create(u"WSIntegracaoRavex", u"ReturnDataset2");
    // A member typed as an XML document takes its text as markup and writes it as child elements,
    // not as escaped text.
    ds->setValue(u"schema", QStringLiteral("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" id=\"x\"/>"));
    Doc doc = parse(writeEnvelope(*ds));
    xmlNode* schema = elementsOf(bodyElement(doc.get()))[0];
    const QList<xmlNode*> inner = elementsOf(schema);
    QCOMPARE(inner.size(), 1);
    QCOMPARE(nameOf(inner[0]), QByteArray("schema"));
    // The inner schema element keeps the namespace given in the markup.
    QCOMPARE(nsOf(inner[0]), QByteArray("http://www.w3.org/2001/XMLSchema"));
  }
};

// No GUI application is needed, since only the services and libxml are exercised.
QTEST_GUILESS_MAIN(TestServicesEnvelope)
#include "test_services_envelope.moc"
