#pragma once
// An object of a registered data class: per member a value and a specified
// flag; nested objects and array elements are owned by the object and freed
// with it. The envelope writer (Envelope.h) writes only the members whose
// stored-test answers true.
//
//   auto r = SoapObject::create(u"WSCargas", u"RetornoOfint2");
//   r->setValue(u"Objeto", 42);          // stores the value, sets the flag
//   r->isStored(u"Mensagem");            // false: never set
//   const QByteArray xml = writeEnvelope(*r);
#include <QList>
#include <QVariant>

#include <memory>
#include <vector>

#include "services/soap/Registry.h"

namespace morva::services::soap {

class SoapObject {
 public:
  // An object of `type` (a data class, or an element class of one) from
  // `registry`; throws std::invalid_argument for any other kind of type.
  SoapObject(const TypeInfo& type, const Registry& registry = soap::registry());
  ~SoapObject();
  SoapObject(const SoapObject&) = delete;
  SoapObject& operator=(const SoapObject&) = delete;

  // An object of the class named `className` in `unit`; throws when there is none.
  static std::unique_ptr<SoapObject> create(QStringView unit, QStringView className,
                                            const Registry& registry = soap::registry());
  // An object of the data class registered under `xmlName` in `unit`.
  static std::unique_ptr<SoapObject> createXml(QStringView unit, QStringView xmlName,
                                               const Registry& registry = soap::registry());

  const TypeInfo& type() const { return *m_type; }
  const TypeInfo& dataClass() const { return *m_data; }
  const Registry& registry() const { return *m_registry; }

  // Setters: store the value and set the specified flag. A null value is
  // written as nil where the member is nillable. Throw std::invalid_argument
  // for an unknown member, a value of the wrong kind or an unknown
  // enumeration value.
  void setValue(QStringView member, const QVariant& value);
  void setObject(QStringView member, std::unique_ptr<SoapObject> object);
  void appendElement(QStringView member, std::unique_ptr<SoapObject> element);
  void appendValue(QStringView member, const QVariant& value);
  // Marks an array member as given (an empty array is written as such).
  void setArraySpecified(QStringView member);

  // The stored-test: members with a specified flag answer the flag; members
  // without one are always written.
  bool isStored(QStringView member) const;

  QVariant value(QStringView member) const;
  SoapObject* object(QStringView member) const;
  qsizetype count(QStringView member) const;
  SoapObject* element(QStringView member, qsizetype i) const;
  QVariantList values(QStringView member) const;

  // Objects alive at the moment (every object counts itself while it lives).
  static qsizetype liveObjects();

 private:
  struct Slot {
    QVariant value;
    bool specified = false;
    std::unique_ptr<SoapObject> object;
    std::vector<std::unique_ptr<SoapObject>> elements;
    QVariantList values;  // arrays of text and numbers
  };

  qsizetype indexOf(QStringView member) const;
  const MemberInfo& memberInfo(qsizetype i) const { return m_data->members.at(i); }
  Slot& slot(QStringView member, Kind expected, bool arrayOfObjects = false);
  void checkScalar(const MemberInfo& m, Kind kind, const QVariant& value) const;

  const TypeInfo* m_type;
  const TypeInfo* m_data;
  const Registry* m_registry;
  std::vector<Slot> m_slots;
};

}  // namespace morva::services::soap
