#!/usr/bin/env bash
# Installs what is missing, builds and starts Orvani.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-dependencies.sh
./scripts/build.sh build
exec ./build/orvani "$@"
