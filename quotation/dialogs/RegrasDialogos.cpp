/*
 * Implements the record lookup shared by both contexts and the dialogs' rules as stateless
 * functions. Each result depends only on the arguments, and the two text formatters also depend on
 * i18n::activeLocale().
 */
#include "quotation/dialogs/RegrasDialogos.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

#include "platform/i18n/LanguageDispatcher.h"

namespace morva::quotation {

namespace {
// Returns null for a null pointer (the QPointer clears itself when the query is destroyed), for an
// inactive or empty query, and for an unknown field name. The const_cast only lets it call the
// query's readers.
QVariant campoDe(const db::Query* registro, const char* nome) {
  auto* q = const_cast<db::Query*>(registro);
  if (!q || !q->isActive() || q->isEmpty()) return {};
  const db::Field* f = q->findField(QLatin1String(nome));
  return f ? f->value() : QVariant();
}
}  // namespace

QVariant ContextoMaterial::campo(const char* nome) const { return campoDe(registro.data(), nome); }
QVariant ContextoFechamento::campo(const char* nome) const { return campoDe(registro.data(), nome); }

}  // namespace morva::quotation

namespace morva::quotation::dialogos {

QString vencedoresAnteriores(const std::vector<ParticipanteSlot>& participantes) {
  QStringList codigos;
  for (const ParticipanteSlot& s : participantes)
    if (s.vencedor) codigos << s.codigoFornecedor.toString();
  return codigos.join(QStringLiteral(", "));
}

// llround rounds half away from zero, so 0.1 gives 100000.
qint64 milionesimos(double quantidade) { return qint64(std::llround(quantidade * 1e6)); }

// Digits are built from the absolute value so that a negative amount gets a single leading minus.
// Example: -1050 splits into 10 and 50; "50" loses its zero and the result is "-10,5". A fraction
// of 7 pads to "07" and keeps both digits.
QString textoValor(std::optional<qint64> centavos) {
  if (!centavos) return {};
  const qint64 c = *centavos;
  const qint64 a = c < 0 ? -c : c;
  QString texto = QString::number(a / 100);
  const qint64 fracao = a % 100;
  if (fracao != 0) {
    QString f = QStringLiteral("%1").arg(fracao, 2, 10, QLatin1Char('0'));
    if (f.endsWith(u'0')) f.chop(1);
    texto += i18n::activeLocale().decimalPoint() + f;
  }
  return c < 0 ? QStringLiteral("-") + texto : texto;
}

QString textoNumero(double valor) {
  QLocale l = i18n::activeLocale();
  l.setNumberOptions(QLocale::OmitGroupSeparator);
  return l.toString(valor, 'g', QLocale::FloatingPointShortest);
}

// Text that does not parse gives 0.
int anoDaAba(const QString& aba) { return aba.left(4).trimmed().toInt(); }

// Index 4 (the slash) is skipped. Text that does not parse gives 0.
qlonglong numeroDaAba(const QString& aba) { return aba.mid(5).trimmed().toLongLong(); }

bool mesmoDia(const QDateTime& a, const QDateTime& b) {
  // Two invalid moments count as equal, and a valid one never equals an invalid one.
  if (!a.isValid() || !b.isValid()) return a.isValid() == b.isValid();
  return a.date() == b.date();
}

// Sorted copies make the order of tabs and orders irrelevant. No orders always means Reaberta,
// even with no tabs. The release state matters only when sending.
EstadoFechamento estadoFechamento(const QStringList& abas, const QStringList& ordens, bool liberado, bool paraEnvio) {
  QStringList a = abas, o = ordens;
  std::sort(a.begin(), a.end());
  std::sort(o.begin(), o.end());
  if (o.isEmpty() || a != o) return EstadoFechamento::Reaberta;
  if (paraEnvio && liberado) return EstadoFechamento::Liberada;
  return EstadoFechamento::Confere;
}

}  // namespace morva::quotation::dialogos
