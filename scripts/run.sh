#!/usr/bin/env bash
# Installs what the program needs to build and run (no test tools), builds
# only the program into build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh run build
cmake --preset default -DBUILD_TESTING=OFF -DTAULES_BENCH=OFF
cmake --build --preset default --target taulescorvil
exec ./build/taulescorvil "$@"
