#pragma once
// The purchase-process list of the browser as it was before the status was
// computed once per listed process: its statement, the status view and the
// order-number routine it read then (created in the scratch schema
// LISTA_ANTERIOR of a test database), and the browser's way of binding it.
// The list's test compares today's statement with this one row for row; the
// list's benchmark measures both.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QStringList>

#include "boundary/shared/SharedRoutines.h"
#include "framework/filters/FilterSql.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"
#include "quotation/browser/CompraSql.h"
#include "quotation/records/QuotationRecords.h"

namespace morva::test::lista_anterior {

// Run as postgres (the view keeps the owner's rights, as the real one did).
inline const char* const kObjetos = R"SQL(
CREATE SCHEMA lista_anterior;
GRANT USAGE ON SCHEMA lista_anterior TO morva_user;

CREATE FUNCTION lista_anterior.concatena_ordem_compra(p_ano_processo numeric,
                                                      p_numero_processo numeric)
RETURNS text
LANGUAGE sql STABLE
AS $$
  SELECT string_agg(CONCAT(o.ano_ordem_compra, '/', o.numero_ordem_compra), ', '
                    ORDER BY o.ano_ordem_compra, o.numero_ordem_compra)
    FROM morva_mat.ordem_compra o
   WHERE o.ano_processo = p_ano_processo
     AND o.numero_processo = p_numero_processo
$$;
GRANT EXECUTE ON FUNCTION lista_anterior.concatena_ordem_compra(numeric, numeric) TO morva_user;

CREATE VIEW lista_anterior.v_situacao_processo_compra AS
SELECT p.ano_processo,
       p.numero_processo,
       CAST(CASE
         -- 9: an order written off with an item of which nothing was received.
         WHEN EXISTS (SELECT 1 FROM morva_mat.ordem_compra o
                        JOIN morva_mat.item_compra i
                          ON i.ano_ordem_compra = o.ano_ordem_compra
                         AND i.numero_ordem_compra = o.numero_ordem_compra
                       WHERE o.ano_processo = p.ano_processo
                         AND o.numero_processo = p.numero_processo
                         AND o.data_baixa IS NOT NULL
                         AND i.quantidade_recebida = 0)
           THEN 9
         -- 8: orders exist, each written off or fully received.
         WHEN EXISTS (SELECT 1 FROM morva_mat.ordem_compra o
                       WHERE o.ano_processo = p.ano_processo
                         AND o.numero_processo = p.numero_processo)
          AND NOT EXISTS (SELECT 1 FROM morva_mat.ordem_compra o
                            JOIN morva_mat.item_compra i
                              ON i.ano_ordem_compra = o.ano_ordem_compra
                             AND i.numero_ordem_compra = o.numero_ordem_compra
                           WHERE o.ano_processo = p.ano_processo
                             AND o.numero_processo = p.numero_processo
                             AND o.data_baixa IS NULL
                             AND i.quantidade_recebida <> i.quantidade)
           THEN 8
         -- 7: an open order partly received that has a recorded delivery.
         WHEN EXISTS (SELECT 1 FROM morva_mat.ordem_compra o
                       WHERE o.ano_processo = p.ano_processo
                         AND o.numero_processo = p.numero_processo
                         AND o.data_baixa IS NULL
                         AND EXISTS (SELECT 1 FROM morva_mat.item_compra i
                                      WHERE i.ano_ordem_compra = o.ano_ordem_compra
                                        AND i.numero_ordem_compra = o.numero_ordem_compra
                                        AND i.quantidade_recebida < i.quantidade)
                         AND EXISTS (SELECT 1 FROM morva_mat.ordem_compra_entregue e
                                      WHERE e.ano_ordem_compra = o.ano_ordem_compra
                                        AND e.numero_ordem_compra = o.numero_ordem_compra))
           THEN 7
         -- 6: a sent order overdue without any delivery.
         WHEN EXISTS (SELECT 1 FROM morva_mat.ordem_compra o
                       WHERE o.ano_processo = p.ano_processo
                         AND o.numero_processo = p.numero_processo
                         AND o.enviada = 1
                         AND CAST(o.previsao_entrega AS date) < CURRENT_DATE
                         AND NOT EXISTS (SELECT 1 FROM morva_mat.ordem_compra_entregue e
                                          WHERE e.ano_ordem_compra = o.ano_ordem_compra
                                            AND e.numero_ordem_compra = o.numero_ordem_compra))
           THEN 6
         -- 5: a sent order due today or later without any delivery.
         WHEN EXISTS (SELECT 1 FROM morva_mat.ordem_compra o
                       WHERE o.ano_processo = p.ano_processo
                         AND o.numero_processo = p.numero_processo
                         AND o.enviada = 1
                         AND CAST(o.previsao_entrega AS date) >= CURRENT_DATE
                         AND NOT EXISTS (SELECT 1 FROM morva_mat.ordem_compra_entregue e
                                          WHERE e.ano_ordem_compra = o.ano_ordem_compra
                                            AND e.numero_ordem_compra = o.numero_ordem_compra))
           THEN 5
         -- 4: orders exist and all of them were rejected.
         WHEN EXISTS (SELECT 1 FROM morva_mat.ordem_compra o
                       WHERE o.ano_processo = p.ano_processo
                         AND o.numero_processo = p.numero_processo)
          AND NOT EXISTS (SELECT 1 FROM morva_mat.ordem_compra o
                           WHERE o.ano_processo = p.ano_processo
                             AND o.numero_processo = p.numero_processo
                             AND COALESCE(o.aprovado, '') <> 'N')
           THEN 4
         -- 3: an approved order not sent yet.
         WHEN EXISTS (SELECT 1 FROM morva_mat.ordem_compra o
                       WHERE o.ano_processo = p.ano_processo
                         AND o.numero_processo = p.numero_processo
                         AND o.aprovado = 'S'
                         AND o.enviada = 0)
           THEN 3
         -- 2: an order awaiting approval in a process released for approval.
         WHEN p.situacao = 'E'
          AND EXISTS (SELECT 1 FROM morva_mat.ordem_compra o
                       WHERE o.ano_processo = p.ano_processo
                         AND o.numero_processo = p.numero_processo
                         AND NULLIF(TRIM(o.aprovado), '') IS NULL)
           THEN 2
         -- 1: no order, or orders in a process not released for approval.
         WHEN COALESCE(p.situacao, '') <> 'E'
           OR NOT EXISTS (SELECT 1 FROM morva_mat.ordem_compra o
                           WHERE o.ano_processo = p.ano_processo
                             AND o.numero_processo = p.numero_processo)
           THEN 1
       END AS numeric(1)) AS codigo_situacao_compra
  FROM morva_mat.processo_compra p
 WHERE p.codigo_empresa = ANY (ARRAY(SELECT e.codigo_empresa FROM morva.empresas_permitidas e));
GRANT SELECT ON lista_anterior.v_situacao_processo_compra TO morva_user;
)SQL";

