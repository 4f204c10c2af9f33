// morva-host: stands in for the ERP's main program. Opens the buyer's session,
// hands it to the quotation module and opens "Compra de Suprimentos".
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <exception>

#include "host/HostSession.h"

namespace {

using DBSyncFn = void (*)(void*, void*, void*);
using ExFn = void (*)(void*, bool);
using LibExitFn = void (*)();

int fail(const QString& msg) {
  // The message goes to stderr with the program prefix, and 2 is returned for main to use as the
  // exit status.
  std::fprintf(stderr, "morva-host: %s\n", qPrintable(msg));
  return 2;
}

QString defaultModulePath() {
  const QDir exeDir(QCoreApplication::applicationDirPath());
  // The path is resolved from the executable's directory: for /opt/m/bin it becomes
  // /opt/m/lib/libcotacao.so once cleanPath removes the "..".
  return QDir::cleanPath(exeDir.filePath(QStringLiteral("../lib/libcotacao.so")));
}

// Closes every top-level window (the modal browser included) after a delay,
// optionally saving a screenshot first. Used to look at the screens unattended.
void scheduleQuit(int ms, const QString& screenshot) {
  // A single-shot timer also fires inside nested event loops, so it can close a modal window while
  // the module's call is still blocking.
  QTimer::singleShot(ms, qApp, [screenshot] {
    if (!screenshot.isEmpty()) {
      if (QScreen* s = QGuiApplication::primaryScreen()) s->grabWindow(0).save(screenshot);
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible()) continue;
      // The title of each visible window is printed before it closes, so an unattended run shows
      // which screens were open.
      std::printf("window: %s\n", qPrintable(w->windowTitle()));
      std::fflush(stdout);
      w->close();
    }
  });
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("morva-host"));

  QCommandLineParser p;
  p.setApplicationDescription(QStringLiteral("Opens the purchase quotation module on a database session."));
  p.addHelpOption();
  QCommandLineOption connOpt(QStringLiteral("conninfo"),
                             QStringLiteral("libpq connection string (default: $MORVA_CONNINFO)."),
                             QStringLiteral("conninfo"));
  QCommandLineOption modOpt(QStringLiteral("module"), QStringLiteral("Path of libcotacao.so."),
                            QStringLiteral("path"), defaultModulePath());
  QCommandLineOption langOpt(QStringLiteral("language"),
                             QStringLiteral("1 Portuguese, 2 Spanish, 3 English."),
                             QStringLiteral("n"), QStringLiteral("1"));
  QCommandLineOption compOpt(QStringLiteral("company"), QStringLiteral("Default company code."),
                             QStringLiteral("n"), QStringLiteral("1"));
  QCommandLineOption nonModalOpt(QStringLiteral("non-modal"),
                                 QStringLiteral("Open the browser without waiting for it."));
  QCommandLineOption quitOpt(QStringLiteral("quit-after"),
                             QStringLiteral("Close the windows after this many milliseconds."),
                             QStringLiteral("ms"));
  QCommandLineOption shotOpt(QStringLiteral("screenshot"),
                             QStringLiteral("With --quit-after: save the screen to this PNG first."),
                             QStringLiteral("file"));
  p.addOptions({connOpt, modOpt, langOpt, compOpt, nonModalOpt, quitOpt, shotOpt});
  p.process(app);

  morva::host::HostOptions opt;
  // --conninfo wins over the environment, and an empty result stops the program before anything is
  // loaded.
  opt.conninfo = p.isSet(connOpt) ? p.value(connOpt) : qEnvironmentVariable("MORVA_CONNINFO");
  if (opt.conninfo.isEmpty()) return fail(QStringLiteral("no connection string (--conninfo or MORVA_CONNINFO)"));
  bool ok = false;
  // Only that the value is an integer is checked here.
  opt.language = p.value(langOpt).toInt(&ok);
  if (!ok) return fail(QStringLiteral("--language takes 1, 2 or 3"));
  opt.company = p.value(compOpt).toInt(&ok);
  if (!ok) return fail(QStringLiteral("--company takes a company code"));
  const bool modal = !p.isSet(nonModalOpt);

  QLibrary lib(p.value(modOpt));
  if (!lib.load()) return fail(QStringLiteral("cannot load the module: ") + lib.errorString());
  auto dbSync = reinterpret_cast<DBSyncFn>(lib.resolve("DBSync"));
  auto exF = reinterpret_cast<ExFn>(lib.resolve("Ex_F_CotacaoCompra"));
  auto libExit = reinterpret_cast<LibExitFn>(lib.resolve("LibExit"));
  // All three entry points must resolve before any session is opened.
  if (!dbSync || !exF || !libExit) return fail(QStringLiteral("the module lacks its entry points"));

  int rc = 0;
  try {
    // The session lives inside the try block, so it is destroyed before lib.unload runs.
    morva::host::HostSession session(opt);
    // The order matters: the hand-over rows are written in an open transaction, DBSync reads them
    // on the same connection, and only then does commit end the transaction.
    session.writeHandOver();
    dbSync(nullptr, session.handle(), nullptr);
    session.commit();

    // The timer is scheduled before exF, so it is already pending while a modal exF blocks.
    if (p.isSet(quitOpt)) scheduleQuit(p.value(quitOpt).toInt(), p.value(shotOpt));
    exF(nullptr, modal);
    // In non-modal mode exF returns at once. The event loop is entered only while some window is
    // showing, because with none there would be no last window to close and end it.
    if (!modal) {
      bool anyVisible = false;
      for (QWidget* w : QApplication::topLevelWidgets()) anyVisible |= w->isVisible();
      if (anyVisible) rc = app.exec();
    }
    // The module's exit runs while its code is still loaded, so the objects it frees do not
    // outlive the library.
    libExit();
    // The session is the host's: still open and usable after the module left.
    session.exec("SELECT 1");
  } catch (const std::exception& e) {
    // Any standard exception, a HostError included, is reported through fail and gives exit code
    // 2.
    rc = fail(QString::fromUtf8(e.what()));
  }
  lib.unload();
  return rc;
}
