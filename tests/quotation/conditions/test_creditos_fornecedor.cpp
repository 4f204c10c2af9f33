// The supplier credits as the quotation detail shows them: the pending
// credits of one supplier with what is left of each, the read-only view of a
// credit with the title payments identified with it, and the credit list's
// statement that supplies the view's record.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include "platform/i18n/NumberFormat.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "quotation/conditions/TF_CotacaoCompraDetalheCredito.h"
#include "quotation/conditions/TF_IdentificacaoCreditoPagar.h"
#include "quotation/conditions/TF_IdentificacaoCreditoPagarDetalhe.h"
#include "tests/common/ModalDriver.h"
#include "tests/quotation/conditions/CondicoesFixture.h"

using morva::test::ctl;
using morva::test::ModalDriver;
using morva::test::SessaoCondicoes;
using morva::ui::testing::ScriptedDialogService;

namespace {

QString dinheiro(double v) { return morva::i18n::formatFloat(QStringLiteral(",0.00"), v); }

// The rows of a data set: the given fields joined by '|'.
QStringList linhas(morva::db::Query* q, const QStringList& campos) {
  QStringList out;
  for (int r = 0; r < q->recordCount(); ++r) {
    QStringList v;
    for (const QString& c : campos) v << q->value(r, q->fieldByName(c).index()).toString();
    out << v.join(u'|');
  }
  return out;
}

}  // namespace

class TestCreditosFornecedor : public QObject {
  Q_OBJECT
private slots:
  void listaSoCreditosPendentesComSaldo();
  void fornecedorSemCreditos();
  void creditoUsadoPorInteiroMostraZeroPendente();
  void pagamentosAlemDoCreditoNaoFecham();
  void listaDoPeriodoSemSecoes();
};

// Only the credits not identified yet, each with its value less the net
// amounts of its payments.
void TestCreditosFornecedor::listaSoCreditosPendentesComSaldo() {
  SessaoCondicoes s;
  if (!s.db.isValid()) QFAIL(qPrintable(s.db.error()));
  TF_CotacaoCompraDetalheCredito creditos(nullptr, 99001.0);
  creditos.show();
  auto* q = ctl<morva::db::Query>(&creditos, "Q_Credito");
  QCOMPARE(linhas(q, {"id_credito_pagar", "documento", "cifra_indice", "valor", "valor_pendente"}),
           (QStringList{"99601|7701|R$|500|0", "99602|7702|R$|800|800"}));
  auto* grade = ctl<QTableView>(&creditos, "cxGridCredito");
  QCOMPARE(grade->model()->index(0, 4).data().toString(), dinheiro(0));
  QCOMPARE(grade->model()->index(1, 3).data().toString(), dinheiro(800));
}

// No pending credit: an empty list, and "&Detalhes" has nothing to show.
void TestCreditosFornecedor::fornecedorSemCreditos() {
  SessaoCondicoes s;
  if (!s.db.isValid()) QFAIL(qPrintable(s.db.error()));
  TF_CotacaoCompraDetalheCredito creditos(nullptr, 99005.0);
  creditos.show();
  ModalDriver driver(std::chrono::milliseconds(500));
  QVERIFY(ctl<morva::db::Query>(&creditos, "Q_Credito")->isEmpty());
  ctl<QToolButton>(&creditos, "B_Detalhes")->click();
  QCOMPARE(driver.shown(QStringLiteral("TF_IdentificacaoCreditoPagarDetalhe")), 0);
}

