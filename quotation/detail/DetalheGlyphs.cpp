/*
 * Draws every picture of the quotation detail with QPainter at run time: three 24-pixel
 * participant status pictures, the 16-pixel button icons and a 46 by 22 badge. Helpers in the
 * anonymous namespace draw shapes in a 16-unit space: a padlock, plus and minus discs, a document,
 * a person, a double arrow and an envelope. Each public function takes a transparent canvas from
 * tela, turns on antialiasing with prepara, combines the helpers and returns the pixmap. The
 * MORVA_ICONE macro generates the icon functions, so each of them only supplies its drawing
 * statements.
 */
#include "quotation/detail/DetalheGlyphs.h"

#include <QPainter>
#include <QPainterPath>

namespace morva::quotation::glyphs {

namespace {

// A new QPixmap holds undefined pixels, so the fill is what makes everything outside the drawn
// shapes transparent.
QPixmap tela(int lado) {
  QPixmap p(lado, lado);
  p.fill(Qt::transparent);
  return p;
}

void prepara(QPainter& g) { g.setRenderHint(QPainter::Antialiasing, true); }

// A padlock, closed or open, in a box of `lado` pixels.
void cadeado(QPainter& g, int lado, bool fechado, const QColor& cor) {
  // The padlock is designed on a 16-unit grid, and s scales it to the box: lado 16 gives s = 1,
  // and lado 20 (the closed-quotation picture) gives s = 1.25.
  const qreal s = lado / 16.0;
  QPen arco(cor.darker(140), 1.6 * s);
  g.setPen(arco);
  g.setBrush(Qt::NoBrush);
  const QRectF alca(4.5 * s, 1.5 * s, 7 * s, 8 * s);
  if (fechado) {
    // Qt measures arc angles in sixteenths of a degree, so 0 to 180 * 16 draws the upper half of
    // the shackle; the two lines below extend its legs down to the body.
    g.drawArc(alca, 0, 180 * 16);
    g.drawLine(QPointF(4.5 * s, 5.5 * s), QPointF(4.5 * s, 7.5 * s));
    g.drawLine(QPointF(11.5 * s, 5.5 * s), QPointF(11.5 * s, 7.5 * s));
  } else {
    // The open shackle is the same arc shifted 2.5 units right and 1 up, with only its right leg
    // drawn at x = 14, so it reads as lifted out of the body on one side.
    g.drawArc(alca.translated(2.5 * s, -1 * s), 0, 180 * 16);
    g.drawLine(QPointF(14 * s, 4.5 * s), QPointF(14 * s, 6.5 * s));
  }
  g.setPen(QPen(cor.darker(160), 1 * s));
  g.setBrush(cor);
  // The body is drawn after the shackle so that it covers the shackle's lower ends.
  g.drawRoundedRect(QRectF(3 * s, 7.5 * s, 10 * s, 7.5 * s), 1.5 * s, 1.5 * s);
  g.setBrush(cor.darker(200));
  g.setPen(Qt::NoPen);
  g.drawEllipse(QPointF(8 * s, 10.8 * s), 1.1 * s, 1.1 * s);
}

void mais(QPainter& g, const QPointF& c, qreal r, const QColor& cor) {
  g.setPen(Qt::NoPen);
  g.setBrush(cor);
  g.drawEllipse(c, r, r);
  // The pen width and the arm length both follow the radius, so the white cross keeps its
  // proportions at any size. For example, r = 4.3 gives a stroke of about 1.9 and arms of about
  // 2.4 on each side of the centre.
  g.setPen(QPen(Qt::white, r * 0.45, Qt::SolidLine, Qt::RoundCap));
  g.drawLine(QPointF(c.x() - r * 0.55, c.y()), QPointF(c.x() + r * 0.55, c.y()));
  g.drawLine(QPointF(c.x(), c.y() - r * 0.55), QPointF(c.x(), c.y() + r * 0.55));
}

void menos(QPainter& g, const QPointF& c, qreal r, const QColor& cor) {
  g.setPen(Qt::NoPen);
  g.setBrush(cor);
  g.drawEllipse(c, r, r);
  g.setPen(QPen(Qt::white, r * 0.45, Qt::SolidLine, Qt::RoundCap));
  // Same as mais without the vertical stroke.
  g.drawLine(QPointF(c.x() - r * 0.55, c.y()), QPointF(c.x() + r * 0.55, c.y()));
}

void documento(QPainter& g) {
  g.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
  g.setBrush(Qt::white);
  QPainterPath p;
  // The outline runs clockwise with the top-right corner cut from (9.5, 1.5) to (12.5, 4.5) as a
  // folded page. The .5 offsets put the 1-pixel lines on pixel centres so they stay sharp.
  p.moveTo(2.5, 1.5);
  p.lineTo(9.5, 1.5);
  p.lineTo(12.5, 4.5);
  p.lineTo(12.5, 14.5);
  p.lineTo(2.5, 14.5);
  p.closeSubpath();
  g.drawPath(p);
  g.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
  // Four text lines, at y = 6, 8, 10 and 12 (plus 0.5).
  for (int y = 6; y <= 12; y += 2) g.drawLine(QPointF(4.5, y + 0.5), QPointF(10.5, y + 0.5));
}

void pessoa(QPainter& g, const QColor& cor) {
  g.setPen(Qt::NoPen);
  g.setBrush(cor);
  g.drawEllipse(QPointF(6.5, 4.5), 3, 3);
  QPainterPath corpo;
  corpo.moveTo(1, 15);
  corpo.cubicTo(1, 8.5, 12, 8.5, 12, 15);
  corpo.closeSubpath();
  g.drawPath(corpo);
}

void seta(QPainter& g, bool direita, const QColor& cor) {
  g.setPen(Qt::NoPen);
  g.setBrush(cor);
  for (int i = 0; i < 2; ++i) {
    // Two triangles 5 units apart: pointing right they start at x = 2 and 7; pointing left they
    // start at x = 14 and 9. The bar drawn after them stands at the end they point to.
    const qreal x = direita ? 2 + i * 5 : 14 - i * 5;
    QPolygonF t;
    if (direita)
      t << QPointF(x, 3) << QPointF(x + 5.5, 8) << QPointF(x, 13);
    else
      t << QPointF(x, 3) << QPointF(x - 5.5, 8) << QPointF(x, 13);
    g.drawPolygon(t);
  }
  g.setPen(QPen(cor, 1.6));
  if (direita)
    g.drawLine(QPointF(14.2, 3), QPointF(14.2, 13));
  else
    g.drawLine(QPointF(1.8, 3), QPointF(1.8, 13));
}

void envelopeEm(QPainter& g, const QRectF& r, const QColor& cor) {
  g.setPen(QPen(cor.darker(150), 1));
  g.setBrush(cor);
  g.drawRect(r);
  // The two flap lines run from the top corners to a point 10% of the height below the centre,
  // which gives the envelope's V.
  g.drawLine(r.topLeft(), QPointF(r.center().x(), r.center().y() + r.height() * 0.1));
  g.drawLine(r.topRight(), QPointF(r.center().x(), r.center().y() + r.height() * 0.1));
}

}  // namespace

QPixmap cotacaoEncerrada(const QColor& fundo) {
  QPixmap p = tela(24);
  QPainter g(&p);
  prepara(g);
  // A rounded square in the slot's colour with a darker edge goes behind the padlock, so the
  // picture matches the column it sits in.
  g.setPen(QPen(fundo.darker(130), 1));
  g.setBrush(fundo);
  g.drawRoundedRect(QRectF(0.5, 0.5, 23, 23), 4, 4);
  // Shifting by 2 centres the 20-pixel padlock inside the 24-pixel picture.
  g.translate(2, 2);
  cadeado(g, 20, true, QColor(0xC8, 0x96, 0x1E));
  return p;
}

QPixmap finalizadoWeb() {
  QPixmap p = tela(24);
  QPainter g(&p);
  prepara(g);
  // A globe with a check mark.
  g.setPen(QPen(QColor(0x1F, 0x5F, 0xA8), 1.4));
  g.setBrush(QColor(0xD6, 0xE8, 0xFA));
  g.drawEllipse(QRectF(1.5, 1.5, 18, 18));
  // The narrower inner ellipse and the horizontal line draw a meridian and the equator. The check
  // disc then sits over the globe's lower-right part.
  g.drawEllipse(QRectF(6.5, 1.5, 8, 18));
  g.drawLine(QPointF(1.5, 10.5), QPointF(19.5, 10.5));
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(0x2E, 0x9E, 0x3E));
  g.drawEllipse(QRectF(12, 12, 11.5, 11.5));
  g.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPolygonF v;
  v << QPointF(14.8, 17.8) << QPointF(17, 20) << QPointF(20.8, 15.2);
  g.drawPolyline(v);
  return p;
}

