// morva-mailer against a real SMTP server (aiosmtpd through mailer/smtp_sink.py,
// on a free port) and a clone of the reference database: what arrives (once,
// to whom, with which subject and attachment bytes), what stays queued with
// its error and its next attempt, two mailers at once, notifications that
// must not be sent, and TLS servers (STARTTLS and from the first byte) with a
// login whose password never shows.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "mailer/MensagemMime.h"
#include "platform/db/Bind.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "tests/common/TestDatabase.h"

using morva::test::TestDatabase;

namespace {

const QString kSenha = "S3nh@-Secreta-42";
const QString kSenhaErrada = "Errada-Totalmente-77";

// The SMTP sink on a free port of 127.0.0.1, keeping messages in a folder of
// its own; stopped when the object goes.
class Servidor {
public:
  explicit Servidor(const QStringList& opcoes = {}, const QProcessEnvironment& ambiente = {}) {
    if (!m_pasta.isValid()) {
      m_erro = "no temporary folder";
      return;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& k : ambiente.keys()) env.insert(k, ambiente.value(k));
    m_proc.setProcessEnvironment(env);
    m_proc.setProcessChannelMode(QProcess::SeparateChannels);
    m_proc.start(MORVA_PYTHON3, QStringList{MORVA_SMTP_SINK, "serve", "--dir", m_pasta.path(), "--port", "0"} + opcoes);
    QByteArray linha;
    while (!linha.contains('\n') && m_proc.waitForReadyRead(15000)) linha += m_proc.readAllStandardOutput();
    if (linha.startsWith("PORT ")) m_porta = linha.mid(5).trimmed().toInt();
    if (m_porta <= 0) m_erro = "SMTP sink did not start: " + QString::fromUtf8(linha + m_proc.readAllStandardError());
  }
  ~Servidor() {
    if (m_proc.state() == QProcess::NotRunning) return;
    m_proc.terminate();
    if (!m_proc.waitForFinished(5000)) m_proc.kill();
    m_proc.waitForFinished(5000);
  }
  QString erro() const { return m_erro; }
  int porta() const { return m_porta; }

