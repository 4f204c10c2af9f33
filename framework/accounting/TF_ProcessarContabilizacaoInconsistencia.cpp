/*
 * Builds the modal list of accounting inconsistencies: a read-only grid over the query
 * Q_Inconsistencia, a row-count footer and a print button. The query's rowsReset signal drives
 * both the model's reset and the footer text, so the grid and the count follow each reopen of the
 * query. Printing goes through one process-wide handler that the report module installs; until one
 * is installed B_Imprime does nothing. showForFailedOperation builds a form for a single call,
 * reopens the query and shows the form only when rows come back, and installInconsistencyList
 * hands that routine to the error dialog's hook.
 */
#include "framework/accounting/TF_ProcessarContabilizacaoInconsistencia.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

#include "boundary/errors/TF_Erro.h"
#include "boundary/shared/SharedRoutines.h"
#include "platform/db/DisplayFormat.h"
#include "platform/db/Query.h"
#include "platform/i18n/NumberFormat.h"
#include "platform/ui/CommandGuard.h"

namespace {

// A function-local static, created on first use and shared by every form of this class, so
// setPrintHandler changes the print command of all of them, open ones included.
TF_ProcessarContabilizacaoInconsistencia::PrintHandler& printHandler() {
  static TF_ProcessarContabilizacaoInconsistencia::PrintHandler handler;
  return handler;
}

// A small printer for B_Imprime.
QIcon printerGlyph() {
  // Coordinates are in the 16 x 16 canvas of glyphs::drawn, which scales them to each icon size;
  // the paper coming out is drawn after the body so it covers the body's lower edge.
  return morva::framework::glyphs::drawn([](QPainter& p) {
    p.setPen(QPen(QColor(0x40, 0x48, 0x55), 0.9));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));  // paper in
    p.setBrush(QColor(0x8A, 0x96, 0xA8));
    p.drawRoundedRect(QRectF(1.5, 5.5, 13, 6), 1.2, 1.2);  // body
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 9.5, 7, 5));  // paper out
    p.setPen(QPen(QColor(0x40, 0x48, 0x55), 0.7));
    p.drawLine(QPointF(6, 11.5), QPointF(10, 11.5));
    p.drawLine(QPointF(6, 13), QPointF(10, 13));
  });
}

// The rows of the inconsistency query, read-only, one column per field.
class InconsistenciaModel : public QAbstractTableModel {
public:
  // field names the query field read for the column; title is called on every header request, so
  // the text follows the current language.
  struct Column {
    QString field;
    std::function<QString()> title;
  };

  // The model only points at the query. Each rowsReset resets the whole model, so views re-read
  // the row count and every cell; there is no finer change notification.
  InconsistenciaModel(morva::db::Query* query, QList<Column> columns, QObject* parent)
      : QAbstractTableModel(parent), m_query(query), m_columns(std::move(columns)) {
    connect(query, &morva::db::Query::rowsReset, this, [this] {
      beginResetModel();
      endResetModel();
    });
  }

  // A closed query gives an empty table instead of being read; a valid parent gives 0 so the model
  // stays flat.
  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() || !m_query->isActive() ? 0 : m_query->recordCount();
  }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_columns.size()); }

  // The field is looked up by name on every call, so a column whose field is missing from the
  // result stays blank. The date test uses the value's own type, while the number test uses the
  // field's declared type.
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || !m_query->isActive()) return {};
    const morva::db::Field* f = m_query->findField(m_columns[index.column()].field);
    if (!f) return {};
    const QVariant v = m_query->value(index.row(), f->index());
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
      // Display and tooltip share one text: null as empty, date-times through dateTimeText, Float
      // and Integer fields through formatNumber with an empty format, anything else as its string.
      if (!v.isValid() || v.isNull()) return QString();
      if (v.typeId() == QMetaType::QDateTime) return morva::db::dateTimeText(v.toDateTime());
      if (f->dataType() == morva::db::DataType::Float || f->dataType() == morva::db::DataType::Integer)
        return morva::db::formatNumber(v.toDouble(), QString());
      return v.toString();
    }
    if (role == Qt::TextAlignmentRole) {
      // Uses the same Float and Integer test as the text, so numbers are right-aligned and
      // everything else is left-aligned, all vertically centred.
      const bool number = f->dataType() == morva::db::DataType::Float || f->dataType() == morva::db::DataType::Integer;
      return QVariant::fromValue(Qt::Alignment(number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    return {};
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size()) return {};
    if (role == Qt::DisplayRole) return m_columns[section].title();
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
  }

  // Tells views that every column title changed, so they call headerData and the title functions
  // again after a language change.
  void retranslate() { emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1); }

