#include "quotation/detail/MaterialPivot.h"

#include <QHash>

#include <algorithm>
#include <iterator>

#include "platform/db/DbError.h"
#include "platform/db/Query.h"

namespace morva::quotation {

using db::ResultTable;

namespace {

// One slot column: the proposal row's value (over cm, the proposal row, and f,
// its participant) and the value of a slot whose participant has no row for a
// material that has rows (nullptr: empty).
struct ColunaSlot {
  const char* nome;
  const char* valor;
  const char* neutro;
};

// Compared amount of a proposal row: as stored when the quotation does not
// convert, else at the index value of the participant's currency, 2 decimals.
constexpr ColunaSlot kColunas[] = {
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
constexpr int kNumColunas = int(std::size(kColunas));
constexpr int kIndiceConvertido = 11;  // valor_total_convertido
static_assert(kIndiceConvertido < kNumColunas);

const QString kPercentual = QStringLiteral("percentual_menor_valor");

// The columns of a material row that the data set keeps, in its order.
constexpr const char* kColunasMaterial[] = {
    "codigo_material", "nome_material", "quantidade_solicitacao", "qtde_convertida_solicitacao",
    "marca_solicitacao", "codigo_unidade_medida", "id_tipo_material_brc", "desc_tipo_material_brc",
    "fornecedor_ultima_compra", "valor_ultima_compra", "data_ultima_compra", "vencedor", "menor_valor",
    "total_menor_valor", "itens_brc_rastreado",
};
constexpr int kNumMaterial = int(std::size(kColunasMaterial));
constexpr int kPorSlot = kNumColunas + 1;  // and the deviation

// Columns of the statement: the row kind (0: material, 1: proposal row), the
// material columns, the material's number of proposal rows, its place in the
// list, the proposal row's slot, then the slot columns of a proposal row.
constexpr int kTipo = 0;
constexpr int kPrimeiraMaterial = 1;
constexpr int kLinhas = kPrimeiraMaterial + kNumMaterial;
constexpr int kPosicao = kLinhas + 1;
constexpr int kOrdem = kPosicao + 1;
constexpr int kPrimeiraCelula = kOrdem + 1;
constexpr int kNumPlanas = kPrimeiraCelula + kPorSlot;

bool ehNumerica(const ColunaSlot& c) { return c.neutro || qstrcmp(c.nome, "encerrada") == 0; }

// A slot column's value in its own participant's row. The slot of a material
// is the largest of its rows' values, every other participant's row counting
// as the neutral value: beside other rows a numeric value never goes below 0.
QString valorNoSlot(const ColunaSlot& c) {
  if (!c.neutro) return QLatin1String(c.valor);
  return QStringLiteral("CASE WHEN s.linhas > 1 THEN GREATEST(%1, 0) ELSE %1 END").arg(QLatin1String(c.valor));
}

// The participants of the quotation with their conversion factor, read once
// per participant. Without slots nothing converts (and nothing is bound).
QString participantes(int numSlots) {
  const QString fator = numSlots > 0 ? QStringLiteral(R"(CASE WHEN CAST(:converter AS varchar) = 'N' THEN 0 ELSE 1 END AS converte,
         CASE WHEN CAST(:converter AS varchar) = 'N' THEN 1
              ELSE morva_fin.valor_indice_ou_nulo(f.codigo_moeda, CAST(:data_base AS timestamp)) END AS fator)")
                                     : QStringLiteral("0 AS converte, 1 AS fator");
  return QStringLiteral(R"(WITH %1 participante AS MATERIALIZED (
  SELECT f.id_cotacao_compra_fornecedor, f.codigo_fornecedor, CAST(f.ordem AS integer) AS ordem, f.encerrada,
         %2
    FROM morva_mat.cotacao_compra c
    JOIN morva_mat.cotacao_compra_fornecedor f ON f.id_cotacao_compra = c.id_cotacao_compra
   WHERE c.ano_processo = :ano_processo
     AND c.numero_processo = :numero_processo),)")
      .arg(QLatin1String(kTagProgramaCotacao), fator);
}

// Per material with proposal rows: how many rows, the quotation's purchase
// unit (the first non-blank unit in slot order), the first winning slot and
// the lowest converted total of the slots (0 when none; 0 never counts, and
// beside other rows neither does a value below 0, see valorNoSlot).
QString resumo(int numSlots) {
  const QString convertido = QLatin1String(kColunas[kIndiceConvertido].valor);
  return QStringLiteral(R"(resumo AS MATERIALIZED (
  SELECT cm.codigo_material, COUNT(*) AS linhas,
         (array_agg(cm.codigo_unidade_medida ORDER BY f.ordem, cm.id_cotacao_compra_material)
            FILTER (WHERE NULLIF(TRIM(cm.codigo_unidade_medida), '') IS NOT NULL))[1] AS unidade_cotacao,
         MIN(f.ordem) FILTER (WHERE cm.vencedor = 1 AND f.ordem BETWEEN 1 AND %1) AS vencedor,
         COALESCE(CASE WHEN COUNT(*) > 1 THEN MIN(%2) FILTER (WHERE %2 > 0 AND f.ordem BETWEEN 1 AND %1)
                       ELSE MIN(%2) FILTER (WHERE %2 <> 0 AND f.ordem BETWEEN 1 AND %1) END, 0) AS menor_valor
    FROM participante f
    JOIN morva_mat.cotacao_compra_material cm ON cm.id_cotacao_compra_fornecedor = f.id_cotacao_compra_fornecedor
   GROUP BY cm.codigo_material),)")
      .arg(numSlots)
      .arg(convertido);
}

// The requests of the process summed per material, in the purchase unit of the
// quotation (else the request's own unit, else the material's stock unit). One
// purchase unit holds the stock units morva_mat.f_fator_conversao_compra
// gives; its rule is written out here, where it runs once per request, as the
// function (whose body the planner cannot inline) costs a call each time.
QString material() {
  return QStringLiteral(R"(material AS MATERIALIZED (
  SELECT s.codigo_material,
         MAX(SUBSTR(m.nome, 1, 250)) AS nome_material,
         SUM(s.quantidade) AS quantidade_solicitacao,
         SUM(s.quantidade / COALESCE(
               (SELECT c.fator_conversao
                  FROM morva_mat.material_unidade_conversao c
                 WHERE c.codigo_material = s.codigo_material
                   AND UPPER(TRIM(c.unidade_medida_conversao)) = UPPER(TRIM(u.unidade))
                   AND UPPER(TRIM(m.codigo_unidade_medida)) <> UPPER(TRIM(u.unidade))), 1)) AS qtde_convertida_solicitacao,
         MAX(s.marca) AS marca_solicitacao,
         MAX(u.unidade) AS codigo_unidade_medida,
         MAX(m.id_tipo_material_brc) AS id_tipo_material_brc,
         MAX(b.descricao) AS desc_tipo_material_brc,
         MAX(r.linhas) AS linhas,
         COALESCE(MAX(r.vencedor), 0) AS vencedor,
         COALESCE(MAX(r.menor_valor), 0) AS menor_valor
    FROM morva_mat.solicitacao_compra s
    JOIN morva_mat.material m ON m.codigo_material = s.codigo_material
    LEFT JOIN morva_mat.brc_tipo_material b ON b.id_tipo_material_brc = m.id_tipo_material_brc
    LEFT JOIN resumo r ON r.codigo_material = s.codigo_material
   CROSS JOIN LATERAL (SELECT COALESCE(r.unidade_cotacao, s.codigo_unidade_medida, m.codigo_unidade_medida) AS unidade) u
   WHERE s.ano_processo = :ano_processo
     AND s.numero_processo = :numero_processo
   GROUP BY s.codigo_material))");
}

