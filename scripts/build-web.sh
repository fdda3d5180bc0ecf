#!/usr/bin/env bash
# Builds the browser edition into DIR, a static site ready to copy to any web server:
# installs Debian's emscripten if missing, builds the lesson engine with it in
# build-web/ (ORVANI_WEB_BUILD names another folder) and copies the site.
#   scripts/build-web.sh DIR
set -euo pipefail
cd "$(dirname "$0")/.."
site="$(realpath -m "${1:?usage: scripts/build-web.sh DIR}")"
build="${ORVANI_WEB_BUILD:-build-web}"
if ! command -v emcmake >/dev/null; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq emscripten
fi
# Debian's emscripten finds its node modules here.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B "$build" -G Ninja -DORVANI_ENGINE_ONLY=ON -DCMAKE_BUILD_TYPE=Release \
    "-DORVANI_WERROR=${ORVANI_WERROR:-OFF}" >/dev/null
cmake --build "$build" --target web_site -j "${ORVANI_JOBS:-2}"
if [ "$(realpath -m "$build/site")" = "$site" ]; then
    echo "scripts/build-web.sh: DIR must not be $build/site, where the build assembles the site" >&2
    exit 2
fi
mkdir -p "$site"
cp -r "$build/site/." "$site/"
rm -f "$site/stamp"
