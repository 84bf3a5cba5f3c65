#!/usr/bin/env bash
# Retakes the README's screenshots from the real program under Xvfb:
#   scripts/screenshots.sh            -> docs/screenshots/<scene>.png
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh" --no-build --packages xvfb xauth poppler-utils
# Builds in the build tree as it is configured (a test build keeps its tests); a new tree
# is configured as scripts/setup.sh configures it.
if [ ! -f "$here/build/CMakeCache.txt" ]; then
  cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
        -DKOLVERA_BUILD_BENCHMARKS=OFF >/dev/null
fi
cmake --build "$here/build" -j"$(nproc)"
out="$here/docs/screenshots"
mkdir -p "$out"
xvfb-run -a -s "-screen 0 1280x1024x24" "$here/build/tools/shots/kolvera-shots" "$out" \
  main travel-topics travel-form travel-form-menu open-dialog results-travel results-hoist results-hover whatif dynamics whatif-study travel-schematic \
  hoist-schematic
# The second page of a hoisting report (the start-up), as the results window saves it.
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
"$here/build/tools/kolvera-sim" --mechanism hoisting --topic 1 --steps 1000 --report "$tmp/report.pdf"
pdftoppm -png -r 60 -f 2 -l 2 -singlefile "$tmp/report.pdf" "$out/report-page"
