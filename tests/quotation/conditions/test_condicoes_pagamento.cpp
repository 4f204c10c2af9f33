// The payment-condition register and its record form, driven as a buyer
// drives them on the reference database: instalment lines written as they are
// posted, the 100 % rules summed in exact hundredths, the supplier field's
// refusals, and a condition moving from the global group to its supplier's.
#include <QAbstractItemModel>
#include <QComboBox>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include "framework/records/DBControls.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "quotation/conditions/TF_CondicaoPagamentoCompra.h"
#include "quotation/conditions/TF_CondicaoPagamentoCompraDetalhe.h"
#include "tests/common/ModalDriver.h"
#include "tests/quotation/conditions/CondicoesFixture.h"

using morva::test::ctl;
using morva::test::ModalDriver;
using morva::test::SessaoCondicoes;
using morva::ui::testing::ScriptedDialogService;

namespace {

const QString kUltrapassa = QStringLiteral("Soma do percentual não deve ultrapassar 100%");
const QString kNaoAtingiu = QStringLiteral("Soma do percentual das parcelas não atingiu 100%");

// Types into a data-bound edit box and puts the text into its field.
void digita(QWidget* form, const char* campo, const QString& texto) {
  auto* e = ctl<TDBEdit>(form, campo);
  e->clear();
  QTest::keyClicks(e, texto);
  e->UpdateRecord();
}

// Keys one instalment line as a buyer does: "+" (a new line), the payment
// form, Tab to "Percentual", the percentage, Tab on.
void digitaParcela(QWidget* form, int forma, double percentual) {
  auto* grade = ctl<QTableView>(form, "DBGridParcelas");
  QAbstractItemModel* m = grade->model();
  if (grade->currentIndex().column() != TF_CondicaoPagamentoCompraDetalhe::ColFormaPagamento ||
      !m->index(grade->currentIndex().row(), 0).data(Qt::EditRole).isNull())
    ctl<QToolButton>(form, "btnIncluiParcela")->click();
  const int linha = grade->currentIndex().row();
  QVERIFY(m->setData(m->index(linha, TF_CondicaoPagamentoCompraDetalhe::ColFormaPagamento), forma, Qt::EditRole));
  grade->setCurrentIndex(m->index(linha, TF_CondicaoPagamentoCompraDetalhe::ColPercentual));
  QVERIFY(m->setData(m->index(linha, TF_CondicaoPagamentoCompraDetalhe::ColPercentual), percentual, Qt::EditRole));
  grade->setCurrentIndex(m->index(linha, TF_CondicaoPagamentoCompraDetalhe::ColData));
}

QStringList linhasGravadas(const morva::test::TestDatabase& db, const QString& descricao) {
  return db.rows(QStringLiteral("SELECT i.codigo_forma_pagamento, i.percentual_pagamento"
                                "  FROM morva_mat.condicao_pagamento_compra_item i"
                                "  JOIN morva_mat.condicao_pagamento_compra c"
                                "    ON c.id_condicao_pagamento_compra = i.id_condicao_pagamento_compra"
                                " WHERE c.descricao = '%1' ORDER BY i.id_condicao_pagamento_compra_i")
                     .arg(descricao));
}

}  // namespace

class TestCondicoesPagamento : public QObject {
  Q_OBJECT
private slots:
  void parcelasFechamCemPorCento_data();
  void parcelasFechamCemPorCento();
  void dataSoParaFormaComDataFixa();
  void fornecedorDoCabecalho_data();
  void fornecedorDoCabecalho();
  void condicaoGlobalPassaAoGrupoDoFornecedor();
  void excluiParcelaComConfirmacao();
};

