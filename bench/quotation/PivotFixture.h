#pragma once
// The data of the quotation benchmarks: a process (2024 / 9001, opened
// 10/03/2024, company 1) of M materials and P participants (one in every four
// in another currency, every other one closed; 200 x 12 unless told), in a
// database that also holds 30 earlier quotations of the same materials and ten
// goods receipts per material, and what the benchmarks measure with.
#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <vector>

#include "platform/db/Query.h"
#include "quotation/detail/MaterialPivot.h"

namespace morva::bench {

inline constexpr int kMateriais = 200;
inline constexpr int kParticipantes = 12;
inline constexpr int kAno = 2024;
inline constexpr int kProcesso = 9001;

inline const char* const kFixtureText = R"SQL(
INSERT INTO morva_fin.indice (codigo_indice, descricao, cifra) VALUES (90, 'DÓLAR BENCH', 'US$');
INSERT INTO morva_fin.indice_valor (codigo_indice, data, valor)
  SELECT 90, DATE '2023-01-01' + g, 5 + (g % 50) / 100.0 FROM generate_series(0, 500) g;
INSERT INTO morva_mat.brc_tipo_material (id_tipo_material_brc, descricao) VALUES (99, 'EMBALAGEM BENCH');
INSERT INTO morva_mat.fornecedor (codigo_fornecedor, razao_social)
  SELECT g, 'FORNECEDOR BENCH ' || g FROM generate_series(99001, 99030) g;
INSERT INTO morva_mat.material (codigo_material, nome, codigo_unidade_medida, id_tipo_material_brc)
  SELECT 980000 + g, 'MATERIAL BENCH ' || lpad(CAST(g AS text), 3, '0'), 'UN',
         CASE WHEN g % 7 = 0 THEN 99 END
    FROM generate_series(1, %1) g;
INSERT INTO morva_mat.material_unidade_conversao (codigo_material, unidade_medida_conversao, fator_conversao)
  SELECT 980000 + g, 'CX', 12 FROM generate_series(10, %1, 10) g;

-- Earlier quotations of the same materials (5 participants each).
INSERT INTO morva_mat.processo_compra (ano_processo, numero_processo, data_abertura, codigo_empresa, descricao)
  SELECT 2023, p, DATE '2023-01-01' + p * 10, 1, 'PROCESSO ANTERIOR ' || p FROM generate_series(1, 30) p;
INSERT INTO morva_mat.cotacao_compra (ano_processo, numero_processo)
  SELECT 2023, p FROM generate_series(1, 30) p;
INSERT INTO morva_mat.cotacao_compra_fornecedor (id_cotacao_compra, codigo_fornecedor, ordem, encerrada)
  SELECT c.id_cotacao_compra, 99000 + o, o, 1
    FROM morva_mat.cotacao_compra c CROSS JOIN generate_series(1, 5) o WHERE c.ano_processo = 2023;
INSERT INTO morva_mat.cotacao_compra_material (id_cotacao_compra_fornecedor, codigo_material,
    codigo_unidade_medida, quantidade, quantidade_compra, valor_unitario, valor_total)
  SELECT f.id_cotacao_compra_fornecedor, 980000 + m, 'UN', 10, 10, 3, 30
    FROM morva_mat.cotacao_compra_fornecedor f
    JOIN morva_mat.cotacao_compra c ON c.id_cotacao_compra = f.id_cotacao_compra AND c.ano_processo = 2023
   CROSS JOIN generate_series(1, %1) m;

-- The process measured: a request per material, a second one for every fifth.
INSERT INTO morva_mat.processo_compra (ano_processo, numero_processo, data_abertura, codigo_empresa, descricao)
  VALUES (2024, 9001, '2024-03-10', 1, 'PROCESSO BENCH');
INSERT INTO morva_mat.cotacao_compra (ano_processo, numero_processo) VALUES (2024, 9001);
INSERT INTO morva_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data,
    codigo_material, quantidade, codigo_unidade_medida, marca, aprovado, ano_processo, numero_processo)
  SELECT 2024, 90000 + g, 1, '2024-03-01', 980000 + CASE WHEN g > %1 THEN (g - %1) * 5 ELSE g END,
         g % 40 + 12, 'UN', CASE WHEN g % 3 = 0 THEN 'MARCA ' || g END, 'S', 2024, 9001
    FROM generate_series(1, %1 + %1 / 5) g;
