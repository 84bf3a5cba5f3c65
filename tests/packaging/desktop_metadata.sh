#!/bin/sh
# The menu entry and the AppStream metainfo: valid under the freedesktop tools (each check
# runs when its tool is installed), naming each other, and every screenshot they show
# one of the program's own screenshots.
# Usage: desktop_metadata.sh PACKAGING_DIR SCREENSHOT_DIR
pkg="$1"; shots="$2"
desktop="$pkg/kolvera.desktop"
metainfo="$pkg/org.example.kolvera.metainfo.xml"
fail=0
out=$(mktemp)
trap 'rm -f "$out"' EXIT

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" >"$out" 2>&1 || { echo "FAIL desktop-file-validate:"; cat "$out"; fail=1; }
  grep -qi 'error\|warning' "$out" && { echo "FAIL desktop-file-validate complains:"; cat "$out"; fail=1; }
else
  echo "desktop-file-validate not installed: the .desktop check is skipped"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" >"$out" 2>&1 || { echo "FAIL appstreamcli validate:"; cat "$out"; fail=1; }
else
  echo "appstreamcli not installed: the metainfo check is skipped"
fi

grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" \
  || { echo "FAIL metainfo does not launch $(basename "$desktop")"; fail=1; }
for lang in "" ' xml:lang="pl"'; do
  for tag in name summary; do
    grep -q "<$tag$lang>" "$metainfo" || { echo "FAIL metainfo has no <$tag$lang>"; fail=1; }
  done
  grep -q "<p$lang>" "$metainfo" || { echo "FAIL metainfo has no description paragraph$lang"; fail=1; }
done
images=$(sed -n 's|.*<image>.*/\([^/<]*\)</image>.*|\1|p' "$metainfo")
[ -n "$images" ] || { echo "FAIL metainfo shows no screenshot"; fail=1; }
for image in $images; do
  [ -f "$shots/$image" ] || { echo "FAIL screenshot $image is not one of $shots"; fail=1; }
done
exit $fail