// New conditions keyed line by line, then "&Sair": which sums close the form,
// which are refused at once or on closing, and what stays written.
void TestCondicoesPagamento::parcelasFechamCemPorCento_data() {
  QTest::addColumn<QList<double>>("percentuais");
  QTest::addColumn<QStringList>("mensagens");
  QTest::addColumn<bool>("fecha");
  QTest::addColumn<QStringList>("gravadas");

  QTest::newRow("50 + 50") << QList<double>{50, 50} << QStringList{} << true
                           << QStringList{"99901|50", "99901|50"};
  QTest::newRow("50 + 49,99") << QList<double>{50, 49.99} << QStringList{kNaoAtingiu} << false
                              << QStringList{"99901|50", "99901|49.99"};
  QTest::newRow("33,33 + 33,33 + 33,34") << QList<double>{33.33, 33.33, 33.34} << QStringList{} << true
                                         << QStringList{"99901|33.33", "99901|33.33", "99901|33.34"};
  QTest::newRow("0,1 + 0,2 + 99,7") << QList<double>{0.1, 0.2, 99.7} << QStringList{} << true
                                    << QStringList{"99901|0.1", "99901|0.2", "99901|99.7"};
  // The third line is refused as soon as "Percentual" is left, and again
  // when closing tries to store it.
  QTest::newRow("30 + 20, then 60") << QList<double>{30, 20, 60} << QStringList{kUltrapassa, kUltrapassa} << false
                                    << QStringList{"99901|30", "99901|20"};
  QTest::newRow("100,01 alone") << QList<double>{100.01} << QStringList{kUltrapassa, kUltrapassa} << false
                                << QStringList{};
}

void TestCondicoesPagamento::parcelasFechamCemPorCento() {
  QFETCH(QList<double>, percentuais);
  QFETCH(QStringList, mensagens);
  QFETCH(bool, fecha);
  QFETCH(QStringList, gravadas);
  SessaoCondicoes s;
  if (!s.db.isValid()) QFAIL(qPrintable(s.db.error()));
  ScriptedDialogService dialogos;
  const QString descricao = QStringLiteral("CONDICAO %1").arg(QString::fromLatin1(QTest::currentDataTag()));

  TF_CondicaoPagamentoCompra cadastro;
  cadastro.show();
  ModalDriver driver;
  bool aberta = true;
  QStringList aoDigitar;
  driver.expect("TF_CondicaoPagamentoCompraDetalhe", [&](QWidget* form) {
    digita(form, "edtDescricao", descricao);
    for (double p : percentuais) digitaParcela(form, 99901, p);
    aoDigitar = dialogos.messageTexts();
    ctl<QToolButton>(form, "B_Sair")->click();
    aberta = form->isVisible();
  });
  ctl<QToolButton>(&cadastro, "B_Novo")->click();

  QCOMPARE(driver.pending(), 0);
  QCOMPARE(dialogos.messageTexts(), mensagens);
  // A refused line is refused before anything else is keyed.
  if (percentuais.size() == 3 && percentuais.last() == 60) QCOMPARE(aoDigitar, QStringList{kUltrapassa});
  QCOMPARE(aberta, !fecha);
  QCOMPARE(linhasGravadas(s.db, descricao), gravadas);
}

// "Data" takes a date only for a payment form with a fixed date: choosing
// another form empties a date typed before; leaving "Percentual" then stores
// the line and begins the next one.
void TestCondicoesPagamento::dataSoParaFormaComDataFixa() {
  SessaoCondicoes s;
  if (!s.db.isValid()) QFAIL(qPrintable(s.db.error()));
  ScriptedDialogService dialogos;
  TF_CondicaoPagamentoCompra cadastro;
  cadastro.show();
  ModalDriver driver;
  int linhasNaGrade = 0;
  bool dataEditavelComDataFixa = false, dataEditavelSemDataFixa = true;
  driver.expect("TF_CondicaoPagamentoCompraDetalhe", [&](QWidget* form) {
    digita(form, "edtDescricao", QStringLiteral("DATA FIXA"));
    auto* grade = ctl<QTableView>(form, "DBGridParcelas");
    QAbstractItemModel* m = grade->model();
    using F = TF_CondicaoPagamentoCompraDetalhe;
    ctl<QToolButton>(form, "btnIncluiParcela")->click();
    m->setData(m->index(0, F::ColFormaPagamento), 99902, Qt::EditRole);
    grade->setCurrentIndex(m->index(0, F::ColPercentual));
    dataEditavelComDataFixa = m->flags(m->index(0, F::ColData)) & Qt::ItemIsEditable;
    m->setData(m->index(0, F::ColData), QDateTime(QDate(2030, 5, 20), QTime()), Qt::EditRole);
    grade->setCurrentIndex(m->index(0, F::ColFormaPagamento));
    m->setData(m->index(0, F::ColFormaPagamento), 99901, Qt::EditRole);
    grade->setCurrentIndex(m->index(0, F::ColPercentual));
    dataEditavelSemDataFixa = m->flags(m->index(0, F::ColData)) & Qt::ItemIsEditable;
    m->setData(m->index(0, F::ColPercentual), 100.0, Qt::EditRole);
    grade->setCurrentIndex(m->index(0, F::ColData));
    linhasNaGrade = m->rowCount();
    ctl<QToolButton>(form, "B_Sair")->click();
  });
  ctl<QToolButton>(&cadastro, "B_Novo")->click();

  QVERIFY(dataEditavelComDataFixa);
  QVERIFY(!dataEditavelSemDataFixa);
  QCOMPARE(linhasNaGrade, 2);  // the stored line and the next one begun
  QCOMPARE(dialogos.messageTexts(), QStringList{});
  QCOMPARE(driver.leftOpen(), 0);
  QCOMPARE(s.db.rows(QStringLiteral("SELECT i.codigo_forma_pagamento, i.percentual_pagamento, i.data IS NULL"
                                    "  FROM morva_mat.condicao_pagamento_compra_item i"
                                    "  JOIN morva_mat.condicao_pagamento_compra c USING (id_condicao_pagamento_compra)"
                                    " WHERE c.descricao = 'DATA FIXA'")),
           QStringList{"99901|100|t"});
}

