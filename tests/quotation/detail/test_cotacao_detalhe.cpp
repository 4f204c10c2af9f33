// The quotation detail through its screen, on the reference database: what a
// process shows when it opens, the slot column sets built on demand and
// reused, the stages, the removal of requests and participants, adding a
// participant, the header commands and closing.
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include "framework/lookups/SharedLookups.h"
#include "framework/lookups/TF_PesquisaGlobal.h"
#include "framework/lookups/TF_PesquisaGlobal2.h"
#include "framework/records/DBControls.h"
#include "platform/i18n/LanguageDispatcher.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/grid/GridAdapter.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"
#include "tests/quotation/detail/DetalheFixture.h"

using morva::db::Query;
using morva::test::kAnoTeste;
using morva::test::ListaProcessos;
using morva::test::quandoAberto;
using morva::test::sqlParticipante;
using morva::test::sqlPreco;
using morva::test::sqlProcesso;
using morva::test::sqlSolicitacao;
using morva::ui::testing::ScriptedDialogService;

namespace {

// The texts a grid column shows, top to bottom.
QStringList coluna(QTableView* v, const QString& campo) {
  QStringList out;
  if (!v || !v->model()) return out;
  int c = -1;
  // The adapter is a child of the form, not of the view: find the column by its title's field.
  for (morva::ui::GridAdapter* a : v->window()->findChildren<morva::ui::GridAdapter*>())
    if (a->view() == v) c = a->columnIndex(campo);
  if (c < 0) return out;
  for (int r = 0; r < v->model()->rowCount(); ++r) out << v->model()->index(r, c).data().toString();
  return out;
}

// A control of the form by its object name (as the screen names it).
template <class T>
T* ctl(const TF_CotacaoCompraDetalhe& f, const char* nome) {
  T* c = f.componente<T>(QLatin1String(nome));
  if (!c) qFatal("the detail has no %s named %s", T::staticMetaObject.className(), nome);
  return c;
}

QStringList banco(const morva::test::TestDatabase& db, const QString& sql) { return db.rows(sql); }

// Slots whose column is shown, left to right, with their supplier names.
QStringList slotsVisiveis(TF_CotacaoCompraDetalhe& f) {
  QStringList out;
  QList<QPair<int, QString>> xs;
  for (int n = 1; n <= f.UltimoIndiceFornecedorCriado(); ++n) {
    auto* p = f.componenteSlot<QWidget>(QStringLiteral("pnlFornecedor"), n);
    if (p && p->isVisible())
      xs << qMakePair(p->x(), QString::number(n) + u'=' +
                                  f.componenteSlot<QLabel>(QStringLiteral("txtRazaoFornecedor"), n)->text());
  }
  std::sort(xs.begin(), xs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& x : xs) out << x.second;
  return out;
}

}  // namespace

class TestCotacaoDetalhe : public QObject {
  Q_OBJECT
private slots:
  void processoSemParticipantes();
  void slotsConstruidosSobDemandaEReaproveitados();
  void participanteEmOutraMoedaConverteTudo();
  void duasSolicitacoesDoMaterial();
  void excluirUnicaSolicitacaoDoMaterial();
  void excluirParticipanteReorganizaSlots();
  void participantesComLacunaNosSlots();
  void cadaSlotComSeuParticipanteESuasCondicoes();
  void estagiosDoProcesso_data();
  void estagiosDoProcesso();
  void situacaoDosParticipantes();
  void formatoEnvioVazio_data();
  void formatoEnvioVazio();
  void usuarioSemFuncionarioNaoAlteraPrazoEncerrado();
  void insereFornecedorComPropostaAnteriorEContrato();
  void insereFornecedorQueJaParticipa();
  void hintsDePrecoEMaterial();
  void pivoQueFalhaNaoDesligaHints();
  void participantesQueFalhamEscondemAsColunas();
  void coresDasCelulasVencedoras();
  void localEntregaERedespacho();
  void fecharGravaParticipanteEditado();
  void textosEmIngles();
};

// A process whose requests are bound but which has no participant yet shows
// its materials and a "Valor Ideal" of 0 for every one of them.
void TestCotacaoDetalhe::processoSemParticipantes() {
  SESSAO_COMPRADOR(s);
  s.db.exec(sqlProcesso(501) + sqlSolicitacao(501, 1, 2, 5) + sqlSolicitacao(501, 2, 1, 3));
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(501));
  TF_CotacaoCompraDetalhe f;
  QStringList materiais, ideal, quantidades;
  int criados = -1;
  QString total;
  bool vencedorHabilitado = true, inserindo = true;
  int linhasAposInserir = -1;
  quandoAberto(&f, [&] {
    materiais = coluna(ctl<QTableView>(f, "cxGridMaterial"), QStringLiteral("nome_material"));
    quantidades = coluna(ctl<QTableView>(f, "cxGridMaterial"), QStringLiteral("quantidade_solicitacao"));
    ideal = coluna(ctl<QTableView>(f, "cxGridValorIdeal"), QStringLiteral("menor_valor"));
    criados = f.UltimoIndiceFornecedorCriado();
    total = ctl<QLabel>(f, "lblTotalValorIdeal")->text();
    vencedorHabilitado = ctl<QToolButton>(f, "b_vencedor")->isEnabled();
    // Materials come only from requests: a row inserted into the pivot goes at once.
    f.material()->append();
    linhasAposInserir = f.material()->recordCount();
    inserindo = f.material()->isEditing();
  });
  f.AlteraRegistro(&lista.q);
  QCOMPARE(linhasAposInserir, 2);
  QVERIFY(!inserindo);
  QCOMPARE(materiais, QStringList({"MATERIAL TESTE 099101", "MATERIAL TESTE 099102"}));
  QCOMPARE(quantidades, QStringList({"3", "5"}));
  QCOMPARE(ideal, QStringList({"0,00", "0,00"}));
  QCOMPARE(total, QStringLiteral("0,00"));
  QCOMPARE(criados, 0);
  QVERIFY(!vencedorHabilitado);
  QVERIFY(f.findChild<QObject*>(QStringLiteral("Q_Fornecedor_1")) == nullptr);
  QVERIFY(dialogs.dialogs().isEmpty());
}

