#!/usr/bin/env bash
# The PDF printer of this checkout, for the printing tests and for the editor's run (it writes
# /etc/cups, so `start` and `stop` need root):
#
#   print-server.sh name         the name of this checkout's queue
#   print-server.sh start [PID]  makes sure a CUPS scheduler answers (starting one when none does)
#                                and that this checkout's queue prints into PDF files under its own
#                                build/print-out, held for the process PID (default: the caller)
#   print-server.sh stop [PID]   lets go of that hold
#
# Every checkout on the machine has a queue of its own, named after a hash of the checkout's folder,
# with its own cups-pdf settings file, so that two checkouts (a developer's and a CI clone, say)
# never print into each other's folder. The holds of all checkouts are kept together under
# /run/quillory-print: a queue is removed again when the last hold on it ends, and the scheduler,
# when one of these scripts started it, when the last hold of all ends. A scheduler that was
# running before is never stopped. A hold whose process has ended without letting go (a run that
# was killed) counts as ended.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)
out="$top/build/print-out"
state=/run/quillory-print
hash=$(printf '%s' "$top" | sha256sum | cut -c1-8)
queue="QuilloryPDF-$hash"

# cups-pdf reads the settings of a queue whose device is cups-pdf:/NAME from cups-pdf-NAME.conf.
device_name() { echo "quillory-${1#QuilloryPDF-}"; }
settings_file() { echo "/etc/cups/cups-pdf-$(device_name "$1").conf"; }

running() { lpstat -r 2>/dev/null | grep -q "is running"; }

# A process as "pid start-time", so that a later process that got the same number does not count.
process_id() { echo "$1 $(cut -d' ' -f22 "/proc/$1/stat" 2>/dev/null)"; }
alive() { [ -n "$1" ] && [ "$(process_id "${1%% *}")" = "$1" ]; }

# Waits until the queue's jobs are done (a printout sent just before the end still lands), then
# removes the queue and its settings.
remove_queue() {
  local name=$1
  for _ in $(seq 300); do
    [ -z "$(lpstat -o "$name" 2>/dev/null)" ] && break
    sleep 0.1
  done
  lpadmin -x "$name" 2>/dev/null || true
  # The scheduler leaves a removed queue's (empty) strings file in its cache.
  rm -f "$(settings_file "$name")" "/var/cache/cups/$name.strings"
}

# Ends the holds of processes that are gone, and the queues that no hold is left on.
drop_dead_holds() {
  local hold name
  for hold in "$state"/holds/*; do
    [ -f "$hold" ] || continue
    alive "$(cat "$hold")" && continue
    rm -f "$hold"
    name=$(basename "${hold%.*}")
    compgen -G "$state/holds/$name.*" >/dev/null || remove_queue "$name"
  done
}

# The scheduler that these scripts started, when it still runs.
our_scheduler() {
  local started
  started=$(cat "$state/scheduler" 2>/dev/null) || return 1
  alive "$started" && [ "$(cat "/proc/${started%% *}/comm" 2>/dev/null)" = cupsd ] &&
    echo "${started%% *}"
}

start() {
  local holder=$1
  if ! running; then
    # In a session of its own: neither a terminal's Ctrl+C nor CTest's end of a test reaches it.
    # It must not keep the lock open, or no other start or stop would get it again.
    setsid cupsd -f </dev/null >/dev/null 2>&1 {lock}>&- &
    process_id $! > "$state/scheduler"
    for _ in $(seq 100); do running && break; sleep 0.1; done
    running || { echo "print-server: the scheduler did not start" >&2; exit 1; }
  fi
  mkdir -p "$out"
  printf 'Out %s\nAnonDirName %s\nLabel 0\n' "$out" "$out" > "$(settings_file "$queue")"
  if ! lpstat -p "$queue" >/dev/null 2>&1; then
    lpadmin -p "$queue" -v "cups-pdf:/$(device_name "$queue")" \
      -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -E
  fi
  cupsenable "$queue"
  cupsaccept "$queue"
  process_id "$holder" > "$state/holds/$queue.$holder"
}

stop() {
  local holder=$1 ours
  rm -f "$state/holds/$queue.$holder"
  compgen -G "$state/holds/$queue.*" >/dev/null || remove_queue "$queue"
  compgen -G "$state/holds/*" >/dev/null && return 0
  if ours=$(our_scheduler); then
    kill "$ours" 2>/dev/null || true
    # Gone once it no longer answers, so that a start right after starts a new one.
    for _ in $(seq 50); do running || break; sleep 0.1; done
  fi
  rm -f "$state/scheduler"
}

case "${1:-}" in
  name)
    echo "$queue"
    ;;
  start | stop)
    mkdir -p "$state/holds"
    # One start or stop at a time on the machine, whichever checkout it comes from.
    exec {lock}>"$state/lock"
    flock "$lock"
    drop_dead_holds
    "$1" "${2:-$PPID}"
    ;;
  *)
    echo "usage: $0 name | start [PID] | stop [PID]" >&2
    exit 2
    ;;
esac
