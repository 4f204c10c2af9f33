#pragma once
// Writes a data object into a SOAP 1.1 envelope, document/literal: the object
// is the body's element, each member whose stored-test answers true is a
// child element in the type's namespace (unqualified members in none), arrays
// wrap their items (unbounded arrays repeat the member element instead),
// nested objects write their own members in their own namespace.
// Date-times and decimals are written in XML Schema form.
//
//   const QByteArray xml = writeEnvelope(*retorno);
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "services/soap/SoapObject.h"

namespace morva::services::soap {

inline constexpr char16_t kSoapEnvelopeNamespace[] = u"http://schemas.xmlsoap.org/soap/envelope/";

// The body element is named `elementName` in `elementNamespace` (defaults: the
// type's XML name and namespace).
QByteArray writeEnvelope(const SoapObject& body, const QString& elementName = {}, const QString& elementNamespace = {});

// XML Schema lexical forms.
QString xsdDateTime(const QDateTime& value);
// A decimal without exponent or trailing zeros ("12.5", "-0.001", "100").
// Takes a number or a text already in decimal form; throws
// std::invalid_argument for anything else.
QString xsdDecimal(const QVariant& value);

}  // namespace morva::services::soap
