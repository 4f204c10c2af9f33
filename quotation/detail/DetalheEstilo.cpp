/*
 * Gives the quotation detail's grids, footers, frames, inputs and buttons one look by changing
 * widgets in place. The builders create children of the given parent, so Qt's parent ownership
 * deletes them. Each palette helper copies the widget's current palette, changes one or two roles
 * and sets it back, so the other roles keep their values.
 */
#include "quotation/detail/DetalheEstilo.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QToolButton>

namespace morva::quotation::estilo {

void preparaGrade(QTableView* v) {
  v->verticalHeader()->setVisible(false);
  // The header is hidden but still fixes the row height: kLinhaGrade (19) is both the minimum and
  // the default, so every row keeps exactly that height and lines up with the other grids.
  v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  v->verticalHeader()->setMinimumSectionSize(layout::kLinhaGrade);
  v->verticalHeader()->setDefaultSectionSize(layout::kLinhaGrade);
  v->horizontalHeader()->setFixedHeight(layout::kCabecalhoGrade);
  v->horizontalHeader()->setHighlightSections(false);
  // Both scroll bars are off because the grids scroll together through an outer scroller, not one
  // by one.
  v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  v->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  v->setSelectionMode(QAbstractItemView::SingleSelection);
  v->setSelectionBehavior(QAbstractItemView::SelectItems);
  v->setWordWrap(false);
  v->setFrameShape(QFrame::NoFrame);
  v->setCornerButtonEnabled(false);
  // Tracking is set on the viewport as well as the view, because the cells are painted in the
  // viewport and hover moves without a pressed button only arrive there when it tracks.
  v->setMouseTracking(true);
  v->viewport()->setMouseTracking(true);
}

QLabel* rodapeGrade(QWidget* parent, const QColor& cor) {
  auto* l = new QLabel(parent);
  l->setFixedHeight(layout::kRodapeGrade);
  // Without auto-fill the Window colour set below is not painted behind the label.
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, cor);
  p.setColor(QPalette::WindowText, Qt::black);  // not the frame's line colour
  l->setPalette(p);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setContentsMargins(4, 0, 6, 0);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

void moldura(QFrame* f) {
  f->setFrameShape(QFrame::Box);
  f->setFrameShadow(QFrame::Plain);
  f->setLineWidth(1);
  QPalette p = f->palette();
  p.setColor(QPalette::WindowText, QColor(0x9A, 0x9A, 0x9A));
  f->setPalette(p);
}

void corTexto(QWidget* w, const QColor& cor) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, cor);
  w->setPalette(p);
}

void pintaFundo(QWidget* w, const QColor& cor) {
  // setAutoFillBackground is what makes the Window role show; a palette change alone leaves the
  // background unpainted.
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, cor);
  w->setPalette(p);
}

void corDeFundo(QWidget* w, const QColor& cor) {
  QPalette p = w->palette();
  // Base is the background of edit fields and Button that of buttons and combo boxes, so setting
  // both colours any kind of input.
  p.setColor(QPalette::Base, cor);
  p.setColor(QPalette::Button, cor);
  w->setPalette(p);
}

// Reads the application palette, not a widget's, so a colour set locally by these helpers never
// leaks into it.
QColor corJanela() { return QApplication::palette().color(QPalette::Base); }

QToolButton* botaoPequeno(QWidget* parent, const QString& nome, const QIcon& icone) {
  auto* b = new QToolButton(parent);
  b->setObjectName(nome);
  b->setIcon(icone);
  b->setIconSize(QSize(16, 16));
  // NoFocus keeps a click on the small button from taking focus away from the field being edited.
  b->setFocusPolicy(Qt::NoFocus);
  b->setAutoRaise(false);
  return b;
}

}  // namespace morva::quotation::estilo
