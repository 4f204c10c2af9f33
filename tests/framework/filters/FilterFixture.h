#pragma once
// What the filter and lookup tests share: a buyer's session on a fresh test
// database, registered under the module's alias, with a small table of
// people, and a way to act inside a modal dialog.
#include <QDialog>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include "boundary/shared/SharedRoutines.h"
#include "platform/db/Connection.h"
#include "platform/db/DisplayFormat.h"
#include "tests/common/TestDatabase.h"

namespace morva::test {

// codigo | nome     | data       | valor | ativo
//      1 | ABEL     | 10/01/2024 |  10.5 | 1
//      2 | ABNER    | 15/02/2024 |    20 | 1
//      3 | O'BRIEN  | 15/02/2024 |    30 | 0
//      4 | BRUNA    | 31/01/2024 |    40 | 1
//      5 | carla    | 05/01/2024 |  NULL | 0
inline const char* kPeopleFixture = R"(
CREATE TABLE public.fx_pessoa (codigo numeric(6) PRIMARY KEY, nome varchar(40), data date,
                               valor numeric(10,2), ativo numeric(1));
INSERT INTO public.fx_pessoa VALUES
  (1, 'ABEL', DATE '2024-01-10', 10.5, 1), (2, 'ABNER', DATE '2024-02-15', 20, 1),
  (3, 'O''BRIEN', DATE '2024-02-15', 30, 0), (4, 'BRUNA', DATE '2024-01-31', 40, 1),
  (5, 'carla', DATE '2024-01-05', NULL, 0);
GRANT SELECT ON public.fx_pessoa TO morva_user;
)";

struct BuyerSession {
  TestDatabase db;
  std::unique_ptr<db::Connection> conn;
  BuyerSession() {
    if (!db.isValid()) return;
    db.exec(QString::fromLatin1(kPeopleFixture));
    conn = db.connect(QStringLiteral("comprador1"));
    db::Connection::registerAlias(QString::fromLatin1(kDatabaseAlias), conn.get());
  }
  ~BuyerSession() { db::Connection::unregisterAlias(QString::fromLatin1(kDatabaseAlias)); }
};

// Runs `steps` once `dialog` runs its modal loop; a dialog still open after
// the steps is cancelled, so a failing step never leaves the test waiting.
inline void whenShown(QDialog* dialog, std::function<void()> steps) {
  QTimer::singleShot(0, dialog, [dialog, steps = std::move(steps)] {
    steps();
    if (dialog->isVisible()) dialog->reject();
  });
}

}  // namespace morva::test

#define BUYER_SESSION(var)                                    \
  ::morva::test::BuyerSession var;                            \
  do {                                                        \
    if (!var.db.isValid()) QFAIL(qPrintable(var.db.error())); \
  } while (0)
