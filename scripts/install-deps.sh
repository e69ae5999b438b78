#!/usr/bin/env bash
# Installs the Debian packages Tallyhand needs to build, run and test; quick when all are present.
set -euo pipefail

# Qt Charts draws the voyage report; its CMake files need Qt OpenGL's (libqt6opengl6-dev). dpkg-dev,
# lintian, appstream and man-db build and check the Debian package.
packages=(pkg-config cmake ninja-build g++ dpkg-dev lintian appstream man-db libgtest-dev
          libgmock-dev libbenchmark-dev qt6-base-dev qt6-multimedia-dev qt6-charts-dev
          libqt6opengl6-dev libsqlcipher-dev sqlcipher libzip-dev libxdo-dev libxtst-dev
          libcpp-httplib-dev xvfb xauth openbox x11-utils xdotool
          gstreamer1.0-plugins-base gstreamer1.0-plugins-good sox imagemagick fonts-dejavu-core
          clang-format clang dbus-daemon)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
if ((${#missing[@]} == 0)); then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [[ $(id -u) -ne 0 ]]; then
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
