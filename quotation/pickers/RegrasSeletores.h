#pragma once
// The decisions of the request and participant pickers as plain functions:
// the search condition and ordering lines of the participant lists (from
// fixed lists of fields and operators, the typed text always a bound
// parameter), the search value, the food-safety refusal of a request, what
// to do with contract suppliers, and the period of a request's last
// purchases. The dialogs apply them; they are tested without a screen.
#include <QDate>
#include <QString>
#include <QStringList>

namespace morva::quotation::seletores {

// The fields a participant list can be searched by, in the order of the
// field combo box ("Fornecedor", "Razão Social", "Nome Fantasia", "CNPJ").
enum class CampoBusca { Fornecedor, RazaoSocial, NomeFantasia, Cnpj };
QStringList camposBusca();
// The operators, in the order of the operator combo box ("Contendo",
// "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>").
enum class OperadorBusca { Contendo, Iniciado, Finalizado, Igual, Menor, MenorIgual, Maior, MaiorIgual, Diferente };
QStringList operadoresBusca();

// The comparison with the bound parameter :pParametro ("LIKE CONCAT('%',
// :pParametro, '%')", "<= :pParametro" ...).
QString predicado(OperadorBusca operador);
// The condition line of the suggested list (over the outer query's quoted
// columns): "WHERE UPPER(CAST("Razão Social" AS varchar)) LIKE ...".
QString condicaoSugerido(CampoBusca campo, OperadorBusca operador);
// The condition line of the list of all suppliers (inside the inner query,
// which it closes again): "AND UPPER(F.RAZAO_SOCIAL) LIKE ...) X".
QString condicaoTodos(CampoBusca campo, OperadorBusca operador);
// The value bound as :pParametro: the text in upper case, only its digits
// for the CNPJ.
QString valorBusca(CampoBusca campo, const QString& texto);

// The statement with the lines from its first "/* Clausula WHERE */" marker
// up to its "/* Clausula ORDER BY */" marker replaced by the marker and
// `condicao`.
QStringList aplicaCondicao(const QStringList& sql, const QString& condicao);
// The statement with everything from its last "/* Clausula ORDER BY */"
// marker on replaced by the marker and "ORDER BY "campo"".
QStringList aplicaOrdem(const QStringList& sql, const QString& campo);

// The food-safety refusal of one request (empty: none). `regra`: the
// company's UTILIZA_NORMATIVA_BRC is 1; `itensRastreados`: the quotation's
// state (-1 no material yet, 0 untracked materials, above 0 tracked ones);
// `tipoMaterialBrc`: the request material's BRC type (0 or less: untracked).
QString recusaRastreio(bool regra, int itensRastreados, int tipoMaterialBrc);
// The quotation's tracking state once a request of that material type joined it.
int rastreioDepois(int itensRastreados, int tipoMaterialBrc);

// Contract suppliers of a material added to a quotation with `vagas` free places.
enum class Contratos { Nenhum, Excedem, Adiciona };
Contratos decideContratos(int fornecedoresComContrato, int vagas);

// The first day of a request's last purchases: six calendar months before
// its date (31/08 -> 29/02 or 28/02).
QDate inicioUltimasCompras(const QDate& dataSolicitacao);

}  // namespace morva::quotation::seletores
