/*
 * Hands one message to an SMTP server through libcurl's easy interface. enviarSmtp first rejects a
 * bad host, a login without encryption, and an unencrypted server that is not this machine. It
 * then builds an smtp or smtps URL whose path carries the HELO name. A read callback streams the
 * message from a Leitura cursor, and a header callback collects every server reply. After the
 * transfer, the CURLcode, libcurl's error buffer and the reply picked by respostaDecisiva form the
 * ResultadoEnvio.
 */
#include "mailer/EnvioSmtp.h"

#include <QHostAddress>
#include <QSysInfo>
#include <QUrl>

#include <curl/curl.h>

#include <cstring>
#include <memory>

namespace morva::mailer {

namespace {

// A cursor over the message bytes; `dados` must stay alive until curl_easy_perform returns.
struct Leitura {
  const QByteArray* dados;
  qsizetype posicao = 0;
};

// Copies at most tamanho*n bytes per call, and returning 0 ends the upload. Example: a 1000-byte
// message with a 640-byte buffer gives 640, then 360, then 0.
size_t lerMensagem(char* destino, size_t tamanho, size_t n, void* contexto) {
  auto* l = static_cast<Leitura*>(contexto);
  const qsizetype resto = l->dados->size() - l->posicao;
  const qsizetype parte = qMin<qsizetype>(resto, qsizetype(tamanho * n));
  if (parte <= 0) return 0;
  std::memcpy(destino, l->dados->constData() + l->posicao, size_t(parte));
  l->posicao += parte;
  return size_t(parte);
}

// libcurl hands the server's replies to the header callback: they are kept
// for the log.
size_t guardarResposta(char* dados, size_t tamanho, size_t n, void* contexto) {
  const QString linha = QString::fromUtf8(dados, qsizetype(tamanho * n)).trimmed();
  if (!linha.isEmpty()) static_cast<QStringList*>(contexto)->append(linha);
  // libcurl treats a return value other than the bytes received as an error and aborts the
  // transfer, so the full size is returned even for blank lines that were not kept.
  return tamanho * n;
}

// The reply that tells the outcome: the last refusal (4xx, 5xx) of a failed
// transfer, else the last reply before the goodbye (221).
QString respostaDecisiva(const QStringList& respostas, bool falhou) {
  // Scans from the newest reply backwards. On failure, ["250 ok", "550 no user", "221 bye"] gives
  // "550 no user"; on success, ["250 queued", "221 bye"] gives "250 queued".
  for (qsizetype i = respostas.size() - 1; i >= 0; --i) {
    const QString& r = respostas[i];
    if (falhou ? (r.startsWith(u'4') || r.startsWith(u'5')) : !r.startsWith(QStringLiteral("221"))) return r;
  }
  return {};
}

struct LiberaCurl {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct LiberaLista {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

QString nomeModo(Seguranca s) {
  switch (s) {
    case Seguranca::StartTls: return QStringLiteral("STARTTLS");
    case Seguranca::Tls: return QStringLiteral("TLS");
    case Seguranca::Nenhuma: return QStringLiteral("NENHUMA");
  }
  // Reached only for a value outside the three listed modes.
  return {};
}

}  // namespace

// On false, *seguranca is left untouched.
bool lerSeguranca(const QString& texto, Seguranca* seguranca) {
  const QString t = texto.trimmed().toUpper();
  if (t == u"STARTTLS") *seguranca = Seguranca::StartTls;
  else if (t == u"TLS") *seguranca = Seguranca::Tls;
  else if (t == u"NENHUMA") *seguranca = Seguranca::Nenhuma;
  else return false;
  return true;
}

ResultadoEnvio enviarSmtp(const ServidorSmtp& servidor, const QString& remetente,
                          const QStringList& destinatarios, const QByteArray& mensagem) {
  ResultadoEnvio r;
  // The label used in every error and log line, e.g. "mail.acme.com.br:587 (STARTTLS)".
  r.servidor = servidor.host + u':' + QString::number(servidor.porta) + QStringLiteral(" (") +
               nomeModo(servidor.seguranca) + u')';

  // The host as a URL host only: a name or an address, nothing that could add
  // a path, credentials or another scheme.
  QUrl url;
  // smtps means TLS from the first byte. StartTls and Nenhuma both use smtp and differ only in
  // CURLOPT_USE_SSL below.
  url.setScheme(servidor.seguranca == Seguranca::Tls ? QStringLiteral("smtps") : QStringLiteral("smtp"));
  url.setHost(servidor.host.trimmed(), QUrl::StrictMode);
  url.setPort(servidor.porta);
  QString helo = QSysInfo::machineHostName();
  if (helo.isEmpty() || !QUrl::fromUserInput(helo).isValid()) helo = QStringLiteral("localhost");
  // libcurl takes the path of an SMTP URL as the name it presents in EHLO/HELO. This machine's
  // name is used, or "localhost" when it is empty or unusable, and it is percent-encoded so it
  // stays a single path segment.
  url.setPath(u'/' + QString::fromLatin1(QUrl::toPercentEncoding(helo)), QUrl::StrictMode);
  if (servidor.host.trimmed().isEmpty() || !url.isValid() || url.host().isEmpty()) {
    r.erro = QStringLiteral("Servidor SMTP inválido: ") + servidor.host;
    return r;
  }
  if (servidor.seguranca == Seguranca::Nenhuma && !servidor.usuario.isEmpty()) {
    r.erro = QStringLiteral("A senha SMTP não é enviada sem criptografia: use STARTTLS ou TLS para ") + r.servidor;
    return r;
  }
  if (servidor.seguranca == Seguranca::Nenhuma) {
    // Without encryption the message crosses no network: the server must be
    // this machine.
    const QHostAddress endereco(url.host());
    // Only the literal name "localhost" or a loopback address literal (127.x.x.x, ::1) passes. Any
    // other name gives a null QHostAddress and is refused, even if it would resolve locally.
    const bool local = url.host().compare(u"localhost", Qt::CaseInsensitive) == 0 ||
                       (!endereco.isNull() && endereco.isLoopback());
    if (!local) {
      r.erro = QStringLiteral("Sem criptografia só se entrega a um servidor desta máquina: ") + r.servidor;
      return r;
    }
  }

  // The server's replies; made before the handle, whose clean-up may still
  // hear the goodbye.
  QStringList respostas;
  std::unique_ptr<CURL, LiberaCurl> curl(curl_easy_init());
  if (!curl) {
    r.erro = QStringLiteral("libcurl não iniciou.");
    return r;
  }
  CURL* c = curl.get();
  const QByteArray urlTexto = url.toEncoded();
  // Zeroed so that an untouched buffer reads as an empty detail.
  char erroCurl[CURL_ERROR_SIZE] = {};
  const QByteArray de = '<' + remetente.toUtf8() + '>';
  std::unique_ptr<curl_slist, LiberaLista> rcpt;
  for (const QString& d : destinatarios) {
    const QByteArray a = '<' + d.toUtf8() + '>';
    // On failure libcurl returns NULL and leaves the old list intact, still owned by rcpt and
    // freed on return.
    curl_slist* nova = curl_slist_append(rcpt.get(), a.constData());
    if (!nova) {
      r.erro = QStringLiteral("Sem memória para os destinatários.");
      return r;
    }
    // The returned pointer heads the same list, so ownership is released before reset; reset alone
    // would free the list just extended.
    rcpt.release();
    rcpt.reset(nova);
  }
  Leitura leitura{&mensagem};
  const QByteArray usuario = servidor.usuario.toUtf8();
  const QByteArray senha = servidor.senha.toUtf8();
  const QByteArray arquivoCa = servidor.arquivoCa.toLocal8Bit();

  curl_easy_setopt(c, CURLOPT_URL, urlTexto.constData());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erroCurl);
  // The connect timeout is clamped to 1..60 s and the total to at least 1 s. Example: 0 gives 1
  // and 1; 120 gives 60 and 120.
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(qMax(1, qMin(servidor.tempoLimiteS, 60))));
  curl_easy_setopt(c, CURLOPT_TIMEOUT, long(qMax(1, servidor.tempoLimiteS)));
  // CURLUSESSL_ALL makes the transfer fail rather than go on in clear text when STARTTLS cannot be
  // set up.
  curl_easy_setopt(c, CURLOPT_USE_SSL, long(servidor.seguranca == Seguranca::Nenhuma ? CURLUSESSL_NONE : CURLUSESSL_ALL));
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!arquivoCa.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, arquivoCa.constData());
  // Credentials are set only when a login is configured; the byte arrays above stay alive until
  // the transfer ends.
  if (!usuario.isEmpty()) {
    curl_easy_setopt(c, CURLOPT_USERNAME, usuario.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, senha.constData());
  }
  curl_easy_setopt(c, CURLOPT_MAIL_FROM, de.constData());
  curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt.get());
  curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(c, CURLOPT_READFUNCTION, lerMensagem);
  curl_easy_setopt(c, CURLOPT_READDATA, &leitura);
  curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, guardarResposta);
  curl_easy_setopt(c, CURLOPT_HEADERDATA, &respostas);

  const CURLcode res = curl_easy_perform(c);
  r.resposta = respostaDecisiva(respostas, res != CURLE_OK);
  if (res == CURLE_OK) {
    r.ok = true;
    return r;
  }
  // The error reads "<libcurl message>: <detail> (<decisive reply>) [<server label>]", and each
  // optional part is left out when empty.
  r.erro = QString::fromUtf8(curl_easy_strerror(res));
  const QString detalhe = QString::fromUtf8(erroCurl).trimmed();
  if (!detalhe.isEmpty()) r.erro += QStringLiteral(": ") + detalhe;
  if (!r.resposta.isEmpty()) r.erro += QStringLiteral(" (") + r.resposta + u')';
  r.erro += QStringLiteral(" [") + r.servidor + u']';
  return r;
}

}  // namespace morva::mailer
