/*
 * Dispatches the approved purchase orders of one process: a grid lists each order's supplier with
 * an editable format and send tick, and the send command e-mails the ticked orders whose format is
 * not "Impresso" and previews the rest for printing. Q_Fornecedor holds cached edits, so the ticks
 * and formats are read back from its rows rather than from the database. FormShow loads the
 * senders and the company's attachment limit and opens the separate attachments connection, which
 * the close, done and destructor paths all close. Each e-mail builds the order PDF, its tags and
 * its files, then marks the order sent and queues the notification in one transaction. Printed
 * orders are marked only once the preview really prints, and any successful marking moves
 * m_registro.situacaoCompra from "Aprovado" to "Aguardando Recebimento".
 */
#include "quotation/dispatch/TF_CotacaoCompraEnviarOrdemCompra.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

#include "boundary/shared/SessionQuery.h"
#include "boundary/shared/SharedRoutines.h"
#include "framework/notify/NotifySql.h"
#include "framework/notify/TF_Notify.h"
#include "framework/printing/TF_Preview.h"
#include "platform/db/Bind.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/report/Report.h"
#include "platform/report/Viewer.h"
#include "platform/ui/BusyScopes.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/grid/GridAdapter.h"
#include "quotation/detail/DetalheSql.h"
#include "quotation/dispatch/ConexaoAnexos.h"
#include "quotation/dispatch/DocumentoOrdemCompra.h"
#include "quotation/dispatch/EnvioSql.h"
#include "quotation/dispatch/RegrasEnvio.h"

using morva::db::Query;
using morva::ui::connectGuarded;
using morva::ui::dialogs;
namespace envio = morva::quotation::envio;

namespace {

// These are the two order situations: atualizaSituacao moves the first to the second and touches
// no other value.
const QString kAprovado = QStringLiteral("Aprovado");
const QString kAguardandoRecebimento = QStringLiteral("Aguardando Recebimento");

// Field and object names are Latin-1 literals.
QString k(const char* name) { return QString::fromLatin1(name); }

// The preview of the printed orders: tells when it really printed them.
class PreviewOrdemCompra : public TF_Preview {
public:
  // Runs only after a real print, and not when the report is empty or the printer setup is
  // cancelled.
  std::function<void()> aoImprimir;

  explicit PreviewOrdemCompra(QWidget* parent) : TF_Preview(parent) {
    // The base preview's own print handlers are removed first, so a click runs imprime once and
    // not the inherited print as well.
    disconnect(B_Imprime, &QToolButton::clicked, nullptr, nullptr);
    disconnect(Imprime1, &QAction::triggered, nullptr, nullptr);
    connectGuarded(B_Imprime, &QToolButton::clicked, this, [this] { imprime(); });
    connectGuarded(Imprime1, &QAction::triggered, this, [this] { imprime(); });
  }

  // Regenerates the report and offers every page in the printer setup. It returns before the
  // callback when there is no document or when the setup is cancelled.
  void imprime() {
    GeraRelatorio();
    if (!ppViewer1->document()) return;
    QPrinter* p = printer();
    p->setFromTo(1, ppViewer1->pageCount());
    p->setPrintRange(QPrinter::AllPages);
    if (!dialogs().printerSetup(p)) return;
    {
      morva::ui::BusyCursor busy;
      ppViewer1->print(p);
    }
    // The callback runs only once print has returned.
    if (aoImprimir) aoImprimir();
  }
};

}  // namespace

