#pragma once
// Display formats of numbers, written as the ERP writes them (",0.00",
// ",0.00000", "Total:,0", "#,##0.00;(#,##0.00);zero"):
//   0  a digit, always shown      #  a digit, shown when significant
//   .  the decimal point          ,  thousands separators on (anywhere)
//   a minus sign, without a negative section, goes right before the digits
//   ;  separates the formats of positive, negative and zero values
//   '...' or "..."  literal text; any other character is literal too.
// The separators are those of the locale: 1.234,50 in Portuguese.
#include <QLocale>
#include <QString>

namespace morva::i18n {

QString formatFloat(const QString& format, double value, const QLocale& locale);
// In the conventions of the module's active language.
QString formatFloat(const QString& format, double value);

}  // namespace morva::i18n
