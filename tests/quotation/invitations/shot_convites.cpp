// Adds to the demo data a process ready for invitations (130: office and
// cleaning supplies, ten requests, two with notes for the suppliers, four
// participants not yet invited: printed, two by e-mail, portal), writes its
// proposal form for a look at the documents and takes a picture of the
// detail with its invitation controls:
//   QT_QPA_PLATFORM=offscreen shot_convites /tmp
// writes proposta_impressa.pdf (the printed form of participant 1), proposta_email.pdf
// and proposta_email.xlsx (the e-mailed one of participant 2) and convites_detalhe.png.
// Needs MORVA_TEST_PGHOST / MORVA_TEST_PGPORT (a private cluster).
#include <QApplication>
#include <QComboBox>
#include <QTimer>

#include <memory>

#include "boundary/shared/SessionQuery.h"
#include "platform/db/Bind.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include "platform/ui/testing/ScriptedDialogService.h"
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"
#include "quotation/invitations/Convites.h"
#include "quotation/invitations/ConvitesSql.h"
#include "quotation/invitations/PropostaReport.h"
#include "tests/quotation/detail/DetalheFixture.h"

namespace {

// The process is dated yesterday and its requests three days back, so the years in the keys follow
// the current date. The four participants are printed ('I'), two e-mail ('E') and portal ('W'),
// all open with no proposal sent. The last insert builds one empty proposal row per participant
// and material and sums the requests of the same material. Material 10002 appears in requests 2
// and 9, so each participant gets a single row for it with 300 + 200 = 500.
const char* kProcesso130 = R"SQL(
INSERT INTO morva_mat.processo_compra (ano_processo, numero_processo, data_abertura, descricao, situacao,
  codigo_usuario, codigo_empresa, sequencial_local_entrega, redespacho)
VALUES (EXTRACT(YEAR FROM CURRENT_DATE - 1), 130, CAST(CURRENT_DATE - 1 AS timestamp(0)) + INTERVAL '9 hours',
        'COTAÇÃO DE MATERIAL DE ESCRITÓRIO E LIMPEZA - REPOSIÇÃO MENSAL', 'D', 'COMPRADOR1', 1, 1, 0);

INSERT INTO morva_mat.cotacao_compra (id_cotacao_compra, ano_processo, numero_processo)
VALUES (130, EXTRACT(YEAR FROM CURRENT_DATE - 1), 130);

INSERT INTO morva_mat.solicitacao_compra (id_solicitacao_compra, ano_solicitacao, numero_solicitacao,
  codigo_empresa, data, tipo, forma, codigo_material, quantidade, codigo_unidade_medida, codigo_funcionario,
  usuario, observacao, prioridade, aprovado, data_aprovacao, autorizante, ano_processo, numero_processo)
SELECT 9300 + s.n, EXTRACT(YEAR FROM CURRENT_DATE - 3), 9300 + s.n, 1,
       CAST(CURRENT_DATE - 3 AS timestamp(0)) + INTERVAL '10 hours', 1, 1, s.material, s.qtd,
       m.codigo_unidade_medida, 12, 'COMPRADOR1', s.obs, 0, 'S',
       CAST(CURRENT_DATE - 2 AS timestamp(0)) + INTERVAL '14 hours', 'MRIBEIRO',
       EXTRACT(YEAR FROM CURRENT_DATE - 1), 130
  FROM (VALUES
    (1, 10001, 120,  'ENTREGAR NO ALMOXARIFADO CENTRAL, DOCA 2, DAS 8H ÀS 16H.'),
    (2, 10002, 300,  NULL),
    (3, 10005, 12,   NULL),
    (4, 10009, 40,   NULL),
    (5, 20001, 60,   'EMBALAGEM DE 5 LITROS. ENVIAR FICHA DE SEGURANÇA (FISPQ) JUNTO COM A PROPOSTA.'),
    (6, 20010, 25,   NULL),
    (7, 20012, 1500, NULL),
    (8, 20014, 30,   NULL),
    (9, 10002, 200,  NULL),
    (10, 20003, 80,  NULL)) s(n, material, qtd, obs)
  JOIN morva_mat.material m ON m.codigo_material = s.material;

INSERT INTO morva_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor,
  ordem, codigo_moeda, tipo_frete, prazo_entrega, data_validade, encerrada, encerrada_web, enviou_proposta,
  formato_envio)
VALUES
  (1301, 130, 101, 1, 1, 'C', 7,  CAST(CURRENT_DATE + 20 AS timestamp(0)), 0, 0, 0, 'I'),
  (1302, 130, 102, 2, 1, 'C', 10, CAST(CURRENT_DATE + 20 AS timestamp(0)), 0, 0, 0, 'E'),
  (1303, 130, 105, 3, 1, 'F', 5,  CAST(CURRENT_DATE + 20 AS timestamp(0)), 0, 0, 0, 'E'),
  (1304, 130, 106, 4, 1, 'C', 15, CAST(CURRENT_DATE + 20 AS timestamp(0)), 0, 0, 0, 'W');

