// Benchmark: opening a 200 x 100 result, compared with libpq alone.
// Prints figures; asserts nothing.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <libpq-fe.h>

#include "platform/db/Query.h"
#include "tests/common/TestDatabase.h"

using namespace morva::db;

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTextStream out(stdout);
  morva::test::TestDatabase db;
  // Exits with 1 and the reason when no test database can be reached, so no figures are printed
  // for a missing server.
  if (!db.isValid()) {
    out << "bench_db_open: " << db.error() << "\n";
    return 1;
  }
  // 100 columns: numeric, integer, text, timestamp in turn.
  QStringList cols;
  for (int i = 0; i < 100; ++i) {
    switch (i % 4) {
      case 0: cols << QString("CAST(g * %1.25 AS numeric(14,2)) c%1").arg(i); break;
      case 1: cols << QString("g + %1 c%1").arg(i); break;
      case 2: cols << QString("CONCAT('texto ', g, ' ', %1) c%1").arg(i); break;
      default: cols << QString("TIMESTAMP '2024-01-01 08:00:00' + g * INTERVAL '1 hour' c%1").arg(i); break;
    }
  }
  // With :m bound to 0 the WHERE keeps all 200 series values, which is the shape checked after
  // every open.
  const QString sql = "SELECT " + cols.join(", ") + " FROM generate_series(1, 200) g WHERE g > :m";
  auto conn = db.connect();

  const int runs = 20;
  QElapsedTimer t;
  qint64 rawNs = 0, queryNs = 0;
  // The server's text of the same statement, computed once outside the loop so neither timing
  // includes it and both sides run one statement.
  const QString serverSql = parseSql(sql).text;
  for (int r = 0; r < runs; ++r) {
    t.start();
    const char* v[1] = {"0"};
    // Only the call is timed; PQclear runs after the reading, just as the Query's setup below runs
    // before t.start().
    PGresult* res = PQexecParams(conn->handle(), serverSql.toUtf8().constData(), 1, nullptr, v,
                                 nullptr, nullptr, 0);
    rawNs += t.nsecsElapsed();
    PQclear(res);

    Query q;
    q.setConnection(conn.get());
    q.setSql({sql});
    q.paramByName("m").setAsInteger(0);
    t.start();
    q.open();
    queryNs += t.nsecsElapsed();
    if (q.recordCount() != 200 || q.fieldCount() != 100) {
      out << "bench_db_open: unexpected shape\n";
      return 1;
    }
  }
  // Means in milliseconds: a raw sum of 30,000,000 ns over 20 runs gives 1.50, and the layer cost
  // is the difference of the two sums divided the same way.
  out << "open 200 x 100: libpq alone " << QString::number(rawNs / runs / 1e6, 'f', 2)
      << " ms, Query::open " << QString::number(queryNs / runs / 1e6, 'f', 2) << " ms, layer cost "
      << QString::number((queryNs - rawNs) / runs / 1e6, 'f', 2) << " ms (mean of " << runs << ")\n";
  return 0;
}
