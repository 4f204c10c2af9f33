// A participant's fields on the quotation detail: the currency and delivery
// place lookups (F3 and their buttons), the payment condition that vanished
// from the register, the attachment kept in the database and opened from a
// private folder, a currency without an index value, and a process that fails
// to show.
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>
#include <QtTest>

#include "framework/lookups/SharedLookups.h"
#include "framework/lookups/TF_PesquisaGlobal2.h"
#include "framework/records/DBControls.h"
#include "platform/db/Query.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "tests/common/ModalDriver.h"
#include "quotation/detail/MaterialPivot.h"
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"
#include "tests/quotation/detail/DetalheFixture.h"

using morva::db::Query;
using morva::quotation::colunaFornecedor;
using morva::test::ListaProcessos;
using morva::test::quandoAberto;
using morva::test::sqlParticipante;
using morva::test::sqlPreco;
using morva::test::sqlProcesso;
using morva::test::sqlSolicitacao;
using morva::ui::testing::ScriptedDialogService;

namespace {

// Chooses the row of code `codigo` in the shared lookup search once it opens.
void escolheNaPesquisa(const QVariant& codigo) {
  quandoAberto(F_PesquisaGlobal2(), [codigo] {
    QVERIFY(F_PesquisaGlobal2()->Query->locate(QStringLiteral("Código"), codigo));
    F_PesquisaGlobal2()->B_OK->click();
  });
}

// Receives the files the module asks the desktop to open.
class Desktop : public QObject {
  Q_OBJECT
public:
  Desktop() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "abre"); }
  ~Desktop() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
  QStringList abertos;
public slots:
  void abre(const QUrl& url) { abertos << url.toLocalFile(); }
};

}  // namespace

class TestParticipante : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() { morva::framework::createSharedLookupForms(); }
  void moedaELocalEntrega();
  void condicaoQueSumiu();
  void anexo();
  void moedaSemIndice();
  void moedaAlteradaConverte();
  void falhaAoMostrarLimpaAsColunas();
};

// F3 in the currency field and the place's button open the lookups; the
// choice and its descriptions go to the participant, and the store keeps
// them. Leaving a keyed code fills its descriptions; leaving the discount
// recomputes the total.
void TestParticipante::moedaELocalEntrega() {
  SESSAO_COMPRADOR(s);
  s.db.exec(sqlProcesso(1501) + sqlSolicitacao(1501, 1, 1, 10) + sqlParticipante(1501, 1, 1) +
            sqlPreco(1501, 1, 1, 10));
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(1501));
  TF_CotacaoCompraDetalhe f;
  QString moeda, cifra, local, moedaDigitada, total;
  quandoAberto(&f, [&] {
    auto* edtMoeda = f.componenteSlot<TDBEdit>(QStringLiteral("edtMoeda"), 1);
    escolheNaPesquisa(90);
    QTest::keyClick(edtMoeda, Qt::Key_F3);
    moeda = f.componenteSlot<QLabel>(QStringLiteral("txtMoeda"), 1)->text();
    cifra = f.componenteSlot<QLabel>(QStringLiteral("txtCifraMoeda"), 1)->text();
    escolheNaPesquisa(3);
    f.componenteSlot<QToolButton>(QStringLiteral("btnLocalEntrega"), 1)->click();
    local = f.componenteSlot<QLabel>(QStringLiteral("txtLocalEntrega"), 1)->text();
    f.GravaFornecedor(1);
    // Keyed and left: back to the real.
    QVERIFY(morva::test::ModalDriver::activate(&f));
    edtMoeda->setFocus();
    edtMoeda->selectAll();
    QTest::keyClicks(edtMoeda, QStringLiteral("1"));
    auto* desconto = f.componenteSlot<TDBEdit>(QStringLiteral("edtDesconto"), 1);
    desconto->setFocus();
    moedaDigitada = f.componenteSlot<QLabel>(QStringLiteral("txtCifraMoeda"), 1)->text();
    desconto->selectAll();
    QTest::keyClicks(desconto, QStringLiteral("10"));
    f.componenteSlot<TDBEdit>(QStringLiteral("edtAcrescimo"), 1)->setFocus();
    total = f.componenteSlot<QLabel>(QStringLiteral("txtValorTotal"), 1)->text();
    f.QueryFornecedor(1)->cancel();
  });
  f.AlteraRegistro(&lista.q);
  QCOMPARE(dialogs.messageTexts(), QStringList());
  QCOMPARE(moeda, QStringLiteral("DÓLAR TESTE"));
  QCOMPARE(cifra, QStringLiteral("US$"));
  QCOMPARE(local, QStringLiteral("CENTRO DE DISTRIBUIÇÃO - ARAUCÁRIA"));
  QCOMPARE(moedaDigitada, QStringLiteral("R$"));
  QCOMPARE(total, QStringLiteral("90,00"));  // items 100 less a 10 % discount
  QCOMPARE(s.db.rows("SELECT codigo_moeda, sequencial_local_entrega FROM morva_mat.cotacao_compra_fornecedor "
                     "WHERE codigo_fornecedor = 99001"),
           QStringList({"90|3"}));
}

