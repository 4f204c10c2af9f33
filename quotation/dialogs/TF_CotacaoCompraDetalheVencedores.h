#pragma once
// "Vencedores": the winner dialog of one material of a quotation. It lists
// every participant that quoted the detail's current material, writes each
// quantity the buyer changes at once, and lets him tick several winners; its
// OK hands the ticks to the database through the session's key lists and asks
// for the justifications (TF_CotacaoCompraDetalheVencedoresJustificativa),
// which store the winners.
//
//   TF_CotacaoCompraDetalheVencedores d(contexto, this);   // ContextoCotacao.h
//   d.vencedor = true;           // a justification for adding/removing winners is due
//   d.exec();                    // the detail's material list is reloaded by the dialog
//
// Opened by the detail's "Adicionar Vencedor" only when the company allows
// several winners per material (PERMITE_VARIOS_VENCEDORES = 1).
#include "framework/filters/TFilter.h"
#include "quotation/dialogs/ContextoCotacao.h"

class QTableView;

namespace morva::db {
class Query;
class UpdateSet;
}
namespace morva::ui {
class GridAdapter;
}

class TF_CotacaoCompraDetalheVencedores : public TFilter {
  Q_OBJECT
public:
  explicit TF_CotacaoCompraDetalheVencedores(const morva::quotation::ContextoMaterial& contexto,
                                             QWidget* parent = nullptr);
  ~TF_CotacaoCompraDetalheVencedores() override;

  // A justification for adding or removing winners is due (set by the opener,
  // cleared once stored).
  bool vencedor = false;
  // A quantity justification is required (set by OK, cleared once stored).
  bool quantidade = false;
  // The winners before and after, for the audit text.
  QString vencedores_anteriores;
  QString vencedores_atuais;

  const morva::quotation::ContextoMaterial& contexto() const { return m_contexto; }

  // Closes the dialog, hands the ticks over and opens the justifications.
  void B_OKClick() override;

protected:
  void FormShow() override;

private:
  // Writes a posted row's quantity (its own transaction).
  void gravaQuantidade();

  morva::quotation::ContextoMaterial m_contexto;
  morva::db::Query* Q_Vencedores = nullptr;
  morva::db::UpdateSet* Upd_Vencedores = nullptr;
  morva::db::Query* Q_Conversao = nullptr;
  QTableView* cxGridVencedores = nullptr;
  morva::ui::GridAdapter* m_grade = nullptr;
};
