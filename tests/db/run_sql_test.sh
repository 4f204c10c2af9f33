#!/usr/bin/env bash
# Runs one SQL test script on a fresh database cloned from morva_template and
# drops that database whatever happens.
#   run_sql_test.sh FILE.sql
# Server: MORVA_TEST_PGHOST (socket folder), MORVA_TEST_PGPORT (default 5432),
# user postgres. The script stops at its first error (ON_ERROR_STOP) and sees
# the psql variables DBNAME, HOST and PORT of its database. Query results are
# discarded; errors and \echo texts are shown.
set -euo pipefail

file=${1:?usage: run_sql_test.sh FILE.sql}
[ -f "$file" ] || { echo "run_sql_test: no such file: $file" >&2; exit 2; }
host=${MORVA_TEST_PGHOST:?MORVA_TEST_PGHOST is not set}
port=${MORVA_TEST_PGPORT:-5432}

base=$(basename "$file" .sql | tr 'A-Z' 'a-z' | sed 's/[^a-z0-9_]/_/g' | cut -c1-30)
db="t_${base}_$$_${RANDOM}"

admin() {
  PGOPTIONS='-c client_min_messages=warning' \
    psql -X -q -v ON_ERROR_STOP=1 -h "$host" -p "$port" -U postgres -d postgres "$@"
}

cleanup() { admin -c "DROP DATABASE IF EXISTS $db WITH (FORCE)" >/dev/null 2>&1 || true; }
trap cleanup EXIT INT TERM

admin -c "CREATE DATABASE $db TEMPLATE morva_template"

PGOPTIONS='-c client_min_messages=warning' \
  psql -X -q -v ON_ERROR_STOP=1 -o /dev/null -h "$host" -p "$port" -U postgres -d "$db" -f "$file"