  // Every message kept, read back by Python's e-mail parser.
  QJsonArray mensagens() const {
    QProcess p;
    p.start(MORVA_PYTHON3, {MORVA_SMTP_SINK, "summary", "--dir", m_pasta.path()});
    p.waitForFinished(30000);
    return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
  }
  QList<QJsonObject> comAssunto(const QString& assunto) const {
    QList<QJsonObject> out;
    for (const QJsonValue& v : mensagens())
      if (v.toObject().value("subject").toString() == assunto) out << v.toObject();
    return out;
  }

private:
  QTemporaryDir m_pasta;
  QProcess m_proc;
  int m_porta = 0;
  QString m_erro;
};

#define SERVIDOR(var, ...)  \
  Servidor var{__VA_ARGS__}; \
  if (!var.erro().isEmpty()) QFAIL(qPrintable(var.erro()))

QStringList lista(const QJsonValue& v) {
  QStringList out;
  for (const QJsonValue& x : v.toArray()) out << x.toString();
  return out;
}

// A settings file of the mailer: short retry delays, a CA file when given,
// any extra lines.
QString configuracao(const QTemporaryDir& pasta, const QString& extra = {}) {
  const QString arquivo = pasta.filePath("mailer.conf");
  QFile f(arquivo);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
  f.write(("[Delivery]\nRetryDelay=100\nRetryMaxDelay=150\nMaxAttempts=5\n[Smtp]\nTimeout=15\n" + extra).toUtf8());
  f.close();
  f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  return arquivo;
}

// A mailer process started on the test database as MORVA_CORREIO, for one pass.
std::unique_ptr<QProcess> iniciarMailer(const TestDatabase& db, const QString& settings,
                                        const QProcessEnvironment& ambiente = {}) {
  auto p = std::make_unique<QProcess>();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("MORVA_SMTP_PASSWORD");
  env.remove("MORVA_MAILER_SETTINGS");
  for (const QString& k : ambiente.keys()) env.insert(k, ambiente.value(k));
  p->setProcessEnvironment(env);
  p->start(MORVA_MAILER_BIN, {"--once", "--settings", settings, "--conninfo", db.conninfo("morva_correio")});
  return p;
}

struct Execucao {
  int rc = -1;
  QString saida;
};

Execucao terminar(QProcess& p) {
  Execucao e;
  if (!p.waitForFinished(60000)) p.kill();
  e.rc = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  e.saida = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
  return e;
}

Execucao rodarMailer(const TestDatabase& db, const QString& settings, const QProcessEnvironment& ambiente = {}) {
  auto p = iniciarMailer(db, settings, ambiente);
  return terminar(*p);
}

// Queues a notification as the composer does; NULL sender when `remetente` is empty.
qlonglong notificacao(const TestDatabase& db, int empresa, const QString& destinatario, const QString& assunto,
                      const QString& remetente = "compras@morva.example",
                      const QString& mensagem = "Prezado(a),\nsegue o documento.\n.\nAtenciosamente") {
  auto conn = db.connect();
  morva::db::Query q;
  q.setConnection(conn.get());
  q.setSql({"INSERT INTO morva.notificacao (tipo, remetente, destinatario, assunto, mensagem, codigo_empresa, "
            "id_processo_notificacao)",
            "VALUES ('E', :remetente, :destinatario, :assunto, :mensagem, :empresa, 2) RETURNING id_notificacao"});
  morva::db::bindValues(q, {{"remetente", remetente.isEmpty() ? QVariant() : QVariant(remetente)},
                            {"destinatario", destinatario},
                            {"assunto", assunto},
                            {"mensagem", mensagem},
                            {"empresa", empresa}});
  q.open();
  return q.fieldByName("id_notificacao").asInteger();
}

void anexar(const TestDatabase& db, qlonglong id, const QString& nome, const QByteArray& bytes) {
  auto conn = db.connect();
  morva::db::Query q;
  q.setConnection(conn.get());
  q.setSql({"INSERT INTO morva.notificacao_anexo (id_notificacao, anexo, nome_arquivo) VALUES (:id, :anexo, :nome)"});
  morva::db::bindValues(q, {{"id", id}, {"anexo", bytes}, {"nome", nome}});
  q.execSql();
}

// Every company's notifications go to this sink.
void apontarPara(const TestDatabase& db, const Servidor& s) {
  db.exec(QString("UPDATE morva.correio_empresa SET servidor_smtp = '127.0.0.1', porta = %1").arg(s.porta()));
}

// Delivery state of a notification: enviado|tentativas|data_envio set|ultimo_erro.
QString estado(const TestDatabase& db, qlonglong id) {
  return db.rows(QString("SELECT enviado, tentativas, data_envio IS NOT NULL, COALESCE(ultimo_erro, '-') "
                         "FROM morva.notificacao WHERE id_notificacao = %1").arg(id)).join(';');
}

QByteArray bytesBinarios(int n, int semente) {
  QByteArray b;
  b.reserve(n);
  quint32 x = quint32(semente);
  for (int i = 0; i < n; ++i) {
    x = x * 1103515245u + 12345u;
    b.append(char(x >> 16));
  }
  return b;
}

}  // namespace

class TestMailer : public QObject {
  Q_OBJECT
private slots:
  void listaDeEnderecos_data();
  void listaDeEnderecos();
  void entregaCadaNotificacaoUmaVez();
  void recusaDeixaANotificacaoNaFila();
  void doisMailersAoMesmoTempo();
  void naoEntrega_data();
  void naoEntrega();
  void tlsComLogin_data();
  void tlsComLogin();
  void compradorNaoAlteraAEntrega_data();
  void compradorNaoAlteraAEntrega();
};

