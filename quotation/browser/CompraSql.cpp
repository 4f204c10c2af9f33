#include "quotation/browser/CompraSql.h"

#include "framework/filters/FilterSql.h"
#include "platform/db/SqlText.h"
#include "quotation/records/QuotationRecords.h"

namespace morva::quotation::compra {

using db::sqlLines;

namespace {

// The purchase status label of the status code `codigo`, in the records'
// source language; codes outside the known ones read as the last.
QString purchaseStatusLabel(const QString& codigo) {
  QString sql = QStringLiteral("CASE ") + codigo;
  for (int codigo = kSituacaoMin; codigo < kSituacaoMax; ++codigo) {
    const QString label = framework::quoteLiteral(situacaoCompraLabelSource(codigo));
    sql += QStringLiteral(" WHEN %1 THEN %2").arg(codigo).arg(label);
  }
  sql += QStringLiteral(" ELSE %1 END").arg(framework::quoteLiteral(situacaoCompraLabelSource(kSituacaoMax)));
  return sql;
}

}  // namespace

QStringList sqlEmpresas() {
  return sqlLines(uR"(
SELECT /*PRG# 7131*/ e.codigo_empresa,
       CONCAT('(', TO_CHAR(e.codigo_empresa, 'FM09'), ') ', e.razao_social) razao_social,
       e.smtp, e.porta, e.e_mail_comprador
  FROM morva_fis.empresa e
 WHERE e.codigo_empresa IN (SELECT ep.codigo_empresa FROM morva.empresas_permitidas ep)
 ORDER BY 2
)");
}

QStringList sqlProcessos() {
  // %1: the status label expression; %2: the key of the status list.
  //
  // The period is a plain range on data_abertura (from the first day's
  // midnight to the midnight after the last day), compared as timestamps, so
  // that the company/date index serves it.
  //
  // The processes of the company and period are read first, each with its
  // quotation, user, delivery place and what its orders say (one look-up of
  // its orders by its key gives both the status and the order numbers). Every
  // later step starts from that list, estimated as long as it is: the ticked
  // statuses are checked against it afterwards (a short status list could
  // otherwise lead the plan and have the whole list computed once per
  // status), and the participant counts and the extension history are read
  // for the range of the listed quotations' keys in one pass each, not looked
  // up row by row.
  const QString text = QString::fromUtf16(uR"(
WITH /*PRG# 7131*/ lista AS MATERIALIZED (
  SELECT p.ano_processo, p.numero_processo, p.data_abertura, p.data_encerramento,
         p.descricao, p.situacao, p.codigo_usuario, p.codigo_empresa,
         p.sequencial_local_entrega, p.redespacho,
         p.pos_for1, p.pos_for2, p.pos_for3, p.pos_for4, p.pos_for5,
         c.id_cotacao_compra, l.descricao_local, u.username, o.ordens_compra,
         morva_mat.f_situacao_processo_compra(p.situacao, o.ordens, o.baixada_sem_recebimento, o.aberta_pendente,
                                              o.aberta_parcial_entregue, o.enviada_atrasada, o.enviada_no_prazo,
                                              o.nao_reprovada, o.aprovada_nao_enviada, o.aguardando_aprovacao)
           AS codigo_situacao_compra
    FROM morva_mat.processo_compra p
    JOIN morva_mat.cotacao_compra c
      ON c.ano_processo = p.ano_processo AND c.numero_processo = p.numero_processo
    JOIN all_users u ON u.username = p.codigo_usuario
    LEFT JOIN morva_mat.local_entrega l ON l.sequencial_local_entrega = p.sequencial_local_entrega
    LEFT JOIN LATERAL (SELECT v.*
                         FROM morva_mat.v_ordens_processo_compra v
                        WHERE v.ano_processo = p.ano_processo AND v.numero_processo = p.numero_processo
                       OFFSET 0) o ON true
   WHERE p.codigo_empresa = :codigo_empresa
     AND p.data_abertura >= CAST(CAST(:data_inicial AS date) AS timestamp)
     AND p.data_abertura < CAST(CAST(:data_final AS date) + 1 AS timestamp)),
participantes AS MATERIALIZED (
  SELECT cf.id_cotacao_compra, SUM(cf.encerrada) qtde_encerrada, COUNT(*) qtde_total
    FROM morva_mat.cotacao_compra_fornecedor cf
   WHERE cf.id_cotacao_compra BETWEEN (SELECT MIN(x.id_cotacao_compra) FROM lista x)
                                  AND (SELECT MAX(x.id_cotacao_compra) FROM lista x)
   GROUP BY cf.id_cotacao_compra),
historico AS MATERIALIZED (
  SELECT ha.id_cotacao_compra, COUNT(*) alteracoes
    FROM morva_mat.hist_alt_cotacao_compra ha
   WHERE ha.id_cotacao_compra BETWEEN (SELECT MIN(x.id_cotacao_compra) FROM lista x)
                                  AND (SELECT MAX(x.id_cotacao_compra) FROM lista x)
   GROUP BY ha.id_cotacao_compra)
SELECT p.ano_processo, p.numero_processo, p.data_abertura, p.data_encerramento,
       p.descricao, p.situacao, p.codigo_usuario, p.codigo_empresa,
       p.sequencial_local_entrega, p.redespacho,
       p.pos_for1, p.pos_for2, p.pos_for3, p.pos_for4, p.pos_for5,
       CONCAT(p.ano_processo, '-', p.numero_processo) documento,
       TO_CHAR(p.data_abertura, 'MM') mes_abertura,
       TO_CHAR(p.data_abertura, 'YYYY') ano_abertura,
       p.id_cotacao_compra,
       CONCAT(p.ano_processo, '/', p.numero_processo) processo_compra,
       p.descricao_local,
       p.username nome_usuario,
       SUBSTR(p.ordens_compra, 1, 100) ordem_compra,
       p.codigo_situacao_compra,
       %1 situacao_compra,
       COALESCE(h.alteracoes, 0) existe_historico,
       COALESCE(f.qtde_encerrada, 0) qtde_encerrada,
       COALESCE(f.qtde_total, 0) qtde_total,
       CONCAT(COALESCE(f.qtde_encerrada, 0), '/', COALESCE(f.qtde_total, 0)) qtde_grid,
       CASE WHEN COALESCE(f.qtde_encerrada, 0) = 0 THEN 'vermelho'
            WHEN f.qtde_encerrada = f.qtde_total THEN 'verde'
            ELSE 'amarelo' END situacao_cor_grid
  FROM lista p
  LEFT JOIN participantes f ON f.id_cotacao_compra = p.id_cotacao_compra
  LEFT JOIN historico h ON h.id_cotacao_compra = p.id_cotacao_compra
 WHERE p.codigo_situacao_compra = ANY (ARRAY(SELECT k.numero FROM morva.clausula_in k WHERE k.chave = %2))
 ORDER BY p.id_cotacao_compra DESC
)");
  return sqlLines(text.arg(purchaseStatusLabel(QStringLiteral("p.codigo_situacao_compra")),
                           QString::number(kChaveSituacao)));
}

QStringList sqlProcessoModify() {
  return sqlLines(uR"(
UPDATE /*PRG# 7131*/ morva_mat.processo_compra
   SET descricao = :DESCRICAO,
       sequencial_local_entrega = :SEQUENCIAL_LOCAL_ENTREGA,
       pos_for1 = :POS_FOR1, pos_for2 = :POS_FOR2, pos_for3 = :POS_FOR3,
       pos_for4 = :POS_FOR4, pos_for5 = :POS_FOR5,
       redespacho = :REDESPACHO
 WHERE ano_processo = :OLD_ANO_PROCESSO
   AND numero_processo = :OLD_NUMERO_PROCESSO
)");
}

QStringList sqlProcessoInsert() {
  return sqlLines(uR"(
WITH /*PRG# 7131*/ processo AS (
  INSERT INTO morva_mat.processo_compra
    (ano_processo, numero_processo, data_abertura, data_encerramento, descricao, situacao,
     codigo_usuario, codigo_empresa, sequencial_local_entrega, redespacho,
     pos_for1, pos_for2, pos_for3, pos_for4, pos_for5)
  VALUES (:ANO_PROCESSO, :NUMERO_PROCESSO, :DATA_ABERTURA, :DATA_ENCERRAMENTO, :DESCRICAO, :SITUACAO,
          UPPER(SESSION_USER), :CODIGO_EMPRESA, :SEQUENCIAL_LOCAL_ENTREGA, COALESCE(:REDESPACHO, 0),
          :POS_FOR1, :POS_FOR2, :POS_FOR3, :POS_FOR4, :POS_FOR5)
  RETURNING ano_processo, numero_processo)
INSERT INTO morva_mat.cotacao_compra (id_cotacao_compra, ano_processo, numero_processo)
SELECT COALESCE(:ID_COTACAO_COMPRA, nextval('morva_mat.sq_cotacao_compra')),
       processo.ano_processo, processo.numero_processo
  FROM processo
)");
}

QStringList sqlProcessoDelete() {
  return sqlLines(uR"(
SELECT /*PRG# 7131*/ morva_mat.exclui_processo_compra(:OLD_ANO_PROCESSO, :OLD_NUMERO_PROCESSO)
)");
}

QStringList sqlParametros() {
  return sqlLines(uR"(
SELECT /*PRG# 7131*/ pm.permite_varios_vencedores, pm.id_parametro_materiais,
       pm.utiliza_processo_web, pm.url_processo_web, pm.url_criptografia_cotacao,
       pm.utiliza_normativa_brc
  FROM morva_mat.parametro_materiais pm
 WHERE pm.codigo_empresa = :codigo_empresa
)");
}

QStringList sqlLocalEntregaPadrao() {
  return sqlLines(uR"(
SELECT /*PRG# 7131*/ l.sequencial_local_entrega, l.descricao_local
  FROM morva_mat.local_entrega l
 WHERE l.local_default = 1
 ORDER BY l.sequencial_local_entrega
 FETCH FIRST 1 ROWS ONLY
)");
}

}  // namespace morva::quotation::compra
