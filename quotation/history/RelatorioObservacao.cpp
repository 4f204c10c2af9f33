/*
 * Lays out the landscape A4 observations report over a query whose rows carry a QUEBRA section
 * number. Section 1 rows print as a change-log table under a grey heading, and sections 2 and 3
 * each print a grey heading and one observation memo. Three groups break on QUEBRA, and each
 * section's bands hide themselves unless the current row belongs to that section. setCabecalho
 * fills the page header's title and supplier lines, and the company logo is fetched once, when the
 * report first prints.
 */
#include "quotation/history/RelatorioObservacao.h"

#include "boundary/shared/SharedRoutines.h"
#include "platform/db/Query.h"

using namespace morva::report;

namespace {

// Columns of the change log (left edge and width in millimetres), shared by
// the headings and the detail.
struct Coluna {
  double left;
  double width;
};
// The columns leave a 1 mm gap between them: material ends at 68 and date starts at 69; date ends
// at 69 + 27 = 96 and user starts at 97.
constexpr Coluna kMaterial{0, 68};
constexpr Coluna kData{69, 27};
constexpr Coluna kUsuario{97, 25};
constexpr Coluna kCampo{123, 38};
constexpr Coluna kAnterior{162, 30};
constexpr Coluna kNovo{193, 30};
// The observation column has no fixed width; each use takes the rest of the band, w - 224.
constexpr double kObservacaoLeft = 224;

const QColor kCinza(200, 200, 200);

// The band prints only for rows of section `quebra`.
void somenteNaQuebra(Band* band, int quebra) {
  // Nothing prints when the data set is missing, inactive or empty, so an empty report shows no
  // section bands.
  band->beforePrint = [quebra](Band& b, bool& imprime) {
    morva::db::Query* q = b.dataSet();
    imprime = q && q->isActive() && !q->isEmpty() && q->fieldByName(QStringLiteral("QUEBRA")).asInteger() == quebra;
  };
}

}  // namespace

