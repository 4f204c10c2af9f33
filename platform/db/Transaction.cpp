/*
 * Implements the scoped transaction, the scoped savepoint and the cached-update save on top of
 * Connection's startTransaction, commit, rollback and execute. Each object records at construction
 * whether startTransaction began a new transaction. A done flag makes commit, release and rollback
 * act only once, so the destructor undoes only unfinished work.
 */
#include "platform/db/Transaction.h"

#include <QtGlobal>

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"

namespace morva::db {

namespace {

// Undo that must not hide the failure that led to it.
template <typename F>
void quietly(F undo, const char* what) {
  try {
    undo();
  } catch (...) {
    qWarning("morva: %s failed as well", what);
  }
}

QString savepointName(const QString& name) {
  // Savepoint names are ours, never user input; keep them plain identifiers.
  QString out;
  // Any character other than a letter, digit or underscore becomes '_', so "save-1" gives
  // "save_1".
  for (QChar c : name) out += (c.isLetterOrNumber() || c == u'_') ? c : u'_';
  return out.isEmpty() ? QStringLiteral("morva_savepoint") : out;
}

}  // namespace

// --- Transaction ---------------------------------------------------------------------------------

Transaction::Transaction(Connection& conn, JoinPolicy policy) : m_conn(conn), m_policy(policy) {
  // startTransaction returning false means one was already open, so this object joined it.
  m_joined = !conn.startTransaction();
}

Transaction::~Transaction() {
  if (m_done || !responsible()) return;
  quietly([this] { m_conn.rollback(); }, "the rollback after a failed transaction");
}

void Transaction::commit() {
  if (m_done) return;
  m_done = true;
  if (responsible()) m_conn.commit();
}

void Transaction::rollback() {
  if (m_done) return;
  m_done = true;
  if (responsible()) m_conn.rollback();
}

// --- Savepoint -----------------------------------------------------------------------------------

Savepoint::Savepoint(Connection& conn, const QString& name) : m_conn(conn), m_name(savepointName(name)) {
  m_own = conn.startTransaction();
  if (m_own) return;
  try {
    conn.execute(QStringLiteral("SAVEPOINT ") + m_name);
  } catch (...) {
    // The open transaction broke before the savepoint: it can never commit.
    // Rolled back whole, the session is usable again; the failure goes on.
    m_done = true;
    quietly([&conn] { conn.rollback(); }, "rolling back a broken transaction");
    throw;
  }
}

Savepoint::~Savepoint() {
  // A failure here is only logged, because a throw from a destructor during unwinding would
  // terminate the program.
  if (!m_done) quietly([this] { rollback(); }, "undoing the work since a savepoint");
}

void Savepoint::release() {
  if (m_done) return;
  m_done = true;
  if (m_own)
    m_conn.commit();
  else
    m_conn.execute(QStringLiteral("RELEASE SAVEPOINT ") + m_name);
}

void Savepoint::rollback() {
  if (m_done) return;
  m_done = true;
  if (m_own) {
    m_conn.rollback();
    return;
  }
  try {
    m_conn.execute(QStringLiteral("ROLLBACK TO SAVEPOINT ") + m_name);
    // ROLLBACK TO leaves the savepoint defined, so releasing it afterwards leaves the enclosing
    // transaction as it was.
    m_conn.execute(QStringLiteral("RELEASE SAVEPOINT ") + m_name);
  } catch (...) {
    // The savepoint is gone: the transaction can never commit.
    m_conn.rollback();
    throw;
  }
}

// --- cached updates ------------------------------------------------------------------------------

void applyCachedUpdates(Query& table, Transaction::JoinPolicy policy, OnSaveFailure onFailure,
                        const std::function<void()>& before, const std::function<void()>& after) {
  try {
    Transaction tx(table.connection(), policy);
    if (before) before();
    table.applyUpdates();
    if (after) after();
    tx.commit();
  } catch (...) {
    if (onFailure == OnSaveFailure::CancelUpdates) {
      quietly([&] { table.cancelUpdates(); }, "restoring the rows as read");
    } else {
      quietly(
          [&] {
            // Puts the current row back in edit so the user can correct it. This is skipped on an
            // empty data set, where edit() would insert.
            if (table.isActive() && !table.isEditing() && !table.isEmpty()) table.edit();
          },
          "giving the edit back");
    }
    throw;
  }
  // This is outside the try, so the cache is emptied only after the commit succeeded.
  table.commitUpdates();
}

}  // namespace morva::db
