/*
 * Reads the connected user's insert, update and delete flags with a one-row statement and turns
 * each into a bool.
 */
#include "framework/filters/Permissions.h"

#include "boundary/shared/SharedRoutines.h"
#include "platform/db/Query.h"

#include <memory>

namespace morva::framework {

QStringList permissionSql() {
  // COALESCE turns a null flag into 0, which means allowed.
  return {QStringLiteral("SELECT COALESCE(pkg_morva.get_no_insert(),0) NO_INSERT,"),
          QStringLiteral("       COALESCE(pkg_morva.get_no_update(),0) NO_UPDATE,"),
          QStringLiteral("       COALESCE(pkg_morva.get_no_delete(),0) NO_DELETE"),
          QStringLiteral("  FROM DUAL")};
}

Permissions readPermissions(db::Query* table) {
  // On the table's own connection when there is a table, else on the session.
  const std::unique_ptr<db::Query> q(sessionQuery(nullptr, permissionSql(), QStringLiteral("Q_Permissoes")));
  if (table) q->setConnection(&table->connection());
  q->open();
  Permissions p;
  // Only a value of exactly 1 denies the action; any other value allows it.
  p.noInsert = q->fieldByName(QStringLiteral("NO_INSERT")).asFloat() == 1;
  p.noUpdate = q->fieldByName(QStringLiteral("NO_UPDATE")).asFloat() == 1;
  p.noDelete = q->fieldByName(QStringLiteral("NO_DELETE")).asFloat() == 1;
  return p;
}

}  // namespace morva::framework
