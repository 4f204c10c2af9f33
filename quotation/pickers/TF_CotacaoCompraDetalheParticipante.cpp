/*
 * Lets the user pick suppliers to add as participants of the detail's quotation from two grids,
 * each described by a Lista holding its query, grid adapter and search widgets. One combined
 * statement is bound by liga and prefetched in the constructor, then read once in FormShow and
 * split by its sugerido column into the two lists' queries. From then on each list keeps its own
 * statement. A search rewrites that statement's condition marker and binds the typed text as
 * pParametro, and a title click rewrites its ordering marker. B_OKClick collects the selected
 * codes of one list, checks each one with recusado, and passes accepted suppliers to the detail's
 * InsereFornecedor before closing with mrOk.
 */
#include "quotation/pickers/TF_CotacaoCompraDetalheParticipante.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>

#include "boundary/shared/SessionQuery.h"
#include "framework/base/TF_Loading.h"
#include "framework/filters/FilterSql.h"
#include "platform/db/Bind.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/ui/BusyScopes.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/grid/GridAdapter.h"
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"
#include "quotation/pickers/RegrasSeletores.h"
#include "quotation/pickers/SeletoresSql.h"

using morva::db::Query;
using morva::ui::connectGuarded;
namespace sql = morva::quotation::seletores;

namespace {

QString k(const char* nome) { return QString::fromLatin1(nome); }

// The value of the first column of a one-row statement (null without a row).
QVariant valor(const QStringList& texto, std::initializer_list<morva::db::NamedValue> parametros) {
  // Each call creates, binds, opens and deletes its own query, so nothing is kept between calls.
  std::unique_ptr<Query> q(morva::sessionQuery(nullptr, texto));
  morva::db::bindValues(*q, parametros);
  q->open();
  // An empty result gives an invalid QVariant, which callers then read as null, as 0 through
  // toInt, or as empty text.
  return q->isEmpty() ? QVariant() : q->field(0).value();
}

}  // namespace

TF_CotacaoCompraDetalheParticipante::TF_CotacaoCompraDetalheParticipante(TF_CotacaoCompraDetalhe& detalhe,
                                                                         QWidget* parent)
    : TFilter(parent ? parent : &detalhe), m_detalhe(detalhe) {
  setObjectName(QStringLiteral("F_CotacaoCompraDetalheParticipante"));
  texts().caption(this, [] { return tr("Adiciona Participante na Cotação de Compra"); });
  resize(900, 620);

  // The lists are read while the window is built and shown (should that not
  // start, they are read when it is shown, and any error is told there).
  m_ambas.reset(morva::sessionQuery(nullptr, sql::sqlSugeridoETodos()));
  // The quotation and process values are bound before the prefetch begins to read.
  liga(*m_ambas);
  try {
    m_ambas->prefetch();
  } catch (const morva::db::DbError&) {
  }

  m_sugerido.query = morva::sessionQuery(this, sql::sqlSugerido(), QStringLiteral("Q_Sugerido"));
  m_todos.query = morva::sessionQuery(this, sql::sqlTodos(), QStringLiteral("Q_Todos"));
  m_todos.sugerido = false;

  auto* layout = new QVBoxLayout(clientArea());
  layout->setContentsMargins(4, 4, 4, 4);
  auto* caixaSugerido = new QGroupBox(clientArea());
  caixaSugerido->setObjectName(QStringLiteral("gbSugeridos"));
  texts().caption(caixaSugerido, [] { return tr("Sugeridos"); });
  auto* ls = new QVBoxLayout(caixaSugerido);
  ls->addWidget(montaLista(m_sugerido, caixaSugerido, QString()));
  auto* caixaTodos = new QGroupBox(clientArea());
  caixaTodos->setObjectName(QStringLiteral("gbTodos"));
  texts().caption(caixaTodos, [] { return tr("Todos"); });
  auto* lt = new QVBoxLayout(caixaTodos);
  // The suffix goes into the widget names; the suggested list passes none, so montaLista names its
  // grid "cxGridSugerido".
  lt->addWidget(montaLista(m_todos, caixaTodos, QStringLiteral("Todos")));
  layout->addWidget(caixaSugerido);
  layout->addWidget(caixaTodos);

  texts().caption(m_sugerido.pesquisar, [] { return tr("&Pesquisar"); });
  texts().caption(m_todos.pesquisar, [] { return tr("P&esquisar"); });
  connectGuarded(m_sugerido.pesquisar, &QPushButton::clicked, this, [this] { btnPesquisarSugeridoClick(); });
  connectGuarded(m_todos.pesquisar, &QPushButton::clicked, this, [this] { btnPesquisarTodosClick(); });
}

TF_CotacaoCompraDetalheParticipante::~TF_CotacaoCompraDetalheParticipante() = default;

