/*
 * Builds the two generations of single forms on top of the global forms. Both constructors first
 * let pending non-input events run, then share buildSingleForm, which sets the window flags, makes
 * the border resizable, adds B_Sair as the tool bar's tail and adds a context menu whose only
 * item, Sair1, is also what Esc triggers. The two generations differ only in B_Sair's style, the
 * texts and the Enter rules.
 */
#include "framework/base/TF_Single_Form.h"

#include <QAction>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMenu>
#include <QToolButton>

#include "platform/ui/CommandGuard.h"

using morva::framework::FormBase;
using morva::ui::connectGuarded;
using morva::ui::EnterRules;
using morva::ui::KeyPreview;

namespace {

// CustomizeWindowHint makes only the listed hints apply, so there is no maximize button; a form
// adds one itself, as the inconsistency list does.
constexpr Qt::WindowFlags kSingleFormFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                             Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                             Qt::WindowCloseButtonHint;

// Lets the caller's window repaint before the new form builds itself. User
// input waits: no command of the caller runs in the middle of a form's
// construction.
void letPendingMessagesRun() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// The parts both generations of single forms share.
template <typename Form>
void buildSingleForm(Form* form, QToolButton*& sairButton, QMenu*& menu, QAction*& sair) {
  form->setWindowFlags(kSingleFormFlags);
  // Overrides the fixed border the global form set, so single forms can be resized.
  form->setFixedBorder(false);

  sairButton = form->addToolButton(QStringLiteral("B_Sair"), morva::framework::glyphs::exitDoor());
  // Set right after B_Sair is created, so every later addToolButton without a place lands before
  // it.
  form->setToolBarTail(sairButton);

  menu = new QMenu(form);
  menu->setObjectName(QStringLiteral("PopupMenu3"));
  sair = new QAction(form);
  sair->setObjectName(QStringLiteral("Sair1"));
  menu->addAction(sair);
  // Esc triggers Sair1. This is the only way Esc closes a form, since FormBase ignores a plain
  // Esc.
  KeyPreview::bindEscape(form, sair);

  form->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(form, &QWidget::customContextMenuRequested, menu,
                   [form, menu](const QPoint& pos) { menu->popup(form->mapToGlobal(pos)); });
  // The Form template parameter makes these member pointers resolve to each generation's own
  // slots.
  connectGuarded(sairButton, &QToolButton::clicked, form, &Form::B_SairClick);
  connectGuarded(sair, &QAction::triggered, form, &Form::Sair1Click);
}

}  // namespace

TF_Single_Form::TF_Single_Form(QWidget* parent) : TF_Global_Form(parent) {
  setObjectName(QStringLiteral("F_Single_Form"));
  letPendingMessagesRun();
  buildSingleForm(this, B_Sair, PopupMenu3, Sair1);
  texts().caption(B_Sair, [] { return tr("&Sair"); });
  texts().hint(B_Sair, [] { return tr("Cerra la pantalla"); });
  texts().caption(Sair1, [] { return tr("&Salir"); });
  setEnterRules(EnterRules::GridAndMoveOn);
}

void TF_Single_Form::B_SairClick() {
  // The inherited close, then the form's own (which changes nothing more).
  TF_Global_Form::B_SairClick();
  close();
}

// Clicking the button sends the menu item and Esc down the same path as a click on B_Sair.
void TF_Single_Form::Sair1Click() { B_Sair->click(); }

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent) {
  setObjectName(QStringLiteral("F_Single_Form5"));
  letPendingMessagesRun();
  buildSingleForm(this, B_Sair, PopupMenu3, Sair1);
  // Replaces the text-beside-icon style that addToolButton set.
  B_Sair->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);  // glyph above the caption
  B_Sair->setIconSize(QSize(12, 12));
  texts().caption(B_Sair, [] { return tr("&Sair"); });
  texts().hint(B_Sair, [] { return tr("Fechar a tela"); });
  texts().caption(Sair1, [] { return tr("&Sair"); });
  setEnterRules(EnterRules::GridMemoAndMoveOn);
}

void TF_Single_Form5::B_SairClick() { close(); }

void TF_Single_Form5::Sair1Click() { B_Sair->click(); }
