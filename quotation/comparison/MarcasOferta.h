#pragma once
// The best-offer marks of the quotation detail, beside the lowest price:
// per material, the participant(s) with the shortest lead time among those
// that priced it, and per participant a validity that ends within the
// company's warning days or has ended. The detail's grids ask while they
// paint, so the marks follow every price and lead time on screen:
//
//   MarcasOferta marcas({Q_Material, [&] { return numSlots; }, [&](int n) { return QueryFornecedor(n); }});
//   marcas.configura(parametros, dataDoServidor);
//   if (marcas.menorPrazo(row, n)) ... marcas.hintMenorPrazo(row, n) ...
//   const AvisoValidade a = marcas.validade(n);
#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

#include "quotation/comparison/Comparativo.h"

namespace morva::db {
class Query;
}

namespace morva::quotation::comparativo {

// ---- validity -----------------------------------------------------------------
enum class SituacaoValidade { SemAviso, Vencendo, Vencida };
struct AvisoValidade {
  SituacaoValidade situacao = SituacaoValidade::SemAviso;
  int dias = 0;  // days from today to the validity date (negative: ended)
  QDate data;
};
// A validity date (null: none) against today and the warning days: ended
// before today, ending from today to today + diasAviso, otherwise no warning.
AvisoValidade avisoValidade(const QVariant& dataValidade, const QDate& hoje, int diasAviso);
// The short text beside the validity field and its hint saying when.
QString textoValidade(const AvisoValidade& a);
QString hintValidade(const AvisoValidade& a);

// ---- lead time ----------------------------------------------------------------
// Per slot (index slot - 1) the lead time of a priced participant, or nothing
// (not priced, or no lead time). True for the slots holding the shortest one,
// when at least one other priced participant takes longer (a mark among equals
// says nothing).
std::vector<bool> menoresPrazos(const std::vector<std::optional<int>>& prazos);
// "Menor prazo de entrega: 1 dia" / "... N dias".
QString hintMenorPrazo(int dias);

class MarcasOferta {
public:
  struct Fonte {
    db::Query* pivot = nullptr;                    // the material pivot
    std::function<int()> numSlots;                 // participants laid out
    std::function<db::Query*(int)> participante;   // slot n's participant query (null: none)
  };
  MarcasOferta() = default;
  explicit MarcasOferta(Fonte fonte) : m_fonte(std::move(fonte)) {}
  void setFonte(Fonte fonte) { m_fonte = std::move(fonte); }

  // The company's switches and the server's date.
  void configura(const Parametros& p, const QDate& hoje);
  bool ativas() const { return m_ativas; }
  int diasAviso() const { return m_diasAviso; }
  QDate hoje() const { return m_hoje; }

  // The lead time of slot n for pivot row `row` when it priced the material:
  // its proposal row's own lead time when above 0, else the participant's.
  std::optional<int> prazo(int row, int n) const;
  // Whether slot n holds the shortest lead time of the row (false when the marks are off).
  bool menorPrazo(int row, int n) const;
  // The hint of that mark (empty when slot n carries none).
  QString hintMenorPrazo(int row, int n) const;
  // The validity warning of slot n's participant (none when the marks are off).
  AvisoValidade validade(int n) const;

private:
  Fonte m_fonte;
  bool m_ativas = true;
  int m_diasAviso = 3;
  QDate m_hoje = QDate::currentDate();
};

}  // namespace morva::quotation::comparativo
