/*
 * A read-only purchase-request detail built in code, with two tabs: one for request fields and
 * figures, one for attachments. ConsultaSolicitacao binds the line edits to the caller's query,
 * stores it as MainTable, locks the controls and runs the modal record view. FormShow then fills
 * every field that is not a bound edit from MainTable's current row, runs its own figures query,
 * sets the classification layout and reopens the attachments query. On leaving, liberaControles
 * restores the editing state. Viewing an attachment copies its bytes into a temporary folder
 * shared by the whole run and opens the file with the desktop.
 */
#include "requests/view/TF_Detalhe_Solicitacao_Compra2_Novo.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <stdexcept>

#include "boundary/shared/SharedRoutines.h"
#include "framework/records/DBControls.h"
#include "platform/db/Bind.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/i18n/LanguageDispatcher.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/grid/GridAdapter.h"
#include "requests/view/RegrasSolicitacao.h"
#include "requests/view/SolicitacaoSql.h"
#include "requests/view/TF_Solicitacao_Compra2_Novo.h"

using morva::db::Query;
using morva::ui::connectGuarded;

namespace {

// Every field, column and object name passed here is plain ASCII, so Latin-1 conversion keeps it
// unchanged.
QString k(const char* nome) { return QString::fromLatin1(nome); }

// The folder attachments are written to before they are opened: private to
// this user and this run of the module, removed when the module ends.
QDir pastaDeAnexos() {
  // Being static, the folder is created on the first view and reused for the run. QTemporaryDir
  // replaces the XXXXXX with random characters and removes the folder when the static is destroyed
  // at exit. A failed creation is not retried, so every later call throws again.
  static QTemporaryDir pasta(QDir::temp().filePath(QStringLiteral("morva-solicitacao-XXXXXX")));
  if (!pasta.isValid())
    throw std::runtime_error(
        QObject::tr("Não foi possível criar a pasta temporária: %1").arg(pasta.errorString()).toStdString());
  return QDir(pasta.path());
}

// A number field of the current row, 0 when null or without a row.
double numero(Query* q, const char* campo) {
  // Guards against a missing query, a closed one or one with no current row; MainTable is null
  // until ConsultaSolicitacao sets it.
  if (!q || !q->isActive() || q->isEmpty()) return 0;
  return q->fieldByName(k(campo)).asFloat();
}

QVariant valor(Query* q, const char* campo) {
  // An invalid QVariant is null, so callers treat "no row" and "null column" alike through
  // isNull().
  if (!q || !q->isActive() || q->isEmpty()) return {};
  return q->fieldByName(k(campo)).value();
}

}  // namespace

TF_Detalhe_Solicitacao_Compra2_Novo::TF_Detalhe_Solicitacao_Compra2_Novo(QWidget* parent) : TF_DetailGrid2(parent) {
  setObjectName(QStringLiteral("F_Detalhe_Solicitacao_Compra2_Novo"));
  texts().caption(this, [] { return tr("Detalhe Solicitação de Compra"); });
  // The full height is the starting point; aplicaClassificacao may shrink it on each show.
  resize(800, morva::requests::kAlturaDetalhe);

  auto* layout = new QVBoxLayout(clientArea());
  layout->setContentsMargins(4, 4, 4, 4);
  PageControl1 = new QTabWidget(clientArea());
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  layout->addWidget(PageControl1);
  TabSheet1 = new QWidget;
  TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
  TabSheet2 = new QWidget;
  TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
  PageControl1->addTab(TabSheet1, tr("Geral"));
  PageControl1->addTab(TabSheet2, tr("Anexos"));

  // buildAnexos creates Q_Anexos, which abreAnexos and liberaControles later dereference, so it
  // must run in the constructor.
  buildGeral();
  buildAnexos();
  // FormShow sets this again, after the base class may have used it.
  FirstTabField = AdrockDBDateTimeEdit1;
}

