#!/bin/sh
# Compiles the locales with a decimal comma that the number-rule test runs under into
# the folder $1 (used through LOCPATH). A locale already compiled there is kept.
set -eu
out="$1"
mkdir -p "$out"
for name in pl_PL de_DE; do
  dir="$out/$name.UTF-8"
  [ -f "$dir/LC_NUMERIC" ] && continue
  # localedef exits with 1 for mere warnings; what counts is that the locale was written.
  localedef -i "$name" -f UTF-8 "$dir" || true
  if [ ! -f "$dir/LC_NUMERIC" ]; then
    echo "make_locales: could not compile $name.UTF-8 (is Debian's locales package installed?)" >&2
    exit 1
  fi
done
