#pragma once
// The material pivot of the quotation detail (`Q_Material`): one row per
// material of a purchase process, one set of columns per supplier slot
// (participant `ORDEM` 1..N), the lowest converted total per material
// ("Valor Ideal") and each slot's deviation from it.
//
// The statement has three levels:
//   1. the proposal rows of the process's quotation, one column per slot that
//      holds the row's value when the participant sits in that slot and a
//      neutral value otherwise;
//   2. the process's purchase requests outer-joined to level 1 on the
//      material, grouped per request (slot maxima, first winning slot, lowest
//      non-zero converted total);
//   3. grouped per material (summed quantities, the last purchase, totals over
//      all materials, the deviation of every slot).
// Its text grows linearly with N: every slot adds the same text (but for the
// digits of its number).
//
// Parameters: `ano_processo`, `numero_processo`, and when N > 0 `data_base`
// (the process's opening date, the reference date of every conversion) and
// `converter` ("N": amounts compared as stored; otherwise each converted at
// the index value of the participant's currency on `data_base`).
#include <QDateTime>
#include <QString>
#include <QStringList>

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

// The SQL lines of the material pivot for `numSlots` supplier slots (0 or more).
// With 0 slots there are no slot columns, `vencedor` and `menor_valor` are the
// constant 0 and only the process key is a parameter.
QStringList MontaConsultaMateriais(int numSlots);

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

// Pieces of the pivot's text, for those that compute the same figures.
//
// The lowest non-zero of the level-1 slot columns `valor_total_convertido`_1..n
// (0 when none is), as the level-2 expression of `menor_valor`.
QString ExpressaoMenorValor(int numSlots);
// The deviation of a converted total from the lowest one, in percent: NULL when
// the total is 0; 0 when equal; (total - menor) * 100 / menor above;
// -(100 - total * 100 / menor) below. `total` and `menor` are SQL expressions.
QString ExpressaoPercentualMenorValor(const QString& total, const QString& menor);

}  // namespace morva::quotation
