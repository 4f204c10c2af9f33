// The notification composer against the reference database: recipients and
// senders, refusals before sending, attachments, placeholders, size texts, and
// what reaches the notification queue (rows and attachment bytes read back).
#include <QComboBox>
#include <QGroupBox>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

#include "boundary/shared/SharedRoutines.h"
#include "framework/lookups/SharedLookups.h"
#include "framework/lookups/TF_PesquisaGlobal2.h"
#include "framework/notify/TF_Notify.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/i18n/LanguageDispatcher.h"
#include "platform/ui/grid/GridAdapter.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "tests/common/TestDatabase.h"

using morva::db::Connection;
using morva::db::Query;
using morva::ui::testing::ScriptedDialogService;

namespace {

// A test database with a buyer's session registered under the module's alias.
struct Sessao {
  // Owns the test database for one test; conn stays null when the database could not be prepared,
  // and SESSAO fails the test before anything touches it.
  morva::test::TestDatabase db;
  std::unique_ptr<Connection> conn;
  // Logs in as comprador1 and registers that connection under the module's alias, so the
  // composer's own queries and inserts run on this session and inside any transaction the test
  // opens on conn; nothing is registered when the database is invalid.
  Sessao() {
    if (!db.isValid()) return;
    conn = db.connect(QStringLiteral("comprador1"));
    Connection::registerAlias(QLatin1String(morva::kDatabaseAlias), conn.get());
  }
  // Runs before the members are destroyed, so the alias is dropped while conn still exists, and
  // the next test's Sessao can register its own connection under the same alias.
  ~Sessao() { Connection::unregisterAlias(QLatin1String(morva::kDatabaseAlias)); }
  // Counts the whole queue table; tests compare this count before and after sending instead of
  // assuming how many rows the database starts with.
  int notificacoes() const { return db.scalar(QStringLiteral("SELECT count(*) FROM morva.notificacao")).toInt(); }
};

// QFAIL returns from the enclosing function, so this macro only fits test slots returning void;
// the test stops there with the database's error text.
#define SESSAO(var) \
  Sessao var;       \
  if (!var.db.isValid()) QFAIL(qPrintable(var.db.error()))

// Company name of entity 101 in the reference data; refusal warnings name an entity as "id -
// name!", e.g. "101 - " + this + "!".
const QString kPapelaria = QStringLiteral("PAPELARIA CENTRAL COMÉRCIO DE MATERIAIS LTDA");

// Builds a shared entity and adds its placeholders in the given order; each pair is placeholder
// then value, such as {"<NOME_VENDEDOR>", "Marta"}.
std::shared_ptr<TEntidade> entidade(int id, const QList<std::pair<QString, QString>>& tags = {}) {
  auto e = std::make_shared<TEntidade>(id);
  for (const auto& [variavel, valor] : tags) e->adicionarTag(variavel, valor);
  return e;
}

// Keys each entity by its id as text; the tests below expect the recipient grid to keep the order
// of this list.
TListaEntidades listaDe(const QList<std::shared_ptr<TEntidade>>& entidades) {
  TListaEntidades lista;
  for (const auto& e : entidades) lista.adicionar(e->idEntidade.toString(), e);
  return lista;
}

// Creates the missing parent folders, then writes the whole content; returns an empty string when
// the file cannot be opened or is written short, so callers test isEmpty before using the path.
QString escrever(const QString& caminho, const QByteArray& conteudo) {
  QDir().mkpath(QFileInfo(caminho).absolutePath());
  QFile f(caminho);
  if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size()) return {};
  return QFileInfo(caminho).absoluteFilePath();
}

// Fills an attachment the way the composer lists it: bare file name, full path, and the size text
// taken from the file on disk when this runs.
TAnexo anexoDe(const QString& caminho) {
  TAnexo a;
  a.nomeArquivo = QFileInfo(caminho).fileName();
  a.caminhoArquivo = caminho;
  a.tamanhoArquivo = TF_Notify::getTamanhoArquivoFormatado(caminho);
  return a;
}

// Every byte value, several times over.
QByteArray bytesBinarios() {
  // Five passes of 256 bytes, 1280 in all; 7 is odd, so i * 7 mod 256 hits each value once per
  // pass, and volta shifts the start, e.g. volta 0, i 37 gives 259 & 255 = 3.
  QByteArray b;
  for (int volta = 0; volta < 5; ++volta)
    for (int i = 0; i < 256; ++i) b.append(char((i * 7 + volta) & 0xFF));
  return b;
}

// The recipient rows of the composer as "id|selected|e-mail".
QStringList destinatarios(TF_Notify& f) {
  // Reads the composer's recipient query directly rather than the grid, so a value typed in the
  // grid appears only once the composer has written it back.
  QStringList out;
  Query* q = f.qryDestinatario;
  // Columns are found by field name, so the helper does not depend on the grid's column order;
  // SELECIONADO reads as 1 or 0.
  const int cId = q->fieldByName("ID_ENTIDADE").index();
  const int cSel = q->fieldByName("SELECIONADO").index();
  const int cEmail = q->fieldByName("EMAIL").index();
  for (int r = 0; r < q->recordCount(); ++r)
    out << QStringLiteral("%1|%2|%3")
               .arg(q->value(r, cId).toLongLong())
               .arg(q->value(r, cSel).toLongLong())
               .arg(q->value(r, cEmail).toString());
  return out;
}

// Returns the query row of the entity, or -1 when it is not in the grid.
int linhaDe(TF_Notify& f, int idEntidade) {
  Query* q = f.qryDestinatario;
  const int cId = q->fieldByName("ID_ENTIDADE").index();
  for (int r = 0; r < q->recordCount(); ++r)
    if (q->value(r, cId).toLongLong() == idEntidade) return r;
  return -1;
}

// Edits a recipient's cell through the grid, as the user does (the row stays
// in edit mode until something posts it).
bool editarCelula(TF_Notify& f, int idEntidade, const QString& campo, const QVariant& valor, int role = Qt::EditRole) {
  // Goes through the view's model, as a typed edit or checkbox click would, so the composer's own
  // edit handling runs; returns false when the entity or the column is missing, otherwise
  // setData's result.
  const int linha = linhaDe(f, idEntidade);
  const int coluna = f.tvDestinatario->columnIndex(campo);
  if (linha < 0 || coluna < 0) return false;
  return f.tvDestinatario->model()->setData(f.tvDestinatario->model()->index(linha, coluna), valor, role);
}

// The rows a lookup lists, columns joined by '|'.
QStringList linhasDe(Query& q) {
  // Joins every field of each row, hidden ones included, in field order.
  QStringList out;
  for (int r = 0; r < q.recordCount(); ++r) {
    QStringList cols;
    for (int c = 0; c < q.fieldCount(); ++c) cols << q.value(r, c).toString();
    out << cols.join(u'|');
  }
  return out;
}

