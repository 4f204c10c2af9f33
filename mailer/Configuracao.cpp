/*
 * Loads the mail companion's settings from an INI file through QSettings. Environment variables
 * fill in or override some values, and the numeric values are clamped to usable minimums. ler
 * builds the connection string, notes whether the file holds any password key, and reads the SMTP
 * and delivery values; settings the file lacks keep the struct's defaults. senhaDaEmpresa opens
 * the same file again at each call to find a per-company password.
 */
#include "mailer/Configuracao.h"

#include <QSettings>
#include <QStandardPaths>

namespace morva::mailer {

QString Configuracao::arquivoPadrao() {
  const QString env = qEnvironmentVariable("MORVA_MAILER_SETTINGS");
  if (!env.isEmpty()) return env;
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/morva/mailer.conf");
}

Configuracao Configuracao::ler(const QString& arquivo) {
  Configuracao c;
  c.arquivo = arquivo.isEmpty() ? arquivoPadrao() : arquivo;
  const QSettings s(c.arquivo, QSettings::IniFormat);
  c.connInfo = s.value(QStringLiteral("Database/ConnInfo")).toString();
  const QString passFile = s.value(QStringLiteral("Database/PassFile")).toString();
  if (!passFile.isEmpty()) {
    // libpq's own quoting of a value: backslash and quote escaped.
    QString v = passFile;
    // Backslashes are escaped before quotes, so the backslashes added for the quotes are not
    // doubled again: a\b'c becomes passfile='a\\b\'c'.
    v.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
    c.connInfo += QStringLiteral(" passfile='") + v + u'\'';
  }
  // The environment is used only when the result is blank. A PassFile without ConnInfo already
  // yields " passfile='...'", which is not blank, so in that case MORVA_CONNINFO is ignored.
  if (c.connInfo.trimmed().isEmpty()) c.connInfo = qEnvironmentVariable("MORVA_CONNINFO");
  const QStringList chaves = s.allKeys();
  // Any key whose name ends in "Password", compared case-insensitively, counts; both Smtp/Password
  // and Empresa2/SmtpPassword set the flag.
  for (const QString& k : chaves)
    c.arquivoTemSenha = c.arquivoTemSenha || k.endsWith(QStringLiteral("Password"), Qt::CaseInsensitive);
  c.senhaSmtp = qEnvironmentVariable("MORVA_SMTP_PASSWORD", s.value(QStringLiteral("Smtp/Password")).toString());
  c.arquivoCa = s.value(QStringLiteral("Smtp/CaFile")).toString();
  // Each value is clamped: Timeout=0 gives 1, and a negative RetryDelay gives 0. RetryMaxDelay is
  // kept at least at the initial delay, so Delay 120 with Max 60 gives a maximum of 120.
  c.tempoLimiteS = qMax(1, s.value(QStringLiteral("Smtp/Timeout"), c.tempoLimiteS).toInt());
  c.intervaloS = qMax(1, s.value(QStringLiteral("Delivery/Poll"), c.intervaloS).toInt());
  c.atrasoInicialS = qMax(0.0, s.value(QStringLiteral("Delivery/RetryDelay"), c.atrasoInicialS).toDouble());
  c.atrasoMaximoS = qMax(c.atrasoInicialS, s.value(QStringLiteral("Delivery/RetryMaxDelay"), c.atrasoMaximoS).toDouble());
  c.maxTentativas = qMax(1, s.value(QStringLiteral("Delivery/MaxAttempts"), c.maxTentativas).toInt());
  return c;
}

QString Configuracao::senhaDaEmpresa(qlonglong codigoEmpresa) const {
  // The file is read again on every call. Company 2 looks up "Empresa2/SmtpPassword", and an empty
  // value falls back to senhaSmtp, which may have come from the environment.
  const QSettings s(arquivo, QSettings::IniFormat);
  const QString propria =
      s.value(QStringLiteral("Empresa") + QString::number(codigoEmpresa) + QStringLiteral("/SmtpPassword")).toString();
  return propria.isEmpty() ? senhaSmtp : propria;
}

}  // namespace morva::mailer
