#!/usr/bin/env bash
# Sets up the machine, builds every build and runs the whole test suite through CTest: the Windows
# tests under Wine (headless, on Wine's null display driver; the screen tests on an Xvfb of their
# own, scripts/wine-run-x11) and the native tests under sanitizers. Tests run side by side, one and
# a half per core; each other Windows test runs in a Wine shard of its own (scripts/wine-shards.sh,
# scripts/wine-run).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/setup.sh" packages
# The two test builds side by side (each leaves cores idle while it configures and links), and the
# Wine prefix made meanwhile. The x86_64 compile check of the program is no test: it has a command
# of its own (README).
started=$SECONDS
"$top/scripts/setup.sh" prefix > "$top/build/setup-prefix.log" 2>&1 &
pids=($!)
for kind in i686 native; do
  "$top/scripts/build.sh" "$kind" > "$top/build/build-$kind.log" 2>&1 &
  pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do
  wait "$pid" || failed=1
done
for kind in i686 native; do
  grep -E ": (warning|error)|\*\*\*" "$top/build/build-$kind.log" || true
done
if ((failed)); then
  echo "run-tests: the set-up or a build failed (build/setup-prefix.log, build/build-*.log)" >&2
  tail -n 30 "$top"/build/setup-prefix.log "$top"/build/build-*.log >&2
  exit 1
fi
echo "run-tests: the Wine prefix and the two builds took $((SECONDS - started)) s"

source "$top/scripts/wine-env.sh"
# One CTest tree over both test builds, so that one run reports one result.
printf 'subdirs("i686" "native")\n' > "$top/build/CTestTestfile.cmake"

# Half as many tests again as there are cores: a test under Wine spends much of its time starting
# its process and waiting, and the run takes about a quarter less time than with one per core.
jobs=$(( $(nproc) * 3 / 2 ))
# The shards' servers end with the run, however it ends.
cleanup() { "$top/scripts/wine-shards.sh" stop; }
trap cleanup EXIT
"$top/scripts/wine-shards.sh" start "$jobs"
export QUILLORY_WINE_SHARDS=$jobs
# CTest starts the tests that took longest in earlier runs first (it keeps their times in
# Testing/Temporary/CTestCostData.txt); a build that has no such record yet gets the times of the
# longest tests from a recent run, so that none of them starts last.
costs="$top/build/Testing/Temporary/CTestCostData.txt"
if [ ! -s "$costs" ]; then
  mkdir -p "$(dirname "$costs")"
  { grep -v '^#' "$top/tests/long_tests.txt"; echo "---"; } > "$costs"
fi
cd "$top/build"
ctest --output-on-failure -j"$jobs" "$@"
