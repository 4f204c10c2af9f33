// The road of one quotation through the real screens, as a buyer walks it:
// a process made with the browser's "&Novo"; two pending requests bound to it
// through the request picker and three participants added through the
// participant picker, each taking its currency from an earlier proposal;
// prices keyed in the slot grids; every participant closed; the winners
// determined and one of them changed with a justification; the purchase
// closed into orders, shown one tab per winning supplier; then sent for
// approval (the browser lists the process as released) or the closing
// undone. Each step is checked against the rows it wrote.
#include <QAbstractButton>
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include "boundary/shared/SharedRoutines.h"
#include "platform/db/Query.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "quotation/browser/TF_CotacaoCompra.h"
#include "quotation/detail/MaterialPivot.h"
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"
#include "quotation/dialogs/TF_CotacaoCompraDetalheFechamento.h"
#include "quotation/pickers/TF_CotacaoCompraDetalheParticipante.h"
#include "quotation/pickers/TF_CotacaoCompraDetalheSolicitacao.h"
#include "tests/common/ModalDriver.h"
#include "tests/quotation/detail/DetalheFixture.h"

using morva::db::Query;
using morva::quotation::colunaFornecedor;
using morva::test::ModalDriver;
using morva::ui::testing::ScriptedDialogService;

namespace {

// Audit entries are written while it lives.
struct AuditoriaLigada {
  bool antes = morva::auditSwitch();
  AuditoriaLigada() { morva::setAuditSwitch(true); }
  ~AuditoriaLigada() { morva::setAuditSwitch(antes); }
};

template <class T>
T* filho(QWidget* w, const QString& nome) {
  T* c = w->findChild<T*>(nome);
  if (!c) qFatal("no %s named %s", T::staticMetaObject.className(), qPrintable(nome));
  return c;
}

// A pending approved request 2024/numero of `quantidade` of material 99100 + m.
QString sqlRequisicao(int numero, int m, double quantidade) {
  return QStringLiteral(
             "INSERT INTO morva_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data, "
             "codigo_material, quantidade, codigo_unidade_medida, aprovado, forma, codigo_funcionario) "
             "VALUES (2024, %1, 1, CURRENT_DATE, %2, %3, 'UN', 'S', 1, 12);")
      .arg(numero)
      .arg(99100 + m)
      .arg(quantidade);
}

// Selects, in a picker's grid over `q`, the rows whose `campo` is one of `valores`.
bool seleciona(QTableView* grade, Query* q, const QString& campo, const QVariantList& valores) {
  grade->clearSelection();
  const int c = q->fieldByName(campo).index();
  int achados = 0;
  for (int r = 0; r < q->recordCount(); ++r) {
    if (!valores.contains(q->value(r, c))) continue;
    grade->selectionModel()->select(grade->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ++achados;
  }
  return achados == valores.size();
}

// Sets slot n's fields of the current material row and stores the row as
// leaving the grid does (false: refused, the refusal went to the dialogs).
bool digita(TF_CotacaoCompraDetalhe& f, double material, int n, const QList<QPair<const char*, QVariant>>& campos) {
  Query& m = *f.material();
  if (!m.locate(QStringLiteral("codigo_material"), material)) return false;
  m.edit();
  for (const auto& [campo, valor] : campos) m.fieldByName(colunaFornecedor(QLatin1String(campo), n)).setValue(valor);
  return morva::ui::runGuarded([&] { f.PostaMaterial(); }, &f);
}

// Slot n's payment condition chosen in its combo as the user does, and its lead time.
bool prazos(TF_CotacaoCompraDetalhe& f, int n, const QString& condicao, int dias) {
  auto* c = f.componenteSlot<QComboBox>(QStringLiteral("cmbPrazoPagamento"), n);
  const int i = c ? c->findText(condicao) : -1;
  if (i < 0) return false;
  Query& p = *f.QueryFornecedor(n);
  if (!p.isEditing()) p.edit();
  c->setCurrentIndex(i);
  emit c->activated(i);
  p.fieldByName(QStringLiteral("prazo_entrega")).setValue(dias);
  return true;
}

// What the toolbar and the slots' buttons show: caption and enabling.
QStringList estadoDaTela(TF_CotacaoCompraDetalhe& f, int quantos) {
  QStringList out;
  for (const char* nome : {"b_vencedor", "b_FecharCotacao"}) {
    auto* b = f.componente<QToolButton>(QLatin1String(nome));
    out << b->text() + (b->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
  }
  for (int n = 1; n <= quantos; ++n) {
    QString s = QString::number(n);
    for (const char* nome : {"PanelFornecedorBotoes", "btnEncerrarCotacao", "btnVencedor"})
      s += f.componenteSlot<QWidget>(QLatin1String(nome), n)->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off");
    out << s;
  }
  return out;
}

}  // namespace

class TestCaminhoCotacao : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() { morva::applyShortDateFormat(); }
  void caminho_data();
  void caminho();
};

void TestCaminhoCotacao::caminho_data() {
  QTest::addColumn<bool>("enviar");
  QTest::newRow("sent for approval") << true;
  QTest::newRow("closing undone") << false;
}

void TestCaminhoCotacao::caminho() {
  QFETCH(bool, enviar);
  SESSAO_COMPRADOR(s);
  s.conn->execute(QStringLiteral("CALL pkg_morva.set_empresa(1)"));
  // Currency 90 is worth 5 from today on.
  s.db.exec("INSERT INTO morva_fin.indice_valor (codigo_indice, data, valor) VALUES (90, CURRENT_DATE, 5)");
  AuditoriaLigada auditoria;
  ScriptedDialogService dialogs;
  ModalDriver janelas;
  TF_CotacaoCompra browser;
  browser.show();

  // 1. A new process, stored from the detail the browser opens for it.
  janelas.expect("TF_CotacaoCompraDetalhe", [&](QWidget* w) {
    auto* d = static_cast<TF_CotacaoCompraDetalhe*>(w);
    browser.Q_Maintable->fieldByName(QStringLiteral("descricao")).setValue(QStringLiteral("CAMINHO DA COTACAO"));
    d->B_Grava->click();
    d->B_Sair->click();
  });
  browser.B_Novo->click();
  QCOMPARE(janelas.pending(), 0);
  QCOMPARE(janelas.leftOpen(), 0);
  QCOMPARE(dialogs.messageTexts(), QStringList());
  const int ano = browser.Q_Maintable->fieldByName(QStringLiteral("ano_processo")).asInteger();
  const qlonglong numero = browser.Q_Maintable->fieldByName(QStringLiteral("numero_processo")).value().toLongLong();
  const QString processo = QStringLiteral("%1/%2").arg(ano).arg(numero);
  const QString doProcesso = QStringLiteral(" ano_processo = %1 AND numero_processo = %2").arg(ano).arg(numero);
  QCOMPARE(s.db.rows("SELECT p.descricao, p.situacao, p.codigo_usuario, COUNT(c.id_cotacao_compra) "
                     "FROM morva_mat.processo_compra p LEFT JOIN morva_mat.cotacao_compra c "
                     "USING (ano_processo, numero_processo) WHERE p." + doProcesso.trimmed() +
                     " GROUP BY 1, 2, 3"),
           QStringList({"CAMINHO DA COTACAO|D|COMPRADOR1|1"}));

  // 2. Pending requests: 10 of material 99101, 4 of 99102 (family 1, group
  // 1). Suppliers 99001..99003 get the entity a supplier needs to be offered,
  // and each a proposal still valid for 30 days in an earlier quotation, in
  // R$ for 99001 and 99003 and in currency 90 for 99002: a participant
  // added takes its currency and validity from there.
  s.db.exec(sqlRequisicao(990001, 1, 10) + sqlRequisicao(990002, 2, 4) +
            "UPDATE morva_mat.material SET codigo_familia = 1, codigo_grupo = 1 WHERE codigo_material IN (99101, 99102);"
            "INSERT INTO morva_ven.entidade (id_entidade, codigo_entidade, nome) "
            "  SELECT g, g, 'FORNECEDOR TESTE ' || g FROM generate_series(99001, 99003) g;"
            "UPDATE morva_mat.fornecedor SET id_entidade = codigo_fornecedor WHERE codigo_fornecedor <= 99003;"
            "INSERT INTO morva_mat.processo_compra (ano_processo, numero_processo, data_abertura, codigo_empresa, "
            "  descricao) VALUES (2020, 1, '2020-03-10', 1, 'COTACAO ANTERIOR');"
            "INSERT INTO morva_mat.cotacao_compra (ano_processo, numero_processo) VALUES (2020, 1);"
            "INSERT INTO morva_mat.cotacao_compra_fornecedor (id_cotacao_compra, codigo_fornecedor, ordem, "
            "  codigo_moeda, encerrada, data_validade) SELECT c.id_cotacao_compra, 99000 + o, o, "
            "  CASE o WHEN 2 THEN 90 ELSE 1 END, 1, CURRENT_DATE + 30 FROM morva_mat.cotacao_compra c "
            "  CROSS JOIN generate_series(1, 3) o WHERE c.ano_processo = 2020 AND c.numero_processo = 1;");

  const QString sqlPropostas = QStringLiteral(
      "SELECT f.codigo_fornecedor, m.codigo_material, trim_scale(m.valor_unitario), trim_scale(m.valor_total), "
      "m.vencedor FROM morva_mat.cotacao_compra_material m JOIN morva_mat.cotacao_compra_fornecedor f "
      "USING (id_cotacao_compra_fornecedor) JOIN morva_mat.cotacao_compra c USING (id_cotacao_compra) "
      "WHERE c.") + doProcesso.trimmed() + QStringLiteral(" ORDER BY 1, 2");
  const QString sqlParticipantes = QStringLiteral(
      "SELECT f.codigo_fornecedor, f.codigo_moeda, f.encerrada, trim_scale(f.valor_total), "
      "f.id_condicao_pagamento_compra, f.prazo_entrega FROM morva_mat.cotacao_compra_fornecedor f "
      "JOIN morva_mat.cotacao_compra c USING (id_cotacao_compra) WHERE c.") + doProcesso.trimmed() +
      QStringLiteral(" ORDER BY 1");
  const QString sqlOrdens = QStringLiteral(
      "SELECT o.codigo_fornecedor, o.codigo_indice, trim_scale(o.valor_total), i.codigo_material, "
      "trim_scale(i.quantidade), trim_scale(i.valor_unitario), trim_scale(i.percentual_icms), "
      "(SELECT CONCAT(COUNT(*), ' x ', trim_scale(SUM(pc.valor_parcela))) FROM morva_mat.pagamento_compra pc "
      " WHERE pc.ano_processo = o.ano_processo AND pc.numero_processo = o.numero_processo "
      " AND pc.codigo_fornecedor = o.codigo_fornecedor) "
      "FROM morva_mat.ordem_compra o JOIN morva_mat.item_compra i USING (ano_ordem_compra, numero_ordem_compra) "
      "WHERE o.") + doProcesso.trimmed() + QStringLiteral(" ORDER BY o.numero_ordem_compra, i.codigo_material");
  const QString sqlNumerosOrdens = QStringLiteral(
      "SELECT CONCAT(ano_ordem_compra, '/', numero_ordem_compra) FROM morva_mat.ordem_compra WHERE") + doProcesso +
      QStringLiteral(" ORDER BY numero_ordem_compra");

  // What the pickers bound: the requests, the participants in their slots
  // and currencies, and the participants' lines with the requested quantities.
  const QString sqlLigados = QStringLiteral(
      "SELECT CONCAT('S ', numero_solicitacao, ' ', ano_processo = %1 AND numero_processo = %2) "
      "FROM morva_mat.solicitacao_compra WHERE numero_solicitacao IN (990001, 990002) "
      "UNION ALL SELECT CONCAT('F ', f.codigo_fornecedor, ' ', f.ordem, ' ', f.codigo_moeda) "
      "FROM morva_mat.cotacao_compra_fornecedor f JOIN morva_mat.cotacao_compra c USING (id_cotacao_compra) WHERE c.") +
      doProcesso.trimmed() + QStringLiteral(
      " UNION ALL SELECT CONCAT('M ', f.codigo_fornecedor, ' ', m.codigo_material, ' ', trim_scale(m.quantidade), ' ', "
      "trim_scale(m.quantidade_compra)) FROM morva_mat.cotacao_compra_material m "
      "JOIN morva_mat.cotacao_compra_fornecedor f USING (id_cotacao_compra_fornecedor) "
      "JOIN morva_mat.cotacao_compra c USING (id_cotacao_compra) WHERE c.") + doProcesso.trimmed() +
      QStringLiteral(" ORDER BY 1");
  const QString sqlLigadosArg = sqlLigados.arg(ano).arg(numero);

  // 3.. The rest on the detail of the process.
  QStringList ligados, precos, participantes, vencedores, alterado, log, fechado, numerosOrdens, abas, ordens, depois;
  QStringList telaApurada, telaFechada, telaFinal;
  bool todosGravados = true;
  janelas.expect("TF_CotacaoCompraDetalhe", [&](QWidget* w) {
    auto& f = *static_cast<TF_CotacaoCompraDetalhe*>(w);
    // The two requests through "Incluir Solicitação": their pair, both
    // selected, "&Adicionar", "&Sair".
    janelas.expect("TF_CotacaoCompraDetalheSolicitacao", [&](QWidget* p) {
      auto* pares = filho<Query>(p, QStringLiteral("Q_Familia_Grupo"));
      QVERIFY(pares->locate({QStringLiteral("codigo_familia"), QStringLiteral("codigo_grupo")}, {1.0, 1.0}));
      QVERIFY(seleciona(filho<QTableView>(p, QStringLiteral("cxGridSolicitacao")),
                        filho<Query>(p, QStringLiteral("Q_Solicitacao_Pendente")), QStringLiteral("numero_solicitacao"),
                        {990001.0, 990002.0}));
      filho<QToolButton>(p, QStringLiteral("b_Adicionar"))->click();
      filho<QToolButton>(p, QStringLiteral("B_Cancela"))->click();
    });
    f.componente<QToolButton>(QStringLiteral("b_AdicionaSolicitacao"))->click();
    // Participants 99001, 99002, 99003 through "Incluir Participante", from
    // the list of all suppliers (in slots 1, 2, 3 by name).
    janelas.expect("TF_CotacaoCompraDetalheParticipante", [&](QWidget* p) {
      auto* grade = filho<QTableView>(p, QStringLiteral("cxGridTodos"));
      QVERIFY(seleciona(grade, filho<Query>(p, QStringLiteral("Q_Todos")), QStringLiteral("Fornecedor"),
                        {99001.0, 99002.0, 99003.0}));
      grade->setFocus();
      filho<QToolButton>(p, QStringLiteral("B_OK"))->click();
    });
    f.componente<QToolButton>(QStringLiteral("btnAdicionaFornecedor"))->click();
    QCOMPARE(f.NumeroFornecedores(), 3);
    ligados = s.db.rows(sqlLigadosArg);
    // Prices: 99101 -> 12 (R$), 2 (x 5 = 10 R$), 11; 99102 -> 30 + 18 % ICMS, 7 (x 5 = 35 R$), 25.
    todosGravados = digita(f, 99101, 1, {{"valor_unitario", 12}}) && digita(f, 99101, 2, {{"valor_unitario", 2}}) &&
                    digita(f, 99101, 3, {{"valor_unitario", 11}}) &&
                    digita(f, 99102, 1, {{"tipo_imposto", "%"}, {"percentual_icms", 18}, {"valor_unitario", 30}}) &&
                    digita(f, 99102, 2, {{"valor_unitario", 7}}) && digita(f, 99102, 3, {{"valor_unitario", 25}});
    precos = s.db.rows(sqlPropostas);

    // Every participant closed, with its payment condition and lead time.
    QVERIFY(prazos(f, 1, QStringLiteral("30/60 DIAS"), 10));
    QVERIFY(prazos(f, 2, QStringLiteral("28 DIAS"), 20));
    QVERIFY(prazos(f, 3, QStringLiteral("À VISTA"), 5));
    for (int n = 1; n <= 3; ++n) f.componenteSlot<QAbstractButton>(QStringLiteral("btnEncerrarCotacao"), n)->click();
    participantes = s.db.rows(sqlParticipantes);

    // Winners: the lowest converted total per material.
    dialogs.answer(QMessageBox::Yes);
    f.componente<QToolButton>(QStringLiteral("b_vencedor"))->click();
    vencedores = s.db.rows(sqlPropostas);
    telaApurada = estadoDaTela(f, 3);

    // Slot 1 becomes the winner of 99102, with a justification.
    QVERIFY(f.material()->locate(QStringLiteral("codigo_material"), 99102.0));
    janelas.expect("TF_CotacaoCompraDetalheJustificativa", [&](QWidget* j) {
      filho<QPlainTextEdit>(j, QStringLiteral("MemoJustificativa"))
          ->setPlainText(QStringLiteral("Prazo de entrega menor no fornecedor 1"));
      dialogs.answer(QMessageBox::Yes);
      filho<QToolButton>(j, QStringLiteral("B_OK"))->click();
    });
    f.componenteSlot<QAbstractButton>(QStringLiteral("btnVencedor"), 1)->click();
    alterado = s.db.rows(sqlPropostas);
    log = s.db.rows(QStringLiteral(
        "SELECT f.codigo_fornecedor, m.codigo_material, l.nome_campo, l.valor_anterior, l.valor_atual, l.usuario, "
        "l.observacao FROM morva_mat.cotacao_compra_material_log l JOIN morva_mat.cotacao_compra_material m "
        "USING (id_cotacao_compra_material) JOIN morva_mat.cotacao_compra_fornecedor f "
        "USING (id_cotacao_compra_fornecedor) JOIN morva_mat.cotacao_compra c USING (id_cotacao_compra) "
        "WHERE l.nome_campo = 'VENCEDOR' AND c.") +
        doProcesso.trimmed() + QStringLiteral(" ORDER BY 1"));

    // The purchase closed: the closing dialog, one tab per order.
    dialogs.answer(QMessageBox::Yes);
    janelas.expect("TF_CotacaoCompraDetalheFechamento", [&](QWidget* d) {
      auto* fech = static_cast<TF_CotacaoCompraDetalheFechamento*>(d);
      numerosOrdens = s.db.rows(sqlNumerosOrdens);
      fechado = s.db.rows(sqlOrdens);
      telaFechada = estadoDaTela(f, 3);
      abas = fech->ordens();
      auto* tab = filho<QTabBar>(d, QStringLiteral("tabOC"));
      for (int i = 0; i < tab->count(); ++i) {
        tab->setCurrentIndex(i);
        QStringList campos;
        for (const char* nome : {"edtOC", "edtFornecedor", "edtMoeda", "edtSubTotal", "edtICMS", "edtTotalCompra"})
          campos << filho<QLineEdit>(d, QLatin1String(nome))->text();
        campos << filho<QLabel>(d, QStringLiteral("lblTotalParcelas"))->text();
        ordens << campos.join(u'|');
      }
      dialogs.answer(QMessageBox::Yes);
      filho<QToolButton>(d, enviar ? QStringLiteral("b_EnviarAprovacao") : QStringLiteral("b_DesfazerFechamento"))
          ->click();
    });
    f.componente<QToolButton>(QStringLiteral("b_FecharCotacao"))->click();
    depois = s.db.rows(sqlOrdens);
    telaFinal = estadoDaTela(f, 3);
    telaFinal << (f.componente<QLineEdit>(QStringLiteral("edtOrdemCompra"))->isVisible() ? "ordem visivel"
                                                                                          : "ordem oculta");
    f.B_Sair->click();
  });
  browser.B_Altera->click();
  QCOMPARE(janelas.pending(), 0);
  QCOMPARE(janelas.leftOpen(), 0);
  QVERIFY2(janelas.unexpected().isEmpty(), qPrintable(janelas.unexpected().join(u'\n')));

  QCOMPARE(ligados, QStringList({"F 99001 1 1", "F 99002 2 90", "F 99003 3 1", "M 99001 99101 10 10",
                                 "M 99001 99102 4 4", "M 99002 99101 10 10", "M 99002 99102 4 4",
                                 "M 99003 99101 10 10", "M 99003 99102 4 4", "S 990001 t", "S 990002 t"}));
  QVERIFY(todosGravados);
  // Keyed prices stored as totals of the offered quantities.
  QCOMPARE(precos, QStringList({"99001|99101|12|120|0", "99001|99102|30|141.6|0", "99002|99101|2|20|0",
                                "99002|99102|7|28|0", "99003|99101|11|110|0", "99003|99102|25|100|0"}));
  // Closed with their terms and totals in their own currency.
  QCOMPARE(participantes,
           QStringList({"99001|1|1|261.6|3|10", "99002|90|1|48|2|20", "99003|1|1|210|1|5"}));
  // 99101: 100 R$ converted beats 110 and 120; 99102: 100 beats 140 and 141.6.
  QCOMPARE(vencedores, QStringList({"99001|99101|12|120|0", "99001|99102|30|141.6|0", "99002|99101|2|20|1",
                                    "99002|99102|7|28|0", "99003|99101|11|110|0", "99003|99102|25|100|1"}));
  QCOMPARE(telaApurada, QStringList({"Limpar Venced&or on", "&Fechar Compra on", "1 on off on", "2 on off on",
                                     "3 on off on"}));
  QCOMPARE(alterado, QStringList({"99001|99101|12|120|0", "99001|99102|30|141.6|1", "99002|99101|2|20|1",
                                  "99002|99102|7|28|0", "99003|99101|11|110|0", "99003|99102|25|100|0"}));
  QCOMPARE(log, QStringList({"99001|99102|VENCEDOR|0|1|COMPRADOR1|Prazo de entrega menor no fornecedor 1",
                             "99003|99102|VENCEDOR|1|0|COMPRADOR1|Prazo de entrega menor no fornecedor 1"}));

  // One order per winning supplier, with its items and instalments.
  QCOMPARE(fechado, QStringList({"99001|1|141.6|99102|4|30|18|2 x 141.6", "99002|90|20|99101|10|2|0|1 x 20"}));
  QCOMPARE(numerosOrdens.size(), 2);
  QCOMPARE(abas, numerosOrdens);
  QCOMPARE(ordens, QStringList({numerosOrdens.value(0) + "|99001 - FORNECEDOR TESTE 99001|REAL|120,00|21,60|141,60|141,60",
                                numerosOrdens.value(1) + "|99002 - FORNECEDOR TESTE 99002|DÓLAR TESTE|20,00|0,00|20,00|20,00"}));

  const QString situacaoNaLista = browser.Q_Maintable->fieldByName(QStringLiteral("situacao_compra")).asString();
  const QStringList auditoriaGravada =
      s.db.rows("SELECT usuario, form, action, observacao FROM morva.log_morva ORDER BY id_log_morva");
  const QString mudanca =
      QStringLiteral("COMPRADOR1|F_CotacaoCompraDetalheJustificativa|UPDATE|(Alteração) Alterado o Vencedor do Processo de "
                     "Compra: %1 (Material: 99102 - Vencedor Anterior: 99003 - Vencedor Atual: 99001)")
          .arg(processo);
  QStringList mensagens = {"Deseja apurar o vencedor deste processo de compra ?",
                           "Deseja mudar o vencedor do material MATERIAL TESTE 099102 ?", "Deseja fechar a compra?"};
  if (enviar) {
    mensagens << "Todas as Ordens de Compra relacionadas a esse processo serão enviados para aprovação! Confirma?";
    QCOMPARE(depois, fechado);
    QCOMPARE(s.db.rows("SELECT situacao, data_encerramento IS NOT NULL FROM morva_mat.processo_compra WHERE" +
                       doProcesso),
             QStringList({"E|t"}));
    QCOMPARE(auditoriaGravada, QStringList({mudanca}));
    // The browser lists released processes now and shows this one as released.
    QVERIFY(browser.ckbLiberadoAprovacao->isChecked());
    QCOMPARE(browser.Q_Maintable->fieldByName(QStringLiteral("numero_processo")).value().toLongLong(), numero);
    QCOMPARE(situacaoNaLista, QStringLiteral("Liberado Aprovação"));
  } else {
    mensagens << "Este processo, cancelará as ordens de compra que foram liberadas para aprovação, deseja continuar ?";
    QCOMPARE(depois, QStringList());
    QCOMPARE(s.db.rows("SELECT COUNT(*) FROM morva_mat.pagamento_compra WHERE" + doProcesso), QStringList({"0"}));
    QCOMPARE(s.db.rows("SELECT situacao, data_encerramento IS NULL FROM morva_mat.processo_compra WHERE" +
                       doProcesso),
             QStringList({"D|t"}));
    // The winners stay; the participants' buttons come back, closing them does not.
    QCOMPARE(s.db.rows(sqlPropostas), alterado);
    QCOMPARE(telaFinal, QStringList({"Limpar Venced&or on", "&Fechar Compra on", "1 on off on", "2 on off on",
                                     "3 on off on", "ordem oculta"}));
    QCOMPARE(auditoriaGravada,
             QStringList({mudanca, QStringLiteral("COMPRADOR1|F_CotacaoCompraDetalhe|UPDATE|Reaberto a cotaçao do "
                                                  "Processo de Compra: %1.\rExcluída as ordens de compra: %2")
                                       .arg(processo, numerosOrdens.join(QStringLiteral("; ")))}));
    QCOMPARE(browser.Q_Maintable->fieldByName(QStringLiteral("numero_processo")).value().toLongLong(), numero);
    QCOMPARE(situacaoNaLista, QStringLiteral("Pendente"));
  }
  QCOMPARE(dialogs.messageTexts(), mensagens);
  QCOMPARE(dialogs.problems(), QStringList());

  // Closed: the participants' button panels, "Encerrar Cotação" and
  // "Alterar Vencedor" are off; only reopening the purchase is left.
  const QStringList fechada = {"Limpar Venced&or off", "&Reabrir Compra on", "1 off off off", "2 off off off",
                               "3 off off off"};
  QCOMPARE(telaFechada, fechada);
  if (enviar) QCOMPARE(telaFinal, fechada + QStringList({"ordem visivel"}));
}

QTEST_MAIN(TestCaminhoCotacao)
#include "test_caminho_cotacao.moc"
