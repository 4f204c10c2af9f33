// Two buyers on one process: COMPRADOR1 on the quotation detail, COMPRADOR2
// on a connection of his own. A screen that no longer shows the process as it
// is refuses the command with its "saia e entre novamente" message and writes
// nothing; two determinations or two closings started at once give one set
// of winners or of orders, never two.
#include <QAbstractButton>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QThread>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <thread>

#include "platform/db/Connection.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"
#include "tests/common/ModalDriver.h"
#include "tests/quotation/detail/CotacaoFechavel.h"
#include "tests/quotation/detail/DetalheFixture.h"

using morva::test::estadoDaTela;
using morva::test::kAnoTeste;
using morva::test::linhasDaCotacao;
using morva::test::abreDetalhe;
using morva::test::ModalDriver;
using morva::test::sqlCotacaoEncerrada;
using morva::test::sqlVencedores;
using morva::ui::testing::ScriptedDialogService;

namespace {

constexpr int kProcesso = 2101;

const QString kSaiaEEntre =
    QStringLiteral("Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! ");

QString idCotacao(const morva::test::TestDatabase& db) {
  return db.scalar(QStringLiteral("SELECT id_cotacao_compra FROM morva_mat.cotacao_compra WHERE ano_processo = %1 "
                                  "AND numero_processo = %2")
                       .arg(kAnoTeste)
                       .arg(kProcesso))
      .toString();
}

// What the other buyer runs (a "%id" in the text is the quotation's key).
QString doOutro(const morva::test::TestDatabase& db, QString sql) {
  return sql.replace(QStringLiteral("%id"), idCotacao(db))
      .replace(QStringLiteral("%processo"), QStringLiteral("%1, %2").arg(kAnoTeste).arg(kProcesso));
}

// Where the command is given: the detail's toolbar, a slot's button, or the
// closing dialog reached by "&Reabrir Compra".
enum class Comando { ObterVencedor, FecharCompra, EncerrarSlot1, EnviarAprovacao, DesfazerFechamento };

struct CasoDesatualizado {
  bool vencedores;   // winners determined before the screen opened
  bool ordens;       // and the orders generated
  QString outro;     // what the other buyer does while the screen is open
  Comando comando;
  QStringList mensagens;
};

}  // namespace
Q_DECLARE_METATYPE(CasoDesatualizado)

class TestDoisCompradores : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() { morva::applyShortDateFormat(); }
  void telaDesatualizada_data();
  void telaDesatualizada();
  void aoMesmoTempo_data();
  void aoMesmoTempo();
};

void TestDoisCompradores::telaDesatualizada_data() {
  QTest::addColumn<CasoDesatualizado>("caso");
  const QString naoEncerrada =
      QStringLiteral("Cotação já Desfeita por Outro Usuário! Por favor, saia e entre novamente neste Processo de "
                     "Compra para Atualizar a sua tela! ");
  QTest::newRow("purchase closed by the other")
      << CasoDesatualizado{true, false, "CALL pkg_cotacao_compra.gerar_ordem_compra(%processo)", Comando::FecharCompra,
                           {"Esta Compra já foi fechada por outro usuário! " + kSaiaEEntre}};
  QTest::newRow("closing undone by the other")
      << CasoDesatualizado{true, true, "CALL pkg_cotacao_compra.excluir_ordem_compra(%processo)",
                           Comando::FecharCompra, {"Esta Compra já foi reaberta por outro usuário! " + kSaiaEEntre}};
  QTest::newRow("winners determined by the other")
      << CasoDesatualizado{false, false, "CALL pkg_cotacao_compra.apurar_vencedor(%id, '2024-03-10', 'N')",
                           Comando::ObterVencedor,
                           {"O Vencedor já foi apurado por outro usuário! " + kSaiaEEntre}};
  QTest::newRow("participant reopened by the other")
      << CasoDesatualizado{false, false,
                           "UPDATE morva_mat.cotacao_compra_fornecedor SET encerrada = 0 WHERE id_cotacao_compra = %id "
                           "AND codigo_fornecedor = 99001",
                           Comando::EncerrarSlot1, {naoEncerrada}};
  QTest::newRow("released by the other while the closing dialog is open")
      << CasoDesatualizado{true, true, "CALL pkg_cotacao_compra.liberar_ordem_compra(%processo)",
                           Comando::EnviarAprovacao,
                           {"Deseja reabrir a compra?",
                            "Todas as Ordens de Compra relacionadas a esse processo serão enviados para aprovação! "
                            "Confirma?",
                            "As Ordens de Compra deste processo já foram enviadas para aprovação por outro usuário! " +
                                kSaiaEEntre}};
  QTest::newRow("undone by the other while the closing dialog is open")
      << CasoDesatualizado{true, true, "CALL pkg_cotacao_compra.excluir_ordem_compra(%processo)",
                           Comando::DesfazerFechamento,
                           {"Deseja reabrir a compra?",
                            "Este processo, cancelará as ordens de compra que foram liberadas para aprovação, deseja "
                            "continuar ?",
                            "Esta Compra já foi reaberta por outro usuário! " + kSaiaEEntre}};
}

