-- One schema per ERP schema, and one per stored package (package routines are
-- called as pkg_name.routine(...)).

CREATE SCHEMA morva;
CREATE SCHEMA morva_mat;
CREATE SCHEMA morva_fin;
CREATE SCHEMA morva_fis;
CREATE SCHEMA morva_ger;
CREATE SCHEMA morva_ven;
CREATE SCHEMA morva_rh;

CREATE SCHEMA pkg_morva;
CREATE SCHEMA pkg_erro;
CREATE SCHEMA pkg_cotacao_compra;
CREATE SCHEMA pkg_cotacao_compra_material;
CREATE SCHEMA pkg_cotacao_compra_fornecedor;
CREATE SCHEMA pkg_solicitacao_compra;
CREATE SCHEMA pkg_ordem_compra;
CREATE SCHEMA pkg_titulo_pagar;
CREATE SCHEMA pkg_financeiro;
CREATE SCHEMA pkg_conta_contabil;
CREATE SCHEMA pkg_inconsistencia_contabil;

-- Oracle compatibility: the one-row table DUAL.
CREATE TABLE public.dual (
  dummy varchar(1) NOT NULL DEFAULT 'X' PRIMARY KEY CHECK (dummy = 'X')
);
INSERT INTO public.dual (dummy) VALUES ('X');

-- Oracle compatibility: ALL_USERS, the database users with their names in
-- upper case (ERP user names are upper case: UPPER(SESSION_USER)).
CREATE VIEW public.all_users AS
SELECT CAST(UPPER(r.rolname) AS varchar(128)) AS username,
       CAST(CAST(r.oid AS bigint) AS numeric)  AS user_id,
       CAST(NULL AS timestamp(0))             AS created
  FROM pg_catalog.pg_roles r
 WHERE r.rolname NOT LIKE 'pg\_%';
