// Proposal entry on the quotation detail, through its screen and the
// reference database: item totals, the lowest price and the deviations of the
// row being edited, storing a material row (only what this buyer changed, and
// never over another buyer's change), the participant's total, and closing a
// participant's proposal with its guards.
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "platform/db/Query.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "quotation/detail/MaterialPivot.h"
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"
#include "quotation/dialogs/TF_CotacaoCompraDetalheFechamento.h"
#include "quotation/dialogs/TF_CotacaoCompraDetalheJustificativa.h"
#include "tests/common/ModalDriver.h"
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

const QString kSaiaEEntre =
    QStringLiteral("Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! ");

// Sets slot n's fields of the current material row (editing it).
void digita(Query& m, int n, const QList<QPair<const char*, QVariant>>& campos) {
  m.edit();
  for (const auto& [campo, valor] : campos) m.fieldByName(colunaFornecedor(QLatin1String(campo), n)).setValue(valor);
}

double campo(Query& m, const char* nome, int n = 0) {
  return m.fieldByName(n ? colunaFornecedor(QLatin1String(nome), n) : QLatin1String(nome)).asFloat();
}

// Stores the pending material row as leaving the grid does (a refusal is
// reported to the dialog service, not thrown).
bool grava(TF_CotacaoCompraDetalhe& f) {
  return morva::ui::runGuarded([&] { f.PostaMaterial(); }, &f);
}

}  // namespace

class TestProposta : public QObject {
  Q_OBJECT
private slots:
  void totalDoItem_data();
  void totalDoItem();
  void totalDoParticipante();
  void outroCompradorNoMesmoMaterial();
  void doisCompradoresNoParticipante();
  void quantidadeEPrecoDeContrato();
  void encerrarParticipante();
  void apuracaoDoVencedor();
  void vencedoresNaTelaComoNoBanco_data();
  void vencedoresNaTelaComoNoBanco();
  void fecharCompra();
  void alterarEAdicionarVencedor();
  void condicaoComDesconto();
};

void TestProposta::totalDoItem_data() {
  QTest::addColumn<QString>("tipo");
  QTest::addColumn<double>("quantidade");
  QTest::addColumn<double>("total");
  QTest::addColumn<QString>("gravado");
  // ICMS 18, IPI 5, unit price 2.5, ST 1, discount 2, no surcharge.
  QTest::newRow("percent") << "%" << 10.0 << 29.75 << "P";  // 10 x 2.5 x 23 / 100 + 25 + 1 - 2
  QTest::newRow("amount") << "$" << 10.0 << 47.0 << "V";    // 23 + 25 + 1 - 2, whatever the quantity
  QTest::newRow("amount, one") << "$" << 1.0 << 24.5 << "V";
}

// The row's totals while it is edited, its lowest price and the deviations;
// stored, the proposal row holds them and the participant's total follows.
void TestProposta::totalDoItem() {
  QFETCH(QString, tipo);
  QFETCH(double, quantidade);
  QFETCH(double, total);
  QFETCH(QString, gravado);
  SESSAO_COMPRADOR(s);
  // The requested quantity is the one keyed (no justification asked); slot 2
  // offers it at 5.95.
  s.db.exec(sqlProcesso(1401) + sqlSolicitacao(1401, 1, 1, quantidade) + sqlParticipante(1401, 1, 1) +
            sqlParticipante(1401, 2, 2) + sqlPreco(1401, 2, 1, 5.95));
  const double outro = quantidade * 5.95;
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(1401));
  TF_CotacaoCompraDetalhe f;
  double naTela = -1, menor = -1, desvio1 = -1, desvio2 = -1, participante = -1;
  bool gravou = false;
  quandoAberto(&f, [&] {
    Query& m = *f.material();
    digita(m, 1, {{"tipo_imposto", tipo}, {"percentual_icms", 18}, {"valor_imposto", 5},
                  {"quantidade_compra", quantidade}, {"valor_unitario", 2.5}, {"valor_icms_st", 1},
                  {"valor_desconto", 2}, {"valor_acrescimo", 0}});
    naTela = campo(m, "valor_total", 1);
    menor = campo(m, "menor_valor");
    desvio1 = campo(m, "percentual_menor_valor", 1);
    desvio2 = campo(m, "percentual_menor_valor", 2);
    gravou = grava(f);
    participante = f.QueryFornecedor(1)->fieldByName(QStringLiteral("valor_total")).asFloat();
  });
  f.AlteraRegistro(&lista.q);
  QCOMPARE(dialogs.messageTexts(), QStringList());
  QVERIFY(gravou);
  QCOMPARE(naTela, total);
  QCOMPARE(menor, qMin(total, outro));
  QCOMPARE(desvio1, total < outro ? 0.0 : (total - outro) * 100 / outro);
  QCOMPARE(desvio2, total < outro ? (outro - total) * 100 / total : 0.0);
  QCOMPARE(participante, total);
  QCOMPARE(s.db.rows("SELECT trim_scale(m.valor_total), m.tipo_imposto, trim_scale(m.quantidade_compra) FROM morva_mat.cotacao_compra_material m "
                     "JOIN morva_mat.cotacao_compra_fornecedor f USING (id_cotacao_compra_fornecedor) "
                     "JOIN morva_mat.cotacao_compra c USING (id_cotacao_compra) "
                     "WHERE c.numero_processo = 1401 AND f.codigo_fornecedor = 99001"),
           QStringList({QStringLiteral("%1|%2|%3").arg(total).arg(gravado).arg(quantidade)}));
}

