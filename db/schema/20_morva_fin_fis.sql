-- Schemas MORVA_FIN (finance) and MORVA_FIS (companies, branches, ledger
-- accounts). Cities come first: companies and delivery places refer to them.

CREATE TABLE morva_fin.cidade (
  codigo_cidade numeric(8)   NOT NULL,
  nome          varchar(100) NOT NULL,
  uf            varchar(2),
  CONSTRAINT pk_cidade PRIMARY KEY (codigo_cidade)
);

-- Currencies and price indices; 1 = real.
CREATE TABLE morva_fin.indice (
  codigo_indice numeric(4)  NOT NULL,
  descricao     varchar(60) NOT NULL,
  cifra         varchar(5),
  CONSTRAINT pk_indice PRIMARY KEY (codigo_indice)
);

-- Value of an index on a date (the latest value on or before a date holds).
CREATE TABLE morva_fin.indice_valor (
  codigo_indice numeric(4)    NOT NULL,
  data          timestamp(0)  NOT NULL,
  valor         numeric(20,8) NOT NULL,
  CONSTRAINT pk_indice_valor PRIMARY KEY (codigo_indice, data),
  CONSTRAINT fk_indice_valor_indice FOREIGN KEY (codigo_indice)
    REFERENCES morva_fin.indice (codigo_indice) ON DELETE CASCADE
);

-- Days that are no due dates (besides Saturdays and Sundays); a null company
-- means every company.
CREATE TABLE morva_fin.feriado (
  data           timestamp(0) NOT NULL,
  codigo_empresa numeric(4),
  descricao      varchar(100),
  CONSTRAINT uk_feriado UNIQUE (data, codigo_empresa)
);

CREATE TABLE morva_fis.empresa (
  codigo_empresa                numeric(4)   NOT NULL,
  codigo_empresa_matriz         numeric(4),       -- head office of a branch
  razao_social                  varchar(100) NOT NULL,
  nome_fantasia                 varchar(100),
  cnpj                          varchar(20),
  inscricao_estadual            varchar(20),
  endereco                      varchar(100),
  numero                        varchar(10),
  bairro                        varchar(60),
  cep                           varchar(10),
  codigo_cidade                 numeric(8),
  fone                          varchar(20),
  fax                           varchar(20),
  e_mail                        varchar(200),
  e_mail_comprador              varchar(200),
  smtp                          varchar(100),
  porta                         numeric(5),
  pop3                          numeric(5),
  possui_conexao_segura_ssl     numeric(1)   DEFAULT 0,
  utiliza_autenticacao_servidor numeric(1)   DEFAULT 0,
  senha_autenticacao            varchar(100),
  gravar_senha_autenticacao     numeric(1)   DEFAULT 0,
  logotipo                      bytea,
  CONSTRAINT pk_empresa PRIMARY KEY (codigo_empresa),
  CONSTRAINT fk_empresa_matriz FOREIGN KEY (codigo_empresa_matriz)
    REFERENCES morva_fis.empresa (codigo_empresa),
  CONSTRAINT fk_empresa_cidade FOREIGN KEY (codigo_cidade)
    REFERENCES morva_fin.cidade (codigo_cidade)
);

CREATE TABLE morva_fis.conta_contabil (
  codigo_conta_contabil          numeric(10)  NOT NULL,
  conta                          varchar(30)  NOT NULL,
  descricao                      varchar(100) NOT NULL,
  codigo_conta_contabil_superior numeric(10),
  CONSTRAINT pk_conta_contabil PRIMARY KEY (codigo_conta_contabil),
  CONSTRAINT fk_conta_contabil_superior FOREIGN KEY (codigo_conta_contabil_superior)
    REFERENCES morva_fis.conta_contabil (codigo_conta_contabil)
);

-- Accounting inconsistencies of the failing operation (shown, then emptied).
CREATE TABLE morva_fis.inconsistencia_contabilizacao (
  codigo_empresa numeric(4),
  data           timestamp(0),
  chave          varchar(60),
  especie        varchar(30),
  documento      varchar(60),
  descricao_erro varchar(4000)
);

-- Supplier credits and payable titles.
CREATE TABLE morva_fin.tipo_baixa (
  codigo_tipo_baixa numeric(4)   NOT NULL,
  descricao         varchar(60)  NOT NULL,
  CONSTRAINT pk_tipo_baixa PRIMARY KEY (codigo_tipo_baixa)
);

