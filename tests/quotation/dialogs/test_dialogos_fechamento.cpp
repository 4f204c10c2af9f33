// The closing dialog and its installment dialog, driven as a buyer drives
// them, on the reference database: one tab per order with the database's
// totals, the installment check to the cent before anything is sent, the
// release and the undo each in one transaction with the quotation record,
// a closing another buyer changed meanwhile, and the due-date tolerance.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include "framework/records/DBControls.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "quotation/dialogs/TF_CotacaoCompraDetalheFechamento.h"
#include "quotation/dialogs/TF_CotacaoCompraDetalheFechamentoCondicao.h"
#include "tests/common/ModalDriver.h"
#include "tests/quotation/dialogs/DialogosFixture.h"

using morva::test::AuditoriaLigada;
using morva::test::ModalDriver;
using morva::test::RegistroCotacao;
using morva::test::sqlOrdem;
using morva::test::sqlProcessoFechado;
using morva::ui::testing::ScriptedDialogService;

namespace {

// Process number every test seeds and that situacaoProcesso and ordensNoBanco query; several SQL
// strings below write 801 literally, so they must change together with it.
constexpr int kProcesso = 801;

// Finds a child widget by type and object name; a missing one ends the run with qFatal, so a
// renamed control fails at once instead of dereferencing null.
template <class T>
T* ctl(QWidget* w, const char* nome) {
  T* c = w->findChild<T*>(QLatin1String(nome));
  if (!c) qFatal("no %s named %s", T::staticMetaObject.className(), nome);
  return c;
}

// Text of a QLineEdit child, used for the order header and total fields.
QString texto(QWidget* w, const char* nome) { return ctl<QLineEdit>(w, nome)->text(); }

// What the detail hands the closing dialog, with counters of its callbacks.
struct Detalhe {
  // Opened with abre before contexto is called, because the context keeps a pointer to registro.q.
  RegistroCotacao registro;
  int recargas = 0;
  int desfeitos = 0;
  // Read by the dialog through callbacks, so tests set them before building it; the warning prints
  // 'P' as a percentage and 'D' as days.
  QString tipoTolerancia = QStringLiteral("D");
  QVariant valorTolerancia = 5.0;
  // Each lambda captures this, so the Detalhe must outlive the dialog built from the returned
  // context; the counters let tests check how often the dialog asked for a reload or reported an
  // undo.
  morva::quotation::ContextoFechamento contexto() {
    morva::quotation::ContextoFechamento c;
    c.registro = &registro.q;
    c.tipoToleranciaPrazoPagto = [this] { return tipoTolerancia; };
    c.valorToleranciaPrazoPagto = [this] { return valorTolerancia; };
    c.recarregaMaterial = [this] { ++recargas; };
    c.fechamentoDesfeito = [this] { ++desfeitos; };
    return c;
  }
  // Label the browser query computed from codigo_situacao_compra, as the record holds it now; it
  // can differ from situacaoProcesso, which reads the table directly.
  QString situacao() { return registro.q.fieldByName(QStringLiteral("situacao_compra")).asString(); }
};

// Reads situacao straight from the table: 'D' before release and 'E' after it in these tests.
QString situacaoProcesso(const morva::test::TestDatabase& db) {
  return db.scalar(QStringLiteral("SELECT situacao FROM morva_mat.processo_compra WHERE numero_processo = %1")
                       .arg(kProcesso))
      .toString();
}

// Orders as 'year/number' sorted by number, so they compare against a fixed list.
QStringList ordensNoBanco(const morva::test::TestDatabase& db) {
  return db.rows(QStringLiteral("SELECT CONCAT(ano_ordem_compra, '/', numero_ordem_compra) FROM morva_mat.ordem_compra"
                                " WHERE numero_processo = %1 ORDER BY numero_ordem_compra")
                     .arg(kProcesso));
}

}  // namespace

