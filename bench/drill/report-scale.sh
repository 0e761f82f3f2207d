#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Whether the class report's memory stays flat as the class's records grow:
# report-class.sh over 360,000 rows (30 children x 200 runs x 60 answers) and
# over 3,600,000 rows in the same 6,000 files (600 answers a run), one after
# the other; each prints its times and peak memory beside wc -l over the same
# files. Ends with the two peaks of the program and their difference.
#
# How to run, from the source tree (an optimised build):
#   cmake --build build --target taulescorvil bench_class_report bench_generate_class
#   bench/drill/report-scale.sh build 5
# Usage: bench/drill/report-scale.sh [BUILD_DIR] [ROUNDS]
set -eu
build=${1:-build}
rounds=${2:-5}
here=$(dirname "$0")
out=$(mktemp)
trap 'rm -f "$out"' EXIT
for answers in 60 600; do
  echo "== 30 children x 200 runs x $answers answers"
  "$here/report-class.sh" "$build" "$rounds" 30 200 "$answers" | tee -a "$out"
done
awk '$1 == "program" { peak[++n] = $4 }
     END { printf "program peak MiB: %.1f (360,000 rows), %.1f (3,600,000 rows), +%.1f\n",
                  peak[1], peak[2], peak[2] - peak[1] }' "$out"
