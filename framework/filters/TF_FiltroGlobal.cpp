/*
 * Builds a two-page filter dialog for a browse query and turns what the user picks into a new
 * SELECT statement. On the first page, a WHERE condition is composed in the memo. The user types
 * it or appends pieces with operator buttons, which ask for a value and format it by the selected
 * field's type. On the second page, fields move between an available list and an ordering list and
 * can be marked descending. Filtro loads field names, types and parameter values from the main
 * query, then either runs the OK step at once or shows the dialog modally. runOk wraps
 * SQL_MAINTABLE as a sub-select, builds ResultCommand, and tries a no-rows variant on Query1
 * before the dialog may close.
 */
#include "framework/filters/TF_FiltroGlobal.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

#include "boundary/shared/SharedRoutines.h"
#include "platform/db/Query.h"
#include "platform/ui/WaitOverlay.h"  // BusyScopes.h needs the complete type
#include "platform/ui/BusyScopes.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/DialogService.h"

using morva::db::DataType;
using morva::db::DbError;
using morva::db::Query;
using morva::framework::FormBase;
using morva::ui::connectGuarded;
using morva::ui::dialogs;
namespace fw = morva::framework;

namespace {

// Creates the small buttons used on both pages. With autoDefault off, none of them becomes the
// dialog's default button, so Enter never presses one.
QPushButton* operatorButton(QWidget* parent, const QString& name) {
  auto* b = new QPushButton(parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  b->setFocusPolicy(Qt::NoFocus);  // the focus stays in the lists and the memo, as with speed buttons
  b->setMinimumWidth(34);
  return b;
}

// Creates a label that carries only an object name. Its text is set later through texts(), so it
// follows retranslation like the other captions.
QLabel* caption(QWidget* parent, const QString& name) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  return l;
}

}  // namespace

