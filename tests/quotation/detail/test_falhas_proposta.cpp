// Failures in the middle of the quotation detail's commands. A routine made
// to fail half-way (a trigger this test puts on its own database, raising
// after part of the work was written) leaves every row of the process and
// the screen's captions and enabling as they were before the command. A
// session lost during a store ends in the error dialog, with nothing
// half-written and the user's input still on screen.
#include <QAbstractButton>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QtTest>

#include "boundary/errors/ErrorDialog.h"
#include "boundary/errors/TF_Erro.h"
#include "platform/db/Query.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "quotation/detail/MaterialPivot.h"
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"
#include "tests/common/ModalDriver.h"
#include "tests/quotation/detail/CotacaoFechavel.h"
#include "tests/quotation/detail/DetalheFixture.h"

using morva::db::Query;
using morva::quotation::colunaFornecedor;
using morva::test::estadoDaTela;
using morva::test::kAnoTeste;
using morva::test::linhasDaCotacao;
using morva::test::ListaProcessos;
using morva::test::abreDetalhe;
using morva::test::ModalDriver;
using morva::test::quandoAberto;
using morva::test::sqlCotacaoEncerrada;
using morva::test::sqlVencedores;
using morva::ui::testing::ScriptedDialogService;

namespace {

constexpr int kProcesso = 2201;
const QString kFalha = QStringLiteral("falha de teste no meio do comando");

// A trigger raising kFalha on `tabela` for the rows `quando` selects.
QString sqlGatilho(const QString& momento, const QString& tabela, const QString& quando) {
  return QStringLiteral(
             "CREATE FUNCTION public.falha_de_teste() RETURNS trigger LANGUAGE plpgsql AS "
             "$$ BEGIN RAISE EXCEPTION '%1'; END $$;"
             "CREATE TRIGGER falha_de_teste %2 ON %3 FOR EACH ROW WHEN (%4) EXECUTE FUNCTION public.falha_de_teste();")
      .arg(kFalha, momento, tabela, quando);
}

enum class Comando { Vencedor, AlterarVencedor, FecharCompra, EnviarAprovacao, DesfazerFechamento, EncerrarSlot1 };

struct Falha {
  bool vencedores;  // winners determined before
  bool ordens;      // orders generated before
  bool slot1Aberto; // participant 99001 still open
  QString gatilho;
  Comando comando;
};

// Audit entries are written while it lives (so a failed command that wrote
// one would show).
struct AuditoriaLigada {
  bool antes = morva::auditSwitch();
  AuditoriaLigada() { morva::setAuditSwitch(true); }
  ~AuditoriaLigada() { morva::setAuditSwitch(antes); }
};

// The module's error dialog handles failed commands while it lives.
struct DialogoDeErro {
  DialogoDeErro() {
    morva::boundary::createErrorDialog();
    morva::boundary::installErrorDialog();
  }
  ~DialogoDeErro() { morva::boundary::destroyErrorDialog(); }
};

QStringList estadoDoDialogo(QWidget* d) {
  QStringList e;
  for (auto* b : d->findChildren<QToolButton*>())
    if (b->objectName().startsWith(QLatin1String("b_")))
      e << b->objectName() + (b->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
  return e;
}

}  // namespace
Q_DECLARE_METATYPE(Falha)

class TestFalhasProposta : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() { morva::applyShortDateFormat(); }
  void falhaNoMeio_data();
  void falhaNoMeio();
  void conexaoPerdida_data();
  void conexaoPerdida();
};

void TestFalhasProposta::falhaNoMeio_data() {
  QTest::addColumn<Falha>("falha");
  // 99101 is updated before 99102 is refused, in the same statement or the next.
  QTest::newRow("determining the winners")
      << Falha{false, false, false,
               sqlGatilho("AFTER UPDATE", "morva_mat.cotacao_compra_material",
                          "NEW.vencedor = 1 AND NEW.codigo_material = 99102"),
               Comando::Vencedor};
  QTest::newRow("cancelling the winners")
      << Falha{true, false, false,
               sqlGatilho("AFTER UPDATE", "morva_mat.cotacao_compra_material",
                          "OLD.vencedor = 1 AND NEW.vencedor = 0 AND NEW.codigo_material = 99102"),
               Comando::Vencedor};
  // The new winner's row is written and logged before the former winner's log is refused.
  QTest::newRow("changing a winner")
      << Falha{true, false, false, sqlGatilho("AFTER INSERT", "morva_mat.cotacao_compra_material_log",
                                              "NEW.nome_campo = 'VENCEDOR' AND NEW.valor_atual = '0'"),
               Comando::AlterarVencedor};
  // The first supplier's order, items and instalments are written before the second order is refused.
  QTest::newRow("generating the orders")
      << Falha{true, false, false,
               sqlGatilho("AFTER INSERT", "morva_mat.ordem_compra", "NEW.codigo_fornecedor = 99003"),
               Comando::FecharCompra};
  QTest::newRow("releasing the orders")
      << Falha{true, true, false,
               sqlGatilho("BEFORE UPDATE", "morva_mat.processo_compra", "NEW.situacao = 'E'"),
               Comando::EnviarAprovacao};
  // The orders and instalments are deleted before the process is reopened.
  QTest::newRow("undoing the closing")
      << Falha{true, true, false,
               sqlGatilho("BEFORE UPDATE", "morva_mat.processo_compra",
                          "OLD.data_encerramento IS NOT NULL AND NEW.data_encerramento IS NULL"),
               Comando::DesfazerFechamento};
  QTest::newRow("closing a participant")
      << Falha{false, false, true,
               sqlGatilho("BEFORE UPDATE", "morva_mat.cotacao_compra_fornecedor",
                          "OLD.encerrada = 0 AND NEW.encerrada = 1"),
               Comando::EncerrarSlot1};
}

