#!/usr/bin/env bash
# The Windows build that can be made here: the pure core, kolvera-sim (numbers only: its
# drawing module needs Qt, which Debian has not for Windows) and the core's tests, built
# for 64-bit Windows with MinGW-w64 into build-windows/ and run under Wine:
#   - every GoogleTest program of the core (the platform seam's whole-or-nothing writes
#     among them);
#   - the runner's golden commands that draw nothing, byte for byte as on Linux;
#   - record files exchanged with a Linux kolvera-sim, a Polish-named folder, refused
#     saves, and the drawing options refused (tests/windows/sim_files.sh).
# Installs what it needs and skips what is there. Headless and non-interactive: Wine's
# folder is build-windows/wine, its debug output is off and the dialogs offering Mono and
# Gecko never come (those libraries are switched off).
#   KOLVERA_HOST_SIM=PATH  the Linux kolvera-sim to exchange files with (scripts/test.sh
#                          passes its own build's); otherwise a numbers-only one is built
#                          in build-windows/host.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"
build="$here/build-windows"

# The cross compiler (its POSIX-threads variant: std::thread), Wine (64-bit only: no 32-bit
# program is run), GoogleTest's sources (built with the cross compiler), and what builds
# and checks: CMake, make, the host's g++ for the Linux runner, Python for the outputs.
bash "$here/scripts/setup.sh" --only g++-mingw-w64-x86-64-posix wine wine64 googletest \
  cmake make g++ python3

host_sim="${KOLVERA_HOST_SIM:-}"
if [ -z "$host_sim" ]; then
  cmake -S "$here" -B "$build/host" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOLVERA_CORE_ONLY=ON >/dev/null
  cmake --build "$build/host" --target kolvera-sim -j"$jobs"
  host_sim="$build/host/tools/kolvera-sim"
fi

cmake -S "$here" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" \
      -DCMAKE_BUILD_TYPE=Release -DKOLVERA_CORE_ONLY=ON -DKOLVERA_CORE_TESTS=ON \
      -DKOLVERA_HOST_SIM="$host_sim" >/dev/null
cmake --build "$build" -j"$jobs"

export WINEPREFIX="$build/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY # console programs only: no window may open
# One Wine server for the whole run, and Wine's services started before any test: a test
# that started them itself would hand them its output pipes, and its runner would wait
# for them to end.
mkdir -p "$WINEPREFIX"
wineserver -p </dev/null
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
echo "== Wine: $(wine --version) in $WINEPREFIX =="
wine wineboot -i </dev/null >"$build/wineboot.log" 2>&1 || { cat "$build/wineboot.log"; exit 1; }

echo "== the Windows build's tests under Wine =="
ctest --test-dir "$build" --output-on-failure --no-tests=error -j"$jobs"
