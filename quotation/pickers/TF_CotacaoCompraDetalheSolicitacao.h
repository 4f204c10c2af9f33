#pragma once
// "Adiciona Solicitação na Cotação de Compra": the request picker of the
// quotation detail. It lists the approved purchase requests no process has
// taken yet, by company and by material family and group, and binds the
// selected ones to the detail's process ("&Adicionar"): each request is bound
// under the database's locks (a request another buyer took first is refused
// by name), its proposal rows are created, and suppliers with a contract for
// its material join while the quotation has free places. The dialog stays
// open for further batches; "&Sair" closes it.
//
//   TF_CotacaoCompraDetalheSolicitacao picker(detalhe);   // detalhe: the shown detail form
//   picker.exec();
//
// "&Detalhe Solicitação" and "Últimas &Compras" open the request screens
// through the hooks of `Ganchos` (disabled while no hook is installed).
#include <QDate>
#include <QVariant>

#include <functional>
#include <vector>

#include "framework/filters/TFilter.h"

class QComboBox;
class QTableView;
class QToolButton;
class TF_CotacaoCompraDetalhe;

namespace morva::db {
class Query;
}
namespace morva::ui {
class GridAdapter;
}

class TF_CotacaoCompraDetalheSolicitacao : public TFilter {
  Q_OBJECT
public:
  // What the request screens receive.
  struct Solicitacao {
    QVariant anoSolicitacao, numeroSolicitacao, codigoEmpresa, codigoMaterial;
    QDate data;
  };
  struct Ganchos {
    // Read-only view of one request (the request browser and detail).
    std::function<void(QWidget* pai, const Solicitacao&)> DetalheSolicitacao;
    // Consumption history of the request's material from `inicio` to the
    // request date, the request itself as both ends of the request range.
    std::function<void(QWidget* pai, const Solicitacao&, const QDate& inicio)> UltimasCompras;
  };
  static Ganchos& ganchos();

  explicit TF_CotacaoCompraDetalheSolicitacao(TF_CotacaoCompraDetalhe& detalhe, QWidget* parent = nullptr);
  ~TF_CotacaoCompraDetalheSolicitacao() override;

  // ---- state of the filter ----------------------------------------------------
  morva::db::Query* MainTableFiltro = nullptr;
  QString SQL_INICIAL_Filtro;
  QString ULTIMO_CRITERIO_Filtro;
  QString ULTIMO_ORDER_BY_Filtro;
  QString ULTIMA_CONDICAO_EXTRA;

  // ---- commands ---------------------------------------------------------------
  void cbEmpresaChange();
  void b_FiltroClick();
  void b_AdicionarClick();
  void b_DetalheSolicitacaoClick();
  void b_UltimasComprasClick();

  // Rows of the pending list selected in its grid, in list order.
  std::vector<int> linhasSelecionadas() const;
  // Whether the pending row is drawn in red (PRIORIDADE = 1).
  bool prioritaria(int row) const;

protected:
  void FormShow() override;

private:
  void abreListas();
  QVariant empresaEscolhida() const;
  void ordenaPor(morva::db::Query* q, const QString& campo);
  // The BRC approval refusals of a tracked request (empty: none).
  QString recusaHomologacao(const QVariant& tipo, const QString& descricao);
  void adicionaContratos(const QVariant& material);
  // Lists, detail and participants read again after a run (also a refused one).
  void depoisDaInclusao();
  Solicitacao solicitacaoAtual() const;

  TF_CotacaoCompraDetalhe& m_detalhe;
  bool m_mostrado = false;
  QStringList m_familiaGrupoBkp;  // Q_Familia_Grupo_bkp: the family and group statement as first shown

  morva::db::Query* Q_Empresa = nullptr;
  morva::db::Query* Q_Familia_Grupo = nullptr;
  morva::db::Query* Q_Solicitacao_Pendente = nullptr;
  morva::db::Query* Q_ContratoDisponivel = nullptr;
  morva::db::Query* Q_Disponivel = nullptr;
  morva::db::Query* Q_Parametros = nullptr;

  QComboBox* cbEmpresa = nullptr;
  QTableView* cxGridFamiliaGrupo = nullptr;
  QTableView* cxGridSolicitacao = nullptr;
  morva::ui::GridAdapter* m_gradeFamilia = nullptr;
  morva::ui::GridAdapter* m_gradeSolicitacao = nullptr;
  QToolButton* b_Filtro = nullptr;
  QToolButton* b_Adicionar = nullptr;
  QToolButton* b_DetalheSolicitacao = nullptr;
  QToolButton* b_UltimasCompras = nullptr;
};
