#!/usr/bin/env bash
# The module exports exactly its three entry points as functions of its own.
set -euo pipefail
lib=$1
[ -f "$lib" ] || { echo "missing $lib"; exit 1; }
got=$(nm -D --defined-only "$lib" | awk '$2 ~ /^[TtWiu]$/ {print $3}' | sort | tr '\n' ' ')
want="DBSync Ex_F_CotacaoCompra LibExit "
if [ "$got" != "$want" ]; then
  echo "exported functions: '$got'"
  echo "expected:           '$want'"
  exit 1
fi
echo "exports ok: $got"
