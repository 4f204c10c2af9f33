/*
 * Delivers the queue one notification at a time. entregarPendentes calls entregarUma until it
 * returns false, and shares with it the set of ids already tried in this pass. Each entregarUma
 * reserves one id inside a transaction. prepararEntrega then reads the server settings, the
 * message, the attachments and the first reason it cannot be sent. The message goes to enviarSmtp
 * only when no such reason was found. The outcome, success or error text, is then recorded and
 * committed in that same transaction.
 */
#include "mailer/Correio.h"

#include <QDateTime>
#include <QUuid>

#include <memory>

#include "mailer/EnvioSmtp.h"
#include "mailer/MailerSql.h"
#include "mailer/MensagemMime.h"
#include "platform/db/Bind.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

namespace morva::mailer {

namespace {

// The query is bound to `conn` and owned by the caller; parameters are bound afterwards through
// bindValues, before open or execSql.
std::unique_ptr<db::Query> consulta(db::Connection& conn, const QStringList& sql) {
  auto q = std::make_unique<db::Query>();
  q->setConnection(&conn);
  q->setSql(sql);
  return q;
}

// Values are trimmed because padded or blank-edged database text would otherwise fail the address
// and mode checks.
QString texto(db::Query& q, const char* campo) {
  return q.fieldByName(QLatin1String(campo)).asString().trimmed();
}

// What was read for one notification, and why it cannot be sent when it
// cannot (erro).
struct Entrega {
  ServidorSmtp servidor;
  // The company's sender. It is the SMTP envelope sender, the fallback for the visible sender and
  // the source of the Message-ID domain.
  QString envelope;
  Mensagem mensagem;
  QString erro;
};

// Fills the Entrega as far as the data allows and leaves the first problem found in erro. Nothing
// is sent here, and a validation failure becomes a recorded error rather than an exception.
Entrega prepararEntrega(db::Connection& conn, const Configuracao& cfg, qlonglong id) {
  Entrega e;
  auto n = consulta(conn, sql::sqlNotificacao());
  db::bindValues(*n, {{QStringLiteral("id_notificacao"), id}});
  n->open();
  // The query joins the company's SMTP row, so a missing company row gives no result at all.
  if (n->isEmpty()) {
    e.erro = QStringLiteral("A empresa da notificação não tem servidor SMTP.");
    return e;
  }
  const qlonglong empresa = n->fieldByName(QStringLiteral("codigo_empresa")).asInteger();
  e.servidor.host = texto(*n, "servidor_smtp");
  e.servidor.porta = int(n->fieldByName(QStringLiteral("porta")).asInteger());
  e.servidor.usuario = texto(*n, "usuario");
  // The CA file and time limit come from the mailer's own settings, not from the database row.
  e.servidor.arquivoCa = cfg.arquivoCa;
  e.servidor.tempoLimiteS = cfg.tempoLimiteS;
  e.envelope = texto(*n, "remetente_empresa");

  Mensagem& m = e.mensagem;
  m.remetente = texto(*n, "remetente");
  if (m.remetente.isEmpty()) m.remetente = e.envelope;
  m.destinatarios = separarEnderecos(n->fieldByName(QStringLiteral("destinatario")).asString());
  m.assunto = n->fieldByName(QStringLiteral("assunto")).asString();
  m.corpo = n->fieldByName(QStringLiteral("mensagem")).asString();
  const qsizetype arroba = e.envelope.indexOf(u'@');
  m.messageId = QStringLiteral("notificacao-") + QString::number(id) + u'.' +
                QUuid::createUuid().toString(QUuid::Id128) + u'@' +
                (arroba > 0 ? e.envelope.mid(arroba + 1) : QStringLiteral("morva.invalid"));

  auto a = consulta(conn, sql::sqlAnexos());
  db::bindValues(*a, {{QStringLiteral("id_notificacao"), id}});
  a->open();
  for (a->first(); !a->eof(); a->next())
    m.anexos.append({a->fieldByName(QStringLiteral("nome_arquivo")).asString(),
                     a->fieldByName(QStringLiteral("anexo")).asBytes()});

  // Checks run in order and only the first failure is kept. The password is looked up only when
  // the company configures a login, and an empty password then counts as an error.
  if (!lerSeguranca(texto(*n, "seguranca"), &e.servidor.seguranca)) {
    e.erro = QStringLiteral("Modo de segurança SMTP desconhecido: ") + texto(*n, "seguranca");
  } else if (!enderecoValido(e.envelope)) {
    e.erro = QStringLiteral("Remetente da empresa inválido: ") + e.envelope;
  } else if (!enderecoValido(m.remetente)) {
    e.erro = QStringLiteral("Remetente inválido: ") + m.remetente;
  } else if (m.destinatarios.isEmpty()) {
    e.erro = QStringLiteral("Notificação sem destinatário.");
  } else if (!e.servidor.usuario.isEmpty()) {
    e.servidor.senha = cfg.senhaDaEmpresa(empresa);
    if (e.servidor.senha.isEmpty())
      e.erro = QStringLiteral("Senha SMTP da empresa ") + QString::number(empresa) +
               QStringLiteral(" não configurada no mailer.");
  }
  // Recipients are checked last, so an invalid recipient is reported only when every earlier check
  // passed.
  for (const QString& d : std::as_const(m.destinatarios))
    if (e.erro.isEmpty() && !enderecoValido(d)) e.erro = QStringLiteral("Destinatário inválido: ") + d;
  return e;
}

}  // namespace

// Only a reference to the connection is kept, so the connection must outlive this Correio.
Correio::Correio(db::Connection& conn, Configuracao configuracao, QString executor)
    : m_conn(conn), m_cfg(std::move(configuracao)), m_executor(std::move(executor)) {}

Correio::Resumo Correio::entregarPendentes() {
  Resumo r;
  QSet<qlonglong> tentadas;
  // Each call delivers or records one notification; the loop ends on the first false.
  while (entregarUma(r, tentadas)) {
  }
  return r;
}

bool Correio::entregarUma(Resumo& resumo, QSet<qlonglong>& tentadas) {
  // Reservation, reading, sending and recording all happen in this one transaction, so the
  // reservation lasts until the outcome is committed.
  db::Transaction tx(m_conn, db::Transaction::CommitJoined);
  auto reserva = consulta(m_conn, sql::sqlReservarNotificacao());
  db::bindValues(*reserva, {{QStringLiteral("max_tentativas"), m_cfg.maxTentativas}});
  reserva->open();
  const db::Field& campoId = reserva->fieldByName(QStringLiteral("id_notificacao"));
  // A NULL id means no notification is due.
  if (campoId.isNull()) return false;
  const qlonglong id = campoId.asInteger();
  // Retried with no delay, a failing notification would come back at once:
  // it waits for the next pass.
  if (tentadas.contains(id)) return false;
  tentadas.insert(id);

  // A preparation error is carried as a send error, so it is recorded and counted the same way.
  const Entrega e = prepararEntrega(m_conn, m_cfg, id);
  ResultadoEnvio envio;
  if (e.erro.isEmpty()) {
    envio = enviarSmtp(e.servidor, e.envelope, e.mensagem.destinatarios,
                       montarMensagem(e.mensagem, QDateTime::currentDateTime()));
  } else {
    envio.erro = e.erro;
  }

  auto registro = consulta(m_conn, sql::sqlRegistrarEntrega());
  // A NULL erro marks success. An empty server label or reply is stored as NULL, which is the case
  // for preparation errors because no connection was made.
  db::bindValues(*registro, {{QStringLiteral("id_notificacao"), id},
                             {QStringLiteral("erro"), envio.ok ? QVariant() : QVariant(envio.erro)},
                             {QStringLiteral("servidor"), envio.servidor.isEmpty() ? QVariant() : QVariant(envio.servidor)},
                             {QStringLiteral("resposta"), envio.resposta.isEmpty() ? QVariant() : QVariant(envio.resposta)},
                             {QStringLiteral("atraso_inicial"), m_cfg.atrasoInicialS},
                             {QStringLiteral("atraso_maximo"), m_cfg.atrasoMaximoS},
                             {QStringLiteral("executor"), m_executor}});
  // If recording or committing throws after the server accepted the message, the queue row is left
  // as it was. The critical log line is then the only trace that it went out. The exception is
  // passed on to the caller.
  try {
    registro->execSql();
    tx.commit();
  } catch (const db::DbError& erro) {
    if (envio.ok)
      qCritical("notificacao %lld: entregue ao servidor, mas o registro falhou (%s)", id,
                qUtf8Printable(erro.message()));
    throw;
  }
  if (envio.ok) {
    ++resumo.enviadas;
    qInfo("notificacao %lld enviada (%lld destinatario(s), %lld anexo(s)) via %s", id,
          qlonglong(e.mensagem.destinatarios.size()), qlonglong(e.mensagem.anexos.size()),
          qUtf8Printable(envio.servidor));
  } else {
    ++resumo.falhas;
    qWarning("notificacao %lld nao enviada: %s", id, qUtf8Printable(envio.erro));
  }
  // True keeps entregarPendentes looping, whether the message went out or failed.
  return true;
}

}  // namespace morva::mailer
