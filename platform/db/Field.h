#pragma once
#include <QDateTime>
#include <QString>
#include <QVariant>

#include "platform/db/DataType.h"

namespace morva::db {

class Query;

// A column of a query's current row. Field objects are kept by the query from
// open to open (a reference taken once stays valid; a field that a reopened
// statement no longer returns raises DbError when used).
//
// Values: numeric -> double (integer columns -> qlonglong), text -> QString,
// date/timestamp -> QDateTime, bytea -> QByteArray, NULL -> null QVariant.
class Field {
public:
  // Name as the server returned it (lower case for unquoted identifiers).
  const QString& name() const { return m_name; }
  int index() const { return m_index; }  // -1 once the statement no longer has it
  DataType dataType() const { return m_type; }
  // Declared length of character columns (varchar(n) / char(n)), else 0.
  int size() const { return m_size; }
  bool isBlob() const { return m_type == DataType::Blob; }
  Query& dataSet() const { return *m_query; }

  // The current row's value (the edit buffer while editing/inserting).
  QVariant value() const;
  // Writes the edit buffer. The data set must be editing or inserting. An
  // empty text is NULL.
  void setValue(const QVariant& v);
  bool isNull() const;
  void clear() { setValue(QVariant()); }

  // Locale-independent text: numbers with '.', dates in the short date format
  // (plus " hh:nn:ss" when the time is not midnight); NULL -> "".
  QString asString() const;
  double asFloat() const;
  qlonglong asInteger() const;
  QDateTime asDateTime() const;
  QByteArray asBytes() const;
  bool asBoolean() const;

  void setAsString(const QString& v) { setValue(v); }
  void setAsFloat(double v) { setValue(v); }
  void setAsInteger(qlonglong v) { setValue(v); }
  void setAsDateTime(const QDateTime& v) { setValue(v); }
  void setAsBoolean(bool v) { setValue(v); }
  void setAsBytes(const QByteArray& v) { setValue(v); }

  // The value as it was read from the database (NULL on an inserted row).
  QVariant oldValue() const;

  // Display format mask (",0.00" style for numbers, "dd/mm/yyyy" style for
  // dates). Kept by name, so it may be set before the query is opened.
  QString displayFormat() const;
  void setDisplayFormat(const QString& mask);
  // The value formatted with the mask in the default QLocale; NULL -> "".
  QString displayText() const;

  // A hint for views and editors: the user may not change this field.
  bool isReadOnly() const;
  void setReadOnly(bool readOnly);

  // The "modified" mark of blob fields: set when the value is written, cleared
  // when the row is posted or cancelled.
  bool isModified() const;

private:
  friend class Query;
  Field(Query* q, QString name) : m_query(q), m_name(std::move(name)) {}
  void check() const;

  Query* m_query;
  QString m_name;
  int m_index = -1;
  DataType m_type = DataType::String;
  unsigned int m_oid = 0;
  int m_size = 0;
};

}  // namespace morva::db
