#pragma once
// The printable elements of a report band: texts (labels, data fields,
// memos, system data), pictures and shapes.
//
// Units: every position, size and line width is in millimetres. Positions are
// relative to the top-left corner of the band the element belongs to; a band
// starts at the page's left margin and is as wide as the page between the
// margins. Font sizes are in points, as usual.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>

#include "platform/db/Query.h"

namespace morva::report {

class Band;

class Element : public QObject {
  Q_OBJECT
public:
  enum class Kind { Label, DataText, SystemData, Image, Shape };

  ~Element() override;

  Kind kind() const { return m_kind; }
  Band* band() const;

  QRectF geometry() const { return m_rect; }
  void setGeometry(const QRectF& rect) { m_rect = rect; }
  double left() const { return m_rect.left(); }
  double top() const { return m_rect.top(); }
  double width() const { return m_rect.width(); }
  double height() const { return m_rect.height(); }
  void setLeft(double mm) { m_rect.moveLeft(mm); }
  void setTop(double mm) { m_rect.moveTop(mm); }
  void setWidth(double mm) { m_rect.setWidth(mm); }
  void setHeight(double mm) { m_rect.setHeight(mm); }
  void moveBy(double dx, double dy) { m_rect.translate(dx, dy); }

  // A hidden element prints nothing (band handlers switch elements on and off).
  bool isVisible() const { return m_visible; }
  void setVisible(bool visible) { m_visible = visible; }

  // Places the element against the band instead of at `left`: Qt::AlignLeft,
  // Qt::AlignRight or Qt::AlignHCenter keep its width; Qt::AlignJustify makes
  // it as wide as the band. Zero (the default) keeps `left`.
  Qt::Alignment alignToBand() const { return m_alignToBand; }
  void setAlignToBand(Qt::Alignment a) { m_alignToBand = a; }

  // The element's bottom follows the band's final height (boxes and column
  // lines in bands that grow).
  bool stretchToBandHeight() const { return m_stretchToBand; }
  void setStretchToBandHeight(bool on) { m_stretchToBand = on; }

  // A number free for the report's own use (markers such as "loaded once").
  int tag() const { return m_tag; }
  void setTag(int tag) { m_tag = tag; }

protected:
  Element(Kind kind, Band* band, const QString& name, const QRectF& rect);

private:
  Kind m_kind;
  QRectF m_rect;
  bool m_visible = true;
  Qt::Alignment m_alignToBand = {};
  bool m_stretchToBand = false;
  int m_tag = 0;
};

// What every text element shares.
class TextElement : public Element {
  Q_OBJECT
public:
  QFont font() const { return m_font; }
  void setFont(const QFont& font) { m_font = font; }
  void setBold(bool bold) { m_font.setBold(bold); }
  void setFontSize(double points) { m_font.setPointSizeF(points); }

  QColor color() const { return m_color; }
  void setColor(const QColor& color) { m_color = color; }
  // An invalid colour (the default) is transparent.
  QColor background() const { return m_background; }
  void setBackground(const QColor& color) { m_background = color; }

  // Horizontal (left, right, centre) and vertical (top, centre, bottom)
  // placement of the text inside the element. Default: left and top.
  Qt::Alignment alignment() const { return m_alignment; }
  void setAlignment(Qt::Alignment a) { m_alignment = a; }

  // Long texts break into lines at word boundaries (line breaks in the text
  // always start a new line when wrapping is on).
  bool wordWrap() const { return m_wordWrap; }
  void setWordWrap(bool on) { m_wordWrap = on; }
  // The element (and its band) grows with its text; it never shrinks below
  // its design height. A growing element wraps its text.
  bool grows() const { return m_grows; }
  void setGrows(bool on) {
    m_grows = on;
    if (on) m_wordWrap = true;
  }

  // A single-line text wider than its element is condensed to the element's
  // width when that takes at most a fifth off it (as when a font wider than
  // the report's own prints in its place), else cut at the element's edge,
  // unless the element sizes itself to its text: then the text runs past the
  // edge away from its alignment (left-aligned to the right, right-aligned to
  // the left, centred both ways). Numbers are never cut.
  bool autoSize() const { return m_autoSize; }
  void setAutoSize(bool on) { m_autoSize = on; }

