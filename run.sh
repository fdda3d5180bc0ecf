#!/usr/bin/env bash
# Installs what building and running need, if missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-dependencies.sh
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja
cmake --build build --target orvani
exec ./build/orvani "$@"
