#pragma once
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

#include "platform/db/DbError.h"
#include "platform/db/PgValue.h"

struct pg_conn;
struct pg_result;

namespace morva::db {

class Query;

// A database session wrapped around libpq's PGconn.
//
// Owning: open(conninfo) connects and close() disconnects. Attached: attach()
// takes a session opened by someone else (the host) and detach()/close()/the
// destructor let go of it without ever closing it.
//
// Transactions belong to the session: inTransaction() reads libpq's
// transaction status, so a transaction the host began is seen and joined,
// never nested. Statements outside a transaction commit on their own, as the
// server does; the layer never commits anything it was not asked to.
class Connection : public QObject {
  Q_OBJECT
public:
  explicit Connection(QObject* parent = nullptr);
  ~Connection() override;

  // --- session -----------------------------------------------------------
  // Connects on its own. Runs the after-connect callback; if that throws, the
  // session is closed again and the error goes on. Errors: DbError (08006).
  void open(const QString& conninfo);
  // Closes the data sets; an owned session is closed, an attached one detached.
  void close();
  void attach(pg_conn* handle);
  void detach();

  pg_conn* handle() const { return m_conn; }
  // Text goes to and comes from the server as UTF-8; a session with another
  // client encoding is refused (DbError 22021) rather than run with text read
  // wrongly. Errors: DbError (08003) without a session.
  void checkSupportedSettings() const;
  // `text` as an SQL string literal, escaped by libpq for this session: right
  // whatever the server's standard_conforming_strings says. For the rare SQL
  // text that cannot take a bound parameter (a filter the user builds).
  QString quoteLiteral(const QString& text) const;
  bool isConnected() const;
  bool isAttached() const { return m_conn && !m_owned; }

  // Runs after open() has connected (never on attach()).
  void setAfterConnect(std::function<void(Connection&)> callback) {
    m_afterConnect = std::move(callback);
  }

  // --- transactions ------------------------------------------------------
  bool inTransaction() const;
  // Begins a transaction; when one is already open (maybe the host's) it is
  // joined and false is returned. A transaction begun here waits at most
  // lockTimeout() for a row or table another session holds; then its statement
  // fails with the server's lock error (55P03) instead of waiting without end.
  bool startTransaction();
  // Milliseconds; 0 waits without limit. Default kDefaultLockTimeoutMs.
  int lockTimeout() const { return m_lockTimeoutMs; }
  void setLockTimeout(int ms) { m_lockTimeoutMs = qMax(0, ms); }
  static constexpr int kDefaultLockTimeoutMs = 5000;
  // Commits the open transaction (nothing happens when none is open). A
  // transaction that an earlier error aborted is rolled back and DbError
  // (25P02) is raised, so a lost change is never reported as saved.
  void commit();
  void rollback();

  // --- parameter list ("name=value" lines) --------------------------------
  QStringList params() const { return m_params; }
  void setParams(const QStringList& lines) { m_params = lines; }
  // The value of the FIRST line with that name (case-insensitive); empty if none.
  QString paramValue(const QString& name) const;
  bool hasParam(const QString& name) const;

  // --- data sets ---------------------------------------------------------
  QList<Query*> dataSets() const;
  void closeDataSets();

  // --- aliases -----------------------------------------------------------
  // Queries that name an alias run on the connection registered under it
  // (alias names compare without regard to case). A destroyed connection
  // drops out of the registry by itself.
  static void registerAlias(const QString& alias, Connection* connection);
  static void unregisterAlias(const QString& alias);
  static Connection* byAlias(const QString& alias);

  // --- execution -----------------------------------------------------------
  struct ResultDeleter {
    void operator()(pg_result* r) const;
  };
  using Result = std::unique_ptr<pg_result, ResultDeleter>;

  // Runs text already in server form ($n parameters) through the extended
  // protocol. Raises DbError on any failure.
  Result execParams(const QString& serverSql, const std::vector<pg::Bound>& params);
  // Runs a statement without parameters; returns the rows it affected.
  qlonglong execute(const QString& sql);
  // DateStyle of the session, as the server reported it.
  QByteArray dateStyle() const;

  // Sends a statement for `owner` without waiting for it: the server runs it
  // while the caller goes on. takePrefetched() gives its result (waiting for it
  // if need be) as long as no other statement ran here since: another
  // statement first waits for it and then drops it (it might change what it
  // read). One at a time: a new one drops the one before. Errors of the
  // statement come from takePrefetched(); DbError (08003) without a session.
  void prefetch(const void* owner, const QString& serverSql, const std::vector<pg::Bound>& params);
  // The result of what `owner` sent with prefetch() if it was `serverSql` with
  // these parameters, else null (and nothing changes). Raises the statement's
  // DbError when it failed.
  Result takePrefetched(const void* owner, const QString& serverSql, const std::vector<pg::Bound>& params);
  // Forgets what `owner` sent (its result is read and thrown away).
  void dropPrefetched(const void* owner);

  // Statements sent since the session was opened, and the time the caller
  // spent waiting for their answers (sending, the server's work, reading the
  // rows into libpq): what the benchmarks set against a command's whole time.
  struct ServerWait {
    qlonglong statements = 0;
    qlonglong nanoseconds = 0;
  };
  ServerWait serverWait() const { return m_serverWait; }

  // Internal: Query registers itself while it is open.
  void registerDataSet(Query* q);
  void unregisterDataSet(Query* q);

private:
  void checkConnected() const;
  // Reads the result of a statement sent with prefetch() and still running.
  void finishPrefetch() const;

  struct Prefetched {
    const void* owner = nullptr;
    QByteArray sql;
    std::vector<pg::Bound> params;
    Result result;
    bool running = false;
  };
  mutable std::unique_ptr<Prefetched> m_prefetched;
  mutable ServerWait m_serverWait;

  pg_conn* m_conn = nullptr;
  bool m_owned = false;
  int m_lockTimeoutMs = kDefaultLockTimeoutMs;
  QStringList m_params;
  std::function<void(Connection&)> m_afterConnect;
  QList<QPointer<Query>> m_dataSets;
};

}  // namespace morva::db
