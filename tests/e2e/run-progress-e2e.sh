#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives the progress window's end-to-end driver an X server and a D-Bus
# session of its own.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export XDG_RUNTIME_DIR=$(mktemp -d)
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
"$here/../support/with-xvfb.sh" 1280x1024x24 \
  dbus-run-session -- /usr/bin/python3 "$here/progress-e2e.py" "$1"
