// Route programming, card transactions, postcodes, received invoices, the
// insurance endorsement and the .NET route and invoice services.
#include "services/units/Units.h"

namespace morva::services::units {

using soap::ArrayDecl;
using soap::ClassNaming;
using soap::EnumDecl;
using soap::InterfaceDecl;
using soap::Kind;
using soap::OperationDecl;
using soap::ParamRule;
using soap::Style;
using soap::TypeDecl;
using soap::UnitDecl;

namespace {

// --- WSIntegracaoRavex: route programming and trip tracking ----------------------------------------

#define RAVEX "setting:RavexNamespace"

// Each row gives an XML name, the RAVEX namespace setting and its members, optionally followed by
// a class name and a further name. A member without ':type' is text, and 'Name:T[T]' is an array
// of T, so every such T needs its own row here. ReturnDataset appears twice in the same namespace,
// told apart only by the class names ReturnDataset and ReturnDataset2.
constexpr TypeDecl kRavexTypes[] = {
    {"programacao", RAVEX,
     "nrProgramacao, cdProduto, vlPeso:decimal, cdTipoCarga, nrCGCCPFLocalCarregamento, dtPrevIniCarreg:dateTime, "
     "dtPrevFimCarreg:dateTime, dtConfirmacao:dateTime, "
     "destinatarios:DestinatarioProgramacao[DestinatarioProgramacao]"},
    {"DestinatarioProgramacao", RAVEX,
     "nrCGCCPFLocalDescarga, dsCliDestino, cdCidDestino, dtPrevChegada:dateTime, cdProdutoDestinatario, "
     "vlProdutoDestinatario:decimal, nrControleProgramacao1, Observacao, flTrocaNota"},
    {"sgrAdicionarProgramacaoResult", RAVEX, "ReturnID:int, ReturnDescription, ReturnDataset:ReturnDataset"},
    {"ReturnDataset", RAVEX, "schema:xmldoc", "ReturnDataset"},
    {"sgrEditarProgramacaoResult", RAVEX, "ReturnID:int, ReturnDescription, ReturnDataset:ReturnDataset"},
    {"ReturnDataset", RAVEX, "schema:xmldoc", "ReturnDataset2"},
    {"sgrCancelaProgramacaoResult", RAVEX, "Codigo:int, Mensagem", "sgrCancelaProgramacaoResult2",
     "sgrCancelaProgramacaoResult"},
    {"sgrRetornaReservasClienteResult", RAVEX, "Table:Table1[Table1]", "sgrRetornaReservasClienteResult2",
     "sgrRetornaReservasClienteResult"},
    {"Table1", RAVEX,
     "CDMONIT, CDPROGRAMACAO, NRPLACA, CARRETA1, NRCPFMOT, DSMOT, FLSITUACAO, DSFLSITUACAO, CDCIDORIG, DSNOMECIDORIG, "
     "CDCIDDEST, DSNOMECIDDEST, NRCONTROLEPROGRAMACAO1, NRCONTROLEPROGRAMACAO2, NRCONTROLEPROGRAMACAO3, "
     "NRCONTROLEPROGRAMACAO4, NRCONTROLEPROGRAMACAO6, DTINCL:dateTime, CARACTERISTICAVEICULO, DSNOMEDESTINATARIO, "
     "DTPREVORIG:dateTime, DTPREVCHEGADA:dateTime, DTULTPOS:dateTime, PROGRAMADORINCLUSAO"},
    {"Retorno", RAVEX, "Id:int, Mensagem, Identificador", "Retorno2", "Retorno"},
    {"StatusVeiculo", RAVEX, "Placa, Status, CodigoStatus:int", "StatusVeiculo2", "StatusVeiculo"},
    {"Viagem", RAVEX,
     "Identificador, EstimativaInicio, EstimativaFim, IdCliente, IdEmbarcador, IdUnidade, CNPJUnidade, IdCooperativa, "
     "IdTransportadora, CodigoOrigem, Origem, CodigoDestino, Destino, TemperaturaMinima, TemperaturaMaxima, Produto, "
     "Observacoes, Motorista, Placa, FoneMotorista, Tipo, Peso, Valor, Cubagem, ViagemPrioritaria, "
     "Entregas:Entrega[Entrega], NumeroOrdemCarregamento, QtdCaixas, PossuiOrdemEspecial, InicioCarregamento, "
     "FimCarregamento, InicioPreFrio"},
    {"Entrega", RAVEX,
     "Sequencia, Codigo, Referencia, Latitude, Longitude, EstimativaInicio, EstimativaFim, Peso, Cubagem, Valor, "
     "Endereco, Bairro, Cidade, TipoCliente, NotasFiscais:NotaFiscal[NotaFiscal], QtdCaixas, TempoEntrega, "
     "IniRecebManha, FimRecebManha, IniRecebTarde, FimRecebTarde"},
    {"NotaFiscal", RAVEX,
     "Sequencia, Numero, Serie, TipoOperacao, Referencia, EstimativaInicio, EstimativaFim, Peso, PesoLiquido, Cubagem, "
     "Valor, Observacoes, CodigoVendedor, CodigoPromotor, CodigoSupervisor, CodigoGerente, IdVendedor, NomeVendedor, "
     "FoneVendedor, EmailVendedor, NomeSupervisor, FoneSupervisor, EmailSupervisor, IdPromotor, NomePromotor, "
     "FonePromotor, EmailPromotor, IdGerente, NomeGerente, FoneGerente, EmailGerente, Itens:Item[Item], "
     "DivisaoEmpresarial, NumeroOrdem, QtdCaixas, OrdemEspecial, NumeroPedido"},
    {"Item", RAVEX,
     "Sequencia:byte, Codigo, Descricao, Unidade, Quantidade, ValorUnitario, PesoUnitario, PesoTotalBruto, "
     "PesoTotalLiquido, PesoLiquidoUnitario, CubagemUnitaria, Lote, ValidoAte, FabricadoEm, DiasValidade"},
    {"ViagemPlanejada", RAVEX,
     "Id, Identificador, DataCriacao, DataEstimada, CodigoRota, IdVeiculo, PesoTotal, PesoLiquidoTotal, CubagemTotal, "
     "ValorTotal, QtdCaixas, QtdEntregas, DataConfirmacao, Observacoes, IdEmbarcador, IdUnidade, IdCooperativa, "
     "IdTransportadora, Status, Placa, CNPJUnidade, OrdemEmbarque, Doca, Entregas:EntregaPlanejada[EntregaPlanejada]"},
    {"EntregaPlanejada", RAVEX,
     "Id, DataCriacao, CodigoCliente, IdReferencia, PesoTotal, PesoLiquidoTotal, CubagemTotal, ValorTotal, QtdCaixas, "
     "Sequencia, Observacoes, Status, EstimativaInicio, EstimativaFim"},
    {"RoteiroViagem", RAVEX, "Identificador, Placa, Coordenadas:CoordenadaRoteiro[CoordenadaRoteiro], Observacoes"},
    {"CoordenadaRoteiro", RAVEX, "Latitude:decimal, Longitude:decimal, Orderm:int"},
    {"Anomalia", RAVEX,
     "TipoRetorno, SenhaControle, CodigoMotivo, Motivo, IdSetor, Setor, IdArea, Area, Observacao, IdUsuario, "
     "IdOperador, LoginUsuario, Operador, NumeroViagem, CNPJUnidade, NumeroNF, SerieNF, Placa, IdViagem, "
     "DevolucaoContabil, ItensDevolvidos:ItemAnomalia[ItemAnomalia]"},
    {"ItemAnomalia", RAVEX,
     "Codigo, QtdeDevolvida, PesoBrutoDevolvido, PesoLiquidoDevolvido, NFDevolucao, SerieNFDevolucao, CodigoMotivo, "
     "Motivo, IdSetor, Setor, IdArea, Area"},
    {"RetornoDevolucao", RAVEX,
     "TipoRetorno, SenhaControle, CodigoMotivo, Motivo, NumeroViagem, CNPJUnidade, NumeroNF, Placa, IdViagem, "
     "ItensDevolvidos:ItemDevolucao[ItemDevolucao]"},
    {"ItemDevolucao", RAVEX,
     "Codigo, QtdeDevolvida, ValorDevolvido, PesoBrutoDevolvido, PesoLiquidoDevolvido, CubagemDevolida, NFDevolucao, "
     "SerieNFDevolucao"},
    {"NotaEntregue", RAVEX,
     "Identificador, IdViagem, Placa, NotaFiscal, Serie, InicioEntrega, ConclusaoEntrega, EntregaManual, IdOperador, "
     "Operador"},
    {"Indicadores", RAVEX,
     "TripId:int, EfetividadeNF:decimal, Devolucao:decimal, Reentrega:decimal, ViagensAprovadasFrio:decimal, "
     "Homologacao:decimal, Largada:decimal, Motivo"},
    {"Pessoa", RAVEX, "Cargo, Celular, Codigo, Email, Fone, Nome"},
    {"Motorista", RAVEX,
     "Apelido, Nome, Endereco, Complemento, Cep, Cidade, Estado, RG, CPF, CNH, Categoria, TelefoneCasa, Celular, "
     "Email, DataAdmissao, DataDemissao, Ativo, LicencaMotoristaVencimento, DataLicenca, NomePai, NomeMae, "
     "TempoServico, "
     "DataValidadeCNH, TelefoneTrabalho"},
    {"Cliente", RAVEX, "Latitude, Longitude, Nome, Cidade, Codigo, Endereco, Email, Telefone, Cep, Bairro"},
    {"Transportadora", RAVEX,
     "Nome, NomeFantasia, CNPJ, Endereco, Complemento, CEP, Cidade, Estado, Fone, Fax, Celular, Fone2, Email, Skype, "
     "Email2, EmailsPanico, Observacoes, Website, Unidade, Cooperativa"},
    {"Produto", RAVEX, "Codigo, Descricao, Peso, Cubagem, Valor, Unidade, Status"},
};

// Each row declares an array type by XML name, namespace and item type, and each item type is a
// row of kRavexTypes. The last three rows repeat earlier XML names with a class name ending in 2,
// so each of those names is declared twice, as ReturnDataset is.
constexpr ArrayDecl kRavexArrays[] = {
    {"ArrayOfEntrega", RAVEX, "Entrega"},
    {"ArrayOfTable1", RAVEX, "Table1"},
    {"ArrayOfDestinatarioProgramacao", RAVEX, "DestinatarioProgramacao"},
    {"ArrayOfAnomalia", RAVEX, "Anomalia"},
    {"ArrayOfItemAnomalia", RAVEX, "ItemAnomalia"},
    {"ArrayOfCoordenadaRoteiro", RAVEX, "CoordenadaRoteiro"},
    {"ArrayOfEntregaPlanejada", RAVEX, "EntregaPlanejada"},
    {"ArrayOfNotaEntregue", RAVEX, "NotaEntregue"},
    {"ArrayOfIndicadores", RAVEX, "Indicadores"},
    {"ArrayOfNotaFiscal", RAVEX, "NotaFiscal"},
    {"ArrayOfItem", RAVEX, "Item"},
    {"ArrayOfItemDevolucao", RAVEX, "ItemDevolucao"},
    {"ArrayOfRetornoDevolucao", RAVEX, "RetornoDevolucao"},
    // The arrays the interface returns.
    {"ArrayOfAnomalia", RAVEX, "Anomalia", "ArrayOfAnomalia2"},
    {"ArrayOfNotaEntregue", RAVEX, "NotaEntregue", "ArrayOfNotaEntregue2"},
    {"ArrayOfRetornoDevolucao", RAVEX, "RetornoDevolucao", "ArrayOfRetornoDevolucao2"},
};

// Signatures of the SOAP binding. Login and Senha lead every operation. Parameters such as
// IdUnidade:int or viagemFechadas:bool are typed, and the rest are text. GravarLog has no '->'
// part, so it declares no result. Each result type names a row of kRavexTypes or kRavexArrays.
constexpr OperationDecl kSiviraSoap[] = {
    {"sgrImportarProgramacao(Login, Senha, CNPJUnidade, IdUnidade:int, programacao:programacao) -> "
     "sgrAdicionarProgramacaoResult"},
    {"sgrAdicionarProgramacao(Login, Senha, CNPJUnidade, IdUnidade:int, programacao:programacao) -> "
     "sgrAdicionarProgramacaoResult"},
    {"sgrEditarProgramacao(Login, Senha, CNPJUnidade, IdUnidade:int, programacao:programacao) -> "
     "sgrEditarProgramacaoResult"},
    {"sgrCancelaProgramacao(Login, Senha, CNPJUnidade, IdUnidade:int, cdProgramacao, cdMotivoCancelaProg, "
     "dsDetalhamentoCancela, dsEmail) -> sgrCancelaProgramacaoResult"},
    {"sgrRetornaReservasCliente(Login, Senha, CNPJUnidade, IdUnidade:int, dtInicial:dateTime, dtFinal:dateTime) -> "
     "sgrRetornaReservasClienteResult"},
    {"Autenticar(Login, Senha) -> Retorno"},
    {"ImportarViagem(Login, Senha, Viagem:Viagem) -> Retorno"},
    {"ImportarViagemFaturada(Login, Senha, Viagem:Viagem) -> Retorno"},
    {"ImportarVendedor(Login, Senha, Vendedor:Pessoa) -> Retorno"},
    {"ImportarGerente(Login, Senha, Gerente:Pessoa) -> Retorno"},
    {"ImportarSupervisor(Login, Senha, Supervisor:Pessoa) -> Retorno"},
    {"ImportarPromotor(Login, Senha, Promotor:Pessoa) -> Retorno"},
    {"ImportarMotorista(Login, Senha, Motorista:Motorista) -> Retorno"},
    {"ImportarCliente(Login, Senha, Cliente:Cliente) -> Retorno"},
    {"ImportarTransportadora(Login, Senha, Transportadora:Transportadora) -> Retorno"},
    {"ImportarProduto(Login, Senha, Produto:Produto) -> Retorno"},
    {"ImportarRoteiroViagem(Login, Senha, Roteiro:RoteiroViagem) -> Retorno"},
    {"ImportarViagemPlanejada(Login, Senha, ViagemPlanejada:ViagemPlanejada) -> Retorno"},
    {"GravarLog(Login, Senha, Texto, Arquivo)"},
    {"RetornarViagemDevolucao(Login, Senha, CNPJEmissor, viagemFechadas:bool, viagensCanceladas:bool, "
     "periodoHoras:int) -> ArrayOfRetornoDevolucao"},
    {"RetornarAnomalias(Login, Senha, CNPJEmissor, viagemFechadas:bool, viagensCanceladas:bool, periodoHoras:int) -> "
     "ArrayOfAnomalia"},
    {"RetornarNFsEntregues(Login, Senha, CNPJEmissor, viagemFechadas:bool, periodoHoras:int) -> ArrayOfNotaEntregue"},
    {"CancelarViagem(Login, Senha, IdViagem:int, Identificador, Cnpj, Anomalia) -> Retorno"},
    {"CancelarViagemPlanejada(Login, Senha, IdViagem:int, Identificador, Anomalia) -> Retorno"},
    {"ConsultaIndicadores(Login, Senha, IdUnidade:int, TipoRetorno, CNPJTransportadora, InicioPeriodo:dateTime, "
     "FimPeriodo:dateTime) -> ArrayOfIndicadores"},
    {"RetornarStatusVeiculo(Login, Senha, Placa) -> StatusVeiculo"},
    {"ConsultarPlacaDisponivel(Login, Senha, Placa) -> StatusVeiculo"},
};

// The HTTP-get and HTTP-post bindings take every parameter as text.
constexpr OperationDecl kSiviraHttp[] = {
    {"sgrCancelaProgramacao(Login, Senha, CNPJUnidade, IdUnidade, cdProgramacao, cdMotivoCancelaProg, "
     "dsDetalhamentoCancela, dsEmail) -> sgrCancelaProgramacaoResult"},
    {"sgrRetornaReservasCliente(Login, Senha, CNPJUnidade, IdUnidade, dtInicial, dtFinal) -> "
     "sgrRetornaReservasClienteResult"},
    {"Autenticar(Login, Senha) -> Retorno"},
    {"GravarLog(Login, Senha, Texto, Arquivo)"},
    {"RetornarViagemDevolucao(Login, Senha, CNPJEmissor, viagemFechadas, viagensCanceladas, periodoHoras) -> "
     "ArrayOfRetornoDevolucao"},
    {"CancelarViagem(Login, Senha, IdViagem, Identificador, Cnpj, Anomalia) -> Retorno"},
    {"RetornarAnomalias(Login, Senha, CNPJEmissor, viagemFechadas, viagensCanceladas, periodoHoras) -> "
     "ArrayOfAnomalia"},
    {"RetornarNFsEntregues(Login, Senha, CNPJEmissor, viagemFechadas, periodoHoras) -> ArrayOfNotaEntregue"},
    {"RetornarStatusVeiculo(Login, Senha, Placa) -> StatusVeiculo"},
    {"ConsultarPlacaDisponivel(Login, Senha, Placa) -> StatusVeiculo"},
    {"CancelarViagemPlanejada(Login, Senha, IdViagem, Identificador, Anomalia) -> Retorno"},
};

// The same 27 operations as kSiviraSoap, in the same order.
constexpr char kSiviraSoapNames[] =
    "sgrImportarProgramacao, sgrAdicionarProgramacao, sgrEditarProgramacao, sgrCancelaProgramacao, "
    "sgrRetornaReservasCliente, Autenticar, ImportarViagem, ImportarViagemFaturada, ImportarVendedor, ImportarGerente, "
    "ImportarSupervisor, ImportarPromotor, ImportarMotorista, ImportarCliente, ImportarTransportadora, "
    "ImportarProduto, ImportarRoteiroViagem, ImportarViagemPlanejada, GravarLog, RetornarViagemDevolucao, "
    "RetornarAnomalias, "
    "RetornarNFsEntregues, CancelarViagem, CancelarViagemPlanejada, ConsultaIndicadores, RetornarStatusVeiculo, "
    "ConsultarPlacaDisponivel";
// The 11 operations of kSiviraHttp, in its order. They are a subset of the SOAP ones; operations
// such as ImportarViagem and ConsultaIndicadores have no HTTP form.
constexpr char kSiviraHttpNames[] =
    "sgrCancelaProgramacao, sgrRetornaReservasCliente, Autenticar, GravarLog, RetornarViagemDevolucao, CancelarViagem, "
    "RetornarAnomalias, RetornarNFsEntregues, RetornarStatusVeiculo, ConsultarPlacaDisponivel, CancelarViagemPlanejada";

// Three bindings of the same service. The SOAP binding uses document style and a SOAPAction built
// from the namespace and the operation name. The HTTP-get and HTTP-post bindings use RPC style,
// give no SOAPAction, and share one name list and one signature table.
const InterfaceDecl kRavexInterfaces[] = {
    {"SiviraFullWebServiceSoap", RAVEX, "utf-8", "{ns}/%operationName%", Style::Document, ParamRule::Plain,
     kSiviraSoapNames, kSiviraSoap},
    {"SiviraFullWebServiceHttpGet", RAVEX, "utf-8", nullptr, Style::Rpc, ParamRule::Plain, kSiviraHttpNames,
     kSiviraHttp},
    {"SiviraFullWebServiceHttpPost", RAVEX, "utf-8", nullptr, Style::Rpc, ParamRule::Plain, kSiviraHttpNames,
     kSiviraHttp},
};

#undef RAVEX

// --- WS_PamCard: card transactions ------------------------------------------------------------------

#define PAMCARD "setting:PamCardNamespace"

// requestTO carries a context string and an array of fieldTO. Unlike the T[T] members elsewhere,
// the bracket here holds 'fields' rather than the item type.
constexpr TypeDecl kPamCardTypes[] = {
    {"requestTO", PAMCARD, "context:string/9, fields:fieldTO[fields]/15"},
    {"fieldTO", PAMCARD, "key:string/9, value:string/9"},
};
// responseTO is declared only as an array of fieldTO, so the result of execute is a list of key
// and value pairs.
constexpr ArrayDecl kPamCardArrays[] = {{"responseTO", PAMCARD, "fieldTO"}};
// The whole service is one operation: every request goes through execute with a requestTO.
constexpr OperationDecl kPamCardOps[] = {{"execute(arg0:requestTO) -> responseTO"}};
// No encoding and no SOAPAction are given, and parameters follow ParamRule::MethodInfo instead of
// Plain.
const InterfaceDecl kPamCardInterfaces[] = {
    {"WSTransacional", PAMCARD, nullptr, nullptr, Style::Document, ParamRule::MethodInfo, "execute", kPamCardOps},
};

#undef PAMCARD

// --- Data-provider operations of the postcode and MDe servers ---------------------------------------

// clang-format off
#define PROVIDER_OPS                                                                                               \
  {"AS_ApplyUpdates(ProviderName, Delta:variant, MaxErrors:int, var OwnerData:variant, out ErrorCount:int) -> "    \
   "variant"},                                                                                                     \
  {"AS_GetRecords(ProviderName, Count:int, Options:int, CommandText, var Params:variant, var OwnerData:variant, "   \
   "out RecsOut:int) -> variant"},                                                                                 \
  {"AS_DataRequest(ProviderName, Data) -> variant"},                                                               \
  {"AS_GetProviderNames() -> variant"},                                                                            \
  {"AS_GetParams(ProviderName, var OwnerData:variant) -> variant"},                                                \
  {"AS_RowRequest(ProviderName, Row, RequestType:int, var OwnerData:variant) -> variant"},                         \
  {"AS_Execute(ProviderName, CommandText, var Params:variant, var OwnerData:variant)"}
// clang-format on
#define PROVIDER_NAMES \
  "AS_ApplyUpdates, AS_GetRecords, AS_DataRequest, AS_GetProviderNames, AS_GetParams, AS_RowRequest, AS_Execute, "

// --- WS_CEP: postcodes --------------------------------------------------------------------------------

constexpr TypeDecl kCepTypes[] = {
    {"CepStruct", "urn:ActionWebService", "cod_munic, cep, endereco, uf, nome_munic, bairro"},
};
// The result type of both ConsultaCep and ConsultaEndereco: an array of CepStruct, in the same
// urn:ActionWebService namespace.
constexpr ArrayDecl kCepArrays[] = {{"CepStructArray", "urn:ActionWebService", "CepStruct"}};
// The seven provider operations come first, from PROVIDER_OPS, with their 'var' and 'out'
// parameters. Then come the two postcode lookups, whose only typed parameter is limit.
constexpr OperationDecl kCepOps[] = {
    PROVIDER_OPS,
    {"ConsultaCep(pHashAut, cep, pInfo) -> CepStructArray"},
    {"ConsultaEndereco(pHashAut, endereco, bairro, nome_munic, uf, limit:int, pInfo) -> CepStructArray"},
};
// PROVIDER_NAMES ends with ', ', so the adjacent string literals join it and the service's own
// names into one comma-separated list. Without that trailing separator, AS_Execute and ConsultaCep
// would fuse into a single name.
const InterfaceDecl kCepInterfaces[] = {
    {"ISDMCep", "urn:U_SDM-ISDMCep", "utf-8", "urn:U_SDM-ISDMCep#%operationName%", Style::Rpc, ParamRule::Plain,
     PROVIDER_NAMES "ConsultaCep, ConsultaEndereco", kCepOps},
};

// --- WS_MDE: received invoices --------------------------------------------------------------------------

constexpr TypeDecl kMdeTypes[] = {
    {"NFeStruct", "urn:U_SDM",
     "chave, situacao, serie, dtautorizacao, dtemissao, dtcancelamento, docdestinatario, nomedestinatario, cnpj, "
     "nnf:int, codnf:int, xmldestinatario, eventos:int, email"},
};
// The result type of ConsultaNotasDestinadas: an array of NFeStruct. It is declared in urn:U_SDM,
// while the interface uses urn:U_SDM-ISDM.
constexpr ArrayDecl kMdeArrays[] = {{"NFeStructArray", "urn:U_SDM", "NFeStruct"}};
// The same provider operations, then XmlArmazenado, which returns byte, and
// ConsultaNotasDestinadas, whose only typed parameter is limit.
constexpr OperationDecl kMdeOps[] = {
    PROVIDER_OPS,
    {"XmlArmazenado(grupo, chave) -> byte"},
    {"ConsultaNotasDestinadas(grupo, cnpj, datainicial, datafinal, limit:int, customwhere) -> NFeStructArray"},
};
// Relies on the same trailing separator in PROVIDER_NAMES as kCepInterfaces does.
const InterfaceDecl kMdeInterfaces[] = {
    {"ISDM", "urn:U_SDM-ISDM", "utf-8", "urn:U_SDM-ISDM#%operationName%", Style::Rpc, ParamRule::Plain,
     PROVIDER_NAMES "XmlArmazenado, ConsultaNotasDestinadas", kMdeOps},
};

#undef PROVIDER_OPS
#undef PROVIDER_NAMES

// --- WSIntegracaoSafeTrace: instalment-book reader ------------------------------------------------------

constexpr OperationDecl kSafeTraceOps[] = {{"xml(xml, codigoEmpresa, senha) -> string"}};
// A single document-style operation with three text parameters and a string result. No SOAPAction
// is given, and the encoding is spelled 'UTF-8' here rather than 'utf-8'.
const InterfaceDecl kSafeTraceInterfaces[] = {
    {"LeitorCarnesWS", "setting:SafeTraceNamespace", "UTF-8", nullptr, Style::Document, ParamRule::Plain, "xml",
     kSafeTraceOps},
};

// --- InvoiceCareServices1 ---------------------------------------------------------------------------------

constexpr TypeDecl kInvoiceCareTypes[] = {
    {"ObterDadosNFeResult", "tempuri", ""},
    {"ObterListagemNFeResult", "tempuri", ""},
};
// The results are the two tempuri types declared above with empty member lists; tipoNfe is the
// only typed parameter.
constexpr OperationDecl kInvoiceCareOps[] = {
    {"ObterDadosNFe(userName, Password, chaveNFe) -> ObterDadosNFeResult"},
    {"ObterListagemNFe(userName, Password, tipoNfe:int, PeriodoMesAno) -> ObterListagemNFeResult"},
};
// The SOAPAction template has no slash between the namespace and the operation name, unlike
// '{ns}/%operationName%' in kRavexInterfaces.
const InterfaceDecl kInvoiceCareInterfaces[] = {
    {"InvoiceCareServicesSoap", "tempuri", "utf-8", "{ns}%operationName%", Style::Document, ParamRule::Plain,
     "ObterDadosNFe, ObterListagemNFe", kInvoiceCareOps},
};

// --- U_RoterizacaoVisilogWS ---------------------------------------------------------------------------------

constexpr OperationDecl kVisilogOps[] = {
    {"getRotas(SeacAut, Lote, status, codRota, date) -> string"},
    {"deletePedidosLote(SeacAut, Lote, Justificativa) -> string"},
    {"getRotasPer(SeacAut, Lote, status, codRota, dateI, dateF) -> string"},
};
// Three operations, each taking text and returning a string, so no data types are declared for
// this unit.
const InterfaceDecl kVisilogInterfaces[] = {
    {"VisiLog_Rotas_PRO_WSSoap", "tempuri", "utf-8", "{ns}%operationName%", Style::Document, ParamRule::Plain,
     "getRotas, deletePedidosLote, getRotasPer", kVisilogOps},
};

// --- U_AverbacaoSeguroATM: cargo-insurance endorsement ---------------------------------------------------------

constexpr OperationDecl kAtmOps[] = {
    {"averbaCTe(usuario, senha, codatm, xmlCTe) -> string"},
    {"averbaCTe20(usuario, senha, codatm, xmlCTe) -> string"},
    {"averbaNFe(usuario, senha, codatm, xmlNFe) -> string"},
    {"averbaNFe20(usuario, senha, codatm, xmlNFe) -> string"},
    {"listaErros(usuario, senha, codatm) -> string"},
    {"AddBackMail(usuario, senha, codatm, aplicacao, assunto, remetentes, destinatarios, corpo, chave, chaveresp) -> "
     "string"},
    {"averbaATM(usuario, senha, codatm, Serie, Numero, UFOrigem, UFDestino, Urbano, TipoMercadoria, ValorMercadoria, "
     "Placa, CodigoLiberacao, CPFMotorista, CNPJEmissor, OCD, IC, RI, TranspProprio, DataEmissao, TipoDocto, "
     "TipoTransporte, TipoMovimento, TaxaRCFDC, PercursoComplementar, PercursoComplementarTransporte, "
     "PercursoComplementarUFOrigem, PercursoComplementarUFDestino, RGMotorista, Ramo, Filial, Rastreado, Escolta, "
     "Observacoes, ValorContainner, ValorAcessorios, MeiosProprios, DataEmbarque, ValorFrete, ValorDespesas, "
     "ValorImpostos, ValorLucrosEsperados, ValorAvarias, CodigoDaMercadoria, HoraEmbarque, CEPOrigem, CEPDestino, "
     "CNPJDDR, MercadoriaNova, TipoDeViagem) -> string"},
};
// The only interface in this file with ISO-8859-1 encoding. It uses RPC style and a SOAPAction of
// the form namespace, '#', operation name. averbaATM takes all of its parameters as text.
const InterfaceDecl kAtmInterfaces[] = {
    {"ATMWebSvrPortType", "urn:ATMWebSvr", "ISO-8859-1", "urn:ATMWebSvr#%operationName%", Style::Rpc, ParamRule::Plain,
     "averbaCTe, averbaCTe20, averbaNFe, averbaNFe20, listaErros, AddBackMail, averbaATM", kAtmOps},
};

}  // namespace

// Text members of these services are optional; numbers, dates and the rest always written.
const UnitDecl& WSIntegracaoRavex() {
  // Built once, on the first call, as a function-local static, with direct class naming and no
  // enumerations.
  static const UnitDecl u{"WSIntegracaoRavex", ClassNaming::Direct, kRavexInterfaces, kRavexTypes, kRavexArrays, {}};
  return u;
}
const UnitDecl& WS_PamCard() {
  // The smallest data set here: two types, one array and one interface.
  static const UnitDecl u{"WS_PamCard", ClassNaming::Direct, kPamCardInterfaces, kPamCardTypes, kPamCardArrays, {}};
  return u;
}
// The postcode and invoice structures write every member.
const UnitDecl& WS_CEP() {
  // Built once, on the first call. Unlike the two units above, it passes the trailing arguments
  // explicitly, as WS_MDE does.
  static const UnitDecl u{"WS_CEP", ClassNaming::Direct, kCepInterfaces, kCepTypes, kCepArrays, {}, {}, 0};
  return u;
}
const UnitDecl& WS_MDE() {
  // Same layout as WS_CEP, with NFeStruct and NFeStructArray as its only data types.
  static const UnitDecl u{"WS_MDE", ClassNaming::Direct, kMdeInterfaces, kMdeTypes, kMdeArrays, {}, {}, 0};
  return u;
}
const UnitDecl& WSIntegracaoSafeTrace() {
  // Interface only: no types, arrays or enumerations, since every parameter and the result are
  // plain strings.
  static const UnitDecl u{"WSIntegracaoSafeTrace", ClassNaming::Direct, kSafeTraceInterfaces, {}, {}, {}};
  return u;
}
const UnitDecl& InvoiceCareServices1() {
  // Declares types but no arrays; ObterDadosNFeResult and ObterListagemNFeResult are the only
  // result types.
  static const UnitDecl u{
      "InvoiceCareServices1", ClassNaming::Direct, kInvoiceCareInterfaces, kInvoiceCareTypes, {}, {}};
  return u;
}
const UnitDecl& U_RoterizacaoVisilogWS() {
  // Interface only, like WSIntegracaoSafeTrace, since every operation returns a string.
  static const UnitDecl u{"U_RoterizacaoVisilogWS", ClassNaming::Direct, kVisilogInterfaces, {}, {}, {}};
  return u;
}
const UnitDecl& U_AverbacaoSeguroATM() {
  // Interface only; all seven operations return string.
  static const UnitDecl u{"U_AverbacaoSeguroATM", ClassNaming::Direct, kAtmInterfaces, {}, {}, {}};
  return u;
}

}  // namespace morva::services::units
