#pragma once
// The material pivot as it was first defined, kept as the reference the
// detail's statement is compared with: three levels of SQL (proposal rows with
// one column per slot, grouped per request, grouped per material), every slot
// spelled out in the text, the lowest price as the quadratic expression. Same
// parameters and the same rows, columns and order as the detail's pivot.
#include <QString>
#include <QStringList>

#include "quotation/detail/MaterialPivot.h"

namespace morva::test::reference {

// The deviation of a converted total from the lowest one as the statement
// first wrote it, over the SQL expressions `total` and `menor`: NULL when the
// total is 0; 0 when equal; (total - menor) * 100 / menor above;
// -(100 - total * 100 / menor) below.
inline QString ExpressaoPercentualMenorValor(const QString& total, const QString& menor) {
  return QStringLiteral(
             "CASE WHEN %1 = 0 THEN NULL WHEN %1 = %2 THEN 0 "
             "WHEN %1 > %2 THEN (%1 - %2) * 100 / NULLIF(%2, 0) "
             "WHEN %1 < %2 THEN -(100 - %1 * 100 / NULLIF(%2, 0)) END")
      .arg(total, menor);
}

// The lowest non-zero of the level-1 slot totals as first written: per slot,
// its own converted total when not 0, else the first other non-zero one in
// slot order, else 0; the least of those.
inline QString quadraticLowest(int n) {
  auto v = [](int i) { return QStringLiteral("MAX(p.valor_total_convertido_%1)").arg(i); };
  QStringList termos;
  for (int i = 1; i <= n; ++i) {
    QString t = QStringLiteral("CASE WHEN %1 <> 0 THEN %1").arg(v(i));
    for (int j = 1; j <= n; ++j)
      if (j != i) t += QStringLiteral(" WHEN %1 <> 0 THEN %1").arg(v(j));
    termos << t + QStringLiteral(" ELSE 0 END");
  }
  return QStringLiteral("LEAST(") + termos.join(QStringLiteral(", ")) + u')';
}

// One slot column of level 1: the proposal row's value when the participant
// sits in the slot, else the neutral value (empty for texts).
struct ColunaSlot {
  const char* nome;
  const char* valor;   // over cm (proposal row) and f (participant)
  const char* neutro;  // nullptr: empty
};

// Compared amount of a proposal row: as stored when the quotation does not
// convert, else at the index value of the participant's currency, 2 decimals.
inline constexpr ColunaSlot kColunas[] = {
    {"unidade_compra", "cm.codigo_unidade_medida", nullptr},
    {"quantidade", "cm.quantidade", "0"},
    {"quantidade_compra", "cm.quantidade_compra", "0"},
    {"valor_unitario", "cm.valor_unitario", "0"},
    {"tipo_imposto", "CASE WHEN cm.tipo_imposto = 'P' THEN '%' ELSE '$' END", nullptr},
    {"valor_imposto", "cm.valor_imposto", "0"},
    {"percentual_icms", "cm.percentual_icms", "0"},
    {"valor_acrescimo", "cm.valor_acrescimo", "0"},
    {"valor_desconto", "cm.valor_desconto", "0"},
    {"valor_icms_st", "cm.valor_icms_st", "0"},
    {"valor_total", "cm.valor_total", "0"},
    {"valor_total_convertido",
     "CASE WHEN f.converte = 1 THEN ROUND(cm.valor_total * f.fator, 2) ELSE cm.valor_total END", "0"},
    {"vencedor", "cm.vencedor", "0"},
    {"encerrada", "f.encerrada", nullptr},
    {"prazo_entrega", "cm.prazo_entrega", "0"},
    {"marca", "cm.marca", nullptr},
};

inline const QString kPercentual = QStringLiteral("percentual_menor_valor");

// Appends `items` as select-list lines: `indent` before each, a comma after
// every one but the last.
inline void appendItems(QStringList& out, const QStringList& items, const QString& indent) {
  for (int i = 0; i < items.size(); ++i)
    out << indent + items[i] + (i + 1 < items.size() ? QStringLiteral(",") : QString());
}

// Level 1: the proposal rows of the process's quotation, pivoted per slot.
inline QStringList nivelPropostas(int numSlots, const QString& indent) {
  QStringList items;
  for (int n = 1; n <= numSlots; ++n) {
    const QString ordem = QStringLiteral("CASE WHEN f.ordem = %1 THEN ").arg(n);
    for (const ColunaSlot& c : kColunas) {
      const QString neutro = c.neutro ? QStringLiteral(" ELSE ") + QLatin1String(c.neutro) : QString();
      items << ordem + QLatin1String(c.valor) + neutro + QStringLiteral(" END AS ") +
                   quotation::colunaFornecedor(QLatin1String(c.nome), n);
    }
  }
  items << QStringLiteral("cm.codigo_material");
  QStringList out{indent + QStringLiteral("SELECT")};
  appendItems(out, items, indent + QStringLiteral("       "));
  out << indent + QStringLiteral("  FROM participante f")
      << indent + QStringLiteral("  JOIN morva_mat.cotacao_compra_material cm")
      << indent + QStringLiteral("    ON cm.id_cotacao_compra_fornecedor = f.id_cotacao_compra_fornecedor");
  return out;
}

// Level 2: the process's requests with the slot maxima of their material.
inline QStringList nivelSolicitacoes(int numSlots) {
  QStringList items{
      QStringLiteral("s.codigo_material"),
      QStringLiteral("SUBSTR(m.nome, 1, 250) AS nome_material"),
      QStringLiteral("s.quantidade AS quantidade_solicitacao"),
      QStringLiteral("u.unidade AS codigo_unidade_medida"),
      QStringLiteral("m.id_tipo_material_brc"),
      QStringLiteral("b.descricao AS desc_tipo_material_brc"),
      // Requests are kept in the stock unit; one purchase unit holds
      // f_fator_conversao_compra stock units (1 for the stock unit itself).
      QStringLiteral("s.quantidade / morva_mat.f_fator_conversao_compra(s.codigo_material, u.unidade)"
                     " AS qtde_convertida_solicitacao"),
      QStringLiteral("s.ano_solicitacao"),
      QStringLiteral("s.numero_solicitacao"),
      QStringLiteral("s.marca AS marca_solicitacao"),
  };
  for (int n = 1; n <= numSlots; ++n)
    for (const ColunaSlot& c : kColunas) {
      const QString col = quotation::colunaFornecedor(QLatin1String(c.nome), n);
      items << QStringLiteral("MAX(p.%1) AS %1").arg(col);
    }
  if (numSlots > 0) {
    QString vencedor = QStringLiteral("CASE");
    for (int n = 1; n <= numSlots; ++n)
      vencedor += QStringLiteral(" WHEN MAX(p.%1) = 1 THEN %2")
                      .arg(quotation::colunaFornecedor(QStringLiteral("vencedor"), n))
                      .arg(n);
    items << vencedor + QStringLiteral(" ELSE 0 END AS vencedor");
    items << quadraticLowest(numSlots) + QStringLiteral(" AS menor_valor");
  } else {
    items << QStringLiteral("0 AS vencedor") << QStringLiteral("0 AS menor_valor");
  }

  QStringList out{QStringLiteral("  FROM (SELECT")};
  appendItems(out, items, QStringLiteral("               "));
  out << QStringLiteral("          FROM morva_mat.solicitacao_compra s")
      << QStringLiteral("          JOIN morva_mat.material m ON m.codigo_material = s.codigo_material")
      << QStringLiteral("          LEFT JOIN morva_mat.brc_tipo_material b ON b.id_tipo_material_brc = m.id_tipo_material_brc")
      << QStringLiteral("          LEFT JOIN morva_mat.cotacao_compra c")
      << QStringLiteral("            ON c.ano_processo = s.ano_processo AND c.numero_processo = s.numero_processo")
      // The quotation's purchase unit of the material (else the request's own
      // unit, else the material's stock unit), looked up once per request.
      << QStringLiteral("         CROSS JOIN LATERAL (SELECT pkg_cotacao_compra_material.retorna_unidade_cotacao(")
      << QStringLiteral("                               c.id_cotacao_compra, s.codigo_material,")
      << QStringLiteral("                               COALESCE(s.codigo_unidade_medida, m.codigo_unidade_medida)) AS unidade")
      << QStringLiteral("                             OFFSET 0) u");
  if (numSlots > 0) {
    out << QStringLiteral("          LEFT JOIN (");
    out << nivelPropostas(numSlots, QStringLiteral("                    "));
    out << QStringLiteral("                    ) p ON p.codigo_material = s.codigo_material");
  }
  out << QStringLiteral("         WHERE s.ano_processo = :ano_processo")
      << QStringLiteral("           AND s.numero_processo = :numero_processo")
      << QStringLiteral("         GROUP BY s.ano_solicitacao, s.numero_solicitacao, m.codigo_material,")
      << QStringLiteral("                  b.id_tipo_material_brc, c.id_cotacao_compra, u.unidade) x");
  return out;
}

// The last purchase of each material of the process: the item of the
// goods receipt with the latest entry date (the highest receipt of that day),
// kept only when that receipt's supplier takes part in the quotation.
inline QStringList ultimaCompra() {
  return {
      QStringLiteral("  LEFT JOIN (SELECT u.codigo_material, fo.razao_social AS fornecedor_ultima_compra,"),
      QStringLiteral("                    u.valor_ultima_compra, u.data_ultima_compra"),
      QStringLiteral("               FROM (SELECT DISTINCT ON (i.codigo_material) i.codigo_material, n.codigo_fornecedor,"),
      QStringLiteral("                            i.valor_total / CASE WHEN i.quantidade_conversao = 0 THEN 1"),
      QStringLiteral("                                                 ELSE i.quantidade_conversao END AS valor_ultima_compra,"),
      QStringLiteral("                            n.data_entrada AS data_ultima_compra"),
      QStringLiteral("                       FROM morva_mat.item_entrada i"),
      QStringLiteral("                       JOIN morva_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada"),
      QStringLiteral("                      WHERE i.codigo_material IN (SELECT r.codigo_material"),
      QStringLiteral("                                                    FROM morva_mat.solicitacao_compra r"),
      QStringLiteral("                                                   WHERE r.ano_processo = :ano_processo"),
      QStringLiteral("                                                     AND r.numero_processo = :numero_processo)"),
      QStringLiteral("                      ORDER BY i.codigo_material, n.data_entrada DESC, n.sequencial_nota_entrada DESC,"),
      QStringLiteral("                               i.sequencial_item_entrada DESC) u"),
      QStringLiteral("               JOIN morva_mat.fornecedor fo ON fo.codigo_fornecedor = u.codigo_fornecedor"),
      QStringLiteral("              WHERE u.codigo_fornecedor IN (SELECT pf.codigo_fornecedor"),
      QStringLiteral("                                              FROM morva_mat.cotacao_compra_fornecedor pf"),
      QStringLiteral("                                              JOIN morva_mat.cotacao_compra pc ON pc.id_cotacao_compra = pf.id_cotacao_compra"),
      QStringLiteral("                                             WHERE pc.ano_processo = :ano_processo"),
      QStringLiteral("                                               AND pc.numero_processo = :numero_processo)) uc"),
      QStringLiteral("    ON uc.codigo_material = x.codigo_material"),
  };
}


inline QStringList referencePivotSql(int numSlots) {
  numSlots = qMax(0, numSlots);
  const QString tag = QLatin1String(quotation::kTagProgramaCotacao);
  QStringList sql;
  QString primeiraPalavra = QStringLiteral("SELECT");
  if (numSlots > 0) {
    // The participants of the quotation with their conversion factor, read
    // once per participant (not once per proposal row).
    sql << QStringLiteral("WITH ") + tag + QStringLiteral(" participante AS MATERIALIZED (")
        << QStringLiteral("  SELECT f.id_cotacao_compra_fornecedor, CAST(f.ordem AS integer) AS ordem, f.encerrada,")
        << QStringLiteral("         CASE WHEN CAST(:converter AS varchar) = 'N' THEN 0 ELSE 1 END AS converte,")
        << QStringLiteral("         CASE WHEN CAST(:converter AS varchar) = 'N' THEN 1")
        << QStringLiteral("              ELSE morva_fin.valor_indice(f.codigo_moeda, CAST(:data_base AS timestamp)) END AS fator")
        << QStringLiteral("    FROM morva_mat.cotacao_compra c")
        << QStringLiteral("    JOIN morva_mat.cotacao_compra_fornecedor f ON f.id_cotacao_compra = c.id_cotacao_compra")
        << QStringLiteral("   WHERE c.ano_processo = :ano_processo")
        << QStringLiteral("     AND c.numero_processo = :numero_processo)");
  } else {
    primeiraPalavra += u' ' + tag;
  }

  QStringList items{
      QStringLiteral("x.codigo_material"),
      QStringLiteral("MAX(x.nome_material) AS nome_material"),
      QStringLiteral("SUM(x.quantidade_solicitacao) AS quantidade_solicitacao"),
      QStringLiteral("SUM(x.qtde_convertida_solicitacao) AS qtde_convertida_solicitacao"),
      QStringLiteral("MAX(x.marca_solicitacao) AS marca_solicitacao"),
      QStringLiteral("MAX(x.codigo_unidade_medida) AS codigo_unidade_medida"),
      QStringLiteral("MAX(x.id_tipo_material_brc) AS id_tipo_material_brc"),
      QStringLiteral("MAX(x.desc_tipo_material_brc) AS desc_tipo_material_brc"),
      QStringLiteral("MAX(uc.fornecedor_ultima_compra) AS fornecedor_ultima_compra"),
      QStringLiteral("MAX(uc.valor_ultima_compra) AS valor_ultima_compra"),
      QStringLiteral("MAX(uc.data_ultima_compra) AS data_ultima_compra"),
      QStringLiteral("MAX(x.vencedor) AS vencedor"),
      QStringLiteral("MAX(x.menor_valor) AS menor_valor"),
      QStringLiteral("SUM(MAX(x.menor_valor)) OVER () AS total_menor_valor"),
      QStringLiteral("COUNT(MAX(x.id_tipo_material_brc)) OVER () AS itens_brc_rastreado"),
  };
  for (int n = 1; n <= numSlots; ++n) {
    for (const ColunaSlot& c : kColunas) {
      const QString col = quotation::colunaFornecedor(QLatin1String(c.nome), n);
      items << QStringLiteral("MAX(x.%1) AS %1").arg(col);
    }
    items << ExpressaoPercentualMenorValor(
                 QStringLiteral("MAX(x.%1)").arg(quotation::colunaFornecedor(QStringLiteral("valor_total_convertido"), n)),
                 QStringLiteral("MAX(x.menor_valor)")) +
                 QStringLiteral(" AS ") + quotation::colunaFornecedor(kPercentual, n);
  }

  sql << primeiraPalavra;
  appendItems(sql, items, QStringLiteral("       "));
  sql << nivelSolicitacoes(numSlots);
  sql << ultimaCompra();
  sql << QStringLiteral(" GROUP BY x.codigo_material")
      << QStringLiteral(" ORDER BY nome_material, codigo_material");
  return sql;
}

}  // namespace morva::test::reference
