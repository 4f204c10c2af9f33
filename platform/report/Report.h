#pragma once
// The banded report engine.
//
// A report is a page set-up, an optional data set and bands:
//
//   page header   top of every page
//   title         first page only
//   column header every page, under the page header
//   group header  } nested groups, breaking on a field of the data set
//     detail      once per row of the data set
//       child bands and sub-details (rows of another data set) after any band
//   group footer  }
//   summary       after the last row
//   page footer   bottom of every page
//
// Units are millimetres throughout (positions, sizes, margins, line widths);
// font sizes are points. Bands start at the left margin and are as wide as
// the page between the margins.
//
// A band that does not fit in what is left of the page goes to the next page;
// a band taller than a whole page (a long memo) is split between pages, its
// text lines continuing at the top of the next page. Page numbers and the page
// count are completed after the last page is made, so "N de M" is exact.
//
// Outputs: prepare() makes the pages for the preview; print(), exportPdf()
// and exportXlsx() make them and send them on. Generation moves the data
// sets' cursors and puts them back where they were afterwards.
#include <QDateTime>
#include <QLocale>
#include <QMarginsF>
#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/report/Band.h"
#include "platform/report/Document.h"
#include "platform/report/Elements.h"

class QPrinter;

namespace morva::db {
class Query;
}

namespace morva::report {

// A failure of the engine or of an output (a file that cannot be written, a
// field the data set lacks ...).
class ReportError : public std::runtime_error {
public:
  explicit ReportError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

class Report : public QObject {
  Q_OBJECT
public:
  explicit Report(QObject* parent = nullptr);
  ~Report() override;

  // --- page -------------------------------------------------------------------
  QPageSize::PageSizeId pageSizeId() const { return m_pageSize; }
  void setPageSize(QPageSize::PageSizeId id) { m_pageSize = id; }
  QPageLayout::Orientation orientation() const { return m_orientation; }
  void setOrientation(QPageLayout::Orientation o) { m_orientation = o; }
  bool isLandscape() const { return m_orientation == QPageLayout::Landscape; }
  // Left, top, right, bottom in millimetres.
  QMarginsF margins() const { return m_margins; }
  void setMargins(const QMarginsF& mm) { m_margins = mm; }
  void setMargins(double mm) { m_margins = QMarginsF(mm, mm, mm, mm); }
  // Paper size as oriented, in millimetres.
  double pageWidth() const;
  double pageHeight() const;
  // The width of every band: the page between the left and right margins.
  double bandWidth() const { return pageWidth() - m_margins.left() - m_margins.right(); }

  QString title() const { return m_title; }
  void setTitle(const QString& title) { m_title = title; }

  // The zoom the preview opens with, in per cent; 0 (the default) fits the
  // page's width.
  int previewZoom() const { return m_previewZoom; }
  void setPreviewZoom(int percent) { m_previewZoom = percent; }

  // Number and date conventions of the masks (default: the default locale).
  QLocale locale() const { return m_locale; }
  void setLocale(const QLocale& locale) { m_locale = locale; }

  // --- data ---------------------------------------------------------------------
  // The rows the detail band prints; without a data set the detail band
  // prints once.
  db::Query* dataSet() const { return m_dataSet.data(); }
  void setDataSet(db::Query* dataSet) { m_dataSet = dataSet; }

  // --- bands ----------------------------------------------------------------------
  // The bands that a report has at most one of (page header, title, column
  // header, detail, summary, page footer): made on first use with the height
  // given (later calls return the same band; a height >= 0 sets it).
  Band* band(BandType type, double height = -1);
  Band* findBand(BandType type) const;
  Band* pageHeader(double height = -1) { return band(BandType::PageHeader, height); }
  Band* titleBand(double height = -1) { return band(BandType::Title, height); }
  Band* columnHeader(double height = -1) { return band(BandType::ColumnHeader, height); }
  Band* detail(double height = -1) { return band(BandType::Detail, height); }
  Band* summary(double height = -1) { return band(BandType::Summary, height); }
  Band* pageFooter(double height = -1) { return band(BandType::PageFooter, height); }
  // Gives a band its object name (the band must be this report's).
  void setBandName(Band* band, const QString& name);

  Group* addGroup(const QString& name, const QString& fieldName);
  const std::vector<Group*>& groups() const { return m_groups; }

  // Any element of any band, by object name.
  Element* element(const QString& name) const;
  template <typename T>
  T* element(const QString& name) const { return qobject_cast<T*>(element(name)); }

  // --- handlers ---------------------------------------------------------------------
  // Run once at the start and at the end of every generation.
  std::function<void(Report&)> beforePrint;
  std::function<void(Report&)> afterPrint;

  // --- while a report is being generated -------------------------------------------------
  bool isRunning() const { return m_running; }
  int pageNumber() const { return m_pageNumber; }
  // Rows of the report's data set printed so far (the current one included).
  int detailNumber() const { return m_detailNumber; }
  // The date and time printed by system data: the moment generation started.
  QDateTime printDateTime() const;

  // --- outputs ------------------------------------------------------------------------
  // Generates the pages (runs every handler).
  std::shared_ptr<Document> prepare();
  // Generates and prints on the printer (its page range and copies apply).
  void print(QPrinter* printer);
  // Generates and writes a PDF file.
  void exportPdf(const QString& path);
  // Generates and writes the detail rows as a spreadsheet: one column per
  // data text of the detail band (left to right), captioned by the labels of
  // the column header (or of the innermost group header) above it.
  void exportXlsx(const QString& path);
  // The document of the last generation (null before the first).
  std::shared_ptr<Document> document() const { return m_document; }

private:
  friend class ReportRun;
  std::shared_ptr<Document> generate(bool recordDetailRows);

  QPageSize::PageSizeId m_pageSize = QPageSize::A4;
  QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
  QMarginsF m_margins{10, 10, 10, 10};
  QString m_title;
  int m_previewZoom = 0;
  QLocale m_locale;
  QPointer<db::Query> m_dataSet;
  std::vector<Band*> m_singleBands;
  std::vector<Group*> m_groups;

  bool m_running = false;
  int m_pageNumber = 0;
  int m_detailNumber = 0;
  QDateTime m_runTime;
  std::shared_ptr<Document> m_document;
};

}  // namespace morva::report
