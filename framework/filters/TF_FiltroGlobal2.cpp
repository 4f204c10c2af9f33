/*
 * Provides a second filter dialog whose condition is a list of criterion rows (connector, field,
 * operator, one or two values). The rows are held in the cached in-memory query Q_Criterio, shown
 * by DBCtrlGrid1, and edited through one set of combo boxes and line edits bound to the current
 * row. Filtro fills the field list and types and shows the dialog. On OK it rewrites the main
 * query's SQL lines: any old WHERE and ORDER BY sections are cut at their markers and a fresh
 * WHERE is built from the rows. That statement is tried on QryTeste with "1 = 0" added, then the
 * main query reopens with it and OK is set. m_loading keeps editor refreshes and field writes from
 * triggering each other.
 */
#include "framework/filters/TF_FiltroGlobal2.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>

#include "boundary/shared/SharedRoutines.h"
#include "framework/filters/DBCtrlGrid.h"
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

namespace morva::framework {

QStringList criterionListSql() {
  // The statement has five typed null columns from DUAL and WHERE 1 = 0, so the query opens with
  // the right columns and no rows. Rows come only from inserts, and valor1 and valor2 are 40 wide
  // like the line edits.
  return {QStringLiteral("SELECT CAST(NULL AS VARCHAR(2)) AS conector,"),
          QStringLiteral("       CAST(NULL AS VARCHAR(30)) AS campo,"),
          QStringLiteral("       CAST(NULL AS VARCHAR(15)) AS operador,"),
          QStringLiteral("       CAST(NULL AS VARCHAR(40)) AS valor1,"),
          QStringLiteral("       CAST(NULL AS VARCHAR(40)) AS valor2"),
          QStringLiteral("  FROM DUAL"),
          QStringLiteral(" WHERE 1 = 0")};
}

void fillCommentUpdateSet(db::UpdateSet& updateSet) {
  // Every statement is only an SQL comment, giving the query with cached updates an update object,
  // so its rows can be modified, inserted and deleted.
  updateSet.setModifySql({QStringLiteral("/* inserido para permitir alterar */")});
  updateSet.setInsertSql({QStringLiteral("/* inserido para permitir inserir */")});
  updateSet.setDeleteSql({QStringLiteral("/* inserido para permitir excluir */")});
}

void CopiaCriterios(db::Query& source, db::Query& target) {
  // Source is brought to browse mode first, so a row still being edited is settled before it is
  // read. Target is reopened, then gets one appended row per source row.
  source.checkBrowseMode();
  target.close();
  target.open();
  for (int row = 0; row < source.recordCount(); ++row) {
    target.append();
    const int n = std::min(source.fieldCount(), target.fieldCount());
    // Columns are copied by position, up to the smaller of the two field counts.
    for (int c = 0; c < n; ++c) target.field(c).setValue(source.value(row, c));
    target.post();
  }
}

}  // namespace morva::framework

namespace {

const QString kNulo = QStringLiteral("NULO");
const QString kEntre = QStringLiteral("ENTRE");

// A value list typed for DENTRO ("1, 2, 3" or "'A','B'"): items separated by
// commas outside quotes.
QStringList splitList(const QString& text) {
  QStringList items;
  QString current;
  bool quoted = false;
  for (QChar ch : text) {
    // A doubled quote toggles twice, so a comma after "O''" still counts as quoted. For example
    // "'a,b', c" gives ["'a,b'", "c"], and empty text gives one empty item.
    if (ch == u'\'') quoted = !quoted;
    if (ch == u',' && !quoted) {
      items << current.trimmed();
      current.clear();
    } else {
      current += ch;
    }
  }
  items << current.trimmed();
  return items;
}

// An item already written as a complete quoted literal ('A', 'O''Brien').
bool isQuotedLiteral(const QString& item) {
  if (item.size() < 2 || !item.startsWith(u'\'') || !item.endsWith(u'\'')) return false;
  QString inner = item.mid(1, item.size() - 2);
  // Doubled quotes are escapes and are removed before the check. "'O''Brien'" leaves "OBrien" and
  // passes, while "'a'b'" leaves "a'b" and fails.
  inner.remove(QStringLiteral("''"));
  return !inner.contains(u'\'');
}

}  // namespace

