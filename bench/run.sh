#!/usr/bin/env bash
# Builds and runs the load benchmark under Wine: word wrap on (as new documents start), then off.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh" i686 load_bench
source "$top/scripts/wine-env.sh"
trap 'wineserver -k 2>/dev/null || true' EXIT
echo "Word wrap on:"
wine "$top/build/i686/bin/load_bench.exe"
echo "Word wrap off:"
wine "$top/build/i686/bin/load_bench.exe" --no-wrap
