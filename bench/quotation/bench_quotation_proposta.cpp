// Proposal entry, winners and closing on the quotation detail, on a process of
// 200 materials and 12 participants opened through AlteraRegistro:
//  1. keying a unit price in a slot cell (through the grid's model, as the cell
//     editor writes it) until the row's item totals, "Valor Ideal" and
//     deviations are recomputed and the grids repainted; target under 16 ms;
//  2. storing a material row whose 12 proposal rows changed, with its checks,
//     the 12 updates and the 12 participant totals; target under 30 ms;
//  3. "&Obter Vencedor" end to end (question answered, routine, pivot rebuilt,
//     stage applied, grids repainted), undone with "Limpar Venced&or" between
//     runs, against the server's own time of apurar_vencedor on the same data;
//     target within 1.5x;
//  4. "&Fechar Compra" end to end (the closing dialog shown and closed at once),
//     undone between runs as the closing dialog's "&Desfazer Fechamento" does
//     it (excluir_ordem_compra, pivot, stage), against the server's own time of
//     gerar_ordem_compra; target within 1.5x.
// Prints median and p90 of each, their ratio to the target, and for one store,
// one determination and one closing the statements, the round trips and the
// slowest of them, from libpq's protocol trace. Never fails on a time; exits non-zero when a step did not do
// its work (nothing recomputed or painted, nothing stored, no winner, no order).
// Needs the private cluster (MORVA_TEST_PGHOST / MORVA_TEST_PGPORT).
#include <libpq-fe.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <functional>
#include <vector>

#include "bench/quotation/IdasEVindas.h"
#include "bench/quotation/PivotFixture.h"
#include "boundary/shared/SharedRoutines.h"
#include "platform/db/Query.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/grid/GridAdapter.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "quotation/detail/MaterialPivot.h"
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"
#include "tests/common/ModalDriver.h"
#include "tests/common/TestDatabase.h"
#include "tests/quotation/detail/DetalheFixture.h"

using namespace morva;
using morva::bench::kParticipantes;
using morva::bench::kProcesso;
using morva::quotation::colunaFornecedor;

