// The request picker, the participant picker and the participant details
// dialog on a real database, shown over a quotation detail: contract
// suppliers against the free places, company 0, the food-safety refusal, a
// request two buyers add at once, the searches of the participant lists, and
// the contact data written to every record of the entity or to none.
#include <QComboBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <future>
#include <thread>

#include "framework/base/TF_Loading.h"
#include "framework/filters/TF_FiltroGlobal.h"
#include "framework/records/DBControls.h"
#include "platform/db/Query.h"
#include "platform/ui/grid/GridAdapter.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"
#include "quotation/pickers/Seletores.h"
#include "quotation/pickers/TF_CotacaoCompraDetalheFornecedor.h"
#include "quotation/pickers/TF_CotacaoCompraDetalheParticipante.h"
#include "quotation/pickers/TF_CotacaoCompraDetalheSolicitacao.h"
#include "tests/common/ModalDriver.h"
#include "tests/quotation/detail/DetalheFixture.h"

using morva::db::Query;
using morva::test::ListaProcessos;
using morva::test::ModalDriver;
using morva::test::quandoAberto;
using morva::test::sqlParticipante;
using morva::test::sqlProcesso;
using morva::ui::testing::ScriptedDialogService;

namespace {

// A pending approved request 2024/numero of company `empresa` for a demo material.
QString sqlPendente(int numero, int empresa, int material) {
  return QStringLiteral(
             "INSERT INTO morva_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data, "
             "codigo_material, quantidade, aprovado, forma, codigo_funcionario) "
             "VALUES (2024, %1, %2, '2024-03-01', %3, 10, 'S', 1, 12);")
      .arg(numero)
      .arg(empresa)
      .arg(material);
}

// A contract of company 1 valid for 30 days of supplier `fornecedor` for `material`.
QString sqlContrato(int fornecedor, int material) {
  return QStringLiteral(
             "WITH c AS (INSERT INTO morva_mat.contrato_fornecedor (codigo_fornecedor, codigo_empresa, data_validade) "
             "VALUES (%1, 1, CURRENT_DATE + 30) RETURNING id_contrato_fornecedor) "
             "INSERT INTO morva_mat.contrato_fornecedor_item (id_contrato_fornecedor, codigo_material, valor_unitario) "
             "SELECT id_contrato_fornecedor, %2, 10 FROM c;")
      .arg(fornecedor)
      .arg(material);
}

template <class T>
T* ctl(QWidget* w, const char* nome) {
  T* c = w->findChild<T*>(QString::fromLatin1(nome));
  if (!c) qWarning("no control %s", nome);
  return c;
}

// Goes to the family and group pair and selects the pending requests of those numbers.
bool selecionaPendentes(TF_CotacaoCompraDetalheSolicitacao& p, int familia, int grupo, const QList<int>& numeros) {
  auto* fg = p.findChild<Query*>(QStringLiteral("Q_Familia_Grupo"));
  auto* pend = p.findChild<Query*>(QStringLiteral("Q_Solicitacao_Pendente"));
  if (!fg->locate({QStringLiteral("codigo_familia"), QStringLiteral("codigo_grupo")}, {double(familia), double(grupo)}))
    return false;
  auto* grade = ctl<QTableView>(&p, "cxGridSolicitacao");
  grade->clearSelection();
  int achados = 0;
  const int campo = pend->fieldByName(QStringLiteral("numero_solicitacao")).index();
  for (int r = 0; r < pend->recordCount(); ++r) {
    if (!numeros.contains(int(pend->value(r, campo).toLongLong()))) continue;
    grade->selectionModel()->select(grade->model()->index(r, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ++achados;
  }
  return achados == numeros.size();
}

// The numbers of the pending list's rows.
QList<int> numerosPendentes(TF_CotacaoCompraDetalheSolicitacao& p) {
  auto* pend = p.findChild<Query*>(QStringLiteral("Q_Solicitacao_Pendente"));
  QList<int> n;
  for (int r = 0; r < pend->recordCount(); ++r)
    n << int(pend->value(r, pend->fieldByName(QStringLiteral("numero_solicitacao")).index()).toLongLong());
  return n;
}

// The detail's hooks as the browser installs them, restored afterwards.
struct GanchosInstalados {
  TF_CotacaoCompraDetalhe::Ganchos antes = TF_CotacaoCompraDetalhe::ganchos();
  GanchosInstalados() { morva::quotation::instalaSeletores(); }
  ~GanchosInstalados() { TF_CotacaoCompraDetalhe::ganchos() = antes; }
};

}  // namespace

class TestSeletores : public QObject {
  Q_OBJECT
private slots:
  void contratosNasVagas_data();
  void contratosNasVagas();
  void empresaZeroListaTodas();
  void rastreio_data();
  void rastreio();
  void doisCompradoresMesmaSolicitacao();
  void pesquisaParticipantes();
  void participanteInativoRecusado();
  void detalhesParticipante();
  void faixaDeSolicitacoes();
  void filtroRefazFamiliasEOrdemPorTitulo();
};

// Through "Incluir Solicitação": a process with 3 participants has 2 free
// places; 3 contract suppliers of the material are not added (warning), 2 are.
void TestSeletores::contratosNasVagas_data() {
  QTest::addColumn<int>("contratos");
  QTest::addColumn<int>("participantes");
  QTest::addColumn<QString>("mensagem");
  QTest::newRow("3 contracts, 2 places") << 3 << 3 << "Não é possivel adicionar todos os fornecedores com contrato";
  QTest::newRow("2 contracts, 2 places") << 2 << 5 << "Existe fornecedor com contrato para esse material.";
}

void TestSeletores::contratosNasVagas() {
  QFETCH(int, contratos);
  QFETCH(int, participantes);
  QFETCH(QString, mensagem);
  SESSAO_COMPRADOR(s);
  QString dados = sqlProcesso(3701) + sqlParticipante(3701, 1, 1) + sqlParticipante(3701, 2, 2) +
                  sqlParticipante(3701, 3, 3) + sqlPendente(99801, 1, 30013);
  for (int i = 0; i < contratos; ++i) dados += sqlContrato(99004 + i, 30013);
  s.db.exec(dados);
  ScriptedDialogService dialogs;
  GanchosInstalados ganchos;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(3701));
  TF_CotacaoCompraDetalhe f;
  ModalDriver driver;
  bool selecionou = false;
  int slotsNaTela = -1;
  driver.expect("TF_CotacaoCompraDetalheSolicitacao", [&](QWidget* w) {
    auto& p = *static_cast<TF_CotacaoCompraDetalheSolicitacao*>(w);
    selecionou = selecionaPendentes(p, 3, 2, {99801});
    ctl<QToolButton>(&p, "b_Adicionar")->click();
    slotsNaTela = f.NumeroFornecedores();
    p.close();
  });
  quandoAberto(&f, [&] { ctl<QToolButton>(&f, "b_AdicionaSolicitacao")->click(); });
  f.AlteraRegistro(&lista.q);
  QVERIFY(selecionou);
  QCOMPARE(driver.pending(), 0);
  QVERIFY2(dialogs.messageTexts().join('|').contains(mensagem), qPrintable(dialogs.messageTexts().join('|')));
  QCOMPARE(s.db.scalar("SELECT COUNT(*) FROM morva_mat.cotacao_compra_fornecedor f JOIN morva_mat.cotacao_compra c "
                       "USING (id_cotacao_compra) WHERE c.numero_processo = 3701").toInt(),
           participantes);
  QCOMPARE(slotsNaTela, participantes);
  // The request is bound and every participant has its line of the material.
  QCOMPARE(s.db.scalar("SELECT numero_processo FROM morva_mat.solicitacao_compra WHERE numero_solicitacao = 99801").toInt(),
           3701);
  QCOMPARE(s.db.scalar("SELECT COUNT(*) FROM morva_mat.cotacao_compra_material m JOIN morva_mat.cotacao_compra_fornecedor f "
                       "USING (id_cotacao_compra_fornecedor) JOIN morva_mat.cotacao_compra c USING (id_cotacao_compra) "
                       "WHERE c.numero_processo = 3701 AND m.codigo_material = 30013").toInt(),
           participantes);
}

// Company 0 lists the requests of every permitted company, a company only its own.
void TestSeletores::empresaZeroListaTodas() {
  SESSAO_COMPRADOR(s);
  s.db.exec(sqlProcesso(3702) + sqlPendente(99811, 1, 30012) + sqlPendente(99812, 2, 30013));
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(3702));
  TF_CotacaoCompraDetalhe f;
  QList<int> empresa1, todas;
  QString primeiroItem;
  quandoAberto(&f, [&] {
    TF_CotacaoCompraDetalheSolicitacao p(f);
    p.show();
    QTRY_VERIFY(ctl<QComboBox>(&p, "cbEmpresa")->count() > 1);
    auto* combo = ctl<QComboBox>(&p, "cbEmpresa");
    primeiroItem = combo->itemText(0);
    QVERIFY(selecionaPendentes(p, 3, 2, {}));
    empresa1 = numerosPendentes(p);
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    QVERIFY(selecionaPendentes(p, 3, 2, {}));
    todas = numerosPendentes(p);
    p.close();
  });
  f.AlteraRegistro(&lista.q);
  QCOMPARE(primeiroItem, QString("(0) <Todas>"));
  QVERIFY(empresa1.contains(99811));
  QVERIFY(!empresa1.contains(99812));
  QVERIFY(todas.contains(99811));
  QVERIFY(todas.contains(99812));
}

