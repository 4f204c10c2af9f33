/*
 * Builds the comparison chart dialog: two QChartViews, each holding one bar set over the
 * participants plus a dashed horizontal "Valor Ideal" line. montaGrafico creates each chart once,
 * and preenche refills its bars, categories, line and axis range. The constructor fills the
 * process chart once from the comparison's converted sums, then shows the caller's material. The
 * combo box later switches the upper chart through mostraMaterial. The Comparativo is held by
 * value in m_c, so both charts reflect the data as it stood when the dialog was built.
 */
#include "quotation/comparison/TF_GraficoComparativo.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/i18n/NumberFormat.h"
#include "quotation/detail/DetalheEstilo.h"

namespace cmp = morva::quotation::comparativo;

namespace {

const QColor kCorBarra(0x4A, 0x7E, 0xBB);

struct Grafico {
  QChart* chart;
  QBarSet* barras;
  QLineSeries* ideal;
  QBarCategoryAxis* eixoX;
  QValueAxis* eixoY;
};

// A bar chart over the participants with a horizontal "Valor Ideal" line.
Grafico montaGrafico(QChartView* view, const QString& nomeBarras) {
  Grafico g{};
  g.chart = new QChart;
  g.chart->setAnimationOptions(QChart::NoAnimation);
  g.barras = new QBarSet(nomeBarras);
  g.barras->setColor(kCorBarra);
  // The selected bars are those equal to the "Valor Ideal" (see preenche), so they take a darker
  // shade of the ideal colour.
  g.barras->setSelectedColor(morva::quotation::estilo::kCorValorIdeal.darker(135));
  auto* barras = new QBarSeries;
  barras->append(g.barras);
  barras->setLabelsVisible(true);
  barras->setLabelsPosition(QAbstractBarSeries::LabelsInsideEnd);
  // The label precision counts significant digits, and 12 keeps large totals from being shown
  // rounded.
  barras->setLabelsPrecision(12);
  g.ideal = new QLineSeries;
  g.ideal->setName(TF_GraficoComparativo::tr("Valor Ideal"));
  QPen pen(QColor(0x00, 0x80, 0x00));
  pen.setWidth(2);
  pen.setStyle(Qt::DashLine);
  g.ideal->setPen(pen);
  g.chart->addSeries(barras);
  g.chart->addSeries(g.ideal);
  g.eixoX = new QBarCategoryAxis;
  g.eixoY = new QValueAxis;
  g.eixoY->setLabelFormat(QStringLiteral("%.2f"));
  g.chart->addAxis(g.eixoX, Qt::AlignBottom);
  g.chart->addAxis(g.eixoY, Qt::AlignLeft);
  // Both series are attached to both axes, so the line's x values fall on the bars' category
  // positions 0, 1, and so on.
  for (QAbstractSeries* s : {static_cast<QAbstractSeries*>(barras), static_cast<QAbstractSeries*>(g.ideal)}) {
    s->attachAxis(g.eixoX);
    s->attachAxis(g.eixoY);
  }
  g.chart->legend()->setAlignment(Qt::AlignBottom);
  view->setChart(g.chart);
  view->setRenderHint(QPainter::Antialiasing);
  return g;
}

// A category's label: long names on two lines, so that names sharing their
// beginning stay apart under narrow bars.
QString rotuloCategoria(const QString& nome) {
  if (nome.size() <= 18) return nome.toHtmlEscaped();
  // A long name is split at the last space at or before index size/2 + 4; a 30-character name
  // searches back from index 19. If that finds no space, the first space is used, and a space at
  // index 0 does not count.
  int quebra = nome.lastIndexOf(u' ', nome.size() / 2 + 4);
  if (quebra <= 0) quebra = nome.indexOf(u' ');
  if (quebra <= 0) return nome.toHtmlEscaped();
  // The label is rich text because of the <br>, so each part is escaped to show characters such as
  // & or < as typed.
  return nome.left(quebra).toHtmlEscaped() + QStringLiteral("<br>") + nome.mid(quebra + 1).toHtmlEscaped();
}

// Fills a chart: one bar per participant, the lowest non-zero bar marked,
// the "Valor Ideal" line across every category.
void preenche(const Grafico& g, const QStringList& nomes, const std::vector<double>& valores, double ideal) {
  g.barras->remove(0, g.barras->count());
  g.eixoX->clear();
  QStringList rotulos;
  for (const QString& n : nomes) rotulos << rotuloCategoria(n);
  g.eixoX->append(rotulos);
  double maior = ideal;
  for (double v : valores) {
    g.barras->append(v);
    maior = std::max(maior, v);
  }
  g.barras->deselectAllBars();
  for (int i = 0; i < int(valores.size()); ++i)
    if (valores[size_t(i)] != 0 && qAbs(valores[size_t(i)] - ideal) < 0.005) g.barras->selectBar(i);
  g.ideal->clear();
  if (!nomes.isEmpty()) {
    // The line runs from -0.5 to count - 0.5 so that it spans every category's full width; 3
    // participants give -0.5 to 2.5.
    g.ideal->append(-0.5, ideal);
    g.ideal->append(double(nomes.size()) - 0.5, ideal);
  }
  // The top of the axis leaves 15% headroom over the highest bar or ideal. When everything is
  // zero, the range 0..1 still gives the axis a span.
  g.eixoY->setRange(0, maior > 0 ? maior * 1.15 : 1);
  g.eixoY->applyNiceNumbers();
}

}  // namespace

