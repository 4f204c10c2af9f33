/*
 * A modal composer that turns one subject and message into one queued e-mail notification per
 * checked recipient. gerenciarNotificacoes must be called first: it fills the sender combo from
 * qryRemetente, and fills the in-memory recipient list qryDestinatario from the caller's entities,
 * whose tags later fill the placeholders. On Enviar, montarNotificacoes turns the checked rows
 * into TNotificacoes and validarNotificacoes checks them. GravaEmailsEntidade then stores new
 * addresses on the entities, and notificar inserts each notification with its attachments under
 * its own savepoint. Rows already queued are then unchecked, so a second send retries only the
 * rest.
 */
#include "framework/notify/TF_Notify.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <limits>
#include <stdexcept>

#include "boundary/shared/SharedRoutines.h"
#include "framework/lookups/SharedLookups.h"
#include "framework/lookups/TF_PesquisaGlobal2.h"
#include "framework/notify/NotifySql.h"
#include "platform/db/Bind.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/i18n/NumberFormat.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/grid/GridAdapter.h"

using morva::db::Connection;
using morva::db::Query;
using morva::ui::connectGuarded;
using morva::ui::dialogs;
using morva::ui::MessageKind;
namespace sql = morva::framework::notify;

namespace {

// The placeholder whose value attachmentsForRecipient sets to the names of the recipient's files.
constexpr char kListaAnexo[] = "<LISTA_ANEXO>";

// The shared lookup of the pickers, made when it does not exist yet.
void criarPesquisaCompartilhada() {
  // The shared lookup form is created only when F_PesquisaGlobal2 returns none, so repeated calls
  // reuse one form.
  if (!F_PesquisaGlobal2()) morva::framework::createSharedLookupForms();
}

// The pickers' lookup (TF_PesquisaGlobal2, word search): the value of column
// resultField of the chosen row, or Null when cancelled.
QVariant abrirPesquisa(const QString& sql, int resultField, int defaultOperator, int defaultField) {
  criarPesquisaCompartilhada();
  QVariant resultado;
  F_PesquisaGlobal2()->Open(sql, resultField, resultado, pgWordSearch, defaultOperator, defaultField);
  return resultado;
}

// Each query is owned by the form, is made through sessionQuery and carries the given object name.
Query* novaQuery(QObject* owner, const char* name, const QStringList& sql) {
  return morva::sessionQuery(owner, sql, QLatin1String(name));
}

// Binds values with the types they have now: a parameter keeps no type from
// an earlier run (keys handed in by the caller may be numbers or texts).
void bindAsTheyAre(Query* q, std::initializer_list<morva::db::NamedValue> values) {
  for (const morva::db::NamedValue& v : values) q->paramByName(v.first).setDataType(morva::db::DataType::Unknown);
  morva::db::bindValues(*q, values);
}

// The text under which a number is kept as a key: integers without decimals.
QString textoChave(const QVariant& v) {
  // 42.0 and "42" both give "42", so a double id from the caller and an integer from the grid meet
  // under the same key. 4.5 or "ABC " fail the integer test and give their trimmed text, "4.5" and
  // "ABC".
  if (v.isNull() || !v.isValid()) return {};
  bool ok = false;
  const double d = v.toDouble(&ok);
  if (ok && d == double(qlonglong(d))) return QString::number(qlonglong(d));
  return v.toString().trimmed();
}

// Truncates toward zero. Any value that is not a number, null included, gives 0, which is also the
// mark of an attachment for every recipient.
qlonglong inteiro(const QVariant& v) {
  bool ok = false;
  const double d = v.toDouble(&ok);
  return ok ? qlonglong(d) : 0;
}

// Blank text counts as empty as well, so a subject made only of spaces fails validation.
bool vazio(const QVariant& v) { return v.isNull() || !v.isValid() || v.toString().trimmed().isEmpty(); }

// The whole content of a file; a file that cannot be read in full is an error.
QByteArray lerArquivo(const QString& caminho) {
  QFile f(caminho);
  if (!f.open(QIODevice::ReadOnly))
    throw std::runtime_error(QStringLiteral("%1: %2").arg(caminho, f.errorString()).toStdString());
  // The size is taken before reading. A short read, or a file that changes while it is read, then
  // raises an error, so no partial content is stored.
  const qint64 esperado = f.size();
  QByteArray bytes = f.readAll();
  if (f.error() != QFileDevice::NoError || bytes.size() != esperado)
    throw std::runtime_error(QStringLiteral("%1: %2").arg(caminho, f.errorString()).toStdString());
  return bytes;
}

// The attachments for the notification's recipient: those for everyone and
// those for its entity. Their file names, joined with "; ", become the value
// of the entity's tag <LISTA_ANEXO> when it has one.
QList<const TAnexo*> attachmentsForRecipient(TNotificacoes& n) {
  TEntidade* entidade = n.Entidade.get();
  QList<const TAnexo*> anexos;
  QStringList nomes;
  for (const auto& a : n.ListaAnexos) {
    const qlonglong alvo = inteiro(a.objeto->idEntidade);
    // The target is compared as an integer, so 0 or a non-numeric id means every recipient. For
    // example, files for entity 7 reach only the recipient whose entity id is 7.
    if (alvo == 0 || (entidade && alvo == inteiro(entidade->idEntidade))) {
      anexos << a.objeto.get();
      nomes << a.objeto->nomeArquivo.toString();
    }
  }
  // Only an existing tag is updated, and an entity without <LISTA_ANEXO> gets no new tag. The
  // entity object is shared, so the new value is also seen by any other notification that points
  // to it.
  if (entidade)
    if (TTag* tag = entidade->tag(QLatin1String(kListaAnexo))) tag->valor = nomes.join(QStringLiteral("; "));
  return anexos;
}

// --- glyphs of the composer's buttons ------------------------------------------------------

using morva::framework::glyphs::drawn;

// The button icons are painted in code, with coordinates inside a 16 by 16 square.
QIcon envelopeGlyph() {
  return drawn([](QPainter& p) {
    p.setPen(QPen(QColor(0x2F, 0x4F, 0x7F), 1));
    p.setBrush(QColor(0xFF, 0xF6, 0xD8));
    p.drawRect(QRectF(1.5, 3.5, 13, 9));
    p.drawPolyline(QPolygonF({QPointF(1.5, 3.5), QPointF(8, 9), QPointF(14.5, 3.5)}));
  });
}

QIcon lupaGlyph() {
  return drawn([](QPainter& p) {
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.6));
    p.setBrush(QColor(0xD8, 0xEC, 0xFF));
    p.drawEllipse(QPointF(6.5, 6.5), 4.2, 4.2);
    p.setPen(QPen(QColor(0x60, 0x40, 0x20), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.8, 9.8), QPointF(14.5, 14.5));
  });
}

