#!/usr/bin/env bash
# Builds the Debian package in the given build folder, installs it on this
# machine, starts the installed program under a virtual X server and removes the
# package again. Needs root (or sudo) for apt-get.
#   .ci/check-package.sh <build folder> [seconds the program must keep running]
set -euo pipefail
build_dir=$(realpath "${1:?usage: $0 <build folder> [seconds]}")
seconds=${2:-5}
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive

build_package() {
    cmake --build "$build_dir" --target orvani
    rm -f "$build_dir"/orvani_*.deb
    (cd "$build_dir" && cpack -G DEB >/dev/null)
    local debs=("$build_dir"/orvani_*.deb)
    if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
        echo "cpack made no single orvani_*.deb in $build_dir" >&2
        exit 1
    fi
    deb=${debs[0]}
    echo "Built $(basename "$deb")"
    dpkg-deb --field "$deb" Package Version Depends
}

install_package() {
    # A stale package list can miss a dependency: refresh it once and try again.
    if ! $sudo apt-get install -y -qq "$deb"; then
        $sudo apt-get update -qq
        $sudo apt-get install -y -qq "$deb"
    fi
}

remove_package() {
    $sudo apt-get remove -y -qq orvani
    if dpkg-query -W -f='${Status}' orvani 2>/dev/null | grep -q "install ok installed"; then
        echo "orvani is still installed after apt-get remove" >&2
        exit 1
    fi
    echo "Removed orvani"
}

# Runs inside the virtual X server: the program, started with the command of its
# installed desktop entry, must show a window and keep running; one that crashes or
# exits at once fails.
# shellcheck disable=SC2016  # expanded by the inner shell, not here
watch_program='
    seconds=$1
    entry=/usr/share/applications/org.orvani.Orvani.desktop
    command=$(sed -n "s/^Exec=//p" "$entry" | head -n 1 | sed "s/ *%[fFuUick]//g")
    [ -n "$command" ] || { echo "no Exec line in $entry" >&2; exit 1; }
    echo "starting the desktop entry command: $command"
    $command &
    pid=$!
    for _ in $(seq $((2 * seconds))); do
        sleep 0.5
        kill -0 $pid 2>/dev/null || break
    done
    if ! kill -0 $pid 2>/dev/null; then
        status=0
        wait $pid || status=$?
        echo "/usr/bin/orvani ended within $seconds s (exit status $status)" >&2
        exit 1
    fi
    if ! xdotool search --onlyvisible --pid $pid >/dev/null; then
        echo "/usr/bin/orvani runs but shows no window" >&2
        kill $pid
        exit 1
    fi
    kill $pid
    wait $pid || true
    echo "/usr/bin/orvani kept running for $seconds s with a window shown"
'

# Started from an empty folder with Qt's defaults, so nothing from the build
# tree or the test setup can stand in for the installed files.
run_installed_program() {
    local run_dir status=0
    run_dir=$(mktemp -d)
    (cd "$run_dir" &&
        env -u QT_QPA_PLATFORM -u QT_PLUGIN_PATH -u LD_LIBRARY_PATH \
            xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$watch_program" watch "$seconds") ||
        status=$?
    rm -rf "$run_dir"
    return $status
}

build_package
install_package
trap remove_package EXIT
run_installed_program