TF_GraficoComparativo::TF_GraficoComparativo(cmp::Comparativo comparativo, int linhaMaterial, QWidget* parent)
    : QDialog(parent), m_c(std::move(comparativo)) {
  setObjectName(QStringLiteral("TF_GraficoComparativo"));
  setWindowTitle(tr("Gráfico Comparativo") + QStringLiteral(" - ") + m_c.cabecalho.processo);
  resize(960, 760);
  auto* v = new QVBoxLayout(this);
  auto* topo = new QHBoxLayout;
  auto* lbl = new QLabel(tr("Material"), this);
  cmbMaterial = new QComboBox(this);
  cmbMaterial->setObjectName(QStringLiteral("cmbMaterial"));
  lbl->setBuddy(cmbMaterial);
  for (const cmp::Linha& l : m_c.linhas) cmbMaterial->addItem(QString::number(l.codigo) + QStringLiteral(" - ") + l.nome);
  topo->addWidget(lbl);
  topo->addWidget(cmbMaterial, 1);
  v->addLayout(topo);
  chtMaterial = new QChartView(this);
  chtMaterial->setObjectName(QStringLiteral("chtMaterial"));
  chtProcesso = new QChartView(this);
  chtProcesso->setObjectName(QStringLiteral("chtProcesso"));
  v->addWidget(chtMaterial, 1);
  v->addWidget(chtProcesso, 1);
  auto* rodape = new QHBoxLayout;
  rodape->addStretch(1);
  auto* fechar = new QPushButton(tr("&Fechar"), this);
  fechar->setObjectName(QStringLiteral("btnFechar"));
  connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
  rodape->addWidget(fechar);
  v->addLayout(rodape);

  const Grafico gm = montaGrafico(chtMaterial, tr("Total Convertido"));
  m_barrasMaterial = gm.barras;
  m_idealMaterial = gm.ideal;
  const Grafico gp = montaGrafico(chtProcesso, tr("Total Convertido"));
  m_barrasProcesso = gp.barras;
  m_idealProcesso = gp.ideal;
  gp.chart->setTitle(tr("Totais dos participantes no processo"));
  montaProcesso();

  connect(cmbMaterial, &QComboBox::currentIndexChanged, this, [this](int i) { mostraMaterial(i); });
  // The requested row is clamped to the first or last material; with no materials, -1 leaves the
  // upper chart empty and untitled.
  mostraMaterial(m_c.linhas.empty() ? -1 : std::clamp(linhaMaterial, 0, int(m_c.linhas.size()) - 1));
}

QStringList TF_GraficoComparativo::categorias() const {
  QStringList out;
  for (const cmp::Participante& p : m_c.participantes)
    out << (p.nome.isEmpty() ? tr("Participante %1").arg(p.slot) : p.nome);
  return out;
}

void TF_GraficoComparativo::mostraMaterial(int linha) {
  m_linha = linha;
  // The combo is set only when it differs, so that its currentIndexChanged signal cannot re-enter
  // here in a loop.
  if (linha >= 0 && cmbMaterial->currentIndex() != linha) cmbMaterial->setCurrentIndex(linha);
  std::vector<double> valores;
  double ideal = 0;
  QString titulo;
  if (linha >= 0 && linha < int(m_c.linhas.size())) {
    const cmp::Linha& l = m_c.linhas[size_t(linha)];
    for (const cmp::Celula& c : l.celulas) valores.push_back(c.convertido);
    ideal = l.menorValor;
    titulo = l.nome + QStringLiteral(" - ") + tr("Valor Ideal") + QStringLiteral(": ") +
             morva::i18n::formatFloat(QStringLiteral(",0.00"), ideal);
  }
  // The axes are looked up again from the chart as the first horizontal and the first vertical,
  // which montaGrafico adds as the only ones.
  const Grafico g{chtMaterial->chart(), m_barrasMaterial, m_idealMaterial,
                  qobject_cast<QBarCategoryAxis*>(chtMaterial->chart()->axes(Qt::Horizontal).value(0)),
                  qobject_cast<QValueAxis*>(chtMaterial->chart()->axes(Qt::Vertical).value(0))};
  // When there is no material, the categories are dropped as well, so the chart shows neither bars
  // nor labels.
  preenche(g, valores.empty() ? QStringList() : categorias(), valores, ideal);
  chtMaterial->chart()->setTitle(titulo);
}

void TF_GraficoComparativo::montaProcesso() {
  const Grafico g{chtProcesso->chart(), m_barrasProcesso, m_idealProcesso,
                  qobject_cast<QBarCategoryAxis*>(chtProcesso->chart()->axes(Qt::Horizontal).value(0)),
                  qobject_cast<QValueAxis*>(chtProcesso->chart()->axes(Qt::Vertical).value(0))};
  // The process chart is filled only here, from the per-participant converted sums and the total
  // of the "Valor Ideal".
  preenche(g, categorias(), m_c.somaConvertidos, m_c.totalMenorValor);
}

std::vector<double> TF_GraficoComparativo::barrasMaterial() const {
  std::vector<double> out;
  for (int i = 0; i < m_barrasMaterial->count(); ++i) out.push_back(m_barrasMaterial->at(i));
  return out;
}

std::vector<double> TF_GraficoComparativo::barrasProcesso() const {
  std::vector<double> out;
  for (int i = 0; i < m_barrasProcesso->count(); ++i) out.push_back(m_barrasProcesso->at(i));
  return out;
}

double TF_GraficoComparativo::valorIdealMaterial() const {
  // Both points of the line share one level, so the first point's y is the value; with no
  // participants the line is empty and 0 is returned.
  return m_idealMaterial->count() > 0 ? m_idealMaterial->at(0).y() : 0;
}

double TF_GraficoComparativo::valorIdealProcesso() const {
  return m_idealProcesso->count() > 0 ? m_idealProcesso->at(0).y() : 0;
}
