#!/usr/bin/env bash
# The editor's run command, given a DISPLAY that cannot be opened, says so and fails at once,
# without building or starting the editor.
#
#   run_editor_display_test.sh SCRIPTS   (SCRIPTS: the project's scripts folder)
set -euo pipefail
scripts=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A checkout whose set-up and build are stand-ins that note they ran; Wine is a stand-in too.
checkout="$work/checkout"
mkdir -p "$checkout/build" "$work/bin"
cp -a "$scripts" "$checkout/scripts"
printf '#!/bin/sh\n[ "$1" = packages ] || touch "%s/built"\n' "$work" > "$checkout/scripts/setup.sh"
printf '#!/bin/sh\ntouch "%s/built"\n' "$work" > "$checkout/scripts/build.sh"
printf '#!/bin/sh\ntouch "%s/started"\n' "$work" > "$work/bin/wine"
chmod +x "$checkout/scripts/setup.sh" "$checkout/scripts/build.sh" "$work/bin/wine"
# A display number that no X server has.
number=150
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
status=0
DISPLAY=:$number PATH="$work/bin:$PATH" timeout 60 "$checkout/scripts/run-editor.sh" \
  > "$work/out" 2> "$work/err" || status=$?
failed=0
fail() { echo "FAILED: $*"; failed=1; }
((status != 0)) || fail "the run exited 0"
((status != 124)) || fail "the run did not end within 60 s"
grep -q "cannot open the display :$number" "$work/err" ||
  fail "the run did not say that it cannot open the display; it said: $(cat "$work/out" "$work/err")"
[ ! -e "$work/built" ] || fail "the run built before it looked at the display"
[ ! -e "$work/started" ] || fail "the run started the editor"
((failed == 0)) || exit 1
echo "DISPLAY=:$number: the run said '$(cat "$work/err")' and exited $status"
