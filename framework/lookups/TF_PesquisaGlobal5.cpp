/*
 * A variant of the wrapping lookup in which the caller's statement is wrapped with an optional
 * initial ordering field, the grid hides the row-id column, and ROWID entries are dropped from the
 * field list. prepareOpen does the query and panel work and sets Tag, which FormShow reads to
 * choose where focus lands; Open then runs the dialog. B_Localiza is enabled only while a word is
 * typed, and a search that leaves exactly one row confirms the dialog at once.
 */
#include "framework/lookups/TF_PesquisaGlobal5.h"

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

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent) : TF_Global_Form5(parent) {
  setObjectName(QStringLiteral("F_PesquisaGlobal5"));
  setFixedBorder(false);
  resize(680, 460);
  m_parts = fw::buildLookupControls(this);
  m_panel = fw::buildWrappedPanel(m_parts, QStringLiteral("B_Localiza"));
  m_search = fw::WrappedSearch(m_parts.Query);
  m_parts.grid->setHideRowId(true);
  fw::exposeParts(*this, m_parts);
  fw::exposePanel(*this, m_panel);
  B_Localiza = m_panel.searchButton;
  // Stays disabled until textChanged reports a non-empty word.
  B_Localiza->setEnabled(false);

  auto& t = texts();
  t.caption(this, [] { return tr("Pesquisa "); });
  t.caption(B_OK, [] { return tr("&OK"); });
  t.caption(B_Cancela, [] { return tr("&Cancela"); });
  t.caption(B_Tabela, [] { return tr("&Tabela"); });
  t.caption(B_Localiza, [] { return tr("&Localizar"); });
  t.hint(B_Localiza, [] { return tr("Localiza um registro"); });
  t.caption(RadioMaiuscula, [] { return tr("&Maiúsculas"); });
  t.caption(RadioMinuscula, [] { return tr("Mi&núsculas"); });
  t.caption(RadioIdentico, [] { return tr("&Idêntico"); });
  // These items come in a different order from TF_PesquisaGlobal2's list, and this class's
  // operatorAt follows this order.
  t.items(ComboBox2, [] {
    return QStringList{tr("Iniciado"), tr("Finalizado"), tr("Contendo"), QStringLiteral("="), QStringLiteral("<"),
                       QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
  });
  t.caption(Pesquisar1, [] { return tr("&Localizar"); });
  t.caption(OK1, [] { return tr("OK"); });
  t.caption(Cancela1, [] { return tr("Cancela"); });

  connect(Word_Search, &QLineEdit::textChanged, B_Localiza,
          [this](const QString& text) { B_Localiza->setEnabled(!text.isEmpty()); });
  fw::connectLookupCommands(this, m_parts, &TF_PesquisaGlobal5::B_LocalizaClick);
  connectGuarded(B_Localiza, &QPushButton::clicked, this, [this] { B_LocalizaClick(); });
  connectGuarded(Word_Search, &QLineEdit::returnPressed, this, [this] {
    if (!B_Localiza->isEnabled()) return;
    B_LocalizaClick();
    // The search may already have closed the dialog through B_OKClick when it found one row, so
    // focus moves to the grid only if the form is still shown.
    if (isVisible()) DBGrid1->setFocus();
  });
}

LookupOperator TF_PesquisaGlobal5::operatorAt(int index) {
  static const LookupOperator ops[] = {LookupOperator::Iniciado,  LookupOperator::Finalizado,
                                       LookupOperator::Contendo,  LookupOperator::Equal,
                                       LookupOperator::Less,      LookupOperator::LessEqual,
                                       LookupOperator::Greater,   LookupOperator::GreaterEqual,
                                       LookupOperator::NotEqual};
  // Outside 0..8, including -1 when nothing is selected, the default is Iniciado, this list's
  // first item.
  return (index >= 0 && index < 9) ? ops[index] : LookupOperator::Iniciado;
}

void TF_PesquisaGlobal5::prepareOpen(const QString& SQL, const QString& OrderField, pgStyle Style,
                                     int DefaultOperator, int DefaultField) {
  Query->close();
  Query->setSql(fw::WrappedSearch::wrap(SQL, OrderField));
  fw::openSafely(*Query);
  m_search.rememberFields();

  const bool panel = Style == pgWordSearch;
  // FormShow reads Tag: 1 focuses the word and selects all of it, while 0 focuses the grid.
  Tag = panel ? 1 : 0;
  fw::fillWrappedPanel(m_parts, m_panel, panel, DefaultField, DefaultOperator);
  if (panel) {
    // Walking backwards keeps the indexes still to be visited valid while items are removed:
    // [ROWID, codigo, rowid] loses items 2 and 0 and leaves [codigo].
    for (int i = ComboBox1->count() - 1; i >= 0; --i)
      if (ComboBox1->itemText(i).toUpper() == u"ROWID") ComboBox1->removeItem(i);
  }
}

bool TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, QVariant& result, const QString& OrderField,
                              pgStyle Style, int DefaultOperator, int DefaultField) {
  result = QVariant();
  const fw::QueryCloser closeAtEnd(Query);
  prepareOpen(SQL, OrderField, Style, DefaultOperator, DefaultField);
  // A cancel, an inactive query or no current row leaves result Null.
  if (exec() != FormBase::mrOk || !Query->isActive() || Query->currentRow() < 0) return false;
  result = Query->field(ResultField - 1).value();
  return true;
}

void TF_PesquisaGlobal5::FormShow() {
  if (Tag == 1) {
    Word_Search->setFocus();
    Word_Search->selectAll();
  } else {
    DBGrid1->setFocus();
  }
}

void TF_PesquisaGlobal5::B_OKClick() { done(FormBase::mrOk); }

void TF_PesquisaGlobal5::B_CancelaClick() { done(FormBase::mrCancel); }

void TF_PesquisaGlobal5::B_LocalizaClick() {
  if (ComboBox1->currentIndex() < 0) return;
  m_search.search(ComboBox1->currentText(), operatorAt(ComboBox2->currentIndex()), fw::letterCaseOf(m_panel),
                  Word_Search->text());
  // Exactly one row ends the dialog with mrOk on that row; no rows leaves the empty list shown.
  if (Query->recordCount() == 1) B_OKClick();
  else if (Query->recordCount() > 1) Query->first();
}

void TF_PesquisaGlobal5::DBGrid1TitleClick(const QString& fieldName) { m_search.orderBy(fieldName); }