// Sets up the criterion query with cached updates and an after-insert hook, then the row editors,
// the layout, the texts and the commands.
TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* parent) : TF_Global_Form5(parent) {
  setObjectName(QStringLiteral("F_FiltroGlobal2"));
  resize(720, 360);

  B_OK = addToolButton(QStringLiteral("B_OK"));
  B_Cancela = addToolButton(QStringLiteral("B_Cancela"));

  Q_Criterio = morva::sessionQuery(this, fw::criterionListSql(), QStringLiteral("Q_Criterio"));
  Upd_Criterio = new morva::db::UpdateSet(this);
  Upd_Criterio->setObjectName(QStringLiteral("Upd_Criterio"));
  fw::fillCommentUpdateSet(*Upd_Criterio);
  Q_Criterio->setCachedUpdates(true);
  Q_Criterio->setUpdateObject(Upd_Criterio);
  Q_Criterio->afterInsert = [this](Query&) { Q_CriterioAfterInsert(); };

  QryTeste = morva::sessionQuery(this, {}, QStringLiteral("QryTeste"));

  // --- editors of the current row ---------------------------------------------------
  DBComboBox3 = new QComboBox(this);
  DBComboBox3->setObjectName(QStringLiteral("DBComboBox3"));
  // The connector choices E and OU are the only texts rewrite turns into AND and OR.
  DBComboBox3->addItems({QStringLiteral("E"), QStringLiteral("OU")});
  DBComboBox1 = new QComboBox(this);
  DBComboBox1->setObjectName(QStringLiteral("DBComboBox1"));
  DBComboBox2 = new QComboBox(this);
  DBComboBox2->setObjectName(QStringLiteral("DBComboBox2"));
  DBComboBox2->addItems(operadores());
  DBEdit1 = new QLineEdit(this);
  DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
  // The length limit matches the 40-character value columns of the criterion query.
  DBEdit1->setMaxLength(40);
  DBEdit2 = new QLineEdit(this);
  DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
  DBEdit2->setMaxLength(40);
  // Index -1 shows nothing until loadEditors puts in the current row's values.
  for (QComboBox* c : {DBComboBox3, DBComboBox1, DBComboBox2}) c->setCurrentIndex(-1);
  // The filter re-applies the read-only rules when a value edit gets focus or a click.
  DBEdit1->installEventFilter(this);
  DBEdit2->installEventFilter(this);

  // --- layout ------------------------------------------------------------------------
  auto* outer = new QVBoxLayout(clientArea());
  outer->setContentsMargins(8, 6, 8, 8);
  auto* title = new QLabel(clientArea());
  title->setObjectName(QStringLiteral("Label1"));
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  outer->addWidget(title);

  // Each cell ties an editor to a criterion column with a stretch factor. The same factors are
  // given to the header columns so the labels line up with the editors.
  const QList<fw::DBCtrlGrid::Cell> cells{{DBComboBox3, QStringLiteral("conector"), 2},
                                          {DBComboBox1, QStringLiteral("campo"), 6},
                                          {DBComboBox2, QStringLiteral("operador"), 4},
                                          {DBEdit1, QStringLiteral("valor1"), 5},
                                          {DBEdit2, QStringLiteral("valor2"), 5}};
  auto* header = new QGridLayout;
  header->setContentsMargins(5, 0, 5 + 16, 0);
  header->setHorizontalSpacing(4);
  auto* lblCampo = new QLabel(clientArea());
  lblCampo->setObjectName(QStringLiteral("Label2"));
  auto* lblOperador = new QLabel(clientArea());
  lblOperador->setObjectName(QStringLiteral("Label3"));
  auto* lblValor = new QLabel(clientArea());
  lblValor->setObjectName(QStringLiteral("Label4"));
  header->addWidget(lblCampo, 0, 1);
  header->addWidget(lblOperador, 0, 2);
  // The "Valor" label spans both value columns, and the connector column has no label.
  header->addWidget(lblValor, 0, 3, 1, 2);
  for (int c = 0; c < cells.size(); ++c) header->setColumnStretch(c, cells[c].stretch);
  outer->addLayout(header);

  auto* gridRow = new QHBoxLayout;
  DBCtrlGrid1 = new fw::DBCtrlGrid(clientArea(), Q_Criterio, cells, 8);
  DBCtrlGrid1->setObjectName(QStringLiteral("DBCtrlGrid1"));
  gridRow->addWidget(DBCtrlGrid1, 1);

  DBNavigator1 = new QWidget(clientArea());
  DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
  auto* nav = new QVBoxLayout(DBNavigator1);
  nav->setContentsMargins(0, 0, 0, 0);
  nbInsert = new QToolButton(DBNavigator1);
  nbInsert->setObjectName(QStringLiteral("nbInsert"));
  nbInsert->setText(QStringLiteral("+"));
  nbDelete = new QToolButton(DBNavigator1);
  nbDelete->setObjectName(QStringLiteral("nbDelete"));
  nbDelete->setText(QStringLiteral("\u2212"));
  for (QToolButton* b : {nbInsert, nbDelete}) b->setFixedSize(26, 26);
  nav->addWidget(nbInsert);
  nav->addWidget(nbDelete);
  nav->addStretch(1);
  gridRow->addWidget(DBNavigator1);
  outer->addLayout(gridRow, 1);

  // --- texts ---------------------------------------------------------------------------
  auto& t = texts();
  t.caption(this, [] { return tr("Filtro"); });
  t.caption(B_OK, [] { return tr("&OK"); });
  t.caption(B_Cancela, [] { return tr("&Cancela"); });
  t.caption(title, [] { return tr("Critério de Seleção"); });
  t.caption(lblCampo, [] { return tr("Campo"); });
  t.caption(lblOperador, [] { return tr("Operador"); });
  t.caption(lblValor, [] { return tr("Valor"); });
  t.hint(nbInsert, [] { return tr("Inserir critério"); });
  t.hint(nbDelete, [] { return tr("Excluir critério"); });

  // --- commands ------------------------------------------------------------------------
  connectGuarded(B_OK, &QToolButton::clicked, this, [this] { B_OKClick(); });
  connectGuarded(B_Cancela, &QToolButton::clicked, this, [this] { B_CancelaClick(); });
  connectGuarded(nbInsert, &QToolButton::clicked, this, [this] {
    // Insert opens the criterion query if needed. The after-insert hook then fills the defaults,
    // and focus goes to the field combo.
    if (!Q_Criterio->isActive()) Q_Criterio->open();
    Q_Criterio->insert();
    DBComboBox1->setFocus();
  });
  connectGuarded(nbDelete, &QToolButton::clicked, this, [this] {
    // Delete acts only when there is a row: one being inserted or edited, or a non-empty query.
    if (Q_Criterio->isActive() && (Q_Criterio->isEditing() || !Q_Criterio->isEmpty())) Q_Criterio->deleteRow();
  });
  // activated and textEdited fire on user action only, not on the programmatic changes in
  // loadEditors, so showing a row never writes it back.
  connectGuarded(DBComboBox3, &QComboBox::activated, this,
                 [this](int) { writeField(QStringLiteral("conector"), DBComboBox3->currentText()); });
  connectGuarded(DBComboBox1, &QComboBox::activated, this,
                 [this](int) { writeField(QStringLiteral("campo"), DBComboBox1->currentText()); });
  // The operator goes through operatorChosen so values it does not use are cleared.
  connectGuarded(DBComboBox2, &QComboBox::activated, this, [this](int) { operatorChosen(DBComboBox2->currentText()); });
  connectGuarded(DBEdit1, &QLineEdit::textEdited, this,
                 [this](const QString& v) { writeField(QStringLiteral("valor1"), v); });
  connectGuarded(DBEdit2, &QLineEdit::textEdited, this,
                 [this](const QString& v) { writeField(QStringLiteral("valor2"), v); });
  connect(DBCtrlGrid1, &fw::DBCtrlGrid::currentRowShown, this, [this] { loadEditors(); });
}

