// The material details dialog opened from the quotation detail's material
// grid, on a fresh copy of the demo database as the buyer COMPRADOR1: the
// newest receipts, the stock per warehouse and the participants whose
// quantity differs, whose justification "Alterar Remessa" changes through
// the justification dialog.
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include "platform/db/Query.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "quotation/dialogs/TF_CotacaoCompraDetalheJustificativa.h"
#include "quotation/history/TF_CotacaoCompraUltimasCompras.h"
#include "tests/quotation/history/HistoricoFixture.h"

using morva::test::controle;
using morva::test::GanchosHistorico;
using morva::test::linhasDaGrade;
using morva::test::ListaProcessos;
using morva::test::quandoAberto;
using morva::test::quandoEmExecucao;
using morva::ui::testing::ScriptedDialogService;

namespace {

constexpr int kProcesso = 1801;

// Process 1801: material 99101 (10 UN) offered by 99001 (slot 1) and 99002
// (slot 2), 99102 (5 UN) by both.
QString processo() {
  using namespace morva::test;
  return sqlProcesso(kProcesso) + sqlSolicitacao(kProcesso, 18011, 1, 10) + sqlSolicitacao(kProcesso, 18012, 2, 5) +
         sqlParticipante(kProcesso, 1, 1) + sqlParticipante(kProcesso, 2, 2);
}

// Twelve receipts of 99101 over two years in companies 1 and 2: notes 9012
// and 9011 on the same (newest) day, 9005 a price complement without quantity.
QString recebimentos() {
  return QStringLiteral(
      "INSERT INTO morva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_fornecedor,"
      "  data_emissao, data_entrada)"
      " SELECT 99800 + n, 9000 + n, 1 + n % 2, 99000 + 1 + n % 3,"
      "        CASE WHEN n = 12 THEN TIMESTAMP '2024-03-05 08:00' WHEN n = 11 THEN TIMESTAMP '2024-03-05 17:00'"
      "             ELSE TIMESTAMP '2022-04-01' + (n * 60) * INTERVAL '1 day' END,"
      "        TIMESTAMP '2024-03-06'"
      "   FROM generate_series(1, 12) n;"
      "INSERT INTO morva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
      "  codigo_unidade_medida, quantidade, quantidade_conversao, valor_unitario, valor_total)"
      " SELECT 99800 + n, 99800 + n, 99101, 'UN', CASE WHEN n = 5 THEN 0 ELSE 10 END,"
      "        CASE WHEN n = 5 THEN 0 ELSE 10 END, 2 + n, CASE WHEN n = 5 THEN 37.5 ELSE 10 * (2 + n) END"
      "   FROM generate_series(1, 12) n;");
}

// What one opening of the details dialog showed.
struct Visto {
  bool aberto = false;
  QString material, descricao, qtdeSolicitada, pagina;
  QStringList ultimas, estoque, ajustadas;
  bool maximizado = false;
};

Visto abreDetalhes(qlonglong material, const std::function<void(TF_CotacaoCompraUltimasCompras*, Visto&)>& passos = {}) {
  Visto v;
  ListaProcessos lista;
  if (!lista.vaiPara(kProcesso)) return v;
  TF_CotacaoCompraDetalhe f;
  quandoAberto(&f, [&] {
    if (!f.material()->locate(QStringLiteral("codigo_material"), double(material))) return;
    quandoEmExecucao<TF_CotacaoCompraUltimasCompras>([&](TF_CotacaoCompraUltimasCompras* d) {
      v.aberto = true;
      v.maximizado = d->windowState().testFlag(Qt::WindowMaximized);
      v.material = controle<QLineEdit>(d, "edtMaterial")->text();
      v.descricao = controle<QLineEdit>(d, "edtDescricao")->text();
      v.qtdeSolicitada = controle<QLabel>(d, "lblQtdeSolicitada")->text();
      auto* paginas = controle<QTabWidget>(d, "PageControl1");
      v.pagina = paginas->tabText(paginas->currentIndex());
      v.ultimas = linhasDaGrade(controle<QTableView>(d, "cxGridUltimasCompras"));
      v.estoque = linhasDaGrade(controle<QTableView>(d, "cxGridEstoque"));
      v.ajustadas = linhasDaGrade(controle<QTableView>(d, "cxGridQtdeAjustada"));
      if (passos) passos(d, v);
    });
    f.UltimasComprasClick();
  });
  f.AlteraRegistro(&lista.q);
  return v;
}

}  // namespace