// Runs `passos` on the shared lookup once its modal loop runs; a lookup still
// open afterwards is cancelled, so a failing step never leaves the test waiting.
void quandoPesquisaAbrir(std::function<void(TF_PesquisaGlobal2&)> passos) {
  // The lookup form is shared; a QVERIFY failure here returns only from this helper, and the test
  // goes on to click the button anyway.
  TF_PesquisaGlobal2* p = F_PesquisaGlobal2();
  QVERIFY(p);
  // With a zero delay the steps run on the next event-loop pass, which is the lookup's modal loop
  // started by the button the caller clicks next; p as context drops the timer if the form is
  // destroyed first.
  QTimer::singleShot(0, p, [p, passos = std::move(passos)] {
    passos(*p);
    if (p->isVisible()) p->reject();
  });
}

}  // namespace

// Slots run in declaration order; the first group calls the composer's static routines and needs
// no database, the rest each open their own Sessao.
class TestNotify : public QObject {
  Q_OBJECT
private slots:
  // The short date format is applied once for every test; the shared lookup forms fetched through
  // quandoPesquisaAbrir are destroyed after the last test.
  void initTestCase() { morva::applyShortDateFormat(); }
  void cleanupTestCase() { morva::framework::destroySharedLookupForms(); }

  void validaEmail_data();
  void validaEmail();
  void tamanhoFormatado_data();
  void tamanhoFormatado();
  void tamanhoDeArquivos();
  void substituicao_data();
  void substituicao();

  // From here on each test builds a composer over the reference database through
  // gerenciarNotificacoes or notificar.
  void destinatariosERemetentes_data();
  void destinatariosERemetentes();
  void botoesDeSelecao();
  void recusasAoEnviar_data();
  void recusasAoEnviar();
  void celulaEmEdicaoEntraNoEnvio();
  void anexoComMesmoNome();
  void envioGravaNotificacoesEAnexos();
  void notificarSemAnexosEListaVazia();
  void falhaDeNotificacaoNaoPerdeAsOutras();
  void brokenCallerTransactionIsRolledBackForTheNextOnes();
  void falhaDeAnexoEhInformada();
  void envioComFalhaMantemPendentes();
  void seletorDeAssunto();
  void seletorDeEmail();
  void textosNosOutrosIdiomas();
};

// --- addresses ---------------------------------------------------------------------------------

void TestNotify::validaEmail_data() {
  QTest::addColumn<QString>("email");
  QTest::addColumn<bool>("valido");
  QTest::newRow("comum") << "ana.ferreira@morva.example" << true;
  QTest::newRow("8 caracteres") << "ab@c.com" << true;
  QTest::newRow("hífen e sublinhado") << "compras-01_a@fornecedor.com.br" << true;
  QTest::newRow("7 caracteres") << "a@b.com" << false;
  QTest::newRow("vazio") << "" << false;
  QTest::newRow("ponto depois da arroba") << "ana@.morva.com" << false;
  QTest::newRow("ponto antes da arroba") << "ana.@morva.com" << false;
  QTest::newRow("começa com ponto") << ".ana@morva.com" << false;
  QTest::newRow("termina com ponto") << "ana@morva.com." << false;
  QTest::newRow("começa com arroba") << "@anamorva.com" << false;
  QTest::newRow("termina com arroba") << "anamorva.com@" << false;
  QTest::newRow("duas arrobas juntas") << "ana@@morva.com" << false;
  QTest::newRow("duas arrobas") << "ana@x@morva.com" << false;
  QTest::newRow("sem arroba") << "ana.morva.com" << false;
  QTest::newRow("sem ponto") << "ana@morvacom" << false;
  // Every character that may not appear, one at a time.
  const QString proibidos = QStringLiteral("àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ*;:/\\|#$%&§!()][{}<>˜ˆ´ªº+¹²³");
  // Each forbidden character sits between "ana" and "x" in an address that is valid otherwise, so
  // the character alone decides the result; the row is named after the character.
  for (QChar c : proibidos)
    QTest::addRow("caractere %s", qPrintable(QString(c))) << QStringLiteral("ana%1x@morva.com").arg(c) << false;
}

void TestNotify::validaEmail() {
  QFETCH(QString, email);
  QFETCH(bool, valido);
  // ValidaEmail is static, so no form or session is needed.
  QCOMPARE(TF_Notify::ValidaEmail(email), valido);
}

// --- sizes ---------------------------------------------------------------------------------------

void TestNotify::tamanhoFormatado_data() {
  // Up to 1024 bytes the text stays in bytes; a unit changes only above 1024 of the smaller one,
  // so 1048576 reads "1024 Kb". Decimals use a comma and vanish when whole: 1536 / 1024 = 1.5
  // gives "1,5 Kb", 1025 / 1024 ≈ 1.001 gives "1 Kb".
  QTest::addColumn<quint64>("bytes");
  QTest::addColumn<QString>("texto");
  QTest::newRow("1 byte") << quint64(1) << "1 bytes";
  QTest::newRow("1024") << quint64(1024) << "1024 bytes";
  QTest::newRow("1025") << quint64(1025) << "1 Kb";
  QTest::newRow("1,5 Kb") << quint64(1536) << "1,5 Kb";
  QTest::newRow("1 Mb exato em Kb") << quint64(1048576) << "1024 Kb";
  QTest::newRow("2,25 Mb") << quint64(2359296) << "2,25 Mb";
  QTest::newRow("1 Gb exato em Mb") << quint64(1073741824) << "1024 Mb";
  // 3758096384 is above the signed 32-bit range, so this row checks that the size is computed in
  // 64 bits: 3758096384 / 2^30 = 3.5 gives "3,5 Gb".
  QTest::newRow("3,5 Gb") << quint64(3758096384ULL) << "3,5 Gb";
}

void TestNotify::tamanhoFormatado() {
  QFETCH(quint64, bytes);
  QFETCH(QString, texto);
  QCOMPARE(TF_Notify::FormataTamanho(bytes), texto);
}

void TestNotify::tamanhoDeArquivos() {
  // The folder and its files are removed when dir goes out of scope.
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString de1024 = escrever(dir.filePath("a.bin"), QByteArray(1024, 'x'));
  const QString de1025 = escrever(dir.filePath("b.bin"), QByteArray(1025, 'x'));
  QVERIFY(!de1024.isEmpty() && !de1025.isEmpty());
  // Sizes read from disk go through the same thresholds: 1024 bytes stay in bytes, 1025 switch to
  // Kb.
  QCOMPARE(TF_Notify::getTamanhoArquivoFormatado(de1024), QStringLiteral("1024 bytes"));
  QCOMPARE(TF_Notify::getTamanhoArquivoFormatado(de1025), QStringLiteral("1 Kb"));
  QCOMPARE(TF_Notify::TamanhoArquivoBytes(de1025), quint64(1025));
  // The largest quint64 marks a size that cannot be read, for a missing path and for a folder
  // alike; callers must test for it before formatting.
  QCOMPARE(TF_Notify::TamanhoArquivoBytes(dir.filePath("nao-existe.bin")), std::numeric_limits<quint64>::max());
  QCOMPARE(TF_Notify::TamanhoArquivoBytes(dir.path()), std::numeric_limits<quint64>::max());  // a folder is no file
}

// --- placeholders ----------------------------------------------------------------------------------

