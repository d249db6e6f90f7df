#!/usr/bin/env bash
# The editor's run command, with no DISPLAY and QUILLORY_DISPLAY naming a display that another X
# server holds, says so and fails, without starting the editor on that other server's screen and
# without touching that server: when the display is held before the run, at once and before
# anything is built; when another server takes it while the editor is built, before the editor
# starts.
#
#   run_editor_taken_display_test.sh SCRIPTS   (SCRIPTS: the project's scripts folder)
set -euo pipefail
scripts=$(cd "$1" && pwd)
work=$(mktemp -d)
finish() {
  if [ -f "$work/other.pid" ]; then kill "$(cat "$work/other.pid")" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap finish EXIT

# A display number that no X server has.
number=170
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
  number=$((number + 1))
done

# The other X server: started on the display, its process id noted; returns once it answers.
cat > "$work/start-other" <<SCRIPT
#!/usr/bin/env bash
setsid Xvfb :$number -screen 0 640x480x24 -nolisten tcp >/dev/null 2>&1 < /dev/null &
echo \$! > "$work/other.pid"
for _ in \$(seq 100); do
  DISPLAY=:$number xdpyinfo >/dev/null 2>&1 && exit 0
  sleep 0.1
done
echo "the other X server did not start" >&2
exit 1
SCRIPT
chmod +x "$work/start-other"

# A checkout whose set-up is a stand-in and whose build notes that it ran (and, for the second
# case, lets the other server take the display meanwhile); Wine, its server and the printer query
# are stand-ins too (a printer is there, so the run sets up none).
make_checkout() {
  local checkout="$work/checkout-$1"
  mkdir -p "$checkout/build/wineprefix-x11" "$work/bin"
  cp -a "$scripts" "$checkout/scripts"
  printf '#!/bin/sh\nexit 0\n' > "$checkout/scripts/setup.sh"
  if [ "$1" = during-build ]; then
    printf '#!/bin/sh\ntouch "%s/built-%s"\nexec "%s/start-other"\n' "$work" "$1" "$work" \
      > "$checkout/scripts/build.sh"
  else
    printf '#!/bin/sh\ntouch "%s/built-%s"\n' "$work" "$1" > "$checkout/scripts/build.sh"
  fi
  chmod +x "$checkout/scripts/setup.sh" "$checkout/scripts/build.sh"
  touch "$checkout/build/wineprefix-x11/.quillory-ready" \
    "$checkout/build/wineprefix-x11/.quillory-fonts"
}
mkdir -p "$work/bin"
printf '#!/bin/sh\ntouch "%s/started"\n' "$work" > "$work/bin/wine"
printf '#!/bin/sh\nexit 0\n' > "$work/bin/wineserver"
printf '#!/bin/sh\necho "system default destination: StandIn"\n' > "$work/bin/lpstat"

failed=0
fail() { echo "FAILED ($case): $*"; failed=1; }
for case in before-run during-build; do
  make_checkout "$case"
  chmod +x "$work/bin/"*
  rm -f "$work/started" "$work/other.pid"
  [ "$case" = during-build ] || "$work/start-other"
  status=0
  env -u DISPLAY QUILLORY_DISPLAY=$number PATH="$work/bin:$PATH" \
    timeout 60 "$work/checkout-$case/scripts/run-editor.sh" > "$work/out" 2> "$work/err" ||
    status=$?
  ((status != 0)) || fail "the run exited 0"
  ((status != 124)) || fail "the run did not end within 60 s"
  grep -q "display :$number is held by another X server" "$work/err" ||
    fail "the run did not say that the display is taken; it said: $(cat "$work/out" "$work/err")"
  grep -q "QUILLORY_DISPLAY" "$work/err" || fail "the run did not say what to change"
  [ ! -e "$work/started" ] || fail "the run started the editor"
  if [ "$case" = before-run ]; then
    [ ! -e "$work/built-$case" ] || fail "the run built before it looked at the display"
  else
    [ -e "$work/built-$case" ] || fail "the build did not run"
  fi
  other=$(cat "$work/other.pid" 2>/dev/null || true)
  if [ -n "$other" ] && kill -0 "$other" 2>/dev/null && DISPLAY=:$number xdpyinfo >/dev/null 2>&1
  then
    kill "$other"
    wait_gone=0
    while kill -0 "$other" 2>/dev/null && ((wait_gone++ < 50)); do sleep 0.1; done
  else
    fail "the other X server no longer runs"
  fi
  rm -f "$work/other.pid"
  echo "$case: the run said '$(cat "$work/err")' and exited $status"
done
((failed == 0)) || exit 1
