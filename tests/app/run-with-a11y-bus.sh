#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program in an X server and a D-Bus session of its own, with the
# desktop's accessibility bus already started, as a screen reader would have it.
set -euo pipefail
export XDG_RUNTIME_DIR=$(mktemp -d)
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
inner='dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null && exec "$@"'
here=$(cd "$(dirname "$0")" && pwd)
"$here/../support/with-xvfb.sh" 1024x768x24 dbus-run-session -- bash -c "$inner" bash "$@"
