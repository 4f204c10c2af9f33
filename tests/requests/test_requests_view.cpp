// The purchase request browser and its read-only detail, driven through the
// screens on a fresh copy of the demo database as the buyer COMPRADOR1.
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <functional>
#include <set>

#include "framework/records/DBControls.h"
#include "platform/db/Query.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "requests/view/TF_Detalhe_Solicitacao_Compra2_Novo.h"
#include "requests/view/TF_Solicitacao_Compra2_Novo.h"
#include "tests/common/ModalDriver.h"
#include "tests/requests/SessaoSolicitacao.h"

using morva::db::Query;
using morva::test::Pedido;
using Detalhe = TF_Detalhe_Solicitacao_Compra2_Novo;

namespace {

const char* const kFiguras[] = {"stEstoqueInicial", "stEstoqueMinimo",         "stEstoqueMaximo",
                                "stConsumoAtual",   "stConsumoAnterior",       "stConsumoTrimestral",
                                "stSolicitacoesPendentes", "stOrdensPendentes", "stPrecoUltimaCompra"};

// Reads the figure labels in kFiguras order. Every name in kFiguras must exist as a QLabel child
// of the detail, because the result of findChild is used directly.
QStringList figuras(const Detalhe& d) {
  QStringList out;
  for (const char* nome : kFiguras) out << d.findChild<QLabel*>(QLatin1String(nome))->text();
  return out;
}

// Shows the request in the single-request view as the request picker does
// and runs `olha` on the detail while it is on the screen; then closes it
// with "Sair".
void mostra(const QVariant& empresa, const QVariant& ano, const QVariant& numero,
            const std::function<void(Detalhe&)>& olha) {
  // The handler registered below runs when a widget of that class opens. visto records that it
  // ran, so a detail that never appears fails the test instead of passing without checking
  // anything.
  morva::test::ModalDriver driver;
  bool visto = false;
  driver.expect("TF_Detalhe_Solicitacao_Compra2_Novo", [&](QWidget* w) {
    auto* d = qobject_cast<Detalhe*>(w);
    QVERIFY(d);
    olha(*d);
    visto = true;
    // Clicking Sair closes the detail so MostraSolicitacao can return. After that, leftOpen counts
    // any window the view left on the screen.
    d->findChild<QToolButton*>(QStringLiteral("B_Sair"))->click();
  });
  TF_Solicitacao_Compra2_Novo::MostraSolicitacao(nullptr, empresa, ano, numero);
  QVERIFY2(visto, "the request detail was not shown");
  QCOMPARE(driver.leftOpen(), 0);
  // Both shared form accessors must be null afterwards, so the view leaves no browser or detail
  // registered for a later caller.
  QVERIFY2(F_Solicitacao_Compra2_Novo().isNull() && F_Detalhe_Solicitacao_Compra2_Novo().isNull(),
           "the browser and its detail outlived the view");
}

// Keeps only request numbers of 9100 and above, which are the ones the tests insert, so rows
// already in the demo database never enter a comparison. The set also sorts the numbers and drops
// duplicates.
std::set<int> numerosDeTeste(morva::db::Query* q) {
  std::set<int> out;
  const int col = q->fieldByName(QStringLiteral("numero_solicitacao")).index();
  for (int r = 0; r < q->recordCount(); ++r)
    if (q->value(r, col).toInt() >= 9100) out.insert(q->value(r, col).toInt());
  return out;
}

}  // namespace

// QtTest runs each private slot as a test function, and each *_data slot feeds the slot of the
// same name one row at a time.
class TestRequestsView : public QObject {
  Q_OBJECT
private slots:
  void situacoes_data();
  void situacoes();
  void empresaZeroListaAsEmpresasPermitidas();
  void figurasDoMaterial_data();
  void figurasDoMaterial();
  void semMaterialOuSemRegistro_data();
  void semMaterialOuSemRegistro();
  void somenteLeituraEDevolveControles();
  void planoDeContasUnificado_data();
  void planoDeContasUnificado();
  void anexoGravadoSoPeloUltimoNome_data();
  void anexoGravadoSoPeloUltimoNome();
  void semAnexoNadaAcontece();
};

