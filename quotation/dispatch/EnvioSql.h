#pragma once
// The statements of the purchase-order dispatch, one function per query. The
// dialog makes its queries from them (on the session, or on the attachments
// connection for qryAnexos) and binds the parameters named here with
// db::bindValues.
#include <QStringList>

namespace morva::quotation::envio {

// `Q_Fornecedor`: one row per approved order of the process :ano_processo /
// :numero_processo, in order number: the supplier, its format of dispatch
// ("Impresso", "E-mail", "Web" from its participation, or "Impresso" / "E-Mail"
// from the supplier's own preference), ENVIAR_ORDEM 1 unless the order was
// sent already, the order's keys and ORDEM_COMPRA_FORNECEDOR (year/number).
QStringList sqlFornecedor();

// The company's purchasing parameters the dispatch reads (:codigo_empresa):
// TAMANHO_MAXIMO_ANEXO (megabytes), ID_AUTO_TEXTO_ORDEM_COMPRA,
// IMPRIME_PRAZO_PGTO_OC. No row when the company has no parameters.
QStringList sqlParametros();

// `qryAnexos` (attachments connection): the files marked for the supplier
// (ENVIAR_FORNECEDOR = 1) of the requests bound to the process
// :ano_processo / :numero_processo, with their content.
QStringList sqlAnexos();

// `qryDadosEmail`: what the e-mail of the order :ano_ordem_compra /
// :numero_ordem_compra of the supplier entity :id_entidade in company
// :codigo_empresa needs: the notification key ID_ORDEM_COMPRA (year digits
// followed by number digits), the company's order auto-text (ASSUNTO,
// MENSAGEM) and its notification process with REMETENTE_DEFAULT, the
// supplier's RAZAO_SOCIAL, CGC and ID_ENTIDADE, the company's data and
// TAMANHO_MAXIMO_ANEXO. No row unless the auto-text belongs to process 2.
QStringList sqlDadosEmail();

// The purchasing addresses ('CP') of the entity :id_entidade joined by ";"
// in the order they were stored (DESTINATARIO; null when there is none).
QStringList sqlDestinatarios();

// Marks the order :ano_ordem_compra / :numero_ordem_compra sent today; only
// an order still approved is marked (the rows changed tell).
QStringList sqlMarcaEnviada();

// Locks the order's row for the command that sends it (an approved order only).
QStringList sqlTravaOrdem();

// `Q_Relatorio`: one row per approved item of the approved orders of year
// :ano listed under the key :chave of MORVA.CLAUSULA_IN (only the order
// :numero unless it is 0), ordered by order and material, with the order,
// supplier, company, delivery, currency, totals and approval columns the
// purchase-order document prints.
QStringList sqlRelatorio();

// The instalments of the supplier :codigo_fornecedor in the process
// :ano_processo / :numero_processo, ordered by days (DATA_VENCIMENTO, DIAS,
// VALOR_PARCELA).
QStringList sqlParcelas();

// The requests behind the items of a process's orders: every request of the
// process :ano_processo / :numero_processo with its CODIGO_MATERIAL and
// ORDEM_COMPRA (the order it went to, 0 before the orders), the cost object,
// the account label value (ledger account or commitment), the requester and
// the approver; by material and request. An item shows the rows of its
// material whose ORDEM_COMPRA is its order or 0.
QStringList sqlSolicitacoesProcesso();

// The supply conditions printed under the order :ano_ordem_compra /
// :numero_ordem_compra: the special ones of its items' families and groups,
// or, when there are none, the general ones of its company (TEXTO: code " - "
// description, first 255 characters).
QStringList sqlCondicoesFornecimento();

}  // namespace morva::quotation::envio