void TestNotify::substituicao_data() {
  // Pairs flattened into one list; an odd trailing entry is ignored by the loop in substituicao.
  QTest::addColumn<QStringList>("tags");  // placeholder, value, placeholder, value ...
  QTest::addColumn<QString>("original");
  QTest::addColumn<QString>("esperado");
  const QStringList padrao{"<NOME_VENDEDOR>", "Marta", "<LISTA_ANEXO>", "COTACAO.PDF"};
  QTest::newRow("mesma caixa") << padrao << "Prezada <NOME_VENDEDOR>" << "Prezada Marta";
  QTest::newRow("minúsculas") << padrao << "Prezada <nome_vendedor>, anexo <lista_anexo>."
                              << "Prezada Marta, anexo COTACAO.PDF.";
  // Matching ignores letter case and replaces every occurrence: both spellings of the same
  // placeholder become "Marta".
  QTest::newRow("caixa mista e repetida") << padrao << "<Nome_Vendedor>/<NOME_vendedor>" << "Marta/Marta";
  QTest::newRow("sem marcador") << padrao << "Texto comum" << "Texto comum";
  // An empty value removes the placeholder and leaves the surrounding text as it was.
  QTest::newRow("valor vazio") << QStringList{"<LISTA_ANEXO>", ""} << "Anexos: [<LISTA_ANEXO>]" << "Anexos: []";
  // Inserted values are not scanned again: <A> becomes "<B>", and that "<B>" survives although a
  // later tag replaces <B>; only the <B> in the original text becomes "b".
  QTest::newRow("valor com outro marcador") << QStringList{"<A>", "<B>", "<B>", "b"} << "<A> e <B>" << "<B> e b";
  // Quotes, a colon and SQL words in a value pass through as plain text.
  QTest::newRow("valor com texto de SQL")
      << QStringList{"<RAZAO>", "O'Brien :CHAVE'); DELETE FROM x; --"} << "Sr. <RAZAO>"
      << "Sr. O'Brien :CHAVE'); DELETE FROM x; --";
  // Case folding covers accented letters too: "<ação>" matches the tag "<AÇÃO>".
  QTest::newRow("acentos sem caixa") << QStringList{"<AÇÃO>", "ok"} << "<ação>" << "ok";
}

void TestNotify::substituicao() {
  QFETCH(QStringList, tags);
  QFETCH(QString, original);
  QFETCH(QString, esperado);
  TEntidade e(1);
  for (int i = 0; i + 1 < tags.size(); i += 2) e.adicionarTag(tags[i], tags[i + 1]);
  // Works on the entity's tag list directly, without any form.
  QCOMPARE(TF_Notify::SubstituiVariavelMensagem(e.ListaTags, original), esperado);
}

// --- setting up ----------------------------------------------------------------------------------

void TestNotify::destinatariosERemetentes_data() {
  // processo is the notification process id; linhas are grid rows as "id|selected|e-mail";
  // remetentes are the sender combo items in order.
  QTest::addColumn<int>("processo");
  QTest::addColumn<bool>("comAnexos");
  QTest::addColumn<QStringList>("linhas");
  QTest::addColumn<QStringList>("remetentes");
  // Entities in the caller's order: 103 (two purchasing addresses and a
  // financial one), 119 (only financial), 101.
  QTest::newRow("compras") << 2 << true
                           << QStringList{"103|1|vendas@dppapeis.example;cotacao@dppapeis.example", "119|1|",
                                          "101|1|vendas@papelariacentral.example"}
                           << QStringList{"compras@morva.example", "ana.ferreira@morva.example",
                                          "ana.paula.ferreira@morva.example"};
  // Process 1 fills each row with the entity's financial address and puts its own default sender
  // first, where process 2 uses purchasing addresses joined with ';' and leaves 119 empty.
  QTest::newRow("financeiro") << 1 << false
                              << QStringList{"103|1|financeiro@dppapeis.example",
                                             "119|1|financeiro@mendesmanutencao.example",
                                             "101|1|financeiro@papelariacentral.example"}
                              << QStringList{"financeiro@morva.example", "ana.ferreira@morva.example",
                                             "ana.paula.ferreira@morva.example"};
  // Process 7 finds no addresses for any entity, and the sender list holds only the two entries
  // the other rows also end with.
  QTest::newRow("outro processo") << 7 << true << QStringList{"103|1|", "119|1|", "101|1|"}
                                  << QStringList{"ana.ferreira@morva.example", "ana.paula.ferreira@morva.example"};
}

void TestNotify::destinatariosERemetentes() {
  QFETCH(int, processo);
  QFETCH(bool, comAnexos);
  QFETCH(QStringList, linhas);
  QFETCH(QStringList, remetentes);
  SESSAO(s);
  ScriptedDialogService dialogs;
  TF_Notify f;
  // The arguments also end up in the queued rows: the table name as tabela, 1 as codigo_empresa
  // and the process id as id_processo_notificacao, as envioGravaNotificacoesEAnexos checks.
  f.gerenciarNotificacoes("MORVA_MAT.PROCESSO_COMPRA", listaDe({entidade(103), entidade(119), entidade(101)}),
                          comAnexos, 1, processo);
  QCOMPARE(destinatarios(f), linhas);
  // After loading, the current row is the first entity of the list, with its code and company name
  // read from the database.
  QCOMPARE(f.qryDestinatario->fieldByName("CODIGO_CLIENTE").asInteger(), 103);
  QCOMPARE(f.qryDestinatario->fieldByName("RAZAO_SOCIAL").asString(),
           QStringLiteral("DISTRIBUIDORA PARANÁ DE PAPÉIS LTDA"));
  QStringList itens;
  for (int i = 0; i < f.cmbRemetente->count(); ++i) itens << f.cmbRemetente->itemText(i);
  QCOMPARE(itens, remetentes);
  QCOMPARE(f.cmbRemetente->currentIndex(), 0);
  // isVisibleTo is used because the form is never shown, so isVisible would be false; without
  // attachments the message box grows from 248 to 378 pixels, 130 more.
  QCOMPARE(f.pnlAnexo->isVisibleTo(&f), comAnexos);
  QCOMPARE(f.meMensagens->height(), comAnexos ? 248 : 378);
  QVERIFY(dialogs.dialogs().isEmpty());
}

void TestNotify::botoesDeSelecao() {
  SESSAO(s);
  ScriptedDialogService dialogs;
  TF_Notify f;
  // Three entities, all checked after loading, so each button's effect reads as a three-digit
  // pattern.
  f.gerenciarNotificacoes("T", listaDe({entidade(101), entidade(103), entidade(105)}), true, 1, 2);
  // Concatenates the selected digit of each row in grid order, e.g. "101" means first and third
  // checked.
  const auto marcados = [&f] {
    QString s;
    for (const QString& l : destinatarios(f)) s += l.section(u'|', 1, 1);
    return s;
  };
  QCOMPARE(marcados(), QStringLiteral("111"));
  // Unchecks through CheckStateRole, as a click on the checkbox does.
  QVERIFY(editarCelula(f, 103, "SELECIONADO", Qt::Unchecked, Qt::CheckStateRole));
  QCOMPARE(marcados(), QStringLiteral("101"));
  // Inverting flips every row: "101" becomes "010".
  f.b_InverterSelecao->click();
  QCOMPARE(marcados(), QStringLiteral("010"));
  f.b_SelecionarTodos->click();
  QCOMPARE(marcados(), QStringLiteral("111"));
  f.b_DesmarcarTodos->click();
  QCOMPARE(marcados(), QStringLiteral("000"));
  QVERIFY(dialogs.dialogs().isEmpty());
}

