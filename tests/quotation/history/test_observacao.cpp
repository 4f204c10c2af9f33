// The observations dialog of a participant, opened from the quotation detail
// on a fresh copy of the demo database as the buyer COMPRADOR1: its change
// log (written by the database when proposal rows change), the notes on it,
// the proposal observation and the printed report read back from its PDF.
#include <QAbstractButton>
#include <QAction>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "framework/printing/TF_Preview.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "quotation/detail/MaterialPivot.h"
#include "quotation/history/TF_CotacaoCompraObservacao.h"
#include "tests/quotation/history/HistoricoFixture.h"

using morva::db::Query;
using morva::test::controle;
using morva::test::espremido;
using morva::test::GanchosHistorico;
using morva::test::linhasDaGrade;
using morva::test::ListaProcessos;
using morva::test::quandoAberto;
using morva::test::quandoEmExecucao;
using morva::ui::testing::ScriptedDialogService;

namespace {

constexpr int kProcesso = 1701;

// 28 numbered words of 11 characters, 308 characters in all.
QString notaLonga() {
  QStringList palavras;
  for (int i = 1; i <= 28; ++i) palavras << QStringLiteral("anotacao%1").arg(i, 2, 10, QLatin1Char('0'));
  return palavras.join(u' ');
}

// Process 1701: materials 99101 (10) and 99102 (5); supplier 99001 open in
// slot 1, 99002 closed in slot 2. Three log rows on 99001's proposal, one
// with a note longer than the grid shows, recorded by the web portal and by
// COMPRADOR2; the participants' observations.
QString fixture() {
  using namespace morva::test;
  return sqlProcesso(kProcesso) + sqlSolicitacao(kProcesso, 17011, 1, 10) + sqlSolicitacao(kProcesso, 17012, 2, 5) +
         sqlParticipante(kProcesso, 1, 1) + sqlParticipante(kProcesso, 2, 2, 1, 1) +
         QStringLiteral(
             "ALTER TABLE morva_mat.cotacao_compra_material_log DISABLE TRIGGER tg_cotacao_compra_material_log_usuario;"
             "INSERT INTO morva_mat.cotacao_compra_material_log (id_cotacao_compra_material, data_alteracao, usuario,"
             "  nome_campo, valor_anterior, valor_atual, observacao)"
             " SELECT m.id_cotacao_compra_material, CAST(l.quando AS timestamp), l.usuario, l.campo, l.antes, l.depois,"
             "        l.nota"
             "   FROM (VALUES (99101, '2024-03-11 09:00', 'MORVA_WEB', 'VALOR_UNITARIO', '0', '4.5', '%1'),"
             "                (99101, '2024-03-12 10:30', 'COMPRADOR2', 'MARCA', NULL, 'SKF', 'marca pedida'),"
             "                (99102, '2024-03-11 08:00', 'COMPRADOR2', 'PRAZO_ENTREGA', '0', '7', NULL))"
             "        AS l (material, quando, usuario, campo, antes, depois, nota)"
             "   JOIN morva_mat.cotacao_compra_fornecedor f ON f.codigo_fornecedor = 99001"
             "   JOIN morva_mat.cotacao_compra c ON c.id_cotacao_compra = f.id_cotacao_compra AND c.numero_processo = %2"
             "   JOIN morva_mat.cotacao_compra_material m"
             "     ON m.id_cotacao_compra_fornecedor = f.id_cotacao_compra_fornecedor AND m.codigo_material = l.material;"
             "ALTER TABLE morva_mat.cotacao_compra_material_log ENABLE TRIGGER tg_cotacao_compra_material_log_usuario;"
             "UPDATE morva_mat.cotacao_compra_fornecedor SET observacao = 'ENTREGA EM DUAS PARCELAS',"
             "  observacao_fornecedor = 'FRETE POR CONTA DO CLIENTE' WHERE codigo_fornecedor = 99001;"
             "UPDATE morva_mat.cotacao_compra_fornecedor SET observacao_fornecedor = 'PROPOSTA FECHADA'"
             " WHERE codigo_fornecedor = 99002;")
             .arg(notaLonga())
             .arg(kProcesso);
}

QString sqlNotas() {
  return QStringLiteral(
             "SELECT l.nome_campo, COALESCE(l.observacao, '<sem>') FROM morva_mat.cotacao_compra_material_log l"
             "  JOIN morva_mat.cotacao_compra_material m USING (id_cotacao_compra_material)"
             "  JOIN morva_mat.cotacao_compra_fornecedor f USING (id_cotacao_compra_fornecedor)"
             "  JOIN morva_mat.cotacao_compra c USING (id_cotacao_compra)"
             " WHERE c.numero_processo = %1 AND f.codigo_fornecedor = 99001 ORDER BY l.data_alteracao")
      .arg(kProcesso);
}

// What one opening of the observations dialog showed and printed.
struct Visto {
  bool aberto = false;
  QString titulo;
  QStringList grade;
  QString proposta, fornecedor;
  bool gravaHabilitado = false, propostaSomenteLeitura = false, gradeEditavel = false;
  QString impresso;  // the report's text, when printed
  int paginas = 0;
  bool paisagem = false;
};

// Opens the detail of the test process, runs `passos` on the observations
// dialog of slot n (after reading what it shows) and closes everything.
Visto abreObservacoes(int n, const std::function<void(TF_CotacaoCompraObservacao*, Visto&)>& passos = {}) {
  Visto v;
  ListaProcessos lista;
  if (!lista.vaiPara(kProcesso)) return v;
  TF_CotacaoCompraDetalhe f;
  quandoAberto(&f, [&] {
    quandoEmExecucao<TF_CotacaoCompraObservacao>([&](TF_CotacaoCompraObservacao* d) {
      v.aberto = true;
      v.titulo = d->windowTitle();
      v.grade = linhasDaGrade(controle<QTableView>(d, "cxGridHistorico"));
      v.proposta = controle<QPlainTextEdit>(d, "DBMemo1")->toPlainText();
      v.fornecedor = controle<QPlainTextEdit>(d, "DBMemo2")->toPlainText();
      v.gravaHabilitado = controle<QToolButton>(d, "B_Grava")->isEnabled();
      v.propostaSomenteLeitura = controle<QPlainTextEdit>(d, "DBMemo1")->isReadOnly();
      v.gradeEditavel = controle<QTableView>(d, "cxGridHistorico")->editTriggers() != QAbstractItemView::NoEditTriggers;
      if (passos) passos(d, v);
    });
    f.componenteSlot<QToolButton>(QStringLiteral("btnObservacao"), n)->click();
  });
  f.AlteraRegistro(&lista.q);
  return v;
}

// Prints from the dialog and reads the report back.
void imprime(TF_CotacaoCompraObservacao* d, Visto& v) {
  QTemporaryDir dir;
  quandoEmExecucao<TF_Preview>([&](TF_Preview* p) {
    const QString pdf = dir.filePath(QStringLiteral("observacoes.pdf"));
    p->report()->exportPdf(pdf);
    v.paginas = p->report()->document()->pageCount();
    v.paisagem = p->report()->isLandscape();
    v.impresso = morva::test::textoDoPdf(pdf);
    p->B_SairClick();
  });
  controle<QToolButton>(d, "B_Imprime")->click();
}

}  // namespace

