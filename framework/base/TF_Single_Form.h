#pragma once
// The simple dialog bases: a sizeable window with system menu and minimise
// box (no maximise), the closing button B_Sair on the tool bar, the pop-up
// menu PopupMenu3 whose item Sair1 (shortcut Esc) clicks B_Sair, and the
// Enter rules of their generation:
//   TF_Single_Form   rules 1 and 3 (a memo loses the focus on Enter too)
//   TF_Single_Form5  rules 1, 2 and 3 (Enter breaks the line in a memo)
#include "framework/base/TF_Global_Form.h"

class QAction;
class QMenu;
class QToolButton;

class TF_Single_Form : public TF_Global_Form {
  Q_OBJECT
public:
  explicit TF_Single_Form(QWidget* parent = nullptr);

  QToolButton* B_Sair = nullptr;
  QMenu* PopupMenu3 = nullptr;
  QAction* Sair1 = nullptr;

public slots:
  void B_SairClick() override;
  // Clicks B_Sair: Esc and the button do the same.
  virtual void Sair1Click();
};

class TF_Single_Form5 : public TF_Global_Form5 {
  Q_OBJECT
public:
  explicit TF_Single_Form5(QWidget* parent = nullptr);

  QToolButton* B_Sair = nullptr;
  QMenu* PopupMenu3 = nullptr;
  QAction* Sair1 = nullptr;

public slots:
  void B_SairClick() override;
  virtual void Sair1Click();
};