QPixmap convidado() {
  QPixmap p = tela(24);
  QPainter g(&p);
  prepara(g);
  envelopeEm(g, QRectF(1.5, 5.5, 21, 14), QColor(0xFF, 0xF4, 0xC2));
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(0x1F, 0x7A, 0xD6));
  QPolygonF s;
  // A four-point arrow whose notch is at (15, 17.5), placed over the envelope's lower-right
  // corner.
  s << QPointF(13, 13) << QPointF(23, 17.5) << QPointF(13, 22) << QPointF(15, 17.5);
  g.drawPolygon(s);
  return p;
}

// The inner block destroys the painter, which ends painting, before the pixmap is wrapped in the
// icon. The body is pasted in as plain statements with g in scope, so it cannot contain a comma
// outside parentheses, because that would split the macro argument.
#define MORVA_ICONE(nome, corpo) \
  QIcon nome() {                 \
    QPixmap p = tela(16);        \
    {                            \
      QPainter g(&p);            \
      prepara(g);                \
      corpo                      \
    }                            \
    return QIcon(p);             \
  }

// Each icon below draws a base glyph and then an overlay at the lower right, or draws directly
// with g. The base is always drawn first so the overlay covers it.
MORVA_ICONE(adicionaSolicitacao, documento(g); mais(g, QPointF(11.5, 11.5), 4.3, QColor(0x2E, 0x9E, 0x3E));)
MORVA_ICONE(excluiSolicitacao, documento(g); menos(g, QPointF(11.5, 11.5), 4.3, QColor(0xC6, 0x28, 0x28));)
MORVA_ICONE(adicionaFornecedor, pessoa(g, QColor(0x3A, 0x6E, 0xA5)); mais(g, QPointF(12, 11.5), 4, QColor(0x2E, 0x9E, 0x3E));)
MORVA_ICONE(excluiFornecedor,
            g.setPen(QPen(QColor(0xC6, 0x28, 0x28), 2.4, Qt::SolidLine, Qt::RoundCap));
            g.drawLine(QPointF(4, 4), QPointF(12, 12)); g.drawLine(QPointF(12, 4), QPointF(4, 12));)
