/*
 * Lets the user choose pending purchase requests and bind them to the detail's process. Q_Empresa
 * fills the company combo, and the chosen company (0 for all) is bound to Q_Familia_Grupo and
 * Q_Solicitacao_Pendente; the pending list has the family list as its master. b_AdicionarClick
 * checks each selected request against the BRC tracking rules, then binds it and generates its
 * proposal rows in one transaction, then adds suppliers holding a contract for its material.
 * depoisDaInclusao reloads the lists and the detail whatever the outcome. The Filtro button
 * rewrites the pending list through the global filter and narrows the family list to match, and
 * two further buttons call optional hooks taken from ganchos().
 */
#include "quotation/pickers/TF_CotacaoCompraDetalheSolicitacao.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

#include "boundary/shared/SessionQuery.h"
#include "framework/base/TF_Loading.h"
#include "framework/filters/FilterSql.h"
#include "framework/filters/TF_FiltroGlobal.h"
#include "platform/db/Bind.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/BusyScopes.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/grid/GridAdapter.h"
#include "quotation/detail/DetalheSql.h"
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"
#include "quotation/pickers/RegrasSeletores.h"
#include "quotation/pickers/SeletoresSql.h"

using morva::db::Query;
using morva::ui::connectGuarded;
namespace sql = morva::quotation::seletores;
namespace fw = morva::framework;

namespace {

QString k(const char* nome) { return QString::fromLatin1(nome); }

// Shared setup for both grids: whole rows are selected, the row-number header is hidden and cells
// cannot be edited; the caller sets the selection mode.
QTableView* novaGrade(QWidget* pai, const QString& nome) {
  auto* v = new QTableView(pai);
  v->setObjectName(nome);
  v->verticalHeader()->hide();
  v->setSelectionBehavior(QAbstractItemView::SelectRows);
  v->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return v;
}

}  // namespace

// A function-local static, so a single set of hooks is shared by every picker; FormShow enables
// the two hook buttons according to whether each hook is set.
TF_CotacaoCompraDetalheSolicitacao::Ganchos& TF_CotacaoCompraDetalheSolicitacao::ganchos() {
  static Ganchos g;
  return g;
}

