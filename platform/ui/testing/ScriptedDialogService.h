#pragma once
// Test double of the dialog service. While it lives it is the module's dialog
// service: it records every message box, input box, file picker and printer
// dialog in order, and answers every question from a queue that the test fills
// beforehand. A box with a single button (a plain error, warning or
// information) is answered with that button without using the queue.
//
// A question that finds no answer (or an answer of another kind) fails the
// running test with a message naming the question, and is answered with a
// refusal (Cancel, No, a cancelled input, a cancelled picker), so the code
// under test takes its "no" path and the test function can go on to its end.
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <deque>

#include "platform/ui/DialogService.h"

namespace morva::ui::testing {

enum class DialogType { Message, Input, OpenFile, OpenFiles, SaveFile, Printer };

// One dialog as the code under test asked for it, with the answer it got.
struct RecordedDialog {
  DialogType type = DialogType::Message;
  MessageKind kind = MessageKind::Information;  // messages only
  QString caption;                              // the caption asked for (empty: the standard one)
  QString text;                                 // message text or input prompt
  QMessageBox::StandardButtons buttons;         // messages only
  QMessageBox::StandardButton button = QMessageBox::NoButton;  // the button answered
  bool accepted = false;                        // inputs, pickers, printer: answered rather than cancelled
  QStringList values;                           // the text or file names answered
};

class ScriptedDialogService : public DialogService {
public:
  ScriptedDialogService();   // installs itself as the module's dialog service
  ~ScriptedDialogService() override;  // puts the former service back

  ScriptedDialogService(const ScriptedDialogService&) = delete;
  ScriptedDialogService& operator=(const ScriptedDialogService&) = delete;

  // Answers, used in the order given.
  ScriptedDialogService& answer(QMessageBox::StandardButton button);  // next message with several buttons
  ScriptedDialogService& answerInput(const QString& text);           // next input box, confirmed
  ScriptedDialogService& cancelInput();
  ScriptedDialogService& answerFile(const QString& path);            // next open/save picker
  ScriptedDialogService& answerFiles(const QStringList& paths);      // next multi-file picker
  ScriptedDialogService& cancelFile();
  ScriptedDialogService& answerPrinter(bool accepted);

  // Everything asked so far, in order.
  const QList<RecordedDialog>& dialogs() const { return m_records; }
  // The texts of the messages only, in order.
  QStringList messageTexts() const;
  // The last dialog (an empty record when none).
  RecordedDialog last() const;
  // Answers given but not used yet.
  int pendingAnswers() const { return int(m_answers.size()); }
  // Questions that found no suitable answer, described.
  const QStringList& problems() const { return m_problems; }
  // Forgets the records, the problems and the unused answers.
  void clear();

  QMessageBox::StandardButton message(MessageKind kind, const QString& text, QMessageBox::StandardButtons buttons,
                                      QMessageBox::StandardButton defaultButton, const QString& caption) override;
  std::optional<QString> input(const QString& caption, const QString& prompt, const QString& value) override;
  std::optional<QString> openFile(const QString& caption, const QString& directory, const QString& filter) override;
  QStringList openFiles(const QString& caption, const QString& directory, const QString& filter) override;
  std::optional<QString> saveFile(const QString& caption, const QString& path, const QString& filter) override;
  bool printerSetup(QPrinter* printer) override;

private:
  struct Answer {
    DialogType type;                 // Message, Input, OpenFile (also serves OpenFiles/SaveFile), Printer
    QMessageBox::StandardButton button = QMessageBox::NoButton;
    bool accepted = true;
    QStringList values;
  };

  bool takeAnswer(DialogType type, const RecordedDialog& asked, Answer& out);
  // An open-file or save-file picker: one file name, or none when cancelled.
  std::optional<QString> pickFile(DialogType type, const QString& caption);
  void problem(const QString& description);

  DialogService* m_previous = nullptr;
  std::deque<Answer> m_answers;
  QList<RecordedDialog> m_records;
  QStringList m_problems;
};

}  // namespace morva::ui::testing