INSERT INTO morva_mat.cotacao_compra_fornecedor (id_cotacao_compra, codigo_fornecedor, ordem, codigo_moeda,
    encerrada)
  SELECT c.id_cotacao_compra, 99000 + o, o, CASE WHEN o % 4 = 0 THEN 90 ELSE 1 END, o % 2
    FROM morva_mat.cotacao_compra c CROSS JOIN generate_series(1, %2) o
   WHERE c.ano_processo = 2024 AND c.numero_processo = 9001;
INSERT INTO morva_mat.cotacao_compra_material (id_cotacao_compra_fornecedor, codigo_material,
    codigo_unidade_medida, quantidade, quantidade_compra, valor_unitario, tipo_imposto, valor_imposto,
    valor_total, vencedor, prazo_entrega, marca)
  SELECT f.id_cotacao_compra_fornecedor, 980000 + m, CASE WHEN m % 10 = 0 THEN 'CX' ELSE 'UN' END, 24, 24,
         (m * 31 + f.ordem * 17) % 100 + 0.5, CASE WHEN m % 2 = 0 THEN 'P' ELSE 'V' END, 5,
         CASE WHEN (m + f.ordem) % 6 = 0 THEN 0 ELSE ((m * 31 + f.ordem * 17) % 1000) + 0.25 END,
         0, 7, 'MARCA ' || f.ordem
    FROM morva_mat.cotacao_compra_fornecedor f
    JOIN morva_mat.cotacao_compra c ON c.id_cotacao_compra = f.id_cotacao_compra
   CROSS JOIN generate_series(1, %1) m
   WHERE c.ano_processo = 2024 AND c.numero_processo = 9001;

-- Goods receipts: ten per material (unless told) over two years, some from
-- suppliers outside the quotation.
INSERT INTO morva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_fornecedor,
    data_emissao, data_entrada)
  SELECT 990000 + n, n, 1, 99001 + n % 15, DATE '2022-01-01' + n % 700, DATE '2022-01-02' + n % 700
    FROM generate_series(1, %3 * %1) n;
INSERT INTO morva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
    codigo_unidade_medida, quantidade, quantidade_conversao, valor_unitario, valor_total)
  SELECT 990000 + n, 990000 + n, 980001 + n % %1, 'UN', n % 9, n % 9, 4.5, 4.5 * (n % 9)
    FROM generate_series(1, %3 * %1) n;
ANALYZE;
)SQL";

// The fixture for a process of `materiais` materials and `participantes`
// participants (at most 30), with `entradas` goods receipts per material.
inline QString fixture(int materiais = kMateriais, int participantes = kParticipantes, int entradas = 10) {
  return QString::fromUtf8(kFixtureText).arg(materiais).arg(participantes).arg(entradas);
}
// The fixture of 200 materials and 12 participants.
inline const QString kFixture = fixture();

