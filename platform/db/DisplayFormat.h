#pragma once
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace morva::db {

// Number masks in the ERP's style: "0" a digit always shown, "#" a digit when
// significant, "," anywhere in the digits turns on thousands grouping, "." the
// decimal point; other characters (and text in quotes) are printed as they are
// ("Total:,0", ",0.00%"). Up to three sections separated by ';' serve positive,
// negative and zero values. Separators come from the locale (Portuguese:
// 1.234,50). An empty mask prints the shortest exact form.
QString formatNumber(double value, const QString& mask, const QLocale& locale = QLocale());

// The sections of a number mask: split at ';' outside quotes.
QStringList maskSections(const QString& mask);
// Integer digits with the locale's group separator before every third digit
// from the right ("1234567" -> "1.234.567" in Portuguese).
QString groupThousands(const QString& digits, const QLocale& locale);

// Date masks in the ERP's style: d dd ddd dddd, m mm mmm mmmm (minutes when
// right after an hour), yy yyyy, h hh, n nn (minutes), s ss, z zzz, am/pm;
// '/' and ':' print as themselves; quoted text is literal.
QString formatDateTime(const QDateTime& value, const QString& mask, const QLocale& locale = QLocale());

// The short date format used whenever a date becomes text without a mask
// (the module sets "dd/mm/yyyy" at start-up; that is also the default).
QString shortDateFormat();
void setShortDateFormat(const QString& mask);

// A date as text without a mask: the short date format, plus " hh:nn:ss" when
// the time of day is not midnight.
QString dateTimeText(const QDateTime& value);
// The other way round: a text in the short date format, optionally followed
// by " hh:nn:ss" or " hh:nn" (blanks around it ignored); invalid otherwise.
QDateTime parseShortDateTime(const QString& text);

}  // namespace morva::db
