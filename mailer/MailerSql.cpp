/*
 * Each function returns one statement's text, split by sqlLines, with :name placeholders that
 * callers fill through bindValues.
 */
#include "mailer/MailerSql.h"

#include "platform/db/SqlText.h"

namespace morva::mailer::sql {

using db::sqlLines;

QStringList sqlReservarNotificacao() {
  return sqlLines(uR"(
SELECT pkg_correio.reservar_notificacao(:max_tentativas) ID_NOTIFICACAO
)");
}

QStringList sqlNotificacao() {
  return sqlLines(uR"(
SELECT N.ID_NOTIFICACAO, N.CODIGO_EMPRESA, N.REMETENTE, N.DESTINATARIO, N.ASSUNTO, N.MENSAGEM,
       N.TENTATIVAS, C.SERVIDOR_SMTP, C.PORTA, C.SEGURANCA, C.USUARIO,
       C.REMETENTE REMETENTE_EMPRESA
  FROM MORVA.NOTIFICACAO N
  JOIN MORVA.CORREIO_EMPRESA C ON C.CODIGO_EMPRESA = N.CODIGO_EMPRESA
 WHERE N.ID_NOTIFICACAO = :id_notificacao
)");
}

QStringList sqlAnexos() {
  return sqlLines(uR"(
SELECT A.NOME_ARQUIVO, A.ANEXO
  FROM MORVA.NOTIFICACAO_ANEXO A
 WHERE A.ID_NOTIFICACAO = :id_notificacao
 ORDER BY A.ID_NOTIFICACAO_ANEXO
)");
}

QStringList sqlRegistrarEntrega() {
  return sqlLines(uR"(
CALL pkg_correio.registrar_entrega(:id_notificacao, :erro, :servidor, :resposta,
                                   :atraso_inicial, :atraso_maximo, :executor)
)");
}

}  // namespace morva::mailer::sql