class TestDialogosFechamento : public QObject {
  Q_OBJECT
private slots:
  void umaAbaPorOrdemComOsTotaisDoBanco();
  void enviarAprovacaoConfereParcelas_data();
  void enviarAprovacaoConfereParcelas();
  void desfazerFechamento();
  void fechamentoAlteradoPorOutroUsuario_data();
  void fechamentoAlteradoPorOutroUsuario();
  void alterarVencimentosSemParcelas();
  void toleranciaDoVencimento_data();
  void toleranciaDoVencimento();
};

// Two orders, two tabs: each tab shows its order's header, items,
// installments and the totals the database adds up (ICMS included).
void TestDialogosFechamento::umaAbaPorOrdemComOsTotaisDoBanco() {
  SESSAO_COMPRADOR(s);
  // Order 9001: item 90.92 plus 10 % ICMS is 9.092, shown as 9,09, for a total of 100.01 that its
  // single installment matches; order 9002: 1200 + 120 = 1320.
  s.db.exec(sqlProcessoFechado(kProcesso) + sqlOrdem(kProcesso, 1, 9001, "90.92", "100.01") +
            sqlOrdem(kProcesso, 2, 9002, "1200", "1320"));
  ScriptedDialogService dialogs;
  Detalhe detalhe;
  QVERIFY(detalhe.registro.abre(kProcesso));
  TF_CotacaoCompraDetalheFechamento f(detalhe.contexto());
  // Tabs follow the order of this list, and the first becomes current and fills the header.
  f.PreencheOrdens({"2024/9001", "2024/9002"});
  f.show();
  auto* tab = ctl<QTabBar>(&f, "tabOC");
  QCOMPARE(tab->count(), 2);
  QCOMPARE(tab->currentIndex(), 0);
  QCOMPARE(tab->tabText(1), QStringLiteral("2024/9002"));
  QCOMPARE(texto(&f, "edtOC"), QStringLiteral("2024/9001"));
  // The process is shown as year, spaced slash and number, unlike the query's processo_compra
  // column.
  QCOMPARE(texto(&f, "edtProcesso"), QStringLiteral("2024 / 801"));
  QCOMPARE(texto(&f, "edtFornecedor"), QStringLiteral("99001 - FORNECEDOR TESTE 99001"));
  QCOMPARE(texto(&f, "edtTipoFrete"), QStringLiteral("CIF"));
  QCOMPARE(texto(&f, "edtPrazoEntrega"), QStringLiteral("10 Dia(s)"));
  QCOMPARE(texto(&f, "edtDataEmissao"), QStringLiteral("11/03/2024"));
  QCOMPARE(texto(&f, "edtPrevisaoEntrega"), QStringLiteral("21/03/2024"));
  QCOMPARE(ctl<QPlainTextEdit>(&f, "memoObservacao")->toPlainText(), QStringLiteral("ENTREGA NO ALMOXARIFADO 9001"));
  // The payment condition sqlProcessoFechado gives supplier 99001.
  QCOMPARE(texto(&f, "edtCondicaoPagamento"), QStringLiteral("28 DIAS"));
  QCOMPARE(texto(&f, "edtSubTotal"), QStringLiteral("90,92"));
  QCOMPARE(texto(&f, "edtICMS"), QStringLiteral("9,09"));
  QCOMPARE(texto(&f, "edtTotalCompra"), QStringLiteral("100,01"));
  // The installments total the order's total, so both commands below are enabled.
  QCOMPARE(ctl<QLabel>(&f, "lblTotalParcelas")->text(), QStringLiteral("100,01"));
  auto* itens = ctl<QTableView>(&f, "cxGridItens");
  QCOMPARE(itens->model()->rowCount(), 1);
  QCOMPARE(itens->model()->index(0, 1).data().toString(), QStringLiteral("MATERIAL TESTE 099101"));
  // Column 9 holds the item's total with ICMS (100,01), not its value of 90,92.
  QCOMPARE(itens->model()->index(0, 9).data().toString(), QStringLiteral("100,01"));
  QVERIFY(ctl<QToolButton>(&f, "b_EnviarAprovacao")->isEnabled());
  QVERIFY(ctl<QToolButton>(&f, "b_AlterarVencimentos")->isEnabled());

  // Switching tabs refills the header and totals for order 9002; amounts of a thousand or more use
  // a dot as group separator.
  tab->setCurrentIndex(1);
  QCOMPARE(texto(&f, "edtFornecedor"), QStringLiteral("99002 - FORNECEDOR TESTE 99002"));
  QCOMPARE(texto(&f, "edtCondicaoPagamento"), QStringLiteral("30/60 DIAS"));
  QCOMPARE(texto(&f, "edtSubTotal"), QStringLiteral("1.200,00"));
  QCOMPARE(texto(&f, "edtTotalCompra"), QStringLiteral("1.320,00"));
  QCOMPARE(ctl<QLabel>(&f, "lblTotalParcelas")->text(), QStringLiteral("1.320,00"));
  // Filling the dialog and switching tabs must raise no message.
  QVERIFY(dialogs.dialogs().isEmpty());
}

