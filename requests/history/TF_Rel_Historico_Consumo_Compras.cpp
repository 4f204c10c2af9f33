/*
 * Lays out and fills the consumption history report over five queries. Q_Relatorio, the report's
 * data set, gives one detail band per chosen request. A child band under it shows the material's
 * six-month outflow and stock, filled by code from Q_Mes and Q_Dados, and two sub-details list
 * Q_Ultima_Compra and Q_Ultimo_Pedido. Abre opens Q_Relatorio and the two lists for the first
 * request's material. While the report prints, antesDoPedido fills the code-set labels before each
 * request's band, and depoisDoPedido clears them after the child band and reopens the lists for
 * the material of the record Q_Relatorio is on.
 */
#include "requests/history/TF_Rel_Historico_Consumo_Compras.h"

#include <QStringList>

#include "boundary/shared/SessionQuery.h"
#include "platform/db/Bind.h"
#include "platform/db/Query.h"
#include "platform/i18n/LanguageDispatcher.h"
#include "platform/i18n/NumberFormat.h"
#include "requests/history/HistoricoSql.h"
#include "requests/history/RegrasHistorico.h"

using morva::db::Query;
using namespace morva::report;

namespace {
QString k(const char* nome) { return QString::fromLatin1(nome); }
QString mascara() { return QString::fromLatin1(morva::requests::kMascaraHistorico); }
}  // namespace

TF_Rel_Historico_Consumo_Compras::TF_Rel_Historico_Consumo_Compras(QObject* parent) : TF_Relatorio_Default(parent) {
  setObjectName(QStringLiteral("F_Rel_Historico_Consumo_Compras"));
  setPreviewZoom(80);
  setTitle(tr("Solicitação de Compras"));
  QRLabel1->setText(tr("Solicitação de Compras"));
  // Numbers in the code-set labels follow this locale through locale().
  setLocale(morva::i18n::activeLocale());

  Q_Relatorio = morva::sessionQuery(this, morva::requests::sql::historicoRelatorio(), k("Q_Relatorio"));
  Q_Mes = morva::sessionQuery(this, morva::requests::sql::historicoMeses(), k("Q_Mes"));
  Q_Dados = morva::sessionQuery(this, morva::requests::sql::historicoDados(), k("Q_Dados"));
  Q_Ultima_Compra = morva::sessionQuery(this, morva::requests::sql::historicoUltimasCompras(), k("Q_Ultima_Compra"));
  Q_Ultimo_Pedido = morva::sessionQuery(this, morva::requests::sql::historicoUltimosPedidos(), k("Q_Ultimo_Pedido"));
  // The report steps through Q_Relatorio; the other four queries are opened by code.
  setDataSet(Q_Relatorio);
  buildLayout();
}

TF_Rel_Historico_Consumo_Compras::~TF_Rel_Historico_Consumo_Compras() = default;