QIcon arrobaGlyph() {
  return drawn([](QPainter& p) {
    QFont f;
    f.setPixelSize(14);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0x2F, 0x4F, 0x7F));
    p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("@"));
  });
}

// A check box: checked, unchecked, or half of each (inverted selection).
QIcon caixaGlyph(int modo) {
  // modo 0 draws a tick, modo 2 fills the upper-left triangle, and any other value, such as 1,
  // leaves the box empty. The modes match those marcarDestinatarios receives from the buttons
  // these icons decorate.
  return drawn([modo](QPainter& p) {
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 2.5, 11, 11));
    QPen marca(QColor(0x1E, 0x8C, 0x2E), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (modo == 0) {
      p.setPen(marca);
      p.drawPolyline(QPolygonF({QPointF(4.5, 8), QPointF(7, 10.8), QPointF(11.8, 5)}));
    } else if (modo == 2) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0x1E, 0x8C, 0x2E));
      QPainterPath metade;
      metade.moveTo(3, 3);
      metade.lineTo(13, 3);
      metade.lineTo(3, 13);
      metade.closeSubpath();
      p.drawPath(metade);
    }
  });
}

}  // namespace

// ---------------------------------------------------------------------------------------------

TF_Notify::TF_Notify(QWidget* parent) : TF_Single_Form5(parent) {
  setObjectName(QStringLiteral("F_Notify"));
  texts().caption(this, [] { return tr("Notificação"); });

  // Tool bar.
  btnEnviar = addToolButton(QStringLiteral("btnEnviar"), envelopeGlyph());
  btnEnviar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  btnEnviar->setIconSize(QSize(12, 12));
  texts().caption(btnEnviar, [] { return tr("&Enviar"); });
  texts().hint(btnEnviar, [] { return tr("Enviar Notificação"); });

  // Queries.
  qryDestinatario = novaQuery(this, "qryDestinatario", sql::sqlDestinatario());
  qryDestinatario->setCachedUpdates(true);  // the list lives in memory only
  qryRemetente = novaQuery(this, "qryRemetente", sql::sqlRemetente());
  qryEntidade = novaQuery(this, "qryEntidade", sql::sqlEntidade());
  qryInserirNotificacoes = novaQuery(this, "qryInserirNotificacoes", sql::sqlInserirNotificacao());
  qryInserirAnexoNotificacao = novaQuery(this, "qryInserirAnexoNotificacao", sql::sqlInserirAnexoNotificacao());
  qryLocalizaEmailEntidade = novaQuery(this, "qryLocalizaEmailEntidade", sql::sqlLocalizaEmailEntidade());
  qryInserirEmailEntidade = novaQuery(this, "qryInserirEmailEntidade", sql::sqlInserirEmailEntidade());

  auto* layout = new QVBoxLayout(clientArea());
  layout->setContentsMargins(8, 6, 8, 8);
  layout->setSpacing(4);

  buildHeader(layout);
  buildRecipients(layout);
  buildAttachments(layout);

  // Every button is created by the build methods above, so these connections must come after them.
  connectGuarded(btnEnviar, &QToolButton::clicked, this, &TF_Notify::btnEnviarClick);
  connectGuarded(btnLocalizarAssunto, &QToolButton::clicked, this, &TF_Notify::btnLocalizarAssuntoClick);
  connectGuarded(btnEmailDestinatario, &QToolButton::clicked, this, &TF_Notify::btnEmailDestinatarioClick);
  connectGuarded(b_SelecionarTodos, &QToolButton::clicked, this, &TF_Notify::b_SelecionarTodosClick);
  connectGuarded(b_DesmarcarTodos, &QToolButton::clicked, this, &TF_Notify::b_DesmarcarTodosClick);
  connectGuarded(b_InverterSelecao, &QToolButton::clicked, this, &TF_Notify::b_InverterSelecaoClick);
  connectGuarded(btnAnexarArquivo, &QPushButton::clicked, this, &TF_Notify::btnAnexarArquivoClick);
  connectGuarded(btnRemoverAnexo, &QPushButton::clicked, this, &TF_Notify::btnRemoverAnexoClick);
  connectGuarded(lvAnexos, &QTreeWidget::itemDoubleClicked, this, &TF_Notify::lvAnexosDblClick);
  // The sender chosen is the current row of qryRemetente.
  connect(cmbRemetente, &QComboBox::currentIndexChanged, this, [this](int index) {
    // The combo lists qryRemetente's rows in the same order. Keeping the query's current row equal
    // to the combo index lets remetenteSelecionado read the chosen sender; the range check ignores
    // an index with no row behind it.
    if (index >= 0 && qryRemetente->isActive() && index < qryRemetente->recordCount())
      morva::ui::runGuarded([&] { qryRemetente->setCurrentRow(index); }, cmbRemetente);
  });

  resize(720, 700);
  // FormCreate makes sure the shared lookup exists and starts with an empty attachment list.
  FormCreate();
}

TF_Notify::~TF_Notify() = default;

