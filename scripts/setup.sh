#!/usr/bin/env bash
# Installs the Debian packages that building and running Kolvera need (only those that
# are missing), then configures and builds the program into build/ without the tests.
# Usage: scripts/setup.sh [--no-build] [--packages PKG...] [--only PKG...]
#   --no-build       only install the packages
#   --packages PKG.. install these packages too (scripts/test.sh adds what the tests need)
#   --only PKG..     install only these packages, and build nothing (scripts/windows.sh)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# What the build and the program need: the compiler and build tools, Qt 6 Widgets,
# Charts and Svg with their development files (Qt Charts' CMake package asks for Qt
# OpenGL's, which qt6-base-dev only recommends; the OpenGL headers come with
# qt6-base-dev), libjpeg for the schematic pictures, and the Liberation fonts (metric
# twins of Arial, the chart title's font), Qt's own Polish texts (file, print and colour
# dialogs, standard buttons, context menus), Qt's translation tools (lupdate, lrelease:
# the English catalogues are compiled into the program and checked for completeness by
# the build, with Python).
packages=(
  cmake g++ make
  qt6-base-dev libqt6opengl6-dev qt6-charts-dev qt6-svg-dev
  libjpeg62-turbo-dev fonts-liberation qt6-translations-l10n
  qt6-tools-dev qt6-l10n-tools python3
)

build=1
while [ "$#" -gt 0 ]; do
  case "$1" in
    --no-build) build=0; shift ;;
    --packages) shift; while [ "$#" -gt 0 ] && [ "${1#--}" = "$1" ]; do packages+=("$1"); shift; done ;;
    --only) shift; build=0; packages=()
      while [ "$#" -gt 0 ] && [ "${1#--}" = "$1" ]; do packages+=("$1"); shift; done ;;
    *) echo "usage: scripts/setup.sh [--no-build] [--packages PKG...] [--only PKG...]" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  echo "setup: installing ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ "$build" = "0" ]; then exit 0; fi

cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
      -DKOLVERA_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$here/build" -j"$(nproc)"
