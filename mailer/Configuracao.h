#pragma once
// The settings of one mail companion: how it reaches the database, the SMTP
// passwords, how often it looks at the queue and how it retries. Read from an
// INI file (--settings, else $MORVA_MAILER_SETTINGS, else
// ~/.config/morva/mailer.conf) and the environment:
//
//   [Database]  ConnInfo=host=... dbname=morva user=morva_correio   (no password: PassFile=)
//               PassFile=/path/to/pgpass
//   [Smtp]      Password=...          ($MORVA_SMTP_PASSWORD wins over it)
//               CaFile=/path/ca.pem   Timeout=60
//   [Empresa2]  SmtpPassword=...      (company 2's login, when it has its own)
//   [Delivery]  Poll=30  RetryDelay=60  RetryMaxDelay=3600  MaxAttempts=10
//
// Secrets stay in memory: nothing here prints one.
#include <QString>

namespace morva::mailer {

struct Configuracao {
  QString arquivo;             // the settings file read
  QString connInfo;            // without any password
  QString senhaSmtp;           // every company's, unless it has its own
  QString arquivoCa;
  int tempoLimiteS = 60;
  int intervaloS = 30;         // between looks at the queue
  double atrasoInicialS = 60;  // first retry after this; doubles each failure
  double atrasoMaximoS = 3600;
  int maxTentativas = 10;
  bool arquivoTemSenha = false; // the settings file itself holds an SMTP password

  // The SMTP password for a company: its own ([EmpresaN] SmtpPassword) or the
  // common one.
  QString senhaDaEmpresa(qlonglong codigoEmpresa) const;

  // Reads `arquivo` (empty: the default place) and the environment. A
  // --conninfo given on the command line goes in `connInfo` afterwards.
  static Configuracao ler(const QString& arquivo);
  static QString arquivoPadrao();
};

}  // namespace morva::mailer
