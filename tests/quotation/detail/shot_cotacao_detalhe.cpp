// Takes a picture of the quotation detail showing demo process 101 (four
// participants in two currencies) for a look at the screen:
//   xvfb-run -a -s "-screen 0 1920x1080x24" shot_cotacao_detalhe out.png [processo] [largura altura]
// Needs MORVA_TEST_PGHOST / MORVA_TEST_PGPORT (a private cluster).
#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "platform/ui/testing/ScriptedDialogService.h"
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"
#include "tests/quotation/detail/DetalheFixture.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString saida = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("detalhe.png");
  const int processo = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 101;
  // Without a screen of that size (an offscreen platform) the size asked for.
  const QSize tamanho = argc > 4 ? QSize(QString::fromLocal8Bit(argv[3]).toInt(), QString::fromLocal8Bit(argv[4]).toInt())
                                 : QSize();
  morva::test::SessaoComprador s;
  if (!s.db.isValid()) {
    qCritical("%s", qPrintable(s.db.error()));
    return 1;
  }
  morva::test::ListaProcessos lista;
  if (!lista.vaiPara(processo)) return 1;
  TF_CotacaoCompraDetalhe f;
  bool ok = false;
  QTimer::singleShot(0, &f, [&] {
    if (tamanho.isValid()) {
      f.setWindowState(Qt::WindowNoState);
      f.setGeometry(QRect(QPoint(0, 0), tamanho));
    }
    else f.setGeometry(f.screen()->availableGeometry());
    // The second row of materials is the current one, as after a click.
    f.material()->setRecNo(2);
    QTimer::singleShot(600, &f, [&] {
      ok = f.grab().save(saida);
      f.close();
    });
  });
  f.AlteraRegistro(&lista.q);
  return ok ? 0 : 2;
}