TF_Detalhe_Solicitacao_Compra2_Novo::~TF_Detalhe_Solicitacao_Compra2_Novo() = default;

void TF_Detalhe_Solicitacao_Compra2_Novo::buildGeral() {
  QWidget* p = TabSheet1;
  morva::i18n::FormTexts& t = texts();
  // The label sits 3 pixels lower than its 22-pixel edit so the texts line up. A null text source
  // leaves the caption unset.
  auto rotulo = [&](const char* nome, int x, int y, int w, morva::i18n::TextSource texto) {
    auto* l = new QLabel(p);
    l->setObjectName(k(nome));
    l->setGeometry(x, y + 3, w, 17);
    if (texto) t.caption(l, std::move(texto));
    return l;
  };
  // The edit starts unbound; ligaCampos gives it its column.
  auto campo = [&](const char* nome, int x, int y, int w) {
    auto* e = new TDBEdit(p);
    e->setObjectName(k(nome));
    e->setGeometry(x, y, w, 22);
    return e;
  };
  // Description labels have no caption source; preencheRotulos writes their text.
  auto descricao = [&](const char* nome, int x, int y, int w) {
    auto* l = new QLabel(p);
    l->setObjectName(k(nome));
    l->setGeometry(x, y + 3, w, 17);
    return l;
  };

  rotulo("lbData", 8, 8, 90, [] { return tr("Data"); });
  AdrockDBDateTimeEdit1 = new QDateEdit(p);
  AdrockDBDateTimeEdit1->setObjectName(QStringLiteral("AdrockDBDateTimeEdit1"));
  AdrockDBDateTimeEdit1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  AdrockDBDateTimeEdit1->setGeometry(100, 8, 100, 22);
  rotulo("lbSolicitacao", 215, 8, 70, [] { return tr("Solicitação"); });
  DBEdit7 = campo("DBEdit7", 290, 8, 70);
  DBEdit8 = campo("DBEdit8", 365, 8, 50);

  AdrockDBRadioGroup1 = new QGroupBox(p);
  AdrockDBRadioGroup1->setObjectName(QStringLiteral("AdrockDBRadioGroup1"));
  AdrockDBRadioGroup1->setProperty("radioGroup", true);
  AdrockDBRadioGroup1->setGeometry(470, 0, 300, 46);
  t.caption(AdrockDBRadioGroup1, [] { return tr("Tipo Solicitação"); });
  rbEstoque = new QRadioButton(AdrockDBRadioGroup1);
  rbEstoque->setObjectName(QStringLiteral("rbEstoque"));
  rbEstoque->setGeometry(12, 20, 130, 20);
  t.caption(rbEstoque, [] { return tr("Estoque"); });
  rbAplicacaoDireta = new QRadioButton(AdrockDBRadioGroup1);
  rbAplicacaoDireta->setObjectName(QStringLiteral("rbAplicacaoDireta"));
  rbAplicacaoDireta->setGeometry(155, 20, 140, 20);
  t.caption(rbAplicacaoDireta, [] { return tr("Aplicação Direta"); });

  rotulo("lbEmpresa", 8, 52, 90, [] { return tr("Empresa"); });
  DBEdit1 = campo("DBEdit1", 100, 52, 50);
  Label8 = descricao("Label8", 158, 52, 600);

  rotulo("lbMaterial", 8, 78, 90, [] { return tr("Material"); });
  DBEdit2 = campo("DBEdit2", 100, 78, 70);
  DBEdit4 = campo("DBEdit4", 175, 78, 595);

  rotulo("lbFamilia", 8, 104, 90, [] { return tr("Familia"); });
  DBEdit6 = campo("DBEdit6", 100, 104, 290);
  rotulo("lbGrupo", 400, 104, 50, [] { return tr("Grupo"); });
  DBEdit9 = campo("DBEdit9", 455, 104, 315);

  rotulo("lbMarca", 8, 130, 90, [] { return tr("Marca"); });
  DBEdit5 = campo("DBEdit5", 100, 130, 150);
  rotulo("lbQtde", 262, 130, 40, [] { return tr("Qtde"); });
  DBEdit3 = campo("DBEdit3", 305, 130, 90);
  DBEdit10 = campo("DBEdit10", 400, 130, 120);
  rotulo("lbPrevEntrega", 535, 130, 90, [] { return tr("Prev. Entrega"); });
  AdrockDBDateTimeEdit2 = new QDateEdit(p);
  AdrockDBDateTimeEdit2->setObjectName(QStringLiteral("AdrockDBDateTimeEdit2"));
  AdrockDBDateTimeEdit2->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  AdrockDBDateTimeEdit2->setGeometry(670, 130, 100, 22);

  rotulo("lbSolicitante", 8, 156, 90, [] { return tr("Solicitante"); });
  DBEdit11 = campo("DBEdit11", 100, 156, 70);
  Label21 = descricao("Label21", 178, 156, 300);
  rotulo("lbAlmoxarifado", 480, 156, 90, [] { return tr("Almoxarifado"); });
  DBEdit13 = campo("DBEdit13", 570, 156, 40);
  lblAlmoxarifado = descricao("lblAlmoxarifado", 615, 156, 165);

  rotulo("lbOrdemServico", 8, 182, 90, [] { return tr("Ordem Serviço"); });
  edtOrdemServico = campo("edtOrdemServico", 100, 182, 70);
  // Nothing is connected to this button here, and FormShow disables it.
  btnOrdemServico = new QToolButton(p);
  btnOrdemServico->setObjectName(QStringLiteral("btnOrdemServico"));
  btnOrdemServico->setText(QStringLiteral("..."));
  btnOrdemServico->setGeometry(172, 182, 22, 22);
  txtOrdemServico = descricao("txtOrdemServico", 200, 182, 380);
  DBCheckBox1 = new QCheckBox(p);
  DBCheckBox1->setObjectName(QStringLiteral("DBCheckBox1"));
  DBCheckBox1->setGeometry(600, 182, 170, 22);
  t.caption(DBCheckBox1, [] { return tr("Prioridade Compra?"); });

  rotulo("lbObservacao", 8, 210, 90, [] { return tr("Observação"); });
  // The memos are not bound edits: mostraCamposLivres copies their text in, so edits in them never
  // reach the query.
  DBMemo1 = new QPlainTextEdit(p);
  DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
  DBMemo1->setGeometry(100, 210, 670, 58);
  rotulo("lbUsoInterno", 8, 274, 90, [] { return tr("Uso Interno"); });
  DBMemo2 = new QPlainTextEdit(p);
  DBMemo2->setObjectName(QStringLiteral("DBMemo2"));
  DBMemo2->setGeometry(100, 274, 670, 40);

  // The figures: three groups of three, right-aligned.
  auto grupo = [&](const char* nome, int x, morva::i18n::TextSource titulo) {
    auto* g = new QGroupBox(p);
    g->setObjectName(k(nome));
    // All three groups share top 322 and height 104, enough for three rows.
    g->setGeometry(x, 322, 250, 104);
    t.caption(g, std::move(titulo));
    return g;
  };
  auto figura = [&](QGroupBox* g, const char* nomeRotulo, const char* nome, int linha, morva::i18n::TextSource texto) {
    auto* r = new QLabel(g);
    r->setObjectName(k(nomeRotulo));
    // Rows land at y = 22, 48 and 74 for linha 0, 1 and 2.
    r->setGeometry(8, 22 + 26 * linha, 140, 20);
    t.caption(r, std::move(texto));
    auto* v = new QLabel(g);
    v->setObjectName(k(nome));
    v->setGeometry(150, 22 + 26 * linha, 90, 20);
    v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    v->setFrameShape(QFrame::StyledPanel);
    return v;
  };
  QGroupBox* gEstoque = grupo("gbEstoque", 8, [] { return tr("Estoque"); });
  stEstoqueInicial = figura(gEstoque, "lbAtual", "stEstoqueInicial", 0, [] { return tr("Atual"); });
  stEstoqueMinimo = figura(gEstoque, "lbMinimo", "stEstoqueMinimo", 1, [] { return tr("Mínimo"); });
  stEstoqueMaximo = figura(gEstoque, "lbMaximo", "stEstoqueMaximo", 2, [] { return tr("Máximo"); });
  QGroupBox* gConsumo = grupo("gbConsumo", 264, [] { return tr("Consumo"); });
  stConsumoAtual = figura(gConsumo, "lbMesAtual", "stConsumoAtual", 0, [] { return tr("Mês atual"); });
  stConsumoAnterior = figura(gConsumo, "lbMesAnterior", "stConsumoAnterior", 1, [] { return tr("Mês anterior"); });
  stConsumoTrimestral = figura(gConsumo, "lbConsumoMedio", "stConsumoTrimestral", 2, [] { return tr("Consumo Médio"); });
  QGroupBox* gPendente = grupo("gbPendente", 520, [] { return tr("Pendências"); });
  // This group is widened to 262 so its right edge reaches 782, level with the groups below.
  gPendente->setGeometry(520, 322, 262, 104);
  stSolicitacoesPendentes =
      figura(gPendente, "lbSolicitacoesPendentes", "stSolicitacoesPendentes", 0, [] { return tr("Solicitações Pendentes"); });
  // The figure is narrowed to 72 (160 to 232) to leave room for the button at 234–256 inside the
  // 262-wide group.
  stSolicitacoesPendentes->setGeometry(160, 22, 72, 20);
  B_SolicitacoesPendentes = new QPushButton(gPendente);
  B_SolicitacoesPendentes->setObjectName(QStringLiteral("B_SolicitacoesPendentes"));
  B_SolicitacoesPendentes->setText(QStringLiteral("..."));
  B_SolicitacoesPendentes->setGeometry(234, 22, 22, 20);
  // Hidden until preencheIndicadores decides from the figure's text.
  B_SolicitacoesPendentes->setVisible(false);
  stOrdensPendentes = figura(gPendente, "lbOrdensPendentes", "stOrdensPendentes", 1, [] { return tr("Ordens Pendentes"); });
  stPrecoUltimaCompra =
      figura(gPendente, "lbPrecoUltimaCompra", "stPrecoUltimaCompra", 2, [] { return tr("Preço da última compra"); });
  // The captions of this group are longer: its figures start further right.
  stOrdensPendentes->setGeometry(160, 48, 96, 20);
  stPrecoUltimaCompra->setGeometry(160, 74, 96, 20);

  // The consumption classification, last on the page: without it the form
  // is shorter by its height.
  GroupBox1 = new QGroupBox(p);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  // This height of 84 is what aplicaClassificacao passes as alturaGrupo, so hiding the group
  // subtracts exactly it from the form height.
  GroupBox1->setGeometry(8, 434, 774, 84);
  t.caption(GroupBox1, [] { return tr("Classificação Consumo"); });
  auto* lbObjeto = new QLabel(GroupBox1);
  lbObjeto->setObjectName(QStringLiteral("lbObjetoCusto"));
  lbObjeto->setGeometry(8, 25, 90, 17);
  t.caption(lbObjeto, [] { return tr("Objeto Custo"); });
  DBEdit12 = new TDBEdit(GroupBox1);
  DBEdit12->setObjectName(QStringLiteral("DBEdit12"));
  DBEdit12->setGeometry(100, 22, 70, 22);
  Label17 = new QLabel(GroupBox1);
  Label17->setObjectName(QStringLiteral("Label17"));
  Label17->setGeometry(178, 25, 580, 17);
  Label15 = new QLabel(GroupBox1);
  Label15->setObjectName(QStringLiteral("Label15"));
  Label15->setGeometry(8, 53, 90, 17);
  // A first caption only; aplicaClassificacao replaces it with the translated legend on each show.
  Label15->setText(tr("Empenho"));
  DBEdit14 = new TDBEdit(GroupBox1);
  DBEdit14->setObjectName(QStringLiteral("DBEdit14"));
  DBEdit14->setGeometry(100, 50, 70, 22);
  Label18 = new QLabel(GroupBox1);
  Label18->setObjectName(QStringLiteral("Label18"));
  Label18->setGeometry(178, 53, 580, 17);
}

