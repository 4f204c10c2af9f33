#include "quotation/detail/MaterialPivot.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <algorithm>
#include <iterator>

#include "platform/db/DbError.h"
#include "platform/db/Numeric.h"
#include "platform/db/PgValue.h"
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

// The slot columns as the statement reads them: the proposal row's own
// values; the compared amount ("valor_total_convertido", NULL here) and the
// tax kind's sign ("tipo_imposto" reads 'P' or 'V') are made in the client.
constexpr ColunaSlot kColunas[] = {
    {"unidade_compra", "cm.codigo_unidade_medida", nullptr},
    {"quantidade", "cm.quantidade", "0"},
    {"quantidade_compra", "cm.quantidade_compra", "0"},
    {"valor_unitario", "cm.valor_unitario", "0"},
    {"tipo_imposto", "cm.tipo_imposto", nullptr},
    {"valor_imposto", "cm.valor_imposto", "0"},
    {"percentual_icms", "cm.percentual_icms", "0"},
    {"valor_acrescimo", "cm.valor_acrescimo", "0"},
    {"valor_desconto", "cm.valor_desconto", "0"},
    {"valor_icms_st", "cm.valor_icms_st", "0"},
    {"valor_total", "cm.valor_total", "0"},
    {"valor_total_convertido", "NULL", "0"},
    {"vencedor", "cm.vencedor", "0"},
    {"encerrada", "f.encerrada", nullptr},
    {"prazo_entrega", "cm.prazo_entrega", "0"},
    {"marca", "cm.marca", nullptr},
};
constexpr int kNumColunas = int(std::size(kColunas));
constexpr int kTipoImposto = 4;
constexpr int kValorTotal = 10;
constexpr int kConvertido = 11;
constexpr int kVencedorSlot = 12;
static_assert(kConvertido < kNumColunas);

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
// Material columns the client fills.
constexpr int kQtdeSolicitacao = 2, kQtdeConvertida = 3, kUnidadeMaterial = 5, kBrc = 6, kVencedor = 11,
              kMenorValor = 12, kTotalMenor = 13, kItensBrc = 14;

// Columns of the statement: the row kind, the material columns, then a unit
// (the stock unit of a material row, the conversion unit of a conversion
// row), the material's place in the list, the proposal row's slot, its key,
// its participant's conversion (factor and whether it converts), then the slot
// columns of a proposal row.
constexpr int kTipo = 0;
constexpr int kPrimeiraMaterial = 1;
constexpr int kUnidade = kPrimeiraMaterial + kNumMaterial;
constexpr int kPosicao = kUnidade + 1;
constexpr int kOrdem = kPosicao + 1;
constexpr int kIdLinha = kOrdem + 1;
constexpr int kFator = kIdLinha + 1;
constexpr int kConverte = kFator + 1;
constexpr int kPrimeiraCelula = kConverte + 1;
constexpr int kNumPlanas = kPrimeiraCelula + kPorSlot;

// The row kinds as the statement writes them (its first column).
constexpr std::string_view kLinhaMaterial = "0", kLinhaProposta = "1", kLinhaConversao = "2";

bool ehNumerica(const ColunaSlot& c) { return c.neutro || qstrcmp(c.nome, "encerrada") == 0; }

// The participants of the quotation with their conversion factor, read once
// per participant: 1 when the quotation does not convert, else the index
// value of the participant's currency on the reference date (NULL when it
// has none). Without slots nothing converts (and nothing is bound).
QString participantes(int numSlots) {
  const QString fator = numSlots > 0 ? QStringLiteral(R"(CASE WHEN CAST(:converter AS varchar) = 'N' THEN 0 ELSE 1 END AS converte,
         CASE WHEN CAST(:converter AS varchar) = 'N' THEN 1
              ELSE morva_fin.valor_indice_ou_nulo(f.codigo_moeda, CAST(:data_base AS timestamp)) END AS fator)")
                                     : QStringLiteral("0 AS converte, CAST(1 AS numeric) AS fator");
  return QStringLiteral(R"(WITH %1 participante AS MATERIALIZED (
  SELECT f.id_cotacao_compra_fornecedor, f.codigo_fornecedor, CAST(f.ordem AS integer) AS ordem, f.encerrada,
         %2
    FROM morva_mat.cotacao_compra c
    JOIN morva_mat.cotacao_compra_fornecedor f ON f.id_cotacao_compra = c.id_cotacao_compra
   WHERE c.ano_processo = :ano_processo
     AND c.numero_processo = :numero_processo),)")
      .arg(QLatin1String(kTagProgramaCotacao), fator);
}

