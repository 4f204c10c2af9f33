/*
 * Shows one supplier credit read only. Its header fields are bound to the credit query received as
 * MainTable, and the credit's id loads its titles into Q_Titulo and their sum into Q_Total. The
 * value labels are then built from both. FormShow binds the fields, locks editing, runs the base
 * show, then loads titles and values in that order. On closing, confereTotal runs under a guard:
 * it rereads the total, writes the resulting pending value into the credit row and refuses the
 * close when the titles exceed the credit's value.
 */
#include "quotation/conditions/TF_IdentificacaoCreditoPagarDetalhe.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "boundary/shared/SharedRoutines.h"
#include "framework/records/DBControls.h"
#include "platform/db/Bind.h"
#include "platform/db/Query.h"
#include "platform/i18n/NumberFormat.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/grid/GridAdapter.h"
#include "quotation/conditions/CreditosSql.h"
#include "quotation/conditions/Percentuais.h"

namespace sql = morva::quotation::creditos;
using morva::quotation::condicoes::centesimos;

TF_IdentificacaoCreditoPagarDetalhe::TF_IdentificacaoCreditoPagarDetalhe(QWidget* parent) : TF_DetailGrid2(parent) {
  setObjectName(QStringLiteral("F_IdentificacaoCreditoPagarDetalhe"));
  texts().caption(this, [] { return tr("Detalhes Crédito Fornecedor"); });
  resize(820, 520);

  // The view never creates or stores a credit.
  B_Novo->setVisible(false);
  // Save is disabled as well as hidden, in both the button and the menu item, while Novo is only
  // hidden.
  B_Grava->setVisible(false);
  B_Grava->setEnabled(false);
  Novo1->setVisible(false);
  Grava1->setVisible(false);
  Grava1->setEnabled(false);

  Q_Titulo = morva::sessionQuery(this, sql::sqlTitulos(), QStringLiteral("Q_Titulo"));
  for (const char* campo : {"valor_bruto", "acrescimos", "descontos", "valor_liquido"})
    Q_Titulo->setDisplayFormat(QLatin1String(campo), QStringLiteral(",0.00"));
  // Q_Total delivers the credit's sum of titles in a field named total. It is bound with the same
  // id as Q_Titulo in abreTitulos.
  Q_Total = morva::sessionQuery(this, sql::sqlTotal(), QStringLiteral("Q_Total"));

  auto* layout = new QVBoxLayout(clientArea());
  layout->setContentsMargins(10, 10, 10, 10);
  layout->setSpacing(8);

  // --- header --------------------------------------------------------------------------------------
  auto* cabecalho = new QGridLayout;
  cabecalho->setHorizontalSpacing(6);
  // Both helpers parent their widgets to clientArea. campo caps the width only for a positive
  // value, so edtRazaoFornecedor and edtDescricaoTipoBaixa keep their natural width and span the
  // wider cells.
  auto campo = [this](const char* nome, int largura = -1) {
    auto* e = new TDBEdit(clientArea());
    e->setObjectName(QLatin1String(nome));
    if (largura > 0) e->setMaximumWidth(largura);
    return e;
  };
  auto rotulo = [this](const char* nome, morva::i18n::TextSource texto) {
    auto* l = new QLabel(clientArea());
    l->setObjectName(QLatin1String(nome));
    texts().caption(l, std::move(texto));
    return l;
  };
  edtData = campo("edtData", 110);
  edtCodigoFornecedor = campo("edtCodigoFornecedor", 90);
  edtRazaoFornecedor = campo("edtRazaoFornecedor");
  edtDocumento = campo("edtDocumento", 110);
  edtCodigoTipoBaixa = campo("edtCodigoTipoBaixa", 60);
  edtDescricaoTipoBaixa = campo("edtDescricaoTipoBaixa");
  // Value and pending value are plain labels, not bound edits, because mostraValores builds their
  // text from the currency and the formatted amount.
  txtValor = new QLabel(clientArea());
  txtValor->setObjectName(QStringLiteral("txtValor"));
  txtValorPendente = new QLabel(clientArea());
  txtValorPendente->setObjectName(QStringLiteral("txtValorPendente"));
  for (QLabel* l : {txtValor, txtValorPendente}) {
    l->setMinimumWidth(140);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::StyledPanel);
  }
  cabecalho->addWidget(rotulo("lblData", [] { return tr("Data"); }), 0, 0);
  cabecalho->addWidget(edtData, 0, 1);
  cabecalho->addWidget(rotulo("lblDocumento", [] { return tr("Documento"); }), 0, 2);
  cabecalho->addWidget(edtDocumento, 0, 3);
  cabecalho->addWidget(rotulo("lblFornecedor", [] { return tr("Fornecedor"); }), 1, 0);
  cabecalho->addWidget(edtCodigoFornecedor, 1, 1);
  // Names span grid columns 2 to 5, and column 5 is the one set to stretch below.
  cabecalho->addWidget(edtRazaoFornecedor, 1, 2, 1, 4);
  cabecalho->addWidget(rotulo("lblTipoBaixa", [] { return tr("Tipo Baixa"); }), 2, 0);
  cabecalho->addWidget(edtCodigoTipoBaixa, 2, 1);
  cabecalho->addWidget(edtDescricaoTipoBaixa, 2, 2, 1, 4);
  cabecalho->addWidget(rotulo("lblValor", [] { return tr("Valor"); }), 3, 0);
  cabecalho->addWidget(txtValor, 3, 1, 1, 2);
  cabecalho->addWidget(rotulo("lblValorPendente", [] { return tr("Valor Pendente"); }), 3, 3);
  cabecalho->addWidget(txtValorPendente, 3, 4);
  cabecalho->setColumnStretch(5, 1);
  layout->addLayout(cabecalho);

  // --- search and settlement ---------------------------------------------------------------------
  auto* pesquisa = new QHBoxLayout;
  cbCriterio = new QComboBox(clientArea());
  cbCriterio->setObjectName(QStringLiteral("cbCriterio"));
  // The item order matters: FormShow selects index 0, which is "Chave".
  texts().items(cbCriterio, [] { return QStringList{tr("Chave"), tr("Número Título"), tr("Código Barras")}; });
  edtPesquisa = new QLineEdit(clientArea());
  edtPesquisa->setObjectName(QStringLiteral("edtPesquisa"));
  auto botao = [this](const char* nome, morva::i18n::TextSource texto) {
    auto* b = new QPushButton(clientArea());
    b->setObjectName(QLatin1String(nome));
    texts().caption(b, std::move(texto));
    return b;
  };
  btnPesquisaTitulo = botao("btnPesquisaTitulo", [] { return tr("..."); });
  btnBaixar = botao("btnBaixar", [] { return tr("&Baixar"); });
  btnBaixarDetalhes = botao("btnBaixarDetalhes", [] { return tr("Baixar(&Detalhes)"); });
  QLabel* lblCriterio = rotulo("lblCriterio", [] { return tr("&Critério"); });
  lblCriterio->setBuddy(cbCriterio);
  pesquisa->addWidget(lblCriterio);
  pesquisa->addWidget(cbCriterio);
  pesquisa->addWidget(edtPesquisa, 1);
  pesquisa->addWidget(btnPesquisaTitulo);
  pesquisa->addWidget(btnBaixar);
  pesquisa->addWidget(btnBaixarDetalhes);
  layout->addLayout(pesquisa);

  // --- titles --------------------------------------------------------------------------------------
  gbTitulos = new QGroupBox(clientArea());
  gbTitulos->setObjectName(QStringLiteral("gbTitulos"));
  texts().caption(gbTitulos, [] { return tr("Títulos"); });
  auto* titulos = new QVBoxLayout(gbTitulos);
  cxGridTitulo = new QTableView(gbTitulos);
  cxGridTitulo->setObjectName(QStringLiteral("cxGridTitulo"));
  cxGridTitulo->verticalHeader()->hide();
  cxGridTitulo->setSelectionBehavior(QAbstractItemView::SelectRows);
  auto* grade = new morva::ui::GridAdapter(cxGridTitulo, Q_Titulo);
  grade->addColumn(QStringLiteral("sequencial_titulo_pagar"), [] { return tr("Chave"); });
  grade->addColumn(QStringLiteral("numero_titulo"), [] { return tr("Título"); });
  grade->addColumn(QStringLiteral("codigo_especie"), [] { return tr("Espécie"); });
  grade->addColumn(QStringLiteral("valor_bruto"), [] { return tr("Bruto"); });
  grade->addColumn(QStringLiteral("acrescimos"), [] { return tr("Acréscimos"); });
  grade->addColumn(QStringLiteral("descontos"), [] { return tr("Descontos"); });
  grade->addColumn(QStringLiteral("valor_liquido"), [] { return tr("Líquido"); });
  for (int i = 0; i < grade->columnCount(); ++i) {
    grade->column(i).readOnly = true;
    // Columns 3 onwards (bruto, acréscimos, descontos, líquido) are amounts and get two decimals.
    // Columns 0 to 2 are key, number and species.
    if (i >= 3) grade->column(i).displayFormat = QStringLiteral(",0.00");
  }
  titulos->addWidget(cxGridTitulo, 1);
  auto* rodape = new QHBoxLayout;
  btnModifica = botao("btnModifica", [] { return tr("Modifica"); });
  btnExclui = botao("btnExclui", [] { return tr("Exclui"); });
  txtTotal = new QLabel(gbTitulos);
  txtTotal->setObjectName(QStringLiteral("txtTotal"));
  txtTotal->setMinimumWidth(120);
  txtTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* lblTotal = new QLabel(gbTitulos);
  lblTotal->setObjectName(QStringLiteral("lblTotal"));
  texts().caption(lblTotal, [] { return tr("Total"); });
  rodape->addWidget(btnModifica);
  rodape->addWidget(btnExclui);
  rodape->addStretch(1);
  rodape->addWidget(lblTotal);
  rodape->addWidget(txtTotal);
  titulos->addLayout(rodape);
  layout->addWidget(gbTitulos, 1);

  FirstTabField = edtPesquisa;
}