// Builds one list's search row (field, operator, text, button) and a read-only multi-select grid,
// and stores every widget in l. l.query must already be set, because the grid adapter is created
// on it.
QWidget* TF_CotacaoCompraDetalheParticipante::montaLista(Lista& l, QWidget* pai, const QString& sufixo) {
  auto* painel = new QWidget(pai);
  auto* v = new QVBoxLayout(painel);
  v->setContentsMargins(0, 0, 0, 0);
  auto* busca = new QHBoxLayout;
  l.campo = new QComboBox(painel);
  l.campo->setObjectName(QStringLiteral("cbCampo") + sufixo);
  // The combo indexes match the CampoBusca and OperadorBusca values, which FormShow and pesquisa
  // convert to and from int.
  l.campo->addItems(sql::camposBusca());
  l.operador = new QComboBox(painel);
  l.operador->setObjectName(QStringLiteral("cbOperador") + sufixo);
  l.operador->addItems(sql::operadoresBusca());
  l.texto = new QLineEdit(painel);
  l.texto->setObjectName(QStringLiteral("edtPesquisa") + sufixo);
  // This event filter is what makes Enter in the text box run this list's search (see
  // eventFilter).
  l.texto->installEventFilter(this);
  // The search text is written in upper case.
  connect(l.texto, &QLineEdit::textEdited, l.texto, [t = l.texto](const QString& s) {
    // The text is rewritten only when it changes, and the cursor is put back; for example, typing
    // "a" after "SILV" gives "SILVA" with the cursor still at 5.
    if (s != s.toUpper()) {
      const int pos = t->cursorPosition();
      t->setText(s.toUpper());
      t->setCursorPosition(pos);
    }
  });
  l.pesquisar = new QPushButton(painel);
  l.pesquisar->setObjectName(QStringLiteral("btnPesquisar") + sufixo);
  busca->addWidget(l.campo);
  busca->addWidget(l.operador);
  busca->addWidget(l.texto, 1);
  busca->addWidget(l.pesquisar);
  v->addLayout(busca);

  l.grade = new QTableView(painel);
  l.grade->setObjectName(QStringLiteral("cxGrid") + (sufixo.isEmpty() ? QStringLiteral("Sugerido") : sufixo));
  l.grade->verticalHeader()->hide();
  l.grade->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Several rows may be selected; B_OKClick adds each selected supplier in turn.
  l.grade->setSelectionMode(QAbstractItemView::ExtendedSelection);
  l.grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
  l.grade->installEventFilter(this);
  v->addWidget(l.grade);

  l.adaptador = new morva::ui::GridAdapter(l.grade, l.query);
  l.adaptador->setParent(this);
  // The columns read query fields by these names; "Fornecedor" is also the code column that
  // B_OKClick reads.
  l.adaptador->addColumn(k("Fornecedor"), [] { return tr("Fornecedor"); }).width = 70;
  // The grid shows the name through a plain column name ("Razão Social" stays
  // the name searched and ordered by).
  l.adaptador->addColumn(k("razao_social"), [] { return tr("Razão Social"); }).width = 340;
  l.adaptador->addColumn(k("Nome Fantasia"), [] { return tr("Nome Fantasia"); }).width = 200;
  l.adaptador->addColumn(k("cnpj_formatado"), [] { return tr("CPF/CNPJ"); }).width = 150;
  for (int i = 0; i < l.adaptador->columnCount(); ++i) l.adaptador->column(i).readOnly = true;

  // The lambdas keep a pointer to the member Lista, which lives as long as the picker that owns
  // these connections.
  Lista* lista = &l;
  connectGuarded(l.adaptador, &morva::ui::GridAdapter::titleClicked, this,
                 [this, lista](const QString&, const QString& campo) { ordena(*lista, campo); });
  // A double click records this list in m_ultimaFocada, which B_OKClick uses when choosing which
  // list to take.
  connectGuarded(l.grade, &QTableView::doubleClicked, this, [this, lista] {
    m_ultimaFocada = lista;
    B_OKClick();
  });
  return painel;
}

