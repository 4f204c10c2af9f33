#include "quotation/detail/DetalheSql.h"

#include "boundary/shared/SharedRoutines.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "quotation/detail/MaterialPivot.h"

namespace morva::quotation::detalhe {

db::Query* novaQuery(QObject* owner, const QStringList& sql, const QString& name) {
  auto* q = new db::Query(owner);
  q->setObjectName(name);
  q->setDatabaseName(QString::fromLatin1(kDatabaseAlias));
  q->setSql(sql);
  return q;
}

void emTransacao(const std::function<void()>& work) {
  db::Connection* conn = db::Connection::byAlias(QString::fromLatin1(kDatabaseAlias));
  if (!conn) throw db::DbError(QStringLiteral("Data_Base: no connection"));
  db::Transaction tx(*conn, db::Transaction::CommitJoined);
  work();
  tx.commit();
}

namespace {

// The participants of the process :ano_processo / :numero_processo.
QStringList participantes() {
  return {
      // Every column of the participant but the attached file's content, which
      // is read only when the file is opened.
      comTag("SELECT") + QStringLiteral(" f.id_cotacao_compra_fornecedor, f.id_cotacao_compra, f.codigo_fornecedor, f.ordem,"),
      QStringLiteral("       f.codigo_moeda, f.tipo_frete, f.valor_frete, f.desconto, f.tipo_desconto, f.acrescimo,"),
      QStringLiteral("       f.tipo_acrescimo, f.prazo_entrega, f.valor_total, f.data_validade, f.encerrada,"),
      QStringLiteral("       f.encerrada_web, f.enviou_proposta, f.formato_envio, f.sequencial_local_entrega,"),
      QStringLiteral("       f.id_condicao_pagamento_compra, f.observacao, f.observacao_fornecedor, f.nome_anexo,"),
      QStringLiteral("       i.descricao AS descricao_moeda,"),
      QStringLiteral("       i.cifra AS cifra_moeda,"),
      QStringLiteral("       cp.descricao AS descricao_condicao_pagamento,"),
      QStringLiteral("       COALESCE(NULLIF(TRIM(fo.nome_fantasia), ''), fo.razao_social) AS razao_social_fornecedor,"),
      QStringLiteral("       fo.e_mail AS e_mail_fornecedor,"),
      QStringLiteral("       (SELECT COUNT(*) FROM morva_fin.credito_pagar cr"),
      QStringLiteral("         WHERE cr.codigo_fornecedor = f.codigo_fornecedor"),
      QStringLiteral("           AND cr.data_identificacao IS NULL) AS tem_credito,"),
      QStringLiteral("       CONCAT(fo.nome_vendedor,"),
      QStringLiteral("              CASE WHEN NULLIF(TRIM(fo.nome_vendedor), '') IS NOT NULL THEN ' - ' END,"),
      QStringLiteral("              fo.fone) AS vendedor,"),
      QStringLiteral("       fo.nome_vendedor,"),
      QStringLiteral("       COALESCE(NULLIF(TRIM(f.formato_envio), ''), 'W') AS tipo_envio_proposta,"),
      QStringLiteral("       le.descricao_local,"),
      QStringLiteral("       0 AS ordem_compra,"),
      QStringLiteral("       fo.id_entidade,"),
      QStringLiteral("       COALESCE(pkg_cotacao_compra.homologacao_brc_vigente(f.codigo_fornecedor), 0)"),
      QStringLiteral("         AS homologacao_brc"),
      QStringLiteral("  FROM morva_mat.cotacao_compra c"),
      QStringLiteral("  JOIN morva_mat.cotacao_compra_fornecedor f ON f.id_cotacao_compra = c.id_cotacao_compra"),
      QStringLiteral("  JOIN morva_fin.indice i ON i.codigo_indice = f.codigo_moeda"),
      QStringLiteral("  JOIN morva_mat.fornecedor fo ON fo.codigo_fornecedor = f.codigo_fornecedor"),
      QStringLiteral("  LEFT JOIN morva_mat.condicao_pagamento_compra cp"),
      QStringLiteral("    ON cp.id_condicao_pagamento_compra = f.id_condicao_pagamento_compra"),
      QStringLiteral("  LEFT JOIN morva_mat.local_entrega le ON le.sequencial_local_entrega = f.sequencial_local_entrega"),
      QStringLiteral(" WHERE c.ano_processo = :ano_processo"),
      QStringLiteral("   AND c.numero_processo = :numero_processo"),
  };
}

}  // namespace

QStringList sqlFornecedor() { return participantes() << QStringLiteral("   AND f.ordem = :ordem"); }

QStringList sqlFornecedores() { return participantes() << QStringLiteral(" ORDER BY f.ordem"); }

QStringList sqlFornecedorModify() {
  return {
      QStringLiteral("UPDATE MORVA_MAT.COTACAO_COMPRA_FORNECEDOR SET"),
      QStringLiteral("  CODIGO_MOEDA = :CODIGO_MOEDA,"),
      QStringLiteral("  TIPO_FRETE = :TIPO_FRETE,"),
      QStringLiteral("  VALOR_FRETE = :VALOR_FRETE,"),
      QStringLiteral("  DESCONTO = :DESCONTO,"),
      QStringLiteral("  ACRESCIMO = :ACRESCIMO,"),
      QStringLiteral("  TIPO_ACRESCIMO = :TIPO_ACRESCIMO,"),
      QStringLiteral("  PRAZO_ENTREGA = :PRAZO_ENTREGA,"),
      QStringLiteral("  VALOR_TOTAL = :VALOR_TOTAL,"),
      QStringLiteral("  ENCERRADA = :ENCERRADA,"),
      QStringLiteral("  TIPO_DESCONTO = :TIPO_DESCONTO,"),
      QStringLiteral("  DATA_VALIDADE = :DATA_VALIDADE,"),
      QStringLiteral("  OBSERVACAO = :OBSERVACAO,"),
      QStringLiteral("  ENVIOU_PROPOSTA = :ENVIOU_PROPOSTA,"),
      QStringLiteral("  SEQUENCIAL_LOCAL_ENTREGA = :SEQUENCIAL_LOCAL_ENTREGA,"),
      QStringLiteral("  ID_CONDICAO_PAGAMENTO_COMPRA = :ID_CONDICAO_PAGAMENTO_COMPRA,"),
      QStringLiteral("  NOME_ANEXO = :NOME_ANEXO,"),
      QStringLiteral("  FORMATO_ENVIO = :FORMATO_ENVIO,"),
      QStringLiteral("  OBSERVACAO_FORNECEDOR = :OBSERVACAO_FORNECEDOR"),
      QStringLiteral("WHERE ID_COTACAO_COMPRA_FORNECEDOR = :OLD_ID_COTACAO_COMPRA_FORNECEDOR"),
  };
}

QStringList sqlFornecedorInsert() {
  return {
      QStringLiteral("INSERT INTO MORVA_MAT.COTACAO_COMPRA_FORNECEDOR"),
      QStringLiteral("  (ID_COTACAO_COMPRA_FORNECEDOR, ID_COTACAO_COMPRA, CODIGO_MOEDA, TIPO_FRETE, VALOR_FRETE,"),
      QStringLiteral("   DESCONTO, PRAZO_ENTREGA, VALOR_TOTAL, TIPO_DESCONTO, DATA_VALIDADE, ENVIOU_PROPOSTA,"),
      QStringLiteral("   SEQUENCIAL_LOCAL_ENTREGA, ID_CONDICAO_PAGAMENTO_COMPRA, ACRESCIMO, TIPO_ACRESCIMO,"),
      QStringLiteral("   NOME_ANEXO, OBSERVACAO_FORNECEDOR)"),
      QStringLiteral("VALUES"),
      QStringLiteral("  (:ID_COTACAO_COMPRA_FORNECEDOR, :ID_COTACAO_COMPRA, :CODIGO_MOEDA, :TIPO_FRETE, :VALOR_FRETE,"),
      QStringLiteral("   :DESCONTO, :PRAZO_ENTREGA, :VALOR_TOTAL, :TIPO_DESCONTO, :DATA_VALIDADE, :ENVIOU_PROPOSTA,"),
      QStringLiteral("   :SEQUENCIAL_LOCAL_ENTREGA, :ID_CONDICAO_PAGAMENTO_COMPRA, :ACRESCIMO, :TIPO_ACRESCIMO,"),
      QStringLiteral("   :NOME_ANEXO, :OBSERVACAO_FORNECEDOR)"),
  };
}

QStringList sqlFornecedorDelete() {
  return {
      QStringLiteral("DELETE FROM MORVA_MAT.COTACAO_COMPRA_FORNECEDOR"),
      QStringLiteral("WHERE ID_COTACAO_COMPRA_FORNECEDOR = :OLD_ID_COTACAO_COMPRA_FORNECEDOR"),
  };
}

QStringList sqlPrazoPagamento() {
  return {
      comTag("SELECT") + QStringLiteral(" c.id_condicao_pagamento_compra, c.descricao, c.desconto"),
      QStringLiteral("  FROM morva_mat.condicao_pagamento_compra c"),
      QStringLiteral(" WHERE COALESCE(c.codigo_fornecedor, 0) = 0"),
      QStringLiteral("    OR c.codigo_fornecedor = :codigo_fornecedor"),
      QStringLiteral(" ORDER BY c.descricao"),
  };
}

QStringList sqlProximaOrdem() {
  return {
      comTag("SELECT") + QStringLiteral(" COALESCE(MAX(f.ordem), 0) + 1 AS ordem"),
      QStringLiteral("  FROM morva_mat.cotacao_compra_fornecedor f"),
      QStringLiteral(" WHERE f.id_cotacao_compra = :id_cotacao_compra"),
  };
}

QStringList sqlAlterarOrdemCompra() {
  return {QStringLiteral("CALL pkg_cotacao_compra.alterar_ordem_compra("
                         "CAST(:ano_processo AS numeric), CAST(:numero_processo AS numeric))")};
}

QStringList sqlPrazosParticipantes() {
  return {
      comTag("SELECT") + QStringLiteral(" c.id_condicao_pagamento_compra, c.descricao, c.desconto,"),
      QStringLiteral("       p.codigo_fornecedor AS codigo_participante"),
      QStringLiteral("  FROM (SELECT DISTINCT f.codigo_fornecedor"),
      QStringLiteral("          FROM morva_mat.cotacao_compra cc"),
      QStringLiteral("          JOIN morva_mat.cotacao_compra_fornecedor f ON f.id_cotacao_compra = cc.id_cotacao_compra"),
      QStringLiteral("         WHERE cc.ano_processo = :ano_processo"),
      QStringLiteral("           AND cc.numero_processo = :numero_processo) p"),
      QStringLiteral("  JOIN morva_mat.condicao_pagamento_compra c"),
      QStringLiteral("    ON COALESCE(c.codigo_fornecedor, 0) = 0"),
      QStringLiteral("    OR c.codigo_fornecedor = p.codigo_fornecedor"),
      QStringLiteral(" ORDER BY p.codigo_fornecedor, c.descricao"),
  };
}

QStringList sqlTotalFornecedores() {
  return {
      comTag("SELECT") + QStringLiteral(" COUNT(*) AS total"),
      QStringLiteral("  FROM morva_mat.cotacao_compra c"),
      QStringLiteral("  JOIN morva_mat.cotacao_compra_fornecedor f ON f.id_cotacao_compra = c.id_cotacao_compra"),
      QStringLiteral(" WHERE c.ano_processo = :ano_processo"),
      QStringLiteral("   AND c.numero_processo = :numero_processo"),
  };
}

QStringList sqlParametros() {
  return {
      comTag("SELECT") + QStringLiteral(" p.permite_varios_vencedores, p.id_parametro_materiais, p.utiliza_processo_web,"),
      QStringLiteral("       p.url_processo_web, p.tipo_tolerancia_prazo_pagto, p.valor_tolerancia_prazo_pagto,"),
      QStringLiteral("       p.metodo_calc_prazo_entrega_oc,"),
      QStringLiteral("       CASE COALESCE(NULLIF(TRIM(p.metodo_calc_prazo_entrega_oc), ''), 'E')"),
      QStringLiteral("         WHEN 'E' THEN 'dias a contar da Data Emissão da O.C.'"),
      QStringLiteral("         WHEN 'A' THEN 'dias a contar da Data Aprovação da O.C.'"),
      QStringLiteral("         WHEN 'V' THEN 'dias a contar da Data Envio da O.C.'"),
      QStringLiteral("         ELSE 'dias' END AS descricao_prazo_entrega,"),
      QStringLiteral("       p.utiliza_normativa_brc"),
      QStringLiteral("  FROM morva_mat.parametro_materiais p"),
      QStringLiteral(" WHERE p.codigo_empresa = :codigo_empresa"),
  };
}

QStringList sqlExisteVencedor() {
  return {
      comTag("SELECT") + QStringLiteral(" 1 AS existe"),
      QStringLiteral(" WHERE pkg_cotacao_compra.possui_vencedor(CAST(:id_cotacao_compra AS numeric))"),
  };
}

QStringList sqlExisteOrdemCompra() {
  return {
      comTag("SELECT") + QStringLiteral(" CONCAT(o.ano_ordem_compra, '/', o.numero_ordem_compra) AS ordem_compra"),
      QStringLiteral("  FROM morva_mat.ordem_compra o"),
      QStringLiteral(" WHERE o.ano_processo = :ano_processo"),
      QStringLiteral("   AND o.numero_processo = :numero_processo"),
      QStringLiteral(" ORDER BY o.numero_ordem_compra"),
  };
}

QStringList sqlDadosEmpresa() {
  // The SMTP password of the company is not read: the module only queues
  // messages for the ERP's mail service and never signs in to a mail server.
  return {
      comTag("SELECT") + QStringLiteral(" e.codigo_empresa, e.smtp AS host_smtp, e.porta AS porta_smtp, e.e_mail,"),
      QStringLiteral("       e.smtp AS host_pop3, e.pop3 AS porta_pop3, e.possui_conexao_segura_ssl,"),
      QStringLiteral("       e.utiliza_autenticacao_servidor, CAST(NULL AS varchar) AS senha_autenticacao,"),
      QStringLiteral("       e.gravar_senha_autenticacao, e.fone AS fone_empresa, e.razao_social AS razao_social_empresa,"),
      QStringLiteral("       CONCAT(e.endereco, ' ', e.numero) AS endereco_empresa, e.e_mail_comprador,"),
      QStringLiteral("       en.id_entidade, en.nome AS nome_comprador,"),
      QStringLiteral("       p.formato_assunto_mail, p.formato_mensagem_mail, p.formato_assunto_web, p.formato_mensagem_web,"),
      QStringLiteral("       p.link_cotacao_web, p.assunto_mail_ordem_compra, p.mensagem_mail_ordem_compra,"),
      QStringLiteral("       p.id_auto_texto_cotacao, p.id_auto_texto_ordem_compra,"),
      QStringLiteral("       atc.nome AS nome_at_cotacao, atc.assunto AS assunto_at_cotacao, atc.mensagem AS mensagem_at_cotacao,"),
      QStringLiteral("       ato.nome AS nome_at_ordem_compra, ato.assunto AS assunto_at_ordem_compra,"),
      QStringLiteral("       ato.mensagem AS mensagem_at_ordem_compra,"),
      QStringLiteral("       atw.nome AS nome_at_processo_web, atw.assunto AS assunto_at_processo_web,"),
      QStringLiteral("       atw.mensagem AS mensagem_at_processo_web"),
      QStringLiteral("  FROM morva_fis.empresa e"),
      QStringLiteral("  JOIN morva_rh.funcionario fu ON fu.username = UPPER(SESSION_USER)"),
      QStringLiteral("  JOIN morva_ven.entidade en ON en.id_entidade = fu.id_entidade"),
      QStringLiteral("  LEFT JOIN morva_mat.parametro_materiais p ON p.codigo_empresa = e.codigo_empresa"),
      QStringLiteral("  LEFT JOIN morva.auto_texto atc ON atc.id_auto_texto = p.id_auto_texto_cotacao"),
      QStringLiteral("  LEFT JOIN morva.auto_texto ato ON ato.id_auto_texto = p.id_auto_texto_ordem_compra"),
      QStringLiteral("  LEFT JOIN morva.auto_texto atw ON atw.id_auto_texto = p.id_auto_texto_processo_web"),
      QStringLiteral(" WHERE e.codigo_empresa = :codigo_empresa"),
      QStringLiteral(" FETCH FIRST 1 ROW ONLY"),
  };
}

QStringList sqlInsereFornecedor() {
  return {
      comTag("SELECT") + QStringLiteral(" r.inserido, r.id_contrato_fornecedor_item"),
      QStringLiteral("  FROM pkg_cotacao_compra_fornecedor.insere_fornecedor("),
      QStringLiteral("         CAST(:codigo_fornecedor AS numeric), CAST(:codigo_empresa AS numeric),"),
      QStringLiteral("         CAST(:codigo_material AS numeric), CAST(:id_cotacao_compra_fornecedor AS numeric),"),
      QStringLiteral("         CAST(:id_cotacao_compra AS numeric), CAST(:ordem AS numeric)) r"),
  };
}

QStringList sqlGeraCotacao() {
  return {
      QStringLiteral("CALL pkg_cotacao_compra_material.gera_cotacao_material(CAST(:id_cotacao_compra AS numeric), 'F',"),
      QStringLiteral("  CAST(:id_cotacao_compra_fornecedor AS numeric))"),
  };
}

QStringList sqlVerificaSolicitacao() {
  return {
      comTag("SELECT") + QStringLiteral(" COUNT(*) AS quantidade"),
      QStringLiteral("  FROM morva_mat.solicitacao_compra s"),
      QStringLiteral(" WHERE s.ano_processo = :ano_processo"),
      QStringLiteral("   AND s.numero_processo = :numero_processo"),
      QStringLiteral("   AND s.codigo_material = :codigo_material"),
      QStringLiteral("HAVING COUNT(*) > 1"),
  };
}

QStringList sqlSolicitacoesMaterial() {
  // Lookup searches wrap this text and reopen it; the process key and the
  // material are its parameters.
  return {
      comTag("SELECT") + QStringLiteral(" CONCAT(LPAD(CAST(s.ano_solicitacao AS varchar), 4, '0'), '/',"),
      QStringLiteral("              s.numero_solicitacao) AS \"Número\","),
      QStringLiteral("       s.data AS \"Data\", s.quantidade AS \"Quantidade\""),
      QStringLiteral("  FROM morva_mat.solicitacao_compra s"),
      QStringLiteral(" WHERE s.ano_processo = :ano_processo"),
      QStringLiteral("   AND s.numero_processo = :numero_processo"),
      QStringLiteral("   AND s.codigo_material = :codigo_material"),
  };
}

QStringList sqlLiberaSolicitacao() {
  return {
      comTag("UPDATE") + QStringLiteral(" morva_mat.solicitacao_compra"),
      QStringLiteral("   SET ano_processo = NULL, numero_processo = NULL"),
      QStringLiteral(" WHERE ano_solicitacao = :ano_solicitacao"),
      QStringLiteral("   AND numero_solicitacao = :numero_solicitacao"),
      QStringLiteral("   AND ano_processo = :ano_processo"),
      QStringLiteral("   AND numero_processo = :numero_processo"),
  };
}

QStringList sqlLiberaSolicitacoesMaterial() {
  return {
      comTag("UPDATE") + QStringLiteral(" morva_mat.solicitacao_compra"),
      QStringLiteral("   SET ano_processo = NULL, numero_processo = NULL"),
      QStringLiteral(" WHERE ano_processo = :ano_processo"),
      QStringLiteral("   AND numero_processo = :numero_processo"),
      QStringLiteral("   AND codigo_material = :codigo_material"),
  };
}

QStringList sqlExcluiPropostasMaterial() {
  return {
      comTag("DELETE") + QStringLiteral(" FROM morva_mat.cotacao_compra_material m"),
      QStringLiteral(" USING morva_mat.cotacao_compra_fornecedor f"),
      QStringLiteral(" WHERE f.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor"),
      QStringLiteral("   AND f.id_cotacao_compra = :id_cotacao_compra"),
      QStringLiteral("   AND m.codigo_material = :codigo_material"),
  };
}

QStringList sqlAtualizaQuantidadeMaterial() {
  return {
      QStringLiteral("CALL pkg_cotacao_compra_material.gera_cotacao_material(CAST(:id_cotacao_compra AS numeric), 'M',"),
      QStringLiteral("  CAST(:codigo_material AS numeric))"),
  };
}

QStringList sqlAtualizaTotaisFornecedores() {
  return {
      comTag("UPDATE") + QStringLiteral(" morva_mat.cotacao_compra_fornecedor f"),
      QStringLiteral("   SET valor_total = pkg_cotacao_compra_fornecedor.valor_total(f.id_cotacao_compra_fornecedor)"),
      QStringLiteral(" WHERE f.id_cotacao_compra = :id_cotacao_compra"),
  };
}

QStringList sqlReorganizaOrdem() {
  return {
      QStringLiteral("CALL pkg_cotacao_compra_fornecedor.reorganiza_ordem(CAST(:id_cotacao_compra AS numeric))"),
  };
}

QStringList sqlFornecedorHomologBRC() {
  return {
      comTag("SELECT") + QStringLiteral(" h.*"),
      QStringLiteral("  FROM morva_mat.v_brc_homolog_forncedor h"),
      QStringLiteral(" WHERE h.codigo_fornecedor = :codigo_fornecedor"),
      QStringLiteral(" ORDER BY h.data_final DESC, h.id_homolog_fornecedor DESC"),
  };
}

QStringList sqlTipoMaterialHomologBRC() {
  return {
      comTag("SELECT") + QStringLiteral(" fo.codigo_fornecedor, fo.razao_social, hm.id_homolog_fornec_material"),
      QStringLiteral("  FROM morva_mat.brc_homolog_fornecedor h"),
      QStringLiteral("  JOIN morva_mat.fornecedor fo ON fo.codigo_fornecedor = h.codigo_fornecedor"),
      QStringLiteral("  LEFT JOIN morva_mat.brc_homolog_fornec_material hm"),
      QStringLiteral("    ON hm.id_homolog_fornecedor = h.id_homolog_fornecedor"),
      QStringLiteral("   AND hm.id_tipo_material_brc = :id_tipo_material_brc"),
      QStringLiteral(" WHERE h.id_homolog_fornecedor = :id_homolog_fornecedor"),
  };
}

QStringList sqlPermiteAlterar() {
  return {
      comTag("SELECT") + QStringLiteral(" COALESCE(MAX(f.permite_prorrogar_entr_venc), 0) AS permite_prorrogar_entr_venc"),
      QStringLiteral("  FROM morva_rh.funcionario f"),
      QStringLiteral(" WHERE f.username = UPPER(SESSION_USER)"),
  };
}

QStringList sqlSolicitante() {
  return {
      comTag("SELECT") + QStringLiteral(" CONCAT(s.codigo_funcionario, ' - ', fu.nome) AS solicitante"),
      QStringLiteral("  FROM morva_mat.solicitacao_compra s"),
      QStringLiteral("  JOIN morva_rh.funcionario fu ON fu.codigo_funcionario = s.codigo_funcionario"),
      QStringLiteral(" WHERE s.ano_processo = :ano_processo"),
      QStringLiteral("   AND s.numero_processo = :numero_processo"),
      QStringLiteral("   AND s.codigo_material = :codigo_material"),
      QStringLiteral(" ORDER BY s.ano_solicitacao, s.numero_solicitacao"),
      QStringLiteral(" FETCH FIRST 1 ROW ONLY"),
  };
}

QStringList sqlLocaisEntrega() {
  return {
      comTag("SELECT") + QStringLiteral(" l.sequencial_local_entrega AS \"Código\", l.descricao_local AS \"Descrição\""),
      QStringLiteral("  FROM morva_mat.local_entrega l"),
  };
}

}  // namespace morva::quotation::detalhe
