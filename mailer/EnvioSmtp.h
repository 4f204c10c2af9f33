#pragma once
// Hands one message to an SMTP server through libcurl: STARTTLS, TLS from the
// first byte, or (for a server on this machine only) no encryption; the
// server's certificate is always verified; a login only over an encrypted
// connection. Nothing here writes the password anywhere: errors carry
// libcurl's message and the server's last reply, never the credentials.
//
//   ServidorSmtp s{host, 587, Seguranca::StartTls, user, password};
//   ResultadoEnvio r = enviarSmtp(s, sender, recipients, eml);
//   if (!r.ok) record(r.erro);
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace morva::mailer {

enum class Seguranca { StartTls, Tls, Nenhuma };

// "STARTTLS", "TLS", "NENHUMA" (letter case ignored); false for anything else.
bool lerSeguranca(const QString& texto, Seguranca* seguranca);

struct ServidorSmtp {
  QString host;
  int porta = 587;
  Seguranca seguranca = Seguranca::StartTls;
  QString usuario;   // empty: no login
  QString senha;
  QString arquivoCa; // certificates to trust besides the system's; empty: the system's only
  int tempoLimiteS = 60;
};

struct ResultadoEnvio {
  bool ok = false;
  QString erro;      // why it was not sent (empty when ok)
  QString resposta;  // the server's last reply
  QString servidor;  // "host:port (mode)" for the log
};

// Sends `mensagem` from `remetente` to every address of `destinatarios` in one
// SMTP transaction. A recipient the server refuses fails the whole message:
// nobody gets it, so a later attempt sends it to everyone once.
ResultadoEnvio enviarSmtp(const ServidorSmtp& servidor, const QString& remetente,
                          const QStringList& destinatarios, const QByteArray& mensagem);

}  // namespace morva::mailer