// Sender, subject and message.
void TF_Notify::buildHeader(QVBoxLayout* layout) {
  auto* cabecalho = new QGridLayout;
  cabecalho->setHorizontalSpacing(6);
  cabecalho->setVerticalSpacing(4);
  lblRemetente = new QLabel(clientArea());
  lblRemetente->setObjectName(QStringLiteral("lblRemetente"));
  texts().caption(lblRemetente, [] { return tr("Remetente"); });
  cmbRemetente = new QComboBox(clientArea());
  cmbRemetente->setObjectName(QStringLiteral("cmbRemetente"));
  cmbRemetente->setEditable(false);
  lblRemetente->setBuddy(cmbRemetente);
  cabecalho->addWidget(lblRemetente, 0, 0);
  cabecalho->addWidget(cmbRemetente, 0, 1, 1, 2);

  lblAssunto = new QLabel(clientArea());
  lblAssunto->setObjectName(QStringLiteral("lblAssunto"));
  texts().caption(lblAssunto, [] { return tr("Assunto"); });
  edtAssunto = new QLineEdit(clientArea());
  edtAssunto->setObjectName(QStringLiteral("edtAssunto"));
  lblAssunto->setBuddy(edtAssunto);
  btnLocalizarAssunto = new QToolButton(clientArea());
  btnLocalizarAssunto->setObjectName(QStringLiteral("btnLocalizarAssunto"));
  btnLocalizarAssunto->setIcon(lupaGlyph());
  btnLocalizarAssunto->setFocusPolicy(Qt::NoFocus);
  texts().hint(btnLocalizarAssunto, [] { return tr("Selecionar o Assunto"); });
  cabecalho->addWidget(lblAssunto, 1, 0);
  cabecalho->addWidget(edtAssunto, 1, 1);
  cabecalho->addWidget(btnLocalizarAssunto, 1, 2);
  cabecalho->setColumnStretch(1, 1);
  layout->addLayout(cabecalho);

  // Message.
  lblMensagem = new QLabel(clientArea());
  lblMensagem->setObjectName(QStringLiteral("lblMensagem"));
  texts().caption(lblMensagem, [] { return tr("Mensagem"); });
  meMensagens = new QPlainTextEdit(clientArea());
  meMensagens->setObjectName(QStringLiteral("meMensagens"));
  // The message box starts at the height used when the attachment panel is shown;
  // gerenciarNotificacoes changes it when the panel is hidden.
  meMensagens->setFixedHeight(kAlturaMensagemComAnexos);
  lblMensagem->setBuddy(meMensagens);
  layout->addWidget(lblMensagem);
  layout->addWidget(meMensagens);
}

// The recipient grid and its side buttons.
void TF_Notify::buildRecipients(QVBoxLayout* layout) {
  gbDestinatarios = new QGroupBox(clientArea());
  gbDestinatarios->setObjectName(QStringLiteral("gbDestinatarios"));
  texts().caption(gbDestinatarios, [] { return tr("Destinatários"); });
  auto* destinatarios = new QHBoxLayout(gbDestinatarios);
  destinatarios->setContentsMargins(6, 4, 6, 6);
  grdDestinatario = new QTableView(gbDestinatarios);
  grdDestinatario->setObjectName(QStringLiteral("grdDestinatario"));
  grdDestinatario->setMinimumHeight(90);
  tvDestinatario = new morva::ui::GridAdapter(grdDestinatario, qryDestinatario);
  tvDestinatario->setObjectName(QStringLiteral("tvDestinatario"));
  {
    // 1 and 0 are the stored values that montarNotificacoes, btnEnviarClick and the selection
    // buttons test against 1.
    auto& c = tvDestinatario->addCheckBox(QStringLiteral("SELECIONADO"), [] { return QString(); }, 1, 0);
    c.postAtOnce = true;
    c.width = 26;
  }
  {
    auto& c = tvDestinatario->addColumn(QStringLiteral("CODIGO_CLIENTE"), [] { return tr("Código"); });
    c.readOnly = true;
    c.width = 70;
    // The code is shown without decimals.
    c.displayFormat = QStringLiteral("0");
  }
  {
    auto& c = tvDestinatario->addColumn(QStringLiteral("RAZAO_SOCIAL"), [] { return tr("Razão Social"); });
    c.readOnly = true;
    c.width = 250;
  }
  // A memo column, since one cell may hold several addresses joined by ';'.
  tvDestinatario->addMemo(QStringLiteral("EMAIL"), [] { return tr("e-mail"); }).width = 260;
  grdDestinatario->horizontalHeader()->setStretchLastSection(true);
  destinatarios->addWidget(grdDestinatario, 1);

  auto* botoes = new QVBoxLayout;
  botoes->setSpacing(2);
  // The side buttons take no focus, so clicking one leaves focus on an open cell editor, where
  // encerrarEdicaoGrade can find it and commit its text.
  const auto botaoLateral = [this](const char* name, const QIcon& icon) {
    auto* b = new QToolButton(gbDestinatarios);
    b->setObjectName(QLatin1String(name));
    b->setIcon(icon);
    b->setIconSize(QSize(16, 16));
    b->setFixedSize(26, 26);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
  };
  btnEmailDestinatario = botaoLateral("btnEmailDestinatario", arrobaGlyph());
  b_SelecionarTodos = botaoLateral("b_SelecionarTodos", caixaGlyph(0));
  b_DesmarcarTodos = botaoLateral("b_DesmarcarTodos", caixaGlyph(1));
  b_InverterSelecao = botaoLateral("b_InverterSelecao", caixaGlyph(2));
  texts().hint(b_SelecionarTodos, [] { return tr("Selecionar Todos"); });
  texts().hint(b_DesmarcarTodos, [] { return tr("Desmarcar Todos"); });
  texts().hint(b_InverterSelecao, [] { return tr("Inverter Seleção"); });
  for (QToolButton* b : {btnEmailDestinatario, b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao})
    botoes->addWidget(b);
  botoes->addStretch(1);
  destinatarios->addLayout(botoes);
  layout->addWidget(gbDestinatarios, 1);
}

// The attachment panel.
void TF_Notify::buildAttachments(QVBoxLayout* layout) {
  pnlAnexo = new QWidget(clientArea());
  pnlAnexo->setObjectName(QStringLiteral("pnlAnexo"));
  // The panel takes exactly the height the message box gives up when attachments are shown, so the
  // form's overall layout height stays the same in both modes.
  pnlAnexo->setFixedHeight(kAlturaMensagemSemAnexos - kAlturaMensagemComAnexos);
  auto* anexos = new QVBoxLayout(pnlAnexo);
  anexos->setContentsMargins(0, 2, 0, 0);
  anexos->setSpacing(2);
  auto* linhaAnexo = new QHBoxLayout;
  lblAnexo = new QLabel(pnlAnexo);
  lblAnexo->setObjectName(QStringLiteral("lblAnexo"));
  texts().caption(lblAnexo, [] { return tr("Anexo"); });
  btnAnexarArquivo = new QPushButton(pnlAnexo);
  btnAnexarArquivo->setObjectName(QStringLiteral("btnAnexarArquivo"));
  texts().caption(btnAnexarArquivo, [] { return tr("Anexar Arquivo"); });
  btnRemoverAnexo = new QPushButton(pnlAnexo);
  btnRemoverAnexo->setObjectName(QStringLiteral("btnRemoverAnexo"));
  texts().caption(btnRemoverAnexo, [] { return tr("Remover Anexo"); });
  // Without auto-default, pressing Enter in the form does not trigger these buttons.
  for (QPushButton* b : {btnAnexarArquivo, btnRemoverAnexo}) b->setAutoDefault(false);
  linhaAnexo->addWidget(lblAnexo);
  linhaAnexo->addStretch(1);
  linhaAnexo->addWidget(btnAnexarArquivo);
  linhaAnexo->addWidget(btnRemoverAnexo);
  anexos->addLayout(linhaAnexo);
  lvAnexos = new QTreeWidget(pnlAnexo);
  lvAnexos->setObjectName(QStringLiteral("lvAnexos"));
  lvAnexos->setColumnCount(2);
  lvAnexos->setRootIsDecorated(false);
  lvAnexos->setUniformRowHeights(true);
  lvAnexos->setSelectionMode(QAbstractItemView::SingleSelection);
  lvAnexos->header()->setStretchLastSection(false);
  lvAnexos->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  lvAnexos->header()->resizeSection(1, 110);
  // The header labels are set in onRetranslate so they follow a change of language.
  texts().onRetranslate([this] { lvAnexos->setHeaderLabels({tr("Arquivo"), tr("Tamanho")}); });
  anexos->addWidget(lvAnexos, 1);
  layout->addWidget(pnlAnexo);
}

