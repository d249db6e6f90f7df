#!/usr/bin/env bash
# Prepares this machine to build and run the editor: Debian packages (with the i386 architecture for
# 32-bit Wine) and a private Wine prefix under build/. Every step is skipped quickly when it is
# already done.
#   setup.sh [packages|prefix]   one of the two steps alone; both without an argument
set -euo pipefail
step=${1:-all}
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$top/build"
mkdir -p "$build"

packages=(wine wine64 wine32:i386 g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix
          binutils-mingw-w64-i686 cmake make ninja-build googletest xvfb xauth x11-utils xdotool imagemagick
          clang libclang-rt-14-dev tango-icon-theme fonts-wine
          cups-daemon cups-client printer-driver-cups-pdf poppler-utils libcups2:i386)

missing=()
[ "$step" = prefix ] && packages=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" = 0 ] || sudo_cmd="sudo"
  dpkg --print-foreign-architectures | grep -q i386 || $sudo_cmd dpkg --add-architecture i386
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -q
  $sudo_cmd apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
[ "$step" = packages ] && exit 0

# The Wine prefix belongs to the project, never to ~/.wine.
source "$top/scripts/wine-env.sh"
# One set-up of the prefix at a time: the build makes it too when it writes the clip libraries
# (scripts/write-clip-libraries.sh), while run-tests.sh and run-editor.sh make it beside the build.
# A second set-up waits here and then finds the prefix ready. Wine's programs do not get the lock,
# so that a server that outlives them cannot keep it.
exec {prefix_lock}>"$build/wineprefix-setup.lock"
flock "$prefix_lock"
if [ ! -f "$WINEPREFIX/.quillory-ready" ]; then
  echo "setup: preparing the Wine prefix in $WINEPREFIX"
  rm -rf "$WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  wine wineboot -i {prefix_lock}>&- </dev/null >/dev/null 2>&1 || true
  # Windows, rich-edit controls and GDI work without a display on the null graphics driver: the
  # tests use this prefix. The editor's run script copies it and switches the copy to X11.
  wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f {prefix_lock}>&- </dev/null \
    >/dev/null 2>&1
  # Without a window manager, every hide of a managed window would cost two seconds.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f {prefix_lock}>&- </dev/null \
    >/dev/null 2>&1
  wineserver -w {prefix_lock}>&- || true
  touch "$WINEPREFIX/.quillory-ready"
fi

# Debian's Wine does not look in /usr/share/wine/fonts, where fonts-wine puts Wine's own Fixedsys,
# MS Sans Serif and Courier: without them those faces come out as DejaVu Sans. Fonts in the prefix's
# own Fonts folder are found. A second marker lets a prefix made before this step get them too.
if [ ! -f "$WINEPREFIX/.quillory-fonts" ]; then
  echo "setup: copying Wine's fonts into the prefix"
  mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
  cp /usr/share/wine/fonts/*.ttf /usr/share/wine/fonts/*.fon "$WINEPREFIX/drive_c/windows/Fonts/"
  touch "$WINEPREFIX/.quillory-fonts"
fi
