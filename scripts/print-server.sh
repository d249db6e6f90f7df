#!/usr/bin/env bash
# A print server for the printing tests: `start` makes sure a CUPS scheduler answers (starting one
# when none does) and that the queue QuilloryPDF prints into PDF files under build/print-out;
# `stop` ends the scheduler only when `start` started it.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out="$top/build/print-out"
pidfile="$top/build/print-server.pid"
queue=QuilloryPDF

running() { lpstat -r 2>/dev/null | grep -q "is running"; }

case "${1:-}" in
  start)
    if ! running; then
      cupsd -f </dev/null >/dev/null 2>&1 &
      echo $! > "$pidfile"
      for _ in $(seq 100); do running && break; sleep 0.1; done
      running || { echo "print-server: the scheduler did not start" >&2; exit 1; }
    fi
    mkdir -p "$out"
    # cups-pdf reads the settings of a queue named cups-pdf:/NAME from cups-pdf-NAME.conf.
    printf 'Out %s\nAnonDirName %s\nLabel 0\n' "$out" "$out" > /etc/cups/cups-pdf-quillory.conf
    if ! lpstat -p "$queue" >/dev/null 2>&1; then
      lpadmin -p "$queue" -v cups-pdf:/quillory -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -E
    fi
    cupsenable "$queue"
    cupsaccept "$queue"
    ;;
  stop)
    if [ -f "$pidfile" ]; then
      kill "$(cat "$pidfile")" 2>/dev/null || true
      rm -f "$pidfile"
    fi
    ;;
  *)
    echo "usage: $0 start|stop" >&2
    exit 2
    ;;
esac
