#pragma once
// One module-wide service for message boxes, input boxes, file pickers and the
// printer dialog. Screens never open these boxes themselves: tests replace the
// service with a scripted one that records every message and answers every
// question.
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <optional>

class QPrinter;

namespace morva::ui {

enum class MessageKind { Error, Warning, Information, Confirmation };

class DialogService {
public:
  virtual ~DialogService() = default;

  // A message box with the given buttons; returns the button pressed. An empty
  // caption takes the kind's standard one ("Erro", "Aviso", "Informação",
  // "Confirmação"). Closing the box without a button gives its escape button.
  virtual QMessageBox::StandardButton message(MessageKind kind, const QString& text,
                                              QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                              QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
                                              const QString& caption = {}) = 0;

  // An input box; the text typed, or nothing when cancelled.
  virtual std::optional<QString> input(const QString& caption, const QString& prompt,
                                       const QString& value = {}) = 0;

  // File pickers; nothing (or an empty list) when cancelled.
  virtual std::optional<QString> openFile(const QString& caption, const QString& directory = {},
                                          const QString& filter = {}) = 0;
  virtual QStringList openFiles(const QString& caption, const QString& directory = {},
                                const QString& filter = {}) = 0;
  virtual std::optional<QString> saveFile(const QString& caption, const QString& path = {},
                                          const QString& filter = {}) = 0;

  // The printer set-up dialog on the given printer; true when confirmed.
  virtual bool printerSetup(QPrinter* printer) = 0;

  // Short forms of message().
  void error(const QString& text, const QString& caption = {});
  void warning(const QString& text, const QString& caption = {});
  void information(const QString& text, const QString& caption = {});
  // A confirmation with Yes and No; true for Yes.
  bool confirm(const QString& text, const QString& caption = {});

  // The standard caption of a kind of message, in the active language.
  static QString standardCaption(MessageKind kind);
};

// The dialog service in force (the real one unless another is installed).
DialogService& dialogs();

// Installs a service (nullptr: the real one again) and returns the one that was
// installed before (nullptr when it was the real one). The caller keeps
// ownership of the service it installs.
DialogService* setDialogService(DialogService* service);

// The real service: QMessageBox, QInputDialog, QFileDialog and QPrintDialog,
// parented to the active window. Standard button texts are Qt's own,
// translated by Qt's translator for the active language.
class RealDialogService : public DialogService {
public:
  QMessageBox::StandardButton message(MessageKind kind, const QString& text, QMessageBox::StandardButtons buttons,
                                      QMessageBox::StandardButton defaultButton, const QString& caption) override;
  std::optional<QString> input(const QString& caption, const QString& prompt, const QString& value) override;
  std::optional<QString> openFile(const QString& caption, const QString& directory, const QString& filter) override;
  QStringList openFiles(const QString& caption, const QString& directory, const QString& filter) override;
  std::optional<QString> saveFile(const QString& caption, const QString& path, const QString& filter) override;
  bool printerSetup(QPrinter* printer) override;
};

}  // namespace morva::ui
