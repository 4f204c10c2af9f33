#include "framework/base/TF_Global_Form.h"

#include <QFrame>

TF_Global_Form::TF_Global_Form(QWidget* parent) : FormBase(parent, false) {
  setObjectName(QStringLiteral("F_Global_Form"));
  setFixedBorder(true);
  // The placeholder is set once, not bound: a descendant's caption must not
  // fall back to it when the language changes.
  setWindowTitle(tr("<Inserir um Título>"));
}

void TF_Global_Form::B_SairClick() { close(); }

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : FormBase(parent, true) {
  setObjectName(QStringLiteral("F_Global_Form5"));
  Panel_Separator_1 = ToolBar1->findChild<QFrame*>(QStringLiteral("Panel_Separator_1"));
  setFixedBorder(true);
  setWindowTitle(tr("<Inserir um Título>"));
}

void TF_Global_Form5::B_SairClick() { close(); }
