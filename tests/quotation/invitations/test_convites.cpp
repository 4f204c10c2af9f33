// Invitations on a real database through the quotation detail: the slot's
// send button for a printed, e-mailed (PDF or spreadsheet) and web
// participant, "Enviar Convites", the composer's starting texts, and the rows
// queued for the mail service checked column by column.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <stdexcept>

#include "framework/notify/TF_Notify.h"
#include "framework/printing/TF_Preview.h"
#include "platform/report/Document.h"
#include "platform/report/Report.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"
#include "quotation/invitations/Convites.h"
#include "tests/common/ModalDriver.h"
#include "tests/quotation/detail/DetalheFixture.h"

using morva::test::ListaProcessos;
using morva::test::ModalDriver;
using morva::test::quandoAberto;
using morva::test::sqlParticipante;
using morva::test::sqlProcesso;
using morva::test::sqlSolicitacao;
using morva::ui::testing::ScriptedDialogService;

namespace {

// Suppliers 99001..99004 are entities 990001..990004 with two purchasing
// addresses and a personal one each.
const char* kEntidades = R"(
INSERT INTO morva_ven.entidade (id_entidade, codigo_entidade, nome)
  SELECT 990000 + g, 880000 + g, 'FORNECEDOR TESTE ' || (99000 + g) FROM generate_series(1, 4) g;
INSERT INTO morva_ven.entidade_email (id_entidade, tipo_mail, email)
  SELECT 990000 + g, t, e || g || '@fornecedor.example'
    FROM generate_series(1, 4) g,
         (VALUES ('CP', 'compras'), ('CP', 'cotacao'), ('PE', 'dono')) x(t, e);
UPDATE morva_mat.fornecedor SET id_entidade = codigo_fornecedor - 99000 + 990000,
       endereco = 'RUA DO FORNECEDOR', numero = '10', cidade = 'CURITIBA', cgc = '11222333000181'
 WHERE codigo_fornecedor BETWEEN 99001 AND 99004;
)";

// Process `p` with materials 99101 (12.5, with a note) and 99102 (3, none)
// and the participants given as (supplier, format, closed).
QString processo(int p, const QList<std::tuple<int, const char*, int>>& participantes) {
  // Adds the supplier entities, the process and two requests, with quantities 12.5 and 3. The note
  // is then set on request 99501 alone, so only one material of the form carries an observation.
  QString s = QString::fromUtf8(kEntidades) + sqlProcesso(p) + sqlSolicitacao(p, 99501, 1, 12.5) +
              sqlSolicitacao(p, 99502, 2, 3) +
              QStringLiteral("UPDATE morva_mat.solicitacao_compra SET observacao = 'ENTREGAR NO ALMOXARIFADO 2'"
                             " WHERE numero_solicitacao = 99501;");
  // ordem starts at 1 and follows the list order, and the controls are numbered the same way. With
  // {{2,"I"},{1,"E"}}, supplier 99001 is participant 2 and owns btnEnviarProposta_2.
  int ordem = 0;
  for (const auto& [f, formato, encerrada] : participantes) {
    s += sqlParticipante(p, f, ++ordem, 1, encerrada);
    // The format is set by supplier code, 99000 + f. For f = 1 the row of supplier 99001 gets the
    // format.
    s += QStringLiteral("UPDATE morva_mat.cotacao_compra_fornecedor SET formato_envio = '%1' WHERE codigo_fornecedor = %2;")
             .arg(QLatin1String(formato))
             .arg(99000 + f);
  }
  return s;
}

// Looks up a named child control. If there is none, it logs the control's name and returns null.
template <class T>
T* ctl(QWidget* w, const QString& nome) {
  T* c = w->findChild<T*>(nome);
  if (!c) qWarning("no control %s", qPrintable(nome));
  return c;
}

