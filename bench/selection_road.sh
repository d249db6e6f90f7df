#!/usr/bin/env bash
# Times the road of a large selection from the user's side: the editor started with a file on a
# private Xvfb (Wine's X11 driver, no virtual desktop), keys pressed with xdotool, each road timed
# from the key until the editor has finished (bench/key_road_timer.cpp), against opening the file
# from the start of the process, in the same run. Run scripts/run-editor.sh once first (it builds
# the editor and makes the display prefix).
#   bench/selection_road.sh FILE [ROUNDS [LENGTH]]
# LENGTH: the characters of the document, where they are not its bytes (a rich text).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
file=$(realpath "$1") rounds=${2:-3}
source "$top/scripts/wine-env.sh"
export WINEPREFIX="$top/build/wineprefix-x11" DISPLAY=:${QUILLORY_DISPLAY:-88}
"$top/scripts/build.sh" i686 key_road_timer >/dev/null
timer="$top/build/i686/bin/key_road_timer.exe"
size=${3:-$(stat -c %s "$file")}
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'wineserver -k 2>/dev/null || true; kill $xvfb 2>/dev/null || true' EXIT
sleep 2
wineserver -p
# The seconds from `since` until the timer, started before, saw the road done.
finish() { local since=$1; shift; echo "$(wine "$timer" "$@" 2>/dev/null | tr -d '\r') - $since" | bc; }
road() {
  local keys=$1 direction=$2 mark=$3 name=$4 out
  out=$(mktemp)
  (wine "$timer" "$direction" "$mark" 2>/dev/null | tr -d '\r' > "$out") &
  local timer_pid=$!
  sleep 1.5
  local start=$(date +%s.%N)
  xdotool key $keys
  wait "$timer_pid"
  printf '%-32s %6.2f s\n' "$name" "$(echo "$(cat "$out") - $start" | bc)"
  rm -f "$out"
  sleep 1
}
select_middle() { xdotool key ctrl+Home Down ctrl+shift+End; sleep 1; }
for round in $(seq "$rounds"); do
  start=$(date +%s.%N)
  (wine "$top/build/i686/bin/quillory.exe" "$(winepath -w "$file")" >/dev/null 2>&1 &)
  printf '%-32s %6.2f s\n' "open, from the process's start" "$(finish "$start" above $((size - 1)))"
  sleep 2
  select_middle; road Delete below 1000 "Delete, line 2 to the end"
  road ctrl+z above $((size - 1)) "Ctrl+Z"
  select_middle; road q below 1000 "typed q, line 2 to the end"
  road ctrl+z above $((size - 1)) "Ctrl+Z"
  select_middle; road ctrl+x below 1000 "Ctrl+X, line 2 to the end"
  road ctrl+z above $((size - 1)) "Ctrl+Z"
  road ctrl+e below 1 "Clear All (Ctrl+E)"
  road ctrl+z above $((size - 1)) "Ctrl+Z"
  xdotool key ctrl+a; sleep 1
  road Delete below 1 "Ctrl+A, Delete"
  road ctrl+z above $((size - 1)) "Ctrl+Z"
  wineserver -k; sleep 2; wineserver -p
done
