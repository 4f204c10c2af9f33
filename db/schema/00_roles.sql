-- Roles of the reference ERP database.
-- Roles are cluster-wide: every statement here must run again harmlessly when a
-- second database of the same cluster is loaded.

DO $$
BEGIN
  -- Group of every ERP user: the grants of the schema go to this role only.
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'morva_user') THEN
    CREATE ROLE morva_user NOLOGIN;
  END IF;
  -- The ERP's owner user name (no session logs in under it).
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'morva') THEN
    CREATE ROLE morva NOLOGIN;
  END IF;
  -- Demo buyers. No password: the private cluster only listens on an
  -- owner-only Unix socket with trust authentication.
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'comprador1') THEN
    CREATE ROLE comprador1 LOGIN;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'comprador2') THEN
    CREATE ROLE comprador2 LOGIN;
  END IF;
END
$$;

GRANT morva_user TO comprador1;
GRANT morva_user TO comprador2;

-- Brazilian date input (dd/mm/yyyy) for every session of the cluster; output
-- stays ISO. MORVA.SET_NLS_PARAMETERS sets the same for a session that was
-- started elsewhere.
ALTER ROLE ALL SET datestyle = 'ISO, DMY';