// The invitation hooks as the browser installs them, and the portal link
// the test decides; both restored afterwards.
struct ConvitesInstalados {
  // Member initializers run before the constructor body, so the current hooks are copied before
  // instalaConvites replaces them. The destructor puts both sets back, so a hook a test overrides,
  // such as LinkPortal, does not reach the next test.
  TF_CotacaoCompraDetalhe::Ganchos antes = TF_CotacaoCompraDetalhe::ganchos();
  morva::quotation::convites::Ganchos antesConvites = morva::quotation::convites::ganchos();
  ConvitesInstalados() { morva::quotation::instalaConvites(); }
  ~ConvitesInstalados() {
    TF_CotacaoCompraDetalhe::ganchos() = antes;
    morva::quotation::convites::ganchos() = antesConvites;
  }
};

// The notifications queued for the process's table, in order.
QStringList notificacoes(const morva::test::TestDatabase& db) {
  // Each row comes back as one string that the tests split on '|'. The columns then follow the
  // SELECT order: 5 is mensagem, 6 enviado, 8 chave, 9 codigo_empresa and 10 usuario_criacao.
  // chave >= 990000 keeps only the keys of the test's entities.
  return db.rows(QStringLiteral(
      "SELECT id_processo_notificacao, tipo, remetente, destinatario, assunto, mensagem, enviado, tabela, chave, "
      "codigo_empresa, usuario_criacao FROM morva.notificacao WHERE tabela = 'MORVA_MAT.PROCESSO_COMPRA' "
      "AND chave >= 990000 ORDER BY id_notificacao"));
}

// Collects the text items of every page, one per line, so the checks can search the whole form
// with contains.
QString textoDoDocumento(const morva::report::Document& d) {
  QStringList linhas;
  for (const auto& p : d.pages())
    for (const auto& i : p.items)
      if (i.kind == morva::report::PageItem::Text) linhas << i.text;
  return linhas.join(u'\n');
}

// Returns the program's standard output. A run that takes more than 30 s or exits with a nonzero
// code gives an empty array, which the callers check.
QByteArray executa(const QString& programa, const QStringList& args) {
  QProcess p;
  p.start(programa, args);
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
  return p.readAllStandardOutput();
}

// The detail of a process on screen with the invitation hooks, the scripted
// dialogs and the driver of the modal windows; `mostra` runs the steps while
// the detail is shown.
struct Cena {
  // The grace period goes to the modal driver. Tests that expect no window at all pass a shorter
  // 500 ms.
  explicit Cena(std::chrono::milliseconds espera = ModalDriver::kDefaultGrace) : driver(espera) {}
  // The dialog service and the hooks are declared before the detail f. They are therefore built
  // before it and destroyed after it, since members are destroyed in reverse order.
  ScriptedDialogService dialogs;
  ConvitesInstalados ganchos;
  ListaProcessos lista;
  TF_CotacaoCompraDetalhe f;
  ModalDriver driver;
  // Returns false when the list cannot reach the process. Otherwise the steps are queued to run
  // once f is open, and the record is then shown.
  bool mostra(int processo, std::function<void()> passos) {
    if (!lista.vaiPara(processo)) return false;
    quandoAberto(&f, std::move(passos));
    f.AlteraRegistro(&lista.q);
    return true;
  }
};

}  // namespace

class TestConvites : public QObject {
  Q_OBJECT
private slots:
  // With the Brazilian locale the checks can expect "12,50" and the dotted CNPJ.
  void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
  void propostaImpressa_data();
  void propostaImpressa();
  void propostaPorEmail_data();
  void propostaPorEmail();
  void convitesSemSelecionados_data();
  void convitesSemSelecionados();
  void convitesValoresComoDados();
  void semAutoTexto();
  void linkDoPortal_data();
  void linkDoPortal();
};

