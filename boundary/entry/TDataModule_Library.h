#pragma once
// The module's data module: the connection object `Database1` (the session's
// connection every module query reaches, see SessionQuery.h), the language
// dispatcher and the grid localizer.
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

namespace morva::db { class Connection; }
namespace morva::i18n { class LanguageDispatcher; }

namespace morva::boundary {

// Texts of the grids loaded from "traducaodevexpress.ini" in the host
// executable's folder, when that file exists.
class GridLocalizer {
public:
  bool isActive() const { return m_active; }
  int language() const { return m_language; }
  // The localized text of `key`, or `fallback` when none is loaded.
  QString text(const QString& key, const QString& fallback) const;
  // Loads the file and selects the language `language` (counted from 0).
  bool load(const QString& fileName, int language);

private:
  bool m_active = false;
  int m_language = -1;
  QHash<QString, QString> m_texts;
};

class TDataModule_Library : public QObject {
  Q_OBJECT
public:
  explicit TDataModule_Library(QObject* parent = nullptr);
  ~TDataModule_Library() override;

  static TDataModule_Library* instance();

  db::Connection* Database1() const { return m_database1; }
  i18n::LanguageDispatcher* siLangDispatcher_Main() const { return m_dispatcher; }
  const GridLocalizer& cxLocalizer() const { return m_localizer; }

  // Connects Database1 on its own parameters (no session from the host):
  // server, database and user come from its parameter list; the password is
  // never taken from the list — libpq reads it from the PostgreSQL password
  // file (or the one named by the installation setting Database/PassFile).
  void connectOwn();
  // Builds the libpq connection string connectOwn() uses (no password in it).
  QString ownConnInfo() const;

  // Runs after Database1 connected on its own parameters.
  void Database1AfterConnect();

  // Where the installation settings live (overridable for tests).
  static QString settingsFile();

private:
  void DataModuleCreate();

  db::Connection* m_database1 = nullptr;
  i18n::LanguageDispatcher* m_dispatcher = nullptr;
  GridLocalizer m_localizer;
};

}  // namespace morva::boundary
