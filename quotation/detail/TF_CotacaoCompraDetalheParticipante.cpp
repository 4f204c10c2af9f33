// The quotation detail: a participant's currency and delivery-place lookups
// and its attachment (one file per participant, kept in the database).
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <optional>

#include <memory>

#include "boundary/shared/SessionQuery.h"
#include "framework/lookups/SharedLookups.h"
#include "framework/lookups/TF_PesquisaGlobal.h"
#include "framework/lookups/TF_PesquisaGlobal2.h"
#include "platform/db/Bind.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/DialogService.h"
#include "quotation/detail/DetalheSql.h"
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"

using morva::db::Query;
namespace sqld = morva::quotation::detalhe;

namespace {

QString k(const char* nome) { return QString::fromLatin1(nome); }

// The lookup search over `sql`; the code chosen, or null.
QVariant pesquisa(const QStringList& sql) {
  // The shared lookup forms are created on first use, when either one of them is missing.
  if (!F_PesquisaGlobal() || !F_PesquisaGlobal2()) morva::framework::createSharedLookupForms();
  QVariant codigo;
  // The statement lines are joined into one text. A cancelled search returns a null QVariant,
  // which the callers read as "nothing chosen".
  if (!F_PesquisaGlobal2()->Open(sql.join(u'\n'), 1, codigo, pgWordSearch, 1, 2)) return {};
  return codigo;
}

// The folder where attachments are written to be opened: private to this
// user and this run of the module, removed when the module ends.
QDir pastaDeAnexos() {
  // The folder is static, so it is created on the first call and reused afterwards. QTemporaryDir
  // replaces the XXXXXX with random characters, so each run gets its own folder.
  static QTemporaryDir pasta(QDir::temp().filePath(QStringLiteral("morva-anexos-XXXXXX")));
  // Validity is checked on every call, so a folder that could not be created makes each open
  // attempt fail with the same error instead of writing elsewhere.
  if (!pasta.isValid()) throw morva::db::DbError(QObject::tr("Não foi possível criar a pasta temporária: %1").arg(pasta.errorString()));
  return QDir(pasta.path());
}

// The stored name reduced to a plain file name: a name another user stored
// never chooses the folder it is written to.
QString nomeSeguro(const QString& nome) {
  // Backslashes become slashes first, so fileName() strips Windows-style folders as well:
  // "C:\x\..\nota.pdf" gives "nota.pdf".
  QString base = QFileInfo(QString(nome).replace(u'\\', u'/')).fileName().trimmed();
  // A name with no file part, or one that is only "." or "..", becomes "anexo".
  if (base.isEmpty() || base == QLatin1String(".") || base == QLatin1String("..")) base = QStringLiteral("anexo");
  return base;
}

}  // namespace

// ---------------------------------------------------------------------------
// Lookups
// ---------------------------------------------------------------------------

void TF_CotacaoCompraDetalhe::MoedaFornecedor(int n) {
  // A slot without a participant ignores the command.
  if (!slotComFornecedor(n)) return;
  // Any pending edit of the material row is posted before the lookup runs.
  PostaMaterial();
  slot(n)->campoMoeda()->setFocus();
  const QVariant codigo = pesquisa(sqld::sqlMoedas());
  // A cancelled lookup leaves the current currency unchanged.
  if (!codigo.isNull()) slot(n)->escolheMoeda(codigo);
}

void TF_CotacaoCompraDetalhe::LocalEntregaFornecedor(int n) {
  if (!slotComFornecedor(n)) return;
  PostaMaterial();
  slot(n)->campoLocalEntrega()->setFocus();
  const QVariant codigo = pesquisa(sqld::sqlLocaisEntrega());
  if (!codigo.isNull()) slot(n)->escolheLocalEntrega(codigo);
}

// ---------------------------------------------------------------------------
// Attachment
// ---------------------------------------------------------------------------

namespace {

// Writes both the content and the name of one participant's attachment in its own transaction.
// Null values clear both columns, which is how ExcluirAnexo removes an attachment.
void gravaAnexo(const QVariant& idParticipante, const QVariant& conteudo, const QVariant& nome) {
  morva::db::Transaction tx(morva::sessionConnection(), morva::db::Transaction::CommitJoined);
  std::unique_ptr<Query> q(morva::sessionQuery(nullptr, sqld::sqlAnexoGrava()));
  morva::db::bindValues(*q, {{k("anexo"), conteudo}, {k("nome_anexo"), nome}, {k("id_cotacao_compra_fornecedor"), idParticipante}});
  q->execSql();
  tx.commit();
}

}  // namespace

