#!/usr/bin/env bash
# Installs the Debian packages that are missing: those that building and running need,
# and with "--tests" also those that the tests need (the browser edition's among them);
# with "--web" only what building and serving the browser edition needs.
#   scripts/install-dependencies.sh [--tests | --web]
set -euo pipefail
packages=(g++ cmake ninja-build qt6-base-dev qt6-tools-dev qt6-l10n-tools libx11-dev qt6-translations-l10n fontconfig
          fonts-liberation2 fonts-dejavu-core qt6-wayland)
web=(cmake ninja-build emscripten python3)
browser=()
if [ "${1:-}" = "--web" ]; then
    packages=("${web[@]}")
fi
if [ "${1:-}" = "--tests" ]; then
    packages+=("${web[@]}" nodejs)
    # The browser for the page's tests, without what it recommends: among that is
    # fonts-liberation, an older series of the program's fonts under the same names,
    # which changes how their glyphs come out and trips LeakSanitizer's thread scan.
    browser=(chromium)
    # A Node.js from elsewhere may bring its own npm, which Debian's would conflict with.
    command -v npm >/dev/null || packages+=(npm)
    packages+=(libgtest-dev libgmock-dev xvfb xauth xdotool x11-utils x11-xserver-utils
               imagemagick faketime appstream desktop-file-utils dpkg-dev dbus python3-pyatspi
               openbox weston)
fi
missing() {
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
    done
}
mapfile -t missing < <(missing "${packages[@]}")
mapfile -t missingBrowser < <(missing ${browser[@]+"${browser[@]}"})
[ ${#missing[@]} -eq 0 ] && [ ${#missingBrowser[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]} ${missingBrowser[*]}"
$sudo apt-get update -qq
if [ ${#missing[@]} -gt 0 ]; then
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
if [ ${#missingBrowser[@]} -gt 0 ]; then
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
        "${missingBrowser[@]}"
fi
