// Pictures of the comparison for a look at it: the quotation detail with the
// best-offer marks, the comparison chart, and the exported workbook:
//   xvfb-run -a -s "-screen 0 1920x1080x24" shot_comparativo /tmp/shots
// writes comparativo_marcas.png, comparativo_grafico.png and comparativo.xlsx.
// Needs MORVA_TEST_PGHOST / MORVA_TEST_PGPORT (a private cluster).
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QToolButton>

#include "platform/ui/testing/ScriptedDialogService.h"
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"
#include "tests/quotation/comparison/ComparativoFixture.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QDir saida(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  morva::test::SessaoComprador s;
  if (!s.db.isValid()) {
    qCritical("%s", qPrintable(s.db.error()));
    return 1;
  }
  s.db.exec(morva::test::sqlComparativo(1801));
  morva::ui::testing::ScriptedDialogService dialogs;
  dialogs.answerFile(saida.filePath(QStringLiteral("comparativo.xlsx")));
  morva::test::ListaProcessos lista;
  if (!lista.vaiPara(1801)) return 1;
  TF_CotacaoCompraDetalhe f;
  int falhas = 3;
  QTimer::singleShot(0, &f, [&] {
    f.setWindowState(Qt::WindowNoState);
    f.setGeometry(QRect(0, 0, 1900, 1000));
    QTimer::singleShot(600, &f, [&] {
      if (f.grab().save(saida.filePath(QStringLiteral("comparativo_marcas.png")))) --falhas;
      f.SpeedButton2Click();  // the last participants
      f.grab().save(saida.filePath(QStringLiteral("comparativo_marcas_fim.png")));
      f.findChild<QToolButton*>(QStringLiteral("b_ExportarComparativo"))->click();
      if (QFile::exists(saida.filePath(QStringLiteral("comparativo.xlsx")))) --falhas;
      QTimer::singleShot(800, &f, [&] {
        if (QWidget* g = QApplication::activeModalWidget(); g && g != &f) {
          if (g->grab().save(saida.filePath(QStringLiteral("comparativo_grafico.png")))) --falhas;
          g->close();
        }
        QTimer::singleShot(0, &f, [&] { f.close(); });
      });
      f.findChild<QToolButton*>(QStringLiteral("b_GraficoComparativo"))->click();
    });
  });
  f.AlteraRegistro(&lista.q);
  return falhas;
}