// The last purchase of each material of the process: the item of the goods
// receipt with the latest entry date (the highest receipt of that day), kept
// only when that receipt's supplier takes part in the quotation. The
// materials are named by the requests and by the proposal rows together: the
// planner estimates the requests low under the company rule of row security
// (a fraction of them) and would then probe the receipts one item at a time;
// the proposal rows' count keeps the estimate, and the plan, as for the owner.
QString ultimaCompra() {
  return QStringLiteral(R"(  LEFT JOIN (SELECT u.codigo_material, fo.razao_social AS fornecedor_ultima_compra,
                    u.valor_ultima_compra, u.data_ultima_compra
               FROM (SELECT DISTINCT ON (i.codigo_material) i.codigo_material, n.codigo_fornecedor,
                            i.valor_total / CASE WHEN i.quantidade_conversao = 0 THEN 1
                                                 ELSE i.quantidade_conversao END AS valor_ultima_compra,
                            n.data_entrada AS data_ultima_compra
                       FROM morva_mat.item_entrada i
                       JOIN morva_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
                      WHERE i.codigo_material IN (SELECT r.codigo_material FROM material r
                                                UNION SELECT rs.codigo_material FROM resumo rs)
                      ORDER BY i.codigo_material, n.data_entrada DESC, n.sequencial_nota_entrada DESC,
                               i.sequencial_item_entrada DESC) u
               JOIN morva_mat.fornecedor fo ON fo.codigo_fornecedor = u.codigo_fornecedor
              WHERE u.codigo_fornecedor IN (SELECT pp.codigo_fornecedor FROM participante pp)) uc
    ON uc.codigo_material = x.codigo_material)");
}