class TestObservacao : public QObject {
  Q_OBJECT
private slots:
  void mostraHistoricoEObservacoes();
  void notaLongaCortadaNaGradeEImpressaInteira();
  void notaEditadaNaGradeGravadaAoSairDaLinha();
  void nenhumaLinhaAcrescentadaOuExcluidaNoBanco();
  void participanteEncerradoSomenteLeituraMasImprime();
  void semHistoricoImprimeAsDuasObservacoes();
  void cotacaoComVencedorImprimeSemGravar();
  void precoDigitadoNoDetalheEntraNoHistorico();
  void observacaoDaPropostaGravada();
};

// The log of slot 1's participant by material name and date, the web portal
// as "Fornecedor"; the memos show the participant's observations.
void TestObservacao::mostraHistoricoEObservacoes() {
  SESSAO_COMPRADOR(s);
  s.db.exec(fixture());
  GanchosHistorico ganchos;
  ScriptedDialogService dialogos;
  const Visto v = abreObservacoes(1);
  QVERIFY(v.aberto);
  QCOMPARE(v.titulo, QStringLiteral("Observações e Histórico - FORNECEDOR TESTE 99001"));
  QCOMPARE(v.grade.size(), 3);
  QVERIFY2(v.grade[0].startsWith(QStringLiteral("MATERIAL TESTE 099101|11/03/2024 09:00|Fornecedor|VALOR_UNITARIO|0|4.5|")),
           qPrintable(v.grade[0]));
  QCOMPARE(v.grade[1], QStringLiteral("MATERIAL TESTE 099101|12/03/2024 10:30|COMPRADOR2|MARCA||SKF|marca pedida"));
  QCOMPARE(v.grade[2], QStringLiteral("MATERIAL TESTE 099102|11/03/2024 08:00|COMPRADOR2|PRAZO_ENTREGA|0|7|"));
  QCOMPARE(v.proposta, QStringLiteral("ENTREGA EM DUAS PARCELAS"));
  QCOMPARE(v.fornecedor, QStringLiteral("FRETE POR CONTA DO CLIENTE"));
  QVERIFY(v.gravaHabilitado);
  QVERIFY(!v.propostaSomenteLeitura);
  QVERIFY(v.gradeEditavel);
  QCOMPARE(dialogos.messageTexts(), QStringList{});
}