// "Imprimir Proposta": the form in the preview with the installation's
// delivery texts, the supplier's format "F" and ENVIOU_PROPOSTA stored once.
void TestConvites::propostaImpressa_data() {
  // pais is written into the installation's country code. Each row lists texts the form must
  // contain and texts it must not contain.
  QTest::addColumn<int>("pais");
  QTest::addColumn<QStringList>("presentes");
  QTest::addColumn<QStringList>("ausentes");
  QTest::newRow("Brasil") << 1058
                          << QStringList{"Endereço de Entrega: RUA DAS INDÚSTRIAS - Bairro: CIDADE INDUSTRIAL - CURITIBA CEP: 81290-000",
                                         "CNPJ: 11.222.333/0001-81 IE: 90412345-67",
                                         "81290-000   CURITIBA - PR", "11.222.333/0001-81   /   90412345-67"}
                          << QStringList{"Dirección", "RUC:"};
  // With country code 5860 the form switches to the Spanish labels and RUC, without CEP or IE.
  QTest::newRow("5860") << 5860
                        << QStringList{"Dirección de Entrega: RUA DAS INDÚSTRIAS - Barrio: CIDADE INDUSTRIAL - CURITIBA",
                                       "RUC: 11.222.333/0001-81", "CURITIBA - PR"}
                        << QStringList{"Endereço de Entrega", "CEP: 81290-000", "IE: 90412345-67"};
}

void TestConvites::propostaImpressa() {
  QFETCH(int, pais);
  QFETCH(QStringList, presentes);
  QFETCH(QStringList, ausentes);
  SESSAO_COMPRADOR(s);
  // Process 4101 with supplier 99001 as its only participant, printed and open.
  s.db.exec(processo(4101, {{1, "I", 0}}) +
            QStringLiteral("UPDATE morva.config_morva SET codigo_pais_empresa = %1;").arg(pais));
  Cena c;
  QString texto, legenda;
  int paginas = 0;
  // The starting values are the opposite of the expected ones, so a step that never runs fails its
  // check.
  bool prazoVisivel = false, anexoVisivel = true;
  QString xminAntes, xminDepois, dicaAntes, dicaDepois;
  bool comFigura = false;
  const QString xmin = QStringLiteral(
      "SELECT CAST(xmin AS text) FROM morva_mat.cotacao_compra_fornecedor WHERE codigo_fornecedor = 99001");
  // On the first preview the report is generated, and its page count and text are read.
  const auto lePreview = [&](QWidget* w) {
    auto* p = static_cast<TF_Preview*>(w);
    p->GeraRelatorio();
    paginas = p->report()->document()->pageCount();
    texto = textoDoDocumento(*p->report()->document());
  };
  c.driver.expect("TF_Preview", lePreview);
  // The second click opens the preview again, which is only acknowledged.
  c.driver.expect("TF_Preview", [](QWidget*) {});
  QVERIFY(c.mostra(4101, [&] {
    auto* b = ctl<QPushButton>(&c.f, "btnEnviarProposta_1");
    legenda = b->text();
    prazoVisivel = !ctl<QWidget>(&c.f, "btnCadastroPrazoPagamento_1")->isHidden();
    anexoVisivel = !ctl<QWidget>(&c.f, "cmbFormatoAnexo_1")->isHidden();
    dicaAntes = ctl<QLabel>(&c.f, "imgFornecedor_1")->toolTip();
    b->click();
    dicaDepois = ctl<QLabel>(&c.f, "imgFornecedor_1")->toolTip();
    comFigura = !ctl<QLabel>(&c.f, "imgFornecedor_1")->pixmap().isNull();
    // A row's xmin changes whenever the row is updated, so equal values before and after the
    // second click show that nothing was written again.
    xminAntes = s.db.scalar(xmin).toString();
    b->click();  // a second time: nothing stored again
    xminDepois = s.db.scalar(xmin).toString();
  }));
  // Both expected previews appeared.
  QCOMPARE(c.driver.pending(), 0);
  QCOMPARE(legenda, QString("Imprimir Proposta"));
  QVERIFY(prazoVisivel);
  QVERIFY(!anexoVisivel);
  QCOMPARE(paginas, 1);
  for (const QString& t : presentes) QVERIFY2(texto.contains(t), qPrintable(t + " not in:\n" + texto));
  for (const QString& t : ausentes) QVERIFY2(!texto.contains(t), qPrintable(t));
  for (const char* t : {"Solicitamos proposta para fornecimento de materiais abaixo relacionados.", "2024   /   4101",
                        "99001 FORNECEDOR TESTE 99001", "MATERIAL TESTE 099101", "12,50", "Data Entrega:",
                        "Frete por Conta:      (  ) Emitente    (  ) Destinatário    (  ) A Retirar",
                        "MORVA - Sistemas Corporativos"})
    QVERIFY2(texto.contains(QString::fromUtf8(t)), t);
  // Only the material with a note prints the note's line.
  QCOMPARE(texto.count(QStringLiteral("Observação:")), 1);
  QVERIFY(texto.contains(QStringLiteral("ENTREGAR NO ALMOXARIFADO 2")));
  // Printing stores the supplier's format as "F".
  QCOMPARE(s.db.scalar("SELECT forma_envio_cotacao FROM morva_mat.fornecedor WHERE codigo_fornecedor = 99001").toString(),
           QString("F"));
  QCOMPARE(s.db.scalar("SELECT enviou_proposta FROM morva_mat.cotacao_compra_fornecedor WHERE codigo_fornecedor = 99001")
               .toInt(),
           1);
  QCOMPARE(xminDepois, xminAntes);
  // The invited picture with its hint.
  QCOMPARE(dicaAntes, QString());
  QCOMPARE(dicaDepois, QString("Liberado para digitação de preços"));
  QVERIFY(comFigura);
  // A printed proposal queues no notification and shows no message.
  QVERIFY(notificacoes(s.db).isEmpty());
  QVERIFY(c.dialogs.messageTexts().isEmpty());
}