TF_IdentificacaoCreditoPagarDetalhe::~TF_IdentificacaoCreditoPagarDetalhe() = default;

void TF_IdentificacaoCreditoPagarDetalhe::ligaCampos() {
  // The edits are rebound on each show, so they follow whichever query ConsultaRegistro passed as
  // MainTable.
  edtData->setDataSource(MainTable, QStringLiteral("data"));
  edtCodigoFornecedor->setDataSource(MainTable, QStringLiteral("codigo_fornecedor"));
  edtRazaoFornecedor->setDataSource(MainTable, QStringLiteral("razao_social_fornecedor"));
  edtDocumento->setDataSource(MainTable, QStringLiteral("documento"));
  edtCodigoTipoBaixa->setDataSource(MainTable, QStringLiteral("codigo_tipo_baixa"));
  edtDescricaoTipoBaixa->setDataSource(MainTable, QStringLiteral("descricao_tipo_baixa"));
}

void TF_IdentificacaoCreditoPagarDetalhe::FormShow() {
  ligaCampos();
  // View mode: nothing here edits; only "Sair" acts.
  morva::SetControlsEditable(clientArea(), false);
  TF_DetailGrid2::FormShow();
  // Titles load after the base show, reading id_credito_pagar from MainTable's current row.
  // mostraValores comes last because it reads the Q_Total opened here.
  abreTitulos();
  cbCriterio->setCurrentIndex(0);
  mostraValores();
}