TF_CotacaoCompraDetalheSolicitacao::TF_CotacaoCompraDetalheSolicitacao(TF_CotacaoCompraDetalhe& detalhe,
                                                                       QWidget* parent)
    : TFilter(parent ? parent : &detalhe), m_detalhe(detalhe) {
  setObjectName(QStringLiteral("F_CotacaoCompraDetalheSolicitacao"));
  texts().caption(this, [] { return tr("Adiciona Solicitação na Cotação de Compra"); });
  resize(980, 600);

  // Q_Parametros holds the company's BRC rule, which FormShow reads once for the detail's company.
  Q_Empresa = morva::sessionQuery(this, sql::sqlEmpresas(), QStringLiteral("Q_Empresa"));
  Q_Familia_Grupo = morva::sessionQuery(this, sql::sqlFamiliaGrupo(), QStringLiteral("Q_Familia_Grupo"));
  Q_Solicitacao_Pendente =
      morva::sessionQuery(this, sql::sqlSolicitacaoPendente(), QStringLiteral("Q_Solicitacao_Pendente"));
  Q_ContratoDisponivel = morva::sessionQuery(this, sql::sqlContratoDisponivel(), QStringLiteral("Q_ContratoDisponivel"));
  Q_Disponivel = morva::sessionQuery(this, sql::sqlVagasDisponiveis(), QStringLiteral("Q_Disponivel"));
  Q_Parametros = morva::sessionQuery(this, sql::sqlNormativaBrc(), QStringLiteral("Q_Parametros"));
  // The unfiltered family statement, put back by b_FiltroClick when the filter criterion is
  // cleared.
  m_familiaGrupoBkp = Q_Familia_Grupo->sql();

  // Tool bar: OK is not used; Cancel is "&Sair".
  B_OK->hide();
  texts().caption(B_Cancela, [] { return tr("&Sair"); });
  b_Adicionar = addToolButton(QStringLiteral("b_Adicionar"), {}, B_OK);
  b_Filtro = addToolButton(QStringLiteral("b_Filtro"), {}, B_OK);
  b_DetalheSolicitacao = addToolButton(QStringLiteral("b_DetalheSolicitacao"), {}, B_OK);
  b_UltimasCompras = addToolButton(QStringLiteral("b_UltimasCompras"), {}, B_OK);
  texts().caption(b_Adicionar, [] { return tr("&Adicionar"); });
  texts().caption(b_Filtro, [] { return tr("&Filtro"); });
  texts().caption(b_DetalheSolicitacao, [] { return tr("&Detalhe Solicitação"); });
  texts().caption(b_UltimasCompras, [] { return tr("Últimas &Compras"); });
  for (QToolButton* b : {b_DetalheSolicitacao, b_UltimasCompras}) b->setMinimumWidth(130);

  auto* layout = new QVBoxLayout(clientArea());
  layout->setContentsMargins(4, 4, 4, 4);
  auto* linhaEmpresa = new QHBoxLayout;
  auto* rotulo = new QLabel(clientArea());
  texts().caption(rotulo, [] { return tr("Empresa"); });
  cbEmpresa = new QComboBox(clientArea());
  cbEmpresa->setObjectName(QStringLiteral("cbEmpresa"));
  cbEmpresa->setMinimumWidth(360);
  linhaEmpresa->addWidget(rotulo);
  linhaEmpresa->addWidget(cbEmpresa);
  linhaEmpresa->addStretch();
  layout->addLayout(linhaEmpresa);

  auto* divisor = new QSplitter(Qt::Vertical, clientArea());
  auto* caixaFamilia = new QGroupBox(divisor);
  texts().caption(caixaFamilia, [] { return tr(" Família / Grupo "); });
  auto* lf = new QVBoxLayout(caixaFamilia);
  cxGridFamiliaGrupo = novaGrade(caixaFamilia, QStringLiteral("cxGridFamiliaGrupo"));
  // Only one family/group pair can be selected, as it drives the pending list; the request grid
  // allows several rows for b_AdicionarClick.
  cxGridFamiliaGrupo->setSelectionMode(QAbstractItemView::SingleSelection);
  lf->addWidget(cxGridFamiliaGrupo);
  auto* caixaPendentes = new QGroupBox(divisor);
  texts().caption(caixaPendentes, [] { return tr(" Solicitações de Compra Pendentes "); });
  auto* lp = new QVBoxLayout(caixaPendentes);
  cxGridSolicitacao = novaGrade(caixaPendentes, QStringLiteral("cxGridSolicitacao"));
  cxGridSolicitacao->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lp->addWidget(cxGridSolicitacao);
  divisor->setStretchFactor(0, 1);
  divisor->setStretchFactor(1, 2);
  layout->addWidget(divisor);

  m_gradeFamilia = new morva::ui::GridAdapter(cxGridFamiliaGrupo, Q_Familia_Grupo);
  m_gradeFamilia->setParent(this);
  m_gradeFamilia->addColumn(k("codigo_familia"), [] { return tr("Família"); }).width = 60;
  m_gradeFamilia->addColumn(k("nome_familia"), [] { return tr("Nome"); }).width = 300;
  m_gradeFamilia->addColumn(k("codigo_grupo"), [] { return tr("Grupo"); }).width = 60;
  m_gradeFamilia->addColumn(k("nome_grupo"), [] { return tr("Nome"); }).width = 300;

  m_gradeSolicitacao = new morva::ui::GridAdapter(cxGridSolicitacao, Q_Solicitacao_Pendente);
  m_gradeSolicitacao->setParent(this);
  auto& g = *m_gradeSolicitacao;
  g.addColumn(k("codigo_empresa"), [] { return tr("Empresa"); }).width = 55;
  g.addColumn(k("solicitacao"), [] { return tr("Solicitação"); }).width = 80;
  {
    auto& data = g.addColumn(k("data"), [] { return tr("Data"); });
    data.width = 80;
    data.displayFormat = QStringLiteral("dd/mm/yyyy");
  }
  g.addColumn(k("codigo_material"), [] { return tr("Material"); }).width = 60;
  g.addColumn(k("nome_material"), [] { return tr("Nome Material"); }).width = 260;
  g.addColumn(k("codigo_unidade_medida"), [] { return tr("Und"); }).width = 40;
  g.addColumn(k("quantidade"), [] { return tr("Quantidade"); }).displayFormat = QStringLiteral(",0.00");
  g.addColumn(k("aplicao_direta"), [] { return tr("Aplicação Direta"); }).width = 110;
  g.addColumn(k("prioridade"), [] { return tr("Prioridade"); }).width = 70;
  g.addColumn(k("marca"), [] { return tr("Marca"); }).width = 90;
  g.addColumn(k("codigo_funcionario"), [] { return tr("Funcionário"); }).width = 70;
  g.addColumn(k("nome_funcionario"), [] { return tr("Nome Funcionário"); }).width = 160;
  g.addColumn(k("uso_interno"), [] { return tr("Uso Interno"); }).width = 200;
  for (int i = 0; i < g.columnCount(); ++i) g.column(i).readOnly = true;
  // Priority 1 in red; a selected row of the focused grid in white.
  g.setCellStyle([this](int row, const morva::ui::GridColumn&, morva::ui::CellStyle& style) {
    // Row state is read from the selection model when the cell is painted, so a selected priority
    // row stays red while the grid does not have focus.
    const auto* sel = cxGridSolicitacao->selectionModel();
    if (sel && cxGridSolicitacao->hasFocus() && sel->isRowSelected(row, {})) style.text = Qt::white;
    else if (prioritaria(row)) style.text = Qt::red;
  });

  // The family list becomes the master of the pending list. For that reason abreListas opens the
  // family list first, and ordenaPor reopens the pending list after a reorder leaves it closed.
  Q_Solicitacao_Pendente->setMasterSource(Q_Familia_Grupo);

  connectGuarded(cbEmpresa, &QComboBox::activated, this, [this] { cbEmpresaChange(); });
  connectGuarded(b_Filtro, &QToolButton::clicked, this, [this] { b_FiltroClick(); });
  connectGuarded(b_Adicionar, &QToolButton::clicked, this, [this] { b_AdicionarClick(); });
  connectGuarded(b_DetalheSolicitacao, &QToolButton::clicked, this, [this] { b_DetalheSolicitacaoClick(); });
  connectGuarded(b_UltimasCompras, &QToolButton::clicked, this, [this] { b_UltimasComprasClick(); });
  connectGuarded(m_gradeFamilia, &morva::ui::GridAdapter::titleClicked, this,
                 [this](const QString&, const QString& campo) { ordenaPor(Q_Familia_Grupo, campo); });
  connectGuarded(m_gradeSolicitacao, &morva::ui::GridAdapter::titleClicked, this,
                 [this](const QString&, const QString& campo) { ordenaPor(Q_Solicitacao_Pendente, campo); });
}

