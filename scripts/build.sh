#!/usr/bin/env bash
# Configures and builds into the given folder; further arguments go to CMake. The
# configure step runs every time, so an option given now takes effect in a folder that
# was configured before; it is quick when nothing has changed. ORVANI_TARGET, if set,
# builds only that target.
#   [ORVANI_TARGET=orvani] scripts/build.sh <folder> [-DOPTION=VALUE ...]
set -euo pipefail
cd "$(dirname "$0")/.."
dir="$1"; shift
cmake -S . -B "$dir" -G Ninja "$@"
cmake --build "$dir" ${ORVANI_TARGET:+--target "$ORVANI_TARGET"}
