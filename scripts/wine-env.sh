# Sourced: the environment under which this project runs Wine.
top=${top:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
export WINEPREFIX="$top/build/wineprefix"
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
# The copies of the prefix that a test run gives its tests (scripts/wine-shards.sh).
QUILLORY_SHARD_DIR="$top/build/wine-shards"
QUILLORY_TEST_DISKS="$top/build/test-disks"
