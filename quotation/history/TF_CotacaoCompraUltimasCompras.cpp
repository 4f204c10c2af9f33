/*
 * Builds the material details dialog for the quotation detail's current material: a read-only
 * header bound to detalhe.material() and three tabs of read-only grids for last purchases, stock,
 * and the quantities adjusted per participant. FormShow reopens all three queries from the current
 * material, and from the detail's ano_processo and numero_processo, so the content follows
 * whichever material is current when the dialog is shown. The button beside the adjusted grid
 * finds the selected participant through Q_Fornecedor, opens the justification dialog for it, and
 * rereads the adjusted quantities afterwards.
 */
#include "quotation/history/TF_CotacaoCompraUltimasCompras.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "boundary/shared/SessionQuery.h"
#include "framework/records/DBControls.h"
#include "platform/db/Bind.h"
#include "platform/db/Query.h"
#include "platform/i18n/LanguageDispatcher.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/grid/GridAdapter.h"
#include "quotation/detail/DetalheGlyphs.h"
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"
#include "quotation/dialogs/TF_CotacaoCompraDetalheJustificativa.h"
#include "quotation/history/HistoricoSql.h"

using morva::db::Query;
namespace sql = morva::quotation::historico;

namespace {

QString k(const char* nome) { return QString::fromLatin1(nome); }

// Every grid here is built the same way: no row header, no in-place editing, one whole row
// selected at a time, and the last column stretched to the width.
QTableView* grade(QWidget* pai, const char* nome) {
  auto* g = new QTableView(pai);
  g->setObjectName(QLatin1String(nome));
  g->verticalHeader()->hide();
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->horizontalHeader()->setStretchLastSection(true);
  return g;
}

// This marks only the columns added so far, so call it after a page's last addColumn or addMemo.
void somenteLeitura(morva::ui::GridAdapter* g) {
  for (int i = 0; i < g->columnCount(); ++i) g->column(i).readOnly = true;
}

}  // namespace

