<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>InconsistenciaReport</name>
    <message>
        <location filename="../../../boundary/errors/InconsistenciaReport.cpp" line="+37"/>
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
        <location filename="../../../boundary/entry/Module.cpp" line="+74"/>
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
    <name>Report</name>
    <message>
        <location filename="../../report/Document.cpp" line="+23"/>
        <source>%1 de %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <location line="+87"/>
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
        <location filename="../../report/Report.cpp" line="+150"/>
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
        <location line="+384"/>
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
    <name>TF_Consult_Form5</name>
    <message>
        <location filename="../../../framework/printing/TF_Consult_Form5.cpp" line="+22"/>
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
        <location filename="../../../quotation/browser/TF_CotacaoCompra.cpp" line="+112"/>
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
        <location line="+218"/>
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
        <location line="+271"/>
        <source>Erro ao comunicar com o servidor referente ao Processo WEB!</source>
        <translation>Error communicating with the server of the WEB Process!</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalhe</name>
    <message>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+150"/>
        <source>Detalhes Compra de Suprimentos</source>
        <translation>Supply Purchase Details</translation>
    </message>
    <message>
        <location line="+77"/>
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
        <location line="+2"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalheCarga.cpp" line="+621"/>
        <source>&amp;Obter Vencedor</source>
        <translation>&amp;Determine Winner</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalheCarga.cpp" line="-13"/>
        <source>&amp;Fechar Compra</source>
        <translation>&amp;Close Purchase</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Processo Compra</source>
        <translation>Purchase Process</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Data Abertura</source>
        <translation>Opening Date</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ordem Compra</source>
        <translation>Purchase Order</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+149"/>
        <source>Local Entrega</source>
        <translation>Delivery Place</translation>
    </message>
    <message>
        <location line="-136"/>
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
        <location line="+23"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Qtde</source>
        <translation>Qty</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Prazo Entrega</source>
        <translation>Lead Time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Validade</source>
        <translation>Valid Until</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prazo Pagamento</source>
        <translation>Payment Terms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frete por Conta</source>
        <translation>Freight Paid By</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor Frete</source>
        <translation>Freight Amount</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Observações</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+212"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location line="-211"/>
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
        <location line="+36"/>
        <location line="+765"/>
        <source>Valor Ideal</source>
        <translation>Ideal Price</translation>
    </message>
    <message>
        <location line="-656"/>
        <source>Excluir Participante</source>
        <translation>Remove Participant</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Disp.</source>
        <translation>Avail.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unitário</source>
        <translation>Unit Price</translation>
    </message>
    <message>
        <location line="+1"/>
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
        <location line="+3"/>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Acresc</source>
        <translation>Surch.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desc</source>
        <translation>Disc.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Marca</source>
        <translation>Brand</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Cadastrar Condições de Pagamento</source>
        <translation>Register Payment Conditions</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Alterar Observações</source>
        <translation>Change Notes</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Anexo</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Enviar Proposta</source>
        <translation>Send Proposal</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Existem Créditos...</source>
        <translation>Credits exist...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Alterar Vencedor</source>
        <translation>Change Winner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alterar o vencedor</source>
        <translation>Change the winner</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Adicionar Vencedor</source>
        <translation>Add Winner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adicionar/Remover Vencedor</source>
        <translation>Add/Remove Winner</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Encerrar Cotação</source>
        <translation>Close Quotation</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>A Data de Validade deve ser maior ou igual a data atual! </source>
        <translation>The validity date must be today or later! </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Não é possível alterar os dados, a cotação está encerrada!</source>
        <translation>The data cannot be changed, the quotation is closed!</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <location line="+228"/>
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
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalheCarga.cpp" line="-514"/>
        <location line="+453"/>
        <source>Carregando dados. Por favor aguarde...</source>
        <translation>Loading data. Please wait...</translation>
    </message>
    <message>
        <location line="-380"/>
        <source>Impresso</source>
        <translation>Printed</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="-312"/>
        <source>Desfazer Encerramento Cotação</source>
        <translation>Reopen Quotation</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cotação encerrada</source>
        <translation>Quotation closed</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Fornecedor finalizou digitação</source>
        <translation>Supplier finished keying</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Liberado para digitação de preços</source>
        <translation>Released for price keying</translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalheCarga.cpp" line="+358"/>
        <source>1 material</source>
        <translation>1 material</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 materiais</source>
        <translation>%1 materials</translation>
    </message>
    <message>
        <location line="+65"/>
        <location line="+23"/>
        <source>Limpar Venced&amp;or</source>
        <translation>Clear Winn&amp;er</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>&amp;Reabrir Compra</source>
        <translation>&amp;Reopen Purchase</translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalheComandos.cpp" line="+143"/>
        <source>Deseja excluir a solicitação?</source>
        <translation>Remove the request?</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>O processo de compra ainda não foi gravado.</source>
        <translation>The purchase process has not been saved yet.</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Deseja excluir o participante %1 ?</source>
        <translation>Remove the participant %1 ?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excluindo participante. Por favor aguarde...</source>
        <translation>Removing participant. Please wait...</translation>
    </message>
    <message>
        <source>Validade encerrada</source>
        <translation>Validity ended</translation>
    </message>
    <message>
        <source>Vence hoje</source>
        <translation>Expires today</translation>
    </message>
    <message>
        <source>Vence amanhã</source>
        <translation>Expires tomorrow</translation>
    </message>
    <message>
        <source>Vence em %1 dias</source>
        <translation>Expires in %1 days</translation>
    </message>
    <message>
        <source>A validade da proposta terminou em %1 (há %2 %3).</source>
        <translation>The proposal&apos;s validity ended on %1 (%2 %3 ago).</translation>
    </message>
    <message>
        <source>dia</source>
        <translation>day</translation>
    </message>
    <message>
        <source>dias</source>
        <translation>days</translation>
    </message>
    <message>
        <source>A validade da proposta termina hoje (%1).</source>
        <translation>The proposal&apos;s validity ends today (%1).</translation>
    </message>
    <message>
        <source>A validade da proposta termina em %1 (em %2 %3).</source>
        <translation>The proposal&apos;s validity ends on %1 (in %2 %3).</translation>
    </message>
    <message>
        <source>Menor prazo de entrega: 1 dia</source>
        <translation>Shortest delivery time: 1 day</translation>
    </message>
    <message>
        <source>Menor prazo de entrega: %1 dias</source>
        <translation>Shortest delivery time: %1 days</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>Could not write the file %1.</translation>
    </message>
    <message>
        <source>Comparativo</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>Comparativo de Propostas</source>
        <translation>Proposal Comparison</translation>
    </message>
    <message>
        <source>Totais convertidos pelo índice da data de abertura</source>
        <translation>Totals converted at the opening date&apos;s index</translation>
    </message>
    <message>
        <source>Participante</source>
        <translation>Participant</translation>
    </message>
    <message>
        <source>Total Convertido</source>
        <translation>Converted Total</translation>
    </message>
    <message>
        <source>Desvio</source>
        <translation>Deviation</translation>
    </message>
    <message>
        <source>Vencedor</source>
        <translation>Winner</translation>
    </message>
    <message>
        <source>Exportar Comparativo</source>
        <translation>Export Comparison</translation>
    </message>
    <message>
        <source>Gráfico Comparativo</source>
        <translation>Comparison Chart</translation>
    </message>
    <message>
        <source>Planilha do Excel (*.xlsx)</source>
        <translation>Excel Spreadsheet (*.xlsx)</translation>
    </message>
    <message>
        <source>Comparativo exportado para %1.</source>
        <translation>Comparison exported to %1.</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid2</name>
    <message>
        <location filename="../../../framework/records/TF_DetailGrid2.cpp" line="+19"/>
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
        <location filename="../../../framework/records/TF_DetailGrid5.cpp" line="+22"/>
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
    <name>TF_EntryGrid2</name>
    <message>
        <location filename="../../../framework/browse/TF_EntryGrid2.cpp" line="+99"/>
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
        <location line="+66"/>
        <source>&amp;Altera</source>
        <translation>&amp;Change</translation>
    </message>
    <message>
        <location line="-76"/>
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
        <location line="+60"/>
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
        <location filename="../../../framework/browse/TF_EntryGrid5.cpp" line="+115"/>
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
        <location filename="../../../boundary/errors/TF_Erro.cpp" line="+103"/>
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
</context>
<context>
    <name>TF_FiltroGlobal</name>
    <message>
        <location filename="../../../framework/filters/TF_FiltroGlobal.cpp" line="+156"/>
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
        <location line="+191"/>
        <source>Iniciado por</source>
        <translation>Beginning with</translation>
    </message>
    <message>
        <location line="-190"/>
        <location line="+191"/>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <location line="-190"/>
        <location line="+191"/>
        <source>Finalizado por</source>
        <translation>Ending with</translation>
    </message>
    <message>
        <location line="-190"/>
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
        <location line="+121"/>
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
        <location filename="../../../framework/filters/TF_FiltroGlobal2.cpp" line="+189"/>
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
        <location line="+144"/>
        <source>Erro no Critério de Seleção!</source>
        <translation>Error in the selection criteria!</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Data Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</source>
        <translation>Invalid date!
