#!/bin/sh
# Runs the kolvera-sim program itself and checks its exit codes and output streams.
sim="$1"
fail=0
check() { # expected-status description command...
  want=$1; what=$2; shift 2
  "$@" >/tmp/kolvera-sim-out.$$ 2>/tmp/kolvera-sim-err.$$
  got=$?
  if [ "$got" -ne "$want" ]; then echo "FAIL $what: exit $got, expected $want"; fail=1; fi
}
check 0 "topic run" "$sim" --mechanism travel --topic 1 --scenario startup
head -n 1 /tmp/kolvera-sim-out.$$ | grep -qx 'i,Czas \[s\],M \[Nm\],om1 \[rad/s\],om2 \[rad/s\]' \
  || { echo "FAIL csv header"; fail=1; }
[ "$(wc -l </tmp/kolvera-sim-out.$$)" -eq 101 ] || { echo "FAIL row count"; fail=1; }
check 1 "fault" "$sim" --mechanism hoisting --values "6300;85;19,3;2;0,961;12;57,3;0,28;14,5;0;0,51;0,57;0,01;1,8;0,05;24;0,21;2,24;5,66;4,26;0,97;0,97;0,975;240;0,1" --scenario startup
grep -qx 'kolvera-sim: Floating point division by zero' /tmp/kolvera-sim-err.$$ || { echo "FAIL fault message"; fail=1; }
[ -s /tmp/kolvera-sim-out.$$ ] && { echo "FAIL output on fault"; fail=1; }
check 2 "bad scenario" "$sim" --mechanism travel --topic 1 --scenario sideways
grep -q '^Usage:' /tmp/kolvera-sim-err.$$ || { echo "FAIL usage on stderr"; fail=1; }
# The spreadsheet table: ";" between cells, decimal comma, the header of the results window's file.
# Row 1 is at t = 1 dt, dt = 0.004 s for hoisting topic 1 braking.
check 0 "csv-pl" "$sim" --mechanism hoisting --topic 1 --scenario braking-lowering --format csv-pl
# The file starts with the UTF-8 byte-order mark, as a spreadsheet with Polish settings needs.
head -c 3 /tmp/kolvera-sim-out.$$ | od -An -tx1 | grep -q 'ef bb bf' \
  || { echo "FAIL csv-pl byte-order mark"; fail=1; }
head -n 1 /tmp/kolvera-sim-out.$$ | tail -c +4 | grep -qx 'i;Czas \[s\];S \[N\];v1 \[m/s\];v2 \[m/s\]' \
  || { echo "FAIL csv-pl header"; fail=1; }
sed -n 2p /tmp/kolvera-sim-out.$$ | grep -qx '1;0,004;[-0-9,e]*;[-0-9,e]*;[-0-9,e]*' \
  || { echo "FAIL csv-pl row"; fail=1; }
check 2 "csv-pl for all topics" "$sim" --mechanism hoisting --topic all --format csv-pl
check 0 "help" "$sim" --help
check 0 "all topics" "$sim" --mechanism hoisting --topic all --format json
check 0 "study" "$sim" --mechanism travel --topic 1 --scenario braking --vary "Srednica walu [mm]=40:60:5"
[ "$(wc -l </tmp/kolvera-sim-out.$$)" -eq 6 ] || { echo "FAIL study row count"; fail=1; }
check 2 "study without a record" "$sim" --mechanism travel --topic all --vary "Srednica walu [mm]=40:60:5"
# A study of a record file's only record.
check 0 "save record" "$sim" --mechanism travel --topic 1 --save-record /tmp/kolvera-sim-rec.$$.csv
check 0 "study of a file" "$sim" --records /tmp/kolvera-sim-rec.$$.csv --scenario braking --vary "Srednica walu [mm]=40:60:5"
[ "$(wc -l </tmp/kolvera-sim-out.$$)" -eq 6 ] || { echo "FAIL file study row count"; fail=1; }
# A record file whose table is several of the runner's 64 KiB output chunks, through a
# pipe: every row arrives, the last one from the last record.
check 0 "save hoisting record" "$sim" --mechanism hoisting --topic 1 --save-record /tmp/kolvera-sim-rec.$$.csv
{ head -n 1 /tmp/kolvera-sim-rec.$$.csv
  row=$(sed -n 2p /tmp/kolvera-sim-rec.$$.csv | sed 's/^Temat 1;//')
  k=0; while [ $k -lt 500 ]; do printf 'Wariant %s;%s\n' "$k" "$row"; k=$((k + 1)); done
} >/tmp/kolvera-sim-big.$$.csv
"$sim" --records /tmp/kolvera-sim-big.$$.csv --scenario all | cat >/tmp/kolvera-sim-out.$$
[ "$(wc -l </tmp/kolvera-sim-out.$$)" -eq 1501 ] || { echo "FAIL large output rows $(wc -l </tmp/kolvera-sim-out.$$)"; fail=1; }
[ "$(wc -c </tmp/kolvera-sim-out.$$)" -gt 131072 ] || { echo "FAIL large output size"; fail=1; }
tail -n 1 /tmp/kolvera-sim-out.$$ | grep -q '^501,Wariant 499,braking-lowering,' || { echo "FAIL large output last row"; fail=1; }
rm -f /tmp/kolvera-sim-big.$$.csv
rm -f /tmp/kolvera-sim-out.$$ /tmp/kolvera-sim-err.$$ /tmp/kolvera-sim-rec.$$.csv
exit $fail
