// Takes pictures of the winner dialog and of the closing dialog on small
// test processes, for a look at the screens:
//   QT_QPA_PLATFORM=offscreen shot_dialogos /tmp/vencedores.png /tmp/fechamento.png
// Needs MORVA_TEST_PGHOST / MORVA_TEST_PGPORT (a private cluster).
#include <QApplication>
#include <QTimer>

#include "platform/ui/testing/ScriptedDialogService.h"
#include "quotation/dialogs/TF_CotacaoCompraDetalheFechamento.h"
#include "quotation/dialogs/TF_CotacaoCompraDetalheVencedores.h"
#include "tests/quotation/dialogs/DialogosFixture.h"

// Builds two test processes in a buyer's session, then opens the winner dialog on process 701 and
// the closing dialog on process 801 with its two orders, saving a grab of each to the paths given
// in argv[1] and argv[2] or to default names. It returns 1 when the database or a process row
// can't be opened, 2 when either picture fails to save, and 0 otherwise.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString vencedores = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("vencedores.png");
  const QString fechamento = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("fechamento.png");
  morva::test::SessaoComprador s;
  if (!s.db.isValid()) {
    qCritical("%s", qPrintable(s.db.error()));
    return 1;
  }
  // One exec seeds both processes: 701 with a determined winner, and 801 closed, with orders 9001
  // and 9002 and their installments.
  s.db.exec(morva::test::sqlProcessoComVencedor(701) + morva::test::sqlProcessoFechado(801) +
            morva::test::sqlOrdem(801, 1, 9001, "90.92", "100.01") + morva::test::sqlOrdem(801, 2, 9002, "1200", "1320"));
  morva::ui::testing::ScriptedDialogService dialogs;
  bool ok = true;

  morva::test::RegistroCotacao r1;
  if (!r1.abre(701)) return 1;
  int recargas = 0;
  TF_CotacaoCompraDetalheVencedores v(morva::test::contextoMaterial(s.db, r1, &recargas));
  v.show();
  // Pending events are processed so the shown dialog is laid out and painted before it is grabbed.
  QApplication::processEvents();
  // ok stays false once any save fails, but the second dialog is still shown and saved.
  ok = v.grab().save(vencedores) && ok;
  v.close();

  morva::test::RegistroCotacao r2;
  if (!r2.abre(801)) return 1;
  morva::quotation::ContextoFechamento c;
  c.registro = &r2.q;
  TF_CotacaoCompraDetalheFechamento f(c);
  f.PreencheOrdens({"2024/9001", "2024/9002"});
  f.show();
  QApplication::processEvents();
  ok = f.grab().save(fechamento) && ok;
  f.close();
  return ok ? 0 : 2;
}
