// Pictures for a look at the screens, on a fresh copy of the demo database:
//   QT_QPA_PLATFORM=offscreen shot_solicitacao view.png history.pdf
// The request view shows demo request 7001 (the stretch film); the PDF is
// its consumption history. Needs MORVA_TEST_PGHOST / MORVA_TEST_PGPORT.
#include <QApplication>
#include <QTimer>

#include "framework/printing/TF_Preview.h"
#include "platform/report/Report.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "requests/history/TF_Historico_Consumo_Compras.h"
#include "requests/view/TF_Detalhe_Solicitacao_Compra2_Novo.h"
#include "requests/view/TF_Solicitacao_Compra2_Novo.h"
#include "tests/common/ModalDriver.h"
#include "tests/requests/SessaoSolicitacao.h"

// Runs both screens of the request once. It saves a picture of the request view, then exports the
// consumption history preview to PDF.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The output paths come from the first two arguments. Each one falls back to a default name when
  // its argument is absent.
  const QString vista = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("solicitacao.png");
  const QString pdf = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("historico.pdf");
  morva::test::SessaoSolicitacao s;
  // Without a database copy there is nothing to show, so the program stops with the copy's error
  // and exit code 1.
  if (!s.db.isValid()) {
    qCritical("%s", qPrintable(s.db.error()));
    return 1;
  }
  morva::ui::testing::ScriptedDialogService dialogos;
  // The year and date of request 7001 are read from the demo data instead of being fixed. The date
  // is passed to the history as its reference day.
  const QVariant ano =
      s.db.scalar(QStringLiteral("SELECT ano_solicitacao FROM morva_mat.solicitacao_compra WHERE numero_solicitacao = 7001"));
  const QDate data = s.db.scalar(QStringLiteral("SELECT data FROM morva_mat.solicitacao_compra WHERE numero_solicitacao = 7001"))
                         .toDateTime().date();

  bool ok = true;
  // Each expect registers a handler for the next modal with that class name. The 60-second limit
  // gives offscreen rendering time.
  morva::test::ModalDriver driver(std::chrono::milliseconds(60000));
  driver.expect("TF_Detalhe_Solicitacao_Compra2_Novo", [&](QWidget* w) {
    ok = w->grab().save(vista) && ok;
    // Rejecting the dialog ends its modal loop, so MostraSolicitacao returns and the second
    // handler can be registered.
    qobject_cast<QDialog*>(w)->reject();
  });
  TF_Solicitacao_Compra2_Novo::MostraSolicitacao(nullptr, 1, ano, 7001);

  driver.expect("TF_Preview", [&](QWidget* w) {
    auto* preview = qobject_cast<TF_Preview*>(w);
    preview->report()->exportPdf(pdf);
    preview->reject();
  });
  QWidget dono;
  // 40012 is the material of request 7001, the same pairing the history tests use.
  TF_Historico_Consumo_Compras::ImprimeHistorico(&dono, 1, ano, 7001, 40012, data);
  // Exits 0 only if the picture saved and no expected modal is still pending.
  return ok && driver.pending() == 0 ? 0 : 1;
}
