/*
 * Stands in for the dialog service during a test. The constructor installs the object, and the
 * destructor puts back the service it displaced, warning about answers left unused. Each dialog
 * call builds a RecordedDialog, takes the front of the answer queue through takeAnswer (which
 * checks that the answer's kind fits the question), and appends the record, so dialogs() lists
 * questions in the order they were asked. A missing or mismatched answer goes to problem, and the
 * call then answers with a refusal. Message boxes with a single button bypass the queue.
 */
#include "platform/ui/testing/ScriptedDialogService.h"

#include <QTest>
#include <QtDebug>

namespace morva::ui::testing {

namespace {

// Names a dialog kind inside the problem messages.
const char* typeName(DialogType type) {
  switch (type) {
    case DialogType::Message: return "message box";
    case DialogType::Input: return "input box";
    case DialogType::OpenFile: return "open-file picker";
    case DialogType::OpenFiles: return "multi-file picker";
    case DialogType::SaveFile: return "save-file picker";
    case DialogType::Printer: return "printer dialog";
  }
  return "dialog";
}

// File answers serve any of the three pickers.
DialogType answerFamily(DialogType type) {
  // answerFile, answerFiles and cancelFile all queue an OpenFile answer, so the multi-file and
  // save pickers look for OpenFile at the front of the queue.
  switch (type) {
    case DialogType::OpenFiles:
    case DialogType::SaveFile: return DialogType::OpenFile;
    default: return type;
  }
}

QMessageBox::StandardButton refusal(QMessageBox::StandardButtons buttons) {
  // The first of these buttons that the box has is its refusal. Yes|No gives No, Ok|Cancel gives
  // Cancel, and a box with none of them, such as Yes|Save, gives NoButton.
  for (auto b : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Abort, QMessageBox::Close, QMessageBox::Ignore,
                 QMessageBox::NoToAll, QMessageBox::Ok}) {
    if (buttons.testFlag(b)) return b;
  }
  return QMessageBox::NoButton;
}

int buttonCount(QMessageBox::StandardButtons buttons) {
  int n = 0;
  // Counts the set bits by clearing the lowest one on each pass. Yes|No takes two passes, a single
  // flag one, and NoButton none.
  for (unsigned v = unsigned(buttons.toInt()); v; v &= v - 1) ++n;
  return n;
}

}  // namespace

// setDialogService returns the service it replaced, which is kept so the destructor can put it
// back.
ScriptedDialogService::ScriptedDialogService() { m_previous = setDialogService(this); }

ScriptedDialogService::~ScriptedDialogService() {
  setDialogService(m_previous);
  if (!m_answers.empty())
    qWarning("ScriptedDialogService: %d answer(s) never used", int(m_answers.size()));
}

ScriptedDialogService& ScriptedDialogService::answer(QMessageBox::StandardButton button) {
  // A message answer carries only the button. Its accepted flag and values are not read by
  // message().
  m_answers.push_back(Answer{DialogType::Message, button, true, {}});
  return *this;
}

ScriptedDialogService& ScriptedDialogService::answerInput(const QString& text) {
  m_answers.push_back(Answer{DialogType::Input, QMessageBox::NoButton, true, {text}});
  return *this;
}

ScriptedDialogService& ScriptedDialogService::cancelInput() {
  m_answers.push_back(Answer{DialogType::Input, QMessageBox::NoButton, false, {}});
  return *this;
}

ScriptedDialogService& ScriptedDialogService::answerFile(const QString& path) {
  // The answer is queued as OpenFile, so it can also answer a save picker or a multi-file picker.
  m_answers.push_back(Answer{DialogType::OpenFile, QMessageBox::NoButton, true, {path}});
  return *this;
}

ScriptedDialogService& ScriptedDialogService::answerFiles(const QStringList& paths) {
  // A list answer is also typed OpenFile. A single-file picker that takes it keeps only the first
  // name.
  m_answers.push_back(Answer{DialogType::OpenFile, QMessageBox::NoButton, true, paths});
  return *this;
}

ScriptedDialogService& ScriptedDialogService::cancelFile() {
  m_answers.push_back(Answer{DialogType::OpenFile, QMessageBox::NoButton, false, {}});
  return *this;
}

ScriptedDialogService& ScriptedDialogService::answerPrinter(bool accepted) {
  m_answers.push_back(Answer{DialogType::Printer, QMessageBox::NoButton, accepted, {}});
  return *this;
}

QStringList ScriptedDialogService::messageTexts() const {
  QStringList texts;
  for (const RecordedDialog& r : m_records)
    if (r.type == DialogType::Message) texts << r.text;
  return texts;
}

// With no records, the result is a default record: Message type, empty text, no button.
RecordedDialog ScriptedDialogService::last() const { return m_records.isEmpty() ? RecordedDialog{} : m_records.last(); }

void ScriptedDialogService::clear() {
  m_records.clear();
  m_problems.clear();
  m_answers.clear();
}