// One row per material, in the order of the list.
QString linhasMaterial() {
  QStringList celulas;
  for (const ColunaSlot& c : kColunas)
    celulas << QStringLiteral("CAST(NULL AS %1) AS %2")
                   .arg(ehNumerica(c) ? QStringLiteral("numeric") : QStringLiteral("text"), QLatin1String(c.nome));
  celulas << QStringLiteral("CAST(NULL AS numeric) AS ") + kPercentual;
  return QStringLiteral(R"(SELECT 0 AS tipo, x.codigo_material, x.nome_material, x.quantidade_solicitacao,
       x.qtde_convertida_solicitacao, x.marca_solicitacao, x.codigo_unidade_medida,
       x.id_tipo_material_brc, x.desc_tipo_material_brc,
       CAST(uc.fornecedor_ultima_compra AS text) AS fornecedor_ultima_compra,
       uc.valor_ultima_compra, uc.data_ultima_compra, x.vencedor, x.menor_valor,
       SUM(x.menor_valor) OVER () AS total_menor_valor,
       COUNT(x.id_tipo_material_brc) OVER () AS itens_brc_rastreado,
       x.linhas, ROW_NUMBER() OVER (ORDER BY x.nome_material, x.codigo_material) AS posicao,
       CAST(NULL AS integer) AS ordem,
       %1
  FROM material x
%2)")
      .arg(celulas.join(QStringLiteral(",\n       ")), ultimaCompra());
}

// One row per proposal row of a slot: the slot's values and the deviation from
// the material's lowest converted total (rows of a material that is not
// requested find no material row in the pivot and are left out there). The
// values are computed once, below the fence (OFFSET 0), so the deviation reads
// the converted total instead of computing it again in each of its branches.
QString linhasProposta(int numSlots) {
  QStringList celulas, colunas;
  for (const ColunaSlot& c : kColunas) {
    // A currency without an index value leaves the converted total empty.
    const QString valor = &c == &kColunas[kIndiceConvertido]
                              ? QStringLiteral("CASE WHEN f.fator IS NULL THEN NULL ELSE %1 END").arg(valorNoSlot(c))
                              : valorNoSlot(c);
    celulas << valor + QStringLiteral(" AS ") + QLatin1String(c.nome);
    colunas << QStringLiteral("p.") + QLatin1String(c.nome);
  }
  colunas << ExpressaoPercentualMenorValor(QStringLiteral("p.") + QLatin1String(kColunas[kIndiceConvertido].nome),
                                           QStringLiteral("p.menor_valor"));
  QStringList nulos;
  for (int i = 1; i < kNumMaterial; ++i) nulos << QStringLiteral("NULL");
  return QStringLiteral(R"(SELECT 1, p.codigo_material, %1, NULL, NULL, p.ordem,
       %2
  FROM (SELECT cm.codigo_material, f.ordem, s.menor_valor,
               %3
          FROM participante f
          JOIN morva_mat.cotacao_compra_material cm ON cm.id_cotacao_compra_fornecedor = f.id_cotacao_compra_fornecedor
          JOIN resumo s ON s.codigo_material = cm.codigo_material
         WHERE f.ordem BETWEEN 1 AND %4
        OFFSET 0) p)")
      .arg(nulos.join(QStringLiteral(", ")), colunas.join(QStringLiteral(",\n       ")),
           celulas.join(QStringLiteral(",\n               ")))
      .arg(numSlots);
}