// --- sending ---------------------------------------------------------------------------------------

void TestNotify::recusasAoEnviar_data() {
  QTest::addColumn<QString>("email");
  QTest::addColumn<QString>("assunto");
  QTest::addColumn<QString>("mensagem");
  QTest::addColumn<bool>("semRemetente");
  QTest::addColumn<bool>("marcado");
  QTest::addColumn<bool>("confirma");
  QTest::addColumn<QString>("aviso");  // empty: no message after the question
  // A valid address, used wherever the row under test is about something else.
  const QString ok = QStringLiteral("vendas@papelariacentral.example");
  const QString entidade = QStringLiteral("101 - ") + kPapelaria + QStringLiteral("!");
  // A trailing ';' leaves an empty last address, and that is refused: each part of the list is
  // checked on its own.
  QTest::newRow("lista terminada em ;") << ok + ";" << "Assunto" << "Mensagem" << false << true << true
                                        << "Email Inválido para a Entidade: " + entidade;
  // The second address holds 'ã', one of the forbidden characters, so a valid first address does
  // not save the list.
  QTest::newRow("segundo endereço inválido") << ok + ";joão@x.com.br" << "Assunto" << "Mensagem" << false << true
                                             << true << "Email Inválido para a Entidade: " + entidade;
  QTest::newRow("sem e-mail") << "" << "Assunto" << "Mensagem" << false << true << true
                              << "É Necessário informar o Email para a Entidade: " + entidade;
  QTest::newRow("sem assunto") << ok << "" << "Mensagem" << false << true << true
                               << "É Necessário Informar o Assunto para a Entidade: " + entidade;
  // Spaces alone count as no message.
  QTest::newRow("sem mensagem") << ok << "Assunto" << "  " << false << true << true
                                << "É Necessário Informar uma Mensagem para a Entidade: " + entidade;
  // With the process's default sender cleared in the database, the composer opens with no sender
  // chosen and refuses to send.
  QTest::newRow("sem remetente") << ok << "Assunto" << "Mensagem" << true << true << true
                                 << "É Necessário Informar o Remetente para a Entidade: " + entidade;
  QTest::newRow("nenhum marcado") << ok << "Assunto" << "Mensagem" << false << false << true
                                  << "ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique.";
  // Answering No stops before any check, so only the question is recorded.
  QTest::newRow("não confirmado") << ok << "Assunto" << "Mensagem" << false << true << false << "";
}

void TestNotify::recusasAoEnviar() {
  QFETCH(QString, email);
  QFETCH(QString, assunto);
  QFETCH(QString, mensagem);
  QFETCH(bool, semRemetente);
  QFETCH(bool, marcado);
  QFETCH(bool, confirma);
  QFETCH(QString, aviso);
  SESSAO(s);
  // Runs before gerenciarNotificacoes, which reads the process's default sender while loading.
  if (semRemetente)
    s.db.exec("UPDATE morva.processo_notificacao SET remetente_default = NULL WHERE id_processo_notificacao = 2");
  const int antes = s.notificacoes();
  ScriptedDialogService dialogs;
  TF_Notify f;
  f.gerenciarNotificacoes("MORVA_MAT.PROCESSO_COMPRA", listaDe({entidade(101)}), true, 1, 2);
  f.show();
  QVERIFY(editarCelula(f, 101, "EMAIL", email));
  if (!marcado) QVERIFY(editarCelula(f, 101, "SELECIONADO", Qt::Unchecked, Qt::CheckStateRole));
  f.edtAssunto->setText(assunto);
  f.meMensagens->setPlainText(mensagem);

  // The answer is queued before the click; the scripted service returns it to the confirmation
  // question.
  dialogs.answer(confirma ? QMessageBox::Yes : QMessageBox::No);
  f.btnEnviar->click();

  // The question always comes first, so every check below runs only after the buyer confirms.
  QStringList esperado{QStringLiteral("Deseja Enviar as Notificações?")};
  if (!aviso.isEmpty()) esperado << aviso;
  QCOMPARE(dialogs.messageTexts(), esperado);
  if (!aviso.isEmpty()) QCOMPARE(dialogs.last().kind, morva::ui::MessageKind::Warning);
  QVERIFY(dialogs.problems().isEmpty());
  // No row reaches the queue, the form stays open, and no notification is left in
  // listaNotificacoes.
  QCOMPARE(s.notificacoes(), antes);
  QVERIFY(f.isVisible());  // the buyer can still correct the message
  QCOMPARE(f.listaNotificacoes.count(), 0);
}

// Text still in the open cell editor must take part in the send: the trailing ';' typed there
// triggers the warning and ends up in the grid row.
void TestNotify::celulaEmEdicaoEntraNoEnvio() {
  SESSAO(s);
  ScriptedDialogService dialogs;
  TF_Notify f;
  f.gerenciarNotificacoes("T", listaDe({entidade(101)}), true, 1, 2);
  f.show();
  // The window must be active for the editor to keep focus while the send button is clicked.
  f.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&f));
  f.edtAssunto->setText("Assunto");
  f.meMensagens->setPlainText("Mensagem");
  // The e-mail cell is still open in its editor when the command starts.
  const QModelIndex celula = f.tvDestinatario->model()->index(0, f.tvDestinatario->columnIndex("EMAIL"));
  f.grdDestinatario->setCurrentIndex(celula);
  f.grdDestinatario->edit(celula);
  // The e-mail cell edits in a QPlainTextEdit, a child of the grid's viewport, which is why
  // addresses may hold line breaks.
  auto* editor = f.grdDestinatario->viewport()->findChild<QPlainTextEdit*>();
  QVERIFY(editor);
  editor->setFocus();
  QVERIFY(editor->hasFocus());
  editor->setPlainText("vendas@papelariacentral.example;");

  dialogs.answer(QMessageBox::Yes);
  f.btnEnviar->click();
  // The warning is the second message, after the confirmation question.
  QCOMPARE(dialogs.messageTexts().value(1),
           "Email Inválido para a Entidade: 101 - " + kPapelaria + "!");
  QCOMPARE(destinatarios(f), QStringList({"101|1|vendas@papelariacentral.example;"}));
}

