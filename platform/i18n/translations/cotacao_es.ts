<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>Module</name>
    <message>
        <location filename="../../../boundary/entry/Module.cpp" line="+74"/>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del equipo local.</translation>
    </message>
</context>
<context>
    <name>PrazoEntrega</name>
    <message>
        <location filename="../../../quotation/records/QuotationRecords.cpp" line="+145"/>
        <source>dias a contar da Data Emissão da O.C.</source>
        <translation>días a partir de la Fecha de Emisión de la O.C.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>dias a contar da Data Aprovação da O.C.</source>
        <translation>días a partir de la Fecha de Aprobación de la O.C.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>dias a contar da Data Envio da O.C.</source>
        <translation>días a partir de la Fecha de Envío de la O.C.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dias</source>
        <translation>días</translation>
    </message>
</context>
<context>
    <name>SituacaoCompra</name>
    <message>
        <location line="-136"/>
        <location line="+31"/>
        <source>Pendente</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+31"/>
        <source>Liberado Aprovação</source>
        <translation>Liberado para Aprobación</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+31"/>
        <source>Aprovado</source>
        <translation>Aprobado</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+31"/>
        <source>Reprovado</source>
        <translation>Rechazado</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+31"/>
        <source>Aguardando Recebimento</source>
        <translation>Esperando Recepción</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Recebimento em Atraso</source>
        <translation>Recepción Atrasada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recebimento Parcial</source>
        <translation>Recepción Parcial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recebimento Integral</source>
        <translation>Recepción Total</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+29"/>
        <source>Baixadas</source>
        <translation>Cerradas</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Recebidas</source>
        <translation>Recibidas</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompra</name>
    <message>
        <location filename="../../../quotation/browser/TF_CotacaoCompra.cpp" line="+19"/>
        <source>Compra de Suprimentos</source>
        <translation>Compra de Suministros</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <location filename="../../../boundary/errors/TF_Erro.cpp" line="+103"/>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form</name>
    <message>
        <location filename="../../../framework/base/TF_Global_Form.cpp" line="+12"/>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un Título&gt;</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <location line="+9"/>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un Título&gt;</translation>
    </message>
</context>
<context>
    <name>TF_Loading</name>
    <message>
        <location filename="../../../framework/base/TF_Loading.cpp" line="+12"/>
        <source>por favor aguarde</source>
        <translation>por favor espere</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Por favor aguarde. Processanando as informações...</source>
        <translation>Por favor espere. Procesando la información...</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../../../boundary/errors/TF_ProcessarContabilizacaoInconsistencia.cpp" line="+84"/>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form</name>
    <message>
        <location filename="../../../framework/base/TF_Single_Form.cpp" line="+56"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerra la pantalla</source>
        <translation>Cierra la pantalla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Salir</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <location line="+18"/>
        <location line="+2"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>TipoFrete</name>
    <message>
        <location filename="../../../quotation/records/QuotationRecords.cpp" line="+43"/>
        <source>Emitente</source>
        <translation>Emisor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destinatário</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A Retirar</source>
        <translation>A Retirar</translation>
    </message>
</context>
<context>
    <name>morva::ui::CommandGuard</name>
    <message>
        <location filename="../../ui/CommandGuard.cpp" line="+34"/>
        <source>Falha desconhecida.</source>
        <translation>Falla desconocida.</translation>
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
        <translation>Advertencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
</context>
<context>
    <name>morva::ui::GridAdapter</name>
    <message>
        <location filename="../../ui/grid/GridAdapter.cpp" line="+134"/>
        <source>&apos;%1&apos; não é um valor válido.</source>
        <translation>'%1' no es un valor válido.</translation>
    </message>
</context>
</TS>
