// The registries after the library's load: interfaces, operations, the
// registration rules of parameters and results, class naming and the types.
#include <QtTest>

#include <QTemporaryDir>

#include "services/Load.h"
#include "services/soap/Declaration.h"
#include "services/soap/Registry.h"

using namespace morva::services;
using namespace morva::services::soap;

namespace {

// These are two data contract namespaces that share the XML type name Protocolos. classNaming and
// protocolosMembers use them to pick which class is meant.
const QString kLoadNs = Namespaces::dataContract(u"Dominio.ObjetosDeValor.WebService.Carga");
const QString kDocumentsNs = Namespaces::dataContract(u"Dominio.ObjetosDeValor.Embarcador.Documentos");

// iface returns a reference for terse tests. A missing interface ends the whole run through qFatal
// instead of failing only one test.
const InterfaceInfo& iface(const char* name) {
  const InterfaceInfo* i = registry().interface(QString::fromLatin1(name));
  if (!i) qFatal("interface %s is not registered", name);
  return *i;
}

}  // namespace

class TestServicesRegistry : public QObject {
  Q_OBJECT
 private slots:
  // The registry must be empty before the load, or the counts below would include earlier
  // registrations. The two vendor namespaces are written to a temporary INI file and synced, so
  // that readServiceSettings reads them from disk.
  void initTestCase() {
    QVERIFY(registry().isEmpty());
    m_settings.setValue(QStringLiteral("Services/RavexNamespace"), QStringLiteral("urn:test:ravex"));
    m_settings.setValue(QStringLiteral("Services/PamCardNamespace"), QStringLiteral("urn:test:pamcard"));
    m_settings.sync();
    loadServices(readServiceSettings(m_settings.fileName()));
  }
  void cleanupTestCase() { unloadServices(); }

