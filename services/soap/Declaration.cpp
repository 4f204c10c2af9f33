/*
 * Turns a unit's textual SOAP declarations (types, arrays, enums, scalars, and interfaces with
 * operation signatures) into TypeInfo and InterfaceInfo records in a Registry. registerUnit first
 * indexes the names, enums, scalars and namespaces the unit declares. It then builds its
 * interfaces, parsing each signature and applying the interface's parameter rule. Next come data
 * classes with their element classes and the arrays their members imply, then the declared arrays,
 * the implied arrays, the enums and the scalars. Every namespace key goes through
 * Namespaces::resolve. Malformed text throws std::runtime_error through fail, which ends
 * registration part-way through the unit.
 */
#include "services/soap/Declaration.h"

#include <QSet>

#include <stdexcept>

namespace morva::services::soap {

namespace {

struct Builtin {
  const char* token;
  Kind kind;
};
// Type tokens with a built-in kind; both "bool" and "boolean" map to Boolean, and any other token
// is a class name of kind Object.
constexpr Builtin kBuiltins[] = {
    {"string", Kind::Text},   {"int", Kind::Integer},     {"long", Kind::Int64},         {"byte", Kind::Byte},
    {"bool", Kind::Boolean},  {"boolean", Kind::Boolean}, {"decimal", Kind::Decimal},    {"dateTime", Kind::DateTime},
    {"base64", Kind::Base64}, {"variant", Kind::Variant}, {"xmldoc", Kind::XmlDocument},
};

// Exact, case-sensitive match; when nothing matches, *kind is left untouched, so callers preset
// the fallback.
bool builtinKind(QStringView token, Kind* kind) {
  for (const Builtin& b : kBuiltins)
    if (token == QLatin1String(b.token)) {
      *kind = b.kind;
      return true;
    }
  return false;
}

// The message names what failed and quotes the offending text, for example: array type: "int[".
[[noreturn]] void fail(QStringView what, QStringView text) {
  throw std::runtime_error(QStringLiteral("%1: \"%2\"").arg(what, text).toStdString());
}

// A type token: "int", "Pessoa", "int[]", "fieldTO[fields]".
struct TypeRef {
  Kind kind = Kind::Text;
  QString typeName;
  Kind itemKind = Kind::Text;
  QString arrayItemName;
};

// Examples: "int" gives Integer; "Pessoa" gives Object; "int[]" gives Array of Integer with item
// name "int"; "fieldTO[fields]" gives Array of Object with item name "fields". Rejected are an
// empty token, a leading "[", and a "[" without a closing "]".
TypeRef parseType(QStringView token) {
  TypeRef t;
  token = token.trimmed();
  const qsizetype open = token.indexOf(QLatin1Char('['));
  if (open >= 0) {
    if (!token.endsWith(QLatin1Char(']')) || open == 0) fail(u"array type", token);
    const QStringView item = token.left(open);
    // For "int[]" (size 5, "[" at 3), this takes mid(4, 0), the empty item name that falls back to
    // the item type.
    const QStringView itemName = token.mid(open + 1, token.size() - open - 2);
    t.kind = Kind::Array;
    t.typeName = item.toString();
    if (!builtinKind(item, &t.itemKind)) t.itemKind = Kind::Object;
    t.arrayItemName = itemName.isEmpty() ? item.toString() : itemName.toString();
    return t;
  }
  if (token.isEmpty()) fail(u"type", token);
  if (!builtinKind(token, &t.kind)) t.kind = Kind::Object;
  t.typeName = token.toString();
  return t;
}

// Only text members take the unit's default flags when none are written; every other kind gets 0.
int defaultFlags(Kind kind, int defaultTextFlags) { return kind == Kind::Text ? defaultTextFlags : 0; }

// "Name:type/flags" with type and flags optional.
MemberInfo parseMember(QStringView text, int defaultTextFlags) {
  MemberInfo m;
  text = text.trimmed();
  // -1 means that no flags were written, and the default applies.
  int flags = -1;
  // The last "/" separates the flags, so "Nome:int/4" yields flags 4. Flags that are not an
  // integer fail.
  const qsizetype slash = text.lastIndexOf(QLatin1Char('/'));
  if (slash >= 0) {
    bool ok = false;
    flags = text.mid(slash + 1).trimmed().toInt(&ok);
    if (!ok) fail(u"member flags", text);
    text = text.left(slash);
  }
  const qsizetype colon = text.indexOf(QLatin1Char(':'));
  m.name = (colon >= 0 ? text.left(colon) : text).trimmed().toString();
  if (m.name.isEmpty()) fail(u"member name", text);
  if (colon >= 0) {
    const TypeRef t = parseType(text.mid(colon + 1));
    m.kind = t.kind;
    m.typeName = t.typeName;
    m.itemKind = t.itemKind;
    m.arrayItemName = t.arrayItemName;
  } else {
    // A member written without a type, such as "Nome", is given the type name "string".
    m.typeName = QStringLiteral("string");
  }
  m.flags = flags >= 0 ? flags : defaultFlags(m.kind, defaultTextFlags);
  return m;
}

// Splits on commas, trims each part, and drops empty ones: "a, ,b," gives "a" and "b".
QList<QStringView> splitList(QStringView text) {
  QList<QStringView> parts;
  for (QStringView part : text.split(QLatin1Char(','))) {
    part = part.trimmed();
    if (!part.isEmpty()) parts.append(part);
  }
  return parts;
}

// A null pointer gives a null QString, so optional declaration fields read as empty.
QString str(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

// Names, kinds and namespaces of what a unit declares, for the types its
// members and parameters refer to.
struct UnitIndex {
  // Types are noted first, then arrays, enums and scalars, so on a name clash the first category
  // in that order keeps its namespace.
  QHash<QString, QString> ns;  // xml name -> namespace (first declaration wins)
  QSet<QString> enums;
  QSet<QString> scalars;
};

UnitIndex indexUnit(const UnitDecl& unit, const Namespaces& namespaces) {
  UnitIndex index;
  auto note = [&](const char* name, const char* ns) {
    const QString key = str(name);
    if (!index.ns.contains(key)) index.ns.insert(key, namespaces.resolve(str(ns)));
  };
  for (const TypeDecl& t : unit.types) note(t.xmlName, t.ns);
  for (const ArrayDecl& a : unit.arrays) note(a.xmlName, a.ns);
  for (const EnumDecl& e : unit.enums) {
    note(e.xmlName, e.ns);
    index.enums.insert(str(e.xmlName));
  }
  for (const ScalarDecl& s : unit.scalars) {
    note(s.xmlName, s.ns);
    index.scalars.insert(str(s.xmlName));
  }
  return index;
}

void resolveKind(const UnitIndex& index, Kind* kind, Kind* itemKind, const QString& typeName) {
  // For an array it is the item kind that is adjusted; only names the unit declares as enums turn
  // Object into Enumeration.
  Kind& k = (*kind == Kind::Array) ? *itemKind : *kind;
  if (k == Kind::Object && index.enums.contains(typeName)) k = Kind::Enumeration;
}

QString itemNamespace(const UnitIndex& index, const Namespaces& namespaces, Kind itemKind, const QString& typeName) {
  // Object and enum items use the namespace of their declaration in this unit, empty when it is
  // not declared there; built-in items use the resolved "arrays" key.
  if (itemKind == Kind::Object || itemKind == Kind::Enumeration) return index.ns.value(typeName);
  return namespaces.resolve(u"arrays");
}

// Example: "Consulta(var a:int, out b:string) -> Pessoa[]" gives an InOut int, an Out string, and
// an array result of Pessoa. A missing name or parenthesis fails.
OperationInfo parseOperation(QStringView signature) {
  OperationInfo op;
  const qsizetype open = signature.indexOf(QLatin1Char('('));
  const qsizetype close = signature.lastIndexOf(QLatin1Char(')'));
  if (open <= 0 || close < open) fail(u"operation", signature);
  op.name = signature.left(open).trimmed().toString();
  for (QStringView p : splitList(signature.mid(open + 1, close - open - 1))) {
    ParamInfo param;
    if (p.startsWith(u"var ")) {
      param.direction = ParamDirection::InOut;
      p = p.mid(4);
    } else if (p.startsWith(u"out ")) {
      param.direction = ParamDirection::Out;
      p = p.mid(4);
    }
    // Parameters are parsed with default text flags of 0, so only explicit "/n" flags set them
    // before the interface rule runs.
    const MemberInfo m = parseMember(p, 0);
    param.name = m.name;
    param.kind = m.kind;
    param.typeName = m.typeName;
    param.arrayItemName = m.arrayItemName;
    param.flags = m.flags;
    op.params.append(param);
  }
  const QStringView rest = signature.mid(close + 1).trimmed();
  if (rest.startsWith(u"->")) {
    const TypeRef t = parseType(rest.mid(2));
    op.hasResult = true;
    op.resultKind = t.kind;
    op.resultType = t.typeName;
    op.resultItemName = t.arrayItemName;
  } else if (!rest.isEmpty()) {
    fail(u"operation result", signature);
  }
  return op;
}

void applyRule(OperationInfo& op, const InterfaceDecl& decl, const UnitIndex& index, const Namespaces& namespaces) {
  switch (decl.rule) {
    // The Freight rule overrides the parsed flags by kind: scalar objects get 0, other objects,
    // arrays, text and dates are Nillable, and enums get 0. Any other kind gets 0 and is marked
    // not registered. Object, array and enum parameters also get a namespace.
    case ParamRule::Freight:
      for (ParamInfo& p : op.params) {
        if (p.kind == Kind::Object && index.scalars.contains(p.typeName)) {
          p.flags = 0;  // StreamBody
          p.ns = index.ns.value(p.typeName);
        } else if (p.kind == Kind::Object) {
          p.flags = Nillable;
          p.ns = index.ns.value(p.typeName);
        } else if (p.kind == Kind::Array) {
          Kind item = Kind::Object;
          // Array items fall back to Object unless the type name is built in, which decides which
          // namespace itemNamespace picks.
          builtinKind(p.typeName, &item);
          p.flags = Nillable;
          p.ns = itemNamespace(index, namespaces, item, p.typeName);
        } else if (p.kind == Kind::Text || p.kind == Kind::DateTime) {
          p.flags = Nillable;
        } else if (p.kind == Kind::Enumeration) {
          p.flags = 0;
          p.ns = index.ns.value(p.typeName);
        } else {
          p.flags = 0;
          p.registered = false;
        }
      }
      // Each Freight operation gets a result element named after it, so "Consulta" answers in
      // "ConsultaResult", even when its signature declared no result.
      op.hasResult = true;
      op.resultElement = op.name + QStringLiteral("Result");
      op.resultFlags = Optional | Nillable;
      op.resultNamespace = namespaces.resolve(str(decl.resultNamespace));
      break;
    case ParamRule::MethodInfo:
      // MethodInfo makes every parameter unqualified, and names the result element "return" with
      // item name "fields".
      for (ParamInfo& p : op.params) p.flags = Unqualified;
      op.resultElement = QStringLiteral("return");
      op.resultItemName = QStringLiteral("fields");
      op.resultFlags = Optional | Unqualified;
      break;
    case ParamRule::Plain:
      break;
  }
}

InterfaceInfo buildInterface(const UnitDecl& unit, const InterfaceDecl& decl, const UnitIndex& index,
                             const Namespaces& namespaces) {
  InterfaceInfo info;
  info.name = str(decl.name);
  info.unit = str(unit.name);
  info.ns = namespaces.resolve(str(decl.ns));
  info.encoding = str(decl.encoding);
  // "{ns}" in the action template becomes the interface's resolved namespace; without a template
  // the action stays empty.
  if (decl.soapAction) info.soapAction = str(decl.soapAction).replace(QStringLiteral("{ns}"), info.ns);
  info.style = decl.style;
  info.hasMethodInfo = decl.rule == ParamRule::MethodInfo;

  QHash<QString, OperationInfo> declared;
  for (const OperationDecl& s : decl.signatures) {
    OperationInfo op = parseOperation(str(s.signature));
    for (ParamInfo& p : op.params)
      if (p.kind == Kind::Object && index.enums.contains(p.typeName)) p.kind = Kind::Enumeration;
    if (op.resultKind == Kind::Object && index.enums.contains(op.resultType)) op.resultKind = Kind::Enumeration;
    // A repeated signature for the same name replaces the earlier one.
    declared.insert(op.name, op);
  }
  const QString names = str(decl.operationNames);
  // Operations are kept in the order of the listed names; a name with no signature becomes an
  // operation with no parameters before its rule applies.
  for (QStringView name : splitList(names)) {
    OperationInfo op;
    const auto it = declared.constFind(name.toString());
    if (it != declared.cend()) {
      op = *it;
    } else {
      op.name = name.toString();
    }
    applyRule(op, decl, index, namespaces);
    info.operations.append(op);
  }
  // A signature whose name is not among the listed operations fails, rather than being dropped
  // silently.
  for (auto it = declared.cbegin(); it != declared.cend(); ++it)
    if (!info.operation(it.key())) fail(u"signature of an operation the interface does not list", it.key());
  return info;
}

// The next free class name in a unit: `base` + suffix, the suffix starting at
// `first` (0 stands for no suffix).
QString freeName(QSet<QString>& taken, const QString& base, int first) {
  // With base "Pessoa" and first 2 the candidates are Pessoa2, Pessoa3 and so on; with first 0
  // they are Pessoa, Pessoa2 and so on, since a suffix of 1 is never used. The chosen name is
  // added to taken.
  for (int n = first;; ++n) {
    const QString name = n == 0 ? base : base + QString::number(n);
    if (n == 1) continue;
    if (!taken.contains(name)) {
      taken.insert(name);
      return name;
    }
  }
}

}  // namespace

QString Namespaces::dataContract(QStringView dotNetNamespace) {
  // Appends the given .NET namespace to the data-contract prefix.
  return QStringLiteral("http://schemas.datacontract.org/2004/07/") + dotNetNamespace.toString();
}

QString Namespaces::resolve(QStringView key) const {
  // Keys with a known prefix or name map to fixed namespaces. "setting:" keys read the
  // installation settings, where a missing key gives an empty string, and any other key is
  // returned unchanged as a literal namespace.
  if (key.startsWith(u"dc:")) return dataContract(key.mid(3));
  if (key == u"tempuri") return QStringLiteral("http://tempuri.org/");
  if (key == u"sgt") return dataContract(u"SGT.WebService");
  if (key == u"arrays") return QStringLiteral("http://schemas.microsoft.com/2003/10/Serialization/Arrays");
  if (key == u"message") return QStringLiteral("http://schemas.microsoft.com/Message");
  if (key.startsWith(u"setting:")) return m_settings.value(key.mid(8).toString());
  return key.toString();
}

QList<MemberInfo> parseMembers(QStringView text, int defaultTextFlags) {
  QList<MemberInfo> members;
  for (QStringView part : splitList(text)) members.append(parseMember(part, defaultTextFlags));
  return members;
}

void registerUnit(Registry& registry, const UnitDecl& unit, const Namespaces& namespaces) {
  // The index is built before anything is registered, so interfaces and members can refer to types
  // declared anywhere in the unit.
  const UnitIndex index = indexUnit(unit, namespaces);
  const QString unitName = str(unit.name);

  for (const InterfaceDecl& decl : unit.interfaces)
    registry.addInterface(buildInterface(unit, decl, index, namespaces));

  QSet<QString> taken;
  QSet<QString> arrayTypes;
  for (const ArrayDecl& a : unit.arrays) arrayTypes.insert(str(a.xmlName));
  QList<TypeInfo> autoArrays;

  for (const TypeDecl& decl : unit.types) {
    TypeInfo data;
    data.kind = TypeKind::DataClass;
    data.unit = unitName;
    data.xmlName = str(decl.xmlName);
    data.ns = namespaces.resolve(str(decl.ns));
    data.members = parseMembers(str(decl.members), unit.defaultTextFlags);
    for (MemberInfo& m : data.members) resolveKind(index, &m.kind, &m.itemKind, m.typeName);

    QString elementName;
    // DataAndElement registers a data class and an element class for each type. With xmlName
    // "Pessoa" and neither class given, the data class becomes Pessoa2 and the element class
    // Pessoa, unless those names are taken.
    if (unit.naming == ClassNaming::DataAndElement) {
      if (decl.className) {
        data.className = str(decl.className);
        taken.insert(data.className);
      } else {
        data.className = freeName(taken, data.xmlName, 2);
      }
      elementName = decl.elementClass ? str(decl.elementClass) : freeName(taken, data.xmlName, 0);
      taken.insert(elementName);
    } else {
      // Other namings register a single class, named after the XML name unless one is given, with
      // an element class only when the declaration names one.
      data.className = decl.className ? str(decl.className) : data.xmlName;
      taken.insert(data.className);
      if (decl.elementClass) elementName = str(decl.elementClass);
    }

    // Arrays that members use and the unit's table does not declare.
    if (unit.naming == ClassNaming::DataAndElement) {
      for (const MemberInfo& m : data.members) {
        if (m.kind != Kind::Array) continue;
        // A member "itens:Pessoa[]" implies a type ArrayOfPessoa, unless the unit declares an
        // array of that XML name or an earlier member already implied it; "int[]" gives
        // ArrayOfint.
        const QString arrayName = QStringLiteral("ArrayOf") + m.typeName;
        if (arrayTypes.contains(arrayName)) continue;
        arrayTypes.insert(arrayName);
        TypeInfo array;
        array.kind = TypeKind::Array;
        array.unit = unitName;
        array.className = arrayName;
        array.xmlName = arrayName;
        array.ns = itemNamespace(index, namespaces, m.itemKind, m.typeName);
        array.itemTypeName = m.typeName;
        array.itemKind = m.itemKind;
        autoArrays.append(array);
      }
    }

    // The names are copied before data is moved into the registry, because the element class
    // reuses them.
    const QString dataClassName = data.className;
    const QString xmlName = data.xmlName;
    const QString ns = data.ns;
    registry.addType(std::move(data));
    if (!elementName.isEmpty()) {
      TypeInfo element;
      element.kind = TypeKind::ElementClass;
      element.unit = unitName;
      element.className = elementName;
      element.xmlName = xmlName;
      element.ns = ns;
      element.baseClass = dataClassName;
      registry.addType(std::move(element));
    }
  }

  for (const ArrayDecl& decl : unit.arrays) {
    TypeInfo array;
    array.kind = TypeKind::Array;
    array.unit = unitName;
    array.xmlName = str(decl.xmlName);
    array.className = decl.className ? str(decl.className) : array.xmlName;
    array.ns = namespaces.resolve(str(decl.ns));
    // The declared item type is parsed like any type token, so "int" gives Integer and a unit enum
    // name becomes Enumeration.
    const TypeRef item = parseType(str(decl.itemType));
    array.itemTypeName = item.typeName;
    array.itemKind = item.kind;
    if (array.itemKind == Kind::Object && index.enums.contains(array.itemTypeName)) array.itemKind = Kind::Enumeration;
    registry.addType(std::move(array));
  }
  // Implied arrays are registered after the declared ones, and only once each.
  for (TypeInfo& array : autoArrays) registry.addType(std::move(array));

  for (const EnumDecl& decl : unit.enums) {
    TypeInfo e;
    e.kind = TypeKind::Enumeration;
    e.unit = unitName;
    e.xmlName = e.className = str(decl.xmlName);
    e.ns = namespaces.resolve(str(decl.ns));
    const QString values = str(decl.values);
    // Enum values are the comma-separated list, trimmed, with empty entries dropped.
    for (QStringView v : splitList(values)) e.enumValues.append(v.toString());
    registry.addType(std::move(e));
  }
  for (const ScalarDecl& decl : unit.scalars) {
    TypeInfo s;
    s.kind = TypeKind::Scalar;
    s.unit = unitName;
    s.xmlName = s.className = str(decl.xmlName);
    s.ns = namespaces.resolve(str(decl.ns));
    // For a scalar, itemKind carries the built-in kind it stands for.
    s.itemKind = decl.kind;
    registry.addType(std::move(s));
  }
}

}  // namespace morva::services::soap
