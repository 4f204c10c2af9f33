/*
 * Reads and writes one column of a Query's current row by handing the field's index or name to the
 * query, which keeps the values, display formats, read-only flags and blob modified bits. value,
 * setValue and oldValue first call check(), so a vanished column or a closed query throws DbError.
 * The as-getters convert the returned QVariant, choosing by the field's declared type first and
 * then by the variant's own type.
 */
#include "platform/db/Field.h"

#include "platform/db/DisplayFormat.h"
#include "platform/db/PgValue.h"
#include "platform/db/Query.h"

namespace morva::db {

// Index -1 marks a column the reopened statement no longer returns; that, or an inactive query,
// throws with the query's object name and the field name.
void Field::check() const {
  if (m_index < 0 || !m_query->isActive())
    throw DbError(QStringLiteral("%1: Field '%2' not found").arg(m_query->objectName(), m_name));
}

QVariant Field::value() const {
  check();
  return m_query->fieldValue(m_index);
}

void Field::setValue(const QVariant& v) {
  check();
  m_query->setFieldValue(*this, v);
}

bool Field::isNull() const {
  const QVariant v = value();
  return !v.isValid() || v.isNull();
}

QString Field::asString() const {
  const QVariant v = value();
  if (!v.isValid() || v.isNull()) return {};
  switch (m_type) {
    case DataType::Float:
      // The 'g' format with 15 significant digits always uses '.', so 0.1 prints as 0.1 rather
      // than its longer binary expansion.
      return QString::number(v.toDouble(), 'g', 15);
    case DataType::DateTime:
      return dateTimeText(v.toDateTime());
    case DataType::Boolean:
      return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case DataType::Blob:
      return QString::fromUtf8(v.toByteArray());
    default:
      // Fields of other declared types still get number or date text when the variant itself holds
      // a double or a QDateTime.
      if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
      if (v.typeId() == QMetaType::QDateTime) return dateTimeText(v.toDateTime());
      return v.toString();
  }
}

double Field::asFloat() const {
  const QVariant v = value();
  if (v.typeId() == QMetaType::QString) {
    bool ok = false;
    // Blank or whitespace-only text returns 0 without error, because only non-empty text that
    // fails to parse throws.
    const double d = v.toString().trimmed().toDouble(&ok);
    if (!ok && !v.toString().trimmed().isEmpty())
      throw DbError(QStringLiteral("'%1' is not a valid floating point value").arg(v.toString()));
    return d;
  }
  return v.toDouble();
}

qlonglong Field::asInteger() const {
  const QVariant v = value();
  // A double is rounded to nearest, not truncated: 2.5 gives 3 and -2.5 gives -3.
  if (v.typeId() == QMetaType::Double) return qRound64(v.toDouble());
  if (v.typeId() == QMetaType::QString) {
    bool ok = false;
    const qlonglong i = v.toString().trimmed().toLongLong(&ok);
    if (!ok && !v.toString().trimmed().isEmpty())
      throw DbError(QStringLiteral("'%1' is not a valid integer value").arg(v.toString()));
    return i;
  }
  return v.toLongLong();
}

QDateTime Field::asDateTime() const {
  const QVariant v = value();
  // A bare QDate becomes midnight of that day, so callers always get a QDateTime.
  if (v.typeId() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
  return v.toDateTime();
}

QByteArray Field::asBytes() const { return value().toByteArray(); }

bool Field::asBoolean() const {
  const QVariant v = value();
  // Text is true only when pg::isTrueText accepts it, so "yes" reads as false.
  if (v.typeId() == QMetaType::QString) return pg::isTrueText(v.toString());
  return v.toBool();
}

QVariant Field::oldValue() const {
  check();
  return m_query->fieldOldValue(m_index);
}

QString Field::displayFormat() const { return m_query->displayFormat(m_name); }
void Field::setDisplayFormat(const QString& mask) { m_query->setDisplayFormat(m_name, mask); }

QString Field::displayText() const {
  const QVariant v = value();
  if (!v.isValid() || v.isNull()) return {};
  const QString mask = displayFormat();
  switch (m_type) {
    case DataType::Float:
    case DataType::Integer:
      // Integer columns also go through double, and formatNumber runs even when the mask is empty.
      return formatNumber(v.toDouble(), mask);
    case DataType::DateTime:
      return mask.isEmpty() ? dateTimeText(v.toDateTime()) : formatDateTime(v.toDateTime(), mask);
    default:
      return asString();
  }
}

bool Field::isReadOnly() const { return m_query->isFieldReadOnly(m_name); }
void Field::setReadOnly(bool readOnly) { m_query->setFieldReadOnly(m_name, readOnly); }

bool Field::isModified() const {
  // The size test comes before testBit so an index past the bit array reads false; the bit counts
  // only while the query is editing.
  return m_index >= 0 && m_index < m_query->m_blobModified.size() && m_query->isEditing() &&
         m_query->m_blobModified.testBit(m_index);
}

}  // namespace morva::db