// Every order's installments must add up to its total to the cent before
// anything is sent: one order off by a cent (or without installments) stops
// the release of all of them. When they agree, the orders are released and
// the record shows "Liberado Aprovação", stored and in edit again.
void TestDialogosFechamento::enviarAprovacaoConfereParcelas_data() {
  // Only the second order varies; the first always matches (90.92 + ICMS = 100.01 against an
  // installment of 100.01).
  QTest::addColumn<QString>("ordem2");  // SQL of the second order
  QTest::addColumn<QString>("aviso");
  // An installment of 100.00 against 100.01 is one cent short; the message prints the installment
  // sum unformatted (100) and the order total formatted (100,01).
  QTest::newRow("um centavo a menos")
      << sqlOrdem(kProcesso, 2, 9002, "90.92", "100.00")
      << "Atenção! Ordem de Compra (2024/9002), não confere os valores das parcelas com os valores da compra, "
         "total das parcelas (100), total da compra (100,01).";
  // Item 200 plus ICMS gives a total of 220; deleting supplier 99002's installments leaves the sum
  // empty, printed as ().
  QTest::newRow("sem parcelas")
      << sqlOrdem(kProcesso, 2, 9002, "200", "0") +
             QStringLiteral("DELETE FROM morva_mat.pagamento_compra WHERE codigo_fornecedor = 99002;")
      << "Atenção! Ordem de Compra (2024/9002), não confere os valores das parcelas com os valores da compra, "
         "total das parcelas (), total da compra (220).";
  QTest::newRow("confere") << sqlOrdem(kProcesso, 2, 9002, "90.92", "100.01") << "";
}

void TestDialogosFechamento::enviarAprovacaoConfereParcelas() {
  QFETCH(QString, ordem2);
  QFETCH(QString, aviso);
  SESSAO_COMPRADOR(s);
  s.db.exec(sqlProcessoFechado(kProcesso) + sqlOrdem(kProcesso, 1, 9001, "90.92", "100.01") + ordem2);
  ScriptedDialogService dialogs;
  // The confirmation is answered Yes, so the click goes on to the installment check.
  dialogs.answer(QMessageBox::Yes);
  Detalhe detalhe;
  QVERIFY(detalhe.registro.abre(kProcesso));
  TF_CotacaoCompraDetalheFechamento f(detalhe.contexto());
  f.PreencheOrdens({"2024/9001", "2024/9002"});
  f.show();
  ctl<QToolButton>(&f, "b_EnviarAprovacao")->click();

  QStringList mensagens{"Todas as Ordens de Compra relacionadas a esse processo serão enviados para aprovação! Confirma?"};
  // On a mismatch the dialog warns and stays open, and the process keeps 'D'; order 9001, which
  // matched, is not released on its own either.
  if (!aviso.isEmpty()) {
    mensagens << aviso;
    QCOMPARE(dialogs.messageTexts(), mensagens);
    QCOMPARE(dialogs.last().kind, morva::ui::MessageKind::Warning);
    QVERIFY(f.isVisible());
    QCOMPARE(situacaoProcesso(s.db), QStringLiteral("D"));
    QCOMPARE(detalhe.situacao(), QStringLiteral("Pendente"));
    return;
  }
  QCOMPARE(dialogs.messageTexts(), mensagens);
  QVERIFY(!f.isVisible());
  QCOMPARE(situacaoProcesso(s.db), QStringLiteral("E"));
  QCOMPARE(detalhe.situacao(), QStringLiteral("Liberado Aprovação"));
  // After the release the record has no pending cached change and is back in edit, as abre left
  // it.
  QVERIFY(!detalhe.registro.q.updatesPending());
  QVERIFY(detalhe.registro.q.isEditing());
  QCOMPARE(ordensNoBanco(s.db), QStringList({"2024/9001", "2024/9002"}));

  // Shown again once released, it no longer offers to send or to move due dates.
  f.show();
  QVERIFY(!ctl<QToolButton>(&f, "b_EnviarAprovacao")->isEnabled());
  QVERIFY(!ctl<QToolButton>(&f, "b_AlterarVencimentos")->isEnabled());
}

