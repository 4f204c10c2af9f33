-- Schema MORVA_MAT: materials, stock, suppliers and purchasing.
-- Amounts and quantities are plain numeric (the ERP's NUMBER): totals written
-- by the quotation screens are stored exactly as computed.

------------------------------------------------------------------------------
-- Materials and stock
------------------------------------------------------------------------------
CREATE TABLE morva_mat.unidade_medida (
  codigo_unidade_medida varchar(6)  NOT NULL,
  descricao             varchar(60) NOT NULL,
  CONSTRAINT pk_unidade_medida PRIMARY KEY (codigo_unidade_medida)
);

CREATE TABLE morva_mat.familia (
  codigo_familia numeric(6)   NOT NULL,
  nome           varchar(100) NOT NULL,
  CONSTRAINT pk_familia PRIMARY KEY (codigo_familia)
);

CREATE TABLE morva_mat.grupo (
  codigo_familia        numeric(6)   NOT NULL,
  codigo_grupo          numeric(6)   NOT NULL,
  nome                  varchar(100) NOT NULL,
  codigo_conta_contabil numeric(10),            -- stock account of the group
  CONSTRAINT pk_grupo PRIMARY KEY (codigo_familia, codigo_grupo),
  CONSTRAINT fk_grupo_familia FOREIGN KEY (codigo_familia)
    REFERENCES morva_mat.familia (codigo_familia)
);

-- Food-safety (BRC) material types: a material with a type is "tracked".
CREATE TABLE morva_mat.brc_tipo_material (
  id_tipo_material_brc numeric(6)   NOT NULL,
  descricao            varchar(100) NOT NULL,
  CONSTRAINT pk_brc_tipo_material PRIMARY KEY (id_tipo_material_brc)
);

CREATE TABLE morva_mat.almoxarifado (
  codigo_almoxarifado numeric(6)   NOT NULL,
  codigo_empresa      numeric(4)   NOT NULL,
  nome                varchar(100) NOT NULL,
  ativo               numeric(1)   NOT NULL DEFAULT 1,
  CONSTRAINT pk_almoxarifado PRIMARY KEY (codigo_almoxarifado),
  CONSTRAINT fk_almoxarifado_empresa FOREIGN KEY (codigo_empresa)
    REFERENCES morva_fis.empresa (codigo_empresa)
);

CREATE TABLE morva_mat.endereco_almoxarifado (
  id_endereco_almoxarifado numeric(10)  NOT NULL,
  codigo_almoxarifado      numeric(6)   NOT NULL,
  descricao                varchar(100) NOT NULL,
  CONSTRAINT pk_endereco_almoxarifado PRIMARY KEY (id_endereco_almoxarifado),
  CONSTRAINT fk_endereco_almoxarifado FOREIGN KEY (codigo_almoxarifado)
    REFERENCES morva_mat.almoxarifado (codigo_almoxarifado)
);

CREATE TABLE morva_mat.identificacao (
  codigo_identificacao numeric(10)  NOT NULL,
  descricao            varchar(100) NOT NULL,
  CONSTRAINT pk_identificacao PRIMARY KEY (codigo_identificacao)
);

CREATE TABLE morva_mat.material (
  codigo_material       numeric(10)  NOT NULL,
  nome                  varchar(400) NOT NULL,
  codigo_unidade_medida varchar(6)   NOT NULL,   -- stock unit
  codigo_familia        numeric(6),
  codigo_grupo          numeric(6),
  id_tipo_material_brc  numeric(6),
  minimo_participante   numeric(3)   DEFAULT 0,
  codigo_almoxarifado   numeric(6),              -- default warehouse
  estoque_minimo        numeric      DEFAULT 0,
  estoque_maximo        numeric      DEFAULT 0,
  lead_time             numeric(5)   DEFAULT 0,
  icms_entrada          numeric      DEFAULT 0,
  ipi_entrada           numeric      DEFAULT 0,
  icms_saida            numeric      DEFAULT 0,
  ipi_saida             numeric      DEFAULT 0,
  ativo                 numeric(1)   NOT NULL DEFAULT 1,
  CONSTRAINT pk_material PRIMARY KEY (codigo_material),
  CONSTRAINT fk_material_unidade FOREIGN KEY (codigo_unidade_medida)
    REFERENCES morva_mat.unidade_medida (codigo_unidade_medida),
  CONSTRAINT fk_material_grupo FOREIGN KEY (codigo_familia, codigo_grupo)
    REFERENCES morva_mat.grupo (codigo_familia, codigo_grupo),
  CONSTRAINT fk_material_brc_tipo FOREIGN KEY (id_tipo_material_brc)
    REFERENCES morva_mat.brc_tipo_material (id_tipo_material_brc),
  CONSTRAINT fk_material_almoxarifado FOREIGN KEY (codigo_almoxarifado)
    REFERENCES morva_mat.almoxarifado (codigo_almoxarifado)
);

-- Purchase units of a material: 1 unit_conversao = fator_conversao stock units
-- (a box of 12 pieces: fator 12).
CREATE TABLE morva_mat.material_unidade_conversao (
  codigo_material          numeric(10) NOT NULL,
  unidade_medida_conversao varchar(6)  NOT NULL,
  fator_conversao          numeric     NOT NULL,
  CONSTRAINT pk_material_unidade_conversao PRIMARY KEY (codigo_material, unidade_medida_conversao),
  CONSTRAINT fk_material_unidade_conversao_material FOREIGN KEY (codigo_material)
    REFERENCES morva_mat.material (codigo_material) ON DELETE CASCADE,
  CONSTRAINT fk_material_unidade_conversao_unidade FOREIGN KEY (unidade_medida_conversao)
    REFERENCES morva_mat.unidade_medida (codigo_unidade_medida),
  CONSTRAINT ck_material_unidade_conversao_fator CHECK (fator_conversao > 0)
);

-- Stock records of a material in a warehouse (address and identification
-- optional).
CREATE SEQUENCE morva_mat.sq_estoque;
CREATE TABLE morva_mat.estoque (
  id_estoque               numeric(12) NOT NULL DEFAULT nextval('morva_mat.sq_estoque'),
  codigo_material          numeric(10) NOT NULL,
  codigo_almoxarifado      numeric(6)  NOT NULL,
  id_endereco_almoxarifado numeric(10),
  codigo_identificacao     numeric(10),
  codigo_unidade_medida    varchar(6)  NOT NULL,
  estoque_minimo           numeric,
  estoque_maximo           numeric,
  ativo                    numeric(1)  NOT NULL DEFAULT 1,
  CONSTRAINT pk_estoque PRIMARY KEY (id_estoque),
  CONSTRAINT fk_estoque_material FOREIGN KEY (codigo_material)
    REFERENCES morva_mat.material (codigo_material),
  CONSTRAINT fk_estoque_almoxarifado FOREIGN KEY (codigo_almoxarifado)
    REFERENCES morva_mat.almoxarifado (codigo_almoxarifado),
  CONSTRAINT fk_estoque_endereco FOREIGN KEY (id_endereco_almoxarifado)
    REFERENCES morva_mat.endereco_almoxarifado (id_endereco_almoxarifado),
  CONSTRAINT fk_estoque_identificacao FOREIGN KEY (codigo_identificacao)
    REFERENCES morva_mat.identificacao (codigo_identificacao),
  CONSTRAINT fk_estoque_unidade FOREIGN KEY (codigo_unidade_medida)
    REFERENCES morva_mat.unidade_medida (codigo_unidade_medida)
);
CREATE INDEX ix_estoque_material ON morva_mat.estoque (codigo_material, codigo_almoxarifado);

-- Stock movement per material, warehouse and day: in, out, and the balance at
-- the end of that day.
CREATE TABLE morva_mat.saldo_estoque (
  codigo_material     numeric(10)  NOT NULL,
  codigo_almoxarifado numeric(6)   NOT NULL,
  data_saldo          timestamp(0) NOT NULL,
  quantidade_entrada  numeric      NOT NULL DEFAULT 0,
  quantidade_saida    numeric      NOT NULL DEFAULT 0,
  quantidade_saldo    numeric      NOT NULL DEFAULT 0,
  CONSTRAINT pk_saldo_estoque PRIMARY KEY (codigo_material, codigo_almoxarifado, data_saldo),
  CONSTRAINT fk_saldo_estoque_material FOREIGN KEY (codigo_material)
    REFERENCES morva_mat.material (codigo_material),
  CONSTRAINT fk_saldo_estoque_almoxarifado FOREIGN KEY (codigo_almoxarifado)
    REFERENCES morva_mat.almoxarifado (codigo_almoxarifado)
);

------------------------------------------------------------------------------
-- Suppliers
------------------------------------------------------------------------------
CREATE TABLE morva_mat.fornecedor (
  codigo_fornecedor   numeric(10)  NOT NULL,
  razao_social        varchar(100) NOT NULL,
  nome_fantasia       varchar(100),
  cgc                 varchar(20),
  tipo_pessoa         varchar(1)   NOT NULL DEFAULT 'J',  -- J company, F person
  inscricao_estadual  varchar(20),
  endereco            varchar(100),
  numero              varchar(10),
  bairro              varchar(60),
  cidade              varchar(60),
  uf                  varchar(2),
  cep                 varchar(10),
  fone                varchar(20),
  fax                 varchar(20),
  e_mail              varchar(200),
  nome_vendedor       varchar(100),
  id_entidade         numeric(10),
  situacao            varchar(1)   NOT NULL DEFAULT 'A',  -- A active, B blocked, I inactive
  forma_envio_cotacao varchar(1),                         -- F printed form
  CONSTRAINT pk_fornecedor PRIMARY KEY (codigo_fornecedor),
  CONSTRAINT fk_fornecedor_entidade FOREIGN KEY (id_entidade)
    REFERENCES morva_ven.entidade (id_entidade)
);

-- Supplier linked to a material (with the supplier's own name of it).
CREATE TABLE morva_mat.material_fornecedor (
  codigo_material   numeric(10)  NOT NULL,
  codigo_fornecedor numeric(10)  NOT NULL,
  nome_material     varchar(400),
  CONSTRAINT pk_material_fornecedor PRIMARY KEY (codigo_material, codigo_fornecedor),
  CONSTRAINT fk_material_fornecedor_material FOREIGN KEY (codigo_material)
    REFERENCES morva_mat.material (codigo_material),
  CONSTRAINT fk_material_fornecedor_fornecedor FOREIGN KEY (codigo_fornecedor)
    REFERENCES morva_mat.fornecedor (codigo_fornecedor)
);

-- Supplier linked to a family and group of materials.
CREATE TABLE morva_mat.grupo_fornecedor (
  codigo_familia    numeric(6)  NOT NULL,
  codigo_grupo      numeric(6)  NOT NULL,
  codigo_fornecedor numeric(10) NOT NULL,
  CONSTRAINT pk_grupo_fornecedor PRIMARY KEY (codigo_familia, codigo_grupo, codigo_fornecedor),
  CONSTRAINT fk_grupo_fornecedor_grupo FOREIGN KEY (codigo_familia, codigo_grupo)
    REFERENCES morva_mat.grupo (codigo_familia, codigo_grupo),
  CONSTRAINT fk_grupo_fornecedor_fornecedor FOREIGN KEY (codigo_fornecedor)
    REFERENCES morva_mat.fornecedor (codigo_fornecedor)
);

-- BRC supplier approvals and the material types each one covers.
CREATE TABLE morva_mat.brc_situacao_homologacao (
  id_situacao_homologacao numeric(2)  NOT NULL,
  descricao               varchar(30) NOT NULL,   -- VIGENTE, SUSPENSA, CANCELADA ...
  CONSTRAINT pk_brc_situacao_homologacao PRIMARY KEY (id_situacao_homologacao)
);

CREATE SEQUENCE morva_mat.sq_brc_homolog_fornecedor;
CREATE TABLE morva_mat.brc_homolog_fornecedor (
  id_homolog_fornecedor   numeric(10)  NOT NULL DEFAULT nextval('morva_mat.sq_brc_homolog_fornecedor'),
  codigo_fornecedor       numeric(10)  NOT NULL,
  data_inicial            timestamp(0) NOT NULL,
  data_final              timestamp(0) NOT NULL,
  id_situacao_homologacao numeric(2)   NOT NULL,
  CONSTRAINT pk_brc_homolog_fornecedor PRIMARY KEY (id_homolog_fornecedor),
  CONSTRAINT fk_brc_homolog_fornecedor_fornecedor FOREIGN KEY (codigo_fornecedor)
    REFERENCES morva_mat.fornecedor (codigo_fornecedor),
  CONSTRAINT fk_brc_homolog_fornecedor_situacao FOREIGN KEY (id_situacao_homologacao)
    REFERENCES morva_mat.brc_situacao_homologacao (id_situacao_homologacao)
);

CREATE SEQUENCE morva_mat.sq_brc_homolog_fornec_material;
CREATE TABLE morva_mat.brc_homolog_fornec_material (
  id_homolog_fornec_material numeric(10) NOT NULL DEFAULT nextval('morva_mat.sq_brc_homolog_fornec_material'),
  id_homolog_fornecedor      numeric(10) NOT NULL,
  id_tipo_material_brc       numeric(6)  NOT NULL,
  CONSTRAINT pk_brc_homolog_fornec_material PRIMARY KEY (id_homolog_fornec_material),
  CONSTRAINT uk_brc_homolog_fornec_material UNIQUE (id_homolog_fornecedor, id_tipo_material_brc),
  CONSTRAINT fk_brc_homolog_fornec_material_homolog FOREIGN KEY (id_homolog_fornecedor)
    REFERENCES morva_mat.brc_homolog_fornecedor (id_homolog_fornecedor) ON DELETE CASCADE,
  CONSTRAINT fk_brc_homolog_fornec_material_tipo FOREIGN KEY (id_tipo_material_brc)
    REFERENCES morva_mat.brc_tipo_material (id_tipo_material_brc)
);

------------------------------------------------------------------------------
-- Delivery places, payment forms and conditions, company parameters
------------------------------------------------------------------------------
CREATE TABLE morva_mat.local_entrega (
  sequencial_local_entrega numeric(6)   NOT NULL,
  descricao_local          varchar(100) NOT NULL,
  local_default            numeric(1)   NOT NULL DEFAULT 0,
  codigo_empresa           numeric(4),
  endereco                 varchar(100),
  numero                   varchar(10),
  bairro                   varchar(60),
  cep                      varchar(10),
  codigo_cidade            numeric(8),
  cgc                      varchar(20),
  inscricao_estadual       varchar(20),
  CONSTRAINT pk_local_entrega PRIMARY KEY (sequencial_local_entrega),
  CONSTRAINT fk_local_entrega_cidade FOREIGN KEY (codigo_cidade)
    REFERENCES morva_fin.cidade (codigo_cidade)
);

CREATE TABLE morva_mat.forma_pagamento (
  codigo_forma_pagamento numeric(6)  NOT NULL,
  descricao              varchar(60) NOT NULL,
  data                   varchar(1)  NOT NULL DEFAULT '0',  -- '1' = a fixed date
  dias                   numeric(4)  NOT NULL DEFAULT 0,
  CONSTRAINT pk_forma_pagamento PRIMARY KEY (codigo_forma_pagamento)
);

-- Payment conditions; codigo_fornecedor empty or 0 = for every supplier.
CREATE SEQUENCE morva_mat.sq_condicao_pagamento_compra;
CREATE TABLE morva_mat.condicao_pagamento_compra (
  id_condicao_pagamento_compra numeric(10)  NOT NULL DEFAULT nextval('morva_mat.sq_condicao_pagamento_compra'),
  descricao                    varchar(100) NOT NULL,
  desconto                     numeric      NOT NULL DEFAULT 0,
  codigo_fornecedor            numeric(10),
  CONSTRAINT pk_condicao_pagamento_compra PRIMARY KEY (id_condicao_pagamento_compra)
);

CREATE SEQUENCE morva_mat.sq_condicao_pagamento_compra_i;
CREATE TABLE morva_mat.condicao_pagamento_compra_item (
  id_condicao_pagamento_compra_i numeric(10)  NOT NULL DEFAULT nextval('morva_mat.sq_condicao_pagamento_compra_i'),
  id_condicao_pagamento_compra   numeric(10)  NOT NULL,
  codigo_forma_pagamento         numeric(6),
  percentual_pagamento           numeric      NOT NULL DEFAULT 0,
  data                           timestamp(0),
  CONSTRAINT pk_condicao_pagamento_compra_item PRIMARY KEY (id_condicao_pagamento_compra_i),
  CONSTRAINT fk_condicao_pagamento_item_condicao FOREIGN KEY (id_condicao_pagamento_compra)
    REFERENCES morva_mat.condicao_pagamento_compra (id_condicao_pagamento_compra) ON DELETE CASCADE,
  CONSTRAINT fk_condicao_pagamento_item_forma FOREIGN KEY (codigo_forma_pagamento)
    REFERENCES morva_mat.forma_pagamento (codigo_forma_pagamento)
);

-- Purchasing parameters, one row per company.
CREATE SEQUENCE morva_mat.sq_parametro_materiais;
CREATE TABLE morva_mat.parametro_materiais (
  id_parametro_materiais       numeric(6)     NOT NULL DEFAULT nextval('morva_mat.sq_parametro_materiais'),
  codigo_empresa               numeric(4)     NOT NULL,
  permite_varios_vencedores    numeric(1)     NOT NULL DEFAULT 0,
  utiliza_processo_web         numeric(1)     NOT NULL DEFAULT 0,
  url_processo_web             varchar(500),
  url_criptografia_cotacao     varchar(500),
  link_cotacao_web             varchar(500),
  utiliza_normativa_brc        numeric(1)     NOT NULL DEFAULT 0,
  tipo_tolerancia_prazo_pagto  varchar(1),     -- D days, otherwise percentage
  valor_tolerancia_prazo_pagto numeric        DEFAULT 0,
  metodo_calc_prazo_entrega_oc varchar(1),     -- E (default), A, V
  formato_assunto_mail         varchar(400),
  formato_mensagem_mail        varchar(4000),
  formato_assunto_web          varchar(400),
  formato_mensagem_web         varchar(4000),
  assunto_mail_ordem_compra    varchar(400),
  mensagem_mail_ordem_compra   varchar(4000),
  id_auto_texto_cotacao        numeric(10),
  id_auto_texto_ordem_compra   numeric(10),
  id_auto_texto_processo_web   numeric(10),
  tamanho_maximo_anexo         numeric(6)     DEFAULT 0,   -- megabytes
  imprime_prazo_pgto_oc        varchar(1),                 -- D due dates, otherwise days
  CONSTRAINT pk_parametro_materiais PRIMARY KEY (id_parametro_materiais),
  CONSTRAINT uk_parametro_materiais_empresa UNIQUE (codigo_empresa),
  CONSTRAINT fk_parametro_materiais_empresa FOREIGN KEY (codigo_empresa)
    REFERENCES morva_fis.empresa (codigo_empresa),
  CONSTRAINT fk_parametro_materiais_at_cotacao FOREIGN KEY (id_auto_texto_cotacao)
    REFERENCES morva.auto_texto (id_auto_texto),
  CONSTRAINT fk_parametro_materiais_at_ordem_compra FOREIGN KEY (id_auto_texto_ordem_compra)
    REFERENCES morva.auto_texto (id_auto_texto),
  CONSTRAINT fk_parametro_materiais_at_processo_web FOREIGN KEY (id_auto_texto_processo_web)
    REFERENCES morva.auto_texto (id_auto_texto)
);

-- Minimum number of participants by the largest participant total.
CREATE SEQUENCE morva_mat.sq_param_cotacao_participante;
CREATE TABLE morva_mat.parametro_cotacao_participante (
  id_param_cotacao_participante numeric(10) NOT NULL DEFAULT nextval('morva_mat.sq_param_cotacao_participante'),
  id_parametro_materiais        numeric(6)  NOT NULL,
  valor_inicial                 numeric     NOT NULL,
  valor_final                   numeric     NOT NULL,
  quantidade_participante       numeric(3)  NOT NULL,
  CONSTRAINT pk_parametro_cotacao_participante PRIMARY KEY (id_param_cotacao_participante),
  CONSTRAINT fk_parametro_cotacao_participante_param FOREIGN KEY (id_parametro_materiais)
    REFERENCES morva_mat.parametro_materiais (id_parametro_materiais) ON DELETE CASCADE
);

-- Supplier contracts (prices agreed per material until data_validade).
CREATE SEQUENCE morva_mat.sq_contrato_fornecedor;
CREATE TABLE morva_mat.contrato_fornecedor (
  id_contrato_fornecedor       numeric(10)  NOT NULL DEFAULT nextval('morva_mat.sq_contrato_fornecedor'),
  codigo_fornecedor            numeric(10)  NOT NULL,
  codigo_empresa               numeric(4)   NOT NULL,
  data_inicial                 timestamp(0),
  data_validade                timestamp(0) NOT NULL,
  tipo_frete                   varchar(1),
  prazo_entrega                numeric(5),
  id_condicao_pagamento_compra numeric(10),
  sequencial_local_entrega     numeric(6),
  observacao                   varchar(1000),
  CONSTRAINT pk_contrato_fornecedor PRIMARY KEY (id_contrato_fornecedor),
  CONSTRAINT fk_contrato_fornecedor_fornecedor FOREIGN KEY (codigo_fornecedor)
    REFERENCES morva_mat.fornecedor (codigo_fornecedor),
  CONSTRAINT fk_contrato_fornecedor_empresa FOREIGN KEY (codigo_empresa)
    REFERENCES morva_fis.empresa (codigo_empresa)
);

CREATE SEQUENCE morva_mat.sq_contrato_fornecedor_item;
CREATE TABLE morva_mat.contrato_fornecedor_item (
  id_contrato_fornecedor_item numeric(12) NOT NULL DEFAULT nextval('morva_mat.sq_contrato_fornecedor_item'),
  id_contrato_fornecedor      numeric(10) NOT NULL,
  codigo_material             numeric(10) NOT NULL,
  valor_unitario              numeric     NOT NULL DEFAULT 0,
  valor_imposto               numeric     NOT NULL DEFAULT 0,
  CONSTRAINT pk_contrato_fornecedor_item PRIMARY KEY (id_contrato_fornecedor_item),
  CONSTRAINT fk_contrato_fornecedor_item_contrato FOREIGN KEY (id_contrato_fornecedor)
    REFERENCES morva_mat.contrato_fornecedor (id_contrato_fornecedor) ON DELETE CASCADE,
  CONSTRAINT fk_contrato_fornecedor_item_material FOREIGN KEY (codigo_material)
    REFERENCES morva_mat.material (codigo_material)
);

------------------------------------------------------------------------------
-- Purchase processes and their quotation
------------------------------------------------------------------------------
CREATE SEQUENCE morva_mat.sq_numero_processo_compra;
CREATE TABLE morva_mat.processo_compra (
  ano_processo             numeric(4)   NOT NULL,
  numero_processo          numeric(10)  NOT NULL,
  data_abertura            timestamp(0) NOT NULL,
  data_encerramento        timestamp(0),
  descricao                varchar(400),
  situacao                 varchar(1)   DEFAULT 'D',  -- E = orders released for approval
  codigo_usuario           varchar(30),               -- creating user (upper case)
  codigo_empresa           numeric(4)   NOT NULL,
  sequencial_local_entrega numeric(6),
  redespacho               numeric(1)   DEFAULT 0,
  pos_for1                 numeric,
  pos_for2                 numeric,
  pos_for3                 numeric,
  pos_for4                 numeric,
  pos_for5                 numeric,
  CONSTRAINT pk_processo_compra PRIMARY KEY (ano_processo, numero_processo),
  CONSTRAINT fk_processo_compra_empresa FOREIGN KEY (codigo_empresa)
    REFERENCES morva_fis.empresa (codigo_empresa)
);
CREATE INDEX ix_processo_compra_empresa ON morva_mat.processo_compra (codigo_empresa, data_abertura);

CREATE SEQUENCE morva_mat.sq_cotacao_compra;
CREATE TABLE morva_mat.cotacao_compra (
  id_cotacao_compra numeric(12) NOT NULL DEFAULT nextval('morva_mat.sq_cotacao_compra'),
  ano_processo      numeric(4)  NOT NULL,
  numero_processo   numeric(10) NOT NULL,
  CONSTRAINT pk_cotacao_compra PRIMARY KEY (id_cotacao_compra),
  CONSTRAINT uk_cotacao_compra_processo UNIQUE (ano_processo, numero_processo),
  CONSTRAINT fk_cotacao_compra_processo FOREIGN KEY (ano_processo, numero_processo)
    REFERENCES morva_mat.processo_compra (ano_processo, numero_processo)
);

-- Participants (suppliers invited to a quotation).
CREATE SEQUENCE morva_mat.sq_cotacao_compra_fornecedor;
CREATE TABLE morva_mat.cotacao_compra_fornecedor (
  id_cotacao_compra_fornecedor numeric(12)   NOT NULL DEFAULT nextval('morva_mat.sq_cotacao_compra_fornecedor'),
  id_cotacao_compra            numeric(12)   NOT NULL,
  codigo_fornecedor            numeric(10)   NOT NULL,
  ordem                        numeric(3)    NOT NULL,
  codigo_moeda                 numeric(4)    DEFAULT 1,
  tipo_frete                   varchar(1)    DEFAULT 'C',  -- C sender, F receiver, R collected
  valor_frete                  numeric       DEFAULT 0,
  desconto                     numeric       DEFAULT 0,
  tipo_desconto                varchar(1)    DEFAULT 'P',  -- P percentage, V amount
  acrescimo                    numeric       DEFAULT 0,
  tipo_acrescimo               varchar(1)    DEFAULT 'P',
  prazo_entrega                numeric(5)    DEFAULT 0,
  valor_total                  numeric       DEFAULT 0,
  data_validade                timestamp(0),
  encerrada                    numeric(1)    DEFAULT 0,
  encerrada_web                numeric(1)    DEFAULT 0,
  enviou_proposta              numeric(1)    DEFAULT 0,
  formato_envio                varchar(1),                 -- I printed, E e-mail, W web
  sequencial_local_entrega     numeric(6),
  id_condicao_pagamento_compra numeric(10),
  observacao                   varchar(4000),
  observacao_fornecedor        varchar(4000),
  anexo                        bytea,
  nome_anexo                   varchar(255),
  CONSTRAINT pk_cotacao_compra_fornecedor PRIMARY KEY (id_cotacao_compra_fornecedor),
  CONSTRAINT uk_cotacao_compra_fornecedor UNIQUE (id_cotacao_compra, codigo_fornecedor),
  -- One participant per slot. Checked at commit: renumbering the slots
  -- (reorganiza_ordem) passes through duplicates within its statement.
  CONSTRAINT uk_cotacao_compra_fornecedor_ordem UNIQUE (id_cotacao_compra, ordem)
    DEFERRABLE INITIALLY DEFERRED,
  CONSTRAINT fk_cotacao_compra_fornecedor_cotacao FOREIGN KEY (id_cotacao_compra)
    REFERENCES morva_mat.cotacao_compra (id_cotacao_compra),
  CONSTRAINT fk_cotacao_compra_fornecedor_fornecedor FOREIGN KEY (codigo_fornecedor)
    REFERENCES morva_mat.fornecedor (codigo_fornecedor)
);

-- The participants of a quotation with their closed flag: the process list
-- counts them per listed quotation from the index alone. The list of a year
-- of 10,000 processes:
--   before: Index Scan using uk_cotacao_compra_fornecedor_ordem on cotacao_compra_fornecedor cf
--             (actual rows=1 loops=3349)  Buffers: shared hit=9240
--   after:  Index Only Scan using ix_cotacao_compra_fornecedor_encerrada on cotacao_compra_fornecedor cf
--             (actual rows=1 loops=3349)  Heap Fetches: 0  Buffers: shared hit=6706
CREATE INDEX ix_cotacao_compra_fornecedor_encerrada ON morva_mat.cotacao_compra_fornecedor (id_cotacao_compra)
  INCLUDE (encerrada);

-- Payment terms of a participant.
CREATE SEQUENCE morva_mat.sq_cotacao_compra_forma_pagar;
CREATE TABLE morva_mat.cotacao_compra_forma_pagar (
  id_cotacao_compra_forma_pagar numeric(12) NOT NULL DEFAULT nextval('morva_mat.sq_cotacao_compra_forma_pagar'),
  id_cotacao_compra_fornecedor  numeric(12) NOT NULL,
  id_condicao_pagamento_compra  numeric(10) NOT NULL,
  CONSTRAINT pk_cotacao_compra_forma_pagar PRIMARY KEY (id_cotacao_compra_forma_pagar),
  CONSTRAINT fk_cotacao_compra_forma_pagar_fornecedor FOREIGN KEY (id_cotacao_compra_fornecedor)
    REFERENCES morva_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor) ON DELETE CASCADE,
  CONSTRAINT fk_cotacao_compra_forma_pagar_condicao FOREIGN KEY (id_condicao_pagamento_compra)
    REFERENCES morva_mat.condicao_pagamento_compra (id_condicao_pagamento_compra)
);

-- Proposal rows: one per participant and material. They go with their
-- participant.
CREATE SEQUENCE morva_mat.sq_cotacao_compra_material;
CREATE TABLE morva_mat.cotacao_compra_material (
  id_cotacao_compra_material   numeric(12)  NOT NULL DEFAULT nextval('morva_mat.sq_cotacao_compra_material'),
  id_cotacao_compra_fornecedor numeric(12)  NOT NULL,
  codigo_material              numeric(10)  NOT NULL,
  codigo_unidade_medida        varchar(6),
  quantidade                   numeric      DEFAULT 0,
  quantidade_compra            numeric      DEFAULT 0,
  valor_unitario               numeric      DEFAULT 0,
  tipo_imposto                 varchar(1)   DEFAULT 'P',  -- P percentages, V amounts
  valor_imposto                numeric      DEFAULT 0,
  percentual_icms              numeric      DEFAULT 0,
  valor_icms_st                numeric      DEFAULT 0,
  valor_acrescimo              numeric      DEFAULT 0,
  valor_desconto               numeric      DEFAULT 0,
  valor_total                  numeric      DEFAULT 0,
  vencedor                     numeric(1)   DEFAULT 0,
  prazo_entrega                numeric(5)   DEFAULT 0,
  marca                        varchar(100),
  id_contrato_fornecedor_item  numeric(12),
  justificativa_quantidade     varchar(500),
  data_justificativa_qtd       timestamp(0),
  usuario_justificativa_qtd    varchar(30),
  CONSTRAINT pk_cotacao_compra_material PRIMARY KEY (id_cotacao_compra_material),
  CONSTRAINT uk_cotacao_compra_material UNIQUE (id_cotacao_compra_fornecedor, codigo_material),
  CONSTRAINT fk_cotacao_compra_material_fornecedor FOREIGN KEY (id_cotacao_compra_fornecedor)
    REFERENCES morva_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor) ON DELETE CASCADE,
  CONSTRAINT fk_cotacao_compra_material_material FOREIGN KEY (codigo_material)
    REFERENCES morva_mat.material (codigo_material),
  CONSTRAINT fk_cotacao_compra_material_contrato_item FOREIGN KEY (id_contrato_fornecedor_item)
    REFERENCES morva_mat.contrato_fornecedor_item (id_contrato_fornecedor_item)
);
CREATE INDEX ix_cotacao_compra_material_material ON morva_mat.cotacao_compra_material (codigo_material);
-- The winning proposal rows of a participant (pkg_cotacao_compra.possui_vencedor,
-- asked on every opening of the quotation detail and after each change of
-- winners). Without it, a quotation of 12 participants x 200 materials that has
-- no winner yet is read whole to learn so:
--   Index Scan using uk_cotacao_compra_material on cotacao_compra_material m (actual rows=0 loops=12)
--     Index Cond: (id_cotacao_compra_fornecedor = f.id_cotacao_compra_fornecedor)
--     Filter: (vencedor = '1'::numeric)   Rows Removed by Filter: 200   Buffers: shared hit=480
--   Execution Time: 1.000 ms
-- with it, one probe per participant into an index of the winning rows only:
--   Index Only Scan using ix_cotacao_compra_material_vencedor on cotacao_compra_material m (actual rows=0 loops=12)
--     Index Cond: (id_cotacao_compra_fornecedor = f.id_cotacao_compra_fornecedor)   Buffers: shared hit=12
--   Execution Time: 0.158 ms
CREATE INDEX ix_cotacao_compra_material_vencedor ON morva_mat.cotacao_compra_material (id_cotacao_compra_fornecedor)
  WHERE vencedor = 1;

