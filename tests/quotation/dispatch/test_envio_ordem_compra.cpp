// The purchase-order dispatch on the demo database: the rules as a table, and
// the dialog on the approved orders of processes 106 (head office) and 115
// (branch, files up to 5 MB): what is queued column by column, what is
// marked sent, and the refusals.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QDir>
#include <QPrinter>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "boundary/shared/SharedRoutines.h"
#include "framework/printing/TF_Preview.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "quotation/browser/TF_CotacaoCompra.h"
#include "quotation/dispatch/ConexaoAnexos.h"
#include "quotation/dispatch/DocumentoOrdemCompra.h"
#include "quotation/dispatch/RegrasEnvio.h"
#include "quotation/dispatch/TF_CotacaoCompraEnviarOrdemCompra.h"
#include "tests/common/ModalDriver.h"
#include "tests/common/TestDatabase.h"
#include "tests/platform/report/PdfProbe.h"

using morva::test::ModalDriver;
using morva::test::TestDatabase;
using morva::ui::testing::ScriptedDialogService;
namespace envio = morva::quotation::envio;

namespace {

// The refusal when Enviar is clicked with no row ticked; in that case it is the only message, and
// no question is asked first.
const QString kNenhum = QStringLiteral("É necessário informar o(s) fornecedor(es) que deseja enviar a ordem de compra !");
// The confirmation asked before any e-mail goes out; each test scripts Yes or No through
// ScriptedDialogService, and it is the first message whenever a row is ticked.
const QString kPergunta = QStringLiteral("Deseja enviar o E-Mail para todos os fornecedores selecionados ?");
// The general message that follows the specific error text when the queue refuses one supplier's
// row.
const QString kErroNotificacao =
    QStringLiteral("ATENÇÃO: Erro ao gerar a notificação de email. Por favor tente novamente.");

// The buyer's session under the module's alias, with the connection
// parameters the host hands over (no password among them).
struct Sessao {
  // Declared before conn, so it is destroyed after it; the destructor body unregisters the alias
  // before either member goes away.
  TestDatabase db;
  std::unique_ptr<morva::db::Connection> conn;
  // On a database that could not be set up, conn stays null and each test stops at its
  // QVERIFY(s.conn).
  Sessao() {
    if (!db.isValid()) return;
    conn = db.connect(QStringLiteral("comprador1"));
    // DEFAULT COMPANY=1 is the head office; anexoAcimaDoLimite sets the parameters again with
    // company 2 for the branch process.
    conn->setParams({QStringLiteral("SERVER NAME=") + db.host() + QLatin1Char('/') + db.name(),
                     QStringLiteral("USER NAME=COMPRADOR1"), QStringLiteral("DEFAULT COMPANY=1")});
    // The conninfo built from these parameters names no port (see the conninfo case in regras), so
    // libpq takes it from PGPORT.
    qputenv("PGPORT", db.port().toUtf8());
    // The dialog and the order document find their connection by this alias, so it must be
    // registered before either is built.
    morva::db::Connection::registerAlias(QString::fromLatin1(morva::kDatabaseAlias), conn.get());
  }
  ~Sessao() { morva::db::Connection::unregisterAlias(QString::fromLatin1(morva::kDatabaseAlias)); }