TF_FiltroGlobal2::~TF_FiltroGlobal2() = default;

QStringList TF_FiltroGlobal2::operadores() {
  return {QStringLiteral("CONTENDO"), QStringLiteral("DENTRO"),     QStringLiteral("DIFERENTE"),
          QStringLiteral("ENTRE"),    QStringLiteral("FINALIZADO"), QStringLiteral("IGUAL"),
          QStringLiteral("INICIADO"), QStringLiteral("MAIOR"),      QStringLiteral("MAIOR IGUAL"),
          QStringLiteral("MENOR"),    QStringLiteral("MENOR IGUAL"), QStringLiteral("NULO")};
}

// --- the rows and their editors ------------------------------------------------------------

void TF_FiltroGlobal2::Q_CriterioAfterInsert() {
  // New rows get connector E and operator IGUAL. The field is set to CampoDefault only when still
  // null.
  Q_Criterio->fieldByName(QStringLiteral("conector")).setValue(QStringLiteral("E"));
  Q_Criterio->fieldByName(QStringLiteral("operador")).setValue(QStringLiteral("IGUAL"));
  morva::db::Field& campo = Q_Criterio->fieldByName(QStringLiteral("campo"));
  if (campo.isNull()) campo.setValue(CampoDefault);
}

void TF_FiltroGlobal2::loadEditors() {
  // A re-entrant call during a load or a write returns at once. QScopedValueRollback resets the
  // flag on every return path.
  if (m_loading) return;
  const QScopedValueRollback loading(m_loading, true);
  const bool hasRow = Q_Criterio->isActive() && Q_Criterio->currentRow() >= 0;
  auto text = [&](const char* name) {
    // With no active query or no current row, every editor is cleared.
    return hasRow ? Q_Criterio->fieldByName(QLatin1String(name)).asString() : QString();
  };
  auto show = [](QComboBox* c, const QString& v) {
    const QSignalBlocker block(c);
    // findText returns -1 for a value not in the list, which leaves the combo blank. The blocker
    // keeps the change from emitting signals.
    c->setCurrentIndex(c->findText(v));
  };
  show(DBComboBox3, text("conector"));
  show(DBComboBox1, text("campo"));
  show(DBComboBox2, text("operador"));
  for (auto [edit, name] : {std::pair{DBEdit1, "valor1"}, std::pair{DBEdit2, "valor2"}}) {
    const QString v = text(name);
    // Text is set only when it differs, so an edit already showing the value keeps its cursor
    // position.
    if (edit->text() != v) {
      const QSignalBlocker block(edit);
      edit->setText(v);
    }
  }
  // The read-only state follows the operator just shown.
  applyValueRules();
}

