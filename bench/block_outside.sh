#!/usr/bin/env bash
# Times Delete of a block and its Ctrl+Z from outside the program, again and again: the editor
# started on a private Xvfb (Wine's X11 driver, no window manager) in a program folder of its own,
# with the file on its command line, its window maximised unless asked otherwise; the block
# selected with the keys (Alt+G and the line's number, then Shift+Page Down as many times as asked);
# each road timed from the key until the editor has finished (bench/key_road_timer.cpp), against
# opening the file from the start of the process, in the same run; Delete and Ctrl+Z ten times in a
# row in each round (QUILLORY_BLOCK_RUNS).
#   bench/block_outside.sh FILE LINE PAGES [ROUNDS [--no-wrap] [--normal]]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
file=$(realpath "$1") line=$2 pages=$3 rounds=${4:-3}
shift $(($# < 4 ? $# : 4))
wrap=1 maximise=1
for arg in "$@"; do
  case "$arg" in
    --no-wrap) wrap=0 ;;
    --normal) maximise=0 ;;
  esac
done
source "$top/scripts/wine-env.sh"
"$top/scripts/build.sh" i686 key_road_timer quillory plix >/dev/null
# The display prefix is a copy of the test prefix with the X11 driver in place of the null one
# (as scripts/run-editor.sh makes it).
export WINEPREFIX="$top/build/wineprefix-x11" DISPLAY=:${QUILLORY_DISPLAY:-91}
if [ ! -f "$WINEPREFIX/.quillory-ready" ] || [ ! -f "$WINEPREFIX/.quillory-fonts" ]; then
  rm -rf "$WINEPREFIX"
  cp -a "$top/build/wineprefix" "$WINEPREFIX"
  rm -f "$WINEPREFIX/.quillory-ready"
  wine reg delete 'HKCU\Software\Wine\Drivers' /v Graphics /f </dev/null >/dev/null 2>&1 || true
  wineserver -w
  touch "$WINEPREFIX/.quillory-ready"
fi
bin="$top/build/i686/bin"
timer="$bin/key_road_timer.exe"
work=$(mktemp -d)
mkdir -p "$work/prog"
cp "$bin"/quillory.exe "$bin"/*.dll "$bin"/*.ctt "$work/prog/" 2>/dev/null || true
size=$(stat -c %s "$file")
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'wineserver -k 2>/dev/null || true; kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 2
wineserver -p
wine cmd /c exit </dev/null >/dev/null 2>&1
# A first start answers its messages and writes the settings; new documents then wrap as asked.
(cd "$work/prog" && wine "$work/prog/quillory.exe" >/dev/null 2>&1) &
first=$!
wine "$timer" first 2>/dev/null || echo "first start: not closed" >&2
wait "$first"
python3 "$top/bench/set_ini_wrap.py" "$work/prog/quillory.ini" "$wrap"
now() { date +%s.%N; }
# Starts the timer with its arguments, waits until it watches, presses the keys, prints the
# seconds from the keys until the timer saw the road done.
road() {
  local name=$1 keys=$2; shift 2
  local out; out=$(mktemp)
  (wine "$timer" "$@" 2>/dev/null | tr -d '\r' > "$out") &
  local pid=$!
  sleep 1.5
  local start; start=$(now)
  xdotool key $keys
  wait "$pid"
  printf '%-40s %6.2f s\n' "$name" "$(echo "$(cat "$out") - $start" | bc)"
  rm -f "$out"
  sleep 1
}
# The block: the caret to the line by Alt+G, then Shift+Page Down.
select_block() {
  xdotool key alt+g; sleep 1.5
  xdotool type "$line"; xdotool key Return; sleep 1.5
  xdotool key --delay 60 --repeat "$pages" shift+Next; sleep 2
}
echo "$file: $size bytes, word wrap $wrap, maximised $maximise, block from line $line, $pages pages;" \
     "load $(cut -d' ' -f1 /proc/loadavg)"
for round in $(seq "$rounds"); do
  start=$(now)
  (cd "$work/prog" && wine "$work/prog/quillory.exe" "$(winepath -w "$file")" >/dev/null 2>&1) &
  editor=$!
  opened=$(wine "$timer" above $((size - 1)) 2>/dev/null | tr -d '\r')
  printf '%-40s %6.2f s\n' "open, from the process's start" "$(echo "$opened - $start" | bc)"
  ((maximise)) && wine "$timer" maximise 2>/dev/null | tr -d '\r' | sed 's/^/main window /'
  sleep 2
  for run in $(seq "${QUILLORY_BLOCK_RUNS:-10}"); do
    select_block
    road "Delete, $run" Delete below $((size - 1000))
    road "Ctrl+Z, $run" ctrl+z above $((size - 1))
  done
  wineserver -k || true
  wait "$editor" 2>/dev/null || true
  sleep 2
  wineserver -p
done
