#pragma once
// "Detalhes Participante": the contact data of one participant's supplier
// (telephone, fax, e-mail, seller), written on "&Grava" to the supplier's
// entity and to every record of that entity in one transaction (all or
// none). "&Sair" and closing the window drop unsaved edits without asking.
//
//   TF_CotacaoCompraDetalheFornecedor d(detalhe);
//   d.abre(codigoFornecedor);
//   d.AlteraRegistro(d.Q_Fornecedor);
#include "framework/records/TF_DetailGrid2.h"

class TDBEdit;

namespace morva::db {
class Query;
class UpdateSet;
}

class TF_CotacaoCompraDetalheFornecedor : public TF_DetailGrid2 {
  Q_OBJECT
public:
  explicit TF_CotacaoCompraDetalheFornecedor(QWidget* parent = nullptr);
  ~TF_CotacaoCompraDetalheFornecedor() override;

  // Reads the supplier's data into Q_Fornecedor.
  void abre(const QVariant& codigoFornecedor);

  morva::db::Query* Q_Fornecedor = nullptr;

  void B_SairClick() override;

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  void descarta();

  morva::db::UpdateSet* Upd_Fornecedor = nullptr;
  TDBEdit* edtCodigo = nullptr;
  TDBEdit* edtCnpj = nullptr;
  TDBEdit* edtRazaoSocial = nullptr;
  TDBEdit* edtNomeFantasia = nullptr;
  TDBEdit* edtTelefone = nullptr;
  TDBEdit* edtEmail = nullptr;
  TDBEdit* edtVendedor = nullptr;
  TDBEdit* edtFax = nullptr;
};
