// Takes pictures of the request picker and the participant picker over demo
// process 101 for a look at the screens:
//   QT_QPA_PLATFORM=offscreen shot_seletores /tmp   (writes seletor_solicitacao.png, seletor_participante.png)
// Needs MORVA_TEST_PGHOST / MORVA_TEST_PGPORT (a private cluster).
#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTimer>

#include "platform/db/Query.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"
#include "quotation/pickers/TF_CotacaoCompraDetalheParticipante.h"
#include "quotation/pickers/TF_CotacaoCompraDetalheSolicitacao.h"
#include "tests/quotation/detail/DetalheFixture.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The pictures go to the folder given as the first argument, or to the current directory when
  // none is given.
  const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  morva::test::SessaoComprador s;
  // Without a database session there is nothing to show, so the run ends with code 1 and the
  // session's error.
  if (!s.db.isValid()) {
    qCritical("%s", qPrintable(s.db.error()));
    return 1;
  }
  morva::ui::testing::ScriptedDialogService dialogs;
  morva::test::ListaProcessos lista;
  // Code 1 also when process 101 cannot be reached in the process list.
  if (!lista.vaiPara(101)) return 1;
  TF_CotacaoCompraDetalhe f;
  bool ok = false;
  // No event loop is started here, so this queued call runs only from the event processing done
  // inside AlteraRegistro below; its last step, f.close(), lets AlteraRegistro return.
  QTimer::singleShot(0, &f, [&] {
    {
      TF_CotacaoCompraDetalheSolicitacao p(f);
      p.show();
      // The picker is given a turn of events to lay out and load before its controls are read.
      QApplication::processEvents();
      auto* combo = p.findChild<QComboBox*>(QStringLiteral("cbEmpresa"));
      combo->setCurrentIndex(0);
      // setCurrentIndex does not emit activated, so the signal the picker reacts to is emitted by
      // hand.
      emit combo->activated(0);
      auto* grade = p.findChild<QTableView*>(QStringLiteral("cxGridSolicitacao"));
      // Row 1 is selected so the picture shows a highlighted request.
      grade->selectionModel()->select(grade->model()->index(1, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
      QApplication::processEvents();
      ok = p.grab().save(pasta + QStringLiteral("/seletor_solicitacao.png"));
      p.close();
    }
    {
      TF_CotacaoCompraDetalheParticipante p(f);
      p.show();
      QApplication::processEvents();
      // The "&& ok" keeps a failed first save from being hidden by a good second one.
      ok = p.grab().save(pasta + QStringLiteral("/seletor_participante.png")) && ok;
      p.close();
    }
    f.close();
  });
  f.AlteraRegistro(&lista.q);
  // Code 2 when either picture could not be saved.
  return ok ? 0 : 2;
}
