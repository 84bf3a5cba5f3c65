#!/bin/sh
# kolvera-sim --report: the report of one record, of one record with its scenario's
# numbers, and of every topic (the answer key), without any display; the refusals
# (exit 2, nothing written) and a file that cannot be written (exit 1).
. "$(dirname "$0")/sim_drawing_lib.sh"
pages() { grep -a -o '/Type */Page\b' "$1" | grep -c -v Pages; }
is_pdf() { head -c 5 "$1" | grep -q '^%PDF-' && tail -c 8 "$1" | grep -q '%%EOF'; }

# One record, every scenario: the input page and one page per scenario; no numbers.
run 0 "travel topic" --mechanism travel --topic 5 --report "$dir/t5.pdf"
is_pdf "$dir/t5.pdf" || { echo "FAIL travel report is no PDF"; fail=1; }
[ "$(pages "$dir/t5.pdf")" -eq 3 ] || { echo "FAIL travel report pages $(pages "$dir/t5.pdf")"; fail=1; }
[ -s "$dir/out" ] && { echo "FAIL numbers written without --scenario"; fail=1; }

# With a scenario its numbers are written as well; the report still has every scenario.
run 0 "hoisting values" --mechanism hoisting --scenario startup --steps 300 --report "$dir/v.PDF" \
  --values "6300;85;19,3;2;0,961;12;57,3;0,28;14,5;710;0,51;0,57;0,01;1,8;0,05;24;0,21;2,24;5,66;4,26;0,97;0,97;0,975;240;0,1"
[ "$(pages "$dir/v.PDF")" -eq 5 ] || { echo "FAIL hoisting report pages"; fail=1; }
[ "$(wc -l <"$dir/out")" -eq 301 ] || { echo "FAIL csv with --report"; fail=1; }

# The answer key: a summary page, then every topic, every scenario; the table on standard
# output as before.
run 0 "all topics" --mechanism travel --topic all --report "$dir/key.pdf"
[ "$(pages "$dir/key.pdf")" -eq 61 ] || { echo "FAIL key pages $(pages "$dir/key.pdf")"; fail=1; }
[ "$(wc -l <"$dir/out")" -eq 41 ] || { echo "FAIL topic table with --report"; fail=1; }

if command -v pdftotext >/dev/null 2>&1; then
  pdftotext "$dir/key.pdf" "$dir/key.txt"
  for t in 1 7 20; do
    grep -q "temat zadania nr $t\$" "$dir/key.txt" || { echo "FAIL key misses topic $t"; fail=1; }
  done
  grep -q 'Strona 61 z 61' "$dir/key.txt" || { echo "FAIL key page numbers"; fail=1; }
  # The summary page first: 40 rows (20 topics x 2 scenarios), each with its verdict and
  # its steps; at the default 100 steps most start-ups are too short, with the steps they
  # need in brackets.
  pdftotext -f 1 -l 1 "$dir/key.pdf" "$dir/summary.txt"
  grep -q 'klucz odpowiedzi: wskaźniki dynamiczne' "$dir/summary.txt" \
    || { echo "FAIL key summary page"; fail=1; }
  [ "$(grep -c -E '^(wystarczający|dopuszczalny|za krótki przebieg \([0-9]+00\))$' "$dir/summary.txt")" -eq 40 ] \
    || { echo "FAIL key summary verdicts"; fail=1; }
  grep -q -E '^za krótki przebieg \(200\)$' "$dir/summary.txt" \
    || { echo "FAIL key summary too short"; fail=1; }
  # A scenario page has the dynamics table and its sentence (topic 1's start-up at 100
  # steps: too short).
  pdftotext -f 3 -l 3 "$dir/key.pdf" "$dir/page3.txt"
  grep -q 'Wskaźniki dynamiczne' "$dir/page3.txt" || { echo "FAIL dynamics table"; fail=1; }
  grep -q '^Za krótki przebieg' "$dir/page3.txt" || { echo "FAIL verdict sentence"; fail=1; }
  pdftotext -f 4 -l 4 "$dir/key.pdf" "$dir/page4.txt"
  grep -q '^Krok całkowania' "$dir/page4.txt" || { echo "FAIL step verdict sentence"; fail=1; }
  pdftotext "$dir/v.PDF" "$dir/v.txt"
  grep -q 'wartości podane w wierszu poleceń' "$dir/v.txt" || { echo "FAIL values source"; fail=1; }
