#pragma once
// "Identificação Crédito Fornecedor": the list of supplier credits (Q_Credito).
// In this module it is never shown: the credits dialog makes one to supply the
// record of one credit and shows that credit in the view it owns
// (TF_IdentificacaoCreditoPagarDetalhe), then frees both:
//
//   TF_IdentificacaoCreditoPagar lista(parent);
//   lista.AbreCredito(fornecedor, data, idCredito);   // both status sections off
//   lista.ConsultaCredito();                           // the view, modally
#include <QDateTime>
#include <QVariant>

#include "framework/browse/TF_EntryGrid2.h"

class TF_IdentificacaoCreditoPagarDetalhe;

class TF_IdentificacaoCreditoPagar : public TF_EntryGrid2 {
  Q_OBJECT
public:
  explicit TF_IdentificacaoCreditoPagar(QWidget* parent = nullptr);
  ~TF_IdentificacaoCreditoPagar() override;

  // Opens Q_Credito on the credits dated `data` of supplier `codigoFornecedor`
  // with key `chave` (0 = any), whatever their status.
  void AbreCredito(const QVariant& codigoFornecedor, const QDateTime& data, const QVariant& chave);
  // Shows the current credit in the view, read only; returns its modal result.
  int ConsultaCredito();

  TF_IdentificacaoCreditoPagarDetalhe* detalhe() const { return F_IdentificacaoCreditoPagarDetalhe; }

private:
  morva::db::Query* Q_Credito = nullptr;
  TF_IdentificacaoCreditoPagarDetalhe* F_IdentificacaoCreditoPagarDetalhe = nullptr;
};
