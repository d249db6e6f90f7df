#!/usr/bin/env bash
# Sets up the machine, builds every build and runs the whole test suite through CTest: the Windows
# tests under Wine (headless, on Wine's null display driver) and the native tests under sanitizers.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh" i686
"$top/scripts/build.sh" x86_64
"$top/scripts/build.sh" native

source "$top/scripts/wine-env.sh"
# One CTest tree over both test builds, so that one run reports one result.
printf 'subdirs("i686" "native")\n' > "$top/build/CTestTestfile.cmake"

cleanup() { wineserver -k 2>/dev/null || true; }
trap cleanup EXIT
# Start Wine's helpers before the first test, so that they do not hold a test's pipes open.
wineserver -p
wine cmd /c exit </dev/null >/dev/null 2>&1 || true
cd "$top/build"
ctest --output-on-failure -j"$(nproc)" "$@"
