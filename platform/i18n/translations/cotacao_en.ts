<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>DocumentoOrdemCompra</name>
    <message>
        <location filename="../../../quotation/dispatch/DocumentoOrdemCompra.cpp" line="+74"/>
        <source>Ordem de Compra</source>
        <translation>Purchase Order</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>MORVA - Sistemas Corporativos</source>
        <translation>MORVA - Sistemas Corporativos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Página: </source>
        <translation>Page: </translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+33"/>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Faturar para:</source>
        <translation>Bill to:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+25"/>
        <source>Endereço:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Município:</source>
        <translation>Municipality:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fone/Fax:</source>
        <translation>Phone/Fax:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CNPJ / I.E.</source>
        <translation>CNPJ / I.E.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ordem de Compra Nº</source>
        <translation>Purchase Order No.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Fornecedor:</source>
        <translation>Supplier:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CNPJ:</source>
        <translation>CNPJ:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cidade:</source>
        <translation>City:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cep:</source>
        <translation>Postal Code:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I.E.:</source>
        <translation>I.E.:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vendedor(a):</source>
        <translation>Salesperson:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fone:</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E-Mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Frete:</source>
        <translation>Freight:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prazo de Entrega:</source>
        <translation>Lead Time:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Moeda:</source>
        <translation>Currency:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Condições de Pagamento:</source>
        <translation>Payment Conditions:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Valor Parcela</source>
        <translation>Installment Amount</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Data Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dias Vencimento</source>
        <translation>Days to Due Date</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Processo de Compra:</source>
        <translation>Purchase Process:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local Entrega:</source>
        <translation>Delivery Place:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Endereço Entrega:</source>
        <translation>Delivery Address:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bairro Entrega:</source>
        <translation>Delivery District:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Município Entrega:</source>
        <translation>Delivery Municipality:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Estado Entrega:</source>
        <translation>Delivery State:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cep Entrega:</source>
        <translation>Delivery Postal Code:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+102"/>
        <source>Observação:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Solicitação:</source>
        <translation>Request:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quantidade:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Obj. Custo:</source>
        <translation>Cost Obj.:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Solicitante:</source>
        <translation>Requester:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aprovado Eletronicamente por:</source>
        <translation>Electronically Approved by:</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Ordem de Compra Aprovada Eletronicamente por: </source>
        <translation>Purchase Order Electronically Approved by: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comprador(a):</source>
        <translation>Buyer:</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>LER COM ATENÇÃO AS CONDIÇÕES GERAIS DE FORNECIMENTO</source>
        <translation>READ THE GENERAL SUPPLY CONDITIONS CAREFULLY</translation>
    </message>
</context>
<context>
    <name>InconsistenciaReport</name>
    <message>
        <location filename="../../../framework/accounting/InconsistenciaReport.cpp" line="+37"/>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Inconsistencies List</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Morva - Sistemas Corporativos - RB</source>
        <translation>Morva - Sistemas Corporativos - RB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <location filename="../../../boundary/entry/Module.cpp" line="+76"/>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server date/time is very different from the local computer&apos;s.</translation>
    </message>
</context>
<context>
    <name>PrazoEntrega</name>
    <message>
        <location filename="../../../quotation/records/QuotationRecords.cpp" line="+145"/>
        <source>dias a contar da Data Emissão da O.C.</source>
        <translation>days from the P.O. Issue Date</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>dias a contar da Data Aprovação da O.C.</source>
        <translation>days from the P.O. Approval Date</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>dias a contar da Data Envio da O.C.</source>
        <translation>days from the P.O. Sending Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dias</source>
        <translation>days</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalheParticipante.cpp" line="+45"/>
        <location filename="../../../requests/view/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="+49"/>
        <source>Não foi possível criar a pasta temporária: %1</source>
        <translation>Could not create the temporary folder: %1</translation>
    </message>
    <message>
        <location filename="../../../quotation/pickers/RegrasSeletores.cpp" line="+96"/>
        <source>ATENÇÃO! Já existe(m) item(s) rastreado(s) e não é permitido inserir um item não rastreado. Por favor verifique.</source>
        <translation>ATTENTION! There are already tracked items and an untracked item may not be inserted. Please check.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ATENÇÃO! Já existe(m) item(s) não rastreado(s) e não é permitido inserir um item rastreado. Por favor verifique.</source>
        <translation>ATTENTION! There are already untracked items and a tracked item may not be inserted. Please check.</translation>
    </message>
</context>
<context>
    <name>RelatorioObservacao</name>
    <message>
        <location filename="../../../quotation/history/RelatorioObservacao.cpp" line="+62"/>
        <source>Histórico Alterações Materiais</source>
        <translation>Material Change History</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor Anterior</source>
        <translation>Previous Value</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor Novo</source>
        <translation>New Value</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Observações</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Observações Proposta</source>
        <translation>Proposal Notes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Observações Fornecedor</source>
        <translation>Supplier Notes</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Morva - Sistemas Corporativos - RB</source>
        <translation>Morva - Sistemas Corporativos - RB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Observações e Histórico do Processo </source>
        <translation>Process Notes and History </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fornecedor:</source>
        <translation>Supplier:</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../../report/Document.cpp" line="+23"/>
        <source>%1 de %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <location line="+97"/>
        <location line="+6"/>
        <location filename="../../report/XlsxExport.cpp" line="+109"/>
        <location line="+5"/>
        <location line="+71"/>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>Could not write the file %1.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+4"/>
        <source>Não foi possível iniciar a impressão.</source>
        <translation>Could not start printing.</translation>
    </message>
    <message>
        <location filename="../../report/Report.cpp" line="+155"/>
        <source>O relatório já está sendo gerado.</source>
        <translation>The report is already being generated.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>As margens do relatório não deixam espaço na página.</source>
        <translation>The report margins leave no room on the page.</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+385"/>
        <source>O campo %1 não existe em %2.</source>
        <translation>The field %1 does not exist in %2.</translation>
    </message>
</context>
<context>
    <name>SituacaoCompra</name>
    <message>
        <location filename="../../../quotation/records/QuotationRecords.cpp" line="-136"/>
        <location line="+31"/>
        <source>Pendente</source>
        <translation>Pending</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+31"/>
        <source>Liberado Aprovação</source>
        <translation>Released for Approval</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+31"/>
        <source>Aprovado</source>
        <translation>Approved</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+31"/>
        <source>Reprovado</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+31"/>
        <source>Aguardando Recebimento</source>
        <translation>Awaiting Receipt</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Recebimento em Atraso</source>
        <translation>Receipt Overdue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recebimento Parcial</source>
        <translation>Partial Receipt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recebimento Integral</source>
        <translation>Full Receipt</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+29"/>
        <source>Baixadas</source>
        <translation>Closed</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Recebidas</source>
        <translation>Received</translation>
    </message>
</context>
<context>
    <name>TDBEdit</name>
    <message>
        <location filename="../../../framework/records/DBControls.cpp" line="+35"/>
        <source>&quot;%1&quot; não é um valor válido para o campo %2.</source>
        <translation>&quot;%1&quot; is not a valid value for the field %2.</translation>
    </message>
</context>
<context>
    <name>TF_CondicaoPagamentoCompra</name>
    <message>
        <location filename="../../../quotation/conditions/EntidadeFornecedor.cpp" line="+20"/>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This Supplier is inactive in the System. Check the Entity Register! </translation>
    </message>
    <message>
        <location filename="../../../quotation/conditions/TF_CondicaoPagamentoCompra.cpp" line="+27"/>
        <source>Condições Pagamento</source>
        <translation>Payment Conditions</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Desconto(%)</source>
        <translation>Discount(%)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Globais</source>
        <translation>Global</translation>
    </message>