TF_CotacaoCompraDetalheSolicitacao::~TF_CotacaoCompraDetalheSolicitacao() = default;

bool TF_CotacaoCompraDetalheSolicitacao::prioritaria(int row) const {
  // The value is read through the adapter for the grid row; for example prioridade 1 gives true,
  // and 2 or null give false.
  return m_gradeSolicitacao->value(row, k("prioridade")).toInt() == 1;
}

void TF_CotacaoCompraDetalheSolicitacao::FormShow() {
  // The buttons are enabled on every showing, because the hooks may be set after the picker was
  // created; everything below runs on the first showing only.
  b_DetalheSolicitacao->setEnabled(bool(ganchos().DetalheSolicitacao));
  b_UltimasCompras->setEnabled(bool(ganchos().UltimasCompras));
  if (m_mostrado) return;
  m_mostrado = true;

  // The global filter works on the pending list and starts from its statement as built here.
  MainTableFiltro = Q_Solicitacao_Pendente;
  SQL_INICIAL_Filtro = Q_Solicitacao_Pendente->sqlText();

  // The BRC rule follows the detail's company, not the company chosen in the combo.
  morva::db::bindValues(*Q_Parametros, {{k("codigo_empresa"), m_detalhe.codigoEmpresa()}});
  Q_Parametros->open();

  Q_Empresa->open();
  {
    // The combo is filled with its signals blocked; abreListas below opens the lists once.
    const QSignalBlocker semSinal(cbEmpresa);
    cbEmpresa->clear();
    for (Q_Empresa->first(); !Q_Empresa->eof(); Q_Empresa->next())
      cbEmpresa->addItem(Q_Empresa->fieldByName(k("razao_social")).asString(),
                         Q_Empresa->fieldByName(k("codigo_empresa")).value());
    // The detail's company is searched for as a double; when it is not found, row 0 is selected.
    const int i = cbEmpresa->findData(m_detalhe.codigoEmpresa().toDouble());
    cbEmpresa->setCurrentIndex(i >= 0 ? i : 0);
  }
  abreListas();
}

