/*
 * Builds, as a tree of report elements on A4 in millimetres, the proposal form fed by the
 * `Q_Proposta` rows. Two groups break on the supplier code. The outer one carries the company and
 * supplier header and the supply-conditions footer, and the inner one carries the column heads. A
 * detail line per material may be followed by a notes band. A page header repeats the column heads
 * from the second page on, and a page footer closes every page. The `email` flag shortens the
 * heads to one line and names the report differently. The returned report belongs to `parent`, or
 * to the caller when it is null.
 */
#include "quotation/invitations/PropostaReport.h"

#include <QCoreApplication>

#include "boundary/shared/SharedRoutines.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"

namespace morva::quotation::convites {

namespace {

using report::Band;
using report::DataText;
using report::Label;
using report::Shape;
using report::SystemData;

// Millimetres per inch; every coordinate in this file is in millimetres.
constexpr double kPolegada = 25.4;
// Detail line: 0.3125 in without notes; the notes box 0.2815 in, growing.
constexpr double kLinhaSemObs = 0.3125 * kPolegada;
// 0.2815 in is 7.1501 mm; the notes band is 0.8 mm taller, 7.9501 mm.
constexpr double kCaixaObs = 0.2815 * kPolegada;
// The material line's height when notes follow: 5.6 mm against 7.9375 mm for a line without notes.
// The supplier boxes span 0.3 to 5.3 mm of it.
constexpr double kAlturaItem = 5.6;

// Columns of the material lines (left, width) in mm on A4 with 6.35 mm margins.
struct Coluna {
  const char* nome;
  double x, w;
};
// The columns are contiguous: each left edge is the previous left plus width (0+8=8, 8+74=82, ...
// 184+13.3=197.3). 197.3 mm is A4's 210 mm less two 6.35 mm margins.
constexpr Coluna kSeq{"Seq", 0, 8};
constexpr Coluna kProduto{"Produto", 8, 74};
constexpr Coluna kQtde{"Qtde", 82, 17};
constexpr Coluna kUnd{"Und", 99, 9};
constexpr Coluna kUnitario{"Unitario", 108, 18};
constexpr Coluna kImposto{"Imposto", 126, 14};
constexpr Coluna kTotal{"Total", 140, 18};
constexpr Coluna kMarca{"Marca", 158, 14};
constexpr Coluna kEntrega{"Entrega", 172, 12};
constexpr Coluna kInterno{"Interno", 184, 13.3};

// Every label is 4 mm high and bold at 8 points unless told otherwise.
Label* rotulo(Band* b, const QString& nome, double x, double y, double w, const QString& texto, bool negrito = true,
              double pontos = 8) {
  Label* l = b->addLabel(nome, QRectF(x, y, w, 4), texto);
  l->setBold(negrito);
  l->setFontSize(pontos);
  return l;
}

// The element is named "db" plus the field name, and the field's value is printed through the
// optional mask.
DataText* campo(Band* b, const QString& campo, double x, double y, double w, const QString& mascara = {},
                double pontos = 8) {
  DataText* d = b->addDataText(QStringLiteral("db") + campo, QRectF(x, y, w, 4), campo, mascara);
  d->setFontSize(pontos);
  return d;
}

// "Rótulo:" and its field on one line.
void par(Band* b, const QString& nome, const QString& texto, const QString& nomeCampo, double x, double y,
         double larguraRotulo, double larguraCampo, const QString& mascara = {}) {
  // The field starts right where the label's width ends.
  rotulo(b, QStringLiteral("lbl") + nome, x, y, larguraRotulo, texto);
  campo(b, nomeCampo, x + larguraRotulo, y, larguraCampo, mascara);
}

void cabecalhoEmpresa(report::Report& r, Band* b) {
  auto* logo = b->addImage(QStringLiteral("imgLogo"), QRectF(0, 0, 38, 20));
  logo->setCenter(true);
  // The logo is read once per run.
  r.beforePrint = [logo](report::Report&) { logo->setImage(GetCompanyLogo()); };
  // Created 4 mm high like every field, then made 6 mm high to fit its 11-point bold text.
  DataText* razao = campo(b, QStringLiteral("razao_social_empresa"), 42, 0, 110, {}, 11);
  razao->setBold(true);
  razao->setGeometry(QRectF(42, 0, 110, 6));
  par(b, QStringLiteral("Endereco"), QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Endereço:"),
      QStringLiteral("endereco_empresa"), 42, 6.5, 17, 93);
  par(b, QStringLiteral("Municipio"), QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Município:"),
      QStringLiteral("municipio_empresa"), 42, 10.5, 17, 93);
  par(b, QStringLiteral("FoneFax"), QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Fone/Fax:"),
      QStringLiteral("fone_fax_empresa"), 42, 14.5, 17, 93);
  par(b, QStringLiteral("CnpjIe"), QCoreApplication::translate("TF_CotacaoCompraDetalhe", "CNPJ / I.E:"),
      QStringLiteral("cnpj_ie_empresa"), 42, 18.5, 17, 93);
  // The process box's right edge, 153 + 44.3, meets the 197.3 mm printable width.
  b->addShape(QStringLiteral("shpProcesso"), QRectF(153, 0, 44.3, 14), Shape::Rectangle);
  Label* proc = rotulo(b, QStringLiteral("lblProcesso"), 154, 1, 42,
                       QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Processo Compra:"));
  proc->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  DataText* numero = campo(b, QStringLiteral("numero_processo"), 154, 6.5, 42, {}, 11);
  numero->setGeometry(QRectF(154, 6.5, 42, 6));
  numero->setBold(true);
  numero->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // The rule at 23.5 mm sits below the last company line, which ends at 18.5 + 4 = 22.5 mm.
  b->addShape(QStringLiteral("shpLinhaEmpresa"), QRectF(0, 23.5, 197.3, 0.5), Shape::HorizontalLine);
  rotulo(b, QStringLiteral("lblSolicitamos"), 0, 25, 197,
         QCoreApplication::translate("TF_CotacaoCompraDetalhe",
                                     "Solicitamos proposta para fornecimento de materiais abaixo relacionados."),
         true, 9);
  rotulo(b, QStringLiteral("lblDevolver"), 0, 29.5, 197,
         QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Obs: Devolver sua proposta neste mesmo impresso."),
         false, 8);

  // The supplier.
  const double y = 35;
  // The supplier box runs from 35 to 57 mm, inside the 58 mm header band it is given; its last
  // line ends at y + 21.
  auto* caixa = b->addShape(QStringLiteral("shpFornecedor"), QRectF(0, y, 197.3, 22), Shape::Rectangle);
  caixa->setFill(QColor(0xF2, 0xF2, 0xF2));
  par(b, QStringLiteral("Fornecedor"), QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Fornecedor:"),
      QStringLiteral("nome_fornecedor"), 2, y + 1, 20, 175);
  par(b, QStringLiteral("EnderecoFornecedor"), QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Endereço:"),
      QStringLiteral("endereco"), 2, y + 5, 20, 105);
  par(b, QStringLiteral("Cgc"), QCoreApplication::translate("TF_CotacaoCompraDetalhe", "CNPJ:"), QStringLiteral("cgc"),
      130, y + 5, 22, 43);
  par(b, QStringLiteral("Cidade"), QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Cidade:"),
      QStringLiteral("cidade"), 2, y + 9, 20, 105);
  par(b, QStringLiteral("Inscricao"), QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Inscr. Estadual:"),
      QStringLiteral("inscricao_estadual"), 130, y + 9, 22, 43);
  par(b, QStringLiteral("Vendedor"), QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Vendedor(a):"),
      QStringLiteral("nome_vendedor"), 2, y + 13, 20, 70);
  par(b, QStringLiteral("Fone"), QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Fone:"),
      QStringLiteral("fone"), 94, y + 13, 10, 30);
  par(b, QStringLiteral("Fax"), QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Fax:"), QStringLiteral("fax"),
      140, y + 13, 8, 30);
  par(b, QStringLiteral("EmailComprador"), QCoreApplication::translate("TF_CotacaoCompraDetalhe", "e-mail:"),
      QStringLiteral("e_mail_comprador"), 2, y + 17, 20, 105);
  par(b, QStringLiteral("DataEntrega"), QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Data Entrega:"),
      QStringLiteral("data_entrega"), 130, y + 17, 22, 43, QStringLiteral("dd/mm/yyyy"));
}

// The column heads: two lines on the printed form, one on the e-mailed one.
// `prefixo` tells the element names of a second copy apart.
void cabecalhoColunas(Band* b, bool email, const QString& prefixo = QStringLiteral("lbl")) {
  b->setBackgroundColor(QColor(0xDD, 0xDD, 0xDD));
  b->setFrame({true, true, false, false, 0.2, Qt::black});
  struct Titulo {
    const Coluna& c;
    const char* cima;   // printed form only
    const char* baixo;  // both
    bool direita;
  };
// `TX` only marks the texts for translation extraction; they are translated when printed, with the
// same context.
#define TX(texto) QT_TRANSLATE_NOOP("TF_CotacaoCompraDetalhe", texto)
  const Titulo titulos[] = {
      {kSeq, nullptr, TX("SEQ"), false},
      {kProduto, nullptr, TX("PRODUTO"), false},
      {kQtde, nullptr, TX("QTDE"), true},
      {kUnd, nullptr, TX("UND"), false},
      {kUnitario, TX("VALOR"), TX("UNITÁRIO"), false},
      {kImposto, nullptr, TX("IMPOSTO"), false},
      {kTotal, TX("VALOR"), TX("TOTAL"), false},
      {kMarca, nullptr, TX("MARCA"), false},
      {kEntrega, TX("PRAZO"), TX("ENTREGA"), false},
      {kInterno, TX("CÓDIGO"), TX("INTERNO"), false},
  };
#undef TX
  for (const Titulo& t : titulos) {
    const Qt::Alignment a = (t.direita ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignTop;
    // The upper line appears only on the printed form. The lower line sits at 4 mm there and at 1
    // mm by e-mail, so it ends at 8 mm or 5 mm, inside the 8.5 mm or 6 mm band.
    if (t.cima && !email) {
      // Names are the prefix, the column and "Cima" for the upper line, and the prefix and column
      // for the lower. The page-header copy with "lblPg" therefore never repeats a group-header
      // name.
      Label* l = rotulo(b, QStringLiteral("%1%2Cima").arg(prefixo, QLatin1String(t.c.nome)), t.c.x, 0.5, t.c.w,
                        QCoreApplication::translate("TF_CotacaoCompraDetalhe", t.cima), true, 7);
      l->setAlignment(a);
    }
    Label* l = rotulo(b, prefixo + QLatin1String(t.c.nome), t.c.x, email ? 1 : 4, t.c.w,
                      QCoreApplication::translate("TF_CotacaoCompraDetalhe", t.baixo), true, 7);
    l->setAlignment(a);
  }
}

void linhaMaterial(report::Report& r, Band* d) {
  // The sequence column prints the detail's running number, not a data field.
  auto* seq = d->addSystemData(QStringLiteral("sysSeq"), QRectF(kSeq.x, 0.8, kSeq.w, 4), SystemData::DetailNumber);
  seq->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  DataText* produto = campo(d, QStringLiteral("nome_produto"), kProduto.x, 0.8, kProduto.w);
  produto->setGrows(true);
  DataText* qtde = campo(d, QStringLiteral("quantidade_compra"), kQtde.x, 0.8, kQtde.w, QStringLiteral(",0.00"));
  qtde->setAlignment(Qt::AlignRight | Qt::AlignTop);
  DataText* und = campo(d, QStringLiteral("unidade_compra"), kUnd.x, 0.8, kUnd.w);
  und->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // The supplier's boxes: empty fields (they head the spreadsheet's columns).
  const std::pair<const Coluna*, const char*> caixas[] = {{&kUnitario, "valor_unitario"},
                                                          {&kImposto, "valor_imposto"},
                                                          {&kTotal, "valor_total"},
                                                          {&kMarca, "marca"},
                                                          {&kEntrega, "prazo_entrega"}};
  // Each box and its empty field are inset 0.5 mm on both sides, e.g. the unit-value column at 108
  // mm, 18 wide, gets 108.5 mm, 17 wide.
  for (const auto& [c, nomeCampo] : caixas) {
    d->addShape(QStringLiteral("shp%1").arg(QLatin1String(c->nome)),
                QRectF(c->x + 0.5, 0.3, c->w - 1, kAlturaItem - 0.6), Shape::Rectangle);
    campo(d, QLatin1String(nomeCampo), c->x + 0.5, 0.8, c->w - 1);
  }
  DataText* interno = campo(d, QStringLiteral("codigo_material"), kInterno.x, 0.8, kInterno.w, QStringLiteral("0"));
  interno->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  // Stretched to the band's height, so the rule follows whichever height `beforePrint` sets for
  // the row.
  d->addShape(QStringLiteral("shpLinhaItem"), QRectF(0, 0, 197.3, 0.2), Shape::BottomLine)
      ->setStretchToBandHeight(true);
  // The requests' notes under the line, in a band of their own that prints
  // only when there are notes (the line alone is 0.3125 in high).
  Band* notas = d->addChildBand(QStringLiteral("bndObservacao"), kCaixaObs + 0.8);
  rotulo(notas, QStringLiteral("lblObservacao"), kProduto.x, 0.4, 20,
         QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Observação:"), true, 7);
  DataText* obs =
      notas->addMemo(QStringLiteral("dbObservacao"), QRectF(kProduto.x + 20, 0, 197.3 - kProduto.x - 20, kCaixaObs),
                     QStringLiteral("observacao"));
  obs->setFontSize(7);
  obs->setFrameWidth(0.2);
  obs->setPadding(1.2);
  obs->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  notas->addShape(QStringLiteral("shpLinhaObservacao"), QRectF(0, 0, 197.3, 0.2), Shape::BottomLine)
      ->setStretchToBandHeight(true);
  // Reads the report data set's current row; a notes text of only spaces counts as none.
  const auto temNotas = [&r] {
    return !r.dataSet()->fieldByName(QStringLiteral("observacao")).asString().trimmed().isEmpty();
  };
  // A row with notes shrinks to 5.6 mm and the notes band follows it; a row without notes keeps
  // 7.9375 mm and the notes band is skipped. Both decisions read the same row.
  d->beforePrint = [temNotas](Band& b, bool&) { b.setHeight(temNotas() ? kAlturaItem : kLinhaSemObs); };
  notas->beforePrint = [temNotas](Band&, bool& imprime) { imprime = temNotas(); };
}

// The footer's last line, the delivery registration, ends at 12 + 39.5 + 4 = 55.5 mm, inside the
// 56 mm band.
void rodapeFornecedor(Band* b) {
  par(b, QStringLiteral("LocalEntregaProcesso"),
      QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Local de Entrega:"), QStringLiteral("descricao_local"), 0,
      2, 27, 170);
  rotulo(b, QStringLiteral("lblObs"), 0, 6.5, 27, QCoreApplication::translate("TF_CotacaoCompraDetalhe", "OBS:"));
  DataText* desc =
      b->addMemo(QStringLiteral("dbDescricaoProcesso"), QRectF(27, 6.5, 170, 4), QStringLiteral("descricao_processo"));
  desc->setFontSize(8);
  const double y = 12;
  b->addShape(QStringLiteral("shpCondicoes"), QRectF(0, y, 197.3, 33), Shape::Rectangle);
  rotulo(b, QStringLiteral("lblCondicoes"), 2, y + 1, 100,
         QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Condições de Fornecimentos:"), true, 9);
  rotulo(b, QStringLiteral("lblPagamento"), 2, y + 7, 90,
         QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Pagamento:"));
  rotulo(b, QStringLiteral("lblFretePorConta"), 2, y + 12, 120,
         QCoreApplication::translate("TF_CotacaoCompraDetalhe",
                                     "Frete por Conta:      (  ) Emitente    (  ) Destinatário    (  ) A Retirar"));
  rotulo(b, QStringLiteral("lblEntregaLocal"), 2, y + 17, 90,
         QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Entrega Local:"));
  rotulo(b, QStringLiteral("lblFrete"), 2, y + 22, 90,
         QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Frete:"));
  rotulo(b, QStringLiteral("lblLocalEntrega"), 2, y + 27, 90,
         QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Local de Entrega:"));
  rotulo(b, QStringLiteral("lblValorTotal"), 125, y + 7, 70,
         QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Valor Total:"));
  rotulo(b, QStringLiteral("lblPrazoEntrega"), 125, y + 12, 70,
         QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Prazo Entrega:"));
  // Blanks after "Pagamento:", "Entrega Local:", "Frete:" and "Local de Entrega:".
  for (int i : {0, 2, 3, 4}) {
    // Each blank sits 3.5 mm below its label, at y + 10.5 + 5i: 22.5 mm for "Pagamento:" (i = 0),
    // then 32.5, 37.5 and 42.5 mm. i = 1 is skipped because the freight line holds its own tick
    // boxes.
    b->addShape(QStringLiteral("shpBranco%1").arg(i), QRectF(30, y + 10.5 + 5 * i, 90, 0.5), Shape::HorizontalLine)
        ->setLineColor(QColor(0x88, 0x88, 0x88));
  }
  // The blanks for total value and delivery term start at 148 mm, after their labels at 125 mm.
  b->addShape(QStringLiteral("shpValorTotal"), QRectF(148, y + 10.5, 46, 0.5), Shape::HorizontalLine);
  b->addShape(QStringLiteral("shpPrazoEntrega"), QRectF(148, y + 15.5, 46, 0.5), Shape::HorizontalLine);
  campo(b, QStringLiteral("endereco_entrega"), 0, y + 35, 197);
  campo(b, QStringLiteral("inscricao_entrega"), 0, y + 39.5, 197);
}

void rodapePagina(Band* b) {
  b->addShape(QStringLiteral("shpRodape"), QRectF(0, 0, 197.3, 0.5), Shape::TopLine);
  rotulo(b, QStringLiteral("lblMorva"), 0, 1.5, 70,
         QCoreApplication::translate("TF_CotacaoCompraDetalhe", "MORVA - Sistemas Corporativos"), false, 7);
  auto* emissao = b->addSystemData(QStringLiteral("sysEmissao"), QRectF(70, 1.5, 60, 4), SystemData::DateTime,
                                   QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Emissão:") + u' ');
  // The emission date and time go through the mask; the translated "Emissão:" text precedes them.
  emissao->setMask(QStringLiteral("dd/mm/yyyy h:nn"));
  emissao->setFontSize(7);
  emissao->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  auto* pagina =
      b->addSystemData(QStringLiteral("sysPagina"), QRectF(150, 1.5, 47.3, 4), SystemData::PageNumberOfCount);
  pagina->setFontSize(7);
  pagina->setAlignment(Qt::AlignRight | Qt::AlignTop);
}

}  // namespace

// Each call builds a new report on the given data set; the data set must stay alive while the
// report prints.
report::Report* criaRelatorioProposta(db::Query* proposta, bool email, QObject* parent) {
  auto* r = new report::Report(parent);
  r->setObjectName(email ? QStringLiteral("ppReportMail") : QStringLiteral("ppReport1"));
  r->setTitle(QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Proposta Compra"));
  r->setPageSize(QPageSize::A4);
  r->setMargins(6.35);
  r->setDataSet(proposta);
  // The company and the supplier; then, in a group of its own breaking with
  // it, the column heads (the spreadsheet takes its captions from there).
  report::Group* fornecedor = r->addGroup(QStringLiteral("grpFornecedor"), QStringLiteral("codigo_fornecedor"));
  cabecalhoEmpresa(*r, fornecedor->header(58));
  rodapeFornecedor(fornecedor->footer(56));
  // The second group breaks on the same field as the first, so its column heads follow the company
  // and supplier block each time the supplier changes.
  report::Group* colunas = r->addGroup(QStringLiteral("grpColunas"), QStringLiteral("codigo_fornecedor"));
  cabecalhoColunas(colunas->header(email ? 6 : 8.5), email);
  // The detail starts at the height for a line without notes; `beforePrint` sets the real height
  // for each row.
  linhaMaterial(*r, r->detail(kLinhaSemObs));
  // The heads again at the top of every further page of a long form.
  Band* continuacao = r->pageHeader(email ? 6 : 8.5);
  cabecalhoColunas(continuacao, email, QStringLiteral("lblPg"));
  // The first page already has the heads from the group header, so this copy prints only from page
  // 2 on.
  continuacao->beforePrint = [r](Band&, bool& imprime) { imprime = r->pageNumber() > 1; };
  // The 7 mm page footer holds the footer rule, the emission stamp and the page count.
  rodapePagina(r->pageFooter(7));
  return r;
}

}  // namespace morva::quotation::convites
