<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>InconsistenciaReport</name>
    <message>
        <location filename="../../../boundary/errors/InconsistenciaReport.cpp" line="+37"/>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación Inconsistencias Contabilización</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <location line="+19"/>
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
    <message>
        <location line="+28"/>
        <source>Morva - Sistemas Corporativos - RB</source>
        <translation>Morva - Sistemas Corporativos - RB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
</context>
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
    <name>Report</name>
    <message>
        <location filename="../../report/Document.cpp" line="+23"/>
        <source>%1 de %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <location line="+87"/>
        <location line="+6"/>
        <location filename="../../report/XlsxExport.cpp" line="+109"/>
        <location line="+5"/>
        <location line="+71"/>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>No fue posible grabar el archivo %1.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+4"/>
        <source>Não foi possível iniciar a impressão.</source>
        <translation>No fue posible iniciar la impresión.</translation>
    </message>
    <message>
        <location filename="../../report/Report.cpp" line="+150"/>
        <source>O relatório já está sendo gerado.</source>
        <translation>El informe ya se está generando.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>As margens do relatório não deixam espaço na página.</source>
        <translation>Los márgenes del informe no dejan espacio en la página.</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+384"/>
        <source>O campo %1 não existe em %2.</source>
        <translation>El campo %1 no existe en %2.</translation>
    </message>
</context>
<context>
    <name>SituacaoCompra</name>
    <message>
        <location filename="../../../quotation/records/QuotationRecords.cpp" line="-136"/>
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
    <name>TDBEdit</name>
    <message>
        <location filename="../../../framework/records/DBControls.cpp" line="+35"/>
        <source>&quot;%1&quot; não é um valor válido para o campo %2.</source>
        <translation>&quot;%1&quot; no es un valor válido para el campo %2.</translation>
    </message>
