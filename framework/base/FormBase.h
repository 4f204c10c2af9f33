#pragma once
// What every base form of the module shares: the white toolbar strip at the
// top (Panel_ToolBar, 37 px: the 5 px spacer Panel_TopToolBar, the tool bar
// ToolBar1 with its 70 x 26 buttons, the separator line Bevel_Panel), the
// client area below it, the form's text table for re-translation, the Enter
// rules of its kind, centring on the screen, and modal results numbered as the
// ERP numbers them.
#include <QDialog>
#include <QIcon>

#include <functional>

#include "platform/i18n/FormTexts.h"
#include "platform/ui/KeyPreview.h"

class QFrame;
class QPainter;
class QToolButton;
class QHBoxLayout;

namespace morva::framework {

class FormBase : public QDialog {
  Q_OBJECT
public:
  // Results of a modal form (exec()).
  enum ModalResult {
    mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
    mrYes = 6, mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10, mrClose = 11,
  };

  static constexpr int kToolStripHeight = 37;
  static constexpr int kTopSpacerHeight = 5;
  static constexpr int kButtonWidth = 70;
  static constexpr int kButtonHeight = 26;

  // The toolbar strip and its parts (named as their objectName).
  QWidget* Panel_ToolBar = nullptr;
  QWidget* Panel_TopToolBar = nullptr;
  QWidget* ToolBar1 = nullptr;
  QFrame* Bevel_Panel = nullptr;

  // The area below the toolbar strip, where a form puts its controls.
  QWidget* clientArea() const { return m_client; }

  // The form's text table: bind every caption, hint, item list and message
  // here so that it follows language changes. (A text set directly on a
  // control that the table also binds is overwritten at the next change.)
  i18n::FormTexts& texts() { return *m_texts; }

  // A 70 x 26 tool button on ToolBar1, named objectName, placed before
  // `before` or, without it, at the end of the buttons (on single forms:
  // before B_Sair, which stays last).
  QToolButton* addToolButton(const QString& objectName, const QIcon& icon = {}, QWidget* before = nullptr);
  // A divider between groups of tool buttons.
  QFrame* addToolDivider(const QString& objectName = {}, QWidget* before = nullptr);
  // Any other control on the tool bar (a combo box, a label ...).
  void addToolWidget(QWidget* widget, QWidget* before = nullptr);
  // Keeps widget (a form's closing button) last: buttons added later without
  // a place go before it.
  void setToolBarTail(QWidget* widget) { m_toolTail = widget; }

  // The Enter rules of the form (none unless the form previews keys).
  void setEnterRules(ui::EnterRules rules);
  ui::EnterRules enterRules() const;

  // Fixed border: the user cannot resize the form once shown (its size when
  // first shown is kept). Sizeable otherwise.
  void setFixedBorder(bool fixed) { m_fixedBorder = fixed; }
  bool fixedBorder() const { return m_fixedBorder; }

  // Closing a form by the window's close box, Esc or a "Sair" command gives
  // the modal result mrCancel.
  void reject() override;
  void setVisible(bool visible) override;

protected:
  explicit FormBase(QWidget* parent, bool secondGeneration);

  // Runs each time the form is shown, after Qt has shown it (OnShow).
  virtual void FormShow() {}
  // What showing the form runs (not for a show the window system caused):
  // FormShow, as one guarded command, so that a failing show handler is
  // reported like any failed command and never escapes through Qt's show().
  // Forms whose show handlers differ run theirs here instead.
  virtual void afterShow();

  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  QWidget* m_toolTail = nullptr;
  QHBoxLayout* m_toolLayout = nullptr;
  QWidget* m_client = nullptr;
  i18n::FormTexts* m_texts = nullptr;
  ui::KeyPreview* m_keyPreview = nullptr;
  bool m_fixedBorder = false;
  bool m_positioned = false;
};

// Small glyphs drawn for the tool buttons.
namespace glyphs {
// An icon of 16, 24 and 32 pixels, each drawn by `draw` on a transparent,
// antialiased 16 x 16 canvas scaled to its size.
QIcon drawn(const std::function<void(QPainter&)>& draw);
QIcon exitDoor();
}

}  // namespace morva::framework
