#pragma once
// The root forms of the two generations: a fixed border, centred on the
// screen, the caption "<Inserir um Título>" until a descendant gives its own,
// the white toolbar strip, and B_SairClick, which closes the form.
#include "framework/base/FormBase.h"

class TF_Global_Form : public morva::framework::FormBase {
  Q_OBJECT
public:
  explicit TF_Global_Form(QWidget* parent = nullptr);

public slots:
  // Closes the form (a modal form ends with mrCancel).
  virtual void B_SairClick();
};

// Generation 5: as TF_Global_Form, with the separator panel Panel_Separator_1
// at the bottom of the tool bar.
class TF_Global_Form5 : public morva::framework::FormBase {
  Q_OBJECT
public:
  explicit TF_Global_Form5(QWidget* parent = nullptr);

  QFrame* Panel_Separator_1 = nullptr;

public slots:
  virtual void B_SairClick();
};
