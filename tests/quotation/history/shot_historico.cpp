// Takes pictures of the observations dialog of demo process 101's participant
// 109, of the material details dialog (the bearing's receipts and stock, the
// cable's adjusted quantity), of the change history of process 108's quotation,
// and writes the participant's observations report as a PDF, for a look at
// the screens:
//   QT_QPA_PLATFORM=offscreen shot_historico /tmp/shots
//   (observacao.png, detalhes_1.png .. detalhes_3.png, historico.png, observacao.pdf)
// Needs MORVA_TEST_PGHOST / MORVA_TEST_PGPORT (a private cluster).
#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QToolButton>

#include "platform/ui/CommandGuard.h"

#include "framework/printing/TF_Preview.h"
#include "platform/report/Report.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "quotation/history/Historico.h"
#include "quotation/history/TF_CotacaoCompraHistorico.h"
#include "quotation/history/TF_CotacaoCompraObservacao.h"
#include "quotation/history/TF_CotacaoCompraUltimasCompras.h"
#include "tests/quotation/history/HistoricoFixture.h"

using namespace morva::test;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QDir pasta(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  SessaoComprador s;
  if (!s.db.isValid()) {
    qCritical("%s", qPrintable(s.db.error()));
    return 1;
  }
  GanchosHistorico ganchos;
  morva::ui::testing::ScriptedDialogService dialogs;
  ListaProcessos lista;
  if (!lista.vaiPara(101)) return 1;
  bool ok = true;
  TF_CotacaoCompraDetalhe f;
  quandoAberto(&f, [&] {
    int slot = 0;
    for (int n = 1; n <= f.NumeroFornecedores(); ++n)
      if (f.QueryFornecedor(n)->fieldByName(QStringLiteral("codigo_fornecedor")).asInteger() == 109) slot = n;
    quandoEmExecucao<TF_CotacaoCompraObservacao>([&](TF_CotacaoCompraObservacao* d) {
      d->resize(1150, 620);
      QApplication::processEvents();
      ok = d->grab().save(pasta.filePath(QStringLiteral("observacao.png"))) && ok;
      quandoEmExecucao<TF_Preview>([&](TF_Preview* p) {
        p->report()->exportPdf(pasta.filePath(QStringLiteral("observacao.pdf")));
        p->B_SairClick();
      });
      controle<QToolButton>(d, "B_Imprime")->click();
    });
    f.componenteSlot<QToolButton>(QStringLiteral("btnObservacao"), slot)->click();

    // The bearing's receipts and its two warehouses; the cable's short delivery.
    const auto detalhes = [&](double material, int primeira, int ultima) {
      f.material()->locate(QStringLiteral("codigo_material"), material);
      quandoEmExecucao<TF_CotacaoCompraUltimasCompras>([&, primeira, ultima](TF_CotacaoCompraUltimasCompras* d) {
        d->setWindowState(Qt::WindowNoState);
        d->resize(1000, 520);
        auto* paginas = controle<QTabWidget>(d, "PageControl1");
        for (int i = primeira; i <= ultima; ++i) {
          paginas->setCurrentIndex(i - 1);
          QApplication::processEvents();
          ok = d->grab().save(pasta.filePath(QStringLiteral("detalhes_%1.png").arg(i))) && ok;
        }
      });
      f.UltimasComprasClick();
    };
    detalhes(30001, 1, 2);
    detalhes(30010, 3, 3);
  });
  f.AlteraRegistro(&lista.q);

  // The change history of process 108's quotation.
  const QVariant id = s.db.scalar(QStringLiteral(
      "SELECT id_cotacao_compra FROM morva_mat.cotacao_compra WHERE numero_processo = 108 ORDER BY ano_processo DESC"));
  quandoEmExecucao<TF_CotacaoCompraHistorico>([&](TF_CotacaoCompraHistorico* h) {
    h->resize(760, 300);
    QApplication::processEvents();
    ok = h->grab().save(pasta.filePath(QStringLiteral("historico.png"))) && ok;
  });
  QWidget dono;
  ok = morva::ui::runGuarded([&] { morva::quotation::abreHistoricoCotacao(&dono, id); }) && ok;
  for (const QString& m : dialogs.messageTexts()) qWarning("message: %s", qPrintable(m));
  return ok ? 0 : 1;
}
