#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives the Wayland end-to-end driver a D-Bus session of its own; the driver
# starts its own compositor.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$2"
exec dbus-run-session -- /usr/bin/python3 "$here/e2e_wayland.py" "$1" "$2"
