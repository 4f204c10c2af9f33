/*
 * Wires the quotation detail's three invitation hooks to the commands and carries those commands
 * out, all for one detail and its numbered supplier slots. Each command reads its slot's combos to
 * pick a sending format. It collects the tag values of each participant row and resolves its
 * quotation link, then hands a recipient list to the notification composer. The printed format
 * instead shows the proposal report in a preview and records the supplier's preference. The e-mail
 * format exports the same report to a file in a temporary folder, which the composer attaches. The
 * shared `ganchos()` object holds the portal-link hook that the link lookup calls.
 */
#include "quotation/invitations/Convites.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <stdexcept>

#include "boundary/shared/SessionQuery.h"
#include "framework/notify/TF_Notify.h"
#include "framework/printing/TF_Preview.h"
#include "platform/db/Bind.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/i18n/FormTexts.h"
#include "platform/report/Report.h"
#include "platform/ui/DialogService.h"
#include "quotation/browser/TF_CotacaoCompra.h"
#include "quotation/detail/DetalheGlyphs.h"
#include "quotation/detail/SupplierColumn.h"
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"
#include "quotation/invitations/ConvitesSql.h"
#include "quotation/invitations/PropostaReport.h"
#include "quotation/invitations/RegrasConvites.h"

namespace morva::quotation {

// Each call assigns the three hooks again with the same lambdas, so repeating it only replaces
// them with equal ones; the slot number `n` is passed through to the command unchanged.
void instalaConvites() {
  auto& g = TF_CotacaoCompraDetalhe::ganchos();
  g.FormatoEnvioAlterado = [](TF_CotacaoCompraDetalhe& d, int n) { convites::ComboPropostaClick(d, n); };
  g.EnviarProposta = [](TF_CotacaoCompraDetalhe& d, int n) { convites::btnEnviarPropostaClick(d, n); };
  g.EnviarConvites = [](TF_CotacaoCompraDetalhe& d) { convites::b_EnviarConviteClick(d); };
}

namespace convites {

namespace {

using db::Query;

// The link of the browser the detail belongs to.
QString linkDoNavegador(TF_CotacaoCompraDetalhe& detalhe, const QString& id) {
  // Walks up the detail's parent chain to the first browser ancestor. The browser is asked to
  // build the link for the id, and only then is its `URLcriptografado` read, so the two steps must
  // stay in this order. With no browser ancestor the result is empty, which `linkCotacao` treats
  // as ending the command.
  for (QObject* p = detalhe.parent(); p; p = p->parent())
    if (auto* navegador = qobject_cast<TF_CotacaoCompra*>(p)) {
      navegador->LinkCotacaoWebFornecedor(id);
      return navegador->URLcriptografado;
    }
  return {};
}

// Pictures of the send button (16 x 16): the printed form goes by fax, the
// portal's invitation is a globe.
QIcon glifoFax() {
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(QColor(0x33, 0x33, 0x33), 1));
  g.setBrush(QColor(0xEE, 0xEE, 0xEE));
  // The half-pixel offsets put the 1-pixel strokes on pixel centres, so the antialiased outlines
  // stay sharp on the 16 x 16 pixmap.
  g.drawRect(QRectF(4.5, 1.5, 8, 6));  // the paper
  g.setBrush(QColor(0x60, 0x7D, 0x8B));
  g.drawRoundedRect(QRectF(1.5, 6.5, 13, 7), 1.5, 1.5);  // the machine
  g.setBrush(QColor(0x8B, 0xC3, 0x4A));
  g.drawRect(QRectF(10, 9, 3, 2));
  return QIcon(p);
}

QIcon glifoWeb() {
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(QColor(0x15, 0x65, 0xC0), 1.2));
  g.setBrush(QColor(0xBB, 0xDE, 0xFB));
  g.drawEllipse(QRectF(1.5, 1.5, 13, 13));
  g.setBrush(Qt::NoBrush);
  g.drawEllipse(QRectF(5, 1.5, 6, 13));
  g.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
  g.drawLine(QPointF(2.8, 4.8), QPointF(13.2, 4.8));
  g.drawLine(QPointF(2.8, 11.2), QPointF(13.2, 11.2));
  return QIcon(p);
}

// A value outside the three cases falls through to a null icon, leaving the button without a
// picture.
QIcon glifo(Glifo g) {
  switch (g) {
    case Glifo::Fax:
      return glifoFax();
    case Glifo::Email:
      return glyphs::envelope();
    case Glifo::Web:
      return glifoWeb();
  }
  return {};
}

// May return null when the detail has no component of that name; `valor` accepts the null.
Query* consultaDoDetalhe(TF_CotacaoCompraDetalhe& d, const char* nome) {
  return d.componente<Query>(QLatin1String(nome));
}

// A field of the current row; Null when the data set is closed, empty or lacks it.
QVariant valor(Query* q, const char* campo) {
  // For example, a closed `Q_Parametros` yields a Null value, whose `toInt()` is 0, so
  // `utilizaProcessoWeb` then reads as not using the portal.
  if (!q || !q->isActive() || q->isEmpty()) return {};
  const db::Field* f = q->findField(QLatin1String(campo));
  return f ? f->value() : QVariant();
}

int utilizaProcessoWeb(TF_CotacaoCompraDetalhe& d) {
  return valor(consultaDoDetalhe(d, "Q_Parametros"), "utiliza_processo_web").toInt();
}

// Index 1 is e-mail and 2 is web; index 0, no selection (-1) and a missing combo all mean the
// printed form.
FormatoEnvio formatoDoSlot(TF_CotacaoCompraDetalhe& d, int n) {
  auto* combo = d.componenteSlot<QComboBox>(QStringLiteral("ComboProposta"), n);
  const int i = combo ? combo->currentIndex() : 0;
  return i == 1 ? FormatoEnvio::Email : i == 2 ? FormatoEnvio::Web : FormatoEnvio::Impresso;
}

// Only the exact text "Excel" selects the spreadsheet; any other text, or no combo, gives a PDF.
bool planilhaEscolhida(TF_CotacaoCompraDetalhe& d, int n) {
  auto* combo = d.componenteSlot<QComboBox>(QStringLiteral("cmbFormatoAnexo"), n);
  return combo && combo->currentText() == QLatin1String("Excel");
}

// The tag values of a participant that do not depend on the format.
ValoresConvite valores(TF_CotacaoCompraDetalhe& d, Query& participante) {
  Query* empresa = consultaDoDetalhe(d, "Q_Dados_Empresa");
  ValoresConvite v;
  // The process reference is the year, a slash and the number, e.g. year 5 and number 12 give
  // "5/12".
  v.numeroProcesso = QStringLiteral("%1/%2").arg(d.anoProcesso()).arg(d.numeroProcesso());
  if (auto* oc = d.componente<QLineEdit>(QStringLiteral("edtOrdemCompra"))) v.numeroOrdemCompra = oc->text();
  v.nomeComprador = valor(empresa, "nome_comprador");
  v.emailComprador = valor(empresa, "e_mail_comprador");
  v.razaoSocialEmpresa = valor(empresa, "razao_social_empresa");
  v.enderecoEmpresa = valor(empresa, "endereco_empresa");
  v.foneEmpresa = valor(empresa, "fone_empresa");
  v.razaoSocialFornecedor = valor(&participante, "razao_social_fornecedor");
  v.nomeVendedor = valor(&participante, "nome_vendedor");
  return v;
}

// "<LINK_COTACAO>": the participant's personal link when the company uses the
// portal and the format is web, else the company's general link. No value:
// the personal link came back empty (the command ends).
std::optional<QString> linkCotacao(TF_CotacaoCompraDetalhe& d, Query& participante, FormatoEnvio formato) {
  // Both conditions are needed: with the portal in use, an e-mail send still gets the company's
  // general link.
  if (utilizaProcessoWeb(d) == 1 && formato == FormatoEnvio::Web) {
    // A Null id converts to 0, so the hook then receives "0".
    const QString id = QString::number(valor(&participante, "id_cotacao_compra_fornecedor").toLongLong());
    const auto& link = ganchos().LinkPortal;
    // With no hook set the URL stays empty and the command ends as for an empty link.
    const QString url = link ? link(d, id) : QString();
    if (url.isEmpty()) return std::nullopt;
    return url;
  }
  // A closed or empty company query gives an empty string here, which still counts as a value, so
  // sending goes on without a link.
  return valor(consultaDoDetalhe(d, "Q_Dados_Empresa"), "link_cotacao_web").toString();
}

// A Null id gives the key "0".
QString chaveEntidade(const QVariant& id) { return QString::number(id.toLongLong()); }

// The caller owns the returned query; it is already open on the participant's proposal rows.
std::unique_ptr<Query> abreProposta(Query& participante) {
  std::unique_ptr<Query> q(sessionQuery(nullptr, sqlProposta(), QStringLiteral("Q_Proposta")));
  db::bindValues(
      *q, {{QStringLiteral("id_cotacao_compra_fornecedor"), valor(&participante, "id_cotacao_compra_fornecedor")}});
  q->open();
  return q;
}

void marcaImpresso(Query& participante) {
  // The single UPDATE runs inside a transaction committed right after it.
  db::Transaction tx(sessionConnection(), db::Transaction::CommitJoined);
  std::unique_ptr<Query> q(sessionQuery(nullptr, sqlFormaEnvioImpresso()));
  db::bindValues(*q, {{QStringLiteral("codigo_fornecedor"), valor(&participante, "codigo_fornecedor")}});
  q->execSql();
  tx.commit();
}

// The participant was invited: ENVIOU_PROPOSTA is set and stored once.
void marcaConvidado(TF_CotacaoCompraDetalhe& d, int n) {
  // A missing or empty row, or one already flagged, is left alone, so repeated sends store the
  // flag only the first time; otherwise the row is edited, flagged, saved through the detail, and
  // the slot's picture switches to the invited glyph and hint.
  Query* q = d.QueryFornecedor(n);
  if (!q || q->isEmpty() || q->fieldByName(QStringLiteral("enviou_proposta")).asInteger() != 0) return;
  q->edit();
  q->fieldByName(QStringLiteral("enviou_proposta")).setValue(1);
  d.GravaFornecedor(n);
  if (auto* img = d.componenteSlot<QLabel>(QStringLiteral("imgFornecedor"), n)) {
    img->setPixmap(glyphs::convidado());
    img->setToolTip(SupplierColumn::hintSituacao(1));
  }
}

}  // namespace

