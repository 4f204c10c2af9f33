#pragma once
// "Gráfico Comparativo": the comparison of a process's proposals as bar
// charts (Qt Charts). Above, for one material (the one under the detail's
// cursor, another chosen in `cmbMaterial`), each participant's converted
// total as a bar and the "Valor Ideal" as a line; below, for the whole
// process, each participant's converted total over every material, with the
// sum of the "Valor Ideal" as a line. Participants that did not price a
// material show no bar for it.
//
//   TF_GraficoComparativo g(montaComparativo(...), Q_Material->currentRow(), this);
//   g.exec();
#include <QDialog>

#include <vector>

#include "quotation/comparison/Comparativo.h"

class QComboBox;
class QChartView;
class QBarSet;
class QLineSeries;

class TF_GraficoComparativo : public QDialog {
  Q_OBJECT
public:
  TF_GraficoComparativo(morva::quotation::comparativo::Comparativo comparativo, int linhaMaterial,
                        QWidget* parent = nullptr);

  // Shows material `linha` (0-based row of the comparison) in the upper chart.
  void mostraMaterial(int linha);
  int materialAtual() const { return m_linha; }

  // The values drawn: bars of the material chart and of the process chart
  // (one per participant, in slot order) and the level of each "Valor Ideal" line.
  std::vector<double> barrasMaterial() const;
  std::vector<double> barrasProcesso() const;
  double valorIdealMaterial() const;
  double valorIdealProcesso() const;
  QStringList categorias() const;

private:
  void montaProcesso();
  morva::quotation::comparativo::Comparativo m_c;
  int m_linha = -1;
  QComboBox* cmbMaterial = nullptr;
  QChartView* chtMaterial = nullptr;
  QChartView* chtProcesso = nullptr;
  QBarSet* m_barrasMaterial = nullptr;
  QBarSet* m_barrasProcesso = nullptr;
  QLineSeries* m_idealMaterial = nullptr;
  QLineSeries* m_idealProcesso = nullptr;
};
