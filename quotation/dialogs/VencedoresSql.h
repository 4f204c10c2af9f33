#pragma once
// The statements of the winner dialog (TF_CotacaoCompraDetalheVencedores),
// its justification dialog (TF_CotacaoCompraDetalheVencedoresJustificativa)
// and the justification dialog (TF_CotacaoCompraDetalheJustificativa), one
// function per statement, each a raw string literal with bound parameters.
#include <QStringList>

namespace morva::quotation::vencedores {

// `Q_Vencedores`: every proposal row with a quantity of :codigo_material in the
// process :ano_processo / :numero_processo, with its participant and supplier:
// codigo_material, unidade_compra, ordem, codigo_fornecedor, nome_fantasia,
// quantidade, quantidade_compra, vencedor, id_cotacao_compra_fornecedor; by slot.
QStringList sqlVencedores();
// `Upd_Vencedores` (modify only): the row's quantity, written at once.
QStringList sqlVencedoresModify();
// `Q_Conversao`: `quantidade_convertida`, :quantidade of :unidade_medida in the
// stock unit of :codigo_material, rounded to 2 places.
QStringList sqlConversao();
// Winners of :codigo_material from the ticked (key 0) and unticked (key 2)
// participants of the session's key lists.
QStringList sqlAdicionarVencedor();
// The same quantity justification for every ticked winner of the material
// (keys 0 and 1 of the key lists).
QStringList sqlJustificativaQuantidadeVencedores();
// The participant :id_cotacao_compra_fornecedor becomes the single winner.
QStringList sqlMudarVencedor();
// The quantity justification of one participant's row of :codigo_material.
QStringList sqlJustificativaQuantidade();

}  // namespace morva::quotation::vencedores
