#!/usr/bin/env bash
# The editor's run command gives the editor a printer of its checkout's own and leaves the
# machine's printers as it found them: two checkouts' runs at the same time print each into its own
# build/print-out, and after both the machine's default printer, its scheduler, its queues and
# their cups-pdf settings are what they were before.
#
#   run_editor_printer_test.sh SCRIPTS   (SCRIPTS: the project's scripts folder)
#
# Two copies of the scripts stand for two checkouts. Their set-up and build are stand-ins that do
# nothing, and so is Wine: the "editor" it starts asks for its default printer and prints a page to
# it with lp, as File > Print does through Wine's CUPS printers. Run under CTest with the print
# server fixture, so that a scheduler runs before and after. Exits 77 (skipped) where the run sets
# up no printer: not as root, or on a machine with a printer of its own.
set -euo pipefail
scripts=$(cd "$1" && pwd)
[ "$(id -u)" = 0 ] || { echo "skipped: the run sets up its printer only as root"; exit 77; }
machine_default() { lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p'; }
default_before=$(machine_default)
# QuilloryPDF: the shared queue that older versions of the run left as the machine's default.
if [ -n "$default_before" ] && [ "$default_before" != QuilloryPDF ]; then
  echo "skipped: the machine prints on $default_before, and the run then sets up no printer"
  exit 77
fi
lpstat -r | grep -q "is running" || { echo "no scheduler runs (the print server fixture)"; exit 1; }
queues_before=$(lpstat -v 2>/dev/null | sed -n 's/^device for \([^:]*\):.*/\1/p')
settings_before=$(ls /etc/cups/cups-pdf-*.conf 2>/dev/null || true)

work=$(mktemp -d)
runs=()
finish() {
  local checkout
  for checkout in "$work"/one "$work"/two; do
    [ -f "$checkout/go" ] || echo skip > "$checkout/go"
  done
  for pid in "${runs[@]}"; do wait "$pid" || true; done
  rm -rf "$work"
}
trap finish EXIT

# Stand-ins on the PATH for what the run starts.
mkdir -p "$work/bin"
cat > "$work/bin/wine" <<'EOF'
#!/usr/bin/env bash
# The editor: $1 is <checkout>/build/i686/bin/quillory.exe.
checkout=${1%/build/i686/bin/quillory.exe}
queue=$(lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')
device=$(lpstat -v "$queue" 2>/dev/null | sed -n 's/^device for [^:]*: //p')
printf '%s\n%s\n' "$queue" "$device" > "$checkout/seen.part"
mv "$checkout/seen.part" "$checkout/seen"
while [ ! -f "$checkout/go" ]; do sleep 0.1; done
if [ "$(cat "$checkout/go")" = print ]; then
  echo "A page from $(basename "$checkout")." | lp -t "printed by $(basename "$checkout")" >/dev/null
fi
EOF
printf '#!/bin/sh\nexit 0\n' > "$work/bin/wineserver"
# The display :0 that the runs are given is there as far as they can tell.
printf '#!/bin/sh\nexit 0\n' > "$work/bin/xdpyinfo"
chmod +x "$work/bin/wine" "$work/bin/wineserver" "$work/bin/xdpyinfo"

for name in one two; do
  checkout="$work/$name"
  mkdir -p "$checkout/build/wineprefix-x11"
  cp -a "$scripts" "$checkout/scripts"
  printf '#!/bin/sh\nexit 0\n' > "$checkout/scripts/setup.sh"
  printf '#!/bin/sh\nexit 0\n' > "$checkout/scripts/build.sh"
  touch "$checkout/build/wineprefix-x11/.quillory-ready" "$checkout/build/wineprefix-x11/.quillory-fonts"
  DISPLAY=:0 PATH="$work/bin:$PATH" "$checkout/scripts/run-editor.sh" > "$work/$name.log" 2>&1 &
  runs+=($!)
done

# Both editors run; each has seen its printer before either prints.
for _ in $(seq 300); do
  [ -f "$work/one/seen" ] && [ -f "$work/two/seen" ] && break
  sleep 0.1
done
failed=0
fail() { echo "FAILED: $*"; failed=1; }
declare -A queue device
for name in one two; do
  if [ ! -f "$work/$name/seen" ]; then
    fail "the run of checkout $name did not start its editor:"
    cat "$work/$name.log"
    exit 1
  fi
  queue[$name]=$(sed -n 1p "$work/$name/seen")
  device[$name]=$(sed -n 2p "$work/$name/seen")
  echo "checkout $name: the editor prints on '${queue[$name]}' (${device[$name]})"
  [ -n "${queue[$name]}" ] || fail "the editor of checkout $name has no default printer"
done
[ "$(machine_default)" = "$default_before" ] ||
  fail "during the runs the machine's default printer is '$(machine_default)', before '$default_before'"
if [ "${queue[one]}" = "${queue[two]}" ] || [ "${device[one]}" = "${device[two]}" ]; then
  fail "both checkouts print on one queue: each would print into the other's folder"
  exit 1
fi

# Both print while both runs go on, and end.
for name in one two; do echo print > "$work/$name/go"; done
for pid in "${runs[@]}"; do wait "$pid" || fail "a run ended with an error"; done
runs=()
for name in one two; do
  found=""
  for _ in $(seq 100); do
    for pdf in "$work/$name"/build/print-out/*.pdf; do
      [ -f "$pdf" ] || continue
      pdfinfo "$pdf" 2>/dev/null | grep -q "^Title:.*printed by $name" && found=$pdf
    done
    [ -n "$found" ] && break
    sleep 0.1
  done
  [ -n "$found" ] || fail "the page of checkout $name is not in its build/print-out"
done

# The machine as it was found.
[ "$(machine_default)" = "$default_before" ] ||
  fail "after the runs the machine's default printer is '$(machine_default)', before '$default_before'"
lpstat -r | grep -q "is running" || fail "the runs stopped a scheduler that they had not started"
queues_after=$(lpstat -v 2>/dev/null | sed -n 's/^device for \([^:]*\):.*/\1/p')
settings_after=$(ls /etc/cups/cups-pdf-*.conf 2>/dev/null || true)
for name in one two; do
  q=${queue[$name]} settings=/etc/cups/cups-pdf-${device[$name]#cups-pdf:/}.conf
  if grep -qx "$q" <<<"$queues_after" && ! grep -qx "$q" <<<"$queues_before"; then
    fail "the queue $q of checkout $name is still there"
  fi
  if grep -qx "$settings" <<<"$settings_after" && ! grep -qx "$settings" <<<"$settings_before"; then
    fail "the settings $settings of checkout $name are still there"
  fi
done
((failed == 0)) || { cat "$work"/one.log "$work"/two.log; exit 1; }
echo "both checkouts printed into their own folders; the machine's printers are as they were"
