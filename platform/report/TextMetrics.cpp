#include "platform/report/TextMetrics.h"

#include <QImage>
#include <QTextLayout>

namespace morva::report {

namespace {
QPaintDevice* referenceDevice() {
  static QImage device = [] {
    QImage img(1, 1, QImage::Format_RGB32);
    const int dpm = qRound(TextMetrics::kReferenceDpi / 0.0254);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    return img;
  }();
  return &device;
}
}  // namespace

QFont reportFont(const QFont& font) {
  QFont f = font;
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setKerning(true);
  return f;
}

TextMetrics::TextMetrics(const QFont& font)
    : m_font(reportFont(font)), m_fm(m_font, referenceDevice()), m_mmPerDot(25.4 / kReferenceDpi) {
  m_ascent = m_fm.ascent() * m_mmPerDot;
  m_height = m_fm.height() * m_mmPerDot;
  m_lineSpacing = m_fm.lineSpacing() * m_mmPerDot;
}

QString TextMetrics::truncate(const QString& text, double width) const {
  if (width <= 0) return {};
  const double dots = width / m_mmPerDot;
  int lo = 0, hi = int(text.size());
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
  const double dots = std::max(1.0, width / m_mmPerDot);
  const QStringList paragraphs = t.split(u'\n');
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  for (const QString& p : paragraphs) {
    if (p.isEmpty()) {
      lines << QString();
      continue;
    }
    QTextLayout layout(p, m_font, referenceDevice());
    layout.setTextOption(option);
    layout.beginLayout();
    for (;;) {
      QTextLine line = layout.createLine();
      if (!line.isValid()) break;
      line.setLineWidth(dots);
      QString s = p.mid(line.textStart(), line.textLength());
      while (s.endsWith(u' ')) s.chop(1);
      lines << s;
    }
    layout.endLayout();
  }
}

}  // namespace morva::report
