/*
 * Paints a finished list of pages on any QPainter device, and through that produces a page image,
 * a PDF file or printed sheets. paintPage is the one painting routine: renderPage, exportPdf and
 * print each set up a device and call it once per page. Item rectangles are in millimetres and are
 * scaled to device units from the device's logical resolution. Fonts and pictures are referenced
 * by index into the document's own vectors. Texts that carry a page number are completed only at
 * paint time, from the page index and pageCount().
 */
#include "platform/report/Document.h"

#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "platform/report/Report.h"

namespace morva::report {

namespace {

// Zero margins keep the layout's origin at the paper's corner, because the report's margins are
// already added to every item's rectangle when it is put on a page.
QPageLayout pageLayout(QPageSize::PageSizeId id, QPageLayout::Orientation o) {
  return QPageLayout(QPageSize(id), o, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// Appends the number to the stored prefix. For example, page 3 of 7 with PageNumberOfCount gives
// the prefix followed by "3 de 7", through the translatable pattern.
QString deferredText(const PageItem& it, int page, int count) {
  switch (it.deferred) {
    case PageItem::PageNumber: return it.text + QString::number(page);
    case PageItem::PageCount: return it.text + QString::number(count);
    case PageItem::PageNumberOfCount:
      return it.text + Report::tr("%1 de %2").arg(page).arg(count);
    case PageItem::None: break;
  }
  return it.text;
}

}  // namespace

void Document::paintPage(int index, QPainter& painter) const {
  // An index outside the document paints nothing.
  if (index < 0 || index >= pageCount()) return;
  QPaintDevice* dev = painter.device();
  // Millimetres to device units: at 96 dpi one millimetre is 96 / 25.4 ≈ 3.78 units. A painter
  // without a device falls back to 96 dpi.
  const double sx = (dev ? dev->logicalDpiX() : 96) / 25.4;
  const double sy = (dev ? dev->logicalDpiY() : 96) / 25.4;
  auto map = [&](const QRectF& r) { return QRectF(r.left() * sx, r.top() * sy, r.width() * sx, r.height() * sy); };

  painter.save();
  // The current font and pen are cached so setFont and setPen run only when an item differs from
  // the one before. The font index -1 and penSet false make the first text item set both.
  int font = -1;
  QRgb pen = 0;
  bool penSet = false;
  for (const PageItem& it : m_pages[index].items) {
    switch (it.kind) {
      case PageItem::Text: {
        if (it.font != font) {
          font = it.font;
          painter.setFont(m_fonts[font]);
        }
        if (!penSet || pen != it.color) {
          pen = it.color;
          penSet = true;
          painter.setPen(QColor::fromRgba(pen));
        }
        QString text = it.text;
        // The stored width was measured in millimetres. A deferred text is only complete here, so
        // it is measured with the painter's metrics, which are already in device units.
        double width = it.textWidth * sx;
        if (it.deferred != PageItem::None) {
          text = deferredText(it, index + 1, pageCount());
          width = painter.fontMetrics().horizontalAdvance(text);
        }
        double x = it.rect.left() * sx;
        // Example: a right-aligned rect from 10 to 30 mm at sx 4 with a text 30 units wide gives x
        // = 30·4 − 30 = 90.
        if (it.align & Qt::AlignRight) x = it.rect.right() * sx - width;
        else if (it.align & Qt::AlignHCenter) x = (it.rect.left() + it.rect.width() / 2) * sx - width / 2;
        const QPointF at(x, (it.rect.top() + it.baseline) * sy);
        if (it.stretch != 1) {
          // The painter's font and pen are the same after restore().
          painter.save();
          painter.translate(at);
          // Scaling after the translation shrinks the text horizontally from its starting point
          // and leaves its baseline where it is.
          painter.scale(it.stretch, 1);
          painter.drawText(QPointF(0, 0), text);
          painter.restore();
        } else {
          painter.drawText(at, text);
        }
        break;
      }
      case PageItem::Fill: painter.fillRect(map(it.rect), QColor::fromRgba(it.color)); break;
      case PageItem::Line: {
        QPen p(QColor::fromRgba(it.color));
        // At least one device unit wide, so thin lines stay visible at low resolutions. Flat caps
        // make a line end exactly at its endpoints.
        p.setWidthF(std::max(1.0, it.lineWidth * sx));
        p.setCapStyle(Qt::FlatCap);
        painter.setPen(p);
        // A line replaces the painter's pen, so the next text item has to set its colour again.
        penSet = false;
        painter.drawLine(QPointF(it.rect.left() * sx, it.rect.top() * sy),
                         QPointF(it.rect.right() * sx, it.rect.bottom() * sy));
        break;
      }
      case PageItem::Picture:
        // An image index outside the document's list draws nothing.
        if (it.image >= 0 && it.image < int(m_images.size())) painter.drawImage(map(it.rect), m_images[it.image]);
        break;
    }
  }
  // Paired with the save() above, so the caller gets its painter state back.
  painter.restore();
}

QImage Document::renderPage(int index, double dpiWanted) const {
  // Paint devices report whole dots per inch: size the picture to match.
  const int dpi = std::max(1, qRound(dpiWanted));
  const QSize px(qMax(1, qRound(m_pageSize.width() / 25.4 * dpi)), qMax(1, qRound(m_pageSize.height() / 25.4 * dpi)));
  QImage img(px, QImage::Format_RGB32);
  // Dots per metre are dpi / 0.0254; 150 dpi gives 5906. paintPage reads the image's logical dpi
  // from this value, so its millimetre scale matches the picture's pixel size.
  const int dpm = qRound(dpi / 0.0254);
  img.setDotsPerMeterX(dpm);
  img.setDotsPerMeterY(dpm);
  // RGB32 has no alpha channel, so the whole picture is filled white as the paper.
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  paintPage(index, p);
  return img;
}

void Document::exportPdf(const QString& path) const {
  QPdfWriter writer(path);
  // Positions are scaled from millimetres, so this resolution only sets how finely they are placed
  // in the file.
  writer.setResolution(1200);
  writer.setPageLayout(pageLayout(m_pageSizeId, m_orientation));
  writer.setTitle(m_title);
  writer.setCreator(QStringLiteral("MORVA - Sistemas Corporativos"));
  QPainter painter;
  if (!painter.begin(&writer))
    throw ReportError(Report::tr("Não foi possível gravar o arquivo %1.").arg(QFileInfo(path).fileName()));
  for (int i = 0; i < pageCount(); ++i) {
    // begin() has already opened the first page, so a new page is started only before each later
    // one.
    if (i > 0) writer.newPage();
    paintPage(i, painter);
  }
  if (!painter.end())
    throw ReportError(Report::tr("Não foi possível gravar o arquivo %1.").arg(QFileInfo(path).fileName()));
}

void Document::print(QPrinter* printer) const {
  if (!printer) return;
  // Full-page mode puts the device origin at the paper's corner, matching the zero-margin layout.
  printer->setFullPage(true);
  printer->setPageLayout(pageLayout(m_pageSizeId, m_orientation));
  // A document name the caller already set is kept.
  if (printer->docName().isEmpty()) printer->setDocName(m_title);
  int from = 1, to = pageCount();
  // The range is 1-based and clamped to the document; a toPage of 0 means up to the last page.
  // Example: 2 to 9 on a 5-page document prints 2 to 5.
  if (printer->printRange() == QPrinter::PageRange && printer->fromPage() > 0) {
    from = std::max(1, printer->fromPage());
    to = std::min(pageCount(), printer->toPage() > 0 ? printer->toPage() : pageCount());
  }
  // When the range starts past the last page, nothing is printed and the painter is never begun.
  if (from > to) return;
  // Copies the printer does not make itself are printed here.
  const int copies = printer->supportsMultipleCopies() ? 1 : std::max(1, printer->copyCount());
  QPainter painter;
  if (!painter.begin(printer)) throw ReportError(Report::tr("Não foi possível iniciar a impressão."));
  // Tracks the very first sheet across all copies, since begin() has already opened it.
  bool first = true;
  for (int c = 0; c < copies; ++c) {
    for (int i = from; i <= to; ++i) {
      if (!first && !printer->newPage()) throw ReportError(Report::tr("Não foi possível iniciar a impressão."));
      first = false;
      // The loop counts pages from 1, as the printer does; paintPage counts from 0.
      paintPage(i - 1, painter);
    }
  }
  painter.end();
}

}  // namespace morva::report
