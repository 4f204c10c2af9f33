// Several buyers at once, on two real sessions of the same database: the
// slots of participants added or removed at the same time, deleting a process
// while a material is added to it, and the session hand-over at the module's
// start-up. The session that must wait runs its statement without waiting for
// the answer (PQsendQuery) while the test watches the server for the lock.
#include <libpq-fe.h>

#include <QDeadlineTimer>
#include <QThread>
#include <QtTest>

#include "boundary/entry/Module.h"
#include "boundary/entry/TDataModule_Library.h"
#include "platform/db/Connection.h"
#include "platform/i18n/LanguageDispatcher.h"
#include "tests/common/TestDatabase.h"

using morva::test::TestDatabase;

namespace {

// One buyer's database session on raw libpq.
class Sessao {
public:
  Sessao(const TestDatabase& db, const QString& usuario) {
    m_conn = PQconnectdb(db.conninfo(usuario).toUtf8().constData());
    if (PQstatus(m_conn) != CONNECTION_OK) qFatal("connect %s: %s", qPrintable(usuario), PQerrorMessage(m_conn));
    PQsetNoticeProcessor(m_conn, [](void*, const char*) {}, nullptr);
    m_pid = PQbackendPID(m_conn);
  }
  ~Sessao() { PQfinish(m_conn); }
  Sessao(const Sessao&) = delete;
  Sessao& operator=(const Sessao&) = delete;

  PGconn* handle() const { return m_conn; }
  int pid() const { return m_pid; }

  // Runs one statement and waits for it. The rows as text (columns joined by
  // '|'); a failure gives the single row "ERRO: " + the server's message.
  QStringList tenta(const QString& sql) {
    return resultado(PQexec(m_conn, sql.toUtf8().constData()));
  }
  // As tenta(), but a failure fails the test case.
  QStringList exec(const QString& sql) {
    const QStringList linhas = tenta(sql);
    if (!linhas.isEmpty() && linhas.first().startsWith(QLatin1String("ERRO: ")))
      qFatal("%s\n%s", qPrintable(sql), qPrintable(linhas.first()));
    return linhas;
  }
  QString valor(const QString& sql) {
    const QStringList linhas = exec(sql);
    return linhas.isEmpty() ? QString() : linhas.first();
  }

  // Sends a statement without waiting for its answer.
  void envia(const QString& sql) {
    if (!PQsendQuery(m_conn, sql.toUtf8().constData())) qFatal("send: %s", PQerrorMessage(m_conn));
  }
  // True while the statement sent is still running.
  bool ocupada() {
    PQconsumeInput(m_conn);
    return PQisBusy(m_conn);
  }
  // The answer of the statement sent (as tenta()).
  QStringList aguarda() {
    QStringList linhas;
    while (PGresult* r = PQgetResult(m_conn)) linhas = resultado(r);
    return linhas;
  }

private:
  static QStringList resultado(PGresult* r) {
    QStringList linhas;
    const auto st = PQresultStatus(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
      linhas << QStringLiteral("ERRO: ") + QString::fromUtf8(PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY));
    } else {
      for (int i = 0; i < PQntuples(r); ++i) {
        QStringList colunas;
        for (int j = 0; j < PQnfields(r); ++j)
          colunas << (PQgetisnull(r, i, j) ? QStringLiteral("<null>") : QString::fromUtf8(PQgetvalue(r, i, j)));
        linhas << colunas.join(u'|');
      }
    }
    PQclear(r);
    return linhas;
  }

  PGconn* m_conn = nullptr;
  int m_pid = 0;
};

// Watches `espera` after a statement was sent on it: true as soon as the
// server shows it waiting for a lock of another session, false when the
// statement ended without waiting. Gives up (false) after 20 s.
bool aguardaBloqueio(Sessao& observador, Sessao& espera) {
  QDeadlineTimer prazo(20000);
  while (!prazo.hasExpired()) {
    if (!espera.ocupada()) return false;
    if (observador.valor(QStringLiteral("SELECT cardinality(pg_blocking_pids(%1)) > 0").arg(espera.pid())) ==
        QLatin1String("t"))
      return true;
    QThread::msleep(10);
  }
  return false;
}