// Opening a process of 7 participants after one of 3 builds slots 4 to 7,
// every control and data set named with its suffix; going back hides them.
// The column sets are built once and reused.
void TestCotacaoDetalhe::slotsConstruidosSobDemandaEReaproveitados() {
  SESSAO_COMPRADOR(s);
  QString sql = sqlProcesso(601) + sqlProcesso(602) + sqlSolicitacao(601, 1, 1, 10) + sqlSolicitacao(602, 2, 1, 10);
  for (int i = 1; i <= 3; ++i) sql += sqlParticipante(601, i, i);
  for (int i = 1; i <= 7; ++i) sql += sqlParticipante(602, i, i);
  s.db.exec(sql);
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  TF_CotacaoCompraDetalhe f;

  QStringList primeira, segunda, terceira;
  QObject* q1Antes = nullptr;
  QVERIFY(lista.vaiPara(601));
  quandoAberto(&f, [&] {
    primeira = slotsVisiveis(f);
    q1Antes = f.findChild<Query*>(QStringLiteral("Q_Fornecedor_1"));
  });
  f.AlteraRegistro(&lista.q);
  QCOMPARE(primeira, QStringList({"1=FORNECEDOR TESTE 99001", "2=FORNECEDOR TESTE 99002", "3=FORNECEDOR TESTE 99003"}));
  QCOMPARE(f.UltimoIndiceFornecedorCriado(), 3);

  QVERIFY(lista.vaiPara(602));
  QStringList nomes;
  quandoAberto(&f, [&] {
    segunda = slotsVisiveis(f);
    for (const char* modelo : {"Upd_Fornecedor", "Q_Fornecedor", "DS_Fornecedor", "Q_PrazoPagamento",
                               "DS_PrazoPagamento", "pnlFornecedor", "PanelFornecedor", "txtRazaoFornecedor",
                               "imgFornecedor", "btnExcluiFornecedor", "cxGrid", "cxGridFor",
                               "PanelFornecedorCotacao", "edtLocalEntrega", "cmbPrazoPagamento", "rdgFretePorConta",
                               "edtObservacao", "txtValorTotal", "pnlAnexoFornecedor", "PanelFornecedorBotoes",
                               "btnEnviarProposta", "ComboProposta", "cmbFormatoAnexo", "btnVencedor",
                               "btnAlteraVencedor", "lblCreditoFornecedor", "btnEncerrarCotacao"})
      if (!f.findChild<QObject*>(QLatin1String(modelo) + QStringLiteral("_7"))) nomes << QLatin1String(modelo);
  });
  f.AlteraRegistro(&lista.q);
  QCOMPARE(segunda.size(), 7);
  QCOMPARE(segunda.last(), QStringLiteral("7=FORNECEDOR TESTE 99007"));
  QCOMPARE(nomes, QStringList());
  QCOMPARE(f.UltimoIndiceFornecedorCriado(), 7);
  // The slot grids are bound to their slot's pivot columns.
  auto* grade7 = f.findChild<QTableView*>(QStringLiteral("cxGridFor_7"));
  QVERIFY(grade7);

  QVERIFY(lista.vaiPara(601));
  QList<bool> ocultos;
  quandoAberto(&f, [&] {
    terceira = slotsVisiveis(f);
    for (int n = 4; n <= 7; ++n) ocultos << f.componenteSlot<QWidget>(QStringLiteral("pnlFornecedor"), n)->isHidden();
  });
  f.AlteraRegistro(&lista.q);
  QCOMPARE(terceira, primeira);
  QCOMPARE(ocultos, QList<bool>({true, true, true, true}));
  QCOMPARE(f.UltimoIndiceFornecedorCriado(), 7);
  QCOMPARE(f.findChild<Query*>(QStringLiteral("Q_Fornecedor_1")), q1Antes);
  QCOMPARE(f.findChildren<Query*>(QStringLiteral("Q_Fornecedor_7")).size(), 1);
}

// With a participant in another currency every compared total is converted at
// the index value of the process's opening date (5), not a later one (6).
void TestCotacaoDetalhe::participanteEmOutraMoedaConverteTudo() {
  SESSAO_COMPRADOR(s);
  s.db.exec(sqlProcesso(701) + sqlSolicitacao(701, 1, 1, 10) + sqlSolicitacao(701, 2, 2, 4) +
            sqlParticipante(701, 1, 1, 1) + sqlParticipante(701, 2, 2, 90) + sqlPreco(701, 1, 1, 30) +
            sqlPreco(701, 2, 1, 5) + sqlPreco(701, 1, 2, 10) + sqlPreco(701, 2, 2, 3));
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(701));
  TF_CotacaoCompraDetalhe f;
  QStringList ideal, totais2;
  QString converter, total;
  quandoAberto(&f, [&] {
    converter = f.converter();
    ideal = coluna(ctl<QTableView>(f, "cxGridValorIdeal"), QStringLiteral("menor_valor"));
    total = ctl<QLabel>(f, "lblTotalValorIdeal")->text();
    totais2 = coluna(f.findChild<QTableView*>(QStringLiteral("cxGridFor_2")), QStringLiteral("valor_total_2"));
  });
  f.AlteraRegistro(&lista.q);
  QCOMPARE(converter, QStringLiteral("S"));
  // Material 1: R$ 300 against US$ 50 x 5 = 250; material 2: R$ 40 against US$ 12 x 5 = 60.
  QCOMPARE(ideal, QStringList({"250,00", "40,00"}));
  QCOMPARE(total, QStringLiteral("290,00"));
  // The slot shows its own currency's totals.
  QCOMPARE(totais2, QStringList({"50,00", "12,00"}));
}