// Every query is built here but opened later: qryAnexos has no connection until FormShow calls
// abreConexaoAnexos.
TF_CotacaoCompraEnviarOrdemCompra::TF_CotacaoCompraEnviarOrdemCompra(QWidget* parent,
                                                                     const envio::RegistroEnvio& registro)
    : TF_Single_Form(parent), m_registro(registro) {
  setObjectName(QStringLiteral("F_CotacaoCompraEnviarOrdemCompra"));
  resize(640, 400);
  texts().caption(this, [] { return tr("Enviar Orden(s) de Compra"); });

  Q_Fornecedor = morva::sessionQuery(this, envio::sqlFornecedor(), k("Q_Fornecedor"));
  Q_Fornecedor->setCachedUpdates(true);  // ticks and formats stay on the screen
  qryRemetente = morva::sessionQuery(this, morva::framework::notify::sqlRemetente(), k("qryRemetente"));
  Q_Parametros = morva::sessionQuery(this, envio::sqlParametros(), k("Q_Parametros"));
  Q_Dados_Empresa = morva::sessionQuery(this, morva::quotation::detalhe::sqlDadosEmpresa(), k("Q_Dados_Empresa"));
  qryDadosEmail = morva::sessionQuery(this, envio::sqlDadosEmail(), k("qryDadosEmail"));
  qryEntidade = morva::sessionQuery(this, envio::sqlDestinatarios(), k("qryEntidade"));
  qryAnexos = new Query(this);
  qryAnexos->setObjectName(k("qryAnexos"));
  // "dbAnexo" is the alias that fechaConexaoAnexos unregisters.
  qryAnexos->setDatabaseName(QStringLiteral("dbAnexo"));
  qryAnexos->setSql(envio::sqlAnexos());
  documento = new envio::DocumentoOrdemCompra(this);

  // montaTela must come after Q_Fornecedor exists, because the grid adapter binds to it.
  montaTela();
  abreFornecedores();
}

// Closing again here covers a dialog that never saw closeEvent or done; once the pointer is reset,
// a repeated call does nothing.
TF_CotacaoCompraEnviarOrdemCompra::~TF_CotacaoCompraEnviarOrdemCompra() { fechaConexaoAnexos(); }

void TF_CotacaoCompraEnviarOrdemCompra::montaTela() {
  auto* layout = new QVBoxLayout(clientArea());
  layout->setContentsMargins(6, 6, 6, 6);
  auto* linha = new QHBoxLayout;
  lblRemetente = new QLabel(clientArea());
  lblRemetente->setObjectName(k("lblRemetente"));
  cbRemetente = new QComboBox(clientArea());
  cbRemetente->setObjectName(k("cbRemetente"));
  cbRemetente->setMinimumWidth(300);
  linha->addWidget(lblRemetente);
  linha->addWidget(cbRemetente, 1);
  linha->addStretch();
  layout->addLayout(linha);

  cxGrid1 = new QTableView(clientArea());
  cxGrid1->setObjectName(k("cxGrid1"));
  layout->addWidget(cxGrid1, 1);
  cxGridDBTableView1 = new morva::ui::GridAdapter(cxGrid1, Q_Fornecedor);
  cxGridDBTableView1->setObjectName(k("cxGridDBTableView1"));
  auto& codigo = cxGridDBTableView1->addColumn(k("codigo_fornecedor"), [] { return tr("Código"); });
  codigo.readOnly = true;
  codigo.width = 60;
  auto& fornecedor = cxGridDBTableView1->addColumn(k("razao_social_fornecedor"), [] { return tr("Fornecedor"); });
  fornecedor.readOnly = true;
  fornecedor.width = 300;
  // The stored values equal the captions, and enviaPorEmail treats every value but "Impresso" as
  // e-mail.
  auto& forma = cxGridDBTableView1->addDropDown(
      k("forma_envio"), [] { return tr("Formato Envio"); },
      [] { return QStringList{QStringLiteral("Impresso"), QStringLiteral("E-Mail"), QStringLiteral("Web")}; },
      QVariantList{QStringLiteral("Impresso"), QStringLiteral("E-Mail"), QStringLiteral("Web")});
  forma.width = 110;
  forma.postAtOnce = true;
  // A tick stores 1 and a cleared box stores 0, and b_EnviarClick sends only the rows holding 1.
  auto& enviar = cxGridDBTableView1->addCheckBox(k("enviar_ordem"), [] { return tr("Enviar"); }, 1, 0);
  enviar.postAtOnce = true;
  enviar.width = 60;
  cxGridDBTableView1->refresh();
  cxGrid1->horizontalHeader()->setStretchLastSection(true);

  b_Enviar = addToolButton(k("b_Enviar"));
  b_SelecionarTodos = addToolButton(k("b_SelecionarTodos"));
  b_SelecionarTodos->setFixedWidth(100);
  Enviar1 = new QAction(this);
  Enviar1->setObjectName(k("Enviar1"));
  Enviar1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  SelecionarTodos1 = new QAction(this);
  SelecionarTodos1->setObjectName(k("SelecionarTodos1"));
  SelecionarTodos1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  // Each action goes into the popup before Sair1 and onto the form itself, so its shortcut works
  // without opening the menu.
  for (QAction* a : {Enviar1, SelecionarTodos1}) {
    PopupMenu3->insertAction(Sair1, a);
    addAction(a);
  }
  morva::i18n::FormTexts& t = texts();
  t.caption(lblRemetente, [] { return tr("Remetente"); });
  t.caption(b_Enviar, [] { return tr("&Enviar"); });
  t.caption(b_SelecionarTodos, [] { return tr("Se&lecionar Todos"); });
  t.caption(Enviar1, [] { return tr("&Enviar"); });
  t.caption(SelecionarTodos1, [] { return tr("Se&lecionar Todos"); });
  connectGuarded(b_Enviar, &QToolButton::clicked, this, [this] { b_EnviarClick(); });
  connectGuarded(Enviar1, &QAction::triggered, this, [this] { b_EnviarClick(); });
  connectGuarded(b_SelecionarTodos, &QToolButton::clicked, this, [this] { b_SelecionarTodosClick(); });
  connectGuarded(SelecionarTodos1, &QAction::triggered, this, [this] { b_SelecionarTodosClick(); });
}

