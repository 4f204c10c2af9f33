#pragma once
// One supplier column ("slot" n = the participant's ORDEM) of the quotation
// detail: the participant's data sets, its header (supplier, seller, status
// picture), its grid over the material pivot, its fields and buttons, each
// named by its template's name + "_" + n (Q_Fornecedor_3, cxGridFor_3 ...).
// The column fills, enables and colours its own controls from its participant
// row; what concerns the process (stage, pivot, hooks) it reports by the
// signal `comando` and the two callbacks around a post, and the detail form
// orchestrates.
//
//   auto* c = new SupplierColumn(n, contexto, texts(), pnlFornecedores);
//   connect(c, &SupplierColumn::comando, form, ...);
//   c->abre(ano, numero, participantes, linhasDoSlot, web);
//
// Column 0 is the template: bare names, no grid and no bindings, never shown.
#include <QFrame>
#include <QHash>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

#include "platform/db/Query.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolButton;
class TDBEdit;

namespace morva::i18n {
class FormTexts;
}
namespace morva::ui {
class GridAdapter;
}

namespace morva::quotation {

struct Estagio;
namespace comparativo {
class MarcasOferta;
}

// A data source: the link between data-aware controls and their data set.
class TDataSource : public QObject {
public:
  TDataSource(QObject* owner, const QString& name, db::Query* dataSet) : QObject(owner), DataSet(dataSet) {
    setObjectName(name);
  }
  QPointer<db::Query> DataSet;
};

// The payment conditions of every participant read at once, and each
// supplier's rows of them.
struct PrazosParticipantes {
  std::unique_ptr<db::Query> linhas;
  QHash<qlonglong, std::vector<int>> doFornecedor;
};

// What every column reads from the detail form (owned by the form).
struct ContextoColunas {
  db::Query* material = nullptr;      // the material pivot Q_Material
  bool permiteAlterar = false;        // the buyer may extend lead time / payment of a closed participant
  QString metodoPrazoEntrega;         // the company's METODO_CALC_PRAZO_ENTREGA_OC
  bool variosVencedores = false;      // several winners per material (VENCEDOR_n decides)
  int colunaVencedor = -1;            // pivot column of the winning slot of each material (-1: none)
  // While the form fills every column from one reading; null otherwise.
  const PrazosParticipantes* prazos = nullptr;
  // The best-offer marks (shortest lead time, validity warnings); null: none.
  const comparativo::MarcasOferta* marcas = nullptr;
};

class SupplierColumn : public QFrame {
  Q_OBJECT
public:
  // The commands a column reports; the form runs them (mostly through its hooks).
  enum class Comando {
    ExcluirParticipante, DetalhesFornecedor, Observacoes, LocalEntrega, Moeda, CadastroPrazoPagamento,
    IncluirAnexo, ExcluirAnexo, AbrirAnexo, EnviarProposta, AlterarVencedor, AdicionarVencedor,
    EncerrarCotacao, Creditos, FretePorConta, FormatoEnvio, CondicaoPagamento,
    // A field the participant's total depends on was left (or its kind chosen) while editing.
    Retotaliza,
  };
  Q_ENUM(Comando)

  SupplierColumn(int n, const ContextoColunas& contexto, i18n::FormTexts& texts, QWidget* parent);

  int numero() const { return m_n; }
  db::Query* participante() const { return Q_Fornecedor; }  // Q_Fornecedor_n
  // True when the participant query is open on a row.
  bool temParticipante() const;
  QTableView* grade() const { return cxGridFor; }
  ui::GridAdapter* adaptador() const { return m_grade; }
  QWidget* painelCampos() const { return PanelFornecedorCotacao; }
  // The supplier's BRC approval (-1 none / no supplier, 0 not current, else ID_HOMOLOG_FORNECEDOR).
  int tag() const { return property("tag").toInt(); }

  // Opens the participant of slot n from rows of a reading of every
  // participant, and shows or hides the column; `web`: the company uses the
  // supplier portal.
  void abre(int anoProcesso, qlonglong numeroProcesso, const db::Query& participantes, const std::vector<int>& linhas,
            bool web);
  // Reads the participant again (after its supplier record changed).
  void reabre();
  // The freight amount follows the freight kind ("Destinatário" only).
  void ajustaFrete();
  // The sending-format items (kept when they are the same).
  void ajustaFormatos(const QStringList& opcoes);
  void aplicaEstagio(const Estagio& e);
  // A participant just added: its own commands are open.
  void habilitaNovo();
  // The pivot opened: where this slot's winner marks are.
  void pivoAberto();
  // The footer: the sum of the slot's totals (0 for slots above the participants).
  void atualizaRodape(int numFornecedores);
  // Whether the cell of pivot row `row` is drawn as a winner.
  bool vencedorCelula(int row) const;
  // A currency / delivery place chosen in the lookup: written to the
  // participant (editing it) and the field's leave handler run.
  void escolheMoeda(const QVariant& codigo);
  void escolheLocalEntrega(const QVariant& codigo);
  // The fields the lookups focus.
  QWidget* campoMoeda() const;
  QWidget* campoLocalEntrega() const;

