/*
 * Turns a report's bands, groups and data set into a Document; each generation builds a fresh
 * Document through one ReportRun. The run walks the data set row by row: group headers from the
 * break level, then the detail band, then group footers, and finally the summary. Each body band
 * is laid out into items relative to its own top-left corner, then placed on the current page,
 * moved to a fresh page or split across pages. startPage and finishPage print the page header,
 * title, column header and page footer at fixed places. When recording is on, every printed detail
 * band also adds a typed row to the spreadsheet table.
 */
#include "platform/report/Report.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPrinter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include "platform/db/DisplayFormat.h"
#include "platform/db/Query.h"
#include "platform/report/TextMetrics.h"

namespace morva::report {

namespace {
// A tolerance for sums of millimetre heights, so a band that fits exactly is not pushed to the
// next page by rounding.
constexpr double kEps = 1e-6;

// The data set a data text prints from: its own, else its band's.
db::Query* dataSetOf(const DataText* d, const Band* band) { return d->dataSet() ? d->dataSet() : band->dataSet(); }
}  // namespace

// ---------------------------------------------------------------------------
// Report
// ---------------------------------------------------------------------------

Report::Report(QObject* parent) : QObject(parent) {}
Report::~Report() = default;

double Report::pageWidth() const {
  // In landscape the two sides swap: A4, 210 × 297 mm, gives a pageWidth of 297 and a pageHeight
  // of 210.
  const QSizeF s = QPageSize(m_pageSize).size(QPageSize::Millimeter);
  return isLandscape() ? s.height() : s.width();
}

double Report::pageHeight() const {
  const QSizeF s = QPageSize(m_pageSize).size(QPageSize::Millimeter);
  return isLandscape() ? s.width() : s.height();
}

Band* Report::findBand(BandType type) const {
  for (Band* b : m_singleBands)
    if (b->type() == type) return b;
  return nullptr;
}

// Each type has at most one band. An existing band is returned, and its height changes only when
// height is 0 or more. The names array is indexed by the BandType value, so its order must follow
// the enum's order.
Band* Report::band(BandType type, double height) {
  if (Band* b = findBand(type)) {
    if (height >= 0) b->setHeight(height);
    return b;
  }
  static const char* names[] = {"PageHeader", "Title", "ColumnHeader", "GroupHeader", "Detail", "GroupFooter",
                                "SubDetailHeader", "SubDetail", "SubDetailFooter", "Child", "Summary", "PageFooter"};
  auto* b = new Band(type, QString::fromLatin1(names[int(type)]), height, this);
  m_singleBands.push_back(b);
  return b;
}

void Report::setBandName(Band* band, const QString& name) {
  // Only bands belonging to this report are renamed.
  if (band && band->report() == this) band->setObjectName(name);
}

Group* Report::addGroup(const QString& name, const QString& fieldName) {
  auto* g = new Group(name, fieldName, this);
  m_groups.push_back(g);
  return g;
}

// findChild searches recursively, so elements are found by object name through their bands, which
// are children of the report.
Element* Report::element(const QString& name) const { return findChild<Element*>(name); }

QDateTime Report::printDateTime() const {
  // Once a generation has set the run time, that time is returned from then on, so every page of a
  // run shows the same moment.
  return m_runTime.isValid() ? m_runTime : QDateTime::currentDateTime();
}

std::shared_ptr<Document> Report::prepare() { return generate(false); }

// Every output generates a new document; only the spreadsheet export records detail rows.
void Report::print(QPrinter* printer) { generate(false)->print(printer); }

void Report::exportPdf(const QString& path) { generate(false)->exportPdf(path); }

void Report::exportXlsx(const QString& path) { generate(true)->exportXlsx(path); }

// ---------------------------------------------------------------------------
// One generation
// ---------------------------------------------------------------------------

class ReportRun {
public:
  ReportRun(Report& report, Document& doc, bool record) : R(report), D(doc), m_record(record) {}
  void run();

private:
  struct Layout {
    double height = 0;
    std::vector<PageItem> items;  // relative to the band's top-left corner
  };
  // Caches the last font seen for one element and its index into the run's metrics and the
  // document's fonts.
  struct FontSlot {
    QFont font;
    int index = -1;
  };

  // pages
  void startPage();
  void finishPage();
  // Body height on a page that shows only the page header and column header; place uses it to
  // decide whether moving a band to a new page helps.
  double freshBodyHeight() const { return m_bodyBottom - m_bodyTopFresh; }

  // bands
  bool printBody(Band* band);
  void printFixed(Band* band, double atY);
  void printSubDetail(SubDetail* sub);
  bool runBefore(Band* band);
  void layout(Band* band, Layout& out);
  void place(Layout& l);
  void put(const std::vector<PageItem>& items, double y);