// Two requests of one material are listed once with the summed quantity;
// removing one of them keeps the material, lowers the quantity and resets the
// offered quantity of open participants only.
void TestCotacaoDetalhe::duasSolicitacoesDoMaterial() {
  SESSAO_COMPRADOR(s);
  s.db.exec(sqlProcesso(801) + sqlSolicitacao(801, 11, 1, 10) + sqlSolicitacao(801, 12, 1, 6) +
            sqlSolicitacao(801, 13, 2, 2) + sqlParticipante(801, 1, 1) + sqlParticipante(801, 2, 2, 1, 1) +
            sqlPreco(801, 1, 1, 2) + sqlPreco(801, 2, 1, 3));
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(801));
  TF_CotacaoCompraDetalhe f;
  morva::framework::createSharedLookupForms();
  QStringList antes, depois, dispAberto, dispEncerrado, escolhas;
  quandoAberto(&f, [&] {
    antes = coluna(ctl<QTableView>(f, "cxGridMaterial"), QStringLiteral("quantidade_solicitacao"));
    f.material()->first();  // material 99101
    dialogs.answer(QMessageBox::Yes);
    quandoAberto(F_PesquisaGlobal(), [&] {
      Query* q = F_PesquisaGlobal()->Query;
      for (int r = 0; r < q->recordCount(); ++r) escolhas << q->value(r, 0).toString();
      q->locate(QStringLiteral("Número"), QStringLiteral("2024/12"));
      F_PesquisaGlobal()->B_OK->click();
    });
    ctl<QToolButton>(f, "b_ExcluiSolicitacao")->click();
    depois = coluna(ctl<QTableView>(f, "cxGridMaterial"), QStringLiteral("quantidade_solicitacao"));
    dispAberto = coluna(f.findChild<QTableView*>(QStringLiteral("cxGridFor_1")), QStringLiteral("quantidade_compra_1"));
    dispEncerrado = coluna(f.findChild<QTableView*>(QStringLiteral("cxGridFor_2")), QStringLiteral("quantidade_compra_2"));
  });
  f.AlteraRegistro(&lista.q);
  QCOMPARE(escolhas, QStringList({"2024/11", "2024/12"}));
  QCOMPARE(antes, QStringList({"16", "2"}));
  QCOMPARE(depois, QStringList({"10", "2"}));
  QCOMPARE(dispAberto, QStringList({"10", "2"}));
  QCOMPARE(dispEncerrado, QStringList({"16", "2"}));
  QCOMPARE(dialogs.messageTexts(), QStringList({"Deseja excluir a solicitação?"}));
  // The request left the process; the proposal rows follow in the database.
  QCOMPARE(banco(s.db, "SELECT numero_solicitacao, COALESCE(CAST(numero_processo AS varchar), '-') FROM "
                       "morva_mat.solicitacao_compra WHERE numero_solicitacao IN (11, 12) ORDER BY 1"),
           QStringList({"11|801", "12|-"}));
  QCOMPARE(banco(s.db, "SELECT f.codigo_fornecedor, CAST(m.quantidade AS float8), CAST(m.quantidade_compra AS float8), "
                       "CAST(m.valor_total AS float8) FROM "
                       "morva_mat.cotacao_compra_material m JOIN morva_mat.cotacao_compra_fornecedor f USING "
                       "(id_cotacao_compra_fornecedor) WHERE m.codigo_material = 99101 ORDER BY 1"),
           QStringList({"99001|10|10|20", "99002|10|16|48"}));
}

// The only request of a material leaves: the material and its proposal rows
// go, the participants' totals follow.
void TestCotacaoDetalhe::excluirUnicaSolicitacaoDoMaterial() {
  SESSAO_COMPRADOR(s);
  s.db.exec(sqlProcesso(802) + sqlSolicitacao(802, 21, 1, 10) + sqlSolicitacao(802, 22, 2, 4) +
            sqlParticipante(802, 1, 1) + sqlPreco(802, 1, 1, 2) + sqlPreco(802, 1, 2, 5) +
            "UPDATE morva_mat.cotacao_compra_fornecedor SET valor_total ="
            " pkg_cotacao_compra_fornecedor.valor_total(id_cotacao_compra_fornecedor) WHERE codigo_fornecedor = 99001;");
  QCOMPARE(s.db.scalar("SELECT valor_total FROM morva_mat.cotacao_compra_fornecedor WHERE codigo_fornecedor = 99001")
               .toDouble(),
           40.0);
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(802));
  TF_CotacaoCompraDetalhe f;
  QStringList materiais;
  QString totalParticipante;
  quandoAberto(&f, [&] {
    f.material()->first();
    dialogs.answer(QMessageBox::Yes);
    ctl<QToolButton>(f, "b_ExcluiSolicitacao")->click();
    materiais = coluna(ctl<QTableView>(f, "cxGridMaterial"), QStringLiteral("nome_material"));
    totalParticipante = f.componenteSlot<QLabel>(QStringLiteral("txtValorTotal"), 1)->text();
  });
  f.AlteraRegistro(&lista.q);
  QCOMPARE(materiais, QStringList({"MATERIAL TESTE 099102"}));
  QCOMPARE(totalParticipante, QStringLiteral("20,00"));
  QCOMPARE(s.db.scalar("SELECT COUNT(*) FROM morva_mat.cotacao_compra_material WHERE codigo_material = 99101").toInt(), 0);
  QCOMPARE(s.db.scalar("SELECT COUNT(*) FROM morva_mat.solicitacao_compra WHERE numero_solicitacao = 21 "
                       "AND numero_processo IS NULL")
               .toInt(),
           1);
}

// Removing participant 2 of 3 leaves slots 1 and 2 (the former slot 3 moves to 2).
void TestCotacaoDetalhe::excluirParticipanteReorganizaSlots() {
  SESSAO_COMPRADOR(s);
  s.db.exec(sqlProcesso(901) + sqlSolicitacao(901, 1, 1, 10) + sqlParticipante(901, 1, 1) +
            sqlParticipante(901, 2, 2) + sqlParticipante(901, 3, 3) + sqlPreco(901, 3, 1, 7));
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(901));
  TF_CotacaoCompraDetalhe f;
  QStringList depois, total2;
  quandoAberto(&f, [&] {
    dialogs.answer(QMessageBox::Yes);
    f.componenteSlot<QToolButton>(QStringLiteral("btnExcluiFornecedor"), 2)->click();
    depois = slotsVisiveis(f);
    total2 = coluna(f.findChild<QTableView*>(QStringLiteral("cxGridFor_2")), QStringLiteral("valor_total_2"));
  });
  f.AlteraRegistro(&lista.q);
  QCOMPARE(dialogs.messageTexts(), QStringList({"Deseja excluir o participante FORNECEDOR TESTE 99002 ?"}));
  QCOMPARE(depois, QStringList({"1=FORNECEDOR TESTE 99001", "2=FORNECEDOR TESTE 99003"}));
  QCOMPARE(total2, QStringList({"70,00"}));
  QCOMPARE(banco(s.db, "SELECT codigo_fornecedor, ordem FROM morva_mat.cotacao_compra_fornecedor f JOIN "
                       "morva_mat.cotacao_compra c USING (id_cotacao_compra) WHERE c.numero_processo = 901 ORDER BY 2"),
           QStringList({"99001|1", "99003|2"}));
}