// The process keys are bound as doubles, and first() leaves the grid on the first supplier.
void TF_CotacaoCompraEnviarOrdemCompra::abreFornecedores() {
  Q_Fornecedor->close();
  morva::db::bindValues(*Q_Fornecedor, {{k("ano_processo"), m_registro.anoProcesso.toDouble()},
                                        {k("numero_processo"), m_registro.numeroProcesso.toDouble()}});
  Q_Fornecedor->open();
  Q_Fornecedor->first();
}

// --- show and close ------------------------------------------------------------------------------------

void TF_CotacaoCompraEnviarOrdemCompra::FormShow() {
  TF_Single_Form::FormShow();
  morva::i18n::FormTexts& t = texts();
  t.hint(B_Sair, [] { return tr("Fechar a tela"); });
  t.caption(Sair1, [] { return tr("&Sair"); });

  // Lists the default senders of notification process 2 for the current user and preselects the
  // first. An empty combo later stops every e-mail in enviaEmail.
  qryRemetente->close();
  morva::db::bindValues(*qryRemetente,
                        {{k("ID_PROCESSO"), envio::kProcessoOrdemCompra}, {k("USUARIO"), morva::GetCurrentUser().trimmed()}});
  qryRemetente->open();
  cbRemetente->clear();
  for (qryRemetente->first(); !qryRemetente->eof(); qryRemetente->next())
    cbRemetente->addItem(qryRemetente->fieldByName(k("remetente_default")).asString());
  cbRemetente->setCurrentIndex(cbRemetente->count() > 0 ? 0 : -1);

  Q_Parametros->close();
  morva::db::bindValues(*Q_Parametros, {{k("codigo_empresa"), m_registro.codigoEmpresa.toDouble()}});
  Q_Parametros->open();
  // Without a parameter row the limit is 0, so the transfer size becomes 5120 KB.
  m_limiteMb = Q_Parametros->isEmpty() ? 0 : Q_Parametros->fieldByName(k("tamanho_maximo_anexo")).asFloat();
  m_transferenciaKb = envio::tamanhoTransferenciaKb(m_limiteMb);

  // The connection is reopened on every show, and abreConexaoAnexos drops any earlier one first.
  abreConexaoAnexos();
}

void TF_CotacaoCompraEnviarOrdemCompra::abreConexaoAnexos() {
  // Closing first keeps the alias from being registered twice.
  fechaConexaoAnexos();
  m_dbAnexo = envio::abreConexaoAnexos(morva::sessionConnection());
  qryAnexos->setConnection(m_dbAnexo.get());
  morva::db::bindValues(*qryAnexos, {{k("ano_processo"), m_registro.anoProcesso.toDouble()},
                                     {k("numero_processo"), m_registro.numeroProcesso.toDouble()}});
  qryAnexos->open();
}

// The query is closed and detached before its connection goes, and the alias is unregistered
// before the connection closes.
void TF_CotacaoCompraEnviarOrdemCompra::fechaConexaoAnexos() {
  if (qryAnexos) {
    qryAnexos->close();
    qryAnexos->setConnection(nullptr);
  }
  if (m_dbAnexo) {
    morva::db::Connection::unregisterAlias(QStringLiteral("dbAnexo"));
    m_dbAnexo->close();
    m_dbAnexo.reset();
  }
}

