/*
 * Supplies the two statements of the invitations as line lists: the proposal form's rows for one
 * participant and the update that records a supplier's preference for the printed form.
 */
#include "quotation/invitations/ConvitesSql.h"

#include "platform/db/SqlText.h"

namespace morva::quotation::convites {

// The materials are the process's requests summed per material; the purchase
// unit is the quotation's (the unit its proposal rows carry), the quantity is
// the requested sum in that unit. Company and delivery texts follow the
// country of the installation (CODIGO_PAIS_EMPRESA 5860: Spanish texts and
// the RUC). The delivery place is the participant's when it has one, else the
// process's. The empty columns at the end are the supplier's to fill in: they
// head the spreadsheet columns of the e-mailed form.
QStringList sqlProposta() {
  // `participante` yields one row for the id, or none, in which case the whole result is empty. A
  // missing configuration row gives country 0, which takes the non-Spanish branches. Each
  // material's unit is the largest non-blank request unit, else the material's own unit.
  // `material` cross-joins the single participant row so that the quotation's unit function gets
  // its quotation id. `quantidade_compra` divides by the conversion factor unless it is 1, e.g.
  // 120 with factor 12 gives 10. A null delivery term adds 0 days to the opening date.
  return db::sqlLines(uR"sql(
WITH participante AS (
  SELECT cf.id_cotacao_compra, cf.codigo_fornecedor, cf.prazo_entrega, p.ano_processo, p.numero_processo,
         p.descricao, p.data_abertura, p.codigo_empresa,
         COALESCE(cf.sequencial_local_entrega, p.sequencial_local_entrega) AS sequencial_local_entrega,
         COALESCE((SELECT c.codigo_pais_empresa FROM morva.config_morva c FETCH FIRST 1 ROW ONLY), 0) AS pais
    FROM morva_mat.cotacao_compra_fornecedor cf
    JOIN morva_mat.cotacao_compra cc ON cc.id_cotacao_compra = cf.id_cotacao_compra
    JOIN morva_mat.processo_compra p
      ON p.ano_processo = cc.ano_processo AND p.numero_processo = cc.numero_processo
   WHERE cf.id_cotacao_compra_fornecedor = :id_cotacao_compra_fornecedor),
pedido AS (
  SELECT s.codigo_material, SUM(s.quantidade) AS quantidade,
         COALESCE(MAX(NULLIF(TRIM(s.codigo_unidade_medida), '')), MAX(mt.codigo_unidade_medida)) AS unidade
    FROM participante pa
    JOIN morva_mat.solicitacao_compra s
      ON s.ano_processo = pa.ano_processo AND s.numero_processo = pa.numero_processo
    JOIN morva_mat.material mt ON mt.codigo_material = s.codigo_material
   GROUP BY s.codigo_material),
material AS (
  SELECT pe.codigo_material, pe.quantidade,
         pkg_cotacao_compra_material.retorna_unidade_cotacao(pa.id_cotacao_compra, pe.codigo_material, pe.unidade)
           AS unidade_compra
    FROM pedido pe CROSS JOIN participante pa)
SELECT /*PRG# 7131*/ pa.ano_processo,
       CONCAT(pa.ano_processo, '   /   ', pa.numero_processo) AS numero_processo,
       pa.descricao AS descricao_processo,
       pa.codigo_fornecedor,
       m.codigo_material,
       m.unidade_compra,
       pkg_solicitacao_compra.observacao(pa.ano_processo, pa.numero_processo, m.codigo_material) AS observacao,
       m.quantidade,
       CONCAT(fo.endereco, ' ', fo.numero) AS endereco,
       CONCAT(fo.codigo_fornecedor, ' ', fo.razao_social) AS nome_fornecedor,
       fo.fone, fo.fax,
       morva.formata_cnpj(fo.cgc) AS cgc,
       fo.cidade, fo.nome_vendedor, fo.cep, fo.inscricao_estadual,
       e.codigo_empresa,
       e.razao_social AS razao_social_empresa,
       CONCAT(e.endereco, ' ', e.numero, ' - ', e.bairro) AS endereco_empresa,
       CASE WHEN pa.pais = 5860 THEN CONCAT(ce.nome, ' - ', ce.uf)
            ELSE CONCAT(e.cep, '   ', ce.nome, ' - ', ce.uf) END AS municipio_empresa,
       CONCAT(e.fone, '  /  ', e.fax) AS fone_fax_empresa,
       CASE WHEN pa.pais = 5860 THEN morva.formata_cnpj(e.cnpj)
            ELSE CONCAT(morva.formata_cnpj(e.cnpj), '   /   ', e.inscricao_estadual) END AS cnpj_ie_empresa,
       e.e_mail_comprador,
       le.descricao_local,
       CASE WHEN pa.pais = 5860
            THEN CONCAT('Dirección de Entrega: ', le.endereco, ' - Barrio: ', le.bairro, ' - ', cl.nome)
            ELSE CONCAT('Endereço de Entrega: ', le.endereco, ' - Bairro: ', le.bairro, ' - ', cl.nome,
                        ' CEP: ', le.cep) END AS endereco_entrega,
       CASE WHEN pa.pais = 5860 THEN CONCAT('RUC: ', le.cgc)
            ELSE CONCAT('CNPJ: ', le.cgc, ' IE: ', le.inscricao_estadual) END AS inscricao_entrega,
       SUBSTR(morva_mat.nome_material(m.codigo_material, pa.codigo_fornecedor), 1, 250) AS nome_produto,
       CASE WHEN morva_mat.f_fator_conversao_compra(m.codigo_material, m.unidade_compra) = 1 THEN m.quantidade
            ELSE m.quantidade / morva_mat.f_fator_conversao_compra(m.codigo_material, m.unidade_compra)
       END AS quantidade_compra,
       pa.data_abertura + make_interval(days => CAST(COALESCE(pa.prazo_entrega, 0) AS integer)) AS data_entrega,
       CAST(NULL AS numeric) AS valor_unitario, CAST(NULL AS numeric) AS valor_imposto,
       CAST(NULL AS numeric) AS valor_total, CAST(NULL AS varchar) AS marca,
       CAST(NULL AS varchar) AS prazo_entrega
  FROM participante pa
  JOIN material m ON TRUE
  JOIN morva_mat.fornecedor fo ON fo.codigo_fornecedor = pa.codigo_fornecedor
  JOIN morva_fis.empresa e ON e.codigo_empresa = pa.codigo_empresa
  LEFT JOIN morva_fin.cidade ce ON ce.codigo_cidade = e.codigo_cidade
  LEFT JOIN morva_mat.local_entrega le ON le.sequencial_local_entrega = pa.sequencial_local_entrega
  LEFT JOIN morva_fin.cidade cl ON cl.codigo_cidade = le.codigo_cidade
 ORDER BY nome_produto, m.codigo_material
)sql");
}

// The row is keyed by supplier code only, so the preference is stored on the supplier itself,
// beyond this quotation; `marcaImpresso` runs it after the printed preview.
QStringList sqlFormaEnvioImpresso() {
  return db::sqlLines(uR"sql(
UPDATE /*PRG# 7131*/ morva_mat.fornecedor SET forma_envio_cotacao = 'F'
 WHERE codigo_fornecedor = :codigo_fornecedor
)sql");
}

}  // namespace morva::quotation::convites
