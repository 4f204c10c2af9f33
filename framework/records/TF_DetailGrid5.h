#pragma once
// The record form of generation 5: as TF_DetailGrid2 (see there), with these
// differences:
//  - a single border; Modifica1 of the detail grids' menu answers Enter;
//  - the button handlers and FormClose run ExecutaOnExit before saving
//    (Grava itself does not);
//  - Novo and Grava are not virtual: the base always runs its own;
//  - ExcluiRegistro asks only when Pergunta is true, else takes Retorno as the
//    answer (6 = Yes);
//  - ConsultaRegistro gives the four commands back the states they had;
//  - the messages ("IDS_0", "IDS_1") follow the language;
//  - CliqueTitulo orders a grid's data set by a column.
#include "framework/base/TF_Global_Form.h"
#include "framework/records/RecordForm.h"

class TF_DetailGrid5 : public TF_Global_Form5, public morva::framework::RecordForm {
  Q_OBJECT
public:
  explicit TF_DetailGrid5(QWidget* parent = nullptr);
  ~TF_DetailGrid5() override;

  int NovoRegistro(morva::db::Query* MTable);
  int AlteraRegistro(morva::db::Query* MTable);
  // Deletes the current row; asks "Deseja excluir registro?" only when
  // Pergunta is true, else Retorno is the answer (6 stands for Yes).
  void ExcluiRegistro(morva::db::Query* MTable, bool Pergunta, int Retorno);
  int ConsultaRegistro(morva::db::Query* MTable);

  void Novo();
  void Altera();
  void Grava();
  void Cancela();
  void ExecutaOnExit();

  // Orders the data set shown by a grid of the form by one of its fields,
  // rebuilding the SQL after its last "/* Clausula ORDER BY */" line (the
  // field name in double quotes), and reopens it.
  void CliqueTitulo(morva::db::Query& dataSet, const QString& fieldName);

public slots:
  virtual void B_NovoClick();
  virtual void B_GravaClick();
  void B_SairClick() override;
  void Novo1Click();
  void Grava1Click();
  void Sair1Click();

protected:
  void FormShow() override;
  virtual void FormActivate();

  // The show handler the form holds now (view-only mode may have taken it
  // away), then FormActivate.
  void afterShow() override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

  void callNovo() override { TF_DetailGrid5::Novo(); }
  void callAltera() override { TF_DetailGrid5::Altera(); }
  void callGrava() override { TF_DetailGrid5::Grava(); }
  void callFormActivate() override { FormActivate(); }
  void callExecutaOnExit() override { TF_DetailGrid5::ExecutaOnExit(); }
  QString deleteQuestion() const override;
  QString saveQuestion() const override;
};
