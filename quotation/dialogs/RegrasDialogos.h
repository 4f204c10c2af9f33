#pragma once
// Decisions of the winner and closing dialogs as plain functions: the lists
// of winners for the audit text, amounts as the messages write them, the tab
// text of an order and whether the process is still as the closing dialog
// shows it.
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "quotation/dialogs/ContextoCotacao.h"

namespace morva::quotation::dialogos {

// Codes of the slots that won the material, in slot order, joined by ", ".
QString vencedoresAnteriores(const std::vector<ParticipanteSlot>& participantes);

// A quantity in millionths, so that quantities rounded to a few places add
// up and compare exactly (10 + 0.2 + 0.1 is 10.3 here).
qint64 milionesimos(double quantidade);

// An amount in cents as a number prints without a mask: no thousands
// separators, no trailing zeros of the fraction, the active language's
// decimal separator ("100", "100,01", "100,5"); empty for no amount.
QString textoValor(std::optional<qint64> centavos);

// A number as it prints without a mask ("10", "12,5" in Portuguese).
QString textoNumero(double valor);

// Year and number of an order from its tab text "yyyy/n": the first four
// characters and the characters from the sixth on.
int anoDaAba(const QString& aba);
qlonglong numeroDaAba(const QString& aba);

// Two moments on the same day (the time of day does not count).
bool mesmoDia(const QDateTime& a, const QDateTime& b);

// Whether the purchase process is still as the closing dialog showed it.
enum class EstadoFechamento {
  Confere,    // the same orders as the tabs (and, to send, not released yet)
  Reaberta,   // another user undid the closing (the orders are gone or others)
  Liberada,   // sending only: another user released the orders already
};
// `abas` and `ordens` are order keys "yyyy/n" in any order; `liberado` is
// the process's SITUACAO = "E".
EstadoFechamento estadoFechamento(const QStringList& abas, const QStringList& ordens, bool liberado, bool paraEnvio);

}  // namespace morva::quotation::dialogos
