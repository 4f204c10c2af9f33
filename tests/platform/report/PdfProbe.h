#pragma once
// Reads a PDF back the way a person would: its text page by page (pdftotext,
// from poppler-utils) and its page count and paper size (pdfinfo).
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace morva::test {

struct PdfProbe {
  QString error;
  QStringList pages;  // text of each page, in reading order (-layout)
  int pageCount = 0;
  QSizeF pageSizePt;  // of the first page, in points

  bool landscape() const { return pageSizePt.width() > pageSizePt.height(); }
  QString all() const { return pages.join(u'\f'); }

  static PdfProbe read(const QString& path) {
    PdfProbe p;
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                             path, QStringLiteral("-")});
    if (!text.waitForFinished(60000) || text.exitCode() != 0) {
      p.error = QStringLiteral("pdftotext failed: ") + QString::fromUtf8(text.readAllStandardError());
      return p;
    }
    p.pages = QString::fromUtf8(text.readAllStandardOutput()).split(u'\f');
    if (!p.pages.isEmpty() && p.pages.last().trimmed().isEmpty()) p.pages.removeLast();

    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    if (!info.waitForFinished(60000) || info.exitCode() != 0) {
      p.error = QStringLiteral("pdfinfo failed: ") + QString::fromUtf8(info.readAllStandardError());
      return p;
    }
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    const auto pagesMatch = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(out);
    p.pageCount = pagesMatch.captured(1).toInt();
    const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(out);
    p.pageSizePt = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    return p;
  }
};

// Collapses runs of blanks, so that checks do not depend on column layout.
inline QString squeezed(const QString& s) {
  return QString(s).replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
}

}  // namespace morva::test