-- Change log of proposal rows (USUARIO 'MORVA_WEB' = the supplier on the web
-- portal).
CREATE SEQUENCE morva_mat.sq_cotacao_compra_material_log;
CREATE TABLE morva_mat.cotacao_compra_material_log (
  id_cotacao_compra_material_log numeric(12)   NOT NULL DEFAULT nextval('morva_mat.sq_cotacao_compra_material_log'),
  id_cotacao_compra_material     numeric(12)   NOT NULL,
  data_alteracao                 timestamp(0)  NOT NULL DEFAULT LOCALTIMESTAMP(0),
  usuario                        varchar(30),
  nome_campo                     varchar(60),
  valor_anterior                 varchar(4000),
  valor_atual                    varchar(4000),
  observacao                     varchar(4000),
  CONSTRAINT pk_cotacao_compra_material_log PRIMARY KEY (id_cotacao_compra_material_log),
  CONSTRAINT fk_cotacao_compra_material_log_material FOREIGN KEY (id_cotacao_compra_material)
    REFERENCES morva_mat.cotacao_compra_material (id_cotacao_compra_material) ON DELETE CASCADE
);

-- Extensions of delivery or validity dates of a quotation.
CREATE SEQUENCE morva_mat.sq_hist_alt_cotacao_compra;
CREATE TABLE morva_mat.hist_alt_cotacao_compra (
  id_hist_alt_cotacao_compra numeric(12)  NOT NULL DEFAULT nextval('morva_mat.sq_hist_alt_cotacao_compra'),
  id_cotacao_compra          numeric(12)  NOT NULL,
  data_alteracao             timestamp(0) NOT NULL DEFAULT LOCALTIMESTAMP(0),
  usuario                    varchar(30),
  nome_campo                 varchar(60),
  valor_anterior             varchar(100),
  valor_atual                varchar(100),
  CONSTRAINT pk_hist_alt_cotacao_compra PRIMARY KEY (id_hist_alt_cotacao_compra),
  CONSTRAINT fk_hist_alt_cotacao_compra_cotacao FOREIGN KEY (id_cotacao_compra)
    REFERENCES morva_mat.cotacao_compra (id_cotacao_compra)
);
CREATE INDEX ix_hist_alt_cotacao_compra ON morva_mat.hist_alt_cotacao_compra (id_cotacao_compra);

