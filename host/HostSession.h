#pragma once
// The buyer's database session as the ERP's main program opens it, and the
// session hand-over it writes for the module.
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/db/Connection.h"

namespace morva::host {

class HostError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

struct HostOptions {
  QString conninfo;
  int language = 1;
  int company = 1;
};

class HostSession {
public:
  // Connects and prepares the session as the ERP does (national settings,
  // current company). Throws HostError with libpq's message on failure.
  explicit HostSession(const HostOptions& options);
  HostSession(const HostSession&) = delete;
  HostSession& operator=(const HostSession&) = delete;

  pg_conn* handle() const { return m_conn.handle(); }

  // The hand-over rows: (parameter name, value), in list order. Never a password.
  std::vector<std::pair<QString, QString>> handOverParameters() const;

  // Opens a transaction and inserts the hand-over rows inside it; the module
  // consumes them on this same session. Call commit() after the module's DBSync.
  void writeHandOver();
  void begin();
  void commit();
  void rollback();

  // Runs one statement with text parameters; throws HostError on failure.
  void exec(const char* sql, const QStringList& params = {});

private:
  HostOptions m_options;
  db::Connection m_conn;
};

}  // namespace morva::host
