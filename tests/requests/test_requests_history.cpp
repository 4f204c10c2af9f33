// The consumption history: its selection form and its report, driven as the
// request picker drives them, on a fresh copy of the demo database as the
// buyer COMPRADOR1. The report is read back from its PDF.
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "framework/printing/TF_Preview.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "requests/history/TF_Historico_Consumo_Compras.h"
#include "tests/common/ModalDriver.h"
#include "tests/requests/SessaoSolicitacao.h"

using morva::test::Pedido;
using morva::ui::MessageKind;
using morva::ui::testing::ScriptedDialogService;

namespace {

// Reads a PDF back as text by running pdftotext with -layout, writing to standard output ("-"). It
// waits up to 30 seconds. If the tool is absent or too slow, the text is empty and every later
// contains check fails.
QString textoDoPdf(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// What the picker's history command shows for one request: the selection
// form's state while the preview is up, and the report's text.
struct Historico {
  // Set only inside the preview handler, so false means no TF_Preview modal opened.
  bool previsto = false;
  // Holds what runGuarded returned for the whole history command.
  bool concluido = false;
  QString dataInicial, dataFinal;
  // -1 means the preview handler never read the query. -2 is written afterwards when the form
  // outlived the command.
  int linhas = -1;
  int paginas = 0;
  QString texto;
};

// Drives ImprimeHistorico as the picker's command does. While the preview modal is open, it finds
// the form among dono's children and reads both date fields and the query's row count. It then
// exports the report into a temporary folder, counts its pages, extracts its text and closes the
// preview. The PDF exists only while this call runs, because dir is removed on return.
Historico historico(const QVariant& empresa, const QVariant& ano, const QVariant& numero, const QVariant& material,
                    const QDate& data) {
  Historico h;
  QTemporaryDir dir;
  QWidget dono;
  morva::test::ModalDriver driver;
  driver.expect("TF_Preview", [&](QWidget* w) {
    auto* preview = qobject_cast<TF_Preview*>(w);
    auto* form = dono.findChild<TF_Historico_Consumo_Compras*>();
    // A modal of the wrong class, or no form under dono, leaves every field at its default. The
    // test then sees previsto false.
    if (!preview || !form) return;
    h.previsto = true;
    h.dataInicial = form->DateEdit1->text();
    h.dataFinal = form->DateEdit2->text();
    h.linhas = form->Q_Solicitacao->recordCount();
    const QString pdf = dir.filePath(QStringLiteral("historico.pdf"));
    preview->report()->exportPdf(pdf);
    h.paginas = preview->report()->document()->pageCount();
    h.texto = textoDoPdf(pdf);
    preview->B_SairClick();
  });
  // The picker runs it as one of its commands.
  h.concluido = morva::ui::runGuarded(
      [&] { TF_Historico_Consumo_Compras::ImprimeHistorico(&dono, empresa, ano, numero, material, data); });
  // The command should leave no TF_Historico_Consumo_Compras under dono. If one remains, linhas
  // becomes -2, so every row-count comparison fails visibly.
  if (!dono.findChildren<TF_Historico_Consumo_Compras*>().isEmpty()) h.linhas = -2;  // not released
  return h;
}

// The text between two headings of the report.
QString entre(const QString& texto, const QString& de, const QString& ate) {
  // The end heading is searched only after the start heading. A missing heading returns a marker
  // text, so comparisons fail with readable output.
  const qsizetype a = texto.indexOf(de);
  const qsizetype b = texto.indexOf(ate, a + 1);
  if (a < 0 || b < 0) return QStringLiteral("<missing heading>");
  // Example: in "A x B" with de "A" and ate "B", a is 0 and b is 4, so mid(1, 3) gives " x ".
  return texto.mid(a + de.size(), b - a - de.size());
}

// Removes every whitespace character, so pdftotext's layout spacing cannot affect comparisons. For
// example, "Média de Consumo: 230,75" becomes "MédiadeConsumo:230,75".
QString semEspacos(QString t) {
  t.remove(QRegularExpression(QStringLiteral("\\s")));
  return t;
}

}  // namespace

class TestRequestsHistory : public QObject {
  Q_OBJECT
private slots:
  void janelaDeSeisMeses_data();
  void janelaDeSeisMeses();
  void semSolicitacaoNoPeriodo();
  void checagemDasDatas_data();
  void checagemDasDatas();
  void compostoComparadoComoNumero();
  void semSelecaoNaoImprime();
  void materialSemComprasMesesEmPortugues();
  void materialComCompras();
};

// The start is six calendar months back, with the day clamped to the month's end. 31 August gives
// 28 February, or 29 February in 2028. A mid-month day is kept, so 15 March 2030 gives 15/09/2029.
void TestRequestsHistory::janelaDeSeisMeses_data() {
  QTest::addColumn<QString>("data");
  QTest::addColumn<QString>("inicio");
  QTest::newRow("31 August") << QStringLiteral("2030-08-31") << QStringLiteral("28/02/2030");
  QTest::newRow("31 August, leap year") << QStringLiteral("2028-08-31") << QStringLiteral("29/02/2028");
  QTest::newRow("15 March") << QStringLiteral("2030-03-15") << QStringLiteral("15/09/2029");
}

// The picker's request alone is selected, over six calendar months.
void TestRequestsHistory::janelaDeSeisMeses() {
  QFETCH(QString, data);
  QFETCH(QString, inicio);
  SESSAO_SOLICITACAO(s);
  s.carrega("fixture_historico.sql");
  // 9502 shares the material and the day of 9501. One row and one "Solicitação:" therefore show
  // that only the picker's request is selected.
  for (int numero : {9501, 9502}) {  // 9502: same material and day, another request
    Pedido p;
    p.numero = numero;
    p.material = QStringLiteral("98002");
    p.data = data;
    morva::test::inserePedido(s.db, p);
  }
  ScriptedDialogService dialogos;
  const QDate dia = QDate::fromString(data, Qt::ISODate);
  // The arguments are company 1, year 2030, request 9501 and material 98002, with the request's
  // own day as the reference.
  const Historico h = historico(1, 2030, 9501, 98002, dia);
  // On failure, the message lists every dialog text the command raised.
  QVERIFY2(h.concluido && h.previsto, qPrintable(dialogos.messageTexts().join(u'|')));
  QCOMPARE(h.dataInicial, inicio);
  QCOMPARE(h.dataFinal, dia.toString(QStringLiteral("dd/MM/yyyy")));
  QCOMPARE(h.linhas, 1);
  QCOMPARE(h.paginas, 1);
  QVERIFY(h.texto.contains(QStringLiteral("2030/9501")));
  QCOMPARE(h.texto.count(QStringLiteral("Solicitação:")), 1);
  QCOMPARE(dialogos.dialogs().size(), 0);
}

void TestRequestsHistory::semSolicitacaoNoPeriodo() {
  SESSAO_SOLICITACAO(s);
  // Company 3 exists, but COMPRADOR1 may not see it.
  s.db.exec(QStringLiteral("INSERT INTO morva_fis.empresa (codigo_empresa, razao_social) VALUES (3, 'OUTRA EMPRESA');"
                           "INSERT INTO morva.permissao_empresa (usuario, codigo_empresa) VALUES ('COMPRADOR2', 3);"));
  Pedido p;
  p.numero = 9601;
  p.empresa = 3;
  p.material = QStringLiteral("40012");
  p.data = QStringLiteral("2030-08-31");
  morva::test::inserePedido(s.db, p);

  ScriptedDialogService dialogos;
  // No preview may open. One Information message must state the window, from 28/02/2030, six
  // months before, to 31/08/2030.
  const Historico h = historico(3, 2030, 9601, 40012, QDate(2030, 8, 31));
  QVERIFY(!h.previsto);
  QCOMPARE(h.linhas, -1);
  QCOMPARE(dialogos.dialogs().size(), 1);
  QCOMPARE(dialogos.last().kind, MessageKind::Information);
  QCOMPARE(dialogos.last().caption, QStringLiteral("Informação"));
  QCOMPARE(dialogos.last().text, QStringLiteral("Não Houve Compras no Período de 28/02/2030 à 31/08/2030"));
}

void TestRequestsHistory::checagemDasDatas_data() {
  QTest::addColumn<QString>("inicial");
  QTest::addColumn<QString>("final");
  QTest::addColumn<QString>("erro");
  const QString nula = QStringLiteral("Data Inicial ou Data Final não pode ser nula !");
  QTest::newRow("first empty") << QString() << QStringLiteral("31/08/2030") << nula;
  QTest::newRow("last empty") << QStringLiteral("01/08/2030") << QString() << nula;
  // 31/02/2030 is not a valid date, and it is expected to give the same message as an empty field.
  QTest::newRow("not a date") << QStringLiteral("31/02/2030") << QStringLiteral("31/08/2030") << nula;
  QTest::newRow("last before first") << QStringLiteral("01/09/2030") << QStringLiteral("31/08/2030")
                                     << QStringLiteral("Data Inicial não pode ser maior que Data Final !");
  // Equal dates are accepted, so a one-day window is valid.
  QTest::newRow("one day") << QStringLiteral("31/08/2030") << QStringLiteral("31/08/2030") << QString();
}

// Fills the date fields directly and clicks SpeedButton2. On success, no dialog appears, the query
// is active and Button1 is enabled. On an error, exactly that message appears as an Error, and
// both the query and Button1 stay off.
void TestRequestsHistory::checagemDasDatas() {
  QFETCH(QString, inicial);
  QFETCH(QString, final);
  QFETCH(QString, erro);
  SESSAO_SOLICITACAO(s);
  ScriptedDialogService dialogos;
  TF_Historico_Consumo_Compras f;
  f.DateEdit1->setText(inicial);
  f.DateEdit2->setText(final);
  f.SpeedButton2->click();
  if (erro.isEmpty()) {
    QCOMPARE(dialogos.dialogs().size(), 0);
    QVERIFY(f.Q_Solicitacao->isActive());
    QVERIFY(f.Button1->isEnabled());
  } else {
    QCOMPARE(dialogos.messageTexts(), QStringList{erro});
    QCOMPARE(dialogos.last().kind, MessageKind::Error);
    QVERIFY(!f.Q_Solicitacao->isActive());
    QVERIFY(!f.Button1->isEnabled());
  }
}

// 2030/15 to 2030/20 is 203015 to 203020: 2030/150 (2030150) is not in it.
void TestRequestsHistory::compostoComparadoComoNumero() {
  SESSAO_SOLICITACAO(s);
  // 14 and 21 lie just outside the range, and 150 lies far above it numerically. Finding 15 and 20
  // shows that both ends are inclusive.
  for (int numero : {14, 15, 20, 21, 150}) {
    Pedido p;
    p.numero = numero;
    p.material = QStringLiteral("40012");
    p.data = QStringLiteral("2030-05-10");
    morva::test::inserePedido(s.db, p);
  }
  ScriptedDialogService dialogos;
  TF_Historico_Consumo_Compras f;
  f.DateEdit1->setText(QStringLiteral("01/01/2030"));
  f.DateEdit2->setText(QStringLiteral("31/12/2030"));
  f.Edit_Ano_Sol_Inicial->setText(QStringLiteral("2030"));
  f.Edit_Numero_Sol_Inicial->setText(QStringLiteral("15"));
  f.Edit_Ano_Sol_Final->setText(QStringLiteral("2030"));
  f.Edit_Numero_Sol_Final->setText(QStringLiteral("20"));
  f.SpeedButton2->click();
  QCOMPARE(dialogos.dialogs().size(), 0);
  QStringList achados;
  // Moves the current row through every record to read each composed key as text.
  for (int r = 0; r < f.Q_Solicitacao->recordCount(); ++r) {
    f.Q_Solicitacao->setCurrentRow(r);
    achados << f.Q_Solicitacao->fieldByName(QStringLiteral("sequencial_solicitacao")).asString();
  }
  QCOMPARE(achados, (QStringList{QStringLiteral("203015"), QStringLiteral("203020")}));
}

void TestRequestsHistory::semSelecaoNaoImprime() {
  SESSAO_SOLICITACAO(s);
  ScriptedDialogService dialogos;
  morva::test::ModalDriver driver;
  TF_Historico_Consumo_Compras f;
  // A wide date range makes sure the demo data yields rows before the grid's selection is cleared.
  f.DateEdit1->setText(QStringLiteral("01/01/2020"));
  f.DateEdit2->setText(QStringLiteral("31/12/2030"));
  f.SpeedButton2->click();
  QVERIFY(f.Q_Solicitacao->recordCount() > 0);
  f.cxGrid1->clearSelection();
  f.B_Visualiza->click();
  QCOMPARE(dialogos.messageTexts(), QStringList{QStringLiteral("É necessário selecionar as solicitações !")});
  // Printing with nothing selected must show only the warning. TF_Preview must never appear.
  QCOMPARE(driver.shown(QStringLiteral("TF_Preview")), 0);
}

// Six months, newest first, in Portuguese; the average of six; a material
// never received prints the heading of its purchases with one empty line.
void TestRequestsHistory::materialSemComprasMesesEmPortugues() {
  SESSAO_SOLICITACAO(s);
  s.carrega("fixture_historico.sql");
  Pedido p;
  p.numero = 9701;
  p.material = QStringLiteral("98002");
  p.data = QStringLiteral("2030-08-31");
  // The requested quantity of 60 is expected in the report as "60,00".
  p.quantidade = 60;
  morva::test::inserePedido(s.db, p);

  ScriptedDialogService dialogos;
  const Historico h = historico(1, 2030, 9701, 98002, QDate(2030, 8, 31));
  QVERIFY(h.previsto);
  const QString t = h.texto;
  QVERIFY2(t.contains(QStringLiteral("Solicitação de Compras")), qPrintable(t));
  QVERIFY(t.contains(QStringLiteral("(01) MORVA ALIMENTOS S.A.")));
  QVERIFY(t.contains(QStringLiteral("2030/9701")));
  QVERIFY(t.contains(QStringLiteral("MATERIAL SEM COMPRAS")));
  QVERIFY(t.contains(QStringLiteral("60,00")));
  // The months between the two headings are compared without whitespace. They are listed newest
  // first, each followed by " - ".
  const QString meses = semEspacos(entre(t, QStringLiteral("Consumo nos últimos 6 meses"), QStringLiteral("Média de Consumo:")));
  QCOMPARE(meses, semEspacos(QStringLiteral("AGO/2025: 1.234,50 - JUL/2025: 50,00 - JUN/2025: 40,00 - "
                                            "MAI/2025: 30,00 - ABR/2025: 20,00 - MAR/2025: 10,00 -")));
  // (1.234,50 + 50 + 40 + 30 + 20 + 10) / 6
  QVERIFY2(semEspacos(t).contains(QStringLiteral("MédiadeConsumo:230,75")), qPrintable(t));
  // These stock figures come from fixture_historico.sql, loaded above.
  QVERIFY(semEspacos(t).contains(QStringLiteral("Est.Mínimo:15,00")));
  QVERIFY(semEspacos(t).contains(QStringLiteral("QtdEstoque:1.615,50")));
  QVERIFY(semEspacos(t).contains(QStringLiteral("LeadTime:21")));

  // Removing every column label from the whitespace-free purchases block must leave nothing.
  // Together with a single "Contato:", this shows the block holds only its headings and one empty
  // line.
  const QString compras = entre(t, QStringLiteral("3 Últimas Compras"), QStringLiteral("4 Últimas Solicitações"));
  QString vazia = semEspacos(compras);
  for (const char* rotulo : {"Data", "CNPJ/CPF", "Fornecedor", "Prev.Ent.", "Qtd.Req.", "Valor", "Contato:",
                             "Telefone:", "OrdemCompra:"})
    vazia.replace(QString::fromUtf8(rotulo), QString(), Qt::CaseSensitive);
  QVERIFY2(vazia.isEmpty(), qPrintable(compras));
  QCOMPARE(compras.count(QStringLiteral("Contato:")), 1);
  // The request itself is in no process.
  QVERIFY(t.contains(QStringLiteral("PEDIDOS SEM PROCESSO, SOLICITAÇÃO Nº:2030/9701")));
}

// The film of the demo data: its three latest receipts (the fourth, from
// PAPELARIA CENTRAL, is older) and its requests in no process.
void TestRequestsHistory::materialComCompras() {
  SESSAO_SOLICITACAO(s);
  // The year and date of demo request 7001 are read from the database instead of being fixed.
  const QVariant ano = s.db.scalar(QStringLiteral(
      "SELECT ano_solicitacao FROM morva_mat.solicitacao_compra WHERE numero_solicitacao = 7001"));
  const QDate data = s.db.scalar(QStringLiteral(
      "SELECT data FROM morva_mat.solicitacao_compra WHERE numero_solicitacao = 7001")).toDateTime().date();
  ScriptedDialogService dialogos;
  const Historico h = historico(1, ano, 7001, 40012, data);
  QVERIFY(h.previsto);
  QCOMPARE(h.linhas, 1);
  const QString compras = entre(h.texto, QStringLiteral("3 Últimas Compras"), QStringLiteral("4 Últimas Solicitações"));
  // Three "Contato:" means three purchase blocks. Only the three latest are printed, so the older
  // PAPELARIA CENTRAL receipt must be absent.
  QCOMPARE(compras.count(QStringLiteral("Contato:")), 3);
  QCOMPARE(compras.count(QStringLiteral("LIMPAMAX PRODUTOS DE LIMPEZA LTDA")), 2);
  QCOMPARE(compras.count(QStringLiteral("DISTRIBUIDORA PARANÁ DE PAPÉIS LTDA")), 1);
  QVERIFY(!compras.contains(QStringLiteral("PAPELARIA CENTRAL")));
  QVERIFY(compras.contains(QStringLiteral("41.413.739/0001-02")));
  // The requests part runs from its heading to the end of the text. Both 7001 and 7002 must appear
  // there, each with its own year read from the database.
  const QString pedidos = h.texto.mid(h.texto.indexOf(QStringLiteral("4 Últimas Solicitações")));
  QVERIFY2(pedidos.contains(QStringLiteral("SOLICITAÇÃO Nº:%1/7001").arg(ano.toInt())), qPrintable(pedidos));
  QVERIFY(pedidos.contains(QStringLiteral("SOLICITAÇÃO Nº:%1/7002").arg(
      s.db.scalar(QStringLiteral("SELECT ano_solicitacao FROM morva_mat.solicitacao_compra WHERE numero_solicitacao = 7002"))
          .toInt())));
}

// Uses QTEST_MAIN with a full application because the form and the preview are widgets.
QTEST_MAIN(TestRequestsHistory)
#include "test_requests_history.moc"