class TestUltimasCompras : public QObject {
  Q_OBJECT
private slots:
  void dezRecebimentosMaisNovos();
  void estoquePorAlmoxarifado();
  void quantidadesAjustadasEAlterarRemessa();
  void semQuantidadeAjustadaAlterarRemessaNadaFaz();
};

// Ten of twelve receipts, newest day first and the lower note first on one
// day; a receipt without quantity shows its total as the unit value.
void TestUltimasCompras::dezRecebimentosMaisNovos() {
  SESSAO_COMPRADOR(s);
  s.db.exec(processo() + recebimentos());
  GanchosHistorico ganchos;
  ScriptedDialogService dialogos;
  const Visto v = abreDetalhes(99101);
  QVERIFY(v.aberto);
  QVERIFY(v.maximizado);
  QCOMPARE(v.material, QStringLiteral("99101"));
  QCOMPARE(v.descricao, QStringLiteral("MATERIAL TESTE 099101"));
  QCOMPARE(v.qtdeSolicitada, QStringLiteral("10 UN"));
  QCOMPARE(v.pagina, QStringLiteral("Últimas Compras"));
  QCOMPARE(v.ultimas.size(), 10);
  QStringList notas;
  for (const QString& l : v.ultimas) notas << l.section(u'|', 2, 2);
  QCOMPARE(notas, (QStringList{"9011", "9012", "9010", "9009", "9008", "9007", "9006", "9005", "9004", "9003"}));
  QCOMPARE(v.ultimas[0], QStringLiteral("05/03/2024|2|9011|10,00|UN|13,00|FORNECEDOR TESTE 99003"));
  QCOMPARE(v.ultimas[7], QStringLiteral("26/01/2023|2|9005|0,00|UN|37,50|FORNECEDOR TESTE 99003"));
  QCOMPARE(dialogos.messageTexts(), QStringList{});
}

// One line per warehouse and unit, by company; a warehouse with two stock
// records (two addresses) counts its stock once.
void TestUltimasCompras::estoquePorAlmoxarifado() {
  SESSAO_COMPRADOR(s);
  s.db.exec(processo() + QStringLiteral(
      "INSERT INTO morva_mat.endereco_almoxarifado (id_endereco_almoxarifado, codigo_almoxarifado, descricao)"
      "  VALUES (99701, 1, 'PRATELEIRA A'), (99702, 1, 'PRATELEIRA B');"
      "INSERT INTO morva_mat.estoque (codigo_material, codigo_almoxarifado, id_endereco_almoxarifado,"
      "  codigo_unidade_medida) VALUES (99101, 3, NULL, 'UN'), (99101, 1, 99701, 'UN'), (99101, 1, 99702, 'UN');"
      "INSERT INTO morva_mat.saldo_estoque (codigo_material, codigo_almoxarifado, data_saldo, quantidade_saldo)"
      "  VALUES (99101, 1, CURRENT_DATE - 10, 40), (99101, 1, CURRENT_DATE - 2, 35.5),"
      "         (99101, 3, CURRENT_DATE - 5, 12);"));
  GanchosHistorico ganchos;
  ScriptedDialogService dialogos;
  const Visto v = abreDetalhes(99101);
  QVERIFY(v.aberto);
  QCOMPARE(v.estoque, (QStringList{"1|1|ALMOXARIFADO CENTRAL|35,50|UN", "2|3|ALMOXARIFADO CD ARAUCÁRIA|12,00|UN"}));
}

