#pragma once
// The printed list of accounting inconsistencies, "Relação Inconsistências
// Contabilização", and the print command of TF_ProcessarContabilizacaoInconsistencia.
//
// The report `Relatorio` prints the rows of the list's Q_Inconsistencia on A4
// paper (bottom margin 19.05 mm, right margin 6.35 mm): a page header with the
// title, the company and the period, the column heads, one detail band per
// row with the whole error text as a growing memo, and a page footer with the
// system's name, the issue date and the page number.
//
// The composition root calls installInconsistenciaPrinting() once; from then
// on B_Imprime of the list prints the report on the printer, without preview.
#include "platform/report/Report.h"

class QPrinter;
class TF_ProcessarContabilizacaoInconsistencia;

namespace morva::framework {

class InconsistenciaReport : public morva::report::Report {
  Q_OBJECT
public:
  // A report over the form's Q_Inconsistencia; the form must outlive it.
  explicit InconsistenciaReport(TF_ProcessarContabilizacaoInconsistencia& form, QObject* parent = nullptr);

  // Page header: the title, "Empresa:" and "Período:" with their values.
  morva::report::Band* ppHeaderBand1 = nullptr;
  morva::report::Label* ppLabel1 = nullptr;      // "Relação Inconsistências Contabilização"
  morva::report::Label* ppLabel2 = nullptr;      // "Empresa:"
  morva::report::Label* pplbEmpresa = nullptr;
  morva::report::Label* ppLabel3 = nullptr;      // "Período:"
  morva::report::Label* pplbPeriodo = nullptr;
  morva::report::Shape* ppLine1 = nullptr;

  // Column heads, on every page.
  morva::report::Band* ppColumnHeaderBand1 = nullptr;
  morva::report::Label* ppLabel4 = nullptr;      // "Empresa"
  morva::report::Label* ppLabel5 = nullptr;      // "Data"
  morva::report::Label* ppLabel6 = nullptr;      // "Chave"
  morva::report::Label* ppLabel7 = nullptr;      // "Espécie"
  morva::report::Label* ppLabel8 = nullptr;      // "Documento"
  morva::report::Label* ppLabel9 = nullptr;      // "Descrição"
  morva::report::Shape* ppLine2 = nullptr;

  // One row of the list.
  morva::report::Band* ppDetailBand1 = nullptr;
  morva::report::DataText* ppDBText1 = nullptr;  // CODIGO_EMPRESA
  morva::report::DataText* ppDBText2 = nullptr;  // DATA
  morva::report::DataText* ppDBText3 = nullptr;  // CHAVE
  morva::report::DataText* ppDBText4 = nullptr;  // ESPECIE
  morva::report::DataText* ppDBText5 = nullptr;  // DOCUMENTO
  morva::report::DataText* ppDBMemo1 = nullptr;  // DESCRICAO_ERRO, whole, growing

  // Page footer.
  morva::report::Band* ppFooterBand1 = nullptr;
  morva::report::Shape* ppLine3 = nullptr;
  morva::report::Label* ppLabel10 = nullptr;     // "Morva - Sistemas Corporativos - RB"
  morva::report::Label* ppLabel11 = nullptr;     // "Emissão:"
  morva::report::SystemData* ppSystemVariable1 = nullptr;  // print date
  morva::report::Label* ppLabel12 = nullptr;     // "Pag.:"
  morva::report::SystemData* ppSystemVariable2 = nullptr;  // page number

  // Runs before every generation: the header shows the form's company
  // (sEmpresaContabil) and period (sPeriodoContabil).
  void RelatorioBeforePrint();

private:
  TF_ProcessarContabilizacaoInconsistencia& m_form;
};

// The list's print command: the printer set-up dialog on the default printer
// (through the dialog service), then the report straight to the printer chosen.
// Cancelling the dialog prints nothing. Failures of the report or the printer
// are raised (ReportError).
void printInconsistencias(TF_ProcessarContabilizacaoInconsistencia& form);

// Makes printInconsistencias the print command of every
// TF_ProcessarContabilizacaoInconsistencia (module start-up).
void installInconsistenciaPrinting();

}  // namespace morva::framework
