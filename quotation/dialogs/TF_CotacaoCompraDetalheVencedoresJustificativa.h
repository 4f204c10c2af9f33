#pragma once
// "Justificativa" of the winner dialog: takes the justification for adding or
// removing winners of a material and, when the ticked winners buy more than
// was requested, the quantity justification, which cannot be skipped then.
// OK stores the winners (adicionar_vencedor, from the key lists the winner
// dialog filled) and the quantity justification in one transaction, writes
// the audit entry and reloads the detail's material list.
//
// Created and shown by the winner dialog's OK only; it reads that dialog's
// vencedor, quantidade, vencedores_anteriores and vencedores_atuais and
// clears the flags it stored.
#include "framework/filters/TFilter.h"

class QGroupBox;
class QPlainTextEdit;
class TF_CotacaoCompraDetalheVencedores;

class TF_CotacaoCompraDetalheVencedoresJustificativa : public TFilter {
  Q_OBJECT
public:
  // The winner dialog is the owner.
  explicit TF_CotacaoCompraDetalheVencedoresJustificativa(TF_CotacaoCompraDetalheVencedores* vencedores);

  static constexpr int kAlturaComQuantidade = 228;
  static constexpr int kAlturaSemQuantidade = 150;
  static constexpr int kTamanhoMaximo = 200;

  void B_OKClick() override;

protected:
  void FormShow() override;

private:
  TF_CotacaoCompraDetalheVencedores* m_vencedores;
  QGroupBox* GroupBoxVencedor = nullptr;
  QPlainTextEdit* MemoVencedor = nullptr;
  QGroupBox* GroupBoxQuantidade = nullptr;
  QPlainTextEdit* MemoQuantidade = nullptr;
};
