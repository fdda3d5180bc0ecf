#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in the normal build
# (build-test/), once more with AddressSanitizer and UndefinedBehaviorSanitizer
# (build-sanitize/). On CI (CI=true) it also builds the Debian package, installs it,
# starts the installed program under a virtual X server and removes the package again.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-dependencies.sh --tests
# Warnings are errors here and on CI, not in a user's build: the tests build in folders
# of their own, so ./run.sh's build/ never inherits the option.
./scripts/build.sh build-test -DORVANI_WERROR=ON
./scripts/build.sh build-sanitize -DORVANI_WERROR=ON -DORVANI_SANITIZE=ON
export ASAN_OPTIONS=detect_leaks=1
# The program remembers the language last chosen in its settings: the tests keep theirs
# apart from the user's, so that neither changes the other.
export XDG_CONFIG_HOME="$PWD/build-test/test-config"
rm -rf "$XDG_CONFIG_HOME"
screen=(xvfb-run -a -s "-screen 0 1280x1024x24 -noreset")
status=0
# As many at a time as the machine has cores; the tests on a real screen of their own run
# one by one (RUN_SERIAL).
jobs=(-j "$(nproc)")
# The tests on a real screen start Xvfb, openbox and the program each time; on a loaded
# machine openbox has been seen, about once in a thousand starts, never to take the
# program's window in, both sitting idle. Such a test gets a second start; one that fails
# twice fails the run.
for build in build-test build-sanitize; do
    "${screen[@]}" ctest --test-dir "$build" --output-on-failure "${jobs[@]}" -LE realwindow ||
        status=1
    "${screen[@]}" ctest --test-dir "$build" --output-on-failure -L realwindow \
        --repeat until-pass:2 || status=1
done
if [ "${CI:-}" = "true" ]; then
    .ci/check-package.sh build-test || status=1
fi
exit $status
