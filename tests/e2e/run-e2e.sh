#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives an end-to-end driver an X server and a D-Bus session of its own.
# Usage: run-e2e.sh PROGRAM OUTPUT_FOLDER [DRIVER [ARGUMENT...]], DRIVER e2e.py by
# default; the arguments go to the driver.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$2"
export XDG_RUNTIME_DIR=$(mktemp -d)
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
# E2E_SCREEN: a larger screen for a run at a scale factor.
# What the X server said is shown when the run fails.
export XVFB_LOG="$XDG_RUNTIME_DIR/xvfb.log"
status=0
"$here/../support/with-xvfb.sh" "${E2E_SCREEN:-1280x1024x24}" \
  dbus-run-session -- /usr/bin/python3 "$here/${3:-e2e.py}" "$1" "$2" "${@:4}" || status=$?
if [ "$status" -ne 0 ] && [ -s "$XVFB_LOG" ]; then
  echo "--- the X server's messages:" >&2
  cat "$XVFB_LOG" >&2
fi
exit "$status"
