#!/usr/bin/env bash
# Configures and builds one of the project's builds: i686 (the product and its Wine tests), native
# (portable code under sanitizers, with fuzz targets) or x86_64 (a warning-free compile check).
#   build.sh KIND [TARGET ...]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
kind=${1:-i686}
dir="$top/build/$kind"
case "$kind" in
  i686) args=(-DCMAKE_TOOLCHAIN_FILE="$top/cmake/i686-mingw.cmake" -DCMAKE_BUILD_TYPE=Release) ;;
  # The compile check is not optimised: it takes half the time, and the warnings that only an
  # optimised build gives come from the i686 build, of the same code.
  x86_64) args=(-DCMAKE_TOOLCHAIN_FILE="$top/cmake/x86_64-mingw.cmake" -DCMAKE_BUILD_TYPE=
                -DQUILLORY_WERROR=ON -DQUILLORY_BENCHMARKS=OFF) ;;
  native) args=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug) ;;
  *) echo "build.sh: unknown build '$kind'" >&2; exit 2 ;;
esac
# Ninja compiles a target's sources while the libraries it links are still being built, where
# make waits for them (the GUI tests' sources waited for the program's code, the longest part of
# a build). A tree that another generator made is configured anew.
if [ ! -f "$dir/build.ninja" ]; then
  rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
  cmake -G Ninja -S "$top" -B "$dir" "${args[@]}" >/dev/null
fi
# Targets after the build's name are built alone; without any, everything is.
shift || true
cmake --build "$dir" -j"$(nproc)" ${1:+--target "$@"}
