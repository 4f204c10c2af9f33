// The quotation browser "Compra de Suprimentos" driven through its screen on
// a fresh copy of the demo database, as the buyer COMPRADOR1 of company 1.
//
// The demo processes (db/seed/40_processos.sql), opened D days before today:
//   101..104 Pendente (D-3, D-6, D-1, D-7), 105 Liberado Aprovação (D-8),
//   106 Aprovado (D-10), 107 Reprovado (D-12), 108 Aguardando Recebimento (D-14),
//   109 Recebimento em Atraso (D-20), 110 Recebimento Parcial (D-25),
//   111 Recebimento Integral (D-24), 112 Recebimento Integral (D-60),
//   113 Baixadas (D-22), 117 Baixadas (D-75), 118 and 119 Pendente (D-2, D-4);
//   company 2: 114 (D-5), 115 (D-9), 116 (D-40).
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QElapsedTimer>
#include <QSettings>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

#include "boundary/shared/SharedRoutines.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/i18n/LanguageDispatcher.h"
#include "platform/net/HttpGet.h"
#include "platform/ui/grid/GridAdapter.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "quotation/browser/TF_CotacaoCompra.h"
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"
#include "tests/common/TestDatabase.h"

using morva::db::Query;
using morva::ui::testing::ScriptedDialogService;

namespace {

const QString kErroWeb = QStringLiteral("Erro ao comunicar com o servidor referente ao Processo WEB!");
const QString kPortal = QStringLiteral("https://portal.example/proposta?token=");

// A buyer's session on a fresh database, under the module's alias, with the
// company chosen for the session.
struct Sessao {
  morva::test::TestDatabase db;
  std::unique_ptr<morva::db::Connection> conn;
  explicit Sessao(int empresa = 1) {
    if (!db.isValid()) return;
    conn = db.connect(QStringLiteral("comprador1"));
    morva::db::Connection::registerAlias(QString::fromLatin1(morva::kDatabaseAlias), conn.get());
    conn->execute(QStringLiteral("CALL pkg_morva.set_empresa(%1)").arg(empresa));
  }
  ~Sessao() { morva::db::Connection::unregisterAlias(QString::fromLatin1(morva::kDatabaseAlias)); }
};

#define SESSAO(var, ...)                                      \
  Sessao var{__VA_ARGS__};                                    \
  do {                                                        \
    if (!var.db.isValid()) QFAIL(qPrintable(var.db.error())); \
  } while (0)

// Runs an action as soon as a window of the given class is shown (queued into
// its own modal loop); a window the action leaves open is cancelled.
class AoMostrar : public QObject {
public:
  AoMostrar(const char* className, std::function<void(QWidget*)> action)
      : m_class(className), m_action(std::move(action)) {
    qApp->installEventFilter(this);
  }
  ~AoMostrar() override { qApp->removeEventFilter(this); }
  int vezes = 0;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    if (!w->isWindow() || !w->inherits(m_class)) return false;
    ++vezes;
    QPointer<QWidget> target(w);
    QMetaObject::invokeMethod(
        this,
        [this, target] {
          if (!target) return;
          m_action(target);
          if (target && target->isVisible()) {
            if (auto* d = qobject_cast<QDialog*>(target.data())) d->reject();
          }
        },
        Qt::QueuedConnection);
    return false;
  }

private:
  const char* m_class;
  std::function<void(QWidget*)> m_action;
};

QList<int> processos(Query* q) {
  QList<int> out;
  const int col = q->fieldByName(QStringLiteral("numero_processo")).index();
  for (int r = 0; r < q->recordCount(); ++r) out << q->value(r, col).toInt();
  std::sort(out.begin(), out.end());
  return out;
}

int linhaDoProcesso(Query* q, int numero) {
  const int col = q->fieldByName(QStringLiteral("numero_processo")).index();
  for (int r = 0; r < q->recordCount(); ++r)
    if (q->value(r, col).toInt() == numero) return r;
  return -1;
}

void vaiPara(TF_CotacaoCompra& f, int numero) {
  const int r = linhaDoProcesso(f.Q_Maintable, numero);
  QVERIFY2(r >= 0, qPrintable(QStringLiteral("process %1 is not listed").arg(numero)));
  f.Q_Maintable->setCurrentRow(r);
}

// Checks exactly the named status boxes, each by a click as the user does.
void marca(TF_CotacaoCompra& f, const QStringList& caixas) {
  for (QCheckBox* b : f.gbSituacao->findChildren<QCheckBox*>()) {
    const bool quer = caixas.contains(b->objectName());
    if (b->isChecked() != quer) b->click();
  }
}

void marcaTodas(TF_CotacaoCompra& f) {
  QStringList todas;
  for (QCheckBox* b : f.gbSituacao->findChildren<QCheckBox*>()) todas << b->objectName();
  marca(f, todas);
}

QVariant campo(Query* q, const char* nome) { return q->fieldByName(QLatin1String(nome)).value(); }

// A loopback HTTP server answering every request with one fixed answer, and
// recording the requests (request line and headers).
class ServidorLink : public QObject {
public:
  enum class Modo { Responde, FechaSemResposta };
  ServidorLink() {
    QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* s = m_server.nextPendingConnection()) {
        s->setParent(this);
        QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] { recebe(s); });
      }
    });
  }
  bool ouve() { return m_server.listen(QHostAddress::LocalHost, 0); }
  quint16 porta() const { return m_server.serverPort(); }
  void fecha() { m_server.close(); }

  Modo modo = Modo::Responde;
  QByteArray status = "200 OK";
  QByteArray corpo;
  QByteArray extraHeaders;
  QList<QByteArray> pedidos;  // request line + headers of each request