void TF_Notify::FormCreate() {
  criarPesquisaCompartilhada();
  listaAnexos.limpar();
}

void TF_Notify::FormShow() {
  TF_Single_Form5::FormShow();
  // The attachment view is refilled from listaAnexos each time the form is shown.
  listarAnexos();
}

// --- setting up --------------------------------------------------------------------------------

QString TF_Notify::tipoEmailProcesso(int processo, const QString& outro) {
  if (processo == kProcessoFinanceiro) return QStringLiteral("FI");
  if (processo == kProcessoCompras) return QStringLiteral("CP");
  return outro;
}

void TF_Notify::gerenciarNotificacoes(const QString& tabela, const TListaEntidades& ListaEntidade,
                                      bool vExibiListaAnexos, double vCodigoEmpresa, int idTipoProcesso) {
  idProcesso = idTipoProcesso;
  vTabela = tabela;
  codigoEmpresa = vCodigoEmpresa;
  // The attachment panel and the message height change together.
  pnlAnexo->setVisible(vExibiListaAnexos);
  meMensagens->setFixedHeight(vExibiListaAnexos ? kAlturaMensagemComAnexos : kAlturaMensagemSemAnexos);

  // Reopening the statement that reads no row drops any recipients from an earlier call before the
  // new ones are appended.
  qryDestinatario->close();
  qryDestinatario->open();

  qryRemetente->close();
  // The user name is trimmed here, and the statement trims the stored name as well.
  morva::db::bindValues(*qryRemetente, {{QStringLiteral("ID_PROCESSO"), idProcesso},
                                        {QStringLiteral("USUARIO"), morva::GetCurrentUser().trimmed()}});
  qryRemetente->open();
  qryRemetente->first();
  preencherRemetentes();

  preencherDestinatarios(ListaEntidade);
  // The caller's list is kept as shared pointers to the same entities, so montarNotificacoes can
  // attach each recipient's tags.
  ListaEntidades = ListaEntidade;
}

void TF_Notify::preencherRemetentes() {
  const QSignalBlocker block(cmbRemetente);
  cmbRemetente->clear();
  const int campo = qryRemetente->fieldByName(QStringLiteral("REMETENTE_DEFAULT")).index();
  for (int r = 0; r < qryRemetente->recordCount(); ++r)
    cmbRemetente->addItem(qryRemetente->value(r, campo).toString());
  cmbRemetente->setCurrentIndex(qryRemetente->isEmpty() ? -1 : 0);
}

void TF_Notify::preencherDestinatarios(const TListaEntidades& lista) {
  // Empty for processes other than finance and purchasing, and then no address passes the filter
  // below, so those recipients start with an empty e-mail.
  const QString tipoProcesso = tipoEmailProcesso(idProcesso, QString());
  // The scope guard re-enables controls even if a query throws halfway through.
  qryDestinatario->disableControls();
  const auto enableAgain = qScopeGuard([&] { qryDestinatario->enableControls(); });
  for (const auto& item : lista) {
    const TEntidade* entidade = item.objeto.get();
    if (!entidade) continue;
    qryEntidade->close();
    bindAsTheyAre(qryEntidade, {{QStringLiteral("id_entidade"), entidade->idEntidade}});
    qryEntidade->open();
    // An entity id with no row in the database gives no recipient.
    if (qryEntidade->isEmpty()) continue;

    const int cEmail = qryEntidade->fieldByName(QStringLiteral("EMAIL")).index();
    const int cTipo = qryEntidade->fieldByName(QStringLiteral("TIPO_MAIL")).index();
    QString email;
    for (int r = 0; r < qryEntidade->recordCount(); ++r) {
      const QString endereco = qryEntidade->value(r, cEmail).toString();
      const QString tipo = qryEntidade->value(r, cTipo).toString().trimmed().toUpper();
      // Only addresses of the process's type are joined. In a finance process, rows (a@x FI, b@x
      // PE, c@x FI) give "a@x;c@x".
      if (endereco.isEmpty() || tipoProcesso.isEmpty() || tipo != tipoProcesso) continue;
      email = email.isEmpty() ? endereco : email + u';' + endereco;
    }
    // Back to the first row: CODIGO_ENTIDADE and NOME repeat on every row and are read from the
    // current one.
    qryEntidade->first();
    qryDestinatario->append();
    // Every recipient starts checked.
    qryDestinatario->fieldByName(QStringLiteral("SELECIONADO")).setValue(1);
    qryDestinatario->fieldByName(QStringLiteral("ID_ENTIDADE")).setValue(entidade->idEntidade);
    qryDestinatario->fieldByName(QStringLiteral("CODIGO_CLIENTE"))
        .setValue(qryEntidade->fieldByName(QStringLiteral("CODIGO_ENTIDADE")).value());
    qryDestinatario->fieldByName(QStringLiteral("RAZAO_SOCIAL"))
        .setValue(qryEntidade->fieldByName(QStringLiteral("NOME")).value());
    qryDestinatario->fieldByName(QStringLiteral("EMAIL")).setValue(email);
    qryDestinatario->post();
  }
  qryEntidade->close();
  // The recipient list is left on its first row, and qryEntidade is closed until the next call.
  qryDestinatario->first();
}