  // The dialog of a process, shown (its show handlers run) but not modal.
  std::unique_ptr<TF_CotacaoCompraEnviarOrdemCompra> dialogo(int processo, int empresa) {
    // Year 2026, the process, the company, the label "2026/<process>" and the situation "Aprovado"
    // that the dialog starts from.
    envio::RegistroEnvio r{2026, processo, empresa, QStringLiteral("2026/%1").arg(processo), QStringLiteral("Aprovado")};
    auto d = std::make_unique<TF_CotacaoCompraEnviarOrdemCompra>(nullptr, r);
    // show() runs the show handlers, which fill Q_Fornecedor, without a modal loop, so the test
    // keeps control.
    d->show();
    return d;
  }
  // One "order|enviada|sent today" line per order of the process, by order number; an unsent order
  // reads "|0|<null>" because a null data_envio makes the date comparison null.
  QStringList enviadas(int processo) const {
    return db.rows(QStringLiteral("SELECT numero_ordem_compra, enviada, CAST(data_envio AS date) = CURRENT_DATE"
                                  "  FROM morva_mat.ordem_compra WHERE numero_processo = %1 ORDER BY 1")
                       .arg(processo));
  }
  // Only rows with id above 1000, which after the setval in emailColunaPorColuna are the ones the
  // dispatch just queued.
  QStringList fila() const {
    return db.rows(QStringLiteral(
        "SELECT chave, tabela, remetente, destinatario, assunto, codigo_empresa, id_processo_notificacao, enviado,"
        "       usuario_criacao FROM morva.notificacao WHERE id_notificacao > 1000 ORDER BY id_notificacao"));
  }
};

// Formats set on the grid's rows and ticks as given (order number -> format).
void marca(TF_CotacaoCompraEnviarOrdemCompra& d, const QMap<int, QString>& formatos) {
  // Walks every row of the grid's query, editing and posting each one; a row missing from the map
  // is unticked and keeps its format, so an empty map unticks all rows.
  morva::db::Query* q = d.Q_Fornecedor;
  for (q->first(); !q->eof(); q->next()) {
    // The order number comes back as a float and is cut to int to match the map's keys.
    const int numero = int(q->fieldByName(QStringLiteral("numero_ordem_compra")).asFloat());
    q->edit();
    q->fieldByName(QStringLiteral("enviar_ordem")).setValue(formatos.contains(numero) ? 1 : 0);
    if (formatos.contains(numero)) q->fieldByName(QStringLiteral("forma_envio")).setValue(formatos[numero]);
    q->post();
  }
}

}  // namespace

// Each slot builds its own Sessao and ScriptedDialogService, so the database changes and scripted
// answers of one slot do not carry over to the next.
class TestEnvioOrdemCompra : public QObject {
  Q_OBJECT
private slots:
  // Pure rules without a database: each row turns a result into text and compares it with the
  // expected text.
  void regras_data() {
    QTest::addColumn<QString>("obtido");
    QTest::addColumn<QString>("esperado");
    // The key is the year's digits followed by the order's digits: 2026 and 15 give 202615, not
    // 2026 × 1000 + 15 = 2026015.
    QTest::newRow("chave 15") << QString::number(envio::chaveNotificacao(2026, 15)) << "202615";
    QTest::newRow("chave 150") << QString::number(envio::chaveNotificacao(2026, 150.0)) << "2026150";
    // 15360 KB is one and a half times 10 MB: 10 × 1024 × 1.5.
    QTest::newRow("transferencia 10 MB") << QString::number(envio::tamanhoTransferenciaKb(10)) << "15360";
    // The byte limit is the megabytes times 1048576: 10 × 1048576 = 10485760.
    QTest::newRow("limite 10 MB") << QString::number(envio::limiteAnexoBytes(10)) << "10485760";
    // Both Web and E-mail go out by e-mail; only Impresso does not.
    QTest::newRow("Web por e-mail") << QString::number(envio::enviaPorEmail(QStringLiteral("Web"))) << "1";
    QTest::newRow("E-mail") << QString::number(envio::enviaPorEmail(QStringLiteral("E-mail"))) << "1";
    QTest::newRow("Impresso") << QString::number(envio::enviaPorEmail(QStringLiteral("Impresso"))) << "0";
    // Dollar and guarani get their own label; real gets the plain "Total:".
    QTest::newRow("total dolar") << envio::rotuloTotal(QStringLiteral("DOLAR")) << "Total USD:";
    QTest::newRow("total guarani") << envio::rotuloTotal(QStringLiteral("GUARANI")) << "Total GS:";
    QTest::newRow("total real") << envio::rotuloTotal(QStringLiteral("REAL")) << "Total:";
    // The parts are joined with '\r', and each refused file is listed with its request as
    // year/number.
    QTest::newRow("aviso") 
                           << envio::avisoArquivosExcedentes(5, {envio::arquivoExcedenteSolicitacao(
                                                                    QStringLiteral("A.PDF"), 2026, 854.0)})
                           << "ATENÇÃO: Cada arquivo anexado deverá ter no máximo 5 Mb.\rOs Arquivos abaixo não "
                              "serão anexados.\rArquivo: A.PDF Solicitação: 2026/854";
    // Each '0' in the mask takes the next digit and the literals are inserted: 11222333000181
    // becomes 11.222.333/0001-81.
    QTest::newRow("cnpj") << envio::aplicaMascara(QStringLiteral("11222333000181"),
                                                       QStringLiteral("00.000.000/0000-00;0;"))
                          << "11.222.333/0001-81";
    // SERVER NAME is split at its last '/' into host and dbname, the user name is lowercased with
    // its quote escaped by a backslash so the injected "host=y" stays inside the value, and
    // PASSWORD is dropped.
    QTest::newRow("conninfo sem senha")
        << envio::conninfoAnexos({QStringLiteral("SERVER NAME=/run/pg/erp"), QStringLiteral("USER NAME=X' host=y"),
                                        QStringLiteral("PASSWORD=segredo")}, {})
        << "host='/run/pg' dbname='erp' user='x\\' host=y' application_name='cotacao_anexos'";
  }
  void regras() {
    QFETCH(QString, obtido);
    QFETCH(QString, esperado);
    QCOMPARE(obtido, esperado);
  }