  // Run before a participant row is posted (may refuse by throwing) and after
  // a post that left cached changes (the form stores them).
  std::function<void()> antesDeGravar;
  std::function<void()> depoisDeGravar;

  // The caption of the close button and the hint of the status picture for
  // a participant status (0 open, 1 invited, 2 finished on the web, 3 closed).
  static QString textoEncerrarCotacao(int situacao);
  static QString hintSituacao(int situacao);

signals:
  void comando(morva::quotation::SupplierColumn::Comando c);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QString nome(const char* base) const;
  void montaDados();
  void montaCabecalho();
  void montaGrade();
  void montaCampos();
  void montaAnexo(QWidget* pc, int largura);
  void montaBotoes();
  void ligaDados();
  void ligaComandos();
  void antesDePostar(db::Query& f);
  void editaCampo(const char* campo, const QVariant& valor);
  // Leave handlers: the descriptions of the code keyed, while editing.
  void saiuMoeda();
  void saiuLocalEntrega();
  // A payment condition chosen in the list (the leave of the field).
  void condicaoEscolhida(int i);
  void aposAbrir();
  void mostraSituacao(int situacao, bool encerrada);
  void preencheRotulos();
  void preenchePrazos();
  void mostraAvisoValidade();

  const int m_n;
  const ContextoColunas& m_ctx;
  i18n::FormTexts& m_texts;
  ui::GridAdapter* m_grade = nullptr;
  // True while the controls are filled from the data set (their change
  // signals are not the user's).
  bool m_preenchendo = false;
  // True while the participant query opens (its post-open work fills the controls once).
  bool m_abrindo = false;
  // The payment condition shown when the buyer last chose one, or when the
  // participant was shown: choosing another one that carries a discount
  // makes it the participant's discount.
  QVariant m_condicaoNaEntrada;
  // The participant's status as last shown (-1: none yet).
  int m_situacao = -1;
  // Column of the pivot holding this slot's winner mark (-1: none).
  int m_colunaVencedor = -1;

  // Data sets.
  db::UpdateSet* Upd_Fornecedor = nullptr;
  db::Query* Q_Fornecedor = nullptr;
  db::Query* Q_PrazoPagamento = nullptr;
  // The column.
  QWidget* PanelFornecedor = nullptr;
  QLabel* txtRazaoFornecedor = nullptr;
  QLabel* txtVendedorFornecedor = nullptr;
  QLabel* imgFornecedor = nullptr;
  QToolButton* btnExcluiFornecedor = nullptr;
  QTableView* cxGridFor = nullptr;
  QLabel* rodape = nullptr;
  // Participant fields.
  QWidget* PanelFornecedorCotacao = nullptr;
  TDBEdit* edtLocalEntrega = nullptr;
  QToolButton* btnLocalEntrega = nullptr;
  QLabel* txtLocalEntrega = nullptr;
  TDBEdit* edtPrazoEntrega = nullptr;
  QLabel* txtPrazoEntrega = nullptr;
  TDBEdit* edtValidade = nullptr;
  QLabel* imgAvisoValidade = nullptr;  // the validity warning (the best-offer marks)
  QLabel* lblAvisoValidade = nullptr;
  QComboBox* cmbPrazoPagamento = nullptr;
  QToolButton* btnCadastroPrazoPagamento = nullptr;
  TDBEdit* edtMoeda = nullptr;
  QToolButton* btnMoeda = nullptr;
  QLabel* txtMoeda = nullptr;
  QWidget* rdgFretePorConta = nullptr;
  QRadioButton* rbEmitente = nullptr;
  QRadioButton* rbDestinatario = nullptr;
  QRadioButton* rbRetirar = nullptr;
  TDBEdit* edtValorFrete = nullptr;
  TDBEdit* edtObservacao = nullptr;
  QToolButton* btnObservacao = nullptr;
  TDBEdit* edtDesconto = nullptr;
  QComboBox* edtTipoDesconto = nullptr;
  TDBEdit* edtAcrescimo = nullptr;
  QComboBox* edtTipoAcrescimo = nullptr;
  QLabel* txtCifraMoeda = nullptr;
  QLabel* txtValorTotal = nullptr;
  QToolButton* btnAdicDocumento = nullptr;
  QToolButton* btnExcDocumento = nullptr;
  QLabel* txtAnexo = nullptr;
  // Buttons.
  QWidget* PanelFornecedorBotoes = nullptr;
  QPushButton* btnEnviarProposta = nullptr;
  QComboBox* ComboProposta = nullptr;
  QPushButton* btnVencedor = nullptr;
  QPushButton* btnAlteraVencedor = nullptr;
  QLabel* lblCreditoFornecedor = nullptr;
  QPushButton* btnEncerrarCotacao = nullptr;
};

}  // namespace morva::quotation