// Built once on first use, with the portal link defaulting to the browser lookup; other code may
// replace `LinkPortal` through the returned reference.
Ganchos& ganchos() {
  static Ganchos g{linkDoNavegador};
  return g;
}

// `aparencia` turns the format into the button's caption, hint and glyph and into the visibility
// of the payment-term button and the attachment-format combo.
void ComboPropostaClick(TF_CotacaoCompraDetalhe& d, int n) {
  const FormatoEnvio formato = formatoDoSlot(d, n);
  const Aparencia a = aparencia(formato);
  if (auto* b = d.componenteSlot<QPushButton>(QStringLiteral("btnEnviarProposta"), n)) {
    // Bound to the form's texts, so that a change of language keeps the format's.
    d.texts().caption(b, [formato] { return aparencia(formato).legenda; });
    d.texts().hint(b, [formato] { return aparencia(formato).dica; });
    // The icon is set once here, unlike the caption and hint, which the form's texts rebind.
    b->setIcon(glifo(a.glifo));
  }
  if (auto* w = d.componenteSlot<QWidget>(QStringLiteral("btnCadastroPrazoPagamento"), n))
    w->setVisible(a.cadastroPrazoVisivel);
  if (auto* w = d.componenteSlot<QWidget>(QStringLiteral("cmbFormatoAnexo"), n)) w->setVisible(a.formatoAnexoVisivel);
}

