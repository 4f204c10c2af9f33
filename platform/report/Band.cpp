/*
 * Builds the tree of report bands. A band records the child bands and sub-details that follow it.
 * Report and data-set lookups walk the QObject parent chain, so a band's position in the tree
 * decides which data it reads. SubDetail and Group make their bands lazily through one helper and
 * return the same band on each later call.
 */
#include "platform/report/Band.h"

#include "platform/db/Query.h"
#include "platform/report/Report.h"

namespace morva::report {

Band::Band(BandType type, const QString& name, double height, QObject* parent)
    : QObject(parent), m_type(type), m_height(height < 0 ? 0 : height) {
  setObjectName(name);
}

Report* Band::report() const {
  for (QObject* p = parent(); p; p = p->parent())
    if (auto* r = qobject_cast<Report*>(p)) return r;
  return nullptr;
}

db::Query* Band::dataSet() const {
  for (QObject* p = parent(); p; p = p->parent()) {
    // The nearest SubDetail or Report up the chain wins. A sub-detail band, and any child band
    // under it, therefore reads the sub-detail's data set.
    if (auto* s = qobject_cast<SubDetail*>(p)) return s->dataSet();
    if (auto* r = qobject_cast<Report*>(p)) return r->dataSet();
  }
  return nullptr;
}

void Band::adopt(Element* e) { m_elements.append(e); }

Label* Band::addLabel(const QString& name, const QRectF& rect, const QString& text) {
  return new Label(this, name, rect, text);
}

DataText* Band::addDataText(const QString& name, const QRectF& rect, const QString& field, const QString& mask) {
  return new DataText(this, name, rect, field, mask);
}

DataText* Band::addMemo(const QString& name, const QRectF& rect, const QString& field) {
  auto* d = new DataText(this, name, rect, field);
  d->setGrows(true);
  return d;
}

SystemData* Band::addSystemData(const QString& name, const QRectF& rect, SystemData::Data data,
                                const QString& text) {
  return new SystemData(this, name, rect, data, text);
}

Image* Band::addImage(const QString& name, const QRectF& rect, const QImage& image) {
  return new Image(this, name, rect, image);
}

Shape* Band::addShape(const QString& name, const QRectF& rect, Shape::Type type) {
  return new Shape(this, name, rect, type);
}

// Returns the first element added with that name, or nullptr.
Element* Band::element(const QString& name) const {
  for (Element* e : m_elements)
    if (e->objectName() == name) return e;
  return nullptr;
}

void Band::removeElement(Element* element) {
  // Null pointers and elements of other bands are ignored.
  if (!element || !m_elements.contains(element)) return;
  delete element;  // leaves the list in its destructor
}

Band* Band::addChildBand(const QString& name, double height) {
  // The child is a QObject child of this band, so its report and data-set lookups pass through
  // this band.
  auto* b = new Band(BandType::Child, name, height, this);
  m_followers.push_back({b, nullptr});
  return b;
}

SubDetail* Band::addSubDetail(const QString& name, db::Query* dataSet) {
  auto* s = new SubDetail(name, dataSet, this);
  m_followers.push_back({nullptr, s});
  return s;
}

SubDetail::SubDetail(const QString& name, db::Query* dataSet, QObject* parent) : QObject(parent), m_dataSet(dataSet) {
  setObjectName(name);
}

namespace {
// The first call creates the band. Later calls return it and change its height only for values of
// 0 or more, so header() after header(12) keeps 12.
Band* make(Band*& slot, BandType type, const QString& name, double height, QObject* parent) {
  if (!slot) slot = new Band(type, name, height, parent);
  else if (height >= 0) slot->setHeight(height);
  return slot;
}
}  // namespace

Band* SubDetail::header(double height) {
  return make(m_header, BandType::SubDetailHeader, objectName() + QStringLiteral("_Header"), height, this);
}
Band* SubDetail::detail(double height) {
  return make(m_detail, BandType::SubDetail, objectName() + QStringLiteral("_Detail"), height, this);
}
Band* SubDetail::footer(double height) {
  return make(m_footer, BandType::SubDetailFooter, objectName() + QStringLiteral("_Footer"), height, this);
}

Group::Group(const QString& name, const QString& fieldName, QObject* parent) : QObject(parent), m_field(fieldName) {
  setObjectName(name);
}

Band* Group::header(double height) {
  return make(m_header, BandType::GroupHeader, objectName() + QStringLiteral("_Header"), height, this);
}
Band* Group::footer(double height) {
  return make(m_footer, BandType::GroupFooter, objectName() + QStringLiteral("_Footer"), height, this);
}

}  // namespace morva::report
