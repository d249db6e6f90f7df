#!/usr/bin/env bash
# Writes the seven built-in clip libraries into the program folder with the build's writer, run
# under Wine in the project's prefix (the build runs this; see panes/CMakeLists.txt).
#   write-clip-libraries.sh WRITER.exe FOLDER
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
writer=$1 folder=$2
# The prefix, with the fonts that the Font Names library lists. run-tests.sh and run-editor.sh make
# it while they build: the set-up then waits for theirs instead of making it twice.
"$top/scripts/setup.sh" prefix >/dev/null
source "$top/scripts/wine-env.sh"
# It runs in the prefix itself, whatever test run this build is part of; Wine shows the Linux root
# as drive Z:.
unset QUILLORY_WINE_SHARDS QUILLORY_WINE_ALONE
"$top/scripts/wine-run" "$writer" "Z:${folder//\//\\}"
# The prefix is left quiet: a test run copies it next, and a server still running could write its
# registry meanwhile. A server kept running on purpose (wineserver -p) is not waited for long.
timeout 60 wineserver -w || true