RelatorioObservacao::RelatorioObservacao(morva::db::Query* relatorio, QObject* parent) : Report(parent) {
  setObjectName(QStringLiteral("ppObservacao"));
  setPageSize(QPageSize::A4);
  setOrientation(QPageLayout::Landscape);
  // Left, top, right, bottom.
  setMargins(QMarginsF(6.35, 6.35, 6.35, 19.05));
  setDataSet(relatorio);
  // Every full-width element and every right-aligned position below is computed from w.
  const double w = bandWidth();

  // --- page header --------------------------------------------------------------
  ppHeaderBand1 = pageHeader(24);
  setBandName(ppHeaderBand1, QStringLiteral("ppHeaderBand1"));
  ppImage1 = ppHeaderBand1->addImage(QStringLiteral("ppImage1"), {0, 0, 40, 18});
  ppImage1->setScaling(Image::Fit);
  ppLabelTitulo = ppHeaderBand1->addLabel(QStringLiteral("ppLabelTitulo"), {45, 2, w - 45, 7});
  ppLabelTitulo->setFontSize(12);
  ppLabelTitulo->setBold(true);
  ppLabelFornecedor = ppHeaderBand1->addLabel(QStringLiteral("ppLabelFornecedor"), {45, 11, w - 45, 5});
  ppHeaderBand1->addShape(QStringLiteral("ppLine1"), {0, 22, w, 0}, Shape::TopLine)->setAlignToBand(Qt::AlignJustify);

  // --- the three sections -----------------------------------------------------------
  ppGroup1 = addGroup(QStringLiteral("ppGroup1"), QStringLiteral("QUEBRA"));
  ppGroup2 = addGroup(QStringLiteral("ppGroup2"), QStringLiteral("QUEBRA"));
  ppGroup3 = addGroup(QStringLiteral("ppGroup3"), QStringLiteral("QUEBRA"));

  Band* h1 = ppGroup1->header(13);
  faixaCinza(h1, QStringLiteral("ppLabelHistorico"), tr("Histórico Alterações Materiais"));
  // The headings sit at 8 mm, under the grey strip that runs from 0.5 to 6.5 mm inside this 13 mm
  // header.
  const auto titulo = [h1](const QString& nome, const Coluna& c, const QString& texto) {
    Label* l = h1->addLabel(nome, {c.left, 8, c.width, 4.5}, texto);
    l->setBold(true);
  };
  titulo(QStringLiteral("ppLabelMaterial"), kMaterial, tr("Material"));
  titulo(QStringLiteral("ppLabelData"), kData, tr("Data"));
  titulo(QStringLiteral("ppLabelUsuario"), kUsuario, tr("Usuário"));
  titulo(QStringLiteral("ppLabelCampo"), kCampo, tr("Campo"));
  titulo(QStringLiteral("ppLabelValorAnterior"), kAnterior, tr("Valor Anterior"));
  titulo(QStringLiteral("ppLabelValorNovo"), kNovo, tr("Valor Novo"));
  titulo(QStringLiteral("ppLabelObservacoes"), {kObservacaoLeft, w - kObservacaoLeft}, tr("Observações"));
  somenteNaQuebra(h1, 1);

  ppDetailBand1 = detail(5);
  setBandName(ppDetailBand1, QStringLiteral("ppDetailBand1"));
  // Growing fields let a long value stretch the 5 mm detail band rather than being cut off.
  const auto campo = [this](const QString& nome, const Coluna& c, const QString& field, const QString& mask = {}) {
    DataText* d = ppDetailBand1->addDataText(nome, {c.left, 0.5, c.width, 4}, field, mask);
    d->setGrows(true);
    return d;
  };
  campo(QStringLiteral("ppDBTextMaterial"), kMaterial, QStringLiteral("NOME_MATERIAL"));
  campo(QStringLiteral("ppDBTextData"), kData, QStringLiteral("DATA_ALTERACAO"), QStringLiteral("dd/mm/yyyy hh:nn"));
  campo(QStringLiteral("ppDBTextUsuario"), kUsuario, QStringLiteral("USUARIO"));
  campo(QStringLiteral("ppDBTextCampo"), kCampo, QStringLiteral("NOME_CAMPO"));
  campo(QStringLiteral("ppDBTextValorAnterior"), kAnterior, QStringLiteral("VALOR_ANTERIOR"));
  campo(QStringLiteral("ppDBTextValorNovo"), kNovo, QStringLiteral("VALOR_ATUAL"));
  ppDetailBand1->addMemo(QStringLiteral("ppDBMemoObservacao"), {kObservacaoLeft, 0.5, w - kObservacaoLeft, 4},
                         QStringLiteral("OBSERVACAO"));
  // Rows of sections 2 and 3 print no detail line; their text appears in their group footers
  // instead.
  somenteNaQuebra(ppDetailBand1, 1);

  // Each of the two single-row sections gets an 8 mm header holding the grey title and a 6 mm
  // footer holding the full-width OBSERVACAO memo, and both are limited to that section.
  const auto secao = [&](Group* g, int quebra, const QString& nome, const QString& texto) {
    Band* h = g->header(8);
    faixaCinza(h, QStringLiteral("ppLabel") + nome, texto);
    somenteNaQuebra(h, quebra);
    Band* f = g->footer(6);
    f->addMemo(QStringLiteral("ppDBMemo") + nome, {0, 1, w, 4}, QStringLiteral("OBSERVACAO"));
    somenteNaQuebra(f, quebra);
  };
  secao(ppGroup2, 2, QStringLiteral("Proposta"), tr("Observações Proposta"));
  secao(ppGroup3, 3, QStringLiteral("Fornecedor"), tr("Observações Fornecedor"));

  // --- page footer ------------------------------------------------------------------
  ppFooterBand1 = pageFooter(8);
  setBandName(ppFooterBand1, QStringLiteral("ppFooterBand1"));
  ppFooterBand1->addShape(QStringLiteral("ppLine2"), {0, 0.5, w, 0}, Shape::TopLine)->setAlignToBand(Qt::AlignJustify);
  // The footer's labels and system fields are collected here so that the loop at the end can make
  // every one of them size itself.
  QList<TextElement*> rodape;
  rodape << ppFooterBand1->addLabel(QStringLiteral("ppLabelSistema"), {0, 2, 80, 4.5},
                                    tr("Morva - Sistemas Corporativos - RB"));
  rodape << ppFooterBand1->addLabel(QStringLiteral("ppLabelEmissao"), {120, 2, 14, 4.5}, tr("Emissão:"));
  SystemData* emissao = ppFooterBand1->addSystemData(QStringLiteral("ppSystemVariableEmissao"), {134, 2, 35, 4.5},
                                                     SystemData::DateTime);
  emissao->setMask(QStringLiteral("dd/mm/yyyy hh:nn"));
  rodape << emissao;
  // The page label ends where the number begins (w - 20 + 9 = w - 11), and the right-aligned
  // number ends at the band's edge.
  rodape << ppFooterBand1->addLabel(QStringLiteral("ppLabelPagina"), {w - 20, 2, 9, 4.5}, tr("Pag.:"));
  SystemData* pagina = ppFooterBand1->addSystemData(QStringLiteral("ppSystemVariablePagina"), {w - 11, 2, 11, 4.5},
                                                    SystemData::PageNumber);
  pagina->setAlignment(Qt::AlignRight | Qt::AlignTop);
  rodape << pagina;
  for (TextElement* e : rodape) e->setAutoSize(true);

  // The logo is loaded when the report prints, not when it is built.
  beforePrint = [this](Report&) { carregaLogo(); };
}

// The constructor gives the title and supplier labels no text; this call sets both, so it belongs
// before printing.
void RelatorioObservacao::setCabecalho(const QString& processoCompra, const QString& fornecedor) {
  ppLabelTitulo->setText(tr("Observações e Histórico do Processo ") + processoCompra);
  ppLabelFornecedor->setText(tr("Fornecedor:") + QLatin1Char(' ') + fornecedor);
}

// A full-width bold label 6 mm high with the grey background, used as the heading strip of each
// section.
Label* RelatorioObservacao::faixaCinza(Band* band, const QString& nome, const QString& texto) {
  Label* l = band->addLabel(nome, {0, 0.5, bandWidth(), 6}, texto);
  l->setBold(true);
  l->setBackground(kCinza);
  l->setAlignToBand(Qt::AlignJustify);
  return l;
}

void RelatorioObservacao::carregaLogo() {
  if (m_logoLido) return;
  // The flag is set before the attempt, so a null logo or a thrown error is not retried on later
  // prints.
  m_logoLido = true;
  try {
    const QImage logo = morva::GetCompanyLogo();
    if (!logo.isNull()) ppImage1->setImage(logo);
  } catch (...) {
    // The report prints without a logo.
  }
}
