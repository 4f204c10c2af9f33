/*
 * Keeps the single error dialog behind a QPointer, which reads null once the dialog is deleted. A
 * flag records whether the failure handler was replaced, so destroying the dialog restores the
 * default handler only after an install.
 */
#include "boundary/errors/ErrorDialog.h"

#include <QPointer>

#include "boundary/errors/TF_Erro.h"
#include "platform/ui/CommandGuard.h"

namespace morva::boundary {

namespace {
QPointer<TF_Erro>& instance() {
  static QPointer<TF_Erro> dialog;
  return dialog;
}
bool g_installed = false;
}  // namespace

TF_Erro* F_Erro() { return instance().data(); }

void createErrorDialog() {
  if (!instance()) instance() = new TF_Erro;
}

void installErrorDialog() {
  g_installed = true;
  // The handler looks up the dialog on each failure, so a handler installed before the dialog
  // exists or after it is freed falls back to the default.
  ui::setErrorHandler([](const ui::Failure& failure) {
    if (TF_Erro* dialog = F_Erro()) dialog->Translate(failure);
    else ui::defaultErrorHandler(failure);
  });
}

void destroyErrorDialog() {
  // The reference is cleared before the dialog goes.
  TF_Erro* dialog = instance().data();
  instance() = nullptr;
  if (g_installed) {
    ui::setErrorHandler({});
    g_installed = false;
  }
  delete dialog;
}

}  // namespace morva::boundary