void TF_FiltroGlobal2::writeField(const QString& field, const QString& value) {
  // Writes are dropped while loading, or when there is no active query or current row.
  if (m_loading || !Q_Criterio->isActive() || Q_Criterio->currentRow() < 0) return;
  const QScopedValueRollback loading(m_loading, true);  // the editors already show what is written
  // A row in browse mode is put into edit mode before the field is set.
  if (!Q_Criterio->isEditing()) Q_Criterio->edit();
  Q_Criterio->fieldByName(field).setValue(value);
}

void TF_FiltroGlobal2::operatorChosen(const QString& op) {
  writeField(QStringLiteral("operador"), op);
  // NULO clears both values, ENTRE keeps both, and every other operator clears valor2. loadEditors
  // then shows the cleared values and applies the matching read-only state.
  if (op == kNulo) {
    writeField(QStringLiteral("valor1"), QString());
    writeField(QStringLiteral("valor2"), QString());
  } else if (op != kEntre) {
    writeField(QStringLiteral("valor2"), QString());
  }
  loadEditors();
}

void TF_FiltroGlobal2::applyValueRules() {
  // For example MAIOR leaves valor1 editable and valor2 read-only; NULO makes both read-only;
  // ENTRE makes both editable.
  const QString op = DBComboBox2->currentText();
  const bool noValue1 = op == kNulo;
  const bool noValue2 = op != kEntre;
  DBEdit1->setReadOnly(noValue1);
  DBEdit1->setCursor(noValue1 ? Qt::ForbiddenCursor : Qt::IBeamCursor);
  DBEdit2->setReadOnly(noValue2);
  DBEdit2->setCursor(noValue2 ? Qt::ForbiddenCursor : Qt::IBeamCursor);
}

