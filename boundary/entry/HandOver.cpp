/*
 * Turns the host's hand-over rows into "name=value" lines and reads settings back out of those
 * lines. Each reader finds its key through parameterValue, which takes the first match regardless
 * of case. It then parses or quotes the value, and falls back to a fixed default when the key is
 * missing or cannot be parsed. The clock check stands apart and uses no lines.
 */
#include "boundary/entry/HandOver.h"

#include <QLocale>

namespace morva::boundary {

QStringList handOverLines(const QList<HandOverRow>& rows) {
  QStringList lines;
  lines.reserve(rows.size());
  for (const HandOverRow& r : rows) {
    QString name = r.name;
    // QString::remove drops every occurrence of the prefix, wherever it sits in the name. For
    // example, "*BDE*SERVER NAME" becomes "SERVER NAME".
    name.remove(QLatin1String(kHandOverPrefix));
    lines << name + QLatin1Char('=') + r.value;
  }
  return lines;
}

QString parameterValue(const QStringList& lines, const QString& name) {
  for (const QString& line : lines) {
    // The line is split at its first '=', so a value may itself contain '='. For example, "A=b=c"
    // yields name "A" and value "b=c".
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    const QString n = eq < 0 ? line : line.left(eq);
    // A matching line without '=' gives an empty but non-null value, so callers can tell "present,
    // no value" from "absent" (a null QString).
    if (n.compare(name, Qt::CaseInsensitive) == 0) return eq < 0 ? QString(QLatin1String("")) : line.mid(eq + 1);
  }
  return QString();
}

namespace {
// A quoted value of a connection string, quotes and backslashes escaped.
QString connValue(const QString& v) {
  QString q = v;
  // Backslashes are doubled before quotes are escaped. In the other order, the backslash added
  // before each quote would be doubled too. For example, it's becomes 'it\'s'.
  q.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
  q.replace(QLatin1Char('\''), QLatin1String("\\'"));
  return QLatin1Char('\'') + q + QLatin1Char('\'');
}
}  // namespace

QString connInfoFromParameters(const QStringList& lines, const QString& passFile, const QString& applicationName) {
  QStringList parts;
  const QString server = parameterValue(lines, QStringLiteral("SERVER NAME")).trimmed();
  if (!server.isEmpty()) {
    const qsizetype slash = server.lastIndexOf(QLatin1Char('/'));
    // For "dbhost/sales", host is 'dbhost' and dbname is 'sales'. For "dbhost/" (nothing after the
    // slash) or "/tmp" (slash at index 0), the whole text becomes the host.
    if (slash > 0 && !server.mid(slash + 1).isEmpty()) {
      parts << QStringLiteral("host=") + connValue(server.left(slash));
      parts << QStringLiteral("dbname=") + connValue(server.mid(slash + 1));
    } else {
      parts << QStringLiteral("host=") + connValue(server);
    }
  }
  const QString user = parameterValue(lines, QStringLiteral("USER NAME")).trimmed();
  if (!user.isEmpty()) parts << QStringLiteral("user=") + connValue(user.toLower());
  if (!passFile.isEmpty()) parts << QStringLiteral("passfile=") + connValue(passFile);
  parts << QStringLiteral("application_name=") + connValue(applicationName);
  return parts.join(QLatin1Char(' '));
}

int languageFromParameters(const QStringList& lines) {
  bool ok = false;
  // A missing key gives a null string, which toInt rejects, so the default 1 is used.
  const int lang = parameterValue(lines, QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
  return ok ? lang : 1;
}

double defaultCompanyFromParameters(const QStringList& lines) {
  const QString v = parameterValue(lines, QStringLiteral("DEFAULT COMPANY")).trimmed();
  bool ok = false;
  double d = v.toDouble(&ok);
  // The fallback accepts a decimal comma. For example, "1,5" fails the plain conversion but reads
  // as 1.5 here.
  if (!ok) d = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(v, &ok);
  return ok ? d : 1;
}

bool clockMismatch(const QDateTime& server, const QDateTime& local) {
  constexpr qint64 kLimitSecs = 3 * 60 * 60;  // 0.125 day
  // Only strictly more than three hours counts. Clocks exactly three hours apart are not a
  // mismatch.
  return server.addSecs(-kLimitSecs) > local || server.addSecs(kLimitSecs) < local;
}

}  // namespace morva::boundary
