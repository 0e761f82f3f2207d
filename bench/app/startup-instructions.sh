#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Instructions from process start to the first paint, counted by callgrind,
# for the four start-ups of startup-pair.sh (the program, the main window
# alone, the same window made the plain way, 31 numbered buttons), with the
# ratios of the program and of the main window alone to each plain window.
# Instruction counts hardly move on a busy machine, so one run of each is
# enough; a font added to or removed from the machine changes them all.
# Usage: bench/app/startup-instructions.sh [BUILD_DIR]   (default: build)
set -eu
build=${1:-build}
command -v valgrind >/dev/null || { echo "valgrind is needed" >&2; exit 2; }
names="program alone same buttons"
program="$build/bench/app/bench_startup_main_window"
alone="$build/bench/app/bench_startup_main_window_only"
same="$build/bench/app/bench_startup_plain_main_window"
buttons="$build/bench/app/bench_startup_minimal_window"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config"
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"

echo "instructions to the first paint (callgrind, offscreen)"
for name in $names; do
  eval "binary=\$$name"
  [ -x "$binary" ] || { echo "missing $binary (build the bench targets)" >&2; exit 2; }
  valgrind --tool=callgrind --callgrind-out-file="$work/$name.out" "$binary" \
    >/dev/null 2>"$work/$name.log"
  sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/$name.log" >"$work/$name"
  printf '  %-8s %8.2f M\n' "$name" "$(awk '{print $1/1e6}' "$work/$name")"
done
echo "ratios"
for subject in program alone; do
  for yardstick in same buttons; do
    printf '  %-8s / %-8s %6.2f\n' "$subject" "$yardstick" \
      "$(awk -v a="$(cat "$work/$subject")" -v b="$(cat "$work/$yardstick")" 'BEGIN {print a/b}')"
  done
done
