#!/usr/bin/env bash
# Brings one English catalogue up to date with its sources: lupdate over the files named
# in translations/<catalogue>.files (one path or shell pattern a line, relative to the
# source tree; '#' starts a comment). New texts come in unfinished, vanished ones go.
# Then translate the unfinished ones (Qt Linguist or by hand) before committing: the build
# fails while any text is unfinished.
# Usage: translations/update_catalogue.sh kolvera_en|kolvera_en_results
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
name="${1:?usage: translations/update_catalogue.sh CATALOGUE (kolvera_en, kolvera_en_results)}"
list="$here/translations/$name.files"
[ -f "$list" ] || { echo "no file list $list" >&2; exit 2; }
lupdate="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"
cd "$here"
files=()
while IFS= read -r line; do
  line="${line%%#*}"
  line="$(echo "$line" | xargs)"
  [ -z "$line" ] && continue
  for f in $line; do [ -f "$f" ] && files+=("$f"); done
done < "$list"
"$lupdate" -silent -locations none -no-obsolete -I "$here" -source-language pl_PL -target-language en_GB \
  "${files[@]}" -ts "translations/$name.ts"
echo "translations/$name.ts: $(grep -c '<message' "translations/$name.ts") texts," \
     "$(grep -c 'type="unfinished"' "translations/$name.ts" || true) unfinished"
