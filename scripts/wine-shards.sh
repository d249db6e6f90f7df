#!/usr/bin/env bash
# Wine shards for a test run: N copies of the project's Wine prefix, each with a wineserver of its
# own, so that tests running at the same time never share a clipboard, a desktop, windows, a
# registry or a C: drive. scripts/wine-run gives every test a shard that no other test holds.
#
#   wine-shards.sh start N   fresh copies of build/wineprefix as shards 0..N-1, servers started
#   wine-shards.sh stop      ends the servers of every shard
#   wine-shards.sh copy DIR  one more copy of the prefix, made the same way, in DIR (the screen
#                            tests' prefix, scripts/wine-run-x11)
#
# A shard is made anew for every run, so no run sees what an earlier one left behind, and whatever
# setup.sh put into the prefix reaches every shard. The program files of the prefix (the DLLs and
# programs under C:\windows) are hard links to the prefix's own, which Wine only reads; every other
# file, the registry above all, is a private copy.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$top/scripts/wine-env.sh"
main=$WINEPREFIX
shards=$QUILLORY_SHARD_DIR

# Files that Wine reads but never writes while programs run, shared with the prefix.
shared_files=(-path './drive_c/windows/*' '(' -iname '*.dll' -o -iname '*.exe' -o -iname '*.drv'
              -o -iname '*.nls' -o -iname '*.sys' -o -iname '*.ocx' -o -iname '*.acm'
              -o -iname '*.cpl' -o -iname '*.tlb' -o -iname '*.ds' -o -iname '*.vxd'
              -o -iname '*.ax' -o -iname '*.msstyles' -o -iname '*.ttf' -o -iname '*.fon' ')')

stop() {
  local dir
  for dir in "$shards"/*/; do
    [ -d "$dir" ] || continue
    WINEPREFIX=${dir%/} wineserver -k </dev/null >/dev/null 2>&1 &
  done
  wait
  unmount_disks
}

# Small file systems for the tests of saving where the disk refuses: one that fills up at 256 KB for
# each shard (its tests run one at a time), and one read-only one for all, holding fixed.txt. They
# need root; elsewhere they are left out and those tests say that they were skipped.
disks=$QUILLORY_TEST_DISKS
unmount_disks() {
  local dir
  for dir in "$disks"/*/; do
    mountpoint -q "$dir" 2>/dev/null && umount -l "$dir" 2>/dev/null || true
  done
}

mount_disks() {
  local count=$1 i
  unmount_disks
  rm -rf "$disks"
  mkdir -p "$disks/read-only"
  mount -t tmpfs -o size=64k,mode=0777 quillory-read-only "$disks/read-only" 2>/dev/null || return 0
  printf 'A file on a disk that takes no writes.\r\n' > "$disks/read-only/fixed.txt"
  mount -o remount,ro "$disks/read-only" 2>/dev/null || { umount -l "$disks/read-only"; return 0; }
  for ((i = 0; i < count; i++)); do
    mkdir -p "$disks/small-$i"
    mount -t tmpfs -o size=256k,mode=0777 "quillory-small-$i" "$disks/small-$i" 2>/dev/null || true
  done
}

# Copies the prefix to $1: shared files as hard links, the rest as private copies.
copy_prefix() {
  local to=$1
  mkdir -p "$to"
  (cd "$main" && find . -mindepth 1 -type d -printf '%P\0') | (cd "$to" && xargs -0r mkdir -p)
  (cd "$main" && find . ! -type d ! '(' "${shared_files[@]}" ')' -print0 |
     xargs -0r cp -a --parents -t "$to")
  (cd "$main" && find . -type f "${shared_files[@]}" -print0 | xargs -0r cp -al --parents -t "$to")
  # Wine's own update of a prefix rewrites its DLLs in place, which would reach the shared files:
  # a shard never updates (start brings the prefix itself up to date first).
  echo disable > "$to/.update-timestamp"
}

start() {
  local count=$1 i
  [ -f "$main/.quillory-ready" ] || { echo "wine-shards: run scripts/setup.sh first" >&2; exit 1; }
  # After an upgrade of Wine, the prefix is brought up to date once, before it is copied.
  local inf=/usr/share/wine/wine.inf
  if [ -f "$inf" ] && [ "$(tr -dc 0-9 2>/dev/null < "$main/.update-timestamp")" != "$(stat -c %Y "$inf")" ]
  then
    wine wineboot -u </dev/null >/dev/null 2>&1 || true
    wineserver -w || true
  fi
  stop
  # A shard keeps its folder from run to run (Wine names a server's socket folder after the
  # prefix's folder, so that folder is made once), and only the folder's contents are copied anew.
  mkdir -p "$shards"
  for ((i = count; ; i++)); do
    [ -d "$shards/$i" ] || break
    rm -rf "$shards/$i"
  done
  local copies=()
  for ((i = 0; i < count; i++)); do
    mkdir -p "$shards/$i"
    find "$shards/$i" -mindepth 1 -maxdepth 1 -exec rm -rf {} +
    copy_prefix "$shards/$i" &
    copies+=($!)
  done
  for i in "${copies[@]}"; do wait "$i"; done
  mount_disks "$count"
  # Each server is started persistent and warmed up once, so that Wine's helper processes are
  # running before the first test and do not hold that test's pipes open.
  for ((i = 0; i < count; i++)); do
    (
      export WINEPREFIX="$shards/$i"
      wineserver -p </dev/null >/dev/null 2>&1
      wine cmd /c exit </dev/null >/dev/null 2>&1 || true
    ) &
  done
  wait
}

case "${1:-}" in
  start) start "${2:?wine-shards: start needs a number of shards}" ;;
  stop) stop ;;
  copy) copy_prefix "${2:?wine-shards: copy needs a folder}" ;;
  *) echo "usage: wine-shards.sh start N | stop | copy DIR" >&2; exit 2 ;;
esac
