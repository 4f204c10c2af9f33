<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>DocumentoOrdemCompra</name>
    <message>
        <location filename="../../../quotation/dispatch/DocumentoOrdemCompra.cpp" line="+74"/>
        <source>Ordem de Compra</source>
        <translation>Orden de Compra</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>MORVA - Sistemas Corporativos</source>
        <translation>MORVA - Sistemas Corporativos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Página: </source>
        <translation>Página: </translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+33"/>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Faturar para:</source>
        <translation>Facturar a:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+25"/>
        <source>Endereço:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Município:</source>
        <translation>Municipio:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fone/Fax:</source>
        <translation>Teléfono/Fax:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CNPJ / I.E.</source>
        <translation>CNPJ / I.E.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ordem de Compra Nº</source>
        <translation>Orden de Compra Nº</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Fornecedor:</source>
        <translation>Proveedor:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CNPJ:</source>
        <translation>CNPJ:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cidade:</source>
        <translation>Ciudad:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cep:</source>
        <translation>Código Postal:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I.E.:</source>
        <translation>I.E.:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vendedor(a):</source>
        <translation>Vendedor(a):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fone:</source>
        <translation>Teléfono:</translation>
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
        <translation>Flete:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prazo de Entrega:</source>
        <translation>Plazo de Entrega:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Moeda:</source>
        <translation>Moneda:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Condições de Pagamento:</source>
        <translation>Condiciones de Pago:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Valor Parcela</source>
        <translation>Valor Cuota</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Data Vencimento</source>
        <translation>Fecha Vencimiento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dias Vencimento</source>
        <translation>Días Vencimiento</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Processo de Compra:</source>
        <translation>Proceso de Compra:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local Entrega:</source>
        <translation>Lugar Entrega:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Endereço Entrega:</source>
        <translation>Dirección Entrega:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bairro Entrega:</source>
        <translation>Barrio Entrega:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Município Entrega:</source>
        <translation>Municipio Entrega:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Estado Entrega:</source>
        <translation>Estado Entrega:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cep Entrega:</source>
        <translation>Código Postal Entrega:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+102"/>
        <source>Observação:</source>
        <translation>Observación:</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Solicitação:</source>
        <translation>Solicitud:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quantidade:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Obj. Custo:</source>
        <translation>Obj. Costo:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Solicitante:</source>
        <translation>Solicitante:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aprovado Eletronicamente por:</source>
        <translation>Aprobado Electrónicamente por:</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Ordem de Compra Aprovada Eletronicamente por: </source>
        <translation>Orden de Compra Aprobada Electrónicamente por: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comprador(a):</source>
        <translation>Comprador(a):</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>LER COM ATENÇÃO AS CONDIÇÕES GERAIS DE FORNECIMENTO</source>
        <translation>LEER CON ATENCIÓN LAS CONDICIONES GENERALES DE SUMINISTRO</translation>
    </message>
</context>
<context>
    <name>InconsistenciaReport</name>
    <message>
        <location filename="../../../framework/accounting/InconsistenciaReport.cpp" line="+37"/>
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
        <location filename="../../../boundary/entry/Module.cpp" line="+76"/>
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
    <name>QObject</name>
    <message>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalheParticipante.cpp" line="+45"/>
        <location filename="../../../requests/view/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="+49"/>
        <source>Não foi possível criar a pasta temporária: %1</source>
        <translation>No fue posible crear la carpeta temporal: %1</translation>
    </message>
    <message>
        <location filename="../../../quotation/pickers/RegrasSeletores.cpp" line="+96"/>
        <source>ATENÇÃO! Já existe(m) item(s) rastreado(s) e não é permitido inserir um item não rastreado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Ya existe(n) ítem(s) rastreado(s) y no está permitido insertar un ítem no rastreado. Por favor verifique.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ATENÇÃO! Já existe(m) item(s) não rastreado(s) e não é permitido inserir um item rastreado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Ya existe(n) ítem(s) no rastreado(s) y no está permitido insertar un ítem rastreado. Por favor verifique.</translation>
    </message>
</context>
<context>
    <name>RelatorioObservacao</name>
    <message>
        <location filename="../../../quotation/history/RelatorioObservacao.cpp" line="+62"/>
        <source>Histórico Alterações Materiais</source>
        <translation>Historial Modificaciones Materiales</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor Anterior</source>
        <translation>Valor Anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor Novo</source>
        <translation>Valor Nuevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Observações Proposta</source>
        <translation>Observaciones Propuesta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Observações Fornecedor</source>
        <translation>Observaciones Proveedor</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Morva - Sistemas Corporativos - RB</source>
        <translation>Morva - Sistemas Corporativos - RB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Observações e Histórico do Processo </source>
        <translation>Observaciones e Historial del Proceso </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fornecedor:</source>
        <translation>Proveedor:</translation>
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
        <location line="+97"/>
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
        <location filename="../../report/Report.cpp" line="+155"/>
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
        <location line="+385"/>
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
    <name>TF_CondicaoPagamentoCompra</name>
    <message>
        <location filename="../../../quotation/conditions/EntidadeFornecedor.cpp" line="+20"/>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Proveedor se encuentra inactivado en el Sistema. ¡Verificar el Registro de Entidades! </translation>
    </message>
    <message>
        <location filename="../../../quotation/conditions/TF_CondicaoPagamentoCompra.cpp" line="+27"/>
        <source>Condições Pagamento</source>
        <translation>Condiciones de Pago</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Desconto(%)</source>
        <translation>Descuento(%)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Globais</source>
        <translation>Globales</translation>
    </message>
</context>
<context>
    <name>TF_CondicaoPagamentoCompraDetalhe</name>
    <message>
        <location filename="../../../quotation/conditions/TF_CondicaoPagamentoCompraDetalhe.cpp" line="+51"/>
        <source>Detalhes Condição Pagamento</source>
        <translation>Detalles Condición de Pago</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+36"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>Desconto</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pesquisar Fornecedor (F3)</source>
        <translation>Buscar Proveedor (F3)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Parcelas</source>
        <translation>Cuotas</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Forma Pagamento</source>
        <translation>Forma de Pago</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Percentual</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Inclui Itens Pedido</source>
        <translation>Incluye Ítems del Pedido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exclui Itens Pedido</source>
        <translation>Excluye Ítems del Pedido</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Fornecedor inexistente ou inativo!</source>
        <translation>¡Proveedor inexistente o inactivo!</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea borrar el registro?</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Soma do percentual não deve ultrapassar 100%</source>
        <translation>La suma del porcentaje no debe superar 100%</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Soma do percentual das parcelas não atingiu 100%</source>
        <translation>La suma del porcentaje de las cuotas no alcanzó 100%</translation>
    </message>