void btnEnviarPropostaClick(TF_CotacaoCompraDetalhe& d, int n) {
  // The material is posted before any participant data is read; a slot with no active row then
  // ends the command silently.
  d.PostaMaterial();
  Query* participante = d.QueryFornecedor(n);
  if (!participante || !participante->isActive() || participante->isEmpty()) return;
  const FormatoEnvio formato = formatoDoSlot(d, n);

  // The printed form is shown in a modal preview. Afterwards the supplier is marked as preferring
  // print and the participant as invited, whatever was done in the preview.
  if (formato == FormatoEnvio::Impresso) {
    std::unique_ptr<Query> proposta = abreProposta(*participante);
    std::unique_ptr<report::Report> relatorio(criaRelatorioProposta(proposta.get(), false, nullptr));
    TF_Preview preview(&d);
    preview.Execute(relatorio.get());
    marcaImpresso(*participante);
    marcaConvidado(d, n);
    return;
  }

  ValoresConvite v = valores(d, *participante);
  // The command's own folder: the attachment keeps its name, and two buyers
  // never write over each other's file.
  QTemporaryDir pasta;
  QString anexo;
  if (formato == FormatoEnvio::Email) {
    // Without a usable temporary folder the command stops with an exception, before any report is
    // built.
    if (!pasta.isValid())
      throw std::runtime_error(QCoreApplication::translate("TF_CotacaoCompraDetalhe",
                                                           "Não foi possível criar a pasta temporária da proposta.")
                                   .toStdString());
    const bool planilha = planilhaEscolhida(d, n);
    v.anexo = nomeAnexo(planilha);
    v.comAnexo = true;
    // The attachment path lies inside `pasta`, which is deleted when this function returns, after
    // the modal composer has closed.
    anexo = pasta.filePath(v.anexo);
    std::unique_ptr<Query> proposta = abreProposta(*participante);
    std::unique_ptr<report::Report> relatorio(criaRelatorioProposta(proposta.get(), true, nullptr));
    if (planilha)
      relatorio->exportXlsx(anexo);
    else
      relatorio->exportPdf(anexo);
  }
  // The link is resolved after the export; an empty portal link returns here without the composer
  // and without marking the participant as invited.
  const std::optional<QString> link = linkCotacao(d, *participante, formato);
  if (!link) return;
  v.linkCotacao = *link;
  const QVariant entidade = valor(participante, "id_entidade");
  TListaEntidades lista;
  // One recipient, keyed by its entity id as text.
  lista.adicionar(chaveEntidade(entidade), std::make_shared<TEntidade>(destinatario(entidade, v)));
  EnviaNotificacao(d, lista, anexo);
  marcaConvidado(d, n);
}

