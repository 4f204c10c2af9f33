#pragma once
// Scoped transaction, scoped savepoint and the save of a data set's cached
// updates: the one way the module begins, commits and undoes work on a session.
// Make the object, do the work, call commit()/release() as the last statement;
// leaving the scope any other way undoes the work.

#include <QString>

#include <functional>

namespace morva::db {

class Connection;
class Query;

// Begins a transaction on the session, or joins the one already open (maybe
// the host's); what happens to a joined one is the caller's explicit choice.
//
//   db::Transaction tx(conn, db::Transaction::LeaveJoinedOpen);
//   apurar.execSql();
//   tx.commit();
//
// Own transaction: commit() commits; leaving the scope without commit() rolls
// back (a rollback that fails as well is only logged).
// Joined, CommitJoined: the joined transaction is treated as our own: commit()
// commits it, leaving without commit() rolls it back.
// Joined, LeaveJoinedOpen: commit() commits nothing and leaving without
// commit() undoes nothing: the owner of the open transaction decides.
//
// Every transaction the module begins carries the session's lock time-out
// (Connection::lockTimeout), so a row another session holds ends the command
// with the server's message instead of freezing the screen.
class Transaction {
public:
  enum JoinPolicy { CommitJoined, LeaveJoinedOpen };

  Transaction(Connection& conn, JoinPolicy policy);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  // Commits what this object is responsible for. A transaction an earlier
  // error aborted is rolled back and DbError (25P02) raised.
  void commit();
  // Undoes now what leaving the scope would undo.
  void rollback();

  bool joined() const { return m_joined; }
  Connection& connection() const { return m_conn; }

private:
  bool responsible() const { return !m_joined || m_policy == CommitJoined; }

  Connection& m_conn;
  JoinPolicy m_policy;
  bool m_joined = false;
  bool m_done = false;
};

// A savepoint in the session's open transaction; without one open, a
// transaction of its own (so a trial of work always leaves the session as it
// was). release() keeps the work; leaving the scope without it undoes the work
// since the savepoint and leaves the enclosing transaction usable. When the
// savepoint cannot be set or is gone (the transaction broke before it), the
// transaction can never commit and is rolled back whole.
class Savepoint {
public:
  Savepoint(Connection& conn, const QString& name);
  ~Savepoint();
  Savepoint(const Savepoint&) = delete;
  Savepoint& operator=(const Savepoint&) = delete;

  void release();
  void rollback();
  // True when no transaction was open and the savepoint began one of its own.
  bool ownTransaction() const { return m_own; }

private:
  Connection& m_conn;
  QString m_name;
  bool m_own = false;
  bool m_done = false;
};

// What a failed save does to the data set's cache.
enum class OnSaveFailure {
  GiveBackEdit,   // the change stays cached and the current row is in edit again:
                  // the user corrects it and saves again
  CancelUpdates,  // the rows come back as read (a delete that failed)
};

// Saves `table`'s cached updates: in one Transaction (joining with `policy`)
// runs `before` (a post, a delete, a key of the caller's), applies the cached
// updates and runs `after` (a commit hook), then commits. On failure the cache
// is treated as `onFailure` says and the failure goes on; on success the
// updates are marked done (commitUpdates).
void applyCachedUpdates(Query& table, Transaction::JoinPolicy policy, OnSaveFailure onFailure,
                        const std::function<void()>& before = {},
                        const std::function<void()>& after = {});

}  // namespace morva::db
