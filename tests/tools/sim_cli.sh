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
grep -qx 'Floating point division by zero' /tmp/kolvera-sim-err.$$ || { echo "FAIL fault message"; fail=1; }
[ -s /tmp/kolvera-sim-out.$$ ] && { echo "FAIL output on fault"; fail=1; }
check 2 "bad scenario" "$sim" --mechanism travel --topic 1 --scenario sideways
grep -q '^Usage:' /tmp/kolvera-sim-err.$$ || { echo "FAIL usage on stderr"; fail=1; }
# The spreadsheet table: ";" between cells, decimal comma, the header of the results window's file.
# Row 1 is at t = 1 dt, dt = 0.004 s for hoisting topic 1 braking.
check 0 "csv-pl" "$sim" --mechanism hoisting --topic 1 --scenario braking-lowering --format csv-pl
head -n 1 /tmp/kolvera-sim-out.$$ | grep -qx 'i;Czas \[s\];S \[N\];v1 \[m/s\];v2 \[m/s\]' \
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
rm -f /tmp/kolvera-sim-out.$$ /tmp/kolvera-sim-err.$$ /tmp/kolvera-sim-rec.$$.csv
exit $fail
