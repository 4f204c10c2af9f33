/*
 * Sets each named value on the query parameter of that name, in list order.
 */
#include "platform/db/Bind.h"

#include "platform/db/Query.h"

namespace morva::db {

void bindValues(Query& q, std::initializer_list<NamedValue> values) {
  for (const NamedValue& v : values) q.paramByName(v.first).setValue(v.second);
}

}  // namespace morva::db
