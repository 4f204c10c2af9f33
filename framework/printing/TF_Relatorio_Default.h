#pragma once
// The report templates every report of the module starts from: A4 portrait,
// 10 mm margins, a page header with the company logo, the title and a
// separator line, and a page footer with the system's name, the issue date
// and time and the page number (positions in millimetres).
//
//   TF_Relatorio_Default   generation 2
//   TF_Relatorio_Default5  generation 5: the footer text starts with a blank,
//                          and the logo is also looked at before the page header
//                          prints
//
// The logo: before the report prints, if QRImage1 is visible and its tag is
// 0, the tag becomes 1 and the picture is loaded from GetCompanyLogo; a failure
// or a company without a logo leaves the design picture. The tag makes this
// happen once in the report's life.
#include "platform/report/Report.h"

class TF_Relatorio_Default : public morva::report::Report {
  Q_OBJECT
public:
  explicit TF_Relatorio_Default(QObject* parent = nullptr);

  // Page header band and its elements.
  morva::report::Band* QRBand2 = nullptr;
  morva::report::Image* QRImage1 = nullptr;
  morva::report::Label* QRLabel1 = nullptr;   // the title, right-aligned
  morva::report::Shape* QRShape1 = nullptr;   // separator line under the header
  // Page footer band and its elements.
  morva::report::Band* QRBand4 = nullptr;
  morva::report::Shape* QRShape2 = nullptr;   // separator line over the footer
  morva::report::Label* QRLabel4 = nullptr;   // "MORVA - Sistemas Corporativos"
  morva::report::Label* QRLabel5 = nullptr;   // "Emissão:"
  morva::report::SystemData* QRSysData1 = nullptr;  // print date and time
  morva::report::Label* QRLabel6 = nullptr;   // "Página:"
  morva::report::SystemData* QRSysData2 = nullptr;  // page number, right-aligned

  // Shows the report in the preview window (TF_Preview), modally.
  void Preview();

  // How far the footer's issue date and page number move to the right when a
  // listing turns an A4 page to landscape: the difference between the page's
  // two widths.
  static double landscapeShift();

protected:
  TF_Relatorio_Default(QObject* parent, bool generation5);
  // The logo algorithm above.
  void CarregaLogo();
};

class TF_Relatorio_Default5 : public TF_Relatorio_Default {
  Q_OBJECT
public:
  explicit TF_Relatorio_Default5(QObject* parent = nullptr);
};
