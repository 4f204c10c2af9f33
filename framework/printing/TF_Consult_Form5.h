#pragma once
// The base of consultation forms (generation 5): B_Localiza, b_detalhe,
// b_imprime and b_grafico on the tool bar, and a printer set-up dialog.
// Descendants give the detail, print and chart buttons their actions by
// overriding b_detalheClick, b_imprimeClick and b_graficoClick.
#include <QPrinter>

#include <memory>

#include "framework/base/TF_Single_Form.h"

class QTableView;
class QToolButton;

namespace morva::db {
class Query;
}

class TF_Consult_Form5 : public TF_Single_Form5 {
  Q_OBJECT
public:
  explicit TF_Consult_Form5(QWidget* parent = nullptr);
  ~TF_Consult_Form5() override;

  QToolButton* B_Localiza = nullptr;
  QToolButton* b_detalhe = nullptr;
  QToolButton* b_imprime = nullptr;
  QToolButton* b_grafico = nullptr;
  QPrinter* PrintDialog1();

  // Orders the grid's data set by the field of the column (a grid shown
  // through a GridAdapter; the column's logical index): the SQL text loses
  // its former ordering (from the last "/* Clausula ORDER BY */" line on,
  // unless that is the first line), gains "/* Clausula WHERE */" when it has
  // none, then "/* Clausula ORDER BY */" and ORDER BY the quoted field name,
  // and is opened again.
  void CliqueTitulo(QTableView* grid, int column);
  // The same for a data set and a field name.
  static void OrdenaPorCampo(morva::db::Query& dataSet, const QString& fieldName);

public slots:
  // Removes the focus from the focused control, so that a pending edit in it
  // is finished; descendants then run their search.
  virtual void B_LocalizaClick();
  virtual void b_detalheClick() {}
  virtual void b_imprimeClick() {}
  virtual void b_graficoClick() {}

private:
  std::unique_ptr<QPrinter> m_printer;
};
