// The winner dialog, its justification dialog and the justification dialog,
// driven as a buyer drives them, on the reference database: quantities
// written at once, ticks kept until OK, the winners and justifications
// stored together, the checks and their messages, the audit entries.
#include <QAbstractItemModel>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include "platform/ui/grid/GridAdapter.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "quotation/dialogs/TF_CotacaoCompraDetalheJustificativa.h"
#include "quotation/dialogs/TF_CotacaoCompraDetalheVencedores.h"
#include "quotation/dialogs/TF_CotacaoCompraDetalheVencedoresJustificativa.h"
#include "tests/common/ModalDriver.h"
#include "tests/quotation/dialogs/DialogosFixture.h"

using morva::test::AuditoriaLigada;
using morva::test::ModalDriver;
using morva::test::RegistroCotacao;
using morva::ui::testing::ScriptedDialogService;

namespace {

// The process number seeded by sqlProcessoComVencedor and used as the filter of every query below,
// so rows of other processes never count.
constexpr int kProcesso = 701;

template <class T>
T* ctl(QWidget* w, const char* nome) {
  // A missing child aborts the whole run with qFatal naming the type and object name, so a renamed
  // control fails loudly instead of dereferencing null.
  T* c = w->findChild<T*>(QLatin1String(nome));
  if (!c) qFatal("no %s named %s", T::staticMetaObject.className(), nome);
  return c;
}

// Supplier -> "vencedor|quantidade|justificativa" of material 99101 in the test process.
QStringList propostas(const morva::test::TestDatabase& db) {
  // Each row is compared as pipe-joined columns, e.g. "99001|0|4|<sem>". COALESCE turns a null
  // justification into "<sem>" so its absence is visible, and ORDER BY f.ordem keeps the suppliers
  // in the order the grid shows them.
  return db.rows(QStringLiteral(
      "SELECT f.codigo_fornecedor, m.vencedor, m.quantidade, COALESCE(m.justificativa_quantidade, '<sem>')"
      "  FROM morva_mat.cotacao_compra_material m JOIN morva_mat.cotacao_compra_fornecedor f"
      "    ON f.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor"
      "  JOIN morva_mat.cotacao_compra c ON c.id_cotacao_compra = f.id_cotacao_compra"
      " WHERE c.numero_processo = %1 AND m.codigo_material = 99101 ORDER BY f.ordem")
                     .arg(kProcesso));
}

// The change-log notes of the test process's proposal rows.
QStringList notasDoLog(const morva::test::TestDatabase& db, bool distintas) {
  // Only VENCEDOR entries are read. distintas adds DISTINCT, so a test can expect one note even
  // when the same text was logged for several proposals.
  return db.rows(QStringLiteral(
      "SELECT %1 l.observacao FROM morva_mat.cotacao_compra_material_log l"
      "  JOIN morva_mat.cotacao_compra_material m ON m.id_cotacao_compra_material = l.id_cotacao_compra_material"
      "  JOIN morva_mat.cotacao_compra_fornecedor f ON f.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor"
      "  JOIN morva_mat.cotacao_compra c ON c.id_cotacao_compra = f.id_cotacao_compra"
      " WHERE c.numero_processo = %2 AND l.nome_campo = 'VENCEDOR'")
                     .arg(distintas ? QStringLiteral("DISTINCT") : QString())
                     .arg(kProcesso));
}

QStringList auditoria(const morva::test::TestDatabase& db) {
  // The whole audit table is read, with no process filter, so any entry written during setup would
  // also show. Ordering by data and then observacao keeps the list stable.
  return db.rows(QStringLiteral("SELECT form, action, observacao FROM morva.log_morva ORDER BY data, observacao"));
}

// The model index of a column of the winner grid.
QModelIndex celula(QTableView* v, int row, const char* campo) {
  // The grid column is found through the GridAdapter that drives this view. If no adapter matches,
  // col stays -1, the index is invalid, and the setData calls that use it return false and fail
  // their QVERIFY.
  int col = -1;
  for (auto* a : v->window()->findChildren<morva::ui::GridAdapter*>())
    if (a->view() == v) col = a->columnIndex(QLatin1String(campo));
  return v->model()->index(row, col);
}

}  // namespace

