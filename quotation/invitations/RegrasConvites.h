#pragma once
// The decisions of the invitations, as plain functions: how a slot's send
// button looks for each sending format, the attachment's file name, which
// participants "Enviar Convites" invites, which automatic text fills the
// composer, and the tags of one recipient.
//
//   const auto a = convites::aparencia(FormatoEnvio::Email);   // "Enviar Proposta", mail glyph ...
#include <QString>
#include <QVariant>

#include "framework/notify/Notificacoes.h"
#include "quotation/records/QuotationRecords.h"

namespace morva::quotation::convites {

enum class Glifo { Fax, Email, Web };

// What the send button of a slot shows for a format, and which of the slot's
// controls stay visible.
struct Aparencia {
  QString legenda;
  QString dica;
  Glifo glifo = Glifo::Fax;
  bool cadastroPrazoVisivel = true;   // the payment-condition register button
  bool formatoAnexoVisivel = false;   // the attachment format combo ("PDF" / "Excel")
};
Aparencia aparencia(FormatoEnvio formato);

// The file name of the e-mailed proposal: "COTACAO.PDF", or "COTACAO.XLSX"
// for the spreadsheet (an Open XML workbook: the extension says what it is,
// so spreadsheet programs open it without asking).
QString nomeAnexo(bool planilha);

// "Enviar Convites" invites a slot whose participant has a record, whose
// format is e-mail or web and whose proposal is open.
bool convidaNoEnvioGeral(bool temRegistro, FormatoEnvio formato, bool encerrada);

// The subject and message the composer starts with. `preenche` false: the
// composer's own (empty) ones stay.
struct TextoInicial {
  bool preenche = false;
  QVariant assunto;
  QVariant mensagem;
};
struct AutoTextos {
  int utilizaProcessoWeb = 0;
  QVariant idAutoTextoCotacao;
  QVariant assuntoCotacao, mensagemCotacao;
  QVariant assuntoProcessoWeb, mensagemProcessoWeb;
};
TextoInicial textoInicial(const AutoTextos& t);

// The values of one recipient's tags.
struct ValoresConvite {
  QString numeroProcesso;        // year "/" number
  QString numeroOrdemCompra;
  QVariant nomeComprador, emailComprador, razaoSocialEmpresa, enderecoEmpresa, foneEmpresa;
  QVariant razaoSocialFornecedor, nomeVendedor;
  QString linkCotacao;
  QString anexo;                 // e-mail format only: the attachment's file name
  bool comAnexo = false;         // whether "<LISTA_ANEXO>" is one of the tags
};
// The recipient (its entity id) with its tags, in the order of the table of tags.
TEntidade destinatario(const QVariant& idEntidade, const ValoresConvite& v);

}  // namespace morva::quotation::convites