// The queue's recipient lists as the mailer reads them, and which addresses
// it refuses to hand to the server.
void TestMailer::listaDeEnderecos_data() {
  QTest::addColumn<QString>("lista");
  QTest::addColumn<QStringList>("enderecos");
  QTest::addColumn<QList<bool>>("validos");
  QTest::newRow("ponto e virgula, brancos, vazios") << " a@x.example ;; b@y.example; " << QStringList{"a@x.example", "b@y.example"}
                                                    << QList<bool>{true, true};
  QTest::newRow("virgula e repetido") << "a@x.example, A@X.example,c@z.example" << QStringList{"a@x.example", "c@z.example"}
                                      << QList<bool>{true, true};
  QTest::newRow("vazia") << " ; , " << QStringList{} << QList<bool>{};
  QTest::newRow("nome com sinais") << "Compras <compras@x.example>" << QStringList{"Compras <compras@x.example>"}
                                   << QList<bool>{false};
  QTest::newRow("sem arroba, duas arrobas, sem dominio")
      << "compras.x.example; a@b@c.example; a@" << QStringList{"compras.x.example", "a@b@c.example", "a@"}
      << QList<bool>{false, false, false};
  QTest::newRow("quebra de linha e acento") << "a@x.example\r\nDATA;joão@x.example"
                                            << QStringList{"a@x.example\r\nDATA", "joão@x.example"}
                                            << QList<bool>{false, false};
}

void TestMailer::listaDeEnderecos() {
  QFETCH(QString, lista);
  QFETCH(QStringList, enderecos);
  QFETCH(QList<bool>, validos);
  QCOMPARE(morva::mailer::separarEnderecos(lista), enderecos);
  QList<bool> obtidos;
  for (const QString& e : enderecos) obtidos << morva::mailer::enderecoValido(e);
  QCOMPARE(obtidos, validos);
}

// Three notifications of two companies, one with two attachments, arrive once
// each with their recipients, subject and bytes; a second pass sends nothing.
void TestMailer::entregaCadaNotificacaoUmaVez() {
  MORVA_TEST_DATABASE(db);
  SERVIDOR(s);
  QTemporaryDir pasta;
  apontarPara(db, s);

  const qlonglong n1 = notificacao(db, 1, " fornecedor1@papelaria.example; vendas@papelaria.example;",
                                   "Solicitação de cotação - Processo 2026/101 - MORVA ALIMENTOS S.A.");
  const qlonglong n2 = notificacao(db, 1, "compras@grafica.example", "Ordem de Compra 2026/7");
  QByteArray pdf;
  for (int i = 0; i < 256; ++i) pdf.append(char(i));
  pdf += "\r\n.\r\n.\n" + bytesBinarios(5000, 7);
  const QByteArray planilha = bytesBinarios(70000, 11);
  anexar(db, n2, "ORDEM_COMPRA.PDF", pdf);
  anexar(db, n2, "C:\\Propostas\\Ficha técnica ção.xlsx", planilha);
  // A line break in the subject is no way to add a header.
  const qlonglong n3 = notificacao(db, 2, "cd@transportes.example", "Convite\r\nBcc: intruso@invasor.example", "");

  const Execucao r = rodarMailer(db, configuracao(pasta));
  QVERIFY2(r.rc == 0, qPrintable(r.saida));
  QCOMPARE(s.mensagens().size(), 3);

  const QList<QJsonObject> m1 = s.comAssunto("Solicitação de cotação - Processo 2026/101 - MORVA ALIMENTOS S.A.");
  QCOMPARE(m1.size(), 1);
  QCOMPARE(lista(m1[0]["envelope_to"]), QStringList({"fornecedor1@papelaria.example", "vendas@papelaria.example"}));
  QCOMPARE(lista(m1[0]["to"]), QStringList({"fornecedor1@papelaria.example", "vendas@papelaria.example"}));
  QCOMPARE(m1[0]["from"].toString(), "compras@morva.example");
  QVERIFY(m1[0]["text"].toString().contains("segue o documento."));
  QCOMPARE(m1[0]["attachments"].toArray().size(), 0);

  const QList<QJsonObject> m2 = s.comAssunto("Ordem de Compra 2026/7");
  QCOMPARE(m2.size(), 1);
  QCOMPARE(lista(m2[0]["envelope_to"]), QStringList({"compras@grafica.example"}));
  const QJsonArray anexos = m2[0]["attachments"].toArray();
  QCOMPARE(anexos.size(), 2);
  QCOMPARE(anexos[0]["name"].toString(), "ORDEM_COMPRA.PDF");
  QCOMPARE(anexos[0]["type"].toString(), "application/pdf");
  QCOMPARE(QByteArray::fromBase64(anexos[0]["bytes"].toString().toLatin1()), pdf);
  QCOMPARE(anexos[1]["name"].toString(), "Ficha técnica ção.xlsx");
  QCOMPARE(QByteArray::fromBase64(anexos[1]["bytes"].toString().toLatin1()), planilha);

  const QList<QJsonObject> m3 = s.comAssunto("Convite  Bcc: intruso@invasor.example");
  QCOMPARE(m3.size(), 1);
  QCOMPARE(lista(m3[0]["envelope_to"]), QStringList({"cd@transportes.example"}));
  QVERIFY(!lista(m3[0]["headers"]).contains("bcc"));
  // Without a sender of its own the company's goes.
  QCOMPARE(m3[0]["from"].toString(), "compras.cd@morva.example");
  QCOMPARE(m3[0]["envelope_from"].toString(), "compras.cd@morva.example");

  for (const qlonglong id : {n1, n2, n3}) QCOMPARE(estado(db, id), "1|1|t|-");
  // The delivery is recorded with the sent flag: one row each, with the
  // server's acceptance.
  QCOMPARE(db.rows(QString("SELECT id_notificacao, tentativa, enviado, substr(mensagem, 1, 3) "
                           "FROM morva.notificacao_entrega ORDER BY id_notificacao")),
           QStringList({QString("%1|1|1|250").arg(n1), QString("%1|1|1|250").arg(n2), QString("%1|1|1|250").arg(n3)}));

  // Another pass finds nothing to send.
  const Execucao r2 = rodarMailer(db, configuracao(pasta));
  QVERIFY2(r2.rc == 0, qPrintable(r2.saida));
  QCOMPARE(s.mensagens().size(), 3);
  QCOMPARE(db.scalar("SELECT count(*) FROM morva.notificacao_entrega").toInt(), 3);
}