// "Enviar Proposta" of an e-mail participant: the composer gets the
// document (PDF or spreadsheet) from a folder of the command's own, which is
// gone afterwards; the queued row and its attachment, column by column.
void TestConvites::propostaPorEmail_data() {
  QTest::addColumn<bool>("planilha");
  QTest::addColumn<QString>("arquivo");
  QTest::newRow("PDF") << false << "COTACAO.PDF";
  QTest::newRow("Excel") << true << "COTACAO.XLSX";
}

void TestConvites::propostaPorEmail() {
  QFETCH(bool, planilha);
  QFETCH(QString, arquivo);
  SESSAO_COMPRADOR(s);
  // The printed supplier 99002 is participant 1 and the e-mail supplier 99001 is participant 2,
  // hence the controls ending in _2.
  s.db.exec(processo(4102, {{2, "I", 0}, {1, "E", 0}}));
  Cena c;
  // Each scripted question is answered Yes.
  c.dialogs.answer(QMessageBox::Yes);
  QStringList anexos;
  QString caminho, legenda;
  bool anexoVisivel = false, existiaNoEnvio = false;
  c.driver.expect("TF_Notify", [&](QWidget* w) {
    auto* n = static_cast<TF_Notify*>(w);
    for (int i = 0; i < n->lvAnexos->topLevelItemCount(); ++i) anexos << n->lvAnexos->topLevelItem(i)->text(0);
    // The path is read only when there is exactly one attachment, and the file is checked while
    // the composer is still open.
    if (n->listaAnexos.count() == 1) caminho = n->listaAnexos.objeto(0)->caminhoArquivo.toString();
    existiaNoEnvio = QFile::exists(caminho);
    n->btnEnviar->click();
  });
  QVERIFY(c.mostra(4102, [&] {
    legenda = ctl<QPushButton>(&c.f, "btnEnviarProposta_2")->text();
    auto* formato = ctl<QComboBox>(&c.f, "cmbFormatoAnexo_2");
    anexoVisivel = !formato->isHidden();
    // Index 1 of the format combo selects the spreadsheet and 0 the PDF.
    formato->setCurrentIndex(planilha ? 1 : 0);
    ctl<QPushButton>(&c.f, "btnEnviarProposta_2")->click();
  }));
  QCOMPARE(c.driver.pending(), 0);
  QCOMPARE(legenda, QString("Enviar Proposta"));
  QVERIFY(anexoVisivel);
  QCOMPARE(anexos, QStringList{arquivo});
  QVERIFY(existiaNoEnvio);
  // Once the message is sent the file is gone, and it was never in the working directory.
  QVERIFY2(!QFile::exists(caminho), qPrintable(caminho));
  QVERIFY(QFileInfo(caminho).absolutePath() != QDir::currentPath());

  const QStringList fila = notificacoes(s.db);
  QCOMPARE(fila.size(), 1);
  const QStringList col = fila[0].split(u'|');
  QCOMPARE(col[0], QString("2"));
  QCOMPARE(col[1], QString("E"));
  QCOMPARE(col[2], QString("compras@morva.example"));
  QCOMPARE(col[3], QString("compras1@fornecedor.example;cotacao1@fornecedor.example"));
  QCOMPARE(col[4], QString("Solicitação de cotação - Processo 2024/4102 - MORVA ALIMENTOS S.A."));
  QVERIFY2(col[5].startsWith("Prezado(a) VENDEDOR 99001,"), qPrintable(col[5]));
  QVERIFY2(col[5].contains("a FORNECEDOR TESTE 99001 a apresentar proposta para os materiais do processo de compra "
                         "2024/4102, relacionados no arquivo " + arquivo + "."),
           qPrintable(col[5]));
  QVERIFY(!col[5].contains(u'<'));
  // enviado is 0: the message is queued but not yet sent.
  QCOMPARE(col[6], QString("0"));
  QCOMPARE(col[8], QString("990001"));
  QCOMPARE(col[9], QString("1"));
  QCOMPARE(col[10], QString("COMPRADOR1"));
  QCOMPARE(s.db.scalar("SELECT enviou_proposta FROM morva_mat.cotacao_compra_fornecedor WHERE codigo_fornecedor = 99001")
               .toInt(),
           1);
  // The printed participant was not touched.
  QCOMPARE(s.db.scalar("SELECT enviou_proposta FROM morva_mat.cotacao_compra_fornecedor WHERE codigo_fornecedor = 99002")
               .toInt(),
           0);

  // The attachment as queued.
  QCOMPARE(s.db.rows("SELECT nome_arquivo FROM morva.notificacao_anexo a JOIN morva.notificacao n USING (id_notificacao)"
                     " WHERE n.chave = 990001"),
           QStringList{arquivo});
  // The attachment is read as hex text and decoded, so its bytes pass through the text result
  // intact.
  const QByteArray hex = s.db.scalar("SELECT encode(anexo, 'hex') FROM morva.notificacao_anexo a JOIN morva.notificacao n "
                                     "USING (id_notificacao) WHERE n.chave = 990001")
                             .toByteArray();
  QTemporaryDir pasta;
  // With CONVITES_GUARDA set, the copy is kept in the system temp folder for a look. Otherwise it
  // goes away with the temporary directory.
  const QString copia = qEnvironmentVariableIsSet("CONVITES_GUARDA") ? QDir::temp().filePath(arquivo) : pasta.filePath(arquivo);
  {
    QFile out(copia);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QByteArray::fromHex(hex));
  }
  // pdftotext -layout keeps the columns' spacing, so year and process number are matched with a
  // regex that allows any whitespace around the slash.
  if (!planilha) {
    const QString texto = QString::fromUtf8(executa("pdftotext", {"-layout", copia, "-"}));
    QVERIFY(texto.contains(QRegularExpression(QStringLiteral("2024\\s+/\\s+4102"))));
    for (const char* t : {"Solicitamos proposta para fornecimento de materiais abaixo relacionados.",
                          "MATERIAL TESTE 099101", "MATERIAL TESTE 099102", "UNITÁRIO", "Observação:", "1 de 1"})
      QVERIFY2(texto.contains(QString::fromUtf8(t)), qPrintable(QString::fromUtf8(t) + "\n" + texto));
    return;
  }
  // The spreadsheet: captions from the one-line heads, numbers as numbers.
  const QString folha = QString::fromUtf8(executa("unzip", {"-p", copia, "xl/worksheets/sheet1.xml"}));
  const QString textos = QString::fromUtf8(executa("unzip", {"-p", copia, "xl/sharedStrings.xml"}));
  QVERIFY2(!folha.isEmpty() && !textos.isEmpty(), "not a workbook");
  for (const char* t : {"SEQ", "PRODUTO", "QTDE", "UND", "UNITÁRIO", "IMPOSTO", "TOTAL", "MARCA", "ENTREGA", "INTERNO",
                        "MATERIAL TESTE 099101", "UN"})
    QVERIFY2(textos.contains(QString::fromUtf8(t)), t);
  // Row 2 is material 99101 (by name): count 1, quantity 12.5, code 99101,
  // each a number cell (no shared-string type).
  const QRegularExpression numero(QStringLiteral("<c r=\"%1\"(?![^>]*t=\"s\")[^>]*><v>%2</v></c>"));
  for (const auto& [celula, valor] : {std::pair{"A2", "1"}, {"C2", "12.5"}, {"J2", "99101"}, {"A3", "2"}, {"C3", "3"}})
    QVERIFY2(folha.contains(QRegularExpression(numero.pattern().arg(QLatin1String(celula), QLatin1String(valor)))),
             qPrintable(QString::fromLatin1(celula) + "\n" + folha));
}

