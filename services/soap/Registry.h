#pragma once
// The SOAP registries of the module: the invokable interfaces (namespace,
// encoding, default SOAP action, style, operations with their parameters and
// result) and the remotable types (data classes, element classes, arrays and
// enumerations with their XML names, namespaces and members).
//
//   const auto& soap = morva::services::soap::registry();
//   const InterfaceInfo* i = soap.interface(u"ICargas");
//   QList<const TypeInfo*> all = soap.typesByXmlName(u"RetornoOfboolean", ns);
//
// The registry is filled while the library loads (services/Load.h) and
// emptied when it unloads; nothing else writes it.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace morva::services::soap {

// Member and parameter flags, with the runtime's values.
enum MemberFlag : int {
  Optional = 1,     // minimum occurrence 0: written only when specified
  Unbounded = 2,    // array written as repeated elements
  Nillable = 4,     // may be sent as xsi:nil
  Unqualified = 8,  // element written without a namespace
};

// What a member, parameter or result holds.
enum class Kind {
  Text,
  Integer,
  Int64,
  Byte,
  Boolean,
  Decimal,
  DateTime,
  Base64,       // byte array written as base64 binary
  Variant,      // data-provider payloads of the postcode and MDe services
  XmlDocument,  // an XML document held by reference (the result datasets' schema)
  Enumeration,  // written by value name
  Object,       // a nested data class
  Array,        // a dynamic array of any of the above
};

struct MemberInfo {
  QString name;
  Kind kind = Kind::Text;
  // For Object and Enumeration the XML type name; for Array the item's type
  // name ("int", "string" or a registered type).
  QString typeName;
  Kind itemKind = Kind::Text;  // for Array
  QString arrayItemName;       // for Array: the element name of each item
  int flags = 0;
  // Members that are optional carry a specified flag; the others are always written.
  bool hasSpecifiedFlag() const { return (flags & Optional) != 0; }
};

// Scalar: a named simple type (StreamBody's base64 body).
enum class TypeKind { DataClass, ElementClass, Array, Enumeration, Scalar };

struct TypeInfo {
  TypeKind kind = TypeKind::DataClass;
  QString unit;
  QString className;  // the class's own name in its unit ("RetornoOfint2")
  QString xmlName;    // the name it is registered under ("RetornoOfint")
  QString ns;
  QString baseClass;           // element classes: the data class they derive from
  QList<MemberInfo> members;   // data classes, in declaration order
  QStringList enumValues;      // enumerations, in order
  QString itemTypeName;        // arrays
  Kind itemKind = Kind::Text;  // arrays; the value kind of a scalar type

  const MemberInfo* member(QStringView name) const;
};

enum class Style { Document, Rpc };
enum class ParamDirection { In, InOut, Out };

struct ParamInfo {
  QString name;
  Kind kind = Kind::Text;
  QString typeName;
  QString arrayItemName;
  ParamDirection direction = ParamDirection::In;
  int flags = 0;
  QString ns;
  // Whether the parameter carries registered information of its own (numbers
  // and Booleans of the freight platform do not).
  bool registered = true;
};

struct OperationInfo {
  QString name;
  QList<ParamInfo> params;
  bool hasResult = false;
  Kind resultKind = Kind::Text;
  QString resultType;  // XML type name where the result is a registered type
  // The result element's name, flags and namespace; empty name: the runtime's default.
  QString resultElement;
  QString resultItemName;
  int resultFlags = 0;
  QString resultNamespace;

  const ParamInfo* param(QStringView name) const;
};

struct InterfaceInfo {
  QString name;
  QString unit;
  QString ns;
  QString encoding;    // empty: none registered
  QString soapAction;  // the default SOAP action pattern; empty: none
  Style style = Style::Document;
  bool hasMethodInfo = false;  // registers element names of its own
  QList<OperationInfo> operations;

  const OperationInfo* operation(QStringView name) const;
  // The SOAP action of one call: the pattern with %operationName% replaced.
  QString soapActionFor(QStringView operation) const;
};

class Registry {
 public:
  void addInterface(InterfaceInfo info);
  void addType(TypeInfo info);
  void clear();

  bool isEmpty() const { return m_interfaces.empty() && m_types.empty(); }
  const std::vector<std::unique_ptr<InterfaceInfo>>& interfaces() const { return m_interfaces; }
  const std::vector<std::unique_ptr<TypeInfo>>& types() const { return m_types; }

  const InterfaceInfo* interface(QStringView name) const;
  // Every class registered under an XML name and namespace, in registration
  // (unit) order.
  QList<const TypeInfo*> typesByXmlName(QStringView xmlName, QStringView ns) const;
  // The data class registered under an XML name and namespace in one unit
  // (element classes are passed over).
  const TypeInfo* dataClass(QStringView unit, QStringView xmlName, QStringView ns) const;
  // A data class by its xml name alone in a unit (the first one registered).
  const TypeInfo* dataClass(QStringView unit, QStringView xmlName) const;
  // A class by its own name in a unit.
  const TypeInfo* classByName(QStringView unit, QStringView className) const;

 private:
  std::vector<std::unique_ptr<InterfaceInfo>> m_interfaces;
  std::vector<std::unique_ptr<TypeInfo>> m_types;
  QHash<QString, const InterfaceInfo*> m_interfaceIndex;
  QMultiHash<QString, const TypeInfo*> m_xmlIndex;  // key: ns + '|' + xml name
};

// The library's registries.
Registry& registry();

}  // namespace morva::services::soap