void TF_CotacaoCompraEnviarOrdemCompra::closeEvent(QCloseEvent* event) {
  fechaConexaoAnexos();
  TF_Single_Form::closeEvent(event);
}

// done can end the dialog without a close event, so it closes the connection too.
void TF_CotacaoCompraEnviarOrdemCompra::done(int r) {
  fechaConexaoAnexos();
  TF_Single_Form::done(r);
}

// --- commands --------------------------------------------------------------------------------------------

void TF_CotacaoCompraEnviarOrdemCompra::b_SelecionarTodosClick() {
  // Ticks every row by editing and posting it in the cache, then returns to the first row and
  // redraws the grid.
  if (!Q_Fornecedor->isActive()) return;
  for (Q_Fornecedor->first(); !Q_Fornecedor->eof(); Q_Fornecedor->next()) {
    Q_Fornecedor->edit();
    Q_Fornecedor->fieldByName(k("enviar_ordem")).setValue(1);
    Q_Fornecedor->post();
  }
  Q_Fornecedor->first();
  cxGridDBTableView1->refresh();
}

void TF_CotacaoCompraEnviarOrdemCompra::b_EnviarClick() {
  // Posts a pending grid edit so that the row loop below sees it.
  if (Q_Fornecedor->state() != morva::db::DataSetState::Browse) Q_Fornecedor->post();

  // Both IN lists are cleared first; otherwise orders from an earlier command would be printed or
  // e-mailed again.
  morva::DeleteInClause(envio::kChaveImpressas);
  morva::DeleteInClause(envio::kChaveEmail);
  QList<Ordem> emails;
  QVariant anoImpressa;
  int marcadas = 0;
  // The cached rows are read by index, so the dataset cursor does not move.
  for (int r = 0; r < Q_Fornecedor->recordCount(); ++r) {
    auto v = [&](const char* f) { return Q_Fornecedor->value(r, Q_Fornecedor->fieldByName(k(f)).index()); };
    if (v("enviar_ordem").toDouble() != 1) continue;
    ++marcadas;
    const bool email = envio::enviaPorEmail(v("forma_envio").toString());
    // Only the order number goes into the list, and the year is bound separately when the document
    // opens.
    morva::InsertInClause(email ? envio::kChaveEmail : envio::kChaveImpressas, v("numero_ordem_compra").toDouble());
    if (email)
      emails.append({v("ano_ordem_compra"), v("numero_ordem_compra"), v("id_entidade"), v("codigo_fornecedor"),
                     v("ordem_compra_fornecedor").toString(), v("razao_social_fornecedor").toString(),
                     v("nome_vendedor").toString()});
    else
      anoImpressa = v("ano_ordem_compra");
  }
  // silentAbort ends the command, so nothing is printed or sent.
  if (marcadas == 0) {
    dialogs().error(tr("É necessário informar o(s) fornecedor(es) que deseja enviar a ordem de compra !"));
    morva::ui::silentAbort();
  }

  // One private folder per command for the documents and the request files.
  QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/morva-envio-XXXXXX"));
  // The folder and the files written into it are removed when pasta goes out of scope at the end
  // of the command.
  if (!pasta.isValid()) throw std::runtime_error(pasta.errorString().toStdString());
  // Request files are written once per command and then reused for every supplier.
  m_arquivos.clear();
  m_arquivosSalvos = false;

  // Declining the confirmation skips all e-mails, but printing still runs.
  if (!emails.isEmpty() && dialogs().confirm(tr("Deseja enviar o E-Mail para todos os fornecedores selecionados ?"))) {
    TF_Notify notify(this);
    morva::ui::BusyCursor busy;
    for (const Ordem& o : emails)
      if (!enviaEmail(o, notify, pasta)) morva::ui::silentAbort();
  }
  // Printing comes after every e-mail has been handled.
  if (!anoImpressa.isNull()) imprime(anoImpressa);
}

