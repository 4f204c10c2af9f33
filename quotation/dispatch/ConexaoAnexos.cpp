/*
 * Opens a second database connection from the main connection's parameters, using the
 * cotacao_anexos connection name and the settings file's pass file. It runs the session setup
 * after connecting and registers the connection under the dbAnexo alias. The returned pointer owns
 * the connection that the alias refers to.
 */
#include "quotation/dispatch/ConexaoAnexos.h"

#include <QSettings>

#include "boundary/entry/HandOver.h"
#include "boundary/entry/TDataModule_Library.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"

namespace morva::quotation::envio {

namespace {

constexpr char kAlias[] = "dbAnexo";

}  // namespace

QString conninfoAnexos(const QStringList& parametros, const QString& passFile) {
  return boundary::connInfoFromParameters(parametros, passFile, QStringLiteral("cotacao_anexos"));
}

std::unique_ptr<db::Connection> abreConexaoAnexos(const db::Connection& principal) {
  const QSettings settings(boundary::TDataModule_Library::settingsFile(), QSettings::IniFormat);
  const QStringList parametros = principal.params();
  auto conn = std::make_unique<db::Connection>();
  conn->setParams(parametros);
  // After connecting, the setup sets the role, then the NLS parameters, then the company taken
  // from the captured parameters.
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
  // The alias is registered only after open returns, and it points at the object the caller now
  // owns.
  db::Connection::registerAlias(QString::fromLatin1(kAlias), conn.get());
  return conn;
}

}  // namespace morva::quotation::envio
