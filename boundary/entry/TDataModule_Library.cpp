#include "boundary/entry/TDataModule_Library.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>

#include <memory>

#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/i18n/LanguageDispatcher.h"
#include "boundary/entry/HandOver.h"
#include "boundary/shared/SessionQuery.h"

namespace morva::boundary {

namespace {
TDataModule_Library* g_instance = nullptr;

constexpr char kLocalizerFile[] = "traducaodevexpress.ini";

// Quotes a value for a libpq connection string.
QString connValue(const QString& v) {
  QString q = v;
  q.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
  q.replace(QLatin1Char('\''), QLatin1String("\\'"));
  return QLatin1Char('\'') + q + QLatin1Char('\'');
}
}  // namespace

QString GridLocalizer::text(const QString& key, const QString& fallback) const {
  if (!m_active) return fallback;
  return m_texts.value(key, fallback);
}

bool GridLocalizer::load(const QString& fileName, int language) {
  QFile f(fileName);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
  // Sections are languages, in file order; each holds key=value lines.
  QTextStream in(&f);
  in.setEncoding(QStringConverter::Utf8);
  int section = -1;
  QHash<QString, QString> texts;
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'))) continue;
    if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
      ++section;
      continue;
    }
    if (section != language) continue;
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq > 0) texts.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
  }
  m_texts = std::move(texts);
  m_language = language;
  m_active = true;
  return true;
}

TDataModule_Library::TDataModule_Library(QObject* parent) : QObject(parent) {
  setObjectName(QStringLiteral("DataModule_Library"));
  m_database1 = new db::Connection(this);
  m_database1->setObjectName(QStringLiteral("Database1"));
  // Design-time parameters; DBSync replaces them with the host's.
  m_database1->setParams({QStringLiteral("SERVER NAME="), QStringLiteral("USER NAME="),
                          QStringLiteral("LANGUAGE=1"), QStringLiteral("DEFAULT COMPANY=1")});
  m_database1->setAfterConnect([this](db::Connection&) { Database1AfterConnect(); });
  setSessionConnection(m_database1);

  m_dispatcher = new i18n::LanguageDispatcher(this);
  m_dispatcher->setObjectName(QStringLiteral("siLangDispatcher_Main"));

  g_instance = this;
  DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library() {
  if (g_instance == this) g_instance = nullptr;
  // Freeing the data module lets go of the host's session without closing it.
  if (m_database1->isAttached()) m_database1->detach();
  setSessionConnection(nullptr);
}

TDataModule_Library* TDataModule_Library::instance() { return g_instance; }

void TDataModule_Library::DataModuleCreate() {
  const QString file = QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(kLocalizerFile));
  if (QFileInfo::exists(file)) m_localizer.load(file, 1);
}

QString TDataModule_Library::settingsFile() {
  const QString env = qEnvironmentVariable("MORVA_COTACAO_SETTINGS");
  if (!env.isEmpty()) return env;
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/morva/cotacao.conf");
}

QString TDataModule_Library::ownConnInfo() const {
  QStringList parts;
  // SERVER NAME is "host" or "host/database", as the host hands it over.
  const QString server = m_database1->paramValue(QStringLiteral("SERVER NAME")).trimmed();
  if (!server.isEmpty()) {
    const qsizetype slash = server.lastIndexOf(QLatin1Char('/'));
    // A socket folder is a path itself: only a trailing "/name" without another
    // slash after the host part names the database.
    if (slash > 0 && !server.mid(slash + 1).isEmpty()) {
      parts << QStringLiteral("host=") + connValue(server.left(slash));
      parts << QStringLiteral("dbname=") + connValue(server.mid(slash + 1));
    } else {
      parts << QStringLiteral("host=") + connValue(server);
    }
  }
  const QString user = m_database1->paramValue(QStringLiteral("USER NAME")).trimmed();
  if (!user.isEmpty()) parts << QStringLiteral("user=") + connValue(user.toLower());
  // The secret comes from the PostgreSQL password file, never from the
  // parameter list; an installation may name its own file.
  QSettings settings(settingsFile(), QSettings::IniFormat);
  const QString passFile = settings.value(QStringLiteral("Database/PassFile")).toString();
  if (!passFile.isEmpty()) parts << QStringLiteral("passfile=") + connValue(passFile);
  parts << QStringLiteral("application_name='cotacao'");
  return parts.join(QLatin1Char(' '));
}

void TDataModule_Library::connectOwn() { m_database1->open(ownConnInfo()); }

void TDataModule_Library::Database1AfterConnect() {
  const std::unique_ptr<db::Query> q(sessionQuery(nullptr));
  // The buyer's rights come with membership of the role; no password is needed.
  q->setSql({QStringLiteral("SET ROLE MORVA_USER")});
  q->execSql();
  q->setSql({QStringLiteral("CALL MORVA.SET_NLS_PARAMETERS()")});
  q->execSql();
  q->setSql({QStringLiteral("CALL PKG_MORVA.SET_EMPRESA(:empresa)")});
  q->paramByName(QStringLiteral("empresa")).setAsFloat(defaultCompanyFromParameters(m_database1->params()));
  q->execSql();
}

}  // namespace morva::boundary