// Items 1000, freight 50, a 20 "$" surcharge and a 10 "%" discount: 970.
void TestProposta::totalDoParticipante() {
  SESSAO_COMPRADOR(s);
  s.db.exec(sqlProcesso(1402) + sqlSolicitacao(1402, 1, 1, 10) + sqlParticipante(1402, 1, 1) +
            sqlPreco(1402, 1, 1, 100) +
            "UPDATE morva_mat.cotacao_compra_fornecedor SET valor_frete = 50, acrescimo = 20, tipo_acrescimo = 'V', "
            "desconto = 10, tipo_desconto = 'P', tipo_frete = 'F' WHERE codigo_fornecedor = 99001;");
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(1402));
  TF_CotacaoCompraDetalhe f;
  double total = -1;
  bool editando = false;
  quandoAberto(&f, [&] {
    f.ValorTotalFornecedor(1);
    total = f.QueryFornecedor(1)->fieldByName(QStringLiteral("valor_total")).asFloat();
    editando = f.QueryFornecedor(1)->isEditing();
  });
  f.AlteraRegistro(&lista.q);
  QCOMPARE(total, 970.0);
  QVERIFY(editando);
}

// Another buyer stored a new unit price of this participant's material after
// this screen read it: keying the same field is refused with nothing written,
// and the row keeps what was keyed. A field the other buyer did not touch is
// stored beside his change.
void TestProposta::outroCompradorNoMesmoMaterial() {
  SESSAO_COMPRADOR(s);
  s.db.exec(sqlProcesso(1403) + sqlSolicitacao(1403, 14031, 1, 10) + sqlSolicitacao(1403, 14032, 2, 5) +
            sqlParticipante(1403, 1, 1) + sqlPreco(1403, 1, 1, 3) + sqlPreco(1403, 1, 2, 4));
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(1403));
  TF_CotacaoCompraDetalhe f;
  bool primeira = true, segunda = false, emEdicao = false;
  double digitado = 0;
  quandoAberto(&f, [&] {
    s.db.exec("UPDATE morva_mat.cotacao_compra_material SET valor_unitario = 3.5, valor_total = 35 "
              "WHERE codigo_material = 99101; "
              "UPDATE morva_mat.cotacao_compra_material SET valor_unitario = 4.5, valor_total = 22.5 "
              "WHERE codigo_material = 99102;");
    Query& m = *f.material();
    QVERIFY(m.locate(QStringLiteral("codigo_material"), 99101.0));
    digita(m, 1, {{"valor_unitario", 2.8}});
    primeira = grava(f);
    emEdicao = m.isEditing();
    digitado = campo(m, "valor_unitario", 1);
    m.cancel();
    QVERIFY(m.locate(QStringLiteral("codigo_material"), 99102.0));
    digita(m, 1, {{"marca", QStringLiteral("TRAMONTINA")}});
    segunda = grava(f);
  });
  f.AlteraRegistro(&lista.q);
  QVERIFY(!primeira);
  QVERIFY(emEdicao);
  QCOMPARE(digitado, 2.8);
  QCOMPARE(dialogs.messageTexts().size(), 1);
  QVERIFY2(dialogs.messageTexts().value(0).endsWith(kSaiaEEntre), qPrintable(dialogs.messageTexts().value(0)));
  QVERIFY(segunda);
  QCOMPARE(s.db.rows("SELECT m.codigo_material, m.valor_unitario, m.valor_total, COALESCE(m.marca, '-') "
                     "FROM morva_mat.cotacao_compra_material m JOIN morva_mat.cotacao_compra_fornecedor f "
                     "USING (id_cotacao_compra_fornecedor) JOIN morva_mat.cotacao_compra c USING (id_cotacao_compra) "
                     "WHERE c.numero_processo = 1403 ORDER BY 1"),
           QStringList({"99101|3.5|35|-", "99102|4.5|22.5|TRAMONTINA"}));
}