// The detail is both the Qt parent and the referent of m_detalhe.
TF_CotacaoCompraUltimasCompras::TF_CotacaoCompraUltimasCompras(TF_CotacaoCompraDetalhe& detalhe)
    : TF_Single_Form(&detalhe), m_detalhe(detalhe) {
  setObjectName(QStringLiteral("F_CotacaoCompraUltimasCompras"));
  texts().caption(this, [] { return tr("Detalhes"); });
  texts().hint(B_Sair, [] { return tr("Fechar a tela"); });
  resize(900, 560);

  Q_UltimasCompras = morva::sessionQuery(this, sql::sqlUltimasCompras(), QStringLiteral("Q_UltimasCompras"));
  for (const char* campo : {"valor_ultima_compra", "quantidade_conversao"})
    Q_UltimasCompras->setDisplayFormat(QLatin1String(campo), QStringLiteral(",0.00"));
  Q_UltimasCompras->setDisplayFormat(k("data"), QStringLiteral("dd/mm/yyyy"));
  Q_Estoque = morva::sessionQuery(this, sql::sqlEstoque(), QStringLiteral("Q_Estoque"));
  Q_Estoque->setDisplayFormat(k("quantidade_atual"), QStringLiteral(",0.00"));
  Q_QtdeAjustada = morva::sessionQuery(this, sql::sqlQtdeAjustada(), QStringLiteral("Q_QtdeAjustada"));
  Q_QtdeAjustada->setDisplayFormat(k("quantidade_ajustada"), QStringLiteral(",0.00"));
  // Q_Fornecedor has no grid; btnAlterarRemessaClick uses it only to read the selected
  // participant's keys.
  Q_Fornecedor = morva::sessionQuery(this, sql::sqlFornecedor(), QStringLiteral("Q_Fornecedor"));

  // --- the material ---------------------------------------------------------------
  auto* cabecalho = new QWidget(clientArea());
  auto* linha = new QHBoxLayout(cabecalho);
  auto* lblMaterial = new QLabel(cabecalho);
  texts().caption(lblMaterial, [] { return tr("Material"); });
  edtMaterial = new TDBEdit(cabecalho);
  edtMaterial->setObjectName(QStringLiteral("edtMaterial"));
  // Both header edits are bound to the detail's material data set, so they follow its current row
  // without code here.
  edtMaterial->setDataSource(detalhe.material(), k("codigo_material"));
  edtMaterial->setReadOnly(true);
  edtMaterial->setMaximumWidth(90);
  auto* lblDescricao = new QLabel(cabecalho);
  texts().caption(lblDescricao, [] { return tr("Descrição"); });
  edtDescricao = new TDBEdit(cabecalho);
  edtDescricao->setObjectName(QStringLiteral("edtDescricao"));
  edtDescricao->setDataSource(detalhe.material(), k("nome_material"));
  edtDescricao->setReadOnly(true);
  auto* lblQtde = new QLabel(cabecalho);
  texts().caption(lblQtde, [] { return tr("Qtde Solicitada"); });
  lblQtdeSolicitada = new QLabel(cabecalho);
  lblQtdeSolicitada->setObjectName(QStringLiteral("lblQtdeSolicitada"));
  lblQtdeSolicitada->setMinimumWidth(110);
  // Only the description stretches (factor 1): if 300 extra pixels are available, they all go to
  // edtDescricao.
  for (QWidget* w : QList<QWidget*>{lblMaterial, edtMaterial, lblDescricao, edtDescricao, lblQtde, lblQtdeSolicitada})
    linha->addWidget(w, w == edtDescricao ? 1 : 0);

  // --- the pages ---------------------------------------------------------------------
  PageControl1 = new QTabWidget(clientArea());
  PageControl1->setObjectName(QStringLiteral("PageControl1"));

  // A page of the material: its read-only grid over `dados`, and whatever else
  // goes beside the grid.
  struct Pagina {
    QTableView* grade;
    morva::ui::GridAdapter* colunas;
    QHBoxLayout* linha;
  };
  // The page widget is created without a parent and then reparented by addTab. Its tab text starts
  // empty and is filled by the retranslate hook, which finds the tab by indexOf(p), so it stays
  // right even if the tabs move.
  const auto pagina = [this](const char* nome, const char* nomeGrade, Query* dados,
                             morva::i18n::TextSource titulo) {
    auto* p = new QWidget;
    p->setObjectName(QLatin1String(nome));
    QTableView* g = grade(p, nomeGrade);
    auto* linha = new QHBoxLayout(p);
    linha->addWidget(g, 1);
    PageControl1->addTab(p, QString());
    texts().onRetranslate([this, p, titulo] { PageControl1->setTabText(PageControl1->indexOf(p), titulo()); });
    // The adapter is returned so that the caller can add the page's columns, and the row layout so
    // that extra widgets can sit beside the grid.
    return Pagina{g, new morva::ui::GridAdapter(g, dados), linha};
  };

  const Pagina ultimas = pagina("tsUltimasCompras", "cxGridUltimasCompras", Q_UltimasCompras,
                                [] { return tr("Últimas Compras"); });
  cxGridUltimasCompras = ultimas.grade;
  ultimas.colunas->addColumn(k("data"), [] { return tr("Data"); }).width = 90;
  ultimas.colunas->addColumn(k("codigo_empresa"), [] { return tr("Empresa"); }).width = 70;
  ultimas.colunas->addColumn(k("nota_entrada"), [] { return tr("Nota Entrada"); }).width = 100;
  ultimas.colunas->addColumn(k("quantidade_conversao"), [] { return tr("Quantidade"); }).width = 100;
  ultimas.colunas->addColumn(k("codigo_unidade_medida"), [] { return tr("Und"); }).width = 50;
  ultimas.colunas->addColumn(k("valor_ultima_compra"), [] { return tr("Valor"); }).width = 100;
  ultimas.colunas->addColumn(k("fornecedor_ultima_compra"), [] { return tr("Fornecedor"); }).width = 300;
  somenteLeitura(ultimas.colunas);

  const Pagina estoque = pagina("tsEstoque", "cxGridEstoque", Q_Estoque, [] { return tr("Estoque"); });
  cxGridEstoque = estoque.grade;
  estoque.colunas->addColumn(k("codigo_empresa"), [] { return tr("Código Empresa"); }).width = 110;
  estoque.colunas->addColumn(k("codigo_almoxarifado"), [] { return tr("Código"); }).width = 70;
  estoque.colunas->addColumn(k("nome"), [] { return tr("Almoxarifado"); }).width = 300;
  estoque.colunas->addColumn(k("quantidade_atual"), [] { return tr("Quantidade"); }).width = 110;
  estoque.colunas->addColumn(k("descricao"), [] { return tr("Und"); }).width = 50;
  somenteLeitura(estoque.colunas);

  const Pagina ajustadas = pagina("tsQtdeAjustada", "cxGridQtdeAjustada", Q_QtdeAjustada,
                                  [] { return tr("Quantidades Ajustadas"); });
  cxGridQtdeAjustada = ajustadas.grade;
  ajustadas.colunas->addColumn(k("codigo_fornecedor"), [] { return tr("Código"); }).width = 70;
  ajustadas.colunas->addColumn(k("razao_social"), [] { return tr("Participante"); }).width = 250;
  ajustadas.colunas->addColumn(k("quantidade_ajustada"), [] { return tr("Qtde Ajustada"); }).width = 100;
  ajustadas.colunas->addColumn(k("codigo_unidade_medida"), [] { return tr("Und"); }).width = 50;
  ajustadas.colunas->addMemo(k("justificativa_quantidade"), [] { return tr("Justiticativa"); }).width = 300;
  // This runs after addMemo, so the justification column is read only as well.
  somenteLeitura(ajustadas.colunas);
  // The button is parented to the page that holds the grid and sits at the top of that page's row
  // layout, to the right of the grid.
  btnAlterarRemessa = new QToolButton(cxGridQtdeAjustada->parentWidget());
  btnAlterarRemessa->setObjectName(QStringLiteral("btnAlterarRemessa"));
  btnAlterarRemessa->setIcon(morva::quotation::glyphs::lupa());
  btnAlterarRemessa->setAutoRaise(true);
  texts().hint(btnAlterarRemessa, [] { return tr("Alterar Remessa"); });
  morva::ui::connectGuarded(btnAlterarRemessa, &QToolButton::clicked, this, [this] { btnAlterarRemessaClick(); });
  ajustadas.linha->addWidget(btnAlterarRemessa, 0, Qt::AlignTop);

  auto* layout = new QVBoxLayout(clientArea());
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(cabecalho);
  layout->addWidget(PageControl1, 1);
}

