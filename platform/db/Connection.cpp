/*
 * Wraps a libpq session that is either opened here (owned) or taken over with attach(). Every
 * blocking statement goes through execParams(), while prefetch() sends one statement ahead and
 * takePrefetched() later collects its result. Any other statement, close() or detach() first
 * drains a pending prefetch with finishPrefetch() and drops it, since libpq accepts a new command
 * only after the previous one's results are all read. A process-wide alias table maps lower-cased
 * names to connections through QPointer, so an entry for a destroyed connection reads as null. The
 * Espera guard adds time spent in blocking libpq calls to m_serverWait.
 */
#include "platform/db/Connection.h"

#include <QHash>

#include <chrono>

#include <libpq-fe.h>

#include "platform/db/Query.h"

namespace morva::db {

namespace {

// A function-local static, so the table exists on first use. Keys are always lower-cased by the
// callers below.
QHash<QString, QPointer<Connection>>& aliases() {
  static QHash<QString, QPointer<Connection>> map;
  return map;
}

// Installed as the notice processor so server notices are dropped instead of going to libpq's
// default printer on stderr.
void silentNotice(void*, const char*) {}

// libpq may quote pieces of a malformed connection string in its messages;
// keep any password out of what we raise.
QString scrub(QString text, const QByteArray& password) {
  // With no password there is nothing to mask; otherwise every copy of it in the text becomes
  // asterisks.
  if (!password.isEmpty()) text.replace(QString::fromUtf8(password), QStringLiteral("********"));
  return text;
}

// The first "name=value" line of that name (case-insensitive), or nullptr.
const QString* findParamLine(const QStringList& lines, const QString& name) {
  // A line without '=' is compared whole, so a bare "name" line matches too. Example: for
  // {"Host=a", "host=b"} and "HOST", the first line is returned.
  for (const QString& line : lines) {
    const qsizetype eq = line.indexOf(u'=');
    const QStringView key = eq < 0 ? QStringView(line) : QStringView(line).left(eq);
    if (key.compare(name, Qt::CaseInsensitive) == 0) return &line;
  }
  return nullptr;
}

}  // namespace

void Connection::ResultDeleter::operator()(pg_result* r) const {
  // Results from libpq must be freed with PQclear; a null result needs nothing.
  if (r) PQclear(r);
}

Connection::Connection(QObject* parent) : QObject(parent) {}

Connection::~Connection() {
  // close() can raise through closing data sets, and a destructor must not throw, so any error is
  // swallowed here.
  try {
    close();
  } catch (...) {
  }
  // QObject's own destructor has not run yet, so entries still compare equal to this; they are
  // erased along with any whose connection is already gone.
  auto& map = aliases();
  for (auto it = map.begin(); it != map.end();) {
    if (it.value() == this || it.value().isNull())
      it = map.erase(it);
    else
      ++it;
  }
}

void Connection::open(const QString& conninfo) {
  // Releases any earlier session first, so open() can be called again on the same object.
  close();
  const QByteArray info = conninfo.toUtf8();
  char* parseError = nullptr;
  // The string is parsed before connecting only to learn the password, which scrub() later masks
  // in connect errors.
  PQconninfoOption* options = PQconninfoParse(info.constData(), &parseError);
  if (!options) {
    // The parser's message may quote the string itself: say only what failed.
    if (parseError) PQfreemem(parseError);
    throw DbError(QStringLiteral("invalid connection string"), QStringLiteral("08006"));
  }
  QByteArray password;
  // libpq ends the option array with an entry whose keyword is null.
  for (PQconninfoOption* o = options; o->keyword; ++o) {
    if (qstrcmp(o->keyword, "password") == 0 && o->val) password = o->val;
  }
  PQconninfoFree(options);

  PGconn* conn = PQconnectdb(info.constData());
  if (!conn || PQstatus(conn) != CONNECTION_OK) {
    // The error is read before PQfinish, because it comes from the connection's message, which
    // PQfinish frees.
    const DbError raw = DbError::fromConnection(conn);
    if (conn) PQfinish(conn);
    throw DbError(scrub(raw.primary(), password), raw.sqlState());
  }
  PQsetNoticeProcessor(conn, silentNotice, nullptr);
  // UTF8 is what checkSupportedSettings() requires and what all toUtf8/fromUtf8 calls here assume.
  PQsetClientEncoding(conn, "UTF8");
  // Stored before execute() runs, because execute() goes through checkConnected().
  m_conn = conn;
  m_owned = true;
  try {
    // Makes the server send dates in ISO form, whatever the session default is.
    execute(QStringLiteral("SET DateStyle = ISO"));
    if (m_afterConnect) m_afterConnect(*this);
  } catch (...) {
    // A failing setup or callback leaves the object as if open() had never connected, and the
    // error goes on unchanged.
    PQfinish(m_conn);
    m_conn = nullptr;
    m_owned = false;
    throw;
  }
}

void Connection::close() {
  // The pending prefetch is drained before the data sets are closed and the handle finished. An
  // attached handle is only forgotten.
  if (!m_conn) return;
  finishPrefetch();
  m_prefetched.reset();
  closeDataSets();
  if (m_owned) PQfinish(m_conn);
  m_conn = nullptr;
  m_owned = false;
}

void Connection::attach(pg_conn* handle) {
  // Attaching the handle already held changes only ownership; a different one first closes the
  // current session.
  if (m_conn && m_conn != handle) close();
  m_conn = handle;
  m_owned = false;
}

void Connection::detach() {
  // Unlike close() on an attached session, the data sets stay registered here; only the prefetch
  // is drained and dropped.
  if (!m_conn) return;
  finishPrefetch();
  m_prefetched.reset();
  if (m_owned) {
    close();
    return;
  }
  m_conn = nullptr;
}

bool Connection::isConnected() const { return m_conn && PQstatus(m_conn) == CONNECTION_OK; }

void Connection::checkConnected() const {
  if (!m_conn) throw DbError(QStringLiteral("database is not connected"), QStringLiteral("08003"));
}

void Connection::checkSupportedSettings() const {
  checkConnected();
  // Encodings are compared as libpq's numeric ids; an attached session may have set another client
  // encoding.
  const int utf8 = pg_char_to_encoding("UTF8");
  if (PQclientEncoding(m_conn) != utf8)
    throw DbError(QStringLiteral("the session's client encoding is %1; the module needs UTF8")
                      .arg(QString::fromLatin1(pg_encoding_to_char(PQclientEncoding(m_conn)))),
                  QStringLiteral("22021"));
}

QString Connection::quoteLiteral(const QString& text) const {
  checkConnected();
  const QByteArray utf8 = text.toUtf8();
  char* quoted = PQescapeLiteral(m_conn, utf8.constData(), size_t(utf8.size()));
  if (!quoted) throw DbError::fromConnection(m_conn, QStringLiteral("a text could not be quoted"));
  // For text with backslashes, PQescapeLiteral returns the literal with a leading space before E;
  // trimming removes it. Example: a\b gives " E'a\\b'", which becomes E'a\\b'.
  QString out = QString::fromUtf8(quoted).trimmed();
  PQfreemem(quoted);
  return out;
}

bool Connection::inTransaction() const {
  if (!m_conn) return false;
  // While a prefetched statement runs, libpq reports PQTRANS_ACTIVE; draining it first gives the
  // real state. INERROR counts as open because it still needs a ROLLBACK.
  finishPrefetch();
  const PGTransactionStatusType s = PQtransactionStatus(m_conn);
  return s == PQTRANS_INTRANS || s == PQTRANS_INERROR || s == PQTRANS_ACTIVE;
}

bool Connection::startTransaction() {
  checkConnected();
  if (inTransaction()) return false;
  // SET LOCAL lasts only until this transaction ends. Example: 5000 sends "SET LOCAL lock_timeout
  // = 5000", read by the server as milliseconds.
  execute(QStringLiteral("BEGIN"));
  if (m_lockTimeoutMs > 0) {
    try {
      execute(QStringLiteral("SET LOCAL lock_timeout = %1").arg(m_lockTimeoutMs));
    } catch (...) {
      // If the timeout cannot be set, the transaction begun here is rolled back so no half-started
      // transaction remains.
      rollback();
      throw;
    }
  }
  return true;
}

void Connection::commit() {
  checkConnected();
  const PGTransactionStatusType s = PQtransactionStatus(m_conn);
  if (s == PQTRANS_IDLE) return;
  // The server answers COMMIT in an aborted transaction by rolling back without an error, so this
  // case is caught first. The session is brought back to idle before raising.
  if (s == PQTRANS_INERROR) {
    execute(QStringLiteral("ROLLBACK"));
    throw DbError(QStringLiteral("current transaction is aborted, commands ignored until end of "
                                 "transaction block; it has been rolled back"),
                  QStringLiteral("25P02"));
  }
  execute(QStringLiteral("COMMIT"));
}

void Connection::rollback() {
  checkConnected();
  // Skipping the idle case avoids sending a ROLLBACK with no transaction open.
  if (PQtransactionStatus(m_conn) == PQTRANS_IDLE) return;
  execute(QStringLiteral("ROLLBACK"));
}

QString Connection::paramValue(const QString& name) const {
  const QString* line = findParamLine(m_params, name);
  if (!line) return {};
  const qsizetype eq = line->indexOf(u'=');
  // The value is split at the first '=' only. Example: "Host=db=1" gives "db=1".
  return eq < 0 ? QString() : line->mid(eq + 1);
}

bool Connection::hasParam(const QString& name) const { return findParamLine(m_params, name) != nullptr; }

QList<Query*> Connection::dataSets() const {
  QList<Query*> out;
  // Entries whose query was destroyed are null in their QPointer and are skipped.
  for (const auto& q : m_dataSets)
    if (q) out << q.data();
  return out;
}

void Connection::closeDataSets() {
  // Iterates a snapshot, so the loop is unaffected if closing a query changes m_dataSets.
  const QList<Query*> open = dataSets();
  for (Query* q : open) q->close();
  m_dataSets.clear();
}

void Connection::registerDataSet(Query* q) {
  // Registering the same query twice keeps one entry.
  for (const auto& p : m_dataSets)
    if (p == q) return;
  m_dataSets.append(q);
}

void Connection::unregisterDataSet(Query* q) {
  // Dead entries are pruned at the same time.
  m_dataSets.removeIf([q](const QPointer<Query>& p) { return p.isNull() || p == q; });
}

void Connection::registerAlias(const QString& alias, Connection* connection) {
  // A second registration under the same name, in any case, replaces the first.
  aliases().insert(alias.toLower(), connection);
}

void Connection::unregisterAlias(const QString& alias) { aliases().remove(alias.toLower()); }

Connection* Connection::byAlias(const QString& alias) {
  // Null when the name was never registered, was unregistered, or its connection was destroyed.
  return aliases().value(alias.toLower()).data();
}

QByteArray Connection::dateStyle() const {
  if (!m_conn) return {};
  const char* s = PQparameterStatus(m_conn, "DateStyle");
  return s ? QByteArray(s) : QByteArray();
}

namespace {

// The parameters as libpq takes them (pointing into `params`).
struct ParamArrays {
  // The value pointers point into `params`, so a ParamArrays must not outlive the vector it was
  // built from. A null value is sent as SQL NULL through a null pointer.
  std::vector<Oid> types;
  std::vector<const char*> values;
  explicit ParamArrays(const std::vector<pg::Bound>& params) {
    for (const pg::Bound& p : params) {
      types.push_back(p.type);
      values.push_back(p.isNull ? nullptr : p.text.constData());
    }
  }
  int count() const { return int(types.size()); }
  // With no parameters, null arrays are handed to libpq together with a count of 0.
  const Oid* typeArray() const { return types.empty() ? nullptr : types.data(); }
  const char* const* valueArray() const { return values.empty() ? nullptr : values.data(); }
};

bool sameParams(const std::vector<pg::Bound>& a, const std::vector<pg::Bound>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].type != b[i].type || a[i].isNull != b[i].isNull || a[i].text != b[i].text) return false;
  return true;
}