void TF_Detalhe_Solicitacao_Compra2_Novo::buildAnexos() {
  auto* layout = new QVBoxLayout(TabSheet2);
  // Created with its statement but not opened; abreAnexos binds and opens it on each show.
  Q_Anexos = morva::sessionQuery(this, morva::requests::sql::anexos(), QStringLiteral("Q_Anexos"));
  cxGrid1 = new QTableView(TabSheet2);
  cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
  layout->addWidget(cxGrid1);
  // The adapter draws its rows from Q_Anexos, so the grid follows whatever abreAnexos last opened.
  m_gridAnexos = new morva::ui::GridAdapter(cxGrid1, Q_Anexos);
  m_gridAnexos->addColumn(k("observacao"), [] { return tr("Descrição"); }).width = 240;
  m_gridAnexos->addColumn(k("nome_arquivo"), [] { return tr("Nome Arquivo"); }).width = 240;
  m_gridAnexos->addCheckBox(k("enviar_fornecedor"), [] { return tr("Envia p/ Fornecedor"); });
  m_gridAnexos->addColumn(k("usuario"), [] { return tr("Usuário"); });
  m_gridAnexos->addColumn(k("data"), [] { return tr("Data"); });

  auto* botoes = new QHBoxLayout;
  layout->addLayout(botoes);
  auto botao = [&](const char* nome, morva::i18n::TextSource texto) {
    auto* b = new QPushButton(TabSheet2);
    b->setObjectName(k(nome));
    texts().caption(b, std::move(texto));
    botoes->addWidget(b);
    return b;
  };
  // Adding and removing attachments belong to the ERP's request screens:
  // the two buttons stay disabled in this module.
  B_AdicionaAnexo = botao("B_AdicionaAnexo", [] { return tr("Adiciona Anexo"); });
  B_ExcluiAnexo = botao("B_ExcluiAnexo", [] { return tr("Exclui Anexo"); });
  B_VisualizaAnexo = botao("B_VisualizaAnexo", [] { return tr("Visualizar Anexo"); });
  botoes->addStretch();
  // The button and the menu action share one handler, which throws on a write failure; both reach
  // it through connectGuarded.
  connectGuarded(B_VisualizaAnexo, &QPushButton::clicked, this, [this] { B_VisualizaAnexoClick(); });

  auto* menu = new QMenu(cxGrid1);
  menu->setObjectName(QStringLiteral("PopupMenu3"));
  VisualizaAnexo1 = menu->addAction(QString());
  VisualizaAnexo1->setObjectName(QStringLiteral("VisualizaAnexo1"));
  texts().caption(VisualizaAnexo1, [] { return tr("Visualiza Anexo"); });
  connectGuarded(VisualizaAnexo1, &QAction::triggered, this, [this] { B_VisualizaAnexoClick(); });
  cxGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(cxGrid1, &QWidget::customContextMenuRequested, this,
          [this, menu](const QPoint& at) { menu->popup(cxGrid1->viewport()->mapToGlobal(at)); });
}