// Slots left with a gap (a participant removed by another buyer before the
// renumbering): every participant is still shown in its own slot, with its
// prices, and the empty slot shows nothing.
void TestCotacaoDetalhe::participantesComLacunaNosSlots() {
  SESSAO_COMPRADOR(s);
  s.db.exec(sqlProcesso(905) + sqlSolicitacao(905, 1, 1, 10) + sqlParticipante(905, 1, 1) +
            sqlParticipante(905, 2, 2) + sqlParticipante(905, 3, 4) + sqlPreco(905, 3, 1, 7));
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(905));
  TF_CotacaoCompraDetalhe f;
  QStringList nomes, total4;
  quandoAberto(&f, [&] {
    nomes = slotsVisiveis(f);
    total4 = coluna(f.findChild<QTableView*>(QStringLiteral("cxGridFor_4")), QStringLiteral("valor_total_4"));
  });
  f.AlteraRegistro(&lista.q);
  QCOMPARE(nomes, QStringList({"1=FORNECEDOR TESTE 99001", "2=FORNECEDOR TESTE 99002", "4=FORNECEDOR TESTE 99003"}));
  QCOMPARE(total4, QStringList({"70,00"}));
}

// Every participant and every payment condition are read at once: each slot
// still shows its own participant, the general conditions and only its own
// supplier's, with the stored condition chosen.
void TestCotacaoDetalhe::cadaSlotComSeuParticipanteESuasCondicoes() {
  SESSAO_COMPRADOR(s);
  s.db.exec(sqlProcesso(902) + sqlSolicitacao(902, 1, 1, 10) + sqlParticipante(902, 1, 2) +
            sqlParticipante(902, 2, 1) +
            "INSERT INTO morva_mat.condicao_pagamento_compra (descricao, codigo_fornecedor) VALUES "
            "('EXCLUSIVA 99001', 99001), ('EXCLUSIVA 99002', 99002), ('EXCLUSIVA 99003', 99003);"
            "UPDATE morva_mat.cotacao_compra_fornecedor f SET id_condicao_pagamento_compra = c.id_condicao_pagamento_compra"
            "  FROM morva_mat.condicao_pagamento_compra c WHERE c.codigo_fornecedor = f.codigo_fornecedor"
            "   AND f.codigo_fornecedor IN (99001, 99002);");
  const QStringList gerais = banco(s.db, "SELECT descricao FROM morva_mat.condicao_pagamento_compra "
                                         "WHERE COALESCE(codigo_fornecedor, 0) = 0 ORDER BY descricao");
  QVERIFY(!gerais.isEmpty());
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(902));
  TF_CotacaoCompraDetalhe f;
  QStringList nomes;
  QList<QStringList> condicoes;
  QStringList escolhidas;
  quandoAberto(&f, [&] {
    nomes = slotsVisiveis(f);
    for (int n = 1; n <= 2; ++n) {
      auto* c = f.componenteSlot<QComboBox>(QStringLiteral("cmbPrazoPagamento"), n);
      QStringList itens;
      for (int i = 1; i < c->count(); ++i) itens << c->itemText(i);
      condicoes << itens;
      escolhidas << c->currentText();
    }
  });
  f.AlteraRegistro(&lista.q);
  QCOMPARE(nomes, QStringList({"1=FORNECEDOR TESTE 99002", "2=FORNECEDOR TESTE 99001"}));
  for (int n = 0; n < 2; ++n) {
    QStringList esperadas = gerais;
    esperadas << (n == 0 ? "EXCLUSIVA 99002" : "EXCLUSIVA 99001");
    std::sort(esperadas.begin(), esperadas.end());
    QCOMPARE(condicoes.value(n), esperadas);
  }
  QCOMPARE(escolhidas, QStringList({"EXCLUSIVA 99002", "EXCLUSIVA 99001"}));
}

// What is enabled and how the commands read in each stage of the demo
// processes: 101 open, 102 winners determined, 104 closed (orders exist).
void TestCotacaoDetalhe::estagiosDoProcesso_data() {
  QTest::addColumn<int>("processo");
  QTest::addColumn<QString>("vencedor");
  QTest::addColumn<bool>("vencedorHabilitado");
  QTest::addColumn<QString>("fechar");
  QTest::addColumn<bool>("fecharHabilitado");
  QTest::addColumn<bool>("convites");
  QTest::addColumn<bool>("solicitacoes");
  QTest::addColumn<bool>("botoesVencedorSlot");
  QTest::addColumn<bool>("encerrarSlot");
  QTest::addColumn<bool>("ordemCompraVisivel");
  QTest::addColumn<bool>("redespacho");
  QTest::newRow("aberto") << 101 << "&Obter Vencedor" << false << "&Fechar Compra" << false << true << true << false
                          << true << false << true;
  QTest::newRow("vencedores") << 102 << "Limpar Venced&or" << true << "&Fechar Compra" << true << false << false
                              << true << false << false << true;
  QTest::newRow("fechado") << 104 << "Limpar Venced&or" << false << "&Reabrir Compra" << true << false << false
                           << false << false << true << false;
}

void TestCotacaoDetalhe::estagiosDoProcesso() {
  QFETCH(int, processo);
  SESSAO_COMPRADOR(s);
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(processo));
  TF_CotacaoCompraDetalhe f;
  QString vencedor, fechar;
  bool vencedorHabilitado = false, fecharHabilitado = false, convites = false, participante = false,
       solicitacao = false, botoesVencedor = false, encerrar = false, ordem = false, redespacho = false;
  quandoAberto(&f, [&] {
    vencedor = ctl<QToolButton>(f, "b_vencedor")->text();
    fechar = ctl<QToolButton>(f, "b_FecharCotacao")->text();
    vencedorHabilitado = ctl<QToolButton>(f, "b_vencedor")->isEnabled();
    fecharHabilitado = ctl<QToolButton>(f, "b_FecharCotacao")->isEnabled();
    convites = ctl<QToolButton>(f, "b_EnviarConvite")->isEnabled();
    participante = ctl<QToolButton>(f, "btnAdicionaFornecedor")->isEnabled();
    solicitacao = ctl<QToolButton>(f, "b_AdicionaSolicitacao")->isEnabled() && ctl<QToolButton>(f, "b_ExcluiSolicitacao")->isEnabled();
    botoesVencedor = f.componenteSlot<QPushButton>(QStringLiteral("btnVencedor"), 1)->isEnabled();
    encerrar = f.componenteSlot<QPushButton>(QStringLiteral("btnEncerrarCotacao"), 1)->isEnabled();
    ordem = ctl<QLineEdit>(f, "edtOrdemCompra")->isVisible() && ctl<QLabel>(f, "lblOrdemCompra")->isVisible();
    redespacho = ctl<QCheckBox>(f, "chkRedespacho")->isEnabled();
  });
  f.AlteraRegistro(&lista.q);
  QTEST(vencedor, "vencedor");
  QTEST(vencedorHabilitado, "vencedorHabilitado");
  QTEST(fechar, "fechar");
  QTEST(fecharHabilitado, "fecharHabilitado");
  QTEST(convites, "convites");
  QCOMPARE(participante, convites);
  QTEST(solicitacao, "solicitacoes");
  QTEST(botoesVencedor, "botoesVencedorSlot");
  QTEST(encerrar, "encerrarSlot");
  QTEST(ordem, "ordemCompraVisivel");
  QTEST(redespacho, "redespacho");
}