  // texts
  int fontIndex(const TextElement* e);
  QString textOf(const TextElement* e, const Band* band, PageItem::Deferred& deferred);
  QString dataText(const DataText* d, const db::Field* f);
  void addText(const TextElement* e, const QRectF& r, const QString& text, PageItem::Deferred deferred,
               bool numeric, std::vector<PageItem>& out, double& neededHeight);
  // The field a data text prints, from its own data set or else its band's:
  // null while that data set is not on a row; ReportError when it has no such
  // field.
  db::Field* field(const DataText* d, const Band* band);

  // detail rows for spreadsheets
  void record(Band* detail);
  void setUpTable(Band* detail);

  int breakLevel(db::Query* q, int rowA, int rowB) const;

  Report& R;
  Document& D;
  bool m_record;
  // Millimetres. m_y is where the next band starts on the current page.
  double m_left = 0, m_top = 0, m_bandWidth = 0, m_pageH = 0;
  double m_y = 0;
  double m_bodyBottom = 0;
  double m_bodyTop = 0;
  double m_bodyTopFresh = 0;
  bool m_bodyPrinted = false;
  bool m_pageOpen = false;
  // Current row number, from 1, of each data set. DetailNumber and the spreadsheet read it; 0
  // means a data set without rows.
  QHash<const db::Query*, int> m_detailNo;
  QHash<const TextElement*, FontSlot> m_fontOf;
  // Maps a font key to its index into m_metrics, which is also its index into the document's
  // fonts.
  QHash<QString, int> m_fontByKey;
  std::vector<TextMetrics> m_metrics;
  // Maps a QImage cache key to its index in the document's images, so a picture repeated on many
  // bands is stored once.
  QHash<qint64, int> m_imageByKey;
  // Field index in the main data set of each group's field, in group order (outermost first).
  std::vector<int> m_groupFields;
  std::vector<const Element*> m_tableElements;
  bool m_tableReady = false;
  // Buffer reused for the lines of every wrapped text.
  QStringList m_wrapped;
};

std::shared_ptr<Document> Report::generate(bool recordDetailRows) {
  // A handler that starts a generation during a run gets this error instead of re-entering.
  if (m_running) throw ReportError(tr("O relatório já está sendo gerado."));
  auto doc = std::make_shared<Document>();
  doc->m_pageSize = QSizeF(pageWidth(), pageHeight());
  doc->m_pageSizeId = m_pageSize;
  doc->m_orientation = m_orientation;
  doc->m_title = m_title;

  // Sets up the run state, and its destructor clears m_running even when the run throws. The run
  // time keeps only hours, minutes and seconds, dropping milliseconds.
  struct Running {
    Report& r;
    explicit Running(Report& rep) : r(rep) {
      r.m_running = true;
      r.m_pageNumber = 0;
      r.m_detailNumber = 0;
      r.m_runTime = QDateTime::currentDateTime();
      r.m_runTime.setTime(QTime(r.m_runTime.time().hour(), r.m_runTime.time().minute(), r.m_runTime.time().second()));
    }
    ~Running() { r.m_running = false; }
  } running(*this);

  ReportRun(*this, *doc, recordDetailRows).run();
  // The stored document is replaced only when the run finishes without throwing.
  m_document = doc;
  return doc;
}

void ReportRun::run() {
  m_left = R.margins().left();
  m_top = R.margins().top();
  m_bandWidth = R.bandWidth();
  m_pageH = R.pageHeight();
  // Margins that leave no room raise the error before any page is made.
  if (m_bandWidth <= 0 || m_pageH - m_top - R.margins().bottom() <= 0)
    throw ReportError(Report::tr("As margens do relatório não deixam espaço na página."));

  // This handler runs after the page size and margins have been read for the run, so changes it
  // makes to them do not affect this run.
  if (R.beforePrint) R.beforePrint(R);

  db::Query* ds = R.dataSet();
  const int originalRow = ds && ds->isActive() ? ds->currentRow() : -1;
  // Puts the main data set back on the row it was on. A failure is swallowed because this
  // destructor may run while an exception is already unwinding.
  struct Restore {
    db::Query* q;
    int row;
    ~Restore() {
      if (q && q->isActive() && row >= 0 && row < q->recordCount() && q->currentRow() != row) {
        try {
          q->setCurrentRow(row);
        } catch (...) {
        }
      }
    }
  } restore{ds, originalRow};

  // Where the body starts on a page without the title.
  m_bodyTopFresh = m_top;
  // The title is left out because only the first page carries it.
  for (BandType t : {BandType::PageHeader, BandType::ColumnHeader})
    if (Band* b = R.findBand(t); b && b->isEnabled()) m_bodyTopFresh += b->height();

  startPage();

  Band* detail = R.findBand(BandType::Detail);
  const auto& groups = R.groups();
  if (!ds) {
    // Without a data set the detail band prints once, numbered 1.
    R.m_detailNumber = 1;
    printBody(detail);
  } else if (ds->isActive() && !ds->isEmpty()) {
    m_groupFields.clear();
    for (Group* g : groups) {
      // Group fields are resolved once, before the first row; an unknown field raises before
      // anything prints.
      db::Field* f = ds->findField(g->fieldName());
      if (!f)
        throw ReportError(Report::tr("O campo %1 não existe em %2.").arg(g->fieldName(), ds->objectName()));
      m_groupFields.push_back(f->index());
    }
    const int G = int(groups.size());
    for (int r = 0; r < ds->recordCount(); ++r) {
      ds->setCurrentRow(r);
      // The first row opens every group. A later row reopens groups from the outermost one whose
      // value changed. Example: with groups (state, city), a row whose city changes in the same
      // state gives 1, so only the city header prints.
      const int from = r == 0 ? 0 : breakLevel(ds, r - 1, r);
      for (int g = from; g < G; ++g) {
        // A new page is forced only when body bands are already on this page, so no blank page is
        // produced.
        if (groups[g]->forceNewPage() && m_bodyPrinted) {
          finishPage();
          startPage();
        }
        printBody(groups[g]->headerBand());
      }
      m_detailNo[ds] = r + 1;
      R.m_detailNumber = r + 1;
      printBody(detail);
      // The last row closes every group. Otherwise footers close from the innermost group out to
      // the break level with the next row.
      const int to = r + 1 >= ds->recordCount() ? 0 : breakLevel(ds, r, r + 1);
      for (int g = G - 1; g >= to; --g) printBody(groups[g]->footerBand());
    }
  }

  printBody(R.findBand(BandType::Summary));
  // Prints the last page's footer.
  finishPage();

  if (R.afterPrint) R.afterPrint(R);
}

int ReportRun::breakLevel(db::Query* q, int rowA, int rowB) const {
  // Returns the first group whose field differs between the two rows. Two nulls count as equal,
  // and null against a value differs. When all fields match, the group count is returned, which
  // means no break.
  for (int g = 0; g < int(m_groupFields.size()); ++g) {
    const QVariant a = q->value(rowA, m_groupFields[g]);
    const QVariant b = q->value(rowB, m_groupFields[g]);
    if (a.isNull() != b.isNull() || (!a.isNull() && a != b)) return g;
  }
  return int(m_groupFields.size());
}

// --- pages -------------------------------------------------------------------

void ReportRun::startPage() {
  D.m_pages.emplace_back();
  m_pageOpen = true;
  // The page number is the number of pages made so far.
  R.m_pageNumber = int(D.m_pages.size());
  m_y = m_top;
  m_bodyBottom = m_pageH - R.margins().bottom();
  // Room for the page footer is kept free below the body.
  if (Band* f = R.findBand(BandType::PageFooter); f && f->isEnabled()) m_bodyBottom -= f->height();

  // Disabled bands are skipped inside printFixed. Each band printed here moves m_y down below
  // itself.
  if (Band* h = R.findBand(BandType::PageHeader)) printFixed(h, m_y);
  if (D.m_pages.size() == 1)
    if (Band* t = R.findBand(BandType::Title)) printFixed(t, m_y);
  if (Band* c = R.findBand(BandType::ColumnHeader)) printFixed(c, m_y);
  // Where this page's body starts; place compares m_y with it to know whether anything already
  // sits below the headers.
  m_bodyTop = m_y;
  m_bodyPrinted = false;
}

void ReportRun::finishPage() {
  // Calling this twice does nothing, so place and run can both close a page.
  if (!m_pageOpen) return;
  // The footer goes in the space startPage reserved for it, whatever the body's height.
  if (Band* f = R.findBand(BandType::PageFooter)) printFixed(f, m_bodyBottom);
  m_pageOpen = false;
}

// Page headers and footers: printed where they belong, never moved or split.
void ReportRun::printFixed(Band* band, double atY) {
  if (!runBefore(band)) return;
  Layout l;
  layout(band, l);
  put(l.items, atY);
  // The footer does not move m_y.
  if (band->type() != BandType::PageFooter) m_y = atY + l.height;
  if (band->afterPrint) band->afterPrint(*band);
}

bool ReportRun::runBefore(Band* band) {
  // A null or disabled band, or one whose handler clears print, prints nothing, and its afterPrint
  // does not run.
  if (!band || !band->isEnabled()) return false;
  bool print = true;
  if (band->beforePrint) band->beforePrint(*band, print);
  return print;
}

bool ReportRun::printBody(Band* band) {
  if (!runBefore(band)) return false;
  // A band's own forced new page applies only when body bands are already on this page.
  if (band->forceNewPage() && m_bodyPrinted) {
    finishPage();
    startPage();
  }
  Layout l;
  layout(band, l);
  place(l);
  m_bodyPrinted = true;
  // Rows are recorded only for bands of Detail type, after they are placed, so handler changes
  // made before printing show in the spreadsheet.
  if (m_record && band->type() == BandType::Detail) record(band);
  if (band->afterPrint) band->afterPrint(*band);
  // Child bands and sub-details print right after their band, recursively, so a follower's own
  // followers print too.
  for (const Band::Follower& f : band->followers()) {
    if (f.child) printBody(f.child);
    else if (f.subDetail) printSubDetail(f.subDetail);
  }
  return true;
}

void ReportRun::printSubDetail(SubDetail* sub) {
  db::Query* q = sub->dataSet();
  // Empty means no data set, an inactive one or one without rows. With printIfEmpty, the header,
  // one detail band and the footer still print; DetailNumber prints blank because the row number
  // is 0.
  const bool empty = !q || !q->isActive() || q->isEmpty();
  if (empty && !sub->printIfEmpty()) return;
  printBody(sub->headerBand());
  if (empty) {
    if (q) m_detailNo[q] = 0;
    printBody(sub->detailBand());
  } else {
    const int original = q->currentRow();
    for (int r = 0; r < q->recordCount(); ++r) {
      q->setCurrentRow(r);
      m_detailNo[q] = r + 1;
      printBody(sub->detailBand());
    }
    // The sub-detail query is put back on the row it was on before the loop.
    if (q->isActive() && original >= 0 && original < q->recordCount()) q->setCurrentRow(original);
  }
  printBody(sub->footerBand());
}

// Puts a laid-out body band on the page: where it fits; on the next page when
// it fits there; split between pages when it is taller than a page.
void ReportRun::place(Layout& l) {
  // Fits in what is left of this page.
  if (l.height <= m_bodyBottom - m_y + kEps) {
    put(l.items, m_y);
    m_y += l.height;
    return;
  }
  // Moves to a fresh page only when this page already holds body bands; otherwise the band starts
  // the split here.
  if (l.height <= freshBodyHeight() + kEps && m_bodyPrinted) {
    finishPage();
    startPage();
    put(l.items, m_y);
    m_y += l.height;
    return;
  }
  // Taller than a page: as much as fits here, the rest on the next pages.
  for (int guard = 0; guard < 10000; ++guard) {
    const double avail = m_bodyBottom - m_y;
    if (l.height <= avail + kEps) {
      put(l.items, m_y);
      m_y += l.height;
      return;
    }
    double cut = std::max(0.0, avail);
    for (const PageItem& it : l.items)
      if (it.atomic && it.rect.top() < cut - kEps && it.rect.bottom() > cut + kEps) cut = std::min(cut, it.rect.top());
    bool force = false;
    // Nothing fits before the first atomic item.
    if (cut <= kEps) {
      // Something is already on this page under the headers, so the band starts again on a fresh
      // page.
      if (m_y > m_bodyTop + kEps) {  // nothing fits under what is already here
        finishPage();
        startPage();
        continue;
      }
      // A single item taller than the page: it goes here whole.
      cut = std::max(0.0, avail);
      // Force mode: every atomic item starting above the cut goes here whole, even past the body
      // bottom.
      force = true;
    }
    std::vector<PageItem> here, rest;
    for (const PageItem& it : l.items) {
      if (it.atomic) {
        // Atomic items go entirely to one side. Those moved on are shifted up by the cut so they
        // start at the next page's body top.
        if (it.rect.bottom() <= cut + kEps || (force && it.rect.top() < cut - kEps)) here.push_back(it);
        else {
          rest.push_back(it);
          rest.back().rect.translate(0, -cut);
        }
      } else {
        // Non-atomic items, such as lines and fills, are clipped at the cut, and their remainder
        // continues on the next page.
        if (it.rect.top() < cut - kEps) {
          here.push_back(it);
          if (it.rect.bottom() > cut) here.back().rect.setBottom(cut);
        }
        if (it.rect.bottom() > cut + kEps) {
          PageItem r = it;
          r.rect.setTop(std::max(it.rect.top(), cut));
          r.rect.translate(0, -cut);
          rest.push_back(r);
        }
      }
    }
    put(here, m_y);
    m_y += cut;
    l.items = std::move(rest);
    l.height -= cut;
    finishPage();
    startPage();
    // The new page counts as holding body content, because the rest of this band goes on it.
    m_bodyPrinted = true;
  }
}

void ReportRun::put(const std::vector<PageItem>& items, double y) {
  auto& page = D.m_pages.back().items;
  page.reserve(page.size() + items.size());
  for (const PageItem& it : items) {
    page.push_back(it);
    // Band-relative rectangles become page coordinates: shifted right by the left margin and down
    // to the band's top.
    page.back().rect.translate(m_left, y);
  }
}

// --- band layout ---------------------------------------------------------------

namespace {

QRectF placed(const Element* e, double bandWidth) {
  QRectF r = e->geometry();
  const Qt::Alignment a = e->alignToBand();
  // Justify wins over the other flags, then right, centre and left; no flag keeps the designed
  // position. Example: band 190 mm, element 40 mm aligned right → left 150.
  if (a & Qt::AlignJustify) {
    r.setLeft(0);
    r.setWidth(bandWidth);
  } else if (a & Qt::AlignRight) {
    r.moveLeft(bandWidth - r.width());
  } else if (a & Qt::AlignHCenter) {
    r.moveLeft((bandWidth - r.width()) / 2);
  } else if (a & Qt::AlignLeft) {
    r.moveLeft(0);
  }
  return r;
}

PageItem lineItem(const QPointF& a, const QPointF& b, double width, const QColor& color) {
  PageItem it;
  it.kind = PageItem::Line;
  // Lines and fills are not atomic, so a band split between pages can cut them at the page
  // boundary.
  it.atomic = false;
  it.rect = QRectF(a, b);
  it.lineWidth = float(width);
  it.color = color.rgba();
  return it;
}

PageItem fillItem(const QRectF& r, const QColor& color) {
  PageItem it;
  it.kind = PageItem::Fill;
  it.atomic = false;
  it.rect = r;
  it.color = color.rgba();
  return it;
}

void frameItems(const QRectF& r, double width, const QColor& color, bool top, bool bottom, bool left, bool right,
                std::vector<PageItem>& out) {
  // A width of 0 or less adds no lines.
  if (width <= 0) return;
  if (top) out.push_back(lineItem(r.topLeft(), r.topRight(), width, color));
  if (bottom) out.push_back(lineItem(r.bottomLeft(), r.bottomRight(), width, color));
  if (left) out.push_back(lineItem(r.topLeft(), r.bottomLeft(), width, color));
  if (right) out.push_back(lineItem(r.topRight(), r.bottomRight(), width, color));
}

}  // namespace

void ReportRun::layout(Band* band, Layout& out) {
  out.items.clear();
  // Starts at the design height and only grows, through growing texts.
  double height = band->height();
  std::vector<PageItem> body;
  body.reserve(band->elements().size() + 4);
  // Stores indexes rather than pointers, because body reallocates as items are added.
  std::vector<std::pair<size_t, const Element*>> stretched;  // items that follow the band's height

  for (const Element* e : band->elements()) {
    if (!e->isVisible()) continue;
    const QRectF r = placed(e, m_bandWidth);
    switch (e->kind()) {
      case Element::Kind::Label:
      case Element::Kind::DataText:
      case Element::Kind::SystemData: {
        auto* t = static_cast<const TextElement*>(e);
        PageItem::Deferred deferred = PageItem::None;
        bool numeric = false;
        QString text;
        if (e->kind() == Element::Kind::DataText) {
          auto* d = static_cast<const DataText*>(e);
          const db::Field* f = field(d, band);
          // Numeric fields are never cut or condensed when they are too wide (see addText).
          numeric = f && (f->dataType() == db::DataType::Integer || f->dataType() == db::DataType::Float);
          text = dataText(d, f);
        } else {
          text = textOf(t, band, deferred);
        }
        double needed = r.height();
        // Index of the background fill, if any, so it can be stretched when the text grows.
        const size_t first = body.size();
        if (t->background().isValid()) body.push_back(fillItem(r, t->background()));
        addText(t, r, text, deferred, numeric, body, needed);
        QRectF box = r;
        if (t->grows() && needed > r.height()) {
          box.setHeight(needed);
          if (t->background().isValid()) body[first].rect = box;
        }
        if (t->frameWidth() > 0) frameItems(box, t->frameWidth(), Qt::black, true, true, true, true, body);
        if (t->grows()) {
          // Keeps the gap below the element. Example: band 10 mm high, element bottom at 8 mm,
          // text grown to a bottom at 15 mm → band 17 mm.
          const double bottomGap = std::max(0.0, band->height() - r.bottom());
          height = std::max(height, box.bottom() + bottomGap);
        }
        break;
      }
      case Element::Kind::Image: {
        auto* im = static_cast<const Image*>(e);
        const QImage img = im->image();
        // A null picture or an empty rectangle adds nothing.
        if (img.isNull() || r.width() <= 0 || r.height() <= 0) break;
        QRectF target = r;
        if (im->scaling() == Image::Fit) {
          // Example: a 200 × 100 picture in a 40 × 30 mm element becomes 40 × 20 mm.
          QSizeF s = QSizeF(img.size()).scaled(r.size(), Qt::KeepAspectRatio);
          target = QRectF(r.topLeft(), s);
          if (im->center()) target.moveCenter(r.center());
        }
        int index;
        auto found = m_imageByKey.constFind(img.cacheKey());
        if (found != m_imageByKey.constEnd()) {
          index = *found;
        } else {
          index = int(D.m_images.size());
          D.m_images.push_back(img);
          m_imageByKey.insert(img.cacheKey(), index);
        }
        PageItem it;
        it.kind = PageItem::Picture;
        it.image = index;
        it.rect = target;
        body.push_back(it);
        break;
      }
      case Element::Kind::Shape: {
        auto* s = static_cast<const Shape*>(e);
        const size_t first = body.size();
        switch (s->type()) {
          case Shape::HorizontalLine:
            body.push_back(lineItem(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()),
                                    s->lineWidth(), s->lineColor()));
            break;
          case Shape::VerticalLine:
            body.push_back(lineItem(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()),
                                    s->lineWidth(), s->lineColor()));
            break;
          case Shape::TopLine:
            body.push_back(lineItem(r.topLeft(), r.topRight(), s->lineWidth(), s->lineColor()));
            break;
          case Shape::BottomLine:
            body.push_back(lineItem(r.bottomLeft(), r.bottomRight(), s->lineWidth(), s->lineColor()));
            break;
          case Shape::Rectangle:
            if (s->fill().isValid()) body.push_back(fillItem(r, s->fill()));
            frameItems(r, s->lineWidth(), s->lineColor(), true, true, true, true, body);
            break;
        }
        if (e->stretchToBandHeight())
          for (size_t i = first; i < body.size(); ++i) stretched.emplace_back(i, e);
        break;
      }
    }
  }

  // Shapes that follow the band's height.
  for (auto [i, e] : stretched) {
    PageItem& it = body[i];
    // The growth is the band's final height minus the element's designed bottom.
    const double grow = height - std::max(e->geometry().bottom(), 0.0);
    if (grow <= 0) continue;
    // Fills and vertical lines have their bottom extended. A horizontal line lying on the
    // element's bottom edge moves down. Other horizontal lines, such as top and centre lines, stay
    // where they are.
    if (it.kind == PageItem::Fill || it.rect.height() > 0) it.rect.setBottom(it.rect.bottom() + grow);
    else if (std::abs(it.rect.top() - e->geometry().bottom()) < kEps) it.rect.translate(0, grow);
  }

  out.height = height;
  // The band background comes first so it paints beneath the elements; the band frame comes last,
  // on top.
  if (band->backgroundColor().isValid())
    out.items.push_back(fillItem(QRectF(0, 0, m_bandWidth, height), band->backgroundColor()));
  out.items.insert(out.items.end(), std::make_move_iterator(body.begin()), std::make_move_iterator(body.end()));
  const Band::Frame f = band->frame();
  frameItems(QRectF(0, 0, m_bandWidth, height), f.width, f.color, f.top, f.bottom, f.left, f.right, out.items);
}