// Another buyer stored a discount and a note on both participants after this
// screen read them: this buyer's freight of slot 1 is stored beside them; his
// discount of slot 2 is refused with nothing written, and slot 2 keeps it in
// edit.
void TestProposta::doisCompradoresNoParticipante() {
  SESSAO_COMPRADOR(s);
  s.db.exec(sqlProcesso(1405) + sqlSolicitacao(1405, 14051, 1, 10) + sqlParticipante(1405, 1, 1) +
            sqlParticipante(1405, 2, 2));
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(1405));
  TF_CotacaoCompraDetalhe f;
  bool frete = false, desconto = true, emEdicao = false;
  double digitado = 0;
  quandoAberto(&f, [&] {
    s.db.exec("UPDATE morva_mat.cotacao_compra_fornecedor SET observacao_fornecedor = 'DO OUTRO', desconto = 7 "
              "WHERE codigo_fornecedor IN (99001, 99002)");
    Query& f1 = *f.QueryFornecedor(1);
    f1.edit();
    f1.fieldByName(QStringLiteral("valor_frete")).setValue(12.5);
    frete = morva::ui::runGuarded([&] { f1.post(); }, &f);
    Query& f2 = *f.QueryFornecedor(2);
    f2.edit();
    f2.fieldByName(QStringLiteral("desconto")).setValue(3);
    desconto = morva::ui::runGuarded([&] { f2.post(); }, &f);
    emEdicao = f2.isEditing();
    digitado = f2.fieldByName(QStringLiteral("desconto")).asFloat();
    f2.cancel();
  });
  f.AlteraRegistro(&lista.q);
  QVERIFY(frete);
  QVERIFY(!desconto);
  QVERIFY(emEdicao);
  QCOMPARE(digitado, 3.0);
  // Refused when keyed, and again when the form closes with the change still pending.
  const QStringList mensagens = dialogs.messageTexts();
  QVERIFY(!mensagens.isEmpty());
  QVERIFY2(mensagens.first().startsWith(QStringLiteral("Os dados do participante FORNECEDOR TESTE 99002 ")) &&
               mensagens.first().endsWith(kSaiaEEntre),
           qPrintable(mensagens.first()));
  QCOMPARE(mensagens.count(mensagens.first()), mensagens.size());
  QCOMPARE(s.db.rows("SELECT f.codigo_fornecedor, trim_scale(f.valor_frete), trim_scale(f.desconto), "
                     "f.observacao_fornecedor FROM morva_mat.cotacao_compra_fornecedor f "
                     "JOIN morva_mat.cotacao_compra c USING (id_cotacao_compra) WHERE c.numero_processo = 1405 "
                     "ORDER BY 1"),
           QStringList({"99001|12.5|7|DO OUTRO", "99002|0|7|DO OUTRO"}));
}