CREATE TABLE morva_fin.especie_titulo (
  sequencial_especie_titulo numeric(6)  NOT NULL,
  codigo_especie            varchar(10) NOT NULL,
  descricao                 varchar(60),
  CONSTRAINT pk_especie_titulo PRIMARY KEY (sequencial_especie_titulo)
);

CREATE TABLE morva_fin.titulo_pagar (
  sequencial_titulo_pagar   numeric(12)   NOT NULL,
  codigo_empresa            numeric(4),
  codigo_fornecedor         numeric(10),
  numero_titulo             varchar(30),
  codigo_barras             varchar(60),
  sequencial_especie_titulo numeric(6),
  data_emissao              timestamp(0),
  data_vencimento           timestamp(0),
  valor                     numeric(15,2) NOT NULL DEFAULT 0,
  CONSTRAINT pk_titulo_pagar PRIMARY KEY (sequencial_titulo_pagar),
  CONSTRAINT fk_titulo_pagar_especie FOREIGN KEY (sequencial_especie_titulo)
    REFERENCES morva_fin.especie_titulo (sequencial_especie_titulo)
);

CREATE SEQUENCE morva_fin.sq_pagamento_fatura;
CREATE TABLE morva_fin.pagamento_fatura (
  id_pagamento_fatura     numeric(12)   NOT NULL DEFAULT nextval('morva_fin.sq_pagamento_fatura'),
  sequencial_titulo_pagar numeric(12)   NOT NULL,
  codigo_tipo_baixa       numeric(4),
  data                    timestamp(0),
  valor_bruto             numeric(15,2) NOT NULL DEFAULT 0,
  valor_liquido           numeric(15,2) NOT NULL DEFAULT 0,
  acrescimo1              numeric(15,2) NOT NULL DEFAULT 0,
  acrescimo2              numeric(15,2) NOT NULL DEFAULT 0,
  desconto1               numeric(15,2) NOT NULL DEFAULT 0,
  desconto2               numeric(15,2) NOT NULL DEFAULT 0,
  conta_acrescimo1        numeric(10),
  conta_acrescimo2        numeric(10),
  conta_desconto1         numeric(10),
  conta_desconto2         numeric(10),
  CONSTRAINT pk_pagamento_fatura PRIMARY KEY (id_pagamento_fatura),
  CONSTRAINT fk_pagamento_fatura_titulo FOREIGN KEY (sequencial_titulo_pagar)
    REFERENCES morva_fin.titulo_pagar (sequencial_titulo_pagar),
  CONSTRAINT fk_pagamento_fatura_tipo_baixa FOREIGN KEY (codigo_tipo_baixa)
    REFERENCES morva_fin.tipo_baixa (codigo_tipo_baixa)
);

CREATE SEQUENCE morva_fin.sq_credito_pagar;
CREATE TABLE morva_fin.credito_pagar (
  id_credito_pagar      numeric(12)   NOT NULL DEFAULT nextval('morva_fin.sq_credito_pagar'),
  codigo_fornecedor     numeric(10)   NOT NULL,
  data                  timestamp(0)  NOT NULL,
  valor                 numeric(15,2) NOT NULL,
  codigo_tipo_baixa     numeric(4),
  id_nota_devolucao     numeric(12),
  data_identificacao    timestamp(0),
  usuario_identificacao varchar(30),
  CONSTRAINT pk_credito_pagar PRIMARY KEY (id_credito_pagar),
  CONSTRAINT fk_credito_pagar_tipo_baixa FOREIGN KEY (codigo_tipo_baixa)
    REFERENCES morva_fin.tipo_baixa (codigo_tipo_baixa)
);

CREATE SEQUENCE morva_fin.sq_credito_pagar_identificado;
CREATE TABLE morva_fin.credito_pagar_identificado (
  id_credito_pagar_identificado numeric(12) NOT NULL DEFAULT nextval('morva_fin.sq_credito_pagar_identificado'),
  id_credito_pagar              numeric(12) NOT NULL,
  id_pagamento_fatura           numeric(12) NOT NULL,
  CONSTRAINT pk_credito_pagar_identificado PRIMARY KEY (id_credito_pagar_identificado),
  CONSTRAINT fk_credito_identificado_credito FOREIGN KEY (id_credito_pagar)
    REFERENCES morva_fin.credito_pagar (id_credito_pagar),
  CONSTRAINT fk_credito_identificado_pagamento FOREIGN KEY (id_pagamento_fatura)
    REFERENCES morva_fin.pagamento_fatura (id_pagamento_fatura)
);
