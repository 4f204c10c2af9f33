#pragma once
// The statements of the observations dialog (TF_CotacaoCompraObservacao) and
// its report, the quotation change history (TF_CotacaoCompraHistorico) and
// the material details dialog (TF_CotacaoCompraUltimasCompras). The change
// log of proposal rows is written by the database when a proposal row changes
// (db/routines/66_historico.sql); these screens only read it and annotate it.
#include <QStringList>

namespace morva::quotation::historico {

// --- observations ------------------------------------------------------------
// Q_Historico: the change log of the proposal rows of :id_cotacao_compra_fornecedor,
// by material name and change date; the note cut to its first 250 characters;
// the web portal's user shown as "Fornecedor".
QStringList sqlHistorico();
// Upd_Historico: the note of one log row. The grid edits the first 250
// characters of a note; a longer note keeps what lies beyond them.
QStringList sqlGravaObservacaoHistorico();
// Q_Relatorio: the three sections of the observations report of
// :id_cotacao_compra_fornecedor (quebra 1 the log with whole notes, 2 the
// proposal observation, 3 the supplier's observation).
QStringList sqlRelatorio();

// --- quotation change history ---------------------------------------------------
// Q_Historico: the extension history of :ID_COTACAO_COMPRA, newest first. A
// blank value reads 0; a value that is no number is shown as it is.
QStringList sqlHistoricoCotacao();

// --- material details -----------------------------------------------------------------
// Q_UltimasCompras: the ten newest receipts of :codigo_material (by emission
// day, newest first, then by note number), with the unit value (a converted
// quantity of 0 counts as 1).
QStringList sqlUltimasCompras();
// Q_Estoque: the stock of :MATERIAL per warehouse and unit, by company.
QStringList sqlEstoque();
// Q_QtdeAjustada: the proposal rows of :codigo_material in the process
// :ano_processo/:numero_processo whose purchase quantity differs from the
// quantity, by supplier code.
QStringList sqlQtdeAjustada();
// Q_Fornecedor: the participant :codigo_fornecedor of the process, with its
// supplier's and currency's descriptions.
QStringList sqlFornecedor();

}  // namespace morva::quotation::historico