// A condition removed from the register after the list was read is refused
// with the message; the participant keeps the one it had.
void TestParticipante::condicaoQueSumiu() {
  SESSAO_COMPRADOR(s);
  s.db.exec(sqlProcesso(1502) + sqlSolicitacao(1502, 1, 1, 10) + sqlParticipante(1502, 1, 1) +
            "INSERT INTO morva_mat.condicao_pagamento_compra (descricao, desconto) VALUES ('SUMIRA TESTE', 4);");
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(1502));
  TF_CotacaoCompraDetalhe f;
  QVariant condicao;
  QString mostrada;
  quandoAberto(&f, [&] {
    auto* c = f.componenteSlot<QComboBox>(QStringLiteral("cmbPrazoPagamento"), 1);
    const int i = c->findText(QStringLiteral("SUMIRA TESTE"));
    QVERIFY(i > 0);
    s.db.exec("DELETE FROM morva_mat.condicao_pagamento_compra WHERE descricao = 'SUMIRA TESTE'");
    c->setCurrentIndex(i);
    emit c->activated(i);
    condicao = f.QueryFornecedor(1)->fieldByName(QStringLiteral("id_condicao_pagamento_compra")).value();
    mostrada = c->currentText();
  });
  f.AlteraRegistro(&lista.q);
  QCOMPARE(dialogs.messageTexts(), QStringList({"Prazo Pagamento não localizado para o Fornecedor!"}));
  QVERIFY(condicao.isNull());
  QCOMPARE(mostrada, QString());
}