------------------------------------------------------------------------------
-- Purchase requests
------------------------------------------------------------------------------
-- Maintenance work orders a request may serve.
CREATE TABLE morva_mat.ordem_servico (
  sequencial_ordem_servico numeric(12)  NOT NULL,
  descricao                varchar(200) NOT NULL,
  CONSTRAINT pk_ordem_servico PRIMARY KEY (sequencial_ordem_servico)
);

CREATE SEQUENCE morva_mat.sq_solicitacao_compra;
CREATE SEQUENCE morva_mat.sq_numero_solicitacao_compra;
CREATE TABLE morva_mat.solicitacao_compra (
  id_solicitacao_compra         numeric(12)   NOT NULL DEFAULT nextval('morva_mat.sq_solicitacao_compra'),
  ano_solicitacao               numeric(4)    NOT NULL,
  numero_solicitacao            numeric(10)   NOT NULL,
  codigo_empresa                numeric(4)    NOT NULL,
  data                          timestamp(0)  NOT NULL,
  tipo                          numeric(1)    NOT NULL DEFAULT 1,  -- 1 stock, 2 direct application
  forma                         numeric(2)    NOT NULL DEFAULT 1,
  codigo_material               numeric(10),
  quantidade                    numeric       NOT NULL DEFAULT 0,
  codigo_unidade_medida         varchar(6),
  marca                         varchar(100),
  previsao_entrega              timestamp(0),
  codigo_funcionario            numeric(10),
  usuario                       varchar(30),                        -- requesting database user
  codigo_almoxarifado           numeric(6),
  codigo_objeto_custo_orcamento numeric(10),
  codigo_empenho                numeric(10),
  observacao                    varchar(1024),
  uso_interno                   varchar(250),
  prioridade                    numeric(1)    NOT NULL DEFAULT 0,
  sequencial_ordem_servico      numeric(12),
  aprovado                      varchar(1)    NOT NULL DEFAULT 'P',  -- P waiting, S approved, N not approved
  data_aprovacao                timestamp(0),
  autorizante                   varchar(30),
  ano_processo                  numeric(4),                          -- empty = pending
  numero_processo               numeric(10),
  ordem_compra                  numeric(10)   NOT NULL DEFAULT 0,    -- 0 = no order yet
  data_baixa                    timestamp(0),
  usuario_baixa                 varchar(30),
  CONSTRAINT pk_solicitacao_compra PRIMARY KEY (ano_solicitacao, numero_solicitacao),
  CONSTRAINT uk_solicitacao_compra_id UNIQUE (id_solicitacao_compra),
  CONSTRAINT fk_solicitacao_compra_empresa FOREIGN KEY (codigo_empresa)
    REFERENCES morva_fis.empresa (codigo_empresa),
  CONSTRAINT fk_solicitacao_compra_material FOREIGN KEY (codigo_material)
    REFERENCES morva_mat.material (codigo_material),
  -- Deleting a process frees its requests (they become pending again).
  CONSTRAINT fk_solicitacao_compra_processo FOREIGN KEY (ano_processo, numero_processo)
    REFERENCES morva_mat.processo_compra (ano_processo, numero_processo) ON DELETE SET NULL
);
CREATE INDEX ix_solicitacao_compra_processo ON morva_mat.solicitacao_compra (ano_processo, numero_processo);
CREATE INDEX ix_solicitacao_compra_material ON morva_mat.solicitacao_compra (codigo_material);