private:
  void recebe(QTcpSocket* s) {
    QByteArray& buf = m_buffers[s];
    buf += s->readAll();
    if (!buf.contains("\r\n\r\n")) return;
    pedidos << buf.left(buf.indexOf("\r\n\r\n"));
    if (modo == Modo::FechaSemResposta) {
      s->disconnectFromHost();
      return;
    }
    s->write("HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " +
             QByteArray::number(corpo.size()) + "\r\n" + extraHeaders + "Connection: close\r\n\r\n" + corpo);
    s->disconnectFromHost();
  }
  QTcpServer m_server;
  QHash<QTcpSocket*, QByteArray> m_buffers;
};

QByteArray cabecalho(const QByteArray& pedido, const QByteArray& nome) {
  for (const QByteArray& linha : pedido.split('\n')) {
    const QByteArray l = linha.trimmed();
    if (l.toLower().startsWith(nome.toLower() + ':')) return l.mid(nome.size() + 1).trimmed();
  }
  return {};
}

}  // namespace

class TestQuotationBrowser : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();

  void statusBoxes_data();
  void statusBoxes();
  void periodAndCompany();
  void listColumnsAndColours();
  void englishTexts();
  void buttonsFollowTheRow();
  void purchaseOrderAndHistoryHooks();

  void newProcess_data();
  void newProcess();
  void newProcessIsStoredWholeOrNotAtAll();
  void newProcessPostedOutsideATransaction();
  void openAndChangeProcess();
  void heldProcessRowEndsTheStoreWithinTheTimeOut();
  void deleteProcess();
  void deleteRefusedWhenOrdersExist();

  void webLink_data();
  void webLink();
  void webLinkFailures_data();
  void webLinkFailures();

private:
  QTemporaryDir m_dir;
  QString m_settings;
};

void TestQuotationBrowser::initTestCase() {
  morva::applyShortDateFormat();
  QVERIFY(m_dir.isValid());
  m_settings = m_dir.filePath(QStringLiteral("cotacao.conf"));
  qputenv("MORVA_COTACAO_SETTINGS", m_settings.toUtf8());
  QSettings s(m_settings, QSettings::IniFormat);
  s.setValue(QStringLiteral("WebLink/User"), QStringLiteral("usuario.web"));
  s.setValue(QStringLiteral("WebLink/Password"), QStringLiteral("s3cr3t:senha"));
  s.sync();
  QCOMPARE(s.status(), QSettings::NoError);
}

// --- the list --------------------------------------------------------------------------------------

void TestQuotationBrowser::statusBoxes_data() {
  QTest::addColumn<QStringList>("caixas");
  QTest::addColumn<QList<int>>("esperados");
  QTest::addColumn<QStringList>("situacoes");  // labels of the rows, in process order

  QTest::newRow("no box") << QStringList{} << QList<int>{} << QStringList{};
  QTest::newRow("Pendente") << QStringList{"ckbPendente"} << QList<int>{101, 102, 103, 104, 118, 119}
                            << QStringList{"Pendente", "Pendente", "Pendente", "Pendente", "Pendente", "Pendente"};
  QTest::newRow("Liberado Aprovação") << QStringList{"ckbLiberadoAprovacao"} << QList<int>{105}
                                      << QStringList{"Liberado Aprovação"};
  QTest::newRow("Aprovado") << QStringList{"ckbAprovado"} << QList<int>{106} << QStringList{"Aprovado"};
  QTest::newRow("Reprovado") << QStringList{"ckbReprovado"} << QList<int>{107} << QStringList{"Reprovado"};
  QTest::newRow("Aguardando Recebimento") << QStringList{"ckbAguardandoRecebimento"} << QList<int>{108}
                                          << QStringList{"Aguardando Recebimento"};
  QTest::newRow("Recebidas: 6, 7 and 8")
      << QStringList{"ckbRecebidas"} << QList<int>{109, 110, 111}
      << QStringList{"Recebimento em Atraso", "Recebimento Parcial", "Recebimento Integral"};
  QTest::newRow("Baixadas") << QStringList{"ckbBaixadas"} << QList<int>{113} << QStringList{"Baixadas"};
  QTest::newRow("Aprovado and Baixadas") << QStringList{"ckbAprovado", "ckbBaixadas"} << QList<int>{106, 113}
                                         << QStringList{"Aprovado", "Baixadas"};
}

void TestQuotationBrowser::statusBoxes() {
  QFETCH(QStringList, caixas);
  QFETCH(QList<int>, esperados);
  QFETCH(QStringList, situacoes);
  SESSAO(s);
  ScriptedDialogService dialogs;
  TF_CotacaoCompra f;
  f.show();
  // Only "Pendente" is checked at start.
  for (QCheckBox* b : f.gbSituacao->findChildren<QCheckBox*>())
    QCOMPARE(b->isChecked(), b->objectName() == QLatin1String("ckbPendente"));
  QCOMPARE(processos(f.Q_Maintable), (QList<int>{101, 102, 103, 104, 118, 119}));

  marca(f, caixas);
  QCOMPARE(processos(f.Q_Maintable), esperados);
  QStringList labels;
  for (int numero : esperados) {
    f.Q_Maintable->setCurrentRow(linhaDoProcesso(f.Q_Maintable, numero));
    labels << campo(f.Q_Maintable, "situacao_compra").toString();
  }
  QCOMPARE(labels, situacoes);
  QCOMPARE(f.lblTotal->text(), QStringLiteral("Total: %1").arg(esperados.size()));
  QCOMPARE(f.cxGrid1->model()->rowCount(), esperados.size());
  QVERIFY2(dialogs.messageTexts().isEmpty(), qPrintable(dialogs.messageTexts().join(u'\n')));
}

