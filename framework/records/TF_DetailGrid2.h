#pragma once
// The record form of generation 2: edits one row of a query that its caller
// owns (as a rule a browse form's main table), modally.
//
//   detail->NovoRegistro(Q_Maintable);     // a new row
//   detail->AlteraRegistro(Q_Maintable);   // the current row (view-only without update permission)
//   detail->ConsultaRegistro(Q_Maintable); // a look: saving and new-row commands disabled
//   detail->ExcluiRegistro(Q_Maintable);   // delete the current row without showing the form
//
// Saving posts the row and applies the query's cached updates through its
// update set inside one transaction, together with the commit hook OnCommit,
// and commits; on failure it rolls back, keeps the user's input in edit mode
// and lets the failure go on to the error dialog. Novo and Grava are virtual:
// a descendant's own versions run wherever the base calls them. The messages
// are shown in Portuguese as written; captions and hints follow the language.
#include "framework/base/TF_Global_Form.h"
#include "framework/records/RecordForm.h"

class TF_DetailGrid2 : public TF_Global_Form, public morva::framework::RecordForm {
  Q_OBJECT
public:
  explicit TF_DetailGrid2(QWidget* parent = nullptr);
  ~TF_DetailGrid2() override;

  // Operations of the query's owner; each returns the form's modal result.
  int NovoRegistro(morva::db::Query* MTable);
  int AlteraRegistro(morva::db::Query* MTable);
  void ExcluiRegistro(morva::db::Query* MTable);
  int ConsultaRegistro(morva::db::Query* MTable);

  // Steps.
  virtual void Novo();   // inserts a row into MainTable
  void Altera();         // puts MainTable into edit mode
  virtual void Grava();  // ExecutaOnExit, then the save
  void Cancela();        // cancels the cached updates of MainTable
  void ExecutaOnExit();  // runs the exit check of a focused data-bound edit box

  // "IDS_0" and "IDS_1", as this generation shows them (Portuguese).
  static QString textIDS_0();
  static QString textIDS_1();

public slots:
  virtual void B_NovoClick();
  virtual void B_GravaClick();
  void B_SairClick() override;
  void Novo1Click();
  void Grava1Click();
  void Sair1Click();

protected:
  // The show handler: focuses FirstTabField (descendants prepare the row here
  // and call the base).
  void FormShow() override;
  // View-only mode, when AlteraRegistro asked for it.
  virtual void FormActivate();

  // The show handler the form holds now (view-only mode may have taken it
  // away), then FormActivate.
  void afterShow() override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

  void callNovo() override { Novo(); }
  void callAltera() override { Altera(); }
  void callGrava() override { Grava(); }
  void callFormActivate() override { FormActivate(); }
  void callExecutaOnExit() override { ExecutaOnExit(); }
  QString deleteQuestion() const override { return textIDS_0(); }
  QString saveQuestion() const override { return textIDS_1(); }
};