// `r` when the statement succeeded, else its error raised.
Connection::Result checked(Connection::Result r, pg_conn* conn) {
  // A null result means libpq could not produce one (memory or connection failure), so the
  // connection's message is used.
  if (!r) throw DbError::fromConnection(conn);
  switch (PQresultStatus(r.get())) {
    case PGRES_COMMAND_OK:
    case PGRES_TUPLES_OK:
    case PGRES_EMPTY_QUERY:
      return r;
    default:
      throw DbError::fromResult(r.get(), conn);
  }
}

// Adds the time from its making to its end to a session's waiting time.
class Espera {
public:
  explicit Espera(Connection::ServerWait& w) : m_w(w), m_inicio(std::chrono::steady_clock::now()) {}
  ~Espera() {
    // Adds elapsed steady-clock time in nanoseconds to the shared counter when the scope ends,
    // even when leaving by an exception.
    m_w.nanoseconds += std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - m_inicio)
                           .count();
  }
  Espera(const Espera&) = delete;
  Espera& operator=(const Espera&) = delete;

private:
  Connection::ServerWait& m_w;
  std::chrono::steady_clock::time_point m_inicio;
};

}  // namespace

Connection::Result Connection::execParams(const QString& serverSql,
                                          const std::vector<pg::Bound>& params) {
  checkConnected();
  // A statement sent ahead is read first; run after it, this one may change
  // what it read, so its result is not used any more.
  finishPrefetch();
  m_prefetched.reset();
  const QByteArray sql = serverSql.toUtf8();
  const ParamArrays p(params);
  ++m_serverWait.statements;
  Result r;
  {
    const Espera espera(m_serverWait);
    // The null length and format arrays and the final 0 mean text parameters and text results.
    r.reset(PQexecParams(m_conn, sql.constData(), p.count(), p.typeArray(), p.valueArray(), nullptr, nullptr, 0));
  }
  return checked(std::move(r), m_conn);
}