// The grid shows the first 250 characters of a note; the report prints it
// whole, in the order history, proposal observation, supplier observation.
void TestObservacao::notaLongaCortadaNaGradeEImpressaInteira() {
  SESSAO_COMPRADOR(s);
  s.db.exec(fixture());
  GanchosHistorico ganchos;
  ScriptedDialogService dialogos;
  const Visto v = abreObservacoes(1, imprime);
  QVERIFY(v.aberto);
  QVERIFY2(v.grade.value(0).endsWith(u'|' + notaLonga().left(250)), qPrintable(v.grade.value(0)));
  QVERIFY(!v.grade.value(0).contains(notaLonga().left(251)));
  QCOMPARE(v.paginas, 1);
  QVERIFY(v.paisagem);
  const QString t = espremido(v.impresso);
  QVERIFY2(t.contains(QStringLiteral("Observações e Histórico do Processo 2024/1701")), qPrintable(t));
  QVERIFY(t.contains(QStringLiteral("Fornecedor: FORNECEDOR TESTE 99001")));
  const qsizetype historico = t.indexOf(QStringLiteral("Histórico Alterações Materiais"));
  const qsizetype proposta = t.indexOf(QStringLiteral("Observações Proposta"));
  const qsizetype fornecedor = t.indexOf(QStringLiteral("Observações Fornecedor"));
  QVERIFY2(historico >= 0 && proposta > historico && fornecedor > proposta, qPrintable(t));
  // Every word of the long note, in its order, inside the history section.
  qsizetype pos = historico;
  for (const QString& palavra : notaLonga().split(u' ')) {
    pos = t.indexOf(palavra, pos);
    QVERIFY2(pos > 0 && pos < proposta, qPrintable(palavra + QStringLiteral(" missing in: ") + t));
  }
  QVERIFY(t.contains(QStringLiteral("11/03/2024 09:00")));
  QVERIFY(t.indexOf(QStringLiteral("ENTREGA EM DUAS PARCELAS"), proposta) > proposta);
  QVERIFY(t.indexOf(QStringLiteral("FRETE POR CONTA DO CLIENTE"), fornecedor) > fornecedor);
  QVERIFY(t.contains(QStringLiteral("Morva - Sistemas Corporativos - RB")));
  QVERIFY(t.contains(QStringLiteral("Pag.: 1")));
  QCOMPARE(dialogos.messageTexts(), QStringList{});
}

// A note typed in the grid is written when the row is left; on the long
// note the text typed replaces what the grid shows and the rest stays.
void TestObservacao::notaEditadaNaGradeGravadaAoSairDaLinha() {
  SESSAO_COMPRADOR(s);
  s.db.exec(fixture());
  GanchosHistorico ganchos;
  ScriptedDialogService dialogos;
  QString depoisDaPrimeira;
  const Visto v = abreObservacoes(1, [&](TF_CotacaoCompraObservacao* d, Visto&) {
    auto* grade = controle<QTableView>(d, "cxGridHistorico");
    const int coluna = grade->model()->columnCount() - 1;
    grade->setFocus();
    grade->setCurrentIndex(grade->model()->index(1, coluna));
    grade->model()->setData(grade->model()->index(1, coluna), QStringLiteral("marca confirmada"), Qt::EditRole);
    grade->setCurrentIndex(grade->model()->index(0, coluna));  // leaving the row posts it
    depoisDaPrimeira = s.db.rows(sqlNotas()).join(u';');
    grade->model()->setData(grade->model()->index(0, coluna), QStringLiteral("NOVO INICIO"), Qt::EditRole);
    controle<QPlainTextEdit>(d, "DBMemo1")->setFocus();  // leaving the grid posts it
  });
  QVERIFY(v.aberto);
  QCOMPARE(depoisDaPrimeira, QStringLiteral("PRAZO_ENTREGA|<sem>;VALOR_UNITARIO|") + notaLonga() +
                                 QStringLiteral(";MARCA|marca confirmada"));
  QCOMPARE(s.db.rows(sqlNotas()), (QStringList{QStringLiteral("PRAZO_ENTREGA|<sem>"),
                                               QStringLiteral("VALOR_UNITARIO|NOVO INICIO") + notaLonga().mid(250),
                                               QStringLiteral("MARCA|marca confirmada")}));
  QCOMPARE(dialogos.messageTexts(), QStringList{});
}

