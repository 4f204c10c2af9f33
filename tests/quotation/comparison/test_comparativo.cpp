// The comparison of proposals on the quotation detail: the spreadsheet read
// back against the database, the chart's values, the best-offer marks on the
// screen, and the company's switches that turn them off.
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "platform/db/Query.h"
#include "platform/ui/grid/GridAdapter.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "quotation/comparison/ExportaComparativo.h"
#include "quotation/comparison/MarcasOferta.h"
#include "quotation/comparison/TF_GraficoComparativo.h"
#include "quotation/detail/MaterialPivot.h"
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"
#include "tests/common/ModalDriver.h"
#include "tests/quotation/comparison/ComparativoFixture.h"
#include "tests/quotation/comparison/LeitorXlsx.h"

namespace cmp = morva::quotation::comparativo;
namespace pl = morva::quotation::comparativo::planilha;
using morva::test::ListaProcessos;
using morva::test::LeitorXlsx;
using morva::test::quandoAberto;
using morva::ui::testing::ScriptedDialogService;

namespace {

constexpr int kProcesso = 1801;

// The spreadsheet's serial number of a date.
double serial(const QDate& d) { return double(QDate(1899, 12, 30).daysTo(d)); }

}  // namespace

class TestComparativo : public QObject {
  Q_OBJECT
private slots:
  void menorPrazo_data();
  void menorPrazo();
  void avisoValidade_data();
  void avisoValidade();
  void planilhaComoNoBanco();
  void planilhaEmPastaInexistente();
  void grafico();
  void marcasNaTela_data();
  void marcasNaTela();
};

void TestComparativo::menorPrazo_data() {
  using Prazos = std::vector<std::optional<int>>;
  QTest::addColumn<Prazos>("prazos");
  QTest::addColumn<std::vector<bool>>("marcados");
  const std::optional<int> sem;
  QTest::newRow("one shortest") << Prazos{10, 3, 5} << std::vector<bool>{false, true, false};
  QTest::newRow("unpriced shorter one ignored") << Prazos{10, sem, 5} << std::vector<bool>{false, false, true};
  QTest::newRow("tie for shortest") << Prazos{4, 9, 4} << std::vector<bool>{true, false, true};
  QTest::newRow("all equal: no mark") << Prazos{7, 7, sem} << std::vector<bool>{false, false, false};
  QTest::newRow("single priced: no mark") << Prazos{sem, 2, sem} << std::vector<bool>{false, false, false};
  QTest::newRow("zero days is shortest") << Prazos{0, 1} << std::vector<bool>{true, false};
}

void TestComparativo::menorPrazo() {
  QFETCH(std::vector<std::optional<int>>, prazos);
  QFETCH(std::vector<bool>, marcados);
  QCOMPARE(cmp::menoresPrazos(prazos), marcados);
}

void TestComparativo::avisoValidade_data() {
  QTest::addColumn<int>("diasAteValidade");  // 999: no date
  QTest::addColumn<int>("diasAviso");
  QTest::addColumn<int>("situacao");
  QTest::addColumn<QString>("hint");
  const QDate hoje(2026, 12, 15);
  using S = cmp::SituacaoValidade;
  QTest::newRow("ended yesterday") << -1 << 3 << int(S::Vencida) << "A validade da proposta terminou em 14/12/2026 (há 1 dia).";
  QTest::newRow("ends today") << 0 << 3 << int(S::Vencendo) << "A validade da proposta termina hoje (15/12/2026).";
  QTest::newRow("last warning day") << 3 << 3 << int(S::Vencendo) << "A validade da proposta termina em 18/12/2026 (em 3 dias).";
  QTest::newRow("beyond the warning") << 4 << 3 << int(S::SemAviso) << "";
  QTest::newRow("no warning days: today only") << 1 << 0 << int(S::SemAviso) << "";
  QTest::newRow("no date") << 999 << 3 << int(S::SemAviso) << "";
}

void TestComparativo::avisoValidade() {
  QFETCH(int, diasAteValidade);
  QFETCH(int, diasAviso);
  QFETCH(int, situacao);
  QFETCH(QString, hint);
  const QDate hoje(2026, 12, 15);
  const QVariant data = diasAteValidade == 999 ? QVariant() : QVariant(QDateTime(hoje.addDays(diasAteValidade), QTime()));
  const cmp::AvisoValidade a = cmp::avisoValidade(data, hoje, diasAviso);
  QCOMPARE(int(a.situacao), situacao);
  QCOMPARE(cmp::hintValidade(a), hint);
  QCOMPARE(cmp::textoValidade(a).isEmpty(), hint.isEmpty());
}