// Requests 9101..9107 in every state; each situation takes its own.
void TestRequestsView::situacoes_data() {
  // Codes 0 to 4 pick one situation each, and code 5 turns every flag on (see situacoes).
  QTest::addColumn<int>("situacao");
  QTest::addColumn<QList<int>>("esperados");
  QTest::newRow("Aguardando Aprovação") << 0 << QList<int>{9101};
  QTest::newRow("Aprovadas") << 1 << QList<int>{9102};
  QTest::newRow("Não Aprovadas") << 2 << QList<int>{9104};
  QTest::newRow("Em Compra") << 3 << QList<int>{9106};
  QTest::newRow("Compradas") << 4 << QList<int>{9107};
  // 9103 and 9105 are missing even from "todas". 9105 differs from 9104 only by being baixada, and
  // that keeps it out of every situation.
  QTest::newRow("todas") << 5 << QList<int>{9101, 9102, 9104, 9106, 9107};
}

void TestRequestsView::situacoes() {
  QFETCH(int, situacao);
  QFETCH(QList<int>, esperados);
  SESSAO_SOLICITACAO(s);
  s.carrega("fixture_figuras.sql");
  // Builds a Pedido from just the fields that decide its situation. Every other field keeps
  // Pedido's default.
  const auto pedido = [](int numero, const QString& aprovado, bool data, int processo, int ordem, bool baixa) {
    Pedido p;
    p.numero = numero;
    p.aprovado = aprovado;
    p.dataAprovacao = data;
    p.processo = processo;
    p.ordemCompra = ordem;
    p.baixada = baixa;
    return p;
  };
  // Expected mapping: 9101 is pending, 9102 is approved with a date, 9104 is refused, 9106 has
  // purchase process 101 and no order, and 9107 also has purchase order 55.
  for (const Pedido& p : {pedido(9101, "P", false, 0, 0, false), pedido(9102, "S", true, 0, 0, false),
                          // approved without an approval date: no situation takes it
                          pedido(9103, "S", false, 0, 0, false), pedido(9104, "N", false, 0, 0, false),
                          pedido(9105, "N", false, 0, 0, true), pedido(9106, "S", true, 101, 0, false),
                          pedido(9107, "S", true, 101, 55, false)})
    morva::test::inserePedido(s.db, p);

  // For situacao 5 all five comparisons are true, so every flag is set. For situacao 3 only
  // emCompra is set.
  SituacoesSolicitacao sit;
  sit.aguardando = situacao == 0 || situacao == 5;
  sit.aprovada = situacao == 1 || situacao == 5;
  sit.naoAprovada = situacao == 2 || situacao == 5;
  sit.emCompra = situacao == 3 || situacao == 5;
  sit.comprada = situacao == 4 || situacao == 5;
  TF_Solicitacao_Compra2_Novo browser;
  // The first argument is the company. empresaZeroListaAsEmpresasPermitidas shows that 0 means
  // every company the user may see.
  browser.Seleciona(1, sit);
  const std::set<int> achados = numerosDeTeste(browser.Q_Solicitacao_Compra);
  // std::set iterates in ascending order, so the list matches esperados, which is written in
  // ascending order too.
  QCOMPARE(QList<int>(achados.begin(), achados.end()), esperados);
}

