/*
 * Gives the module one place for modal dialogs. dialogs() returns the service installed with
 * setDialogService, or else a static RealDialogService, so another implementation can stand in for
 * the real dialogs. error, warning, information and confirm all call message() with fixed buttons
 * and default button. RealDialogService answers message and the input, file and printer requests
 * with Qt's standard dialogs, each parented to the active modal widget or else the active window.
 */
#include "platform/ui/DialogService.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace morva::ui {

namespace {

// Not owned here; null means the built-in real service is used.
DialogService* g_installed = nullptr;

QWidget* dialogParent() {
  // An open modal dialog is preferred so the new box stacks above it; the result can be null when
  // no window is active.
  if (QWidget* w = QApplication::activeModalWidget()) return w;
  return QApplication::activeWindow();
}

}  // namespace

QString DialogService::standardCaption(MessageKind kind) {
  switch (kind) {
    case MessageKind::Error: return QCoreApplication::translate("morva::ui::DialogService", "Erro");
    case MessageKind::Warning: return QCoreApplication::translate("morva::ui::DialogService", "Aviso");
    case MessageKind::Information: return QCoreApplication::translate("morva::ui::DialogService", "Informação");
    case MessageKind::Confirmation: return QCoreApplication::translate("morva::ui::DialogService", "Confirmação");
  }
  // This is reached only for a value outside the enumeration.
  return {};
}

void DialogService::error(const QString& text, const QString& caption) {
  message(MessageKind::Error, text, QMessageBox::Ok, QMessageBox::Ok, caption);
}

void DialogService::warning(const QString& text, const QString& caption) {
  message(MessageKind::Warning, text, QMessageBox::Ok, QMessageBox::Ok, caption);
}

void DialogService::information(const QString& text, const QString& caption) {
  message(MessageKind::Information, text, QMessageBox::Ok, QMessageBox::Ok, caption);
}

bool DialogService::confirm(const QString& text, const QString& caption) {
  // Yes is the default button; any other outcome, closing the box included, gives false.
  return message(MessageKind::Confirmation, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, caption) ==
         QMessageBox::Yes;
}

DialogService& dialogs() {
  static RealDialogService real;
  // The real service is created on the first call and used whenever none is installed.
  return g_installed ? *g_installed : real;
}

DialogService* setDialogService(DialogService* service) {
  DialogService* previous = g_installed;
  // The previous service is returned so the caller can restore it; passing null goes back to the
  // real service.
  g_installed = service;
  return previous;
}

QMessageBox::StandardButton RealDialogService::message(MessageKind kind, const QString& text,
                                                       QMessageBox::StandardButtons buttons,
                                                       QMessageBox::StandardButton defaultButton,
                                                       const QString& caption) {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  switch (kind) {
    case MessageKind::Error: icon = QMessageBox::Critical; break;
    case MessageKind::Warning: icon = QMessageBox::Warning; break;
    case MessageKind::Information: icon = QMessageBox::Information; break;
    case MessageKind::Confirmation: icon = QMessageBox::Question; break;
  }
  // A request without buttons gets Ok, so the box can always be closed.
  if (buttons == QMessageBox::NoButton) buttons = QMessageBox::Ok;
  // An empty caption takes the standard one for the kind, e.g. "Erro" for an error.
  QMessageBox box(icon, caption.isEmpty() ? standardCaption(kind) : caption, text, buttons, dialogParent());
  if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
  const int result = box.exec();
  // The clicked button is preferred; when the box was closed without a click, exec's result is
  // taken as the button.
  if (box.clickedButton()) return box.standardButton(box.clickedButton());
  return static_cast<QMessageBox::StandardButton>(result);
}

std::optional<QString> RealDialogService::input(const QString& caption, const QString& prompt, const QString& value) {
  bool ok = false;
  const QString text = QInputDialog::getText(dialogParent(), caption, prompt, QLineEdit::Normal, value, &ok);
  // Only a cancelled dialog gives nullopt; accepted empty text comes back as an empty string.
  if (!ok) return std::nullopt;
  return text;
}

std::optional<QString> RealDialogService::openFile(const QString& caption, const QString& directory,
                                                   const QString& filter) {
  const QString file = QFileDialog::getOpenFileName(dialogParent(), caption, directory, filter);
  // QFileDialog returns an empty name on cancel, which becomes nullopt here.
  if (file.isEmpty()) return std::nullopt;
  return file;
}

QStringList RealDialogService::openFiles(const QString& caption, const QString& directory, const QString& filter) {
  // A cancelled dialog gives an empty list.
  return QFileDialog::getOpenFileNames(dialogParent(), caption, directory, filter);
}

std::optional<QString> RealDialogService::saveFile(const QString& caption, const QString& path,
                                                   const QString& filter) {
  const QString file = QFileDialog::getSaveFileName(dialogParent(), caption, path, filter);
  if (file.isEmpty()) return std::nullopt;
  return file;
}

bool RealDialogService::printerSetup(QPrinter* printer) {
  // A null printer gives false without showing a dialog.
  if (!printer) return false;
  QPrintDialog dialog(printer, dialogParent());
  // On acceptance QPrintDialog has written the chosen settings into the printer.
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace morva::ui