</context>
<context>
    <name>TF_Consult_Form5</name>
    <message>
        <location filename="../../../framework/printing/TF_Consult_Form5.cpp" line="+22"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Mostrar detalles del ítem seleccionado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imprimir os dados da consulta</source>
        <translation>Imprimir los datos de la consulta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Gráfico</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exibir o gráfico da consulta</source>
        <translation>Mostrar el gráfico de la consulta</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompra</name>
    <message>
        <location filename="../../../quotation/browser/TF_CotacaoCompra.cpp" line="+112"/>
        <source>Compra de Suprimentos</source>
        <translation>Compra de Suministros</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+5"/>
        <source>&amp;Localiza</source>
        <translation>&amp;Localiza</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>En&amp;viar O.C.</source>
        <translation>En&amp;viar O.C.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enviar a(s) orden(s) de compra do processo selecionado</source>
        <translation>Enviar la(s) orden(es) de compra del proceso seleccionado</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Histórico Prorrogação</source>
        <translation>Historial de Prórrogas</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Enviar O.C.</source>
        <translation>Enviar O.C.</translation>
    </message>
    <message>
        <location line="+218"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+49"/>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Ano</source>
        <translation>Año</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mês</source>
        <translation>Mes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+27"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Redespacho</source>
        <translation>Redespacho</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Abertura</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cotações</source>
        <translation>Cotizaciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Local Entrega</source>
        <translation>Lugar Entrega</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Orden(s) Compra</source>
        <translation>Orden(es) Compra</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Histórico de Prorrogação do processo selecionado</source>
        <translation>Historial de prórrogas del proceso seleccionado</translation>
    </message>
    <message>
        <location line="+271"/>
        <source>Erro ao comunicar com o servidor referente ao Processo WEB!</source>
        <translation>¡Error al comunicarse con el servidor del Proceso WEB!</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalhe</name>
    <message>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+150"/>
        <source>Detalhes Compra de Suprimentos</source>
        <translation>Detalles Compra de Suministros</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Localiza</source>
        <translation>Localiza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Atualiza Tela</source>
        <translation>Actualiza Pantalla</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enviar Convites</source>
        <translation>Enviar Invitaciones</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalheCarga.cpp" line="+621"/>
        <source>&amp;Obter Vencedor</source>
        <translation>&amp;Obtener Ganador</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalheCarga.cpp" line="-13"/>
        <source>&amp;Fechar Compra</source>
        <translation>&amp;Cerrar Compra</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Processo Compra</source>
        <translation>Proceso Compra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Data Abertura</source>
        <translation>Fecha Apertura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ordem Compra</source>
        <translation>Orden Compra</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+149"/>
        <source>Local Entrega</source>
        <translation>Lugar Entrega</translation>
    </message>
    <message>
        <location line="-136"/>
        <source>Redespacho</source>
        <translation>Redespacho</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Incluir Solicitação</source>
        <translation>Incluir Solicitud</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excluir Solicitação</source>
        <translation>Excluir Solicitud</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Incluir Participante</source>
        <translation>Incluir Participante</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inicio dos Fornecedores</source>
        <translation>Inicio de los Proveedores</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Final dos Fornecedores</source>
        <translation>Final de los Proveedores</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Qtde</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Prazo Entrega</source>
        <translation>Plazo Entrega</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Validade</source>
        <translation>Validez</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prazo Pagamento</source>
        <translation>Plazo Pago</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frete por Conta</source>
        <translation>Flete por Cuenta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor Frete</source>
        <translation>Valor Flete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Observações</source>
        <translation>Observaciones</translation>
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
        <translation>Descuento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acréscimo</source>
        <translation>Recargo</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Formato Envio</source>
        <translation>Formato Envío</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+765"/>
        <source>Valor Ideal</source>
        <translation>Valor Ideal</translation>
    </message>
    <message>
        <location line="-656"/>
        <source>Excluir Participante</source>
        <translation>Excluir Participante</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Disp.</source>
        <translation>Disp.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unitário</source>
        <translation>Unitario</translation>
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
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Acresc</source>
        <translation>Recarg.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desc</source>
        <translation>Desc.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Cadastrar Condições de Pagamento</source>
        <translation>Registrar Condiciones de Pago</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Alterar Observações</source>
        <translation>Modificar Observaciones</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Anexo</source>
        <translation>Adjunto</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Enviar Proposta</source>
        <translation>Enviar Propuesta</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Existem Créditos...</source>
        <translation>Existen Créditos...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Alterar Vencedor</source>
        <translation>Modificar Ganador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alterar o vencedor</source>
        <translation>Modificar el ganador</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Adicionar Vencedor</source>
        <translation>Agregar Ganador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adicionar/Remover Vencedor</source>
        <translation>Agregar/Quitar Ganador</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Encerrar Cotação</source>
        <translation>Cerrar Cotización</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>A Data de Validade deve ser maior ou igual a data atual! </source>
        <translation>¡La Fecha de Validez debe ser mayor o igual a la fecha actual! </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Não é possível alterar os dados, a cotação está encerrada!</source>
        <translation>¡No es posible modificar los datos, la cotización está cerrada!</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Nenhum</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <location line="+228"/>
        <source>Código: </source>
        <translation>Código: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Descrição: </source>
        <translation>Descripción: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Solicitante: </source>
        <translation>Solicitante: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Marca Solicitada: </source>
        <translation>Marca Solicitada: </translation>
    </message>
    <message>
        <location line="+14"/>
        <source> menor que o ideal</source>
        <translation> menor que el ideal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> maior que o ideal</source>
        <translation> mayor que el ideal</translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalheCarga.cpp" line="-514"/>
        <location line="+453"/>
        <source>Carregando dados. Por favor aguarde...</source>
        <translation>Cargando datos. Por favor espere...</translation>
    </message>
    <message>
        <location line="-380"/>
        <source>Impresso</source>
        <translation>Impreso</translation>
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
        <translation>Deshacer Cierre Cotización</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cotação encerrada</source>
        <translation>Cotización cerrada</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Fornecedor finalizou digitação</source>
        <translation>Proveedor finalizó la digitación</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Liberado para digitação de preços</source>
        <translation>Liberado para digitación de precios</translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalheCarga.cpp" line="+358"/>
        <source>1 material</source>
        <translation>1 material</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 materiais</source>
        <translation>%1 materiales</translation>
    </message>
    <message>
        <location line="+65"/>
        <location line="+23"/>
        <source>Limpar Venced&amp;or</source>
        <translation>Limpiar Ganad&amp;or</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>&amp;Reabrir Compra</source>
        <translation>&amp;Reabrir Compra</translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalheComandos.cpp" line="+143"/>
        <source>Deseja excluir a solicitação?</source>
        <translation>¿Desea excluir la solicitud?</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>O processo de compra ainda não foi gravado.</source>
        <translation>El proceso de compra aún no fue grabado.</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Deseja excluir o participante %1 ?</source>
        <translation>¿Desea excluir al participante %1 ?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excluindo participante. Por favor aguarde...</source>
        <translation>Excluyendo participante. Por favor espere...</translation>
    </message>
    <message>
        <source>Validade encerrada</source>
        <translation>Validez vencida</translation>
    </message>
    <message>
        <source>Vence hoje</source>
        <translation>Vence hoy</translation>
    </message>
    <message>
        <source>Vence amanhã</source>
        <translation>Vence mañana</translation>
    </message>
    <message>
        <source>Vence em %1 dias</source>
        <translation>Vence en %1 días</translation>
    </message>
    <message>
        <source>A validade da proposta terminou em %1 (há %2 %3).</source>
        <translation>La validez de la propuesta terminó el %1 (hace %2 %3).</translation>
    </message>
    <message>
        <source>dia</source>
        <translation>día</translation>
    </message>
    <message>
        <source>dias</source>
        <translation>días</translation>
    </message>
    <message>
        <source>A validade da proposta termina hoje (%1).</source>
        <translation>La validez de la propuesta termina hoy (%1).</translation>
    </message>
    <message>
        <source>A validade da proposta termina em %1 (em %2 %3).</source>
        <translation>La validez de la propuesta termina el %1 (en %2 %3).</translation>
    </message>
    <message>
        <source>Menor prazo de entrega: 1 dia</source>
        <translation>Menor plazo de entrega: 1 día</translation>
    </message>
    <message>
        <source>Menor prazo de entrega: %1 dias</source>
        <translation>Menor plazo de entrega: %1 días</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>No fue posible grabar el archivo %1.</translation>
    </message>
    <message>
        <source>Comparativo</source>
        <translation>Comparativo</translation>
    </message>
    <message>
        <source>Comparativo de Propostas</source>
        <translation>Comparativo de Propuestas</translation>
    </message>
    <message>
        <source>Totais convertidos pelo índice da data de abertura</source>
        <translation>Totales convertidos por el índice de la fecha de apertura</translation>
    </message>
    <message>
        <source>Participante</source>
        <translation>Participante</translation>
    </message>
    <message>
        <source>Total Convertido</source>
        <translation>Total Convertido</translation>
    </message>
    <message>
        <source>Desvio</source>
        <translation>Desvío</translation>
    </message>
    <message>
        <source>Vencedor</source>
        <translation>Ganador</translation>
    </message>
    <message>
        <source>Exportar Comparativo</source>
        <translation>Exportar Comparativo</translation>
    </message>
    <message>
        <source>Gráfico Comparativo</source>
        <translation>Gráfico Comparativo</translation>
    </message>
    <message>
        <source>Planilha do Excel (*.xlsx)</source>
        <translation>Planilla de Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Comparativo exportado para %1.</source>
        <translation>Comparativo exportado a %1.</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid2</name>
    <message>
        <location filename="../../../framework/records/TF_DetailGrid2.cpp" line="+19"/>
        <location line="+6"/>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Grava e insere um novo registro</source>
        <translation>Graba e inserta un nuevo registro</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Grava e fecha a tela</source>
        <translation>Graba y cierra la pantalla</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid5</name>
    <message>
        <location filename="../../../framework/records/TF_DetailGrid5.cpp" line="+22"/>
        <location line="+6"/>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Grava e insere um novo registro</source>
        <translation>Graba e inserta un nuevo registro</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Grava e fecha a tela</source>
        <translation>Graba y cierra la pantalla</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deseja excluir registro?</source>
        <translation>Desea borrar el registro?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Datos alterados. Desea grabar el registro?</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid2</name>
    <message>
        <location filename="../../../framework/browse/TF_EntryGrid2.cpp" line="+99"/>
        <location line="+12"/>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+11"/>
        <location line="+66"/>
        <source>&amp;Altera</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location line="-76"/>
        <source>Altera o registro corrente</source>
        <translation>Modifica el registro actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Exclui o registro corrente</source>
        <translation>Borra el registro actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime informe de conferencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Permissões</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>&amp;Visualiza</source>
        <translation>&amp;Visualiza</translation>
    </message>
    <message>
        <location line="+160"/>
        <source>Listagem </source>
        <translation>Listado </translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid5</name>
    <message>
        <location filename="../../../framework/browse/TF_EntryGrid5.cpp" line="+115"/>
        <location line="+15"/>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+14"/>
        <source>&amp;Altera</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Altera o registro corrente</source>
        <translation>Modifica el registro actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Exclui o registro corrente</source>
        <translation>Borra el registro actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Localiza</source>
        <translation>&amp;Localiza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Busca</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime informe de conferencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Listagem </source>
        <translation>Listado </translation>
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
    <name>TF_FiltroGlobal</name>
    <message>
        <location filename="../../../framework/filters/TF_FiltroGlobal.cpp" line="+156"/>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Critério de Seleção</source>
        <translation>Criterio de selección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classificação</source>
        <translation>Ordenación</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+27"/>
        <source>Campos disponíveis</source>
        <translation>Campos disponibles</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Critério</source>
        <translation>Criterio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Limpar</source>
        <translation>&amp;Limpiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Restaurar</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operadores</source>
        <translation>Operadores</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Igual</source>
        <translation>Igual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diferente</source>
        <translation>Diferente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menor</source>
        <translation>Menor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maior</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menor ou Igual</source>
        <translation>Menor o igual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maior ou Igual</source>
        <translation>Mayor o igual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abre Parênteses</source>
        <translation>Abre paréntesis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fecha Parênteses</source>
        <translation>Cierra paréntesis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E</source>
        <translation>Y</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OU</source>
        <translation>O</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+191"/>
        <source>Iniciado por</source>
        <translation>Iniciado por</translation>
    </message>
    <message>
        <location line="-190"/>
        <location line="+191"/>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
    </message>
    <message>
        <location line="-190"/>
        <location line="+191"/>
        <source>Finalizado por</source>
        <translation>Terminado en</translation>
    </message>
    <message>
        <location line="-190"/>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Classificar por</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Adiciona &gt;&gt;</source>
        <translation>&amp;Agrega &gt;&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;&lt; &amp;Remove</source>
        <translation>&lt;&lt; &amp;Quita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrescente</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>Erro no filtro!<byte value="xd"/>Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.<byte value="xd"/></source>
        <translation>¡Error en el filtro!<byte value="xd"/>Verifique si el CRITERIO DE SELECCIÓN no tiene errores.<byte value="xd"/></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Data Inválida!