// The command writes the file the buyer chose; read back, every participant's
// quantity, unit price, item total and converted total is the database's (the
// converted one at the opening date's index value), as are the "Valor Ideal",
// the participants' header block and totals; the screen's formats, slot and
// winner colours, the lowest total's colour, frozen titles and A4 landscape.
void TestComparativo::planilhaComoNoBanco() {
  SESSAO_COMPRADOR(s);
  s.db.exec(morva::test::sqlComparativo(kProcesso));
  QTemporaryDir pasta;
  QVERIFY(pasta.isValid());
  const QString arquivo = pasta.filePath(QStringLiteral("comparativo"));  // the extension is added
  ScriptedDialogService dialogs;
  dialogs.answerFile(arquivo);
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(kProcesso));
  TF_CotacaoCompraDetalhe f;
  quandoAberto(&f, [&] {
    auto* b = f.findChild<QToolButton*>(QStringLiteral("b_ExportarComparativo"));
    QVERIFY(b && !b->isHidden());
    b->click();
  });
  f.AlteraRegistro(&lista.q);
  QVERIFY2(dialogs.problems().isEmpty(), qPrintable(dialogs.problems().join(u'\n')));
  QVERIFY(!dialogs.dialogs().isEmpty());
  QCOMPARE(dialogs.dialogs().last().text, QStringLiteral("Comparativo exportado para comparativo.xlsx."));

  const LeitorXlsx x(arquivo + QStringLiteral(".xlsx"));
  QVERIFY(x.ok());
  const int numSlots = 3;
  // Items: ordem | material | offered quantity | unit price | total | converted at the opening date.
  const QStringList itens = s.db.rows(QStringLiteral(
      "SELECT f.ordem, x.codigo_material, x.quantidade_compra, x.valor_unitario, x.valor_total,"
      "       ROUND(x.valor_total * morva_fin.valor_indice(f.codigo_moeda, p.data_abertura), 2)"
      "  FROM morva_mat.cotacao_compra_material x"
      "  JOIN morva_mat.cotacao_compra_fornecedor f ON f.id_cotacao_compra_fornecedor = x.id_cotacao_compra_fornecedor"
      "  JOIN morva_mat.cotacao_compra c ON c.id_cotacao_compra = f.id_cotacao_compra"
      "  JOIN morva_mat.processo_compra p ON p.ano_processo = c.ano_processo AND p.numero_processo = c.numero_processo"
      " WHERE c.ano_processo = 2024 AND c.numero_processo = %1 ORDER BY x.codigo_material, f.ordem").arg(kProcesso));
  QCOMPARE(itens.size(), 6);
  QHash<qlonglong, double> menor;
  QHash<int, double> somaTotais, somaConvertidos;
  for (const QString& linha : itens) {
    const QStringList v = linha.split(u'|');
    const int ordem = v[0].toInt();
    const qlonglong material = v[1].toLongLong();
    const int r = pl::kPrimeiraLinhaMaterial + int(material - 99101);  // materials by name
    QCOMPARE(x.celula(r, 0).numero(), double(material));
    const int c0 = pl::colunaSlot(ordem);
    for (int i = 0; i < 4; ++i) {
      const auto cel = x.celula(r, c0 + i);
      QVERIFY2(!cel.texto && qAbs(cel.numero() - v[2 + i].toDouble()) < 1e-9,
               qPrintable(QStringLiteral("%1: %2 != %3").arg(LeitorXlsx::ref(r, c0 + i), cel.valor, v[2 + i])));
    }
    const double conv = v[5].toDouble();
    if (conv != 0 && (!menor.contains(material) || conv < menor[material])) menor[material] = conv;
    somaTotais[ordem] += v[4].toDouble();
    somaConvertidos[ordem] += conv;
  }
  // Two currencies: the second participant's 5 (10 x 0.5) becomes 25.
  QCOMPARE(x.celula(pl::kPrimeiraLinhaMaterial, pl::colunaSlot(2) + 3).numero(), 25.0);
  const int cIdeal = pl::colunaValorIdeal(numSlots);
  for (qlonglong material : {99101LL, 99102LL}) {
    const int r = pl::kPrimeiraLinhaMaterial + int(material - 99101);
    QCOMPARE(x.celula(r, cIdeal).numero(), menor[material]);
    QCOMPARE(x.celula(r, cIdeal).formato, QStringLiteral("#,##0.00"));
    QCOMPARE(x.celula(r, cIdeal).fundo, QStringLiteral("E1FFE1"));
  }
  // The lowest converted total on the "Valor Ideal" green; the others in the slot's colour.
  QCOMPARE(x.celula(pl::kPrimeiraLinhaMaterial, pl::colunaSlot(2) + 3).fundo, QStringLiteral("E1FFE1"));
  QCOMPARE(x.celula(pl::kPrimeiraLinhaMaterial + 1, pl::colunaSlot(1) + 3).fundo, QStringLiteral("E1FFE1"));
  QCOMPARE(x.celula(pl::kPrimeiraLinhaMaterial + 1, pl::colunaSlot(2) + 3).fundo, QStringLiteral("FFFFCE"));
  // The winner (slot 3, odd) bold blue on aqua; its name in the winner column.
  const auto vencedor = x.celula(pl::kPrimeiraLinhaMaterial, pl::colunaSlot(3) + 1);
  QCOMPARE(vencedor.fundo, QStringLiteral("00FFFF"));
  QCOMPARE(vencedor.corFonte, QStringLiteral("0000FF"));
  QVERIFY(vencedor.negrito);
  QCOMPARE(x.celula(pl::kPrimeiraLinhaMaterial, pl::colunaSlot(1) + 1).fundo, QStringLiteral("D7FFFF"));
  QCOMPARE(x.celula(pl::kPrimeiraLinhaMaterial, cIdeal + 1).valor, QStringLiteral("FORNECEDOR TESTE 99003"));
  QCOMPARE(x.celula(pl::kPrimeiraLinhaMaterial + 1, cIdeal + 1).valor, QString());
  // The screen's formats.
  QCOMPARE(x.celula(pl::kPrimeiraLinhaMaterial, pl::colunaSlot(1) + 1).formato, QStringLiteral("#,##0.00000"));
  QCOMPARE(x.celula(pl::kPrimeiraLinhaMaterial, pl::colunaSlot(1) + 2).formato, QStringLiteral("#,##0.00"));
  // The unpriced material of slot 3 has no deviation; a priced one its percent.
  QVERIFY(x.celula(pl::kPrimeiraLinhaMaterial + 1, pl::colunaSlot(3) + 4).valor.isEmpty());
  QCOMPARE(x.celula(pl::kPrimeiraLinhaMaterial, pl::colunaSlot(1) + 4).numero(), 20.0);  // 30 over 25

  // Header block: name, currency, lead time, validity, total, as stored.
  const QStringList cabecalhos = s.db.rows(QStringLiteral(
      "SELECT f.ordem, fo.razao_social, i.descricao, f.prazo_entrega, TO_CHAR(f.data_validade, 'YYYY-MM-DD'),"
      "       f.valor_total, f.valor_frete"
      "  FROM morva_mat.cotacao_compra_fornecedor f"
      "  JOIN morva_mat.cotacao_compra c ON c.id_cotacao_compra = f.id_cotacao_compra"
      "  JOIN morva_mat.fornecedor fo ON fo.codigo_fornecedor = f.codigo_fornecedor"
      "  JOIN morva_fin.indice i ON i.codigo_indice = f.codigo_moeda"
      " WHERE c.ano_processo = 2024 AND c.numero_processo = %1 ORDER BY f.ordem").arg(kProcesso));
  QCOMPARE(cabecalhos.size(), numSlots);
  const int rp = pl::kLinhaParticipantes;
  for (const QString& linha : cabecalhos) {
    const QStringList v = linha.split(u'|');
    const int c0 = pl::colunaSlot(v[0].toInt());
    QCOMPARE(x.celula(rp, c0).valor, v[1]);
    QVERIFY(x.celula(rp + 1, c0).valor.startsWith(v[2]));
    QCOMPARE(x.celula(rp + 2, c0).valor, QStringLiteral("Destinatário"));
    QCOMPARE(x.celula(rp + 3, c0).numero(), v[6].toDouble());
    QCOMPARE(x.celula(rp + 4, c0).numero(), v[3].toDouble());
    QCOMPARE(x.celula(rp + 6, c0).numero(), serial(QDate::fromString(v[4], Qt::ISODate)));
    QCOMPARE(x.celula(rp + 6, c0).formato, QStringLiteral("dd/mm/yyyy"));
    QCOMPARE(x.celula(rp + 7, c0).numero(), v[5].toDouble());
    // Totals under the materials.
    const int rt = pl::kPrimeiraLinhaMaterial + 2;
    const int ordem = v[0].toInt();
    QVERIFY(qAbs(x.celula(rt, c0 + 2).numero() - somaTotais[ordem]) < 1e-9);
    QVERIFY(qAbs(x.celula(rt, c0 + 3).numero() - somaConvertidos[ordem]) < 1e-9);
  }
  QCOMPARE(x.celula(pl::kPrimeiraLinhaMaterial + 2, cIdeal).numero(), menor[99101] + menor[99102]);

  // Frozen titles and codes, A4 landscape.
  QCOMPARE(x.painel.value(QStringLiteral("state")), QStringLiteral("frozen"));
  QCOMPARE(x.painel.value(QStringLiteral("ySplit")).toInt(), pl::kPrimeiraLinhaMaterial);
  QCOMPARE(x.painel.value(QStringLiteral("xSplit")).toInt(), 2);
  QCOMPARE(x.pagina.value(QStringLiteral("orientation")), QStringLiteral("landscape"));
  QCOMPARE(x.pagina.value(QStringLiteral("paperSize")), QStringLiteral("9"));
}

