#pragma once
// "Compra de Suprimentos": the browser of purchase processes, the screen the
// host opens through the module's entry point. It lists the processes of one
// company opened in a period, filtered by status, and leads to everything
// else: the quotation detail (new, open, delete), the dispatch of purchase
// orders and the extension history of a quotation.
//
// The status boxes are written into the session's key list 99 of
// MORVA.CLAUSULA_IN on every reload (Localiza); the list query reads it.
//
// A new process gets its number from MORVA_MAT.SQ_NUMERO_PROCESSO_COMPRA when
// its row is inserted, and the key of its quotation row when the row is first
// posted. The process and its quotation row are written by one statement
// (the insert of Upd_Maintable), so they are stored or rolled back together:
// inside a running transaction by whoever applies the cached updates (the
// record form's save), outside any transaction at once by the post itself.
// Deleting a process removes its extension history, participants and
// quotation rows with it (morva_mat.exclui_processo_compra).
//
// The dialogs of purchase-order dispatch and of the extension history belong
// to other screens; they are reached through the hooks of `Ganchos`.
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>

#include "framework/browse/TF_EntryGrid2.h"
#include "framework/records/TF_DetailGrid2.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;

namespace morva::db {
class Query;
class UpdateSet;
}
namespace morva::net {
struct BasicCredentials;
}

class TF_CotacaoCompra : public TF_EntryGrid2 {
  Q_OBJECT
public:
  explicit TF_CotacaoCompra(QWidget* parent = nullptr);
  ~TF_CotacaoCompra() override;

  // ---- hooks to the dialogs of other screens --------------------------------
  // Installed once for every browser. An empty hook makes its command do
  // nothing beyond the browser's own part (the dispatch still reloads).
  struct Ganchos {
    // Shows the purchase-order dispatch of the process modally.
    std::function<void(TF_CotacaoCompra&, const QVariant& anoProcesso, const QVariant& numeroProcesso)>
        AbreEnvioOrdemCompra;
    // Shows the extension history of the quotation modally.
    std::function<void(TF_CotacaoCompra&, const QVariant& idCotacaoCompra)> AbreHistoricoProrrogacao;
  };
  static Ganchos& ganchos();

  // ---- interfaces -------------------------------------------------------------
  // Builds the supplier web-portal link of one participant (its
  // ID_COTACAO_COMPRA_FORNECEDOR as text) into URLcriptografado, asking the
  // link service of the current row's company. Any failure of the service
  // raises "Erro ao comunicar com o servidor referente ao Processo WEB!".
  void LinkCotacaoWebFornecedor(const QString& IdCotacaoCompra);
  QString URLcriptografado;

  // The user and password of the link service: installation settings
  // WebLink/User and WebLink/Password.
  static morva::net::BasicCredentials credenciaisWebLink();

  // Reload: writes the status list (key 99), reopens the list and returns to
  // the row that was current.
  void Localiza();

  // The company chosen in the combo (null when none).
  QVariant codigoEmpresaSelecionada() const;

  // The single quotation detail (created with the browser).
  TF_DetailGrid2* detalhe() const { return F_CotacaoCompraDetalhe; }

  // ---- data sets ----------------------------------------------------------------
  morva::db::Query* Q_Empresa = nullptr;
  morva::db::Query* Q_Maintable = nullptr;
  morva::db::UpdateSet* Upd_Maintable = nullptr;
  morva::db::Query* Q_Parametros = nullptr;

  // ---- controls -----------------------------------------------------------------
  QGroupBox* gbEmpresa = nullptr;
  QComboBox* DBLookupComboBox1 = nullptr;
  QGroupBox* gbPeriodo = nullptr;
  QDateEdit* cxDateEdit1 = nullptr;
  QDateEdit* cxDateEdit2 = nullptr;
  QGroupBox* gbSituacao = nullptr;
  QCheckBox* ckbPendente = nullptr;
  QCheckBox* ckbLiberadoAprovacao = nullptr;
  QCheckBox* ckbAprovado = nullptr;
  QCheckBox* ckbReprovado = nullptr;
  QCheckBox* ckbAguardandoRecebimento = nullptr;
  QCheckBox* ckbRecebidas = nullptr;
  QCheckBox* ckbBaixadas = nullptr;
  QTableView* cxGrid1 = nullptr;
  morva::ui::GridAdapter* DTVMaintable = nullptr;
  QLabel* lblTotal = nullptr;  // footer under "Situação"

  QToolButton* B_Localiza = nullptr;
  QToolButton* b_EnviarOrdemCompra = nullptr;
  QToolButton* b_HistoricoProrrogacao = nullptr;
  QAction* Localiza1 = nullptr;              // F9
  QAction* EnviarOrdemCompra1 = nullptr;     // Ctrl+O
  QAction* HistoricoProrrogacao1 = nullptr;  // Ctrl+H

public slots:
  void B_NovoClick() override;
  void B_AlteraClick() override;
  void B_ExcluiClick() override;
  void B_LocalizaClick();
  void b_EnviarOrdemCompraClick();
  void b_HistoricoProrrogacaoClick();

protected:
  void FormShow() override;
  void resizeEvent(QResizeEvent* event) override;

private:
  void buildFilters(QWidget* host);
  void buildGrid(QWidget* host);
  void buildQueries();
  TF_DetailGrid2* criaDetalhe();
  // Closes and reopens the list with the current company and dates.
  void reabreLista();
  void preencheEmpresas();
  void selecionaEmpresa(const QVariant& codigo);
  void atualizaBotoes();
  void atualizaRodape();
  // Row events of Q_Maintable.
  void novoRegistro(morva::db::Query& q);
  void antesDeGravar(morva::db::Query& q);
  void depoisDeGravar(morva::db::Query& q);

  QList<QCheckBox*> m_situacoes;  // in the order of the status filters
  QPointer<TF_DetailGrid2> F_CotacaoCompraDetalhe;
  bool m_inserindo = false;  // the row being posted is a new process
};