// A tracked request (20005) first, then an untracked one (30012): with the
// food-safety rule the second is refused and stays pending; without it both
// are bound and nothing is checked.
void TestSeletores::rastreio_data() {
  QTest::addColumn<int>("regra");
  QTest::addColumn<bool>("recusa");
  QTest::newRow("rule on") << 1 << true;
  QTest::newRow("rule off") << 0 << false;
}

void TestSeletores::rastreio() {
  QFETCH(int, regra);
  QFETCH(bool, recusa);
  SESSAO_COMPRADOR(s);
  // The participant holds a current approval covering type 3 (the tracked material's).
  s.db.exec(sqlProcesso(3703) + sqlParticipante(3703, 1, 1) + sqlPendente(99821, 1, 20005) +
            "WITH h AS (INSERT INTO morva_mat.brc_homolog_fornecedor (codigo_fornecedor, data_inicial, data_final, "
            "id_situacao_homologacao) VALUES (99001, CURRENT_DATE - 10, CURRENT_DATE + 100, 1) "
            "RETURNING id_homolog_fornecedor) INSERT INTO morva_mat.brc_homolog_fornec_material "
            "(id_homolog_fornecedor, id_tipo_material_brc) SELECT id_homolog_fornecedor, 3 FROM h;" +
            sqlPendente(99822, 1, 30012) +
            QStringLiteral("UPDATE morva_mat.parametro_materiais SET utiliza_normativa_brc = %1 WHERE codigo_empresa = 1;")
                .arg(regra));
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(3703));
  TF_CotacaoCompraDetalhe f;
  quandoAberto(&f, [&] {
    TF_CotacaoCompraDetalheSolicitacao p(f);
    p.show();
    QTRY_VERIFY(ctl<QComboBox>(&p, "cbEmpresa")->count() > 1);
    QVERIFY(selecionaPendentes(p, 2, 1, {99821}));
    ctl<QToolButton>(&p, "b_Adicionar")->click();
    QVERIFY(selecionaPendentes(p, 3, 2, {99822}));
    ctl<QToolButton>(&p, "b_Adicionar")->click();
    p.close();
  });
  f.AlteraRegistro(&lista.q);
  const QString textos = dialogs.messageTexts().join('|');
  QCOMPARE(textos.contains("Já existe(m) item(s) rastreado(s)"), recusa);
  QCOMPARE(s.db.scalar("SELECT numero_processo FROM morva_mat.solicitacao_compra WHERE numero_solicitacao = 99821").toInt(),
           3703);
  QCOMPARE(s.db.scalar("SELECT numero_processo FROM morva_mat.solicitacao_compra WHERE numero_solicitacao = 99822").isNull(),
           recusa);
  QCOMPARE(s.db.scalar("SELECT COUNT(*) FROM morva_mat.cotacao_compra_material m JOIN morva_mat.cotacao_compra_fornecedor f "
                       "USING (id_cotacao_compra_fornecedor) JOIN morva_mat.cotacao_compra c USING (id_cotacao_compra) "
                       "WHERE c.numero_processo = 3703 AND m.codigo_material = 30012").toInt(),
           recusa ? 0 : 1);
}