void TestQuotationBrowser::periodAndCompany() {
  SESSAO(s);
  ScriptedDialogService dialogs;
  TF_CotacaoCompra f;
  f.show();
  const QDate hoje = morva::GetServerDateTime().date();
  QCOMPARE(f.cxDateEdit2->date(), hoje);
  QCOMPARE(f.cxDateEdit1->date(), hoje.addDays(-30));
  QCOMPARE(f.codigoEmpresaSelecionada().toInt(), 1);
  QVERIFY(f.DBLookupComboBox1->currentText().startsWith(QLatin1String("(01) ")));

  // Every status: the company's processes of the last 30 days only.
  marcaTodas(f);
  QCOMPARE(processos(f.Q_Maintable), (QList<int>{101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 113, 118, 119}));

  // Both ends of the period count; a changed date takes effect at the reload.
  f.cxDateEdit1->setDate(hoje.addDays(-60));
  f.cxDateEdit2->setDate(hoje.addDays(-3));
  QCOMPARE(processos(f.Q_Maintable).size(), 14);
  f.B_Localiza->click();
  QCOMPARE(processos(f.Q_Maintable), (QList<int>{101, 102, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 119}));

  // Choosing the other company in the combo's list reopens the list for it.
  const int i = f.DBLookupComboBox1->findData(2);
  QVERIFY(i >= 0);
  f.DBLookupComboBox1->setCurrentIndex(i);
  f.DBLookupComboBox1->hidePopup();
  QCOMPARE(processos(f.Q_Maintable), (QList<int>{114, 115, 116}));
  for (int r = 0; r < f.Q_Maintable->recordCount(); ++r)
    QCOMPARE(f.Q_Maintable->value(r, f.Q_Maintable->fieldByName("codigo_empresa").index()).toInt(), 2);
  QVERIFY2(dialogs.messageTexts().isEmpty(), qPrintable(dialogs.messageTexts().join(u'\n')));
}

void TestQuotationBrowser::listColumnsAndColours() {
  SESSAO(s);
  // 101: one of its four proposals closed; 102: all closed; 103: no participant.
  s.db.exec(
      "UPDATE morva_mat.cotacao_compra_fornecedor SET encerrada = CASE WHEN ordem = 1 THEN 1 ELSE 0 END "
      " WHERE id_cotacao_compra = (SELECT id_cotacao_compra FROM morva_mat.cotacao_compra WHERE numero_processo = 101);"
      "UPDATE morva_mat.cotacao_compra_fornecedor SET encerrada = 1"
      " WHERE id_cotacao_compra = (SELECT id_cotacao_compra FROM morva_mat.cotacao_compra WHERE numero_processo = 102);");
  const int total102 = s.db
                           .scalar("SELECT count(*) FROM morva_mat.cotacao_compra_fornecedor f JOIN "
                                   "morva_mat.cotacao_compra c USING (id_cotacao_compra) WHERE c.numero_processo = 102")
                           .toInt();
  QVERIFY(total102 > 0);
  ScriptedDialogService dialogs;
  TF_CotacaoCompra f;
  f.show();

  QStringList titulos;
  QAbstractItemModel* m = f.cxGrid1->model();
  for (int c = 0; c < m->columnCount(); ++c)
    if (!f.cxGrid1->isColumnHidden(c)) titulos << m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
  QCOMPARE(titulos, (QStringList{"Ano", "Mês", "Processo", "Descrição", "Redespacho", "Abertura", "Cotações",
                                 "Usuário", "Situação", "Local Entrega", "Descrição", "Orden(s) Compra"}));

  const int cot = f.DTVMaintable->columnIndex("qtde_grid");
  auto texto = [&](int numero) { return m->index(linhaDoProcesso(f.Q_Maintable, numero), cot).data().toString(); };
  auto cor = [&](int numero) {
    return m->index(linhaDoProcesso(f.Q_Maintable, numero), cot).data(Qt::ForegroundRole).value<QColor>();
  };
  QCOMPARE(texto(101), QStringLiteral("1/4"));
  QCOMPARE(texto(102), QStringLiteral("%1/%1").arg(total102));
  QCOMPARE(texto(103), QStringLiteral("0/0"));
  const QColor vermelho = cor(103), verde = cor(102), amarelo = cor(101);
  QVERIFY2(vermelho.red() > 150 && vermelho.green() < 80 && vermelho.blue() < 80, qPrintable(vermelho.name()));
  QVERIFY2(verde.green() > 100 && verde.red() < 80 && verde.blue() < 80, qPrintable(verde.name()));
  QVERIFY2(amarelo.red() > 150 && amarelo.green() > 150 && amarelo.blue() < 80, qPrintable(amarelo.name()));
  QCOMPARE(m->index(0, cot).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHCenter, int(Qt::AlignHCenter));

  // Creator's name, place description, orders, process text of a closed process.
  marcaTodas(f);
  vaiPara(f, 106);
  QCOMPARE(campo(f.Q_Maintable, "nome_usuario").toString(), QStringLiteral("COMPRADOR1"));
  QCOMPARE(campo(f.Q_Maintable, "descricao_local").toString(), QStringLiteral("OFICINA DE MANUTENÇÃO - MATRIZ"));
  QCOMPARE(campo(f.Q_Maintable, "processo_compra").toString(),
           QStringLiteral("%1/106").arg(campo(f.Q_Maintable, "ano_processo").toInt()));
  QCOMPARE(campo(f.Q_Maintable, "ordem_compra").toString(),
           s.db.scalar("SELECT pkg_cotacao_compra.concatena_ordem_compra(ano_processo, numero_processo) "
                       "FROM morva_mat.processo_compra WHERE numero_processo = 106")
               .toString());
  QVERIFY(!campo(f.Q_Maintable, "ordem_compra").toString().isEmpty());
  QVERIFY2(dialogs.messageTexts().isEmpty(), qPrintable(dialogs.messageTexts().join(u'\n')));
}

