/*
 * Builds the bytes of one notification's message. montarMensagem writes the headers, then the text
 * as a base64 part. With attachments, it wraps the text and files in a multipart/mixed body with a
 * random boundary. The helpers fold and encode header text, strip file names to a bare name and
 * write RFC 2231 parameters. separarEnderecos and enderecoValido are the list parsing and address
 * checks the caller applies before building.
 */
#include "mailer/MensagemMime.h"

#include <QLocale>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUuid>

namespace morva::mailer {

namespace {

const QByteArray kCrlf = QByteArrayLiteral("\r\n");

// Base64 in lines of 76 characters, each ended by CRLF.
QByteArray base64Linhas(const QByteArray& dados) {
  // Base64 holds no line breaks, so cutting every 76 characters is enough. Example: 100 bytes give
  // 136 characters, split into lines of 76 and 60, 140 bytes with CRLFs.
  const QByteArray b64 = dados.toBase64();
  QByteArray out;
  out.reserve(b64.size() + b64.size() / 76 * 2 + 2);
  for (qsizetype i = 0; i < b64.size(); i += 76) out += b64.mid(i, 76) + kCrlf;
  return out;
}

// Only 0x20..0x7e passes, so tabs, line breaks and any non-ASCII character fail.
bool asciiImprimivel(const QString& s) {
  for (const QChar c : s)
    if (c.unicode() < 0x20 || c.unicode() > 0x7e) return false;
  return true;
}

// The name of an attachment without folders, control characters or quotes.
QString nomeSeguro(const QString& nome) {
  QString n = nome;
  // Keeps what follows the last slash of either kind: "C:\docs/relatório.pdf" becomes
  // "relatório.pdf".
  const qsizetype barra = qMax(n.lastIndexOf(u'/'), n.lastIndexOf(u'\\'));
  if (barra >= 0) n = n.mid(barra + 1);
  QString limpo;
  for (const QChar c : n)
    if (c.unicode() >= 0x20 && c != u'"' && c.unicode() != 0x7f) limpo += c;
  limpo = limpo.trimmed();
  return limpo.isEmpty() ? QStringLiteral("anexo") : limpo;
}

// RFC 2231 value: UTF-8 bytes, everything but letters, digits and a few marks
// percent-encoded.
QByteArray parametroEstendido(const QString& valor) {
  // Besides the listed marks, QByteArray keeps letters, digits and -._~ unencoded. Example:
  // "relatório.pdf" gives "UTF-8''relat%C3%B3rio.pdf".
  return QByteArrayLiteral("UTF-8''") + valor.toUtf8().toPercentEncoding(QByteArrayLiteral("!#$&+-.^_`|~"));
}

bool pareceHtml(const QString& corpo) {
  // Only the first 64 characters are checked, after trimming and in lower case.
  const QString inicio = corpo.left(64).trimmed().toLower();
  return inicio.startsWith(u"<!doctype html") || inicio.startsWith(u"<html");
}

QByteArray listaEnderecos(const QStringList& enderecos) {
  QByteArray out;
  for (qsizetype i = 0; i < enderecos.size(); ++i) {
    // Each further address goes on a folded continuation line (CRLF then a blank).
    if (i > 0) out += QByteArrayLiteral(",\r\n ");
    out += enderecos[i].toUtf8();
  }
  return out;
}

}  // namespace

QStringList separarEnderecos(const QString& lista) {
  QStringList out;
  static const QRegularExpression separadores(QStringLiteral("[;,]"));
  const QStringList partes = lista.split(separadores, Qt::SkipEmptyParts);
  for (const QString& parte : partes) {
    const QString e = parte.trimmed();
    if (e.isEmpty()) continue;
    bool repetido = false;
    for (const QString& j : out) repetido = repetido || j.compare(e, Qt::CaseInsensitive) == 0;
    if (!repetido) out << e;
  }
  return out;
}

bool enderecoValido(const QString& endereco) {
  // Rejects empty text, more than 254 characters, and zero or several "@".
  if (endereco.isEmpty() || endereco.size() > 254 || endereco.count(u'@') != 1) return false;
  const qsizetype arroba = endereco.indexOf(u'@');
  if (arroba == 0 || arroba == endereco.size() - 1) return false;
  for (const QChar c : endereco) {
    // Blanks, control characters and any non-ASCII character are refused, so internationalised
    // addresses never pass.
    if (c.unicode() <= 0x20 || c.unicode() >= 0x7f) return false;
    if (QStringView(u"<>\"(),;:[]\\").contains(c)) return false;
  }
  return true;
}

QByteArray textoCabecalho(const QString& texto) {
  QString t = texto;
  // Breaks and tabs become blanks, so no text can start a new header line.
  t.replace(u'\r', u' ').replace(u'\n', u' ').replace(u'\t', u' ');
  if (asciiImprimivel(t)) return t.toLatin1();
  // Encoded words of at most 75 characters: 45 bytes of UTF-8 each, cut
  // between characters, never inside one.
  QByteArray out;
  QByteArray pedaco;
  // Flushes the pending bytes as one encoded word, folding with CRLF and a blank before every word
  // but the first.
  auto fecha = [&] {
    if (pedaco.isEmpty()) return;
    if (!out.isEmpty()) out += QByteArrayLiteral("\r\n ");
    out += QByteArrayLiteral("=?UTF-8?B?") + pedaco.toBase64() + QByteArrayLiteral("?=");
    pedaco.clear();
  };
  for (qsizetype i = 0; i < t.size(); ++i) {
    // A surrogate pair is taken whole, so toUtf8 never sees half a character. 45 bytes become 60
    // base64 characters plus 12 of wrapper, which is 72 and within 75.
    qsizetype n = (t[i].isHighSurrogate() && i + 1 < t.size()) ? 2 : 1;
    const QByteArray c = t.mid(i, n).toUtf8();
    // Example: with 44 bytes pending, a 3-byte character would make 47, so the word is closed
    // first.
    if (pedaco.size() + c.size() > 45) fecha();
    pedaco += c;
    i += n - 1;
  }
  fecha();
  return out;
}

QByteArray montarMensagem(const Mensagem& m, const QDateTime& data) {
  QByteArray h;
  // Addresses go in unencoded, which is why the caller must have checked them with enderecoValido.
  h += QByteArrayLiteral("From: ") + m.remetente.toUtf8() + kCrlf;
  h += QByteArrayLiteral("To: ") + listaEnderecos(m.destinatarios) + kCrlf;
  h += QByteArrayLiteral("Subject: ") + textoCabecalho(m.assunto) + kCrlf;
  // The offset is in seconds; -10800 gives -180 minutes and "-0300". The C locale keeps day and
  // month names in English.
  const int minutos = data.offsetFromUtc() / 60;
  h += QByteArrayLiteral("Date: ") + QLocale::c().toString(data, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")).toLatin1() +
       QString::asprintf("%c%02d%02d", minutos < 0 ? '-' : '+', qAbs(minutos) / 60, qAbs(minutos) % 60).toLatin1() + kCrlf;
  h += QByteArrayLiteral("Message-ID: <") + m.messageId.toUtf8() + QByteArrayLiteral(">") + kCrlf;
  h += QByteArrayLiteral("MIME-Version: 1.0") + kCrlf;

  const QByteArray tipoTexto = pareceHtml(m.corpo) ? QByteArrayLiteral("text/html") : QByteArrayLiteral("text/plain");
  QString corpo = m.corpo;
  // CRLF is first collapsed to LF so existing pairs are not doubled: "a\r\nb\nc" becomes
  // "a\r\nb\r\nc".
  corpo.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
  const QByteArray parteTexto = QByteArrayLiteral("Content-Type: ") + tipoTexto + QByteArrayLiteral("; charset=UTF-8") +
                                kCrlf + QByteArrayLiteral("Content-Transfer-Encoding: base64") + kCrlf + kCrlf +
                                base64Linhas(corpo.toUtf8());
  // Without attachments, the text part's Content-Type and encoding headers become the message's
  // own.
  if (m.anexos.isEmpty()) return h + parteTexto;

  // Base64 has no "_" and "=" only as padding, so "=_" can never appear in an encoded part and the
  // boundary cannot collide with content.
  const QByteArray fronteira = QByteArrayLiteral("=_morva_") + QUuid::createUuid().toByteArray(QUuid::Id128);
  h += QByteArrayLiteral("Content-Type: multipart/mixed; boundary=\"") + fronteira + QByteArrayLiteral("\"") + kCrlf;
  h += kCrlf + QByteArrayLiteral("This is a multi-part message in MIME format.") + kCrlf;
  h += QByteArrayLiteral("--") + fronteira + kCrlf + parteTexto;
  const QMimeDatabase tipos;
  for (const Anexo& a : m.anexos) {
    const QString nome = nomeSeguro(a.nomeArquivo);
    // The type is chosen by extension only; an unknown or zero-size type falls back to
    // application/octet-stream.
    QByteArray tipo = tipos.mimeTypeForFile(nome, QMimeDatabase::MatchExtension).name().toLatin1();
    if (tipo.isEmpty() || tipo == "application/x-zerosize") tipo = QByteArrayLiteral("application/octet-stream");
    // Short printable-ASCII names go quoted as they are. Any other name goes as encoded words in
    // name= and as an RFC 2231 value in filename*.
    const bool simples = asciiImprimivel(nome) && nome.size() <= 60;
    h += QByteArrayLiteral("--") + fronteira + kCrlf;
    h += QByteArrayLiteral("Content-Type: ") + tipo + QByteArrayLiteral(";") + kCrlf;
    h += QByteArrayLiteral(" name=\"") + (simples ? nome.toLatin1() : textoCabecalho(nome)) + QByteArrayLiteral("\"") + kCrlf;
    h += QByteArrayLiteral("Content-Transfer-Encoding: base64") + kCrlf;
    h += QByteArrayLiteral("Content-Disposition: attachment;") + kCrlf;
    if (simples)
      h += QByteArrayLiteral(" filename=\"") + nome.toLatin1() + QByteArrayLiteral("\"");
    else
      h += QByteArrayLiteral(" filename*=") + parametroEstendido(nome);
    h += kCrlf + kCrlf + base64Linhas(a.conteudo);
  }
  // The closing boundary carries the trailing "--".
  h += QByteArrayLiteral("--") + fronteira + QByteArrayLiteral("--") + kCrlf;
  return h;
}

}  // namespace morva::mailer