QVariant TF_CotacaoCompraDetalheSolicitacao::empresaEscolhida() const {
  const QVariant v = cbEmpresa->currentData();
  // With no current item, for example an empty combo, the value is 0, which the statements treat
  // as any permitted company.
  return v.isValid() ? v : QVariant(0);
}

void TF_CotacaoCompraDetalheSolicitacao::abreListas() {
  morva::ui::BusyCursor ocupado;
  // The detail list is closed before its master and the master is opened before it, so the pending
  // list opens against the new family rows.
  Q_Solicitacao_Pendente->close();
  Q_Familia_Grupo->close();
  morva::db::bindValues(*Q_Familia_Grupo, {{k("codigo_empresa"), empresaEscolhida()}});
  morva::db::bindValues(*Q_Solicitacao_Pendente, {{k("codigo_empresa"), empresaEscolhida()}});
  Q_Familia_Grupo->open();
  Q_Solicitacao_Pendente->open();
  cxGridSolicitacao->clearSelection();
}

void TF_CotacaoCompraDetalheSolicitacao::cbEmpresaChange() { abreListas(); }

// Rewrites the ordering markers of q's statement for the clicked field and reopens q; an empty
// field name leaves it unchanged. After a reorder of the family list, the pending list is reopened
// if it was left closed.
void TF_CotacaoCompraDetalheSolicitacao::ordenaPor(Query* q, const QString& campo) {
  if (campo.isEmpty()) return;
  morva::ui::BusyCursor ocupado;
  q->setSql(sql::aplicaOrdem(q->sql(), campo));
  q->open();
  if (q == Q_Familia_Grupo && !Q_Solicitacao_Pendente->isActive()) Q_Solicitacao_Pendente->open();
}