<byte value="xd"/>Estilo válido : DD/MM/AAAA</source>
        <translation>¡Fecha inválida!
<byte value="xd"/>Estilo válido : DD/MM/AAAA</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Valor igual a</source>
        <translation>Valor igual a</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diferente de</source>
        <translation>Diferente de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menor que</source>
        <translation>Menor que</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maior que</source>
        <translation>Mayor que</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menor ou igual a</source>
        <translation>Menor o igual a</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maior ou igual a</source>
        <translation>Mayor o igual a</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+33"/>
        <source>Selecione um campo disponível!</source>
        <translation>¡Seleccione un campo disponible!</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Nenhum campo foi selecionado !</source>
        <translation>¡Ningún campo fue seleccionado!</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Valor Inicial</source>
        <translation>Valor inicial</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Valor Final</source>
        <translation>Valor final</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal2</name>
    <message>
        <location filename="../../../framework/filters/TF_FiltroGlobal2.cpp" line="+189"/>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Critério de Seleção</source>
        <translation>Criterio de selección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inserir critério</source>
        <translation>Insertar criterio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excluir critério</source>
        <translation>Borrar criterio</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>Erro no Critério de Seleção!</source>
        <translation>¡Error en el criterio de selección!</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Data Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</source>
        <translation>¡Fecha inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</translation>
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
    <name>TF_Notify</name>
    <message>
        <location filename="../../../framework/notify/TF_Notify.cpp" line="+216"/>
        <source>Notificação</source>
        <translation>Notificación</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Enviar</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enviar Notificação</source>
        <translation>Enviar Notificación</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Remetente</source>
        <translation>Remitente</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Assunto</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Selecionar o Assunto</source>
        <translation>Seleccionar el Asunto</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Destinatários</source>
        <translation>Destinatarios</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>e-mail</source>
        <translation>e-mail</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Anexo</source>
        <translation>Adjunto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Anexar Arquivo</source>
        <translation>Adjuntar Archivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remover Anexo</source>
        <translation>Quitar Adjunto</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Arquivo</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tamanho</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>ATENÇÃO: O Arquivo &quot; %1&quot; já foi anexado. Por favor verifique.</source>
        <translation>ATENCIÓN: El Archivo &quot; %1&quot; ya fue adjuntado. Por favor verifique.</translation>
    </message>
    <message>
        <location line="+215"/>
        <location line="+37"/>
        <source>Erro ao gerar Notificação. Erro: </source>
        <translation>Error al generar la Notificación. Error: </translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Erro ao gerar Anexo Notificação. Erro: </source>
        <translation>Error al generar el Adjunto de la Notificación. Error: </translation>
    </message>
    <message>
        <location line="+166"/>
        <source>É Necessário Informar uma Mensagem para a Entidade: %1 - %2!</source>
        <translation>¡Es Necesario Informar un Mensaje para la Entidad: %1 - %2!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>É Necessário Informar o Remetente para a Entidade: %1 - %2!</source>
        <translation>¡Es Necesario Informar el Remitente para la Entidad: %1 - %2!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>É Necessário Informar o Assunto para a Entidade: %1 - %2!</source>
        <translation>¡Es Necesario Informar el Asunto para la Entidad: %1 - %2!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>É Necessário informar o Email para a Entidade: %1 - %2!</source>
        <translation>¡Es Necesario informar el Email para la Entidad: %1 - %2!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Email Inválido para a Entidade: %1 - %2!</source>
        <translation>¡Email Inválido para la Entidad: %1 - %2!</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Deseja Enviar as Notificações?</source>
        <translation>¿Desea Enviar las Notificaciones?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique.</source>
        <translation>¡ATENCIÓN! No existe(n) destinatario(s) seleccionado(s). Por favor verifique.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Notificações Geradas com Sucesso!</source>
        <translation>¡Notificaciones Generadas con Éxito!</translation>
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
        <translation>Búsqueda </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modo de Pesquisa:</source>
        <translation>Modo de búsqueda:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Considera el contenido del campo para ejecutar la búsqueda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Iniciado por</source>
        <translation>Iniciado por</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Considera el inicio del campo para ejecutar la búsqueda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finalizado por</source>
        <translation>Terminado en</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Considera el final del campo para ejecutar la búsqueda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <location filename="../../../framework/lookups/TF_PesquisaGlobal2.cpp" line="+57"/>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Iniciado</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finalizado</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <location filename="../../../framework/lookups/TF_PesquisaGlobal5.cpp" line="+49"/>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Iniciado</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finalizado</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <location filename="../../../framework/lookups/TF_PesquisaGlobal5Report.cpp" line="+52"/>
        <source>Selecionar Todos</source>
        <translation>Seleccionar todos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inverter Seleção</source>
        <translation>Invertir selección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