// "Enviar Convites" with nobody to invite by e-mail or web: the warning,
// no composer, nothing queued, nobody marked.
void TestConvites::convitesSemSelecionados_data() {
  QTest::addColumn<QString>("formatoAberto");
  QTest::newRow("printed and closed") << "I";
  QTest::newRow("closed only") << "";
}

void TestConvites::convitesSemSelecionados() {
  QFETCH(QString, formatoAberto);
  SESSAO_COMPRADOR(s);
  // Both the e-mail and the web participant are closed, so neither can be invited. The first row
  // adds an open printed one, which is not invited either.
  QList<std::tuple<int, const char*, int>> participantes{{2, "E", 1}, {3, "W", 1}};
  if (!formatoAberto.isEmpty()) participantes.prepend({1, "I", 0});
  s.db.exec(processo(4103, participantes));
  // No window is expected here, so a short grace keeps the test quick.
  Cena c(std::chrono::milliseconds(500));
  QVERIFY(c.mostra(4103, [&] { ctl<QToolButton>(&c.f, "b_EnviarConvite")->click(); }));
  QCOMPARE(c.dialogs.messageTexts(), QStringList{"ATENÇÃO: Não existe(m) Fornecedor(es) Selecionado(s)."});
  QCOMPARE(c.driver.shown("TF_Notify"), 0);
  QVERIFY(notificacoes(s.db).isEmpty());
  // The sum over the test's suppliers stays 0, so nobody was marked as sent.
  QCOMPARE(s.db.scalar("SELECT SUM(enviou_proposta) FROM morva_mat.cotacao_compra_fornecedor WHERE codigo_fornecedor > 99000").toInt(), 0);
}

