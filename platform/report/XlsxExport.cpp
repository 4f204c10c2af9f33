// Document::exportXlsx: the detail rows as a spreadsheet (libxlsxwriter).
#include <xlsxwriter.h>

#include <QFileInfo>
#include <QHash>

#include "platform/db/DisplayFormat.h"
#include "platform/report/Document.h"
#include "platform/report/Report.h"

namespace morva::report {

namespace {

// Empty text gives an empty string, so an empty "" pair never enters the format code; inner double
// quotes are escaped with a backslash.
QString quoted(const QString& literal) {
  if (literal.isEmpty()) return {};
  QString s = literal;
  s.replace(u'"', QStringLiteral("\\\""));
  return u'"' + s + u'"';
}

// One section of a number mask (",0.00", "Total:,0", "##,###,###,##0.00")
// in the spreadsheet's own notation; literal text stays literal.
QString numberSection(const QString& mask) {
  QString before, after;
  int intZeros = 0;
  QString decimals;
  bool grouping = false, seenDigits = false, inDecimals = false, done = false;
  // A single pass sorts the characters. Text before the first digit character, quoted or not, goes
  // to `before`. The digit characters 0 # . , build the number. The first other character after
  // them ends the number, and from then on everything, later digit characters included, goes to
  // `after`.
  for (int i = 0; i < mask.size(); ++i) {
    const QChar c = mask[i];
    if (c == u'"' || c == u'\'') {
      const int end = mask.indexOf(c, i + 1);
      const QString lit = mask.mid(i + 1, (end < 0 ? mask.size() : end) - i - 1);
      (seenDigits ? after : before) += lit;
      if (seenDigits) done = true;
      // An unclosed quote takes the rest of the mask as literal text and ends the loop.
      i = end < 0 ? int(mask.size()) : end;
      continue;
    }
    const bool digitChar = c == u'0' || c == u'#' || c == u'.' || c == u',';
    if (digitChar && !done) {
      seenDigits = true;
      // Only zeros before the decimal point are counted, so a leading '#' is dropped; after the
      // point every 0 or # is kept in its place.
      if (c == u',') grouping = true;
      else if (c == u'.') inDecimals = true;
      else if (inDecimals) decimals += c;
      else if (c == u'0') ++intZeros;
      continue;
    }
    if (seenDigits) {
      done = true;
      after += c;
    } else {
      before += c;
    }
  }
  // A section without digit characters becomes quoted text alone, and an empty section becomes
  // empty.
  if (!seenDigits) return quoted(before);
  QString digits = intZeros == 0 ? QStringLiteral("#") : QString(intZeros, u'0');
  // Grouping rebuilds the integer part: ",0.00" and "##,###,###,##0.00" both give "#,##0.00";
  // ",000" gives "#,000"; "Total:,0" gives "\"Total:\"#,##0".
  if (grouping) digits = (intZeros <= 1 ? QStringLiteral("#,##") : QStringLiteral("#,")) + (intZeros == 0 ? QStringLiteral("0") : digits);
  if (!decimals.isEmpty()) digits += u'.' + decimals;
  return quoted(before) + digits + quoted(after);
}

QString numberFormat(const QString& mask) {
  if (mask.isEmpty()) return QStringLiteral("General");
  QStringList out;
  // Sections split on ';' are converted one by one and joined again in the same order.
  for (const QString& section : mask.split(u';')) out << numberSection(section);
  return out.join(u';');
}

// A date mask (d m y h n s, quoted text) in the spreadsheet's notation.
QString dateFormat(const QString& mask) {
  QString out;
  for (int i = 0; i < mask.size(); ++i) {
    const QChar c = mask[i];
    if (c == u'"' || c == u'\'') {
      const int end = mask.indexOf(c, i + 1);
      out += quoted(mask.mid(i + 1, (end < 0 ? mask.size() : end) - i - 1));
      i = end < 0 ? int(mask.size()) : end;
      continue;
    }
    const QChar l = c.toLower();
    // Minutes 'n' become 'm', since the spreadsheet notation writes minutes with the same letter
    // as months; the other date letters are lowercased.
    if (l == u'n') out += u'm';  // minutes
    else if (l == u'd' || l == u'm' || l == u'y' || l == u'h' || l == u's') out += l;
    else if (mask.mid(i, 5).compare(QStringLiteral("am/pm"), Qt::CaseInsensitive) == 0) {
      out += QStringLiteral("AM/PM");
      // With the loop's own increment this skips all five characters of "am/pm".
      i += 4;
    } else if (c == u'/' || c == u':' || c == u' ' || c == u'-' || c == u'.' || c == u',') {
      out += c;
    } else {
      // Any other character is quoted on its own, e.g. 'T' becomes "\"T\"".
      out += quoted(QString(c));
    }
  }
  return out;
}

QString sheetName(const QString& title) {
  QString s = title;
  // Characters that a sheet name cannot hold become spaces; the name is cut to 31 characters, and
  // an empty result falls back to a fixed name.
  for (QChar bad : {u'[', u']', u':', u'*', u'?', u'/', u'\\'}) s.replace(bad, u' ');
  s = s.trimmed().left(31).trimmed();
  return s.isEmpty() ? QStringLiteral("Relatorio") : s;
}

}  // namespace

// Header captions go in bold on row 0 and each detail row follows from row 1, each column with its
// own number or date format. ReportError is thrown when the workbook cannot be created, a sheet
// cannot be added, or the file cannot be written on close.
void Document::exportXlsx(const QString& path) const {
  const QString fileName = QFileInfo(path).fileName();
  lxw_workbook_options options{};
  options.constant_memory = LXW_FALSE;
  lxw_workbook* wb = workbook_new_opt(path.toLocal8Bit().constData(), &options);
  if (!wb) throw ReportError(Report::tr("Não foi possível gravar o arquivo %1.").arg(fileName));
  const QByteArray name = sheetName(m_title).toUtf8();
  lxw_worksheet* ws = workbook_add_worksheet(wb, name.constData());
  if (!ws) {
    // The workbook is closed before throwing so that libxlsxwriter frees it.
    workbook_close(wb);
    throw ReportError(Report::tr("Não foi possível gravar o arquivo %1.").arg(fileName));
  }

  lxw_format* bold = workbook_add_format(wb);
  format_set_bold(bold);

  const int ncols = int(m_table.columns.size());
  // A column without a format code keeps a null entry and its cells use the default format.
  std::vector<lxw_format*> formats(ncols, nullptr);
  // Columns with the same code share one format object, so the workbook holds one format for each
  // distinct code.
  QHash<QString, lxw_format*> byCode;
  for (int c = 0; c < ncols; ++c) {
    const DetailTable::Column& col = m_table.columns[c];
    QString code;
    if (col.numeric) {
      code = numberFormat(col.mask);
    } else if (col.dateTime) {
      QString mask = col.mask;
      if (mask.isEmpty()) {
        // An empty date mask takes the short date format, and a time is added when any QDateTime
        // in the column is not at midnight; the first such value ends the scan.
        mask = db::shortDateFormat();
        for (const QVariantList& row : m_table.rows)
          if (c < row.size() && row[c].typeId() == QMetaType::QDateTime && row[c].toDateTime().time() != QTime(0, 0)) {
            mask += QStringLiteral(" hh:nn:ss");
            break;
          }
      }
      code = dateFormat(mask);
    }
    if (code.isEmpty()) continue;
    // The reference inserts a null entry on the first lookup, so each format is created exactly
    // once.
    lxw_format*& f = byCode[code];
    if (!f) {
      f = workbook_add_format(wb);
      format_set_num_format(f, code.toUtf8().constData());
    }
    formats[c] = f;
  }

  for (int c = 0; c < ncols; ++c) {
    const QString& caption = m_table.columns[c].caption;
    worksheet_write_string(ws, 0, lxw_col_t(c), caption.toUtf8().constData(), bold);
    // The column width follows the caption length with a minimum of 10, e.g. a 20-character
    // caption gives 26.
    worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), std::max(10.0, caption.size() * 1.2 + 2), nullptr);
  }

  lxw_row_t r = 1;
  for (const QVariantList& row : m_table.rows) {
    // Cells beyond either the column count or the row's length are skipped, and null values leave
    // the cell empty.
    for (int c = 0; c < ncols && c < row.size(); ++c) {
      const QVariant& v = row[c];
      if (v.isNull()) continue;
      switch (v.typeId()) {
        case QMetaType::Double:
        case QMetaType::Int:
        case QMetaType::LongLong:
          worksheet_write_number(ws, r, lxw_col_t(c), v.toDouble(), formats[c]);
          break;
        case QMetaType::QDateTime: {
          const QDateTime dt = v.toDateTime();
          // Milliseconds are carried as a fraction of the seconds.
          lxw_datetime x{dt.date().year(), dt.date().month(), dt.date().day(), dt.time().hour(), dt.time().minute(),
                         dt.time().second() + dt.time().msec() / 1000.0};
          worksheet_write_datetime(ws, r, lxw_col_t(c), &x, formats[c]);
          break;
        }
        default: {
          const QString s = v.toString();
          // Other types are written as unformatted text, and empty strings are not written at all.
          if (!s.isEmpty()) worksheet_write_string(ws, r, lxw_col_t(c), s.toUtf8().constData(), nullptr);
          break;
        }
      }
    }
    // The row counter advances even for a row with nothing written, so sheet rows stay aligned
    // with the table rows.
    ++r;
  }

  // Closing writes the file, and the library's error text is appended to the message.
  const lxw_error err = workbook_close(wb);
  if (err != LXW_NO_ERROR)
    throw ReportError(Report::tr("Não foi possível gravar o arquivo %1.").arg(fileName) + u' ' +
                      QString::fromUtf8(lxw_strerror(err)));
}

}  // namespace morva::report
