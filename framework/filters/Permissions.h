#pragma once
// The permission flags of the connected user, as the browse and record forms
// read them when they open (1 = not allowed).
#include <QStringList>

namespace morva::db {
class Query;
}

namespace morva::framework {

// The statement that reads the permission flags.
QStringList permissionSql();

struct Permissions {
  bool noInsert = false;
  bool noUpdate = false;
  bool noDelete = false;
};

// Reads the flags of the session `table` runs on (the module's alias when
// there is no table). A flag is set when its column equals 1.
Permissions readPermissions(db::Query* table);

}  // namespace morva::framework
