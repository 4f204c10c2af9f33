#pragma once
// The one place that knows how the module reaches the buyer's session: the
// connection alias every module query names, and queries made on it.
//
//   std::unique_ptr<db::Query> q(sessionQuery(nullptr, sql::materiais()));
//   db::bindValues(*q, {{"id_cotacao_compra", id}});
//   q->open();

#include <QString>
#include <QStringList>

class QObject;

namespace morva {

namespace db {
class Connection;
class Query;
}  // namespace db

// The alias every module query names.
inline constexpr char kDatabaseAlias[] = "Data_Base";

// A query over the session's database (alias kDatabaseAlias), owned by `owner`
// (nullptr: the caller's), with `sql` and the object name `name`.
db::Query* sessionQuery(QObject* owner, const QStringList& sql = {}, const QString& name = {});

// The session's connection; DbError (08003) when the module has none.
db::Connection& sessionConnection();
// True when the module has a session and its connection is gone (a dropped
// network, a server restart, a terminated backend) until the host reconnects it.
bool sessionLost();

// Makes `conn` the session's connection, the one every module query reaches
// (the data module's Database1); nullptr takes it away again.
void setSessionConnection(db::Connection* conn);

}  // namespace morva
