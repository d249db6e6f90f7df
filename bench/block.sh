#!/usr/bin/env bash
# Runs bench/block_bench.cpp on real text of four kinds at 2 and 5 MB (C headers of /usr/include,
# Debian's shared-mime-info XML doubled, the Node.js API documentation as HTML, vim's release notes and user manual
# as prose), word wrap on and off, the main window maximised and at its normal size, each run a
# process of its own; a block of a tenth of the text from a line a third of the way in,
# Delete and Ctrl+Z ten times. A run still going after QUILLORY_BENCH_LIMIT seconds (default 1200)
# is stopped; the rounds it finished are shown.
#   bench/block.sh [KIND ...]      KIND: c xml html prose (default all)
# QUILLORY_BLOCK_SIZES (default "2 5", MB), QUILLORY_BLOCK_WINDOWS (default "max normal"),
# QUILLORY_BLOCK_WRAPS (default "wrap nowrap") and QUILLORY_BLOCK_ROUNDS (default 10) narrow a run;
# QUILLORY_BLOCK_ARGS adds arguments to every run (--room-for-one: every fresh window filled after
# the old one has gone).
set -uo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/setup.sh" >/dev/null
"$top/scripts/build.sh" i686 block_bench plix >/dev/null
source "$top/scripts/wine-env.sh"
limit=${QUILLORY_BENCH_LIMIT:-1200}
data="$top/build/block-data"
mkdir -p "$data"

# The first $2 MB of what stands on standard input, cut after a line feed.
cut_to() {
  head -c $(($1 << 20)) | sed '$d'
}
source_of() {
  case "$1" in
    c) find /usr/include -name '*.h' -type f | sort | xargs cat ;;
    xml) cat /usr/share/mime/packages/freedesktop.org.xml /usr/share/mime/packages/freedesktop.org.xml ;;
    html) cat /usr/share/doc/nodejs/api/all.html /usr/share/doc/nodejs/api/all.html ;;
    prose) cat /usr/share/vim/vim90/doc/version[5-9].txt /usr/share/vim/vim90/doc/usr_*.txt ;;
  esac
}
kinds=("$@")
((${#kinds[@]})) || kinds=(c xml html prose)
wineserver -p
wine cmd /c exit </dev/null >/dev/null 2>&1
out=$(mktemp)
trap 'rm -f "$out"; wineserver -k 2>/dev/null || true' EXIT
for kind in "${kinds[@]}"; do
  for mb in ${QUILLORY_BLOCK_SIZES:-2 5}; do
    file="$data/$kind-$mb.txt"
    [ -s "$file" ] || source_of "$kind" | cut_to "$mb" >"$file"
    lines=$(wc -l <"$file")
    bytes=$(stat -c %s "$file")
    for window in ${QUILLORY_BLOCK_WINDOWS:-max normal}; do
      for wrap in ${QUILLORY_BLOCK_WRAPS:-wrap nowrap}; do
        args=("$(winepath -w "$file")" $((lines / 3)) $((bytes / 10)) --rounds "${QUILLORY_BLOCK_ROUNDS:-10}")
        [ "$wrap" = nowrap ] && args+=(--no-wrap)
        [ "$window" = normal ] && args+=(--normal)
        args+=(${QUILLORY_BLOCK_ARGS:-})
        load=$(cut -d' ' -f1 /proc/loadavg)
        echo "== $kind $mb MB, $window, $wrap (load $load)"
        timeout "$limit" wine "$top/build/i686/bin/block_bench.exe" "${args[@]}" </dev/null >"$out" 2>&1
        status=$?
        tr -d '\r' <"$out"
        ((status == 124)) && echo "stopped after $limit s"
      done
    done
  done
done
