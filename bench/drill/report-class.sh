#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The class report against wc -l over the same files: a generated class of
# CHILDREN children x RUNS runs x ANSWERS answers (by default 30 x 200 x 60:
# 360,000 rows, about 30 MB in 6,000 files, one folder per machine) in a
# temporary folder, then ROUNDS alternated rounds of
#   program   taulescorvil --report FOLDER
#   report    the report alone, nothing else of the program linked in
#   wc        find FOLDER -name '*.csv' -exec wc -l {} +
# Prints the median wall time and peak memory of each and the ratios to wc.
# Every round reads the same files, so all three read them from the page
# cache; the first, discarded round warms it.
#
# How to run, from the source tree (an optimised build):
#   cmake --preset default
#   cmake --build build --target taulescorvil bench_class_report bench_generate_class
#   bench/drill/report-class.sh build 11
# Usage: bench/drill/report-class.sh [BUILD_DIR] [ROUNDS] [CHILDREN RUNS ANSWERS]
set -eu
build=${1:-build}
rounds=${2:-11}
shape="${3:-30} ${4:-200} ${5:-60}"
program="$build/taulescorvil"
report="$build/bench/drill/bench_class_report"
generate="$build/bench/drill/bench_generate_class"
for binary in "$program" "$report" "$generate"; do
  [ -x "$binary" ] || { echo "missing $binary (build the targets above)" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
class="$work/class"
# shellcheck disable=SC2086 # the shape is three numbers
"$generate" "$class" $shape
echo "$(find "$class" -type f -name '*.csv' | wc -l) files," \
  "$(find "$class" -type f -name '*.csv' -exec cat {} + | wc -c | awk '{printf "%.1f MB", $1 / 1e6}')," \
  "$(find "$class" -type f -name '*.csv' -exec cat {} + | wc -l) lines"

# The program and the report alone must say the same.
"$program" --report "$class" >"$work/program.csv"
"$report" "$class" >"$work/report.csv"
cmp -s "$work/program.csv" "$work/report.csv" ||
  { echo "taulescorvil --report and the report alone differ" >&2; exit 1; }
echo "summary: $(($(wc -l <"$work/program.csv") - 1)) rows (child, mode, fact)"

run() { # name command...
  name=$1
  shift
  start=$(date +%s%N)
  /usr/bin/time -f '%M' -o "$work/time" "$@" >/dev/null 2>"$work/err"
  end=$(date +%s%N)
  echo "$(((end - start) / 1000)) $(cat "$work/time")" >>"$work/$name"
}
round() { # file-suffix
  run "program$1" "$program" --report "$class"
  run "report$1" "$report" "$class"
  run "wc$1" find "$class" -type f -name '*.csv' -exec wc -l {} +
}
median() { # file column
  sort -n -k "$2" "$1" | awk -v c="$2" '{v[NR]=$c} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'
}

round .discard
i=0
while [ "$i" -lt "$rounds" ]; do
  round ""
  i=$((i + 1))
done

echo "medians of $rounds alternated rounds"
printf '  %-8s %10s %10s %12s\n' "" "wall ms" "/ wc" "peak MiB"
wc_ms=$(median "$work/wc" 1)
for name in program report wc; do
  ms=$(median "$work/$name" 1)
  printf '  %-8s %10.1f %10.2f %12.1f\n' "$name" "$(echo "$ms" | awk '{print $1/1000}')" \
    "$(awk -v a="$ms" -v b="$wc_ms" 'BEGIN {print a/b}')" \
    "$(median "$work/$name" 2 | awk '{print $1/1024}')"
done