// Runs the global filter dialog on the pending list, seeded with the last criterion, extra
// condition and ordering, and applies the result only when the statement text changed (case
// ignored).
void TF_CotacaoCompraDetalheSolicitacao::b_FiltroClick() {
  Query& tabela = *MainTableFiltro;
  const QString antes = tabela.sqlText();
  QString novo;
  QString criterio;
  QStringList ordem;
  std::vector<fw::ParameterValue> parametros;
  {
    // The dialog is destroyed at the end of this block, after its criterion, ordering and
    // parameter values have been copied out.
    auto filtro = std::make_unique<TF_FiltroGlobal>(this);
    filtro->SQL_MAINTABLE = SQL_INICIAL_Filtro;
    filtro->MemoWhere->setPlainText(ULTIMO_CRITERIO_Filtro);
    filtro->CONDICAO_EXTRA = ULTIMA_CONDICAO_EXTRA;
    if (!ULTIMO_ORDER_BY_Filtro.isEmpty()) filtro->ListFieldOrderSelect->addItems(ULTIMO_ORDER_BY_Filtro.split(u','));
    filtro->Filtro(&tabela, false, novo);
    criterio = filtro->MemoWhere->toPlainText();
    for (int i = 0; i < filtro->ListFieldOrderSelect->count(); ++i)
      ordem << filtro->ListFieldOrderSelect->item(i)->text();
    parametros = filtro->ParametersValues;
  }
  // When the text is the same apart from case, nothing is applied, and the saved criterion and
  // ordering keep their old values.
  if (novo.toLower() == antes.toLower()) return;

  morva::ui::BusyCursor ocupado;
  ULTIMO_CRITERIO_Filtro = criterio;
  ULTIMO_ORDER_BY_Filtro = ordem.join(u',');
  tabela.close();
  tabela.setSqlText(novo);
  // The filter's parameter values are set again on the new statement.
  fw::restoreParameters(tabela, parametros);

  // The family and group list shows the pairs of the filtered requests only
  // (every pair of them: family and group bound to 0), or all pairs again.
  Q_Familia_Grupo->close();
  if (!criterio.trimmed().isEmpty()) {
    // The filtered pending statement becomes a sub-select. Filter parameters are copied only when
    // the family statement has a parameter of the same name; any other name is skipped.
    Q_Familia_Grupo->setSql(sql::sqlFamiliaGrupoFiltrado(tabela.sql()));
    for (const auto& p : parametros)
      if (Q_Familia_Grupo->findParam(p.name)) Q_Familia_Grupo->paramByName(p.name).setValue(p.value);
    morva::db::bindValues(*Q_Familia_Grupo,
                          {{k("codigo_familia"), 0}, {k("codigo_grupo"), 0}, {k("codigo_empresa"), empresaEscolhida()}});
  } else {
    Q_Familia_Grupo->setSql(m_familiaGrupoBkp);
    morva::db::bindValues(*Q_Familia_Grupo, {{k("codigo_empresa"), empresaEscolhida()}});
  }
  Q_Familia_Grupo->open();
  // The company is bound last, so the filtered pending list keeps the company chosen in the combo.
  morva::db::bindValues(tabela, {{k("codigo_empresa"), empresaEscolhida()}});
  fw::openSafely(tabela);
}

// Returns the selected rows as query record numbers in ascending order, or none when the list is
// closed.
std::vector<int> TF_CotacaoCompraDetalheSolicitacao::linhasSelecionadas() const {
  std::vector<int> linhas;
  const auto* sel = cxGridSolicitacao->selectionModel();
  if (!sel || !Q_Solicitacao_Pendente->isActive()) return linhas;
  for (int r = 0; r < Q_Solicitacao_Pendente->recordCount(); ++r)
    if (sel->isRowSelected(r, {})) linhas.push_back(r);
  return linhas;
}