CREATE SEQUENCE morva_mat.sq_solicitacao_compra_anexos;
CREATE TABLE morva_mat.solicitacao_compra_anexos (
  id_solicitacao_compra_anexos numeric(12)  NOT NULL DEFAULT nextval('morva_mat.sq_solicitacao_compra_anexos'),
  ano_solicitacao              numeric(4)   NOT NULL,
  numero_solicitacao           numeric(10)  NOT NULL,
  nome_arquivo                 varchar(255) NOT NULL,
  observacao                   varchar(400),
  anexo                        bytea,
  enviar_fornecedor            numeric(1)   NOT NULL DEFAULT 0,
  usuario                      varchar(30),
  data                         timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  CONSTRAINT pk_solicitacao_compra_anexos PRIMARY KEY (id_solicitacao_compra_anexos),
  CONSTRAINT fk_solicitacao_compra_anexos_solicitacao FOREIGN KEY (ano_solicitacao, numero_solicitacao)
    REFERENCES morva_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao) ON DELETE CASCADE
);

------------------------------------------------------------------------------
-- Goods receipts, returns
------------------------------------------------------------------------------
CREATE TABLE morva_mat.nota_entrada (
  sequencial_nota_entrada numeric(12)  NOT NULL,
  nota_entrada            numeric(10)  NOT NULL,   -- document number
  codigo_empresa          numeric(4)   NOT NULL,
  codigo_fornecedor       numeric(10)  NOT NULL,
  data_emissao            timestamp(0) NOT NULL,
  data_entrada            timestamp(0) NOT NULL,
  CONSTRAINT pk_nota_entrada PRIMARY KEY (sequencial_nota_entrada),
  CONSTRAINT fk_nota_entrada_empresa FOREIGN KEY (codigo_empresa)
    REFERENCES morva_fis.empresa (codigo_empresa),
  CONSTRAINT fk_nota_entrada_fornecedor FOREIGN KEY (codigo_fornecedor)
    REFERENCES morva_mat.fornecedor (codigo_fornecedor)
);