void TF_CotacaoCompraDetalheParticipante::FormShow() {
  // These defaults are reset on every showing: search the name, with the "containing" operator.
  m_sugerido.campo->setCurrentIndex(int(sql::CampoBusca::RazaoSocial));
  m_todos.campo->setCurrentIndex(int(sql::CampoBusca::RazaoSocial));
  m_sugerido.operador->setCurrentIndex(int(sql::OperadorBusca::Contendo));
  m_todos.operador->setCurrentIndex(int(sql::OperadorBusca::Contendo));
  // Both lists read in one pass (sent when the picker was made), each then
  // keeping its own statement for its searches and orderings.
  std::unique_ptr<Query> ambas = std::move(m_ambas);
  if (!ambas) {
    ambas.reset(morva::sessionQuery(nullptr, sql::sqlSugeridoETodos()));
    liga(*ambas);
  }
  ambas->open();
  std::vector<int> sugeridos, outros;
  const int coluna = ambas->fieldByName(k("sugerido")).index();
  for (int r = 0; r < ambas->recordCount(); ++r)
    (ambas->value(r, coluna).toInt() == 1 ? sugeridos : outros).push_back(r);
  // Each list's own query is bound as well, so its later searches and orderings run for the same
  // quotation and process.
  for (Lista* l : {&m_sugerido, &m_todos}) {
    l->query->close();
    liga(*l->query);
  }
  m_sugerido.query->openFrom(*ambas, sugeridos);
  m_todos.query->openFrom(*ambas, outros);
}

// Every list statement gets all three names bound; liga runs before each open, searches included.
void TF_CotacaoCompraDetalheParticipante::liga(Query& q) const {
  morva::db::bindValues(q, {{k("id_cotacao_compra"), m_detalhe.idCotacaoCompra()},
                            {k("ano_processo"), m_detalhe.anoProcesso()},
                            {k("numero_processo"), m_detalhe.numeroProcesso()}});
}

void TF_CotacaoCompraDetalheParticipante::abre(Lista& l) {
  l.query->close();
  liga(*l.query);
  l.query->open();
}

// Enter in a search box runs that list's search, and Enter in a grid acts as OK for that grid's
// list. Both keys are consumed here; every other key and event goes on to TFilter.
bool TF_CotacaoCompraDetalheParticipante::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(event)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      if (watched == m_sugerido.texto || watched == m_todos.texto) {
        Lista& l = watched == m_sugerido.texto ? m_sugerido : m_todos;
        morva::ui::runGuarded([this, &l] { pesquisa(l); }, this);
        return true;
      }
      if (watched == m_sugerido.grade || watched == m_todos.grade) {
        m_ultimaFocada = watched == m_sugerido.grade ? &m_sugerido : &m_todos;
        morva::ui::runGuarded([this] { B_OKClick(); }, this);
        return true;
      }
    }
  }
  return TFilter::eventFilter(watched, event);
}

void TF_CotacaoCompraDetalheParticipante::btnPesquisarSugeridoClick() { pesquisa(m_sugerido); }
void TF_CotacaoCompraDetalheParticipante::btnPesquisarTodosClick() { pesquisa(m_todos); }

// The combo indexes are clamped to the enum ranges (0–3 for the field, 0–8 for the operator), so
// an unset combo (-1) searches with field 0 and operator 0.
void TF_CotacaoCompraDetalheParticipante::pesquisa(Lista& l) {
  morva::ui::BusyCursor ocupado;
  const auto campo = sql::CampoBusca(qBound(0, l.campo->currentIndex(), 3));
  const auto operador = sql::OperadorBusca(qBound(0, l.operador->currentIndex(), 8));
  const QString condicao = l.sugerido ? sql::condicaoSugerido(campo, operador) : sql::condicaoTodos(campo, operador);
  l.query->close();
  // Only fixed condition text is written into the statement; the typed text is bound as
  // pParametro.
  l.query->setSql(sql::aplicaCondicao(l.query->sql(), condicao));
  morva::db::bindValues(*l.query, {{k("pParametro"), sql::valorBusca(campo, l.texto->text())}});
  // abre binds the quotation and process values again before it opens.
  abre(l);
}

// An empty field name, meaning a title with no field, leaves the list unchanged.
void TF_CotacaoCompraDetalheParticipante::ordena(Lista& l, const QString& campo) {
  if (campo.isEmpty()) return;
  morva::ui::BusyCursor ocupado;
  l.query->setSql(sql::aplicaOrdem(l.query->sql(), campo));
  l.query->open();
}

// Selection is read by query record number, so grid rows are assumed to line up one to one with
// records; an inactive query gives no rows.
std::vector<int> TF_CotacaoCompraDetalheParticipante::selecionadas(const Lista& l) const {
  std::vector<int> linhas;
  const auto* sel = l.grade->selectionModel();
  if (!sel || !l.query->isActive()) return linhas;
  for (int r = 0; r < l.query->recordCount(); ++r)
    if (sel->isRowSelected(r, {})) linhas.push_back(r);
  return linhas;
}

