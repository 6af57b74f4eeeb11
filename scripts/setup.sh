#!/usr/bin/env bash
# Installs the Debian 12 packages Quillet needs to build, run and test.
# Idempotent and quick when everything is present: apt runs only for what is missing.
set -euo pipefail

PACKAGES=(
    # build
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-qpa-plugins
    # fonts: metric-compatible stand-ins for the two editor fonts
    fonts-liberation fonts-dejavu-core
    # end-to-end tests: a real X server, input and screenshots
    xvfb xauth xdotool x11-utils imagemagick python3 xxd
    # debugger tests: the real PHP debug engine
    php8.2-cli php8.2-xdebug
    # printing tests read the PDFs back; the desktop entry and the .deb package
    poppler-utils desktop-file-utils dpkg-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if ((${#missing[@]})); then
    SUDO=""
    if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi
    echo "Installing: ${missing[*]}"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq \
        "${missing[@]}" >/dev/null
fi