void TestQuotationBrowser::englishTexts() {
  SESSAO(s);
  ScriptedDialogService dialogs;
  morva::i18n::LanguageDispatcher idiomas;
  TF_CotacaoCompra f;
  f.show();
  idiomas.setActiveLanguage(morva::i18n::English);
  QCOMPARE(f.windowTitle(), QStringLiteral("Supplies Purchasing"));
  QCOMPARE(f.ckbRecebidas->text(), QStringLiteral("Received"));
  QCOMPARE(f.b_EnviarOrdemCompra->text(), QStringLiteral("Se&nd P.O."));
  const int sit = f.DTVMaintable->columnIndex("situacao_compra");
  QAbstractItemModel* m = f.cxGrid1->model();
  QCOMPARE(m->headerData(sit, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Status"));
  // The label is shown in the language; the row keeps the stored text.
  QCOMPARE(m->index(0, sit).data().toString(), QStringLiteral("Pending"));
  QCOMPARE(campo(f.Q_Maintable, "situacao_compra").toString(), QStringLiteral("Pendente"));
  idiomas.setActiveLanguage(morva::i18n::Portuguese);
  QCOMPARE(f.windowTitle(), QStringLiteral("Compra de Suprimentos"));
  QCOMPARE(m->index(0, sit).data().toString(), QStringLiteral("Pendente"));
}

void TestQuotationBrowser::buttonsFollowTheRow() {
  SESSAO(s);
  ScriptedDialogService dialogs;
  TF_CotacaoCompra f;
  f.show();
  marcaTodas(f);
  const QStringList comHistorico =
      s.db.rows("SELECT DISTINCT c.numero_processo FROM morva_mat.hist_alt_cotacao_compra h "
                "JOIN morva_mat.cotacao_compra c USING (id_cotacao_compra) ORDER BY 1");
  QVERIFY(!comHistorico.isEmpty());
  struct Caso {
    int processo;
    bool envia;
  };
  // Dispatch is not offered for Pendente, Liberado Aprovação and Reprovado.
  const Caso casos[] = {{101, false}, {104, false}, {105, false}, {106, true}, {107, false}, {108, true},
                        {109, true},  {110, true},  {111, true},  {113, true}};
  for (const Caso& c : casos) {
    vaiPara(f, c.processo);
    QVERIFY2(f.b_EnviarOrdemCompra->isEnabled() == c.envia, qPrintable(QString::number(c.processo)));
    QCOMPARE(f.EnviarOrdemCompra1->isEnabled(), c.envia);
    const bool historico = comHistorico.contains(QString::number(c.processo));
    QVERIFY2(f.b_HistoricoProrrogacao->isEnabled() == historico, qPrintable(QString::number(c.processo)));
    QCOMPARE(f.HistoricoProrrogacao1->isEnabled(), historico);
  }
  // Nothing listed: nothing to send, no history.
  marca(f, {});
  QVERIFY(!f.b_EnviarOrdemCompra->isEnabled());
  QVERIFY(!f.b_HistoricoProrrogacao->isEnabled());
  QCOMPARE(f.b_HistoricoProrrogacao->toolTip(), QStringLiteral("Histórico de Prorrogação do processo selecionado"));
  // Hidden: printing and permissions.
  QVERIFY(!f.B_Print->isVisibleTo(&f));
  QVERIFY(!f.Imprime1->isVisible());
  QVERIFY(!f.Permisses1->isVisible());
}

void TestQuotationBrowser::purchaseOrderAndHistoryHooks() {
  SESSAO(s);
  ScriptedDialogService dialogs;
  TF_CotacaoCompra f;
  f.show();
  marcaTodas(f);
  vaiPara(f, 108);
  const QVariant ano = campo(f.Q_Maintable, "ano_processo");
  const QVariant id = campo(f.Q_Maintable, "id_cotacao_compra");

  struct Restaura {
    ~Restaura() { TF_CotacaoCompra::ganchos() = {}; }
  } restaura;
  QVariantList recebidos;
  bool falha = false;
  TF_CotacaoCompra::ganchos().AbreEnvioOrdemCompra = [&](TF_CotacaoCompra&, const QVariant& a, const QVariant& n) {
    recebidos = {a, n};
    // What the dispatch changes shows in the list when it closes.
    s.db.exec("UPDATE morva_mat.processo_compra SET descricao = 'ENVIADO' WHERE numero_processo = 108");
    if (falha) throw std::runtime_error("falha no envio");
  };
  TF_CotacaoCompra::ganchos().AbreHistoricoProrrogacao = [&](TF_CotacaoCompra&, const QVariant& i) {
    recebidos = {i};
  };

  f.b_EnviarOrdemCompra->click();
  QCOMPARE(recebidos, (QVariantList{ano, 108}));
  QCOMPARE(campo(f.Q_Maintable, "numero_processo").toInt(), 108);  // back on the row after the reload
  QCOMPARE(campo(f.Q_Maintable, "descricao").toString(), QStringLiteral("ENVIADO"));

  // A failing dispatch still reloads the list, then the failure is shown.
  falha = true;
  s.db.exec("UPDATE morva_mat.processo_compra SET descricao = 'OUTRA' WHERE numero_processo = 108");
  f.EnviarOrdemCompra1->trigger();
  QCOMPARE(dialogs.messageTexts(), QStringList{"falha no envio"});
  QCOMPARE(campo(f.Q_Maintable, "descricao").toString(), QStringLiteral("ENVIADO"));

  f.b_HistoricoProrrogacao->click();
  QCOMPARE(recebidos, (QVariantList{id}));
}

// --- new, open, delete -------------------------------------------------------------------------------

void TestQuotationBrowser::newProcess_data() {
  QTest::addColumn<bool>("comLocalPadrao");
  QTest::newRow("default place marked") << true;
  QTest::newRow("no default place") << false;
}

void TestQuotationBrowser::newProcess() {
  QFETCH(bool, comLocalPadrao);
  SESSAO(s);
  if (!comLocalPadrao) s.db.exec("UPDATE morva_mat.local_entrega SET local_default = 0");
  ScriptedDialogService dialogs;
  TF_CotacaoCompra f;
  f.show();
  const int antes = f.Q_Maintable->recordCount();
  const QDate hoje = morva::GetServerDateTime().date();

  AoMostrar aoMostrar("TF_CotacaoCompraDetalhe", [&](QWidget* w) {
    auto* d = static_cast<TF_CotacaoCompraDetalhe*>(w);
    f.Q_Maintable->fieldByName("descricao").setValue(QStringLiteral("PROCESSO NOVO DE TESTE"));
    d->B_Grava->click();
  });
  f.B_Novo->click();
  QCOMPARE(aoMostrar.vezes, 1);
  QVERIFY2(dialogs.messageTexts().isEmpty(), qPrintable(dialogs.messageTexts().join(u'\n')));

  const qlonglong numero = campo(f.Q_Maintable, "numero_processo").toLongLong();
  QCOMPARE(numero, s.db.scalar("SELECT last_value FROM morva_mat.sq_numero_processo_compra").toLongLong());
  QCOMPARE(campo(f.Q_Maintable, "ano_processo").toInt(), hoje.year());
  QCOMPARE(campo(f.Q_Maintable, "processo_compra").toString(), QStringLiteral("%1/%2").arg(hoje.year()).arg(numero));
  QCOMPARE(f.Q_Maintable->state(), morva::db::DataSetState::Browse);
  QVERIFY(!f.Q_Maintable->updatesPending());

  // Stored with its quotation row, by the connected user.
  const QString onde = QStringLiteral(" WHERE ano_processo = %1 AND numero_processo = %2").arg(hoje.year()).arg(numero);
  QCOMPARE(s.db.rows("SELECT descricao, situacao, codigo_usuario, codigo_empresa, sequencial_local_entrega, redespacho,"
                     " data_abertura = CURRENT_DATE, data_encerramento IS NULL FROM morva_mat.processo_compra" +
                     onde),
           QStringList{QStringLiteral("PROCESSO NOVO DE TESTE|D|COMPRADOR1|1|%1|0|t|t").arg(comLocalPadrao ? 1 : 0)});
  QCOMPARE(s.db.rows("SELECT id_cotacao_compra FROM morva_mat.cotacao_compra" + onde),
           QStringList{campo(f.Q_Maintable, "id_cotacao_compra").toString()});

  // Listed at once, with its creator's name and its place.
  auto confere = [&] {
    QCOMPARE(campo(f.Q_Maintable, "numero_processo").toLongLong(), numero);
    QCOMPARE(campo(f.Q_Maintable, "nome_usuario").toString(), QStringLiteral("COMPRADOR1"));
    QCOMPARE(campo(f.Q_Maintable, "sequencial_local_entrega").toInt(), comLocalPadrao ? 1 : 0);
    QCOMPARE(campo(f.Q_Maintable, "descricao_local").toString(),
             comLocalPadrao ? QStringLiteral("ALMOXARIFADO CENTRAL - MATRIZ") : QString());
    QCOMPARE(campo(f.Q_Maintable, "situacao_compra").toString(), QStringLiteral("Pendente"));
    QCOMPARE(f.Q_Maintable->recordCount(), antes + 1);
    QCOMPARE(f.lblTotal->text(), QStringLiteral("Total: %1").arg(antes + 1));
  };
  confere();
  // Also after a reload.
  f.B_Localiza->click();
  confere();
  QVERIFY2(dialogs.messageTexts().isEmpty(), qPrintable(dialogs.messageTexts().join(u'\n')));
}

void TestQuotationBrowser::newProcessIsStoredWholeOrNotAtAll() {
  SESSAO(s);
  // The quotation row cannot be written: the process must not be stored either.
  s.db.exec(
      "CREATE FUNCTION public.recusa_cotacao() RETURNS trigger LANGUAGE plpgsql AS "
      "$$ BEGIN RAISE EXCEPTION 'cotacao recusada'; END $$;"
      "CREATE TRIGGER recusa BEFORE INSERT ON morva_mat.cotacao_compra FOR EACH ROW EXECUTE FUNCTION public.recusa_cotacao();");
  const int processosAntes = s.db.scalar("SELECT count(*) FROM morva_mat.processo_compra").toInt();
  ScriptedDialogService dialogs;
  TF_CotacaoCompra f;
  f.show();
  bool editando = false;
  AoMostrar aoMostrar("TF_CotacaoCompraDetalhe", [&](QWidget* w) {
    auto* d = static_cast<TF_CotacaoCompraDetalhe*>(w);
    f.Q_Maintable->fieldByName("descricao").setValue(QStringLiteral("NAO GRAVA"));
    d->B_Grava->click();
    // The failure is shown, the form stays open with the user's input.
    editando = d->isVisible() && f.Q_Maintable->isEditing() &&
               campo(f.Q_Maintable, "descricao").toString() == QLatin1String("NAO GRAVA");
    dialogs.answer(QMessageBox::No);  // closing: do not store
    d->B_Sair->click();
  });
  f.B_Novo->click();
  QVERIFY(editando);
  QCOMPARE(dialogs.messageTexts().size(), 2);
  QVERIFY2(dialogs.messageTexts().first().contains(QLatin1String("cotacao recusada")),
           qPrintable(dialogs.messageTexts().first()));
  QCOMPARE(s.db.scalar("SELECT count(*) FROM morva_mat.processo_compra").toInt(), processosAntes);
  QCOMPARE(s.db.scalar("SELECT count(*) FROM morva_mat.processo_compra WHERE descricao = 'NAO GRAVA'").toInt(), 0);
  QVERIFY(!f.Q_Maintable->isEditing());
  QVERIFY(!f.Q_Maintable->updatesPending());
}

void TestQuotationBrowser::newProcessPostedOutsideATransaction() {
  SESSAO(s);
  ScriptedDialogService dialogs;
  TF_CotacaoCompra f;
  f.show();
  bool gravado = false;
  AoMostrar aoMostrar("TF_CotacaoCompraDetalhe", [&](QWidget* w) {
    f.Q_Maintable->fieldByName("descricao").setValue(QStringLiteral("POSTADO DIRETO"));
    // A post with no transaction open stores the process at once.
    QVERIFY(!s.conn->inTransaction());
    f.Q_Maintable->post();
    gravado = s.db.scalar("SELECT count(*) FROM morva_mat.processo_compra p JOIN morva_mat.cotacao_compra c"
                          " USING (ano_processo, numero_processo) WHERE p.descricao = 'POSTADO DIRETO'")
                  .toInt() == 1;
    static_cast<TF_CotacaoCompraDetalhe*>(w)->B_Sair->click();
  });
  f.B_Novo->click();
  QVERIFY(gravado);
  QVERIFY(!s.conn->inTransaction());
  QVERIFY(!f.Q_Maintable->updatesPending());
  QCOMPARE(campo(f.Q_Maintable, "descricao").toString(), QStringLiteral("POSTADO DIRETO"));
  QCOMPARE(s.db.scalar("SELECT count(*) FROM morva_mat.processo_compra WHERE descricao = 'POSTADO DIRETO'").toInt(), 1);
  QVERIFY2(dialogs.messageTexts().isEmpty(), qPrintable(dialogs.messageTexts().join(u'\n')));
}

void TestQuotationBrowser::openAndChangeProcess() {
  SESSAO(s);
  ScriptedDialogService dialogs;
  TF_CotacaoCompra f;
  f.show();
  vaiPara(f, 103);
  const QString idAntes = campo(f.Q_Maintable, "id_cotacao_compra").toString();
  AoMostrar aoMostrar("TF_CotacaoCompraDetalhe", [&](QWidget* w) {
    auto* d = static_cast<TF_CotacaoCompraDetalhe*>(w);
    QCOMPARE(f.Q_Maintable->state(), morva::db::DataSetState::Edit);
    f.Q_Maintable->fieldByName("descricao").setValue(QStringLiteral("EPI - REPOSIÇÃO TRIMESTRAL"));
    f.Q_Maintable->fieldByName("redespacho").setValue(1);
    d->B_Grava->click();
  });
  // A double click on the list opens the current process.
  QVERIFY(QTest::qWaitForWindowExposed(&f));
  const QModelIndex cell = f.cxGrid1->model()->index(f.Q_Maintable->currentRow(), 2);
  QTest::mouseClick(f.cxGrid1->viewport(), Qt::LeftButton, {}, f.cxGrid1->visualRect(cell).center());
  QTest::mouseDClick(f.cxGrid1->viewport(), Qt::LeftButton, {}, f.cxGrid1->visualRect(cell).center());
  QCOMPARE(aoMostrar.vezes, 1);
  QVERIFY2(dialogs.messageTexts().isEmpty(), qPrintable(dialogs.messageTexts().join(u'\n')));
  QCOMPARE(s.db.rows("SELECT p.descricao, p.redespacho, c.id_cotacao_compra FROM morva_mat.processo_compra p "
                     "JOIN morva_mat.cotacao_compra c USING (ano_processo, numero_processo) WHERE numero_processo = 103"),
           QStringList{QStringLiteral("EPI - REPOSIÇÃO TRIMESTRAL|1|") + idAntes});
  QCOMPARE(s.db.scalar("SELECT count(*) FROM morva_mat.cotacao_compra c JOIN morva_mat.processo_compra p "
                       "USING (ano_processo, numero_processo) WHERE p.numero_processo = 103")
               .toInt(),
           1);
}

// Another buyer holds the process row: the store ends within the lock
// time-out with the lock failure, writes nothing and leaves the change on
// screen; once the row is free the same store goes through.
void TestQuotationBrowser::heldProcessRowEndsTheStoreWithinTheTimeOut() {
  SESSAO(s);
  s.conn->setLockTimeout(300);
  auto outro = s.db.connect(QStringLiteral("comprador2"));
  outro->setLockTimeout(0);
  outro->startTransaction();
  outro->execute(QStringLiteral("SELECT 1 FROM morva_mat.processo_compra WHERE numero_processo = 103 FOR UPDATE"));

  ScriptedDialogService dialogs;
  TF_CotacaoCompra f;
  f.show();
  vaiPara(f, 103);
  qint64 ms = -1;
  QStringList mensagens;
  bool aindaEditando = false;
  AoMostrar aoMostrar("TF_CotacaoCompraDetalhe", [&](QWidget* w) {
    auto* d = static_cast<TF_CotacaoCompraDetalhe*>(w);
    f.Q_Maintable->fieldByName("descricao").setValue(QStringLiteral("BLOQUEADO"));
    QElapsedTimer relogio;
    relogio.start();
    d->B_Grava->click();
    ms = relogio.elapsed();
    mensagens = dialogs.messageTexts();
    aindaEditando = f.Q_Maintable->isEditing() &&
                    f.Q_Maintable->fieldByName("descricao").asString() == QStringLiteral("BLOQUEADO");
    outro->rollback();  // the other buyer lets go
    d->B_Grava->click();
  });
  f.B_Altera->click();
  QCOMPARE(aoMostrar.vezes, 1);
  QVERIFY2(ms >= 0 && ms < 3000, qPrintable(QString::number(ms)));
  QCOMPARE(mensagens.size(), 1);
  QVERIFY2(mensagens.first().contains(QStringLiteral("55P03")) || mensagens.first().contains(QStringLiteral("bloqueado")),
           qPrintable(mensagens.first()));
  QVERIFY(aindaEditando);
  QCOMPARE(s.db.scalar("SELECT descricao FROM morva_mat.processo_compra WHERE numero_processo = 103").toString(),
           QStringLiteral("BLOQUEADO"));
}

void TestQuotationBrowser::deleteProcess() {
  SESSAO(s);
  const QString cotacao101 = "(SELECT id_cotacao_compra FROM morva_mat.cotacao_compra WHERE numero_processo = 101)";
  const QString contagens =
      "SELECT (SELECT count(*) FROM morva_mat.processo_compra WHERE numero_processo = 101),"
      "       (SELECT count(*) FROM morva_mat.cotacao_compra WHERE numero_processo = 101),"
      "       (SELECT count(*) FROM morva_mat.hist_alt_cotacao_compra WHERE id_cotacao_compra = " + cotacao101 + "),"
      "       (SELECT count(*) FROM morva_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra = " + cotacao101 + "),"
      "       (SELECT count(*) FROM morva_mat.solicitacao_compra WHERE numero_processo = 101),"
      "       (SELECT count(*) FROM morva_mat.cotacao_compra_material WHERE id_cotacao_compra_fornecedor NOT IN"
      "          (SELECT id_cotacao_compra_fornecedor FROM morva_mat.cotacao_compra_fornecedor))";
  const QStringList antes = s.db.rows(contagens);
  QCOMPARE(antes, QStringList{"1|1|1|4|7|0"});
  const int outros = s.db.scalar("SELECT count(*) FROM morva_mat.cotacao_compra_fornecedor").toInt();

  ScriptedDialogService dialogs;
  TF_CotacaoCompra f;
  f.show();
  vaiPara(f, 101);
  // "No" deletes nothing.
  dialogs.answer(QMessageBox::No);
  f.B_Exclui->click();
  QCOMPARE(dialogs.messageTexts(), QStringList{"Deseja excluir registro?"});
  QCOMPARE(s.db.rows(contagens), antes);
  QVERIFY(linhaDoProcesso(f.Q_Maintable, 101) >= 0);

  dialogs.clear();
  dialogs.answer(QMessageBox::Yes);
  f.B_Exclui->click();
  QCOMPARE(dialogs.messageTexts(), QStringList{"Deseja excluir registro?"});
  // The process, its quotation, history and participants are gone; its
  // requests are pending again; nothing of other processes was touched.
  QCOMPARE(s.db.rows(contagens), QStringList{"0|0|0|0|0|0"});
  QCOMPARE(s.db.scalar("SELECT count(*) FROM morva_mat.solicitacao_compra WHERE numero_solicitacao BETWEEN 801 AND 807"
                       " AND ano_processo IS NULL AND numero_processo IS NULL")
               .toInt(),
           7);
  QCOMPARE(s.db.scalar("SELECT count(*) FROM morva_mat.cotacao_compra_fornecedor").toInt(), outros - 4);
  QCOMPARE(linhaDoProcesso(f.Q_Maintable, 101), -1);
  QVERIFY(!f.Q_Maintable->updatesPending());
}

void TestQuotationBrowser::deleteRefusedWhenOrdersExist() {
  SESSAO(s);
  const QString contagens =
      "SELECT (SELECT count(*) FROM morva_mat.processo_compra WHERE numero_processo = 104),"
      "       (SELECT count(*) FROM morva_mat.cotacao_compra WHERE numero_processo = 104),"
      "       (SELECT count(*) FROM morva_mat.cotacao_compra_fornecedor f JOIN morva_mat.cotacao_compra c"
      "          USING (id_cotacao_compra) WHERE c.numero_processo = 104),"
      "       (SELECT count(*) FROM morva_mat.ordem_compra WHERE numero_processo = 104)";
  const QStringList antes = s.db.rows(contagens);
  QVERIFY(!antes.first().endsWith(QLatin1String("|0")));
  ScriptedDialogService dialogs;
  TF_CotacaoCompra f;
  f.show();
  vaiPara(f, 104);
  dialogs.answer(QMessageBox::Yes);
  f.B_Exclui->click();
  QCOMPARE(dialogs.messageTexts().size(), 2);  // the question, then the refusal
  QCOMPARE(s.db.rows(contagens), antes);
  QVERIFY(linhaDoProcesso(f.Q_Maintable, 104) >= 0);
  QVERIFY(!f.Q_Maintable->updatesPending());
}

// --- web-portal link ---------------------------------------------------------------------------------

void TestQuotationBrowser::webLink_data() {
  QTest::addColumn<QByteArray>("resposta");
  QTest::addColumn<QString>("link");
  QTest::newRow("quoted token") << QByteArray("\"A1b2C3\"") << kPortal + "A1b2C3";
  QTest::newRow("one character") << QByteArray("\"") << kPortal;
  QTest::newRow("two characters") << QByteArray("\"\"") << kPortal;
  QTest::newRow("empty answer") << QByteArray() << kPortal;
}

void TestQuotationBrowser::webLink() {
  QFETCH(QByteArray, resposta);
  QFETCH(QString, link);
  SESSAO(s);
  ServidorLink servidor;
  QVERIFY(servidor.ouve());
  servidor.corpo = resposta;
  s.db.exec(QStringLiteral("UPDATE morva_mat.parametro_materiais SET url_processo_web = '%1',"
                           " url_criptografia_cotacao = 'http://127.0.0.1:%2/api/token/' WHERE codigo_empresa = 1")
                .arg(kPortal)
                .arg(servidor.porta()));
  ScriptedDialogService dialogs;
  TF_CotacaoCompra f;
  f.show();
  f.URLcriptografado = QStringLiteral("link anterior");
  f.LinkCotacaoWebFornecedor(QStringLiteral("4711"));
  QCOMPARE(f.URLcriptografado, link);
  QCOMPARE(servidor.pedidos.size(), 1);
  const QByteArray pedido = servidor.pedidos.first();
  QVERIFY2(pedido.startsWith("GET /api/token/4711 HTTP/1.1"), pedido.constData());
  QCOMPARE(cabecalho(pedido, "Authorization"), "Basic " + QByteArray("usuario.web:s3cr3t:senha").toBase64());
}

void TestQuotationBrowser::webLinkFailures_data() {
  QTest::addColumn<int>("caso");
  QTest::newRow("status 500") << 0;
  QTest::newRow("status 401") << 1;
  QTest::newRow("redirect is not followed") << 2;
  QTest::newRow("connection closed without answer") << 3;
  QTest::newRow("nobody listening") << 4;
  QTest::newRow("no service address") << 5;
}

void TestQuotationBrowser::webLinkFailures() {
  QFETCH(int, caso);
  SESSAO(s);
  ServidorLink servidor;
  QVERIFY(servidor.ouve());
  ServidorLink outro;  // where a redirect would lead
  QVERIFY(outro.ouve());
  const quint16 porta = servidor.porta();
  servidor.corpo = "\"TOKEN\"";
  switch (caso) {
    case 0: servidor.status = "500 Internal Server Error"; break;
    case 1: servidor.status = "401 Unauthorized"; servidor.extraHeaders = "WWW-Authenticate: Basic realm=\"x\"\r\n"; break;
    case 2:
      servidor.status = "302 Found";
      servidor.extraHeaders = QStringLiteral("Location: http://127.0.0.1:%1/outro\r\n").arg(outro.porta()).toLatin1();
      break;
    case 3: servidor.modo = ServidorLink::Modo::FechaSemResposta; break;
    case 4: servidor.fecha(); break;
    default: break;
  }
  const QString url = caso == 5 ? QStringLiteral("NULL") : QStringLiteral("'http://127.0.0.1:%1/api/token/'").arg(porta);
  s.db.exec(QStringLiteral("UPDATE morva_mat.parametro_materiais SET url_processo_web = '%1',"
                           " url_criptografia_cotacao = %2 WHERE codigo_empresa = 1")
                .arg(kPortal, url));
  ScriptedDialogService dialogs;
  TF_CotacaoCompra f;
  f.show();
  f.URLcriptografado = QStringLiteral("link anterior");
  QString erro;
  try {
    f.LinkCotacaoWebFornecedor(QStringLiteral("4711"));
  } catch (const std::exception& e) {
    erro = QString::fromUtf8(e.what());
  }
  QCOMPARE(erro, kErroWeb);
  QCOMPARE(f.URLcriptografado, QString());
  QVERIFY(outro.pedidos.isEmpty());
  // (Qt sends an idempotent GET once more when the connection closes unanswered.)
  if (caso <= 2) QCOMPARE(servidor.pedidos.size(), 1);
  if (caso == 3) QVERIFY(!servidor.pedidos.isEmpty());

  // The helper's own text of the failure names no credential either.
  if (caso != 5) {
    try {
      morva::net::getWithBasicAuth(QUrl(QStringLiteral("http://usuario.web:s3cr3t%3Asenha@127.0.0.1:%1/api/token/1").arg(porta)),
                                   TF_CotacaoCompra::credenciaisWebLink(), 5000);
      QFAIL("the request did not fail");
    } catch (const morva::net::HttpError& e) {
      const QString texto = QString::fromUtf8(e.what());
      QVERIFY2(!texto.contains(QLatin1String("s3cr3t")) && !texto.contains(QLatin1String("usuario.web")),
               qPrintable(texto));
    }
  }
}

QTEST_MAIN(TestQuotationBrowser)
#include "test_quotation_browser.moc"