// Undoing a released closing deletes the orders and their installments,
// reloads the detail's materials, puts the record back to "Pendente", logs
// the orders deleted and lets the detail reopen its commands.
void TestDialogosFechamento::desfazerFechamento() {
  SESSAO_COMPRADOR(s);
  // Seeds a process that is already released: orders and installments exist and situacao is 'E'.
  s.db.exec(sqlProcessoFechado(kProcesso) + sqlOrdem(kProcesso, 1, 9001, "90.92", "100.01") +
            sqlOrdem(kProcesso, 2, 9002, "1200", "1320") +
            QStringLiteral("UPDATE morva_mat.processo_compra SET situacao = 'E' WHERE numero_processo = %1;")
                .arg(kProcesso));
  // Auditing is on only here, so the undo writes the log_morva row checked at the end.
  AuditoriaLigada auditoria;
  ScriptedDialogService dialogs;
  dialogs.answer(QMessageBox::Yes);
  Detalhe detalhe;
  QVERIFY(detalhe.registro.abre(kProcesso));
  // The record is opened after the seed, so it already shows the released label.
  QCOMPARE(detalhe.situacao(), QStringLiteral("Liberado Aprovação"));
  TF_CotacaoCompraDetalheFechamento f(detalhe.contexto());
  f.PreencheOrdens({"2024/9001", "2024/9002"});
  f.show();
  ctl<QToolButton>(&f, "b_DesfazerFechamento")->click();

  QCOMPARE(dialogs.messageTexts(),
           QStringList({"Este processo, cancelará as ordens de compra que foram liberadas para aprovação, deseja "
                        "continuar ?"}));
  QVERIFY(!f.isVisible());
  // The undo removes the orders and installments of the whole process, not only the current tab's.
  QVERIFY(ordensNoBanco(s.db).isEmpty());
  QCOMPARE(s.db.scalar(QStringLiteral("SELECT COUNT(*) FROM morva_mat.pagamento_compra WHERE numero_processo = %1")
                           .arg(kProcesso))
               .toInt(),
           0);
  QCOMPARE(situacaoProcesso(s.db), QStringLiteral("D"));
  QCOMPARE(detalhe.situacao(), QStringLiteral("Pendente"));
  QVERIFY(!detalhe.registro.q.updatesPending());
  QVERIFY(detalhe.registro.q.isEditing());
  // Exactly one reload and one undo notification for the single undo.
  QCOMPARE(detalhe.recargas, 1);
  QCOMPARE(detalhe.desfeitos, 1);
  // A single log row lists every deleted order, separated by '; ' after a carriage return.
  QCOMPARE(s.db.rows(QStringLiteral("SELECT form, action, observacao FROM morva.log_morva")),
           QStringList({"F_CotacaoCompraDetalhe|UPDATE|Reaberto a cotaçao do Processo de Compra: 2024/801.\r"
                        "Excluída as ordens de compra: 2024/9001; 2024/9002"}));
}

