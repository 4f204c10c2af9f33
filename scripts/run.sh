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

# Mail delivery: when a company has an SMTP host, morva-mailer delivers the
# notification queue in the background while the module is open. A host on
# this machine (the demo's) gets a local SMTP sink that keeps every message as
# an .eml file under the private data folder.
children=()
stop_children() {
  local pid
  for pid in "${children[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap stop_children EXIT

start_mailer() {
  local mailconn="$conninfo user=morva_correio" servers data mail line host port
  servers=$(psql -X -q -tA -F ' ' "$mailconn" -c \
    "SELECT DISTINCT servidor_smtp, porta FROM morva.correio_empresa WHERE envio_ativo = 1" 2>/dev/null) || return 0
  [ -n "$servers" ] || return 0
  if [ "$(id -u)" -eq 0 ]; then data=/var/lib/morva-cotacao; else data=${XDG_DATA_HOME:-$HOME/.local/share}/morva-cotacao; fi
  mail=${MORVA_MAIL_DIR:-$data/correio}
  mkdir -p "$mail"
  while read -r host port; do
    case "$host" in 127.0.0.1|localhost|::1) ;; *) continue ;; esac
    if (exec 3<>"/dev/tcp/$host/$port") 2>/dev/null; then
      echo "run: an SMTP server already listens on $host:$port" >&2
      continue
    fi
    /usr/bin/python3 "$top/mailer/smtp_sink.py" serve --dir "$mail" --host "$host" --port "$port" \
      >>"$mail/smtp-sink.log" 2>&1 &
    children+=($!)
    for _ in $(seq 50); do
      (exec 3<>"/dev/tcp/$host/$port") 2>/dev/null && break
      sleep 0.1
    done
    echo "run: e-mails sent to $host:$port are kept in $mail" >&2
  done <<<"$servers"
  local settings=${MORVA_MAILER_SETTINGS:-$mail/mailer.conf}
  [ -f "$settings" ] || printf '[Delivery]\nPoll=5\nRetryDelay=30\n' >"$settings"
  "$build/bin/morva-mailer" --settings "$settings" --conninfo "$mailconn" >>"$mail/mailer.log" 2>&1 &
  children+=($!)
  echo "run: morva-mailer delivers the notification queue (log: $mail/mailer.log)" >&2
}
[ -x "$build/bin/morva-mailer" ] && start_mailer

"$build/bin/morva-host" --conninfo "$conninfo" --module "$build/lib/libcotacao.so" \
  ${MORVA_HOST_ARGS:-} "$@"
