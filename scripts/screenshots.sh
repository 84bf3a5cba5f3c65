#!/usr/bin/env bash
# Retakes the README's screenshots from the real program under Xvfb:
#   scripts/screenshots.sh            -> docs/screenshots/<scene>.png
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"
out="$here/docs/screenshots"
mkdir -p "$out"
xvfb-run -a -s "-screen 0 1280x1024x24" "$here/build/tools/shots/kolvera-shots" "$out" \
  main travel-topics travel-form travel-form-menu results-travel results-hoist whatif travel-schematic \
  hoist-schematic