void TestRequestsView::empresaZeroListaAsEmpresasPermitidas() {
  SESSAO_SOLICITACAO(s);
  s.carrega("fixture_figuras.sql");
  // Company 3 exists, but COMPRADOR1 may not see it.
  s.db.exec(QStringLiteral("INSERT INTO morva_fis.empresa (codigo_empresa, razao_social) VALUES (3, 'OUTRA EMPRESA');"
                           "INSERT INTO morva.permissao_empresa (usuario, codigo_empresa) VALUES ('COMPRADOR2', 3);"));
  // One request for each of companies 1, 2 and 3. Everything else comes from Pedido's defaults.
  for (const auto& [numero, empresa] : {std::pair{9201, 1}, std::pair{9202, 2}, std::pair{9203, 3}}) {
    Pedido p;
    p.numero = numero;
    p.empresa = empresa;
    morva::test::inserePedido(s.db, p);
  }

  TF_Solicitacao_Compra2_Novo browser;
  // Company 0 lists requests from every company COMPRADOR1 is allowed, so 9203 of company 3 is
  // absent.
  browser.Seleciona(0, SituacoesSolicitacao::todas());
  QCOMPARE(numerosDeTeste(browser.Q_Solicitacao_Compra), (std::set<int>{9201, 9202}));
  std::set<int> empresas;
  // Checks the companies of every row, demo rows included, not only the test's own requests.
  const int col = browser.Q_Solicitacao_Compra->fieldByName(QStringLiteral("codigo_empresa")).index();
  for (int r = 0; r < browser.Q_Solicitacao_Compra->recordCount(); ++r)
    empresas.insert(browser.Q_Solicitacao_Compra->value(r, col).toInt());
  QCOMPARE(empresas, (std::set<int>{1, 2}));

  // A specific company narrows the list to that company alone, and 9202 is the only test request
  // of company 2.
  browser.Seleciona(2, SituacoesSolicitacao::todas());
  QCOMPARE(numerosDeTeste(browser.Q_Solicitacao_Compra), (std::set<int>{9202}));
}

// The figures of material 98001 (fixture_figuras.sql) in Portuguese; the
// request's warehouse, or the material's own when it has none, decides the
// stock record and the pending requests.
void TestRequestsView::figurasDoMaterial_data() {
  QTest::addColumn<QString>("almoxarifado");
  QTest::addColumn<QStringList>("esperadas");
  // The pending-requests button is expected to be shown only in the first row, and it must be
  // disabled in both rows.
  QTest::addColumn<bool>("botaoPendentes");
  // Figures use Portuguese separators, for example 1234.5 shows as "1.234,50". The 4,00 of pending
  // requests is the quantity 4 of request 9902.
  QTest::newRow("no warehouse: the material's own")
      << QStringLiteral("NULL")
      << QStringList{"1.234,50", "5,00", "2.500,00", "3,00", "7,00", "9,00", "4,00", "7,00", "12,50"} << true;
  // Only the three stock-record figures and the pending requests change between rows. With
  // warehouse 2, request 9902 is not counted, so the seventh figure drops to 0,00.
  QTest::newRow("warehouse 2")
      << QStringLiteral("2")
      << QStringList{"77,00", "99,00", "199,00", "3,00", "7,00", "9,00", "0,00", "7,00", "12,50"} << false;
}

void TestRequestsView::figurasDoMaterial() {
  QFETCH(QString, almoxarifado);
  QFETCH(QStringList, esperadas);
  QFETCH(bool, botaoPendentes);
  SESSAO_SOLICITACAO(s);
  s.carrega("fixture_figuras.sql");
  Pedido pendente;
  // A request one day old with quantity 4 for the same material. It is the pending request the
  // figures count.
  pendente.numero = 9902;
  pendente.diasAtras = 1;
  pendente.quantidade = 4;
  morva::test::inserePedido(s.db, pendente);
  Pedido p;
  p.numero = 9901;
  p.almoxarifado = almoxarifado;
  morva::test::inserePedido(s.db, p);

  // Only numero and almoxarifado are set on 9901, so company 1 and year 2030 must be the ones the
  // inserted request gets by default.
  mostra(1, 2030, 9901, [&](Detalhe& d) {
    QCOMPARE(figuras(d), esperadas);
    auto* botao = d.findChild<QPushButton*>(QStringLiteral("B_SolicitacoesPendentes"));
    QCOMPARE(botao->isVisible(), botaoPendentes);
    QVERIFY(!botao->isEnabled());
    QCOMPARE(d.findChild<TDBEdit*>(QStringLiteral("DBEdit2"))->text(), QStringLiteral("98001"));
    QCOMPARE(d.findChild<QLabel*>(QStringLiteral("Label8"))->text(), QStringLiteral("MORVA ALIMENTOS S.A."));
    // The warehouse label names warehouse 2 and stays empty when the request has none, even though
    // the figures then come from the material's own warehouse.
    QCOMPARE(d.findChild<QLabel*>(QStringLiteral("lblAlmoxarifado"))->text(),
             almoxarifado == QLatin1String("2") ? QStringLiteral("ALMOXARIFADO DE MANUTENÇÃO") : QString());
    // Label21 must carry some text, but its exact content is not checked.
    QVERIFY(!d.findChild<QLabel*>(QStringLiteral("Label21"))->text().isEmpty());
  });
}