// Material 1: keying the requested quantity again clears the earlier quantity
// justification. Material 2: another quantity opens the justification dialog;
// left without one, the quantity goes back. Material 3: the unit price of a
// contract's item goes back to the contract's, and the row is stored.
void TestProposta::quantidadeEPrecoDeContrato() {
  SESSAO_COMPRADOR(s);
  s.db.exec(sqlProcesso(1406) + sqlSolicitacao(1406, 14061, 1, 10) + sqlSolicitacao(1406, 14062, 2, 10) +
            sqlSolicitacao(1406, 14063, 3, 10) + sqlParticipante(1406, 1, 1) +
            "UPDATE morva_mat.cotacao_compra_material SET quantidade_compra = 12, justificativa_quantidade = "
            "'COMPRA EM CAIXAS FECHADAS', data_justificativa_qtd = LOCALTIMESTAMP(0), usuario_justificativa_qtd = "
            "'COMPRADOR1' WHERE codigo_material = 99101;"
            "INSERT INTO morva_mat.contrato_fornecedor (id_contrato_fornecedor, codigo_fornecedor, codigo_empresa, "
            "data_validade) VALUES (91406, 99001, 1, CURRENT_DATE + 30);"
            "INSERT INTO morva_mat.contrato_fornecedor_item (id_contrato_fornecedor_item, id_contrato_fornecedor, "
            "codigo_material, valor_unitario) VALUES (91406, 91406, 99103, 7);"
            "UPDATE morva_mat.cotacao_compra_material SET id_contrato_fornecedor_item = 91406, valor_unitario = 7, "
            "valor_total = 70 WHERE codigo_material = 99103;");
  ScriptedDialogService dialogs;
  morva::test::ModalDriver janelas;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(1406));
  TF_CotacaoCompraDetalhe f;
  bool gravou[3] = {};
  double quantidade2 = 0, preco3 = 0;
  quandoAberto(&f, [&] {
    Query& m = *f.material();
    QVERIFY(m.locate(QStringLiteral("codigo_material"), 99101.0));
    digita(m, 1, {{"quantidade_compra", 10}});
    gravou[0] = grava(f);
    QVERIFY(m.locate(QStringLiteral("codigo_material"), 99102.0));
    janelas.expect("TF_CotacaoCompraDetalheJustificativa", [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    digita(m, 1, {{"quantidade_compra", 15}});
    gravou[1] = grava(f);
    quantidade2 = campo(m, "quantidade_compra", 1);
    QVERIFY(m.locate(QStringLiteral("codigo_material"), 99103.0));
    digita(m, 1, {{"valor_unitario", 6.5}});
    gravou[2] = grava(f);
    preco3 = campo(m, "valor_unitario", 1);
  });
  f.AlteraRegistro(&lista.q);
  QCOMPARE(janelas.pending(), 0);
  QVERIFY(gravou[0] && gravou[1] && gravou[2]);
  QCOMPARE(quantidade2, 10.0);
  QCOMPARE(preco3, 7.0);
  QCOMPARE(dialogs.messageTexts(),
           QStringList({"Não é possivel alterar o valor do item, pois o mesmo é de origem de um contrato!"}));
  QCOMPARE(s.db.rows("SELECT m.codigo_material, trim_scale(m.quantidade_compra), trim_scale(m.valor_unitario), "
                     "COALESCE(m.justificativa_quantidade, '-') FROM morva_mat.cotacao_compra_material m "
                     "JOIN morva_mat.cotacao_compra_fornecedor f USING (id_cotacao_compra_fornecedor) "
                     "JOIN morva_mat.cotacao_compra c USING (id_cotacao_compra) WHERE c.numero_processo = 1406 "
                     "ORDER BY 1"),
           QStringList({"99101|10|0|-", "99102|10|0|-", "99103|10|7|-"}));
}

// Closing a participant: the terms first, priced rows, a validity date not in
// the past, and a flag nobody changed meanwhile; then it is stored closed.
void TestProposta::encerrarParticipante() {
  SESSAO_COMPRADOR(s);
  s.db.exec(sqlProcesso(1404) + sqlSolicitacao(1404, 1, 1, 10) + sqlParticipante(1404, 1, 1) +
            sqlParticipante(1404, 2, 2) + sqlParticipante(1404, 3, 3) + sqlParticipante(1404, 4, 4) +
            sqlPreco(1404, 2, 1, 3) + sqlPreco(1404, 3, 1, 4) + sqlPreco(1404, 4, 1, 5) +
            "UPDATE morva_mat.cotacao_compra_fornecedor SET prazo_entrega = 0, id_condicao_pagamento_compra = "
            "(SELECT MIN(id_condicao_pagamento_compra) FROM morva_mat.condicao_pagamento_compra "
            " WHERE codigo_fornecedor IS NULL) WHERE codigo_fornecedor IN (99002, 99003, 99004);"
            "UPDATE morva_mat.cotacao_compra_fornecedor SET data_validade = CURRENT_DATE - 1 "
            "WHERE codigo_fornecedor = 99003;");
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(1404));
  TF_CotacaoCompraDetalhe f;
  QStringList mensagens;
  auto encerra = [&](int n) {
    const int antes = dialogs.messageTexts().size();
    f.componenteSlot<QPushButton>(QStringLiteral("btnEncerrarCotacao"), n)->click();
    mensagens << dialogs.messageTexts().mid(antes).join(u'|');
  };
  quandoAberto(&f, [&] {
    encerra(1);  // no terms
    // Another buyer closes slot 4 behind this screen.
    s.db.exec("UPDATE morva_mat.cotacao_compra_fornecedor SET encerrada = 1 WHERE codigo_fornecedor = 99004");
    encerra(4);
    encerra(3);  // validity in the past
    encerra(2);
  });
  f.AlteraRegistro(&lista.q);
  QCOMPARE(mensagens,
           QStringList({"É necessário informar os Prazos! ",
                        "Cotação já encerrada por Outro Usuário! Por favor, saia e entre novamente neste Processo de "
                        "Compra para Atualizar a sua tela! ",
                        "A Data de Validade deve ser maior ou igual a data atual! ", ""}));
  QCOMPARE(s.db.rows("SELECT f.codigo_fornecedor, f.encerrada, f.valor_total FROM morva_mat.cotacao_compra_fornecedor f "
                     "JOIN morva_mat.cotacao_compra c USING (id_cotacao_compra) WHERE c.numero_processo = 1404 "
                     "ORDER BY 1"),
           // Slot 3 stays open; its recomputed total is stored with it when the form closes.
           QStringList({"99001|0|0", "99002|1|30", "99003|0|40", "99004|1|0"}));
}