<byte value="xd"/>Valid format : DD/MM/YYYY</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form</name>
    <message>
        <location filename="../../../framework/base/TF_Global_Form.cpp" line="+12"/>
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
        <location filename="../../../framework/notify/TF_Notify.cpp" line="+216"/>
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
        <location line="+69"/>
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
        <location line="+11"/>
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
        <location line="+17"/>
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
        <location line="+120"/>
        <source>ATENÇÃO: O Arquivo &quot; %1&quot; já foi anexado. Por favor verifique.</source>
        <translation>ATTENTION: The File &quot; %1&quot; has already been attached. Please check.</translation>
    </message>
    <message>
        <location line="+215"/>
        <location line="+37"/>
        <source>Erro ao gerar Notificação. Erro: </source>
        <translation>Error generating the Notification. Error: </translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Erro ao gerar Anexo Notificação. Erro: </source>
        <translation>Error generating the Notification Attachment. Error: </translation>
    </message>
    <message>
        <location line="+166"/>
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
        <location line="+39"/>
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
        <location filename="../../../framework/lookups/TF_PesquisaGlobal.cpp" line="+78"/>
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
        <location line="+104"/>
        <source>Erro no filtro!</source>
        <translation>Filter error!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <location filename="../../../framework/lookups/TF_PesquisaGlobal2.cpp" line="+57"/>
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
        <location filename="../../../framework/lookups/TF_PesquisaGlobal5.cpp" line="+49"/>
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
        <location filename="../../../framework/lookups/TF_PesquisaGlobal5Report.cpp" line="+52"/>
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
        <location filename="../../../framework/printing/TF_Print_Form.cpp" line="+26"/>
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
        <location filename="../../../boundary/errors/TF_ProcessarContabilizacaoInconsistencia.cpp" line="+110"/>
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
        <location line="+14"/>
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
    <name>TF_Relatorio_Default</name>
    <message>
        <location filename="../../../framework/printing/TF_Relatorio_Default.cpp" line="+21"/>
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
        <location filename="../../ui/grid/GridAdapter.cpp" line="+134"/>
        <source>&apos;%1&apos; não é um valor válido.</source>
        <translation>&apos;%1&apos; is not a valid value.</translation>
    </message>
</context>
<context>
    <name>TF_GraficoComparativo</name>
    <message>
        <source>Valor Ideal</source>
        <translation>Ideal Price</translation>
    </message>
    <message>
        <source>Gráfico Comparativo</source>
        <translation>Comparison Chart</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Total Convertido</source>
        <translation>Converted Total</translation>
    </message>
    <message>
        <source>Totais dos participantes no processo</source>
        <translation>Participant totals in the process</translation>
    </message>
    <message>
        <source>Participante %1</source>
        <translation>Participant %1</translation>
    </message>
</context>
</TS>