// --- attachments --------------------------------------------------------------------------------

bool TF_Notify::adicionarAnexo(const TAnexo& anexo, const QVariant& idEntidade) {
  const QString nome = anexo.nomeArquivo.toString();
  // File names must be unique in the list, compared without letter case. Two files with the same
  // name from different folders cannot both be attached.
  if (listaAnexos.indexOf(nome) >= 0) {
    dialogs().warning(tr("ATENÇÃO: O Arquivo \" %1\" já foi anexado. Por favor verifique.").arg(nome));
    return false;
  }
  auto copia = std::make_shared<TAnexo>(anexo);
  // A blank entity id means the file goes to every recipient, stored as 0.
  copia->idEntidade = vazio(idEntidade) ? QVariant(0) : idEntidade;
  listaAnexos.adicionar(nome, copia);
  listarAnexos();
  return true;
}

void TF_Notify::removerAnexo(const QString& arquivo) {
  listaAnexos.remover(arquivo);
  listarAnexos();
}

void TF_Notify::listarAnexos() {
  lvAnexos->clear();
  for (const auto& item : listaAnexos) {
    auto* linha = new QTreeWidgetItem(lvAnexos);
    linha->setText(0, item.objeto->nomeArquivo.toString());
    linha->setText(1, item.objeto->tamanhoArquivo.toString());
    linha->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    // The full path is kept on the item so that a double click can open the file.
    linha->setData(0, Qt::UserRole, item.objeto->caminhoArquivo);
  }
}

void TF_Notify::btnAnexarArquivoClick() {
  const std::optional<QString> arquivo = dialogs().openFile(QString(), QString(), QStringLiteral("*.* (*)"));
  if (!arquivo || arquivo->isEmpty()) return;
  const QFileInfo info(*arquivo);
  // Only regular files are accepted; a folder or a path that no longer exists is ignored without a
  // message.
  if (!info.isFile()) return;
  TAnexo anexo;
  anexo.nomeArquivo = info.fileName();
  anexo.caminhoArquivo = info.absoluteFilePath();
  anexo.tamanhoArquivo = getTamanhoArquivoFormatado(info.absoluteFilePath());
  // Files added from the form go to every recipient.
  adicionarAnexo(anexo, 0);
}

void TF_Notify::btnRemoverAnexoClick() {
  QTreeWidgetItem* item = lvAnexos->currentItem();
  // Removal uses the shown file name, which is also the key in listaAnexos.
  if (!item || !item->isSelected()) return;
  removerAnexo(item->text(0));
}

void TF_Notify::lvAnexosDblClick(QTreeWidgetItem* item) {
  if (!item) return;
  const QString caminho = item->data(0, Qt::UserRole).toString();
  if (!caminho.isEmpty()) QDesktopServices::openUrl(QUrl::fromLocalFile(caminho));
}

quint64 TF_Notify::TamanhoArquivoBytes(const QString& arquivo) {
  const QFileInfo info(arquivo);
  // An empty or missing path returns the largest quint64, which FormataTamanho then shows in Gb.
  if (arquivo.isEmpty() || !info.isFile()) return std::numeric_limits<quint64>::max();
  return quint64(info.size());
}

// The limits are strict: 1024 bytes stays in bytes, 1025 shows as about 1 Kb, and exactly 1048576
// still shows as 1024 Kb. For example, 1536 gives 1.5 Kb.
QString TF_Notify::FormataTamanho(quint64 tamanho) {
  const double t = double(tamanho);
  if (tamanho > 1073741824ULL) return morva::i18n::formatFloat(QStringLiteral("#.## Gb"), t / 1073741824.0);
  if (tamanho > 1048576ULL) return morva::i18n::formatFloat(QStringLiteral("#.## Mb"), t / 1048576.0);
  if (tamanho <= 1024ULL) return morva::i18n::formatFloat(QStringLiteral("#.## bytes"), t);
  return morva::i18n::formatFloat(QStringLiteral("#.## Kb"), t / 1024.0);
}

QString TF_Notify::getTamanhoArquivoFormatado(const QString& Caminho) {
  return FormataTamanho(TamanhoArquivoBytes(Caminho));
}

// --- texts and addresses ---------------------------------------------------------------------------

QString TF_Notify::SubstituiVariavelMensagem(const TLista<TTag>& ListaTags, const QString& mensagemOriginal) {
  // One pass over the original text: at each place the first tag (in tag
  // order) whose placeholder starts there is replaced, and the scan goes on
  // after it; the values themselves are never searched.
  QList<const TTag*> tags;
  // Tags with no placeholder text are skipped. An empty placeholder would match at every position
  // without moving the scan forward.
  for (const auto& item : ListaTags)
    if (item.objeto && !item.objeto->variavel.toString().isEmpty()) tags << item.objeto.get();
  if (tags.isEmpty()) return mensagemOriginal;

  QString resultado;
  resultado.reserve(mensagemOriginal.size());
  qsizetype i = 0;
  const qsizetype n = mensagemOriginal.size();
  while (i < n) {
    const TTag* achado = nullptr;
    qsizetype tamanho = 0;
    for (const TTag* tag : tags) {
      const QString variavel = tag->variavel.toString();
      // mid clips at the end of the text, so a placeholder longer than what is left never matches.
      // For example, with <NOME> = Ana, "Olá <nome>!" becomes "Olá Ana!".
      if (QStringView(mensagemOriginal).mid(i, variavel.size()).compare(variavel, Qt::CaseInsensitive) == 0) {
        achado = tag;
        tamanho = variavel.size();
        break;
      }
    }
    if (achado) {
      resultado += achado->valor.toString();
      i += tamanho;
    } else {
      resultado += mensagemOriginal[i];
      ++i;
    }
  }
  return resultado;
}

bool TF_Notify::ValidaEmail(const QString& email) {
  static const QString proibidos = QStringLiteral("àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ*;:/") + QChar(u'\\') +
                                   QStringLiteral("|#$%&*§!()][{}<>˜ˆ´ªº+¹²³");
  if (email.size() <= 7) return false;
  if (email.count(u'@') != 1) return false;
  if (!email.contains(u'.')) return false;
  for (QChar ponta : {email.front(), email.back()})
    if (ponta == u'.' || ponta == u'@') return false;
  if (email.contains(QStringLiteral(".@")) || email.contains(QStringLiteral("@."))) return false;
  for (QChar c : email)
    if (proibidos.contains(c)) return false;
  return true;
}

