#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the normal build,
# the same tests under AddressSanitizer and UndefinedBehaviorSanitizer, a
# bounded fuzzing run of the calculator, and the Debian package built,
# installed, started and removed again.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh run build test
jobs=$(nproc)
stage() { printf '\n=== %s (%s)\n' "$1" "$(date +%T)"; }

for preset in default asan fuzz; do
  stage "$preset: build"
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  stage "$preset: tests"
  ctest --preset "$preset" -j "$jobs"
done
stage "package"
bash scripts/package-check.sh
stage "done"
