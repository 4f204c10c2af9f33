#pragma once
#include <QDateTime>
#include <QString>
#include <QVariant>

#include "platform/db/DataType.h"

namespace morva::db {

// One named parameter of a query (`:name` in its SQL).
// The data type decides how the value is sent; setValue() on a parameter of
// unknown type takes the type of the value, the typed setters set it.
class Param {
public:
  explicit Param(QString name) : m_name(std::move(name)) {}

  const QString& name() const { return m_name; }
  DataType dataType() const { return m_type; }
  void setDataType(DataType t) { m_type = t; }

  QVariant value() const { return m_value; }
  void setValue(const QVariant& v);
  bool isNull() const { return !m_value.isValid() || m_value.isNull(); }
  // NULL; the data type stays.
  void clear() { m_value = QVariant(); }

  void setAsString(const QString& v);
  void setAsFloat(double v);
  void setAsInteger(qlonglong v);
  void setAsDateTime(const QDateTime& v);
  void setAsDate(const QDate& v);
  void setAsBoolean(bool v);
  void setAsBlob(const QByteArray& v);

  QString asString() const;
  double asFloat() const { return m_value.toDouble(); }
  qlonglong asInteger() const { return m_value.toLongLong(); }
  QDateTime asDateTime() const { return m_value.toDateTime(); }

private:
  QString m_name;
  DataType m_type = DataType::Unknown;
  QVariant m_value;
};

}  // namespace morva::db
