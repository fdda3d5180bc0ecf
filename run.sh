#!/usr/bin/env bash
# Installs what building and running need, if missing, builds the program in build/
# (warnings are not errors here; ./test.sh builds in folders of its own) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-dependencies.sh
ORVANI_TARGET=orvani ./scripts/build.sh build
exec ./build/orvani "$@"
