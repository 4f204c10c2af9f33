// The quotation's change history opened from the browser's hook, and the
// change log the database writes when proposal rows change, on a fresh copy
// of the demo database as the buyer COMPRADOR1.
#include <QtTest>

#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "quotation/history/TF_CotacaoCompraHistorico.h"
#include "tests/quotation/history/HistoricoFixture.h"

using morva::test::controle;
using morva::test::GanchosHistorico;
using morva::test::linhasDaGrade;
using morva::test::quandoEmExecucao;
using morva::ui::testing::ScriptedDialogService;

namespace {

constexpr int kProcesso = 1901;

QString idCotacao() {
  return QStringLiteral("(SELECT id_cotacao_compra FROM morva_mat.cotacao_compra WHERE numero_processo = %1)")
      .arg(kProcesso);
}

// The log rows of the proposal of supplier 99001 for material 99101.
QString sqlLog() {
  return QStringLiteral(
      "SELECT l.usuario, l.nome_campo, COALESCE(l.valor_anterior, '<null>'), COALESCE(l.valor_atual, '<null>')"
      "  FROM morva_mat.cotacao_compra_material_log l"
      "  JOIN morva_mat.cotacao_compra_material m USING (id_cotacao_compra_material)"
      "  JOIN morva_mat.cotacao_compra_fornecedor f USING (id_cotacao_compra_fornecedor)"
      " WHERE f.codigo_fornecedor = 99001 AND m.codigo_material = 99101"
      " ORDER BY l.id_cotacao_compra_material_log");
}

}  // namespace

class TestHistoricoCotacao : public QObject {
  Q_OBJECT
private slots:
  void historicoDaCotacao();
  void historicoVazio();
  void logDasPropostas_data();
  void logDasPropostas();
};

// Newest change first; a blank value reads 0, a number reads without its
// trailing zeros, a text that is no number shows as written (the list opens).
void TestHistoricoCotacao::historicoDaCotacao() {
  SESSAO_COMPRADOR(s);
  s.db.exec(morva::test::sqlProcesso(kProcesso) +
            QStringLiteral("INSERT INTO morva_mat.hist_alt_cotacao_compra (id_cotacao_compra, data_alteracao,"
                           "  nome_campo, valor_anterior, valor_atual) VALUES"
                           "  (%1, '2024-03-11 10:00', 'PRAZO_ENTREGA', '7', '10'),"
                           "  (%1, '2024-03-13 09:15', 'DATA_VALIDADE', '20/03/2024', '  '),"
                           "  (%1, '2024-03-12 16:40', 'PRAZO_ENTREGA', NULL, ' 12.50 ');")
                .arg(idCotacao()));
  GanchosHistorico ganchos;
  ScriptedDialogService dialogos;
  const QVariant id = s.db.scalar(QStringLiteral("SELECT ") + idCotacao());
  QStringList linhas;
  QString titulo;
  quandoEmExecucao<TF_CotacaoCompraHistorico>([&](TF_CotacaoCompraHistorico* h) {
    titulo = h->windowTitle();
    linhas = linhasDaGrade(controle<QTableView>(h, "cxGridHistorico"));
  });
  QWidget dono;
  QVERIFY(morva::ui::runGuarded([&] { morva::quotation::abreHistoricoCotacao(&dono, id); }));
  QCOMPARE(titulo, QStringLiteral("Histórico de Alterações Efetuadas"));
  QCOMPARE(linhas, (QStringList{"13/03/2024 09:15:00|POSTGRES|DATA_VALIDADE|20/03/2024|0",
                                "12/03/2024 16:40:00|POSTGRES|PRAZO_ENTREGA|0|12.5",
                                "11/03/2024 10:00:00|POSTGRES|PRAZO_ENTREGA|7|10"}));
  QCOMPARE(dialogos.messageTexts(), QStringList{});
  QVERIFY(dono.findChildren<TF_CotacaoCompraHistorico*>().isEmpty());
}

