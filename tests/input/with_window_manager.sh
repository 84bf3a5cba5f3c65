#!/bin/sh
# Runs a test program on a virtual display (Xvfb) under the openbox window manager, as on
# a student's desktop: the manager maps, frames and activates the windows, and a window
# may appear some time after the program showed it. The program starts once openbox
# manages the display (its --startup command) and openbox ends with it; the program's exit
# status is this script's. Exits 77 (ctest: skipped) with a message when xvfb-run or
# openbox is not installed (Debian packages xvfb and openbox).
# Used by test_topic_focus_wm and test_tool_windows_wm.
# Usage: with_window_manager.sh PROGRAM [ARGUMENTS...] (no blanks in them)
set -u
if [ "${1:-}" = "--inside" ]; then
  status_file=$2
  shift 2
  QT_QPA_PLATFORM=xcb "$@"
  echo "$?" >"$status_file"
  openbox --exit
  exit 0
fi
for tool in xvfb-run openbox; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (Debian packages xvfb and openbox)"
    exit 77
  fi
done
# The display's libraries (xcb and what Qt's xcb platform loads) keep allocations at exit
# that the offscreen tests never make; the leaks of our own code are the offscreen tests'.
# libxkbcommon-x11 copies names with strndup from buffers that end without a NUL: the
# strict string check reads on to a NUL and reports the library's in-bounds copy as an
# overflow, so that check is off here (the offscreen tests keep it for our own code).
if [ -n "${ASAN_OPTIONS:-}" ]; then
  ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0:strict_string_checks=0"
  export ASAN_OPTIONS
fi
status_file=$(mktemp)
trap 'rm -f "$status_file"' EXIT
script="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
xvfb-run -a -s "-screen 0 1280x1024x24" \
  openbox --sm-disable --startup "sh $script --inside $status_file $*" 2>&1 |
  grep -v '^Openbox-Message: Unable to find a valid menu file'
status=$(cat "$status_file")
if [ -z "$status" ]; then
  echo "FAIL: the test program did not run under openbox"
  exit 1
fi
exit "$status"
