#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in the normal build,
# once more with AddressSanitizer and UndefinedBehaviorSanitizer. On CI (CI=true) it
# also builds the Debian package, installs it, starts the installed program under a
# virtual X server and removes the package again.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-dependencies.sh --tests
# Warnings are errors here and on CI, not in a user's build.
./scripts/build.sh build -DORVANI_WERROR=ON
./scripts/build.sh build-sanitize -DORVANI_WERROR=ON -DORVANI_SANITIZE=ON
export ASAN_OPTIONS=detect_leaks=1
screen=(xvfb-run -a -s "-screen 0 1280x1024x24 -noreset")
status=0
"${screen[@]}" ctest --test-dir build --output-on-failure || status=1
"${screen[@]}" ctest --test-dir build-sanitize --output-on-failure || status=1
if [ "${CI:-}" = "true" ]; then
    .ci/check-package.sh build || status=1
fi
exit $status
