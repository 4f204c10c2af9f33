/*
 * Builds one supplier slot of the quotation detail screen, a fixed-width frame stacked top to
 * bottom: a header, a grid showing this slot's suffixed columns of the shared material pivot
 * (`m_ctx.material`), the participant's fields and the proposal buttons. Each slot owns a
 * participant query (`Q_Fornecedor`, cached updates through `Upd_Fornecedor`) and a payment-term
 * query. Controls write into the participant row through editaCampo, and every action leaves the
 * column as the `comando` signal for the form to handle. Calls run in this order: the constructor
 * builds the widgets, abre binds the process and slot and opens the participant, and the afterOpen
 * hook (aposAbrir) loads the terms, state and enabling; pivoAberto must run after each pivot open
 * before winner cells can be painted. Slot 0 gets the same layout but no data links, grid columns
 * or commands, and it is not hidden.
 */
#include "quotation/detail/SupplierColumn.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

#include "boundary/shared/SessionQuery.h"
#include "boundary/shared/SharedRoutines.h"
#include "framework/records/DBControls.h"
#include "platform/db/Bind.h"
#include "platform/db/UpdateSet.h"
#include "platform/i18n/FormTexts.h"
#include "platform/i18n/NumberFormat.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/grid/GridAdapter.h"
#include "quotation/comparison/GlyphsComparativo.h"
#include "quotation/detail/DetalheEstagio.h"
#include "quotation/detail/DetalheEstilo.h"
#include "quotation/detail/DetalheGlyphs.h"
#include "quotation/detail/DetalheSql.h"
#include "quotation/detail/MaterialPivot.h"
#include "quotation/records/QuotationRecords.h"

