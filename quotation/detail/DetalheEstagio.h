#pragma once
// The rules of the quotation detail's stages as plain values: from what the
// process holds (purchase orders, winners, the participants' states, the
// company's parameters, the buyer's permission) which commands are enabled and
// how the stage commands read. The form computes the value and applies it;
// nothing here touches a widget or the database.
//
//   const Estagio e = calculaEstagio({temOrdemCompra, temVencedor, participantes, encerrados, variosVencedores});
//   aplicaEstagio(e);
#include <QString>

#include <optional>

namespace morva::quotation {

// What the stage of a process depends on.
struct SituacaoProcesso {
  bool temOrdemCompra = false;    // purchase orders exist (the purchase is closed)
  bool temVencedor = false;       // winners were determined
  int participantes = 0;          // participants shown
  int encerrados = 0;             // of them, with their proposal closed
  bool variosVencedores = false;  // company parameter: several winners per material
};

// "Obter Vencedor" and the request commands, which follow the participants alone:
// winners can be determined once every participant is closed, and requests
// change only before that.
struct ComandosParticipantes {
  bool obterVencedor = false;
  bool solicitacoes = false;  // "Incluir Solicitação" and "Excluir Solicitação"
  bool operator==(const ComandosParticipantes&) const = default;
};
ComandosParticipantes comandosParticipantes(int participantes, int encerrados);

// Which commands are enabled and how they read.
struct Estagio {
  enum class LegendaVencedor { Obter, Limpar };  // "&Obter Vencedor" / "Limpar Venced&or"
  enum class LegendaFechar { Fechar, Reabrir };  // "&Fechar Compra" / "&Reabrir Compra"

  bool enviarConvites = false;
  bool incluirParticipante = false;
  ComandosParticipantes participantes;
  bool redespacho = false;
  bool fecharCompra = false;
  bool ordemCompraVisivel = false;
  LegendaVencedor legendaVencedor = LegendaVencedor::Obter;
  LegendaFechar legendaFechar = LegendaFechar::Fechar;
  // Every supplier column: "Alterar Vencedor", "Adicionar Vencedor" (shown
  // only with several winners), "Encerrar Cotação", and its button panel
  // (unset: left as it is).
  bool vencedorSlot = false;
  bool adicionarVencedorSlot = false;
  bool adicionarVencedorVisivel = false;
  bool encerrarSlot = false;
  std::optional<bool> botoesSlot;

  bool operator==(const Estagio&) const = default;
};
Estagio calculaEstagio(const SituacaoProcesso& s);

// The captions of the two stage commands, in the active language.
QString legenda(Estagio::LegendaVencedor l);
QString legenda(Estagio::LegendaFechar l);

// One participant's column: its status and which of its inputs are open.
struct EstadoParticipante {
  int situacao = 0;               // 0 open (not invited), 1 invited, 2 finished on the web, 3 closed
  bool camposAbertos = false;     // place, currency, observation, validity, freight kind, sending, removal, attachment
  bool prazosAbertos = false;     // lead time and payment condition
  bool valorFreteAberto = false;  // the freight amount
  bool operator==(const EstadoParticipante&) const = default;
};
// A closed participant keeps every input closed but lead time and payment
// condition, which stay open to buyers allowed to extend them; an open one
// keys the freight amount only when the freight is the receiver's ("F").
EstadoParticipante estadoParticipante(int enviouProposta, int encerradaWeb, bool encerrada, bool permiteAlterar,
                                      const QString& tipoFrete);

}  // namespace morva::quotation
