#pragma once
// "Observações e Histórico": for one participant of the quotation, the change
// log of its proposal rows (each change annotated in the grid's "Observações"
// column), its proposal observation (DBMemo1, saved with the participant) and
// the supplier's own observation (DBMemo2, read only), and "&Imprime", the
// observations report of the three.
//
// The quotation detail creates one dialog with itself and opens it for slot n:
//
//   obs->Abre(Q_Fornecedor_n, registro);   // binds the memos, reads the log
//   obs->AlteraRegistro(Q_Fornecedor_n);   // the record form, modally
//
// "&Grava" is the record form's save of the participant (the detail's
// participant store and its checks). An annotation is written as soon as its
// row is posted (leaving the row or the grid, closing, printing). No log row
// can be added; a row deleted in the grid only leaves the list until the next
// opening. A closed participant is shown read only, and prints all the same.
#include <QPointer>
#include <QVariant>

#include "framework/records/TF_DetailGrid2.h"

class QGroupBox;
class QTableView;
class QToolButton;
class RelatorioObservacao;
class TDBMemo;

namespace morva::db {
class Query;
class UpdateSet;
}
namespace morva::ui {
class GridAdapter;
}

class TF_CotacaoCompraObservacao : public TF_DetailGrid2 {
  Q_OBJECT
public:
  explicit TF_CotacaoCompraObservacao(QWidget* parent = nullptr);
  ~TF_CotacaoCompraObservacao() override;

  // Binds both memos to the participant row `fornecedor` (a slot's
  // Q_Fornecedor_n), remembers the quotation record `registro` (processo_compra)
  // and reads the participant's change log.
  void Abre(morva::db::Query* fornecedor, morva::db::Query* registro);

  // Prints the observations report to the preview.
  void B_ImprimeClick();

  // The participant's key (null before the first opening).
  QVariant idCotacaoCompraFornecedor() const;
  // Posts a change-log row being edited (its note is written at once).
  void PostaHistorico();

  morva::db::Query* Q_Historico = nullptr;
  morva::db::Query* Q_Relatorio = nullptr;

protected:
  void FormShow() override;
  void closeEvent(QCloseEvent* event) override;

private:
  void gravaHistorico();
  void excluiDaLista();

  morva::db::UpdateSet* Upd_Historico = nullptr;
  QGroupBox* gbHistorico = nullptr;
  QTableView* cxGridHistorico = nullptr;
  morva::ui::GridAdapter* m_grade = nullptr;
  QGroupBox* gbProposta = nullptr;
  TDBMemo* DBMemo1 = nullptr;
  QGroupBox* gbFornecedor = nullptr;
  TDBMemo* DBMemo2 = nullptr;
  QToolButton* B_Imprime = nullptr;
  QPointer<morva::db::Query> m_registro;
  RelatorioObservacao* m_relatorio = nullptr;
};
