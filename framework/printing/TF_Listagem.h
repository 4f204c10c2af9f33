#pragma once
// The listing report: whatever a browse form's grid shows, one line per row
// of its data set, under the column captions.
//
//   TF_Listagem report;                       // or TF_Listagem5
//   report.CriaRelatorio(grid);
//   report.QRLabel1->setText(tr("Listagem ") + windowTitle());
//   report.Preview();
//
// The grid is a QTableView shown through a morva::ui::GridAdapter (the
// adapter is the view's child): the columns give the captions, field names,
// alignments and widths, the adapter the data set. Widths in pixels become
// millimetres at 96 pixels per inch. When a column would end beyond the
// portrait page, the page turns to landscape and the footer's issue date and
// page number move right by the width gained; columns that still do not fit
// are left out, the others keep their widths.
#include "framework/printing/TF_Relatorio_Default.h"

class QTableView;

// The kinds of grid a listing is made from; they differ in the columns they
// give and in how they align them.
enum class GridKind {
  TableGrid,        // data-bound table grid
  TableView,        // grid-library table view
  BandedTableView,  // grid-library banded table view
};

class TF_Listagem : public TF_Relatorio_Default {
  Q_OBJECT
public:
  explicit TF_Listagem(QObject* parent = nullptr);

  morva::report::Band* ColumnHeaderBand1 = nullptr;
  morva::report::Band* DetailBand1 = nullptr;

  // Visible columns only; header alignment from the column title, data
  // alignment from the column.
  void CriaRelatorio(QTableView* Grid);
};

class TF_Listagem5 : public TF_Relatorio_Default5 {
  Q_OBJECT
public:
  explicit TF_Listagem5(QObject* parent = nullptr);

  morva::report::Band* ColumnHeaderBand1 = nullptr;
  morva::report::Band* DetailBand1 = nullptr;

  // A table grid: every column, hidden ones too. Grid-library views: the
  // visible columns. Header and data are right-aligned for numeric fields
  // (and, in grid-library views, for text and date fields as well), else
  // left-aligned.
  void CriaRelatorio(QTableView* Grid, GridKind kind = GridKind::TableGrid);
};
