// The scripted dialog service: records every message, answers questions from
// its queue, and fails the test clearly when a question finds no answer.
#include <QTest>

#include "platform/ui/DialogService.h"
#include "platform/ui/testing/ScriptedDialogService.h"

using namespace morva::ui;
using morva::ui::testing::DialogType;
using morva::ui::testing::ScriptedDialogService;

class TestScriptedDialogs : public QObject {
  Q_OBJECT
private slots:
  void recordsMessagesAndAnswersQuestionsInOrder() {
    ScriptedDialogService dlg;
    QCOMPARE(&dialogs(), static_cast<DialogService*>(&dlg));
    dlg.answer(QMessageBox::No).answerInput("12,5").answerFile("/tmp/a.pdf").answer(QMessageBox::Cancel);

    dialogs().error("Selecione um campo disponível!");  // single button: no answer used
    QCOMPARE(dialogs().confirm("Deseja excluir registro?"), false);
    QCOMPARE(dialogs().input("Valor igual a", "Valor", ""), std::optional<QString>("12,5"));
    QCOMPARE(dialogs().openFile("Anexar Arquivo"), std::optional<QString>("/tmp/a.pdf"));
    QCOMPARE(dialogs().message(MessageKind::Confirmation, "Dados alterados. Deseja gravar o registro?",
                               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel),
             QMessageBox::Cancel);
    dialogs().information("Não Houve Compras", "Informação");

    QCOMPARE(dlg.pendingAnswers(), 0);
    QVERIFY(dlg.problems().isEmpty());
    const auto& r = dlg.dialogs();
    QCOMPARE(r.size(), 6);
    QCOMPARE(r[0].kind, MessageKind::Error);
    QCOMPARE(r[0].button, QMessageBox::Ok);
    QCOMPARE(r[1].kind, MessageKind::Confirmation);
    QCOMPARE(r[1].buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(r[1].button, QMessageBox::No);
    QCOMPARE(r[2].type, DialogType::Input);
    QCOMPARE(r[2].caption, QString("Valor igual a"));
    QCOMPARE(r[3].type, DialogType::OpenFile);
    QCOMPARE(r[5].caption, QString("Informação"));
    QCOMPARE(dlg.messageTexts(),
             (QStringList{"Selecione um campo disponível!", "Deseja excluir registro?",
                          "Dados alterados. Deseja gravar o registro?", "Não Houve Compras"}));
  }

  void cancelledPickersAndPrinter() {
    ScriptedDialogService dlg;
    dlg.cancelInput().cancelFile().answerFiles({"/a", "/b"}).answerPrinter(false).answerFile("/tmp/o.xlsx");
    QCOMPARE(dialogs().input("c", "p"), std::nullopt);
    QCOMPARE(dialogs().saveFile("Salvar"), std::nullopt);
    QCOMPARE(dialogs().openFiles("Anexar"), (QStringList{"/a", "/b"}));
    QCOMPARE(dialogs().printerSetup(nullptr), false);
    QCOMPARE(dialogs().saveFile("Salvar"), std::optional<QString>("/tmp/o.xlsx"));
    QVERIFY(dlg.problems().isEmpty());
  }

  // A question without an answer fails the running test and is refused.
  void unansweredQuestionFailsTheTest() {
    ScriptedDialogService dlg;
    QEXPECT_FAIL("", "a question arrives with nothing queued", Continue);
    const auto b = dialogs().message(MessageKind::Confirmation, "Confirma?", QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(b, QMessageBox::No);
    QCOMPARE(dlg.problems().size(), 1);
    QVERIFY(dlg.problems().first().contains("Confirma?"));
  }

  void answerOfTheWrongKindFailsTheTest() {
    ScriptedDialogService dlg;
    dlg.answerInput("x");
    QEXPECT_FAIL("", "a file picker meets an input answer", Continue);
    QCOMPARE(dialogs().openFile("Abrir"), std::nullopt);
    QCOMPARE(dlg.problems().size(), 1);
    QCOMPARE(dlg.pendingAnswers(), 1);  // the input answer stays for its own box
    dlg.clear();
  }

  void answerThatIsNoButtonOfTheBoxFailsTheTest() {
    ScriptedDialogService dlg;
    dlg.answer(QMessageBox::Retry);
    QEXPECT_FAIL("", "Retry is no button of a Yes/No/Cancel box", Continue);
    const auto b = dialogs().message(MessageKind::Confirmation, "Gravar?",
                                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(b, QMessageBox::Cancel);
    QCOMPARE(dlg.problems().size(), 1);
  }

  void nestedServicesRestoreTheirPredecessor() {
    DialogService* real = &dialogs();
    {
      ScriptedDialogService outer;
      {
        ScriptedDialogService inner;
        QCOMPARE(&dialogs(), static_cast<DialogService*>(&inner));
        dialogs().warning("w");
        QCOMPARE(inner.dialogs().size(), 1);
      }
      QCOMPARE(&dialogs(), static_cast<DialogService*>(&outer));
      QVERIFY(outer.dialogs().isEmpty());
    }
    QCOMPARE(&dialogs(), real);
    QCOMPARE(DialogService::standardCaption(MessageKind::Warning), QString("Aviso"));
  }
};

QTEST_MAIN(TestScriptedDialogs)
#include "test_scripted_dialogs.moc"