// A recipient the server refuses: that notification reaches nobody and stays
// queued with the server's refusal and a next attempt that grows (100 s, then
// the 150 s cap); the others are sent. Once its list is right it goes, once.
void TestMailer::recusaDeixaANotificacaoNaFila() {
  MORVA_TEST_DATABASE(db);
  SERVIDOR(s, {"--refuse", "recusado@papelaria.example"});
  QTemporaryDir pasta;
  const QString conf = configuracao(pasta);
  apontarPara(db, s);

  const qlonglong n1 = notificacao(db, 1, "fornecedor1@papelaria.example", "Cotação A");
  const qlonglong n2 = notificacao(db, 1, "vendas@papelaria.example;recusado@papelaria.example", "Cotação B");
  const qlonglong n3 = notificacao(db, 2, "cd@transportes.example", "Cotação C");

  Execucao r = rodarMailer(db, conf);
  QVERIFY2(r.rc == 0, qPrintable(r.saida));
  QCOMPARE(s.comAssunto("Cotação A").size(), 1);
  QCOMPARE(s.comAssunto("Cotação B").size(), 0);  // not even to the address the server took
  QCOMPARE(s.comAssunto("Cotação C").size(), 1);
  QCOMPARE(estado(db, n1), "1|1|t|-");
  QCOMPARE(estado(db, n3), "1|1|t|-");
  const QString erro = db.scalar(QString("SELECT ultimo_erro FROM morva.notificacao WHERE id_notificacao = %1").arg(n2)).toString();
  QVERIFY2(erro.contains("550") && erro.contains("recusado@papelaria.example"), qPrintable(erro));
  QVERIFY2(r.saida.contains("550"), qPrintable(r.saida));
  const QString atraso = QString("SELECT round(CAST(EXTRACT(EPOCH FROM n.proxima_tentativa - e.data) AS numeric) / 10) * 10 "
                                 "FROM morva.notificacao n JOIN morva.notificacao_entrega e ON e.id_notificacao = n.id_notificacao "
                                 "WHERE n.id_notificacao = %1 AND e.tentativa = n.tentativas").arg(n2);
  QCOMPARE(estado(db, n2), "0|1|f|" + erro);
  QCOMPARE(db.scalar(atraso).toInt(), 100);
  QCOMPARE(db.rows(QString("SELECT enviado, mensagem = '%2' FROM morva.notificacao_entrega WHERE id_notificacao = %1")
                       .arg(n2).arg(QString(erro).replace("'", "''"))),
           QStringList({"0|t"}));

  // Not due yet: a pass leaves it alone.
  r = rodarMailer(db, conf);
  QVERIFY2(r.rc == 0, qPrintable(r.saida));
  QCOMPARE(estado(db, n2).left(4), "0|1|");

  // Due again and refused again: the wait doubles, up to the cap.
  const QString vence = QString("UPDATE morva.notificacao SET proxima_tentativa = LOCALTIMESTAMP - INTERVAL '1 second' "
                                "WHERE id_notificacao = %1").arg(n2);
  db.exec(vence);
  r = rodarMailer(db, conf);
  QVERIFY2(r.rc == 0, qPrintable(r.saida));
  QCOMPARE(estado(db, n2).left(4), "0|2|");
  QCOMPARE(db.scalar(atraso).toInt(), 150);

  // The list corrected: sent once, the error cleared.
  db.exec(QString("UPDATE morva.notificacao SET destinatario = 'vendas@papelaria.example' WHERE id_notificacao = %1").arg(n2));
  db.exec(vence);
  r = rodarMailer(db, conf);
  QVERIFY2(r.rc == 0, qPrintable(r.saida));
  QCOMPARE(estado(db, n2), "1|3|t|-");
  QCOMPARE(s.comAssunto("Cotação B").size(), 1);
  QCOMPARE(s.mensagens().size(), 3);
}

