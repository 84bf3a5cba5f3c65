#!/usr/bin/env bash
# Sets everything up (packages, configure, build) and starts Kolvera.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "kolvera: no display found; run it under Xvfb with: xvfb-run -a scripts/run.sh" \
       "(Debian packages xvfb and xauth)" >&2
  exit 1
fi
exec "$here/build/app/kolvera" "$@"
