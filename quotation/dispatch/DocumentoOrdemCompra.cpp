/*
 * Builds the purchase-order report in code and fills it, one order per section, from Q_Relatorio
 * and four side queries that band handlers reopen while the report prints. The constructor creates
 * the queries, sets up the page and calls monta, which adds the order group (header, instalment
 * sub-detail, delivery and column-heading children), the item detail with its request sub-detail,
 * the group footer with totals and supply conditions, and the page footer. Handler state lives in
 * members: the report handler reads configuration once per generation, the group header resets the
 * item counter, and the item handler caches the process's requests by year and number. abre binds
 * and opens the data, after which the report can be printed or exported.
 */
#include "quotation/dispatch/DocumentoOrdemCompra.h"

#include <QCoreApplication>

#include "boundary/shared/SessionQuery.h"
#include "boundary/shared/SharedRoutines.h"
#include "platform/db/Bind.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include "quotation/dispatch/EnvioSql.h"
#include "quotation/dispatch/RegrasEnvio.h"

namespace morva::quotation::envio {

using report::Band;
using report::DataText;
using report::Label;

namespace {

// Height in millimetres of one text row; labels and fields use it as their height, and most
// vertical steps are multiples of it, e.g. 2 * kLinha = 8.4 for a two-row band.
constexpr double kLinha = 4.2;     // one line of 8 pt text
// Display masks with a positive and a negative section split by ';': two decimals for amounts,
// five for unit prices.
constexpr char kMascaraValor[] = "#,0.00;-#,0.00";
constexpr char kMascaraUnitario[] = "#,0.00000;-#,0.00000";
// Company country code for which the report handler turns the item requests off; the value is only
// compared, never shown.
constexpr double kPaisSemSolicitacoes = 5860;

// Adds a one-row label at (x, y) with width w; it is bold unless negrito is false, since most
// labels here are captions.
Label* rotulo(Band* b, const QString& nome, double x, double y, double w, const QString& texto, bool negrito = true) {
  Label* l = b->addLabel(nome, QRectF(x, y, w, kLinha), texto);
  l->setBold(negrito);
  return l;
}

// Adds a one-row field bound to column `field`, with an optional display mask; top alignment is
// always added so that fields line up with their captions.
DataText* campo(Band* b, const QString& nome, double x, double y, double w, const QString& field,
                const QString& mascara = {}, Qt::Alignment a = Qt::AlignLeft) {
  DataText* t = b->addDataText(nome, QRectF(x, y, w, kLinha), field, mascara);
  t->setAlignment(a | Qt::AlignTop);
  return t;
}

// Text of a named column in the query's current row, used where a handler builds a label's text
// itself.
QString texto(db::Query* q, const char* field) { return q->fieldByName(QLatin1String(field)).asString(); }

}  // namespace

// Keeps only the digits of valor and lays them over the first ';' section of the mask: each
// placeholder takes the next digit and every other character is copied. It stops at the first mask
// character reached once the digits run out, so no literal trails. Example: "12345678000190" under
// "00.000.000/0000-00;0;" gives "12.345.678/0001-90", while "123" gives "12.3". An empty mask
// section, or a value without digits, returns valor unchanged, with its non-digits still in it.
QString aplicaMascara(const QString& valor, const QString& mascara) {
  QString digitos;
  for (QChar c : valor)
    if (c.isDigit()) digitos += c;
  const QString m = mascara.section(QLatin1Char(';'), 0, 0);
  if (m.isEmpty() || digitos.isEmpty()) return valor;
  QString out;
  int d = 0;
  for (QChar c : m) {
    if (d >= digitos.size()) break;
    if (c == u'0' || c == u'9' || c == u'#')
      out += digitos[d++];
    else
      out += c;
  }
  if (d < digitos.size()) out += digitos.mid(d);  // more digits than the mask holds: none is lost
  return out;
}

DocumentoOrdemCompra::DocumentoOrdemCompra(QObject* parent) : QObject(parent) {
  Q_Relatorio = sessionQuery(this, sqlRelatorio(), QStringLiteral("Q_Relatorio"));
  Q_Parcelas = sessionQuery(this, sqlParcelas(), QStringLiteral("Q_Parcelas"));
  Q_SolicitacoesProcesso = sessionQuery(this, sqlSolicitacoesProcesso(), QStringLiteral("Q_SolicitacoesProcesso"));
  // Q_Solicitacoes has no SQL of its own; the item handler opens it over selected rows of
  // Q_SolicitacoesProcesso.
  Q_Solicitacoes = new db::Query(this);
  Q_Solicitacoes->setObjectName(QStringLiteral("Q_Solicitacoes"));
  Q_Condicoes = sessionQuery(this, sqlCondicoesFornecimento(), QStringLiteral("Q_Condicoes"));
  ppReport = new report::Report(this);
  ppReport->setObjectName(QStringLiteral("ppReport"));
  ppReport->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
  ppReport->setPageSize(QPageSize::A4);
  ppReport->setMargins(6.35);
  ppReport->setTitle(tr("Ordem de Compra"));
  // Q_Relatorio drives the detail band, which prints one row per approved item, and the group
  // breaks on its ordem_compra column.
  ppReport->setDataSet(Q_Relatorio);
  // Runs last because the bands bind to ppReport and to the queries created above.
  monta();
}

void DocumentoOrdemCompra::abre(const QVariant& ano, const QVariant& numero, int chave) {
  Q_Relatorio->close();
  db::bindValues(*Q_Relatorio, {{QStringLiteral("ano"), ano.toDouble()},
                                {QStringLiteral("numero"), numero.toDouble()},
                                {QStringLiteral("chave"), chave}});
  Q_Relatorio->open();
}

// The value is only stored here; the header and instalment handlers read it at print time, so it
// must be set before the report is generated.
void DocumentoOrdemCompra::defineColunaParcelas(bool dataVencimento) { m_dataVencimento = dataVencimento; }

// Collapses consecutive rows with the same (year, number) into one entry, so each order appears
// once as long as Q_Relatorio is sorted by order, which its SQL does. Example: rows (A,10),
// (A,10), (A,11) give [(A,10), (A,11)]. A query that is not open gives an empty list.
QList<QPair<QVariant, QVariant>> DocumentoOrdemCompra::ordens() const {
  QList<QPair<QVariant, QVariant>> lista;
  if (!Q_Relatorio->isActive()) return lista;
  const int ano = Q_Relatorio->fieldByName(QStringLiteral("ano_ordem_compra")).index();
  const int numero = Q_Relatorio->fieldByName(QStringLiteral("numero_ordem_compra")).index();
  for (int r = 0; r < Q_Relatorio->recordCount(); ++r) {
    const QPair<QVariant, QVariant> o{Q_Relatorio->value(r, ano), Q_Relatorio->value(r, numero)};
    if (lista.isEmpty() || lista.last() != o) lista.append(o);
  }
  return lista;
}

// Order matters: montaCabecalho creates the order group that montaRodape later takes with
// groups().front().
void DocumentoOrdemCompra::monta() {
  // Runs at the start of each generation; closing Q_SolicitacoesProcesso and clearing the cached
  // process key forces the first item to read its process's requests again.
  ppReport->beforePrint = [this](report::Report&) {
    // Configuration read once per generation.
    m_mascaraCnpj = GetConfig(QStringLiteral("mascara_cnpj")).toString();
    m_planoContas = GetConfig(QStringLiteral("plano_contas_unificado"));
    // Requests are shown unless the company's country code equals kPaisSemSolicitacoes.
    m_mostraSolicitacoes = GetConfig(QStringLiteral("codigo_pais_empresa")).toDouble() != kPaisSemSolicitacoes;
    Q_SolicitacoesProcesso->close();
    m_anoProcesso = m_numeroProcesso = QVariant();
  };
  montaCabecalho();
  montaItens();
  montaRodape();

  // Page footer 8 mm tall: a rule, then the product caption, "page X of Y" centred, and the
  // emission date and time on the right.
  Band* pe = ppReport->pageFooter(8);
  pe->addShape(QStringLiteral("linhaRodape"), QRectF(0, 0.5, ppReport->bandWidth(), 0.4),
               report::Shape::TopLine);
  rotulo(pe, QStringLiteral("lblMorva"), 0, 1.5, 70, tr("MORVA - Sistemas Corporativos"), false);
  auto* pagina = pe->addSystemData(QStringLiteral("sdPagina"), QRectF(75, 1.5, 45, kLinha),
                                   report::SystemData::PageNumberOfCount, tr("Página: "));
  pagina->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  rotulo(pe, QStringLiteral("lblEmissaoRodape"), 135, 1.5, 16, tr("Emissão:"), false);
  pe->addSystemData(QStringLiteral("sdEmissao"), QRectF(151, 1.5, 46, kLinha), report::SystemData::DateTime)
      ->setMask(QStringLiteral("dd/mm/yyyy hh:nn"));
}

// The group breaks on ordem_compra and forces a new page, so each order starts on a page of its
// own.
void DocumentoOrdemCompra::montaCabecalho() {
  report::Group* g = ppReport->addGroup(QStringLiteral("ORDEM_COMPRA"), QStringLiteral("ordem_compra"));
  g->setForceNewPage(true);
  // 54 is the y of the instalment headings, so 54 + 4.2 + 0.5 = 58.7 leaves that row plus a small
  // gap; the instalment values print in the sub-detail below.
  Band* h = g->header(54 + kLinha + 0.5);  // ends under the instalment headings
  // Printable band width; the right-hand box, the rules and the memos stretch to it.
  const double W = ppReport->bandWidth();

  auto* logo = h->addImage(QStringLiteral("imgLogo"), QRectF(0, 0, 38, 18));
  rotulo(h, QStringLiteral("lblFaturar"), 40, 0, 22, tr("Faturar para:"));
  campo(h, QStringLiteral("dbEmpresa"), 62, 0, 78, QStringLiteral("empresa"))->setBold(true);
  rotulo(h, QStringLiteral("lblEndereco"), 40, 4.5, 22, tr("Endereço:"));
  campo(h, QStringLiteral("dbEmpEndereco"), 62, 4.5, 78, QStringLiteral("emp_endereco"));
  rotulo(h, QStringLiteral("lblMunicipio"), 40, 9, 22, tr("Município:"));
  campo(h, QStringLiteral("dbEmpMunicipio"), 62, 9, 78, QStringLiteral("emp_municipio"));
  rotulo(h, QStringLiteral("lblFoneFax"), 40, 13.5, 22, tr("Fone/Fax:"));
  campo(h, QStringLiteral("dbEmpFoneFax"), 62, 13.5, 78, QStringLiteral("emp_fone_fax"));
  rotulo(h, QStringLiteral("lblCnpjIe"), 40, 18, 22, tr("CNPJ / I.E."));
  // The company CNPJ / I.E. text, like the supplier's CNPJ and I.E. below, is set by the header
  // handler through aplicaMascara instead of being bound to a field.
  Label* cnpjEmpresa = rotulo(h, QStringLiteral("lblEmpCnpjIe"), 62, 18, 78, {}, false);

  auto* caixa = h->addShape(QStringLiteral("boxOrdem"), QRectF(142, 0, W - 142, 22), report::Shape::Rectangle);
  caixa->setFill(QColor(0xEE, 0xEE, 0xEE));
  Label* titulo = rotulo(h, QStringLiteral("lblOrdemCompra"), 143, 1, W - 144, tr("Ordem de Compra Nº"));
  titulo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  titulo->setFontSize(10);
  DataText* numero = campo(h, QStringLiteral("dbOrdemCompra"), 143, 6, W - 144, QStringLiteral("ordem_compra"), {},
                           Qt::AlignHCenter);
  numero->setBold(true);
  numero->setFontSize(14);
  // Height 7 fits the 14 pt order number, which is taller than one kLinha row.
  numero->setHeight(7);
  rotulo(h, QStringLiteral("lblEmissao"), 148, 15, 16, tr("Emissão:"));
  campo(h, QStringLiteral("dbEmissao"), 164, 15, 30, QStringLiteral("data_emissao"), QStringLiteral("dd/mm/yyyy"));

  h->addShape(QStringLiteral("linha1"), QRectF(0, 23.5, W, 0.5), report::Shape::TopLine);
  rotulo(h, QStringLiteral("lblFornecedor"), 0, 25, 22, tr("Fornecedor:"));
  campo(h, QStringLiteral("dbFornecedor"), 22, 25, 120, QStringLiteral("fornecedor"))->setBold(true);
  rotulo(h, QStringLiteral("lblForEndereco"), 0, 29.5, 22, tr("Endereço:"));
  campo(h, QStringLiteral("dbForEndereco"), 22, 29.5, 98, QStringLiteral("for_endereco"));
  rotulo(h, QStringLiteral("lblForCnpj"), 122, 29.5, 12, tr("CNPJ:"));
  Label* cnpjFornecedor = rotulo(h, QStringLiteral("lblForCnpjValor"), 134, 29.5, 60, {}, false);
  rotulo(h, QStringLiteral("lblForCidade"), 0, 34, 22, tr("Cidade:"));
  campo(h, QStringLiteral("dbForCidade"), 22, 34, 60, QStringLiteral("for_cidade"));
  rotulo(h, QStringLiteral("lblForCep"), 84, 34, 10, tr("Cep:"));
  campo(h, QStringLiteral("dbForCep"), 94, 34, 26, QStringLiteral("for_cep"));
  rotulo(h, QStringLiteral("lblForIe"), 122, 34, 12, tr("I.E.:"));
  Label* ieFornecedor = rotulo(h, QStringLiteral("lblForIeValor"), 134, 34, 60, {}, false);
  rotulo(h, QStringLiteral("lblVendedor"), 0, 38.5, 22, tr("Vendedor(a):"));
  campo(h, QStringLiteral("dbVendedor"), 22, 38.5, 60, QStringLiteral("nome_vendedor"));
  rotulo(h, QStringLiteral("lblForFone"), 84, 38.5, 10, tr("Fone:"));
  campo(h, QStringLiteral("dbForFone"), 94, 38.5, 26, QStringLiteral("for_fone"));
  rotulo(h, QStringLiteral("lblForFax"), 122, 38.5, 12, tr("Fax:"));
  campo(h, QStringLiteral("dbForFax"), 134, 38.5, 40, QStringLiteral("for_fax"));
  rotulo(h, QStringLiteral("lblForEmail"), 0, 43, 22, tr("E-Mail:"));
  campo(h, QStringLiteral("dbForEmail"), 22, 43, 120, QStringLiteral("e_mail_fornecedor"));

  h->addShape(QStringLiteral("linha2"), QRectF(0, 48, W, 0.5), report::Shape::TopLine);
  rotulo(h, QStringLiteral("lblFrete"), 0, 49.5, 12, tr("Frete:"));
  campo(h, QStringLiteral("dbFrete"), 12, 49.5, 22, QStringLiteral("tipo_frete"));
  rotulo(h, QStringLiteral("lblPrazo"), 36, 49.5, 30, tr("Prazo de Entrega:"));
  campo(h, QStringLiteral("dbPrevisao"), 66, 49.5, 60, QStringLiteral("previsao"));
  rotulo(h, QStringLiteral("lblMoeda"), 130, 49.5, 13, tr("Moeda:"));
  campo(h, QStringLiteral("dbMoeda"), 143, 49.5, 54, QStringLiteral("descricao_moeda"));
  rotulo(h, QStringLiteral("lblCondicao"), 0, 54, 42, tr("Condições de Pagamento:"));
  DataText* condicao = campo(h, QStringLiteral("dbCondicao"), 42, 54, 80, QStringLiteral("condicao_pagamento"));
  condicao->setWordWrap(true);
  // Two wrapping rows: the SQL cuts the payment condition to 400 characters.
  condicao->setHeight(2 * kLinha);
  // Its caption is set for each order from m_dataVencimento.
  Label* colunaParcela = rotulo(h, QStringLiteral("lblColunaParcela"), 130, 54, 32, {});
  rotulo(h, QStringLiteral("lblValorParcela"), 164, 54, 33, tr("Valor Parcela"))->setAlignment(Qt::AlignRight);

  // Runs before each order's header; resetting m_sequencia makes the items of every order count
  // from 1, and [=, this] copies the element pointers into the handler.
  h->beforePrint = [=, this](Band&, bool&) {
    m_sequencia = 0;
    // The tag marks the logo as attempted and is set before the load, so the logo is fetched at
    // most once and a failed fetch is not retried; any std::exception leaves the image empty and
    // the document prints without it.
    if (logo->tag() == 0) {
      logo->setTag(1);
      try {
        logo->setImage(GetCompanyLogo());
      } catch (const std::exception&) {
      }
    }
    cnpjEmpresa->setText(aplicaMascara(texto(Q_Relatorio, "emp_cnpj"), m_mascaraCnpj) + QStringLiteral(" / ") +
                         texto(Q_Relatorio, "emp_ie"));
    // The SQL has already stripped '.', '/' and '-' from the numbers, so aplicaMascara receives
    // digits and puts the punctuation back from the configured mask.
    cnpjFornecedor->setText(aplicaMascara(texto(Q_Relatorio, "for_cgc"), m_mascaraCnpj));
    ieFornecedor->setText(aplicaMascara(texto(Q_Relatorio, "for_inscricao_estadual"), QStringLiteral("000.000.000.000;0;")));
    colunaParcela->setText(m_dataVencimento ? tr("Data Vencimento") : tr("Dias Vencimento"));
    // Instalments are keyed by process and supplier rather than by order, so they are rebound from
    // the current order row each time a header prints.
    Q_Parcelas->close();
    db::bindValues(*Q_Parcelas, {{QStringLiteral("ano_processo"), Q_Relatorio->fieldByName(QStringLiteral("ano_processo")).value()},
                                 {QStringLiteral("numero_processo"), Q_Relatorio->fieldByName(QStringLiteral("numero_processo")).value()},
                                 {QStringLiteral("codigo_fornecedor"), Q_Relatorio->fieldByName(QStringLiteral("codigo_fornecedor")).value()}});
    Q_Parcelas->open();
  };

  // The instalments, right of the payment condition.
  report::SubDetail* parcelas = h->addSubDetail(QStringLiteral("sdParcelas"), Q_Parcelas);
  // When there are no instalments the area stays blank instead of printing an empty band.
  parcelas->setPrintIfEmpty(false);
  Band* p = parcelas->detail(kLinha);
  DataText* vencimento = campo(p, QStringLiteral("dbVencimento"), 130, 0, 32, QStringLiteral("data_vencimento"),
                               QStringLiteral("dd/mm/yyyy"));
  campo(p, QStringLiteral("dbValorParcela"), 164, 0, 33, QStringLiteral("valor_parcela"), QString::fromLatin1(kMascaraValor),
        Qt::AlignRight);
  // Each instalment row shows either the due date with a date mask or the days column with no
  // mask, matching the caption the header handler chose.
  p->beforePrint = [this, vencimento](Band&, bool&) {
    vencimento->setFieldName(m_dataVencimento ? QStringLiteral("data_vencimento") : QStringLiteral("dias"));
    vencimento->setMask(m_dataVencimento ? QStringLiteral("dd/mm/yyyy") : QString());
  };

  // Delivery, then the item headings.
  Band* entrega = h->addChildBand(QStringLiteral("cbEntrega"), 24);
  entrega->addShape(QStringLiteral("linha3"), QRectF(0, 1, W, 0.5), report::Shape::TopLine);
  // Delivery block: a 24 mm child of the header, printed once per order under the instalments.
  rotulo(entrega, QStringLiteral("lblProcesso"), 0, 2, 36, tr("Processo de Compra:"));
  campo(entrega, QStringLiteral("dbProcesso"), 36, 2, 40, QStringLiteral("processo"));
  rotulo(entrega, QStringLiteral("lblLocal"), 80, 2, 26, tr("Local Entrega:"));
  campo(entrega, QStringLiteral("dbLocal"), 106, 2, 91, QStringLiteral("descricao_local"));
  rotulo(entrega, QStringLiteral("lblEndEntrega"), 0, 6.5, 36, tr("Endereço Entrega:"));
  campo(entrega, QStringLiteral("dbEndEntrega"), 36, 6.5, 70, QStringLiteral("endereco_entrega"));
  rotulo(entrega, QStringLiteral("lblBairroEntrega"), 108, 6.5, 28, tr("Bairro Entrega:"));
  campo(entrega, QStringLiteral("dbBairroEntrega"), 136, 6.5, 61, QStringLiteral("bairro_entrega"));
  rotulo(entrega, QStringLiteral("lblMunEntrega"), 0, 11, 36, tr("Município Entrega:"));
  campo(entrega, QStringLiteral("dbMunEntrega"), 36, 11, 50, QStringLiteral("cidade_entrega"));
  rotulo(entrega, QStringLiteral("lblUfEntrega"), 88, 11, 28, tr("Estado Entrega:"));
  campo(entrega, QStringLiteral("dbUfEntrega"), 116, 11, 12, QStringLiteral("uf_entrega"));
  rotulo(entrega, QStringLiteral("lblCepEntrega"), 136, 11, 24, tr("Cep Entrega:"));
  campo(entrega, QStringLiteral("dbCepEntrega"), 160, 11, 37, QStringLiteral("cep_entrega"));
  rotulo(entrega, QStringLiteral("lblObservacao"), 0, 15.5, 36, tr("Observação:"));
  DataText* obs = entrega->addMemo(QStringLiteral("dbObservacao"), QRectF(36, 15.5, W - 36, kLinha),
                                   QStringLiteral("observacao"));
  Q_UNUSED(obs);

  // Grey heading row; each column's x and width must match the item fields in montaItens, e.g.
  // QTDE at 8 with width 16, like dbQtde.
  Band* titulos = entrega->addChildBand(QStringLiteral("cbTitulosItens"), 5.5);
  titulos->setBackgroundColor(QColor(0xDD, 0xDD, 0xDD));
  struct Coluna {
    const char* nome;
    double x, w;
    const char* texto;
    Qt::Alignment a;
  };
  static const Coluna colunas[] = {
      {"lblSeq", 0, 8, "SEQ.", Qt::AlignLeft},           {"lblQtde", 8, 16, "QTDE", Qt::AlignRight},
      {"lblUnd", 25, 8, "UND", Qt::AlignLeft},           {"lblCodigo", 33, 17, "COD. INTERNO", Qt::AlignLeft},
      {"lblProduto", 50, 58, "PRODUTO", Qt::AlignLeft},  {"lblMarca", 108, 18, "MARCA", Qt::AlignLeft},
      {"lblUnitario", 126, 21, "VALOR UNITÁRIO", Qt::AlignRight}, {"lblIpi", 147, 9, "IPI", Qt::AlignRight},
      {"lblIcms", 156, 10, "ICMS", Qt::AlignRight},      {"lblSt", 166, 12, "ST", Qt::AlignRight},
      {"lblTotal", 178, 19.3, "TOTAL", Qt::AlignRight},
  };
  for (const Coluna& c : colunas) {
    Label* l = rotulo(titulos, QString::fromLatin1(c.nome), c.x, 0.7, c.w, tr(c.texto));
    l->setFontSize(7);
    l->setAlignment(c.a | Qt::AlignTop);
  }
}

void DocumentoOrdemCompra::montaItens() {
  // One detail band per Q_Relatorio row, 4.8 mm tall (one row plus 0.6); the product name may grow
  // to take more rows.
  Band* d = ppReport->detail(kLinha + 0.6);
  Label* seq = rotulo(d, QStringLiteral("lblSeqItem"), 0, 0.3, 8, {}, false);
  campo(d, QStringLiteral("dbQtde"), 8, 0.3, 16, QStringLiteral("quantidade"), QStringLiteral("#,0.##"), Qt::AlignRight);
  campo(d, QStringLiteral("dbUnd"), 25, 0.3, 8, QStringLiteral("unidade_medida"));
  campo(d, QStringLiteral("dbCodigo"), 33, 0.3, 17, QStringLiteral("codigo_material"), QStringLiteral("0"));
  DataText* produto = campo(d, QStringLiteral("dbProduto"), 50, 0.3, 58, QStringLiteral("material"));
  produto->setGrows(true);
  campo(d, QStringLiteral("dbMarca"), 108, 0.3, 18, QStringLiteral("marca"));
  campo(d, QStringLiteral("dbUnitario"), 126, 0.3, 21, QStringLiteral("valor_unitario"),
        QString::fromLatin1(kMascaraUnitario), Qt::AlignRight);
  campo(d, QStringLiteral("dbIpi"), 147, 0.3, 9, QStringLiteral("percentual_ipi"), QStringLiteral("#,0.##"), Qt::AlignRight);
  campo(d, QStringLiteral("dbIcms"), 156, 0.3, 10, QStringLiteral("percentual_icms"), QStringLiteral("#,0.##"),
        Qt::AlignRight);
  campo(d, QStringLiteral("dbSt"), 166, 0.3, 12, QStringLiteral("valor_icms_st"), QString::fromLatin1(kMascaraValor),
        Qt::AlignRight);
  campo(d, QStringLiteral("dbTotalItem"), 178, 0.3, ppReport->bandWidth() - 178, QStringLiteral("valor"),
        QString::fromLatin1(kMascaraValor), Qt::AlignRight);
  // Runs for each item: numbers it, then rebuilds the set of requests printed under it.
  d->beforePrint = [this, seq](Band&, bool&) {
    seq->setText(QString::number(++m_sequencia));
    // Closed first so that, when requests are turned off, no set is left over from the previous
    // item and the sub-detail prints nothing.
    Q_Solicitacoes->close();
    if (!m_mostraSolicitacoes) return;
    const QVariant ano = Q_Relatorio->fieldByName(QStringLiteral("ano_processo")).value();
    const QVariant numero = Q_Relatorio->fieldByName(QStringLiteral("numero_processo")).value();
    // The process's requests are read again only when the process changes, or after the report
    // handler has closed the query, so all items of one process share a single read.
    if (!Q_SolicitacoesProcesso->isActive() || ano != m_anoProcesso || numero != m_numeroProcesso) {
      Q_SolicitacoesProcesso->close();
      db::bindValues(*Q_SolicitacoesProcesso, {{QStringLiteral("ano_processo"), ano}, {QStringLiteral("numero_processo"), numero}});
      Q_SolicitacoesProcesso->open();
      m_anoProcesso = ano;
      m_numeroProcesso = numero;
    }
    const double material = Q_Relatorio->fieldByName(QStringLiteral("codigo_material")).asFloat();
    const double ordem = Q_Relatorio->fieldByName(QStringLiteral("numero_ordem_compra")).asFloat();
    const int colMaterial = Q_SolicitacoesProcesso->fieldByName(QStringLiteral("codigo_material")).index();
    const int colOrdem = Q_SolicitacoesProcesso->fieldByName(QStringLiteral("ordem_compra")).index();
    std::vector<int> linhas;
    // Keeps the rows for this item's material whose ordem_compra is 0 or this order's number; only
    // the number is compared. Example for material 55 on order 12: rows (55,0) and (55,12) are
    // kept, (55,13) and (60,12) are not. A null ordem_compra converts to 0 and so matches every
    // order.
    for (int r = 0; r < Q_SolicitacoesProcesso->recordCount(); ++r) {
      const double o = Q_SolicitacoesProcesso->value(r, colOrdem).toDouble();
      if (Q_SolicitacoesProcesso->value(r, colMaterial).toDouble() == material && (o == 0 || o == ordem))
        linhas.push_back(r);
    }
    // Q_Solicitacoes is opened over those row indexes; an empty list leaves the sub-detail nothing
    // to print.
    Q_Solicitacoes->openFrom(*Q_SolicitacoesProcesso, linhas);
  };

  // The requests behind the item.
  report::SubDetail* sol = d->addSubDetail(QStringLiteral("sdSolicitacoes"), Q_Solicitacoes);
  // Items without requests print no sub-detail.
  sol->setPrintIfEmpty(false);
  Band* s = sol->detail(2 * kLinha);
  // Sets 7 pt and returns the element so that calls can chain; the static_casts below turn the
  // TextElement* back into the Label or DataText each element was created as.
  auto pequeno = [](report::TextElement* e) {
    e->setFontSize(7);
    return e;
  };
  pequeno(rotulo(s, QStringLiteral("lblSolicitacao"), 50, 0, 18, tr("Solicitação:")));
  pequeno(campo(s, QStringLiteral("dbSolicitacao"), 68, 0, 20, QStringLiteral("solicitacao")));
  pequeno(rotulo(s, QStringLiteral("lblSolQuantidade"), 90, 0, 18, tr("Quantidade:")));
  pequeno(campo(s, QStringLiteral("dbSolQuantidade"), 108, 0, 16, QStringLiteral("quantidade"), QStringLiteral("#,0.##")));
  pequeno(rotulo(s, QStringLiteral("lblObjCusto"), 126, 0, 16, tr("Obj. Custo:")));
  pequeno(campo(s, QStringLiteral("dbObjCusto"), 142, 0, 55, QStringLiteral("objeto_custo")));
  Label* conta = static_cast<Label*>(pequeno(rotulo(s, QStringLiteral("lblConta"), 50, 3.6, 22, {})));
  pequeno(campo(s, QStringLiteral("dbConta"), 72, 3.6, 52, QStringLiteral("conta")));
  pequeno(rotulo(s, QStringLiteral("lblSolicitante"), 126, 3.6, 16, tr("Solicitante:")));
  pequeno(campo(s, QStringLiteral("dbSolicitante"), 142, 3.6, 55, QStringLiteral("solicitante")));
  Label* lblAprovador = static_cast<Label*>(
      pequeno(rotulo(s, QStringLiteral("lblAprovadoPor"), 50, 7.2, 44, tr("Aprovado Eletronicamente por:"))));
  DataText* aprovador = static_cast<DataText*>(
      pequeno(campo(s, QStringLiteral("dbAprovadoPor"), 94, 7.2, 103, QStringLiteral("aprovador"))));
  // Runs for each request: sets the account caption from the accounts-plan setting and shows the
  // approval row only when the SQL returned an approver. The band grows from 8.4 to 12.6 to fit
  // that third row at y 7.2.
  s->beforePrint = [this, conta, lblAprovador, aprovador, s](Band&, bool&) {
    conta->setText(rotuloConta(m_planoContas));
    const bool temAprovador = !Q_Solicitacoes->fieldByName(QStringLiteral("aprovador")).value().isNull();
    lblAprovador->setVisible(temAprovador);
    aprovador->setVisible(temAprovador);
    s->setHeight(temAprovador ? 3 * kLinha : 2 * kLinha);
  };
  Band* obs = s->addChildBand(QStringLiteral("cbObsSolicitacao"), kLinha);
  pequeno(rotulo(obs, QStringLiteral("lblObsSolicitacao"), 50, 0, 18, tr("Observação:")));
  auto* memo = obs->addMemo(QStringLiteral("dbObsSolicitacao"), QRectF(68, 0, 129, kLinha), QStringLiteral("observacao"));
  memo->setFontSize(7);
  // The observation child band prints only when the request's observation is not blank after
  // trimming.
  obs->beforePrint = [this](Band&, bool& print) {
    print = !Q_Solicitacoes->fieldByName(QStringLiteral("observacao")).asString().trimmed().isEmpty();
  };
}

// Adds the footer to the group made by montaCabecalho, so it must run after it; groups().front()
// needs that group to exist.
void DocumentoOrdemCompra::montaRodape() {
  report::Group* g = ppReport->groups().front();
  Band* f = g->footer(36);
  const double W = ppReport->bandWidth();
  f->addShape(QStringLiteral("linhaTotais"), QRectF(0, 0.5, W, 0.5), report::Shape::TopLine);
  struct Total {
    const char* nome;
    const char* texto;
    const char* campo;
  };
  static const Total totais[] = {
      {"SubTotal", "Sub Total:", "total_item"}, {"Frete", "Frete:", "frete"},
      {"Ipi", "IPI:", "total_ipi"},             {"Icms", "ICMS:", "total_icms"},
      {"St", "ST:", "total_st"},                {"Descontos", "Descontos:", "valor_desconto"},
      {"Acrescimos", "Acréscimos:", "valor_acrescimo"},
  };
  double y = 1.5;
  // Seven total rows start at y 1.5 and step by 4.2, so y ends at 1.5 + 7 × 4.2 = 30.9; the order
  // total sits at 31.4 and ends at 35.6, inside the 36 mm footer.
  for (const Total& t : totais) {
    rotulo(f, QStringLiteral("lblTot") + QLatin1String(t.nome), 140, y, 25, tr(t.texto))->setAlignment(Qt::AlignRight);
    campo(f, QStringLiteral("dbTot") + QLatin1String(t.nome), 165, y, W - 165, QLatin1String(t.campo),
          QString::fromLatin1(kMascaraValor), Qt::AlignRight);
    y += kLinha;
  }
  // Its caption depends on the order's currency and is set by the footer handler.
  Label* rotuloTotalOrdem = rotulo(f, QStringLiteral("lblTotalOrdem"), 140, y + 0.5, 25, {});
  rotuloTotalOrdem->setAlignment(Qt::AlignRight);
  rotuloTotalOrdem->setFontSize(9);
  DataText* totalOrdem = campo(f, QStringLiteral("dbTotalOrdem"), 165, y + 0.5, W - 165,
                               QStringLiteral("valor_total_ordem"), QString::fromLatin1(kMascaraValor), Qt::AlignRight);
  totalOrdem->setBold(true);
  totalOrdem->setFontSize(9);

  // Approval, or the lines to sign.
  Label* aprovada = rotulo(f, QStringLiteral("lblAprovada"), 0, 2, 135, tr("Ordem de Compra Aprovada Eletronicamente por: "));
  DataText* usuario = f->addMemo(QStringLiteral("dbUsuarioAprovacao"), QRectF(0, 6.5, 135, kLinha),
                                 QStringLiteral("usuario_aprovacao"));
  // The buyer caption and fantasia share y 15 with the date blanks of the signature block; the
  // handler shows only one of the two sets.
  Label* comprador = rotulo(f, QStringLiteral("lblComprador"), 0, 15, 24, tr("Comprador(a):"));
  DataText* fantasia = campo(f, QStringLiteral("dbFantasia"), 24, 15, 111, QStringLiteral("fantasia"));
  QList<report::Element*> assinatura;
  const char* linhas[] = {"Data", "Gerente", "Aprovação"};
  // Three signature lines, each 40 wide, at x 0, 45 and 90, each captioned below.
  for (int i = 0; i < 3; ++i) {
    const double x = i * 45;
    assinatura << f->addShape(QStringLiteral("linhaAssina%1").arg(i), QRectF(x, 20, 40, 0.5), report::Shape::TopLine);
    Label* l = rotulo(f, QStringLiteral("lblAssina%1").arg(i), x, 21, 40, tr(linhas[i]), false);
    l->setAlignment(Qt::AlignHCenter);
    assinatura << l;
  }
  assinatura << rotulo(f, QStringLiteral("lblDataAssina"), 0, 15, 40, QStringLiteral("       /       /           "), false);
  // Runs for each order: sets the total's caption for the currency, switches between the approval
  // block and the signature block, and binds Q_Condicoes to this order.
  f->beforePrint = [=, this](Band&, bool&) {
    rotuloTotalOrdem->setText(rotuloTotal(texto(Q_Relatorio, "descricao_moeda")));
    // An empty approving user counts as not approved, and then the signature lines and date blanks
    // show instead.
    const bool aprovado = !texto(Q_Relatorio, "usuario_aprovacao").isEmpty();
    for (report::Element* e : {static_cast<report::Element*>(aprovada), static_cast<report::Element*>(usuario),
                               static_cast<report::Element*>(comprador), static_cast<report::Element*>(fantasia)})
      e->setVisible(aprovado);
    for (report::Element* e : assinatura) e->setVisible(!aprovado);
    // Reopened here so that the conditions child band below can test it for the same order.
    Q_Condicoes->close();
    db::bindValues(*Q_Condicoes,
                   {{QStringLiteral("ano_ordem_compra"), Q_Relatorio->fieldByName(QStringLiteral("ano_ordem_compra")).value()},
                    {QStringLiteral("numero_ordem_compra"),
                     Q_Relatorio->fieldByName(QStringLiteral("numero_ordem_compra")).value()}});
    Q_Condicoes->open();
  };

  Band* aviso = f->addChildBand(QStringLiteral("cbCondicoes"), 6);
  Label* ler = rotulo(aviso, QStringLiteral("lblLerCondicoes"), 0, 1, W, tr("LER COM ATENÇÃO AS CONDIÇÕES GERAIS DE FORNECIMENTO"));
  ler->setAlignment(Qt::AlignHCenter);
  // The warning and its conditions print only when the order has conditions; this reads
  // Q_Condicoes as the footer handler left it for the current order.
  aviso->beforePrint = [this](Band&, bool& print) { print = Q_Condicoes->isActive() && !Q_Condicoes->isEmpty(); };
  report::SubDetail* cond = aviso->addSubDetail(QStringLiteral("sdCondicoes"), Q_Condicoes);
  cond->setPrintIfEmpty(false);
  Band* c = cond->detail(kLinha);
  auto* m = c->addMemo(QStringLiteral("dbCondicao"), QRectF(0, 0, W, kLinha), QStringLiteral("texto"));
  m->setFontSize(7);
}

}  // namespace morva::quotation::envio