// "+" stores the file in the database (the participant stores afterwards
// without a conflict with its own change), clicking the name writes it to a
// private folder under its plain name and opens it, "-" removes it; a
// missing file is refused.
void TestParticipante::anexo() {
  SESSAO_COMPRADOR(s);
  s.db.exec(sqlProcesso(1503) + sqlSolicitacao(1503, 1, 1, 10) + sqlParticipante(1503, 1, 1));
  QTemporaryDir origem;
  const QString arquivo = origem.filePath(QStringLiteral("proposta.pdf"));
  {
    QFile a(arquivo);
    QVERIFY(a.open(QIODevice::WriteOnly));
    a.write("%PDF-1.4 proposta\n");
  }
  ScriptedDialogService dialogs;
  Desktop desktop;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(1503));
  TF_CotacaoCompraDetalhe f;
  QString rotulo, rotuloDepois;
  QStringList noBanco, aposExcluir;
  quandoAberto(&f, [&] {
    auto clica = [&](const char* nome) { f.componenteSlot<QToolButton>(QLatin1String(nome), 1)->click(); };
    dialogs.answerFile(origem.filePath(QStringLiteral("nao-existe.pdf")));
    clica("btnAdicDocumento");
    dialogs.answerFile(arquivo);
    clica("btnAdicDocumento");
    rotulo = f.componenteSlot<QLabel>(QStringLiteral("txtAnexo"), 1)->text();
    f.GravaFornecedor(1);
    noBanco = s.db.rows("SELECT nome_anexo, encode(anexo, 'escape') FROM morva_mat.cotacao_compra_fornecedor "
                        "WHERE codigo_fornecedor = 99001");
    // A name stored with folders (by another program) is written by its plain name.
    s.db.exec("UPDATE morva_mat.cotacao_compra_fornecedor SET nome_anexo = '../../fora.pdf' WHERE codigo_fornecedor = 99001");
    QTest::mouseClick(f.componenteSlot<QLabel>(QStringLiteral("txtAnexo"), 1), Qt::LeftButton);
    clica("btnExcDocumento");
    rotuloDepois = f.componenteSlot<QLabel>(QStringLiteral("txtAnexo"), 1)->text();
    f.GravaFornecedor(1);
    aposExcluir = s.db.rows("SELECT COALESCE(nome_anexo, '-'), anexo IS NULL FROM morva_mat.cotacao_compra_fornecedor "
                            "WHERE codigo_fornecedor = 99001");
  });
  f.AlteraRegistro(&lista.q);
  QCOMPARE(dialogs.messageTexts(), QStringList({"O arquivo não foi encontrado!"}));
  QCOMPARE(rotulo, QStringLiteral("proposta.pdf"));
  QCOMPARE(noBanco, QStringList({"proposta.pdf|%PDF-1.4 proposta\n"}));
  QCOMPARE(desktop.abertos.size(), 1);
  const QFileInfo aberto(desktop.abertos.value(0));
  QCOMPARE(aberto.fileName(), QStringLiteral("fora.pdf"));
  QVERIFY(aberto.absolutePath().startsWith(QDir::temp().absoluteFilePath(QStringLiteral("morva-anexos-"))));
  QFile lido(aberto.absoluteFilePath());
  QVERIFY(lido.open(QIODevice::ReadOnly));
  QCOMPARE(lido.readAll(), QByteArray("%PDF-1.4 proposta\n"));
  QCOMPARE(rotuloDepois, QStringLiteral("Nenhum"));
  QCOMPARE(aposExcluir, QStringList({"-|t"}));
}

// A participant whose currency has no index value up to the opening date:
// the process opens, that participant's converted totals are empty (also
// after keying), the others compare, and the buyer is told which currency.
void TestParticipante::moedaSemIndice() {
  SESSAO_COMPRADOR(s);
  s.db.exec("INSERT INTO morva_fin.indice (codigo_indice, descricao, cifra) VALUES (91, 'PESO TESTE', 'AR$');"
            "INSERT INTO morva_fin.indice_valor (codigo_indice, data, valor) VALUES (91, '2024-04-01', 0.01);" +
            sqlProcesso(1504) + sqlSolicitacao(1504, 1, 1, 10) + sqlParticipante(1504, 1, 1) +
            sqlParticipante(1504, 2, 2, 91) + sqlPreco(1504, 1, 1, 10) + sqlPreco(1504, 2, 1, 500));
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(1504));
  TF_CotacaoCompraDetalhe f;
  QStringList convertidos;
  quandoAberto(&f, [&] {
    Query& m = *f.material();
    auto linha = [&] {
      QStringList v;
      for (int n = 1; n <= 2; ++n) {
        const auto& c = m.fieldByName(colunaFornecedor(QStringLiteral("valor_total_convertido"), n));
        v << (c.isNull() ? QStringLiteral("-") : QString::number(c.asFloat()));
      }
      return v.join(u' ') + u' ' + QString::number(m.fieldByName(QStringLiteral("menor_valor")).asFloat());
    };
    convertidos << linha();
    m.edit();
    m.fieldByName(colunaFornecedor(QStringLiteral("valor_unitario"), 2)).setValue(400);
    convertidos << linha();
    m.cancel();
  });
  f.AlteraRegistro(&lista.q);
  QCOMPARE(dialogs.messageTexts(),
           QStringList({"Não existe valor cadastrado para o índice 91 - PESO TESTE até 10/03/2024. Os totais "
                        "convertidos dos participantes nesta moeda ficam em branco: cadastre o valor do índice ou "
                        "exclua o participante."}));
  QCOMPARE(convertidos, QStringList({"100 - 100", "100 - 100"}));
}

