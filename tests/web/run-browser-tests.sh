#!/usr/bin/env bash
# Builds the site (warnings are errors), installs playwright-core from the lock file,
# makes the native engine's frames and runs the page's tests in headless Chromium.
#   tests/web/run-browser-tests.sh <native_frames program> <work folder>
set -euo pipefail
native_frames="$1"
work="$(realpath -m "$2")"
here="$(cd "$(dirname "$0")" && pwd)"
ORVANI_WERROR=ON ORVANI_WEB_BUILD="$work/build-web" "$here/../../scripts/build-web.sh" "$work/site"
if [ ! -f "$here/node_modules/.package-lock.json" ] ||
   [ "$here/package-lock.json" -nt "$here/node_modules/.package-lock.json" ]; then
    (cd "$here" && npm ci --no-audit --no-fund)
fi
"$native_frames" "$here/scenarios.txt" "$work/frames"
ORVANI_SITE="$work/site" ORVANI_FRAMES="$work/frames" ORVANI_SCENARIOS="$here/scenarios.txt" \
    ORVANI_TRANSLATIONS="$here/../../translations/orvani_en.ts" \
    node --test --test-concurrency=1 "$here/page.test.mjs"