// The view of a credit whose payments reach its value: 0.00 pending, its two
// payments and their total, nothing editable, and it closes.
void TestCreditosFornecedor::creditoUsadoPorInteiroMostraZeroPendente() {
  SessaoCondicoes s;
  if (!s.db.isValid()) QFAIL(qPrintable(s.db.error()));
  ScriptedDialogService dialogos;
  TF_CotacaoCompraDetalheCredito creditos(nullptr, 99001.0);
  creditos.show();
  ModalDriver driver;
  QString valor, pendente, total, documento;
  QStringList titulos;
  bool editavel = true, fechou = false;
  driver.expect("TF_IdentificacaoCreditoPagarDetalhe", [&](QWidget* view) {
    valor = ctl<QLabel>(view, "txtValor")->text();
    pendente = ctl<QLabel>(view, "txtValorPendente")->text();
    total = ctl<QLabel>(view, "txtTotal")->text();
    documento = ctl<QLineEdit>(view, "edtDocumento")->text();
    titulos = linhas(ctl<morva::db::Query>(view, "Q_Titulo"),
                     {"sequencial_titulo_pagar", "numero_titulo", "valor_bruto", "acrescimos", "descontos", "valor_liquido"});
    editavel = !ctl<QLineEdit>(view, "edtPesquisa")->isReadOnly() || ctl<QPushButton>(view, "btnBaixar")->isEnabled() ||
               ctl<QPushButton>(view, "btnExclui")->isEnabled() || ctl<QToolButton>(view, "B_Grava")->isVisible();
    ctl<QToolButton>(view, "B_Sair")->click();
    fechou = !view->isVisible();
  });
  ctl<QTableView>(&creditos, "cxGridCredito")->setCurrentIndex(ctl<QTableView>(&creditos, "cxGridCredito")->model()->index(0, 0));
  ctl<QToolButton>(&creditos, "B_Detalhes")->click();

  QCOMPARE(driver.pending(), 0);
  QCOMPARE(documento, QStringLiteral("7701"));
  QCOMPARE(valor, QStringLiteral("R$ ") + dinheiro(500));
  QCOMPARE(pendente, QStringLiteral("R$ ") + dinheiro(0));
  QCOMPARE(total, dinheiro(500));
  QCOMPARE(titulos, (QStringList{"99701|T-99701|310|0|10|300", "99701|T-99701|195|5|0|200"}));
  QVERIFY(!editavel);
  QVERIFY(fechou);
  QCOMPARE(dialogos.messageTexts(), QStringList{});
  // Nothing was written.
  QCOMPARE(s.db.scalar(QStringLiteral("SELECT valor FROM morva_fin.credito_pagar WHERE id_credito_pagar = 99601")).toDouble(),
           500.0);
}

// Stored payments beyond the credit's value: the view shows the negative
// pending value and refuses to close.
void TestCreditosFornecedor::pagamentosAlemDoCreditoNaoFecham() {
  SessaoCondicoes s;
  if (!s.db.isValid()) QFAIL(qPrintable(s.db.error()));
  ScriptedDialogService dialogos;
  TF_CotacaoCompraDetalheCredito creditos(nullptr, 99004.0);
  creditos.show();
  ModalDriver driver;
  bool aberta = false;
  QString pendente;
  driver.expect("TF_IdentificacaoCreditoPagarDetalhe", [&](QWidget* view) {
    ctl<QToolButton>(view, "B_Sair")->click();
    aberta = view->isVisible();
    pendente = ctl<QLabel>(view, "txtValorPendente")->text();
  });
  ctl<QToolButton>(&creditos, "B_Detalhes")->click();
  QVERIFY(aberta);
  QCOMPARE(pendente, QStringLiteral("R$ ") + dinheiro(-50));
  QCOMPARE(dialogos.messageTexts(),
           QStringList{"ATENÇÃO: O Total líquido dos títulos, ultrapassa o valor do crédito !"});
}

// The credit list with no supplier, no key and both status sections switched
// off: every credit of the day, identified or not, with its status.
void TestCreditosFornecedor::listaDoPeriodoSemSecoes() {
  SessaoCondicoes s;
  if (!s.db.isValid()) QFAIL(qPrintable(s.db.error()));
  TF_IdentificacaoCreditoPagar lista;
  lista.AbreCredito(0, QDateTime(QDate(2020, 1, 15), QTime()), 0);
  QCOMPARE(linhas(lista.MainTable, {"id_credito_pagar", "situacao", "data_usuario_identificacao", "valor_pendente"}),
           (QStringList{"99601|Pendente||0", "99603|Identificado|01/02/2020 - MRIBEIRO|200", "99602|Pendente||800",
                        "99604|Pendente||-50"}));
  lista.AbreCredito(99001.0, QDateTime(QDate(2020, 1, 15), QTime()), 99603.0);
  QCOMPARE(linhas(lista.MainTable, {"id_credito_pagar"}), QStringList{"99603"});
}

QTEST_MAIN(TestCreditosFornecedor)
#include "test_creditos_fornecedor.moc"