else
  echo "pdftotext (poppler-utils) not installed: report texts not checked"
  [ -n "$CI" ] && fail=1
fi

# With --steps auto every row of the key covers its dynamics: no run too short.
run 0 "all topics, auto steps" --mechanism travel --topic all --steps auto --report "$dir/auto.pdf"
[ "$(pages "$dir/auto.pdf")" -eq 61 ] || { echo "FAIL auto key pages"; fail=1; }
if command -v pdftotext >/dev/null 2>&1; then
  pdftotext -f 1 -l 1 "$dir/auto.pdf" "$dir/auto.txt"
  [ "$(grep -c -E '^(wystarczający|dopuszczalny)$' "$dir/auto.txt")" -eq 40 ] \
    || { echo "FAIL auto key verdicts"; fail=1; }
  grep -q 'najmniejsza (co najmniej 100)' "$dir/auto.txt" || { echo "FAIL auto key heading"; fail=1; }
fi

# A record file: one section per record, its line and name in the report.
"$sim" --mechanism travel --topic 3 --save-record "$dir/rec.csv" >/dev/null 2>&1
run 0 "record file" --records "$dir/rec.csv" --scenario all --report "$dir/rec.pdf"
[ "$(pages "$dir/rec.pdf")" -eq 3 ] || { echo "FAIL record file report pages"; fail=1; }
[ -s "$dir/out" ] || { echo "FAIL record table missing with --report"; fail=1; }
if command -v pdftotext >/dev/null 2>&1; then
  pdftotext "$dir/rec.pdf" - | grep -q 'plik „rec.csv”, wiersz 2' || { echo "FAIL record source"; fail=1; }
fi

# --line: only the record that begins on that line, named by it. The first record's name
# spans two lines and an empty line follows, so the records begin on lines 2, 5 and 6.
head -n 1 "$dir/rec.csv" >"$dir/multi.csv"
row=$(sed -n 2p "$dir/rec.csv" | tr -d '\r' | sed 's/^Temat 3;//')
printf '"Pierwszy\r\nwariant";%s\r\n\r\nDrugi;%s\r\nTrzeci;%s\r\n' "$row" "$row" "$row" >>"$dir/multi.csv"
run 0 "one record of a file" --records "$dir/multi.csv" --line 5 --scenario braking --report "$dir/line.pdf"
[ "$(pages "$dir/line.pdf")" -eq 3 ] || { echo "FAIL --line report pages $(pages "$dir/line.pdf")"; fail=1; }
[ "$(grep -c '^5,' "$dir/out")" -eq 1 ] && [ "$(wc -l <"$dir/out")" -eq 2 ] \
  || { echo "FAIL --line numbers beside the report"; cat "$dir/out"; fail=1; }
run 0 "every record of a file" --records "$dir/multi.csv" --scenario braking --report "$dir/all.pdf"
[ "$(pages "$dir/all.pdf")" -eq 9 ] || { echo "FAIL file report pages $(pages "$dir/all.pdf")"; fail=1; }
if command -v pdftotext >/dev/null 2>&1; then
  pdftotext "$dir/line.pdf" "$dir/line.txt"
  grep -q 'plik „multi.csv”, wiersz 5: Drugi' "$dir/line.txt" || { echo "FAIL --line record source"; fail=1; }
  grep -q 'wiersz [26]' "$dir/line.txt" && { echo "FAIL --line report holds other records"; fail=1; }
  pdftotext "$dir/all.pdf" "$dir/all.txt"
  for want in 'wiersz 2: Pierwszy' 'wiersz 5: Drugi' 'wiersz 6: Trzeci'; do
    grep -q "plik „multi.csv”, $want" "$dir/all.txt" || { echo "FAIL file report misses $want"; fail=1; }
  done
fi

run 2 "not a pdf" --mechanism travel --topic 1 --report "$dir/r.txt"
[ -e "$dir/r.txt" ] && { echo "FAIL file written despite refusal"; fail=1; }
run 2 "chart needs a scenario" --mechanism travel --topic 1 --report "$dir/r.pdf" --chart "$dir/c.png"
[ -e "$dir/r.pdf" ] || [ -e "$dir/c.png" ] && { echo "FAIL file written despite refusal"; fail=1; }
run 2 "scenario still needed without --report" --mechanism travel --topic 1

run 1 "unwritable" --mechanism hoisting --topic 2 --report "$dir/missing/r.pdf"
grep -q 'r.pdf' "$dir/err" || { echo "FAIL unwritable message"; fail=1; }
exit $fail
