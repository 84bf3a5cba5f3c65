#!/usr/bin/env bash
# Retakes the README's screenshots from the real program under Xvfb:
#   scripts/screenshots.sh            -> docs/screenshots/<scene>.png, the same scenes in
#   English as <scene>-en.png, and the windows in English at scale 2 in
#   docs/screenshots/scale2/<scene>-en.png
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
  main travel-topics travel-form travel-form-menu open-dialog results-travel results-hoist results-hover whatif dynamics dynamics-hoist whatif-study whatif-phi2 sway whatif-sway \
  travel-schematic hoist-schematic
xvfb-run -a -s "-screen 0 1280x1024x24" "$here/build/tools/shots/kolvera-shots" --language en \
  "$out" main main-menu travel-topics hoist-topics travel-form hoist-form travel-form-menu \
  topic-prompt record-choice open-dialog results-travel results-hoist results-hover whatif \
  dynamics dynamics-hoist whatif-study whatif-phi2 sway travel-schematic hoist-schematic
# Twice the size: the English texts must fit the fixed geometry at every scale.
QT_SCALE_FACTOR=2 xvfb-run -a -s "-screen 0 2600x2000x24" "$here/build/tools/shots/kolvera-shots" \
  --language en "$out/scale2" main main-menu travel-topics travel-form hoist-form \
  travel-form-menu topic-prompt results-travel results-hoist dynamics whatif whatif-study sway
# The second page of a hoisting report (the start-up), as the results window saves it.
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
"$here/build/tools/kolvera-sim" --mechanism hoisting --topic 1 --steps 1000 --report "$tmp/report.pdf"
pdftoppm -png -r 60 -f 2 -l 2 -singlefile "$tmp/report.pdf" "$out/report-page"
# The same page of the report the results window saves in the English interface.
xvfb-run -a -s "-screen 0 1280x1024x24" "$here/build/tools/shots/kolvera-shots" --language en \
  "$tmp" report
pdftoppm -png -r 60 -f 2 -l 2 -singlefile "$tmp/report-en.pdf" "$out/report-page-en"