// Another buyer changed the process after the screen was filled: the
// command answers the "outro usuário" message and writes nothing.
void TestDialogosFechamento::fechamentoAlteradoPorOutroUsuario_data() {
  QTest::addColumn<QString>("botao");
  QTest::addColumn<QString>("outraSessao");
  QTest::addColumn<QString>("mensagem");
  QTest::addColumn<QStringList>("ordens");
  QTest::addColumn<QString>("situacao");
  // Both undo rows and the send after a redo expect this message; only a send after another send
  // expects the 'enviadas' one.
  const QString reaberta = QStringLiteral(
      "Esta Compra já foi reaberta por outro usuário! Por favor, saia e entre novamente neste Processo de Compra "
      "para Atualizar sua tela! ");
  // Undone and closed again: order 9002 is gone, 9003 took its place.
  const QString refeita =
      QStringLiteral("DELETE FROM morva_mat.pagamento_compra WHERE codigo_fornecedor = 99002;"
                     "DELETE FROM morva_mat.ordem_compra WHERE numero_ordem_compra = 9002;") +
      sqlOrdem(kProcesso, 2, 9003, "1200", "1320");
  // Another session undid the closing, so no order or installment of the process is left.
  const QString desfeita = QStringLiteral(
      "DELETE FROM morva_mat.pagamento_compra WHERE numero_processo = 801;"
      "DELETE FROM morva_mat.ordem_compra WHERE numero_processo = 801;");
  // Each row gives the button, the SQL another session runs after the screen was filled, the
  // expected error, and the orders and situacao left in the database.
  QTest::newRow("desfazer o que outro desfez")
      << "b_DesfazerFechamento" << desfeita << reaberta << QStringList{} << "D";
  // The order count is unchanged, but 9003 replaced the 9002 on screen, and this still counts as a
  // change.
  QTest::newRow("desfazer o que outro refez")
      << "b_DesfazerFechamento" << refeita << reaberta << QStringList{"2024/9001", "2024/9003"} << "D";
  QTest::newRow("enviar o que outro refez")
      << "b_EnviarAprovacao" << refeita << reaberta << QStringList{"2024/9001", "2024/9003"} << "D";
  // Only situacao changed, to 'E'; the orders are untouched.
  QTest::newRow("enviar o que outro enviou")
      << "b_EnviarAprovacao"
      << "UPDATE morva_mat.processo_compra SET situacao = 'E' WHERE numero_processo = 801;"
      << "As Ordens de Compra deste processo já foram enviadas para aprovação por outro usuário! Por favor, saia e "
         "entre novamente neste Processo de Compra para Atualizar sua tela! "
      << QStringList{"2024/9001", "2024/9002"} << "E";
}

void TestDialogosFechamento::fechamentoAlteradoPorOutroUsuario() {
  QFETCH(QString, botao);
  QFETCH(QString, outraSessao);
  QFETCH(QString, mensagem);
  QFETCH(QStringList, ordens);
  QFETCH(QString, situacao);
  SESSAO_COMPRADOR(s);
  s.db.exec(sqlProcessoFechado(kProcesso) + sqlOrdem(kProcesso, 1, 9001, "90.92", "100.01") +
            sqlOrdem(kProcesso, 2, 9002, "1200", "1320"));
  AuditoriaLigada auditoria;
  ScriptedDialogService dialogs;
  dialogs.answer(QMessageBox::Yes);
  Detalhe detalhe;
  QVERIFY(detalhe.registro.abre(kProcesso));
  TF_CotacaoCompraDetalheFechamento f(detalhe.contexto());
  f.PreencheOrdens({"2024/9001", "2024/9002"});
  f.show();
  // Runs after the screen was filled and before the click, which is the gap the command must
  // notice.
  s.db.exec(outraSessao);
  ctl<QToolButton>(&f, QByteArray(botao.toLatin1()).constData())->click();

  // The first message is the confirmation answered Yes; the second is the error.
  QCOMPARE(dialogs.messageTexts().size(), 2);
  QCOMPARE(dialogs.messageTexts().at(1), mensagem);
  QCOMPARE(dialogs.last().kind, morva::ui::MessageKind::Error);
  QVERIFY(f.isVisible());
  QCOMPARE(ordensNoBanco(s.db), ordens);
  QCOMPARE(situacaoProcesso(s.db), situacao);
  // The record keeps its old label even where the database now holds 'E'.
  QCOMPARE(detalhe.situacao(), QStringLiteral("Pendente"));
  QCOMPARE(detalhe.recargas, 0);
  QCOMPARE(detalhe.desfeitos, 0);
  // No audit row is written although auditing is on, so the command stopped before writing.
  QCOMPARE(s.db.scalar(QStringLiteral("SELECT COUNT(*) FROM morva.log_morva")).toInt(), 0);
  // The process is not left locked: another session can still write it.
  s.db.exec(QStringLiteral("SET lock_timeout = '2s'; UPDATE morva_mat.processo_compra SET descricao = 'LIVRE'"
                           " WHERE numero_processo = 801;"));
}

