#pragma once
// What the winner and justification dialogs take from the quotation detail
// that opens them: the quotation record (the browser's row the detail edits),
// the material under the detail's cursor, the participant of every supplier
// slot and a way to reload the detail's material list. The detail fills one
// ContextoMaterial right before it creates a dialog:
//
//   ContextoMaterial c;
//   c.registro = MainTable;                    // id_cotacao_compra, ano_processo, numero_processo,
//                                              // processo_compra, codigo_empresa, situacao_compra
//   c.codigoMaterial = Q_Material["codigo_material"];  c.nomeMaterial = ...;
//   c.quantidadeSolicitacao = Q_Material["quantidade_solicitacao"];
//   c.vencedor = Q_Material["vencedor"];       // slot of the single winner
//   c.participantes = one ParticipanteSlot per slot 1..TotalFornecedores (Q_Fornecedor_n, vencedor_n);
//   c.recarregaMaterial = [this] { Q_Material->close(); Q_Material->open(); };
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

#include "platform/db/Query.h"

namespace morva::quotation {

// One supplier slot of the detail: its participant (Q_Fornecedor_n) and
// whether it is a winner of the current material (vencedor_n = 1).
struct ParticipanteSlot {
  QVariant idCotacaoCompra;
  QVariant idCotacaoCompraFornecedor;
  QVariant codigoFornecedor;
  bool vencedor = false;
};

struct ContextoMaterial {
  // The quotation record; read, never written, by these dialogs.
  QPointer<db::Query> registro;
  // The current row of the detail's material list (Q_Material).
  QVariant codigoMaterial;
  QString nomeMaterial;
  QVariant quantidadeSolicitacao;
  int vencedor = 0;  // slot of the current single winner (0: none)
  // Slot n at index n - 1, as many as the process has participants.
  std::vector<ParticipanteSlot> participantes;
  // Closes and opens the detail's material list (nothing when empty).
  std::function<void()> recarregaMaterial;

  // A field of the quotation record (a null value without a record or field).
  QVariant campo(const char* nome) const;
};

// What the closing dialog takes from the detail. It is set once when the
// detail creates the dialog; the record and the parameters are read when a
// command runs.
struct ContextoFechamento {
  // The quotation record. The closing dialog stores its new situacao_compra
  // through the record's cached updates and update set (the browser's
  // Q_Maintable) in the transaction of its command, and edits it again.
  QPointer<db::Query> registro;
  // Q_Parametros of the detail: TIPO_TOLERANCIA_PRAZO_PAGTO ("D" days, else
  // percentage) and VALOR_TOLERANCIA_PRAZO_PAGTO, read for each due-date check.
  std::function<QString()> tipoToleranciaPrazoPagto;
  std::function<QVariant()> valorToleranciaPrazoPagto;
  // Closes and opens the detail's material list; runs inside the undo's transaction.
  std::function<void()> recarregaMaterial;
  // After an undone closing left no order: the detail hides its order caption
  // and field, enables every PanelFornecedorBotoes_n, disables every
  // btnEncerrarCotacao_n, captions b_FecharCotacao "&Fechar Compra" and
  // enables b_vencedor.
  std::function<void()> fechamentoDesfeito;

  QVariant campo(const char* nome) const;
};

}  // namespace morva::quotation