// Returns false only for a missing auto-text, e-mail data or sender. A failed marking or queueing
// returns true, so the loop in b_EnviarClick moves on to the next supplier.
bool TF_CotacaoCompraEnviarOrdemCompra::enviaEmail(const Ordem& o, TF_Notify& notify, QTemporaryDir& pasta) {
  // The company and buyer data of the tags.
  Q_Dados_Empresa->close();
  morva::db::bindValues(*Q_Dados_Empresa, {{k("codigo_empresa"), m_registro.codigoEmpresa.toDouble()}});
  Q_Dados_Empresa->open();
  // Each tag is null when the company has no data row.
  auto empresa = [this](const char* f) {
    return Q_Dados_Empresa->isEmpty() ? QVariant() : Q_Dados_Empresa->fieldByName(k(f)).value();
  };

  // What the e-mail needs; a missing auto-text or sender stops the dispatch.
  qryDadosEmail->close();
  morva::db::bindValues(*qryDadosEmail, {{k("codigo_empresa"), m_registro.codigoEmpresa.toDouble()},
                                         {k("id_entidade"), o.idEntidade.toDouble()},
                                         {k("ano_ordem_compra"), o.ano.toDouble()},
                                         {k("numero_ordem_compra"), o.numero.toDouble()}});
  qryDadosEmail->open();
  // An empty result is explained by whether the company's parameters name an order auto-text.
  if (qryDadosEmail->isEmpty()) {
    const bool semAutoTexto =
        Q_Parametros->isEmpty() || Q_Parametros->fieldByName(k("id_auto_texto_ordem_compra")).value().isNull();
    if (semAutoTexto)
      dialogs().error(tr("ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra, aba Compras nos Parâmetros "
                         "Materiais. Por favor verifique."));
    else
      dialogs().warning(tr("ATENÇÃO: Não existe dados para o Envio do email. Por favor verifique os parâmetros no "
                           "Cadastro de Empresa."));
    return false;
  }
  const QString remetente = cbRemetente->currentText().trimmed();
  if (remetente.isEmpty()) {
    dialogs().error(tr("ATENÇÃO! O Remetente não foi informado no cadastro de Processo notificação. Por favor "
                       "verifique."));
    return false;
  }
  auto dado = [this](const char* f) { return qryDadosEmail->fieldByName(k(f)).value(); };
  if (dado("id_auto_texto_ordem_compra").toDouble() <= 0) {
    dialogs().error(tr("ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra nos Parâmetros Materiais. Por "
                       "favor verifique."));
    return false;
  }
  const double limiteMb = dado("tamanho_maximo_anexo").toDouble();
  // A limit of 2 MB gives 2,097,152 bytes, the size each file is measured against.
  const quint64 limite = envio::limiteAnexoBytes(limiteMb);

  // The order document.
  const QString pastaOrdem = pasta.filePath(QStringLiteral("ordem_%1_%2").arg(o.ano.toLongLong()).arg(o.numero.toLongLong()));
  QDir().mkpath(pastaOrdem);
  const QString pdf = QDir(pastaOrdem).filePath(QString::fromLatin1(envio::kArquivoOrdemCompra));
  documento->abre(o.ano, o.numero, envio::kChaveEmail);
  // The e-mailed document always shows due dates, while a printed one follows
  // IMPRIME_PRAZO_PGTO_OC.
  documento->defineColunaParcelas(true);  // the e-mailed document shows due dates
  documento->ppReport->exportPdf(pdf);

  // The supplier's tags, in this order.
  auto entidade = std::make_shared<TEntidade>(o.idEntidade);
  // The PDF's name opens the attachment list tag, and every request file attached below adds its
  // own entry.
  entidade->adicionarTag(QStringLiteral("<LISTA_ANEXO>"), QString::fromLatin1(envio::kArquivoOrdemCompra));
  entidade->adicionarTag(QStringLiteral("<NUMERO_PROCESSO>"), m_registro.processoCompra);
  entidade->adicionarTag(QStringLiteral("<NUMERO_ORDEM_COMPRA>"), o.ordemCompraFornecedor);
  entidade->adicionarTag(QStringLiteral("<LINK_COTACAO>"), empresa("link_cotacao_web"));
  entidade->adicionarTag(QStringLiteral("<NOME_COMPRADOR>"), empresa("nome_comprador"));
  entidade->adicionarTag(QStringLiteral("<E_MAIL_COMPRADOR>"), empresa("e_mail_comprador"));
  entidade->adicionarTag(QStringLiteral("<RAZAO_SOCIAL_EMPRESA>"), empresa("razao_social_empresa"));
  entidade->adicionarTag(QStringLiteral("<ENDERECO_EMPRESA>"), empresa("endereco_empresa"));
  entidade->adicionarTag(QStringLiteral("<FONE_EMPRESA>"), empresa("fone_empresa"));
  entidade->adicionarTag(QStringLiteral("<RAZAO_SOCIAL_FORNECEDOR>"), o.razaoSocialFornecedor);
  entidade->adicionarTag(QStringLiteral("<NOME_VENDEDOR>"), o.nomeVendedor);

  qryEntidade->close();
  morva::db::bindValues(*qryEntidade, {{k("id_entidade"), o.idEntidade.toDouble()}});
  qryEntidade->open();

  auto n = std::make_shared<TNotificacoes>();
  // Order 2026/15 gets key 202615, which is also its key in the list below.
  n->chave = envio::chaveNotificacao(o.ano, o.numero);
  n->tabela = QString::fromLatin1(envio::kTabelaNotificacao);
  n->remetente = remetente;
  // With no purchasing address, the recipient is an empty string.
  n->destinatario = qryEntidade->isEmpty() ? QString() : qryEntidade->fieldByName(k("destinatario")).asString();
  n->assunto = dado("assunto");
  n->mensagem = dado("mensagem");
  n->nome = dado("razao_social");
  n->codigoEmpresa = dado("codigo_empresa");
  n->idProcesso = dado("id_processo_notificacao");
  n->Entidade = entidade;

  // Files: the document first, then the requests' files; those over the limit are left out.
  QStringList excedentes;
  auto anexa = [&](const QString& caminho, const QString& nome) {
    auto a = std::make_shared<TAnexo>();
    a->nomeArquivo = nome;
    a->caminhoArquivo = caminho;
    a->tamanhoArquivo = TF_Notify::getTamanhoArquivoFormatado(caminho);
    n->ListaAnexos.adicionar(nome, a);
  };
  if (TF_Notify::TamanhoArquivoBytes(pdf) <= limite)
    anexa(pdf, QString::fromLatin1(envio::kArquivoOrdemCompra));
  else
    excedentes << envio::arquivoExcedenteOrdem(QString::fromLatin1(envio::kArquivoOrdemCompra), m_registro.processoCompra);
  // salvaAnexos writes the files only on its first call in a command; later suppliers get the same
  // list.
  for (const Arquivo& arq : salvaAnexos(pasta)) {
    if (TF_Notify::TamanhoArquivoBytes(arq.caminho) <= limite) {
      anexa(arq.caminho, arq.nome);
      entidade->adicionarTag(QStringLiteral("<LISTA_ANEXO>"), arq.nome);
    } else {
      excedentes << envio::arquivoExcedenteSolicitacao(arq.nome, arq.ano, arq.numero);
    }
  }
  if (!excedentes.isEmpty()) dialogs().warning(envio::avisoArquivosExcedentes(limiteMb, excedentes));

  // Queued and marked sent together, or neither.
  TListaNotificacoes lista;
  lista.adicionar(QString::number(n->chave.toLongLong()), n);
  morva::db::Connection& conn = morva::sessionConnection();
  morva::db::Transaction tx(conn, morva::db::Transaction::CommitJoined);
  // Marking comes first and locks the order's row, so an order that is no longer approved is never
  // queued.
  if (!marcaEnviada(o.ano, o.numero)) {
    tx.rollback();
    dialogs().error(tr("ATENÇÃO: Erro ao gerar a notificação de email. Por favor tente novamente."));
    return true;
  }
  notify.notificar(lista);
  // A null id means notificar did not queue the e-mail, so the rollback also undoes the marking.
  if (n->idNotificacao.isNull()) {
    tx.rollback();
    dialogs().error(tr("ATENÇÃO: Erro ao gerar a notificação de email. Por favor tente novamente."));
    return true;  // the next supplier is still served
  }
  tx.commit();
  // The situation changes only after the commit.
  atualizaSituacao();
  return true;
}

