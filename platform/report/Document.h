#pragma once
// A generated report: its pages, ready to be painted on any device (the
// preview, the printer, a PDF file), and the detail rows it printed, ready to
// be written as a spreadsheet.
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

class QPainter;
class QPrinter;

namespace morva::report {

// One thing painted on a page. Rectangles are in millimetres from the page's
// top-left corner.
struct PageItem {
  enum Kind : quint8 { Text, Fill, Line, Picture };
  // Page numbers are only known once every page is made: such texts are
  // completed when the page is painted.
  enum Deferred : quint8 { None, PageNumber, PageCount, PageNumberOfCount };

  Kind kind = Text;
  Deferred deferred = None;
  bool atomic = true;         // moves whole to the next page when a band splits
  quint16 font = 0;           // Text: index into Document::fonts()
  int image = -1;             // Picture: index into Document::images()
  Qt::Alignment align = Qt::AlignLeft;  // Text: horizontal placement in rect
  QRectF rect;                // Line: from top-left to bottom-right
  QRgb color = 0xff000000;
  float baseline = 0;         // Text: baseline below rect.top()
  float textWidth = 0;        // Text: measured width (as printed, condensed or not)
  float stretch = 1;          // Text: horizontal scale of a condensed text (below 1)
  float lineWidth = 0;        // Line / Fill outline
  QString text;               // Text: the line; deferred: the text before the number
};

struct Page {
  std::vector<PageItem> items;
};

// The detail rows as they were printed, for spreadsheets.
struct DetailTable {
  struct Column {
    QString caption;
    QString mask;     // display mask of the data text
    bool numeric = false;
    bool dateTime = false;
  };
  std::vector<Column> columns;
  std::vector<QVariantList> rows;  // typed values: numbers, QDateTime, texts; null = empty cell
};

class Document {
public:
  Document() = default;

  int pageCount() const { return int(m_pages.size()); }
  // Paper size in millimetres, as oriented.
  QSizeF pageSize() const { return m_pageSize; }
  QPageLayout::Orientation orientation() const { return m_orientation; }
  QString title() const { return m_title; }

  // Paints page `index` (0-based) with its top-left corner at the painter's
  // origin, at the device's resolution (one millimetre is dpi / 25.4 device
  // units).
  void paintPage(int index, QPainter& painter) const;
  // The page as a picture at `dpi` dots per inch, rounded to a whole number
  // (white paper).
  QImage renderPage(int index, double dpi) const;

  // Writes every page to a PDF file (real text); raises ReportError when the
  // file cannot be written.
  void exportPdf(const QString& path) const;
  // Prints the pages chosen on the printer (its page range and copies).
  // Raises ReportError when the printer cannot be started.
  void print(QPrinter* printer) const;
  // Writes the detail rows as a spreadsheet (.xlsx): one sheet, the column
  // captions in bold on the first row, numbers as numbers and dates as dates.
  // Raises ReportError when the file cannot be written.
  void exportXlsx(const QString& path) const;

  const std::vector<Page>& pages() const { return m_pages; }
  const std::vector<QFont>& fonts() const { return m_fonts; }
  const std::vector<QImage>& images() const { return m_images; }
  const DetailTable& detailTable() const { return m_table; }

private:
  friend class ReportRun;
  friend class Report;
  QSizeF m_pageSize;
  QPageSize::PageSizeId m_pageSizeId = QPageSize::A4;
  QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
  QString m_title;
  std::vector<Page> m_pages;
  std::vector<QFont> m_fonts;
  std::vector<QImage> m_images;
  DetailTable m_table;
};

}  // namespace morva::report