void TestFalhasProposta::falhaNoMeio() {
  QFETCH(Falha, falha);
  SESSAO_COMPRADOR(s);
  s.conn->execute(QStringLiteral("CALL pkg_morva.set_empresa(1)"));
  s.db.exec(sqlCotacaoEncerrada(kProcesso) + (falha.vencedores ? sqlVencedores(kProcesso) : QString()));
  if (falha.ordens)
    s.conn->execute(QStringLiteral("CALL pkg_cotacao_compra.gerar_ordem_compra(%1, %2)").arg(kAnoTeste).arg(kProcesso));
  if (falha.slot1Aberto)
    s.db.exec("UPDATE morva_mat.cotacao_compra_fornecedor SET encerrada = 0 WHERE codigo_fornecedor = 99001");
  s.db.exec(falha.gatilho);
  AuditoriaLigada auditoria;
  ScriptedDialogService dialogs;
  ModalDriver janelas;
  const QStringList linhasAntes = linhasDaCotacao(s.db, kProcesso);
  TF_CotacaoCompra b;
  b.show();
  QStringList telaAntes, telaDepois, dialogoAntes, dialogoDepois, mensagens;
  QString situacaoAntes, situacaoDepois;
  bool transacaoAberta = true;
  QVERIFY(abreDetalhe(b, janelas, kProcesso, [&](TF_CotacaoCompraDetalhe& f) {
    telaAntes = estadoDaTela(f);
    switch (falha.comando) {
      case Comando::Vencedor:
        dialogs.answer(QMessageBox::Yes);
        f.componente<QAbstractButton>(QStringLiteral("b_vencedor"))->click();
        break;
      case Comando::AlterarVencedor:
        QVERIFY(f.material()->locate(QStringLiteral("codigo_material"), 99101.0));
        janelas.expect("TF_CotacaoCompraDetalheJustificativa", [&](QWidget* j) {
          j->findChild<QPlainTextEdit*>(QStringLiteral("MemoJustificativa"))
              ->setPlainText(QStringLiteral("Fornecedor 1 entrega antes"));
          dialogs.answer(QMessageBox::Yes);
          j->findChild<QToolButton*>(QStringLiteral("B_OK"))->click();
        });
        f.componenteSlot<QAbstractButton>(QStringLiteral("btnVencedor"), 1)->click();
        break;
      case Comando::FecharCompra:
        dialogs.answer(QMessageBox::Yes);
        f.componente<QAbstractButton>(QStringLiteral("b_FecharCotacao"))->click();
        break;
      case Comando::EnviarAprovacao:
      case Comando::DesfazerFechamento:
        dialogs.answer(QMessageBox::Yes);
        janelas.expect("TF_CotacaoCompraDetalheFechamento", [&](QWidget* d) {
          // "&Reabrir Compra" rewrote the order field: the state before is the one now.
          telaAntes = estadoDaTela(f);
          dialogoAntes = estadoDoDialogo(d);
          situacaoAntes = b.Q_Maintable->fieldByName(QStringLiteral("situacao_compra")).asString();
          dialogs.answer(QMessageBox::Yes);
          d->findChild<QToolButton*>(falha.comando == Comando::EnviarAprovacao ? QStringLiteral("b_EnviarAprovacao")
                                                                               : QStringLiteral("b_DesfazerFechamento"))
              ->click();
          dialogoDepois = estadoDoDialogo(d);
          dialogoDepois << (d->isVisible() ? QStringLiteral("aberto") : QStringLiteral("fechado"));
          situacaoDepois = b.Q_Maintable->fieldByName(QStringLiteral("situacao_compra")).asString();
        });
        f.componente<QAbstractButton>(QStringLiteral("b_FecharCotacao"))->click();
        break;
      case Comando::EncerrarSlot1:
        f.componenteSlot<QAbstractButton>(QStringLiteral("btnEncerrarCotacao"), 1)->click();
        // The participant is given back in edit with the keyed close (its
        // store is tried again, and refused again, when the form is left).
        f.QueryFornecedor(1)->cancel();
        break;
    }
    mensagens = dialogs.messageTexts();
    telaDepois = estadoDaTela(f);
    transacaoAberta = s.conn->inTransaction();
  }));
  QCOMPARE(janelas.pending(), 0);
  QVERIFY(!transacaoAberta);

  // The command reported the failure, which came from the middle of its work.
  QVERIFY2(mensagens.filter(kFalha).size() == 1, qPrintable(mensagens.join(u'\n')));
  QCOMPARE(linhasDaCotacao(s.db, kProcesso), linhasAntes);
  QCOMPARE(telaDepois, telaAntes);
  // The closing dialog was not opened by a closing that failed.
  if (falha.comando == Comando::FecharCompra)
    QCOMPARE(janelas.shown(QStringLiteral("TF_CotacaoCompraDetalheFechamento")), 0);
  if (!dialogoAntes.isEmpty()) {
    QCOMPARE(dialogoDepois, dialogoAntes + QStringList({"aberto"}));
    QCOMPARE(situacaoDepois, situacaoAntes);
  }
}