class TestDialogosVencedores : public QObject {
  Q_OBJECT
private slots:
  void quantidadesGravadasNaHoraEMarcasSoNoOK_data();
  void quantidadesGravadasNaHoraEMarcasSoNoOK();
  void cancelarMantemQuantidadesESemVencedores();
  void justificativaDeVencedor_data();
  void justificativaDeVencedor();
  void naoMudarVencedorRecarregaSemGravar();
  void justificativaDeQuantidade_data();
  void justificativaDeQuantidade();
};

// The buyer changes two quantities (each written as soon as he leaves the
// row), ticks supplier 99001 besides the winner 99002 (nothing written) and
// presses OK: with 4 + 6 = the requested 10 only the winners' justification
// is asked, with 4 + 7 the quantity one too, without "&Cancela". Empty texts
// are refused in order; then the winners and the quantity justification are
// stored, and the audit names the winners before and after.
void TestDialogosVencedores::quantidadesGravadasNaHoraEMarcasSoNoOK_data() {
  // qtde2 is the quantity typed for 99002. With 4 on the first row, the sum is the requested 10
  // for 6.0 and 11 for 7.0.
  QTest::addColumn<double>("qtde2");
  QTest::addColumn<bool>("exigeQuantidade");
  QTest::newRow("soma igual a solicitada") << 6.0 << false;
  QTest::newRow("uma unidade a mais") << 7.0 << true;
}