MORVA_ICONE(inicioFornecedores, seta(g, false, QColor(0x3A, 0x6E, 0xA5));)
MORVA_ICONE(finalFornecedores, seta(g, true, QColor(0x3A, 0x6E, 0xA5));)
MORVA_ICONE(atualiza,
            g.setPen(QPen(QColor(0x2E, 0x7D, 0x32), 2)); g.setBrush(Qt::NoBrush);
            g.drawArc(QRectF(2.5, 2.5, 11, 11), 60 * 16, 280 * 16); g.setPen(Qt::NoPen);
            g.setBrush(QColor(0x2E, 0x7D, 0x32));
            QPolygonF t; t << QPointF(9, 0.5) << QPointF(14, 3.5) << QPointF(9, 6.5); g.drawPolygon(t);)
MORVA_ICONE(encerrar, cadeado(g, 16, true, QColor(0xC8, 0x96, 0x1E));)
MORVA_ICONE(desfazer, cadeado(g, 16, false, QColor(0x7F, 0xA8, 0xD8));)
MORVA_ICONE(envelope, envelopeEm(g, QRectF(1.5, 3.5, 13, 9), QColor(0xFF, 0xF4, 0xC2));)
MORVA_ICONE(vencedor,
            g.setPen(QPen(QColor(0xB0, 0x80, 0x10), 1)); g.setBrush(QColor(0xF2, 0xC2, 0x2E));
            QPolygonF c; c << QPointF(3, 2) << QPointF(13, 2) << QPointF(12, 7) << QPointF(8, 9.5)
                           << QPointF(4, 7); g.drawPolygon(c);
            g.drawRect(QRectF(6.5, 9.5, 3, 3)); g.drawRect(QRectF(4.5, 12.5, 7, 2.5));)
MORVA_ICONE(lupa,
            g.setPen(QPen(QColor(0x50, 0x50, 0x50), 1.6)); g.setBrush(QColor(0xE3, 0xF0, 0xFB));
            g.drawEllipse(QRectF(2, 2, 8.5, 8.5)); g.setPen(QPen(QColor(0x50, 0x50, 0x50), 2.6, Qt::SolidLine, Qt::RoundCap));
            g.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));)
MORVA_ICONE(fecharCompra,
            g.setPen(QPen(QColor(0x50, 0x50, 0x50), 1)); g.setBrush(QColor(0xF5, 0xE6, 0xC8));
            g.drawRect(QRectF(1.5, 5.5, 13, 9)); g.setBrush(QColor(0xE0, 0xC8, 0x98));
            QPolygonF t; t << QPointF(1.5, 5.5) << QPointF(4, 1.5) << QPointF(12, 1.5) << QPointF(14.5, 5.5);
            g.drawPolygon(t);)
MORVA_ICONE(convites, envelopeEm(g, QRectF(0.5, 5.5, 10, 7), QColor(0xFF, 0xF4, 0xC2));
            envelopeEm(g, QRectF(5.5, 2.5, 10, 7), QColor(0xFF, 0xF4, 0xC2));)

#undef MORVA_ICONE

QPixmap seloBRC() {
  // The badge is not square, so it builds its own canvas instead of using tela.
  QPixmap p(46, 22);
  p.fill(Qt::transparent);
  QPainter g(&p);
  prepara(g);
  g.setPen(QPen(QColor(0x1B, 0x5E, 0x20), 1));
  g.setBrush(QColor(0x43, 0xA0, 0x47));
  g.drawRoundedRect(QRectF(0.5, 0.5, 45, 21), 5, 5);
  QFont f = g.font();
  f.setBold(true);
  // A pixel size instead of a point size keeps the text the same size on the fixed 46 by 22
  // canvas, whatever the screen's DPI.
  f.setPixelSize(11);
  g.setFont(f);
  g.setPen(Qt::white);
  g.drawText(QRectF(0, 0, 46, 22), Qt::AlignCenter, QStringLiteral("BRC"));
  return p;
}

}  // namespace morva::quotation::glyphs
