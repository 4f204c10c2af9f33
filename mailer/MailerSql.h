#pragma once
// The statements of the mail companion (morva-mailer), one function per
// statement, written as raw string literals. Every value reaches the server as
// a bound parameter; the queue is changed only through pkg_correio's routines
// (db/routines/63_correio.sql).
#include <QStringList>

namespace morva::mailer::sql {

// The next due notification, locked until the transaction ends (NULL when
// none is due): :max_tentativas attempts at most. Column ID_NOTIFICACAO.
QStringList sqlReservarNotificacao();
// The notification :id_notificacao with its company's SMTP settings: sender,
// recipients, subject, message, attempts so far, and the server's host, port,
// security mode, login and default sender.
QStringList sqlNotificacao();
// The attachments of :id_notificacao in the order they were queued: file name
// and bytes.
QStringList sqlAnexos();
// Records one attempt at :id_notificacao (:erro NULL when the server took the
// message): the sent flag or the last error and next attempt, plus a log row.
QStringList sqlRegistrarEntrega();

}  // namespace morva::mailer::sql