// --- texts ---------------------------------------------------------------------

int ReportRun::fontIndex(const TextElement* e) {
  FontSlot& slot = m_fontOf[e];
  const QFont font = e->font();
  // Cache hit: the element's font has not changed since it was last printed.
  if (slot.index >= 0 && slot.font == font) return slot.index;
  const QString key = font.key();
  auto it = m_fontByKey.constFind(key);
  int index;
  if (it != m_fontByKey.constEnd()) {
    index = *it;
  } else {
    index = int(m_metrics.size());
    m_metrics.emplace_back(font);
    // The document stores the font the metrics were built with, so painting uses the same font as
    // measuring.
    D.m_fonts.push_back(m_metrics.back().font());
    m_fontByKey.insert(key, index);
  }
  slot.font = font;
  slot.index = index;
  return index;
}

db::Field* ReportRun::field(const DataText* d, const Band* band) {
  db::Query* q = dataSetOf(d, band);
  // No row yet means an empty text rather than an error.
  if (!q || !q->isActive() || q->isEmpty() || q->currentRow() < 0) return nullptr;
  db::Field* f = q->findField(d->fieldName());
  if (!f) throw ReportError(Report::tr("O campo %1 não existe em %2.").arg(d->fieldName(), q->objectName()));
  return f;
}