void TF_Rel_Historico_Consumo_Compras::buildLayout() {
  const double w = bandWidth();  // 190 mm
  // Makes bold 8-point captions 4.5 high at the given position; callers set alignment on the
  // returned label.
  auto rotulo = [](Band* b, const char* nome, double x, double y, double largura, const QString& texto) {
    Label* l = b->addLabel(k(nome), {x, y, largura, 4.5}, texto);
    l->setBold(true);
    l->setFontSize(8);
    return l;
  };
  // Makes field-bound 8-point text; the optional mask formats the field's value.
  auto dado = [](Band* b, const char* nome, double x, double y, double largura, const char* campo,
                 const QString& m = {}) {
    DataText* d = b->addDataText(k(nome), {x, y, largura, 4.5}, k(campo), m);
    d->setFontSize(8);
    return d;
  };

  // The request.
  Band* detalhe = detail(44);
  setBandName(detalhe, k("QRBand3"));
  detalhe->setFrame({true, false, false, false, 0.3});
  rotulo(detalhe, "QRLabel2", 0, 1.5, 17, tr("Empresa:"));
  dado(detalhe, "QRDBText1", 17, 1.5, 110, "razao_social");
  rotulo(detalhe, "QRLabel3", 135, 1.5, 22, tr("Solicitação:"));
  // This label has no field behind it: antesDoPedido writes "year/number" here for each request,
  // e.g. 2024/57.
  QRLabelNumeroSolicitacao = detalhe->addLabel(k("QRLabelNumeroSolicitacao"), {157, 1.5, 33, 4.5});
  QRLabelNumeroSolicitacao->setFontSize(8);

  rotulo(detalhe, "QRLabel7", 0, 7, 17, tr("Data:"));
  dado(detalhe, "QRDBText2", 17, 7, 30, "data", QStringLiteral("dd/mm/yyyy"));
  rotulo(detalhe, "QRLabel8", 60, 7, 36, tr("Data de Necessidade:"));
  dado(detalhe, "QRDBText3", 96, 7, 30, "previsao_entrega", QStringLiteral("dd/mm/yyyy"));
  rotulo(detalhe, "QRLabel9", 135, 7, 22, tr("Quantidade:"));
  dado(detalhe, "QRDBText4", 157, 7, 20, "quantidade", QStringLiteral("#########0.00"))
      ->setAlignment(Qt::AlignRight | Qt::AlignTop);
  dado(detalhe, "QRDBText5", 179, 7, 11, "codigo_unidade_medida");

  rotulo(detalhe, "QRLabel10", 0, 12.5, 17, tr("Solicitante:"));
  dado(detalhe, "QRDBText6", 17, 12.5, 100, "solicitante");
  rotulo(detalhe, "QRLabel11", 0, 18, 17, tr("Material:"));
  dado(detalhe, "QRDBText7", 17, 18, 16, "codigo_material");
  dado(detalhe, "QRDBText8", 34, 18, 156, "material");
  rotulo(detalhe, "QRLabel12", 0, 23.5, 17, tr("Família:"));
  dado(detalhe, "QRDBText9", 17, 23.5, 75, "familia");
  rotulo(detalhe, "QRLabel13", 95, 23.5, 14, tr("Grupo:"));
  dado(detalhe, "QRDBText10", 109, 23.5, 81, "grupo");

  rotulo(detalhe, "QRLabel14", 0, 29, 24, tr("ICMS Entrada:"));
  dado(detalhe, "QRDBText11", 24, 29, 20, "icms_entrada", QStringLiteral(",0.00"));
  rotulo(detalhe, "QRLabel15", 48, 29, 22, tr("IPI Entrada:"));
  dado(detalhe, "QRDBText12", 70, 29, 20, "ipi_entrada", QStringLiteral(",0.00"));
  rotulo(detalhe, "QRLabel16", 95, 29, 22, tr("ICMS Saída:"));
  dado(detalhe, "QRDBText13", 117, 29, 20, "icms_saida", QStringLiteral(",0.00"));
  rotulo(detalhe, "QRLabel17", 142, 29, 20, tr("IPI Saída:"));
  dado(detalhe, "QRDBText14", 162, 29, 20, "ipi_saida", QStringLiteral(",0.00"));

  // The remark grows; what follows it is in the next band.
  rotulo(detalhe, "QRLabel18", 0, 35, 22, tr("Observação:"));
  // Spans from x 22 to the band's right edge, 168 of the 190.
  DataText* observacao = detalhe->addMemo(k("QRDBRichText1"), {22, 35, w - 22, 4.5}, k("observacao"));
  observacao->setFontSize(8);

  // Consumption and stock of the request's material.
  Band* consumo = detalhe->addChildBand(k("QRChildBand1"), 19);
  rotulo(consumo, "QRLabel19", 0, 1, 60, tr("Consumo nos últimos 6 meses"));
  QRRichText1 = consumo->addLabel(k("QRRichText1"), {0, 6, w, 4.5});
  QRRichText1->setFontSize(8);
  QRRichText1->setWordWrap(true);
  // Grows so that six "MON/YYYY: value - " entries can wrap onto more lines.
  QRRichText1->setGrows(true);
  rotulo(consumo, "QRLabel20", 0, 13, 32, tr("Média de Consumo:"));
  QRLabel21 = consumo->addLabel(k("QRLabel21"), {32, 13, 25, 4.5});
  rotulo(consumo, "QRLabel22", 62, 13, 22, tr("Est. Mínimo:"));
  QRLabel25 = consumo->addLabel(k("QRLabel25"), {84, 13, 25, 4.5});
  rotulo(consumo, "QRLabel23", 112, 13, 22, tr("Qtd Estoque:"));
  QRLabel26 = consumo->addLabel(k("QRLabel26"), {134, 13, 25, 4.5});
  rotulo(consumo, "QRLabel24", 162, 13, 18, tr("Lead Time:"));
  QRLabel27 = consumo->addLabel(k("QRLabel27"), {180, 13, 10, 4.5});
  for (Label* l : {QRLabel21, QRLabel25, QRLabel26, QRLabel27}) l->setFontSize(8);

  // The three latest receipts; the heading of the latest requests is the
  // footer of this list.
  SubDetail* compras = detalhe->addSubDetail(k("QRSubDetail1"), Q_Ultima_Compra);
  Band* cab = compras->header(11);
  rotulo(cab, "QRLabel28", 0, 1, 60, tr("3 Últimas Compras"));
  rotulo(cab, "QRLabel29", 0, 6, 20, tr("Data"));
  rotulo(cab, "QRLabel30", 22, 6, 34, tr("CNPJ / CPF"));
  rotulo(cab, "QRLabel31", 58, 6, 68, tr("Fornecedor"));
  rotulo(cab, "QRLabel32", 128, 6, 18, tr("Prev. Ent."));
  rotulo(cab, "QRLabel33", 148, 6, 18, tr("Qtd. Req."))->setAlignment(Qt::AlignRight | Qt::AlignTop);
  rotulo(cab, "QRLabel34", 168, 6, 22, tr("Valor"))->setAlignment(Qt::AlignRight | Qt::AlignTop);
  Band* compra = compras->detail(11);
  dado(compra, "QRDBText15", 0, 0.5, 20, "data_entrada", QStringLiteral("dd/mm/yyyy"));
  dado(compra, "QRDBText16", 22, 0.5, 34, "cgc");
  dado(compra, "QRDBText17", 58, 0.5, 68, "fornecedor");
  dado(compra, "QRDBText18", 128, 0.5, 18, "previsao_entrega", QStringLiteral("dd/mm/yyyy"));
  dado(compra, "QRDBText19", 148, 0.5, 18, "quantidade", QStringLiteral("######0.00"))
      ->setAlignment(Qt::AlignRight | Qt::AlignTop);
  // The unit value and the quantities of the request list use kMascaraHistorico.
  dado(compra, "QRDBText20", 168, 0.5, 22, "valor_unitario", mascara())->setAlignment(Qt::AlignRight | Qt::AlignTop);
  rotulo(compra, "QRLabel35", 0, 5.5, 15, tr("Contato:"));
  dado(compra, "QRDBText21", 15, 5.5, 60, "vendedor");
  rotulo(compra, "QRLabel36", 78, 5.5, 17, tr("Telefone:"));
  dado(compra, "QRDBText22", 95, 5.5, 35, "fone");
  rotulo(compra, "QRLabel37", 135, 5.5, 25, tr("Ordem Compra:"));
  dado(compra, "QRDBText23", 160, 5.5, 30, "ordem_compra");
  Band* rodape = compras->footer(11);
  rotulo(rodape, "QRLabel38", 0, 1, 60, tr("4 Últimas Solicitações"));
  rotulo(rodape, "QRLabel39", 0, 6, 20, tr("Data"));
  rotulo(rodape, "QRLabel40", 22, 6, 30, tr("Qtde Solicitada"))->setAlignment(Qt::AlignRight | Qt::AlignTop);
  rotulo(rodape, "QRLabel41", 58, 6, 100, tr("Situação"));

  SubDetail* pedidos = detalhe->addSubDetail(k("QRSubDetail2"), Q_Ultimo_Pedido);
  Band* pedido = pedidos->detail(5);
  dado(pedido, "QRDBText24", 0, 0.5, 20, "data", QStringLiteral("dd/mm/yyyy"));
  dado(pedido, "QRDBText25", 22, 0.5, 30, "quantidade", mascara())->setAlignment(Qt::AlignRight | Qt::AlignTop);
  dado(pedido, "QRDBText26", 58, 0.5, 112, "situacao");
  dado(pedido, "QRDBText27", 172, 0.5, 18, "codigo_material");
  pedidos->footer(4);

  // Labels are filled before each request's band and cleared after its child band, so values do
  // not carry over to the next request.
  detalhe->beforePrint = [this](Band&, bool&) { antesDoPedido(); };
  consumo->afterPrint = [this](Band&) { depoisDoPedido(); };
}

