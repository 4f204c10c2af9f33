/*
 * Computes the offer marks that the quotation detail shows. A validity warning comes from a date,
 * today and a warning window, with its short text and hint. A shortest-lead-time flag is computed
 * per slot of a material row. The free functions hold the rules, while MarcasOferta reads the
 * pivot and participant queries through its Fonte callbacks on every call, so it caches nothing
 * and follows the current data. Until configura runs, the defaults apply: marks on, 3 warning days
 * and the local date.
 */
#include "quotation/comparison/MarcasOferta.h"

#include <QCoreApplication>

#include <algorithm>

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "quotation/detail/MaterialPivot.h"

namespace morva::quotation::comparativo {

namespace {

QString dataTexto(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

}  // namespace

AvisoValidade avisoValidade(const QVariant& dataValidade, const QDate& hoje, int diasAviso) {
  AvisoValidade a;
  // An invalid or null date, or an invalid today, returns the default, which is no warning and 0
  // days.
  if (!dataValidade.isValid() || dataValidade.isNull() || !hoje.isValid()) return a;
  // Both a date and a date-time are accepted; a date-time keeps only its date part.
  a.data = dataValidade.typeId() == QMetaType::QDate ? dataValidade.toDate() : dataValidade.toDateTime().date();
  if (!a.data.isValid()) return {};
  // With diasAviso 3: a date 3 days ahead gives dias 3 and Vencendo, 4 days ahead gives no
  // warning, today gives dias 0 and Vencendo, and yesterday gives dias -1 and Vencida.
  a.dias = int(hoje.daysTo(a.data));
  if (a.dias < 0)
    a.situacao = SituacaoValidade::Vencida;
  else if (a.dias <= diasAviso)
    a.situacao = SituacaoValidade::Vencendo;
  return a;
}

QString textoValidade(const AvisoValidade& a) {
  switch (a.situacao) {
    case SituacaoValidade::Vencida:
      return QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Validade encerrada");
    case SituacaoValidade::Vencendo:
      if (a.dias == 0) return QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Vence hoje");
      return a.dias == 1 ? QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Vence amanhã")
                         : QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Vence em %1 dias").arg(a.dias);
    case SituacaoValidade::SemAviso:
      break;
  }
  return {};
}

QString hintValidade(const AvisoValidade& a) {
  switch (a.situacao) {
    case SituacaoValidade::Vencida: {
      // The stored days are negative once the validity has ended, so they are negated to count
      // days ago; dias -2 reads "há 2 dias".
      const int dias = -a.dias;
      return QCoreApplication::translate("TF_CotacaoCompraDetalhe", "A validade da proposta terminou em %1 (há %2 %3).")
          .arg(dataTexto(a.data))
          .arg(dias)
          .arg(dias == 1 ? QCoreApplication::translate("TF_CotacaoCompraDetalhe", "dia")
                         : QCoreApplication::translate("TF_CotacaoCompraDetalhe", "dias"));
    }
    case SituacaoValidade::Vencendo:
      if (a.dias == 0)
        return QCoreApplication::translate("TF_CotacaoCompraDetalhe", "A validade da proposta termina hoje (%1).")
            .arg(dataTexto(a.data));
      return QCoreApplication::translate("TF_CotacaoCompraDetalhe", "A validade da proposta termina em %1 (em %2 %3).")
          .arg(dataTexto(a.data))
          .arg(a.dias)
          .arg(a.dias == 1 ? QCoreApplication::translate("TF_CotacaoCompraDetalhe", "dia")
                           : QCoreApplication::translate("TF_CotacaoCompraDetalhe", "dias"));
    case SituacaoValidade::SemAviso:
      break;
  }
  return {};
}

std::vector<bool> menoresPrazos(const std::vector<std::optional<int>>& prazos) {
  std::vector<bool> out(prazos.size(), false);
  std::optional<int> menor, maior;
  for (const auto& p : prazos) {
    if (!p) continue;
    menor = menor ? std::min(*menor, *p) : *p;
    maior = maior ? std::max(*maior, *p) : *p;
  }
  // Nothing is marked when no slot is priced or when every priced slot has the same lead time; {5,
  // 5, none} gives all false. {5, 8, none} marks only the first, and every slot tied at the
  // minimum is marked.
  if (!menor || *menor == *maior) return out;
  for (size_t i = 0; i < prazos.size(); ++i) out[i] = prazos[i] && *prazos[i] == *menor;
  return out;
}

QString hintMenorPrazo(int dias) {
  return dias == 1
             ? QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Menor prazo de entrega: 1 dia")
             : QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Menor prazo de entrega: %1 dias").arg(dias);
}

void MarcasOferta::configura(const Parametros& p, const QDate& hoje) {
  m_ativas = p.marcas;
  m_diasAviso = p.diasAvisoValidade;
  if (hoje.isValid()) m_hoje = hoje;
}

std::optional<int> MarcasOferta::prazo(int row, int n) const {
  db::Query* m = m_fonte.pivot;
  if (!m || !m->isActive() || row < 0 || row >= m->recordCount()) return std::nullopt;
  auto valor = [&](const char* campo) -> QVariant {
    db::Field* f = m->findField(colunaFornecedor(QLatin1String(campo), n));
    return f ? m->value(row, f->index()) : QVariant();
  };
  // A converted total of zero, or a missing field (which reads as 0), means the slot did not price
  // the material, so the slot takes no part.
  if (valor("valor_total_convertido").toDouble() == 0) return std::nullopt;  // not priced
  const QVariant proprio = valor("prazo_entrega");
  // The row's own lead time is used only when it is positive; null or zero falls back to the
  // participant's, and both are truncated to whole days.
  if (!proprio.isNull() && proprio.toDouble() > 0) return int(proprio.toDouble());
  db::Query* q = m_fonte.participante ? m_fonte.participante(n) : nullptr;
  if (!q || !q->isActive() || q->isEmpty()) return std::nullopt;
  db::Field* f = q->findField(QStringLiteral("prazo_entrega"));
  if (!f || f->value().isNull()) return std::nullopt;
  return int(f->value().toDouble());
}

bool MarcasOferta::menorPrazo(int row, int n) const {
  if (!m_ativas || n < 1) return false;
  // Every slot of the row is gathered because the shortest is judged against the others; with no
  // count callback, or with n above the count, the result is false.
  const int quantos = m_fonte.numSlots ? m_fonte.numSlots() : 0;
  if (n > quantos) return false;
  std::vector<std::optional<int>> prazos(static_cast<size_t>(quantos));
  for (int s = 1; s <= quantos; ++s) prazos[size_t(s - 1)] = prazo(row, s);
  return menoresPrazos(prazos)[size_t(n - 1)];
}

QString MarcasOferta::hintMenorPrazo(int row, int n) const {
  if (!menorPrazo(row, n)) return {};
  // menorPrazo returning true means prazo(row, n) had a value, so the dereference is backed by
  // that check.
  return comparativo::hintMenorPrazo(*prazo(row, n));
}

AvisoValidade MarcasOferta::validade(int n) const {
  if (!m_ativas) return {};
  db::Query* q = m_fonte.participante ? m_fonte.participante(n) : nullptr;
  if (!q || !q->isActive() || q->isEmpty()) return {};
  db::Field* f = q->findField(QStringLiteral("data_validade"));
  return f ? avisoValidade(f->value(), m_hoje, m_diasAviso) : AvisoValidade{};
}

}  // namespace morva::quotation::comparativo