// "Enviar Convites" queues one notification per open e-mail participant,
// without attachment; values holding a tag or SQL are stored as typed, and
// ENVIOU_PROPOSTA is not changed.
void TestConvites::convitesValoresComoDados() {
  SESSAO_COMPRADOR(s);
  // The name holds a tag, an ampersand, a quote and SQL. It is stored between $$ quotes, so the
  // quote reaches the database as typed.
  const QString nome = QStringLiteral("<NUMERO_PROCESSO> & CIA'); DELETE FROM morva.notificacao; --");
  // Two open e-mail participants, one printed and one closed e-mail participant: only suppliers
  // 99001 and 99002 should be queued.
  s.db.exec(processo(4104, {{1, "E", 0}, {2, "E", 0}, {3, "I", 0}, {4, "E", 1}}) +
            QStringLiteral("UPDATE morva_mat.fornecedor SET razao_social = $$%1$$, nome_vendedor = '<LINK_COTACAO>'"
                           " WHERE codigo_fornecedor = 99002;")
                .arg(nome));
  Cena c;
  c.dialogs.answer(QMessageBox::Yes);
  int anexos = -1;
  QString assunto;
  c.driver.expect("TF_Notify", [&](QWidget* w) {
    auto* n = static_cast<TF_Notify*>(w);
    anexos = n->listaAnexos.count();
    assunto = n->edtAssunto->text();
    n->btnEnviar->click();
  });
  QVERIFY(c.mostra(4104, [&] { ctl<QToolButton>(&c.f, "b_EnviarConvite")->click(); }));
  QCOMPARE(c.driver.pending(), 0);
  QCOMPARE(anexos, 0);
  // The composer's subject still shows the tags, because they are replaced for each recipient when
  // the message is queued.
  QCOMPARE(assunto, QString("Solicitação de cotação - Processo <NUMERO_PROCESSO> - <RAZAO_SOCIAL_EMPRESA>"));
  const QStringList fila = notificacoes(s.db);
  QCOMPARE(fila.size(), 2);
  // Ordered by notification id, the rows follow the participants: entity 990001 first, then
  // 990002.
  QVERIFY(fila[0].split(u'|')[8] == "990001" && fila[1].split(u'|')[8] == "990002");
  const QString mensagem = fila[1].split(u'|')[5];
  QVERIFY2(mensagem.startsWith("Prezado(a) <LINK_COTACAO>,"), qPrintable(mensagem));
  // The tag inside the supplier's name stays literal after replacement.
  QVERIFY2(mensagem.contains("convida a " + nome + " a apresentar"), qPrintable(mensagem));
  // Without an attachment the file list of the message is empty.
  QVERIFY2(mensagem.contains("relacionados no arquivo <LISTA_ANEXO>.") || mensagem.contains("relacionados no arquivo ."),
           qPrintable(mensagem));
  // The table still has rows, so the DELETE in the name was stored as text and not executed.
  QCOMPARE(s.db.scalar("SELECT COUNT(*) FROM morva.notificacao").toInt() > 0, true);
  // A general invitation leaves ENVIOU_PROPOSTA at 0 for every participant.
  QCOMPARE(s.db.scalar("SELECT SUM(enviou_proposta) FROM morva_mat.cotacao_compra_fornecedor WHERE codigo_fornecedor > 99000").toInt(), 0);
}