// The pairs follow the column names of the caller's query; a name absent from it is handed to
// setDataSource as given.
void TF_Detalhe_Solicitacao_Compra2_Novo::ligaCampos(Query* q) {
  const std::initializer_list<std::pair<TDBEdit*, const char*>> campos = {
      {DBEdit7, "numero_solicitacao"}, {DBEdit8, "ano_solicitacao"},   {DBEdit1, "codigo_empresa"},
      {DBEdit2, "codigo_material"},    {DBEdit4, "material"},          {DBEdit6, "familia"},
      {DBEdit9, "grupo"},              {DBEdit5, "marca"},             {DBEdit3, "quantidade"},
      {DBEdit10, "unidade_medida"},    {DBEdit11, "codigo_funcionario"}, {DBEdit13, "codigo_almoxarifado"},
      {edtOrdemServico, "sequencial_ordem_servico"}, {DBEdit12, "codigo_objeto_custo_orcamento"},
      {DBEdit14, "codigo_empenho"}};
  for (const auto& [edit, campo] : campos) {
    // refresh shows the current row at once, before the form is shown.
    edit->setDataSource(q, k(campo));
    edit->refresh();
  }
}

int TF_Detalhe_Solicitacao_Compra2_Novo::ConsultaSolicitacao(Query* solicitacao) {
  // Every filler run by FormShow reads MainTable, so it must be set before the modal view starts.
  MainTable = solicitacao;
  ligaCampos(solicitacao);

  // The blanket call comes first; the memos are then enabled again but read-only, which only works
  // in this order.
  morva::SetControlsEditable(clientArea(), false);
  B_Novo->setVisible(false);
  B_Grava->setVisible(false);
  B_Grava->setEnabled(false);
  B_Sair->setEnabled(true);
  DBMemo1->setEnabled(true);
  DBMemo1->setReadOnly(true);
  DBMemo2->setEnabled(true);
  DBMemo2->setReadOnly(true);
  DBCheckBox1->setEnabled(false);
  B_AdicionaAnexo->setEnabled(false);
  B_ExcluiAnexo->setEnabled(false);
  B_VisualizaAnexo->setEnabled(true);

  // Whatever way the form closes, its controls are given back.
  struct Devolve {
    TF_Detalhe_Solicitacao_Compra2_Novo* form;
    ~Devolve() { form->liberaControles(); }
  } devolve{this};
  return ConsultaRegistro(solicitacao);
}

