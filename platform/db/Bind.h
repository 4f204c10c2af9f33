#pragma once
// Binding a statement's named parameters from a list of name/value pairs, the
// one way screens fill a query's parameters:
//
//   db::bindValues(q, {{"ano_processo", ano}, {"numero_processo", numero}});
//   q.open();

#include <QString>
#include <QVariant>

#include <initializer_list>
#include <utility>

namespace morva::db {

class Query;

using NamedValue = std::pair<QString, QVariant>;

// Sets each named parameter of `q` (names case-insensitive, as paramByName);
// a name the statement does not have raises DbError, so a renamed parameter
// never goes unbound silently.
void bindValues(Query& q, std::initializer_list<NamedValue> values);

}  // namespace morva::db
