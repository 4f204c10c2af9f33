// The freight platform's four services: loads and orders (WSCargas),
// invoices (WSNFe), freight bills (WSCTe) and cargo manifests (WSMDFe).
// The generic RetornoOf/PaginacaoOf wrappers are declared by name: their
// members follow from the wrapped type, which the name carries.
#include <QString>

#include <deque>
#include <string>
#include <vector>

#include "services/units/Units.h"

namespace morva::services::units {

using soap::ClassNaming;
using soap::EnumDecl;
using soap::InterfaceDecl;
using soap::Kind;
using soap::OperationDecl;
using soap::ParamRule;
using soap::ScalarDecl;
using soap::Style;
using soap::TypeDecl;
using soap::UnitDecl;

namespace {

// .NET namespaces of the platform, as data-contract namespaces.
constexpr char kLoadNs[] = "dc:Dominio.ObjetosDeValor.WebService.Carga";
// kDocumentsNs is used only by the second Protocolos row in build, kPeopleNs only by sharedTypes,
// and kEnumNs by every enumeration of the four units. Every RetornoOf and PaginacaoOf wrapper of
// every unit goes into kLoadNs.
constexpr char kDocumentsNs[] = "dc:Dominio.ObjetosDeValor.Embarcador.Documentos";
constexpr char kPeopleNs[] = "dc:Dominio.ObjetosDeValor.Embarcador.Pessoas";
constexpr char kEnumNs[] = "dc:Dominio.ObjetosDeValor.Embarcador.Enumeradores";
// kNFeNs serves both TokenNF and the WSNFe domain types, while kCTeNs and kMDFeNs are used only as
// the domain namespace of their unit.
constexpr char kNFeNs[] = "dc:Dominio.ObjetosDeValor.WebService.NFe";
constexpr char kCTeNs[] = "dc:Dominio.ObjetosDeValor.WebService.CTe";
constexpr char kMDFeNs[] = "dc:Dominio.ObjetosDeValor.WebService.MDFe";

// The hashes WCF appends to a generic type's name (one per namespace of its arguments).
constexpr const char* kHashes[] = {"VQbIXuKl",  "YCIsJlsP", "g6I2ue_Sm", "_S2VakUsz", "oGuvdyq5", "knUzgH84",
                                   "pIzbOyUQ",  "uHEDJ7Dj", "6G1AQy_Sx", "TRAZTvlX",  "UBGeyIFJ", "51p1vPsU",
                                   "CgwIm_SdB", "gj5B5PAD", "R2jBdO9H",  "pqvO6z3K"};

// Removes one trailing hash. The first kHashes entry, in table order, that ends the name is
// chopped, and the loop stops there. Only the outermost hash goes, so a nested name keeps the
// inner one: 'PaginacaoOfProtocolosVQbIXuKl51p1vPsU' becomes 'PaginacaoOfProtocolosVQbIXuKl',
// which is exactly the name of another declared wrapper.
QString stripHash(const QString& name) {
  for (const char* h : kHashes) {
    const QString hash = QString::fromLatin1(h);
    // The length test stops a name that is nothing but a hash from being chopped to an empty
    // string; such a name falls through and comes back unchanged.
    if (name.endsWith(hash) && name.size() > hash.size()) return name.chopped(hash.size());
  }
  // Names that end in none of the listed hashes, such as 'int' or 'boolean', come back as they
  // are.
  return name;
}

// The member type of a wrapped type: "int", "Carga", "Carga[Carga]", "PaginacaoOfCTepIzbOyUQ".
QString wrappedType(const QString& wrapped, bool* isText) {
  // The only caller passes the tail after 'RetornoOf', so the hash stripped here is the one added
  // for the wrapper as a whole, not one inside the wrapped name.
  const QString t = stripHash(wrapped);
  *isText = false;
  // Only these two come back with *isText false, which makes wrapperMembers give Objeto 1 instead
  // of 5.
  if (t == QLatin1String("boolean") || t == QLatin1String("int")) return t;
  if (t == QLatin1String("string")) {
    *isText = true;
    return t;
  }
  *isText = true;  // arrays and objects are nillable like text
  // Arrays become item[item]. 'ArrayOfCargaVQbIXuKl' is stripped to 'ArrayOfCarga', and mid(7)
  // skips the seven letters of 'ArrayOf' to give 'Carga', so the result is 'Carga[Carga]'.
  // Likewise 'ArrayOfstringuHEDJ7Dj' gives 'string[string]'.
  if (t.startsWith(QLatin1String("ArrayOf"))) {
    const QString item = t.mid(7);
    return item + QLatin1Char('[') + item + QLatin1Char(']');
  }
  // Any other name is used as the class name once stripped: 'CargaVQbIXuKl' gives 'Carga' and
  // 'CTe_S2VakUsz' gives 'CTe'.
  return t;
}

// Members of a RetornoOf or PaginacaoOf wrapper, from its name.
std::string wrapperMembers(const QString& name, const QStringList& enums) {
  // Builds the member list in the same 'name:type/number' text that hand-written rows such as
  // kProtocolosDocuments use, so both kinds of row are read the same way.
  QString members;
  bool nillable = false;
  // Any name not starting with 'RetornoOf' is taken to be a PaginacaoOf wrapper; no other prefix
  // is checked.
  if (name.startsWith(QLatin1String("RetornoOf"))) {
    QString objeto = wrappedType(name.mid(9), &nillable);
    // Enumerations come back with *isText true because they are neither bool, int nor string, so
    // the flag is cleared here. For example, 'RetornoOfStatusMDFeCgwIm_SdB' yields Objeto
    // 'StatusMDFe', which is found in WSMDFe's enums, so it gets 1 instead of 5.
    if (enums.contains(objeto)) nillable = false;
    // The other four members are the same for every RetornoOf; only Objeto varies. 'RetornoOfint'
    // gives 'Objeto:int/1', 'RetornoOfstring' gives 'Objeto:string/5', and
    // 'RetornoOfArrayOfCargaVQbIXuKl' gives 'Objeto:Carga[Carga]/5'.
    members =
        QStringLiteral("CodigoMensagem:int/1, DataRetorno:string/5, Mensagem:string/5, Objeto:%1/%2, Status:bool/1")
            .arg(objeto, nillable ? QStringLiteral("5") : QStringLiteral("1"));
  } else {
    // mid(11) skips 'PaginacaoOf'. 'PaginacaoOfint' gives 'Itens:int[int]/5,
    // NumeroTotalDeRegistro:int/1', and 'PaginacaoOfCarregamentoYCIsJlsP' gives an Itens array of
    // Carregamento. Enumerations get no special case on this branch.
    const QString item = stripHash(name.mid(11));
    members = QStringLiteral("Itens:%1[%1]/5, NumeroTotalDeRegistro:int/1").arg(item);
  }
  // Returned as a std::string so that FreightUnit::keep can store it and hand out its character
  // pointer for the row.
  return members.toStdString();
}

// A unit's tables, built once from its lists of names.
struct FreightUnit {
  // A deque is used because appending never moves the strings it already holds, so the c_str
  // pointers handed out by keep stay valid while more rows are added. A vector could reallocate
  // and leave the earlier rows pointing at freed memory.
  std::deque<std::string> text;  // owns what the rows point to
  // Each row points either into text or at a string literal of this file.
  std::vector<TypeDecl> types;
  std::vector<InterfaceDecl> interfaces;
  // Filled last by build, only after types and interfaces are complete.
  UnitDecl decl{};