void TestDialogosVencedores::quantidadesGravadasNaHoraEMarcasSoNoOK() {
  QFETCH(double, qtde2);
  QFETCH(bool, exigeQuantidade);
  SESSAO_COMPRADOR(s);
  s.db.exec(morva::test::sqlProcessoComVencedor(kProcesso));
  AuditoriaLigada auditoria_;
  ScriptedDialogService dialogs;
  RegistroCotacao registro;
  QVERIFY(registro.abre(kProcesso));
  // Counter handed to contextoMaterial. The tests read it as the number of times the dialog had
  // the material list reloaded.
  int recargas = 0;
  const auto contexto = morva::test::contextoMaterial(s.db, registro, &recargas);
  QCOMPARE(contexto.vencedor, 2);

  TF_CotacaoCompraDetalheVencedores d(contexto);
  // The flag is set before show. After a successful OK both vencedor and quantidade are expected
  // to be cleared.
  d.vencedor = true;
  d.show();
  auto* grade = ctl<QTableView>(&d, "cxGridVencedores");
  QCOMPARE(grade->model()->rowCount(), 3);
  // Three proposals are listed, and row 1 is the current winner 99002.
  QCOMPARE(celula(grade, 1, "NOME_FANTASIA").data().toString(), QStringLiteral("FORNECEDOR TESTE 99002"));

  QVERIFY(grade->model()->setData(celula(grade, 0, "QUANTIDADE"), 4.0, Qt::EditRole));
  grade->setCurrentIndex(celula(grade, 1, "QUANTIDADE"));  // leaving the row posts it
  // The new quantity of 99001 is stored while its winner flag is still 0.
  QCOMPARE(propostas(s.db).at(0), QStringLiteral("99001|0|4|<sem>"));
  QVERIFY(grade->model()->setData(celula(grade, 1, "QUANTIDADE"), qtde2, Qt::EditRole));
  QVERIFY(grade->model()->setData(celula(grade, 0, "VENCEDOR"), Qt::Checked, Qt::CheckStateRole));
  // The tick is kept in the dialog; the quantity of the row left is written.
  QCOMPARE(propostas(s.db), QStringList({"99001|0|4|<sem>", QStringLiteral("99002|1|%1|<sem>").arg(qtde2),
                                         "99003|0|10|<sem>"}));

  ModalDriver driver;
  // These start opposite to the expected values, so the later comparisons fail if the callback
  // never ran.
  bool quantidadeVisivel = !exigeQuantidade, cancelaVisivel = exigeQuantidade;
  int altura = 0;
  // The callback runs when the modal justification window opens from the winner dialog's OK. It
  // answers the checks in order and must leave the window closed.
  driver.expect("TF_CotacaoCompraDetalheVencedoresJustificativa", [&](QWidget* w) {
    quantidadeVisivel = ctl<QGroupBox>(w, "GroupBoxQuantidade")->isVisible();
    cancelaVisivel = ctl<QToolButton>(w, "B_Cancela")->isVisible();
    QVERIFY(ctl<QGroupBox>(w, "GroupBoxVencedor")->isVisible());
    altura = w->height();
    auto* ok = ctl<QToolButton>(w, "B_OK");
    // Text made only of blanks counts as empty: OK shows the winners' message and the window stays
    // open.
    ctl<QPlainTextEdit>(w, "MemoVencedor")->setPlainText(QStringLiteral("   "));
    ok->click();
    QVERIFY(w->isVisible());
    ctl<QPlainTextEdit>(w, "MemoVencedor")->setPlainText(QStringLiteral(" dividir a compra entre dois "));
    // With the quantity group shown, a filled winners memo is not enough. OK is refused again
    // until MemoQuantidade also has text.
    if (exigeQuantidade) {
      ok->click();
      QVERIFY(w->isVisible());
      ctl<QPlainTextEdit>(w, "MemoQuantidade")->setPlainText(QStringLiteral("lote mínimo do fornecedor"));
    }
    ok->click();
    QVERIFY(!w->isVisible());
  });
  ctl<QToolButton>(&d, "B_OK")->click();
  // No expected modal left unseen and none left open; the winner dialog closes along with it.
  QCOMPARE(driver.pending(), 0);
  QCOMPARE(driver.leftOpen(), 0);
  QVERIFY(!d.isVisible());

  // ScriptedDialogService records every message in order: the winners' one from the blank memo,
  // then the quantity one only when 4 + qtde2 exceeds 10.
  QStringList esperadas{"É necessário informar a justificativa por adicionar/remover vencedores no Processo de Compra!"};
  if (exigeQuantidade)
    esperadas << "É necessário informar a justificativa por informar quantidade maior que a solicitada!";
  QCOMPARE(dialogs.messageTexts(), esperadas);
  QCOMPARE(quantidadeVisivel, exigeQuantidade);
  QCOMPARE(cancelaVisivel, !exigeQuantidade);
  // The justification window is 228 high with the quantity group shown and 150 without it.
  QCOMPARE(altura, exigeQuantidade ? 228 : 150);

  // When a quantity justification is required, it is stored on both winners. 99003 stays untouched
  // either way.
  const QString justificada = exigeQuantidade ? QStringLiteral("lote mínimo do fornecedor") : QStringLiteral("<sem>");
  QCOMPARE(propostas(s.db), QStringList({QStringLiteral("99001|1|4|%1").arg(justificada),
                                         QStringLiteral("99002|1|%1|%2").arg(qtde2).arg(justificada),
                                         "99003|0|10|<sem>"}));
  // One VENCEDOR note only, since only 99001's flag changed, stored with its surrounding blanks.
  QCOMPARE(notasDoLog(s.db, false), QStringList({" dividir a compra entre dois "}));
  // The audit lists the previous winners and then the current ones, each current code followed by
  // ", ", so the text ends in ", )".
  QCOMPARE(auditoria(s.db),
           QStringList({"F_CotacaoCompraDetalheVencedoresJustificativa|UPDATE|(Alteração) Adicionado/Removido Vencedor "
                        "no Processo de Compra: 2024/701 (Material: 99101 - Vencedor(es) Anterior(es): 99002 - "
                        "Vencedores Atuais: 99001, 99002, )"}));
  // Saving asks for exactly one reload.
  QCOMPARE(recargas, 1);
  QVERIFY(!d.vencedor);
  QVERIFY(!d.quantidade);
}