void TF_Rel_Historico_Consumo_Compras::Abre(QStringList& sqlInicial, const QList<qlonglong>& sequenciais) {
  Q_Relatorio->close();
  // A non-empty sqlInicial replaces the statement. An empty one receives the statement as built,
  // before the condition and order below are added.
  if (!sqlInicial.isEmpty()) Q_Relatorio->setSql(sqlInicial);
  else sqlInicial = Q_Relatorio->sql();
  Q_Relatorio->addSql(morva::requests::sql::historicoCondicaoSequenciais());
  Q_Relatorio->addSql(QStringLiteral("ORDER BY V.CODIGO_EMPRESA, V.ANO_SOLICITACAO, V.NUMERO_SOLICITACAO"));
  QStringList lista;
  // Composites {202457, 202458} are bound as the single text "202457,202458" to :sequenciais.
  for (qlonglong s : sequenciais) lista << QString::number(s);
  morva::db::bindValues(*Q_Relatorio, {{k("sequenciais"), lista.join(u',')}});
  Q_Relatorio->open();
  // When there are no rows, the lists get a null material.
  abreListas(Q_Relatorio->isEmpty() ? QVariant() : Q_Relatorio->fieldByName(k("codigo_material")).value());
}

void TF_Rel_Historico_Consumo_Compras::abreListas(const QVariant& material) {
  // Both lists share the single :material parameter and are closed, rebound and reopened together.
  for (Query* q : {Q_Ultima_Compra, Q_Ultimo_Pedido}) {
    q->close();
    morva::db::bindValues(*q, {{k("material"), material}});
    q->open();
  }
}