  // Moves the string into text and returns its character data. The pointer lives as long as this
  // FreightUnit, which for each unit below is a function-local static.
  const char* keep(std::string s) { return text.emplace_back(std::move(s)).c_str(); }

  // Every wrapper, whichever unit it belongs to, is declared in kLoadNs. Its members are derived
  // from its name by wrapperMembers, using the unit's enumeration names.
  void wrappers(const char* names, const QStringList& enums) {
    // Each entry is trimmed after splitting on commas, and empty pieces are skipped, so the spaces
    // in the lists or a trailing comma never produce a type.
    for (const QString& n : QString::fromLatin1(names).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
      const QString name = n.trimmed();
      types.push_back({keep(name.toStdString()), kLoadNs, keep(wrapperMembers(name, enums))});
    }
  }
  // Domain types whose members the platform's service description gives.
  void domain(const char* names, const char* ns) {
    // Each domain name gets an empty member list.
    for (const QString& n : QString::fromLatin1(names).split(QLatin1Char(','), Qt::SkipEmptyParts))
      types.push_back({keep(n.trimmed().toStdString()), ns, ""});
  }
};

// Shared by every unit of the platform.
constexpr char kSharedWrappers[] = "RetornoOfboolean, RetornoOfint, RetornoOfstring";
// The load-namespace Protocolos row, which build adds to every unit. Its Destinatario and
// Remetente members need the Pessoa type that sharedTypes adds.
constexpr char kProtocolosLoad[] =
    "Destinatario:Pessoa/5, ParametroIdentificacaoCliente:string/5, RastreamentoPedido:string/5, Remetente:Pessoa/5, "
    "protocoloIntegracaoCarga:int/1, protocoloIntegracaoPedido:int/1";
// The documents-namespace Protocolos row. It is added only where a unit passes
// protocolosDocumentsClass, so WSCTe and WSMDFe have no such row.
constexpr char kProtocolosDocuments[] = "Protocolo:long/1";

// Adds Pessoa and Motorista, with empty member lists, to each unit. build calls it after the
// Protocolos row that refers to Pessoa.
void sharedTypes(FreightUnit& u) {
  u.types.push_back({"Pessoa", kPeopleNs, ""});
  u.types.push_back({"Motorista", kPeopleNs, ""});
}

// --- WSCargas -----------------------------------------------------------------------------------------

constexpr char kCargasOperations[] =
    "GerarEncaixeRetira, AtualizarPLPeObejtoPostalCorreios, RecebimentoBooking, SolicitarPreCalculoCarga, "
    "InformarRotaCarga, IntegrarValePedagioCarga, InformarDadosTransporteCarga, InformarEmbarqueContainer, "
    "GerarCarregamento, AjustarDatasPedido, CallbackIntegracaoBooking, SalvarDocumentoTransporte, "
    "AdicionarCargaCompleta, EnviarCancelamentoCarga, EnviarCargaDocumentos, ConfirmarFrete, "
    "InformarSeparacaoMercadoria, SalvarNavioViagemDirecao, AlterarQuantidadeContainerBooking, "
    "BuscarCargasPorTransportador, BuscarCargasPorTransportadorV2, ConfirmarIntegracaoCargaTransportador, "
    "EncerrarCarga, BuscaTiposDeOperacao, BuscarModelosVeiculares, BuscarTiposDeCargaEmbarcador, "
    "ConsultarCargaAtivaPorNumero, AtualizarPedido, AdicionarCarga, AdicionarAgrupamentoDeCargas, AgruparCargas, "
    "AtualizarCarga, AtualizarValorFrete, AtualizarStatusPreCarga, AtualizarRolagemCarga, BuscarCarga, "
    "BuscarCargasAgrupadasAguardandoIntegracao, ConfirmarIntegracaoCargasAgrupadas, BuscarSituacaoCarga, "
    "BuscarDocumentacao, BuscarDocumentacoesPendentesIntegracao, BuscarCargasPendentesIntegracao, "
    "BuscarCargasRedespachoPendenteIntegracao, AdicionarPedido, TransferirPedidoEntreCargas, RemoverPedido, "
    "ConfirmarIntegracaoCarga, FecharCarga, AverbarCarga, BloquearCancelamentoCarga, InformarSinitroAvariaCarga, "
    "BuscarCargasAguardandoConfirmacaoCancelamento, ConfirmarRecebimentoCancelamentoCarga, "
    "SolicitarCancelamentoDaCarga, SolicitarCancelamentoDosDocumentosDaCarga, SolicitarCancelamentoDoPedido, "
    "ConsultarDetalhesCancelamentoDaCarga, ConsultarDetalhesCancelamentoDocumentosDaCarga, "
    "ConsultarRateioFreteProdutos, BuscarCargaPorCodigosIntegracao, BuscarResumoCargaPorCodigosIntegracao, "
    "BuscarCarregamentoEmMontagemPendenteIntegracao, BuscarCarregamentosPendentesIntegracao, BuscarPreCarga, "
    "ConfirmarIntegracaoCarregamento, ConfirmarIntegracaoCarregamentoEmMontagem, VincularCargas, "
    "BloquearCargaFilaCarregamento, LiberarCargaFilaCarregamento, LiberarEmissaoSemNFe, "
    "SolicitarEnvioEmailDocumentosDaCarga, ConfirmarImpressaoCarga, ConfirmarIntegracaoCargaComCanhotosDigitalizados, "
    "AlterarNumeroCarga, RemoverOutrosNumerosCarga, ConsultarCargaPedido, InformarInicioViagemCarga, "
    "BuscarCargasCanceladasPorTransportador, ConfirmarIntegracaoCancelamentoTransportador, BuscarDiarioBordo, "
    "AlterarPedido, AtualizarModeloVeicularCarga, BuscarReciboValePedagio, BuscarListaReciboValePedagio, "
    "BuscarDocumentoCIOT, ConsultarAlteracoesPedidosFinalizadas, BuscarCargasComCanhotosDigitalizados, "
    "CriarFaixaTemperatura, AtualizarFaixaTemperatura, BuscarEDINotfisCargas, BuscarAgrupamentoCarga, "
    "ConfirmarConsultaAlteracoesPedidosFinalizadas, BuscarCargaPedidoDestinado, BuscarDetalhesValePedagio, "
    "ConfirmarIntegracaoCargaPedidoDestinado, DisponibilizarCargaPedidosDestinadoParaSeparacao, "
    "BuscarCargaPorTransportador, SalvarProduto, IniciarViagem, FinalizarViagem, AtualizarPrevisaoEntrega";

// Only some of kCargasOperations get a signature here. Parameters written without ':type', such as
// numeroBooking or motivoDoCancelamento, carry only their name. Each result name must match a
// declared wrapper character for character, hash included: RetornoOfboolean and RetornoOfint come
// from kSharedWrappers, and the others from kCargasWrappers.
constexpr OperationDecl kCargasSignatures[] = {
    {"AdicionarCarga(cargaIntegracao:CargaIntegracao) -> RetornoOfProtocolosVQbIXuKl"},
    {"AtualizarCarga(cargaIntegracao:CargaIntegracao, protocolo:Protocolos) -> RetornoOfboolean"},
    {"AgruparCargas(ProtocoloCargas:int[int]) -> RetornoOfint"},
    {"BuscarCargasPendentesIntegracao(inicio:int, limite:int, codigoIntegracaoTipoOperacao, codigoIntegracaoFilial) "
     "-> RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU"},
    {"AverbarCarga(protocoloIntegracaoCarga:int, codigoBooking:int, numeroBooking, codigoOrdemServico:int, "
     "numeroOrgemServico, forma:FormaAverbacaoCTE, novoValorMercadoria:decimal) -> RetornoOfboolean"},
    {"SolicitarCancelamentoDaCarga(protocoloIntegracaoCarga:int, motivoDoCancelamento, "
     "usuarioERPSolicitouCancelamento) -> RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX"},
};

// Each RetornoOfPaginacaoOf entry needs its PaginacaoOf entry in this list too, because its Objeto
// names that wrapper with the inner hash kept. For example, 'RetornoOfPaginacaoOfint51p1vPsU'
// gives Objeto 'PaginacaoOfint', which is declared at the start of the list.
constexpr char kCargasWrappers[] =
    "PaginacaoOfCarregamentoYCIsJlsP, PaginacaoOfModeloVeicularYCIsJlsP, PaginacaoOfProtocolosVQbIXuKl, "
    "PaginacaoOfProtocolosoGuvdyq5, PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H, PaginacaoOfTipoCargaEmbarcadorYCIsJlsP, "
    "PaginacaoOfTipoOperacaoYCIsJlsP, PaginacaoOfValePedagioVQbIXuKl, PaginacaoOfint, "
    "RetornoOfAgrupamentoCargaYCIsJlsP, RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl, "
    "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm, RetornoOfArrayOfCargaIntegracaoVQbIXuKl, "
    "RetornoOfArrayOfCargaSituacaoVQbIXuKl, RetornoOfArrayOfCargaVQbIXuKl, RetornoOfArrayOfDocumentacaooGuvdyq5, "
    "RetornoOfArrayOfEDINotfisYCIsJlsP, RetornoOfArrayOfProtocolosVQbIXuKl, "
    "RetornoOfArrayOfRateioFreteProdutoknUzgH84, RetornoOfArrayOfstringuHEDJ7Dj, "
    "RetornoOfCargaCancelamentoVQbIXuKl, RetornoOfCargaVQbIXuKl, RetornoOfCargapqvO6z3K, "
    "RetornoOfCarregamentoPreCargaYCIsJlsP, RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU, "
    "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU, RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU, "
    "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU, RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU, "
    "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU, RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU, "
    "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU, RetornoOfPaginacaoOfint51p1vPsU, RetornoOfProtocolosVQbIXuKl, "
    "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX";

// Declared in kLoadNs, which WSCargas passes as its domainNs, with empty member lists. Class types
// named by the wrappers, such as Carga, Carregamento or CargaCancelamento, come from this list.
constexpr char kCargasDomain[] =
    "Agrupador, AgrupamentoCarga, AjusteDatasPedido, AlteracaoPedido, Anexo, ApoliceSeguro, AtualizacaoStatusEtapa, "
    "Banco, BlocoCarregamento, BlocosPedidosCarregamento, Booking, BookingContainer, BookingContainerDetails, "
    "BookingPortage, BookingPortageCargoDetails, BookingPortageFreight, BookingPortageRoutingInformation, "
    "BookingStatus, BookingStatusAir, BookingStatusMaritme, CIOT, CanalEntrega, CanalVenda, Carga, "
    "CargaAgrupadaAguardandoIntegracao, CargaAtualizacaoRolagem, CargaCancelamento, CargaDocumentos, "
    "CargaFilhaAguardandoIntegracao, CargaIntegracao, CargaIntegracaoCompleta, CargaPedidoProduto, "
    "CargaPreCalculoFrete, CargaPreCalculoFreteDadosPedido, CargaRotaFrete, CargaSituacao, Carregamento, "
    "CarregamentoPreCarga, CentroCusto, CentroResultado, Certificado, Cliente, CodigosIntegracao, Componente, "
    "ComponenteAdicional, ContaContabil, Container, DadosBancarios, DadosTransporte, DadosTransporteMaritimo, "
    "Deposito, Despachante, Distribuicao, DivisaoCapacidadeModeloVeicular, Doca, Documentacao, Documento, "
    "DocumentoTransporte, Duplicata, EDINotfis, EmbarqueContainer, Empresa, EmpresaResponsavel, Endereco, "
    "EnderecoDadosComplementares, EnderecoProduto, EnvioCancelamentoCarga, Equipamento, Especie, FaixaTemperatura, "
    "Filiais, Filial, FinalidadeProduto, FreteNegociado, FreteNegociadoAprovador, FreteRota, FreteValor, Fronteira, "
    "Funcionario, GrupoPessoa, ICMS, ISS, InLand, InformacaoCarga, InformacaoModal, InformacoesAdicionais, "
    "Justificativa, JustificativaCancelamento, LinhaSeparacao, Localidade, Lote, Marca, MarcaProduto, MesoRegiao, "
    "ModalAereo, ModalAereoManuseio, ModalAquaviario, ModalAquaviarioBalsa, ModalAquaviarioContainer, "
    "ModalAquaviarioContainerDocumento, ModalDutoviario, ModalFerroviario, ModalFerroviarioFerrovia, ModalMultimodal, "
    "ModalMultimodalContainer, ModalMultimodalContainerDocumento, ModalRodoviario, Modelo, ModeloVeicular, "
    "MotoristaContato, Navio, NavioViagem, Observacao, Organizacao, OutroDocumento, Pais, Pedido, PedidoAgrupamento, "
    "PerfilAcesso, PlanoDeConta, Porto, PortoViagem, PostagemCorreios, PracaValePedagio, Produto, "
    "ProdutoDivisaoCapacidade, ProdutoPerigoso, PropostaComercial, Proprietario, QuantidadeCarga, RateioFreteProduto, "
    "RateioFreteProdutoComponentes, Regiao, RetornoAlteracaoPedido, RetornoBooking, Roteirizacao, Schedule, "
    "SegmentoVeiculo, Seguradora, Seguro, Stage, SubareaCliente, TecnologiaRastreador, TerminalPorto, "
    "TipoCargaEmbarcador, TipoComunicacaoRastreador, TipoContainer, TipoDT, TipoDetalhe, TipoEmbalagem, TipoOperacao, "
    "TipoPercurso, Transbordo, UnidadeDeMedida, UnidadeMedida, UnidadeNegocio, ValePedagio, Veiculo, ViaTransporte, "
    "Viagem, Volume";

// FormaAverbacaoCTE is the type of AverbarCarga's forma parameter. Its name is also part of the
// list build hands to the wrapper derivation.
constexpr EnumDecl kCargasEnums[] = {{"FormaAverbacaoCTE", kEnumNs, "Definitiva, Provisoria"}};

// --- WSNFe ---------------------------------------------------------------------------------------------

constexpr char kNFeOperations[] =
    "BuscarNotasFiscaisVinculadas, EnviarStreamImagemCanhoto, EnviarImagemCanhotoLeituraOCR, EnviarImagemCanhoto, "
    "BuscarCargasAguardandoNotasFiscais, ConfirmarRecebimentoCargaAguardandoNotasFiscais, EnviarArquivoXMLNFe, "
    "IntegrarNotasFiscais, IntegrarNotasFiscaisComAverbacaoeValePedagio, IntegrarNotaFiscal, "
    "InformarCancelamentoNotaFiscal, IntegrarNotaFiscalPorPedido, SolicitarNotasFiscais, BuscarCanhotosAvulsos, "
    "BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario, "
    "ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario, ExcluirNotaFiscalPorChave, "
    "ExcluirNotaFiscal, RemoverNotaFiscal, InformarNotasFiscaisPorNumeroControle, InformarDadosContabeisNotaFiscal, "
    "IntegrarDadosNotasFiscais, EnviarStreamImagemOcorrencia, EnviarDigitalizacaoCanhoto, EnviarImagemOcorrencia, "
    "BuscarCanhotosNotasFiscaisDigitalizados, ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais, BuscarCanhoto, "
    "BuscarCanhotoPorChaveNFe, SolicitarCancelamentoDoPedido, EnvioNFeColeta, BuscarNotasPorNumeroCarga, "
    "EnviarXMLNotaFiscal, VincularNotaFiscal";

// TokenNF, used by IntegrarNotasFiscais, is not in kNFeDomain; build adds it for this unit alone.
// StreamBody comes from kNFeScalars, and Protocolos from build.
constexpr OperationDecl kNFeSignatures[] = {
    {"EnviarArquivoXMLNFe(arquivo:StreamBody) -> RetornoOfstring"},
    {"IntegrarNotasFiscais(protocolo:Protocolos, TokensXMLNotasFiscais:TokenNF[TokenNF]) -> RetornoOfboolean"},
    {"EnviarImagemCanhoto(latitude, longitude, usuario:int, canhoto:int, tokenImagem, "
     "dataEntregaNotaCliente:dateTime, chaveNFe, numeroNota:int, serieNota:int, cnpjCpfEmissor) -> RetornoOfboolean"},
};

// 'RetornoOfCanhotoNotaFiscal6G1AQy_Sx' gives Objeto 'CanhotoNotaFiscal', a kNFeDomain type. Each
// RetornoOfPaginacaoOf entry again has its PaginacaoOf partner in this list.
constexpr char kNFeWrappers[] =
    "PaginacaoOfCanhoto6G1AQy_Sx, PaginacaoOfCanhotoAvulso6G1AQy_Sx, PaginacaoOfDadosNotaFiscalgj5B5PAD, "
    "PaginacaoOfNotaFiscal6G1AQy_Sx, RetornoOfCanhotoNotaFiscal6G1AQy_Sx, "
    "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU, RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU, "
    "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU, RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU";

// Averbacao is also the type of TokenNF's AverbacaoNF member.
constexpr char kNFeDomain[] =
    "Averbacao, Canhoto, CanhotoAvulso, CanhotoNotaFiscal, DadosNotaFiscal, NFe, NotaFiscal, NotaFiscalChave, "
    "NotaFiscalContabilizacao, Ocorrencia";

// Serves as both the type and the member name of TokenNF's TipoNotaFiscalIntegrada member.
constexpr EnumDecl kNFeEnums[] = {{"TipoNotaFiscalIntegrada", kEnumNs, "Faturamento, RemessaPallet"}};
// StreamBody, the type of EnviarArquivoXMLNFe's arquivo parameter, is declared as a scalar of
// Kind::Base64 rather than as a data class.
constexpr ScalarDecl kNFeScalars[] = {{"StreamBody", "message", Kind::Base64}};

// --- WSCTe ---------------------------------------------------------------------------------------------

constexpr char kCTeOperations[] =
    "BuscarAverbacaoCTes, BuscarCTes, BuscarCTesTk, BuscarCTesPorCarga, BuscarCTesPorOcorrencia, BuscarCTesPorBoleto, "
    "BuscarCTesPorPeriodo, BuscarCTesPorPeriodoTk, BuscarCTesComplementaresAguardandoIntegracao, "
    "ConfirmarIntegracaoCTeComplementar, GerarCCe, EnviarCCe, ConfirmarRecebimentoCancelamentoCTeComplementar, "
    "BuscarCTePorProtocolo, InformarPrevisaoPagamentoCTe, ConfirmarPagamentoCTe, "
    "BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta, BuscarTitulosPorPeriodo, "
    "BuscarCTeCanceladoPorProtocolo, ConfirmarConsultaCTeCancelado, BuscarOutrosDocsPorPeriodo, BuscarFaturaCTes, "
    "QuitarTituloCTe, BuscarFaturasCTePorProtocolo, BuscarNotaFiscal, BuscarCTesFaturadosPendenteDeIntegracao, "
    "ConfirmarIntegracaoCTeFaturado, VerificarSituacaoCTe, EnviarArquivoXMLCTe, AnularCTe, "
    "IntegrarDadosCTesAnteriores, IntegrarCTesAnteriores, ReemitirCTesRejeitados, RetornarIntegracaoPagamento, "
    "BuscarCTePorChave, EnviarCTeAnterior, EnviarDadosAverbacao, BuscarDadosAverbacao, SalvarDadosDoMercante, "
    "IntegrarDadosCTeAnteriores, RealizarAnulacaoGerencial, EnviarCTe";

// BuscarCTesPorPeriodo takes TipoDocumentoRetorno from kCTeEnums and its result from kCTeWrappers.
// Parameters such as dataInicial and situacao carry no type.
constexpr OperationDecl kCTeSignatures[] = {
    {"BuscarCTesPorPeriodo(dataInicial, dataFinal, tipoDocumentoRetorno:TipoDocumentoRetorno, inicio:int, limite:int, "
     "codigoTipoOperacao, situacao) -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU"},
    {"QuitarTituloCTe(codigoTitulo:int, dataPagamento, observacao, valorAcrescimo:decimal, valorDesconto:decimal) -> "
     "RetornoOfboolean"},
};

// Two wrappers wrap CTe under different hashes. 'RetornoOfCTe_S2VakUsz' and 'RetornoOfCTepIzbOyUQ'
// both strip to Objeto 'CTe', so they differ only in their declared names.
constexpr char kCTeWrappers[] =
    "PaginacaoOfCTeAverbacaopIzbOyUQ, PaginacaoOfCTeComplementarpIzbOyUQ, PaginacaoOfCTeFaturapIzbOyUQ, "
    "PaginacaoOfCTepIzbOyUQ, PaginacaoOfTitulopIzbOyUQ, RetornoOfArrayOfDadosAverbacao_S2VakUsz, "
    "RetornoOfArrayOfSituacaoCTepIzbOyUQ, RetornoOfCTe_S2VakUsz, RetornoOfCTepIzbOyUQ, "
    "RetornoOfDocumentosCTepIzbOyUQ, RetornoOfFaturasCTepIzbOyUQ, RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU, "
    "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU, RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU, "
    "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU, RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU";

// Declared in kCTeNs with empty member lists; CTe and the other types named by kCTeWrappers come
// from here.
constexpr char kCTeDomain[] =
    "CCe, CTe, CTeAnterior, CTeAnteriorNota, CTeAnulacao, CTeAverbacao, CTeComplementar, CTeFatura, CTeSubstituicao, "
    "CampoCCe, CamposCCe, DadosAverbacao, DadosCTes, DadosDoMercante, DocumentoAnterior, DocumentoAnteriorPapel, "
    "DocumentosCTe, EnvioCancelamentoAverbacaoCTe, EnvioCancelamentoCTe, Faturas, FaturasCTe, "
    "RequestAnulacaoGerencial, RetornoIntegracaoPagamento, SituacaoCTe, Titulo, TokenCte";

// The name that lets wrapperMembers and the signatures refer to this enumeration; its values are
// listed in the order given.
constexpr EnumDecl kCTeEnums[] = {{"TipoDocumentoRetorno", kEnumNs, "Nenhum, PDF, XML, Todos"}};

// --- WSMDFe --------------------------------------------------------------------------------------------

constexpr char kMDFeOperations[] =
    "BuscarMDFes, BuscarMDFesPorCarga, BuscarMDFesPorPeriodo, BuscarMDFePorProtocolo, "
    "SolicitarEncerramentoMDFePorChaveCTe, EnviarArquivoXMLMDFe, ConsultaStatusMDFePorChaveCTe, SolicitarEmissaoMDFe, "
    "BuscarMDFesPorMDFeManual, EnviarMDFeAquaviario, AtualizarSituacaoMDFeAquaviario";

// statusMDFe uses the StatusMDFe enumeration from kMDFeEnums, and the result is the shared
// RetornoOfboolean.
constexpr OperationDecl kMDFeSignatures[] = {
    {"AtualizarSituacaoMDFeAquaviario(chaveMDFe, statusMDFe:StatusMDFe, protocolo, dataEvento:dateTime, "
     "mensagemRetornoSefaz, motivo) -> RetornoOfboolean"},
};

// 'RetornoOfStatusMDFeCgwIm_SdB' wraps an enumeration, so wrapperMembers gives its Objeto 1 rather
// than 5.
constexpr char kMDFeWrappers[] =
    "PaginacaoOfMDFeUBGeyIFJ, RetornoOfMDFeUBGeyIFJ, RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU, "
    "RetornoOfProtocoloMDFeManualUBGeyIFJ, RetornoOfStatusMDFeCgwIm_SdB";

// Only four domain types, all declared in kMDFeNs.
constexpr char kMDFeDomain[] = "MDFe, MDFeAquaviario, MDFeManual, ProtocoloMDFeManual";

// Passed through enumNames, this name is what lets wrapperMembers recognise the StatusMDFe Objeto
// in kMDFeWrappers.
constexpr EnumDecl kMDFeEnums[] = {
    {"StatusMDFe", kEnumNs,
     "Todos, EmDigitacao, Pendente, Enviado, Autorizado, EmEncerramento, Encerrado, EmCancelamento, Cancelado, "
     "Rejeicao, EmitidoContingencia, AguardandoCompraValePedagio, EventoInclusaoMotoristaEnviado"},
};

// Collects the XML names of a unit's enumerations for wrapperMembers. An empty span gives an empty
// list, and then no Objeto is treated as an enumeration.
QStringList enumNames(std::span<const EnumDecl> enums) {
  QStringList names;
  for (const EnumDecl& e : enums) names << QString::fromLatin1(e.xmlName);
  return names;
}

// One unit's inputs to build. All strings are literals of this file, so they outlive the unit.
struct UnitSpec {
  const char* name;
  const char* interfaceName;
  const char* soapAction;
  const char* operations;
  std::span<const OperationDecl> signatures;
  const char* wrappers;
  const char* domain;
  const char* domainNs;
  std::span<const EnumDecl> enums;
  std::span<const ScalarDecl> scalars;
  // Class names of Protocolos: load namespace and, where the unit has it, the documents namespace.
  const char* protocolosLoadClass;
  // When this is null, the documents-namespace Protocolos row is skipped entirely; WSCTe and
  // WSMDFe pass null.
  const char* protocolosDocumentsClass;
};

// Fills u in a fixed order: the interface, the shared and unit wrappers, the Protocolos rows,
// TokenNF for WSNFe, the shared people types, then the domain types. Only then is u.decl built
// from the finished vectors. It is called once per unit from a static initialiser; calling it
// again on the same FreightUnit would append every row a second time.
const UnitDecl& build(FreightUnit& u, const UnitSpec& s) {
  const QStringList enums = enumNames(s.enums);
  // One interface per unit, in the tempuri namespace and document style, with ParamRule::Freight
  // and the unit's operation names and signatures.
  u.interfaces.push_back({s.interfaceName, "tempuri", "utf-8", s.soapAction, Style::Document, ParamRule::Freight,
                          s.operations, s.signatures, "sgt"});
  // The shared wrappers go first, so RetornoOfboolean, RetornoOfint and RetornoOfstring exist in
  // every unit even though the units' own lists leave them out.
  u.wrappers(kSharedWrappers, enums);
  u.wrappers(s.wrappers, enums);
  // Protocolos is declared under the same XML name in two namespaces and told apart by class name,
  // for example Protocolos4 and Protocolos3 for WSCargas.
  u.types.push_back({"Protocolos", kLoadNs, kProtocolosLoad, s.protocolosLoadClass});
  if (s.protocolosDocumentsClass)
    u.types.push_back({"Protocolos", kDocumentsNs, kProtocolosDocuments, s.protocolosDocumentsClass});
  // The choice depends on the unit's name, so renaming WSNFe in its spec would drop TokenNF.
  if (QLatin1String(s.name) == QLatin1String("WSNFe"))
    u.types.push_back({"TokenNF", kNFeNs,
                       "AverbacaoNF:Averbacao/5, TipoNotaFiscalIntegrada:TipoNotaFiscalIntegrada/1, Token:string/5"});
  // Adds Pessoa and Motorista after the Protocolos row that refers to Pessoa.
  sharedTypes(u);
  u.domain(s.domain, s.domainNs);
  // Built only after every push_back above, with an empty arrays list. The returned reference
  // points into u, so u must outlive everything that uses it.
  u.decl = UnitDecl{s.name, ClassNaming::DataAndElement, u.interfaces, u.types, {}, s.enums, s.scalars};
  return u.decl;
}

}  // namespace

// Both statics are initialised once, on the first call, and C++ runs that initialisation only once
// even with concurrent callers; later calls return the same UnitDecl. WSCargas and WSNFe both use
// the class names Protocolos4 and Protocolos3.
const UnitDecl& WSCargas() {
  static FreightUnit u;
  static const UnitDecl& d = build(u, {"WSCargas",
                                       "ICargas",
                                       "{ns}ICargas/%operationName%",
                                       kCargasOperations,
                                       kCargasSignatures,
                                       kCargasWrappers,
                                       kCargasDomain,
                                       kLoadNs,
                                       kCargasEnums,
                                       {},
                                       "Protocolos4",
                                       "Protocolos3"});
  return d;
}

// Same pattern as WSCargas. It is the only freight unit that passes scalars (StreamBody), and the
// one for which build adds TokenNF.
const UnitDecl& WSNFe() {
  static FreightUnit u;
  static const UnitDecl& d =
      build(u, {"WSNFe", "INFe", "{ns}INFe/%operationName%", kNFeOperations, kNFeSignatures, kNFeWrappers, kNFeDomain,
                kNFeNs, kNFeEnums, kNFeScalars, "Protocolos4", "Protocolos3"});
  return d;
}

// Passes Protocolos2 for the load Protocolos and null for the documents one, so this unit has only
// the load-namespace row.
const UnitDecl& WSCTe() {
  static FreightUnit u;
  static const UnitDecl& d = build(u, {"WSCTe",
                                       "ICTe",
                                       "{ns}ICTe/%operationName%",
                                       kCTeOperations,
                                       kCTeSignatures,
                                       kCTeWrappers,
                                       kCTeDomain,
                                       kCTeNs,
                                       kCTeEnums,
                                       {},
                                       "Protocolos2",
                                       nullptr});
  return d;
}

// Passes null for both class names. build still adds the load-namespace Protocolos row and skips
// the documents one.
const UnitDecl& WSMDFe() {
  static FreightUnit u;
  static const UnitDecl& d = build(u, {"WSMDFe",
                                       "IMDFe",
                                       "{ns}IMDFe/%operationName%",
                                       kMDFeOperations,
                                       kMDFeSignatures,
                                       kMDFeWrappers,
                                       kMDFeDomain,
                                       kMDFeNs,
                                       kMDFeEnums,
                                       {},
                                       nullptr,
                                       nullptr});
  return d;
}

}  // namespace morva::services::units
