/*
 * Extends the generation-5 lookup with a check-box column and an active/inactive filter on top of
 * the caller's statement. The constructor adds the three selection buttons and the two filter
 * boxes, and marks the SEL grid column as an editable check box. Open resets the filters, calls
 * load, detects the active-flag column, shows the modal form and reads the chosen values back.
 * load passes the caller's statement through innerSql before prepareOpen, so the SEL column and
 * the WHERE clause come from one text. reload repeats load only once Open has found an active
 * column, held in m_active, and the selection buttons all rewrite SEL through setSelection.
 */
#include "framework/lookups/TF_PesquisaGlobal5Report.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTableView>
#include <QToolButton>

#include "framework/filters/FilterSql.h"
#include "platform/db/DisplayFormat.h"
#include "platform/db/Query.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/grid/GridAdapter.h"

using morva::framework::FormBase;
using morva::ui::connectGuarded;
namespace fw = morva::framework;

namespace {

// Name of the selection column that innerSql puts in front of the statement's columns; the grid
// decoration, load, Open and setSelection all find it by this name.
const QString kSel = QStringLiteral("SEL");

// Turns a result value into the text Open returns: null gives an empty string, a date-time goes
// through the platform's display text, and a double uses up to 15 significant digits with the 'g'
// format, so 12.5 stays "12.5" and 3.0 becomes "3". Any other type uses QVariant's own text.
QString asText(const QVariant& v) {
  if (v.isNull()) return {};
  if (v.typeId() == QMetaType::QDateTime) return morva::db::dateTimeText(v.toDateTime());
  if (v.typeId() == QMetaType::Double) {
    const double d = v.toDouble();
    return QString::number(d, 'g', 15);
  }
  return v.toString();
}

}  // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent) : TF_PesquisaGlobal5(parent) {
  setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
  B_SelecionarTodos = addToolButton(QStringLiteral("B_SelecionarTodos"));
  B_DesmarcarTodos = addToolButton(QStringLiteral("B_DesmarcarTodos"));
  B_InverterSelecao = addToolButton(QStringLiteral("B_InverterSelecao"));
  // One fixed width keeps the three buttons the same size, whatever the length of their translated
  // captions.
  for (QToolButton* b : {B_SelecionarTodos, B_DesmarcarTodos, B_InverterSelecao}) b->setFixedWidth(110);
  cbAtivos = new QCheckBox(this);
  cbAtivos->setObjectName(QStringLiteral("cbAtivos"));
  // Both boxes start checked, and with both checked innerSql adds no activity condition.
  cbAtivos->setChecked(true);
  cbInativos = new QCheckBox(this);
  cbInativos->setObjectName(QStringLiteral("cbInativos"));
  cbInativos->setChecked(true);
  addToolWidget(cbAtivos);
  addToolWidget(cbInativos);

  auto& t = texts();
  t.caption(B_SelecionarTodos, [] { return tr("Selecionar Todos"); });
  t.caption(B_DesmarcarTodos, [] { return tr("Desmarcar Todos"); });
  t.caption(B_InverterSelecao, [] { return tr("Inverter Seleção"); });
  t.caption(cbAtivos, [] { return tr("Ativos"); });
  t.caption(cbInativos, [] { return tr("Inativos"); });

  // The selection column is a check box the user ticks.
  m_parts.grid->setDecorate([](morva::ui::GridAdapter& grid) {
    // Runs on each decoration of the grid. Without a SEL column, as in single selection, the
    // columns are left as they are.
    const int c = grid.columnIndex(kSel);
    if (c < 0) return;
    morva::ui::GridColumn& col = grid.column(c);
    // SEL becomes an editable check box storing 1 and 0, which are the values Open counts as
    // ticked and setSelection writes.
    col.kind = morva::ui::CellKind::CheckBox;
    col.checkedValue = 1;
    col.uncheckedValue = 0;
    col.readOnly = false;
    col.postAtOnce = true;
    col.title = [] { return QString(); };
  });

  connectGuarded(B_SelecionarTodos, &QToolButton::clicked, this, [this] { B_SelecionarTodosClick(); });
  connectGuarded(B_DesmarcarTodos, &QToolButton::clicked, this, [this] { B_DesmarcarTodosClick(); });
  connectGuarded(B_InverterSelecao, &QToolButton::clicked, this, [this] { B_InverterSelecaoClick(); });
  // Toggling either filter reruns the statement; reload ignores the toggle until Open has found an
  // active column.
  connectGuarded(cbAtivos, &QCheckBox::toggled, this, [this] { reload(); });
  connectGuarded(cbInativos, &QCheckBox::toggled, this, [this] { reload(); });
}