// Each participant's status picture, hint and enabling in the open demo
// process 101: closed (slot 1), invited (2), finished on the web (3), not
// invited (4); the buyer COMPRADOR1 may change lead time of a closed one.
void TestCotacaoDetalhe::situacaoDosParticipantes() {
  SESSAO_COMPRADOR(s);
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(101));
  TF_CotacaoCompraDetalhe f;
  QStringList hints, encerrar, figuras;
  QList<bool> moeda, prazo, frete;
  quandoAberto(&f, [&] {
    for (int n = 1; n <= 4; ++n) {
      auto* img = f.componenteSlot<QLabel>(QStringLiteral("imgFornecedor"), n);
      hints << img->toolTip();
      figuras << (img->pixmap().isNull() ? QStringLiteral("-") : QStringLiteral("x"));
      encerrar << f.componenteSlot<QPushButton>(QStringLiteral("btnEncerrarCotacao"), n)->text();
      moeda << f.componenteSlot<QWidget>(QStringLiteral("edtMoeda"), n)->isEnabled();
      prazo << f.componenteSlot<QWidget>(QStringLiteral("edtPrazoEntrega"), n)->isEnabled();
      frete << f.componenteSlot<QWidget>(QStringLiteral("edtValorFrete"), n)->isEnabled();
    }
  });
  f.AlteraRegistro(&lista.q);
  QCOMPARE(hints, QStringList({"Cotação encerrada", "Liberado para digitação de preços",
                               "Fornecedor finalizou digitação", ""}));
  QCOMPARE(figuras, QStringList({"x", "x", "x", "-"}));
  QCOMPARE(encerrar, QStringList({"Desfazer Encerramento Cotação", "Encerrar Cotação", "Encerrar Cotação",
                                  "Encerrar Cotação"}));
  QCOMPARE(moeda, QList<bool>({false, true, true, true}));
  QCOMPARE(prazo, QList<bool>({true, true, true, true}));
  // Freight amounts are keyed only for "Destinatário" (slots 2 and 3).
  QCOMPARE(frete, QList<bool>({false, true, true, false}));
  QCOMPARE(f.PermiteAlterar(), 1);
}

// A participant with an empty sending format shows "Web" when the company
// uses the supplier portal, "E-Mail" otherwise.
void TestCotacaoDetalhe::formatoEnvioVazio_data() {
  QTest::addColumn<int>("portal");
  QTest::addColumn<QString>("mostrado");
  QTest::addColumn<int>("opcoes");
  QTest::newRow("com portal") << 1 << "Web" << 3;
  QTest::newRow("sem portal") << 0 << "E-Mail" << 2;
}

void TestCotacaoDetalhe::formatoEnvioVazio() {
  QFETCH(int, portal);
  SESSAO_COMPRADOR(s);
  s.db.exec(QStringLiteral("UPDATE morva_mat.parametro_materiais SET utiliza_processo_web = %1 WHERE codigo_empresa = 1")
                .arg(portal));
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(101));
  TF_CotacaoCompraDetalhe f;
  QString mostrado;
  int opcoes = 0;
  quandoAberto(&f, [&] {
    auto* combo = f.componenteSlot<QComboBox>(QStringLiteral("ComboProposta"), 4);
    mostrado = combo->currentText();
    opcoes = combo->count();
  });
  f.AlteraRegistro(&lista.q);
  QTEST(mostrado, "mostrado");
  QTEST(opcoes, "opcoes");
}

// Without an employee row the buyer cannot change lead time or payment
// condition of a closed participant.
void TestCotacaoDetalhe::usuarioSemFuncionarioNaoAlteraPrazoEncerrado() {
  SESSAO_COMPRADOR(s);
  s.db.exec(QStringLiteral("UPDATE morva_rh.funcionario SET username = NULL WHERE username = 'COMPRADOR1'"));
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(101));
  TF_CotacaoCompraDetalhe f;
  bool prazo = true, condicao = true, prazoAberto = false;
  quandoAberto(&f, [&] {
    prazo = f.componenteSlot<QWidget>(QStringLiteral("edtPrazoEntrega"), 1)->isEnabled();
    condicao = f.componenteSlot<QWidget>(QStringLiteral("cmbPrazoPagamento"), 1)->isEnabled();
    prazoAberto = f.componenteSlot<QWidget>(QStringLiteral("edtPrazoEntrega"), 2)->isEnabled();
  });
  f.AlteraRegistro(&lista.q);
  QCOMPARE(f.PermiteAlterar(), 0);
  QVERIFY(!prazo);
  QVERIFY(!condicao);
  QVERIFY(prazoAberto);
}