namespace {

double p90(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[std::min(v.size() - 1, size_t(double(v.size()) * 0.9))];
}

double mediana(const std::vector<double>& v) { return v.empty() ? 0 : bench::median(v); }

void imprime(const char* nome, const std::vector<double>& v) {
  std::printf("  %-58s n=%zu  median %7.2f ms  p90 %7.2f ms\n", nome, v.size(), mediana(v), p90(v));
}

double ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

using morva::bench::ContaIdasEVindas;
using morva::bench::ContaPinturas;

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);

  test::TestDatabase db;
  if (!db.isValid()) {
    std::fprintf(stderr, "bench_quotation_proposta: %s\n", qPrintable(db.error()));
    return 1;
  }
  db.exec(bench::kFixture);
  // Every proposal open for keying; they are closed before the winners.
  db.exec(QStringLiteral("UPDATE morva_mat.cotacao_compra_fornecedor f SET encerrada = 0 FROM morva_mat.cotacao_compra c "
                         "WHERE c.id_cotacao_compra = f.id_cotacao_compra AND c.ano_processo = %1 "
                         "AND c.numero_processo = %2")
              .arg(bench::kAno)
              .arg(kProcesso));
  auto conn = db.connect(QStringLiteral("comprador1"));
  db::Connection::registerAlias(QString::fromLatin1(kDatabaseAlias), conn.get());
  const QString idCotacao =
      db.scalar(QStringLiteral("SELECT id_cotacao_compra FROM morva_mat.cotacao_compra WHERE ano_processo = %1 "
                               "AND numero_processo = %2")
                    .arg(bench::kAno)
                    .arg(kProcesso))
          .toString();

  std::printf("quotation detail, proposal entry, winners and closing: %d materials x %d participants\n",
              bench::kMateriais, kParticipantes);

  ui::testing::ScriptedDialogService dialogs;
  test::ModalDriver janelas(std::chrono::milliseconds(60000));
  test::ListaProcessos lista;
  if (!lista.vaiPara(kProcesso)) {
    std::fprintf(stderr, "bench_quotation_proposta: process not listed\n");
    return 1;
  }

  std::vector<double> digitacao, primeiraDaLinha, gravacao, apuracao, limpeza, fechamento, desfazer;
  std::vector<double> servidorApuracao, servidorGeracao;
  QStringList falhas;
  int pinturasPorTecla = 0, teclas = 0;
  // One traced run of a step: statements, round trips, whole time, time
  // waiting on the server and the slowest round trips.
  struct Traco {
    int comandos = -1, idas = -1;
    double total = 0, noBanco = 0;
    std::vector<ContaIdasEVindas::IdaEVinda> lentas;
  };
  Traco tracoGrava, tracoApura, tracoFecha;
  auto traca = [&](Traco& r, const std::function<void()>& passo) {
    ContaIdasEVindas conta(conn->handle());
    QElapsedTimer t;
    t.start();
    passo();
    r.total = ms(t);
    conta.termina();
    r.comandos = conta.comandos;
    r.idas = conta.idasEVindas;
    r.noBanco = conta.total();
    r.lentas = conta.maisLentas(5);
  };

  // The server's own time of one routine call, measured inside the server
  // (clock_timestamp around the CALL in one block) and rolled back.
  auto tempoNoServidor = [&](const QString& call) -> double {
    conn->startTransaction();
    conn->execute(QStringLiteral("DO $$ DECLARE t0 timestamptz := clock_timestamp(); BEGIN %1; "
                                 "PERFORM set_config('morva.bench_ms', CAST(EXTRACT(EPOCH FROM clock_timestamp() - t0)"
                                 " * 1000 AS text), true); END $$")
                      .arg(call));
    db::Query q;
    q.setConnection(conn.get());
    q.setSql({QStringLiteral("SELECT CAST(current_setting('morva.bench_ms') AS float8) AS ms")});
    q.open();
    const double v = q.fieldByName(QStringLiteral("ms")).asFloat();
    conn->rollback();
    return v;
  };

  TF_CotacaoCompraDetalhe f;
  QTimer::singleShot(0, &f, [&] {
    QCoreApplication::processEvents();
    db::Query& m = *f.material();
    // The grids of the form and what paints them.
    ContaPinturas pinturas;
    for (QTableView* v : f.findChildren<QTableView*>())
      if (v->isVisible()) v->viewport()->installEventFilter(&pinturas);
    std::vector<QTableView*> grades;
    std::vector<int> colunaPreco;
    for (int n = 1; n <= kParticipantes; ++n) {
      auto* g = f.componenteSlot<QTableView>(QStringLiteral("cxGridFor"), n);
      auto* a = g ? g->findChild<ui::GridAdapter*>() : nullptr;
      const int c = a ? a->columnIndex(colunaFornecedor(QStringLiteral("valor_unitario"), n)) : -1;
      if (c < 0) {
        falhas << QStringLiteral("slot %1 has no price column").arg(n);
        f.close();
        return;
      }
      grades.push_back(g);
      colunaPreco.push_back(c);
    }
    auto digita = [&](int linha, int n, double preco) {
      QAbstractItemModel* modelo = grades[size_t(n - 1)]->model();
      return modelo->setData(modelo->index(linha, colunaPreco[size_t(n - 1)]), preco, Qt::EditRole);
    };

    // 1. Keying: 20 rows through the list, every slot's price in turn; the
    // row is left unchanged (cancelled) before the next one.
    for (int i = 0; i < 20; ++i) {
      const int linha = (i * 37 + 5) % m.recordCount();
      m.setCurrentRow(linha);
      QCoreApplication::processEvents();
      for (int n = 1; n <= kParticipantes; ++n) {
        const QString campoTotal = colunaFornecedor(QStringLiteral("valor_total"), n);
        const double antes = m.fieldByName(campoTotal).asFloat();
        const int p0 = pinturas.pinturas;
        QElapsedTimer t;
        t.start();
        const bool aceito = digita(linha, n, 0.01 + n * 0.5 + i);
        QCoreApplication::processEvents();
        const double tempo = ms(t);
        (n == 1 ? primeiraDaLinha : digitacao).push_back(tempo);
        pinturasPorTecla += pinturas.pinturas - p0;
        ++teclas;
        if (!aceito || m.fieldByName(campoTotal).asFloat() == antes)
          falhas << QStringLiteral("keying row %1 slot %2: item total not recomputed").arg(linha).arg(n);
      }
      m.cancel();
    }

    // 2. Storing: 15 other rows, every slot's price keyed (not timed), then
    // the store. One more store is traced to count its statements.
    for (int i = 0; i < 16; ++i) {
      const int linha = (i * 13 + 2) % m.recordCount();
      m.setCurrentRow(linha);
      const double preco = 100.25 + i;
      for (int n = 1; n <= kParticipantes; ++n) digita(linha, n, preco + n);
      QCoreApplication::processEvents();
      const QVariant material = m.fieldByName(QStringLiteral("codigo_material")).value();
      bool gravou = false;
      QElapsedTimer t;
      t.start();
      if (i < 15) {
        gravou = ui::runGuarded([&] { f.PostaMaterial(); }, &f);
        gravacao.push_back(ms(t));
      } else {
        traca(tracoGrava, [&] { gravou = ui::runGuarded([&] { f.PostaMaterial(); }, &f); });
      }
      const int gravadas =
          db.scalar(QStringLiteral("SELECT count(*) FROM morva_mat.cotacao_compra_material m "
                                   "JOIN morva_mat.cotacao_compra_fornecedor f USING (id_cotacao_compra_fornecedor) "
                                   "WHERE f.id_cotacao_compra = %1 AND m.codigo_material = %2 "
                                   "AND m.valor_unitario = %3 + f.ordem")
                        .arg(idCotacao, material.toString())
                        .arg(preco))
              .toInt();
      if (!gravou || gravadas != kParticipantes)
        falhas << QStringLiteral("store of material %1: %2 of %3 proposal rows stored")
                      .arg(material.toString())
                      .arg(gravadas)
                      .arg(kParticipantes);
    }

    // Every participant closed with its stored total, as after "Encerrar
    // Cotação" on each; the screen reads them again.
    for (int n = 1; n <= kParticipantes; ++n)
      if (db::Query* p = f.QueryFornecedor(n); p && p->isEditing()) p->cancel();
    db.exec(QStringLiteral("UPDATE morva_mat.cotacao_compra_fornecedor f SET encerrada = 1, valor_total = "
                           "pkg_cotacao_compra_fornecedor.valor_total(f.id_cotacao_compra_fornecedor) "
                           "WHERE f.id_cotacao_compra = %1")
                .arg(idCotacao));
    f.Atualiza();
    QCoreApplication::processEvents();

    // 3. Winner determination and its cancellation, through the command.
    auto* bVencedor = f.componente<QToolButton>(QStringLiteral("b_vencedor"));
    const QString sqlVencedores =
        QStringLiteral("SELECT count(*) FROM morva_mat.cotacao_compra_material m JOIN "
                       "morva_mat.cotacao_compra_fornecedor f USING (id_cotacao_compra_fornecedor) "
                       "WHERE f.id_cotacao_compra = %1 AND m.vencedor = 1")
            .arg(idCotacao);
    const QString chamadaApura =
        QStringLiteral("CALL pkg_cotacao_compra.apurar_vencedor(%1, CAST('2024-03-10' AS timestamp), 'S')").arg(idCotacao);
    tempoNoServidor(chamadaApura);  // warm-up
    for (int vez = 0; vez < 8; ++vez) {
      servidorApuracao.push_back(tempoNoServidor(chamadaApura));
      dialogs.answer(QMessageBox::Yes);
      QElapsedTimer t;
      t.start();
      const bool ok = ui::runGuarded([&] { f.b_vencedorClick(); }, &f);
      QCoreApplication::processEvents();
      apuracao.push_back(ms(t));
      if (!ok || bVencedor->text() != QStringLiteral("Limpar Venced&or") || db.scalar(sqlVencedores).toInt() == 0) {
        falhas << QStringLiteral("determination %1 left no winner (%2)").arg(vez).arg(dialogs.messageTexts().join(u'|'));
        break;
      }
      if (vez == 7) break;  // the winners stay for the closing
      dialogs.answer(QMessageBox::Yes);
      t.start();
      ui::runGuarded([&] { f.b_vencedorClick(); }, &f);
      QCoreApplication::processEvents();
      limpeza.push_back(ms(t));
      if (db.scalar(sqlVencedores).toInt() != 0) falhas << QStringLiteral("cancellation %1 left winners").arg(vez);
    }
    // One more determination, traced (undone by SQL and the screen reread).
    if (falhas.isEmpty()) {
      dialogs.answer(QMessageBox::Yes);
      ui::runGuarded([&] { f.b_vencedorClick(); }, &f);  // cancels
      dialogs.answer(QMessageBox::Yes);
      traca(tracoApura, [&] { ui::runGuarded([&] { f.b_vencedorClick(); }, &f); });
    }

    // 4. Closing the purchase, and undoing it through the closing dialog.
    const QString sqlOrdens = QStringLiteral("SELECT count(*) FROM morva_mat.ordem_compra WHERE ano_processo = %1 "
                                             "AND numero_processo = %2")
                                  .arg(bench::kAno)
                                  .arg(kProcesso);
    const QString chamadaGera =
        QStringLiteral("CALL pkg_cotacao_compra.gerar_ordem_compra(%1, %2)").arg(bench::kAno).arg(kProcesso);
    if (falhas.isEmpty()) tempoNoServidor(chamadaGera);  // warm-up
    for (int vez = 0; vez < 6 && falhas.isEmpty(); ++vez) {
      servidorGeracao.push_back(tempoNoServidor(chamadaGera));
      dialogs.answer(QMessageBox::Yes);
      janelas.expect("TF_CotacaoCompraDetalheFechamento", [](QWidget* w) { w->close(); });
      QElapsedTimer t;
      t.start();
      const bool ok = ui::runGuarded([&] { f.b_FecharCotacaoClick(); }, &f);
      QCoreApplication::processEvents();
      fechamento.push_back(ms(t));
      if (!ok || db.scalar(sqlOrdens).toInt() == 0) {
        falhas << QStringLiteral("closing %1 made no order (%2)").arg(vez).arg(dialogs.messageTexts().join(u'|'));
        break;
      }
      // Undone as the closing dialog's "&Desfazer Fechamento" does it (the
      // dialog itself needs the browser's list, which this process has not).
      t.start();
      conn->startTransaction();
      conn->execute(QStringLiteral("CALL pkg_cotacao_compra.excluir_ordem_compra(%1, %2)").arg(bench::kAno).arg(kProcesso));
      conn->commit();
      const morva::quotation::ContextoFechamento contexto = f.contextoFechamento();
      contexto.recarregaMaterial();
      contexto.fechamentoDesfeito();
      QCoreApplication::processEvents();
      desfazer.push_back(ms(t));
      if (db.scalar(sqlOrdens).toInt() != 0) {
        falhas << QStringLiteral("undoing closing %1 left orders (%2)").arg(vez).arg(dialogs.messageTexts().join(u'|'));
        break;
      }
    }
    // One more closing, traced.
    if (falhas.isEmpty()) {
      dialogs.answer(QMessageBox::Yes);
      janelas.expect("TF_CotacaoCompraDetalheFechamento", [](QWidget* w) { w->close(); });
      traca(tracoFecha, [&] { ui::runGuarded([&] { f.b_FecharCotacaoClick(); }, &f); });
      if (db.scalar(sqlOrdens).toInt() == 0) falhas << QStringLiteral("traced closing made no order");
    }
    f.close();
  });
  f.AlteraRegistro(&lista.q);

  std::printf("timings (wall clock in this process):\n");
  imprime("keying a price, first cell of a row (edit begins)", primeiraDaLinha);
  imprime("keying a price, further cells of the row", digitacao);
  std::vector<double> todas = digitacao;
  todas.insert(todas.end(), primeiraDaLinha.begin(), primeiraDaLinha.end());
  imprime("keying a price, every cell", todas);
  std::printf("    paint events of the grids per key: %.1f\n", teclas ? double(pinturasPorTecla) / teclas : 0.0);
  imprime("storing a material row (12 proposal rows, 12 totals)", gravacao);
  imprime("\"&Obter Vencedor\" end to end", apuracao);
  imprime("  server's own time of apurar_vencedor", servidorApuracao);
  imprime("\"Limpar Venced&or\" end to end", limpeza);
  imprime("\"&Fechar Compra\" end to end (dialog closed at once)", fechamento);
  imprime("  server's own time of gerar_ordem_compra", servidorGeracao);
  imprime("undoing the closing (excluir_ordem_compra, pivot, stage)", desfazer);

  auto razao = [](double a, double b) { return b > 0 ? a / b : 0.0; };
  std::printf("against the targets:\n");
  std::printf("  keying: median %.2f ms / 16 ms = %.2f of the target\n", mediana(todas),
              razao(mediana(todas), 16));
  std::printf("  storing: median %.2f ms / 30 ms = %.2f of the target\n", mediana(gravacao),
              razao(mediana(gravacao), 30));
  const double rApura = razao(mediana(apuracao), mediana(servidorApuracao));
  const double rGera = razao(mediana(fechamento), mediana(servidorGeracao));
  std::printf("  determination: %.2fx the server's time (target 1.5x) = %.2f of the target\n", rApura, rApura / 1.5);
  std::printf("  closing: %.2fx the server's time (target 1.5x) = %.2f of the target\n", rGera, rGera / 1.5);
  auto lentas = [](const char* nome, const Traco& r) {
    std::printf("%s (traced run): %d statements, %d round trips; %.1f ms in all, %.1f ms waiting on the server; "
                "slowest round trips:\n",
                nome, r.comandos, r.idas, r.total, r.noBanco);
    for (const auto& i : r.lentas) std::printf("    %8.2f ms  %s\n", i.ms, i.comando.constData());
  };
  lentas("one material-row store", tracoGrava);
  lentas("one determination", tracoApura);
  lentas("one closing", tracoFecha);
  for (const QString& s : falhas) std::fprintf(stderr, "bench_quotation_proposta: %s\n", qPrintable(s));
  db::Connection::unregisterAlias(QString::fromLatin1(kDatabaseAlias));
  const bool completo = !digitacao.empty() && gravacao.size() == 15 && apuracao.size() == 8 && fechamento.size() == 6;
  return falhas.isEmpty() && completo && pinturasPorTecla > 0 ? 0 : 1;
}
