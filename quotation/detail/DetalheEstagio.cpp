/*
 * Turns what a process holds into the quotation detail's stage as plain values, and one
 * participant's flags into which of its inputs are open. calculaEstagio takes the participant
 * counts through comandosParticipantes and returns early once purchase orders exist. The legenda
 * overloads turn the chosen caption enums into translated captions that carry their mnemonic.
 */
#include "quotation/detail/DetalheEstagio.h"

#include <QCoreApplication>

#include "quotation/records/QuotationRecords.h"

namespace morva::quotation {

namespace {
// The captions belong to the detail's translation context.
struct Textos {
  // The tr functions use TF_CotacaoCompraDetalhe as their context, so these captions are
  // translated together with the form's own texts.
  Q_DECLARE_TR_FUNCTIONS(TF_CotacaoCompraDetalhe)
};
}  // namespace

ComandosParticipantes comandosParticipantes(int participantes, int encerrados) {
  // With no participants, 0 == 0 would count as all closed, so the participantes > 0 test keeps
  // "Obter Vencedor" off. Example: 3 participants with 3 closed gives {true, false}; with 2 closed
  // it gives {false, true}.
  const bool todosEncerrados = participantes > 0 && encerrados == participantes;
  return {todosEncerrados, !todosEncerrados};
}

Estagio calculaEstagio(const SituacaoProcesso& s) {
  Estagio e;
  e.adicionarVencedorVisivel = s.variosVencedores;
  e.legendaVencedor = s.temOrdemCompra || s.temVencedor ? Estagio::LegendaVencedor::Limpar
                                                        : Estagio::LegendaVencedor::Obter;
  // Returning here leaves the participant commands, redespacho and every slot flag false, and
  // botoesSlot unset, so the slot button panels are left as they are.
  if (s.temOrdemCompra) {
    // Closed: only reopening the purchase is left.
    e.fecharCompra = true;
    e.legendaFechar = Estagio::LegendaFechar::Reabrir;
    e.ordemCompraVisivel = true;
    return e;
  }
  e.participantes = comandosParticipantes(s.participantes, s.encerrados);
  e.redespacho = true;
  e.botoesSlot = true;
  e.fecharCompra = s.temVencedor;
  e.enviarConvites = !s.temVencedor;
  e.incluirParticipante = !s.temVencedor;
  e.vencedorSlot = s.temVencedor;
  e.adicionarVencedorSlot = s.temVencedor;
  e.encerrarSlot = !s.temVencedor;
  return e;
}

QString legenda(Estagio::LegendaVencedor l) {
  return l == Estagio::LegendaVencedor::Limpar ? Textos::tr("Limpar Venced&or") : Textos::tr("&Obter Vencedor");
}

QString legenda(Estagio::LegendaFechar l) {
  return l == Estagio::LegendaFechar::Reabrir ? Textos::tr("&Reabrir Compra") : Textos::tr("&Fechar Compra");
}

EstadoParticipante estadoParticipante(int enviouProposta, int encerradaWeb, bool encerrada, bool permiteAlterar,
                                      const QString& tipoFrete) {
  EstadoParticipante e;
  e.situacao = int(estagioParticipante(enviouProposta, encerradaWeb, encerrada ? 1 : 0));
  e.camposAbertos = !encerrada;
  // A closed participant keeps lead time and payment condition open only for a buyer with
  // permiteAlterar; an open one always has them open.
  e.prazosAbertos = !encerrada || permiteAlterar;
  e.valorFreteAberto = !encerrada && freteDigitavel(tipoFrete);
  return e;
}

}  // namespace morva::quotation
