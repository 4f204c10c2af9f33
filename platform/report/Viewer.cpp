/*
 * Shows one page of a Document inside a scroll area. dpi() derives the scale from the zoom mode
 * and the viewport size, and pageSizePx() and updateScrollBars() turn that scale into pixel
 * extents. paintEvent draws the image from pageImage(), which renders a page again only when the
 * page or its effective resolution changes. setDocument, setPageNumber and the zoom setters change
 * the state, refresh the scroll bars and repaint, then emit pageChanged and statusTextChanged
 * through announce(), or zoomChanged.
 */
#include "platform/report/Viewer.h"

#include <QPainter>
#include <QScrollBar>

#include "platform/report/Document.h"

namespace morva::report {

namespace {
constexpr int kGutter = 10;      // grey space around the page, in pixels
constexpr double kScreenDpi = 96.0;  // 100 % shows the page at its size on a 96 dpi screen
}  // namespace

Viewer::Viewer(QWidget* parent) : QAbstractScrollArea(parent) {
  setObjectName(QStringLiteral("ppViewer1"));
  // The dark viewport background is what shows as the grey gutter around the page.
  viewport()->setBackgroundRole(QPalette::Dark);
  viewport()->setAutoFillBackground(true);
  verticalScrollBar()->setSingleStep(20);
  horizontalScrollBar()->setSingleStep(20);
  setFocusPolicy(Qt::StrongFocus);
}

Viewer::~Viewer() = default;

void Viewer::setDocument(std::shared_ptr<Document> document) {
  m_doc = std::move(document);
  // Clearing the image and setting m_cachePage to -1 forces pageImage to render the new document,
  // even when the page number and dpi are the same as before.
  m_cache = QImage();
  m_cachePage = -1;
  m_page = pageCount() > 0 ? 1 : 0;
  updateScrollBars();
  showTop();
  viewport()->update();
  announce();
}

int Viewer::pageCount() const { return m_doc ? m_doc->pageCount() : 0; }

void Viewer::setPageNumber(int page) {
  // Without pages nothing changes and m_page stays 0; going on would call std::clamp(page, 1, 0),
  // whose lower bound must not exceed its upper one.
  if (pageCount() == 0) return;
  page = std::clamp(page, 1, pageCount());
  if (page != m_page) {
    m_page = page;
    viewport()->update();
  }
  // This runs even when the page is unchanged, so a repeated call still scrolls back to the top
  // and emits the signals again.
  showTop();
  announce();
}

void Viewer::setZoomMode(ZoomMode mode) {
  m_mode = mode;
  // The scroll ranges depend on dpi(), which depends on the mode, so they are recomputed before
  // the repaint.
  updateScrollBars();
  viewport()->update();
  emit zoomChanged();
}

void Viewer::setZoomPercent(int percent) {
  // A value out of range is pulled in, e.g. 1000 becomes 800; zoomChanged is emitted even when the
  // zoom was already in force.
  m_percent = std::clamp(percent, 5, 800);
  setZoomMode(Percentage);
}

double Viewer::dpi() const {
  // In Percentage mode, or without a document, the scale is the 96 dpi reference times the
  // percentage, e.g. 150 % gives 144 dpi.
  if (!m_doc || m_mode == Percentage) return kScreenDpi * m_percent / 100.0;
  const QSizeF mm = m_doc->pageSize();
  const QSize vp = viewport()->size();
  // The viewport width less both gutters, divided by the page width in inches: an A4 page (210 mm
  // = 8.27 in) in an 847 px viewport gives 827 / 8.27 ≈ 100 dpi.
  const double byWidth = (vp.width() - 2 * kGutter) / (mm.width() / 25.4);
  if (m_mode == PageWidth) return std::max(1.0, byWidth);
  const double byHeight = (vp.height() - 2 * kGutter) / (mm.height() / 25.4);
  // WholePage takes the smaller scale so both dimensions fit; the 1 dpi floor keeps a tiny
  // viewport from giving a zero or negative scale.
  return std::max(1.0, std::min(byWidth, byHeight));
}

// In the fitting modes the percentage is derived back from the scale, e.g. 100 dpi gives 104 %.
int Viewer::zoomPercent() const { return qRound(dpi() / kScreenDpi * 100.0); }

QSize Viewer::pageSizePx() const {
  if (!m_doc) return {};
  const QSizeF mm = m_doc->pageSize();
  const double d = dpi();
  return QSize(qRound(mm.width() / 25.4 * d), qRound(mm.height() / 25.4 * d));
}

void Viewer::updateScrollBars() {
  const QSize page = pageSizePx();
  const QSize vp = viewport()->size();
  const int w = page.width() + 2 * kGutter, h = page.height() + 2 * kGutter;
  // The content is the page plus a gutter on each side; the range is whatever exceeds the
  // viewport, and 0 when everything fits.
  horizontalScrollBar()->setRange(0, std::max(0, w - vp.width()));
  verticalScrollBar()->setRange(0, std::max(0, h - vp.height()));
  horizontalScrollBar()->setPageStep(vp.width());
  verticalScrollBar()->setPageStep(vp.height());
}

void Viewer::scrollVertical(int steps) {
  QScrollBar* b = verticalScrollBar();
  // Each step moves by the 20 px single step set in the constructor; setValue clamps to the range,
  // so scrolling past an end stops there.
  b->setValue(b->value() + steps * b->singleStep());
}

void Viewer::scrollHorizontal(int steps) {
  QScrollBar* b = horizontalScrollBar();
  b->setValue(b->value() + steps * b->singleStep());
}

// Both atTop and atBottom are true when the scroll bar has no range.
bool Viewer::atTop() const { return verticalScrollBar()->value() <= verticalScrollBar()->minimum(); }
bool Viewer::atBottom() const { return verticalScrollBar()->value() >= verticalScrollBar()->maximum(); }
void Viewer::showTop() { verticalScrollBar()->setValue(verticalScrollBar()->minimum()); }
void Viewer::showBottom() { verticalScrollBar()->setValue(verticalScrollBar()->maximum()); }

QString Viewer::statusText() const {
  if (pageCount() == 0) return {};
  return tr("Página %1 de %2").arg(m_page).arg(pageCount());
}

void Viewer::announce() {
  emit pageChanged(m_page);
  emit statusTextChanged(statusText());
}

void Viewer::print(QPrinter* printer) {
  if (m_doc) m_doc->print(printer);
}

QImage Viewer::pageImage() {
  if (!m_doc || m_page < 1) return {};
  // The page is rendered at physical pixel density, e.g. 100 dpi on a screen with a ratio of 2
  // renders at 200 dpi, so the image stays sharp on high-density screens.
  const double d = dpi() * devicePixelRatioF();
  // The cached image is reused unless the page changed or the effective dpi moved by more than
  // 0.01, which absorbs floating-point noise from the fitting modes.
  if (m_cachePage != m_page || std::abs(m_cacheDpi - d) > 0.01) {
    // renderPage takes a 0-based page index, while m_page is 1-based.
    m_cache = m_doc->renderPage(m_page - 1, d);
    m_cache.setDevicePixelRatio(devicePixelRatioF());
    m_cachePage = m_page;
    m_cacheDpi = d;
  }
  return m_cache;
}

void Viewer::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  const QImage img = pageImage();
  if (img.isNull()) return;
  const QSize page = pageSizePx();
  int x = kGutter - horizontalScrollBar()->value();
  // When the page plus its gutters is narrower than the viewport, the page is centred and the
  // horizontal scroll value is ignored; vertically the page always starts one gutter below the
  // scrolled top.
  if (page.width() + 2 * kGutter < viewport()->width()) x = (viewport()->width() - page.width()) / 2;
  const int y = kGutter - verticalScrollBar()->value();
  // The shadow is drawn first and offset by 3 px, so the page covers all of it except a
  // translucent edge at the right and bottom.
  p.fillRect(QRect(QPoint(x + 3, y + 3), page), QColor(0, 0, 0, 90));  // shadow
  p.drawImage(QRect(QPoint(x, y), page), img);
}

void Viewer::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  updateScrollBars();
  // In the fitting modes a resize changes the effective zoom, so listeners are told; pageImage
  // notices the new dpi and renders again on the next paint.
  if (m_mode != Percentage) emit zoomChanged();
}

}  // namespace morva::report