TF_CotacaoCompraUltimasCompras::~TF_CotacaoCompraUltimasCompras() = default;

// This gives a null value when the detail's record is missing, closed or empty, instead of reading
// from it.
QVariant TF_CotacaoCompraUltimasCompras::campoProcesso(const char* nome) const {
  Query* r = m_detalhe.MainTable.data();
  if (!r || !r->isActive() || r->isEmpty()) return {};
  return r->fieldByName(QLatin1String(nome)).value();
}

// This follows the same rule as campoProcesso, but for the detail's current material row.
QVariant TF_CotacaoCompraUltimasCompras::campoMaterial(const char* nome) const {
  Query* m = m_detalhe.material();
  if (!m || !m->isActive() || m->isEmpty()) return {};
  return m->fieldByName(QLatin1String(nome)).value();
}

void TF_CotacaoCompraUltimasCompras::FormShow() {
  setWindowState(windowState() | Qt::WindowMaximized);
  TF_Single_Form::FormShow();
  const QVariant qtde = campoMaterial("quantidade_solicitacao");
  // A null quantity shows only a space and the unit. For example, 12.5 with unit KG shows "12,5
  // KG" in a locale with a decimal comma, and the shortest form prints 12.50 as 12,5.
  lblQtdeSolicitada->setText(
      (qtde.isNull() ? QString() : morva::i18n::activeLocale().toString(qtde.toDouble(), 'g', QLocale::FloatingPointShortest)) +
      QLatin1Char(' ') + campoMaterial("codigo_unidade_medida").toString());
  // Each showing starts again on the first tab.
  PageControl1->setCurrentIndex(0);
  // The material code is read once and bound to both queries; Q_Estoque names its parameter
  // MATERIAL.
  const QVariant material = campoMaterial("codigo_material");
  Q_UltimasCompras->close();
  morva::db::bindValues(*Q_UltimasCompras, {{k("codigo_material"), material}});
  Q_UltimasCompras->open();
  Q_Estoque->close();
  morva::db::bindValues(*Q_Estoque, {{k("MATERIAL"), material}});
  Q_Estoque->open();
  // This uses the same helper that btnAlterarRemessaClick calls after a change.
  abreQtdeAjustada();
}

