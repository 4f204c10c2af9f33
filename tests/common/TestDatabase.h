#pragma once
#include <QString>
#include <QStringList>

#include <memory>

#include "platform/db/Connection.h"

namespace morva::test {

// A fresh database for one test case, cloned from `morva_template` on the
// private cluster named by $MORVA_TEST_PGHOST (socket folder) and
// $MORVA_TEST_PGPORT, and dropped (WITH (FORCE)) when the object goes away.
//
//   MORVA_TEST_DATABASE(db);                 // fails the test when unusable
//   auto conn = db.connect();                // owning Connection as postgres
//   db.exec("CREATE TABLE t (id int)");      // fixture SQL as postgres
class TestDatabase {
public:
  TestDatabase();
  ~TestDatabase();
  TestDatabase(const TestDatabase&) = delete;
  TestDatabase& operator=(const TestDatabase&) = delete;

  bool isValid() const { return m_error.isEmpty(); }
  // Why the database could not be made (missing variables, server errors).
  QString error() const { return m_error; }

  QString name() const { return m_name; }
  QString host() const { return m_host; }
  QString port() const { return m_port; }
  // Connection string for any role of the cluster (trust authentication).
  QString conninfo(const QString& user = QStringLiteral("postgres")) const;

  // A new owning connection to this database.
  std::unique_ptr<db::Connection> connect(const QString& user = QStringLiteral("postgres")) const;

  // Runs SQL (several statements allowed, no parameters) as postgres on a
  // connection of its own; raises db::DbError on failure.
  void exec(const QString& sql) const;
  // The first column of the first row of a query run as postgres; a null
  // QVariant when there is no row. Raises db::DbError on failure.
  QVariant scalar(const QString& sql) const;
  // Every row of a query as text, columns joined by '|', NULL as "<null>".
  QStringList rows(const QString& sql) const;

private:
  QString m_host, m_port, m_name, m_error;
};

}  // namespace morva::test

// Declares `var` as a TestDatabase and fails the current test when it cannot
// be made (for instance when MORVA_TEST_PGHOST is missing).
#define MORVA_TEST_DATABASE(var)                           \
  ::morva::test::TestDatabase var;                         \
  do {                                                     \
    if (!var.isValid()) QFAIL(qPrintable(var.error()));    \
  } while (0)