</context>
<context>
    <name>TF_Consult_Form5</name>
    <message>
        <location filename="../../../framework/printing/TF_Consult_Form5.cpp" line="+23"/>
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
        <location filename="../../../quotation/browser/TF_CotacaoCompra.cpp" line="+113"/>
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
        <location line="+140"/>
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
        <location line="+252"/>
        <source>Erro ao comunicar com o servidor referente ao Processo WEB!</source>
        <translation>¡Error al comunicarse con el servidor del Proceso WEB!</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalhe</name>
    <message>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+67"/>
        <source>Detalhes Compra de Suprimentos</source>
        <translation>Detalles Compra de Suministros</translation>
    </message>
    <message>
        <location line="+80"/>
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
        <location filename="../../../quotation/detail/DetalheEstagio.cpp" line="+46"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+2"/>
        <source>&amp;Obter Vencedor</source>
        <translation>&amp;Obtener Ganador</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+2"/>
        <source>&amp;Fechar Compra</source>
        <translation>&amp;Cerrar Compra</translation>
    </message>
    <message>
        <location filename="../../../quotation/comparison/ExportaComparativo.cpp" line="+157"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+92"/>
        <source>Processo Compra</source>
        <translation>Proceso Compra</translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+2"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../../../quotation/comparison/ExportaComparativo.cpp" line="+4"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+12"/>
        <source>Data Abertura</source>
        <translation>Fecha Apertura</translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="-104"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalheComparativo.cpp" line="+27"/>
        <source>Exportar Comparativo</source>
        <translation>Exportar Comparativo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gráfico Comparativo</source>
        <translation>Gráfico Comparativo</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Ordem Compra</source>
        <translation>Orden Compra</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+155"/>
        <source>Local Entrega</source>
        <translation>Lugar Entrega</translation>
    </message>
    <message>
        <location line="-142"/>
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
        <location filename="../../../quotation/comparison/ExportaComparativo.cpp" line="+42"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+23"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+3"/>
        <source>Qtde</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+3"/>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <location line="-3"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+6"/>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location line="-27"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+33"/>
        <source>Prazo Entrega</source>
        <translation>Plazo Entrega</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+1"/>
        <source>Validade</source>
        <translation>Validez</translation>
    </message>
    <message>
        <location line="-1"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+1"/>
        <source>Prazo Pagamento</source>
        <translation>Plazo Pago</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>No fue posible grabar el archivo %1.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Comparativo</source>
        <translation>Comparativo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Comparativo de Propostas</source>
        <translation>Comparativo de Propuestas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Totais convertidos pelo índice da data de abertura</source>
        <translation>Totales convertidos por el índice de la fecha de apertura</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+1"/>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+1"/>
        <source>Frete por Conta</source>
        <translation>Flete por Cuenta</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Participante</source>
        <translation>Participante</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+1"/>
        <source>Valor Frete</source>
        <translation>Valor Flete</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Total Convertido</source>
        <translation>Total Convertido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desvio</source>
        <translation>Desvío</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vencedor</source>
        <translation>Ganador</translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+1"/>
        <source>Observações</source>
        <translation>Observaciones</translation>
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
        <location filename="../../../quotation/comparison/ExportaComparativo.cpp" line="-38"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="+35"/>
        <location line="+252"/>
        <source>Valor Ideal</source>
        <translation>Valor Ideal</translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/SupplierColumn.cpp" line="-63"/>
        <source>Excluir Participante</source>
        <translation>Excluir Participante</translation>
    </message>
    <message>
        <location filename="../../../quotation/comparison/ExportaComparativo.cpp" line="-9"/>
        <location filename="../../../quotation/detail/SupplierColumn.cpp" line="+41"/>
        <source>Disp.</source>
        <translation>Disp.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../../quotation/detail/SupplierColumn.cpp" line="+1"/>
        <source>Unitário</source>
        <translation>Unitario</translation>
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
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Acresc</source>
        <translation>Recarg.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Desc</source>
        <translation>Desc.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Cadastrar Condições de Pagamento</source>
        <translation>Registrar Condiciones de Pago</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Alterar Observações</source>
        <translation>Modificar Observaciones</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalheParticipante.cpp" line="+52"/>
        <source>Anexo</source>
        <translation>Adjunto</translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalheParticipante.cpp" line="+4"/>
        <source>O arquivo não foi encontrado!</source>
        <translation>¡El archivo no fue encontrado!</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+8"/>
        <source>Erro ao Anexar o Arquivo. Por favor verifique.</source>
        <translation>Error al Adjuntar el Archivo. Por favor verifique.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>No fue posible grabar el archivo %1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Não foi possível abrir o arquivo %1.</source>
        <translation>No fue posible abrir el archivo %1.</translation>
    </message>
    <message>
        <location filename="../../../quotation/invitations/RegrasConvites.cpp" line="+10"/>
        <source>Imprimir Proposta</source>
        <translation>Imprimir Propuesta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imprimir a Proposta Compra</source>
        <translation>Imprimir la Propuesta de Compra</translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/SupplierColumn.cpp" line="+43"/>
        <location filename="../../../quotation/invitations/RegrasConvites.cpp" line="+3"/>
        <source>Enviar Proposta</source>
        <translation>Enviar Propuesta</translation>
    </message>
    <message>
        <location filename="../../../quotation/invitations/RegrasConvites.cpp" line="+1"/>
        <source>Enviar por E-mail a Proposta Compra</source>
        <translation>Enviar por E-mail la Propuesta de Compra</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enviar Convite</source>
        <translation>Enviar Invitación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enviar Convite por E-mail da Proposta Compra</source>
        <translation>Enviar Invitación por E-mail de la Propuesta de Compra</translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/SupplierColumn.cpp" line="+11"/>
        <source>Existem Créditos...</source>
        <translation>Existen Créditos...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Alterar Vencedor</source>
        <translation>Modificar Ganador</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alterar o vencedor</source>
        <translation>Modificar el ganador</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Adicionar Vencedor</source>
        <translation>Agregar Ganador</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adicionar/Remover Vencedor</source>
        <translation>Agregar/Quitar Ganador</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>Prazo Pagamento não localizado para o Fornecedor!</source>
        <translation>¡Plazo de Pago no encontrado para el Proveedor!</translation>
    </message>
    <message>
        <location line="+303"/>
        <source>Encerrar Cotação</source>
        <translation>Cerrar Cotización</translation>
    </message>
    <message>
        <location line="-411"/>
        <source>A Data de Validade deve ser maior ou igual a data atual! </source>
        <translation>¡La Fecha de Validez debe ser mayor o igual a la fecha actual! </translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalheCarga.cpp" line="+235"/>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalheProposta.cpp" line="+320"/>
        <source>Não é possível alterar os dados, a cotação está encerrada!</source>
        <translation>¡No es posible modificar los datos, la cotización está cerrada!</translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/SupplierColumn.cpp" line="+295"/>
        <source>Nenhum</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalhe.cpp" line="-13"/>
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
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalheCarga.cpp" line="-145"/>
        <location line="+348"/>
        <source>Carregando dados. Por favor aguarde...</source>
        <translation>Cargando datos. Por favor espere...</translation>
    </message>
    <message>
        <location line="-277"/>
        <source>Não existe valor cadastrado para o índice %1 até %2. Os totais convertidos dos participantes nesta moeda ficam em branco: cadastre o valor do índice ou exclua o participante.</source>
        <translation>No existe valor registrado para el índice %1 hasta %2. Los totales convertidos de los participantes en esta moneda quedan en blanco: registre el valor del índice o excluya al participante.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Impresso</source>
        <translation>Impreso</translation>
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
        <translation>Los datos del participante %1 fueron modificados por otro usuario. </translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/SupplierColumn.cpp" line="+115"/>
        <source>Desfazer Encerramento Cotação</source>
        <translation>Deshacer Cierre Cotización</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cotação encerrada</source>
        <translation>Cotización cerrada</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Fornecedor finalizou digitação</source>
        <translation>Proveedor finalizó la digitación</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Liberado para digitação de preços</source>
        <translation>Liberado para digitación de precios</translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalheCarga.cpp" line="+101"/>
        <source>1 material</source>
        <translation>1 material</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 materiais</source>
        <translation>%1 materiales</translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/DetalheEstagio.cpp" line="-4"/>
        <source>Limpar Venced&amp;or</source>
        <translation>Limpiar Ganad&amp;or</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Reabrir Compra</source>
        <translation>&amp;Reabrir Compra</translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalheComandos.cpp" line="+107"/>
        <source>Deseja excluir a solicitação?</source>
        <translation>¿Desea excluir la solicitud?</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>O processo de compra ainda não foi gravado.</source>
        <translation>El proceso de compra aún no fue grabado.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Deseja excluir o participante %1 ?</source>
        <translation>¿Desea excluir al participante %1 ?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excluindo participante. Por favor aguarde...</source>
        <translation>Excluyendo participante. Por favor espere...</translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalheProposta.cpp" line="-225"/>
        <source>Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! </source>
        <translation>¡Por favor, salga y entre nuevamente en este Proceso de Compra para Actualizar su pantalla! </translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Tipo imposto inválido. Os valores permitidos são &quot;%&quot; e &quot;$&quot; !</source>
        <translation>Tipo de impuesto inválido. ¡Los valores permitidos son &quot;%&quot; y &quot;$&quot; !</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>A unidade de medida informada não está cadastrada para o material %1!</source>
        <translation>¡La unidad de medida informada no está registrada para el material %1!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor informe uma unidade válida ou cadastre-a no Cadastro de Materiais, aba Compras , grupo Conversão de Unidades!</source>
        <translation>¡Por favor informe una unidad válida o regístrela en el Registro de Materiales, pestaña Compras, grupo Conversión de Unidades!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>ATENÇÃO! Já existe(m) item(s) rastreado(s) e não é permitido inserir um item não rastreado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Ya existe(n) ítem(s) rastreado(s) y no está permitido insertar un ítem no rastreado. Por favor verifique.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ATENÇÃO! Já existe(m) item(s) não rastreado(s) e não é permitido inserir um item rastreado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Ya existe(n) ítem(s) no rastreado(s) y no está permitido insertar un ítem rastreado. Por favor verifique.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Não é possivel alterar o valor do item, pois o mesmo é de origem de um contrato!</source>
        <translation>¡No es posible modificar el valor del ítem, pues proviene de un contrato!</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Os valores do material %1 deste participante foram alterados por outro usuário. </source>
        <translation>Los valores del material %1 de este participante fueron modificados por otro usuario. </translation>
    </message>
    <message>
        <location line="+49"/>
        <source>É necessário informar os Prazos! </source>
        <translation>¡Es necesario informar los Plazos! </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cotação já Desfeita por Outro Usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar a sua tela! </source>
        <translation>¡Cotización ya Reabierta por Otro Usuario! ¡Por favor, salga y entre nuevamente en este Proceso de Compra para Actualizar su pantalla! </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>É necessário digitar os valores dos materiais !</source>
        <translation>¡Es necesario digitar los valores de los materiales !</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cotação já encerrada por Outro Usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar a sua tela! </source>
        <translation>¡Cotización ya cerrada por Otro Usuario! ¡Por favor, salga y entre nuevamente en este Proceso de Compra para Actualizar su pantalla! </translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalheVencedor.cpp" line="+37"/>
        <source>O processo de cancelamento da Apuração do Vencedor já foi feito por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! </source>
        <translation>¡La cancelación de la Determinación del Ganador ya fue realizada por otro usuario! ¡Por favor, salga y entre nuevamente en este Proceso de Compra para Actualizar su pantalla! </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>O Vencedor já foi apurado por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! </source>
        <translation>¡El Ganador ya fue determinado por otro usuario! ¡Por favor, salga y entre nuevamente en este Proceso de Compra para Actualizar su pantalla! </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Os participantes (%1) ainda não encerraram a cotação !</source>
        <translation>¡Los participantes (%1) aún no cerraron la cotización !</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Deseja apurar o vencedor deste processo de compra ?</source>
        <translation>¿Desea determinar el ganador de este proceso de compra ?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>ATENÇÃO: Não foi digitado valor em nenhuma cotação para o material %1.</source>
        <translation>ATENCIÓN: No se digitó valor en ninguna cotización para el material %1.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>ATENÇÃO. De acordo com o valor das cotações deste processo será necessário haver %1 fornecedores participantes. Por favor, adicione mais participantes ao processo para prosseguir</source>
        <translation>ATENCIÓN. De acuerdo con el valor de las cotizaciones de este proceso será necesario tener %1 proveedores participantes. Por favor, agregue más participantes al proceso para continuar</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>ATENÇÃO. Não foi possível obter o Vendedor para o Material (%1-%2, não há fornecedor(es) informado(s) com homologação BRC Vigente.</source>
        <translation>ATENCIÓN. No fue posible obtener el Ganador para el Material (%1-%2, no hay proveedor(es) informado(s) con homologación BRC Vigente.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Deseja cancelar o processo de apuração do vencedor deste processo de compra ?</source>
        <translation>¿Desea cancelar la determinación del ganador de este proceso de compra ?</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Este fornecedor não poderá ser o vencedor, pois não foram digitados os valores para o mesmo !</source>
        <translation>¡Este proveedor no podrá ser el ganador, pues no se digitaron sus valores !</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Não é possível Fechar a Compra sem antes Apurar o Vencedor! </source>
        <translation>¡No es posible Cerrar la Compra sin antes Determinar el Ganador! </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Esta Compra já foi reaberta por outro usuário! </source>
        <translation>¡Esta Compra ya fue reabierta por otro usuario! </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Esta Compra já foi fechada por outro usuário! </source>
        <translation>¡Esta Compra ya fue cerrada por otro usuario! </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Deseja reabrir a compra?</source>
        <translation>¿Desea reabrir la compra?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Deseja fechar a compra?</source>
        <translation>¿Desea cerrar la compra?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>! Atenção! Não é possível fechar a compra sem os itens informados! </source>
        <translation>! ¡Atención! ¡No es posible cerrar la compra sin los ítems informados! </translation>
    </message>
    <message>
        <location filename="../../../quotation/comparison/MarcasOferta.cpp" line="+35"/>
        <source>Validade encerrada</source>
        <translation>Validez vencida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vence hoje</source>
        <translation>Vence hoy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vence amanhã</source>
        <translation>Vence mañana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vence em %1 dias</source>
        <translation>Vence en %1 días</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>A validade da proposta terminou em %1 (há %2 %3).</source>
        <translation>La validez de la propuesta terminó el %1 (hace %2 %3).</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+10"/>
        <source>dia</source>
        <translation>día</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+10"/>
        <source>dias</source>
        <translation>días</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>A validade da proposta termina hoje (%1).</source>
        <translation>La validez de la propuesta termina hoy (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A validade da proposta termina em %1 (em %2 %3).</source>
        <translation>La validez de la propuesta termina el %1 (en %2 %3).</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Menor prazo de entrega: 1 dia</source>
        <translation>Menor plazo de entrega: 1 día</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menor prazo de entrega: %1 dias</source>
        <translation>Menor plazo de entrega: %1 días</translation>
    </message>
    <message>
        <location filename="../../../quotation/detail/TF_CotacaoCompraDetalheComparativo.cpp" line="+0"/>
        <source>Planilha do Excel (*.xlsx)</source>
        <translation>Planilla de Excel (*.xlsx)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Comparativo exportado para %1.</source>
        <translation>Comparativo exportado a %1.</translation>
    </message>
    <message>
        <location filename="../../../quotation/invitations/Convites.cpp" line="+236"/>
        <source>Não foi possível criar a pasta temporária da proposta.</source>
        <translation>No fue posible crear la carpeta temporal de la propuesta.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>ATENÇÃO: Não existe(m) Fornecedor(es) Selecionado(s).</source>
        <translation>ATENCIÓN: No existe(n) Proveedor(es) Seleccionado(s).</translation>
    </message>
    <message>
        <location filename="../../../quotation/invitations/PropostaReport.cpp" line="+71"/>
        <location line="+31"/>
        <source>Endereço:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Município:</source>
        <translation>Municipio:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fone/Fax:</source>
        <translation>Teléfono/Fax:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CNPJ / I.E:</source>
        <translation>CNPJ / I.E:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Processo Compra:</source>
        <translation>Proceso Compra:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Solicitamos proposta para fornecimento de materiais abaixo relacionados.</source>
        <translation>Solicitamos propuesta para el suministro de los materiales relacionados abajo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Obs: Devolver sua proposta neste mesmo impresso.</source>
        <translation>Obs.: Devolver su propuesta en este mismo impreso.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fornecedor:</source>
        <translation>Proveedor:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CNPJ:</source>
        <translation>CNPJ:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cidade:</source>
        <translation>Ciudad:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Inscr. Estadual:</source>
        <translation>Inscr. Estatal:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vendedor(a):</source>
        <translation>Vendedor(a):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fone:</source>
        <translation>Teléfono:</translation>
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
        <translation>Fecha Entrega:</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Observação:</source>
        <translation>Observación:</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+20"/>
        <source>Local de Entrega:</source>
        <translation>Lugar de Entrega:</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>OBS:</source>
        <translation>OBS.:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Condições de Fornecimentos:</source>
        <translation>Condiciones de Suministro:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pagamento:</source>
        <translation>Pago:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frete por Conta:      (  ) Emitente    (  ) Destinatário    (  ) A Retirar</source>
        <translation>Flete por Cuenta:      (  ) Emisor    (  ) Destinatario    (  ) A Retirar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Entrega Local:</source>
        <translation>Entrega Local:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frete:</source>
        <translation>Flete:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Valor Total:</source>
        <translation>Valor Total:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prazo Entrega:</source>
        <translation>Plazo Entrega:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>MORVA - Sistemas Corporativos</source>
        <translation>MORVA - Sistemas Corporativos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Proposta Compra</source>
        <translation>Propuesta Compra</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalheCredito</name>
    <message>
        <location filename="../../../quotation/conditions/TF_CotacaoCompraDetalheCredito.cpp" line="+21"/>
        <source>Detalhes Créditos</source>
        <translation>Detalles Créditos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exibir detalhes do titulo</source>
        <translation>Mostrar detalles del título</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pendente</source>
        <translation>Pendiente</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalheFechamento</name>
    <message>
        <location filename="../../../quotation/dialogs/TF_CotacaoCompraDetalheFechamento.cpp" line="+74"/>
        <source>Fechamento Cotação de Compra</source>
        <translation>Cierre Cotización de Compra</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&amp;Desfazer Fechamento</source>
        <translation>&amp;Deshacer Cierre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Enviar Aprovação</source>
        <translation>&amp;Enviar a Aprobación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enviar para Aprovação</source>
        <translation>Enviar para Aprobación</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>OC</source>
        <translation>OC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tipo Frete</source>
        <translation>Tipo Flete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prazo Entrega</source>
        <translation>Plazo Entrega</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Emissão OC</source>
        <translation>Fecha Emisión OC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previsão Entrega</source>
        <translation>Previsión Entrega</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Condição Pagamento</source>
        <translation>Condición de Pago</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Alterar Vencimentos</source>
        <translation>Modificar Vencimientos</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Data Pagamento</source>
        <translation>Fecha Pago</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Valor Parcela</source>
        <translation>Valor Cuota</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Itens Comprados</source>
        <translation>Ítems Comprados</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qtde</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vlr. Unit.</source>
        <translation>Vlr. Unit.</translation>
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
        <translation>Valor Total</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>SubTotal</source>
        <translation>SubTotal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor Frete (+)</source>
        <translation>Valor Flete (+)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desconto (-)</source>
        <translation>Descuento (-)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acréscimo (+)</source>
        <translation>Recargo (+)</translation>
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
        <translation>Total Compra</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Atenção! Não existem Parcelas cadastradas para a Condição de Pagamento informada. Por favor, verifique!</source>
        <translation>¡Atención! No existen Cuotas registradas para la Condición de Pago informada. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Atenção! O prazo médio dos vencimentos ultrapassou o limite de dias de tolerância parametrizado (</source>
        <translation>¡Atención! El plazo promedio de los vencimientos superó el límite de días de tolerancia configurado (</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> dias) nos parâmetros de Compra.</source>
        <translation> días) en los parámetros de Compra.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> %) nos parâmetros de Compra.</source>
        <translation> %) en los parámetros de Compra.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>As Ordens de Compra deste processo já foram enviadas para aprovação por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! </source>
        <translation>¡Las Órdenes de Compra de este proceso ya fueron enviadas a aprobación por otro usuario! ¡Por favor, salga y entre nuevamente en este Proceso de Compra para Actualizar su pantalla! </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Esta Compra já foi reaberta por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! </source>
        <translation>¡Esta Compra ya fue reabierta por otro usuario! ¡Por favor, salga y entre nuevamente en este Proceso de Compra para Actualizar su pantalla! </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Todas as Ordens de Compra relacionadas a esse processo serão enviados para aprovação! Confirma?</source>
        <translation>¡Todas las Órdenes de Compra relacionadas con este proceso serán enviadas a aprobación! ¿Confirma?</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Atenção! Ordem de Compra (</source>
        <translation>¡Atención! Orden de Compra (</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>), não confere os valores das parcelas com os valores da compra, total das parcelas (</source>
        <translation>), los valores de las cuotas no coinciden con los valores de la compra, total de las cuotas (</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>), total da compra (</source>
        <translation>), total de la compra (</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>).</source>
        <translation>).</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Este processo, cancelará as ordens de compra que foram liberadas para aprovação, deseja continuar ?</source>
        <translation>Este proceso cancelará las órdenes de compra que fueron liberadas para aprobación, ¿desea continuar ?</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalheFechamentoCondicao</name>
    <message>
        <location filename="../../../quotation/dialogs/TF_CotacaoCompraDetalheFechamentoCondicao.cpp" line="+15"/>
        <source>Condição de Pagamento</source>
        <translation>Condición de Pago</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor Parcela</source>
        <translation>Valor Cuota</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalheFornecedor</name>
    <message>
        <location filename="../../../quotation/pickers/TF_CotacaoCompraDetalheFornecedor.cpp" line="+25"/>
        <source>Detalhes Participante</source>
        <translation>Detalles Participante</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nome Fantasia</source>
        <translation>Nombre Comercial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telefone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vendedor</source>
        <translation>Vendedor</translation>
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
        <translation>Justificación</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+14"/>
        <source>Digite a justificativa para mudar o vencedor da proposta de compra</source>
        <translation>Escriba la justificación para cambiar el ganador de la propuesta de compra</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+18"/>
        <source>Digite a justificativa para informar quantidade diferente da solicitada</source>
        <translation>Escriba la justificación para informar una cantidad diferente de la solicitada</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Deseja realmente informar uma quantidade diferente da solicitada do material </source>
        <translation>¿Desea realmente informar una cantidad diferente de la solicitada del material </translation>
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
        <translation>¿Desea cambiar el ganador del material </translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+38"/>
        <source>É necessário informar a justificativa!</source>
        <translation>¡Es necesario informar la justificación!</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>A justificativa deve ter no minimo 15 caracteres</source>
        <translation>La justificación debe tener como mínimo 15 caracteres</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>A justificativa deve ter no mínimo 15 caracteres</source>
        <translation>La justificación debe tener como mínimo 15 caracteres</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalheParticipante</name>
    <message>
        <location filename="../../../quotation/pickers/TF_CotacaoCompraDetalheParticipante.cpp" line="+55"/>
        <source>Adiciona Participante na Cotação de Compra</source>
        <translation>Agrega Participante en la Cotización de Compra</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Sugeridos</source>
        <translation>Sugeridos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P&amp;esquisar</source>
        <translation>B&amp;uscar</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nome Fantasia</source>
        <translation>Nombre Comercial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Proveedor se encuentra inactivado en el Sistema. ¡Verificar el Registro de Entidades! </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>ATENÇÃO! O Fornecedor não possui homologação BRC vigente. Por favor verifique.</source>
        <translation>¡ATENCIÓN! El Proveedor no posee homologación BRC vigente. Por favor verifique.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>ATENÇÃO! O Tipo de Material %1 - %2 não está homologado para o fornecedor %3 - %4. Por favor verifique.</source>
        <translation>¡ATENCIÓN! El Tipo de Material %1 - %2 no está homologado para el proveedor %3 - %4. Por favor verifique.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Selecione pelo menos um Fornecedor</source>
        <translation>Seleccione al menos un Proveedor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Adicionando fornecedor(es). Por favor aguarde...</source>
        <translation>Agregando proveedor(es). Por favor espere...</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalheSolicitacao</name>
    <message>
        <location filename="../../../quotation/pickers/TF_CotacaoCompraDetalheSolicitacao.cpp" line="+63"/>
        <source>Adiciona Solicitação na Cotação de Compra</source>
        <translation>Agrega Solicitud en la Cotización de Compra</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Detalhe Solicitação</source>
        <translation>&amp;Detalle Solicitud</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Últimas &amp;Compras</source>
        <translation>Últimas &amp;Compras</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+36"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location line="-25"/>
        <source> Família / Grupo </source>
        <translation> Familia / Grupo </translation>
    </message>
    <message>
        <location line="+6"/>
        <source> Solicitações de Compra Pendentes </source>
        <translation> Solicitudes de Compra Pendientes </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Solicitação</source>
        <translation>Solicitud</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nome Material</source>
        <translation>Nombre Material</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aplicação Direta</source>
        <translation>Aplicación Directa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prioridade</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Funcionário</source>
        <translation>Empleado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nome Funcionário</source>
        <translation>Nombre Empleado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uso Interno</source>
        <translation>Uso Interno</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>ATENÇÃO! Não é permitido inserir um item rastreado pois existe(m) fornecedor(es) com homologação BRC não vigente . Por favor verifique.</source>
        <translation>¡ATENCIÓN! No está permitido insertar un ítem rastreado pues existe(n) proveedor(es) con homologación BRC no vigente. Por favor verifique.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>ATENÇÃO! O Tipo de Material %1 - %2 não está homologado para o fornecedor %3 - %4. Por favor verifique.</source>
        <translation>¡ATENCIÓN! El Tipo de Material %1 - %2 no está homologado para el proveedor %3 - %4. Por favor verifique.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Selecione pelo menos uma Solicitação</source>
        <translation>Seleccione al menos una Solicitud</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Adicionando material(is). Por favor aguarde...</source>
        <translation>Agregando material(es). Por favor espere...</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>O processo de compra ainda não foi gravado.</source>
        <translation>El proceso de compra aún no fue grabado.</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Não é possivel adicionar todos os fornecedores com contrato automaticamente, pois ultrapassa o limite máximo de 5 fornecedores na cotação. Por favor, adicione manualmente!</source>
        <translation>No es posible agregar automáticamente todos los proveedores con contrato, pues supera el límite máximo de 5 proveedores en la cotización. ¡Por favor, agréguelos manualmente!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Existe fornecedor com contrato para esse material. Será incluso automaticamente.</source>
        <translation>Existe un proveedor con contrato para este material. Será incluido automáticamente.</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalheVencedores</name>
    <message>
        <location filename="../../../quotation/dialogs/TF_CotacaoCompraDetalheVencedores.cpp" line="+30"/>
        <source>Vencedores</source>
        <translation>Ganadores</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vencedor</source>
        <translation>Ganador</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalheVencedoresJustificativa</name>
    <message>
        <location filename="../../../quotation/dialogs/TF_CotacaoCompraDetalheVencedoresJustificativa.cpp" line="+46"/>
        <source>Justificativa</source>
        <translation>Justificación</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Digite a justificativa por adicionar/remover vencedores na proposta de compra</source>
        <translation>Escriba la justificación para agregar/quitar ganadores en la propuesta de compra</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Digite a justificativa por informar quantidade maior que a solicitada</source>
        <translation>Escriba la justificación por informar una cantidad mayor que la solicitada</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>É necessário informar a justificativa por adicionar/remover vencedores no Processo de Compra!</source>
        <translation>¡Es necesario informar la justificación para agregar/quitar ganadores en el Proceso de Compra!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>É necessário informar a justificativa por informar quantidade maior que a solicitada!</source>
        <translation>¡Es necesario informar la justificación por informar una cantidad mayor que la solicitada!</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraEnviarOrdemCompra</name>
    <message>
        <location filename="../../../quotation/dispatch/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="+86"/>
        <source>Enviar Orden(s) de Compra</source>
        <translation>Enviar Orden(es) de Compra</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Formato Envio</source>
        <translation>Formato Envío</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enviar</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Remetente</source>
        <translation>Remitente</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>&amp;Enviar</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <source>Se&amp;lecionar Todos</source>
        <translation>Se&amp;leccionar todos</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>É necessário informar o(s) fornecedor(es) que deseja enviar a ordem de compra !</source>
        <translation>¡Es necesario informar el(los) proveedor(es) a los que desea enviar la orden de compra !</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Deseja enviar o E-Mail para todos os fornecedores selecionados ?</source>
        <translation>¿Desea enviar el E-Mail a todos los proveedores seleccionados ?</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra, aba Compras nos Parâmetros Materiais. Por favor verifique.</source>
        <translation>¡ATENCIÓN! No se informó el Auto Texto del grupo Orden Compra, pestaña Compras en los Parámetros Materiales. Por favor verifique.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ATENÇÃO: Não existe dados para o Envio do email. Por favor verifique os parâmetros no Cadastro de Empresa.</source>
        <translation>ATENCIÓN: No existen datos para el Envío del email. Por favor verifique los parámetros en el Registro de Empresa.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>ATENÇÃO! O Remetente não foi informado no cadastro de Processo notificação. Por favor verifique.</source>
        <translation>¡ATENCIÓN! El Remitente no fue informado en el registro de Proceso notificación. Por favor verifique.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra nos Parâmetros Materiais. Por favor verifique.</source>
        <translation>¡ATENCIÓN! No se informó el Auto Texto del grupo Orden Compra en los Parámetros Materiales. Por favor verifique.</translation>
    </message>
    <message>
        <location line="+75"/>
        <location line="+6"/>
        <source>ATENÇÃO: Erro ao gerar a notificação de email. Por favor tente novamente.</source>
        <translation>ATENCIÓN: Error al generar la notificación de email. Por favor intente nuevamente.</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraHistorico</name>
    <message>
        <location filename="../../../quotation/history/TF_CotacaoCompraHistorico.cpp" line="+15"/>
        <source>Histórico de Alterações Efetuadas</source>
        <translation>Historial de Modificaciones Efectuadas</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor Anterior</source>
        <translation>Valor Anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor Novo</source>
        <translation>Valor Nuevo</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraObservacao</name>
    <message>
        <location filename="../../../quotation/history/TF_CotacaoCompraObservacao.cpp" line="+38"/>
        <source>Observações e Histórico</source>
        <translation>Observaciones e Historial</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime informe de conferencia</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Histórico Alterações Materiais</source>
        <translation>&amp;Historial Modificaciones Materiales</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor Anterior</source>
        <translation>Valor Anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor Novo</source>
        <translation>Valor Nuevo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Observações &amp;Proposta</source>
        <translation>Observaciones &amp;Propuesta</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Observações &amp;Fornecedor</source>
        <translation>Observaciones Pro&amp;veedor</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Observações e Histórico - </source>
        <translation>Observaciones e Historial - </translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraUltimasCompras</name>
    <message>
        <location filename="../../../quotation/history/TF_CotacaoCompraUltimasCompras.cpp" line="+51"/>
        <source>Detalhes</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Qtde Solicitada</source>
        <translation>Cant. Solicitada</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Últimas Compras</source>
        <translation>Últimas Compras</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nota Entrada</source>
        <translation>Nota Entrada</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+11"/>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+11"/>
        <location line="+9"/>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Estoque</source>
        <translation>Stock</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Código Empresa</source>
        <translation>Código Empresa</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Quantidades Ajustadas</source>
        <translation>Cantidades Ajustadas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Participante</source>
        <translation>Participante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qtde Ajustada</source>
        <translation>Cant. Ajustada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Justiticativa</source>
        <translation>Justificación</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Alterar Remessa</source>
        <translation>Modificar Remesa</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid2</name>
    <message>
        <location filename="../../../framework/records/TF_DetailGrid2.cpp" line="+16"/>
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
        <location filename="../../../framework/records/TF_DetailGrid5.cpp" line="+20"/>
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
    <name>TF_Detalhe_Solicitacao_Compra2_Novo</name>
    <message>
        <location filename="../../../requests/view/RegrasSolicitacao.cpp" line="+22"/>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../../requests/view/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="+203"/>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <location filename="../../../requests/view/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="-184"/>
        <source>Detalhe Solicitação de Compra</source>
        <translation>Detalle Solicitud de Compra</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anexos</source>
        <translation>Adjuntos</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+159"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="-154"/>
        <source>Solicitação</source>
        <translation>Solicitud</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Tipo Solicitação</source>
        <translation>Tipo Solicitud</translation>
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
        <translation>Aplicación Directa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Familia</source>
        <translation>Familia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Qtde</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Prev. Entrega</source>
        <translation>Prev. Entrega</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Solicitante</source>
        <translation>Solicitante</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ordem Serviço</source>
        <translation>Orden de Servicio</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Prioridade Compra?</source>
        <translation>¿Prioridad de Compra?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Uso Interno</source>
        <translation>Uso Interno</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Atual</source>
        <translation>Actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mínimo</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Máximo</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consumo</source>
        <translation>Consumo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mês atual</source>
        <translation>Mes actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mês anterior</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consumo Médio</source>
        <translation>Consumo Promedio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pendências</source>
        <translation>Pendientes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Solicitações Pendentes</source>
        <translation>Solicitudes Pendientes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ordens Pendentes</source>
        <translation>Órdenes Pendientes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preço da última compra</source>
        <translation>Precio de la última compra</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Classificação Consumo</source>
        <translation>Clasificación Consumo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Objeto Custo</source>
        <translation>Objeto de Costo</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nome Arquivo</source>
        <translation>Nombre Archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Envia p/ Fornecedor</source>
        <translation>Envía a Proveedor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Adiciona Anexo</source>
        <translation>Agrega Adjunto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exclui Anexo</source>
        <translation>Borra Adjunto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visualizar Anexo</source>
        <translation>Visualizar Adjunto</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Visualiza Anexo</source>
        <translation>Visualiza el Adjunto</translation>
    </message>
    <message>
        <location line="+172"/>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>No fue posible grabar el archivo %1: %2</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid2</name>
    <message>
        <location filename="../../../framework/browse/TF_EntryGrid2.cpp" line="+74"/>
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
        <location line="+43"/>
        <source>&amp;Altera</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location line="-53"/>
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
        <location line="+37"/>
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
        <location filename="../../../framework/browse/TF_EntryGrid5.cpp" line="+81"/>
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
        <location filename="../../../boundary/errors/TF_Erro.cpp" line="+101"/>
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
    <message>
        <location line="+71"/>
        <source>A conexão com o banco de dados foi perdida. Verifique a rede e tente novamente; o que não foi gravado precisa ser informado outra vez.</source>
        <translation>Se perdió la conexión con la base de datos. Verifique la red e intente nuevamente; lo que no fue grabado debe informarse otra vez.</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal</name>
    <message>
        <location filename="../../../framework/filters/TF_FiltroGlobal.cpp" line="+154"/>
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
        <location line="+195"/>
        <source>Iniciado por</source>
        <translation>Iniciado por</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+195"/>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+195"/>
        <source>Finalizado por</source>
        <translation>Terminado en</translation>
    </message>
    <message>
        <location line="-194"/>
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
        <location line="+125"/>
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
        <location filename="../../../framework/filters/TF_FiltroGlobal2.cpp" line="+185"/>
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
        <location line="+137"/>
        <source>Erro no Critério de Seleção!</source>
        <translation>¡Error en el criterio de selección!</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Data Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</source>
        <translation>¡Fecha inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form</name>
    <message>
        <location filename="../../../framework/base/TF_Global_Form.cpp" line="+10"/>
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
    <name>TF_GraficoComparativo</name>
    <message>
        <location filename="../../../quotation/comparison/TF_GraficoComparativo.cpp" line="+49"/>
        <location line="+118"/>
        <source>Valor Ideal</source>
        <translation>Valor Ideal</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Gráfico Comparativo</source>
        <translation>Gráfico Comparativo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+3"/>
        <source>Total Convertido</source>
        <translation>Total Convertido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Totais dos participantes no processo</source>
        <translation>Totales de los participantes en el proceso</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Participante %1</source>
        <translation>Participante %1</translation>
    </message>
</context>
<context>
    <name>TF_Historico_Consumo_Compras</name>
    <message>
        <location filename="../../../requests/history/TF_Historico_Consumo_Compras.cpp" line="+38"/>
        <source>Consulta e Impressão de Solicitações de Compra</source>
        <translation>Consulta e Impresión de Solicitudes de Compra</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Visualiza</source>
        <translation>&amp;Visualiza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+9"/>
        <source>a</source>
        <translation>a</translation>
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
        <translation>Solicitudes</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+16"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Pesquisar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Ano Sol.</source>
        <translation>Año Sol.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nº Sol.</source>
        <translation>N.º Sol.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Selecionar tudo ...</source>
        <translation>Seleccionar todo ...</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Data Inicial ou Data Final não pode ser nula !</source>
        <translation>¡La Fecha Inicial o la Fecha Final no puede ser nula !</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Data Inicial não pode ser maior que Data Final !</source>
        <translation>¡La Fecha Inicial no puede ser mayor que la Fecha Final !</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>É necessário selecionar as solicitações !</source>
        <translation>¡Es necesario seleccionar las solicitudes !</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Não Houve Compras no Período de </source>
        <translation>No Hubo Compras en el Período de </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> à </source>
        <translation> a </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>TF_IdentificacaoCreditoPagar</name>
    <message>
        <location filename="../../../quotation/conditions/TF_IdentificacaoCreditoPagar.cpp" line="+18"/>
        <source>Identificação Crédito Fornecedor</source>
        <translation>Identificación Crédito Proveedor</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pendente</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Identificação</source>
        <translation>Identificación</translation>
    </message>
</context>
<context>
    <name>TF_IdentificacaoCreditoPagarDetalhe</name>
    <message>
        <location filename="../../../quotation/conditions/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="+33"/>
        <source>Detalhes Crédito Fornecedor</source>
        <translation>Detalles Crédito Proveedor</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tipo Baixa</source>
        <translation>Tipo Liquidación</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Valor Pendente</source>
        <translation>Valor Pendiente</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+32"/>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Número Título</source>
        <translation>Número de Título</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Código Barras</source>
        <translation>Código de Barras</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Baixar</source>
        <translation>&amp;Liquidar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baixar(&amp;Detalhes)</source>
        <translation>Liquidar(&amp;Detalles)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Critério</source>
        <translation>&amp;Criterio</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Títulos</source>
        <translation>Títulos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Título</source>
        <translation>Título</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bruto</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acréscimos</source>
        <translation>Recargos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descontos</source>
        <translation>Descuentos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Líquido</source>
        <translation>Neto</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Modifica</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exclui</source>
        <translation>Borra</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>ATENÇÃO: O Total líquido dos títulos, ultrapassa o valor do crédito !</source>
        <translation>ATENCIÓN: ¡El Total neto de los títulos supera el valor del crédito !</translation>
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
        <location filename="../../../framework/notify/TF_Notify.cpp" line="+188"/>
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
        <location line="+48"/>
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
        <location line="+13"/>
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
        <location line="+19"/>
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
        <location line="+95"/>
        <source>ATENÇÃO: O Arquivo &quot; %1&quot; já foi anexado. Por favor verifique.</source>
        <translation>ATENCIÓN: El Archivo &quot; %1&quot; ya fue adjuntado. Por favor verifique.</translation>
    </message>
    <message>
        <location line="+188"/>
        <source>Erro ao gerar Notificação. Erro: </source>
        <translation>Error al generar la Notificación. Error: </translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Erro ao gerar Anexo Notificação. Erro: </source>
        <translation>Error al generar el Adjunto de la Notificación. Error: </translation>
    </message>
    <message>
        <location line="+124"/>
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
        <location line="+34"/>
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
        <location filename="../../../framework/lookups/TF_PesquisaGlobal.cpp" line="+68"/>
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
        <location line="+94"/>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <location filename="../../../framework/lookups/TF_PesquisaGlobal2.cpp" line="+43"/>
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
        <location filename="../../../framework/lookups/TF_PesquisaGlobal5.cpp" line="+35"/>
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
        <location filename="../../../framework/lookups/TF_PesquisaGlobal5Report.cpp" line="+53"/>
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
        <location filename="../../../framework/printing/TF_Print_Form.cpp" line="+27"/>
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
        <location filename="../../../framework/accounting/TF_ProcessarContabilizacaoInconsistencia.cpp" line="+104"/>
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
        <location line="+13"/>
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
    <name>TF_Rel_Historico_Consumo_Compras</name>
    <message>
        <location filename="../../../requests/history/TF_Rel_Historico_Consumo_Compras.cpp" line="+24"/>
        <location line="+1"/>
        <source>Solicitação de Compras</source>
        <translation>Solicitud de Compras</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Solicitação:</source>
        <translation>Solicitud:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data de Necessidade:</source>
        <translation>Fecha de Necesidad:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quantidade:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Solicitante:</source>
        <translation>Solicitante:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Material:</source>
        <translation>Material:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Família:</source>
        <translation>Familia:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Grupo:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ICMS Entrada:</source>
        <translation>ICMS Entrada:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPI Entrada:</source>
        <translation>IPI Entrada:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ICMS Saída:</source>
        <translation>ICMS Salida:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPI Saída:</source>
        <translation>IPI Salida:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Observação:</source>
        <translation>Observación:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Consumo nos últimos 6 meses</source>
        <translation>Consumo en los últimos 6 meses</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Média de Consumo:</source>
        <translation>Promedio de Consumo:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Est. Mínimo:</source>
        <translation>Stock Mínimo:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Qtd Estoque:</source>
        <translation>Cant. Stock:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lead Time:</source>
        <translation>Tiempo de Entrega:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>3 Últimas Compras</source>
        <translation>3 Últimas Compras</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+22"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>CNPJ / CPF</source>
        <translation>CNPJ / CPF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prev. Ent.</source>
        <translation>Prev. Ent.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qtd. Req.</source>
        <translation>Cant. Sol.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Contato:</source>
        <translation>Contacto:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Telefone:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ordem Compra:</source>
        <translation>Orden Compra:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>4 Últimas Solicitações</source>
        <translation>4 Últimas Solicitudes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Qtde Solicitada</source>
        <translation>Cant. Solicitada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default</name>
    <message>
        <location filename="../../../framework/printing/TF_Relatorio_Default.cpp" line="+20"/>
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
    <name>TF_Solicitacao_Compra2_Novo</name>
    <message>
        <location filename="../../../requests/view/TF_Solicitacao_Compra2_Novo.cpp" line="+34"/>
        <source>Solicitação de Compra</source>
        <translation>Solicitud de Compra</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ano</source>
        <translation>Año</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qtde</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aprovado</source>
        <translation>Aprobado</translation>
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
    <name>morva::quotation::envio</name>
    <message>
        <location filename="../../../quotation/dispatch/RegrasEnvio.cpp" line="+29"/>
        <location line="+4"/>
        <source>Arquivo: </source>
        <translation>Archivo: </translation>
    </message>
    <message>
        <location line="-4"/>
        <source> Processo: </source>
        <translation> Proceso: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Solicitação: </source>
        <translation> Solicitud: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ATENÇÃO: Cada arquivo anexado deverá ter no máximo </source>
        <translation>ATENCIÓN: Cada archivo adjunto deberá tener como máximo </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> Mb.</source>
        <translation> Mb.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Os Arquivos abaixo não serão anexados.</source>
        <translation>Los Archivos de abajo no serán adjuntados.</translation>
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
        <translation>Cuenta Contable:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Empenho:</source>
        <translation>Compromiso:</translation>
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
        <location filename="../../ui/grid/GridAdapter.cpp" line="+132"/>
        <source>&apos;%1&apos; não é um valor válido.</source>
        <translation>&apos;%1&apos; no es un valor válido.</translation>
    </message>
</context>
</TS>
