#pragma once
// Text measured the same way for every output: fonts are resolved at a fixed
// reference resolution without hinting, and lengths come back in millimetres.
// Lines are broken once, when the report is generated, so the preview, the
// printer and the PDF show the same lines on the same pages.
#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QStringList>

namespace morva::report {

class TextMetrics {
public:
  // Dots per inch of the reference device (that of the PDF output, too).
  static constexpr double kReferenceDpi = 1200.0;

  explicit TextMetrics(const QFont& font);

  // The font as painted (hinting off).
  const QFont& font() const { return m_font; }
  double ascent() const { return m_ascent; }
  double height() const { return m_height; }
  double lineSpacing() const { return m_lineSpacing; }
  double width(const QString& text) const { return m_fm.horizontalAdvance(text) * m_mmPerDot; }

  // The longest start of text that is at most `width` wide.
  QString truncate(const QString& text, double width) const;
  // Breaks text into lines at most `width` wide, at word boundaries (inside a
  // word only when the word alone is wider); line breaks in the text ("\n",
  // "\r\n") always break. Blank text gives no line.
  void wrap(const QString& text, double width, QStringList& lines) const;

private:
  QFont m_font;
  QFontMetricsF m_fm;
  double m_mmPerDot;
  double m_ascent, m_height, m_lineSpacing;
};

// The same font with the settings every report font gets.
QFont reportFont(const QFont& font);

}  // namespace morva::report
