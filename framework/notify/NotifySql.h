#pragma once
// The statements of the notification composer (TF_Notify), one function per
// query. The composer makes its queries from them with sessionQuery and binds
// the parameters named here with db::bindValues.
#include <QString>
#include <QStringList>

namespace morva::framework::notify {

// `qryDestinatario`: the shape of the in-memory recipient list (SELECIONADO,
// ID_ENTIDADE, CODIGO_CLIENTE, RAZAO_SOCIAL, EMAIL); it reads no row, the
// composer appends one per recipient.
QStringList sqlDestinatario();

// `qryRemetente`: the senders offered, REMETENTE_DEFAULT in ORDEM: first the
// default sender of the notification process :ID_PROCESSO, then the addresses
// of the employee whose user name is :USUARIO (blanks around ignored).
QStringList sqlRemetente();

// `qryEntidade`: the commercial entity :id_entidade (CODIGO_ENTIDADE, NOME)
// once per address it has (EMAIL, TIPO_MAIL, a missing type read as "PE"), in
// the order the addresses were stored; one row with a null EMAIL when it has
// none.
QStringList sqlEntidade();

// `qryInserirNotificacoes`: one notification in the mail queue, not sent yet
// (ENVIADO = 0), created now by the session's user. Parameters:
// :ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, :TIPO, :REMETENTE, :DESTINATARIO,
// :ASSUNTO, :MENSAGEM, :TABELA, :CHAVE, :CODIGO_EMPRESA.
QStringList sqlInserirNotificacao();

// `qryInserirAnexoNotificacao`: one attachment of the notification
// :ID_NOTIFICACAO, :ANEXO (the file's content; an empty file is stored as an
// empty value, never as NULL) under :NOME_ARQUIVO.
QStringList sqlInserirAnexoNotificacao();

// `qryLocalizaEmailEntidade`: a row when the entity :ID_ENTIDADE already has
// the address :EMAIL (letter case ignored) of the type :TIPO_EMAIL.
QStringList sqlLocalizaEmailEntidade();

// `qryInserirEmailEntidade`: a new address :EMAIL of the type :TIPO_MAIL for
// the entity :ID_ENTIDADE.
QStringList sqlInserirEmailEntidade();

// The address picker of the recipient row: the addresses ("Email", "Tipo de
// Email" in words) of the entity whose code is `codigoEntidade`, all but those
// of the type `tipoExcluido`. The lookup search takes SQL text: the code is a
// number and the type one of the composer's own codes, written into the text.
QString sqlEmailsEntidade(qlonglong codigoEntidade, const QString& tipoExcluido);

// The subject picker: the automatic texts ("Código", "Assunto", "Mensagem")
// of the notification process `idProcesso`, written into the text.
QString sqlAutoTextos(int idProcesso);

}  // namespace morva::framework::notify