void TestRequestsView::semMaterialOuSemRegistro_data() {
  QTest::addColumn<QString>("material");
  QTest::addColumn<bool>("dataAprovacao");
  QTest::newRow("request without a material") << QStringLiteral("NULL") << true;
  // Approved without an approval date: the query comes back empty.
  QTest::newRow("request in no situation") << QStringLiteral("98001") << false;
}

void TestRequestsView::semMaterialOuSemRegistro() {
  QFETCH(QString, material);
  QFETCH(bool, dataAprovacao);
  SESSAO_SOLICITACAO(s);
  s.carrega("fixture_figuras.sql");
  Pedido p;
  p.numero = 9301;
  p.material = material;
  p.dataAprovacao = dataAprovacao;
  morva::test::inserePedido(s.db, p);

  // The request is opened either way. Only the figures, the pending button and the number edit are
  // checked.
  mostra(1, 2030, 9301, [&](Detalhe& d) {
    QStringList zeros;
    // The expected text uses a dot, not the "0,00" of loaded figures, so in both rows the figures
    // are expected never to be filled in.
    for (int i = 0; i < 9; ++i) zeros << QStringLiteral("0.00");
    QCOMPARE(figuras(d), zeros);
    QVERIFY(!d.findChild<QPushButton*>(QStringLiteral("B_SolicitacoesPendentes"))->isVisible());
    // DBEdit7 shows the number only when the detail's query found the record. Without an approval
    // date the result is empty and the edit stays blank.
    QCOMPARE(d.findChild<TDBEdit*>(QStringLiteral("DBEdit7"))->text(),
             dataAprovacao ? QStringLiteral("9301") : QString());
  });
}

void TestRequestsView::somenteLeituraEDevolveControles() {
  SESSAO_SOLICITACAO(s);
  // Request 7001 comes from the demo database. Reading its year first confirms the row exists
  // before the browser is driven.
  const QVariant ano = s.db.scalar(QStringLiteral(
      "SELECT ano_solicitacao FROM morva_mat.solicitacao_compra WHERE numero_solicitacao = 7001"));
  QVERIFY(!ano.isNull());

  TF_Solicitacao_Compra2_Novo browser;
  // Registers the stack browser as the shared form instance before Seleciona. After Seleciona the
  // shared detail instance is expected to exist.
  F_Solicitacao_Compra2_Novo() = &browser;
  Query& q = *browser.Q_Solicitacao_Compra;
  // Narrows the browser's query to request 7001, so exactly one row is loaded and is the current
  // record.
  q.addSql(QStringLiteral("AND S.NUMERO_SOLICITACAO = 7001"));
  browser.Seleciona(1, SituacoesSolicitacao::todas());
  QCOMPARE(q.recordCount(), 1);
  Detalhe* d = F_Detalhe_Solicitacao_Compra2_Novo();
  QVERIFY(d);

  morva::test::ModalDriver driver;
  // While ConsultaSolicitacao has the detail open, every editing control must be locked. Viewing
  // attachments stays possible, and the first tab is selected.
  driver.expect("TF_Detalhe_Solicitacao_Compra2_Novo", [&](QWidget*) {
    QVERIFY(!d->B_Novo->isVisible());
    QVERIFY(!d->B_Grava->isVisible());
    QVERIFY(!d->B_Grava->isEnabled());
    QVERIFY(d->B_Sair->isEnabled());
    QVERIFY(d->DBEdit4->isReadOnly());
    QCOMPARE(d->DBEdit4->text(), QStringLiteral("FILME PVC ESTICÁVEL ALIMENTÍCIO 38CM X 300M"));
    QVERIFY(d->DBMemo1->isEnabled() && d->DBMemo1->isReadOnly());
    QCOMPARE(d->DBMemo1->toPlainText(), QStringLiteral("REPOSIÇÃO DO FILME DA EMBALADORA DA LINHA DE MASSAS."));
    QVERIFY(!d->DBCheckBox1->isEnabled());
    QVERIFY(!d->AdrockDBRadioGroup1->isEnabled());
    QVERIFY(d->rbEstoque->isChecked());
    QVERIFY(!d->B_AdicionaAnexo->isEnabled() && !d->B_ExcluiAnexo->isEnabled());
    QVERIFY(d->B_VisualizaAnexo->isEnabled());
    QVERIFY(!d->cxGrid1->isEnabled());
    QVERIFY(!d->edtOrdemServico->isEnabled() && !d->btnOrdemServico->isEnabled());
    QCOMPARE(d->PageControl1->currentWidget(), d->TabSheet1);
    // Demo request 7001 has exactly one attachment.
    QCOMPARE(d->Q_Anexos->recordCount(), 1);
    d->B_Sair->click();
  });
  // ConsultaSolicitacao opens the detail on q's current record and returns after Sair. A pending
  // count of 0 confirms the handler ran.
  d->ConsultaSolicitacao(&q);
  QCOMPARE(driver.pending(), 0);
  QCOMPARE(driver.leftOpen(), 0);
  // Given back for a later use of the form.
  QVERIFY(!d->DBEdit4->isReadOnly());
  QVERIFY(!d->DBMemo1->isReadOnly());
  QVERIFY(d->DBCheckBox1->isEnabled());
  QVERIFY(d->B_AdicionaAnexo->isEnabled());
  QVERIFY(d->Label21->text().isEmpty() && d->Label17->text().isEmpty());
}

