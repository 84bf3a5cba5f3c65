#!/bin/sh
# kolvera-sim --chart: the three file types written without any display, their sizes,
# and the refusals (exit 2 before anything is computed or written; 1 for a file that
# cannot be written).
. "$(dirname "$0")/sim_drawing_lib.sh"
bytes() { od -An -tx1 -N "$2" -j "${3:-0}" "$1" | tr -d ' \n'; }
# PNG width and height from the IHDR chunk, as "WxH".
png_size() { printf '%dx%d' "0x$(bytes "$1" 4 16)" "0x$(bytes "$1" 4 20)"; }

run 0 "png" --mechanism travel --topic 1 --scenario startup --chart "$dir/a.png"
[ "$(bytes "$dir/a.png" 8)" = "89504e470d0a1a0a" ] || { echo "FAIL png signature"; fail=1; }
[ "$(png_size "$dir/a.png")" = "1010x460" ] || { echo "FAIL png default size $(png_size "$dir/a.png")"; fail=1; }
[ "$(wc -l <"$dir/out")" -eq 101 ] || { echo "FAIL csv still written with --chart"; fail=1; }

run 0 "png sized" --mechanism hoisting --topic 2 --scenario braking-lifting --chart "$dir/b.PNG" --size 640x480
[ "$(png_size "$dir/b.PNG")" = "640x480" ] || { echo "FAIL png --size"; fail=1; }

run 0 "svg" --mechanism travel --topic 4 --scenario braking --steps 2500 --chart "$dir/c.svg" --size 800x400
head -c 5 "$dir/c.svg" | grep -q '^<?xml' || { echo "FAIL svg header"; fail=1; }
grep -q 'viewBox="0 0 800 400"' "$dir/c.svg" || { echo "FAIL svg viewBox"; fail=1; }
grep -q '</svg>' "$dir/c.svg" || { echo "FAIL svg not closed"; fail=1; }
grep -q 'Czas \[s\]' "$dir/c.svg" || { echo "FAIL svg axis title"; fail=1; }

run 0 "pdf" --mechanism hoisting --topic 3 --scenario braking-lowering --chart "$dir/d.pdf"
head -c 5 "$dir/d.pdf" | grep -q '^%PDF-' || { echo "FAIL pdf header"; fail=1; }
tail -c 8 "$dir/d.pdf" | grep -q '%%EOF' || { echo "FAIL pdf trailer"; fail=1; }
[ "$(grep -a -o '/Type */Page\b' "$dir/d.pdf" | grep -c -v Pages)" -eq 1 ] || { echo "FAIL pdf pages"; fail=1; }
# 1010 x 460 pixels at 96 dpi: 757.5 x 345 pt, which the PDF writer rounds to whole points.
grep -a -q '/MediaBox \[0 0 758\(\.0*\)\? 345\(\.0*\)\?\]' "$dir/d.pdf" || { echo "FAIL pdf page size"; fail=1; }

for bad in "--chart $dir/e.jpg" "--chart $dir/noext" "--chart $dir/f.png --size 0x10" \
           "--chart $dir/f.png --size 100" "--chart $dir/f.png --size 10001x10" "--size 100x100"; do
  # shellcheck disable=SC2086
  run 2 "refused: $bad" --mechanism travel --topic 1 --scenario startup $bad
  [ -s "$dir/out" ] && { echo "FAIL output despite refusal: $bad"; fail=1; }
done
[ -e "$dir/e.jpg" ] || [ -e "$dir/f.png" ] && { echo "FAIL file written despite refusal"; fail=1; }
run 2 "chart with all topics" --mechanism travel --topic all --chart "$dir/g.png"

# Braking with a motor speed of 1.9e17 rev/min: the three series, scaled, lie within a few
# units in the last place of 1.4e15 rad/s. Drawing it once never ended.
tmo=""; command -v timeout >/dev/null && tmo="timeout 120"
hang="6300;180;1800;2000;3,3;193380100000000000;14,7;0,94;0,25;0,001;0,05;0,05;0,24;0,24;50;1250;14;0,005;350"
for size in 1010x460 200x120; do
  $tmo env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$sim" --mechanism travel --values "$hang" \
    --scenario braking --chart "$dir/narrow.png" --size $size >"$dir/out" 2>"$dir/err"
  got=$?
  [ "$got" -eq 0 ] || { echo "FAIL narrow range at $size: exit $got"; cat "$dir/err"; fail=1; }
  [ "$(png_size "$dir/narrow.png")" = "$size" ] || { echo "FAIL narrow range chart"; fail=1; }
done

run 1 "unwritable" --mechanism travel --topic 1 --scenario startup --chart "$dir/missing/h.pdf"
grep -q 'h.pdf' "$dir/err" || { echo "FAIL unwritable message"; fail=1; }
[ -s "$dir/out" ] && { echo "FAIL output despite unwritable chart"; fail=1; }
exit $fail
