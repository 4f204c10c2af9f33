/*
 * Performs one blocking GET. It validates the address, builds a request with redirects and caching
 * off, and waits in a local event loop for the reply. Every failure becomes an HttpError. The body
 * size is checked both while downloading and after reading.
 */
#include "platform/net/HttpGet.h"

#include <QAuthenticator>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <memory>

namespace morva::net {

namespace {

// Answers larger than this are refused rather than held in memory.
constexpr qint64 kMaxBody = 4 * 1024 * 1024;

// Every error text shows the address through this, without its user-info part.
QString shown(const QUrl& url) { return url.toDisplayString(QUrl::RemoveUserInfo); }

}  // namespace

HttpError::HttpError(const QString& message, int status)
    : std::runtime_error(message.toStdString()), m_status(status) {}

// Joins user and password with ':' in UTF-8 and Base64-encodes the pair after "Basic ".
QByteArray basicAuthorization(const BasicCredentials& credentials) {
  const QByteArray pair = credentials.user.toUtf8() + ':' + credentials.password.toUtf8();
  return QByteArrayLiteral("Basic ") + pair.toBase64();
}

QByteArray getWithBasicAuth(const QUrl& url, const BasicCredentials& credentials, int timeoutMs) {
  const QString scheme = url.scheme().toLower();
  // The scheme is compared lowercased, so "HTTPS" passes.
  if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
    throw HttpError(QStringLiteral("HTTP: invalid address \"%1\"").arg(shown(url)));

  QUrl target = url;
  // Credentials go in the header only, never in the address.
  target.setUserInfo(QString());

  QNetworkRequest request(target);
  // A 3xx answer is returned unfollowed and fails the 2xx check below.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
  // Zero or a negative timeout means kDefaultTimeoutMs.
  request.setTransferTimeout(timeoutMs > 0 ? timeoutMs : kDefaultTimeoutMs);
  if (!credentials.isEmpty()) request.setRawHeader("Authorization", basicAuthorization(credentials));

  QNetworkAccessManager manager;
  // A 401 is an answer like any other: no credentials are asked for or cached.
  QObject::connect(&manager, &QNetworkAccessManager::authenticationRequired, &manager,
                   [](QNetworkReply*, QAuthenticator*) {});
  // Because it is declared after the manager, the reply is destroyed first on both return and
  // throw.
  std::unique_ptr<QNetworkReply> reply(manager.get(request));
  if (!reply->isFinished()) {
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64) {
      // The abort ends the reply with an error, which the check below throws.
      if (received > kMaxBody) reply->abort();
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }

  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (reply->error() != QNetworkReply::NoError) {
    QString why = reply->errorString();
    // Qt's texts name the address; make sure it is shown without user info.
    why.replace(url.toString(), shown(url));
    throw HttpError(QStringLiteral("HTTP GET %1 failed: %2").arg(shown(url), why), status);
  }
  if (status < 200 || status > 299)
    throw HttpError(QStringLiteral("HTTP GET %1 answered with status %2").arg(shown(url)).arg(status), status);
  const QByteArray body = reply->readAll();
  // Catches an oversized body that finished before any progress check.
  if (body.size() > kMaxBody) throw HttpError(QStringLiteral("HTTP GET %1: answer too large").arg(shown(url)), status);
  return body;
}

}  // namespace morva::net