// A file that cannot be written is reported; no success message.
void TestComparativo::planilhaEmPastaInexistente() {
  cmp::Comparativo c;
  c.cabecalho.processo = QStringLiteral("2024/1");
  QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                           cmp::exportaComparativoXlsx(c, QStringLiteral("/nonexistent-folder/x/comparativo.xlsx")));
}

// The chart shows the material under the cursor (converted totals, "Valor
// Ideal" line), another chosen in it, and the participants' process totals.
void TestComparativo::grafico() {
  SESSAO_COMPRADOR(s);
  s.db.exec(morva::test::sqlComparativo(kProcesso));
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(kProcesso));
  TF_CotacaoCompraDetalhe f;
  std::vector<double> material, outro, processo;
  double ideal = -1, idealOutro = -1, idealProcesso = -1;
  quandoAberto(&f, [&] {
    QVERIFY(f.material()->locate(QStringLiteral("codigo_material"), 99102.0));
    morva::test::ModalDriver driver;
    driver.expect("TF_GraficoComparativo", [&](QWidget* w) {
      auto* g = qobject_cast<TF_GraficoComparativo*>(w);
      QVERIFY(g);
      material = g->barrasMaterial();
      ideal = g->valorIdealMaterial();
      processo = g->barrasProcesso();
      idealProcesso = g->valorIdealProcesso();
      g->mostraMaterial(0);
      outro = g->barrasMaterial();
      idealOutro = g->valorIdealMaterial();
      QCOMPARE(g->categorias(), QStringList({QStringLiteral("FORNECEDOR TESTE 99001"), QStringLiteral("FORNECEDOR TESTE 99002"),
                                             QStringLiteral("FORNECEDOR TESTE 99003")}));
    });
    f.findChild<QToolButton*>(QStringLiteral("b_GraficoComparativo"))->click();
    QCOMPARE(driver.pending(), 0);
  });
  f.AlteraRegistro(&lista.q);
  QCOMPARE(material, (std::vector<double>{80, 100, 0}));
  QCOMPARE(ideal, 80.0);
  QCOMPARE(outro, (std::vector<double>{30, 25, 28}));
  QCOMPARE(idealOutro, 25.0);
  QCOMPARE(processo, (std::vector<double>{110, 125, 28}));
  QCOMPARE(idealProcesso, 105.0);
}