</context>
<context>
    <name>TF_Preview</name>
    <message>
        <location filename="../../../framework/printing/TF_Preview.cpp" line="+127"/>
        <source>Visualização</source>
        <translation>Vista Previa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Primeira página</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Página anterior</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Próxima página</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Última página</source>
        <translation>Última página</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ir para a página ...</source>
        <translation>Ir a la página ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paginação</source>
        <translation>Paginación</translation>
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
        <translation>Ancho de Página</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Página Inteira</source>
        <translation>Página Entera</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tamanho Normal</source>
        <translation>Tamaño Normal</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Imprime</source>
        <translation>Imprime</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ir para página ...</source>
        <translation>Ir a página ...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>TF_Print_Form</name>
    <message>
        <location filename="../../../framework/printing/TF_Print_Form.cpp" line="+26"/>
        <source>Relatorio</source>
        <translation>Informe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Visualiza</source>
        <translation>&amp;Visualiza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exibe o relatório no vídeo</source>
        <translation>Muestra el informe en pantalla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imprime o relatório</source>
        <translation>Imprime el informe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fecha a tela</source>
        <translation>Cierra la pantalla</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../../../boundary/errors/TF_ProcessarContabilizacaoInconsistencia.cpp" line="+110"/>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <location line="+5"/>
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
    <name>TF_Relatorio_Default</name>
    <message>
        <location filename="../../../framework/printing/TF_Relatorio_Default.cpp" line="+21"/>
        <source>Título do Relatório</source>
        <translation>Título del Informe</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>MORVA - Sistemas Corporativos</source>
        <translation>MORVA - Sistemas Corporativos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Página:</source>
        <translation>Página:</translation>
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
    <name>TFilter</name>
    <message>
        <location filename="../../../framework/filters/TFilter.cpp" line="+14"/>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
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
    <name>Viewer</name>
    <message>
        <location filename="../../report/Viewer.cpp" line="+108"/>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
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
        <translation>&apos;%1&apos; no es un valor válido.</translation>
    </message>
</context>
<context>
    <name>TF_GraficoComparativo</name>
    <message>
        <source>Valor Ideal</source>
        <translation>Valor Ideal</translation>
    </message>
    <message>
        <source>Gráfico Comparativo</source>
        <translation>Gráfico Comparativo</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Total Convertido</source>
        <translation>Total Convertido</translation>
    </message>
    <message>
        <source>Totais dos participantes no processo</source>
        <translation>Totales de los participantes en el proceso</translation>
    </message>
    <message>
        <source>Participante %1</source>
        <translation>Participante %1</translation>
    </message>
</context>
</TS>