void TF_Detalhe_Solicitacao_Compra2_Novo::liberaControles() {
  // A pending edit in the attachments grid is posted before the controls are handed back.
  if (Q_Anexos->isActive() && Q_Anexos->isEditing()) Q_Anexos->post();
  // Only these three labels are cleared; preencheRotulos rewrites all description labels on the
  // next show anyway.
  for (QLabel* l : {Label17, Label18, Label21}) l->clear();
  morva::SetControlsEditable(clientArea(), true);
  DBMemo1->setReadOnly(false);
  DBMemo2->setReadOnly(false);
  B_Novo->setVisible(true);
  B_Grava->setVisible(true);
  B_Grava->setEnabled(true);
}

void TF_Detalhe_Solicitacao_Compra2_Novo::FormShow() {
  FirstTabField = AdrockDBDateTimeEdit1;
  // The base show runs before the fillers below, which overwrite what it leaves in the fields.
  TF_DetailGrid2::FormShow();
  PageControl1->setCurrentWidget(TabSheet1);

  mostraCamposLivres();
  preencheRotulos();

  // The record is not being changed: the work order cannot be chosen.
  edtOrdemServico->setEnabled(false);
  btnOrdemServico->setEnabled(false);
  edtOrdemServico->setStyleSheet(QStringLiteral("background-color: palette(button);"));

  auto* browser = F_Solicitacao_Compra2_Novo().data();
  // The request type stays selectable only when the browser exists and its situacao is "N"; this
  // file never enables the group again.
  if (!browser || browser->situacao != QLatin1String("N")) AdrockDBRadioGroup1->setEnabled(false);

  preencheIndicadores();
  // Null or no row reads as 0, leaving the box unchecked.
  DBCheckBox1->setChecked(numero(MainTable, "prioridade") == 1);
  aplicaClassificacao();
  abreAnexos();
}

