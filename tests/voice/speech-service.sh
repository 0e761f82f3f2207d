# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the voice's end-to-end test and its benchmarks: starts a
# speech-dispatcher of their own, with its sound going to ALSA's null device.
# Needs $work (a scratch folder, removed by the caller) and fills $groups
# with the process groups the caller kills at the end.

# The system's configuration with the sound sent to ALSA, whose default
# device is the null one (for the clients' event sounds too).
prepare_speech_service() {
  cp -r /etc/speech-dispatcher "$work/speechd"
  printf '\nAudioOutputMethod "alsa"\nAudioALSADevice "default"\n' >>"$work/speechd/speechd.conf"
  printf '</usr/share/alsa/alsa.conf>\npcm.!default { type null }\n' >"$work/asound.conf"
  export ALSA_CONFIG_PATH="$work/asound.conf"
}

wait_for() { # SECONDS COMMAND...: true once COMMAND succeeds within SECONDS
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}

# start_speech_service RUNTIME_FOLDER: the service on that private runtime
# folder, logging every command; its pid is in $speech_service_pid.
start_speech_service() {
  local run=$1
  mkdir -m 700 -p "$run"
  XDG_RUNTIME_DIR="$run" setsid speech-dispatcher -s -t 0 -l 5 -C "$work/speechd" \
    >"$run.out" 2>&1 &
  speech_service_pid=$!
  groups+=("$speech_service_pid")
  if ! wait_for 60 test -S "$run/speech-dispatcher/speechd.sock"; then
    echo "speech-dispatcher did not open its socket"
    cat "$run.out"
    return 1
  fi
}

# Each was started in a process group of its own: the service with its
# synthesis modules, the program. A service whose sound failed may ignore
# SIGTERM.
stop_started_groups() {
  for g in "${groups[@]}"; do kill -KILL -- "-$g" 2>/dev/null || true; done
  wait 2>/dev/null || true
}

# use_own_speech_service: all of the above for a caller with nothing else to
# start: a scratch folder in $work, removed at exit with everything started,
# and the service running on "$work/run".
use_own_speech_service() {
  work=$(mktemp -d)
  groups=()
  trap 'stop_started_groups; rm -rf "$work"' EXIT
  prepare_speech_service
  start_speech_service "$work/run"
}