// The checks run in this order: inactive entity, then the company rule, then the BRC approval and
// whether it covers each material type of the process. A supplier with no entity row passes the
// first check.
bool TF_CotacaoCompraDetalheParticipante::recusado(const QVariant& fornecedor) {
  const QVariant ativa = valor(sql::sqlEntidadeAtiva(), {{k("codigo_fornecedor"), fornecedor}});
  if (!ativa.isNull() && ativa.toInt() == 0) {
    morva::ui::dialogs().error(
        tr("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
    return true;
  }
  Query* material = m_detalhe.material();
  // Opened here so the detail's material rows are available to the checks below and to B_OKClick.
  if (material && !material->isActive()) material->open();
  // The company's BRC rule, read when a supplier is first checked (not on
  // every opening of the picker).
  if (!m_regraBrc)
    m_regraBrc = valor(sql::sqlNormativaBrc(), {{k("codigo_empresa"), m_detalhe.codigoEmpresa()}}).toInt() == 1;
  // When the rule is off, or when the process has no tracked material (ItensRastreados gives 0 or
  // -1), the supplier is accepted.
  if (!*m_regraBrc || m_detalhe.ItensRastreados() <= 0) return false;

  // A missing row becomes 0, which counts as having no current approval.
  const int homologacao = valor(sql::sqlHomologacaoVigente(), {{k("codigo_fornecedor"), fornecedor}}).toInt();
  if (homologacao <= 0) {
    morva::ui::dialogs().error(tr("ATENÇÃO! O Fornecedor não possui homologação BRC vigente. Por favor verifique."));
    return true;
  }
  std::unique_ptr<Query> tipos(morva::sessionQuery(nullptr, sql::sqlTiposMaterialDoProcesso()));
  morva::db::bindValues(*tipos, {{k("id_homolog_fornecedor"), homologacao},
                                 {k("ano_processo"), m_detalhe.anoProcesso()},
                                 {k("numero_processo"), m_detalhe.numeroProcesso()}});
  tipos->open();
  // The first process type whose coverage id is null or 0 refuses the supplier; the supplier's
  // name is only read at that point, for the message.
  for (tipos->first(); !tipos->eof(); tipos->next()) {
    if (tipos->fieldByName(k("id_homolog_fornec_material")).asFloat() > 0) continue;
    const QString razao = valor(sql::sqlRazaoSocial(), {{k("codigo_fornecedor"), fornecedor}})
                              .toString();
    morva::ui::dialogs().error(tr("ATENÇÃO! O Tipo de Material %1 - %2 não está homologado para o fornecedor %3 - %4. "
                                  "Por favor verifique.")
                                   .arg(tipos->fieldByName(k("id_tipo_material_brc")).asString(),
                                        tipos->fieldByName(k("descricao")).asString(), fornecedor.toString(), razao));
    return true;
  }
  return false;
}

void TF_CotacaoCompraDetalheParticipante::B_OKClick() {
  // The list whose grid has the focus (or took the Enter or double click).
  Lista& l = (m_sugerido.grade->hasFocus() || m_ultimaFocada == &m_sugerido) ? m_sugerido : m_todos;
  // Cleared at once, so a later OK from the button chooses the list by focus again.
  m_ultimaFocada = nullptr;
  const std::vector<int> linhas = selecionadas(l);
  if (linhas.empty()) {
    morva::ui::dialogs().error(tr("Selecione pelo menos um Fornecedor"));
    morva::ui::silentAbort();
  }

  const QString aguarde = tr("Adicionando fornecedor(es). Por favor aguarde...");
  std::unique_ptr<morva::ui::WaitOverlayScope> esperaPropria;
  // The detail's wait window is used when the detail has one, otherwise a scoped overlay is put on
  // the detail. The scope guard hides the detail's window on every exit, and the QPointer stops it
  // from touching a window that was deleted.
  TF_Loading* espera = m_detalhe.carregando();
  if (espera) espera->ExecutaLoading(&m_detalhe, aguarde, 170, Qt::black);
  else esperaPropria = std::make_unique<morva::ui::WaitOverlayScope>(&m_detalhe, aguarde);
  auto escondeEspera = qScopeGuard([espera = QPointer<TF_Loading>(espera)] {
    if (espera) espera->hide();
  });

  // The codes first: adding a participant changes neither list, but the
  // walk must not depend on the grid.
  QVariantList fornecedores;
  for (const int r : linhas) fornecedores << l.query->value(r, l.query->fieldByName(k("Fornecedor")).index());
  Query* material = m_detalhe.material();
  for (const QVariant& fornecedor : fornecedores) {
    if (recusado(fornecedor)) return;  // the picker stays open; those added stay added
    // Only the material on the detail's current row is passed; an inactive or empty material query
    // gives a null code.
    const QVariant codigoMaterial =
        material && material->isActive() && !material->isEmpty() ? material->fieldByName(k("codigo_material")).value()
                                                                   : QVariant();
    m_detalhe.InsereFornecedor(codigoMaterial, fornecedor);
  }
  // Reached only when every selected supplier passed its checks and was inserted.
  done(mrOk);
}