// A purchase process of company 1 (2099/1) with its quotation 99001 and
// requests of two materials; participants as given (supplier, slot).
void processo(const TestDatabase& db, const QList<QPair<int, int>>& participantes) {
  QString sql = QStringLiteral(
      "INSERT INTO morva_mat.processo_compra (ano_processo, numero_processo, data_abertura, codigo_empresa, "
      "  codigo_usuario) VALUES (2099, 1, CURRENT_DATE, 1, 'COMPRADOR1');"
      "INSERT INTO morva_mat.cotacao_compra (id_cotacao_compra, ano_processo, numero_processo) "
      "  VALUES (99001, 2099, 1);"
      "INSERT INTO morva_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data, "
      "  codigo_material, quantidade, aprovado, ano_processo, numero_processo) VALUES "
      "  (2099, 1, 1, CURRENT_DATE, 50001, 10, 'S', 2099, 1), (2099, 2, 1, CURRENT_DATE, 50003, 5, 'S', 2099, 1);");
  int id = 990010;
  for (const auto& [fornecedor, ordem] : participantes)
    sql += QStringLiteral(
               "INSERT INTO morva_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor, id_cotacao_compra, "
               "  codigo_fornecedor, ordem) VALUES (%1, 99001, %2, %3);")
               .arg(++id)
               .arg(fornecedor)
               .arg(ordem);
  db.exec(sql);
}

// The next slot as the quotation detail reads it before adding a participant.
QString proximaOrdemDaTela(Sessao& s) {
  return s.valor(QStringLiteral(
      "SELECT COALESCE(MAX(f.ordem), 0) + 1 FROM morva_mat.cotacao_compra_fornecedor f "
      "WHERE f.id_cotacao_compra = 99001"));
}

// The participant as the quotation detail adds it: the slot it read, a new key.
QString insereFornecedor(int fornecedor, const QString& ordem) {
  return QStringLiteral(
             "SELECT r.inserido FROM pkg_cotacao_compra_fornecedor.insere_fornecedor(%1, 1, 50001, "
             "nextval('morva_mat.sq_cotacao_compra_fornecedor'), 99001, %2) r")
      .arg(fornecedor)
      .arg(ordem);
}

QStringList ordens(const TestDatabase& db) {
  return db.rows(QStringLiteral(
      "SELECT codigo_fornecedor, ordem FROM morva_mat.cotacao_compra_fornecedor "
      "WHERE id_cotacao_compra = 99001 ORDER BY ordem, codigo_fornecedor"));
}

const QString kSelectHandOver = QStringLiteral(
    "select * from morva.morva_session where name like '*BDE*%' order by n_value");
const QString kDeleteHandOver = QStringLiteral("delete from morva.morva_session where name like '*BDE*%'");

}  // namespace

class TestConcorrencia : public QObject {
  Q_OBJECT

private slots:
  void cleanup() { morva::boundary::Module::instance().libExit(); }

  // Two buyers add a participant each; both read slot 1 on their screen.
  void participantesAoMesmoTempoTomamOrdensDistintas() {
    MORVA_TEST_DATABASE(db);
    processo(db, {});
    Sessao a(db, QStringLiteral("comprador1")), b(db, QStringLiteral("comprador2")), obs(db, QStringLiteral("postgres"));
    const QString ordemA = proximaOrdemDaTela(a), ordemB = proximaOrdemDaTela(b);
    QCOMPARE(ordemA, QString("1"));
    QCOMPARE(ordemB, QString("1"));

    a.exec(QStringLiteral("BEGIN"));
    QCOMPARE(a.exec(insereFornecedor(101, ordemA)), QStringList{"1"});
    b.envia(insereFornecedor(102, ordemB));
    const bool esperou = aguardaBloqueio(obs, b);
    a.exec(QStringLiteral("COMMIT"));
    QCOMPARE(b.aguarda(), QStringList{"1"});

    QCOMPARE(ordens(db), (QStringList{"101|1", "102|2"}));
    QVERIFY2(esperou, "the second buyer waits for the first one's process lock");
  }

