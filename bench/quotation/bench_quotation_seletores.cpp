// The request and participant pickers of the quotation detail on a large
// database: 20,000 pending approved requests of one material family and group
// (500 materials) and 5,000 active suppliers with their entities, over a
// process of company 1 with 5 participants, opened on the detail:
//  1. the request picker opened (companies, family and group pairs, the
//     pending list, the grid painted) against the server's own time of the
//     pending list's statement as the picker binds it; target within 1.5x;
//  2. the participant picker opened (both lists, the "Todos" grid painted)
//     against the server's own time of the "Todos" statement; target within
//     1.5x;
//  3. the pending grid scrolled end to end page by page, each page repainted;
//     median per page;
//  4. "&Adicionar" on 50 selected requests: each bound with its quotation
//     lines for the 5 participants, the lists and the detail read again;
//     target under 2 s.
// The server's time is measured inside the server: the statement run to its
// last row in a DO block between two clock_timestamp() readings. For the
// openings it also prints what a bare libpq fetch of the same statement
// costs (each taken right after an opening, so both meet the same load), and
// for one opening and one addition the statements, round trips and
// the slowest of them from libpq's protocol trace. Never fails on a time;
// exits non-zero when a step did not do its work (rows missing, nothing
// painted, requests not bound, lines not made).
// Needs the private cluster (MORVA_TEST_PGHOST / MORVA_TEST_PGPORT).
#include <libpq-fe.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "bench/quotation/IdasEVindas.h"
#include "boundary/shared/SessionQuery.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"
#include "quotation/pickers/TF_CotacaoCompraDetalheParticipante.h"
#include "quotation/pickers/TF_CotacaoCompraDetalheSolicitacao.h"
#include "tests/common/TestDatabase.h"
#include "tests/quotation/detail/DetalheFixture.h"

using namespace morva;

namespace {

constexpr int kPendentes = 20000;
constexpr int kMateriais = 500;
constexpr int kFornecedores = 5000;
constexpr int kParticipantes = 5;
constexpr int kProcesso = 9201;
constexpr int kLote = 50;

// Requests of 2025 on materials 970001..970500 (family 1, group 1), one in
// ten with priority 1; suppliers 200001..205000 with their entities, one in
// five a person; the process 2025/9201 with suppliers 206001..206005 taking
// part (they are no longer offered).
const char* const kFixture = R"SQL(
INSERT INTO morva_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_familia, codigo_grupo)
  SELECT 970000 + g, 'MATERIAL SELETOR ' || lpad(CAST(g AS text), 4, '0'), 'UN', 1, 1
    FROM generate_series(1, %1) g;
INSERT INTO morva_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data, tipo, forma,
    codigo_material, quantidade, codigo_unidade_medida, marca, codigo_funcionario, uso_interno, prioridade,
    aprovado)
  SELECT 2025, g, 1, DATE '2025-01-01' + g % 300, 1 + g % 2, 1, 970001 + (g - 1) % %1, g % 40 + 1, 'UN',
         CASE WHEN g % 3 = 0 THEN 'MARCA ' || g END, 12, 'USO INTERNO DA SOLICITACAO ' || g,
         CASE WHEN g % 10 = 0 THEN 1 ELSE 2 END, 'S'
    FROM generate_series(1, %2) g;
INSERT INTO morva_ven.entidade (id_entidade, codigo_entidade, nome, cgc)
  SELECT g, g, 'FORNECEDOR SELETOR ' || g, lpad(CAST(g AS text), 14, '0') FROM generate_series(200001, 206005) g
   WHERE g <= 200000 + %3 OR g > 206000;
INSERT INTO morva_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, cgc, tipo_pessoa, id_entidade)
  SELECT id_entidade, nome, 'SELETOR ' || id_entidade,
         CASE WHEN id_entidade % 5 = 0 THEN lpad(CAST(id_entidade AS text), 11, '0') ELSE cgc END,
         CASE WHEN id_entidade % 5 = 0 THEN 'F' ELSE 'J' END, id_entidade
    FROM morva_ven.entidade WHERE id_entidade > 200000;
INSERT INTO morva_mat.processo_compra (ano_processo, numero_processo, data_abertura, codigo_empresa, descricao,
    sequencial_local_entrega, redespacho)
  VALUES (2025, %4, '2025-03-10', 1, 'PROCESSO SELETORES', 1, 0);
