/*
 * Turns a grid into a column listing. setUpBands creates the column-header and detail bands for a
 * report. build walks the grid's columns in on-screen order and places one bold caption label and
 * one data field per column, side by side from the left edge. The Rules value picks which columns
 * are taken and how they are aligned: TF_Listagem always uses Generation2, and TF_Listagem5
 * derives a generation-5 rule from its GridKind. Both report classes pass their own bands into the
 * shared build, which keeps no state between calls.
 */
#include "framework/printing/TF_Listagem.h"

#include <QHeaderView>
#include <QTableView>

#include "platform/db/Query.h"
#include "platform/ui/grid/GridAdapter.h"

using namespace morva::report;
using morva::db::DataType;

namespace {

// This is 25.4 mm per inch over 96 pixels per inch; for example, a 100-pixel column becomes about
// 26.46 mm.
constexpr double kMmPerPixel = 25.4 / 96.0;
constexpr double kHeaderHeight = 6;
constexpr double kDetailHeight = 5;

enum class Rules { Generation2, Generation5Table, Generation5View };

struct ListingParts {
  TF_Relatorio_Default* report;
  Band* header;
  Band* detail;
};

// header and detail are references to the caller's member pointers, so after construction the
// report's ColumnHeaderBand1 and DetailBand1 point at the new bands.
void setUpBands(TF_Relatorio_Default* r, Band*& header, Band*& detail) {
  header = r->columnHeader(kHeaderHeight);
  r->setBandName(header, QStringLiteral("ColumnHeaderBand1"));
  detail = r->detail(kDetailHeight);
  r->setBandName(detail, QStringLiteral("DetailBand1"));
  // The listing draws no separator lines.
  r->QRShape1->setVisible(false);
  r->QRShape2->setVisible(false);
}

// Reduces an alignment to one horizontal flag, preferring right, then centre, then left. For
// example, AlignRight|AlignLeft gives AlignRight, while a value with no horizontal bit (0, or an
// empty QVariant) gives the fallback.
Qt::Alignment horizontal(const QVariant& v, Qt::Alignment fallback) {
  const Qt::Alignment a = Qt::Alignment(v.toInt()) & Qt::AlignHorizontal_Mask;
  if (a & Qt::AlignRight) return Qt::AlignRight;
  if (a & Qt::AlignHCenter) return Qt::AlignHCenter;
  if (a & Qt::AlignLeft) return Qt::AlignLeft;
  return fallback;
}

bool isNumeric(DataType t) { return t == DataType::Integer || t == DataType::Float; }

void build(const ListingParts& p, QTableView* grid, Rules rules) {
  if (!grid) return;
  auto* adapter = grid->findChild<morva::ui::GridAdapter*>(QString(), Qt::FindDirectChildrenOnly);
  morva::db::Query* data = adapter ? adapter->query() : nullptr;
  // 1. The report's data set is the grid's; without one nothing more is done.
  if (!data) return;
  p.report->setDataSet(data);

  QHeaderView* titles = grid->horizontalHeader();
  QAbstractItemModel* model = grid->model();
  double left = 0;
  int n = 0;
  // Walking visual positions keeps the order the columns show in; logicalIndex maps each back to
  // the numbering the model and adapter use.
  for (int visual = 0; visual < titles->count(); ++visual) {
    const int logical = titles->logicalIndex(visual);
    if (logical < 0 || logical >= adapter->columnCount()) continue;
    const morva::ui::GridColumn& column = adapter->column(logical);
    const bool hidden = grid->isColumnHidden(logical) || !column.visible;
    // 2. Which columns: the generation-2 grid and grid-library views print
    // the visible ones, the generation-5 table grid every one.
    if (hidden && rules != Rules::Generation5Table) continue;
    if (column.fieldName.isEmpty()) continue;  // a button without a field has nothing to print

    // QHeaderView reports 0 for a hidden section, so hidden columns use their own width, or the
    // header's default size when that width is negative.
    const int px = hidden ? (column.width >= 0 ? column.width : titles->defaultSectionSize()) : titles->sectionSize(logical);
    const double width = px * kMmPerPixel;
    const QString caption = model->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString();
    // The type is looked up only on an open data set; otherwise it stays Unknown and the column
    // counts as non-numeric.
    const morva::db::Field* field = data->isActive() ? data->findField(column.fieldName) : nullptr;
    const DataType type = field ? field->dataType() : DataType::Unknown;

    // 3. Alignment.
    Qt::Alignment headerAlign, dataAlign;
    if (rules == Rules::Generation2) {
      headerAlign = horizontal(model->headerData(logical, Qt::Horizontal, Qt::TextAlignmentRole), Qt::AlignLeft);
      // The column's own alignment goes through the same reduction as the title's; right is the
      // fallback only for Integer and Float fields.
      dataAlign = horizontal(int(column.alignment), isNumeric(type) ? Qt::AlignRight : Qt::AlignLeft);
    } else {
      bool right = isNumeric(type);
      // In grid-library views, String and DateTime fields join the numeric ones on the right; for
      // the table grid, only numeric fields do.
      if (rules == Rules::Generation5View) right = right || type == DataType::String || type == DataType::DateTime;
      headerAlign = dataAlign = right ? Qt::AlignRight : Qt::AlignLeft;
    }

    // n numbers each created label/text pair, for example QRLabel_Coluna1 and QRDBText_Coluna1 for
    // the first column taken.
    ++n;
    Label* label = p.header->addLabel(QStringLiteral("QRLabel_Coluna%1").arg(n), {left, 1, width, 4.5}, caption);
    label->setBold(true);
    label->setAlignment(headerAlign | Qt::AlignTop);
    DataText* text = p.detail->addDataText(QStringLiteral("QRDBText_Coluna%1").arg(n), {left, 0.5, width, 4.5},
                                           column.fieldName, column.displayFormat);
    text->setAlignment(dataAlign | Qt::AlignTop);

    // 4. Landscape when portrait is too narrow; drop what still does not fit.
    if (left + width > p.report->bandWidth() + 1e-6) {
      // Only the first overflowing column turns the page; isLandscape keeps later ones from
      // shifting the footer elements again.
      if (!p.report->isLandscape()) {
        p.report->setOrientation(QPageLayout::Landscape);
        const double shift = TF_Relatorio_Default::landscapeShift();
        for (Element* e : QList<Element*>{p.report->QRLabel5, p.report->QRSysData1, p.report->QRLabel6,
                                          p.report->QRSysData2})
          e->moveBy(shift, 0);
      }
      // The width is checked again against the landscape band. A column still too wide is removed
      // and left is not advanced, so a later, narrower column can take its place.
      if (left + width > p.report->bandWidth() + 1e-6) {
        p.header->removeElement(label);
        p.detail->removeElement(text);
        continue;
      }
    }
    // Only placed columns move the left edge on.
    left += width;
  }
}

}  // namespace

TF_Listagem::TF_Listagem(QObject* parent) : TF_Relatorio_Default(parent) {
  setObjectName(QStringLiteral("F_Listagem"));
  setUpBands(this, ColumnHeaderBand1, DetailBand1);
}

void TF_Listagem::CriaRelatorio(QTableView* Grid) { build({this, ColumnHeaderBand1, DetailBand1}, Grid, Rules::Generation2); }

TF_Listagem5::TF_Listagem5(QObject* parent) : TF_Relatorio_Default5(parent) {
  setObjectName(QStringLiteral("F_Listagem5"));
  setUpBands(this, ColumnHeaderBand1, DetailBand1);
}

// TableView and BandedTableView both map to the view rules; only TableGrid takes hidden columns.
void TF_Listagem5::CriaRelatorio(QTableView* Grid, GridKind kind) {
  build({this, ColumnHeaderBand1, DetailBand1}, Grid,
        kind == GridKind::TableGrid ? Rules::Generation5Table : Rules::Generation5View);
}
