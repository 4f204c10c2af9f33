#pragma once
// "Detalhes Condição Pagamento": the record form of one payment condition of
// the register TF_CondicaoPagamentoCompra (its MainTable) with the condition's
// instalment lines ("Parcelas": payment form, percentage, a date for the forms
// that take a fixed one). The register makes it once and opens it with
// NovoRegistro / AlteraRegistro / ExcluiRegistro.
//
// Lines are written to the database as soon as they are posted; a header
// still being inserted is stored before its first line. No line may take the
// condition beyond 100 %, and the form closes only when the lines, if any,
// add up to exactly 100 % (percentages are summed in whole hundredths).
#include <QtGlobal>

#include "framework/records/TF_DetailGrid5.h"

class QGroupBox;
class QLabel;
class QTableView;
class QToolButton;
class TDBEdit;

namespace morva::db {
class Query;
class UpdateSet;
}  // namespace morva::db
namespace morva::ui {
class GridAdapter;
}

class TF_CondicaoPagamentoCompraDetalhe : public TF_DetailGrid5 {
  Q_OBJECT
public:
  explicit TF_CondicaoPagamentoCompraDetalhe(QWidget* parent = nullptr);
  ~TF_CondicaoPagamentoCompraDetalhe() override;

  // Columns of the line grid.
  enum Coluna { ColFormaPagamento = 0, ColDescricao = 1, ColPercentual = 2, ColData = 3 };

  // Commands: a new line, the current line deleted (after the question), the
  // supplier lookup, the payment-form lookup for the current line.
  void IncluiParcela();
  void ExcluiParcela();
  void PesquisaFornecedor();
  void PesquisaFormaPagamento();

protected:
  void FormShow() override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void ligaCampos();
  void abreParcelas();
  // Leaving the supplier field: its name, or the refusal of an unknown or inactive one.
  void saiuFornecedor();
  // Leaving a column of the line being edited.
  void saiuColuna(int coluna, int linha);
  void descricaoFormaPagamento();
  // "Data" editable only for a payment form with a fixed date (else the date is cleared).
  void ajustaData(bool limpa);
  void saiuPercentual();
  // Refuses a line that takes the condition beyond 100 %.
  void verificaLimite();
  // Sum of the condition's stored lines except `excluida` (0: none), in hundredths;
  // -1 when the condition has no stored line.
  qint64 somaParcelas(const QVariant& excluida);
  void gravaParcela();
  // Closing: the line in edit posted, then exactly 100 % when there are lines.
  void verificaCemPorCento();
  void focaColuna(int coluna);

  // Data sets.
  morva::db::Query* Q_PagamentoItem = nullptr;
  morva::db::UpdateSet* Upd_PagamentoItem = nullptr;
  morva::db::Query* Q_Percentual = nullptr;

  // Header.
  QLabel* lblCodigo = nullptr;
  TDBEdit* edtCodigo = nullptr;
  QLabel* lblDescricao = nullptr;
  TDBEdit* edtDescricao = nullptr;
  QLabel* lblDesconto = nullptr;
  TDBEdit* edtDesconto = nullptr;
  QLabel* lblPercentual = nullptr;
  QLabel* lblFornecedor = nullptr;
  TDBEdit* edtFornecedor = nullptr;
  QToolButton* btnPesquisaFornecedor = nullptr;
  TDBEdit* edtRazaoFornecedor = nullptr;

  // Lines.
  QGroupBox* gbParcelas = nullptr;
  QTableView* DBGridParcelas = nullptr;
  morva::ui::GridAdapter* m_grade = nullptr;
  QToolButton* btnIncluiParcela = nullptr;
  QToolButton* btnExcluiParcela = nullptr;
};
