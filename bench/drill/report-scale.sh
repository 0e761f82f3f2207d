#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Whether the class report's memory stays flat as the class's records grow,
# and how its time compares with wc -l: report-class.sh over 360,000 rows
# (30 children x 200 runs x 60 answers) and over 3,600,000 rows in the same
# 6,000 files (600 answers a run), one after the other; each prints its times
# and peak memory beside wc -l over the same files. With "all", two more
# shapes of 3,600,000 rows in 6,000 files: many children with few runs each
# (600 x 10), and the worst case for a report that sums up one child at a
# time, one child with every run (1 x 6,000). Ends with the program's peaks
# and times side by side.
#
# How to run, from the source tree (an optimised build):
#   cmake --build build --target taulescorvil bench_class_report bench_generate_class
#   bench/drill/report-scale.sh build 5 [all]
# Usage: bench/drill/report-scale.sh [BUILD_DIR] [ROUNDS] [all]
set -eu
build=${1:-build}
rounds=${2:-5}
shapes="30,200,60 30,200,600"
[ "${3:-}" = all ] && shapes="$shapes 600,10,600 1,6000,600"
here=$(dirname "$0")
out=$(mktemp)
trap 'rm -f "$out"' EXIT
for shape in $shapes; do
  # shellcheck disable=SC2086 # the shape is three numbers
  set -- $(echo "$shape" | tr , ' ')
  echo "== $1 children x $2 runs x $3 answers"
  echo "shape $1x$2x$3" >>"$out"
  "$here/report-class.sh" "$build" "$rounds" "$1" "$2" "$3" | tee -a "$out"
done
awk '$1 == "shape" { shape = $2 }
     $1 == "program" { peak[++n] = $4; ratio[n] = $3; ms[n] = $2; name[n] = shape }
     END {
       printf "%-14s %10s %10s %10s\n", "program", "peak MiB", "wall ms", "/ wc -l"
       for (i = 1; i <= n; i++)
         printf "%-14s %10.1f %10.1f %10.2f\n", name[i], peak[i], ms[i], ratio[i]
       printf "peak over 3,600,000 rows minus over 360,000: %+.1f MiB\n", peak[2] - peak[1]
     }' "$out"
