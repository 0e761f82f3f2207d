#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program, started with "VEU=SI" in each language in turn, speaks its
# first question through a real speech-dispatcher: one of the test's own, on
# a private runtime folder, with its sound going to ALSA's null device. The
# service's own log shows what arrived and in which language. The languages
# go in two lanes side by side, each with a service of its own that serves
# its languages one after the other: most of a language's time is the
# program's speech engine listing the service's voices.
# Usage: run-voice-e2e.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
. "$here/speech-service.sh"
trap 'rm -rf "$work"' EXIT
prepare_speech_service

# lane NAME SETTINGS...: each LLENGUA value in turn against one service.
lane() {
  local name=$1 run="$work/run-$1" status=0 language config before started program_group
  shift
  groups=()
  trap 'stop_started_groups' EXIT
  start_speech_service "$run"
  local log="$run/speech-dispatcher/log/speech-dispatcher.log"
  # How many texts the service has taken so far; its log begins with the
  # first client.
  texts() {
    if [ -f "$log" ]; then grep -c 'Incoming text:' "$log" || true; else echo 0; fi
  }
  new_text() { [ "$(texts)" -gt "$before" ]; }
  for language in "$@"; do
    config="$work/config-$language"
    mkdir -p "$config"
    printf '[ZOVEZA]\nLLENGUA=%s\nVEU=SI\n' "$language" >"$config/taulescorvil.ini"
    before=$(texts)
    started=$SECONDS
    XDG_RUNTIME_DIR="$run" XDG_CONFIG_HOME="$config" QT_QPA_PLATFORM=offscreen \
      CANBERRA_DRIVER=alsa setsid "$program" >"$work/program-$language.out" 2>&1 &
    program_group=$!
    groups+=("$program_group")
    if ! wait_for 150 new_text; then
      echo "language $language: no text reached the speech service"
      cat "$work/program-$language.out"
      status=1
    else
      python3 "$here/check-voice-log.py" "$log" "$language" "$before" || status=1
      echo "language $language: spoken $((SECONDS - started)) s after the start"
    fi
    kill -KILL -- "-$program_group" 2>/dev/null || true
    wait "$program_group" 2>/dev/null || true
    # Nothing of the program's own on the terminal (the offscreen platform's
    # note on size hints is Qt's).
    if grep -v 'This plugin does not support propagateSizeHints' "$work/program-$language.out"; then
      echo "language $language: the program wrote the lines above to the terminal"
      status=1
    fi
  done
  return $status
}

# Every value of LLENGUA the program writes: Catalan, Spanish, then the
# others by their code.
(lane a 1 de eu it) >"$work/lane-a.out" 2>&1 &
first=$!
(lane b 2 en fr pt) >"$work/lane-b.out" 2>&1 &
second=$!
status=0
wait $first || status=1
wait $second || status=1
cat "$work/lane-a.out" "$work/lane-b.out"
exit $status