INSERT INTO morva_mat.cotacao_compra (ano_processo, numero_processo) VALUES (2025, %4);
INSERT INTO morva_mat.cotacao_compra_fornecedor (id_cotacao_compra, codigo_fornecedor, ordem, codigo_moeda, encerrada)
  SELECT c.id_cotacao_compra, 206000 + o, o, 1, 0
    FROM morva_mat.cotacao_compra c CROSS JOIN generate_series(1, %5) o
   WHERE c.ano_processo = 2025 AND c.numero_processo = %4;
ANALYZE;
)SQL";

double ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

double mediana(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double p90(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(double(v.size()) * 0.9))];
}

void imprime(const char* nome, const std::vector<double>& v) {
  std::printf("  %-62s n=%zu  median %8.2f ms  p90 %8.2f ms\n", nome, v.size(), mediana(v), p90(v));
}

using morva::bench::ContaIdasEVindas;
using morva::bench::ContaPinturas;

// The values `q` has bound, in the order of its text's positional parameters.
struct TextoLigado {
  QString texto;
  QStringList valores;  // as text, NULL as a null QString
};

TextoLigado ligado(db::Query& q) {
  const db::ParsedSql p = db::parseSql(q.sqlText());
  TextoLigado t{p.text, {}};
  for (const QString& nome : p.paramNames) {
    const QVariant v = q.paramByName(nome).value();
    t.valores << (v.isNull() ? QString() : v.toString());
  }
  return t;
}

// The server's own time of the statement run to its last row: a DO block
// reads every row between two clock_timestamp() readings. Returns the time
// and, in `linhas`, the rows read.
double tempoNoServidor(db::Connection& conn, const TextoLigado& s, qlonglong* linhas) {
  QStringList usando;
  for (const QString& v : s.valores) usando << (v.isNull() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(v));
  const QString bloco = QStringLiteral(
                            "DO $bench$ DECLARE t0 timestamptz; r record; n bigint := 0; BEGIN "
                            "t0 := clock_timestamp(); "
                            "FOR r IN EXECUTE $sql$%1$sql$ %2 LOOP n := n + 1; END LOOP; "
                            "PERFORM set_config('morva.bench_ms', CAST(EXTRACT(EPOCH FROM clock_timestamp() - t0) "
                            "* 1000 AS text), false); "
                            "PERFORM set_config('morva.bench_linhas', CAST(n AS text), false); END $bench$")
                            .arg(s.texto, usando.isEmpty() ? QString() : QStringLiteral("USING ") + usando.join(u','));
  conn.execute(bloco);
  db::Query q;
  q.setConnection(&conn);
  q.setSql({QStringLiteral("SELECT CAST(current_setting('morva.bench_ms') AS float8) AS ms, "
                           "CAST(current_setting('morva.bench_linhas') AS bigint) AS linhas")});
  q.open();
  if (linhas) *linhas = q.fieldByName(QStringLiteral("linhas")).value().toLongLong();
  return q.fieldByName(QStringLiteral("ms")).asFloat();
}

// The same statement fetched whole by bare libpq (text results, nothing
// converted): what the wire and the client library cost.
double tempoLibpq(PGconn* conn, const TextoLigado& s, int* linhas) {
  std::vector<QByteArray> valores;
  std::vector<const char*> ponteiros;
  for (const QString& v : s.valores) valores.push_back(v.toUtf8());
  for (size_t i = 0; i < valores.size(); ++i) ponteiros.push_back(s.valores[int(i)].isNull() ? nullptr : valores[i].constData());
  const QByteArray texto = s.texto.toUtf8();
  QElapsedTimer t;
  t.start();
  PGresult* r = PQexecParams(conn, texto.constData(), int(ponteiros.size()), nullptr, ponteiros.data(), nullptr,
                             nullptr, 0);
  const double tempo = ms(t);
  if (linhas) *linhas = PQresultStatus(r) == PGRES_TUPLES_OK ? PQntuples(r) : -1;
  PQclear(r);
  return tempo;
}

