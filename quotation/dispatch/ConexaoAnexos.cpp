#include "quotation/dispatch/ConexaoAnexos.h"

#include <QSettings>

#include "boundary/entry/HandOver.h"
#include "boundary/entry/TDataModule_Library.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"

namespace morva::quotation::envio {

namespace {

constexpr char kAlias[] = "dbAnexo";

// A value of a libpq connection string: quoted, with quotes and backslashes
// escaped, so that no value can add a keyword of its own.
QString valor(const QString& v) {
  QString escaped = v;
  escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
  return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

}  // namespace

QString conninfoAnexos(const QStringList& parametros, const QString& passFile) {
  QStringList parts;
  const QString server = boundary::parameterValue(parametros, QStringLiteral("SERVER NAME")).trimmed();
  if (!server.isEmpty()) {
    const qsizetype slash = server.lastIndexOf(QLatin1Char('/'));
    if (slash > 0 && !server.mid(slash + 1).isEmpty()) {
      parts << QStringLiteral("host=") + valor(server.left(slash));
      parts << QStringLiteral("dbname=") + valor(server.mid(slash + 1));
    } else {
      parts << QStringLiteral("host=") + valor(server);
    }
  }
  const QString user = boundary::parameterValue(parametros, QStringLiteral("USER NAME")).trimmed();
  if (!user.isEmpty()) parts << QStringLiteral("user=") + valor(user.toLower());
  if (!passFile.isEmpty()) parts << QStringLiteral("passfile=") + valor(passFile);
  parts << QStringLiteral("application_name='cotacao_anexos'");
  return parts.join(QLatin1Char(' '));
}

std::unique_ptr<db::Connection> abreConexaoAnexos(const db::Connection& principal) {
  const QSettings settings(boundary::TDataModule_Library::settingsFile(), QSettings::IniFormat);
  const QStringList parametros = principal.params();
  auto conn = std::make_unique<db::Connection>();
  conn->setParams(parametros);
  conn->setAfterConnect([parametros](db::Connection& c) {
    db::Query q;
    q.setConnection(&c);
    q.setSql({QStringLiteral("SET ROLE MORVA_USER")});
    q.execSql();
    q.setSql({QStringLiteral("CALL MORVA.SET_NLS_PARAMETERS()")});
    q.execSql();
    q.setSql({QStringLiteral("CALL PKG_MORVA.SET_EMPRESA(:empresa)")});
    q.paramByName(QStringLiteral("empresa")).setAsFloat(boundary::defaultCompanyFromParameters(parametros));
    q.execSql();
  });
  conn->open(conninfoAnexos(parametros, settings.value(QStringLiteral("Database/PassFile")).toString()));
  db::Connection::registerAlias(QString::fromLatin1(kAlias), conn.get());
  return conn;
}

}  // namespace morva::quotation::envio