// A supplier joining with a still-valid earlier proposal keeps its currency,
// discount, freight and payment terms; a valid contract for the material
// gives freight kind, lead time, place and validity and prices its row.
void TestCotacaoDetalhe::insereFornecedorComPropostaAnteriorEContrato() {
  SESSAO_COMPRADOR(s);
  s.db.exec(sqlProcesso(1001) + sqlSolicitacao(1001, 1, 1, 10) + sqlSolicitacao(1001, 2, 2, 3) +
            sqlProcesso(1002) + sqlSolicitacao(1002, 3, 3, 1) + sqlParticipante(1002, 5, 1) +
            // The earlier proposal of supplier 99005 in process 1002.
            "UPDATE morva_mat.cotacao_compra_fornecedor SET codigo_moeda = 90, desconto = 5, tipo_desconto = 'V',"
            " tipo_frete = 'F', valor_frete = 30, prazo_entrega = 9, id_condicao_pagamento_compra = 2,"
            " data_validade = CURRENT_DATE + 10 WHERE codigo_fornecedor = 99005;"
            "INSERT INTO morva_mat.cotacao_compra_forma_pagar (id_cotacao_compra_fornecedor, id_condicao_pagamento_compra)"
            " SELECT id_cotacao_compra_fornecedor, 2 FROM morva_mat.cotacao_compra_fornecedor WHERE codigo_fornecedor = 99005;"
            // A contract of 99005 for material 99101.
            "INSERT INTO morva_mat.contrato_fornecedor (id_contrato_fornecedor, codigo_fornecedor, codigo_empresa,"
            " data_validade, tipo_frete, prazo_entrega, sequencial_local_entrega) VALUES"
            " (9901, 99005, 1, CURRENT_DATE + 60, 'R', 12, 3);"
            "INSERT INTO morva_mat.contrato_fornecedor_item (id_contrato_fornecedor_item, id_contrato_fornecedor,"
            " codigo_material, valor_unitario, valor_imposto) VALUES (99011, 9901, 99101, 4.5, 2);");
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(1001));
  TF_CotacaoCompraDetalhe f;
  // The hooks are given back as they were however the test ends.
  QScopedValueRollback ganchos(TF_CotacaoCompraDetalhe::ganchos());
  TF_CotacaoCompraDetalhe::ganchos().IncluirParticipante = [](TF_CotacaoCompraDetalhe& d) {
    d.InsereFornecedor(99101, 99005);
  };
  QStringList visiveis;
  quandoAberto(&f, [&] {
    ctl<QToolButton>(f, "btnAdicionaFornecedor")->click();
    visiveis = slotsVisiveis(f);
  });
  f.AlteraRegistro(&lista.q);
  QCOMPARE(visiveis, QStringList({"1=FORNECEDOR TESTE 99005"}));
  QCOMPARE(banco(s.db, "SELECT f.ordem, f.codigo_moeda, f.desconto, f.tipo_desconto, f.tipo_frete, f.valor_frete,"
                       " f.prazo_entrega, f.sequencial_local_entrega, f.id_condicao_pagamento_compra,"
                       " f.data_validade = CURRENT_DATE + 60 FROM morva_mat.cotacao_compra_fornecedor f"
                       " JOIN morva_mat.cotacao_compra c USING (id_cotacao_compra) WHERE c.numero_processo = 1001"),
           QStringList({"1|90|5|V|R|0|12|3|2|t"}));
  QCOMPARE(banco(s.db, "SELECT p.id_condicao_pagamento_compra FROM morva_mat.cotacao_compra_forma_pagar p"
                       " JOIN morva_mat.cotacao_compra_fornecedor f USING (id_cotacao_compra_fornecedor)"
                       " JOIN morva_mat.cotacao_compra c USING (id_cotacao_compra) WHERE c.numero_processo = 1001"),
           QStringList({"2"}));
  QCOMPARE(banco(s.db, "SELECT m.codigo_material, m.valor_unitario, m.valor_total, m.valor_imposto, m.prazo_entrega,"
                       " COALESCE(CAST(m.id_contrato_fornecedor_item AS varchar), '-')"
                       " FROM morva_mat.cotacao_compra_material m JOIN morva_mat.cotacao_compra_fornecedor f"
                       " USING (id_cotacao_compra_fornecedor) JOIN morva_mat.cotacao_compra c USING (id_cotacao_compra)"
                       " WHERE c.numero_processo = 1001 ORDER BY 1"),
           QStringList({"99101|4.5|45.0|2|12|99011", "99102|0|0|0|0|-"}));
}

// A supplier already taking part is not added again, and nothing fails.
void TestCotacaoDetalhe::insereFornecedorQueJaParticipa() {
  SESSAO_COMPRADOR(s);
  s.db.exec(sqlProcesso(1003) + sqlSolicitacao(1003, 1, 1, 10) + sqlParticipante(1003, 1, 1));
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(1003));
  TF_CotacaoCompraDetalhe f;
  int criados = -1;
  bool ok = false;
  quandoAberto(&f, [&] {
    ok = morva::ui::runGuarded([&] { f.InsereFornecedor(99101, 99001); });
    criados = f.UltimoIndiceFornecedorCriado();
  });
  f.AlteraRegistro(&lista.q);
  QVERIFY(ok);
  QCOMPARE(criados, 1);
  QCOMPARE(s.db.scalar("SELECT COUNT(*) FROM morva_mat.cotacao_compra_fornecedor f JOIN morva_mat.cotacao_compra c "
                       "USING (id_cotacao_compra) WHERE c.numero_processo = 1003")
               .toInt(),
           1);
  QVERIFY(dialogs.dialogs().isEmpty());
}

// Hints: the material name cell tells code, name, requester and brand; a
// slot's price cells tell how far the total is from the "Valor Ideal".
void TestCotacaoDetalhe::hintsDePrecoEMaterial() {
  SESSAO_COMPRADOR(s);
  s.db.exec(sqlProcesso(1101) + sqlSolicitacao(1101, 1, 1, 10) + sqlSolicitacao(1101, 2, 2, 10) +
            sqlSolicitacao(1101, 3, 3, 10) +
            "UPDATE morva_mat.solicitacao_compra SET marca = 'ACME' WHERE numero_solicitacao = 1;" +
            sqlParticipante(1101, 1, 1) + sqlParticipante(1101, 2, 2) + sqlPreco(1101, 1, 1, 8) +
            sqlPreco(1101, 2, 1, 10) + sqlPreco(1101, 1, 2, 5));
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(1101));
  TF_CotacaoCompraDetalhe f;
  QString material, ideal, acima, abaixo, nenhum, mostrado;
  quandoAberto(&f, [&] {
    material = f.HintMaterial(0);
    ideal = f.HintPreco(0, 1);
    acima = f.HintPreco(0, 2);
    nenhum = f.HintPreco(1, 2);
    // A material whose only price is the ideal one, and one without prices.
    abaixo = f.HintPreco(2, 1);
    // Moving the mouse over slot 2's unit price of the first row shows the hint.
    auto* grade = f.findChild<QTableView*>(QStringLiteral("cxGridFor_2"));
    grade->scrollTo(grade->model()->index(0, 1));
    const QRect cel = grade->visualRect(grade->model()->index(0, 1));
    QTest::mouseMove(grade->viewport(), cel.center());
    QMouseEvent ev(QEvent::MouseMove, cel.center(), grade->viewport()->mapToGlobal(cel.center()), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grade->viewport(), &ev);
    mostrado = f.hintAtual();
  });
  f.AlteraRegistro(&lista.q);
  QCOMPARE(material, QStringLiteral("Código: 99101\nDescrição: MATERIAL TESTE 099101\n\n"
                                    "Solicitante: 12 - ROBERTO ALVES\nMarca Solicitada: ACME"));
  QCOMPARE(ideal, QStringLiteral("Valor Ideal"));
  QCOMPARE(acima, QStringLiteral("25,00% maior que o ideal"));
  QCOMPARE(nenhum, QString());
  QCOMPARE(abaixo, QString());
  QCOMPARE(mostrado, acima);
}

