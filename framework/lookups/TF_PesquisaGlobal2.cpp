/*
 * A modal lookup that wraps the caller's statement and lets the shared search object write the
 * condition and the ordering after it. Open wraps and opens the SQL, has the search object note
 * the resulting fields, then fills the panel with its fields, operators and defaults before the
 * modal run. A search passes on the chosen field, the operator mapped from ComboBox2's index, the
 * letter case from the radio buttons and the typed word; a title click orders by that column.
 */
#include "framework/lookups/TF_PesquisaGlobal2.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>

#include "framework/filters/FilterSql.h"
#include "platform/db/Query.h"
#include "platform/ui/CommandGuard.h"

using morva::framework::FormBase;
using morva::framework::LookupOperator;
using morva::ui::connectGuarded;
namespace fw = morva::framework;

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent) : TF_Global_Form(parent) {
  setObjectName(QStringLiteral("F_PesquisaGlobal2"));
  setFixedBorder(false);
  resize(680, 460);
  m_parts = fw::buildLookupControls(this);
  m_panel = fw::buildWrappedPanel(m_parts, QStringLiteral("B_Pesquisa"));
  m_search = fw::WrappedSearch(m_parts.Query);
  fw::exposeParts(*this, m_parts);
  fw::exposePanel(*this, m_panel);
  B_Pesquisa = m_panel.searchButton;

  PopupMenu2 = new QMenu(this);
  PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
  Localizar1 = new QAction(this);
  Localizar1->setObjectName(QStringLiteral("Localizar1"));
  Localizar1->setShortcut(QKeySequence(Qt::Key_Return));
  PopupMenu2->addAction(Localizar1);
  Panel1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Panel1, &QWidget::customContextMenuRequested, PopupMenu2,
          [this](const QPoint& pos) { PopupMenu2->popup(Panel1->mapToGlobal(pos)); });

  auto& t = texts();
  t.caption(this, [] { return tr("Pesquisa "); });
  t.caption(B_OK, [] { return tr("&OK"); });
  t.caption(B_Cancela, [] { return tr("&Cancela"); });
  t.caption(B_Tabela, [] { return tr("&Tabela"); });
  t.caption(B_Pesquisa, [] { return tr("&Pesquisar"); });
  t.caption(RadioMaiuscula, [] { return tr("&Maiúsculas"); });
  t.caption(RadioMinuscula, [] { return tr("Mi&núsculas"); });
  t.caption(RadioIdentico, [] { return tr("&Idêntico"); });
  // The order of these items must match the table in operatorAt, which maps a selected index back
  // to an operator.
  t.items(ComboBox2, [] {
    return QStringList{tr("Contendo"), tr("Iniciado"), tr("Finalizado"), QStringLiteral("="), QStringLiteral("<"),
                       QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
  });
  t.caption(Pesquisar1, [] { return tr("&Pesquisar"); });
  t.caption(OK1, [] { return tr("OK"); });
  t.caption(Cancela1, [] { return tr("Cancela"); });
  t.caption(Localizar1, [] { return tr("&Localizar"); });

  fw::connectLookupCommands(this, m_parts, &TF_PesquisaGlobal2::B_PesquisaClick);
  connectGuarded(B_Pesquisa, &QPushButton::clicked, this, [this] { B_PesquisaClick(); });
  connectGuarded(Localizar1, &QAction::triggered, this, [this] {
    B_PesquisaClick();
    DBGrid1->setFocus();
  });
  connect(Word_Search, &QLineEdit::returnPressed, Localizar1, &QAction::trigger);
}

LookupOperator TF_PesquisaGlobal2::operatorAt(int index) {
  static const LookupOperator ops[] = {LookupOperator::Contendo,  LookupOperator::Iniciado,
                                       LookupOperator::Finalizado, LookupOperator::Equal,
                                       LookupOperator::Less,       LookupOperator::LessEqual,
                                       LookupOperator::Greater,    LookupOperator::GreaterEqual,
                                       LookupOperator::NotEqual};
  // Indexes outside 0..8, including -1 when nothing is selected, fall back to Contendo, the list's
  // first item.
  return (index >= 0 && index < 9) ? ops[index] : LookupOperator::Contendo;
}

bool TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, QVariant& result, pgStyle Style,
                              int DefaultOperator, int DefaultField) {
  result = QVariant();
  const fw::QueryCloser closeAtEnd(Query);

  Query->close();
  Query->setSql(fw::WrappedSearch::wrap(SQL));
  fw::openSafely(*Query);
  // Called after the query opens, since only then are the wrapped statement's fields available.
  m_search.rememberFields();

  // Style pgWordSearch shows the panel; DefaultField and DefaultOperator are the 1-based positions
  // the panel starts on.
  fw::fillWrappedPanel(m_parts, m_panel, Style == pgWordSearch, DefaultField, DefaultOperator);

  if (exec() != FormBase::mrOk || !Query->isActive() || Query->currentRow() < 0) return false;
  // ResultField is 1-based, so 1 reads field 0 of the current row.
  result = Query->field(ResultField - 1).value();
  return true;
}

void TF_PesquisaGlobal2::FormShow() {
  // Focus goes to the word only when the panel is shown and its edit is enabled; otherwise focus
  // stays where the dialog puts it.
  if (Panel1->isVisible() && Word_Search->isEnabled()) Word_Search->setFocus();
}

void TF_PesquisaGlobal2::B_OKClick() { done(FormBase::mrOk); }

void TF_PesquisaGlobal2::B_CancelaClick() { done(FormBase::mrCancel); }

void TF_PesquisaGlobal2::B_PesquisaClick() {
  // With no field chosen (index -1, as with an empty field list) no search is run.
  if (ComboBox1->currentIndex() < 0) return;
  m_search.search(ComboBox1->currentText(), operatorAt(ComboBox2->currentIndex()), fw::letterCaseOf(m_panel),
                  Word_Search->text());
}

void TF_PesquisaGlobal2::DBGrid1TitleClick(const QString& fieldName) { m_search.orderBy(fieldName); }
