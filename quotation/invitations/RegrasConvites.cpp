/*
 * Maps a sending format, the automatic texts and one recipient's values to what the invitation
 * controls show and send. Each function keeps no state and reads only its arguments, so they can
 * be called in any order.
 */
#include "quotation/invitations/RegrasConvites.h"

#include <QCoreApplication>

namespace morva::quotation::convites {

// All texts are translated under the "TF_CotacaoCompraDetalhe" context. Printed keeps the
// payment-condition button and hides the attachment combo, e-mail shows both, and web hides both.
Aparencia aparencia(FormatoEnvio formato) {
  switch (formato) {
    case FormatoEnvio::Impresso:
      return {QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Imprimir Proposta"),
              QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Imprimir a Proposta Compra"), Glifo::Fax, true,
              false};
    case FormatoEnvio::Email:
      return {QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Enviar Proposta"),
              QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Enviar por E-mail a Proposta Compra"),
              Glifo::Email, true, true};
    case FormatoEnvio::Web:
      return {QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Enviar Convite"),
              QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Enviar Convite por E-mail da Proposta Compra"),
              Glifo::Web, false, false};
  }
  // Reached only for a value outside the three formats. The default Aparencia comes back with
  // empty texts.
  return {};
}

QString nomeAnexo(bool planilha) { return planilha ? QStringLiteral("COTACAO.XLSX") : QStringLiteral("COTACAO.PDF"); }

bool convidaNoEnvioGeral(bool temRegistro, FormatoEnvio formato, bool encerrada) {
  // Printed slots are never invited. A slot with no record or a closed proposal isn't invited
  // either, whatever its format.
  return temRegistro && !encerrada && (formato == FormatoEnvio::Email || formato == FormatoEnvio::Web);
}

TextoInicial textoInicial(const AutoTextos& t) {
  // The web process texts win: with utilizaProcessoWeb 1 the quotation's are not looked at. A null
  // idAutoTextoCotacao converts to 0, so the composer keeps its own.
  if (t.utilizaProcessoWeb == 1) return {true, t.assuntoProcessoWeb, t.mensagemProcessoWeb};
  if (t.idAutoTextoCotacao.toDouble() > 0) return {true, t.assuntoCotacao, t.mensagemCotacao};
  return {};
}

TEntidade destinatario(const QVariant& idEntidade, const ValoresConvite& v) {
  TEntidade e(idEntidade);
  e.adicionarTag(QStringLiteral("<NUMERO_PROCESSO>"), v.numeroProcesso);
  e.adicionarTag(QStringLiteral("<NUMERO_ORDEM_COMPRA>"), v.numeroOrdemCompra);
  e.adicionarTag(QStringLiteral("<NOME_COMPRADOR>"), v.nomeComprador);
  e.adicionarTag(QStringLiteral("<E_MAIL_COMPRADOR>"), v.emailComprador);
  e.adicionarTag(QStringLiteral("<RAZAO_SOCIAL_EMPRESA>"), v.razaoSocialEmpresa);
  e.adicionarTag(QStringLiteral("<ENDERECO_EMPRESA>"), v.enderecoEmpresa);
  e.adicionarTag(QStringLiteral("<FONE_EMPRESA>"), v.foneEmpresa);
  e.adicionarTag(QStringLiteral("<RAZAO_SOCIAL_FORNECEDOR>"), v.razaoSocialFornecedor);
  e.adicionarTag(QStringLiteral("<NOME_VENDEDOR>"), v.nomeVendedor);
  e.adicionarTag(QStringLiteral("<LINK_COTACAO>"), v.linkCotacao);
  // Without comAnexo the tag list ends at the link.
  if (v.comAnexo) e.adicionarTag(QStringLiteral("<LISTA_ANEXO>"), v.anexo);
  return e;
}

}  // namespace morva::quotation::convites
