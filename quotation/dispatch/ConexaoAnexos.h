#pragma once
// The attachments connection of the purchase-order dispatch: a second,
// short-lived database session made from the main session's connection
// parameters ("SERVER NAME" as host or host/database, "USER NAME", "DEFAULT
// COMPANY"), so that large request files are read apart from the buyer's
// session. No password is ever taken from the parameters, written into the
// connection string or logged: libpq reads it from the PostgreSQL password
// file (or the one named by the installation setting Database/PassFile).
//
//   auto anexos = abreConexaoAnexos(sessionConnection());   // dbAnexo
//   ... queries on *anexos ...
//   anexos.reset();                                          // disconnects
#include <QString>
#include <QStringList>

#include <memory>

namespace morva::db { class Connection; }

namespace morva::quotation::envio {

// The libpq connection string for those parameters (no password in it).
QString conninfoAnexos(const QStringList& parametros, const QString& passFile);

// Connects (alias "dbAnexo" while it lives), takes the buyer's role
// MORVA_USER (by membership: no role password), sets the session's formats
// (MORVA.SET_NLS_PARAMETERS) and the company. Raises DbError on failure.
std::unique_ptr<db::Connection> abreConexaoAnexos(const db::Connection& principal);

}  // namespace morva::quotation::envio