</context>
<context>
    <name>TF_CondicaoPagamentoCompraDetalhe</name>
    <message>
        <location filename="../../../quotation/conditions/TF_CondicaoPagamentoCompraDetalhe.cpp" line="+51"/>
        <source>Detalhes Condição Pagamento</source>
        <translation>Payment Condition Details</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+36"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pesquisar Fornecedor (F3)</source>
        <translation>Search Supplier (F3)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Parcelas</source>
        <translation>Installments</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Forma Pagamento</source>
        <translation>Payment Method</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Percentual</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Inclui Itens Pedido</source>
        <translation>Adds Order Items</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exclui Itens Pedido</source>
        <translation>Removes Order Items</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Fornecedor inexistente ou inativo!</source>
        <translation>Supplier not found or inactive!</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Deseja excluir registro?</source>
        <translation>Delete the record?</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Soma do percentual não deve ultrapassar 100%</source>
        <translation>The sum of the percentages must not exceed 100%</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Soma do percentual das parcelas não atingiu 100%</source>
        <translation>The sum of the installment percentages did not reach 100%</translation>
    </message>
</context>
<context>
    <name>TF_Consult_Form5</name>
    <message>
        <location filename="../../../framework/printing/TF_Consult_Form5.cpp" line="+23"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Show details of the selected item</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imprimir os dados da consulta</source>
        <translation>Print the query data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Gráfico</source>
        <translation>&amp;Chart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exibir o gráfico da consulta</source>
        <translation>Show the query chart</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompra</name>
    <message>
        <location filename="../../../quotation/browser/TF_CotacaoCompra.cpp" line="+113"/>
        <source>Compra de Suprimentos</source>
        <translation>Supplies Purchasing</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+5"/>
        <source>&amp;Localiza</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>En&amp;viar O.C.</source>
        <translation>Se&amp;nd P.O.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enviar a(s) orden(s) de compra do processo selecionado</source>
        <translation>Send the purchase order(s) of the selected process</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Histórico Prorrogação</source>
        <translation>Extension History</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Enviar O.C.</source>
        <translation>Send P.O.</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+49"/>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Ano</source>
        <translation>Year</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mês</source>
        <translation>Month</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+27"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Redespacho</source>
        <translation>Re-dispatch</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Abertura</source>
        <translation>Opened</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cotações</source>
        <translation>Quotations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Local Entrega</source>
        <translation>Delivery Place</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Orden(s) Compra</source>
        <translation>Purchase Order(s)</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Histórico de Prorrogação do processo selecionado</source>
        <translation>Extension history of the selected process</translation>
    </message>
    <message>
        <location line="+252"/>
        <source>Erro ao comunicar com o servidor referente ao Processo WEB!</source>
        <translation>Error communicating with the server of the WEB Process!</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalhe</name>
    <message>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+67"/>
        <source>Detalhes Compra de Suprimentos</source>
        <translation>Supply Purchase Details</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Localiza</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Atualiza Tela</source>
        <translation>Refresh Screen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enviar Convites</source>
        <translation>Send Invitations</translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/DetalheEstagio.cpp" line="+46"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+2"/>
        <source>&amp;Obter Vencedor</source>
        <translation>&amp;Determine Winner</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+2"/>
        <source>&amp;Fechar Compra</source>
        <translation>&amp;Close Purchase</translation>
    </message>
    <message>
        <location filename="../../../quotation/comparison/ExportaComparativo.cpp" line="+157"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+92"/>
        <source>Processo Compra</source>
        <translation>Purchase Process</translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+2"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../../../quotation/comparison/ExportaComparativo.cpp" line="+4"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+12"/>
        <source>Data Abertura</source>
        <translation>Opening Date</translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="-104"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalheComparativo.cpp" line="+27"/>
        <source>Exportar Comparativo</source>
        <translation>Export Comparison</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gráfico Comparativo</source>
        <translation>Comparison Chart</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Ordem Compra</source>
        <translation>Purchase Order</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+155"/>
        <source>Local Entrega</source>
        <translation>Delivery Place</translation>
    </message>
    <message>
        <location line="-142"/>
        <source>Redespacho</source>
        <translation>Re-dispatch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Incluir Solicitação</source>
        <translation>Add Request</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excluir Solicitação</source>
        <translation>Remove Request</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Incluir Participante</source>
        <translation>Add Participant</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inicio dos Fornecedores</source>
        <translation>First Suppliers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Final dos Fornecedores</source>
        <translation>Last Suppliers</translation>
    </message>
    <message>
        <location filename="../../../quotation/comparison/ExportaComparativo.cpp" line="+42"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+23"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+3"/>
        <source>Qtde</source>
        <translation>Qty</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+3"/>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location line="-3"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+6"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="-27"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+33"/>
        <source>Prazo Entrega</source>
        <translation>Lead Time</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+1"/>
        <source>Validade</source>
        <translation>Valid Until</translation>
    </message>
    <message>
        <location line="-1"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+1"/>
        <source>Prazo Pagamento</source>
        <translation>Payment Terms</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>Could not write the file %1.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Comparativo</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Comparativo de Propostas</source>
        <translation>Proposal Comparison</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Totais convertidos pelo índice da data de abertura</source>
        <translation>Totals converted at the opening date&apos;s index</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+1"/>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+1"/>
        <source>Frete por Conta</source>
        <translation>Freight Paid By</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Participante</source>
        <translation>Participant</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+1"/>
        <source>Valor Frete</source>
        <translation>Freight Amount</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Total Convertido</source>
        <translation>Converted Total</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desvio</source>
        <translation>Deviation</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vencedor</source>
        <translation>Winner</translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+1"/>
        <source>Observações</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location filename="../../../quotation/comparison/ExportaComparativo.cpp" line="-40"/>
        <location line="+31"/>
        <location line="+45"/>
        <location filename="../../../quotation/detail/SupplierColumn.cpp" line="+200"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+1"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+1"/>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acréscimo</source>
        <translation>Surcharge</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Formato Envio</source>
        <translation>Sending Format</translation>
    </message>
    <message>
        <location filename="../../../quotation/comparison/ExportaComparativo.cpp" line="-38"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+35"/>
        <location line="+252"/>
        <source>Valor Ideal</source>
        <translation>Ideal Price</translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/SupplierColumn.cpp" line="-63"/>
        <source>Excluir Participante</source>
        <translation>Remove Participant</translation>
    </message>
    <message>
        <location filename="../../../quotation/comparison/ExportaComparativo.cpp" line="-9"/>
        <location filename="../../../quotation/detail/SupplierColumn.cpp" line="+41"/>
        <source>Disp.</source>
        <translation>Avail.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../../quotation/detail/SupplierColumn.cpp" line="+1"/>
        <source>Unitário</source>
        <translation>Unit Price</translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/SupplierColumn.cpp" line="+1"/>
        <source>%ICMS</source>
        <translation>%ICMS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPI</source>
        <translation>IPI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ST</source>
        <translation>ST</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Acresc</source>
        <translation>Surch.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Desc</source>
        <translation>Disc.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Marca</source>
        <translation>Brand</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Cadastrar Condições de Pagamento</source>
        <translation>Register Payment Conditions</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Alterar Observações</source>
        <translation>Change Notes</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalheParticipante.cpp" line="+52"/>
        <source>Anexo</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalheParticipante.cpp" line="+4"/>
        <source>O arquivo não foi encontrado!</source>
        <translation>The file was not found!</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+8"/>
        <source>Erro ao Anexar o Arquivo. Por favor verifique.</source>
        <translation>Error Attaching the File. Please check.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>Could not write the file %1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Não foi possível abrir o arquivo %1.</source>
        <translation>Could not open the file %1.</translation>
    </message>
    <message>
        <location filename="../../../quotation/invitations/RegrasConvites.cpp" line="+10"/>
        <source>Imprimir Proposta</source>
        <translation>Print Proposal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imprimir a Proposta Compra</source>
        <translation>Print the Purchase Proposal</translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/SupplierColumn.cpp" line="+43"/>
        <location filename="../../../quotation/invitations/RegrasConvites.cpp" line="+3"/>
        <source>Enviar Proposta</source>
        <translation>Send Proposal</translation>
    </message>
    <message>
        <location filename="../../../quotation/invitations/RegrasConvites.cpp" line="+1"/>
        <source>Enviar por E-mail a Proposta Compra</source>
        <translation>Send the Purchase Proposal by E-mail</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enviar Convite</source>
        <translation>Send Invitation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enviar Convite por E-mail da Proposta Compra</source>
        <translation>Send the Purchase Proposal Invitation by E-mail</translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/SupplierColumn.cpp" line="+11"/>
        <source>Existem Créditos...</source>
        <translation>Credits exist...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Alterar Vencedor</source>
        <translation>Change Winner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alterar o vencedor</source>
        <translation>Change the winner</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Adicionar Vencedor</source>
        <translation>Add Winner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adicionar/Remover Vencedor</source>
        <translation>Add/Remove Winner</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>Prazo Pagamento não localizado para o Fornecedor!</source>
        <translation>Payment Terms not found for the Supplier!</translation>
    </message>
    <message>
        <location line="+303"/>
        <source>Encerrar Cotação</source>
        <translation>Close Quotation</translation>
    </message>
    <message>
        <location line="-411"/>
        <source>A Data de Validade deve ser maior ou igual a data atual! </source>
        <translation>The validity date must be today or later! </translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalheCarga.cpp" line="+235"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalheProposta.cpp" line="+320"/>
        <source>Não é possível alterar os dados, a cotação está encerrada!</source>
        <translation>The data cannot be changed, the quotation is closed!</translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/SupplierColumn.cpp" line="+295"/>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="-13"/>
        <source>Código: </source>
        <translation>Code: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Descrição: </source>
        <translation>Description: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Solicitante: </source>
        <translation>Requester: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Marca Solicitada: </source>
        <translation>Requested Brand: </translation>
    </message>
    <message>
        <location line="+14"/>
        <source> menor que o ideal</source>
        <translation> below the ideal price</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> maior que o ideal</source>
        <translation> above the ideal price</translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalheCarga.cpp" line="-145"/>
        <location line="+348"/>
        <source>Carregando dados. Por favor aguarde...</source>
        <translation>Loading data. Please wait...</translation>
    </message>
    <message>
        <location line="-277"/>
        <source>Não existe valor cadastrado para o índice %1 até %2. Os totais convertidos dos participantes nesta moeda ficam em branco: cadastre o valor do índice ou exclua o participante.</source>
        <translation>There is no value registered for the index %1 up to %2. The converted totals of the participants in this currency are left blank: register the index value or remove the participant.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Impresso</source>
        <translation>Printed</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Os dados do participante %1 foram alterados por outro usuário. </source>
        <translation>The data of participant %1 were changed by another user. </translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/SupplierColumn.cpp" line="+115"/>
        <source>Desfazer Encerramento Cotação</source>
        <translation>Reopen Quotation</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cotação encerrada</source>
        <translation>Quotation closed</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Fornecedor finalizou digitação</source>
        <translation>Supplier finished keying</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Liberado para digitação de preços</source>
        <translation>Released for price keying</translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalheCarga.cpp" line="+101"/>
        <source>1 material</source>
        <translation>1 material</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 materiais</source>
        <translation>%1 materials</translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/DetalheEstagio.cpp" line="-4"/>
        <source>Limpar Venced&amp;or</source>
        <translation>Clear Winn&amp;er</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Reabrir Compra</source>
        <translation>&amp;Reopen Purchase</translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalheComandos.cpp" line="+107"/>
        <source>Deseja excluir a solicitação?</source>
        <translation>Remove the request?</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>O processo de compra ainda não foi gravado.</source>
        <translation>The purchase process has not been saved yet.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Deseja excluir o participante %1 ?</source>
        <translation>Remove the participant %1 ?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excluindo participante. Por favor aguarde...</source>
        <translation>Removing participant. Please wait...</translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalheProposta.cpp" line="-225"/>
        <source>Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! </source>
        <translation>Please exit and enter this Purchase Process again to Refresh your screen! </translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Tipo imposto inválido. Os valores permitidos são &quot;%&quot; e &quot;$&quot; !</source>
        <translation>Invalid tax type. The allowed values are &quot;%&quot; and &quot;$&quot; !</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>A unidade de medida informada não está cadastrada para o material %1!</source>
        <translation>The unit of measure given is not registered for the material %1!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor informe uma unidade válida ou cadastre-a no Cadastro de Materiais, aba Compras , grupo Conversão de Unidades!</source>
        <translation>Please enter a valid unit or register it in the Materials Register, Purchasing tab, Unit Conversion group!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>ATENÇÃO! Já existe(m) item(s) rastreado(s) e não é permitido inserir um item não rastreado. Por favor verifique.</source>
        <translation>ATTENTION! There are already tracked items and an untracked item may not be inserted. Please check.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ATENÇÃO! Já existe(m) item(s) não rastreado(s) e não é permitido inserir um item rastreado. Por favor verifique.</source>
        <translation>ATTENTION! There are already untracked items and a tracked item may not be inserted. Please check.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Não é possivel alterar o valor do item, pois o mesmo é de origem de um contrato!</source>
        <translation>The item value cannot be changed, as it comes from a contract!</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Os valores do material %1 deste participante foram alterados por outro usuário. </source>
        <translation>The values of material %1 of this participant were changed by another user. </translation>
    </message>
    <message>
        <location line="+49"/>
        <source>É necessário informar os Prazos! </source>
        <translation>The Terms must be given! </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cotação já Desfeita por Outro Usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar a sua tela! </source>
        <translation>Quotation already Reopened by Another User! Please exit and enter this Purchase Process again to Refresh your screen! </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>É necessário digitar os valores dos materiais !</source>
        <translation>The material values must be entered !</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cotação já encerrada por Outro Usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar a sua tela! </source>
        <translation>Quotation already closed by Another User! Please exit and enter this Purchase Process again to Refresh your screen! </translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalheVencedor.cpp" line="+37"/>
        <source>O processo de cancelamento da Apuração do Vencedor já foi feito por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! </source>
        <translation>The Winner Determination was already cancelled by another user! Please exit and enter this Purchase Process again to Refresh your screen! </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>O Vencedor já foi apurado por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! </source>
        <translation>The Winner was already determined by another user! Please exit and enter this Purchase Process again to Refresh your screen! </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Os participantes (%1) ainda não encerraram a cotação !</source>
        <translation>The participants (%1) have not closed the quotation yet !</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Deseja apurar o vencedor deste processo de compra ?</source>
        <translation>Do you want to determine the winner of this purchase process ?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>ATENÇÃO: Não foi digitado valor em nenhuma cotação para o material %1.</source>
        <translation>ATTENTION: No value was entered in any quotation for the material %1.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>ATENÇÃO. De acordo com o valor das cotações deste processo será necessário haver %1 fornecedores participantes. Por favor, adicione mais participantes ao processo para prosseguir</source>
        <translation>ATTENTION. According to the value of the quotations of this process, %1 participating suppliers are required. Please add more participants to the process to continue</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>ATENÇÃO. Não foi possível obter o Vendedor para o Material (%1-%2, não há fornecedor(es) informado(s) com homologação BRC Vigente.</source>
        <translation>ATTENTION. Could not determine the Winner for the Material (%1-%2, no supplier with a valid BRC certification was entered.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Deseja cancelar o processo de apuração do vencedor deste processo de compra ?</source>
        <translation>Do you want to cancel the winner determination of this purchase process ?</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Este fornecedor não poderá ser o vencedor, pois não foram digitados os valores para o mesmo !</source>
        <translation>This supplier cannot be the winner, as its values were not entered !</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Não é possível Fechar a Compra sem antes Apurar o Vencedor! </source>
        <translation>The Purchase cannot be Closed before the Winner is Determined! </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Esta Compra já foi reaberta por outro usuário! </source>
        <translation>This Purchase was already reopened by another user! </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Esta Compra já foi fechada por outro usuário! </source>
        <translation>This Purchase was already closed by another user! </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Deseja reabrir a compra?</source>
        <translation>Do you want to reopen the purchase?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Deseja fechar a compra?</source>
        <translation>Do you want to close the purchase?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>! Atenção! Não é possível fechar a compra sem os itens informados! </source>
        <translation>! Attention! The purchase cannot be closed without the items! </translation>
    </message>
    <message>
        <location filename="../../../quotation/comparison/MarcasOferta.cpp" line="+35"/>
        <source>Validade encerrada</source>
        <translation>Validity ended</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vence hoje</source>
        <translation>Expires today</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vence amanhã</source>
        <translation>Expires tomorrow</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vence em %1 dias</source>
        <translation>Expires in %1 days</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>A validade da proposta terminou em %1 (há %2 %3).</source>
        <translation>The proposal&apos;s validity ended on %1 (%2 %3 ago).</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+10"/>
        <source>dia</source>
        <translation>day</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+10"/>
        <source>dias</source>
        <translation>days</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>A validade da proposta termina hoje (%1).</source>
        <translation>The proposal&apos;s validity ends today (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A validade da proposta termina em %1 (em %2 %3).</source>
        <translation>The proposal&apos;s validity ends on %1 (in %2 %3).</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Menor prazo de entrega: 1 dia</source>
        <translation>Shortest delivery time: 1 day</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menor prazo de entrega: %1 dias</source>
        <translation>Shortest delivery time: %1 days</translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalheComparativo.cpp" line="+0"/>
        <source>Planilha do Excel (*.xlsx)</source>
        <translation>Excel Spreadsheet (*.xlsx)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Comparativo exportado para %1.</source>
        <translation>Comparison exported to %1.</translation>
    </message>
    <message>
        <location filename="../../../quotation/invitations/Convites.cpp" line="+236"/>
        <source>Não foi possível criar a pasta temporária da proposta.</source>
        <translation>Could not create the temporary folder of the proposal.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>ATENÇÃO: Não existe(m) Fornecedor(es) Selecionado(s).</source>
        <translation>ATTENTION: There are no Selected Suppliers.</translation>
    </message>
    <message>
        <location filename="../../../quotation/invitations/PropostaReport.cpp" line="+71"/>
        <location line="+31"/>
        <source>Endereço:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Município:</source>
        <translation>Municipality:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fone/Fax:</source>
        <translation>Phone/Fax:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CNPJ / I.E:</source>
        <translation>CNPJ / I.E:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Processo Compra:</source>
        <translation>Purchase Process:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Solicitamos proposta para fornecimento de materiais abaixo relacionados.</source>
        <translation>We request a proposal for the supply of the materials listed below.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Obs: Devolver sua proposta neste mesmo impresso.</source>
        <translation>Note: Return your proposal on this same form.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fornecedor:</source>
        <translation>Supplier:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CNPJ:</source>
        <translation>CNPJ:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cidade:</source>
        <translation>City:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Inscr. Estadual:</source>
        <translation>State Reg.:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vendedor(a):</source>
        <translation>Salesperson:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fone:</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>e-mail:</source>
        <translation>e-mail:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data Entrega:</source>
        <translation>Delivery Date:</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Observação:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+20"/>
        <source>Local de Entrega:</source>
        <translation>Delivery Place:</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>OBS:</source>
        <translation>NOTE:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Condições de Fornecimentos:</source>
        <translation>Supply Conditions:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pagamento:</source>
        <translation>Payment:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frete por Conta:      (  ) Emitente    (  ) Destinatário    (  ) A Retirar</source>
        <translation>Freight Paid By:      (  ) Issuer    (  ) Recipient    (  ) Pick Up</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Entrega Local:</source>
        <translation>Local Delivery:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frete:</source>
        <translation>Freight:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Valor Total:</source>
        <translation>Total Amount:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prazo Entrega:</source>
        <translation>Lead Time:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>MORVA - Sistemas Corporativos</source>
        <translation>MORVA - Sistemas Corporativos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Proposta Compra</source>
        <translation>Purchase Proposal</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalheCredito</name>
    <message>
        <location filename="../../../quotation/conditions/TF_CotacaoCompraDetalheCredito.cpp" line="+21"/>
        <source>Detalhes Créditos</source>
        <translation>Credit Details</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exibir detalhes do titulo</source>
        <translation>Show details of the bill</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pendente</source>
        <translation>Pending</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalheFechamento</name>
    <message>
        <location filename="../../../quotation/dialogs/TF_CotacaoCompraDetalheFechamento.cpp" line="+74"/>
        <source>Fechamento Cotação de Compra</source>
        <translation>Purchase Quotation Closing</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&amp;Desfazer Fechamento</source>
        <translation>&amp;Undo Closing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Enviar Aprovação</source>
        <translation>&amp;Send for Approval</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enviar para Aprovação</source>
        <translation>Send for Approval</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>OC</source>
        <translation>PO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tipo Frete</source>
        <translation>Freight Type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prazo Entrega</source>
        <translation>Lead Time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Emissão OC</source>
        <translation>PO Issue Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previsão Entrega</source>
        <translation>Expected Delivery</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Observação</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Condição Pagamento</source>
        <translation>Payment Condition</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Alterar Vencimentos</source>
        <translation>Change Due Dates</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Data Pagamento</source>
        <translation>Payment Date</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Valor Parcela</source>
        <translation>Installment Amount</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Itens Comprados</source>
        <translation>Purchased Items</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marca</source>
        <translation>Brand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qtde</source>
        <translation>Qty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vlr. Unit.</source>
        <translation>Unit Price</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%ICMS</source>
        <translation>%ICMS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%IPI</source>
        <translation>%IPI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ST</source>
        <translation>ST</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor Total</source>
        <translation>Total Amount</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>SubTotal</source>
        <translation>SubTotal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor Frete (+)</source>
        <translation>Freight Amount (+)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desconto (-)</source>
        <translation>Discount (-)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acréscimo (+)</source>
        <translation>Surcharge (+)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ICMS (+)</source>
        <translation>ICMS (+)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPI (+)</source>
        <translation>IPI (+)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ST (+)</source>
        <translation>ST (+)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total Compra</source>
        <translation>Purchase Total</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Atenção! Não existem Parcelas cadastradas para a Condição de Pagamento informada. Por favor, verifique!</source>
        <translation>Attention! There are no Installments registered for the Payment Condition given. Please check!</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Atenção! O prazo médio dos vencimentos ultrapassou o limite de dias de tolerância parametrizado (</source>
        <translation>Attention! The average term of the due dates exceeded the tolerance limit set (</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> dias) nos parâmetros de Compra.</source>
        <translation> days) in the Purchasing parameters.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> %) nos parâmetros de Compra.</source>
        <translation> %) in the Purchasing parameters.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>As Ordens de Compra deste processo já foram enviadas para aprovação por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! </source>
        <translation>The Purchase Orders of this process were already sent for approval by another user! Please exit and enter this Purchase Process again to Refresh your screen! </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Esta Compra já foi reaberta por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! </source>
        <translation>This Purchase was already reopened by another user! Please exit and enter this Purchase Process again to Refresh your screen! </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Todas as Ordens de Compra relacionadas a esse processo serão enviados para aprovação! Confirma?</source>
        <translation>All Purchase Orders related to this process will be sent for approval! Confirm?</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Atenção! Ordem de Compra (</source>
        <translation>Attention! Purchase Order (</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>), não confere os valores das parcelas com os valores da compra, total das parcelas (</source>
        <translation>), the installment amounts do not match the purchase amounts, installments total (</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>), total da compra (</source>
        <translation>), purchase total (</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>).</source>
        <translation>).</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Este processo, cancelará as ordens de compra que foram liberadas para aprovação, deseja continuar ?</source>
        <translation>This process will cancel the purchase orders that were released for approval, do you want to continue ?</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalheFechamentoCondicao</name>
    <message>
        <location filename="../../../quotation/dialogs/TF_CotacaoCompraDetalheFechamentoCondicao.cpp" line="+15"/>
        <source>Condição de Pagamento</source>
        <translation>Payment Condition</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor Parcela</source>
        <translation>Installment Amount</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalheFornecedor</name>
    <message>
        <location filename="../../../quotation/pickers/TF_CotacaoCompraDetalheFornecedor.cpp" line="+25"/>
        <source>Detalhes Participante</source>
        <translation>Participant Details</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nome Fantasia</source>
        <translation>Trade Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telefone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vendedor</source>
        <translation>Salesperson</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalheJustificativa</name>
    <message>
        <location filename="../../../quotation/dialogs/TF_CotacaoCompraDetalheJustificativa.cpp" line="+29"/>
        <source>Justificativa</source>
        <translation>Justification</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+14"/>
        <source>Digite a justificativa para mudar o vencedor da proposta de compra</source>
        <translation>Enter the justification for changing the winner of the purchase proposal</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+18"/>
        <source>Digite a justificativa para informar quantidade diferente da solicitada</source>
        <translation>Enter the justification for giving a quantity different from the requested one</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Deseja realmente informar uma quantidade diferente da solicitada do material </source>
        <translation>Do you really want to give a quantity different from the requested one for the material </translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source> ?</source>
        <translation> ?</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Deseja mudar o vencedor do material </source>
        <translation>Do you want to change the winner of the material </translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+38"/>
        <source>É necessário informar a justificativa!</source>
        <translation>The justification must be given!</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>A justificativa deve ter no minimo 15 caracteres</source>
        <translation>The justification must have at least 15 characters</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>A justificativa deve ter no mínimo 15 caracteres</source>
        <translation>The justification must have at least 15 characters</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalheParticipante</name>
    <message>
        <location filename="../../../quotation/pickers/TF_CotacaoCompraDetalheParticipante.cpp" line="+55"/>
        <source>Adiciona Participante na Cotação de Compra</source>
        <translation>Add Participant to the Purchase Quotation</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Sugeridos</source>
        <translation>Suggested</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P&amp;esquisar</source>
        <translation>S&amp;earch</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nome Fantasia</source>
        <translation>Trade Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This Supplier is inactive in the System. Check the Entity Register! </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>ATENÇÃO! O Fornecedor não possui homologação BRC vigente. Por favor verifique.</source>
        <translation>ATTENTION! The Supplier has no valid BRC certification. Please check.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>ATENÇÃO! O Tipo de Material %1 - %2 não está homologado para o fornecedor %3 - %4. Por favor verifique.</source>
        <translation>ATTENTION! The Material Type %1 - %2 is not approved for the supplier %3 - %4. Please check.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Selecione pelo menos um Fornecedor</source>
        <translation>Select at least one Supplier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Adicionando fornecedor(es). Por favor aguarde...</source>
        <translation>Adding supplier(s). Please wait...</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalheSolicitacao</name>
    <message>
        <location filename="../../../quotation/pickers/TF_CotacaoCompraDetalheSolicitacao.cpp" line="+63"/>
        <source>Adiciona Solicitação na Cotação de Compra</source>
        <translation>Add Request to the Purchase Quotation</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Detalhe Solicitação</source>
        <translation>Request &amp;Details</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Últimas &amp;Compras</source>
        <translation>Last &amp;Purchases</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+36"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location line="-25"/>
        <source> Família / Grupo </source>
        <translation> Family / Group </translation>
    </message>
    <message>
        <location line="+6"/>
        <source> Solicitações de Compra Pendentes </source>
        <translation> Pending Purchase Requests </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Solicitação</source>
        <translation>Request</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nome Material</source>
        <translation>Material Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aplicação Direta</source>
        <translation>Direct Use</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prioridade</source>
        <translation>Priority</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marca</source>
        <translation>Brand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Funcionário</source>
        <translation>Employee</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nome Funcionário</source>
        <translation>Employee Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uso Interno</source>
        <translation>Internal Use</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>ATENÇÃO! Não é permitido inserir um item rastreado pois existe(m) fornecedor(es) com homologação BRC não vigente . Por favor verifique.</source>
        <translation>ATTENTION! A tracked item may not be inserted because there are suppliers whose BRC certification is not valid. Please check.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>ATENÇÃO! O Tipo de Material %1 - %2 não está homologado para o fornecedor %3 - %4. Por favor verifique.</source>
        <translation>ATTENTION! The Material Type %1 - %2 is not approved for the supplier %3 - %4. Please check.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Selecione pelo menos uma Solicitação</source>
        <translation>Select at least one Request</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Adicionando material(is). Por favor aguarde...</source>
        <translation>Adding material(s). Please wait...</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>O processo de compra ainda não foi gravado.</source>
        <translation>The purchase process has not been saved yet.</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Não é possivel adicionar todos os fornecedores com contrato automaticamente, pois ultrapassa o limite máximo de 5 fornecedores na cotação. Por favor, adicione manualmente!</source>
        <translation>Not all suppliers with a contract can be added automatically, as that exceeds the maximum of 5 suppliers in the quotation. Please add them manually!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Existe fornecedor com contrato para esse material. Será incluso automaticamente.</source>
        <translation>There is a supplier with a contract for this material. It will be added automatically.</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalheVencedores</name>
    <message>
        <location filename="../../../quotation/dialogs/TF_CotacaoCompraDetalheVencedores.cpp" line="+30"/>
        <source>Vencedores</source>
        <translation>Winners</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vencedor</source>
        <translation>Winner</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalheVencedoresJustificativa</name>
    <message>
        <location filename="../../../quotation/dialogs/TF_CotacaoCompraDetalheVencedoresJustificativa.cpp" line="+46"/>
        <source>Justificativa</source>
        <translation>Justification</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Digite a justificativa por adicionar/remover vencedores na proposta de compra</source>
        <translation>Enter the justification for adding/removing winners in the purchase proposal</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Digite a justificativa por informar quantidade maior que a solicitada</source>
        <translation>Enter the justification for giving a quantity greater than the requested one</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>É necessário informar a justificativa por adicionar/remover vencedores no Processo de Compra!</source>
        <translation>The justification for adding/removing winners in the Purchase Process must be given!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>É necessário informar a justificativa por informar quantidade maior que a solicitada!</source>
        <translation>The justification for giving a quantity greater than the requested one must be given!</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraEnviarOrdemCompra</name>
    <message>
        <location filename="../../../quotation/dispatch/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="+86"/>
        <source>Enviar Orden(s) de Compra</source>
        <translation>Send Purchase Order(s)</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Formato Envio</source>
        <translation>Sending Format</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enviar</source>
        <translation>Send</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Remetente</source>
        <translation>Sender</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>&amp;Enviar</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <source>Se&amp;lecionar Todos</source>
        <translation>Se&amp;lect all</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>É necessário informar o(s) fornecedor(es) que deseja enviar a ordem de compra !</source>
        <translation>The supplier(s) to send the purchase order to must be given !</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Deseja enviar o E-Mail para todos os fornecedores selecionados ?</source>
        <translation>Do you want to send the E-Mail to all selected suppliers ?</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra, aba Compras nos Parâmetros Materiais. Por favor verifique.</source>
        <translation>ATTENTION! The Auto Text of the Purchase Order group, Purchasing tab, in the Materials Parameters was not given. Please check.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ATENÇÃO: Não existe dados para o Envio do email. Por favor verifique os parâmetros no Cadastro de Empresa.</source>
        <translation>ATTENTION: There is no data for Sending the email. Please check the parameters in the Company Register.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>ATENÇÃO! O Remetente não foi informado no cadastro de Processo notificação. Por favor verifique.</source>
        <translation>ATTENTION! The Sender was not given in the Notification Process register. Please check.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra nos Parâmetros Materiais. Por favor verifique.</source>
        <translation>ATTENTION! The Auto Text of the Purchase Order group in the Materials Parameters was not given. Please check.</translation>
    </message>
    <message>
        <location line="+75"/>
        <location line="+6"/>
        <source>ATENÇÃO: Erro ao gerar a notificação de email. Por favor tente novamente.</source>
        <translation>ATTENTION: Error generating the email notification. Please try again.</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraHistorico</name>
    <message>
        <location filename="../../../quotation/history/TF_CotacaoCompraHistorico.cpp" line="+15"/>
        <source>Histórico de Alterações Efetuadas</source>
        <translation>History of Changes Made</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor Anterior</source>
        <translation>Previous Value</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor Novo</source>
        <translation>New Value</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraObservacao</name>
    <message>
        <location filename="../../../quotation/history/TF_CotacaoCompraObservacao.cpp" line="+38"/>
        <source>Observações e Histórico</source>
        <translation>Notes and History</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imprime relatório de conferência</source>
        <translation>Prints a checking report</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Histórico Alterações Materiais</source>
        <translation>Material Change &amp;History</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor Anterior</source>
        <translation>Previous Value</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor Novo</source>
        <translation>New Value</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Observações</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Observações &amp;Proposta</source>
        <translation>Pr&amp;oposal Notes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Observações &amp;Fornecedor</source>
        <translation>&amp;Supplier Notes</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Observações e Histórico - </source>
        <translation>Notes and History - </translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraUltimasCompras</name>
    <message>
        <location filename="../../../quotation/history/TF_CotacaoCompraUltimasCompras.cpp" line="+51"/>
        <source>Detalhes</source>
        <translation>Details</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Qtde Solicitada</source>
        <translation>Requested Qty</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Últimas Compras</source>
        <translation>Last Purchases</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nota Entrada</source>
        <translation>Receipt Invoice</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+11"/>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+11"/>
        <location line="+9"/>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Estoque</source>
        <translation>Stock</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Código Empresa</source>
        <translation>Company Code</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Quantidades Ajustadas</source>
        <translation>Adjusted Quantities</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Participante</source>
        <translation>Participant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qtde Ajustada</source>
        <translation>Adjusted Qty</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Justiticativa</source>
        <translation>Justification</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Alterar Remessa</source>
        <translation>Change Shipment</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid2</name>
    <message>
        <location filename="../../../framework/records/TF_DetailGrid2.cpp" line="+16"/>
        <location line="+6"/>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Grava e insere um novo registro</source>
        <translation>Saves and inserts a new record</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Grava e fecha a tela</source>
        <translation>Saves and closes the screen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid5</name>
    <message>
        <location filename="../../../framework/records/TF_DetailGrid5.cpp" line="+20"/>
        <location line="+6"/>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Grava e insere um novo registro</source>
        <translation>Saves and inserts a new record</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Grava e fecha a tela</source>
        <translation>Saves and closes the screen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deseja excluir registro?</source>
        <translation>Do you delete record?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Data changed. Do you save the record?</translation>
    </message>
</context>
<context>
    <name>TF_Detalhe_Solicitacao_Compra2_Novo</name>
    <message>
        <location filename="../../../requests/view/RegrasSolicitacao.cpp" line="+22"/>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../../requests/view/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="+203"/>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <location filename="../../../requests/view/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="-184"/>
        <source>Detalhe Solicitação de Compra</source>
        <translation>Purchase Request Detail</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anexos</source>
        <translation>Attachments</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+159"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="-154"/>
        <source>Solicitação</source>
        <translation>Request</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Tipo Solicitação</source>
        <translation>Request Type</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+78"/>
        <source>Estoque</source>
        <translation>Stock</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>Aplicação Direta</source>
        <translation>Direct Use</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Familia</source>
        <translation>Family</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Marca</source>
        <translation>Brand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Qtde</source>
        <translation>Qty</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Prev. Entrega</source>
        <translation>Exp. Delivery</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Solicitante</source>
        <translation>Requester</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ordem Serviço</source>
        <translation>Service Order</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Prioridade Compra?</source>
        <translation>Purchase Priority?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Observação</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Uso Interno</source>
        <translation>Internal Use</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Atual</source>
        <translation>Current</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mínimo</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Máximo</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consumo</source>
        <translation>Consumption</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mês atual</source>
        <translation>Current month</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mês anterior</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consumo Médio</source>
        <translation>Average Consumption</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pendências</source>
        <translation>Pending Items</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Solicitações Pendentes</source>
        <translation>Pending Requests</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ordens Pendentes</source>
        <translation>Pending Orders</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preço da última compra</source>
        <translation>Last purchase price</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Classificação Consumo</source>
        <translation>Consumption Class</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Objeto Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nome Arquivo</source>
        <translation>File Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Envia p/ Fornecedor</source>
        <translation>Send to Supplier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Adiciona Anexo</source>
        <translation>Add Attachment</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exclui Anexo</source>
        <translation>Delete Attachment</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visualizar Anexo</source>
        <translation>View Attachment</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Visualiza Anexo</source>
        <translation>Views the attachment</translation>
    </message>
    <message>
        <location line="+172"/>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>Could not write the file %1: %2</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid2</name>
    <message>
        <location filename="../../../framework/browse/TF_EntryGrid2.cpp" line="+74"/>
        <location line="+12"/>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Cria um novo registro</source>
        <translation>Creates a new record</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+11"/>
        <location line="+43"/>
        <source>&amp;Altera</source>
        <translation>&amp;Change</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Altera o registro corrente</source>
        <translation>Changes the current record</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Exclui o registro corrente</source>
        <translation>Deletes the current record</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Filtra os dados</source>
        <translation>Filters the data</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Imprime relatório de conferência</source>
        <translation>Prints a checking report</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Permissões</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>&amp;Visualiza</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location line="+160"/>
        <source>Listagem </source>
        <translation>Listing </translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid5</name>
    <message>
        <location filename="../../../framework/browse/TF_EntryGrid5.cpp" line="+81"/>
        <location line="+15"/>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Cria um novo registro</source>
        <translation>Creates a new record</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+14"/>
        <source>&amp;Altera</source>
        <translation>&amp;Change</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Altera o registro corrente</source>
        <translation>Changes the current record</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Exclui o registro corrente</source>
        <translation>Deletes the current record</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Localiza</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Filtra os dados</source>
        <translation>Filters the data</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Imprime relatório de conferência</source>
        <translation>Prints a checking report</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Listagem </source>
        <translation>Listing </translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <location filename="../../../boundary/errors/TF_Erro.cpp" line="+101"/>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>A conexão com o banco de dados foi perdida. Verifique a rede e tente novamente; o que não foi gravado precisa ser informado outra vez.</source>
        <translation>The connection to the database was lost. Check the network and try again; whatever was not saved must be entered again.</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal</name>
    <message>
        <location filename="../../../framework/filters/TF_FiltroGlobal.cpp" line="+154"/>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Critério de Seleção</source>
        <translation>Selection criteria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classificação</source>
        <translation>Sorting</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+27"/>
        <source>Campos disponíveis</source>
        <translation>Available fields</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Critério</source>
        <translation>Criterion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Limpar</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Restaurar</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operadores</source>
        <translation>Operators</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Igual</source>
        <translation>Equal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diferente</source>
        <translation>Not equal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menor</source>
        <translation>Less</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maior</source>
        <translation>Greater</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menor ou Igual</source>
        <translation>Less or equal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maior ou Igual</source>
        <translation>Greater or equal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abre Parênteses</source>
        <translation>Open parenthesis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fecha Parênteses</source>
        <translation>Close parenthesis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E</source>
        <translation>AND</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OU</source>
        <translation>OR</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+195"/>
        <source>Iniciado por</source>
        <translation>Beginning with</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+195"/>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+195"/>
        <source>Finalizado por</source>
        <translation>Ending with</translation>
    </message>
    <message>
        <location line="-194"/>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Classificar por</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Adiciona &gt;&gt;</source>
        <translation>&amp;Add &gt;&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;&lt; &amp;Remove</source>
        <translation>&lt;&lt; &amp;Remove</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrescente</source>
        <translation>Descending</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>Erro no filtro!<byte value="xd"/>Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.<byte value="xd"/></source>
        <translation>Filter error!<byte value="xd"/>Check the SELECTION CRITERIA for errors.<byte value="xd"/></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Data Inválida!
<byte value="xd"/>Estilo válido : DD/MM/AAAA</source>
        <translation>Invalid date!
<byte value="xd"/>Valid style : DD/MM/YYYY</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Valor igual a</source>
        <translation>Value equal to</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diferente de</source>
        <translation>Not equal to</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menor que</source>
        <translation>Less than</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maior que</source>
        <translation>Greater than</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menor ou igual a</source>
        <translation>Less than or equal to</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maior ou igual a</source>
        <translation>Greater than or equal to</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+33"/>
        <source>Selecione um campo disponível!</source>
        <translation>Select an available field!</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Nenhum campo foi selecionado !</source>
        <translation>No field was selected!</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Valor Inicial</source>
        <translation>Initial value</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Valor Final</source>
        <translation>Final value</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal2</name>
    <message>
        <location filename="../../../framework/filters/TF_FiltroGlobal2.cpp" line="+185"/>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Critério de Seleção</source>
        <translation>Selection criteria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inserir critério</source>
        <translation>Insert criterion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excluir critério</source>
        <translation>Delete criterion</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Erro no Critério de Seleção!</source>
        <translation>Error in the selection criteria!</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Data Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</source>
        <translation>Invalid date!
<byte value="xd"/>Valid format : DD/MM/YYYY</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form</name>
    <message>
        <location filename="../../../framework/base/TF_Global_Form.cpp" line="+10"/>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a Title&gt;</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <location line="+9"/>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a Title&gt;</translation>
    </message>
</context>
<context>
    <name>TF_GraficoComparativo</name>
    <message>
        <location filename="../../../quotation/comparison/TF_GraficoComparativo.cpp" line="+49"/>
        <location line="+118"/>
        <source>Valor Ideal</source>
        <translation>Ideal Price</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Gráfico Comparativo</source>
        <translation>Comparison Chart</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+3"/>
        <source>Total Convertido</source>
        <translation>Converted Total</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Totais dos participantes no processo</source>
        <translation>Participant totals in the process</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Participante %1</source>
        <translation>Participant %1</translation>
    </message>
</context>
<context>
    <name>TF_Historico_Consumo_Compras</name>
    <message>
        <location filename="../../../requests/history/TF_Historico_Consumo_Compras.cpp" line="+38"/>
        <source>Consulta e Impressão de Solicitações de Compra</source>
        <translation>Purchase Request Query and Printing</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Visualiza</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+9"/>
        <source>a</source>
        <translation>to</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+35"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Solicitações</source>
        <translation>Requests</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+16"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Pesquisar</source>
        <translation>Search</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Ano Sol.</source>
        <translation>Req. Year</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nº Sol.</source>
        <translation>Req. No.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Selecionar tudo ...</source>
        <translation>Select all ...</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Data Inicial ou Data Final não pode ser nula !</source>
        <translation>Start Date or End Date cannot be empty !</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Data Inicial não pode ser maior que Data Final !</source>
        <translation>Start Date cannot be later than End Date !</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>É necessário selecionar as solicitações !</source>
        <translation>The requests must be selected !</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Não Houve Compras no Período de </source>
        <translation>There Were No Purchases in the Period from </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> à </source>
        <translation> to </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>TF_IdentificacaoCreditoPagar</name>
    <message>
        <location filename="../../../quotation/conditions/TF_IdentificacaoCreditoPagar.cpp" line="+18"/>
        <source>Identificação Crédito Fornecedor</source>
        <translation>Supplier Credit Identification</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pendente</source>
        <translation>Pending</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Identificação</source>
        <translation>Identification</translation>
    </message>
</context>
<context>
    <name>TF_IdentificacaoCreditoPagarDetalhe</name>
    <message>
        <location filename="../../../quotation/conditions/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="+33"/>
        <source>Detalhes Crédito Fornecedor</source>
        <translation>Supplier Credit Details</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tipo Baixa</source>
        <translation>Settlement Type</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Valor Pendente</source>
        <translation>Pending Amount</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+32"/>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Número Título</source>
        <translation>Bill Number</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Código Barras</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Baixar</source>
        <translation>&amp;Settle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baixar(&amp;Detalhes)</source>
        <translation>Settle(&amp;Details)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Critério</source>
        <translation>&amp;Criteria</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Títulos</source>
        <translation>Bills</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Título</source>
        <translation>Bill</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bruto</source>
        <translation>Gross</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acréscimos</source>
        <translation>Surcharges</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descontos</source>
        <translation>Discounts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Líquido</source>
        <translation>Net</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Modifica</source>
        <translation>Modify</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>ATENÇÃO: O Total líquido dos títulos, ultrapassa o valor do crédito !</source>
        <translation>ATTENTION: The net total of the bills exceeds the credit amount !</translation>
    </message>
</context>
<context>
    <name>TF_Loading</name>
    <message>
        <location filename="../../../framework/base/TF_Loading.cpp" line="+12"/>
        <source>por favor aguarde</source>
        <translation>please wait</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Por favor aguarde. Processanando as informações...</source>
        <translation>Please wait. Processing the information...</translation>
    </message>
</context>
<context>
    <name>TF_Notify</name>
    <message>
        <location filename="../../../framework/notify/TF_Notify.cpp" line="+188"/>
        <source>Notificação</source>
        <translation>Notification</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Enviar</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enviar Notificação</source>
        <translation>Send Notification</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Remetente</source>
        <translation>Sender</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Assunto</source>
        <translation>Subject</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Selecionar o Assunto</source>
        <translation>Select the Subject</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Destinatários</source>
        <translation>Recipients</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>e-mail</source>
        <translation>e-mail</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desmarcar Todos</source>
        <translation>Unselect All</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Anexo</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Anexar Arquivo</source>
        <translation>Attach File</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remover Anexo</source>
        <translation>Remove Attachment</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tamanho</source>
        <translation>Size</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>ATENÇÃO: O Arquivo &quot; %1&quot; já foi anexado. Por favor verifique.</source>
        <translation>ATTENTION: The File &quot; %1&quot; has already been attached. Please check.</translation>
    </message>
    <message>
        <location line="+188"/>
        <source>Erro ao gerar Notificação. Erro: </source>
        <translation>Error generating the Notification. Error: </translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Erro ao gerar Anexo Notificação. Erro: </source>
        <translation>Error generating the Notification Attachment. Error: </translation>
    </message>
    <message>
        <location line="+124"/>
        <source>É Necessário Informar uma Mensagem para a Entidade: %1 - %2!</source>
        <translation>A Message Must Be Given for the Entity: %1 - %2!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>É Necessário Informar o Remetente para a Entidade: %1 - %2!</source>
        <translation>The Sender Must Be Given for the Entity: %1 - %2!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>É Necessário Informar o Assunto para a Entidade: %1 - %2!</source>
        <translation>The Subject Must Be Given for the Entity: %1 - %2!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>É Necessário informar o Email para a Entidade: %1 - %2!</source>
        <translation>The Email Must Be Given for the Entity: %1 - %2!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Email Inválido para a Entidade: %1 - %2!</source>
        <translation>Invalid Email for the Entity: %1 - %2!</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Deseja Enviar as Notificações?</source>
        <translation>Do you want to Send the Notifications?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique.</source>
        <translation>ATTENTION! There are no selected recipients. Please check.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Notificações Geradas com Sucesso!</source>
        <translation>Notifications Generated Successfully!</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Erro: </source>
        <translation>Error: </translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <location filename="../../../framework/lookups/TF_PesquisaGlobal.cpp" line="+68"/>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modo de Pesquisa:</source>
        <translation>Search mode:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Conteúdo</source>
        <translation>Content</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Searches the whole content of the field</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Iniciado por</source>
        <translation>Beginning with</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Searches the beginning of the field</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finalizado por</source>
        <translation>Ending with</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Searches the end of the field</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>Erro no filtro!</source>
        <translation>Filter error!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <location filename="../../../framework/lookups/TF_PesquisaGlobal2.cpp" line="+43"/>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mi&amp;núsculas</source>
        <translation>Lo&amp;wer case</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Identical</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Iniciado</source>
        <translation>Beginning</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finalizado</source>
        <translation>Ending</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <location filename="../../../framework/lookups/TF_PesquisaGlobal5.cpp" line="+35"/>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mi&amp;núsculas</source>
        <translation>Lo&amp;wer case</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Identical</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Iniciado</source>
        <translation>Beginning</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finalizado</source>
        <translation>Ending</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <location filename="../../../framework/lookups/TF_PesquisaGlobal5Report.cpp" line="+53"/>
        <source>Selecionar Todos</source>
        <translation>Select all</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desmarcar Todos</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inverter Seleção</source>
        <translation>Invert selection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
</context>
<context>
    <name>TF_Preview</name>
    <message>
        <location filename="../../../framework/printing/TF_Preview.cpp" line="+127"/>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Primeira página</source>
        <translation>First page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Página anterior</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Próxima página</source>
        <translation>Next page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Última página</source>
        <translation>Last page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ir para a página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paginação</source>
        <translation>Page</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+8"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Largura da Página</source>
        <translation>Page Width</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Página Inteira</source>
        <translation>Whole Page</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tamanho Normal</source>
        <translation>Normal Size</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Imprime</source>
        <translation>Print</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ir para página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>TF_Print_Form</name>
    <message>
        <location filename="../../../framework/printing/TF_Print_Form.cpp" line="+27"/>
        <source>Relatorio</source>
        <translation>Report</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Visualiza</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exibe o relatório no vídeo</source>
        <translation>Shows the report on screen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imprime o relatório</source>
        <translation>Prints the report</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fecha a tela</source>
        <translation>Closes the screen</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../../../framework/accounting/TF_ProcessarContabilizacaoInconsistencia.cpp" line="+104"/>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>TF_Rel_Historico_Consumo_Compras</name>
    <message>
        <location filename="../../../requests/history/TF_Rel_Historico_Consumo_Compras.cpp" line="+24"/>
        <location line="+1"/>
        <source>Solicitação de Compras</source>
        <translation>Purchase Request</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Solicitação:</source>
        <translation>Request:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data de Necessidade:</source>
        <translation>Need Date:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quantidade:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Solicitante:</source>
        <translation>Requester:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Material:</source>
        <translation>Material:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Família:</source>
        <translation>Family:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Grupo:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ICMS Entrada:</source>
        <translation>Input ICMS:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPI Entrada:</source>
        <translation>Input IPI:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ICMS Saída:</source>
        <translation>Output ICMS:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPI Saída:</source>
        <translation>Output IPI:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Observação:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Consumo nos últimos 6 meses</source>
        <translation>Consumption in the last 6 months</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Média de Consumo:</source>
        <translation>Average Consumption:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Est. Mínimo:</source>
        <translation>Min. Stock:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Qtd Estoque:</source>
        <translation>Stock Qty:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lead Time:</source>
        <translation>Lead Time:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>3 Últimas Compras</source>
        <translation>Last 3 Purchases</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+22"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>CNPJ / CPF</source>
        <translation>CNPJ / CPF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prev. Ent.</source>
        <translation>Exp. Deliv.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qtd. Req.</source>
        <translation>Req. Qty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Contato:</source>
        <translation>Contact:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Telefone:</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ordem Compra:</source>
        <translation>Purchase Order:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>4 Últimas Solicitações</source>
        <translation>Last 4 Requests</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Qtde Solicitada</source>
        <translation>Requested Qty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default</name>
    <message>
        <location filename="../../../framework/printing/TF_Relatorio_Default.cpp" line="+20"/>
        <source>Título do Relatório</source>
        <translation>Report Title</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>MORVA - Sistemas Corporativos</source>
        <translation>MORVA - Sistemas Corporativos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form</name>
    <message>
        <location filename="../../../framework/base/TF_Single_Form.cpp" line="+56"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerra la pantalla</source>
        <translation>Closes the screen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Salir</source>
        <translation>E&amp;xit</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <location line="+18"/>
        <location line="+2"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>TF_Solicitacao_Compra2_Novo</name>
    <message>
        <location filename="../../../requests/view/TF_Solicitacao_Compra2_Novo.cpp" line="+34"/>
        <source>Solicitação de Compra</source>
        <translation>Purchase Request</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ano</source>
        <translation>Year</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qtde</source>
        <translation>Qty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aprovado</source>
        <translation>Approved</translation>
    </message>
</context>
<context>
    <name>TFilter</name>
    <message>
        <location filename="../../../framework/filters/TFilter.cpp" line="+14"/>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>TipoFrete</name>
    <message>
        <location filename="../../../quotation/records/QuotationRecords.cpp" line="+43"/>
        <source>Emitente</source>
        <translation>Issuer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destinatário</source>
        <translation>Recipient</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A Retirar</source>
        <translation>Pick-up</translation>
    </message>
</context>
<context>
    <name>Viewer</name>
    <message>
        <location filename="../../report/Viewer.cpp" line="+108"/>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>morva::quotation::envio</name>
    <message>
        <location filename="../../../quotation/dispatch/RegrasEnvio.cpp" line="+29"/>
        <location line="+4"/>
        <source>Arquivo: </source>
        <translation>File: </translation>
    </message>
    <message>
        <location line="-4"/>
        <source> Processo: </source>
        <translation> Process: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Solicitação: </source>
        <translation> Request: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ATENÇÃO: Cada arquivo anexado deverá ter no máximo </source>
        <translation>ATTENTION: Each attached file must be at most </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> Mb.</source>
        <translation> Mb.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Os Arquivos abaixo não serão anexados.</source>
        <translation>The Files below will not be attached.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Total USD:</source>
        <translation>Total USD:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total GS:</source>
        <translation>Total GS:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Conta Contábil:</source>
        <translation>Ledger Account:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Empenho:</source>
        <translation>Commitment:</translation>
    </message>
</context>
<context>
    <name>morva::ui::CommandGuard</name>
    <message>
        <location filename="../../ui/CommandGuard.cpp" line="+34"/>
        <source>Falha desconhecida.</source>
        <translation>Unknown failure.</translation>
    </message>
</context>
<context>
    <name>morva::ui::DialogService</name>
    <message>
        <location filename="../../ui/DialogService.cpp" line="+26"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>morva::ui::GridAdapter</name>
    <message>
        <location filename="../../ui/grid/GridAdapter.cpp" line="+132"/>
        <source>&apos;%1&apos; não é um valor válido.</source>
        <translation>&apos;%1&apos; is not a valid value.</translation>
    </message>
</context>
</TS>