CREATE TABLE morva_mat.item_entrada (
  sequencial_item_entrada numeric(12) NOT NULL,
  sequencial_nota_entrada numeric(12) NOT NULL,
  codigo_material         numeric(10) NOT NULL,
  codigo_unidade_medida   varchar(6),
  quantidade              numeric     NOT NULL DEFAULT 0,
  quantidade_conversao    numeric     NOT NULL DEFAULT 0,   -- in the stock unit
  valor_unitario          numeric     NOT NULL DEFAULT 0,
  valor_total             numeric     NOT NULL DEFAULT 0,
  -- The entry date and the supplier of its receipt, kept by
  -- morva_mat.tg_item_entrada_nota and morva_mat.tg_nota_entrada_itens
  -- (whatever a statement writes here), for the index of the latest receipt
  -- item of each material.
  data_entrada_nota       timestamp(0) NOT NULL,
  codigo_fornecedor_nota  numeric(10)  NOT NULL,
  CONSTRAINT pk_item_entrada PRIMARY KEY (sequencial_item_entrada),
  CONSTRAINT fk_item_entrada_nota FOREIGN KEY (sequencial_nota_entrada)
    REFERENCES morva_mat.nota_entrada (sequencial_nota_entrada) ON DELETE CASCADE,
  CONSTRAINT fk_item_entrada_material FOREIGN KEY (codigo_material)
    REFERENCES morva_mat.material (codigo_material)
);
CREATE INDEX ix_item_entrada_material ON morva_mat.item_entrada (codigo_material);
-- The last purchase of a material (the receipt item of the latest entry date,
-- the highest receipt of that day, then the highest item), read for every
-- requested material on each opening of the quotation detail. Without it the
-- last purchases were the latest of all the receipt items of the requested
-- materials, joined with their receipts and sorted, so the opening grew with
-- the receipts' history; 200 materials of 10 receipts each (the detail's
-- benchmark), execution of the whole pivot 4.7 ms:
--   Unique (rows=200)
--     -> Sort (rows=2000)  Sort Key: i.codigo_material, n.data_entrada DESC, n.sequencial_nota_entrada DESC, ...
--        -> Hash Join (rows=2000)  Hash Cond: (n.sequencial_nota_entrada = i.sequencial_nota_entrada)
--           -> Seq Scan on nota_entrada n  -> Hash -> Hash Join -> Seq Scan on item_entrada i
-- with it, one probe per material whatever the history (pivot 3.1 ms):
--   Limit (rows=1 loops=200)
--     -> Index Only Scan using ix_item_entrada_ultima on item_entrada i (rows=1 loops=200)
--          Index Cond: (codigo_material = x.codigo_material)   Buffers: shared hit=601
-- (the same pivot with 100 receipts per material: 38 ms before, 3.5 ms with it).
-- morva_mat.ultima_compra (a request's last purchase by company and day) reads
-- it the same way, from the latest item down to the first of the company:
--   Limit -> Nested Loop
--     -> Index Only Scan using ix_item_entrada_ultima on item_entrada i
--          Index Cond: ((codigo_material = '980005') AND (data_entrada_nota < '2024-03-11'::date))
--     -> Index Scan using pk_nota_entrada on nota_entrada n  Filter: (codigo_empresa = '1')
--   Buffers: shared hit=6   (200 materials of 100 receipts each: 42.7 ms before, 2.8 ms)
CREATE INDEX ix_item_entrada_ultima ON morva_mat.item_entrada
  (codigo_material, data_entrada_nota DESC, sequencial_nota_entrada DESC, sequencial_item_entrada DESC)
  INCLUDE (codigo_fornecedor_nota, valor_total, quantidade_conversao);

CREATE TABLE morva_mat.nota_saida (
  sequencial_nota_saida numeric(12)  NOT NULL,
  numero_nota_saida     numeric(10)  NOT NULL,
  codigo_empresa        numeric(4)   NOT NULL,
  codigo_indice         numeric(4)   NOT NULL DEFAULT 1,
  data_emissao          timestamp(0),
  CONSTRAINT pk_nota_saida PRIMARY KEY (sequencial_nota_saida),
  CONSTRAINT fk_nota_saida_empresa FOREIGN KEY (codigo_empresa)
    REFERENCES morva_fis.empresa (codigo_empresa),
  CONSTRAINT fk_nota_saida_indice FOREIGN KEY (codigo_indice)
    REFERENCES morva_fin.indice (codigo_indice)
);

-- A return of goods to a supplier, made by an exit invoice.
CREATE TABLE morva_mat.nota_devolucao (
  id_nota_devolucao     numeric(12) NOT NULL,
  sequencial_nota_saida numeric(12) NOT NULL,
  CONSTRAINT pk_nota_devolucao PRIMARY KEY (id_nota_devolucao),
  CONSTRAINT fk_nota_devolucao_nota_saida FOREIGN KEY (sequencial_nota_saida)
    REFERENCES morva_mat.nota_saida (sequencial_nota_saida)
);

ALTER TABLE morva_fin.credito_pagar
  ADD CONSTRAINT fk_credito_pagar_nota_devolucao FOREIGN KEY (id_nota_devolucao)
    REFERENCES morva_mat.nota_devolucao (id_nota_devolucao);

-- Participants of purchase processes kept by the former purchasing screens,
-- with the seller who answered.
CREATE TABLE morva_mat.participante_compra (
  ano_processo      numeric(4)   NOT NULL,
  numero_processo   numeric(10)  NOT NULL,
  codigo_fornecedor numeric(10)  NOT NULL,
  vendedor          varchar(100),
  fone              varchar(20),
  CONSTRAINT pk_participante_compra PRIMARY KEY (ano_processo, numero_processo, codigo_fornecedor)
);

------------------------------------------------------------------------------
-- Purchase orders
------------------------------------------------------------------------------
CREATE SEQUENCE morva_mat.sq_ordem_compra;
CREATE SEQUENCE morva_mat.sq_numero_ordem_compra;
CREATE TABLE morva_mat.ordem_compra (
  ano_ordem_compra         numeric(4)    NOT NULL,
  numero_ordem_compra      numeric(10)   NOT NULL,
  sequencial_ordem_compra  numeric(12)   NOT NULL DEFAULT nextval('morva_mat.sq_ordem_compra'),
  ano_processo             numeric(4),
  numero_processo          numeric(10),
  codigo_fornecedor        numeric(10)   NOT NULL,
  codigo_empresa           numeric(4)    NOT NULL,
  codigo_indice            numeric(4)    NOT NULL DEFAULT 1,
  tipo_frete               varchar(1),
  data_emissao             timestamp(0)  NOT NULL DEFAULT LOCALTIMESTAMP(0),
  aprovado                 varchar(1),            -- S approved, N rejected, empty = waiting
  data_aprovado            timestamp(0),
  enviada                  numeric(1)    NOT NULL DEFAULT 0,
  data_envio               timestamp(0),
  prazo_entrega            numeric(5),
  previsao_entrega         timestamp(0),
  observacao               varchar(4000),
  frete                    numeric       NOT NULL DEFAULT 0,
  desconto                 numeric       NOT NULL DEFAULT 0,
  acrescimos               numeric       NOT NULL DEFAULT 0,
  valor_descontos          numeric       NOT NULL DEFAULT 0,
  valor_acrescimos         numeric       NOT NULL DEFAULT 0,
  ipi                      numeric       NOT NULL DEFAULT 0,
  valor_total              numeric       NOT NULL DEFAULT 0,
  sequencial_local_entrega numeric(6),
  usuario_criacao          varchar(30),
  data_baixa               timestamp(0),          -- written off; empty = open
  CONSTRAINT pk_ordem_compra PRIMARY KEY (ano_ordem_compra, numero_ordem_compra),
  CONSTRAINT uk_ordem_compra_sequencial UNIQUE (sequencial_ordem_compra),
  CONSTRAINT fk_ordem_compra_processo FOREIGN KEY (ano_processo, numero_processo)
    REFERENCES morva_mat.processo_compra (ano_processo, numero_processo),
  CONSTRAINT fk_ordem_compra_fornecedor FOREIGN KEY (codigo_fornecedor)
    REFERENCES morva_mat.fornecedor (codigo_fornecedor),
  CONSTRAINT fk_ordem_compra_empresa FOREIGN KEY (codigo_empresa)
    REFERENCES morva_fis.empresa (codigo_empresa),
  CONSTRAINT fk_ordem_compra_indice FOREIGN KEY (codigo_indice)
    REFERENCES morva_fin.indice (codigo_indice)
);
-- The orders of a process, with what the purchase status and the order
-- numbers of the process list read of each order, so that both are answered
-- from the index alone (the columns of an approval, a sending or a write-off
-- are in it: such an update also writes the index). The list of a year of
-- 10,000 processes, as a buyer:
--   before: Index Scan using ix_ordem_compra_processo on ordem_compra oc (actual rows=1 loops=3349)
--             Buffers: shared hit=10141
--   after:  Index Only Scan using ix_ordem_compra_processo on ordem_compra oc (actual rows=1 loops=3349)
--             Heap Fetches: 0  Buffers: shared hit=6702
CREATE INDEX ix_ordem_compra_processo ON morva_mat.ordem_compra (ano_processo, numero_processo)
  INCLUDE (ano_ordem_compra, numero_ordem_compra, codigo_empresa, aprovado, enviada, previsao_entrega,
           data_baixa);

CREATE SEQUENCE morva_mat.sq_item_compra;
CREATE TABLE morva_mat.item_compra (
  id_item_compra        numeric(12) NOT NULL DEFAULT nextval('morva_mat.sq_item_compra'),
  ano_ordem_compra      numeric(4)  NOT NULL,
  numero_ordem_compra   numeric(10) NOT NULL,
  codigo_material       numeric(10) NOT NULL,
  marca                 varchar(100),
  codigo_unidade_medida varchar(6),
  quantidade            numeric     NOT NULL DEFAULT 0,
  quantidade_recebida   numeric     NOT NULL DEFAULT 0,
  valor_unitario        numeric     NOT NULL DEFAULT 0,
  valor_total           numeric     NOT NULL DEFAULT 0,
  percentual_ipi        numeric     NOT NULL DEFAULT 0,
  percentual_icms       numeric     NOT NULL DEFAULT 0,
  valor_icms_st         numeric     NOT NULL DEFAULT 0,
  aprovado              numeric(1)  NOT NULL DEFAULT 1,
  CONSTRAINT pk_item_compra PRIMARY KEY (id_item_compra),
  CONSTRAINT fk_item_compra_ordem FOREIGN KEY (ano_ordem_compra, numero_ordem_compra)
    REFERENCES morva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra) ON DELETE CASCADE,
  CONSTRAINT fk_item_compra_material FOREIGN KEY (codigo_material)
    REFERENCES morva_mat.material (codigo_material)
);
-- The items of an order with their quantities ordered and received: the
-- purchase status reads only these. The list of a year of 10,000 processes:
--   before: Index Scan using ix_item_compra_ordem on item_compra it (actual rows=3 loops=3443)
--             Buffers: shared hit=17215
--   after:  Index Only Scan using ix_item_compra_ordem on item_compra it (actual rows=3 loops=3443)
--             Heap Fetches: 0  Buffers: shared hit=6921
CREATE INDEX ix_item_compra_ordem ON morva_mat.item_compra (ano_ordem_compra, numero_ordem_compra)
  INCLUDE (quantidade, quantidade_recebida);

