#pragma once
// Decisions of the request detail that need no screen: how a figure is
// written, when the pending-requests button shows, how the consumption
// classification is laid out, and the file name an attachment is written under.
#include <QLocale>
#include <QString>
#include <QVariant>

namespace morva::requests {

// The pattern of the nine figures.
inline constexpr char kMascaraIndicador[] = "###,##0.00";
// What every figure reads when the request has no material.
inline constexpr char kIndicadorSemMaterial[] = "0.00";
// The request detail's height with the classification group.
inline constexpr int kAlturaDetalhe = 660;

// A figure in the locale's separators; a null figure reads as 0.
QString textoIndicador(const QVariant& valor, const QLocale& locale);

// The pending-requests button shows unless the figure is zero in either
// separator convention ("0,00" or "0.00").
bool mostraSolicitacoesPendentes(const QString& textoPendentes);

// The "Classificação Consumo" group: with the unified chart of accounts
// (plano_contas_unificado = 1) the commitment is a ledger account, and a
// stock request (type index 0) has no classification: the group is hidden
// and the form shortened by its height.
struct LayoutClassificacao {
  QString legendaEmpenho;
  bool grupoVisivel = true;
  int altura = kAlturaDetalhe;
};
LayoutClassificacao layoutClassificacao(const QVariant& planoContasUnificado, int indiceTipo, int alturaGrupo);

// The plain file name an attachment is written under: the last component of
// the stored name (either slash separates folders), never "", "." or "..".
QString nomeArquivoAnexo(const QString& nomeGuardado);

}  // namespace morva::requests