// A refresh whose material pivot fails shows the failure and leaves the hints
// working: once the pivot opens again, the price cells show theirs.
void TestCotacaoDetalhe::pivoQueFalhaNaoDesligaHints() {
  SESSAO_COMPRADOR(s);
  s.db.exec(sqlProcesso(1102) + sqlSolicitacao(1102, 1, 1, 10) + sqlParticipante(1102, 1, 1) +
            sqlParticipante(1102, 2, 2) + sqlPreco(1102, 1, 1, 8) + sqlPreco(1102, 2, 1, 10));
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(1102));
  TF_CotacaoCompraDetalhe f;
  QStringList mensagens;
  bool abertoAposFalha = true;
  QString mostrado;
  quandoAberto(&f, [&] {
    // The pivot reads the BRC material types: without that table it fails.
    s.db.exec("ALTER TABLE morva_mat.brc_tipo_material RENAME TO brc_tipo_material_fora");
    ctl<QToolButton>(f, "B_Localiza")->click();
    mensagens = dialogs.messageTexts();
    abertoAposFalha = f.material()->isActive();
    s.db.exec("ALTER TABLE morva_mat.brc_tipo_material_fora RENAME TO brc_tipo_material");
    f.material()->open();  // the pivot read again, as after storing a participant
    auto* grade = ctl<QTableView>(f, "cxGridFor_2");
    const QRect cel = grade->visualRect(grade->model()->index(0, 1));
    QMouseEvent ev(QEvent::MouseMove, cel.center(), grade->viewport()->mapToGlobal(cel.center()), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grade->viewport(), &ev);
    mostrado = f.hintAtual();
  });
  f.AlteraRegistro(&lista.q);
  QCOMPARE(mensagens.size(), 1);
  QVERIFY2(mensagens.value(0).contains(QLatin1String("brc_tipo_material")), qPrintable(mensagens.value(0)));
  QVERIFY(!abertoAposFalha);
  QCOMPARE(mostrado, QStringLiteral("25,00% maior que o ideal"));
}

// A refresh whose participants fail to read shows the failure and leaves no
// column on screen with what it showed before; the next refresh shows them all
// again (the columns stay on screen through a refresh that succeeds).
void TestCotacaoDetalhe::participantesQueFalhamEscondemAsColunas() {
  SESSAO_COMPRADOR(s);
  s.db.exec(sqlProcesso(1103) + sqlSolicitacao(1103, 1, 1, 10) + sqlParticipante(1103, 1, 1) +
            sqlParticipante(1103, 2, 2) + sqlPreco(1103, 1, 1, 8) + sqlPreco(1103, 2, 1, 10));
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(1103));
  TF_CotacaoCompraDetalhe f;
  QStringList antes, depoisDeAtualizar, naFalha, depois, mensagens;
  quandoAberto(&f, [&] {
    antes = slotsVisiveis(f);
    ctl<QToolButton>(f, "B_Localiza")->click();
    depoisDeAtualizar = slotsVisiveis(f);
    // The participants' payment conditions are read with them: without that
    // table the reading fails.
    s.db.exec("ALTER TABLE morva_mat.condicao_pagamento_compra RENAME TO condicao_pagamento_compra_fora");
    ctl<QToolButton>(f, "B_Localiza")->click();
    mensagens = dialogs.messageTexts();
    naFalha = slotsVisiveis(f);
    s.db.exec("ALTER TABLE morva_mat.condicao_pagamento_compra_fora RENAME TO condicao_pagamento_compra");
    ctl<QToolButton>(f, "B_Localiza")->click();
    depois = slotsVisiveis(f);
  });
  f.AlteraRegistro(&lista.q);
  QCOMPARE(antes.size(), 2);
  QCOMPARE(depoisDeAtualizar, antes);
  QCOMPARE(mensagens.size(), 1);
  QVERIFY2(mensagens.value(0).contains(QLatin1String("condicao_pagamento_compra")), qPrintable(mensagens.value(0)));
  QCOMPARE(naFalha, QStringList());
  QCOMPARE(depois, antes);
}

// Winning cells are bold blue on aqua (odd slots) or #FFFF80 (even slots);
// other cells take the slot's colour. Demo process 102 has its winners, and
// company 1 allows several winners per material (VENCEDOR_n decides).
void TestCotacaoDetalhe::coresDasCelulasVencedoras() {
  SESSAO_COMPRADOR(s);
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(102));
  const QStringList vencedores = s.db.rows(
      "SELECT f.ordem, m.codigo_material FROM morva_mat.cotacao_compra_material m JOIN "
      "morva_mat.cotacao_compra_fornecedor f USING (id_cotacao_compra_fornecedor) JOIN morva_mat.cotacao_compra c "
      "USING (id_cotacao_compra) WHERE c.numero_processo = 102 AND m.vencedor = 1");
  QVERIFY(!vencedores.isEmpty());
  TF_CotacaoCompraDetalhe f;
  QStringList achados;
  int conferidas = 0;
  quandoAberto(&f, [&] {
    for (int n = 1; n <= 3; ++n) {
      auto* grade = f.findChild<QTableView*>(QStringLiteral("cxGridFor_%1").arg(n));
      QAbstractItemModel* m = grade->model();
      for (int r = 0; r < m->rowCount(); ++r) {
        const QModelIndex i = m->index(r, 1);
        const QColor fundo = i.data(Qt::BackgroundRole).value<QBrush>().color();
        const bool negrito = i.data(Qt::FontRole).value<QFont>().bold();
        ++conferidas;
        if (fundo == TF_CotacaoCompraDetalhe::corVencedor(n)) {
          QVERIFY(negrito);
          QCOMPARE(i.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 0xFF));
          achados << QStringLiteral("%1|%2").arg(n).arg(f.material()->value(r, f.material()->fieldByName("codigo_material").index()).toLongLong());
        } else {
          QCOMPARE(fundo, TF_CotacaoCompraDetalhe::corSlot(n));
          QVERIFY(!negrito);
        }
      }
    }
  });
  f.AlteraRegistro(&lista.q);
  QVERIFY(conferidas > 0);
  QStringList esperados = vencedores;
  esperados.sort();
  achados.sort();
  QCOMPARE(achados, esperados);
  QCOMPARE(TF_CotacaoCompraDetalhe::corSlot(1), QColor(0xD7, 0xFF, 0xFF));
  QCOMPARE(TF_CotacaoCompraDetalhe::corSlot(2), QColor(0xFF, 0xFF, 0xCE));
  QCOMPARE(TF_CotacaoCompraDetalhe::corVencedor(1), QColor(0x00, 0xFF, 0xFF));
  QCOMPARE(TF_CotacaoCompraDetalhe::corVencedor(2), QColor(0xFF, 0xFF, 0x80));
}