  // Nothing ticked: the error, no question, nothing queued or marked.
  // "Se&lecionar Todos" ticks every row.
  void nadaMarcado() {
    Sessao s;
    QVERIFY(s.conn);
    ScriptedDialogService dialogos;
    auto d = s.dialogo(106, 1);
    marca(*d, {});
    // Nothing is ticked after marca(*d, {}), so only the refusal may show.
    d->b_Enviar->click();
    QCOMPARE(dialogos.messageTexts(), QStringList{kNenhum});
    // Neither order of 106 is marked: enviada 0 and no send date.
    QCOMPARE(s.enviadas(106), (QStringList{"305|0|<null>", "306|0|<null>"}));
    d->b_SelecionarTodos->click();
    // The column index lets each row be read with value(r, column) without moving the cursor.
    const int enviar = d->Q_Fornecedor->fieldByName(QStringLiteral("enviar_ordem")).index();
    QCOMPARE(d->Q_Fornecedor->recordCount(), 2);
    for (int r = 0; r < 2; ++r) QCOMPARE(d->Q_Fornecedor->value(r, enviar).toInt(), 1);
  }

  // From the browser's "En&viar O.C.": the dialog of the current process;
  // once its orders went out the list shows the process awaiting delivery
  // (the orders are due in ten days: an overdue one would show late).
  void peloNavegador() {
    Sessao s;
    QVERIFY(s.conn);
    // Due in ten days, so after the dispatch the browser shows the process awaiting delivery and
    // not late.
    s.db.exec(QStringLiteral("UPDATE morva_mat.ordem_compra SET previsao_entrega = CURRENT_DATE + 10"
                             " WHERE numero_processo = 106"));
    s.conn->execute(QStringLiteral("CALL pkg_morva.set_empresa(1)"));
    ScriptedDialogService dialogos;
    dialogos.answer(QMessageBox::Yes);
    TF_CotacaoCompra f;
    f.show();
    // Every situation box is ticked, so process 106 is in the list whatever the filter held.
    for (QCheckBox* b : f.gbSituacao->findChildren<QCheckBox*>())
      if (!b->isChecked()) b->click();
    // locate makes 106 the current row, which the button's command reads.
    QVERIFY(f.Q_Maintable->locate(QStringLiteral("numero_processo"), 106.0));
    QCOMPARE(f.Q_Maintable->fieldByName(QStringLiteral("situacao_compra")).asString(), QStringLiteral("Aprovado"));
    ModalDriver driver;
    QString titulo;
    // When the dialog enters its modal loop the lambda ticks all rows, sends and leaves; pending()
    // of 0 afterwards shows it ran.
    driver.expect("TF_CotacaoCompraEnviarOrdemCompra", [&titulo](QWidget* w) {
      auto* d = static_cast<TF_CotacaoCompraEnviarOrdemCompra*>(w);
      titulo = d->windowTitle();
      d->b_SelecionarTodos->click();
      d->b_Enviar->click();
      d->B_Sair->click();
    });
    f.b_EnviarOrdemCompra->click();
    QCOMPARE(driver.pending(), 0);
    QCOMPARE(titulo, QStringLiteral("Enviar Orden(s) de Compra"));
    QCOMPARE(dialogos.messageTexts(), QStringList{kPergunta});
    // Both orders are marked sent today, and the browser's row stays on 106 with its situation
    // refreshed.
    QCOMPARE(s.enviadas(106), (QStringList{"305|1|t", "306|1|t"}));
    QCOMPARE(f.Q_Maintable->fieldByName(QStringLiteral("numero_processo")).asInteger(), 106);
    QCOMPARE(f.Q_Maintable->fieldByName(QStringLiteral("situacao_compra")).asString(),
             QStringLiteral("Aguardando Recebimento"));
  }