// Two mailers started together on a slow server share the queue: each
// notification arrives once and is recorded once.
void TestMailer::doisMailersAoMesmoTempo() {
  MORVA_TEST_DATABASE(db);
  SERVIDOR(s, {"--delay", "0.05"});
  QTemporaryDir pasta;
  const QString conf = configuracao(pasta);
  apontarPara(db, s);
  const int total = 24;
  for (int i = 1; i <= total; ++i) {
    const qlonglong id = notificacao(db, 1 + i % 2, QString("fornecedor%1@papelaria.example").arg(i), QString("Lote %1").arg(i));
    if (i % 3 == 0) anexar(db, id, "COTACAO.PDF", bytesBinarios(3000, i));
  }

  auto a = iniciarMailer(db, conf);
  auto b = iniciarMailer(db, conf);
  const Execucao ra = terminar(*a);
  const Execucao rb = terminar(*b);
  QVERIFY2(ra.rc == 0, qPrintable(ra.saida));
  QVERIFY2(rb.rc == 0, qPrintable(rb.saida));

  const QJsonArray mensagens = s.mensagens();
  QCOMPARE(mensagens.size(), total);
  QSet<QString> assuntos;
  for (const QJsonValue& m : mensagens) assuntos.insert(m.toObject()["subject"].toString());
  QCOMPARE(assuntos.size(), total);
  QCOMPARE(db.scalar("SELECT count(*) FROM morva.notificacao WHERE enviado = 1 AND tentativas = 1 "
                     "AND id_notificacao > 4").toInt(), total);
  QCOMPARE(db.rows("SELECT count(*), count(DISTINCT id_notificacao), sum(enviado) FROM morva.notificacao_entrega"),
           QStringList({QString("%1|%1|%1").arg(total)}));
  qInfo("mensagens por mailer: %s",
        qPrintable(db.rows("SELECT count(*) FROM morva.notificacao_entrega GROUP BY executor ORDER BY 1").join(", ")));
}

