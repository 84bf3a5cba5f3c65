#!/bin/sh
# kolvera-sim built for Windows, run under Wine, beside the Linux build of the same source:
#   - a record file written by either is byte for byte the other's, and each reads the
#     other's file into the same runs;
#   - the files are saved into a folder whose name, and their own, have Polish letters
#     (given on the command line: they reach the program through its UTF-16 arguments);
#   - a refused save (a read-only file, a missing folder) leaves the old file, exits with 1
#     and says so in the same words as on Linux;
#   - a chart or a report says that the drawing module is not in this build (exit 1,
#     nothing on standard output, no file).
# Usage: sim_files.sh EMULATOR WINDOWS_SIM LINUX_SIM
emu="$1"; win="$2"; lin="$3"
dir=$(mktemp -d)
trap 'chmod -R u+w "$dir"; rm -rf "$dir"' EXIT
cd "$dir" || exit 1
export LC_ALL=C.UTF-8 # Wine reads the arguments in the locale's encoding
fail=0
bad() { echo "FAIL $*"; fail=1; }
wsim() { "$emu" "$win" "$@"; }

polish="Ćwiczenia żółte"
mkdir "$polish"
for what in "hoisting 11" "travel 5"; do
  set -- $what
  m="$1"; t="$2"
  wfile="$polish/zadanie $m ł $t.csv"
  lfile="linux $m $t.csv"
  wsim --mechanism "$m" --topic "$t" --save-record "$wfile" >out 2>err || { bad "$m $t: Windows save"; cat err; }
  "$lin" --mechanism "$m" --topic "$t" --save-record "$lfile" >out 2>err || { bad "$m $t: Linux save"; cat err; }
  [ "$(ls "$polish" | grep -c "^zadanie $m ł $t.csv\$")" -eq 1 ] || { bad "$m $t: not listed under its name"; ls "$polish"; }
  cmp "$wfile" "$lfile" || bad "$m $t: the two systems wrote different bytes"
  for f in "$wfile" "$lfile"; do
    "$lin" --records "$f" --scenario all --steps 60 --format json >lin.out 2>lin.err \
      || { bad "Linux reading $f"; cat lin.err; }
    wsim --records "$f" --scenario all --steps 60 --format json >win.out 2>win.err \
      || { bad "Windows reading $f"; cat win.err; }
    [ -s lin.out ] || bad "$f: nothing read"
    cmp lin.out win.out || bad "$f: read into other runs on the two systems"
  done
done

# Refused saves: the old file stays, and both systems give the same message.
printf 'stara zawartość\r\n' >"$polish/chroniony.csv"
cp "$polish/chroniony.csv" old.csv
chmod a-w "$polish/chroniony.csv"
for target in "$polish/chroniony.csv" "brak folderu/zadanie.csv"; do
  wsim --mechanism hoisting --topic 3 --save-record "$target" >win.out 2>win.err
  status=$?
  [ "$status" -eq 1 ] || bad "$target: exit $status, expected 1"
  "$lin" --mechanism hoisting --topic 3 --save-record "$target" >lin.out 2>lin.err
  cmp lin.err win.err || { bad "$target: other words on Windows"; cat lin.err win.err; }
  [ -s win.err ] || bad "$target: no message"
done
cmp old.csv "$polish/chroniony.csv" || bad "the read-only file was changed"
[ -e "brak folderu" ] && bad "a missing folder was made"
[ "$(ls -A "$polish" | wc -l)" -eq 3 ] || { bad "files left in the folder"; ls -A "$polish"; }

# Drawings: the module is not in this build.
for args in "--mechanism travel --topic 1 --scenario startup --chart a.png" \
            "--mechanism hoisting --topic all --steps 20 --report r.pdf"; do
  # shellcheck disable=SC2086
  wsim $args >win.out 2>win.err
  status=$?
  [ "$status" -eq 1 ] || bad "$args: exit $status, expected 1"
  grep -q 'the drawing module is not in this build' win.err || { bad "$args: message"; cat win.err; }
  [ -s win.out ] && bad "$args: output written"
done
[ -e a.png ] || [ -e r.pdf ] && bad "a drawing was written"
exit $fail
