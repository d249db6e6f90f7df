#!/usr/bin/env bash
# Sets up the machine, builds the editor and starts it under Wine: on $DISPLAY when there is one,
# else in a Wine virtual desktop on a private Xvfb. Arguments are passed to the editor.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/setup.sh" packages
# A display that is named but cannot be opened is said at once, before anything is built: Wine
# would start the editor without a screen, show nothing and end as if all went well.
if [ -n "${DISPLAY:-}" ] && ! xdpyinfo >/dev/null 2>&1; then
  echo "run-editor: cannot open the display $DISPLAY (unset DISPLAY to run on a private Xvfb)" >&2
  exit 1
fi
# The private display must be free: on a display that another X server holds, the private Xvfb
# cannot start, and the editor would come up on that other server's screen.
private_display=:${QUILLORY_DISPLAY:-87}
# The process that holds an X display's lock file, when it still runs; nothing otherwise.
display_holder() {
  local lock="/tmp/.X${1#:}-lock" pid
  [ -f "$lock" ] || return 0
  pid=$(tr -dc '0-9' < "$lock" 2>/dev/null || true)
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null && echo "$pid"
  return 0
}
display_taken() {
  echo "run-editor: the private display $private_display is held by another X server; set" \
       "QUILLORY_DISPLAY to the number of a free display" >&2
  exit 1
}
if [ -z "${DISPLAY:-}" ]; then
  if ! [[ "${QUILLORY_DISPLAY:-87}" =~ ^[0-9]+$ ]]; then
    echo "run-editor: QUILLORY_DISPLAY must be a display number, not '$QUILLORY_DISPLAY'" >&2
    exit 1
  fi
  if [ -n "$(display_holder "$private_display")" ] ||
     DISPLAY=$private_display xdpyinfo >/dev/null 2>&1; then
    display_taken
  fi
fi
# The Wine prefix is made while the editor, the two libraries it loads and the built-in clip
# libraries it comes with are built (the tests and benchmarks are left for their own runs).
"$top/scripts/setup.sh" prefix &
prefix_pid=$!
"$top/scripts/build.sh" i686 quillory plix common clip_libraries
wait "$prefix_pid"
source "$top/scripts/wine-env.sh"
# Whatever happens from here on, the run leaves the machine as it found it.
printer_held=""
editor_started=""
xvfb_pid=""
cleanup() {
  [ -n "$editor_started" ] && { wineserver -k 2>/dev/null || true; }
  [ -n "$xvfb_pid" ] && { kill "$xvfb_pid" 2>/dev/null || true; }
  [ -n "$printer_held" ] && { "$top/scripts/print-server.sh" stop $$ || true; }
}
trap cleanup EXIT
# File > Print needs a printer: where the machine has none, this checkout's PDF queue (the one its
# printing tests use) stands in, writing its files into build/print-out (it needs root to set up).
# It is the default printer of the editor alone, through the CUPS client's LPDEST, which Wine reads
# with the rest of the printers: the machine's default printer stays as it is, also during the run,
# and two checkouts' runs at the same time each print into their own folder. Earlier versions of
# this script made their shared queue QuilloryPDF the machine's default and left it so; that one
# does not count as the machine's printer.
default_printer=$(lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')
if [ -z "$default_printer" ] || [ "$default_printer" = QuilloryPDF ]; then
  if [ "$(id -u)" = 0 ]; then
    printer_held=1
    if "$top/scripts/print-server.sh" start $$ >/dev/null 2>&1; then
      export LPDEST
      LPDEST=$("$top/scripts/print-server.sh" name)
      echo "run-editor: printing goes to PDF files in $top/build/print-out (printer $LPDEST)"
    else
      echo "run-editor: the PDF printer did not start; File > Print will say so" >&2
    fi
  else
    echo "run-editor: no printer here; File > Print will say so" >&2
  fi
fi
# The display prefix is a copy of the test prefix with the X11 driver in place of the null one.
export WINEPREFIX="$top/build/wineprefix-x11"
# A copy made before the test prefix had its fonts is made again.
if [ ! -f "$WINEPREFIX/.quillory-ready" ] || [ ! -f "$WINEPREFIX/.quillory-fonts" ]; then
  rm -rf "$WINEPREFIX"
  cp -a "$top/build/wineprefix" "$WINEPREFIX"
  rm -f "$WINEPREFIX/.quillory-ready"
  wine reg delete 'HKCU\Software\Wine\Drivers' /v Graphics /f </dev/null >/dev/null 2>&1 || true
  wineserver -w
  touch "$WINEPREFIX/.quillory-ready"
fi
exe="$top/build/i686/bin/quillory.exe"
# Files named by their Linux paths are handed over as Windows paths (Z:\...), as the editor shows
# and records them.
args=()
for arg in "$@"; do
  if [ -e "$arg" ]; then args+=("$(winepath -w "$(realpath "$arg")" 2>/dev/null)"); else args+=("$arg"); fi
done
set -- "${args[@]+"${args[@]}"}"
editor_started=1
if [ -n "${DISPLAY:-}" ]; then
  wine "$exe" "$@"
else
  display=$private_display
  # Another server may have taken the display while the editor was built.
  [ -z "$(display_holder "$display")" ] || display_taken
  Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  # Wine must not connect before the server takes connections, and only to this run's server: the
  # display is this run's once its lock file names this Xvfb (a server that came first keeps it,
  # and answers all the same).
  display_up=""
  for _ in $(seq 50); do
    kill -0 "$xvfb_pid" 2>/dev/null || break
    if [ "$(display_holder "$display")" = "$xvfb_pid" ] &&
       DISPLAY=$display xdpyinfo >/dev/null 2>&1; then
      display_up=1
      break
    fi
    sleep 0.2
  done
  if [ -z "$display_up" ]; then
    if ! kill -0 "$xvfb_pid" 2>/dev/null &&
       { [ -n "$(display_holder "$display")" ] || DISPLAY=$display xdpyinfo >/dev/null 2>&1; }; then
      display_taken
    fi
    echo "run-editor: cannot open the private display $display (set QUILLORY_DISPLAY to" \
         "another number)" >&2
    exit 1
  fi
  echo "run-editor: the editor runs on the private display $display (take a picture with:" \
       "DISPLAY=$display import -window root shot.png)"
  DISPLAY=$display wine explorer /desktop=Quillory,1024x768 "$exe" "$@"
fi