void ScriptedDialogService::problem(const QString& description) {
  m_problems << description;
  const QByteArray text = ("ScriptedDialogService: " + description).toUtf8();
  // The test is failed only while a QTest function is running. Outside one, the problem is logged,
  // and in both cases it stays in problems().
  if (QTest::currentTestFunction())
    QTest::qFail(text.constData(), __FILE__, __LINE__);
  else
    qCritical("%s", text.constData());
}

bool ScriptedDialogService::takeAnswer(DialogType type, const RecordedDialog& asked, Answer& out) {
  const QString what = QStringLiteral("%1 \"%2\"").arg(QLatin1String(typeName(type)), asked.text);
  if (m_answers.empty()) {
    problem(QStringLiteral("no answer queued for the %1").arg(what));
    return false;
  }
  // A mismatch leaves the answer at the front of the queue. Every later question of another kind
  // also fails until a question of that answer's kind is asked.
  if (m_answers.front().type != answerFamily(type)) {
    problem(QStringLiteral("the next answer is for a %1, but a %2 was asked")
                .arg(QLatin1String(typeName(m_answers.front().type)), what));
    return false;
  }
  out = m_answers.front();
  m_answers.pop_front();
  return true;
}

QMessageBox::StandardButton ScriptedDialogService::message(MessageKind kind, const QString& text,
                                                           QMessageBox::StandardButtons buttons,
                                                           QMessageBox::StandardButton, const QString& caption) {
  // A box asked with no buttons becomes a plain Ok box, which has one button and so needs no
  // answer.
  if (buttons == QMessageBox::NoButton) buttons = QMessageBox::Ok;
  RecordedDialog rec;
  rec.type = DialogType::Message;
  rec.kind = kind;
  rec.caption = caption;
  rec.text = text;
  rec.buttons = buttons;
  if (buttonCount(buttons) == 1) {
    // With a single flag set, the flags value is that button itself.
    rec.button = static_cast<QMessageBox::StandardButton>(buttons.toInt());
  } else {
    Answer a;
    if (takeAnswer(DialogType::Message, rec, a)) {
      // An answer that is not among the box's buttons is still consumed, but it is reported and
      // replaced by the refusal.
      if (buttons.testFlag(a.button)) {
        rec.button = a.button;
      } else {
        problem(QStringLiteral("the answer given is not a button of the message box \"%1\"").arg(text));
        rec.button = refusal(buttons);
      }
    } else {
      rec.button = refusal(buttons);
    }
  }
  // Every message is recorded as accepted, whichever button answered it.
  rec.accepted = true;
  m_records << rec;
  return rec.button;
}

std::optional<QString> ScriptedDialogService::input(const QString& caption, const QString& prompt,
                                                    const QString& value) {
  RecordedDialog rec;
  rec.type = DialogType::Input;
  rec.caption = caption;
  rec.text = prompt;
  Answer a;
  std::optional<QString> result;
  // A cancelled answer or a failed take leaves the record not accepted and returns nullopt.
  if (takeAnswer(DialogType::Input, rec, a) && a.accepted) {
    rec.accepted = true;
    rec.values = a.values;
    // An accepted answer queued without text yields an empty string, not nullopt.
    result = a.values.value(0);
  }
  m_records << rec;
  return result;
}

std::optional<QString> ScriptedDialogService::pickFile(DialogType type, const QString& caption) {
  RecordedDialog rec;
  rec.type = type;
  rec.caption = caption;
  rec.text = caption;
  Answer a;
  std::optional<QString> result;
  // An accepted answer with no file names counts as cancelled. From a list answer, only the first
  // name is returned and recorded.
  if (takeAnswer(type, rec, a) && a.accepted && !a.values.isEmpty()) {
    rec.accepted = true;
    rec.values = a.values.mid(0, 1);
    result = a.values.first();
  }
  m_records << rec;
  return result;
}

std::optional<QString> ScriptedDialogService::openFile(const QString& caption, const QString&, const QString&) {
  return pickFile(DialogType::OpenFile, caption);
}

QStringList ScriptedDialogService::openFiles(const QString& caption, const QString&, const QString&) {
  RecordedDialog rec;
  rec.type = DialogType::OpenFiles;
  rec.caption = caption;
  rec.text = caption;
  Answer a;
  // The picker counts as accepted only when at least one file came back, so an empty list acts as
  // a cancel. A refusal returns an empty list.
  if (takeAnswer(DialogType::OpenFiles, rec, a) && a.accepted) {
    rec.accepted = !a.values.isEmpty();
    rec.values = a.values;
  }
  m_records << rec;
  return rec.values;
}

std::optional<QString> ScriptedDialogService::saveFile(const QString& caption, const QString&, const QString&) {
  return pickFile(DialogType::SaveFile, caption);
}

bool ScriptedDialogService::printerSetup(QPrinter*) {
  RecordedDialog rec;
  rec.type = DialogType::Printer;
  Answer a;
  // With no suitable answer, the printer dialog is recorded and returned as cancelled.
  if (takeAnswer(DialogType::Printer, rec, a)) rec.accepted = a.accepted;
  m_records << rec;
  return rec.accepted;
}

}  // namespace morva::ui::testing