// The list's statement as it was, over the objects above.
inline QStringList sql() {
  QString rotulo = QStringLiteral("CASE s.codigo_situacao_compra");
  for (int codigo = quotation::kSituacaoMin; codigo < quotation::kSituacaoMax; ++codigo)
    rotulo += QStringLiteral(" WHEN %1 THEN %2")
                  .arg(codigo)
                  .arg(framework::quoteLiteral(quotation::situacaoCompraLabelSource(codigo)));
  rotulo += QStringLiteral(" ELSE %1 END")
                .arg(framework::quoteLiteral(quotation::situacaoCompraLabelSource(quotation::kSituacaoMax)));
  const QString text = QString::fromUtf16(uR"(
SELECT /*PRG# 7131*/ p.ano_processo, p.numero_processo, p.data_abertura, p.data_encerramento,
       p.descricao, p.situacao, p.codigo_usuario, p.codigo_empresa,
       p.sequencial_local_entrega, p.redespacho,
       p.pos_for1, p.pos_for2, p.pos_for3, p.pos_for4, p.pos_for5,
       CONCAT(p.ano_processo, '-', p.numero_processo) documento,
       TO_CHAR(p.data_abertura, 'MM') mes_abertura,
       TO_CHAR(p.data_abertura, 'YYYY') ano_abertura,
       c.id_cotacao_compra,
       CONCAT(p.ano_processo, '/', p.numero_processo) processo_compra,
       l.descricao_local,
       u.username nome_usuario,
       SUBSTR(lista_anterior.concatena_ordem_compra(p.ano_processo, p.numero_processo), 1, 100) ordem_compra,
       s.codigo_situacao_compra,
       %1 situacao_compra,
       (SELECT COUNT(*) FROM morva_mat.hist_alt_cotacao_compra h
         WHERE h.id_cotacao_compra = c.id_cotacao_compra) existe_historico,
       COALESCE(f.qtde_encerrada, 0) qtde_encerrada,
       COALESCE(f.qtde_total, 0) qtde_total,
       CONCAT(COALESCE(f.qtde_encerrada, 0), '/', COALESCE(f.qtde_total, 0)) qtde_grid,
       CASE WHEN COALESCE(f.qtde_encerrada, 0) = 0 THEN 'vermelho'
            WHEN f.qtde_encerrada = f.qtde_total THEN 'verde'
            ELSE 'amarelo' END situacao_cor_grid
  FROM morva_mat.processo_compra p
  JOIN morva_mat.cotacao_compra c
    ON c.ano_processo = p.ano_processo AND c.numero_processo = p.numero_processo
  JOIN all_users u ON u.username = p.codigo_usuario
  JOIN lista_anterior.v_situacao_processo_compra s
    ON s.ano_processo = p.ano_processo AND s.numero_processo = p.numero_processo
  LEFT JOIN morva_mat.local_entrega l ON l.sequencial_local_entrega = p.sequencial_local_entrega
  LEFT JOIN (SELECT cf.id_cotacao_compra, SUM(cf.encerrada) qtde_encerrada, COUNT(*) qtde_total
               FROM morva_mat.cotacao_compra_fornecedor cf
              GROUP BY cf.id_cotacao_compra) f
    ON f.id_cotacao_compra = c.id_cotacao_compra
 WHERE p.codigo_empresa = :codigo_empresa
   AND CAST(p.data_abertura AS date) BETWEEN CAST(:data_inicial AS date) AND CAST(:data_final AS date)
   AND s.codigo_situacao_compra IN (SELECT k.numero FROM morva.clausula_in k WHERE k.chave = %2)
 ORDER BY c.id_cotacao_compra DESC
)");
  return db::sqlLines(text.arg(rotulo, QString::number(quotation::compra::kChaveSituacao)));
}

// The status list as the browser writes it before a reload (on the session
// registered under the module's alias).
inline void marcaSituacoes(const QList<int>& codigos) {
  DeleteInClause(quotation::compra::kChaveSituacao);
  for (int codigo : codigos) InsertInClause(quotation::compra::kChaveSituacao, codigo);
}

// The list's parameters as the browser binds them: the company, and the
// period's first and last day at midnight.
inline void ligaPeriodo(db::Query& q, int empresa, QDate inicio, QDate fim) {
  auto liga = [&q](const char* name, const QVariant& value, db::DataType type) {
    if (db::Param* p = q.findParam(QLatin1String(name))) {
      p->setDataType(type);
      p->setValue(value);
    }
  };
  liga("codigo_empresa", empresa, db::DataType::Float);
  liga("data_inicial", QDateTime(inicio, QTime(0, 0)), db::DataType::DateTime);
  liga("data_final", QDateTime(fim, QTime(0, 0)), db::DataType::DateTime);
}

}  // namespace morva::test::lista_anterior
