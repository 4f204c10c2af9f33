#pragma once
// The statements of the purchase-process browser (TF_CotacaoCompra), one
// function per query or update-set statement. Every value reaches the server
// as a bound parameter; the browser makes its queries with sessionQuery.
// Each statement carries the quotation screens' program tag after its first
// keyword (kTagProgramaCotacao, "/*PRG# 7131*/").
#include <QStringList>

namespace morva::quotation::compra {

// The key of the status list in MORVA.CLAUSULA_IN that the list reads: the
// browser writes the status codes ticked in its filter there before each
// reload.
inline constexpr int kChaveSituacao = 99;

// `Q_Empresa`: the companies the buyer may see (codigo_empresa, razao_social
// as "(NN) name", smtp, porta, e_mail_comprador), by that text.
QStringList sqlEmpresas();

// `Q_Maintable`: the purchase processes of :codigo_empresa opened between
// :data_inicial and :data_final (days), whose purchase status is in the
// status list kChaveSituacao, newest quotation first. Besides the process
// row: its quotation (id_cotacao_compra), texts for the grid (documento,
// processo_compra, mes_abertura, ano_abertura, nome_usuario, descricao_local,
// ordem_compra, situacao_compra in the records' source language), the count
// of extension-history rows (existe_historico), the closed and total
// proposals (qtde_encerrada, qtde_total, qtde_grid "n/m") and the colour of
// that cell (situacao_cor_grid). A process whose delivery place is unknown is
// listed all the same, so that it can be opened and corrected.
QStringList sqlProcessos();

// `Upd_Maintable`, modify: the editable columns of the process, by the key as read.
QStringList sqlProcessoModify();
// `Upd_Maintable`, insert: the process and its quotation row in one statement
// (the quotation's key is :ID_COTACAO_COMPRA when given, else the next of its
// sequence), so they are stored or rolled back together.
QStringList sqlProcessoInsert();
// `Upd_Maintable`, delete: the process with its extension history,
// participants and quotation rows (morva_mat.exclui_processo_compra).
QStringList sqlProcessoDelete();

// `Q_Parametros`: the purchasing parameters of :codigo_empresa (several
// winners, web process and its addresses, BRC rule).
QStringList sqlParametros();

// The default delivery place of a new process (sequencial_local_entrega,
// descricao_local): the lowest-numbered place marked as the default.
QStringList sqlLocalEntregaPadrao();

}  // namespace morva::quotation::compra
