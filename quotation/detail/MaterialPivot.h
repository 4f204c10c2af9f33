#pragma once
// The material pivot of the quotation detail (`Q_Material`): one row per
// material of a purchase process, one set of columns per supplier slot
// (participant `ORDEM` 1..N), the lowest converted total per material
// ("Valor Ideal") and each slot's deviation from it.
//
// The server returns the rows flat and as stored, in one pass over the
// quotation's proposal rows: a row per requested material (the requests summed
// per material, the unit and quantity when no proposal row gives the purchase
// unit, the last purchase, the material's place in the list), a row per unit
// of conversion of a requested material (the requests in that unit), and
// every proposal row of the quotation with its participant's slot and
// conversion factor. The query's result shaper (Query::setResultShaper) makes
// the pivot in the client: a data set row per material in the list's order,
// with the slot columns "name_n", the purchase unit (the first one the slots
// give), the compared amounts, the lowest one, the first winning slot and the
// deviations, computed with the server's numeric rules (db::Numeric) so that
// every value is the one the server would give. A slot whose participant has
// no row for a material that has rows shows 0 (empty for texts); a material
// without any proposal row shows no slot values at all. The text is the same
// for any number of slots N > 0: the slots are placed by the shaper.
//
// Parameters: `ano_processo`, `numero_processo`, and when N > 0 `data_base`
// (the process's opening date, the reference date of every conversion) and
// `converter` ("N": amounts compared as stored; otherwise each converted at
// the index value of the participant's currency on `data_base`).
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace morva::db {
class Query;
}

namespace morva::quotation {

// Program tag of the quotation screens, written after a statement's first keyword.
inline constexpr char kTagProgramaCotacao[] = "/*PRG# 7131*/";
// "SELECT /*PRG# 7131*/" and the like: a statement's first keyword with the tag.
inline QString comTag(const char* palavra) {
  return QLatin1String(palavra) + u' ' + QLatin1String(kTagProgramaCotacao);
}

// The slot columns of the pivot, in order, without the "_n" suffix
// ("unidade_compra", "quantidade", ... "marca", then "percentual_menor_valor").
QStringList colunasFornecedor();
// The name of a slot column: colunaFornecedor("valor_total_convertido", 2)
// = "valor_total_convertido_2" (no zero padding).
QString colunaFornecedor(const QString& coluna, int slot);

// The SQL lines of the material pivot's flat statement for `numSlots` supplier
// slots (0 or more). With 0 slots there are no slot columns, `vencedor` and
// `menor_valor` are 0 and only the process key is a parameter.
QStringList MontaConsultaMateriais(int numSlots);

// Sets the pivot's statement and its result shaper on `q` (closing it), ready
// to be bound and opened; every later open() of `q` reads the pivot again.
void PreparaConsultaMateriais(db::Query& q, int numSlots);

// Sets the pivot for `numSlots` slots on `q`, binds its parameters and opens it.
// `dataBase` and `converter` are bound only when numSlots > 0.
void AbreConsultaMateriais(db::Query& q, int numSlots, int anoProcesso, qlonglong numeroProcesso,
                           const QDateTime& dataBase, const QString& converter);
// Binds the pivot's parameters on `q`, whose statement is already set (the
// same rules as AbreConsultaMateriais).
void LigaConsultaMateriais(db::Query& q, int numSlots, int anoProcesso, qlonglong numeroProcesso,
                           const QDateTime& dataBase, const QString& converter);

// `Q_VerificaConversao`: one row, column `converter`, "N" when the participants
// of the quotation `:id_cotacao_compra` use one currency, else "S".
QStringList SqlVerificaConversao();

// The deviation of a converted total from the lowest one, in percent: NULL when
// the total is 0; 0 when equal; (total - menor) * 100 / menor above;
// -(100 - total * 100 / menor) below. As the pivot computes it, from the
// server's text of each value (a null QString for NULL).
QVariant PercentualMenorValor(const QString& total, const QString& menor);
// The same over amounts keyed on screen (a row being edited), in floating point.
QVariant PercentualMenorValor(double total, double menor);

}  // namespace morva::quotation
