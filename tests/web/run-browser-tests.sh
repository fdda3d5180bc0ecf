#!/usr/bin/env bash
# Builds the site (warnings are errors), installs playwright-core from the lock file,
# makes the native engine's frames and controls' states and runs the page's tests in
# headless Chromium.
#   tests/web/run-browser-tests.sh <native_frames program> <control_states program> <work folder>
set -euo pipefail
native_frames="$1"
control_states="$2"
work="$(realpath -m "$3")"
here="$(cd "$(dirname "$0")" && pwd)"
ORVANI_WERROR=ON ORVANI_WEB_BUILD="$work/build-web" "$here/../../scripts/build-web.sh" "$work/site"
if [ ! -f "$here/node_modules/.package-lock.json" ] ||
   [ "$here/package-lock.json" -nt "$here/node_modules/.package-lock.json" ]; then
    (cd "$here" && npm ci --no-audit --no-fund)
fi
"$native_frames" "$here/scenarios.txt" "$work/frames"
"$control_states" "$here/control_scripts.txt" > "$work/control_states.json"
ORVANI_SITE="$work/site" ORVANI_FRAMES="$work/frames" ORVANI_SCENARIOS="$here/scenarios.txt" \
    ORVANI_CONTROL_STATES="$work/control_states.json" ORVANI_CONTROL_SCRIPTS="$here/control_scripts.txt" \
    ORVANI_TRANSLATIONS="$here/../../translations/orvani_en.ts" \
    node --test --test-concurrency=1 "$here/page.test.mjs"
