/*
 * Builds the standard A4 portrait report layout and loads the company logo into its header before
 * printing. The protected two-argument constructor lays out a page header (logo image,
 * right-aligned title, separator line) and a page footer (system name, issue date and time, page
 * number). The generation flag adds a leading blank to the footer text and hooks the logo load to
 * the header band as well as to the report. CarregaLogo uses the image's tag as a once-only flag,
 * so both hooks together load the picture at most once.
 */
#include "framework/printing/TF_Relatorio_Default.h"

#include "boundary/shared/SharedRoutines.h"
#include "framework/printing/TF_Preview.h"

using namespace morva::report;

TF_Relatorio_Default::TF_Relatorio_Default(QObject* parent) : TF_Relatorio_Default(parent, false) {}

TF_Relatorio_Default::TF_Relatorio_Default(QObject* parent, bool generation5) : Report(parent) {
  setObjectName(generation5 ? QStringLiteral("F_Relatorio_Default5") : QStringLiteral("F_Relatorio_Default"));
  setPageSize(QPageSize::A4);
  setOrientation(QPageLayout::Portrait);
  setMargins(10);
  const double w = bandWidth();  // 190 mm

  QRBand2 = pageHeader(18);
  setBandName(QRBand2, QStringLiteral("QRBand2"));
  QRImage1 = QRBand2->addImage(QStringLiteral("QRImage1"), {0, 0, 45, 15});
  // With the 190 mm band, x = 190 - 130 = 60, so the title spans 60 to 190 mm and ends at the
  // band's right edge.
  QRLabel1 = QRBand2->addLabel(QStringLiteral("QRLabel1"), {w - 130, 4, 130, 8}, tr("Título do Relatório"));
  QRLabel1->setFontSize(14);
  QRLabel1->setBold(true);
  QRLabel1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QRLabel1->setAlignToBand(Qt::AlignRight);
  QRLabel1->setAutoSize(true);
  // The zero-height shape at 16.5 mm sits just inside the 18 mm header, under the 15 mm logo.
  QRShape1 = QRBand2->addShape(QStringLiteral("QRShape1"), {0, 16.5, w, 0}, Shape::TopLine);
  QRShape1->setAlignToBand(Qt::AlignJustify);

  QRBand4 = pageFooter(9);
  setBandName(QRBand4, QStringLiteral("QRBand4"));
  QRShape2 = QRBand4->addShape(QStringLiteral("QRShape2"), {0, 0.5, w, 0}, Shape::TopLine);
  QRShape2->setAlignToBand(Qt::AlignJustify);
  const QString system = tr("MORVA - Sistemas Corporativos");
  QRLabel4 = QRBand4->addLabel(QStringLiteral("QRLabel4"), {0, 2.5, 70, 4.5},
                               generation5 ? QStringLiteral(" ") + system : system);
  QRLabel5 = QRBand4->addLabel(QStringLiteral("QRLabel5"), {85, 2.5, 14, 4.5}, tr("Emissão:"));
  QRSysData1 = QRBand4->addSystemData(QStringLiteral("QRSysData1"), {99, 2.5, 40, 4.5}, SystemData::DateTime);
  // The page label spans 155 to 168 mm and the page number 168 to 190 mm, so the number ends flush
  // with the right margin.
  QRLabel6 = QRBand4->addLabel(QStringLiteral("QRLabel6"), {w - 35, 2.5, 13, 4.5}, tr("Página:"));
  QRSysData2 = QRBand4->addSystemData(QStringLiteral("QRSysData2"), {w - 22, 2.5, 22, 4.5}, SystemData::PageNumber);
  QRSysData2->setAlignment(Qt::AlignRight | Qt::AlignTop);
  for (TextElement* e : QList<TextElement*>{QRLabel4, QRLabel5, QRSysData1, QRLabel6, QRSysData2}) e->setAutoSize(true);

  // The report-level hook covers both generations; generation 5 also runs the load from the header
  // band, and the tag check keeps the second call a no-op.
  beforePrint = [this](Report&) { CarregaLogo(); };
  if (generation5) QRBand2->beforePrint = [this](Band&, bool&) { CarregaLogo(); };
}

void TF_Relatorio_Default::CarregaLogo() {
  // The load is skipped when the image is absent, hidden, or its tag is already non-zero.
  if (!QRImage1 || !QRImage1->isVisible() || QRImage1->tag() != 0) return;
  // The tag is set before the load, so a load that throws is not retried on the next print.
  QRImage1->setTag(1);
  try {
    const QImage logo = morva::GetCompanyLogo();
    // A null image (no logo) leaves the picture set at design time.
    if (!logo.isNull()) QRImage1->setImage(logo);
  } catch (...) {
    // The design picture stays.
  }
}

double TF_Relatorio_Default::landscapeShift() {
  const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
  // For A4 this is 297 - 210 = 87 mm.
  return a4.height() - a4.width();
}

void TF_Relatorio_Default::Preview() {
  TF_Preview preview;
  preview.Execute(this);
}

TF_Relatorio_Default5::TF_Relatorio_Default5(QObject* parent) : TF_Relatorio_Default(parent, true) {}