// The participants whose quantity differs, by supplier; "Alterar Remessa"
// stores the new justification of the row under the cursor and reads the
// list again; the change is in the participant's log.
void TestUltimasCompras::quantidadesAjustadasEAlterarRemessa() {
  SESSAO_COMPRADOR(s);
  s.db.exec(processo() + QStringLiteral(
      "UPDATE morva_mat.cotacao_compra_material m SET quantidade_compra = 8,"
      "  justificativa_quantidade = 'SOMENTE 8 EM ESTOQUE NO FORNECEDOR'"
      "  FROM morva_mat.cotacao_compra_fornecedor f"
      " WHERE f.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor AND f.codigo_fornecedor = 99002"
      "   AND m.codigo_material = 99101;"));
  GanchosHistorico ganchos;
  ScriptedDialogService dialogos;
  QString textoNoDialogo;
  QStringList depois;
  int pendentes = -1;
  const Visto v = abreDetalhes(99101, [&](TF_CotacaoCompraUltimasCompras* d, Visto&) {
    morva::test::ModalDriver janelas;
    auto* grade = controle<QTableView>(d, "cxGridQtdeAjustada");
    grade->setCurrentIndex(grade->model()->index(0, 0));
    janelas.expect("TF_CotacaoCompraDetalheJustificativa", [&](QWidget* j) {
      auto* memo = controle<QPlainTextEdit>(j, "MemoJustificativa");
      textoNoDialogo = memo->toPlainText();
      memo->setPlainText(QStringLiteral("O FORNECEDOR ENTREGA 8 AGORA E 2 NO PROXIMO MES"));
      controle<QToolButton>(j, "B_OK")->click();
    });
    controle<QToolButton>(d, "btnAlterarRemessa")->click();
    depois = linhasDaGrade(grade);
    pendentes = janelas.pending();
  });
  QVERIFY(v.aberto);
  QCOMPARE(v.ajustadas, QStringList{QStringLiteral("99002|FORNECEDOR TESTE 99002|10,00|UN|SOMENTE 8 EM ESTOQUE NO FORNECEDOR")});
  QCOMPARE(textoNoDialogo, QStringLiteral("SOMENTE 8 EM ESTOQUE NO FORNECEDOR"));
  QCOMPARE(depois, QStringList{QStringLiteral("99002|FORNECEDOR TESTE 99002|10,00|UN|O FORNECEDOR ENTREGA 8 AGORA E 2 NO PROXIMO MES")});
  QCOMPARE(pendentes, 0);
  QCOMPARE(s.db.rows(QStringLiteral(
               "SELECT l.usuario, l.valor_anterior, l.valor_atual FROM morva_mat.cotacao_compra_material_log l"
               "  JOIN morva_mat.cotacao_compra_material m USING (id_cotacao_compra_material)"
               "  JOIN morva_mat.cotacao_compra_fornecedor f USING (id_cotacao_compra_fornecedor)"
               "  JOIN morva_mat.cotacao_compra c USING (id_cotacao_compra)"
               " WHERE l.nome_campo = 'JUSTIFICATIVA_QUANTIDADE' AND c.numero_processo = %1"
               " ORDER BY l.id_cotacao_compra_material_log")
                         .arg(kProcesso)),
           (QStringList{QStringLiteral("POSTGRES|<null>|SOMENTE 8 EM ESTOQUE NO FORNECEDOR"),  // the fixture's
                        QStringLiteral("COMPRADOR1|SOMENTE 8 EM ESTOQUE NO FORNECEDOR|"
                                       "O FORNECEDOR ENTREGA 8 AGORA E 2 NO PROXIMO MES")}));
}

// Every participant offers the quantity: the page is empty and the button
// opens nothing.
void TestUltimasCompras::semQuantidadeAjustadaAlterarRemessaNadaFaz() {
  SESSAO_COMPRADOR(s);
  s.db.exec(processo());
  GanchosHistorico ganchos;
  ScriptedDialogService dialogos;
  int justificativas = -1;
  const Visto v = abreDetalhes(99102, [&](TF_CotacaoCompraUltimasCompras* d, Visto&) {
    morva::test::ModalDriver janelas;
    controle<QToolButton>(d, "btnAlterarRemessa")->click();
    justificativas = janelas.shown(QStringLiteral("TF_CotacaoCompraDetalheJustificativa"));
  });
  QVERIFY(v.aberto);
  QVERIFY(v.ajustadas.isEmpty());
  QCOMPARE(justificativas, 0);
  QCOMPARE(dialogos.messageTexts(), QStringList{});
}

QTEST_MAIN(TestUltimasCompras)
#include "test_ultimas_compras.moc"