// Notifications that must not reach the server, and what is recorded.
struct CasoNaoEntrega {
  QString ajuste;        // SQL on the settings before the pass
  QString destinatario;
  QString settingsExtra;
  QString tentativas;    // expected attempts
  QString erro;          // a piece of the expected last error ("" when none)
};
Q_DECLARE_METATYPE(CasoNaoEntrega)

void TestMailer::naoEntrega_data() {
  QTest::addColumn<CasoNaoEntrega>("caso");
  QTest::newRow("entrega desligada")
      << CasoNaoEntrega{"UPDATE morva.correio_empresa SET envio_ativo = 0", "a@papelaria.example", "", "0", ""};
  QTest::newRow("login sem criptografia")
      << CasoNaoEntrega{"UPDATE morva.correio_empresa SET seguranca = 'NENHUMA', usuario = 'compras'",
                        "a@papelaria.example", "Password=" + kSenha + "\n", "1", "sem criptografia"};
  QTest::newRow("servidor remoto sem criptografia")
      << CasoNaoEntrega{"UPDATE morva.correio_empresa SET servidor_smtp = 'smtp.morva.example', seguranca = 'NENHUMA'",
                        "a@papelaria.example", "", "1", "desta máquina"};
  QTest::newRow("senha fora da configuracao")
      << CasoNaoEntrega{"UPDATE morva.correio_empresa SET seguranca = 'STARTTLS', usuario = 'compras'",
                        "a@papelaria.example", "", "1", "Senha SMTP da empresa 1"};
  QTest::newRow("destinatario que traz um comando")
      << CasoNaoEntrega{"", "a@papelaria.example>\r\nRCPT TO:<b@invasor.example", "", "1", "Destinatário inválido"};
  QTest::newRow("sem destinatario") << CasoNaoEntrega{"", " ; ", "", "1", "sem destinatário"};
}

void TestMailer::naoEntrega() {
  QFETCH(CasoNaoEntrega, caso);
  MORVA_TEST_DATABASE(db);
  SERVIDOR(s);
  QTemporaryDir pasta;
  apontarPara(db, s);
  if (!caso.ajuste.isEmpty()) db.exec(caso.ajuste);
  const qlonglong id = notificacao(db, 1, caso.destinatario, "Não entregar");

  const Execucao r = rodarMailer(db, configuracao(pasta, caso.settingsExtra));
  QVERIFY2(r.rc == 0, qPrintable(r.saida));
  QCOMPARE(s.mensagens().size(), 0);
  const QStringList linha =
      db.rows(QString("SELECT enviado, tentativas, COALESCE(ultimo_erro, '') FROM morva.notificacao "
                      "WHERE id_notificacao = %1").arg(id)).value(0).split('|');
  QCOMPARE(linha.value(0), "0");
  QCOMPARE(linha.value(1), caso.tentativas);
  if (caso.erro.isEmpty()) QCOMPARE(linha.value(2), QString());
  else QVERIFY2(linha.value(2).contains(caso.erro), qPrintable(linha.value(2)));
  QVERIFY(!r.saida.contains(kSenha));
  QCOMPARE(db.scalar(QString("SELECT count(*) FROM morva.notificacao_entrega WHERE enviado = 1")).toInt(), 0);
}

// A server that takes mail only over TLS (STARTTLS, or TLS from the first
// byte) and after a login: with the password of the mailer's environment the
// message goes; with a wrong one (from the settings file, the company's own)
// it stays queued with the refusal. Neither password is written to the
// output, the error or the log.
void TestMailer::tlsComLogin_data() {
  QTest::addColumn<QString>("modo");
  QTest::addColumn<bool>("senhaCerta");
  QTest::newRow("STARTTLS, senha certa") << "STARTTLS" << true;
  QTest::newRow("STARTTLS, senha errada") << "STARTTLS" << false;
  QTest::newRow("TLS, senha certa") << "TLS" << true;
}

