#pragma once
// The small OK/Cancel dialog the pickers and justification dialogs derive
// from: caption "Filter", a single border, centred, a white tool bar with
// B_OK "&OK" and B_Cancela "&Cancela", and Enter moving to the next control
// (rules 1, 2 and 3: grids move their column, memos keep Enter). Descendants
// put their content in clientArea() and give B_OKClick their action.
#include "framework/base/TF_Global_Form.h"

class QToolButton;

class TFilter : public TF_Global_Form {
  Q_OBJECT
public:
  explicit TFilter(QWidget* parent = nullptr);

  QToolButton* B_OK = nullptr;
  QToolButton* B_Cancela = nullptr;

public slots:
  // Closes the form with mrOk.
  virtual void B_OKClick();
  // Closes the form with mrCancel.
  virtual void B_CancelaClick();
};