// "&Cancela" only closes: a quantity already posted stays, winners do not change.
void TestDialogosVencedores::cancelarMantemQuantidadesESemVencedores() {
  SESSAO_COMPRADOR(s);
  s.db.exec(morva::test::sqlProcessoComVencedor(kProcesso));
  ScriptedDialogService dialogs;
  RegistroCotacao registro;
  QVERIFY(registro.abre(kProcesso));
  int recargas = 0;
  TF_CotacaoCompraDetalheVencedores d(morva::test::contextoMaterial(s.db, registro, &recargas));
  d.vencedor = true;
  d.show();
  auto* grade = ctl<QTableView>(&d, "cxGridVencedores");
  // 99003 is ticked and given quantity 3. Moving to row 0 posts the quantity, while the tick stays
  // only in the dialog.
  QVERIFY(grade->model()->setData(celula(grade, 2, "VENCEDOR"), Qt::Checked, Qt::CheckStateRole));
  QVERIFY(grade->model()->setData(celula(grade, 2, "QUANTIDADE"), 3.0, Qt::EditRole));
  grade->setCurrentIndex(celula(grade, 0, "QUANTIDADE"));
  ctl<QToolButton>(&d, "B_Cancela")->click();
  QVERIFY(!d.isVisible());
  // After cancelling, the posted 3 remains and 99002 is still the only winner. There is no reload
  // and no message or question.
  QCOMPARE(propostas(s.db), QStringList({"99001|0|10|<sem>", "99002|1|10|<sem>", "99003|0|3|<sem>"}));
  QCOMPARE(recargas, 0);
  QVERIFY(dialogs.dialogs().isEmpty());
}

// Winner mode: 14 characters between blanks are refused with "minimo"
// (without accent), 15 change the winner to 99003 with the text as typed in
// the change log and an audit entry naming the winner before and after.
void TestDialogosVencedores::justificativaDeVencedor_data() {
  QTest::addColumn<QString>("texto");
  QTest::addColumn<QString>("mensagem");
  // Blanks alone count as empty, and the length is counted without the surrounding blanks: 14
  // letters are refused, 15 accepted.
  QTest::newRow("vazia") << "    " << "É necessário informar a justificativa!";
  QTest::newRow("14 caracteres") << "  abcdefghijklmn  " << "A justificativa deve ter no minimo 15 caracteres";
  QTest::newRow("15 caracteres") << "  abcdefghijklmno  " << "";
}

