#!/usr/bin/env bash
# Provisions the private database (once) and opens "Compra de Suprimentos".
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-build}
case "$build" in /*) ;; *) build=$top/$build ;; esac
shift || true

if [ -n "${MORVA_CONNINFO:-}" ]; then
  conninfo=$MORVA_CONNINFO
else
  conninfo=$("$top/db/cluster" up | tail -n 1)
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run: no display; try: xvfb-run -a make run" >&2
  exit 1
fi
exec "$build/bin/morva-host" --conninfo "$conninfo" --module "$build/lib/libcotacao.so" \
  ${MORVA_HOST_ARGS:-} "$@"
