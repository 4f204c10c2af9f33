#pragma once
// The consumption history report ("Solicitação de Compras"): per chosen
// request its data, the material's outflow of the last six months with the
// average, its stock figures, then its three latest receipts and its latest
// open requests and undelivered orders (each heading printed, with one empty
// line, when there is nothing to list).
//
//   TF_Rel_Historico_Consumo_Compras rel;
//   rel.Abre(sqlInicial, {202457, 202458});   // the requests by composite
//   rel.Preview();                            // or print() / exportPdf()
#include <QList>
#include <QStringList>

#include "framework/printing/TF_Relatorio_Default.h"

namespace morva::db {
class Query;
}

class TF_Rel_Historico_Consumo_Compras : public TF_Relatorio_Default {
  Q_OBJECT
public:
  explicit TF_Rel_Historico_Consumo_Compras(QObject* parent = nullptr);
  ~TF_Rel_Historico_Consumo_Compras() override;

  morva::db::Query* Q_Relatorio = nullptr;
  morva::db::Query* Q_Mes = nullptr;
  morva::db::Query* Q_Dados = nullptr;
  morva::db::Query* Q_Ultima_Compra = nullptr;
  morva::db::Query* Q_Ultimo_Pedido = nullptr;

  // Opens the report query for the requests of the composites given, its
  // statement taken from `sqlInicial` when that is set (else the statement
  // is stored there), and the lists of the first request's material.
  void Abre(QStringList& sqlInicial, const QList<qlonglong>& sequenciais);

private:
  void buildLayout();
  void antesDoPedido();
  void depoisDoPedido();
  void abreListas(const QVariant& material);

  morva::report::Label* QRLabelNumeroSolicitacao = nullptr;
  morva::report::Label* QRRichText1 = nullptr;
  morva::report::Label* QRLabel21 = nullptr;
  morva::report::Label* QRLabel25 = nullptr;
  morva::report::Label* QRLabel26 = nullptr;
  morva::report::Label* QRLabel27 = nullptr;
};
