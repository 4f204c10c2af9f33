/*
 * Builds the report-parameter base form with Visualiza, Imprime and Sair buttons. It enables the
 * first two only when the user has print access for this form's object name. Both buttons are
 * funnelled through runWrapped into the descendant's std::function handlers. BotaoClicado is the
 * busy flag that runWrapped sets for the handler's duration and restores afterwards. The printer
 * behind the set-up dialog is created on first use and kept.
 */
#include "framework/printing/TF_Print_Form.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QScopedValueRollback>
#include <QToolButton>

#include "boundary/shared/SharedRoutines.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/DialogService.h"

using morva::ui::connectGuarded;

TF_Print_Form::TF_Print_Form(QWidget* parent) : TF_Global_Form(parent) {
  setObjectName(QStringLiteral("F_Print_Form"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  // Let the caller's window repaint before this form builds itself.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

  B_Visualiza = addToolButton(QStringLiteral("B_Visualiza"));
  B_Imprime = addToolButton(QStringLiteral("B_Imprime"));
  B_Sair = addToolButton(QStringLiteral("B_Sair"), morva::framework::glyphs::exitDoor());
  setToolBarTail(B_Sair);

  texts().caption(this, [] { return tr("Relatorio"); });
  texts().caption(B_Visualiza, [] { return tr("&Visualiza"); });
  texts().hint(B_Visualiza, [] { return tr("Exibe o relatório no vídeo"); });
  texts().caption(B_Imprime, [] { return tr("&Imprime"); });
  texts().hint(B_Imprime, [] { return tr("Imprime o relatório"); });
  texts().caption(B_Sair, [] { return tr("&Sair"); });
  texts().hint(B_Sair, [] { return tr("Fecha a tela"); });

  connectGuarded(B_Visualiza, &QToolButton::clicked, this, &TF_Print_Form::B_VisualizaClick);
  connectGuarded(B_Imprime, &QToolButton::clicked, this, &TF_Print_Form::B_ImprimeClick);
  connectGuarded(B_Sair, &QToolButton::clicked, this, &TF_Print_Form::B_SairClick);

  setEnterRules(morva::ui::EnterRules::GridAndMoveOn);
  BotaoClicado = false;
}

TF_Print_Form::~TF_Print_Form() = default;

void TF_Print_Form::FormShow() {
  // Access is checked against objectName(), so the result depends on the name a descendant gives
  // itself in place of F_Print_Form.
  const bool print = morva::HasAccess(QStringLiteral("print"), objectName());
  B_Imprime->setEnabled(print);
  B_Visualiza->setEnabled(print);
}

void TF_Print_Form::runWrapped(const std::function<void()>& handler) {
  // Finishes a pending edit in the focused control.
  if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused)) focused->clearFocus();
  if (BotaoClicado) return;  // a report is running: a second click does nothing
  // QScopedValueRollback restores the previous value on leaving, even when the handler throws, so
  // an exception does not leave both buttons locked.
  const QScopedValueRollback running(BotaoClicado, true);
  // An unassigned handler does nothing, though the focus has still been cleared.
  if (handler) handler();
}

void TF_Print_Form::B_VisualizaClick() { runWrapped(EventoVisualizaFilho); }

void TF_Print_Form::B_ImprimeClick() { runWrapped(EventoImprimeFilho); }

QPrinter* TF_Print_Form::PrintDialog1() {
  // Created with high resolution on the first call and kept, so choices made in the set-up dialog
  // stay for later reports.
  if (!m_printer) m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return m_printer.get();
}

bool TF_Print_Form::ExecutaPrintDialog1() { return morva::ui::dialogs().printerSetup(PrintDialog1()); }

// The answer is ignored; this button only changes the kept printer's settings.
void TF_Print_Form::B_ConfiguraClick() { ExecutaPrintDialog1(); }

void TF_Print_Form::B_SairClick() { close(); }
