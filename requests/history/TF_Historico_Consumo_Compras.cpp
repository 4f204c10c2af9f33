/*
 * Builds a search form whose grid shows the rows of Q_Solicitacao, and turns the rows chosen there
 * into the consumption history report. The constructor lays out the filter fields, the grid
 * (through a GridAdapter) and the select-all button, and hooks the preview and print events to
 * Imprime_Relatorio. SpeedButton2Click checks the dates, binds every filter and reopens
 * Q_Solicitacao, and only then enables Button1. Imprime_Relatorio maps the selected grid rows back
 * to Q_Solicitacao records and hands their composites to TF_Rel_Historico_Consumo_Compras.
 * ImprimeHistorico runs that same sequence on a form it never shows.
 */
#include "requests/history/TF_Historico_Consumo_Compras.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>
#include <set>

#include "boundary/shared/SessionQuery.h"
#include "platform/db/Bind.h"
#include "platform/db/DisplayFormat.h"
#include "platform/db/Query.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/grid/GridAdapter.h"
#include "requests/history/HistoricoSql.h"
#include "requests/history/RegrasHistorico.h"
#include "requests/history/TF_Rel_Historico_Consumo_Compras.h"

using morva::db::Query;
using morva::ui::connectGuarded;

namespace {
QString k(const char* nome) { return QString::fromLatin1(nome); }
QString texto(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
}  // namespace

TF_Historico_Consumo_Compras::TF_Historico_Consumo_Compras(QWidget* parent) : TF_Print_Form(parent) {
  setObjectName(QStringLiteral("F_Historico_Consumo_Compras"));
  texts().caption(this, [] { return tr("Consulta e Impressão de Solicitações de Compra"); });
  resize(720, 480);
  morva::i18n::FormTexts& t = texts();
  t.caption(B_Visualiza, [] { return tr("&Visualiza"); });
  t.caption(B_Imprime, [] { return tr("&Imprime"); });
  t.caption(B_Sair, [] { return tr("&Sair"); });

  auto* layout = new QVBoxLayout(clientArea());
  auto* campos = new QGridLayout;
  layout->addLayout(campos);
  auto rotulo = [&](const char* nome, morva::i18n::TextSource txt, int linha, int coluna) {
    auto* l = new QLabel(clientArea());
    l->setObjectName(k(nome));
    t.caption(l, std::move(txt));
    campos->addWidget(l, linha, coluna);
  };
  auto edit = [&](const char* nome, int linha, int coluna, int largura) {
    auto* e = new QLineEdit(clientArea());
    e->setObjectName(k(nome));
    e->setFixedWidth(largura);
    campos->addWidget(e, linha, coluna);
    return e;
  };
  // Both validators let a field stay empty; SpeedButton2Click reads an empty material or company
  // as 0, which the statement takes as any.
  auto* ano = new QIntValidator(1999, 9999, this);
  auto* inteiro = new QIntValidator(0, 999999999, this);

  rotulo("Label1", [] { return tr("Período"); }, 0, 0);
  DateEdit1 = edit("DateEdit1", 0, 1, 90);
  rotulo("Label2", [] { return tr("a"); }, 0, 2);
  DateEdit2 = edit("DateEdit2", 0, 3, 90);
  // With an input mask, text() drops the blank characters, so an unfilled date reads back as "//"
  // and dataDoCampo returns an invalid date for it.
  for (QLineEdit* d : {DateEdit1, DateEdit2}) d->setInputMask(QStringLiteral("99/99/9999;_"));
  rotulo("Label3", [] { return tr("Material"); }, 1, 0);
  Edit1 = edit("Edit1", 1, 1, 90);
  Edit1->setValidator(inteiro);
  rotulo("Label4", [] { return tr("Solicitações"); }, 2, 0);
  Edit_Ano_Sol_Inicial = edit("Edit_Ano_Sol_Inicial", 2, 1, 50);
  Edit_Numero_Sol_Inicial = edit("Edit_Numero_Sol_Inicial", 2, 2, 70);
  rotulo("Label5", [] { return tr("a"); }, 2, 3);
  Edit_Ano_Sol_Final = edit("Edit_Ano_Sol_Final", 2, 4, 50);
  Edit_Numero_Sol_Final = edit("Edit_Numero_Sol_Final", 2, 5, 70);
  // The defaults give composites 2000 & 0 -> 20000 and 2000 & 999999 -> 2000999999, a numeric
  // range that holds a request such as 2024/57 (202457).
  for (QLineEdit* e : {Edit_Ano_Sol_Inicial, Edit_Ano_Sol_Final}) {
    e->setValidator(ano);
    e->setText(QStringLiteral("2000"));
  }
  for (QLineEdit* e : {Edit_Numero_Sol_Inicial, Edit_Numero_Sol_Final}) e->setValidator(inteiro);
  Edit_Numero_Sol_Inicial->setText(QStringLiteral("0"));
  Edit_Numero_Sol_Final->setText(QStringLiteral("999999"));
  rotulo("Label6", [] { return tr("Empresa"); }, 3, 0);
  Edit2 = edit("Edit2", 3, 1, 50);
  Edit2->setValidator(inteiro);
  SpeedButton2 = new QToolButton(clientArea());
  SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
  t.caption(SpeedButton2, [] { return tr("Pesquisar"); });
  campos->addWidget(SpeedButton2, 3, 5);
  campos->setColumnStretch(6, 1);

  Q_Solicitacao = morva::sessionQuery(this, morva::requests::sql::historicoSolicitacoes(), k("Q_Solicitacao"));
  cxGrid1 = new QTableView(clientArea());
  cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
  cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  cxGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  layout->addWidget(cxGrid1);
  m_grid = new morva::ui::GridAdapter(cxGrid1, Q_Solicitacao);
  m_grid->addColumn(k("codigo_empresa"), [] { return tr("Empresa"); });
  m_grid->addColumn(k("ano_solicitacao"), [] { return tr("Ano Sol."); });
  m_grid->addColumn(k("numero_solicitacao"), [] { return tr("Nº Sol."); });
  m_grid->addColumn(k("codigo_material"), [] { return tr("Material"); });
  m_grid->addColumn(k("material"), [] { return tr("Descrição"); }).width = 280;
  m_grid->addColumn(k("data"), [] { return tr("Data"); });
  for (int c = 0; c < m_grid->columnCount(); ++c) m_grid->column(c).readOnly = true;

  auto* rodape = new QHBoxLayout;
  layout->addLayout(rodape);
  Button1 = new QPushButton(clientArea());
  Button1->setObjectName(QStringLiteral("Button1"));
  t.caption(Button1, [] { return tr("Selecionar tudo ..."); });
  // Stays disabled until SpeedButton2Click has opened Q_Solicitacao.
  Button1->setEnabled(false);
  rodape->addWidget(Button1);
  rodape->addStretch();

  connectGuarded(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
  connectGuarded(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  // Preview runs the report without the print dialog; print asks for the dialog first, in
  // Imprime_Relatorio.
  EventoVisualizaFilho = [this] { Imprime_Relatorio(true); };
  EventoImprimeFilho = [this] { Imprime_Relatorio(false); };
}

TF_Historico_Consumo_Compras::~TF_Historico_Consumo_Compras() = default;

QDate TF_Historico_Consumo_Compras::dataDoCampo(const QLineEdit* campo) {
  // The text is parsed exactly as day/month/year after trimming, so an impossible date such as
  // 31/02/2024 also gives an invalid QDate.
  return QDate::fromString(campo->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
}

void TF_Historico_Consumo_Compras::poeData(QLineEdit* campo, const QDate& data) {
  campo->setText(data.isValid() ? texto(data) : QString());
}

void TF_Historico_Consumo_Compras::SpeedButton2Click() {
  const QDate inicial = dataDoCampo(DateEdit1);
  const QDate final_ = dataDoCampo(DateEdit2);
  // Both dates are required and must be in order before any query runs.
  if (!inicial.isValid() || !final_.isValid()) {
    morva::ui::dialogs().error(tr("Data Inicial ou Data Final não pode ser nula !"));
    DateEdit1->setFocus();
    morva::ui::silentAbort();
  }
  if (final_ < inicial) {
    morva::ui::dialogs().error(tr("Data Inicial não pode ser maior que Data Final !"));
    DateEdit1->setFocus();
    morva::ui::silentAbort();
  }
  // An empty field binds 0, which the selection statement takes as any material or company.
  auto numeroOuZero = [](const QLineEdit* e) { return e->text().trimmed().isEmpty() ? 0LL : e->text().toLongLong(); };
  // Q_Solicitacao is closed, rebound and reopened on each search, so the grid holds only the rows
  // of the latest filters. The dates are bound as midnight of each day.
  Q_Solicitacao->close();
  morva::db::bindValues(
      *Q_Solicitacao,
      {{k("data_inicial"), QDateTime(inicial, QTime(0, 0))},
       {k("data_final"), QDateTime(final_, QTime(0, 0))},
       {k("material"), numeroOuZero(Edit1)},
       {k("Solicitacao_Inicial"),
        morva::requests::sequencialSolicitacao(Edit_Ano_Sol_Inicial->text(), Edit_Numero_Sol_Inicial->text())},
       {k("Solicitacao_Final"),
        morva::requests::sequencialSolicitacao(Edit_Ano_Sol_Final->text(), Edit_Numero_Sol_Final->text())},
       {k("CODIGO_EMPRESA"), numeroOuZero(Edit2)}});
  Q_Solicitacao->open();
  Button1->setEnabled(true);
}

void TF_Historico_Consumo_Compras::Button1Click() {
  QAbstractItemModel* m = cxGrid1->model();
  // Returns with nothing selected before a search, or when the search found no rows.
  if (!m || m->rowCount() == 0 || m->columnCount() == 0) return;
  // One range from the first cell to the last, with Rows, replaces any earlier selection with
  // every row.
  cxGrid1->selectionModel()->select(QItemSelection(m->index(0, 0), m->index(m->rowCount() - 1, m->columnCount() - 1)),
                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TF_Historico_Consumo_Compras::Imprime_Relatorio(bool visualiza) {
  // Only printing asks for the print dialog; cancelling it ends the command before any check.
  if (!visualiza && !ExecutaPrintDialog1()) return;

  // selectedIndexes has one index per selected cell, so two full rows of six columns give twelve
  // indexes. The set keeps each row once, in ascending order.
  std::set<int> escolhidas;
  if (QItemSelectionModel* s = cxGrid1->selectionModel())
    for (const QModelIndex& i : s->selectedIndexes()) escolhidas.insert(i.row());
  // Reached when nothing is selected, or before any search has opened the query.
  if (escolhidas.empty() || !Q_Solicitacao->isActive()) {
    morva::ui::dialogs().error(tr("É necessário selecionar as solicitações !"));
    cxGrid1->setFocus();
    morva::ui::silentAbort();
  }
  QList<qlonglong> sequenciais;
  // sequencial_solicitacao comes from the query, not from a grid column; grid row N is read as
  // record N of Q_Solicitacao.
  const int coluna = Q_Solicitacao->fieldByName(k("sequencial_solicitacao")).index();
  for (int linha : escolhidas)
    if (linha < Q_Solicitacao->recordCount()) sequenciais << Q_Solicitacao->value(linha, coluna).toLongLong();

  auto relatorio = std::make_unique<TF_Rel_Historico_Consumo_Compras>();
  // sql_test is passed by reference. The first call stores the report query's base statement in
  // it, before the condition and order are added; later calls start each new report from that
  // stored statement.
  relatorio->Abre(sql_test, sequenciais);
  // The report object lives only until this method returns.
  if (visualiza) relatorio->Preview();
  else relatorio->print(PrintDialog1());
}

void TF_Historico_Consumo_Compras::ImprimeHistorico(QWidget* owner, const QVariant& empresa, const QVariant& ano,
                                                    const QVariant& numero, const QVariant& material,
                                                    const QDate& dataSolicitacao) {
  // Released on every way out.
  std::unique_ptr<TF_Historico_Consumo_Compras> f(new TF_Historico_Consumo_Compras(owner));
  // A null material or company leaves the field empty, so the search takes any of them.
  f->Edit1->setText(material.isNull() ? QString() : QString::number(material.toLongLong()));
  f->Edit2->setText(empresa.isNull() ? QString() : QString::number(empresa.toLongLong()));
  // A request date of 31/08/2024 gives the window 29/02/2024 to 31/08/2024.
  poeData(f->DateEdit1, morva::requests::inicioHistorico(dataSolicitacao));
  poeData(f->DateEdit2, dataSolicitacao);
  // The same year and number go on both ends: 2024 and 57 bind 202457 as both limits, so only that
  // composite matches.
  for (QLineEdit* e : {f->Edit_Ano_Sol_Inicial, f->Edit_Ano_Sol_Final}) e->setText(QString::number(ano.toLongLong()));
  for (QLineEdit* e : {f->Edit_Numero_Sol_Inicial, f->Edit_Numero_Sol_Final})
    e->setText(QString::number(numero.toLongLong()));

  // Imprime_Relatorio needs an open Q_Solicitacao and a selection, and these two calls supply
  // them, in this order, before the preview.
  f->SpeedButton2Click();
  f->Button1Click();
  // When nothing is found, a message with the window's dates, as the fields hold them, is shown
  // instead of an empty report.
  if (!f->Q_Solicitacao->isEmpty()) {
    f->B_VisualizaClick();
  } else {
    morva::ui::dialogs().information(tr("Não Houve Compras no Período de ") + f->DateEdit1->text() + tr(" à ") +
                                         f->DateEdit2->text(),
                                     tr("Informação"));
  }
}