// All slots are saved first (the predicate accepts every slot) so the rows read below hold the
// current values; slots are numbered from 1 to `NumeroFornecedores()`.
void b_EnviarConviteClick(TF_CotacaoCompraDetalhe& d) {
  d.PostaMaterial();
  d.GravaFornecedores([](int) { return true; }, true);
  TListaEntidades lista;
  for (int n = 1; n <= d.NumeroFornecedores(); ++n) {
    Query* q = d.QueryFornecedor(n);
    const bool temRegistro = q && q->isActive() && !q->isEmpty();
    const FormatoEnvio formato = formatoDoSlot(d, n);
    // `convidaNoEnvioGeral` decides from the row's presence, the format and the closed flag; the
    // flag is only read when a row exists.
    if (!convidaNoEnvioGeral(temRegistro, formato, temRegistro && valor(q, "encerrada").toInt() == 1)) continue;
    ValoresConvite v = valores(d, *q);
    const std::optional<QString> link = linkCotacao(d, *q, formato);
    // One participant whose portal link comes back empty ends the whole send, so no composer opens
    // for any of the others.
    if (!link) return;
    v.linkCotacao = *link;
    const QVariant entidade = valor(q, "id_entidade");
    lista.adicionar(chaveEntidade(entidade), std::make_shared<TEntidade>(destinatario(entidade, v)));
  }
  EnviaNotificacao(d, lista);
  // The supplier queries are reopened after the composer has closed.
  d.OpenQueryFornecedor();
}

void EnviaNotificacao(TF_CotacaoCompraDetalhe& d, const TListaEntidades& destinatarios, const QString& anexo) {
  // An empty list never reaches the composer.
  if (destinatarios.isEmpty()) {
    ui::dialogs().warning(QCoreApplication::translate("TF_CotacaoCompraDetalhe",
                                                      "ATENÇÃO: Não existe(m) Fornecedor(es) Selecionado(s)."));
    return;
  }
  TF_Notify composer(&d);
  composer.gerenciarNotificacoes(QStringLiteral("MORVA_MAT.PROCESSO_COMPRA"), destinatarios, true,
                                 d.codigoEmpresa().toDouble(), TF_Notify::kProcessoCompras);
  // The attachment is added only for a non-empty path, with its file name and formatted size.
  if (!anexo.isEmpty()) {
    TAnexo a;
    a.caminhoArquivo = anexo;
    a.nomeArquivo = QFileInfo(anexo).fileName();
    a.tamanhoArquivo = TF_Notify::getTamanhoArquivoFormatado(anexo);
    composer.adicionarAnexo(a, 0);
  }
  // Subject and message are prefilled only when the company row is readable and `textoInicial`
  // asks for it; otherwise the composer keeps its own texts.
  Query* empresa = consultaDoDetalhe(d, "Q_Dados_Empresa");
  if (empresa && empresa->isActive() && !empresa->isEmpty()) {
    AutoTextos t;
    t.utilizaProcessoWeb = utilizaProcessoWeb(d);
    t.idAutoTextoCotacao = valor(empresa, "id_auto_texto_cotacao");
    t.assuntoCotacao = valor(empresa, "assunto_at_cotacao");
    t.mensagemCotacao = valor(empresa, "mensagem_at_cotacao");
    t.assuntoProcessoWeb = valor(empresa, "assunto_at_processo_web");
    t.mensagemProcessoWeb = valor(empresa, "mensagem_at_processo_web");
    const TextoInicial texto = textoInicial(t);
    if (texto.preenche) {
      composer.edtAssunto->setText(texto.assunto.toString());
      composer.meMensagens->setPlainText(texto.mensagem.toString());
    }
  }
  composer.exec();
}

}  // namespace convites
}  // namespace morva::quotation
