#!/usr/bin/env bash
# Sets up the machine, builds every build and runs the whole test suite through CTest: the Windows
# tests under Wine (headless, on Wine's null display driver) and the native tests under sanitizers.
# Tests run side by side, one per core; each Windows test runs in a Wine shard of its own
# (scripts/wine-shards.sh, scripts/wine-run).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh" i686
"$top/scripts/build.sh" x86_64
"$top/scripts/build.sh" native

source "$top/scripts/wine-env.sh"
# One CTest tree over both test builds, so that one run reports one result.
printf 'subdirs("i686" "native")\n' > "$top/build/CTestTestfile.cmake"

jobs=$(nproc)
# The shards' servers end with the run, however it ends.
cleanup() { "$top/scripts/wine-shards.sh" stop; }
trap cleanup EXIT
"$top/scripts/wine-shards.sh" start "$jobs"
export QUILLORY_WINE_SHARDS=$jobs
cd "$top/build"
ctest --output-on-failure -j"$jobs" "$@"
