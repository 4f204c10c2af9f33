#pragma once
// "Exportar Comparativo": the comparison of a process's proposals written to
// an XLSX workbook, one sheet laid out as the detail shows it. A header block
// holds, per participant, its name, currency, freight, lead time, payment
// condition, validity and total; below it one row per material with each
// participant's quantity, unit price, item total, converted total and
// deviation, the "Valor Ideal" and the winner, then the totals. Numbers are
// real numbers with the screen's formats, colours are the screen's (slot
// colours, winners bold blue, the lowest converted total on the "Valor
// Ideal" green), the title rows stay frozen and the sheet prints on A4
// landscape, one page wide.
//
//   exportaComparativoXlsx(montaComparativo(...), caminho);   // throws ReportError
#include <QString>

#include "quotation/comparison/Comparativo.h"

namespace morva::quotation::comparativo {

// Sheet layout: the first row of the materials' column titles, the first
// material row, the first column of slot n's five columns, and the columns of
// "Valor Ideal" and of the winner.
namespace planilha {
inline constexpr int kLinhaParticipantes = 3;  // 0-based: the participant header block starts here
inline constexpr int kLinhasParticipante = 8;  // name, currency, freight kind, freight, lead time, payment, validity, total
inline constexpr int kLinhaTitulos = kLinhaParticipantes + kLinhasParticipante + 1;
inline constexpr int kPrimeiraLinhaMaterial = kLinhaTitulos + 1;
inline constexpr int kColunasMaterial = 4;  // code, name, quantity, unit
inline constexpr int kColunasPorSlot = 5;   // quantity, unit price, total, converted, deviation
inline constexpr int colunaSlot(int n) { return kColunasMaterial + (n - 1) * kColunasPorSlot; }
inline constexpr int colunaValorIdeal(int numSlots) { return kColunasMaterial + numSlots * kColunasPorSlot; }
}  // namespace planilha

// Writes the workbook to `caminho` (replacing it); ReportError when it cannot be written.
void exportaComparativoXlsx(const Comparativo& c, const QString& caminho);

}  // namespace morva::quotation::comparativo
