#!/usr/bin/env bash
# Builds the .deb from a clean copy of the sources, checks it with lintian and
# the desktop's own validators, installs it, starts the installed program
# under Xvfb until its window appears, and removes the package again.
# Run as root (it installs); scripts/test.sh calls it.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d /tmp/taulescorvil-package.XXXXXX)
xvfb_pid='' program_pid='' installed_here=''
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  if [ -n "$installed_here" ]; then
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq taulescorvil >/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
step() { printf -- '--- %s (%s)\n' "$1" "$(date +%T)"; }
fail() {
  echo "package check: $*" >&2
  exit 1
}

step "clean copy of the sources"
# Every file git tracks or would track, as they are now: no build folder, no
# ignored file, nothing of an earlier package build.
mkdir "$work/src"
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
  tar --null --files-from=- -cf - | tar -xf - -C "$work/src"

step "dpkg-buildpackage"
(cd "$work/src" && env -u CMAKE_CXX_COMPILER_LAUNCHER DEB_BUILD_OPTIONS="parallel=$(nproc)" \
  dpkg-buildpackage -us -uc -b) >"$work/build.log" 2>&1 || {
  tail -n 60 "$work/build.log"
  fail "dpkg-buildpackage failed"
}
deb=$(ls "$work"/taulescorvil_*.deb)
ls "$work"/taulescorvil-dbgsym_*.deb >/dev/null || fail "no debug-symbols package"

step "lintian"
# Errors and warnings fail; informational tags are shown.
lintian --info --display-info --fail-on error,warning "$work"/taulescorvil_*.changes

step "contents"
app_id=$(sed -n 's/^Icon=//p' "$work"/src/obj-*/resources/*.desktop)
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's/^\.//' >"$work/contents"
expected=(
  /usr/bin/taulescorvil
  "/usr/share/applications/$app_id.desktop"
  "/usr/share/metainfo/$app_id.metainfo.xml"
  "/usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  /usr/share/man/man1/taulescorvil.1.gz
  /usr/share/doc/taulescorvil/copyright
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for path in "${expected[@]}"; do
  grep -qxF "$path" "$work/contents" || fail "$path is not in the package"
done

step "install"
if dpkg-query -W -f='${Status}' taulescorvil 2>/dev/null | grep -q 'install ok installed'; then
  fail "taulescorvil is already installed on this machine; remove it first"
fi
installed_here=yes
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >/dev/null
desktop-file-validate "/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net --no-color "/usr/share/metainfo/$app_id.metainfo.xml"
man -w taulescorvil >/dev/null

step "installed program"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
env -u DISPLAY -u WAYLAND_DISPLAY taulescorvil --version | head -n 1
env -u DISPLAY -u WAYLAND_DISPLAY taulescorvil --help >/dev/null
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 30 -u "$fd" display || fail "Xvfb did not start"
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
taulescorvil >"$work/program.log" 2>&1 &
program_pid=$!
wm_class=$(sed -n 's/^StartupWMClass=//p' "/usr/share/applications/$app_id.desktop")
window=$(timeout 60 xdotool search --sync --onlyvisible --class "$wm_class" | head -n 1) || {
  cat "$work/program.log"
  fail "the installed program showed no window of class $wm_class"
}
echo "window $window: $(xprop -id "$window" WM_NAME)"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=''

step "purge"
DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq taulescorvil >/dev/null
installed_here=''
[ ! -e /usr/bin/taulescorvil ] || fail "/usr/bin/taulescorvil left after purge"
echo "package check passed"
