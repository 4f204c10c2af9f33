/*
 * Runs the module's life through one instance. startup builds the data module once the host's
 * application object exists, and every entry point calls it first. dbSync takes the host's
 * database session, reads and deletes the hand-over rows, and reloads the connection parameters
 * and language from them. exFCotacaoCompra opens the browser from a hook, either blocking or not.
 * libExit frees the shared forms and the data module, so a later startup builds a new one.
 */
#include "boundary/entry/Module.h"

#include <QApplication>
#include <QDialog>

#include <memory>

#include "boundary/entry/HandOver.h"
#include "boundary/entry/TDataModule_Library.h"
#include "boundary/shared/SharedRoutines.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/i18n/LanguageDispatcher.h"
#include "platform/ui/DialogService.h"

namespace morva::boundary {

Module& Module::instance() {
  static Module m;
  return m;
}

void Module::startup() {
  // A non-null data module marks the module as started. libExit clears it, so this check is what
  // makes repeated calls do nothing.
  if (m_dataModule) return;
  if (!qApp) throw std::runtime_error("the module needs the host's application object");
  // The shared forms are created before the data module.
  if (m_hooks.createSharedForms) m_hooks.createSharedForms();
  m_dataModule = new TDataModule_Library(qApp);
  // Every date the module writes as text without a format of its own reads dd/mm/yyyy.
  applyShortDateFormat();
}

void Module::dbSync(pg_conn* session) {
  startup();
  if (m_hooks.installErrorHandler) m_hooks.installErrorHandler();

  db::Connection* database1 = m_dataModule->Database1();
  // The datasets and any current connection are closed before the host's session is attached in
  // their place.
  database1->closeDataSets();
  database1->close();
  database1->attach(session);
  database1->checkSupportedSettings();

  // Consume the host's parameters, in the order the host gave them.
  QList<HandOverRow> rows;
  {
    const std::unique_ptr<db::Query> q(sessionQuery(
        nullptr, {QStringLiteral("select * from morva.morva_session where name like '*BDE*%' order by n_value")}));
    q->open();
    for (q->first(); !q->eof(); q->next())
      rows.append(
          {q->fieldByName(QStringLiteral("name")).asString(), q->fieldByName(QStringLiteral("c_value")).asString()});
    q->close();
    q->setSql({QStringLiteral("delete from morva.morva_session where name like '*BDE*%'")});
    q->execSql();
  }
  const QStringList lines = handOverLines(rows);

  // The hand-over rows were read through the attached session; only afterwards are the parameters
  // swapped while detached, and the session attached again.
  database1->detach();
  database1->setParams(lines);
  database1->attach(session);

  // Language falls back to 1 when the lines lack a usable LANGUAGE.
  m_dataModule->siLangDispatcher_Main()->setActiveLanguage(languageFromParameters(lines));
}

void Module::exFCotacaoCompra(bool modal) {
  startup();
  // Without a browser hook, no browser opens and no clock check runs.
  if (!m_hooks.createBrowser) return;
  QWidget* browser = m_hooks.createBrowser();
  m_browser = browser;

  const QDateTime server = GetServerDateTime();
  const QDateTime local = m_localClock ? m_localClock() : QDateTime::currentDateTime();

  // Only the modal path checks the clocks. On a mismatch, a warning is shown instead and the
  // browser is never displayed.
  if (modal) {
    if (clockMismatch(server, local)) {
      ui::dialogs().message(ui::MessageKind::Warning,
                            QCoreApplication::translate("Module",
                                "Data/hora do servidor é muito diferente do computador local."),
                            QMessageBox::Ok);
    } else if (auto* dialog = qobject_cast<QDialog*>(browser)) {
      dialog->exec();
    } else {
      browser->setWindowModality(Qt::ApplicationModal);
      browser->show();
      while (browser->isVisible()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // The QPointer is null if the browser was already destroyed, and deleting null does nothing.
    // In every modal case the browser is gone after this call.
    delete m_browser.data();
  } else {
    // A non-modal browser frees itself when closed, and m_browser then reads null.
    browser->setAttribute(Qt::WA_DeleteOnClose);
    browser->show();
  }
}

void Module::libExit() {
  if (m_hooks.destroySharedForms) m_hooks.destroySharedForms();
  // The pointer is cleared before the delete, so isStarted() is already false while the data
  // module is destroyed.
  TDataModule_Library* dm = m_dataModule;
  m_dataModule = nullptr;
  delete dm;
}

}  // namespace morva::boundary