void TestDialogosVencedores::justificativaDeVencedor() {
  QFETCH(QString, texto);
  QFETCH(QString, mensagem);
  SESSAO_COMPRADOR(s);
  s.db.exec(morva::test::sqlProcessoComVencedor(kProcesso));
  AuditoriaLigada auditoria_;
  ScriptedDialogService dialogs;
  // Every question is answered Yes, so the change confirmation passes and the text check decides
  // the row.
  dialogs.answer(QMessageBox::Yes);
  RegistroCotacao registro;
  QVERIFY(registro.abre(kProcesso));
  int recargas = 0;
  const auto contexto = morva::test::contextoMaterial(s.db, registro, &recargas);
  TF_CotacaoCompraDetalheJustificativa d(contexto);
  // participantes[2] is supplier 99003, the proposal meant to become the winner.
  d.QueryFornecedor = contexto.participantes[2];
  d.show();
  QCOMPARE(ctl<QLabel>(&d, "lblJustificativa")->text(),
           QStringLiteral("Digite a justificativa para mudar o vencedor da proposta de compra"));
  ctl<QPlainTextEdit>(&d, "MemoJustificativa")->setPlainText(texto);
  ctl<QToolButton>(&d, "B_OK")->click();

  // The confirmation question comes first in every row, before the text is checked.
  QCOMPARE(dialogs.messageTexts().first(), QStringLiteral("Deseja mudar o vencedor do material MATERIAL TESTE 099101 ?"));
  if (!mensagem.isEmpty()) {
    QCOMPARE(dialogs.messageTexts().mid(1), QStringList({mensagem}));
    QVERIFY(d.isVisible());
    // On a refusal the flag stays false, nothing is written, no audit is made and no reload
    // happens.
    QVERIFY(!d.v_informouJustificativa);
    QCOMPARE(recargas, 0);
    QCOMPARE(propostas(s.db), QStringList({"99001|0|10|<sem>", "99002|1|10|<sem>", "99003|0|10|<sem>"}));
    QVERIFY(auditoria(s.db).isEmpty());
    return;
  }
  QCOMPARE(dialogs.messageTexts().size(), 1);
  QVERIFY(!d.isVisible());
  QVERIFY(d.v_informouJustificativa);
  QCOMPARE(recargas, 1);
  QCOMPARE(propostas(s.db), QStringList({"99001|0|10|<sem>", "99002|0|10|<sem>", "99003|1|10|<sem>"}));
  // Both changed proposals, 99002 and 99003, carry the same note, as typed with its blanks, so
  // DISTINCT leaves one row.
  QCOMPARE(notasDoLog(s.db, true), QStringList({texto}));
  QCOMPARE(auditoria(s.db),
           QStringList({"F_CotacaoCompraDetalheJustificativa|UPDATE|(Alteração) Alterado o Vencedor do Processo de "
                        "Compra: 2024/701 (Material: 99101 - Vencedor Anterior: 99002 - Vencedor Atual: 99003)"}));
}

// Answering No still reloads the material list and ends the dialog, writing nothing.
void TestDialogosVencedores::naoMudarVencedorRecarregaSemGravar() {
  SESSAO_COMPRADOR(s);
  s.db.exec(morva::test::sqlProcessoComVencedor(kProcesso));
  AuditoriaLigada auditoria_;
  ScriptedDialogService dialogs;
  // Answering No to the confirmation question.
  dialogs.answer(QMessageBox::No);
  RegistroCotacao registro;
  QVERIFY(registro.abre(kProcesso));
  int recargas = 0;
  const auto contexto = morva::test::contextoMaterial(s.db, registro, &recargas);
  TF_CotacaoCompraDetalheJustificativa d(contexto);
  d.QueryFornecedor = contexto.participantes[0];
  d.show();
  ctl<QPlainTextEdit>(&d, "MemoJustificativa")->setPlainText(QStringLiteral("preço melhor no frete"));
  ctl<QToolButton>(&d, "B_OK")->click();
  QVERIFY(!d.isVisible());
  QCOMPARE(recargas, 1);
  // The flag is set and the list reloaded even though No leaves every table as it was.
  QVERIFY(d.v_informouJustificativa);
  QCOMPARE(propostas(s.db), QStringList({"99001|0|10|<sem>", "99002|1|10|<sem>", "99003|0|10|<sem>"}));
  QVERIFY(notasDoLog(s.db, false).isEmpty());
  QVERIFY(auditoria(s.db).isEmpty());
}

// Quantity mode: 14 characters between blanks are refused with "mínimo"
// (with accent) and the dialog stays; 15 are stored as typed, blanks
// included, with today's date and the user. Editing a stored justification
// asks nothing; otherwise the buyer confirms first, and No stores nothing.
void TestDialogosVencedores::justificativaDeQuantidade_data() {
  QTest::addColumn<bool>("alteracao");
  QTest::addColumn<QString>("resposta");  // "" none asked, "S" Yes, "N" No
  QTest::addColumn<QString>("texto");
  QTest::addColumn<QString>("erro");
  QTest::addColumn<bool>("grava");
  // A refused text keeps the window open with the error as the last message. With alteracao false,
  // a question comes before anything is stored.
  QTest::newRow("14 caracteres") << true << "" << " abcdefghijklmn " << "A justificativa deve ter no mínimo 15 caracteres"
                                 << false;
  QTest::newRow("vazia") << true << "" << "" << "É necessário informar a justificativa!" << false;
  QTest::newRow("15 caracteres, alteração") << true << "" << " abcdefghijklmno " << "" << true;
  QTest::newRow("15 caracteres, confirmada") << false << "S" << "  abcdefghijklmno" << "" << true;
  QTest::newRow("não confirmada") << false << "N" << " abcdefghijklmno " << "" << false;
}

