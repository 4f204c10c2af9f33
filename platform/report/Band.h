#pragma once
// Bands: horizontal strips of a report page, each printed at its moment
// (every page, once, per row, at a group break ...), holding elements.
// Heights and positions in millimetres (see Elements.h).
#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

#include "platform/report/Elements.h"

namespace morva::db {
class Query;
}

namespace morva::report {

class Report;
class SubDetail;

enum class BandType {
  PageHeader,      // top of every page
  Title,           // once, on the first page, under the page header
  ColumnHeader,    // every page, under the page header (and the title)
  GroupHeader,     // when the group's field changes, before the first row of the group
  Detail,          // once per row of the report's data set
  GroupFooter,     // after the last row of a group
  SubDetailHeader, // before the rows of a sub-detail
  SubDetail,       // once per row of a sub-detail's data set
  SubDetailFooter, // after the rows of a sub-detail
  Child,           // right after the band it belongs to
  Summary,         // once, after the last row
  PageFooter,      // bottom of every page
};

class Band : public QObject {
  Q_OBJECT
public:
  Band(BandType type, const QString& name, double height, QObject* parent);

  BandType type() const { return m_type; }
  Report* report() const;

  // Design height; growing elements make a printed band taller.
  double height() const { return m_height; }
  void setHeight(double mm) { m_height = mm; }

  // A disabled band never prints (nor what follows it).
  bool isEnabled() const { return m_enabled; }
  void setEnabled(bool on) { m_enabled = on; }

  // A coloured strip under the band's elements (grey bands); invalid = none.
  QColor backgroundColor() const { return m_background; }
  void setBackgroundColor(const QColor& c) { m_background = c; }
  // Lines along the band's edges (width in mm; 0 = none).
  struct Frame {
    bool top = false, bottom = false, left = false, right = false;
    double width = 0.2;
    QColor color = Qt::black;
  };
  Frame frame() const { return m_frame; }
  void setFrame(const Frame& f) { m_frame = f; }

  // Starts a new page before the band unless the page holds nothing yet but
  // its headers.
  bool forceNewPage() const { return m_forceNewPage; }
  void setForceNewPage(bool on) { m_forceNewPage = on; }

  // The data set data texts read from unless they name their own: the
  // sub-detail's for sub-detail bands, else the report's.
  db::Query* dataSet() const;

  // Run right before the band prints; setting `print` to false skips the band
  // this time (and the child bands and sub-details that follow it). Handlers
  // may change texts, visibility, positions and the band's height.
  std::function<void(Band& band, bool& print)> beforePrint;
  // Run right after the band printed.
  std::function<void(Band& band)> afterPrint;

  // --- elements (printed in the order added) --------------------------------
  Label* addLabel(const QString& name, const QRectF& rect, const QString& text = {});
  DataText* addDataText(const QString& name, const QRectF& rect, const QString& field, const QString& mask = {});
  // A data text that wraps its value and grows with it.
  DataText* addMemo(const QString& name, const QRectF& rect, const QString& field);
  SystemData* addSystemData(const QString& name, const QRectF& rect, SystemData::Data data,
                            const QString& text = {});
  Image* addImage(const QString& name, const QRectF& rect, const QImage& image = {});
  Shape* addShape(const QString& name, const QRectF& rect, Shape::Type type);
  const QList<Element*>& elements() const { return m_elements; }
  Element* element(const QString& name) const;
  // Removes and frees an element of this band.
  void removeElement(Element* element);

  // --- what follows the band ------------------------------------------------
  // Child bands and sub-details print right after this band, in the order
  // they were added.
  Band* addChildBand(const QString& name, double height);
  SubDetail* addSubDetail(const QString& name, db::Query* dataSet);
  struct Follower {
    Band* child = nullptr;
    SubDetail* subDetail = nullptr;
  };
  const std::vector<Follower>& followers() const { return m_followers; }

private:
  friend class Element;
  void adopt(Element* e);
  void forget(Element* e) { m_elements.removeOne(e); }

  BandType m_type;
  double m_height;
  bool m_enabled = true;
  QColor m_background;
  Frame m_frame;
  bool m_forceNewPage = false;
  QList<Element*> m_elements;
  std::vector<Follower> m_followers;
};

// The rows of another data set printed under a band (master-detail): a header
// band, one detail band per row and a footer band. Bind the data set to the
// master with Query::setMasterSource, or reopen it in a handler of the band
// the sub-detail follows.
class SubDetail : public QObject {
  Q_OBJECT
public:
  SubDetail(const QString& name, db::Query* dataSet, QObject* parent);

  db::Query* dataSet() const { return m_dataSet.data(); }
  void setDataSet(db::Query* dataSet) { m_dataSet = dataSet; }

  // Made on first use.
  Band* header(double height = -1);
  Band* detail(double height = -1);
  Band* footer(double height = -1);
  Band* headerBand() const { return m_header; }
  Band* detailBand() const { return m_detail; }
  Band* footerBand() const { return m_footer; }

  // Without rows: nothing prints when false; when true (the default) the
  // header, the detail band once (its data texts empty) and the footer print.
  bool printIfEmpty() const { return m_printIfEmpty; }
  void setPrintIfEmpty(bool on) { m_printIfEmpty = on; }

private:
  QPointer<db::Query> m_dataSet;
  Band* m_header = nullptr;
  Band* m_detail = nullptr;
  Band* m_footer = nullptr;
  bool m_printIfEmpty = true;
};

// A group of consecutive rows of the report's data set with the same value of
// a field. Groups nest in the order they are added (the first is the outermost).
class Group : public QObject {
  Q_OBJECT
public:
  Group(const QString& name, const QString& fieldName, QObject* parent);

  QString fieldName() const { return m_field; }
  void setFieldName(const QString& field) { m_field = field; }

  Band* header(double height = -1);
  Band* footer(double height = -1);
  Band* headerBand() const { return m_header; }
  Band* footerBand() const { return m_footer; }

  // Every group starts on a new page (the first one too, unless the page
  // holds nothing but headers).
  bool forceNewPage() const { return m_forceNewPage; }
  void setForceNewPage(bool on) { m_forceNewPage = on; }

private:
  QString m_field;
  Band* m_header = nullptr;
  Band* m_footer = nullptr;
  bool m_forceNewPage = false;
};

}  // namespace morva::report