// The delivery place comes from the lookup search (a cancelled search leaves
// it as it was); "Redespacho" shows "Destino" with the company's name.
void TestCotacaoDetalhe::localEntregaERedespacho() {
  SESSAO_COMPRADOR(s);
  s.db.exec(sqlProcesso(1201) + sqlSolicitacao(1201, 1, 1, 10));
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(1201));
  morva::framework::createSharedLookupForms();
  TF_CotacaoCompraDetalhe f;
  QString localAposCancelar, localEscolhido, descricao, destino;
  bool destinoAntes = true, destinoDepois = false;
  quandoAberto(&f, [&] {
    quandoAberto(F_PesquisaGlobal2(), [] { F_PesquisaGlobal2()->B_Cancela->click(); });
    ctl<QToolButton>(f, "b_Local")->click();
    localAposCancelar = ctl<QLineEdit>(f, "edtLocalEntrega")->text();
    quandoAberto(F_PesquisaGlobal2(), [] {
      F_PesquisaGlobal2()->Query->locate(QStringLiteral("Código"), 3);
      F_PesquisaGlobal2()->B_OK->click();
    });
    ctl<QToolButton>(f, "b_Local")->click();
    localEscolhido = ctl<QLineEdit>(f, "edtLocalEntrega")->text();
    descricao = ctl<QLineEdit>(f, "edtDescricaoLocal")->text();
    destinoAntes = ctl<QLineEdit>(f, "edtDestino")->isVisible();
    ctl<QCheckBox>(f, "chkRedespacho")->click();
    destinoDepois = ctl<QLineEdit>(f, "edtDestino")->isVisible() && ctl<QLabel>(f, "lblDestino")->isVisible();
    destino = ctl<QLineEdit>(f, "edtDestino")->text();
    f.B_Grava->click();
  });
  f.AlteraRegistro(&lista.q);
  QCOMPARE(localAposCancelar, QStringLiteral("1"));
  QCOMPARE(localEscolhido, QStringLiteral("3"));
  QCOMPARE(descricao, QStringLiteral("CENTRO DE DISTRIBUIÇÃO - ARAUCÁRIA"));
  QVERIFY(!destinoAntes);
  QVERIFY(destinoDepois);
  QCOMPARE(destino, s.db.scalar("SELECT UPPER(razao_social) FROM morva_fis.empresa WHERE codigo_empresa = 1").toString());
  QCOMPARE(banco(s.db, "SELECT sequencial_local_entrega, redespacho FROM morva_mat.processo_compra WHERE numero_processo = 1201"),
           QStringList({"3|1"}));
}

// Closing stores a participant still being edited and asks the browser to
// reload its list.
void TestCotacaoDetalhe::fecharGravaParticipanteEditado() {
  SESSAO_COMPRADOR(s);
  s.db.exec(sqlProcesso(1301) + sqlSolicitacao(1301, 1, 1, 10) + sqlParticipante(1301, 1, 1));
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(1301));
  TF_CotacaoCompraDetalhe f;
  QSignalSpy recarga(&f, &TF_CotacaoCompraDetalhe::recarregaLista);
  quandoAberto(&f, [&] {
    auto* obs = f.componenteSlot<TDBEdit>(QStringLiteral("edtObservacao"), 1);
    obs->setFocus();
    QTest::keyClicks(obs, QStringLiteral("ENTREGA PARCIAL"));
    obs->UpdateRecord();
    f.close();
  });
  f.AlteraRegistro(&lista.q);
  QCOMPARE(recarga.count(), 1);
  QCOMPARE(s.db.scalar("SELECT observacao_fornecedor FROM morva_mat.cotacao_compra_fornecedor WHERE codigo_fornecedor = 99001")
               .toString(),
           QStringLiteral("ENTREGA PARCIAL"));
}

// Switching to English while a process is shown: captions, hints and the
// captions that follow the stage and each participant's status.
void TestCotacaoDetalhe::textosEmIngles() {
  SESSAO_COMPRADOR(s);
  ScriptedDialogService dialogs;
  morva::i18n::LanguageDispatcher idioma;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(102));
  TF_CotacaoCompraDetalhe f;
  QString titulo, vencedor, encerrar, situacao, legenda, coluna1;
  quandoAberto(&f, [&] {
    idioma.setActiveLanguage(morva::i18n::English);
    titulo = f.windowTitle();
    vencedor = ctl<QToolButton>(f, "b_vencedor")->text();
    encerrar = f.componenteSlot<QPushButton>(QStringLiteral("btnEncerrarCotacao"), 1)->text();
    situacao = f.componenteSlot<QLabel>(QStringLiteral("imgFornecedor"), 1)->toolTip();
    legenda = f.findChild<QLabel*>(QStringLiteral("lblLegPrazoPagamento"))->text();
    coluna1 = f.findChild<QTableView*>(QStringLiteral("cxGridFor_1"))->model()->headerData(1, Qt::Horizontal).toString();
    idioma.setActiveLanguage(morva::i18n::Portuguese);
  });
  f.AlteraRegistro(&lista.q);
  QCOMPARE(titulo, QStringLiteral("Supply Purchase Details"));
  QCOMPARE(vencedor, QStringLiteral("Clear Winn&er"));
  QCOMPARE(encerrar, QStringLiteral("Reopen Quotation"));
  QCOMPARE(situacao, QStringLiteral("Quotation closed"));
  QCOMPARE(legenda, QStringLiteral("Payment Terms"));
  QCOMPARE(coluna1, QStringLiteral("Unit Price"));
}

QTEST_MAIN(TestCotacaoDetalhe)
#include "test_cotacao_detalhe.moc"