// Finds the active-flag column: nomeCampoAtivo when it is given, otherwise ATIVO when that whole
// word appears anywhere in the statement text. Either way the name must match a field of the open
// query, letter case ignored, and the field's own spelling is returned. The result is empty when
// nothing matches, so this must run after load has opened the query.
QString TF_PesquisaGlobal5Report::activeColumn() const {
  QString wanted = parametrosPesquisa.nomeCampoAtivo.trimmed();
  if (wanted.isEmpty()) {
    static const QRegularExpression ativo(QStringLiteral("\\bATIVO\\b"), QRegularExpression::CaseInsensitiveOption);
    if (!ativo.match(parametrosPesquisa.sql).hasMatch()) return {};
    wanted = QStringLiteral("ATIVO");
  }
  for (const QString& f : Query->fieldNames())
    if (f.compare(wanted, Qt::CaseInsensitive) == 0) return f;
  return {};
}

QString TF_PesquisaGlobal5Report::innerSql(const QString& active) const {
  const bool multi = parametrosPesquisa.utilizaMultiplasSelecao;
  QString condition;
  // No condition is added when there is no active column or when both boxes are checked. Only
  // Ativos checked gives the isActive test, only Inativos gives its negation, and neither box
  // gives 1 = 0, which returns no rows.
  if (!active.isEmpty() && !(cbAtivos->isChecked() && cbInativos->isChecked())) {
    // A null flag counts as '0'. The flag is cast to text and upper-cased first, so 1, 'S' and 's'
    // count as active and any other value as inactive.
    const QString isActive =
        QStringLiteral("COALESCE(UPPER(CAST(Q.%1 AS VARCHAR)), '0') IN ('1', 'S')").arg(fw::quoteIdentifier(active));
    if (cbAtivos->isChecked()) condition = isActive;
    else if (cbInativos->isChecked()) condition = QStringLiteral("NOT ") + isActive;
    else condition = QStringLiteral("1 = 0");
  }
  // Single selection with no filter runs the caller's statement unchanged.
  if (!multi && condition.isEmpty()) return parametrosPesquisa.sql;
  // With multiple selection every row gets a SEL of 0 in front of the statement's own columns,
  // which is why column numbers shift by one in load and Open.
  QString sql = multi ? QStringLiteral("SELECT CAST(0 AS INTEGER) AS \"SEL\", Q.* FROM (\n")
                      : QStringLiteral("SELECT Q.* FROM (\n");
  sql += parametrosPesquisa.sql + QStringLiteral("\n) Q");
  if (!condition.isEmpty()) sql += QStringLiteral("\nWHERE ") + condition;
  return sql;
}

void TF_PesquisaGlobal5Report::reload() {
  // m_active stays empty until Open has detected an active column. Toggles made during Open's own
  // setup, or when there is no such column, therefore do nothing.
  if (m_active.isEmpty()) return;
  load();
}