// Builds both tab pages, then registers every visible text with texts() and connects the commands
// last, once all widgets exist.
TF_FiltroGlobal::TF_FiltroGlobal(QWidget* parent) : TF_Global_Form(parent) {
  setObjectName(QStringLiteral("F_FiltroGlobal"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  resize(640, 430);

  B_OK = addToolButton(QStringLiteral("B_OK"));
  B_Cancela = addToolButton(QStringLiteral("B_Cancela"));

  auto* outer = new QVBoxLayout(clientArea());
  outer->setContentsMargins(6, 6, 6, 6);
  PageControl1 = new QTabWidget(clientArea());
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  outer->addWidget(PageControl1);

  // --- "Critério de Seleção" ---------------------------------------------------
  TabCriterio = new QWidget;
  TabCriterio->setObjectName(QStringLiteral("TabCriterio"));
  auto* crit = new QGridLayout(TabCriterio);
  QLabel* lblCampos = caption(TabCriterio, QStringLiteral("Label1"));
  ListFieldWhere = new QListWidget(TabCriterio);
  ListFieldWhere->setObjectName(QStringLiteral("ListFieldWhere"));
  // Sorting keeps the field list alphabetical whatever order describeFields returns, and items
  // added later by addItems are sorted in too.
  ListFieldWhere->setSortingEnabled(true);
  ListFieldWhere->setMaximumWidth(190);
  QLabel* lblCriterio = caption(TabCriterio, QStringLiteral("Label2"));
  MemoWhere = new QPlainTextEdit(TabCriterio);
  MemoWhere->setObjectName(QStringLiteral("MemoWhere"));
  // Tab moves focus out of the memo instead of inserting a tab character into the SQL condition.
  MemoWhere->setTabChangesFocus(true);
  SpeedButton1 = operatorButton(TabCriterio, QStringLiteral("SpeedButton1"));
  SpeedButton2 = operatorButton(TabCriterio, QStringLiteral("SpeedButton2"));
  auto* memoButtons = new QHBoxLayout;
  memoButtons->addWidget(SpeedButton1);
  memoButtons->addWidget(SpeedButton2);
  memoButtons->addStretch(1);

  GroupBoxOperadores = new QGroupBox(TabCriterio);
  GroupBoxOperadores->setObjectName(QStringLiteral("GroupBoxOperadores"));
  auto* ops = new QGridLayout(GroupBoxOperadores);
  ops->setSpacing(3);
  B_Igual = operatorButton(GroupBoxOperadores, QStringLiteral("B_Igual"));
  B_Diferente = operatorButton(GroupBoxOperadores, QStringLiteral("B_Diferente"));
  B_Menor = operatorButton(GroupBoxOperadores, QStringLiteral("B_Menor"));
  B_Maior = operatorButton(GroupBoxOperadores, QStringLiteral("B_Maior"));
  B_MenorIgual = operatorButton(GroupBoxOperadores, QStringLiteral("B_MenorIgual"));
  B_MaiorIgual = operatorButton(GroupBoxOperadores, QStringLiteral("B_MaiorIgual"));
  B_AbreParenteses = operatorButton(GroupBoxOperadores, QStringLiteral("B_AbreParenteses"));
  B_FechaParenteses = operatorButton(GroupBoxOperadores, QStringLiteral("B_FechaParenteses"));
  B_E = operatorButton(GroupBoxOperadores, QStringLiteral("B_E"));
  B_OU = operatorButton(GroupBoxOperadores, QStringLiteral("B_OU"));
  B_IniciadoPor = operatorButton(GroupBoxOperadores, QStringLiteral("B_IniciadoPor"));
  B_Contendo = operatorButton(GroupBoxOperadores, QStringLiteral("B_Contendo"));
  B_FinalizadoPor = operatorButton(GroupBoxOperadores, QStringLiteral("B_FinalizadoPor"));
  B_Periodo = operatorButton(GroupBoxOperadores, QStringLiteral("B_Periodo"));
  const QList<QPushButton*> small{B_Igual, B_Diferente, B_Menor, B_Maior, B_MenorIgual,
                                  B_MaiorIgual, B_AbreParenteses, B_FechaParenteses, B_E, B_OU};
  // The ten small buttons fill two rows of five: row i / 5, column i % 5. For example index 7
  // (B_FechaParenteses) lands at row 1, column 2.
  for (int i = 0; i < small.size(); ++i) ops->addWidget(small[i], i / 5, i % 5);
  // The four wider pattern and period buttons sit in rows 2 and 3, and three of them span two
  // columns.
  ops->addWidget(B_IniciadoPor, 2, 0, 1, 2);
  ops->addWidget(B_Contendo, 2, 2, 1, 1);
  ops->addWidget(B_FinalizadoPor, 2, 3, 1, 2);
  ops->addWidget(B_Periodo, 3, 0, 1, 2);

  crit->addWidget(lblCampos, 0, 0);
  // The field list spans rows 1 to 3 of column 0, beside the memo, its two buttons and the
  // operator group.
  crit->addWidget(ListFieldWhere, 1, 0, 3, 1);
  crit->addWidget(lblCriterio, 0, 1);
  crit->addWidget(MemoWhere, 1, 1);
  crit->addLayout(memoButtons, 2, 1);
  crit->addWidget(GroupBoxOperadores, 3, 1);
  // Only column 1 and row 1 stretch, so extra space goes to the memo.
  crit->setColumnStretch(1, 1);
  crit->setRowStretch(1, 1);
  // Tabs are added with empty titles; the onRetranslate callback below fills them in.
  PageControl1->addTab(TabCriterio, QString());

  // --- "Classificação" ---------------------------------------------------------------
  TabClassificacao = new QWidget;
  TabClassificacao->setObjectName(QStringLiteral("TabClassificacao"));
  auto* order = new QGridLayout(TabClassificacao);
  QLabel* lblDisponiveis = caption(TabClassificacao, QStringLiteral("Label3"));
  QLabel* lblClassificar = caption(TabClassificacao, QStringLiteral("Label4"));
  ListFieldOrder = new QListWidget(TabClassificacao);
  ListFieldOrder->setObjectName(QStringLiteral("ListFieldOrder"));
  // The available list is sorted, but ListFieldOrderSelect is not, because its item order is the
  // ORDER BY order.
  ListFieldOrder->setSortingEnabled(true);
  ListFieldOrderSelect = new QListWidget(TabClassificacao);
  ListFieldOrderSelect->setObjectName(QStringLiteral("ListFieldOrderSelect"));
  B_adiciona = operatorButton(TabClassificacao, QStringLiteral("B_adiciona"));
  B_Remove = operatorButton(TabClassificacao, QStringLiteral("B_Remove"));
  ckDesc = new QCheckBox(TabClassificacao);
  ckDesc->setObjectName(QStringLiteral("ckDesc"));
  auto* middle = new QVBoxLayout;
  middle->addStretch(1);
  middle->addWidget(B_adiciona);
  middle->addWidget(B_Remove);
  middle->addWidget(ckDesc);
  middle->addStretch(1);
  order->addWidget(lblDisponiveis, 0, 0);
  order->addWidget(ListFieldOrder, 1, 0);
  order->addLayout(middle, 1, 1);
  order->addWidget(lblClassificar, 0, 2);
  order->addWidget(ListFieldOrderSelect, 1, 2);
  PageControl1->addTab(TabClassificacao, QString());

  // Query1 starts with empty SQL; runOk sets its text before each trial.
  Query1 = morva::sessionQuery(this, {}, QStringLiteral("Query1"));

  // --- texts ---------------------------------------------------------------------------
  auto& t = texts();
  t.caption(this, [] { return tr("Filtro"); });
  t.caption(B_OK, [] { return tr("&OK"); });
  t.caption(B_Cancela, [] { return tr("&Cancela"); });
  // Tab titles belong to the tab widget rather than to a widget, so they are set in a retranslate
  // callback instead of through caption.
  t.onRetranslate([this] {
    PageControl1->setTabText(0, tr("Critério de Seleção"));
    PageControl1->setTabText(1, tr("Classificação"));
  });
  t.caption(lblCampos, [] { return tr("Campos disponíveis"); });
  t.caption(lblCriterio, [] { return tr("Critério"); });
  t.caption(SpeedButton1, [] { return tr("&Limpar"); });
  t.caption(SpeedButton2, [] { return tr("&Restaurar"); });
  t.caption(GroupBoxOperadores, [] { return tr("Operadores"); });
  // The six comparison and two parenthesis buttons show fixed symbols that are not translated;
  // their meaning is given in the translated hints.
  B_Igual->setText(QStringLiteral("="));
  B_Diferente->setText(QStringLiteral("<>"));
  B_Menor->setText(QStringLiteral("<"));
  B_Maior->setText(QStringLiteral(">"));
  B_MenorIgual->setText(QStringLiteral("<="));
  B_MaiorIgual->setText(QStringLiteral(">="));
  B_AbreParenteses->setText(QStringLiteral("("));
  B_FechaParenteses->setText(QStringLiteral(")"));
  t.hint(B_Igual, [] { return tr("Igual"); });
  t.hint(B_Diferente, [] { return tr("Diferente"); });
  t.hint(B_Menor, [] { return tr("Menor"); });
  t.hint(B_Maior, [] { return tr("Maior"); });
  t.hint(B_MenorIgual, [] { return tr("Menor ou Igual"); });
  t.hint(B_MaiorIgual, [] { return tr("Maior ou Igual"); });
  t.hint(B_AbreParenteses, [] { return tr("Abre Parênteses"); });
  t.hint(B_FechaParenteses, [] { return tr("Fecha Parênteses"); });
  t.caption(B_E, [] { return tr("E"); });
  t.caption(B_OU, [] { return tr("OU"); });
  t.caption(B_IniciadoPor, [] { return tr("Iniciado por"); });
  t.caption(B_Contendo, [] { return tr("Contendo"); });
  t.caption(B_FinalizadoPor, [] { return tr("Finalizado por"); });
  t.caption(B_Periodo, [] { return tr("Período"); });
  t.caption(lblDisponiveis, [] { return tr("Campos disponíveis"); });
  t.caption(lblClassificar, [] { return tr("Classificar por"); });
  t.caption(B_adiciona, [] { return tr("&Adiciona >>"); });
  t.caption(B_Remove, [] { return tr("<< &Remove"); });
  t.caption(ckDesc, [] { return tr("Decrescente"); });

  connectCommands();
}

// Every button and list of the form to its command, each through the command guard.
void TF_FiltroGlobal::connectCommands() {
  // B_OK and B_Cancela are QToolButton while the rest are QPushButton, so the clicked signal is
  // taken from the matching class.
  connectGuarded(B_OK, &QToolButton::clicked, this, [this] { B_OKClick(); });
  connectGuarded(B_Cancela, &QToolButton::clicked, this, [this] { B_CancelaClick(); });
  connectGuarded(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
  connectGuarded(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
  connectGuarded(B_Igual, &QPushButton::clicked, this, [this] { comparisonClick(Comparison::Equal); });
  connectGuarded(B_Diferente, &QPushButton::clicked, this, [this] { comparisonClick(Comparison::NotEqual); });
  connectGuarded(B_Menor, &QPushButton::clicked, this, [this] { comparisonClick(Comparison::Less); });
  connectGuarded(B_Maior, &QPushButton::clicked, this, [this] { comparisonClick(Comparison::Greater); });
  connectGuarded(B_MenorIgual, &QPushButton::clicked, this, [this] { comparisonClick(Comparison::LessEqual); });
  connectGuarded(B_MaiorIgual, &QPushButton::clicked, this, [this] { comparisonClick(Comparison::GreaterEqual); });
  // Parentheses and connectors are appended with a space on each side so they never run into text
  // already in the memo.
  connectGuarded(B_AbreParenteses, &QPushButton::clicked, this, [this] { append(QStringLiteral(" ( ")); });
  connectGuarded(B_FechaParenteses, &QPushButton::clicked, this, [this] { append(QStringLiteral(" ) ")); });
  connectGuarded(B_E, &QPushButton::clicked, this, [this] { append(QStringLiteral(" AND ")); });
  connectGuarded(B_OU, &QPushButton::clicked, this, [this] { append(QStringLiteral(" OR ")); });
  connectGuarded(B_IniciadoPor, &QPushButton::clicked, this, [this] { patternClick(Pattern::Begins); });
  connectGuarded(B_Contendo, &QPushButton::clicked, this, [this] { patternClick(Pattern::Contains); });
  connectGuarded(B_FinalizadoPor, &QPushButton::clicked, this, [this] { patternClick(Pattern::Ends); });
  connectGuarded(B_Periodo, &QPushButton::clicked, this, [this] { periodoClick(); });
  connectGuarded(B_adiciona, &QPushButton::clicked, this, [this] { B_adicionaClick(); });
  connectGuarded(B_Remove, &QPushButton::clicked, this, [this] { B_RemoveClick(); });
  // Double-clicking an item does the same as the move buttons, which act on the current item, and
  // the double-clicked item is the current one.
  connectGuarded(ListFieldOrder, &QListWidget::itemDoubleClicked, this, [this] { B_adicionaClick(); });
  connectGuarded(ListFieldOrderSelect, &QListWidget::itemDoubleClicked, this, [this] { B_RemoveClick(); });
}

TF_FiltroGlobal::~TF_FiltroGlobal() = default;

// --- Filtro ----------------------------------------------------------------------------------

void TF_FiltroGlobal::Filtro(Query* MainTable, bool Oculto, QString& result) {
  // The main query's parameter values are recorded here so runOk can give the trial statement the
  // same values.
  MTable = MainTable;
  ParametersValues = fw::recordParameters(*MainTable);
  ParametersCount = int(ParametersValues.size());

  QStringList names;
  m_fieldTypes.clear();
  for (const fw::FieldInfo& f : fw::describeFields(*MainTable)) {
    names << f.name;
    // Types are keyed by the lower-case name, so fieldType finds a field whatever case it is asked
    // in.
    m_fieldTypes.insert(f.name.toLower(), f.dataType);
  }

  ListFieldWhere->clear();
  ListFieldWhere->addItems(names);
  ListFieldOrder->clear();
  // Fields already in the ordering list, either as "name" or "name desc" and compared
  // case-insensitively, are left out of the available list. For example "Nome desc" keeps "NOME"
  // out, so no field appears in both lists.
  for (const QString& n : names) {
    bool chosen = false;
    for (int i = 0; i < ListFieldOrderSelect->count() && !chosen; ++i) {
      const QString entry = ListFieldOrderSelect->item(i)->text();
      chosen = entry.compare(n, Qt::CaseInsensitive) == 0 ||
               entry.compare(n + QStringLiteral(" desc"), Qt::CaseInsensitive) == 0;
    }
    if (!chosen) ListFieldOrder->addItem(n);
  }
  // This snapshot of the memo is what Restaurar puts back.
  StrWhere = MemoWhere->toPlainText();

  // In hidden mode runOk runs without the dialog being shown. On a failed trial its error has
  // already been shown and the caller gets the query's current SQL.
  if (Oculto) {
    result = runOk() ? ResultCommand : MainTable->sqlText();
    return;
  }
  // Only B_OKClick closes with mrOk, and it does so after runOk succeeded, so ResultCommand is
  // fresh whenever it is returned.
  const int answer = exec();
  result = answer == FormBase::mrOk ? ResultCommand : MainTable->sqlText();
}

// --- OK ----------------------------------------------------------------------------------------

QString TF_FiltroGlobal::condition() const {
  // Combines the memo and CONDICAO_EXTRA, wrapping each in parentheses so an OR inside one cannot
  // bind across the AND. For example "a=1 OR b=2" and "c=3" give "(a=1 OR b=2) AND (c=3)". A part
  // that is only whitespace counts as empty, and two empty parts give an empty string.
  const QString memo = MemoWhere->toPlainText();
  const bool hasMemo = !memo.trimmed().isEmpty();
  const bool hasExtra = !CONDICAO_EXTRA.trimmed().isEmpty();
  if (hasMemo && hasExtra) return u'(' + memo + QStringLiteral(") AND (") + CONDICAO_EXTRA + u')';
  if (hasMemo) return u'(' + memo + u')';
  if (hasExtra) return u'(' + CONDICAO_EXTRA + u')';
  return {};
}

// Entries containing a space are quoted whole, so "Nome desc" becomes "\"Nome desc\"" and "Data
// Venda" becomes "\"Data Venda\"". Entries are joined with bare commas, then NormalizaOrdem moves
// each desc out of its quotes.
QString TF_FiltroGlobal::ordering() const {
  QStringList entries;
  for (int i = 0; i < ListFieldOrderSelect->count(); ++i) {
    const QString e = ListFieldOrderSelect->item(i)->text();
    entries << (e.contains(u' ') ? u'"' + e + u'"' : e);
  }
  return NormalizaOrdem(entries.join(u','));
}

QString TF_FiltroGlobal::NormalizaOrdem(const QString& ordering) {
  // The static regex is compiled once. It matches case-insensitively, so "DESC" is caught too, and
  // the replacement always writes lower-case " desc".
  static const QRegularExpression descending(QStringLiteral("\"([^\"]*) desc\""),
                                             QRegularExpression::CaseInsensitiveOption);
  QString out = ordering;
  // Each quoted text ending in " desc" gets the word moved outside the quotes: "\"Data Venda
  // desc\"" becomes "\"Data Venda\" desc". Quoted entries without desc stay as they are.
  out.replace(descending, QStringLiteral("\"\\1\" desc"));
  return out;
}

bool TF_FiltroGlobal::runOk() {
  // The trimmed condition decides whether any where clause is written; an empty one gives none.
  const QString c = condition().trimmed();
  const bool ordered = ListFieldOrderSelect->count() > 0;

  // The initial SQL closes inside the sub-select; a line comment at its end
  // must not swallow the closing parenthesis.
  QString inner = SQL_MAINTABLE;
  // For example, SQL ending in "FROM T -- note" gets a newline, so ") X" starts on a line of its
  // own.
  if (inner.section(u'\n', -1).contains(QStringLiteral("--"))) inner += u'\n';

  // The derived table needs an alias, so the wrapped SQL is named X.
  const QString head = QStringLiteral("SELECT * FROM ( ") + inner + QStringLiteral(") X");
  // The marker goes right before " order by" so the ordering part can be found later by searching
  // for the marker text.
  const QString tail = ordered ? QString::fromLatin1(fw::kOrderByMarker) + QStringLiteral(" order by ") + ordering()
                               : QString();
  // ResultCommand is the real statement. The trial adds "1 = 0" so the server parses and checks
  // everything but returns no rows. For example "(x > 5)" becomes " where (x > 5) and 1 = 0", and
  // no condition becomes " where 1 = 0". Because the condition is parenthesized, the added "and"
  // applies to all of it.
  ResultCommand = head + (c.isEmpty() ? QString() : QStringLiteral(" where ") + c) + tail;
  const QString trial = head + (c.isEmpty() ? QStringLiteral(" where 1 = 0")
                                            : QStringLiteral(" where ") + c + QStringLiteral(" and 1 = 0")) + tail;

  Query1->close();
  // The wrapped initial SQL may use the main query's parameters, so their recorded values are put
  // on Query1 after its text is set.
  Query1->setSqlText(trial);
  fw::restoreParameters(*Query1, ParametersValues);
  // A DbError from the trial is shown together with its message and makes runOk return false.
  // B_OKClick then leaves the dialog open so the condition can be corrected.
  try {
    // The busy cursor lasts only for the scope of the trial.
    morva::ui::BusyCursor busy;
    fw::probe(Query1->connection(), [this] {
      Query1->open();
      Query1->close();
    });
  } catch (const DbError& e) {
    Query1->close();
    dialogs().error(tr("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r") + e.message());
    return false;
  }
  return true;
}

void TF_FiltroGlobal::B_OKClick() {
  // The dialog closes with OK only when the statement passed its trial.
  if (runOk()) done(FormBase::mrOk);
}

void TF_FiltroGlobal::B_CancelaClick() { done(FormBase::mrCancel); }

// --- condition page --------------------------------------------------------------------------

void TF_FiltroGlobal::append(const QString& text) {
  // The whole text is rewritten, then the cursor moves to the end so further typing continues
  // after the inserted piece.
  MemoWhere->setPlainText(MemoWhere->toPlainText() + text);
  MemoWhere->moveCursor(QTextCursor::End);
}

QString TF_FiltroGlobal::selectedField() const {
  QListWidgetItem* item = ListFieldWhere->currentItem();
  // The current item must also be selected. A current but deselected item yields an empty string,
  // which the callers treat as no field chosen.
  return (item && item->isSelected()) ? item->text() : QString();
}

DataType TF_FiltroGlobal::fieldType(const QString& name) const {
  // A name that is not among the described fields gives DataType::Unknown.
  return m_fieldTypes.value(name.toLower(), DataType::Unknown);
}

QString TF_FiltroGlobal::FormataValor(const QString& value) {
  // The value is formatted for the type of the field selected in ListFieldWhere. When sqlValue
  // gives nothing, a date-format error is shown and silentAbort ends the running command, so
  // nothing is appended.
  const std::optional<QString> sql = fw::sqlValue(fieldType(selectedField()), value);
  if (!sql) {
    dialogs().error(tr("Data Inválida!\n\rEstilo válido : DD/MM/AAAA"));
    morva::ui::silentAbort();
  }
  return *sql;
}

void TF_FiltroGlobal::comparisonClick(Comparison op) {
  // Maps each comparison to the caption of the input prompt and its SQL operator, before checking
  // that a field is selected.
  QString inputCaption, sqlOperator;
  switch (op) {
    case Comparison::Equal: inputCaption = tr("Valor igual a"); sqlOperator = QStringLiteral("="); break;
    case Comparison::NotEqual: inputCaption = tr("Diferente de"); sqlOperator = QStringLiteral("<>"); break;
    case Comparison::Less: inputCaption = tr("Menor que"); sqlOperator = QStringLiteral("<"); break;
    case Comparison::Greater: inputCaption = tr("Maior que"); sqlOperator = QStringLiteral(">"); break;
    case Comparison::LessEqual: inputCaption = tr("Menor ou igual a"); sqlOperator = QStringLiteral("<="); break;
    case Comparison::GreaterEqual: inputCaption = tr("Maior ou igual a"); sqlOperator = QStringLiteral(">="); break;
  }
  const QString field = selectedField();
  if (field.isEmpty()) {
    dialogs().error(tr("Selecione um campo disponível!"));
    return;
  }
  // A cancelled prompt and an empty answer both become an empty string, and nothing is appended.
  const QString value = dialogs().input(inputCaption, field).value_or(QString());
  if (value.isEmpty()) return;
  // This appends " <quoted field> <operator> <formatted value>". For example Greater with 10 gives
  // " <quoted field> > 10" after formatting by the field's type.
  append(u' ' + fw::quoteIdentifier(field) + u' ' + sqlOperator + u' ' + FormataValor(value));
}

void TF_FiltroGlobal::patternClick(Pattern kind) {
  const QString field = selectedField();
  // Unlike the other buttons, a missing field here throws std::runtime_error carrying the message.
  // The click reaches this method through connectGuarded.
  if (field.isEmpty()) throw std::runtime_error(tr("Nenhum campo foi selecionado !").toStdString());
  QString inputCaption;
  switch (kind) {
    case Pattern::Begins: inputCaption = tr("Iniciado por"); break;
    case Pattern::Contains: inputCaption = tr("Contendo"); break;
    case Pattern::Ends: inputCaption = tr("Finalizado por"); break;
  }
  const QString value = dialogs().input(inputCaption, field).value_or(QString());
  if (value.isEmpty()) return;
  // Only the trimmed word goes into the pattern. For example Contains with "  ana " gives "%ana%",
  // which quoteLiteral then writes as an SQL literal.
  const QString word = value.trimmed();
  QString pattern;
  switch (kind) {
    case Pattern::Begins: pattern = word + u'%'; break;
    case Pattern::Contains: pattern = u'%' + word + u'%'; break;
    case Pattern::Ends: pattern = u'%' + word; break;
  }
  // LIKE compares text: a field of another type is compared as text.
  append(u' ' + fw::textExpression(field, fieldType(field)) + QStringLiteral(" like ") + fw::quoteLiteral(pattern));
}

void TF_FiltroGlobal::periodoClick() {
  const QString field = selectedField();
  if (field.isEmpty()) {
    dialogs().error(tr("Selecione um campo disponível!"));
    return;
  }
  // Both values are asked before either is formatted; cancelling or leaving either one empty
  // appends nothing.
  const QString first = dialogs().input(tr("Valor Inicial"), field).value_or(QString());
  if (first.isEmpty()) return;
  const QString last = dialogs().input(tr("Valor Final"), field).value_or(QString());
  if (last.isEmpty()) return;
  const QString from = FormataValor(first);
  const QString to = FormataValor(last);
  // This appends " <quoted field> BETWEEN <from> AND <to>", with both bounds formatted by the
  // selected field's type.
  append(u' ' + fw::quoteIdentifier(field) + QStringLiteral(" BETWEEN ") + from + QStringLiteral(" AND ") + to);
}

void TF_FiltroGlobal::SpeedButton1Click() { MemoWhere->clear(); }

void TF_FiltroGlobal::SpeedButton2Click() { MemoWhere->setPlainText(StrWhere); }

// --- ordering page ---------------------------------------------------------------------------

void TF_FiltroGlobal::B_adicionaClick() {
  // Moves the current item from the available list to the end of the ordering list. Order of
  // adding is therefore the ORDER BY order.
  QListWidgetItem* item = ListFieldOrder->currentItem();
  if (!item || !item->isSelected()) return;
  const QString name = item->text();
  // takeItem detaches the item from the list, and delete frees it.
  delete ListFieldOrder->takeItem(ListFieldOrder->row(item));
  // The desc suffix depends on ckDesc at the moment of adding, so each field can get its own
  // direction.
  ListFieldOrderSelect->addItem(ckDesc->isChecked() ? name + QStringLiteral(" desc") : name);
}

void TF_FiltroGlobal::B_RemoveClick() {
  // Moves an entry back to the available list, where sorting puts it back in alphabetical place.
  QListWidgetItem* item = ListFieldOrderSelect->currentItem();
  if (!item || !item->isSelected()) return;
  QString name = item->text();
  // Strips a trailing " desc" in any case, so "Nome desc" goes back as "Nome".
  static const QRegularExpression descSuffix(QStringLiteral(" desc$"), QRegularExpression::CaseInsensitiveOption);
  name.remove(descSuffix);
  delete ListFieldOrderSelect->takeItem(ListFieldOrderSelect->row(item));
  ListFieldOrder->addItem(name);
}