-- One row per recorded delivery of an order.
CREATE SEQUENCE morva_mat.sq_ordem_compra_entregue;
CREATE TABLE morva_mat.ordem_compra_entregue (
  id_ordem_compra_entregue numeric(12)  NOT NULL DEFAULT nextval('morva_mat.sq_ordem_compra_entregue'),
  ano_ordem_compra         numeric(4)   NOT NULL,
  numero_ordem_compra      numeric(10)  NOT NULL,
  sequencial_nota_entrada  numeric(12),
  data_entrega             timestamp(0) NOT NULL DEFAULT LOCALTIMESTAMP(0),
  CONSTRAINT pk_ordem_compra_entregue PRIMARY KEY (id_ordem_compra_entregue),
  CONSTRAINT fk_ordem_compra_entregue_ordem FOREIGN KEY (ano_ordem_compra, numero_ordem_compra)
    REFERENCES morva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra) ON DELETE CASCADE,
  CONSTRAINT fk_ordem_compra_entregue_nota FOREIGN KEY (sequencial_nota_entrada)
    REFERENCES morva_mat.nota_entrada (sequencial_nota_entrada)
);
CREATE INDEX ix_ordem_compra_entregue_ordem ON morva_mat.ordem_compra_entregue (ano_ordem_compra, numero_ordem_compra);