// Attachment names clash regardless of folder and letter case; removing an attachment frees its
// name again.
void TestNotify::anexoComMesmoNome() {
  SESSAO(s);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString primeiro = escrever(dir.filePath("a/COTACAO.PDF"), "primeiro");
  const QString outraPasta = escrever(dir.filePath("b/COTACAO.PDF"), "segundo arquivo");
  const QString outraCaixa = escrever(dir.filePath("c/cotacao.pdf"), "terceiro");
  ScriptedDialogService dialogs;
  TF_Notify f;
  f.gerenciarNotificacoes("T", listaDe({entidade(101)}), true, 1, 2);
  // Entity id 0 means the attachment goes to every recipient, as the rows in
  // envioGravaNotificacoesEAnexos show.
  QVERIFY(f.adicionarAnexo(anexoDe(primeiro), 0));
  f.show();

  // Through the composer's own button: a file of an attached name from
  // another folder.
  dialogs.answerFile(outraPasta);
  // answerFile supplies the path the file dialog returns; the button runs the same duplicate check
  // and warns.
  f.btnAnexarArquivo->click();
  // adicionarAnexo returns false on a clash and shows its own warning, the second message below.
  QVERIFY(!f.adicionarAnexo(anexoDe(outraCaixa), 0));
  QCOMPARE(dialogs.messageTexts(),
           QStringList({QStringLiteral("ATENÇÃO: O Arquivo \" COTACAO.PDF\" já foi anexado. Por favor verifique."),
                        QStringLiteral("ATENÇÃO: O Arquivo \" cotacao.pdf\" já foi anexado. Por favor verifique.")}));
  QCOMPARE(dialogs.last().kind, morva::ui::MessageKind::Warning);
  QCOMPARE(f.listaAnexos.count(), 1);
  QCOMPARE(f.listaAnexos.objeto(0)->caminhoArquivo.toString(), primeiro);
  QCOMPARE(f.lvAnexos->topLevelItemCount(), 1);
  QCOMPARE(f.lvAnexos->topLevelItem(0)->text(0), QStringLiteral("COTACAO.PDF"));
  // The size text comes from the file: "primeiro" is 8 bytes.
  QCOMPARE(f.lvAnexos->topLevelItem(0)->text(1), QStringLiteral("8 bytes"));

  // Removed, the name is free again.
  f.lvAnexos->setCurrentItem(f.lvAnexos->topLevelItem(0));
  // Removal acts on the current item of the list.
  f.btnRemoverAnexo->click();
  QCOMPARE(f.lvAnexos->topLevelItemCount(), 0);
  dialogs.answerFile(outraPasta);
  f.btnAnexarArquivo->click();
  QCOMPARE(f.listaAnexos.count(), 1);
  QCOMPARE(f.listaAnexos.objeto(0)->caminhoArquivo.toString(), outraPasta);
  // The button attaches to every recipient, with entity id 0; "segundo arquivo" is 15 bytes.
  QCOMPARE(f.listaAnexos.objeto(0)->idEntidade.toInt(), 0);
  QCOMPARE(f.lvAnexos->topLevelItem(0)->text(1), QStringLiteral("15 bytes"));
  // Removing and attaching again raise no new message.
  QCOMPARE(dialogs.messageTexts().size(), 2);
  QVERIFY(dialogs.problems().isEmpty());
}

void TestNotify::envioGravaNotificacoesEAnexos() {
  SESSAO(s);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  // All 256 byte values check that attachments are stored without text conversion.
  const QByteArray binario = bytesBinarios();
  const QByteArray extra("anexo só do fornecedor 103\n");
  const QString cotacao = escrever(dir.filePath("COTACAO.PDF"), binario);
  const QString soDo103 = escrever(dir.filePath("EXTRA.BIN"), extra);
  // An empty file must be queued as empty content, not as NULL.
  const QString vazio = escrever(dir.filePath("VAZIO.TXT"), QByteArray());
  QVERIFY(!cotacao.isEmpty() && !soDo103.isEmpty() && !vazio.isEmpty());

  // The quotes, colon and SQL words in the company name must reach the stored subject unchanged,
  // and the queue must still hold its rows.
  auto e103 = entidade(103, {{"<NOME_VENDEDOR>", "Marta"},
                             {"<LISTA_ANEXO>", "COTACAO.PDF"},
                             {"<RAZAO_SOCIAL_FORNECEDOR>", "O'Brien :CHAVE'); DELETE FROM morva.notificacao; --"}});
  // Rui's value contains a placeholder, which must stay as written; the empty <LISTA_ANEXO> is
  // overwritten with the names of the attachments that go to 101.
  auto e101 = entidade(101, {{"<NOME_VENDEDOR>", "Rui <LISTA_ANEXO>"}, {"<LISTA_ANEXO>", ""}});
  const int seedAntes = s.notificacoes();

  ScriptedDialogService dialogs;
  TF_Notify f;
  f.gerenciarNotificacoes("MORVA_MAT.PROCESSO_COMPRA", listaDe({e103, e101}), true, 1, 2);
  QVERIFY(f.adicionarAnexo(anexoDe(cotacao), 0));
  QVERIFY(f.adicionarAnexo(anexoDe(soDo103), 103));
  // A null entity id acts like 0: VAZIO.TXT goes to both recipients.
  QVERIFY(f.adicionarAnexo(anexoDe(vazio), QVariant()));
  f.show();
  QCOMPARE(f.lvAnexos->topLevelItemCount(), 3);
  // 101 has no company-name tag, so its subject keeps the placeholder as typed.
  f.edtAssunto->setText("Cotação para <razao_social_fornecedor>");
  // ":MENSAGEM" looks like a bound parameter and must survive as plain text.
  f.meMensagens->setPlainText("Prezado(a) <Nome_Vendedor>,\nAnexos: <LISTA_ANEXO>\nObs: :MENSAGEM");
  // A new address for 101, typed in the grid (the row is still being edited
  // when the command starts), and one it already has in another letter case.
  QVERIFY(editarCelula(f, 101, "EMAIL",
                       "vendas@papelariacentral.example;Novo.Contato@Papelaria.example\n;VENDAS@papelariacentral.example"));

  dialogs.answer(QMessageBox::Yes);
  f.btnEnviar->click();
  QCOMPARE(dialogs.messageTexts(), QStringList({QStringLiteral("Deseja Enviar as Notificações?"),
                                                QStringLiteral("Notificações Geradas com Sucesso!")}));
  QVERIFY(dialogs.problems().isEmpty());
  // Success closes the form with mrOk and leaves no notification in listaNotificacoes.
  QVERIFY(!f.isVisible());
  QCOMPARE(f.result(), int(TF_Notify::mrOk));
  QCOMPARE(f.listaNotificacoes.count(), 0);

  // The queue: one row per recipient, in grid order, waiting for the mail
  // service.
  const QStringList fila = s.db.rows(
      "SELECT id_processo_notificacao, usuario_criacao, tipo, remetente, destinatario, enviado, tabela, chave, "
      "codigo_empresa, data_envio, (data_criacao IS NOT NULL) FROM morva.notificacao "
      "WHERE id_notificacao > 4 ORDER BY id_notificacao");
  // One row per recipient in grid order: the login comprador1 stored as COMPRADOR1, the process's
  // default sender, the destination exactly as typed with its line break, not sent, no send date
  // (<null>) and a creation date set (t).
  QCOMPARE(fila, QStringList({
                     "2|COMPRADOR1|E|compras@morva.example|vendas@dppapeis.example;cotacao@dppapeis.example|0|"
                     "MORVA_MAT.PROCESSO_COMPRA|103|1|<null>|t",
                     "2|COMPRADOR1|E|compras@morva.example|vendas@papelariacentral.example;Novo.Contato@Papelaria."
                     "example\n;VENDAS@papelariacentral.example|0|MORVA_MAT.PROCESSO_COMPRA|101|1|<null>|t"}));
  // 103's subject is filled in; 101's keeps the placeholder since it has no such tag.
  QCOMPARE(s.db.rows("SELECT assunto FROM morva.notificacao WHERE id_notificacao > 4 ORDER BY id_notificacao"),
           QStringList({"Cotação para O'Brien :CHAVE'); DELETE FROM morva.notificacao; --", "Cotação para <razao_social_fornecedor>"}));
  // <LISTA_ANEXO> becomes the names of each recipient's attachments joined by "; ", in attach
  // order: three for 103, two for 101, because EXTRA.BIN is only for 103.
  QCOMPARE(s.db.rows("SELECT mensagem FROM morva.notificacao WHERE id_notificacao > 4 ORDER BY id_notificacao"),
           QStringList({"Prezado(a) Marta,\nAnexos: COTACAO.PDF; EXTRA.BIN; VAZIO.TXT\nObs: :MENSAGEM",
                        "Prezado(a) Rui <LISTA_ANEXO>,\nAnexos: COTACAO.PDF; VAZIO.TXT\nObs: :MENSAGEM"}));
  QCOMPARE(s.notificacoes(), seedAntes + 2);
  // The entity object passed in is shared, so the caller sees its tag overwritten with the list
  // that was sent.
  QCOMPARE(e103->tag("<LISTA_ANEXO>")->valor.toString(), QStringLiteral("COTACAO.PDF; EXTRA.BIN; VAZIO.TXT"));

  // The attachments, byte for byte.
  const QStringList anexos = s.db.rows(
      "SELECT n.chave, a.nome_arquivo, encode(a.anexo, 'hex') FROM morva.notificacao_anexo a "
      "JOIN morva.notificacao n ON n.id_notificacao = a.id_notificacao ORDER BY a.id_notificacao_anexo");
  // Compared as hex so binary and empty contents are checked exactly; attachments come in
  // notification order, then attach order.
  QCOMPARE(anexos, QStringList({"103|COTACAO.PDF|" + QString::fromLatin1(binario.toHex()),
                                "103|EXTRA.BIN|" + QString::fromLatin1(extra.toHex()), "103|VAZIO.TXT|",
                                "101|COTACAO.PDF|" + QString::fromLatin1(binario.toHex()), "101|VAZIO.TXT|"}));
  // The empty file is stored as empty content, not NULL.
  QCOMPARE(s.db.scalar("SELECT count(*) FROM morva.notificacao_anexo WHERE anexo IS NULL").toInt(), 0);

  // The new address is kept for the entity in lower case; the known one is
  // not stored twice.
  QCOMPARE(s.db.rows("SELECT tipo_mail, email FROM morva_ven.entidade_email WHERE id_entidade = 101 "
                     "ORDER BY id_entidade_email"),
           QStringList({"CP|vendas@papelariacentral.example", "FI|financeiro@papelariacentral.example",
                        "CP|novo.contato@papelaria.example"}));
  // The new address is added as CP in lower case without its line break; VENDAS@ matches the known
  // address regardless of case and is not stored again, and 103's three addresses stay three.
  QCOMPARE(s.db.scalar("SELECT count(*) FROM morva_ven.entidade_email WHERE id_entidade = 103").toInt(), 3);
}