QList<TF_CotacaoCompraEnviarOrdemCompra::Arquivo> TF_CotacaoCompraEnviarOrdemCompra::salvaAnexos(QTemporaryDir& pasta) {
  // The cached list is returned on later calls within the same command.
  if (m_arquivosSalvos) return m_arquivos;
  // Without the attachments connection (it failed when the dialog opened) no
  // e-mail goes out without its files: the command fails here instead.
  if (!qryAnexos->isActive()) abreConexaoAnexos();
  m_arquivosSalvos = true;
  for (qryAnexos->first(); !qryAnexos->eof(); qryAnexos->next()) {
    // Each file in a folder of its own: two requests' files of the same name never meet.
    const QString dir = pasta.filePath(QStringLiteral("anexo_") +
                                       qryAnexos->fieldByName(k("id_solicitacao_compra_anexos")).asString());
    QDir().mkpath(dir);
    // The stored name is the file's name only: never a path of its own.
    QString nome = QFileInfo(qryAnexos->fieldByName(k("nome_arquivo")).asString()).fileName();
    // Empty, "." and ".." names would not name a file inside the folder, so they become "anexo".
    if (nome.isEmpty() || nome == u"." || nome == u"..") nome = QStringLiteral("anexo");
    const QString caminho = QDir(dir).filePath(nome);
    QFile f(caminho);
    // A file that cannot be written throws and ends the command.
    if (!f.open(QIODevice::WriteOnly) || f.write(qryAnexos->fieldByName(k("anexo")).asBytes()) < 0)
      throw std::runtime_error(f.errorString().toStdString());
    f.close();
    // The request's year and number are kept so that the oversize warning can name the request.
    m_arquivos.append({caminho, nome, qryAnexos->fieldByName(k("ano_solicitacao")).value(),
                       qryAnexos->fieldByName(k("numero_solicitacao")).value()});
  }
  return m_arquivos;
}