void TestDialogosVencedores::justificativaDeQuantidade() {
  QFETCH(bool, alteracao);
  QFETCH(QString, resposta);
  QFETCH(QString, texto);
  QFETCH(QString, erro);
  QFETCH(bool, grava);
  SESSAO_COMPRADOR(s);
  s.db.exec(morva::test::sqlProcessoComVencedor(kProcesso));
  ScriptedDialogService dialogs;
  // An answer is queued only for rows where a question is expected.
  if (!resposta.isEmpty()) dialogs.answer(resposta == u"S" ? QMessageBox::Yes : QMessageBox::No);
  RegistroCotacao registro;
  QVERIFY(registro.abre(kProcesso));
  int recargas = 0;
  const auto contexto = morva::test::contextoMaterial(s.db, registro, &recargas);
  TF_CotacaoCompraDetalheJustificativa d(contexto);
  d.QueryFornecedor = contexto.participantes[2];
  // With vencedor false the dialog works in quantity mode, as the label checked after show
  // confirms.
  d.vencedor = false;
  d.alteracaoJustificativa = alteracao;
  // The earlier justification is preloaded and read back unchanged before the test types over it.
  d.setJustificativa(QStringLiteral("texto anterior"));
  d.show();
  QCOMPARE(ctl<QLabel>(&d, "lblJustificativa")->text(),
           QStringLiteral("Digite a justificativa para informar quantidade diferente da solicitada"));
  QCOMPARE(d.justificativa(), QStringLiteral("texto anterior"));
  ctl<QPlainTextEdit>(&d, "MemoJustificativa")->setPlainText(texto);
  ctl<QToolButton>(&d, "B_OK")->click();

  QStringList mensagens;
  if (!resposta.isEmpty())
    mensagens << "Deseja realmente informar uma quantidade diferente da solicitada do material MATERIAL TESTE 099101 ?";
  if (!erro.isEmpty()) mensagens << erro;
  QCOMPARE(dialogs.messageTexts(), mensagens);
  QCOMPARE(d.isVisible(), !erro.isEmpty());
  QCOMPARE(d.v_informouJustificativa, grava);
  // Reads 99003's stored justification, whether its date equals today ("true"), and its user, with
  // "<sem>" for each null column.
  const QStringList linha = s.db.rows(QStringLiteral(
      "SELECT COALESCE(m.justificativa_quantidade, '<sem>'), COALESCE(CAST(m.data_justificativa_qtd = CURRENT_DATE AS"
      " text), '<sem>'), COALESCE(m.usuario_justificativa_qtd, '<sem>') FROM morva_mat.cotacao_compra_material m"
      " JOIN morva_mat.cotacao_compra_fornecedor f ON f.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor"
      " WHERE f.codigo_fornecedor = 99003 AND m.codigo_material = 99101"));
  // A stored text keeps its blanks, is dated today and belongs to COMPRADOR1.
  QCOMPARE(linha, QStringList({grava ? texto + QStringLiteral("|true|COMPRADOR1") : QStringLiteral("<sem>|<sem>|<sem>")}));
  // Quantity mode touches only 99003's proposal and never asks for a reload.
  QCOMPARE(propostas(s.db).at(0), QStringLiteral("99001|0|10|<sem>"));
  QCOMPARE(recargas, 0);
}

QTEST_MAIN(TestDialogosVencedores)
#include "test_dialogos_vencedores.moc"
