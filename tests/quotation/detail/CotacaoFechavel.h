#pragma once
// A quotation ready for its last stages, and what the tests compare before
// and after a command: the rows the winner, closing and release routines
// write, and what the detail's toolbar and supplier slots show.
//
//   s.db.exec(sqlCotacaoEncerrada(n) + sqlVencedores(n));
//   const QStringList antes = linhasDaCotacao(s.db, n);
//   ... a command ...
//   QCOMPARE(linhasDaCotacao(s.db, n), antes);
#include <QAbstractButton>
#include <QLineEdit>
#include <QStringList>
#include <QToolButton>

#include <functional>

#include "quotation/browser/TF_CotacaoCompra.h"
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"
#include "tests/common/ModalDriver.h"
#include "tests/quotation/detail/DetalheFixture.h"

namespace morva::test {

// Process `numero` (kAnoTeste, opened today so that the browser lists it) with 10 of 99101 and 4 of 99102 requested and
// participants 99001..99003 in reais in slots 1..3, all closed with their
// terms (cash, 5 days) and their stored totals. 99101 is priced 12, 10, 11
// and 99102 30, 35, 25 (unit prices, slot order).
inline QString sqlCotacaoEncerrada(int numero) {
  QString sql = sqlProcesso(numero) + sqlSolicitacao(numero, numero * 10 + 1, 1, 10) +
                sqlSolicitacao(numero, numero * 10 + 2, 2, 4);
  for (int f = 1; f <= 3; ++f) sql += sqlParticipante(numero, f, f, 1, 1);
  const double precos[2][3] = {{12, 10, 11}, {30, 35, 25}};
  for (int m = 1; m <= 2; ++m)
    for (int f = 1; f <= 3; ++f) sql += sqlPreco(numero, f, m, precos[m - 1][f - 1]);
  sql += QStringLiteral(
             "UPDATE morva_mat.cotacao_compra_fornecedor f SET id_condicao_pagamento_compra = 1, prazo_entrega = 5, "
             "valor_total = pkg_cotacao_compra_fornecedor.valor_total(f.id_cotacao_compra_fornecedor) "
             "FROM morva_mat.cotacao_compra c WHERE c.id_cotacao_compra = f.id_cotacao_compra "
             "AND c.ano_processo = %1 AND c.numero_processo = %2;"
             "UPDATE morva_mat.processo_compra SET data_abertura = CURRENT_DATE WHERE ano_processo = %1 "
             "AND numero_processo = %2;")
             .arg(kAnoTeste)
             .arg(numero);
  return sql;
}

// The winners as the database determines them: 99101 to 99002, 99102 to 99003.
inline QString sqlVencedores(int numero) {
  return QStringLiteral(
             "UPDATE morva_mat.cotacao_compra_material m SET vencedor = 1 FROM morva_mat.cotacao_compra_fornecedor f "
             "JOIN morva_mat.cotacao_compra c ON c.id_cotacao_compra = f.id_cotacao_compra "
             "WHERE f.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor AND c.ano_processo = %1 "
             "AND c.numero_processo = %2 AND ((f.codigo_fornecedor = 99002 AND m.codigo_material = 99101) "
             "OR (f.codigo_fornecedor = 99003 AND m.codigo_material = 99102));")
      .arg(kAnoTeste)
      .arg(numero);
}

// Opens process `numero` on the detail from the browser's list, as the
// user does, runs `passos` on the detail and leaves it with "Sair" (false:
// the process is not listed).
inline bool abreDetalhe(TF_CotacaoCompra& b, ModalDriver& janelas, int numero,
                        std::function<void(TF_CotacaoCompraDetalhe&)> passos) {
  if (!b.Q_Maintable->locate(QStringList{QStringLiteral("ano_processo"), QStringLiteral("numero_processo")},
                             QVariantList{double(kAnoTeste), double(numero)}))
    return false;
  janelas.expect("TF_CotacaoCompraDetalhe", [passos = std::move(passos)](QWidget* w) {
    auto* d = static_cast<TF_CotacaoCompraDetalhe*>(w);
    passos(*d);
    if (d->isVisible()) d->B_Sair->click();
  });
  b.B_Altera->click();
  return true;
}

// Every row of the process the last stages write, one line per row, each
// prefixed by its table.
inline QStringList linhasDaCotacao(const TestDatabase& db, int numero) {
  const QString processo = QStringLiteral("ano_processo = %1 AND numero_processo = %2").arg(kAnoTeste).arg(numero);
  QStringList out;
  auto junta = [&](const QString& rotulo, const QString& sql) {
    for (const QString& linha : db.rows(sql)) out << rotulo + u' ' + linha;
  };
  junta(QStringLiteral("processo"),
        QStringLiteral("SELECT situacao, data_encerramento IS NULL FROM morva_mat.processo_compra WHERE ") + processo);
  junta(QStringLiteral("participante"),
        QStringLiteral("SELECT f.codigo_fornecedor, f.encerrada, trim_scale(f.valor_total), f.prazo_entrega "
                       "FROM morva_mat.cotacao_compra_fornecedor f JOIN morva_mat.cotacao_compra c "
                       "USING (id_cotacao_compra) WHERE c.") +
            processo + QStringLiteral(" ORDER BY 1"));
  junta(QStringLiteral("proposta"),
        QStringLiteral("SELECT f.codigo_fornecedor, m.codigo_material, m.vencedor, trim_scale(m.valor_total) "
                       "FROM morva_mat.cotacao_compra_material m JOIN morva_mat.cotacao_compra_fornecedor f "
                       "USING (id_cotacao_compra_fornecedor) JOIN morva_mat.cotacao_compra c USING (id_cotacao_compra) "
                       "WHERE c.") +
            processo + QStringLiteral(" ORDER BY 1, 2"));
  junta(QStringLiteral("log"),
        QStringLiteral("SELECT COUNT(*) FROM morva_mat.cotacao_compra_material_log l "
                       "JOIN morva_mat.cotacao_compra_material m USING (id_cotacao_compra_material) "
                       "JOIN morva_mat.cotacao_compra_fornecedor f USING (id_cotacao_compra_fornecedor) "
                       "JOIN morva_mat.cotacao_compra c USING (id_cotacao_compra) WHERE c.") +
            processo);
  junta(QStringLiteral("ordem"),
        QStringLiteral("SELECT CONCAT(ano_ordem_compra, '/', numero_ordem_compra), codigo_fornecedor, "
                       "trim_scale(valor_total) FROM morva_mat.ordem_compra WHERE ") +
            processo + QStringLiteral(" ORDER BY numero_ordem_compra"));
  junta(QStringLiteral("item"),
        QStringLiteral("SELECT o.codigo_fornecedor, i.codigo_material, trim_scale(i.quantidade) "
                       "FROM morva_mat.item_compra i JOIN morva_mat.ordem_compra o "
                       "USING (ano_ordem_compra, numero_ordem_compra) WHERE o.") +
            processo + QStringLiteral(" ORDER BY 1, 2"));
  junta(QStringLiteral("parcela"),
        QStringLiteral("SELECT codigo_fornecedor, codigo_forma_pagamento, trim_scale(valor_parcela) "
                       "FROM morva_mat.pagamento_compra WHERE ") +
            processo + QStringLiteral(" ORDER BY 1, 2"));
  junta(QStringLiteral("solicitacao"),
        QStringLiteral("SELECT numero_solicitacao, ordem_compra FROM morva_mat.solicitacao_compra WHERE ") + processo +
            QStringLiteral(" ORDER BY 1"));
  junta(QStringLiteral("auditoria"), QStringLiteral("SELECT COUNT(*) FROM morva.log_morva"));
  return out;
}

// Captions and enabling of the detail's stage commands and of every slot's
// buttons, and the order field.
inline QStringList estadoDaTela(const TF_CotacaoCompraDetalhe& f) {
  QStringList out;
  auto estado = [](const QWidget* w) {
    if (!w) return QStringLiteral("?");
    const auto* b = qobject_cast<const QAbstractButton*>(w);
    return (b ? b->text() + u' ' : QString()) + (w->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"));
  };
  for (const char* nome : {"b_vencedor", "b_FecharCotacao", "b_EnviarConvite", "btnAdicionaFornecedor"})
    out << QLatin1String(nome) + u' ' + estado(f.componente<QWidget>(QLatin1String(nome)));
  for (int n = 1; n <= f.NumeroFornecedores(); ++n)
    for (const char* nome : {"PanelFornecedorBotoes", "btnEncerrarCotacao", "btnVencedor", "btnAlteraVencedor"})
      out << QStringLiteral("%1_%2 ").arg(QLatin1String(nome)).arg(n) +
                 estado(f.componenteSlot<QWidget>(QLatin1String(nome), n));
  const auto* ordem = f.componente<QLineEdit>(QStringLiteral("edtOrdemCompra"));
  out << QStringLiteral("edtOrdemCompra ") + (ordem && ordem->isVisibleTo(&f) ? ordem->text() : QStringLiteral("-"));
  return out;
}

}  // namespace morva::test