void TF_Notify::GravaEmailsEntidade(const TListaNotificacoes& pListaNotificacoes) {
  for (const auto& item : pListaNotificacoes) {
    const TNotificacoes& n = *item.objeto;
    // The added ';' and the removed line breaks let a single address and a multi-line list split
    // the same way; empty pieces are skipped below.
    QString lista = n.destinatario.toString() + u';';
    lista.remove(u'\r');
    lista.remove(u'\n');
    // Addresses are stored with the process's type, or 'PE' for other processes, and n.chave is
    // used as the entity id.
    const QString tipo = tipoEmailProcesso(int(inteiro(n.idProcesso)), QStringLiteral("PE"));
    for (const QString& parte : lista.split(u';')) {
      const QString email = parte.trimmed();
      if (email.isEmpty()) continue;
      qryLocalizaEmailEntidade->close();
      // An address is looked up by entity, type and text, so the same address under another type
      // is stored again.
      bindAsTheyAre(qryLocalizaEmailEntidade, {{QStringLiteral("ID_ENTIDADE"), n.chave},
                                               {QStringLiteral("TIPO_EMAIL"), tipo},
                                               {QStringLiteral("EMAIL"), email}});
      qryLocalizaEmailEntidade->open();
      const bool existe = !qryLocalizaEmailEntidade->isEmpty();
      qryLocalizaEmailEntidade->close();
      if (existe) continue;
      // A new address is stored and committed on its own (behind a savepoint
      // of the caller's transaction, which its commit ends as well); when that
      // fails the address is simply not stored and the caller's transaction
      // goes on.
      try {
        Connection& conn = qryInserirEmailEntidade->connection();
        morva::db::Savepoint unit(conn, QStringLiteral("sp_notify_unidade"));
        bindAsTheyAre(qryInserirEmailEntidade, {{QStringLiteral("ID_ENTIDADE"), n.chave},
                                                {QStringLiteral("TIPO_MAIL"), tipo},
                                                {QStringLiteral("EMAIL"), email.toLower()}});
        qryInserirEmailEntidade->execSql();
        morva::db::Transaction session(conn, morva::db::Transaction::CommitJoined);
        unit.release();
        session.commit();
      } catch (const std::exception&) {
      }
    }
  }
}

// --- storing ---------------------------------------------------------------------------------------

bool TF_Notify::notificar(TListaNotificacoes& pListaNotificacoes) {
  // An empty list counts as a failure. Any failed notification or attachment makes the result
  // false, while the loop still tries the rest.
  bool tudoGravado = !pListaNotificacoes.isEmpty();
  for (const auto& item : pListaNotificacoes) {
    TNotificacoes& n = *item.objeto;
    // The id is reset so that a notification failing now is not taken as stored from an earlier
    // run; desmarcarGravados reads it.
    n.idNotificacao = QVariant();
    // This runs before the substitution so that <LISTA_ANEXO> already holds this recipient's file
    // names.
    const QList<const TAnexo*> anexos = attachmentsForRecipient(n);
    TLista<TTag> semTags;
    // Without an entity, an empty tag list leaves subject and message unchanged.
    const TLista<TTag>& tags = n.Entidade ? n.Entidade->ListaTags : semTags;
    const QString mensagem = SubstituiVariavelMensagem(tags, n.mensagem.toString());
    const QString assunto = SubstituiVariavelMensagem(tags, n.assunto.toString());

    // The notification and its attachments are one unit of the session's
    // transaction (joined when one is open), committed together, so the mail
    // service never meets a notification whose attachments are still to come.
    // The commit also ends the transaction the caller had pending. A failure
    // undoes only what failed: the caller's pending work and the
    // notifications stored before stay as they are.
    Connection& conn = qryInserirNotificacoes->connection();
    try {
      // A transaction that broke before (the caller's) is rolled back whole
      // by the savepoint, so that the next notifications are stored.
      morva::db::Savepoint unit(conn, QStringLiteral("sp_notify_notificacao"));
      const qlonglong id = insertNotification(n, assunto, mensagem);
      // A failed attachment is reported and makes the result false, but the notification is still
      // committed with the attachments that were stored.
      if (!storeAttachments(id, anexos)) tudoGravado = false;
      morva::db::Transaction session(conn, morva::db::Transaction::CommitJoined);
      unit.release();
      session.commit();
      // The id is set only after the commit, so desmarcarGravados unchecks only recipients whose
      // notification was committed.
      n.idNotificacao = id;
    } catch (const std::exception&) {
      dialogs().error(tr("Erro ao gerar Notificação. Erro: ") + morva::ui::messageOf(std::current_exception()));
      tudoGravado = false;
    }
  }
  return tudoGravado;
}

qlonglong TF_Notify::insertNotification(const TNotificacoes& n, const QString& subject, const QString& message) {
  // The id is taken from the sequence before the insert because storeAttachments needs it for
  // every attachment row.
  const qlonglong id = morva::NextSequenceValue(QStringLiteral("MORVA.SQ_NOTIFICACAO"));
  bindAsTheyAre(qryInserirNotificacoes, {{QStringLiteral("ID_NOTIFICACAO"), id},
                                         {QStringLiteral("ID_PROCESSO_NOTIFICACAO"), n.idProcesso},
                                         {QStringLiteral("TIPO"), QStringLiteral("E")},
                                         {QStringLiteral("REMETENTE"), n.remetente.toString()},
                                         {QStringLiteral("DESTINATARIO"), n.destinatario.toString()},
                                         {QStringLiteral("ASSUNTO"), subject},
                                         {QStringLiteral("MENSAGEM"), message},
                                         {QStringLiteral("TABELA"), n.tabela.toString()},
                                         {QStringLiteral("CHAVE"), n.chave},
                                         {QStringLiteral("CODIGO_EMPRESA"), n.codigoEmpresa}});
  qryInserirNotificacoes->execSql();
  return id;
}

