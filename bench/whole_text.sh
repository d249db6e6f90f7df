#!/usr/bin/env bash
# Runs bench/whole_text_bench.cpp's commands one by one, each in a process of its own (so that no
# command fills its windows into memory that an earlier command's destroyed windows gave back), on
# plain-text documents of the sizes given (KB, default 2048 and 5120) with word wrap on, then a few
# with word wrap off (word wrap switched among them), then the rich-text commands on a 1 MB RTF
# document; then the commands that act on every open document, with a 2 MB and a 5 MB document
# open, word wrap on and off: OK of the configuration dialog with new colours, with nothing
# changed and moving the tabs, and Options > Set Font. A
# command that has not ended within QUILLORY_BENCH_LIMIT seconds (default 1800) is stopped; the
# runs it finished are shown.
#   bench/whole_text.sh [KB ...]
set -uo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/setup.sh" >/dev/null
"$top/scripts/build.sh" i686 whole_text_bench plix >/dev/null
source "$top/scripts/wine-env.sh"
limit=${QUILLORY_BENCH_LIMIT:-1800}
bench="$top/build/i686/bin/whole_text_bench.exe"
sizes=("$@")
((${#sizes[@]})) || sizes=(2048 5120)
plain=(select-all-delete clear-all copy-all cut-all trim-trailing trim-leading trim-both upper lower
       capitalize invert prefix suffix sort strip-tags strip-element block-indent replace-all
       save-trim save word-wrap word-wrap-edited)
# A persistent server, warmed up, so that no helper that Wine starts holds this script's output.
wineserver -p
wine cmd /c exit </dev/null >/dev/null 2>&1
out=$(mktemp)
trap 'rm -f "$out"; wineserver -k 2>/dev/null || true' EXIT
run() {
  timeout "$limit" wine "$bench" "$@" </dev/null >"$out" 2>&1
  grep -v '^command \|^plain text\|^rich text' "$out"
}
echo "command                size          open    first   ratio   second   ratio  notes"
for kb in "${sizes[@]}"; do
  for command in "${plain[@]}"; do run "$kb" "$command"; done
  for command in trim-trailing upper sort save-trim word-wrap word-wrap-edited; do
    run "$kb" --no-wrap "$command"
  done
done
for command in trim-trailing replace-all block-indent select-all-delete clear-all word-wrap \
               word-wrap-edited prefix suffix strip-tags; do
  run 1024 rtf "$command"
done
for wrap in "" --no-wrap; do
  for command in config-colours config-unchanged config-tabs set-font; do
    run $wrap "$command"
  done
done
