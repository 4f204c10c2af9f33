/*
 * Routes the failures of guarded commands. runGuarded catches everything and passes it to
 * reportFailure, which drops null and Abort exceptions and calls the handler installed through
 * setErrorHandler, or the default dialog when none is set. A handler that throws is caught in
 * turn: an Abort from it ends quietly, and anything else is logged while the original failure goes
 * to the default handler, whose own failure is only logged.
 */
#include "platform/ui/CommandGuard.h"

#include <QCoreApplication>
#include <QtDebug>

#include "platform/ui/DialogService.h"

namespace morva::ui {

namespace {

ErrorHandler& installedHandler() {
  // A function-local static is built on first use; an empty function means the default handler is
  // used.
  static ErrorHandler handler;
  return handler;
}

}  // namespace

void silentAbort() { throw Abort(); }

ErrorHandler setErrorHandler(ErrorHandler handler) {
  ErrorHandler previous = std::move(installedHandler());
  installedHandler() = std::move(handler);
  return previous;
}

QString messageOf(const std::exception_ptr& e) {
  if (!e) return {};
  try {
    // The exception is rethrown only to read its type.
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return QString::fromUtf8(ex.what());
  } catch (...) {
    return QCoreApplication::translate("morva::ui::CommandGuard", "Falha desconhecida.");
  }
}

void defaultErrorHandler(const Failure& failure) {
  dialogs().message(MessageKind::Error, failure.message, QMessageBox::Ok);
}

namespace {

bool isAbort(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const Abort&) {
    return true;
  } catch (...) {
    return false;
  }
}

void showFallback(const Failure& failure) noexcept {
  try {
    defaultErrorHandler(failure);
  } catch (...) {
    // The last resort cannot throw, so the message at least reaches the log.
    qCritical("morva: a failure could not be shown: %s", qUtf8Printable(failure.message));
  }
}

}  // namespace

void reportFailure(std::exception_ptr e, QObject* sender) {
  if (!e || isAbort(e)) return;
  Failure failure{sender, e, messageOf(e)};
  // Copy: the handler may replace itself while it runs.
  const ErrorHandler handler = installedHandler();
  if (!handler) {
    showFallback(failure);
    return;
  }
  try {
    handler(failure);
  } catch (...) {
    // The handler's exception is captured at once so that its text can be read.
    std::exception_ptr inner = std::current_exception();
    if (isAbort(inner)) return;
    // The handler itself failed (for example its own database query): the
    // user still sees the original failure, plainly; the handler's own is logged.
    qWarning("morva: the error handler failed: %s", qUtf8Printable(messageOf(inner)));
    showFallback(failure);
  }
}

bool runGuarded(const std::function<void()>& command, QObject* sender) {
  try {
    command();
    return true;
  } catch (...) {
    reportFailure(std::current_exception(), sender);
    return false;
  }
}

}  // namespace morva::ui