QString ReportRun::dataText(const DataText* d, const db::Field* f) {
  if (!f) return {};
  const QVariant v = f->value();
  if (v.isNull()) return {};
  // The element's mask comes first, then the field's display format; with neither, the field's
  // display text is used.
  const QString mask = d->mask().isEmpty() ? f->displayFormat() : d->mask();
  QString text;
  if (mask.isEmpty()) {
    text = f->displayText();
  } else {
    switch (f->dataType()) {
      case db::DataType::Integer:
      // Only numbers and date-times use the mask; other types print their display text.
      case db::DataType::Float: text = db::formatNumber(v.toDouble(), mask, R.locale()); break;
      case db::DataType::DateTime: text = db::formatDateTime(v.toDateTime(), mask, R.locale()); break;
      default: text = f->displayText(); break;
    }
  }
  // The prefix is added only to a non-empty text.
  return d->prefix().isEmpty() || text.isEmpty() ? text : d->prefix() + text;
}

QString ReportRun::textOf(const TextElement* e, const Band* band, PageItem::Deferred& deferred) {
  deferred = PageItem::None;
  if (e->kind() == Element::Kind::Label) return static_cast<const Label*>(e)->text();
  auto* s = static_cast<const SystemData*>(e);
  const QDateTime now = R.printDateTime();
  switch (s->data()) {
    case SystemData::Date:
      return s->text() + db::formatDateTime(now, s->mask().isEmpty() ? db::shortDateFormat() : s->mask(), R.locale());
    case SystemData::Time:
      return s->text() + db::formatDateTime(now, s->mask().isEmpty() ? QStringLiteral("hh:nn:ss") : s->mask(),
                                            R.locale());
    case SystemData::DateTime:
      return s->text() +
             db::formatDateTime(now, s->mask().isEmpty() ? db::shortDateFormat() + QStringLiteral(" hh:nn:ss") : s->mask(),
                                R.locale());
    // Only the prefix is stored now; the number is filled in when the page is painted, once the
    // page count is known.
    case SystemData::PageNumber: deferred = PageItem::PageNumber; return s->text();
    case SystemData::PageCount: deferred = PageItem::PageCount; return s->text();
    case SystemData::PageNumberOfCount: deferred = PageItem::PageNumberOfCount; return s->text();
    case SystemData::DetailNumber: {
      // Read from the band's data set, not from a data set of the element's own.
      const int n = m_detailNo.value(band->dataSet(), 0);  // 0: a data set without rows
      return n > 0 ? s->text() + QString::number(n) : QString();
    }
    case SystemData::ReportTitle: return s->text() + R.title();
  }
  return {};
}