// Buyer 2 binds request 99832 to his process while buyer 1 adds 99831 and
// 99832 to his: 99832 ends in buyer 2's process only, buyer 1 is told which
// request was taken and gets no line of it; 99831, added before, stays his.
void TestSeletores::doisCompradoresMesmaSolicitacao() {
  SESSAO_COMPRADOR(s);
  s.db.exec(sqlProcesso(3704) + sqlProcesso(3705) + sqlParticipante(3704, 1, 1) + sqlPendente(99831, 1, 30012) +
            sqlPendente(99832, 1, 30013));
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(3704));
  TF_CotacaoCompraDetalhe f;
  std::promise<void> vinculou;
  std::promise<QString> fim;
  std::thread comprador2;
  quandoAberto(&f, [&] {
    TF_CotacaoCompraDetalheSolicitacao p(f);
    p.show();
    QTRY_VERIFY(ctl<QComboBox>(&p, "cbEmpresa")->count() > 1);
    QVERIFY(selecionaPendentes(p, 3, 2, {99831, 99832}));
    // Buyer 2 holds 99832 bound, uncommitted, while buyer 1 adds.
    comprador2 = std::thread([&] {
      QString erro;
      try {
        auto c = s.db.connect(QStringLiteral("comprador2"));
        Query q;
        q.setConnection(c.get());
        q.setSql({QStringLiteral("BEGIN")});
        q.execSql();
        q.setSql({QStringLiteral("CALL pkg_solicitacao_compra.vincula_processo(2024, 99832, 2024, 3705)")});
        q.execSql();
        vinculou.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        q.setSql({QStringLiteral("COMMIT")});
        q.execSql();
      } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
        vinculou.set_value();
      }
      fim.set_value(erro);
    });
    vinculou.get_future().wait();
    ctl<QToolButton>(&p, "b_Adicionar")->click();
    p.close();
  });
  f.AlteraRegistro(&lista.q);
  comprador2.join();
  QCOMPARE(fim.get_future().get(), QString());
  const QString textos = dialogs.messageTexts().join('|');
  QVERIFY2(textos.contains("2024/99832") && textos.contains("2024/3705"), qPrintable(textos));
  QCOMPARE(s.db.rows("SELECT numero_solicitacao, numero_processo FROM morva_mat.solicitacao_compra "
                     "WHERE numero_solicitacao IN (99831, 99832) ORDER BY 1"),
           QStringList({"99831|3704", "99832|3705"}));
  QCOMPARE(s.db.rows("SELECT m.codigo_material FROM morva_mat.cotacao_compra_material m "
                     "JOIN morva_mat.cotacao_compra_fornecedor f USING (id_cotacao_compra_fornecedor) "
                     "JOIN morva_mat.cotacao_compra c USING (id_cotacao_compra) WHERE c.numero_processo = 3704"),
           QStringList({"30012"}));
}

