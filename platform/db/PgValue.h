#pragma once
// Conversions between QVariant values and PostgreSQL's text format.
// Internal to the data access layer.
#include <QByteArray>
#include <QVariant>

#include "platform/db/DataType.h"

namespace morva::db::pg {

using Oid = unsigned int;

constexpr Oid kUnknown = 0, kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23,
              kText = 25, kOid = 26, kFloat4 = 700, kFloat8 = 701, kBpchar = 1042,
              kVarchar = 1043, kDate = 1082, kTimestamp = 1114, kTimestampTz = 1184,
              kNumeric = 1700;

// One parameter ready for PQexecParams (text format).
struct Bound {
  Oid type = kUnknown;
  bool isNull = true;
  QByteArray text;
};

// The field type for a column's type OID.
DataType typeOfOid(Oid oid);

// The data type a value naturally has (Unknown for null/invalid).
DataType typeOfVariant(const QVariant& v);

// Binds `value` as a parameter of type `type` (Unknown: by the value's own type).
// Text goes as an untyped literal (the server infers), doubles as numeric,
// integers as int8, dates as timestamp, byte arrays as bytea, booleans as
// numeric 1/0. Null and empty values go as NULL.
Bound bind(const QVariant& value, DataType type);

// Like bind(), for a value taken from a field whose column has the type `oid`
// (a boolean column takes back 't'/'f').
Bound bindFieldValue(const QVariant& value, DataType type, Oid oid);

// The value of one result cell in text format.
QVariant decode(const char* text, int length, Oid oid, const QByteArray& dateStyle);

// A plain decimal's text ("-12.50": no exponent, at most 15 digits and 22
// decimals) read as decode() reads a numeric, without its general path;
// false, and `out` untouched, for any other text.
bool decodeSimpleDecimal(const char* text, int length, double& out);

// The canonical text of a value (locale-independent; dates ISO).
QString canonicalText(const QVariant& v);

// Whether a text given for a boolean means true: "t", "true", "s", "1" or "y"
// (any case, blanks around it ignored).
bool isTrueText(const QString& text);

}  // namespace morva::db::pg