// Without installments, changing due dates only informs and opens no condition dialog.
void TestDialogosFechamento::alterarVencimentosSemParcelas() {
  SESSAO_COMPRADOR(s);
  // Deletes every installment, leaving order 9001 with none.
  s.db.exec(sqlProcessoFechado(kProcesso) + sqlOrdem(kProcesso, 1, 9001, "100", "110") +
            QStringLiteral("DELETE FROM morva_mat.pagamento_compra;"));
  ScriptedDialogService dialogs;
  Detalhe detalhe;
  QVERIFY(detalhe.registro.abre(kProcesso));
  TF_CotacaoCompraDetalheFechamento f(detalhe.contexto());
  f.PreencheOrdens({"2024/9001"});
  f.show();
  ModalDriver driver;
  ctl<QToolButton>(&f, "b_AlterarVencimentos")->click();
  // The condition dialog was shown zero times.
  QCOMPARE(driver.shown(QStringLiteral("TF_CotacaoCompraDetalheFechamentoCondicao")), 0);
  QCOMPARE(dialogs.messageTexts(),
           QStringList({"Atenção! Não existem Parcelas cadastradas para a Condição de Pagamento informada. Por favor, "
                        "verifique!"}));
  QCOMPARE(dialogs.last().kind, morva::ui::MessageKind::Information);
}

// The installment of order 9001 is due on 22/04/2024, which is the expected
// date (delivery 21/03 + 30 days = Saturday 20/04, moved to Monday 22/04);
// the average of its days is 30. A new day is checked against the company's
// tolerance; an accepted one is moved to a valid due date and written at
// once; only the amount, or the time of the same day, skips the check.
void TestDialogosFechamento::toleranciaDoVencimento_data() {
  QTest::addColumn<QString>("tipo");
  QTest::addColumn<double>("valor");
  QTest::addColumn<QString>("vencimento");
  QTest::addColumn<QString>("parcela");
  QTest::addColumn<QString>("aviso");
  QTest::addColumn<QString>("gravado");  // due date|amount in the database afterwards
  const QString aviso = QStringLiteral(
      "Atenção! O prazo médio dos vencimentos ultrapassou o limite de dias de tolerância parametrizado (");
  // 'P' 10 of an average of 30 days allows 3 days; 25/04 is 3 days after the expected 22/04, so it
  // is accepted and written at once.
  QTest::newRow("10 % de 30 dias: 3 dias") << "P" << 10.0 << "25/04/2024" << "" << "" << "2024-04-25|110";
  // 26/04 is 4 days after, past the 3 allowed, so the dialog warns, stays open and the database
  // keeps 22/04.
  QTest::newRow("10 % de 30 dias: 4 dias não")
      << "P" << 10.0 << "26/04/2024" << "" << aviso + "10 %) nos parâmetros de Compra." << "2024-04-22|110";
  // Earlier dates are checked too: 18/04 is 4 days before 22/04, beyond 3 days.
  QTest::newRow("3 dias: 4 não") << "D" << 3.0 << "18/04/2024" << "" << aviso + "3 dias) nos parâmetros de Compra."
                                 << "2024-04-22|110";
  // 27/04 is 5 days after and within the 5 allowed, but it is a Saturday, so Monday 29/04 is
  // written.
  QTest::newRow("sábado vai para segunda") << "D" << 5.0 << "27/04/2024" << "" << "" << "2024-04-29|110";
  // Only the amount changes, typed as 100,5 and stored as 100.5; the date stays, so zero tolerance
  // raises nothing.
  QTest::newRow("só o valor, sem tolerância") << "D" << 0.0 << "" << "100,5" << "" << "2024-04-22|100.5";
  // The same day at 10:30 passes with zero tolerance and keeps its time; the check query prints a
  // time only when it isn't midnight.
  QTest::newRow("outra hora do mesmo dia") << "D" << 0.0 << "22/04/2024 10:30" << "" << ""
                                           << "2024-04-22 10:30|110";
}

