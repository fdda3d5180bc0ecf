#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in the normal build,
# once more with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-dependencies.sh
./scripts/build.sh build
./scripts/build.sh build-sanitize -DORVANI_SANITIZE=ON
export ASAN_OPTIONS=detect_leaks=1
status=0
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir build --output-on-failure || status=1
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir build-sanitize --output-on-failure || status=1
exit $status