// notificar works without the form being shown or loaded.
void TestNotify::notificarSemAnexosEListaVazia() {
  SESSAO(s);
  ScriptedDialogService dialogs;
  TF_Notify f;  // never shown, as the purchase-order dispatch uses it
  TListaNotificacoes vazia;
  // An empty list queues nothing and returns false.
  QVERIFY(!f.notificar(vazia));

  auto n = std::make_shared<TNotificacoes>();
  n->chave = 2024150;
  n->tabela = "MORVA_MAT.ORDEM_COMPRA";
  n->remetente = "compras@morva.example";
  n->destinatario = "vendas@dppapeis.example";
  n->assunto = "Ordem <NUMERO_ORDEM_COMPRA>";
  // No attachments are attached, so <lista_anexo> becomes empty, although the entity's tag says
  // "ORDEM_COMPRA.PDF": the tag is overwritten with the names actually sent.
  n->mensagem = "Anexos: [<lista_anexo>]";
  n->nome = "DISTRIBUIDORA";
  n->codigoEmpresa = 1;
  n->idProcesso = 2;
  n->Entidade = entidade(103, {{"<LISTA_ANEXO>", "ORDEM_COMPRA.PDF"}, {"<NUMERO_ORDEM_COMPRA>", "2024/150"}});
  TListaNotificacoes lista;
  lista.adicionar("2024150", n);
  QVERIFY(f.notificar(lista));
  // Each stored notification gets the id of its queue row.
  QVERIFY(!n->idNotificacao.isNull());
  QCOMPARE(s.db.rows(QStringLiteral("SELECT chave, tabela, assunto, mensagem FROM morva.notificacao "
                                    "WHERE id_notificacao = %1")
                         .arg(n->idNotificacao.toLongLong())),
           QStringList({"2024150|MORVA_MAT.ORDEM_COMPRA|Ordem 2024/150|Anexos: []"}));
  // The table holds no attachment at all after this send.
  QCOMPARE(s.db.scalar("SELECT count(*) FROM morva.notificacao_anexo").toInt(), 0);
  // No transaction is left open, and used this way the composer shows no success message.
  QVERIFY(!s.conn->inTransaction());
  QVERIFY(dialogs.dialogs().isEmpty());
}