// The requests of the process (read once, for the materials and for their
// units of conversion), summed per material, with the unit and the
// quantity they have when no proposal row gives the purchase unit: the
// request's own unit, else the material's stock unit; the quantity in it
// divides by its conversion factor (one purchase unit holds the stock units
// morva_mat.f_fator_conversao_compra gives; its rule is written out here,
// where it runs once per request, as the function costs a call each time);
// and the participants' suppliers with their names, for the last purchases.
QString material() {
  return QStringLiteral(R"(pedido AS MATERIALIZED (
  SELECT s.codigo_material, s.quantidade, s.codigo_unidade_medida, s.marca
    FROM morva_mat.solicitacao_compra s
   WHERE s.ano_processo = :ano_processo
     AND s.numero_processo = :numero_processo),
material AS MATERIALIZED (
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
         MAX(m.codigo_unidade_medida) AS unidade_estoque
    FROM pedido s
    JOIN morva_mat.material m ON m.codigo_material = s.codigo_material
    LEFT JOIN morva_mat.brc_tipo_material b ON b.id_tipo_material_brc = m.id_tipo_material_brc
   CROSS JOIN LATERAL (SELECT COALESCE(s.codigo_unidade_medida, m.codigo_unidade_medida) AS unidade) u
   GROUP BY s.codigo_material),
fornecedor_participante AS MATERIALIZED (
  SELECT fo.codigo_fornecedor, fo.razao_social
    FROM morva_mat.fornecedor fo
   WHERE fo.codigo_fornecedor IN (SELECT pp.codigo_fornecedor FROM participante pp)))");
}

// The last purchase of each requested material: the item of the goods
// receipt with the latest entry date (the highest receipt of that day, then
// the highest item; one probe of ix_item_entrada_ultima per material,
// whatever the history), shown only when that receipt's supplier takes part
// in the quotation.
QString ultimaCompra() {
  return QStringLiteral(R"(  LEFT JOIN LATERAL (
       SELECT fo.razao_social AS fornecedor_ultima_compra, u.valor_ultima_compra, u.data_ultima_compra
         FROM (SELECT i.codigo_fornecedor_nota,
                      i.valor_total / CASE WHEN i.quantidade_conversao = 0 THEN 1
                                           ELSE i.quantidade_conversao END AS valor_ultima_compra,
                      i.data_entrada_nota AS data_ultima_compra
                 FROM morva_mat.item_entrada i
                WHERE i.codigo_material = x.codigo_material
                ORDER BY i.data_entrada_nota DESC, i.sequencial_nota_entrada DESC, i.sequencial_item_entrada DESC
                FETCH FIRST 1 ROW ONLY) u
         JOIN fornecedor_participante fo ON fo.codigo_fornecedor = u.codigo_fornecedor_nota) uc ON true)");
}

// `n` NULLs, for the columns a kind of row leaves empty.
QString nulos(int n) {
  QStringList out;
  for (int i = 0; i < n; ++i) out << QStringLiteral("NULL");
  return out.join(QStringLiteral(", "));
}

