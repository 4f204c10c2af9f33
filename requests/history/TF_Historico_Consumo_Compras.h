#pragma once
// "Consulta e Impressão de Solicitações de Compra": selects purchase requests
// by date window, material, request range and company, and prints the
// consumption history report of the rows chosen in its grid (B_Visualiza to
// the preview, B_Imprime to the printer). The request picker drives it
// without showing it:
//
//   TF_Historico_Consumo_Compras::ImprimeHistorico(picker, empresa, ano, numero, material, data);
#include <QDate>
#include <QStringList>
#include <QVariant>

#include "framework/printing/TF_Print_Form.h"

class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace morva::db {
class Query;
}
namespace morva::ui {
class GridAdapter;
}

class TF_Historico_Consumo_Compras : public TF_Print_Form {
  Q_OBJECT
public:
  explicit TF_Historico_Consumo_Compras(QWidget* parent = nullptr);
  ~TF_Historico_Consumo_Compras() override;

  QLineEdit* DateEdit1 = nullptr;  // "dd/mm/yyyy"; empty = no date
  QLineEdit* DateEdit2 = nullptr;
  QLineEdit* Edit1 = nullptr;      // material
  QLineEdit* Edit_Ano_Sol_Inicial = nullptr;
  QLineEdit* Edit_Numero_Sol_Inicial = nullptr;
  QLineEdit* Edit_Ano_Sol_Final = nullptr;
  QLineEdit* Edit_Numero_Sol_Final = nullptr;
  QLineEdit* Edit2 = nullptr;      // company
  QToolButton* SpeedButton2 = nullptr;
  QPushButton* Button1 = nullptr;
  QTableView* cxGrid1 = nullptr;
  morva::db::Query* Q_Solicitacao = nullptr;

  // The report query's first statement, kept for a second report.
  QStringList sql_test;

  // A date field's date (invalid when empty or not a date) and its text.
  static QDate dataDoCampo(const QLineEdit* campo);
  static void poeData(QLineEdit* campo, const QDate& data);

  // The history of one request for the picker: the selection of that
  // request, the search, every row chosen, then the preview, or the
  // information box when nothing was found. The form is released at the end.
  static void ImprimeHistorico(QWidget* owner, const QVariant& empresa, const QVariant& ano, const QVariant& numero,
                               const QVariant& material, const QDate& dataSolicitacao);

public slots:
  void SpeedButton2Click();
  void Button1Click();
  // The report command behind B_Visualiza (preview) and B_Imprime.
  void Imprime_Relatorio(bool visualiza);

private:
  morva::ui::GridAdapter* m_grid = nullptr;
};