// Determining the winners: refused while a participant is open and below the
// company's minimum of participants for the quotation's value; then the
// lowest total wins; a cancellation made by another buyer meanwhile is
// reported and changes nothing.
void TestProposta::apuracaoDoVencedor() {
  SESSAO_COMPRADOR(s);
  s.db.exec(sqlProcesso(1407) + sqlSolicitacao(1407, 14071, 1, 10) + sqlParticipante(1407, 1, 1, 1, 1) +
            sqlParticipante(1407, 2, 2, 1, 1) + sqlParticipante(1407, 3, 3) + sqlPreco(1407, 1, 1, 3) +
            sqlPreco(1407, 2, 1, 5) + sqlPreco(1407, 3, 1, 4) +
            "UPDATE morva_mat.cotacao_compra_fornecedor f SET valor_total = "
            "pkg_cotacao_compra_fornecedor.valor_total(f.id_cotacao_compra_fornecedor) "
            "WHERE codigo_fornecedor IN (99001, 99002, 99003);"
            "DELETE FROM morva_mat.parametro_cotacao_participante WHERE id_parametro_materiais = 1;"
            "INSERT INTO morva_mat.parametro_cotacao_participante (id_parametro_materiais, valor_inicial, valor_final, "
            "quantidade_participante) VALUES (1, 0, 10000, 4);");
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(1407));
  TF_CotacaoCompraDetalhe f;
  QString legenda;
  QStringList vencedores;
  const QString sqlVencedores = QStringLiteral(
      "SELECT f.codigo_fornecedor FROM morva_mat.cotacao_compra_material m "
      "JOIN morva_mat.cotacao_compra_fornecedor f USING (id_cotacao_compra_fornecedor) "
      "JOIN morva_mat.cotacao_compra c USING (id_cotacao_compra) WHERE c.numero_processo = 1407 AND m.vencedor = 1");
  quandoAberto(&f, [&] {
    // The command as the button runs it (the button itself follows the stage).
    auto* b = f.componente<QToolButton>(QStringLiteral("b_vencedor"));
    auto clica = [&] { morva::ui::runGuarded([&] { f.b_vencedorClick(); }, &f); };
    clica();  // participant 3 still open
    s.db.exec("UPDATE morva_mat.cotacao_compra_fornecedor SET encerrada = 1 WHERE codigo_fornecedor = 99003");
    f.Atualiza();
    dialogs.answer(QMessageBox::Yes);
    clica();  // three participants, four needed
    s.db.exec("UPDATE morva_mat.parametro_cotacao_participante SET valor_final = 10 WHERE id_parametro_materiais = 1");
    dialogs.answer(QMessageBox::Yes);
    clica();
    legenda = b->text();
    vencedores = s.db.rows(sqlVencedores);
    // Another buyer cancels the determination behind this screen.
    s.db.exec("UPDATE morva_mat.cotacao_compra_material SET vencedor = 0 WHERE codigo_material = 99101");
    clica();
  });
  f.AlteraRegistro(&lista.q);
  QCOMPARE(dialogs.messageTexts(),
           QStringList({"Os participantes (FORNECEDOR TESTE 99003) ainda não encerraram a cotação !",
                        "Deseja apurar o vencedor deste processo de compra ?",
                        "ATENÇÃO. De acordo com o valor das cotações deste processo será necessário haver 4 "
                        "fornecedores participantes. Por favor, adicione mais participantes ao processo para prosseguir",
                        "Deseja apurar o vencedor deste processo de compra ?",
                        "O processo de cancelamento da Apuração do Vencedor já foi feito por outro usuário! Por favor, "
                        "saia e entre novamente neste Processo de Compra para Atualizar sua tela! "}));
  QCOMPARE(legenda, QStringLiteral("Limpar Venced&or"));
  QCOMPARE(vencedores, QStringList({"99001"}));  // the lowest total
  QCOMPARE(s.db.rows(sqlVencedores), QStringList());
}

