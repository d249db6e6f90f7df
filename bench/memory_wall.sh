#!/usr/bin/env bash
# Several large documents open at once, then a paste of one of them into a new document, seen
# from outside the program: the editor started on a private Xvfb (Wine's X11 driver, no window
# manager) in a program folder of its own with the files on its command line, keys pressed with
# xdotool, each road timed from the key until the editor has the text or shows a message box
# (bench/key_road_timer.cpp, mode text-or-box), against opening the files from the start of the
# process, in the same run. The road: Ctrl+A and Ctrl+C in the last document (the one shown),
# Ctrl+N, Ctrl+V (a message box that shows is answered with Enter), then the length of every
# document; last, as a yardstick, the last file opened alone in a fresh process. After each road
# the script prints the process's address space and resident memory as Linux sees them (Wine
# reserves address space for the heap with mmap, so the first is the process's share of the
# 32-bit wall).
#   bench/memory_wall.sh [--limit SECONDS] FILE...
# A road that neither ends nor shows a box within SECONDS (default 300) prints "none".
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
limit=300
if [ "${1:-}" = --limit ]; then limit=$2; shift 2; fi
[ $# -ge 1 ] || { echo "usage: $0 [--limit SECONDS] FILE..." >&2; exit 2; }
source "$top/scripts/wine-env.sh"
export WINEPREFIX="$top/build/wineprefix-x11" DISPLAY=:${QUILLORY_DISPLAY:-94}
"$top/scripts/build.sh" i686 key_road_timer quillory plix common clip_libraries >/dev/null
# The display prefix, as scripts/run-editor.sh makes it.
if [ ! -f "$WINEPREFIX/.quillory-ready" ]; then
  rm -rf "$WINEPREFIX"
  cp -a "$top/build/wineprefix" "$WINEPREFIX"
  wine reg delete 'HKCU\Software\Wine\Drivers' /v Graphics /f </dev/null >/dev/null 2>&1 || true
  wineserver -w
  touch "$WINEPREFIX/.quillory-ready"
fi
bin="$top/build/i686/bin"
timer="$bin/key_road_timer.exe"
work=$(mktemp -d)
mkdir -p "$work/prog"
cp "$bin"/quillory.exe "$bin"/*.dll "$bin"/*.ctt "$work/prog/" 2>/dev/null || true
files=()
for file in "$@"; do files+=("$(winepath -w "$(realpath "$file")" 2>/dev/null)"); done
last=$(realpath "${!#}")
size=$(stat -c %s "$last")
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'wineserver -k 2>/dev/null || true; kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 2
wineserver -p
wine cmd /c exit </dev/null >/dev/null 2>&1
# A first start answers its messages and writes the settings.
(cd "$work/prog" && wine "$work/prog/quillory.exe" >/dev/null 2>&1) &
first=$!
wine "$timer" first 2>/dev/null || echo "first start: not closed" >&2
wait "$first"
now() { date +%s.%N; }
memory() {
  local pid
  pid=$(pgrep -f "$work/prog/quillory.exe" | head -1 || true)
  [ -n "$pid" ] || { echo "(the process has gone)"; return; }
  awk '/^VmSize|^VmPeak|^VmRSS/ {printf "%s %.0f MB  ", $1, $2 / 1024} END {print ""}' \
    "/proc/$pid/status"
}
# Starts the timer, waits until it watches, presses the keys; prints the seconds from the keys
# until the timer saw the text or a box, and what it saw.
road() {
  local name=$1 keys=$2 mark=$3
  local out; out=$(mktemp)
  (wine "$timer" text-or-box "$mark" "$limit" 2>/dev/null | tr -d '\r' > "$out") &
  local pid=$!
  sleep 1.5
  local start; start=$(now)
  xdotool key $keys
  wait "$pid"
  local line; line=$(cat "$out")
  printf '%-28s %7.2f s  %s\n' "$name" "$(echo "${line%% *} - $start" | bc)" "${line#* }"
  printf '%-28s %s\n' "" "$(memory)"
  rm -f "$out"
  sleep 1
  [[ $line != *" text" ]] && return 1
  return 0
}
echo "files: $* ; load $(cut -d' ' -f1 /proc/loadavg)"
start=$(now)
(cd "$work/prog" && wine "$work/prog/quillory.exe" "${files[@]}" >/dev/null 2>&1) &
line=$(wine "$timer" text-or-box $((size / 2)) "$limit" 2>/dev/null | tr -d '\r')
since() { echo "${line%% *} - $start" | bc; }
printf '%-28s %7.2f s  %s\n' "opening, from the start" "$(since)" "${line#* }"
printf '%-28s %s\n' "" "$(memory)"
sleep 2
# A file refused as the program starts: its message answered, the road goes on with the rest.
if [[ $line == *"box:"* ]]; then
  xdotool key Return
  sleep 3
fi
xdotool key ctrl+a; sleep 1
xdotool key ctrl+c; sleep 3
xdotool key ctrl+n; sleep 2
if road "Ctrl+N, Ctrl+V" ctrl+v $((size - 1)); then
  :
else
  # The message box has the focus: Enter answers it.
  sleep 1
  xdotool key Return
  sleep 2
fi
lengths=$(wine "$timer" lengths 120 2>/dev/null | tr -d '\r')
printf '%-28s %s\n' "documents' lengths after" "$lengths"
# The yardstick: the last file opened alone, from the start of a process of its own.
wineserver -k 2>/dev/null || true
sleep 2
wineserver -p
start=$(now)
(cd "$work/prog" && wine "$work/prog/quillory.exe" "${files[-1]}" >/dev/null 2>&1) &
line=$(wine "$timer" text-or-box $((size - 1)) "$limit" 2>/dev/null | tr -d '\r')
printf '%-28s %7.2f s  %s\n' "the last file alone" "$(since)" "${line#* }"
