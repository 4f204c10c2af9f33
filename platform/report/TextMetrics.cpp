/*
 * Measures report text in millimetres against one fixed-resolution image rather than the screen,
 * so sizes do not depend on the display. reportFont maps common family names onto the Liberation
 * families, turns hinting off and kerning on. The constructor measures with that font and converts
 * ascent, height and line spacing from dots to millimetres. truncate and wrap both work in dots,
 * dividing the width in millimetres by m_mmPerDot, and warnIfSubstituted reports a font the
 * machine lacks.
 */
#include "platform/report/TextMetrics.h"

#include <QFontInfo>
#include <QImage>
#include <QMutex>
#include <QSet>
#include <QTextLayout>

namespace morva::report {

namespace {
QPaintDevice* referenceDevice() {
  // Built once on first use; dots per metre is kReferenceDpi divided by 0.0254 metres per inch.
  static QImage device = [] {
    QImage img(1, 1, QImage::Format_RGB32);
    const int dpm = qRound(TextMetrics::kReferenceDpi / 0.0254);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    return img;
  }();
  return &device;
}

struct FamilyOfReports {
  const char* asked;   // as a report may ask for it
  const char* prints;  // what prints
  QFont::StyleHint kind;
};

// The one table of family names reports print with.
constexpr FamilyOfReports kFamilies[] = {
    {"Arial", "Liberation Sans", QFont::SansSerif},
    {"Times New Roman", "Liberation Serif", QFont::Serif},
    {"Courier New", "Liberation Mono", QFont::TypeWriter},
    {"Liberation Sans", "Liberation Sans", QFont::SansSerif},
    {"Liberation Serif", "Liberation Serif", QFont::Serif},
    {"Liberation Mono", "Liberation Mono", QFont::TypeWriter},
};

// The match ignores case; a family missing from the table gives null, and reportFont then leaves
// that family as it is.
const FamilyOfReports* familyOfReports(const QString& family) {
  for (const FamilyOfReports& f : kFamilies)
    if (family.compare(QLatin1StringView(f.asked), Qt::CaseInsensitive) == 0) return &f;
  return nullptr;
}

// Says once per family when the machine lacks a report font and another
// prints in its place (texts wider than their elements are condensed then).
void warnIfSubstituted(const QFont& font) {
  static QMutex mutex;
  static QSet<QString> told;
  const QString asked = font.family();
  const QString got = QFontInfo(font).family();
  // Compares the family asked for with the one actually resolved; the mutex guards the set, so
  // each missing family warns once even across threads.
  if (got.compare(asked, Qt::CaseInsensitive) == 0) return;
  QMutexLocker lock(&mutex);
  if (told.contains(asked)) return;
  told.insert(asked);
  qWarning("morva: the report font %s is not installed%s; printing with %s", qPrintable(asked),
           familyOfReports(asked) ? " (scripts/deps.sh installs it)" : "", qPrintable(got));
}

}  // namespace

QString reportFamily(const QString& family) {
  const FamilyOfReports* f = familyOfReports(family);
  return f ? QString::fromLatin1(f->prints) : family;
}

QFont reportFont(const QFont& font) {
  QFont f = font;
  if (const FamilyOfReports* known = familyOfReports(f.family())) {
    f.setFamily(QString::fromLatin1(known->prints));
    f.setStyleHint(known->kind, f.styleStrategy());
  }
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setKerning(true);
  return f;
}

TextMetrics::TextMetrics(const QFont& font)
    : m_font(reportFont(font)), m_fm(m_font, referenceDevice()), m_mmPerDot(25.4 / kReferenceDpi) {
  warnIfSubstituted(m_font);
  m_ascent = m_fm.ascent() * m_mmPerDot;
  m_height = m_fm.height() * m_mmPerDot;
  m_lineSpacing = m_fm.lineSpacing() * m_mmPerDot;
}

QString TextMetrics::truncate(const QString& text, double width) const {
  if (width <= 0) return {};
  const double dots = width / m_mmPerDot;
  int lo = 0, hi = int(text.size());
  // The midpoint rounds up so that lo always moves; for "abcd" where "ab" fits and "abc" does not,
  // the search goes lo=2, then hi=2, and returns "ab".
  while (lo < hi) {  // the largest n with width(left(n)) <= dots
    const int mid = (lo + hi + 1) / 2;
    if (m_fm.horizontalAdvance(text.left(mid)) <= dots) lo = mid;
    else hi = mid - 1;
  }
  return text.left(lo);
}

void TextMetrics::wrap(const QString& text, double width, QStringList& lines) const {
  lines.clear();
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(u'\r', u'\n');
  while (t.endsWith(u'\n') || t.endsWith(u' ')) t.chop(1);
  if (t.trimmed().isEmpty()) return;
  // At least one dot, so a zero or negative width still lays out.
  const double dots = std::max(1.0, width / m_mmPerDot);
  // Lays text out in lines of `dots`, appending them to `lines`.
  const auto layOut = [&](const QString& text, QTextOption::WrapMode mode, const auto& addLine) {
    QTextOption option;
    option.setWrapMode(mode);
    QTextLayout layout(text, m_font, referenceDevice());
    layout.setTextOption(option);
    layout.beginLayout();
    for (;;) {
      QTextLine line = layout.createLine();
      if (!line.isValid()) break;
      line.setLineWidth(dots);
      QString s = text.mid(line.textStart(), line.textLength());
      while (s.endsWith(u' ')) s.chop(1);
      addLine(s);
    }
    layout.endLayout();
  };
  const auto keep = [&](const QString& s) { lines << s; };
  for (const QString& p : t.split(u'\n')) {
    // An empty paragraph, such as one between two newlines, keeps a blank line.
    if (p.isEmpty()) {
      lines << QString();
      continue;
    }
    layOut(p, QTextOption::WordWrap, [&](const QString& s) {
      // Only a word alone on its line is wider than the line.
      if (m_fm.horizontalAdvance(s) * kMostCondensed <= dots) lines << s;
      else layOut(s, QTextOption::WrapAtWordBoundaryOrAnywhere, keep);
    });
  }
}

}  // namespace morva::report
