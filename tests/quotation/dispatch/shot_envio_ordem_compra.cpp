// Pictures for a person to look at (not a test): the dispatch dialog of
// process 106 on a fresh copy of the demo database, and the order document
// of its first order as a PDF (turn it into a picture with pdftoppm).
//
//   MORVA_TEST_PGHOST=... MORVA_TEST_PGPORT=... xvfb-run -a shot_envio_ordem_compra OUT_DIR
#include <QApplication>
#include <QDir>
#include <QTimer>

#include "boundary/shared/SessionQuery.h"
#include "boundary/shared/SharedRoutines.h"
#include "platform/db/Connection.h"
#include "platform/report/Report.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "quotation/dispatch/DocumentoOrdemCompra.h"
#include "quotation/dispatch/TF_CotacaoCompraEnviarOrdemCompra.h"
#include "tests/common/TestDatabase.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
  QDir().mkpath(out);
  morva::test::TestDatabase db;
  if (!db.isValid()) {
    qWarning("%s", qPrintable(db.error()));
    return 1;
  }
  auto conn = db.connect(QStringLiteral("comprador1"));
  conn->setParams({QStringLiteral("SERVER NAME=") + db.host() + QLatin1Char('/') + db.name(),
                   QStringLiteral("USER NAME=COMPRADOR1"), QStringLiteral("DEFAULT COMPANY=1")});
  qputenv("PGPORT", db.port().toUtf8());
  morva::db::Connection::registerAlias(QString::fromLatin1(morva::kDatabaseAlias), conn.get());
  morva::applyShortDateFormat();
  morva::ui::testing::ScriptedDialogService dialogos;

  {
    morva::quotation::envio::RegistroEnvio r{2026, 106, 1, QStringLiteral("2026/106"), QStringLiteral("Aprovado")};
    TF_CotacaoCompraEnviarOrdemCompra d(nullptr, r);
    d.show();
    QApplication::processEvents();
    d.grab().save(out + QStringLiteral("/envio_ordem_compra.png"));
  }
  {
    morva::DeleteInClause(1);
    morva::InsertInClause(1, 305.0);
    morva::InsertInClause(1, 306.0);
    morva::quotation::envio::DocumentoOrdemCompra doc;
    doc.abre(2026, 0, 1);
    doc.ppReport->exportPdf(out + QStringLiteral("/ordem_compra.pdf"));
  }
  morva::db::Connection::unregisterAlias(QString::fromLatin1(morva::kDatabaseAlias));
  return 0;
}