// Without the company's quotation auto-text the composer starts empty and
// refuses to queue a message without text.
void TestConvites::semAutoTexto() {
  SESSAO_COMPRADOR(s);
  // Without an auto-text id the composer gets no starting subject or message.
  s.db.exec(processo(4105, {{1, "E", 0}}) +
            QStringLiteral("UPDATE morva_mat.parametro_materiais SET id_auto_texto_cotacao = NULL WHERE codigo_empresa = 1;"));
  Cena c;
  c.dialogs.answer(QMessageBox::Yes);
  // "?" is kept only if the composer never opens, and then the checks for empty texts fail.
  QString assunto = QStringLiteral("?"), mensagem = QStringLiteral("?");
  c.driver.expect("TF_Notify", [&](QWidget* w) {
    auto* n = static_cast<TF_Notify*>(w);
    assunto = n->edtAssunto->text();
    mensagem = n->meMensagens->toPlainText();
    n->btnEnviar->click();
  });
  QVERIFY(c.mostra(4105, [&] { ctl<QToolButton>(&c.f, "b_EnviarConvite")->click(); }));
  QCOMPARE(c.driver.pending(), 0);
  QCOMPARE(assunto, QString());
  QCOMPARE(mensagem, QString());
  // Sending with an empty message is refused, and the message names the entity 990001 and its
  // name.
  QVERIFY2(c.dialogs.messageTexts().join('|').contains(
               "É Necessário Informar uma Mensagem para a Entidade: 990001 - FORNECEDOR TESTE 99001!"),
           qPrintable(c.dialogs.messageTexts().join('|')));
  QVERIFY(notificacoes(s.db).isEmpty());
}