// Returns the refusal text for a tracked material type, or an empty string. Slots run from 1 to
// NumeroFornecedores, and a tag of 0 in any slot refuses at once, whatever the type. Otherwise
// each slot with a positive tag, used as its approval id, needs a row for the type with a positive
// coverage id. The first slot without one gives the message, with the supplier code and name left
// blank when there is no row.
QString TF_CotacaoCompraDetalheSolicitacao::recusaHomologacao(const QVariant& tipo, const QString& descricao) {
  for (int n = 1; n <= m_detalhe.NumeroFornecedores(); ++n)
    if (m_detalhe.TagFornecedor(n) == 0)
      return tr("ATENÇÃO! Não é permitido inserir um item rastreado pois existe(m) fornecedor(es) com homologação "
                "BRC não vigente . Por favor verifique.");
  // A single query serves every slot; it is closed and bound again for each one.
  std::unique_ptr<Query> q(morva::sessionQuery(nullptr, morva::quotation::detalhe::sqlTipoMaterialHomologBRC(),
                                               QStringLiteral("Q_TipoMaterialHomologBRC")));
  for (int n = 1; n <= m_detalhe.NumeroFornecedores(); ++n) {
    const int homologacao = m_detalhe.TagFornecedor(n);
    if (homologacao <= 0) continue;
    q->close();
    morva::db::bindValues(*q, {{k("id_tipo_material_brc"), tipo}, {k("id_homolog_fornecedor"), homologacao}});
    q->open();
    if (q->isEmpty() || q->fieldByName(k("id_homolog_fornec_material")).asFloat() <= 0)
      return tr("ATENÇÃO! O Tipo de Material %1 - %2 não está homologado para o fornecedor %3 - %4. "
                "Por favor verifique.")
          .arg(tipo.toString(), descricao, q->isEmpty() ? QString() : q->fieldByName(k("codigo_fornecedor")).asString(),
               q->isEmpty() ? QString() : q->fieldByName(k("razao_social")).asString());
  }
  return {};
}

