#pragma once
// The statements of the request picker, the participant picker and the
// participant details dialog of the quotation detail, one function per query,
// each a raw string literal. Values reach the server as bound parameters
// (db::bindValues); the only text the pickers write into a statement is the
// fixed condition and ordering lines of RegrasSeletores.h.
#include <QStringList>

namespace morva::quotation::seletores {

// ---- request picker ---------------------------------------------------------
// `Q_Empresa`: the companies the user may see ("(01) name") and the row 0
// "(0) <Todas>", ordered by that text.
QStringList sqlEmpresas();
// `Q_Familia_Grupo`: family and group pairs with a pending request of
// :codigo_empresa (0: any permitted company), by family and group. Its
// statement ends with the ordering markers (title-click sort).
QStringList sqlFamiliaGrupo();
// The family and group pairs having a row in the filtered pending list
// `pendentes` (a whole statement, used as a sub-select), by family and group.
QStringList sqlFamiliaGrupoFiltrado(const QStringList& pendentes);
// `Q_Solicitacao_Pendente`: the pending requests of :codigo_empresa (0: any
// permitted company) and of the family :codigo_familia and group
// :codigo_grupo (0: any). Ends with the ordering markers.
QStringList sqlSolicitacaoPendente();
// Binds one request to the process under the process's and the request's
// locks, only while it is still pending (the error names the request).
QStringList sqlVinculaSolicitacao();
// `Q_GeraCotacao` of the request picker: the material :chave's proposal rows
// for every participant of :id_cotacao_compra (tipo "M").
QStringList sqlGeraCotacaoMaterial();
// `Q_ContratoDisponivel`: suppliers with a contract of :codigo_empresa valid
// today or later with an item for :codigo_material that are not yet
// participants of :id_cotacao_compra.
QStringList sqlContratoDisponivel();
// `qtd_disponivel`: the free participant places of :id_cotacao_compra (5 - highest slot).
QStringList sqlVagasDisponiveis();
// `itens_rastreados`: -1 when the process :ano_processo / :numero_processo
// has no material yet, else how many of its materials are tracked (BRC type).
QStringList sqlItensRastreados();
// UTILIZA_NORMATIVA_BRC of :codigo_empresa (no row: 0).
QStringList sqlNormativaBrc();

// ---- participant picker -----------------------------------------------------
// `Q_Sugerido`: active suppliers with an entity, not yet participants of
// :id_cotacao_compra, linked to a material of the requests of the process
// :ano_processo / :numero_processo or to its family and group. Columns
// "Fornecedor", "Razão Social", "Nome Fantasia", "CNPJ" (digits),
// razao_social (the name again, for the grid) and cnpj_formatado; the markers follow the outer query.
QStringList sqlSugerido();
// `Q_Todos`: the same for the suppliers not so linked; the condition marker
// lies inside the inner query (see RegrasSeletores.h).
QStringList sqlTodos();
// Both lists as the picker opens (no search yet) in one pass: the columns of
// "Todos" and `sugerido`, 1 for a supplier of "Sugeridos"; in the same order.
QStringList sqlSugeridoETodos();
// The supplier's entity `ativa` (no row: no entity).
QStringList sqlEntidadeAtiva();
// The supplier's current BRC approval (`id_homolog_fornecedor`, 0: none).
QStringList sqlHomologacaoVigente();
// The supplier's `razao_social`.
QStringList sqlRazaoSocial();
// The BRC material types of the process's materials (`id_tipo_material_brc`,
// `descricao`) with the approval's coverage (`id_homolog_fornec_material`,
// null when not covered) for :id_homolog_fornecedor.
QStringList sqlTiposMaterialDoProcesso();

// ---- participant details ----------------------------------------------------
// `Q_Fornecedor`: the supplier :codigo_fornecedor's contact data.
QStringList sqlFornecedorDados();
// `Q_AtualizaDados`, the modify statement of `Q_Fornecedor`'s update set: the
// contact data of the row (telephone from FONE) written to the entity and its
// records.
QStringList sqlAtualizaDados();

}  // namespace morva::quotation::seletores
