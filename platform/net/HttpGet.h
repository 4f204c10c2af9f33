#pragma once
// One HTTP GET with basic authentication, waited for in place.
//
//   const QByteArray body = morva::net::getWithBasicAuth(url, {user, password});
//
// The call returns the body of a 2xx answer and raises HttpError for
// anything else: an address that is not http(s), a network failure, a
// redirect (never followed: the credentials go to the address asked for and
// nowhere else), a status outside 200..299, or no answer within the timeout.
// While it waits, the events of the thread keep running except user input,
// so no other command of the screen starts meanwhile.
//
// The credentials travel only in the Authorization header of that one
// request. They are never logged and never part of an error text; an
// address's own user-info part is dropped from error texts as well.
#include <QByteArray>
#include <QString>
#include <QUrl>

#include <stdexcept>
#include <string>

namespace morva::net {

struct BasicCredentials {
  QString user;
  QString password;
  // Without a user name no Authorization header is sent.
  bool isEmpty() const { return user.isEmpty(); }
};

class HttpError : public std::runtime_error {
public:
  HttpError(const QString& message, int status = 0);
  // The HTTP status of the answer (0 when there was none).
  int status() const { return m_status; }

private:
  int m_status;
};

inline constexpr int kDefaultTimeoutMs = 30000;

QByteArray getWithBasicAuth(const QUrl& url, const BasicCredentials& credentials,
                            int timeoutMs = kDefaultTimeoutMs);

// The value of the Authorization header for the credentials ("Basic ...").
QByteArray basicAuthorization(const BasicCredentials& credentials);

}  // namespace morva::net