// Lays a text out in its element: one item per line, aligned and placed
// vertically; `neededHeight` receives the height the whole text takes.
void ReportRun::addText(const TextElement* e, const QRectF& r, const QString& text, PageItem::Deferred deferred,
                        bool numeric, std::vector<PageItem>& out, double& neededHeight) {
  const int fi = fontIndex(e);
  TextMetrics& m = m_metrics[fi];
  const double pad = e->padding();
  // Padding is applied horizontally only.
  const QRectF area = r.adjusted(pad, 0, -pad, 0);
  const Qt::Alignment h = e->alignment() & Qt::AlignHorizontal_Mask;
  const Qt::Alignment v = e->alignment() & Qt::AlignVertical_Mask;

  PageItem it;
  it.kind = PageItem::Text;
  it.font = quint16(fi);
  it.color = e->color().rgba();
  // Only right and centre alignment are kept; anything else, justify included, prints
  // left-aligned.
  it.align = (h & (Qt::AlignRight | Qt::AlignHCenter)) ? h : Qt::AlignLeft;
  it.deferred = deferred;
  it.baseline = float(m.ascent());

  // Texts carrying a page number always take the single-line path, even with wrapping on.
  if (!e->wordWrap() || deferred != PageItem::None) {
    QString line = text;
    if (line.contains(u'\n') || line.contains(u'\r')) {
      // A CR LF pair becomes one space, so a flattened line does not get two spaces for one break.
      line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
      line.replace(u'\n', u' ');
      line.replace(u'\r', u' ');
    }
    // Deferred texts are measured at paint time, so their width is left 0 here.
    double w = deferred == PageItem::None ? m.width(line) : 0;
    if (w > area.width() + kEps && !numeric && !e->autoSize() && deferred == PageItem::None) {
      // Condensed only when the squeezed text stays within the most condensed scale TextMetrics
      // allows. Example: 33 mm of text in a 30 mm area gets a stretch of about 0.91.
      if (w * TextMetrics::kMostCondensed <= area.width()) {
        // A little too wide (a font wider than the one the report was laid
        // out with prints in its place): condensed to the element's width.
        it.stretch = float(area.width() / w);
        w = area.width();
      } else {
        line = m.truncate(line, area.width());
        w = m.width(line);
      }
    }
    double top = r.top();
    if (v & Qt::AlignVCenter) top = r.top() + (r.height() - m.height()) / 2;
    else if (v & Qt::AlignBottom) top = r.bottom() - m.height();
    it.rect = QRectF(area.left(), top, area.width(), m.height());
    it.textWidth = float(w);
    it.text = line;
    neededHeight = std::max(r.height(), m.height());
    // An empty text adds no item but still reserves its height.
    if (!line.isEmpty() || deferred != PageItem::None) out.push_back(std::move(it));
    return;
  }

  m.wrap(text, area.width(), m_wrapped);
  const int n = int(m_wrapped.size());
  const double lh = m.lineSpacing();
  const double block = n * lh;
  neededHeight = std::max(r.height(), block);
  double top = r.top();
  // A growing element whose lines overflow prints them from its top; vertical alignment applies
  // only when the block fits or the element is fixed.
  if (!e->grows() || block <= r.height()) {
    if (v & Qt::AlignVCenter) top = r.top() + (r.height() - block) / 2;
    else if (v & Qt::AlignBottom) top = r.bottom() - block;
  }
  for (int i = 0; i < n; ++i) {
    const double lt = top + i * lh;
    // A fixed element prints only the lines that fit in it (the first always).
    if (!e->grows() && i > 0 && lt + m.height() > r.bottom() + kEps) break;
    PageItem li = it;
    li.rect = QRectF(area.left(), lt, area.width(), lh);
    li.text = m_wrapped[i];
    li.textWidth = float(m.width(li.text));
    if (li.textWidth > area.width() + kEps) {  // a long word, condensed to fit
      li.stretch = float(area.width() / li.textWidth);
      li.textWidth = float(area.width());
    }
    out.push_back(std::move(li));
  }
}

