/*
 * Builds the module's data module: the Database1 connection with placeholder parameters, the
 * language dispatcher, and the grid localizer. The constructor makes Database1 the session
 * connection and records a global instance. The destructor undoes both and detaches from the
 * host's session. connectOwn is the path without a host session: it builds a libpq string from
 * Database1's parameter list and a password-file setting. The after-connect hook then sets the
 * role, the NLS parameters and the company from those same parameters.
 */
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
// Set by the constructor and cleared by the destructor only when it still points at that object,
// so an older instance never clears a newer one.
TDataModule_Library* g_instance = nullptr;

constexpr char kLocalizerFile[] = "traducaodevexpress.ini";

}  // namespace

QString GridLocalizer::text(const QString& key, const QString& fallback) const {
  // Before a successful load, and for any key the loaded section lacks, the caller's fallback is
  // returned.
  if (!m_active) return fallback;
  return m_texts.value(key, fallback);
}

// When the file cannot be opened, false is returned and the previously loaded texts, language and
// active flag stay as they were.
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
    // Sections are numbered by position from 0 and their names are ignored. For example, language
    // 1 selects the lines under the second bracketed header. Lines before the first header
    // (section -1) are never used for a language of 0 or more.
    if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
      ++section;
      continue;
    }
    if (section != language) continue;
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    // A line with no '=' or starting with '=' is skipped. A repeated key keeps the later value.
    if (eq > 0) texts.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
  }
  // The old texts are replaced only after the whole file has been read.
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
  // Every connect of Database1 runs Database1AfterConnect.
  m_database1->setAfterConnect([this](db::Connection&) { Database1AfterConnect(); });
  // Database1 becomes the session connection that module queries reach; the destructor resets this
  // to null.
  setSessionConnection(m_database1);

  m_dispatcher = new i18n::LanguageDispatcher(this);
  m_dispatcher->setObjectName(QStringLiteral("siLangDispatcher_Main"));

  // The instance is recorded before DataModuleCreate runs, so code called from it can already
  // reach instance().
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
  // Language 1 is the file's second section. Without the file the localizer stays inactive and
  // text() returns the fallbacks.
  if (QFileInfo::exists(file)) m_localizer.load(file, 1);
}

QString TDataModule_Library::settingsFile() {
  const QString env = qEnvironmentVariable("MORVA_COTACAO_SETTINGS");
  // A non-empty MORVA_COTACAO_SETTINGS path wins; otherwise the file is cotacao.conf under morva
  // in the user's generic config folder (on Linux usually ~/.config).
  if (!env.isEmpty()) return env;
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/morva/cotacao.conf");
}

QString TDataModule_Library::ownConnInfo() const {
  // The secret comes from the PostgreSQL password file, never from the
  // parameter list; an installation may name its own file.
  QSettings settings(settingsFile(), QSettings::IniFormat);
  // An empty or missing Database/PassFile setting adds no passfile keyword, leaving libpq to its
  // default password file. The application name is always "cotacao".
  return connInfoFromParameters(m_database1->params(), settings.value(QStringLiteral("Database/PassFile")).toString(),
                                QStringLiteral("cotacao"));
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
  // The company is bound as a float taken from DEFAULT COMPANY, defaulting to 1.
  q->paramByName(QStringLiteral("empresa")).setAsFloat(defaultCompanyFromParameters(m_database1->params()));
  q->execSql();
}

}  // namespace morva::boundary