// One row per requested material, in the order of the list; the columns the
// client computes are typed here, empty.
QString linhasMaterial() {
  QStringList celulas;
  for (const ColunaSlot& c : kColunas)
    celulas << QStringLiteral("CAST(NULL AS %1) AS %2")
                   .arg(ehNumerica(c) ? QStringLiteral("numeric") : QStringLiteral("text"), QLatin1String(c.nome));
  celulas << QStringLiteral("CAST(NULL AS numeric) AS ") + kPercentual;
  return QStringLiteral(R"(SELECT %3 AS tipo, x.codigo_material, x.nome_material, x.quantidade_solicitacao,
       x.qtde_convertida_solicitacao, x.marca_solicitacao, x.codigo_unidade_medida,
       x.id_tipo_material_brc, x.desc_tipo_material_brc,
       CAST(uc.fornecedor_ultima_compra AS text) AS fornecedor_ultima_compra,
       uc.valor_ultima_compra, uc.data_ultima_compra, CAST(NULL AS integer) AS vencedor,
       CAST(NULL AS numeric) AS menor_valor, CAST(NULL AS numeric) AS total_menor_valor,
       CAST(NULL AS bigint) AS itens_brc_rastreado,
       CAST(x.unidade_estoque AS text) AS unidade,
       ROW_NUMBER() OVER (ORDER BY x.nome_material, x.codigo_material) AS posicao,
       CAST(NULL AS integer) AS ordem, CAST(NULL AS numeric) AS id_linha, CAST(NULL AS numeric) AS fator,
       CAST(NULL AS integer) AS converte,
       %1
  FROM material x
%2)")
      .arg(celulas.join(QStringLiteral(",\n       ")), ultimaCompra(), QLatin1String(kLinhaMaterial.data()));
}

// The requests of each material that has units of conversion, summed per
// unit (named in capitals, without blanks) and divided by its factor: the
// quantity in that unit when the proposal rows give it as the purchase unit.
QString linhasConversao() {
  return QStringLiteral(R"(SELECT %3, c.codigo_material, NULL, NULL, SUM(s.quantidade / COALESCE(c.fator_conversao, 1)), %1,
       UPPER(TRIM(c.unidade_medida_conversao)), %2
  FROM pedido s
  JOIN morva_mat.material_unidade_conversao c ON c.codigo_material = s.codigo_material
 GROUP BY c.codigo_material, UPPER(TRIM(c.unidade_medida_conversao)))")
      .arg(nulos(kNumMaterial - 4), nulos(kNumPlanas - kPosicao), QLatin1String(kLinhaConversao.data()));
}

// Every proposal row of the quotation as stored, with its participant's slot
// and conversion.
QString linhasProposta() {
  QStringList celulas;
  for (const ColunaSlot& c : kColunas) celulas << QLatin1String(c.valor);
  celulas << QStringLiteral("NULL");
  return QStringLiteral(R"(SELECT %3, cm.codigo_material, %1,
       NULL, NULL, f.ordem, cm.id_cotacao_compra_material, f.fator, f.converte,
       %2
  FROM participante f
  JOIN morva_mat.cotacao_compra_material cm ON cm.id_cotacao_compra_fornecedor = f.id_cotacao_compra_fornecedor)")
      .arg(nulos(kNumMaterial - 1), celulas.join(QStringLiteral(", ")), QLatin1String(kLinhaProposta.data()));
}

// A value the client computes: exact when its digits fit, else as a double.
struct Valor {
  bool nulo = true;
  std::optional<db::Numeric> exato;
  double aprox = 0;  // the value when not exact

  static Valor de(const db::Numeric& n) { return {false, n, 0}; }
  static Valor de(double d) { return {false, std::nullopt, d}; }
  // The double a client decodes from the server's text of the value
  // (computed only when asked: most exact values are only compared).
  double dbl() const { return exato ? exato->toDouble() : aprox; }
  int compara(const Valor& b) const {
    if (exato && b.exato) return exato->compare(*b.exato);
    const double x = dbl(), y = b.dbl();
    return x < y ? -1 : x > y ? 1 : 0;
  }
  int sinal() const {
    if (exato) return exato->isZero() ? 0 : exato->isNegative() ? -1 : 1;
    return aprox < 0 ? -1 : aprox > 0 ? 1 : 0;
  }
  QVariant variant() const { return nulo ? QVariant() : QVariant(dbl()); }
};

// `exato` when both operands are exact and the result fits; else `aprox`.
template <typename Exato, typename Aprox>
Valor opera(const Valor& a, const Valor& b, Exato exato, Aprox aprox) {
  if (a.nulo || b.nulo) return {};
  if (a.exato && b.exato)
    if (std::optional<db::Numeric> r = exato(*a.exato, *b.exato)) return Valor::de(*r);
  return Valor::de(aprox(a.dbl(), b.dbl()));
}