void TF_Rel_Historico_Consumo_Compras::antesDoPedido() {
  Query& r = *Q_Relatorio;
  // Reads the record Q_Relatorio is on as its band prints.
  const QVariant empresa = r.fieldByName(k("codigo_empresa")).value();
  const QVariant material = r.fieldByName(k("codigo_material")).value();
  QRLabelNumeroSolicitacao->setText(r.fieldByName(k("ano_solicitacao")).asString() + u'/' +
                                    r.fieldByName(k("numero_solicitacao")).asString());

  // Reopened for each request with that request's company and material.
  Q_Mes->close();
  morva::db::bindValues(*Q_Mes, {{k("EMPRESA"), empresa}, {k("MATERIAL"), material}});
  Q_Mes->open();
  QList<morva::requests::SaidaMes> meses;
  // Rows come newest month first, and reading stops at six even if the query returns more: eight
  // months give the newest six.
  for (Q_Mes->first(); !Q_Mes->eof() && meses.size() < 6; Q_Mes->next())
    meses.append({Q_Mes->fieldByName(k("mes")).asDateTime().date(), Q_Mes->fieldByName(k("valor")).asFloat()});
  // The text and the average use the report locale's separators, through formatFloat and
  // kMascaraHistorico.
  const auto consumo = morva::requests::consumoSeisMeses(meses, locale());
  QRRichText1->setText(consumo.texto);
  QRLabel21->setText(morva::i18n::formatFloat(mascara(), consumo.media, locale()));

  Q_Dados->close();
  morva::db::bindValues(*Q_Dados, {{k("EMPRESA"), empresa}, {k("material"), material}});
  Q_Dados->open();
  // With no row, the stock labels stay as depoisDoPedido left them: empty.
  if (!Q_Dados->isEmpty()) {
    QRLabel25->setText(morva::i18n::formatFloat(mascara(), Q_Dados->fieldByName(k("estoque_minimo")).asFloat(), locale()));
    QRLabel26->setText(morva::i18n::formatFloat(mascara(), Q_Dados->fieldByName(k("estoque_atual")).asFloat(), locale()));
    // Lead time is printed as the field's text, with no mask.
    QRLabel27->setText(Q_Dados->fieldByName(k("lead_time")).asString());
  }
}

void TF_Rel_Historico_Consumo_Compras::depoisDoPedido() {
  // Clears the code-set labels, so a following request with no Q_Dados row prints its stock
  // figures blank rather than the previous ones.
  for (Label* l : {QRRichText1, QRLabel21, QRLabel25, QRLabel26, QRLabel27}) l->setText(QString());
  // Reopens both lists with the material of the record Q_Relatorio is on.
  abreListas(Q_Relatorio->fieldByName(k("codigo_material")).value());
}
