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
  // A text a little wider than its room (as when a wider font prints in
  // place of the report's own) is condensed to fit, down to this share of
  // its width; a wider one is cut or broken.
  static constexpr double kMostCondensed = 0.8;

  explicit TextMetrics(const QFont& font);

  // The font as painted (hinting off).
  const QFont& font() const { return m_font; }
  double ascent() const { return m_ascent; }
  double height() const { return m_height; }
  double lineSpacing() const { return m_lineSpacing; }
  double width(const QString& text) const { return m_fm.horizontalAdvance(text) * m_mmPerDot; }

  // The longest start of text that is at most `width` wide.
  QString truncate(const QString& text, double width) const;
  // Breaks text into lines at most `width` wide, at word boundaries; line
  // breaks in the text ("\n", "\r\n") always break. A word wider than the
  // line stays whole on a line of its own when condensing lets it fit (such a
  // line is wider than `width`), else it breaks inside. Blank text gives no
  // line.
  void wrap(const QString& text, double width, QStringList& lines) const;

private:
  QFont m_font;
  QFontMetricsF m_fm;
  double m_mmPerDot;
  double m_ascent, m_height, m_lineSpacing;
};

// The family a report prints a family with. Reports print the same on every
// machine: the office families they are designed with (Arial, Times New
// Roman, Courier New) print with the Liberation family of the same widths
// (Liberation Sans, Serif, Mono), which the set-up installs; any other
// family is kept as the caller set it.
QString reportFamily(const QString& family);

// The same font with the settings every report font gets: its family as
// above, a style hint that leads the fall-back to a font of the same kind
// should the family be missing, no hinting, kerning.
QFont reportFont(const QFont& font);

}  // namespace morva::report