// The fields that are not line edits, from the current row.
void TF_Detalhe_Solicitacao_Compra2_Novo::mostraCamposLivres() {
  const QVariant data = valor(MainTable, "data");
  // A null date shows the editor's minimum date instead of an invalid one.
  AdrockDBDateTimeEdit1->setDate(data.isNull() ? AdrockDBDateTimeEdit1->minimumDate() : data.toDateTime().date());
  const QVariant previsao = valor(MainTable, "previsao_entrega");
  AdrockDBDateTimeEdit2->setDate(previsao.isNull() ? AdrockDBDateTimeEdit2->minimumDate()
                                                   : previsao.toDateTime().date());
  // The memo texts are cut to 1024 and 250 characters.
  DBMemo1->setPlainText(valor(MainTable, "observacao").toString().left(1024));
  DBMemo2->setPlainText(valor(MainTable, "uso_interno").toString().left(250));
  const int tipo = int(numero(MainTable, "tipo"));
  // Auto-exclusive buttons cannot all be unchecked, so exclusivity is switched off while both are
  // set. A tipo other than 1 or 2 therefore leaves both clear.
  rbEstoque->setAutoExclusive(false);
  rbAplicacaoDireta->setAutoExclusive(false);
  rbEstoque->setChecked(tipo == 1);
  rbAplicacaoDireta->setChecked(tipo == 2);
  rbEstoque->setAutoExclusive(true);
  rbAplicacaoDireta->setAutoExclusive(true);
}

