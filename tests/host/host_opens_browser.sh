#!/usr/bin/env bash
# morva-host hands a fresh demo database session to the module; the modal
# "Compra de Suprimentos" window opens, and the host's session outlives the module.
set -euo pipefail
host=$1 module=$2
: "${MORVA_TEST_PGHOST:?}" "${MORVA_TEST_PGPORT:?}"
db=t_host_$$
psql() { command psql -X -q -v ON_ERROR_STOP=1 -h "$MORVA_TEST_PGHOST" -p "$MORVA_TEST_PGPORT" -U postgres "$@"; }
psql -d postgres -c "CREATE DATABASE $db TEMPLATE morva_template"
trap 'psql -d postgres -c "DROP DATABASE IF EXISTS $db WITH (FORCE)" >/dev/null 2>&1 || true' EXIT

rc=0
out=$("$host" --conninfo "host=$MORVA_TEST_PGHOST port=$MORVA_TEST_PGPORT dbname=$db user=comprador1" \
        --module "$module" --quit-after 500 2>&1) || rc=$?
echo "$out"
[ $rc -eq 0 ] || { echo "morva-host exited with $rc"; exit 1; }
grep -qx "window: Compra de Suprimentos" <<<"$out"
# The hand-over rows were consumed and nothing of them was committed.
left=$(psql -d "$db" -tA -c "SELECT count(*) FROM morva.morva_session")
[ "$left" = 0 ] || { echo "hand-over rows left: $left"; exit 1; }
# The language handed over selects the module's texts.
out=$("$host" --conninfo "host=$MORVA_TEST_PGHOST port=$MORVA_TEST_PGPORT dbname=$db user=comprador2" \
        --module "$module" --quit-after 500 --language 3 2>&1) || { echo "$out"; exit 1; }
echo "$out"
grep -qx "window: Supplies Purchasing" <<<"$out"
echo "host ok"
