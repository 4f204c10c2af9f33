/*
 * Owns interface and type descriptions as unique_ptr entries in vectors, so the raw pointers
 * handed out stay valid until clear(). Two hashes index interfaces by name and types by namespace
 * plus XML name. Lookups by class name, or by unit without a namespace, scan the type vector in
 * registration order.
 */
#include "services/soap/Registry.h"

#include <algorithm>

namespace morva::services::soap {

namespace {

// Example: namespace "urn:a" and name "X" give the key "urn:a|X".
QString xmlKey(QStringView ns, QStringView xmlName) { return ns.toString() + QLatin1Char('|') + xmlName.toString(); }

}  // namespace

// This is a linear scan: with duplicate names the first in declaration order wins, and nullptr
// means no match.
const MemberInfo* TypeInfo::member(QStringView name) const {
  for (const MemberInfo& m : members)
    if (m.name == name) return &m;
  return nullptr;
}

const ParamInfo* OperationInfo::param(QStringView name) const {
  for (const ParamInfo& p : params)
    if (p.name == name) return &p;
  return nullptr;
}

const OperationInfo* InterfaceInfo::operation(QStringView name) const {
  for (const OperationInfo& o : operations)
    if (o.name == name) return &o;
  return nullptr;
}

// Every occurrence of the placeholder is replaced in a copy. For example,
// "urn:svc/%operationName%" with "Load" gives "urn:svc/Load"; an empty pattern stays empty.
QString InterfaceInfo::soapActionFor(QStringView operation) const {
  QString action = soapAction;
  return action.replace(QStringLiteral("%operationName%"), operation.toString());
}

void Registry::addInterface(InterfaceInfo info) {
  auto owned = std::make_unique<InterfaceInfo>(std::move(info));
  // QHash::insert replaces an existing key, so a later interface with the same name hides the
  // earlier one from interface() while both stay owned.
  m_interfaceIndex.insert(owned->name, owned.get());
  m_interfaces.push_back(std::move(owned));
}

void Registry::addType(TypeInfo info) {
  auto owned = std::make_unique<TypeInfo>(std::move(info));
  // QMultiHash keeps every entry, so several classes can share one namespace and XML name.
  m_xmlIndex.insert(xmlKey(owned->ns, owned->xmlName), owned.get());
  m_types.push_back(std::move(owned));
}

void Registry::clear() {
  // The indexes are emptied before the vectors that own the entries they point to.
  m_interfaceIndex.clear();
  m_xmlIndex.clear();
  m_interfaces.clear();
  m_types.clear();
}

const InterfaceInfo* Registry::interface(QStringView name) const { return m_interfaceIndex.value(name.toString()); }

QList<const TypeInfo*> Registry::typesByXmlName(QStringView xmlName, QStringView ns) const {
  QList<const TypeInfo*> found = m_xmlIndex.values(xmlKey(ns, xmlName));
  // QMultiHash gives the most recent first; callers read them in unit order.
  std::reverse(found.begin(), found.end());
  return found;
}

const TypeInfo* Registry::dataClass(QStringView unit, QStringView xmlName, QStringView ns) const {
  const QList<const TypeInfo*> all = typesByXmlName(xmlName, ns);
  // Element classes registered under the same key are skipped; the first data class of the unit
  // wins.
  for (const TypeInfo* t : all)
    if (t->unit == unit && t->kind == TypeKind::DataClass) return t;
  return nullptr;
}

const TypeInfo* Registry::dataClass(QStringView unit, QStringView xmlName) const {
  // The namespace is ignored here, so with one XML name in two namespaces the first registered
  // wins.
  for (const auto& t : m_types)
    if (t->unit == unit && t->kind == TypeKind::DataClass && t->xmlName == xmlName) return t.get();
  return nullptr;
}

const TypeInfo* Registry::classByName(QStringView unit, QStringView className) const {
  for (const auto& t : m_types)
    if (t->unit == unit && t->className == className) return t.get();
  return nullptr;
}

Registry& registry() {
  // Never destroyed: the library's unload empties it, and runs after static
  // destruction may already have started.
  static Registry* r = new Registry;
  return *r;
}

}  // namespace morva::services::soap
