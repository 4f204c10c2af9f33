/*
 * A modal lookup over a statement the caller places in Query, with an optional search panel that
 * binds the typed word to :WordSearch as a LIKE pattern shaped by the chosen mode. Open binds and
 * opens the query, runs the dialog and, on OK with a current row, copies every column into
 * Results. A click on a column title rewrites the SQL text to order by that column, alternating
 * ascending and descending through marker comments the form writes itself, and carries the bound
 * parameter values over the rewrite.
 */
#include "framework/lookups/TF_PesquisaGlobal.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>

#include "framework/filters/FilterSql.h"
#include "platform/db/Query.h"
#include "platform/ui/WaitOverlay.h"  // BusyScopes.h needs the complete type
#include "platform/ui/BusyScopes.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/DialogService.h"

using morva::db::DbError;
using morva::framework::FormBase;
using morva::ui::connectGuarded;
namespace fw = morva::framework;

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent) : TF_Global_Form(parent) {
  setObjectName(QStringLiteral("F_PesquisaGlobal"));
  setFixedBorder(false);
  resize(640, 440);
  m_parts = fw::buildLookupControls(this);
  // Word_Search, Panel1, DBGrid1 and the OK, cancel and popup controls are used below without
  // being created here, so the calls above must have set them.
  fw::exposeParts(*this, m_parts);

  // --- the search panel ----------------------------------------------------------------
  auto* grid = new QGridLayout(Panel1);
  grid->setContentsMargins(2, 2, 2, 2);
  Label1 = new QLabel(Panel1);
  Label1->setObjectName(QStringLiteral("Label1"));
  RadioButton1 = new QRadioButton(Panel1);
  RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
  RadioButton1->setChecked(true);
  RadioButton2 = new QRadioButton(Panel1);
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  RadioButton3 = new QRadioButton(Panel1);
  RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
  B_Pesquisa = new QPushButton(Panel1);
  B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
  B_Pesquisa->setAutoDefault(false);
  Word_Search->setText(QStringLiteral("%"));
  grid->addWidget(Label1, 0, 0);
  grid->addWidget(RadioButton1, 0, 1);
  grid->addWidget(RadioButton2, 0, 2);
  grid->addWidget(RadioButton3, 0, 3);
  grid->addWidget(Word_Search, 1, 0, 1, 4);
  grid->addWidget(B_Pesquisa, 1, 4);
  grid->setColumnStretch(3, 1);

  PopupMenu2 = new QMenu(this);
  PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
  Pesquisar2 = new QAction(this);
  Pesquisar2->setObjectName(QStringLiteral("Pesquisar2"));
  Pesquisar2->setShortcut(QKeySequence(Qt::Key_Return));
  PopupMenu2->addAction(Pesquisar2);
  Panel1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Panel1, &QWidget::customContextMenuRequested, PopupMenu2,
          [this](const QPoint& pos) { PopupMenu2->popup(Panel1->mapToGlobal(pos)); });

  // --- texts ---------------------------------------------------------------------------
  auto& t = texts();
  t.caption(this, [] { return tr("Pesquisa "); });
  t.caption(B_OK, [] { return tr("&OK"); });
  t.caption(B_Cancela, [] { return tr("&Cancela"); });
  t.caption(B_Tabela, [] { return tr("&Tabela"); });
  t.caption(Label1, [] { return tr("Modo de Pesquisa:"); });
  t.caption(B_Pesquisa, [] { return tr("&Pesquisar"); });
  t.caption(RadioButton1, [] { return tr("Conteúdo"); });
  t.hint(RadioButton1, [] { return tr("Considera o conteúdo do campo para executar a pesquisa"); });
  t.caption(RadioButton2, [] { return tr("Iniciado por"); });
  t.hint(RadioButton2, [] { return tr("Considera o início do campo para executar a pesquisa"); });
  t.caption(RadioButton3, [] { return tr("Finalizado por"); });
  t.hint(RadioButton3, [] { return tr("Considera o final do campo para executar a pesquisa"); });
  t.caption(Pesquisar1, [] { return tr("&Pesquisar"); });
  t.caption(OK1, [] { return tr("OK"); });
  t.caption(Cancela1, [] { return tr("Cancela"); });
  t.caption(Pesquisar2, [] { return tr("&Localizar"); });

  // --- commands ------------------------------------------------------------------------
  fw::connectLookupCommands(this, m_parts, &TF_PesquisaGlobal::B_PesquisaClick);
  connectGuarded(B_Pesquisa, &QPushButton::clicked, this, [this] { B_PesquisaClick(); });
  connectGuarded(Pesquisar2, &QAction::triggered, this, [this] {
    B_PesquisaClick();
    DBGrid1->setFocus();
  });
  connect(Word_Search, &QLineEdit::returnPressed, Pesquisar2, &QAction::trigger);
}

