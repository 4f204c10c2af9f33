/*
 * Turns numbers and dates into display text by masks and parses the short date form back. A number
 * mask has up to three ';'-separated sections (positive, negative, zero); formatNumber picks one
 * and formatSection renders it, where '0' is a forced digit, '#' an optional digit, ',' turns on
 * grouping, '.' marks the decimals, and quoted text is copied as is. Date masks use d, m, y, h, n,
 * s, z and am/pm, and an m right after an hour means minutes. The short date mask is process-wide
 * state shared by dateTimeText and parseShortDateTime.
 */
#include "platform/db/DisplayFormat.h"

#include <QStringList>

#include <cmath>

namespace morva::db {

namespace {

QString g_shortDate = QStringLiteral("dd/mm/yyyy");

// Drops the quote characters and keeps what they enclose; a quote that is never closed runs to the
// end.
QString literal(const QString& part) {
  QString out;
  QChar quote;
  for (QChar c : part) {
    if (!quote.isNull()) {
      if (c == quote)
        quote = QChar();
      else
        out += c;
    } else if (c == u'\'' || c == u'"') {
      quote = c;
    } else {
      out += c;
    }
  }
  return out;
}

QString formatSection(double value, const QString& mask, const QLocale& locale) {
  // Locate the digit placeholders (outside quotes).
  qsizetype first = -1, last = -1;
  QChar quote;
  for (qsizetype i = 0; i < mask.size(); ++i) {
    const QChar c = mask[i];
    if (!quote.isNull()) {
      if (c == quote) quote = QChar();
      continue;
    }
    if (c == u'\'' || c == u'"') {
      quote = c;
      continue;
    }
    // ',' and '.' count as placeholders only after the first digit placeholder or when another
    // placeholder follows them. The run ends at the first other character outside quotes. Example:
    // in "R$ #,##0.00", the run starts at '#'.
    if (c == u'0' || c == u'#' || ((c == u',' || c == u'.') && first >= 0) ||
        ((c == u',' || c == u'.') && i + 1 < mask.size() &&
         (mask[i + 1] == u'0' || mask[i + 1] == u'#' || mask[i + 1] == u',' || mask[i + 1] == u'.'))) {
      if (first < 0) first = i;
      last = i;
    } else if (first >= 0) {
      break;
    }
  }
  if (first < 0) return literal(mask);
  const QString digitsPart = mask.mid(first, last - first + 1);
  const QString prefix = literal(mask.left(first));
  const QString suffix = literal(mask.mid(last + 1));

  const bool grouping = digitsPart.contains(u',');
  const qsizetype dot = digitsPart.indexOf(u'.');
  const QString intPart = dot < 0 ? digitsPart : digitsPart.left(dot);
  const QString fracPart = dot < 0 ? QString() : digitsPart.mid(dot + 1);
  const int minInt = int(intPart.count(u'0'));
  const int minFrac = int(fracPart.count(u'0'));
  const int maxFrac = minFrac + int(fracPart.count(u'#'));

  // Example: "#,##0.0#" and 1234.5 give maxFrac 2, minFrac 1 and minInt 1. The text "1234.50" has
  // its trailing zero cut to fraction "5", and with grouping the result is "1,234.5" in the C
  // locale.
  const double scaled = std::round(std::fabs(value) * std::pow(10.0, maxFrac)) / std::pow(10.0, maxFrac);
  QString text = QString::number(scaled, 'f', maxFrac);  // C locale: digits and '.'
  QString ip = text.section(u'.', 0, 0);
  QString fp = maxFrac > 0 ? text.section(u'.', 1, 1) : QString();
  while (fp.size() > minFrac && fp.endsWith(u'0')) fp.chop(1);
  // With no '0' before the point, a zero integer part is left out. Example: "#.##" and 0.5 give
  // ".5".
  if (ip == u"0" && minInt == 0) ip.clear();
  while (ip.size() < minInt) ip.prepend(u'0');
  if (grouping) ip = groupThousands(ip, locale);
  QString out = ip;
  if (!fp.isEmpty()) out += locale.decimalPoint() + fp;
  // When both parts end up empty (such as "#" and 0.4), "0" is shown rather than nothing.
  if (out.isEmpty()) out = QStringLiteral("0");
  return prefix + out + suffix;
}

}  // namespace

QStringList maskSections(const QString& mask) {
  QStringList out;
  QString cur;
  QChar quote;
  // A ';' inside quotes stays in its section, and the quotes are kept so that literal() can strip
  // them later.
  for (QChar c : mask) {
    if (!quote.isNull()) {
      if (c == quote) quote = QChar();
      cur += c;
    } else if (c == u'\'' || c == u'"') {
      quote = c;
      cur += c;
    } else if (c == u';') {
      out << cur;
      cur.clear();
    } else {
      cur += c;
    }
  }
  out << cur;
  return out;
}

QString groupThousands(const QString& digits, const QLocale& locale) {
  const qsizetype n = digits.size();
  // Example: "1234567" with ',' as the separator gives "1,234,567"; three digits or fewer are
  // returned unchanged.
  if (n <= 3) return digits;
  const QString sep = locale.groupSeparator();
  QString grouped;
  for (qsizetype i = 0; i < n; ++i) {
    grouped += digits[i];
    const qsizetype rest = n - i - 1;
    if (rest > 0 && rest % 3 == 0) grouped += sep;
  }
  return grouped;
}

QString formatNumber(double value, const QString& mask, const QLocale& locale) {
  if (mask.isEmpty()) {
    // With no mask, the shortest round-trip text is used. Exponent forms are returned untouched;
    // otherwise '.' becomes the locale's decimal point.
    QString s = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (s.contains(u'e')) return s;
    s.replace(u'.', locale.decimalPoint());
    return s;
  }
  const QStringList parts = maskSections(mask);
  // The zero and negative sections apply only when present and non-empty; otherwise the positive
  // section is used.
  if (value == 0 && parts.size() >= 3 && !parts[2].isEmpty()) return formatSection(0, parts[2], locale);
  if (value < 0 && parts.size() >= 2 && !parts[1].isEmpty()) return formatSection(value, parts[1], locale);
  QString s = formatSection(value, parts[0], locale);
  // A negative value shown through the positive section gets its sign, unless
  // it rounds to zero.
  if (value < 0) {
    // Example: mask "0" and -0.4 give "0", which has no nonzero digit, so no minus sign is added.
    bool nonZero = false;
    for (QChar c : s)
      if (c.isDigit() && c != u'0') nonZero = true;
    if (nonZero) s.prepend(locale.negativeSign());
  }
  return s;
}

QString formatDateTime(const QDateTime& value, const QString& mask, const QLocale& locale) {
  if (!value.isValid()) return {};
  const QDate d = value.date();
  const QTime t = value.time();
  QString out;
  const QString m = mask;
  const qsizetype n = m.size();
  bool lastWasHour = false;
  auto run = [&](qsizetype i, QChar c) {
    qsizetype j = i;
    while (j < n && m[j].toLower() == c) ++j;
    return j - i;
  };
  for (qsizetype i = 0; i < n;) {
    const QChar c = m[i];
    const QChar lc = c.toLower();
    // Quoted text is copied without its quotes; an unclosed quote takes the rest of the mask.
    if (c == u'"' || c == u'\'') {
      const qsizetype close = m.indexOf(c, i + 1);
      out += m.mid(i + 1, (close < 0 ? n : close) - i - 1);
      i = close < 0 ? n : close + 1;
      continue;
    }
    if (m.mid(i, 5).compare(u"am/pm", Qt::CaseInsensitive) == 0) {
      out += t.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm");
      i += 5;
      continue;
    }
    // Runs are counted case-insensitively, so "DD" and "dd" both mean a padded day.
    const qsizetype len = run(i, lc);
    switch (lc.unicode()) {
      case 'd':
        if (len == 1) out += QString::number(d.day());
        else if (len == 2) out += QString::number(d.day()).rightJustified(2, u'0');
        else if (len == 3) out += locale.dayName(d.dayOfWeek(), QLocale::ShortFormat);
        else out += locale.dayName(d.dayOfWeek(), QLocale::LongFormat);
        lastWasHour = false;
        break;
      case 'm':
        // Only ':' or ' ' keep lastWasHour set, so in "hh:mm" the m means minutes while in "mm/dd"
        // it means the month.
        if (lastWasHour && len <= 2) {
          out += len == 1 ? QString::number(t.minute()) : QString::number(t.minute()).rightJustified(2, u'0');
        } else if (len == 1) out += QString::number(d.month());
        else if (len == 2) out += QString::number(d.month()).rightJustified(2, u'0');
        else if (len == 3) out += locale.monthName(d.month(), QLocale::ShortFormat);
        else out += locale.monthName(d.month(), QLocale::LongFormat);
        lastWasHour = false;
        break;
      case 'y':
        // Two letters or fewer give the year modulo 100, padded to two digits; more give the full
        // year, padded to four.
        out += len <= 2 ? QString::number(d.year() % 100).rightJustified(2, u'0')
                        : QString::number(d.year()).rightJustified(4, u'0');
        lastWasHour = false;
        break;
      case 'h': {
        int h = t.hour();
        // An am/pm anywhere in the mask switches to 12-hour display. Example: hour 0 shows as 12
        // and hour 13 as 1.
        if (m.indexOf(QStringLiteral("am/pm"), 0, Qt::CaseInsensitive) >= 0) h = h % 12 == 0 ? 12 : h % 12;
        out += len == 1 ? QString::number(h) : QString::number(h).rightJustified(2, u'0');
        lastWasHour = true;
        break;
      }
      case 'n':
        out += len == 1 ? QString::number(t.minute()) : QString::number(t.minute()).rightJustified(2, u'0');
        lastWasHour = false;
        break;
      case 's':
        out += len == 1 ? QString::number(t.second()) : QString::number(t.second()).rightJustified(2, u'0');
        lastWasHour = false;
        break;
      case 'z':
        out += len < 3 ? QString::number(t.msec()) : QString::number(t.msec()).rightJustified(3, u'0');
        lastWasHour = false;
        break;
      default:
        // Any other character is copied as many times as it repeats.
        out += QString(len, c);
        if (c != u':' && c != u' ') lastWasHour = false;
        break;
    }
    i += len;
  }
  return out;
}

QString shortDateFormat() { return g_shortDate; }
void setShortDateFormat(const QString& mask) { g_shortDate = mask; }

QString dateTimeText(const QDateTime& value) {
  if (!value.isValid()) return {};
  QString s = formatDateTime(value, g_shortDate, QLocale::c());
  // A time of exactly midnight shows as the date alone.
  if (value.time() != QTime(0, 0)) s += u' ' + formatDateTime(value, QStringLiteral("hh:nn:ss"), QLocale::c());
  return s;
}

QDateTime parseShortDateTime(const QString& text) {
  const QString s = text.trimmed();
  QString fmt = g_shortDate;
  // Qt's date letters use MM for months and mm for minutes, so "dd/mm/yyyy" becomes "dd/MM/yyyy".
  fmt.replace(QStringLiteral("mm"), QStringLiteral("MM"));  // months, in Qt's letters
  // Tries with seconds, then with minutes only, then the date alone; the first valid parse wins,
  // and no match gives an invalid QDateTime.
  for (const QString& f : {QString(fmt + QStringLiteral(" HH:mm:ss")), QString(fmt + QStringLiteral(" HH:mm")), fmt}) {
    const QDateTime dt = QDateTime::fromString(s, f);
    if (dt.isValid()) return dt;
  }
  return {};
}

}  // namespace morva::db
