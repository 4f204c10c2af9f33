// The purchase-order dispatch of a process with 20 approved orders of 30
// items each, every supplier with a purchasing address, and two request files
// of 200 KB marked for the suppliers: "&Enviar" with every order ticked by
// e-mail, through the dialog as a buyer (COMPRADOR1) on a fresh copy of the
// demo database. Prints the time of the whole dispatch (each order's PDF
// rendered, its notification and three attachments queued, the order marked
// sent; target under 5 s), the rows queued, and the peak memory of the
// process (target under 300 MB). Figures only; nothing is asserted on time.
// Needs the private cluster (MORVA_TEST_PGHOST / MORVA_TEST_PGPORT).
#include <QApplication>
#include <QElapsedTimer>
#include <QToolButton>

#include <sys/resource.h>

#include <cstdio>

#include "boundary/shared/SessionQuery.h"
#include "platform/db/Connection.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "quotation/dispatch/TF_CotacaoCompraEnviarOrdemCompra.h"
#include "tests/common/TestDatabase.h"

namespace {

// Fixture for process 2026/990001: 20 suppliers (98001 to 98020), each with a 'CP' e-mail entity,
// 30 materials, 20 approved unsent orders (990001 to 990020) of 30 items each, making 600 item
// rows, and two request attachments marked for the suppliers. Item i has quantity 10 + i and unit
// price 1.5 * i, so i = 2 totals 12 * 3.0 = 36. Each attachment joins 6500 md5 hex digests (6500 *
// 32 = 208000 characters) and keeps the first 204800 bytes.
const char* const kFixture = R"SQL(
INSERT INTO morva_ven.entidade (id_entidade, codigo_entidade, nome)
  SELECT 98000 + g, 98000 + g, 'FORNECEDOR ENVIO ' || g FROM generate_series(1, 20) g;
INSERT INTO morva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
  SELECT 98000 + g, 98000 + g, 'CP', 'vendas' || g || '@fornecedor' || g || '.example' FROM generate_series(1, 20) g;
INSERT INTO morva_mat.fornecedor (codigo_fornecedor, razao_social, nome_vendedor, cgc, endereco, numero, cidade, uf,
    cep, fone, e_mail, id_entidade)
  SELECT 98000 + g, 'FORNECEDOR ENVIO ' || g || ' LTDA', 'VENDEDOR ' || g, '1122233300' || LPAD(CAST(g AS text), 4, '0'),
         'RUA DO FORNECEDOR', CAST(g AS text), 'CURITIBA', 'PR', '80000-000', '(41) 3000-0000',
         'vendas' || g || '@fornecedor' || g || '.example', 98000 + g
    FROM generate_series(1, 20) g;
INSERT INTO morva_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_familia, codigo_grupo)
  SELECT 98100 + g, 'MATERIAL DE ENVIO ' || g || ' COM DESCRIÇÃO LONGA PARA O DOCUMENTO', 'UN', 3, 2
    FROM generate_series(1, 30) g;
INSERT INTO morva_mat.processo_compra (ano_processo, numero_processo, data_abertura, codigo_empresa, descricao,
    sequencial_local_entrega, redespacho)
  VALUES (2026, 990001, CURRENT_DATE - 20, 1, 'PROCESSO DE ENVIO', 1, 0);
INSERT INTO morva_mat.cotacao_compra (ano_processo, numero_processo) VALUES (2026, 990001);
INSERT INTO morva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, ano_processo, numero_processo,
    codigo_fornecedor, codigo_empresa, tipo_frete, data_emissao, aprovado, data_aprovado, enviada, prazo_entrega,
    previsao_entrega, ipi, usuario_criacao)
  SELECT 2026, 990000 + g, 2026, 990001, 98000 + g, 1, 'C', CURRENT_DATE - 5, 'S', CURRENT_DATE - 4, 0, 15,
         CURRENT_DATE + 10, 0, 'COMPRADOR1'
    FROM generate_series(1, 20) g;
INSERT INTO morva_mat.item_compra (ano_ordem_compra, numero_ordem_compra, codigo_material, marca,
    codigo_unidade_medida, quantidade, valor_unitario, valor_total, percentual_ipi, percentual_icms, aprovado)
  SELECT 2026, 990000 + o, 98100 + i, 'MARCA', 'UN', 10 + i, 1.5 * i, (10 + i) * 1.5 * i, 5, 12, 1
    FROM generate_series(1, 20) o, generate_series(1, 30) i;
INSERT INTO morva_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data, codigo_material,
    quantidade, codigo_unidade_medida, aprovado, codigo_funcionario, ano_processo, numero_processo, ordem_compra)
  SELECT 2026, 990000 + i, 1, CURRENT_DATE - 30, 98100 + i, 10 + i, 'UN', 'S', 12, 2026, 990001, 0
    FROM generate_series(1, 30) i;
