#pragma once
// Decisions of the consumption history that need no screen: the date window
// of a request, the year-and-number composite, the month labels and the
// six-month consumption text with its average.
#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>

namespace morva::requests {

// The first day of a request's history: six calendar months before the
// request date, clamped to the month's length (31 August -> 28/29 February).
QDate inicioHistorico(const QDate& dataSolicitacao);

// The year's digits followed by the number's (2024 and 57 -> 202457); 0 when
// neither has a digit.
qlonglong sequencialSolicitacao(const QString& ano, const QString& numero);

// A month as "MON/YYYY" with the Portuguese month abbreviation, whatever the
// locale of the server or of the machine ("JAN/2024", "FEV/2024" ... "DEZ/2024").
QString rotuloMes(const QDate& mes);

// One month's outflow.
struct SaidaMes {
  QDate mes;
  double valor = 0;
};

// The six-month text ("MON/YYYY: 1.234,00 - " per month, newest first, the
// months there are up to six) and the average, always the sum by 6.
struct ConsumoSeisMeses {
  QString texto;
  double media = 0;
};
ConsumoSeisMeses consumoSeisMeses(const QList<SaidaMes>& meses, const QLocale& locale);

// The mask of the history's quantities.
inline constexpr char kMascaraHistorico[] = "##,###,###,##0.00";

}  // namespace morva::requests
