<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>Module</name>
    <message>
        <location filename="../../../boundary/entry/Module.cpp" line="+74"/>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server date/time is very different from the local computer's.</translation>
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
    <name>SituacaoCompra</name>
    <message>
        <location line="-136"/>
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
    <name>TF_CotacaoCompra</name>
    <message>
        <location filename="../../../quotation/browser/TF_CotacaoCompra.cpp" line="+19"/>
        <source>Compra de Suprimentos</source>
        <translation>Supplies Purchasing</translation>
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
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../../../boundary/errors/TF_ProcessarContabilizacaoInconsistencia.cpp" line="+84"/>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <location line="+4"/>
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
        <translation>'%1' is not a valid value.</translation>
    </message>
</context>
</TS>
