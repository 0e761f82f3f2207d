#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the normal build,
# the same tests under AddressSanitizer and UndefinedBehaviorSanitizer, the
# calculator's fuzzing runs, and the Debian package built, installed, started
# and removed again. The ci-* presets are the plain ones with warnings as
# errors and no test allowed to skip.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh run build test
# A locale whose decimal point is a comma, for the tests that show the
# calculator ignores the locale.
locale -a | grep -qx 'de_DE.utf8' || localedef -i de_DE -f UTF-8 de_DE.UTF-8
export TAULES_CI=1
jobs=$(nproc)
stage() { printf '\n=== %s (%s)\n' "$1" "$(date +%T)"; }

for preset in ci-default ci-asan ci-fuzz; do
  stage "$preset: build"
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  stage "$preset: tests"
  ctest --preset "$preset" -j "$jobs"
done
stage "package"
bash scripts/package-check.sh
stage "done"
