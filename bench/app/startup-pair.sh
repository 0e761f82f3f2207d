#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the main window against a plain window of the same outer size
# and number of controls: both run offscreen, in turn, RUNS times each. Prints
# the median whole-process time to the first paint, the median time measured
# inside the process (from main() on), and the median peak memory, with the
# ratios. A second round does the same for the main window without the about
# window, to tell the two windows' shares apart.
#
# How to run, from the source tree (an optimised build; debug builds are
# several times slower and say nothing of the program's start-up):
#   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
#   cmake --build build-rel --target bench_startup_main_window \
#     bench_startup_main_window_only bench_startup_minimal_window
#   bench/app/startup-pair.sh build-rel 40
# Usage: bench/app/startup-pair.sh [BUILD_DIR] [RUNS]   (defaults: build, 30)
# Medians over many alternated runs keep a busy machine's drift out of the
# ratios; run it on an otherwise quiet machine for the absolute figures.
set -eu
build=${1:-build}
runs=${2:-30}
full="$build/bench/app/bench_startup_main_window"
alone="$build/bench/app/bench_startup_main_window_only"
plain="$build/bench/app/bench_startup_minimal_window"
for program in "$full" "$alone" "$plain"; do
  [ -x "$program" ] || { echo "missing $program (build the bench targets)" >&2; exit 2; }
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
report() { # label column unit scale
  m=$(median "$work/main" "$2")
  p=$(median "$work/plain" "$2")
  awk -v l="$1" -v m="$m" -v p="$p" -v u="$3" -v s="$4" \
    'BEGIN {printf "  %-28s main %8.2f %s   plain %8.2f %s   ratio %.2f\n", l, m/s, u, p/s, u, m/p}'
}
pair() { # title main-program
  rm -f "$work/main" "$work/plain"
  # One warm-up each, not counted.
  run "$2" "$work/discard"
  run "$plain" "$work/discard"
  i=0
  while [ "$i" -lt "$runs" ]; do
    run "$2" "$work/main"
    run "$plain" "$work/plain"
    i=$((i + 1))
  done
  echo "$1 ($runs runs of each, alternated, offscreen)"
  report "process start to paint" 1 ms 1000
  report "in-process, main() to paint" 2 ms 1
  report "peak memory" 3 MiB 1024
}

pair "program start-up, main and about window" "$full"
pair "main window alone" "$alone"