qlonglong Connection::execute(const QString& sql) {
  Result r = execParams(sql, {});
  // PQcmdTuples gives an empty string for commands without a row count, which converts to 0.
  // Example: "UPDATE 3" gives 3, and BEGIN gives 0.
  return QByteArray(PQcmdTuples(r.get())).toLongLong();
}

void Connection::prefetch(const void* owner, const QString& serverSql, const std::vector<pg::Bound>& params) {
  checkConnected();
  finishPrefetch();
  m_prefetched.reset();
  auto p = std::make_unique<Prefetched>();
  p->owner = owner;
  p->sql = serverSql.toUtf8();
  // Parameters are copied so the pointers in ParamArrays stay valid while the statement runs, and
  // so takePrefetched() can compare them.
  p->params = params;
  const ParamArrays a(p->params);
  // Not sent (the session is busy or gone): the owner runs it the usual way.
  {
    const Espera espera(m_serverWait);
    // On a failed send, `p` is discarded and m_prefetched stays null, so takePrefetched() returns
    // null and the owner runs the statement normally.
    if (!PQsendQueryParams(m_conn, p->sql.constData(), a.count(), a.typeArray(), a.valueArray(), nullptr, nullptr, 0))
      return;
  }
  ++m_serverWait.statements;
  p->running = true;
  m_prefetched = std::move(p);
}