void TF_CotacaoCompraDetalhe::IncluirAnexo(int n) {
  if (!slotComFornecedor(n)) return;
  // A cancelled dialog does nothing.
  const std::optional<QString> escolhido = morva::ui::dialogs().openFile(tr("Anexo"), QString(), QStringLiteral("*.*"));
  if (!escolhido) return;
  const QString caminho = *escolhido;
  // A blank path passes this check and reaches the name test below, which clears only the name
  // shown on the screen.
  if (!caminho.trimmed().isEmpty() && !QFileInfo(caminho).isFile()) {
    morva::ui::dialogs().error(tr("O arquivo não foi encontrado!"));
    return;
  }
  // The participant's pending edits are stored before the attachment is written separately.
  GravaFornecedor(n);
  Query& f = *slot(n)->participante();
  f.edit();
  const QString nome = QFileInfo(caminho).fileName();
  // With no file name, only the shown name is cleared; the stored content is untouched.
  if (nome.trimmed().isEmpty()) {
    f.fieldByName(k("nome_anexo")).setValue(QVariant());
    return;
  }
  QFile arquivo(caminho);
  if (!arquivo.open(QIODevice::ReadOnly)) {
    morva::ui::dialogs().error(tr("Erro ao Anexar o Arquivo. Por favor verifique.") + arquivo.errorString());
    return;
  }
  // The whole file is read into memory at once and stored as one value.
  const QByteArray conteudo = arquivo.readAll();
  try {
    gravaAnexo(f.fieldByName(k("id_cotacao_compra_fornecedor")).value(), conteudo, nome);
  } catch (const morva::db::DbError& e) {
    // The participant keeps the attachment it had.
    morva::ui::dialogs().error(tr("Erro ao Anexar o Arquivo. Por favor verifique.") + e.message());
    return;
  }
  // The shown name changes only after the database write has succeeded.
  f.fieldByName(k("nome_anexo")).setValue(nome);
}

void TF_CotacaoCompraDetalhe::ExcluirAnexo(int n) {
  if (!slotComFornecedor(n)) return;
  GravaFornecedor(n);
  Query& f = *slot(n)->participante();
  f.edit();
  // The nulls are typed as a byte array and a string, so the bound values clear the content and
  // the name columns.
  gravaAnexo(f.fieldByName(k("id_cotacao_compra_fornecedor")).value(), QVariant(QMetaType::fromType<QByteArray>()),
             QVariant(QMetaType::fromType<QString>()));
  f.fieldByName(k("nome_anexo")).setValue(QVariant());
}

void TF_CotacaoCompraDetalhe::AbrirAnexo(int n) {
  if (!slotComFornecedor(n)) return;
  GravaFornecedor(n);
  Query& f = *slot(n)->participante();
  // The attachment is read again from the database, not from the participant row on the screen.
  std::unique_ptr<Query> q(morva::sessionQuery(nullptr, sqld::sqlAnexoLe()));
  morva::db::bindValues(*q, {{k("id_cotacao_compra_fornecedor"), f.fieldByName(k("id_cotacao_compra_fornecedor")).value()}});
  q->open();
  f.edit();
  // No stored row, no content or a blank stored name: there is nothing to open, and the command
  // ends quietly.
  if (q->isEmpty() || q->fieldByName(k("anexo")).isNull() || q->fieldByName(k("nome_anexo")).asString().trimmed().isEmpty())
    return;
  // Every attachment with the same name goes to the same path, and Truncate overwrites the copy
  // written before.
  const QString caminho = pastaDeAnexos().filePath(nomeSeguro(q->fieldByName(k("nome_anexo")).asString()));
  QFile arquivo(caminho);
  if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      arquivo.write(q->fieldByName(k("anexo")).value().toByteArray()) < 0) {
    morva::ui::dialogs().error(tr("Não foi possível gravar o arquivo %1: %2").arg(caminho, arquivo.errorString()));
    return;
  }
  arquivo.close();
  // The file opens in the desktop's default application for its type.
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(caminho)))
    morva::ui::dialogs().error(tr("Não foi possível abrir o arquivo %1.").arg(caminho));
}
