/*
 * Turns the material pivot and the participant queries of each slot into the plain Comparativo
 * value that the export and the chart read, and reads the company switches from the parameter row.
 * montaComparativo first fills one Participante per slot from the current row of that slot's
 * query. It then walks every pivot row, reads each slot's columns through colunaFornecedor, and
 * adds to the per-slot sums and the total of lowest values. Absent fields and inactive queries
 * give null values, which become zero or empty text.
 */
#include "quotation/comparison/Comparativo.h"

#include <QCoreApplication>

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "quotation/detail/MaterialPivot.h"
#include "quotation/records/QuotationRecords.h"

namespace morva::quotation::comparativo {

namespace {

// Reads by row index instead of the current row, so the pivot's cursor never moves; an absent
// field, an inactive query or an out-of-range row gives a null QVariant.
QVariant valorDe(db::Query& q, int row, const QString& campo) {
  db::Field* f = q.findField(campo);
  return f && q.isActive() && row >= 0 && row < q.recordCount() ? q.value(row, f->index()) : QVariant();
}

// Reads the current row of a participant query; a null query or an absent column gives a null
// value.
QVariant campoAtual(db::Query* q, const char* campo) {
  if (!q) return {};
  db::Field* f = q->findField(QLatin1String(campo));
  return f ? f->value() : QVariant();
}

}  // namespace

Parametros lerParametros(db::Query& parametros) {
  Parametros p;
  // An inactive or empty parameter set keeps every default of Parametros.
  if (!parametros.isActive() || parametros.isEmpty()) return p;
  auto ligado = [&](const char* campo, bool padrao) {
    db::Field* f = parametros.findField(QLatin1String(campo));
    // A null or absent column keeps the default, and any nonzero integer counts as on.
    return f && !f->value().isNull() ? f->asInteger() != 0 : padrao;
  };
  p.exportar = ligado("exporta_comparativo", true);
  p.grafico = ligado("grafico_comparativo", true);
  p.marcas = ligado("marca_melhor_oferta", true);
  if (db::Field* f = parametros.findField(QStringLiteral("dias_aviso_validade")); f && !f->value().isNull())
    p.diasAvisoValidade = int(qMax<qlonglong>(0, f->asInteger()));
  return p;
}

QString textoFrete(const QString& tipo) {
  TipoFrete t;
  // An unknown freight code gives empty text.
  return tipoFreteFromCodigo(tipo, &t) ? tipoFreteLabel(t) : QString();
}

Comparativo montaComparativo(const Cabecalho& cabecalho, db::Query& pivot, int numSlots,
                             const std::function<db::Query*(int)>& participante, bool variosVencedores) {
  Comparativo c;
  c.cabecalho = cabecalho;
  // A negative slot count acts as zero, which leaves every per-slot vector below empty.
  const int n = qMax(0, numSlots);
  c.participantes.resize(size_t(n));
  for (int s = 1; s <= n; ++s) {
    Participante& p = c.participantes[size_t(s - 1)];
    p.slot = s;
    db::Query* q = participante ? participante(s) : nullptr;
    // Such a participant keeps its slot number and blank default fields.
    if (!q || !q->isActive() || q->isEmpty()) continue;
    p.nome = campoAtual(q, "razao_social_fornecedor").toString();
    p.moeda = campoAtual(q, "descricao_moeda").toString();
    p.cifra = campoAtual(q, "cifra_moeda").toString();
    p.tipoFrete = campoAtual(q, "tipo_frete").toString();
    p.valorFrete = campoAtual(q, "valor_frete").toDouble();
    p.prazoEntrega = campoAtual(q, "prazo_entrega");
    p.condicaoPagamento = campoAtual(q, "descricao_condicao_pagamento").toString();
    p.validade = campoAtual(q, "data_validade").toDateTime().date();
    p.valorTotal = campoAtual(q, "valor_total").toDouble();
    p.encerrada = campoAtual(q, "encerrada").toInt() == 1;
  }

  // Sized before the pivot check, so the export can index the sums by slot even when the pivot is
  // inactive.
  c.somaTotais.assign(size_t(n), 0);
  c.somaConvertidos.assign(size_t(n), 0);
  if (!pivot.isActive()) return c;
  auto k = [](const char* s) { return QLatin1String(s); };
  for (int r = 0; r < pivot.recordCount(); ++r) {
    Linha l;
    l.codigo = valorDe(pivot, r, k("codigo_material")).toLongLong();
    l.nome = valorDe(pivot, r, k("nome_material")).toString();
    l.quantidade = valorDe(pivot, r, k("quantidade_solicitacao")).toDouble();
    l.unidade = valorDe(pivot, r, k("codigo_unidade_medida")).toString();
    l.menorValor = valorDe(pivot, r, k("menor_valor")).toDouble();
    const int vencedorLinha = valorDe(pivot, r, k("vencedor")).toInt();
    QStringList vencedores;
    l.celulas.resize(size_t(n));
    for (int s = 1; s <= n; ++s) {
      auto slotValor = [&](const char* campo) { return valorDe(pivot, r, colunaFornecedor(k(campo), s)); };
      Celula& cel = l.celulas[size_t(s - 1)];
      cel.quantidade = slotValor("quantidade_compra").toDouble();
      cel.unitario = slotValor("valor_unitario").toDouble();
      cel.total = slotValor("valor_total").toDouble();
      cel.convertido = slotValor("valor_total_convertido").toDouble();
      const QVariant desvio = slotValor("percentual_menor_valor");
      // Deviation stays null when the pivot holds null or the converted total is zero, so an
      // unpriced cell shows blank.
      if (desvio.isValid() && !desvio.isNull() && cel.convertido != 0) cel.desvio = desvio.toDouble();
      // With several winners, each slot's own mark decides; otherwise only the slot whose number
      // equals the row's vencedor wins, so 0 means no winner.
      cel.vencedor = variosVencedores ? slotValor("vencedor").toInt() == 1 : vencedorLinha == s;
      // Half-cent tolerance: a converted 100.004 against a lowest of 100.00 counts as lowest, and
      // a zero on either side never does.
      cel.menor = cel.convertido != 0 && l.menorValor != 0 && qAbs(cel.convertido - l.menorValor) < 0.005;
      // Winner names join in slot order, so winning slots 1 and 3 give "A, C".
      if (cel.vencedor) vencedores << c.participantes[size_t(s - 1)].nome;
      c.somaTotais[size_t(s - 1)] += cel.total;
      c.somaConvertidos[size_t(s - 1)] += cel.convertido;
    }
    l.vencedor = vencedores.join(QStringLiteral(", "));
    c.totalMenorValor += l.menorValor;
    c.linhas.push_back(std::move(l));
  }
  return c;
}

}  // namespace morva::quotation::comparativo