  // One buyer removes the participant of slot 2 of 3 while another adds one
  // (his screen read slot 4 before the removal).
  void removerEIncluirAoMesmoTempoNaoDeixamLacuna() {
    MORVA_TEST_DATABASE(db);
    processo(db, {{101, 1}, {102, 2}, {103, 3}});
    Sessao a(db, QStringLiteral("comprador1")), b(db, QStringLiteral("comprador2")), obs(db, QStringLiteral("postgres"));
    const QString ordemB = proximaOrdemDaTela(b);
    QCOMPARE(ordemB, QString("4"));

    // The detail removes a participant, commits, then renumbers the slots.
    a.exec(QStringLiteral("DELETE FROM MORVA_MAT.COTACAO_COMPRA_FORNECEDOR WHERE ID_COTACAO_COMPRA_FORNECEDOR = "
                          "(SELECT id_cotacao_compra_fornecedor FROM morva_mat.cotacao_compra_fornecedor "
                          " WHERE id_cotacao_compra = 99001 AND ordem = 2)"));
    a.exec(QStringLiteral("BEGIN"));
    a.exec(QStringLiteral("CALL pkg_cotacao_compra_fornecedor.reorganiza_ordem(CAST('99001' AS numeric))"));
    b.envia(insereFornecedor(104, ordemB));
    aguardaBloqueio(obs, b);
    a.exec(QStringLiteral("COMMIT"));
    QCOMPARE(b.aguarda(), QStringList{"1"});

    QCOMPARE(ordens(db), (QStringList{"101|1", "103|2", "104|3"}));
  }

  // One buyer deletes the process while another adds a material to it.
  void excluirProcessoEIncluirMaterialNaoSeTravam_data() {
    QTest::addColumn<bool>("inclusaoPrimeiro");
    QTest::newRow("the material first: the deletion waits, then deletes it too") << true;
    QTest::newRow("the deletion first: the material finds no process") << false;
  }
  void excluirProcessoEIncluirMaterialNaoSeTravam() {
    QFETCH(bool, inclusaoPrimeiro);
    MORVA_TEST_DATABASE(db);
    processo(db, {{101, 1}, {102, 2}});
    Sessao a(db, QStringLiteral("comprador1")), b(db, QStringLiteral("comprador2")), obs(db, QStringLiteral("postgres"));
    const QString incluiMaterial = QStringLiteral(
        "CALL pkg_cotacao_compra_material.gera_cotacao_material(CAST('99001' AS numeric), 'M', "
        "CAST('50001' AS numeric))");
    const QString excluiProcesso = QStringLiteral("SELECT morva_mat.exclui_processo_compra(2099, 1)");

    if (inclusaoPrimeiro) {
      // A is inside gera_cotacao_material: past its first step, the process
      // lock, and before its proposal rows. B's deletion starts then.
      a.exec(QStringLiteral("BEGIN"));
      a.exec(QStringLiteral("SELECT 1 FROM morva_mat.processo_compra WHERE ano_processo = 2099 "
                            "AND numero_processo = 1 FOR UPDATE"));
      b.envia(excluiProcesso);
      QVERIFY(aguardaBloqueio(obs, b));
      const QStringList inclusao = a.tenta(incluiMaterial);
      a.tenta(QStringLiteral("COMMIT"));
      const QStringList exclusao = b.aguarda();
      QCOMPARE(inclusao, QStringList());
      QCOMPARE(exclusao, QStringList{"1"});
    } else {
      b.exec(QStringLiteral("BEGIN"));
      QCOMPARE(b.exec(excluiProcesso), QStringList{"1"});
      a.envia(incluiMaterial);
      QVERIFY(aguardaBloqueio(obs, a));
      b.exec(QStringLiteral("COMMIT"));
      QCOMPARE(a.aguarda(), QStringList{"ERRO: Cotação de compra 99001 não encontrada."});
    }
    QCOMPARE(db.scalar("SELECT count(*) FROM morva_mat.processo_compra WHERE ano_processo = 2099").toInt(), 0);
    QCOMPARE(db.scalar("SELECT count(*) FROM morva_mat.cotacao_compra_material m "
                       "JOIN morva_mat.cotacao_compra_fornecedor f USING (id_cotacao_compra_fornecedor) "
                       "WHERE f.id_cotacao_compra = 99001")
                 .toInt(),
             0);
  }

  // Another buyer's committed hand-over row neither switches this buyer's
  // module to English nor is consumed by it.
  void handOverDeOutraSessaoNaoMudaNada() {
    MORVA_TEST_DATABASE(db);
    Sessao a(db, QStringLiteral("comprador1")), b(db, QStringLiteral("comprador2"));
    a.exec(QStringLiteral("INSERT INTO morva.morva_session (name, c_value, n_value) VALUES ('*BDE*LANGUAGE', '3', -1)"));

    morva::boundary::Module::instance().dbSync(b.handle());
    auto* dm = morva::boundary::Module::instance().dataModule();
    QVERIFY(dm);
    QCOMPARE(dm->siLangDispatcher_Main()->activeLanguage(), 1);
    QVERIFY(dm->Database1()->params().isEmpty());

    QCOMPARE(a.exec(kSelectHandOver), QStringList{"*BDE*LANGUAGE|3|-1"});
    QCOMPARE(b.exec(kSelectHandOver), QStringList());
  }