// --- detail rows for spreadsheets ----------------------------------------------------

void ReportRun::setUpTable(Band* detail) {
  // Built once, from the first recorded detail band; later detail rows reuse these columns.
  m_tableReady = true;
  std::vector<const Element*> cols;
  for (const Element* e : detail->elements()) {
    // The columns are the data texts and the DetailNumber items, ordered left to right, with ties
    // broken top to bottom.
    if (e->kind() == Element::Kind::DataText) cols.push_back(e);
    else if (e->kind() == Element::Kind::SystemData &&
             static_cast<const SystemData*>(e)->data() == SystemData::DetailNumber)
      cols.push_back(e);
  }
  std::stable_sort(cols.begin(), cols.end(), [](const Element* a, const Element* b) {
    if (std::abs(a->left() - b->left()) > kEps) return a->left() < b->left();
    return a->top() < b->top();
  });
  m_tableElements = cols;

  // Captions: the labels above each column, in the column header or else in
  // the innermost group header that has labels.
  std::vector<Band*> headers;
  if (Band* c = R.findBand(BandType::ColumnHeader)) headers.push_back(c);
  // Searched in order: the column header first, then the group headers from the innermost outward.
  for (auto g = R.groups().rbegin(); g != R.groups().rend(); ++g)
    if ((*g)->headerBand()) headers.push_back((*g)->headerBand());

  std::vector<const Label*> labels;
  for (Band* hb : headers) {
    for (const Element* e : hb->elements())
      if (e->kind() == Element::Kind::Label) labels.push_back(static_cast<const Label*>(e));
    // Only the first band that has labels supplies captions.
    if (!labels.empty()) break;
  }

  for (const Element* e : cols) {
    DetailTable::Column c;
    const QRectF r = placed(e, m_bandWidth);
    // Labels that overlap the column horizontally more than anything else,
    // top to bottom ("VALOR" over "UNITÁRIO").
    std::vector<const Label*> mine;
    for (const Label* l : labels) {
      const QRectF lr = placed(l, m_bandWidth);
      const double overlap = std::min(lr.right(), r.right()) - std::max(lr.left(), r.left());
      if (overlap <= kEps) continue;
      // Belongs to the column it overlaps most.
      double best = overlap;
      for (const Element* o : cols) {
        if (o == e) continue;
        const QRectF orr = placed(o, m_bandWidth);
        const double ov = std::min(lr.right(), orr.right()) - std::max(lr.left(), orr.left());
        if (ov > best + kEps) best = ov;
      }
      // A label is kept by every column whose overlap equals the largest overlap within kEps, so
      // tied columns share it.
      if (best <= overlap + kEps) mine.push_back(l);
    }
    std::stable_sort(mine.begin(), mine.end(), [](const Label* a, const Label* b) { return a->top() < b->top(); });
    QStringList parts;
    for (const Label* l : mine)
      if (!l->text().trimmed().isEmpty()) parts << l->text().trimmed();
    c.caption = parts.join(u' ');
    if (e->kind() == Element::Kind::DataText) {
      auto* d = static_cast<const DataText*>(e);
      // A column without labels is captioned with its field name.
      if (c.caption.isEmpty()) c.caption = d->fieldName();
      db::Query* dq = dataSetOf(d, detail);
      // No current row is needed here, because only the field's type and format are read.
      const db::Field* f = dq && dq->isActive() ? dq->findField(d->fieldName()) : nullptr;
      c.mask = d->mask().isEmpty() && f ? f->displayFormat() : d->mask();
      c.numeric = f && (f->dataType() == db::DataType::Integer || f->dataType() == db::DataType::Float);
      c.dateTime = f && f->dataType() == db::DataType::DateTime;
    } else {
      // The detail number is written as a whole number.
      c.numeric = true;
      c.mask = QStringLiteral("0");
    }
    D.m_table.columns.push_back(c);
  }
}

