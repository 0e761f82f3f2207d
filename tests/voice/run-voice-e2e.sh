#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program, started with "VEU=SI" in each language, speaks its first
# question through a real speech-dispatcher: one of the test's own, on a
# private runtime folder, with its sound going to ALSA's null device. The
# service's own log shows what arrived and in which language.
# Usage: run-voice-e2e.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
groups=()
. "$here/speech-service.sh"
trap 'stop_started_groups; rm -rf "$work"' EXIT
prepare_speech_service

status=0
for language in 1 2; do
  run="$work/run-$language"
  config="$work/config-$language"
  mkdir -p "$config"
  printf '[ZOVEZA]\nLLENGUA=%s\nVEU=SI\n' "$language" >"$config/taulescorvil.ini"
  start_speech_service "$run"
  log="$run/speech-dispatcher/log/speech-dispatcher.log"

  XDG_RUNTIME_DIR="$run" XDG_CONFIG_HOME="$config" QT_QPA_PLATFORM=offscreen CANBERRA_DRIVER=alsa \
    setsid "$program" >"$work/program-$language.out" 2>&1 &
  groups+=($!)

  if ! wait_for 150 grep -q 'Incoming text:' "$log"; then
    echo "language $language: no text reached the speech service"
    cat "$work/program-$language.out"
    status=1
    continue
  fi
  python3 "$here/check-voice-log.py" "$log" "$language" || status=1
  # Nothing of the program's own on the terminal (the offscreen platform's
  # note on size hints is Qt's).
  if grep -v 'This plugin does not support propagateSizeHints' "$work/program-$language.out"; then
    echo "language $language: the program wrote the lines above to the terminal"
    status=1
  fi
done
exit $status