void TF_Detalhe_Solicitacao_Compra2_Novo::preencheRotulos() {
  auto busca = [this](QLabel* label, const char* campoChave, const char* tabela, const char* coluna,
                      const char* chave) {
    // A code of 0, null or no row skips the lookup and blanks the label.
    const double codigo = numero(MainTable, campoChave);
    label->setText(codigo != 0 ? morva::LookupValue(k(tabela), k(coluna), k(chave), QString(), codigo).toString()
                               : QString());
  };
  busca(Label8, "codigo_empresa", "morva_fis.empresa", "razao_social", "codigo_empresa");
  busca(Label17, "codigo_objeto_custo_orcamento", "morva_ger.objeto_custo", "descricao", "codigo_objeto_custo");
  busca(Label18, "codigo_empenho", "morva_ger.empenho", "descricao", "codigo_empenho");
  busca(Label21, "codigo_funcionario", "morva_rh.funcionario", "nome", "codigo_funcionario");
  txtOrdemServico->setText(numero(MainTable, "sequencial_ordem_servico") != 0
                               ? valor(MainTable, "descricao_ordem_servico").toString()
                               : QString());
  // The warehouse is looked up with its raw value; a null or blank value gives an empty label.
  const QVariant almoxarifado = valor(MainTable, "codigo_almoxarifado");
  lblAlmoxarifado->setText(
      !almoxarifado.isNull() && !almoxarifado.toString().trimmed().isEmpty()
          ? morva::LookupValue(k("morva_mat.v_almoxarifado"), k("nome"), k("codigo_almoxarifado"), QString(), almoxarifado)
                .toString()
          : QString());
}