bool TF_Notify::storeAttachments(qlonglong notificationId, const QList<const TAnexo*>& attachments) {
  bool allStored = true;
  for (const TAnexo* anexo : attachments) {
    // Each attachment behind a savepoint of its own: a failure undoes only
    // this attachment, is reported, and the next one goes on.
    try {
      // The file is read before the savepoint is opened, so a read error leaves the database
      // untouched.
      const QByteArray conteudo = lerArquivo(anexo->caminhoArquivo.toString());
      morva::db::Savepoint unit(qryInserirAnexoNotificacao->connection(), QStringLiteral("sp_notify_anexo"));
      morva::db::bindValues(*qryInserirAnexoNotificacao,
                            {{QStringLiteral("ID_NOTIFICACAO"), notificationId},
                             {QStringLiteral("ANEXO"), conteudo},
                             {QStringLiteral("NOME_ARQUIVO"), anexo->nomeArquivo.toString()}});
      qryInserirAnexoNotificacao->execSql();
      unit.release();
    } catch (const std::exception&) {
      dialogs().error(tr("Erro ao gerar Anexo Notificação. Erro: ") + morva::ui::messageOf(std::current_exception()));
      allStored = false;
    }
  }
  return allStored;
}

// --- recipients ------------------------------------------------------------------------------------

