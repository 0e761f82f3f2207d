#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs bench_voice_latency against a speech-dispatcher of its own (the one the
# voice's end-to-end test uses: private runtime folder, sound to ALSA's null
# device). Prints the time from a click on "D'acord" to the service having
# the feedback text, and the processor time per spoken text.
#   cmake --build build --target bench_voice_latency
#   bench/app/voice-latency.sh build 30 0      (clicks while the question is spoken)
#   bench/app/voice-latency.sh build 30 3000   (clicks once it has been spoken)
# Usage: bench/app/voice-latency.sh [BUILD_DIR] [CHECKS] [PAUSE_MS]
# (defaults: build, 30, 0)
set -euo pipefail
build=$(realpath "${1:-build}")
checks=${2:-30}
pause=${3:-0}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
groups=()
. "$here/../../tests/voice/speech-service.sh"
trap 'stop_started_groups; rm -rf "$work"' EXIT
prepare_speech_service
start_speech_service "$work/run"
XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config" CANBERRA_DRIVER=alsa \
  "$build/bench/app/bench_voice_latency" \
  "$work/run/speech-dispatcher/log/speech-dispatcher.log" "$speech_service_pid" "$checks" "$pause"