void TestRequestsView::planoDeContasUnificado_data() {
  QTest::addColumn<int>("plano");
  QTest::addColumn<int>("tipo");
  QTest::addColumn<QString>("legenda");
  QTest::addColumn<bool>("grupoVisivel");
  // With the own chart of accounts the caption reads "Empenho". With the unified chart it reads
  // "Conta Contábil", and the group is hidden only for a stock request (tipo 1).
  QTest::newRow("own chart, stock") << 0 << 1 << QStringLiteral("Empenho") << true;
  QTest::newRow("unified, stock") << 1 << 1 << QStringLiteral("Conta Contábil") << false;
  QTest::newRow("unified, direct application") << 1 << 2 << QStringLiteral("Conta Contábil") << true;
}

void TestRequestsView::planoDeContasUnificado() {
  QFETCH(int, plano);
  QFETCH(int, tipo);
  QFETCH(QString, legenda);
  QFETCH(bool, grupoVisivel);
  SESSAO_SOLICITACAO(s);
  s.carrega("fixture_figuras.sql");
  // plano_contas_unificado is changed before the detail opens; the detail reads it when it loads
  // (see the last check).
  s.db.exec(QStringLiteral("UPDATE morva.config_morva SET plano_contas_unificado = %1").arg(plano));
  Pedido p;
  p.numero = 9401;
  p.tipo = tipo;
  morva::test::inserePedido(s.db, p);

  mostra(1, 2030, 9401, [&](Detalhe& d) {
    QCOMPARE(d.Label15->text(), legenda);
    QCOMPARE(d.GroupBox1->isVisible(), grupoVisivel);
    // Hiding the group shrinks the form from 660 by the group's height. For example, a group 100
    // high leaves 560.
    QCOMPARE(d.height(), grupoVisivel ? 660 : 660 - d.GroupBox1->height());
    QCOMPARE(d.plano_contas_unificado, plano);
  });
}

// The stored name chooses only the file's name: the folder is a private one.
void TestRequestsView::anexoGravadoSoPeloUltimoNome_data() {
  QTest::addColumn<QString>("guardado");
  QTest::addColumn<QString>("gravado");
  // Only the part after the last backslash survives, even where the backslash is no folder
  // separator.
  QTest::newRow("Windows folders") << QStringLiteral("C:\\Users\\jlima\\Desktop\\desenho mancal.pdf")
                                   << QStringLiteral("desenho mancal.pdf");
  // %FORA% is a folder of the test's own: where a wrong write would land.
  QTest::newRow("climbing out") << QStringLiteral("../../../%FORA%/planilha.xlsx") << QStringLiteral("planilha.xlsx");
  // An absolute path into the test's folder still yields only the last name, "tarefa".
  QTest::newRow("absolute") << QStringLiteral("%FORA%/tarefa") << QStringLiteral("tarefa");
  QTest::newRow("plain") << QStringLiteral("FICHA.TXT") << QStringLiteral("FICHA.TXT");
}

