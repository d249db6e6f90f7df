#!/usr/bin/env bash
# Times, from outside the program, the roads through whole large documents that a key or a dialog
# button starts: the editor started on a private Xvfb (Wine's X11 driver, no window manager) in a
# program folder of its own, with three copies of a plain-text file on its command line, its window
# maximised, keys pressed with xdotool, each road timed from the key until the editor has finished
# (bench/key_road_timer.cpp), against opening the three files from the start of the process, in the
# same run. Roads, each twice in a row: Word Wrap by Alt+E W (off, on, off, on); Options >
# Configuration (Alt+O C) and Enter with nothing changed, and with "File Name Tabs at Bottom"
# clicked; Set Font (Alt+O N F, a face typed into the font dialog, Enter: Courier New, then
# Tahoma); a "q" typed into each of the three documents, Ctrl+F4 until the question shows, and N
# until the page has gone; then Alt+F4 until the program has ended, the questions of the two
# changed documents left each answered No (by its button's command) as it shows.
#   bench/document_roads_outside.sh [KB [ROUNDS [--no-wrap]]]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
kb=${1:-2048} rounds=${2:-1} nowrap=${3:-}
source "$top/scripts/wine-env.sh"
export WINEPREFIX="$top/build/wineprefix-x11" DISPLAY=:${QUILLORY_DISPLAY:-89}
"$top/scripts/build.sh" i686 key_road_timer quillory plix >/dev/null
bin="$top/build/i686/bin"
timer="$bin/key_road_timer.exe"
work=$(mktemp -d)
# The program folder: the program, its libraries and clip files.
mkdir -p "$work/prog"
cp "$bin"/quillory.exe "$bin"/*.dll "$bin"/*.ctt "$work/prog/" 2>/dev/null || true
wrap=1
[ "$nowrap" = --no-wrap ] && wrap=0
# Lines of 150 characters (a maximised window's row holds about 125), as document_roads_bench.
python3 - "$work" "$kb" <<'EOF'
import sys
work, kb = sys.argv[1], int(sys.argv[2])
lines, size, n = [], 0, 0
while size + 200 < kb * 1024:
    line = ("  Line %d: The <b>quick</b> brown Fox jumps over the lazy dog &amp; more; then the dog "
            "sleeps in the warm sun by the old barn, and the fox runs home.  \r\n") % ((n * 7919) % 100003)
    lines.append(line); size += len(line); n += 1
text = "".join(lines) + "The end: a zebra.\r\n"
for name in ("roads_a.txt", "roads_b.txt", "roads_c.txt"):
    open(f"{work}/{name}", "w", newline="").write(text)
print(len(text), file=open(f"{work}/size", "w"))
EOF
size=$(cat "$work/size")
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
echo "plain text, $size bytes each, word wrap of new documents $wrap; load $(cut -d' ' -f1 /proc/loadavg)"
win() { winepath -w "$1"; }
for round in $(seq "$rounds"); do
  rm -f "$work/prog/quillory.ini.bak"
  cp "$work/prog/quillory.ini" "$work/ini.keep"
  start=$(now)
  (cd "$work/prog" && wine "$work/prog/quillory.exe" "$(win "$work/roads_a.txt")" \
     "$(win "$work/roads_b.txt")" "$(win "$work/roads_c.txt")" >/dev/null 2>&1) &
  editor=$!
  # Opening the three: until the last (the one shown) is in whole.
  opened=$(wine "$timer" above $((size - 1)) 2>/dev/null | tr -d '\r')
  printf '%-40s %6.2f s\n' "open three, from the process's start" "$(echo "$opened - $start" | bc)"
  wine "$timer" maximise 2>/dev/null | tr -d '\r' | sed 's/^/main window /'
  sleep 2
  road "Word Wrap (Alt+E W), 1" "alt+e w" rows $size
  road "Word Wrap (Alt+E W) back, 1" "alt+e w" rows $size
  road "Word Wrap (Alt+E W), 2" "alt+e w" rows $size
  road "Word Wrap (Alt+E W) back, 2" "alt+e w" rows $size
  for run in 1 2; do
    xdotool key alt+o c; sleep 2
    road "Configuration, Enter, nothing changed, $run" Return closed "Configuration - Quillory"
  done
  for run in 1 2; do
    xdotool key alt+o c; sleep 2
    wine "$timer" click "File Name Tabs at Bottom" 2>/dev/null; sleep 1
    road "Configuration, tabs moved, Enter, $run" Return closed "Configuration - Quillory"
  done
  for face in "Courier New" Tahoma; do
    xdotool key alt+o n f; sleep 2
    xdotool type "$face"; sleep 0.5
    road "Set Font: $face, Enter" Return renewed $size
  done
  # A "q" typed into each of the three documents.
  wine "$timer" type 2>/dev/null
  sleep 1
  road "Ctrl+F4 of a changed document: question" ctrl+F4 box "Close - Quillory"
  road "  N: the page gone" n title-lacks roads_c
  road "Alt+F4, 2 changed, each answered No" alt+F4 exit
  wait "$editor"
  cp "$work/ini.keep" "$work/prog/quillory.ini"
done
