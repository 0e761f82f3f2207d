#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with an X server of its own: Xvfb picks a free display itself
# and says which (-displayfd), so two servers never race for one number, and
# the server has ended before this script returns. It never resets: an X
# server resets when its last client goes, and a client that comes meanwhile
# (the program, after a helper that looked at the screen) can be turned away.
# What the server says goes to XVFB_LOG when set.
# Usage: with-xvfb.sh WIDTHxHEIGHTxDEPTH COMMAND [ARGS...]
set -euo pipefail
screen=$1
shift
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 "$screen" -nolisten tcp -noreset >"${XVFB_LOG:-/dev/null}" 2>&1 &
xvfb_pid=$!
stop_xvfb() {
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
}
trap stop_xvfb EXIT
if ! read -r -t 60 -u "$fd" display; then
  echo "Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=":$display"
status=0
"$@" || status=$?
exit $status
