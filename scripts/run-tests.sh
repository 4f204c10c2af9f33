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

# Reports are measured and printed with the fonts installed: tests see only
# the fonts scripts/deps.sh installs, as a fresh machine has them, whatever
# else this machine has. The system's rules (aliases, hinting) still apply.
write_fontconfig() {
  local conf=$1 cache=$2 files f
  files=$("$top/scripts/deps.sh" --font-files)
  {
    echo '<?xml version="1.0"?>'
    echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
    echo '<fontconfig>'
    while read -r f; do
      [ -n "$f" ] && echo "  <dir>$f</dir>"
    done < <(printf '%s\n' "$files" | xargs -r -n1 dirname | sort -u)
    echo "  <cachedir>$cache</cachedir>"
    echo '  <include ignore_missing="yes">/etc/fonts/conf.d</include>'
    # Folders the included rules add (a user's or the machine's own) bring nothing.
    echo '  <selectfont>'
    echo '    <rejectfont><glob>*</glob></rejectfont>'
    echo '    <acceptfont>'
    while read -r f; do
      [ -n "$f" ] && echo "      <glob>$f</glob>"
    done <<<"$files"
    echo '    </acceptfont>'
    echo '  </selectfont>'
    echo '</fontconfig>'
  } >"$conf"
}
write_fontconfig "$dir/fonts.conf" "$dir/fontconfig-cache"
export FONTCONFIG_FILE=$dir/fonts.conf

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
