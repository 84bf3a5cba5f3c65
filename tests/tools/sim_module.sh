#!/bin/sh
# kolvera-sim's drawing module: a numeric run maps no Qt library (the dynamic loader's own
# account, LD_DEBUG=libs), the module is opened only for --chart, found next to the
# program or in the installed layout, and a program without its module refuses --chart
# with exit status 1 and writes nothing, while its numeric runs still work.
# Usage: sim_module.sh KOLVERA_SIM MODULE INSTALLED_RELDIR
sim="$1"; module="$2"; reldir="$3"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail=0
args="--mechanism travel --topic 1 --scenario startup --steps 20"

# shellcheck disable=SC2086
for what in "csv:" "json:--format json" "all topics:--topic all" "help:--help"; do
  extra=${what#*:}
  if [ "${what%%:*}" = "all topics" ]; then set -- --mechanism hoisting $extra; else set -- $args $extra; fi
  LD_DEBUG=libs "$sim" "$@" >"$dir/out" 2>"$dir/libs" || { echo "FAIL ${what%%:*}: exit $?"; fail=1; }
  if grep -q 'libQt6\|kolvera-sim-drawing' "$dir/libs"; then
    echo "FAIL ${what%%:*} run loads:"; grep -o '[^ /]*\(libQt6\|kolvera-sim-drawing\)[^ ]*' "$dir/libs" | sort -u; fail=1
  fi
done
# shellcheck disable=SC2086
LD_DEBUG=libs "$sim" $args --chart "$dir/a.png" --size 200x100 >"$dir/out" 2>"$dir/libs" \
  || { echo "FAIL chart run"; fail=1; }
grep -q 'kolvera-sim-drawing' "$dir/libs" || { echo "FAIL chart run without the module"; fail=1; }
[ -s "$dir/a.png" ] || { echo "FAIL no chart written"; fail=1; }

# The program alone: numbers yes, chart no (exit 1, a message naming the module, no file).
mkdir -p "$dir/alone"
cp "$sim" "$dir/alone/kolvera-sim"
# shellcheck disable=SC2086
"$dir/alone/kolvera-sim" $args >"$dir/out" 2>"$dir/err" || { echo "FAIL numeric run without the module"; fail=1; }
[ "$(wc -l <"$dir/out")" -eq 21 ] || { echo "FAIL csv without the module"; fail=1; }
# shellcheck disable=SC2086
"$dir/alone/kolvera-sim" $args --chart "$dir/b.png" >"$dir/out" 2>"$dir/err"
status=$?
[ "$status" -eq 1 ] || { echo "FAIL missing module: exit $status, expected 1"; fail=1; }
grep -q 'drawing module.*kolvera-sim-drawing.so' "$dir/err" || { echo "FAIL missing module message"; cat "$dir/err"; fail=1; }
[ -s "$dir/out" ] && { echo "FAIL output without the module"; fail=1; }
[ -e "$dir/b.png" ] && { echo "FAIL chart written without the module"; fail=1; }

# The installed layout: bin/kolvera-sim and the module in its library folder.
mkdir -p "$dir/prefix/bin" "$dir/prefix/bin/$reldir"
cp "$sim" "$dir/prefix/bin/kolvera-sim"
cp "$module" "$dir/prefix/bin/$reldir/"
# shellcheck disable=SC2086
"$dir/prefix/bin/kolvera-sim" $args --chart "$dir/c.svg" >"$dir/out" 2>"$dir/err" \
  || { echo "FAIL installed layout"; cat "$dir/err"; fail=1; }
grep -q '</svg>' "$dir/c.svg" 2>/dev/null || { echo "FAIL installed layout: no chart"; fail=1; }

# A file in the module's place that is no module: exit 1 and the loader's reason.
mkdir -p "$dir/broken"
cp "$sim" "$dir/broken/kolvera-sim"
echo "not a module" >"$dir/broken/kolvera-sim-drawing.so"
# shellcheck disable=SC2086
"$dir/broken/kolvera-sim" $args --chart "$dir/d.png" >"$dir/out" 2>"$dir/err"
status=$?
[ "$status" -eq 1 ] || { echo "FAIL broken module: exit $status, expected 1"; fail=1; }
grep -q 'cannot open the drawing module' "$dir/err" || { echo "FAIL broken module message"; cat "$dir/err"; fail=1; }
exit $fail
