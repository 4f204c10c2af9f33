/*
 * Makes queries that reach the session through the alias kDatabaseAlias, and looks up or replaces
 * the connection registered under that alias. Queries name the alias rather than hold a
 * connection, so the registration decides what they reach.
 */
#include "boundary/shared/SessionQuery.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"

namespace morva {

db::Query* sessionQuery(QObject* owner, const QStringList& sql, const QString& name) {
  auto* q = new db::Query(owner);
  if (!name.isEmpty()) q->setObjectName(name);
  q->setDatabaseName(QLatin1String(kDatabaseAlias));
  if (!sql.isEmpty()) q->setSql(sql);
  return q;
}

db::Connection& sessionConnection() {
  db::Connection* conn = db::Connection::byAlias(QLatin1String(kDatabaseAlias));
  if (!conn) throw db::DbError(QStringLiteral("Data_Base: no connection"), QStringLiteral("08003"));
  return *conn;
}

bool sessionLost() {
  const db::Connection* conn = db::Connection::byAlias(QLatin1String(kDatabaseAlias));
  // No registered connection, or one without a handle, counts as not lost.
  return conn && conn->handle() && !conn->isConnected();
}

void setSessionConnection(db::Connection* conn) {
  if (conn)
    db::Connection::registerAlias(QLatin1String(kDatabaseAlias), conn);
  else
    db::Connection::unregisterAlias(QLatin1String(kDatabaseAlias));
}

}  // namespace morva
