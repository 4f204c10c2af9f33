/*
 * Holds the bank-slip field mappings. Constant tables of column and API names become five
 * FieldMappingList objects, bundled in one heap-allocated Lists that buildFieldMappings creates
 * and freeFieldMappings deletes. The accessors return those lists, or null before the build and
 * after the free. Each list owns its records and finds one by a case-insensitive key: the column
 * name, or the API name when the column is empty.
 */
#include "services/json/TDeDadosParaJSON.h"

#include <utility>

namespace morva::services::json {

namespace {

struct Lists {
  FieldMappingList slip, printOptions, issuer, account, agreement;
};
// Freed by the unload, never by static destruction.
Lists* g_lists = nullptr;

struct Row {
  const char* column;
  const char* api;
};

// Slip and payer columns of the slip data set.
constexpr Row kSlip[] = {
    {"LOCAL_PAGAMENTO", "TituloLocalPagamento"},
    {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero"},
    {"CNPJ_CLIENTE", "SacadoCPFCNPJ"},
    {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero"},
    {"CEP", "SacadoEnderecoCep"},
    {"DATA_DESCONTO", "TituloDataDesconto"},
    {"MULTA", "TituloValorMultaTaxa"},
    {"DIAS_PROTESTO", "TituloPrazoProtesto"},
};

// The issuer, account and agreement entries have no database column, so each is stored with an
// empty column and found by its API name.
constexpr const char* kIssuer[] = {
    "CedenteRazaoSocial",        "CedenteNomeFantasia",   "CedenteCPFCNPJ",
    "CedenteEnderecoLogradouro", "CedenteEnderecoNumero", "CedenteEnderecoComplemento",
    "CedenteEnderecoBairro",     "CedenteEnderecoCEP",    "CedenteEnderecoCidadeIBGE",
    "CedenteTelefone",           "CedenteEmail",
};

constexpr const char* kAccount[] = {
    "ContaCodigoBanco",        "ContaAgencia",
    "ContaAgenciaDV",          "ContaNumero",
    "ContaNumeroDV",           "ContaTipo",
    "ContaCodigoBeneficiario", "ContaCodigoEmpresa",
    "ContaValidacaoAtiva",     "ContaImpressaoAtualizada",
};

constexpr const char* kAgreement[] = {
    "ConvenioNumero",           "ConvenioDescricao",  "ConvenioCarteira",
    "ConvenioEspecie",          "ConvenioPadraoCNAB", "ConvenioReiniciarDiariamente",
    "ConvenioNumeroRemessa",    "ConvenioUtilizaVan", "Conta",
    "ConvenioDensidaDeRemessa", "ConvenioApiId",      "ConvenioApiKey",
    "ConvenioApiSecret",        "ConvenioEstacao",    "ConvenioNossoNumeroBanco",
};

// Every name becomes a text record with an empty column; for example, kIssuer yields eleven
// records, keyed CedenteRazaoSocial through CedenteEmail.
template <size_t N>
void addApiFields(FieldMappingList& list, const char* const (&names)[N]) {
  for (const char* name : names) list.add(QString(), TJSONTipoCampo::tpString, QString::fromLatin1(name));
}

}  // namespace

void FieldMappingList::add(const QString& column, TJSONTipoCampo type, const QString& apiName) {
  // Records are held by unique_ptr, so a pointer returned by find keeps its address while further
  // records are added, until the list itself is freed.
  m_records.push_back(std::make_unique<TDeDadosParaJSON>(column, type, apiName));
}

QString FieldMappingList::keyOf(const TDeDadosParaJSON& record) {
  // Example: ("CEP", tpString, "SacadoEnderecoCep") is keyed "CEP", while ("", tpString,
  // "ContaAgencia") is keyed "ContaAgencia".
  return record.NomeColunaDataSet.isEmpty() ? record.NomeColunaAPI : record.NomeColunaDataSet;
}

const TDeDadosParaJSON* FieldMappingList::find(QStringView key) const {
  // A linear scan in insertion order. The first record whose key matches, ignoring case, wins, so
  // find(u"cep") returns the CEP record; no match gives null.
  for (const auto& r : m_records)
    if (QStringView(keyOf(*r)).compare(key, Qt::CaseInsensitive) == 0) return r.get();
  return nullptr;
}

// Each accessor checks g_lists, so while the mappings are not built, callers get null rather than
// a freed list.
const FieldMappingList* slipFields() { return g_lists ? &g_lists->slip : nullptr; }
const FieldMappingList* printOptionFields() { return g_lists ? &g_lists->printOptions : nullptr; }
const FieldMappingList* issuerFields() { return g_lists ? &g_lists->issuer : nullptr; }
const FieldMappingList* accountFields() { return g_lists ? &g_lists->account : nullptr; }
const FieldMappingList* agreementFields() { return g_lists ? &g_lists->agreement : nullptr; }

void buildFieldMappings() {
  // Freeing first lets a repeated build replace the lists without leaking them; until the new set
  // is published, the accessors return null.
  freeFieldMappings();
  auto lists = std::make_unique<Lists>();
  for (const Row& r : kSlip)
    lists->slip.add(QString::fromLatin1(r.column), TJSONTipoCampo::tpString, QString::fromLatin1(r.api));
  // The print-options list holds this single record, the only integer field; every other record
  // built here is text.
  lists->printOptions.add(QStringLiteral("TIPO_IMPRESSAO_PLUGBOLETO"), TJSONTipoCampo::tpInteger,
                          QStringLiteral("TipoImpressao"));
  addApiFields(lists->issuer, kIssuer);
  addApiFields(lists->account, kAccount);
  addApiFields(lists->agreement, kAgreement);
  // Only a complete set is published: if an add throws, the unique_ptr frees the partial lists and
  // g_lists stays null.
  g_lists = lists.release();
}

// std::exchange nulls the pointer before the delete, and when nothing was built this deletes null,
// which does nothing.
void freeFieldMappings() { delete std::exchange(g_lists, nullptr); }

}  // namespace morva::services::json
