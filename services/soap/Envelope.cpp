/*
 * Serializes a SoapObject into a SOAP envelope using an anonymous Writer that walks the members of
 * the object's data class in declaration order, recursing into nested objects and array elements.
 * Writer keeps a stack of default namespaces, so each element declares xmlns only where it differs
 * from its parent. Scalars are turned into text by text(), which uses xsdDecimal and xsdDateTime
 * for the XML Schema forms. writeEnvelope runs one Writer over a local byte array and returns that
 * array. Bad decimals, invalid date-times and embedded XML that does not parse all surface as
 * std::invalid_argument, and the output is lost.
 */
#include "services/soap/Envelope.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <stdexcept>

namespace morva::services::soap {

namespace {

const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString kXsd = QStringLiteral("http://www.w3.org/2001/XMLSchema");

class Writer {
 public:
  // Auto-formatting stays off, so no indentation or line breaks are added between elements or
  // inside text content.
  explicit Writer(QByteArray* out) : m_xml(out) { m_xml.setAutoFormatting(false); }

  void document(const SoapObject& body, const QString& name, const QString& ns) {
    const QString env = QString::fromUtf16(kSoapEnvelopeNamespace);
    m_xml.writeStartDocument();
    // The three prefixes are declared before the envelope starts, so the Envelope and Body tags
    // and every xsi:nil attribute use SOAP-ENV and xsi instead of generated prefixes.
    m_xml.writeNamespace(env, QStringLiteral("SOAP-ENV"));
    m_xml.writeNamespace(kXsd, QStringLiteral("xsd"));
    m_xml.writeNamespace(kXsi, QStringLiteral("xsi"));
    m_xml.writeStartElement(env, QStringLiteral("Envelope"));
    m_xml.writeStartElement(env, QStringLiteral("Body"));
    // The body element opens through start(), so its namespace becomes the first entry of the
    // default-namespace stack.
    start(name, ns);
    members(body);
    end();
    m_xml.writeEndElement();
    m_xml.writeEndElement();
    m_xml.writeEndDocument();
  }

 private:
  // Elements carry their namespace as the default namespace, declared only
  // where it changes.
  void start(const QString& name, const QString& ns) {
    m_xml.writeStartElement(name);
    // For the body element the stack is empty, so it is compared against an empty string.
    // Likewise, an unqualified member (empty ns) under a parent in namespace A differs from A and
    // gets xmlns="", which undeclares the inherited default.
    const QString current = m_defaults.isEmpty() ? QString() : m_defaults.last();
    if (ns != current) m_xml.writeDefaultNamespace(ns);
    // The namespace is pushed even when unchanged, so every end() pops exactly one entry; start
    // and end calls must pair.
    m_defaults.append(ns);
  }
  void end() {
    m_xml.writeEndElement();
    m_defaults.removeLast();
  }
  void nil(const QString& name, const QString& ns) {
    start(name, ns);
    m_xml.writeAttribute(kXsi, QStringLiteral("nil"), QStringLiteral("true"));
    end();
  }

  // Integer, Int64 and Byte all go through toLongLong. Text, Variant, Enumeration and other kinds
  // go through toString, so an enumeration is written by its stored value name.
  static QString text(Kind kind, const QVariant& v) {
    switch (kind) {
      case Kind::Boolean:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
      case Kind::Integer:
      case Kind::Int64:
      case Kind::Byte:
        return QString::number(v.toLongLong());
      case Kind::Decimal:
        return xsdDecimal(v);
      case Kind::DateTime:
        return xsdDateTime(v.toDateTime());
      case Kind::Base64:
        return QString::fromLatin1(v.toByteArray().toBase64());
      default:
        return v.toString();
    }
  }

  void scalar(const QString& name, const QString& ns, Kind kind, const QVariant& v, bool nillable) {
    // A null value becomes xsi:nil only when the member is nillable. Otherwise it becomes an empty
    // element, and array items always take this path because they pass false.
    if (v.isNull() && nillable) return nil(name, ns);
    start(name, ns);
    if (kind == Kind::XmlDocument) {
      copyXml(v.toString());
    } else if (!v.isNull()) {
      m_xml.writeCharacters(text(kind, v));
    }
    end();
  }

  // A document held by reference is written as its elements.
  void copyXml(const QString& xml) {
    // Every token except the start of document, end of document and DTD is copied, so the
    // document's root element lands inside the member element.
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
      reader.readNext();
      if (reader.isStartDocument() || reader.isEndDocument() || reader.isDTD()) continue;
      m_xml.writeCurrentToken(reader);
    }
    // Tokens read before a parse error have already been written when this throws.
    if (reader.hasError()) throw std::invalid_argument("an XML document member does not parse");
  }