// The compared amount of a proposal row: as stored when its participant does
// not convert, else at the factor, 2 decimals; empty without a factor.
Valor convertido(const Valor& total, const Valor& fator, bool converte) {
  if (fator.nulo) return {};
  if (!converte) return total;
  return opera(
      total, fator, [](const db::Numeric& t, const db::Numeric& f) {
        const std::optional<db::Numeric> produto = t.times(f);
        return produto ? produto->rounded(2) : std::nullopt;
      },
      [](double t, double f) { return std::round(t * f * 100) / 100; });
}

// The deviation of a slot's compared amount from the lowest one, in percent:
// empty when the amount is empty or 0 (or nothing is priced); 0 when equal;
// (total - menor) * 100 / menor above; -(100 - total * 100 / menor) below.
Valor percentual(const Valor& total, const Valor& menor) {
  if (total.nulo || menor.nulo || total.sinal() == 0) return {};
  const int lado = total.compara(menor);
  if (lado == 0) return Valor::de(db::Numeric());
  if (menor.sinal() == 0) return {};
  const Valor cem = Valor::de(db::Numeric::integer(100));
  auto vezes = [](const db::Numeric& a, const db::Numeric& b) { return a.times(b); };
  auto divide = [](const db::Numeric& a, const db::Numeric& b) { return a.dividedBy(b); };
  auto menos = [](const db::Numeric& a, const db::Numeric& b) { return a.minus(b); };
  if (lado > 0) {
    const Valor acima = opera(total, menor, menos, [](double a, double b) { return a - b; });
    return opera(opera(acima, cem, vezes, [](double a, double b) { return a * b; }), menor, divide,
                 [](double a, double b) { return a / b; });
  }
  const Valor parte = opera(opera(total, cem, vezes, [](double a, double b) { return a * b; }), menor, divide,
                            [](double a, double b) { return a / b; });
  const Valor resto = opera(cem, parte, menos, [](double a, double b) { return a - b; });
  return resto.exato ? Valor::de(resto.exato->negated()) : Valor::de(-resto.aprox);
}

// Spaces off both ends and capitals, as the statement compares units.
QString unidadeNormal(const QString& u) {
  qsizetype i = 0, j = u.size();
  while (i < j && u[i] == u' ') ++i;
  while (j > i && u[j - 1] == u' ') --j;
  return u.mid(i, j - i).toUpper();
}

