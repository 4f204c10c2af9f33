#pragma once
// The declarations of one service unit as tables, and the loader that puts
// them into the registries. A unit's tables are plain text rows, so a service
// with hundreds of types is a table, not hundreds of classes.
//
// Members and parameters are written "Name:type/flags", separated by commas:
//   type  string int long byte bool decimal dateTime base64 variant xmldoc,
//         a registered type name (enumeration or data class), or an array:
//         "T[]" (items named T) or "T[item]" (items named item);
//         omitted: the unit's default type (text).
//   flags the runtime's member flags as a number (1 optional, 4 nillable,
//         8 unqualified ...); omitted: the unit's default for the type.
// Operations are "Name(param, var param, out param) -> type"; without "->"
// the operation has no result.
#include <QHash>
#include <QString>

#include <span>

#include "services/soap/Registry.h"

namespace morva::services::soap {

// Namespaces named in the tables: "dc:<.NET namespace>" (the WCF
// data-contract prefix plus the namespace), "tempuri" (the namespace WCF and
// .NET give a service that declares none), "sgt" (the freight platform's
// result namespace), "arrays" (WCF serialization arrays), "message" (WCF
// message), "setting:<key>" (an installation setting) or the literal URI.
class Namespaces {
 public:
  // Values of the installation settings group "Services" (key -> value).
  explicit Namespaces(QHash<QString, QString> settings = {}) : m_settings(std::move(settings)) {}
  QString resolve(QStringView key) const;

  static QString dataContract(QStringView dotNetNamespace);

 private:
  QHash<QString, QString> m_settings;
};

// How a unit names its classes.
enum class ClassNaming {
  // Data class X2 (X3 ... when taken in the unit) plus the element class X.
  DataAndElement,
  // One class named X, unless the row names its classes itself.
  Direct,
};

// How an interface registers its parameters and result.
enum class ParamRule {
  // Freight platform: object and array parameters nillable with their type's
  // namespace, text and date-time nillable, enumerations with their namespace,
  // StreamBody with the message namespace, numbers and Booleans unregistered;
  // result element "<operation>Result" in the result namespace, flags 5.
  Freight,
  // Method information of its own: parameters and the result element
  // unqualified (8), the result optional and unqualified (9), named "return"
  // with items "fields".
  MethodInfo,
  // The runtime's defaults.
  Plain,
};

struct TypeDecl {
  const char* xmlName;
  const char* ns;
  const char* members;
  const char* className = nullptr;     // default: the unit's naming rule
  const char* elementClass = nullptr;  // Direct naming: an element class deriving from the class
};

struct EnumDecl {
  const char* xmlName;
  const char* ns;
  const char* values;  // comma separated, in order
};

struct ArrayDecl {
  const char* xmlName;
  const char* ns;
  const char* itemType;
  const char* className = nullptr;
};

struct ScalarDecl {
  const char* xmlName;
  const char* ns;
  Kind kind;
};

struct OperationDecl {
  const char* signature;
};

struct InterfaceDecl {
  const char* name;
  const char* ns;
  const char* encoding;    // nullptr: none
  const char* soapAction;  // "{ns}" stands for the namespace; nullptr: none
  Style style;
  ParamRule rule;
  // Operation names in interface order (comma separated) whose signatures,
  // where not in `signatures`, are not declared (no parameters, a result of
  // no registered type).
  const char* operationNames;
  std::span<const OperationDecl> signatures;
  const char* resultNamespace = nullptr;  // Freight: the result elements' namespace
};

struct UnitDecl {
  const char* name;
  ClassNaming naming;
  std::span<const InterfaceDecl> interfaces;
  std::span<const TypeDecl> types;
  std::span<const ArrayDecl> arrays;
  std::span<const EnumDecl> enums;
  std::span<const ScalarDecl> scalars = {};
  // Member flags where a row gives none: text members of the smaller services
  // are optional; every other member is written always.
  int defaultTextFlags = Optional;
};

// Parses one member list ("Name:type/flags, ..."), for tests and the loader.
QList<MemberInfo> parseMembers(QStringView text, int defaultTextFlags);

// Registers a unit's interfaces, then its types, arrays and enumerations.
// Throws std::runtime_error on a table that does not parse.
void registerUnit(Registry& registry, const UnitDecl& unit, const Namespaces& namespaces);

}  // namespace morva::services::soap
