#!/usr/bin/env bash
# Installs the Debian packages that are missing: those that building and running need,
# and with "--tests" also those that the tests need (the browser edition's among them);
# with "--web" only what building and serving the browser edition needs.
#   scripts/install-dependencies.sh [--tests | --web]
set -euo pipefail
packages=(g++ cmake ninja-build qt6-base-dev qt6-tools-dev qt6-l10n-tools libx11-dev qt6-translations-l10n fontconfig
          fonts-liberation2 fonts-dejavu-core qt6-wayland)
web=(cmake ninja-build emscripten python3)
if [ "${1:-}" = "--web" ]; then
    packages=("${web[@]}")
fi
if [ "${1:-}" = "--tests" ]; then
    packages+=("${web[@]}" chromium nodejs)
    # A Node.js from elsewhere may bring its own npm, which Debian's would conflict with.
    command -v npm >/dev/null || packages+=(npm)
    packages+=(libgtest-dev libgmock-dev xvfb xauth xdotool x11-utils x11-xserver-utils
               imagemagick faketime appstream desktop-file-utils dpkg-dev dbus python3-pyatspi
               openbox weston)
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
