/*
 * Implements the dispatch rules as free functions over plain values and QVariants, with every
 * caption translated under the dialog's own context. Numbers read from the database pass through
 * inteiro, which goes through double and truncates, before they are joined into keys and texts.
 */
#include "quotation/dispatch/RegrasEnvio.h"

#include <QCoreApplication>

namespace morva::quotation::envio {

namespace {
// The dialog's context is used, so these texts share the dialog's translations.
QString tr(const char* text) { return QCoreApplication::translate("TF_CotacaoCompraEnviarOrdemCompra", text); }

// A whole number as the database writes it (no decimals, no grouping).
QString inteiro(const QVariant& v) { return QString::number(qlonglong(v.toDouble())); }

// Whole limits print without decimals and others with two: 10 gives "10", 2.5 gives "2.50".
QString megabytes(double mb) {
  return mb == qlonglong(mb) ? QString::number(qlonglong(mb)) : QString::number(mb, 'f', 2);
}
}  // namespace

bool enviaPorEmail(const QString& formaEnvio) { return formaEnvio != QLatin1String("Impresso"); }

// The digits are concatenated as text and then parsed: 2026.0 and 15.0 give "2026" + "15", which
// is 202615.
qlonglong chaveNotificacao(const QVariant& ano, const QVariant& numero) {
  return QString(inteiro(ano) + inteiro(numero)).toLongLong();
}

// A limit of 10 MB gives (10 + 5) x 1024 = 15360 KB, and a limit of 0 still gives 5120 KB.
qlonglong tamanhoTransferenciaKb(double limiteMb) { return qlonglong((limiteMb + 5) * 1024); }

// A limit of 2.5 MB gives 2,621,440 bytes, and any fraction of a byte is truncated.
quint64 limiteAnexoBytes(double limiteMb) { return quint64(limiteMb * 1048576.0); }

QString arquivoExcedenteOrdem(const QString& arquivo, const QString& processo) {
  return tr("Arquivo: ") + arquivo + tr(" Processo: ") + processo;
}

QString arquivoExcedenteSolicitacao(const QString& arquivo, const QVariant& ano, const QVariant& numero) {
  return tr("Arquivo: ") + arquivo + tr(" Solicitação: ") + inteiro(ano) + QLatin1Char('/') + inteiro(numero);
}

QString avisoArquivosExcedentes(double limiteMb, const QStringList& arquivos) {
  return tr("ATENÇÃO: Cada arquivo anexado deverá ter no máximo ") + megabytes(limiteMb) + tr(" Mb.") +
         QLatin1Char('\r') + tr("Os Arquivos abaixo não serão anexados.") + QLatin1Char('\r') +
         arquivos.join(QStringLiteral(", "));
}

// The description is trimmed and upper-cased, so " dolar " matches too, and any other currency
// gets the plain caption.
QString rotuloTotal(const QString& descricaoMoeda) {
  const QString d = descricaoMoeda.trimmed().toUpper();
  if (d == QLatin1String("DOLAR")) return tr("Total USD:");
  if (d == QLatin1String("GUARANI")) return tr("Total GS:");
  return tr("Total:");
}

// The value is compared as a number, so both the text "1" and 1.0 select the ledger caption.
QString rotuloConta(const QVariant& planoContasUnificado) {
  return planoContasUnificado.toDouble() == 1 ? tr("Conta Contábil:") : tr("Empenho:");
}

// The comparison is exact and case-sensitive, so "d" or a null value prints days.
bool imprimeDataVencimento(const QVariant& imprimePrazoPgtoOc) {
  return imprimePrazoPgtoOc.toString() == QLatin1String("D");
}

}  // namespace morva::quotation::envio