INSERT INTO morva_mat.solicitacao_compra_anexos (ano_solicitacao, numero_solicitacao, nome_arquivo, anexo,
    enviar_fornecedor, usuario)
  SELECT 2026, 990000 + a, 'DESENHO_' || a || '.PDF',
         substring(convert_to((SELECT string_agg(md5(CAST(g * a AS text)), '') FROM generate_series(1, 6500) g), 'UTF8')
                   FROM 1 FOR 204800), 1, 'JLIMA'
    FROM generate_series(1, 2) a;
)SQL";

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  morva::test::TestDatabase db;
  if (!db.isValid()) {
    std::fprintf(stderr, "%s\n", qPrintable(db.error()));
    return 1;
  }
  // Read as UTF-8 because the material names carry non-ASCII letters.
  db.exec(QString::fromUtf8(kFixture));
  auto conn = db.connect(QStringLiteral("comprador1"));
  // Gives the connection the server (host and database joined by a slash), the user and default
  // company 1 as NAME=value params.
  conn->setParams({QStringLiteral("SERVER NAME=") + db.host() + QLatin1Char('/') + db.name(),
                   QStringLiteral("USER NAME=COMPRADOR1"), QStringLiteral("DEFAULT COMPANY=1")});
  // Exports the cluster's port as PGPORT so libpq connections opened later in this process without
  // a port reach the test cluster.
  qputenv("PGPORT", db.port().toUtf8());
  // Code that looks the database up by kDatabaseAlias gets this connection until it is
  // unregistered before returning.
  morva::db::Connection::registerAlias(QString::fromLatin1(morva::kDatabaseAlias), conn.get());
  morva::ui::testing::ScriptedDialogService dialogos;
  // Scripts a Yes answer so the dispatch's question needs no user.
  dialogos.answer(QMessageBox::Yes);

  // Opening is timed apart from the dispatch, so the dispatch figure leaves out loading the
  // dialog.
  QElapsedTimer abrir;
  abrir.start();
  // Points the dialog at the fixture's process 2026/990001.
  morva::quotation::envio::RegistroEnvio r{2026, 990001, 1, QStringLiteral("2026/990001"), QStringLiteral("Aprovado")};
  auto d = std::make_unique<TF_CotacaoCompraEnviarOrdemCompra>(nullptr, r);
  d->show();
  const qint64 msAbrir = abrir.elapsed();

  QElapsedTimer t;
  t.start();
  // click() emits the signal synchronously, so the elapsed time taken right after covers the whole
  // dispatch.
  d->b_Enviar->click();
  const qint64 ms = t.elapsed();
  // Destroying the dialog does not lower the figure read next: ru_maxrss is the peak resident size
  // so far.
  d.reset();

  struct rusage usage {};
  // On Linux ru_maxrss is in kilobytes, hence the division by 1024 for megabytes.
  getrusage(RUSAGE_SELF, &usage);
  std::printf("dispatch dialog opened (orders, senders, attachments connection): %lld ms\n", (long long)msAbrir);
  std::printf("dispatch of 20 orders x 30 items by e-mail, 2 files each: %.2f s (target under 5 s)\n", ms / 1000.0);
  // With every order dispatched, the three counts read 20 notifications, 60 attachments (three per
  // order) and 20 orders with enviada = 1; only notifications whose key exceeds 2026990000 are
  // counted.
  std::printf("notifications queued: %s, attachments queued: %s, orders marked sent: %s\n",
              qPrintable(db.scalar(QStringLiteral("SELECT COUNT(*) FROM morva.notificacao WHERE chave > 2026990000"))
                             .toString()),
              qPrintable(db.scalar(QStringLiteral("SELECT COUNT(*) FROM morva.notificacao_anexo a JOIN morva.notificacao n"
                                                  " ON n.id_notificacao = a.id_notificacao WHERE n.chave > 2026990000"))
                             .toString()),
              qPrintable(db.scalar(QStringLiteral("SELECT COUNT(*) FROM morva_mat.ordem_compra WHERE enviada = 1"
                                                  " AND numero_processo = 990001"))
                             .toString()));
  // Lists the messages the scripted service received, joined with " | ".
  std::printf("messages shown: %s\n", qPrintable(dialogos.messageTexts().join(QStringLiteral(" | "))));
  std::printf("peak memory (ru_maxrss): %.1f MB (target under 300 MB)\n", usage.ru_maxrss / 1024.0);
  morva::db::Connection::unregisterAlias(QString::fromLatin1(morva::kDatabaseAlias));
  // Always 0: the bench prints figures and asserts neither time nor counts.
  return 0;
}