-- The proposal rows, empty, one per material and participant.
INSERT INTO morva_mat.cotacao_compra_material (id_cotacao_compra_material, id_cotacao_compra_fornecedor,
  codigo_material, codigo_unidade_medida, quantidade, quantidade_compra, tipo_imposto, valor_total)
SELECT 13000 + row_number() OVER (ORDER BY f.id_cotacao_compra_fornecedor, s.codigo_material),
       f.id_cotacao_compra_fornecedor, s.codigo_material, MAX(s.codigo_unidade_medida), SUM(s.quantidade),
       SUM(s.quantidade), 'P', 0
  FROM morva_mat.cotacao_compra_fornecedor f
  JOIN morva_mat.solicitacao_compra s ON s.numero_processo = 130 AND s.ano_processo = EXTRACT(YEAR FROM CURRENT_DATE - 1)
 WHERE f.id_cotacao_compra = 130
 GROUP BY f.id_cotacao_compra_fornecedor, s.codigo_material;
)SQL";

// Opens the proposal query for one participant's id and exports its form as PDF, and as a
// spreadsheet only when a path is given. The e-mail flag goes to the report builder. Query and
// report are held by unique_ptr, so both are released when the function returns.
void escreve(int participante, bool email, const QString& pdf, const QString& planilha = {}) {
  std::unique_ptr<morva::db::Query> q(
      morva::sessionQuery(nullptr, morva::quotation::convites::sqlProposta(), QStringLiteral("Q_Proposta")));
  morva::db::bindValues(*q, {{QStringLiteral("id_cotacao_compra_fornecedor"), participante}});
  q->open();
  std::unique_ptr<morva::report::Report> r(morva::quotation::convites::criaRelatorioProposta(q.get(), email, nullptr));
  r->exportPdf(pdf);
  if (!planilha.isEmpty()) r->exportXlsx(planilha);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The Brazilian locale is the default, so numbers and dates on the forms and on the screen use
  // its format.
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  // The output folder is the first argument, otherwise the current directory.
  const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  morva::test::SessaoComprador s;
  // Without a reachable database the program prints the session's error and exits with 1 before
  // anything is inserted.
  if (!s.db.isValid()) {
    qCritical("%s", qPrintable(s.db.error()));
    return 1;
  }
  // The process has to exist before the forms are written and before the list looks it up.
  s.db.exec(QString::fromUtf8(kProcesso130));
  // 1301 is the printed participant, so it gets a PDF only. 1302 is the first e-mail participant
  // and gets both PDF and XLSX.
  escreve(1301, false, pasta + QStringLiteral("/proposta_impressa.pdf"));
  escreve(1302, true, pasta + QStringLiteral("/proposta_email.pdf"), pasta + QStringLiteral("/proposta_email.xlsx"));

  // Created before the detail so that it is in place for the whole time the screen runs.
  morva::ui::testing::ScriptedDialogService dialogs;
  // The invitation hooks are installed before the detail is built, so the detail shows its
  // invitation controls.
  morva::quotation::instalaConvites();
  morva::test::ListaProcessos lista;
  // If the list cannot be positioned on process 130, no picture is taken and the exit code is 1.
  if (!lista.vaiPara(130)) return 1;
  TF_CotacaoCompraDetalhe f;
  bool ok = false;
  // ok is set only inside these timers, so reading it after AlteraRegistro relies on that call
  // returning only once the window has been closed.
  QTimer::singleShot(0, &f, [&] {
    // The second e-mail participant gets the spreadsheet.
    if (auto* c = f.findChild<QComboBox*>(QStringLiteral("cmbFormatoAnexo_3"))) c->setCurrentIndex(1);
    // Any maximized state is cleared so that the fixed 2300 by 820 geometry below takes effect.
    f.setWindowState(Qt::WindowNoState);
    f.setGeometry(QRect(0, 0, 2300, 820));
    // The 600 ms delay after the resize lets the layout settle before the window is grabbed.
    QTimer::singleShot(600, &f, [&] {
      // ok is true only if the PNG was saved. Closing the window then ends the detail.
      ok = f.grab().save(pasta + QStringLiteral("/convites_detalhe.png"));
      f.close();
    });
  });
  // Shows the detail of the record the list is positioned on.
  f.AlteraRegistro(&lista.q);
  // The exit code is 0 only when the picture was written.
  return ok ? 0 : 1;
}
