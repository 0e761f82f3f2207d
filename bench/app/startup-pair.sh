#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the program against two plain windows of the same outer size
# (800 x 318), all run offscreen in turn, RUNS times each:
#   program      the program's own start-up: main window, about window, splash
#   main alone   the same without the about window
#   same window  the main window made the plain way: the same controls,
#                captions and menu in the desktop's default face and style
#   31 buttons   31 numbered push buttons (13 hidden), no menu
# Prints, for the program and the main window alone against each plain
# window, the median whole-process time to the first paint, the median time
# inside the process (from main() on) and the median peak memory, with the
# ratios. startup-instructions.sh counts instructions for the same four.
#
# How to run, from the source tree (an optimised build; debug builds are
# several times slower and say nothing of the program's start-up):
#   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
#   cmake --build build-rel --target bench_startup_main_window \
#     bench_startup_main_window_only bench_startup_plain_main_window \
#     bench_startup_minimal_window
#   bench/app/startup-pair.sh build-rel 40
# Usage: bench/app/startup-pair.sh [BUILD_DIR] [RUNS]   (defaults: build, 30)
# Medians over many alternated runs keep a busy machine's drift out of the
# ratios; run it on an otherwise quiet machine for the absolute figures.
set -eu
build=${1:-build}
runs=${2:-30}
names="program alone same buttons"
program="$build/bench/app/bench_startup_main_window"
alone="$build/bench/app/bench_startup_main_window_only"
same="$build/bench/app/bench_startup_plain_main_window"
buttons="$build/bench/app/bench_startup_minimal_window"
for name in $names; do
  eval "binary=\$$name"
  [ -x "$binary" ] || { echo "missing $binary (build the bench targets)" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# An empty configuration folder: no stored settings, the first start's window.
mkdir -p "$work/config"
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"

run() { # program output-file
  start=$(date +%s%N)
  /usr/bin/time -f 'time-peak-kib %M' -o "$work/time" "$1" >"$work/out" 2>/dev/null
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000 )) $(awk '/first-paint-ms/ {print $2}' "$work/out") \
$(awk '{print $2}' "$work/time")" >>"$2"
}

median() { # file column
  sort -n -k "$2" "$1" | awk -v c="$2" '{v[NR]=$c} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'
}

# One warm-up each, not counted; then the four in turn, RUNS rounds.
for name in $names; do
  eval "run \"\$$name\" \"$work/discard\""
done
i=0
while [ "$i" -lt "$runs" ]; do
  for name in $names; do
    eval "run \"\$$name\" \"$work/$name\""
  done
  i=$((i + 1))
done

echo "start-up to the first paint ($runs runs of each, alternated, offscreen): medians"
printf '  %-12s %12s %12s %12s\n' "" "process ms" "in-process ms" "peak MiB"
for name in $names; do
  printf '  %-12s %12.2f %12.2f %12.2f\n' "$name" \
    "$(median "$work/$name" 1 | awk '{print $1/1000}')" "$(median "$work/$name" 2)" \
    "$(median "$work/$name" 3 | awk '{print $1/1024}')"
done
echo "ratios"
for subject in program alone; do
  for yardstick in same buttons; do
    printf '  %-8s / %-8s' "$subject" "$yardstick"
    for column in 1 2 3; do
      printf ' %12.2f' "$(awk -v a="$(median "$work/$subject" $column)" \
        -v b="$(median "$work/$yardstick" $column)" 'BEGIN {print a/b}')"
    done
    echo
  done
done