// The lists of the participant picker: a CNPJ typed with punctuation binds its
// digits; "Contendo" with no text lists every supplier of the list; a
// supplier linked to the process's material is suggested, not in "Todos".
void TestSeletores::pesquisaParticipantes() {
  SESSAO_COMPRADOR(s);
  s.db.exec(sqlProcesso(3706) + sqlPendente(99841, 1, 10002) +
            "UPDATE morva_mat.solicitacao_compra SET ano_processo = 2024, numero_processo = 3706 "
            "WHERE numero_solicitacao = 99841;");
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(3706));
  TF_CotacaoCompraDetalhe f;
  QStringList sugeridos, cnpj, todosAntes, todosVazio, sugeridosVazio;
  QVariant parametro;
  // The keys of a list, in order.
  auto chaves = [](Query* q) {
    QStringList v;
    for (int r = 0; r < q->recordCount(); ++r) v << q->value(r, 0).toString();
    return v;
  };
  quandoAberto(&f, [&] {
    TF_CotacaoCompraDetalheParticipante p(f);
    p.show();
    auto* qs = p.findChild<Query*>(QStringLiteral("Q_Sugerido"));
    auto* qt = p.findChild<Query*>(QStringLiteral("Q_Todos"));
    QTRY_VERIFY(qt->isActive());
    sugeridos = chaves(qs);
    todosAntes = chaves(qt);
    // "Contendo" with no text: each list read again by its own statement
    // holds what the opening read for both at once.
    ctl<QPushButton>(&p, "btnPesquisarTodos")->click();
    todosVazio = chaves(qt);
    ctl<QPushButton>(&p, "btnPesquisar")->click();  // the suggested list's
    sugeridosVazio = chaves(qs);
    ctl<QComboBox>(&p, "cbCampoTodos")->setCurrentIndex(3);  // CNPJ
    ctl<QLineEdit>(&p, "edtPesquisaTodos")->setText(QStringLiteral("41.551.652/0001"));
    ctl<QPushButton>(&p, "btnPesquisarTodos")->click();
    parametro = qt->paramByName(QStringLiteral("pParametro")).value();
    for (int r = 0; r < qt->recordCount(); ++r) cnpj << qt->value(r, 0).toString();
    p.close();
  });
  f.AlteraRegistro(&lista.q);
  // 101 supplies material 10002, 102 and 103 its family and group (1/1).
  QVERIFY2(sugeridos.contains("101") && sugeridos.contains("102") && sugeridos.contains("103"),
           qPrintable(sugeridos.join(',')));
  QVERIFY(!sugeridos.contains("108"));
  QVERIFY(todosAntes.size() > 5);
  QCOMPARE(todosVazio, todosAntes);
  QCOMPARE(sugeridosVazio, sugeridos);
  for (const QString& c : sugeridos) QVERIFY2(!todosAntes.contains(c), qPrintable(c));
  QCOMPARE(parametro.toString(), QString("415516520001"));
  QCOMPARE(cnpj, QStringList({"104"}));
}