void TF_CotacaoCompraUltimasCompras::abreQtdeAjustada() {
  Q_QtdeAjustada->close();
  // The adjusted quantities are those of this process (year and number) for the current material.
  morva::db::bindValues(*Q_QtdeAjustada, {{k("ano_processo"), campoProcesso("ano_processo")},
                                          {k("numero_processo"), campoProcesso("numero_processo")},
                                          {k("codigo_material"), campoMaterial("codigo_material")}});
  Q_QtdeAjustada->open();
}

void TF_CotacaoCompraUltimasCompras::btnAlterarRemessaClick() {
  // Nothing happens without a current adjusted row.
  if (!Q_QtdeAjustada->isActive() || Q_QtdeAjustada->isEmpty() || Q_QtdeAjustada->currentRow() < 0) return;
  Q_Fornecedor->close();
  morva::db::bindValues(*Q_Fornecedor,
                        {{k("ano_processo"), campoProcesso("ano_processo")},
                         {k("numero_processo"), campoProcesso("numero_processo")},
                         {k("codigo_fornecedor"), Q_QtdeAjustada->fieldByName(k("codigo_fornecedor")).value()}});
  Q_Fornecedor->open();
  // If the participant is not found in this process, no dialog opens.
  if (Q_Fornecedor->isEmpty()) return;

  // The context carries the detail's record and the current material's code, name and requested
  // quantity.
  morva::quotation::ContextoMaterial contexto;
  contexto.registro = m_detalhe.MainTable.data();
  contexto.codigoMaterial = campoMaterial("codigo_material");
  contexto.nomeMaterial = campoMaterial("nome_material").toString();
  contexto.quantidadeSolicitacao = campoMaterial("quantidade_solicitacao");
  {
    // Created for this change and released when it closes, also on failure.
    TF_CotacaoCompraDetalheJustificativa justificativa(contexto, this);
    justificativa.QueryFornecedor = {Q_Fornecedor->fieldByName(k("id_cotacao_compra")).value(),
                                     Q_Fornecedor->fieldByName(k("id_cotacao_compra_fornecedor")).value(),
                                     Q_Fornecedor->fieldByName(k("codigo_fornecedor")).value(), false};
    justificativa.vencedor = false;
    justificativa.alteracaoJustificativa = true;
    // The dialog starts with the justification already stored for the selected row.
    justificativa.setJustificativa(Q_QtdeAjustada->fieldByName(k("justificativa_quantidade")).asString());
    justificativa.exec();
  }
  // The grid is reread after the modal dialog closes, whatever the outcome, so a changed quantity
  // or justification shows at once.
  abreQtdeAjustada();
}
