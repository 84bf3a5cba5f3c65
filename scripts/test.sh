#!/usr/bin/env bash
# Sets everything up (packages, configure, build) and runs every test:
#   1. the normal build's tests (GoogleTest on the core, Qt Test on the windows, offscreen);
#   2. the same tests built with AddressSanitizer + UndefinedBehaviorSanitizer;
#   3. each libFuzzer target for a bounded time (KOLVERA_FUZZ_SECONDS, default 60).
# KOLVERA_QUICK=1 runs stage 1 only (for a quick local loop).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"
bash "$here/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen

echo "== tests =="
ctest --test-dir "$here/build" --output-on-failure -j"$jobs"
if [ "${KOLVERA_QUICK:-0}" = "1" ]; then exit 0; fi

echo "== tests under AddressSanitizer + UndefinedBehaviorSanitizer =="
cmake -S "$here" -B "$here/build-asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOLVERA_SANITIZE=ON \
      -DKOLVERA_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$here/build-asan" -j"$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$here/build-asan" --output-on-failure -j"$jobs"
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS

echo "== fuzzing =="
CXX=clang++ cmake -S "$here" -B "$here/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DKOLVERA_FUZZ=ON >/dev/null
cmake --build "$here/build-fuzz" -j"$jobs"
seconds="${KOLVERA_FUZZ_SECONDS:-60}"
for target in "$here"/build-fuzz/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name="$(basename "$target")"
  work="$(mktemp -d)"
  echo "-- $name for ${seconds}s"
  # The seed corpus is read only; new inputs and any crash go to a temporary folder.
  if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$work/" -print_final_stats=1 "$work" "$here/fuzz/corpus/${name#fuzz_}" \
        >"$work/log" 2>&1; then
    tail -40 "$work/log"
    echo "fuzzing: $name failed (artifacts in $work)" >&2
    exit 1
  fi
  grep -E "^Done|stat::number_of_executed_units" "$work/log" || true
  rm -rf "$work"
done
echo "all tests passed"
