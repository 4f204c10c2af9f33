/*
 * Formats a double through a display format of up to three ';'-separated sections. parse turns one
 * section into literal prefix and suffix, a grouping flag and digit counts. render rounds to
 * maxDec decimals, trims optional zeros, pads integer digits and inserts the locale's separators.
 * formatFloat chooses the section and the sign.
 */
#include "platform/i18n/NumberFormat.h"

#include <QStringList>

#include <cmath>

#include "platform/db/DisplayFormat.h"
#include "platform/i18n/LanguageDispatcher.h"

namespace morva::i18n {

namespace {

struct Pattern {
  QString prefix, suffix;
  bool grouping = false;
  int minInt = 0;   // integer digits always shown
  int minDec = 0;   // decimals always shown
  int maxDec = 0;   // decimals shown at most
  bool hasDigits = false;
};

Pattern parse(const QString& section) {
  Pattern p;
  bool seenDigit = false, afterPoint = false, seenZeroInt = false;
  int intPlaces = 0;
  QString* literal = &p.prefix;
  QChar quote;
  for (QChar c : section) {
    if (!quote.isNull()) {
      if (c == quote) quote = QChar();
      else *literal += c;
      continue;
    }
    if (c == u'\'' || c == u'"') {
      quote = c;
    } else if (c == u'0' || c == u'#') {
      seenDigit = true;
      literal = &p.suffix;
      if (afterPoint) {
        ++p.maxDec;
        // A '0' after the point makes every decimal up to it mandatory, so ".#0" gives minDec 2.
        if (c == u'0') p.minDec = p.maxDec;
      } else {
        // A '#' before the first integer '0' adds no place, so "#,##0.00" gives minInt 1.
        if (c == u'0') seenZeroInt = true;
        if (seenZeroInt) ++intPlaces;
      }
    } else if (c == u'.' && !afterPoint) {
      afterPoint = true;
      literal = &p.suffix;
    } else if (c == u',') {
      p.grouping = true;
    } else {
      *literal += c;
    }
  }
  p.minInt = intPlaces;
  p.hasDigits = seenDigit;
  return p;
}

QString render(const Pattern& p, double magnitude, const QLocale& locale, const QString& sign = {}) {
  if (!p.hasDigits) return p.prefix + p.suffix;
  QString digits = QString::number(magnitude, 'f', p.maxDec);  // C conventions: "1234.50"
  QString intPart = digits, decPart;
  if (const int dot = digits.indexOf(u'.'); dot >= 0) {
    intPart = digits.left(dot);
    decPart = digits.mid(dot + 1);
  }
  while (decPart.size() > p.minDec && decPart.endsWith(u'0')) decPart.chop(1);
  // Example: 0.5 in "#.##" gives "0.50", decPart "5", an empty intPart, and so ",5" in Portuguese.
  if (intPart == QLatin1String("0") && p.minInt == 0) intPart.clear();
  while (intPart.size() < p.minInt) intPart.prepend(u'0');
  if (p.grouping) intPart = db::groupThousands(intPart, locale);
  QString number = intPart;
  if (!decPart.isEmpty()) number += locale.decimalPoint() + decPart;
  return p.prefix + sign + number + p.suffix;
}

}  // namespace

QString formatFloat(const QString& format, double value, const QLocale& locale) {
  if (std::isnan(value) || std::isinf(value)) {
    QLocale l = locale;
    return l.toString(value);
  }
  // A blank format gives up to 15 significant digits without group separators.
  if (format.trimmed().isEmpty()) {
    QLocale l = locale;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(value, 'g', 15);
  }
  const QStringList parts = db::maskSections(format);
  const Pattern positive = parse(parts.value(0));
  // Which section: a value that shows as zero in the positive format takes the
  // zero section when there is one.
  const bool roundsToZero = std::round(std::fabs(value) * std::pow(10.0, positive.maxDec)) == 0.0;
  // Example: -0.004 in ",0.00" scales to 0.4 and rounds to 0, so it takes a non-empty zero
  // section; without one it prints unsigned as 0,00.
  if (roundsToZero && parts.size() >= 3 && !parts[2].isEmpty()) return render(parse(parts[2]), 0.0, locale);
  // A negative section receives the positive magnitude and carries its own sign text, such as
  // parentheses.
  if (value < 0 && parts.size() >= 2 && !parts[1].isEmpty()) return render(parse(parts[1]), -value, locale);
  // Without a negative section the minus sign goes right before the digits.
  const QString sign = (value < 0 && !roundsToZero) ? QStringLiteral("-") : QString();
  return render(positive, std::fabs(value), locale, sign);
}

QString formatFloat(const QString& format, double value) {
  return formatFloat(format, value, activeLocale());
}

}  // namespace morva::i18n