// Each notification stands alone: one refused by the queue is reported, and the others, with their
// attachments, are still stored.
void TestNotify::falhaDeNotificacaoNaoPerdeAsOutras() {
  SESSAO(s);
  // The queue refuses the notification of entity 101.
  s.db.exec(
      "CREATE FUNCTION morva.recusa_101() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
      "IF NEW.chave = 101 THEN RAISE EXCEPTION 'fila indisponivel para 101'; END IF; RETURN NEW; END $$;"
      "CREATE TRIGGER recusa_101 BEFORE INSERT ON morva.notificacao FOR EACH ROW EXECUTE FUNCTION morva.recusa_101()");
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString arquivo = escrever(dir.filePath("COTACAO.PDF"), "conteudo");

  ScriptedDialogService dialogs;
  TF_Notify f;
  // The attachment is added to the unloaded form; compartilhado hands each notification the same
  // attachment object.
  QVERIFY(f.adicionarAnexo(anexoDe(arquivo), 0));
  TListaNotificacoes lista;
  for (int id : {101, 103, 105}) {
    auto n = std::make_shared<TNotificacoes>();
    n->chave = id;
    n->tabela = "T";
    n->remetente = "compras@morva.example";
    n->destinatario = "x@fornecedor.example";
    n->assunto = "Assunto";
    n->mensagem = "Mensagem";
    n->idProcesso = 2;
    n->codigoEmpresa = 1;
    n->Entidade = entidade(id);
    n->ListaAnexos.adicionar("COTACAO.PDF", f.listaAnexos.compartilhado(0));
    lista.adicionar(QString::number(id), n);
  }
  // Work of the caller still pending in the session's transaction.
  s.conn->startTransaction();
  s.conn->execute("INSERT INTO morva_ven.entidade_email (id_entidade, tipo_mail, email) "
                  "VALUES (105, 'CO', 'pendente@fornecedor.example')");

  // Returns false when any notification fails.
  QVERIFY(!f.notificar(lista));

  // A single error message, with a fixed prefix and the database's own text.
  QCOMPARE(dialogs.messageTexts().size(), 1);
  QCOMPARE(dialogs.last().kind, morva::ui::MessageKind::Error);
  QVERIFY2(dialogs.last().text.startsWith("Erro ao gerar Notificação. Erro: "), qPrintable(dialogs.last().text));
  QVERIFY2(dialogs.last().text.contains("fila indisponivel para 101"), qPrintable(dialogs.last().text));
  // The others are in the queue with their attachment, and so is what the
  // caller had pending; nothing is left open.
  QCOMPARE(s.db.rows("SELECT n.chave, a.nome_arquivo FROM morva.notificacao n "
                     "LEFT JOIN morva.notificacao_anexo a ON a.id_notificacao = n.id_notificacao "
                     "WHERE n.id_notificacao > 4 ORDER BY n.id_notificacao"),
           QStringList({"103|COTACAO.PDF", "105|COTACAO.PDF"}));
  QCOMPARE(s.db.scalar("SELECT count(*) FROM morva_ven.entidade_email WHERE email = 'pendente@fornecedor.example'")
               .toInt(),
           1);
  QVERIFY(!s.conn->inTransaction());
  // The refused notification keeps a null id; the other two get theirs.
  QVERIFY(lista.objeto(0)->idNotificacao.isNull());
  QVERIFY(!lista.objeto(1)->idNotificacao.isNull());
  QVERIFY(!lista.objeto(2)->idNotificacao.isNull());
}

// The caller's transaction broke before the composer was called: the first
// notification cannot set its savepoint and is reported; the broken
// transaction is rolled back whole, so the next notification is stored.
void TestNotify::brokenCallerTransactionIsRolledBackForTheNextOnes() {
  // In PostgreSQL a failed statement aborts the whole transaction until it is rolled back, so the
  // caller's pending row is lost and 103 is stored after the rollback.
  SESSAO(s);
  ScriptedDialogService dialogs;
  TF_Notify f;
  TListaNotificacoes lista;
  for (int id : {101, 103}) {
    auto n = std::make_shared<TNotificacoes>();
    n->chave = id;
    n->tabela = "T";
    n->remetente = "compras@morva.example";
    n->destinatario = "x@fornecedor.example";
    n->assunto = "Assunto";
    n->mensagem = "Mensagem";
    n->idProcesso = 2;
    n->codigoEmpresa = 1;
    n->Entidade = entidade(id);
    lista.adicionar(QString::number(id), n);
  }
  s.conn->startTransaction();
  s.conn->execute("INSERT INTO morva_ven.entidade_email (id_entidade, tipo_mail, email) "
                  "VALUES (105, 'CO', 'perdido@fornecedor.example')");
  // The division by zero throws DbError and leaves the transaction aborted before notificar is
  // called.
  QVERIFY_THROWS_EXCEPTION(morva::db::DbError, s.conn->execute("SELECT 1 / 0"));

  QVERIFY(!f.notificar(lista));

  QCOMPARE(dialogs.messageTexts().size(), 1);
  QVERIFY2(dialogs.last().text.startsWith("Erro ao gerar Notificação. Erro: "), qPrintable(dialogs.last().text));
  QVERIFY(lista.objeto(0)->idNotificacao.isNull());
  QVERIFY(!lista.objeto(1)->idNotificacao.isNull());
  QCOMPARE(s.db.rows("SELECT chave FROM morva.notificacao WHERE id_notificacao > 4"), QStringList{"103"});
  QCOMPARE(s.db.scalar("SELECT count(*) FROM morva_ven.entidade_email WHERE email = 'perdido@fornecedor.example'")
               .toInt(),
           0);
  QVERIFY(!s.conn->inTransaction());
}

// An attachment that can no longer be read at send time is reported by name; the notification goes
// with the readable one.
void TestNotify::falhaDeAnexoEhInformada() {
  SESSAO(s);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString some = escrever(dir.filePath("SOME.PDF"), "apagado depois de anexado");
  const QString fica = escrever(dir.filePath("FICA.PDF"), "continua");
  ScriptedDialogService dialogs;
  TF_Notify f;
  f.gerenciarNotificacoes("T", listaDe({entidade(103)}), true, 1, 2);
  QVERIFY(f.adicionarAnexo(anexoDe(some), 0));
  QVERIFY(f.adicionarAnexo(anexoDe(fica), 0));
  // Removed after attaching, so the size was read while the file existed and only the send fails
  // to read it.
  QVERIFY(QFile::remove(some));
  f.show();
  f.edtAssunto->setText("Assunto");
  f.meMensagens->setPlainText("Mensagem");

  dialogs.answer(QMessageBox::Yes);
  f.btnEnviar->click();
  // The attachment that could not be read is reported (and no empty file is
  // queued in its place); the notification goes with the other one.
  QCOMPARE(dialogs.messageTexts().size(), 2);
  QCOMPARE(dialogs.last().kind, morva::ui::MessageKind::Error);
  QVERIFY2(dialogs.last().text.startsWith("Erro ao gerar Anexo Notificação. Erro: "), qPrintable(dialogs.last().text));
  QVERIFY2(dialogs.last().text.contains("SOME.PDF"), qPrintable(dialogs.last().text));
  // convert_from reads the stored bytes back as text.
  QCOMPARE(s.db.rows("SELECT n.chave, a.nome_arquivo, convert_from(a.anexo, 'UTF8') FROM morva.notificacao n "
                     "JOIN morva.notificacao_anexo a ON a.id_notificacao = n.id_notificacao"),
           QStringList({"103|FICA.PDF|continua"}));
  QCOMPARE(s.db.scalar("SELECT count(*) FROM morva.notificacao WHERE id_notificacao > 4").toInt(), 1);
  // Not reported as a success: the composer stays, the stored recipient
  // unchecked.
  QVERIFY(f.isVisible());
  // A recipient already stored is unchecked, so a second send skips it.
  QCOMPARE(destinatarios(f), QStringList({"103|0|vendas@dppapeis.example;cotacao@dppapeis.example"}));
}

