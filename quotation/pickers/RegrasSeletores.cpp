/*
 * Builds the pieces that the participant search splices into its SQL, and decides the pickers'
 * tracking and contract checks. Fields and operators come from fixed lists indexed by the enums,
 * so typed text never becomes SQL: predicado always compares with :pParametro, and valorBusca
 * gives its value. aplicaCondicao and aplicaOrdem rewrite a statement held as lines, finding their
 * place by the framework's marker comments.
 */
#include "quotation/pickers/RegrasSeletores.h"

#include <QObject>

#include "framework/filters/FilterSql.h"

namespace morva::quotation::seletores {

namespace fw = morva::framework;

QStringList camposBusca() {
  return {QStringLiteral("Fornecedor"), QStringLiteral("Razão Social"), QStringLiteral("Nome Fantasia"),
          QStringLiteral("CNPJ")};
}

QStringList operadoresBusca() {
  return {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
          QStringLiteral("="),        QStringLiteral("<"),        QStringLiteral("<="),
          QStringLiteral(">"),        QStringLiteral(">="),       QStringLiteral("<>")};
}

QString predicado(OperadorBusca operador) {
  switch (operador) {
    case OperadorBusca::Contendo: return QStringLiteral("LIKE CONCAT('%', CAST(:pParametro AS varchar), '%')");
    case OperadorBusca::Iniciado: return QStringLiteral("LIKE CONCAT(CAST(:pParametro AS varchar), '%')");
    case OperadorBusca::Finalizado: return QStringLiteral("LIKE CONCAT('%', CAST(:pParametro AS varchar))");
    case OperadorBusca::Igual: return QStringLiteral("= CAST(:pParametro AS varchar)");
    case OperadorBusca::Menor: return QStringLiteral("< CAST(:pParametro AS varchar)");
    case OperadorBusca::MenorIgual: return QStringLiteral("<= CAST(:pParametro AS varchar)");
    case OperadorBusca::Maior: return QStringLiteral("> CAST(:pParametro AS varchar)");
    case OperadorBusca::MaiorIgual: return QStringLiteral(">= CAST(:pParametro AS varchar)");
    case OperadorBusca::Diferente: return QStringLiteral("<> CAST(:pParametro AS varchar)");
  }
  // Reached only for a value outside the enum, which falls back to the "Contendo" comparison.
  return QStringLiteral("LIKE CONCAT('%', CAST(:pParametro AS varchar), '%')");
}

QString condicaoSugerido(CampoBusca campo, OperadorBusca operador) {
  // The column is the combo's own text; for example, CampoBusca::RazaoSocial gives "Razão Social",
  // the quoted alias of the suggested list's inner select.
  const QString coluna = camposBusca().at(int(campo));
  return QStringLiteral("WHERE UPPER(CAST(%1 AS varchar)) %2").arg(fw::quoteIdentifier(coluna), predicado(operador));
}

QString condicaoTodos(CampoBusca campo, OperadorBusca operador) {
  QString expressao;
  switch (campo) {
    // Cast to varchar because predicado always compares with a varchar parameter. The code is the
    // one field left without UPPER.
    case CampoBusca::Fornecedor: expressao = QStringLiteral("CAST(F.CODIGO_FORNECEDOR AS varchar)"); break;
    case CampoBusca::RazaoSocial: expressao = QStringLiteral("UPPER(F.RAZAO_SOCIAL)"); break;
    case CampoBusca::NomeFantasia: expressao = QStringLiteral("UPPER(F.NOME_FANTASIA)"); break;
    case CampoBusca::Cnpj: expressao = QStringLiteral("morva.so_numero(F.CGC)"); break;
  }
  return QStringLiteral("AND %1 %2) X").arg(expressao, predicado(operador));
}

QString valorBusca(CampoBusca campo, const QString& texto) {
  // For example, "12.345/6" searched as CNPJ binds "123456". Any other field binds the text
  // upper-cased, to match the UPPER on the column side.
  if (campo != CampoBusca::Cnpj) return texto.toUpper();
  QString digitos;
  for (const QChar c : texto)
    if (c >= u'0' && c <= u'9') digitos += c;
  return digitos;
}

QStringList aplicaCondicao(const QStringList& sql, const QString& condicao) {
  const QString marcaWhere = QString::fromLatin1(fw::kWhereMarker);
  const QString marcaOrdem = QString::fromLatin1(fw::kOrderByMarker);
  int inicio = -1;
  for (int i = 0; i < sql.size() && inicio < 0; ++i)
    if (sql[i].contains(marcaWhere)) inicio = i;
  // With no WHERE marker, the statement comes back unchanged.
  if (inicio < 0) return sql;
  // Without an ORDER BY marker after the WHERE marker, every line to the end is replaced. For
  // sqlTodos, the lines "WHERE marker, ') X', ORDER BY marker, ORDER BY" become "WHERE marker,
  // condition, ORDER BY marker, ORDER BY". The dropped ") X" is why condicaoTodos ends with ") X".
  int fim = int(sql.size());
  for (int i = inicio + 1; i < sql.size(); ++i)
    if (sql[i].contains(marcaOrdem)) {
      fim = i;
      break;
    }
  QStringList novo = sql.mid(0, inicio);
  novo << marcaWhere << condicao;
  novo << sql.mid(fim);
  return novo;
}

QStringList aplicaOrdem(const QStringList& sql, const QString& campo) {
  const QString marcaOrdem = QString::fromLatin1(fw::kOrderByMarker);
  const int ultima = fw::lastLineContaining(sql, marcaOrdem);
  // The ordering replaces the statement's own; when that one belongs to a
  // sub-select (the statement as the filter wraps it), the ordering is
  // added to the whole statement instead.
  const bool propria = ultima >= 0 && fw::openParentheses(sql.mid(0, ultima)) == 0;
  QStringList novo = propria ? sql.mid(0, ultima) : sql;
  novo << marcaOrdem << QStringLiteral("ORDER BY ") + fw::quoteIdentifier(campo);
  return novo;
}

QString recusaRastreio(bool regra, int itensRastreados, int tipoMaterialBrc) {
  if (!regra) return {};
  // The state -1 (no material yet) never refuses. A state of 2 with a type-0 material gives the
  // first message, and a state of 0 with a type-3 material gives the second.
  const bool rastreado = tipoMaterialBrc > 0;
  if (itensRastreados > 0 && !rastreado)
    return QObject::tr("ATENÇÃO! Já existe(m) item(s) rastreado(s) e não é permitido inserir um item não rastreado. "
                       "Por favor verifique.");
  if (itensRastreados == 0 && rastreado)
    return QObject::tr("ATENÇÃO! Já existe(m) item(s) não rastreado(s) e não é permitido inserir um item rastreado. "
                       "Por favor verifique.");
  return {};
}

int rastreioDepois(int itensRastreados, int tipoMaterialBrc) {
  // For example, 0 with type 3 gives 1, and 2 with type 0 stays 2. A state of -1 becomes 1 or 0
  // from the new material alone, so the result is never -1.
  if (itensRastreados >= 0) return itensRastreados + (tipoMaterialBrc > 0 ? 1 : 0);
  return tipoMaterialBrc > 0 ? 1 : 0;
}

Contratos decideContratos(int fornecedoresComContrato, int vagas) {
  if (fornecedoresComContrato <= 0) return Contratos::Nenhum;
  // For example, 3 suppliers with 2 places gives Excedem, and 2 with 2 gives Adiciona. With 0 or
  // fewer suppliers the result is Nenhum, whatever the places.
  return fornecedoresComContrato > vagas ? Contratos::Excedem : Contratos::Adiciona;
}

// QDate::addMonths keeps the day, moving it back to the month's last day when the target month is
// shorter.
QDate inicioUltimasCompras(const QDate& dataSolicitacao) { return dataSolicitacao.addMonths(-6); }

}  // namespace morva::quotation::seletores