// The proposal rows of the benchmark process read flat, one row per material
// and participant: the least the server can do for the pivot.
inline QStringList sqlLeituraPlana() {
  return QStringList{
      QStringLiteral("SELECT cm.codigo_material, f.ordem, f.encerrada, f.codigo_moeda, cm.codigo_unidade_medida,"),
      QStringLiteral("       cm.quantidade, cm.quantidade_compra, cm.valor_unitario, cm.tipo_imposto, cm.valor_imposto,"),
      QStringLiteral("       cm.percentual_icms, cm.valor_acrescimo, cm.valor_desconto, cm.valor_icms_st, cm.valor_total,"),
      QStringLiteral("       cm.vencedor, cm.prazo_entrega, cm.marca"),
      QStringLiteral("  FROM morva_mat.cotacao_compra c"),
      QStringLiteral("  JOIN morva_mat.cotacao_compra_fornecedor f ON f.id_cotacao_compra = c.id_cotacao_compra"),
      QStringLiteral("  JOIN morva_mat.cotacao_compra_material cm"),
      QStringLiteral("    ON cm.id_cotacao_compra_fornecedor = f.id_cotacao_compra_fornecedor"),
      QStringLiteral(" WHERE c.ano_processo = :ano_processo AND c.numero_processo = :numero_processo"),
  };
}

inline double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The pivot of the benchmark process for `numSlots` slots bound on `q`, as the
// detail binds it (opening date 10/03/2024, totals converted).
inline void ligaPivo(db::Query& q, int numSlots) {
  quotation::LigaConsultaMateriais(q, numSlots, kAno, kProcesso, QDateTime(QDate(2024, 3, 10), QTime(0, 0)),
                                   QStringLiteral("S"));
}

// The server's own figures for a statement, from EXPLAIN (ANALYZE, BUFFERS,
// TIMING OFF): execution and planning time, shared buffers (hit and read) and
// whether it wrote temporary files.
struct TempoServidor {
  double execucao = -1, planejamento = -1;
  qlonglong buffers = 0;
  bool disco = false;
  QString plano;
  bool valido() const { return execucao >= 0 && planejamento >= 0; }
};

// `sql` bound by `liga` on `conn`, measured by the server.
template <typename Liga>
TempoServidor medePlano(db::Connection* conn, const QStringList& sql, Liga liga) {
  static const QRegularExpression execucao(QStringLiteral("Execution Time: ([0-9.]+) ms"));
  static const QRegularExpression planejamento(QStringLiteral("Planning Time: ([0-9.]+) ms"));
  static const QRegularExpression buffers(QStringLiteral("Buffers: shared( hit=([0-9]+))?( read=([0-9]+))?"));
  db::Query e;
  e.setConnection(conn);
  e.setSql(QStringList{QStringLiteral("EXPLAIN (ANALYZE, BUFFERS, TIMING OFF, SUMMARY)")} + sql);
  liga(e);
  e.open();
  QStringList linhas;
  for (e.first(); !e.eof(); e.next()) linhas << e.field(0).asString();
  TempoServidor t;
  t.plano = linhas.join(u'\n');
  const auto m = execucao.match(t.plano);
  const auto p = planejamento.match(t.plano);
  if (m.hasMatch()) t.execucao = m.captured(1).toDouble();
  if (p.hasMatch()) t.planejamento = p.captured(1).toDouble();
  // The first Buffers line is the top node's: the whole execution.
  const auto b = buffers.match(t.plano);
  if (b.hasMatch()) t.buffers = b.captured(2).toLongLong() + b.captured(4).toLongLong();
  t.disco = t.plano.contains(QStringLiteral("temp read")) || t.plano.contains(QStringLiteral("temp written")) ||
            t.plano.contains(QStringLiteral("Disk:"));
  return t;
}

// The pivot of the benchmark process for `numSlots` slots, measured by the server.
inline TempoServidor tempoDoPivo(db::Connection* conn, int numSlots = kParticipantes) {
  return medePlano(conn, quotation::MontaConsultaMateriais(numSlots), [&](db::Query& q) { ligaPivo(q, numSlots); });
}

// The flat read of the benchmark process's proposal rows, measured by the server.
inline TempoServidor tempoDaLeituraPlana(db::Connection* conn) {
  return medePlano(conn, sqlLeituraPlana(), [](db::Query& q) {
    q.paramByName(QStringLiteral("ano_processo")).setAsInteger(kAno);
    q.paramByName(QStringLiteral("numero_processo")).setAsInteger(kProcesso);
  });
}

}  // namespace morva::bench
