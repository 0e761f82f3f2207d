#!/usr/bin/env bash
# Installs the Debian packages of the groups named (run, build, test; all three
# when none is named) that are missing; quick when all is there.
#   run:   what the installed program needs on the machine
#   build: what compiling the program needs (BUILD_TESTING=OFF)
#   test:  the tests, benchmarks, fuzzing and the package check
# debian/control lists the same run and build packages for the .deb.
set -euo pipefail
run=(
  fonts-liberation2 fonts-comic-neue # faces the windows use
  # the voice: the speech service, its espeak-ng voices, its client library
  speech-dispatcher speech-dispatcher-espeak-ng espeak-ng libspeechd2
  xdg-utils # opens the log folder and web addresses
  libcanberra0 sound-theme-freedesktop # the alert: event sounds and their theme
  qt6-wayland # runs as a native client on a Wayland desktop
  qt6-translations-l10n # Qt's own dialogs and buttons in the interface language
)
build=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev
  librsvg2-bin # renders the PNG icons from the SVG
  libxcb1-dev  # the window frame is read from the X server
  libspeechd-dev libcanberra-dev # the voice and the alert
  qt6-tools-dev qt6-l10n-tools   # the translation files: CMake's support, lupdate and lrelease
)
test=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev valgrind
  xvfb xauth xdotool xclip imagemagick x11-utils
  poppler-utils # reads the printed pages' text back
  dbus dbus-x11 at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  appstream desktop-file-utils man-db           # validate the desktop data
  debhelper dpkg-dev fakeroot lintian           # build and check the .deb
  openbox # the end-to-end test also runs under a real window manager
  weston xwayland # ... and under a Wayland compositor, natively and through XWayland
  mutter kwin-wayland breeze # ... and under GNOME's and KDE's (breeze: KWin's frame)
  qt6ct # a desktop face larger than the program's, set by a real platform theme
  locales                                       # test.sh makes a decimal-comma locale
)

groups=("$@")
[ ${#groups[@]} -gt 0 ] || groups=(run build test)
pkgs=()
for group in "${groups[@]}"; do
  case "$group" in
  run) pkgs+=("${run[@]}") ;;
  build) pkgs+=("${build[@]}") ;;
  test) pkgs+=("${test[@]}") ;;
  *)
    echo "usage: $0 [run] [build] [test]" >&2
    exit 2
    ;;
  esac
done

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
