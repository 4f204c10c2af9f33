#pragma once
// The side-by-side comparison of a purchase process's proposals, as the
// quotation detail shows it: one line per material with each participant's
// quantity, unit price, item total, converted total and deviation from the
// lowest converted total ("Valor Ideal"), the winners, and a header block per
// participant (currency, freight, lead time, payment condition, validity,
// totals). The spreadsheet export and the chart read it:
//
//   const Comparativo c = montaComparativo(cabecalho, *Q_Material, numSlots,
//                                          [&](int n) { return QueryFornecedor(n); }, variosVencedores);
//   exportaComparativoXlsx(c, caminho);
//
// It also holds the company's switches for these additions (Parametros).
#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace morva::db {
class Query;
}

namespace morva::quotation::comparativo {

// The company's switches (morva_mat.parametro_materiais): spreadsheet export,
// chart, best-offer marks, and the days before a validity date ends from
// which the detail warns about it. Absent columns or no parameter row: all on, 3 days.
struct Parametros {
  bool exportar = true;
  bool grafico = true;
  bool marcas = true;
  int diasAvisoValidade = 3;
};
// Reads the switches from the current row of a data set holding the columns
// exporta_comparativo, grafico_comparativo, marca_melhor_oferta and dias_aviso_validade.
Parametros lerParametros(db::Query& parametros);

// The process the comparison belongs to.
struct Cabecalho {
  QString processo;   // "2024/12"
  QString descricao;
  QDate abertura;
  QString converter;  // "S": totals converted at the opening date's index values
};

struct Participante {
  int slot = 0;
  QString nome;
  QString moeda;          // description of the currency
  QString cifra;          // its symbol
  QString tipoFrete;      // C / F / R
  double valorFrete = 0;
  QVariant prazoEntrega;  // days (null: not informed)
  QString condicaoPagamento;
  QDate validade;
  double valorTotal = 0;  // the participant's total in its currency
  bool encerrada = false;
};

struct Celula {
  double quantidade = 0;
  double unitario = 0;
  double total = 0;
  double convertido = 0;
  QVariant desvio;        // percent from the lowest converted total (null: not priced)
  bool vencedor = false;
  bool menor = false;     // its converted total is the material's lowest
};

struct Linha {
  qlonglong codigo = 0;
  QString nome;
  double quantidade = 0;  // requested
  QString unidade;
  double menorValor = 0;  // "Valor Ideal"
  QString vencedor;       // name(s) of the winning participant(s)
  std::vector<Celula> celulas;  // index slot - 1
};

struct Comparativo {
  Cabecalho cabecalho;
  std::vector<Participante> participantes;  // index slot - 1
  std::vector<Linha> linhas;
  double totalMenorValor = 0;
  // Sums over the materials per participant: item totals (its currency) and converted totals.
  std::vector<double> somaTotais;
  std::vector<double> somaConvertidos;
};

// Builds the comparison from the material pivot (every row, edit buffer
// included) and the participant queries of slots 1..numSlots (a null or empty
// one leaves its participant blank). `variosVencedores`: each slot's own
// winner mark decides, else the first winning slot of the material.
Comparativo montaComparativo(const Cabecalho& cabecalho, db::Query& pivot, int numSlots,
                             const std::function<db::Query*(int)>& participante, bool variosVencedores);

// The text of a freight kind ("Emitente", "Destinatário", "A Retirar").
QString textoFrete(const QString& tipo);

}  // namespace morva::quotation::comparativo