// The other buyer acts after this screen read the process: the command is
// refused with its message, the rows stay as the other buyer left them and
// the screen keeps its captions and enabling.
void TestDoisCompradores::telaDesatualizada() {
  QFETCH(CasoDesatualizado, caso);
  SESSAO_COMPRADOR(s);
  s.conn->execute(QStringLiteral("CALL pkg_morva.set_empresa(1)"));
  s.db.exec(sqlCotacaoEncerrada(kProcesso) + (caso.vencedores ? sqlVencedores(kProcesso) : QString()));
  if (caso.ordens)
    s.conn->execute(QStringLiteral("CALL pkg_cotacao_compra.gerar_ordem_compra(%1, %2)").arg(kAnoTeste).arg(kProcesso));
  auto outro = s.db.connect(QStringLiteral("comprador2"));
  ScriptedDialogService dialogs;
  ModalDriver janelas;
  TF_CotacaoCompra b;
  b.show();
  QStringList telaAntes, telaDepois, linhasDoOutro, linhasDepois, dialogoAntes, dialogoDepois;
  QString situacaoAntes, situacaoDepois, erroDoOutro;
  QVERIFY(abreDetalhe(b, janelas, kProcesso, [&](TF_CotacaoCompraDetalhe& f) {
    telaAntes = estadoDaTela(f);
    auto age = [&] {
      try {
        outro->execute(doOutro(s.db, caso.outro));
      } catch (const std::exception& e) {
        erroDoOutro = QString::fromUtf8(e.what());
      }
      linhasDoOutro = linhasDaCotacao(s.db, kProcesso);
    };
    switch (caso.comando) {
      case Comando::ObterVencedor:
        age();
        f.componente<QAbstractButton>(QStringLiteral("b_vencedor"))->click();
        break;
      case Comando::FecharCompra:
        age();
        f.componente<QAbstractButton>(QStringLiteral("b_FecharCotacao"))->click();
        break;
      case Comando::EncerrarSlot1:
        age();
        f.componenteSlot<QAbstractButton>(QStringLiteral("btnEncerrarCotacao"), 1)->click();
        break;
      case Comando::EnviarAprovacao:
      case Comando::DesfazerFechamento: {
        dialogs.answer(QMessageBox::Yes);
        janelas.expect("TF_CotacaoCompraDetalheFechamento", [&](QWidget* d) {
          auto estadoDialogo = [d] {
            QStringList e;
            for (auto* b : d->findChildren<QToolButton*>())
              if (b->objectName().startsWith(QLatin1String("b_")))
                e << b->objectName() + (b->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
            return e;
          };
          // "&Reabrir Compra" rewrote the order field: the state before is the one now.
          telaAntes = estadoDaTela(f);
          dialogoAntes = estadoDialogo();
          situacaoAntes = b.Q_Maintable->fieldByName(QStringLiteral("situacao_compra")).asString();
          age();
          dialogs.answer(QMessageBox::Yes);
          d->findChild<QToolButton*>(caso.comando == Comando::EnviarAprovacao ? QStringLiteral("b_EnviarAprovacao")
                                                                              : QStringLiteral("b_DesfazerFechamento"))
              ->click();
          dialogoDepois = estadoDialogo();
          dialogoDepois << (d->isVisible() ? QStringLiteral("aberto") : QStringLiteral("fechado"));
          situacaoDepois = b.Q_Maintable->fieldByName(QStringLiteral("situacao_compra")).asString();
        });
        f.componente<QAbstractButton>(QStringLiteral("b_FecharCotacao"))->click();
        QCOMPARE(janelas.pending(), 0);
        break;
      }
    }
    telaDepois = estadoDaTela(f);
    linhasDepois = linhasDaCotacao(s.db, kProcesso);
  }));
  QCOMPARE(erroDoOutro, QString());
  QCOMPARE(dialogs.messageTexts(), caso.mensagens);
  QVERIFY(!linhasDoOutro.isEmpty());
  QCOMPARE(linhasDepois, linhasDoOutro);
  QCOMPARE(telaDepois, telaAntes);
  if (!dialogoAntes.isEmpty()) {
    // The dialog stays open as it was, the record keeps its status.
    QCOMPARE(dialogoDepois, dialogoAntes + QStringList({"aberto"}));
    QCOMPARE(situacaoDepois, situacaoAntes);
  }
}

// The other buyer's routine holds the process (its transaction still open)
// when this buyer gives the same command; the other commits a moment later.
// Exactly one set of winners (one winner per material) or of orders (one per
// winning supplier) results, and this screen reports the refusal.
void TestDoisCompradores::aoMesmoTempo_data() {
  QTest::addColumn<bool>("fechar");
  QTest::newRow("determinations") << false;
  QTest::newRow("closings") << true;
}

void TestDoisCompradores::aoMesmoTempo() {
  QFETCH(bool, fechar);
  SESSAO_COMPRADOR(s);
  s.conn->execute(QStringLiteral("CALL pkg_morva.set_empresa(1)"));
  s.db.exec(sqlCotacaoEncerrada(kProcesso) + (fechar ? sqlVencedores(kProcesso) : QString()));
  auto outro = s.db.connect(QStringLiteral("comprador2"));
  ScriptedDialogService dialogs;
  ModalDriver janelas;
  TF_CotacaoCompra b;
  b.show();
  QStringList telaAntes, telaDepois;
  QString erroDoOutro;
  QVERIFY(abreDetalhe(b, janelas, kProcesso, [&](TF_CotacaoCompraDetalhe& f) {
    telaAntes = estadoDaTela(f);
    outro->startTransaction();
    try {
      outro->execute(doOutro(s.db, fechar ? QStringLiteral("CALL pkg_cotacao_compra.gerar_ordem_compra(%processo)")
                                          : QStringLiteral("CALL pkg_cotacao_compra.apurar_vencedor(%id, NULL, NULL)")));
    } catch (const std::exception& e) {
      erroDoOutro = QString::fromUtf8(e.what());
    }
    // The other buyer commits while this one waits for the process.
    std::thread comita([&] {
      QThread::msleep(400);
      outro->commit();
    });
    dialogs.answer(QMessageBox::Yes);
    f.componente<QAbstractButton>(fechar ? QStringLiteral("b_FecharCotacao") : QStringLiteral("b_vencedor"))->click();
    comita.join();
    telaDepois = estadoDaTela(f);
  }));
  QCOMPARE(erroDoOutro, QString());
  QCOMPARE(janelas.shown(QStringLiteral("TF_CotacaoCompraDetalheFechamento")), 0);
  QVERIFY(!s.conn->inTransaction());

  // One winner per material; orders once, one per winning supplier.
  QCOMPARE(s.db.rows(QStringLiteral("SELECT m.codigo_material, f.codigo_fornecedor "
                                    "FROM morva_mat.cotacao_compra_material m JOIN morva_mat.cotacao_compra_fornecedor f "
                                    "USING (id_cotacao_compra_fornecedor) JOIN morva_mat.cotacao_compra c "
                                    "USING (id_cotacao_compra) WHERE c.numero_processo = %1 AND m.vencedor = 1 "
                                    "ORDER BY 1")
                         .arg(kProcesso)),
           QStringList({"99101|99002", "99102|99003"}));
  QCOMPARE(s.db.rows(QStringLiteral("SELECT o.codigo_fornecedor, COUNT(i.codigo_material) FROM morva_mat.ordem_compra o "
                                    "LEFT JOIN morva_mat.item_compra i USING (ano_ordem_compra, numero_ordem_compra) "
                                    "WHERE o.numero_processo = %1 GROUP BY 1 ORDER BY 1")
                         .arg(kProcesso)),
           fechar ? QStringList({"99002|1", "99003|1"}) : QStringList());

  const QStringList mensagens = dialogs.messageTexts();
  if (fechar) {
    // Refused by the stale-screen guard (the orders were there when it
    // looked) or by the routine once it had the process.
    const bool pelaGuarda = mensagens == QStringList({"Esta Compra já foi fechada por outro usuário! " + kSaiaEEntre});
    const bool pelaRotina = mensagens.size() == 2 && mensagens.first() == QStringLiteral("Deseja fechar a compra?") &&
                            mensagens.last().contains(QStringLiteral("já foram geradas"));
    QVERIFY2(pelaGuarda || pelaRotina, qPrintable(mensagens.join(u'\n')));
  } else {
    QCOMPARE(mensagens.size(), 2);
    QCOMPARE(mensagens.first(), QStringLiteral("Deseja apurar o vencedor deste processo de compra ?"));
    QVERIFY2(mensagens.last().contains(QStringLiteral("já foi apurado")), qPrintable(mensagens.last()));
  }
  // Nothing this screen did went through: it still shows the stage it had.
  QCOMPARE(telaDepois, telaAntes);
}

QTEST_MAIN(TestDoisCompradores)
#include "test_dois_compradores.moc"