// Shows `picker` and waits until `grade` has painted (at most 30 s).
// Shows `picker` and waits until `grade` is painted with its rows in (a paint
// of the grid still empty does not count).
bool mostraEPinta(QWidget& picker, QTableView* grade, ContaPinturas& pinturas) {
  struct ComLinhas : QObject {
    QTableView* grade;
    ContaPinturas* pinturas;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Paint && grade->model() && grade->model()->rowCount() > 0)
        pinturas->eventFilter(o, e);
      return false;
    }
  } filtro;
  filtro.grade = grade;
  filtro.pinturas = &pinturas;
  grade->viewport()->installEventFilter(&filtro);
  picker.show();
  QElapsedTimer limite;
  limite.start();
  while (pinturas.pinturas == 0 && limite.elapsed() < 30000) QCoreApplication::processEvents();
  grade->viewport()->removeEventFilter(&filtro);
  grade->viewport()->installEventFilter(&pinturas);
  return pinturas.pinturas > 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);

  test::TestDatabase db;
  if (!db.isValid()) {
    std::fprintf(stderr, "bench_quotation_seletores: %s\n", qPrintable(db.error()));
    return 1;
  }
  db.exec(QString::fromUtf8(kFixture)
              .arg(kMateriais)
              .arg(kPendentes)
              .arg(kFornecedores)
              .arg(kProcesso)
              .arg(kParticipantes));
  auto conn = db.connect(QStringLiteral("comprador1"));
  db::Connection::registerAlias(QString::fromLatin1(kDatabaseAlias), conn.get());
  // The process's key as a condition on the columns of `t`.
  auto doProcesso = [](const char* t) {
    return QStringLiteral("%1.ano_processo = 2025 AND %1.numero_processo = %2").arg(QLatin1String(t)).arg(kProcesso);
  };
  const int pendentesDoPar =
      db.scalar(QStringLiteral("SELECT count(*) FROM morva_mat.solicitacao_compra s JOIN morva_mat.material m "
                               "USING (codigo_material) WHERE s.ano_processo IS NULL AND s.aprovado = 'S' "
                               "AND s.forma = 1 AND s.data_baixa IS NULL AND s.codigo_empresa = 1 "
                               "AND m.codigo_familia = 1 AND m.codigo_grupo = 1"))
          .toInt();
  std::printf("request and participant pickers: %d pending requests of family 1 / group 1 (%d of the fixture), "
              "%d suppliers of the fixture, %d participants\n",
              pendentesDoPar, kPendentes, kFornecedores, kParticipantes);

  ui::testing::ScriptedDialogService dialogs;
  test::ListaProcessos lista;
  if (!lista.vaiPara(kProcesso)) {
    std::fprintf(stderr, "bench_quotation_seletores: process not listed\n");
    return 1;
  }

  std::vector<double> aberturaSolicitacao, servidorPendentes, libpqPendentes;
  std::vector<double> aberturaParticipante, servidorTodos, libpqTodos;
  std::vector<double> pagina, inclusao;
  int paginas = 0, pinturasRolagem = 0, linhasNaGrade = 0, linhasTodos = 0;
  qlonglong linhasServidor = 0, linhasServidorTodos = 0;
  int linhasLibpq = 0, linhasLibpqTodos = 0;
  bool chegouAoFim = false;
  QStringList falhas;

  TF_CotacaoCompraDetalhe f;
  QTimer::singleShot(0, &f, [&] {
    QCoreApplication::processEvents();

    // 1. The request picker opened, and the statement of its pending list.
    TextoLigado pendentes;
    for (int vez = 0; vez < 8; ++vez) {
      ContaPinturas pinturas;
      std::unique_ptr<ContaIdasEVindas> traco;
      if (vez == 7) traco = std::make_unique<ContaIdasEVindas>(conn->handle());
      QElapsedTimer t;
      t.start();
      TF_CotacaoCompraDetalheSolicitacao p(f);
      const bool pintou = mostraEPinta(p, p.findChild<QTableView*>(QStringLiteral("cxGridSolicitacao")), pinturas);
      const double tempo = ms(t);
      auto* q = p.findChild<db::Query*>(QStringLiteral("Q_Solicitacao_Pendente"));
      linhasNaGrade = q->isActive() ? q->recordCount() : -1;
      if (!pintou || linhasNaGrade != pendentesDoPar) {
        falhas << QStringLiteral("request picker: %1 rows in the pending list, %2 expected%3")
                      .arg(linhasNaGrade)
                      .arg(pendentesDoPar)
                      .arg(pintou ? QString() : QStringLiteral(", grid not painted"));
        break;
      }
      if (traco) {
        traco->termina();
        traco->imprime("one request picker opening", tempo);
      } else {
        aberturaSolicitacao.push_back(tempo);
      }
      pendentes = ligado(*q);
      p.close();
      // The statement's own figures right after each opening, so that both
      // meet the same load on the machine.
      if (!traco) {
        servidorPendentes.push_back(tempoNoServidor(*conn, pendentes, &linhasServidor));
        libpqPendentes.push_back(tempoLibpq(conn->handle(), pendentes, &linhasLibpq));
      }
    }

    // 2. The participant picker opened, and the statement of "Todos".
    TextoLigado todos;
    for (int vez = 0; vez < 8 && falhas.isEmpty(); ++vez) {
      ContaPinturas pinturas;
      std::unique_ptr<ContaIdasEVindas> traco;
      if (vez == 7) traco = std::make_unique<ContaIdasEVindas>(conn->handle());
      QElapsedTimer t;
      t.start();
      TF_CotacaoCompraDetalheParticipante p(f);
      const bool pintou = mostraEPinta(p, p.findChild<QTableView*>(QStringLiteral("cxGridTodos")), pinturas);
      const double tempo = ms(t);
      auto* q = p.findChild<db::Query*>(QStringLiteral("Q_Todos"));
      linhasTodos = q->isActive() ? q->recordCount() : -1;
      if (!pintou || linhasTodos < kFornecedores) {
        falhas << QStringLiteral("participant picker: %1 suppliers in \"Todos\"%2")
                      .arg(linhasTodos)
                      .arg(pintou ? QString() : QStringLiteral(", grid not painted"));
        break;
      }
      if (traco) {
        traco->termina();
        traco->imprime("one participant picker opening", tempo);
      } else {
        aberturaParticipante.push_back(tempo);
      }
      todos = ligado(*q);
      p.close();
      if (!traco) {
        servidorTodos.push_back(tempoNoServidor(*conn, todos, &linhasServidorTodos));
        libpqTodos.push_back(tempoLibpq(conn->handle(), todos, &linhasLibpqTodos));
      }
    }

    // 3. The pending grid scrolled end to end, a page at a time.
    if (falhas.isEmpty()) {
      TF_CotacaoCompraDetalheSolicitacao p(f);
      auto* grade = p.findChild<QTableView*>(QStringLiteral("cxGridSolicitacao"));
      ContaPinturas pinturas;
      mostraEPinta(p, grade, pinturas);
      QScrollBar* barra = grade->verticalScrollBar();
      barra->setValue(0);
      QCoreApplication::processEvents();
      const int p0 = pinturas.pinturas;
      while (barra->value() < barra->maximum()) {
        const int antes = barra->value();
        QElapsedTimer t;
        t.start();
        barra->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCoreApplication::processEvents();
        pagina.push_back(ms(t));
        if (barra->value() == antes) break;
      }
      paginas = int(pagina.size());
      pinturasRolagem = pinturas.pinturas - p0;
      const QModelIndex ultima = grade->model()->index(grade->model()->rowCount() - 1, 0);
      chegouAoFim = barra->value() == barra->maximum() && grade->viewport()->rect().intersects(grade->visualRect(ultima));
      if (!chegouAoFim || pinturasRolagem < paginas)
        falhas << QStringLiteral("scrolling: end %1 reached, %2 paints for %3 pages")
                      .arg(chegouAoFim ? QStringLiteral("") : QStringLiteral("not"))
                      .arg(pinturasRolagem)
                      .arg(paginas);
      p.close();
    }

    // 4. "&Adicionar" on the first 50 requests of the fixture in the pending
    // list (the demo's own come first), three times.
    for (int vez = 0; vez < 3 && falhas.isEmpty(); ++vez) {
      TF_CotacaoCompraDetalheSolicitacao p(f);
      auto* grade = p.findChild<QTableView*>(QStringLiteral("cxGridSolicitacao"));
      ContaPinturas pinturas;
      mostraEPinta(p, grade, pinturas);
      auto* q = p.findChild<db::Query*>(QStringLiteral("Q_Solicitacao_Pendente"));
      QStringList escolhidas;
      const int ano = q->fieldByName(QStringLiteral("ano_solicitacao")).index();
      for (int r = 0; escolhidas.size() < kLote && r < q->recordCount(); ++r) {
        if (q->value(r, ano).toInt() != 2025) continue;
        grade->selectionModel()->select(grade->model()->index(r, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        escolhidas << QStringLiteral("(%1, %2)")
                          .arg(q->value(r, q->fieldByName(QStringLiteral("ano_solicitacao")).index()).toString(),
                               q->value(r, q->fieldByName(QStringLiteral("numero_solicitacao")).index()).toString());
      }
      const int mensagens = int(dialogs.messageTexts().size());
      std::unique_ptr<ContaIdasEVindas> traco;
      if (vez == 2) traco = std::make_unique<ContaIdasEVindas>(conn->handle());
      QElapsedTimer t;
      t.start();
      p.findChild<QToolButton*>(QStringLiteral("b_Adicionar"))->click();
      QCoreApplication::processEvents();
      const double tempo = ms(t);
      if (traco) {
        traco->termina();
        traco->imprime("one addition of 50 requests", tempo);
      }
      inclusao.push_back(tempo);
      // Every chosen request bound to the process, with a line per participant.
      const int ligadas =
          db.scalar(QStringLiteral("SELECT count(*) FROM morva_mat.solicitacao_compra s WHERE %1 AND "
                                   "(ano_solicitacao, numero_solicitacao) IN (%2)")
                        .arg(doProcesso("s"), escolhidas.join(u',')))
              .toInt();
      const int semLinha =
          db.scalar(QStringLiteral("SELECT count(*) FROM morva_mat.solicitacao_compra s CROSS JOIN "
                                   "morva_mat.cotacao_compra_fornecedor f JOIN morva_mat.cotacao_compra c "
                                   "USING (id_cotacao_compra) WHERE %1 AND %2 AND NOT EXISTS (SELECT 1 FROM "
                                   "morva_mat.cotacao_compra_material m WHERE m.id_cotacao_compra_fornecedor = "
                                   "f.id_cotacao_compra_fornecedor AND m.codigo_material = s.codigo_material)")
                        .arg(doProcesso("s"), doProcesso("c")))
              .toInt();
      if (ligadas != kLote || semLinha != 0 || dialogs.messageTexts().size() != mensagens)
        falhas << QStringLiteral("addition %1: %2 of %3 requests bound, %4 request-participant pairs without a line (%5)")
                      .arg(vez)
                      .arg(ligadas)
                      .arg(kLote)
                      .arg(semLinha)
                      .arg(dialogs.messageTexts().mid(mensagens).join(u'|'));
      p.close();
    }
    f.close();
  });
  f.AlteraRegistro(&lista.q);

  std::printf("timings (wall clock in this process):\n");
  imprime("request picker opened, pending grid painted", aberturaSolicitacao);
  std::printf("    pending rows: grid %d, server %lld, libpq %d\n", linhasNaGrade, linhasServidor, linhasLibpq);
  imprime("  server's own time of the pending list's statement", servidorPendentes);
  imprime("  the same statement fetched by bare libpq", libpqPendentes);
  imprime("participant picker opened, \"Todos\" grid painted", aberturaParticipante);
  std::printf("    \"Todos\" rows: grid %d, server %lld, libpq %d\n", linhasTodos, linhasServidorTodos, linhasLibpqTodos);
  imprime("  server's own time of the \"Todos\" statement", servidorTodos);
  imprime("  the same statement fetched by bare libpq", libpqTodos);
  imprime("pending grid scrolled one page, repainted", pagina);
  std::printf("    %d pages end to end, %d paint events, end reached: %s\n", paginas, pinturasRolagem,
              chegouAoFim ? "yes" : "no");
  imprime("\"&Adicionar\" on 50 requests (5 participants)", inclusao);

  auto razao = [](double a, double b) { return b > 0 ? a / b : 0.0; };
  std::printf("against the targets:\n");
  const double rSol = razao(mediana(aberturaSolicitacao), mediana(servidorPendentes));
  const double rPar = razao(mediana(aberturaParticipante), mediana(servidorTodos));
  std::printf("  request picker: %.2fx the server's time (target 1.5x) = %.2f of the target\n", rSol, rSol / 1.5);
  std::printf("  participant picker: %.2fx the server's time (target 1.5x) = %.2f of the target\n", rPar, rPar / 1.5);
  std::printf("  adding 50 requests: median %.1f ms / 2000 ms = %.2f of the target\n", mediana(inclusao),
              razao(mediana(inclusao), 2000));
  for (const QString& s : falhas) std::fprintf(stderr, "bench_quotation_seletores: %s\n", qPrintable(s));
  db::Connection::unregisterAlias(QString::fromLatin1(kDatabaseAlias));
  const bool completo = aberturaSolicitacao.size() == 7 && aberturaParticipante.size() == 7 && paginas > 0 &&
                        inclusao.size() == 3;
  return falhas.isEmpty() && completo ? 0 : 1;
}