bool TF_FiltroGlobal2::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == DBEdit1 || watched == DBEdit2) &&
      (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress))
    applyValueRules();
  // The event always goes on to the base class; this filter never consumes it.
  return TF_Global_Form5::eventFilter(watched, event);
}

// --- OK and the rewrite ----------------------------------------------------------------------

void TF_FiltroGlobal2::B_OKClick() {
  // Settling a pending edit here makes the last typed values part of the rows that rewrite reads.
  if (Q_Criterio->isActive()) Q_Criterio->checkBrowseMode();
  done(FormBase::mrOk);
}

void TF_FiltroGlobal2::B_CancelaClick() { done(FormBase::mrCancel); }

void TF_FiltroGlobal2::Filtro(Query* MTable) {
  m_main = MTable;
  // OK stays false unless the rewritten query is reopened at the end.
  OK = false;
  QStringList names;
  m_fieldTypes.clear();
  for (const fw::FieldInfo& f : fw::describeFields(*MTable)) {
    names << f.name;
    m_fieldTypes.insert(f.name.toLower(), int(f.dataType));
  }
  {
    // The blocker keeps refilling the field combo from emitting signals.
    const QSignalBlocker block(DBComboBox1);
    DBComboBox1->clear();
    DBComboBox1->addItems(names);
  }
  // The first field becomes the default for new rows; with no fields it is an empty string.
  CampoDefault = names.value(0);
  ParametersValues = fw::recordParameters(*MTable);
  // The SQL lines are taken before the dialog runs, and rewrite works on this copy.
  const QStringList sql = MTable->sql();
  if (!Q_Criterio->isActive()) Q_Criterio->open();
  DBCtrlGrid1->refresh();

  // Cancel leaves the main query untouched.
  if (exec() != FormBase::mrOk) return;

  QStringList orderingLines;
  // An empty optional means a value was refused, and its error has already been shown.
  const std::optional<QStringList> lines = rewrite(sql, orderingLines);
  if (!lines) return;
  // rewrite writes a WHERE only when rows exist, so this flag makes TestaCriterio add "AND 1 = 0"
  // or "WHERE 1 = 0".
  if (!TestaCriterio(*lines, !Q_Criterio->isEmpty())) {
    dialogs().error(tr("Erro no Critério de Seleção!"));
    return;
  }
  morva::ui::BusyCursor busy;
  MTable->close();
  // The ordering lines cut off by rewrite go back after the new WHERE section.
  MTable->setSql(*lines + orderingLines);
  fw::restoreParameters(*MTable, ParametersValues);
  fw::openSafely(*MTable);
  OK = true;
}