  // A buyer holding his hand-over row FOR UPDATE stalls nobody's start-up.
  void handOverPresoPorOutraSessaoNaoTrava() {
    MORVA_TEST_DATABASE(db);
    Sessao a(db, QStringLiteral("comprador1")), b(db, QStringLiteral("comprador2"));
    a.exec(QStringLiteral("INSERT INTO morva.morva_session (name, c_value, n_value) VALUES ('*BDE*LANGUAGE', '3', -1)"));
    a.exec(QStringLiteral("BEGIN"));
    QCOMPARE(a.exec(QStringLiteral("SELECT name FROM morva.morva_session FOR UPDATE")), QStringList{"*BDE*LANGUAGE"});

    // B's start-up, with a lock time-out instead of an endless wait.
    b.exec(QStringLiteral("SET lock_timeout = '3s'"));
    b.exec(QStringLiteral("INSERT INTO morva.morva_session (name, c_value, n_value) VALUES ('*BDE*LANGUAGE', '2', 1)"));
    QCOMPARE(b.tenta(kSelectHandOver), QStringList{"*BDE*LANGUAGE|2|1"});
    QCOMPARE(b.tenta(kDeleteHandOver), QStringList());
    QCOMPARE(b.tenta(kSelectHandOver), QStringList());

    a.exec(QStringLiteral("COMMIT"));
    QCOMPARE(a.exec(kSelectHandOver), QStringList{"*BDE*LANGUAGE|3|-1"});
  }

  // A receipt item entered while another session moves its receipt to another
  // day: whichever comes first, the item ends with the receipt's date (the
  // last purchase of the quotation detail is read by it).
  void itemENovaDataDaNotaAoMesmoTempo_data() {
    QTest::addColumn<bool>("itemPrimeiro");
    QTest::newRow("the item first: the new date waits and reaches it") << true;
    QTest::newRow("the new date first: the item waits and takes it") << false;
  }
  void itemENovaDataDaNotaAoMesmoTempo() {
    QFETCH(bool, itemPrimeiro);
    MORVA_TEST_DATABASE(db);
    db.exec(QStringLiteral(
        "INSERT INTO morva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, "
        "  codigo_fornecedor, data_emissao, data_entrada) "
        "  SELECT 99601, 1, 1, MIN(codigo_fornecedor), '2024-01-31', '2024-02-01' FROM morva_mat.fornecedor;"
        "INSERT INTO morva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
        "  quantidade, quantidade_conversao, valor_total) VALUES (996011, 99601, 50001, 1, 1, 10);"));
    Sessao a(db, QStringLiteral("comprador1")), b(db, QStringLiteral("comprador2")), obs(db, QStringLiteral("postgres"));
    const QString item = QStringLiteral(
        "INSERT INTO morva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
        "  quantidade, quantidade_conversao, valor_total) VALUES (996012, 99601, 50003, 2, 2, 30)");
    const QString data =
        QStringLiteral("UPDATE morva_mat.nota_entrada SET data_entrada = '2024-03-05' WHERE sequencial_nota_entrada = 99601");

    a.exec(QStringLiteral("BEGIN"));
    a.exec(itemPrimeiro ? item : data);
    b.envia(itemPrimeiro ? data : item);
    const bool esperou = aguardaBloqueio(obs, b);
    a.exec(QStringLiteral("COMMIT"));
    QCOMPARE(b.aguarda(), QStringList());

    QCOMPARE(db.rows(QStringLiteral("SELECT sequencial_item_entrada, data_entrada_nota FROM morva_mat.item_entrada "
                                    "WHERE sequencial_nota_entrada = 99601 ORDER BY 1")),
             (QStringList{"996011|2024-03-05 00:00:00", "996012|2024-03-05 00:00:00"}));
    QVERIFY2(esperou, "the second session waits for the first one");
  }
};

QTEST_MAIN(TestConcorrencia)
#include "test_concorrencia.moc"
