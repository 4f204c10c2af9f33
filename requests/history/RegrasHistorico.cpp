/*
 * Pure helpers over Qt values, with no database or screen access. The history form and its report
 * call them to build the search window, the request composite and the six-month text.
 */
#include "requests/history/RegrasHistorico.h"

#include "platform/i18n/NumberFormat.h"

namespace morva::requests {

QDate inicioHistorico(const QDate& dataSolicitacao) { return dataSolicitacao.addMonths(-6); }

qlonglong sequencialSolicitacao(const QString& ano, const QString& numero) {
  // Only digits are kept and nothing is padded: 2024 with "057" gives 2024057, while 2024 with
  // "57" gives 202457.
  QString digitos;
  for (const QChar c : QString(ano + numero))
    if (c.isDigit()) digitos += c;
  return digitos.isEmpty() ? 0 : digitos.toLongLong();
}

QString rotuloMes(const QDate& mes) {
  static const char* const kMeses[12] = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN",
                                         "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
  if (!mes.isValid()) return {};
  return QString::fromLatin1(kMeses[mes.month() - 1]) + u'/' + QString::number(mes.year());
}

ConsumoSeisMeses consumoSeisMeses(const QList<SaidaMes>& meses, const QLocale& locale) {
  ConsumoSeisMeses c;
  double soma = 0;
  for (qsizetype i = 0; i < meses.size() && i < 6; ++i) {
    c.texto += rotuloMes(meses[i].mes) + QStringLiteral(": ") +
               i18n::formatFloat(QString::fromLatin1(kMascaraHistorico), meses[i].valor, locale) +
               QStringLiteral(" - ");
    soma += meses[i].valor;
  }
  // Three months of 60 each give 180 / 6 = 30, not 60.
  c.media = soma / 6;
  return c;
}

}  // namespace morva::requests