void TestProposta::vencedoresNaTelaComoNoBanco_data() {
  QTest::addColumn<int>("varios");
  QTest::newRow("one winner per material") << 0;
  QTest::newRow("several winners per material") << 1;
}

// Determining and cancelling winners bring the pivot's winner marks up to
// date without reading it again: the screen holds exactly what reading it
// again shows (a material with a tie, one priced by a single slot).
void TestProposta::vencedoresNaTelaComoNoBanco() {
  QFETCH(int, varios);
  SESSAO_COMPRADOR(s);
  s.db.exec(sqlProcesso(1411) + sqlSolicitacao(1411, 14111, 1, 10) + sqlSolicitacao(1411, 14112, 2, 5) +
            sqlParticipante(1411, 1, 1, 1, 1) + sqlParticipante(1411, 2, 2, 1, 1) + sqlParticipante(1411, 3, 3, 1, 1) +
            sqlPreco(1411, 1, 1, 3) + sqlPreco(1411, 2, 1, 3) +
            sqlPreco(1411, 3, 1, 4) + sqlPreco(1411, 2, 2, 8) +
            "DELETE FROM morva_mat.parametro_cotacao_participante WHERE id_parametro_materiais = 1;" +
            QStringLiteral("UPDATE morva_mat.parametro_materiais SET permite_varios_vencedores = %1 WHERE codigo_empresa = 1;")
                .arg(varios));
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(1411));
  TF_CotacaoCompraDetalhe f;
  QList<QStringList> telas;
  int marcas = 0;
  quandoAberto(&f, [&] {
    Query& m = *f.material();
    auto tela = [&] {
      QStringList linhas;
      for (int r = 0; r < m.recordCount(); ++r) {
        QStringList v;
        for (int c = 0; c < m.fieldCount(); ++c) v << m.value(r, c).toString() + (m.value(r, c).isNull() ? "~" : "");
        linhas << v.join(u'|');
      }
      return linhas;
    };
    auto clica = [&] { morva::ui::runGuarded([&] { f.b_vencedorClick(); }, &f); };
    for (int vez = 0; vez < 2; ++vez) {  // determine, then cancel
      dialogs.answer(QMessageBox::Yes);
      clica();
      telas << tela();
      if (vez == 0)
        for (int r = 0; r < m.recordCount(); ++r) marcas += m.fieldByName(QStringLiteral("vencedor")).index() >= 0 &&
                                                           m.value(r, m.fieldByName(QStringLiteral("vencedor")).index()).toInt() > 0;
      f.Atualiza();
      telas << tela();
    }
  });
  f.AlteraRegistro(&lista.q);
  QCOMPARE(dialogs.messageTexts(), QStringList({"Deseja apurar o vencedor deste processo de compra ?",
                                                "Deseja cancelar o processo de apuração do vencedor deste processo de compra ?"}));
  QCOMPARE(telas.size(), 4);
  QCOMPARE(marcas, 2);
  QCOMPARE(telas[0], telas[1]);
  QCOMPARE(telas[2], telas[3]);
}