// The pivot of the statement's rows: a data set row per material row, in the
// list's order, each proposal row's values in its slot's columns, and the
// figures over the slots. Values are decoded as they are used.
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
  auto texto = [&plana](int r, int c) { return plana.text(r, c); };
  auto valor = [&plana](int r, int c) { return plana.value(r, c); };
  auto nulo = [&plana](int r, int c) { return plana.text(r, c).empty() && plana.value(r, c).isNull(); };
  // A cell as the data set keeps it: a numeric straight from its text when
  // it is a plain decimal (nearly all), a text shared by the cells that hold
  // the same one (units and brands repeat down the rows); the rest, NULLs and
  // empty texts through the data layer.
  std::vector<char> numerica(plana.columns.size()), textual(plana.columns.size());
  for (size_t c = 0; c < plana.columns.size(); ++c) {
    const db::pg::Oid oid = plana.columns[c].oid;
    numerica[c] = oid == db::pg::kNumeric;
    textual[c] = oid == db::pg::kText || oid == db::pg::kVarchar || oid == db::pg::kBpchar;
  }
  std::unordered_map<std::string_view, QString> textos;
  // `decimal`, when given, tells whether the cell was such a decimal, read as `numero`.
  auto celula = [&](int r, int c, bool* decimal = nullptr, double* numero = nullptr) -> QVariant {
    const std::string_view t = texto(r, c);
    if (!t.empty()) {
      if (numerica[size_t(c)]) {
        double d;
        if (db::pg::decodeSimpleDecimal(t.data(), int(t.size()), d)) {
          if (decimal) {
            *decimal = true;
            *numero = d;
          }
          return QVariant(d);
        }
      } else if (textual[size_t(c)]) {
        auto it = textos.find(t);
        if (it == textos.end()) it = textos.emplace(t, QString::fromUtf8(t.data(), qsizetype(t.size()))).first;
        return QVariant(it->second);
      }
    }
    return valor(r, c);
  };
  auto lido = [&](int r, int c) -> Valor {
    const std::string_view t = texto(r, c);
    if (t.empty()) return {};
    if (auto n = db::Numeric::parse(t)) return Valor::de(*n);
    return Valor::de(valor(r, c).toDouble());
  };

  // A proposal row: its slot (0 when none) and key, for the order of the slots.
  struct Proposta {
    int linha;
    int ordem;
    bool semOrdem;
    double id;
  };
  std::vector<std::pair<qlonglong, int>> materiais;  // place in the list, row
  std::unordered_map<std::string_view, std::vector<Proposta>> propostas;
  std::unordered_map<std::string, int> conversoes;  // material + '\n' + unit -> row
  for (int i = 0; i < plana.serverRows; ++i) {
    const std::string_view material = texto(i, kPrimeiraMaterial);
    const std::string_view tipo = texto(i, kTipo);
    if (tipo == kLinhaMaterial) {
      materiais.emplace_back(valor(i, kPosicao).toLongLong(), i);
    } else if (tipo == kLinhaProposta) {
      const std::string_view ordem = texto(i, kOrdem);
      propostas[material].push_back({i, ordem.empty() ? 0 : valor(i, kOrdem).toInt(), ordem.empty(),
                                     valor(i, kIdLinha).toDouble()});
    } else if (tipo == kLinhaConversao) {
      conversoes.emplace(std::string(material) + '\n' + std::string(texto(i, kUnidade)), i);
    }
  }
  std::sort(materiais.begin(), materiais.end());

  const Valor zero = Valor::de(db::Numeric());
  auto naFaixa = [numSlots](const Proposta& p) { return !p.semOrdem && p.ordem >= 1 && p.ordem <= numSlots; };
  // The order of the slots: by slot (none last), then by key.
  auto antes = [](const Proposta& a, const Proposta& b) {
    if (a.semOrdem != b.semOrdem) return b.semOrdem;
    if (a.ordem != b.ordem) return a.ordem < b.ordem;
    return a.id < b.id;
  };
  std::unordered_map<std::string_view, Valor> fatores;  // one parse per participant's factor
  auto fatorDe = [&](int r) -> const Valor& {
    const std::string_view t = texto(r, kFator);
    auto it = fatores.find(t);
    if (it == fatores.end()) it = fatores.emplace(t, lido(r, kFator)).first;
    return it->second;
  };

  Valor totalMenor = zero;
  qlonglong itensBrc = 0;
  out.rows.reserve(materiais.size());
  std::vector<Valor> comparados;
  for (const auto& [posicao, m] : materiais) {
    Q_UNUSED(posicao);
    QVector<QVariant> linha(largura);
    QVariant* row = linha.data();  // detached once, then written in place
    for (int c = 0; c < kNumMaterial; ++c) row[c] = celula(m, kPrimeiraMaterial + c);
    const std::string_view material = texto(m, kPrimeiraMaterial);
    const auto grupo = propostas.find(material);
    static const std::vector<Proposta> nenhuma;
    const std::vector<Proposta>& linhas = grupo == propostas.end() ? nenhuma : grupo->second;
    const bool varias = linhas.size() > 1;

    // Each proposal row's compared amount, the lowest one over the slots
    // (0 never counts, and beside other rows neither does a value below 0),
    // the first winning slot and the purchase unit (the first unit given, in
    // slot order).
    comparados.assign(linhas.size(), Valor());
    Valor menor;
    int vencedor = 0;
    const Proposta* primeiraUnidade = nullptr;
    for (size_t k = 0; k < linhas.size(); ++k) {
      const Proposta& p = linhas[k];
      const int r = p.linha;
      comparados[k] = convertido(lido(r, kPrimeiraCelula + kValorTotal), fatorDe(r), texto(r, kConverte) == "1");
      const std::string_view unidade = texto(r, kPrimeiraCelula);
      if (unidade.find_first_not_of(' ') != std::string_view::npos &&
          (!primeiraUnidade || antes(p, *primeiraUnidade)))
        primeiraUnidade = &p;
      if (!naFaixa(p)) continue;
      if ((vencedor == 0 || p.ordem < vencedor) && celula(r, kPrimeiraCelula + kVencedorSlot).toDouble() == 1)
        vencedor = p.ordem;
      const Valor& v = comparados[k];
      if (v.nulo || (varias ? v.sinal() <= 0 : v.sinal() == 0)) continue;
      if (menor.nulo || v.compara(menor) < 0) menor = v;
    }
    if (menor.nulo) menor = zero;

    // The unit and the quantity in it: the one of the purchase unit when the
    // proposal rows give it, else the statement's.
    if (primeiraUnidade) {
      const QString unidade = valor(primeiraUnidade->linha, kPrimeiraCelula).toString();
      row[kUnidadeMaterial] = unidade;
      const QString normal = unidadeNormal(unidade);
      const auto conversao = conversoes.find(std::string(material) + '\n' + normal.toStdString());
      if (!nulo(m, kUnidade) && unidadeNormal(valor(m, kUnidade).toString()) != normal &&
          conversao != conversoes.end())
        row[kQtdeConvertida] = valor(conversao->second, kPrimeiraMaterial + kQtdeConvertida);
      else
        row[kQtdeConvertida] = row[kQtdeSolicitacao];
    }
    row[kVencedor] = qlonglong(vencedor);
    row[kMenorValor] = menor.variant();
    totalMenor = opera(
        totalMenor, menor, [](const db::Numeric& a, const db::Numeric& b) { return a.plus(b); },
        [](double a, double b) { return a + b; });
    if (!row[kBrc].isNull()) ++itensBrc;

    // A material with proposal rows starts with every slot neutral; one
    // without has no slot values at all.
    if (!linhas.empty())
      for (int n = 0; n < numSlots; ++n)
        for (int c = 0; c < kNumColunas; ++c)
          if (kColunas[c].neutro) row[kNumMaterial + n * kPorSlot + c] = QVariant(0.0);
    for (size_t k = 0; k < linhas.size(); ++k) {
      const Proposta& p = linhas[k];
      if (!naFaixa(p)) continue;
      const int r = p.linha;
      const int base = kNumMaterial + (p.ordem - 1) * kPorSlot;
      for (int c = 0; c < kNumColunas; ++c) {
        if (c == kConvertido || c == kTipoImposto) continue;
        bool decimal = false;
        double numero = 0;
        QVariant v = celula(r, kPrimeiraCelula + c, &decimal, &numero);
        // Beside other rows a numeric value never goes below 0.
        if (kColunas[c].neutro && varias && (decimal ? numero < 0 : v.isNull() || v.toDouble() < 0))
          v = QVariant(0.0);
        row[base + c] = std::move(v);
      }
      row[base + kTipoImposto] =
          texto(r, kPrimeiraCelula + kTipoImposto) == "P" ? QStringLiteral("%") : QStringLiteral("$");
      Valor t = comparados[k];
      if (varias && (t.nulo || t.sinal() < 0)) t = zero;
      if (fatorDe(r).nulo) t = {};
      row[base + kConvertido] = t.variant();
      row[base + kNumColunas] = percentual(t, menor).variant();
    }
    out.rows.push_back(std::move(linha));
  }
  const QVariant total = totalMenor.variant();
  for (QVector<QVariant>& row : out.rows) {
    row[kTotalMenor] = total;
    row[kItensBrc] = itensBrc;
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

QStringList MontaConsultaMateriais(int numSlots) {
  numSlots = qMax(0, numSlots);
  const QString sql = participantes(numSlots) + u'\n' + material() + u'\n' + linhasMaterial() +
                      QStringLiteral("\nUNION ALL\n") + linhasConversao() + QStringLiteral("\nUNION ALL\n") +
                      linhasProposta();
  return sql.split(u'\n');
}

QVariant PercentualMenorValor(const QString& total, const QString& menor) {
  auto valor = [](const QString& texto) {
    if (texto.isNull()) return Valor();
    const auto n = db::Numeric::parse(texto.toStdString());
    return n ? Valor::de(*n) : Valor::de(texto.toDouble());
  };
  return percentual(valor(total), valor(menor)).variant();
}

QVariant PercentualMenorValor(double total, double menor) {
  return percentual(Valor::de(total), Valor::de(menor)).variant();
}

void PreparaConsultaMateriais(db::Query& q, int numSlots) {
  numSlots = qMax(0, numSlots);
  q.close();
  q.setSql(MontaConsultaMateriais(numSlots));
  q.setResultShaper([numSlots](ResultTable&& plana) { return pivota(std::move(plana), numSlots); },
                    /*decodeRows=*/false);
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
