-- Schemas MORVA_VEN (commercial entities), MORVA_RH (employees) and MORVA_GER
-- (cost objects, commitments, workflow), plus the finance records of an
-- entity (clients, representatives).

CREATE SEQUENCE morva_ven.sq_entidade;
CREATE TABLE morva_ven.entidade (
  id_entidade     numeric(10)  NOT NULL DEFAULT nextval('morva_ven.sq_entidade'),
  codigo_entidade numeric(10)  NOT NULL,
  nome            varchar(100) NOT NULL,
  fantasia        varchar(100),
  cgc             varchar(20),
  fone            varchar(20),
  fax             varchar(20),
  e_mail          varchar(200),
  ativa           numeric(1)   NOT NULL DEFAULT 1,   -- 0 = inactive
  CONSTRAINT pk_entidade PRIMARY KEY (id_entidade),
  CONSTRAINT uk_entidade_codigo UNIQUE (codigo_entidade)
);

-- E-mail addresses of an entity by kind: FI Financeiro, FA Faturamento,
-- CO Comercial, EX Exportação, PE Pessoal, CP Compras.
CREATE SEQUENCE morva_ven.sq_entidade_email;
CREATE TABLE morva_ven.entidade_email (
  id_entidade_email numeric(12)  NOT NULL DEFAULT nextval('morva_ven.sq_entidade_email'),
  id_entidade       numeric(10)  NOT NULL,
  tipo_mail         varchar(2),
  email             varchar(200) NOT NULL,
  CONSTRAINT pk_entidade_email PRIMARY KEY (id_entidade_email),
  CONSTRAINT fk_entidade_email_entidade FOREIGN KEY (id_entidade)
    REFERENCES morva_ven.entidade (id_entidade) ON DELETE CASCADE
);

-- What an entity is to the company: 1 client, 2 representative, 3 supplier,
-- 4 carrier, 7 employee (one row per relationship).
CREATE TABLE morva_ven.entidade_relacionamento (
  id_entidade               numeric(10) NOT NULL,
  codigo_tipo_relacionamento numeric(2) NOT NULL,
  CONSTRAINT pk_entidade_relacionamento PRIMARY KEY (id_entidade, codigo_tipo_relacionamento),
  CONSTRAINT fk_entidade_relacionamento_entidade FOREIGN KEY (id_entidade)
    REFERENCES morva_ven.entidade (id_entidade) ON DELETE CASCADE
);

CREATE VIEW morva_ven.v_entidade AS
SELECT e.id_entidade, e.codigo_entidade, e.nome, e.fantasia, e.cgc,
       e.fone, e.fax, e.e_mail, e.ativa
  FROM morva_ven.entidade e;

CREATE TABLE morva_ven.transportadora (
  codigo_transportadora numeric(10)  NOT NULL,
  id_entidade           numeric(10),
  razao_social          varchar(100) NOT NULL,
  telefone              varchar(20),
  fax                   varchar(20),
  CONSTRAINT pk_transportadora PRIMARY KEY (codigo_transportadora),
  CONSTRAINT fk_transportadora_entidade FOREIGN KEY (id_entidade)
    REFERENCES morva_ven.entidade (id_entidade)
);

CREATE TABLE morva_fin.cliente (
  codigo_cliente numeric(10)  NOT NULL,
  id_entidade    numeric(10),
  razao_social   varchar(100) NOT NULL,
  nome_fantazia  varchar(100),
  fone           varchar(20),
  fax            varchar(20),
  e_mail         varchar(200),
  CONSTRAINT pk_cliente PRIMARY KEY (codigo_cliente),
  CONSTRAINT fk_cliente_entidade FOREIGN KEY (id_entidade)
    REFERENCES morva_ven.entidade (id_entidade)
);

CREATE TABLE morva_fin.representante (
  codigo_representante numeric(10)  NOT NULL,
  id_entidade          numeric(10),
  razao_social         varchar(100) NOT NULL,
  nome_fantasia        varchar(100),
  fone                 varchar(20),
  fax                  varchar(20),
  e_mail               varchar(200),
  CONSTRAINT pk_representante PRIMARY KEY (codigo_representante),
  CONSTRAINT fk_representante_entidade FOREIGN KEY (id_entidade)
    REFERENCES morva_ven.entidade (id_entidade)
);

CREATE TABLE morva_rh.funcionario (
  codigo_funcionario          numeric(10)  NOT NULL,
  nome                        varchar(100) NOT NULL,
  username                    varchar(30),          -- database user, upper case
  id_entidade                 numeric(10),
  permite_prorrogar_entr_venc numeric(1)   NOT NULL DEFAULT 0,
  CONSTRAINT pk_funcionario PRIMARY KEY (codigo_funcionario),
  CONSTRAINT fk_funcionario_entidade FOREIGN KEY (id_entidade)
    REFERENCES morva_ven.entidade (id_entidade)
);
CREATE INDEX ix_funcionario_username ON morva_rh.funcionario (username);

CREATE TABLE morva_ger.objeto_custo (
  codigo_objeto_custo numeric(10)  NOT NULL,
  descricao           varchar(100) NOT NULL,
  CONSTRAINT pk_objeto_custo PRIMARY KEY (codigo_objeto_custo)
);

CREATE TABLE morva_ger.empenho (
  codigo_empenho        numeric(10)  NOT NULL,
  descricao             varchar(100) NOT NULL,
  codigo_conta_contabil numeric(10),
  CONSTRAINT pk_empenho PRIMARY KEY (codigo_empenho)
);

-- Answers of the ERP's approval workflow: base table 2 = purchase order,
-- chave = ordem_compra.sequencial_ordem_compra, resposta 'A' = approved.
CREATE SEQUENCE morva_ger.sq_historico_workflow;
CREATE TABLE morva_ger.historico_workflow (
  id_historico_workflow numeric(12)  NOT NULL DEFAULT nextval('morva_ger.sq_historico_workflow'),
  codigo_tabela_base    numeric(4)   NOT NULL,
  chave                 numeric(20)  NOT NULL,
  resposta              varchar(1)   NOT NULL,
  usuario               varchar(30)  NOT NULL,
  data                  timestamp(0) NOT NULL,
  observacao            varchar(1000),
  CONSTRAINT pk_historico_workflow PRIMARY KEY (id_historico_workflow)
);
CREATE INDEX ix_historico_workflow_chave ON morva_ger.historico_workflow (codigo_tabela_base, chave);