// Storing a participant whose currency differs from the others' makes the
// quotation convert: the pivot compares the converted totals at once.
void TestParticipante::moedaAlteradaConverte() {
  SESSAO_COMPRADOR(s);
  s.db.exec(sqlProcesso(1507) + sqlSolicitacao(1507, 1, 1, 10) + sqlParticipante(1507, 1, 1) +
            sqlParticipante(1507, 2, 2) + sqlPreco(1507, 1, 1, 30) + sqlPreco(1507, 2, 1, 10));
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(1507));
  TF_CotacaoCompraDetalhe f;
  QStringList estados;
  quandoAberto(&f, [&] {
    Query& m = *f.material();
    auto estado = [&] {
      return QStringLiteral("%1 %2 %3")
          .arg(f.converter())
          .arg(m.fieldByName(colunaFornecedor(QStringLiteral("valor_total_convertido"), 2)).asFloat())
          .arg(m.fieldByName(QStringLiteral("menor_valor")).asFloat());
    };
    estados << estado();
    escolheNaPesquisa(90);
    f.componenteSlot<QToolButton>(QStringLiteral("btnMoeda"), 2)->click();
    f.GravaFornecedor(2);
    estados << estado();
  });
  f.AlteraRegistro(&lista.q);
  QCOMPARE(dialogs.messageTexts(), QStringList());
  // 10 x 10 in currency 90, worth 5 on the opening date: 500 against the real's 300.
  QCOMPARE(estados, QStringList({"N 100 100", "S 500 300"}));
}

// A process whose pivot cannot be read, shown after another one: no column
// of the first stays on screen, nothing is editable, and the failure is
// reported; the next process shows normally.
void TestParticipante::falhaAoMostrarLimpaAsColunas() {
  SESSAO_COMPRADOR(s);
  s.db.exec(sqlProcesso(1505) + sqlSolicitacao(1505, 1, 1, 10) + sqlParticipante(1505, 1, 1) +
            sqlParticipante(1505, 2, 2) + sqlProcesso(1506) + sqlSolicitacao(1506, 2, 2, 10));
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  TF_CotacaoCompraDetalhe f;
  int participantesAntes = 0;
  quandoAberto(&f, [&] { participantesAntes = f.QueryFornecedor(1)->isActive() + f.QueryFornecedor(2)->isActive(); });
  QVERIFY(lista.vaiPara(1505));
  f.AlteraRegistro(&lista.q);
  QCOMPARE(participantesAntes, 2);

  // The pivot of the next process fails on the server.
  s.db.exec("ALTER TABLE morva_mat.material_unidade_conversao RENAME TO material_unidade_conversao_fora");
  QStringList visiveis;
  bool algumAtivo = true, vencedor = true, convites = true, participante = true;
  quandoAberto(&f, [&] {
    algumAtivo = false;
    for (int n = 1; n <= f.UltimoIndiceFornecedorCriado(); ++n) {
      if (f.QueryFornecedor(n) && f.QueryFornecedor(n)->isActive()) algumAtivo = true;
      if (f.componenteSlot<QWidget>(QStringLiteral("pnlFornecedor"), n)->isVisible()) visiveis << QString::number(n);
    }
    vencedor = f.findChild<QWidget*>(QStringLiteral("b_vencedor"))->isEnabled();
    convites = f.findChild<QWidget*>(QStringLiteral("b_EnviarConvite"))->isEnabled();
    participante = f.findChild<QWidget*>(QStringLiteral("btnAdicionaFornecedor"))->isEnabled();
  });
  QVERIFY(lista.vaiPara(1506));
  f.AlteraRegistro(&lista.q);
  QCOMPARE(dialogs.messageTexts().size(), 1);
  QVERIFY2(dialogs.messageTexts().value(0).contains(QStringLiteral("material_unidade_conversao")),
           qPrintable(dialogs.messageTexts().value(0)));
  QVERIFY(!algumAtivo);
  QCOMPARE(visiveis, QStringList());
  QVERIFY(!vencedor);
  QVERIFY(!convites);
  QVERIFY(!participante);
  QVERIFY(!f.material()->isActive());
}

QTEST_MAIN(TestParticipante)
#include "test_participante.moc"