void TestDialogosFechamento::toleranciaDoVencimento() {
  QFETCH(QString, tipo);
  QFETCH(double, valor);
  QFETCH(QString, vencimento);
  QFETCH(QString, parcela);
  QFETCH(QString, aviso);
  QFETCH(QString, gravado);
  SESSAO_COMPRADOR(s);
  s.db.exec(sqlProcessoFechado(kProcesso) + sqlOrdem(kProcesso, 1, 9001, "100", "110"));
  ScriptedDialogService dialogs;
  Detalhe detalhe;
  // Set before contexto is built; the dialog reads them through the callbacks.
  detalhe.tipoTolerancia = tipo;
  detalhe.valorTolerancia = valor;
  QVERIFY(detalhe.registro.abre(kProcesso));
  TF_CotacaoCompraDetalheFechamento f(detalhe.contexto());
  f.PreencheOrdens({"2024/9001"});
  f.show();

  ModalDriver driver;
  bool abertoAposGravar = false;
  QString descricao;
  // Runs when the condition dialog opens modally: it reads the description, types the row's
  // values, saves, and records whether the dialog stayed open.
  driver.expect("TF_CotacaoCompraDetalheFechamentoCondicao", [&](QWidget* w) {
    descricao = ctl<TDBEdit>(w, "edtDescricao")->text();
    const auto digita = [&](const char* nome, const QString& t) {
      // An empty value leaves the field as loaded, so a row can change only the date or only the
      // amount.
      if (t.isEmpty()) return;
      auto* e = ctl<TDBEdit>(w, nome);
      e->selectAll();
      QTest::keyClicks(e, t);
      e->UpdateRecord();  // leaving the field
    };
    digita("edtVencimento", vencimento);
    digita("edtValorParcela", parcela);
    // Saving runs the tolerance check; when the check refuses, the dialog stays visible.
    ctl<QToolButton>(w, "B_Grava")->click();
    abertoAposGravar = w->isVisible();
  });
  ctl<QToolButton>(&f, "b_AlterarVencimentos")->click();
  // The expected condition dialog was shown and handled.
  QCOMPARE(driver.pending(), 0);
  // The greatest condition among all the process's participants, not only this supplier's.
  QCOMPARE(descricao, QStringLiteral("30/60 DIAS"));
  // The dialog stays open after saving exactly when a warning is expected.
  QCOMPARE(abertoAposGravar, !aviso.isEmpty());
  if (aviso.isEmpty()) {
    QVERIFY(dialogs.dialogs().isEmpty());
  } else {
    QCOMPARE(dialogs.messageTexts().first(), aviso);
    QCOMPARE(dialogs.dialogs().first().kind, morva::ui::MessageKind::Warning);
  }
  // Exactly one installment must remain, with its date and amount in the 'gravado' form.
  QCOMPARE(s.db.rows(QStringLiteral("SELECT TO_CHAR(data_vencimento, CASE WHEN CAST(data_vencimento AS time) = '00:00'"
                                    " THEN 'YYYY-MM-DD' ELSE 'YYYY-MM-DD HH24:MI' END), valor_parcela"
                                    " FROM morva_mat.pagamento_compra WHERE numero_processo = 801")),
           QStringList({gravado}));
}

// Generates main, which runs every private slot, each _data slot's rows included.
QTEST_MAIN(TestDialogosFechamento)
#include "test_dialogos_fechamento.moc"
