#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One bounded fuzzing run: a fixed number of inputs, mutated from the seed
# corpus into a scratch corpus of its own (emptied first), so that a seed
# names a run.
#   run-fuzz.sh FUZZER SEEDS WORK RUNS SEED [FUZZER OPTIONS...]
# SEED is a number, or "random": then TAULES_FUZZ_SEED if set, otherwise a
# fresh one. The seed is printed with the command that runs the same again;
# an input that fails is kept in WORK as crash-*, leak-* or timeout-*, and
# FUZZER with that file as its only argument replays just that input.
set -euo pipefail
fuzzer=$1 seeds=$2 work=$3 runs=$4 seed=$5
shift 5
if [ "$seed" = random ]; then
  seed=${TAULES_FUZZ_SEED:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
  # libFuzzer takes 0 as "pick one yourself"
  [ "$seed" != 0 ] || seed=1
fi
rm -rf "$work"
mkdir -p "$work/corpus"
echo "fuzz seed: $seed"
echo "again: $0 $fuzzer $seeds $work $runs $seed $*"
exec "$fuzzer" -seed="$seed" -runs="$runs" -timeout=5 -max_len=512 "$@" \
  -artifact_prefix="$work/" "$work/corpus" "$seeds"
