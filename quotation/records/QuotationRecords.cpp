/*
 * Maps the codes stored for purchase processes, participants and orders to labels, flags and
 * texts, and back. Status labels come from one table of translatable sources indexed by status
 * code, read through labelSource so the translated and the untranslated label clamp codes the same
 * way. Freight, value-kind and dispatch-format codings each pair a reading of the stored code with
 * its inverse, and keys format themselves as year and number. Nothing holds state except
 * situacaoFiltros, whose list is built once on first call.
 */
#include "quotation/records/QuotationRecords.h"

#include <QCoreApplication>
#include <QSet>

namespace morva::quotation {

namespace {
// Translation context shared by every status label.
constexpr char kCtx[] = "SituacaoCompra";

// Indexed directly by status code, so slot 0 is an unused placeholder and "Baixadas" sits at 9;
// QT_TRANSLATE_NOOP only marks the sources for extraction, translation happens at lookup.
const char* const kLabels[] = {
    nullptr,
    QT_TRANSLATE_NOOP("SituacaoCompra", "Pendente"),
    QT_TRANSLATE_NOOP("SituacaoCompra", "Liberado Aprovação"),
    QT_TRANSLATE_NOOP("SituacaoCompra", "Aprovado"),
    QT_TRANSLATE_NOOP("SituacaoCompra", "Reprovado"),
    QT_TRANSLATE_NOOP("SituacaoCompra", "Aguardando Recebimento"),
    QT_TRANSLATE_NOOP("SituacaoCompra", "Recebimento em Atraso"),
    QT_TRANSLATE_NOOP("SituacaoCompra", "Recebimento Parcial"),
    QT_TRANSLATE_NOOP("SituacaoCompra", "Recebimento Integral"),
    QT_TRANSLATE_NOOP("SituacaoCompra", "Baixadas"),
};

const char* labelSource(int codigo) {
  // Codes 9, 0, negatives and anything above 9 all land on slot 9, so slot 0 is never returned;
  // for example code 12 reads "Baixadas", code 3 reads "Aprovado".
  if (codigo < 1 || codigo > 8) return kLabels[9];
  return kLabels[codigo];
}
}  // namespace

QString situacaoCompraLabel(int codigo) {
  // Uses the same context as the QT_TRANSLATE_NOOP marks so the extracted sources find their
  // translations.
  return QCoreApplication::translate(kCtx, labelSource(codigo));
}

QString situacaoCompraLabelSource(int codigo) { return QString::fromUtf8(labelSource(codigo)); }

bool permiteEnvioOrdemCompra(int codigo) {
  // Codes outside 1..9 pass, since only these three values are refused.
  return codigo != int(SituacaoCompra::Pendente) &&
         codigo != int(SituacaoCompra::LiberadoAprovacao) &&
         codigo != int(SituacaoCompra::Reprovado);
}

const QList<SituacaoFiltro>& situacaoFiltros() {
  static const QList<SituacaoFiltro> filtros = {
      {"ckbPendente", QT_TRANSLATE_NOOP("SituacaoCompra", "Pendente"), {1}},
      {"ckbLiberadoAprovacao", QT_TRANSLATE_NOOP("SituacaoCompra", "Liberado Aprovação"), {2}},
      {"ckbAprovado", QT_TRANSLATE_NOOP("SituacaoCompra", "Aprovado"), {3}},
      {"ckbReprovado", QT_TRANSLATE_NOOP("SituacaoCompra", "Reprovado"), {4}},
      {"ckbAguardandoRecebimento", QT_TRANSLATE_NOOP("SituacaoCompra", "Aguardando Recebimento"), {5}},
      {"ckbRecebidas", QT_TRANSLATE_NOOP("SituacaoCompra", "Recebidas"), {6, 7, 8}},
      {"ckbBaixadas", QT_TRANSLATE_NOOP("SituacaoCompra", "Baixadas"), {9}},
  };
  return filtros;
}

QString ProcessoKey::processoCompra() const {
  // The same year and number as documento, joined by a slash instead of a hyphen.
  return QString::number(ano) + QLatin1Char('/') + QString::number(numero);
}

QString ProcessoKey::documento() const {
  return QString::number(ano) + QLatin1Char('-') + QString::number(numero);
}

QString OrdemCompraKey::texto() const {
  return QString::number(ano) + QLatin1Char('/') + QString::number(numero);
}

bool processoLiberado(const QString& situacao) {
  return situacao == QLatin1String(situacao_processo::Liberado);
}

QString tipoFreteCodigo(TipoFrete t) {
  switch (t) {
    case TipoFrete::Emitente: return QStringLiteral("C");
    case TipoFrete::Destinatario: return QStringLiteral("F");
    case TipoFrete::ARetirar: return QStringLiteral("R");
  }
  // Reached only for a value outside the three enumerators, for example one made by a cast.
  return QString();
}

bool tipoFreteFromCodigo(const QString& c, TipoFrete* out) {
  TipoFrete t;
  if (c == QLatin1String("C")) t = TipoFrete::Emitente;
  else if (c == QLatin1String("F")) t = TipoFrete::Destinatario;
  else if (c == QLatin1String("R")) t = TipoFrete::ARetirar;
  else return false;
  if (out) *out = t;
  return true;
}

QString tipoFreteLabel(TipoFrete t) {
  switch (t) {
    case TipoFrete::Emitente: return QCoreApplication::translate("TipoFrete", "Emitente");
    case TipoFrete::Destinatario: return QCoreApplication::translate("TipoFrete", "Destinatário");
    case TipoFrete::ARetirar: return QCoreApplication::translate("TipoFrete", "A Retirar");
  }
  return QString();
}

bool freteDigitavel(const QString& tipoFrete) { return tipoFrete == QLatin1String("F"); }

QString tipoValorSimbolo(const QString& codigo) {
  return codigo == QLatin1String("P") ? QStringLiteral("%") : QStringLiteral("$");
}

QString tipoValorCodigo(const QString& simbolo) {
  // Anything other than "%" becomes "V", including an empty symbol.
  return simbolo == QLatin1String("%") ? QStringLiteral("P") : QStringLiteral("V");
}

FormatoEnvio formatoEnvioFromCodigo(const QString& c) {
  if (c == QLatin1String("I")) return FormatoEnvio::Impresso;
  if (c == QLatin1String("E")) return FormatoEnvio::Email;
  // Empty or unknown codes fall back to Web, so "X" reads back as Web and is written again as "W".
  return FormatoEnvio::Web;
}

QString formatoEnvioCodigo(FormatoEnvio f) {
  switch (f) {
    case FormatoEnvio::Impresso: return QStringLiteral("I");
    case FormatoEnvio::Email: return QStringLiteral("E");
    case FormatoEnvio::Web: return QStringLiteral("W");
  }
  return QString();
}

EstagioParticipante estagioParticipante(int enviouProposta, int encerradaWeb, int encerrada) {
  // Checked from the last stage back, so a closed participant wins over the other flags: (1, 1, 0)
  // gives FinalizadoWeb, (1, 1, 1) gives Encerrado.
  if (encerrada == 1) return EstagioParticipante::Encerrado;
  if (encerradaWeb == 1) return EstagioParticipante::FinalizadoWeb;
  if (enviouProposta == 1) return EstagioParticipante::Convidado;
  return EstagioParticipante::NaoConvidado;
}

bool permiteDigitarPrecos(int encerrada) { return encerrada != 1; }

QString flagConverter(int moedasDistintas) {
  return moedasDistintas == 1 ? QStringLiteral("N") : QStringLiteral("S");
}

QString flagConverter(const QList<int>& moedas) {
  // Counts distinct currency codes: {1, 1} gives 1 and "N", {1, 2} gives 2 and "S"; an empty list
  // counts 0 and also gives "S".
  return flagConverter(int(QSet<int>(moedas.begin(), moedas.end()).size()));
}

QString metodoPrazoEntregaTexto(const QString& metodo) {
  // An empty method counts as "E"; any other unknown code yields the bare "dias".
  const QString m = metodo.isEmpty() ? QStringLiteral("E") : metodo;
  if (m == QLatin1String("E"))
    return QCoreApplication::translate("PrazoEntrega", "dias a contar da Data Emissão da O.C.");
  if (m == QLatin1String("A"))
    return QCoreApplication::translate("PrazoEntrega", "dias a contar da Data Aprovação da O.C.");
  if (m == QLatin1String("V"))
    return QCoreApplication::translate("PrazoEntrega", "dias a contar da Data Envio da O.C.");
  return QCoreApplication::translate("PrazoEntrega", "dias");
}

}  // namespace morva::quotation