void TestComparativo::marcasNaTela_data() {
  QTest::addColumn<bool>("ligadas");
  QTest::newRow("on (default)") << true;
  QTest::newRow("switched off") << false;
}

// Lead times 10 / 7 / 2 days. Material 99101 was priced by every slot: slot 3
// holds the shortest; material 99102 by slots 1 and 2 only: slot 2 holds the
// shortest among them (slot 3's 2 days do not count). The mark stands beside
// the total, with its hint;
// slot 1's validity ended yesterday and slot 2's ends in 2 days (warning days
// 3); slot 3's is a month away. Switched off, nothing is marked and the
// comparison commands are gone.
void TestComparativo::marcasNaTela() {
  QFETCH(bool, ligadas);
  SESSAO_COMPRADOR(s);
  s.db.exec(morva::test::sqlComparativo(kProcesso));
  if (!ligadas)
    s.db.exec(QStringLiteral("UPDATE morva_mat.parametro_materiais SET marca_melhor_oferta = 0, exporta_comparativo = 0,"
                             " grafico_comparativo = 0 WHERE codigo_empresa = 1"));
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(kProcesso));
  TF_CotacaoCompraDetalhe f;
  QHash<QString, bool> marcado;
  QString hintMarca, hintSemMarca;
  QHash<int, QString> texto, hint;
  QHash<int, bool> visivel;
  bool exportar = true, grafico = true;
  quandoAberto(&f, [&] {
    for (int n = 1; n <= 3; ++n) {
      auto* grade = f.componenteSlot<QTableView>(QStringLiteral("cxGridFor"), n);
      QVERIFY(grade);
      auto* modelo = grade->model();
      int coluna = -1;
      for (int c = 0; c < modelo->columnCount(); ++c)
        if (modelo->headerData(c, Qt::Horizontal).toString() == QLatin1String("Total")) coluna = c;
      QVERIFY(coluna >= 0);
      for (int r = 0; r < 2; ++r)
        marcado[QStringLiteral("%1/%2").arg(r).arg(n)] = !modelo->data(modelo->index(r, coluna), Qt::DecorationRole).isNull();
      auto* lbl = f.componenteSlot<QLabel>(QStringLiteral("lblAvisoValidade"), n);
      QVERIFY(lbl);
      texto[n] = lbl->text();
      hint[n] = lbl->toolTip();
      visivel[n] = !lbl->isHidden();
    }
    hintMarca = f.marcas().hintMenorPrazo(0, 3);
    hintSemMarca = f.marcas().hintMenorPrazo(0, 1);
    exportar = !f.findChild<QToolButton*>(QStringLiteral("b_ExportarComparativo"))->isHidden();
    grafico = !f.findChild<QToolButton*>(QStringLiteral("b_GraficoComparativo"))->isHidden();
  });
  f.AlteraRegistro(&lista.q);
  const QDate hoje = s.db.scalar(QStringLiteral("SELECT CURRENT_DATE")).toDate();
  // Row 0 = 99101 (10 / 7 / 2 days, all priced): slot 3; row 1 = 99102 (10 / 7 / unpriced): slot 2.
  const QHash<QString, bool> esperado{{"0/1", false}, {"0/2", false}, {"0/3", true},
                                      {"1/1", false}, {"1/2", true}, {"1/3", false}};
  for (auto it = esperado.cbegin(); it != esperado.cend(); ++it)
    QVERIFY2(marcado.value(it.key()) == (ligadas && it.value()), qPrintable(it.key()));
  QCOMPARE(exportar, ligadas);
  QCOMPARE(grafico, ligadas);
  QVERIFY(hintSemMarca.isEmpty());
  if (!ligadas) {
    QVERIFY(hintMarca.isEmpty());
    for (int n = 1; n <= 3; ++n) QVERIFY(!visivel[n]);
    return;
  }
  QCOMPARE(hintMarca, QStringLiteral("Menor prazo de entrega: 2 dias"));
  QVERIFY(visivel[1] && visivel[2] && !visivel[3]);
  QCOMPARE(texto[1], QStringLiteral("Validade encerrada"));
  QCOMPARE(hint[1], QStringLiteral("A validade da proposta terminou em %1 (há 1 dia).")
                        .arg(hoje.addDays(-1).toString(QStringLiteral("dd/MM/yyyy"))));
  QCOMPARE(texto[2], QStringLiteral("Vence em 2 dias"));
  QCOMPARE(hint[2], QStringLiteral("A validade da proposta termina em %1 (em 2 dias).")
                        .arg(hoje.addDays(2).toString(QStringLiteral("dd/MM/yyyy"))));
}

QTEST_MAIN(TestComparativo)
#include "test_comparativo.moc"