// The screen's session is ended by the server (another connection
// terminates its backend) before a store: the error dialog says the
// connection was lost, nothing is written, and the keyed value stays on
// screen in edit.
void TestFalhasProposta::conexaoPerdida_data() {
  QTest::addColumn<bool>("participante");
  QTest::newRow("material row") << false;
  QTest::newRow("participant") << true;
}

void TestFalhasProposta::conexaoPerdida() {
  QFETCH(bool, participante);
  SESSAO_COMPRADOR(s);
  s.conn->execute(QStringLiteral("CALL pkg_morva.set_empresa(1)"));
  s.db.exec(sqlCotacaoEncerrada(kProcesso) +
            "UPDATE morva_mat.cotacao_compra_fornecedor SET encerrada = 0 WHERE codigo_fornecedor = 99001");
  DialogoDeErro erro;
  ScriptedDialogService dialogs;
  ModalDriver janelas;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(kProcesso));
  const QStringList linhasAntes = linhasDaCotacao(s.db, kProcesso);
  TF_CotacaoCompraDetalhe f;
  QString mostrado;
  bool gravou = true, emEdicao = false;
  double naTela = 0;
  quandoAberto(&f, [&] {
    const QString pid =
        s.db.scalar(QStringLiteral("SELECT pid FROM pg_stat_activity WHERE usename = 'comprador1' AND datname = '%1'")
                        .arg(s.db.name()))
            .toString();
    QVERIFY(!pid.isEmpty());
    Query& q = participante ? *f.QueryFornecedor(1) : *f.material();
    const QString campo = participante ? QStringLiteral("valor_frete") : colunaFornecedor(QStringLiteral("valor_unitario"), 1);
    if (!participante) QVERIFY(q.locate(QStringLiteral("codigo_material"), 99101.0));
    q.edit();
    q.fieldByName(campo).setValue(13.5);
    s.db.exec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid));
    janelas.expect("TF_Erro", [&](QWidget* w) {
      mostrado = static_cast<TF_Erro*>(w)->Memo1->toPlainText();
      static_cast<TF_Erro*>(w)->SpeedButton1Click();
    });
    gravou = morva::ui::runGuarded([&] { participante ? q.post() : f.PostaMaterial(); }, &f);
    emEdicao = q.isEditing();
    naTela = q.fieldByName(campo).asFloat();
    q.cancel();
    // Closing the form on a dead session: its own failures go to the error dialog too.
    for (int i = 0; i < 10; ++i) janelas.expect("TF_Erro", [](QWidget* w) { static_cast<TF_Erro*>(w)->SpeedButton1Click(); });
  });
  f.AlteraRegistro(&lista.q);
  QVERIFY(!gravou);
  QVERIFY(emEdicao);
  QCOMPARE(naTela, 13.5);
  QVERIFY2(mostrado.contains(QStringLiteral("A conexão com o banco de dados foi perdida")), qPrintable(mostrado));
  QCOMPARE(linhasDaCotacao(s.db, kProcesso), linhasAntes);
  QVERIFY2(janelas.unexpected().isEmpty(), qPrintable(janelas.unexpected().join(u'\n')));
}

QTEST_MAIN(TestFalhasProposta)
#include "test_falhas_proposta.moc"
