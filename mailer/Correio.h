#pragma once
// Delivers the notification queue (morva.notificacao): each due notification
// in a transaction of its own that locks it (pkg_correio.reservar_notificacao),
// reads it and its attachments, hands the message to the company's SMTP
// server and records the outcome (pkg_correio.registrar_entrega) before
// committing, so the sent flag and the log row go together and two mailers
// never hold the same notification.
//
//   Correio correio(conn, cfg, QStringLiteral("morva-mailer@host:123"));
//   Correio::Resumo r = correio.entregarPendentes();
#include <QSet>
#include <QString>

#include "mailer/Configuracao.h"

namespace morva::db {
class Connection;
}

namespace morva::mailer {

class Correio {
public:
  Correio(db::Connection& conn, Configuracao configuracao, QString executor);

  struct Resumo {
    int enviadas = 0;
    int falhas = 0;
  };

  // One pass over the queue: every notification due now is tried once. A
  // failed one waits for its next attempt (a later pass). Database errors go
  // on as db::DbError; the notification being delivered is then left as it
  // was (its transaction rolled back).
  Resumo entregarPendentes();

private:
  // Reserves and delivers one notification; false when none is due (or the
  // next due one was already tried in this pass).
  bool entregarUma(Resumo& resumo, QSet<qlonglong>& tentadas);

  db::Connection& m_conn;
  Configuracao m_cfg;
  QString m_executor;
};

}  // namespace morva::mailer
