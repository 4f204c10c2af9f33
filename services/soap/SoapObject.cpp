/*
 * A SoapObject is a runtime instance of a registered data class. It holds one Slot per member,
 * with a scalar value, nested object, object list or value list, plus a specified flag. An element
 * class is resolved to its base data class when constructed, so members always come from the data
 * class, while m_type keeps the class the object was created for. Setters find the member, check
 * that it holds that kind of value, validate enumeration names and date-times, store the value and
 * mark it specified. Getters answer empty for unknown members instead of throwing.
 */
#include "services/soap/SoapObject.h"

#include <QDateTime>

#include <atomic>
#include <stdexcept>

namespace morva::services::soap {

namespace {

// Raised in the constructor body and lowered in the destructor. It is atomic so objects made on
// different threads count correctly.
std::atomic<qsizetype> g_live{0};

[[noreturn]] void refuse(const QString& text) { throw std::invalid_argument(text.toStdString()); }

// Arrays, enumerations, scalars, and element classes whose base is missing or not a data class are
// all refused.
const TypeInfo& dataClassOf(const TypeInfo& type, const Registry& registry) {
  if (type.kind == TypeKind::DataClass) return type;
  if (type.kind == TypeKind::ElementClass) {
    const TypeInfo* base = registry.classByName(type.unit, type.baseClass);
    if (base && base->kind == TypeKind::DataClass) return *base;
  }
  refuse(QStringLiteral("%1 is not a data class").arg(type.className));
}

bool isObjectItem(const MemberInfo& m) { return m.kind == Kind::Array && m.itemKind == Kind::Object; }

}  // namespace

SoapObject::SoapObject(const TypeInfo& type, const Registry& registry)
    : m_type(&type), m_data(&dataClassOf(type, registry)), m_registry(&registry), m_slots(m_data->members.size()) {
  // The count rises only after dataClassOf succeeded, so a refused type leaves it unchanged.
  ++g_live;
}

SoapObject::~SoapObject() {
  // Array elements first (each slot emptied before its element goes), then
  // the arrays, then the nested objects.
  for (Slot& s : m_slots) {
    for (auto& e : s.elements) {
      std::unique_ptr<SoapObject> gone = std::move(e);
      gone.reset();
    }
    s.elements.clear();
    s.values.clear();
  }
  for (Slot& s : m_slots) s.object.reset();
  --g_live;
}

qsizetype SoapObject::liveObjects() { return g_live.load(); }

std::unique_ptr<SoapObject> SoapObject::create(QStringView unit, QStringView className, const Registry& registry) {
  const TypeInfo* t = registry.classByName(unit, className);
  if (!t) refuse(QStringLiteral("no class %1 in %2").arg(className, unit));
  return std::make_unique<SoapObject>(*t, registry);
}

std::unique_ptr<SoapObject> SoapObject::createXml(QStringView unit, QStringView xmlName, const Registry& registry) {
  const TypeInfo* t = registry.dataClass(unit, xmlName);
  if (!t) refuse(QStringLiteral("no data class for %1 in %2").arg(xmlName, unit));
  return std::make_unique<SoapObject>(*t, registry);
}

qsizetype SoapObject::indexOf(QStringView member) const {
  for (qsizetype i = 0; i < m_data->members.size(); ++i)
    if (m_data->members.at(i).name == member) return i;
  return -1;
}

// A request for Kind::Text accepts any member that is neither an object nor an array, such as
// Integer or Enumeration. For an array of int, appendValue fits but appendElement is refused.
SoapObject::Slot& SoapObject::slot(QStringView member, Kind expected, bool arrayOfObjects) {
  const qsizetype i = indexOf(member);
  if (i < 0) refuse(QStringLiteral("%1 has no member %2").arg(m_data->className, member));
  const MemberInfo& m = memberInfo(i);
  const bool fits =
      expected == Kind::Array
          ? (m.kind == Kind::Array && isObjectItem(m) == arrayOfObjects)
          : (expected == Kind::Object ? m.kind == Kind::Object : m.kind != Kind::Object && m.kind != Kind::Array);
  if (!fits) refuse(QStringLiteral("member %1 of %2 does not hold that kind of value").arg(member, m_data->className));
  return m_slots[static_cast<size_t>(i)];
}

// Null values are not checked, so null is accepted for any scalar member. Kinds other than
// Enumeration and DateTime are not checked at all.
void SoapObject::checkScalar(const MemberInfo& m, Kind kind, const QVariant& value) const {
  if (value.isNull()) return;
  if (kind == Kind::Enumeration) {
    const TypeInfo* e = m_registry->classByName(m_data->unit, m.typeName);
    if (!e || e->kind != TypeKind::Enumeration || !e->enumValues.contains(value.toString()))
      refuse(QStringLiteral("%1 is no value of %2").arg(value.toString(), m.typeName));
  } else if (kind == Kind::DateTime && !value.canConvert<QDateTime>()) {
    refuse(QStringLiteral("member %1 takes a date-time").arg(m.name));
  }
}

void SoapObject::setValue(QStringView member, const QVariant& value) {
  Slot& s = slot(member, Kind::Text);
  const MemberInfo& m = memberInfo(indexOf(member));
  checkScalar(m, m.kind, value);
  // A null value is marked specified too, so an optional member is then written, as nil or as an
  // empty element.
  s.value = value;
  s.specified = true;
}

void SoapObject::setObject(QStringView member, std::unique_ptr<SoapObject> object) {
  Slot& s = slot(member, Kind::Object);
  const MemberInfo& m = memberInfo(indexOf(member));
  // A null object is accepted and marked specified; a non-null one must have a data class whose
  // XML name equals the member's type name.
  if (object && object->dataClass().xmlName != m.typeName)
    refuse(QStringLiteral("member %1 takes a %2, not a %3").arg(m.name, m.typeName, object->dataClass().xmlName));
  s.object = std::move(object);  // the object held before is freed here
  s.specified = true;
}

void SoapObject::appendElement(QStringView member, std::unique_ptr<SoapObject> element) {
  Slot& s = slot(member, Kind::Array, true);
  const MemberInfo& m = memberInfo(indexOf(member));
  if (!element || element->dataClass().xmlName != m.typeName)
    refuse(QStringLiteral("member %1 holds items of %2").arg(m.name, m.typeName));
  s.elements.push_back(std::move(element));
  s.specified = true;
}

void SoapObject::appendValue(QStringView member, const QVariant& value) {
  Slot& s = slot(member, Kind::Array, false);
  const MemberInfo& m = memberInfo(indexOf(member));
  checkScalar(m, m.itemKind, value);
  s.values.append(value);
  s.specified = true;
}

// Marks an array as specified with no items, so an optional wrapped array is written as an empty
// wrapper.
void SoapObject::setArraySpecified(QStringView member) {
  const qsizetype i = indexOf(member);
  if (i < 0 || memberInfo(i).kind != Kind::Array) refuse(QStringLiteral("%1 is no array member").arg(member));
  m_slots[static_cast<size_t>(i)].specified = true;
}

bool SoapObject::isStored(QStringView member) const {
  const qsizetype i = indexOf(member);
  if (i < 0) return false;
  // Members without the Optional flag always count as stored; an unknown member never does.
  return !memberInfo(i).hasSpecifiedFlag() || m_slots[static_cast<size_t>(i)].specified;
}

QVariant SoapObject::value(QStringView member) const {
  const qsizetype i = indexOf(member);
  return i < 0 ? QVariant() : m_slots[static_cast<size_t>(i)].value;
}

SoapObject* SoapObject::object(QStringView member) const {
  const qsizetype i = indexOf(member);
  return i < 0 ? nullptr : m_slots[static_cast<size_t>(i)].object.get();
}

qsizetype SoapObject::count(QStringView member) const {
  const qsizetype i = indexOf(member);
  if (i < 0) return 0;
  const Slot& s = m_slots[static_cast<size_t>(i)];
  // Whether elements or values are counted depends on whether the array's items are objects.
  return isObjectItem(memberInfo(i)) ? static_cast<qsizetype>(s.elements.size()) : s.values.size();
}

SoapObject* SoapObject::element(QStringView member, qsizetype n) const {
  const qsizetype i = indexOf(member);
  if (i < 0) return nullptr;
  const Slot& s = m_slots[static_cast<size_t>(i)];
  // An out-of-range index gives nullptr instead of throwing.
  return n >= 0 && n < static_cast<qsizetype>(s.elements.size()) ? s.elements[static_cast<size_t>(n)].get() : nullptr;
}

QVariantList SoapObject::values(QStringView member) const {
  const qsizetype i = indexOf(member);
  return i < 0 ? QVariantList() : m_slots[static_cast<size_t>(i)].values;
}

}  // namespace morva::services::soap
