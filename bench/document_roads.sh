#!/usr/bin/env bash
# Runs bench/document_roads_bench.cpp's roads in groups, each group in a process of its own (so
# that no road fills its windows into memory that an earlier road's destroyed windows gave back),
# on plain-text documents of the sizes given (KB, default 2048 and 5120), with word wrap on and
# then off; the cheap settings of the configuration dialog share a process. Each line of output
# starts with the machine's load when its process began. A group still running after
# QUILLORY_BENCH_LIMIT seconds (default 900) is stopped; the runs it finished are shown.
#   bench/document_roads.sh [KB ...]
# QUILLORY_ROADS="group ..." runs only the groups named (their roads joined by commas, as below).
set -uo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/setup.sh" >/dev/null
"$top/scripts/build.sh" i686 document_roads_bench plix >/dev/null
source "$top/scripts/wine-env.sh"
limit=${QUILLORY_BENCH_LIMIT:-900}
bench="$top/build/i686/bin/document_roads_bench.exe"
sizes=("$@")
((${#sizes[@]})) || sizes=(2048 5120)
groups=(${QUILLORY_ROADS:-config-unchanged,config-general,config-tabs,config-html,config-filters,config-document,config-clips
        config-colors set-font use-default reverse reverse-button back-colour,back-other back-default
        word-wrap word-wrap-button switch-tabs switch-tabs-resized copy-paste,paste-new sort replace-all
        find-end,find-missing close-no,close-yes exit-no})
# A persistent server, warmed up, so that no helper that Wine starts holds this script's output.
wineserver -p
wine cmd /c exit </dev/null >/dev/null 2>&1
out=$(mktemp)
trap 'rm -f "$out"; wineserver -k 2>/dev/null || true' EXIT
for kb in "${sizes[@]}"; do
  for wrap in "" --no-wrap; do
    for group in "${groups[@]}"; do
      load=$(cut -d' ' -f1 /proc/loadavg)
      timeout "$limit" wine "$bench" "$kb" $wrap ${group//,/ } </dev/null >"$out" 2>&1
      status=$?
      grep -v '^road \|^plain text' "$out" | tr -d '\r' | sed "s/^/load $load  /"
      ((status == 124)) && echo "load $load  $group: stopped after $limit s"
    done
  done
done