// Insert in the grid, or moving below its last row, adds no row; the grid's
// delete (after its question) takes a row off the list, not off the database.
void TestObservacao::nenhumaLinhaAcrescentadaOuExcluidaNoBanco() {
  SESSAO_COMPRADOR(s);
  s.db.exec(fixture());
  GanchosHistorico ganchos;
  ScriptedDialogService dialogos;
  dialogos.answer(QMessageBox::Yes);
  int depoisDoInsert = -1, depoisDaExclusao = -1;
  const Visto v = abreObservacoes(1, [&](TF_CotacaoCompraObservacao* d, Visto&) {
    auto* grade = controle<QTableView>(d, "cxGridHistorico");
    QVERIFY(morva::test::ModalDriver::activate(d));
    grade->setFocus();
    grade->setCurrentIndex(grade->model()->index(2, 0));
    QTest::keyClick(grade, Qt::Key_Insert);
    QTest::keyClick(grade, Qt::Key_Down);
    depoisDoInsert = grade->model()->rowCount();
    grade->setCurrentIndex(grade->model()->index(0, 0));
    QTest::keyClick(grade, Qt::Key_Delete, Qt::ControlModifier);
    depoisDaExclusao = grade->model()->rowCount();
  });
  QVERIFY(v.aberto);
  QCOMPARE(depoisDoInsert, 3);
  QCOMPARE(depoisDaExclusao, 2);
  QCOMPARE(dialogos.messageTexts(), QStringList{QStringLiteral("Deseja excluir registro?")});
  QCOMPARE(s.db.rows(sqlNotas()).size(), 3);
  // The next opening lists it again.
  const Visto outra = abreObservacoes(1);
  QCOMPARE(outra.grade.size(), 3);
}

// A closed participant: saving off, notes and proposal observation read
// only; printing works all the same.
void TestObservacao::participanteEncerradoSomenteLeituraMasImprime() {
  SESSAO_COMPRADOR(s);
  s.db.exec(fixture());
  GanchosHistorico ganchos;
  ScriptedDialogService dialogos;
  const Visto v = abreObservacoes(2, imprime);
  QVERIFY(v.aberto);
  QVERIFY(!v.gravaHabilitado);
  QVERIFY(v.propostaSomenteLeitura);
  QVERIFY(!v.gradeEditavel);
  const QString t = espremido(v.impresso);
  QVERIFY2(t.contains(QStringLiteral("Fornecedor: FORNECEDOR TESTE 99002")), qPrintable(t));
  QVERIFY(t.indexOf(QStringLiteral("PROPOSTA FECHADA")) > t.indexOf(QStringLiteral("Observações Fornecedor")));
  QCOMPARE(dialogos.messageTexts(), QStringList{});
}

// Without log rows both observation sections print, even an empty one.
void TestObservacao::semHistoricoImprimeAsDuasObservacoes() {
  SESSAO_COMPRADOR(s);
  s.db.exec(fixture() + QStringLiteral("UPDATE morva_mat.cotacao_compra_fornecedor SET observacao_fornecedor = NULL"
                                       " WHERE codigo_fornecedor = 99002;"));
  GanchosHistorico ganchos;
  ScriptedDialogService dialogos;
  const Visto v = abreObservacoes(2, imprime);
  QVERIFY(v.grade.isEmpty());
  const QString t = espremido(v.impresso);
  QVERIFY2(!t.contains(QStringLiteral("Histórico Alterações Materiais")), qPrintable(t));
  QVERIFY(t.indexOf(QStringLiteral("Observações Fornecedor")) > t.indexOf(QStringLiteral("Observações Proposta")));
  QVERIFY(t.indexOf(QStringLiteral("Observações Proposta")) >= 0);
}

