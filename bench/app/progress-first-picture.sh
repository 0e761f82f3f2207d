#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The progress window's first picture of a generated class of CHILDREN
# children x RUNS runs x ANSWERS answers (by default 30 x 200 x 60: 360,000
# rows in 6,000 files), offscreen, ROUNDS times after one discarded round
# that warms the page cache; then the same window over a folder of a
# gigabyte of other files (ten sparse 100 MB files named *.csv, a thousand
# small ones), which must leave the window's event loop running. Prints
# each round's figures and the medians:
#   read-ms                     making the window to the end of the read
#   first-picture-ms            making the window to the grid painted
#   longest-interface-stall-ms  the longest the window's event loop went
#                               without a turn while the folder was read
#   peak-rss-kib                the process's peak memory
#   filter-...-picture-ms       a change of filter to its picture
#
# How to run, from the source tree (an optimised build):
#   cmake --preset default
#   cmake --build build --target bench_progress_first_picture bench_generate_class
#   bench/app/progress-first-picture.sh build 5
# Usage: bench/app/progress-first-picture.sh [BUILD_DIR] [ROUNDS] [CHILDREN RUNS ANSWERS]
set -eu
build=${1:-build}
rounds=${2:-5}
shape="${3:-30} ${4:-200} ${5:-60}"
window="$build/bench/app/bench_progress_first_picture"
generate="$build/bench/drill/bench_generate_class"
for binary in "$window" "$generate"; do
  [ -x "$binary" ] || { echo "missing $binary (build the targets above)" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work"
chmod 700 "$work"
class="$work/class"
# shellcheck disable=SC2086 # the shape is three numbers
"$generate" "$class" $shape >/dev/null

medians() { # file
  awk '{n[$1]++; v[$1, n[$1]] = $2}
       END {for (k in n) {c = n[k]; for (i = 1; i <= c; i++) a[i] = v[k, i];
            for (i = 1; i <= c; i++) for (j = i + 1; j <= c; j++)
              if (a[j] < a[i]) {t = a[i]; a[i] = a[j]; a[j] = t}
            m = (c % 2) ? a[(c + 1) / 2] : (a[c / 2] + a[c / 2 + 1]) / 2;
            printf "  %-42s %s\n", k, m}}' "$1" | sort
}

echo "class: $(find "$class" -type f | wc -l) files, $(du -sm "$class" | cut -f1) MB"
"$window" "$class" >/dev/null 2>&1
for round in $(seq "$rounds"); do
  "$window" "$class" 2>/dev/null | tee -a "$work/class.txt" | tr '\n' ' '
  echo
done
echo "class medians over $rounds rounds:"
medians "$work/class.txt"

other="$work/other"
mkdir -p "$other/sub"
for i in $(seq 10); do truncate -s 100M "$other/big-$i.csv"; done
for i in $(seq 1000); do echo "a,b,c" >"$other/sub/small-$i.csv"; done
echo "other files: $(find "$other" -type f | wc -l) files, $(du -sm --apparent-size "$other" | cut -f1) MB"
"$window" "$other" 2>/dev/null | tee "$work/other.txt" | tr '\n' ' '
echo
