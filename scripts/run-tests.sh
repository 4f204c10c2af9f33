#!/usr/bin/env bash
# Runs the test suite (or, with --bench, the benchmarks) against a private
# PostgreSQL cluster in a temporary folder, stopped and removed whatever happens.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-build}
mode=${2:-}
case "$build" in /*) ;; *) build=$top/$build ;; esac

dir=$(mktemp -d /tmp/morva-test.XXXXXX)
cleanup() {
  "$top/db/cluster" down --dir "$dir" >/dev/null 2>&1 || true
  rm -rf "$dir"
}
trap cleanup EXIT INT TERM

# Tests and benchmarks clone the template; the demo database is not needed.
MORVA_CLUSTER_FAST=1 "$top/db/cluster" template --dir "$dir" >/dev/null
export MORVA_TEST_PGHOST=$dir/run
export MORVA_TEST_PGPORT=5432
export MORVA_SOURCE_DIR=$top
export QT_QPA_PLATFORM=offscreen

if [ "$mode" = "--bench" ]; then
  found=0
  for b in "$build"/bench/*; do
    [ -f "$b" ] && [ -x "$b" ] || continue
    found=1
    echo "== $(basename "$b")"
    "$b"
  done
  [ $found -eq 1 ] || echo "no benchmarks built"
  exit 0
fi

cd "$build"
ctest --output-on-failure -j2 --timeout 900