private:
  morva::db::Query* m_query;
  QList<Column> m_columns;
};

}  // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent) {
  setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  texts().caption(this, [] { return tr("Inconsistências Contábeis"); });

  // addToolButton puts it before B_Sair, which the single form made the tool bar tail, so Sair
  // stays the last button.
  B_Imprime = addToolButton(QStringLiteral("B_Imprime"), printerGlyph());
  B_Imprime->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  B_Imprime->setIconSize(QSize(12, 12));
  texts().caption(B_Imprime, [] { return tr("&Imprime"); });
  texts().hint(B_Imprime, [] { return tr("Imprimir o relatório"); });
  // Connected the same guarded way as the base forms connect B_Sair.
  morva::ui::connectGuarded(B_Imprime, &QToolButton::clicked, this,
                            &TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick);

  // Selects every column plus descricao, the first 250 characters of descricao_erro, which is what
  // the grid shows. Rows are ordered by data, then especie. The query is not opened here;
  // showForFailedOperation opens it.
  Q_Inconsistencia = morva::sessionQuery(this,
                                         {QStringLiteral("select i.*,"),
                                          QStringLiteral("       substr(i.descricao_erro, 1, 250) descricao"),
                                          QStringLiteral("  from morva_fis.inconsistencia_contabilizacao i"),
                                          QStringLiteral(" order by i.data, i.especie")},
                                         QStringLiteral("Q_Inconsistencia"));

  // Column order here is grid order. Each field name must match a result column of the query, or
  // findField fails and the cell stays empty.
  auto* model = new InconsistenciaModel(
      Q_Inconsistencia,
      {{QStringLiteral("codigo_empresa"), [] { return tr("Empresa"); }},
       {QStringLiteral("data"), [] { return tr("Data"); }},
       {QStringLiteral("chave"), [] { return tr("Chave"); }},
       {QStringLiteral("especie"), [] { return tr("Espécie"); }},
       {QStringLiteral("documento"), [] { return tr("Documento"); }},
       {QStringLiteral("descricao"), [] { return tr("Descrição"); }}},
      this);
  model->setObjectName(QStringLiteral("DS_Inconsistencia"));
  DS_Inconsistencia = model;
  texts().onRetranslate([model] { model->retranslate(); });

  auto* layout = new QVBoxLayout(clientArea());
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(0);
  cxGrid1 = new QTableView(clientArea());
  cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
  cxGrid1->setModel(model);
  cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  cxGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  cxGrid1->verticalHeader()->hide();
  // Row height is the font's line height plus 6, e.g. 13 + 6 = 19 pixels.
  cxGrid1->verticalHeader()->setDefaultSectionSize(cxGrid1->fontMetrics().height() + 6);
  cxGrid1->horizontalHeader()->setStretchLastSection(true);
  // Widths are set for the first five columns only; the sixth, descricao, is the stretched last
  // section and fills the rest.
  const int widths[] = {70, 150, 110, 110, 110};
  for (int i = 0; i < 5; ++i) cxGrid1->setColumnWidth(i, widths[i]);
  layout->addWidget(cxGrid1, 1);

  // The footer band, its count under the first column.
  auto* footer = new QWidget(clientArea());
  footer->setObjectName(QStringLiteral("cxGrid1Footer"));
  auto* footerLayout = new QHBoxLayout(footer);
  footerLayout->setContentsMargins(0, 2, 0, 2);
  cxGrid1Total = new QLabel(footer);
  cxGrid1Total->setObjectName(QStringLiteral("cxGrid1Total"));
  // As wide as the first column plus 40, i.e. 70 + 40 = 110 pixels, starting under the Empresa
  // column.
  cxGrid1Total->setFixedWidth(widths[0] + 40);
  footerLayout->addWidget(cxGrid1Total);
  footerLayout->addStretch(1);
  layout->addWidget(footer);
  // Shows 0 while the query is closed. It is recomputed on every rowsReset and on each language
  // change, because footerText depends on the locale's number format.
  const auto updateTotal = [this] {
    cxGrid1Total->setText(footerText(Q_Inconsistencia->isActive() ? Q_Inconsistencia->recordCount() : 0));
  };
  connect(Q_Inconsistencia, &morva::db::Query::rowsReset, this, updateTotal);
  texts().onRetranslate(updateTotal);

  resize(760, 420);
  FormCreate();
}

