#pragma once
// The statements of the consumption history: the request selection of
// TF_Historico_Consumo_Compras and the queries of its report
// TF_Rel_Historico_Consumo_Compras, one function per statement. Every value
// reaches the server as a bound parameter.
#include <QStringList>

namespace morva::requests::sql {

// `Q_Solicitacao` (tag "/*PRG 1679*/"): requests made between :data_inicial
// and :data_final (days, both included) of the material :material (0: any),
// whose year-and-number composite (2024/57 -> 202457, compared as a number)
// lies between :Solicitacao_Inicial and :Solicitacao_Final, of the company
// :CODIGO_EMPRESA (0: any) the user may see; the first 40 characters of the
// material's name. By company, year, number, material, name, date.
QStringList historicoSolicitacoes();

// `Q_Relatorio`: the history rows of the requests whose composites are in
// the comma-separated list :sequenciais, with the company as "(NN) name".
QStringList historicoRelatorio();
// The condition that takes the chosen requests (appended to the statement).
QString historicoCondicaoSequenciais();

// `Q_Mes`: outflow of :MATERIAL per month over the warehouses of :EMPRESA
// (mes, the month's first day; valor), newest month first.
QStringList historicoMeses();

// `Q_Dados`: minimum stock and lead time of :material, and its stock now in
// the warehouses of :EMPRESA.
QStringList historicoDados();

// `Q_Ultima_Compra`: the three latest receipts of :material (any company),
// with the order each delivered when there is one, the supplier's tax
// number formatted, and the participant's seller (else the supplier's).
QStringList historicoUltimasCompras();

// `Q_Ultimo_Pedido`: the four latest of the requests of :material in no
// process and of the undelivered orders of processes that took requests of
// it (with the sum of those requests' quantities), newest first.
QStringList historicoUltimosPedidos();

}  // namespace morva::requests::sql