// The supplier field when it is left: an unknown or inactive supplier is
// refused and the field emptied; a supplier whose entity is inactive is
// refused; an active one shows its name.
void TestCondicoesPagamento::fornecedorDoCabecalho_data() {
  QTest::addColumn<QString>("codigo");
  QTest::addColumn<QStringList>("mensagens");
  QTest::addColumn<QString>("campo");
  QTest::addColumn<QString>("nome");
  QTest::newRow("active") << "99001" << QStringList{} << "99001" << "FORNECEDOR TESTE 99001";
  QTest::newRow("inactive supplier") << "99002" << QStringList{"Fornecedor inexistente ou inativo!"} << ""
                                     << "";
  QTest::newRow("unknown supplier") << "12345678" << QStringList{"Fornecedor inexistente ou inativo!"} << ""
                                    << "";
  QTest::newRow("inactive entity")
      << "99003"
      << QStringList{"Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "}
      << "99003" << "FORNECEDOR TESTE 99003";
}

void TestCondicoesPagamento::fornecedorDoCabecalho() {
  QFETCH(QString, codigo);
  QFETCH(QStringList, mensagens);
  QFETCH(QString, campo);
  QFETCH(QString, nome);
  SessaoCondicoes s;
  if (!s.db.isValid()) QFAIL(qPrintable(s.db.error()));
  ScriptedDialogService dialogos;
  dialogos.answer(QMessageBox::No);  // the question about the unsaved header on leaving
  TF_CondicaoPagamentoCompra cadastro;
  cadastro.show();
  ModalDriver driver;
  QString textoCampo = QStringLiteral("?"), textoNome = QStringLiteral("?");
  driver.expect("TF_CondicaoPagamentoCompraDetalhe", [&](QWidget* form) {
    QVERIFY(ModalDriver::activate(form));
    auto* fornecedor = ctl<TDBEdit>(form, "edtFornecedor");
    fornecedor->setFocus();
    QTest::keyClicks(fornecedor, codigo);
    ctl<TDBEdit>(form, "edtDescricao")->setFocus();  // leaves the field
    textoCampo = fornecedor->text();
    textoNome = ctl<TDBEdit>(form, "edtRazaoFornecedor")->text();
    ModalDriver::closeWindow(form);
  });
  ctl<QToolButton>(&cadastro, "B_Novo")->click();

  QCOMPARE(driver.pending(), 0);
  QCOMPARE(dialogos.messageTexts(), mensagens);
  QCOMPARE(textoCampo, campo);
  QCOMPARE(textoNome, nome);
}