// A supplier whose entity is inactive (105) is refused with its message; the
// one before it in the list (103, by name) stays added and the picker stays open.
void TestSeletores::participanteInativoRecusado() {
  SESSAO_COMPRADOR(s);
  s.db.exec(sqlProcesso(3707) + "UPDATE morva_ven.entidade SET ativa = 0 WHERE id_entidade = 105;");
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(3707));
  TF_CotacaoCompraDetalhe f;
  bool aberto = false;
  quandoAberto(&f, [&] {
    TF_CotacaoCompraDetalheParticipante p(f);
    p.show();
    auto* qt = p.findChild<Query*>(QStringLiteral("Q_Todos"));
    QTRY_VERIFY(qt->isActive());
    auto* grade = ctl<QTableView>(&p, "cxGridTodos");
    for (int r = 0; r < qt->recordCount(); ++r) {
      const QString codigo = qt->value(r, 0).toString();
      if (codigo == "103" || codigo == "105")
        grade->selectionModel()->select(grade->model()->index(r, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    grade->setFocus();
    ctl<QToolButton>(&p, "B_OK")->click();
    aberto = p.isVisible();
    p.close();
  });
  f.AlteraRegistro(&lista.q);
  QVERIFY(aberto);
  QVERIFY(dialogs.messageTexts().join('|').contains("Esse Fornecedor encontra-se inativado"));
  QCOMPARE(s.db.rows("SELECT f.codigo_fornecedor FROM morva_mat.cotacao_compra_fornecedor f "
                     "JOIN morva_mat.cotacao_compra c USING (id_cotacao_compra) WHERE c.numero_processo = 3707"),
           QStringList({"103"}));
}

// The seller and telephone of supplier 101 (also a client) reach the entity,
// the supplier and the client at once; a failure in one record leaves all
// three as they were.
void TestSeletores::detalhesParticipante() {
  SESSAO_COMPRADOR(s);
  s.db.exec("ALTER TABLE morva_fin.cliente ADD CONSTRAINT ck_teste_fone CHECK (fone IS DISTINCT FROM '(41) 9999-0000');");
  ScriptedDialogService dialogs;
  auto grava = [&](const QString& fone, const QString& vendedor) {
    TF_CotacaoCompraDetalheFornecedor d;
    d.abre(101);
    quandoAberto(&d, [&] {
      for (auto [nome, texto] : {std::pair{"edtTelefone", fone}, std::pair{"edtVendedor", vendedor}}) {
        TDBEdit* e = ctl<TDBEdit>(&d, nome);
        e->selectAll();
        QTest::keyClicks(e, texto);
        e->UpdateRecord();
      }
      d.B_Grava->click();
    });
    d.AlteraRegistro(d.Q_Fornecedor);
  };
  const QString ler = "SELECT e.fone, f.fone, f.nome_vendedor, c.fone FROM morva_ven.entidade e "
                      "JOIN morva_mat.fornecedor f ON f.id_entidade = e.id_entidade "
                      "JOIN morva_fin.cliente c ON c.id_entidade = e.id_entidade WHERE e.id_entidade = 101";
  grava("(41) 3000-1234", "ana souza");
  QCOMPARE(s.db.rows(ler), QStringList({"(41) 3000-1234|(41) 3000-1234|ANA SOUZA|(41) 3000-1234"}));
  grava("(41) 9999-0000", "BRUNO");
  QCOMPARE(s.db.rows(ler), QStringList({"(41) 3000-1234|(41) 3000-1234|ANA SOUZA|(41) 3000-1234"}));
}

// Request ranges compare (year, number) pairs, not year and number apart.
void TestSeletores::faixaDeSolicitacoes() {
  SESSAO_COMPRADOR(s);
  const QStringList casos = s.db.rows(
      "SELECT pkg_solicitacao_compra.solicitacao_na_faixa(a, n, 2023, 1, 2024, 1) FROM (VALUES "
      "(2023, 100), (2023, 1), (2024, 1), (2024, 2), (2022, 999), (2023, 0)) v(a, n)");
  QCOMPARE(casos, QStringList({"t", "t", "t", "f", "f", "f"}));
  QCOMPARE(s.db.scalar("SELECT pkg_solicitacao_compra.solicitacao_na_faixa(2030, 5, 2023, 1, NULL, NULL)").toBool(),
           true);
}

// "&Filtro" narrows the pending list and rebuilds the family and group list
// from the filtered requests only; an empty criterion gives every pair back.
// A column title then orders the (filtered) pending list by that column.
void TestSeletores::filtroRefazFamiliasEOrdemPorTitulo() {
  SESSAO_COMPRADOR(s);
  // 99825 DISJUNTOR and 99826 CONTATOR in family 3 / group 2; 99827 TONER in 1 / 2.
  s.db.exec(sqlProcesso(3703) + sqlPendente(99825, 1, 30012) + sqlPendente(99826, 1, 30013) +
            sqlPendente(99827, 1, 10020));
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(3703));
  TF_CotacaoCompraDetalhe f;
  QStringList paresAntes, paresFiltrados, paresDepois;
  QList<int> pendentesFiltrados, porNumero, porNome;
  int filtros = 0;
  const auto pares = [](Query* fg) {
    QStringList out;
    for (int r = 0; r < fg->recordCount(); ++r)
      out << fg->value(r, fg->fieldByName(QStringLiteral("codigo_familia")).index()).toString() + u'/' +
                 fg->value(r, fg->fieldByName(QStringLiteral("codigo_grupo")).index()).toString();
    return out;
  };
  quandoAberto(&f, [&] {
    TF_CotacaoCompraDetalheSolicitacao p(f);
    p.show();
    auto* fg = p.findChild<Query*>(QStringLiteral("Q_Familia_Grupo"));
    QTRY_VERIFY(fg->isActive());
    paresAntes = pares(fg);

    ModalDriver passos;
    const auto criterio = [&](const QString& texto) {
      passos.expect("TF_FiltroGlobal", [&filtros, texto](QWidget* w) {
        auto* filtro = static_cast<TF_FiltroGlobal*>(w);
        filtro->MemoWhere->setPlainText(texto);
        ++filtros;
        filtro->B_OK->click();
      });
      ctl<QToolButton>(&p, "b_Filtro")->click();
    };
    criterio(QStringLiteral("numero_solicitacao IN (99825, 99826)"));
    paresFiltrados = pares(fg);
    QVERIFY(selecionaPendentes(p, 3, 2, {}));
    pendentesFiltrados = numerosPendentes(p);

    criterio(QString());
    paresDepois = pares(fg);

    // Ordered by number, then by the material's name through its title.
    QVERIFY(selecionaPendentes(p, 3, 2, {}));
    porNumero = numerosPendentes(p);
    auto* grade = ctl<QTableView>(&p, "cxGridSolicitacao");
    morva::ui::GridAdapter* adaptador = nullptr;
    for (auto* a : p.findChildren<morva::ui::GridAdapter*>())
      for (int c = 0; c < a->columnCount(); ++c)
        if (a->column(c).fieldName == QStringLiteral("nome_material") && grade->model()->columnCount() > c) {
          adaptador = a;
          emit grade->horizontalHeader()->sectionClicked(c);
        }
    QVERIFY(adaptador);
    QVERIFY(selecionaPendentes(p, 3, 2, {}));
    porNome = numerosPendentes(p);
    QCOMPARE(passos.pending(), 0);
    p.close();
  });
  f.AlteraRegistro(&lista.q);

  QCOMPARE(filtros, 2);
  QVERIFY(paresAntes.contains("1/2"));
  QVERIFY(paresAntes.contains("3/2"));
  QCOMPARE(paresFiltrados, QStringList{"3/2"});
  QCOMPARE(pendentesFiltrados, (QList<int>{99825, 99826}));
  QCOMPARE(paresDepois, paresAntes);
  QVERIFY(porNumero.indexOf(99825) >= 0 && porNumero.indexOf(99825) < porNumero.indexOf(99826));
  QVERIFY(porNome.indexOf(99826) >= 0 && porNome.indexOf(99826) < porNome.indexOf(99825));
}

QTEST_MAIN(TestSeletores)
#include "test_seletores.moc"
