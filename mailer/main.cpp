// morva-mailer: the mail companion of the ERP. Delivers the notification
// queue (morva.notificacao) over SMTP with the settings of each company
// (morva.correio_empresa), then looks again every few seconds; --once makes a
// single pass and exits. Several mailers may run against one database.
//
//   morva-mailer [--settings FILE] [--conninfo "host=... dbname=morva user=morva_correio"] [--once]
//
// The settings are described in mailer/Configuracao.h. Nothing printed here
// carries a password or the connection string.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

#include <curl/curl.h>

#include <atomic>
#include <csignal>

#include "mailer/Configuracao.h"
#include "mailer/Correio.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace {

std::atomic<bool> g_parar{false};

void pedirParada(int) { g_parar = true; }

// Waits up to `segundos`, returning early when asked to stop.
void esperar(int segundos) {
  for (int i = 0; i < segundos * 10 && !g_parar; ++i) QThread::msleep(100);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("morva-mailer"));
  qSetMessagePattern(QStringLiteral("%{time yyyy-MM-dd hh:mm:ss} morva-mailer: %{message}"));

  QCommandLineParser p;
  p.setApplicationDescription(QStringLiteral("Entrega a fila de notificações por SMTP."));
  p.addHelpOption();
  const QCommandLineOption settingsOpt(QStringLiteral("settings"), QStringLiteral("Arquivo de configuração."),
                                       QStringLiteral("arquivo"));
  const QCommandLineOption connOpt(QStringLiteral("conninfo"),
                                   QStringLiteral("Conexão com o banco (sem senha: use PassFile)."),
                                   QStringLiteral("conninfo"));
  const QCommandLineOption onceOpt(QStringLiteral("once"), QStringLiteral("Uma passada pela fila e termina."));
  p.addOptions({settingsOpt, connOpt, onceOpt});
  p.process(app);

  morva::mailer::Configuracao cfg = morva::mailer::Configuracao::ler(p.value(settingsOpt));
  if (p.isSet(connOpt)) cfg.connInfo = p.value(connOpt);
  if (cfg.arquivoTemSenha &&
      (QFileInfo(cfg.arquivo).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther)))
    qWarning("o arquivo de configuracao %s pode ser lido por outros usuarios", qUtf8Printable(cfg.arquivo));
  const bool umaVez = p.isSet(onceOpt);

  std::signal(SIGTERM, pedirParada);
  std::signal(SIGINT, pedirParada);
  curl_global_init(CURL_GLOBAL_DEFAULT);
  const QString executor = QStringLiteral("morva-mailer@") + QSysInfo::machineHostName() + u':' +
                           QString::number(QCoreApplication::applicationPid());

  int rc = 0;
  morva::db::Connection conn;
  while (!g_parar) {
    try {
      if (!conn.isConnected()) {
        conn.open(cfg.connInfo);
        conn.checkSupportedSettings();
        qInfo("conectado; fila verificada a cada %d s", cfg.intervaloS);
      }
      morva::mailer::Correio correio(conn, cfg, executor);
      const morva::mailer::Correio::Resumo r = correio.entregarPendentes();
      if (r.enviadas + r.falhas > 0) qInfo("%d enviada(s), %d com falha", r.enviadas, r.falhas);
      rc = 0;
    } catch (const morva::db::DbError& e) {
      qWarning("banco de dados: %s", qUtf8Printable(e.message()));
      if (conn.isConnected() && conn.inTransaction()) conn.rollback();
      rc = 2;
    }
    if (umaVez) break;
    esperar(cfg.intervaloS);
  }
  conn.close();
  curl_global_cleanup();
  return rc;
}