void TF_PesquisaGlobal5Report::load() {
  const TParametrosPesquisa& p = parametrosPesquisa;
  // SEL comes first, so the 1-based default field moves one place to the right; for example,
  // DefaultField 2 becomes 3.
  const int offset = p.utilizaMultiplasSelecao ? 1 : 0;
  prepareOpen(innerSql(m_active), QString(), p.Style, p.DefaultOperator, p.DefaultField + offset);
  if (offset) {
    // Drops the SEL entry from ComboBox1 when prepareOpen listed one, so the selection column is
    // not offered there.
    const int sel = ComboBox1->findText(kSel);
    if (sel >= 0) ComboBox1->removeItem(sel);
  }
}

QStringList TF_PesquisaGlobal5Report::Open() {
  const fw::QueryCloser closeAtEnd(Query);
  const TParametrosPesquisa& p = parametrosPesquisa;
  const bool multi = p.utilizaMultiplasSelecao;
  for (QToolButton* b : {B_SelecionarTodos, B_DesmarcarTodos, B_InverterSelecao}) b->setVisible(multi);

  // m_active is cleared and the boxes are reset with their signals blocked, so neither reset
  // triggers a reload. load then runs unfiltered, with both boxes checked.
  m_active.clear();
  {
    const QSignalBlocker a(cbAtivos), i(cbInativos);
    cbAtivos->setChecked(true);
    cbInativos->setChecked(true);
  }
  load();
  // The column is detected only after load, because activeColumn reads the open query's field
  // names. The filter boxes are shown only when a column was found.
  m_active = activeColumn();
  cbAtivos->setVisible(!m_active.isEmpty());
  cbInativos->setVisible(!m_active.isEmpty());

  QStringList out;
  // A cancelled dialog, a closed query or an empty result all return an empty list.
  if (exec() != FormBase::mrOk || !Query->isActive() || Query->isEmpty()) return out;
  // ResultField is 1-based, and in multi mode SEL takes column 0. For example, ResultField 2 reads
  // column 1 without SEL and column 2 with it.
  const int column = p.ResultField - 1 + (multi ? 1 : 0);
  if (!multi) {
    out << asText(Query->value(Query->currentRow(), column));
    return out;
  }
  Query->checkBrowseMode();
  // A list of one row returns that row whether or not it is ticked.
  if (Query->recordCount() == 1) {
    out << asText(Query->value(0, column));
    return out;
  }
  const int sel = Query->fieldByName(kSel).index();
  for (int row = 0; row < Query->recordCount(); ++row)
    if (Query->value(row, sel).toInt() == 1) out << asText(Query->value(row, column));
  return out;
}

void TF_PesquisaGlobal5Report::setSelection(const std::function<int(int)>& newValue) {
  // Does nothing unless the query is open, has rows and has a SEL column; single selection has no
  // SEL column.
  if (!Query->isActive() || Query->isEmpty() || !Query->findField(kSel)) return;
  Query->checkBrowseMode();
  // The current row is restored at the end. Controls are disabled while the rows are edited, and
  // the scope guard re-enables them even if a post throws.
  const int keep = Query->currentRow();
  Query->disableControls();
  const auto enableAgain = qScopeGuard([&] { Query->enableControls(); });
  morva::db::Field& sel = Query->fieldByName(kSel);
  for (int row = 0; row < Query->recordCount(); ++row) {
    Query->setCurrentRow(row);
    Query->edit();
    // newValue receives the row's current SEL and returns the new one. For example, the invert
    // lambda maps 1 to 0 and maps 0 or any other value to 1.
    sel.setValue(newValue(sel.value().toInt()));
    Query->post();
  }
  Query->setCurrentRow(keep);
}

void TF_PesquisaGlobal5Report::B_SelecionarTodosClick() { setSelection([](int) { return 1; }); }

void TF_PesquisaGlobal5Report::B_DesmarcarTodosClick() { setSelection([](int) { return 0; }); }

void TF_PesquisaGlobal5Report::B_InverterSelecaoClick() { setSelection([](int v) { return v == 1 ? 0 : 1; }); }