void TF_Detalhe_Solicitacao_Compra2_Novo::preencheIndicadores() {
  // The order must match the columns of sql::indicadores(), since value i goes to figure i.
  const QList<QLabel*> figuras = {stEstoqueInicial,  stEstoqueMinimo,         stEstoqueMaximo,
                                  stConsumoAtual,    stConsumoAnterior,       stConsumoTrimestral,
                                  stSolicitacoesPendentes, stOrdensPendentes, stPrecoUltimaCompra};
  const QVariant material = valor(MainTable, "codigo_material");
  if (material.isNull()) {
    for (QLabel* f : figuras) f->setText(QString::fromLatin1(morva::requests::kIndicadorSemMaterial));
  } else {
    // The query has no parent; unique_ptr deletes it when this branch ends.
    std::unique_ptr<Query> q(morva::sessionQuery(nullptr, morva::requests::sql::indicadores()));
    const QVariant almoxarifado = valor(MainTable, "codigo_almoxarifado");
    morva::db::bindValues(
        *q, {{k("codigo_almoxarifado"), almoxarifado.isNull() ? QVariant(0) : almoxarifado},
             {k("codigo_material"), material},
             {k("data_solicitacao"), QDateTime(valor(MainTable, "data").toDateTime().date(), QTime(0, 0))},
             {k("codigo_empresa"), valor(MainTable, "codigo_empresa")},
             {k("ano_solicitacao"), valor(MainTable, "ano_solicitacao")},
             {k("numero_solicitacao"), valor(MainTable, "numero_solicitacao")}});
    q->open();
    const QLocale locale = morva::i18n::activeLocale();
    // Without an active stock record there is no row: every figure reads 0.
    for (int i = 0; i < figuras.size(); ++i)
      figuras[i]->setText(morva::requests::textoIndicador(q->isEmpty() ? QVariant() : q->value(0, i), locale));
  }
  // The decision reads the rendered text, so a zero figure in either separator convention hides
  // the button. It is disabled in every case here.
  B_SolicitacoesPendentes->setVisible(morva::requests::mostraSolicitacoesPendentes(stSolicitacoesPendentes->text()));
  B_SolicitacoesPendentes->setEnabled(false);
}

void TF_Detalhe_Solicitacao_Compra2_Novo::aplicaClassificacao() {
  // Read from configuration on every show, so a changed setting applies on the next show.
  plano_contas_unificado = morva::GetConfig(k("plano_contas_unificado")).toInt();
  // The stored type starts at 1: tipo 1 (stock) gives index 0, and tipo 0 or null gives −1, which
  // keeps the group visible.
  const int indiceTipo = int(numero(MainTable, "tipo")) - 1;
  const auto layout =
      morva::requests::layoutClassificacao(plano_contas_unificado, indiceTipo, GroupBox1->height());
  Label15->setText(layout.legendaEmpenho);
  GroupBox1->setVisible(layout.grupoVisivel);
  resize(width(), layout.altura);
}

void TF_Detalhe_Solicitacao_Compra2_Novo::abreAnexos() {
  // Closed first so the new parameters take effect when it is reopened.
  Q_Anexos->close();
  morva::db::bindValues(*Q_Anexos, {{k("ano_solicitacao"), valor(MainTable, "ano_solicitacao")},
                                    {k("numero_solicitacao"), valor(MainTable, "numero_solicitacao")}});
  Q_Anexos->open();
}

void TF_Detalhe_Solicitacao_Compra2_Novo::B_VisualizaAnexoClick() {
  // Does nothing when there is no attachment row to write.
  if (!Q_Anexos->isActive() || Q_Anexos->isEmpty()) return;
  const QString caminho =
      pastaDeAnexos().filePath(morva::requests::nomeArquivoAnexo(Q_Anexos->fieldByName(k("nome_arquivo")).asString()));
  QFile arquivo(caminho);
  // Truncate overwrites an earlier copy, so two attachments with the same name share one path and
  // the later view replaces the file.
  if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      arquivo.write(Q_Anexos->fieldByName(k("anexo")).asBytes()) < 0)
    throw std::runtime_error(
        tr("Não foi possível gravar o arquivo %1: %2").arg(caminho, arquivo.errorString()).toStdString());
  // Closed before opening so the whole content is flushed to disk when the viewer reads it.
  arquivo.close();
  // The viewer's own failure is not reported.
  QDesktopServices::openUrl(QUrl::fromLocalFile(caminho));
}