  void interfacesAndOperationCounts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("operations");
    QTest::newRow("ICargas") << "ICargas"
                             << "WSCargas" << 101;
    QTest::newRow("INFe") << "INFe"
                          << "WSNFe" << 34;
    QTest::newRow("ICTe") << "ICTe"
                          << "WSCTe" << 42;
    QTest::newRow("IMDFe") << "IMDFe"
                           << "WSMDFe" << 11;
    QTest::newRow("Soap") << "SiviraFullWebServiceSoap"
                          << "WSIntegracaoRavex" << 27;
    QTest::newRow("HttpGet") << "SiviraFullWebServiceHttpGet"
                             << "WSIntegracaoRavex" << 11;
    QTest::newRow("HttpPost") << "SiviraFullWebServiceHttpPost"
                              << "WSIntegracaoRavex" << 11;
    QTest::newRow("WSTransacional") << "WSTransacional"
                                    << "WS_PamCard" << 1;
    QTest::newRow("ISDMCep") << "ISDMCep"
                             << "WS_CEP" << 9;
    QTest::newRow("ISDM") << "ISDM"
                          << "WS_MDE" << 9;
    QTest::newRow("LeitorCarnesWS") << "LeitorCarnesWS"
                                    << "WSIntegracaoSafeTrace" << 1;
    QTest::newRow("InvoiceCare") << "InvoiceCareServicesSoap"
                                 << "InvoiceCareServices1" << 2;
    QTest::newRow("VisiLog") << "VisiLog_Rotas_PRO_WSSoap"
                             << "U_RoterizacaoVisilogWS" << 3;
    QTest::newRow("ATM") << "ATMWebSvrPortType"
                         << "U_AverbacaoSeguroATM" << 7;
  }
  // Each interface must belong to its unit and have exactly the expected number of operations.
  // Building a set of names catches duplicates, since a repeated name would make the set smaller
  // than the list.
  void interfacesAndOperationCounts() {
    QFETCH(QString, name);
    QFETCH(QString, unit);
    QFETCH(int, operations);
    const InterfaceInfo* i = registry().interface(name);
    QVERIFY2(i, qPrintable(name));
    QCOMPARE(i->unit, unit);
    QCOMPARE(i->operations.size(), operations);
    QSet<QString> names;
    for (const OperationInfo& op : i->operations) names.insert(op.name);
    QCOMPARE(names.size(), operations);  // no operation twice
  }

  // Consecutive equal units are collapsed, so the three Sivira interfaces under WSIntegracaoRavex
  // count as one entry. The collapsed list must match unitOrder without the two JSON units, which
  // register no interfaces. This also requires each unit's interfaces to be registered next to
  // each other.
  void registrationFollowsTheUnitOrder() {
    QCOMPARE(registry().interfaces().size(), size_t(14));
    QStringList units;
    for (const auto& i : registry().interfaces())
      if (units.isEmpty() || units.last() != i->unit) units << i->unit;
    QStringList expected = unitOrder();
    expected.removeAll(QStringLiteral("UDeDadosParaJSON"));
    expected.removeAll(QStringLiteral("uJSON"));
    QCOMPARE(units, expected);
    QCOMPARE(unitOrder().first(), QStringLiteral("WS_CEP"));
    QCOMPARE(unitOrder().last(), QStringLiteral("WS_MDE"));
  }

  // The actions show that formats differ per interface: a tempuri path with the interface name,
  // the settings namespace plus "/operation", or a URN with "#operation". An empty string means
  // the interface has no SOAP action at all.
  void encodingsAndSoapActions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("actionOfFirst");
    QTest::addColumn<int>("style");
    QTest::newRow("ICargas") << "ICargas"
                             << "utf-8"
                             << "http://tempuri.org/ICargas/GerarEncaixeRetira" << int(Style::Document);
    QTest::newRow("Soap") << "SiviraFullWebServiceSoap"
                          << "utf-8"
                          << "urn:test:ravex/sgrImportarProgramacao" << int(Style::Document);
    QTest::newRow("HttpGet") << "SiviraFullWebServiceHttpGet"
                             << "utf-8"
                             << "" << int(Style::Rpc);
    QTest::newRow("HttpPost") << "SiviraFullWebServiceHttpPost"
                              << "utf-8"
                              << "" << int(Style::Rpc);
    QTest::newRow("WSTransacional") << "WSTransacional"
                                    << ""
                                    << "" << int(Style::Document);
    QTest::newRow("ISDMCep") << "ISDMCep"
                             << "utf-8"
                             << "urn:U_SDM-ISDMCep#AS_ApplyUpdates" << int(Style::Rpc);
    QTest::newRow("LeitorCarnesWS") << "LeitorCarnesWS"
                                    << "UTF-8"
                                    << "" << int(Style::Document);
    QTest::newRow("InvoiceCare") << "InvoiceCareServicesSoap"
                                 << "utf-8"
                                 << "http://tempuri.org/ObterDadosNFe" << int(Style::Document);
    QTest::newRow("ATM") << "ATMWebSvrPortType"
                         << "ISO-8859-1"
                         << "urn:ATMWebSvr#averbaCTe" << int(Style::Rpc);
  }
  void encodingsAndSoapActions() {
    QFETCH(QString, name);
    QFETCH(QString, encoding);
    QFETCH(QString, actionOfFirst);
    QFETCH(int, style);
    const InterfaceInfo* i = registry().interface(name);
    QVERIFY(i);
    QCOMPARE(i->encoding, encoding);
    // soapActionFor is only called when the interface has a SOAP action. Otherwise a null string
    // is compared, which equals the empty expected value.
    QCOMPARE(i->soapAction.isEmpty() ? QString() : i->soapActionFor(i->operations.first().name), actionOfFirst);
    QCOMPARE(int(i->style), style);
  }

  // The comparison ignores case, so "UTF-8" and "utf-8" count as the same. Only the endorsement
  // port uses Latin-1.
  void onlyTheEndorsementServiceIsLatin1() {
    QStringList latin1;
    for (const auto& i : registry().interfaces())
      if (i->encoding.compare(QLatin1String("ISO-8859-1"), Qt::CaseInsensitive) == 0) latin1 << i->name;
    QCOMPARE(latin1, QStringList{"ATMWebSvrPortType"});
  }

  // Every operation of the four freight interfaces has a result. The result element is the
  // operation name plus "Result", for example GerarEncaixeRetira gives GerarEncaixeRetiraResult,
  // in the SGT.WebService namespace.
  void freightOperationsReturnTheirResultElement() {
    for (const char* name : {"ICargas", "INFe", "ICTe", "IMDFe"}) {
      const InterfaceInfo& i = iface(name);
      QCOMPARE(i.ns, QStringLiteral("http://tempuri.org/"));
      for (const OperationInfo& op : i.operations) {
        QVERIFY(op.hasResult);
        QCOMPARE(op.resultElement, op.name + "Result");
        QCOMPARE(op.resultFlags, Optional | Nillable);
        QCOMPARE(op.resultNamespace, Namespaces::dataContract(u"SGT.WebService"));
      }
    }
  }

  // Which parameters the freight platform registers, and how.
  void freightParameterRule_data() {
    // flags is compared as a raw int. itemName is empty for parameters that are not arrays.
    QTest::addColumn<QString>("interfaceName");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("param");
    QTest::addColumn<bool>("registered");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("ns");
    QTest::addColumn<QString>("itemName");
    const QString arrays = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";
    const QString enums = Namespaces::dataContract(u"Dominio.ObjetosDeValor.Embarcador.Enumeradores");
    // Objects, text, arrays and date-times are registered with the same flags. Enumerations,
    // streams and statuses are registered with none. Integers and decimals are not registered at
    // all.
    QTest::newRow("object") << "ICargas"
                            << "AtualizarCarga"
                            << "protocolo" << true << 4 << kLoadNs << "";
    // Plain integer arrays use the serialization arrays namespace and the item name "int".
    QTest::newRow("int array") << "ICargas"
                               << "AgruparCargas"
                               << "ProtocoloCargas" << true << 4 << arrays << "int";
    QTest::newRow("text") << "ICargas"
                          << "AverbarCarga"
                          << "numeroBooking" << true << 4 << ""
                          << "";
    QTest::newRow("enumeration") << "ICargas"
                                 << "AverbarCarga"
                                 << "forma" << true << 0 << enums << "";
    QTest::newRow("integer") << "ICargas"
                             << "AverbarCarga"
                             << "codigoBooking" << false << 0 << ""
                             << "";
    QTest::newRow("decimal") << "ICargas"
                             << "AverbarCarga"
                             << "novoValorMercadoria" << false << 0 << ""
                             << "";
    QTest::newRow("stream") << "INFe"
                            << "EnviarArquivoXMLNFe"
                            << "arquivo" << true << 0 << "http://schemas.microsoft.com/Message"
                            << "";
    QTest::newRow("object array") << "INFe"
                                  << "IntegrarNotasFiscais"
                                  << "TokensXMLNotasFiscais" << true << 4
                                  << Namespaces::dataContract(u"Dominio.ObjetosDeValor.WebService.NFe") << "TokenNF";
    QTest::newRow("date-time") << "INFe"
                               << "EnviarImagemCanhoto"
                               << "dataEntregaNotaCliente" << true << 4 << ""
                               << "";
    QTest::newRow("status") << "IMDFe"
                            << "AtualizarSituacaoMDFeAquaviario"
                            << "statusMDFe" << true << 0 << enums << "";
  }
  void freightParameterRule() {
    QFETCH(QString, interfaceName);
    QFETCH(QString, operation);
    QFETCH(QString, param);
    QFETCH(bool, registered);
    QFETCH(int, flags);
    QFETCH(QString, ns);
    QFETCH(QString, itemName);
    // The interface pointer is used without a check, because every interface named in the rows is
    // known to be registered.
    const OperationInfo* op = registry().interface(interfaceName)->operation(operation);
    QVERIFY(op);
    const ParamInfo* p = op->param(param);
    QVERIFY(p);
    QCOMPARE(p->registered, registered);
    QCOMPARE(p->flags, flags);
    QCOMPARE(p->ns, ns);
    QCOMPARE(p->arrayItemName, itemName);
  }

  // Parameters must keep their declared order, since a positional call would break if they were
  // reordered.
  void pagingOperationsWrapAPage() {
    const OperationInfo* op = iface("ICTe").operation(u"BuscarCTesPorPeriodo");
    QStringList params;
    for (const ParamInfo& p : op->params) params << p.name;
    QCOMPARE(params, (QStringList{"dataInicial", "dataFinal", "tipoDocumentoRetorno", "inicio", "limite",
                                  "codigoTipoOperacao", "situacao"}));
    // The result type name carries a hashed suffix. Its Objeto member points to the page type,
    // whose Itens member is an array of CTe items.
    QCOMPARE(op->resultType, QStringLiteral("RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU"));
    const TypeInfo* retorno = registry().dataClass(u"WSCTe", op->resultType);
    QVERIFY(retorno);
    QCOMPARE(retorno->member(u"Objeto")->typeName, QStringLiteral("PaginacaoOfCTepIzbOyUQ"));
    const TypeInfo* page = registry().dataClass(u"WSCTe", u"PaginacaoOfCTepIzbOyUQ");
    QVERIFY(page);
    QCOMPARE(page->member(u"Itens")->kind, Kind::Array);
    QCOMPARE(page->member(u"Itens")->arrayItemName, QStringLiteral("CTe"));
    QCOMPARE(page->member(u"Itens")->flags, Optional | Nillable);
    // The total count member has different flags from Itens, so it must not be treated as
    // nillable.
    QCOMPARE(page->member(u"NumeroTotalDeRegistro")->flags, int(Optional));
    QVERIFY(registry().dataClass(u"WSCTe", u"CTe"));
  }

  // WSTransacional is the only interface with method information. The loop checks that no other
  // interface has it.
  void methodInformationOfTheCardService() {
    const InterfaceInfo& i = iface("WSTransacional");
    QVERIFY(i.hasMethodInfo);
    const OperationInfo& op = i.operations.first();
    QCOMPARE(op.name, QStringLiteral("execute"));
    QCOMPARE(op.resultElement, QStringLiteral("return"));
    QCOMPARE(op.resultItemName, QStringLiteral("fields"));
    // The result flags are compared as a raw number, and the result item name matches the
    // request's "fields".
    QCOMPARE(op.resultFlags, 9);
    QCOMPARE(op.params.first().name, QStringLiteral("arg0"));
    QCOMPARE(op.params.first().flags, int(Unqualified));
    // The namespace comes from the PamCard value written in initTestCase.
    QCOMPARE(i.ns, QStringLiteral("urn:test:pamcard"));
    for (const auto& other : registry().interfaces())
      if (other->name != i.name) QVERIFY2(!other->hasMethodInfo, qPrintable(other->name));
  }

  // The data provider's ApplyUpdates mixes in-out and out parameters. AS_Execute returns nothing.
  // The endorsement call takes 49 parameters.
  void dataProviderDirections() {
    const OperationInfo* op = iface("ISDM").operation(u"AS_ApplyUpdates");
    QCOMPARE(op->params.size(), 5);
    QCOMPARE(op->param(u"OwnerData")->direction, ParamDirection::InOut);
    QCOMPARE(op->param(u"ErrorCount")->direction, ParamDirection::Out);
    QCOMPARE(op->param(u"ErrorCount")->kind, Kind::Integer);
    QVERIFY(!iface("ISDM").operation(u"AS_Execute")->hasResult);
    QCOMPARE(iface("ATMWebSvrPortType").operation(u"averbaATM")->params.size(), 49);
  }

  // Each freight unit registers its own data class for RetornoOfboolean, listed in unit order.
  // Because names are scoped per unit, all four can share the class name RetornoOfboolean2.
  void retornoOfBooleanHasAClassInEachFreightUnit() {
    const QList<const TypeInfo*> found = registry().typesByXmlName(u"RetornoOfboolean", kLoadNs);
    QStringList units;
    for (const TypeInfo* t : found)
      if (t->kind == TypeKind::DataClass) units << t->unit;
    QCOMPARE(units, (QStringList{"WSCargas", "WSNFe", "WSCTe", "WSMDFe"}));
    for (const TypeInfo* t : found)
      if (t->kind == TypeKind::DataClass) QCOMPARE(t->className, QStringLiteral("RetornoOfboolean2"));
  }

  // The generic wrapper has the members in this order. Its Objeto member takes its flags from the
  // wrapped type, as the following checks show.
  void wrapperMembers() {
    const TypeInfo* t = registry().dataClass(u"WSCargas", u"RetornoOfint");
    QVERIFY(t);
    QStringList names;
    QList<int> flags;
    for (const MemberInfo& m : t->members) {
      names << m.name;
      flags << m.flags;
    }
    QCOMPARE(names, (QStringList{"CodigoMensagem", "DataRetorno", "Mensagem", "Objeto", "Status"}));
    QCOMPARE(flags, (QList<int>{1, 5, 5, 1, 1}));
    // Text, arrays and objects are nillable in the Objeto member; enumerations are not.
    QCOMPARE(registry().dataClass(u"WSCargas", u"RetornoOfstring")->member(u"Objeto")->flags, 5);
    const MemberInfo* arr = registry().dataClass(u"WSCargas", u"RetornoOfArrayOfCargaVQbIXuKl")->member(u"Objeto");
    QCOMPARE(arr->kind, Kind::Array);
    QCOMPARE(arr->arrayItemName, QStringLiteral("Carga"));
    QCOMPARE(arr->flags, 5);
    const MemberInfo* status = registry().dataClass(u"WSMDFe", u"RetornoOfStatusMDFeCgwIm_SdB")->member(u"Objeto");
    QCOMPARE(status->kind, Kind::Enumeration);
    QCOMPARE(status->flags, 1);
  }

  // The same XML name in different namespaces gets different numeric suffixes within one unit. The
  // numbering is per unit, so the load namespace's Protocolos is Protocolos4 in WSCargas and WSNFe
  // but Protocolos2 in WSCTe.
  void classNaming_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("xmlName");
    QTest::addColumn<QString>("ns");
    QTest::addColumn<QString>("dataClass");
    QTest::newRow("load Protocolos in WSCargas") << "WSCargas"
                                                 << "Protocolos" << kLoadNs << "Protocolos4";
    QTest::newRow("documents Protocolos in WSCargas") << "WSCargas"
                                                      << "Protocolos" << kDocumentsNs << "Protocolos3";
    QTest::newRow("load Protocolos in WSNFe") << "WSNFe"
                                              << "Protocolos" << kLoadNs << "Protocolos4";
    QTest::newRow("load Protocolos in WSCTe") << "WSCTe"
                                              << "Protocolos" << kLoadNs << "Protocolos2";
    QTest::newRow("domain type") << "WSCargas"
                                 << "CargaIntegracao"
                                 << Namespaces::dataContract(u"Dominio.ObjetosDeValor.WebService.Carga")
                                 << "CargaIntegracao2";
  }
  void classNaming() {
    QFETCH(QString, unit);
    QFETCH(QString, xmlName);
    QFETCH(QString, ns);
    QFETCH(QString, dataClass);
    const TypeInfo* t = registry().dataClass(unit, xmlName, ns);
    QVERIFY(t);
    QCOMPARE(t->className, dataClass);
    // Its element class has no members and derives from it.
    const TypeInfo* element = nullptr;
    // If a unit had several element classes, the last match would win. Each unit is expected to
    // have exactly one.
    for (const TypeInfo* x : registry().typesByXmlName(xmlName, ns))
      if (x->unit == unit && x->kind == TypeKind::ElementClass) element = x;
    QVERIFY(element);
    QCOMPARE(element->baseClass, dataClass);
    QVERIFY(element->members.isEmpty());
  }

  // The two Protocolos classes in WSCargas have different shapes: six members in the load
  // namespace, one Int64 member in the documents namespace.
  void protocolosMembers() {
    const TypeInfo* load = registry().dataClass(u"WSCargas", u"Protocolos", kLoadNs);
    QCOMPARE(load->members.size(), 6);
    QCOMPARE(load->member(u"Destinatario")->typeName, QStringLiteral("Pessoa"));
    QCOMPARE(load->member(u"Destinatario")->flags, 5);
    QCOMPARE(load->member(u"protocoloIntegracaoPedido")->flags, 1);
    const TypeInfo* docs = registry().dataClass(u"WSCargas", u"Protocolos", kDocumentsNs);
    QCOMPARE(docs->members.size(), 1);
    QCOMPARE(docs->member(u"Protocolo")->kind, Kind::Int64);
    const TypeInfo* token = registry().dataClass(u"WSNFe", u"TokenNF");
    QCOMPARE(token->member(u"TipoNotaFiscalIntegrada")->kind, Kind::Enumeration);
  }

  // For these route service names, the data class takes the suffix 2. The plain name is then an
  // element class without members that derives from it.
  void suffixTwoRuleOfTheRouteService() {
    const QString ravex = QStringLiteral("urn:test:ravex");
    for (const char* name :
         {"Retorno", "StatusVeiculo", "sgrCancelaProgramacaoResult", "sgrRetornaReservasClienteResult"}) {
      const QString xml = QString::fromLatin1(name);
      const TypeInfo* data = registry().dataClass(u"WSIntegracaoRavex", xml, ravex);
      QVERIFY2(data, name);
      QCOMPARE(data->className, xml + "2");
      const TypeInfo* element = registry().classByName(u"WSIntegracaoRavex", xml);
      QVERIFY(element);
      QCOMPARE(element->kind, TypeKind::ElementClass);
      QCOMPARE(element->baseClass, xml + "2");
    }
    QStringList datasets;
    // ReturnDataset and ArrayOfAnomalia are registered under both names, the plain one first.
    for (const TypeInfo* t : registry().typesByXmlName(u"ReturnDataset", ravex)) datasets << t->className;
    QCOMPARE(datasets, (QStringList{"ReturnDataset", "ReturnDataset2"}));
    QStringList anomalias;
    for (const TypeInfo* t : registry().typesByXmlName(u"ArrayOfAnomalia", ravex)) anomalias << t->className;
    QCOMPARE(anomalias, (QStringList{"ArrayOfAnomalia", "ArrayOfAnomalia2"}));
    // Single classes elsewhere.
    QCOMPARE(registry().dataClass(u"WSIntegracaoRavex", u"Viagem")->className, QStringLiteral("Viagem"));
  }

  // In Item, the leading Byte member has no flags, while the text member Codigo does.
  void smallerServiceMembers() {
    const TypeInfo* item = registry().dataClass(u"WSIntegracaoRavex", u"Item");
    QCOMPARE(item->members.first().kind, Kind::Byte);
    QCOMPARE(item->members.first().flags, 0);     // numbers are always written
    QCOMPARE(item->member(u"Codigo")->flags, 1);  // text is optional
    // PamCard's fields member carries all four flags, and its item name repeats the member name.
    const MemberInfo* fields = registry().dataClass(u"WS_PamCard", u"requestTO")->member(u"fields");
    QCOMPARE(fields->flags, Optional | Unbounded | Nillable | Unqualified);
    QCOMPARE(fields->arrayItemName, QStringLiteral("fields"));
    const TypeInfo* cep = registry().dataClass(u"WS_CEP", u"CepStruct");
    QCOMPARE(cep->ns, QStringLiteral("urn:ActionWebService"));
    // None of the CEP struct members has a specified flag, so they are all written without one.
    for (const MemberInfo& m : cep->members) QVERIFY(!m.hasSpecifiedFlag());
    QCOMPARE(registry().dataClass(u"WS_MDE", u"NFeStruct")->member(u"nnf")->kind, Kind::Integer);
  }

  void enumerations_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("TipoDocumentoRetorno") << "WSCTe"
                                          << "TipoDocumentoRetorno" << QStringList{"Nenhum", "PDF", "XML", "Todos"};
    QTest::newRow("FormaAverbacaoCTE") << "WSCargas"
                                       << "FormaAverbacaoCTE" << QStringList{"Definitiva", "Provisoria"};
    QTest::newRow("TipoNotaFiscalIntegrada")
        << "WSNFe"
        << "TipoNotaFiscalIntegrada" << QStringList{"Faturamento", "RemessaPallet"};
  }
  // Values must match in declared order, not just as a set.
  void enumerations() {
    QFETCH(QString, unit);
    QFETCH(QString, name);
    QFETCH(QStringList, values);
    const TypeInfo* e = registry().classByName(unit, name);
    QVERIFY(e);
    QCOMPARE(e->kind, TypeKind::Enumeration);
    QCOMPARE(e->enumValues, values);
  }

  void statusMDFeHasThirteenValues() {
    const TypeInfo* e = registry().classByName(u"WSMDFe", u"StatusMDFe");
    QCOMPARE(e->enumValues.size(), 13);
    QCOMPARE(e->enumValues.last(), QStringLiteral("EventoInclusaoMotoristaEnviado"));
  }

  // An unset vendor namespace leaves the namespace empty.
  void vendorNamespacesComeFromTheSettings() {
    QCOMPARE(iface("SiviraFullWebServiceSoap").ns, QStringLiteral("urn:test:ravex"));
    // Not set: no namespace rather than a made-up one.
    QCOMPARE(iface("LeitorCarnesWS").ns, QString());
  }

  void unloadEmptiesAndLoadFillsAgain() {
    // The type count is recorded before unloading, so it can show that reloading builds the same
    // registry.
    const size_t types = registry().types().size();
    unloadServices();
    QVERIFY(registry().isEmpty());
    QVERIFY(!servicesLoaded());
    // This load passes the same namespaces directly as a map, so later tests see the same values
    // as after initTestCase.
    loadServices({{QStringLiteral("RavexNamespace"), QStringLiteral("urn:test:ravex")},
                  {QStringLiteral("PamCardNamespace"), QStringLiteral("urn:test:pamcard")}});
    // The second load adds nothing, so the counts stay equal to the first load's.
    loadServices({});  // a second load does not register twice
    QCOMPARE(registry().types().size(), types);
    QCOMPARE(registry().interfaces().size(), size_t(14));
  }

  // Each row is a malformed member table: a non-numeric flag after "/", an empty type, an unclosed
  // "[" and a missing name.
  void tablesThatDoNotParseAreRefused_data() {
    QTest::addColumn<QString>("members");
    QTest::newRow("flags not a number") << "Codigo:int/x";
    QTest::newRow("empty type") << "Codigo:";
    QTest::newRow("unclosed array") << "Itens:int[int";
    QTest::newRow("no name") << ":int";
  }
  void tablesThatDoNotParseAreRefused() {
    QFETCH(QString, members);
    // parseMembers must throw std::runtime_error for each malformed table rather than return a
    // partial list.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, parseMembers(members, 0));
  }

 private:
  // m_dir must stay declared before m_settings, because members are built in declaration order and
  // m_settings needs m_dir's path. The temporary directory is removed with the test object.
  QTemporaryDir m_dir;
  QSettings m_settings{m_dir.filePath(QStringLiteral("cotacao.conf")), QSettings::IniFormat};
};

QTEST_GUILESS_MAIN(TestServicesRegistry)
#include "test_services_registry.moc"