void TF_CotacaoCompraEnviarOrdemCompra::imprime(const QVariant& ano) {
  // Number 0 selects every order listed under key 1 for that year.
  documento->abre(ano, 0, envio::kChaveImpressas);
  documento->defineColunaParcelas(envio::imprimeDataVencimento(
      Q_Parametros->isEmpty() ? QVariant() : Q_Parametros->fieldByName(k("imprime_prazo_pgto_oc")).value()));
  // When the report is empty there is no preview and nothing is marked.
  if (documento->Q_Relatorio->isEmpty()) return;
  // The orders are captured now, so the marking covers exactly the orders the preview showed.
  const QList<QPair<QVariant, QVariant>> ordens = documento->ordens();
  PreviewOrdemCompra preview(this);
  preview.aoImprimir = [this, ordens] { marcaEnviadas(ordens); };
  preview.Execute(documento->ppReport);
}

bool TF_CotacaoCompraEnviarOrdemCompra::marcaEnviada(const QVariant& ano, const QVariant& numero) {
  // The lock query returns no row once the order is no longer approved, and the update is then
  // skipped.
  const std::unique_ptr<Query> trava(morva::sessionQuery(nullptr, envio::sqlTravaOrdem()));
  morva::db::bindValues(*trava, {{k("ano_ordem_compra"), ano.toDouble()}, {k("numero_ordem_compra"), numero.toDouble()}});
  trava->open();
  if (trava->isEmpty()) return false;  // no longer approved
  const std::unique_ptr<Query> marca(morva::sessionQuery(nullptr, envio::sqlMarcaEnviada()));
  morva::db::bindValues(*marca, {{k("ano_ordem_compra"), ano.toDouble()}, {k("numero_ordem_compra"), numero.toDouble()}});
  // The result is true only when the update changed a row.
  return marca->execSql() > 0;
}

// Each result is ignored, so orders that are no longer approved are skipped silently, and all the
// markings commit together.
void TF_CotacaoCompraEnviarOrdemCompra::marcaEnviadas(const QList<QPair<QVariant, QVariant>>& ordens) {
  morva::db::Transaction tx(morva::sessionConnection(), morva::db::Transaction::CommitJoined);
  for (const auto& o : ordens) marcaEnviada(o.first, o.second);
  tx.commit();
  atualizaSituacao();
}

void TF_CotacaoCompraEnviarOrdemCompra::atualizaSituacao() {
  // Only "Aprovado" moves on; any other situation stays as it is.
  if (m_registro.situacaoCompra == kAprovado) m_registro.situacaoCompra = kAguardandoRecebimento;
}
