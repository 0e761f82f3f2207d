#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How soon the voice speaks the first question: the program, started with the
# voice on ("VEU=SI"), against an idle speech-dispatcher of its own (the one
# the voice's end-to-end test uses: private runtime folder, sound to ALSA's
# null device), RUNS times. Prints, per run and as medians, the time from
# the question shown (the activity log file's first write, made when the
# exercise starts) to the service having the text (its log's "Incoming
# text" line), and from the program's start. Judges nothing.
#   cmake --build build --target taulescorvil
#   bench/desktop/voice-first-question.sh build/taulescorvil 5
# Usage: bench/desktop/voice-first-question.sh [PROGRAM] [RUNS]
# (defaults: build/taulescorvil, 5)
set -euo pipefail
program=$(realpath "${1:-build/taulescorvil}")
runs=${2:-5}
. "$(dirname "$0")/../../tests/voice/speech-service.sh"
use_own_speech_service
log="$work/run/speech-dispatcher/log/speech-dispatcher.log"
# The service's clock: "[Thu Dec 17 15:30:27 2026 : 429686]", local time.
stamp_of() { # LOG LINE -> seconds since the epoch, to the microsecond
  local line=$1
  local when=${line#\[}
  when=${when%%]*}
  local seconds=$(date -d "${when% : *}" +%s)
  printf '%s.%06d\n' "$seconds" "$((10#${when##* : }))"
}
texts() { grep -c 'Incoming text:' "$log" || true; }
more_texts() { [ "$(texts)" -gt "$before" ]; }
# Let the service finish starting its synthesis module first, and between
# runs the listing of its voices that the run before asked for: the service
# takes no other command meanwhile.
sleep 5
shown=()
started=()
for run in $(seq "$runs"); do
  config="$work/config-$run"
  data="$work/data-$run"
  mkdir -p "$config" "$data"
  printf '[ZOVEZA]\nVEU=SI\n' >"$config/taulescorvil.ini"
  before=$(texts)
  start=$(date +%s.%N)
  XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$config" XDG_DATA_HOME="$data" \
    QT_QPA_PLATFORM=offscreen CANBERRA_DRIVER=alsa setsid "$program" >/dev/null 2>&1 &
  pid=$!
  if ! wait_for 120 more_texts; then
    echo "run $run: no text reached the service"
    exit 1
  fi
  line=$(grep 'Incoming text:' "$log" | sed -n "$((before + 1))p")
  heard=$(stamp_of "$line")
  file=$(ls "$data"/taulescorvil/*.txt | head -1)
  question=$(stat -c '%.9Y' "$file")
  kill -KILL -- "-$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  s=$(echo "($heard - $question) * 1000" | bc -l)
  p=$(echo "($heard - $start) * 1000" | bc -l)
  printf 'run %d: question shown -> service has text %.0f ms; program start -> service has text %.0f ms\n' \
    "$run" "$s" "$p"
  shown+=("$s")
  started+=("$p")
  sleep 5
done
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
printf 'median over %d runs: question shown -> service has text %.0f ms; program start -> service has text %.0f ms\n' \
  "$runs" "$(median "${shown[@]}")" "$(median "${started[@]}")"