void TestMailer::tlsComLogin() {
  QFETCH(QString, modo);
  QFETCH(bool, senhaCerta);
  MORVA_TEST_DATABASE(db);
  QTemporaryDir pasta;
  const QString cert = pasta.filePath("cert.pem"), chave = pasta.filePath("key.pem");
  QProcess openssl;
  openssl.start(MORVA_OPENSSL, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=localhost",
                                "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1", "-keyout", chave, "-out", cert});
  QVERIFY(openssl.waitForFinished(60000));
  QVERIFY2(openssl.exitCode() == 0, openssl.readAllStandardError().constData());
  QProcessEnvironment envServidor;
  envServidor.insert("SINK_PASSWORD", kSenha);
  QStringList opcoes{"--tls-cert", cert, "--tls-key", chave, "--login", "compras"};
  if (modo == "TLS") opcoes << "--implicit-tls";
  SERVIDOR(s, opcoes, envServidor);
  db.exec(QString("UPDATE morva.correio_empresa SET servidor_smtp = 'localhost', porta = %1, seguranca = '%2', "
                  "usuario = 'compras'").arg(s.porta()).arg(modo));
  const qlonglong id = notificacao(db, 1, "fornecedor1@papelaria.example", "Cotação segura");

  QProcessEnvironment envMailer;
  QString extra = "CaFile=" + cert + "\n";
  if (senhaCerta) envMailer.insert("MORVA_SMTP_PASSWORD", kSenha);
  else extra += "[Empresa1]\nSmtpPassword=" + kSenhaErrada + "\n";
  const Execucao r = rodarMailer(db, configuracao(pasta, extra), envMailer);
  QVERIFY2(r.rc == 0, qPrintable(r.saida));

  if (senhaCerta) {
    QCOMPARE(s.comAssunto("Cotação segura").size(), 1);
    QCOMPARE(estado(db, id), "1|1|t|-");
  } else {
    QCOMPARE(s.mensagens().size(), 0);
    const QString erro = db.scalar(QString("SELECT ultimo_erro FROM morva.notificacao WHERE id_notificacao = %1").arg(id)).toString();
    QVERIFY2(erro.contains("535") || erro.contains("Login denied"), qPrintable(erro));
    QCOMPARE(estado(db, id).left(4), "0|1|");
  }
  const QString gravado = db.rows("SELECT COALESCE(ultimo_erro, '') FROM morva.notificacao UNION ALL "
                                  "SELECT COALESCE(mensagem, '') || servidor || executor FROM morva.notificacao_entrega").join('\n');
  for (const QString& segredo : {kSenha, kSenhaErrada}) {
    QVERIFY(!r.saida.contains(segredo));
    QVERIFY(!gravado.contains(segredo));
  }
}

// A buyer queues notifications but neither reads the SMTP settings nor marks a
// notification sent or reserves one: the server refuses.
void TestMailer::compradorNaoAlteraAEntrega_data() {
  QTest::addColumn<QString>("comando");
  QTest::newRow("ler as configuracoes") << "SELECT * FROM morva.correio_empresa";
  QTest::newRow("marcar enviada") << "UPDATE morva.notificacao SET enviado = 1 WHERE id_notificacao = :id";
  QTest::newRow("registrar a entrega")
      << "CALL pkg_correio.registrar_entrega(:id, NULL, 'x', '250 OK', 60, 3600, 'comprador')";
  QTest::newRow("reservar") << "SELECT pkg_correio.reservar_notificacao(CAST(:id AS numeric))";
}

void TestMailer::compradorNaoAlteraAEntrega() {
  QFETCH(QString, comando);
  MORVA_TEST_DATABASE(db);
  const qlonglong id = notificacao(db, 1, "a@papelaria.example", "Do comprador");
  auto conn = db.connect("comprador1");
  morva::db::Query q;
  q.setConnection(conn.get());
  q.setSql({comando});
  if (q.findParam("id")) morva::db::bindValues(q, {{"id", id}});
  bool recusado = false;
  try {
    q.execSql();
  } catch (const morva::db::DbError& e) {
    recusado = e.sqlState() == "42501";
    if (!recusado) qWarning("%s", qPrintable(e.message()));
  }
  QVERIFY(recusado);
  QCOMPARE(estado(db, id), "0|0|f|-");
}

QTEST_GUILESS_MAIN(TestMailer)
#include "test_mailer.moc"
