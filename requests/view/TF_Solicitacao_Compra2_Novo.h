#pragma once
// The purchase-request browser ("Solicitação de Compra"). Its request query
// Q_Solicitacao_Compra selects the requests of a company (0: every company
// the user may see) in the situations asked for; it owns the request detail
// form. The quotation module uses it to show one request read-only:
//
//   TF_Solicitacao_Compra2_Novo::MostraSolicitacao(picker, empresa, ano, numero);
//
// which creates the browser, narrows its query to that request, shows the
// detail modally on it and releases the browser (and the detail) afterwards,
// also when a step fails.
#include <QPointer>
#include <QString>
#include <QVariant>

#include "framework/browse/TF_EntryGrid2.h"

class QTableView;
class TF_Detalhe_Solicitacao_Compra2_Novo;

namespace morva::ui {
class GridAdapter;
}

// The situations a selection takes (each one a parameter "S" of the query).
struct SituacoesSolicitacao {
  bool aguardando = false;   // "Aguardando Aprovação"
  bool aprovada = false;     // "Aprovadas"
  bool naoAprovada = false;  // "Não Aprovadas"
  bool emCompra = false;     // "Em Compra"
  bool comprada = false;     // "Compradas"
  static SituacoesSolicitacao todas() { return {true, true, true, true, true}; }
};

class TF_Solicitacao_Compra2_Novo : public TF_EntryGrid2 {
  Q_OBJECT
public:
  explicit TF_Solicitacao_Compra2_Novo(QWidget* parent = nullptr);
  ~TF_Solicitacao_Compra2_Novo() override;

  morva::db::Query* Q_Solicitacao_Compra = nullptr;
  QTableView* cxGrid1 = nullptr;

  // How the detail form was opened: "N" a new request, "A" a change; empty
  // in the single-request view.
  QString situacao;

  // Reopens the request query for the company (0: every permitted company)
  // in the situations given.
  void Seleciona(const QVariant& empresa, const SituacoesSolicitacao& situacoes);

  // The single-request view of the request (ano, numero) of the company:
  // the detail form's modal result.
  static int MostraSolicitacao(QWidget* owner, const QVariant& empresa, const QVariant& ano, const QVariant& numero);

private:
  morva::ui::GridAdapter* m_grid = nullptr;
};

// The module-wide references: the browser whoever created it named, and the
// detail form the browser created.
QPointer<TF_Solicitacao_Compra2_Novo>& F_Solicitacao_Compra2_Novo();
QPointer<TF_Detalhe_Solicitacao_Compra2_Novo>& F_Detalhe_Solicitacao_Compra2_Novo();