  // Both orders of process 106 by e-mail: one queued row per order, its
  // attachments the files themselves, the orders marked sent in the database.
  void emailColunaPorColuna() {
    Sessao s;
    QVERIFY(s.conn);
    // Resets the queue's sequence, so every id this dispatch creates is above 1000 and fila() sees
    // only these rows.
    s.db.exec(QStringLiteral("SELECT setval('morva.sq_notificacao', 1000)"));
    // A value holding a tag and SQL text is data: stored as typed.
    s.db.exec(QStringLiteral("UPDATE morva_mat.fornecedor SET nome_vendedor = 'VANESSA <NUMERO_PROCESSO>'';"
                             " DELETE FROM morva.notificacao; --' WHERE codigo_fornecedor = 109"));
    ScriptedDialogService dialogos;
    dialogos.answer(QMessageBox::Yes);
    auto d = s.dialogo(106, 1);
    // The sender combo starts on the company's purchasing address.
    QCOMPARE(d->cbRemetente->currentText(), QStringLiteral("compras@morva.example"));
    // Web on 306 still goes by e-mail, as enviaPorEmail("Web") is 1 in regras.
    marca(*d, {{305, QStringLiteral("E-mail")}, {306, QStringLiteral("Web")}});
    d->b_Enviar->click();
    QCOMPARE(dialogos.messageTexts(), QStringList{kPergunta});
    // Per order: key 2026 followed by the order number, the table, sender, recipients joined by
    // ';', subject, company 1, process id 2, not yet sent, and the buyer as creator.
    QCOMPARE(s.fila(), (QStringList{
        "2026305|MORVA_MAT.ORDEM_COMPRA|compras@morva.example|vendas@eletroforte.example;cotacao@eletroforte.example"
        "|Ordem de Compra 2026/305 - MORVA ALIMENTOS S.A.|1|2|0|COMPRADOR1",
        "2026306|MORVA_MAT.ORDEM_COMPRA|compras@morva.example|vendas@eurotech.example"
        "|Ordem de Compra 2026/306 - MORVA ALIMENTOS S.A.|1|2|0|COMPRADOR1"}));
    QCOMPARE(s.enviadas(106), (QStringList{"305|1|t", "306|1|t"}));
    // The dialog's situation follows the orders once both are sent.
    QCOMPARE(d->situacaoCompra(), QStringLiteral("Aguardando Recebimento"));
    // The files: the document, then the request files marked for the supplier (by request), byte for byte.
    QCOMPARE(s.db.rows(QStringLiteral(
                 "SELECT n.chave, a.nome_arquivo, a.anexo = (SELECT x.anexo FROM morva_mat.solicitacao_compra_anexos x"
                 "  WHERE x.nome_arquivo = a.nome_arquivo) FROM morva.notificacao_anexo a JOIN morva.notificacao n"
                 "  ON n.id_notificacao = a.id_notificacao WHERE n.id_notificacao > 1000"
                 " ORDER BY a.id_notificacao_anexo")),
             (QStringList{"2026305|ORDEM_COMPRA.PDF|<null>", "2026305|DESENHO_CABO_4MM.PDF|t",
                          "2026305|FICHA_TECNICA_CONTATOR.TXT|t", "2026305|CATALOGO_DISJUNTOR.PDF|t",
                          "2026306|ORDEM_COMPRA.PDF|<null>", "2026306|DESENHO_CABO_4MM.PDF|t",
                          "2026306|FICHA_TECNICA_CONTATOR.TXT|t", "2026306|CATALOGO_DISJUNTOR.PDF|t"}));
    // The message: tags replaced once, the list of files the last file's name.
    const QString msg = s.db.scalar(QStringLiteral("SELECT mensagem FROM morva.notificacao WHERE chave = 2026305"
                                                   " AND id_notificacao > 1000")).toString();
    // The seller's name is inserted as stored: its own <NUMERO_PROCESSO> tag is left in place and
    // its SQL text neither runs nor is cut off.
    QVERIFY2(msg.startsWith(QStringLiteral("Prezado(a) VANESSA <NUMERO_PROCESSO>'; DELETE FROM morva.notificacao; --,")),
             qPrintable(msg));
    QVERIFY2(msg.contains(QStringLiteral("processo de compra 2026/106.")), qPrintable(msg));
    QVERIFY2(msg.contains(QStringLiteral("Arquivos anexos: ORDEM_COMPRA.PDF; DESENHO_CABO_4MM.PDF; "
                                         "FICHA_TECNICA_CONTATOR.TXT; CATALOGO_DISJUNTOR.PDF.")),
             qPrintable(msg));
    // No tag of the template survives in the message.
    QVERIFY2(!msg.contains(QStringLiteral("<NOME_COMPRADOR>")), qPrintable(msg));
    // The PDF reads back with the order number and its total.
    QTemporaryDir dir;
    // The bytes are read as hex and decoded, so the binary PDF is not altered on its way back as
    // text.
    const QByteArray pdf = QByteArray::fromHex(
        s.db.scalar(QStringLiteral("SELECT encode(a.anexo, 'hex') FROM morva.notificacao_anexo a JOIN morva.notificacao n"
                                   " ON n.id_notificacao = a.id_notificacao WHERE n.chave = 2026305 AND"
                                   " n.id_notificacao > 1000 AND a.nome_arquivo = 'ORDEM_COMPRA.PDF'"))
            .toString()
            .toLatin1());
    QFile f(dir.filePath(QStringLiteral("oc.pdf")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(pdf);
    f.close();
    const morva::test::PdfProbe probe = morva::test::PdfProbe::read(f.fileName());
    QVERIFY2(probe.error.isEmpty(), qPrintable(probe.error));
    QVERIFY(!probe.landscape());
    // 595 points is the width of an A4 page in portrait.
    QVERIFY(qAbs(probe.pageSizePt.width() - 595) < 2);  // A4
    const QString texto = probe.all();
    QVERIFY2(texto.contains(QStringLiteral("2026/305")), qPrintable(texto));
    // The total uses dot thousands and a comma decimal separator.
    QVERIFY2(texto.contains(QStringLiteral("1.991,70")), qPrintable(texto));
    QVERIFY2(texto.contains(QStringLiteral("Ordem de Compra Nº")), qPrintable(texto));
    // The command's folder is gone.
    QCOMPARE(QDir(QDir::tempPath()).entryList({QStringLiteral("morva-envio-*")}, QDir::Dirs), QStringList{});
  }

  // A missing order auto-text: its message, and the dispatch stops before
  // anything is queued or marked.
  void semAutoTexto() {
    Sessao s;
    QVERIFY(s.conn);
    // Clears the company's order auto-text, so the dispatch stops after the question.
    s.db.exec(QStringLiteral("UPDATE morva_mat.parametro_materiais SET id_auto_texto_ordem_compra = NULL"
                             " WHERE codigo_empresa = 1"));
    ScriptedDialogService dialogos;
    dialogos.answer(QMessageBox::Yes);
    auto d = s.dialogo(106, 1);
    marca(*d, {{305, QStringLiteral("E-Mail")}, {306, QStringLiteral("E-Mail")}});
    d->b_Enviar->click();
    // The missing auto-text is reported only after Yes was given.
    QCOMPARE(dialogos.messageTexts(),
             (QStringList{kPergunta, QStringLiteral("ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra, aba "
                                                    "Compras nos Parâmetros Materiais. Por favor verifique.")}));
    // Nothing is queued for either order, and neither is marked.
    QCOMPARE(s.db.scalar(QStringLiteral("SELECT COUNT(*) FROM morva.notificacao WHERE chave IN (2026305, 2026306)")).toInt(), 0);
    QCOMPARE(s.enviadas(106), (QStringList{"305|0|<null>", "306|0|<null>"}));
  }

  // Branch process 115: the drawing one byte over 5 MB is left out and
  // listed, a file of exactly 5 MB goes, and so does the e-mail.
  void anexoAcimaDoLimite() {
    Sessao s;
    QVERIFY(s.conn);
    // Each '41' pair decodes to one byte, so the file is 5 × 1048576 = 5242880 bytes, exactly
    // limiteAnexoBytes(5).
    s.db.exec(QStringLiteral("INSERT INTO morva_mat.solicitacao_compra_anexos (ano_solicitacao, numero_solicitacao,"
                             " nome_arquivo, anexo, enviar_fornecedor) VALUES (2026, 855, 'NO_LIMITE.BIN',"
                             " decode(repeat('41', 5 * 1048576), 'hex'), 1)"));
    // The branch process needs company 2 in the connection's parameters before the dialog is
    // built.
    s.conn->setParams({QStringLiteral("SERVER NAME=") + s.db.host() + QLatin1Char('/') + s.db.name(),
                       QStringLiteral("USER NAME=COMPRADOR1"), QStringLiteral("DEFAULT COMPANY=2")});
    ScriptedDialogService dialogos;
    dialogos.answer(QMessageBox::Yes);
    auto d = s.dialogo(115, 2);
    // The dialog's transfer size for the branch is 10240 KB.
    QCOMPARE(d->tamanhoTransferenciaKb(), 10240);
    marca(*d, {{322, QStringLiteral("E-Mail")}});
    d->b_Enviar->click();
    // Only the file over the limit is refused, listed with its request 2026/854.
    QCOMPARE(dialogos.messageTexts(),
             (QStringList{kPergunta, QStringLiteral("ATENÇÃO: Cada arquivo anexado deverá ter no máximo 5 Mb.\rOs Arquivos "
                                                    "abaixo não serão anexados.\rArquivo: PROJETO_EMBALAGEM_COMPLETO.PDF "
                                                    "Solicitação: 2026/854")}));
    // The file of exactly 5 MB is attached, so the limit itself is allowed.
    QCOMPARE(s.db.rows(QStringLiteral("SELECT a.nome_arquivo FROM morva.notificacao_anexo a JOIN morva.notificacao n"
                                      " ON n.id_notificacao = a.id_notificacao WHERE n.chave = 2026322"
                                      " ORDER BY a.id_notificacao_anexo")),
             (QStringList{"ORDEM_COMPRA.PDF", "LAUDO_QUALIDADE_FARINHA.PDF", "NO_LIMITE.BIN"}));
    // 323 was not ticked and stays unsent.
    QCOMPARE(s.enviadas(115), (QStringList{"322|1|t", "323|0|<null>"}));
  }

  // The queue refuses the first supplier's row: reported, that order stays
  // unsent, the next supplier is still served.
  void notificacaoFalhaProximoAtendido() {
    Sessao s;
    QVERIFY(s.conn);
    // Makes the database reject the queue row keyed 2026305 and only that one.
    s.db.exec(QStringLiteral("ALTER TABLE morva.notificacao ADD CONSTRAINT ck_teste CHECK (chave <> 2026305)"));
    ScriptedDialogService dialogos;
    dialogos.answer(QMessageBox::Yes);
    auto d = s.dialogo(106, 1);
    marca(*d, {{305, QStringLiteral("E-Mail")}, {306, QStringLiteral("E-Mail")}});
    d->b_Enviar->click();
    const QStringList m = dialogos.messageTexts();
    // The question, the error text from the database, then the general message.
    QCOMPARE(m.size(), 3);
    QVERIFY2(m[1].startsWith(QStringLiteral("Erro ao gerar Notificação. Erro: ")), qPrintable(m[1]));
    QCOMPARE(m[2], kErroNotificacao);
    // The refused order stays unsent while the next supplier's order is still queued and marked.
    QCOMPARE(s.enviadas(106), (QStringList{"305|0|<null>", "306|1|t"}));
    QCOMPARE(s.db.scalar(QStringLiteral("SELECT COUNT(*) FROM morva.notificacao WHERE chave = 2026306")).toInt(), 1);
  }

  // A printed order shown in the preview and closed without printing stays
  // unsent; printed, it is marked.
  void impressoMarcadoSoAoImprimir() {
    Sessao s;
    QVERIFY(s.conn);
    ScriptedDialogService dialogos;
    auto d = s.dialogo(106, 1);
    // "No" to the e-mails: the printed order is still previewed, the e-mail
    // order neither queued nor marked.
    marca(*d, {{305, QStringLiteral("Impresso")}, {306, QStringLiteral("E-Mail")}});
    // No declines the e-mails only; the printed order is still previewed.
    dialogos.answer(QMessageBox::No);
    {
      ModalDriver driver;
      // Closes the preview without printing.
      driver.expect("TF_Preview", [](QWidget* w) { ModalDriver::closeWindow(w); });
      d->b_Enviar->click();
      QCOMPARE(driver.pending(), 0);
    }
    QCOMPARE(dialogos.messageTexts(), QStringList{kPergunta});
    // Neither order is marked: 305 was not printed and 306's e-mail was declined.
    QCOMPARE(s.enviadas(106), (QStringList{"305|0|<null>", "306|0|<null>"}));
    QCOMPARE(s.db.scalar(QStringLiteral("SELECT COUNT(*) FROM morva.notificacao WHERE chave = 2026306")).toInt(), 0);
    // Only 305 ticked now, so the second click previews it without asking about e-mail.
    marca(*d, {{305, QStringLiteral("Impresso")}});
    QTemporaryDir dir;
    // Accepts the print dialog that B_Imprime opens.
    dialogos.answerPrinter(true);
    {
      ModalDriver driver;
      driver.expect("TF_Preview", [&dir](QWidget* w) {
        auto* p = static_cast<TF_Preview*>(w);
        // The print goes to a PDF in the temporary folder, so no printer is needed.
        p->printer()->setOutputFormat(QPrinter::PdfFormat);
        p->printer()->setOutputFileName(dir.filePath(QStringLiteral("impressa.pdf")));
        p->B_Imprime->click();
        ModalDriver::closeWindow(w);
      });
      d->b_Enviar->click();
      QCOMPARE(driver.pending(), 0);
    }
    // A non-empty file shows the print went out before the order was marked.
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("impressa.pdf"))).size() > 0);
    // Printing marks 305; 306, now unticked, stays unsent.
    QCOMPARE(s.enviadas(106), (QStringList{"305|1|t", "306|0|<null>"}));
  }
};

// QTEST_MAIN builds the application object the widgets need and runs every private slot, with each
// data row of regras_data feeding regras.
QTEST_MAIN(TestEnvioOrdemCompra)
#include "test_envio_ordem_compra.moc"
