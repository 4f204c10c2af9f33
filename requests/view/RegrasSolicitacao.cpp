/*
 * Pure rules of the request detail, free of widgets: each function turns raw values from the form
 * into text, a flag or a layout that the detail form applies.
 */
#include "requests/view/RegrasSolicitacao.h"

#include <QCoreApplication>

#include "platform/i18n/NumberFormat.h"

namespace morva::requests {

QString textoIndicador(const QVariant& valor, const QLocale& locale) {
  const double v = valor.isNull() ? 0.0 : valor.toDouble();
  return i18n::formatFloat(QString::fromLatin1(kMascaraIndicador), v, locale);
}

bool mostraSolicitacoesPendentes(const QString& textoPendentes) {
  const QString t = textoPendentes.trimmed();
  return t != QLatin1String("0,00") && t != QLatin1String("0.00");
}

LayoutClassificacao layoutClassificacao(const QVariant& planoContasUnificado, int indiceTipo, int alturaGrupo) {
  LayoutClassificacao l;
  // Only the value 1 switches. Null or any other number keeps the struct's defaults: the group
  // visible and the full height.
  if (!planoContasUnificado.isNull() && planoContasUnificado.toInt() == 1) {
    l.legendaEmpenho = QCoreApplication::translate("TF_Detalhe_Solicitacao_Compra2_Novo", "Conta Contábil");
    l.grupoVisivel = indiceTipo != 0;
    // Example: a stock request (index 0) with a group 84 high gives 660 − 84 = 576.
    l.altura = l.grupoVisivel ? kAlturaDetalhe : kAlturaDetalhe - alturaGrupo;
  } else {
    l.legendaEmpenho = QCoreApplication::translate("TF_Detalhe_Solicitacao_Compra2_Novo", "Empenho");
  }
  return l;
}

QString nomeArquivoAnexo(const QString& nomeGuardado) {
  QString nome = nomeGuardado;
  nome.replace(u'\\', u'/');
  nome = nome.section(u'/', -1).trimmed();
  // Example: "C:\docs\nota.pdf" becomes "nota.pdf", while "pasta/" leaves "" and becomes "anexo".
  if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String("..")) nome = QStringLiteral("anexo");
  return nome;
}

}  // namespace morva::requests