void ReportRun::record(Band* detail) {
  if (!m_tableReady) setUpTable(detail);
  QVariantList row;
  row.reserve(int(m_tableElements.size()));
  db::Query* q = detail->dataSet();
  for (const Element* e : m_tableElements) {
    if (!e->isVisible()) {
      // Hidden elements give empty cells, so every row keeps the same columns.
      row << QVariant();
      continue;
    }
    if (e->kind() == Element::Kind::SystemData) {
      // Read from the detail band's data set, the same number DetailNumber prints.
      row << QVariant(double(m_detailNo.value(q, 0)));
      continue;
    }
    auto* d = static_cast<const DataText*>(e);
    const db::Field* f = field(d, detail);
    if (!f) {
      row << QVariant();
      continue;
    }
    const QVariant v = f->value();
    // Numbers are stored as doubles and dates as QDateTime; any other type is stored as its
    // printed text, with mask and prefix applied.
    if (v.isNull()) row << QVariant();
    else if (f->dataType() == db::DataType::Integer || f->dataType() == db::DataType::Float) row << QVariant(v.toDouble());
    else if (f->dataType() == db::DataType::DateTime) row << QVariant(v.toDateTime());
    else row << QVariant(dataText(d, f));
  }
  D.m_table.rows.push_back(std::move(row));
}

}  // namespace morva::report
