/*
 * Builds the consultation base form's four tool buttons and sorts a grid's data set when a column
 * title is clicked. Each button click goes through connectGuarded to a virtual handler that
 * descendants override. A column click goes from CliqueTitulo to the grid's direct-child
 * GridAdapter, then to that column's field name, then to OrdenaPorCampo. OrdenaPorCampo reopens
 * the query with a new ORDER BY under a busy cursor. The printer is created on first request and
 * owned by the form.
 */
#include "framework/printing/TF_Consult_Form5.h"

#include <QApplication>
#include <QTableView>
#include <QToolButton>

#include "framework/filters/FilterSql.h"
#include "platform/db/Query.h"
#include "platform/ui/BusyScopes.h"
#include "platform/ui/WaitOverlay.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/grid/GridAdapter.h"

using morva::ui::connectGuarded;

TF_Consult_Form5::TF_Consult_Form5(QWidget* parent) : TF_Single_Form5(parent) {
  setObjectName(QStringLiteral("F_Consult_Form5"));
  B_Localiza = addToolButton(QStringLiteral("B_Localiza"));
  b_detalhe = addToolButton(QStringLiteral("b_detalhe"));
  b_imprime = addToolButton(QStringLiteral("b_imprime"));
  b_grafico = addToolButton(QStringLiteral("b_grafico"));

  // Captions and hints are given as functions rather than fixed strings, so texts() can call tr()
  // whenever it applies them.
  texts().caption(B_Localiza, [] { return tr("&Localizar"); });
  texts().hint(B_Localiza, [] { return tr("Localiza um registro"); });
  texts().caption(b_detalhe, [] { return tr("&Detalhes"); });
  texts().hint(b_detalhe, [] { return tr("Exibir detalhes do item selecionado"); });
  texts().caption(b_imprime, [] { return tr("&Imprime"); });
  texts().hint(b_imprime, [] { return tr("Imprimir os dados da consulta"); });
  texts().caption(b_grafico, [] { return tr("&Gráfico"); });
  texts().hint(b_grafico, [] { return tr("Exibir o gráfico da consulta"); });

  // Each lambda calls through the virtual slot, so an override in a descendant is what runs on
  // click.
  connectGuarded(B_Localiza, &QToolButton::clicked, this, [this] { B_LocalizaClick(); });
  connectGuarded(b_detalhe, &QToolButton::clicked, this, [this] { b_detalheClick(); });
  connectGuarded(b_imprime, &QToolButton::clicked, this, [this] { b_imprimeClick(); });
  connectGuarded(b_grafico, &QToolButton::clicked, this, [this] { b_graficoClick(); });
}

TF_Consult_Form5::~TF_Consult_Form5() = default;

QPrinter* TF_Consult_Form5::PrintDialog1() {
  // Created with high resolution on the first call and kept in m_printer, so settings chosen on it
  // stay for later calls.
  if (!m_printer) m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return m_printer.get();
}

void TF_Consult_Form5::B_LocalizaClick() {
  // Only a widget inside this form loses the focus; focus elsewhere in the application is left
  // alone.
  if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused)) focused->clearFocus();
}

void TF_Consult_Form5::CliqueTitulo(QTableView* grid, int column) {
  if (!grid) return;
  auto* adapter = grid->findChild<morva::ui::GridAdapter*>(QString(), Qt::FindDirectChildrenOnly);
  // A grid without an adapter or query, or a column index outside 0..columnCount-1, is ignored;
  // for example, column 5 of a 5-column adapter returns here.
  if (!adapter || !adapter->query() || column < 0 || column >= adapter->columnCount()) return;
  const QString field = adapter->column(column).fieldName;
  // A column bound to no field has nothing to order by.
  if (field.isEmpty()) return;
  OrdenaPorCampo(*adapter->query(), field);
}

void TF_Consult_Form5::OrdenaPorCampo(morva::db::Query& dataSet, const QString& fieldName) {
  // The busy cursor lasts for this scope, that is, while the query is reopened.
  morva::ui::BusyCursor busy;
  // The field name goes through quoteIdentifier before being appended, so it enters the SQL text
  // as an identifier rather than raw text.
  morva::framework::openOrderedBy(dataSet, QStringLiteral("ORDER BY ") + morva::framework::quoteIdentifier(fieldName));
}