namespace morva::quotation {

using db::Query;
namespace lay = layout;
using namespace estilo;

namespace {}  // namespace

// Order matters: montaDados creates Q_Fornecedor before montaCampos binds edits to it, and
// montaCabecalho creates imgFornecedor before montaBotoes hangs its hint on it; each part adds
// itself to the VBox set up just below.
SupplierColumn::SupplierColumn(int n, const ContextoColunas& contexto, i18n::FormTexts& texts, QWidget* parent)
    : QFrame(parent), m_n(n), m_ctx(contexto), m_texts(texts) {
  setObjectName(nome("pnlFornecedor"));
  setFixedWidth(lay::kLarguraSlot);
  setFrameShape(QFrame::NoFrame);
  // Slot 0 has no colour of its own and is painted with slot 1's colour.
  pintaFundo(this, corSlot(n > 0 ? n : 1));
  // -1 means no approval tag; aposAbrir replaces it once a participant row with a supplier code is
  // read.
  setProperty("tag", -1);
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(3, 0, 3, 0);
  v->setSpacing(0);
  montaDados();
  montaCabecalho();
  montaGrade();
  montaCampos();
  montaBotoes();
  // Slot 0 stops here: it stays visible, with unbound edits and no handlers connected.
  if (n == 0) return;
  // Slots 1..N start hidden; abre shows the slot only when its participant row exists.
  hide();
  // The add/remove winner button shows only when the context allows several winners; aplicaEstagio
  // can change this later.
  btnAlteraVencedor->setVisible(m_ctx.variosVencedores);
  ligaDados();
  ligaComandos();
}

// Suffixes object names with the slot number, e.g. nome("Q_Fornecedor") is "Q_Fornecedor_2" in
// slot 2 and plain "Q_Fornecedor" in slot 0.
QString SupplierColumn::nome(const char* base) const {
  return m_n > 0 ? QLatin1String(base) + u'_' + QString::number(m_n) : QString::fromLatin1(base);
}

// Every edit path checks this first, so a closed or empty participant query is never put into
// edit.
bool SupplierColumn::temParticipante() const { return Q_Fornecedor->isActive() && !Q_Fornecedor->isEmpty(); }

// ---------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------

void SupplierColumn::montaDados() {
  // The update set is owned by this frame; the participant query uses its modify, insert and
  // delete statements for its cached changes.
  Upd_Fornecedor = new db::UpdateSet(this);
  Upd_Fornecedor->setObjectName(nome("Upd_Fornecedor"));
  Upd_Fornecedor->setModifySql(detalhe::sqlFornecedorModify());
  Upd_Fornecedor->setInsertSql(detalhe::sqlFornecedorInsert());
  Upd_Fornecedor->setDeleteSql(detalhe::sqlFornecedorDelete());
  Q_Fornecedor = sessionQuery(this, detalhe::sqlFornecedor(), nome("Q_Fornecedor"));
  Q_Fornecedor->setCachedUpdates(true);
  Q_Fornecedor->setUpdateObject(Upd_Fornecedor);
  // The data source is parented to the frame and found by its name; no pointer is kept.
  new TDataSource(this, nome("DS_Fornecedor"), Q_Fornecedor);
  Q_PrazoPagamento = sessionQuery(this, detalhe::sqlPrazoPagamento(), nome("Q_PrazoPagamento"));
  new TDataSource(this, nome("DS_PrazoPagamento"), Q_PrazoPagamento);
}

// Header: supplier, seller, status picture, remove button (and the hidden move strip).
void SupplierColumn::montaCabecalho() {
  // The move strip with its "<<" and ">>" buttons is built hidden, above the header.
  auto* movimentacao = new QWidget(this);
  movimentacao->setObjectName(nome("pnlMovimentacao"));
  auto* hm = new QHBoxLayout(movimentacao);
  hm->setContentsMargins(0, 0, 0, 0);
  auto* esquerda = new QToolButton(movimentacao);
  esquerda->setObjectName(nome("btnMoveEsquerda"));
  esquerda->setText(QStringLiteral("<<"));
  auto* direita = new QToolButton(movimentacao);
  direita->setObjectName(nome("btnMoveDireita"));
  direita->setText(QStringLiteral(">>"));
  hm->addWidget(esquerda);
  hm->addStretch(1);
  hm->addWidget(direita);
  movimentacao->hide();
  layout()->addWidget(movimentacao);

  PanelFornecedor = new QWidget(this);
  PanelFornecedor->setObjectName(nome("PanelFornecedor"));
  // Every slot uses the same header height (lay::kTopo), so the grids of all slots start at the
  // same height.
  PanelFornecedor->setFixedHeight(lay::kTopo);
  auto* gh = new QGridLayout(PanelFornecedor);
  gh->setContentsMargins(4, 6, 2, 6);
  gh->setHorizontalSpacing(6);
  gh->setVerticalSpacing(1);
  txtRazaoFornecedor = new QLabel(PanelFornecedor);
  txtRazaoFornecedor->setObjectName(nome("txtRazaoFornecedor"));
  // The supplier's name is bold, one point larger, and shows a hand cursor because a click on it
  // opens the supplier details (eventFilter).
  QFont negrito = txtRazaoFornecedor->font();
  negrito.setBold(true);
  negrito.setPointSizeF(negrito.pointSizeF() + 1);
  txtRazaoFornecedor->setFont(negrito);
  corTexto(txtRazaoFornecedor, QColor(0x0B, 0x3D, 0x91));
  txtRazaoFornecedor->setCursor(Qt::PointingHandCursor);
  txtVendedorFornecedor = new QLabel(PanelFornecedor);
  txtVendedorFornecedor->setObjectName(nome("txtVendedorFornecedor"));
  corTexto(txtVendedorFornecedor, QColor(0x40, 0x40, 0x40));
  imgFornecedor = new QLabel(PanelFornecedor);
  imgFornecedor->setObjectName(nome("imgFornecedor"));
  imgFornecedor->setFixedSize(24, 24);
  btnExcluiFornecedor = botaoPequeno(PanelFornecedor, nome("btnExcluiFornecedor"), glyphs::excluiFornecedor());
  btnExcluiFornecedor->setFixedSize(26, 26);
  btnExcluiFornecedor->setAutoRaise(true);
  m_texts.hint(btnExcluiFornecedor,
               [] { return QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Excluir Participante"); });
  gh->addWidget(txtRazaoFornecedor, 0, 0);
  gh->addWidget(txtVendedorFornecedor, 1, 0);
  // The status picture and the remove button each span both text rows, centred vertically.
  gh->addWidget(imgFornecedor, 0, 1, 2, 1, Qt::AlignVCenter);
  gh->addWidget(btnExcluiFornecedor, 0, 2, 2, 1, Qt::AlignVCenter);
  // Only the name column stretches, so long names take the spare width and push the picture and
  // button to the right.
  gh->setColumnStretch(0, 1);
  layout()->addWidget(PanelFornecedor);
}

// The grid over the material pivot: the slot's columns of it.
void SupplierColumn::montaGrade() {
  // Same colour rule as the frame: slot 0 borrows slot 1's colour.
  const QColor cor = corSlot(m_n > 0 ? m_n : 1);
  auto* quadro = new QFrame(this);
  quadro->setObjectName(nome("cxGrid"));
  moldura(quadro);
  auto* vg = new QVBoxLayout(quadro);
  vg->setContentsMargins(1, 1, 1, 1);
  vg->setSpacing(0);
  cxGridFor = new QTableView(quadro);
  cxGridFor->setObjectName(nome("cxGridFor"));
  preparaGrade(cxGridFor);
  // The view's Base colour is the slot colour, so the area below the last row matches the cells
  // painted by the cell style.
  QPalette p = cxGridFor->palette();
  p.setColor(QPalette::Base, cor);
  cxGridFor->setPalette(p);
  vg->addWidget(cxGridFor, 1);
  // The footer that atualizaRodape fills is a shade darker than the slot (darker factor 106).
  rodape = rodapeGrade(quadro, cor.darker(106));
  rodape->setObjectName(nome("lblRodapeFornecedor"));
  vg->addWidget(rodape);
  // Stretch factor 1: the grid frame takes the height the fixed-height panels leave.
  static_cast<QVBoxLayout*>(layout())->addWidget(quadro, 1);
  // Slot 0 keeps an empty table view with no adapter or columns.
  if (m_n == 0) return;

  const int n = m_n;
  // Maps a base column to this slot's pivot column, e.g. col("marca") in slot 3 is "marca_3".
  auto col = [n](const char* c) { return colunaFornecedor(QLatin1String(c), n); };
  // Every slot's adapter reads the same material pivot query; a slot only shows its own suffixed
  // columns of it.
  m_grade = new ui::GridAdapter(cxGridFor, m_ctx.material);
  m_grade->setObjectName(nome("DBGridFor"));
  struct Coluna {
    const char* campo;
    i18n::TextSource titulo;
    int largura;
  };
  const Coluna colunas[] = {
      {"quantidade_compra", [] { return QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Disp."); }, 56},
      {"valor_unitario", [] { return QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Unitário"); }, 84},
      {"percentual_icms", [] { return QCoreApplication::translate("TF_CotacaoCompraDetalhe", "%ICMS"); }, 46},
      {"valor_imposto", [] { return QCoreApplication::translate("TF_CotacaoCompraDetalhe", "IPI"); }, 44},
      {"valor_icms_st", [] { return QCoreApplication::translate("TF_CotacaoCompraDetalhe", "ST"); }, 44},
  };
  // addColumn returns the column by reference, so the width is set on the added column in the same
  // statement.
  for (const Coluna& c : colunas) m_grade->addColumn(col(c.campo), c.titulo).width = c.largura;
  // Tax-kind drop-down with the two choices "%" and "$", narrow and centred.
  auto& tipo = m_grade->addDropDown(
      col("tipo_imposto"), [] { return QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Tipo"); },
      [] {
        return QStringList{QStringLiteral("%"), QStringLiteral("$")};
      });
  tipo.width = 38;
  tipo.alignment = Qt::AlignCenter;
  m_grade
      ->addColumn(col("valor_acrescimo"),
                  [] { return QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Acresc"); })
      .width = 50;
  m_grade
      ->addColumn(col("valor_desconto"), [] { return QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Desc"); })
      .width = 50;
  auto& total = m_grade->addColumn(col("valor_total"),
                                   [] { return QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Total"); });
  total.width = 84;
  // The item total is shown but cannot be edited in the grid.
  total.readOnly = true;
  m_grade->addColumn(col("marca"), [] { return QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Marca"); })
      .width = 70;
  // The pivot's shared "vencedor" (first winning slot) and this slot's "vencedor_n" are added as
  // hidden, read-only columns.
  for (const QString& campo : {QStringLiteral("vencedor"), col("vencedor")}) {
    auto& venc = m_grade->addColumn(campo, [] { return QString(); });
    venc.visible = false;
    venc.readOnly = true;
  }
  cxGridFor->horizontalHeader()->setStretchLastSection(true);
  const QString colunaTotal = col("valor_total");
  // Runs per cell: winner cells get the slot's winner colour, bold, with the winner text colour;
  // all other cells get the plain slot colour.
  m_grade->setCellStyle([this, colunaTotal](int row, const ui::GridColumn& coluna, ui::CellStyle& st) {
    // vencedorCelula uses the column index cached by pivoAberto, so the pivot must have been
    // opened and pivoAberto called for the highlight to show.
    if (vencedorCelula(row)) {
      st.background = corVencedor(m_n);
      st.text = kCorTextoVencedor;
      st.bold = true;
    } else {
      st.background = corSlot(m_n);
    }
    // Beside the total: the shortest lead time among the participants that priced the material.
    if (m_ctx.marcas && coluna.fieldName.compare(colunaTotal, Qt::CaseInsensitive) == 0 &&
        m_ctx.marcas->menorPrazo(row, m_n))
      st.decoration = comparativo::glyphs::menorPrazo();
  });
}

// The participant fields; their rows line up with the captions on the left.
void SupplierColumn::montaCampos() {
  // Fields are placed at absolute positions (lay::yCampo per row) inside a panel of fixed height,
  // so their rows line up with the caption column on the left of the screen.
  PanelFornecedorCotacao = new QWidget(this);
  PanelFornecedorCotacao->setObjectName(nome("PanelFornecedorCotacao"));
  PanelFornecedorCotacao->setFixedHeight(lay::alturaCampos());
  QWidget* pc = PanelFornecedorCotacao;
  const int largura = lay::kLarguraSlot - 6;
  const int h = lay::kAlturaCampo;
  // In slot 0 the edits are created but never bound to a field.
  auto edit = [&](const char* base, const char* campo, int linha, int x, int w) {
    auto* e = new TDBEdit(pc);
    e->setObjectName(nome(base));
    e->setGeometry(x, lay::yCampo(linha), w, h);
    if (m_n > 0) e->setDataSource(Q_Fornecedor, QLatin1String(campo));
    return e;
  };
  auto rotulo = [&](const char* base, int linha, int x, int w) {
    auto* l = new QLabel(pc);
    l->setObjectName(nome(base));
    l->setGeometry(x, lay::yCampo(linha), w, h);
    return l;
  };
  auto botao = [&](const char* base, const QIcon& icone, int linha, int x) {
    auto* b = botaoPequeno(pc, nome(base), icone);
    b->setGeometry(x, lay::yCampo(linha), 24, h);
    return b;
  };
  // Value-kind combos: index 0 is "%" and index 1 is "$"; preencheRotulos selects index 1 only for
  // the stored code "V".
  auto tipoValor = [&](const char* base, int linha, int x) {
    auto* c = new QComboBox(pc);
    c->setObjectName(nome(base));
    c->addItems({QStringLiteral("%"), QStringLiteral("$")});
    c->setGeometry(x, lay::yCampo(linha), 52, h);
    return c;
  };

  // Field rows: 0 delivery place, 1 lead time, 2 validity, 3 payment condition, 4 currency, 5
  // freight payer, 6 freight value, 7 notes, 8 total, 9 discount, 10 surcharge, 11 attachment
  // (montaAnexo).
  edtLocalEntrega = edit("edtLocalEntrega", "sequencial_local_entrega", 0, 4, 64);
  btnLocalEntrega = botao("btnLocalEntrega", glyphs::lupa(), 0, 70);
  // Text widths follow the slot width: e.g. the description starts at x 100 and ends 4 px before
  // the usable width `largura`.
  txtLocalEntrega = rotulo("txtLocalEntrega", 0, 100, largura - 104);
  edtPrazoEntrega = edit("edtPrazoEntrega", "prazo_entrega", 1, 4, 64);
  txtPrazoEntrega = rotulo("txtPrazoEntrega", 1, 74, largura - 78);
  edtValidade = edit("edtValidade", "data_validade", 2, 4, 94);
  imgAvisoValidade = rotulo("imgAvisoValidade", 2, 104, 18);
  lblAvisoValidade = rotulo("lblAvisoValidade", 2, 124, 200);
  QFont negrito = lblAvisoValidade->font();
  negrito.setBold(true);
  lblAvisoValidade->setFont(negrito);
  // Filled by preenchePrazos with an empty first item and each condition's id as double item data;
  // it is not data-bound, so selections go through condicaoEscolhida.
  cmbPrazoPagamento = new QComboBox(pc);
  cmbPrazoPagamento->setObjectName(nome("cmbPrazoPagamento"));
  cmbPrazoPagamento->setGeometry(4, lay::yCampo(3), 330, h);
  btnCadastroPrazoPagamento = botao("btnCadastroPrazoPagamento", glyphs::adicionaSolicitacao(), 3, 338);
  m_texts.hint(btnCadastroPrazoPagamento, [] {
    return QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Cadastrar Condições de Pagamento");
  });
  edtMoeda = edit("edtMoeda", "codigo_moeda", 4, 4, 64);
  btnMoeda = botao("btnMoeda", glyphs::lupa(), 4, 70);
  txtMoeda = rotulo("txtMoeda", 4, 100, largura - 104);
  // A plain widget holds the three radio buttons; as sibling QRadioButtons they are mutually
  // exclusive by Qt's auto-exclusive default.
  rdgFretePorConta = new QWidget(pc);
  rdgFretePorConta->setObjectName(nome("rdgFretePorConta"));
  rdgFretePorConta->setProperty("radioGroup", true);
  rdgFretePorConta->setGeometry(4, lay::yCampo(5), 360, h);
  auto* hr = new QHBoxLayout(rdgFretePorConta);
  hr->setContentsMargins(2, 0, 0, 0);
  hr->setSpacing(12);
  auto radio = [&](const char* base, TipoFrete tipo) {
    auto* r = new QRadioButton(rdgFretePorConta);
    r->setObjectName(nome(base));
    // The caption is a function, so the label text follows language changes through
    // tipoFreteLabel.
    m_texts.caption(r, [tipo] { return tipoFreteLabel(tipo); });
    hr->addWidget(r);
    return r;
  };
  rbEmitente = radio("rbEmitente", TipoFrete::Emitente);
  rbDestinatario = radio("rbDestinatario", TipoFrete::Destinatario);
  rbRetirar = radio("rbRetirar", TipoFrete::ARetirar);
  hr->addStretch(1);
  edtValorFrete = edit("edtValorFrete", "valor_frete", 6, 4, 94);
  edtObservacao = edit("edtObservacao", "observacao_fornecedor", 7, 4, largura - 38);
  btnObservacao = botao("btnObservacao", glyphs::lupa(), 7, largura - 30);
  m_texts.hint(btnObservacao,
               [] { return QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Alterar Observações"); });
  // Row 8 is display only: the currency symbol and the participant's total, both bold, filled by
  // preencheRotulos.
  txtCifraMoeda = rotulo("txtCifraMoeda", 8, 6, 40);
  txtValorTotal = rotulo("txtValorTotal", 8, 48, 150);
  txtValorTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont f = txtValorTotal->font();
  f.setBold(true);
  txtValorTotal->setFont(f);
  txtCifraMoeda->setFont(f);
  edtDesconto = edit("edtDesconto", "desconto", 9, 4, 94);
  edtTipoDesconto = tipoValor("edtTipoDesconto", 9, 102);
  edtAcrescimo = edit("edtAcrescimo", "acrescimo", 10, 4, 94);
  edtTipoAcrescimo = tipoValor("edtTipoAcrescimo", 10, 102);
  // The attachment row (row 11) is built in montaAnexo on the same panel and width.
  montaAnexo(pc, largura);
  layout()->addWidget(PanelFornecedorCotacao);
}

void SupplierColumn::montaAnexo(QWidget* pc, int largura) {
  const int h = lay::kAlturaCampo;
  auto* anexo = new QWidget(pc);
  anexo->setObjectName(nome("pnlAnexoFornecedor"));
  // The attachment panel starts at x 0 of the fields panel and spans the usable slot width.
  anexo->setGeometry(0, lay::yCampo(11), largura, h);
  auto* lblAnexo = new QLabel(anexo);
  lblAnexo->setObjectName(nome("lblAnexo"));
  lblAnexo->setGeometry(6, 0, 48, h);
  m_texts.caption(lblAnexo, [] { return QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Anexo"); });
  btnAdicDocumento = new QToolButton(anexo);
  btnAdicDocumento->setObjectName(nome("btnAdicDocumento"));
  btnAdicDocumento->setText(QStringLiteral("+"));
  btnAdicDocumento->setGeometry(56, 0, 24, h);
  btnExcDocumento = new QToolButton(anexo);
  btnExcDocumento->setObjectName(nome("btnExcDocumento"));
  btnExcDocumento->setText(QStringLiteral("-"));
  btnExcDocumento->setGeometry(82, 0, 24, h);
  txtAnexo = new QLabel(anexo);
  txtAnexo->setObjectName(nome("txtAnexo"));
  txtAnexo->setGeometry(112, 0, largura - 116, h);
  corTexto(txtAnexo, QColor(0x0B, 0x3D, 0x91));
  QFont f = txtAnexo->font();
  f.setUnderline(true);
  txtAnexo->setFont(f);
  // A hand cursor marks the attachment name as clickable; eventFilter turns a click on it into
  // AbrirAnexo.
  txtAnexo->setCursor(Qt::PointingHandCursor);
}

// Two button rows placed by lay::yBotao(0) and (1) in a panel of fixed height.
void SupplierColumn::montaBotoes() {
  PanelFornecedorBotoes = new QWidget(this);
  PanelFornecedorBotoes->setObjectName(nome("PanelFornecedorBotoes"));
  PanelFornecedorBotoes->setFixedHeight(lay::alturaBotoes());
  QWidget* pb = PanelFornecedorBotoes;
  const int largura = lay::kLarguraSlot - 6;
  const int hb = lay::kAlturaBotao;
  auto botao = [&](const char* base, int linha, int x, int w) {
    auto* b = new QPushButton(pb);
    b->setObjectName(nome(base));
    b->setGeometry(x, lay::yBotao(linha), w, hb);
    return b;
  };
  // ComboProposta starts empty; ajustaFormatos fills it, and its indexes 0..2 are read as
  // FormatoEnvio values.
  ComboProposta = new QComboBox(pb);
  ComboProposta->setObjectName(nome("ComboProposta"));
  ComboProposta->setGeometry(4, lay::yBotao(0), 110, hb);
  // The attachment-format combo is reached only by its object name; it starts on "PDF".
  auto* formatoAnexo = new QComboBox(pb);
  formatoAnexo->setObjectName(nome("cmbFormatoAnexo"));
  formatoAnexo->addItems({QStringLiteral("PDF"), QStringLiteral("Excel")});
  formatoAnexo->setCurrentIndex(0);
  formatoAnexo->setGeometry(118, lay::yBotao(0), 72, hb);
  btnEnviarProposta = botao("btnEnviarProposta", 0, 194, 150);
  btnEnviarProposta->setIcon(glyphs::envelope());
  m_texts.caption(btnEnviarProposta,
                  [] { return QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Enviar Proposta"); });
  // The credits label is hidden here; aposAbrir shows it when the participant's `tem_credito` is
  // above 0.
  lblCreditoFornecedor = new QLabel(pb);
  lblCreditoFornecedor->setObjectName(nome("lblCreditoFornecedor"));
  lblCreditoFornecedor->setGeometry(largura - 150, lay::yBotao(0), 146, hb);
  lblCreditoFornecedor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  corTexto(lblCreditoFornecedor, QColor(0xC6, 0x28, 0x28));
  QFont f = lblCreditoFornecedor->font();
  f.setBold(true);
  lblCreditoFornecedor->setFont(f);
  lblCreditoFornecedor->setCursor(Qt::PointingHandCursor);
  m_texts.caption(lblCreditoFornecedor,
                  [] { return QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Existem Créditos..."); });
  lblCreditoFornecedor->hide();
  btnVencedor = botao("btnVencedor", 1, 4, 140);
  m_texts.caption(btnVencedor,
                  [] { return QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Alterar Vencedor"); });
  m_texts.hint(btnVencedor,
               [] { return QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Alterar o vencedor"); });
  btnAlteraVencedor = botao("btnAlteraVencedor", 1, 148, 150);
  m_texts.caption(btnAlteraVencedor,
                  [] { return QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Adicionar Vencedor"); });
  m_texts.hint(btnAlteraVencedor,
               [] { return QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Adicionar/Remover Vencedor"); });
  // The close button is right-aligned: it starts 240 px before the usable width.
  btnEncerrarCotacao = botao("btnEncerrarCotacao", 1, largura - 240, 236);
  btnEncerrarCotacao->setIcon(glyphs::encerrar());
  // Both bindings read m_situacao when texts are applied, and mostraSituacao applies them at once
  // when the state changes.
  m_texts.caption(btnEncerrarCotacao, [this] { return textoEncerrarCotacao(m_situacao); });
  m_texts.hint(imgFornecedor, [this] { return hintSituacao(m_situacao); });
  layout()->addWidget(PanelFornecedorBotoes);
}

// ---------------------------------------------------------------------------
// The participant row and the controls
// ---------------------------------------------------------------------------

void SupplierColumn::ligaDados() {
  // While abre opens the participant, row signals are ignored; aposAbrir fills the labels once at
  // the end instead.
  const auto segueLinha = [this] {
    if (!m_abrindo) preencheRotulos();
  };
  connect(Q_Fornecedor, &Query::rowsReset, this, segueLinha);
  connect(Q_Fornecedor, &Query::currentRowChanged, this, segueLinha);
  connect(Q_Fornecedor, &Query::rowChanged, this, segueLinha);
  connect(Q_Fornecedor, &Query::stateChanged, this, segueLinha);
  // Each reset of the payment-term query rebuilds the condition combo, which then reselects the
  // row's condition.
  connect(Q_PrazoPagamento, &Query::rowsReset, this, [this] { preenchePrazos(); });
  Q_Fornecedor->afterOpen = [this](Query&) { aposAbrir(); };
  Q_Fornecedor->beforePost = [this](Query& f) { antesDePostar(f); };
  // depoisDeGravar runs only when the post left pending cached updates in the query.
  Q_Fornecedor->afterPost = [this](Query& f) {
    if (f.updatesPending() && depoisDeGravar) depoisDeGravar();
  };
}

// Before each post, the combos' state is copied into the row, because those combos are not
// data-bound.
void SupplierColumn::antesDePostar(Query& f) {
  // The sending format and the discount kinds as the combos show them.
  const int formato = ComboProposta->currentIndex();
  // Only combo indexes 0..2 are written; an empty combo (index -1) leaves `formato_envio` as it
  // is.
  if (formato >= 0 && formato <= 2)
    f.fieldByName(QStringLiteral("formato_envio")).setValue(formatoEnvioCodigo(FormatoEnvio(formato)));
  f.fieldByName(QStringLiteral("tipo_desconto")).setValue(tipoValorCodigo(edtTipoDesconto->currentText()));
  f.fieldByName(QStringLiteral("tipo_acrescimo")).setValue(tipoValorCodigo(edtTipoAcrescimo->currentText()));
  // A closed proposal must still be valid.
  if (f.isModified() && f.fieldByName(QStringLiteral("encerrada")).asInteger() == 1) {
    const QVariant validade = f.fieldByName(QStringLiteral("data_validade")).value();
    if (!validade.isNull() && validade.toDateTime().date() < GetServerDateTime().date()) {
      ui::dialogs().error(QCoreApplication::translate("TF_CotacaoCompraDetalhe",
                                                      "A Data de Validade deve ser maior ou igual a data atual! "));
      // The closing flag is reset to 0 before the post is aborted, so the row stays open in the
      // query.
      f.fieldByName(QStringLiteral("encerrada")).setValue(0);
      ui::silentAbort();
    }
  }
  // The form's hook runs last, after this column's own checks passed.
  if (antesDeGravar) antesDeGravar();
}

// Does nothing while preencheRotulos or another refresh fills the controls (m_preenchendo), so
// setting a control from the row never writes back to it.
void SupplierColumn::editaCampo(const char* campo, const QVariant& valor) {
  if (m_preenchendo || !temParticipante()) return;
  Q_Fornecedor->edit();
  Q_Fornecedor->fieldByName(QLatin1String(campo)).setValue(valor);
}

// Connected only for slots 1..N; slot 0's controls emit nothing.
void SupplierColumn::ligaComandos() {
  using ui::connectGuarded;
  connectGuarded(cmbPrazoPagamento, &QComboBox::activated, this, [this](int i) { condicaoEscolhida(i); });
  connectGuarded(edtTipoDesconto, &QComboBox::activated, this, [this](int i) {
    editaCampo("tipo_desconto", tipoValorCodigo(edtTipoDesconto->itemText(i)));
    // Retotaliza is emitted only when editaCampo could edit, i.e. not while filling and only with
    // a participant row.
    if (!m_preenchendo && temParticipante()) emit comando(Comando::Retotaliza);
  });
  connectGuarded(edtTipoAcrescimo, &QComboBox::activated, this, [this](int i) {
    editaCampo("tipo_acrescimo", tipoValorCodigo(edtTipoAcrescimo->itemText(i)));
    if (!m_preenchendo && temParticipante()) emit comando(Comando::Retotaliza);
  });
  // Leaving a field: the descriptions of a keyed code, the total of an amount.
  edtMoeda->OnExit = [this](QObject*) { saiuMoeda(); };
  edtLocalEntrega->OnExit = [this](QObject*) { saiuLocalEntrega(); };
  for (TDBEdit* e : {edtDesconto, edtAcrescimo, edtValorFrete})
    e->OnExit = [this](QObject*) {
      if (temParticipante() && Q_Fornecedor->isEditing()) emit comando(Comando::Retotaliza);
    };
  // The filter catches F3 in the currency and delivery-place edits.
  for (QWidget* w : {static_cast<QWidget*>(edtMoeda), static_cast<QWidget*>(edtLocalEntrega)})
    w->installEventFilter(this);
  // Freight codes C, F and R are the same ones preencheRotulos reads back to check the radios.
  const std::pair<QRadioButton*, const char*> fretes[] = {{rbEmitente, "C"}, {rbDestinatario, "F"}, {rbRetirar, "R"}};
  for (const auto& [radio, codigo] : fretes)
    connectGuarded(radio, &QRadioButton::clicked, this, [this, codigo = codigo] {
      editaCampo("tipo_frete", QString::fromLatin1(codigo));
      // FretePorConta is emitted even when editaCampo skipped the write.
      emit comando(Comando::FretePorConta);
    });
  connectGuarded(ComboProposta, &QComboBox::activated, this, [this](int i) {
    // Indexes outside 0..2 only emit FormatoEnvio without touching the row.
    if (i >= 0 && i <= 2) editaCampo("formato_envio", formatoEnvioCodigo(FormatoEnvio(i)));
    emit comando(Comando::FormatoEnvio);
  });
  const std::pair<QAbstractButton*, Comando> botoes[] = {
      {btnExcluiFornecedor, Comando::ExcluirParticipante},
      {btnObservacao, Comando::Observacoes},
      {btnLocalEntrega, Comando::LocalEntrega},
      {btnMoeda, Comando::Moeda},
      {btnCadastroPrazoPagamento, Comando::CadastroPrazoPagamento},
      {btnAdicDocumento, Comando::IncluirAnexo},
      {btnExcDocumento, Comando::ExcluirAnexo},
      {btnEnviarProposta, Comando::EnviarProposta},
      {btnVencedor, Comando::AlterarVencedor},
      {btnAlteraVencedor, Comando::AdicionarVencedor},
      {btnEncerrarCotacao, Comando::EncerrarCotacao},
  };
  // The form's handlers of `comando` run through the command guard.
  for (const auto& [botao, c] : botoes)
    connect(botao, &QAbstractButton::clicked, this, [this, c = c] { emit comando(c); });
  // The three labels get the filter so that mouse releases on them act as clicks.
  for (QLabel* l : {txtRazaoFornecedor, txtAnexo, lblCreditoFornecedor}) l->installEventFilter(this);
}

// Clicks on the supplier's name, the attachment and the credits label; F3.
bool SupplierColumn::eventFilter(QObject* watched, QEvent* event) {
  // F3 in the currency or delivery-place field opens its lookup.
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3 &&
      (watched == edtMoeda || watched == edtLocalEntrega)) {
    // F3 is consumed even when the edit is disabled; only an enabled edit opens the lookup.
    if (static_cast<QWidget*>(watched)->isEnabled())
      emit comando(watched == edtMoeda ? Comando::Moeda : Comando::LocalEntrega);
    return true;
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* me = static_cast<QMouseEvent*>(event);
    auto* w = static_cast<QWidget*>(watched);
    // A left release inside the widget counts as a click, so pressing and dragging out cancels it;
    // the name maps to DetalhesFornecedor, the attachment to AbrirAnexo, and any other watched
    // widget to Creditos.
    if (me->button() == Qt::LeftButton && w->rect().contains(me->position().toPoint())) {
      const Comando c = watched == txtRazaoFornecedor ? Comando::DetalhesFornecedor
                        : watched == txtAnexo         ? Comando::AbrirAnexo
                                                      : Comando::Creditos;
      emit comando(c);
      return true;
    }
  }
  return QFrame::eventFilter(watched, event);
}

// Handles a pick in the payment-condition combo: it checks the condition, writes id and
// description, and may bring the condition's discount.
void SupplierColumn::condicaoEscolhida(int i) {
  if (m_preenchendo || !temParticipante()) return;
  const QVariant nova = cmbPrazoPagamento->itemData(i);
  const QVariant anterior = m_condicaoNaEntrada;  // the fields' refresh below resets it
  QVariant descricao, desconto;
  // The empty first item has null data: the check is skipped and the condition and description are
  // cleared.
  if (!nova.isNull() && nova.isValid()) {
    // The condition must still be the supplier's or every supplier's (the
    // list may be older than another buyer's change of the register).
    std::unique_ptr<Query> q(sessionQuery(nullptr, detalhe::sqlCondicaoDoFornecedor()));
    db::bindValues(*q, {{QStringLiteral("id_condicao_pagamento_compra"), nova},
                        {QStringLiteral("codigo_fornecedor"),
                         Q_Fornecedor->fieldByName(QStringLiteral("codigo_fornecedor")).value()}});
    q->open();
    // No row means the condition no longer fits this supplier: the previous pick is restored under
    // m_preenchendo so nothing is written, falling back to the empty item (index 0) when the
    // previous one is not in the list.
    if (q->isEmpty()) {
      {
        QScopedValueRollback preenchendo(m_preenchendo, true);
        const int antes = anterior.isNull() ? 0 : cmbPrazoPagamento->findData(anterior.toDouble());
        cmbPrazoPagamento->setCurrentIndex(qMax(antes, 0));
      }
      cmbPrazoPagamento->setFocus();
      ui::dialogs().error(
          QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Prazo Pagamento não localizado para o Fornecedor!"));
      // The abort stops the method here, so the row keeps its previous condition.
      ui::silentAbort();
    }
    descricao = q->fieldByName(QStringLiteral("descricao")).value();
    desconto = q->fieldByName(QStringLiteral("desconto")).value();
  }
  editaCampo("id_condicao_pagamento_compra", nova);
  editaCampo("descricao_condicao_pagamento", descricao);
  // Another condition with a discount brings it, in percent.
  const bool outra = !nova.isNull() && nova.isValid() && (anterior.isNull() || nova.toDouble() != anterior.toDouble());
  m_condicaoNaEntrada = nova;
  // A positive discount is written as a percentage ("P") and the combo moves to "%" with its
  // signals blocked.
  if (outra && desconto.toDouble() > 0) {
    editaCampo("desconto", desconto);
    editaCampo("tipo_desconto", QStringLiteral("P"));
    const QSignalBlocker sem(edtTipoDesconto);
    edtTipoDesconto->setCurrentIndex(0);
  }
  // Emitted on every accepted pick, including one that clears the condition.
  emit comando(Comando::CondicaoPagamento);
}

// Runs only for a row in edit; a null code or an unknown currency clears both the description and
// the symbol.
void SupplierColumn::saiuMoeda() {
  if (!temParticipante() || !Q_Fornecedor->isEditing()) return;
  const QVariant codigo = Q_Fornecedor->fieldByName(QStringLiteral("codigo_moeda")).value();
  std::unique_ptr<Query> q(sessionQuery(nullptr, detalhe::sqlMoeda()));
  db::bindValues(*q, {{QStringLiteral("codigo_moeda"), codigo}});
  q->open();
  const bool achou = !codigo.isNull() && !q->isEmpty();
  Q_Fornecedor->fieldByName(QStringLiteral("descricao_moeda"))
      .setValue(achou ? q->fieldByName(QStringLiteral("descricao")).value() : QVariant());
  Q_Fornecedor->fieldByName(QStringLiteral("cifra_moeda"))
      .setValue(achou ? q->fieldByName(QStringLiteral("cifra")).value() : QVariant());
}

// The delivery place's description is looked up in MORVA_MAT.LOCAL_ENTREGA by code; a null code
// clears it.
void SupplierColumn::saiuLocalEntrega() {
  if (!temParticipante() || !Q_Fornecedor->isEditing()) return;
  const QVariant codigo = Q_Fornecedor->fieldByName(QStringLiteral("sequencial_local_entrega")).value();
  Q_Fornecedor->fieldByName(QStringLiteral("descricao_local"))
      .setValue(codigo.isNull()
                    ? QVariant()
                    : LookupValue(QStringLiteral("MORVA_MAT.LOCAL_ENTREGA"), QStringLiteral("DESCRICAO_LOCAL"),
                                  QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"), QString(), codigo));
}

// Sets a currency chosen in a lookup: the edit is refreshed to show it and the exit logic fills
// its description and symbol.
void SupplierColumn::escolheMoeda(const QVariant& codigo) {
  if (!temParticipante()) return;
  Q_Fornecedor->edit();
  Q_Fornecedor->fieldByName(QStringLiteral("codigo_moeda")).setValue(codigo);
  edtMoeda->refresh();
  saiuMoeda();
}

// Same pattern as escolheMoeda for the delivery place.
void SupplierColumn::escolheLocalEntrega(const QVariant& codigo) {
  if (!temParticipante()) return;
  Q_Fornecedor->edit();
  Q_Fornecedor->fieldByName(QStringLiteral("sequencial_local_entrega")).setValue(codigo);
  edtLocalEntrega->refresh();
  saiuLocalEntrega();
}

QWidget* SupplierColumn::campoMoeda() const { return edtMoeda; }
QWidget* SupplierColumn::campoLocalEntrega() const { return edtLocalEntrega; }

// Opens this slot's participant from rows already fetched (`participantes` at the given row
// indexes), binding the process key and the slot number as `ordem`.
void SupplierColumn::abre(int anoProcesso, qlonglong numeroProcesso, const Query& participantes,
                          const std::vector<int>& linhas, bool web) {
  Q_Fornecedor->close();
  db::bindValues(*Q_Fornecedor, {{QStringLiteral("ano_processo"), anoProcesso},
                                 {QStringLiteral("numero_processo"), numeroProcesso},
                                 {QStringLiteral("ordem"), m_n}});
  {
    // m_abrindo is true only during the open and is restored when the block ends, so row signals
    // in between do not refill labels.
    QScopedValueRollback abrindo(m_abrindo, true);
    Q_Fornecedor->openFrom(participantes, linhas);
  }
  const bool tem = !Q_Fornecedor->isEmpty();
  txtRazaoFornecedor->setText(tem ? Q_Fornecedor->fieldByName(QStringLiteral("razao_social_fornecedor")).asString()
                                  : QString());
  txtVendedorFornecedor->setText(tem ? Q_Fornecedor->fieldByName(QStringLiteral("vendedor")).asString() : QString());
  // The panels, the status picture and the whole slot follow whether a participant row exists; an
  // empty slot is hidden.
  for (QWidget* w : {PanelFornecedorBotoes, PanelFornecedorCotacao, static_cast<QWidget*>(imgFornecedor),
                     static_cast<QWidget*>(this)})
    w->setVisible(tem);
  if (!tem) return;
  // The stored sending type picks the combo entry: "I" gives 0, "E" gives 1, "W" gives 2 with web
  // sending and 1 without; any other value leaves the combo as it is.
  const QString tipo = Q_Fornecedor->fieldByName(QStringLiteral("tipo_envio_proposta")).asString();
  int i = -1;
  if (tipo == QLatin1String("I"))
    i = 0;
  else if (tipo == QLatin1String("E"))
    i = 1;
  else if (tipo == QLatin1String("W"))
    i = web ? 2 : 1;
  // The bound check covers a combo with fewer entries, e.g. two formats when web is off.
  if (i >= 0 && i < ComboProposta->count()) ComboProposta->setCurrentIndex(i);
}

// Reopens the participant from the server with the parameters bound by the last abre; on an empty
// result the name and seller labels keep their old text and visibility is unchanged.
void SupplierColumn::reabre() {
  Q_Fornecedor->close();
  Q_Fornecedor->open();
  if (Q_Fornecedor->isEmpty()) return;
  txtRazaoFornecedor->setText(Q_Fornecedor->fieldByName(QStringLiteral("razao_social_fornecedor")).asString());
  txtVendedorFornecedor->setText(Q_Fornecedor->fieldByName(QStringLiteral("vendedor")).asString());
}

// After the participant query opens: formats, payment conditions, status,
// enabling and colours, the BRC tag, the data-aware labels.
void SupplierColumn::aposAbrir() {
  Query* q = Q_Fornecedor;
  // The amounts are shown with thousand separators and two decimals.
  for (const char* campo : {"desconto", "acrescimo", "valor_frete", "valor_total"})
    q->setDisplayFormat(QLatin1String(campo), QStringLiteral(",0.00"));
  const QColor cor = corSlot(m_n);
  pintaFundo(this, cor);
  // With no participant the state is reset; m_situacao -1 makes the next participant's state
  // always repaint.
  if (q->isEmpty()) {
    m_situacao = -1;
    imgFornecedor->clear();
    imgFornecedor->setToolTip(QString());
    lblCreditoFornecedor->hide();
    setProperty("tag", -1);
    return;
  }
  const QVariant fornecedor = q->fieldByName(QStringLiteral("codigo_fornecedor")).value();
  Q_PrazoPagamento->close();
  db::bindValues(*Q_PrazoPagamento, {{QStringLiteral("codigo_fornecedor"), fornecedor}});
  // With shared term rows in the context, the terms open from those rows at this supplier's
  // indexes; otherwise the query reads the server.
  if (m_ctx.prazos)
    Q_PrazoPagamento->openFrom(*m_ctx.prazos->linhas, m_ctx.prazos->doFornecedor.value(fornecedor.toLongLong()));
  else
    Q_PrazoPagamento->open();
  txtPrazoEntrega->setText(metodoPrazoEntregaTexto(m_ctx.metodoPrazoEntrega));

  const bool encerrada = q->fieldByName(QStringLiteral("encerrada")).asInteger() == 1;
  // The participant's state comes from the proposal sent, closed-on-web and closed flags, the
  // permission to change and the freight payer.
  const EstadoParticipante e =
      estadoParticipante(int(q->fieldByName(QStringLiteral("enviou_proposta")).asInteger()),
                         int(q->fieldByName(QStringLiteral("encerrada_web")).asInteger()), encerrada,
                         m_ctx.permiteAlterar, q->fieldByName(QStringLiteral("tipo_frete")).asString());
  QWidget* campos[] = {edtLocalEntrega,     btnLocalEntrega,  edtMoeda,       edtObservacao, edtValorFrete,
                       edtValidade,         rdgFretePorConta, btnMoeda,       ComboProposta, btnEnviarProposta,
                       btnExcluiFornecedor, btnAdicDocumento, btnExcDocumento};
  // The proposal fields open or close together; open fields use the window colour, closed ones the
  // slot colour.
  for (QWidget* w : campos) w->setEnabled(e.camposAbertos);
  for (QWidget* w : {edtLocalEntrega, edtMoeda, edtObservacao, edtValorFrete, edtValidade})
    corDeFundo(w, e.camposAbertos ? corJanela() : cor);
  for (QWidget* w : {static_cast<QWidget*>(edtPrazoEntrega), static_cast<QWidget*>(cmbPrazoPagamento)}) {
    w->setEnabled(e.prazosAbertos);
    corDeFundo(w, e.prazosAbertos ? corJanela() : cor);
  }
  // The freight value can only be closed further, and only when the other fields are open.
  if (e.camposAbertos) edtValorFrete->setEnabled(e.valorFreteAberto);
  // The picture and close caption are redrawn only when the state changes.
  if (e.situacao != m_situacao) mostraSituacao(e.situacao, encerrada);
  lblCreditoFornecedor->setVisible(q->fieldByName(QStringLiteral("tem_credito")).asFloat() > 0);

  // The column's tag: the supplier's food-safety approval in force.
  setProperty("tag",
              fornecedor.toDouble() > 0 ? int(q->fieldByName(QStringLiteral("homologacao_brc")).asInteger()) : -1);
  // Filled here because the row signals were ignored while abre opened the query.
  preencheRotulos();
}

// States: 1 invited, 2 finished typing on the web, 3 quotation closed (drawn in the slot colour);
// any other clears the picture.
void SupplierColumn::mostraSituacao(int situacao, bool encerrada) {
  m_situacao = situacao;
  // A closed participant's button offers to undo the closing, shown by the undo icon.
  btnEncerrarCotacao->setIcon(encerrada ? glyphs::desfazer() : glyphs::encerrar());
  switch (situacao) {
    case 1:
      imgFornecedor->setPixmap(glyphs::convidado());
      break;
    case 2:
      imgFornecedor->setPixmap(glyphs::finalizadoWeb());
      break;
    case 3:
      imgFornecedor->setPixmap(glyphs::cotacaoEncerrada(corSlot(m_n)));
      break;
    default:
      imgFornecedor->clear();
      break;
  }
  // Caption and hint follow the state (their bindings read it at every language change).
  i18n::FormTexts::applyCaption(btnEncerrarCotacao, textoEncerrarCotacao(situacao));
  imgFornecedor->setToolTip(hintSituacao(situacao));
}

// The data-aware labels and choices follow the participant row.
void SupplierColumn::preencheRotulos() {
  Query* q = Q_Fornecedor;
  const bool comLinha = temParticipante();
  auto valor = [&](const char* campo) -> QVariant {
    if (!comLinha) return {};
    db::Field* f = q->findField(QLatin1String(campo));
    return f ? f->value() : QVariant();
  };
  // m_preenchendo stays true until the method ends, so the combos and radios set below never edit
  // the row.
  QScopedValueRollback preenchendo(m_preenchendo, true);
  txtLocalEntrega->setText(valor("descricao_local").toString());
  txtMoeda->setText(valor("descricao_moeda").toString());
  txtCifraMoeda->setText(valor("cifra_moeda").toString());
  const QVariant total = valor("valor_total");
  txtValorTotal->setText(total.isNull() ? QString() : i18n::formatFloat(QStringLiteral(",0.00"), total.toDouble()));
  const QString anexo = valor("nome_anexo").toString();
  txtAnexo->setText(anexo.isEmpty() ? QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Nenhum") : anexo);
  const QString frete = valor("tipo_frete").toString();
  // Only the radio matching C, F or R is checked; any other code leaves all three unchecked.
  rbEmitente->setChecked(frete == QLatin1String("C"));
  rbDestinatario->setChecked(frete == QLatin1String("F"));
  rbRetirar->setChecked(frete == QLatin1String("R"));
  // "V" selects "$" (index 1); any other code or null selects "%" (index 0).
  edtTipoDesconto->setCurrentIndex(valor("tipo_desconto").toString() == QLatin1String("V") ? 1 : 0);
  edtTipoAcrescimo->setCurrentIndex(valor("tipo_acrescimo").toString() == QLatin1String("V") ? 1 : 0);
  const QVariant condicao = valor("id_condicao_pagamento_compra");
  // A null condition selects the empty item; otherwise the id is found as double item data.
  int i = condicao.isNull() ? 0 : cmbPrazoPagamento->findData(condicao.toDouble());
  if (i < 0 && !condicao.isNull()) {
    // A condition outside the list (another supplier's): shown as stored.
    cmbPrazoPagamento->addItem(valor("descricao_condicao_pagamento").toString(), condicao.toDouble());
    i = cmbPrazoPagamento->count() - 1;
  }
  cmbPrazoPagamento->setCurrentIndex(i);
  // The condition read from the row is the baseline condicaoEscolhida compares a new pick against.
  m_condicaoNaEntrada = condicao;
  mostraAvisoValidade();
}

// A validity ending within the company's warning days, or ended, is flagged
// beside the date with a hint saying when.
void SupplierColumn::mostraAvisoValidade() {
  // The validity warning is read from the comparison context only when there is one and a
  // participant row.
  const comparativo::AvisoValidade a =
      m_ctx.marcas && temParticipante() ? m_ctx.marcas->validade(m_n) : comparativo::AvisoValidade{};
  const bool aviso = a.situacao != comparativo::SituacaoValidade::SemAviso;
  imgAvisoValidade->setPixmap(comparativo::glyphs::validade(a.situacao));
  lblAvisoValidade->setText(comparativo::textoValidade(a));
  // An ended validity is written in red, one about to end in amber.
  corTexto(lblAvisoValidade,
           a.situacao == comparativo::SituacaoValidade::Vencida ? QColor(0xC6, 0x28, 0x28) : QColor(0xB3, 0x5C, 0x00));
  const QString hint = comparativo::hintValidade(a);
  imgAvisoValidade->setToolTip(hint);
  lblAvisoValidade->setToolTip(hint);
  imgAvisoValidade->setVisible(aviso);
  lblAvisoValidade->setVisible(aviso);
}

// Rebuilds the condition combo: an empty item, then one item per term row with text from column 1
// and the id from column 0 as double.
void SupplierColumn::preenchePrazos() {
  {
    QScopedValueRollback preenchendo(m_preenchendo, true);
    cmbPrazoPagamento->clear();
    cmbPrazoPagamento->addItem(QString(), QVariant());
    if (Q_PrazoPagamento->isActive())
      for (int r = 0; r < Q_PrazoPagamento->recordCount(); ++r)
        cmbPrazoPagamento->addItem(Q_PrazoPagamento->value(r, 1).toString(), Q_PrazoPagamento->value(r, 0).toDouble());
  }
  // The row's condition is selected again after the list changed.
  preencheRotulos();
}

// Freight value is open only for "F" (recipient pays) on a participant not closed; any other payer
// zeroes a nonzero value in a row being edited and greys the field.
void SupplierColumn::ajustaFrete() {
  Query* q = Q_Fornecedor;
  const bool aberta = q->fieldByName(QStringLiteral("encerrada")).asInteger() != 1;
  if (rbDestinatario->isChecked()) {
    edtValorFrete->setEnabled(aberta);
    if (aberta) corDeFundo(edtValorFrete, corJanela());
    return;
  }
  if (q->isEditing() && q->fieldByName(QStringLiteral("valor_frete")).asFloat() != 0)
    q->fieldByName(QStringLiteral("valor_frete")).setValue(0.0);
  edtValorFrete->setEnabled(false);
  corDeFundo(edtValorFrete, QApplication::palette().color(QPalette::Window));
}

// Refills the format combo only when the count differs; same-count lists are left as they are.
void SupplierColumn::ajustaFormatos(const QStringList& opcoes) {
  if (ComboProposta->count() == opcoes.size()) return;
  if (ComboProposta->count() == 0) {
    ComboProposta->addItems(opcoes);
    return;
  }
  const int i = ComboProposta->currentIndex();
  ComboProposta->clear();
  ComboProposta->addItems(opcoes);
  // The old index is kept when it still fits, e.g. index 2 with two new formats becomes 1.
  ComboProposta->setCurrentIndex(qMin(i, ComboProposta->count() - 1));
}

// Applies the stage's enabling to the slot's buttons; the buttons panel changes only when the
// stage sets it.
void SupplierColumn::aplicaEstagio(const Estagio& e) {
  btnVencedor->setEnabled(e.vencedorSlot);
  btnAlteraVencedor->setEnabled(e.adicionarVencedorSlot);
  btnAlteraVencedor->setVisible(e.adicionarVencedorVisivel);
  btnEncerrarCotacao->setEnabled(e.encerrarSlot);
  if (e.botoesSlot) PanelFornecedorBotoes->setEnabled(*e.botoesSlot);
}

void SupplierColumn::habilitaNovo() {
  btnVencedor->setEnabled(false);
  btnAlteraVencedor->setEnabled(false);
  for (QWidget* w : {static_cast<QWidget*>(btnEncerrarCotacao), static_cast<QWidget*>(btnAdicDocumento),
                     static_cast<QWidget*>(btnExcDocumento), PanelFornecedorBotoes})
    w->setEnabled(true);
}

// Caches the index of this slot's "vencedor_n" in the pivot, -1 when missing; must run after each
// pivot open because the columns can change.
void SupplierColumn::pivoAberto() {
  Query* m = m_ctx.material;
  const db::Field* venc = m->findField(colunaFornecedor(QStringLiteral("vencedor"), m_n));
  m_colunaVencedor = venc ? venc->index() : -1;
}

// Sums this slot's "valor_total_n" over every pivot row; null amounts count as 0, and a slot
// beyond numFornecedores shows 0,00.
void SupplierColumn::atualizaRodape(int numFornecedores) {
  Query* m = m_ctx.material;
  double soma = 0;
  if (m->isActive() && m_n <= numFornecedores)
    if (db::Field* f = m->findField(colunaFornecedor(QStringLiteral("valor_total"), m_n)))
      for (int r = 0; r < m->recordCount(); ++r) soma += m->value(r, f->index()).toDouble();
  rodape->setText(i18n::formatFloat(QStringLiteral(",0.00"), soma));
}

// With several winners, a cell wins when this slot's own flag is 1; otherwise when the shared
// first winning slot equals this slot, e.g. vencedor 2 highlights only slot 2's cells.
bool SupplierColumn::vencedorCelula(int row) const {
  const Query* m = m_ctx.material;
  if (!m->isActive() || row < 0 || row >= m->recordCount()) return false;
  const int coluna = m_ctx.variosVencedores ? m_colunaVencedor : m_ctx.colunaVencedor;
  if (coluna < 0) return false;
  const int v = m->value(row, coluna).toInt();
  return m_ctx.variosVencedores ? v == 1 : v == m_n;
}

// State 3 (closed) offers undoing the closing; any other state offers closing.
QString SupplierColumn::textoEncerrarCotacao(int situacao) {
  return situacao == 3 ? QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Desfazer Encerramento Cotação")
                       : QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Encerrar Cotação");
}

// Status picture hint for states 1 to 3; any other state has no hint.
QString SupplierColumn::hintSituacao(int situacao) {
  switch (situacao) {
    case 1:
      return QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Liberado para digitação de preços");
    case 2:
      return QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Fornecedor finalizou digitação");
    case 3:
      return QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Cotação encerrada");
    default:
      return QString();
  }
}

}  // namespace morva::quotation
