#pragma once
// The base of report-parameter forms ("Relatorio"): B_Visualiza shows the
// report on the screen, B_Imprime prints it, B_Sair closes.
//
// A descendant gives the two buttons their work by assigning
// EventoVisualizaFilho and EventoImprimeFilho (in its constructor). The base
// runs them through its wrappers: the focused control loses the focus first
// (so a pending edit is finished), and while one of them runs a further click
// on either button does nothing (a double click makes one report).
#include <QPrinter>

#include <functional>
#include <memory>

#include "framework/base/TF_Global_Form.h"

class QToolButton;

class TF_Print_Form : public TF_Global_Form {
  Q_OBJECT
public:
  explicit TF_Print_Form(QWidget* parent = nullptr);
  ~TF_Print_Form() override;

  QToolButton* B_Visualiza = nullptr;
  QToolButton* B_Imprime = nullptr;
  QToolButton* B_Sair = nullptr;

  // The descendant's handlers of B_Visualiza and B_Imprime.
  std::function<void()> EventoVisualizaFilho;
  std::function<void()> EventoImprimeFilho;
  // A button's action is running.
  bool BotaoClicado = false;

  // The printer the printer set-up dialog works on (PrintDialog1).
  QPrinter* PrintDialog1();
  // Shows the printer set-up dialog; true when confirmed.
  bool ExecutaPrintDialog1();

public slots:
  void B_VisualizaClick();
  void B_ImprimeClick();
  void B_ConfiguraClick();
  void B_SairClick() override;

protected:
  void FormShow() override;

private:
  void runWrapped(const std::function<void()>& handler);
  std::unique_ptr<QPrinter> m_printer;
};
