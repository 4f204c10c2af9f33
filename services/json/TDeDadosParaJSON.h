#pragma once
// The field mapping between the bank-slip tables and the JSON fields of the
// bank-slip registration API: a record per field and five keyed lists of
// them, built while the library loads and freed when it unloads.
//
//   if (const TDeDadosParaJSON* f = slipFields()->find(u"CEP"))
//     json.insert(f->NomeColunaAPI, row.value(f->NomeColunaDataSet));
#include <QList>
#include <QString>

#include <memory>
#include <vector>

namespace morva::services::json {

enum class TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

class TDeDadosParaJSON {
 public:
  TDeDadosParaJSON(QString nomeColunaDataSet, TJSONTipoCampo tipoDoCampoJSON, QString nomeColunaAPI)
      : NomeColunaDataSet(std::move(nomeColunaDataSet)),
        TipoDoCampoJSON(tipoDoCampoJSON),
        NomeColunaAPI(std::move(nomeColunaAPI)) {}

  QString NomeColunaDataSet;  // the database column
  TJSONTipoCampo TipoDoCampoJSON;
  QString NomeColunaAPI;  // the API's JSON field
};

// Records keyed by their database column, or by their API name where the
// column is empty; keys are found whatever their case.
class FieldMappingList {
 public:
  void add(const QString& column, TJSONTipoCampo type, const QString& apiName);
  const TDeDadosParaJSON* find(QStringView key) const;
  qsizetype count() const { return static_cast<qsizetype>(m_records.size()); }
  const TDeDadosParaJSON& at(qsizetype i) const { return *m_records.at(static_cast<size_t>(i)); }
  static QString keyOf(const TDeDadosParaJSON& record);

 private:
  std::vector<std::unique_ptr<TDeDadosParaJSON>> m_records;
};

// The five lists; null while the library is not loaded.
const FieldMappingList* slipFields();         // slip and payer
const FieldMappingList* printOptionFields();  // print options
const FieldMappingList* issuerFields();       // Cedente...
const FieldMappingList* accountFields();      // Conta...
const FieldMappingList* agreementFields();    // Convenio...

void buildFieldMappings();
void freeFieldMappings();

}  // namespace morva::services::json
