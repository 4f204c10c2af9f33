#pragma once
// "Justificativa": one written reason, either for changing the single winner
// of a material (winner mode) or for buying a quantity different from the
// requested one (quantity mode). Opened by the quotation detail (change of
// winner; quantity check after a proposal line changed) and by the material
// details dialog (editing a stored quantity justification):
//
//   TF_CotacaoCompraDetalheJustificativa d(contexto, this);  // ContextoCotacao.h
//   d.QueryFornecedor = contexto.participantes[n - 1];  // the participant concerned
//   d.vencedor = false;                         // quantity mode (true: winner mode)
//   d.alteracaoJustificativa = true;            // editing: no confirmation
//   d.setJustificativa(textoAtual);
//   d.exec();
//   v_informouJustificativa = d.v_informouJustificativa;   // the detail's flag
//
// Winner mode runs mudar_vencedor, writes the audit entry and reloads the
// detail's material list; quantity mode stores the justification on the
// participant's row of the current material.
#include "framework/filters/TFilter.h"
#include "quotation/dialogs/ContextoCotacao.h"

class QLabel;
class QPlainTextEdit;

class TF_CotacaoCompraDetalheJustificativa : public TFilter {
  Q_OBJECT
public:
  explicit TF_CotacaoCompraDetalheJustificativa(const morva::quotation::ContextoMaterial& contexto,
                                                QWidget* parent = nullptr);

  static constexpr int kTamanhoMaximo = 500;
  static constexpr int kTamanhoMinimo = 15;

  // The participant concerned (the new winner, or the row to justify).
  morva::quotation::ParticipanteSlot QueryFornecedor;
  // true: change of winner; false: quantity justification.
  bool vencedor = true;
  // Editing a stored quantity justification: stored without confirmation.
  bool alteracaoJustificativa = false;
  // Set when the dialog ended having stored (or, in winner mode, having been
  // answered); false from creation. The opener copies it to its own flag.
  bool v_informouJustificativa = false;

  void setJustificativa(const QString& texto);
  QString justificativa() const;

  void B_OKClick() override;

protected:
  void FormShow() override;

private:
  void mudaVencedor();
  // Checks and stores the quantity justification (its own transaction).
  void gravaJustificativaQuantidade();

  morva::quotation::ContextoMaterial m_contexto;
  QLabel* lblJustificativa = nullptr;
  QPlainTextEdit* MemoJustificativa = nullptr;
};