// Receives the file URLs that QDesktopServices::openUrl would hand to the desktop and collects
// them in abertos, so no program is launched.
class Visualizador : public QObject {
  Q_OBJECT
public:
  QList<QUrl> abertos;
public slots:
  void abre(const QUrl& url) { abertos << url; }
};

void TestRequestsView::anexoGravadoSoPeloUltimoNome() {
  QFETCH(QString, guardado);
  QFETCH(QString, gravado);
  QTemporaryDir fora;
  // %FORA% becomes the test's own temporary folder, so a write that followed the stored path lands
  // there and the final isEmpty check sees it.
  guardado.replace(QStringLiteral("%FORA%"), fora.path());
  SESSAO_SOLICITACAO(s);
  // Dollar quoting keeps the stored name literal, including backslashes and quotes. convert_to
  // stores the contents as UTF-8 bytes, which the read-back below decodes.
  s.db.exec(QStringLiteral("UPDATE morva_mat.solicitacao_compra_anexos SET nome_arquivo = $$%1$$,"
                           " anexo = convert_to('conteúdo do anexo', 'UTF8') WHERE id_solicitacao_compra_anexos = 7001")
                .arg(guardado));
  const QVariant ano = s.db.scalar(QStringLiteral(
      "SELECT ano_solicitacao FROM morva_mat.solicitacao_compra WHERE numero_solicitacao = 7001"));

  Visualizador visualizador;
  // The handler stays installed for every file URL until Desfaz removes it.
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &visualizador, "abre");
  // Removes the handler on every way out, including the early return a failing QCOMPARE makes.
  struct Desfaz {
    ~Desfaz() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
  } desfaz;
  // Any dialog raised while viewing is recorded here, and the check after viewing expects none.
  morva::ui::testing::ScriptedDialogService dialogos;

  mostra(1, ano, 7001, [&](Detalhe& d) { d.B_VisualizaAnexo->click(); });
  QCOMPARE(dialogos.dialogs().size(), 0);
  QCOMPARE(visualizador.abertos.size(), 1);
  const QFileInfo arquivo(visualizador.abertos.first().toLocalFile());
  QCOMPARE(arquivo.fileName(), gravado);
  // The file must go into a folder of its own below the temporary folder, not into the temporary
  // folder itself.
  QVERIFY2(arquivo.absolutePath() != QDir::temp().absolutePath(), "written straight into the shared temporary folder");
  QVERIFY(arquivo.absolutePath().startsWith(QDir::temp().absolutePath() + u'/'));
  QFile f(arquivo.absoluteFilePath());
  QVERIFY(f.open(QIODevice::ReadOnly));
  QCOMPARE(QString::fromUtf8(f.readAll()), QStringLiteral("conteúdo do anexo"));
  // Nothing may have been written into the test's outside folder, whatever path was stored.
  QVERIFY(QDir(fora.path()).isEmpty());
}

// Demo request 7003 of company 2 has no attachment, so clicking view must neither open a file nor
// raise a dialog.
void TestRequestsView::semAnexoNadaAcontece() {
  SESSAO_SOLICITACAO(s);
  const QVariant ano = s.db.scalar(QStringLiteral(
      "SELECT ano_solicitacao FROM morva_mat.solicitacao_compra WHERE numero_solicitacao = 7003"));
  Visualizador visualizador;
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &visualizador, "abre");
  struct Desfaz {
    ~Desfaz() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
  } desfaz;
  morva::ui::testing::ScriptedDialogService dialogos;
  mostra(2, ano, 7003, [&](Detalhe& d) {
    QCOMPARE(d.Q_Anexos->recordCount(), 0);
    d.B_VisualizaAnexo->click();
  });
  QCOMPARE(visualizador.abertos.size(), 0);
  QCOMPARE(dialogos.dialogs().size(), 0);
}

// QTEST_MAIN builds a full application object, which the widgets need. The moc include supplies
// the meta-objects of the classes declared in this file.
QTEST_MAIN(TestRequestsView)
#include "test_requests_view.moc"
