#pragma once
// The Internet message (RFC 5322 + MIME) of one notification: headers, the
// text and the attachments, ready to hand to an SMTP server. Also the reading
// of the queue's recipient lists. Every text from the queue reaches the
// message encoded, so no subject, address or file name can add a header.
//
//   Mensagem m{remetente, destinatarios, assunto, corpo, anexos, messageId};
//   QByteArray eml = montarMensagem(m, QDateTime::currentDateTime());
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace morva::mailer {

struct Anexo {
  QString nomeArquivo;
  QByteArray conteudo;
};

struct Mensagem {
  QString remetente;
  QStringList destinatarios;
  QString assunto;
  QString corpo;
  QList<Anexo> anexos;
  QString messageId;  // without angle brackets: "notificacao-12.x@morva.example"
};

// The addresses of a recipient list as the queue keeps it: separated by ";"
// (or ","), blanks around them dropped, empty entries skipped, repeats (letter
// case ignored) kept once.
QStringList separarEnderecos(const QString& lista);

// True for one plain ASCII address "local@domain": no blanks, control characters,
// angle brackets, quotes, commas or semicolons, exactly one "@" with text on
// both sides.
bool enderecoValido(const QString& endereco);

// A header value as RFC 2047 encoded words (UTF-8, base64) when it holds
// anything but printable ASCII; line breaks become blanks either way.
QByteArray textoCabecalho(const QString& texto);

// The whole message, lines ended by CRLF. The text goes as text/plain (or
// text/html when it starts as an HTML document) in UTF-8; with attachments the
// message is multipart/mixed, each file base64-encoded under its own name
// (folders removed). The caller checks the addresses (enderecoValido) first.
QByteArray montarMensagem(const Mensagem& m, const QDateTime& data);

}  // namespace morva::mailer