// Const with mutable members so const readers such as inTransaction() can drain it. Reading until
// PQgetResult returns null is required before the session takes another command.
void Connection::finishPrefetch() const {
  if (!m_prefetched || !m_prefetched->running) return;
  m_prefetched->running = false;
  // The last result is the statement's (as PQexecParams gives it).
  const Espera espera(m_serverWait);
  while (PGresult* r = PQgetResult(m_conn)) m_prefetched->result.reset(r);
}

Connection::Result Connection::takePrefetched(const void* owner, const QString& serverSql,
                                              const std::vector<pg::Bound>& params) {
  // A result is returned only when this owner sent it, and its text and every parameter match what
  // was sent, and a result was read.
  if (!m_prefetched || m_prefetched->owner != owner) return nullptr;
  finishPrefetch();
  std::unique_ptr<Prefetched> p = std::move(m_prefetched);
  if (p->sql != serverSql.toUtf8() || !sameParams(p->params, params) || !p->result) return nullptr;
  // A failed prefetched statement raises its error here, the same way execParams() would.
  return checked(std::move(p->result), m_conn);
}

void Connection::dropPrefetched(const void* owner) {
  if (!m_prefetched || m_prefetched->owner != owner) return;
  finishPrefetch();
  m_prefetched.reset();
}

}  // namespace morva::db
