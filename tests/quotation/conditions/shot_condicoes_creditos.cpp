// Takes pictures of the payment-condition record form (a condition of three
// instalments, one on a fixed date), of the condition register and of the
// credits dialog with the view of one credit, for a look at the screens:
//   QT_QPA_PLATFORM=offscreen shot_condicoes_creditos /tmp/condicao.png /tmp/cadastro.png \
//       /tmp/creditos.png /tmp/credito.png
// Needs MORVA_TEST_PGHOST / MORVA_TEST_PGPORT (a private cluster).
#include <QApplication>
#include <QComboBox>
#include <QTableView>
#include <QToolButton>

#include "platform/ui/testing/ScriptedDialogService.h"
#include "quotation/conditions/TF_CondicaoPagamentoCompra.h"
#include "quotation/conditions/TF_CotacaoCompraDetalheCredito.h"
#include "tests/common/ModalDriver.h"
#include "tests/quotation/conditions/CondicoesFixture.h"

// Returns 1 when the database cannot be opened or any picture fails to save, and 0 otherwise.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Picks the output path given as argument i, or the default name in the working directory; for
  // example, with only two arguments, argument 2 is missing and "cadastro.png" is used.
  auto arquivo = [&](int i, const char* padrao) {
    return argc > i ? QString::fromLocal8Bit(argv[i]) : QString::fromLatin1(padrao);
  };
  morva::test::SessaoCondicoes s;
  if (!s.db.isValid()) {
    qCritical("%s", qPrintable(s.db.error()));
    return 1;
  }
  // Gives condition 99501 to supplier 99001 with three lines totalling 100 % (33,33 + 33,33 +
  // 33,34), the first on the fixed-date form, so the record form shows a complete condition.
  s.db.exec(QStringLiteral(
      "UPDATE morva_mat.condicao_pagamento_compra SET codigo_fornecedor = 99001, desconto = 2.5"
      " WHERE id_condicao_pagamento_compra = 99501;"
      "INSERT INTO morva_mat.condicao_pagamento_compra_item (id_condicao_pagamento_compra_i,"
      "  id_condicao_pagamento_compra, codigo_forma_pagamento, percentual_pagamento, data) VALUES"
      "  (99511, 99501, 99902, 33.33, '2030-05-20'), (99512, 99501, 99901, 33.33, NULL),"
      "  (99513, 99501, 99901, 33.34, NULL);"));
  morva::ui::testing::ScriptedDialogService dialogs;
  // Each save comes before "&& ok", so every picture is still taken after an earlier failure.
  bool ok = true;

  {
    TF_CondicaoPagamentoCompra cadastro;
    cadastro.show();
    auto* grupo = cadastro.findChild<QComboBox*>(QStringLiteral("cbGrupo"));
    const int i = grupo->findData(99001.0);
    grupo->setCurrentIndex(i);
    // setCurrentIndex alone does not emit activated, so the signal is sent by hand to load the
    // supplier's group.
    emit grupo->activated(i);
    QApplication::processEvents();
    ok = cadastro.grab().save(arquivo(2, "cadastro.png")) && ok;
    morva::test::ModalDriver driver;
    // The expectation is registered before the click, because the click blocks in the modal form
    // until the callback closes it.
    driver.expect("TF_CondicaoPagamentoCompraDetalhe", [&](QWidget* form) {
      QApplication::processEvents();
      ok = form->grab().save(arquivo(1, "condicao.png")) && ok;
      morva::test::ModalDriver::closeWindow(form);
    });
    cadastro.findChild<QToolButton*>(QStringLiteral("B_Altera"))->click();
  }
  {
    TF_CotacaoCompraDetalheCredito creditos(nullptr, 99001.0);
    creditos.show();
    QApplication::processEvents();
    ok = creditos.grab().save(arquivo(3, "creditos.png")) && ok;
    morva::test::ModalDriver driver;
    driver.expect("TF_IdentificacaoCreditoPagarDetalhe", [&](QWidget* view) {
      QApplication::processEvents();
      ok = view->grab().save(arquivo(4, "credito.png")) && ok;
      morva::test::ModalDriver::closeWindow(view);
    });
    creditos.findChild<QToolButton*>(QStringLiteral("B_Detalhes"))->click();
  }
  return ok ? 0 : 1;
}