// The demo process 102 has its winners: "&Fechar Compra" generates its orders
// and shows them in the closing dialog, one tab each; the command then reads
// "&Reabrir Compra". When another buyer undid the closing meanwhile, the next
// press says so and changes nothing.
void TestProposta::fecharCompra() {
  SESSAO_COMPRADOR(s);
  ScriptedDialogService dialogs;
  morva::test::ModalDriver janelas;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(102));
  const int ano = lista.q.fieldByName(QStringLiteral("ano_processo")).asInteger();
  const QString ordensSql =
      QStringLiteral("SELECT CONCAT(ano_ordem_compra, '/', numero_ordem_compra) FROM morva_mat.ordem_compra "
                     "WHERE ano_processo = %1 AND numero_processo = 102 ORDER BY numero_ordem_compra")
          .arg(ano);
  QVERIFY(s.db.rows(ordensSql).isEmpty());
  TF_CotacaoCompraDetalhe f;
  QStringList abas;
  QString legenda, ordemNaTela;
  quandoAberto(&f, [&] {
    auto fecha = [&] { morva::ui::runGuarded([&] { f.b_FecharCotacaoClick(); }, &f); };
    dialogs.answer(QMessageBox::Yes);
    janelas.expect("TF_CotacaoCompraDetalheFechamento", [&](QWidget* w) {
      abas = static_cast<TF_CotacaoCompraDetalheFechamento*>(w)->ordens();
      w->close();
    });
    fecha();
    legenda = f.componente<QToolButton>(QStringLiteral("b_FecharCotacao"))->text();
    ordemNaTela = f.componente<QLineEdit>(QStringLiteral("edtOrdemCompra"))->text();
    // Another buyer undoes the closing behind this screen.
    s.db.exec(QStringLiteral("CALL pkg_cotacao_compra.excluir_ordem_compra(%1, 102)").arg(ano));
    fecha();
  });
  f.AlteraRegistro(&lista.q);
  QCOMPARE(janelas.pending(), 0);
  const QStringList geradas = abas;
  QVERIFY(!geradas.isEmpty());
  QCOMPARE(ordemNaTela, geradas.join(QStringLiteral("; ")));
  QCOMPARE(legenda, QStringLiteral("&Reabrir Compra"));
  QCOMPARE(dialogs.messageTexts(),
           QStringList({"Deseja fechar a compra?",
                        "Esta Compra já foi reaberta por outro usuário! Por favor, saia e entre novamente neste "
                        "Processo de Compra para Atualizar sua tela! "}));
  QVERIFY(s.db.rows(ordensSql).isEmpty());  // as the other buyer left it
}