void TF_IdentificacaoCreditoPagarDetalhe::abreTitulos() {
  // Q_Titulo and Q_Total always receive the same id, so the grid and the total describe the same
  // credit.
  const QVariant credito = MainTable->fieldByName(QStringLiteral("id_credito_pagar")).value();
  for (morva::db::Query* q : {Q_Titulo, Q_Total}) {
    // Each query is closed before binding so the new id takes effect when it reopens.
    q->close();
    morva::db::bindValues(*q, {{QStringLiteral("id_credito_pagar"), credito}});
    q->open();
  }
}

void TF_IdentificacaoCreditoPagarDetalhe::mostraValores() {
  const QString cifra = MainTable->fieldByName(QStringLiteral("cifra_indice")).asString();
  auto dinheiro = [&cifra](const QVariant& v) {
    const QString numero = morva::i18n::formatFloat(QStringLiteral(",0.00"), v.toDouble());
    // An empty currency leaves the number alone; otherwise the currency comes first, separated by
    // one space. For example, currency C and 1500 give "C " followed by 1500 in the ,0.00 format.
    return cifra.isEmpty() ? numero : cifra + u' ' + numero;
  };
  txtValor->setText(dinheiro(MainTable->fieldByName(QStringLiteral("valor")).value()));
  txtValorPendente->setText(dinheiro(MainTable->fieldByName(QStringLiteral("valor_pendente")).value()));
  // A closed or empty Q_Total shows 0, so a credit with no titles reads zero.
  txtTotal->setText(morva::i18n::formatFloat(QStringLiteral(",0.00"),
                                             Q_Total->isActive() && !Q_Total->isEmpty()
                                                 ? Q_Total->fieldByName(QStringLiteral("total")).value().toDouble()
                                                 : 0.0));
}