// Once the quotation has a winner the participant cannot be stored; printing
// an unchanged participant stores nothing and so is not refused.
void TestObservacao::cotacaoComVencedorImprimeSemGravar() {
  SESSAO_COMPRADOR(s);
  s.db.exec(fixture() + QStringLiteral("UPDATE morva_mat.cotacao_compra_material SET vencedor = 1"
                                       " WHERE codigo_material = 99101 AND id_cotacao_compra_fornecedor ="
                                       " (SELECT id_cotacao_compra_fornecedor FROM morva_mat.cotacao_compra_fornecedor"
                                       "   WHERE codigo_fornecedor = 99001);"));
  GanchosHistorico ganchos;
  ScriptedDialogService dialogos;
  const Visto v = abreObservacoes(1, imprime);
  QVERIFY(v.aberto);
  QVERIFY2(espremido(v.impresso).contains(QStringLiteral("Fornecedor: FORNECEDOR TESTE 99001")), qPrintable(v.impresso));
  QCOMPARE(dialogos.messageTexts(), QStringList{});
}

// A unit price keyed in the detail is in the participant's log with the
// value before and after and the buyer who keyed it.
void TestObservacao::precoDigitadoNoDetalheEntraNoHistorico() {
  SESSAO_COMPRADOR(s);
  s.db.exec(fixture());
  GanchosHistorico ganchos;
  ScriptedDialogService dialogos;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(kProcesso));
  TF_CotacaoCompraDetalhe f;
  bool gravou = false;
  Visto v;
  quandoAberto(&f, [&] {
    Query& m = *f.material();
    QVERIFY(m.locate(QStringLiteral("codigo_material"), 99102.0));
    m.edit();
    m.fieldByName(morva::quotation::colunaFornecedor(QStringLiteral("valor_unitario"), 1)).setValue(2.75);
    gravou = morva::ui::runGuarded([&] { f.PostaMaterial(); }, &f);
    quandoEmExecucao<TF_CotacaoCompraObservacao>([&](TF_CotacaoCompraObservacao* d) {
      v.aberto = true;
      v.grade = linhasDaGrade(controle<QTableView>(d, "cxGridHistorico"));
    });
    f.componenteSlot<QToolButton>(QStringLiteral("btnObservacao"), 1)->click();
  });
  f.AlteraRegistro(&lista.q);
  QVERIFY(gravou);
  QVERIFY(v.aberto);
  const QStringList digitados = v.grade.filter(QStringLiteral("|COMPRADOR1|"));
  QVERIFY2(digitados.filter(QStringLiteral("|COMPRADOR1|VALOR_UNITARIO|0|2.75|")).size() == 1,
           qPrintable(v.grade.join(u'\n')));
  QVERIFY2(digitados.filter(QStringLiteral("|COMPRADOR1|VALOR_TOTAL|0|13.75|")).size() == 1,
           qPrintable(v.grade.join(u'\n')));
  for (const QString& l : digitados) QVERIFY2(l.startsWith(QStringLiteral("MATERIAL TESTE 099102|")), qPrintable(l));
  QCOMPARE(dialogos.messageTexts(), QStringList{});
}

// "&Grava" stores the proposal observation typed in the dialog with the participant.
void TestObservacao::observacaoDaPropostaGravada() {
  SESSAO_COMPRADOR(s);
  s.db.exec(fixture());
  GanchosHistorico ganchos;
  ScriptedDialogService dialogos;
  const Visto v = abreObservacoes(1, [&](TF_CotacaoCompraObservacao* d, Visto&) {
    auto* memo = controle<QPlainTextEdit>(d, "DBMemo1");
    QVERIFY(morva::test::ModalDriver::activate(d));
    memo->setFocus();
    memo->selectAll();
    QTest::keyClicks(memo, QStringLiteral("ENTREGA UNICA"));
    controle<QToolButton>(d, "B_Grava")->click();
  });
  QVERIFY(v.aberto);
  QCOMPARE(s.db.rows(QStringLiteral("SELECT f.observacao FROM morva_mat.cotacao_compra_fornecedor f"
                                    " WHERE f.codigo_fornecedor = 99001")),
           QStringList{QStringLiteral("ENTREGA UNICA")});
  QCOMPARE(dialogos.messageTexts(), QStringList{});
}

QTEST_MAIN(TestObservacao)
#include "test_observacao.moc"