-- Approvals of an order (the approver's user name).
CREATE SEQUENCE morva_mat.sq_aprovacao_ordem_compra;
CREATE TABLE morva_mat.aprovacao_ordem_compra (
  id_aprovacao_ordem_compra numeric(12)  NOT NULL DEFAULT nextval('morva_mat.sq_aprovacao_ordem_compra'),
  ano_ordem_compra          numeric(4)   NOT NULL,
  numero_ordem_compra       numeric(10)  NOT NULL,
  usuario                   varchar(30)  NOT NULL,
  data_aprovacao            timestamp(0) NOT NULL DEFAULT LOCALTIMESTAMP(0),
  CONSTRAINT pk_aprovacao_ordem_compra PRIMARY KEY (id_aprovacao_ordem_compra),
  CONSTRAINT fk_aprovacao_ordem_compra_ordem FOREIGN KEY (ano_ordem_compra, numero_ordem_compra)
    REFERENCES morva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra) ON DELETE CASCADE
);

-- Payment instalments of a supplier in a process.
CREATE TABLE morva_mat.pagamento_compra (
  ano_processo           numeric(4)   NOT NULL,
  numero_processo        numeric(10)  NOT NULL,
  codigo_forma_pagamento numeric(6)   NOT NULL,
  codigo_fornecedor      numeric(10)  NOT NULL,
  percentual_pagamento   numeric      NOT NULL DEFAULT 0,
  data_vencimento        timestamp(0),
  valor_parcela          numeric      NOT NULL DEFAULT 0,
  CONSTRAINT pk_pagamento_compra PRIMARY KEY (ano_processo, numero_processo, codigo_forma_pagamento, codigo_fornecedor),
  CONSTRAINT fk_pagamento_compra_processo FOREIGN KEY (ano_processo, numero_processo)
    REFERENCES morva_mat.processo_compra (ano_processo, numero_processo) ON DELETE CASCADE,
  CONSTRAINT fk_pagamento_compra_forma FOREIGN KEY (codigo_forma_pagamento)
    REFERENCES morva_mat.forma_pagamento (codigo_forma_pagamento),
  CONSTRAINT fk_pagamento_compra_fornecedor FOREIGN KEY (codigo_fornecedor)
    REFERENCES morva_mat.fornecedor (codigo_fornecedor)
);

