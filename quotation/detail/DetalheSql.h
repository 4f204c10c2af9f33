#pragma once
// The statements of the quotation detail (TF_CotacaoCompraDetalhe), one
// function per query or update set, each written as one raw string literal.
// Every value reaches the server as a bound parameter (db::bindValues); no
// text is spliced into a statement. Queries on them are made by
// morva::sessionQuery.
#include <QStringList>

namespace morva::quotation::detalhe {

// `Q_Fornecedor` (one copy per slot): the participant in slot :ordem of the
// process :ano_processo / :numero_processo, with its currency, payment
// condition, supplier name, seller, credits, sending format, place and
// `homologacao_brc`, the supplier's BRC approval in force (0: none).
QStringList sqlFornecedor();
// Every participant of the process in slot order (the columns of `Q_Fornecedor`),
// read once to fill all the slots.
QStringList sqlFornecedores();
// `Upd_Fornecedor`: modify, insert and delete of a participant.
QStringList sqlFornecedorModify();
QStringList sqlFornecedorInsert();
QStringList sqlFornecedorDelete();
// `Q_PrazoPagamento` (one copy per slot): payment conditions of the supplier
// :codigo_fornecedor or of every supplier, by description.
QStringList sqlPrazoPagamento();
// The payment conditions of every participant of the process at once: the
// columns of `Q_PrazoPagamento` and `codigo_participante`, by participant and
// description.
QStringList sqlPrazosParticipantes();
// The payment condition :id_condicao_pagamento_compra when it is the supplier
// :codigo_fornecedor's or every supplier's (its description and discount).
QStringList sqlCondicaoDoFornecedor();
// The currency :codigo_moeda (description, symbol); the currency lookup.
QStringList sqlMoeda();
QStringList sqlMoedas();
// The participants' currencies (code, description) of the process without an
// index value up to :data_base.
QStringList sqlMoedasSemIndice();
// A participant's attachment: stores (:anexo, :nome_anexo; both null removes
// it) and reads it.
QStringList sqlAnexoGrava();
QStringList sqlAnexoLe();
// Rewrites the purchase orders of the process after a participant's lead time
// or payment condition changed.
QStringList sqlAlterarOrdemCompra();
// `Q_TotalFornecedores`: `total`, the highest slot of the process's participants
// (their count when the slots are 1..N, as the database keeps them): the
// columns to build, so that no participant is left off the screen.
QStringList sqlTotalFornecedores();
// `Q_Parametros`: the purchasing parameters of the company :codigo_empresa
// (with the comparison switches and the server's date, `data_atual`).
QStringList sqlParametros();
// `Q_ExisteVencedor`: a row when a proposal row of :id_cotacao_compra won.
QStringList sqlExisteVencedor();
// `Q_ExisteOrdemCompra`: the process's purchase orders (`ordem_compra`, year "/" number).
QStringList sqlExisteOrdemCompra();
// `Q_Dados_Empresa`: company, buyer and message templates of :codigo_empresa.
QStringList sqlDadosEmpresa();
// `Q_InsereFornecedor`: adds the participant (carrying over a still-valid
// earlier proposal and a valid contract) in the slot the database gives it
// under the process's lock; returns `inserido`, the contract item
// `id_contrato_fornecedor_item` found for the material and the slot `ordem`.
QStringList sqlInsereFornecedor();
// `Q_GeraCotacao`: the new participant's proposal rows.
QStringList sqlGeraCotacao();
// `Q_VerificaSolicitacao`: a row when more than one request of the process
// asks for :codigo_material.
QStringList sqlVerificaSolicitacao();
// The requests of the process for a material, for the lookup search
// ("Número", "Data", "Quantidade").
QStringList sqlSolicitacoesMaterial();
// Frees one request (:ano_solicitacao / :numero_solicitacao) of the process.
QStringList sqlLiberaSolicitacao();
// Frees every request of the process for :codigo_material.
QStringList sqlLiberaSolicitacoesMaterial();
// Deletes the proposal rows of :codigo_material of every participant of :id_cotacao_compra.
QStringList sqlExcluiPropostasMaterial();
// The material's proposal rows follow the requests left (quantities of open participants).
QStringList sqlAtualizaQuantidadeMaterial();
// Stores the total of every participant of :id_cotacao_compra.
QStringList sqlAtualizaTotaisFornecedores();
// Renumbers the slots of :id_cotacao_compra after a removal.
QStringList sqlReorganizaOrdem();
// `Q_FornecedorHomologBRC`: the supplier's approvals, newest DATA_FINAL first.
QStringList sqlFornecedorHomologBRC();
// `Q_TipoMaterialHomologBRC`: the approval's supplier and its approval for a BRC material type.
QStringList sqlTipoMaterialHomologBRC();
// PERMITE_PRORROGAR_ENTR_VENC of the connected user (no row: none).
QStringList sqlPermiteAlterar();
// The requester of a material of the process ("code - name"), for the hint.
QStringList sqlSolicitante();
// Delivery places for the lookup search ("Código", "Descrição").
QStringList sqlLocaisEntrega();

// Proposal entry.
// `Q_ValorIndice`: the factor (`fator`) that turns an amount in :codigo_moeda into
// the compared amount: 1 when :converter is "N", else the index value on :data_base.
QStringList sqlValorIndice();
// A row when :unidade is a conversion unit of :codigo_material.
QStringList sqlConversaoUnidade();
// The participant :id_cotacao_compra_fornecedor's total (`valor_total`): its stored
// item totals with the freight, surcharge and discount given (kinds "P" or "V").
QStringList sqlTotalParticipante();
// The participant's closed flag as stored and its count of priced proposal rows.
QStringList sqlSituacaoParticipante();
// :quantidade of :codigo_material in :unidade as stock units, 2 decimals.
QStringList sqlQuantidadeEstoque();
// Clears the quantity justification of a participant's proposal row.
QStringList sqlLimpaJustificativaQuantidade();
// The suppliers of the list :fornecedores (text "{1,2,...}") whose proposal
// rows of :codigo_material carry a contract item of a contract of
// :codigo_empresa, in any quotation.
QStringList sqlItemDeContrato();

// Winners.
// Determines the winners of :id_cotacao_compra (:data_base, :converter).
QStringList sqlApurarVencedor();
// Leaves no winner in :id_cotacao_compra.
QStringList sqlCancelarApuracaoVencedor();
// Every proposal row's winner mark of the quotation :id_cotacao_compra, with
// its material and slot.
QStringList sqlMarcasVencedor();
// The company's minimum of participants (`quantidade_participante`) for the
// band holding the largest participant total of :id_cotacao_compra, and how
// many participants have a total (`com_valor`); no row when no band applies.
QStringList sqlMinimoParticipantes();
// Generates the purchase orders of :ano_processo / :numero_processo from its winners.
QStringList sqlGerarOrdemCompra();

}  // namespace morva::quotation::detalhe
