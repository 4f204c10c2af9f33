#pragma once
// The error dialog: every failure of a command that is not handled where it
// happens ends here (TF_Erro::Translate, the module's error handler). The user
// never reads the technical text: the database turns it into a user message
// (pkg_erro.mensagem_erro), which the dialog shows, while the technical text
// is kept for "Copiar informações técnicas". A failure whose text holds
// CTB_ONLINE is the database's sign that accounting entries failed: instead of
// the dialog, the list of accounting inconsistencies is shown (a framework form,
// installed through setInconsistencyList).
#include <QDialog>
#include <QString>

#include <exception>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;

namespace morva::ui { struct Failure; }

class TF_Erro : public QDialog {
  Q_OBJECT
public:
  explicit TF_Erro(QWidget* parent = nullptr);
  ~TF_Erro() override;

  QLabel* Image1 = nullptr;  // background picture
  QLabel* Image2 = nullptr;  // icon
  QPlainTextEdit* Memo1 = nullptr;  // the user message
  QToolButton* SpeedButton1 = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction* Copiarinformaestcnicas1 = nullptr;
  QAction* Fechar1 = nullptr;

  // The technical message of the last failure shown.
  QString sMensagemTecnica;

  // The error handler. The technical text of E (for a database error, its
  // full message) is translated by the database and shown modally.
  //
  // When the message query itself fails (no session, a broken transaction),
  // the dialog shows the technical text as it is, so nothing is lost, and
  // the query's failure is only logged: the handler raises nothing on this
  // path. On the CTB_ONLINE path a failure of the inconsistency statements
  // goes on to the caller (the command guard then shows the original failure).
  void Translate(QObject* Sender, const std::exception_ptr& E);
  void Translate(QObject* Sender, const std::exception& E);
  // The same for a failure reported by the command guard.
  void Translate(const morva::ui::Failure& failure);

  // The text copied by "Copiar informações técnicas".
  QString technicalInformation() const;

  // The user message for a technical text, asked of the database on the
  // session; raises db::DbError when the query fails.
  static QString mensagemErro(const QString& tecnica);

  // Shows the accounting inconsistencies of the failed operation, modally,
  // when there are any; a failure goes on. The list form belongs to the
  // framework, which installs it here at module start-up
  // (morva::framework::installInconsistencyList); without it nothing is shown.
  using InconsistencyList = std::function<void()>;
  static void setInconsistencyList(InconsistencyList show);

public slots:
  // Closes the dialog with the result OK (also the handler of Fechar1).
  void SpeedButton1Click();
  void Copiarinformaestcnicas1Click();

protected:
  void showEvent(QShowEvent* event) override;

private:
  void handle(const QString& message);
  void translateMessage(const QString& message);
  void showAccountingInconsistencies();
};
