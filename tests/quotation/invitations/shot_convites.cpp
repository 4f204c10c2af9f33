// Writes the proposal form of demo process 130 for a look at the documents
// and takes a picture of the detail with its invitation controls:
//   QT_QPA_PLATFORM=offscreen shot_convites /tmp
// writes proposta_impressa.pdf (the printed form of participant 1), proposta_email.pdf
// and proposta_email.xlsx (the e-mailed one of participant 2) and convites_detalhe.png.
// Needs MORVA_TEST_PGHOST / MORVA_TEST_PGPORT (a private cluster).
#include <QApplication>
#include <QComboBox>
#include <QTimer>

#include <memory>

#include "boundary/shared/SessionQuery.h"
#include "platform/db/Bind.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"
#include "quotation/invitations/Convites.h"
#include "quotation/invitations/ConvitesSql.h"
#include "quotation/invitations/PropostaReport.h"
#include "tests/quotation/detail/DetalheFixture.h"

namespace {

void escreve(int participante, bool email, const QString& pdf, const QString& planilha = {}) {
  std::unique_ptr<morva::db::Query> q(
      morva::sessionQuery(nullptr, morva::quotation::convites::sqlProposta(), QStringLiteral("Q_Proposta")));
  morva::db::bindValues(*q, {{QStringLiteral("id_cotacao_compra_fornecedor"), participante}});
  q->open();
  std::unique_ptr<morva::report::Report> r(morva::quotation::convites::criaRelatorioProposta(q.get(), email, nullptr));
  r->exportPdf(pdf);
  if (!planilha.isEmpty()) r->exportXlsx(planilha);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  morva::test::SessaoComprador s;
  if (!s.db.isValid()) {
    qCritical("%s", qPrintable(s.db.error()));
    return 1;
  }
  escreve(1301, false, pasta + QStringLiteral("/proposta_impressa.pdf"));
  escreve(1302, true, pasta + QStringLiteral("/proposta_email.pdf"), pasta + QStringLiteral("/proposta_email.xlsx"));

  morva::ui::testing::ScriptedDialogService dialogs;
  morva::quotation::instalaConvites();
  morva::test::ListaProcessos lista;
  if (!lista.vaiPara(130)) return 1;
  TF_CotacaoCompraDetalhe f;
  bool ok = false;
  QTimer::singleShot(0, &f, [&] {
    // The second e-mail participant gets the spreadsheet.
    if (auto* c = f.findChild<QComboBox*>(QStringLiteral("cmbFormatoAnexo_3"))) c->setCurrentIndex(1);
    f.setWindowState(Qt::WindowNoState);
    f.setGeometry(QRect(0, 0, 2300, 820));
    QTimer::singleShot(600, &f, [&] {
      ok = f.grab().save(pasta + QStringLiteral("/convites_detalhe.png"));
      f.close();
    });
  });
  f.AlteraRegistro(&lista.q);
  return ok ? 0 : 1;
}