  // Space between the element's left and right edges and its text.
  double padding() const { return m_padding; }
  void setPadding(double mm) { m_padding = mm; }
  // A frame around the element (line width in mm; 0 = none).
  double frameWidth() const { return m_frameWidth; }
  void setFrameWidth(double mm) { m_frameWidth = mm; }

protected:
  TextElement(Kind kind, Band* band, const QString& name, const QRectF& rect);

private:
  QFont m_font;
  QColor m_color = Qt::black;
  QColor m_background;
  Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignTop;
  bool m_wordWrap = false;
  bool m_grows = false;
  bool m_autoSize = false;
  double m_padding = 0.5;
  double m_frameWidth = 0;
};

// A fixed text (band handlers may change it before the band prints).
class Label : public TextElement {
  Q_OBJECT
public:
  Label(Band* band, const QString& name, const QRectF& rect, const QString& text = {});
  QString text() const { return m_text; }
  void setText(const QString& text) { m_text = text; }

private:
  QString m_text;
};

// The value of a field of the band's data set (or of a data set of its own),
// written with a display mask: numbers ",0.00", ",0.00000", "Total:,0",
// "##,###,###,##0.00"; dates "dd/mm/yyyy", "dd/mm/yyyy hh:nn". Without a mask
// the field's own display format applies. A memo is a growing data text.
class DataText : public TextElement {
  Q_OBJECT
public:
  DataText(Band* band, const QString& name, const QRectF& rect, const QString& fieldName, const QString& mask = {});

  QString fieldName() const { return m_field; }
  void setFieldName(const QString& field) { m_field = field; }
  QString mask() const { return m_mask; }
  void setMask(const QString& mask) { m_mask = mask; }
  // The data set the field is read from; none (the default) means the band's.
  db::Query* dataSet() const { return m_dataSet.data(); }
  void setDataSet(db::Query* dataSet);
  // A text put before and after the value (not printed when the value is empty).
  QString prefix() const { return m_prefix; }
  void setPrefix(const QString& text) { m_prefix = text; }

private:
  QString m_field;
  QString m_mask;
  QString m_prefix;
  QPointer<db::Query> m_dataSet;
};

// Data the report knows by itself.
class SystemData : public TextElement {
  Q_OBJECT
public:
  enum Data {
    Date,              // print date (mask, default the short date format)
    Time,              // print time (mask, default "hh:nn:ss")
    DateTime,          // print date and time (mask, default short date + " hh:nn:ss")
    PageNumber,        // "3"
    PageCount,         // "7"
    PageNumberOfCount, // "3 de 7"
    DetailNumber,      // running count of the band's data-set rows (1, 2, ...)
    ReportTitle,       // the report's title
  };
  SystemData(Band* band, const QString& name, const QRectF& rect, Data data, const QString& text = {});

  Data data() const { return m_data; }
  void setData(Data d) { m_data = d; }
  // Printed before the value ("Página: ").
  QString text() const { return m_text; }
  void setText(const QString& text) { m_text = text; }
  QString mask() const { return m_mask; }
  void setMask(const QString& mask) { m_mask = mask; }

private:
  Data m_data;
  QString m_text;
  QString m_mask;
};

class Image : public Element {
  Q_OBJECT
public:
  enum Scaling {
    Fit,      // as large as the element allows, keeping the picture's proportions
    Stretch,  // fills the element
  };
  Image(Band* band, const QString& name, const QRectF& rect, const QImage& image = {});

  QImage image() const { return m_image; }
  void setImage(const QImage& image) { m_image = image; }
  Scaling scaling() const { return m_scaling; }
  void setScaling(Scaling s) { m_scaling = s; }
  // With Fit: centred in the element (else at its top-left corner).
  bool center() const { return m_center; }
  void setCenter(bool on) { m_center = on; }

private:
  QImage m_image;
  Scaling m_scaling = Fit;
  bool m_center = false;
};

class Shape : public Element {
  Q_OBJECT
public:
  enum Type {
    HorizontalLine,  // across the element, at its vertical centre
    VerticalLine,    // down the element, at its horizontal centre
    Rectangle,       // its outline (and fill)
    TopLine,         // along its top edge
    BottomLine,      // along its bottom edge
  };
  Shape(Band* band, const QString& name, const QRectF& rect, Type type);

  Type type() const { return m_type; }
  void setType(Type t) { m_type = t; }
  QColor lineColor() const { return m_lineColor; }
  void setLineColor(const QColor& c) { m_lineColor = c; }
  // Line width in mm; 0 draws no outline.
  double lineWidth() const { return m_lineWidth; }
  void setLineWidth(double mm) { m_lineWidth = mm; }
  // Rectangles only; an invalid colour (the default) leaves them empty.
  QColor fill() const { return m_fill; }
  void setFill(const QColor& c) { m_fill = c; }

private:
  Type m_type;
  QColor m_lineColor = Qt::black;
  double m_lineWidth = 0.2;
  QColor m_fill;
};

// The font elements start with: Liberation Sans (the widths of Arial) 8 pt.
// Whatever family an element is given, it prints as reportFamily() says
// (TextMetrics.h).
QFont defaultFont();

}  // namespace morva::report