// With the winners determined, "Alterar Vencedor" of a slot that did not price
// the material is refused; of a slot that did, it opens the justification
// dialog in winner mode for that participant; "Adicionar Vencedor" opens the
// winners dialog (company 1 allows several winners).
void TestProposta::alterarEAdicionarVencedor() {
  SESSAO_COMPRADOR(s);
  s.db.exec(sqlProcesso(1408) + sqlSolicitacao(1408, 14081, 1, 10) + sqlParticipante(1408, 1, 1, 1, 1) +
            sqlParticipante(1408, 2, 2, 1, 1) + sqlParticipante(1408, 3, 3, 1, 1) + sqlPreco(1408, 1, 1, 3) +
            sqlPreco(1408, 3, 1, 4) +
            "UPDATE morva_mat.cotacao_compra_material m SET vencedor = 1 FROM morva_mat.cotacao_compra_fornecedor f "
            "WHERE f.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor AND f.codigo_fornecedor = 99001 "
            "AND m.codigo_material = 99101;");
  ScriptedDialogService dialogs;
  morva::test::ModalDriver janelas;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(1408));
  TF_CotacaoCompraDetalhe f;
  QVariant participante;
  bool modoVencedor = false, vencedores = false;
  quandoAberto(&f, [&] {
    morva::ui::runGuarded([&] { f.AlterarVencedor(2); }, &f);
    janelas.expect("TF_CotacaoCompraDetalheJustificativa", [&](QWidget* w) {
      auto* d = static_cast<TF_CotacaoCompraDetalheJustificativa*>(w);
      participante = d->QueryFornecedor.codigoFornecedor;
      modoVencedor = d->vencedor;
      d->reject();
    });
    morva::ui::runGuarded([&] { f.AlterarVencedor(3); }, &f);
    janelas.expect("TF_CotacaoCompraDetalheVencedores", [&](QWidget* w) {
      vencedores = true;
      static_cast<QDialog*>(w)->reject();
    });
    morva::ui::runGuarded([&] { f.AdicionarVencedor(1); }, &f);
  });
  f.AlteraRegistro(&lista.q);
  QCOMPARE(janelas.pending(), 0);
  QCOMPARE(dialogs.messageTexts(),
           QStringList({"Este fornecedor não poderá ser o vencedor, pois não foram digitados os valores para o mesmo !"}));
  QCOMPARE(participante.toDouble(), 99003.0);
  QVERIFY(modoVencedor);
  QVERIFY(vencedores);
}

// Choosing a payment condition that carries a 3 % discount replaces a keyed
// discount of 5 "$"; choosing the same condition again does not; the
// participant's total follows the discount.
void TestProposta::condicaoComDesconto() {
  SESSAO_COMPRADOR(s);
  s.db.exec(sqlProcesso(1409) + sqlSolicitacao(1409, 14091, 1, 10) + sqlParticipante(1409, 1, 1) +
            sqlPreco(1409, 1, 1, 10) +
            "UPDATE morva_mat.cotacao_compra_fornecedor SET desconto = 5, tipo_desconto = 'V' "
            "WHERE codigo_fornecedor = 99001;"
            "INSERT INTO morva_mat.condicao_pagamento_compra (descricao, desconto) VALUES ('A VISTA TESTE 3', 3);");
  ScriptedDialogService dialogs;
  ListaProcessos lista;
  QVERIFY(lista.vaiPara(1409));
  TF_CotacaoCompraDetalhe f;
  QStringList depois;
  quandoAberto(&f, [&] {
    auto* c = f.componenteSlot<QComboBox>(QStringLiteral("cmbPrazoPagamento"), 1);
    const int i = c->findText(QStringLiteral("A VISTA TESTE 3"));
    QVERIFY(i > 0);
    Query& p = *f.QueryFornecedor(1);
    auto estado = [&] {
      return QStringLiteral("%1 %2 %3")
          .arg(p.fieldByName(QStringLiteral("desconto")).asFloat())
          .arg(p.fieldByName(QStringLiteral("tipo_desconto")).asString())
          .arg(p.fieldByName(QStringLiteral("valor_total")).asFloat());
    };
    c->setCurrentIndex(i);
    emit c->activated(i);
    depois << estado();
    p.fieldByName(QStringLiteral("desconto")).setValue(5);
    p.fieldByName(QStringLiteral("tipo_desconto")).setValue(QStringLiteral("V"));
    emit c->activated(i);
    depois << estado();
    p.cancel();
  });
  f.AlteraRegistro(&lista.q);
  QCOMPARE(dialogs.messageTexts(), QStringList());
  QCOMPARE(depois, QStringList({"3 P 97", "5 V 95"}));  // items 100
}

QTEST_MAIN(TestProposta)
#include "test_proposta.moc"
