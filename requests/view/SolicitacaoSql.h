#pragma once
// The statements of the purchase-request browser and of its request detail,
// one function per statement. Every value reaches the server as a bound
// parameter; the forms make their queries with sessionQuery.
#include <QStringList>

namespace morva::requests::sql {

// `Q_Solicitacao_Compra` (tag "/*PRG# 2073*/"): every column of the request
// view for :CODIGO_EMPRESA (0: every company the user may see), in the
// situations whose parameter is "S" (:AGUARDANDO awaiting approval,
// :APROVADA approved and in no process, :NAO_APROVADA rejected and not
// written off, :EM_COMPRA in a process without an order, :COMPRADA ordered).
// Ends with the marker line "/*FILTRO*/" and blank lines: a caller appends
// its conditions after them.
QStringList solicitacoes();

// The two conditions that narrow the request query to one request
// (:CHAVE the year, :CHAVE2 the number).
QStringList condicaoUmaSolicitacao();

// The nine figures of a request (tag "/*prg #1597*/"): stock now, minimum
// and maximum of the material's active stock record in the effective
// warehouse (:codigo_almoxarifado, or the material's own when 0); outflow of
// this month and of the last, and the quarterly average, in the company of
// the material's own warehouse; the quantity in the other pending requests,
// in open orders and the last purchase price, for :codigo_empresa.
// No row when the material has no active stock record there.
QStringList indicadores();

// `Q_Anexos`: the attachments of the request :ano_solicitacao / :numero_solicitacao.
QStringList anexos();

}  // namespace morva::requests::sql