// Adds the selected requests in order and stops at the first refusal or failure. Each request
// commits on its own, so requests added earlier in the same click remain added.
void TF_CotacaoCompraDetalheSolicitacao::b_AdicionarClick() {
  const std::vector<int> linhas = linhasSelecionadas();
  if (linhas.empty()) {
    morva::ui::dialogs().error(tr("Selecione pelo menos uma Solicitação"));
    morva::ui::silentAbort();
  }

  // The detail's wait window (made by the detail for this picker), else one of ours.
  const QString aguarde = tr("Adicionando material(is). Por favor aguarde...");
  std::unique_ptr<morva::ui::WaitOverlayScope> esperaPropria;
  TF_Loading* espera = m_detalhe.carregando();
  if (espera) espera->ExecutaLoading(&m_detalhe, aguarde, 170, Qt::black);
  else esperaPropria = std::make_unique<morva::ui::WaitOverlayScope>(&m_detalhe, aguarde);
  auto escondeEspera = qScopeGuard([espera = QPointer<TF_Loading>(espera)] {
    if (espera) espera->hide();
  });

  // Uses the rule as read in FormShow; a closed or empty parameter query counts as the rule being
  // off.
  const bool regra = Q_Parametros->isActive() && !Q_Parametros->isEmpty() &&
                     Q_Parametros->fieldByName(k("utiliza_normativa_brc")).asInteger() == 1;
  // The process's tracking state as stored (the detail's may be older).
  int rastreio = -1;
  {
    std::unique_ptr<Query> q(morva::sessionQuery(nullptr, sql::sqlItensRastreados()));
    morva::db::bindValues(*q, {{k("ano_processo"), m_detalhe.anoProcesso()}, {k("numero_processo"), m_detalhe.numeroProcesso()}});
    q->open();
    // -1 when the process has no material yet, otherwise its count of tracked materials;
    // recusaRastreio reads this running value and rastreioDepois advances it.
    rastreio = int(q->fieldByName(k("itens_rastreados")).asInteger());
  }
  const QVariant idCotacao = m_detalhe.idCotacaoCompra();
  // A null quotation id stops the add before anything is written.
  if (idCotacao.isNull()) throw morva::db::DbError(tr("O processo de compra ainda não foi gravado."));

  // Any exception is stored so that depoisDaInclusao still runs; it is then rethrown to the
  // caller.
  std::exception_ptr falha;
  try {
    for (const int linha : linhas) {
      // Moving the current row makes fieldByName read the selected request.
      Q_Solicitacao_Pendente->setCurrentRow(linha);
      const QVariant material = Q_Solicitacao_Pendente->fieldByName(k("codigo_material")).value();
      const QVariant tipo = Q_Solicitacao_Pendente->fieldByName(k("id_tipo_material_brc")).value();
      // A null BRC type counts as 0.
      const int tipoBrc = tipo.isNull() ? 0 : tipo.toInt();

      // recusaRastreio decides from the rule, the running count and the type; only when it lets a
      // tracked type through under the rule are the participants' approvals checked. A refusal
      // shows its message and ends the loop.
      QString recusa = sql::recusaRastreio(regra, rastreio, tipoBrc);
      if (recusa.isEmpty() && regra && tipoBrc > 0)
        recusa = recusaHomologacao(tipo, Q_Solicitacao_Pendente->fieldByName(k("desc_tipo_material_brc")).asString());
      if (!recusa.isEmpty()) {
        morva::ui::dialogs().error(recusa);
        break;
      }

      // The request, bound under the locks, and its proposal rows: together.
      {
        // tx.commit() is reached only when both statements have run.
        morva::db::Transaction tx(morva::sessionConnection(), morva::db::Transaction::CommitJoined);
        std::unique_ptr<Query> vincula(morva::sessionQuery(nullptr, sql::sqlVinculaSolicitacao()));
        morva::db::bindValues(*vincula,
                              {{k("ano_solicitacao"), Q_Solicitacao_Pendente->fieldByName(k("ano_solicitacao")).value()},
                               {k("numero_solicitacao"), Q_Solicitacao_Pendente->fieldByName(k("numero_solicitacao")).value()},
                               {k("ano_processo"), m_detalhe.anoProcesso()},
                               {k("numero_processo"), m_detalhe.numeroProcesso()}});
        vincula->execSql();
        std::unique_ptr<Query> gera(morva::sessionQuery(nullptr, sql::sqlGeraCotacaoMaterial(), QStringLiteral("Q_GeraCotacao")));
        morva::db::bindValues(*gera, {{k("id_cotacao_compra"), idCotacao}, {k("tipo"), QStringLiteral("M")}, {k("chave"), material}});
        gera->execSql();
        tx.commit();
      }
      // The count is advanced locally, so the next request in this click is judged as if this one
      // were already stored.
      rastreio = sql::rastreioDepois(rastreio, tipoBrc);
      // Contract suppliers are added after the commit, outside the transaction.
      adicionaContratos(material);
    }
  } catch (...) {
    falha = std::current_exception();
  }
  depoisDaInclusao();
  if (falha) std::rethrow_exception(falha);
}