void TestHistoricoCotacao::historicoVazio() {
  SESSAO_COMPRADOR(s);
  s.db.exec(morva::test::sqlProcesso(kProcesso));
  GanchosHistorico ganchos;
  ScriptedDialogService dialogos;
  int linhas = -1;
  quandoEmExecucao<TF_CotacaoCompraHistorico>([&](TF_CotacaoCompraHistorico* h) {
    linhas = controle<QTableView>(h, "cxGridHistorico")->model()->rowCount();
  });
  QWidget dono;
  QVERIFY(morva::ui::runGuarded(
      [&] { morva::quotation::abreHistoricoCotacao(&dono, s.db.scalar(QStringLiteral("SELECT ") + idCotacao())); }));
  QCOMPARE(linhas, 0);
}

// One log row per changed proposal field, written as the buyer; numbers
// compared as numbers; the winner mark and the justification's date and
// user are not logged here.
void TestHistoricoCotacao::logDasPropostas_data() {
  QTest::addColumn<QStringList>("alteracoes");
  QTest::addColumn<QStringList>("log");
  QTest::newRow("a unit price") << QStringList{"valor_unitario = 2.50, valor_total = 25"}
                                << QStringList{"COMPRADOR1|VALOR_UNITARIO|0|2.5", "COMPRADOR1|VALOR_TOTAL|0|25"};
  QTest::newRow("the same number written otherwise") << QStringList{"quantidade = 10.000, quantidade_compra = 10.0"}
                                                     << QStringList{};
  QTest::newRow("the winner mark") << QStringList{"vencedor = 1"} << QStringList{};
  QTest::newRow("a brand, then none")
      << QStringList{"marca = 'SKF'", "marca = NULL"}
      << QStringList{"COMPRADOR1|MARCA|<null>|SKF", "COMPRADOR1|MARCA|SKF|<null>"};
  QTest::newRow("a justification with its date and user")
      << QStringList{"justificativa_quantidade = 'FALTA NO FORNECEDOR', data_justificativa_qtd = LOCALTIMESTAMP(0),"
                     " usuario_justificativa_qtd = 'COMPRADOR1', quantidade_compra = 8"}
      << QStringList{"COMPRADOR1|QUANTIDADE_COMPRA|10|8", "COMPRADOR1|JUSTIFICATIVA_QUANTIDADE|<null>|FALTA NO FORNECEDOR"};
  QTest::newRow("kind of tax and lead time")
      << QStringList{"tipo_imposto = 'V', prazo_entrega = 15"}
      << QStringList{"COMPRADOR1|TIPO_IMPOSTO|P|V", "COMPRADOR1|PRAZO_ENTREGA|0|15"};
}

void TestHistoricoCotacao::logDasPropostas() {
  QFETCH(QStringList, alteracoes);
  QFETCH(QStringList, log);
  SESSAO_COMPRADOR(s);
  s.db.exec(morva::test::sqlProcesso(kProcesso) + morva::test::sqlSolicitacao(kProcesso, 19011, 1, 10) +
            morva::test::sqlParticipante(kProcesso, 1, 1));
  const QString linha = QStringLiteral(
      "id_cotacao_compra_material = (SELECT m.id_cotacao_compra_material FROM morva_mat.cotacao_compra_material m"
      " JOIN morva_mat.cotacao_compra_fornecedor f USING (id_cotacao_compra_fornecedor)"
      " WHERE f.codigo_fornecedor = 99001 AND m.codigo_material = 99101)");
  for (const QString& alteracao : alteracoes) {
    const QString sql = QStringLiteral("UPDATE morva_mat.cotacao_compra_material SET %1 WHERE %2").arg(alteracao, linha);
    // The buyer's own session, as the screens write; the winner mark is the
    // routines' (the buyer may not write it).
    if (alteracao.startsWith(QLatin1String("vencedor"))) s.db.exec(sql);
    else s.conn->execute(sql);
  }
  QCOMPARE(s.db.rows(sqlLog()), log);
}

QTEST_MAIN(TestHistoricoCotacao)
#include "test_historico_cotacao.moc"
