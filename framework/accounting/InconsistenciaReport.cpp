/*
 * Lays out and prints the list of accounting inconsistencies held by a
 * TF_ProcessarContabilizacaoInconsistencia form. The report constructor builds a page header,
 * column heads, a detail band and a page footer on the form's Q_Inconsistencia data set, placing
 * each element in millimetres from a shared column table. It hooks RelatorioBeforePrint to copy
 * the form's company and period texts into the header. printInconsistencias asks the user for a
 * printer, then builds and prints a report under a busy cursor, and installInconsistenciaPrinting
 * registers that routine as the form's print handler.
 */
#include "framework/accounting/InconsistenciaReport.h"

#include <QPrinter>

#include "framework/accounting/TF_ProcessarContabilizacaoInconsistencia.h"
#include "platform/ui/BusyScopes.h"
#include "platform/ui/DialogService.h"

using namespace morva::report;

namespace morva::framework {

namespace {

// Columns of the list (left edge and width in millimetres), shared by the
// column heads and the detail fields.
struct Column {
  double left;
  double width;
};
// Each column leaves a 2 mm gap before the next: 0+13 ends at 13 before 15, 43 before 45, 75
// before 77, 95 before 97, and 121 before 123.
constexpr Column kEmpresa{0, 13};
constexpr Column kData{15, 28};
constexpr Column kChave{45, 30};
constexpr Column kEspecie{77, 18};
constexpr Column kDocumento{97, 24};
// The description has no fixed width; it takes the rest of the band, as computed in the
// constructor.
constexpr double kDescricaoLeft = 123;

}  // namespace

InconsistenciaReport::InconsistenciaReport(TF_ProcessarContabilizacaoInconsistencia& form, QObject* parent)
    : Report(parent), m_form(form) {
  setObjectName(QStringLiteral("Relatorio"));
  setPageSize(QPageSize::A4);
  setOrientation(QPageLayout::Portrait);
  // Left, top, right, bottom.
  setMargins(QMarginsF(6.35, 6.35, 6.35, 19.05));
  const QString title = tr("Relação Inconsistências Contabilização");
  setTitle(title);
  setDataSet(form.Q_Inconsistencia);
  const double w = bandWidth();  // 197.3 mm
  // A4 is 210 mm wide, and the two 6.35 mm side margins leave 197.3 mm, so the description is
  // 197.3 - 123 = 74.3 mm wide.
  const double descricaoWidth = w - kDescricaoLeft;

  // --- page header -----------------------------------------------------------
  ppHeaderBand1 = pageHeader(22);
  setBandName(ppHeaderBand1, QStringLiteral("ppHeaderBand1"));
  // In the 22 mm header band, the title spans the full width at 1 to 8 mm, company and period sit
  // at 10 and 15 mm, and the rule sits at 21 mm.
  ppLabel1 = ppHeaderBand1->addLabel(QStringLiteral("ppLabel1"), {0, 1, w, 7}, title);
  ppLabel1->setFontSize(12);
  ppLabel1->setBold(true);
  ppLabel1->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  ppLabel1->setAlignToBand(Qt::AlignJustify);

  ppLabel2 = ppHeaderBand1->addLabel(QStringLiteral("ppLabel2"), {0, 10, 15, 4.5}, tr("Empresa:"));
  // The company and period values start 15.5 mm in and stay empty until RelatorioBeforePrint fills
  // them.
  pplbEmpresa = ppHeaderBand1->addLabel(QStringLiteral("pplbEmpresa"), {15.5, 10, w - 15.5, 4.5});
  ppLabel3 = ppHeaderBand1->addLabel(QStringLiteral("ppLabel3"), {0, 15, 15, 4.5}, tr("Período:"));
  pplbPeriodo = ppHeaderBand1->addLabel(QStringLiteral("pplbPeriodo"), {15.5, 15, w - 15.5, 4.5});
  for (Label* l : {ppLabel2, ppLabel3}) {
    l->setBold(true);
    l->setAutoSize(true);
  }
  ppLine1 = ppHeaderBand1->addShape(QStringLiteral("ppLine1"), {0, 21, w, 0}, Shape::TopLine);
  ppLine1->setAlignToBand(Qt::AlignJustify);

  // --- column heads --------------------------------------------------------------
  ppColumnHeaderBand1 = columnHeader(6);
  setBandName(ppColumnHeaderBand1, QStringLiteral("ppColumnHeaderBand1"));
  const auto head = [this](const QString& name, double left, double width, const QString& text,
                           Qt::Alignment align = Qt::AlignLeft) {
    // Heads sit 0.5 mm down and are 4.5 mm tall in the 6 mm band, ending at 5 mm, just above the
    // rule at 5.5 mm.
    Label* l = ppColumnHeaderBand1->addLabel(name, {left, 0.5, width, 4.5}, text);
    l->setBold(true);
    l->setAlignment(align | Qt::AlignTop);
    return l;
  };
  // The company head is right-aligned to match the right-aligned company field below it.
  ppLabel4 = head(QStringLiteral("ppLabel4"), kEmpresa.left, kEmpresa.width, tr("Empresa"), Qt::AlignRight);
  ppLabel5 = head(QStringLiteral("ppLabel5"), kData.left, kData.width, tr("Data"));
  ppLabel6 = head(QStringLiteral("ppLabel6"), kChave.left, kChave.width, tr("Chave"));
  ppLabel7 = head(QStringLiteral("ppLabel7"), kEspecie.left, kEspecie.width, tr("Espécie"));
  ppLabel8 = head(QStringLiteral("ppLabel8"), kDocumento.left, kDocumento.width, tr("Documento"));
  ppLabel9 = head(QStringLiteral("ppLabel9"), kDescricaoLeft, descricaoWidth, tr("Descrição"));
  ppLine2 = ppColumnHeaderBand1->addShape(QStringLiteral("ppLine2"), {0, 5.5, w, 0}, Shape::TopLine);
  ppLine2->setAlignToBand(Qt::AlignJustify);

  // --- detail ---------------------------------------------------------------------
  ppDetailBand1 = detail(5);
  setBandName(ppDetailBand1, QStringLiteral("ppDetailBand1"));
  const auto field = [this](const QString& name, const Column& c, const QString& fieldName) {
    // Detail fields take their positions from the same column table as the heads, so each value
    // lines up under its head.
    return ppDetailBand1->addDataText(name, {c.left, 0.5, c.width, 4}, fieldName);
  };
  ppDBText1 = field(QStringLiteral("ppDBText1"), kEmpresa, QStringLiteral("CODIGO_EMPRESA"));
  ppDBText1->setAlignment(Qt::AlignRight | Qt::AlignTop);
  ppDBText2 = field(QStringLiteral("ppDBText2"), kData, QStringLiteral("DATA"));
  ppDBText3 = field(QStringLiteral("ppDBText3"), kChave, QStringLiteral("CHAVE"));
  ppDBText4 = field(QStringLiteral("ppDBText4"), kEspecie, QStringLiteral("ESPECIE"));
  ppDBText5 = field(QStringLiteral("ppDBText5"), kDocumento, QStringLiteral("DOCUMENTO"));
  // Keys, kinds and document numbers run up to 60 characters: they wrap
  // inside their column rather than being cut at its edge.
  for (DataText* d : {ppDBText3, ppDBText4, ppDBText5}) d->setGrows(true);
  // The description memo, bound to DESCRICAO_ERRO, fills the width left after the fixed columns.
  ppDBMemo1 = ppDetailBand1->addMemo(QStringLiteral("ppDBMemo1"), {kDescricaoLeft, 0.5, descricaoWidth, 4},
                                     QStringLiteral("DESCRICAO_ERRO"));

  // --- page footer ------------------------------------------------------------------
  ppFooterBand1 = pageFooter(8);
  setBandName(ppFooterBand1, QStringLiteral("ppFooterBand1"));
  ppLine3 = ppFooterBand1->addShape(QStringLiteral("ppLine3"), {0, 0.5, w, 0}, Shape::TopLine);
  ppLine3->setAlignToBand(Qt::AlignJustify);
  ppLabel10 = ppFooterBand1->addLabel(QStringLiteral("ppLabel10"), {0, 2, 80, 4.5},
                                      tr("Morva - Sistemas Corporativos - RB"));
  ppLabel11 = ppFooterBand1->addLabel(QStringLiteral("ppLabel11"), {92, 2, 14, 4.5}, tr("Emissão:"));
  ppSystemVariable1 =
      ppFooterBand1->addSystemData(QStringLiteral("ppSystemVariable1"), {106, 2, 25, 4.5}, SystemData::Date);
  ppLabel12 = ppFooterBand1->addLabel(QStringLiteral("ppLabel12"), {w - 20, 2, 9, 4.5}, tr("Pag.:"));
  // The page number ends flush with the band's right edge (w - 11 + 11 = w), and its label sits 9
  // mm wide immediately to its left.
  ppSystemVariable2 = ppFooterBand1->addSystemData(QStringLiteral("ppSystemVariable2"), {w - 11, 2, 11, 4.5},
                                                   SystemData::PageNumber);
  ppSystemVariable2->setAlignment(Qt::AlignRight | Qt::AlignTop);
  for (TextElement* e : QList<TextElement*>{ppLabel10, ppLabel11, ppSystemVariable1, ppLabel12, ppSystemVariable2})
    e->setAutoSize(true);

  // Hooked as beforePrint, so the header texts are taken from the form at that point rather than
  // while the layout is being built.
  beforePrint = [this](Report&) { RelatorioBeforePrint(); };
}

void InconsistenciaReport::RelatorioBeforePrint() {
  pplbEmpresa->setText(m_form.sEmpresaContabil);
  pplbPeriodo->setText(m_form.sPeriodoContabil);
}

void printInconsistencias(TF_ProcessarContabilizacaoInconsistencia& form) {
  // The output device is the printer: the one the user confirms in the
  // printer set-up dialog, the default one to begin with.
  QPrinter printer(QPrinter::HighResolution);
  printer.setPrintRange(QPrinter::AllPages);
  // Cancelling the set-up dialog returns before any report is built.
  if (!ui::dialogs().printerSetup(&printer)) return;
  // The busy cursor lasts while the report is built and printed, until the function returns.
  ui::BusyCursor busy;
  InconsistenciaReport Relatorio(form);
  Relatorio.print(&printer);
}

void installInconsistenciaPrinting() {
  // The module's error-handler installation hook calls this, so printing from the inconsistency
  // form goes through printInconsistencias.
  TF_ProcessarContabilizacaoInconsistencia::setPrintHandler(
      [](TF_ProcessarContabilizacaoInconsistencia& form) { printInconsistencias(form); });
}

}  // namespace morva::framework
