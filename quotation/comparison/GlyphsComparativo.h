#pragma once
// Pictures of the comparison: the tool-bar glyphs of the export and the chart,
// the shortest-lead-time mark of a slot grid's cell and the validity warning
// beside a participant's validity date, drawn at run time (16 x 16).
#include <QIcon>
#include <QPixmap>

#include "quotation/comparison/MarcasOferta.h"

namespace morva::quotation::comparativo::glyphs {

QIcon exportar();       // a spreadsheet
QIcon grafico();        // bars
QIcon menorPrazo();     // a clock
QPixmap validade(SituacaoValidade s);  // orange (ending) or red (ended) warning; null for none

}  // namespace morva::quotation::comparativo::glyphs
