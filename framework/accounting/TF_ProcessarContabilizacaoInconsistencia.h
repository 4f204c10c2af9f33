#pragma once
// The accounting inconsistencies of a failed operation (caption
// "Inconsistências Contábeis"), shown by the error dialog instead of the error
// message when the failure carries CTB_ONLINE. The error dialog lives below the
// framework and reaches the list through its hook: the composition root calls
// morva::framework::installInconsistencyList() once at module start-up.
#include <QString>

#include <functional>

#include "framework/base/TF_Single_Form.h"

class QAbstractTableModel;
class QLabel;
class QTableView;
class QToolButton;

namespace morva::db { class Query; }

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
  Q_OBJECT
public:
  explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
  ~TF_ProcessarContabilizacaoInconsistencia() override;

  // MORVA_FIS.inconsistencia_contabilizacao, by date and kind.
  morva::db::Query* Q_Inconsistencia = nullptr;
  QAbstractTableModel* DS_Inconsistencia = nullptr;
  QTableView* cxGrid1 = nullptr;
  // The footer under "Empresa": the number of rows ("Total:,0").
  QLabel* cxGrid1Total = nullptr;
  QToolButton* B_Imprime = nullptr;

  // For the report header: the current company's name, and the period (the
  // server date " a " the server date).
  QString sEmpresaContabil;
  QString sPeriodoContabil;

  // Prints the list ("Relação Inconsistências Contabilização") straight to the
  // printer. The report is built by the report engine, which installs itself
  // here; without it B_Imprime does nothing.
  using PrintHandler = std::function<void(TF_ProcessarContabilizacaoInconsistencia&)>;
  static void setPrintHandler(PrintHandler handler);

  static QString footerText(int rows);

  // What the error dialog shows for an accounting failure: the list of the
  // failed operation, modally, when it has rows; the form lives for this call
  // only. A failure of the list's statement goes on to the caller.
  static void showForFailedOperation();

public slots:
  void B_ImprimeClick();

protected:
  void FormCreate();
  void FormShow() override;
};

namespace morva::framework {

// Makes TF_ProcessarContabilizacaoInconsistencia::showForFailedOperation what
// the error dialog (TF_Erro) shows for an accounting failure.
void installInconsistencyList();

}  // namespace morva::framework