// Results is 0-based, so index 1 gives the first column; 0, negative indexes and indexes past the
// row get a Null QVariant from value().
QVariant TF_PesquisaGlobal::GetResults(int index) const { return Results.value(index - 1); }

void TF_PesquisaGlobal::bindWord() {
  // Example: a typed "  abc " becomes "ABC", giving "ABC%" with Iniciado checked, "%ABC" with
  // Finalizado and "%ABC%" with Conteúdo, the default; an empty word gives "%" or "%%", which
  // match every non-null value.
  const QString word = Word_Search->text().toUpper().trimmed();
  QString pattern;
  if (RadioButton2->isChecked()) pattern = word + u'%';
  else if (RadioButton3->isChecked()) pattern = u'%' + word;
  else pattern = u'%' + word + u'%';
  Query->paramByName(QStringLiteral("WordSearch")).setAsString(pattern);
}

bool TF_PesquisaGlobal::Open(QVariant& result) {
  result = QVariant();
  Results.clear();
  const fw::QueryCloser closeAtEnd(Query);

  Pesquisar1->setEnabled(WordSearch);
  // The word is cleared on each Open, so with the panel on, the first list is bound to a pattern
  // made only of "%" signs and is unfiltered.
  Word_Search->clear();
  Panel1->setVisible(WordSearch);
  if (WordSearch) bindWord();
  Query->close();
  fw::openSafely(*Query);

  // A cancel, a query that did not open or a result with no current row leaves result Null and
  // Results empty.
  if (exec() != FormBase::mrOk || !Query->isActive() || Query->currentRow() < 0) return false;
  for (int i = 0; i < Query->fieldCount(); ++i) Results << Query->field(i).value();
  result = Results.value(ResultField - 1);
  return true;
}

void TF_PesquisaGlobal::FormShow() {
  if (WordSearch) Word_Search->setFocus();
  else DBGrid1->setFocus();
}

void TF_PesquisaGlobal::B_OKClick() { done(FormBase::mrOk); }

void TF_PesquisaGlobal::B_CancelaClick() { done(FormBase::mrCancel); }

void TF_PesquisaGlobal::B_PesquisaClick() {
  morva::ui::BusyCursor busy;
  bindWord();
  Query->close();
  fw::openSafely(*Query);
}

void TF_PesquisaGlobal::DBGrid1TitleClick(const QString& fieldName) {
  morva::ui::BusyCursor busy;
  QString text = Query->sqlText();
  if (text.endsWith(u'\n')) text.chop(1);
  // The bound values are recorded before the text changes and put back after each setSqlText, so
  // :WordSearch and the caller's parameters carry over to the rewritten statement.
  const auto parameters = fw::recordParameters(*Query);

  // head [where condition] [order by ordering]
  const QString lower = text.toLower();
  const int where = lower.indexOf(QStringLiteral("where"));
  const int order = lower.indexOf(QStringLiteral("order by"), std::max(where, 0));
  QString head, condition, ordering;
  if (where >= 0) {
    // Blanks before "where" are dropped: the form writes its own, so repeated
    // clicks do not pile them up.
    head = text.left(where);
    while (head.endsWith(u' ')) head.chop(1);
    const int end = order >= 0 ? order : int(text.size());
    condition = text.mid(where + 6, std::max(0, end - (where + 6)));
  } else {
    head = order >= 0 ? text.left(order) : text;
  }
  if (order >= 0) ordering = text.mid(order + 9);

  const QString field = fw::quoteIdentifier(fieldName);
  QString sql = head;
  if (!condition.trimmed().isEmpty()) sql += QStringLiteral(" where ") + condition.trimmed();
  // The marker comment marks the order this form wrote: only when the text holds the ascending
  // marker for this same field does the click choose DESC, and any other text, a DESC marker
  // included, gives ASC, so repeated clicks alternate.
  const QString direction = text.contains(QStringLiteral(" order by ") + field + QStringLiteral(" ASC /* ORDER ASC */"))
                                ? QStringLiteral(" DESC /* ORDER DESC */")
                                : QStringLiteral(" ASC /* ORDER ASC */");
  // When the old ordering is exactly the quoted field with nothing after it, the new statement
  // gets no order by.
  if (ordering.trimmed() != field) sql += QStringLiteral(" order by ") + field + direction;

  try {
    Query->close();
    Query->setSqlText(sql);
    fw::restoreParameters(*Query, parameters);
    fw::openSafely(*Query);
  } catch (const DbError&) {
    morva::ui::dialogs().error(tr("Erro no filtro!"));
    Query->close();
    Query->setSqlText(text);
    fw::restoreParameters(*Query, parameters);
    fw::openSafely(*Query);
    morva::ui::silentAbort();
  }
}