void TF_IdentificacaoCreditoPagarDetalhe::closeEvent(QCloseEvent* event) {
  // When handleClose returns false, this override stops at once, without checking the total or
  // calling the base closeEvent.
  if (!handleClose(event)) return;
  // If the guarded check fails, as after the abort on an excessive total, the event is ignored and
  // the form stays open.
  if (!morva::ui::runGuarded([this] { confereTotal(); }, this)) {
    event->ignore();
    return;
  }
  // The base handling comes directly from TF_Global_Form::closeEvent, not from the immediate base
  // TF_DetailGrid2.
  TF_Global_Form::closeEvent(event);
}

void TF_IdentificacaoCreditoPagarDetalhe::confereTotal() {
  // Without an open credit row there is nothing to check, and the close goes on.
  if (!MainTable || !MainTable->isActive() || MainTable->isEmpty()) return;
  // The query is reopened with its existing binding, so the total reflects the titles as they are
  // stored now.
  Q_Total->close();
  Q_Total->open();
  // Both amounts become whole hundredths before the subtraction: value 1000.00 and total 250.50
  // give 100000 − 25050 = 74950, which is stored as 749.50.
  const qint64 total = centesimos(Q_Total->fieldByName(QStringLiteral("total")).value());
  const qint64 valor = centesimos(MainTable->fieldByName(QStringLiteral("valor")).value());
  // What the screen shows follows the payments; the credit itself is not written.
  if (!MainTable->isEditing()) MainTable->edit();
  MainTable->fieldByName(QStringLiteral("valor_pendente")).setValue(double(valor - total) / 100.0);
  MainTable->post();
  mostraValores();
  // The pending value is posted and shown before this check, so an excess appears as a negative
  // pending value. For example, value 1000.00 and total 1200.00 give −200.00. The error is then
  // shown and silentAbort follows, which keeps the form open.
  if (total > valor) {
    morva::ui::dialogs().error(tr("ATENÇÃO: O Total líquido dos títulos, ultrapassa o valor do crédito !"));
    morva::ui::silentAbort();
  }
}