// Drops every connection from the query, so no signal it sends while the form's children are
// destroyed reaches the model or the footer lambda.
TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() {
  // The query goes before the footer and the grid's model.
  Q_Inconsistencia->disconnect();
}

QString TF_ProcessarContabilizacaoInconsistencia::footerText(int rows) {
  // Static, so it needs no form; the row count is the number the "Total:,0" format is applied to.
  return morva::i18n::formatFloat(QStringLiteral("Total:,0"), rows);
}

// Fills the two texts the report header reads in RelatorioBeforePrint. It runs once, from the end
// of the constructor, so later changes to the company are not seen by an open form.
void TF_ProcessarContabilizacaoInconsistencia::FormCreate() {
  sEmpresaContabil = morva::GetCompanyName(morva::GetCurrentCompany());
  // The server date, read twice, as the period of the report.
  const QString from = morva::db::formatDateTime(morva::GetServerDateTime(), morva::db::shortDateFormat());
  const QString to = morva::db::formatDateTime(morva::GetServerDateTime(), morva::db::shortDateFormat());
  // Both ends of the period come from the same server-date formatting in short date format, joined
  // by " a ".
  sPeriodoContabil = from + QStringLiteral(" a ") + to;
}

// Only forwards to the base handler.
void TF_ProcessarContabilizacaoInconsistencia::FormShow() { TF_Single_Form5::FormShow(); }

void TF_ProcessarContabilizacaoInconsistencia::setPrintHandler(PrintHandler handler) {
  printHandler() = std::move(handler);
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() {
  // The handler is copied before the call, so a handler that calls setPrintHandler while it runs
  // does not destroy the function being executed. No installed handler means the click does
  // nothing.
  if (const PrintHandler handler = printHandler()) handler(*this);
}

void TF_ProcessarContabilizacaoInconsistencia::showForFailedOperation() {
  // The unique_ptr frees the form when the call returns, after exec's modal loop or after an
  // exception from open().
  const std::unique_ptr<TF_ProcessarContabilizacaoInconsistencia> form(new TF_ProcessarContabilizacaoInconsistencia);
  // Closing first makes open() run the statement again, so the rows are current.
  form->Q_Inconsistencia->close();
  form->Q_Inconsistencia->open();
  // An empty result shows nothing and the form is freed unseen.
  if (!form->Q_Inconsistencia->isEmpty()) form->exec();
}

namespace morva::framework {

void installInconsistencyList() {
  // TF_Erro only receives a callable, so it needs no knowledge of this class.
  TF_Erro::setInconsistencyList([] { TF_ProcessarContabilizacaoInconsistencia::showForFailedOperation(); });
}

}  // namespace morva::framework