  QString itemNamespace(const SoapObject& owner, const MemberInfo& m) const {
    // For object or enumeration items, typeName is looked up as a class name in the unit of the
    // owner's data class. Any other item type, or a lookup that fails, falls back to the
    // serialization Arrays namespace.
    if (m.itemKind == Kind::Object || m.itemKind == Kind::Enumeration) {
      const TypeInfo* t = owner.registry().classByName(owner.dataClass().unit, m.typeName);
      if (t) return t->ns;
    }
    return QStringLiteral("http://schemas.microsoft.com/2003/10/Serialization/Arrays");
  }

  void members(const SoapObject& o) {
    const TypeInfo& type = o.dataClass();
    for (const MemberInfo& m : type.members) {
      // Optional members that were never specified are skipped entirely; they are not written as
      // nil.
      if (!o.isStored(m.name)) continue;
      const QString ns = (m.flags & Unqualified) ? QString() : type.ns;
      const bool nillable = (m.flags & Nillable) != 0;
      switch (m.kind) {
        case Kind::Object: {
          const SoapObject* child = o.object(m.name);
          // A missing nested object becomes xsi:nil when nillable, otherwise an empty element.
          if (!child) {
            if (nillable) {
              nil(m.name, ns);
            } else {
              start(m.name, ns);
              end();
            }
            break;
          }
          // The child's element name is in the owner's namespace, but its members use the child's
          // own data-class namespace through the recursive call.
          start(m.name, ns);
          members(*child);
          end();
          break;
        }
        case Kind::Array:
          array(o, m, ns);
          break;
        default:
          scalar(m.name, ns, m.kind, o.value(m.name), nillable);
          break;
      }
    }
  }

  void array(const SoapObject& o, const MemberInfo& m, const QString& ns) {
    const qsizetype n = o.count(m.name);
    const bool objects = m.itemKind == Kind::Object;
    // Unbounded arrays have no wrapper: each item repeats the member element in the member's
    // namespace.
    if (m.flags & Unbounded) {
      // Repeated member elements, no wrapper.
      for (qsizetype i = 0; i < n; ++i) {
        if (objects) {
          start(m.name, ns);
          members(*o.element(m.name, i));
          end();
        } else {
          scalar(m.name, ns, m.itemKind, o.values(m.name).at(i), false);
        }
      }
      return;
    }
    // Wrapped form: for int items named "int", the result is <Ids><int xmlns="…Arrays">1</int><int
    // xmlns="…Arrays">2</int></Ids>. Each item repeats the declaration because the stack drops
    // back to the wrapper's namespace after every item.
    const QString itemNs = itemNamespace(o, m);
    start(m.name, ns);
    for (qsizetype i = 0; i < n; ++i) {
      if (objects) {
        start(m.arrayItemName, itemNs);
        members(*o.element(m.name, i));
        end();
      } else {
        scalar(m.arrayItemName, itemNs, m.itemKind, o.values(m.name).at(i), false);
      }
    }
    end();
  }

  QXmlStreamWriter m_xml;
  QStringList m_defaults;
};

}  // namespace

// Milliseconds are always included, because Qt::ISODateWithMs is used.
QString xsdDateTime(const QDateTime& value) {
  if (!value.isValid()) throw std::invalid_argument("an invalid date-time has no XML Schema form");
  return value.toString(Qt::ISODateWithMs);
}

QString xsdDecimal(const QVariant& value) {
  // Text input is only trimmed and checked against the pattern, then returned as given. So "12.50"
  // keeps its trailing zero, and "5." and ".5" are both accepted.
  if (value.typeId() == QMetaType::QString) {
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    const QString t = value.toString().trimmed();
    if (!decimal.match(t).hasMatch()) throw std::invalid_argument("not a decimal");
    return t;
  }
  bool ok = false;
  // Numbers are printed with exactly ten decimals, then trailing zeros and a bare point are
  // stripped. For example, 12.5 → "12.5000000000" → "12.5", and 100 → "100.0000000000" → "100." →
  // "100". Anything below 1e-10 in magnitude rounds to "0" or "-0", and "-0" becomes "0".
  const double d = value.toDouble(&ok);
  if (!ok || !std::isfinite(d)) throw std::invalid_argument("not a decimal");
  QString t = QString::number(d, 'f', 10);
  while (t.endsWith(QLatin1Char('0'))) t.chop(1);
  if (t.endsWith(QLatin1Char('.'))) t.chop(1);
  if (t == QLatin1String("-0")) t = QStringLiteral("0");
  return t;
}

QByteArray writeEnvelope(const SoapObject& body, const QString& elementName, const QString& elementNamespace) {
  QByteArray out;
  Writer w(&out);
  // Empty arguments fall back to the object's own type, which may be an element class, not to its
  // data class.
  w.document(body, elementName.isEmpty() ? body.type().xmlName : elementName,
             elementNamespace.isEmpty() ? body.type().ns : elementNamespace);
  return out;
}

}  // namespace morva::services::soap
