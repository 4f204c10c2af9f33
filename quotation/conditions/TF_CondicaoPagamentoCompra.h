#pragma once
// "Condições Pagamento": the register of purchase payment conditions, one
// group at a time (the "Grupo" drop-down: "Globais" or one supplier's own).
// The quotation detail opens it modally from a slot's payment-condition
// button; its record form TF_CondicaoPagamentoCompraDetalhe, made once with
// it, creates, changes and deletes the conditions of its list:
//
//   TF_CondicaoPagamentoCompra f(parent);
//   f.exec();
//
// Before a condition is stored, a supplier it names must have an active entity.
#include <QVariant>

#include "framework/browse/TF_EntryGrid5.h"

class QComboBox;
class QLabel;
class TF_CondicaoPagamentoCompraDetalhe;

namespace morva::db {
class Query;
}

class TF_CondicaoPagamentoCompra : public TF_EntryGrid5 {
  Q_OBJECT
public:
  explicit TF_CondicaoPagamentoCompra(QWidget* parent = nullptr);
  ~TF_CondicaoPagamentoCompra() override;

  // The group listed now (0 = the global conditions, else a supplier's code).
  double codigoGrupo() const { return m_codigoGrupo; }

public slots:
  void B_NovoClick() override;
  void B_AlteraClick() override;
  void B_ExcluiClick() override;
  // Reads the groups again and lists the conditions of the chosen group.
  void B_LocalizaClick() override;

protected:
  void FormShow() override;

private:
  void abreGrupos();
  void escolheGrupo(int indice);
  void listaGrupo();
  void antesDeGravar();

  morva::db::Query* Q_Grupo = nullptr;
  QLabel* lblGrupo = nullptr;
  QComboBox* cbGrupo = nullptr;
  TF_CondicaoPagamentoCompraDetalhe* F_CondicaoPagamentoCompraDetalhe = nullptr;
  double m_codigoGrupo = 0;
};