// A global condition given a supplier: stored (its entity is active), gone
// from "Globais" and listed in the supplier's group after "&Localiza".
void TestCondicoesPagamento::condicaoGlobalPassaAoGrupoDoFornecedor() {
  SessaoCondicoes s;
  if (!s.db.isValid()) QFAIL(qPrintable(s.db.error()));
  ScriptedDialogService dialogos;
  TF_CondicaoPagamentoCompra cadastro;
  cadastro.show();
  auto* lista = ctl<morva::db::Query>(&cadastro, "MainTable");
  auto* grupo = ctl<QComboBox>(&cadastro, "cbGrupo");
  QCOMPARE(grupo->currentText(), QStringLiteral("Globais"));
  QVERIFY(lista->locate(QStringLiteral("id_condicao_pagamento_compra"), 99501));
  QCOMPARE(grupo->findData(99001.0), -1);

  ModalDriver driver;
  driver.expect("TF_CondicaoPagamentoCompraDetalhe", [&](QWidget* form) {
    QVERIFY(ModalDriver::activate(form));
    auto* fornecedor = ctl<TDBEdit>(form, "edtFornecedor");
    fornecedor->setFocus();
    QTest::keyClicks(fornecedor, QStringLiteral("99001"));
    ctl<QToolButton>(form, "B_Grava")->click();
  });
  ctl<QToolButton>(&cadastro, "B_Altera")->click();
  QCOMPARE(driver.leftOpen(), 0);
  QCOMPARE(dialogos.messageTexts(), QStringList{});
  QCOMPARE(s.db.scalar(QStringLiteral("SELECT codigo_fornecedor FROM morva_mat.condicao_pagamento_compra"
                                      " WHERE id_condicao_pagamento_compra = 99501"))
               .toInt(),
           99001);

  ctl<QToolButton>(&cadastro, "B_Localiza")->click();
  QVERIFY(!lista->locate(QStringLiteral("id_condicao_pagamento_compra"), 99501));
  const int i = grupo->findData(99001.0);
  QVERIFY(i > 0);
  QCOMPARE(grupo->itemText(i), QStringLiteral("FORNECEDOR TESTE 99001"));
  grupo->setCurrentIndex(i);
  emit grupo->activated(i);
  QVERIFY(lista->locate(QStringLiteral("id_condicao_pagamento_compra"), 99501));
  QCOMPARE(lista->recordCount(), 1);
}

// Deleting a line asks first; "No" keeps it, "Yes" removes it from the database at once.
void TestCondicoesPagamento::excluiParcelaComConfirmacao() {
  SessaoCondicoes s;
  if (!s.db.isValid()) QFAIL(qPrintable(s.db.error()));
  s.db.exec(QStringLiteral(
      "INSERT INTO morva_mat.condicao_pagamento_compra_item (id_condicao_pagamento_compra_i,"
      "  id_condicao_pagamento_compra, codigo_forma_pagamento, percentual_pagamento)"
      "  VALUES (99511, 99501, 99901, 40), (99512, 99501, 99901, 60);"));
  ScriptedDialogService dialogos;
  dialogos.answer(QMessageBox::No).answer(QMessageBox::Yes);
  TF_CondicaoPagamentoCompra cadastro;
  cadastro.show();
  QVERIFY(ctl<morva::db::Query>(&cadastro, "MainTable")->locate(QStringLiteral("id_condicao_pagamento_compra"), 99501));
  ModalDriver driver;
  QStringList depoisDoNao;
  bool aberta = false;
  driver.expect("TF_CondicaoPagamentoCompraDetalhe", [&](QWidget* form) {
    auto* grade = ctl<QTableView>(form, "DBGridParcelas");
    grade->setCurrentIndex(grade->model()->index(1, 0));
    ctl<QToolButton>(form, "btnExcluiParcela")->click();
    depoisDoNao = s.db.rows(QStringLiteral("SELECT id_condicao_pagamento_compra_i FROM"
                                           " morva_mat.condicao_pagamento_compra_item WHERE id_condicao_pagamento_compra = 99501"
                                           " ORDER BY 1"));
    ctl<QToolButton>(form, "btnExcluiParcela")->click();
    // 40 % left: the form may not close.
    ctl<QToolButton>(form, "B_Sair")->click();
    aberta = form->isVisible();
  });
  ctl<QToolButton>(&cadastro, "B_Altera")->click();

  QCOMPARE(depoisDoNao, (QStringList{"99511", "99512"}));
  QCOMPARE(s.db.rows(QStringLiteral("SELECT id_condicao_pagamento_compra_i FROM morva_mat.condicao_pagamento_compra_item"
                                    " WHERE id_condicao_pagamento_compra = 99501")),
           QStringList{"99511"});
  QCOMPARE(dialogos.messageTexts(),
           (QStringList{"Deseja excluir registro?", "Deseja excluir registro?", kNaoAtingiu}));
  QVERIFY(aberta);
}

QTEST_MAIN(TestCondicoesPagamento)
#include "test_condicoes_pagamento.moc"