// Collects the suppliers that hold a current contract for the material and are not yet
// participants, then closes the query before any insertion. decideContratos, given their count and
// the free places, chooses to add none, to warn and add none, or to add all of them for this
// material.
void TF_CotacaoCompraDetalheSolicitacao::adicionaContratos(const QVariant& material) {
  const QVariant idCotacao = m_detalhe.idCotacaoCompra();
  Q_ContratoDisponivel->close();
  morva::db::bindValues(*Q_ContratoDisponivel, {{k("codigo_empresa"), m_detalhe.codigoEmpresa()},
                                                {k("codigo_material"), material},
                                                {k("id_cotacao_compra"), idCotacao}});
  Q_ContratoDisponivel->open();
  QVariantList fornecedores;
  for (Q_ContratoDisponivel->first(); !Q_ContratoDisponivel->eof(); Q_ContratoDisponivel->next())
    fornecedores << Q_ContratoDisponivel->fieldByName(k("codigo_fornecedor")).value();
  Q_ContratoDisponivel->close();
  if (fornecedores.isEmpty()) return;

  Q_Disponivel->close();
  morva::db::bindValues(*Q_Disponivel, {{k("id_cotacao_compra"), idCotacao}});
  Q_Disponivel->open();
  const int vagas = int(Q_Disponivel->fieldByName(k("qtd_disponivel")).asInteger());
  Q_Disponivel->close();

  switch (sql::decideContratos(int(fornecedores.size()), vagas)) {
    case sql::Contratos::Nenhum: return;
    case sql::Contratos::Excedem:
      morva::ui::dialogs().warning(
          tr("Não é possivel adicionar todos os fornecedores com contrato automaticamente, pois ultrapassa o limite "
             "máximo de 5 fornecedores na cotação. Por favor, adicione manualmente!"));
      return;
    case sql::Contratos::Adiciona: break;
  }
  morva::ui::dialogs().information(tr("Existe fornecedor com contrato para esse material. Será incluso automaticamente."));
  for (const QVariant& fornecedor : fornecedores) m_detalhe.InsereFornecedor(material, fornecedor);

  // The material's row on the detail, with its new slots, totalled again.
  m_detalhe.Recarrega();
  Query* q = m_detalhe.material();
  // The row is edited, re-totalled and posted only when the material is found on the reloaded
  // detail.
  if (q && q->isActive() && q->locate(k("codigo_material"), material)) {
    q->edit();
    m_detalhe.RecalculaTotalItem();
    m_detalhe.PostaMaterial();
  }
}

void TF_CotacaoCompraDetalheSolicitacao::depoisDaInclusao() {
  {
    // Reopening the family list brings the pending list back to its first row; the grid's signals
    // are blocked while its selection is cleared.
    const QSignalBlocker semSinal(cxGridSolicitacao);
    Q_Familia_Grupo->close();
    Q_Familia_Grupo->open();
    if (!Q_Solicitacao_Pendente->isActive()) Q_Solicitacao_Pendente->open();
    Q_Solicitacao_Pendente->first();
    cxGridSolicitacao->clearSelection();
  }
  m_detalhe.Recarrega();
  m_detalhe.GravaFornecedores(
      [this](int n) {
        Query* f = m_detalhe.QueryFornecedor(n);
        if (!f || !f->isActive() || f->isEmpty()) return false;
        m_detalhe.ValorTotalFornecedor(n);
        return true;
      },
      true);
}

// An inactive or empty list gives a Solicitacao with null fields, which both buttons treat as
// nothing chosen because they test anoSolicitacao.
TF_CotacaoCompraDetalheSolicitacao::Solicitacao TF_CotacaoCompraDetalheSolicitacao::solicitacaoAtual() const {
  Solicitacao s;
  Query& q = *Q_Solicitacao_Pendente;
  if (!q.isActive() || q.isEmpty()) return s;
  s.anoSolicitacao = q.fieldByName(k("ano_solicitacao")).value();
  s.numeroSolicitacao = q.fieldByName(k("numero_solicitacao")).value();
  s.codigoEmpresa = q.fieldByName(k("codigo_empresa")).value();
  s.codigoMaterial = q.fieldByName(k("codigo_material")).value();
  // Only the date part of the request's date is kept.
  s.data = q.fieldByName(k("data")).value().toDateTime().date();
  return s;
}

void TF_CotacaoCompraDetalheSolicitacao::b_DetalheSolicitacaoClick() {
  const Solicitacao s = solicitacaoAtual();
  if (s.anoSolicitacao.isNull() || !ganchos().DetalheSolicitacao) return;
  ganchos().DetalheSolicitacao(this, s);
}

void TF_CotacaoCompraDetalheSolicitacao::b_UltimasComprasClick() {
  const Solicitacao s = solicitacaoAtual();
  if (s.anoSolicitacao.isNull() || !ganchos().UltimasCompras) return;
  // The hook receives the start date that inicioUltimasCompras computes from the request's date.
  ganchos().UltimasCompras(this, s, sql::inicioUltimasCompras(s.data));
}
