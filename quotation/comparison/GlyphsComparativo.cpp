/*
 * Draws the comparison's small pictures with QPainter, each on a new transparent 16 x 16 pixmap.
 * The export glyph is a green-framed grid with a filled title band, the chart glyph is three
 * coloured bars on a base line, the lead-time mark is a clock in a pale green disc, and the
 * validity warning is a triangle in orange or red. Each function owns its painter and pixmap, so
 * they share no state. Only the clock is kept after its first drawing.
 */
#include "quotation/comparison/GlyphsComparativo.h"

#include <QPainter>
#include <QPainterPath>

namespace morva::quotation::comparativo::glyphs {

namespace {

// The transparent fill is needed because a new QPixmap's contents are undefined, so the corners
// outside each shape would otherwise show garbage.
QPixmap tela() {
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  return p;
}

}  // namespace

QIcon exportar() {
  QPixmap p = tela();
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing, true);
  g.setPen(QPen(QColor(0x1D, 0x6F, 0x42), 1));
  g.setBrush(Qt::white);
  g.drawRect(QRectF(1.5, 1.5, 13, 13));
  g.setPen(QPen(QColor(0x1D, 0x6F, 0x42), 0.8));
  for (double y : {5.5, 9.5}) g.drawLine(QPointF(1.5, y), QPointF(14.5, y));
  for (double x : {5.5, 10.0}) g.drawLine(QPointF(x, 1.5), QPointF(x, 14.5));
  // The title band is filled after the grid lines, so it covers their top part and forms a solid
  // header row.
  g.fillRect(QRectF(1.5, 1.5, 13, 4), QColor(0x1D, 0x6F, 0x42));
  return QIcon(p);
}

QIcon grafico() {
  QPixmap p = tela();
  QPainter g(&p);
  g.setPen(Qt::NoPen);
  const QColor cores[] = {QColor(0x4A, 0x7E, 0xBB), QColor(0x2E, 0x9E, 0x4F), QColor(0xE0, 0x8A, 0x1E)};
  const int alturas[] = {8, 12, 5};
  // The bars stand on y = 15. Bar i starts at x = 2 + 4i and rises alturas[i] pixels; for example,
  // the middle bar covers x 6..8 and y 3..14.
  for (int i = 0; i < 3; ++i) g.fillRect(QRect(2 + i * 4, 15 - alturas[i], 3, alturas[i]), cores[i]);
  g.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
  g.drawLine(1, 15, 15, 15);
  return QIcon(p);
}

QIcon menorPrazo() {
  // Asked for by every painted cell: drawn once.
  static const QIcon icone = [] {
  QPixmap p = tela();
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing, true);
  g.setPen(QPen(QColor(0x00, 0x6B, 0x2E), 1.4));
  g.setBrush(QColor(0xD8, 0xF5, 0xDF));
  g.drawEllipse(QPointF(8, 8), 6.2, 6.2);
  g.setPen(QPen(QColor(0x00, 0x6B, 0x2E), 1.5, Qt::SolidLine, Qt::RoundCap));
  g.drawLine(QPointF(8, 8), QPointF(8, 4));
  g.drawLine(QPointF(8, 8), QPointF(11, 9.5));
  // The painter is ended so that the pixmap is finished before the icon is built from it.
  g.end();
  return QIcon(p);
  }();
  return icone;
}

QPixmap validade(SituacaoValidade s) {
  if (s == SituacaoValidade::SemAviso) return {};
  // Only Vencida gets red, so Vencendo gets orange.
  const QColor cor = s == SituacaoValidade::Vencida ? QColor(0xC6, 0x28, 0x28) : QColor(0xF0, 0x8C, 0x00);
  QPixmap p = tela();
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing, true);
  QPainterPath triangulo;
  triangulo.moveTo(8, 1.5);
  triangulo.lineTo(15, 14.5);
  triangulo.lineTo(1, 14.5);
  triangulo.closeSubpath();
  g.setPen(QPen(cor.darker(130), 1));
  g.setBrush(cor);
  g.drawPath(triangulo);
  g.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
  g.drawLine(QPointF(8, 5.5), QPointF(8, 9.5));
  g.drawPoint(QPointF(8, 12.3));
  return p;
}

}  // namespace morva::quotation::comparativo::glyphs