// The pivot of the statement's rows: a data set row per material row, in the
// list's order, and each proposal row's values in its slot's columns.
ResultTable pivota(ResultTable&& plana, int numSlots) {
  if (int(plana.columns.size()) != kNumPlanas)
    throw db::DbError(QStringLiteral("Q_Material: %1 columns read, %2 expected")
                          .arg(plana.columns.size())
                          .arg(kNumPlanas));
  ResultTable out;
  for (int c = 0; c < kNumMaterial; ++c) out.columns.push_back(plana.columns[size_t(kPrimeiraMaterial + c)]);
  for (int n = 1; n <= numSlots; ++n)
    for (int c = 0; c < kPorSlot; ++c) {
      ResultTable::Column col = plana.columns[size_t(kPrimeiraCelula + c)];
      col.name = colunaFornecedor(col.name, n);
      out.columns.push_back(col);
    }
  const int largura = int(out.columns.size());

  // A material with proposal rows starts with every slot neutral; one without
  // has no slot values at all.
  QVector<QVariant> neutros(kPorSlot);
  for (int c = 0; c < kNumColunas; ++c)
    if (kColunas[c].neutro) neutros[c] = QVariant(0.0);

  std::vector<std::pair<qlonglong, QVector<QVariant>>> materiais;
  std::vector<const QVector<QVariant>*> propostas;
  for (const QVector<QVariant>& linha : plana.rows) {
    if (linha[kTipo].toInt() != 0) {
      propostas.push_back(&linha);
      continue;
    }
    QVector<QVariant> row;
    row.reserve(largura);
    for (int c = 0; c < kNumMaterial; ++c) row << linha[kPrimeiraMaterial + c];
    row.resize(largura);
    if (!linha[kLinhas].isNull())
      for (int n = 0; n < numSlots; ++n) std::copy(neutros.begin(), neutros.end(), row.begin() + kNumMaterial + n * kPorSlot);
    materiais.emplace_back(linha[kPosicao].toLongLong(), std::move(row));
  }
  std::sort(materiais.begin(), materiais.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });

  QHash<QString, int> linhaDoMaterial;
  linhaDoMaterial.reserve(int(materiais.size()));
  out.rows.reserve(materiais.size());
  for (auto& m : materiais) {
    linhaDoMaterial.insert(m.second[0].toString(), int(out.rows.size()));
    out.rows.push_back(std::move(m.second));
  }
  for (const QVector<QVariant>* linha : propostas) {
    const int slot = (*linha)[kOrdem].toInt();
    const auto it = linhaDoMaterial.constFind((*linha)[kPrimeiraMaterial].toString());
    if (slot < 1 || slot > numSlots || it == linhaDoMaterial.constEnd()) continue;
    std::copy(linha->begin() + kPrimeiraCelula, linha->end(),
              out.rows[size_t(*it)].begin() + kNumMaterial + (slot - 1) * kPorSlot);
  }
  return out;
}

}  // namespace

QStringList colunasFornecedor() {
  QStringList out;
  for (const ColunaSlot& c : kColunas) out << QLatin1String(c.nome);
  out << kPercentual;
  return out;
}

QString colunaFornecedor(const QString& coluna, int slot) {
  return coluna + u'_' + QString::number(slot);
}

QString ExpressaoPercentualMenorValor(const QString& total, const QString& menor) {
  // The lowest value is never 0 beside a non-zero total; NULLIF keeps a
  // division by zero out of the statement all the same.
  return QStringLiteral(
             "CASE WHEN %1 = 0 THEN NULL WHEN %1 = %2 THEN 0 "
             "WHEN %1 > %2 THEN (%1 - %2) * 100 / NULLIF(%2, 0) "
             "WHEN %1 < %2 THEN -(100 - %1 * 100 / NULLIF(%2, 0)) END")
      .arg(total, menor);
}

QStringList MontaConsultaMateriais(int numSlots) {
  numSlots = qMax(0, numSlots);
  const QString sql = participantes(numSlots) + u'\n' + resumo(numSlots) + u'\n' + material() + u'\n' +
                      linhasMaterial() + QStringLiteral("\nUNION ALL\n") + linhasProposta(numSlots);
  return sql.split(u'\n');
}

void PreparaConsultaMateriais(db::Query& q, int numSlots) {
  numSlots = qMax(0, numSlots);
  q.close();
  q.setSql(MontaConsultaMateriais(numSlots));
  q.setResultShaper([numSlots](ResultTable&& plana) { return pivota(std::move(plana), numSlots); });
}

void AbreConsultaMateriais(db::Query& q, int numSlots, int anoProcesso, qlonglong numeroProcesso,
                           const QDateTime& dataBase, const QString& converter) {
  PreparaConsultaMateriais(q, numSlots);
  LigaConsultaMateriais(q, numSlots, anoProcesso, numeroProcesso, dataBase, converter);
  q.open();
}

void LigaConsultaMateriais(db::Query& q, int numSlots, int anoProcesso, qlonglong numeroProcesso,
                           const QDateTime& dataBase, const QString& converter) {
  q.paramByName(QStringLiteral("ano_processo")).setAsInteger(anoProcesso);
  q.paramByName(QStringLiteral("numero_processo")).setAsInteger(numeroProcesso);
  if (numSlots > 0) {
    q.paramByName(QStringLiteral("data_base")).setAsDateTime(dataBase);
    q.paramByName(QStringLiteral("converter")).setAsString(converter);
  }
}

QStringList SqlVerificaConversao() {
  return QString::fromUtf8(R"sql(SELECT /*PRG# 7131*/ CASE WHEN COUNT(DISTINCT f.codigo_moeda) = 1 THEN 'N' ELSE 'S' END AS converter
  FROM morva_mat.cotacao_compra_fornecedor f
 WHERE f.id_cotacao_compra = :id_cotacao_compra)sql")
      .split(u'\n');
}

}  // namespace morva::quotation
