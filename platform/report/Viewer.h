#pragma once
// The report viewer: shows one page of a generated report at a time, at a
// zoom, with scroll bars; goes from page to page and prints.
#include <QAbstractScrollArea>
#include <QImage>

#include <memory>

class QPrinter;

namespace morva::report {

class Document;

class Viewer : public QAbstractScrollArea {
  Q_OBJECT
public:
  enum ZoomMode { PageWidth, WholePage, Percentage };

  explicit Viewer(QWidget* parent = nullptr);
  ~Viewer() override;

  void setDocument(std::shared_ptr<Document> document);
  std::shared_ptr<Document> document() const { return m_doc; }

  int pageCount() const;
  // 1-based; 0 without pages.
  int pageNumber() const { return m_page; }
  // Goes to a page (clamped to the pages there are); shows its top.
  void setPageNumber(int page);
  void firstPage() { setPageNumber(1); }
  void priorPage() { setPageNumber(m_page - 1); }
  void nextPage() { setPageNumber(m_page + 1); }
  void lastPage() { setPageNumber(pageCount()); }

  ZoomMode zoomMode() const { return m_mode; }
  void setZoomMode(ZoomMode mode);
  // The zoom in force, in per cent (also in the fitting modes).
  int zoomPercent() const;
  // Switches to Percentage.
  void setZoomPercent(int percent);

  // Scrolling in steps of the scroll bars.
  void scrollVertical(int steps);
  void scrollHorizontal(int steps);
  bool atTop() const;
  bool atBottom() const;
  void showTop();
  void showBottom();

  // "Página 2 de 5" (empty without pages).
  QString statusText() const;

  // Prints the document on the printer (its page range and copies).
  void print(QPrinter* printer);

  // The page as shown now (for checks and snapshots).
  QImage pageImage();

signals:
  void pageChanged(int page);
  void statusTextChanged(const QString& text);
  void zoomChanged();

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  double dpi() const;  // of the page as shown
  QSize pageSizePx() const;
  void updateScrollBars();
  void announce();

  std::shared_ptr<Document> m_doc;
  int m_page = 0;
  ZoomMode m_mode = PageWidth;
  int m_percent = 100;
  QImage m_cache;
  int m_cachePage = -1;
  double m_cacheDpi = 0;
};

}  // namespace morva::report
