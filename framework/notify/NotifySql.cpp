/*
 * Each statement of the notification composer is written as a raw-string literal and split into
 * lines by sqlLines. The composer binds the named parameters of most of them. The two picker
 * statements are instead joined into one text, with their values written in by QString::arg.
 */
#include "framework/notify/NotifySql.h"

#include "platform/db/SqlText.h"

namespace morva::framework::notify {

using db::sqlLines;

QStringList sqlDestinatario() {
  // EMAIL as a long text: a recipient may have several addresses, joined by ";".
  return sqlLines(uR"(
SELECT 0 SELECIONADO,
       E.ID_ENTIDADE,
       E.CODIGO_ENTIDADE CODIGO_CLIENTE,
       E.NOME RAZAO_SOCIAL,
       CAST(E.E_MAIL AS varchar(4000)) EMAIL
  FROM MORVA_VEN.ENTIDADE E
 WHERE 1 = 2
)");
}

// ORDEM puts the process's default sender before the user's own addresses, and ORDER BY 2, 1 then
// sorts each group by address.
QStringList sqlRemetente() {
  return sqlLines(uR"(
SELECT PN.REMETENTE_DEFAULT, 1 ORDEM
  FROM MORVA.PROCESSO_NOTIFICACAO PN
 WHERE PN.ID_PROCESSO_NOTIFICACAO = :ID_PROCESSO
UNION ALL
SELECT EE.EMAIL REMETENTE_DEFAULT, 2 ORDEM
  FROM MORVA_VEN.ENTIDADE_EMAIL EE
  JOIN MORVA_RH.FUNCIONARIO F ON F.ID_ENTIDADE = EE.ID_ENTIDADE
 WHERE TRIM(F.USERNAME) = TRIM(:USUARIO)
 ORDER BY 2, 1
)");
}

// The LEFT JOIN keeps the entity when it has no address rows, so the composer still lists it as a
// recipient with an empty e-mail.
QStringList sqlEntidade() {
  return sqlLines(uR"(
SELECT E.CODIGO_ENTIDADE, E.NOME, EM.EMAIL,
       COALESCE(EM.TIPO_MAIL, 'PE') TIPO_MAIL
  FROM MORVA_VEN.ENTIDADE E
  LEFT JOIN MORVA_VEN.ENTIDADE_EMAIL EM ON EM.ID_ENTIDADE = E.ID_ENTIDADE
 WHERE E.ID_ENTIDADE = :id_entidade
 ORDER BY EM.ID_ENTIDADE_EMAIL
)");
}

// The creation time and user come from the server, not from parameters, and ENVIADO always starts
// at 0.
QStringList sqlInserirNotificacao() {
  return sqlLines(uR"(
INSERT INTO MORVA.NOTIFICACAO
  (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, TIPO,
   REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)
VALUES
  (:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, LOCALTIMESTAMP(0), TRIM(UPPER(SESSION_USER)), :TIPO,
   :REMETENTE, :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, :TABELA, :CHAVE, :CODIGO_EMPRESA)
)");
}

// The attachment's own id comes from a sequence inside the statement, so only three values are
// bound.
QStringList sqlInserirAnexoNotificacao() {
  return sqlLines(uR"(
INSERT INTO MORVA.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO)
VALUES (nextval('morva.sq_notificacao_anexo'), :ID_NOTIFICACAO,
        COALESCE(:ANEXO, CAST('' AS bytea)), :NOME_ARQUIVO)
)");
}

// Letter case is ignored only for EMAIL; entity and type must match exactly.
QStringList sqlLocalizaEmailEntidade() {
  return sqlLines(uR"(
SELECT 1
  FROM MORVA_VEN.ENTIDADE_EMAIL
 WHERE ID_ENTIDADE = :ID_ENTIDADE
   AND TIPO_MAIL = :TIPO_EMAIL
   AND LOWER(EMAIL) = LOWER(:EMAIL)
)");
}

QStringList sqlInserirEmailEntidade() {
  return sqlLines(uR"(
INSERT INTO MORVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)
VALUES (nextval('morva_ven.sq_entidade_email'), :ID_ENTIDADE, :TIPO_MAIL, :EMAIL)
)");
}

// The raw text is joined into one string before arg. %1 takes the code as a bare number and %2
// sits inside quotes as a literal, so 42 and "FI" give CODIGO_ENTIDADE = 42 and <> 'FI'. A missing
// type counts as 'PE' both in the filter and in the label.
QString sqlEmailsEntidade(qlonglong codigoEntidade, const QString& tipoExcluido) {
  return sqlLines(uR"(
SELECT EM.EMAIL "Email",
       CASE COALESCE(EM.TIPO_MAIL, 'PE')
         WHEN 'FI' THEN 'Financeiro'
         WHEN 'FA' THEN 'Faturamento'
         WHEN 'CO' THEN 'Comercial'
         WHEN 'EX' THEN 'Exportação'
         WHEN 'PE' THEN 'Pessoal'
         WHEN 'CP' THEN 'Compras'
         ELSE 'Transferencia de Arquivos'
       END "Tipo de Email"
  FROM MORVA_VEN.ENTIDADE_EMAIL EM
  JOIN MORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = EM.ID_ENTIDADE
 WHERE E.CODIGO_ENTIDADE = %1
   AND COALESCE(EM.TIPO_MAIL, 'PE') <> '%2'
)")
      .join(u'\n')
      .arg(codigoEntidade)
      .arg(tipoExcluido);
}

// %1 takes the process id as a bare number.
QString sqlAutoTextos(int idProcesso) {
  return sqlLines(uR"(
SELECT AT.ID_AUTO_TEXTO "Código", AT.ASSUNTO "Assunto", AT.MENSAGEM "Mensagem"
  FROM MORVA.AUTO_TEXTO AT
 WHERE AT.ID_PROCESSO_NOTIFICACAO = %1
)")
      .join(u'\n')
      .arg(idProcesso);
}

}  // namespace morva::framework::notify
