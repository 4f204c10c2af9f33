// The register and the credits reached from a supplier slot of the quotation
// detail once the hooks are installed: a condition made in the register is
// offered by the slot's payment list at once, and the credits dialog shows
// the slot's supplier.
#include <QComboBox>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <QtTest>
#include <QTimer>

#include <memory>

#include "framework/records/DBControls.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "quotation/conditions/CondicoesECreditos.h"
#include "quotation/conditions/TF_CondicaoPagamentoCompra.h"
#include "quotation/conditions/TF_CotacaoCompraDetalheCredito.h"
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"
#include "tests/common/ModalDriver.h"
#include "tests/quotation/conditions/CondicoesFixture.h"

using morva::test::ctl;
using morva::test::quandoEmExecucao;
using morva::test::ModalDriver;
using morva::test::SessaoCondicoes;
using morva::ui::testing::ScriptedDialogService;

namespace {

// The detail's hooks as they were, put back when the test ends.
struct GanchosRestaurados {
  // Copied when constructed, which is before instalaCondicoesECreditos replaces the hooks, so the
  // destructor restores the earlier hooks even when a QVERIFY or QFAIL returns early.
  TF_CotacaoCompraDetalhe::Ganchos antes = TF_CotacaoCompraDetalhe::ganchos();
  ~GanchosRestaurados() { TF_CotacaoCompraDetalhe::ganchos() = antes; }
};

// Runs `steps` once `dialog` runs its modal loop; a dialog still open after
// the steps is closed.
void quandoAberto(QDialog* dialog, std::function<void()> steps) {
  // With the dialog as context, the lambda is dropped if the dialog is destroyed first. It fires
  // only from a running event loop, here the one entered by the AlteraRegistro call that follows.
  QTimer::singleShot(1, dialog, [dialog, steps = std::move(steps)] {
    steps();
    if (dialog->isVisible()) dialog->close();
    // Fallback for when close() leaves the dialog visible, so the modal loop still ends and
    // AlteraRegistro returns.
    if (dialog->isVisible()) dialog->reject();
  });
}

}  // namespace

class TestGanchosDetalhe : public QObject {
  Q_OBJECT
private slots:
  void novaCondicaoOferecidaNaHora();
  void creditosDoFornecedorDoSlot();
};

// Process 1601 gets supplier 99001 in slot 1 and 99002 in slot 2, so the new condition is looked
// for in both slots' payment lists.
void TestGanchosDetalhe::novaCondicaoOferecidaNaHora() {
  SessaoCondicoes s;
  if (!s.db.isValid()) QFAIL(qPrintable(s.db.error()));
  s.db.exec(morva::test::sqlProcesso(1601) + morva::test::sqlSolicitacao(1601, 1, 1, 10) +
            morva::test::sqlParticipante(1601, 1, 1) + morva::test::sqlParticipante(1601, 2, 2));
  GanchosRestaurados restaura;
  // Runs after restaura has saved the previous hooks.
  morva::quotation::instalaCondicoesECreditos();
  ScriptedDialogService dialogos;
  morva::test::ListaProcessos lista;
  QVERIFY(lista.vaiPara(1601));
  TF_CotacaoCompraDetalhe f;
  int antes = -1, depois1 = -1, depois2 = -1;
  // Made once the detail runs, so that the detail itself is no unexpected window.
  std::unique_ptr<ModalDriver> vigia;
  quandoAberto(&f, [&] {
    vigia = std::make_unique<ModalDriver>();
    ModalDriver& driver = *vigia;
    auto* c1 = f.componenteSlot<QComboBox>(QStringLiteral("cmbPrazoPagamento"), 1);
    auto* c2 = f.componenteSlot<QComboBox>(QStringLiteral("cmbPrazoPagamento"), 2);
    // Must stay -1: the description is not offered before the register runs.
    antes = c1->findText(QStringLiteral("NOVA GLOBAL TESTE"));
    // Registered before the button is clicked, so the steps are ready when the register opens.
    // B_Novo opens the detail form that the driver expects, and B_Sair leaves the register.
    quandoEmExecucao<TF_CondicaoPagamentoCompra>([&](QWidget* cadastro) {
      driver.expect("TF_CondicaoPagamentoCompraDetalhe", [&](QWidget* form) {
        auto* e = ctl<TDBEdit>(form, "edtDescricao");
        QTest::keyClicks(e, QStringLiteral("NOVA GLOBAL TESTE"));
        e->UpdateRecord();
        ctl<QToolButton>(form, "B_Grava")->click();
      });
      ctl<QToolButton>(cadastro, "B_Novo")->click();
      ctl<QToolButton>(cadastro, "B_Sair")->click();
    });
    // Only slot 1's button is clicked, yet slot 2's list is read too, so the new condition must
    // reach every slot.
    f.componenteSlot<QToolButton>(QStringLiteral("btnCadastroPrazoPagamento"), 1)->click();
    depois1 = c1->findText(QStringLiteral("NOVA GLOBAL TESTE"));
    depois2 = c2->findText(QStringLiteral("NOVA GLOBAL TESTE"));
  });
  f.AlteraRegistro(&lista.q);
  QVERIFY(vigia);
  // No expected window is still waiting and none was left open.
  QCOMPARE(vigia->pending(), 0);
  QCOMPARE(vigia->leftOpen(), 0);
  // No message box may have been shown during the whole run.
  QCOMPARE(dialogos.messageTexts(), QStringList{});
  QCOMPARE(antes, -1);
  QVERIFY(depois1 > 0);
  QVERIFY(depois2 > 0);
}

// Supplier 99004 sits in slot 1 and 99001 in slot 2. Clicking slot 2's label therefore checks that
// the credits follow the clicked slot, not the first one.
void TestGanchosDetalhe::creditosDoFornecedorDoSlot() {
  SessaoCondicoes s;
  if (!s.db.isValid()) QFAIL(qPrintable(s.db.error()));
  s.db.exec(morva::test::sqlProcesso(1602) + morva::test::sqlSolicitacao(1602, 1, 1, 10) +
            morva::test::sqlParticipante(1602, 4, 1) + morva::test::sqlParticipante(1602, 1, 2));
  GanchosRestaurados restaura;
  morva::quotation::instalaCondicoesECreditos();
  ScriptedDialogService dialogos;
  morva::test::ListaProcessos lista;
  QVERIFY(lista.vaiPara(1602));
  TF_CotacaoCompraDetalhe f;
  QStringList creditos;
  bool fechou = false;
  quandoAberto(&f, [&] {
    quandoEmExecucao<TF_CotacaoCompraDetalheCredito>([&](QWidget* dialogo) {
      auto* q = ctl<morva::db::Query>(dialogo, "Q_Credito");
      // Collects the first column of every row of the dialog's credit query, in query order.
      for (int r = 0; r < q->recordCount(); ++r) creditos << q->value(r, 0).toString();
      ctl<QToolButton>(dialogo, "B_Sair")->click();
      // Read right after the click, so true only if B_Sair hides the dialog synchronously.
      fechou = !dialogo->isVisible();
    });
    QTest::mouseClick(f.componenteSlot<QLabel>(QStringLiteral("lblCreditoFornecedor"), 2), Qt::LeftButton);
  });
  f.AlteraRegistro(&lista.q);
  QVERIFY(fechou);
  // Both the values and their order must match.
  QCOMPARE(creditos, (QStringList{"99601", "99602"}));
}

QTEST_MAIN(TestGanchosDetalhe)
#include "test_ganchos_detalhe.moc"
