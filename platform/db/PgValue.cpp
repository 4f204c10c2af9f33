/*
 * Converts between Qt values and the text that libpq exchanges with the server. Outgoing, bind()
 * picks a type OID from the DataType, or from the variant when the type is Unknown, and renders
 * the value as text, an empty text meaning NULL; bindFieldValue adds the case of writing a bool
 * column. Incoming, decode() turns a result cell's text into a QVariant by the column's OID,
 * reading dates in the session's DateStyle. typeOfOid and typeOfVariant map both sides onto the
 * same DataType categories.
 */
#include "platform/db/PgValue.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <libpq-fe.h>

namespace morva::db::pg {

// Every numeric server type, numeric included, maps to Float, so decimals reach callers as
// doubles; OIDs not listed become String.
DataType typeOfOid(Oid oid) {
  switch (oid) {
    case kBool: return DataType::Boolean;
    case kInt2: case kInt4: case kInt8: case kOid: return DataType::Integer;
    case kFloat4: case kFloat8: case kNumeric: return DataType::Float;
    case kDate: case kTimestamp: case kTimestampTz: return DataType::DateTime;
    case kBytea: return DataType::Blob;
    default: return DataType::String;
  }
}

// An invalid variant gives Unknown, which lets bind() and Param::setValue infer the type later;
// integers of any width are Integer, and unlisted types, QString among them, are String.
DataType typeOfVariant(const QVariant& v) {
  if (!v.isValid()) return DataType::Unknown;
  switch (v.typeId()) {
    case QMetaType::Bool: return DataType::Boolean;
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong:
    case QMetaType::ULongLong: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::Char:
    case QMetaType::SChar: case QMetaType::UChar:
      return DataType::Integer;
    case QMetaType::Double: case QMetaType::Float: return DataType::Float;
    case QMetaType::QDate: case QMetaType::QDateTime: return DataType::DateTime;
    case QMetaType::QByteArray: return DataType::Blob;
    default: return DataType::String;
  }
}

namespace {

// The shortest text that reads back to the same double, so 0.1 is sent as 0.1 and not with
// seventeen digits.
QString numberText(double d) { return QString::number(d, 'g', QLocale::FloatingPointShortest); }

QByteArray timestampText(const QVariant& v) {
  // A bare date is sent as yyyy-MM-dd; an invalid date-time returns empty text, which bind() turns
  // into NULL.
  if (v.typeId() == QMetaType::QDate) return v.toDate().toString(Qt::ISODate).toLatin1();
  QDateTime dt = v.toDateTime();
  if (!dt.isValid()) return {};
  // UTC or offset values are converted to local time and then sent without any offset, with
  // milliseconds.
  if (dt.timeSpec() != Qt::LocalTime) dt = dt.toLocalTime();
  return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
}

QByteArray byteaText(const QByteArray& bytes) {
  // Hex bytea form: a backslash-x prefix and two lowercase hex digits per byte, so bytes 0x01 0xAB
  // give \x01ab.
  return QByteArrayLiteral("\\x") + bytes.toHex();
}

Oid oidOf(DataType t) {
  switch (t) {
    case DataType::Integer: return kInt8;
    // Booleans share the numeric OID with floats, which is why bind() renders them as 1 or 0
    // rather than t or f.
    case DataType::Float: case DataType::Boolean: return kNumeric;
    case DataType::DateTime: return kTimestamp;
    case DataType::Blob: return kBytea;
    default: return kUnknown;
  }
}

// Lenient truth for text: blank, 0, f, false and n (trimmed, any case) are false and every other
// text is true; other variants use toBool.
bool truthy(const QVariant& v) {
  if (v.typeId() == QMetaType::QString) {
    const QString s = v.toString().trimmed().toLower();
    return !(s.isEmpty() || s == u"0" || s == u"f" || s == u"false" || s == u"n");
  }
  return v.toBool();
}

}  // namespace

// Stricter than truthy: only t, true, s, 1 and y (trimmed, any case) are true, so unrecognised
// text such as "yes" is false.
bool isTrueText(const QString& text) {
  const QString s = text.trimmed().toLower();
  return s == u"t" || s == u"true" || s == u"s" || s == u"1" || s == u"y";
}

QString canonicalText(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return {};
  switch (typeOfVariant(v)) {
    case DataType::Float: return numberText(v.toDouble());
    case DataType::Integer: return QString::number(v.toLongLong());
    case DataType::Boolean: return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case DataType::DateTime: return QString::fromLatin1(timestampText(v));
    case DataType::Blob: return QString::fromLatin1(byteaText(v.toByteArray()));
    default: return v.toString();
  }
}

Bound bind(const QVariant& value, DataType type) {
  Bound b;
  // The type is inferred before the OID is chosen, so a QString of Unknown type is bound as
  // String.
  if (type == DataType::Unknown) type = typeOfVariant(value);
  b.type = oidOf(type);
  // A NULL or invalid value returns here with the OID already chosen and no text.
  if (!value.isValid() || value.isNull()) return b;
  switch (type) {
    case DataType::Boolean:
      b.text = truthy(value) ? "1" : "0";
      break;
    case DataType::Float:
      // Numbers held as numbers are printed in shortest form; text declared Float is sent as its
      // trimmed text for the server to parse.
      if (typeOfVariant(value) == DataType::Float || typeOfVariant(value) == DataType::Integer)
        b.text = numberText(value.toDouble()).toLatin1();
      else
        b.text = canonicalText(value).trimmed().toUtf8();
      break;
    case DataType::Integer:
      // A double bound as Integer is rounded to nearest, so 2.6 is sent as 3.
      if (typeOfVariant(value) == DataType::Float)
        b.text = QByteArray::number(qRound64(value.toDouble()));
      else
        b.text = canonicalText(value).trimmed().toUtf8();
      break;
    case DataType::DateTime:
      // Text bound as DateTime is passed through trimmed, in whatever format it holds.
      if (typeOfVariant(value) == DataType::DateTime)
        b.text = timestampText(value);
      else
        b.text = value.toString().trimmed().toUtf8();
      break;
    case DataType::Blob:
      if (value.typeId() == QMetaType::QByteArray) {
        // An empty QByteArray returns with no text, as a NULL does; non-empty bytes return early
        // with hex text and skip the empty-text rule below.
        if (value.toByteArray().isEmpty()) return b;
        b.text = byteaText(value.toByteArray());
        b.isNull = false;
        return b;
      }
      // Values that are not byte arrays go out as their UTF-8 text, not as hex.
      b.text = value.toString().toUtf8();
      break;
    default:
      b.text = canonicalText(value).toUtf8();
      break;
  }
  b.isNull = b.text.isEmpty();  // an empty text is NULL, as in the ERP's engine
  // Makes the text a null QByteArray, not merely an empty one, whenever the value is NULL.
  if (b.isNull) b.text.clear();
  return b;
}

Bound bindFieldValue(const QVariant& value, DataType type, Oid oid) {
  // A bool column gets t or f with the unknown OID instead of bind's numeric 1 or 0; a NULL value
  // leaves the text empty.
  if (oid == kBool) {
    Bound b;
    b.type = kUnknown;
    if (value.isValid() && !value.isNull()) {
      b.isNull = false;
      b.text = truthy(value) ? "t" : "f";
    }
    return b;
  }
  return bind(value, type);
}

namespace {

// Exactly n ASCII digits at p, else false with out untouched; it reads without a length check, so
// callers test the length first.
bool digits(const char* p, int n, int& out) {
  int v = 0;
  for (int i = 0; i < n; ++i) {
    if (p[i] < '0' || p[i] > '9') return false;
    v = v * 10 + (p[i] - '0');
  }
  out = v;
  return true;
}

// "hh:mm:ss[.ffffff]" at p; returns chars consumed or -1.
int parseTime(const char* p, int len, QTime& t) {
  int h, m, s;
  // Fixed layout: hours at 0, minutes at 3, seconds at 6, colons at 2 and 5.
  if (len < 8 || p[2] != ':' || p[5] != ':' || !digits(p, 2, h) || !digits(p + 3, 2, m) ||
      !digits(p + 6, 2, s))
    return -1;
  int i = 8, ms = 0;
  if (i < len && p[i] == '.') {
    ++i;
    int scale = 100, taken = 0;
    while (i < len && p[i] >= '0' && p[i] <= '9') {
      // Digits past the third are consumed but ignored, truncating to milliseconds: .123456 gives
      // 123 ms and .5 gives 500.
      if (taken < 3) ms += (p[i] - '0') * scale;
      scale /= 10;
      ++taken;
      ++i;
    }
  }
  if (h == 24) {  // PostgreSQL accepts 24:00:00
    // QTime cannot hold 24:00, so it becomes the last millisecond of the same day.
    h = 23; m = 59; s = 59; ms = 999;
  }
  t = QTime(h, m, s, ms);
  // Out-of-range parts such as minute 61 make QTime invalid and the parse fails.
  return t.isValid() ? i : -1;
}

// Time zone suffix "+hh[:mm[:ss]]" / "-hh..."; returns offset seconds.
bool parseOffset(const char* p, int len, int& seconds) {
  if (len < 3 || (p[0] != '+' && p[0] != '-')) return false;
  int h = 0, m = 0, s = 0;
  if (!digits(p + 1, 2, h)) return false;
  // Minutes and seconds are read only when their colon is present, so +0530 leaves minutes at
  // zero; -03:30 gives -12600 seconds.
  if (len >= 6 && p[3] == ':' && !digits(p + 4, 2, m)) return false;
  if (len >= 9 && p[6] == ':' && !digits(p + 7, 2, s)) return false;
  seconds = (h * 3600 + m * 60 + s) * (p[0] == '-' ? -1 : 1);
  return true;
}

QVariant makeDateTime(QDate d, QTime t, bool hasOffset, int offset) {
  // An invalid date gives a null QDateTime variant, which is still valid as a QVariant, rather
  // than an invalid one.
  if (!d.isValid()) return QVariant(QMetaType(QMetaType::QDateTime));
  // Values with an offset are moved to local time; the others are taken as local wall-clock time.
  if (hasOffset) return QDateTime(d, t, QTimeZone(offset)).toLocalTime();
  return QDateTime(d, t);
}

QVariant decodeIsoDateTime(const char* p, int len, Oid oid) {
  int y, mo, d;
  if (len < 10 || p[4] != '-' || p[7] != '-' || !digits(p, 4, y) || !digits(p + 5, 2, mo) ||
      !digits(p + 8, 2, d))
    return {};
  const QDate date(y, mo, d);
  QTime time(0, 0);
  int i = 10;
  // A space means a time follows, and a malformed time fails the whole value, unlike
  // decodeOtherDateTime, which keeps midnight.
  if (i < len && p[i] == ' ') {
    const int used = parseTime(p + i + 1, len - i - 1, time);
    if (used < 0) return {};
    i += 1 + used;
  }
  int offset = 0;
  // The offset is read only for timestamptz; for date and timestamp any trailing text is ignored.
  const bool hasOffset = oid == kTimestampTz && parseOffset(p + i, len - i, offset);
  return makeDateTime(date, time, hasOffset, offset);
}

// SQL / German styles: dd/mm/yyyy or mm/dd/yyyy or dd.mm.yyyy, then the time.
QVariant decodeOtherDateTime(const char* p, int len, Oid oid, bool dayFirst) {
  int a, b, y;
  // Only the separator at position 2 is checked; position 5 is skipped and the year is read from
  // position 6.
  if (len < 10 || !(p[2] == '/' || p[2] == '.' || p[2] == '-') || !digits(p, 2, a) ||
      !digits(p + 3, 2, b) || !digits(p + 6, 4, y))
    return {};
  // With dayFirst the first pair is the day and the second the month; otherwise the reverse.
  const QDate date = dayFirst ? QDate(y, b, a) : QDate(y, a, b);
  QTime time(0, 0);
  int i = 10;
  if (i < len && p[i] == ' ') {
    const int used = parseTime(p + i + 1, len - i - 1, time);
    if (used >= 0) i += 1 + used;
  }
  int offset = 0;
  bool hasOffset = false;
  if (oid == kTimestampTz) hasOffset = parseOffset(p + i, len - i, offset);
  return makeDateTime(date, time, hasOffset, offset);
}

}  // namespace

// A plain decimal ("-12.50") of at most 15 digits and 22 decimals: its
// digits and the power of ten are exact doubles, so one division gives the
// double nearest the value, as std::from_chars does, at a fraction of its
// cost. False for anything else (exponents, NaN, more digits).
bool decodeSimpleDecimal(const char* p, int len, double& out) {
  int i = 0;
  const bool negativo = len > 0 && p[0] == '-';
  if (negativo || (len > 0 && p[0] == '+')) ++i;
  uint64_t mantissa = 0;
  int digitos = 0, decimais = -1;
  for (; i < len; ++i) {
    const char c = p[i];
    if (c >= '0' && c <= '9') {
      // Leading zeros do not count toward the 15-digit limit, so 0.001 counts one digit.
      if (mantissa != 0 || c != '0') ++digitos;
      if (digitos > 15) return false;
      mantissa = mantissa * 10 + uint64_t(c - '0');
      if (decimais >= 0) ++decimais;
    } else if (c == '.' && decimais < 0) {
      decimais = 0;
    } else {
      return false;
    }
  }
  // Rejects more than 22 decimals and a text that is empty or only a minus sign; a lone point
  // passes and gives 0.
  if (decimais > 22 || (digitos == 0 && mantissa == 0 && len - (negativo ? 1 : 0) == 0)) return false;
  static constexpr double kPotencias[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  // Example: -12.50 gives mantissa 1250 with 2 decimals, so -1250 / 100 = -12.5.
  const double v = decimais > 0 ? double(mantissa) / kPotencias[decimais] : double(mantissa);
  out = negativo ? -v : v;
  return true;
}

QVariant decode(const char* text, int length, Oid oid, const QByteArray& dateStyle) {
  switch (oid) {
    case kBool:
      // The server writes bool as t or f, so only a leading t is true and empty text is false.
      return QVariant(length > 0 && text[0] == 't');
    case kInt2: case kInt4: case kInt8: case kOid: {
      qlonglong v = 0;
      // Text that from_chars cannot read leaves v at 0.
      std::from_chars(text, text + length, v);
      return QVariant(v);
    }
    case kFloat4: case kFloat8: case kNumeric: {
      double v = 0;
      if (decodeSimpleDecimal(text, length, v)) return QVariant(v);
      // Text outside the fast path, such as exponents, goes to from_chars, with strtod as the
      // fallback when that fails.
      const auto r = std::from_chars(text, text + length, v);
      if (r.ec != std::errc()) v = std::strtod(text, nullptr);
      return QVariant(v);
    }
    case kDate: case kTimestamp: case kTimestampTz: {
      QVariant v;
      // An empty or ISO DateStyle uses the yyyy-mm-dd reader; any other style uses the slash or
      // dot reader, day first when the style contains DMY.
      if (dateStyle.isEmpty() || dateStyle.startsWith("ISO"))
        v = decodeIsoDateTime(text, length, oid);
      else
        v = decodeOtherDateTime(text, length, oid, dateStyle.contains("DMY"));
      if (!v.isValid()) {  // infinity and other special values
        v = QVariant(QMetaType(QMetaType::QDateTime));
      }
      return v;
    }
    case kBytea: {
      size_t n = 0;
      // PQunescapeBytea returns memory owned by libpq, so the bytes are copied into a QByteArray
      // before PQfreemem releases it.
      unsigned char* raw = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &n);
      QByteArray bytes(reinterpret_cast<const char*>(raw), qsizetype(n));
      PQfreemem(raw);
      return QVariant(bytes);
    }
    default:
      // Every other OID, text types included, comes back as a QString decoded from UTF-8.
      return QVariant(QString::fromUtf8(text, length));
  }
}

}  // namespace morva::db::pg
