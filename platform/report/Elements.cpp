/*
 * Constructs report elements and ties each one to its band. An element becomes a QObject child of
 * its band and is registered through adopt(); on destruction it deregisters through forget() while
 * that band still exists. Every text element starts from the default font returned here.
 */
#include "platform/report/Elements.h"

#include "platform/db/Query.h"
#include "platform/report/Band.h"

namespace morva::report {

QFont defaultFont() {
  // The style hint lets font matching fall back to some sans-serif face when this family is not
  // installed.
  QFont f(QStringLiteral("Liberation Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPointSizeF(8);
  return f;
}

Element::Element(Kind kind, Band* band, const QString& name, const QRectF& rect)
    : QObject(band), m_kind(kind), m_rect(rect) {
  setObjectName(name);
  // A null band is accepted; the element then has no parent and is not registered anywhere.
  if (band) band->adopt(this);
}

Element::~Element() {
  // While a band is being destroyed its children go after it: the cast fails then.
  if (Band* b = band()) b->forget(this);
}

// Null when the element has no parent or its parent is not a Band.
Band* Element::band() const { return qobject_cast<Band*>(parent()); }

TextElement::TextElement(Kind kind, Band* band, const QString& name, const QRectF& rect)
    : Element(kind, band, name, rect), m_font(defaultFont()) {}

Label::Label(Band* band, const QString& name, const QRectF& rect, const QString& text)
    : TextElement(Kind::Label, band, name, rect), m_text(text) {}

DataText::DataText(Band* band, const QString& name, const QRectF& rect, const QString& fieldName,
                   const QString& mask)
    : TextElement(Kind::DataText, band, name, rect), m_field(fieldName), m_mask(mask) {}

// The pointer is held in a QPointer, so it reads as null once the query is destroyed.
void DataText::setDataSet(db::Query* dataSet) { m_dataSet = dataSet; }

SystemData::SystemData(Band* band, const QString& name, const QRectF& rect, Data data, const QString& text)
    : TextElement(Kind::SystemData, band, name, rect), m_data(data), m_text(text) {}

Image::Image(Band* band, const QString& name, const QRectF& rect, const QImage& image)
    : Element(Kind::Image, band, name, rect), m_image(image) {}

Shape::Shape(Band* band, const QString& name, const QRectF& rect, Type type)
    : Element(Kind::Shape, band, name, rect), m_type(type) {}

}  // namespace morva::report