std::optional<QStringList> TF_FiltroGlobal2::rewrite(const QStringList& sql, QStringList& orderingLines) {
  QStringList lines = sql;
  // Lines before the ORDER BY marker are kept, and from it on they are saved, before the WHERE
  // cut. For example, with lines [SELECT, FROM T, where marker, WHERE x=1, order marker, ORDER BY
  // a], orderingLines gets the last two and lines keeps the first two.
  int where = fw::lastLineContaining(lines, QString::fromLatin1(fw::kWhereMarker));
  int order = fw::lastLineContaining(lines, QString::fromLatin1(fw::kOrderByMarker));
  if (where == 0) where = -1;  // a marker on the very first line does not count
  if (order == 0) order = -1;
  orderingLines.clear();
  if (order > 0) {
    orderingLines = lines.mid(order);
    lines = lines.mid(0, order);
  }
  // A WHERE marker found after the ORDER BY marker is past the shortened list, and the check skips
  // it.
  if (where > 0 && where < lines.size()) lines = lines.mid(0, where);

  auto value = [&](int row, const char* field) {
    return Q_Criterio->value(row, Q_Criterio->fieldByName(QLatin1String(field)).index()).toString();
  };
  bool refused = false;
  // A value that sqlValue cannot render sets refused, which is checked after each row.
  auto format = [&](DataType type, const QString& v) -> QString {
    const std::optional<QString> sql = fw::sqlValue(type, v);
    if (!sql) refused = true;
    return sql.value_or(QString());
  };

  for (int row = 0; row < Q_Criterio->recordCount(); ++row) {
    // The first row starts the section with the WHERE marker, so the next Filtro finds and
    // replaces this section.
    if (row == 0) lines << QString::fromLatin1(fw::kWhereMarker) << QStringLiteral("WHERE ");
    const QString connectorText = value(row, "conector");
    QString connector;
    // The first row's connector is dropped. OU becomes OR, E becomes AND, and any other text gives
    // no connector.
    if (row > 0) connector = connectorText == u"OU" ? QStringLiteral("OR")
                           : connectorText == u"E"  ? QStringLiteral("AND")
                                                    : QString();
    const QString op = value(row, "operador");
    const QString field = value(row, "campo").trimmed();
    const DataType type = DataType(m_fieldTypes.value(field.toLower(), int(DataType::Unknown)));
    const QString v1 = value(row, "valor1").trimmed();
    const QString v2 = value(row, "valor2").trimmed();

    QString sqlOp, sqlValue;
    QString column = fw::quoteIdentifier(field);
    if (op == u"INICIADO" || op == u"FINALIZADO" || op == u"CONTENDO") {
      sqlOp = QStringLiteral("LIKE");
      const QString pattern = op == u"INICIADO"     ? QString(v1 + u'%')
                              : op == u"FINALIZADO" ? QString(u'%' + v1)
                                                    : QString(u'%' + v1 + u'%');
      // LIKE compares text: a field of another type is compared as text.
      if (type != DataType::String) column = fw::textExpression(field, type);
      sqlValue = fw::quoteLiteral(pattern);
    } else if (op == kNulo) {
      sqlOp = QStringLiteral("IS NULL");
    } else if (op == u"DENTRO") {
      sqlOp = QStringLiteral("IN");
      QStringList items;
      // Items already written as quoted literals pass as they are, and the others are formatted by
      // the field's type. For example "'A','B'" gives ('A','B').
      for (const QString& item : splitList(v1)) items << (isQuotedLiteral(item) ? item : format(type, item));
      sqlValue = u'(' + items.join(u',') + u')';
    } else if (op == kEntre) {
      sqlOp = QStringLiteral("BETWEEN");
      sqlValue = format(type, v1) + QStringLiteral(" AND ") + format(type, v2);
    } else {
      static const QHash<QString, QString> comparisons{
          {QStringLiteral("IGUAL"), QStringLiteral("=")},        {QStringLiteral("MAIOR"), QStringLiteral(">")},
          {QStringLiteral("MAIOR IGUAL"), QStringLiteral(">=")}, {QStringLiteral("MENOR"), QStringLiteral("<")},
          {QStringLiteral("MENOR IGUAL"), QStringLiteral("<=")}, {QStringLiteral("DIFERENTE"), QStringLiteral("<>")}};
      // An operator missing from the table passes through as its own text.
      sqlOp = comparisons.value(op, op);
      sqlValue = format(type, v1);
    }
    if (refused) {
      dialogs().error(tr("Data Inválida!\n\rFormato válido : DD/MM/AAAA"));
      return std::nullopt;
    }
    // Each condition line is the connector, two spaces, the column, the operator and the value.
    // For example a second row with OU, MAIOR and 10 gives "OR  <quoted field> > 10"; NULO leaves
    // an empty value after IS NULL.
    lines << connector + QStringLiteral("  ") + column + u' ' + sqlOp + u' ' + sqlValue;
  }
  return lines;
}

bool TF_FiltroGlobal2::TestaCriterio(const QStringList& lines, bool hasRows) {
  QryTeste->close();
  // The ordering lines are not part of the trial, so the "1 = 0" tail lands right after the WHERE
  // section.
  QryTeste->setSql(lines + QStringList{hasRows ? QStringLiteral("AND 1 = 0") : QStringLiteral("WHERE 1 = 0")});
  // The main query's recorded parameter values are put on the trial query, since the statement is
  // built from the main query's SQL lines.
  fw::restoreParameters(*QryTeste, ParametersValues);
  try {
    morva::ui::BusyCursor busy;
    fw::probe(QryTeste->connection(), [this] {
      QryTeste->open();
      QryTeste->close();
    });
  } catch (const DbError&) {
    // The DbError itself is not shown here; the caller reports a generic criterion error.
    QryTeste->close();
    return false;
  }
  return true;
}