// A web participant of a company using the portal: its personal link in the
// portal's text; an empty link ends the command with nothing shown or stored.
void TestConvites::linkDoPortal_data() {
  QTest::addColumn<QString>("link");
  QTest::addColumn<bool>("falha");
  QTest::newRow("link") << "https://cotacoes.morva.example/proposta?token=abc" << false;
  QTest::newRow("empty link") << "" << false;
  QTest::newRow("link service fails") << "" << true;
}

void TestConvites::linkDoPortal() {
  QFETCH(QString, link);
  QFETCH(bool, falha);
  SESSAO_COMPRADOR(s);
  // The portal flag is on, so the web participant gets the portal's subject and text.
  s.db.exec(processo(4106, {{1, "W", 0}}) +
            QStringLiteral("UPDATE morva_mat.parametro_materiais SET utiliza_processo_web = 1 WHERE codigo_empresa = 1;"));
  Cena c(std::chrono::milliseconds(500));
  c.dialogs.answer(QMessageBox::Yes);
  QString pedido;
  // Replaces the hook that Cena installed; ConvitesInstalados restores it at the end of the test.
  morva::quotation::convites::ganchos().LinkPortal = [&](TF_CotacaoCompraDetalhe&, const QString& id) {
    pedido = id;
    if (falha) throw std::runtime_error("Erro ao comunicar com o servidor referente ao Processo WEB!");
    return link;
  };
  // The composer is expected only when the hook returns a link.
  if (!link.isEmpty()) c.driver.expect("TF_Notify", [](QWidget* w) { static_cast<TF_Notify*>(w)->btnEnviar->click(); });
  QString legenda, formato;
  bool prazoVisivel = true;
  QVERIFY(c.mostra(4106, [&] {
    formato = ctl<QComboBox>(&c.f, "ComboProposta_1")->currentText();
    legenda = ctl<QPushButton>(&c.f, "btnEnviarProposta_1")->text();
    prazoVisivel = !ctl<QWidget>(&c.f, "btnCadastroPrazoPagamento_1")->isHidden();
    ctl<QPushButton>(&c.f, "btnEnviarProposta_1")->click();
  }));
  QCOMPARE(formato, QString("Web"));
  QCOMPARE(legenda, QString("Enviar Convite"));
  QVERIFY(!prazoVisivel);
  // The hook receives the participant's id as text.
  QCOMPARE(pedido, s.db.scalar("SELECT id_cotacao_compra_fornecedor FROM morva_mat.cotacao_compra_fornecedor "
                               "WHERE codigo_fornecedor = 99001").toString());
  const QStringList fila = notificacoes(s.db);
  const int enviou = s.db.scalar("SELECT enviou_proposta FROM morva_mat.cotacao_compra_fornecedor "
                                 "WHERE codigo_fornecedor = 99001").toInt();
  if (link.isEmpty()) {
    QCOMPARE(c.driver.shown("TF_Notify"), 0);
    QVERIFY(fila.isEmpty());
    QCOMPARE(enviou, 0);
    // An empty link ends the command silently; the service's failure is reported.
    QCOMPARE(c.dialogs.messageTexts(),
             falha ? QStringList{"Erro ao comunicar com o servidor referente ao Processo WEB!"} : QStringList{});
    return;
  }
  QCOMPARE(c.driver.pending(), 0);
  QCOMPARE(fila.size(), 1);
  const QStringList col = fila[0].split(u'|');
  QCOMPARE(col[4], QString("Convite para cotação on-line - Processo 2024/4106 - MORVA ALIMENTOS S.A."));
  // The link sits on a line of its own after the portal's sentence.
  QVERIFY2(col[5].contains("no nosso portal de cotações:\n" + link + "\n"), qPrintable(col[5]));
  QCOMPARE(s.db.scalar("SELECT COUNT(*) FROM morva.notificacao_anexo a JOIN morva.notificacao n USING (id_notificacao)"
                       " WHERE n.chave = 990001").toInt(),
           0);
  // A web invitation that was sent marks ENVIOU_PROPOSTA.
  QCOMPARE(enviou, 1);
}

QTEST_MAIN(TestConvites)
#include "test_convites.moc"