void TF_Notify::encerrarEdicaoGrade() {
  // A cell editor still open in the grid hands its text over first.
  QWidget* foco = QApplication::focusWidget();
  // Only a widget inside the grid that is neither the grid nor its viewport can be an open cell
  // editor.
  if (foco && grdDestinatario->isAncestorOf(foco) && foco != grdDestinatario &&
      foco != grdDestinatario->viewport()) {
    QWidget* editor = foco;
    // Walks up to the direct child of the viewport, which is the editor widget the delegate
    // created.
    while (editor->parentWidget() && editor->parentWidget() != grdDestinatario->viewport())
      editor = editor->parentWidget();
    // commitData makes the view write the editor's text into the model, and closeEditor then
    // closes it. Without this, text still being typed would not be in qryDestinatario when the
    // rows are read.
    emit grdDestinatario->itemDelegate()->commitData(editor);
    emit grdDestinatario->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
  if (qryDestinatario->isActive()) qryDestinatario->checkBrowseMode();
}

void TF_Notify::marcarDestinatarios(int modo) {
  encerrarEdicaoGrade();
  if (!qryDestinatario->isActive() || qryDestinatario->isEmpty()) return;
  const int atual = qryDestinatario->currentRow();
  qryDestinatario->disableControls();
  const auto enableAgain = qScopeGuard([&] { qryDestinatario->enableControls(); });
  for (int r = 0; r < qryDestinatario->recordCount(); ++r) {
    qryDestinatario->setCurrentRow(r);
    morva::db::Field& f = qryDestinatario->fieldByName(QStringLiteral("SELECIONADO"));
    const bool marcado = inteiro(f.value()) == 1;
    // modo 0 checks all, 1 unchecks all and 2 inverts. Rows already at the target value are not
    // edited.
    const bool novo = modo == 0 ? true : modo == 1 ? false : !marcado;
    if (novo == marcado) continue;
    qryDestinatario->edit();
    f.setValue(novo ? 1 : 0);
    qryDestinatario->post();
  }
  // The row that was current before is restored.
  qryDestinatario->setCurrentRow(atual);
}

void TF_Notify::b_SelecionarTodosClick() { marcarDestinatarios(0); }
void TF_Notify::b_DesmarcarTodosClick() { marcarDestinatarios(1); }
void TF_Notify::b_InverterSelecaoClick() { marcarDestinatarios(2); }

void TF_Notify::btnEmailDestinatarioClick() {
  encerrarEdicaoGrade();
  if (!qryDestinatario->isActive() || qryDestinatario->isEmpty()) return;
  const qlonglong codigo = inteiro(qryDestinatario->fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
  const QString tipo = tipoEmailProcesso(idProcesso, QStringLiteral("TODOS"));
  const QString sql = sql::sqlEmailsEntidade(codigo, tipo);
  // Column 1, the address, is returned; 3 and 2 are the default operator and field handed to the
  // lookup.
  const QVariant escolhido = abrirPesquisa(sql, 1, 3, 2);
  if (vazio(escolhido)) return;

  morva::db::Field& f = qryDestinatario->fieldByName(QStringLiteral("EMAIL"));
  const QString atual = f.value().toString();
  QString novo;
  // An empty cell gives "x@y"; "a@b;" gives "a@b;x@y"; "a@b" gives "a@b;x@y".
  if (atual.trimmed().isEmpty()) novo = escolhido.toString();
  else if (atual.trimmed().endsWith(u';')) novo = atual.trimmed() + escolhido.toString();
  else novo = atual + u';' + escolhido.toString();
  qryDestinatario->edit();
  f.setValue(novo);
  qryDestinatario->post();
}

void TF_Notify::btnLocalizarAssuntoClick() {
  const QString sql = sql::sqlAutoTextos(idProcesso);
  const QVariant escolhido = abrirPesquisa(sql, 1, 3, 2);
  if (vazio(escolhido)) return;
  // The chosen id is looked up again under the process restriction to fetch its subject and
  // message. The subject replaces the current one, while the message is appended.
  const QString restricao = QStringLiteral("ID_PROCESSO_NOTIFICACAO = %1").arg(idProcesso);
  const QVariant assunto = morva::LookupValue(QStringLiteral("MORVA.AUTO_TEXTO"), QStringLiteral("ASSUNTO"),
                                              QStringLiteral("ID_AUTO_TEXTO"), restricao, escolhido);
  const QVariant mensagem = morva::LookupValue(QStringLiteral("MORVA.AUTO_TEXTO"), QStringLiteral("MENSAGEM"),
                                               QStringLiteral("ID_AUTO_TEXTO"), restricao, escolhido);
  edtAssunto->setText(assunto.toString());
  meMensagens->appendPlainText(mensagem.toString());
}

// --- sending -----------------------------------------------------------------------------------------

QVariant TF_Notify::remetenteSelecionado() const {
  if (!qryRemetente->isActive() || qryRemetente->isEmpty()) return {};
  // Reads the current row, which the combo handler keeps equal to the combo index.
  return qryRemetente->fieldByName(QStringLiteral("REMETENTE_DEFAULT")).value();
}

bool TF_Notify::montarNotificacoes() {
  listaNotificacoes.limpar();
  const int cSel = qryDestinatario->fieldByName(QStringLiteral("SELECIONADO")).index();
  const int cId = qryDestinatario->fieldByName(QStringLiteral("ID_ENTIDADE")).index();
  const int cNome = qryDestinatario->fieldByName(QStringLiteral("RAZAO_SOCIAL")).index();
  const int cEmail = qryDestinatario->fieldByName(QStringLiteral("EMAIL")).index();
  for (int r = 0; r < qryDestinatario->recordCount(); ++r) {
    // Only rows whose SELECIONADO is 1 become notifications.
    if (inteiro(qryDestinatario->value(r, cSel)) != 1) continue;
    auto n = std::make_shared<TNotificacoes>();
    n->assunto = edtAssunto->text();
    n->mensagem = meMensagens->toPlainText();
    n->remetente = remetenteSelecionado();
    n->destinatario = qryDestinatario->value(r, cEmail);
    n->tabela = vTabela;
    n->chave = qryDestinatario->value(r, cId);
    n->nome = qryDestinatario->value(r, cNome);
    n->idProcesso = idProcesso;
    n->codigoEmpresa = codigoEmpresa;
    // All notifications share the same attachment objects, and attachmentsForRecipient later picks
    // the ones for each entity.
    for (const auto& a : listaAnexos) n->ListaAnexos.adicionar(a.chave, a.objeto);
    // The entity is looked up first by key text, then by normalized id. A caller key such as
    // "0042" misses the first search, but textoChave of its id 0042 gives "42" and matches.
    const QString chave = textoChave(n->chave);
    std::shared_ptr<TEntidade> entidade = ListaEntidades.compartilhado(chave);
    if (!entidade) {
      for (const auto& e : ListaEntidades)
        if (e.objeto && textoChave(e.objeto->idEntidade) == chave) entidade = e.objeto;
    }
    // With no matching entity, the notification keeps its own empty TEntidade with the row's id.
    // Entity-specific attachments still reach it, but no placeholder is replaced.
    if (entidade) n->Entidade = entidade;
    else n->Entidade->idEntidade = n->chave;
    listaNotificacoes.adicionar(chave, n);
  }
  return !listaNotificacoes.isEmpty();
}

bool TF_Notify::validarNotificacoes() {
  for (const auto& item : listaNotificacoes) {
    const TNotificacoes& n = *item.objeto;
    const QString k = textoChave(n.chave);
    const QString nome = n.nome.toString();
    QString aviso;
    // The first notification with a problem stops the send with one warning. The checks run in
    // order: message, sender, subject, address, then each address.
    if (vazio(n.mensagem)) aviso = tr("É Necessário Informar uma Mensagem para a Entidade: %1 - %2!").arg(k, nome);
    else if (vazio(n.remetente)) aviso = tr("É Necessário Informar o Remetente para a Entidade: %1 - %2!").arg(k, nome);
    else if (vazio(n.assunto)) aviso = tr("É Necessário Informar o Assunto para a Entidade: %1 - %2!").arg(k, nome);
    else if (vazio(n.destinatario)) aviso = tr("É Necessário informar o Email para a Entidade: %1 - %2!").arg(k, nome);
    else {
      // Pieces are not trimmed, so an empty piece, for example after a trailing ';', fails
      // ValidaEmail's length rule.
      for (const QString& parte : n.destinatario.toString().split(u';')) {
        if (!ValidaEmail(parte)) {
          aviso = tr("Email Inválido para a Entidade: %1 - %2!").arg(k, nome);
          break;
        }
      }
    }
    if (!aviso.isEmpty()) {
      dialogs().warning(aviso);
      return false;
    }
  }
  return true;
}

void TF_Notify::desmarcarGravados() {
  // Recipients whose notification is in the queue are unchecked, so that a
  // second send goes only to those that failed.
  const int cId = qryDestinatario->fieldByName(QStringLiteral("ID_ENTIDADE")).index();
  const int atual = qryDestinatario->currentRow();
  qryDestinatario->disableControls();
  const auto enableAgain = qScopeGuard([&] { qryDestinatario->enableControls(); });
  for (const auto& item : listaNotificacoes) {
    // Only notifications that received an id in notificar are unchecked.
    if (item.objeto->idNotificacao.isNull()) continue;
    for (int r = 0; r < qryDestinatario->recordCount(); ++r) {
      // Ids are compared as key text, so a number and its text form match.
      if (textoChave(qryDestinatario->value(r, cId)) != textoChave(item.objeto->chave)) continue;
      qryDestinatario->setCurrentRow(r);
      qryDestinatario->edit();
      qryDestinatario->fieldByName(QStringLiteral("SELECIONADO")).setValue(0);
      qryDestinatario->post();
    }
  }
  qryDestinatario->setCurrentRow(atual);
}

void TF_Notify::btnEnviarClick() {
  if (dialogs().message(MessageKind::Confirmation, tr("Deseja Enviar as Notificações?"),
                        QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return;
  // Confirmation comes first; then any open cell editor is committed, so the check below sees the
  // last tick.
  encerrarEdicaoGrade();

  bool algumMarcado = false;
  if (qryDestinatario->isActive()) {
    const int cSel = qryDestinatario->fieldByName(QStringLiteral("SELECIONADO")).index();
    for (int r = 0; r < qryDestinatario->recordCount() && !algumMarcado; ++r)
      algumMarcado = inteiro(qryDestinatario->value(r, cSel)) == 1;
  }
  if (!algumMarcado) {
    dialogs().warning(tr("ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique."));
    return;
  }

  bool concluido = false;
  try {
    // The result is not needed here, because the loop above has already found at least one row
    // with SELECIONADO 1.
    montarNotificacoes();
    if (validarNotificacoes()) {
      // Addresses are stored before the notifications, and this happens even if an insert fails
      // later.
      GravaEmailsEntidade(listaNotificacoes);
      if (notificar(listaNotificacoes)) {
        dialogs().information(tr("Notificações Geradas com Sucesso!"));
        concluido = true;
      } else {
        // Each failure has been reported; what was stored stays stored and
        // the composer stays open for the recipients still to be done.
        desmarcarGravados();
      }
    }
  } catch (const morva::ui::Abort&) {
    // The list is cleared and the Abort is passed on to the caller.
    listaNotificacoes.limpar();
    throw;
  } catch (const std::exception&) {
    dialogs().error(tr("Erro: ") + morva::ui::messageOf(std::current_exception()));
    listaNotificacoes.limpar();
    return;
  }
  // The list is cleared on every normal exit. The form closes with mrOk only when every
  // notification and attachment was stored.
  listaNotificacoes.limpar();
  if (concluido) done(mrOk);
}