// After a partial failure only the failed recipient stays checked, and a second send queues just
// that one.
void TestNotify::envioComFalhaMantemPendentes() {
  SESSAO(s);
  s.db.exec(
      "CREATE FUNCTION morva.recusa_101() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
      "IF NEW.chave = 101 THEN RAISE EXCEPTION 'fila indisponivel para 101'; END IF; RETURN NEW; END $$;"
      "CREATE TRIGGER recusa_101 BEFORE INSERT ON morva.notificacao FOR EACH ROW EXECUTE FUNCTION morva.recusa_101()");
  ScriptedDialogService dialogs;
  TF_Notify f;
  f.gerenciarNotificacoes("T", listaDe({entidade(101), entidade(103)}), true, 1, 2);
  f.show();
  f.edtAssunto->setText("Assunto");
  f.meMensagens->setPlainText("Mensagem");

  dialogs.answer(QMessageBox::Yes);
  f.btnEnviar->click();
  QCOMPARE(dialogs.messageTexts().size(), 2);
  QVERIFY(dialogs.last().text.startsWith("Erro ao gerar Notificação. Erro: "));
  QVERIFY(f.isVisible());
  QCOMPARE(destinatarios(f), QStringList({"101|1|vendas@papelariacentral.example",
                                          "103|0|vendas@dppapeis.example;cotacao@dppapeis.example"}));

  // Once the queue takes it, a second send goes to the one still pending.
  s.db.exec("DROP TRIGGER recusa_101 ON morva.notificacao");
  // Clears the recorded messages, so the comparison below sees only the second send.
  dialogs.clear();
  dialogs.answer(QMessageBox::Yes);
  f.btnEnviar->click();
  QCOMPARE(dialogs.messageTexts(), QStringList({QStringLiteral("Deseja Enviar as Notificações?"),
                                                QStringLiteral("Notificações Geradas com Sucesso!")}));
  QVERIFY(!f.isVisible());
  // 103 was queued by the first send, 101 by the second.
  QCOMPARE(s.db.rows("SELECT chave FROM morva.notificacao WHERE id_notificacao > 4 ORDER BY id_notificacao"),
           QStringList({"103", "101"}));
}

// --- pickers -----------------------------------------------------------------------------------------

void TestNotify::seletorDeAssunto() {
  // Picking an automatic text sets the subject and appends its message after a line break to what
  // is already written; cancelling changes nothing.
  SESSAO(s);
  ScriptedDialogService dialogs;
  TF_Notify f;
  f.gerenciarNotificacoes("T", listaDe({entidade(101)}), true, 1, 2);
  f.meMensagens->setPlainText("Linha já escrita");

  // Cancelled: nothing changes.
  quandoPesquisaAbrir([](TF_PesquisaGlobal2& p) { p.B_Cancela->click(); });
  f.btnLocalizarAssunto->click();
  QCOMPARE(f.edtAssunto->text(), QString());
  QCOMPARE(f.meMensagens->toPlainText(), QStringLiteral("Linha já escrita"));

  QStringList linhas, campos;
  QString campoPadrao, operadorPadrao;
  // The lookup's state is read inside the steps, before OK closes it.
  quandoPesquisaAbrir([&](TF_PesquisaGlobal2& p) {
    linhas = linhasDe(*p.Query);
    campos = p.Query->fieldNames();
    campoPadrao = p.ComboBox1->currentText();
    operadorPadrao = p.ComboBox2->currentText();
    // Moves the lookup to the row with code 2, so OK returns that text.
    QVERIFY(p.Query->locate("Código", 2));
    p.B_OK->click();
  });
  f.btnLocalizarAssunto->click();
  // Only the automatic texts of the process are offered.
  QCOMPARE(linhas.size(), 3);
  for (const QString& l : linhas) QVERIFY2(!l.startsWith("4|"), qPrintable(l));
  QCOMPARE(campos, QStringList({"Código", "Assunto", "Mensagem"}));
  QCOMPARE(campoPadrao, QStringLiteral("Assunto"));
  QCOMPARE(operadorPadrao, QStringLiteral("Finalizado"));
  // Expected texts are read from the database rather than written into the test.
  QCOMPARE(f.edtAssunto->text(), s.db.scalar("SELECT assunto FROM morva.auto_texto WHERE id_auto_texto = 2").toString());
  QCOMPARE(f.meMensagens->toPlainText(),
           "Linha já escrita\n" +
               s.db.scalar("SELECT mensagem FROM morva.auto_texto WHERE id_auto_texto = 2").toString());
  QVERIFY(dialogs.dialogs().isEmpty());
}

// The address picker offers only addresses of other types not yet in the row: an empty row gets
// the chosen one, a filled row gets it after ';'.
void TestNotify::seletorDeEmail() {
  SESSAO(s);
  ScriptedDialogService dialogs;
  TF_Notify f;
  f.gerenciarNotificacoes("T", listaDe({entidade(119), entidade(103)}), true, 1, 2);

  // 119 has no purchasing address: its finance address is offered and set.
  QStringList oferecidos119, oferecidos103;
  quandoPesquisaAbrir([&](TF_PesquisaGlobal2& p) {
    oferecidos119 = linhasDe(*p.Query);
    p.B_OK->click();
  });
  f.btnEmailDestinatario->click();
  // 103: only the address of another type is offered, and it is appended.
  f.qryDestinatario->setCurrentRow(linhaDe(f, 103));
  quandoPesquisaAbrir([&](TF_PesquisaGlobal2& p) {
    oferecidos103 = linhasDe(*p.Query);
    p.B_OK->click();
  });
  f.btnEmailDestinatario->click();
  // Rows read as "address|type".
  QCOMPARE(oferecidos119, QStringList({"financeiro@mendesmanutencao.example|Financeiro"}));
  QCOMPARE(oferecidos103, QStringList({"financeiro@dppapeis.example|Financeiro"}));
  QCOMPARE(destinatarios(f),
           QStringList({"119|1|financeiro@mendesmanutencao.example",
                        "103|1|vendas@dppapeis.example;cotacao@dppapeis.example;financeiro@dppapeis.example"}));

  // Cancelled: the addresses stay.
  quandoPesquisaAbrir([](TF_PesquisaGlobal2& p) { p.B_Cancela->click(); });
  f.btnEmailDestinatario->click();
  QCOMPARE(destinatarios(f).at(1),
           QStringLiteral("103|1|vendas@dppapeis.example;cotacao@dppapeis.example;financeiro@dppapeis.example"));
  QVERIFY(dialogs.dialogs().isEmpty());
}

// --- languages ---------------------------------------------------------------------------------------

void TestNotify::textosNosOutrosIdiomas() {
  // Changing the active language retranslates the form already built, without a database or
  // gerenciarNotificacoes.
  morva::i18n::LanguageDispatcher idioma;
  TF_Notify f;
  const auto textos = [&f] {
    return QStringList{f.windowTitle(), f.btnEnviar->text(), f.btnEnviar->toolTip(), f.gbDestinatarios->title(),
                       f.lvAnexos->headerItem()->text(0), f.lvAnexos->headerItem()->text(1)};
  };
  QCOMPARE(textos(), QStringList({"Notificação", "&Enviar", "Enviar Notificação", "Destinatários", "Arquivo",
                                  "Tamanho"}));
  idioma.setActiveLanguage(morva::i18n::English);
  QCOMPARE(textos(), QStringList({"Notification", "&Send", "Send Notification", "Recipients", "File", "Size"}));
  idioma.setActiveLanguage(morva::i18n::Spanish);
  QCOMPARE(textos(),
           QStringList({"Notificación", "&Enviar", "Enviar Notificación", "Destinatarios", "Archivo", "Tamaño"}));
  // Restores Portuguese, the language of the texts the other tests compare.
  idioma.setActiveLanguage(morva::i18n::Portuguese);
}

// QTEST_MAIN creates the application and runs the slots; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestNotify)
#include "test_notify.moc"
