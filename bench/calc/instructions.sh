#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Instructions per Calculate call, counted by callgrind, for a mix of every
# drill question shape (the drill's "x" and "." already turned into "*") and
# for a long expression with functions and nesting. Each figure is the count
# of a run with 1100 calls minus that of a run with 100, divided by 1000, so
# start-up costs cancel out.
#   bench/calc/instructions.sh [BUILD_DIR]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
program=${1:-build}/bench/calc/calc_instructions

count() { # expression calls
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$program" "$1" "$2" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

per_call() {
  local low high
  low=$(count "$1" 100)
  high=$(count "$1" 1100)
  echo $(((high - low + 500) / 1000))
}

long='ABS(SIN(30) * COS(2PI / 3) - (-4.5) ^ 2) + LN(ALO(2) + EXP(1.25)) / (ATG(1) - SIG(45) * (3 - (+2))) - ((12.5 * (-3)) / (7 + TAN(0.5)) + ATA(2) * (1 + LOG(250)) - ACO(-0.25)) * 2 + 1,5 * (-2)'

# shape|expression
mix=(
  'tables|7 + 3' 'tables|12 - 5' 'tables|7 * 8' 'tables|42 / 7' 'tables|0 - 0' 'tables|0 / 5'
  'signed one digit|(-4) - (+7)' 'signed one digit|3 + (-2)'
  'signed three terms|3 - (-2) + (+9)' 'signed three terms|(-1) + 0 - (+5)'
  'signed product|(-8) * 6' 'signed product|(+7) * (-9)'
  'signed three factors|(+2) * (-3) * 0' 'signed three factors|(-9) * (-9) * (-9)'
  'signed two digits|(-57) + 38' 'signed two digits|(+99) - (-99)'
  'signed two-digit product|12 * (-45)' 'signed two-digit product|(-99) * (+99)'
)

total=0
for row in "${mix[@]}"; do
  shape=${row%%|*}
  expression=${row#*|}
  n=$(per_call "$expression")
  total=$((total + n))
  printf '%-26s %-22s %6d\n' "$shape" "$expression" "$n"
done
printf '%-49s %6d\n' "mean over the ${#mix[@]} questions" $(((total + ${#mix[@]} / 2) / ${#mix[@]}))
n=$(per_call "$long")
printf '%-49s %6d  (%d characters, %d per character)\n' "long expression" "$n" "${#long}" \
  $(((n + ${#long} / 2) / ${#long}))
