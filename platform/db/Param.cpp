/*
 * Holds one parameter's value together with the data type that decides how it is sent. The typed
 * setters force their type, while setValue adopts the value's type only while the type is still
 * Unknown. asString renders strings and dates itself and leaves every other value to
 * pg::canonicalText.
 */
#include "platform/db/Param.h"

#include "platform/db/DisplayFormat.h"
#include "platform/db/PgValue.h"

namespace morva::db {

void Param::setValue(const QVariant& v) {
  // Once a type is set it stays, so a later setValue with another kind of value keeps the earlier
  // type.
  if (m_type == DataType::Unknown) m_type = pg::typeOfVariant(v);
  m_value = v;
}

void Param::setAsString(const QString& v) {
  m_type = DataType::String;
  m_value = v;
}

void Param::setAsFloat(double v) {
  m_type = DataType::Float;
  m_value = v;
}

void Param::setAsInteger(qlonglong v) {
  m_type = DataType::Integer;
  m_value = v;
}

void Param::setAsDateTime(const QDateTime& v) {
  m_type = DataType::DateTime;
  m_value = v.isValid() ? QVariant(v) : QVariant();
}

void Param::setAsDate(const QDate& v) {
  setAsDateTime(v.isValid() ? QDateTime(v, QTime(0, 0)) : QDateTime());
}

void Param::setAsBoolean(bool v) {
  m_type = DataType::Boolean;
  m_value = v;
}

void Param::setAsBlob(const QByteArray& v) {
  m_type = DataType::Blob;
  m_value = v;
}

QString Param::asString() const {
  if (isNull()) return {};
  switch (pg::typeOfVariant(m_value)) {
    case DataType::String: return m_value.toString();
    case DataType::DateTime: return dateTimeText(m_value.toDateTime());
    default: break;
  }
  return pg::canonicalText(m_value);
}

}  // namespace morva::db