------------------------------------------------------------------------------
-- Supply conditions printed on orders, group accounts
------------------------------------------------------------------------------
CREATE TABLE morva_mat.condicoes_compra (
  codigo_condicoes_compra numeric(6)    NOT NULL,
  descricao               varchar(4000) NOT NULL,
  CONSTRAINT pk_condicoes_compra PRIMARY KEY (codigo_condicoes_compra)
);

-- General supply conditions of a company.
CREATE TABLE morva_mat.alcada (
  codigo_empresa          numeric(4) NOT NULL,
  codigo_condicoes_compra numeric(6) NOT NULL,
  imprime                 numeric(1) NOT NULL DEFAULT 1,
  CONSTRAINT pk_alcada PRIMARY KEY (codigo_empresa, codigo_condicoes_compra),
  CONSTRAINT fk_alcada_condicoes FOREIGN KEY (codigo_condicoes_compra)
    REFERENCES morva_mat.condicoes_compra (codigo_condicoes_compra)
);

-- Special supply conditions of a family and group of materials.
CREATE TABLE morva_mat.alcada_especial (
  codigo_familia          numeric(6) NOT NULL,
  codigo_grupo            numeric(6) NOT NULL,
  codigo_condicoes_compra numeric(6) NOT NULL,
  imprime_condicoes       numeric(1) NOT NULL DEFAULT 1,
  CONSTRAINT pk_alcada_especial PRIMARY KEY (codigo_familia, codigo_grupo, codigo_condicoes_compra),
  CONSTRAINT fk_alcada_especial_condicoes FOREIGN KEY (codigo_condicoes_compra)
    REFERENCES morva_mat.condicoes_compra (codigo_condicoes_compra)
);

-- Ledger account of a family and group per company (0 = any company), used
-- when the configuration value utiliza_grupo_contas is 1.
CREATE TABLE morva_mat.grupo_conta_contabil (
  codigo_empresa        numeric(4)  NOT NULL,
  codigo_familia        numeric(6)  NOT NULL,
  codigo_grupo          numeric(6)  NOT NULL,
  codigo_conta_contabil numeric(10) NOT NULL,
  CONSTRAINT pk_grupo_conta_contabil PRIMARY KEY (codigo_empresa, codigo_familia, codigo_grupo),
  CONSTRAINT fk_grupo_conta_contabil_conta FOREIGN KEY (codigo_conta_contabil)
    REFERENCES morva_fis.conta_contabil (codigo_conta_contabil)
);
